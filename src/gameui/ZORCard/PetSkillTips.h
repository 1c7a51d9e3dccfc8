#pragma once
// The companion skill tooltip ("ZOR_BSSkill.ui"): one skill of one of the hero's companions
// beside the tapped icon, with its kind, level, effects, note and what studying it costs, and
// the study button that learns it or raises it to the next level of its group. Follows the
// skill to its new level when the learning answer arrives. A singleton of the in-game state;
// main thread only.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
struct SkillInfo;

class CPetSkillTips : public panelroot::Life<CPetSkillTips> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "ZOR_BSSkill.ui";

    void init();
    void UnInit();
    void Show(bool show);
    // The tooltip of that companion's skill beside the widget.
    void Show(UI* anchor, long long petId, int skillId);
    // Moves to another level of the shown skill's group; nothing for another group.
    void UpdateSkillInfo(int skillId);
    void UpdateSkillInfo(const SkillInfo* skill);
    void UpdateInfo();
    void UpdateDescribe();
    void SendToStudy();
    bool isShow() const;

    UI* getRoot() const { return root; }
    const SkillInfo* getSkill() const { return skill; }
    long long getPetId() const { return petId; }

    static void CPetSkillTipsBtnFun(UI* button, void* data);

private:
    CPetSkillTips() = default;
    // Whether the companion shown has a skill of the shown skill's group.
    bool isLearned() const;

    bool m_failed = false;  // the layout could not be built: not retried on every access
    const SkillInfo* skill = nullptr;
    UI* root = nullptr;
    UI* extendLine = nullptr;  // "null3"
    UI* icon = nullptr;        // "null1"
    long long petId = 0;
    UI* studyLine = nullptr;    // "null16"
    UI* effectLines = nullptr;  // "null10"
    UI* panel = nullptr;        // "panel_equiptips1"
    UI* kindLine = nullptr;     // "null15"
    UI* needLines = nullptr;    // "null20"
    UI* noteLine = nullptr;     // "null14"
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPetSkillTips::UnInit, panelroot::When::Always>;
};

namespace ZORCardLevelData {
// Touch callback of a card's skill icon; user data is the skill row, the icon's 64-bit
// parameter the companion id.
void ZORCardLevelDataSelect(UI* icon, void* skill);
}  // namespace ZORCardLevelData
