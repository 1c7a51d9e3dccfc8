// The gem composition page of the acupoint panel.
#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/AcupointCfg.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "gameui/AcupointUI.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {

// The stack the one-key composition box asks about, 0 when none.
int64_t g_oneKeyStack = 0;

}  // namespace

namespace {

// Upper bound on the bag cells scanned for gems; a bag with fewer cells lowers it further in
// UpdateComposePage.
constexpr int kBagCells = 140;
constexpr int kGemItemType = 5;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Packs an integer into a widget's pointer-sized user data. Zero turns into a null pointer, so it
// can't be told from "nothing stored"; a value that may be zero has to be shifted before it goes
// into setUserData.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

int userInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// Gives 0 both for a missing widget and for one without user data, so callers need a single test
// for "nothing here".
intptr_t carried(const UI* ui) {
    return ui ? reinterpret_cast<intptr_t>(ui->getUserData()) : 0;
}

const ItemData* itemRow(int id) {
    return id > 0 ? ItemCfg::instance()->findItemDataByID(id) : nullptr;
}

}  // namespace

// Builds the picture node inside a cell, with a hidden lock in its corner. Both ignore touches so
// that the tap goes to the cell, which carries the event. lockOut may be null when the caller
// never shows the lock, as for the protection item.
UI* CAcupointUI::makeIcon(UI* cell, int size, UI** lockOut) {
    UI* icon = UI::node();
    icon->setSize(size, size);
    icon->setIgnoreTouch(true);
    cell->addChild(icon);
    icon->setPosition(5, 5);
    UI* lock = UI::node();
    lock->setName("ItemBindLockIcon");
    lock->setSize(24, 24);
    lock->setImageByFullPath("UI/LRes/lock1.png", false);
    lock->setIgnoreTouch(true);
    icon->addChild(lock);
    lock->setPosition(4, 4);
    lock->setVisible(false);
    if (lockOut) *lockOut = lock;
    return icon;
}

namespace {

// Quality picks the overlay, so quality 3 loads ItemLevel3.png. Quality 0 has no overlay picture,
// and an empty name is passed in place of a path.
void showPicture(UI* icon, const ItemData& data) {
    icon->setVisible(true);
    icon->setImageByFullPath("Icon/ItemIcon/" + data.iconFile, false);
    icon->setSubImage(
        1, data.quality != 0 ? SafeFormat("UI/LRes/ItemLevel%d.png", data.quality) : std::string());
}

// Puts a selection frame around a cell, shifted by dx and dy because the frame's origin lies
// outside the cell's. If either widget is missing, nothing moves or appears.
void placeFrame(UI* frame, UI* at, float dx, float dy) {
    if (!frame || !at) return;
    // The cell's resting place: a tapped cell is still moved about by its press pulse.
    const eng::Point p = at->getHomePos();
    frame->setPosition(p.x - dx, p.y - dy);
    frame->setVisible(true);
}

void setText(UI* ui, const std::string& text) {
    if (ui) ui->setText(text);
}

}  // namespace

// Loads the page and caches its widgets. Any widget may be missing from the layout: its pointer
// then stays null, which is why the drawing methods test each one before use.
void CAcupointUI::initComposePage() {
    m_composePage = m_root->loadChild("PointLife_LianMing.ui");
    if (!m_composePage) return;
    if (auto* list = dynamic_cast<UIScrollView*>(m_composePage->findUI("FrameList2"))) {
        list->SetScrollType(4);
        if (UI* rows = list->loadChild("PointLife_LianMingList.ui")) {
            // The offset follows the list's height: a list 400 high puts the rows at y = -575.
            rows->setPosition(7, list->getHeight() - 975);
            m_listFrame = rows->findUI("ItemSelect1");
            if (m_listFrame) {
                m_listFrame->setVisible(false);
                // The frame lies over the selected cell, and the second tap on that cell must
                // still reach it.
                m_listFrame->setIgnoreTouch(true);
            }
            for (int i = 0; i < kComposeCells; ++i) {
                UI* cell = rows->findUI(SafeFormat("PetHead%d", i + 1));
                m_listCells[i] = cell;
                if (!cell) continue;
                // The event data is the list index, where 0 is valid. The cell's user data is a
                // separate value that UpdateComposePage fills with the bag position.
                cell->setEvent(TEventType_TouchEnded, &OnAcupointComposeItemSelect, asData(i));
                m_listIcons[i] = makeIcon(cell, 58, &m_listLocks[i]);
                m_listIcons[i]->setVisible(false);
            }
        }
    }
    UI* page = m_composePage;
    m_money = page->findUI("NumGridBase1");
    m_boundMoney = page->findUI("NumGridBase2");
    m_gemNameField = page->findUI("InputBox1");
    m_rate = page->findUI("rate");
    m_cost = page->findUI("costmoney");
    struct Bound {
        const char* name;
        UIEventFun fn;
    };
    for (const Bound& b :
         {Bound{"Button2", &OnAcupointComposeBtnUP}, Bound{"Button1", &OnAcupointOneKeyComposeBtnUP},
          Bound{"Button3", &OnAcupointComposeResetBtnUP}})
        panelroot::bindTouch(page, b.name, b.fn);
    for (int k = 0; k < kSlots; ++k) {
        UI* slot = page->findUI(SafeFormat("PetHead%d", k + 1));
        m_slots[k] = slot;
        if (!slot) continue;
        // The event data is the slot index; the slot's user data later holds the item id of the
        // gem shown there, or null when the slot is empty.
        slot->setEvent(TEventType_TouchEnded, &OnAcupointComposeHandleItemCheck, asData(k));
        m_slotIcons[k] = makeIcon(slot, 58, &m_slotLocks[k]);
        m_slotIcons[k]->setVisible(false);
    }
    m_target = page->findUI("PetHead5");
    if (m_target) {
        // The target and the protection item share this handler, which reads the item id from the
        // tapped widget's user data.
        m_target->setEvent(TEventType_TouchEnded, &OnAcupointComposeTargetIconUP, nullptr);
        m_targetIcon = makeIcon(m_target, 58, &m_targetLock);
        m_targetIcon->setVisible(false);
    }
}

// Finds the protection widgets on the page that initComposePage loaded, so it does nothing before
// that. It can run again: the icon is built once per widget, and the player's choices survive.
void CAcupointUI::initProtectWidgets() {
    if (!m_composePage) return;
    UI* page = m_composePage;
    UI* protect = page->findUI("PetHead6");
    // Without the comparison a second call would add another icon on top of the first.
    if (protect && protect != m_protect) {
        m_protect = protect;
        protect->setEvent(TEventType_TouchEnded, &OnAcupointComposeTargetIconUP, nullptr);
        m_protectIcon = makeIcon(protect, 58, nullptr);
        m_protectIcon->setVisible(false);
    }
    // Both choices start off: using up protection items is the player's own choice.
    const bool first = !m_protectMark;
    // The test for the first run has to come before this assignment, which fills the pointer it
    // looks at.
    m_protectMark = page->findUI("ChooseUI12");
    m_autoBuyMark = page->findUI("ChooseUI11");
    if (first && m_protectMark) m_protectMark->setVisible(false);
    if (first && m_autoBuyMark) m_autoBuyMark->setVisible(false);
    panelroot::bindTouch(page, "ChooseUseProtectItem", &OnAcpointUseProtectItemCheck);
    panelroot::bindTouch(page, "ChooseAutoBuyItem", &OnAcpointAutoBuyItemCheck);
}

// Turns a list cell into the bag item behind it. The stored number is the bag cell plus one, so
// bag cell 0 is stored as 1 and 0 means an empty list cell. The item is looked up at each call, so
// the result is what the bag holds now, and it may be null.
ClientItem* CAcupointUI::listItem(int cell) const {
    if (cell < 0 || cell >= kComposeCells) return nullptr;
    const intptr_t stored = carried(m_listCells[cell]);
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    return stored > 0 && bag ? bag->getCellItem(static_cast<int>(stored - 1)) : nullptr;
}

// Redraws the money and the gem list from the hero and the bag. The composition slots, the
// selection and the frame are left alone; ResutComposePage handles those.
void CAcupointUI::UpdateComposePage() {
    if (CHero* hero = currentHero()) {
        setText(m_money, SafeFormat("%d", hero->getmoney()));
        setText(m_boundMoney, SafeFormat("%d", hero->getmoneyBinded()));
    }
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    int n = 0;
    // Without a bag page the count is 0, so the loop never touches the null bag and the whole list
    // is emptied below.
    const int cells = bag ? std::min(bag->getMaxCellCount(), kBagCells) : 0;
    for (int cell = 0; cell < cells && n < kComposeCells; ++cell) {
        ClientItem* item = bag->getCellItem(cell);
        const ItemData* data = item ? item->getItemData() : nullptr;
        // Other items are skipped without using up a list cell, so the gems close up: gems in bag
        // cells 3 and 7 fill list cells 0 and 1.
        if (!data || data->itemType != kGemItemType) continue;
        if (m_listCells[n] && m_listIcons[n]) {
            // Plus one keeps bag cell 0 apart from "empty"; listItem takes the one off again.
            m_listCells[n]->setUserData(asData(cell + 1));
            showPicture(m_listIcons[n], *data);
            m_listIcons[n]->setText(SafeFormat("%d", item->getServerItem().amount), 0, 68);
            if (m_listLocks[n]) m_listLocks[n]->setVisible(item->getServerItem().binded);
        }
        ++n;
    }
    // Cells left over from a longer list must lose their user data as well as their picture, or a
    // tap would still find an item through listItem.
    for (; n < kComposeCells; ++n) {
        if (m_listIcons[n]) m_listIcons[n]->setVisible(false);
        if (m_listCells[n]) m_listCells[n]->setUserData(nullptr);
        if (m_listLocks[n]) m_listLocks[n]->setVisible(false);
    }
}

// Returns the page to its empty state: no selection, no gems put in, no target. The bag list isn't
// redrawn, so callers that expect changed stacks also call UpdateComposePage.
void CAcupointUI::ResutComposePage() {
    setText(m_rate, "0%");
    setText(m_cost, "0");
    setText(m_gemNameField, std::string());
    m_selectedEntry = -1;
    if (m_listFrame) m_listFrame->setVisible(false);
    // Must come before the redraw, which draws the slots from m_compose and hides the target and
    // the protection item when it is empty.
    m_compose.clear();
    UpdateComposeItemPage();
}

// The first tap on a cell selects it and shows the gem's name; a further tap on the same cell puts
// the gem in. An empty cell can be selected too, but then a further tap adds nothing.
void CAcupointUI::OnComposeItemSelect(int index) {
    if (index < 0 || index >= kComposeCells) return;
    placeFrame(m_listFrame, m_listCells[index], 4, 4);
    ClientItem* item = listItem(index);
    if (index == m_selectedEntry) {
        // Offers the whole stack; PutInItemForCompose cuts it down to the free slots, so a stack
        // of 9 fills an empty composition with four.
        if (item) PutInItemForCompose(*item, item->getServerItem().amount);
    } else {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    }
    const ItemData* data = item ? item->getItemData() : nullptr;
    if (data) {
        const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(data->quality);
        // A quality without a colour row falls back to white.
        setText(m_gemNameField, SafeFormat("<C=%d,%d,%d>%s</C>", c ? c->red : 255, c ? c->green : 255,
                                           c ? c->blue : 255, data->name));
    } else {
        setText(m_gemNameField, std::string());
    }
    // Set last, because the test above has to compare the tap with the previous selection.
    m_selectedEntry = index;
}

// Adds gems of one stack to the composition and redraws it. The composition holds a single gem
// kind and at most kSlots gems, but these may come from several stacks, each with its own entry. A
// refused call leaves the entries as they were, unless the kind had changed.
void CAcupointUI::PutInItemForCompose(const ClientItem& item, int count) {
    const ClientItem::ServerItem& s = item.getServerItem();
    // Checked before the clearing below, so an item that can't be composed doesn't throw out the
    // gems already put in.
    if (!CJewelComposeCfg::instance()->getJewelComposeData(s.item_data_id)) {
        tip(1352);
        return;
    }
    // A different gem kind replaces the composition; checking the first entry is enough since all
    // entries share one kind.
    if (!m_compose.empty() && m_compose.front().itemDataId != s.item_data_id) m_compose.clear();
    const int n = _getComposeItemCount();
    if (n > 3) {
        tip(1354);
        return;
    }
    // Cuts the request to the free slots: with 2 of 4 filled and a count of 5, add is 2.
    const int add = n + count > kSlots ? kSlots - n : count;
    if (add <= 0) return;
    auto it = std::find_if(m_compose.begin(), m_compose.end(),
                           [&](const JewelCompose& e) { return e.itemId == s.id; });
    if (it != m_compose.end()) {
        // Stops a stack from being used beyond its amount. A stack of 3 put in once fills three
        // slots; tapping again asks for one more, 4 exceeds 3, and nothing is added.
        if (it->count + add > s.amount) {
            tip(1355);
            return;
        }
        it->count += add;
    } else {
        m_compose.push_back({s.id, s.item_data_id, add, static_cast<int8_t>(s.binded ? 1 : 0)});
    }
    UpdateComposeItemPage();
}

// Counts gems, not entries: two entries of 3 and 1 give 4.
int CAcupointUI::_getComposeItemCount() const {
    int n = 0;
    for (const JewelCompose& e : m_compose) n += e.count;
    return n;
}

// Draws the slots, the target, the rate, the cost and the protection item from m_compose. It has
// to run after every change to m_compose, as the slots' user data is also what
// OnComposeHandleItemCheck tests.
void CAcupointUI::UpdateComposeItemPage() {
    int total = 0;
    int slot = 0;
    bool boundPlaced = false;
    const ItemData* last = nullptr;
    for (const JewelCompose& e : m_compose) {
        if (slot > 3) break;
        total += e.count;
        last = itemRow(e.itemDataId);
        if (!last) continue;
        // Spreads each entry over as many slots as it has gems: entries of 3 and 1 take slots 0 to
        // 2 and slot 3.
        for (int c = 0; c < e.count && slot <= 3; ++c, ++slot) {
            if (!m_slots[slot] || !m_slotIcons[slot]) continue;
            showPicture(m_slotIcons[slot], *last);
            m_slots[slot]->setUserData(asData(e.itemDataId));
            if (m_slotLocks[slot]) m_slotLocks[slot]->setVisible(e.bound != 0);
            // One bound gem among the slots is enough to show the lock on the target.
            if (e.bound) boundPlaced = true;
        }
    }
    for (; slot < kSlots; ++slot) {
        if (m_slotLocks[slot]) m_slotLocks[slot]->setVisible(false);
        if (m_slotIcons[slot]) m_slotIcons[slot]->setVisible(false);
        if (m_slots[slot]) m_slots[slot]->setUserData(nullptr);
    }
    const JewelComposeData* rule =
        last ? CJewelComposeCfg::instance()->getJewelComposeData(last->id) : nullptr;
    if (rule) {
        if (const ItemData* protect = itemRow(rule->perfect_item); protect && m_protectIcon) {
            showPicture(m_protectIcon, *protect);
            ItemPage* bag = ItemBag::instance()->getItemPage(0);
            const int owned = bag ? bag->getItemCount(protect->id) : 0;
            // A count of zero is written in red to show that the protection item is missing from
            // the bag.
            m_protectIcon->setText(owned > 0 ? SafeFormat("%d", owned) : std::string("<C=255,0,0>0</C>"), 0,
                                   68);
            if (m_protect) m_protect->setUserData(asData(protect->id));
        }
        // The rate grows with the number of gems, and succ_rate is in hundredths of a percent per
        // gem: 2500 with three gems gives 7500 / 100 = 75%. Multiplying first keeps the fraction:
        // 2550 gives 76, not 75.
        setText(m_rate, SafeFormat("%d%%", rule->succ_rate * total / 100));
        // The cost is for one composition and doesn't depend on how many slots are filled.
        setText(m_cost, SafeFormat("%d", rule->costmoney));
        if (const ItemData* target = itemRow(rule->targetid)) {
            if (m_targetIcon) showPicture(m_targetIcon, *target);
            if (m_targetLock) m_targetLock->setVisible(boundPlaced);
            if (m_target) m_target->setUserData(asData(target->id));
            return;
        }
    }
    // Reached with an empty composition, a gem without a rule or a target without an item row.
    // Clearing the user data keeps a tap from opening tips for an item no longer shown.
    if (m_target) m_target->setUserData(nullptr);
    if (m_targetIcon) m_targetIcon->setVisible(false);
    setText(m_rate, "0%");
    setText(m_cost, "0");
    if (m_protect) m_protect->setUserData(nullptr);
    if (m_protectIcon) m_protectIcon->setVisible(false);
}

// Takes one gem out of the tapped slot. Slots aren't stored, so the entry is found by adding up
// counts: with entries of 3 and 1, slot 2 lowers the first entry to 2, while slot 3 removes the
// second. The redraw then closes the gap.
void CAcupointUI::OnComposeHandleItemCheck(int slot) {
    if (slot < 0 || slot >= kSlots || carried(m_slots[slot]) == 0) return;
    int covered = 0;
    for (auto it = m_compose.begin(); it != m_compose.end(); ++it) {
        covered += it->count;
        if (slot >= covered) continue;
        if (it->count > 1) {
            --it->count;
        } else {
            // Erasing makes the iterator invalid, so the loop has to end here without advancing
            // it.
            m_compose.erase(it);
        }
        break;
    }
    UpdateComposeItemPage();
}

// The visibility of the two marks is itself the stored choice, which OnCompose reads. Switching
// protection on or off takes automatic buying along with it.
void CAcupointUI::ToggleUseProtect() {
    if (!m_protectMark) return;
    const bool on = !m_protectMark->isVisible();
    m_protectMark->setVisible(on);
    if (m_autoBuyMark) m_autoBuyMark->setVisible(on);
}

// Automatic buying can be changed only while protection is on, so a player can keep protection and
// drop the buying.
void CAcupointUI::ToggleAutoBuy() {
    if (m_protectMark && m_protectMark->isVisible() && m_autoBuyMark)
        m_autoBuyMark->setVisible(!m_autoBuyMark->isVisible());
}

// Checks the composition and sends it. Nothing changes on the page here: the gems stay in their
// slots until the answer arrives in OnGS2U_DiamondCompose.
void CAcupointUI::OnCompose() {
    if (m_compose.empty()) {
        tip(1358);
        return;
    }
    const bool protect = m_protectMark && m_protectMark->isVisible();
    const bool autoBuy = m_autoBuyMark && m_autoBuyMark->isVisible();
    // Protection is accepted only for a full composition.
    if (protect && _getComposeItemCount() < kSlots) {
        tip(1378);
        return;
    }
    if (protect && !autoBuy) {
        const JewelComposeData* rule =
            CJewelComposeCfg::instance()->getJewelComposeData(m_compose.front().itemDataId);
        // With protection on and automatic buying off, the player must own the item; otherwise the
        // shop opens on it and no request is sent.
        if (rule && BagState::getItemCountInBag(rule->perfect_item) < 1) {
            CBazzarItem::instance()->Open(rule->perfect_item, 0);
            return;
        }
    }
    pk::U2GS_DiamondCompose req;
    for (const JewelCompose& e : m_compose) {
        pk::itemUse use;
        // The request names stacks by their own id, so gems of one kind from two stacks go as two
        // entries.
        use.itemId = e.itemId;
        use.count = static_cast<int8_t>(e.count);
        req.items.push_back(use);
    }
    req.useProtectItem = protect ? 1 : 0;
    req.autoBuy = autoBuy ? 1 : 0;
    req.Send();
}

// Asks whether to compose the whole selected stack. It works on the list selection and ignores the
// gems in the slots; the request itself is sent by OneKeyComposeAsk.
void CAcupointUI::OnOneKeyCompose() {
    ClientItem* item =
        m_selectedEntry >= 0 && m_selectedEntry < kComposeCells ? listItem(m_selectedEntry) : nullptr;
    const ItemData* data = item ? item->getItemData() : nullptr;
    if (!data) {
        tip(1359);
        return;
    }
    const JewelComposeData* rule = CJewelComposeCfg::instance()->getJewelComposeData(data->id);
    if (!rule) {
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(1360).c_str(), data->id));
        return;
    }
    if (!itemRow(rule->targetid)) return;
    const int amount = item->getServerItem().amount;
    // Four gems make one composition: 11 gems give 2 groups with 3 left over, and at a cost of 500
    // the box names 1000.
    const int groups = amount / 4;
    const std::string text = SafeFormat(CText::GetText(1361).c_str(), data->id, amount, rule->targetid,
                                        groups, groups * rule->costmoney);
    // The box may never be answered (the state ends first): the asked stack is kept here, not
    // in memory the answer would have to free.
    g_oneKeyStack = item->getServerItem().id;
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &OneKeyComposeAsk, nullptr,
                               nullptr, 34);
}

// Plays a one-off effect at the target cell, moved by dx and dy.
void CAcupointUI::playSuccessEffect(float dx, float dy) {
    SFXModule* fx = SceneInstance::instance()->getSFXModule();
    if (!fx || !m_target) return;
    // Created only after both checks, so the early return leaves no effect behind; AddSFX takes it
    // at the end.
    auto* anim = new AnimSFX();
    anim->Initialize();
    anim->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 0, true, nullptr, -1);
    anim->GetAnimation()->setScale(1.f);
    anim->SetSFXLocation(SFXLocation_UIFront);
    anim->SetLifeStyle(LifeStyle_Timed);
    const float length = anim->GetAnimation()->getAnimTime(0);
    // An animation that reports no length gets one second, so the effect isn't given a zero
    // lifetime.
    anim->SetLifeTime(length > 0.f ? length : 1.f);
    const eng::Point p = m_target->getRealPos();
    anim->SetPosition(p.x + dx, p.y + dy);
    fx->AddSFX(anim);
}

// Runs two countdowns in a chain: the first plays a second effect and starts the other, which then
// clears the page. A timer at or below zero is idle, and -1 marks it as finished.
void CAcupointUI::OnUpdate(float dt) {
    if (m_effectTimer > 0.f) {
        m_effectTimer -= dt;
        if (m_effectTimer <= 0.f) {
            // The block below runs in this same call, so with a dt of 0.1 the half second is
            // already down to 0.4 when it ends.
            m_resetTimer = 0.5f;
            m_effectTimer = -1.f;
            playSuccessEffect(33, -13);
        }
    }
    if (m_resetTimer > 0.f) {
        m_resetTimer -= dt;
        if (m_resetTimer <= 0.f) {
            ResutComposePage();
            m_resetTimer = -1.f;
        }
    }
}

void CAcupointUI::OnGS2U_DiamondCompose(pk::GS2U_DiamondCompose* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 1:
            tip(1336);
            playSuccessEffect(33, 68);
            SetPlayComposeAfterTime(1.f);
            // The bag list is refreshed at once, but the slots keep their gems so that the effect
            // plays over them; OnUpdate clears them later.
            UpdateComposePage();
            break;
        case -4:
            tip(1363);
            break;
        case -3:
            tip(1362);
            // With protection on, the composition stays for another try and only its numbers are
            // redrawn; without it, the slots are cleared and the bag list is read again.
            if (m_protectMark && m_protectMark->isVisible()) {
                UpdateComposeItemPage();
            } else {
                ResutComposePage();
                UpdateComposePage();
            }
            break;
        case -2:
            tip(1338);
            break;
        case -1:
            tip(1337);
            break;
        default:
            break;
    }
}

// Success clears the page at once, with no effect to wait for.
void CAcupointUI::OnGS2U_FastDiamondComposeAck(pk::GS2U_FastDiamondComposeAck* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 1:
            tip(1336);
            ResutComposePage();
            UpdateComposePage();
            break;
        // The codes differ from those of OnGS2U_DiamondCompose: -3 here shows the text that -4
        // shows there.
        case -3:
            tip(1363);
            break;
        case -2:
            tip(1338);
            break;
        case -1:
            tip(1337);
            break;
        default:
            break;
    }
}

void OnAcupointComposeItemSelect(UI*, void* data) {
    const int index = userInt(data);
    if (index >= 0 && index < CAcupointUI::kComposeCells) CAcupointUI::instance()->OnComposeItemSelect(index);
}
void OnAcupointComposeHandleItemCheck(UI*, void* data) {
    const int slot = userInt(data);
    if (slot >= 0 && slot <= 3) CAcupointUI::instance()->OnComposeHandleItemCheck(slot);
}
void OnAcupointComposeTargetIconUP(UI* ui, void*) {
    const intptr_t id = carried(ui);
    // A cleared target or protection cell carries 0 and opens no tips.
    if (!ui || id <= 0) return;
    const eng::Point p = ui->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        static_cast<int>(id),
        eng::Rect(p.x, p.y, static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight())), 0);
}
void OnAcupointComposeBtnUP(UI*, void*) {
    CAcupointUI::instance()->OnCompose();
}
void OnAcupointOneKeyComposeBtnUP(UI*, void*) {
    CAcupointUI::instance()->OnOneKeyCompose();
}
void OnAcupointComposeResetBtnUP(UI*, void*) {
    CAcupointUI::instance()->ResutComposePage();
}
void OnAcpointUseProtectItemCheck(UI*, void*) {
    CAcupointUI::instance()->ToggleUseProtect();
}
void OnAcpointAutoBuyItemCheck(UI*, void*) {
    CAcupointUI::instance()->ToggleAutoBuy();
}
void OneKeyComposeAsk(enMSG answer, void*, void*) {
    const int64_t stack = g_oneKeyStack;
    // Cleared whatever the answer is, so one question can lead to at most one request.
    g_oneKeyStack = 0;
    if (answer == enMSG_Yes && stack != 0) {
        pk::U2GS_DiamondFastCompose req;
        req.gemItemId = stack;
        req.Send();
    }
}
// Adapter with a callback's signature for putting a bag item in from outside the page; it returns
// 0 whether or not the gems were accepted.
int itemComposeIFunc(const ClientItem* item, int count, void*) {
    if (item) CAcupointUI::instance()->PutInItemForCompose(*item, count);
    return 0;
}

void pk::OnGS2U_DiamondCompose(pk::GS2U_DiamondCompose* msg) {
    CAcupointUI::instance()->OnGS2U_DiamondCompose(msg);
}
void pk::OnGS2U_FastDiamondComposeAck(pk::GS2U_FastDiamondComposeAck* msg) {
    CAcupointUI::instance()->OnGS2U_FastDiamondComposeAck(msg);
}
