// The server's notices about the world: a particle effect placed over the whole screen by the
// anchors of its row, and the event's notice lines cut at their first comma.
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "common/PromptCfg.h"
#include "common/SocialCfg.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "game/Chat/Chat.h"
#include "gameui/SystemMessageUI.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"
#include "support/PlistWriter.h"

using namespace paneltest;

namespace {

// The SFX module and the system message UI are reached through static accessors and outlive a
// single test, so both ends of the fixture empty them. Effects left by an earlier test would
// otherwise be counted in the container sizes checked below.
class WorldNotices : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        CSystemMessageUI::release();
    }
    void TearDown() override {
        // The effects and the message UI go before the base class takes its environment down, the
        // reverse of the order in SetUp.
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        CSystemMessageUI::release();
        PanelTest::TearDown();
    }
};

TEST_F(WorldNotices, AScreenEffectStandsWhereItsAnchorsSayForThreeSeconds) {
    // The rows pair the anchors 0, 1 and 2 with one row outside that range. alignX runs from the
    // left edge to the right, alignY from the top down, so 0,0 is the upper left corner at y = h.
    // Row 4 (7, -1) is expected at 0,0, the lower left, so an unknown alignY does not behave like
    // 0.
    writeGroup(R"({"group": "Particle", "tables": [{"name": "Particle",
        "columns": ["ParticleID", "ParticleName", "alignX", "alignY"],
        "rows": [[1, "stars", 0, 0], [2, "stars", 1, 1], [3, "stars", 2, 2], [4, "stars", 7, -1]]}]})");
    // The particles are over long before three seconds, so the lifetime checked below must come
    // from the effect that holds them and not from the emitter.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Particle/stars.plist"),
                               testsupport::encodeParticlePlist(
                                   {{"duration", 0.5}, {"particleLifespan", 0.2}, {"maxParticles", 4}})));
    ASSERT_TRUE(CParticleCfg::instance()->init("Particle"));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // With a window of no size all expected points would fall on the origin and the cases could
    // not tell the anchors apart.
    ASSERT_GT(win.width, 1.f);
    ASSERT_GT(win.height, 1.f);
    // Positions are expected in whole pixels and compared exactly: a width of 961 gives a centre
    // of 480, not 480.5.
    const int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    struct Case {
        int id;
        eng::Point at;
    } cases[] = {
        {1, eng::Point(0, static_cast<float>(h))},
        {2, eng::Point(static_cast<float>(static_cast<int>(win.width / 2)),
                       static_cast<float>(static_cast<int>(win.height / 2)))},
        {3, eng::Point(static_cast<float>(w), 0)},
        {4, eng::Point(0, 0)},
    };
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    for (const Case& c : cases) {
        // Emptying the module first makes the new effect the sole entry, so front() is the one
        // this case started. The last case's effect stays for the countdown after the loop.
        effects->UnInitialize();
        pk::GS2U_BroadCastEffect msg;
        msg.effectId = c.id;
        pk::OnGS2U_BroadCastEffect(&msg);
        ASSERT_EQ(effects->GetSFXContainer().size(), 1u) << c.id;
        auto* fx = dynamic_cast<ParticleSFX*>(effects->GetSFXContainer().front());
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(fx->GetParticleSystem(), nullptr) << c.id;
        EXPECT_EQ(fx->GetParticleSystem()->getPosition().x, c.at.x) << c.id;
        EXPECT_EQ(fx->GetParticleSystem()->getPosition().y, c.at.y) << c.id;
        EXPECT_EQ(fx->GetSFXLocation(), SFXLocation_UIFront);
        EXPECT_EQ(fx->GetLifeStyle(), LifeStyle_Timed);
        EXPECT_FLOAT_EQ(fx->GetLifeTime(), 3.f);
    }
    // 3 s at 40 updates a second, then it is gone.
    for (int i = 0; i < 119; ++i) effects->Update(0.025f);
    // 119 updates of 0.025 s make 2.975 s, just short of the lifetime. Two more reach 3.025 s,
    // which leaves room for rounding in the summed floats.
    EXPECT_EQ(effects->GetSFXContainer().size(), 1u);
    effects->Update(0.025f);
    effects->Update(0.025f);
    EXPECT_TRUE(effects->GetSFXContainer().empty());

    // No row has id 99. The container was just seen empty, so staying empty means that the
    // broadcast added nothing.
    pk::GS2U_BroadCastEffect unknown;
    unknown.effectId = 99;
    pk::OnGS2U_BroadCastEffect(&unknown);
    EXPECT_TRUE(effects->GetSFXContainer().empty());
}

// A burst of broadcasts keeps at most eight screen effects at once: the ninth ends the oldest,
// which leaves the effect list; ended effects make room again.
TEST_F(WorldNotices, AtMostEightScreenEffectsRunAndANewOneEndsTheOldest) {
    writeGroup(R"({"group": "Particle", "tables": [{"name": "Particle",
        "columns": ["ParticleID", "ParticleName", "alignX", "alignY"],
        "rows": [[1, "stars", 1, 1]]}]})");
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Particle/stars.plist"),
                               testsupport::encodeParticlePlist(
                                   {{"duration", 0.5}, {"particleLifespan", 0.2}, {"maxParticles", 4}})));
    ASSERT_TRUE(CParticleCfg::instance()->init("Particle"));
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    pk::GS2U_BroadCastEffect msg;
    msg.effectId = 1;
    // No update runs between the broadcasts, so none of the eight can end by time before the ninth
    // arrives.
    for (int i = 0; i < 8; ++i) pk::OnGS2U_BroadCastEffect(&msg);
    ASSERT_EQ(effects->GetSFXContainer().size(), 8u);
    // New effects are appended, so the front is the oldest and the entry at index 1 must become
    // the front once it has gone.
    ISFX* oldest = effects->GetSFXContainer().front();
    ISFX* second = effects->GetSFXContainer()[1];
    // The extra reference keeps the object alive after the module drops it; without it the count
    // could not be read below.
    oldest->retain();
    pk::OnGS2U_BroadCastEffect(&msg);
    ASSERT_EQ(effects->GetSFXContainer().size(), 8u);
    EXPECT_EQ(effects->GetSFXContainer().front(), second);
    EXPECT_EQ(oldest->getReferenceCount(), 1u);  // only this test's reference is left
    oldest->release();
    // The effects' three seconds run out: the next burst has all eight places again.
    for (int i = 0; i < 125; ++i) effects->Update(0.025f);
    // 125 updates of 0.025 s make 3.125 s, past the lifetime of all eight.
    ASSERT_TRUE(effects->GetSFXContainer().empty());
    for (int i = 0; i < 8; ++i) pk::OnGS2U_BroadCastEffect(&msg);
    EXPECT_EQ(effects->GetSFXContainer().size(), 8u);
}

TEST_F(WorldNotices, NoticeLinesKeepThePieceTheServerAsksFor) {
    // Row 1 has one comma, row 2 none and row 3 two. Part 1 is the text before the first comma,
    // part 2 all that follows it and part 0 the whole cue, so row 3 with part 2 gives "b,c".
    writeGroup(R"({"group": "jinyindao", "tables": [{"name": "jinyindao",
        "columns": ["ID", "cue"],
        "rows": [[1, "The gate opens,Hurry to the square"], [2, "No comma here"], [3, "a,b,c"]]}]})");
    struct Case {
        int id;
        int part;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1, {"The gate opens"}},
        {1, 2, {"Hurry to the square"}},
        {1, 0, {"The gate opens,Hurry to the square"}},
        {2, 1, {"No comma here"}},
        {2, 2, {"No comma here"}},
        {3, 2, {"b,c"}},
        {9, 1, {}},  // no such row
    };
    for (const Case& c : cases) {
        // The chat keeps its lines between messages, so it is emptied for the next case to see its
        // own line alone.
        CChat::instance()->unInit();
        pk::GS2U_JinDaoText msg;
        msg.textId = c.id;
        msg.part = static_cast<int8_t>(c.part);
        pk::OnGS2U_JinDaoText(&msg);
        // The piece is a system line of the chat, with no sender.
        std::vector<std::string> got;
        for (const ChatText& line : CChat::instance()->getChatTexts()) {
            EXPECT_EQ(line.channel, ChatChannel_System);
            EXPECT_EQ(line.senderId, 0);
            EXPECT_TRUE(line.senderName.empty());
            got.push_back(line.text);
        }
        // Comparing whole lists checks the number of lines too: the missing row 9 must add no line
        // at all, not an empty one.
        EXPECT_EQ(got, c.lines) << c.id << "/" << c.part;
    }
}

}  // namespace
