// libFuzzer target: map scene files come with resource patches, so they are outside input.
// A parsed map is then walked everywhere its own sizes allow, and a walk is asked of it.
#include <cstddef>
#include <cstdint>

#include "common/MapCfg.h"
#include "game/Map/BusPathSeeker.h"

namespace {
struct FuzzMap : CPathSeekerDelegate {
    MapData* data = nullptr;
    std::map<int, BusStation>* getStations() override { return &data->stations; }
    int getCost(int x, int y) override { return data->cellAt(x, y) & 1 ? -1 : 1; }
    void getTileSize(int* w, int* h) override { *w = *h = 32; }
    int getMaxStationId() override { return data->maxStationId; }
};
volatile size_t g_sink = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    MapData d;
    d.parse(bytes, size);
    size_t sum = 0;
    for (int y = 0; y < d.heightInCell; ++y)
        for (int x = 0; x < d.widthInCell; ++x) sum += d.cellAt(x, y);
    for (const auto& t : d.transports) sum += static_cast<size_t>(t.getDestMapId() + t.getPos().x);
    g_sink = g_sink + sum;
    if (d.widthInCell > 0 && d.heightInCell > 0 &&
        static_cast<long>(d.widthInCell) * d.heightInCell <= 1 << 12) {
        // One seeker for the run, as the game keeps one: its pools are made once.
        static CBusPathSeeker seeker;
        static FuzzMap map;
        map.data = &d;
        seeker.setDelegate(&map);
        seeker.setSeekSize(d.widthInCell, d.heightInCell);
        CPathSeeker::Pathway path;
        seeker.SeekPath({0, 0}, {d.widthInCell - 1, d.heightInCell - 1}, &path, nullptr, nullptr, true,
                        nullptr);
        g_sink = g_sink + path.size();
    }
    return 0;
}
