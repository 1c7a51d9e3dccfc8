#pragma once
// The arena hub: one window with four pages (0 the master contest, 1 the territory war, 2 the
// ladder, 3 the LuoYang guard), and the floating contest and territory buttons of the main
// screen.

#include "UI/UI/PanelLife.h"

class UI;

class CChampionMainUI : public panelroot::Life<CChampionMainUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void ShowMainUI();
    void SwithPage(int page);
    void OnUpdate(float dt);
    void showWuLinBtn(bool show);
    void showTerriorBtn(bool show);
    void showWuLinBtnAnim();
    void showTerriorAnim();
    void IsShowRankBackUI(bool show);
    UI* GetMainUI() const { return m_root; }
    UI* getTagBtn1() const;
    UI* getTagBtn2() const;
    UI* getTagBtn3() const;
    int currentPage() const { return m_page; }
    bool isLoaded() const { return m_initialised; }
    UI* getTagBtn4() const { return m_tab4; }
    UI* rankHolder() const { return m_rankHolder; }
    UI* territoryButton() const { return m_territoryBtn; }
    UI* contestButton() const { return m_contestBtn; }
    // Closes the window (the close button's work).
    void Close();
    void UnInit();

    // The hero's level from which the floating buttons may show.
    static constexpr int kFloatingButtonLevel = 30;

private:
    CChampionMainUI() = default;
    void loadPacks(bool load);
    int m_page = -1;
    UI* m_root = nullptr;
    UI* m_tab1 = nullptr;
    UI* m_tab3 = nullptr;
    UI* m_tab2 = nullptr;
    UI* m_tab4 = nullptr;
    UI* m_rankHolder = nullptr;
    UI* m_territoryBtn = nullptr;
    UI* m_contestBtn = nullptr;
    bool m_packsHeld = false;
    UI* m_rankPicture = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CChampionMainUI::OnUpdate>;
    using LeaveStep = panelroot::Step<&CChampionMainUI::UnInit>;
};

void OnBtnShowChampionUI(UI* widget, void* data);
void OnBtnShowWuLin(UI* widget, void* data);
void OnBtnShowSitution(UI* widget, void* data);
// Closes the hub; called with null arguments by the pages and the duel map's arrival.
void OnBtnCloseChampion(UI* widget, void* data);
