/*
 * Fills the tooltip in two stages: ShowSkillTips looks the row up by id, sets the icon and has
 * UpdateDescribe write name, level, values and note, then the row's SkillClass picks who fills the
 * five lines below. UpdateBuffProperty formats buff numbers for mount skills, UpdateTeXing colours
 * trait texts by the hero's own skill level, and both write through setLine. init looks the
 * widgets up once and the other methods work on those stored pointers, so it has to succeed before
 * anything can show.
 */
#include "gameui/PlayerSkillCheatsTips.h"

#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/PromptCfg.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/PlayerSkillTip.h"

namespace {

constexpr const char* kFile = "Tips_skill2.ui";
constexpr int kCloseTag = 0;
constexpr int kStudyTag = 1;
constexpr int kMountSkillClass = 202;

// Only the first effect's param1 is read as a buff id. A null row is accepted, so the result of a
// next-level lookup can be passed straight in.
const BuffData* firstEffectBuff(const SkillInfo* row) {
    if (!row || row->effects.empty()) return nullptr;
    return BuffCfg::instance()->getBuffCfgData(row->effects.front().param1);
}

// One mount skill line: level, value, buff seconds and cool-down seconds.
std::string mountLine(const SkillTipsCheatsData& entry, const SkillInfo* row, const BuffData* buff) {
    // Both fields hold hundredths: 1250 is shown as 12.5. Row and buff must not be null here;
    // UpdateBuffProperty checks them before calling.
    const double value = entry.effectType == 1 ? buff->PropertyValue1 / 100.0 : buff->DamagePercent / 100.0;
    // The times are whole-number divisions of milliseconds, so a fraction is dropped: 2500 gives
    // 2.
    return SafeFormat(entry.description.c_str(), row->ExtendLevel, value, buff->BUFF_AllTime / 1000,
                      row->SkillCoolDown / 1000);
}

}  // namespace

void CPlayerSkillCheatsTips::UnInit() {
    // A default-built object puts the widget pointers back to null, after which ShowTips and
    // getLine find nothing to work on. The widgets themselves are not destroyed here.
    object() = CPlayerSkillCheatsTips();
}

void CPlayerSkillCheatsTips::init() {
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    // A touch outside the tip's box closes it.
    root->setHideOnTouchOutside(true);
    m_pBack = root->findUI("panel_equiptips1");
    if (m_pBack) m_pBack->setIgnoreTouch(true);
    // Widget names count from 1 and the array from 0, so "skilldec1" lands in m_pLines[0].
    // gScaleText accepts null, so a line missing from the layout needs no check.
    for (int n = 1; n <= 5; ++n) {
        m_pLines[n - 1] = root->findUI(SafeFormat("skilldec%d", n));
        gScaleText(m_pLines[n - 1], 0.8f);
    }
    m_pLevel = root->findUI("null3");
    m_pNeedLevel = root->findUI("null16");
    m_pKind = root->findUI("null15");
    m_pIcon = root->findUI("null1");
    m_pNote = root->findUI("null14");
    if (m_pNote) m_pNote->setSize(312, 47);
    m_pValues = root->findUI("null10");
    for (UI* w : {m_pLevel, m_pNeedLevel, m_pKind, m_pNote}) gScaleText(w, 0.8f);
    gScaleText(m_pValues, 0.9f);
    panelroot::bindTagged(root, "CloseButton1", &PlayerSkillCheatTipBtnFun, kCloseTag, TEventType_TouchBegan);
    if (UI* cover = root->findUI("111111111")) {
        cover->setIgnoreTouch(true);
        cover->setSize(370, 547);
    }
    // The tip starts hidden, and m_initialised is set last, so a failed load above never marks it
    // as built.
    root->setVisible(false);
    m_initialised = true;
}

void CPlayerSkillCheatsTips::Close() {
    object().ShowTips(false);
}

void CPlayerSkillCheatsTips::ShowTips(bool show) {
    if (m_pRoot) m_pRoot->setVisible(show);
}

void CPlayerSkillCheatsTips::ShowSkillTips(UI*, int id) {
    ShowTips(true);
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    if (!row) return;
    if (m_pIcon) m_pIcon->setImageByFullPath(row->getSkillIcon(), true);
    UpdateDescribe(row);
    // The same class test decides in UpdateDescribe whether the combat values stay empty; the two
    // must agree.
    if (row->SkillClass == kMountSkillClass)
        UpdateBuffProperty(row);
    else
        UpdateTeXing(row);
}

void CPlayerSkillCheatsTips::SendToStudy(int id) {
    gSendSkillStudy(id);
}

void CPlayerSkillCheatsTips::UpdateDescribe(const SkillInfo* row) {
    CHero* hero = currentHero();
    if (!hero || !row || !m_pRoot) return;
    if (m_pValues) m_pValues->setText(std::string());
    gSetAlignedText(m_pRoot->findUI("null2"), SkillCfg::instance()->getName(row), 17);
    const bool mount = row->SkillClass == kMountSkillClass;
    // A mount skill counts as learned once the mount skill page knows its group.
    const bool learned = mount ? CMountSkill::instance()->getSkillIDByGroup(row->SkillGroup) != 0
                               : hero->isLearnedSkill(row->SkillGroup);
    gSetAlignedText(
        m_pLevel,
        SafeFormat(learned ? "<C=0,255,0>%s%d" : "<C=255,0,0>%s%d", CText::GetText(1436), row->ExtendLevel),
        17);
    // A mount skill has its numbers in the lines below, so the values field is emptied rather than
    // left with those of the skill shown before.
    gSetAlignedText(m_pValues, mount ? std::string() : gSkillValueLines(row, learned), 17);
    gSetAlignedText(m_pNote, SkillCfg::instance()->getSkillNode(row), 17);
}

void CPlayerSkillCheatsTips::setLine(int n, const char* text, int align) {
    if (UI* line = getLine(n)) gSetAlignedText(line, text, align);
}

void CPlayerSkillCheatsTips::UpdateTeXing(const SkillInfo* row) {
    const SkillTipsCheatsGroup* group = SkillTipsCheatsCfg::instance()->GetSkillTipsGroup(row->SkillGroup);
    if (!group) {
        // The widgets are reused for every skill, so without a group the old texts have to be
        // blanked.
        for (UI* line : m_pLines)
            if (line) line->setText(std::string());
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    const Skill* own = hero->getHeroSkillByGroupID(row->SkillGroup);
    int n = 0;
    for (const SkillTipsCheatsData& entry : group->entries) {
        if (++n > 5) break;
        // With an own level of 4, entries for levels 1 and 3 turn green and one for level 5 red. A
        // hero without the skill gets all of them red.
        const bool reached = own && own->level >= entry.level;
        setLine(n, SafeFormat(reached ? "<C=0,255,0>%s" : "<C=255,0,0>%s", entry.description).c_str(), 33);
    }
}

void CPlayerSkillCheatsTips::UpdateBuffProperty(const SkillInfo* row) {
    const SkillTipsCheatsGroup* group = SkillTipsCheatsCfg::instance()->GetSkillTipsGroup(row->SkillGroup);
    // Two entries are required: the first words the current level, the second the next one.
    if (!group || group->entries.size() < 2) {
        for (UI* line : m_pLines)
            if (line) line->setText(std::string());
        return;
    }
    const SkillTipsCheatsData& a = group->entries[0];
    const SkillTipsCheatsData& b = group->entries[1];
    const BuffData* buff = firstEffectBuff(row);
    if (!currentHero() || !buff) return;
    setLine(1, mountLine(a, row, buff).c_str(), 17);
    // The first entry's level acts as the top level: if it is 10, a row at ExtendLevel 9 still
    // gets a next-level line and one at 10 does not.
    if (row->ExtendLevel < a.level) {
        const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(row->SkillID);
        const BuffData* nextBuff = firstEffectBuff(next);
        // mountLine dereferences both pointers, so both must exist.
        if (next && nextBuff) {
            setLine(4, mountLine(b, next, nextBuff).c_str(), 17);
            setLine(5, "", 17);
        } else {
            setLine(4, "", 17);
        }
    } else {
        setLine(4, "", 17);
        setLine(5, "", 17);
    }
    setLine(2, "", 17);
    setLine(3, "", 17);
}

// The tag tells the buttons apart; data is a skill id packed into the pointer, not an address.
void CPlayerSkillCheatsTips::PlayerSkillCheatTipBtnFun(UI* button, void* data) {
    if (!button) return;
    if (button->getTag() == kCloseTag)
        instance()->ShowTips(false);
    else if (button->getTag() == kStudyTag)
        instance()->SendToStudy(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}
