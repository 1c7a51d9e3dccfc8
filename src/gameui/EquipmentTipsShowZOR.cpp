/*
 * Routes each tooltip request to one of four panels, plain or suit, each in a common and a compare
 * copy, and carries out their buttons. The common panel shows the piece asked about and the
 * compare panel the worn one; the common one has to be shown first, because the comparison looks
 * at which kind is visible to place it. Button handlers read the bag selection or the common
 * panel's current item, then send requests to the server. They do not change the items themselves:
 * the tooltips close when the item model reports that places changed.
 */
#include "gameui/EquipmentTipsShowZOR.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroMount.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipTipsDraw.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/EquipmentSuitTips.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

// Constructed on the first call and kept until the program ends. The panels have no widgets until
// init runs.
EquipmentTipsShowZOR* EquipmentTipsShowZOR::Instance() {
    static EquipmentTipsShowZOR front;
    return &front;
}

// The four panel objects live as long as this one, which owns them through raw pointers; that is
// why copying is deleted.
EquipmentTipsShowZOR::EquipmentTipsShowZOR()
    : m_common(new EquipmentTipsZOR),
      m_compare(new EquipmentTipsZOR),
      m_commonSuit(new CEquipmentSuitTips),
      m_compareSuit(new CEquipmentSuitTips) {}

EquipmentTipsShowZOR::~EquipmentTipsShowZOR() {
    delete m_common;
    delete m_compare;
    delete m_commonSuit;
    delete m_compareSuit;
}

// Each layout file is read once and both panels of its kind are built from that read. The tag
// tells the two copies apart and is what the close handler later reads from the button.
void EquipmentTipsShowZOR::init() {
    UIDataGroup tips;
    tips.Load(EquipmentTipsZOR::layoutFile());
    m_common->init(TipsTag_Common, tips);
    m_compare->init(TipsTag_Compare, tips);
    UIDataGroup suitTips;
    suitTips.Load(CEquipmentSuitTips::layoutFile());
    m_commonSuit->init(TipsTag_Common, suitTips);
    m_compareSuit->init(TipsTag_Compare, suitTips);
}

// Only empties the panels. The objects survive, so pointers from the getters stay valid and init
// can build them again.
void EquipmentTipsShowZOR::Unint() {
    m_common->unInit();
    m_compare->unInit();
    m_commonSuit->unInit();
    m_compareSuit->unInit();
}

// suitCount matters to the suit panel alone; the plain one has no use for it.
void EquipmentTipsShowZOR::ShowTipsForCommon(const ClientItem* item, UI* anchor, EquipInBagType where,
                                             pk::PlayerEquipEnhanceInfo* enhance, TipsType kind,
                                             int suitCount) {
    if (kind == Tips_Common)
        m_common->showEquipmentTips(item, anchor, where, enhance);
    else
        m_commonSuit->showEquipmentSuitTips(item, anchor, where, enhance, suitCount);
}

void EquipmentTipsShowZOR::ShowEquipmentCompareTips(const ClientItem* item, UI* anchor, EquipInBagType where,
                                                    TipsType kind) {
    // The worn piece stands in the middle, the asked-about piece to its right.
    if (kind == Tips_Common) {
        m_compare->showEquipmentTips(item, anchor, where, nullptr);
        m_compare->SetPlayerEquipManiTipsPosition();
        // The piece asked about may be of the other kind than the worn one, so the visible common
        // panel is the one moved aside. With a plain worn piece and an open suit tooltip, the suit
        // panel moves.
        if (m_commonSuit->isShow())
            m_commonSuit->SetEquipItemSuitTipsPosition();
        else
            m_common->SetEquipItemTipsPosition();
    } else {
        m_compareSuit->showEquipmentSuitTips(item, anchor, where, nullptr, 0);
        m_compareSuit->SetPlayerEquipSuitManiTipsPosition();
        if (m_common->isShow())
            m_common->SetEquipItemTipsPosition();
        else
            m_commonSuit->SetEquipItemSuitTipsPosition();
    }
}

void EquipmentTipsShowZOR::ShowEquipmentItem(const ItemData* row, UI* anchor, TipsType kind) {
    if (kind == Tips_Common)
        m_common->showEquipmentTipsByItemData(row, anchor);
    else
        m_commonSuit->showEquipmentSuitTipsByItemData(row, anchor);
}

// Comes from the common panel only; a worn piece shown in the compare panel is not reported here.
const ClientItem* EquipmentTipsShowZOR::getCurrentClientItem() const {
    return m_common->getCurrentItem();
}

const ClientItem* EquipmentTipsShowZOR::getCurrentSuitClientItem() const {
    return m_commonSuit->getCurrentItem();
}

// ---- button actions ----

namespace {

// The usePlayerClass value that fits any camp, so such a piece passes the class check in
// OnActiveBtnUp.
constexpr int kEveryClass = 10;

void closeAll() {
    OnEquipTipsCloseUp(nullptr, nullptr);
}

// Hero, mount and pet pieces have separate request types with the same fields, so one template
// fills all of them. putOn is 1 to wear and 0 to take off, and the piece is named by its server
// id.
template <class Request>
void sendPutOn(const ClientItem& item, bool on) {
    Request req;
    req.itemId = item.getServerItem().id;
    req.putOn = on ? 1 : 0;
    req.Send();
}

// Null both when the bag page does not exist and when no cell is selected, so callers need one
// test for the two cases.
ItemCell* bagSelection() {
    ItemPage* page = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    return page ? page->getSelectedCell() : nullptr;
}

void tipNothingSelected() {
    MessageTips::instance()->showMessageTips(SafeFormat("<C=0,255,0>%s</C>", CText::GetText(1956)));
}

// The piece is looked up again by its id, which yields the changeable object the resolve slots
// need and notices when it has left the bag.
void openResolvePage(const ClientItem& selected) {
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(selected.getServerItem().id);
    CResolveEquipment* resolve = &CResolveEquipment::object();
    // The first resolve slot is aimed at before the piece goes in; a piece gone meanwhile only
    // leaves the slots as they are.
    if (item) {
        resolve->setSelectCellTag(0);
        resolve->SetSelectEquipInfo(item);
    }
    // The equipment window opens on its resolve tab (tab 4 pressed, the others released).
    EquipmentMainUI::instance()->showEquipMainUI();
    // The tab pages are separate panels, so the other three are hidden by hand before the resolve
    // page is shown; one left visible would share the window with it.
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(false);
    EquipChangeUIZOR::object().IsShowEquipChangeMainUI(false);
    EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(false);
    resolve->IsShowResolveUI(true);
    closeAll();
}

}  // namespace

// Closing a common panel also closes its compare partner, while closing the compare panel leaves
// the common one open. The user value picks the kind: 1 for suit, anything else for plain. Tag 1
// with user value 1 therefore closes just the suit compare panel.
void OnEquipTipsCloseUp(UI* button, void* userValue) {
    EquipmentTipsShowZOR* front = EquipmentTipsShowZOR::Instance();
    if (!button && !userValue) {
        front->getCommonTips()->IsCloseShowEquipmentTips();
        front->getCompareTips()->IsCloseShowEquipmentTips();
        front->getCommonSuitTips()->IsCloseShowEquipmentSuitTips();
        front->getCompareSuitTips()->IsCloseShowEquipmentSuitTips();
    } else {
        // Without a button but with a user value, the call counts as coming from the common panel,
        // so both panels of that kind close.
        const int tag = button ? button->getTag() : TipsTag_Common;
        const bool suit = reinterpret_cast<intptr_t>(userValue) == 1;
        if (suit) {
            if (tag == TipsTag_Common) front->getCommonSuitTips()->IsCloseShowEquipmentSuitTips();
            if (tag == TipsTag_Common || tag == TipsTag_Compare)
                front->getCompareSuitTips()->IsCloseShowEquipmentSuitTips();
        } else {
            if (tag == TipsTag_Common) front->getCommonTips()->IsCloseShowEquipmentTips();
            if (tag == TipsTag_Common || tag == TipsTag_Compare)
                front->getCompareTips()->IsCloseShowEquipmentTips();
        }
    }
    // Closing builds nothing: a close may run while the world is being left.
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
}

// Wears the piece selected in the bag. Where the slot is taken, the request to remove the worn
// piece goes out before the one to wear the new piece. The tooltips are not closed here after
// sending; the listener at the end does that once the move is reported.
void OnActiveBtnUp(UI*, void*) {
    ItemCell* cell = bagSelection();
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    switch (row->itemType) {
        case ItemType_HeroEquip: {
            if (const ClientItem* worn =
                    CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row->detailedType)) {
                // This has to come before the removal request: a piece of the wrong class must not
                // cost the hero the one already worn.
                if (row->usePlayerClass != equiptips::heroCamp() && row->usePlayerClass != kEveryClass) {
                    MessageTips::instance()->showMessageTips(CText::GetText(1619));
                    closeAll();
                    return;
                }
                // Below the level the worn piece stays on; the server refuses the new one.
                if (equiptips::heroLevel() >= row->level)
                    sendPutOn<pk::RequestPlayerEquipPutOnNew>(*worn, false);
            }
            sendPutOn<pk::RequestPlayerEquipPutOnNew>(*item, true);
            break;
        }
        case ItemType_MountEquip:
            // Mount equipment needs a mount to go on; without one nothing is sent and the tooltips
            // just close.
            if (!CHeroMount::instance()->isEquipMount()) {
                closeAll();
                return;
            }
            if (const ClientItem* worn = CHorseGrowUI::instance()->getMonutEquipInfoByType(row->detailedType))
                sendPutOn<pk::RequestPlayerMountEquipPutOn>(*worn, false);
            sendPutOn<pk::RequestPlayerMountEquipPutOn>(*item, true);
            break;
        case ItemType_PetEquip:
            if (const ClientItem* worn = ZORUI::instance()->get_ZOR_Equip_by_Type(row->detailedType))
                sendPutOn<pk::RequestPlayerPetEquipPutOn>(*worn, false);
            sendPutOn<pk::RequestPlayerPetEquipPutOn>(*item, true);
            break;
        default:
            break;
    }
}

// Takes off the piece in the common panel. A non-null user value means the suit panel, matching
// the value that panel is built with.
void OnDebusBtn(UI*, void* userValue) {
    EquipmentTipsShowZOR* front = EquipmentTipsShowZOR::Instance();
    const ClientItem* item = userValue ? front->getCurrentSuitClientItem() : front->getCurrentClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    switch (row->itemType) {
        case ItemType_HeroEquip:
            sendPutOn<pk::RequestPlayerEquipPutOnNew>(*item, false);
            break;
        case ItemType_MountEquip:
            sendPutOn<pk::RequestPlayerMountEquipPutOn>(*item, false);
            break;
        case ItemType_PetEquip:
            sendPutOn<pk::RequestPlayerPetEquipPutOn>(*item, false);
            break;
        default:
            break;
    }
}

// Quality above 1 asks for confirmation first; lower quality goes straight to the resolve page. An
// empty selection gives a hint instead.
void OnBtnResloveEquipment(UI* button, void*) {
    if (!button) return;
    ItemPage* page = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    if (!page) return;
    ItemCell* cell = page->getSelectedCell();
    if (!cell) {
        tipNothingSelected();
        return;
    }
    const ClientItem* item = cell->getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (row && row->quality > 1) {
        // A quality without a colour entry falls back to 255, 255, 255, which is white.
        const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality);
        // The pool text is the format: the quality colour, then the name.
        const std::string question = SafeFormat(CText::GetText(2196).c_str(), c ? c->red : 255,
                                                c ? c->green : 255, c ? c->blue : 255, row->name);
        // The tooltips close as soon as the question is up. The work goes on in
        // OnResloveEquipment, which receives no item and has to find it again.
        MessageBoxUI::UIMessageBoxForBag(CText::GetText(36), question, 3, &OnResloveEquipment, nullptr,
                                         nullptr);
        closeAll();
        return;
    }
    // Reached when a cell is selected but holds nothing; the row test above has already let that
    // case through.
    if (!item) {
        tipNothingSelected();
        return;
    }
    openResolvePage(*item);
}

// The selection is read afresh because it may have changed or emptied while the question was open.
// Any answer but yes leaves everything as it is.
void OnResloveEquipment(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    ItemPage* page = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    if (!page) return;
    ItemCell* cell = page->getSelectedCell();
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    if (!item) {
        tipNothingSelected();
        return;
    }
    openResolvePage(*item);
}

bool ShowEquipmentRowWithWorn(const ItemData* row, UI* anchor) {
    if (!row) return false;
    if (row->itemType != ItemType_HeroEquip && row->itemType != ItemType_PetEquip &&
        row->itemType != ItemType_MountEquip)
        return false;
    EquipmentTipsShowZOR* front = EquipmentTipsShowZOR::Instance();
    // Must come before the comparison, which checks which common panel is visible to decide what
    // to move aside.
    front->ShowEquipmentItem(row, anchor, row->suitid != 0 ? Tips_Suit : Tips_Common);
    // Nothing worn in that slot means the row is shown alone, and the result is still true. The
    // two pieces choose their panel kinds separately, so a plain row can stand beside a worn suit
    // piece.
    if (const ClientItem* worn = EquipmentPropup::counterpartOf(*row)) {
        const ItemData* wornRow = worn->getItemData();
        front->ShowEquipmentCompareTips(worn, nullptr, EquipInBag_Compare,
                                        wornRow && wornRow->suitid != 0 ? Tips_Suit : Tips_Common);
    }
    return true;
}

namespace {

// An item moved or went: the open tips close.
const ModelListener kTipsClosedOnMoves(itemEvents().placesChanged,
                                       [] { OnEquipTipsCloseUp(nullptr, nullptr); });

}  // namespace
