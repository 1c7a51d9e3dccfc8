#pragma once
// The daily rest: two time windows of the day in which the hero may buy energy back. The panel
// shows the server clock, both windows (the open one green), the energy and price of each and a
// rest button per window; a used window shows its finished mark instead.

#include "UI/UI/PanelLife.h"

class UI;

class CJzfbUI : public panelroot::Life<CJzfbUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CJzfbUI() = default;

    void init();
    void unInit();
    void Show(bool show);
    void Update();
    void JzfbState();
    void UpdateFinishState();
    bool GetIsTime();
    bool GetIsGold1() const { return m_bIsGold1; }
    bool GetIsGold2() const { return m_bIsGold2; }
    int timeState() const { return m_nTimeState; }
    bool isShown() const { return m_bShow; }
    UI* root() const { return m_pRoot; }

    static void OnBtnDajian1(UI*, void*);
    static void OnBtnDajian2(UI*, void*);
    static void OnBtnJzfbClose(UI*, void*);

private:
    CJzfbUI() = default;
    void request(int window);

    bool m_bShow = false;
    UI* m_pRoot = nullptr;
    int m_nTimeState = 0;
    bool m_bIsGold1 = false;
    bool m_bIsGold2 = false;
    int m_nOpenFlag = 0;
    int m_nDone1 = 0;
    int m_nDone2 = 0;
};
