/*
 * Holds the player's options as two integer arrays, function values and shield values, each with a
 * saved copy. The setters change the working arrays alone; sendSetting sends them to the server,
 * makes them the saved copy and puts zoom, names and volumes into effect, while
 * restoreLatestSetting goes back to the saved copy. The server's settings arrive in one of two
 * message forms, and the form last received decides which one is sent back. Listeners learn of new
 * values through settingsEvents().
 */
#include "game/Settings/GameSettings.h"

#include "UI/UI/UIManager.h"
#include "common/ClientSetup.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "protocol/player.h"

namespace {

// restoreDefault copies both tables by index, so their entries must keep the order of the enums.
constexpr int kFunDefaults[FunSet_Max] = {1, 1, 1, 1, 0, 0, 1, 1, 100, 100, 0};
// The 100 in the last place means no display limit, as isLimitDispPlayer tests it.
constexpr int kShieldDefaults[ShieldSet_Max] = {0, 0, 0, 0, 0, 0, 0, 100};

bool validFun(int n) {
    return n >= 0 && n < FunSet_Max;
}
bool validShield(int n) {
    return n >= 0 && n < ShieldSet_Max;
}

// Maps where nobody is shielded.
bool onExemptMap() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    if (!map) return false;
    const int id = map->getMapID();
    return id == 44 || id == 888;
}

// Settings values travel as signed bytes.
int8_t narrow(int v) {
    // The range is -128 to 127, which holds the full volume of 100.
    return static_cast<int8_t>(v);
}

}  // namespace

SettingsEvents& settingsEvents() {
    // Created on first use and not deleted, so it can still be reached while other statics are
    // being destroyed.
    static SettingsEvents* events = new SettingsEvents();
    return *events;
}

GameSettings* GameSettings::instance() {
    static GameSettings s_settings;
    return &s_settings;
}

bool GameSettings::isSet(EFunctionSet n) const {
    return validFun(n) && m_FunSet[n] != 0;
}

bool GameSettings::isSet(EShieldSet n) const {
    // Goes through the getter below, so on an exempt map each shield reads as off although its
    // stored value is kept.
    return getShieldValueByIndex(n) != 0;
}

int GameSettings::getShieldValueByIndex(int n) const {
    if (!validShield(n) || onExemptMap()) return 0;
    return m_ShieldSet[n];
}

int GameSettings::storedShieldValue(int n) const {
    // The raw value, whatever the map.
    return validShield(n) ? m_ShieldSet[n] : 0;
}

void GameSettings::setShieldValueByIndex(int n, int v) {
    if (validShield(n)) m_ShieldSet[n] = v;
}

int GameSettings::getSetValueByIndex(int n) const {
    return validFun(n) ? m_FunSet[n] : 0;
}

void GameSettings::setSetValueByIndex(int n, int v) {
    if (validFun(n)) m_FunSet[n] = v;
}

bool GameSettings::isLimitDispPlayer() const {
    return m_ShieldSet[ShieldSet_DisplayLimit] != 100;
}

bool GameSettings::getHideCampNameFlag() const {
    return m_ShieldSet[ShieldSet_CampName] <= 0;
}

// The bytes both forms carry: function values 0, 1, 2, 6, 8, 9 and shield values 0 to 4 and 7.
template <class Msg>
void GameSettings::takeSharedBytes(const Msg& msg) {
    // Function values 3, 4, 5 and 7 and shield values 5 and 6 are left to the two callers, which
    // fill them differently.
    m_FunSet[0] = msg.teamInvite;
    m_FunSet[1] = msg.guildInvite;
    m_FunSet[2] = msg.tradeRequest;
    m_FunSet[6] = msg.touchZoom;
    m_FunSet[8] = msg.bgVolume;
    m_FunSet[9] = msg.effectVolume;
    m_ShieldSet[0] = msg.hideOtherGuild;
    m_ShieldSet[1] = msg.hideSameGuild;
    m_ShieldSet[2] = msg.hidePet;
    m_ShieldSet[3] = msg.hidePlayerHead;
    m_ShieldSet[4] = msg.hideSkillEffect;
    m_ShieldSet[7] = msg.displayLimit;
}

void GameSettings::onRecvSetting(const pk::GSWithU_GameSetMenu* msg) {
    if (!msg) return;
    m_iServerForm = 0;
    takeSharedBytes(*msg);
    // The old form has no byte for these two, so they get fixed values.
    m_FunSet[3] = 1;
    m_ShieldSet[5] = 0;
    // The old form's faction-name byte is not taken: the shield keeps its value.
    keepSavedCopy();
    settingsEvents().changed.emit();
    applyVolumes();
}

void GameSettings::onRecvSetting(const pk::GSWithU_GameSetMenu_3* msg) {
    if (!msg) return;
    m_iServerForm = 1;
    takeSharedBytes(*msg);
    m_FunSet[3] = msg->zoomPresetNormal;
    m_FunSet[4] = msg->zoomPresetNear;
    // This value comes from the client's own setup file object, not from the message.
    m_FunSet[7] = g_ClientSetup.getUseUIdownEffect();
    m_FunSet[5] = msg->zoomPresetFar;
    m_ShieldSet[5] = msg->muteSkillSound;
    m_ShieldSet[6] = msg->hideCampName;
    // Saved before anything is applied or emitted, so a listener that restores the latest setting
    // gets the values just received.
    keepSavedCopy();
    applyZoom();
    applyCampNames();
    gCanTouchForZoom = m_FunSet[FunSet_TouchZoom] > 0;
    settingsEvents().changed.emit();
    applyVolumes();
}

void GameSettings::fillSetting(pk::GSWithU_GameSetMenu& out) const {
    out.teamInvite = narrow(m_FunSet[0]);
    out.guildInvite = narrow(m_FunSet[1]);
    out.tradeRequest = narrow(m_FunSet[2]);
    out.zoomNormal = 1;
    out.touchZoom = narrow(m_FunSet[6]);
    out.bgVolume = narrow(m_FunSet[8]);
    out.effectVolume = narrow(m_FunSet[9]);
    out.hideOtherGuild = narrow(m_ShieldSet[0]);
    out.hideSameGuild = narrow(m_ShieldSet[1]);
    out.hidePet = narrow(m_ShieldSet[2]);
    out.hidePlayerHead = narrow(m_ShieldSet[3]);
    out.hideSkillEffect = narrow(m_ShieldSet[4]);
    out.displayLimit = narrow(m_ShieldSet[7]);
    out.hideCampName = narrow(m_ShieldSet[6]);
}

void GameSettings::fillSetting(pk::GSWithU_GameSetMenu_3& out) const {
    pk::GSWithU_GameSetMenu old;
    // The shared bytes are built once, in the short form, and copied over, so both forms send the
    // same values for them. What follows the copies exists in the long form alone.
    fillSetting(old);
    out.teamInvite = old.teamInvite;
    out.guildInvite = old.guildInvite;
    out.tradeRequest = old.tradeRequest;
    out.zoomNormal = old.zoomNormal;
    out.touchZoom = old.touchZoom;
    out.bgVolume = old.bgVolume;
    out.effectVolume = old.effectVolume;
    out.hideOtherGuild = old.hideOtherGuild;
    out.hideSameGuild = old.hideSameGuild;
    out.hidePet = old.hidePet;
    out.hidePlayerHead = old.hidePlayerHead;
    out.hideSkillEffect = old.hideSkillEffect;
    out.displayLimit = old.displayLimit;
    out.hideCampName = old.hideCampName;
    out.muteSkillSound = narrow(m_ShieldSet[5]);
    out.zoomPresetNormal = narrow(m_FunSet[3]);
    out.zoomPresetNear = narrow(m_FunSet[4]);
    out.zoomPresetFar = narrow(m_FunSet[5]);
}

void GameSettings::sendSetting() {
    // Any form number but 1 sends the short message.
    if (m_iServerForm == 1) {
        pk::GSWithU_GameSetMenu_3 msg;
        fillSetting(msg);
        g_ClientSetup.setFunctionSetEffectVolume(msg.effectVolume);
        g_ClientSetup.setFunctionSetBGVolume(msg.bgVolume);
        g_ClientSetup.setUseUIdownEffect(m_FunSet[FunSet_UIDownEffect]);
        g_ClientSetup.saveToFile("ClientSetup.xml");
        msg.Send();
    } else {
        pk::GSWithU_GameSetMenu msg;
        fillSetting(msg);
        msg.Send();
    }
    // What was just sent becomes the state that restoreLatestSetting returns to.
    keepSavedCopy();
    applyZoom();
    applyCampNames();
    gCanTouchForZoom = m_FunSet[FunSet_TouchZoom] > 0;
    applyVolumes();
    // The skip flag travels in neither message, so it is kept in the client's file, whichever form
    // was sent.
    g_ClientSetup.setSkipCG(m_FunSet[FunSet_SkipCG]);
    g_ClientSetup.saveToFile("ClientSetup.xml");
}

void GameSettings::keepSavedCopy() {
    for (int i = 0; i < FunSet_Max; ++i) m_SavedFunSet[i] = m_FunSet[i];
    for (int i = 0; i < ShieldSet_Max; ++i) m_SavedShieldSet[i] = m_ShieldSet[i];
}

void GameSettings::restoreLatestSetting() {
    // Drops the changes made through the setters since the last receive or send.
    for (int i = 0; i < FunSet_Max; ++i) m_FunSet[i] = m_SavedFunSet[i];
    for (int i = 0; i < ShieldSet_Max; ++i) m_ShieldSet[i] = m_SavedShieldSet[i];
    settingsEvents().changed.emit();
}

void GameSettings::restoreDefault(int group) {
    // A group other than 0 or 1 resets nothing, but the current values are still sent and the
    // event still goes out.
    if (group == 0)
        for (int i = 0; i < FunSet_Max; ++i) m_FunSet[i] = kFunDefaults[i];
    else if (group == 1)
        for (int i = 0; i < ShieldSet_Max; ++i) m_ShieldSet[i] = kShieldDefaults[i];
    // Sending also overwrites the saved copy, so the values from before the reset cannot be
    // restored afterwards.
    sendSetting();
    settingsEvents().changed.emit();
}

void GameSettings::Uninitialize() {
    // Both copies go to 0, volumes included, with no event and nothing applied.
    for (int i = 0; i < FunSet_Max; ++i) m_FunSet[i] = m_SavedFunSet[i] = 0;
    for (int i = 0; i < ShieldSet_Max; ++i) m_ShieldSet[i] = m_SavedShieldSet[i] = 0;
}

void GameSettings::applyZoom() const {
    static constexpr float kPresets[] = {1.0f, 1.7f, 0.8f};
    // The last preset above 0 wins: with the first and third both set, the scale ends at 0.8. With
    // none set it stays as it was. The table needs the three enum values to follow one another.
    for (int n = FunSet_ZoomNormal; n <= FunSet_ZoomFar; ++n)
        if (m_FunSet[n] > 0) gAntoScale = kPresets[n - FunSet_ZoomNormal];
}

void GameSettings::applyCampNames() const {
    // Read through the map-aware getter, so on an exempt map the names are shown whatever is
    // stored.
    settingsEvents().campNamesShown.emit(getShieldValueByIndex(ShieldSet_CampName) <= 0);
}

void GameSettings::applyVolumes() const {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Stored volumes are percentages: 50 gives 0.5.
    audio->setBackgroundMusicVolume(m_FunSet[FunSet_BGVolume] / 100.f);
    audio->setEffectsVolume(m_FunSet[FunSet_EffectVolume] / 100.f);
}

// ---- messages ----

void pk::OnGSWithU_GameSetMenu(pk::GSWithU_GameSetMenu* msg) {
    // The message type picks the matching onRecvSetting overload, here and in the handler below.
    GameSettings::instance()->onRecvSetting(msg);
}

void pk::OnGSWithU_GameSetMenu_3(pk::GSWithU_GameSetMenu_3* msg) {
    GameSettings::instance()->onRecvSetting(msg);
}
