#pragma once
// Numbered colours (group and table "color"), forbidden words (group and table
// "offstring_client") and random-name parts (group "rndname", table "Sheet1").

#include <cstdint>
#include <map>
#include <string>

#include "common/Singleton.h"

struct ColorData {
    int id = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

class ColorCfg {
public:
    static ColorCfg* instance();
    ColorCfg();  // loads "color"

    bool init(const char* group);
    const ColorData* getColorCfgData(int id) const;
    // Item quality q takes colour q + 3.
    const ColorData* getQualityColorCfgData(int quality) const { return getColorCfgData(quality + 3); }
    const ColorData* getEqyipPropertyColorCfgData(int quality) const { return getColorCfgData(quality + 3); }
    const ColorData* getHeroDeadColor() const { return m_heroDeadColor; }
    const ColorData* getCanAttackColor() const { return m_canAttackColor; }
    const ColorData* getCanNotAttackColor() const { return m_canNotAttackColor; }

private:
    std::map<int, ColorData> m_colors;
    const ColorData* m_heroDeadColor = nullptr;
    const ColorData* m_canAttackColor = nullptr;
    const ColorData* m_canNotAttackColor = nullptr;
};

struct ForbiddenData {
    int id = 0;
    std::string offstring;
};

class ForbiddenCfg : public Singleton<ForbiddenCfg, Tag_Singleton_Auto> {
public:
    ForbiddenCfg();  // loads "offstring_client"

    bool init(const char* group);
    const ForbiddenData* findForbiddenDataByID(int id) const;
    bool CheckForbidden(std::string text) const;
    // Masks every forbidden word of the text with '*', byte for byte.
    void ModifyForbidden(std::string& text) const;

private:
    std::map<int, ForbiddenData> m_forbiddens;
};

struct RndnameData {
    int id = 0;
    std::string firstname;
    std::string boyname;
    std::string girlname;
};

class RndnameCfg : public Singleton<RndnameCfg, Tag_Singleton_Auto> {
public:
    using RandomSource = long (*)();

    RndnameCfg();  // loads "rndname"

    bool init(const char* group);
    const RndnameData* findRndnameDataByID(int id) const;
    const std::map<int, RndnameData>& getRndnameCfgMap() const { return m_rndnames; }
    // A name of that sex (0 male, 1 female), or "".
    std::string getRandName(int sex) const;
    // A name of a random sex, or "".
    std::string getRandName() const;
    // lrand48 unless replaced (tests); null restores it.
    static void setRandomSource(RandomSource source);

private:
    std::map<int, RndnameData> m_rndnames;
};
