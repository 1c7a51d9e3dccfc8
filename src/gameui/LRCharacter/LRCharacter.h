#pragma once
// The companion-personality page of the companion window (page 1): heart talks with the
// fighting companion and their cool-down clock, the two personality axes with their chart, the
// rewards talks can bring, and the four personality-dungeon groups. Beside it the dungeon window
// of one group and the buff tooltip of the reward cells.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "gameui/LRCharacter/LRCharacterCfg.h"
#include "protocol/player_fwd.h"

class UI;
struct BuffData;
struct ItemData;

// A personality dungeon of the page: its map, what it asks of the two axes, whether passed.
struct FBInfoData {
    int mapId = 0;
    int requirement1 = 0;
    int requirement2 = 0;
    bool passed = false;
};

// The group of a personality-dungeon map (2000..2004 group 1, ... 2015..2019 group 4).
inline int lrDungeonGroup(int mapId) {
    return (mapId - 2000) / 5 + 1;
}
// Whether a dungeon with requirements r1, r2 opens for axes a1, a2.
bool lrAxisTest(int a1, int a2, int r1, int r2);

class CLRCharacter;

class CLRHeartTalk {
public:
    explicit CLRHeartTalk(CLRCharacter* page) : m_page(page) {}
    void Init(UI* root);
    void UpdateInfo();
    void UpdateLRFeel();
    void UpdateLRCount();
    void UpdateLRMoney();
    void UpdateLRHead();
    UI* button() const { return m_button; }

private:
    CLRCharacter* m_page;
    UI* m_head = nullptr;
    UI* m_feel = nullptr;
    UI* m_count = nullptr;
    UI* m_money = nullptr;
    UI* m_button = nullptr;
};

class CLRPersonalityTendency {
public:
    explicit CLRPersonalityTendency(CLRCharacter* page) : m_page(page) {}
    void Init(UI* root);
    void UpdateInfo();
    void UpdateCharacterPosition();
    void UpdateCharacterTendency();
    void UpdateChengShuOrChunZhen();
    void UpdateLengJingOrReQing();
    void GetCharacterPosition(eng::Point& out) const;

private:
    void drawAxis(int value, UI* positive, UI* positiveNumber, UI* negative, UI* negativeNumber);
    CLRCharacter* m_page;
    UI* m_chart = nullptr;
    UI* m_marker = nullptr;
    UI* m_bar1Plus = nullptr;
    UI* m_num1Plus = nullptr;
    UI* m_bar1Minus = nullptr;
    UI* m_num1Minus = nullptr;
    UI* m_bar2Plus = nullptr;
    UI* m_num2Plus = nullptr;
    UI* m_bar2Minus = nullptr;
    UI* m_num2Minus = nullptr;
};

class CLRItemAndBuff {
public:
    explicit CLRItemAndBuff(CLRCharacter* page) : m_page(page) {}
    void Init(UI* root);
    void UpdateInfo();
    void UpdateItem();
    void UpdateItemOdds();
    void UpdateBuff();
    void UpdateBuffOdds();

private:
    void drawItem(UI* cell, int itemId, int count);
    void drawBuff(UI* cell, int buffId);
    CLRCharacter* m_page;
    UI* m_root = nullptr;
    std::array<UI*, 4> m_cells{};
    UI* m_buffOdds = nullptr;
};

class CFBInfo {
public:
    explicit CFBInfo(CLRCharacter* page) : m_page(page) {}
    void Init(int index);
    void UpdateInfo();
    void UpdateCount();
    UI* label() const { return m_label; }

private:
    CLRCharacter* m_page;
    UI* m_button = nullptr;
    UI* m_label = nullptr;
    int m_group = 0;
};

class CLRCharacter : public panelroot::Life<CLRCharacter> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kCoolDown = 300.f;
    static constexpr int kTalksDoneVariant = 40;

    void init();
    void UnInit();
    void ShowLRCharacterUI(bool show);
    void UpdateInfo();
    void UpdateData();
    void LRTalk();
    bool isCondition();
    void Update(float dt);
    std::string IntToTime(int seconds) const;

    // ---- personality dungeons ----
    void UpdateFBData(int group);
    void SetFBData(const pk::GS2U_PlayerAcrossMapIds* msg);
    // 0 closed, 1 passed, 2 open.
    int IsOpenFB(int mapId) const;
    // Whether the hero has passed the map.
    bool isShowTong(int mapId) const;

    // ---- state read by the sub-panels and tests ----
    UI* getPage() const { return m_page; }
    bool isLoaded() const { return m_initialised; }
    int getAffection() const { return m_affection; }
    int getAxis1() const { return m_axis1; }
    int getAxis2() const { return m_axis2; }
    // The two axes; nothing in the messages carries them yet, so they start at 0.
    void setAxes(int axis1, int axis2) {
        m_axis1 = axis1;
        m_axis2 = axis2;
    }
    const CLRCharacterTXJLData& rule() const { return m_rule; }
    bool isTalkReady() const { return m_talkReady; }
    float getCountdown() const { return m_countdown; }
    bool isAllPassed() const { return m_allPassed; }
    const std::map<int, std::vector<FBInfoData>>& dungeonGroups() const { return m_groups; }
    const std::vector<int16_t>& passedMaps() const { return m_passed; }
    CFBInfo* counter(int index) const { return index >= 0 && index < 4 ? m_counters[index] : nullptr; }
    UI* timeLabel() const { return m_time; }
    // Talks done (player variant 40).
    static int talksDone();
    // Money and bound money of the hero, 0 without one.
    static void heroMoney(int& money, int& bound);

private:
    CLRCharacter() = default;
    void release();

    UI* m_page = nullptr;
    UI* m_time = nullptr;
    int m_affection = 0;
    int m_axis1 = 0;
    int m_axis2 = 0;
    CLRCharacterTXJLData m_rule;
    std::map<int, std::vector<FBInfoData>> m_groups;
    std::vector<int16_t> m_passed;
    bool m_allPassed = false;
    std::array<CFBInfo*, 4> m_counters{};
    CLRHeartTalk* m_heartTalk = nullptr;
    CLRPersonalityTendency* m_tendency = nullptr;
    CLRItemAndBuff* m_itemAndBuff = nullptr;
    bool m_layoutFailed = false;  // "ZOR_LRHD1.ui" could not be read: not tried again this run of the state
    bool m_talkReady = true;
    float m_countdown = kCoolDown;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CLRCharacter::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CLRCharacter::UnInit, panelroot::When::Always>;
};

class CLRCharacterFB : public panelroot::Life<CLRCharacterFB> {
    friend struct panelroot::LifeAccess;

public:
    struct CharacterFBData {
        void Init(UI* root, int n);
        void UpdateInfo(const LRCharacterFBData* row);
        void OpenFigthIcon(bool show);
        UI* select = nullptr;
        UI* icon = nullptr;
        UI* badge = nullptr;
        UI* name = nullptr;
        UI* condition1 = nullptr;
        UI* condition2 = nullptr;
    };

    void init();
    void UnInit();
    void ShowMainUI(bool show, int group);
    static void SelectFB(UI* widget, void* data);
    UI* getRoot() const { return m_root; }
    UI* getSelectFrame() const { return m_frame; }
    const CharacterFBData& row(int n) const { return m_rows[static_cast<size_t>(n - 1)]; }

private:
    CLRCharacterFB() = default;
    bool m_failed = false;  // the layout is missing: not read again until UnInit
    UI* m_root = nullptr;
    UI* m_frame = nullptr;
    std::array<CharacterFBData, 5> m_rows{};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CLRCharacterFB::UnInit, panelroot::When::Always>;
};

class CBuffTips : public panelroot::Life<CBuffTips> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void UnInit();
    void Show(bool show, const BuffData* buff, UI* anchor);
    void Update(const BuffData* buff);
    bool isLoaded() const { return m_initialised; }

private:
    CBuffTips() = default;
    bool m_failed = false;  // the layout is missing: not read again until UnInit
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CBuffTips::UnInit, panelroot::When::Always>;
};

// The tooltip of an item row beside the widget; nothing for null.
void gShowLRItemTip(UI* anchor, void* itemRow);
// The buff tooltip of a buff row beside the widget.
void gShowLRBuffTip(UI* anchor, void* buffRow);
void gLRTalkBtnFun(UI* widget, void* data);
void gLRCharacterFBShow(UI* widget, void* data);
void gLRCharacterFBClose(UI* widget, void* data);
void gCloseBuffTip(UI* widget, void* data);
