// The online survey: which questions a hero gets, the next / submit button, the answers on the
// wire, the server's answers and the shortcut's needed level.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "common/Variant.h"
#include "game/Actor/Hero.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"

namespace {

// Survey 1: questions 1 to 3 (question 3 from level 45), survey 2: question 4.
const char* kQuestions = R"({"group": "research", "tables": [{"name": "Sheet1",
    "columns": ["id", "type", "level", "itemID_1", "num_1", "itemID_2", "num_2", "question",
                "answer1", "answer2", "answer3", "answer4"],
    "rows": [[1, 1, 40, 500, 2, 501, 3, "Colour?", "red", "green", "blue", "grey"],
             [2, 1, 40, 9999, 1, 501, 1, "Pet?", "cat", "dog", "owl", "none"],
             [3, 1, 45, 502, 1, 503, 1, "Time?", "day", "night", "dawn", "dusk"],
             [4, 2, 40, 500, 1, 500, 1, "Again?", "yes", "no", "maybe", "later"]]}]})";

// Player variant 30 chooses the survey: the current one is the variant plus 1. Variant 0 means
// survey 1, variant 1 means survey 2, and variants 3 and 5 lead to surveys 4 and 6, which have no
// rows in the table above.
class SurveyTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        writeGroup(kQuestions);
        Variant::instance()->setPlayerVariant(30, 0);
    }
    // The window and the variant are singletons that outlive a test, so both are put back here; a
    // variant left at 3 would otherwise carry over as survey 4.
    void TearDown() override {
        OnlineSurveyUI::object().uninit();
        Variant::instance()->setPlayerVariant(30, 0);
        GuideTest::TearDown();
    }
    // The hero must exist before newSurvey(), because the level filters the questions: level 40
    // gets questions 1 and 2 of survey 1, level 45 gets question 3 as well.
    OnlineSurveyUI* open(int level) {
        addHero(level);
        OnlineSurveyUI* w = OnlineSurveyUI::instance();
        w->newSurvey();
        w->show();
        return w;
    }
    void choose(OnlineSurveyUI* w, const char* letter) {
        press(w->getRoot()->findUI(std::string(letter) + "Btn"));
    }
    // Button13 serves as both next and submit; on the last question the same press sends the
    // answers.
    void next(OnlineSurveyUI* w) { press(w->getRoot()->findUI("Button13")); }
    // Decodes a submit body: eight leading bytes, a 16-bit count at offset 8, then five bytes per
    // answer, a 32-bit question id and a signed 8-bit choice. The entries start at offsets 10, 15,
    // 20 and so on.
    static std::vector<std::pair<int, int>> answersOf(const testsupport::SentFrame& f) {
        std::vector<std::pair<int, int>> out;
        const auto n = gameuitest::readLE<uint16_t>(f.body, 8);
        for (size_t i = 0, at = 10; i < n; ++i, at += 5)
            out.emplace_back(gameuitest::readLE<int32_t>(f.body, at),
                             gameuitest::readLE<int8_t>(f.body, at + 4));
        return out;
    }
};

TEST_F(SurveyTest, ThreeQuestionsEndWithSubmitAndSendAllAnswers) {
    connect();
    OnlineSurveyUI* w = open(45);
    UI* ui = w->getRoot();
    ASSERT_EQ(w->getQuestionCount(), 3);
    EXPECT_EQ(text(ui, "6TopicInfo"), "1. Colour?");
    EXPECT_EQ(text(ui, "Button13"), "T966");
    EXPECT_EQ(text(ui, "null1"), "T967");
    EXPECT_EQ(text(ui, "CInfo"), "blue");
    clearTips();
    // A press without a choice only queues the tip and stays on question 1, so the A chosen next
    // still belongs to that question.
    next(w);  // nothing chosen
    EXPECT_EQ(tips(), std::vector<std::string>{"T970"});
    choose(w, "A");
    next(w);
    EXPECT_EQ(text(ui, "6TopicInfo"), "2. Pet?");
    EXPECT_FALSE(shown(ui, "ChooseUI12"));
    choose(w, "D");
    next(w);
    // Question 3 is the last one at level 45, so the button text changes from T966 to T964.
    EXPECT_EQ(text(ui, "Button13"), "T964");
    choose(w, "B");
    next(w);
    const auto sent = sentOf(1068);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int64_t>(sent[0].body, 0), 77);
    // The wire value of a choice is its position counted from A as -1: A is -1, B is 0, C is 1 and
    // D is 2. The choices A, D, B therefore arrive as -1, 2, 0.
    const std::vector<std::pair<int, int>> want = {{1, -1}, {2, 2}, {3, 0}};
    EXPECT_EQ(answersOf(sent[0]), want);
}

// After a refusal the window stays on the last question with its answers kept. Choosing B must
// overwrite the earlier A for question 2, so the second frame holds two entries, {1, 1} and {2,
// 0}, and not a third one appended.
TEST_F(SurveyTest, ARefusedSubmitSentAgainKeepsOneAnswerPerQuestion) {
    connect();
    OnlineSurveyUI* w = open(40);
    ASSERT_EQ(w->getQuestionCount(), 2);
    choose(w, "C");
    next(w);
    choose(w, "A");
    next(w);
    pk::U2GS_RESEARCH_QUESTION_RESULT refused;
    refused.result = -1;
    clearTips();
    pk::OnU2GS_RESEARCH_QUESTION_RESULT(&refused);
    EXPECT_EQ(tips(), std::vector<std::string>{"T965"});
    choose(w, "B");
    next(w);
    const auto sent = sentOf(1068);
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 0}};
    EXPECT_EQ(answersOf(sent[1]), want);
}

TEST_F(SurveyTest, AnAcceptedSurveyClosesAndOffersTheNext) {
    OnlineSurveyUI* w = open(40);
    run();
    ASSERT_TRUE(w->getRoot()->isVisible());
    // The variant has to change before the reply is handled, because the accepted reply picks the
    // next survey from it: 1 gives survey 2, whose only question is 4.
    Variant::instance()->setPlayerVariant(30, 1);
    pk::U2GS_RESEARCH_QUESTION_RESULT ok;
    ok.result = 0;
    pk::OnU2GS_RESEARCH_QUESTION_RESULT(&ok);
    run();
    EXPECT_FALSE(w->getRoot()->isVisible());
    EXPECT_EQ(w->getSurveyNumber(), 2);
    EXPECT_EQ(w->getCurrentQuestion(), 4);
    w->show();
    // The title text follows the survey number: T967 for survey 1, T968 for survey 2.
    EXPECT_EQ(text(w->getRoot(), "null1"), "T968");
    // No open question: text 963 and no options.
    Variant::instance()->setPlayerVariant(30, 3);
    w->close();
    w->newSurvey();
    w->show();
    EXPECT_EQ(text(w->getRoot(), "6TopicInfo"), "T963");
    EXPECT_FALSE(shown(w->getRoot(), "ABtn"));
}

TEST_F(SurveyTest, ShortcutNeededLevels) {
    // A need of 0 does not simply mean that the level is high enough: survey 4 gives 0 at level 50
    // but 55 at level 51.
    struct Case {
        int level, survey, need;
    } cases[] = {{39, 1, 40}, {40, 1, 0}, {40, 2, 45}, {44, 2, 45}, {45, 2, 0},
                 {45, 3, 50}, {50, 4, 0}, {51, 3, 0},  {51, 4, 55}, {60, 5, 55}};
    for (const Case& c : cases)
        EXPECT_EQ(OnlineSurveyUI::shortcutNeedLevel(c.level, c.survey), c.need) << c.level << " " << c.survey;
    // Picking the survey sets the strip's survey shortcut; a level between the steps keeps it.
    open(39);
    // The pointer is held over the later newSurvey() calls, so the test also relies on the
    // shortcut entry being updated in place.
    GiftShortData* shortcut = CGiftShortUI::instance()->shortcut(0, 7);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->neededLevel, 40);
    // Variant 3 makes this survey 4. At level 50 the need is 0, which leaves the stored 40 alone;
    // at level 51 it is 55, which is written.
    hero->setLevel(50);
    Variant::instance()->setPlayerVariant(30, 3);
    OnlineSurveyUI::instance()->newSurvey();
    EXPECT_EQ(shortcut->neededLevel, 40);
    hero->setLevel(51);
    OnlineSurveyUI::instance()->newSurvey();
    EXPECT_EQ(shortcut->neededLevel, 55);
}

TEST_F(SurveyTest, TheWindowBuiltAgainOnAHeldLayoutKeepsItsPrizes) {
    OnlineSurveyUI* w = open(40);
    w->uninit();
    // The layout is still held: init binds it again.
    w = OnlineSurveyUI::instance();
    w->newSurvey();
    w->show();
    ASSERT_NE(w->getRoot(), nullptr);
    // The first prize of question 1 is item 500 with an amount of 2, which the label must show
    // again after the rebuild.
    EXPECT_EQ(text(w->getRoot()->findUI("FrameBase1"), "prizeLabel"), "2");
    EXPECT_EQ(text(w->getRoot(), "6TopicInfo"), "1. Colour?");
}

}  // namespace

TEST_F(SurveyTest, TheGameplayMenuShowsTheSurveyEntryOnlyWithQuestions) {
    mainPlayGuild* menu = mainPlayGuild::instance();
    ASSERT_NE(menu->currentPanel(), nullptr) << "layouts";
    addHero(40);
    OnlineSurveyUI* w = OnlineSurveyUI::instance();
    w->newSurvey();
    EXPECT_FALSE(mainPlayGuild::instance()->isHideBtn(25));
    // Variant 5 selects survey 6, which has no rows, so newSurvey() itself must hide the menu
    // entry without the survey window being shown.
    Variant::instance()->setPlayerVariant(30, 5);  // no sixth survey
    w->newSurvey();
    EXPECT_TRUE(mainPlayGuild::instance()->isHideBtn(25));
    mainPlayGuild::releaseIfBuilt();
}
