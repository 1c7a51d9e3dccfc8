// The cross-server battlefield's in-map panels in one frame as the server drives them: the
// ranking list of 100 players rebuilt from a decoded reply, the score panel's points, marks
// and clock, the teammates' names and life bars, the kill banner's slide and the result
// screen's countdown, on the sample content's layouts. Each frame's ranking has other points. Target: under 1
// ms per frame. "allocs" counts heap allocations per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "protocol/Codec.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"

namespace {

// The writer gets a fixed 64 KiB to fill. The buffer is then cut to the bytes written, so that a
// reader's end falls on the last encoded byte and not on the zeros behind it.
template <typename M>
std::vector<char> encode(const M& m) {
    std::vector<char> buf(64 * 1024);
    pk::Writer w(buf.data(), buf.data() + buf.size());
    pk::write(w, m);
    buf.resize(static_cast<size_t>(w.written()));
    return buf;
}

// Points fall by 17 a row, so the order agrees with the ranks whatever the shift: with shift 0 the
// first row has 5000 and the last 5000 - 99 * 17 = 3317. The shift moves every row equally.
std::vector<char> rankingBody(int shift) {
    pk::GS2U_Cross10SanRank m;
    for (int i = 0; i < 100; ++i) {
        pk::crossPlayerInfo p{};
        p.playerId = 7000000 + i;
        p.name = "Fighter" + std::to_string(i);
        p.level = static_cast<int8_t>(40 + i % 50);
        // Gives 1 to 8, the same numbers that inMapPanels puts in the server list.
        p.serverId = 1 + i % 8;
        p.points = 5000 - i * 17 + shift;
        p.rank = i + 1;
        m.lines.push_back(p);
    }
    return encode(m);
}

void inMapPanels(benchmark::State& state) {
    // Has to outlive the panels and the bench, so it is declared first.
    testsupport::GLTestContext gl(1280, 720);
    benchsupport::PanelBench bench;
    if (!bench.useContent(state, gl, CONTENT_ASSETS, true)) return;
    bench.makeHero(85);
    bench.makeLayer();
    std::vector<pk::GameServerInfo> servers;
    for (int s = 1; s <= 8; ++s) {
        pk::GameServerInfo info{};
        // The server list holds the number as text, while the ranking rows carry it as an integer.
        info.serverNo = std::to_string(s);
        info.serverName = "Realm " + std::to_string(s);
        servers.push_back(info);
    }
    CCrossServerSystem::Instace()->updateServerList(servers);
    CCrossServerRankUI* ranking = CCrossServerRankUI::instance();
    CCrossServerScore* score = CCrossServerScore::instance();
    CCrossServerTeam* team = CCrossServerTeam::instance();
    CCrossServerKill* kill = CCrossServerKill::instance();
    CCrossServerResult* result = CCrossServerResult::instance();
    if (!ranking->getRoot() || !score->getRoot() || !team->getRoot()) {
        state.SkipWithError("the battlefield panels did not load");
        return;
    }
    ranking->show(true, 0);
    score->show(true);
    // Encoded before the loop, so a frame pays for decoding a ranking but not for encoding it.
    team->show(true);
    // Two rankings with other points, in turn: every row's points text changes each frame.
    const std::vector<char> bodies[2] = {rankingBody(0), rankingBody(3)};
    // Built once and reused; in the loop only the mates' life changes.
    pk::GS2U_CrossTeamMemberInfo mates;
    for (int i = 0; i < 3; ++i) {
        pk::crossTeamMemberInfo t{};
        t.memberId = 100 + i;
        t.name = "Mate" + std::to_string(i);
        t.job = static_cast<int8_t>(i % 4);
        t.level = 80;
        t.state = 1;
        mates.members.push_back(t);
    }
    pk::GS2U_CrossCoutiKill streak;
    streak.name = "Fighter3 is on a streak";
    streak.killType = 4;
    // The banner is started once, here. The loop only advances it.
    kill->updateKill(&streak);
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        // Read before the message is declared, so the allocations made in decoding count towards
        // the frame.
        const long before = g_allocs.load();
        pk::GS2U_Cross10SanRank m;
        const std::vector<char>& body = bodies[rounds % 2];
        pk::Reader r(body.data(), static_cast<int>(body.size()));
        if (!pk::read(r, m)) {
            state.SkipWithError("the ranking did not decode");
            // SkipWithError does not leave the loop by itself. After the break the counters and
            // releases below still run.
            break;
        }
        ranking->updateRankInfo(&m);
        pk::GS2U_CrossWarPointInfo points{};
        // The four moduli differ, so the numbers drift apart instead of repeating together. Round
        // 1000 gives scores 3 and 1000 and kills 8 and 1.
        points.enemyScore = static_cast<int>(rounds % 997);
        points.ownScore = static_cast<int>(rounds % 1009);
        points.enemyKills = static_cast<int>(rounds % 31);
        points.ownKills = static_cast<int>(rounds % 37);
        points.marks1 = static_cast<int8_t>(rounds % 5);
        // The offset of 2 within a cycle of 5 keeps the two marks different in every round: round
        // 4 gives 4 and 1.
        points.marks2 = static_cast<int8_t>((rounds + 2) % 5);
        // Sent afresh each frame, before the score panel's update takes its time step.
        points.timeLeft = 600;
        score->updateScore(&points);
        // All mates share one value, running from 0 to 99 and starting over.
        for (auto& t : mates.members) t.hpPercent = static_cast<int8_t>(rounds % 100);
        team->updateTeamInfo(&mates);
        // A fixed step of about one frame at 60 per second, so the panels advance equally however
        // fast the loop runs.
        score->update(0.016f);
        kill->update(0.016f);
        result->update(0.016f);
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
    // Read before the ranking panel is released on the next line.
    state.counters["rows"] = static_cast<double>(ranking->rowCount());
    // The panels are released while the bench and the GL context are still alive, as both go only
    // when the function returns.
    CCrossServerRankUI::releaseIfBuilt();
    CCrossServerScore::releaseIfBuilt();
    CCrossServerTeam::releaseIfBuilt();
    CCrossServerKill::releaseIfBuilt();
    CCrossServerResult::releaseIfBuilt();
}

}  // namespace

BENCHMARK(inMapPanels)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
