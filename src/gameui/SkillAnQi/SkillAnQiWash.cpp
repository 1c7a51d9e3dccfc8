// The hidden-weapon re-roll window: lock flags, wash prices by the number of locks, the
// warning quality, the wash and keep requests, and the current and pending trait columns.
#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/TalismanCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/SkillAnQi/SkillAnQi.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

constexpr const char* kFile = "skill_anqi2.ui";

using panelroot::setShown;

// Builds the numbered widget names of the layout, for example "icon" and 3 give "icon3".
std::string indexed(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

using panelroot::bindTouch;

}  // namespace

void CSkillAnQiWash::init() {
    UI* root = UIManager::Instance()->loadUIOrNull(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    bindTouch(root, "CloseButton1", &CSkillAnQiWash::onCloseAnQiWash, nullptr);
    bindTouch(root, "button1", &CSkillAnQiWash::onYuanBaoWash, nullptr);
    bindTouch(root, "button2", &CSkillAnQiWash::onTongBiWash, nullptr);
    bindTouch(root, "button3", &CSkillAnQiWash::onWashKeep, nullptr);
    // The three choices stand for qualities 4 to 6, hence n + 3. The first dot is lit to match the
    // quality of 4 set at the end of init. The dots ignore touches so that they do not catch a tap
    // meant for the choice.
    for (int n = 1; n <= 3; ++n) {
        bindTouch(root, indexed("login_name", n), &CSkillAnQiWash::onSelectQuality, intData(n + 3));
        if (UI* dot = root->findUI(indexed("dot", n))) {
            dot->setIgnoreTouch(true);
            dot->setVisible(n == 1);
        }
    }
    // Each slot has two widgets, and the one on show tells the present state: tapping the "UnLock"
    // one locks the slot, tapping the "Lock" one releases it. Widgets and flags are reset together
    // so that they agree after a rebuild.
    for (int n = 1; n <= kSlots; ++n) {
        bindTouch(root, indexed("PlayerTrade_UnLock", n), &CSkillAnQiWash::onLockSkill, intData(n));
        bindTouch(root, indexed("PlayerTrade_Lock", n), &CSkillAnQiWash::onUnLockSkill, intData(n));
        setShown(root->findUI(indexed("PlayerTrade_Lock", n)), false);
        setShown(root->findUI(indexed("PlayerTrade_UnLock", n)), true);
        m_locks[n - 1] = false;
    }
    // Needs the root and the cleared flags from above; it writes the prices for no locks.
    updateWashCost();
    m_quality = 4;
    m_initialised = true;
}

// The lock flags and the chosen quality are left alone, since the next init resets them.
void CSkillAnQiWash::uninit() {
    m_pRoot = nullptr;
    m_initialised = false;
}

void CSkillAnQiWash::show(bool visible) {
    if (!m_pRoot) return;
    m_pRoot->setVisible(visible);
    if (visible) m_pRoot->Top();
}

// The index counts from 0, while setLockSkill takes slots counted from 1. An index out of range
// reads as unlocked.
bool CSkillAnQiWash::getIsLocked(int index) const {
    return index >= 0 && index < kSlots && m_locks[index];
}

void CSkillAnQiWash::setLockSkill(int slot, bool lock) {
    if (slot < 1 || slot > kSlots) return;
    // An empty slot has nothing to keep.
    if (CSkillAnQi::object().getArmInfo().size() < static_cast<size_t>(slot)) return;
    if (m_pRoot) {
        setShown(m_pRoot->findUI(indexed("PlayerTrade_Lock", slot)), lock);
        setShown(m_pRoot->findUI(indexed("PlayerTrade_UnLock", slot)), !lock);
    }
    // The flag has to be stored before the prices are redrawn, because updateWashCost counts the
    // flags.
    m_locks[slot - 1] = lock;
    updateWashCost();
}

// The price row is chosen by the number of locked slots, not by which ones: locks on slots 1 and 3
// use the row for 2. If the table has no such row, the old prices stay.
void CSkillAnQiWash::updateWashCost() {
    int locked = 0;
    for (bool l : m_locks) locked += l ? 1 : 0;
    const AnQiCost* row = CAnQiCostCfg::instance()->getAnQiTeXingData(locked);
    if (!row || !m_pRoot) return;
    if (UI* w = m_pRoot->findUI("cost1")) w->setText(SafeFormat("%d", row->gold));
    if (UI* w = m_pRoot->findUI("cost2")) w->setText(SafeFormat("%d", row->money));
}

// The quality is the threshold from which washSkill asks before overwriting a trait. Quality 5
// lights dot 2. Qualities 1 to 3 are accepted as well but have no dot, so all three go dark.
void CSkillAnQiWash::selectQuality(int quality) {
    if (quality < 1 || quality > 6) return;
    if (m_pRoot)
        for (int n = 1; n <= 3; ++n) setShown(m_pRoot->findUI(indexed("dot", n)), n - 1 == quality - 4);
    m_quality = quality;
}

// One flag per slot goes out in slot order, 1 for locked, however many traits there are; the
// position in the list is what names the slot.
void CSkillAnQiWash::sendWash(int kind) const {
    pk::U2GS_washSkill msg;
    for (bool l : m_locks) msg.locks.push_back(l ? 1 : 0);
    msg.payment = static_cast<int8_t>(kind);
    msg.Send();
}

// Looks through the pending traits before a new wash replaces them. With threshold 4, a pending
// trait of quality 5 in slot 3 brings up the question unless slot 3 is locked. One such trait is
// enough, so the loop stops there, and the request is then sent from MsgEnterWash, which gets the
// payment kind through the callback data. With nothing pending the wash goes out at once.
void CSkillAnQiWash::washSkill(int kind) {
    const std::vector<pk::Arm> pending = CSkillAnQi::object().getWaskInfo();
    for (size_t a = 0; a < pending.size(); ++a) {
        // A good unlocked trait would be lost: ask first.
        if (pending[a].quality >= m_quality && !getIsLocked(static_cast<int>(a))) {
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3555), MessageBoxUI::kYesNo,
                                       &CSkillAnQiWash::MsgEnterWash, intData(kind), nullptr, 34);
            return;
        }
    }
    sendWash(kind);
}

void CSkillAnQiWash::updateSkillLevelData() {
    if (!m_pRoot) return;
    const AnQiSkillData* row =
        CAnQiSkillCfg::instance()->getAnQiSkillData(CSkillAnQi::object().getAnQiSkill());
    if (!row) return;
    // The name ends in the column and then the slot: "NPCCover13" covers slot 3 of the first
    // column. Both columns open the same slots, those up to the level's result.
    for (int n = 1; n <= kSlots; ++n) {
        setShown(m_pRoot->findUI(indexed("NPCCover1", n)), row->result < n);
        setShown(m_pRoot->findUI(indexed("NPCCover2", n)), row->result < n);
    }
}

// Both columns share one run of widget numbers: the current traits start at 1 and the pending ones
// at 5, so the third pending trait lands in "icon7" and "str7". Slots past the end of the list are
// blanked to remove earlier traits.
void CSkillAnQiWash::drawColumn(const std::vector<pk::Arm>& arms, int firstSlot) {
    if (!m_pRoot) return;
    for (int n = 0; n < kSlots; ++n) {
        UI* icon = m_pRoot->findUI(indexed("icon", firstSlot + n));
        UI* text = m_pRoot->findUI(indexed("str", firstSlot + n));
        if (static_cast<size_t>(n) < arms.size()) {
            drawArmLine(icon, text, arms[n]);
        } else {
            if (icon) icon->setImageByFullPath(std::string(), false);
            if (text) text->setText(std::string());
        }
    }
}

void CSkillAnQiWash::updateSkillInfo() {
    drawColumn(CSkillAnQi::object().getArmInfo(), 1);
}

void CSkillAnQiWash::updateWashInfo() {
    drawColumn(CSkillAnQi::object().getWaskInfo(), 5);
}

void CSkillAnQiWash::onCloseAnQiWash(UI*, void*) {
    object().show(false);
}

void CSkillAnQiWash::onYuanBaoWash(UI*, void*) {
    object().washSkill(0);
}

void CSkillAnQiWash::onTongBiWash(UI*, void*) {
    object().washSkill(1);
}

void CSkillAnQiWash::onWashKeep(UI*, void*) {
    // Without pending traits there is nothing to keep, so the player gets the same text as for a
    // refused keep and no request is sent.
    if (CSkillAnQi::object().getWaskInfo().empty()) {
        MessageTips::instance()->showMessageTips(CText::GetText(3551));
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3549), MessageBoxUI::kYesNo,
                               &CSkillAnQiWash::MsgReplayWash, nullptr, nullptr, 34);
}

void CSkillAnQiWash::onLockSkill(UI*, void* slot) {
    object().setLockSkill(dataInt(slot), true);
}

void CSkillAnQiWash::onUnLockSkill(UI*, void* slot) {
    object().setLockSkill(dataInt(slot), false);
}

void CSkillAnQiWash::onSelectQuality(UI*, void* quality) {
    object().selectQuality(dataInt(quality));
}

void CSkillAnQiWash::MsgEnterWash(enMSG answer, void* kind, void*) {
    // The locks as they are when the player answers.
    if (answer == enMSG_Yes) object().sendWash(dataInt(kind));
}

// A yes only sends the request. The lists held by CSkillAnQi stay as they are until
// onUpdateSkillInfo replaces them.
void CSkillAnQiWash::MsgReplayWash(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_ReplaceArmInfo msg;
    msg.Send();
}
