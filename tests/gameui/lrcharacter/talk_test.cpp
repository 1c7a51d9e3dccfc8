// A heart talk from the page's button to its end: the question's lines play as a companion
// talk, a choice brings its answer lines, and the scene ends; the page's cool-down runs on.

#include <gtest/gtest.h>

#include "BaseModule/Scenario/PlayBook.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "LRCharacterEnv.h"

namespace {

// Plays a talk through the scenario module: LRTalk picks question 7, lrTalkDialogue() supplies its
// lines, and the module's Update moves the play book from line to line. The table has to be loaded
// before LRTalk, and the module is shut down before the base fixture.
class LRTalkTest : public lrtest::LRTest {
protected:
    void SetUp() override {
        LRTest::SetUp();
        writeGroup(R"({"group": "pettxdh", "tables": [{"name": "pettxdh",
            "columns": ["id", "headid1", "name1", "Side1", "Message1", "selectnumber", "select1", "select2",
                        "headid2", "name2", "Side2", "Message2", "headid3", "name3", "Side3", "Message3",
                        "headid4", "name4", "Side4", "Message4", "headid5", "name5", "Side5", "Message5"],
            "rows": [[7, 2001, "1", "L", "Rain or sun, {sir}[madam]?", 2, "Rain", "Sun",
                      2001, "1", "L", "Rain it is.", 0, "0", "R", "I like the sound.",
                      2001, "1", "L", "Sun it is.", 0, "0", "R", "Warm days."]]}]})");
        lrTalkDialogue()->Init("pettxdh");
        ScenarioModule::instance()->Initialize();
    }
    void TearDown() override {
        ScenarioModule::instance()->UnInitialize();
        LRTest::TearDown();
    }
    static ScenarioModule* module() { return ScenarioModule::instance(); }
    // May be null outside a scenario, so a test that runs past the end has to check it.
    static PlayBook* book() { return module()->getCurrentPlayBook(); }
    // Steps only the scenario module, not the page, so the cool-down does not move meanwhile. The
    // condition is tested before each step and once after the last; 4000 steps of 0.01 s are 40 s
    // of play.
    template <class Pred>
    static bool runUntil(Pred pred, int limit = 4000, float dt = 0.01f) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            module()->Update(dt);
        }
        return pred();
    }
    // A line with choices has no message of its own and is written as a question mark.
    static std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const Dialogue* d : book()->getLines()) out.push_back(d->optionCount ? "?" : d->message);
        return out;
    }
};

TEST_F(LRTalkTest, TheQuestionPlaysAndAChoiceBringsItsAnswers) {
    CLRCharacter* page = shownPage();
    page->LRTalk();
    ASSERT_TRUE(module()->IsInScenario());
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Rain or sun, sir?", "?"}));
    // The choices wait on the question line until one is touched.
    ASSERT_TRUE(runUntil(
        [] { return book()->getCurrentLine() == 1 && book()->getState() == PlayBookState_LineShown; }));
    UI* second = module()->widget("question12");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // Five seconds of play, in which the question must wait instead of running on as the other
    // lines do.
    for (int i = 0; i < 500; ++i) module()->Update(0.01f);
    EXPECT_EQ(book()->getCurrentLine(), 1);
    ScenarioModule::onChooseButton(second, module());
    // Choice 2 takes the columns with suffixes 4 and 5, and its lines are added behind the
    // question in the running play book.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Rain or sun, sir?", "?", "Sun it is.", "Warm days."}));
    EXPECT_FALSE(second->isVisible());
    ASSERT_TRUE(runUntil([] { return book() && book()->getCurrentLine() == 2; }));
    ASSERT_TRUE(runUntil([] { return !module()->IsInScenario(); }, 8000));
    EXPECT_FALSE(page->isTalkReady()) << "the cool-down runs on after the talk";
}

// ChooseAnswer accepts numbers from 1 to the current line's optionCount. Refused calls add
// nothing, and the accepted one brings 2 + 2 = 4 lines.
TEST_F(LRTalkTest, AChoiceOutsideTheQuestionDoesNothing) {
    shownPage()->LRTalk();
    ASSERT_TRUE(runUntil(
        [] { return book()->getCurrentLine() == 0 && book()->getState() == PlayBookState_LineShown; }));
    EXPECT_FALSE(book()->ChooseAnswer(1)) << "the opening line offers no choice";
    ASSERT_TRUE(runUntil(
        [] { return book()->getCurrentLine() == 1 && book()->getState() == PlayBookState_LineShown; }));
    EXPECT_FALSE(book()->ChooseAnswer(3)) << "two choices are offered";
    EXPECT_FALSE(book()->ChooseAnswer(0));
    EXPECT_EQ(book()->getLines().size(), 2u);
    EXPECT_TRUE(book()->ChooseAnswer(1));
    EXPECT_EQ(book()->getLines().size(), 4u);
}

// Question 7 is still picked, but the table now holds only row 99, so there is nothing to play and
// no scenario starts.
TEST_F(LRTalkTest, AQuestionWithoutLinesEndsAtOnce) {
    writeGroup(R"({"group": "pettxdh", "tables": [{"name": "pettxdh", "columns": ["id"], "rows": [[99]]}]})");
    lrTalkDialogue()->Init("pettxdh");
    shownPage()->LRTalk();
    EXPECT_FALSE(module()->IsInScenario());
}

}  // namespace
