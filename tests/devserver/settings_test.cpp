// The game server's game settings over real connections: a character that never saved any gets
// a new account's defaults on entering (team invitations asked, so invitations reach it), and
// the settings a client saves come back on its next entry.

#include "SocialFixture.h"

namespace devtest {
namespace {

class Settings : public SocialTest {
protected:
    // Enters with the account's character (made by join on first sight) and reads the settings
    // record of the entry.
    pk::GSWithU_GameSetMenu enter(Player& p, const std::string& account) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        p.gs = std::make_unique<FrameClient>(ports().game, key);
        gameLogin(*p.gs, chosen);
        p.gs->send(pk::U2GS_SelPlayerEnterGame{p.id});
        pk::GSWithU_GameSetMenu s;
        EXPECT_TRUE(p.gs->receive(s));
        return s;
    }
};

}  // namespace

TEST_F(Settings, AFreshCharacterAsksForInvitationsAndSavedSettingsComeBack) {
    Player a = join("anna", "Anna");
    a.gs.reset();
    const pk::GSWithU_GameSetMenu fresh = enter(a, "anna");
    EXPECT_EQ(fresh.teamInvite, 1);
    EXPECT_EQ(fresh.guildInvite, 1);
    EXPECT_EQ(fresh.tradeRequest, 1);
    EXPECT_EQ(fresh.bgVolume, 100);
    EXPECT_EQ(fresh.displayLimit, 100);

    pk::GSWithU_GameSetMenu mine = fresh;
    mine.teamInvite = 0;
    mine.bgVolume = 40;
    a->send(mine);
    // The record goes with the next frame the server reads: a list query answers after it.
    a->send(pk::U2GS_QueryFriend{});
    pk::GS2U_LoadFriend list;
    ASSERT_TRUE(a->receive(list));
    a.gs.reset();
    const pk::GSWithU_GameSetMenu again = enter(a, "anna");
    EXPECT_EQ(again.teamInvite, 0);
    EXPECT_EQ(again.bgVolume, 40);
    EXPECT_EQ(again.guildInvite, 1);

    // Another character keeps its own defaults.
    Player b = join("bert", "Bert");
    b.gs.reset();
    EXPECT_EQ(enter(b, "bert").teamInvite, 1);
}

}  // namespace devtest
