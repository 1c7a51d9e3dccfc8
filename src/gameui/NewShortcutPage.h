#pragma once
// The combat bar of the in-game screen ("Skill_Map.ui"): four skill buttons, the special-skill,
// attack, potion and dash buttons, and the ring, talisman and hidden-weapon buttons when the hero
// has them. It picks the class skills for the four skill buttons (lowest study level first),
// keeps the class's passive and combo skills for the study requests on level-up, ticks every
// button each frame and tells where a skill's button is.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class CNewShortcutBtn;
class UI;
struct SkillInfo;

enum SkillRestrainType { SkillRestrainType_None = 0 };

// Built again once the UI manager holds another root under its file.
class CNewShortcutPage : public panelroot::Life<CNewShortcutPage, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kFile = "Skill_Map.ui";
    static constexpr int kSkillButtons = 4;
    enum Slot {
        Slot_Special = 4,
        Slot_Attack = 5,
        Slot_Run = 6,
        Slot_Item = 7,
        Slot_Ring = 8,
        Slot_Talisman = 9,
        Slot_HiddenWeapon = 10,
        Slot_Count = 11,
    };
    static constexpr float kSpecialSeconds = 5.f;

    static CNewShortcutPage* Instance() { return instance(); }
    virtual ~CNewShortcutPage();

    void Init();
    void UnInit();
    bool isInit() const { return m_initialised; }
    void UpdateSetting();
    void update(float dt);
    void ActiveSkill();
    void show(bool on);
    bool isOpenUI() const;
    bool QuerySkillPositon(int group, eng::Point& out) const;
    void createNewRingIcon(int ringId);
    void startRingCD();
    void createTalismanSkillIcon(int talismanId);
    void createAnQiSkillIcon(int skillId);
    bool isRunShow() const;
    void ShowSpel(bool show);
    bool isShowSpel() const;
    bool isSpelSkillCDing() const;
    void CleanSkillRestrainTypeAnim();
    void CleanQTE2RestrainTypeAnim();
    void ShowSkillRestrainTypeAnim(SkillRestrainType, int) {}

    CNewShortcutBtn* button(int slot) const {
        return slot >= 0 && slot < Slot_Count ? m_buttons[slot] : nullptr;
    }
    const std::vector<const SkillInfo*>& learnable() const { return m_learnable; }
    UI* getRoot() const { return m_pRoot; }
    float specialCountdown() const { return m_fSpecial; }

private:
    CNewShortcutPage() = default;
    static constexpr auto kBuildStep = &CNewShortcutPage::Init;
    static constexpr auto kReleaseStep = &CNewShortcutPage::UnInit;
    bool rootGone() const;
    void dropGoneRoot();
    void replace(int slot, int number, int kind);

    CNewShortcutBtn* m_buttons[Slot_Count] = {};
    std::vector<const SkillInfo*> m_learnable;
    std::vector<const SkillInfo*> m_candidates;  // reused by each refresh
    UI* m_pRoot = nullptr;
    UI* m_pSpecialEffect = nullptr;
    UI* m_pSpecialLabel = nullptr;
    float m_fSpecial = -1.f;
    int m_shownSpecial = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CNewShortcutPage::update>;
};

bool gSortHeroSkillList(const SkillInfo* a, const SkillInfo* b);
