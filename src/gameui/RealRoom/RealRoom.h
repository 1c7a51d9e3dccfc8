#pragma once
// The dice guessing room on map 537: "shaizi.ui" over the scene, a guess of small or big, a
// 3-second roll, then the rolled face and the outcome for another 3 seconds.

#include "UI/UI/PanelLife.h"

class UI;
class UIAnimation;

// Built again once the UI manager no longer holds its root.
class RealRoom : public panelroot::Life<RealRoom, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMap = 537;
    static constexpr float kRollSeconds = 3.f;
    static constexpr float kFaceSeconds = 3.f;

    virtual ~RealRoom();

    void init();
    void uninit();
    void showShaiZi(bool show);
    bool isShow() const;
    void clearResult();
    void enterRoom(int param);
    // The entry question of the dice icon.
    void showSelect();
    void setOriginGuess(bool big) { m_guess = big ? 1 : 0; }
    int gtOriginGuess() const { return m_guess; }
    // The small (0) and big (1) buttons.
    void guess(int which);
    void onPoint(int point);
    void onEnterResult(int result);
    void showAnim();
    void disableAnim();
    void showNum(int point);
    void showTishi(bool won);
    void update(float dt);
    // The map change: shown on the dice map, hidden elsewhere.
    void onMapChanged(int mapId);

    bool rolling() const { return m_rolling; }
    bool guessPending() const { return m_guessPending; }
    bool faceShown() const { return m_faceShown; }
    bool won() const { return m_won; }
    UI* getRoot() const { return m_root; }

    static void onMinBtn(UI*, void*);
    static void onBigBtn(UI*, void*);

private:
    static constexpr auto kReleaseStep = &RealRoom::uninit;
    bool rootGone();
    void clearFields();

    UI* m_small = nullptr;
    UI* m_big = nullptr;
    UIAnimation* m_effect = nullptr;
    UI* m_face = nullptr;
    UI* m_result = nullptr;
    int m_guess = 0;
    float m_rollTime = 0.f;
    float m_faceTime = 0.f;
    bool m_rolling = false;
    bool m_guessPending = false;
    UI* m_root = nullptr;
    bool m_faceShown = false;
    int m_point = 0;
    bool m_won = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&RealRoom::update>;
};
