#pragma once
// A* over a grid of cells. The cost of entering a cell comes from the owner's callback
// (negative = impassable). Searches allocate nothing once the structures have their size:
// a fixed node pool, a preallocated open heap of (f, node, cell) entries, and one stamped
// record per cell (open with its heap place, or closed) that is invalidated by advancing the
// stamps instead of being cleared. The heap and the cell records are what every expansion
// touches, so they stay small; the nodes are read only when a cell is opened or improved.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

struct BusStation;

struct TileCoord {
    int x = 0;
    int y = 0;
    bool operator==(const TileCoord& o) const { return x == o.x && y == o.y; }
    bool operator!=(const TileCoord& o) const { return !(*this == o); }
    TileCoord operator-(const TileCoord& o) const { return {x - o.x, y - o.y}; }
};

// What the path seekers ask of the map.
class CPathSeekerDelegate {
public:
    virtual ~CPathSeekerDelegate() = default;
    virtual std::map<int, BusStation>* getStations() { return nullptr; }
    virtual int getCost(int x, int y) {
        (void)x;
        (void)y;
        return 1;
    }
    virtual void getTileSize(int* w, int* h) {
        if (w) *w = 0;
        if (h) *h = 0;
    }
    // 0: the seeker's own default.
    virtual int getUseBusPathMinDis() { return 0; }
    virtual int getMaxStationId() { return 0; }
};

class CPathSeeker {
public:
    using CostFun = int (*)(void* user, long x, long y);

    class Pathway {
    public:
        bool Pop(TileCoord& out) {
            if (m_cells.empty()) return false;
            out = m_cells.front();
            m_cells.pop_front();
            return true;
        }
        void clear() { m_cells.clear(); }
        bool empty() const { return m_cells.empty(); }
        size_t size() const { return m_cells.size(); }
        void push_back(const TileCoord& c) { m_cells.push_back(c); }
        void push_front(const TileCoord& c) { m_cells.push_front(c); }
        const TileCoord& operator[](size_t i) const { return m_cells[i]; }
        const TileCoord& front() const { return m_cells.front(); }
        const TileCoord& back() const { return m_cells.back(); }
        auto begin() const { return m_cells.begin(); }
        auto end() const { return m_cells.end(); }

    private:
        std::deque<TileCoord> m_cells;
    };

    struct Node {
        int16_t x = 0;
        int16_t y = 0;
        int32_t f = 0;
        int32_t g = 0;
        int32_t h = 0;
        Node* parent = nullptr;
    };

    static constexpr unsigned kDefaultExpansions = 10000;

    // Owned by the caller: expansion limit 10000 on a w x h grid.
    static CPathSeeker* createPathSeeker(CostFun cost, void* user, int w, int h);

    CPathSeeker(unsigned n, int w, int h);
    bool SetSeekNodes(unsigned n, int w, int h);
    void setCostFun(CostFun cost, void* user) {
        m_cost = cost;
        m_user = user;
    }

    // True when the goal was reached. The cell chain goes into `path` (or the seeker's own
    // list) when found, or, with findBest, up to the node that came closest; `way` gets its
    // turning points. Every pointer may be null.
    bool SeekPath(TileCoord start, TileCoord goal, Pathway* path, Pathway* way, unsigned* count,
                  bool findBest, TileCoord* reached);

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    struct MapNode {
        uint32_t bits = 0;  // 12-bit stamp, 20-bit heap place (1 for a closed cell, 0 for a wall)
        unsigned stamp() const { return bits & 0xFFFu; }
        unsigned index() const { return bits >> 12; }
        void set(unsigned stamp, unsigned index) { bits = (stamp & 0xFFFu) | (index << 12); }
    };
    // The g of the node's parent rides along, so that testing an open cell for an improvement
    // needs neither its node nor another cost call.
    struct HeapEntry {
        int32_t f;
        int32_t parentG;
        uint32_t node;
        uint32_t cell;  // index of the cell's record
    };

    void Reset(unsigned n, int w, int h);
    bool _SeekPath(TileCoord start, TileCoord goal, Node*& best, unsigned* count, bool findBest);
    void _GenerateSuccessors(Node* node);
    void _GenerateChild(Node* parent, int x, int y, int surcharge);
    void openChild(Node* parent, int x, int y, MapNode* r, int surcharge);
    int _Estimate(int x, int y) const {
        const int dx = x - m_goal.x, dy = y - m_goal.y;
        return 10 * std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    }
    void _SavePath(Node* node, Pathway& path) const;
    static void _SaveWay(const Pathway& path, Pathway& way);

    Node* NewNode() {
        // The pool is sized for the game's maps; a search that would need more simply opens no
        // further nodes.
        if (m_nextNode >= m_pool.size()) return nullptr;
        Node* n = &m_pool[m_nextNode++];
        *n = Node{};
        return n;
    }
    uint32_t indexOf(const Node* n) const { return static_cast<uint32_t>(n - m_pool.data()); }
    MapNode* record(int x, int y);
    // The record of a cell that the open and closed look-ups may use: the border row and
    // column (x or y 0) are never found there, so cells on them can be opened again.
    MapNode* searchRecord(int x, int y);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void AppendToOpen(Node* node);
    // AppendToOpen for a node whose cell is known to be inside the grid.
    void pushOpen(Node* node, uint32_t cell) {
        if (m_openCount >= m_listCapacity) return;
        ++m_openCount;
        m_open[m_openCount] = HeapEntry{node->f, node->parent ? node->parent->g : 0, indexOf(node), cell};
        GoUp(m_openCount);
    }
    // Takes the root of the heap; the entry is returned so that the caller has its cell at hand.
    HeapEntry PopBestNode();
    void GoUp(unsigned slot);
    void AppendToClosed(const HeapEntry& e);

    static constexpr uint32_t kNoCell = UINT32_MAX;
    uint32_t cellOf(int x, int y) const;
    void place(unsigned slot) { m_cells[m_open[slot].cell].set(m_openStamp, slot); }

    std::vector<Node> m_pool;
    unsigned m_nextNode = 0;
    std::vector<HeapEntry> m_open;  // a binary heap on f, from index 1
    unsigned m_openCount = 0;
    unsigned m_closedCount = 0;
    unsigned m_listCapacity = 0;
    std::vector<MapNode> m_cells;
    int m_width = 1;
    int m_height = 0;
    unsigned m_openStamp = 1;
    unsigned m_closedStamp = 2;
    uint32_t m_closedBits = 0;  // the record of a closed cell in this search

    unsigned m_maxExpansions = 0;
    CostFun m_cost = nullptr;
    void* m_user = nullptr;
    TileCoord m_start;
    TileCoord m_goal;
    Pathway m_ownPath;
};
