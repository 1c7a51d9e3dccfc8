/*
 * Runs the guard dungeon's entry window and wave banner from what the server reports. init loads
 * both layouts hidden and reads the reward tables; after that the two parts live separately.
 * Opening the window takes two steps: showGuardWindow(true) sends a query and raises the request
 * flag, then showGuardWindowInfo fills the window and makes it visible. The banner is refilled by
 * each updateGuardTipText and hides itself when the current map is not a guard map. The static
 * lookups turn a level or a task id into a map id and a difficulty, and share their level bounds.
 * unInit drops the layout pointers, after which the methods that fill or show a layout do nothing
 * to it.
 */
#include "gameui/shouHuUI/shouHuUI.h"

#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/TableColumns.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

namespace {

// Gives 0 when there is no actor manager or no map. 0 is not in the isGuardMap list, so the banner
// hides in that case.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

using panelroot::setText;

}  // namespace

namespace {
// The item whose tooltip a reward icon opened last (0: none).
int g_openedTipItem = 0;
}  // namespace

void shouHuUI::loadCfg() {
    TTableGroup solo;
    solo.Load("shouhuaward");
    withTable(solo, "shouhuaward", [&](const TTable& t) {
        m_solo[0] = t.GetField(1, "exp");
        m_solo[1] = t.GetField(1, "rongyu");
    });
    TTableGroup npc;
    npc.Load("shouhu");
    withTable(npc, "shouhu", [&](const TTable& t) { m_npcId = t.GetField(1, "npcID"); });
    TTableGroup team;
    team.Load("teamshouhuaward");
    withTable(team, "shouhuaward", [&](const TTable& t) {
        m_team[0] = t.GetField(1, "exp");
        for (int i = 1; i <= 4; ++i) m_team[i] = t.GetField(1, SafeFormat("item%d", i));
    });
}

// Returns without loading anything when there is no UI layer. Each layout may fail to load on its
// own, so window and banner are checked separately here and in the methods that use them.
void shouHuUI::init() {
    if (!UIManager::uiLayer()) return;
    loadCfg();
    UIManager* manager = UIManager::Instance();
    m_window = manager->loadUIOrNull(kWindowLayout, true, 0);
    if (m_window) {
        m_window->setVisible(false);
        // Must follow the loading of m_window, because the description is looked up as a child of
        // it.
        setDisplayText();
        panelroot::bindTouch(m_window, "Button1", onCanelWindow);
        panelroot::bindTouch(m_window, "Button2", onEnterWindow);
        panelroot::bindTouch(m_window, "CloseButton1", onCloseWindow);
        for (int i = 1; i <= 5; ++i)
            panelroot::bindTouch(m_window, SafeFormat("Image%d", i), onClickItemWindow);
    }
    m_banner = manager->loadUIOrNull(kBannerLayout, false, 0);
    if (m_banner) {
        m_banner->setVisible(false);
        // The banner stays up during play and has no buttons bound, so it is told to ignore
        // touches.
        m_banner->setIgnoreTouch(true);
    }
    m_initialised = true;
}

// The text follows m_kind as it is at the time of the call. setShouHuType alone does not refresh
// it, so call this again after changing the kind.
void shouHuUI::setDisplayText() {
    UI* desc = panelroot::child(m_window, "Desc");
    if (!desc) return;
    desc->setText(CText::GetText(m_kind ? 1376 : 1196), 20, 17);
    // The scroll settings apply if the layout made "Desc" a scroll view; for another widget the
    // cast gives null and just the text is set.
    if (auto* list = dynamic_cast<UIScrollView*>(desc)) {
        list->SetScrollType(4);
        list->SetSpace(-3);
    }
}

void shouHuUI::unInit() {
    m_window = nullptr;
    m_banner = nullptr;
    m_windowRequested = false;
    m_entries = 0;
    m_band = 0;
    m_mapId = 109;
    m_solo[0] = m_solo[1] = 0;
    for (int& id : m_team) id = 0;
    m_npcId = 0;
    // A stale id here would make the first tap on the same item, after the window is built again,
    // count as the closing tap.
    g_openedTipItem = 0;
    m_initialised = false;
}

void shouHuUI::showGuardWindow(bool show) {
    if (!m_window) return;
    if (show) {
        // The dungeon panel takes the guard map and asks for its counts; its answer fills this
        // window again while it is requested.
        CopyMapUI::instance()->setMapDataID(m_mapId);
        pk::U2GS_QueryMyCopyMapCD ask;
        ask.reserved = 0;
        ask.Send();
        m_windowRequested = true;
        return;
    }
    // Undoes the map id that opening handed to the dungeon panel.
    CopyMapUI::instance()->setMapDataID(0);
    m_window->setVisible(false);
}

// Both values are stored before the checks, so entriesLeft and levelBand report the latest answer
// even when the window is missing or the map has no settings.
void shouHuUI::showGuardWindowInfo(int count, int level) {
    m_entries = count;
    m_band = level;
    if (!m_window || !MapSettingCfg::instance()->getMapSettingCfgData(m_mapId)) return;
    setText(m_window, "NumGridBase1", SafeFormat("%d", count));
    setText(m_window, "2LeaveText", SafeFormat("%d", level));
    // The solo guard fills two of the five icons. Without this the other three would keep the
    // picture and item id of an earlier team guard and still react to taps.
    clearImage();
    if (m_kind) {
        for (int i = 0; i < 5; ++i) setMapItem(i + 1, m_team[i]);
    } else {
        setMapItem(1, m_solo[0]);
        setMapItem(2, m_solo[1]);
    }
    m_window->setVisible(true);
}

void shouHuUI::setMapItem(int index, int itemId) {
    UI* icon = panelroot::child(m_window, SafeFormat("Image%d", index));
    if (!icon) return;
    // Set before the item lookup, so the icon carries the id even when no item data is found and
    // the placeholder picture is shown.
    icon->setParam64(itemId);
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId)) {
        icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
        SetQualityAnim(icon, nullptr, item, 1, 1.0f, 1.0f);
        return;
    }
    icon->setImageByFullPath("Icon/ItemIcon/Null.png", false);
    icon->setSubImage(1, "");
}

void shouHuUI::clearImage() {
    for (int i = 1; i <= 5; ++i) {
        if (UI* icon = panelroot::child(m_window, SafeFormat("Image%d", i))) {
            icon->setImage("", false);
            // A parameter of 0 makes onClickItemWindow ignore the icon.
            icon->setParam64(0);
        }
    }
}

// The list covers each id that getMapIdBylevel and getMapIdByTaskId can return. A guard map added
// there must be added here too, or its banner stays hidden.
bool shouHuUI::isGuardMap(int mapId) {
    static const int kMaps[] = {109, 110, 111, 121, 122, 123, 620, 621};
    return std::find(std::begin(kMaps), std::end(kMaps), mapId) != std::end(kMaps);
}

void shouHuUI::updateGuardTipText(int wave, int nextSeconds, int count, int spentSeconds) {
    if (!m_banner) return;
    if (!isGuardMap(currentMapId())) {
        m_banner->setVisible(false);
        return;
    }
    // The wave caption is a pool text: formatted through the checked formatter.
    setText(m_banner, "Wave", SafeFormat(CText::GetText(1139).c_str(), wave));
    // Negative times count as 0, and the parts are not padded: 125 seconds show as "2:5", and 3725
    // seconds spent show as "1:2:5".
    const int next = std::max(0, nextSeconds);
    setText(m_banner, "NextTime", SafeFormat("%d:%d", next / 60, next % 60));
    setText(m_banner, "Num", SafeFormat("%d", count));
    const int spent = std::max(0, spentSeconds);
    setText(m_banner, "CostTime", SafeFormat("%d:%d:%d", spent / 3600, spent / 60 % 60, spent % 60));
    m_banner->setVisible(true);
}

void shouHuUI::hideGuardTipUI() {
    if (m_banner) m_banner->setVisible(false);
}

// Function 25 picks the solo maps, any other value the team maps. Upper bounds are exclusive: a
// solo player of level 69 gets 110, one of level 70 gets 111. From level 80 on the solo choice is
// 109 again, while the team maps go on to 620 and 621.
int shouHuUI::getMapIdBylevel(int level, int function) {
    const bool alone = function == 25;
    if (level < 60) return alone ? 109 : 121;
    if (level < 70) return alone ? 110 : 122;
    if (level < 80) return alone ? 111 : 123;
    if (level < 90) return alone ? 109 : 620;
    return alone ? 109 : 621;
}

int shouHuUI::getMapIdByTaskId(int taskId) {
    switch (taskId) {
        case 4009:
            return 121;
        case 4011:
            return 110;
        case 4012:
            return 111;
        case 4013:
            return 122;
        case 4014:
            return 123;
        default:
            return 109;
    }
}

// Matches the maps of getMapIdByTaskId: tasks 4011 and 4013 lead to 110 and 122, the second step
// of their ladders, and 4012 and 4014 to 111 and 123, the third.
int shouHuUI::getDiffcultyByTaskId(int taskId) {
    switch (taskId) {
        case 4011:
        case 4013:
            return 2;
        case 4012:
        case 4014:
            return 3;
        default:
            return 1;
    }
}

// Uses the same level bounds as getMapIdBylevel; change both together, or the difficulty no longer
// fits the map.
int shouHuUI::getDiffcultyByLevel(int level) {
    if (level < 60) return 1;
    if (level < 70) return 2;
    if (level < 80) return 3;
    if (level < 90) return 4;
    return 5;
}

// The toggle compares item ids, not icons, so a tap on another icon that holds the same item also
// closes the tooltip. An icon with id 0 is ignored.
void onClickItemWindow(UI* icon, void*) {
    const int itemId = icon ? static_cast<int>(icon->getParam64()) : 0;
    if (itemId == 0) return;
    ItemTipsUI* tips = ItemTipsUI::instance();
    if (itemId == g_openedTipItem) {
        g_openedTipItem = 0;
        tips->setSelectedCell(nullptr, false);
        return;
    }
    // The icon's corner in world space and its size give the tooltip the area it belongs to.
    const eng::Point at = icon->convertToWorldSpace(eng::Point(0, 0));
    tips->setSelectedCell(
        itemId,
        eng::Rect(at.x, at.y, static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())),
        0);
    g_openedTipItem = itemId;
}

// Closes the window right after sending, without waiting for the server's answer.
void onEnterWindow(UI*, void*) {
    pk::U2GS_RealEnterShouHu ask;
    ask.Send();
    shouHuUI::Instance()->showGuardWindow(false);
}

void onCanelWindow(UI*, void*) {
    shouHuUI::Instance()->showGuardWindow(false);
}

void onCloseWindow(UI*, void*) {
    shouHuUI::Instance()->showGuardWindow(false);
}
