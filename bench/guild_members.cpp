// The guild member page with 200 members: the full guild information applied to the model
// (members appended, ranks counted, the list sorted with the hero moved first), then the
// member page drawn (160 rows filled and placed), on the built sample content. "allocs"
// counts heap allocations per round once the rows exist.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "SampleUi.h"
#include "common/GuildCfg.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"
#include "protocol/guild.h"
#include "support/GLTestContext.h"

namespace {

pk::GS2U_GuildFullInfo guildOf200() {
    pk::GS2U_GuildFullInfo msg;
    msg.baseData.guildId = 77;
    msg.baseData.leaderId = 2;
    msg.baseData.level = 5;
    msg.baseData.memberCount = 200;
    msg.baseData.guildName = "Order of the Bench";
    for (int i = 0; i < 200; ++i) {
        pk::GS2U_GuildMemberData m;
        m.playerId = i + 1;
        m.name = "Member" + std::to_string(i);
        m.level = static_cast<int16_t>(20 + i % 60);
        m.rank = static_cast<int8_t>(i == 1 ? 3 : (i % 17 == 0 ? 2 : i % 5 == 0 ? 1 : 0));
        m.job = static_cast<int8_t>(i % 4);
        m.contribution = i * 13;
        m.online = static_cast<int8_t>(i % 3 == 0 ? 1 : -(i % 7));
        m.fightPower = 1000 + i * 37;
        msg.members.push_back(std::move(m));
    }
    return msg;
}

struct GuildBench : benchsupport::PanelBench {
    bool start(benchmark::State& state, testsupport::GLTestContext& gl) {
        if (!useContent(state, gl, CONTENT_ASSETS, true)) return false;
        GuildLevelCfg::instance()->init("guild_level");
        makeHero(30);
        hero->hero()->setGuildID(77);
        makeLayer();
        CGuildUI* ui = CGuildUI::instance();
        if (!ui->getRoot()) {
            state.SkipWithError("the guild window did not load");
            return false;
        }
        ui->show(true);
        return true;
    }
    ~GuildBench() {
        Guild::object().Uninitialize();
        CGuildUI::Uninitialize();
    }
};

void sortAndLayOut200(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    GuildBench bench;
    if (!bench.start(state, gl)) return;
    pk::GS2U_GuildFullInfo msg = guildOf200();
    CGuildUI* ui = CGuildUI::instance();
    ui->setCurPanelType(GuildPanel_Member);
    Guild::object().onGS2U_GuildFullInfo(&msg);
    ui->updatePage();  // the rows are made here, once
    long rounds = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        Guild::object().onGS2U_GuildFullInfo(&msg);
        ui->updateGuildMember();
        allocs += g_allocs.load() - before;
        ++rounds;
    }
    state.counters["allocs"] = rounds ? static_cast<double>(allocs) / rounds : 0.0;
}
BENCHMARK(sortAndLayOut200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
