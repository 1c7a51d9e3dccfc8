#pragma once
// The companion-personality tables: the personality dungeons by group ("petxgfb"), the
// heart-talk questions ("petmrtx") and the heart-talk rules by hero level ("pettxjl"). Rows are
// read once and kept for the run. The heart-talk dialogue ("pettxdh") is the scripted scenes'
// own table (BaseModule/Scenario/HeartTalkCfg.h).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "BaseModule/Scenario/HeartTalkCfg.h"

struct Dialogue;

// One personality dungeon; the two requirements come from the map's mapsetting row.
struct LRCharacterFBData {
    int flagtype = 0;
    int instanceid = 0;
    int petcharacter1 = 0;  // axis-1 value asked
    int petcharacter2 = 0;  // axis-2 value asked
    std::string mapname;
};

struct LRCharacterMRTXData {
    int petcharacter1 = 0;
    int petcharacter2 = 0;
    int petlove = 0;
    std::vector<int> problems;  // scripted-scene ids, zeros left out
};

struct CLRCharacterTXJLData {
    int playerlevel = 0;
    int petcharacter1 = 0;
    int petcharacter2 = 0;
    int max_talk_time = 0;
    int Buy_Price = 0;
    int item1 = 0;
    int number1 = 0;
    int item2 = 0;
    int number2 = 0;
    int buff1 = 0;
    int buff2 = 0;
};

// Cuts a value toward zero to a multiple of step (250 -> 200, -150 -> -100 for 100).
inline int truncateToward0(int value, int step) {
    return value / step * step;
}

class CLRCharacterFBCfg {
public:
    static CLRCharacterFBCfg* instance();
    CLRCharacterFBCfg();  // loads "petxgfb"
    void Init(const char* group);
    // The rows of a dungeon group in table order, or null.
    const std::vector<LRCharacterFBData>* getLRCharacterFBData(int group) const;

private:
    std::map<int, std::vector<LRCharacterFBData>> m_groups;
};

class CLRCharacterMRTXCfg {
public:
    static CLRCharacterMRTXCfg* instance();
    CLRCharacterMRTXCfg();  // loads "petmrtx"
    void Init(const char* group);
    // A question of the first row whose thresholds the truncated values reach, or 0.
    int getProblem(int axis1, int axis2, int affection) const;
    const std::vector<LRCharacterMRTXData>& rows() const { return m_rows; }

private:
    std::vector<LRCharacterMRTXData> m_rows;
};

class CLRCharacterTXJLCfg {
public:
    static CLRCharacterTXJLCfg* instance();
    CLRCharacterTXJLCfg();  // loads "pettxjl"
    void Init(const char* group);
    // The first rule row of the level's band whose bounds reach the truncated axes, or null.
    const CLRCharacterTXJLData* GetData(int heroLevel, int axis1, int axis2) const;

private:
    std::map<int, std::vector<CLRCharacterTXJLData>> m_levels;
};
