#pragma once
// Asks before a weekly task is re-rolled without a refresh item ("ZhouHuanRefresh.ui").

#include "UI/UI/PanelLife.h"
#include "gameui/ZhouHuanRenWuDialog.h"

// Built by instance() on first use and again after UnInit.
class CZhouHuanRenWuRefresh : public ZhouHuanRenWuDialog, public panelroot::Life<CZhouHuanRenWuRefresh> {
    friend struct panelroot::LifeAccess;

public:
    void Init() { m_initialised = build(&CZhouHuanRenWuRefreshBtnFun); }
    // Only forgets that it was built: the next use builds it again with the tick cleared.
    void UnInit() { m_initialised = false; }
    bool isInit() const { return m_initialised; }
    void setSlot(int slot) { m_slot = slot; }
    int slot() const { return m_slot; }
    // The re-roll of the stored slot without the item (kind 2).
    void SendToRefresh();
    static void CZhouHuanRenWuRefreshBtnFun(UI* ui, void* data);

private:
    CZhouHuanRenWuRefresh() : ZhouHuanRenWuDialog("ZhouHuanRefresh.ui") {}
    static constexpr auto kBuildStep = &CZhouHuanRenWuRefresh::Init;
    static constexpr auto kReleaseStep = &CZhouHuanRenWuRefresh::UnInit;
    void confirm() override;
    int m_slot = 0;
};
