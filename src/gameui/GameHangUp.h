#pragma once
// Automatic play's settings pages: the potion page and the hang-up page drawn into the settings
// window, the start of the hunt from them and the steps of the map change. The state they show
// and edit (the switches, the settings record, the start point, the skill list) is
// HangUpState's (game/HangUp), which the game layer asks directly; the accessors here read and
// set it. Main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "game/HangUp/HangUpState.h"
#include "protocol/friend.h"

class UI;
class ISFX;

class CGameHangUp : public panelroot::Life<CGameHangUp> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRefusedMap = HangUpState::kRefusedMap;
    static constexpr int kTextRefusedMap = HangUpState::kTextRefusedMap;
    static constexpr int kTextDead = HangUpState::kTextDead;
    static constexpr int kHalfLifeGroup = HangUpState::kHalfLifeGroup;
    static constexpr float kSpecialSkillPeriod = HangUpState::kSpecialSkillPeriod;
    static constexpr const char* kPotionPage = "guajiui2.ui";
    static constexpr const char* kHangUpPage = "guajiui3.ui";
    static constexpr const char* kSettingsWindow = "OptionUIBase.ui";
    // The instance; builds the pages when they are not built.
    static CGameHangUp* GetInstance() { return instance(); }

    virtual ~CGameHangUp() = default;
    virtual bool getBackHome() const { return state().getBackHome(); }
    virtual void setBackHome(bool v) { state().setBackHome(v); }
    virtual bool getGuaji() const { return state().getGuaji(); }
    virtual void setGuaji(bool v) { state().setGuaji(v); }
    virtual bool getFuHuo() const { return state().getFuHuo(); }
    virtual void setFuHuo(bool v) { state().setFuHuo(v); }
    virtual bool getGoOnGuaji() const { return state().getGoOnGuaji(); }
    virtual void setGoOnGuaji(bool v) { state().setGoOnGuaji(v); }
    virtual bool getRemove() const { return state().getRemove(); }
    virtual void setRemove(bool v) { state().setRemove(v); }
    virtual bool getFreeTime() const { return state().getFreeTime(); }
    virtual void setFreeTime(bool v) { state().setFreeTime(v); }
    virtual bool getFanJi() const { return state().getFanJi(); }
    virtual void setFanJi(bool v) { state().setFanJi(v); }
    virtual int getPrepareSkill() const { return state().getPrepareSkill(); }
    virtual void setPrepareSkill(int v) { state().setPrepareSkill(v); }

    void Init();
    void UnInit();
    bool isInitialised() const { return m_initialised; }

    // The model's start (refused on map 600 and while the hero is dead, with a tip).
    void StartAuto(bool fromPlayer) { state().StartAuto(fromPlayer); }
    // The model's skill choice, then the end of a fight-back whose target is gone.
    void update(float dt);

    void SetParam(const pk::GS2U_OnHookSet_Mess* msg);
    void onlineSet();
    void SendToSave() { state().SendToSave(); }
    void ClosePanel();
    // The defaults of the reset button; nothing is sent.
    void AutoSetting();
    const pk::GS2U_OnHookSet_Mess& settings() const { return state().settings(); }

    void SettingPlayerCombo() { state().SettingPlayerCombo(); }
    void getAutoSkillID(std::vector<int>* out) { state().getAutoSkillID(out); }
    const std::vector<int>& skillList() const { return state().skillList(); }
    int GetHangUpDefualtSkill() { return state().GetHangUpDefualtSkill(); }

    int GetRange() const { return state().GetRange(); }
    bool GetBackCity() const { return state().GetBackCity(); }
    bool GetAutoBuyItem() const { return state().GetAutoBuyItem(); }
    const eng::Point& getStartPos() const { return state().getStartPos(); }
    int getStartMap() const { return state().getStartMap(); }

    static bool isAutoMap(int mapId) { return HangUpState::isAutoMap(mapId); }
    static bool startsOnEntry(int mapId, int mapType) { return HangUpState::startsOnEntry(mapId, mapType); }
    void setAutoMapOpen(int mapId) { state().setAutoMapOpen(mapId); }
    void stopAutoMapOpen() { state().stopAutoMapOpen(); }
    bool getAutoMapOpen() const { return state().getAutoMapOpen(); }
    // On arrival, in the map change's order: stops on the maps that forbid it, starts on
    // automatic-play maps when asked to, and drops a fight-back.
    void stopOnForbiddenMap(int mapId);
    void startOnAutoMap(int mapId);
    void endFightBack();
    // The hunting range of the new map; dungeon maps (type 2) start the hunt at once.
    void onMapRange(int mapId, int mapType);

    // A tap on the map (the model's rule).
    void onWalkOrder(bool walking) { state().onWalkOrder(walking); }

    // The hero revived: the hunt resumes (keeping its start point) when asked to.
    void onHeroRevived() { state().onHeroRevived(); }

    void CloseAnim() { state().CloseAnim(); }
    ISFX* runningEffect() const { return state().runningEffect(); }

    void ShowGameHangUpUI(bool show);
    void ShowSheZhiUI(bool show);
    // Redraws every automatic-play setting its built pages show.
    void ShowHangUpInfo();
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
    void setPickUpKinds(int kinds) { state().settings().pickUpKinds = static_cast<int8_t>(kinds); }
    void setPickUpEquipLevel(int n) { state().settings().pickUpEquipLevel = static_cast<int8_t>(n); }
    void setPickUpEquipQuality(int n) { state().settings().pickUpEquipQuality = static_cast<int8_t>(n); }

    static int thresholdOf(int choice) { return HangUpState::thresholdOf(choice); }

private:
    CGameHangUp() = default;
    static HangUpState& state() { return HangUpState::get(); }

    void refreshAll();
    void refreshChoice(const char* prefix, int choice, int count);
    void refreshToggle(const char* name, bool on);
    void refreshBloodPools();
    void bindPotionPage();
    void bindHangUpPage();

    static constexpr auto kBuildStep = &CGameHangUp::Init;
    static constexpr auto kReleaseStep = &CGameHangUp::UnInit;
    UI* m_potionPage = nullptr;
    UI* m_hangUpPage = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CGameHangUp::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CGameHangUp::UnInit, panelroot::When::BuildFirst>;
};
