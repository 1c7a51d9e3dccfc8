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
    // Per frame: the strengthen, refine and quality-up pages animate here once they exist.
    void Update(float) {}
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
    int m_page = EquipPage_Resolve;
};

// The item's refine percentage 0 to 100: its six refine values over the top of the six refine
// ranges of its row; 0 without a row or when the ranges are all 0.
int getEquipRefineLevel(const ClientItem* item);
// The item tooltip of the material id in the widget's user data, placed at the widget.
void OnShowMaterialTips(UI* widget, void* data);
void OnEquipMainTab(UI* tab, void* data);
void OnEquipMainClose(UI* button, void* data);
