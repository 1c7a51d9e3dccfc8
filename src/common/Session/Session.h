#pragma once
// The player's session as every layer sees it: the hero's handle and own facts, the server
// clock, the chosen server and account, the operation platform, the current game state and the
// UI layer. The
// scene fills it (and clears it when it goes); everything below the scene reads it here
// instead of asking the scene.

#include <ctime>
#include <string>

namespace eng {
class Node;
}
class SceneCommands;

// Which hero a holder knew: its actor id and the generation of the hero object. A new hero
// object (the server rebuilds the hero) raises the generation, so a kept handle that no longer
// equals the session's names a hero that is gone.
struct HeroHandle {
    long long id = 0;
    unsigned generation = 0;
    bool valid() const { return generation != 0; }
    bool operator==(const HeroHandle&) const = default;
};

// What layers below the hero read of it: filled by the hero object as they change, fresh for
// each new hero object and gone with it.
struct HeroFacts {
    std::string name;
    long long guildId = 0;
    std::string guildName;  // kept as the server gave it, also when guildId is 0
    int sex = 0;
    int vipLevel = 0;
    int map = 0;             // the hero's current map id
    int rechargeAmount = 0;  // the cumulative recharge
};

class Session {
public:
    static Session& get();
    // Back to no session: no hero, no server, the clock at 0, no state, no layer.
    void reset();

    // The hero object of the world, or an invalid handle without one.
    const HeroHandle& hero() const { return m_hero; }
    // A new hero object (the generation rises); its actor id once the base info gives it.
    void heroCreated(const void* object);
    void setHeroId(const void* object, long long id);
    // The hero object went (nothing changes when a newer one has taken its place).
    void heroGone(const void* object);
    // The current hero's facts; null without a hero, so a gone hero's are never read.
    const HeroFacts* heroFacts() const { return m_heroObject ? &m_heroFacts : nullptr; }
    // The facts a hero object fills; null unless it is the current hero.
    HeroFacts* heroFactsOf(const void* object) {
        return object && object == m_heroObject ? &m_heroFacts : nullptr;
    }

    // The fighting companion's name as the companion roster keeps it ("" without one).
    const std::string& fightingPetName() const { return m_fightingPetName; }
    void setFightingPetName(std::string name) { m_fightingPetName = std::move(name); }

    // The hero's wedding procession runs: set by the wedding's dressing message, cleared when it
    // ends or the world is left (`WedingSystem`).
    bool inWedding() const { return m_inWedding; }
    void setInWedding(bool on) { m_inWedding = on; }

    // Server clock: seconds since 1970 (UTC), advanced by the frame times between messages.
    double serverTime() const { return m_serverTime; }
    void setServerTime(double seconds) { m_serverTime = seconds; }
    // The server's own clock arrived (player variable 22): set, with a line in the system log.
    void setServerTimeStamp(int seconds);
    void advanceServerTime(double seconds) { m_serverTime += seconds; }
    // Broken down in the device's time zone into one static buffer that the next call overwrites.
    std::tm* serverLocalTime() const;
    // Seconds since the server clock's local midnight.
    int serverTodaySeconds() const;

    // The chosen login and game server, the account and the device's address.
    unsigned short loginServerId() const { return m_loginServerId; }
    void setLoginServerId(unsigned short id) { m_loginServerId = id; }
    unsigned short gameServerId() const { return m_gameServerId; }
    void setGameServerId(unsigned short id) { m_gameServerId = id; }
    const std::string& gameServerName() const { return m_gameServerName; }
    void setGameServerName(std::string name) { m_gameServerName = std::move(name); }
    long long userId() const { return m_userId; }
    void setUserId(long long id) { m_userId = id; }
    const std::string& accountName() const { return m_accountName; }
    void setAccountName(std::string name) { m_accountName = std::move(name); }
    const std::string& clientIp() const { return m_clientIp; }
    void setClientIp(std::string ip) { m_clientIp = std::move(ip); }
    // What the platform's login gave: the channel's access token, the SDK's whole token and the
    // SDK's user id. Never logged.
    const std::string& accessToken() const { return m_accessToken; }
    void setAccessToken(std::string token) { m_accessToken = std::move(token); }
    const std::string& accessTokenAll() const { return m_accessTokenAll; }
    void setAccessTokenAll(std::string token) { m_accessTokenAll = std::move(token); }
    const std::string& sdkUserId() const { return m_sdkUserId; }
    void setSdkUserId(std::string id) { m_sdkUserId = std::move(id); }

    // The platform id the Java side set, and its operation platform (the channel number of the
    // channel table; 0 when it has none).
    int platformId() const { return m_platformId; }
    void setPlatformId(int id) { m_platformId = id; }
    int operationPlatformId() const;

    // The app version the updater read (empty before).
    const std::string& appVersion() const { return m_appVersion; }
    void setAppVersion(std::string version) { m_appVersion = std::move(version); }

    // The current game state (a `GAME_STATE`; 0 without a scene).
    int gameState() const { return m_gameState; }
    void setGameState(int state) { m_gameState = state; }

    // The scene's UI layer, under which the UI roots live; null without a scene.
    eng::Node* uiLayer() const { return m_uiLayer; }
    void setUiLayer(eng::Node* layer) { m_uiLayer = layer; }

    // The scene's frame as the effects see it: the last real frame time (before slow motion
    // scales it) and whether slow motion pauses the scene now.
    float realFrameTime() const { return m_realFrameTime; }
    void setRealFrameTime(float seconds) { m_realFrameTime = seconds; }
    bool scenePaused() const { return m_scenePaused; }
    void setScenePaused(bool paused) { m_scenePaused = paused; }

    // The scene's own acts (SceneCommands.h); null without a scene.
    SceneCommands* scene() const { return m_scene; }
    void setScene(SceneCommands* scene) { m_scene = scene; }

private:
    Session();

    HeroHandle m_hero;
    const void* m_heroObject = nullptr;
    unsigned m_heroGenerations = 0;
    HeroFacts m_heroFacts;
    std::string m_fightingPetName;
    bool m_inWedding = false;
    double m_serverTime = 0.0;
    unsigned short m_loginServerId = 0;
    unsigned short m_gameServerId = 0;
    std::string m_gameServerName;
    long long m_userId = 0;
    std::string m_accountName;
    std::string m_clientIp;
    std::string m_accessToken;
    std::string m_accessTokenAll;
    std::string m_sdkUserId;
    int m_platformId = 0;
    std::string m_appVersion;
    int m_gameState = 0;
    eng::Node* m_uiLayer = nullptr;
    float m_realFrameTime = 0.f;
    bool m_scenePaused = false;
    SceneCommands* m_scene = nullptr;
};
