// The locks over the buttons of one type group of the function-unlock table.
#include "gameui/OpenFunctionGroupProcess.h"

#include <cstdio>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "gameui/GameMainUI.h"
#include "gameui/OpenFunctionUi.h"

namespace {

const char* const kLockImage = "Res/ItemLock.png";

// Kinds 4 and 5 have their whole button hidden while closed, instead of showing it under a lock.
// openFunctionMount in OpenFunctionUi.cpp makes the button visible again.
bool hidesButtonWhileClosed(const OpenFunctionItemData& row) {
    return row.isShowPanel == 4 || row.isShowPanel == 5;
}

}  // namespace

// The group must be stored before findRoot runs, since findRoot looks up the group's first row.
void OpenFunctionGroupProcess::init(int objectId, int type) {
    setObjectId(objectId);
    const GroupProppertyData* group = OpenFunctionConfig::instance()->getGroupProppertyItem(type);
    m_hasGroup = group != nullptr;
    if (group) m_group = *group;
    if (!m_root) m_root = findRoot();
}

// The first row's root serves the whole group: addMaskButtom searches it for the button of each
// position.
UI* OpenFunctionGroupProcess::findRoot() {
    if (!m_hasGroup) return nullptr;
    const OpenFunctionItemData* first = OpenFunctionConfig::instance()->getOpenFunctionItem(m_group.first);
    if (!first || first->RootUIName.empty()) return nullptr;
    return UIManager::Instance()->findUIByName(first->RootUIName);
}

// Runs every frame but does its work once. It waits until the group's first button is enabled and
// visible, then lays the locks and has the HUD place its shortcuts again, as some buttons may just
// have been hidden.
void OpenFunctionGroupProcess::update(float) {
    if (m_laid || !m_hasGroup) return;
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    const OpenFunctionItemData* first = cfg->getOpenFunctionItem(m_group.first);
    if (!first) return;
    if (!m_root || first->ChildName.empty()) return;
    UI* button = m_root->findUI(first->ChildName);
    if (!button || !button->isEnable() || !button->isVisible()) return;
    addMaskButtom();
    CGameMainUI::object().updateShortBtnPos();
}

void OpenFunctionGroupProcess::addMaskButtom() {
    if (!m_locks.empty() || !m_root) return;
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    for (int p = m_group.first; p <= m_group.last; ++p) {
        OpenFunctionItemData* row = cfg->getOpenFunctionItem(p);
        UI* button = row && !row->ChildName.empty() ? m_root->findUI(row->ChildName) : nullptr;
        if (!button) {
            // The null keeps the list in step with the positions, which lockOf relies on.
            m_locks.push_back(nullptr);
            continue;
        }
        m_laid = true;
        UI* lock = UI::node();
        // The name carries the table position; onClickMaskItem turns it back into a number to find
        // the tip.
        char name[16];
        std::snprintf(name, sizeof name, "%d", p);
        lock->setName(name);
        lock->setSize(button->getWidth(), button->getHeight());
        lock->setImageByFullPath(kLockImage, false);
        // The size is read back after the image is set. A lock 60 wide on a button 80 wide lands
        // at x = 10.
        lock->setPosition((button->getWidth() - lock->getWidth()) >> 1,
                          (button->getHeight() - lock->getHeight()) >> 1);
        lock->setEvent(TEventType_TouchBegan, &onClickMaskItem, nullptr);
        button->addChild(lock);
        button->setIgnoreTouch(false);
        if (row->isOpen) {
            lock->setVisible(false);
        } else if (hidesButtonWhileClosed(*row)) {
            button->setVisible(false);
        }
        m_locks.push_back(lock);
    }
    // No button found: a later frame tries again.
    if (!m_laid) m_locks.clear();
}

// With a group starting at 10, position 12 gives index 2. Before the locks are laid the list is
// empty and the result is null.
UI* OpenFunctionGroupProcess::lockOf(int position) const {
    const int at = position - m_group.first;
    if (at < 0 || at >= static_cast<int>(m_locks.size())) return nullptr;
    return m_locks[static_cast<size_t>(at)];
}

// Does nothing while the locks are not laid; addMaskButtom then goes by the row's isOpen.
void OpenFunctionGroupProcess::openMaskUiUnable(int position) {
    if (UI* lock = lockOf(position)) {
        lock->setVisible(false);
        lock->setEnable(false);
    }
}
