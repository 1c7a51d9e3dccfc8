#pragma once
// Faction change: a yes/no box ("FactionChangeBox.ui") opened from a quest whose first aim
// asks for it; yes sends the request and the server's answer shows as a floating tip, with the
// time left while the change still cools down. The server decides; nothing is checked here.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;

// A cool-down split for display.
struct TIME_CD {
    int days = 0;
    int hours = 0;
    int minutes = 0;
};

// Made once and kept to the end.
class CFaction : public panelroot::Life<CFaction, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "FactionChangeBox.ui";

    // Builds the box when needed and shows it.
    void showFactionBoxUI();
    void init();
    // Forgets the widgets; the box is built again by the next showFactionBoxUI.
    void unInit();
    // Sends the request; always true.
    bool isPlayerCanCFaction();
    // Shows the server's answer as a floating tip.
    void getChangeFactionState(int result, int seconds);
    // The tip of an answer; empty when none shows (a cool-down answer under a second).
    static std::string answerText(int result, int seconds);

    UI* getRoot() const { return m_root; }
    bool isInit() const { return m_initialised; }

    static void OnChangeFaction(UI* ui, void* data);
    static void OnCancalChangeFaction(UI* ui, void* data);

    virtual ~CFaction() = default;

private:
    // Counted as built from construction: only showFactionBoxUI builds the box.
    CFaction() { m_initialised = true; }

    UI* m_root = nullptr;
    UI* m_yes = nullptr;
    UI* m_no = nullptr;
};
