// The cross-server state: the map loads that set and clear its flags, the panels it hides and
// shows again, the chat's sending channel and the server names.
#include <gtest/gtest.h>

#include "CrossServerEnv.h"
#include "game/Actor/Player.h"
#include "game/Chat/Chat.h"
#include "game/CrossServer/CrossServerState.h"

namespace {

using namespace crosstest;

// The tests load maps by number through onMapLoaded: 5000 is the battlefield, 6000 the guild war,
// 7000 the boss map, 8000 the melee and 12 a normal map. The flags, hidden panels and chat channel
// live in shared objects, so what one load leaves behind is the starting point of the next.
class CrossStateTest : public CrossTest {
protected:
    // A root of the layer under its own name, visible or not.
    UI* addRoot(const std::string& name, bool visible) {
        UI* root = UI::node();
        // The name is set before the root is added, because the hiding remembers roots by name.
        root->setName(name);
        root->setVisible(visible);
        UIManager::Instance()->addUI(root, false);
        return root;
    }
    // Fetched when the fixture is constructed, which is before SetUp runs.
    CCrossServerSystem* cross = CCrossServerSystem::Instace();
};

TEST_F(CrossStateTest, EachCrossMapSetsItsOwnFlagAndANormalMapClearsIt) {
    struct Case {
        int map;
        bool battlefield, guild, boss, melee;
    };
    // One flag per row, and all four are checked after each load, so a map that also set another
    // kind's flag would fail.
    const Case cases[] = {{5000, true, false, false, false},
                          {6000, false, true, false, false},
                          {7000, false, false, true, false},
                          {8000, false, false, false, true}};
    for (const Case& c : cases) {
        cross->onMapLoaded(c.map);
        EXPECT_TRUE(cross->isInCross()) << c.map;
        EXPECT_EQ(cross->isInCrossServerMap(), c.battlefield) << c.map;
        EXPECT_EQ(cross->isInCrossGuildMap(), c.guild) << c.map;
        EXPECT_EQ(cross->isInCrossBossMap(), c.boss) << c.map;
        EXPECT_EQ(cross->isInCrossMeleeMap(), c.melee) << c.map;
        // Back to a normal map after each case, so every cross map here is entered with no flag
        // set. The direct move from one to another has its own test.
        cross->onMapLoaded(12);
        EXPECT_FALSE(cross->isInCross()) << c.map;
    }
}

TEST_F(CrossStateTest, AStraightMoveBetweenCrossMapsLeavesTheFirstKind) {
    UI* bag = addRoot("Bag.ui", true);
    cross->onMapLoaded(5000);
    // No normal map lies between the two, so this load has to end the battlefield itself: clear
    // its flag and take down its score panel.
    cross->onMapLoaded(8000);
    EXPECT_FALSE(cross->isInCrossServerMap());
    EXPECT_TRUE(cross->isInCrossMeleeMap());
    EXPECT_FALSE(CCrossServerScore::instance()->getRoot()->isVisible());
    EXPECT_FALSE(bag->isVisible());
    // The bag was already invisible when the second cross map loaded, and hiding lists only roots
    // that are visible. Its name must survive the move all the same, or the bag would never come
    // back.
    cross->onMapLoaded(12);
    EXPECT_FALSE(cross->isInCross());
    EXPECT_TRUE(bag->isVisible());
}

TEST_F(CrossStateTest, ANormalMapWithNoFlagSetTouchesNoPanel) {
    UI* open = addRoot("Bag.ui", true);
    // There is no cross map to leave, so this load must neither hide nor show anything.
    cross->onMapLoaded(12);
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(cross->hiddenList().empty());
    EXPECT_FALSE(cross->isInCross());
}

// The four roots cover the cases: an open one that gets hidden, one already shut, an open one that
// is kept, and a shut one that must not be opened on the way in or out.
TEST_F(CrossStateTest, TheBattlefieldHidesAllButTheKeptRootsAndShowsThemAgainOnLeaving) {
    UI* bag = addRoot("Bag.ui", true);
    UI* shut = addRoot("Shop.ui", false);
    UI* chat = addRoot("Chat_MainUI.ui", true);
    UI* head = addRoot("PlayerHead.ui", false);
    cross->onMapLoaded(5000);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_TRUE(chat->isVisible());
    EXPECT_FALSE(head->isVisible());
    // The battlefield's own map panels come up after the hiding.
    ASSERT_NE(CCrossServerScore::instance()->getRoot(), nullptr);
    EXPECT_TRUE(CCrossServerScore::instance()->getRoot()->isVisible());
    EXPECT_TRUE(CCrossServerTeam::instance()->getRoot()->isVisible());
    const auto& hidden = cross->hiddenList();
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "Bag.ui"), hidden.end());
    // A root that was already shut stays off the list; listed, it would be opened on leaving
    // though the player had closed it.
    EXPECT_EQ(std::find(hidden.begin(), hidden.end(), "Shop.ui"), hidden.end());
    EXPECT_EQ(std::find(hidden.begin(), hidden.end(), "Chat_MainUI.ui"), hidden.end());

    cross->onMapLoaded(12);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_FALSE(shut->isVisible());
    EXPECT_TRUE(chat->isVisible());
    EXPECT_FALSE(head->isVisible());
    EXPECT_FALSE(CCrossServerScore::instance()->getRoot()->isVisible());
    EXPECT_FALSE(CCrossServerTeam::instance()->getRoot()->isVisible());
    // The list is used up on leaving, so a later visit starts with an empty one.
    EXPECT_TRUE(cross->hiddenList().empty());
}

// Calls hideUI directly, so no map load or flag takes part.
TEST_F(CrossStateTest, ARootRemovedWhileHiddenIsSkippedAndAForgottenListShowsNothing) {
    UI* gone = addRoot("Mail.ui", true);
    UI* bag = addRoot("Bag.ui", true);
    cross->hideUI(true);
    UIManager::Instance()->removeUI(gone);
    frame();
    // The list still names Mail.ui, which no longer exists. The missing root must be passed over
    // without ending the walk, so that the bag is shown as well.
    cross->hideUI(false);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_EQ(UIManager::Instance()->findUI("Mail.ui"), nullptr);

    // Leaving the game forgets the names: a new root of the same name stays as it is.
    cross->hideUI(true);
    // Drops the names without showing the roots, so the call after it finds nothing to show and
    // the bag stays hidden.
    cross->forgetHidden();
    cross->hideUI(false);
    EXPECT_FALSE(bag->isVisible());
}

TEST_F(CrossStateTest, TheSendingChannelFollowsTheBattlefieldAndTheGuildWar) {
    CChat* chat = CChat::instance();
    hero->setGuildID(77);
    // World is the channel that entering the battlefield must remember and leaving it must give
    // back.
    chat->setEditChannel(ChatChannel_World);
    cross->onMapLoaded(5000);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_CrossServer);
    cross->onMapLoaded(12);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_World);

    // A channel the player chose on the battlefield is kept when he leaves.
    cross->onMapLoaded(5000);
    // The old channel comes back only if the player still sends on the battlefield's own. He has
    // moved to the trumpet here, so World is not restored.
    chat->setEditChannel(ChatChannel_Trumpet);
    cross->onMapLoaded(12);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_Trumpet);

    // The guild war sends to the guild and leaves it so.
    cross->onMapLoaded(6000);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_Guild);
    cross->onMapLoaded(12);
    // Unlike the battlefield, the guild war does not give back the channel used before it, which
    // was the trumpet.
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_Guild);
    // The chat outlives this test, so its channel is put back to the one set at the start.
    chat->setEditChannel(ChatChannel_World);
}

TEST_F(CrossStateTest, ServerNamesComeFromTheLastListAndAnUnknownIdHasNone) {
    std::vector<pk::GameServerInfo> servers(3);
    servers[0].serverNo = "7";
    servers[0].serverName = "Emberfall";
    servers[1].serverNo = "12";
    servers[1].serverName = "Greyhold";
    // "012" is the number 12 as well. It comes after "12" and must not take the name Greyhold away
    // from that id.
    servers[2].serverNo = "012";
    servers[2].serverName = "Padded";
    cross->updateServerList(servers);
    EXPECT_EQ(cross->getServerName(7), "Emberfall");
    EXPECT_EQ(cross->getServerName(12), "Greyhold");
    EXPECT_EQ(cross->getServerName(3), "");
    // A new list replaces the old one whole: server 12 is not in it, so its name is gone. An empty
    // list likewise leaves no names.
    cross->updateServerList({servers[0]});
    EXPECT_EQ(cross->getServerName(12), "");
    cross->updateServerList({});
    EXPECT_EQ(cross->getServerName(7), "");
}

TEST_F(CrossStateTest, GuildLinesAreDroppedOnTheBattlefieldOnly) {
    CChat* chat = CChat::instance();
    // Builds a new line for each call, so whatever AddChat does to the first cannot reach the
    // second.
    auto guildLine = [] {
        ChatText line;
        line.channel = ChatChannel_Guild;
        line.senderId = 55;
        line.senderName = "Birch";
        line.text = "to the gate";
        return line;
    };
    // The chat is shared and may already hold guild lines, so the checks compare with this count
    // and not with 0.
    const int before = chat->getChatCountByChannel(ChatChannel_Guild);
    cross->onMapLoaded(5000);
    ChatText dropped = guildLine();
    chat->AddChat(dropped);
    EXPECT_EQ(chat->getChatCountByChannel(ChatChannel_Guild), before);
    // Moves straight from the battlefield to the guild war. Both are cross maps, so the dropping
    // must hang on the battlefield's flag and not on being across servers in general.
    cross->onMapLoaded(6000);
    ChatText kept = guildLine();
    chat->AddChat(kept);
    EXPECT_EQ(chat->getChatCountByChannel(ChatChannel_Guild), before + 1);
    cross->onMapLoaded(12);
}

TEST_F(CrossStateTest, OtherPlayersCarryTheirServerNameOnlyAcrossServers) {
    // The player's name reads the state the cross-server system sets on each map load.
    std::vector<pk::GameServerInfo> servers(1);
    servers[0].serverNo = "3";
    // The name carries colour markup, so one string tests both that the name appears and that its
    // markup is not taken as such.
    servers[0].serverName = "<C=1,2,3>Oakmere";
    cross->updateServerList(servers);
    CPlayer* other = CPlayer::node();
    // Keeps the player alive for the whole test; the release at the end balances it.
    other->retain();
    other->SetName("Ann");
    other->setServerID(3);
    other->setNameColor(1);
    EXPECT_EQ(other->GetShowName().find("Oakmere"), std::string::npos);
    cross->onMapLoaded(5000);
    // The colour is set again after each map load and before the name is read, so the name checked
    // is one made under the new state.
    other->setNameColor(1);
    const std::string shown = other->GetShowName();
    EXPECT_NE(shown.find("Oakmere"), std::string::npos) << shown;
    // A server name is shown as text, never as markup.
    EXPECT_EQ(shown.find("<C=1,2,3>"), std::string::npos) << shown;
    cross->onMapLoaded(12);
    other->setNameColor(1);
    EXPECT_EQ(other->GetShowName().find("Oakmere"), std::string::npos);
    other->release();
}

TEST_F(CrossStateTest, TheGameLayerSeesTheFlagsTheMapLoadsSet) {
    // The reference is taken once, before any load, so the loads must update this same object in
    // place.
    const CrossServerState& state = CrossServerState::get();
    struct Case {
        int map;
        bool battlefield, guildWar, boss, melee;
    };
    // The maps follow each other without a normal map between them, so each load must also clear
    // the flag of the one before. The battlefield comes twice to show that it can be entered again
    // after the others.
    const Case cases[] = {{5000, true, false, false, false}, {6000, false, true, false, false},
                          {7000, false, false, true, false}, {8000, false, false, false, true},
                          {5000, true, false, false, false}, {12, false, false, false, false}};
    for (const Case& c : cases) {
        cross->onMapLoaded(c.map);
        EXPECT_EQ(state.isInCrossServerMap(), c.battlefield) << c.map;
        EXPECT_EQ(state.isInCrossGuildMap(), c.guildWar) << c.map;
        EXPECT_EQ(state.isInCrossBossMap(), c.boss) << c.map;
        EXPECT_EQ(state.isInCrossMeleeMap(), c.melee) << c.map;
        // Map 12 is the only normal map in the table, so being across servers is expected for
        // every other row.
        EXPECT_EQ(state.isInCross(), c.map != 12) << c.map;
        EXPECT_EQ(cross->isInCross(), state.isInCross()) << c.map;
    }
}

}  // namespace
