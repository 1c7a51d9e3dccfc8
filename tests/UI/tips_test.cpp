// Floating tips: the queue (one start every 0.3 s), numbered roots, the rise to the top line,
// opacity by age on the wall clock, older tips cleared by a newer one at the top, unInit.
#include <string>
#include <vector>

#include "DialogEnv.h"
#include "UI/UI/UIText.h"
#include "common/base/Log.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

MessageTips& tips() {
    return *MessageTips::instance();
}

}  // namespace

class Tips : public DialogTest {
protected:
    // Each test starts with no tip shown or queued and no start cooldown left by another.
    void SetUp() override {
        DialogTest::SetUp();
        tips().unInit();
        frames(3, 1.f);
        ASSERT_LE(tips().getCooldown(), 0.f);
    }
};

TEST_F(Tips, TextsAreQueuedInColourAndEmptyOnesAreIgnored) {
    tips().showMessageTips("");
    EXPECT_TRUE(tips().getPendingTexts().empty());
    tips().showMessageTips("plain");
    tips().showMessageTips("red", eng::Color3B(255, 0, 0));
    std::string longText(700, 'x');  // kept whole
    tips().showMessageTips(longText);
    std::vector<std::string> expect = {"<C=255,255,255>plain</C>", "<C=255,0,0>red</C>",
                                       "<C=255,255,255>" + longText + "</C>"};
    EXPECT_EQ(std::vector<std::string>(tips().getPendingTexts().begin(), tips().getPendingTexts().end()),
              expect);
}

// The waiting texts stop at their bound: a full queue keeps every text, one more drops the
// oldest waiting one and keeps the order of the rest; what then starts is the oldest kept.
TEST_F(Tips, AFullQueueDropsItsOldestTextForANewOne) {
    const size_t bound = MessageTips::kMaxPending;
    for (size_t i = 0; i < bound; ++i) tips().showMessageTips("t" + std::to_string(i));
    ASSERT_EQ(tips().getPendingTexts().size(), bound);
    EXPECT_EQ(tips().getPendingTexts().front(), "<C=255,255,255>t0</C>");
    tips().showMessageTips("last");
    ASSERT_EQ(tips().getPendingTexts().size(), bound);
    EXPECT_EQ(tips().getPendingTexts().front(), "<C=255,255,255>t1</C>");
    EXPECT_EQ(tips().getPendingTexts().back(), "<C=255,255,255>last</C>");
    const int before = tips().getTipCounter();
    frames(1, 0.05f);
    ASSERT_EQ(tips().getTipCounter(), before + 1);
    EXPECT_EQ(tips().getShownTips().back().line, "<C=255,255,255>t1</C>");
    EXPECT_EQ(tips().getPendingTexts().size(), bound - 1);
}

TEST_F(Tips, QueuedTextsStartOneEveryThreeTenthsOfASecondInOrder) {
    frames(3, 1.f);  // no cooldown left from before
    int first = tips().getTipCounter() + 1;
    for (const char* t : {"a", "b", "c"}) tips().showMessageTips(t);
    std::vector<int> startedAt;
    for (int f = 1; f <= 40; ++f) {
        int before = tips().getTipCounter();
        frame();
        if (tips().getTipCounter() != before) startedAt.push_back(f);
    }
    ASSERT_EQ(startedAt.size(), 3u);
    EXPECT_EQ(startedAt[0], 1);
    for (size_t i = 1; i < startedAt.size(); ++i) {
        int gap = startedAt[i] - startedAt[i - 1];
        EXPECT_TRUE(gap == 12 || gap == 13) << gap;  // 0.3 s, plus at most one frame
    }
    const char* texts[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        UI* root = manager().findUI("MessageTipsUI.ui", first + i);
        ASSERT_NE(root, nullptr) << i;
        EXPECT_TRUE(root->isIgnoreTouch());
        UI* holder = root->findUI("Massagetips1");
        EXPECT_EQ(holder->getImageName(), "chat_gonggao.png");
        // The message is a text widget of its own, fitted to its text and centred in the holder.
        const MSGTips_Data* d = tips().findTip(root);
        ASSERT_NE(d, nullptr);
        auto* message = dynamic_cast<UIText*>(d->text);
        ASSERT_NE(message, nullptr) << i;
        EXPECT_EQ(message->getParent(), holder);
        EXPECT_EQ(message->getText(), std::string("<C=255,255,255>") + texts[i] + "</C>");
        EXPECT_EQ(message->getHeight(), 40);
        EXPECT_FLOAT_EQ(message->getPositionX(),
                        static_cast<float>((holder->getWidth() - message->getWidth()) / 2));
    }
}

TEST_F(Tips, TheCooldownIsTestedAfterItsDecrement) {
    struct Case {
        float dt;
        int gap;  // frames from one start to the next
    } cases[] = {{0.5f, 2}, {0.28f, 3}, {0.2f, 3}};
    for (const Case& c : cases) {
        tips().unInit();
        frames(3, 1.f);  // let any cooldown run out
        tips().showMessageTips("one");
        tips().showMessageTips("two");
        int start = tips().getTipCounter();
        int f = 0;
        while (tips().getTipCounter() < start + 2 && f < 20) {
            frame(c.dt);
            ++f;
        }
        EXPECT_EQ(f, 1 + c.gap) << c.dt;
    }
}

TEST_F(Tips, ATipIsOpaqueForOneSecondFadesOverHalfASecondAndStaysHidden) {
    // The second start lies where the milliseconds no longer fit in 32 bits.
    for (double startWall : {1000.0, 2200000000.5}) {
        tips().unInit();
        m_wall = startWall;
        frames(3, 1.f);
        tips().showMessageTips("fade");
        frame();
        UI* root = manager().findUI("MessageTipsUI.ui", tips().getTipCounter());
        ASSERT_NE(root, nullptr);
        struct Step {
            double at;  // seconds since the start
            bool visible;
            int alpha;
        } steps[] = {{0.5, true, 255},  {0.999, true, 255}, {1.0, true, 255}, {1.25, true, 127},
                     {1.375, true, 63}, {1.5, false, 63},   {3.0, false, 63}};
        for (const Step& s : steps) {
            m_wall = startWall + s.at;
            frame();
            EXPECT_EQ(root->isVisible(), s.visible) << startWall << " at " << s.at;
            EXPECT_EQ(root->getColor4B().a, s.alpha) << startWall << " at " << s.at;
        }
    }
}

// A script waits for the tip itself: the log says when it comes up and when it has gone, once.
TEST_F(Tips, TheLogSaysWhenATipIsShownAndWhenItIsGoneOnce) {
    auto count = [](const std::string& needle) {
        Log::GetInstance()->flushLog();
        const std::string text = testsupport::readFile(Log::GetInstance()->path());
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    };
    m_wall = 5000.0;
    frames(3, 1.f);
    tips().showMessageTips("the place is cooling down");
    const int index = tips().getTipCounter() + 1;
    const std::string shown = "floating tip " + std::to_string(index) + " shown: ";
    const std::string gone = "floating tip " + std::to_string(index) + " gone: ";
    EXPECT_EQ(count(shown), 0);
    frame();
    EXPECT_EQ(count(shown + "<C=255,255,255>the place is cooling down</C>"), 1);
    EXPECT_EQ(count(gone), 0);
    m_wall += 1.25;
    frame();
    EXPECT_EQ(count(gone), 0);  // fading, still on the screen
    for (double later : {1.5, 3.0}) {
        m_wall = 5000.0 + later;
        frame();
        EXPECT_EQ(count(gone + "<C=255,255,255>the place is cooling down</C>"), 1) << later;
    }
    EXPECT_EQ(count(shown), 1);
}

TEST_F(Tips, ATipRisesSlowingDownAndParksAtTheTopLine) {
    const float h = kWinH;
    tips().showMessageTips("up");
    frame();
    UI* root = manager().findUI("MessageTipsUI.ui", tips().getTipCounter());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getPosition(), eng::Point(kWinW / 2.f, MessageTips::startLine(h)));
    float last = root->getPositionY();
    float lastStep = 1e9f;
    int f = 0;
    for (; f < 100 && root->getPositionY() != MessageTips::topLine(h); ++f) {
        frame();
        float stepUp = root->getPositionY() - last;
        EXPECT_GT(stepUp, 0.f);
        if (root->getPositionY() != MessageTips::topLine(h)) {
            EXPECT_LT(stepUp, lastStep);
        }
        lastStep = stepUp;
        last = root->getPositionY();
    }
    EXPECT_EQ(root->getPositionY(), MessageTips::topLine(h));
    EXPECT_NEAR(f * 0.025f, 0.7f, 0.05f);  // 128 pixels at 200 px/s less 40 px/s each second
    frames(20);
    EXPECT_EQ(root->getPositionY(), MessageTips::topLine(h));
}

TEST_F(Tips, ATipAtTheTopLineRemovesEveryOlderTip) {
    for (const char* t : {"1", "2", "3"}) tips().showMessageTips(t);
    frames(30);
    ASSERT_EQ(tips().getShownTips().size(), 3u);
    std::vector<UI*> roots;
    for (const MSGTips_Data& d : tips().getShownTips()) roots.push_back(d.root);
    tips().removeFontUI(roots[2]);
    ASSERT_EQ(tips().getShownTips().size(), 1u);
    EXPECT_EQ(tips().getShownTips().front().root, roots[2]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(roots[i]->isRemove()) << i;
        EXPECT_FALSE(roots[i]->isVisible()) << i;
    }
    // Left alone, the newest tip stays listed (hidden by age).
    m_wall += 10;
    frames(10);
    EXPECT_EQ(tips().getShownTips().size(), 1u);
    EXPECT_FALSE(roots[2]->isVisible());
}

TEST_F(Tips, InTheNaturalRiseTheNextTipAtTheTopClearsTheParkedOne) {
    tips().showMessageTips("first");
    tips().showMessageTips("second");
    frames(30);  // the first is parked
    ASSERT_EQ(tips().getShownTips().size(), 2u);
    UI* first = tips().getShownTips().front().root;
    frames(15);  // the second reaches the top line
    ASSERT_EQ(tips().getShownTips().size(), 1u);
    EXPECT_NE(tips().getShownTips().front().root, first);
}

TEST_F(Tips, UnInitForgetsBothListsButTheNumberingGoesOn) {
    tips().showMessageTips("a");
    frame();
    tips().showMessageTips("b");
    int counter = tips().getTipCounter();
    UI* root = manager().findUI("MessageTipsUI.ui", counter);
    tips().unInit();
    EXPECT_TRUE(tips().getShownTips().empty());
    EXPECT_TRUE(tips().getPendingTexts().empty());
    EXPECT_EQ(tips().getTipCounter(), counter);
    // The forgotten root's callback now does nothing.
    float y = root->getPositionY();
    EXPECT_FALSE(MessageTipsUpdateCallBack(root, 0.5f));
    EXPECT_EQ(root->getPositionY(), y);
    frames(20, 0.5f);
    tips().showMessageTips("c");
    frame();
    EXPECT_EQ(tips().getTipCounter(), counter + 1);
    EXPECT_NE(manager().findUI("MessageTipsUI.ui", counter + 1), nullptr);
}
