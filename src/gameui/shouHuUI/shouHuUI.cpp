#include "gameui/shouHuUI/shouHuUI.h"

#include <algorithm>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "protocol/player.h"

namespace {

int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

void setText(UI* root, const char* name, const std::string& text) {
    if (UI* w = root ? root->findUI(name) : nullptr) w->setText(text);
}

}  // namespace

namespace {
shouHuUI* g_panel = nullptr;
}

shouHuUI* shouHuUI::Instance() {
    static shouHuUI panel;
    g_panel = &panel;
    if (!panel.m_initialised) panel.init();
    return &panel;
}

shouHuUI* shouHuUI::existing() {
    return g_panel && g_panel->m_initialised ? g_panel : nullptr;
}

void shouHuUI::init() {
    if (!UIManager::uiLayer()) return;
    UIManager* manager = UIManager::Instance();
    m_window = manager->loadUIOrNull(kWindowLayout, true, 0);
    if (m_window) {
        m_window->setVisible(false);
        setDisplayText();
        if (UI* b = m_window->findUI("Button1")) b->setEvent(TEventType_TouchEnded, onCanelWindow, nullptr);
        if (UI* b = m_window->findUI("Button2")) b->setEvent(TEventType_TouchEnded, onEnterWindow, nullptr);
        if (UI* b = m_window->findUI("CloseButton1"))
            b->setEvent(TEventType_TouchEnded, onCloseWindow, nullptr);
    }
    m_banner = manager->loadUIOrNull(kBannerLayout, false, 0);
    if (m_banner) {
        m_banner->setVisible(false);
        m_banner->setIgnoreTouch(true);
    }
    m_initialised = true;
}

void shouHuUI::setDisplayText() {
    if (UI* desc = m_window ? m_window->findUI("Desc") : nullptr)
        desc->setText(CText::GetText(m_kind ? 1376 : 1196), 20, 17);
}

void shouHuUI::unInit() {
    m_window = nullptr;
    m_banner = nullptr;
    m_windowRequested = false;
    m_entries = 0;
    m_band = 0;
    m_mapId = 109;
    m_initialised = false;
}

void shouHuUI::showGuardWindow(bool show) {
    if (!m_window) return;
    if (show) {
        // The dungeon panel takes the guard map and asks for its cool-downs (914); its answer
        // fills this window again while it is requested.
        m_windowRequested = true;
        CopyMapUI::instance()->show(true, m_mapId);
        return;
    }
    // The dungeon panel's map goes back to 0.
    CopyMapUI::instance()->setMapDataID(0);
    m_window->setVisible(false);
}

void shouHuUI::showGuardWindowInfo(int count, int level) {
    m_entries = count;
    m_band = level;
    if (!m_window) return;
    setText(m_window, "NumGridBase1", SafeFormat("%d", count));
    setText(m_window, "2LeaveText", SafeFormat("%d", level));
    m_window->setVisible(true);
}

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

int shouHuUI::getMapIdBylevel(int level, int function) {
    const bool alone = function == 25;
    if (level < 60) return alone ? 109 : 121;
    if (level < 70) return alone ? 110 : 122;
    if (level < 80) return alone ? 111 : 123;
    if (level < 90) return alone ? 109 : 620;
    return alone ? 109 : 621;
}

int shouHuUI::getDiffcultyByLevel(int level) {
    if (level < 60) return 1;
    if (level < 70) return 2;
    if (level < 80) return 3;
    if (level < 90) return 4;
    return 5;
}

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
