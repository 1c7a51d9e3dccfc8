// The strengthen page: the panel of the shown slot, the strengthen requests with their client
// checks, and the result with its star pulses, success animation and sound.
#include <algorithm>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "gameui/BazzarItem.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SpecialBuffList.h"

namespace {

// The buff waives the money only: SendEnhance still demands the material and the server request
// stays the same.
constexpr int kFreeStrengthenBuff = 5047;  // special item: strengthening costs no money
constexpr int kMoneyItem = 5034;           // where-to-get panel when money is short
// finishResult plays 23 when the level rose and 27 when only the stars grew.
constexpr int kAnimLevel = 23, kAnimStars = 27;

// Empty-slot captions of slot types 0 to 9.
constexpr int kSlotCaption[EquipStrengthUIZOR::kShownSlots] = {1489, 1490, 1495, 1491, 1493,
                                                               1496, 1497, 1498, 1488, 1492};

// The result that started the star pulses; the end of the pulses reads it.
pk::PlayerEquipEnhanceInfo g_pending;

// Default for s_soundPlayer, so that another player can be put in its place through
// setSoundPlayer.
void playSound(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

using panelroot::setShown;
using panelroot::setText;

bool freeStrengthen() {
    return CSpecialBuffList::instance()->findBuffById(kFreeStrengthenBuff);
}

// Without a bag page the count is 0, so any row that needs material then counts as short of it.
int ownedInBag(int itemId) {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getItemCount(itemId) : 0;
}

}  // namespace

// ---- panel ----

void EquipStrengthUIZOR::UpdateEnhanceInfoUI(int slotType, int level, int process, int luck) {
    // The shown state is stored before any check can return, because SendEnhance and
    // LevelUpEquipment work from these members and not from the widgets.
    m_shownType = slotType;
    m_shownLevel = level;
    m_shownProcess = process;
    pk::PlayerEquipEnhanceInfo* record = GetEquipEnhanceInfoByType(slotType);
    if (!record) return;
    // The record is written through the pointer, so other readers of the slot records, such as the
    // whole-body bonus tip, see the new level too. Its extra1 field carries the luck.
    record->equipType = slotType;
    record->level = level;
    record->progress = process;
    record->extra1 = luck;
    CEquipmentZORCfg* table = CEquipmentZORCfg::GetInstance();
    // Level 0 borrows the row of level 1. The bonus lines below therefore test the level again
    // before they choose a column of this row.
    const SEquipmentEnhanceZOR* row = table->GetByLevel(level > 0 ? level : 1, slotType);
    if (!row || !m_root) return;
    UI* root = m_root;
    setShown(root, "null3", false);
    setShown(root, "null33", false);
    const ItemData* data = nullptr;
    if (ClientItem* worn = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slotType))
        data = worn->getItemData();
    if (data)
        setText(root, "null1", data->name);
    else
        setText(
            root, "null1",
            slotType >= 0 && slotType < kShownSlots ? CText::GetText(kSlotCaption[slotType]) : std::string());
    if (UI* next = root->findUI("null22")) {
        if (level > kMaxLevel - 1) {
            next->setVisible(false);
        } else {
            next->setText(std::string());
            next->setVisible(true);
            // From level 1 on, the row itself holds the bonus of the following level. At level 0
            // the borrowed row is already the following level, so its own bonus is taken. Values
            // are hundredths of a percent: 250 is shown as +2.5%.
            const int bonus = level > 0 ? row->equip_nextqianghua : row->equip_qianghua;
            next->setText(SafeFormat("+%d%s+%d: <C=0,255,0>+%.1f%%</C>", level, CText::GetText(1506),
                                     level + 1, bonus / 100.0),
                          33);
        }
    }
    // A slot at level 0 shows 0.0%, since the row in hand belongs to level 1 and its bonus is not
    // earned yet.
    setText(root, "null20",
            SafeFormat("%s%.1f%%", CText::GetText(1591), level > 0 ? row->equip_qianghua / 100.0 : 0.0));
    // The same widgets serve all slots, so whatever a slot at the top level has hidden must be
    // brought back before the next slot is drawn.
    for (const char* name : {"null14", "null15", "PanelBase22", "null13", "itemcopper1", "null11",
                             "button_11", "button_12", "slot_grow1"})
        setShown(root, name, true);
    setShown(root, "null12", false);
    setShown(root, "null2", false);
    if (record->level > kMaxLevel - 1) {
        for (const char* name :
             {"null14", "null13", "null15", "itemcopper1", "PanelBase22", "null12", "null11", "slot_grow11",
              "slot_grow1", "null3", "null33", "button_11", "button_12"})
            setShown(root, name, false);
        // At the top level neither the lit nor the unlit stars are shown, and the notice in null2
        // takes the place of costs and progress.
        for (int i = 0; i < kStars; ++i) {
            setShown(root, SafeFormat("Tittle_star%d", i + 1).c_str(), false);
            setShown(root, SafeFormat("zor_lv-%d", i + 12).c_str(), false);
        }
        if (UI* notice = root->findUI("null2")) {
            notice->setText(CText::GetText(1528));
            notice->setVisible(true);
        }
    } else {
        for (int i = 0; i < kStars; ++i) {
            // Each star is a pair of widgets of which one is visible. With process 3, Tittle_star1
            // to 3 are lit, zor_lv-12 to 14 are hidden and zor_lv-15 onwards mark the stars still
            // to earn.
            setShown(root, SafeFormat("Tittle_star%d", i + 1).c_str(), i < process);
            setShown(root, SafeFormat("zor_lv-%d", i + 12).c_str(), i >= process);
        }
        // Cost, material and luck maximum belong to the level being worked towards, so they come
        // from the row one above the shown level. SendEnhance reads the same row, which keeps the
        // display and the check in agreement.
        const SEquipmentEnhanceZOR* next = table->GetByLevel(level + 1, slotType);
        if (!next) return;
        if (UI* bar = root->findUI("slot_grow11")) {
            // A row without a luck maximum shows an empty bar.
            const double ratio = next->luckly_max != 0 ? static_cast<double>(luck) / next->luckly_max : 0.0;
            // The bar is cut, not scaled: luck 30 of 120 on a bar 200 wide leaves the left 50
            // visible.
            bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth() * ratio),
                                   static_cast<float>(bar->getHeight())));
            bar->setVisible(true);
        }
        const int owned = ownedInBag(next->itemid);
        setText(root, "null14",
                SafeFormat(owned < next->itemnumber ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", owned,
                           next->itemnumber));
        setShown(root, "null2", false);
        CHero* hero = currentHero();
        std::string money;
        // The buff is asked first, so its owner sees a green 0 even when the hero could not pay.
        // Without a hero the cost is drawn red.
        if (freeStrengthen())
            money = SafeFormat("<C=0,255,0>%d</C>", 0);
        else if (hero && hero->canUseBindedMoney(next->EnhanceCost))
            money = SafeFormat("<C=0,255,0>%d</C>", next->EnhanceCost);
        else
            money = SafeFormat("<C=255,0,0>%d</C>", next->EnhanceCost);
        setText(root, "null15", money);
        const std::string levels = SafeFormat("%d/%d", record->level, kMaxLevel);
        setText(root, "PanelBase22", levels);
        setText(root, "null3", levels);
        setShown(root, "null3", true);
        setShown(root, "null33", true);
    }
    s_soundPlayer("Music/ui_7.spd");
    SetScrollViewInfo(record);
    UpdatePlayerEquip();
}

// ---- requests ----

bool EquipStrengthUIZOR::SendEnhance(bool oneKey) {
    CHero* hero = currentHero();
    if (!hero) return false;
    // The checks run from cheap to costly for the player: level cap, money, then material. The
    // first that fails shows its own message and ends the call, so true means that a request was
    // really sent.
    if (m_shownLevel > kMaxLevel - 1) {
        MessageTips::instance()->showMessageTips(CText::GetText(322));
        return false;
    }
    const SEquipmentEnhanceZOR* row =
        CEquipmentZORCfg::GetInstance()->GetByLevel(m_shownLevel + 1, m_shownType);
    if (!row) return false;
    // Either enough money or the buff will do; the where-to-get panel opens only when both are
    // lacking.
    if (!hero->canUseBindedMoney(row->EnhanceCost) && !freeStrengthen()) {
        CItemGetWayPanel::instance()->show(kMoneyItem, true);
        MessageTips::instance()->showMessageTips(CText::GetText(324));
        return false;
    }
    if (ownedInBag(row->itemid) < row->itemnumber) {
        // A purchase rewrites the material count and its shortage mark.
        CBazzarItem* prompt = CBazzarItem::instance();
        prompt->setIsUpdataUI(true);
        prompt->setNumberChangeData(MaterailUI(), NotEnoughUI(), row->itemnumber, row->itemid, false);
        prompt->Open(row->itemid, 0);
        MessageTips::instance()->showMessageTips(CText::GetText(323));
        return false;
    }
    pk::RequestEquipEnhanceByTypeNew ask;
    ask.oneKey = static_cast<int8_t>(oneKey ? 1 : 0);
    ask.equipType = m_shownType;
    ask.Send();
    // Locked as soon as the request is out, so the player cannot move to another slot while
    // LevelUpEquipment still has to compare the reply with the shown one.
    setEquipCellEnable(false);
    // The cells stay locked until a result comes, however long that takes.
    m_waiting = true;
    return true;
}

void OnBtnEquipEnhance(UI* button, void*) {
    if (button) EquipStrengthUIZOR::instance()->SendEnhance(false);
}

// One-key strengthening asks first. Nothing is sent here; MsgEquipOnce sends the request once the
// answer is yes.
void OnBtnEquipOnce(UI* button, void*) {
    if (!button) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3531), MessageBoxUI::kYesNo, &MsgEquipOnce,
                               nullptr, nullptr, 34);
}

void MsgEquipOnce(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) EquipStrengthUIZOR::instance()->SendEnhance(true);
}

// ---- result ----

void EquipStrengthUIZOR::startStarPulses(int from, int to) {
    // The pulses start together, and the last star found carries the callback that ends the
    // result.
    UI* last = nullptr;
    // Star counts come from the server: only the ten stars there are.
    for (int star = std::max(from, 1); star <= std::min(to, kStars) && m_root; ++star) {
        UI* w = m_root->findUI(SafeFormat("Tittle_star%d", star));
        if (!w) continue;
        w->setVisible(true);
        w->setZoomOut(2);
        // Clears the callback a star may still hold from an earlier run, in which it was the last
        // one. Otherwise finishResult could run more than once.
        w->afterZomCallBack(nullptr);
        last = w;
    }
    // With no star to pulse the end is called directly; the cells would otherwise stay locked, as
    // nothing else would finish this result.
    if (last)
        last->afterZomCallBack(&EquipStrengthUIZOR::LevelUpEquipmentCallBack);
    else
        LevelUpEquipmentCallBack();
}

void EquipStrengthUIZOR::LevelUpEquipment(int slotType, int level, int process, int luck) {
    // The reply came: the cells come back when the result has been shown.
    m_waiting = false;
    // Kept outside the call because the pulse callback takes no arguments and runs later.
    g_pending = pk::PlayerEquipEnhanceInfo{slotType, level, process, luck};
    // The level is compared before the stars, since a new level may start with fewer of them.
    // Shown with 7 stars, a slot that gains a level pulses stars 8 to 10, filling the row before
    // the new level is drawn.
    if (m_shownLevel < level) {
        // The shown star count is the starting point, so stars already lit do not pulse again.
        startStarPulses(m_shownProcess + 1, kStars);
    } else if (m_shownProcess >= process) {
        // No gain in level or stars, so there is nothing to animate: the cells are freed and the
        // panel, including the changed luck, is redrawn at once.
        setEquipCellEnable(true);
        UpdateEnhanceInfoUI(slotType, level, process, luck);
    } else {
        // Going from 3 stars to 5 pulses stars 4 and 5.
        startStarPulses(m_shownProcess + 1, process);
    }
}

void EquipStrengthUIZOR::LevelUpEquipmentCallBack() {
    instance()->finishResult();
}

// The comparisons must come before UpdateEnhanceInfoUI, which overwrites the shown level and
// stars; after it neither animation would be chosen. If one of the three animation widgets is
// missing, the animation is skipped but the cells are still freed and the panel redrawn.
void EquipStrengthUIZOR::finishResult() {
    EquipmentMainUI* window = EquipmentMainUI::instance();
    UI* centre = window->GetAnimationUI();
    UI* left = window->GetLeftAnimationUI();
    UI* right = window->GetRightAnimationUI();
    if (centre && left && right) {
        if (m_shownLevel < g_pending.level)
            SetAnimationForPet_Player_Mount(centre, left, right, window->GetAnimationTime(),
                                            window->GetAnimationTime1(), kAnimLevel);
        else if (m_shownProcess < g_pending.progress)
            SetAnimationForPet_Player_Mount(centre, left, right, window->GetAnimationTime(),
                                            window->GetAnimationTime1(), kAnimStars);
    }
    s_soundPlayer("Music/shengjichenggong.spd");
    setEquipCellEnable(true);
    // A copy, so that the redraw and the log line use one and the same result.
    const pk::PlayerEquipEnhanceInfo result = g_pending;
    UpdateEnhanceInfoUI(result.equipType, result.level, result.progress, result.extra1);
    Log::GetInstance()->info_out("strengthen: slot %d shown at level %d stars %d", result.equipType,
                                 result.level, result.progress);
}

EquipStrengthUIZOR::SoundPlayer EquipStrengthUIZOR::s_soundPlayer = &playSound;

void EquipStrengthUIZOR::setSoundPlayer(SoundPlayer player) {
    // Null restores the default, so s_soundPlayer can be called without a check.
    s_soundPlayer = player ? player : &playSound;
}
