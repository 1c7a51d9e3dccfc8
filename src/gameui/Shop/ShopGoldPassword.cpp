// The gold password: whether spending is unlocked in this run, the password dialogs (the
// storage's, shown with the gold title), the management window and its forced-unlock wait.
// The typed password only ever goes into the request; it is neither kept nor logged.

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/Item/PasswordDialogs.h"
#include "gameui/Shop/Shop.h"

namespace {

// Drives the gold password through requests and their answers, with the state kept in CShop.
// m_isUnlocking is true when spending is open, which includes a password that has been removed,
// and m_isHaveGoldPassword tells whether one exists. Button and message-box handlers send requests
// or open dialogs but leave that state alone; it changes when ImportGoldPassWordResult or
// GoldPassWordChangeResult receives the answer. updateUnlockingTime has to be called regularly
// with the elapsed seconds, as it counts down the forced unlock and reports its end.
constexpr const char* kManageLayout = "GoldPasswordList.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void box(int body, int type, MSGFun fn = nullptr) {
    if (fn)
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(body), type, fn, nullptr, nullptr, 0);
    else
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(body), type);
}

// The storage page's password dialogs, built on first use.
ItemPage* storagePage() {
    ItemPage* page = ItemBag::instance()->getStoragePage();
    if (page && !page->getInputPasswordUI()) page->loadPasswordDialogs();
    return page;
}
UI* inputDialog() {
    ItemPage* page = storagePage();
    return page ? page->getInputPasswordUI() : nullptr;
}
UI* setDialog() {
    ItemPage* page = storagePage();
    return page ? page->getSetPasswordUI() : nullptr;
}
UI* changeDialog() {
    ItemPage* page = storagePage();
    return page ? page->getChangePasswordUI() : nullptr;
}

using passworddlg::bindBegan;
using passworddlg::clearFields;
using passworddlg::close;
using passworddlg::field;
using passworddlg::fieldText;
using passworddlg::openCentred;

// The operation decides what the request means; only a change carries passwords, while the
// finished wait and the removal send both empty.
void sendChange(const std::string& oldPassword, const std::string& newPassword, int op) {
    pk::RequestChangeGoldPassWord ask;
    ask.oldPassword = oldPassword;
    ask.newPassword = newPassword;
    ask.operation = op;
    ask.Send();
}

}  // namespace

void CShop::InitGoldPassWordManage() {
    m_goldManageUI = UIManager::Instance()->loadUIOrNull(kManageLayout, true, 0);
    if (!m_goldManageUI) return;
    m_goldManageUI->setVisible(false);
    m_goldManageUI->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_goldManageUI, 2, false);
    bindBegan(m_goldManageUI, "Button11", &UnlockingGlodPassWord);
    bindBegan(m_goldManageUI, "Button13", &CancelUnlockingGoldPassWord);
    bindBegan(m_goldManageUI, "CloseButton1", &CloseGoldManagePasswordUI);
    bindBegan(m_goldManageUI, "Button14", &CancelGoldPassWord);
    bindBegan(m_goldManageUI, "Button12", &ShowChangeGoldPassWordUI);
}

void CShop::ShowImortPassWordUI() {
    UI* dialog = inputDialog();
    if (!dialog) return;
    // The storage uses this same dialog, so the titles and the YES handler are set for gold at
    // each opening.
    if (UI* title = dialog->findUI("TitleStorage")) title->setVisible(false);
    if (UI* title = dialog->findUI("TitleGold")) title->setVisible(true);
    bindBegan(dialog, "YES", &OnBtnSetGoldPassword);
    clearFields(dialog, {"LoginInputBox1"});
    openCentred(dialog);
}

// Sends the typed text and leaves the dialog open; ImportGoldPassWordResult closes it once result
// 0 arrives.
void CShop::OnSetGoldPassword() {
    pk::PlayerImportPassWord ask;
    ask.password = fieldText(inputDialog(), "LoginInputBox1");
    ask.passwordType = PassWordKind_Gold;
    ask.Send();
}

// Checks only the new password and its repetition, in this order: empty new, empty repetition,
// difference. A new password with no repetition therefore gets text 89 and not 85. The old one
// goes out as typed, even when empty. A refusal empties all three boxes and sends nothing.
void CShop::ChangeGoldPassword() {
    close(m_goldManageUI);
    UI* dialog = changeDialog();
    const std::string oldPassword = fieldText(dialog, "LoginInputBox1");
    const std::string newPassword = fieldText(dialog, "LoginInputBox2");
    const std::string again = fieldText(dialog, "LoginInputBox3");
    int refusal = 0;
    if (newPassword.empty())
        refusal = 88;
    else if (again.empty())
        refusal = 89;
    else if (newPassword != again)
        refusal = 85;
    if (refusal) {
        box(refusal, 1);
        clearFields(dialog, {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
        return;
    }
    sendChange(oldPassword, newPassword, GoldPassWordOp_Change);
}

void CShop::ImportGoldPassWordResult(int result) {
    // Any answer to a typed password, even one the switch ignores, is taken to mean that a
    // password exists.
    m_isHaveGoldPassword = HaveGoldPassWord_Yes;
    switch (result) {
        case 0:
            m_isUnlocking = true;
            close(inputDialog());
            tip(820);
            break;
        case 1:
            m_isUnlocking = false;
            ShowImortPassWordUI();
            tip(790);
            break;
        case 2:
            ShowImortPassWordUI();
            tip(821);
            break;
        default:
            break;
    }
}

// Results 0 and 1 end with a password in place and spending open, 2 and 4 with no password, which
// also counts as open. Results 3 and 5 lock spending and empty the boxes but close no dialog.
void CShop::GoldPassWordChangeResult(int result) {
    switch (result) {
        case 0:
            m_isUnlocking = true;
            m_isHaveGoldPassword = HaveGoldPassWord_Yes;
            close(setDialog());
            clearFields(setDialog(), {"LoginInputBox1", "LoginInputBox2"});
            tip(817);
            break;
        case 1:
            m_isUnlocking = true;
            m_isHaveGoldPassword = HaveGoldPassWord_Yes;
            close(changeDialog());
            clearFields(changeDialog(), {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
            tip(818);
            break;
        case 2:
            // With the wait at 0, updateUnlockingTime returns early and sends no UnlockDone for a
            // password that is already gone.
            m_unlockTimer = 0;
            m_isUnlocking = true;
            m_isHaveGoldPassword = HaveGoldPassWord_No;
            close(m_goldManageUI);
            tip(819);
            break;
        case 3:
            m_isUnlocking = false;
            clearFields(changeDialog(), {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
            tip(788);
            break;
        case 4:
            m_unlockTimer = 0;
            m_isUnlocking = true;
            m_isHaveGoldPassword = HaveGoldPassWord_No;
            close(inputDialog());
            close(m_goldManageUI);
            tip(816);
            break;
        case 5:
            m_isUnlocking = false;
            m_isHaveGoldPassword = HaveGoldPassWord_Yes;
            clearFields(inputDialog(), {"LoginInputBox1"});
            tip(815);
            break;
        default:
            break;
    }
}

// Counts m_unlockTimer in minutes and m_secondCounter in seconds. A minute comes off whenever the
// counter runs out, and the counter then restarts at 60: from a counter of 0, a timer of 2 becomes
// 1 on the first call and 0 after another 60 seconds. At 0 the request goes out once, because the
// next call returns at the top.
void CShop::updateUnlockingTime(float dt) {
    if (m_unlockTimer == 0) return;
    m_secondCounter -= dt;
    if (m_secondCounter <= 0.f) {
        m_secondCounter = 60.f;
        --m_unlockTimer;
    }
    if (m_unlockTimer <= 0) {
        m_unlockTimer = 0;
        sendChange("", "", GoldPassWordOp_UnlockDone);
        close(m_goldManageUI);
    }
}

void CShop::UnInitGoldPassWord() {
    m_goldManageUI = nullptr;
    m_unlockTimer = 0;
    m_secondCounter = 0.f;
    m_isUnlocking = false;
    // Unset, not No: whether a password exists counts as unknown again until the state is set
    // anew.
    m_isHaveGoldPassword = HaveGoldPassWord_Unset;
}

void PlayerGoldPassWordManage(UI*, void*) {
    box(1547, 3);
}

void OnBtnSetGoldPassword(UI*, void*) {
    CShop::instance()->OnSetGoldPassword();
}

void UnlockingGlodPassWord(UI*, void*) {
    UI* manage = CShop::instance()->GetGoldPassWordManageUI();
    if (UI* time = panelroot::child(manage, "Time"))
        time->setText(SafeFormat("%s71%s", CText::GetText(242), CText::GetText(115)));
    // The window closes before the question, so it stays closed after a No; cancelling the wait
    // closes it only after a Yes.
    close(manage);
    box(95, 3, &MSGBoxOnUNLOCKINGGoldPASSWORD);
}

void CancelUnlockingGoldPassWord(UI*, void*) {
    box(244, 3, &MSGBoxOnCancelUNLOCKINGoldGPASSWORD);
}

void CloseGoldManagePasswordUI(UI*, void*) {
    close(CShop::instance()->GetGoldPassWordManageUI());
}

void CancelGoldPassWord(UI*, void*) {
    box(822, 3, &CancelGoldPassWordYES);
}

void ShowChangeGoldPassWordUI(UI*, void*) {
    UI* dialog = changeDialog();
    openCentred(dialog);
    bindBegan(dialog, "YES", &ChangeGoldPassword);
}

void ChangeGoldPassword(UI*, void*) {
    CShop::instance()->ChangeGoldPassword();
}

void MSGBoxOnUNLOCKINGGoldPASSWORD(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // The request type is shared with the storage bag; passwordKind makes it apply to gold.
    pk::RequestUnlockingStorageBagPassWord ask;
    ask.passwordKind = PassWordKind_Gold;
    ask.Send();
}

void MSGBoxOnCancelUNLOCKINGoldGPASSWORD(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    close(CShop::instance()->GetGoldPassWordManageUI());
    pk::RequestCancelUnlockingStorageBagPassWord ask;
    ask.passwordKind = PassWordKind_Gold;
    ask.Send();
}

void CancelGoldPassWordYES(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CShop* shop = CShop::instance();
    // With spending open the removal is sent directly. Otherwise the password dialog opens first,
    // and an accepted entry only unlocks: the player has to choose the removal again.
    if (shop->GetIsUnlocking())
        sendChange("", "", GoldPassWordOp_Cancel);
    else
        shop->ShowImortPassWordUI();
}
