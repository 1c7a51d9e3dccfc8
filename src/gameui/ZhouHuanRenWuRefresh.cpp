/*
 * Sends the re-roll request for the stored slot with cost type 2 once the dialog is confirmed; the
 * static callback passes button touches to the dialog object.
 */
#include "gameui/ZhouHuanRenWuRefresh.h"

#include <cstdint>

#include "protocol/player.h"

void CZhouHuanRenWuRefresh::SendToRefresh() {
    pk::U2GS_RefreshWeekTaskInfo req;
    req.slot = static_cast<int8_t>(m_slot);
    req.costType = 2;
    req.Send();
}

void CZhouHuanRenWuRefresh::confirm() {
    ShowUI(false);
    SendToRefresh();
}

void CZhouHuanRenWuRefresh::CZhouHuanRenWuRefreshBtnFun(UI* ui, void* data) {
    if (auto* dialog = static_cast<CZhouHuanRenWuRefresh*>(data)) dialog->clicked(ui);
}
