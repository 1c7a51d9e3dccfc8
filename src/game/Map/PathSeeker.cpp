#include "game/Map/PathSeeker.h"

#include <algorithm>
#include <cstdlib>

CPathSeeker* CPathSeeker::createPathSeeker(CostFun cost, void* user, int w, int h) {
    auto* seeker = new CPathSeeker(kDefaultExpansions, w, h);
    seeker->setCostFun(cost, user);
    return seeker;
}

CPathSeeker::CPathSeeker(unsigned n, int w, int h) { SetSeekNodes(n, w, h); }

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
        m_open.assign(m_listCapacity + 1, nullptr);
        m_closed.assign(m_listCapacity + 1, nullptr);
        m_open[0] = &m_pool[0];
        m_closed[0] = &m_pool[0];
    } else {
        std::fill(m_open.begin() + 1, m_open.begin() + 1 + m_openCount, nullptr);
        std::fill(m_closed.begin() + 1, m_closed.begin() + 1 + m_closedCount, nullptr);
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

int CPathSeeker::_Estimate(int x, int y) const {
    return 10 * std::max(std::abs(x - m_goal.x), std::abs(y - m_goal.y));
}

CPathSeeker::Node* CPathSeeker::NewNode() {
    // The pool is sized for the game's maps; a search that would need more simply opens no
    // further nodes.
    if (m_nextNode >= m_pool.size()) return nullptr;
    Node* n = &m_pool[m_nextNode++];
    *n = Node{};
    return n;
}

CPathSeeker::MapNode* CPathSeeker::record(int x, int y) {
    if (!inside(x, y)) return nullptr;
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(m_width) * static_cast<size_t>(y);
    return i < m_cells.size() ? &m_cells[i] : nullptr;
}

void CPathSeeker::SwapOpen(unsigned a, unsigned b) {
    std::swap(m_open[a], m_open[b]);
    if (MapNode* r = record(m_open[a]->x, m_open[a]->y)) r->set(r->stamp(), a);
    if (MapNode* r = record(m_open[b]->x, m_open[b]->y)) r->set(r->stamp(), b);
}

void CPathSeeker::GoUp(unsigned slot) {
    if (slot == 0 || slot > m_openCount) return;
    while (slot > 1 && m_open[slot / 2]->f > m_open[slot]->f) {
        SwapOpen(slot / 2, slot);
        slot /= 2;
    }
}

void CPathSeeker::AppendToOpen(Node* node) {
    if (m_openCount >= m_listCapacity || !node || !inside(node->x, node->y)) return;
    ++m_openCount;
    m_open[m_openCount] = node;
    if (MapNode* r = record(node->x, node->y)) r->set(m_openStamp, m_openCount);
    GoUp(m_openCount);
}

CPathSeeker::Node* CPathSeeker::PopBestNode() {
    if (m_openCount == 0) return nullptr;
    Node* best = m_open[1];
    if (m_openCount > 1) SwapOpen(1, m_openCount);
    m_open[m_openCount] = nullptr;
    --m_openCount;
    unsigned i = 1;
    while (2 * i <= m_openCount) {
        unsigned c = 2 * i;
        if (c + 1 <= m_openCount && m_open[c]->f > m_open[c + 1]->f) ++c;
        if (m_open[c]->f >= m_open[i]->f) break;
        SwapOpen(i, c);
        i = c;
    }
    if (MapNode* r = record(best->x, best->y)) r->set(0, 0);
    return best;
}

void CPathSeeker::AppendToClosed(Node* node) {
    if (m_closedCount >= m_listCapacity || !node) return;
    if (!(node->x > 0 && node->x < m_width && node->y > 0 && node->y < m_height)) return;
    ++m_closedCount;
    m_closed[m_closedCount] = node;
    if (MapNode* r = record(node->x, node->y)) r->set(m_closedStamp, m_closedCount);
}

CPathSeeker::Node* CPathSeeker::FindInOpen(int x, int y, unsigned* index) {
    if (!(x > 0 && x < m_width && y > 0 && y < m_height)) return nullptr;
    MapNode* r = record(x, y);
    if (!r || r->stamp() != m_openStamp || r->index() == 0 || r->index() > m_openCount) return nullptr;
    if (index) *index = r->index();
    return m_open[r->index()];
}

CPathSeeker::Node* CPathSeeker::FindInClosed(int x, int y) {
    if (!(x > 0 && x < m_width && y > 0 && y < m_height)) return nullptr;
    MapNode* r = record(x, y);
    if (!r || r->stamp() != m_closedStamp || r->index() == 0 || r->index() > m_closedCount) return nullptr;
    return m_closed[r->index()];
}

void CPathSeeker::_GenerateChild(Node* parent, int x, int y, int surcharge) {
    if (FindInClosed(x, y)) return;
    const int c = m_cost ? m_cost(m_user, x, y) : 1;
    if (c < 0) return;
    const int g = parent->g + c;
    unsigned slot = 0;
    if (Node* m = FindInOpen(x, y, &slot)) {
        if (g < m->g) {
            m->parent = parent;
            m->g = g;
            m->f = m->h + g;
            GoUp(slot);
        }
        return;
    }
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
    AppendToOpen(n);
}

void CPathSeeker::_GenerateSuccessors(Node* node) {
    const int x = node->x, y = node->y;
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
            Node* n = PopBestNode();
            AppendToClosed(n);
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
