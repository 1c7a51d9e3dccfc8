#pragma once
// The tower: its stages on seven floors (group and table "zhuxianta") and its ranking rewards
// (group "zhuxiantaAwart", whose table is also named "zhuxianta").

#include <map>
#include <string>
#include <vector>

struct ZXTData {
    struct Reward {
        int item = 0;  // 0: no reward
        int count = 0;
        int bind = 0;
    };
    int storey = 0;  // 1..7
    int pass = 0;
    std::string name;
    int copyMapID = 0;
    Reward rewards[6];
    int iconID = 0;
    int expRadio = 0;  // ten-thousandths
};

class ZXTCfg {
public:
    static constexpr int kFloors = 7;
    static ZXTCfg* instance();
    ZXTCfg();  // loads "zhuxianta"
    void init(const char* group);
    // Null for a floor outside 1..7.
    const ZXTData* getZXTData(int floor, int stage) const;
    bool isZXTCopyMap(int mapId) const;
    const std::vector<ZXTData>& getFloor(int floor) const;

private:
    std::vector<ZXTData> m_floors[kFloors];
};

struct ZXTAwardData {
    int top = 0;
    int item[5] = {};
    int itemCount[5] = {};
};

class ZXTAwardCfg {
public:
    static ZXTAwardCfg* instance();
    ZXTAwardCfg();  // loads "zhuxiantaAwart"
    void init(const char* group);
    const ZXTAwardData* getZXTAwardData(int rank) const;

private:
    std::map<int, ZXTAwardData> m_awards;
};
