#pragma once
// The level-gift stages (group and table "levelGift"): stage s needs character level 5 x s and
// gives up to ten reward pairs.
#include <map>

struct LevelGiftData {
    int levelStage = 0;
    int itemId[10] = {};
    int itemCount[10] = {};
};

class LevelGiftCfg {
public:
    static LevelGiftCfg* instance();
    LevelGiftCfg();  // init("levelGift")
    // Reads the group's table "levelGift"; a null name or a missing table leaves the map empty.
    void init(const char* group);
    const LevelGiftData* getLevelGiftCfg(int stage) const;

private:
    std::map<int, LevelGiftData> m_stages;
};
