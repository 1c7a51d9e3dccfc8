/*
 * Draws the mount skill cells, keeps one learned skill id per skill group and requests the next
 * level of the selected group. setSkillData writes the record even while no layout is bound, and
 * init adds only the groups still absent, so the two may run in either order. updateSkillInfo
 * redraws the cells and ends in selectGroup, which decides whether the study button and its cost
 * are shown; touching a cell leads to selectGroup as well. The drawing methods return early
 * without a bound root. unInit forgets the record and the root, so init has to run again before
 * the page can draw.
 */
#include "gameui/MountSkill/MountSkill.h"

#include <cstdint>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MountCfg.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"

namespace {

constexpr const char* kWindowFile = "ZOR_MountBack.ui";
constexpr const char* kPageFile = "ZOR_MountList5.ui";
constexpr int kCells = 4;

using panelroot::setShown;

std::string indexed(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The cell's picture: a touch-transparent child "icon" 8 points smaller, centred.
void setCellIcon(UI* cell, const std::string& path) {
    if (!cell) return;
    // The old picture is removed first, because each redraw calls this again and the icons would
    // otherwise pile up in the cell.
    if (UI* old = cell->findUI("icon")) cell->removeChild(old, true);
    UIData rec;
    rec.name = "icon";
    rec.width = cell->getWidth() - 8;
    rec.height = cell->getHeight() - 8;
    UI* icon = rec.createUI();
    if (!icon) return;
    icon->setIgnoreTouch(true);
    cell->addChild(icon, 0);
    // Half the difference on each side centres the icon: a 60 by 60 cell gets a 52 by 52 picture
    // at (4, 4).
    icon->setPosition((cell->getWidth() - rec.width) / 2.f, (cell->getHeight() - rec.height) / 2.f, false);
    icon->setImageByFullPath(path, false);
}

}  // namespace

// Needs the mount window to be loaded already. Without it nothing is bound and m_initialised stays
// as it was.
void CMountSkill::init() {
    UI* window = UIManager::Instance()->findUI(kWindowFile);
    UI* root = panelroot::child(window, kPageFile);
    if (!root) return;
    m_pRoot = root;
    // The covers are named GuideCover11 to GuideCover14. They let touches through, so a group
    // whose requirements are unmet can still be selected and its tooltip read.
    for (int n = 1; n <= kCells; ++n)
        if (UI* cover = root->findUI(indexed("GuideCover1", n))) cover->setIgnoreTouch(true);
    if (UI* frame = root->findUI("ItemSelect01")) {
        frame->setIgnoreTouch(true);
        frame->setVisible(false);
    }
    if (UI* up = root->findUI("button_31")) {
        up->setVisible(false);
        up->setEvent(TEventType_TouchEnded, &CMountSkill::onSkillUp, nullptr);
    }
    setShown(root->findUI("GridBase5"), false);
    // Skills the login list recorded before the window existed stay learned; only groups
    // without an entry start at nothing.
    SkillCfg* skills = SkillCfg::instance();
    for (const auto& [id, row] : MountSkillCfg::instance()->getSkills()) {
        if (const SkillInfo* first = skills->getFirstSkillByGroup(id))
            m_learned.emplace(first->SkillGroup, 0);
    }
    // With no group selected, updateSkillInfo leaves the study button and the cost hidden until a
    // cell is touched.
    m_selectGroup = 0;
    m_initialised = true;
}

void CMountSkill::unInit() {
    m_learned.clear();
    m_initialised = false;
    m_tipsShown = false;
    // The root is only forgotten, not removed, because the mount window owns it.
    m_pRoot = nullptr;
}

// The model and the cells are rebuilt on each opening, before the page becomes visible, so changes
// made while it was hidden are picked up.
void CMountSkill::Show(bool show) {
    if (!m_pRoot) return;
    if (show) {
        updateAnimation();
        updateSkillInfo();
    } else {
        hideTips();
    }
    m_pRoot->setVisible(show);
}

int CMountSkill::setSkillData(int skillId) {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    if (!row) return 0;
    // One id is kept per group, so a newly learned level replaces the one before it.
    m_learned[row->SkillGroup] = skillId;
    updateSkillInfo();
    return skillId;
}

// 0 covers both a group without an entry and a group with nothing learned.
int CMountSkill::getSkillIDByGroup(int group) const {
    auto it = m_learned.find(group);
    return it == m_learned.end() ? 0 : it->second;
}

// A group's number doubles as the id of its first level. With nothing learned in group 5001 the
// result is 5001; with 5003 learned it is 5003.
int CMountSkill::shownSkill(int group) const {
    const int learned = getSkillIDByGroup(group);
    return learned ? learned : group;
}

// Both levels must be reached, and without a hero the requirement counts as unmet.
bool CMountSkill::requirementMet(int playerLevel, int mountLevel) const {
    CHero* hero = currentHero();
    if (!hero) return false;
    // Reading the mount level must not build the window (this page may be drawn while it is built).
    return hero->getLevel() >= playerLevel && CHorseGrowUI::object().getHorseLevel() >= mountLevel;
}

void CMountSkill::updateSkillInfo() {
    if (!m_pRoot || !currentHero()) return;
    SkillCfg* skills = SkillCfg::instance();
    int n = 1;
    for (const auto& [group, row] : MountSkillCfg::instance()->getSkills()) {
        // Groups beyond the fourth have no cell and are not drawn.
        if (n > kCells) break;
        const SkillInfo* shown = skills->getFirstSkillByGroup(group);
        if (!shown) return;
        if (const int learned = getSkillIDByGroup(group)) {
            shown = skills->getSkillCfgData(learned);
            if (!shown) return;
        }
        UI* cell = m_pRoot->findUI(indexed("GridBase", n));
        setCellIcon(cell, shown->getSkillIcon());
        // The group number itself travels as the event's data pointer, and onSelectMountSkill
        // casts it back. It is not an address and must not be dereferenced.
        if (cell)
            cell->setEvent(TEventType_TouchEnded, &CMountSkill::onSelectMountSkill,
                           reinterpret_cast<void*>(static_cast<intptr_t>(group)));
        UI* label = m_pRoot->findUI(indexed("null", n));
        UI* cover = m_pRoot->findUI(indexed("GuideCover1", n));
        if (requirementMet(row.playerlevel, row.mountlevel)) {
            if (label) label->setText(skills->getSkillNode(shown));
            setShown(cover, false);
        } else {
            // With both requirements the mount level is the one named.
            std::string need;
            if (row.playerlevel > 0) need = SafeFormat(CText::GetText(3327).c_str(), row.playerlevel);
            // The mount level is named in tens: a requirement of 30 is shown as 3. This line runs
            // second, so it overwrites the player level's text.
            if (row.mountlevel > 0) need = SafeFormat(CText::GetText(3328).c_str(), row.mountlevel / 10);
            if (label) label->setText(SafeFormat(CText::GetText(3326).c_str(), need));
            setShown(cover, true);
        }
        ++n;
    }
    // Selecting the group again brings the button and the cost up to date after a new level was
    // recorded.
    if (m_selectGroup) selectGroup(m_selectGroup);
}

void CMountSkill::selectGroup(int group) {
    if (!m_pRoot || !currentHero()) return;
    const MountSkillData* row = MountSkillCfg::instance()->getMountSkillCfgData(group);
    if (!row) return;
    const int learned = getSkillIDByGroup(group);
    // Levels of a group have consecutive ids: with 5002 learned the next is 5003, and with nothing
    // learned it is the group number.
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgData(learned ? learned + 1 : group);
    UI* cost = m_pRoot->findUI("GridBase5");
    UI* up = m_pRoot->findUI("button_31");
    // The cost is filled in even if the requirement is unmet; the open flag below decides whether
    // it is seen.
    if (next && cost) setBonusItem(cost, next->Need_Item, next->Item_Quantity, true);
    // At the group's highest level there is nothing to study.
    const bool open = next && requirementMet(row->playerlevel, row->mountlevel);
    setShown(up, open);
    setShown(cost, open);
    // Stored only once the group's row was found, so an unknown group leaves the former selection
    // in place.
    m_selectGroup = group;
}

void CMountSkill::updateAnimation() {
    if (!m_pRoot) return;
    CHero* hero = currentHero();
    if (!hero) return;
    UI* holder = m_pRoot->findUI("null5");
    if (!holder) return;
    // The old model goes before the mount is looked up, so a hero whose mount has no row is left
    // with an empty holder.
    if (UI* old = holder->findUI("mountAnimation")) holder->removeChild(old, true);
    const MountData* mount = MountCfg::instance()->getMountCfgData(hero->GetMountModLevel());
    if (!mount) return;
    UIData rec;
    rec.name = "mountAnimation";
    rec.type = 7;
    auto* anim = dynamic_cast<UIAnimation*>(rec.createUI());
    if (!anim) return;
    anim->setPosition(holder->getWidth() / 2.f, 0.f, false);
    holder->addChild(anim, 0);
    if (Animation* a = anim->getAnimation()) playMountSprite(a, mount->MountModelID);
}

void playMountSprite(Animation* a, int modelId) {
    SpriteInfo info;
    info.type = ACTORTYPE_MOUNT;
    info.id = modelId;
    info.female = 0;
    info.part = 1;
    // The sprite is loaded as a mount but placed in the animation's player slot.
    a->AddASprite(spriteCache()->LoadSprite(info, true, false, false), ACTORTYPE_PLAYER);
    a->setAnim(1, 0, -1, 0);
    a->setScale(1.2f);
    a->setPositionY(100.f);
}

// Changes nothing on the page itself; the new level appears once setSkillData records it.
void CMountSkill::onSkillUp(UI*, void*) {
    CMountSkill* page = &object();
    const int group = page->m_selectGroup;
    if (!group) {
        MessageTips::instance()->showMessageTips(CText::GetText(3331));
        return;
    }
    const int learned = page->getSkillIDByGroup(group);
    pk::U2GS_StudySkill msg;
    // Uses the same next-level rule as selectGroup, so the requested level is the one whose cost
    // is displayed.
    msg.skillId = learned ? learned + 1 : group;
    msg.Send();
}

void CMountSkill::onSelectMountSkill(UI* cell, void* data) {
    const int group = static_cast<int>(reinterpret_cast<intptr_t>(data));
    CMountSkill* page = &object();
    if (!page->m_pRoot || !cell) return;
    if (UI* frame = page->m_pRoot->findUI("ItemSelect01")) {
        frame->setPosition(cell->getPosition(), false);
        frame->setVisible(true);
    }
    page->selectGroup(group);
    // The tooltip is given the learned level, or the first level when nothing is learned.
    CPlayerSkillCheatsTips::instance()->ShowSkillTips(cell, page->shownSkill(group));
    page->m_tipsShown = true;
}

// The tooltip object is shared, so the flag keeps this page from closing a tooltip that it did not
// open.
void CMountSkill::hideTips() {
    if (!m_tipsShown) return;
    m_tipsShown = false;
    CPlayerSkillCheatsTips::instance()->ShowTips(false);
}
