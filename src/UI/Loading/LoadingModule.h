#pragma once
// The loading screen: one of four full-screen pictures chosen at random with the
// "LoadingUI.ui" layout on top, shown while the game is busy. It can draw itself outside the
// engine's scene drawing, one frame per UpdateLoading (clear, draw, present).

#include "UI/UI/PanelLife.h"
#include "common/Singleton.h"

class UI;

class LoadingModule : public Singleton<LoadingModule, Tag_Singleton_Auto> {
public:
    LoadingModule();
    virtual ~LoadingModule();
    LoadingModule(const LoadingModule&) = delete;
    LoadingModule& operator=(const LoadingModule&) = delete;

    // Loads and shows the screen's root.
    void Initialize();
    // Hides and removes the screen's root, if loaded.
    void UnInitialize();
    // Chooses and loads the picture (kept until ExitLoading), shows the screen.
    void EnterLoading();
    // One loading frame drawn by the module itself.
    void UpdateLoading();
    void BeginDraw();
    void EndDraw();
    void ExitLoading();
    bool IsInLoading() const { return m_bInLoading; }

    UI* GetScreen() const { return m_pScreen; }
    // The chosen picture's pack path; empty when none is chosen.
    const char* GetPicturePath() const { return m_szPicture; }

private:
    UI* m_pScreen = nullptr;
    char m_szPicture[64] = {};
    bool m_bInLoading = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&LoadingModule::UnInitialize, panelroot::When::Always>;
};
