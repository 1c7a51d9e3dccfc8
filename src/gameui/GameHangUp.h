#pragma once
// Automatic play: its switches, the settings the server keeps for the character (the record of
// message 216, sent back on every start and whenever the player closes the settings), the two
// settings pages drawn into the settings window, the start of the hunt and the per-frame skill
// choice while it runs. Main thread only.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "protocol/friend.h"

class UI;
class ISFX;

class CGameHangUp {
public:
    // Threshold choices 0, 1, 2 stand for these percentages; anything else for the first.
    static constexpr int kThresholds[3] = {25, 50, 80};
    static constexpr int kRefusedMap = 600;
    static constexpr int kTextRefusedMap = 2205;
    static constexpr int kTextDead = 2194;
    static constexpr int kHalfLifeGroup = 52101;
    static constexpr float kSpecialSkillPeriod = 2.f;
    static constexpr const char* kPotionPage = "guajiui2.ui";
    static constexpr const char* kHangUpPage = "guajiui3.ui";
    static constexpr const char* kSettingsWindow = "OptionUIBase.ui";

    // The instance; builds the pages when they are not built.
    static CGameHangUp* GetInstance();

    virtual ~CGameHangUp() = default;
    virtual bool getBackHome() const { return m_backHome; }
    virtual void setBackHome(bool v) { m_backHome = v; }
    virtual bool getGuaji() const { return m_guaji; }
    virtual void setGuaji(bool v) { m_guaji = v; }
    virtual bool getFuHuo() const { return m_fuHuo; }
    virtual void setFuHuo(bool v) { m_fuHuo = v; }
    virtual bool getGoOnGuaji() const { return m_goOnGuaji; }
    virtual void setGoOnGuaji(bool v) { m_goOnGuaji = v; }
    virtual bool getRemove() const { return m_remove; }
    virtual void setRemove(bool v) { m_remove = v; }
    virtual bool getFreeTime() const { return m_freeTime; }
    virtual void setFreeTime(bool v) { m_freeTime = v; }
    virtual bool getFanJi() const { return m_fanJi; }
    virtual void setFanJi(bool v) { m_fanJi = v; }
    virtual int getPrepareSkill() const { return m_prepareSkill; }
    virtual void setPrepareSkill(int v) { m_prepareSkill = v; }

    void Init();
    void UnInit();
    bool isInitialised() const { return m_initialised; }

    // Refused on map 600 and while the hero is dead (with a tip); `fromPlayer` moves the start
    // point to where the hero stands.
    void StartAuto(bool fromPlayer);
    void update(float dt);

    void SetParam(const pk::GS2U_OnHookSet_Mess* msg);
    void onlineSet();
    void SendToSave();
    void ClosePanel();
    // The defaults of the reset button; nothing is sent.
    void AutoSetting();
    const pk::GS2U_OnHookSet_Mess& settings() const { return m_set; }

    void SettingPlayerCombo();
    void getAutoSkillID(std::vector<int>* out);
    const std::vector<int>& skillList() const { return m_skills; }
    int GetHangUpDefualtSkill();

    int GetRange() const { return m_set.range; }
    bool GetBackCity() const { return m_set.backHome == 1; }
    bool GetAutoBuyItem() const { return m_set.autoBuyItem == 1; }
    const eng::Point& getStartPos() const { return m_startPos; }
    int getStartMap() const { return m_startMap; }

    static bool isAutoMap(int mapId) { return mapId >= 60 && mapId <= 108; }
    // Dungeons (map type 2) where automatic play starts by itself on entry.
    static bool startsOnEntry(int mapId, int mapType) {
        return mapType == 2 && mapId != 44 && mapId != 888 && !isAutoMap(mapId) &&
               !(mapId >= 3500 && mapId <= 3700);
    }
    void setAutoMapOpen(int mapId);
    void stopAutoMapOpen() { m_autoMap = false; }
    bool getAutoMapOpen() const { return m_autoMap; }
    // On arrival: stops on the maps that forbid it, starts on automatic-play maps when asked to,
    // and drops a fight-back.
    void onMapEntered(int mapId);
    // The hunting range of the new map; dungeon maps (type 2) start the hunt at once.
    void onMapRange(int mapId, int mapType);

    // A tap on the map: taken by an actor (false) it only drops a fight-back; a walk order
    // (true) ends automatic play, or the navigation task and skill filtering.
    void onWalkOrder(bool walking);

    // The hero revived: the hunt resumes (keeping its start point) when asked to.
    void onHeroRevived();

    void CloseAnim();
    ISFX* runningEffect() const { return m_effect; }

    void ShowGameHangUpUI(bool show);
    void ShowSheZhiUI(bool show);
    UI* potionPage() const { return m_potionPage; }
    UI* hangUpPage() const { return m_hangUpPage; }

    // ---- the page setters (each refreshes its marks) ----
    void SetPlayerHp(int choice);
    void SetPlayerStrength(int choice);
    void SetPlayerMedicine(int choice);
    void SetPetHp(int choice);
    void SetPetMedicine(int choice);
    void SetSkillAndCheats(int which);
    void SetAutoPickUp();
    void SetSettingRange(int choice);
    void SetBackHome();
    void SetRevive();
    void SetAutoBuyItem();
    // The pick-up panel edits these three fields.
    void setPickUpKinds(int kinds) { m_set.pickUpKinds = static_cast<int8_t>(kinds); }
    void setPickUpEquipLevel(int n) { m_set.pickUpEquipLevel = static_cast<int8_t>(n); }
    void setPickUpEquipQuality(int n) { m_set.pickUpEquipQuality = static_cast<int8_t>(n); }

    static int thresholdOf(int choice);

private:
    CGameHangUp() = default;

    void applyPotionChoices();
    void refreshAll();
    void refreshChoice(const char* prefix, int choice, int count);
    void refreshToggle(const char* name, bool on);
    void refreshBloodPools();
    void chooseSkill(float dt);
    int specialSkill() const;
    int plainSkill() const;
    void bindPotionPage();
    void bindHangUpPage();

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
    bool m_initialised = false;
    UI* m_potionPage = nullptr;
    UI* m_hangUpPage = nullptr;
};
