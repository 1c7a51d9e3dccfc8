// The loudspeaker banner: how long each queued line shows, the badge codes before the sender,
// the banner held back while the full chat panel is open, and the yellow-cyan pulse.

#include <gtest/gtest.h>

#include "ChatLinksEnv.h"
#include "UI/UI/UITextEx.h"
#include "common/Singleton.h"
#include "common/TitleCfg.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "support/SpriteWriter.h"

namespace {

// Runs the loudspeaker queue on a clock the test sets by hand. Both chat bars are loaded before a
// line is added, because each line puts one widget into the banner of either bar. add() only
// queues a line; at() sets the time and runs one update, and it is there that lines are shown,
// expire and change colour. front() and bannerShown() then read the result.
class TrumpetTest : public chatlinkstest::ChatLinksTest {
protected:
    void SetUp() override {
        ChatLinksTest::SetUp();
        // The clock source is in seconds while the tests count milliseconds. It captures the
        // fixture, so it must not outlive it; the base TearDown removes it.
        eng::Clock::setWallSource([this] { return m_nowMs / 1000.0; });
        ASSERT_NE(load("Chat_MainUISmall.ui"), nullptr);
        ASSERT_NE(load("Chat_MainUI.ui"), nullptr);
    }
    void add(const std::string& name, const std::string& text, int badge = 0, std::vector<int> titles = {}) {
        ChatText line;
        line.titleIds = std::move(titles);
        line.channel = ChatChannel_Trumpet;
        line.senderId = 70;
        line.senderName = name;
        line.text = text;
        line.badge = badge;
        chat->AddTrumpetChat(line);
    }
    // One frame at wall time `ms`.
    void at(double ms) {
        m_nowMs = ms;
        // The frame length is fixed at 16 ms whatever time is set, so expiry in these tests has to
        // follow the wall clock and not the sum of frame lengths.
        chat->onTrumpetUpdate(0.016f);
    }
    // The text of the line shown in front, or "" with an empty queue.
    std::string front() const {
        const auto& q = chat->getTrumpetQueue();
        // The text is read whether or not the widget is visible, so a line that has moved to the
        // front but has not started yet is reported too.
        return q.empty() || !q.front().smallLine ? std::string() : q.front().smallLine->getText();
    }
    // The small bar's background is the reference; the banner's other parts on both bars must
    // agree with it, so a half-hidden banner fails here.
    static bool bannerShown() {
        const bool shown = root("Chat_MainUISmall.ui")->findUI("LabaBack")->isVisible();
        for (const char* small : {"VoiceIcon1", "NPCCover22"})
            EXPECT_EQ(root("Chat_MainUISmall.ui")->findUI(small)->isVisible(), shown) << small;
        for (const char* middle : {"LabaBack", "VoiceIcon1", "FrameType11"})
            EXPECT_EQ(root("Chat_MainUI.ui")->findUI(middle)->isVisible(), shown) << middle;
        return shown;
    }
    double m_nowMs = 5'000'000;
};

TEST_F(TrumpetTest, TheLastLineShowsThirtySecondsThenTheBannerHides) {
    at(1000);
    EXPECT_FALSE(bannerShown());
    add("Ann", "hello");
    const auto& q = chat->getTrumpetQueue();
    ASSERT_EQ(q.size(), 1u);
    // Adding a line creates its widgets hidden; the next update is what shows them.
    EXPECT_FALSE(q.front().smallLine->isVisible());
    EXPECT_FALSE(q.front().middleLine->isVisible());
    EXPECT_EQ(q.front().smallLine->getParent(), root("Chat_MainUISmall.ui")->findUI("LabaBack"));
    EXPECT_EQ(q.front().middleLine->getParent(), root("Chat_MainUI.ui")->findUI("LabaBack"));
    at(2000);
    EXPECT_TRUE(bannerShown());
    EXPECT_TRUE(q.front().smallLine->isVisible());
    EXPECT_TRUE(q.front().middleLine->isVisible());
    // The time runs from the frame that first showed the line, 2000, so it is still there after
    // 29999 ms and goes at exactly 30000.
    at(2000 + 29999);
    ASSERT_EQ(q.size(), 1u);
    UI* back = root("Chat_MainUISmall.ui")->findUI("LabaBack");
    const size_t children = back->getChildren().size();
    at(2000 + 30000);
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(bannerShown());
    // The expired line's widget leaves the bar too and is not merely hidden.
    EXPECT_EQ(back->getChildren().size(), children - 1);
}

TEST_F(TrumpetTest, LinesWaitingBehindCutTheFrontOneToOneSecond) {
    add("Ann", "one");
    add("Bea", "two");
    add("Cid", "three");
    std::vector<std::pair<double, std::string>> seen;
    // Frames are 100 ms apart. "one" starts at 10000 and goes at 11000; "two" starts at 11100 and
    // goes at 12100; "three" starts at 12200 and, with nobody waiting, stays until 42200. The
    // loop's end at 45000 leaves room for that.
    for (double t = 10'000; t <= 45'000; t += 100) {
        const std::string shown = front();
        at(t);
        // An entry is made when the front line changes during a frame, plus one for the first
        // frame, so each time recorded is that of the change itself.
        if (front() != shown || seen.empty()) seen.emplace_back(t, front());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second, "<O=12>T802[Ann] : one</O>");
    EXPECT_EQ(seen[1].second, "<O=12>T802[Bea] : two</O>");
    EXPECT_EQ(seen[1].first, 11'000);
    EXPECT_EQ(seen[2].second, "<O=12>T802[Cid] : three</O>");
    // The second line starts a frame after the first goes, and shows one second.
    EXPECT_EQ(seen[2].first, 12'100);
    EXPECT_EQ(seen[3].second, "");
    EXPECT_EQ(seen[3].first, 12'200 + 30'000);
}

// The queue stops at its bound: full, it keeps every line; one more drops the oldest line with
// its widgets, and the next one in order shows.
TEST_F(TrumpetTest, AFullQueueDropsItsOldestLineForANewOne) {
    const size_t bound = CChat::kMaxTrumpetLines;
    const auto& q = chat->getTrumpetQueue();
    for (size_t i = 0; i < bound; ++i) add("N" + std::to_string(i), "t");
    ASSERT_EQ(q.size(), bound);
    at(10'000);
    EXPECT_EQ(front(), "<O=12>T802[N0] : t</O>");
    UI* back = root("Chat_MainUISmall.ui")->findUI("LabaBack");
    const size_t children = back->getChildren().size();
    add("Last", "t");
    ASSERT_EQ(q.size(), bound);
    EXPECT_EQ(back->getChildren().size(), children);  // one line's widget out, one in
    // The front moves from N0 to N1 as soon as the new line is added, before another update has
    // run.
    EXPECT_EQ(front(), "<O=12>T802[N1] : t</O>");
    EXPECT_EQ(q.back().smallLine->getText(), "<O=12>T802[Last] : t</O>");
    // The line that moved up has not been shown yet; this frame shows it.
    at(10'100);
    EXPECT_TRUE(q.front().smallLine->isVisible());
}

TEST_F(TrumpetTest, TheBadgeAndShownTitlesBecomeEmoticonCodesBeforeTheSender) {
    // Titles: 5 shown with icon 33; 6 a numbered icon; 7 not shown below the name; 8 unknown.
    writeGroup(R"({"group": "title", "tables": [{"name": "title",
        "columns": ["id", "numberIcon", "icon2", "show_down"],
        "rows": [[5, 0, 33, 1], [6, 1, 34, 1], [7, 0, 35, 0], [9, 0, 36, 2]]}]})");
    ASSERT_TRUE(CTitleCfg::instance()->init("title"));
    struct Case {
        // A badge in range gives the code 59 + badge: 1 gives @060, 2 gives @061 and 21 gives
        // @080. Badges 0 and 99 give none.
        int badge;
        // Titles follow the badge in list order, each as its icon2 in three digits, so {9, 5}
        // gives @036@033. Title 6 drops out for its numberIcon, 7 for its show_down of 0 and 8 for
        // having no row.
        std::vector<int> titles;
        const char* text;
    } cases[] = {{0, {}, "<O=12>T802[Ann] : hi</O>"},
                 {99, {}, "<O=12>T802[Ann] : hi</O>"},
                 {1, {}, "<O=12>T802@060[Ann] : hi</O>"},
                 {21, {}, "<O=12>T802@080[Ann] : hi</O>"},
                 {0, {5, 6, 7, 8}, "<O=12>T802@033[Ann] : hi</O>"},
                 {2, {9, 5}, "<O=12>T802@061@036@033[Ann] : hi</O>"}};
    for (const Case& c : cases) {
        add("Ann", "hi", c.badge, c.titles);
        // Lines from earlier cases are still queued, so the newest one is read from the back.
        EXPECT_EQ(chat->getTrumpetQueue().back().smallLine->getText(), c.text) << c.badge;
        EXPECT_EQ(chat->getTrumpetQueue().back().middleLine->getText(), c.text) << c.badge;
        EXPECT_EQ(chat->getTrumpetQueue().back().smallLine->getTag(), ChatChannel_Trumpet);
    }
}

TEST_F(TrumpetTest, TheOpenFullPanelHoldsTheBannerBackUntilItCloses) {
    UI* full = load("ChatUI.ui");
    ASSERT_NE(full, nullptr);
    full->setVisible(true);
    at(900);
    add("Ann", "wait");
    // Five updates pass with the panel open, so the line is held back by the panel and not by a
    // missing frame.
    for (int i = 0; i < 5; ++i) at(1000 + i * 100);
    EXPECT_FALSE(chat->isTrumpetShowReady());
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(chat->getTrumpetQueue().front().smallLine->isVisible());
    // A start time of 0 means the line has not begun, so the wait costs it none of its display
    // time.
    EXPECT_EQ(chat->getTrumpetQueue().front().startTime, 0u);
    full->setVisible(false);
    at(2000);
    EXPECT_TRUE(bannerShown());
    EXPECT_TRUE(chat->getTrumpetQueue().front().smallLine->isVisible());
}

TEST_F(TrumpetTest, TheShownLinePulsesFromYellowToCyanAndBack) {
    add("Ann", "glow");
    const auto& line = chat->getTrumpetQueue().front();
    struct Step {
        // Red falls and blue rises by 2 a frame: 253 and 2 after one frame, 1 and 254 after 127.
        // The next 127 frames lead back to 255 and 0, and the cycle begins again. Green stays at
        // 255.
        int frames;
        unsigned char r, b;
    } steps[] = {{1, 253, 2}, {126, 1, 254}, {127, 255, 0}, {1, 253, 2}};
    double t = 100;
    for (const Step& s : steps) {
        // The colour moves per frame, so the 255 frames can be 1 ms apart and the line stays far
        // from its 30 second limit.
        for (int i = 0; i < s.frames; ++i) at(t += 1);
        EXPECT_EQ(line.smallLine->getColor4B().r, s.r);
        EXPECT_EQ(line.smallLine->getColor4B().g, 255);
        EXPECT_EQ(line.smallLine->getColor4B().b, s.b);
        EXPECT_EQ(line.middleLine->getColor4B().b, s.b);
    }
}

TEST_F(TrumpetTest, ALineOutlivesTheBannerLayoutThatHeldIt) {
    add("Ann", "orphan");
    at(100);
    // Clearing the manager and emptying the layer takes away the bars while the line is still
    // queued and its time is still running.
    UIManager::Instance()->clear();
    if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
    // The queue still holds its widgets: taking them out must not touch the gone banner.
    at(100 + 30000);
    EXPECT_TRUE(chat->getTrumpetQueue().empty());
}

// The horn: animation 20 of effect sprite 0 of the first extra effect kind, 21 animations of one
// frame of 5 units.
class TrumpetHornTest : public TrumpetTest {
protected:
    void SetUp() override {
        TrumpetTest::SetUp();
        testsupport::BSpriteDesc d;
        d.modules = {{0, 0, 0, 16, 16}};
        testsupport::BFrame f;
        f.fmodules = {{0, 0, 0, 0}};
        d.frames = {f};
        // The horn is animation 20, so 21 entries are needed for that index to exist.
        d.anims.assign(21, testsupport::BAnim{{{0, 5, 0, 0, 0}}});
        AspriteManager* cache = Singleton<AspriteManager, Tag_Singleton_Auto>::instance();
        SpriteInfo info;
        info.type = ACTORTYPE_OTHER_SFX1;
        info.id = 0;
        info.part = 1;
        // The path is put together by the sprite cache itself, so the files written here lie where
        // LoadSprite looks for them. They must exist before it is called.
        const std::string rel =
            cache->GetSpritePath(ACTORTYPE_OTHER_SFX1) + cache->GetSpriteName(info, ResName_Data);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file(rel + ".bsprite"), testsupport::writeBSprite(d)));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file(rel + "_TEXTURE.tex"),
                                   testsupport::encodeTex(16, 16, std::vector<uint8_t>(16 * 16 * 4, 200))));
        m_horn = cache->LoadSprite(info, true, true, true);
        ASSERT_NE(m_horn, nullptr);
        // Effects left from before are dropped so that the tests can count from none.
        effects()->UnInitialize();
    }
    void TearDown() override {
        // The effects go first because they may still be using the sprite released on the next
        // line.
        effects()->UnInitialize();
        if (m_horn) m_horn->release();
        TrumpetTest::TearDown();
    }
    static SFXModule* effects() { return SceneInstance::instance()->getSFXModule(); }
    ASprite* m_horn = nullptr;
};

TEST_F(TrumpetHornTest, EachNewLinePlaysTheHornAtTheLineOfTheBarOnView) {
    for (bool smallShown : {true, false}) {
        // The second round starts with no effects and an empty queue, otherwise its counts would
        // include the first round's horns and lines.
        effects()->UnInitialize();
        chat->clearTrumpetQueue();
        root("Chat_MainUISmall.ui")->setVisible(smallShown);
        at(1000);
        add("Ann", "one");
        at(1016);
        ASSERT_EQ(effects()->GetSFXContainer().size(), 1u);
        auto* horn = dynamic_cast<AnimSFX*>(effects()->GetSFXContainer().back());
        ASSERT_NE(horn, nullptr);
        const auto& front = chat->getTrumpetQueue().front();
        // The horn takes its place from the line on the small bar if that bar is visible and from
        // the middle bar's line if not. The fixed offset of 70 and 155 is the same for both.
        const eng::Point line =
            (smallShown ? static_cast<UI*>(front.smallLine) : front.middleLine)->getRealPos();
        EXPECT_EQ(horn->GetOriginPosition().x, line.x + 70) << smallShown;
        EXPECT_EQ(horn->GetOriginPosition().y, line.y + 155) << smallShown;
        EXPECT_EQ(horn->GetSFXLocation(), SFXLocation_UIBack);
        EXPECT_EQ(horn->GetLifeStyle(), LifeStyle_Timed);
        EXPECT_GT(horn->GetLifeTime(), 0.f);
        EXPECT_EQ(horn->GetAnimation()->getAnim(), 20);
        EXPECT_EQ(horn->GetAnimation()->getLoops(), 1);
        // A second line sounds the horn again; a frame without news does not.
        at(1032);
        EXPECT_EQ(effects()->GetSFXContainer().size(), 1u);
        add("Bea", "two");
        at(1048);
        // "Bea" is still waiting behind "Ann", who has been shown for only 32 ms, so the horn
        // answers the arrival of a line and not its turn on the banner.
        EXPECT_EQ(effects()->GetSFXContainer().size(), 2u);
    }
}

}  // namespace
