#pragma once
// The talisman panel ("fabao_base.ui"): the hero's three talismans (slot = id / 1000, tier =
// id % 1000 / 10, stars = id % 10) with a model of the hero beside each, the summed
// attributes, the talisman experience pool with the create button, and a fight or rest
// button per slot behind a five-second switch cool-down. It keeps the copy of the last
// talisman list that the training page reads and updates.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

enum TalismanState { TalismanState_Fight = 0, TalismanState_Rest = 1 };

class CTalismanBaseUI : public panelroot::Life<CTalismanBaseUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kSwitchCoolDown = 5.f;
    static constexpr int kSlots = 3;

    CTalismanBaseUI() = default;
    virtual ~CTalismanBaseUI() { m_talismans.clear(); }

    virtual int getNeedCultureId() const { return m_needCultureId; }
    virtual void setNeedCultureId(int id) { m_needCultureId = id; }
    virtual bool getNeedTimer() const { return m_needTimer; }
    virtual void setNeedTimer(bool on) { m_needTimer = on; }
    virtual int getTimerUIIndex() const { return m_timerUIIndex; }
    virtual void setTimerUIIndex(int i) { m_timerUIIndex = i; }
    virtual float getDtTimer() const { return m_dtTimer; }
    virtual void setDtTimer(float t) { m_dtTimer = t; }
    virtual bool getFristTag() const { return m_fristTag; }
    virtual void setFristTag(bool on) { m_fristTag = on; }
    virtual float getLastSkillCD() const { return m_lastSkillCD; }
    virtual void setLastSkillCD(float cd) { m_lastSkillCD = cd; }

    void init();
    void UnInit();
    bool isInitialised() const { return m_initialised; }
    UI* root() const { return m_root; }

    // true asks the server for the list (whose arrival opens the panel); false closes it.
    void ShowTalismanBaseUI(bool show);
    void OpenBaseUI();
    void UpdateTalismanMainUI(const pk::GS2U_TalisManInfo* msg);
    // Draws the hero and the talisman into their cells and names it (nameCell may be null).
    void CreateAnimation(UI* modelCell, UI* talismanCell, UI* nameCell, int talismanId);
    void SetTalismanAbi();
    void changeTalismanFightOrRestState(int slot, int state);
    pk::talismanInfo* getTalismanInfoById(int talismanId);
    const std::vector<pk::talismanInfo>& talismans() const { return m_talismans; }
    void updateTalismanExp(int exp);
    void setCDUIInfo();
    void UpdateTimer(float dt);
    void onPullOut(const pk::GS2U_ResponesPullOut& msg);

private:
    int m_needCultureId = 0;
    bool m_needTimer = false;
    int m_timerUIIndex = 0;
    float m_dtTimer = 0.f;
    bool m_fristTag = false;
    float m_lastSkillCD = 0.f;
    UI* m_root = nullptr;
    UI* m_fight[kSlots] = {};
    UI* m_rest[kSlots] = {};
    UI* m_badge[kSlots] = {};
    UI* m_cdText[kSlots] = {};
    UI* m_create = nullptr;
    UI* m_createOff = nullptr;
    std::vector<pk::talismanInfo> m_talismans;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CTalismanBaseUI::UpdateTimer, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CTalismanBaseUI::UnInit>;
};

// Gives an item cell a centred size x size "item" icon child (once) and returns it.
UI* CreateGirdIconChild(UI* cell, int size);
// Shows an item in a cell made by CreateGirdIconChild: icon, quality frame, the id as the
// cell's user data for its tooltip. False for an unknown item.
bool ShowTalismanItemCell(UI* cell, int itemId);
// Sets the widget's text to the number; nothing for a null widget.
void setDataInfo(UI* widget, int value);

void OnBtnToTalismanFingtOrRest(UI* button, void* data);
void OnBtnToOpenCultureUI(UI* button, void* data);
void OnBtnToCreateItem(UI* button, void* data);
void OnBtnToPreviewItem(UI* button, void* data);
void OnBtnToCloseMainUI(UI* button, void* data);
