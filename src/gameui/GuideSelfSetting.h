#pragma once
// Hint bubbles that code raises by itself: a small layout with one text, hung on a widget or
// placed on the screen, stepping sideways to catch the eye, kept under an id so that one hint
// never shows twice at once, and removed when its owner stops it or its life runs out.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;

enum GuideShowMode {
    GuideShowMode_Right = 0,
    GuideShowMode_Left = 1,
    GuideShowMode_Up = 2,
    GuideShowMode_Down = 3,
    GuideShowMode_Removed = 4,
};

struct GuideShow {
    static constexpr float kBounce = 0.5f;
    static constexpr float kStep = 40.f;

    UI* widget = nullptr;
    UI* parent = nullptr;
    float bounce = 0.f;
    float elapsed = 0.f;
    float life = 0.f;
    bool hasLife = false;
    int id = 0;
    bool stop = false;
    eng::Point base;
    GuideShowMode mode = GuideShowMode_Right;

    void Init() { bounce = kBounce; }
    void Update(float dt);
    void UnInit();
};

class CGuideSelfSetting : public panelroot::Life<CGuideSelfSetting> {
    friend struct panelroot::LifeAccess;

public:
    // The layout of a mode, null for an unknown mode.
    static const char* layoutFile(int mode);

    void Init();
    void UnInit();
    void Show(int id, UI* parent, GuideShowMode mode, int textId, bool onRight, bool hasLife, float life);
    void Show(int id, const eng::Point& position, GuideShowMode mode, int textId);
    bool isRepeat(int id) const;
    void StopShow(int id);
    void Update(float dt);
    void DeleteData(int id);
    const std::vector<GuideShow>& bubbles() const { return m_list; }

private:
    CGuideSelfSetting() = default;
    static constexpr auto kBuildStep = &CGuideSelfSetting::Init;
    static constexpr auto kReleaseStep = &CGuideSelfSetting::UnInit;
    std::vector<GuideShow> m_list;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuideSelfSetting::UnInit, panelroot::When::BuildFirst>;
};
