#pragma once
// The companion skill tooltip.

class UI;

class CPetSkillTips {
public:
    static CPetSkillTips* instance();
    void UnInit();
    void Show(bool show);
    // The tooltip of that companion's skill beside the widget.
    void Show(UI* anchor, long long petId, int skillId);
    void UpdateSkillInfo(int skillId);
};

namespace ZORCardLevelData {
// Touch callback of a card's skill icon; user data is the skill row.
void ZORCardLevelDataSelect(UI* icon, void* skill);
}  // namespace ZORCardLevelData
