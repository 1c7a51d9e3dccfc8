/*
 * Finds a walking path by combining straight lines, a tile search and a network of linked
 * stations. SeekPath picks among them by distance; the station route joins the station seen from
 * the start to the one seen from the goal, using a depth-first search whose results are cached in
 * the start station. Map data comes from the delegate, which has to be set before stations or
 * straight lines can be used. The candidate list is a shared member that each station look-up
 * overwrites.
 */
#include "game/Map/BusPathSeeker.h"

#include <algorithm>
#include <climits>
#include <cmath>

CBusPathSeeker* CBusPathSeeker::instance() {
    static CBusPathSeeker seeker;
    return &seeker;
}

// The seeker hands this pointer back to the cost function as its user argument, so it has to stay
// a CBusPathSeeker pointer.
CBusPathSeeker::CBusPathSeeker() : m_seeker(CPathSeeker::createPathSeeker(CostForPassFun, this, 128, 128)) {}

bool CBusPathSeeker::setSeekSize(int w, int h) {
    return m_seeker->SetSeekNodes(CPathSeeker::kDefaultExpansions, w, h);
}

int CBusPathSeeker::CostForPassFun(void* user, long x, long y) {
    auto* self = static_cast<CBusPathSeeker*>(user);
    // Without a delegate each tile costs 1, so the tile search treats the whole grid as open.
    if (!self || !self->m_delegate) return 1;
    return self->m_delegate->getCost(static_cast<int>(x), static_cast<int>(y));
}

// Worked out wide and held at the type's top: a map file's station far out or a huge tile never
// overflows, it is only very far.
int CBusPathSeeker::distanceSqrt(TileCoord a, TileCoord b, int tw, int th) {
    const double dx = (static_cast<double>(a.x) - b.x) * tw;
    const double dy = (static_cast<double>(a.y) - b.y) * th;
    const double d = std::sqrt(dx * dx + dy * dy);
    return d < static_cast<double>(INT_MAX) ? static_cast<int>(d) : INT_MAX;
}

// The squared distance in pixels, which spares the root where only the order matters: with tiles
// of 32 by 32, an offset of 3 and 4 tiles gives 96² + 128² = 25600, where distanceSqrt gives 160.
long long CBusPathSeeker::distance(TileCoord a, TileCoord b, int tw, int th) {
    const double dx = (static_cast<double>(a.x) - b.x) * tw;
    const double dy = (static_cast<double>(a.y) - b.y) * th;
    const double d = dx * dx + dy * dy;
    // Exact for any real map (below 2^53); past the long long range it is only "farthest".
    return d < 9.2e18 ? static_cast<long long>(d) : LLONG_MAX;
}

void CBusPathSeeker::tileSize(int& tw, int& th) const {
    tw = th = 0;
    if (m_delegate) m_delegate->getTileSize(&tw, &th);
}

// Walks from the centre of a towards the centre of b in steps of about 10 pixels and fails at the
// first sample whose tile has a negative cost. With tiles of 32 and b three tiles to the right,
// the samples lie at offsets 0, 10, up to 90; offset 100 is past the length of 96 and ends the
// walk with true.
bool CBusPathSeeker::canNonstopStation(TileCoord a, TileCoord b) {
    int tw = 0, th = 0;
    tileSize(tw, th);
    if (tw <= 0 || th <= 0 || !m_delegate) return false;
    // Tile centres in pixels; a tile whose pixels leave the int range is on no map.
    const double centres[4] = {static_cast<double>(a.x) * tw + tw / 2, static_cast<double>(a.y) * th + th / 2,
                               static_cast<double>(b.x) * tw + tw / 2,
                               static_cast<double>(b.y) * th + th / 2};
    for (double v : centres)
        if (v < 0 || v > static_cast<double>(INT_MAX)) return false;
    const float ax = static_cast<float>(centres[0]), ay = static_cast<float>(centres[1]);
    const float bx = static_cast<float>(centres[2]), by = static_cast<float>(centres[3]);
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float len = std::sqrt(len2);
    const float ux = len > 0 ? dx / len : 0.f, uy = len > 0 ? dy / len : 0.f;
    int px = static_cast<int>(ax), py = static_cast<int>(ay);
    // One part of a unit direction is at least about 0.7, so even after truncation a step moves 7
    // pixels or more on one axis and the loop ends.
    const int stepX = static_cast<int>(ux * 10), stepY = static_cast<int>(uy * 10);
    for (;;) {
        const float ox = static_cast<float>(px) - ax, oy = static_cast<float>(py) - ay;
        // Tested before the cost, so two equal tiles count as connected without a cost look-up.
        if (ox * ox + oy * oy >= len2) return true;
        if (m_delegate->getCost(px / tw, py / th) < 0) return false;
        px += stepX;
        py += stepY;
    }
}

int CBusPathSeeker::getMinDisAndNonstopStation(std::map<int, BusStation>& stations, TileCoord c) {
    int tw = 0, th = 0;
    tileSize(tw, th);
    m_candidates.clear();
    for (const auto& [id, s] : stations)
        m_candidates.push_back(Dis{distance({s.x, s.y}, c, tw, th), id, s.x, s.y});
    // Stations enter in ascending id order, and the stable sort keeps that order among equal ones.
    // The first with a clear line to c is taken; 0 means that none has one.
    std::stable_sort(m_candidates.begin(), m_candidates.end());
    for (const Dis& d : m_candidates)
        if (canNonstopStation({d.x, d.y}, c)) return d.id;
    return 0;
}

// On entry current has to end with cur, and cur has to be marked in visited. Each step is undone
// after its recursion, so siblings start from the same state. If A reaches B at 30 and then C at
// 100, and B reaches C at 40, the route through B sets best to 70 and the direct link at 100 no
// longer replaces it.
void CBusPathSeeker::_StationSeek(std::map<int, BusStation>& stations, int cur, int target,
                                  std::vector<int>& visited, BushPath& current, BushPath& best) {
    auto curIt = stations.find(cur);
    if (curIt == stations.end()) return;
    int tw = 0, th = 0;
    tileSize(tw, th);
    BusStation& from = curIt->second;
    for (StationReachInfo& r : from.reach) {
        auto it = stations.find(r.stationId);
        if (it == stations.end() || r.stationId == cur) continue;
        if (r.stationId < 0 || static_cast<size_t>(r.stationId) >= visited.size() ||
            visited[r.stationId] != 0)
            continue;
        // A distance that is not positive is worked out once and stored in the station's link for
        // later searches.
        if (r.distance <= 0)
            r.distance = distanceSqrt({from.x, from.y}, {it->second.x, it->second.y}, tw, th);
        const float cost = current.cost + static_cast<float>(r.distance);
        if (r.stationId == target) {
            if (best.stations.empty() || cost < best.cost) {
                best.stations = current.stations;
                best.stations.push_back(r.stationId);
                best.cost = cost;
            }
            // With the target a direct neighbour, the remaining links of this station are not
            // tried.
            return;
        }
        // Costs only grow along a route, so a branch that already matches the best cannot beat it.
        if (!best.stations.empty() && cost >= best.cost) continue;
        current.stations.push_back(r.stationId);
        current.cost = cost;
        visited[r.stationId] += 1;
        _StationSeek(stations, r.stationId, target, visited, current, best);
        current.stations.pop_back();
        current.cost -= static_cast<float>(r.distance);
        visited[r.stationId] -= 1;
    }
}

bool CBusPathSeeker::SeekPathByBusStation(TileCoord start, TileCoord goal, CPathSeeker::Pathway* path,
                                          CPathSeeker::Pathway*, unsigned*, bool, TileCoord*) {
    if (!m_delegate) return false;
    std::map<int, BusStation>* stations = m_delegate->getStations();
    if (!stations || !path) return false;
    const int a = getMinDisAndNonstopStation(*stations, start);
    const int b = getMinDisAndNonstopStation(*stations, goal);
    auto aIt = stations->find(a);
    if (aIt == stations->end() || !stations->count(b)) return false;

    std::vector<int> route;
    if (a == b) {
        route.push_back(a);
    } else if (auto cached = aIt->second.pathCache.find(b); cached != aIt->second.pathCache.end()) {
        route = cached->second.stations;
    } else {
        const int maxId = std::max(m_delegate->getMaxStationId(), 0);
        std::vector<int> visited(static_cast<size_t>(maxId) + 1, 0);
        BushPath current;
        current.stations.push_back(a);
        if (static_cast<size_t>(a) < visited.size()) visited[a] += 1;
        BushPath best;
        _StationSeek(*stations, a, b, visited, current, best);
        // The cached route is reused as it stands, so a later change to the stations' links has no
        // effect while this entry exists.
        aIt->second.pathCache[b] = best;  // a failed search is remembered too
        route = best.stations;
    }
    if (route.empty()) return false;

    auto cellOf = [&](int id, TileCoord& out) {
        auto it = stations->find(id);
        if (it == stations->end()) return false;
        out = {it->second.x, it->second.y};
        return true;
    };
    // Skip the stations that the start sees directly, except the farthest of them.
    int removed = 0;
    TileCoord cell;
    while (!route.empty() && cellOf(route.front(), cell) && canNonstopStation(start, cell)) {
        removed = route.front();
        route.erase(route.begin());
    }
    // If the start sees 3 and 5 of the route 3, 5, 8, both are taken off and 5 is put back,
    // leaving 5, 8. The same is then done from the goal's end, and at least one station remains.
    if (removed) route.insert(route.begin(), removed);
    removed = 0;
    while (!route.empty() && cellOf(route.back(), cell) && canNonstopStation(goal, cell)) {
        removed = route.back();
        route.pop_back();
    }
    if (removed) route.push_back(removed);

    for (int id : route)
        if (cellOf(id, cell)) path->push_back(cell);
    // The path holds the stations and the goal but not the start. Nothing is added before this
    // stage, so a failed call leaves the path untouched.
    path->push_back(goal);
    return true;
}

bool CBusPathSeeker::SeekPath(TileCoord start, TileCoord goal, CPathSeeker::Pathway* path,
                              CPathSeeker::Pathway* way, unsigned* count, bool findBest, TileCoord* reached) {
    CPathSeeker::Pathway own;
    CPathSeeker::Pathway& out = path ? *path : own;
    std::map<int, BusStation>* stations = m_delegate ? m_delegate->getStations() : nullptr;
    if (stations && !stations->empty()) {
        int tw = 0, th = 0;
        tileSize(tw, th);
        const int d = distanceSqrt(start, goal, tw, th);
        const int minDis = m_delegate->getUseBusPathMinDis();
        const int threshold = minDis != 0 ? minDis : kDefaultBusPathMinDis;
        // Near goals try the straight line, then the tile search, then the stations; far goals go
        // to the stations first.
        if (d < threshold) {
            if (canNonstopStation(start, goal)) {
                out.push_back(goal);
                return true;
            }
            CPathSeeker::Pathway tmp;
            if (m_seeker->SeekPath(start, goal, &tmp, nullptr, nullptr, false, nullptr)) {
                // A tile path is accepted only below four times the direct distance: with d = 100,
                // a length of 390 is taken and 400 is refused in favour of the stations. The wide
                // type keeps 4 * d from overflowing.
                const long long limit = 4LL * d;
                long long len = 0;
                TileCoord prev = start;
                for (const TileCoord& c : tmp) {
                    if (len >= limit) break;
                    len += distanceSqrt(c, prev, tw, th);
                    prev = c;
                }
                if (len < limit) {
                    out = tmp;
                    return true;
                }
            }
            if (SeekPathByBusStation(start, goal, &out)) return true;
        } else if (SeekPathByBusStation(start, goal, &out)) {
            return true;
        }
    }
    // The last resort for both cases, and the only branch that passes on way, count, findBest and
    // reached; after an earlier return those outputs are unchanged.
    return m_seeker->SeekPath(start, goal, &out, way, count, findBest, reached);
}
