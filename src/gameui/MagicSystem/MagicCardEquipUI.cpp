// The card equip page of the magic-weapon window ("Artifact_CardEquip.ui"): the card list on
// six tab pages with the inactive and golden marks, the six card slots, equip, unequip by a
// second tap on a slot, and the way into the upgrade window.
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/MagicSystem/MagicCardParts.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"

using namespace magiccard;

// ---- where the pages read their data ----

namespace {

// Each entry looks up its singleton only when called, so filling this table does not build the
// window or load the card configuration.
MagicCardSource defaultSource() {
    MagicCardSource s;
    s.magicInfo = [] { return CMagicSystemUI::instance()->getMagicInfo(); };
    s.levelRow = [] { return CMagicSystemUI::instance()->getCurMagicWeaponData(); };
    s.isActive = [](int id) { return CMagicSystemUI::instance()->isActive(id); };
    s.progress = [](int id) { return CMagicSystemUI::instance()->getProgress(id); };
    // The return type is written out because a lambda without it would return the vector by value,
    // copying the whole card list.
    s.cards = []() -> const std::vector<CMagicCardData*>& {
        return CMagicCardConfig::instance()->getDatas();
    };
    s.cardById = [](int id) { return CMagicCardConfig::instance()->getDataByID(id); };
    s.recast = []() -> const SRecastConfig* { return CMagicCardConfig::instance()->getRecastConfig(); };
    s.layout = [](const char* name) { return getUIByName(name); };
    return s;
}

// Created on first use, so it is ready however early a page or setMagicCardSource asks for it.
MagicCardSource& currentSource() {
    static MagicCardSource s = defaultSource();
    return s;
}

constexpr int kCell = 72;
constexpr int kCellGap = 16;
constexpr int kColumns = 5;
// Card, gold frame and selection marker each have their own tag on a slot, so one can be replaced
// without disturbing the others.
constexpr int kTagSlotCard = 123;
constexpr int kTagSlotGold = 1234;
constexpr int kTagMarker = 12345;
constexpr int kMarkerZ = 123;
constexpr const char* kEmptySlot = "UI/LRes/PetHead.png";
constexpr const char* kLockedSlot = "UI/LRes/Bagclock1.png";
constexpr const char* kInactive = "UI/LRes/NPCCover2.png";
constexpr const char* kSlotBg = "Origin/artifact_slot_bg.png";

void onClick_slot(UI* w, void* data) {
    CMagicCardEquipUI::object().onSelect_Slot(w, data);
}

// Only a real tap passes true and may open the tips; setSubPage restores the selection with false.
void onClick_Card(UI* w, void* data) {
    CMagicCardEquipUI::object().onSelect_Card(w, data, true);
}

void onClick_Tab(UI* w, void* data) {
    CMagicCardEquipUI::object().OnSelect_TabPage(w, data);
}

void onClick_quip(UI* w, void* data) {
    CMagicTipsUI::object().close();
    CMagicCardEquipUI::object().onClick_equip(w, data);
}

void onBtnClick_upgrade(UI* w, void* data) {
    CMagicTipsUI::object().close();
    CMagicCardEquipUI::object().onClick_upgrade(w, data);
}

UI* slotWidget(UI* root, int n) {
    return panelroot::child(root, "FrameBase%d", n);
}

}  // namespace

// An entry left empty falls back to its default, so the pages can call each one without testing
// it. Passing a default-constructed source with empty entries therefore restores the normal
// behaviour.
void setMagicCardSource(const MagicCardSource& source) {
    const MagicCardSource d = defaultSource();
    // The shared table is changed in place, so a reference obtained earlier from magicCardSource
    // sees the new functions too.
    MagicCardSource& s = currentSource();
    s.magicInfo = source.magicInfo ? source.magicInfo : d.magicInfo;
    s.levelRow = source.levelRow ? source.levelRow : d.levelRow;
    s.isActive = source.isActive ? source.isActive : d.isActive;
    s.progress = source.progress ? source.progress : d.progress;
    s.cards = source.cards ? source.cards : d.cards;
    s.cardById = source.cardById ? source.cardById : d.cardById;
    s.recast = source.recast ? source.recast : d.recast;
    s.layout = source.layout ? source.layout : d.layout;
}

const MagicCardSource& magicCardSource() {
    return currentSource();
}

// ---- the page ----

UI* CMagicCardEquipUI::getUI() {
    if (!m_root) init();
    return m_root;
}

void CMagicCardEquipUI::init() {
    // Calling init on a page that exists only refreshes it; the current tab and selection are
    // kept.
    if (m_root) {
        updateUI();
        return;
    }
    m_root = magicCardSource().layout("Artifact_CardEquip.ui");
    if (m_root) {
        // The page lives in the window's page area; hold it until uninit takes it out.
        m_root->retain();
        // The layout's own selection pictures stay hidden, because moveMarker creates a marker
        // inside the selected widget instead.
        for (const char* name : {"slot_sel", "card_sel"}) {
            if (UI* w = child(m_root, name)) {
                w->setVisible(false);
                w->setIgnoreTouch(true);
            }
        }
        if (UI* w = child(m_root, "Button11")) w->setEvent(TEventType_TouchEnded, &onClick_quip, nullptr);
        if (UI* w = child(m_root, "Button22"))
            w->setEvent(TEventType_TouchEnded, &onBtnClick_upgrade, nullptr);
        for (const char* name : {"life_desc", "atk_desc", "def_desc", "gold_card_num_desc", "gold_card_num"})
            panelroot::setShown(m_root, name, false);
        m_tabs = m_root->loadChild("Artifact_CardEquip_Page.ui");
        if (m_tabs) {
            for (int n = 1; n <= kTabs; ++n) {
                UI* tab = m_tabs->findUI(SafeFormat("ChatUI_InsertUI_PageButton%d", n));
                if (!tab) continue;
                tab->setEvent(TEventType_TouchEnded, &onClick_Tab, nullptr);
                // The tag is the page number that OnSelect_TabPage passes to setSubPage. Tab 1
                // starts pressed to match the page chosen at the end of init.
                tab->setTag(n);
                tab->setDown(n == 1);
            }
        }
        // Loads the picture pack of the slot background before the next step takes the picture
        // from it.
        onShow(true);
        if (UI* bg = child(m_root, "slot_bg")) bg->setImageByFullPath(kSlotBg, false);
    }
    // The page number has to be set first, since updateUI redraws whatever m_page holds, and that
    // is 0 after uninit.
    setSubPage(1);
    updateUI();
}

void CMagicCardEquipUI::uninit() {
    if (m_root) {
        // The page may already have been taken out of the window, so the parent is tested first.
        // The release then gives back the reference taken in init.
        if (m_root->getParent()) m_root->removeFromParentAndCleanup(true);
        m_root->release();
    }
    // The tabs, cells and slots belong to the page's tree, so no pointer to them may outlive it.
    m_root = nullptr;
    m_tabs = nullptr;
    m_selectedCell = nullptr;
    m_selectedSlot = nullptr;
    m_page = 0;
    m_slotCard = 0;
    m_selectedCard = 0;
    CMagicCardUpgradeUI::object().unInit();
}

void CMagicCardEquipUI::onShow(bool show) {
    if (show)
        ImageCenter::instance()->LoadResource(kSlotBg);
    else
        ImageCenter::instance()->UnLoadResource(kSlotBg);
}

// Works in two passes: all slots are first reset to the empty or locked picture with no card
// attached, then updateInfo lays the equipped cards over them. In the other order the reset would
// wipe the cards; without it, a card just taken off would remain visible.
void CMagicCardEquipUI::updateUI() {
    if (!m_root) return;
    for (int n = 1; n <= kSlots; ++n) {
        UI* slot = slotWidget(m_root, n);
        if (!slot) continue;
        slot->setEvent(TEventType_TouchEnded, &onClick_slot, nullptr);
        slot->setTag(n);
        slot->rermoveImag(kTagSlotCard);
        slot->rermoveImag(kTagSlotGold);
        putLayer(slot, kTagSlotCard, isUnlock(n) ? kEmptySlot : kLockedSlot);
    }
    setSubPage(m_page);
    updateInfo();
    CMagicCardUpgradeUI::object().update();
}

void CMagicCardEquipUI::setSubPage(int page) {
    if (!m_root) return;
    // The page number is remembered even when the data or the list is missing, so a later updateUI
    // draws the right tab.
    m_page = page;
    // The cells are about to be destroyed. Were the pointer kept, the next moveMarker would reach
    // into a deleted widget.
    m_selectedCell = nullptr;
    const MagicCardSource& src = magicCardSource();
    if (!src.magicInfo()) return;
    auto* list = dynamic_cast<UIScrollView*>(child(m_root, "list"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(4);
    int n = 0;
    for (CMagicCardData* card : src.cards()) {
        if (!card || card->position2 != page) continue;
        UI* cell = add_card_to(card, n++, src.isActive(card->ID));
        // The selection survives a rebuild through the card's id, not its cell. Passing false
        // keeps a mere refresh from opening the tips.
        if (cell && card->ID == m_selectedCard) onSelect_Card(cell, card, false);
    }
    // Short pages are filled up with empty cells: with three cards, n continues from index 3 up to
    // kMinCells - 1. Tapping one of these clears the selection.
    for (; n < kMinCells; ++n) add_card_to(nullptr, n, false);
}

// A null card makes an empty cell. The card pointer travels as the event's data and comes back in
// onSelect_Card, so the card must outlive its cell.
UI* CMagicCardEquipUI::add_card_to(CMagicCardData* card, int index, bool active) {
    UI* list = child(m_root, "list");
    UI* cell = blank(UIType_Button, kCell, kCell);
    if (!cell) return nullptr;
    putLayer(cell, kTagGrid, kGrid);
    if (card) {
        if (isGolden(*card)) putLayer(cell, kTagGold, kGoldFrame);
        putLayer(cell, kTagIcon, cardIcon(*card));
    }
    cell->setName(SafeFormat("Card%d", index + 1));
    cell->setEvent(TEventType_TouchEnded, &onClick_Card, card);
    // An inactive card gets a caption and a cover picture but stays tappable, so its name and tips
    // can still be seen.
    if (card && !active) {
        if (UI* mark = label(CText::GetText(239), 18, kCell, kCell, 36)) cell->addChild(mark, 1);
        putLayer(cell, kTagAmount, kInactive);
    } else {
        cell->rermoveImag(kTagAmount);
    }
    if (list) {
        list->addChild(cell);
        const int col = index % kColumns;
        const int row = index / kColumns;
        // Cells are 88 units apart, five to a row, counted down from the top: index 7 is column 2,
        // row 1, so x = 12 + 2 * 88 = 188 and y = height - 88 - 72 - 12 = height - 172.
        cell->setPosition(12 + col * (kCell + kCellGap),
                          list->getHeight() - row * (kCell + kCellGap) - kCell - 12);
    }
    return cell;
}

// Each widget that has been selected keeps its own marker, which is hidden and shown again instead
// of being rebuilt. A null target just hides the old one, and selecting the same widget again
// leaves its marker on.
void CMagicCardEquipUI::moveMarker(UI* from, UI* to) {
    if (from && from != to)
        if (UI* old = UI::asUI(from->getChildByTag(kTagMarker))) old->setVisible(false);
    if (!to) return;
    UI* mark = UI::asUI(to->getChildByTag(kTagMarker));
    if (!mark) {
        mark = blank(UIType_Plain, kCell, kCell);
        if (!mark) return;
        mark->setImage(kSelect, false);
        // The marker lies above the cell, so it must let touches through or a second tap would not
        // register.
        mark->setIgnoreTouch(true);
        to->addChild(mark, kMarkerZ, kTagMarker);
    }
    mark->setVisible(true);
    mark->setPosition(0, 0);
}

// The first tap on a cell selects it and shows its name; another tap on the same cell opens the
// tips. An empty cell sets the selected card to 0, which equip and upgrade treat as nothing
// chosen.
void CMagicCardEquipUI::onSelect_Card(UI* cell, void* data, bool allowTips) {
    auto* card = static_cast<CMagicCardData*>(data);
    UI* name = child(m_root, "sel_car_name");
    if (card) {
        m_selectedCard = card->ID;
        if (name) name->setText(isGolden(*card) ? goldenName(*card) : card->name, 20, 33);
    } else {
        m_selectedCard = 0;
        if (name) name->setText(std::string(), 20, 33);
    }
    if (cell && cell == m_selectedCell && card && allowTips)
        CMagicTipsUI::object().open(card, false);
    else
        CMagicTipsUI::object().close();
    // The marker has to move before m_selectedCell is overwritten, as the old value says where to
    // hide it.
    moveMarker(m_selectedCell, cell);
    m_selectedCell = cell;
}

// The first tap on a filled slot marks it and opens the card's tips. A second tap on the same slot
// asks the server to take the card off; the waiting window then stays until OnGS2U_unEquipCard_Ack
// closes it. Empty slots pass no card, so m_slotCard is 0 and nothing is sent.
void CMagicCardEquipUI::onSelect_Slot(UI* slot, void* data) {
    auto* card = static_cast<CMagicCardData*>(data);
    m_slotCard = card ? card->ID : 0;
    if (card)
        CMagicTipsUI::object().open(card, false);
    else
        CMagicTipsUI::object().close();
    if (slot && slot == m_selectedSlot && m_slotCard > 0) {
        pk::U2GS_unEquipCard ask{};
        ask.cardId = m_slotCard;
        ask.Send();
        CMagicTipsUI::object().close();
        CWaitingUI::instance()->Open();
    }
    moveMarker(m_selectedSlot, slot);
    m_selectedSlot = slot;
}

void CMagicCardEquipUI::updateInfo() {
    const MagicCardSource& src = magicCardSource();
    if (!m_root || !src.levelRow()) return;
    for (const char* name : {"life", "attack", "defense"}) panelroot::setShown(m_root, name, false);
    pk::GS2U_TrumpDetail* info = src.magicInfo();
    if (!info) return;
    for (const pk::cardDetail& entry : info->cards) {
        CMagicCardData* card = src.cardById(entry.cardId);
        // Cards without a configuration row, cards merely owned, and cards whose position lies
        // beyond the unlocked slots are left out.
        if (!card || entry.equipped == 0 || card->position2 > getUnlockedNumber()) continue;
        // position2 serves both as tab page and as slot number: a card with 3 is listed on tab 3
        // and goes into "FrameBase3".
        UI* slot = card->position2 >= 1 ? slotWidget(m_root, card->position2) : nullptr;
        if (!slot) continue;
        // A later entry of the same kind takes the slot over.
        slot->rermoveImag(kTagSlotGold);
        if (isGolden(*card)) putLayer(slot, kTagSlotGold, kGoldFrame);
        putLayer(slot, kTagSlotCard, cardIcon(*card));
        // Binding the slot again attaches the card as event data, replacing the empty binding made
        // by updateUI; the second-tap unequip depends on it.
        slot->setEvent(TEventType_TouchEnded, &onClick_slot, card);
    }
}

void CMagicCardEquipUI::OnSelect_TabPage(UI* tab, void*) {
    // The tips may describe a card of the page being left, so they close before the list is
    // rebuilt.
    CMagicTipsUI::object().close();
    if (tab) setSubPage(tab->getTag());
}

// Only the presence of a selection is checked here; whether the card can be equipped is decided by
// the server's answer. The waiting window stays open until that answer arrives.
void CMagicCardEquipUI::onClick_equip(UI*, void*) {
    if (m_selectedCard <= 0) {
        tip(1065);
        return;
    }
    pk::U2GS_EquipCard ask{};
    ask.cardId = m_selectedCard;
    ask.Send();
    CWaitingUI::instance()->Open();
}

void CMagicCardEquipUI::onClick_upgrade(UI*, void*) {
    if (m_selectedCard <= 0) {
        tip(1065);
        return;
    }
    CMagicCardUpgradeUI::object().open(m_selectedCard);
}

void pk::OnGS2U_EquipCard_Ack(pk::GS2U_EquipCard_Ack* msg) {
    // The waiting window closes before the message is tested, so even a null message cannot leave
    // it on the screen.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    // Results -1 to -4 map to texts 1095 to 1098 in order, and 1 maps to 1094. Any other code
    // passes silently, and the slots are not redrawn here.
    switch (msg->result) {
        case 1:
            tip(1094);
            break;
        case -1:
            tip(1095);
            break;
        case -2:
            tip(1096);
            break;
        case -3:
            tip(1097);
            break;
        case -4:
            tip(1098);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_unEquipCard_Ack(pk::GS2U_unEquipCard_Ack* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    // The same scheme with fewer codes: 1 gives 1119, -1 gives 1120, -2 gives 1121, and the rest
    // show nothing.
    switch (msg->result) {
        case 1:
            tip(1119);
            break;
        case -1:
            tip(1120);
            break;
        case -2:
            tip(1121);
            break;
        default:
            break;
    }
}
