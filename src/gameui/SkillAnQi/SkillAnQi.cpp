// The hidden-weapon page of the skill window and the trait line shared with the re-roll window.
#include "gameui/SkillAnQi/SkillAnQi.h"

#include <cstdint>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/SkillPanel.h"

namespace {

using panelroot::intData;

constexpr const char* kPageFile = "skill_anqi.ui";
constexpr int kHelpText = 3563;
constexpr int kStudyItem = 5034;

using panelroot::setShown;

// A widget the layout lacks is skipped, so one missing name does not stop the rest of the page
// from being filled.
void setNumber(UI* root, const char* name, int value) {
    if (UI* w = root->findUI(name)) w->setText(SafeFormat("%d", value));
}

// The result is itself a format: armLineText fills its one %s with the finished line, so each
// entry must keep exactly one %s.
const char* qualityMarkup(int quality) {
    switch (quality) {
        case 1:
            return "<C=240,240,240>%s</C>";
        case 2:
            return "<C=0,250,0>%s</C>";
        case 3:
            return "<C=71,153,255>%s</C>";
        case 4:
            return "<C=189,84,255>%s</C>";
        case 5:
            return "<C=230,230,20>%s</C>";
        case 6:
            return "<C=230,10,10>%s</C>";
        default:
            // An unknown quality shows the line uncoloured.
            return "%s";
    }
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// For kinds 3 and up the value is a buff id, and the buff's own description is returned without
// the quality colour. Kinds 1 and 2 put the value into a text format first and then wrap that line
// by quality. With any lower kind the line stays empty, so only the markup around nothing is
// returned.
std::string armLineText(const pk::Arm& arm) {
    if (arm.kind >= 3) {
        const BuffData* buff = BuffCfg::instance()->getBuffCfgData(arm.value);
        return buff ? buff->Buffdescribe : std::string();
    }
    std::string line;
    if (arm.kind == 1)
        line = SafeFormat(CText::GetText(3547).c_str(), arm.value);
    else if (arm.kind == 2)
        line = SafeFormat(CText::GetText(3548).c_str(), arm.value);
    return SafeFormat(qualityMarkup(arm.quality), line);
}

// The buff is looked up before either widget is touched, so a false return leaves both as they
// were. Either widget may be null; the other is still drawn.
bool drawArmLine(UI* icon, UI* text, const pk::Arm& arm) {
    std::string path;
    if (arm.kind >= 3) {
        const BuffData* buff = BuffCfg::instance()->getBuffCfgData(arm.value);
        if (!buff) return false;
        path = SafeFormat("Icon/SkillIcon/s%d.png", buff->BUFF_ICON);
    } else if (arm.kind == 1) {
        path = "Icon/SkillIcon/s156.png";
    } else if (arm.kind == 2) {
        path = "Icon/SkillIcon/s166.png";
    }
    // Kinds 0 and below have no picture of their own.
    if (icon) icon->setImageByFullPath(path, false);
    if (text) text->setText(armLineText(arm));
    return true;
}

namespace {

// The bag's amounts changed: the hidden-weapon page redraws its material counts (subscribed while built).
void onHiddenWeaponItemsChanged() {
    CSkillAnQi::object().updateSkillData();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CSkillAnQi::init() {
    g_listening.add(modelevents::itemsChanged(), &onHiddenWeaponItemsChanged);
    UI* back = CSkillPanel::instance()->getMainBackUI();
    if (!back) return;
    // uninit only forgets the pointer, so a page loaded earlier may still hang under the back
    // widget. It is reused when found, and loaded only when absent, so that the window does not
    // collect a second copy.
    UI* root = back->findUI(kPageFile);
    if (!root) root = back->loadChild(kPageFile);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    panelroot::bindTouch(root, "button2", &CSkillAnQi::onOpenWash);
    panelroot::bindTouch(root, "button1", &CSkillAnQi::onAnQiUp);
    for (const char* name : {"skillgrid1", "skillgrid2"})
        if (UI* w = root->findUI(name)) w->setIgnoreTouch(true);
    panelroot::bindTagged(root, "help1", &SetHelpDesc, kHelpText, TEventType_TouchBegan);
    // A fresh build starts without a skill; setAnQiSkill supplies the id and triggers the first
    // real drawing. The id is also what onAnQiUp counts up from.
    m_skillId = 0;
    m_initialised = true;
}

// The subscription goes first, so a change in the bag no longer reaches a page that is being taken
// down. The widget belongs to the skill window and is not destroyed here. The skill id survives
// until the next init resets it.
void CSkillAnQi::uninit() {
    g_listening.clear();
    m_pRoot = nullptr;
    m_arms.clear();
    m_washed.clear();
    m_initialised = false;
}

void CSkillAnQi::show(bool visible) {
    if (m_pRoot) m_pRoot->setVisible(visible);
}

// The id must be stored before the two redraws, because both read it back: this page directly, the
// re-roll window through getAnQiSkill. The traits are not redrawn here; that happens when the
// trait lists arrive.
void CSkillAnQi::setAnQiSkill(int skillId) {
    m_skillId = skillId;
    updateSkillData();
    CSkillAnQiWash::instance()->updateSkillLevelData();
}

// Fills the page with the current level beside the next one. Each level is its own skill id and
// the next level is the id plus one, so with id 10 held the right column comes from id 11. If
// either table lacks the current id, the page keeps what it shows.
void CSkillAnQi::updateSkillData() {
    if (!m_pRoot) return;
    const CAnQiSkillCfg* levels = CAnQiSkillCfg::instance();
    SkillCfg* skills = SkillCfg::instance();
    const AnQiSkillData* cur = levels->getAnQiSkillData(m_skillId);
    const SkillInfo* curSkill = skills->getSkillCfgData(m_skillId);
    if (!cur || !curSkill) return;
    const AnQiSkillData* next = levels->getAnQiSkillData(m_skillId + 1);
    if (!next) {
        // The highest level: nothing more to learn.
        next = cur;
        setShown(m_pRoot->findUI("button1"), false);
        setShown(m_pRoot->findUI("GridBase"), false);
    }
    // The skill table is asked separately from the level table, so it needs its own fallback. With
    // no further entry, both sides show the current skill's level and icon.
    const SkillInfo* nextSkill = skills->getSkillCfgData(m_skillId + 1);
    if (!nextSkill) nextSkill = curSkill;
    setNumber(m_pRoot, "skilllevel1", curSkill->ExtendLevel);
    setNumber(m_pRoot, "skilllevel2", nextSkill->ExtendLevel);
    // Ties the two text widgets of one bonus to the table column they show, so a single loop fills
    // both sides. A new bonus row needs only a new entry here.
    struct Row {
        const char* cur;
        const char* next;
        int AnQiSkillData::*column;
    };
    static constexpr Row kRows[] = {
        {"null11", "null12", &AnQiSkillData::comat}, {"null21", "null22", &AnQiSkillData::realatk},
        {"null31", "null32", &AnQiSkillData::atk},   {"null41", "null42", &AnQiSkillData::matk},
        {"null51", "null52", &AnQiSkillData::hp},    {"null61", "null62", &AnQiSkillData::ctl},
        {"null71", "null72", &AnQiSkillData::result}};
    for (const Row& r : kRows) {
        setNumber(m_pRoot, r.cur, cur->*r.column);
        setNumber(m_pRoot, r.next, next->*r.column);
    }
    // The material and its amount stand in the row of the level to be learned, not in the row of
    // the level already held.
    if (UI* cost = m_pRoot->findUI("GridBase"))
        setBonusItem(cost, nextSkill->Need_Item, nextSkill->Item_Quantity, true);
    // The lv column travels as the callback's data and comes back in onShowAnQiTips as a skill id,
    // so it has to hold an id the skill table knows.
    if (UI* icon = m_pRoot->findUI("skill1")) {
        icon->setEvent(TEventType_TouchEnded, &CSkillAnQi::onShowAnQiTips, intData(cur->lv));
        icon->setImageByFullPath(curSkill->getSkillIcon(), false);
    }
    if (UI* icon = m_pRoot->findUI("skill2")) {
        icon->setEvent(TEventType_TouchEnded, &CSkillAnQi::onShowAnQiTips, intData(next->lv));
        icon->setImageByFullPath(nextSkill->getSkillIcon(), false);
    }
    // The result column says how many trait slots the level opens. With result 2, the covers of
    // slots 1 and 2 are hidden and those of 3 and 4 stay on.
    for (int n = 1; n <= CSkillAnQiWash::kSlots; ++n)
        setShown(m_pRoot->findUI("NPCCover" + std::to_string(n)), cur->result < n);
}

// Draws the current traits and passes their effect on to the skill table. The target count is
// written for the id held at this moment, so setAnQiSkill has to come before the trait lists for
// the count to reach the right skill.
void CSkillAnQi::updateSkillBuff() {
    if (!m_pRoot) return;
    SkillCfg* skills = SkillCfg::instance();
    // The count goes back to one target first; otherwise a kind-1 trait that has since been washed
    // away would keep its extra targets. A kind-1 trait of value 2 then makes it 3, and a value at
    // the top of the int range is used as it is, since adding one would overflow.
    skills->updateSkillMaxEffectCount(m_skillId, 1);
    for (int n = 1; n <= CSkillAnQiWash::kSlots; ++n) {
        UI* icon = m_pRoot->findUI("icon" + std::to_string(n));
        UI* text = m_pRoot->findUI("str" + std::to_string(n));
        // Slots beyond the list are blanked, so a shorter list leaves no trait of the previous one
        // on screen. Entries past the last slot are neither drawn nor counted.
        if (static_cast<size_t>(n) <= m_arms.size()) {
            const pk::Arm& arm = m_arms[n - 1];
            drawArmLine(icon, text, arm);
            // A kind-1 trait adds targets to the skill; the last one counts.
            if (arm.kind == 1)
                skills->updateSkillMaxEffectCount(m_skillId,
                                                  arm.value < INT32_MAX ? arm.value + 1 : INT32_MAX);
        } else {
            if (icon) icon->setImageByFullPath(std::string(), false);
            if (text) text->setText(std::string());
        }
    }
}

// Both lists are replaced before anything is redrawn, because the re-roll window holds no copy and
// reads them back through getArmInfo and getWaskInfo.
void CSkillAnQi::onUpdateSkillInfo(const pk::GS2U_ArmSkillInfo* msg) {
    if (!msg) return;
    m_arms = msg->skills;
    m_washed = msg->washedSkills;
    updateSkillBuff();
    CSkillAnQiWash* wash = CSkillAnQiWash::instance();
    wash->updateSkillInfo();
    wash->updateWashInfo();
}

// Only result 0 replaces the pending traits; a failed wash leaves the earlier ones in place, so
// they can still be kept. Result -2 also opens the panel that shows where to get the study item.
void CSkillAnQi::onUpdateArmWashResult(const pk::GS2U_ArmWashResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            m_washed = msg->washedSkills;
            CSkillAnQiWash::instance()->updateWashInfo();
            tip(3552);
            break;
        case -1:
            tip(3553);
            break;
        case -2:
            tip(3554);
            CItemGetWayPanel::instance()->show(kStudyItem, true);
            break;
        default:
            break;
    }
}

void CSkillAnQi::onOpenWash(UI*, void*) {
    CSkillAnQiWash::instance()->show(true);
}

// Asks the server for the next level and changes nothing here; the page moves on when setAnQiSkill
// is called with the new id. At the highest level updateSkillData hides the button that leads
// here.
void CSkillAnQi::onAnQiUp(UI*, void*) {
    pk::U2GS_StudySkill msg;
    msg.skillId = object().m_skillId + 1;
    msg.Send();
}

// The pointer only carries a number packed by intData and must not be dereferenced.
void CSkillAnQi::onShowAnQiTips(UI*, void* skillId) {
    CSkillAnQiTips::instance()->show(true, static_cast<int>(reinterpret_cast<intptr_t>(skillId)));
}
