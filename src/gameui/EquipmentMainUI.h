#pragma once

#include "UI/UI/PanelLife.h"
// The tabbed equipment window ("player_base.ui"): five tabs for the strengthen, refine,
// quality-up, resolve and unbind pages, a close button and the three widgets the upgrade
// success animations play on. The first four pages load their layouts into its root; the
// unbind page (CUnbindEquipUI) has a root of its own.

class UI;
enum enMSG : int;

enum EquipPage {
    EquipPage_Strength = 0,
    EquipPage_Refine = 1,
    EquipPage_QualityUp = 2,
    EquipPage_Resolve = 3,
    EquipPage_Unbind = 4,
    EquipPage_None = 5,
};

class EquipmentMainUI : public panelroot::Life<EquipmentMainUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kTabs = 5;
    // Strengthen levels up to this one gather no luck worth a warning when closing.
    static constexpr int kLuckWarnLevel = 11;

    // Builds the window on first use and again after UnInit (Load while not loaded).
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();

    // 1 when the window is built or its root already exists, 0 without the layout.
    int Load();
    // Per frame, open or not: advances the success animation and hides it when it has run.
    void Update(float dt);
    // The in-game state ends: forgets the widgets and un-initialises the pages.
    void UnInit();

    UI* getEquipMainUI() const { return m_root; }
    UI* getTagBtn1() const { return m_tabs[0]; }
    UI* getTagBtn2() const { return m_tabs[1]; }
    UI* getTagBtn3() const { return m_tabs[2]; }
    UI* getTagBtn4() const { return m_tabs[3]; }
    UI* getTagBtn5() const { return m_tabs[4]; }
    UI* GetAnimationUI() const { return m_animCentre; }
    UI* GetLeftAnimationUI() const { return m_animLeft; }
    UI* GetRightAnimationUI() const { return m_animRight; }
    float& GetAnimationTime() { return m_animTime; }
    float& GetAnimationTime1() { return m_sideTime; }
    float getAnimationElapsed() const { return m_animElapsed; }
    bool isLoaded() const { return m_initialised; }
    bool isShown() const;

    // Opens the window on the resolve page.
    void showEquipMainUI();
    // The tab switch to a page (what a tap on its tab does).
    void switchPage(int page);
    // Closes the window and resets every page.
    void closeWindow();
    // The close button: warns first when every shown slot is past level 11 and holds luck.
    void closeWithNotice();
    int getCurrentPage() const { return m_page; }
    void setCurrentPage(int page) { m_page = page; }

private:
    EquipmentMainUI() = default;
    void clearTabs();
    void pressTab(int page);
    // Shows the page and hides the others, in the order strengthen, quality up, refine,
    // resolve, unbind.
    void showOnly(int page);

    int m_page = EquipPage_None;
    UI* m_root = nullptr;
    UI* m_tabs[kTabs] = {};
    UI* m_animCentre = nullptr;
    UI* m_animLeft = nullptr;
    UI* m_animRight = nullptr;
    float m_animTime = 0.f;
    float m_sideTime = 0.f;
    float m_animElapsed = 0.f;
    static constexpr auto kBuildStep = &EquipmentMainUI::Load;
    static constexpr auto kReleaseStep = &EquipmentMainUI::UnInit;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&EquipmentMainUI::Update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&EquipmentMainUI::UnInit, panelroot::When::BuildFirst>;
};

// The item tooltip of the material id in the widget's user data, placed at the widget.
void OnShowMaterialTips(UI* widget, void* data);
// The success animation on a widget: animation 29 under it (tag 2) and `anim` on top (tag 1),
// whose length goes to centreTime. Earlier animation children are removed first. With both side
// widgets given each gets a hidden animation child; sideTime becomes 0.
void SetAnimationForPet_Player_Mount(UI* centre, UI* left, UI* right, float& centreTime, float& sideTime,
                                     int anim);
// The five tab buttons' callback (the button's tag is its page).
void OnBtnShowPlayerEquipZOR(UI* button, void* data);
// The close button's callback.
void OnCloseEquipMainUINotice(UI* button, void* data);
// The luck warning's answer: NO closes the window, YES keeps it open.
void OnBtnSelectCloseUI(enMSG answer, void* data1, void* data2);
// Closes the window and resets every page.
void OnCloseEquipMainUI();
