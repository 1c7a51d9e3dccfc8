/*
 * Packs a map's skills into up to four slots, draws them with a cool-down sweep and a count, and
 * casts one when its cell is touched. Slots are filled from 0 up, so an id of 0 ends the loops
 * over used slots. The per-frame update runs the recovery timers, books spent uses and stores a
 * sweep percent per slot, while Update derives the uses left from those counters and redraws. The
 * touch handler changes no counter: it reads the stored percent and the uses left, and a cast is
 * booked later, when its cool-down shows up on the hero.
 */
#include "gameui/SpecialSkillUI.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "engine/Texture2D.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/Target.h"
#include "graphics/MaskTextureGenerator.h"
#include "protocol/player.h"

namespace {

constexpr const char* kSweepImage = "Origin/CD1.pvr.ccz";
constexpr const char* kMask = "Origin/mask.png";
// As a max_count, skips the touch handler's check for uses left.
constexpr int kNoLimit = -1;
// As an aggressiveTime, means that the slot does not recover by timer and takes its count from
// addUseCount.
constexpr int kServerCounted = -1;
// A sweep above this many percent still runs: a touch shows the skill's note.
constexpr float kSweepRunning = 0.1f;

CHero* theHero() {
    return dynamic_cast<CHero*>(world::hero());
}

UI* countLabel(UI* root, int slot) {
    if (!root) return nullptr;
    char name[16];
    std::snprintf(name, sizeof name, "count%d", slot + 1);
    return root->findUI(name);
}

// "12#13,14": the first map ends at '#', the others at ','.
bool offeredOn(const std::string& useMap, int mapId) {
    size_t at = 0;
    bool first = true;
    while (at <= useMap.size()) {
        // A list without '#' is one token, and atoi stops at the first non-digit, so "12,13"
        // offers map 12 alone. Empty tokens match nothing.
        const size_t end = useMap.find(first ? '#' : ',', at);
        const std::string token = useMap.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const int id = std::atoi(token.c_str());
        if (!token.empty() && (id == -1 || id == mapId)) return true;
        if (end == std::string::npos) break;
        at = end + 1;
        first = false;
    }
    return false;
}

}  // namespace

const SkillInfo* CSpecialSkillUI::rowOf(int skillId) {
    return SkillCfg::instance()->getSkillCfgData(skillId);
}

void CSpecialSkillUI::unInit() {
    // The bar object stays and takes the values of a fresh one. The widgets are only forgotten
    // here, not destroyed.
    CSpecialSkillUI* bar = &object();
    *bar = CSpecialSkillUI();
}

void CSpecialSkillUI::init() {
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    if ((m_root = ui->findUI(kFile))) return;
    m_root = ui->loadUI(kFile, true, 0);
    if (!m_root) return;
    const std::string sweep = _fixPathByLanguage(kSweepImage);
    for (int i = 0; i < kSlots; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "SkillGridNull%d", i + 1);
        // The layout may lack a cell. Its slot then has no icon or sweep either, so later code
        // tests each pointer.
        UI* cell = m_cells[i] = m_root->findUI(name);
        if (!cell) continue;
        UIData rec;
        rec.width = rec.height = 64;
        rec.align = 4;
        if ((m_icons[i] = rec.createUI())) {
            m_icons[i]->setPosition(10, 10, false);
            m_icons[i]->setVisible(false);
            // Icon and sweep lie inside the cell and ignore touches, so that the cell's own
            // handler gets them.
            m_icons[i]->setIgnoreTouch(true);
            cell->addChild(m_icons[i]);
        }
        // The slot number travels in the pointer value itself, so nothing is allocated or freed
        // for the callback.
        cell->setEvent(TEventType_TouchBegan, &OnSpecialSkillKeyDown,
                       reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        cell->setPlayEffect(true);
        cell->setUIEffectType(static_cast<UIMusicEffect_Type>(0));
        if ((m_sweeps[i] = CProgressBar::initPB(sweep, eng::Size(66.f, 66.f), 1, false))) {
            m_sweeps[i]->setPosition(9, 9, false);
            m_sweeps[i]->setType(0);
            m_sweeps[i]->setIgnoreTouch(true);
            setSweep(i, 0.f);
            cell->addChild(m_sweeps[i]);
        }
    }
    m_root->setVisible(false);
}

void CSpecialSkillUI::setNowMapSpecialSkillCfg(int mapId) {
    // Emptying every slot first keeps the last map's skills from staying behind a shorter list.
    // Slots then fill in table order without gaps, and once four are taken, further skills are
    // left out.
    for (int& id : m_skillId) id = 0;
    const SkillCfg::SkillMap& specials = SkillCfg::instance()->getSpecialSkillCfgTable();
    int next = 0;
    for (const auto& [id, row] : specials) {
        if (next == kSlots) break;
        if (offeredOn(row.useMap, mapId)) m_skillId[next++] = id;
    }
}

bool CSpecialSkillUI::specialSkillIsEmpty() const {
    for (int id : m_skillId)
        if (id > 0) return false;
    return true;
}

void CSpecialSkillUI::Show() {
    if (m_root) m_root->setVisible(!specialSkillIsEmpty());
}

void CSpecialSkillUI::Update() {
    int slot = 0;
    for (; slot < kSlots && m_skillId[slot]; ++slot) {
        const SkillInfo* row = rowOf(m_skillId[slot]);
        if (!row) return;
        if (UI* icon = m_icons[slot]) {
            const std::string path = _fixPathByLanguage(row->getSkillIcon());
            const std::string mask = _fixPathByLanguage(kMask);
            MaskTextureGenerator* masks = MaskTextureGenerator::instance();
            // An icon packed into a shared image is masked from its batch data, any other from its
            // own path.
            const RenderBatchData* packed =
                Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->GetRenderBatch(path.c_str());
            eng::Texture2D* tex = packed ? masks->gen(mask, packed) : masks->gen(mask, path);
            icon->setIconTex(tex, false);
            // Released only after the icon has been given the texture, since dropping this
            // reference earlier could destroy it.
            if (tex) tex->release();
            icon->setVisible(true);
        }
        if (m_cells[slot]) m_cells[slot]->setVisible(true);
        if (UI* count = countLabel(m_root, slot)) {
            // With 3 regained and 1 used, 2 are left; a server count stays as stored. Only the
            // shown number is capped: a count of 5 with a maximum of 3 stays 5 but reads 3.
            if (row->aggressiveTime != kServerCounted) m_usesLeft[slot] = m_regained[slot] - m_used[slot];
            const int shown = m_usesLeft[slot] >= row->max_count ? row->max_count : m_usesLeft[slot];
            count->setText(std::to_string(shown));
            count->setVisible(true);
        }
    }
    for (; slot < kSlots; ++slot) {
        if (m_cells[slot]) m_cells[slot]->setVisible(false);
        if (UI* count = countLabel(m_root, slot)) count->setVisible(false);
    }
}

float CSpecialSkillUI::sweepPercent(float left, int kind, int coolDownMs, int attackSpeedMs) {
    int divisor = 0;
    switch (kind) {
        case 0:
            divisor = coolDownMs;
            break;
        case 1:
            divisor = attackSpeedMs;
            break;
        default:
            return -1.f;
    }
    // A table cool-down or attack speed of 0 has nothing to sweep.
    if (divisor <= 0) return 0.f;
    // Seconds are set against milliseconds: 2.5 s left of 10000 ms gives 25, and 3 s left of 2000
    // ms gives 150, cut to 100.
    const float percent = left * 1000.f / static_cast<float>(divisor) * 100.f;
    return percent > 100.f ? 100.f : percent;
}

void CSpecialSkillUI::setSweep(int slot, float percent) {
    // Kept here too: the counting and the touch follow the value, drawn or not.
    m_sweepPercent[slot] = percent;
    if (m_sweeps[slot]) m_sweeps[slot]->setPercentage(percent);
}

void CSpecialSkillUI::update(float dt) {
    CHero* hero = theHero();
    for (int slot = 0; slot < kSlots && m_skillId[slot]; ++slot) {
        const SkillInfo* row = rowOf(m_skillId[slot]);
        if (!row) return;
        m_timer[slot] += dt;
        // For a timed skill, none left means that as many were used as regained, so both totals
        // restart at 0 and the next recovery gives 1.
        if (m_usesLeft[slot] == 0) m_used[slot] = m_regained[slot] = 0;
        if (row->aggressiveTime != kServerCounted &&
            m_timer[slot] >= static_cast<float>(row->aggressiveTime)) {
            // The timer restarts at the full count too, so a use does not begin a new period: with
            // a period of 30 and the timer at 20, the next recovery comes after 10.
            m_timer[slot] = 0.f;
            if (m_usesLeft[slot] < row->max_count) {
                ++m_regained[slot];
                Update();
            }
        }
        if (!hero) {
            setSweep(slot, 0.f);
            continue;
        }
        const Skill* state = hero->getHeroSkill(m_skillId[slot]);
        if (!state) continue;
        const float left = state->serverCD;
        if (left <= 0.f) {
            // With no uses left the sweep is held full although no cool-down runs, and the touch
            // handler then treats the skill as busy.
            setSweep(slot, m_usesLeft[slot] == 0 ? 100.f : 0.f);
            continue;
        }
        const float percent = sweepPercent(left, state->cdKind, row->SkillCoolDown, hero->getAttackSpeed());
        if (percent < 0.f) continue;
        // The percent tested here is still the last frame's, so setSweep must stay below. A 10 s
        // cool-down seen with 10 s left stores 100; the next frame, at 9.9 s, finds that 100,
        // books one use and overwrites it with 99. Sweeps by attack speed (kind 1) book nothing.
        if (state->cdKind == 0 && getCoolDownPercent(slot) >= 100.f) {
            setUseCount(slot);
            Update();
        }
        setSweep(slot, percent);
    }
}

void CSpecialSkillUI::addUseCount(int skillId, int count) {
    for (int slot = 0; slot < kSlots && m_skillId[slot]; ++slot) {
        const SkillInfo* row = rowOf(m_skillId[slot]);
        if (!row) return;
        // Timed skills ignore the server's number, as Update would overwrite it with regained
        // minus used.
        if (m_skillId[slot] == skillId && row->aggressiveTime == kServerCounted) {
            m_usesLeft[slot] = count;
            Update();
        }
    }
}

void CSpecialSkillUI::setUseCount(int slot) {
    // Only books the use; m_usesLeft follows at the next Update.
    if (valid(slot)) ++m_used[slot];
}

int CSpecialSkillUI::getUseMaxCount(int skillId) {
    const SkillInfo* row = rowOf(skillId);
    // An unknown skill has a maximum of 0, so it is not taken for an unlimited one.
    return row ? row->max_count : 0;
}

float CSpecialSkillUI::getCoolDownPercent(int slot) const {
    // Without a sweep widget the slot reads as fully cooling, so a touch shows the note instead of
    // casting.
    if (!valid(slot) || !m_sweeps[slot]) return 100.f;
    return m_sweepPercent[slot];
}

void CSpecialSkillUI::OnSpecialSkillKeyDown(UI*, void* data) {
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (!valid(slot)) return;
    CSpecialSkillUI* bar = &object();
    const int skillId = bar->m_skillId[slot];
    const SkillInfo* row = rowOf(skillId);
    if (bar->getCoolDownPercent(slot) > kSweepRunning) {
        if (row) MessageTips::instance()->showMessageTips(SkillCfg::instance()->getSkillNode(row));
        return;
    }
    if (bar->m_usesLeft[slot] <= 0 && getUseMaxCount(skillId) != kNoLimit) {
        MessageTips::instance()->showMessageTips(CText::GetText(kNoUsesText));
        return;
    }
    CHero* hero = theHero();
    if (!hero || !row) return;
    switch (row->SkillUseTargetType) {
        case 0:
        case 3: {
            Target* target = Target::instance();
            Actor* chosen = world::findActor(target->getTargetID());
            // The current target is kept while the hero can attack it. Otherwise an automatic
            // choice replaces it and becomes the current target; if there is none, the skill call
            // receives null.
            if (!chosen || !hero->canAttackTarget(chosen)) {
                ActorManager* actors = ActorManager::current();
                chosen = actors ? actors->AutoSelectTarget() : nullptr;
                if (chosen) {
                    target->SetCurTargetID(chosen->getActorID());
                    target->update();
                }
            }
            hero->UseSkillToTarget(skillId, chosen);
            return;
        }
        // These kinds are cast on the hero himself, whatever the current target is.
        case 1:
        case 6:
            hero->UseSkillToTarget(skillId, hero);
            return;
        default:
            return;
    }
}

void pk::OnGS2U_SpecialSkillTime(pk::GS2U_SpecialSkillTime* msg) {
    if (!msg) return;
    CSpecialSkillUI::instance()->addUseCount(msg->skillId, msg->useCount);
}
