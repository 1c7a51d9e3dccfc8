#pragma once
// The character panel's title tip ("Chehao.ui"): the name of a master title and the bonuses it
// gives, shown beside the badge that was touched. Built on first use and again after UnInit.

class UI;

class CMasterTilTleTip {
public:
    // Runs Init on every call until the layout has been loaded.
    static CMasterTilTleTip* instance();

    void Init();
    // Forgets everything, the initialised flag included (the in-game state's teardown). Loads
    // nothing itself.
    static void UnInit();
    // Shows the tip of a title beside the anchor (the window's centre without one), or hides it.
    void Show(UI* anchor, bool show, int titleId);

    bool isInit() const { return m_bInit; }
    int getTitleId() const { return m_iTitleId; }

private:
    CMasterTilTleTip() = default;
    static CMasterTilTleTip* object();

    UI* m_pRoot = nullptr;
    UI* m_pName = nullptr;  // "null1"
    UI* m_pList = nullptr;  // "null2"
    int m_iTitleId = 0;
    bool m_bInit = false;
};

// The tip's close button.
void gCloseMasterTiTleUI(UI* button, void* data);
