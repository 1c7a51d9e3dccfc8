#pragma once
// The player's game settings: eleven function options and eight display shields, kept by the
// game server and mirrored in part in ClientSetup. The world, the actors, combat, team, guild and
// trade read them here; the settings panel edits them and redraws from settingsEvents(). Edits
// change the array at once; only a save or a reset sends it. Main thread only.

#include <cstdint>

#include "common/Events/ModelEvents.h"

namespace pk {
struct GSWithU_GameSetMenu;
struct GSWithU_GameSetMenu_3;
}  // namespace pk

enum EFunctionSet {
    FunSet_TeamInvite = 0,
    FunSet_GuildInvite = 1,
    FunSet_TradeRequest = 2,
    FunSet_ZoomNormal = 3,
    FunSet_ZoomNear = 4,
    FunSet_ZoomFar = 5,
    FunSet_TouchZoom = 6,
    FunSet_UIDownEffect = 7,
    FunSet_BGVolume = 8,
    FunSet_EffectVolume = 9,
    FunSet_SkipCG = 10,
    FunSet_Max = 11,
};

enum EShieldSet {
    ShieldSet_OtherGuild = 0,
    ShieldSet_SameGuild = 1,
    ShieldSet_Pet = 2,
    ShieldSet_PlayerHead = 3,
    ShieldSet_SkillEffect = 4,
    ShieldSet_SkillSound = 5,
    ShieldSet_CampName = 6,
    ShieldSet_DisplayLimit = 7,
    ShieldSet_Max = 8,
};

struct SettingsEvents {
    // The values were replaced as a whole (received, restored, reset): the open panel redraws.
    ModelEvent<> changed;
    // Faction names are to be shown (true) or hidden on the hero and every other player.
    ModelEvent<bool> campNamesShown;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
SettingsEvents& settingsEvents();

class GameSettings {
public:
    // The one array of the run, built on first use.
    static GameSettings* instance();

    bool isSet(EFunctionSet n) const;
    // Every shield reads as off on maps 44 and 888.
    bool isSet(EShieldSet n) const;
    int getShieldValueByIndex(int n) const;
    // Shield value n as stored, whatever the map (the panel draws the player's choice).
    int storedShieldValue(int n) const;
    void setShieldValueByIndex(int n, int v);
    int getSetValueByIndex(int n) const;
    void setSetValueByIndex(int n, int v);
    // The stored display limit is below 100 (100 draws everyone).
    bool isLimitDispPlayer() const;
    // True when faction names are to be shown.
    bool getHideCampNameFlag() const;

    void onRecvSetting(const pk::GSWithU_GameSetMenu* msg);
    void onRecvSetting(const pk::GSWithU_GameSetMenu_3* msg);
    // Commits the current values: sends them in the form the server last used, stores the
    // device copies and applies zoom, pinch, faction names and volumes.
    void sendSetting();
    // The records sendSetting sends (byte 3 is always 1).
    void fillSetting(pk::GSWithU_GameSetMenu& out) const;
    void fillSetting(pk::GSWithU_GameSetMenu_3& out) const;
    // The saved copy back over the current values.
    void restoreLatestSetting();
    // Group 0: function defaults, 1: shield defaults; sends and redraws in every case.
    void restoreDefault(int group);
    // Clears the values; the server form survives.
    void Uninitialize();
    int getServerForm() const { return m_iServerForm; }

    // The zoom preset of options 3, 4, 5 into gAntoScale (a later preset wins; none keeps it).
    void applyZoom() const;

private:
    GameSettings() { Uninitialize(); }
    void applyVolumes() const;
    void applyCampNames() const;
    template <class Msg>
    void takeSharedBytes(const Msg& msg);
    // Saved copies := current values (on receipt and on send).
    void keepSavedCopy();

    int32_t m_FunSet[FunSet_Max];
    int32_t m_SavedFunSet[FunSet_Max];
    int32_t m_ShieldSet[ShieldSet_Max];
    int32_t m_SavedShieldSet[ShieldSet_Max];
    int m_iServerForm = 0;
};
