/*
 * Lists the player's friends and turns a tap on one into a payment made in that friend's name.
 * Opening the window rebuilds the rows; a tap leads to OnClickItem(), which stores the friend in
 * m_pending and opens the question, and the reply ends in answer(). m_rowIds ties rows to friends
 * by index, so it must be filled and cleared together with the tree. The receiver id lives in the
 * money manager, outside this window, and is therefore put back to "0" after the payment call and
 * on closing.
 */
#include "gameui/RechargeUI/PresentFriendGoldUI.h"

#include <cstdint>

#include "MoneyManager/android/MoneyManager.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Friend/Friend.h"
#include "gameui/RechargeUI/RechargeUI.h"

namespace {

constexpr const char* kLayout = "Friend_ChongzhiBack.ui";
constexpr const char* kRowLayout = "Friend_ChongzhiList.ui";
constexpr int kRowWidth = 438;
constexpr int kRowHeight = 69;

void setReceiver(const std::string& id) {
    CMoneyManager::GetInstance()->setFriendRoleId(id);
    Log::GetInstance()->info_out("=========SET FRID-> %s", id.c_str());
}

// Stores the index plus one, so that row 0 differs from a null pointer. Row 2 is carried as 3 and
// OnClickItem() turns it back into 2; null data becomes -1 there and is refused.
void* rowData(size_t row) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(row + 1));
}

}  // namespace

void CPresentFriendGoldUI::Init() {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (!m_root) {
        m_root = ui->loadUIOrNull(kLayout, true, 0);
        if (!m_root) return;
        m_root->setVisible(false);
        // Registered only when freshly loaded; a layout found by findUI() skips this step, while
        // the close button and the list are bound again either way.
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    }
    panelroot::bindTouch(m_root, "CloseButton1", &OnBtnToClosePresentUI);
    InitListTree();
    m_initialised = true;
}

void CPresentFriendGoldUI::InitListTree() {
    m_list = panelroot::childAs<UIScrollView>(m_root, "null1");
    if (!m_list) return;
    m_list->SetScrollType(4);
    if (!m_tree) {
        // A layout still held from an earlier game state keeps its tree.
        for (eng::Node* node : m_list->getChildren())
            if (auto* tree = dynamic_cast<UITree*>(node)) m_tree = tree;
    }
    // A new tree is made only when none was found, otherwise a second one would lie over the first
    // in the same list.
    if (!m_tree) {
        m_tree = UITree::node();
        m_tree->setPosition(10, 0);
        m_list->addChild(m_tree);
    }
    m_tree->setAllSpread(true);
}

void CPresentFriendGoldUI::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        // The rows are rebuilt on each opening, so friends gained or lost since the last one are
        // taken into account.
        UpdateFriendList();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CPresentFriendGoldUI::UpdateFriendList() {
    // Cleared before the early return and before the tree drops its rows, so m_rowWidgets never
    // keeps pointers to removed widgets.
    m_rowIds.clear();
    m_rowWidgets.clear();
    if (!m_list || !m_tree) return;
    m_tree->clearChildItem();
    const CFriend::List& friends = CFriend::Instance()->GetVecData(EFriend_Friend);
    for (const Friend_Info* f : friends) {
        if (!f) continue;
        // A row that cannot be made ends the list here; the rows already added stay usable and are
        // still laid out below.
        if (m_tree->addItemByUiFile(kRowLayout, kRowWidth, kRowHeight) < 0 ||
            m_tree->getAllItemList().empty())
            break;
        UITreeItem* row = m_tree->getAllItemList().back();
        // Taken from the ids stored so far, not from the position in the friends list, so a
        // skipped null entry leaves no gap.
        const size_t index = m_rowIds.size();
        m_rowIds.push_back(f->id);
        m_rowWidgets.push_back(row);
        // The rows carry their index: the friend is looked up again when it is tapped and when
        // the answer comes, since the friends list may change meanwhile.
        row->setEvent(TEventType_TouchEnded, &OnBtnToSendGold, rowData(index));
        if (UI* name = row->findUI("name")) name->setText(StringUtil::escapeRichText(f->name));
        if (UI* level = row->findUI("level"))
            level->setText(SafeFormat("%d", static_cast<int>(f->level)), 24, 34);
        if (UI* frame = row->findUI("tx")) {
            // Each job has two consecutive pictures, told apart by sex: job 0 with sex 0 gives
            // ph1.png, job 1 with sex 1 gives ph4.png.
            const std::string icon = SafeFormat("Icon/PlayerIcon/ph%d.png", f->job * 2 + f->sex + 1);
            if (UI* head = panelroot::plainWidget("head", frame->getWidth(), frame->getHeight(),
                                                  UIType_Drawable, icon)) {
                head->setPosition((frame->getWidth() - head->getWidth()) / 2,
                                  (frame->getHeight() - head->getHeight()) / 2);
                frame->addChild(head);
            }
        }
        panelroot::bindTouch(row, "GameGold41", &OnBtnToSendGold, rowData(index));
    }
    m_tree->updateChild();
    // Placed after updateChild(), as the position depends on the tree's height. With a list height
    // of 400, a tree of 138 lands at y 257 and one of 690 at y -295.
    m_tree->setPosition(-2, m_list->getHeight() - static_cast<int>(m_tree->getHeight()) - 5);
}

// Works from the tree's selection, not from the tapped widget: the row index is read back from the
// data of the selected row's own touch event.
void CPresentFriendGoldUI::OnClickItem() {
    UITreeItem* selected = m_tree ? m_tree->getSelect() : nullptr;
    EventFunData* ev = selected ? selected->getUIEvent(TEventType_TouchEnded) : nullptr;
    if (!ev) return;
    const intptr_t row = reinterpret_cast<intptr_t>(ev->data) - 1;
    if (row < 0 || static_cast<size_t>(row) >= m_rowIds.size()) return;
    const Friend_Info* f =
        CFriend::Instance()->GetFriendInfo(m_rowIds[static_cast<size_t>(row)], EFriend_Friend);
    if (!f) return;
    m_pending = f->id;
    const std::string body = SafeFormat(CText::GetText(3021).c_str(), StringUtil::escapeRichText(f->name),
                                        CRechargeUI::instance()->GetYuanBao());
    MessageBoxUI::UIMessageBox(CText::GetText(36), body, MessageBoxUI::kYesNo, &OnBtnToSendMessgeToSDK,
                               nullptr, nullptr, 34);
}

void CPresentFriendGoldUI::answer(bool yes) {
    const long long id = m_pending;
    // Cleared before anything else, so one question can lead to one payment at most; a repeated
    // reply finds 0 and stops.
    m_pending = 0;
    if (!yes || id == 0) return;
    // The friend may have left the list while the question was open.
    if (!CFriend::Instance()->GetFriendInfo(id, EFriend_Friend)) return;
    const int index = CRechargeUI::instance()->GetIndex();
    if (index < 0) return;
    // The receiver must be set before the payment call, and the early returns above come first so
    // that none of them leaves the friend set.
    setReceiver(SafeFormat("%lld", id));
    Log::GetInstance()->info_out("Recharge pay started index=%d for friend", index);
    CMoneyManager::GetInstance()->OpenChargeByIndexShow(index);
    // The bridge has handed the receiver to the store; every later payment is the player's own.
    setReceiver("0");
}

void CPresentFriendGoldUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_list = nullptr;
    m_tree = nullptr;
    m_rowIds.clear();
    m_rowWidgets.clear();
    m_pending = 0;
}

void CPresentFriendGoldUI::OnBtnToClosePresentUI(UI*, void*) {
    CPresentFriendGoldUI* window = Instance();
    // With the pending friend gone, a YES given after the window was closed pays nothing.
    window->m_pending = 0;
    window->ShowMainUI(false);
    setReceiver("0");
}

void CPresentFriendGoldUI::OnBtnToSendGold(UI*, void*) {
    Instance()->OnClickItem();
}

void CPresentFriendGoldUI::OnBtnToSendMessgeToSDK(enMSG answer, void*, void*) {
    Instance()->answer(answer == enMSG_Yes);
}
