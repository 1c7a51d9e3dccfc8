#pragma once
// The challenge hub "tiaozhanbase.ui": the shared strip of eight page tabs with the field boss
// page on tab 7. Every other tab hides the hub and shows the window that owns the page.

class UI;

class ChanllengePanelUi {
public:
    static ChanllengePanelUi* instance();
    // The hub once loaded, else null; never loads it.
    static ChanllengePanelUi* existing();
    // The in-game teardown (unLoad when loaded).
    static void releaseIfBuilt();
    virtual ~ChanllengePanelUi() = default;

    virtual int getSelectType() const { return m_selectType; }
    virtual void setSelectType(int type) { m_selectType = type; }

    void load();
    void unLoad();
    // Showing selects tab 7; hiding also hides the field boss page.
    void setVisible(bool visible);
    bool isVisible() const;
    // Tab 7 shows the field boss page, tabs 1-6 hide it.
    void changeSeLectType();
    // Only the tabs' looks: pressed for `page`, normal for the other seven.
    void setSelectBtnStateDown(int page);
    void update(float) {}
    UI* root() const;
    bool isLoaded() const { return m_loaded; }

private:
    int m_selectType = 0;
    bool m_loaded = false;
};

void OnActivyBtnDown(UI* tab, void* data);
void OnDailyActBtnDown(UI* tab, void* data);
void OnPlotCopyBtnDown(UI* tab, void* data);
void OnFieldBossBtnDown(UI* tab, void* data);
void OnItemMapBtnDown(UI* tab, void* data);
void OnChanllengeCloseBtnUp(UI* button, void* data);
