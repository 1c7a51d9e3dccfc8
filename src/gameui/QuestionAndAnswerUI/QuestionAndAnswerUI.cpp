/*
 * Steps the quiz through its phases, draws each one and collects the player's answer. A message
 * enters through changeState, whose begin step calls startPhase to set the clock and then fills
 * the widgets; from there update calls advance, which shows the seconds and moves reading on to
 * answering and answering on to the result. Taps change the slots, m_pendingHelp and m_committed,
 * and configUIVisibility derives what is visible from these and m_phase, so they must be set
 * before it runs. The question itself is held by CQuestionManager and has to be stored there
 * before a phase begins.
 */
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"

#include <algorithm>
#include <cmath>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Clock.h"
#include "game/Actor/Hero.h"
#include "gameui/QuestionAndAnswerUI/QuestionManager.h"
#include "protocol/toplist.h"

namespace {
constexpr const char* kLayout = "QuestionsAndAnswers.ui";
constexpr const char* kLetters[4] = {"A", "B", "C", "D"};
constexpr const char* kPrefixes[4] = {"A.", "B.", "C.", "D."};
constexpr double kReadSeconds = 9.0;
constexpr double kAnswerSeconds = 10.0;
constexpr double kAnnounceSeconds = 5.0;
// Phases one frame may end: a frame longer than a question still sends the choice.
constexpr int kPhasesPerFrame = 4;
constexpr int kRowHeight = 50;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// The second number in the help captions. It limits nothing itself; isCanUseSpecialFunc decides on
// the count the server sent.
int mostUses() {
    CHero* hero = currentHero();
    return hero && hero->getVIPLevel() > 0 ? 2 : 1;
}

int slotAnswerNumber(const pk::GS2U_AnswerQuestion& q, int slot) {
    const int8_t numbers[4] = {q.answerSlot1, q.answerSlot2, q.answerSlot3, q.answerSlot4};
    return numbers[slot];
}
}  // namespace

CQuestionAndAnswerUI::CQuestionAndAnswerUI() {
    uninit();
    CQuestionManager::instance()->init();
    // Both tables are indexed by QuizPhase, so entry 1 must belong to QuizPhase_Read. The fifth
    // entry stays null, as advance only uses indices 0 to 3.
    m_begin[0] = &CQuestionAndAnswerUI::beginCountDown;
    m_begin[1] = &CQuestionAndAnswerUI::beginRead;
    m_begin[2] = &CQuestionAndAnswerUI::beginAnswer;
    m_begin[3] = &CQuestionAndAnswerUI::beginAnnounceResult;
    m_end[0] = &CQuestionAndAnswerUI::endCountDown;
    m_end[1] = &CQuestionAndAnswerUI::endRead;
    m_end[2] = &CQuestionAndAnswerUI::endAnswer;
    m_end[3] = &CQuestionAndAnswerUI::endAnnounceResult;
}

void CQuestionAndAnswerUI::init() {
    UIManager* manager = UIManager::Instance();
    if (UI* held = manager->findUI(kLayout)) {
        m_root = held;
        return;
    }
    m_root = manager->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    UI* root = m_root;
    auto find = [root](const std::string& name) { return panelroot::child(root, name); };
    if (UI* quit = find("btnQuit")) quit->setEvent(TEventType_TouchEnded, &onBtnClick_Close, nullptr);
    // The order must follow the help types 0 to 2, because showHelpTexts passes the same index to
    // getSpecialFuncRemain.
    const UIEventFun helps[3] = {&onBtnClick_ChooseRightAnswer, &onBtnClick_Eliminate2Err,
                                 &onBtnClick_DoubleScore};
    for (int i = 0; i < 3; ++i) {
        m_helpBtn[i] = find(SafeFormat("Button1%d", i + 1));
        if (!m_helpBtn[i]) continue;
        m_helpBtn[i]->setEvent(TEventType_TouchEnded, helps[i], nullptr);
        // Keeps the plain caption, since showHelpTexts replaces the button's text with the caption
        // plus a count and would otherwise append to its own output.
        m_helpCaption[i] = m_helpBtn[i]->getText();
    }
    if ((m_time = find("Time"))) m_time->setText(std::string());
    m_title = find("Text");
    if ((m_myPoint = find("MyPoint"))) m_myPoint->setText(0);
    if ((m_progress = find("progress"))) m_progress->setText(std::string("0/0"));
    if ((m_commit = find("commit")))
        m_commit->setEvent(TEventType_TouchEnded, &onBtnClick_CommitAnswer, nullptr);
    m_rankList = find("ranklist");
    m_topic = find("6TopicInfo");
    m_4Text = find("4Text");
    m_text4 = find("Text4");
    m_textNSF = find("TextNSF");
    m_textVipSF = find("TextVipSF");
    if ((m_stateInfo = find("state_info"))) {
        m_stateInfo->setIgnoreTouch(true);
        m_stateInfo->setText(std::string());
    }
    // Slot 0 is found as ABtn, AInfo, disable_A, ChooseUI12 and ChooseUI1, slot 3 as DBtn, DInfo,
    // disable_D, ChooseUI15 and ChooseUI4. The tag carries the slot number to onSelectAnswer.
    for (int i = 0; i < 4; ++i) {
        Slot& s = m_slots[i];
        if ((s.button = find(SafeFormat("%sBtn", kLetters[i])))) {
            s.button->setEvent(TEventType_TouchEnded, &onSelectAnswer, nullptr);
            s.button->setTag(i);
        }
        s.mark = find(SafeFormat("ChooseUI%d", 12 + i));
        s.mark2 = find(SafeFormat("ChooseUI%d", 1 + i));
        s.text = find(SafeFormat("%sInfo", kLetters[i]));
        s.cover = find(SafeFormat("disable_%s", kLetters[i]));
        for (UI* w : {s.mark, s.mark2, s.text, s.cover})
            if (w) w->setIgnoreTouch(true);
        if (s.cover) s.cover->Top();
        s.enabled = true;
        s.selected = false;
    }
    configUIVisibility();
    if (m_topic) m_topic->setText(CText::GetText(m_phase == QuizPhase_None ? 869 : 868), 20, 34);
    m_initialised = true;
    // A rank list that came before the window was built shows at once.
    setupRankList();
}

void CQuestionAndAnswerUI::uninit() {
    m_initialised = false;
    m_root = m_myPoint = m_topic = m_progress = m_title = m_time = m_rankList = nullptr;
    m_commit = m_4Text = m_text4 = m_textNSF = m_textVipSF = m_stateInfo = nullptr;
    for (UI*& b : m_helpBtn) b = nullptr;
    for (Slot& s : m_slots) s = Slot{};
    m_phase = QuizPhase_None;
    m_remain = 0.f;
    m_shown = m_length = m_started = 0.0;
    m_nextStart = -1.0;
    m_open = false;
    m_pendingHelp = -1;
    m_committed = false;
}

void CQuestionAndAnswerUI::open() {
    if (!m_root) init();
    if (!m_root || m_open) return;
    m_open = true;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    Log::GetInstance()->info_out("quiz window opened");
}

void CQuestionAndAnswerUI::close() {
    if (!m_open) return;
    m_open = false;
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

// Answering and the result are not accepted here, as only advance leads to them; any other value
// leaves the phase alone. The window is built first so that the begin steps find their widgets,
// but they check each pointer and also run without it.
void CQuestionAndAnswerUI::changeState(int phase) {
    if (!m_root) init();
    switch (phase) {
        case QuizPhase_CountDown:
            beginCountDown();
            break;
        case QuizPhase_Read:
            beginRead();
            break;
        case QuizPhase_Ended:
            endQA();
            break;
        default:
            break;
    }
}

void CQuestionAndAnswerUI::startPhase(int phase, double length) {
    m_phase = phase;
    m_length = length;
    m_started = m_nextStart >= 0.0 ? m_nextStart : eng::Clock::now();
    m_remain = static_cast<float>(length);
    // One more than the highest second advance can compute, so the first second is drawn whatever
    // it is.
    m_shown = length + 1.0;
    const pk::GS2U_AnswerQuestion* q = CQuestionManager::instance()->getCurQuestion();
    Log::GetInstance()->info_out("quiz phase %d question %d", phase, q ? q->questionNo : 0);
}

void CQuestionAndAnswerUI::update(float) {
    if (!m_root) return;
    const double now = eng::Clock::now();
    // For example, a frame that comes 25 seconds after a question arrived ends reading and
    // answering in the first two calls, which also sends the answer, and the third call shows a
    // second of the result.
    for (int i = 0; i < kPhasesPerFrame && advance(now); ++i) {
    }
}

bool CQuestionAndAnswerUI::advance(double now) {
    if (m_phase < QuizPhase_CountDown || m_phase > QuizPhase_Announce) return false;
    // After the result the window waits for the next question with no timer.
    if (m_phase == QuizPhase_Announce && m_shown < 0.0) return false;
    const double elapsed = now - m_started;
    m_remain = static_cast<float>(m_length - elapsed);
    if (elapsed <= 0.0) return false;
    // The second due now: L just after the start, down to 0, then -1 once L + 1 seconds have
    // passed. A long frame skips seconds rather than stretching the phase.
    const double due = std::max(std::floor(m_length) + 1.0 - std::ceil(elapsed), -1.0);
    // With a length of 9, 0.5 seconds in gives 9 + 1 - 1 = 9, 9.5 gives 0 and 10.2 gives -1, so
    // reading ends after 10 seconds. The widgets are only touched when this number drops.
    if (due >= m_shown) return false;
    m_shown = due;
    if (m_shown >= 0.0) {
        const int second = static_cast<int>(m_shown);
        if (m_phase == QuizPhase_CountDown) {
            if (m_topic)
                m_topic->setText(SafeFormat(CText::GetText(867).c_str(), second / 60, second % 60), 20, 34);
        } else if (m_time) {
            m_time->setText(SafeFormat("<O=%d>%d</O>", second <= 3 ? 1 : 3, second), 32);
        }
        return false;
    }
    const int ended = m_phase;
    (this->*m_end[ended])();
    // Reading doesn't follow by itself: it begins when the question message calls changeState, so
    // the timer stops here.
    if (ended == QuizPhase_CountDown) {
        m_phase = QuizPhase_Ended;
        Log::GetInstance()->info_out("quiz phase %d question %d", m_phase, 0);
        configUIVisibility();
        return false;
    }
    if (ended == QuizPhase_Read || ended == QuizPhase_Answer) {
        // The next phase runs from the moment this one ended, not from this late frame.
        m_nextStart = m_started + std::floor(m_length) + 1.0;
        (this->*m_begin[ended + 1])();
        // Cleared at once, or a phase begun later by a message would start at this old time.
        m_nextStart = -1.0;
        return true;
    }
    // A negative m_shown in the result phase is what stops advance until the next question.
    m_shown = -1.0;
    return false;
}

void CQuestionAndAnswerUI::beginCountDown() {
    startPhase(QuizPhase_CountDown, static_cast<double>(CQuestionManager::instance()->getCountDown()));
    configUIVisibility();
}

void CQuestionAndAnswerUI::beginRead() {
    startPhase(QuizPhase_Read, kReadSeconds);
    m_pendingHelp = -1;
    // Minus one in the answer and its time means nothing was committed; without this reset
    // beginAnnounceResult would send the last question's answer again.
    m_commitAnswer = -1;
    m_commitSeconds = -1;
    m_committed = false;
    setupReadUI();
}

// Writes the saved caption with the uses left, taken from the current question, and the most uses,
// as in "(1/2)". With hide set it also hides the buttons, which is done once a help was granted.
void CQuestionAndAnswerUI::showHelpTexts(bool hide) {
    const int most = mostUses();
    CQuestionManager* data = CQuestionManager::instance();
    for (int i = 0; i < 3; ++i) {
        if (!m_helpBtn[i]) continue;
        m_helpBtn[i]->setText(SafeFormat("%s(%d/%d)", m_helpCaption[i], data->getSpecialFuncRemain(i), most));
        if (hide) m_helpBtn[i]->setVisible(false);
    }
}

void CQuestionAndAnswerUI::setupReadUI() {
    m_pendingHelp = -1;
    for (Slot& s : m_slots) {
        s.enabled = true;
        s.selected = false;
    }
    configUIVisibility();
    setState(std::string());
    CQuestionManager* data = CQuestionManager::instance();
    const pk::GS2U_AnswerQuestion* q = data->getCurQuestion();
    if (!q) return;
    if (m_progress) m_progress->setText(SafeFormat("%d/%d", q->questionNo, q->questionCount));
    if (m_myPoint) m_myPoint->setText(SafeFormat("%d", q->score));
    showHelpTexts(false);
    if (m_title) m_title->setText(CText::GetText(864));
    // An id missing from the table leaves the topic empty and the slots with bare prefixes, but
    // their answer numbers are still stored, so a choice can be committed.
    const CQuestion* row = data->getQuestion(q->questionId);
    if (m_topic) m_topic->setText(row ? row->question : std::string(), 20, 33);
    for (int i = 0; i < 4; ++i) {
        const int number = slotAnswerNumber(*q, i);
        // Numbers outside 1 to 4 show the bare prefix and never mark the right slot.
        const bool known = number >= 1 && number <= 4;
        if (m_slots[i].text)
            m_slots[i].text->setText(
                SafeFormat("%s%s", kPrefixes[i], row && known ? row->answers[number - 1] : std::string()), 20,
                33);
        // Stored from 0, and 0 is the right answer, as the table keeps it first. With slot numbers
        // 3, 1, 4, 2, slot A shows answers[2], slot B shows answers[0] and m_rightSlot becomes 1.
        m_slots[i].answer = number - 1;
        if (m_slots[i].answer == 0) m_rightSlot = i;
    }
}

void CQuestionAndAnswerUI::beginAnswer() {
    startPhase(QuizPhase_Answer, kAnswerSeconds);
    m_committed = false;
    m_right = false;
    m_points = 0;
    configUIVisibility();
    if (m_title) m_title->setText(CText::GetText(865));
    // This help, granted while reading, has already selected the right slot, so it is committed
    // with 0 seconds. The call comes after configUIVisibility, which shows the commit button that
    // commit then hides.
    if (m_pendingHelp == QuizHelp_ChooseRight) commit(0.f);
}

void CQuestionAndAnswerUI::endAnswer() {
    if (!m_committed) setState(CText::GetText(870));
}

void CQuestionAndAnswerUI::beginAnnounceResult() {
    startPhase(QuizPhase_Announce, kAnnounceSeconds);
    const pk::GS2U_AnswerQuestion* q = CQuestionManager::instance()->getCurQuestion();
    // Both values stay negative when nothing was committed, and then no message goes out. The
    // answer sent is the table number from 1 to 4, not the slot on screen.
    if (q && m_commitAnswer >= 0 && m_commitSeconds >= 0) {
        pk::U2GS_AnswerCommit out;
        out.questionNo = q->questionNo;
        out.answer = m_commitAnswer;
        out.answerTime = m_commitSeconds;
        out.Send();
        Log::GetInstance()->info_out("COMMIT:%d\t%d\t%d\t", out.questionNo, out.answer, out.answerTime);
    }
    configUIVisibility();
    if (m_title) m_title->setText(CText::GetText(866));
}

void CQuestionAndAnswerUI::endQA() {
    m_phase = QuizPhase_Ended;
    m_remain = 0.f;
    m_shown = 0.0;
    Log::GetInstance()->info_out("quiz phase %d question %d", m_phase, 0);
    configUIVisibility();
    setState(std::string());
    if (m_topic) m_topic->setText(CText::GetText(868), 20, 34);
}

void CQuestionAndAnswerUI::configUIVisibility() {
    if (!m_root) return;
    const bool question = m_phase >= QuizPhase_Read && m_phase <= QuizPhase_Announce;
    // A help request sets m_pendingHelp and a granted one keeps it until the next question, so
    // only one help can be used per question. A refused one sets it back to -1, and another help
    // may be tried.
    const bool helpsOpen = (m_phase == QuizPhase_Read || m_phase == QuizPhase_Answer) && m_pendingHelp < 0;
    for (int i = 0; i < 3; ++i)
        if (m_helpBtn[i]) m_helpBtn[i]->setVisible(helpsOpen);
    for (UI* label : {m_textNSF, m_textVipSF})
        if (label) label->setVisible(helpsOpen);
    if (m_commit) m_commit->setVisible(m_phase == QuizPhase_Answer && !m_committed);
    if (m_time) {
        m_time->setVisible(question);
        if (!question) m_time->setText(std::string());
    }
    if (m_title) m_title->setVisible(question);
    for (const Slot& s : m_slots) {
        if (s.button) s.button->setVisible(question);
        if (s.text) s.text->setVisible(question);
        if (s.mark) s.mark->setVisible(question && s.selected);
        if (s.mark2) s.mark2->setVisible(false);
        // A slot a help or a commit locked keeps its cover; the chosen one stays clear.
        if (s.cover) s.cover->setVisible(question && !s.enabled && !s.selected);
    }
}

// Moves the mark to the tapped slot. Locked slots are passed over, so an eliminated answer can't
// be chosen, and after a commit, which locks all four, the choice stays as it is.
void CQuestionAndAnswerUI::onSelect(int slot) {
    if (m_phase != QuizPhase_Answer) return;
    for (int i = 0; i < 4; ++i) {
        Slot& s = m_slots[i];
        if (!s.enabled || !s.mark) continue;
        s.selected = i == slot;
        s.mark->setVisible(s.selected);
    }
}

// Fixes the selected slot as the answer. A negative time asks for it to be measured here, any
// other value is used as given. A later call leaves the stored answer and time alone.
void CQuestionAndAnswerUI::commit(float seconds) {
    // 4 means that no slot is selected. A selected slot can also hold a value outside 0 to 3 when
    // the server sent an answer number outside 1 to 4. Both cases are refused with a tip, and the
    // button is shown so the player can try again.
    int chosen = 4;
    for (int i = 0; i < 4; ++i)
        if (m_slots[i].selected) {
            chosen = m_slots[i].answer;
            break;
        }
    if (chosen < 0 || chosen > 3) {
        tip(CText::GetText(878));
        if (m_commit) m_commit->setVisible(true);
        return;
    }
    if (!m_committed && CQuestionManager::instance()->getCurQuestion()) {
        m_commitAnswer = chosen + 1;
        // The seconds since the answer phase began, on the clock at the tap.
        const double taken = seconds < 0.f ? kAnswerSeconds - (m_length - (eng::Clock::now() - m_started))
                                           : static_cast<double>(seconds);
        // A tap 3.7 seconds in is stored as 3. The clamp matters because answering lasts 11
        // seconds: a tap at 10.6 is stored as 10.
        m_commitSeconds = static_cast<int>(std::clamp(taken, 0.0, kAnswerSeconds));
        m_committed = true;
        if (m_commit) m_commit->setVisible(false);
    }
    for (Slot& s : m_slots) {
        s.enabled = false;
        if (s.selected) continue;
        if (s.cover) s.cover->setVisible(true);
        if (s.mark) s.mark->setVisible(false);
    }
}

std::string CQuestionAndAnswerUI::helpName(int type) const {
    return CText::GetText(871 + type);
}

void CQuestionAndAnswerUI::useSpecialFunc(int type) {
    if (type < 0 || type > 2) return;
    if (CQuestionManager::instance()->isCanUseSpecialFunc(type)) {
        // Remembered before sending, because onUseSpecialFuncRet takes the type of help from here
        // and not from the reply. The waiting window opened below is closed there whatever the
        // outcome.
        m_pendingHelp = type;
        pk::U2GS_AnswerSpecial out;
        out.helpType = type;
        out.Send();
        CWaitingUI::instance()->Open();
        return;
    }
    tip(SafeFormat("<C=255,0,0>[%s]</C>%s", helpName(type), CText::GetText(877)));
}

void CQuestionAndAnswerUI::chooseRightAnswer() {
    for (int i = 0; i < 4; ++i) {
        m_slots[i].enabled = false;
        m_slots[i].selected = i == m_rightSlot;
    }
}

// The server names two wrong answers by table number. With slot numbers 3, 1, 4, 2 and wrong
// answers 4 and 2, slots C and D are locked. An earlier choice is dropped, as it may be one of
// them.
void CQuestionAndAnswerUI::eliminate2Err() {
    const pk::GS2U_AnswerQuestion* q = CQuestionManager::instance()->getCurQuestion();
    for (Slot& s : m_slots) {
        const int number = s.answer + 1;
        s.enabled = !(q && (number == q->wrongAnswer1 || number == q->wrongAnswer2));
        s.selected = false;
    }
}

void CQuestionAndAnswerUI::setState(const std::string& text) {
    if (m_stateInfo) m_stateInfo->setText(text);
}

void CQuestionAndAnswerUI::commit_resp(pk::U2GS_AnswerCommitRet* msg) {
    m_right = msg && msg->result == 0;
    m_points = msg ? msg->points : 0;
    Log::GetInstance()->info_out("COMMIT RET: %s,%d", m_right ? "RIGHT" : "ERR", m_points);
    const std::string text = m_right ? SafeFormat(CText::GetText(875).c_str(), m_points)
                                     : SafeFormat(CText::GetText(876).c_str(), kLetters[m_rightSlot & 3]);
    tip(text);
    setState(text);
    const pk::GS2U_AnswerQuestion* q = CQuestionManager::instance()->getCurQuestion();
    // Added in 64 bits so that a large score can't overflow. The stored score is not changed; the
    // next question message brings its own.
    if (m_myPoint && q) m_myPoint->setText(SafeFormat("%lld", static_cast<long long>(q->score) + m_points));
}

void CQuestionAndAnswerUI::onUseSpecialFuncRet(pk::U2GS_AnswerSpecialRet* msg) {
    CWaitingUI::instance()->Close();
    const bool valid = m_pendingHelp >= 0 && m_pendingHelp <= 2;
    if (msg && msg->result == 0) {
        // A grant that answers no request of ours has nothing to apply.
        if (!valid) return;
        const std::string text = SafeFormat(CText::GetText(874).c_str(), helpName(m_pendingHelp));
        tip(text);
        setState(text);
        for (UI* label : {m_textNSF, m_textVipSF})
            if (label) label->setVisible(false);
        if (m_pendingHelp == QuizHelp_ChooseRight) chooseRightAnswer();
        if (m_pendingHelp == QuizHelp_EliminateTwo) eliminate2Err();
        showHelpTexts(true);
        Log::GetInstance()->info_out("quiz help %d granted", m_pendingHelp);
        return;
    }
    if (valid) tip(SafeFormat("<C=255,0,0>[%s]</C>%s", helpName(m_pendingHelp), CText::GetText(765)));
    m_pendingHelp = -1;
}

void CQuestionAndAnswerUI::setupRankList() {
    auto* list = dynamic_cast<UIScrollView*>(m_rankList);
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(4);
    list->resetStartPos();
    const std::vector<pk::AnswerTopInfo>* ranks = CQuestionManager::instance()->getRankList();
    if (!ranks) return;
    const int width = list->getWidth();
    for (size_t i = 0; i < ranks->size(); ++i) {
        const pk::AnswerTopInfo& entry = (*ranks)[i];
        UI* row = UI::node();
        row->setSize(width, kRowHeight);
        const int n = static_cast<int>(i);
        // Rows run down from the top: in a list 300 high, row 0 lies at 225 and row 1 at 175.
        row->setPosition(0, list->getHeight() - (n + 1) * kRowHeight - kRowHeight / 2);
        // The row holds a pointer into the manager's vector, which goes stale when that vector
        // changes, so the rows have to be rebuilt after a change. onSelectListItem does nothing
        // with it.
        row->setEvent(TEventType_TouchEnded, &onSelectListItem, const_cast<pk::AnswerTopInfo*>(&entry));
        list->addChild(row);
        // The name is escaped so that markup characters in it show as plain text. Name and score
        // share the row's width at 70 and 30 percent.
        UIText* name =
            UIText::initUITextWithString(SafeFormat("%d.%s", n + 1, StringUtil::escapeRichText(entry.name)),
                                         20.f, eng::Size(0.7f * width, kRowHeight), 33, true);
        name->setPosition(0, name->getHeight() / 2);
        row->addChild(name);
        UIText* score = UIText::initUITextWithString(SafeFormat("%d", entry.score), 20.f,
                                                     eng::Size(0.3f * width, kRowHeight), 33, true);
        score->setPosition(0.7f * width, score->getHeight() / 2.f);
        row->addChild(score);
    }
}

void CQuestionAndAnswerUI::onSelectListItem(void*) {}

void CQuestionAndAnswerUI::onBtnClick_Close(UI*, void*) {
    quiz()->close();
}

void CQuestionAndAnswerUI::onBtnClick_ChooseRightAnswer(UI*, void*) {
    quiz()->useSpecialFunc(QuizHelp_ChooseRight);
}

void CQuestionAndAnswerUI::onBtnClick_Eliminate2Err(UI*, void*) {
    quiz()->useSpecialFunc(QuizHelp_EliminateTwo);
}

void CQuestionAndAnswerUI::onBtnClick_DoubleScore(UI*, void*) {
    quiz()->useSpecialFunc(QuizHelp_DoubleScore);
}

void CQuestionAndAnswerUI::onBtnClick_CommitAnswer(UI*, void*) {
    quiz()->commit(-1.f);
}

void CQuestionAndAnswerUI::onSelectAnswer(UI* widget, void*) {
    if (widget) quiz()->onSelect(widget->getTag());
}

void CQuestionAndAnswerUI::onSelectListItem(UI*, void* data) {
    quiz()->onSelectListItem(data);
}
