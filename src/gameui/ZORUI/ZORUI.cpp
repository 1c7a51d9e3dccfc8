// The companion window's frame: building the root and its pages, opening and closing, the page
// switch and refresh, the per-frame countdowns and the frame's button callbacks.
#include "gameui/ZORUI/ZORUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/PetCfg.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORCardTips.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORUI/ZORPosLevel.h"
#include "gameui/ZORUI/ZORUIParts.h"
#include "graphics/Animation.h"

namespace {

// close() unloads this pack and the map pack, so open() loads both again although init() already
// did. The window pack is loaded by init() alone and close() leaves it in place.
constexpr const char* kBackPack = "Origin/wen/PlayerBack.wen";
constexpr const char* kMapPack = "Origin/wen/lrtbmap.wen";
// Class icons, card backs, step numbers and the skill marks of the pages.
constexpr const char* kWindowPack = "ImageCenter/ZorWindow.bui";

// Either name may be null, and the code that walks the rows has to test the tab name before it
// looks the widget up.
struct PageRow {
    const char* tab;    // null: the page has no tab
    const char* panel;  // null: another panel draws the page
};

// Indexed by the ZOR_PAGE_ constants, so the rows must keep the order of those constants: a row
// out of place would give a page another page's tab and layout. The second row has neither name,
// so init() binds no tab for it.
const PageRow kPages[ZOR_PAGE_COUNT] = {
    {"PageButton11", "ZOR_Main.ui"},    {nullptr, nullptr},
    {"PageButton18", "ZOR_ZLMain.ui"},  {"PageButton19", "ZOR_LRRW1.ui"},
    {"PageButton20", "ZOR_BSMain.ui"},  {"PageButton21", "ZOR_BSFKMain.ui"},
    {"PageButton22", "ZORStore.ui"},    {"PageButton23", nullptr},
    {"PageButton24", nullptr},          {"PageButton25", nullptr},
    {"PageButton26", "ZOR_Tb_main.ui"},
};

// The shop tab waits for its function to unlock.
constexpr int kShopFunction = 31;

// A page whose layout is not shipped is left out instead of built empty.
UI* loadPage(UI* root, const char* file) {
    // The existence check needs the "UI/" prefix while loadChild takes the bare name. The file
    // name must not be null, so rows whose panel is null must not be passed in here. Callers have
    // to expect a null result.
    if (!eng::FileUtils::getInstance()->isFileExist(std::string("UI/") + file)) return nullptr;
    return root->loadChild(file);
}

// The number itself travels in the pointer value, so nothing is allocated or freed.
// onZORPageSwitch turns it back with zorui::dataInt.
void* pageData(int page) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(page));
}

}  // namespace

namespace zorui {

// Accepts a null widget, which lets callers pass the result of findUI straight in: a button
// missing from a layout is left unbound. The page that findUI is called on must still be checked
// first.
void bind(UI* w, TEventType type, UIEventFun fn, void* data) {
    if (w) w->setEvent(type, fn, data);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Null when no companion is in the fight location. Callers must test for it, as getZORLevel and
// switchPage do.
const PlayerPetData* fightingPet() {
    return CHeroPet::instance()->FindPetDataByLocation(PetFightLocation_Fight);
}

}  // namespace zorui

using zorui::bind;
using zorui::setShown;

// Null has two meanings here: the number is out of range, or the page has no panel stored, for
// instance because its layout is missing.
UI* ZORUI::getPage(int page) const {
    return page >= 0 && page < ZOR_PAGE_COUNT ? m_pages[page] : nullptr;
}

UI* ZORUI::getTab(int page) const {
    return page >= 0 && page < ZOR_PAGE_COUNT ? m_tabs[page] : nullptr;
}

// False as well when the root could not be loaded, so code that checks this first needs no
// separate null test for the root.
bool ZORUI::isOpen() const {
    return m_root && m_root->isVisible();
}

// -1 means no companion is fighting, which keeps that case apart from any real level, 0 included.
int ZORUI::getZORLevel() const {
    const PlayerPetData* pet = zorui::fightingPet();
    return pet ? pet->level : -1;
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onCompanionShown(const PlayerPetData& card) {
    ZORUI::instance()->UpdateData(card);
}

void onCompanionPage() {
    ZORUI::instance()->UpdatePage();
}

// Calls the change page's refresh directly, without the checks UpdatePage makes for an open window
// and the current page.
void onCompanionChangePage() {
    ZORUI::instance()->Update_Change_Page();
}

void onChangeCoolTime(float s) {
    ZORUI::instance()->setChangeCoolTime(s);
}

void onCompanionsChanged() {
    ZORUI::instance()->UpdatePage();
}

// A positive answer only raises the flag that one has arrived; a negative one ends the run of
// learning all skills.
void onSkillLearnAnswer(bool answered) {
    if (answered)
        ZORUI::instance()->setLearnReturn(true);
    else
        ZORUI::instance()->setIsLearningAll(false);
}

void onRenamed() {
    ZORUI::instance()->closeChangeName();
}

// Holds the window's subscriptions for as long as it is built. init() fills it and unInit()
// empties it.
ModelSubscriptions g_listening;

}  // namespace

// Builds the window in a fixed order: subscriptions, images, root, tabs, overview page, rename
// popup, then the remaining pages. Without the root layout it stops with m_root null, which
// open(), close() and isOpen() allow for. Without the rename layout it stops before buildPages, so
// of the window's own pages only the overview has been loaded.
void ZORUI::init() {
    // Emptied before subscribing, so that a second build does not leave each handler registered
    // twice.
    g_listening.clear();
    HeroEvents& e = heroEvents();
    g_listening.add(e.fightingCardChanged, &onCompanionShown);
    g_listening.add(e.companionOutChanged, &onCompanionPage);
    g_listening.add(e.skillLearned, [](int) { onCompanionPage(); });
    g_listening.add(e.skillForgotten, [](int) { onCompanionPage(); });
    g_listening.add(e.companionsChanged, &onCompanionChangePage);
    g_listening.add(e.changeCoolDownStarted, &onChangeCoolTime);
    // The second handler for the same event. The one added above refreshes the change page, this
    // one refreshes whichever page is current.
    g_listening.add(e.companionsChanged, &onCompanionsChanged);
    g_listening.add(e.skillLearnAnswered, &onSkillLearnAnswer);
    g_listening.add(e.companionsRenamed, &onRenamed);
    // Set before anything loads: a window whose layout is missing is not read again on every
    // access (the per-frame update asks for the window 40 times a second).
    m_initialised = true;
    ImageCenter* images = ImageCenter::instance();
    // Loads the card back of each quality in the table, skipping rows whose field names no file.
    for (const auto& [quality, row] : *PetQualityObtCfg::instance()->getPetCfgTable())
        if (zorui::namesFile(row.Pet_Quality_back)) images->LoadResource(row.Pet_Quality_back.c_str());
    images->LoadResource(kBackPack);
    images->LoadResource(kMapPack);
    images->LoadResource(kWindowPack);
    m_autoComeback = 0;
    m_firstRefresh = true;
    m_learnAll = false;
    m_learnReturn = false;

    m_root = UIManager::Instance()->loadUIOrNull("ZOR_BASE.ui", true, 0);
    if (!m_root) {
        Log::GetInstance()->info_out("companion window: ZOR_BASE.ui cannot be loaded");
        return;
    }
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    // The root must be registered here because open() and close() show and hide it through this
    // handler and not with setVisible.
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    for (int page = 0; page < ZOR_PAGE_COUNT; ++page) {
        if (!kPages[page].tab) continue;
        m_tabs[page] = m_root->findUI(kPages[page].tab);
        bind(m_tabs[page], TEventType_TouchEnded, &onZORPageSwitch, pageData(page));
    }
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &onZORPageClose, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    // Must run before the help button is looked up below, since that lookup goes through
    // m_pages[ZOR_PAGE_QUANLAN], which this call fills.
    bindOverview();

    m_renamePopup = UIManager::Instance()->loadUIOrNull("Pet_Changename.ui", true, 0);
    if (!m_renamePopup) {
        Log::GetInstance()->info_out("companion window: Pet_Changename.ui cannot be loaded");
        return;
    }
    m_renamePopup->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_renamePopup, 2, false);
    // The cast gives null when the widget is missing or of another type, hence the test before the
    // limit of six characters is set.
    m_nameEdit = dynamic_cast<UIEditNew*>(m_renamePopup->findUI("PanelBase41"));
    if (m_nameEdit) m_nameEdit->setMaxCharCount(6);
    // Both buttons share one callback, which tells them apart by the pointer alone: 1 is not null
    // and confirms the name, null on the other button closes the popup.
    bind(m_renamePopup->findUI("Button21"), TEventType_TouchEnded, &onPetChangeNameBtnUP, zorui::intData(1));
    bind(m_renamePopup->findUI("Button22"), TEventType_TouchEnded, &onPetChangeNameBtnUP, nullptr);
    if (UI* help = panelroot::child(m_pages[ZOR_PAGE_QUANLAN], "help1")) {
        // The help handler is shared between pages, and the tag tells them apart: 1883 here, 1887
        // on the page built by bindHuDong.
        help->setTag(1883);
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
    }
    buildPages();
}

// Makes the overview the starting page. Its tab is pressed and m_currentPage set even when the
// layout is missing, so UpdatePage has a defined page to work with from the start.
void ZORUI::bindOverview() {
    UI* page = loadPage(m_root, kPages[ZOR_PAGE_QUANLAN].panel);
    m_pages[ZOR_PAGE_QUANLAN] = page;
    if (m_tabs[ZOR_PAGE_QUANLAN]) m_tabs[ZOR_PAGE_QUANLAN]->setDown(true);
    m_currentPage = ZOR_PAGE_QUANLAN;
    if (!page) return;
    page->setVisible(true);
    if (UI* mark = page->findUI("dot21")) {
        mark->setIgnoreTouch(true);
        mark->setVisible(false);
    }
    panelroot::bindTagged(page, "dot11", &onSetUseTSWW, 0, TEventType_TouchBegan);
    bind(page->findUI("itembuttontwo1"), TEventType_TouchBegan, &onChuZhan, nullptr);
    bind(page->findUI("itembuttontwo3"), TEventType_TouchBegan, &onXiuXi, nullptr);
    // Fight and rest share a place: rest shows once a companion is out.
    setShown(page, "itembuttontwo3", false);
    bind(page->findUI("itembuttontwo2"), TEventType_TouchBegan, &onGaiMing, nullptr);
    m_model = dynamic_cast<UIAnimation*>(page->findUI("PanelBase41"));
}

// Loads the window's other pages hidden, then calls instance() on the panels that draw or serve
// pages. The results of those calls are not used; they are made for what they set up, and they
// come last because the root must exist by then.
void ZORUI::buildPages() {
    bindHuDong();
    if (UI* gift = loadPage(m_root, kPages[ZOR_PAGE_GIFT].panel)) {
        m_pages[ZOR_PAGE_GIFT] = gift;
        gift->setVisible(false);
    }
    bindChange();
    if (UI* cards = loadPage(m_root, kPages[ZOR_PAGE_EQUIPCARD].panel)) {
        m_pages[ZOR_PAGE_EQUIPCARD] = cards;
        cards->setVisible(false);
        // The seven cells are named null1 to null7. The number in the name is also the callback
        // data, so a press on null3 reaches onClickEquipCardBtn as position 3.
        for (int k = 1; k <= 7; ++k) {
            const std::string name = "null" + std::to_string(k);
            bind(cards->findUI(name), TEventType_TouchEnded, &onClickEquipCard, zorui::intData(k));
        }
    }
    bindShop();
    if (UI* discovery = loadPage(m_root, kPages[ZOR_PAGE_DISCOVERY].panel)) {
        m_pages[ZOR_PAGE_DISCOVERY] = discovery;
        discovery->setVisible(false);
    }
    for (int page = 0; page < ZOR_PAGE_COUNT; ++page)
        if (m_tabs[page] && page != ZOR_PAGE_QUANLAN) m_tabs[page]->setDown(false);
    // The pages of the other panels find this root under its registered name.
    CZORChengJiuUI::instance();
    CZORPosLevel::instance();
    CPetCartCombinationUI::instance();
    CZORDiscovery::Instace();
    CPetGiftUI::instance();
}

void ZORUI::bindHuDong() {
    UI* page = loadPage(m_root, kPages[ZOR_PAGE_HUDONG].panel);
    m_pages[ZOR_PAGE_HUDONG] = page;
    // Reset before the layout test, so the three values are defined even when the page does not
    // exist.
    m_giftType = m_giftLevel = m_giftQuality = 0;
    if (!page) return;
    page->setVisible(false);
    for (const char* list : {"null13", "null14"}) {
        if (auto* scroll = dynamic_cast<UIScrollView*>(page->findUI(list))) {
            scroll->SetScrollType(4);
            scroll->resetStartPos();
        }
    }
    struct Button {
        const char* name;
        UIEventFun fn;
        int data;
        bool hidden;
    };
    // Only onRenWu reads its data: 0 from button_133, 1 from button_14. The other callbacks in the
    // table ignore theirs. Hidden entries are bound now and wait to be shown by a later refresh.
    const Button buttons[] = {
        {"button_13", &onLiWu, 0, true},
        {"button_133", &onRenWu, 0, true},
        {"button_12", &onLiWuShuaXin, 0, false},
        {"button_16", &onLiWuShuaXinByItem, 0, true},
        {"button_14", &onRenWu, 1, false},
        {"button_15", &onRenWuShuaXin, 0, false},
        {"button_17", &onRenWuShuaXinByItem, 0, true},
        {"button_188", &onRenWuWanCheng, 0, true},
    };
    for (const Button& b : buttons) {
        UI* w = page->findUI(b.name);
        if (!w) continue;
        w->setEvent(TEventType_TouchBegan, b.fn, zorui::intData(b.data));
        if (b.hidden) w->setVisible(false);
    }
    panelroot::bindTagged(page, "help1", &SetHelpDesc, 1887, TEventType_TouchBegan);
    // Looked up ahead of the loop because the third hint is scaled to this button and not to its
    // own size.
    UI* sizeOf3 = page->findUI("button_17");
    for (int i = 1; i <= 4; ++i) {
        auto* hint = dynamic_cast<UIAnimation*>(page->findUI("tishi" + std::to_string(i)));
        if (!hint) continue;
        hint->setIgnoreTouch(true);
        hint->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 63, 1.0f, -1, 0, 1);
        eng::Rect rect;
        Animation* anim = hint->getAnimation();
        // The scale divides by the size of the animation's frame, so an animation that is absent,
        // has no rectangle or has a zero side keeps the scale it had. For example, a widget 120
        // wide with a frame 60 wide gets a horizontal scale of 2. The animation must have been set
        // above, or there would be nothing to measure.
        if (anim && anim->GetAnimRect(rect, 63, static_cast<AnimPart>(0)) && rect.size.width > 0 &&
            rect.size.height > 0) {
            UI* box = (i == 3 && sizeOf3) ? sizeOf3 : hint;
            hint->setScaleX(box->getWidth() / rect.size.width);
            hint->setScaleY(box->getHeight() / rect.size.height);
        }
    }
    setShown(page, "GridBase1", false);
    setShown(page, "GridBase2", false);
    // Two sets of nine stars are hidden in one loop, the second with an extra 1 in the name: i = 1
    // hides Tittle_star1 and Tittle_star11, i = 9 hides Tittle_star9 and Tittle_star19.
    for (int i = 1; i <= 9; ++i) {
        setShown(page, ("Tittle_star" + std::to_string(i)).c_str(), false);
        setShown(page, ("Tittle_star1" + std::to_string(i)).c_str(), false);
    }
}

void ZORUI::bindChange() {
    UI* page = loadPage(m_root, kPages[ZOR_PAGE_CHANGE].panel);
    m_pages[ZOR_PAGE_CHANGE] = page;
    // A rebuilt window starts without a running cooldown. This is set before the layout test
    // because Update() counts it down whether or not the page exists.
    m_changeCoolTime = 0.f;
    if (!page) return;
    page->setVisible(false);
    bind(page->findUI("button_31"), TEventType_TouchEnded, &onZORChange, nullptr);
    if (UI* up = page->findUI("uplevel")) {
        up->setType(0);
        up->setZoomLoop(true, 3);
        up->setEvent(TEventType_TouchEnded, &onZORUpQuality, nullptr);
    }
    if (auto* strip = dynamic_cast<UIScrollView*>(page->findUI("null13"))) {
        strip->SetScrollType(2);
        strip->resetStartPos();
    }
    bind(page->findUI("SearchButton1"), TEventType_TouchEnded, &onZORCardList, nullptr);
    setShown(page, "null2", false);
    bind(page->findUI("zh_button11"), TEventType_TouchEnded, &onZORZuOpen, nullptr);
}

void ZORUI::bindShop() {
    UI* page = loadPage(m_root, kPages[ZOR_PAGE_SHOP].panel);
    m_pages[ZOR_PAGE_SHOP] = page;
    // The timers and counters are set before the layout test, since updateShopTimers reads them
    // even when there is no shop page to draw on.
    for (float& t : m_shopTime) t = kShopTimeStart;
    m_freeUsedCount = 0;
    m_refreshCount = 0;
    // Starts as bought out: while this is not 0, onBuyAllItem shows a tip and sends nothing.
    m_isBuyOver = 1;
    if (!page) return;
    page->setVisible(false);
    if (auto* list = dynamic_cast<UIScrollView*>(page->findUI("list"))) list->SetScrollType(4);
    if (UI* n9 = page->findUI("null9")) n9->setIgnoreTouch(true);
    setShown(page, "zor_shoptxt21", false);
    bind(page->findUI("refresh"), TEventType_TouchEnded, &onRefreshShop, nullptr);
    // Two buttons share this callback, and the data, 0 or 1, is handed to CZORShop::show as its
    // type.
    bind(page->findUI("itembutton_f2"), TEventType_TouchEnded, &onShowZORShop, zorui::intData(0));
    bind(page->findUI("itembutton_f4"), TEventType_TouchEnded, &onShowZORShop, zorui::intData(1));
    bind(page->findUI("itembutton_f5"), TEventType_TouchEnded, &onBuyAllItem, nullptr);
    bind(page->findUI("yulan"), TEventType_TouchEnded, &onShowAllShopItem, nullptr);
}

// Shows the window but chooses no page, so callers follow it with switchPage. Each opening also
// sends the server a request for the achievements. Does nothing if the root was never loaded.
void ZORUI::open() {
    if (!m_root) return;
    ImageCenter::instance()->LoadResource(kBackPack);
    ImageCenter::instance()->LoadResource(kMapPack);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    CHero* hero = currentHero();
    // The number is stored first because the label below is filled from getfightingNum(). Without
    // a hero it is 0.
    setfightingNum(hero ? hero->getzorBattlePoint() : 0);
    zorui::setText(m_pages[ZOR_PAGE_QUANLAN], "null4", SafeFormat("%d", getfightingNum()));
    CZORCardTips::instance()->show(false, 0);
    pk::U2GS_OpenPetAchieve ask;
    ask.Send();
}

// Hides the window but keeps it built, with its pages and m_currentPage as they are. The item tip,
// the card list and the skill tip are not pages of this window, so they are closed one by one.
void ZORUI::close() {
    if (!m_initialised || !m_root) return;
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    ImageCenter* images = ImageCenter::instance();
    for (const char* pack : {"Head/NpcHead/43.png", "Head/NpcHead/42.png", kBackPack, kMapPack})
        images->UnLoadResource(pack);
    // Ends a run of learning all skills, so that it does not go on behind a closed window.
    m_learnAll = false;
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    CZORListUI::instance()->Show(false, PetFightLocation_None, 0);
    CPetSkillTips::instance()->Show(false);
}

void ZORUI::unInit() {
    // Comes first because the handlers call ZORUI::instance(), and an event during the teardown
    // would otherwise reach the window again.
    g_listening.clear();
    m_root = nullptr;
    // Widget pointers are only forgotten here, not deleted, unlike the card and shop cells further
    // down.
    for (UI*& p : m_pages) p = nullptr;
    for (UI*& t : m_tabs) t = nullptr;
    m_renamePopup = nullptr;
    m_nameEdit = nullptr;
    m_model = nullptr;
    m_putOnCell = nullptr;
    clear_QL_Equip();
    m_fightingNum = 0;
    // Cleared so that the window counts as not built and a later init() starts from the beginning.
    m_initialised = false;
    m_putOnDuration = 0.f;
    m_putOnElapsed = 0.f;
    clearEquipCardRes();
    // The window owns these cells. The vector is emptied right after the loop, so a repeated
    // release finds nothing to delete twice.
    for (CZORCardItem* cell : m_equipCardCells) delete cell;
    m_equipCardCells.clear();
    clearCardList();
    for (CZORShopItem* cell : m_shopCells) delete cell;
    m_shopCells.clear();
    CZORChengJiuUI::object().UnInit();
    CZORPosLevel::object().UnInit();
    CPetCartCombinationUI::object().UnInit();
}

// Works in three steps: press the one tab, show the one page and hide the others, then record the
// page and refresh it. A number outside the range, such as -1, presses no tab, hides the pages and
// leaves m_currentPage unchanged.
void ZORUI::switchPage(int page) {
    for (int p = 0; p < ZOR_PAGE_COUNT; ++p)
        if (m_tabs[p]) m_tabs[p]->setDown(p == page);
    for (int p = 0; p < ZOR_PAGE_COUNT; ++p) {
        const bool shown = p == page;
        // Four pages are drawn by other panels and must be told through their own calls; the rest
        // are children of this window's root. An entry of m_pages may be null here, as for a page
        // without a layout.
        switch (p) {
            case ZOR_PAGE_CHARACTER:
                CLRCharacter::instance()->ShowLRCharacterUI(shown);
                break;
            case ZOR_PAGE_ACHIEVE:
                CZORChengJiuUI::instance()->ShowUI(shown);
                break;
            case ZOR_PAGE_POSLEVEL:
                CZORPosLevel::instance()->ShowUI(shown);
                break;
            case ZOR_PAGE_COMBINATION:
                CPetCartCombinationUI::instance()->ShowUI(shown);
                break;
            default:
                setShown(m_pages[p], shown);
        }
    }
    switch (page) {
        case ZOR_PAGE_QUANLAN:
            // The current page has to be recorded before the UpdatePage call at the end, which
            // picks what to refresh by this number.
            m_currentPage = page;
            clearQuanLan();
            // The properties are asked for only when there are companions to ask about. The
            // refresh below does not wait for the answer and draws from what is already held.
            if (!CHeroPet::instance()->getPetList().empty()) {
                pk::U2GS_QueryPetProperty ask;
                ask.Send();
            }
            break;
        case ZOR_PAGE_GIFT: {
            const PlayerPetData* pet = zorui::fightingPet();
            // Without a fighting companion the page stays as it was.
            if (!pet) return;
            // The panel must know its companion before UpdatePage runs, because the gift branch
            // there calls updatePetData.
            CPetGiftUI::instance()->setPet(pet->dataId);
            m_currentPage = page;
            break;
        }
        case ZOR_PAGE_HUDONG:
            m_currentPage = page;
            clearHuDong();
            break;
        default:
            if (page >= 0 && page < ZOR_PAGE_COUNT) m_currentPage = page;
    }
    UpdatePage();
}

// Refreshes only the page in view. Events that arrive while the window is closed do nothing here,
// and switchPage refreshes the page when it is next chosen. Pages without a case, such as the
// character and achievement pages, get no refresh from here.
void ZORUI::UpdatePage() {
    if (!isOpen()) return;
    switch (m_currentPage) {
        case ZOR_PAGE_QUANLAN:
            Update_QuanLian_Page();
            break;
        case ZOR_PAGE_GIFT:
            CPetGiftUI::instance()->updatePetData();
            break;
        case ZOR_PAGE_HUDONG:
            Update_HuDong_Page();
            break;
        case ZOR_PAGE_CHANGE:
            Update_Change_Page();
            break;
        case ZOR_PAGE_EQUIPCARD:
            Update_EquipCard_Page();
            break;
        // The shop is refreshed by asking the server and not from local data, so every event that
        // leads here while the shop is in view sends another request.
        case ZOR_PAGE_SHOP: {
            pk::U2GS_OpenLuckyDraw ask;
            ask.Send();
            break;
        }
        case ZOR_PAGE_POSLEVEL:
            CZORPosLevelPosInfo::object().UpdateInfo();
            break;
        case ZOR_PAGE_COMBINATION:
            CPetCartCombinationUI::instance()->UpdateInfo();
            break;
        case ZOR_PAGE_DISCOVERY:
            CZORDiscovery::instance()->update();
            break;
        default:
            break;
    }
    // The selected companion survives refreshes of the change page but is dropped once another
    // page is current, so returning there starts without the old selection.
    if (m_currentPage != ZOR_PAGE_CHANGE) m_selectPetId = 0;
}

// Runs the cooldown whether or not the window is open or the change page exists; only the label
// depends on the page. dt is in seconds, and the label drops the fraction, so 2.9 seconds left
// shows as 2.
void ZORUI::Update(float dt) {
    UI* change = m_pages[ZOR_PAGE_CHANGE];
    UI* time = panelroot::child(change, "time");
    if (m_changeCoolTime > 0.f) {
        m_changeCoolTime -= dt;
        // A frame may overshoot the end: 0.02 left minus 0.025 gives -0.005, which becomes 0. That
        // frame still shows 0, and the next one takes the other branch and hides the label.
        if (m_changeCoolTime < 0.f) m_changeCoolTime = 0.f;
        if (time) {
            time->setText(SafeFormat(CText::GetText(2696).c_str(), static_cast<int>(m_changeCoolTime)));
            time->setVisible(true);
        }
    } else {
        m_changeCoolTime = 0.f;
        setShown(time, false);
    }
    updateShopTimers(dt);
}

// Counts down the three shop timers and rewrites their labels each frame. The timers advance
// without a shop page, but nothing moves until the global setup data is available, as the first
// timer needs its free count.
void ZORUI::updateShopTimers(float dt) {
    GlobalData* consts = GlobalSetup::instance()->geGlobalSetupData();
    if (!consts) return;
    const int freeCount = consts->petShopFreeCount;
    UI* shop = m_pages[ZOR_PAGE_SHOP];
    auto label = [shop](const char* name, const std::string& text) { zorui::setText(shop, name, text); };
    auto price = [](int entry) {
        return CUtil::bigNumberToSimple2(CLanguagePrice::instance()->GetPriceById(entry));
    };

    // The first timer matters only while free uses remain. With a free count of 5, 2 used and 125
    // seconds left, the label gets 2 minutes and 5 seconds, and the price is shown because waiting
    // is the only way to the next free use.
    if (m_shopTime[0] > 0.f && m_freeUsedCount < freeCount) {
        m_shopTime[0] -= dt;
        const int s = static_cast<int>(m_shopTime[0]);
        if (shop) {
            label("mianfei1", SafeFormat(CText::GetText(2931).c_str(), s / 60, s % 60));
            label("null5", price(6));
        }
    } else {
        m_shopTime[0] = 0.f;
        // With the timer at 0 there are two cases: free uses remain, so the used and total counts
        // are shown with text 2913 in place of a price, or they are spent, so text 2925 appears
        // with the price.
        if (shop && m_freeUsedCount < freeCount) {
            label("mianfei1", SafeFormat(CText::GetText(2910).c_str(), m_freeUsedCount, freeCount));
            label("null5", CText::GetText(2913));
        } else if (shop) {
            label("mianfei1", CText::GetText(2925));
            label("null5", price(6));
        }
    }
    if (m_shopTime[1] > 0.f) {
        m_shopTime[1] -= dt;
        const int s = static_cast<int>(m_shopTime[1]);
        if (shop) {
            // Splits the seconds into hours, minutes and seconds: 3725 becomes 1, 2 and 5.
            label("mianfei2", SafeFormat(CText::GetText(2932).c_str(), s / 3600, s % 3600 / 60, s % 60));
            label("null7", price(4));
        }
    } else {
        m_shopTime[1] = 0.f;
        if (shop) {
            label("mianfei2", CText::GetText(2913));
            label("null7", CText::GetText(2913));
        }
    }
    if (m_shopTime[2] > 0.f) {
        m_shopTime[2] -= dt;
        const int s = static_cast<int>(m_shopTime[2]);
        if (shop) {
            // From one day up only whole days are shown, so 90000 seconds reads as 1 day. Below
            // that it changes to a clock, and 86399 seconds reads 23:59:59.
            if (s / 86400 > 0)
                label("mianfei3", SafeFormat(CText::GetText(2929).c_str(), s / 86400));
            else
                label("mianfei3", SafeFormat("%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60));
            label("null8", price(5));
        }
    } else {
        m_shopTime[2] = 0.f;
        if (shop) {
            label("mianfei3", CText::GetText(2913));
            label("null8", CText::GetText(2913));
        }
    }
}

// ---- callbacks ----

void onZORPageSwitch(UI*, void* data) {
    const int page = zorui::dataInt(data);
    // A locked shop is refused before the window is touched, so the page and tab in view stay as
    // they were.
    if (page == ZOR_PAGE_SHOP && !OpenFunctionConfig::instance()->isFunctionOpen(kShopFunction)) {
        zorui::tip(2984);
        return;
    }
    ZORUI* window = ZORUI::instance();
    // Opening comes first because switchPage ends in UpdatePage, which does nothing while the
    // window is not open.
    if (!window->isOpen()) window->open();
    window->switchPage(page);
}

void onZORPageClose(UI*, void*) {
    ZORUI::instance()->close();
}

void onClickEquip(UI*, void* slot) {
    ZORUI::instance()->onClientEquipBtn(zorui::dataInt(slot));
}

void onClickTiShenWaWa(UI* cell, void*) {
    ItemTipsUI::instance()->showItemTips(ItemCfg::instance()->findItemDataByID(ZORUI::kDollItem), cell);
}

void onChuZhan(UI*, void*) {
    if (WedingSystem::isInWedding()) return;
    ZORUI::instance()->onChuZhanBtn();
}

void onXiuXi(UI*, void*) {
    ZORUI::instance()->onXiuXiBtn();
}

void onGaiMing(UI*, void*) {
    ZORUI::instance()->openChangeName();
}

void onSetUseTSWW(UI*, void*) {
    ZORUI::instance()->onSetUseTSWWBtn();
}

void onPetChangeNameBtnUP(UI*, void* confirm) {
    if (confirm)
        ZORUI::instance()->onChangeName();
    else
        ZORUI::instance()->closeChangeName();
}

void onLiWu(UI*, void*) {
    ZORUI::instance()->openGiftBag();
}

// This callback and its ByItem twin make the same call with 0, and the two RenWuShuaXin callbacks
// do so with 1. Which of the twin buttons was pressed is not passed on.
void onLiWuShuaXin(UI*, void*) {
    ZORUI::instance()->onLiWuShuaXinBtn(0);
}

void onLiWuShuaXinByItem(UI*, void*) {
    ZORUI::instance()->onLiWuShuaXinBtn(0);
}

void onRenWuShuaXin(UI*, void*) {
    ZORUI::instance()->onLiWuShuaXinBtn(1);
}

void onRenWuShuaXinByItem(UI*, void*) {
    ZORUI::instance()->onLiWuShuaXinBtn(1);
}

void onRenWu(UI*, void* which) {
    ZORUI::instance()->onRenWuBtn(zorui::dataInt(which));
}

void onRenWuWanCheng(UI*, void*) {
    ZORUI::instance()->onRenWuWanChengBtn();
}

void onZORChange(UI*, void*) {
    ZORUI* window = ZORUI::instance();
    // The id can be 0, because UpdatePage clears the selection whenever another page is current.
    window->changeCard(window->getSelectPetID());
}

void MsgBoxChangeZOR(enMSG answer, void*, void* dataId) {
    if (answer != enMSG_Yes) return;
    // The message box carries only the data id, and the companion is looked up again on the
    // answer, since it may have gone while the box was open. The request then needs petId, a
    // different number from the data id.
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByDataID(zorui::dataInt(dataId));
    if (!pet) {
        zorui::tip(308);
        return;
    }
    pk::PetOutFight out;
    out.petId = pet->petId;
    out.Send();
    // The cooldown starts here at once, without waiting for the server. A changeCoolDownStarted
    // event sets the same value through onChangeCoolTime.
    ZORUI::instance()->setChangeCoolTime(ZORUI::kChangeCoolTime);
}

void onZORUpQuality(UI*, void*) {
    CZORCardLevelUpUI::instance()->ShowUI(true);
}

void onZORCardList(UI*, void*) {
    CZORListUI::instance()->Show(true, PetFightLocation_None, 0);
}

void onZORZuOpen(UI* button, void*) {
    if (!button) return;
    // The card id is read from the button's tag, so whatever fills the page has to set the tag to
    // the card in view.
    const int card = button->getTag();
    std::vector<const PetCartCombinationData*> rows;
    CPetCartCombinationCfg::instance()->GetVecData(card, rows);
    // The rows are fetched only to learn whether the card has any combination. The panel below
    // receives just the card id.
    if (rows.empty()) {
        zorui::tip(3109);
        return;
    }
    PetCombInfoGSDataYuLan::instance()->ShowUI(true, card);
}

void onSelectZORCard(UI*, void* dataId) {
    ZORUI::instance()->selectCard(zorui::dataInt(dataId));
}

void onClickEquipCard(UI*, void* position) {
    ZORUI::instance()->onClickEquipCardBtn(zorui::dataInt(position));
}

void MsgRefreshShop(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_refreshLuckyDraw ask;
    ask.Send();
}

void onRefreshShop(UI*, void*) {
    // The price is worked out from the refresh count when the box opens and serves only as text:
    // the request sent on Yes carries no price.
    const int price = ZORUI::refreshPrice(ZORUI::instance()->getRefreshCount());
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(2908).c_str(), price),
                               MessageBoxUI::kYesNo, &MsgRefreshShop, nullptr, nullptr, 34);
}

void onShowZORShop(UI*, void* type) {
    CZORShop::instance()->show(true, zorui::dataInt(type));
}

void MsgBuyAllItem(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_buyLuckyShopItem buy;
    // This request names no single row: the purchase of everything goes out with row id 0.
    buy.shopRowId = 0;
    buy.Send();
}

void onBuyAllItem(UI*, void*) {
    // bindShop starts this value at 1, so the button gives only the tip until the value has been
    // set to 0.
    if (ZORUI::instance()->getIsBuyOver() != 0) {
        zorui::tip(2902);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2907), MessageBoxUI::kYesNo, &MsgBuyAllItem,
                               nullptr, nullptr, 34);
}

void onShowAllShopItem(UI*, void*) {
    CZORShopView::instance()->show(true);
}

void ZORUI::addMenuButtons() {
    // The window is fetched inside the callback, so registering the button does not build it; that
    // waits until the button is pressed. As in onZORPageSwitch, open() has to come before
    // switchPage().
    worldlife::addMenuButton(3, "ZORUI", [] {
        ZORUI* companions = ZORUI::instance();
        companions->open();
        companions->switchPage(ZOR_PAGE_QUANLAN);
    });
}
