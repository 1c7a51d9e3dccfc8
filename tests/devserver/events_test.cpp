// The game server's timed events over real connections: the lucky wheel stopping on the
// server's cell with its prizes in the wheel bag, the quiz's phases with answers, helps and the
// best players, the world boss's hollow with its guards and damage list, ladder duels between
// players with the ranks kept over a restart and one leave per duel, and the camp battlefield's
// scripted states and scores.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "DevServerFixture.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace devtest {
namespace {

// Runs the timed events of a real server over framed client connections, one scenario per test.
// SetUp writes a config of preset characters, eventOptions shortens the event steps, and
// enterPreset brings a character into the world with its first map change already read. From there
// a test sends requests and waits for the typed reply, or gathers the frames up to a given id when
// it matters what came along or stayed away. The server pushes frames on its own timers, so the
// order of the waits is part of what is tested. Tests share no state but the constants of the
// config.
class EventsTest : public DevServerTest {
protected:
    // The base fixture is set up before its directory is used. The config must be on disk before
    // startServer reads it, and a failed write is fatal here, so the test body is then not run.
    void SetUp() override {
        DevServerTest::SetUp();
        // The token is spliced between two raw strings, so the JSON has to stay valid across the
        // seam. The clock is seconds into the day: 12 * 3600 + 10 * 60 = 43800. The five items
        // 4127 match the 2 + 3 tickets of the two paid wheel spins, which leaves none for a
        // further one.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("events.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 1, "startCell": [32, 32]},
  "presetCharacters": [
    {"account": "wheel1", "name": "Wren", "level": 40, "luckyWheel": true, "clock": 43800,
     "notice": "The <C=255,200,0>Hollow Warlord</C> has risen!",
     "items": [4127, 4127, 4127, 4127, 4127]},
    {"account": "plain1", "name": "Plain", "level": 40},
    {"account": "ladder1", "name": "Kestrel", "level": 40},
    {"account": "ladder2", "name": "Lorn", "level": 38},
    {"account": "ladder3", "name": "Mirel", "level": 45}
  ]
})"));
    }
    // Returns a fresh copy, so a test may change a step length for itself before starting the
    // server. The tests' time bounds are multiples of these steps and have to be changed along
    // with them.
    devserver::Options eventOptions() const {
        devserver::Options o = options();
        o.config = m_dir.file("events.json");
        o.maps = std::string(TOLVANE_SOURCE_DIR) + "/content/maps";
        // The quiz step has to leave room for several request and reply pairs while one question
        // is on show, hence it is longer than the duel and camp steps.
        o.events.quizStepMs = 800;
        o.events.ladderFightMs = 200;
        o.events.campStepMs = 200;
        return o;
    }
    // A preset's character in the world; its map change is read.
    int64_t enterPreset(std::unique_ptr<FrameClient>& gs, const std::string& account) {
        // The id is returned because the ladder requests name characters by it; it stays valid for
        // a later login of the same account.
        const int64_t id = loginAndEnter(gs, account, false);
        pk::ChangeMap map;
        // Taken off the stream here so that a later wait for a ChangeMap finds the next move and
        // not the entry. EXPECT is used because a fatal ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(gs->receive(map));
        return id;
    }
    // Server commands such as "@quiz", "@boss go" and "@camp" travel as ordinary chat text on
    // channel 1.
    static pk::Chat2Server command(const std::string& text) {
        pk::Chat2Server m;
        m.channel = 1;
        m.text = text;
        return m;
    }
};

// Every frame up to the one of `id`: the ids in order and the awaited body.
struct Frames {
    // Arrival order, with the awaited id last when it came; on a timeout it holds whatever was
    // read until then.
    std::vector<int> ids;
    // One entry per PlayerGetItem frame, so its size counts item frames and not the amounts inside
    // them.
    std::vector<pk::ItemInfo> added;
    std::vector<int64_t> destroyed;
    // The entries of several variable frames are joined in order without merging, so a variable
    // sent twice shows up twice.
    std::vector<pk::VariantData> variables;
    std::string body;
    // Tells a complete collection from one cut short by a timeout. Where a test wants to show that
    // a frame did not come, this is what gives the absence its meaning.
    bool got = false;
};

// Reads frame by frame until the id turns up. The timeout holds for each single wait and not for
// the whole call, so a steady flow of other frames can keep it going well past timeoutMs. Frames
// read here are consumed: a later receive cannot find them again.
Frames framesUntil(FrameClient& gs, int id, int timeoutMs = 3000) {
    Frames f;
    for (;;) {
        std::string body;
        const int got = gs.nextId(&body, timeoutMs);
        // A negative id means no further frame came; got stays false and body empty, while the
        // frames gathered so far are still handed back.
        if (got < 0) return f;
        f.ids.push_back(got);
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        // The known kinds are decoded before the id is compared with the awaited one, so an
        // awaited PlayerGetItem or PlayerDestroyItem also lands in its list. The wheel bag test
        // relies on that.
        if (got == pk::PlayerGetItem::kId) {
            pk::PlayerGetItem g;
            EXPECT_TRUE(read(rd, g));
            f.added.push_back(g.info);
        } else if (got == pk::GS2U_VariantDataSet::kId) {
            pk::GS2U_VariantDataSet v;
            EXPECT_TRUE(read(rd, v));
            f.variables.insert(f.variables.end(), v.variants.begin(), v.variants.end());
        } else if (got == pk::PlayerDestroyItem::kId) {
            pk::PlayerDestroyItem d;
            EXPECT_TRUE(read(rd, d));
            f.destroyed.push_back(d.id);
        }
        if (got == id) {
            f.body = body;
            f.got = true;
            return f;
        }
    }
}

// Decodes the awaited body as R, which must be the type belonging to the id that was waited for,
// since nothing here compares the two. After a timeout it records a failure and still returns an
// R, so the caller runs on.
template <class R>
R as(const Frames& f) {
    R r;
    pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
    EXPECT_TRUE(f.got);
    EXPECT_TRUE(read(rd, r));
    return r;
}

// The awaited frame counts as well, so asking for the id that ended a complete collection gives
// true.
bool has(const Frames& f, int id) {
    return std::find(f.ids.begin(), f.ids.end(), id) != f.ids.end();
}

TEST_F(EventsTest, TheLuckyWheelStopsOnTheServersCellAndKeepsItsPrizesInTheWheelBag) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "wheel1");
    pk::GS2U_wheelInfo wheel;
    ASSERT_TRUE(gs->receive(wheel));
    // The preset with luckyWheel gets 18 cells; a character without it gets 10, as the next test
    // shows.
    ASSERT_EQ(wheel.wheelList.size(), 18u);
    for (size_t i = 0; i < wheel.wheelList.size(); ++i) {
        // Position equals index, which is what lets the spins below look up a prize with the
        // server's cell number.
        EXPECT_EQ(wheel.wheelList[i].position, static_cast<int>(i));
        EXPECT_EQ(wheel.wheelList[i].extra2, 0) << "lamp " << i << " won before any spin";
    }
    // The preset's clock puts the day's boss window on: today 12:10 UTC.
    gs->send(pk::U2GS_HeartBeat{});
    // The heartbeat serves as a fence: whatever the server sent before its answer is gathered,
    // without guessing how long to wait.
    const Frames entry = framesUntil(*gs, pk::GS2U_HeartBeatAck::kId);
    const std::time_t now = std::time(nullptr);
    int clocks = 0;
    for (const pk::VariantData& v : entry.variables)
        if (v.index == 22) {
            ++clocks;
            // Subtracting now % 86400 gives midnight UTC, and 43800 is added to that. With now =
            // 1000000 the remainder is 49600, midnight is 950400 and the expected clock 994200.
            EXPECT_EQ(v.value, static_cast<int32_t>(now - now % 86400 + 43800));
        }
    // The loop above would pass without a single clock variable, so the count proves that it came,
    // and came once.
    EXPECT_EQ(clocks, 1);

    // The first spin is free, the next ones take 2 and 3 tickets; the fourth finds too few.
    struct Spin {
        int cell;
        int result;
    };
    // Cell and result per spin. The cell of the refused spin is a filler, as the loop moves on
    // before comparing it.
    const Spin spins[] = {{7, 0}, {12, 0}, {17, 0}, {0, -5}};
    for (const Spin& s : spins) {
        gs->send(pk::U2GS_wheelStart{});
        const Frames f = framesUntil(*gs, pk::U2GS_wheelResult::kId);
        const auto r = as<pk::U2GS_wheelResult>(f);
        ASSERT_EQ(r.result, s.result) << "spin to " << s.cell;
        EXPECT_FALSE(has(f, pk::GS2U_wheelInfo::kId))
            << "a new list would mark the lamp before the light stops";
        if (s.result != 0) continue;
        EXPECT_EQ(r.slotIndex, s.cell);
        // The prize is checked against the list sent on entering, so the server has to keep to the
        // wheel it showed.
        EXPECT_EQ(r.value, wheel.wheelList[static_cast<size_t>(s.cell)].itemDataId);
        // This variable frame follows the result, whereas the prize itself came before it and
        // therefore sits in f and not in after.
        const Frames after = framesUntil(*gs, pk::ActVariantData::kId);
        EXPECT_EQ(as<pk::ActVariantData>(after).index, 13);
        ASSERT_EQ(f.added.size(), 1u);
        // Location 9 is the wheel bag; the prize reaches location 0, the main bag, only when it is
        // taken out below.
        EXPECT_EQ(f.added[0].location, 9);
        EXPECT_EQ(f.added[0].item_data_id, r.value);
        EXPECT_EQ(f.added[0].amount, wheel.wheelList[static_cast<size_t>(s.cell)].count);
    }
    // The wheel list of a second look marks the three lamps won, in the order won.
    gs.reset();
    enterPreset(gs, "wheel1");
    ASSERT_TRUE(gs->receive(wheel));
    int won = 0;
    for (const auto& w : wheel.wheelList)
        if (w.extra2) {
            ++won;
            // extra2 marks a won lamp and extra3 gives its place in the order: cell 7 was won
            // first, 12 second and 17 third. The count after the loop rules out further marked
            // lamps.
            EXPECT_EQ(w.extra3, w.position == 7 ? 1 : w.position == 12 ? 2 : 3);
        }
    EXPECT_EQ(won, 3);

    // Taking everything moves the three prizes into the main bag.
    gs->send(pk::RequestMoveAllWheelBagItem{});
    Frames moved;
    // Three prizes make six waits: even rounds wait for a destroyed item, odd ones for an added
    // item. Item frames passed on the way are gathered too, so the totals are compared only after
    // the loop.
    for (int i = 0; i < 6; ++i) {
        const Frames f = framesUntil(*gs, i % 2 ? pk::PlayerGetItem::kId : pk::PlayerDestroyItem::kId);
        moved.added.insert(moved.added.end(), f.added.begin(), f.added.end());
        moved.destroyed.insert(moved.destroyed.end(), f.destroyed.begin(), f.destroyed.end());
    }
    EXPECT_EQ(moved.destroyed.size(), 3u);
    ASSERT_FALSE(moved.added.empty());
    for (const auto& a : moved.added) EXPECT_EQ(a.location, 0);
}

TEST_F(EventsTest, AnotherCharacterTurnsTheCompanionWheelAndGetsNoClock) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "plain1");
    pk::GS2U_wheelInfo wheel;
    ASSERT_TRUE(gs->receive(wheel));
    EXPECT_EQ(wheel.wheelList.size(), 10u);
    // No clock variable: the client's clock stays at 0, so no timed event shows its icon.
    gs->send(pk::U2GS_HeartBeat{});
    const Frames f = framesUntil(*gs, pk::GS2U_HeartBeatAck::kId);
    // Without this a timeout would leave the list of variables empty and the loop below would pass
    // for the wrong reason.
    ASSERT_TRUE(f.got);
    for (const pk::VariantData& v : f.variables) EXPECT_NE(v.index, 22);
}

TEST_F(EventsTest, APresetsNoticeComesOnEnteringAsAMarqueeLineAndOthersGetNone) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> wren, plain;
    enterPreset(wren, "wheel1");
    const Frames f = framesUntil(*wren, pk::SysMessage::kId);
    const auto notice = as<pk::SysMessage>(f);
    // Type 4 is the marquee line. The colour tags have to arrive untouched in the text, since the
    // server passes them on instead of interpreting them.
    EXPECT_EQ(notice.type, 4);
    EXPECT_EQ(notice.text, "The <C=255,200,0>Hollow Warlord</C> has risen!") << "markup kept as written";
    wren->send(pk::U2GS_HeartBeat{});
    EXPECT_FALSE(has(framesUntil(*wren, pk::GS2U_HeartBeatAck::kId), pk::SysMessage::kId)) << "once";

    enterPreset(plain, "plain1");
    plain->send(pk::U2GS_HeartBeat{});
    const Frames other = framesUntil(*plain, pk::GS2U_HeartBeatAck::kId);
    ASSERT_TRUE(other.got);
    EXPECT_FALSE(has(other, pk::SysMessage::kId));
}

TEST_F(EventsTest, TheQuizRunsItsPhasesForEveryoneAndScoresTheAnswers) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> a, b;
    enterPreset(a, "ladder1");
    enterPreset(b, "ladder2");
    a->send(command("@quiz"));
    for (FrameClient* c : {a.get(), b.get()}) {
        pk::GS2U_AnswerReady ready;
        ASSERT_TRUE(c->receive(ready));
        // A step of 800 ms is announced as 1 second, so the countdown does not show 0.
        EXPECT_EQ(ready.seconds, 1);
    }
    // Question 1: Kestrel answers right in 2 seconds, Lorn wrong; a second answer is refused.
    pk::GS2U_AnswerQuestion q;
    ASSERT_TRUE(a->receive(q));
    ASSERT_TRUE(b->receive(q));
    EXPECT_EQ(q.questionNo, 1);
    EXPECT_EQ(q.questionCount, 3);
    EXPECT_EQ(q.questionId, 1);
    int slots = 0;
    // Each slot number sets its own bit: 1, 2, 3 and 4 give 2 + 4 + 8 + 16 = 30, which is 0b11110.
    // A repeated number leaves a bit unset, for example 1, 1, 2, 3 gives only 14.
    for (int s : {q.answerSlot1, q.answerSlot2, q.answerSlot3, q.answerSlot4}) slots |= 1 << s;
    EXPECT_EQ(slots, 0b11110) << "each answer number once";
    // Answer 1 is the right one, as the commit below confirms, so neither of the two wrong answers
    // named for the eliminating help may be 1.
    EXPECT_NE(q.wrongAnswer1, 1);
    EXPECT_NE(q.wrongAnswer2, 1);
    EXPECT_EQ(q.doubleScoreLeft, 1);
    // The fields are question, answer and seconds taken. The points fit 20 less one per second: 2
    // seconds give 18 here, and 0 seconds give 20, doubled to 40, in question 2.
    a->send(pk::U2GS_AnswerCommit{1, 1, 2});
    pk::U2GS_AnswerCommitRet ret;
    ASSERT_TRUE(a->receive(ret));
    EXPECT_EQ(ret.result, 0);
    EXPECT_EQ(ret.points, 18);
    b->send(pk::U2GS_AnswerCommit{1, 3, 1});
    ASSERT_TRUE(b->receive(ret));
    EXPECT_EQ(ret.result, 1);
    EXPECT_EQ(ret.points, 0);
    struct Refused {
        int no, answer;
        const char* why;
    };
    // Both refused commits carry answer 1, the right one, so result 2 can only come from the
    // refusal; a wrong answer would give 1, as it did for Lorn.
    for (const Refused& r : {Refused{1, 1, "answered already"}, Refused{2, 1, "not on show"}}) {
        a->send(pk::U2GS_AnswerCommit{r.no, r.answer, 0});
        ASSERT_TRUE(a->receive(ret)) << r.why;
        EXPECT_EQ(ret.result, 2) << r.why;
        EXPECT_EQ(ret.points, 0) << r.why;
    }
    pk::GS2U_AnswerTopList top;
    ASSERT_TRUE(b->receive(top));  // after both answers (the earlier one went by with the answer)
    // Lorn is listed although his wrong answer brought no points, so taking part is enough for a
    // rank.
    ASSERT_EQ(top.entries.size(), 2u);
    EXPECT_EQ(top.entries[0].name, "Kestrel");
    EXPECT_EQ(top.entries[0].score, 18);
    EXPECT_EQ(top.entries[1].rank, 2);

    // Question 2: Lorn doubles its score and is shown the right answer.
    ASSERT_TRUE(b->receive(q));
    EXPECT_EQ(q.questionNo, 2);
    EXPECT_EQ(q.score, 0);
    pk::U2GS_AnswerSpecialRet help;
    // Type 2 doubles the score and has to be asked for before the commit, because the commit fixes
    // the points. Type 0 shows the right answer.
    b->send(pk::U2GS_AnswerSpecial{2});
    ASSERT_TRUE(b->receive(help));
    EXPECT_EQ(help.result, 0);
    b->send(pk::U2GS_AnswerSpecial{0});
    ASSERT_TRUE(b->receive(help));
    EXPECT_EQ(help.result, 0) << "another help is still there";
    b->send(pk::U2GS_AnswerCommit{2, 1, 0});
    ASSERT_TRUE(b->receive(ret));
    EXPECT_EQ(ret.result, 0);
    EXPECT_EQ(ret.points, 40) << "doubled";
    ASSERT_TRUE(b->receive(q));
    EXPECT_EQ(q.questionNo, 3);
    // The score in a question is the player's running total. The three counters after it show that
    // each help is used up separately: the two taken stand at 0, the untouched one still at 1.
    EXPECT_EQ(q.score, 40);
    EXPECT_EQ(q.doubleScoreLeft, 0);
    EXPECT_EQ(q.chooseRightLeft, 0);
    EXPECT_EQ(q.eliminateTwoLeft, 1);
    pk::GS2U_AnswerClose close;
    // Kestrel has not read anything since his refused commits, so this wait passes over the later
    // questions on its way to the close.
    EXPECT_TRUE(a->receive(close));
    EXPECT_TRUE(b->receive(close));
}

TEST_F(EventsTest, TheQuizHelpsAreGrantedOnceEach) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> a;
    enterPreset(a, "ladder1");
    pk::U2GS_AnswerSpecialRet help;
    a->send(pk::U2GS_AnswerSpecial{2});
    ASSERT_TRUE(a->receive(help));
    EXPECT_EQ(help.result, 1) << "no quiz runs";
    a->send(command("@quiz"));
    pk::GS2U_AnswerQuestion q;
    // Helps are refused outside a quiz, so the cases start only when a question is on show.
    ASSERT_TRUE(a->receive(q));
    struct Case {
        int type;
        int result;
    };
    // Types 2 and 1 are granted the first time and refused the second. Types 3 and -1 lie outside
    // the known range 0 to 2 and are refused at once, on either side of it.
    for (const Case& c : {Case{2, 0}, Case{2, 1}, Case{1, 0}, Case{1, 1}, Case{3, 1}, Case{-1, 1}}) {
        a->send(pk::U2GS_AnswerSpecial{c.type});
        ASSERT_TRUE(a->receive(help));
        EXPECT_EQ(help.result, c.result) << "help " << c.type;
    }
}

TEST_F(EventsTest, TheBossHollowCountsItsGuardsAndRanksTheBossDamage) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    gs->send(command("@boss go"));
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 46);
    // The join panel's point (table "party_boss"): low enough that the camera stops at the
    // hollow's lower edge and the small-monster banner clears the hero's plaques.
    EXPECT_EQ(map.x, 528);
    EXPECT_EQ(map.y, 208);
    pk::LookInfoMonsterList monsters;
    // The hollow is described in a fixed order after the map change: its monsters first, then the
    // number of guards left.
    ASSERT_TRUE(gs->receive(monsters));
    pk::GS2U_LeftSmallMonsterNumber left;
    ASSERT_TRUE(gs->receive(left));
    EXPECT_EQ(left.leftNumber, 6);
    // The boss and the guard nearest the hero (both within a skill's reach of the hollow's middle).
    int64_t boss = 0, guard = 0;
    // Larger than any distance on the map, so the first guard looked at is taken as the nearest to
    // begin with.
    int nearest = 1 << 30;
    for (const auto& m : monsters.monsters) {
        if (m.monsterDataId == 9) boss = m.monsterId;
        // The sum of the two axis distances is enough to rank the guards and needs no square root.
        // Data id 9 is the boss, data id 1 a guard.
        const int d = std::abs(m.x - map.x) + std::abs(m.y - map.y);
        if (m.monsterDataId == 1 && d < nearest) {
            nearest = d;
            guard = m.monsterId;
        }
    }
    ASSERT_NE(boss, 0);
    ASSERT_NE(guard, 0);
    // A guard killed: everyone in the hollow hears one fewer.
    for (int i = 0; i < 3; ++i) gs->send(pk::U2GS_UseSkillRequest{1, {guard}, i, 0});
    ASSERT_TRUE(gs->receive(left));
    EXPECT_EQ(left.leftNumber, 5);
    gs->send(pk::U2GS_UseSkillRequest{1, {boss}, 9, 0});
    gs->send(pk::U2GS_UseSkillRequest{1, {boss}, 10, 0});
    pk::GS2U_AttackDamage dmg;
    // Both hits on the boss must be reported before the list is asked for, otherwise it could show
    // only part of the damage.
    ASSERT_TRUE(gs->receive(dmg));
    ASSERT_TRUE(gs->receive(dmg));
    gs->send(pk::U2GS_GetRankList{46});
    pk::GS2U_RankList_New rank;
    ASSERT_TRUE(gs->receive(rank));
    ASSERT_EQ(rank.ranks.size(), 1u);
    EXPECT_EQ(rank.ranks[0].playerName, "Kestrel");
    // The 60 comes from the two hits on the boss; the blows against the guard are not counted in
    // the list.
    EXPECT_EQ(rank.ranks[0].value, 60);
    // Another map's list is empty.
    gs->send(pk::U2GS_GetRankList{1});
    ASSERT_TRUE(gs->receive(rank));
    EXPECT_TRUE(rank.ranks.empty());
}

TEST_F(EventsTest, CardsAreTurnedThriceAndPrayingIsPaidOnce) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    gs->send(pk::U2GS_RequestTurnCardCount{});
    pk::GS2U_TurnCardCount count;
    ASSERT_TRUE(gs->receive(count));
    EXPECT_EQ(count.remainTimes, 3);
    struct Turn {
        int result, left, prize, item;
    };
    // Result, turns left, prize and item for each turn. The three turns bring prizes 1, 4 and 7 in
    // that order; the fourth is refused with result 2 and zeros in the other fields.
    for (const Turn& t : {Turn{0, 2, 1, 1001}, Turn{0, 1, 4, 7013}, Turn{0, 0, 7, 7017}, Turn{2, 0, 0, 0}}) {
        gs->send(pk::U2GS_RequestTurnCard{});
        const Frames f = framesUntil(*gs, pk::GS2U_TurnCard::kId);
        const auto r = as<pk::GS2U_TurnCard>(f);
        EXPECT_EQ(r.result, t.result);
        EXPECT_EQ(r.remainTimes, t.left);
        EXPECT_EQ(r.prizeId, t.prize);
        if (t.item) {
            // The item frame comes before the answer, so one collection holds both the prize and
            // its announcement.
            ASSERT_EQ(f.added.size(), 1u) << "prize " << t.prize;
            EXPECT_EQ(f.added[0].item_data_id, t.item);
        } else {
            EXPECT_TRUE(f.added.empty());
        }
    }
    // Praying costs 100 of the 1000 money once; the second prayer is refused.
    gs->send(pk::GS2U_StartPray{});
    const Frames first = framesUntil(*gs, pk::GS2U_StartPrayResult::kId);
    EXPECT_EQ(as<pk::GS2U_StartPrayResult>(first).result, 0);
    bool marked = false;
    // The comparison is evaluated as a whole and then folded into marked, so one matching variable
    // among several is enough. It has to arrive before the result.
    for (const pk::VariantData& v : first.variables) marked |= v.index == 26 && v.value == 1;
    EXPECT_TRUE(marked);
    gs->send(pk::GS2U_StartPray{});
    pk::GS2U_StartPrayResult pray;
    ASSERT_TRUE(gs->receive(pray));
    // 900 money would still pay for another prayer, so the refusal comes from having prayed
    // already and not from an empty purse.
    EXPECT_EQ(pray.result, -4);
}

TEST_F(EventsTest, TheJoinPanelsFlightLandsOnTheBossMapAndBadFlightsAreRefused) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    struct Flight {
        int map, x, y;
        bool lands;
    };
    // One good flight, then an x outside the boss map, then a map that does not exist. The good
    // one goes first, so the refused ones start from map 46 and must leave the hero there.
    const Flight flights[] = {{46, 528, 208, true}, {46, 5000, 208, false}, {777, 100, 100, false}};
    for (const Flight& f : flights) {
        gs->send(pk::U2GS_TransByWorldMap{f.map, f.x, f.y, 0});
        // A landing is awaited by the guard count, which follows the map change, so that ChangeMap
        // is already consumed when the same-map flight waits for its own.
        const Frames got =
            framesUntil(*gs, f.lands ? pk::GS2U_LeftSmallMonsterNumber::kId : pk::GS2U_EnterMapResult::kId);
        ASSERT_TRUE(got.got) << f.map << " " << f.x;
        if (!f.lands) {
            EXPECT_EQ(as<pk::GS2U_EnterMapResult>(got).result, -1);
            EXPECT_FALSE(has(got, pk::ChangeMap::kId));
        }
    }
    // A flight on the same map stays on it.
    gs->send(pk::U2GS_TransForSameScence{46, 400, 400, 0});
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 46);
    EXPECT_EQ(map.x, 400);
}

TEST_F(EventsTest, LadderDuelsMoveRanksAndTheLoserLeavesTheDuelMapOnce) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> k, l, m;
    const int64_t kestrel = enterPreset(k, "ladder1");
    const int64_t lorn = enterPreset(l, "ladder2");
    const int64_t mirel = enterPreset(m, "ladder3");
    pk::GS2U_MyLaddersInfo mine;
    pk::GS2U_TargetLaddersInfo targets;
    k->send(pk::U2GS_LaddersInit{kestrel});
    ASSERT_TRUE(k->receive(mine));
    // Ranks are given out in the order in which characters first open the ladder: Kestrel 1, Lorn
    // 2, Mirel 3. The three first looks below therefore must not be reordered.
    EXPECT_EQ(mine.rank, 1);
    ASSERT_TRUE(k->receive(targets));
    // Alone on the ladder, Kestrel is offered the sample heroes behind him; his own entry closes
    // the list of six.
    ASSERT_EQ(targets.targets.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(targets.targets[i].playerId, kestrel) << i;
        EXPECT_EQ(targets.targets[i].rank, static_cast<int>(i) + 2) << i;
        EXPECT_FALSE(targets.targets[i].name.empty()) << i;
        EXPECT_GT(targets.targets[i].fightPower, 0) << i;
    }
    EXPECT_EQ(targets.targets[5].playerId, kestrel);
    EXPECT_EQ(targets.targets[5].rank, 1);
    l->send(pk::U2GS_LaddersInit{lorn});
    ASSERT_TRUE(l->receive(mine));
    EXPECT_EQ(mine.rank, 2);
    ASSERT_TRUE(l->receive(targets));
    ASSERT_EQ(targets.targets.size(), 6u);
    EXPECT_EQ(targets.targets[0].name, "Kestrel");
    EXPECT_EQ(targets.targets[0].rank, 1);
    // Rank 2 is Lorn's own and stands in the last entry, so the list goes from Kestrel at 1
    // straight to the first sample hero at 3.
    EXPECT_EQ(targets.targets[1].rank, 3) << "the sample heroes stand behind the last rank";
    EXPECT_EQ(targets.targets[5].playerId, lorn);
    // The card's fight power is the one inspection (and the rival's own player head) shows.
    l->send(pk::RequestLookPlayer{kestrel, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(l->receive(look));
    EXPECT_EQ(targets.targets[0].fightPower, look.baseInfo.battlePoint);
    m->send(pk::U2GS_LaddersInit{mirel});
    ASSERT_TRUE(m->receive(mine));
    EXPECT_EQ(mine.rank, 3);
    ASSERT_TRUE(m->receive(targets));
    ASSERT_EQ(targets.targets.size(), 6u);
    EXPECT_EQ(targets.targets[0].name, "Kestrel");
    EXPECT_EQ(targets.targets[1].name, "Lorn");
    EXPECT_EQ(targets.targets[5].name, "Mirel");

    // Refusals: a stale rank, oneself, nobody.
    pk::GS2U_LaddersCanChallengeResult can;
    struct Refusal {
        int64_t target;
        int rank;
        int result;
    };
    // A rank that no longer fits its owner gives 2, while a target that cannot be fought gives 1.
    // Lorn's own entry carries his true rank, so that refusal is about the person and not about
    // the number.
    for (const Refusal& r : {Refusal{kestrel, 2, 2}, Refusal{lorn, 2, 1}, Refusal{424242, 1, 1}}) {
        l->send(pk::U2GS_LadderstCanChallenge{r.target, r.rank});
        ASSERT_TRUE(l->receive(can));
        EXPECT_EQ(can.result, r.result) << r.target;
    }

    // Lorn (38) challenges Kestrel (40) and loses: ranks stay.
    l->send(pk::U2GS_LadderstCanChallenge{kestrel, 1});
    ASSERT_TRUE(l->receive(can));
    EXPECT_EQ(can.result, 0);
    pk::ChangeMap map;
    ASSERT_TRUE(l->receive(map));
    EXPECT_EQ(map.mapDataId, 44);
    l->send(pk::U2GS_LadderstChallengeReady{kestrel, 1});
    // Kestrel is in the village, yet his fighter stands on Lorn's duel map before the duel
    // screen names it, right of where Lorn's client walks him (766, 609).
    pk::LookInfoPlayerList foe;
    ASSERT_TRUE(l->receive(foe));
    ASSERT_EQ(foe.players.size(), 1u);
    EXPECT_EQ(foe.players[0].playerId, kestrel);
    EXPECT_EQ(foe.players[0].name, "Kestrel");
    EXPECT_EQ(foe.players[0].level, 40);
    EXPECT_GT(foe.players[0].x, 766);
    EXPECT_EQ(foe.players[0].lifePercent, 100);
    pk::GS2U_LadderstChallengeReadyResult ready;
    ASSERT_TRUE(l->receive(ready));
    EXPECT_EQ(ready.result, 0);
    EXPECT_EQ(ready.attackerId, lorn);
    EXPECT_EQ(ready.targetId, kestrel);
    EXPECT_EQ(ready.targetLevel, 40);
    l->send(pk::U2GS_LadderstChallengeStart{kestrel, 1});
    pk::GS2U_LaddersChallengeResult result;
    ASSERT_TRUE(l->receive(result));
    // The result is seen from the challenger's side: 1 is a defeat, 0 a victory.
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.oldRank, 2);
    EXPECT_EQ(result.newRank, 2);
    l->send(pk::U2GS_LaddersLeaveMap{lorn});
    pk::GS2U_LaddersLeaveMapResult leave;
    ASSERT_TRUE(l->receive(leave));
    EXPECT_EQ(leave.result, 0);
    ASSERT_TRUE(l->receive(map));
    EXPECT_EQ(map.mapDataId, 1);
    // The start cell 32 times 32 units per cell, plus 16 for the middle of the cell, gives 1040.
    EXPECT_EQ(map.x, 32 * 32 + 16);
    // A second leave moves nobody.
    l->send(pk::U2GS_LaddersLeaveMap{lorn});
    // Had the second leave moved Lorn again, a ChangeMap could stand among the frames before this
    // answer, as the leave in the sample hero test allows for.
    const Frames again = framesUntil(*l, pk::GS2U_LaddersLeaveMapResult::kId);
    EXPECT_EQ(as<pk::GS2U_LaddersLeaveMapResult>(again).result, -1);
    EXPECT_FALSE(has(again, pk::ChangeMap::kId));
    // The page counts the honour the defeat brought.
    l->send(pk::U2GS_LaddersInit{lorn});
    ASSERT_TRUE(l->receive(mine));
    // A defeat still brings 50 honour. The same 50 is looked for in the history entry and again
    // after the restart.
    EXPECT_EQ(mine.panelValue, 50);

    // Mirel (45) challenges Lorn and wins: they swap ranks 2 and 3.
    m->send(pk::U2GS_LadderstCanChallenge{lorn, 2});
    // Mirel names Lorn with rank 2, which still holds because the lost duel moved nobody.
    ASSERT_TRUE(m->receive(can));
    ASSERT_EQ(can.result, 0);
    m->send(pk::U2GS_LadderstChallengeReady{lorn, 2});
    ASSERT_TRUE(m->receive(ready));
    m->send(pk::U2GS_LadderstChallengeStart{lorn, 2});
    ASSERT_TRUE(m->receive(result));
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.oldRank, 3);
    EXPECT_EQ(result.newRank, 2);

    m->send(pk::U2GS_LaddersRankingInit{mirel});
    pk::GS2U_LaddersTopTen top;
    ASSERT_TRUE(m->receive(top));
    ASSERT_EQ(top.rows.size(), 3u);
    EXPECT_EQ(top.rows[0].name, "Kestrel");
    EXPECT_EQ(top.rows[1].name, "Mirel");
    EXPECT_EQ(top.rows[2].name, "Lorn");
    EXPECT_EQ(top.rows[1].level, 45);

    l->send(pk::U2GS_LaddersHistory{lorn});
    pk::GS2U_LaddersHistoryResult history;
    ASSERT_TRUE(l->receive(history));
    ASSERT_EQ(history.entries.size(), 2u);
    EXPECT_EQ(history.entries[0].name, "Mirel") << "newest first";
    EXPECT_EQ(history.entries[0].eventType, 6) << "Mirel took Lorn's rank";
    EXPECT_EQ(history.entries[1].name, "Kestrel");
    EXPECT_EQ(history.entries[1].eventType, 2) << "Lorn lost to Kestrel";
    EXPECT_EQ(history.entries[1].textValue, 50) << "the loser's honour";

    // Rank 1's band brings four items once a day.
    for (int expected : {0, 1}) {
        k->send(pk::U2GS_LaddersEveryDayGift{kestrel});
        const Frames f = framesUntil(*k, pk::U2GS_LaddersEveryDayGiftResult::kId);
        const auto gift = as<pk::U2GS_LaddersEveryDayGiftResult>(f);
        EXPECT_EQ(gift.rank, 1);
        EXPECT_EQ(gift.result, expected);
        EXPECT_EQ(f.added.size(), expected == 0 ? 4u : 0u);
    }

    // The ranks outlive a restart.
    k.reset();
    l.reset();
    m.reset();
    stopServer();
    ASSERT_TRUE(startServer(eventOptions()));
    enterPreset(l, "ladder2");
    l->send(pk::U2GS_LaddersInit{lorn});
    ASSERT_TRUE(l->receive(mine));
    // Lorn is the first to open the ladder after the restart. A forgotten ladder would give him
    // rank 1, so the 3 proves that the ranks were read back, including the swap with Mirel.
    EXPECT_EQ(mine.rank, 3);
    EXPECT_EQ(mine.panelValue, 50) << "the honour is kept in the purse";
}

TEST_F(EventsTest, ASampleHeroOnTheLadderIsFoughtWithoutMovingARank) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> k;
    const int64_t kestrel = enterPreset(k, "ladder1");
    pk::GS2U_MyLaddersInfo mine;
    pk::GS2U_TargetLaddersInfo targets;
    k->send(pk::U2GS_LaddersInit{kestrel});
    ASSERT_TRUE(k->receive(mine));
    ASSERT_TRUE(k->receive(targets));
    ASSERT_EQ(targets.targets.size(), 6u);
    pk::GS2U_LaddersCanChallengeResult can;
    // A stale rank of a sample hero is refused like a character's.
    const pk::TargetLaddersInfo first = targets.targets[0];
    // The rank is off by one on purpose, while the id is a valid one from the list, so only the
    // rank can cause the refusal.
    k->send(pk::U2GS_LadderstCanChallenge{first.playerId, first.rank + 1});
    ASSERT_TRUE(k->receive(can));
    EXPECT_EQ(can.result, 2);

    // Kestrel (40) against every sample hero in turn: the level decides, his rank stays 1.
    for (size_t i = 0; i < 5; ++i) {
        // The list fetched before the first duel serves for all five, which works only because no
        // duel here changes a rank.
        const pk::TargetLaddersInfo foe = targets.targets[i];
        k->send(pk::U2GS_LadderstCanChallenge{foe.playerId, foe.rank});
        ASSERT_TRUE(k->receive(can));
        ASSERT_EQ(can.result, 0) << foe.name;
        pk::ChangeMap map;
        ASSERT_TRUE(k->receive(map));
        k->send(pk::U2GS_LadderstChallengeReady{foe.playerId, foe.rank});
        pk::LookInfoPlayerList look;
        ASSERT_TRUE(k->receive(look));
        ASSERT_EQ(look.players.size(), 1u);
        EXPECT_EQ(look.players[0].name, foe.name);
        pk::GS2U_LadderstChallengeReadyResult ready;
        ASSERT_TRUE(k->receive(ready));
        ASSERT_EQ(ready.result, 0);
        EXPECT_EQ(ready.targetId, foe.playerId);
        EXPECT_EQ(ready.targetCamp, foe.camp);
        k->send(pk::U2GS_LadderstChallengeStart{foe.playerId, foe.rank});
        pk::GS2U_LaddersChallengeResult result;
        ASSERT_TRUE(k->receive(result));
        // Equal levels go to the challenger: against a target of level 40 Kestrel wins, against 41
        // he loses.
        EXPECT_EQ(result.result, ready.targetLevel <= 40 ? 0 : 1) << foe.name;
        EXPECT_EQ(std::make_pair(result.oldRank, result.newRank), std::make_pair(1, 1)) << foe.name;
        k->send(pk::U2GS_LaddersLeaveMap{kestrel});
        const Frames back = framesUntil(*k, pk::GS2U_LaddersLeaveMapResult::kId);
        EXPECT_EQ(as<pk::GS2U_LaddersLeaveMapResult>(back).result, 0) << foe.name;
        // The map change may come before or after the leave result. Either way it is consumed
        // here, so the next round's wait finds the move to the next duel.
        EXPECT_TRUE(has(back, pk::ChangeMap::kId) || k->receive(map)) << foe.name;
    }
    k->send(pk::U2GS_LaddersRankingInit{kestrel});
    pk::GS2U_LaddersTopTen top;
    ASSERT_TRUE(k->receive(top));
    ASSERT_EQ(top.rows.size(), 1u) << "the sample heroes hold no rank of the ladder";
    EXPECT_EQ(top.rows[0].name, "Kestrel");
}

TEST_F(EventsTest, TheCampBattlefieldRunsItsStatesAndScores) {
    ASSERT_TRUE(startServer(eventOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    pk::GS2U_EnterBattleResult entered;
    gs->send(pk::U2GS_SureEnterBattle{0});
    ASSERT_TRUE(gs->receive(entered));
    // Entering is asked for before enrolling, so the refusal is tested while no battlefield is
    // open for this player.
    EXPECT_EQ(entered.result, -1) << "not enrolled";
    gs->send(command("@camp"));
    pk::GS2U_BattleEnrollResult enrolled;
    ASSERT_TRUE(gs->receive(enrolled));
    EXPECT_EQ(enrolled.result, 1);
    EXPECT_EQ(enrolled.mapDataId, 45);
    gs->send(pk::U2GS_EnRollCampusBattle{0, 0});
    ASSERT_TRUE(gs->receive(enrolled));
    EXPECT_EQ(enrolled.result, -1) << "enrolled already";
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    // Taken on the client after the replies were read, a little later than the server began to
    // count. The 100 ms taken off the bound allow for that: 10 * 200 - 100 = 1900 ms.
    const Clock::time_point enrolledAt = Clock::now();
    pk::GS2U_NowCanEnterBattle open;
    ASSERT_TRUE(gs->receive(open));
    EXPECT_EQ(open.mapDataId, 45);
    // Never looked at, the enrolment opens ten steps on.
    EXPECT_GE(Clock::now() - enrolledAt, milliseconds(10 * 200 - 100));
    gs->send(pk::U2GS_SureEnterBattle{0});
    ASSERT_TRUE(gs->receive(entered));
    EXPECT_EQ(entered.result, 0);
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 45);
    pk::GS2U_LeftOpenTime opens;
    ASSERT_TRUE(gs->receive(opens));
    EXPECT_GT(opens.seconds, 0);
    // The bar comes up at 0:0 a step after the entry, then the three scores.
    const int16_t expected[][2] = {{0, 0}, {1, 0}, {3, 2}, {5, 9}};
    for (const auto& e : expected) {
        pk::GS2U_BattleScore score;
        ASSERT_TRUE(gs->receive(score));
        EXPECT_EQ(score.firstScore, e[0]);
        EXPECT_EQ(score.secondScore, e[1]);
    }
    const Clock::time_point lastScoreAt = Clock::now();
    pk::GS2U_BattleEnd end;
    ASSERT_TRUE(gs->receive(end));
    // Without a look at the result list the fight ends ten steps after its last score.
    EXPECT_GE(Clock::now() - lastScoreAt, milliseconds(9 * 200));
    pk::BattleResultList results;
    // This list was not asked for: the server sends it by itself once the fight has ended.
    ASSERT_TRUE(gs->receive(results));
    ASSERT_EQ(results.results.size(), 2u);
    EXPECT_EQ(results.results[0].playerName, "Kestrel");
    EXPECT_EQ(results.results[0].kills, 5);
    EXPECT_NE(results.results[1].side, results.results[0].side);
    // The rows agree with the last score 5:9: each side's kills are its score, the other's its
    // deaths.
    EXPECT_EQ(results.results[0].deaths, 9);
    EXPECT_EQ(results.results[1].kills, 9);
    EXPECT_EQ(results.results[1].deaths, 5);
    gs->send(pk::U2GS_LeaveBattleScene{0});
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 1);
    // Off the battlefield a leave request moves nobody.
    gs->send(pk::U2GS_LeaveBattleScene{0});
    // The answer to the heartbeat marks the point by which a move caused by the second leave would
    // have shown.
    gs->send(pk::U2GS_HeartBeat{});
    const Frames f = framesUntil(*gs, pk::GS2U_HeartBeatAck::kId);
    EXPECT_FALSE(has(f, pk::ChangeMap::kId));
}

// Once looked at, the result list follows each new score, so it never lags behind the bar.
TEST_F(EventsTest, ALookedAtCampListFollowsEachScore) {
    devserver::Options o = eventOptions();
    // A longer step leaves time to ask for the list between two scores.
    o.events.campStepMs = 500;
    ASSERT_TRUE(startServer(o));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    gs->send(command("@camp"));
    gs->send(pk::U2GS_requestEnrollInfo{0});
    pk::GS2U_sendEnrollInfo info;
    ASSERT_TRUE(gs->receive(info));
    pk::GS2U_NowCanEnterBattle open;
    ASSERT_TRUE(gs->receive(open));
    gs->send(pk::U2GS_SureEnterBattle{0});
    pk::GS2U_BattleScore score;
    ASSERT_TRUE(gs->receive(score));
    ASSERT_EQ(score.firstScore, 0) << "the bar comes up first";
    ASSERT_TRUE(gs->receive(score));
    // Asked for at 1:0, after the first real score. This look is what makes the server send the
    // list again with the scores that follow.
    gs->send(pk::U2GS_RequestBattleResultList{0});
    pk::BattleResultList results;
    ASSERT_TRUE(gs->receive(results));
    ASSERT_TRUE(gs->receive(score));
    ASSERT_EQ(score.firstScore, 3);
    // No second request was sent, so this list comes from the score change. It must show 3:2:
    // kills 3 and deaths 2 for the first row, the reverse for the second.
    ASSERT_TRUE(gs->receive(results));
    ASSERT_EQ(results.results.size(), 2u);
    EXPECT_EQ(results.results[0].kills, score.firstScore);
    EXPECT_EQ(results.results[0].deaths, score.secondScore);
    EXPECT_EQ(results.results[1].kills, score.secondScore);
    EXPECT_EQ(results.results[1].deaths, score.firstScore);
}

// A slow client sees each step in turn: the battlefield opens two steps after the player's look
// at the enrolment and the fight ends two steps after its look at the result list, far sooner
// than for a player who never looks.
TEST_F(EventsTest, TheCampBattlefieldWaitsForThePlayersLooks) {
    devserver::Options o = eventOptions();
    o.events.campStepMs = 500;
    ASSERT_TRUE(startServer(o));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "ladder1");
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    gs->send(command("@camp"));
    pk::GS2U_BattleEnrollResult enrolled;
    ASSERT_TRUE(gs->receive(enrolled));
    ASSERT_EQ(enrolled.result, 1);
    gs->send(pk::U2GS_requestEnrollInfo{0});
    pk::GS2U_sendEnrollInfo info;
    ASSERT_TRUE(gs->receive(info));
    const Clock::time_point lookedAt = Clock::now();
    pk::GS2U_NowCanEnterBattle open;
    ASSERT_TRUE(gs->receive(open));
    // At least 900 ms, which is two steps less the reading delay. The upper bound of 4500 ms stays
    // below the ten steps, 5000 ms, of a player who never looks, so the two cases cannot be
    // confused.
    EXPECT_GE(Clock::now() - lookedAt, milliseconds(2 * 500 - 100));
    EXPECT_LT(Clock::now() - lookedAt, milliseconds(9 * 500));
    gs->send(pk::U2GS_SureEnterBattle{0});
    pk::GS2U_EnterBattleResult entered;
    ASSERT_TRUE(gs->receive(entered));
    ASSERT_EQ(entered.result, 0);
    // Both lower bounds on the scores count from this moment: 400 ms for the bar and 900 ms for
    // the first real score.
    const Clock::time_point enteredAt = Clock::now();
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    pk::GS2U_LeftOpenTime opens;
    ASSERT_TRUE(gs->receive(opens));
    EXPECT_EQ(opens.seconds, 1);
    pk::GS2U_BattleScore score;
    ASSERT_TRUE(gs->receive(score));
    // The map is loaded before the bar comes up (0:0), a step on; the first score a step later.
    EXPECT_GE(Clock::now() - enteredAt, milliseconds(500 - 100));
    EXPECT_EQ(score.firstScore, 0);
    EXPECT_EQ(score.secondScore, 0);
    ASSERT_TRUE(gs->receive(score));
    EXPECT_GE(Clock::now() - enteredAt, milliseconds(2 * 500 - 100));
    // These two waits pass 3:2 and stop at 5:9. The look has to come after the last score, as the
    // end is timed from it.
    ASSERT_TRUE(gs->receive(score));
    ASSERT_TRUE(gs->receive(score));
    ASSERT_EQ(score.secondScore, 9);
    gs->send(pk::U2GS_RequestBattleResultList{0});
    pk::BattleResultList results;
    ASSERT_TRUE(gs->receive(results));
    const Clock::time_point listedAt = Clock::now();
    pk::GS2U_BattleEnd end;
    ASSERT_TRUE(gs->receive(end));
    EXPECT_GE(Clock::now() - listedAt, milliseconds(2 * 500 - 100));
    EXPECT_LT(Clock::now() - listedAt, milliseconds(9 * 500));
    // The end brings the list once more, in addition to the one that was asked for.
    ASSERT_TRUE(gs->receive(results));
}

}  // namespace
}  // namespace devtest
