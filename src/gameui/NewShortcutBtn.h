#pragma once
// One control of the combat bar ("Skill_Map.ui"): a skill, special-skill, attack, potion, dash,
// ring, talisman or hidden-weapon button. It binds itself to its layout widget, lays an icon and
// a radial cool-down sweep over it, refreshes what it shows when the bar asks, animates the
// cool-down every frame and carries out its kind's action on a tap (a skill tap queues the
// skill command at the front of the hero's command queue).

#include <string>

#include "UI/UI/UI.h"

class Actor;
class CProgressBar;
struct Skill;
struct SkillInfo;

enum ShortcutKind {
    ShortcutKind_Skill = 1,
    ShortcutKind_Item = 2,
    ShortcutKind_Special = 4,
    ShortcutKind_Run = 5,
    ShortcutKind_Attack = 6,
    ShortcutKind_Ring = 7,
    ShortcutKind_Talisman = 8,
    ShortcutKind_HiddenWeapon = 9,
};

// What a button holds: kind 1 skill, 8 talisman skill, 2 item, 4 special skill (255 nothing)
// and a skill or item template id (-1 nothing).
struct NewShortData {
    unsigned char kind = 255;
    int id = -1;
};

class CNewShortcutBtn : public UI {
public:
    static constexpr const char* kLayout = "Skill_Map.ui";
    static constexpr const char* kSweepImage = "Origin/CD1.pvr.ccz";
    static constexpr int kGroupHidden = -2;
    static constexpr float kDashCD = 1.f;
    static constexpr float kDashReach = 350.f;

    // A button with one reference for the caller (the bar releases it).
    static CNewShortcutBtn* create(int number, int kind);
    // The layout widget name of a kind (skills take their number 1-4).
    static std::string widgetName(int number, int kind);

    CNewShortcutBtn() = default;
    ~CNewShortcutBtn() override;

    void Init(int number, int kind);
    // Forgets the layout widget and what was added to it (they are gone already).
    void detach();
    void CommonInit();
    void UpdateSetting(bool unused = false);
    void update(float dt) override;
    void useShortKey();
    void UseSkillToTarget(Actor* target);
    void startRingCD();
    void ShowSpel(bool show);
    bool isShowSpel() const;
    void ActiveSkill();
    eng::Point GetRealPositon();
    bool isShowUI() const;
    void SetIcon(const char* path, bool unused = false);
    void SetSkillIcon(const char* path, bool unused = false) { SetIcon(path, unused); }
    void SetSetting(const NewShortData* data);
    void ShowActiveAnim();
    void CleanActiveAnim();
    void ShowSkillRestrainTypeAnim(int type);
    void CleanSkillRestrainTypeAnim();
    void CleanQTE2RestrainTypeAnim();

    int getGroup() const { return m_group; }
    void setGroup(int group) { m_group = group; }
    int getKind() const { return m_kind; }
    const NewShortData* getSetting() const { return m_pSetting; }
    UI* getWidget() const { return m_pWidget; }
    UI* getIcon() const { return m_pIcon; }
    CProgressBar* getSweep() const { return m_pSweep; }
    int getCDSource() const { return m_cdSource; }
    // What the sweep was last told to cover, in percent.
    float getSweepPercent() const { return m_sweepPercent; }
    float getDashCD() const { return m_dashCD; }
    float getRingRemaining() const { return m_ringRemaining; }
    const std::string& getIconPath() const { return m_iconPath; }

private:
    void UpdateSkill();
    void UpdateSpel();
    // The table row of the hero's learned skill of this button's group, and the skill; with no
    // such skill (or no setting) the button is hidden and null comes back.
    const SkillInfo* learnedSkillRow(Skill*& learned);
    void UpdateAtk();
    void UpdateRun();
    void UpdateDrug();
    void updateSkillCD(float dt);
    void updateItemCD(float dt);
    void updateRunCD(float dt);
    void updateRingCD(float dt);
    void useSkillKey();
    void useItemKey();
    void useRunKey();
    void useAktKey();
    void setSweep(float percent);

    UI* m_pIcon = nullptr;
    int m_group = -1;
    int m_kind = 0;
    NewShortData* m_pSetting = nullptr;
    CProgressBar* m_pSweep = nullptr;
    UI* m_pWidget = nullptr;
    int m_cdSource = -1;
    float m_dashCD = 0.f;
    UI* m_pCount = nullptr;
    float m_promptElapsed = 0.f;
    float m_promptLength = 0.f;
    bool m_bPrompt = false;
    std::string m_iconPath;
    std::string m_widgetName;
    float m_ringRemaining = -1.f;
    float m_ringTotal = -1.f;
    float m_sweepPercent = 0.f;
};

void NewShortcutBtnFun(UI* ui, void* button);
