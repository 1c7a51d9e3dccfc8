#pragma once
// The guild's standing in the world: the recruiting shout (while the leader has it on, the
// shout text goes to the world chat channel every 300 seconds; the leader edits it in the
// editor "Guild_HH.ui"), the salary display of the salary page, and joining a random open
// guild of the current guild list page. The shout's switches and label live on the guild
// window's information page, which hands them over when it loads. Main thread only.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class UIEditNew;

class CGuildWorld : public panelroot::Life<CGuildWorld> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_HH.ui";
    static constexpr float kShoutInterval = 300.f;

    ~CGuildWorld();
    void Init();
    void UnInit();
    void ShowWorldUI(bool show);
    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UIEditNew* getEdit() const { return m_edit; }

    // ---- the shout ----
    // The information page's "on" switch ("star1"), "off" switch ("stop1") and shout label
    // ("null222222"); null forgets them.
    void bindShoutWidgets(UI* start, UI* stop, UI* label);
    // Switches the shout on or off and tells the server; announcing shows when the next shout
    // goes out.
    void SetStart(bool on, bool announce);
    // The per-frame tick (the guild window's update calls it).
    void Update(float dt);
    // A typed text (fromServer false) or the server's; a forbidden word keeps the old text.
    void SetWorldText(const std::string& text, bool fromServer);
    // The guild's shout text as typed (kept in `Guild`, which the full guild info also fills).
    const std::string& getGuildWorld() const;
    bool isShoutOn() const { return m_shoutOn; }
    float getCountdown() const { return m_countdown; }
    // A fresh countdown (the guild window's load).
    void resetCountdown() { m_countdown = kShoutInterval; }

    // ---- salary and random join ----
    // Fills the salary page ("Guild_salary.ui") from the guild's salary record.
    static void drawSalary(UI* page);
    // Asks to join a random guild of the list page that has room, joins automatically and
    // takes the hero's level; tip 2286 without one.
    static void SendToRandom();

    static void CGuildWorldBtnFun(UI* widget, void* data);
    // The shout label of the information page: the editor, for the leader only.
    static void OnBtnOpenWorld(UI* widget, void* data);
    // The shout switches: tag 1 on, tag 0 off.
    static void gGuildWorldBtn(UI* widget, void* data);
    static void onBtnRandowJion(UI* widget, void* data);

private:
    CGuildWorld() = default;
    static constexpr auto kBuildStep = &CGuildWorld::Init;
    static constexpr auto kReleaseStep = &CGuildWorld::UnInit;
    bool heroIsLeader() const;
    void sendState() const;
    UI* m_root = nullptr;
    UIEditNew* m_edit = nullptr;
    bool m_shoutOn = false;
    float m_countdown = kShoutInterval;
    UI* m_start = nullptr;
    UI* m_stop = nullptr;
    UI* m_label = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuildWorld::UnInit, panelroot::When::Always>;
};
