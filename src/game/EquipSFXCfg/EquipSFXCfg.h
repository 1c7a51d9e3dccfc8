#pragma once
// The effect id of each total equipment level 0 to 24 (group "Equiplevel", table "equiplevel").
#include <vector>

class EquipSFXCfg {
public:
    static constexpr int MaxEquipLevel = 25;
    static EquipSFXCfg* instance();
    EquipSFXCfg();  // 25 zeros, then loads "Equiplevel"
    bool init(const char* group = "Equiplevel");
    // The effect id for level 0 to 24 (0 without a row), -1 for any other level.
    int getEquipSFXIdByLevel(int level) const;

private:
    std::vector<int> m_effects;
};
