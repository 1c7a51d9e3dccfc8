#pragma once
// A walk grid from text rows ('#' blocked, the first row is the top) serving as the cost
// source of the path seekers, with cells addressed bottom-up like the map.

#include <string>
#include <vector>

#include "common/MapCfg.h"
#include "game/Map/BusPathSeeker.h"
#include "game/Map/PathSeeker.h"
#include "support/SceneFileWriter.h"

struct GridMap : CPathSeekerDelegate {
    MapData data;
    int minDis = 0;
    int costCalls = 0;

    explicit GridMap(const testsupport::SceneSpec& spec) {
        const std::string bytes = testsupport::writeSceneFile(spec);
        data.parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    std::map<int, BusStation>* getStations() override { return &data.stations; }
    int getCost(int x, int y) override {
        ++costCalls;
        return data.cellAt(x, y) & 1 ? -1 : 1;
    }
    void getTileSize(int* w, int* h) override {
        *w = 32;
        *h = 32;
    }
    int getUseBusPathMinDis() override { return minDis; }
    int getMaxStationId() override { return data.maxStationId; }

    static int Cost(void* user, long x, long y) {
        return static_cast<GridMap*>(user)->getCost(static_cast<int>(x), static_cast<int>(y));
    }
};

inline std::vector<std::string> openRows(int w, int h) {
    std::vector<std::string> rows(static_cast<size_t>(h),
                                  "#" + std::string(static_cast<size_t>(w - 2), '.') + "#");
    rows.front() = rows.back() = std::string(static_cast<size_t>(w), '#');
    return rows;
}
