// The contacts window, its menus, its add box and the rows of the shown list.
#include "gameui/Friend/FriendUI.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/SocialCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/FlowersUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/friend.h"
#include "protocol/player.h"

namespace {

constexpr const char* kMenuLayout = "Friend_Menu.ui";
constexpr const char* kMenuListLayout = "Friend_Menu_List.ui";
constexpr const char* kBlackMenuLayout = "Friend_Black_Menu.ui";
constexpr const char* kAddBoxLayout = "Friend_AddBox.ui";
constexpr const char* kEnemyLayout = "Friend_chouren.ui";
constexpr int kRowWidth = 243;
constexpr int kRowHeight = 85;
constexpr int kPortraitSize = 58;
constexpr int kAlignCentre = 34;
constexpr int kLevelTextSize = 24;
constexpr float kMenuX = 275.f;
constexpr float kPageSpacing = 48.f;
// How far the open page pushes down the buttons below it, see MoveTypeBtnAll.
constexpr float kOpenRows = 244.f;

// Page buttons from the top and their pages.
struct PageButton {
    const char* name;
    EFriend_Type page;
};
// The order is that on screen and MoveTypeBtnAll counts on it: "Friend" must stay first, as the
// other buttons are placed from its position. Note that "Enemy" is the black list's button and
// "Enemy2" the enemy list's.
constexpr PageButton kPages[] = {{"Friend", EFriend_Friend},
                                 {"FriendTemp", EFriend_Temp},
                                 {"Friendshitu", EFriend_ShiTu},
                                 {"Enemy2", EFriend_Enemy},
                                 {"Enemy", EFriend_Black}};

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

using panelroot::child;

void bind(UI* root, const char* name, UIEventFun fn, bool clickSound = false) {
    UI* w = panelroot::bindTouch(root, name, fn);
    if (w && clickSound) w->setUIEffectType(UIMusicEffect_Close);
}

// A layout that loaded nothing is dropped, so that the next opening tries again.
UI* loadRoot(const char* file) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUI(file, true, 0);
    // A root without children counts as a failed load. It is taken out of the manager too, or a
    // later findUI could return the empty root.
    if (root && root->getChildrenCount() == 0) {
        manager->removeUI(root);
        return nullptr;
    }
    return root;
}

// The number two characters after "Button" in a widget's name, or -1.
int buttonNumber(UI* button) {
    if (!button) return -1;
    const std::string& name = button->getName();
    // Eight characters are the least that hold "Button" and two digits: "Button1" gives -1,
    // "Button07" gives 7 and "Button123" gives 12, as further characters are ignored.
    if (name.size() < 8 || name.compare(0, 6, "Button") != 0) return -1;
    const std::string digits = name.substr(6, 2);
    if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return -1;
    return std::atoi(digits.c_str());
}

// The root panel that holds a widget.
UI* panelOf(UI* w) {
    UI* panel = w;
    while (panel) {
        // The climb ends at the first parent that is missing or is not a UI, so the last UI passed
        // is the root. Null in gives null out.
        UI* parent = dynamic_cast<UI*>(panel->getParent());
        if (!parent) break;
        panel = parent;
    }
    return panel;
}

// Reads the open flag kept by the open/close handler; a panel that was never registered there
// counts as closed.
bool isOpen(UI* panel) {
    const UIHandleData* d = panel ? handle()->getUIHandleData(panel) : nullptr;
    return d && d->m_bOpen;
}

// The box carries no id. On Yes the window looks its selection up again, so the contact acted on
// is the one selected when the answer comes, not when the question was put.
void onDeleteFriend(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CFriendUI::instance()->DealDeleteFriend();
}

void onFriendtoBlack(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CFriendUI::instance()->DealFriendtoBlack();
}

void OnBtnFriendClick(UI*, void*) {
    CFriendUI::instance()->UpdateBtnClick(EFriend_Friend);
}
void OnBtnTempClick(UI*, void*) {
    CFriendUI::instance()->UpdateBtnClick(EFriend_Temp);
}
void OnBtnBlackClick(UI*, void*) {
    CFriendUI::instance()->UpdateBtnClick(EFriend_Black);
}
void OnBtnEnemyCheckPanel(UI*, void*) {
    CFriendUI::instance()->UpdateBtnClick(EFriend_Enemy);
}
void OnBtnTeachClick(UI*, void*) {
    CFriendUI::instance()->UpdateBtnClick(EFriend_ShiTu);
}

// The list's tree: before it draws, the window puts the rows in view into it.
class FriendListTree : public UITree {
public:
    void visit() override {
        CFriendUI* window = CFriendUI::existing();
        // The check on the tree keeps a tree that the window has already forgotten, as after
        // Uninitialize, from changing the rows. The sync must come before the base visit so that
        // rows scrolled into view are drawn in this same frame.
        if (window && window->getTree() == this) window->syncRows();
        UITree::visit();
    }
};

std::string heroName() {
    const Actor* me = world::hero();
    return me ? me->GetName() : std::string();
}

}  // namespace

// ---- callbacks ----

namespace friendwin {

void OnBtnCloseMainPanel(UI*, void*) {
    CFriendUI::instance()->show(false);
}

void OnBtnAddFreind(UI*, void*) {
    CFriendUI::instance()->OnAddBtnClick();
}

void OnListBtnUp(UI*, void*) {
    CFriendUI::instance()->OnListBtnClick();
}

void OnMenuPanelClick(UI* button, void*) {
    const int n = buttonNumber(button);
    // The range is the one bindMenuButtons binds; -1 for an unreadable name falls outside it.
    if (n >= 10 && n <= 21) CFriendUI::instance()->OnMenuClick(n);
}

void onBlackMenuClick(UI* button, void*) {
    const int n = buttonNumber(button);
    if (n == 11 || n == 12) CFriendUI::instance()->OnBlackClick(n);
}

void OnBtlDelEnemyClick(UI* button, void*) {
    // Entry 16 is the menu's delete. On any page but the friend list it deletes without asking, so
    // a tap here removes the selected enemy at once.
    CFriendUI::instance()->OnMenuClick(16);
    if (UI* panel = panelOf(button)) handle()->CloseUI(panel);
}

void OnBtnCloseMenuPanel(UI* button, void*) {
    if (UI* panel = panelOf(button)) handle()->CloseUI(panel);
}

void OnBtnAddBoxClose(UI* button, void*) {
    CFriendUI* ui = CFriendUI::instance();
    // Three buttons share this callback. Only "Button11" adds the typed name, and the box then
    // closes whether or not the name was accepted.
    if (button && button->getName() == "Button11") ui->OnAddBoxFriend();
    if (UI* box = ui->getAddBox()) box->setVisible(false);
}

}  // namespace friendwin

using namespace friendwin;

// ---- the window ----

CFriendUI::CFriendUI() = default;
// Defined here because the unique_ptr to the row layout needs UIDataGroup to be a complete type
// when it is destroyed.
CFriendUI::~CFriendUI() = default;

UITreeItem* CFriendUI::makeRow() {
    // The layout is loaded once and kept; each row then makes its own widgets from the records, so
    // scrolling reads no file. The row is autoreleased: the caller has to add it to the tree, or
    // retain it, before the pool is drained.
    if (!m_rowLayout) {
        m_rowLayout = std::make_unique<UIDataGroup>();
        m_rowLayout->Load(kRowLayout);
    }
    auto* row = new UITreeItem();
    row->autorelease();
    row->setName(kRowLayout);
    row->setSize(kRowWidth, kRowHeight);
    for (const UIData& record : m_rowLayout->getRecords()) row->addChild(record.createUI());
    return row;
}

void CFriendUI::init() {
    m_initialised = true;
    FriendCfg* cfg = FriendCfg::Instance();
    // -1 lies below every real value, so that a value of 0 falls strictly between the first two
    // caps and shows the first stage as begun.
    m_caps[0] = -1;
    m_caps[1] = cfg->getFriendValueMax1();
    m_caps[2] = cfg->getFriendValueMax2();
    m_caps[3] = cfg->getFriendValueMax3();
    m_caps[4] = cfg->getFriendValueMax4();
    UIManager* manager = UIManager::Instance();
    // The side panels are built only once the main window is loaded. Each has its own null check,
    // so a repeated call binds nothing twice and tries again just those whose layout failed to
    // load.
    if (!manager->findUI(kMainLayout)) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    if (!m_menu && (m_menu = loadRoot(kMenuLayout))) {
        UI* frame = m_menu->findUI("FrameType11");
        if (auto* scroll = dynamic_cast<UIScrollView*>(frame)) scroll->SetScrollType(4);
        m_menu->setVisible(false);
        m_menu->setPosition(kMenuX, win.height / 2.f, false);
        handle()->AddHandleUI(m_menu, 4, false);
        bind(m_menu, "CloseButton1", &OnBtnCloseMenuPanel, true);
        // The entries sit in a layout of their own inside the menu's frame, which is why their
        // buttons are bound on m_menuList and not on m_menu.
        if (frame && (m_menuList = frame->loadChild(kMenuListLayout))) {
            m_menuList->setPosition(5.f, -276.f, false);
            bindMenuButtons();
        }
    }
    if (!m_blackMenu && (m_blackMenu = loadRoot(kBlackMenuLayout))) {
        // Centred by height: a window of 640 and a panel of 400 give y = 120.
        m_blackMenu->setVisible(false);
        m_blackMenu->setPosition(kMenuX, (win.height - static_cast<float>(m_blackMenu->getHeight())) * 0.5f,
                                 false);
        handle()->AddHandleUI(m_blackMenu, 4, false);
        bind(m_blackMenu, "TipsClose1", &OnBtnCloseMenuPanel, true);
        bind(m_blackMenu, "Button11", &onBlackMenuClick);
        bind(m_blackMenu, "Button12", &onBlackMenuClick);
    }
    if (!m_addBox && (m_addBox = loadRoot(kAddBoxLayout))) {
        m_addBox->setMonopolizeTouch(true);
        m_addBox->setVisible(false);
        bind(m_addBox, "CloseButton1", &OnBtnAddBoxClose, true);
        bind(m_addBox, "Button11", &OnBtnAddBoxClose);
        bind(m_addBox, "Button12", &OnBtnAddBoxClose);
    }
    if (!m_enemyPanel && (m_enemyPanel = loadRoot(kEnemyLayout))) {
        m_enemyPanel->setMonopolizeTouch(true);
        m_enemyPanel->setVisible(false);
        handle()->AddHandleUI(m_enemyPanel, 2, false);
        bind(m_enemyPanel, "TipsClose1", &OnBtnCloseMenuPanel, true);
        bind(m_enemyPanel, "Button11", &OnBtlDelEnemyClick, true);
    }
    InitListTree();
}

void CFriendUI::bindMenuButtons() {
    // With n from 10 to 21 the names always end in two digits, the form that buttonNumber reads
    // back when a button is tapped.
    for (int n = 10; n <= 21; ++n) bind(m_menuList, SafeFormat("Button%2d", n).c_str(), &OnMenuPanelClick);
}

void CFriendUI::InitListTree() {
    // Looked up again on each opening, while the tree and the end marker are made once and then
    // kept. Without the frame there is no list, and the methods that need the tree return early.
    m_listFrame = child(m_main, "FriendList");
    if (!m_listFrame) return;
    if (auto* scroll = dynamic_cast<UIScrollView*>(m_listFrame)) scroll->SetScrollType(4);
    if (!m_tree) {
        m_tree = new FriendListTree();
        m_tree->autorelease();
        m_tree->setPositionX(10.f, false);
        m_listFrame->addChild(m_tree);
    }
    if (!m_listEnd) {
        // The tree holds only the rows near the view, so this 1 x 1 node marks where the whole
        // list ends. It ignores touches so as not to take taps meant for a row.
        m_listEnd = UI::node();
        m_listEnd->setSize(1, 1);
        m_listEnd->setIgnoreTouch(true);
        m_listFrame->addChild(m_listEnd);
    }
    m_tree->setAllSpread(true);
}

void CFriendUI::load() {
    pk::U2GS_FriendBlessQuest().Send();
    m_lastId = 0;
    UIManager* manager = UIManager::Instance();
    // A window that is still loaded is only opened again. A new one is hidden, registered with the
    // handler and then opened, and its buttons are bound on this path alone, so reopening does not
    // bind them twice.
    if (UI* main = manager->findUI(kMainLayout)) {
        m_main = main;
        handle()->OpenUI(m_main);
    } else {
        m_main = loadRoot(kMainLayout);
        if (!m_main) return;
        m_main->setVisible(false);
        handle()->AddHandleUI(m_main, 4, false);
        handle()->OpenUI(m_main);
        // No button is bound unless these five are all present. "Enemy2" and "Friendshitu" are not
        // part of the test.
        if (child(m_main, "CloseButton2") && child(m_main, "ADDFriend") && child(m_main, "Friend") &&
            child(m_main, "FriendTemp") && child(m_main, "Enemy")) {
            bind(m_main, "CloseButton2", &OnBtnCloseMainPanel, true);
            bind(m_main, "ADDFriend", &OnBtnAddFreind);
            bind(m_main, "Friend", &OnBtnFriendClick);
            bind(m_main, "FriendTemp", &OnBtnTempClick);
            bind(m_main, "Enemy", &OnBtnBlackClick);
            bind(m_main, "Enemy2", &OnBtnEnemyCheckPanel);
            bind(m_main, "Friendshitu", &OnBtnTeachClick);
        }
    }
    // init comes after m_main is set, because it finds the list frame there, and before the first
    // page is chosen, because ResetList needs the tree that init makes.
    init();
    UpdateBtnClick(EFriend_Friend);
    // UpdateBtnClick closes only the arrow of the page shown before, so the other four are put
    // into their closed state here.
    for (EFriend_Type t : {EFriend_Temp, EFriend_ShiTu, EFriend_Enemy, EFriend_Black})
        UpdateTypeImgBtn(t, false, true);
    Log::GetInstance()->info_out("CFriendUI: open, %d rows", m_tree ? static_cast<int>(m_rows.size()) : 0);
}

// Opens again only a window that load() has made; it creates none. Both directions close the menus
// and forget the last tapped contact.
void CFriendUI::show(bool on) {
    if (on) {
        pk::U2GS_FriendBlessQuest().Send();
        if (m_main) handle()->OpenUI(m_main);
    } else if (m_main) {
        handle()->CloseUI(m_main);
    }
    ClearMenuUI();
}

bool CFriendUI::isShow() const {
    return m_main && m_main->isVisible() && isOpen(m_main);
}

// Forgets the widgets without freeing them; only the row layout is released here. With the
// pointers null, the next load() builds and binds everything anew.
void CFriendUI::Uninitialize() {
    m_main = m_menu = m_addBox = m_blackMenu = m_menuList = m_enemyPanel = nullptr;
    m_tree = nullptr;
    m_listFrame = nullptr;
    m_listEnd = nullptr;
    m_shown.clear();
    m_rows.clear();
    m_firstRow = 0;
    m_offViewSelection = 0;
    m_page = static_cast<EFriend_Type>(0);
    m_lastId = 0;
    m_initialised = false;
    m_rowLayout.reset();
}

void CFriendUI::UpdateData(EFriend_Type type) {
    // UpdateListData has to run before ResetList: m_shown holds pointers into the model's list,
    // and after a change the old ones may no longer be valid.
    if (!m_main || type != m_page) return;
    UpdateListData();
    ResetList();
}

void CFriendUI::setBlessInfo() {
    UI* label = child(m_menuList, "Button10");
    if (!label) return;
    // What is left is the count held by CFriend less player variant 23: a count of 10 with the
    // variant at 3 shows 7.
    const int left = CFriend::Instance()->getBlessCnt() - Variant::instance()->getPlayerVariant(23);
    label->setText(SafeFormat(CText::GetText(996).c_str(), left));
}

UI* CFriendUI::arrow(EFriend_Type type, bool open) const {
    // The enum's number is part of the widget's name, so renumbering EFriend_Type would break the
    // link to the layout.
    return child(m_main, SafeFormat(open ? "Ah_OpenList%d" : "Ah_CloseList%d", static_cast<int>(type)));
}

void CFriendUI::UpdateTypeImgBtn(EFriend_Type type, bool open, bool closed) {
    UI* opened = arrow(type, true);
    UI* shut = arrow(type, false);
    // Both arrows or neither: with one missing, the other keeps its state.
    if (!opened || !shut) return;
    opened->setVisible(open);
    shut->setVisible(closed);
}

void CFriendUI::UpdateBtnClick(EFriend_Type type) {
    // Relies on EFriend_Friend being the lowest page value and EFriend_ShiTu the highest.
    if (type < EFriend_Friend || type > EFriend_ShiTu) return;
    // The old page is closed before the new one is opened, so a tap on the page already shown
    // leaves it open. m_page must then be set before the next calls, which all read it.
    UpdateTypeImgBtn(m_page, false, true);
    UpdateTypeImgBtn(type, true, false);
    m_page = type;
    MoveTypeBtnAll();
    UpdateListData();
    ResetList();
    ClearMenuUI();
}

void CFriendUI::MoveTypeImg(EFriend_Type type, float y, bool open) {
    if (UI* img = arrow(type, open)) img->setPositionY(y, false);
}

void CFriendUI::MoveTypeBtnAll() {
    UI* buttons[5];
    for (int i = 0; i < 5; ++i)
        if (!(buttons[i] = child(m_main, kPages[i].name))) return;
    UI* list = child(m_main, "FriendList");
    const float f = buttons[0]->getPositionY();
    // Offsets below "Friend" of the buttons 2..5 (from the top): the open page's rows push the
    // later buttons down; the black list at the bottom opens in place.
    float below[4];
    for (int i = 0; i < 4; ++i) below[i] = kPageSpacing * static_cast<float>(i + 1);
    int opened = 0;  // index from the top of the open page
    for (int i = 0; i < 5; ++i)
        if (kPages[i].page == m_page) opened = i;
    // Entry i belongs to button i + 1, so starting at the open page's index shifts only the
    // buttons below it. With the enemy page open (index 3) the offsets are 48, 96, 144 and 192 +
    // 244 + 2 = 438; with the friend page open they are 292, 340, 388 and 436.
    for (int i = opened; i < 4; ++i) below[i] += kOpenRows;
    if (m_page == EFriend_Enemy) below[3] += 2.f;
    for (int i = 1; i < 5; ++i) {
        const float y = f - below[i - 1];
        buttons[i]->setPositionY(y, false);
        MoveTypeImg(kPages[i].page, y + 10.f, false);
    }
    if (list) {
        const float top = buttons[opened]->getPositionY();
        // The list hangs just under the open page's button: a button at 500 and a list 240 high
        // give 500 - 240 - 3 = 257. This must follow the loop, which may have moved that button.
        list->setPositionY(top - static_cast<float>(list->getHeight()) - 3.f, false);
    }
}

void CFriendUI::UpdateListData() {
    // Copies the pointers, not the entries, so m_shown is good only until the model's list
    // changes. ResetList takes copies of the entries themselves.
    m_shown = CFriend::Instance()->GetVecData(m_page);
}

Friend_Info* CFriendUI::selectedContact() {
    if (!m_tree) return nullptr;
    UITreeItem* row = m_tree->getSelect();
    // The selected row may have scrolled out and lost its widget; its id then lives on in
    // m_offViewSelection. An id of 0 means no selection.
    const long long id = row ? row->getParam64() : m_offViewSelection;
    if (id == 0) return nullptr;
    // Looked up in the model and not in the row copies, so a contact deleted meanwhile gives null
    // and callers must check for it.
    return CFriend::Instance()->GetFriendInfo(id, m_page);
}

UITreeItem* CFriendUI::buildRow(const Friend_Info& e) {
    const bool online = e.online;
    UITreeItem* row = makeRow();
    // The row keeps the id: the entry may go before the next rebuild.
    row->setParam64(e.id);
    row->setEvent(TEventType_TouchEnded, &OnListBtnUp, nullptr);
    if (UI* name = row->findUI("PlayerName")) name->setText(StringUtil::escapeRichText(e.name));
    if (UI* frame = row->findUI("PetHead1")) {
        UI* portrait = UI::node();
        portrait->setName("portrait");
        portrait->setSize(kPortraitSize, kPortraitSize);
        // Two pictures for each job, counted from 1: job 1 with sex 0 uses ph3.png, job 2 with sex
        // 1 uses ph6.png.
        portrait->setImageByFullPath(SafeFormat("Icon/PlayerIcon/ph%d.png", e.job * 2 + e.sex + 1), false);
        portrait->setIgnoreTouch(true);
        frame->addChild(portrait);
        portrait->setPosition(5.f, -5.f, false);
    }
    UpdateFrientValue(row, e.friendValue);
    UI* vip = row->findUI("Friend_VIP1");
    // Whatever the layout put inside the badge frame goes first, so that only the number added
    // below shows.
    if (vip) vip->removeAllChildrenWithCleanup(true);
    const std::string level = SafeFormat("%d", static_cast<int>(e.level));
    if (online) {
        if (UI* l = row->findUI("TeamLevelMate1")) l->setText(level, kLevelTextSize, kAlignCentre);
        if (vip) {
            UI* badge = UI::node();
            badge->setName("viplevel");
            badge->setImageByFullPath(SafeFormat("UI/HRes/Num%d.png", static_cast<int>(e.vip)), true);
            badge->setIgnoreTouch(true);
            vip->addChild(badge);
            badge->setPosition(13.f, -1.f, false);
            vip->setVisible(true);
        }
        if (UI* off = row->findUI("TeamOffline1")) off->setVisible(false);
    } else {
        if (UI* l = row->findUI("PlayerLevel")) {
            l->setText(level, kLevelTextSize, kAlignCentre);
            // An offline row ends up with an empty level label; its level is not shown.
            l->setText(std::string());
        }
        if (vip) vip->setVisible(false);
        if (UI* off = row->findUI("TeamOffline1")) off->setVisible(true);
    }
    return row;
}

size_t CFriendUI::rowsInView() const {
    // A missing frame counts as height 0 and still gives 2 rows. A frame 244 high gives 244 / 85 +
    // 2 = 4, the two extra being for rows cut at the top and bottom edges.
    const int h = m_listFrame ? m_listFrame->getHeight() : 0;
    // A view h high meets at most h / 85 + 2 rows of 85.
    return static_cast<size_t>(h > 0 ? h : 0) / kRowHeight + 2;
}

void CFriendUI::ResetList() {
    if (!m_tree) return;
    m_tree->clearChildItem();
    m_offViewSelection = 0;
    m_rows.clear();
    // Two passes put the online contacts before the offline ones and keep the list's own order
    // within each group. Null entries are dropped, and the copies let rows be built later even if
    // the model's entry is gone.
    for (int pass = 0; pass < 2; ++pass) {
        const bool online = pass == 0;
        for (const Friend_Info* e : m_shown)
            if (e && e->online == online) m_rows.push_back(*e);
    }
    m_tree->setSelectUI("TargetLock.png", 255, kRowHeight);
    const float h = m_listFrame ? static_cast<float>(m_listFrame->getHeight()) : 0.f;
    // The whole list's bottom edge, where the tree of every row would end.
    if (m_listEnd)
        m_listEnd->setPosition(-5.f, h - 5.f - static_cast<float>(m_rows.size() * kRowHeight), false);
    // The view keeps its offset; the rows in view are built now and the others as they come in.
    m_firstRow = 0;
    // The tree is empty and m_firstRow is 0 at this point, so showRowsFrom finds no old row to
    // keep and builds all of them from the new data.
    showRowsFrom(firstRowInView());
}

size_t CFriendUI::firstRowInView() const {
    const auto* scroll = dynamic_cast<const UIScrollView*>(m_listFrame);
    const float offset = scroll ? scroll->getStartPos().y : 0.f;
    // Row i's top stands at H - 5 - 85 i; the view shows the offset's window of the frame.
    const float past = (offset - 5.f) / static_cast<float>(kRowHeight);
    size_t first = past > 0.f ? static_cast<size_t>(past) : 0;
    const size_t shown = rowsInView();
    // This test must precede the subtraction below, which is unsigned and would wrap for a list
    // shorter than the view. With 20 rows and 4 in view, the first row is at most 16.
    if (m_rows.size() <= shown) return 0;
    if (first > m_rows.size() - shown) first = m_rows.size() - shown;
    return first;
}

void CFriendUI::showRowsFrom(size_t first) {
    // The inner min stops the unsigned subtraction from wrapping when first lies beyond the end;
    // the count is then 0.
    const size_t count = std::min(rowsInView(), m_rows.size() - std::min(first, m_rows.size()));
    UITreeItem* selected = m_tree->getSelect();
    const long long selectedId = selected ? selected->getParam64() : m_offViewSelection;
    // The rows that stay in view keep their widgets.
    std::vector<UITreeItem*> kept(count, nullptr);
    // The tree's items are the rows from m_firstRow on, in order, so counting along gives each
    // widget its place in m_rows. m_firstRow must therefore always match what the tree holds.
    size_t index = m_firstRow;
    for (UITreeItem* row : m_tree->getAllItemList()) {
        if (index >= first && index < first + count) {
            kept[index - first] = row;
            // The extra reference keeps the widget alive through clearChildItem. Going from first
            // 4 to first 5 with 4 rows in view, rows 5, 6 and 7 are kept and only row 8 is built.
            row->retain();
        }
        ++index;
    }
    m_tree->clearChildItem();
    for (size_t k = 0; k < count; ++k) {
        UITreeItem* row = kept[k] ? kept[k] : buildRow(m_rows[first + k]);
        m_tree->addChildItem(row);
        // Gives back the reference taken above, once the tree holds the row again. Rows from
        // buildRow are autoreleased and need no release.
        if (kept[k]) row->release();
    }
    m_firstRow = first;
    const float h = m_listFrame ? static_cast<float>(m_listFrame->getHeight()) : 0.f;
    m_tree->updateChild();
    // The tree's top edge stands where its first row's would in the whole list.
    m_tree->setPosition(-5.f, h - 5.f - static_cast<float>((first + count) * kRowHeight), false);
    m_offViewSelection = 0;
    // The selection follows the contact's id and not the widget. If its row is in view it is
    // selected again; if not, the id is kept and the row is selected once it scrolls back in.
    if (selectedId != 0) {
        UITreeItem* again = nullptr;
        for (UITreeItem* row : m_tree->getAllItemList())
            if (row->getParam64() == selectedId) again = row;
        if (again)
            m_tree->setSelect(again);
        else
            m_offViewSelection = selectedId;
    }
}

void CFriendUI::syncRows() {
    if (!m_tree || m_rows.empty()) return;
    const size_t first = firstRowInView();
    // Runs on every draw of the tree, so it rebuilds only when the first row in view has changed.
    if (first != m_firstRow) showRowsFrom(first);
}

void CFriendUI::UpdateFrientValue(UI* row, int value) {
    if (!row) return;
    const int* c = m_caps;
    // Values above the last cap are shown as that cap, in the icons and in the number alike.
    const int v = value < c[4] ? value : c[4];
    // Slot 0 stays null so that the index equals the number in the icon's name.
    UI* full[5] = {nullptr};
    UI* part[5] = {nullptr};
    for (int k = 1; k <= 4; ++k) {
        full[k] = row->findUI(SafeFormat("Friend_SizeNow%d", k));
        part[k] = row->findUI(SafeFormat("Friend_SizeOFFLine%d", k));
        if (full[k]) full[k]->setVisible(false);
        if (part[k]) part[k]->setVisible(false);
    }
    // stage - 1 icons are full, and partial tells whether the next is begun; the caps must rise.
    // With caps of 100, 300, 600 and 1000, a value of 150 gives stage 2 with partial 1: icon 1
    // full, icon 2 begun. A value of 300 gives stage 3 with partial 0: two full. 1000 gives stage
    // 5: all four full.
    int stage = 1, partial = 0;
    if (c[0] < v && v < c[1]) stage = 1, partial = 1;
    if (v == c[1]) stage = 2, partial = 0;
    if (c[1] < v && v < c[2]) stage = 2, partial = 1;
    if (v == c[2]) stage = 3, partial = 0;
    if (c[2] < v && v < c[3]) stage = 3, partial = 1;
    if (v == c[3]) stage = 4, partial = 0;
    if (c[3] < v && v < c[4]) stage = 4, partial = 1;
    if (v == c[4]) stage = 5, partial = 0;
    if (UI* number = row->findUI("percent")) {
        number->setText(SafeFormat("%d", v));
        // A value below every stage has no icon: the number takes the first icon's place.
        const int anchor = stage + partial - 1;
        if (UI* icon = full[anchor >= 1 && anchor <= 4 ? anchor : 1]) {
            // The number stands 20 to the right of the last icon shown: an icon at x 30 and 16
            // wide puts it at 66. The full icon gives the position even when only the begun one is
            // visible, since hiding it does not change its place.
            const float x =
                icon->getPositionX() + (anchor >= 1 ? static_cast<float>(icon->getWidth()) + 20.f : 0.f);
            number->setPosition(x, icon->getPositionY(), false);
        }
        number->setVisible(true);
    }
    for (int k = 1; k < stage && k <= 4; ++k)
        if (full[k]) full[k]->setVisible(true);
    if (partial && stage <= 4 && part[stage]) part[stage]->setVisible(true);
}

void CFriendUI::OnListBtnClick() {
    UITreeItem* row = m_tree ? m_tree->getSelect() : nullptr;
    if (!row) return;
    // Read before the selection is changed below, because a row that has left the tree may not
    // live on after that.
    const long long id = row->getParam64();
    // A tap held while the list glides may end on a row that has left the view (and goes with
    // the touch): the selection moves to the contact's row in view, or stays with the contact.
    const std::list<UITreeItem*>& rows = m_tree->getAllItemList();
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
        UITreeItem* again = nullptr;
        for (UITreeItem* r : rows)
            if (r->getParam64() == id) again = r;
        m_tree->setSelect(again);
        m_offViewSelection = again ? 0 : id;
    }
    // The first tap on a contact only selects it; a second tap on the same one opens the panel
    // that belongs to the page.
    if (id == m_lastId) {
        if (m_page == EFriend_Black) {
            if (m_blackMenu) handle()->OpenUI(m_blackMenu);
        } else if (m_page == EFriend_Enemy) {
            if (m_enemyPanel) handle()->OpenUI(m_enemyPanel);
        } else if (m_menu) {
            UI* del = child(m_menuList, "Button16");
            if (!del) del = m_menu->findUI("Button16");
            if (del) del->setText(CText::GetText(m_page == EFriend_Temp ? 421 : 422));
            // The team invitation (13) and the wedding invitation (21) are never shown together:
            // which one depends on whether a wedding is under way.
            const bool wedding = WedingSystem::isInWedding();
            panelroot::setShown(m_menuList, "Button21", wedding);
            panelroot::setShown(m_menuList, "Button13", !wedding);
            handle()->OpenUI(m_menu);
        }
    } else {
        ClearMenuUI();
    }
    // Has to come last: ClearMenuUI sets m_lastId to 0, and without this line the second tap would
    // never be recognised.
    m_lastId = id;
}

void CFriendUI::OnMenuClick(int entry) {
    // The menu closes whatever the entry is, even if the selected contact has gone and nothing
    // else happens.
    if (m_menu) handle()->CloseUI(m_menu);
    Friend_Info* f = selectedContact();
    if (!f) return;
    // Id and name are copied so that the calls below do not depend on the entry staying in the
    // list.
    const long long id = f->id;
    const std::string name = f->name;
    switch (entry) {
        case 10: {
            pk::U2GS_StartFriendBless m;
            m.playerId = id;
            m.Send();
            break;
        }
        case 11:
            // Chat, trade and team invitation (11 to 13) need the contact on line and otherwise
            // show a tip of their own; the other entries make no such check here.
            if (!f->online) {
                tip(571);
                break;
            }
            CChat::instance()->AddChatPlayerInfo(name, id, static_cast<signed char>(f->sex),
                                                 static_cast<signed char>(f->job),
                                                 static_cast<signed char>(f->level));
            CChat::instance()->setChatToPlayer(name);
            if (UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui")) menu->setVisible(false);
            break;
        case 12:
            if (!f->online) {
                tip(572);
                break;
            }
            CPlayerTrade::InviteTrade(id, name);
            break;
        case 13:
            if (!f->online) {
                tip(573);
                break;
            }
            CTeam_logicCfg::Instance()->inviteCreateJoinTeam(id);
            break;
        case 14:
            CMailWriteUI::object().Load();
            CMailWriteUI::object().initWithIDAndName(id, name);
            break;
        case 16:
            // Only the friend list asks before deleting, and the deletion then runs in
            // DealDeleteFriend. The other pages delete straight away, which the enemy panel's
            // button relies on.
            if (m_page == EFriend_Friend) {
                if (id > 0)
                    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(412), MessageBoxUI::kYesNo,
                                               &onDeleteFriend, nullptr, nullptr, kAlignCentre);
            } else {
                CFriend::Instance()->DelFriend(id, m_page);
            }
            break;
        case 17:
            // Blacking always asks first, with one question for a friend (419) and another for
            // contacts of the other pages (420).
            if (id > 0)
                MessageBoxUI::UIMessageBox(
                    CText::GetText(36), CText::GetText(m_page == EFriend_Friend ? 419 : 420),
                    MessageBoxUI::kYesNo, &onFriendtoBlack, nullptr, nullptr, kAlignCentre);
            break;
        case 18:
            askPlayerLook(id);
            break;
        case 19:
            CConSalesBank::instance()->onCheckPlayerItems(id, name);
            break;
        case 20:
            CFlowersUI::instance()->Open(id, name);
            break;
        case 21: {
            pk::U2GS_InviteOperate m;
            m.targetId = id;
            m.inviteType = 2;
            m.Send();
            break;
        }
        default:
            break;
    }
}

void CFriendUI::OnBlackClick(int entry) {
    if (m_blackMenu) handle()->CloseUI(m_blackMenu);
    Friend_Info* f = selectedContact();
    if (!f) return;
    const long long id = f->id;
    // The name is copied because entry 12 deletes the contact first and then needs the name to add
    // it as a friend; f is not to be used after the deletion.
    const std::string name = f->name;
    if (entry == 11) {
        CFriend::Instance()->DelFriend(id, EFriend_Black);
    } else if (entry == 12) {
        CFriend::Instance()->DelFriend(id, EFriend_Black);
        CFriend::Instance()->AddFriend(id, name, EFriend_Friend);
    }
}

void CFriendUI::OnAddBtnClick() {
    if (m_addBox) {
        if (m_addBox->isVisible()) {
            m_addBox->setVisible(false);
        } else {
            m_addBox->setVisible(true);
            // The text is emptied on opening, not on closing, so OnAddBoxFriend can still read it
            // while the box is being closed.
            if (auto* input = dynamic_cast<UIEditNew*>(m_addBox->findUI("InputBox1")))
                input->setText(std::string());
        }
    }
    ClearMenuUI();
    // The selection is dropped in both its forms, the row's and the one kept for a row out of
    // view; otherwise selectedContact would still return the old contact.
    if (m_tree) m_tree->setSelect(nullptr);
    m_offViewSelection = 0;
}

void CFriendUI::OnAddBoxFriend() {
    auto* input = dynamic_cast<UIEditNew*>(child(m_addBox, "InputBox1"));
    if (!input) return;
    const std::string text = input->getText();
    if (text.empty()) return;
    // The player's own name is refused here with a tip, before any request is made. An empty box
    // does nothing.
    if (text == heroName()) {
        tip(418);
        return;
    }
    // The id is 0 because only a name is known here.
    CFriend::Instance()->AddFriend(0, text, EFriend_Friend);
}

void CFriendUI::DealDeleteFriend() {
    // Runs only after a Yes. The selection is read anew and may be gone by then, in which case
    // nothing is deleted.
    if (Friend_Info* f = selectedContact()) CFriend::Instance()->DelFriend(f->id, m_page);
}

void CFriendUI::DealFriendtoBlack() {
    // Only asks for the contact to be added to the black list; it does not itself take the entry
    // off the page it came from.
    if (Friend_Info* f = selectedContact()) CFriend::Instance()->AddFriend(f->id, f->name, EFriend_Black);
}

void CFriendUI::ClearMenuUI() {
    // 0 stands for no contact, so the next tap on any row selects it and opens nothing. The enemy
    // panel and the add box are left as they are.
    m_lastId = 0;
    if (m_menu) handle()->CloseUI(m_menu);
    if (m_blackMenu) handle()->CloseUI(m_blackMenu);
}

void CFriendUI::addMenuButtons() {
    // The window is fetched inside the lambda, when the button is used, so registering the button
    // does not create it.
    worldlife::addMenuButton(9, "CFriendUI", [] { CFriendUI::instance()->load(); });
}
