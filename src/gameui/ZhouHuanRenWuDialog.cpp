/*
 * Builds a confirmation dialog from its layout and turns clicks into confirm, close or tick. build
 * tags each button with its place in the name array and clicked switches on that tag, so the array
 * and the enum must keep the same order. The derived class supplies the static callback and
 * confirm(). ShowUI does nothing until a build has succeeded.
 */
#include "gameui/ZhouHuanRenWuDialog.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/FileUtils.h"

bool ZhouHuanRenWuDialog::build(void (*callback)(UI*, void*)) {
    if (!panelroot::layoutExists(m_file)) return false;
    m_root = UIManager::Instance()->loadUI(m_file, true, 0);
    if (!m_root) return false;
    m_dontAsk = false;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    const char* buttons[] = {"button31", "button32", "dot11"};
    for (int tag = 0; tag < 3; ++tag) {
        if (UI* b = m_root->findUI(buttons[tag])) {
            b->setTag(tag);
            b->setEvent(TEventType_TouchEnded, callback, this);
        }
    }
    m_tick = m_root->findUI("dot21");
    if (m_tick) {
        // Clicks belong to "dot11", which carries the event; the tick only displays m_dontAsk.
        m_tick->setIgnoreTouch(true);
        m_tick->setVisible(m_dontAsk);
    }
    return true;
}

void ZhouHuanRenWuDialog::ShowUI(bool visible) {
    if (!m_root) return;
    if (visible)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void ZhouHuanRenWuDialog::ChangeTiShi() {
    m_dontAsk = !m_dontAsk;
    if (m_tick) m_tick->setVisible(m_dontAsk);
}

void ZhouHuanRenWuDialog::clicked(UI* ui) {
    if (!ui) return;
    switch (ui->getTag()) {
        case kConfirm:
            confirm();
            break;
        case kClose:
            ShowUI(false);
            break;
        case kTick:
            ChangeTiShi();
            break;
        default:
            break;
    }
}
