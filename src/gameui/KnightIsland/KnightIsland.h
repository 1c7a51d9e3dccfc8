#pragma once
// The hang-up maps: the time-type table "attackFactor", the choice panel "XKD.ui" that the
// server's answer opens (remaining amount, one of three time types, the flight to the map
// chosen by the activity entry) and the in-map panel "XKD_Massge.ui" (the type's factor and
// value, the minutes left and the experience gained since entering).

#include <map>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;
namespace pk {
struct GS2U_OnHookMapInfo;
struct GS2U_InHookMapInfo;
}  // namespace pk

struct KnightIslandData {
    int active = 0;  // the time type + 1
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    float factor = 0.f;  // "param4" / 10000
};

class CKnightIslandCfg {
public:
    static CKnightIslandCfg* instance();
    bool init(const char* group);
    const KnightIslandData* GetKnightIslandInfoById(int active) const;

private:
    CKnightIslandCfg();
    std::map<int, KnightIslandData> m_rows;
};

struct GuaJiMapInfo {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

// The index of a time-type button, 0 to 2; the panels keep the time type as index + 1.
enum KnightIslandTimeType : int {
    KnightIslandTimeType_0 = 0,
    KnightIslandTimeType_1,
    KnightIslandTimeType_2
};

// Made by its first build (asking before then makes nothing), built again once the UI manager no
// longer holds its root.
class CKnightIsland : public panelroot::Life<CKnightIsland, panelroot::Rebuild::WhenRootGone,
                                             panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "XKD.ui";

    bool Init();
    void UnInit();
    void SetMapInfo(GuaJiMapInfo& info);
    const GuaJiMapInfo& getMapInfo() const { return m_target; }
    void SetGuaJiMapInitInfo(pk::GS2U_OnHookMapInfo* msg);
    void SetSelectTimeTypeBtnShow(KnightIslandTimeType index);
    int GetNowType() const { return m_selectedType; }
    int getRemaining() const { return m_remaining; }
    // Sends the flight with the landing point of the hero's level; refused without remaining
    // amount.
    void FlytoMap();
    void IsShowMainUI(bool show);
    void resetData();
    UI* getRoot();

    // The landing point of a hero level on the hang-up map ((0, 0) outside the bands).
    static void landingPoint(int level, int* x, int* y);

private:
    CKnightIsland() = default;
    static constexpr auto kBuildStep = &CKnightIsland::Init;
    static constexpr auto kReleaseStep = &CKnightIsland::UnInit;
    UI* m_root = nullptr;
    int m_selectedType = 0;
    int m_remaining = 0;
    int m_locked = 0;
    int m_serverType = 0;
    GuaJiMapInfo m_target;
};

// As CKnightIsland.
class ShowKnigtIslandInfo : public panelroot::Life<ShowKnigtIslandInfo, panelroot::Rebuild::WhenRootGone,
                                                   panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "XKD_Massge.ui";

    static ShowKnigtIslandInfo* Instance() { return instance(); }

    bool Init();
    void UnInit();
    void SetHookInfo(pk::GS2U_InHookMapInfo* msg);
    void SetMainUIInfo();
    void SetLeftTime(int minutes);
    // A negative gain changes nothing.
    void SetExp(int gain);
    void ResetTime(int minutes);
    // Takes a minute off every 60 seconds while the panel is shown.
    void Update(float dt);
    void IsShowMainUI(bool show);
    bool IsMainUIShow();
    void resetAllData();

    int getMinutesLeft() const { return m_minutes; }
    float getExp() const { return m_exp; }
    UI* getRoot();

private:
    ShowKnigtIslandInfo() = default;
    static constexpr auto kBuildStep = &ShowKnigtIslandInfo::Init;
    static constexpr auto kReleaseStep = &ShowKnigtIslandInfo::UnInit;
    UI* m_root = nullptr;
    int m_type = 0;
    int m_minutes = 0;
    float m_exp = 0.f;
    bool m_shown = false;
    float m_seconds = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&ShowKnigtIslandInfo::UnInit>;
    using FrameStep = panelroot::Step<&ShowKnigtIslandInfo::Update, panelroot::When::BuildFirst>;
};

void OnBtnShowSelectedTag(UI* button, void* data);
void OnBtnFlyToMap(UI* button, void* data);
void OnBtnCloseUI(UI* button, void* data);
void OnBtnLeve(UI* button, void* data);
