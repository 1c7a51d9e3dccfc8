/*
 * Runs the magic-weapon window: three tabbed pages in one frame, plus the weapon and card state
 * that the server sends. The pages belong to other singletons; this class creates each one when it
 * is first shown, keeps its widget in m_pages and tells it when to redraw. Server messages are
 * stored even if the window was never built, and drawing is skipped until m_root exists. The usual
 * path is open, which calls init if needed, then setPage for each tab tap, then close; unInit
 * drops both the widgets and the stored state.
 */
#include "gameui/MagicSystem/MagicSystemUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/GlobalSetup.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MagicSystem/MagicBaseInfoUI.h"
#include "gameui/MagicSystem/MagicCardPages.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "Artifact.ui";
constexpr const char* kBackPack = "Origin/ArtifactBak.png";
constexpr int kTagClose = 104;
// Page tabs use 101 to 103, just below the close button's 104. onClick tells them apart by these
// numbers, so a fourth page would collide with kTagClose.
constexpr int kTagFirstPage = 101;
constexpr int kPageCount = 3;
const char* const kPageButtons[kPageCount] = {"PageButton1", "PageButton2", "PageButton3"};

}  // namespace

CMagicSystemUI::CMagicSystemUI() {
    // Starting values are set in one place, shared with the teardown.
    unInit();
}

CMagicSystemUI::~CMagicSystemUI() = default;

namespace {

// What the hero tells this panel (subscribed while it is built).
void onTrumpExpMaxChanged() {
    CMagicSystemUI::object().playerVariant_Trump_Exp_MaxChanged();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

// Loads the layout, hooks up the buttons and builds the current page. The window stays hidden;
// open shows it.
void CMagicSystemUI::init() {
    g_listening.add(heroEvents().trumpExpMaxChanged, &onTrumpExpMaxChanged);
    m_initialised = true;
    if (m_root) return;
    m_open = false;
    m_root = UIManager::Instance()->loadUI(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &CMagicSystemUI::onClick, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
        close->setTag(kTagClose);
    }
    for (int i = 0; i < kPageCount; ++i) {
        UI* tab = m_root->findUI(kPageButtons[i]);
        if (!tab) continue;
        // Pages switch on touch-down, as the tabs of the other growth windows do.
        tab->setEvent(TEventType_TouchBegan, &CMagicSystemUI::onClick, nullptr);
        tab->setTag(kTagFirstPage + i);
    }
    // No page widget exists yet, so this goes through initPage and attaches the first page.
    setPage(m_page);
    updateTabStatus(m_page);
}

// Stops listening to the hero first, so no event can reach a half-cleared panel. The cards are
// forgotten too: until the next detail message, isActive is false for all of them.
void CMagicSystemUI::unInit() {
    g_listening.clear();
    m_initialised = false;
    m_root = nullptr;
    m_open = false;
    m_page = 0;
    m_info.reset();
    m_levelRow = nullptr;
    m_cards.clear();
    // The loop variable is a reference, so the array slots themselves are set to null.
    for (UI*& p : m_pages) p = nullptr;
    CMagicBaseInfoUI::object().uninit();
    CMagicCardEquipUI::object().uninit();
    CMagicCardRecastUI::object().uninit();
    CMagicTipsUI::object().unInit();
}

// Shows the window, optionally on a given page; -1 keeps the page last used. If it is already open
// the call returns at once, and the requested page is not applied.
void CMagicSystemUI::open(int page) {
    if (!m_root) init();
    if (!m_root || m_open) return;
    ImageCenter::instance()->LoadResource(kBackPack);
    CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    // The three settings serve here as the minimum hero level for each tab. With thresholds 0, 20
    // and 40, a level 30 hero sees the first two tabs. Missing settings count as 0 and show all
    // the tabs.
    const int thresholds[kPageCount] = {g ? g->maxHonor : 0, g ? g->maxCoin : 0, g ? g->maxContribute : 0};
    for (int i = 0; i < kPageCount; ++i)
        if (UI* tab = m_root->findUI(kPageButtons[i])) tab->setVisible(level >= thresholds[i]);
    m_open = true;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    CMagicCardEquipUI::object().onShow(true);
    CMagicCardRecastUI::object().updateUI();
    CMagicBaseInfoUI::object().updateUI(0);
    if (page != -1) setPage(page);
}

// Undoes open step by step. The m_open test keeps the image load and unload in pairs, so a second
// close does not unload again.
void CMagicSystemUI::close() {
    if (!m_open) return;
    ImageCenter::instance()->UnLoadResource(kBackPack);
    CMagicBaseInfoUI::object().onClose();
    CMagicCardEquipUI::object().onShow(false);
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    CMagicTipsUI::object().close();
    m_open = false;
}

// Switches tabs. An index outside 0 to 2 is refused, because it would reach beyond m_pages.
void CMagicSystemUI::setPage(int page) {
    if (page < 0 || page >= kPageCount) return;
    updateTabStatus(page);
    // The old page has to be hidden while m_page still names it. Choosing the current page again
    // hides it and shows it once more below.
    if (m_pages[m_page]) m_pages[m_page]->setVisible(false);
    m_page = page;
    if (m_pages[page])
        m_pages[page]->setVisible(true);
    else
        initPage(page);
    CMagicTipsUI::object().close();
    refreshPage(page);
}

// Fetches a page's widget from its singleton and attaches it to the window. If the page has none,
// the slot stays null and the next setPage tries again.
void CMagicSystemUI::initPage(int page) {
    if (page < 0 || page >= kPageCount || !m_root) return;
    UI* ui = nullptr;
    switch (page) {
        case 0:
            ui = CMagicBaseInfoUI::object().getUI();
            break;
        case 1:
            ui = CMagicCardEquipUI::object().getUI();
            break;
        default:
            ui = CMagicCardRecastUI::object().getUI();
            break;
    }
    m_pages[page] = ui;
    if (ui) {
        // A widget that already has a parent is not added a second time.
        if (!ui->getParent()) m_root->addChild(ui);
        ui->setVisible(true);
    }
}

void CMagicSystemUI::updateTabStatus(int page) {
    // The pressed look follows the page shown.
    if (!m_root) return;
    for (int i = 0; i < kPageCount; ++i)
        if (UI* tab = m_root->findUI(kPageButtons[i])) tab->setDown(i == page);
}

void CMagicSystemUI::refreshPage(int page) {
    // Without the window there are no pages to draw.
    if (!m_root) return;
    switch (page) {
        case 0:
            CMagicBaseInfoUI::object().updateUI(0);
            break;
        case 1:
            CMagicCardEquipUI::object().updateUI();
            break;
        case 2:
            CMagicCardRecastUI::object().updateUI();
            break;
        default:
            break;
    }
}

// One static handler serves the close button and the tabs, since the event takes a plain function;
// the tag decides which method runs.
void CMagicSystemUI::onClick(UI* widget, void* data) {
    if (!widget) return;
    CMagicSystemUI* w = instance();
    if (widget->getTag() == kTagClose)
        w->onBtnCloseClick(widget, data);
    else
        w->onBtnTabClick(widget, data);
}

void CMagicSystemUI::onBtnCloseClick(UI*, void*) {
    close();
}

void CMagicSystemUI::onBtnTabClick(UI* widget, void*) {
    if (!widget) return;
    const int tag = widget->getTag();
    if (tag == m_page + kTagFirstPage) return;
    // Tag 102 gives page 1. An unrelated tag gives an index out of range, which setPage refuses.
    setPage(tag - kTagFirstPage);
}

// Replaces the whole stored state with the server's list, so a card missing from the message
// becomes inactive. The same progress goes to m_info, which keeps the list in message order, and
// to m_cards, which serves lookup by id.
void CMagicSystemUI::onRecv_MagicInfo(pk::GS2U_TrumpDetail* msg) {
    if (!msg) return;
    if (!m_info) m_info = std::make_unique<pk::GS2U_TrumpDetail>();
    m_info->level = msg->level;
    m_info->exp = msg->exp;
    m_info->extraValue = msg->extraValue;
    m_info->cards.clear();
    m_cards.clear();
    for (pk::cardDetail& c : msg->cards) {
        if (c.cardId <= 0) continue;
        // The server counts the card that was gained; progress starts after it.
        if (c.progress > 0) --c.progress;
        m_info->cards.push_back(c);
        m_cards[c.cardId] = SCardInfo{true, c.progress};
    }
    // Null if the table has no row for this level.
    m_levelRow = CMagicWeaponConfig::instance()->getDataByLevel(m_info->level);
    refreshPage(m_page);
    if (CHero* hero = currentHero()) hero->update_magic_weapon(m_info->level);
}

void CMagicSystemUI::onRecv_TrumpNewExp(pk::GS2U_TrumpNewExp* msg) {
    if (!msg) return;
    // The experience message may come before any detail message; the record is then created with
    // its other fields at their defaults.
    if (!m_info) m_info = std::make_unique<pk::GS2U_TrumpDetail>();
    m_info->exp = msg->exp;
    // Only the first page is redrawn for experience; the others are refreshed by setPage when
    // chosen.
    if (m_root && m_page == 0) CMagicBaseInfoUI::object().updateUI(0);
}

void CMagicSystemUI::playerVariant_Trump_Exp_MaxChanged() {
    if (m_root && m_page == 0) CMagicBaseInfoUI::object().updateUI(0);
}

bool CMagicSystemUI::isActive(int cardId) const {
    auto it = m_cards.find(cardId);
    return it != m_cards.end() && it->second.active;
}

// An unknown card reports 0, just like a newly gained one, so isActive is needed to tell them
// apart.
int CMagicSystemUI::getProgress(int cardId) const {
    auto it = m_cards.find(cardId);
    return it == m_cards.end() ? 0 : it->second.progress;
}

UI* getUIByName(const char* name) {
    if (!name) return nullptr;
    // A plain widget named after the file, one child per record; autoreleased.
    UI* root = ::getUI(name);
    if (root) root->setName(name);
    return root;
}

void pk::OnGS2U_TrumpDetail(pk::GS2U_TrumpDetail* msg) {
    CMagicSystemUI::object().onRecv_MagicInfo(msg);
}

void pk::OnGS2U_TrumpNewExp(pk::GS2U_TrumpNewExp* msg) {
    CMagicSystemUI::object().onRecv_TrumpNewExp(msg);
}

void CMagicSystemUI::addMenuButtons() {
    // The window is looked up when the button is pressed, not when it is registered, and opens on
    // the page last used.
    worldlife::addMenuButton(20, "CMagicSystemUI", [] { CMagicSystemUI::instance()->open(-1); });
}
