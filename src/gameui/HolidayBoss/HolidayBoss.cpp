/*
 * Runs a boss notice with a countdown. init finds or loads the layout and hides it, setBossInfo
 * stores the seconds and shows it, and update takes off the frame time until it hides the notice
 * again. Both update and changeMap do nothing before init or on a map without a settings row.
 */
#include "gameui/HolidayBoss/HolidayBoss.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"

namespace {

bool mapHasSettings() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map && MapSettingCfg::instance()->getMapSettingCfgData(map->getMapID());
}

}  // namespace

void CHolidayBoss::init() {
    if (!UIManager::uiLayer()) return;
    UIManager* manager = UIManager::Instance();
    m_root = manager->findUI(kLayout);
    if (!m_root) m_root = manager->loadUIOrNull(kLayout, true, 0);
    if (m_root) m_root->setVisible(false);
    m_timeLeft = 0.f;
    m_initialised = true;
}

void CHolidayBoss::unInit() {
    m_initialised = false;
    m_root = nullptr;
}

void CHolidayBoss::show(bool on) {
    if (m_root) m_root->setVisible(on);
}

void CHolidayBoss::setBossInfo(float seconds, int bossId) {
    m_timeLeft = seconds;
    m_bossId = bossId;
    const MonsterData* boss = MonsterCfg::instance()->getMonsterCfgData(bossId);
    if (boss && m_root)
        if (UI* head = m_root->findUI("touxiang"))
            head->setImageByFullPath(SafeFormat("Icon/MonsterIcon/mh%d.png", boss->mobhead), false);
    // Zero or fewer seconds do not show the notice; the next working update hides one that is
    // still up.
    if (seconds > 0.f) show(true);
}

void CHolidayBoss::update(float dt) {
    if (!m_initialised || !mapHasSettings()) return;
    if (m_timeLeft > 0.f) {
        m_timeLeft -= dt;
        // The last step can pass zero, so the label is held at 00:00; 125.9 seconds left give 125
        // and read 02:05.
        const int whole = m_timeLeft > 0.f ? static_cast<int>(m_timeLeft) : 0;
        if (UI* label = panelroot::child(m_root, "null3"))
            label->setText(SafeFormat("%02d:%02d", whole / 60, whole % 60));
        return;
    }
    m_timeLeft = 0.f;
    show(false);
}

void CHolidayBoss::changeMap() {
    if (m_initialised && mapHasSettings()) show(false);
}
