#pragma once
// The tabbed equipment window ("player_equip.ui"): strengthen, refine, quality-up and resolve
// pages behind four tabs. The resolving page (CResolveEquipment) is built into its main widget;
// the other pages join with the equipment upgrade panels.

class UI;
class ClientItem;

enum EquipPage {
    EquipPage_Strength = 0,
    EquipPage_Refine = 1,
    EquipPage_QualityUp = 2,
    EquipPage_Resolve = 3,
    EquipPage_Unbind = 4,
};

class EquipmentMainUI {
public:
    static EquipmentMainUI* instance();

    // Loads the window hidden (the main in-game screen's load); a second call keeps it.
    void load();
    // Tear-down: the pages forget their widgets.
    void unload();
    UI* getEquipMainUI() const { return m_root; }
    // Opens the window on the resolve page: tab 4 pressed, the other pages hidden.
    void showEquipMainUI();
    // Closes it: the resolve page is emptied and hidden.
    void close();
    bool isShown() const;
    // Per frame, open or not: runs the success animation's time down.
    void Update(float dt);
    // The window's build ("player_base.ui"): 1 when built or already there, 0 without layout.
    int Load();
    // The in-game state ends: forgets the widgets and un-initialises the pages.
    void UnInit();
    UI* getTagBtn5() const { return m_tab5; }
    UI* GetAnimationUI() const { return m_animCentre; }
    UI* GetLeftAnimationUI() const { return m_animLeft; }
    UI* GetRightAnimationUI() const { return m_animRight; }
    float& GetAnimationTime() { return m_animTime; }
    float& GetAnimationTime1() { return m_sideTime; }
    // The tab switch; nothing when the page is already the current one.
    void switchPage(int page);
    int getCurrentPage() const { return m_page; }
    void setCurrentPage(int page) { m_page = page; }
    UI* getTagBtn1() const { return m_tabs[0]; }
    UI* getTagBtn2() const { return m_tabs[1]; }
    UI* getTagBtn3() const { return m_tabs[2]; }
    UI* getTagBtn4() const { return m_tabs[3]; }

private:
    void pressTab(int page);

    UI* m_root = nullptr;
    UI* m_tabs[4] = {};
    UI* m_tab5 = nullptr;
    UI* m_animCentre = nullptr;
    UI* m_animLeft = nullptr;
    UI* m_animRight = nullptr;
    float m_animTime = 0.f;
    float m_sideTime = 0.f;
    float m_animElapsed = 0.f;
    int m_page = EquipPage_Resolve;
};

// The item tooltip of the material id in the widget's user data, placed at the widget.
void OnShowMaterialTips(UI* widget, void* data);
void OnEquipMainTab(UI* tab, void* data);
// The success animation on a widget (animation 29 under it, the given one on top); its length
// goes to centreTime.
void SetAnimationForPet_Player_Mount(UI* centre, UI* left, UI* right, float& centreTime, float& sideTime,
                                     int anim);
// The five tab buttons' callback (the button's tag is its page).
void OnBtnShowPlayerEquipZOR(UI* button, void* data);
void OnCloseEquipMainUINotice(UI* button, void* data);
// Closes the window and resets every page.
void OnCloseEquipMainUI();
void OnEquipMainClose(UI* button, void* data);
