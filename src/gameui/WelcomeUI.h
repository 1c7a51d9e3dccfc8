#pragma once
// The welcome window of a new character ("welcome.ui"): a portrait, the greeting and a
// Continue button that closes the window and sends the hero off on the first quest of its
// faction. It opens while that quest is ready to be delivered.

#include "UI/UI/PanelLife.h"

class UI;

class CWelcomeUI : public panelroot::Life<CWelcomeUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "welcome.ui";
    static constexpr const char* kPortrait = "Origin/zor_py.png";
    static constexpr int kGreeting = 660;

    // The first quest of the hero's faction: 100 for faction 0, 1 for faction 1, else 0.
    static int getWhichTask();
    // Opens the window when the task manager knows the first quest and it is ready to deliver;
    // true when it opened.
    static bool openIfQuestReady();
    // Builds the window the first time and shows it.
    void load();
    // Sets the window's visibility; hiding also releases the portrait.
    void show(bool visible);
    void updateUI() {}
    UI* getRoot() const;

    static void OnBtnWelcomeUIContinue(UI* ui, void* data);

    virtual ~CWelcomeUI() = default;

private:
    CWelcomeUI() = default;
};
