// The hidden-weapon level tips and the countdown overlay of the hidden-weapon dungeon.
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "gameui/SkillAnQi/SkillAnQi.h"

namespace {

constexpr const char* kTipsFile = "skill_tips_anqi.ui";
constexpr const char* kCountdownFile = "anqifuben.ui";
// The dungeon lasts two minutes; activity variant 29 holds the seconds already spent.
constexpr float kDungeonSeconds = 120.f;
constexpr int kSpentVariant = 29;

// Returns null when the layout cannot be loaded; the init methods then leave before setting
// m_initialised. Loading hidden keeps the panel off the screen until its show is called.
UI* loadHidden(const char* file) {
    UI* root = UIManager::Instance()->loadUIOrNull(file, true, 0);
    if (root) root->setVisible(false);
    return root;
}

}  // namespace

void CSkillAnQiTips::init() {
    UI* root = loadHidden(kTipsFile);
    if (!root) return;
    m_pRoot = root;
    panelroot::bindTouch(root, "CloseButton1", &CSkillAnQiTips::onCloseAnQiTips);
    m_initialised = true;
}

void CSkillAnQiTips::uninit() {
    m_pRoot = nullptr;
    m_initialised = false;
}

// The id is stored even when the panel is missing or being hidden, so closing with id 0 also
// clears the remembered level. The text is redrawn only on opening.
void CSkillAnQiTips::show(bool visible, int skillId) {
    m_skillId = skillId;
    if (!m_pRoot) return;
    m_pRoot->setVisible(visible);
    if (!visible) return;
    m_pRoot->Top();
    updateUI();
}

// Both tables must know the id; otherwise the panel keeps its former contents.
void CSkillAnQiTips::updateUI() {
    if (!m_pRoot) return;
    const SkillCfg* skills = SkillCfg::instance();
    const SkillInfo* skill = skills->getSkillCfgData(m_skillId);
    if (!CAnQiSkillCfg::instance()->getAnQiSkillData(m_skillId) || !skill) return;
    // A level the hero has not reached yet reads red.
    const bool ahead = CSkillAnQi::object().getAnQiSkill() < m_skillId;
    const char* colour = ahead ? "<C=255,0,0>" : "<C=0,255,0>";
    if (UI* icon = m_pRoot->findUI("null1")) icon->setImageByFullPath(skill->getSkillIcon(), true);
    if (UI* name = m_pRoot->findUI("null2")) name->setText(skills->getName(skill));
    if (UI* note = m_pRoot->findUI("null14")) note->setText(skills->getSkillNode(skill));
    if (UI* level = m_pRoot->findUI("null3"))
        level->setText(SafeFormat(ahead ? "<C=255,0,0>%s%d" : "<C=0,255,0>%s%d", CText::GetText(1436),
                                  skill->ExtendLevel));
    std::string lines;
    const eng::Color3B white(255, 255, 255);
    // A zero cooldown or range gets no line at all. The cooldown is divided in whole numbers, so
    // 1500 is shown as 1.
    if (skill->SkillCoolDown != 0)
        UIText::addStrItemToString(lines,
                                   CText::GetText(1440) + colour +
                                       std::to_string(skill->SkillCoolDown / 1000) + CText::GetText(1678),
                                   white, true);
    if (skill->Ranger != 0)
        UIText::addStrItemToString(lines, CText::GetText(1442) + colour + std::to_string(skill->Ranger),
                                   white, true);
    if (UI* values = m_pRoot->findUI("null10")) values->setText(lines);
}

void CSkillAnQiTips::onCloseAnQiTips(UI*, void*) {
    object().show(false, 0);
}

void CAnQiCopyMapUI::init() {
    UI* root = loadHidden(kCountdownFile);
    if (!root) return;
    m_pRoot = root;
    // No real count is negative, so -1 differs from whatever update computes first and forces the
    // label to be written.
    m_shownSecs = -1;
    m_initialised = true;
}

void CAnQiCopyMapUI::uninit() {
    m_pRoot = nullptr;
    m_shownSecs = -1;
    m_initialised = false;
}

void CAnQiCopyMapUI::show(bool visible) {
    if (m_pRoot) m_pRoot->setVisible(visible);
}

// Starts or stops the countdown after a map change. The spent time is read once here and update
// counts on from it: with 45 seconds spent, 75 remain. Without an actor manager or a map the
// overlay is treated as outside the dungeon, so it is cleared and hidden.
void CAnQiCopyMapUI::onChangeMap() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    if (map && map->getMapID() == kDungeonMap) {
        m_timeLeft =
            kDungeonSeconds - static_cast<float>(CActiVariant::instance().getActVariant(kSpentVariant));
        show(true);
    } else {
        m_timeLeft = 0.f;
        show(false);
    }
}

// The clock runs before the check for the layout, so the time left stays right even when the
// overlay could not be loaded. The last step may take it slightly below zero, and the next frame
// sets it back to 0. Reaching zero does not hide the overlay; a map change does.
void CAnQiCopyMapUI::update(float dt) {
    if (m_timeLeft <= 0.f)
        m_timeLeft = 0.f;
    else
        m_timeLeft -= dt;
    if (!m_pRoot) return;
    // A long last frame never shows a negative count.
    const int secs = m_timeLeft > 0.f ? static_cast<int>(m_timeLeft) : 0;
    // The label is rewritten only when the second changes.
    if (secs == m_shownSecs) return;
    // Remembering the second spares a layout search and a format on nearly every frame. The
    // fraction is cut off, so 75.9 seconds left is written as 1 and 15.
    m_shownSecs = secs;
    if (UI* time = m_pRoot->findUI("time"))
        time->setText(SafeFormat(CText::GetText(3287).c_str(), secs / 60, secs % 60));
}
