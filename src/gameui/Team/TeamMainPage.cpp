/*
 * Draws the hero's teammates as up to three small cells at the left edge of the main screen.
 * node() loads the root and hangs the cells under it, updateUI() fills them from the member list
 * of gTeamLogicCfg, and showTeamShort() moves them sideways. The widget pointers are borrowed from
 * the UI layer, so unInit() merely drops them, and drawing or sliding does nothing until node()
 * has run again. A null root means the page is not built.
 */
#include "gameui/Team/TeamMainPage.h"

#include <cstdio>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/Team/TeamUI.h"

namespace {

constexpr int kCellStep = 50;
constexpr int kFirstCellBelowTop = 300;
// One more than the cells, because the hero may be among these members and is skipped.
constexpr int kMembersLooked = 4;

using panelroot::child;

}  // namespace

void CteamUI_MainPage::node() {
    // Drops the old pointers first, so a failed load leaves the page unbuilt.
    unInit();
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUI(kRootFile, false, -1);
    if (!root || root->getChildrenCount() == 0) {
        if (root) manager->removeUI(root);
        Log::GetInstance()->error_out("Error : load the UIfile:%s  is filed", kRootFile);
        return;
    }
    m_root = root;
    m_root->setPosition(0, 0);
    m_root->setVisible(true);
    // y grows upwards: at a window height of 640 the cells get y 340, 290 and 240.
    int y = static_cast<int>(eng::Director::getInstance()->getWinSize().height) - kFirstCellBelowTop;
    // One read of the cell layout for the three cells.
    UIDataGroup cellLayout;
    cellLayout.Load(kCellFile);
    for (UI*& cell : m_cells) {
        cell = cellLayout.getCount() > 0 ? m_root->loadChild(cellLayout) : nullptr;
        if (cell) cell->setPosition(0, y);
        y -= kCellStep;
    }
    updateUI();
}

void CteamUI_MainPage::unInit() {
    m_root = nullptr;
    for (UI*& cell : m_cells) cell = nullptr;
    cellsShown = false;
}

void CteamUI_MainPage::updateUI() {
    if (!m_root) return;
    const auto& members = gTeamLogicCfg->getMemberDatas();
    if (members.empty()) {
        m_root->setVisible(false);
        // Cleared so that the next team triggers OnBtnShowTeam again; refreshes of the same team
        // do not.
        cellsShown = false;
        return;
    }
    const auto* hero = dynamic_cast<const Charactor*>(world::hero());
    if (!hero || hero->getLevel() < kMinLevel) return;
    if (!cellsShown) {
        CTaskTeamTabUI::OnBtnShowTeam(nullptr, nullptr);
        cellsShown = true;
    }
    m_root->setVisible(true);
    int k = 0;
    const size_t looked = members.size() < kMembersLooked ? members.size() : kMembersLooked;
    for (size_t i = 0; i < looked && k < kCells; ++i) {
        const TeamMemberData& m = members[i];
        if (m.playerID == hero->getActorID()) continue;
        UI* cell = m_cells[k];
        // Counted before the null check, so a missing cell still uses up its member; from here on
        // k == 1 means the first cell.
        ++k;
        if (!cell) continue;
        if (UI* name = child(cell, "name1")) name->setText(StringUtil::escapeRichText(m.name), 18, 33);
        if (UI* tap = child(cell, "null1")) {
            tap->setParam64(m.playerID);
            tap->setEvent(TEventType_TouchEnded, &onTeamMenuOpen, nullptr);
        }
        if (UI* leave = child(cell, "itembuttonz1")) {
            leave->setEvent(TEventType_TouchEnded, &on_OutGroupButtonDown, nullptr);
            leave->setVisible(k == 1);
        }
        UI* offline = child(cell, "TeamOffline1");
        UI* level = child(cell, "level");
        UI* hp = child(cell, "TeamHp21");
        UI* frame = child(cell, "MainSlot1");
        UI* face = child(cell, "TeamLevel1");
        char path[48];
        if (m.memberLineMark) {
            if (offline) offline->setVisible(false);
            if (level) {
                char text[16];
                std::snprintf(text, sizeof text, "%d", m.level);
                const eng::Size box(static_cast<float>(level->getWidth()),
                                    static_cast<float>(level->getHeight()));
                level->setText(text, 24, box, 34, false);
            }
            // Multiplied before dividing to keep precision: a frame 120 wide at 45 percent gives a
            // bar of 54.
            if (hp && frame) hp->setSize(frame->getWidth() * m.shownHpPercent() / 100, hp->getHeight());
            std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png", m.portraitNumber());
        } else {
            if (offline) offline->setVisible(true);
            if (level) level->setText("");
            if (hp) hp->setSize(0, hp->getHeight());
            std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d_b.png", m.portraitNumber());
        }
        if (face) face->setImageByFullPath(path, false);
    }
    // k is now the number of places used: with two teammates cells 0 and 1 show and cell 2 is
    // hidden.
    for (int i = 0; i < kCells; ++i)
        if (m_cells[i]) m_cells[i]->setVisible(i < k);
}

void CteamUI_MainPage::showTeamShort(bool in) {
    if (!m_root) return;
    if (gTeamLogicCfg->getMemberDatas().empty()) {
        m_root->setVisible(false);
        return;
    }
    // Only x changes, so the visibility that updateUI() chose for each cell survives sliding out
    // and back.
    for (UI* cell : m_cells)
        if (cell) cell->setPositionX(static_cast<float>(in ? 0 : kHiddenX), false);
}
