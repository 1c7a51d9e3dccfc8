// The recommendation guide's three panels and their buttons.
#include "gameui/BeaconMainUI.h"

#include <cstdint>
#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/BeaconCfg.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/MapCfg.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/GoldUI/GoldUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kMainLayout = "XianRenZhiLuMain.ui";
constexpr const char* kSubLayout = "XianRenZhiLu.ui";
constexpr const char* kCellLayout = "XianRenZhiLuList.ui";
constexpr const char* kDetailLayout = "XianRenZhiLu2.ui";
constexpr const char* kImages[] = {"Origin/strong.png", "Origin/money.png", "Origin/levelup.png",
                                   "Origin/bored.png"};
constexpr int kHandleStyle = 2;
constexpr int kTextSize = 20;
constexpr int kAlignCentre = 34;
constexpr int kAlignDesc = 17;
// Both texts are found by adding the entry's ID to a base, so entry 7 takes text 1307 for its
// description and 1320 for its go button.
constexpr int kDescText = 1300;
constexpr int kGoText = 1313;

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

// A panel root loaded hidden, taking all touches, registered with the open/close handler.
UI* loadPanel(const char* file) {
    UIManager* manager = UIManager::Instance();
    // A missing file gives no root, so that the next opening tries again.
    UI* root = manager->loadUIOrNull(file, true, 0);
    // Callers test the root they get back, so a failed load leaves their page closed.
    if (!root) return nullptr;
    root->setMonopolizeTouch(true);
    root->setVisible(false);
    handle()->AddHandleUI(root, kHandleStyle, false);
    return root;
}

using panelroot::bindTouch;

void label(UI* root, const char* child, const std::string& text, int align) {
    if (UI* w = panelroot::child(root, child)) w->setText(text, kTextSize, align);
}

// The buttons carry the entry as an untyped pointer with its const cast away; this puts the const
// back. The pointer is borrowed and is not freed here.
const SBeaconItem* entryOf(void* data) {
    return static_cast<const SBeaconItem*>(data);
}

// The daily activity each travelling entry leads to (id 6 has none).
int dailyActivityOf(int id) {
    switch (id) {
        case 10:
            return 1;
        case 11:
            return 3;
        case 12:
            return 17;
        // Entry 6 ends here too. Unless the daily table has a row for -1, its destination becomes
        // map 0 at (0, 0).
        default:
            return -1;
    }
}

// These are the same ids that on_btn_go sends through its navigation case, so a new travelling
// entry has to be added in both places and in dailyActivityOf.
bool travels(int id) {
    return id == 6 || (id >= 10 && id <= 12);
}

// Where the daily activity's NPC stands: DailyCfg::findDailyDataByID, then its "dstDataID"
// through MapCfg::getNpcPosByID. Map 0 at (0, 0) when either is missing.
ObjectPos dailyNpcPosition(int activity) {
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(activity);
    const ObjectPos* at = row ? MapCfg::instance()->getNpcPosByID(row->dstDataID) : nullptr;
    return at ? *at : ObjectPos{};
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// ---- guide window ----

void CBeaconMainUI::init() {
    // Set even when the layout fails to load. open() therefore tests m_root, not this flag, to
    // decide whether to build the window again.
    m_initialised = true;
    m_root = loadPanel(kMainLayout);
    if (!m_root) return;
    // Each button opens the category that its tag names.
    const struct {
        const char* name;
        int category;
    } buttons[] = {{"Button1", 3}, {"Button2", 2}, {"Button3", 1}};
    for (const auto& b : buttons) {
        UI* button = m_root->findUI(b.name);
        if (!button) continue;
        button->setEvent(TEventType_TouchEnded, &on_open_sub_page, nullptr);
        // on_open_sub_page reads this tag back as the category, which is compared with each
        // entry's label.
        button->setTag(b.category);
    }
    bindTouch(m_root, "CloseButton1", &on_close_ui);
}

void CBeaconMainUI::open() {
    for (const char* image : kImages) ImageCenter::instance()->LoadResource(image);
    if (!m_root) init();
    if (!m_root || m_open) return;
    handle()->OpenUI(m_root);
    m_open = true;
}

void CBeaconMainUI::close() {
    // Closing twice stops here, so the second call does not unload the images again.
    if (!m_open) return;
    for (const char* image : kImages) ImageCenter::instance()->UnLoadResource(image);
    m_open = false;
    if (m_root) handle()->CloseUI(m_root);
}

void CBeaconMainUI::uninit() {
    m_root = nullptr;
    m_open = false;
    m_initialised = false;
    // The category page resets the detail page in its turn, so the one leave step of this class
    // clears all three.
    CBeaconSubUI::object().uninit();
}

// ---- list cell ----

CBeaconSubUIItem::CBeaconSubUIItem() {
    initUI();
}

void CBeaconSubUIItem::initUI() {
    m_root = getUI(kCellLayout);
    if (!m_root) return;
    // The root takes the size of its frame because the category page spaces its rows by the root's
    // height.
    if (UI* frame = m_root->findUI("panel_21")) m_root->setSize(frame->getWidth(), frame->getHeight());
}

UI* CBeaconSubUIItem::getUI(const char* file) {
    if (!file) return nullptr;
    // The leading colons are needed: without them this would call the static member itself and
    // recurse without end.
    UI* root = ::getUI(file);
    // A root without children counts as a failed load.
    return root && root->getChildrenCount() > 0 ? root : nullptr;
}

// Keeps only a pointer to the entry and hands the same pointer to the touch event, so the entry
// must outlive the cell and its widgets.
void CBeaconSubUIItem::setData(const SBeaconItem* entry) {
    if (!m_root) return;
    m_entry = entry;
    if (!entry) return;
    char name[16];
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "Flag%d", i);
        if (UI* star = m_root->findUI(name)) {
            // A star shows when the level reaches its number: level 3 shows Flag1 to Flag3 and
            // hides Flag4 and Flag5. The pictures ignore touches, which leaves them to the cell's
            // frame.
            star->setVisible(entry->star_level >= i);
            star->setIgnoreTouch(true);
        }
        // The five backs are named null3 to null7, two ahead of the star's number.
        std::snprintf(name, sizeof name, "null%d", i + 2);
        if (UI* back = m_root->findUI(name)) back->setIgnoreTouch(true);
    }
    if (UI* title = m_root->findUI("null1")) {
        title->setText(entry->name, 24, title->getAlign());
        title->setIgnoreTouch(true);
    }
    if (UI* deco = m_root->findUI("null2")) deco->setIgnoreTouch(true);
    bindTouch(m_root, "FrameType1", &on_choose_item, const_cast<SBeaconItem*>(entry));
}

void CBeaconSubUIItem::onSelect(UI* widget) {
    if (!m_root) return;
    UI* highlight = m_root->findUI("ItemSelect1");
    if (!highlight) return;
    highlight->setIgnoreTouch(true);
    // The page passes the same widget to each of its cells, so lighting one puts out the others. A
    // null widget puts out all of them.
    highlight->setVisible(widget && widget == m_root->findUI("FrameType1"));
}

// ---- category page ----

void CBeaconSubUI::init() {
    m_root = loadPanel(kSubLayout);
    m_initialised = m_root != nullptr;
    bindTouch(m_root, "CloseButton1", &on_close);
}

void CBeaconSubUI::open(int category, const std::string& title) {
    if (!m_root) init();
    if (!m_root || m_open) return;
    handle()->OpenUI(m_root);
    m_open = true;
    // The same category again keeps the cells already built, along with the highlight of the last
    // choice.
    if (category == m_category) return;
    m_category = category;
    m_title = title;
    // The title passed in is kept only for a category outside 1 to 3.
    if (category >= 1 && category <= 3) m_title = CText::GetText(1390 - category);  // 1389, 1388, 1387
    label(m_root, "null4", m_title, kAlignCentre);
    auto* list = dynamic_cast<UIScrollView*>(m_root->findUI("list"));
    if (list) {
        list->removeAllChildrenWithCleanup(true);
        list->SetScrollType(ScrollViewType_Vertical);
    }
    // The old cells' widgets have just left the list, so the cell objects must go before onSelect
    // can reach them through stale roots.
    clear_list();
    int n = 0;
    for (const SBeaconItem& entry : CBeaconConfig::instance()->getItems()) {
        if (entry.label != m_category) continue;
        // Owned by m_items until clear_list deletes it; the cell's widgets belong to the list once
        // added.
        auto* cell = new CBeaconSubUIItem();
        cell->setData(&entry);
        if (UI* root = cell->getRoot(); root && list) {
            // Even entries go to the left column and odd ones to the right. With a list 400 high
            // and cells 100 high, entries 0 and 1 sit at y 285 and entries 2 and 3 at y 185.
            const int x = n % 2 == 0 ? 8 : 8 + list->getWidth() / 2;
            const int y = list->getHeight() - root->getHeight() * (n / 2 + 1) - 15;
            root->setPosition(x, y);
            list->addChild(root);
        }
        m_items.push_back(cell);
        // Counted even when the cell has no widgets, so a cell that failed to load leaves a gap in
        // the grid.
        ++n;
    }
    onSelect(nullptr);
}

// Shows the page as it was left, without touching category, title or cells. The detail page's back
// button relies on this.
void CBeaconSubUI::open() {
    if (!m_root) init();
    if (!m_root || m_open) return;
    handle()->OpenUI(m_root);
    m_open = true;
}

void CBeaconSubUI::close() {
    if (!m_open) return;
    m_open = false;
    if (m_root) handle()->CloseUI(m_root);
}

void CBeaconSubUI::onSelect(UI* widget) {
    for (CBeaconSubUIItem* cell : m_items) cell->onSelect(widget);
}

void CBeaconSubUI::clear_list() {
    // Frees the cell objects only. Their widgets are left to the list, which the caller empties
    // itself.
    for (CBeaconSubUIItem* cell : m_items) delete cell;
    m_items.clear();
}

void CBeaconSubUI::uninit() {
    m_initialised = false;
    m_root = nullptr;
    // No category from 1 to 3 equals 0, so the next opening fills the new page's list instead of
    // taking it for one already built.
    m_category = 0;
    m_open = false;
    clear_list();
    CBeaconDetailUI::object().uninit();
}

// ---- detail page ----

void CBeaconDetailUI::init() {
    m_root = loadPanel(kDetailLayout);
    m_initialised = m_root != nullptr;
    bindTouch(m_root, "CloseButton1", &on_btn_close_detail);
}

void CBeaconDetailUI::open(const SBeaconItem* entry, const std::string& title) {
    if (!m_root) init();
    // While the page is open another entry is ignored; it has to be closed first.
    if (!m_root || m_open) return;
    handle()->OpenUI(m_root);
    m_open = true;
    m_entry = entry;
    if (!entry) return;
    void* data = const_cast<SBeaconItem*>(entry);
    label(m_root, "null4", title, kAlignCentre);
    label(m_root, "sub_title", entry->name, kAlignCentre);
    label(m_root, "desc", CText::GetText(kDescText + entry->ID), kAlignDesc);
    label(m_root, "go", CText::GetText(kGoText + entry->ID), kAlignCentre);
    // Bound at every opening, not in init, because the data must be the entry shown now.
    bindTouch(m_root, "go", &on_btn_go, data);
    bindTouch(m_root, "back", &on_btn_back);
    if (UI* fly = m_root->findUI("fly")) {
        // An entry whose carry is 0 can only be reached with the go button.
        fly->setVisible(entry->carry != 0);
        fly->setEvent(TEventType_TouchEnded, &on_btn_fly_to, data);
    }
}

void CBeaconDetailUI::close() {
    if (!m_open) return;
    m_open = false;
    if (m_root) handle()->CloseUI(m_root);
}

void CBeaconDetailUI::uninit() {
    m_initialised = false;
    m_root = nullptr;
    m_entry = nullptr;
    m_open = false;
}

// ---- buttons ----

void on_open_sub_page(UI* widget, void*) {
    if (!widget) return;
    // The button's tag gives the category, and its own text serves as the title where the category
    // has none.
    CBeaconSubUI::object().open(widget->getTag(), widget->getText());
    CBeaconMainUI::instance()->close();
}

void on_close_ui(UI* widget, void*) {
    if (!widget) return;
    CBeaconMainUI::instance()->close();
    CBeaconSubUI::object().close();
}

void on_close(UI* widget, void*) {
    if (widget) CBeaconSubUI::object().close();
}

void on_choose_item(UI* widget, void* data) {
    const SBeaconItem* entry = entryOf(data);
    if (!entry) return;
    CBeaconSubUI* page = &CBeaconSubUI::object();
    page->onSelect(widget);
    // Closing keeps the page's title, which the detail page takes over on the next line.
    page->close();
    CBeaconDetailUI::object().open(entry, page->getTitle());
}

void on_btn_go(UI* widget, void* data) {
    const SBeaconItem* entry = entryOf(data);
    if (!widget || !entry) return;
    // The page closes before the entry is acted on, whatever its ID. The entry comes from the
    // button's data, not from the page, so closing does not affect it.
    CBeaconDetailUI::object().close();
    switch (entry->ID) {
        case 5:
            CHorseGrowUI::instance()->Show(true);
            break;
        case 6:
        case 10:
        case 11:
        case 12: {
            const ObjectPos to = dailyNpcPosition(dailyActivityOf(entry->ID));
            NavigationModule* nav = NavigationModule::current();
            if (!nav) break;
            // The current navigation is cancelled first, so that the hero is not still following
            // an older route when the new task is added.
            nav->CancelNavigation();
            auto* task = new AutoDialogTask(nav);
            task->SetFirstMapID(to.mapId);
            task->SetFirstTaskPosition(eng::Point(static_cast<float>(to.x), static_cast<float>(to.y)));
            task->SetActorType(ACTORTYPE_NPC);
            task->SetDataID(0);
            nav->AddTask(task);
            break;
        }
        case 7:
            GoldUI::instance()->OnOpenGoldUI();
            break;
        case 8:
            CConSalesBank::instance()->Open();
            break;
        case 9: {
            ItemPage* bag = ItemBag::instance()->getBagPage();
            // Toggles the bag: if it is already showing, the button hides it.
            if (bag) bag->show(!bag->isVisable());
            break;
        }
        case 13:
            CGuildUI::instance()->show(true);
            break;
        default:
            break;
    }
}

void on_btn_fly_to(UI* widget, void* data) {
    const SBeaconItem* entry = entryOf(data);
    if (!widget || !entry || !travels(entry->ID)) return;
    const ObjectPos to = dailyNpcPosition(dailyActivityOf(entry->ID));
    CHero* hero = currentHero();
    if (!hero) return;
    const int refused =
        CRouting::flyRefusal(hero->getCurMap(), to.mapId, hero->getLevel(), hero->getFaction());
    // A negative answer stops without a word, a positive one is the number of the text to show,
    // and 0 lets the flight go ahead.
    if (refused < 0) return;
    if (refused) return tip(refused);
    CRouting::instance()->flyTo(to.mapId, to.x, to.y, true);
    // Reached only once the flight has been requested, so a refusal leaves the page open and the
    // player can still choose to go on foot.
    CBeaconDetailUI::object().close();
}

void on_btn_back(UI* widget, void*) {
    if (!widget) return;
    CBeaconDetailUI::object().close();
    CBeaconSubUI::object().open();
}

void on_btn_close_detail(UI*, void*) {
    CBeaconDetailUI::object().close();
}

void CBeaconMainUI::addMenuButtons() {
    // the recommendation guide
    worldlife::addMenuButton(45, "CBeaconMainUI", [] { CBeaconMainUI::instance()->open(); });
}
