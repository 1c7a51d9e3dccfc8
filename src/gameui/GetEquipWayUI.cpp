/*
 * Shows an item's details beside a list of ways to get it, with a strip of the items visited so
 * far. Widgets carry their target in two fields: the user data holds an item or map id, and the
 * tag says how to read it. A tap on an item goes through OnBtnShowEquip, which records it in the
 * trail, rebuilds the way list and then fills the details. A tap on a way goes through OnBtnToMap
 * to the daily window, the quality-up preview or the resolve page. The preview is loaded into the
 * panel's root, so the panel must be initialised first and clears the preview when it is torn
 * down.
 */
#include "gameui/GetEquipWayUI.h"

#include <cstdint>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipItemGetUI.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ResolveEquipment.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "equipitemtips2.ui";
constexpr const char* kRowLayout = "equipitemtips2_list2.ui";
constexpr const char* kPreviewLayout = "equipitemtips2_list1.ui";
// Tags read by OnBtnToMap. OnBtnShowEquip reads the same tag field as a showType, so a widget's
// callback and tag must be changed together.
constexpr int kTagMap = 0, kTagQualityUp = -1, kTagResolve = -2;
// The quality-raise function of the function-unlock table.
constexpr int kQualityRaiseFunction = 21;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// The number itself is stored in the pointer, so nothing is allocated or freed. asInt reverses it,
// and negative values survive the round trip.
void* asData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
int asInt(const void* p) {
    return static_cast<int>(reinterpret_cast<intptr_t>(p));
}

const ItemData* itemRow(int id) {
    return ItemCfg::instance()->findItemDataByID(id);
}

// Zero when there is no hero, so any requirement above zero then counts as not met.
int heroLevel() {
    const CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

std::string iconPath(const ItemData& row) {
    return (row.itemType == ItemType_HeroEquip ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row.iconFile;
}

// The item's icon as the slot's image child (tag 1), centred, with its quality frame.
UI* putIcon(UI* slot, const ItemData& row, float scale) {
    UI* icon = slot->setSubImage(1, iconPath(row));
    if (!icon) return nullptr;
    // The icon covers the slot, and it is the slot that holds the callback, id and tag; the tap
    // has to pass through to it.
    icon->setIgnoreTouch(true);
    icon->setPosition((slot->getWidth() - icon->getWidth()) / 2, (slot->getHeight() - icon->getHeight()) / 2);
    SetQualityAnim(icon, nullptr, &row, 1, scale, scale);
    return icon;
}

// Shared ending for the paths that lead to the equipment window: hides the preview, the panel, the
// tooltips and the item gain window.
void closeEquipmentPages() {
    // Closing builds nothing that is not open.
    if (CEquipQualityUPDataUI* preview = CEquipQualityUPDataUI::existing()) preview->IsShowUI(false, nullptr);
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
    OnEquipTipsCloseUp(nullptr, nullptr);
    if (EquipItemGetUI* gain = EquipItemGetUI::existing()) gain->isShowMainUI(false, nullptr);
}

}  // namespace

// False only for the first item of a group (id equal to Group_ID) that has no first producer. With
// Group_ID 500, item 500 needs a producer1, while 501 passes without one.
bool hasGetWay(const ItemData& row) {
    return !(row.id == row.Group_ID && row.producer1 == 0);
}

// Green when the hero reaches minLevel, red below it: with a minimum of 30, level 29 is red and 30
// is green. The unnamed maximum has no influence. The text goes in as an argument, so a percent
// sign in it is not read as a format.
void setOverHeroLevelText(std::string& out, const char* text, int, int minLevel) {
    out = SafeFormat(heroLevel() < minLevel ? "<C=255,0,0>%s</C>" : "<C=0,255,0>%s</C>", text ? text : "");
}

void setOverHeroLevelText(std::string& out, int number, int, int minLevel) {
    out = SafeFormat(heroLevel() < minLevel ? "<C=255,0,0>%d</C>" : "<C=0,255,0>%d</C>", number);
}

// ---- rows ----

CEquipGetWayDataUI::CEquipGetWayDataUI() {
    Init();
}

CEquipGetWayDataUI::~CEquipGetWayDataUI() {
    // Gives back the reference taken in Init. The label and slot are children of that widget and
    // are only forgotten, not released.
    if (m_ui) m_ui->release();
    m_ui = nullptr;
    m_label = nullptr;
    m_slot = nullptr;
}

void CEquipGetWayDataUI::Init() {
    UI* row = ::getUI(kRowLayout);
    if (!row) return;
    row->retain();  // the list releases its children; the row object keeps its own reference
    m_ui = row;
    // The row takes the size of its box, because the panel stacks rows by their height.
    if (UI* box = row->findUI("null1")) row->setSize(box->getWidth(), box->getHeight());
    m_label = row->findUI("null16");
    if (m_label) {
        m_label->setText("");
        m_label->setEvent(TEventType_TouchEnded, OnBtnToMap, nullptr);
    }
    // A starting callback only; setData binds the slot again for the way it shows.
    m_slot = row->findUI("GridBase1");
    if (m_slot) m_slot->setEvent(TEventType_TouchEnded, OnBtnShowEquip, nullptr);
}

// Fills the row for one way and returns whether it is usable. A mapId of -1 stands for the way
// without a map: quality raising for hero equipment, resolving for other items. The mode decides
// whether the slot leads to the map or opens the item, and in the second case type becomes the
// slot's tag.
bool CEquipGetWayDataUI::setData(const ItemData* row, int mapId, showType type, showType mode) {
    if (!row || !m_ui) return false;
    // The first item of a group gets no row of the kind without a map; the false return tells the
    // caller to drop the row.
    if (row->id == row->Group_ID && mapId == -1) {
        panelroot::setShown(m_slot, false);
        return false;
    }
    if (!m_slot || !putIcon(m_slot, *row, 1.f)) return false;
    if (mode == ShowType_Producer) {
        m_slot->setUserData(asData(mapId));
        m_slot->setTag(kTagMap);
        m_slot->setEvent(TEventType_TouchEnded, OnBtnToMap, nullptr);
    } else {
        // Here the slot and the label part ways: a tap on the slot opens the item's own list,
        // while the label still leads to the map.
        m_slot->setUserData(asData(row->id));
        m_slot->setTag(type);
        m_slot->setEvent(TEventType_TouchEnded, OnBtnShowEquip, nullptr);
    }
    if (!m_label) return false;
    UI* level = m_ui->findUI("level");
    UI* levelTitle = m_ui->findUI("null17");
    if (mapId == -1) {
        if (level && levelTitle) {
            level->setVisible(false);
            levelTitle->setVisible(false);
        }
        const bool hero = row->itemType == ItemType_HeroEquip;
        m_label->setText(CText::GetText(hero ? 2308 : 2476));
        // Replaces the slot binding made above, whose user data may be the -1 and not an item id.
        // Label and slot now both act on the item.
        for (UI* w : {m_label, m_slot}) {
            w->setUserData(asData(row->id));
            w->setTag(hero ? kTagQualityUp : kTagResolve);
            w->setEvent(TEventType_TouchEnded, OnBtnToMap, nullptr);
        }
        return true;
    }
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    // For a map id missing from the table the label stays blank, and the row still counts as
    // filled.
    if (map) {
        std::string text;
        setOverHeroLevelText(text, map->name.c_str(), map->PlayerEnter_MaxLevel, map->PlayerEnter_MinLevel);
        m_label->setText(text);
        m_label->setUserData(asData(mapId));
        m_label->setTag(kTagMap);
        if (level && levelTitle) {
            setOverHeroLevelText(text, map->PlayerEnter_MinLevel, map->PlayerEnter_MaxLevel,
                                 map->PlayerEnter_MinLevel);
            level->setText(text);
            // The level number and its title get the same target as the label, so a tap on either
            // opens the map too.
            for (UI* w : {level, levelTitle}) {
                w->setEvent(TEventType_TouchEnded, OnBtnToMap, nullptr);
                w->setUserData(asData(mapId));
                w->setTag(kTagMap);
            }
        }
    }
    return true;
}

// ---- the panel ----

CGetEquipWayUI::~CGetEquipWayUI() {
    destroyRows();
}

void CGetEquipWayUI::keepRoot(UI* root) {
    // A reference of our own: the UI manager may drop its roots before the tear-down reaches us.
    if (root) root->retain();
    // The new root is retained before the old one is released, so passing the root already held
    // cannot drop its last reference in between.
    if (m_root) m_root->release();
    m_root = root;
}

void CGetEquipWayUI::init() {
    UIManager* ui = UIManager::Instance();
    // A repeated call while the layout is loaded takes only the root and keeps the widgets found
    // the first time.
    if (UI* loaded = ui->findUI(kLayout)) {
        keepRoot(loaded);
        return;
    }
    keepRoot(ui->loadUI(kLayout, true, 0));
    if (!m_root) return;
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "CloseButton1", OnBtnCloseGetEquipWayUI);
    UIData iconData;
    iconData.name = "tips_icon";
    iconData.type = 7;
    iconData.width = 58;
    iconData.height = 58;
    m_icon = iconData.createUI();
    m_icon->setImage("Item.png", false);
    if (UI* frame = m_root->findUI("FrameBase1")) {
        const eng::Point at = frame->getPosition();
        // The icon is added to the root, not to the frame, so the frame's own position is part of
        // the sum. A frame at x 20 that is 70 wide puts the 58 wide icon at 20 + 6 = 26.
        m_icon->setPosition(at.x + (frame->getWidth() - 58) / 2.f, at.y + (frame->getHeight() - 58) / 2.f);
    }
    m_root->addChild(m_icon);
    m_name = m_root->findUI("EquipName");
    m_name2 = m_root->findUI("EquipName2");
    m_level = m_root->findUI("EquipLevel");
    m_label = m_root->findUI("null4");
    m_line3 = m_root->findUI("null3");
    m_hidden = m_root->findUI("null12");
    m_class = m_root->findUI("null2");
    m_slotLine = m_root->findUI("null1");
    m_fightPoint = m_root->findUI("null13");
    m_price = m_root->findUI("null15");
    if (m_name) m_name->setAlign(1);
    if (m_name2) m_name2->setAlign(2);
    for (UI* w : {m_level, m_label, m_line3, m_hidden})
        if (w) {
            w->setAlign(33);
            w->setText(w->getText(), 15);
        }
    // Must run before the flag below is set: ControlShowTips makes the root visible whenever
    // m_initialised is true, which would show an empty panel right after loading.
    ControlShowTips(false);
    m_initialised = true;
}

// Drops the panel's reference and every pointer into its tree. The rows hold references of their
// own, so they can be destroyed after the root is let go. The preview is cleared too, since its
// widgets were loaded into this root.
void CGetEquipWayUI::unInit() {
    m_initialised = false;
    keepRoot(nullptr);
    m_name = m_icon = m_class = m_slotLine = m_level = m_line3 = nullptr;
    m_label = m_hidden = m_fightPoint = m_price = m_name2 = nullptr;
    destroyRows();
    if (CEquipQualityUPDataUI* built = CEquipQualityUPDataUI::existing()) built->UnInit();
}

UI* CGetEquipWayUI::getMainUI() const {
    return m_root;
}

// Deletes the row objects, and with them their references. Widgets already in the list stay alive
// through the list until its children are removed.
void CGetEquipWayUI::destroyRows() {
    for (CEquipGetWayDataUI* row : m_rows) delete row;
    m_rows.clear();
}

// Switches the item details only. The root follows m_initialised and not the argument, so a call
// with false on an initialised panel shows the root with the details hidden, as showGetWay needs
// for the bare list.
void CGetEquipWayUI::ControlShowTips(bool show) {
    if (m_root) m_root->setVisible(m_initialised);
    for (UI* w : {m_icon, m_class, m_slotLine, m_level, m_line3, m_label, m_hidden, m_fightPoint, m_price,
                  m_name2, m_name})
        panelroot::setShown(w, show);
    for (const char* name : {"PanelType11", "EquipInfoL1", "EquipInfoL2", "null7", "null5", "null11",
                             "null14", "itemcopper1", "GridBase1", "nuuse1", "arrowup1", "arrowdown1",
                             "slot_grow11", "slot_grow01", "arrowdown2", "arrowup2", "equiplocka1"})
        panelroot::setShown(m_root, name, show);
}

// Empties the list and puts its scroll position back to the start, so that a new list does not
// open at the offset of the last one.
void CGetEquipWayUI::prepareList(UI* list) {
    list->setVisible(true);
    list->removeAllChildrenWithCleanup(true);
    if (auto* scroll = dynamic_cast<UIScrollView*>(list)) {
        scroll->resetStartPos();
        scroll->SetScrollType(4);
    }
}

void CGetEquipWayUI::place(UI* list, CEquipGetWayDataUI* row) {
    const int n = static_cast<int>(m_rows.size());
    UI* w = row->getUI();
    // Rows are stacked downwards from the top edge with a gap of 2. In a list 300 high with rows
    // of 58, the first lands at 300 - 60 - 5 = 235 and the second at 175. The count is read before
    // the push, so the first row has index 0.
    w->setPosition(5, list->getHeight() - (n + 1) * (w->getHeight() + 2) - 5);
    // From here m_rows owns the row object, and destroyRows deletes it.
    m_rows.push_back(row);
    list->addChild(w);
}

void CGetEquipWayUI::clearListInfo() {
    destroyRows();
    if (UI* list = panelroot::child(m_root, "null111")) {
        list->removeAllChildrenWithCleanup(true);
        list->setVisible(false);
    }
}

// Rebuilds the way list for an item, records the item in the trail and redraws the strip. An item
// without a way leaves the panel as it was. The details are hidden here, so a caller who wants
// them calls showEquipData1 afterwards.
void CGetEquipWayUI::showGetWay(const ItemData* row, showType type) {
    if (!row || !hasGetWay(*row)) return;
    ControlShowTips(false);
    UI* list = panelroot::child(m_root, "null111");
    switch (type) {
        case ShowType_LowerQuality: {
            if (!list) break;
            destroyRows();
            prepareList(list);
            bool recorded = false;
            // Tries the item itself and the three ids below it: for 1003 that is 1003, 1002, 1001
            // and 1000. Ids missing from the table are skipped.
            for (int j = 0; j < 4; ++j) {
                const ItemData* lower = itemRow(row->id - j);
                if (!lower) continue;
                auto* way = new CEquipGetWayDataUI();
                // Only items with a first producer get a row, and it leads to that map alone. A
                // row not placed has no owner yet and is deleted here.
                if (lower->producer1 != 0 &&
                    way->setData(lower, lower->producer1, ShowType_Producer, ShowType_LowerQuality)) {
                    // Only the first row placed goes into the trail; the others are choices the
                    // player has not made.
                    if (!recorded) IssaveClicekEquip(lower->id, ShowType_LowerQuality, false);
                    recorded = true;
                    place(list, way);
                } else {
                    delete way;
                }
            }
            break;
        }
        case ShowType_Producer: {
            if (!list) break;
            destroyRows();
            prepareList(list);
            bool recorded = false;
            // One row for each producer that is set: 12, 0 and 15 give two rows, for maps 12 and
            // 15.
            for (int mapId : {row->producer1, row->producer2, row->producer3}) {
                if (mapId == 0) continue;
                auto* way = new CEquipGetWayDataUI();
                way->setData(row, mapId, ShowType_Producer, ShowType_Producer);
                if (!recorded) IssaveClicekEquip(row->id, ShowType_Producer, false);
                recorded = true;
                place(list, way);
            }
            auto* last = new CEquipGetWayDataUI();
            // The closing row offers quality raising or resolving. setData refuses it for the
            // first item of a group, and the unused row is deleted.
            if (last->setData(row, -1, ShowType_Producer, ShowType_Producer))
                place(list, last);
            else
                delete last;
            break;
        }
        case ShowType_QualityUp:
            // The preview takes the place of the list, so the rows go before it is shown.
            clearListInfo();
            IssaveClicekEquip(row->id, ShowType_QualityUp, false);
            CEquipQualityUPDataUI::instance()->IsShowUI(true, row);
            break;
        default:
            return;
    }
    setCellData();
}

// Records an item in the trail, a map from position to entry. Returns false when something was
// recorded, and true when the item was already there or has no way to show.
bool CGetEquipWayUI::IssaveClicekEquip(int itemId, showType type, bool pinned) {
    if (m_trail.empty()) {
        const ItemData* row = itemRow(itemId);
        // An unpinned first item starts the trail alone, and so does an id the item table does not
        // know.
        if (!pinned || !row) {
            m_trail[0] = {itemId, type, pinned};
            return false;
        }
        const int q = row->shengpin_MaxQ;
        if (q >= 7) {
            m_trail[0] = {itemId, type, true};
            return false;
        }
        // A pinned start lays out the group from its highest quality down. With Group_ID 500 and
        // shengpin_MaxQ 3, positions 0 to 3 hold 503, 502, 501 and 500. An item of quality above 3
        // comes first itself, which moves the others one place on.
        int at = 0;
        if (row->quality > q) m_trail[at++] = {itemId, type, true};
        for (int k = q; k >= 0; --k) m_trail[at++] = {row->Group_ID + k, type, true};
        return false;
    }
    bool found = false;
    std::vector<int> trimmed;
    for (const auto& [position, entry] : m_trail) {
        // Going back to an earlier item drops the unpinned entries after it: from A, B, C a return
        // to A leaves A. Pinned entries stay. The test comes before the flag is set, so the match
        // itself is not collected.
        if (found && !entry.pinned && entry.itemId != itemId) trimmed.push_back(position);
        if (entry.itemId == itemId) found = true;
    }
    if (found) {
        // Erased after the loop, because removing the current entry inside it would break the
        // iteration.
        for (int position : trimmed) m_trail.erase(position);
        return true;
    }
    const ItemData* row = itemRow(itemId);
    if (!row || !hasGetWay(*row)) return true;
    // After the last position, so that a trimmed gap never lands on a kept entry.
    m_trail[m_trail.rbegin()->first + 1] = {itemId, type, pinned};
    return false;
}

// Redraws the strip from the trail. An empty trail leaves the strip untouched.
void CGetEquipWayUI::setCellData() {
    UI* strip = panelroot::child(m_root, "null8");
    if (m_trail.empty() || !strip) return;
    strip->removeAllChildrenWithCleanup(true);
    if (auto* scroll = dynamic_cast<UIScrollView*>(strip)) {
        scroll->resetStartPos();
        scroll->SetScrollType(2);
    }
    int drawn = 0;
    for (const auto& [position, entry] : m_trail) {
        const ItemData* row = itemRow(entry.itemId);
        // Drawing ends at the first entry without a way, so any entries behind it are not shown
        // either.
        if (!row || !hasGetWay(*row)) break;
        UIData data;
        data.name = SafeFormat("Short_Cell_%d_%d", 1, position);
        data.width = 55;
        data.height = 55;
        UI* cell = data.createUI();
        cell->setImage("GridBase.png", false);
        // The column comes from the number drawn, not from the position, because trimming can
        // leave gaps between positions. Cells start at x 5, 68, 131 and so on.
        cell->setPosition(drawn * 63 + 5, 4);
        cell->setEvent(TEventType_TouchEnded, OnBtnShowEquip, nullptr);
        strip->addChild(cell);
        putIcon(cell, *row, 0.8f);
        // The id and list type recorded with the entry let a tap on the cell reopen the same list.
        cell->setUserData(asData(entry.itemId));
        cell->setTag(entry.type);
        ++drawn;
    }
}

void CGetEquipWayUI::close() {
    if (m_root) m_root->setVisible(false);
    destroyRows();
    // With the trail cleared, the next item shown starts a new one. The root itself stays loaded
    // and is only hidden.
    m_trail.clear();
    if (CEquipQualityUPDataUI* preview = CEquipQualityUPDataUI::existing()) preview->IsShowUI(false, nullptr);
}

namespace {

// The names column and the values column of an attribute list, under their heading.
struct Columns {
    std::string names, values;
    explicit Columns(int heading) {
        UIText::addStrItemToString(names, SafeFormat("%s:\n", CText::GetText(heading)),
                                   eng::Color3B(255, 255, 0), false);
        // A blank line opposite the heading keeps each value level with its name, so a line added
        // to one column needs a partner in the other.
        UIText::addStrItemToString(values, "\n", eng::Color3B(255, 255, 255), false);
    }
};

void fillColumns(UI* box, const Columns& c, bool scroll) {
    if (!box) return;
    box->removeAllChildrenWithCleanup(true);
    UIText* names =
        UIText::initUITextWithString(c.names, 16, eng::Size(box->getWidth() - 100.f, 0), 17, true);
    UIText* values =
        UIText::initUITextWithString(c.values, 16, eng::Size(box->getWidth() - 15.f, 0), 20, true);
    for (UIText* t : {names, values}) {
        if (!t) continue;
        float y;
        // The height of the names column picks the case for both columns. A text taller than the
        // box is aligned to the top and runs out below: 260 in a box of 200 gives y -60, or -53
        // when scrolling. One that fits is centred, or sits 7 below the top when scrolling: 120
        // gives 40 or 73.
        if (scroll)
            y = box->getHeight() < names->getHeight() ? box->getHeight() - t->getHeight() + 7.f
                                                      : box->getHeight() - t->getHeight() - 7.f;
        else
            y = box->getHeight() < names->getHeight() ? box->getHeight() - t->getHeight()
                                                      : (box->getHeight() - t->getHeight()) / 2.f;
        t->setPosition(0.f, y, false);
        box->addChild(t);
    }
}

// Maps the slot types 0 to 9 to their text ids. Any other type gives 0, for which the caller shows
// an empty line.
int slotText(int detailedType) {
    static constexpr int kTexts[10] = {1489, 1490, 1495, 1491, 1493, 1496, 1497, 1498, 1488, 1492};
    return detailedType >= 0 && detailedType < 10 ? kTexts[detailedType] : 0;
}

// Classes 0 to 3 are compared with the hero's camp, green on a match and red otherwise; class 2
// uses text 1545. The values 5, 6 and 10 have fixed green texts, and others give an empty line.
std::string classLine(int usePlayerClass, int camp) {
    if (usePlayerClass >= 0 && usePlayerClass <= 3)
        return SafeFormat(camp == usePlayerClass ? "<C=0,255,0>%s:%s</C>" : "<C=255,0,0>%s:%s</C>",
                          CText::GetText(1505), CText::GetText(1543 + usePlayerClass));
    if (usePlayerClass == 5) return SafeFormat("<C=0,255,0>%s</C>", CText::GetText(1849));
    if (usePlayerClass == 6) return SafeFormat("<C=0,255,0>%s</C>", CText::GetText(1850));
    if (usePlayerClass == 10)
        return SafeFormat("<C=0,255,0>%s:%s</C>", CText::GetText(1505), CText::GetText(1580));
    return "";
}

}  // namespace

void CGetEquipWayUI::showEquipData1(const ItemData* row) {
    // Shows all detail widgets first; the ones that do not apply are hidden again further down, so
    // this call has to stay ahead of them.
    ControlShowTips(true);
    if (!row) {
        if (m_root) m_root->setVisible(false);
        return;
    }
    if (row->itemType != ItemType_HeroEquip || !m_root) return;
    for (const char* name : {"slot_grow11", "slot_grow01", "null6", "null5"})
        panelroot::setShown(m_root, name, false);
    m_root->setVisible(true);
    m_root->Top();
    if (m_icon) {
        m_icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        SetQualityAnim(m_icon, nullptr, row, 1, 1.f, 1.f);
    }
    panelroot::setShown(m_root, "equiplocka1", false);
    panelroot::setShown(m_line3, false);
    const ColorData* color = ColorCfg::instance()->getQualityColorCfgData(row->quality);
    const std::string name = SafeFormat("<C=%d,%d,%d>%s</C>", color ? color->red : 255,
                                        color ? color->green : 255, color ? color->blue : 255, row->name);
    if (m_name) m_name->setText(name);
    if (m_name2) m_name2->setText(name);
    if (m_slotLine) {
        const int text = slotText(row->detailedType);
        m_slotLine->setText(text ? CText::GetText(text) : std::string());
    }
    const CHero* hero = currentHero();
    // Without a hero the camp is -1, which matches no class, so a class requirement shows in red.
    if (m_class) m_class->setText(classLine(row->usePlayerClass, hero ? hero->getCamp() : -1));
    if (m_level)
        m_level->setText(
            SafeFormat(heroLevel() < row->level ? "<C=255,0,0>%s:%d</C>" : "<C=0,255,0>%s:%d</C>",
                       CText::GetText(1504), row->level));
    if (m_label) m_label->setText(SafeFormat("<C=255,255,0>%s</C>", CText::GetText(1500)));
    panelroot::setShown(m_hidden, false);
    if (m_price) m_price->setText(std::to_string(row->price));
    if (m_fightPoint) m_fightPoint->setText(std::to_string(row->Base_point));
    for (const char* n : {"arrowdown1", "arrowup1", "arrowdown2", "arrowup2", "nuuse1"})
        panelroot::setShown(m_root, n, false);
    if (UI* title = m_root->findUI("null7")) {
        // The old title picture is cleared first, because quality 0 has none and would otherwise
        // keep that of the item shown before. Quality 3 loads equiptitle3.png.
        title->setImageByFullPath("", false);
        if (row->quality != 0) {
            title->setImageByFullPath(SafeFormat("UI/LRes/equiptitle%d.png", row->quality), false);
            title->setVisible(true);
        }
    }
    // A table row: plain values, never a strengthen bonus.
    Columns base(1501);
    const struct {
        int value, text;
    } baseLines[] = {{row->BaseMax_HP, 1508},
                     {row->Damage, 1509},
                     {row->Def, 1510},
                     {row->Mdamage, 1511},
                     {row->MDef, 1512}};
    // Attributes with value zero get no line, so the list holds only what the item gives.
    for (const auto& l : baseLines)
        if (l.value != 0)
            SetScrollViewInfoForTips(base.names, base.values, l.value, 0, 0, CText::GetText(l.text), 0, 0,
                                     row->detailedType);
    fillColumns(m_root->findUI("EquipInfoL1"), base, false);
    Columns extra(1503);
    if (row->quality != 0) {
        const struct {
            int value, text;
        } extraLines[] = {{row->Damage_Add_Min, 1518},         {row->Def_Add_Min, 1517},
                          {row->MDamage_Add_Min, 1519},        {row->Mdef_Add_Min, 1520},
                          {row->BaseCritical_Value_Min, 1521}, {row->BaseCritical_hurt, 1523},
                          {row->BasePhysic_Res_Min, 1522}};
        for (const auto& l : extraLines)
            if (l.value != 0)
                SetScrollViewInfoForMountEquip(extra.names, extra.values, l.value, CText::GetText(l.text));
    } else {
        // Quality 0 lists no added attributes; a fixed text stands under the heading instead.
        UIText::addStrItemToString(extra.names, CText::GetText(2188), eng::Color3B(255, 255, 255), false);
    }
    if (auto* view = dynamic_cast<UIScrollView*>(m_root->findUI("EquipInfoL2"))) {
        view->SetSpace(-3);
        view->resetStartPos();
        view->SetScrollType(4);
    }
    fillColumns(m_root->findUI("EquipInfoL2"), extra, true);
}

void OnBtnShowEquip(UI* widget, void* value) {
    if (!widget) return;
    const ItemData* row = itemRow(asInt(widget->getUserData()));
    if (!row) return;
    const auto type = static_cast<showType>(widget->getTag());
    CGetEquipWayUI* panel = CGetEquipWayUI::instance();
    // Recorded before showGetWay, whose own records are unpinned: on an empty trail, a value above
    // zero must reach this call first to lay out the pinned group.
    panel->IssaveClicekEquip(row->id, type, asInt(value) > 0);
    panel->showGetWay(row, type);
    // After showGetWay, because that hides the details this call fills and shows.
    if (row->itemType == ItemType_HeroEquip) panel->showEquipData1(row);
    // The other list types replace the preview, while ShowType_QualityUp has just opened it. For
    // an item without a way the list did not change, so the preview is left alone too.
    if (hasGetWay(*row) && type != ShowType_QualityUp)
        CEquipQualityUPDataUI::instance()->IsShowUI(false, row);
}

void OnBtnCloseGetEquipWayUI(UI*, void*) {
    CGetEquipWayUI::instance()->close();
    OnEquipTipsCloseUp(nullptr, nullptr);
}

void OnBtnToMap(UI* widget, void*) {
    if (!widget) return;
    // During a wedding every way is refused, including quality raising and resolving.
    if (Session::get().inWedding()) {
        tip(CText::GetText(2883));
        return;
    }
    // A map id under kTagMap, an item id under the other two tags.
    const int value = asInt(widget->getUserData());
    switch (widget->getTag()) {
        case kTagQualityUp:
            if (const ItemData* row = itemRow(value)) CEquipQualityUPDataUI::instance()->IsShowUI(true, row);
            break;
        case kTagMap: {
            const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(value);
            if (!map) return;
            const int level = heroLevel();
            // Both limits are inclusive: a map for levels 20 to 40 admits a hero of 20 and one of
            // 40.
            if (level < map->PlayerEnter_MinLevel) {
                tip(SafeFormat(CText::GetText(2443).c_str(), map->PlayerEnter_MinLevel));
                return;
            }
            if (level > map->PlayerEnter_MaxLevel) {
                tip(CText::GetText(2444));
                return;
            }
            // The daily window on its dungeon page (6 for a team dungeon, 5 for one player),
            // with the map selected and its details filled.
            CDailyUI::instance()->show(true, map->maxPlayerCount < 2 ? 5 : 6, false);
            CDailyUI::instance()->setSelectedCopyMap(map->id);
            CDailyUI::instance()->updateCopyMapDetailUI(map->id);
            EquipItemGetUI::instance()->isShowMainUI(false, nullptr);
            break;
        }
        case kTagResolve:
            // The equipment window on its resolve page, the other pages hidden.
            EquipmentMainUI::instance()->showEquipMainUI();
            CResolveEquipment::object().IsShowResolveUI(true);
            closeEquipmentPages();
            break;
        default:
            break;
    }
}

// ---- the quality-up preview ----

void CEquipQualityUPDataUI::init() {
    if (m_initialised) return;  // the preview is loaded into the panel once
    UI* host = CGetEquipWayUI::instance()->getMainUI();
    // Returns with the flag unset, so a later call can try again once the panel has a root.
    if (!host) return;
    m_root = host->loadChild(kPreviewLayout);
    if (m_root) {
        m_root->setVisible(false);
        const char* names[3] = {"GridBase1", "GridBase2", "GridBase3"};
        for (int i = 0; i < 3; ++i) {
            m_slots[i] = m_root->findUI(names[i]);
            if (!m_slots[i]) continue;
            m_slots[i]->setEvent(TEventType_TouchEnded, OnBtnShowEquip, nullptr);
            // A tap on a preview slot lists where that item is produced. The item id follows in
            // setCellData.
            m_slots[i]->setTag(ShowType_Producer);
        }
        if (UI* button = m_root->findUI("button_31")) {
            button->setEvent(TEventType_TouchEnded, OnBtnToQualityUpUI, nullptr);
            UIData data;
            data.name = "Animi";
            data.type = 7;
            auto* anim = dynamic_cast<UIAnimation*>(data.createUI());
            if (anim) {
                button->addChild(anim);
                anim->setPosition((button->getWidth() - anim->getWidth()) / 2 + 5,
                                  (button->getHeight() - anim->getHeight()) / 2 - 2);
                anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 7, 1.f, -1, 0, 1);
                anim->setIgnoreTouch(true);
                // Hidden until setData finds enough material for the raise.
                anim->setVisible(false);
                m_highlight = anim;
            }
        }
        m_pieceCount = m_root->findUI("null1");
        m_materialCount = m_root->findUI("null2");
        for (UI* t : {m_pieceCount, m_materialCount})
            if (t) t->setAlign(34);
    }
    m_initialised = true;
}

// Forgets the widgets without releasing them, as they belong to the panel's tree. With the flag
// cleared, the next init loads the preview again.
void CEquipQualityUPDataUI::UnInit() {
    m_initialised = false;
    m_slots[0] = m_slots[1] = m_slots[2] = nullptr;
    m_root = m_pieceCount = m_materialCount = m_highlight = nullptr;
    m_needEquipId = 0;
}

// Does nothing before the preview is loaded. The row matters only when showing; hiding leaves the
// slots as they are.
void CEquipQualityUPDataUI::IsShowUI(bool show, const ItemData* row) {
    if (!m_root) return;
    if (show) {
        setData(row);
        m_root->setVisible(true);
        CGetEquipWayUI::instance()->clearListInfo();
    } else {
        m_root->setVisible(false);
    }
}

void CEquipQualityUPDataUI::setCellData(UI* slot, const ItemData* row) {
    if (!slot || !row) return;
    putIcon(slot, *row, 1.f);
    slot->setUserData(asData(row->id));
}

// Fills the three slots: the wanted item, the piece one quality lower, and the material. The cost
// is read from the lower piece: for item 503 it comes from the row of 502.
void CEquipQualityUPDataUI::setData(const ItemData* row) {
    if (!row) return;
    setCellData(m_slots[0], row);
    const ItemData* lower = itemRow(row->id - 1);
    if (!lower) return;
    // The id below may belong to another group, so it counts as the needed piece only when the
    // groups match.
    if (lower->Group_ID == row->Group_ID) {
        setCellData(m_slots[1], lower);
        m_needEquipId = lower->id;
        if (m_pieceCount) {
            int n = BagState::getItemCount(ItemLocation_Bag, lower->id);
            const ClientItem* worn =
                CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(lower->detailedType);
            // A worn piece counts as well: none in the bag and one worn gives a green 1/1.
            if (worn && worn->getServerItem().item_data_id == lower->id) ++n;
            m_pieceCount->setText(n == 0 ? std::string("<C=255,0,0>0/1</C>")
                                         : SafeFormat("<C=0,255,0>%d/1</C>", n));
        }
    }
    const ItemData* material = itemRow(lower->shengpin_NeedItem);
    if (!material) return;
    setCellData(m_slots[2], material);
    if (m_pieceCount && m_materialCount) {
        const int have = BagState::getItemCount(ItemLocation_Bag, material->id);
        const int need = lower->shengpin_NeedNum;
        const bool enough = have >= need;
        m_materialCount->setText(
            SafeFormat(enough ? "<C=0,255,0>%d/%d</C>" : "<C=255,0,0>%d/%d</C>", have, need));
        // The highlight follows the material alone: 3 of 5 shows red without it, 5 of 5 green with
        // it, whether or not the piece is owned.
        panelroot::setShown(m_highlight, enough);
    }
}

void OnBtnToQualityUpUI(UI*, void*) {
    // Quality raising may still be locked for the hero.
    if (!isCanOpenPage(kQualityRaiseFunction)) {
        tip(CText::GetText(2309));
        return;
    }
    const int need = CEquipQualityUPDataUI::instance()->getneedEquipId();
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag) return;
    // The bag is searched first. Only when it has no such piece is the worn one looked at, and its
    // id must match exactly, since the slot may hold another item of the same type.
    const ClientItem* piece = bag->getClientItemByItemID(need);
    if (!piece) {
        if (const ItemData* row = itemRow(need)) {
            piece = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row->detailedType);
            if (!piece || piece->getServerItem().item_data_id != need) {
                tip(CText::GetText(2342));
                return;
            }
        }
    }
    if (piece) {
        const ItemData* row = piece->getItemData();
        // The cost is checked against the bag again at the tap, and a shortage gives the same
        // message as a missing piece.
        if (!row || bag->getItemCount(row->shengpin_NeedItem) < row->shengpin_NeedNum) {
            tip(CText::GetText(2342));
            return;
        }
    }
    // The equipment window on its quality-up page with the piece put in (an id the item table
    // does not know opens the page empty); the preview, this panel, the tooltips and the
    // material popup close.
    EquipmentMainUI* window = EquipmentMainUI::instance();
    window->showEquipMainUI();
    window->switchPage(EquipPage_QualityUp);
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    page->IsShowEquipQualityMainUI(true);
    page->SwicthPageShow(QualityUpPage_Hero, true);
    page->SetUseCell(0);
    if (piece) {
        // The page takes a pointer to a changeable item while piece is const, so it gets a copy.
        // The copy ends with this block.
        ClientItem chosen = *piece;
        page->SetQualityUpEquipmentItems(&chosen);
    }
    closeEquipmentPages();
}

// Answer to a confirmation box: only Yes sends the request to enter. The map id travels in the
// second value, packed as in asData.
void OnBtnEnter(enMSG answer, void*, void* value2) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_EnterCopyMapRequest request{};
    request.npcId = 0;
    request.mapDataId = asInt(value2);
    request.Send();
}
