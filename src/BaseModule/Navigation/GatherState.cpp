#include "BaseModule/Navigation/GatherState.h"

#include <algorithm>
#include <cmath>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"

GatherBarEvents& gatherBarEvents() {
    static auto* events = new GatherBarEvents;
    return *events;
}

// ---- the gather bar ----

GatherBar& GatherBar::get() {
    static GatherBar bar;
    return bar;
}

void GatherBar::setPercentage(float percent) {
    // As the drawn timer holds it: within 0..100, NaN as 0.
    m_percent = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f);
}

void GatherBar::startProgress(float d, float startPercent) {
    m_visible = true;
    duration = d;
    setPercentage(startPercent);
    gatherBarEvents().changed.emit();
}

void GatherBar::updatePercentage(float dt, int dir) {
    // A bar without a duration is at its end at once (no division by zero).
    if (duration <= 0.f) {
        setPercentage(dir == 0 ? 100.f : 0.f);
    } else {
        const float step = dt * 100.f / duration;
        setPercentage(dir == 0 ? m_percent + step : m_percent - step);
    }
    gatherBarEvents().changed.emit();
}

void GatherBar::completeProgress() {
    m_visible = false;
    duration = 0.f;
    autoRun = false;
    gatherBarEvents().changed.emit();
    if (barCompleteFun) barCompleteFun();
}

void GatherBar::interruptProgress() {
    m_visible = false;
    duration = 0.f;
    // A stopped harvest must not run on by itself under the next gathering's bar.
    autoRun = false;
    gatherBarEvents().changed.emit();
}

void GatherBar::update(float dt) {
    if (!autoRun) return;
    if (m_percent >= 100.f) completeProgress();
    if (m_percent < 100.f) updatePercentage(dt, 0);
}

void GatherBar::setVisible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    gatherBarEvents().changed.emit();
}

void GatherBar::setDisplayText(const std::string& text) {
    m_text = text;
    gatherBarEvents().changed.emit();
}

void GatherBar::reset() {
    const bool drawn = m_drawn;
    *this = GatherBar{};
    m_drawn = drawn;
}

// ---- the guild war's resource points ----

GuildPointState& GuildPointState::get() {
    static GuildPointState state;
    return state;
}

void GuildPointState::setOwners(const std::vector<pk::guildFlagInfo>& flags) {
    m_owners.clear();
    // A later report of one point replaces an earlier one.
    for (const pk::guildFlagInfo& f : flags) m_owners[f.objectId] = Owner{f.ownerGuildId, f.ownerGuildName};
}

const GuildPointState::Owner* GuildPointState::owner(int objectId) const {
    auto it = m_owners.find(objectId);
    return it == m_owners.end() ? nullptr : &it->second;
}

bool GuildPointState::canCollect(int objectId) const {
    ActorManager* actors = ActorManager::current();
    auto* hero = actors ? dynamic_cast<CPlayer*>(actors->GetHero()) : nullptr;
    if (!hero) return false;
    const Owner* held = owner(objectId);
    if (!held) return true;
    if (held->ownerGuildId == hero->getGuildID()) {
        MessageTips::instance()->showMessageTips(CText::GetText(3492));
        return false;
    }
    return true;
}

// ---- the mine map ----

MineState& MineState::get() {
    static MineState state;
    return state;
}

bool MineState::canMine() const {
    CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    const bool onMine = hero && hero->getCurMap() == kMineMap;
    const bool ok = m_mines < kMaxMines && level >= kMinLevel;
    if (!ok) {
        if (onMine) showTextTip(level < kMinLevel ? 2202 : 1948);
        return false;
    }
    return onMine;
}

// ---- planting ----

PlantState& PlantState::get() {
    static PlantState state;
    return state;
}

void PlantState::setPlantInfoAndCollectType(long long plantId, int collectType) {
    m_collectPlantId = plantId;
    m_collectType = collectType;
}

void PlantState::sendCollectToServer() const {
    // The plant may have left the view since the bar started: its id is all that is sent.
    if (m_collectPlantId == 0) return;
    pk::U2GS_CollectionPlant ask;
    ask.plantId = m_collectPlantId;
    ask.collectType = m_collectType;
    ask.Send();
}

void PlantState::clear() {
    m_own = false;
    m_collectPlantId = 0;
    m_collectType = 0;
}
