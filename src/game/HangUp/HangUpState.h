#pragma once
// Automatic play's state and the rules that read it: its switches, the settings record the
// server keeps for the character (message 216), the start point, the skill list and the
// per-frame skill choice, the start and the stop. Navigation, the hero's supplies, the quests,
// the guide and the map ask it directly; the panels that draw it (the settings pages, the main
// screen's running marker) read it and hear hangUpEvents(). Main thread only.

#include <vector>

#include "common/Events/ModelEvents.h"
#include "engine/Geometry.h"
#include "protocol/friend.h"

class ISFX;

struct HangUpEvents {
    // A start passed its checks and cleared navigation: the target goes, the main screen shows
    // its running marker. The skill list, the effect and the messages follow.
    ModelEvent<> starting;
    // The hunt task is queued: the settings window closes.
    ModelEvent<> started;
    // A stop cleared the switches, navigation and skill filtering: the target goes, the main
    // screen shows its start button. The running effect and the message follow.
    ModelEvent<> stopped;
    // A walk order while automatic play was not running ended navigation and skill filtering:
    // the gathering bar is interrupted.
    ModelEvent<> walkOrderedIdle;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
HangUpEvents& hangUpEvents();

class HangUpState {
public:
    // Threshold choices 0, 1, 2 stand for these percentages; anything else for the first.
    static constexpr int kThresholds[3] = {25, 50, 80};
    static constexpr int kRefusedMap = 600;
    static constexpr int kTextRefusedMap = 2205;
    static constexpr int kTextDead = 2194;
    static constexpr int kHalfLifeGroup = 52101;
    static constexpr float kSpecialSkillPeriod = 2.f;

    // The one state, for the whole run.
    static HangUpState& get();

    bool getBackHome() const { return m_backHome; }
    void setBackHome(bool v) { m_backHome = v; }
    bool getGuaji() const { return m_guaji; }
    void setGuaji(bool v) { m_guaji = v; }
    bool getFuHuo() const { return m_fuHuo; }
    void setFuHuo(bool v) { m_fuHuo = v; }
    bool getGoOnGuaji() const { return m_goOnGuaji; }
    void setGoOnGuaji(bool v) { m_goOnGuaji = v; }
    bool getRemove() const { return m_remove; }
    void setRemove(bool v) { m_remove = v; }
    bool getFreeTime() const { return m_freeTime; }
    void setFreeTime(bool v) { m_freeTime = v; }
    bool getFanJi() const { return m_fanJi; }
    void setFanJi(bool v) { m_fanJi = v; }
    int getPrepareSkill() const { return m_prepareSkill; }
    void setPrepareSkill(int v) { m_prepareSkill = v; }

    // Refused on map 600 and while the hero is dead (with a tip); `fromPlayer` moves the start
    // point to where the hero stands.
    void StartAuto(bool fromPlayer);
    // Ends automatic play (the main screen's stop button and every feature that stops it) and
    // tells the server, also when it was not running.
    void StopAuto();
    // The running switches and the running effect go (the running marker was hidden); a resume
    // that was pending takes the revive option with it.
    void clearRunning();
    // The hero revived: the hunt resumes (keeping its start point) when asked to.
    void onHeroRevived();
    // A tap on the map: taken by an actor (false) it only drops a fight-back; a walk order
    // (true) ends automatic play, or the navigation task and skill filtering.
    void onWalkOrder(bool walking);
    // Leaving the world: the fight-back, the prepared skill, the running switch, the effect and
    // the skill list go; the settings stay until the next record.
    void UnInit();

    void CloseAnim();
    ISFX* runningEffect() const { return m_effect; }

    // ---- settings ----
    const pk::GS2U_OnHookSet_Mess& settings() const { return m_set; }
    pk::GS2U_OnHookSet_Mess& settings() { return m_set; }
    void setSettings(const pk::GS2U_OnHookSet_Mess& record) { m_set = record; }
    void SendToSave();
    // The defaults of the reset button, applied to the hero; nothing is sent.
    void AutoSetting();
    // The potion choices go to the hero's potion logic.
    void applyPotionChoices();
    int GetRange() const { return m_set.range; }
    bool GetBackCity() const { return m_set.backHome == 1; }
    bool GetAutoBuyItem() const { return m_set.autoBuyItem == 1; }
    static int thresholdOf(int choice);

    // ---- skills ----
    void SettingPlayerCombo();
    void getAutoSkillID(std::vector<int>* out);
    const std::vector<int>& skillList() const { return m_skills; }
    int GetHangUpDefualtSkill();
    // The per-frame skill choice while the hero fights in automatic play.
    void updateSkills(float dt);

    // ---- where it runs ----
    const eng::Point& getStartPos() const { return m_startPos; }
    int getStartMap() const { return m_startMap; }
    // A start by the player sets these from the hero; this sets them without a start.
    void setStartPoint(int mapId, const eng::Point& pos) {
        m_startMap = mapId;
        m_startPos = pos;
    }
    static bool isAutoMap(int mapId) { return mapId >= 60 && mapId <= 108; }
    // Dungeons (map type 2) where automatic play starts by itself on entry.
    static bool startsOnEntry(int mapId, int mapType) {
        return mapType == 2 && mapId != 44 && mapId != 888 && !isAutoMap(mapId) &&
               !(mapId >= 3500 && mapId <= 3700);
    }
    void setAutoMapOpen(int mapId);
    void stopAutoMapOpen() { m_autoMap = false; }
    bool getAutoMapOpen() const { return m_autoMap; }

private:
    HangUpState() = default;

    void chooseSkill(float dt);
    int specialSkill() const;
    int plainSkill() const;

    bool m_backHome = false;
    bool m_guaji = false;
    bool m_fuHuo = false;
    bool m_goOnGuaji = false;
    bool m_remove = false;
    bool m_freeTime = false;
    bool m_fanJi = false;
    int m_prepareSkill = 0;
    std::vector<int> m_skills;
    pk::GS2U_OnHookSet_Mess m_set;
    float m_skillTimer = 0.f;
    ISFX* m_effect = nullptr;
    bool m_autoMap = false;
    eng::Point m_startPos{0, 0};
    int m_startMap = 0;
};
