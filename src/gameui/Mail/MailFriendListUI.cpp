/*
 * Builds a scrolling list of the hero's friends and hands the chosen one to the mail writing
 * window. Show loads the layout when it is not there and rebuilds the rows at each opening through
 * reinit and init. A tap travels from the row's onSelect to onSelectSelf and on to the list's own
 * onSelect, which keeps the selection and acts on the second tap. Rows hold plain pointers to the
 * records of CFriend, so they are usable only as long as those records live.
 */
#include "gameui/Mail/MailFriendListUI.h"

#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/StringUtil.h"
#include "game/Friend/Friend.h"
#include "gameui/Mail/MailWidgets.h"
#include "gameui/Mail/MailWriteUI.h"

namespace {

const char* const kFile = "Mail_FriendList.ui";

// Looked up at each call, so no pointer to the layout is stored here that could outlive it.
UI* root() {
    return UIManager::Instance()->findUI(kFile);
}

}  // namespace

// The new row belongs to the autorelease pool, so the caller has to add it to a parent in time.
CFriendListUI::CFriendListItem* CFriendListUI::CFriendListItem::create() {
    auto* row = new CFriendListItem();
    row->autorelease();
    return row;
}

// Meant for one call per row: it adds children without removing earlier ones. A null friend leaves
// a sized row without a background, which unSelect and onSelectSelf check for.
void CFriendListUI::CFriendListItem::setData(Friend_Info* friendInfo, int width, int height) {
    setSize(width, height);
    info = friendInfo;
    if (!info) return;
    background = mailui::makeWidget("background", mailui::kButton, width, height, "tittle_line.png");
    background->setPosition(0, 0);
    background->setEvent(TEventType_TouchBegan, &CFriendListItem::onSelect, this);
    addChild(background);

    UI* portrait = mailui::makeWidget("portrait", mailui::kPlain, 58, 58);
    // Each class takes two consecutive numbers, one per sex: job 2 with sex 1 gives 2 * 2 + 1 + 1
    // = 6, so ph6.png.
    char path[64];
    // The friend's class stands for the camp in the portrait numbering.
    std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png", info->job * 2 + info->sex + 1);
    portrait->setImageByFullPath(path, false);
    portrait->setPosition(10, 10);
    portrait->setIgnoreTouch(true);
    addChild(portrait);

    UI* online = mailui::makeWidget("online", mailui::kText, 58, 24);
    online->setText(info->online ? "<C=0,255,0>" + CText::GetText(252) : "<C=255,0,0>" + CText::GetText(253));
    online->setPosition(portrait->getWidth() / 2, 0);
    online->setIgnoreTouch(true);
    portrait->addChild(online);

    UI* name = mailui::makeWidget("name", mailui::kText, width - 58, 58);
    // Escaped because the widget interprets colour markup, and a name containing such markup has
    // to appear as written.
    name->setText(StringUtil::escapeRichText(info->name));
    name->setPosition(65, 5);
    name->setIgnoreTouch(true);
    addChild(name);
}

void CFriendListUI::CFriendListItem::unSelect() {
    if (background) background->setDown(false);
}

void CFriendListUI::CFriendListItem::onSelect(UI* button, void* row) {
    // The touch itself marks the background pressed; the selection look is its down state.
    onSelectSelf(button, row);
}

void CFriendListUI::CFriendListItem::onSelectSelf(UI*, void* data) {
    auto* row = static_cast<CFriendListItem*>(data);
    if (!row || !row->background) return;
    // The list decides first, as it may clear the selection. Afterwards the row's address is only
    // compared, and the row is touched again only if it is still the selected one.
    CFriendListUI::object().onSelect(row, row->info);
    // The row may be gone: a second tap closes the picker.
    if (CFriendListUI::object().getSelected() == row) row->background->setDown(true);
}

bool CFriendListUI::isShow() {
    UI* r = root();
    return r && r->isVisible();
}

// A layout that cannot be loaded makes this a no-op. Closing clears the selection but leaves the
// rows in place until the next opening replaces them.
void CFriendListUI::Show(bool show) {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    UI* r = root();
    if (!r && (r = UIManager::Instance()->loadUI(kFile, true, 0))) {
        r->setMonopolizeTouch(true);
        r->setVisible(false);
        handle->AddHandleUI(r, 2, false);
    }
    if (!r) return;
    if (show) {
        handle->OpenUI(r);
        reinit();
    } else {
        handle->CloseUI(r);
        selectedItem = nullptr;
    }
}

void CFriendListUI::init() {
    UI* r = root();
    if (!r) return;
    auto* view = dynamic_cast<UIScrollView*>(r->findUI("Mail_FriendList_Panel1"));
    listPanel = view;
    if (view) {
        view->SetScrollType(ScrollViewType_Vertical);
        const int w = view->getWidth() - 6;
        // Rows run downwards from the top edge: with a view 400 high the first stands at 322, the
        // second at 244. In a long list y turns negative, and those rows are reached by scrolling.
        int y = view->getHeight() - kRowHeight;
        int n = 0;
        for (Friend_Info* f : CFriend::Instance()->GetVecData(EFriend_Friend)) {
            CFriendListItem* row = CFriendListItem::create();
            row->setName("MailFriend" + std::to_string(++n));
            row->setData(f, w, kRowHeight);
            row->setPosition(3, y);
            y -= kRowHeight;
            view->addChild(row);
        }
    }
    panelroot::bindTouch(r, "CloseButton1", &CFriendListUI::onBtnClose);
}

void CFriendListUI::reinit() {
    // Cleared before the rows go, since it points to one of them. The old rows must be removed
    // before init, which only adds.
    selectedItem = nullptr;
    if (listPanel) listPanel->removeAllChildrenWithCleanup(true);
    init();
}

void CFriendListUI::uninit() {
    // The layer may already be gone with the state: only a live layout is touched.
    if (root() && listPanel && listPanel->getParent()) listPanel->removeFromParent();
    listPanel = nullptr;
    selectedItem = nullptr;
}

void CFriendListUI::onSelect(UI* row, Friend_Info* info) {
    if (row != selectedItem) {
        // On the first tap nothing is selected, and the cast of a null pointer gives null, so
        // there is nothing to unselect.
        if (auto* previous = dynamic_cast<CFriendListItem*>(selectedItem)) previous->unSelect();
        selectedItem = row;
        return;
    }
    // Second tap on the same row. A null friend closes the picker and leaves the receiver as it
    // was.
    Show(false);
    if (info) CMailWriteUI::object().resetIDAndName(info->id, info->name);
}

void CFriendListUI::onBtnClose(UI*, void*) {
    instance()->Show(false);
}
