#pragma once
// The card level-up and break-through window ("ZOR_BSSJMain.ui"), its put-in-materials window
// ("ZOR_BSCLMain.ui") and the material count picker ("ZOR_BSCLList.ui"). Singletons of the
// in-game state, built on the first instance(); a layout that does not load is remembered
// until UnInit, so the per-frame calls do not read it again. Main thread only.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
struct PlayerPetData;
struct PetAmbitData;
struct SkillInfo;
struct ItemData;

// The end-of-pulse callback of the stars: a full refresh is due.
void LevelZORCardLevelUpUI();

// One skill row of the window ("Skill1" to "Skill6").
struct ZORCardLevelSkillRow {
    UI* widget = nullptr;
    const SkillInfo* skill = nullptr;
    bool learned = false;
    int cardDataId = 0;  // looked up again on each fill: the roster rebuilds its records
    void UpdateSkillInfo();
};

class CZORCardLevelUpUI : public panelroot::Life<CZORCardLevelUpUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "ZOR_BSSJMain.ui";
    static constexpr int kSkillRows = 6;
    // Slot modes, kept in the slot's 64-bit parameter.
    enum SlotMode { kSlotEmpty = 0, kSlotMaterial = 1, kSlotBreak = 2 };

    bool Init();
    void UnInit();
    void ShowUI(bool show);
    // Once per frame: one animation step and the refresh check.
    void Update(float dt);
    void UpdateInfo();
    // True when the experience animation has caught up with the card's level.
    bool isAddExp() const;
    // The last request sent was a break-through.
    bool isBreakSent() const { return m_breakSent; }
    void SetAnimStart();

    void AutoModeMaterial();
    void ManualModeMaterial();
    void SelectItem(int itemId, int count);
    void CleanData();
    void SendToLevelUp();
    void SendToBreak();
    void UpdateBreakMaterial();
    void UpdateTuPoStart();
    void UpdateExp(int shown, int target);

    void UpdateCurrentData();
    void UpdateNextData();
    void UpdateQuality();
    void UpdateStar();
    void UpdateSkill();
    void UpdateBtnNameAndTag();
    void UpdateNowExp(int experience);
    void UpdateYuLanExp(int preview);
    void UpdateMaxLevel();
    void showNeedUI(bool visible);
    static void SetText(UI* label, int value);
    static void SetText(UI* label, const std::string& text);

    static void ZORCardLevelUpUIBtnFun(UI* widget, void* data);

    // The card shown (found again by its data id), or null.
    const PlayerPetData* getCard() const;
    UI* getRoot() const { return m_root; }
    UI* widget(const char* name) const;
    bool isLoaded() const { return m_initialised; }
    bool isLoadFailed() const { return m_failed; }
    const pk::U2GS_petBreak& getRequest() const { return m_request; }
    bool isExpAnim() const { return m_expAnim; }
    bool isRefreshPending() const { return m_refreshPending; }
    void setRefreshPending() { m_refreshPending = true; }
    int getAnimExp() const { return m_animExp; }
    int getAnimLevel() const { return m_animLevel; }
    int getSlotMode() const;
    const ZORCardLevelSkillRow& getSkillRow(int i) const { return m_skills[i]; }

private:
    CZORCardLevelUpUI() = default;
    const PetAmbitData* ambitRow(int level) const;
    const PetAmbitData* cardRow() const;
    void placeMaterial(const ItemData* item, int count);
    void showCost(int cost);
    void setStars(const PetAmbitData* row, int now, bool pulseNew);

    bool m_refreshPending = false;
    bool m_breakSent = false;
    bool m_expAnim = false;
    pk::U2GS_petBreak m_request;
    int m_selectId = 0;
    int m_animExp = 0;
    int m_animLevel = 0;
    int m_cardDataId = 0;  // 0: nothing shown
    static constexpr auto kBuildStep = &CZORCardLevelUpUI::Init;
    static constexpr auto kReleaseStep = &CZORCardLevelUpUI::UnInit;
    bool m_failed = false;  // the layout was missing: not read again until the release
    UI* m_root = nullptr;
    ZORCardLevelSkillRow m_skills[kSkillRows];

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORCardLevelUpUI::Update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CZORCardLevelUpUI::UnInit, panelroot::When::BuildFirst>;
};

class CZORCardLevelFangRuCaiLiaoUI : public panelroot::Life<CZORCardLevelFangRuCaiLiaoUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "ZOR_BSCLMain.ui";
    static constexpr const char* kContent = "itemchoiceb.ui";
    static constexpr int kCells = 9;

    bool Init();
    void UnInit();
    void ShowUI(bool show);
    void UpdateInfo();
    static void CZORCardLevelFangRuCaiLiaoUIBtn(UI* widget, void* itemRow);

    UI* getRoot() const { return m_root; }
    UI* getContent() const { return m_content; }
    UI* cell(int n) const;  // 1 to 9
    bool isLoaded() const { return m_initialised; }

private:
    CZORCardLevelFangRuCaiLiaoUI() = default;
    UI* m_root = nullptr;
    UI* m_content = nullptr;
    UI* m_select = nullptr;
    static constexpr auto kBuildStep = &CZORCardLevelFangRuCaiLiaoUI::Init;
    static constexpr auto kReleaseStep = &CZORCardLevelFangRuCaiLiaoUI::UnInit;
    bool m_failed = false;  // the layout was missing: not read again until the release

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORCardLevelFangRuCaiLiaoUI::UnInit, panelroot::When::BuildFirst>;
};

class CZORCardLevelNumMaxUI : public panelroot::Life<CZORCardLevelNumMaxUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "ZOR_BSCLList.ui";
    static constexpr int kAtRest = 2;

    bool Init();
    void UnInit();
    void Show(int itemId);
    void UpdateInfo();
    void UpdateNumber(int how);
    void Close();
    // Once per frame: one step of a held minus or plus.
    void Update(float dt);

    static void ZORCardLevelNumUpStart(UI* button, void* data);
    static void ZORCardLevelNumUpStop(UI* button, void* data);
    static void ZORCardLevelNumMaxUIPage(UI* button, void* data);
    static void ZORCardLevelNumMaxUIClose(UI* button, void* data);
    static void ZORCardLevelNumMaxUISure(UI* button, void* data);

    UI* getRoot() const { return m_root; }
    bool isLoaded() const { return m_initialised; }
    bool isHolding() const { return m_holding; }
    int getDirection() const { return m_direction; }
    int getCount() const { return m_count; }
    int getMaximum() const { return m_maximum; }
    const ItemData* getItem() const { return m_item; }

private:
    CZORCardLevelNumMaxUI() = default;
    void showCount();
    void endHold();

    static constexpr auto kBuildStep = &CZORCardLevelNumMaxUI::Init;
    static constexpr auto kReleaseStep = &CZORCardLevelNumMaxUI::UnInit;
    bool m_failed = false;  // the layout was missing: not read again until the release
    bool m_holding = false;
    int m_direction = kAtRest;
    UI* m_root = nullptr;
    int m_count = 1;
    int m_maximum = 1;
    const ItemData* m_item = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORCardLevelNumMaxUI::Update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CZORCardLevelNumMaxUI::UnInit, panelroot::When::BuildFirst>;
};
