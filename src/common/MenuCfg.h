#pragma once
// The main-menu entries (group "Menu", table "menu"): one feature entry per row, activated by the
// hero's level and a completed quest, or by the VIP level alone.

#include <cstdint>
#include <string>
#include <vector>

struct MenuData {
    int32_t buttonID = 0;  // tag of every button made for the entry, key of the click dispatch
    std::string name;      // widget name of the entry's buttons
    bool isShowing = false;
    bool isNewAnim = false;   // unlocks at the hero's current level
    bool isNewFocus = false;  // same value; selects the entry for the focus animation
    std::string iconPath;     // under "UI/Menu/", with ".png"
    int32_t Level = 0;
    int32_t mission_ID = 0;  // 0: none
    int32_t parent = 0;      // 17: shown among the social buttons
    int32_t viplevel = 0;    // 0 or less: none
};

class CMenuCfg {
public:
    static constexpr const char* kGroup = "Menu";
    static constexpr const char* kTable = "menu";

    // The rows in table order; false (and `out` empty) when the group or the table is missing.
    static bool read(std::vector<MenuData>& out);

    // Whether an entry is activated at hero level `level`: by level and quest while it takes
    // part, or by a VIP level that reaches its own (99 counts as no VIP).
    template <typename TaskDone>
    static bool isActivated(const MenuData& m, int level, int vipLevel, TaskDone&& taskDone) {
        if (m.isShowing && level >= m.Level && (m.mission_ID == 0 || taskDone(m.mission_ID))) return true;
        return vipLevel != 99 && m.viplevel > 0 && vipLevel >= m.viplevel;
    }
};
