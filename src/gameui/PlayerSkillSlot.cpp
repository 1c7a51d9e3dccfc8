/*
 * Ties one skill row to its set of widgets on the skill page. create builds the slot and runs
 * Init, which finds the widgets by kind and index, hooks up the button and ends in UpdataInfo.
 * UpdataInfo is the refresh: it swaps in the hero's own row once the group is known and then
 * redraws markers, level, lock and icon from m_pRow and m_bLearned. A press on the button goes to
 * CPlayerSkill with the group id, not with a pointer to the slot.
 */
#include "gameui/PlayerSkillSlot.h"

#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "engine/Texture2D.h"
#include "game/Actor/Hero.h"
#include "gameui/PlayerSkill.h"
#include "gameui/PlayerSkillTip.h"
#include "graphics/ActorType.h"
#include "graphics/MaskTextureGenerator.h"

namespace {

constexpr int kLockTag = 1;
// Used for both the combo icon and its lock, so that the two keep the same proportions.
constexpr float kComboScale = 0.8f;

// Each entry is a format string that takes the slot's index: "null2%d" with index 3 names the
// widget "null23".
struct SlotNames {
    const char* icon;
    const char* tupo;
    const char* shengji;
    const char* level;
    const char* frame;
    const char* button;
};

// Passive names are also the fallback for SkillKind::None. The tables are static, so the returned
// reference stays valid.
const SlotNames& namesOf(SkillKind kind) {
    static const SlotNames combo{"null2%d",       "lianjitupo_title%d", "lianjishengji_title%d",
                                 "lianjiLevel%d", "skilllevel1%d",      "skillgrid1%d"};
    static const SlotNames active{"null3%d",        "zhudongtupo_title%d", "zhudongshengji_title%d",
                                  "zhudongLevel%d", "skilllevel2%d",       "skillgrid2%d"};
    static const SlotNames passive{"null4%d",        "beidongtupo_title%d", "beidongshengji_title%d",
                                   "beidonglevel%d", "skilllevel3%d",       "skillgrid3%d"};
    if (kind == SkillKind::Combo) return combo;
    if (kind == SkillKind::Active) return active;
    return passive;
}

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

using panelroot::setShown;

}  // namespace

// Hit_Number is tested first and wins over the trigger type: a row with Hit_Number 3 and
// SkillTriggerType 1 is a Combo.
SkillKind skillKindOf(const SkillInfo* row) {
    if (!row) return SkillKind::None;
    if (row->Hit_Number != 0) return SkillKind::Combo;
    if (row->SkillTriggerType == 1) return SkillKind::Active;
    if (row->SkillTriggerType == 2 || row->SkillTriggerType == 3) return SkillKind::Passive;
    return SkillKind::None;
}

// The kind is taken from the first row and not worked out again when UpdataInfo changes m_pRow, so
// a slot keeps the widgets it found in Init.
CPlayerSkillSlot::CPlayerSkillSlot(const SkillInfo* row, int index)
    : m_pRow(row), m_iIndex(index), m_eKind(skillKindOf(row)) {}

// The caller owns the returned slot. The constructor is private, so other code gets a slot only
// after Init has run.
CPlayerSkillSlot* CPlayerSkillSlot::create(const SkillInfo* row, int index) {
    if (!row) return nullptr;
    auto* slot = new CPlayerSkillSlot(row, index);
    slot->Init();
    return slot;
}

void CPlayerSkillSlot::Init() {
    UI* page = CPlayerSkill::findPage();
    const SlotNames& n = namesOf(m_eKind);
    auto find = [&](const char* format) -> UI* { return panelroot::child(page, format, m_iIndex); };
    m_pIcon = find(n.icon);
    m_pTuPo = find(n.tupo);
    m_pShengJi = find(n.shengji);
    m_pLevel = find(n.level);
    m_pLevelFrame = find(n.frame);
    m_pButton = find(n.button);
    // These widgets give up touches so that the button is the one part of the slot that reacts.
    for (UI* w : {m_pIcon, m_pTuPo, m_pShengJi, m_pLevel, m_pLevelFrame})
        if (w) w->setIgnoreTouch(true);
    // The group id is bound rather than the row id, because m_pRow moves to another row as the
    // skill rises while the group stays the same.
    if (m_pButton)
        m_pButton->setEvent(TEventType_TouchBegan, &PlayerSkillSlotShowBtn,
                            reinterpret_cast<void*>(static_cast<intptr_t>(m_pRow->SkillGroup)));
    UpdataInfo();
}

void CPlayerSkillSlot::UpdataInfo() {
    CHero* hero = currentHero();
    if (!hero) return;
    // known->id names the row of the level the hero has now. m_bLearned is only ever switched on,
    // so a slot that was learned once stays learned.
    if (Skill* known = hero->getHeroSkillByGroupID(m_pRow->SkillGroup)) {
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(known->id);
        if (!row) return;
        m_pRow = row;
        m_bLearned = true;
    }
    // The two checks read m_pRow and m_bLearned, so they must come after the update above.
    setShown(m_pTuPo, isCanTuPo());
    setShown(m_pShengJi, isCanShengji());
    setShown(m_pLevel, m_bLearned);
    // Clearing the children also removes an animation that ShowActiveAnim(true) added.
    if (m_pButton) {
        if (m_bLearned)
            m_pButton->removeAllChildrenWithCleanup(true);
        else
            showLock();
    }
    if (m_pLevel) m_pLevel->setText(SafeFormat("<C=0,255,0>%d", m_pRow->ExtendLevel));
    setShown(m_pLevelFrame, m_bLearned);
    if (m_bLearned) ShowActiveAnim(false);
    const std::string icon = _fixPathByLanguage(m_pRow->getSkillIcon());
    SetIcon(icon.c_str());
}

void CPlayerSkillSlot::showLock() {
    // Sub-image 1 is replaced on every refresh, never added twice.
    UI* lock = m_pButton->setSubImage(kLockTag, "skillui5.png");
    if (!lock) return;
    const int bw = m_pButton->getWidth();
    const int bh = m_pButton->getHeight();
    if (m_eKind == SkillKind::Combo) {
        lock->setScale(kComboScale);
        // The lock is centred by its scaled size: a button 80 wide and a lock 60 wide give (80 -
        // 48) / 2 = 16.
        lock->setPosition((bw - lock->getWidth() * kComboScale) / 2.f,
                          (bh - lock->getHeight() * kComboScale) / 2.f);
    } else {
        lock->setPosition((bw - lock->getWidth()) / 2, (bh - lock->getHeight()) / 2);
    }
}

// True when the next level's row asks for an item. At the top level there is no next row and the
// answer is false.
bool CPlayerSkillSlot::isCanTuPo() const {
    if (!m_bLearned) return false;
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(m_pRow->SkillID);
    return next && next->Need_Item != 0;
}

// Compares the hero's level with the next row: a Studylevel of 40 passes at level 40 and fails at
// 39. Need_Item plays no part, so this marker and the one from isCanTuPo can show together.
bool CPlayerSkillSlot::isCanShengji() const {
    if (!m_bLearned) return false;
    CHero* hero = currentHero();
    if (!hero) return false;
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(m_pRow->SkillID);
    return next && next->Studylevel <= hero->getLevel();
}

eng::Texture2D* gMaskedSkillIcon(const std::string& path) {
    const std::string mask = _fixPathByLanguage("Origin/mask.png");
    MaskTextureGenerator* gen = MaskTextureGenerator::instance();
    if (const RenderBatchData* frame = images()->GetRenderBatch(path.c_str())) return gen->gen(mask, frame);
    return gen->gen(mask, path);
}

void CPlayerSkillSlot::SetIcon(const char* path) {
    // The null test has to come first, since the call below builds a std::string from path.
    if (!path || !m_pIcon) return;
    if (eng::Texture2D* texture = gMaskedSkillIcon(path)) {
        m_pIcon->setIconTex(texture, true);
        // gMaskedSkillIcon hands over one reference. It is given back here, or each refresh would
        // leak one.
        texture->release();
    } else {
        // Without the mask the plain icon still shows the skill.
        m_pIcon->setImageByFullPath(path, true);
    }
    if (m_eKind == SkillKind::Combo) m_pIcon->setScale(kComboScale);
}

// Hiding removes every child of the button, not just the animation.
void CPlayerSkillSlot::ShowActiveAnim(bool show) {
    if (!m_pButton) return;
    if (!show) {
        m_pButton->removeAllChildrenWithCleanup(true);
        return;
    }
    UIData record;
    record.type = UIType_Animation;
    UI* widget = record.createUI();
    auto* anim = dynamic_cast<UIAnimation*>(widget);
    // createUI returns the base type, so the cast confirms that an animation was really made
    // before it is set up.
    if (!anim) return;
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 34, 1.0f, -1, 0, 1);
    m_pButton->addChild(anim);
    anim->setIgnoreTouch(true);
    anim->setPosition(m_pButton->getWidth() / 2, m_pButton->getHeight() / 2);
}

// Passing the row picks the overload that needs no id lookup. Without an icon to anchor to, the
// tip does not open.
void CPlayerSkillSlot::ShowTips() {
    CPlayerSkillTip::instance()->ShowSkillTips(m_pIcon, m_pRow);
}

// The button stands for the whole place: if it is absent, the other widgets are not looked for.
bool CPlayerSkillSlot::HidePlace(UI* page, SkillKind kind, int index) {
    const SlotNames& n = namesOf(kind);
    UI* button = panelroot::child(page, SafeFormat(n.button, index));
    if (!button) return false;
    button->setVisible(false);
    for (const char* format : {n.icon, n.tupo, n.shengji, n.level, n.frame})
        setShown(page->findUI(SafeFormat(format, index)), false);
    return true;
}

// data is the group id that Init packed into the pointer.
void CPlayerSkillSlot::PlayerSkillSlotShowBtn(UI*, void* data) {
    CPlayerSkill::instance()->SelectSkillByGroupId(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}
