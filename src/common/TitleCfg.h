#pragma once
// Titles (group and table "title"): looked up by id, by type and sequence, by map and by the
// chat icon code.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TitleData {
    int id = 0;
    int type = 0;
    int sequence = 0;
    std::string name;
    int icon = 0;
    int numberIcon = 0;
    int icon2 = 0;  // chat icon code
    // Flat bonuses, in the order the title tips list them.
    int Strength = 0, Intelligence = 0, Dexterity = 0, Vitality = 0, hp = 0, atk = 0, matk = 0, def = 0,
        mdef = 0, baseCritical_value = 0, tenacity = 0, Speed = 0;
    // Bonuses in hundredths of a percent; critical damage stands between tenacity and speed.
    int Strength_rate = 0, Intelligence_rate = 0, Dexterity_rate = 0, Vitality_rate = 0, hp_rate = 0,
        atk_rate = 0, matk_rate = 0, def_rate = 0, mdef_rate = 0, baseCritical_value_rate = 0,
        tenacity_rate = 0, BaseCritical_hurt = 0, Speed_rate = 0;
    int point_factor = 0;
    int youxian = 0;    // display priority, ascending
    int show_down = 0;  // 0 hidden, 1 shown, 2 shown in the caption colour
    int map_id = 0;
    uint8_t red = 255, green = 255, blue = 255;
};

struct TiTleTypeData {
    int type = 0;
    std::vector<TitleData> titles;
};

class CTitleCfg {
public:
    static CTitleCfg* instance();
    CTitleCfg();  // loads "title"
    bool init(const char* group);

    const TitleData* getTitleDataById(int id) const;
    const TitleData* getTitleDataByType(int type, int sequence) const;
    // Map 0 never matches.
    const TitleData* getTitleDataByMapId(int mapId) const;
    const TitleData* getTitleDataByIconId(int icon) const;

private:
    std::map<int, TiTleTypeData> m_types;
};
