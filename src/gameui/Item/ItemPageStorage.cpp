// The storage page: its grid beside the small bag, moves one stack at a time, and the storage
// password. The server keeps the password and judges every entry; the client only knows
// whether one is set (the hero record's flag) and never keeps, compares or logs the text.
#include <initializer_list>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemGridBuild.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/Item/PasswordDialogs.h"
#include "gameui/ItemUseUI.h"
#include "gameui/SmallBag.h"
#include "protocol/player.h"

namespace {

constexpr int kTextTitle = 36;
constexpr int kPasswordMaxChars = 12;
// The forced unlock counts minutes: one step of `unlocktimer` per minute of frame time.
constexpr float kUnlockStep = 60.f;

// The four layouts behind m_setPasswordUI, m_inputPasswordUI, m_changePasswordUI and
// m_passwordListUI; loadPasswordDialogs() builds them as one set.
const char* const kSetDialog = "StoragePassword.ui";
const char* const kEnterDialog = "StoragePasswordConfirm.ui";
const char* const kChangeDialog = "StoragePasswordMod.ui";
const char* const kListDialog = "StoragePasswordList.ui";

// Null while there is no bag. Touch handlers, box answers and server results can all arrive at
// such a time, so each caller checks the result before using it.
ItemPage* storagePage() {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getStoragePage() : nullptr;
}

// Returns void, so a handler can report and leave in one statement: `return box(85);`.
void box(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(text), 1);
}

// The answer comes later through the callback. Code after this call runs at once, so whatever
// depends on a YES belongs in the callback.
void askBox(int text, MSGFun callback) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(text), 3, callback, nullptr,
                               nullptr, 34);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

using passworddlg::bindBegan;
using passworddlg::clearFields;
using passworddlg::close;
using passworddlg::field;
using passworddlg::fieldText;
using passworddlg::openCentred;

using panelroot::setText;

// Builds a dialog hidden; every field is masked, at most 12 characters, no Chinese.
UI* loadDialog(const char* layout, std::initializer_list<const char*> fields, bool monopolize) {
    // A null result leaves the page's member null, and passwordDialogsComplete() then answers
    // false.
    if (!UIManager::uiLayer()) return nullptr;
    UI* dialog = UIManager::Instance()->loadUI(layout, true, 0);
    if (!dialog) return nullptr;
    // A name the layout does not have is skipped, and the rest of the dialog still loads.
    for (const char* n : fields) {
        if (UIEditNew* edit = field(dialog, n)) {
            edit->setMaxCharCount(kPasswordMaxChars);
            edit->setNotChiniese(true);
            edit->setHideChar(true);  // drawn as stars, and a password field
        }
    }
    dialog->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(dialog, 2, false);
    if (monopolize) dialog->setMonopolizeTouch(true);
    return dialog;
}

// The list dialog's label: the time left, from the count of minutes still to run.
std::string unlockTimeText(int minutes) {
    // Whole division drops the remainder: 119 minutes give 7140 seconds and show 1 with text 115,
    // 59 minutes show 59 with text 116. A count of 0 or less takes the last form, which holds text
    // 243 in place of a number.
    const int seconds = minutes * 60;
    if (seconds >= 3600)
        return SafeFormat("%s%d%s", CText::GetText(242), seconds / 3600, CText::GetText(115));
    if (seconds >= 60) return SafeFormat("%s%d%s", CText::GetText(242), seconds / 60, CText::GetText(116));
    return SafeFormat("%s%s%s", CText::GetText(242), CText::GetText(243), CText::GetText(116));
}

}  // namespace

// Finds the panel, builds the password dialogs, hangs the panel in the small bag's frame and then
// fills the grid. The dialogs come before the grid, so they exist even when the scroll view is
// missing and the build stops there.
void ItemPage::loadStorageBagPageItemCells() {
    // The panel loaded under its name serves when the page's own build did not keep it.
    if (!m_rootUI) m_rootUI = UIManager::Instance()->findUI("StorageUI.ui");
    if (!m_rootUI) return;
    loadPasswordDialogs();
    // The storage always shows inside the small bag's frame.
    if (UI* frame = UIManager::Instance()->findUI("TradeMainBag.ui")) {
        m_smallBagUI = frame;
        // A second load finds the panel already under the frame and leaves its place in the tree
        // alone.
        if (m_rootUI->getParent() != frame) {
            // The extra reference keeps the panel alive between leaving the old parent and joining
            // the new one. release() below gives it back once the frame holds the panel; the two
            // calls must stay paired.
            m_rootUI->retain();
            if (eng::Node* parent = m_rootUI->getParent()) parent->removeChild(m_rootUI, false);
            m_rootUI->setPosition(0, 0);  // both roots share the window centre
            frame->addChild(m_rootUI);
            m_rootUI->release();
        }
    }
    m_cellScrollView = dynamic_cast<UIScrollView*>(m_rootUI->findUI("ItemCellsBack"));
    if (!m_cellScrollView) return;
    m_cellScrollView->setEvent(TEventType_TouchBegan, onItemCellsBackDown, m_rootUI);
    m_cellScrollView->SetScrollType(4);
    itemgrid::GridLook look;
    look.cellLayout = "StorageCellUI.ui";
    look.cellName = "Cell_%d";
    look.count = ItemBag::kStorageCells;
    look.location = ItemLocation_Storage;
    look.contentHeight = 1980;
    // The builder gets m_cells as a bare pointer with getMaxCellCount() beside it, so the two must
    // keep describing the same array.
    look.layoutX = -15;
    look.layoutDropY = 1940;
    UI* tree = itemgrid::buildGrid(m_cellScrollView, m_cells.data(), getMaxCellCount(), look,
                                   onPlayerBagItemCellClick);
    if (!tree) return;
    itemgrid::addItemLine(dynamic_cast<UIScrollView*>(m_rootUI->findUI("8ItemInfo2")));
    itemgrid::moveSelectionFrame(m_rootUI, tree, false);
    showSelUI(nullptr);
}

// Does nothing once one of the four exists, so loading the grid again builds no second set.
// releaseStorage() clears the members, and the next load then builds afresh.
void ItemPage::loadPasswordDialogs() {
    if (m_setPasswordUI || m_inputPasswordUI || m_changePasswordUI || m_passwordListUI) return;
    m_setPasswordUI = loadDialog(kSetDialog, {"LoginInputBox1", "LoginInputBox2"}, false);
    m_inputPasswordUI = loadDialog(kEnterDialog, {"LoginInputBox1"}, true);
    m_passwordListUI = loadDialog(kListDialog, {}, true);
    m_changePasswordUI =
        loadDialog(kChangeDialog, {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"}, true);
    bindBegan(m_setPasswordUI, "YES", SetStorageBagPassWord);
    bindBegan(m_setPasswordUI, "NO", CloseStorageBagPasswordUIs);
    bindBegan(m_inputPasswordUI, "YES", OnBtnDefinePassword);
    bindBegan(m_inputPasswordUI, "NO", CloseStorageBagPasswordUIs);
    bindBegan(m_passwordListUI, "Button11", UnlockingPassWord);
    bindBegan(m_passwordListUI, "Button12", ShowModificationPassWord_ui);
    bindBegan(m_passwordListUI, "Button13", CancelUnlockingPassWord);
    bindBegan(m_passwordListUI, "CloseButton1", CloseStorageBagPasswordUIs);
    bindBegan(m_changePasswordUI, "YES", ModificationPassword);
    bindBegan(m_changePasswordUI, "NO", CloseStorageBagPasswordUIs);
    // The panel's own buttons are bound in the same pass as the dialogs, so m_rootUI has to be set
    // before this method is called.
    if (m_rootUI) {
        bindBegan(m_rootUI, "Button11", StorageBagPasswordManage);
        panelroot::bindTouch(m_rootUI, "button31", onStorageOrder);
    }
}

// True only when all four dialogs exist and each has the buttons that loadPasswordDialogs() binds.
// The input fields are not part of the check.
bool ItemPage::passwordDialogsComplete() const {
    const struct {
        UI* dialog;
        std::initializer_list<const char*> buttons;
    } dialogs[] = {{m_setPasswordUI, {"YES", "NO"}},
                   {m_inputPasswordUI, {"YES", "NO"}},
                   {m_passwordListUI, {"Button11", "Button12", "Button13", "CloseButton1"}},
                   {m_changePasswordUI, {"YES", "NO"}}};
    for (const auto& d : dialogs) {
        if (!d.dialog) return false;
        for (const char* name : d.buttons)
            if (!d.dialog->findUI(name)) return false;
    }
    return true;
}

// Free cells first, then the open ones: 12 free of 36 open reads "12/36".
void ItemPage::updateFreeCellLabel() {
    if (UI* label = panelroot::child(m_rootUI, "Num1"))
        label->setText(SafeFormat("%d/%d", getBagSurplusCells(), getBagEnableCells()), 24, 34);
}

// Drops the pointers without destroying a panel, and forgets the lock. With m_passwordState back
// at 0, the next withdrawal reads the hero's flag again instead of relying on what an earlier
// panel had learnt.
void ItemPage::releaseStorage() {
    m_rootUI = nullptr;
    m_smallBagUI = m_setPasswordUI = m_inputPasswordUI = m_changePasswordUI = m_passwordListUI = nullptr;
    m_cellScrollView = nullptr;
    m_isUnlocking = false;
    m_passwordState = 0;
    m_unlocktimer = 0;
    m_unlockTickTimer = 0;
}

void ItemPage::closePasswordDialogs() {
    for (UI* dialog : {m_setPasswordUI, m_inputPasswordUI, m_changePasswordUI, m_passwordListUI})
        close(dialog);
}

// Index -1 means no selection: requestStorageExpand() then sends nothing, and onMoveStoreBagItem()
// has no cell to fall back on.
void ItemPage::CloseStorageSelected() {
    if (!m_cellScrollView) return;
    UI* tree = m_cellScrollView->findUI("StorageCellUI.ui");
    UI* frame = panelroot::child(tree, "Selected");
    if (!frame) return;
    frame->setVisible(false);
    m_selectedIndex = -1;
}

// Reached when a withdrawal meets a locked storage, and again after password results 1 and 2. The
// two title nodes share the dialog, so one is hidden and the other shown on each opening.
void ItemPage::showImportPassWordUI() {
    if (!m_inputPasswordUI) return;
    if (UI* gold = m_inputPasswordUI->findUI("TitleGold")) gold->setVisible(false);
    if (UI* title = m_inputPasswordUI->findUI("TitleStorage")) title->setVisible(true);
    // The shop's gold password borrows this dialog with handlers of its own.
    bindBegan(m_inputPasswordUI, "YES", OnBtnDefinePassword);
    // Emptied on opening, so a retry does not start with the entry just refused.
    clearFields(m_inputPasswordUI, {"LoginInputBox1"});
    openCentred(m_inputPasswordUI);
}

// Applies the server's answer to a password operation. Despite its name, m_isUnlocking set to true
// means that items may be taken out now. m_passwordState holds 0 for not looked up yet, 1 for a
// password set and 2 for none.
void ItemPage::setStorageBagPassWordSuccess(int result) {
    switch (result) {
        case 0:
            close(m_setPasswordUI);
            clearFields(m_setPasswordUI, {"LoginInputBox1", "LoginInputBox2"});
            // Setting a password does not shut the storage at once; it stays open for the player
            // who has just chosen it.
            m_isUnlocking = true;
            m_passwordState = 1;
            tip(785);
            return;
        case 1:
            m_isUnlocking = true;
            m_passwordState = 1;
            close(m_changePasswordUI);
            clearFields(m_changePasswordUI, {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
            tip(786);
            return;
        case 2:
            m_isUnlocking = true;
            // The lock is gone, so a count still running must stop; otherwise
            // updateUnlockingTime() would later ask for its end again.
            m_unlocktimer = 0;
            m_passwordState = 2;
            tip(787);
            return;
        case 3:
            // The change dialog is emptied but not closed here, so the player can type all three
            // entries again.
            m_isUnlocking = false;
            clearFields(m_changePasswordUI, {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
            tip(788);
            return;
        default:
            return;  // an answer this client does not know shows nothing
    }
}

// A plain setter: the count steps on the next frame whose step timer has run out.
void ItemPage::setUnlocktimer(int value) {
    // Zero means that no count is running. Negative values are raised to it because
    // updateUnlockingTime() takes every other value for a live count.
    m_unlocktimer = value > 0 ? value : 0;
}

void ItemPage::setIsUnlocking(bool unlocking) {
    m_isUnlocking = unlocking;
}

// When the count runs out the client asks for the end of the lock (operation 2) once; the
// server's 805 result 2 then opens the storage.
void ItemPage::updateUnlockingTime(float dt) {
    // With the count at 3 and the step timer at 0, the next frame brings it to 2, a minute later
    // it is 1, and after one more minute it reaches 0 and the request goes out.
    if (m_unlocktimer == 0) return;
    m_unlockTickTimer -= dt;
    if (m_unlockTickTimer > 0) return;
    // Set afresh rather than added to, so a very long frame still takes one minute off the count,
    // not several.
    m_unlockTickTimer = kUnlockStep;
    --m_unlocktimer;
    if (m_unlocktimer < 1) {
        // At 0 the test at the top ends each later call, which keeps the request from being sent
        // again.
        m_unlocktimer = 0;
        pk::RequestChangeStorageBagPassWord ask;
        ask.mode = 2;
        ask.Send();
        close(m_passwordListUI);
        return;
    }
    setText(m_passwordListUI, "Time", unlockTimeText(m_unlocktimer));
}

// The item's own location picks the direction. Putting in needs only a free storage cell; taking
// out also needs an open lock. In both cases the request is sent later, by the callback handed to
// ItemUseUI.
void ItemPage::startStorageMove(ItemCell* cell) {
    ClientItem* item = cell ? cell->getClientItem() : nullptr;
    if (!item) return;
    ItemBag* bag = ItemBag::instance();
    if (item->getServerItem().location == ItemLocation_Bag) {
        if (bag->getStoragePage()->getBagSurplusCells() < 1) {
            box(93);
            return;
        }
        ItemUseUI::show(item, item->getServerItem().amount, 0, MoveBagItemStore, cell, true);
        return;
    }
    bool allowed = m_isUnlocking;
    // The first withdrawal after a release learns the state from the hero record: flag set gives
    // state 1 and locked, flag clear gives state 2 and open. From then on the server's answers
    // keep m_isUnlocking up to date.
    if (m_passwordState == 0) {
        const CHero* hero = currentHero();
        const bool hasPassword = hero && hero->getstoragePasswordSet();
        m_passwordState = hasPassword ? 1 : 2;
        m_isUnlocking = !hasPassword;
        allowed = m_isUnlocking;
    }
    if (!allowed) {
        // The wanted move is not remembered. After the password is accepted, the player has to
        // start it again.
        showImportPassWordUI();
        return;
    }
    // Tested after the lock, so with a full bag and a locked storage the password is asked for
    // first.
    if (bag->getBagPage()->getBagSurplusCells() < 1) {
        box(92);
        return;
    }
    ItemUseUI::show(item, item->getServerItem().amount, 0, MoveStoreBagItem, cell, true);
}

// The cell goes by the item's own place, which the server knows; without an item, the tapped
// cell or the storage's selection.
void ItemPage::onMoveStoreBagItem(const ClientItem* item, int count, void* data) {
    ItemPage* storage = storagePage();
    // The data pointer is the cell that startStorageMove() gave to ItemUseUI::show().
    const ItemCell* cell = static_cast<const ItemCell*>(data);
    pk::RequestMoveStorageBagItem msg;
    msg.cell = item      ? item->getServerItem().cell
               : cell    ? cell->getCell()
               : storage ? storage->getSelectedIndex()
                         : -1;
    msg.count = count;
    // With no item, no cell and no selection the index is -1, and nothing is sent.
    if (msg.cell < 0) return;
    msg.Send();
    SmallBag::instance()->updateItemShortInfoUI(nullptr);
}

// Unlike the other direction there is no selection to fall back on: without an item and a cell the
// call ends. When both are given, the item's own cell number wins.
void ItemPage::onMoveBagItemStore(const ClientItem* item, int count, void* data) {
    const ItemCell* cell = static_cast<const ItemCell*>(data);
    if (!item && !cell) return;
    pk::RequestMoveBagItemToStorage msg;
    msg.cell = item ? item->getServerItem().cell : cell->getCell();
    msg.count = count;
    msg.Send();
    SmallBag::instance()->updateItemShortInfoUI(nullptr);
}

void ItemPage::requestStorageOrder() {
    pk::RequestPlayerBagOrder msg;
    msg.location = ItemLocation_Storage;
    msg.Send();
}

void ItemPage::requestStorageExpand() {
    if (m_selectedIndex < 0) return;
    pk::RequestPlayerBagCellOpen msg;
    // The index counts from 0 and the message wants a number of cells: with index 23 selected it
    // asks for 24, up to and including that cell.
    msg.cellCount = m_selectedIndex + 1;
    msg.location = ItemLocation_Storage;
    msg.Send();
}

// A plain function because ItemUseUI takes a function pointer. The method it calls finds the
// storage page by itself, so it does not matter which ItemPage object() returns. The result is 0
// whether or not a message went out.
int MoveStoreBagItem(const ClientItem* item, int count, void* data) {
    ItemPage::object().onMoveStoreBagItem(item, count, data);
    return 0;
}

int MoveBagItemStore(const ClientItem* item, int count, void* data) {
    ItemPage::object().onMoveBagItemStore(item, count, data);
    return 0;
}

void StorageBagPasswordManage(UI*, void*) {
    tip(575);
}

void onStorageOrder(UI*, void*) {
    if (ItemPage* page = storagePage()) page->requestStorageOrder();
}

void SetStorageBagPassWord(UI*, void*) {
    ItemPage* page = storagePage();
    UI* dialog = page ? page->getSetPasswordUI() : nullptr;
    if (!dialog) return;
    // The first entry sits in LoginInputBox2 and its repeat in LoginInputBox1, so text 83 is about
    // the second box and text 84 about the first.
    const std::string first = fieldText(dialog, "LoginInputBox2");
    const std::string again = fieldText(dialog, "LoginInputBox1");
    if (first.empty()) return box(83);
    if (again.empty()) return box(84);
    if (first != again) return box(85);
    pk::RequestChangeStorageBagPassWord msg;
    msg.newPassword = first;
    // Mode 0 sets a password, 1 changes it and 2 asks for the end of the lock. The dialog stays
    // open until result 0 reaches setStorageBagPassWordSuccess().
    msg.mode = 0;
    msg.Send();
}

void ShowModificationPassWord_ui(UI*, void*) {
    ItemPage* page = storagePage();
    UI* dialog = page ? page->getChangePasswordUI() : nullptr;
    if (!dialog) return;
    openCentred(dialog);
    bindBegan(dialog, "YES", ModificationPassword);
}

// Closes the list dialog even when the entries are then refused. Only the new password and its
// repeat are checked here; the old one goes out as typed, even when empty, for the server to
// judge.
void ModificationPassword(UI*, void*) {
    ItemPage* page = storagePage();
    if (!page) return;
    close(page->getPasswordListUI());
    UI* dialog = page->getChangePasswordUI();
    const std::string fresh = fieldText(dialog, "LoginInputBox2");
    const std::string again = fieldText(dialog, "LoginInputBox3");
    if (fresh.empty()) return box(88);
    if (again.empty()) return box(89);
    if (fresh != again) return box(85);
    pk::RequestChangeStorageBagPassWord msg;
    msg.oldPassword = fieldText(dialog, "LoginInputBox1");
    msg.newPassword = fresh;
    msg.mode = 1;
    msg.Send();
}

// Closes the direct parent of the tapped button, which lets one handler serve all four dialogs.
// The entry dialog's field is not emptied here, since showImportPassWordUI() does that on opening.
void CloseStorageBagPasswordUIs(UI* widget, void*) {
    if (UI* dialog = widget ? UI::asUI(widget->getParent()) : nullptr) close(dialog);
    ItemPage* page = storagePage();
    if (!page) return;
    clearFields(page->getSetPasswordUI(), {"LoginInputBox1", "LoginInputBox2"});
    clearFields(page->getChangePasswordUI(), {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"});
}

void UnlockingPassWord(UI*, void*) {
    ItemPage* page = storagePage();
    if (!page) return;
    setText(page->getPasswordListUI(), "Time",
            SafeFormat("%s71%s", CText::GetText(242), CText::GetText(115)));
    close(page->getPasswordListUI());
    // Nothing is sent yet; the request goes out from MSGBoxOnUNLOCKINGPASSWORD() on a YES.
    askBox(95, MSGBoxOnUNLOCKINGPASSWORD);
}

void CancelUnlockingPassWord(UI*, void*) {
    askBox(244, MSGBoxOnCancelUNLOCKINGPASSWORD);
}

// Sends the text as typed, without a check for an empty field. The dialog is closed by
// OnPlayerImportPassWordResult(), not here.
void OnBtnDefinePassword(UI*, void*) {
    ItemPage* page = storagePage();
    if (!page) return;
    pk::PlayerImportPassWord msg;
    msg.password = fieldText(page->getInputPasswordUI(), "LoginInputBox1");
    msg.passwordType = 0;
    msg.Send();
}

void MSGBoxOnUNLOCKINGPASSWORD(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::RequestUnlockingStorageBagPassWord msg;
    msg.passwordKind = 0;
    msg.Send();
}

void MSGBoxOnCancelUNLOCKINGPASSWORD(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // The page may be gone by the time the box is answered; the cancel request is sent all the
    // same.
    if (ItemPage* page = storagePage()) close(page->getPasswordListUI());
    pk::RequestCancelUnlockingStorageBagPassWord msg;
    msg.passwordKind = 0;
    msg.Send();
}

// The cell count comes from the selection at the moment of the answer, not from when the question
// was shown.
void MSGStorageBagOnExpandBag(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    if (ItemPage* page = storagePage()) page->requestStorageExpand();
}

namespace pk {

// Result 0 opens the storage, 1 shuts it and asks again, and 2 asks again but leaves the lock as
// it was. Other values change nothing.
void OnPlayerImportPassWordResult(PlayerImportPassWordResult* msg) {
    ItemPage* page = storagePage();
    if (!msg || !page) return;
    switch (msg->result) {
        case 0:
            page->setIsUnlocking(true);
            close(page->getInputPasswordUI());
            tip(789);
            return;
        case 1:
            page->setIsUnlocking(false);
            page->showImportPassWordUI();
            tip(790);
            return;
        case 2:
            page->showImportPassWordUI();
            tip(821);
            return;
        default:
            return;
    }
}

}  // namespace pk
