/*
 * Runs the combat bar: it builds the buttons over the layout, hands them their skills and ticks
 * them each frame. Init has to succeed first, since it sets m_pRoot and m_initialised, and the
 * ring, talisman and hidden-weapon creators return until it has. UpdateSetting sorts the hero's
 * class skills into candidates for the skill buttons and learnable rows, which ActiveSkill later
 * turns into study requests. The bar holds one reference to each button; UnInit drops them, and
 * replace swaps a single one while the bar runs. The special button has its own countdown, started
 * in ShowSpel and run down in update.
 */
#include "gameui/NewShortcutPage.h"

#include <algorithm>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/NewShortcutBtn.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"

namespace {

constexpr int kSpecialTip = 2605;

// Null when the world has no hero or the actor is not a CHero, so each caller tests the result.
CHero* theHero() {
    return dynamic_cast<CHero*>(world::hero());
}

}  // namespace

bool gSortHeroSkillList(const SkillInfo* a, const SkillInfo* b) {
    return a->Studylevel < b->Studylevel;
}

// Compares pointers without touching the held root, which may be freed already. Before Init, with
// no layout loaded, both sides are null and nothing counts as gone.
bool CNewShortcutPage::rootGone() const {
    return UIManager::Instance()->findUI(kFile) != m_pRoot;
}

// A UI layer emptied under the bar (a new scene): its widgets are gone, the buttons are dropped
// without touching them.
void CNewShortcutPage::dropGoneRoot() {
    // detach has to run before UnInit, which releases the buttons and clears the slots, leaving
    // nothing to detach.
    for (CNewShortcutBtn* b : m_buttons)
        if (b) b->detach();
    UnInit();
}

// The buttons go with UnInit while their widgets live; at process end the widgets may be gone.
CNewShortcutPage::~CNewShortcutPage() = default;

void CNewShortcutPage::Init() {
    m_learnable.clear();
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kFile);
    if (!root) root = manager->loadUI(kFile, false, 0);
    // Without a layout no button is made and m_initialised stays false.
    if (!root) return;
    m_pRoot = root;
    // Slots run from 0 to 3 while the skill widgets are numbered 1 to 4, hence i + 1.
    for (int i = 0; i < kSkillButtons; ++i) m_buttons[i] = CNewShortcutBtn::create(i + 1, ShortcutKind_Skill);
    m_buttons[Slot_Special] = CNewShortcutBtn::create(0, ShortcutKind_Special);
    m_pSpecialEffect = root->findUI("null1");
    if (auto* effect = dynamic_cast<UIAnimation*>(m_pSpecialEffect)) {
        effect->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 6, 1.f, -1, 0, 1);
        effect->setIgnoreTouch(true);
    }
    m_pSpecialLabel = root->findUI("null2");
    if (m_pSpecialLabel) m_pSpecialLabel->setIgnoreTouch(true);
    m_buttons[Slot_Run] = CNewShortcutBtn::create(0, ShortcutKind_Run);
    m_buttons[Slot_Item] = CNewShortcutBtn::create(0, ShortcutKind_Item);
    m_buttons[Slot_Attack] = CNewShortcutBtn::create(0, ShortcutKind_Attack);
    // Below zero means that no countdown is running.
    m_fSpecial = -1.f;
    m_initialised = true;
}

void CNewShortcutPage::UnInit() {
    m_initialised = false;
    for (CNewShortcutBtn*& b : m_buttons) {
        if (b) b->release();
        b = nullptr;
    }
    m_pRoot = m_pSpecialEffect = m_pSpecialLabel = nullptr;
    m_learnable.clear();
    m_candidates.clear();
    m_shownSpecial = -1;
}

void CNewShortcutPage::UpdateSetting() {
    CHero* hero = theHero();
    if (!hero) return;
    m_learnable.clear();
    m_candidates.clear();
    for (const auto& [group, entry] : SkillCfg::instance()->getSkillGroupTable()) {
        const SkillInfo* row = SkillCfg::instance()->getFirstSkillByGroup(group);
        if (!row || row->SkillClass != hero->getCamp()) continue;
        // Trigger type 1 without hits may go on a button; types 2 and 3, and rows with a
        // Hit_Number, are kept for study requests. Another trigger type with Hit_Number 0 lands in
        // neither list.
        if (row->SkillTriggerType == 1 && row->Hit_Number == 0)
            m_candidates.push_back(row);
        else if (row->SkillTriggerType == 2 || row->SkillTriggerType == 3 || row->Hit_Number != 0)
            m_learnable.push_back(row);
    }
    // Stable, so equal study levels keep the order of the group table. Candidates of levels 10, 1,
    // 5, 20 and 5 fill the buttons as 1, 5, 5, 10, and the level 20 skill gets none.
    std::stable_sort(m_candidates.begin(), m_candidates.end(), gSortHeroSkillList);
    const size_t n = std::min<size_t>(m_candidates.size(), kSkillButtons);
    for (size_t i = 0; i < n; ++i) {
        if (!m_buttons[i]) continue;
        // The group is set before the refresh, which looks up the hero's skill by it.
        m_buttons[i]->setGroup(m_candidates[i]->SkillGroup);
        m_buttons[i]->UpdateSetting();
    }
    // A button that never got a skill stays hidden; one that had a skill keeps it.
    for (size_t i = n; i < kSkillButtons; ++i)
        if (m_buttons[i] && m_buttons[i]->getGroup() == -1 && m_buttons[i]->getWidget())
            m_buttons[i]->getWidget()->setVisible(false);
    if (CNewShortcutBtn* special = m_buttons[Slot_Special]) {
        special->setGroup(CNewShortcutBtn::kGroupHidden);
        special->UpdateSetting();
    }
    for (int slot : {Slot_Run, Slot_Item, Slot_Attack})
        if (m_buttons[slot]) m_buttons[slot]->UpdateSetting();
}

void CNewShortcutPage::update(float dt) {
    for (int i = 0; i < kSkillButtons; ++i)
        if (m_buttons[i]) m_buttons[i]->update(dt);
    if (m_buttons[Slot_Ring]) m_buttons[Slot_Ring]->update(dt);
    if (CNewShortcutBtn* special = m_buttons[Slot_Special]) {
        const bool shown = special->isShowUI();
        if (m_pSpecialEffect) m_pSpecialEffect->setVisible(shown);
        if (m_pSpecialLabel) m_pSpecialLabel->setVisible(shown);
        if (shown) {
            const int whole = static_cast<int>(m_fSpecial);
            // The label is rewritten when the whole second changes, not every frame: 4.9 and 4.1
            // both show 4.
            if (m_pSpecialLabel && whole != m_shownSpecial) {
                m_pSpecialLabel->setText(whole);
                m_shownSpecial = whole;
            }
            // The frame that takes the countdown below zero still shows the button; the next one
            // hides it. A special button that is shown with no countdown running is hidden here as
            // well.
            if (m_fSpecial >= 0.f)
                m_fSpecial -= dt;
            else
                ShowSpel(false);
        }
        special->update(dt);
    }
    for (int slot : {Slot_Attack, Slot_Run, Slot_Item, Slot_Talisman, Slot_HiddenWeapon})
        if (m_buttons[slot]) m_buttons[slot]->update(dt);
}

void CNewShortcutPage::ActiveSkill() {
    // The bound is inclusive, so the special button in slot 4 is activated with the four skill
    // buttons.
    for (int i = 0; i <= Slot_Special; ++i)
        if (m_buttons[i]) m_buttons[i]->ActiveSkill();
    CHero* hero = theHero();
    if (!hero) return;
    for (const SkillInfo* row : m_learnable) {
        // A row is asked for again on each call until the hero has learned its group, so calling
        // this more than once is how a late level-up catches up. Before the first UpdateSetting
        // the list is empty and nothing is sent.
        if (hero->getLevel() < row->Studylevel || hero->isLearnedSkill(row->SkillGroup)) continue;
        pk::U2GS_StudySkill ask;
        ask.skillId = row->SkillID;
        ask.Send();
    }
}

void CNewShortcutPage::show(bool on) {
    if (m_pRoot) m_pRoot->setVisible(on);
}

bool CNewShortcutPage::isOpenUI() const {
    return m_pRoot && m_pRoot->isVisible();
}

// The first skill button with the group wins; out is left as it was when false comes back.
bool CNewShortcutPage::QuerySkillPositon(int group, eng::Point& out) const {
    for (int i = 0; i < kSkillButtons; ++i) {
        if (m_buttons[i] && m_buttons[i]->getGroup() == group) {
            out = m_buttons[i]->GetRealPositon();
            return true;
        }
    }
    return false;
}

void CNewShortcutPage::replace(int slot, int number, int kind) {
    if (CNewShortcutBtn* old = m_buttons[slot]) {
        // The old icon is cleared while the bar still holds its reference; after release the old
        // pointer must not be used.
        old->SetIcon(nullptr);
        old->release();
    }
    m_buttons[slot] = CNewShortcutBtn::create(number, kind);
}

void CNewShortcutPage::createNewRingIcon(int ringId) {
    if (!m_initialised) return;
    replace(Slot_Ring, ringId, ShortcutKind_Ring);
}

void CNewShortcutPage::startRingCD() {
    if (m_buttons[Slot_Ring]) m_buttons[Slot_Ring]->startRingCD();
}

void CNewShortcutPage::createTalismanSkillIcon(int talismanId) {
    if (!m_initialised) return;
    replace(Slot_Talisman, talismanId, ShortcutKind_Talisman);
    const TalismanInfo* talisman = CTailsmanConfig::Instance()->getTalismanInfoById(talismanId);
    const SkillInfo* row = talisman ? SkillCfg::instance()->getSkillCfgData(talisman->skill) : nullptr;
    CNewShortcutBtn* b = m_buttons[Slot_Talisman];
    // Without its rows the button keeps the visibility of its creation; a tap does nothing.
    if (!row) return;
    // Group and hero skill are both set before UpdateSetting, because a button whose group has no
    // learned skill is hidden by the refresh.
    b->setGroup(row->SkillGroup);
    // The skill keeps the cool-down the talisman panel counted.
    if (CHero* hero = theHero())
        hero->addHeroSkill(row->SkillID, static_cast<int>(CTalismanBaseUI::object().getLastSkillCD()));
    b->UpdateSetting();
}

void CNewShortcutPage::createAnQiSkillIcon(int skillId) {
    if (!m_initialised) return;
    replace(Slot_HiddenWeapon, skillId, ShortcutKind_HiddenWeapon);
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    CNewShortcutBtn* b = m_buttons[Slot_HiddenWeapon];
    if (!row) return;
    b->setGroup(row->SkillGroup);
    // Unlike the talisman skill, this one is added with a cool-down of 0.
    if (CHero* hero = theHero()) hero->addHeroSkill(skillId, 0);
    b->UpdateSetting();
}

bool CNewShortcutPage::isRunShow() const {
    return m_buttons[Slot_Run] && m_buttons[Slot_Run]->isShowUI();
}

void CNewShortcutPage::ShowSpel(bool on) {
    CNewShortcutBtn* special = m_buttons[Slot_Special];
    if (!special) return;
    // Tested before the button changes, so the tip and the five seconds belong to the step from
    // hidden to shown. Asking again while it is shown does not extend the time.
    if (on && !special->isShowSpel()) {
        MessageTips::instance()->showMessageTips(CText::GetText(kSpecialTip));
        m_fSpecial = kSpecialSeconds;
    }
    special->ShowSpel(on);
}

bool CNewShortcutPage::isShowSpel() const {
    return m_buttons[Slot_Special] && m_buttons[Slot_Special]->isShowSpel();
}

bool CNewShortcutPage::isSpelSkillCDing() const {
    CHero* hero = theHero();
    CNewShortcutBtn* special = m_buttons[Slot_Special];
    // A missing hero, button or learned skill counts as cooling down, so a caller that waits for
    // false does not go on without a skill.
    if (!hero || !special) return true;
    const Skill* learned = hero->getHeroSkillByGroupID(special->getGroup());
    return !learned || hero->IsSkillCDing(learned->id);
}

void CNewShortcutPage::CleanSkillRestrainTypeAnim() {
    for (int i = 0; i < kSkillButtons; ++i)
        if (m_buttons[i]) m_buttons[i]->CleanSkillRestrainTypeAnim();
}

void CNewShortcutPage::CleanQTE2RestrainTypeAnim() {
    for (int i = 0; i < kSkillButtons; ++i)
        if (m_buttons[i]) m_buttons[i]->CleanQTE2RestrainTypeAnim();
}

void CNewShortcutPage::listenToModels() {
    worldlife::listening().add(heroEvents().ringAndTalismanChanged, [](int ringId, int talismanId) {
        // The bar is fetched on each event instead of being captured, since it may have been
        // rebuilt since the listener was added.
        CNewShortcutPage* bar = CNewShortcutPage::Instance();
        bar->createNewRingIcon(ringId);
        bar->createTalismanSkillIcon(talismanId);
        // The attack button takes the class's picture and the skill buttons hide until the
        // skill list fills them.
        bar->UpdateSetting();
    });
}
