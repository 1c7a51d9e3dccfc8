// The number keypad: digits against the limit and the hard ceiling, leading zeros, reset,
// OK and close through the keys (which act on press), and the rebuild after teardown.
#include <string>
#include <vector>

#include "DialogEnv.h"
#include "UI/UI/UIEditNew.h"
#include "engine/TextField.h"

using namespace uitest;

namespace {

CNumberInputBox& keypad() {
    return *CNumberInputBox::instance();
}

struct Result {
    UI* root;
    int value;
};
std::vector<Result>& results() {
    static std::vector<Result> list;
    return list;
}
void take(UI* root, int value) {
    results().push_back(Result{root, value});
}

// View points of the keys: the root stands at the centre (568, 320).
float keyX(int digit) {
    return 568 - 250 + digit * 50 + 20;
}
constexpr float kKeyY = 340;
constexpr float kOkX = 568 - 150 + 40, kResetX = 568 - 250 + 40, kControlY = 400;
constexpr float kCloseX = 568 + 170, kCloseY = 240;

}  // namespace

class NumberInput : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        results().clear();
    }
    void press(float x, float y) {
        down(x, y);
        frame();  // the keys act on press, at the next update
        up(x, y);
        pause();
    }
};

TEST_F(NumberInput, DigitsStopAtTheLimitAndAtTwoBillion) {
    struct Case {
        int limit;
        const char* keys;
        const char* value;
    } cases[] = {
        {9999, "12345", "1234"},            // the fifth key is refused
        {-1, "2000000000", "2000000000"},   // no limit of its own
        {-1, "20000000000", "2000000000"},  // one more 0 exceeds the ceiling
        {-1, "2147483648", "214748364"},
        {0, "5", ""},       // the leading zero is dropped before the refusal
        {50, "0051", "5"},  // leading zeros change nothing; 51 is over
        {-5, "99", "99"},
        {9999, "9999", "9999"},  // the limit itself is allowed
        {50, "50", "50"},
        {-1, "2000000001", "200000000"},          // one past the ceiling is refused
        {2147483647, "2000000001", "200000000"},  // the ceiling holds above a larger limit
    };
    for (const Case& c : cases) {
        keypad().Uninitialize();
        keypad().Open(c.limit, &take);
        for (const char* k = c.keys; *k; ++k) keypad().insertNumber(*k - '0');
        EXPECT_EQ(keypad().getValue(), c.value) << c.limit << " " << c.keys;
    }
}

TEST_F(NumberInput, TheNumberShowsInACentredFieldOfAtMostEightCharacters) {
    keypad().Open(-1, &take);
    auto* edit = dynamic_cast<UIEditNew*>(keypad().getRoot()->findUI("text"));
    ASSERT_NE(edit, nullptr);
    eng::TextField* field = edit->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getDimensions().width, 390.f);
    EXPECT_EQ(field->getDimensions().height, 40.f);
    EXPECT_EQ(field->getFontSize(), 36.f);
    EXPECT_EQ(field->getPlaceHolder(), "");
    EXPECT_EQ(field->getAlignment(), eng::TextAlignment::Center);
    for (int d : {1, 2, 3}) keypad().insertNumber(d);
    EXPECT_EQ(field->getString(), "123");
    // Typed on the soft keyboard instead, the field stops at eight characters.
    field->setString("");
    for (int i = 0; i < 9; ++i) field->insertText("9", 1);
    EXPECT_EQ(field->getString(), "99999999");
}

TEST_F(NumberInput, ZeroAfterAResetIsAValueAndTheNextDigitReplacesIt) {
    keypad().Open(-1, &take);
    keypad().insertNumber(0);
    EXPECT_EQ(keypad().getValue(), "0");
    keypad().resetNumber();
    EXPECT_EQ(keypad().getValue(), "");
    keypad().insertNumber(0);
    EXPECT_EQ(keypad().getValue(), "0");
    keypad().insertNumber(7);
    EXPECT_EQ(keypad().getValue(), "7");
    EXPECT_EQ(keypad().getRoot()->findUI("text")->getText(), "7");
}

TEST_F(NumberInput, KeysActWhenPressedAndOkHandsTheValueOn) {
    keypad().Open(100000, &take);
    UI* root = keypad().getRoot();
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(root->isMonopolizeTouch());
    EXPECT_EQ(root->getPosition(), eng::Point(kWinW / 2, kWinH / 2));
    for (int d : {4, 0, 2}) press(keyX(d), kKeyY);
    EXPECT_EQ(keypad().getValue(), "402");
    press(kOkX, kControlY);
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0].root, root);
    EXPECT_EQ(results()[0].value, 402);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(keypad().getValue(), "");

    // OK on an empty value gives 0.
    keypad().Open(100000, &take);
    press(kOkX, kControlY);
    ASSERT_EQ(results().size(), 2u);
    EXPECT_EQ(results()[1].value, 0);
}

TEST_F(NumberInput, ResetCloseAndCloseKeyKeepOrDropTheDigits) {
    keypad().Open(-1, &take);
    for (int d : {9, 8}) press(keyX(d), kKeyY);
    press(kResetX, kControlY);
    EXPECT_EQ(keypad().getValue(), "");
    press(keyX(3), kKeyY);
    // Close() keeps the digits for the next Open.
    keypad().Close();
    EXPECT_FALSE(keypad().getRoot()->isVisible());
    keypad().Open(-1, nullptr);
    EXPECT_EQ(keypad().getValue(), "3");
    // The close key drops them and calls nothing; OK without a callback only closes.
    UI* close = keypad().getRoot()->findUI("CloseButton1");
    EXPECT_EQ(close->getUIEffectType(), UIMusicEffect_Close);
    press(kCloseX, kCloseY);
    EXPECT_FALSE(keypad().getRoot()->isVisible());
    EXPECT_EQ(keypad().getValue(), "");
    keypad().Open(-1, nullptr);
    press(keyX(1), kKeyY);
    press(kOkX, kControlY);
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(keypad().getValue(), "");
}

TEST_F(NumberInput, UninitializeForgetsEverythingAndTheNextOpenBuildsAgain) {
    keypad().Open(10, &take);
    keypad().insertNumber(4);
    keypad().Uninitialize();
    EXPECT_FALSE(keypad().isInit());
    EXPECT_EQ(keypad().getRoot(), nullptr);
    EXPECT_EQ(keypad().getValue(), "0");
    EXPECT_EQ(keypad().getLimit(), 0);
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    keypad().Open(10, &take);
    EXPECT_TRUE(keypad().isInit());
    EXPECT_EQ(keypad().getRoot(), manager().findUI("NumInput.ui"));
}
