/*
 * Sends the request to complete the stored task when the confirm button is clicked, then closes
 * the dialog without waiting for an answer.
 */
#include "gameui/ZhouHuanRenWuEnd.h"

#include <cstdint>

#include "protocol/player.h"

void CZhouHuanRenWuEnd::SendToComplete() {
    pk::U2GS_CompleteWeekTask req;
    req.taskId = static_cast<int16_t>(m_taskId);
    req.costType = 2;
    req.Send();
}

void CZhouHuanRenWuEnd::confirm() {
    SendToComplete();
    ShowUI(false);
}

void CZhouHuanRenWuEnd::ZhouHuanRenWuEndBtnFun(UI* ui, void* data) {
    if (auto* dialog = static_cast<CZhouHuanRenWuEnd*>(data)) dialog->clicked(ui);
}
