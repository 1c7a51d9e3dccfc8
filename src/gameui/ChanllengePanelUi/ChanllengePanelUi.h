#pragma once
// The challenge hub "tiaozhanbase.ui": the shared strip of eight page tabs with the field boss
// page on tab 7. Every other tab hides the hub and shows the window that owns the page.

#include "UI/UI/PanelLife.h"

class UI;

// Loaded again once the UI manager has dropped its root (its tab kept).
class ChanllengePanelUi : public panelroot::Life<ChanllengePanelUi, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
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
    bool isLoaded() const { return m_initialised; }

private:
    ChanllengePanelUi() = default;
    static constexpr auto kBuildStep = &ChanllengePanelUi::load;
    static constexpr auto kReleaseStep = &ChanllengePanelUi::unLoad;
    bool rootGone() const { return !root(); }
    void dropGoneRoot() { m_initialised = false; }

    int m_selectType = 0;
};

void OnActivyBtnDown(UI* tab, void* data);
void OnDailyActBtnDown(UI* tab, void* data);
void OnPlotCopyBtnDown(UI* tab, void* data);
void OnFieldBossBtnDown(UI* tab, void* data);
void OnItemMapBtnDown(UI* tab, void* data);
void OnChanllengeCloseBtnUp(UI* button, void* data);
