#pragma once
// Sitting down and meditating: alone, beside the hero's fighting companion, or beside another
// player. The server decides and broadcasts every sit state; this object asks, places the two
// sitters, shows the marker, the elapsed time and the gains, and offers the nearby players who
// sit alone so the hero can walk over and join one of them. The hero also sits by itself after
// standing idle for a minute.

#include <cstdint>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Actor/HeroSit.h"

class UI;
namespace pk {
struct SCRequestSit;
struct SCSitBroadcast;
struct SCViewSitInfo;
}  // namespace pk

// The HUD's sit button: sits down or stands up.
void onRequestSitDown();

class CSitDown : public panelroot::Life<CSitDown> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRows = 5;
    static constexpr int kSeatOffset = 60;
    static constexpr int kSeatReach = 9;
    static constexpr float kIdleSeconds = 60.f;
    static constexpr int kNoPartnerMap = 24;
    static constexpr int kBathMap = 600;

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }

    void update(float dt);
    void updatePlayerList();
    void showPlayerList();
    void updateSitDownInfo(const pk::SCViewSitInfo* msg);
    void SetSitDownInfo();
    void enterSitDown(int mode, int64_t partnerId);
    void breakSitDown();
    void SitDown(const pk::SCRequestSit* msg);
    void SitDownBC(const pk::SCSitBroadcast* msg);
    void setAnimation(bool show, int mode);

    int64_t getPlayerID(int row) const { return row >= 0 && row < kRows ? m_rowIds[row] : 0; }
    void setRequest(bool pending, int64_t id) {
        m_bRequest = pending;
        m_requestId = id;
    }
    bool isRequestPending() const { return m_bRequest; }
    const std::vector<int64_t>& candidates() const { return m_candidates; }
    float elapsed() const { return m_fElapsed; }
    int gain(int i) const { return i >= 0 && i < 4 ? m_gains[i] : 0; }
    int64_t partnerId() const { return m_partnerId; }
    static float idleTimer() { return s_idleTimer; }
    static void resetIdleTimer() { s_idleTimer = 0.01f; }

    // The seat beside a sitter at `x`: left of it for a hero of sex 0, right of it otherwise.
    static int seatX(int x, int heroSex) { return heroSex == 0 ? x - kSeatOffset : x + kSeatOffset; }

    static void OnClickSitDownList(UI* widget, void* data);
    static void OnBtnSitDownInfo(UI* widget, void* data);
    static void OnClickPlayer(UI* widget, void* data);

private:
    CSitDown() = default;
    // The end of a sit the hero was in (`was`, for the tip).
    void standUp(int was);

    UI* m_pSitBar = nullptr;       // "main_dazuo.ui", loaded by the HUD
    UI* m_pPartnerList = nullptr;  // "main_dazuo1.ui"
    UI* m_pInfo = nullptr;         // "main_dazuo2.ui"
    UI* m_pMarker = nullptr;       // "main_dazuo4.ui", loaded by the HUD
    UI* m_rows[kRows] = {};
    int64_t m_rowIds[kRows] = {};
    std::vector<int64_t> m_candidates;
    int64_t m_partnerId = 0;
    float m_fElapsed = 0.f;
    int m_gains[4] = {};
    bool m_bRequest = false;
    int64_t m_requestId = 0;
    int m_lastState = 0;  // the hero's sit state on the previous frame

    static float s_idleTimer;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CSitDown::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CSitDown::unInit, panelroot::When::BuildFirst>;
};
