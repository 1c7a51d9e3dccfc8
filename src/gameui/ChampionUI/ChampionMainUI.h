#pragma once
// The arena hub: one window with four pages (0 the master contest, 1 the territory war, 2 the
// ladder, 3 the LuoYang guard), and the floating contest and territory buttons of the main
// screen.

class UI;

class CChampionMainUI {
public:
    static CChampionMainUI* Instance();
    void LoadUI();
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
    void UnInit();

private:
    CChampionMainUI() = default;
    int m_page = -1;
    UI* m_root = nullptr;
    bool m_loaded = false;
};

void OnBtnShowChampionUI(UI* widget, void* data);
void OnBtnShowWuLin(UI* widget, void* data);
void OnBtnShowSitution(UI* widget, void* data);
// Closes the hub; called with null arguments by the pages and the duel map's arrival.
void OnBtnCloseChampion(UI* widget, void* data);
