// The quiz: its phases on the client's clock, the choice and its commit when the result phase
// begins, the three helps, the answer result and the rank list. The window counts the engine's
// clock, which the tests step by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/DailyCfg.h"
#include "common/base/StringUtil.h"
#include "common/services/LogLines.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/IconRemindPage.h"
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"
#include "gameui/QuestionAndAnswerUI/QuestionManager.h"
#include "protocol/toplist.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

std::string poolText(int n) {
    switch (n) {
        case 867:
            return "T867 %d:%d";
        case 874:
        case 876:
            return "T" + std::to_string(n) + " %s";
        case 875:
            return "T875 %d";
        default:
            return "T" + std::to_string(n);
    }
}

constexpr int kCommitId = 2033;
constexpr int kHelpId = 2035;

class QuizTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        eng::Clock::useManualTime(5000.0);
        setWindow(960, 640);
        useTextPool(1000, poolText);
        hero = testsupport::enterTestHero(registry, 40);
        MessageTips::instance()->unInit();
        data = CQuestionManager::instance();
        data->resetRun();
        quiz = CQuestionAndAnswerUI::quiz();
        quiz->uninit();
        CQuestion q;
        q.id = 7;
        q.question = "Which river?";
        q.answers[0] = "Right";
        q.answers[1] = "Wrong one";
        q.answers[2] = "Wrong two";
        q.answers[3] = "Wrong three";
        data->setQuestions({q});
        connect();
    }
    void TearDown() override {
        quiz->uninit();
        data->resetRun();
        registry.onGameStateLeave();
        PanelTest::TearDown();
        eng::Clock::setSource(nullptr);
    }
    // Question 7 as number `no` of 5; slots A to D show answers 3, 1, 4, 2; help 1 drops 3 and 4.
    pk::GS2U_AnswerQuestion question(int no, int score = 20, int helps = 1) {
        pk::GS2U_AnswerQuestion q;
        q.questionId = 7;
        q.questionNo = static_cast<int8_t>(no);
        q.questionCount = 5;
        q.score = score;
        q.doubleScoreLeft = q.chooseRightLeft = q.eliminateTwoLeft = static_cast<int8_t>(helps);
        q.answerSlot1 = 3;
        q.answerSlot2 = 1;
        q.answerSlot3 = 4;
        q.answerSlot4 = 2;
        q.wrongAnswer1 = 3;
        q.wrongAnswer2 = 4;
        return q;
    }
    void ask(int no, int score = 20, int helps = 1) {
        pk::GS2U_AnswerQuestion q = question(no, score, helps);
        pk::OnGS2U_AnswerQuestion(&q);
    }
    // One frame `seconds` long; the director hands over at most `dt` of it.
    void frame(double seconds, float dt) {
        eng::Clock::advance(seconds);
        quiz->update(dt);
    }
    // Frames of the timer, `seconds` long in steps of `step`.
    void run(float seconds, float step = 0.1f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += step) frame(step, step);
    }
    // With 0 expected: what arrived within a short wait.
    std::vector<testsupport::SentFrame> sent(int id, size_t expected) {
        return expected == 0 ? gameuitest::framesWithId(*m_server, id)
                             : gameuitest::framesWithId(*m_server, id, expected);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CQuestionManager* data = nullptr;
    CQuestionAndAnswerUI* quiz = nullptr;
};

TEST_F(QuizTest, ACountDownShowsEachSecondThenWaitsForTheFirstQuestion) {
    pk::GS2U_AnswerReady ready;
    ready.seconds = 62;
    pk::OnGS2U_AnswerReady(&ready);
    ASSERT_EQ(quiz->phase(), QuizPhase_CountDown);
    std::vector<std::string> shown;
    for (int n = 0; n < 700 && quiz->phase() == QuizPhase_CountDown; ++n) {
        frame(0.1, 0.1f);
        const std::string text = textOf(quiz->root(), "6TopicInfo");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(quiz->phase(), QuizPhase_Ended);
    ASSERT_GE(shown.size(), 63u);
    EXPECT_EQ(shown.front(), "T867 1:2");
    EXPECT_EQ(shown[2], "T867 1:0");
    EXPECT_EQ(shown[3], "T867 0:59");
    EXPECT_EQ(shown[62], "T867 0:0");
}

TEST_F(QuizTest, EachQuestionReadsAnswersAndAnnouncesOnTheClientsClock) {
    const std::vector<std::string> lines = logLinesOf([&] {
        ask(1);
        EXPECT_EQ(quiz->phase(), QuizPhase_Read);
        EXPECT_EQ(textOf(quiz->root(), "progress"), "1/5");
        EXPECT_EQ(textOf(quiz->root(), "6TopicInfo"), "Which river?");
        EXPECT_EQ(textOf(quiz->root(), "AInfo"), "A.Wrong two");
        EXPECT_EQ(textOf(quiz->root(), "BInfo"), "B.Right");
        EXPECT_EQ(quiz->rightSlot(), 1);
        // Reading lasts 10 s, answering 11 s, the result 6 s, counted from the question; then
        // the window waits.
        run(9.9f);
        EXPECT_EQ(quiz->phase(), QuizPhase_Read);
        run(0.2f);
        EXPECT_EQ(quiz->phase(), QuizPhase_Answer);
        EXPECT_EQ(textOf(quiz->root(), "Text"), "T865");
        run(10.6f);
        EXPECT_EQ(quiz->phase(), QuizPhase_Answer);
        run(0.5f);
        EXPECT_EQ(quiz->phase(), QuizPhase_Announce);
        run(30.f);
        EXPECT_EQ(quiz->phase(), QuizPhase_Announce);
    });
    int phases = 0;
    for (const std::string& l : lines)
        if (l.find("quiz phase ") != std::string::npos && l.find(" question 1") != std::string::npos)
            ++phases;
    EXPECT_EQ(phases, 3);
    // Nothing was chosen: nothing goes out and the answer phase says so.
    EXPECT_EQ(textOf(quiz->root(), "state_info"), "T870");
    EXPECT_TRUE(sent(kCommitId, 0).empty());
}

TEST_F(QuizTest, TheChoiceGoesOutWhenTheResultPhaseBeginsWithTheSecondsTaken) {
    struct Case {
        float wait;  // seconds into the answer phase
        int seconds;
    } cases[] = {{0.35f, 0}, {3.3f, 3}, {9.5f, 9}, {10.6f, 10}};
    int expected = 0;
    for (const Case& c : cases) {
        ask(expected + 1);
        run(10.05f, 0.05f);
        ASSERT_EQ(quiz->phase(), QuizPhase_Answer);
        run(c.wait, 0.05f);
        quiz->onSelect(1);
        gameuitest::click(quiz->root()->findUI("commit"));
        EXPECT_TRUE(quiz->isCommitted());
        EXPECT_FALSE(quiz->root()->findUI("commit")->isVisible());
        EXPECT_TRUE(quiz->root()->findUI("disable_A")->isVisible());
        EXPECT_FALSE(quiz->root()->findUI("disable_B")->isVisible());
        EXPECT_EQ(sent(kCommitId, 0).size(), static_cast<size_t>(expected));
        run(11.2f - c.wait, 0.05f);
        ASSERT_EQ(quiz->phase(), QuizPhase_Announce);
        ++expected;
        const auto frames = sent(kCommitId, expected);
        ASSERT_EQ(frames.size(), static_cast<size_t>(expected));
        EXPECT_EQ(gameuitest::ints(frames.back().body), (std::vector<int32_t>{expected, 1, c.seconds}))
            << c.wait;
    }
}

// The director caps one frame's time at half a second, so under load the frames' times fall
// behind the clock, while the game server takes a question's answer for 26 s after it sent it.
// The choice goes out 21 s after the question, late by at most one frame, at any frame rate.
TEST_F(QuizTest, TheChoiceGoesOutBeforeTheServersWindowClosesAtAnyFrameRate) {
    struct Case {
        double frame;    // seconds between frames
        int stallEvery;  // every n-th frame lasts `stall` seconds instead (0: none)
        double stall;
    } cases[] = {{0.1, 0, 0.0}, {0.1, 25, 4.0}, {0.5, 0, 0.0}, {2.5, 0, 0.0}, {6.0, 0, 0.0}};
    size_t expected = 0;
    for (const Case& c : cases) {
        const int no = static_cast<int>(expected) + 1;
        ask(no);
        const double asked = eng::Clock::now();
        double sentAt = -1.0;
        for (int n = 1; sentAt < 0.0 && n < 1000; ++n) {
            const double length = c.stallEvery && n % c.stallEvery == 0 ? c.stall : c.frame;
            frame(length, static_cast<float>(std::min(length, 0.5)));
            // The player takes B, the right answer, on the first frame of the answer phase.
            if (quiz->phase() == QuizPhase_Answer && !quiz->isCommitted()) {
                quiz->onSelect(1);
                quiz->commit(-1.f);
            }
            if (quiz->phase() == QuizPhase_Announce) sentAt = eng::Clock::now();
        }
        ASSERT_GE(sentAt, 0.0) << c.frame;
        const double longest = std::max(c.frame, c.stall);
        EXPECT_GE(sentAt - asked, 21.0 - 1e-6) << c.frame;
        EXPECT_LE(sentAt - asked, 21.0 + longest + 1e-6) << c.frame;
        EXPECT_LT(sentAt - asked, 26.0) << c.frame;
        ++expected;
        const auto frames = sent(kCommitId, expected);
        ASSERT_EQ(frames.size(), expected) << c.frame;
        const std::vector<int32_t> body = gameuitest::ints(frames.back().body);
        ASSERT_EQ(body.size(), 3u);
        EXPECT_EQ(body[0], no);
        EXPECT_EQ(body[1], 1);
        // The seconds taken count from the answer phase's start to the tap.
        EXPECT_LE(body[2], static_cast<int>(longest)) << c.frame;
    }
}

// One long frame shows the second that is due, not the one after the last shown.
TEST_F(QuizTest, ALongFrameSkipsToTheSecondThatIsDue) {
    ask(1);
    frame(0.1, 0.1f);
    EXPECT_EQ(textOf(quiz->root(), "Time"), "<O=3>9</O>");
    frame(4.0, 0.5f);
    EXPECT_EQ(textOf(quiz->root(), "Time"), "<O=3>5</O>");
    // 12.5 s after the question: the answer phase began at 10 s and shows 10 - 2.
    frame(8.4, 0.5f);
    EXPECT_EQ(quiz->phase(), QuizPhase_Answer);
    EXPECT_EQ(textOf(quiz->root(), "Time"), "<O=3>8</O>");
}

TEST_F(QuizTest, ANewQuestionCutsTheAnswerPhaseShortAndDropsTheChoice) {
    ask(1);
    run(10.2f);
    quiz->onSelect(0);
    quiz->commit(-1.f);
    ASSERT_TRUE(quiz->isCommitted());
    ask(2);
    EXPECT_EQ(quiz->phase(), QuizPhase_Read);
    EXPECT_FALSE(quiz->isCommitted());
    EXPECT_EQ(quiz->committedAnswer(), -1);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(quiz->slotEnabled(s) && !quiz->slotSelected(s)) << s;
    run(22.f);
    EXPECT_TRUE(sent(kCommitId, 0).empty());
}

TEST_F(QuizTest, CommittingWithoutAChoiceRecordsNothing) {
    ask(1);
    run(10.2f);
    gameuitest::clearTips();
    quiz->commit(-1.f);
    EXPECT_FALSE(quiz->isCommitted());
    EXPECT_TRUE(quiz->root()->findUI("commit")->isVisible());
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T878"});
}

TEST_F(QuizTest, TheRightAnswerHelpGrantedWhileReadingCommitsAtTheAnswerPhasesStart) {
    ask(3);
    quiz->useSpecialFunc(QuizHelp_ChooseRight);
    const auto asks = sent(kHelpId, 1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(gameuitest::ints(asks[0].body), std::vector<int32_t>{0});
    pk::U2GS_AnswerSpecialRet granted;
    granted.result = 0;
    pk::OnU2GS_AnswerSpecialRet(&granted);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(quiz->slotSelected(s), s == 1) << s;
    EXPECT_FALSE(quiz->root()->findUI("Button11")->isVisible());
    EXPECT_EQ(textOf(quiz->root(), "state_info"), "T874 T871");
    run(10.1f);
    EXPECT_TRUE(quiz->isCommitted());
    EXPECT_EQ(quiz->commitSeconds(), 0);
    EXPECT_TRUE(quiz->root()->findUI("disable_C")->isVisible());
    run(11.1f);
    const auto frames = sent(kCommitId, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(gameuitest::ints(frames[0].body), (std::vector<int32_t>{3, 1, 0}));
}

TEST_F(QuizTest, EliminatingTwoLeavesTheOtherTwoSlotsAndClearsTheChoice) {
    ask(1);
    run(10.2f);
    quiz->onSelect(0);
    quiz->useSpecialFunc(QuizHelp_EliminateTwo);
    pk::U2GS_AnswerSpecialRet granted;
    granted.result = 0;
    pk::OnU2GS_AnswerSpecialRet(&granted);
    // Slots A and C show answers 3 and 4, the eliminated ones.
    const bool enabled[4] = {false, true, false, true};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(quiz->slotEnabled(s), enabled[s]) << s;
        EXPECT_FALSE(quiz->slotSelected(s)) << s;
    }
}

TEST_F(QuizTest, HelpsWithoutUsesOrOutsideTheThreeSendNothing) {
    ask(1, 0, 0);
    gameuitest::clearTips();
    quiz->useSpecialFunc(QuizHelp_DoubleScore);
    quiz->useSpecialFunc(3);
    quiz->useSpecialFunc(-1);
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"[T873]T877"});
    EXPECT_TRUE(sent(kHelpId, 0).empty());
    for (int type : {-1, 3, 7}) {
        EXPECT_FALSE(data->isCanUseSpecialFunc(type)) << type;
        EXPECT_EQ(data->getSpecialFuncRemain(type), 0) << type;
    }
    // A refused help leaves none pending.
    ask(2, 0, 1);
    quiz->useSpecialFunc(QuizHelp_EliminateTwo);
    pk::U2GS_AnswerSpecialRet refused;
    refused.result = 1;
    pk::OnU2GS_AnswerSpecialRet(&refused);
    EXPECT_EQ(quiz->pendingHelp(), -1);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(quiz->slotEnabled(s)) << s;
}

TEST_F(QuizTest, TheHelpTextsCountOneUseWithoutVipAndTwoWithIt) {
    ask(1, 0, 1);
    EXPECT_EQ(textOf(quiz->root(), "Button12"), quiz->root()->findUI("Button12")->getText());
    const std::string plain = textOf(quiz->root(), "Button12");
    EXPECT_NE(plain.find("(1/1)"), std::string::npos) << plain;
    hero->setVIPLevel(2);
    ask(2, 0, 2);
    const std::string vip = textOf(quiz->root(), "Button12");
    EXPECT_NE(vip.find("(2/2)"), std::string::npos) << vip;
}

TEST_F(QuizTest, TheAnswerResultShowsThePointsOrTheRightLetter) {
    ask(1, 20);
    struct Case {
        bool given;
        int result, points;
        const char* text;
        const char* score;
        bool right;
    } cases[] = {
        {true, 0, 15, "T875 15", "35", true},
        {true, 1, 0, "T876 B", "20", false},
        {false, 0, 0, "T876 B", "20", false},
    };
    for (const Case& c : cases) {
        pk::U2GS_AnswerCommitRet ret;
        ret.result = static_cast<int8_t>(c.result);
        ret.points = c.points;
        const std::vector<std::string> lines =
            logLinesOf([&] { pk::OnU2GS_AnswerCommitRet(c.given ? &ret : nullptr); });
        EXPECT_EQ(quiz->lastRight(), c.right);
        EXPECT_EQ(textOf(quiz->root(), "state_info"), c.text);
        EXPECT_EQ(textOf(quiz->root(), "MyPoint"), c.score);
        bool logged = false;
        for (const std::string& l : lines)
            logged |= l.find(c.right ? "COMMIT RET: RIGHT" : "COMMIT RET: ERR") != std::string::npos;
        EXPECT_TRUE(logged) << c.text;
    }
    // A total past the int range is shown whole.
    ask(2, INT_MIN);
    pk::U2GS_AnswerCommitRet ret;
    ret.result = 0;
    ret.points = INT_MIN;
    pk::OnU2GS_AnswerCommitRet(&ret);
    EXPECT_EQ(textOf(quiz->root(), "MyPoint"), "-4294967296");
}

// A player's chosen name is shown as typed in the rank list: markup in it is not taken as markup.
TEST_F(QuizTest, RankListNamesAreShownAsTyped) {
    const std::string name = "<C=255,0,0>Ash";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    pk::GS2U_AnswerTopList top;
    pk::AnswerTopInfo e;
    e.name = name;
    e.score = 90;
    top.entries.push_back(e);
    pk::OnGS2U_AnswerTopList(&top);
    ask(1);
    UI* list = quiz->root()->findUI("ranklist");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 1u);
    auto* row = UI::asUI(list->getChildren().front());
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->getChildren().empty());
    auto* text = UI::asUI(row->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "1." + StringUtil::escapeRichText(name));
}

TEST_F(QuizTest, AnnouncementsAndTheEndKeepOrEmptyTheRankList) {
    pk::GS2U_AnswerTopList top;
    for (int i = 0; i < 3; ++i) {
        pk::AnswerTopInfo e;
        e.name = "P" + std::to_string(i);
        e.score = 100 - i;
        top.entries.push_back(e);
    }
    // A list that arrives before the window is built shows when it is.
    pk::OnGS2U_AnswerTopList(&top);
    ask(1);
    UI* list = quiz->root()->findUI("ranklist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getChildrenCount(), 3u);
    // Every entry the server sends is kept, a long list as well.
    top.entries.resize(60);
    pk::OnGS2U_AnswerTopList(&top);
    ASSERT_NE(data->getRankList(), nullptr);
    EXPECT_EQ(data->getRankList()->size(), 60u);
    top.entries.resize(2);
    pk::OnGS2U_AnswerTopList(&top);
    EXPECT_EQ(list->getChildrenCount(), 2u);
    run(3.f);
    // Zero seconds: no phase change, but the rank list starts empty.
    pk::GS2U_AnswerReady ready;
    ready.seconds = 0;
    pk::OnGS2U_AnswerReady(&ready);
    EXPECT_EQ(quiz->phase(), QuizPhase_Read);
    EXPECT_EQ(list->getChildrenCount(), 0u);
    ASSERT_NE(data->getRankList(), nullptr);
    EXPECT_TRUE(data->getRankList()->empty());
    ready.seconds = -1;
    pk::OnGS2U_AnswerReady(&ready);
    EXPECT_EQ(quiz->phase(), QuizPhase_Ended);
    EXPECT_EQ(textOf(quiz->root(), "6TopicInfo"), "T868");
    pk::GS2U_AnswerClose close;
    pk::OnGS2U_AnswerClose(&close);
    EXPECT_EQ(quiz->phase(), QuizPhase_Ended);
}

// The world's leave step forgets the window a phase change built and ends the phases; the
// frames after it build nothing.
TEST_F(QuizTest, TheLeaveStepReleasesTheWindowAndEndsThePhases) {
    ask(1);
    EXPECT_EQ(quiz->phase(), QuizPhase_Read);
    ASSERT_EQ(CQuestionAndAnswerUI::existing(), quiz);
    CQuestionAndAnswerUI::quiz()->uninit();
    EXPECT_EQ(CQuestionAndAnswerUI::existing(), nullptr);
    EXPECT_EQ(quiz->root(), nullptr);
    EXPECT_EQ(quiz->phase(), QuizPhase_None);
    run(12.f);
    EXPECT_EQ(CQuestionAndAnswerUI::existing(), nullptr);
    EXPECT_EQ(quiz->phase(), QuizPhase_None);
    // The leave step empties the UI manager after the release; the next world builds afresh.
    UIManager::Instance()->removeUI("QuestionsAndAnswers.ui");
    UIManager::Instance()->dropRemovedRoot("QuestionsAndAnswers.ui");
    CQuestionAndAnswerUI::instance()->open();
    EXPECT_EQ(CQuestionAndAnswerUI::existing(), quiz);
    EXPECT_TRUE(quiz->isOpen());
}

TEST_F(QuizTest, TheWindowOpensAndClosesWithoutTouchingThePhases) {
    ask(1);
    quiz->open();
    EXPECT_TRUE(quiz->isOpen());
    EXPECT_TRUE(quiz->root()->isVisible());
    gameuitest::click(quiz->root()->findUI("btnQuit"));
    EXPECT_FALSE(quiz->isOpen());
    EXPECT_EQ(quiz->phase(), QuizPhase_Read);
}

}  // namespace

namespace {

// Pool texts are data: formats that ask for more or other arguments than the window gives must
// not read past them.
TEST_F(QuizTest, HostilePoolFormatsAreFilledSafely) {
    useTextPool(1000, [](int n) {
        switch (n) {
            case 867:
            case 874:
            case 875:
            case 876:
                return "T" + std::to_string(n) + " %s %s %d %n %p %99999d";
            default:
                return "T" + std::to_string(n);
        }
    });
    pk::GS2U_AnswerReady ready;
    ready.seconds = 3;
    pk::OnGS2U_AnswerReady(&ready);
    run(1.5f);
    EXPECT_EQ(textOf(quiz->root(), "6TopicInfo").rfind("T867", 0), 0u);
    ask(1);
    quiz->useSpecialFunc(QuizHelp_DoubleScore);
    pk::U2GS_AnswerSpecialRet granted;
    granted.result = 0;
    pk::OnU2GS_AnswerSpecialRet(&granted);
    EXPECT_EQ(textOf(quiz->root(), "state_info").rfind("T874", 0), 0u);
    for (int result : {0, 1}) {
        pk::U2GS_AnswerCommitRet ret;
        ret.result = static_cast<int8_t>(result);
        ret.points = 9;
        pk::OnU2GS_AnswerCommitRet(&ret);
        const std::string text = textOf(quiz->root(), "state_info");
        EXPECT_EQ(text.rfind(result == 0 ? "T875" : "T876", 0), 0u) << text;
        EXPECT_LT(text.size(), 2048u);
    }
}

}  // namespace

namespace {

// The quiz icon of the reminder strip: put up by an announcement and each question, kept by a
// negative count-down, taken by the end; its tap opens the window.
TEST_F(QuizTest, TheReminderIconFollowsTheQuizAndItsTapOpensTheWindow) {
    DailyData row;
    row.id = -1;
    row.type = 0;
    row.level = 0;
    row.dstDataID = 0;
    row.name = "Quiz";
    row.icon = "QuizIcon.png";
    DailyCfg::instance()->setRows({{-1, row}});
    CIconRemindPage* strip = CIconRemindPage::instance();
    pk::GS2U_AnswerReady ready;
    ready.seconds = 30;
    pk::OnGS2U_AnswerReady(&ready);
    ASSERT_TRUE(strip->isHaveIcon(Icon_QuestionAndAnswer));
    ask(1);
    int icons = 0;
    IconData* quizIcon = nullptr;
    for (IconData* i : strip->icons())
        if (i->type == Icon_QuestionAndAnswer) {
            ++icons;
            quizIcon = i;
        }
    EXPECT_EQ(icons, 1);
    ASSERT_NE(quizIcon, nullptr);
    EXPECT_EQ(quizIcon->picture, "QuizIcon.png");
    gameuitest::press(quizIcon->widget, TEventType_TouchBegan);
    EXPECT_TRUE(quiz->isOpen());
    ready.seconds = -1;
    pk::OnGS2U_AnswerReady(&ready);
    EXPECT_TRUE(strip->isHaveIcon(Icon_QuestionAndAnswer));
    pk::GS2U_AnswerClose close;
    pk::OnGS2U_AnswerClose(&close);
    EXPECT_FALSE(strip->isHaveIcon(Icon_QuestionAndAnswer));
    strip->unInit();
    DailyCfg::instance()->setRows({});
}

}  // namespace
