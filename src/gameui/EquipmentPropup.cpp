/*
 * Offers a newly gained piece of gear when its fight points beat those of the piece worn in the
 * same slot. A new-piece event runs processItem, which fills the popup or the queue. The put-on
 * button runs sendWear, which sends the requests and starts the icon's flight to the hero
 * portrait; Update moves the icon and afterwards takes up the queued item. Items are kept as
 * identifiers in m_shownItem and m_queuedItem, 0 for none, and looked up again when needed, so a
 * vanished one is noticed.
 */
#include "gameui/EquipmentPropup.h"

#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Language.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/TextSFX.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "yindaozb.ui";
constexpr int kTipTempBag = 1681;
constexpr int kTipWrongClass = 1619;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// An icon of the slot's size with the small up arrow in its corner.
UI* makeIcon(const char* name, int w, int h) {
    UI* icon = UI::node();
    icon->setName(name);
    icon->setSize(w, h);
    icon->setIgnoreTouch(true);
    UI* arrow = UI::node();
    arrow->setName("ArrowIcon");
    arrow->setSize(24, 24);
    arrow->setImage("arrowup.png", false);
    arrow->setPosition(40, 4);
    arrow->setIgnoreTouch(true);
    icon->addChild(arrow);
    return icon;
}

ClientItem* findItem(int identifier) {
    return identifier > 0 ? ItemMgr::instance()->findClientItem(identifier) : nullptr;
}

// Works for request types that have itemId, putOn and Send. The worn piece is taken off first; a
// null worn sends just the put-on request.
template <class Request>
void sendPutOn(const ClientItem* worn, const ClientItem& item) {
    if (worn) {
        Request off{};
        off.itemId = worn->getServerItem().id;
        off.putOn = 0;
        off.Send();
    }
    Request on{};
    on.itemId = item.getServerItem().id;
    on.putOn = 1;
    on.Send();
}

}  // namespace

// Can run again after unInit: the root, the icon and the slot's image are looked up by name first
// and created only when absent.
void EquipmentPropup::init() {
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (!m_root) m_root = ui->loadUI(kLayout, true, 0);
    if (!m_root) return;
    UI* slot = m_root->findUI("GridBase1");
    // A popup still loaded from an earlier init keeps its icons.
    m_icon = ui->findUI("equipicon");
    if (slot) {
        const int w = slot->getWidth(), h = slot->getHeight();
        m_home = slot->getRealPos();
        if (!m_icon) {
            m_icon = makeIcon("equipicon", w, h);
            m_icon->setPosition(m_home);
            // The icon goes into the manager rather than under m_root, so it can stay visible and
            // fly while the popup itself is hidden.
            ui->addUI(m_icon, 0, false);
        }
        m_icon->setVisible(false);
        if (!slot->findUI("item")) {
            UI* inSlot = makeIcon("item", w, h);
            inSlot->setPosition((w - inSlot->getWidth()) / 2, (h - inSlot->getHeight()) / 2);
            slot->addChild(inSlot);
        }
        slot->setEvent(TEventType_TouchBegan, OnClickEquipIcon, nullptr);
    }
    m_anchor = m_root->findUI("null2");
    UI* wear = m_root->findUI("button31");
    UI* close = m_root->findUI("CloseButton1");
    if (!m_number && m_anchor) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        // Shifts the anchor's position by half the window and a fixed offset: in a 960 by 640
        // window an anchor at (500, 400) gives x = 500 + 40 - 480 = 60 and y = 400 - 320 - 60 =
        // 20.
        eng::Point at = m_anchor->getRealPos();
        at.x += 40.f - win.width / 2;
        at.y -= win.height / 2 + 60.f;
        m_number = new ComboSFX();
        const std::string font = _fixFontPathByLanguage("Font/5.fnt");
        m_number->Initialize(at, "120", font.c_str(), false);
        m_number->SetSFXLocation(SFXLocation_UIFront);
        m_number->SetLifeStyle(LifeStyle_Forever);
        m_number->setScale(0.5f);
        m_number->setVisible(false);
        m_root->addChild(m_number);
    }
    if (close) close->setEvent(TEventType_TouchEnded, OnPropupCloseButtonUp, nullptr);
    if (wear) wear->setEvent(TEventType_TouchEnded, OnPropupButtonUp, nullptr);
    m_root->setVisible(false);
}

void EquipmentPropup::unInit() {
    m_initialised = false;
    m_root = nullptr;
    m_icon = nullptr;
    m_anchor = nullptr;
    m_shownItem = 0;
    m_queuedItem = 0;
    // The number is held by the reference from new as well as by its parent, so it is detached
    // first and released last. The null pointer then lets the next init make a new one.
    if (m_number) {
        if (m_number->getParent()) m_number->getParent()->removeChild(m_number, true);
        m_number->UnInitialize();
        m_number->release();
        m_number = nullptr;
    }
}

// Null means an empty slot or an item type that is none of these three; callers take it as nothing
// worn.
ClientItem* EquipmentPropup::counterpartOf(const ItemData& row) {
    switch (row.itemType) {
        case ItemType_HeroEquip:
            return CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row.detailedType);
        case ItemType_PetEquip:
            return ZORUI::instance()->get_ZOR_Equip_by_Type(row.detailedType);
        case ItemType_MountEquip:
            return CHorseGrowUI::instance()->getMonutEquipInfoByType(row.detailedType);
        default:
            return nullptr;
    }
}

int EquipmentPropup::CaculateFightPoint(const ClientItem* item) {
    return FightPointState::CaculateFightPoint(item);
}

// The level to reach depends on the type: hero and mount gear is checked against the hero's level,
// pet gear against the level ZORUI reports.
bool EquipmentPropup::qualifies(const ClientItem& item, const ItemData& row) const {
    const int location = item.getServerItem().location;
    const CHero* hero = currentHero();
    switch (row.itemType) {
        case ItemType_HeroEquip:
            if (location == ItemLocation_HeroEquip || !hero || hero->getLevel() < row.level) return false;
            if (hero->getCamp() != row.usePlayerClass) return false;
            break;
        case ItemType_PetEquip:
            if (location == ItemLocation_PetEquip || ZORUI::instance()->getZORLevel() < row.level)
                return false;
            break;
        case ItemType_MountEquip:
            if (location == ItemLocation_MountEquip || !CHeroMount::instance()->isEquipMount()) return false;
            if (!hero || hero->getLevel() < row.level) return false;
            break;
        default:
            return false;
    }
    // The comparison is strict: against a worn piece of 120 points a new one of 120 is not
    // offered, one of 121 is.
    return CaculateFightPoint(&item) > CaculateFightPoint(counterpartOf(row));
}

void EquipmentPropup::processItem(ClientItem* item) {
    if (!item) return;
    const ItemData* row = item->getItemData();
    if (!row || !qualifies(*item, *row)) return;
    if (m_shownItem <= 0) {
        m_shownItem = item->getIdentifier();
        showEquipmentPropup(true);
        setPropupProper(item);
        return;
    }
    // A hero piece replaces the shown one at once: with 5 shown and nothing queued, piece 8 is
    // queued and CloseNowPropUp moves it to m_shownItem, leaving the queue empty. If something is
    // queued already, the new piece is dropped.
    if (row->itemType == ItemType_HeroEquip) {
        if (m_queuedItem > 0) return;
        m_queuedItem = item->getIdentifier();
        CloseNowPropUp();
        return;
    }
    if (m_queuedItem <= 0) CloseNowPropUp();
    m_queuedItem = item->getIdentifier();
}

void EquipmentPropup::setPropupProper(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row || !m_root) return;
    const std::string path = "Icon/EquipmentIcon/" + row->iconFile;
    UI* slot = m_root->findUI("GridBase1");
    if (m_icon) {
        m_icon->setVisible(true);
        m_icon->Top();
        m_icon->setImageByFullPath(path, false);
        SetQualityAnim(m_icon, nullptr, row, 1, 1.f, 1.f);
        // OnClickEquipIcon finds the item through this tag.
        if (slot) slot->setTag(item->getIdentifier());
    }
    if (UI* inSlot = panelroot::child(slot, "item")) {
        inSlot->setImageByFullPath(path, false);
        SetQualityAnim(inSlot, nullptr, row, 1, 1.f, 1.f);
    }
    if (m_anchor && m_number) m_number->setString(std::to_string(CaculateFightPoint(item)).c_str());
}

// Leaves m_icon alone, which lets sendWear hide the popup while the icon flies. Item events can
// arrive before init, hence the check.
void EquipmentPropup::showEquipmentPropup(bool show) {
    if (!m_initialised) return;
    if (m_root) m_root->setVisible(show);
    if (m_number) m_number->setVisible(show);
}

// Moves the queued item into the shown place without changing the popup's visibility. If that item
// no longer exists the result is false but m_shownItem holds its identifier, so both callers set
// it back to 0.
bool EquipmentPropup::advanceQueue() {
    if (m_queuedItem <= 0) return false;
    m_shownItem = m_queuedItem;
    m_queuedItem = 0;
    ClientItem* next = findItem(m_shownItem);
    if (!next || !next->getItemData()) return false;
    setPropupProper(next);
    return true;
}

void EquipmentPropup::hideAll() {
    m_shownItem = 0;
    showEquipmentPropup(false);
    if (m_icon) m_icon->setVisible(false);
}

void EquipmentPropup::CloseNowPropUp() {
    if (!advanceQueue()) hideAll();
}

void EquipmentPropup::sendWear() {
    ClientItem* item = findItem(m_shownItem);
    if (!item) {
        hideAll();
        return;
    }
    if (item->getServerItem().location == ItemLocation_TempBag) {
        tip(kTipTempBag);
        showEquipmentPropup(false);
        if (m_icon) m_icon->setVisible(false);
        return;
    }
    const ItemData* row = item->getItemData();
    if (!row) {
        hideAll();
        return;
    }
    m_animating = true;
    openFunction();
    // The worn piece and the points are compared again here, since either can have changed after
    // the popup was filled.
    const ClientItem* worn = counterpartOf(*row);
    const bool better = CaculateFightPoint(worn) < CaculateFightPoint(item);
    bool sent = false;
    if (row->itemType == ItemType_PetEquip && better) {
        sendPutOn<pk::RequestPlayerPetEquipPutOn>(worn, *item);
        sent = true;
    } else if (row->itemType == ItemType_MountEquip && better && CHeroMount::instance()->isEquipMount()) {
        sendPutOn<pk::RequestPlayerMountEquipPutOn>(worn, *item);
        sent = true;
    } else if (row->itemType == ItemType_HeroEquip && better) {
        const CHero* hero = currentHero();
        if (hero && hero->getCamp() == row->usePlayerClass) {
            sendPutOn<pk::RequestPlayerEquipPutOnNew>(worn, *item);
            sent = true;
        } else {
            tip(kTipWrongClass);
        }
    }
    // m_shownItem is kept while the icon flies; Update clears it when the flight ends.
    if (sent) {
        showEquipmentPropup(false);
        return;
    }
    // Nothing flies when nothing was sent.
    m_animating = false;
    hideAll();
}

// Reacts when the shown piece moves while the popup is still open, for example because it was put
// on from elsewhere. After sendWear the popup is hidden, so the event ends here and the end of the
// flight in Update moves on instead.
void EquipmentPropup::wearResponse(ClientItem* item) {
    if (!item || item->getIdentifier() != m_shownItem || !isAlreadyPropup()) return;
    if (advanceQueue()) return;
    if (m_icon) m_icon->setVisible(false);
    m_shownItem = 0;
    showEquipmentPropup(false);
}

bool EquipmentPropup::isAlreadyPropup() const {
    return m_root && m_root->isVisible();
}

// Splits the way into equal steps: from (300, 200) to (60, 50) in 30 frames gives a step of (-8,
// -5) and a scale step of 1/30.
void EquipmentPropup::openFunction() {
    setTargetRealPos();
    m_step = eng::Point((m_target.x - m_home.x) / kFlyFrames, (m_target.y - m_home.y) / kFlyFrames);
    m_scaleStep = 1.f / kFlyFrames;
}

void EquipmentPropup::setTargetRealPos() {
    UI* head = UIManager::Instance()->findUI("PlayerHead.ui");
    UI* icon = panelroot::child(head, "HeroIcon");
    // Without the portrait m_target keeps its earlier value.
    if (!icon) return;
    // The portrait's centre, from its anchor point by its alignment.
    const eng::Point shift =
        OpenFunctionUi::getPosShift(icon->getAlign(), icon->getWidth(), icon->getHeight());
    m_target = icon->getRealPos();
    m_target.x += shift.x;
    m_target.y += shift.y;
}

// Takes one step per call whatever time has passed, so the flight lasts a number of frames. With
// 30 frames, call 29 leaves the scale at about 1/30, above the limit of 1/60, and call 30 brings
// it to about 0 and ends the flight.
void EquipmentPropup::Update(float) {
    if (!m_animating || !m_icon || !m_icon->isVisible()) return;
    const float scale = m_icon->getScale() - m_scaleStep;
    const eng::Point at = m_icon->getPosition();
    m_icon->setPosition(eng::Point(at.x + m_step.x, at.y + m_step.y));
    // Scale 1 minus 30 steps of 1/30 lands a hair above 0 in floats; half a step is the end.
    if (scale > m_scaleStep / 2) {
        m_icon->setScale(scale);
        return;
    }
    m_icon->setPosition(m_home);
    m_icon->setScale(1.f);
    m_icon->setVisible(false);
    m_animating = false;
    // Both identifiers are cleared before processItem, which then finds nothing shown and opens
    // the popup for the next item. Going through processItem also judges that item again, as the
    // piece just put on may be better.
    m_shownItem = 0;
    const int queued = m_queuedItem;
    m_queuedItem = 0;
    ClientItem* next = findItem(queued);
    if (next && next->getItemData()) processItem(next);
}

void OnPropupButtonUp(UI*, void*) {
    EquipmentPropup::object().showEquipmentPropup(false);
    EquipmentPropup::object().sendWear();
}

void OnPropupCloseButtonUp(UI*, void*) {
    EquipmentPropup::object().CloseNowPropUp();
}

void OnClickEquipIcon(UI* slot, void*) {
    if (!slot) return;
    ClientItem* item = ItemMgr::instance()->findClientItem(slot->getTag());
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    if (row->suitid != 0)
        tips->ShowTipsForCommon(item, slot, EquipInBag_View, nullptr, Tips_Suit, 0);
    else
        tips->ShowTipsForCommon(item, slot, EquipInBag_Compare, nullptr, Tips_Common, 0);
    const ClientItem* worn = EquipmentPropup::counterpartOf(*row);
    if (!worn) return;
    const ItemData* wornRow = worn->getItemData();
    tips->ShowEquipmentCompareTips(worn, slot, EquipInBag_Compare,
                                   wornRow && wornRow->suitid != 0 ? Tips_Suit : Tips_Common);
}

namespace {

// The popup judges every new piece and follows every wear, built or not.
const ModelListener kPropupNewPiece(itemEvents().newPiece,
                                    [](ClientItem* item) { EquipmentPropup::object().processItem(item); });
// Both listeners are namespace-scope objects, so they live as long as the program; wearResponse
// itself sorts out the moves of other items.
const ModelListener kPropupMoved(itemEvents().moved,
                                 [](ClientItem* item) { EquipmentPropup::object().wearResponse(item); });

}  // namespace
