#pragma once
// Game state 8, the world itself: enters, ticks and tears down the in-game modules, runs the
// in-game loading screen of each map change, and sends the heartbeat that keeps the
// game-server connection alive.

#include <string>

#include "common/RunState.h"

enum enMSG : int;
class UI;

class CGameState : public CRunState {
public:
    CGameState();
    ~CGameState() override;

    void EnterState() override;
    void OnUpdate(float dt) override;
    void OnDraw() override;
    void OnDestroy() override;
    // The world goes when the scene removes the state, even while the frame's pool still holds
    // a state made this frame: the next state builds its screen on the same layer right after.
    void cleanup() override;

    // Called for every map change: raises the loading counter and shows the loading screen.
    void showInGameLoading();
    bool isLoading() const { return m_iLoadingCount > 0; }
    int getLoadingCount() const { return m_iLoadingCount; }
    // Shows the in-game loading screen ("LoadingUI.ui" over one of the loading pictures);
    // nothing when it is already up.
    void beginLoading();
    void endLoading();
    UI* getLoadingUI() const { return m_pLoadingUI; }
    const std::string& getLoadingImage() const { return m_strLoadingImage; }

    // One latency sample from a heartbeat answer.
    void getNetInfo();
    // Shows the network-state icon for a latency in milliseconds.
    void showNetStateBtn(int milliseconds);
    // The last latency shown (-1 before the first).
    int getShownNetValue() const { return m_iShownNetValue; }
    // The icon for a latency: 0 fast (0 to 100), 1 normal (101 to 299), 2 slow (300 and
    // above), -1 for a negative value (nothing changes).
    static int netStateIconFor(int milliseconds);

    // The last heartbeat's send time in the world (the heartbeat thread writes it too).
    void setHeartBeatSendTime(int milliseconds);
    int getHeartBeatSendTime() const;

    // Handlers of the kick-out, the enter-game result and the heartbeat's answer.
    static void onPlayerKickOuted(int reason);
    static void onSelPlayerResult(int result);
    static void onHeartBeatAck();
    // The text shown for a kick-out reason (0 to 4); 0 for any other reason, which shows no box.
    static int kickOutTextId(int reason);

    // How long a later loading end keeps the loading screen on view, in milliseconds.
    static constexpr int kLoadingHoldMs = 1000;

private:
    int m_iLoadingCount = 1;
    UI* m_pLoadingUI = nullptr;
    std::string m_strLoadingImage;
    int m_iNetSampleCount = 0;
    int m_aNetSamples[3] = {0, 0, 0};
    bool m_bFirstNetInfo = true;
    bool m_bFirstLoading = true;
    int m_iShownNetValue = -1;
    bool m_bDamagedMapShown = false;  // the repair was offered for a damaged map this visit
    bool m_bLeft = false;             // the world's teardown has run

    void finishLoading();
    // Claims the update reward owed once the full resources are present.
    void claimUpdateReward();
    // A map whose scene file was refused shows the damaged-files notice, whose button repairs.
    void offerRepairOfDamagedMap();
};

// Sends the heartbeat when it is due: states 6 to 9 only, at most once in 10 seconds, with the
// hero's speed (0 without a hero). Called by the per-frame updates of those states (main thread).
void ClientToGSOnHeart();
// The background heartbeat thread's beat: the same send on the facts the main thread published
// last; it touches no game object.
void ClientToGSOnHeartFromThread();
// Main thread: publishes the game state and the hero's speed for the heartbeat thread (each
// frame, at each state change, and before the background entry starts the thread).
void publishHeartBeatFacts();
// The scene is gone: no state, no hero.
void forgetHeartBeatFacts();
// The engine clock's whole seconds at the last heartbeat send (0 before the first).
int lastHeartBeatSeconds();
// The kick-out box's answer: back to the login screen whatever was pressed.
void MessageBoxFunKickOut(enMSG msg, void* a, void* b);
