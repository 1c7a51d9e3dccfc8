#include "game/Map/PathSeeker.h"

#include <algorithm>
#include <cstdlib>

CPathSeeker* CPathSeeker::createPathSeeker(CostFun cost, void* user, int w, int h) {
    auto* seeker = new CPathSeeker(kDefaultExpansions, w, h);
    seeker->setCostFun(cost, user);
    return seeker;
}

CPathSeeker::CPathSeeker(unsigned n, int w, int h) {
    SetSeekNodes(n, w, h);
}

bool CPathSeeker::SetSeekNodes(unsigned n, int w, int h) {
    Reset(n, w, h);
    m_maxExpansions = n;
    return true;
}

void CPathSeeker::Reset(unsigned n, int w, int h) {
    const size_t poolNeed = 5 * static_cast<size_t>(n) + 9;
    if (m_pool.size() < poolNeed) {
        m_pool.assign(poolNeed, Node{});
        m_pool[0].x = -1;
        m_pool[0].y = -1;
    }
    m_nextNode = 1;
    if (m_listCapacity < 5 * n) {
        m_listCapacity = 5 * n;
        m_open.assign(m_listCapacity + 1, HeapEntry{0, 0, 0, kNoCell});
    }
    m_openCount = 0;
    m_closedCount = 0;

    const size_t cells = w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
    if (m_cells.size() < cells) {
        m_cells.assign(cells, MapNode{});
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
    m_openStamp += 2;
    m_closedStamp += 2;
    if (m_closedStamp > 4095) {
        m_openStamp = 1;
        m_closedStamp = 2;
        std::fill(m_cells.begin(), m_cells.end(), MapNode{});
    }
}

uint32_t CPathSeeker::cellOf(int x, int y) const {
    if (!inside(x, y)) return kNoCell;
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(m_width) * static_cast<size_t>(y);
    return i < m_cells.size() ? static_cast<uint32_t>(i) : kNoCell;
}

CPathSeeker::MapNode* CPathSeeker::record(int x, int y) {
    const uint32_t i = cellOf(x, y);
    return i == kNoCell ? nullptr : &m_cells[i];
}

CPathSeeker::MapNode* CPathSeeker::searchRecord(int x, int y) {
    if (!(x > 0 && x < m_width && y > 0 && y < m_height)) return nullptr;
    return record(x, y);
}

// The heap moves entries into a hole instead of swapping pairs; each moved entry's cell
// record learns its new place.
void CPathSeeker::GoUp(unsigned slot) {
    if (slot == 0 || slot > m_openCount) return;
    const HeapEntry e = m_open[slot];
    while (slot > 1 && m_open[slot / 2].f > e.f) {
        m_open[slot] = m_open[slot / 2];
        place(slot);
        slot /= 2;
    }
    m_open[slot] = e;
    place(slot);
}

void CPathSeeker::AppendToOpen(Node* node) {
    if (m_openCount >= m_listCapacity || !node) return;
    const uint32_t cell = cellOf(node->x, node->y);
    if (cell == kNoCell) return;
    pushOpen(node, cell);
}

CPathSeeker::HeapEntry CPathSeeker::PopBestNode() {
    if (m_openCount == 0) return HeapEntry{0, 0, 0, kNoCell};
    const HeapEntry top = m_open[1];
    const HeapEntry last = m_open[m_openCount];
    --m_openCount;
    if (m_openCount > 0) {
        // The hole at the root goes down the smaller children to the bottom, then the last entry
        // climbs back while the entry above it is not smaller. That places it where sinking it
        // from the root (stopping above the first child that is not smaller) would, for half the
        // comparisons: the entries on the path only grow.
        const unsigned n = m_openCount;
        HeapEntry* heap = m_open.data();
        unsigned i = 1;
        while (2 * i < n) {
            // Both children exist: pick without a branch, the choice is a coin toss.
            const unsigned c = 2 * i;
            const unsigned pick = c + static_cast<unsigned>(heap[c].f > heap[c + 1].f);
            heap[i] = heap[pick];
            i = pick;
        }
        if (2 * i == n) {
            heap[i] = heap[n];
            i = n;
        }
        while (i > 1 && heap[i / 2].f >= last.f) {
            heap[i] = heap[i / 2];
            i /= 2;
        }
        heap[i] = last;
        // Every entry that ended up on the path from the root down to the last entry's old
        // place or its new one tells its record where it is.
        for (unsigned j = i; j >= 1; j /= 2) place(j);
    }
    m_cells[top.cell].set(0, 0);
    return top;
}

void CPathSeeker::AppendToClosed(const HeapEntry& e) {
    if (m_closedCount >= m_listCapacity || e.cell == kNoCell) return;
    const Node& node = m_pool[e.node];
    if (!(node.x > 0 && node.x < m_width && node.y > 0 && node.y < m_height)) return;
    ++m_closedCount;
    m_cells[e.cell].bits = m_closedBits;
}

// `r` is the cell's record when the open and closed look-ups may use it, else null.
// Inlined into the eight calls of an expansion: the call itself would cost as much as the test.
[[gnu::always_inline]] inline void CPathSeeker::openChild(Node* parent, int x, int y, MapNode* r,
                                                          int surcharge) {
    // A closed cell's record holds the closed stamp and index 1; a cell found impassable in
    // this search the closed stamp and index 0, so its cost is asked once per search.
    if (r && r->stamp() == m_closedStamp) return;
    if (r && r->stamp() == m_openStamp) {
        const unsigned slot = r->index();
        if (slot != 0 && slot <= m_openCount) {
            HeapEntry& e = m_open[slot];
            // A cell costs the same from every side: its cost is m.g minus the g of the parent
            // it was reached from, so a parent improves it only when its own g is lower.
            if (parent->g >= e.parentG) return;
            Node* m = &m_pool[e.node];
            m->g = parent->g + (m->g - e.parentG);
            m->f = m->h + m->g;
            m->parent = parent;
            e.parentG = parent->g;
            e.f = m->f;
            GoUp(slot);
            return;
        }
    }
    const int c = m_cost ? m_cost(m_user, x, y) : 1;
    if (c < 0) {
        if (r) r->set(m_closedStamp, 0);
        return;
    }
    const int g = parent->g + c;
    // Cells outside the 16-bit node range cannot be represented.
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) return;
    Node* n = NewNode();
    if (!n) return;
    n->x = static_cast<int16_t>(x);
    n->y = static_cast<int16_t>(y);
    n->g = g;
    n->h = _Estimate(x, y) + surcharge;
    n->f = n->g + n->h;
    n->parent = parent;
    if (r) {
        pushOpen(n, static_cast<uint32_t>(r - m_cells.data()));
    } else {
        AppendToOpen(n);
    }
}

void CPathSeeker::_GenerateChild(Node* parent, int x, int y, int surcharge) {
    openChild(parent, x, y, searchRecord(x, y), surcharge);
}

void CPathSeeker::_GenerateSuccessors(Node* node) {
    const int x = node->x, y = node->y;
    // Away from the border and the grid's edge every neighbour's record is used: find them
    // from the node's own cell instead of checking each neighbour's place.
    if (x >= 2 && y >= 2 && x + 1 < m_width && y + 1 < m_height &&
        static_cast<size_t>(m_width) * static_cast<size_t>(y + 1) + static_cast<size_t>(x + 1) <
            m_cells.size()) {
        const size_t w = static_cast<size_t>(m_width);
        MapNode* c = &m_cells[static_cast<size_t>(x) + w * static_cast<size_t>(y)];
        openChild(node, x - 1, y - 1, c - w - 1, 4);
        openChild(node, x + 1, y - 1, c - w + 1, 4);
        openChild(node, x - 1, y + 1, c + w - 1, 4);
        openChild(node, x + 1, y + 1, c + w + 1, 4);
        openChild(node, x, y - 1, c - w, 0);
        openChild(node, x + 1, y, c + 1, 0);
        openChild(node, x, y + 1, c + w, 0);
        openChild(node, x - 1, y, c - 1, 0);
        return;
    }
    _GenerateChild(node, x - 1, y - 1, 4);
    _GenerateChild(node, x + 1, y - 1, 4);
    _GenerateChild(node, x - 1, y + 1, 4);
    _GenerateChild(node, x + 1, y + 1, 4);
    _GenerateChild(node, x, y - 1, 0);
    _GenerateChild(node, x + 1, y, 0);
    _GenerateChild(node, x, y + 1, 0);
    _GenerateChild(node, x - 1, y, 0);
}

bool CPathSeeker::_SeekPath(TileCoord start, TileCoord goal, Node*& best, unsigned* count, bool findBest) {
    best = nullptr;
    if (!count) return false;
    if (start == goal) {
        *count = 0;
        return false;
    }
    Reset(0, 0, 0);
    m_start = start;
    m_goal = goal;
    m_closedBits = (m_closedStamp & 0xFFFu) | (1u << 12);
    unsigned expanded = 0;
    bool found = false;
    Node* s = NewNode();
    if (s && start.x >= INT16_MIN && start.x <= INT16_MAX && start.y >= INT16_MIN && start.y <= INT16_MAX) {
        s->x = static_cast<int16_t>(start.x);
        s->y = static_cast<int16_t>(start.y);
        s->h = _Estimate(start.x, start.y);
        s->f = s->h;
        AppendToOpen(s);
        best = s;
        while (m_openCount > 0 && expanded < m_maxExpansions) {
            const HeapEntry e = PopBestNode();
            Node* n = &m_pool[e.node];
            AppendToClosed(e);
            if (n->x == goal.x && n->y == goal.y) {
                best = n;
                found = true;
                break;
            }
            if (findBest && n->h < best->h) best = n;
            _GenerateSuccessors(n);
            ++expanded;
        }
    }
    *count = expanded;
    return found;
}

void CPathSeeker::_SavePath(Node* node, Pathway& path) const {
    path.clear();
    while (node->parent && !(node->x == m_start.x && node->y == m_start.y)) {
        path.push_front({node->x, node->y});
        node = node->parent;
    }
    path.push_front({node->x, node->y});
}

void CPathSeeker::_SaveWay(const Pathway& path, Pathway& way) {
    way.clear();
    if (path.empty()) return;
    if (path.size() <= 2) {
        way.push_back(path.back());
        return;
    }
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

bool CPathSeeker::SeekPath(TileCoord start, TileCoord goal, Pathway* path, Pathway* way, unsigned* count,
                           bool findBest, TileCoord* reached) {
    Pathway& list = path ? *path : m_ownPath;
    Node* best = nullptr;
    unsigned expanded = 0;
    const bool found = _SeekPath(start, goal, best, &expanded, findBest);
    if (found || (findBest && best)) {
        _SavePath(best, list);
        if (way) _SaveWay(list, *way);
    }
    if (count) *count = expanded;
    if (reached) *reached = best ? TileCoord{best->x, best->y} : start;
    return found;
}
