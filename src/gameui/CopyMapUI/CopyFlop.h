#pragma once
// The dungeon clearance panel "FB_JsBack.ui" and its two pages: the rating (rewards counted up,
// the grade stamp) and the treasure chests; and the list of clearances not settled yet.

#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIAnimation;

enum CopyFlopType : int {
    CopyFlop_Rating = 3,
    CopyFlop_Chests = 4,
};

// The rating page "FB_TWJsXinxi.ui".
class CopyFlopSettlement {
public:
    enum State { Idle = 0, Started = 1, Counting = 2, Stamping = 3, Shrinking = 4, Countdown = 5 };
    void Load(UI* holder);
    void Update(float dt);
    void UpdateShouTong();
    void ShowBtn(bool show);
    static std::string IntoTime(int seconds);
    // A count-up step towards `target`: target / 20, at least 1. True when the value is done.
    static bool stepTowards(int& value, int target);

    pk::GS2U_CopyMapSAData record{};
    int state = Idle;
    int shownExp1 = 0, shownExp2 = 0, shownMoney = 0, shownTime = 0, shownVip = 0;
    float elapsed = 0.f;
    float stampSpeed = 0.f;
    UI* root = nullptr;
    UI* stamp = nullptr;

private:
    void write(const char* name, const std::string& text);
};

// One chest being opened (received) or revealed (not picked).
struct CopyFlopTreasureChestData {
    int state = 1;  // 1 new, 3 opening, 4 glowing, 5 item due, 6 finished
    pk::GS2U_SettleAccountsResult result{};
    int index = 0;
    bool received = true;
};

// The chests page "FB_JsBaoxiang.ui".
class CopyFlopTreasureChest {
public:
    static constexpr int kChests = 8;
    static constexpr int kOneKeyTag = 30;

    void Load(UI* holder);
    void Update(float dt);
    void Open(const pk::GS2U_SettleAccountsResult* result);
    void UpdateCount();
    void UpdateSettleAccountsList(const pk::GS2U_SettleAccountsList* msg);
    void SendToFreeGet();
    void AutoSendToFreeGet();
    int usedPicks() const;
    // A chest for a one-key result: a random unopened chest other than the fourth and the
    // eighth, else any unopened one, else -1. Never loops.
    static int drawChest(unsigned openedMask, unsigned random);
    void clearGrowing() { growing.clear(); }
    // The first burst whose animation has ended: a glow (tag 20) loops its next animation, any
    // other leaves its holder. At most one a step.
    void UpdateAnim();

    UI* root = nullptr;
    int allowed = 0;
    unsigned opened = 0;
    int requestedTag = 0;
    bool busy = false;
    int state = 0;  // 1 load requested, 2 loaded, 6 finished
    std::vector<pk::GS2U_SettleAccountsResult> stored;
    std::vector<CopyFlopTreasureChestData> records;
    struct Growing {
        UI* icon = nullptr;
        float timer = 0.f;
    };
    std::vector<Growing> growing;
    std::vector<UIAnimation*> anims;  // bursts still playing, children of their effect holders

private:
    // One record's step; false when this update's pass over the records stops here.
    bool step(CopyFlopTreasureChestData& r);
    UI* chestWidget(const char* format, int index) const;
};
void CopyFlopTreasureChestBtn(UI* widget, void* data);

class CCopyFlop : public panelroot::Life<CCopyFlop> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kShowDelay = 3.f;
    void init();
    void unInit();
    void Update(float dt);
    void ShowUI(bool show, const pk::GS2U_CopyMapSAData* record, float delay, bool withRating);
    void TabType(CopyFlopType type);
    void SendToLeaveMap();
    void UpdateSettleAccountsList(const pk::GS2U_SettleAccountsList* msg);
    CopyFlopSettlement* GetCopyFlopSettlement() { return &m_rating; }
    CopyFlopTreasureChest* GetCopyFlopTreasureChest() { return &m_chests; }
    void UpdateUI() {}
    UI* getRoot() const;
    UI* holder() const;
    bool withRating() const { return m_withRating; }
    int phase() const { return m_phase; }
    bool pending() const { return m_pending; }
    // The refusal of a chest request: the leave or next button, and no reload.
    void refuse();

private:
    int m_phase = 0;
    bool m_pending = false;
    float m_delay = 0.f;
    bool m_withRating = true;
    pk::GS2U_CopyMapSAData m_waiting{};
    CopyFlopSettlement m_rating;
    CopyFlopTreasureChest m_chests;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCopyFlop::Update, panelroot::When::BuildFirst>;
};
void CCopyFlopBtnFun(UI* widget, void* data);
void onCopyTrayAgain(UI* widget, void* data);

// The unsettled dungeon rewards the server listed, and the notice that offers them; it builds
// nothing of its own beyond the notice, so callers reach it through object().
class CUnSettleCopyFlop : public panelroot::Life<CUnSettleCopyFlop> {
    friend struct panelroot::LifeAccess;

public:
    void SetData(const pk::GS2U_UnSettleAccountsList* msg);
    void RomoveData(long long id);
    void OpenList();
    int GetSettleAccountsCount() const { return static_cast<int>(m_list.size()); }
    void UnInit() { m_list.clear(); }

private:
    CUnSettleCopyFlop() = default;
    void showNotice();
    std::vector<pk::GS2U_CopyMapSAData> m_list;
};
void CUnSettleCopyFlopBtn(UI* widget, void* data);
