/*
 * Shows the buffs of one actor as a grid of two rows, with a marker, name and description for the
 * selected one. Open stores the actor and places the window; the root's update function then calls
 * update, which fills the grid from the actor's buff list. The buff type is the row, and row *
 * kColumns + column is the index that touches hand to onSelectBuff. The actor is held as a plain
 * pointer, so it must be cleared when it leaves the map, after which the next update closes the
 * window.
 */
#include "gameui/BuffListUI.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "game/Actor/Charactor.h"
#include "game/Map/MapEvents.h"
#include "gameui/Target.h"

namespace {

// An actor leaving the map is no longer the one whose buffs are shown.
void onActorLeaving(eng::Node* actor) {
    // The list may not exist yet, in which case there is nothing to clear.
    BuffListUI* list = BuffListUI::existing();
    if (list && actor && static_cast<eng::Node*>(list->getShowBuffCharactor()) == actor)
        list->setShowBuffCharactor(nullptr);
}

ModelSubscriptions g_listening;  // what the list hears while it is built

}  // namespace

// Compares the stored pointer with what the manager finds now and never reads through it, so it
// works even after the root was destroyed. Without a root it returns false.
bool BuffListUI::rootGone() const {
    return m_pRoot && UIManager::Instance()->findUI(kFile) != m_pRoot;
}

// Built even when the layout is missing: it is not read again until the release.
void BuffListUI::init() {
    m_initialised = true;
    // Subscribed before the layout is looked up, because Open stores the actor even when there is
    // no window.
    g_listening.add(mapEvents().actorLeaving, &onActorLeaving);
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kFile);
    if (!root) root = manager->loadUI(kFile, false, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    root->setUpdateFunc(onBuffListUIUpdate);
    root->setEvent(TEventType_TouchEnded, onBuffListUICloseBtnUP, nullptr);
    m_pMarker = root->findUI("TargetLock1");
    m_pName = root->findUI("BuffInfo");
    m_pDescribe = root->findUI("Buffdescribe");
    if (m_pMarker) {
        m_pMarker->setVisible(false);
        // The marker lies over a cell and must not swallow its taps.
        m_pMarker->setIgnoreTouch(true);
    }
    panelroot::bindTouch(root, "TipsClose1", onBuffListUICloseBtnUP);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            char name[32];
            std::snprintf(name, sizeof name, "BuffGrid%d%d", row + 1, col + 1);
            UI* grid = root->findUI(name);
            m_pGrid[row][col] = grid;
            m_pIcon[row][col] = nullptr;
            m_buff[row][col] = 0;
            if (!grid) continue;
            // The cell's index travels in the pointer value itself. Layout names count from one,
            // so "BuffGrid11" has index 0.
            grid->setEvent(TEventType_TouchEnded, onBuffListBuffIconUP,
                           reinterpret_cast<void*>(static_cast<intptr_t>(row * kColumns + col)));
            UI* icon = UI::node();
            icon->setName("headicon");
            icon->setSize(32, 32);
            icon->setPosition(3, 3);
            icon->setIgnoreTouch(true);
            grid->addChild(icon);
            m_pIcon[row][col] = icon;
            grid->setPlayEffect(true);
            grid->setUIEffectType(UIMusicEffect_Select);
        }
    }
}

void BuffListUI::unInit() {
    // Ends the subscription along with the pointers; init adds it again.
    g_listening.clear();
    m_initialised = false;
    m_pShown = nullptr;
    m_pRoot = m_pMarker = m_pName = m_pDescribe = nullptr;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < kColumns; ++col) {
            m_pGrid[row][col] = m_pIcon[row][col] = nullptr;
            m_buff[row][col] = 0;
        }
}

UI* BuffListUI::grid(int index) const {
    return index >= 0 && index < 2 * kColumns ? m_pGrid[index / kColumns][index % kColumns] : nullptr;
}

UI* BuffListUI::icon(int index) const {
    return index >= 0 && index < 2 * kColumns ? m_pIcon[index / kColumns][index % kColumns] : nullptr;
}

int BuffListUI::gridBuff(int index) const {
    return index >= 0 && index < 2 * kColumns ? m_buff[index / kColumns][index % kColumns] : 0;
}

// A null actor changes nothing, so the previous one stays shown.
void BuffListUI::Open(Charactor* who, int x, int y) {
    if (!who) return;
    m_pShown = who;
    if (!m_pRoot) return;
    m_pRoot->setPosition(x, y);
    m_pRoot->setVisible(true);
}

void BuffListUI::Close() {
    if (m_pRoot) m_pRoot->setVisible(false);
    if (m_pName) m_pName->setVisible(false);
    if (m_pDescribe) m_pDescribe->setVisible(false);
    // Hiding the marker also drops the selection: update picks a buff anew whenever the marker is
    // hidden.
    if (m_pMarker) m_pMarker->setVisible(false);
}

void BuffListUI::update(float) {
    if (!m_pShown) {
        Close();
        return;
    }
    const long long now = eng::Clock::wallTimeMilliseconds() / 1000;
    int filled[2] = {0, 0};
    bool clamped = false;
    const std::vector<CharactorBuff>& buffs = m_pShown->getBuffList();
    // Walked from the back, so the last buff in the list takes the first column, and those at the
    // front are left out when a row is full.
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
        const BuffData* data = BuffCfg::instance()->getBuffCfgData(it->id);
        if (!data || data->canBeenVisable == 0) continue;
        // The type becomes the row index below, so anything but 0 and 1 has to be dropped here to
        // stay inside the arrays.
        if (data->BUFF_Type != 0 && data->BUFF_Type != 1) continue;
        const int row = data->BUFF_Type;
        if (filled[row] >= kColumns) {
            clamped = true;
            continue;
        }
        const int col = filled[row];
        UI* grid = m_pGrid[row][col];
        UI* icon = m_pIcon[row][col];
        if (grid && icon) {
            // The remaining time is written on every update, as it runs down, while the picture is
            // loaded only when the cell's buff id changes.
            icon->setText(
                Target::buffTimeText(it->arriveTime, it->duration, now), 18,
                eng::Size(static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())), 68,
                false);
            grid->setVisible(true);
            if (m_buff[row][col] != it->id) {
                m_buff[row][col] = it->id;
                char path[64];
                std::snprintf(path, sizeof path, "Icon/SkillIcon/s%d.png", it->icon);
                icon->setImageByFullPath(path, false);
            }
            // With nothing selected, the first cell drawn is selected. This comes after m_buff is
            // set, since onSelectBuff looks up the id there.
            if (m_pMarker && !m_pMarker->isVisible()) onSelectBuff(row * kColumns + col);
        }
        // Counted even when the layout lacks this cell, so the next buff moves on to the following
        // column.
        ++filled[row];
    }
    if (clamped && !m_bWarned) {
        Log::GetInstance()->info_out("BuffListUI: more buffs than a row holds; the oldest are not listed");
    }
    // Remembers the state of this pass: an ongoing overflow is logged once, and again only after
    // the buffs have fitted in between.
    m_bWarned = clamped;
    // With 3 buffs in the first row and none in the second, this hides the first row from column 3
    // on and the whole second row. Clearing the id makes a buff that returns to the cell load its
    // picture again.
    for (int row = 0; row < 2; ++row)
        for (int col = filled[row]; col < kColumns; ++col) {
            if (m_pGrid[row][col]) m_pGrid[row][col]->setVisible(false);
            m_buff[row][col] = 0;
        }
}

// The marker moves to the cell first, but it and the texts are shown only if the buff is
// configured. An index outside the grid, or a cell the layout lacks, is ignored.
void BuffListUI::onSelectBuff(int index) {
    UI* g = grid(index);
    if (!g) return;
    const int id = gridBuff(index);
    if (m_pMarker) m_pMarker->setPosition(g->getPositionX() - 10.f, g->getPositionY() - 9.f);
    const BuffData* data = BuffCfg::instance()->getBuffCfgData(id);
    if (!data) return;
    if (m_pMarker) m_pMarker->setVisible(true);
    if (m_pName) {
        m_pName->setText(data->BuffName);
        m_pName->setVisible(true);
    }
    if (m_pDescribe) {
        m_pDescribe->setText(data->Buffdescribe);
        m_pDescribe->setVisible(true);
    }
}

void onBuffListUICloseBtnUP(UI*, void*) {
    BuffListUI::instance()->Close();
}

void onBuffListBuffIconUP(UI*, void* data) {
    BuffListUI::instance()->onSelectBuff(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

bool onBuffListUIUpdate(UI* ui, float dt) {
    BuffListUI* list = BuffListUI::existing();
    // Only the list's current root drives the update; a call from another window is ignored.
    if (list && list->getRoot() == ui) list->update(dt);
    return false;
}
