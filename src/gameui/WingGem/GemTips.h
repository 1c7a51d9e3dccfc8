#pragma once
// The wing-gem tooltip and the gem-suit tooltip.
class UI;

class CGemTips {
public:
    static CGemTips* Instace();
    void init();
    void unInit();
    void Show(bool show, bool own, int wingId, int slot, int gemValue);

private:
    bool m_inited = false;
};

class CGemSuitTips {
public:
    static CGemSuitTips* Instace();
    void init();
    void unInit();
    void Show(bool show, int wingId, int suit);

private:
    bool m_inited = false;
};

// Click callbacks: data is a GemTipsArg (WingUI.h) for onShowGemTips.
void onShowGemTips(UI* ui, void* arg);
void onCloseGemTips(UI* ui, void* data);
