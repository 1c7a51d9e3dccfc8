#pragma once
// Asks before a weekly task is re-rolled without a refresh item ("ZhouHuanRefresh.ui").

#include "gameui/ZhouHuanRenWuDialog.h"

class CZhouHuanRenWuRefresh : public ZhouHuanRenWuDialog {
public:
    // Builds the dialog on the first call and after UnInit.
    static CZhouHuanRenWuRefresh* instance();
    void Init() { build(&CZhouHuanRenWuRefreshBtnFun); }
    void setSlot(int slot) { m_slot = slot; }
    int slot() const { return m_slot; }
    // The re-roll of the stored slot without the item (kind 2).
    void SendToRefresh();
    static void CZhouHuanRenWuRefreshBtnFun(UI* ui, void* data);

private:
    CZhouHuanRenWuRefresh() : ZhouHuanRenWuDialog("ZhouHuanRefresh.ui") {}
    void confirm() override;
    int m_slot = 0;
};
