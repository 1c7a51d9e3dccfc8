#pragma once
// The guild window and model on the widget harness: the sample layouts, a text pool whose
// entry n reads "T<n>" (formats where the code fills them), the guild level table, a hero in a
// registry of its own, and a game-server stand-in on 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/Guild/GuildFormation.h"
#include "gameui/Guild/GuildSetting.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildWorld.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace guildtest {

// Entries that the code fills with arguments need matching placeholders: one string for 268, 777
// and 847, two integers inside markup for 2191. The others name themselves, so a test can expect
// the tip "T1039" for entry 1039.
inline std::string poolText(int n) {
    switch (n) {
        case 268:
        case 777:
        case 847:
            return "T" + std::to_string(n) + " %s";
        case 2191:
            return "<O=%d>T2191 %d</O>";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::readLE;

// Only the id, name, rank, online flag and level vary; the rest is fixed. The casts narrow to the
// message's field widths, so rank and online must fit in 8 bits and level in 16.
inline pk::GS2U_GuildMemberData member(long long id, const std::string& name, int rank, int online,
                                       int level = 30) {
    pk::GS2U_GuildMemberData m;
    m.playerId = id;
    m.name = name;
    m.level = static_cast<int16_t>(level);
    m.rank = static_cast<int8_t>(rank);
    m.job = 1;
    m.contribution = 100;
    m.online = static_cast<int8_t>(online);
    m.fightPower = 5000;
    return m;
}

// The leader is derived from the guild but never equal to it for a nonzero id: guild 101 gets
// leader 1010, named "leader101". A mix-up of the two ids therefore shows in a check.
inline pk::GS2U_GuildAllShortInfo guildEntry(long long id, const std::string& name, int level = 1,
                                             int members = 5) {
    pk::GS2U_GuildAllShortInfo g;
    g.guildId = id;
    g.leaderId = id * 10;
    g.leaderName = "leader" + std::to_string(id);
    g.level = static_cast<int8_t>(level);
    g.memberCount = static_cast<int16_t>(members);
    g.guildName = name;
    return g;
}

class GuildTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        // The table must be written before init reads it under the same group name. It has two
        // levels, the first allowing 20 members, 1 vice chairman and 2 elders.
        writeGroup(R"({"group": "guild_level", "tables": [{"name": "PlayerClass",
            "columns": ["level", "maxMember", "buffID", "exp", "viceChairmanCount", "elderCount", "addExp_Percent"],
            "rows": [[1, 20, 0, 1000, 1, 2, 0], [2, 30, 0, 3000, 1, 3, 0]]}]})");
        ASSERT_TRUE(GuildLevelCfg::instance()->init("guild_level"));
        // Made current before the hero is created and registered, so that lookups during the test
        // go to this fixture's registry.
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(kHero);
        hero->SetName("Hero");
        registry.AddActor(hero);
        registry.SetHero(hero);
        resetGuild();
        // Tips still queued from earlier would otherwise be counted among this test's own.
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        // The guild objects are reset while the hero, the registry and the text pool still exist;
        // the base class is torn down last.
        resetGuild();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static void resetGuild() {
        Guild::object().Uninitialize();
        // The pending requests are emptied separately, in addition to the model's own release.
        Guild::object().getRequestMap().clear();
        // A page 0 goes through the handler and its single entry is then removed. The test thus
        // starts with an empty guild list in a model that has just received a first page.
        pk::GS2U_GuildInfoList page0;
        page0.page = 0;
        page0.guilds.push_back(guildEntry(1, "reset"));
        Guild::object().OnGS2U_GuildInfoList(&page0);
        Guild::object().getGuildShortInfo().clear();
        CGuildUI::Uninitialize();
        // The window's choices outlive its release: each test starts them anew.
        {
            CGuildUI* ui = &CGuildUI::object();
            ui->setSelectedGuild(0);
            ui->setSelectedMemberID(0);
            ui->setCurPanelType(0);
            ui->setCurrentParnterContrlType(ParnterContrl_Add);
        }
        // The shout, the formations and the dialogs outlive the window: each test starts them anew.
        CGuildWorld::object().UnInit();
        CGuildWorld::object().SetStart(false, false);
        // Without this, a shout interval partly used up by one test would shorten the wait in the
        // next.
        CGuildWorld::object().resetCountdown();
        CGuildBuff::intstance()->unInit();
        CGuildApplicantUI::object().unInit();
        GuildSettingUI::intstance()->UnInit();
    }
    // The hero's guild with the given members (the hero is one of them when listed).
    void fullInfo(const std::vector<pk::GS2U_GuildMemberData>& members, long long leader = kHero,
                  long long guildId = kGuild) {
        pk::GS2U_GuildFullInfo msg;
        msg.baseData.guildId = guildId;
        msg.baseData.leaderId = leader;
        msg.baseData.level = 1;
        // The count follows the list, so the two cannot disagree; an empty list gives 0.
        msg.baseData.memberCount = static_cast<int>(members.size());
        msg.baseData.guildName = "Order";
        msg.baseData.leaderName = "Boss";
        msg.baseData.notice = "Be kind";
        msg.members = members;
        pk::OnGS2U_GuildFullInfo(&msg);
    }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        // expectedTotal counts the frames of every message id, not only those with the wanted id,
        // because the filter is applied after the wait.
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    // The frames of one message id, waiting up to 2 s for `count` of them.
    std::vector<testsupport::SentFrame> sentOf(int id, size_t count) {
        std::vector<testsupport::SentFrame> out;
        // Up to 40 rounds of 50 ms make the 2 s. Each round waits for one frame more than there is
        // now, whatever its id. The result may hold fewer or more than count, so callers check its
        // size; asking for one too many waits out the full time and exposes duplicates.
        for (int tries = 0; tries < 40; ++tries) {
            out.clear();
            for (const auto& f : m_server->frames())
                if (f.id == id) out.push_back(f);
            if (out.size() >= count) break;
            m_server->waitForFrames(m_server->frames().size() + 1, 50);
        }
        return out;
    }
    static std::vector<long long> memberIds() {
        std::vector<long long> ids;
        // Keeps the order of the model's list, so a test can check sorting as well as membership.
        for (const GuildMemberData& m : Guild::object().getMemberList()) ids.push_back(m.playerId);
        return ids;
    }
    static constexpr long long kHero = 1;
    static constexpr long long kGuild = 77;
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace guildtest
