#pragma once
// The quiz window: runs the server's quiz through timed phases on the client's clock (count-down,
// then per question reading, answering and the result), lets the player choose and commit one
// of four answers, spends the three helps and lists the best players. The phases run whether
// the window is open or not; the chosen answer goes out when the result phase begins.
// The phases count the engine's clock, not the frames' times: the director caps one frame's
// time, so under load a frame-timed phase runs slow and the server's answer window closes
// before the choice goes out.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/toplist_fwd.h"

class UI;

enum QuizPhase : int {
    QuizPhase_None = -1,
    QuizPhase_CountDown = 0,
    QuizPhase_Read = 1,
    QuizPhase_Answer = 2,
    QuizPhase_Announce = 3,
    QuizPhase_Ended = 4,
};

// The phases live on the one object and run whether or not the window is built: the messages
// and the frame drive them through `quiz()`; a phase change, opening or `instance()` builds the
// window.
class CQuestionAndAnswerUI : public panelroot::Life<CQuestionAndAnswerUI> {
    friend struct panelroot::LifeAccess;

public:
    // The quiz, its window built or not; never builds the window.
    static CQuestionAndAnswerUI* quiz() { return &object(); }
    virtual ~CQuestionAndAnswerUI() = default;

    void init();
    void uninit();
    void open();
    void close();
    bool isOpen() const { return m_open; }
    void changeState(int phase);
    virtual void update(float dt);
    void setupRankList();

    void onSelect(int slot);
    void commit(float seconds);
    void useSpecialFunc(int type);
    void chooseRightAnswer();
    void eliminate2Err();
    void commit_resp(pk::U2GS_AnswerCommitRet* msg);
    void onUseSpecialFuncRet(pk::U2GS_AnswerSpecialRet* msg);
    void configUIVisibility();
    void onSelectListItem(void* data);

    // Read by tests and the log.
    int phase() const { return m_phase; }
    int pendingHelp() const { return m_pendingHelp; }
    int rightSlot() const { return m_rightSlot; }
    float remainingTime() const { return m_remain; }
    bool isCommitted() const { return m_committed; }
    int committedAnswer() const { return m_commitAnswer; }
    int commitSeconds() const { return m_commitSeconds; }
    bool slotEnabled(int slot) const { return slot >= 0 && slot < 4 && m_slots[slot].enabled; }
    bool slotSelected(int slot) const { return slot >= 0 && slot < 4 && m_slots[slot].selected; }
    int slotAnswer(int slot) const { return slot >= 0 && slot < 4 ? m_slots[slot].answer : -1; }
    bool lastRight() const { return m_right; }
    int lastPoints() const { return m_points; }
    UI* root() const { return m_root; }

    static void onBtnClick_Close(UI*, void*);
    static void onBtnClick_ChooseRightAnswer(UI*, void*);
    static void onBtnClick_Eliminate2Err(UI*, void*);
    static void onBtnClick_DoubleScore(UI*, void*);
    static void onBtnClick_CommitAnswer(UI*, void*);
    static void onSelectAnswer(UI*, void*);
    static void onSelectListItem(UI*, void*);

private:
    CQuestionAndAnswerUI();
    static constexpr auto kReleaseStep = &CQuestionAndAnswerUI::uninit;
    using Step = void (CQuestionAndAnswerUI::*)();

    void beginCountDown();
    void endCountDown() {}
    void beginRead();
    void endRead() {}
    void beginAnswer();
    void endAnswer();
    void beginAnnounceResult();
    void endAnnounceResult() {}
    void endQA();
    void setupReadUI();
    // The phase starts now, or, when the timer moves on to it, when the phase before it ended.
    void startPhase(int phase, double length);
    // One step of the timer at engine time `now`; true when it moved on to a next phase.
    bool advance(double now);
    void showHelpTexts(bool hide);
    void setState(const std::string& text);
    std::string helpName(int type) const;

    int32_t m_phase = QuizPhase_None;
    int32_t m_pendingHelp = -1;
    int32_t m_rightSlot = 0;
    float m_remain = 0.f;
    double m_shown = 0.0;
    double m_length = 0.0;
    double m_started = 0.0;
    // The engine time a begin step run from the timer starts its phase at (negative: now).
    double m_nextStart = -1.0;
    Step m_begin[5] = {};
    Step m_end[5] = {};
    bool m_open = false;

    UI* m_root = nullptr;
    UI* m_myPoint = nullptr;
    UI* m_topic = nullptr;
    UI* m_progress = nullptr;
    UI* m_title = nullptr;
    UI* m_time = nullptr;
    UI* m_rankList = nullptr;
    UI* m_helpBtn[3] = {};
    std::string m_helpCaption[3];
    UI* m_commit = nullptr;
    UI* m_4Text = nullptr;
    UI* m_text4 = nullptr;
    UI* m_textNSF = nullptr;
    UI* m_textVipSF = nullptr;
    UI* m_stateInfo = nullptr;

    struct Slot {
        UI* text = nullptr;
        UI* button = nullptr;
        UI* mark = nullptr;
        UI* mark2 = nullptr;
        UI* cover = nullptr;
        int32_t answer = 0;
        bool enabled = true;
        bool selected = false;
    };
    Slot m_slots[4];

    bool m_committed = false;
    bool m_right = false;
    int32_t m_points = 0;
    int32_t m_commitAnswer = -1;
    int32_t m_commitSeconds = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CQuestionAndAnswerUI::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CQuestionAndAnswerUI::uninit, panelroot::When::Always>;
};
