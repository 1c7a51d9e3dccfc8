/*
 * Stores the session in one object built at the first get(). The hero's facts hang on the address
 * of its object: heroCreated sets it, and setHeroId and heroGone do nothing for any other address,
 * so a late call from a replaced hero cannot touch the new one.
 */
#include "common/Session/Session.h"

#include <cstdio>

#include "common/ChannelTable.h"
#include "common/base/Log.h"

Session& Session::get() {
    static Session s_session;
    return s_session;
}

Session::Session() {
    reset();
}

// m_heroGenerations is left out on purpose of this list: were it set back to 0, a handle kept from
// before the reset could equal a later hero's.
void Session::reset() {
    m_hero = HeroHandle{};
    m_heroObject = nullptr;
    m_heroFacts = HeroFacts{};
    m_fightingPetName.clear();
    m_inWedding = false;
    m_serverTime = 0.0;
    m_loginServerId = m_gameServerId = 0;
    m_gameServerName.clear();
    m_userId = 0;
    m_accountName.clear();
    m_clientIp.clear();
    m_accessToken.clear();
    m_accessTokenAll.clear();
    m_sdkUserId.clear();
    m_platformId = 0;
    m_appVersion.clear();
    m_gameState = 0;
    m_uiLayer = nullptr;
    m_realFrameTime = 0.f;
    m_scenePaused = false;
    m_scene = nullptr;
}

void Session::heroCreated(const void* object) {
    m_heroObject = object;
    m_heroFacts = HeroFacts{};
    m_hero.id = 0;
    // Raised before use, so the first hero gets 1; 0 marks an invalid handle.
    m_hero.generation = ++m_heroGenerations;
}

void Session::setHeroId(const void* object, long long id) {
    if (object == m_heroObject) m_hero.id = id;
}

void Session::heroGone(const void* object) {
    if (object != m_heroObject) return;
    m_heroObject = nullptr;
    m_hero = HeroHandle{};
    m_heroFacts = HeroFacts{};
}

void Session::setServerTimeStamp(int seconds) {
    m_serverTime = static_cast<double>(seconds);
    char line[128];
    std::snprintf(line, sizeof line, "setServerTimeStamp:%f", m_serverTime);
    Log::PrintAndroidErrorLog(line);
}

std::tm* Session::serverLocalTime() const {
    static std::tm s_local;
    const std::time_t seconds = static_cast<std::time_t>(static_cast<long long>(m_serverTime));
    if (!localtime_r(&seconds, &s_local)) return nullptr;
    return &s_local;
}

int Session::serverTodaySeconds() const {
    const std::tm* t = serverLocalTime();
    // 01:02:03 gives 3600 + 120 + 3 = 3723; a failed conversion gives 0, the same as midnight.
    return t ? t->tm_hour * 3600 + t->tm_min * 60 + t->tm_sec : 0;
}

int Session::operationPlatformId() const {
    return channelNumberForPlatform(m_platformId, 0);
}
