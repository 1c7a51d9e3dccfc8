// The command queue: order of queued commands, replacement of the one in progress, dropping
// of those that cannot run, and the real move commands on a character.
#include <string>
#include <vector>

#include "CharFixture.h"
#include "InputSystem/GameCMD/GameCMD.h"

using namespace chartest;

namespace {
// Shared by all probes and written even from their destructor, so a deletion shows up in the log.
// A test clears it before it creates its first probe; entries left by an earlier run would
// otherwise fail the comparison.
std::vector<std::string> g_log;

// Runs when allowed; finishes after `runs` executions (0: never).
class Probe : public GameCMD {
public:
    // All probes pass the same id and type to GameCMD, so two of them differ only in whether they
    // may run and for how long.
    Probe(std::string name, bool can, int runs)
        : GameCMD(1, GameCMDType_Move), m_name(std::move(name)), m_can(can), m_runs(runs) {}
    ~Probe() override { g_log.push_back("~" + m_name); }
    bool CanBeExecute() override { return m_can; }
    void Enter() override { g_log.push_back("enter " + m_name); }
    void Execute() override {
        g_log.push_back("exec " + m_name);
        // With runs = 3 the counter goes 2, 1, 0 and the third execution finishes the command. The
        // test for > 0 comes first, so a probe made with 0 never counts down and never finishes.
        if (m_runs > 0 && --m_runs == 0) finish();
    }
    // The expected logs show this only when another command takes over: a finished or cleaned
    // command goes straight to its destructor without an exit entry.
    void Exit(GameCMD*) override { g_log.push_back("exit " + m_name); }
    void SynchrToSever(Charactor*) override {}

private:
    std::string m_name;
    bool m_can;
    int m_runs;
};

std::string joined() {
    std::string s;
    for (const auto& l : g_log) s += (s.empty() ? "" : ",") + l;
    return s;
}

class CommandQueue : public CharFixture {};
}  // namespace

// A single update empties the whole queue, whatever its length. For two endless commands, a is
// entered and executed, then b takes over in the same call, which gives exit a, ~a, enter b, exec
// b.
TEST_F(CommandQueue, QueuedCommandsRunInOrderAndTheLastRunnableStays) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, int>> queued;  // can run, executions until finished
        bool first;                                // the last one is pushed to the front
        const char* log;
        bool inProgress;
    };
    const Case cases[] = {
        {"one that never finishes stays", {{true, 0}}, false, "enter a,exec a", true},
        {"one that finishes at once is deleted", {{true, 1}}, false, "enter a,exec a,~a", false},
        {"one that cannot run is dropped", {{false, 0}}, false, "~a", false},
        {"a newer one replaces the older",
         {{true, 0}, {true, 0}},
         false,
         "enter a,exec a,exit a,~a,enter b,exec b",
         true},
        {"a refused one leaves the older running", {{true, 0}, {false, 0}}, false, "enter a,exec a,~b", true},
        {"pushed first is tried first",
         {{true, 0}, {true, 0}},
         true,
         "enter b,exec b,exit b,~b,enter a,exec a",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        GameCMDSystem sys;
        for (size_t i = 0; i < c.queued.size(); ++i) {
            // The queue takes ownership: the test never deletes a probe, and the ~ entries show
            // when the system does. Names follow the order of creation, a then b, not the order in
            // the queue.
            auto* p =
                new Probe(std::string(1, static_cast<char>('a' + i)), c.queued[i].first, c.queued[i].second);
            // With two commands, a is queued normally and b goes in front of it, so b runs first
            // and is then replaced by a.
            if (c.first && i + 1 == c.queued.size())
                sys.PushFirstCMD(p);
            else
                sys.PushGameCMD(p);
        }
        sys.UpdateCMDSystem();
        // Compared while sys is still alive, so nothing logged at its destruction can count; the
        // clear at the top of the loop drops such entries before the next case.
        EXPECT_EQ(joined(), c.log);
        EXPECT_EQ(sys.GetCurGameCMD() != nullptr, c.inProgress);
        EXPECT_EQ(sys.queuedCount(), 0u);
    }
}

TEST_F(CommandQueue, TheCommandInProgressRunsEachFrameUntilItFinishes) {
    g_log.clear();
    GameCMDSystem sys;
    sys.PushGameCMD(new Probe("a", true, 3));
    sys.UpdateCMDSystem();  // enter + exec
    sys.UpdateCMDSystem();  // exec
    EXPECT_NE(sys.GetCurGameCMD(), nullptr);
    sys.UpdateCMDSystem();  // exec: finished
    EXPECT_EQ(sys.GetCurGameCMD(), nullptr);
    EXPECT_EQ(joined(), "enter a,exec a,exec a,exec a,~a");
    // Replaced in a frame: the new one is not executed twice.
    g_log.clear();
    sys.PushGameCMD(new Probe("b", true, 0));
    sys.UpdateCMDSystem();
    sys.PushGameCMD(new Probe("c", true, 0));
    sys.UpdateCMDSystem();
    EXPECT_EQ(joined(), "enter b,exec b,exit b,~b,enter c,exec c");
    // Cleaning deletes the running command without calling its Exit: the log gains ~c but no exit
    // c.
    sys.CleanGameCMD();
    EXPECT_EQ(joined(), "enter b,exec b,exit b,~b,enter c,exec c,~c");
}

TEST_F(CommandQueue, MoveCommandsNeedARegisteredLivingHost) {
    TestChar* c = add(7, ACTORTYPE_MONSTER);
    struct Case {
        long long host;
        bool dead;
        bool runs;
    };
    // The rows are a living host, the same host dead, and an id that was never added to the
    // registry.
    const Case cases[] = {{7, false, true}, {7, true, false}, {99, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.host);
        if (k.dead) c->addStateFlag(ActorState_Dead);
        // These live on the stack and are only asked whether they can run. They must not be
        // pushed, because the queue deletes what it holds.
        RoutingCMD r(k.host);
        DirectionCMD d(k.host);
        TeleportCMD t(k.host);
        EXPECT_EQ(r.CanBeExecute(), k.runs);
        EXPECT_EQ(d.CanBeExecute(), k.runs);
        EXPECT_EQ(t.CanBeExecute(), k.runs);
        // All rows share one character, so the flag is taken off again to keep a dead row from
        // affecting the next.
        c->removeStateFlag(ActorState_Dead);
    }
}

TEST_F(CommandQueue, ADirectionDuringAnAttackWaitsForTheAttackToEnd) {
    TestChar* c = add(7, ACTORTYPE_MONSTER);
    c->setStateForce(CharactorState_Attack, 0);
    auto* d = new DirectionCMD(7);
    d->SetDirection(eDirection_Right);
    c->GetGameCMDSystem()->PushGameCMD(d);
    c->GetGameCMDSystem()->UpdateCMDSystem();
    // The command is still held here, so comparing with d is valid. After the second update it has
    // finished and been deleted, and d must not be used again.
    EXPECT_EQ(c->GetGameCMDSystem()->GetCurGameCMD(), d);
    EXPECT_NE(c->GetMotionManager()->GetRequestedMotion(), MotionType_Direction);
    c->setStateForce(CharactorState_Idle, 0);
    c->GetGameCMDSystem()->UpdateCMDSystem();
    EXPECT_EQ(c->GetGameCMDSystem()->GetCurGameCMD(), nullptr);
    EXPECT_EQ(c->GetMotionManager()->GetRequestedMotion(), MotionType_Direction);
    EXPECT_EQ(c->GetDirectionModule()->GetDirection(), eDirection_Right);
}

TEST_F(CommandQueue, ANonHostDashMovesAndAHostDashOnlyReports) {
    TestChar* c = add(7, ACTORTYPE_MONSTER, eng::Point(100, 100));
    auto* host = new TeleportCMD(7);
    // Marked as host, the command runs without requesting a motion. The second command leaves the
    // flag unset and requests the teleport, with a length of 300 - 100 = 200 pixels.
    host->SetIsHost(true);
    host->SetTargetPos(eng::Point(300, 100));
    c->GetGameCMDSystem()->PushGameCMD(host);
    c->GetGameCMDSystem()->UpdateCMDSystem();
    EXPECT_EQ(c->GetMotionManager()->GetRequestedMotion(), MotionType_None);
    auto* answer = new TeleportCMD(7);
    answer->SetTargetPos(eng::Point(300, 100));
    c->GetGameCMDSystem()->PushGameCMD(answer);
    c->GetGameCMDSystem()->UpdateCMDSystem();
    EXPECT_EQ(c->GetMotionManager()->GetRequestedMotion(), MotionType_Teleport);
    EXPECT_FLOAT_EQ(c->GetTeleportModule()->GetLength(), 200.f);
}

namespace {
// The attackStep hook counts its calls here and returns g_attackStarted, so the test decides
// whether an attack begins.
int g_attackStarts = 0;
bool g_attackStarted = false;
}  // namespace

TEST_F(CommandQueue, AttacksActForTheHeroAndASecondPressWhileOneRunsIsDropped) {
    TestChar* hero = add(1, ACTORTYPE_HERO);
    registry.SetHero(hero);
    GameCMDCombat& combat = gameCMDCombat();
    // The hooks are reached through a reference, so they are reset here and again at the end;
    // otherwise these lambdas would stay installed after the test.
    combat = GameCMDCombat{};
    combat.skillUsable = [](int id) { return id == 30; };
    combat.nextComboSkill = [] { return 11; };
    combat.attackStep = [](int, bool) {
        ++g_attackStarts;
        return g_attackStarted;
    };
    g_attackStarts = 0;
    g_attackStarted = false;
    GameCMDSystem* sys = hero->GetGameCMDSystem();
    sys->PushGameCMD(new CommonAtkCMD(1));
    sys->UpdateCMDSystem();  // blocked: stays in progress
    auto* running = sys->GetCurGameCMD();
    ASSERT_NE(running, nullptr);
    sys->PushGameCMD(new CommonAtkCMD(1));
    sys->UpdateCMDSystem();  // the second press is dropped, the first retried
    EXPECT_EQ(sys->GetCurGameCMD(), running);
    // One call came from the first update and one from the retry. The dropped press made none, or
    // the count would be 3.
    EXPECT_EQ(g_attackStarts, 2);
    g_attackStarted = true;
    sys->UpdateCMDSystem();
    EXPECT_EQ(sys->GetCurGameCMD(), nullptr);

    // A skill that cannot be used finishes at once without asking combat.
    struct Case {
        int skill;
        int starts;
    };
    // g_attackStarted is still true from above, so skill 30 starts on its single call and finishes
    // within the update. Skill 29 is refused by skillUsable and leaves the count at 0.
    for (const Case k : {Case{29, 0}, Case{30, 1}}) {
        SCOPED_TRACE(k.skill);
        g_attackStarts = 0;
        auto* skill = new UseSkillCMD(1);
        skill->SetCurSkillID(k.skill);
        sys->PushFirstCMD(skill);
        sys->UpdateCMDSystem();
        EXPECT_EQ(g_attackStarts, k.starts);
        EXPECT_EQ(sys->GetCurGameCMD(), nullptr);
    }
    combat = GameCMDCombat{};
}
