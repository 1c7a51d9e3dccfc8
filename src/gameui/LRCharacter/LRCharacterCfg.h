#pragma once
// The companion-personality tables: the personality dungeons by group ("petxgfb"), the
// heart-talk questions ("petmrtx"), the heart-talk rules by hero level ("pettxjl") and the
// heart-talk dialogue with its choices ("pettxdh"). Rows are read once and kept for the run.

#include <array>
#include <map>
#include <string>
#include <vector>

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

// One line of a heart talk as stored: head number, speaker ("0" the hero, "1" the first
// companion), side ("R" or "L") and text with both sex variants.
struct CLRCharacterTXXZData {
    int head = 0;
    std::string name;
    std::string side;
    std::string text;
};

struct CLRCharacterTXDHData {
    int id = 0;
    CLRCharacterTXXZData opening;
    int selectnumber = 0;
    std::array<std::string, 4> selects;
    std::map<int, std::vector<CLRCharacterTXXZData>> answers;  // choice 1..4 -> its two lines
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

// The hero values the dialogue builders put into lines.
struct LRTalkSpeaker {
    bool hasHero = false;
    int camp = 0;
    int sex = 0;
    std::string heroName;
    std::string petName;  // the first companion's, empty without one
};

class CLRCharacterTXDHCfg {
public:
    CLRCharacterTXDHCfg();  // loads "pettxdh"
    void Init(const char* group);
    // Appends the opening line and the question line of every row of that id; the caller owns
    // (and deletes) what is appended.
    void GetDialog(std::vector<Dialogue*>& lines, int id) const;
    // Appends the answer lines of a choice, row by row, until a row lacks that choice.
    void GetQuesTionNextDialog(std::vector<Dialogue*>& lines, int id, int choice) const;
    // The hero's variant of a text: male between { }, female between [ ].
    static std::string getStringBySex(const std::string& text);
    // The same for a given sex (0 male, 1 female).
    static std::string getStringBySex(const std::string& text, int sex);
    // The hero values used by the builders (from the registry's hero; a test may set them).
    static LRTalkSpeaker speaker();
    const std::vector<CLRCharacterTXDHData>& rows() const { return m_rows; }

private:
    static Dialogue* buildLine(const CLRCharacterTXXZData& stored, const LRTalkSpeaker& who);
    std::vector<CLRCharacterTXDHData> m_rows;
};

// The heart-talk lines the scripted scenes play, loaded on first use and kept for the run.
CLRCharacterTXDHCfg* lrTalkDialogue();
