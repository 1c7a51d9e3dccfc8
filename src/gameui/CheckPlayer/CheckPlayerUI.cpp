// The inspection window's frame: building, the stored answer, the page switch, closing and the
// equipment cells with their tooltips; and the look-player answer's handler.
#include "gameui/CheckPlayer/CheckPlayerUI.h"

#include <cstring>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"

namespace {

constexpr const char* kPack = "Origin/wen/PlayerBack.wen";
constexpr const char* kPlayerLayout = "chakanplayer.ui";
constexpr const char* kPetLayout = "chakanpet.ui";
constexpr const char* kMountLayout = "chakanmount.ui";
constexpr const char* kPlayerSheetLayout = "chakanplayer1.ui";
constexpr const char* kPetSheetLayout = "chakanpet1.ui";
constexpr const char* kWingLayout = "chakantianm_1.ui";
constexpr const char* kWingSheetLayout = "chakantianm_2.ui";
// The array index is the slot type: init gives cell n the tag n, and a touch looks for the item
// whose detailedType equals that tag. Slot 0 is therefore drawn in GridBase3 and slot 3 in
// GridBase5, and reordering the names moves items between slots.
constexpr const char* kPetCells[5] = {"GridBase3", "GridBase1", "GridBase2", "GridBase5", "GridBase4"};
constexpr int kItemTypePetEquip = 16;
constexpr int kItemTypeMountEquip = 17;

// Packs a small integer into the callback's user pointer. asInt reverses it, and the pointer is
// never dereferenced.
void* asData(long v) {
    return reinterpret_cast<void*>(v);
}
int asInt(void* p) {
    return static_cast<int>(reinterpret_cast<long>(p));
}

using panelroot::child;

// A layout that loaded nothing counts as missing.
UI* loadRoot(const char* file) {
    // The last two arguments are the same for each root, so the layouts that go through here
    // differ only in their file name.
    return UIManager::Instance()->loadUIOrNull(file, true, 0);
}

// Cuts at 511 bytes and always writes a terminator, so a 600-byte name keeps its first 511 bytes
// and an empty one becomes "".
void copyText(char (&out)[CCheckPlayerUI::kNameBytes], const std::string& in) {
    const size_t n = in.size() < sizeof(out) - 1 ? in.size() : sizeof(out) - 1;
    std::memcpy(out, in.data(), n);
    out[n] = '\0';
}

void setValues(std::vector<pk::CharPropertyData>& out, const std::vector<pk::CharPropertyData>& in) {
    out.assign(in.begin(), in.end());
}

// Clearing first destroys the previous items, so any pointer handed out by getClientItemData ends
// here. Entries whose id has no configuration row are skipped, which means the list can be shorter
// than the one in the message.
void setItems(std::vector<std::unique_ptr<ClientItem>>& out, const std::vector<pk::ItemInfo>& in) {
    out.clear();
    for (const pk::ItemInfo& info : in) {
        if (!ItemCfg::instance()->findItemDataByID(info.item_data_id)) continue;
        out.push_back(std::make_unique<ClientItem>(0, info));
    }
}

}  // namespace

// ---- callbacks ----

namespace inspect {

void OnChangePage(UI*, void* page) {
    CCheckPlayerUI::instance()->setPanelLabel(asInt(page));
}

void OnClose(UI*, void*) {
    CCheckPlayerUI::instance()->close();
}

// The page number and the cell's tag together name the item: prepareCell stored both. First the
// inspected player's item gets its tooltip, then the hero's own item of the same kind is shown
// beside it for comparison.
void OnBtnPlayerEquipItem(UI* cell, void* page) {
    if (!cell) return;
    CCheckPlayerUI* ui = CCheckPlayerUI::instance();
    const int p = asInt(page);
    const ClientItem* item = ui->getClientItemData(p, static_cast<unsigned>(cell->getTag()));
    const ItemData* row = item ? item->getItemData() : nullptr;
    // An empty slot, or an item without a configuration row, clears the current selection and
    // shows no tooltip.
    if (!row) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    // The tooltip receives a pointer to this local copy, not to the stored record, so the pointer
    // is valid only until this function returns. Enhancement records are looked up for page 0
    // only; on the other pages enhance stays null.
    pk::PlayerEquipEnhanceInfo record{};
    pk::PlayerEquipEnhanceInfo* enhance = nullptr;
    if (p == 0)
        if (const pk::PlayerEquipEnhanceInfo* r = ui->getEquipEnhanceInfo(cell->getTag())) {
            record = *r;
            enhance = &record;
        }
    // A suitid of 0 means the item belongs to no suit. It then gets the common tooltip and a count
    // of 0.
    const bool suit = row->suitid != 0;
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->ShowTipsForCommon(item, cell, EquipInBag_View, enhance, suit ? Tips_Suit : Tips_Common,
                            suit ? ui->getEquipSuitCount(row->suitid) : 0);
    // Finds the hero's counterpart by item type, not by page: type 16 asks the companion window,
    // type 17 the mount window, and anything else the hero's equipment window. In each case
    // detailedType selects the slot.
    ClientItem* own = row->itemType == kItemTypePetEquip
                          ? ZORUI::instance()->get_ZOR_Equip_by_Type(row->detailedType)
                      : row->itemType == kItemTypeMountEquip
                          ? CHorseGrowUI::instance()->getMonutEquipInfoByType(row->detailedType)
                          : CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row->detailedType);
    const ItemData* ownRow = own ? own->getItemData() : nullptr;
    // With nothing worn in that slot there is nothing to compare, and only the first tooltip
    // remains.
    if (!own) return;
    if (ownRow && ownRow->suitid != 0)
        tips->ShowEquipmentCompareTips(own, cell, EquipInBag_Compare, Tips_Suit);
    else
        tips->ShowEquipmentCompareTips(own, cell, EquipInBag_View, Tips_Common);
}

// The two companion page buttons share this handler: button_shuxing1 passes 1, which becomes true,
// and button_waiguan1 passes 0, which becomes false.
void onShowPetData(UI*, void* on) {
    CCheckPlayerUI::instance()->showPetDataUI(asInt(on) > 0);
}

void onClickWing(UI*, void* position) {
    CCheckPlayerUI::instance()->selectWing(asInt(position));
}

void onShowWingData(UI*, void*) {
    CCheckPlayerUI::instance()->showWingData();
}

}  // namespace inspect

using namespace inspect;

// ---- the window ----

void CCheckPlayerUI::init() {
    ImageCenter::instance()->LoadResource(kPack);
    m_root = loadRoot(kWindowLayout);
    // Each load runs only if the one before it succeeded, so the single test of m_playerSheet
    // below covers all five layouts. When one fails, init returns early and m_initialised is not
    // set.
    m_playerPage = m_root ? loadRoot(kPlayerLayout) : nullptr;
    m_petPage = m_playerPage ? loadRoot(kPetLayout) : nullptr;
    m_mountPage = m_petPage ? loadRoot(kMountLayout) : nullptr;
    m_playerSheet = m_mountPage ? loadRoot(kPlayerSheetLayout) : nullptr;
    if (!m_playerSheet) return;
    // The wing layouts load after that test and may be missing without stopping the build, hence
    // the null checks on them further down. Both detail sheets are loaded as children of their
    // page, unlike m_playerSheet, which is a root of its own.
    m_wingPage = loadRoot(kWingLayout);
    m_wingSheet = m_wingPage ? m_wingPage->loadChild(kWingSheetLayout) : nullptr;
    m_petSheet = m_petPage->loadChild(kPetSheetLayout);
    if (m_petSheet) m_petSheet->setVisible(false);

    // Buttons are numbered from 1 and pages from 0, so PageButton1 passes 0 and PageButton4 passes
    // 3.
    for (int i = 1; i <= 4; ++i)
        if (UI* b = child(m_root, SafeFormat("PageButton%d", i)))
            b->setEvent(TEventType_TouchEnded, &OnChangePage, asData(i - 1));
    if (UI* b = child(m_root, "CloseButton1")) b->setEvent(TEventType_TouchEnded, &OnClose, nullptr);

    if (UI* holder = child(m_playerPage, "Player")) m_model = newModel(holder);
    m_suitHolder = child(m_playerPage, "Player2");
    // Cell names count from 1 but tags from 0: GridBase1 gets tag 0 and answers for slot type 0,
    // GridBase10 gets tag 9.
    for (int n = 0; n < 10; ++n) {
        m_equipCells[n] = child(m_playerPage, SafeFormat("GridBase%d", n + 1));
        panelroot::setShown(m_playerPage, SafeFormat("equiplocka%d", n + 1), false);
        if (m_equipCells[n]) prepareCell(m_equipCells[n], n, 0);
    }
    for (int n = 0; n < 5; ++n) m_petCells[n] = child(m_petPage, kPetCells[n]);
    if (UI* b = child(m_petPage, "button_shuxing1"))
        b->setEvent(TEventType_TouchEnded, &onShowPetData, asData(1));
    if (UI* b = child(m_petPage, "button_waiguan1"))
        b->setEvent(TEventType_TouchEnded, &onShowPetData, asData(0));
    for (int n = 0; n < 5; ++n)
        if (m_petCells[n]) prepareCell(m_petCells[n], n, 1);
    for (int n = 0; n < 4; ++n) {
        // The trailing 1 is a fixed part of the name, not of the number: n = 0 gives mount_title11
        // and lock11, n = 3 gives mount_title41 and lock41.
        m_mountCells[n] = child(m_mountPage, SafeFormat("mount_title%d1", n + 1));
        panelroot::setShown(m_mountPage, SafeFormat("lock%d1", n + 1), false);
        if (m_mountCells[n]) prepareCell(m_mountCells[n], n, 2);
    }
    if (UI* b = child(m_wingPage, "button_shuxing1"))
        b->setEvent(TEventType_TouchEnded, &onShowWingData, nullptr);
    if (m_wingSheet) {
        m_wingSheet->setVisible(false);
        // The button on the page and the one on the sheet call the same handler, which passes no
        // argument on, so showWingData cannot tell from its call which was pressed.
        panelroot::bindTouch(m_wingSheet, "button_waiguan1", &onShowWingData);
    }
    m_wingList = child(m_wingPage, "null1");
    if (auto* scroll = dynamic_cast<UIScrollView*>(m_wingList)) scroll->SetScrollType(2);
    m_wingHp = m_wingFight = 0;
    // Hidden until an answer arrives.
    for (UI* page : {m_root, m_playerPage, m_petPage, m_mountPage, m_playerSheet, m_wingPage})
        if (page) page->setVisible(false);
    // Set last, so isInit reports true only after the whole build has run.
    m_initialised = true;
}

// The new node hangs under the holder. The returned pointer is kept in m_model just for access,
// and unInit drops it without deleting it.
UIAnimation* CCheckPlayerUI::newModel(UI* holder) {
    UIAnimation* model = UIAnimation::node();
    model->setType(7);
    model->setName("PlayerShow");
    model->setSize(0, 0);
    model->init();
    holder->addChild(model);
    return model;
}

// Sets up one equipment cell. The tag is the slot type and the page travels as the callback's
// data; OnBtnPlayerEquipItem needs both to find the item.
void CCheckPlayerUI::prepareCell(UI* cell, int tag, int page) {
    cell->setTag(tag);
    cell->setEvent(TEventType_TouchEnded, &OnBtnPlayerEquipItem, asData(page));
    cell->setPlayEffect(true);
    cell->setUIEffectType(UIMusicEffect_Select);
    // Removes whatever the cell held, so the "item" icon added below is its only child.
    cell->removeAllChildrenWithCleanup(true);
    UI* icon = UI::node();
    icon->setType(0);
    icon->setName("item");
    icon->setImage("Null.png", false);
    icon->setText(std::string());
    icon->setAlign(4);
    // The 13 units taken off each side length are split by the 6.5 offset below, which centres the
    // icon: a 60-wide cell gets a 47-wide icon with 6.5 free on either side.
    icon->setSize(cell->getWidth() - 13, cell->getHeight() - 13);
    cell->addChild(icon);
    icon->setPosition(6.5f, 6.5f, false);
    icon->setVisible(false);
    // The icon covers most of the cell, so it must let touches through for the cell's own handler
    // to fire.
    icon->setIgnoreTouch(true);
}

void CCheckPlayerUI::unInit() {
    // The map holds bare pointers to interface nodes, so it is emptied before the list drops its
    // children. The list itself must be cleared while m_wingList is still set.
    m_wingCards.clear();
    if (m_wingList) m_wingList->removeAllChildrenWithCleanup(true);
    m_wings.clear();
    m_initialised = false;
    // The roots go with the in-game state's UI; the next build finds them anew.
    m_root = m_playerPage = m_petPage = m_mountPage = m_petSheet = m_playerSheet = nullptr;
    m_wingPage = m_wingSheet = m_wingList = m_suitHolder = nullptr;
    m_model = nullptr;
    for (UI*& c : m_equipCells) c = nullptr;
    for (UI*& c : m_petCells) c = nullptr;
    for (UI*& c : m_mountCells) c = nullptr;
}

// The image pack is loaded or released before the root is tested, so that happens even when no
// window was built. Opening starts on page 0, whatever page was shown last.
void CCheckPlayerUI::show(bool on) {
    if (on)
        ImageCenter::instance()->LoadResource(kPack);
    else
        ImageCenter::instance()->UnLoadResource(kPack);
    if (!m_root) return;
    m_root->setVisible(on);
    if (on) m_root->Top();
    setPanelLabel(0);
}

bool CCheckPlayerUI::isShow() const {
    return m_root && m_root->isVisible();
}

// Shows one page, redraws it from the stored answer and marks its button. An index outside 0 to 3
// leaves m_page and the visible page as they were.
void CCheckPlayerUI::setPanelLabel(int page) {
    if (!m_root) return;
    if (page >= 0 && page <= 3) {
        m_page = page;
        if (m_playerPage) m_playerPage->setVisible(page == 0);
        if (m_petPage) m_petPage->setVisible(page == 1);
        if (m_mountPage) m_mountPage->setVisible(page == 2);
        if (m_wingPage) m_wingPage->setVisible(page == 3);
        // show raises the frame just before calling this, so the visible page has to be raised
        // afterwards to lie above it.
        for (UI* p : {m_playerPage, m_petPage, m_mountPage, m_wingPage})
            if (p && p->isVisible()) p->Top();
    }
    if (m_playerSheet) m_playerSheet->setVisible(false);
    switch (page) {
        case 0:
            updatePlayerInfo();
            break;
        case 1:
            updatePetInfo();
            break;
        case 2:
            updateMountInfo();
            break;
        case 3:
            setWingData();
            break;
        default:
            break;
    }
    // Page 2 presses PageButton3 and releases the other three.
    for (int i = 1; i <= 4; ++i)
        if (UI* b = m_root->findUI(SafeFormat("PageButton%d", i))) b->setDown(i == page + 1);
}

// Only hides the window: the nodes, the stored answer and m_page all remain. The roots are found
// by layout name, so this does not depend on the members, while the wing sheet is a child of its
// page and is reached through its pointer.
void CCheckPlayerUI::close() {
    UIManager* manager = UIManager::Instance();
    if (UI* root = manager->findUI(kWindowLayout)) root->setVisible(false);
    for (const char* file : {kPlayerLayout, kPetLayout, kMountLayout, kPlayerSheetLayout, kWingLayout})
        if (UI* root = manager->findUI(file)) root->setVisible(false);
    if (m_wingSheet) m_wingSheet->setVisible(false);
}

// ---- the stored answer ----

void CCheckPlayerUI::setPropertyValue(std::vector<pk::CharPropertyData>& values) {
    setValues(m_values, values);
}
void CCheckPlayerUI::setPetProperty(std::vector<pk::CharPropertyData>& values) {
    setValues(m_petValues, values);
}
void CCheckPlayerUI::setEquipEnhanceInfo(std::vector<pk::PlayerEquipEnhanceInfo>& records) {
    m_enhances.assign(records.begin(), records.end());
}
void CCheckPlayerUI::setEquipProperty(std::vector<pk::ItemInfo>& items) {
    setItems(m_equips, items);
}
void CCheckPlayerUI::setPetEquipProperty(std::vector<pk::ItemInfo>& items) {
    setItems(m_petEquips, items);
}
void CCheckPlayerUI::setMountEquipProperty(std::vector<pk::ItemInfo>& items) {
    setItems(m_mountEquips, items);
}

// The answer carries only the mount's level; the values come from the configuration row for it.
// Without such a row the list stays empty and each look-up on page 2 gives 0.
void CCheckPlayerUI::setMountProperty(int mountLevel) {
    m_mountValues.clear();
    const MountData* row = MountCfg::instance()->getMountCfgData(mountLevel);
    if (!row) return;
    // Each pair is a property id and its value, in the form the other pages use, so
    // getPropertyValueByType(2, 6) returns row->Atk.
    const int values[6][2] = {{10, row->max_life}, {6, row->Atk},  {8, row->Matk},
                              {7, row->Def},       {9, row->Mdef}, {19, row->move_speed}};
    for (const auto& v : values) {
        pk::CharPropertyData d;
        d.kind = static_cast<int8_t>(v[0]);
        d.value = v[1];
        m_mountValues.push_back(d);
    }
}

void CCheckPlayerUI::setPlayBaseInfo(pk::LookOtherPlayerBaseInfo& info) {
    copyText(m_name, info.name);
    copyText(m_petName, info.petName);
    copyText(m_guildName, info.guildName);
    // The three buffers may hold shortened names, whereas m_base keeps the full strings.
    m_base = info;
}

void CCheckPlayerUI::updateWingInfo(std::vector<pk::Wings>& wings) {
    m_wings.clear();
    for (const pk::Wings& w : wings) {
        CheckWingData d;
        // The names shift here: the message's wingId becomes wingSerial, and its wingType becomes
        // wingId.
        d.wingSerial = w.wingId;
        d.wingId = w.wingType;
        d.level = w.wingLevel;
        const int8_t gems[10] = {w.gem1Level, w.gem2Level, w.gem3Level, w.gem4Level, w.gem5Level,
                                 w.gem6Level, w.gem7Level, w.gem8Level, w.gem9Level, w.gem10Level};
        for (int g = 0; g < 10; ++g) d.gemLevels[g] = gems[g];
        m_wings.push_back(d);
    }
}

// Page 3 and any unknown page have no item list and give null, which getClientItemData passes on
// as "no item".
const std::vector<std::unique_ptr<ClientItem>>* CCheckPlayerUI::itemsOf(int page) const {
    return page == 0 ? &m_equips : page == 1 ? &m_petEquips : page == 2 ? &m_mountEquips : nullptr;
}

const std::vector<pk::CharPropertyData>* CCheckPlayerUI::valuesOf(int page) const {
    return page == 0 ? &m_values : page == 1 ? &m_petValues : page == 2 ? &m_mountValues : nullptr;
}

// Returns the first item whose detailedType matches the slot. The list keeps ownership, so the
// pointer lasts only until that list is set again.
const ClientItem* CCheckPlayerUI::getClientItemData(int page, unsigned slotType) const {
    const auto* items = itemsOf(page);
    if (!items) return nullptr;
    for (const auto& item : *items) {
        const ItemData* row = item->getItemData();
        if (row && static_cast<unsigned>(row->detailedType) == slotType) return item.get();
    }
    return nullptr;
}

// A missing property and one whose value is 0 both return 0, so callers cannot tell them apart. If
// an id occurs twice, the first entry counts.
int CCheckPlayerUI::getPropertyValueByType(int page, int id) const {
    const auto* values = valuesOf(page);
    if (!values) return 0;
    for (const pk::CharPropertyData& d : *values)
        if (d.kind == id) return d.value;
    return 0;
}

// The result points into m_enhances and becomes invalid when the next answer replaces the records.
const pk::PlayerEquipEnhanceInfo* CCheckPlayerUI::getEquipEnhanceInfo(int slotType) const {
    for (const pk::PlayerEquipEnhanceInfo& r : m_enhances)
        if (r.equipType == slotType) return &r;
    return nullptr;
}

// Counts the character's worn items only, not companion or mount equipment. With three items of
// suit 5 and one of suit 0, asking for 5 gives 3.
int CCheckPlayerUI::getEquipSuitCount(int suitId) const {
    int n = 0;
    for (const auto& item : m_equips) {
        const ItemData* row = item->getItemData();
        if (row && row->suitid == suitId) ++n;
    }
    return n;
}

// ---- the look-player answer ----

void pk::OnRequestLookPlayer_Result(pk::RequestLookPlayer_Result* msg) {
    if (!msg) return;
    CCheckPlayerUI::instance()->setPropertyValue(msg->properties);
    CCheckPlayerUI::instance()->setPetProperty(msg->petProperties);
    CCheckPlayerUI::instance()->setMountProperty(msg->baseInfo.mountLevel);
    CCheckPlayerUI::instance()->setEquipProperty(msg->equips);
    CCheckPlayerUI::instance()->setPetEquipProperty(msg->petEquips);
    CCheckPlayerUI::instance()->setMountEquipProperty(msg->mountEquips);
    CCheckPlayerUI::instance()->setEquipEnhanceInfo(msg->enhances);
    CCheckPlayerUI::instance()->setPlayBaseInfo(msg->baseInfo);
    CCheckPlayerUI::instance()->setPlayerTitle(std::vector<int>(msg->titles.begin(), msg->titles.end()));
    CCheckPlayerUI::instance()->updateWingInfo(msg->wings);
    CCheckPlayerUI::instance()->show(true);
    Log::GetInstance()->info_out("CCheckPlayerUI: showing %s, guild \"%s\"",
                                 CCheckPlayerUI::instance()->getName(),
                                 CCheckPlayerUI::instance()->getGuildName());
}

void pk::OnRequestLookPlayerFailed_Result(pk::RequestLookPlayerFailed_Result* msg) {
    // Only results -1 to -3 have a message: -1 gives text 742, -2 gives 743 and -3 gives 744. Any
    // other value is ignored silently.
    if (!msg || msg->result > -1 || msg->result < -3) return;
    MessageTips::instance()->showMessageTips(CText::GetText(741 - msg->result));
}
