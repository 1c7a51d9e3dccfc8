#pragma once
// The show-off card ("XY_xyfx.ui"): the hero with mount and first companion, the hero's name,
// level, fight points and game server. A moment after it opens the Java side captures the
// screen; once the capture is taken the share buttons appear and share the picture.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class UIAnimation;

// Made with `new` on first use and never destroyed; a teardown before then makes nothing.
class CShowUI : public panelroot::Life<CShowUI, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    // The card, built or not (opening builds it).
    static CShowUI* Instance() { return &object(); }
    void ShowMainUI(bool show);
    // Loads the image pack and builds the widgets when needed.
    void Show();
    void CreateHero();
    void CreatePet();
    void CreateMount();
    void SetPlayerInfo();
    // Every frame: the capture 1.5 s after opening, the buttons 2 s after the capture.
    void TakePhotoUpate(float dt);
    // Forgets every widget and returns to the idle state (the in-game state's teardown); a
    // card never opened is left as it is.
    static void Uninit() { releaseIfBuilt(); }

    enum PhotoState { Photo_Wait = 0, Photo_Taken = 1, Photo_Restore = 2, Photo_Idle = 3 };

    bool isInitialised() const { return m_initialised; }
    UI* root() const { return m_root; }
    int photoState() const { return m_photoState; }
    float photoTimer() const { return m_timer; }

    static void onBtnToShare(UI* ui, void* data);
    static void onBtnCloseShowUI(UI* ui, void* data);

private:
    CShowUI() = default;
    void reset();
    static constexpr auto kBuildStep = &CShowUI::Show;
    static constexpr auto kReleaseStep = &CShowUI::reset;

    UI* m_root = nullptr;
    UI* m_share[2] = {};    // "button_31" tag 0, "button_32" tag 1
    UI* m_cover = nullptr;  // "NPCCover11"
    UI* m_close = nullptr;  // "CloseButton1"
    // The animated models: "PlayerShow" in "null5", "ZOREquipmentShow" in "null4", "MountShow"
    // in "null3".
    UIAnimation* m_heroModel = nullptr;
    UIAnimation* m_petModel = nullptr;
    UIAnimation* m_mountModel = nullptr;
    float m_timer = 0.f;
    int m_photoState = Photo_Idle;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CShowUI::TakePhotoUpate>;
    using LeaveStep = panelroot::Step<&CShowUI::Uninit>;
};
