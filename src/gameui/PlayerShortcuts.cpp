/*
 * Refuses a missing or unlearned skill with a message; otherwise shows the slot popup, loading its
 * layout when the UI manager has none yet and revealing the loaded one when it has. The free
 * functions at the end are the touch handlers: they pass events on to the panel object, a slot's
 * number travelling in its widget tag. Closing hides the root and keeps it loaded, so the slot and
 * icon pointers stay in use until UnInit drops them.
 */
#include "gameui/PlayerShortcuts.h"

#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"

void CPlayerShortcuts::OpenPlayerShortcuts(const SkillInfo* skill) {
    m_pSkill = skill;
    if (!skill) {
        MessageTips::instance()->showMessageTips(CText::GetText(1435));
        return;
    }
    auto* hero = dynamic_cast<CHero*>(world::hero());
    if (!hero || !hero->isLearnedSkill(skill->SkillGroup)) {
        MessageTips::instance()->showMessageTips(CText::GetText(1452));
        return;
    }
    UIManager* manager = UIManager::Instance();
    // A root the manager already holds has its events and icons. Running the rest again would add
    // a second icon to each slot.
    if (UI* root = manager->findUI(kFile)) {
        m_pRoot = root;
        root->setVisible(true);
        root->setMonopolizeTouch(true);
        return;
    }
    m_pRoot = manager->loadUI(kFile, true, 0);
    if (!m_pRoot) return;
    m_pRoot->setMonopolizeTouch(true);
    m_pRoot->setVisible(true);
    m_pRoot->Top();
    panelroot::bindEvent(m_pRoot, "CloseBtn", TEventType_TouchBegan, gClosePlayerShortcuts, nullptr);
    for (int i = 0; i < kSlots; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "SlotsBtn%d", i);
        m_pSlot[i] = m_pRoot->findUI(name);
        if (!m_pSlot[i]) continue;
        m_pSlot[i]->setEvent(TEventType_TouchBegan, gShortcutsBtnFun, nullptr);
        m_pSlot[i]->setTag(i);
        m_pSlot[i]->setPlayEffect(true);
        m_pSlot[i]->setUIEffectType(UIMusicEffect_Button);
    }
    init();
}

void CPlayerShortcuts::init() {
    for (int i = 0; i < kSlots; ++i) {
        if (!m_pSlot[i]) continue;
        UI* icon = UI::node();
        icon->setSize(64, 64);
        icon->setPosition(4, 4);
        icon->setVisible(false);
        // The icon lies on the button and must let touches through to it.
        icon->setIgnoreTouch(true);
        m_pSlot[i]->addChild(icon);
        m_pIcon[i] = icon;
    }
}

void CPlayerShortcuts::ClosePlayerShortcuts() {
    if (m_pRoot) m_pRoot->setVisible(false);
}

void CPlayerShortcuts::ShortcutsBtnFun(int) {
    if (m_pSkill) ClosePlayerShortcuts();
}

// Forgets the widgets without deleting them.
void CPlayerShortcuts::UnInit() {
    for (int i = 0; i < kSlots; ++i) m_pSlot[i] = m_pIcon[i] = nullptr;
    m_pRoot = nullptr;
    m_pSkill = nullptr;
}

void gShortcutsBtnFun(UI* ui, void*) {
    CPlayerShortcuts::object().ShortcutsBtnFun(ui ? ui->getTag() : 0);
}

void gClosePlayerShortcuts(UI*, void*) {
    CPlayerShortcuts::object().ClosePlayerShortcuts();
}
