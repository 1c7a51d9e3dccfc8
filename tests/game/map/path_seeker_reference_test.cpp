// The seeker's heap and cell records are tuned for speed; the order in which equal-f nodes
// leave the open list decides which of several paths is found. This literal version of the
// rules (pairwise swaps, pointers, a find per look-up) must agree with it on every search.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/Map/PathSeeker.h"

namespace {

// A best-first search over a grid. Open nodes sit in a binary heap ordered by f, and one record
// per cell tells whether the cell is open or closed in the current search and in which slot. Nodes
// come from a pool of fixed size, so pointers to them stay valid during a search.
class ReferenceSeeker {
public:
    struct Node {
        int x = 0, y = 0, f = 0, g = 0, h = 0;
        Node* parent = nullptr;
    };
    using Cost = int (*)(void*, long, long);

    ReferenceSeeker(unsigned n, int w, int h, Cost cost, void* user) : m_cost(cost), m_user(user) {
        reset(n, w, h);
        m_limit = n;
    }

    // When start and goal are equal nothing is searched: the result is false, count is 0, reached
    // is the start, and path and way are left untouched. They are also untouched when the goal is
    // not found and findBest is off.
    bool seek(TileCoord start, TileCoord goal, std::vector<TileCoord>& path, std::vector<TileCoord>& way,
              unsigned& count, bool findBest, TileCoord& reached) {
        Node* best = nullptr;
        count = 0;
        bool found = false;
        if (!(start == goal)) {
            // Zero sizes keep all storage, empty both lists and move the stamps on, so the cell
            // records of the previous search no longer match.
            reset(0, 0, 0);
            m_start = start;
            m_goal = goal;
            Node* s = newNode();
            s->x = start.x;
            s->y = start.y;
            s->h = estimate(start.x, start.y);
            s->f = s->h;
            appendToOpen(s);
            best = s;
            // The limit counts expanded nodes. Taking the goal itself from the heap ends the loop
            // before it is counted.
            while (m_openCount > 0 && count < m_limit) {
                Node* n = popBest();
                appendToClosed(n);
                if (n->x == goal.x && n->y == goal.y) {
                    best = n;
                    found = true;
                    break;
                }
                // A strict comparison keeps the earliest of several nodes with the same h.
                if (findBest && n->h < best->h) best = n;
                successors(n);
                ++count;
            }
        }
        if (found || (findBest && best)) {
            path.clear();
            Node* n = best;
            // The start cell needs its own test: in row 0 or column 0 it is never marked closed,
            // so it can be entered again by a second node that does have a parent.
            while (n->parent && !(n->x == m_start.x && n->y == m_start.y)) {
                path.insert(path.begin(), TileCoord{n->x, n->y});
                n = n->parent;
            }
            path.insert(path.begin(), TileCoord{n->x, n->y});
            way.clear();
            if (path.size() <= 2) {
                way.push_back(path.back());
            } else {
                // Keeps only the cells where the direction changes, and the last one. For (1,1),
                // (2,2), (3,3), (3,4) the step changes from (1,1) to (0,1) at (3,3), so way is
                // (3,3), (3,4).
                TileCoord dir = path[1] - path[0];
                for (size_t i = 1; i < path.size(); ++i) {
                    const TileCoord d = path[i] - path[i - 1];
                    if (d != dir) {
                        way.push_back(path[i - 1]);
                        dir = d;
                    }
                }
                way.push_back(path.back());
            }
        }
        reached = best ? TileCoord{best->x, best->y} : start;
        return found;
    }

private:
    void reset(unsigned n, int w, int h) {
        // For n = 3 the pool has 24 entries and each list 15 usable slots. Entry 0 is a dummy and
        // is never handed out.
        if (m_pool.size() < 5 * n + 9) {
            m_pool.assign(5 * n + 9, Node{});
            m_pool[0].x = m_pool[0].y = -1;
        }
        m_next = 1;
        if (m_capacity < 5 * n) {
            m_capacity = 5 * n;
            m_open.assign(m_capacity + 1, nullptr);
            m_closed.assign(m_capacity + 1, nullptr);
            m_open[0] = m_closed[0] = &m_pool[0];
        } else {
            // The storage is large enough and is reused, so only the slots filled by the last
            // search are emptied.
            for (unsigned i = 1; i <= m_openCount; ++i) m_open[i] = nullptr;
            for (unsigned i = 1; i <= m_closedCount; ++i) m_closed[i] = nullptr;
        }
        m_openCount = m_closedCount = 0;
        // Records only grow. A smaller grid uses the front of the existing storage with its own
        // width.
        if (m_records.size() < static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0))) {
            m_records.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
            m_width = w;
            m_height = h;
            m_openStamp = 1;
            m_closedStamp = 2;
            return;
        }
        if (w > 0 && h > 0) {
            m_width = w;
            m_height = h;
        }
        // Open stamps stay odd and closed stamps even, and both rise with each search, so older
        // records match neither and need no clearing.
        m_openStamp += 2;
        m_closedStamp += 2;
        // A stamp has 12 bits. After the pair 4093 and 4094 the numbering restarts, and the
        // records must be zeroed because old stamps would become valid again.
        if (m_closedStamp > 4095) {
            m_openStamp = 1;
            m_closedStamp = 2;
            std::fill(m_records.begin(), m_records.end(), 0u);
        }
    }
    Node* newNode() {
        if (m_next >= m_pool.size()) return nullptr;
        Node* n = &m_pool[m_next++];
        *n = Node{};
        return n;
    }
    // A diagonal step counts as one: from (2,3) to (7,5) the larger distance is 5, giving 50.
    // Cells here cost at most 7, so the estimate can exceed the real cost and the path found need
    // not be the cheapest.
    int estimate(int x, int y) const { return 10 * std::max(std::abs(x - m_goal.x), std::abs(y - m_goal.y)); }
    // The low 12 bits hold the stamp, the bits above them the slot. The caller must make sure that
    // the node lies inside the grid.
    uint32_t& record(const Node* n) { return m_records[static_cast<size_t>(n->x + m_width * n->y)]; }
    static unsigned stampOf(uint32_t r) { return r & 0xFFFu; }
    static unsigned indexOf(uint32_t r) { return r >> 12; }
    void setIndex(const Node* n, unsigned slot) {
        uint32_t& r = record(n);
        r = (r & 0xFFFu) | (slot << 12);
    }
    // Both records follow their nodes, otherwise find would return whatever node now sits in the
    // old slot.
    void swapSlots(unsigned a, unsigned b) {
        std::swap(m_open[a], m_open[b]);
        setIndex(m_open[a], a);
        setIndex(m_open[b], b);
    }
    void goUp(unsigned slot) {
        if (slot == 0 || slot > m_openCount) return;
        // A node moves up only past a strictly larger f, so on a tie the one already higher stays
        // there.
        while (slot > 1 && m_open[slot / 2]->f > m_open[slot]->f) {
            swapSlots(slot, slot / 2);
            slot /= 2;
        }
    }
    void appendToOpen(Node* n) {
        // A node that does not fit, or lies outside the grid, is dropped without notice. Row 0 and
        // column 0 are accepted here, though not in the closed list.
        if (m_openCount >= m_capacity || !n || n->x < 0 || n->y < 0 || n->x >= m_width || n->y >= m_height)
            return;
        ++m_openCount;
        m_open[m_openCount] = n;
        record(n) = (m_openStamp & 0xFFFu) | (m_openCount << 12);
        goUp(m_openCount);
    }
    Node* popBest() {
        if (m_openCount == 0) return nullptr;
        Node* top = m_open[1];
        // The last node takes the top slot and then sinks until no child is smaller.
        swapSlots(1, m_openCount);
        --m_openCount;
        unsigned i = 1;
        for (;;) {
            unsigned c = 2 * i;
            if (c > m_openCount) break;
            // On equal f the left child is taken. This and the strict test below fix the order in
            // which ties leave the heap.
            if (c + 1 <= m_openCount && m_open[c]->f > m_open[c + 1]->f) ++c;
            if (!(m_open[c]->f < m_open[i]->f)) break;
            swapSlots(i, c);
            i = c;
        }
        // Stamp 0 is never in use, so the cell counts as neither open nor closed until
        // appendToClosed marks it.
        if (top->x < m_width && top->y < m_height) record(top) = 0;
        return top;
    }
    void appendToClosed(Node* n) {
        if (m_closedCount >= m_capacity || !n) return;
        // Cells in row 0 and column 0 are never recorded as closed, so they can be opened
        // repeatedly; the limit on expansions still ends the search.
        if (!(n->x > 0 && n->x < m_width && n->y > 0 && n->y < m_height)) return;
        ++m_closedCount;
        m_closed[m_closedCount] = n;
        record(n) = (m_closedStamp & 0xFFFu) | (m_closedCount << 12);
    }
    Node* find(int x, int y, unsigned stamp, std::vector<Node*>& list) {
        if (!(x > 0 && x < m_width && y > 0 && y < m_height)) return nullptr;
        const uint32_t r = m_records[static_cast<size_t>(x + m_width * y)];
        if (stampOf(r) != stamp || indexOf(r) >= list.size()) return nullptr;
        return list[indexOf(r)];
    }
    void child(Node* parent, int x, int y, int surcharge) {
        // A closed cell is final, even if a cheaper way to it turns up.
        if (find(x, y, m_closedStamp, m_closed)) return;
        const int c = m_cost(m_user, x, y);
        // Only negative costs block a cell; 0 is walkable.
        if (c < 0) return;
        const int g = parent->g + c;
        if (Node* m = find(x, y, m_openStamp, m_open)) {
            if (g < m->g) {
                m->parent = parent;
                m->g = g;
                // h keeps the surcharge from the step that first opened the cell, even if the new
                // parent reaches it straight.
                m->f = m->h + g;
                // f can only have fallen, so moving up is enough to restore the heap.
                goUp(indexOf(m_records[static_cast<size_t>(x + m_width * y)]));
            }
            return;
        }
        Node* n = newNode();
        if (!n) return;
        n->x = x;
        n->y = y;
        n->g = g;
        // The surcharge goes into h, not g: it puts a diagonal step behind a straight one with
        // equal cost and estimate without adding to the path's cost.
        n->h = estimate(x, y) + surcharge;
        n->f = n->g + n->h;
        n->parent = parent;
        appendToOpen(n);
    }
    void successors(Node* n) {
        const int x = n->x, y = n->y;
        // The order of these calls is part of the rules: it sets the order of insertion into the
        // heap and so the outcome of ties.
        child(n, x - 1, y - 1, 4);
        child(n, x + 1, y - 1, 4);
        child(n, x - 1, y + 1, 4);
        child(n, x + 1, y + 1, 4);
        child(n, x, y - 1, 0);
        child(n, x + 1, y, 0);
        child(n, x, y + 1, 0);
        child(n, x - 1, y, 0);
    }

    Cost m_cost;
    void* m_user;
    unsigned m_limit = 0;
    std::vector<Node> m_pool;
    unsigned m_next = 0;
    std::vector<Node*> m_open, m_closed;
    unsigned m_openCount = 0, m_closedCount = 0, m_capacity = 0;
    std::vector<uint32_t> m_records;
    int m_width = 1, m_height = 0;
    unsigned m_openStamp = 1, m_closedStamp = 2;
    TileCoord m_start, m_goal;
};

// Costs of a random grid: walls, free cells of cost 0 and cells of several costs, so that
// improvements of open nodes and ties of f both happen often.
struct CostGrid {
    int w = 0, h = 0;
    std::vector<int> cost;
    int calls = 0;
    static int Cost(void* u, long x, long y) {
        auto* g = static_cast<CostGrid*>(u);
        ++g->calls;
        // The search asks for neighbours beyond the edge, so this check has to come before the
        // array access.
        if (x < 0 || y < 0 || x >= g->w || y >= g->h) return -1;
        return g->cost[static_cast<size_t>(x + g->w * y)];
    }
};

std::vector<TileCoord> cellsOf(const CPathSeeker::Pathway& p) {
    return {p.begin(), p.end()};
}

}  // namespace

TEST(PathSeekerReference, EverySearchAgreesWithTheLiteralRules) {
    std::mt19937 rng(20261228);
    // Even grids draw from the first six entries, a third of them walls; odd grids use all ten,
    // with costs up to 7.
    static const int kCosts[] = {-1, -1, 0, 1, 1, 1, 1, 2, 3, 7};
    static const unsigned kLimits[] = {3, 25, 400, 10000};
    int searches = 0, found = 0;
    for (int grid = 0; grid < 60; ++grid) {
        CostGrid g;
        g.w = 4 + static_cast<int>(rng() % 45);
        g.h = 4 + static_cast<int>(rng() % 45);
        g.cost.resize(static_cast<size_t>(g.w * g.h));
        // Every third grid has a walkable edge, which brings in the special treatment of row 0 and
        // column 0.
        const bool openBorder = grid % 3 == 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const bool border = x == 0 || y == 0 || x == g.w - 1 || y == g.h - 1;
                g.cost[static_cast<size_t>(x + g.w * y)] =
                    border && !openBorder ? -1 : kCosts[rng() % (grid % 2 ? 10 : 6)];
            }
        const unsigned limit = kLimits[grid % 4];
        CPathSeeker seeker(limit, g.w, g.h);
        seeker.setCostFun(CostGrid::Cost, &g);
        ReferenceSeeker ref(limit, g.w, g.h, CostGrid::Cost, &g);
        // Both seekers are kept for all 25 searches, so state left over from an earlier search
        // would show as a difference.
        for (int s = 0; s < 25; ++s) {
            const TileCoord start{static_cast<int>(rng() % g.w), static_cast<int>(rng() % g.h)};
            const TileCoord goal{static_cast<int>(rng() % g.w), static_cast<int>(rng() % g.h)};
            const bool findBest = rng() % 2;
            CPathSeeker::Pathway path, way;
            unsigned count = 0;
            // No cell has this position, so the comparison fails if SeekPath does not write the
            // result.
            TileCoord reached{-9, -9};
            const bool got = seeker.SeekPath(start, goal, &path, &way, &count, findBest, &reached);
            std::vector<TileCoord> refPath, refWay;
            unsigned refCount = 0;
            TileCoord refReached;
            const bool want = ref.seek(start, goal, refPath, refWay, refCount, findBest, refReached);
            SCOPED_TRACE(::testing::Message() << "grid " << grid << " search " << s << " from " << start.x
                                              << "," << start.y << " to " << goal.x << "," << goal.y);
            ASSERT_EQ(got, want);
            ASSERT_EQ(count, refCount);
            ASSERT_EQ(reached, refReached);
            ASSERT_EQ(cellsOf(path), refPath);
            ASSERT_EQ(cellsOf(way), refWay);
            ++searches;
            found += got;
        }
    }
    EXPECT_EQ(searches, 60 * 25);
    // Guards against a test that agrees only because nearly all of the 1500 searches fail.
    EXPECT_GT(found, 300);
}
