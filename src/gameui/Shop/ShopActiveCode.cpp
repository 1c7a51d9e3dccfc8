// The reward-code window: one box for the code, sent as typed; the answer is a floating tip.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/Shop/Shop.h"

namespace {
// Loads the reward-code window hidden and leaves showing and hiding it to CMainUIOpenCloseHandle.
// YES reads the box, sends the request and closes the window, while NO and the close button only
// close it. InitActiveCodeUI must have loaded the window first, since showing it does nothing
// while the pointer is null.
constexpr const char* kLayout = "Activation_code.ui";
constexpr int kCodeMaxChars = 20;

UIEditNew* codeBox(UI* window) {
    return panelroot::childAs<UIEditNew>(window, "InputBox");
}
}  // namespace

void CShop::InitActiveCodeUI() {
    m_activeCodeUI = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_activeCodeUI) return;
    m_activeCodeUI->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_activeCodeUI, 2, false);
    panelroot::bindTouch(m_activeCodeUI, "YES", &onActiveConvertBtnUP);
    for (const char* name : {"NO", "CloseButton1"})
        panelroot::bindTouch(m_activeCodeUI, name, &onCloseActiveCodeUI);
    if (UIEditNew* box = codeBox(m_activeCodeUI)) {
        box->setMaxCharCount(kCodeMaxChars);
        box->setNotChiniese(true);
    }
}

void CShop::ShowActiveCodeUI(bool show) {
    if (!m_activeCodeUI) return;
    if (show) {
        // Empties the box at each opening, so a code typed earlier, sent or not, does not show
        // again.
        if (UIEditNew* box = codeBox(m_activeCodeUI)) box->setText(std::string());
        CMainUIOpenCloseHandle::instance()->OpenUI(m_activeCodeUI);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_activeCodeUI);
    }
}

void CShop::onConvertActiveCode() {
    UIEditNew* box = codeBox(m_activeCodeUI);
    if (!box) return;
    pk::ActiveCodeRequest ask;
    ask.code = box->getText();
    // The waiting window goes up before the request leaves; this window then closes without
    // waiting for the answer, so a refused code has to be typed again.
    CWaitingUI::instance()->Open();
    ask.Send();
    ShowActiveCodeUI(false);
}

void CShop::UnInitActiveCodeUI() {
    m_activeCodeUI = nullptr;
}

void onOpenActiveCodeBtnUP(UI*, void*) {
    CShop::instance()->ShowActiveCodeUI(true);
}

void onActiveConvertBtnUP(UI*, void*) {
    CShop::instance()->onConvertActiveCode();
}

void onCloseActiveCodeUI(UI*, void*) {
    CShop::instance()->ShowActiveCodeUI(false);
}
