#pragma once
// The small window announcing a newly obtained companion card ("ZOR_BSGet.ui"): name, picture,
// class, step, quality frame and background and power, a sound and three one-shot effects. It
// stays until the player closes it; the HUD's per-frame update hides finished effects.
// A singleton of the in-game state; main thread only.

#include "UI/UI/PanelLife.h"

class UI;

class CZORCardGetUI : public panelroot::Life<CZORCardGetUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kLayout = "ZOR_BSGet.ui";
    static constexpr const char* kSound = "Music/ui_21.spd";
    static constexpr int kEffectAnimation = 29;

    void init();
    void unInit();
    void clearRes();
    // Opens the window for the card (ambit level 0: the card's initial level) or closes it.
    void show(bool show, int petDataId, int ambitLevel);
    // The same, as the roster calls it when a companion arrives; kind 0 closes.
    void show(int petDataId, int ambitLevel, int kind);
    void loadPetInfo(int petDataId, int ambitLevel);
    // Every frame, whether the window is open or not.
    void update(float dt);

    UI* getRoot() const { return root; }
    int getPetDataId() const { return dataId; }
    int getAmbitLevel() const { return ambitLevel; }

private:
    CZORCardGetUI() = default;
    bool m_failed = false;  // the layout could not be built: not retried every frame
    UI* root = nullptr;
    int dataId = 0;
    int ambitLevel = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORCardGetUI::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CZORCardGetUI::unInit, panelroot::When::Always>;
};

void onCloseGetUI(UI* widget, void* data);
