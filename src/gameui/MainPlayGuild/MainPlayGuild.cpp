/*
 * Builds and runs the gameplay menu, a grid of feature buttons on two layout roots. init() loads
 * the roots and reads the "playmenu" table into m_entries; each opening through show() works out
 * which entries are unlocked and rebuilds the grid. A tap goes from OnBtnMenuButton() to
 * openFeature(), which picks the window by the button's tag, and then the menu closes. Other code
 * switches an entry's hint with setShowAnim(), and update() carries that state to the buttons and
 * to the count badges on the main screen.
 */
#include "gameui/MainPlayGuild/MainPlayGuild.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/FeatureTable.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/CommentUI.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GrowUpUI.h"
#include "gameui/HeadWearUI.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/MainActivity/MainActivity.h"
#include "gameui/Marriage/RingSystemUI.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SpreaderUI.h"
#include "gameui/StrengthGrowUp.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/TopUi/TopUi.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/OnlineAwardUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "graphics/Animation.h"

namespace {
constexpr const char* kPanel1 = "main_tck.ui";
constexpr const char* kPanel2 = "main_JLBack.ui";
constexpr int kCell = 70;
constexpr int kHintSprite = 4;
constexpr int kHintAnim = 8;
constexpr int kHintRectFrame = 16;
constexpr int kCentred = 4;  // the layout's centre alignment

// The two layout roots, shared by every call.
UI* s_panel2 = nullptr;  // main_JLBack.ui
UI* s_panel1 = nullptr;  // main_tck.ui

int heroLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

// Drops the panel's open/close record, moves it (also as its rest place) and registers it
// again (fade in place, not exclusive).
void resetPosAndAddHandleToOpen(UI* root, float x, float y) {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    handle->DelHandleUI(root);
    root->setPosition(x, y, false);
    handle->AddHandleUI(root, 16, false);
}

// The window is shown first and then switched to the page; entries 3, 6, 7 and 27 differ only in
// that page.
void openArena(int page) {
    CChampionMainUI::instance()->ShowMainUI();
    CChampionMainUI::instance()->SwithPage(page);
}

// Opens the feature of a button; false when the menu must stay open.
bool openFeature(int tag) {
    switch (tag) {
        case 1:
            CWelfareUI::instance()->open(0);
            break;
        case 2:
            StrengthGrowUp::instance()->IsShowMainUI(true);
            break;
        case 3:
            openArena(2);
            break;
        case 4:
            CSlaveSystemMainUI::instance()->ShowMainUI(true);
            break;
        case 5:
            CShenMiTianLaoUI::instance()->SendToOpenShenMiTianLao();
            break;
        case 6:
            openArena(0);
            break;
        case 7:
            openArena(1);
            break;
        case 8:
            CTopUi::instance()->show(true);
            break;
        case 9:
            // A loaded Welfare.ui without an open/close record gets one before the window is
            // opened. The check keeps it from being registered twice.
            if (UI* welfare = UIManager::Instance()->findUI("Welfare.ui");
                welfare && !CMainUIOpenCloseHandle::instance()->getUIHandleData(welfare))
                CMainUIOpenCloseHandle::instance()->AddHandleUI(welfare, 2, false);
            CWelfareUI::instance()->open(2);
            break;
        case 10:
            CLevelGiftUI::instance()->show(true);
            break;
        case 11:
            CSevenDaysGift::instance()->IsShowMainUI(true);
            break;
        case 12:
            if (COnlineAwardUI::instance()->IsShow()) {
                COnlineAwardUI::instance()->IsShowMainUI(true);
                COnlineAwardUI::instance()->setOnlineUIIsOpenTag(true);
            } else {
                // The one case that keeps the menu open: there is no online award to show, so the
                // player gets a tip and can pick something else.
                MessageTips::instance()->showMessageTips(CText::GetText(2575));
                return false;
            }
            break;
        case 13:
            CWelfareUI::instance()->open(4);
            break;
        case 14:
            COpenServerActive::instance()->isShowMainUI(true);
            break;
        case 15:
            CYueKaZhiZunKaBack::instance()->ShowUI(true);
            break;
        case 16:
            CGrowUpUI::instance()->Open();
            break;
        case 17:
            CShop::instance()->ShowActiveCodeUI(true);
            break;
        case 18:
            // The same flag makes checkIsOpen(18) leave this button out of the grid. If it is set
            // the window stays shut, but the menu still closes.
            if (!Variant::instance()->getWorldVariantFlag(1, 6)) UpdateMessage::object().show(true);
            break;
        case 19:
            VIPZORUI::instance()->IsShowUI(true, 0);
            break;
        // The activity hub has no button of its own on the main screen: entry 20 opens it.
        case 20:
            mainActivity::instance()->show(true);
            break;
        case 21:
            spreaderUI::Instance()->Open();
            break;
        case 22:
            CCommentUI::instance()->show(true);
            break;
        case 23:
            CNewZORZP::instance()->ShowUI(true);
            break;
        case 24:
            OnBtnReadLoveMail(nullptr, nullptr);
            break;
        case 25:
            // Below level 40 only a tip appears, and unlike entry 12 the menu closes all the same.
            if (heroLevel() >= 40)
                OnlineSurveyUI::instance()->show();
            else
                MessageTips::instance()->showMessageTips(CText::GetText(1190));
            break;
        case 26:
            CRingSyestemUI::Instance()->ShowRingUI(true);
            break;
        case 27:
            openArena(3);
            break;
        case 28:
            CCrossServerBattleUI::instance()->show(true);
            break;
        case 29:
            CZORExpedition::instance()->SendToOpen(false);
            break;
        case 30:
            CTalismanBaseUI::instance()->ShowTalismanBaseUI(true);
            break;
        case 31:
            CHeadWearUI::instance()->show(true);
            break;
        default:
            // An unknown tag opens nothing, yet the menu closes because the result is still true.
            break;
    }
    return true;
}
}  // namespace

// Adds a hint effect to the button as its child and returns it hidden; the caller decides when it
// shows. Gives null for a null button or if the widget made is no UIAnimation, so the result must
// be checked. It is centred, at (35, 35) on a 70 by 70 button, and ignores touches so that taps
// still reach the button.
UI* makeHintAnimation(UI* button) {
    if (!button) return nullptr;
    UIData record;
    record.name = "tishi";
    record.type = UIType_Animation;
    auto* hint = dynamic_cast<UIAnimation*>(record.createUI());
    if (!hint) return nullptr;
    hint->setAnimationInfo(kHintSprite, ACTORTYPE_OTHER_SFX1, kHintAnim, 1.f, -1, 0, 1);
    // Drawn over the whole button, whatever the size of the sheet's frame.
    hint->coverBox(kHintRectFrame, static_cast<float>(button->getWidth()),
                   static_cast<float>(button->getHeight()));
    hint->setPosition(static_cast<float>(button->getWidth()) / 2.f,
                      static_cast<float>(button->getHeight()) / 2.f, false);
    hint->setIgnoreTouch(true);
    hint->setVisible(false);
    button->addChild(hint);
    return hint;
}

// Losing either root counts as losing both, since the menu switches between them.
bool mainPlayGuild::rootGone() {
    return !(panelroot::held(s_panel1, kPanel1) && panelroot::held(s_panel2, kPanel2));
}

// Turns a layout's file name into the number setCurPanel() takes; null or another name gives -1.
int mainPlayGuild::getTypeByName(const char* file) {
    if (!file) return -1;
    const std::string f = file;
    if (f == kPanel2) return 2;
    if (f == kPanel1) return 1;
    return -1;
}

// Finds or loads both roots, hides them and binds a touch on each to close it, then reads the
// menu's rows. A root that can't be loaded leaves its pointer null and the other one usable.
void mainPlayGuild::init() {
    for (const char* file : {kPanel2, kPanel1}) {
        UI* r = UIManager::Instance()->findUI(file);
        if (!r) r = UIManager::Instance()->loadUIOrNull(file, true, 0);
        (file == kPanel1 ? s_panel1 : s_panel2) = r;
        if (!r) continue;
        m_curPanel = r;
        m_container = r->findUI("null11");
        r->setVisible(false);
        r->setEvent(TEventType_TouchBegan, &ClickFelidcloseUI, panelroot::intData(getTypeByName(file)));
    }
    // The loop left m_curPanel on whichever root loaded last, so the first panel is chosen
    // explicitly here.
    setCurPanel(1);
    m_entries.clear();
    using D = PlayGuildMenuData;
    TTableGroup tables;
    tables.Load("playmenu");
    const bool loaded = withTable(tables, "playmenu", [&](const TTable& t) {
        const int showing = t.GetFiledIndex("isShowing");
        forEachRow<D>(t,
                      {{{"buttonID", &D::buttonID},
                        {"Level", &D::Level},
                        {"mission_ID", &D::mission_ID},
                        {"mianban", &D::mianban}},
                       {{"name", &D::name}, {"iconPath", &D::iconPath}}},
                      [&](D& row, const TableRow& at) {
                          // The button's tag is what OnBtnMenuButton() hands to openFeature(), so
                          // the table's buttonID must match a case there.
                          row.widgetTag = row.buttonID;
                          // A table without the isShowing column shows every row; with it, rows
                          // holding 0 never enter m_entries.
                          row.isShowing = showing < 0 || at.field(showing) != 0;
                          row.iconPath += ".png";
                          if (row.isShowing) m_entries.push_back(row);
                      });
    });
    // If the table is missing, the code leaves before m_initialised is set, with the entries
    // already cleared.
    if (!loaded) return;
    m_initialised = true;
    m_hidden.fill(0);
    // Must follow the fill, which would undo it. The love-mail entry stays out of the grid until
    // ShowIcon(24) is called.
    HideIcon(24);
    // The rows are new, so the hint of entry 12 is taken over from the online award window, but
    // only if that object already exists.
    if (COnlineAwardUI* online = COnlineAwardUI::existing()) setShowAnim(12, online->hintOn());
}

// Replaces the rows without reading the table. The hidden flags stay, and nothing is drawn until
// the next findMenu() or createMenu().
void mainPlayGuild::setEntries(const std::vector<PlayGuildMenuData>& rows) {
    m_entries = rows;
    m_initialised = true;
}

// The entries hold pointers to hint widgets inside the panels, so they are cleared along with the
// children; update() would otherwise reach for removed widgets.
void mainPlayGuild::unInit() {
    if (s_panel1 && s_panel2) {
        s_panel1->removeAllChildrenWithCleanup(true);
        s_panel2->removeAllChildrenWithCleanup(true);
    }
    s_panel1 = s_panel2 = nullptr;
    m_curPanel = nullptr;
    m_container = nullptr;
    m_initialised = false;
    m_entries.clear();
    m_hidden.fill(0);
}

// 1 selects the first root and any other number the second, so 2 and 3 share a root. Panel and
// container have to change together, as createMenu() fills the container of the current panel.
void mainPlayGuild::setCurPanel(int n) {
    m_curPanel = n == 1 ? s_panel1 : s_panel2;
    m_container = panelroot::child(m_curPanel, "null11");
}

// Gives back only 1 or 2: a menu opened as 3 reports 2, and with no current panel the answer is 1.
int mainPlayGuild::getCurPanelType() const {
    return (m_curPanel && m_curPanel == s_panel2) ? 2 : 1;
}

// Reads a world variant flag for the few buttons that have one. Mind the sense: true makes
// createMenu() leave the button out. Ids without a flag give false and are kept.
bool mainPlayGuild::checkIsOpen(int id) {
    int bit = -1;
    switch (id) {
        case 6:
            bit = 16;
            break;
        case 7:
            bit = 12;
            break;
        case 13:
            bit = 13;
            break;
        case 17:
            bit = 3;
            break;
        case 18:
            bit = 6;
            break;
        default:
            return false;
    }
    return Variant::instance()->getWorldVariantFlag(1, bit) != 0;
}

// Only marks the id, ignoring one outside 0 to kFlags - 1. A grid already on screen changes when
// createMenu() next runs.
void mainPlayGuild::HideIcon(int id) {
    if (id >= 0 && id < kFlags) m_hidden[id] = 1;
}

void mainPlayGuild::ShowIcon(int id) {
    if (id >= 0 && id < kFlags) m_hidden[id] = 0;
}

bool mainPlayGuild::isHideBtn(int id) const {
    return id >= 0 && id < kFlags && m_hidden[id] != 0;
}

// Sets the wish on the first entry with this id; the widget follows in update(). An unknown id is
// ignored.
void mainPlayGuild::setShowAnim(int id, bool on) {
    for (PlayGuildMenuData& e : m_entries) {
        if (e.buttonID == id) {
            e.showAnim = on;
            return;
        }
    }
}

// Refreshes the hint of entry 18, asking UpdateMessage only if the menu has such an entry.
void mainPlayGuild::isShowTishi() {
    for (const PlayGuildMenuData& e : m_entries)
        if (e.buttonID == 18) {
            setShowAnim(18, UpdateMessage::object().isWarnUpdate());
            return;
        }
}

// An entry opens when the hero's level is reached and its mission, if any, is done. With Level 30
// and mission 0 it is locked at 29 and open at 30; without a hero the level counts as 0. The
// states must be set before createMenu(), which draws the locks from them.
void mainPlayGuild::findMenu() {
    const int level = heroLevel();
    for (PlayGuildMenuData& e : m_entries)
        e.isOpen =
            level >= e.Level && (e.mission_ID == 0 || CTaskMgr::instance()->getTaskIsDone(e.mission_ID));
    isShowTishi();
    createMenu();
}

void mainPlayGuild::createMenu() {
    // These pointers lead to children removed just below, and update() uses any that aren't null,
    // so they go first, even when there is no container.
    for (PlayGuildMenuData& e : m_entries) e.hintAnim = nullptr;
    if (!m_container) return;
    m_container->removeAllChildrenWithCleanup(true);
    const int height = m_container->getHeight();
    int c = 0;
    for (PlayGuildMenuData& e : m_entries) {
        if (e.mianban != m_panelNumber || checkIsOpen(e.buttonID) || isHideBtn(e.buttonID)) continue;
        UI* button = UI::node();
        button->setName(e.name);
        button->setSize(kCell, kCell);
        button->setAlign(UIAlignBits(kCentred));
        // Four columns from the container's top; the layout's y runs down from that top.
        const int left = 5 + 75 * (c % 4);
        const int top = 15 + 82 * (c / 4);
        button->setPosition(left, height - top - kCell);
        button->setTag(e.widgetTag);
        button->setSubImage(1, "UI/LRes/" + e.iconPath);
        bool fresh = true;
        // Entries sharing a widgetTag get one button between them: once an earlier one has its
        // hint, a later one isn't added to the container.
        for (const PlayGuildMenuData& other : m_entries)
            if (&other != &e && other.hintAnim && other.widgetTag == e.widgetTag) fresh = false;
        if (fresh) {
            e.hintAnim = makeHintAnimation(button);
            m_container->addChild(button);
        }
        button->setEvent(TEventType_TouchEnded, &OnBtnMenuButton, nullptr);
        if (!e.isOpen) {
            UI* lock = UI::node();
            lock->setSize(kCell, kCell);
            lock->setAlign(UIAlignBits(kCentred));
            lock->setImage("UI/LRes/ItemLock.png", false);
            lock->setPosition(0, 0);
            // The lock covers the whole cell and has a handler that does nothing, in place of the
            // button's own that opens the feature.
            lock->setEvent(TEventType_TouchEnded, &onPlayGuildBtnClick_BackButton, nullptr);
            // From level 2 up the text names the level needed. An entry with Level 0 or 1 can be
            // locked by its mission and takes text 1189.
            lock->setText(SafeFormat(CText::GetText(e.Level >= 2 ? 2449 : 1189).c_str(), e.Level));
            button->addChild(lock, 0, e.widgetTag);
        }
        ++c;
    }
}

bool mainPlayGuild::isShown() const {
    return m_curPanel && m_curPanel->isVisible();
}

// Opens or closes the menu in layout `n`: 1 uses the first root, 2 and 3 the second at different
// places. The grid is rebuilt on every opening, so new levels, missions and hidden flags take
// effect then.
void mainPlayGuild::show(bool open, int n) {
    if (!m_curPanel) return;
    setCurPanel(n);
    if (!m_curPanel) return;
    if (open) {
        // Layout 3 shows the same entries as 2; only its position differs.
        m_panelNumber = (n == 2 || n == 3) ? 2 : n;
        findMenu();
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    // Places the panel from the screen's right and top. On a 1136 by 640 screen, layout 1 goes to
    // (771, 420), 2 to (836, 425) and 3 to (901, 425). This comes before OpenUI() and CloseUI()
    // because it replaces the panel's open/close record, which they work with.
    if (n == 1)
        resetPosAndAddHandleToOpen(m_curPanel, W - 350 - 15, H - 245 + 25);
    else if (n == 2)
        resetPosAndAddHandleToOpen(m_curPanel, W - 350 + 50, H - 245 + 30);
    else
        resetPosAndAddHandleToOpen(m_curPanel, W - 350 + 115, H - 245 + 30);
    if (open) {
        UIManager::Instance()->setOnlyMessage(m_curPanel);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_curPanel);
        Log::GetInstance()->info_out("gameplay menu shown panel=%d", m_panelNumber);
    } else {
        // Undoes the setOnlyMessage() of the opening; the two calls belong together.
        UIManager::Instance()->setOnlyMessage(nullptr);
        CMainUIOpenCloseHandle::instance()->CloseUI(m_curPanel);
    }
}

// Counts the entries of panel `n` whose hint is switched on; update() shows it as the badge
// number.
int mainPlayGuild::GetGuildNum(int n) const {
    int count = 0;
    for (const PlayGuildMenuData& e : m_entries)
        if (e.mianban == n && e.showAnim) ++count;
    return count;
}

// An unknown name gives 0, the same as an entry without a level requirement. The overload by id
// does likewise.
int mainPlayGuild::GetOpenLevel(const std::string& name) const {
    for (const PlayGuildMenuData& e : m_entries)
        if (e.name == name) return e.Level;
    return 0;
}

int mainPlayGuild::GetOpenLevel(int id) const {
    for (const PlayGuildMenuData& e : m_entries)
        if (e.buttonID == id) return e.Level;
    return 0;
}

// Carries the showAnim states to the widgets: first the hints in the grid, then the badges on
// "Main_Map.ui". The grid part works even when that layout isn't loaded.
void mainPlayGuild::update(float) {
    bool hinted1 = false, hinted2 = false;
    for (const PlayGuildMenuData& e : m_entries) {
        if (e.hintAnim) e.hintAnim->setVisible(e.showAnim);
        if (e.showAnim && e.mianban == 1) hinted1 = true;
        if (e.showAnim && e.mianban == 2) hinted2 = true;
    }
    UI* corner = UIManager::Instance()->findUI("Main_Map.ui");
    if (!corner) return;
    if (UI* opener = corner->findUI("shenmitianlao")) {
        if (UI* badge = opener->findUI("tishil")) {
            if (hinted1) badge->setText(GetGuildNum(1));
            badge->setVisible(hinted1);
        }
    }
    const bool shortShown = CGameMainUI::object().getMainShortBtnShowState();
    // Both buttons stand for panel 2 and carry the same count, but only one badge shows at a time,
    // chosen by whether the short main buttons are out.
    for (const char* name : {"hd1", "hd2"}) {
        UI* button = corner->findUI(name);
        if (!button) continue;
        UI* badge = button->findUI("jl_pic");
        if (!hinted2) {
            if (badge) badge->setVisible(false);
            continue;
        }
        // The badge is made the first time a hint is due and found again by its name "jl_pic"
        // afterwards, so each button gets only one.
        if (!badge) {
            badge = UI::node();
            badge->setName("jl_pic");
            badge->setSize(38, 38);
            badge->setAlign(UIAlignBits(kCentred));
            badge->setImage("ts2.png", false);
            badge->setIgnoreTouch(true);
            badge->setPosition((button->getWidth() - 38) / 2, (button->getHeight() - 38) / 2);
            button->addChild(badge);
        }
        badge->setText(GetGuildNum(2));
        const bool first = std::string(name) == "hd1";
        badge->setVisible(first ? shortShown : !shortShown);
    }
}

// The event data holds the panel number that init() bound to the touched root.
void ClickFelidcloseUI(UI*, void* type) {
    mainPlayGuild::instance()->show(false, panelroot::dataInt(type));
}

void OnBtnMenuButton(UI* button, void*) {
    if (!button) return;
    mainPlayGuild* m = mainPlayGuild::instance();
    const int tag = button->getTag();
    Log::GetInstance()->info_out("gameplay menu button=%d", tag);
    // The feature opens first and the menu closes after it; a false result leaves the menu up.
    if (!openFeature(tag)) return;
    m->show(false, m->getCurPanelType());
}

void onPlayGuildBtnClick_BackButton(UI*, void*) {}
