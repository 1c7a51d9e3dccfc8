#pragma once
// One playing scene: its lines built from the scene table for the current hero, and the five
// playback states that slide the covers in, type each line out with its speaker's head sliding
// in, hold the line, and slide everything out after the last one.

#include <array>
#include <string>
#include <vector>

#include "game/Actor/StateMachine.h"

class ScenarioModule;
class UI;

enum PlayBookState {
    PlayBookState_CoverEnter = 0,
    PlayBookState_Typing = 1,
    PlayBookState_LineShown = 2,
    PlayBookState_LineExit = 3,
    PlayBookState_NextLine = 4,
};

struct Dialogue {
    int side = -1;
    std::string headImage;  // "Head/NpcHead/<n>.png"
    std::string name;
    std::string message;  // resolved for the hero's sex
    int optionCount = 0;  // 0 a plain line, 1..4 a question
    std::array<std::string, 4> options;

    // Resolves the sex-dependent wording of the message, stores and returns it.
    std::string getNpcDialogue();
};

class PlayBook : public ITransationInfo {
public:
    static constexpr float kCharSeconds = 0.1f;  // typing speed: 10 characters a second
    static constexpr float kLineSeconds = 3.f;   // a shown line waits this long without a tap
    static constexpr float kCoverSpeed = 300.f;
    static constexpr float kHeadOutSpeed = 600.f;

    explicit PlayBook(ScenarioModule* module);
    ~PlayBook() override;
    PlayBook(const PlayBook&) = delete;
    PlayBook& operator=(const PlayBook&) = delete;

    int getStateTransitionInfo(int from, int to) override;
    void onStateExit(int state, int param) override;
    void onStateEnter(int state, int param) override;
    virtual int getPlayBookIdx() { return m_key; }
    virtual void setPlayBookIdx(int key) { m_key = key; }

    // False without a hero or without rows for the scene.
    bool Load(int id);
    // Question mode: stores the key and, without lines, asks the talk source for the question's
    // lines; true when the playbook has lines.
    bool LoadQuesTion(int key);
    // A heart talk's choice on its question line: its answer lines follow and the talk moves on.
    // False when the current line is no question of a talk or the choice is not offered.
    bool ChooseAnswer(int choice);
    void PrepareToPlay();
    void Play(float dt);
    // A tap: moves the playback on at once (lines with options only when forced).
    void EnterNextDialogue(bool force);
    bool IsPlayFinished() const { return m_current >= static_cast<int>(m_lines.size()); }
    void SetLRTalk(bool on) { m_lrTalk = on; }
    void SetProblemId(int id) { m_problemId = id; }
    void Release();

    int getState() const { return m_machine->getCurrentState(); }
    int getCurrentLine() const { return m_current; }
    const std::vector<Dialogue*>& getLines() const { return m_lines; }
    int getShownChars() const { return m_shown; }

    // The byte length of the first `chars` UTF-8 characters of text (a stray byte stops the walk).
    static size_t utf8Prefix(const std::string& text, int chars, bool* complete);

private:
    Dialogue* line() const { return IsPlayFinished() ? nullptr : m_lines[static_cast<size_t>(m_current)]; }
    UI* headOf(const Dialogue& d) const;
    void enterCover();
    void enterTyping();
    void showWholeLine();
    void UpdateCoverEnterAnima(float dt);
    void UpdateNpcIconAnima(float dt);
    bool UpdateCoverFadingAnima(float dt);
    void updateTyping(float dt);

    int m_key = -1;
    std::vector<Dialogue*> m_lines;
    ScenarioModule* m_module;
    int m_current = 0;
    StateMachine* m_machine;
    float m_typing = 0;
    int m_shown = 0;
    bool m_lrTalk = false;
    bool m_hold = false;
    int m_problemId = -1;
    float m_speed = 0;
    float m_accel = 0;
};
