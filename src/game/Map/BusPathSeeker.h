#pragma once
// The path finder of every walk: a straight line for near goals with a clear line, an A*
// path when it is not much longer than the straight distance, a route through the map's bus
// stations for far goals, and plain A* as the last resort.

#include <map>
#include <memory>
#include <vector>

#include "common/MapCfg.h"
#include "game/Map/PathSeeker.h"

class CBusPathSeeker {
public:
    struct Dis {
        long long sqDistance = 0;
        int id = 0;
        int x = 0;
        int y = 0;
        bool operator<(const Dis& o) const { return sqDistance < o.sqDistance; }
    };

    static constexpr int kDefaultBusPathMinDis = 900;

    static CBusPathSeeker* instance();

    CBusPathSeeker();
    void setDelegate(CPathSeekerDelegate* d) { m_delegate = d; }
    CPathSeekerDelegate* getDelegate() const { return m_delegate; }
    bool setSeekSize(int w, int h);
    // The grid size the A* seeker is set up for (cells).
    int getSeekWidth() const { return m_seeker ? m_seeker->width() : 0; }
    int getSeekHeight() const { return m_seeker ? m_seeker->height() : 0; }

    bool SeekPath(TileCoord start, TileCoord goal, CPathSeeker::Pathway* path, CPathSeeker::Pathway* way,
                  unsigned* count, bool findBest, TileCoord* reached);
    bool SeekPathByBusStation(TileCoord start, TileCoord goal, CPathSeeker::Pathway* path,
                              CPathSeeker::Pathway* way = nullptr, unsigned* count = nullptr,
                              bool findBest = false, TileCoord* reached = nullptr);
    bool canNonstopStation(TileCoord a, TileCoord b);
    int getMinDisAndNonstopStation(std::map<int, BusStation>& stations, TileCoord c);

    static int CostForPassFun(void* user, long x, long y);

    static int distanceSqrt(TileCoord a, TileCoord b, int tw, int th);
    static long long distance(TileCoord a, TileCoord b, int tw, int th);

private:
    void tileSize(int& tw, int& th) const;
    void _StationSeek(std::map<int, BusStation>& stations, int cur, int target, std::vector<int>& visited,
                      BushPath& current, BushPath& best);

    CPathSeekerDelegate* m_delegate = nullptr;
    std::unique_ptr<CPathSeeker> m_seeker;
    std::vector<Dis> m_candidates;  // kept to avoid a new list per request
};
