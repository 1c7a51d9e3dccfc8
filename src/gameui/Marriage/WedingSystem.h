#pragma once
// The hero's marriage: the five marriage windows (main window at the wedding NPC, wedding-type
// chooser, proposal answer, divorce answer, the two in-wedding icons), the wedding route table,
// the procession that walks the hero along the route points, the three-stage ceremony of the
// two partners, and the wedding-running flag other features read. Main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;

// One row of the route table "jiehunzuobiao": the map and the point of each partner.
struct RoutData {
    int id = 0;
    int map = 0;
    int map_x1 = 0;  // partner of sex 0
    int map_y1 = 0;
    int map_x2 = 0;  // partner of sex 1
    int map_y2 = 0;
    ~RoutData() = default;
};

// Built again once the UI manager holds another root under one of its windows' files.
class WedingSystem : public panelroot::Life<WedingSystem, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMainButtons = 7;
    static constexpr int kTypeButtons = 3;
    // The hero stands at a route point when closer than this horizontally.
    static constexpr float kArriveDistance = 10.f;
    // State flag the server sets on the hero when the procession body goes on.
    static constexpr unsigned int kProcessionFlag = 0x800000;

    // Builds the windows whenever they are not built.
    static WedingSystem* Instance() { return instance(); }
    // True while the hero's wedding procession runs (never builds the windows).
    static bool isInWedding();

    virtual ~WedingSystem();
    virtual long long getplayerId() const { return playerId; }
    virtual void setplayerId(long long id) { playerId = id; }

    void Init();
    void UniInit();
    void update(float dt);
    void initRoutCfg();
    // The hero's current destination; false without a hero or without route points.
    bool makeDesPoint(eng::Point& out) const;
    bool isEndDes();
    void reSatrtWedding();
    void startweding(int slot);
    void setWeddingPlayerAnim(int slot, long long id);
    void endWeding();
    void resetWedingParm();
    void setIndex(int index);
    void ResetRouteIndex(int a, int b);
    void AfterDress();
    void showInviteUI(bool show);
    void HideInviteUI();
    void setBtnSelect(int n);
    void ShowWedingMainUI(bool show);
    void ShowWedingTypeChoseUI(bool show);
    void ShowWedingAgreeUI(bool show);
    void ShowDivorceUI(bool show);
    void SetWedingAgreeInfo(const std::string& name);
    // A stored invitation (server text); a second one waits until the icon was touched.
    void onInvite(const std::string& text);
    // The reminder icon of the invitation was touched: the question box, the flag cleared.
    void answerInvite();

    // ---- state read by the handlers and the tests ----
    bool isLoaded() const { return m_initialised; }
    bool hasStoredInvite() const { return hasInvite; }
    const std::string& getInviteText() const { return inviteText; }
    bool isNeedRedress() const { return needRedress; }
    int getRouteIndex(int sex) const { return sex == 1 ? routeIndex[1] : routeIndex[0]; }
    // The hero's own route index and the spouse's (-1 without a hero).
    int ownIndex() const;
    int otherIndex() const;
    const std::vector<RoutData>& getRoutes() const { return routes; }
    int getCeremonyStage(int slot) const { return validSlot(slot) ? ceremonyStage[slot] : 0; }
    long long getCeremonyActor(int slot) const { return validSlot(slot) ? ceremonyActorId[slot] : 0; }
    float getStageTimer(int slot) const { return validSlot(slot) ? stageTimer[slot] : 0.f; }
    UI* getMainUI() const { return mainUI; }
    UI* getTypeUI() const { return typeUI; }
    UI* getAgreeUI() const { return agreeUI; }
    UI* getDivorceUI() const { return divorceUI; }
    UI* getInviteUI() const { return inviteUI; }
    UI* getMainButton(int i) const { return i >= 0 && i < kMainButtons ? mainButtons[i] : nullptr; }

private:
    // The route index after `index`, no further than one past the road's end.
    int nextRouteIndex(int index) const;
    WedingSystem() = default;
    WedingSystem(const WedingSystem&) = delete;
    WedingSystem& operator=(const WedingSystem&) = delete;
    static constexpr auto kBuildStep = &WedingSystem::Init;
    static constexpr auto kReleaseStep = &WedingSystem::UniInit;
    static bool validSlot(int slot) { return slot == 0 || slot == 1; }
    void forgetWidgets();
    // A kept window root is no longer the one the UI manager holds.
    bool rootGone() const;
    int& ownSlot();
    void walkTo(int index, bool wedding);
    void updateCeremony(float dt);

    long long playerId = 0;
    std::string inviteText;
    bool hasInvite = false;
    UI* mainUI = nullptr;
    UI* mainButtons[kMainButtons] = {};
    UI* typeUI = nullptr;
    UI* typeButtons[kTypeButtons] = {};
    UI* agreeUI = nullptr;
    UI* mainPicture = nullptr;
    UI* agreeText = nullptr;
    UI* divorceUI = nullptr;
    UI* inviteUI = nullptr;
    bool needRedress = false;
    int routeIndex[2] = {-1, -1};
    std::vector<RoutData> routes;
    int ceremonyStage[2] = {0, 0};
    long long ceremonyActorId[2] = {0, 0};
    float stageTimer[2] = {0.f, 0.f};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&WedingSystem::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&WedingSystem::UniInit, panelroot::When::BuildFirst>;
};

// Collapses the main screen's short-button strip for the procession.
void StopUsOTherMotionDuringWedding();

// ---- window callbacks ----
void OnBtnToDoWedingAbout(UI* widget, void* data);
void OnBtnToChoseWedingType(UI* widget, void* data);
void OnBtnToCloseWedingUI(UI* widget, void* data);
void OnBtnArgeeMarryOrDivorce(UI* widget, void* data);
void OnBtnDisAgreeMarryOrDivorce(UI* widget, void* data);
void OnBtnInviteFriend(UI* widget, void* data);
void OnBtnWeddingOver(UI* widget, void* data);
void OnBtnCloseWedingHelpUI(UI* widget, void* data);
