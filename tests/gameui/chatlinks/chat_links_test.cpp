// Taps on chat links: the player-name menu with what its buttons ask of the server, the private
// talk a middle-panel name starts, and the teleport offer of a position link with its refusals.

#include <gtest/gtest.h>

#include "ChatLinksEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/StringUtil.h"
#include "game/Map/Map.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "support/SceneFileWriter.h"

namespace {

using chatlinkstest::readLE;

// Builds link nodes by hand, passes them to the tap handlers and checks what follows: the name
// menu, a tip, a message box or a request to the server. A name link stores the player in the chat
// and its menu, and a later click on a menu button acts on that stored player, so openFor has to
// come before click. Tests that expect a request connect first. Tips and boxes are kept in shared
// singletons, so the loops clear them before each case that counts them.
class ChatLinksTapTest : public chatlinkstest::ChatLinksTest {
protected:
    // The node lives only for this call, so whatever the menu's buttons use later must have been
    // taken out of it by the time the handler returns.
    void openFor(long long id, long long guild, const std::string& name) {
        TextLineEx::TextNode n = link(TextNodeKind_Name, id, guild, name);
        onChatNodeUp(&n, nullptr);
    }
};

TEST_F(ChatLinksTapTest, ANameLinkOpensTheMenuForThatPlayerWithTheGuildCaptionOfTheHero) {
    struct Case {
        long long heroGuild;
        // The caption follows the hero's guild, not the player's: the linked guild is 9 both
        // times, yet guild 0 gives T2179 and guild 7 gives T2180.
        const char* caption;
    } cases[] = {{0, "T2179"}, {7, "T2180"}};
    for (const Case& c : cases) {
        hero->setGuildID(c.heroGuild);
        openFor(50, 9, "Bob");
        UI* menu = chat->getNameMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(chat->getPlayerIdByNameMenu(), 50);
        // The linked guild is kept on the menu widget itself, while the player's id and name are
        // read back from the chat.
        EXPECT_EQ(menu->getGuideID64(), 9);
        EXPECT_EQ(chat->getPlayerNameByNameMenu(), "Bob");
        EXPECT_EQ(menuChild("Button111")->getText(), c.caption);
        for (const char* shown : {"FrameList1", "PanelType21", "Button111", "Check1b2"})
            EXPECT_TRUE(menuChild(shown)->isVisible()) << shown;
        for (const char* hidden : {"FrameList2", "PanelType22"})
            EXPECT_FALSE(menuChild(hidden)->isVisible()) << hidden;
        // Closing the menu in each round makes the next round's visibility check prove that the
        // link opened it again.
        click(menuChild("CloseButton1"));
        EXPECT_FALSE(menu->isVisible());
    }
}

// A player's chosen name is shown as typed in the name menu, and the menu's buttons still act
// on the name itself.
TEST_F(ChatLinksTapTest, TheMenusNameIsShownAsTypedAndTheButtonsTakeItAsGiven) {
    const std::string name = "<C=255,0,0>Ria";
    // Guards the test itself: if escaping left this name unchanged, the shown and the stored name
    // could not be told apart below.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    openFor(50, 9, name);
    EXPECT_EQ(menuChild("PlayerName")->getText(), StringUtil::escapeRichText(name));
    EXPECT_EQ(chat->getPlayerNameByNameMenu(), name);
    click(menuChild("Check1b2"));
    // The private talk gets the raw name with its colour tag, since the escaped form is for
    // display and is not the player's name.
    EXPECT_EQ(chat->getPrivateName(), name);
}

TEST_F(ChatLinksTapTest, AGuildLinkChangesOnlyTheRememberedGuild) {
    openFor(50, 9, "Bob");
    // The menu is closed first so that the check below can show that a guild link does not open
    // it.
    click(menuChild("CloseButton1"));
    // A guild link carries its guild in the second id, 12 here. Its first id is 0, which must not
    // replace the remembered player 50.
    TextLineEx::TextNode guild = link(TextNodeKind_NameId, 0, 12);
    onChatNodeUp(&guild, nullptr);
    UI* menu = chat->getNameMenu();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->getGuideID64(), 12);
    EXPECT_EQ(chat->getPlayerIdByNameMenu(), 50);
    EXPECT_EQ(chat->getPlayerNameByNameMenu(), "Bob");
    // Both handlers have to accept a null node and leave the menu as it was.
    onChatNodeUp(nullptr, nullptr);
    onMiddleChatNameUp(nullptr, nullptr);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ChatLinksTapTest, AMiddlePanelNameStartsAPrivateTalkWithoutTheMenu) {
    // Both bars are loaded before the tap because the channel button of each must take the private
    // caption, T99.
    load("Chat_MainUI.ui");
    load("ChatUI.ui");
    TextLineEx::TextNode n = link(TextNodeKind_Name, 50, 0, "Bob");
    onMiddleChatNameUp(&n, nullptr);
    EXPECT_EQ(chat->getEditChannel(), ChatChannel_Private);
    EXPECT_EQ(root("Chat_MainUI.ui")->findUI("Chat_MainUI_Channel_Button1")->getText(), "T99");
    EXPECT_EQ(root("ChatUI.ui")->findUI("ChatUI_Button1")->getText(), "T99");
    UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui");
    // The menu counts as unopened whether its layout is not loaded or is loaded but hidden.
    EXPECT_TRUE(!menu || !menu->isVisible());
}

TEST_F(ChatLinksTapTest, ViewingAndMentorshipSendTheirRequestsAndRefuseTheHeroItself) {
    connect();
    openFor(50, 0, "Bob");
    click(menuChild("Check1b1"));
    EXPECT_FALSE(chat->getNameMenu()->isVisible());
    const auto look = sent(pk::RequestLookPlayer::kId, 1);
    ASSERT_EQ(look.size(), 1u);
    // The body starts with the player's id in eight bytes, so the int after it is read at offset
    // 8.
    EXPECT_EQ(readLE<long long>(look[0].body, 0), 50);
    EXPECT_EQ(readLE<int>(look[0].body, 8), 0);

    // Mentorship: 1 below level 30, 2 from 30 on; the menu stays open.
    struct Case {
        int level;
        int relation;
    } cases[] = {{29, 1}, {30, 2}};
    // The total counts frames of every kind. The look request is the first, the two mentorship
    // requests bring it to 2 and 3, and the last check of the test expects it still at 3.
    size_t total = 1;
    for (const Case& c : cases) {
        hero->setLevel(c.level);
        openFor(50, 0, "Bob");
        click(menuChild("Button11"));
        EXPECT_TRUE(chat->getNameMenu()->isVisible());
        const auto asks = sent(pk::U2GS_JustMasterApprentice::kId, ++total);
        ASSERT_FALSE(asks.empty());
        EXPECT_EQ(readLE<long long>(asks.back().body, 0), 50);
        EXPECT_EQ(readLE<int>(asks.back().body, 8), c.relation) << c.level;
    }
    // Id 1 is the hero's own, so the button answers with a tip and no frame is added.
    openFor(1, 0, "Hero");
    click(menuChild("Button11"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T2341"});
    EXPECT_EQ(frames(0).size(), total);
}

TEST_F(ChatLinksTapTest, ATeamInvitationRefusesTheHeroAndAMissingPlayer) {
    struct Case {
        // Id 1 is the hero and id 0 stands for no player; each has its own tip.
        long long id;
        const char* tip;
    } cases[] = {{1, "T854"}, {0, "not player"}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        openFor(c.id, 0, "Someone");
        click(menuChild("Check1b4"));
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        // The menu closes even though the invitation was refused, unlike the mentorship button,
        // which leaves it open.
        EXPECT_FALSE(chat->getNameMenu()->isVisible());
    }
}

TEST_F(ChatLinksTapTest, TheGuildButtonInvitesAppliesOrExplainsWhyNot) {
    connect();
    struct Case {
        // The hero's guild decides the direction. In guild 7 the hero invites, kind 0 with the
        // hero's guild 7; without one the hero applies, kind 1 with the player's guild 9. Tapping
        // oneself gives T2187 or T2198 depending on that same guild, and T2199 appears when
        // neither side has one.
        long long heroGuild;
        long long player;
        long long playerGuild;
        const char* tip;  // null: a request {kind, player, guild} goes out
        int kind;
        long long guild;
    } cases[] = {
        {7, 1, 7, "T2187", 0, 0},  {7, 50, 0, nullptr, 0, 7}, {0, 1, 0, "T2198", 0, 0},
        {0, 50, 9, nullptr, 1, 9}, {0, 50, 0, "T2199", 0, 0},
    };
    size_t total = 0;
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        hero->setGuildID(c.heroGuild);
        openFor(c.player, c.playerGuild, "Someone");
        click(menuChild("Button111"));
        EXPECT_FALSE(chat->getNameMenu()->isVisible());
        if (c.tip) {
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.player;
            // A refused case must leave the number of frames where the earlier cases put it.
            EXPECT_EQ(frames(0).size(), total);
            continue;
        }
        EXPECT_TRUE(tips().empty());
        const auto asks = sent(pk::U2GS_GuildInviteAndApply::kId, ++total);
        ASSERT_EQ(asks.size(), total);
        EXPECT_EQ(readLE<signed char>(asks.back().body, 0), c.kind);
        // The fields are packed without padding: one byte of kind, then the player at offset 1 and
        // the guild at offset 9.
        EXPECT_EQ(readLE<long long>(asks.back().body, 1), c.player);
        EXPECT_EQ(readLE<long long>(asks.back().body, 9), c.guild);
    }
}

TEST_F(ChatLinksTapTest, APositionLinkOffersTheTeleportOnlyWhereTheHeroMayGo) {
    testsupport::SceneSpec scene;
    // One open scene of 16 by 16 cells serves the whole table, since each row names scene 1.
    scene.rows.assign(16, std::string(16, '.'));
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("Map/Map1.scn"), testsupport::writeSceneFile(scene)));
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "name", "MapScn", "MapFaction", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel"],
        "rows": [[10, 2, "Cave", 1, -1, 1, 100], [11, 1, "Camp", 1, 2, 1, 100], [12, 1, "Meadow", 1, -1, 1, 30],
                 [13, 1, "Peak", 1, -1, 50, 100], [14, 1, "Vale", 1, -1, 1, 100], [20, 2, "Crypt", 1, -1, 1, 100],
                 [21, 1, "Town", 1, -1, 1, 100]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    connect();
    // Level 40 lies above Meadow's upper limit of 30 and below Peak's lower limit of 50, so maps
    // 12 and 13 are refused for opposite reasons. Faction 0 does not match Camp's 2.
    hero->setLevel(40);
    hero->setFaction(0);
    struct Case {
        // Type 2 maps block both ways: Cave as a target gives T823, and standing in Crypt gives
        // T559 even for Vale, which is offered from Town. Target 99 has no row and is dropped
        // without a tip.
        int here;
        int target;
        const char* tip;  // null: the box is offered
    } cases[] = {{21, 10, "T823"}, {21, 11, "T535"},  {21, 12, "T582"}, {21, 13, "T581"},
                 {20, 14, "T559"}, {21, 14, nullptr}, {21, 99, ""}};
    for (const Case& c : cases) {
        Map* map = Map::create();
        map->retain();
        map->setActorManager(&registry);
        // The map and the registry are made known to each other before the map is initialized with
        // the row of the place the hero stands in.
        registry.setMap(map);
        map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(c.here));
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        TextLineEx::TextNode pos = link(TextNodeKind_Position, 0);
        pos.mMapId = c.target;
        pos.mMapX = 3;
        pos.mMapY = 4;
        onChatNodeUp(&pos, nullptr);
        if (!c.tip) {
            EXPECT_TRUE(tips().empty());
            ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        } else {
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty()) << c.target;
            // An empty tip string means silence, so it is turned into an empty list; a list
            // holding "" would expect one blank tip.
            EXPECT_EQ(tips(), *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
                << c.target;
        }
        // The registry lets go of the map before the release, so it is not left pointing at a
        // destroyed one.
        registry.setMap(nullptr);
        map->unInitialize();
        map->release();
    }
    // Refusing sends nothing and forgets the offer; accepting teleports to the linked point.
    ChatTransToPos(14, 3, 4);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    // The callback is called directly, so the box still exists after the refusal. A Yes on it
    // afterwards must find no offer left to accept.
    box->GetMSGFun()(enMSG_No, box->GetUserData(), nullptr);
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    EXPECT_TRUE(frames(0).empty());
    MessageBoxUI::deleteAllBox();
    // The refused offer is gone, so a new one is made before the Yes that should send.
    ChatTransToPos(14, 3, 4);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    box = MessageBoxUI::getBoxs().back();
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    const auto trans = sent(pk::U2GS_TransByWorldMap::kId, 1);
    ASSERT_EQ(trans.size(), 1u);
    // The body is three ints in the order map, x, y, the same values the offer was made with.
    EXPECT_EQ(readLE<int>(trans[0].body, 0), 14);
    EXPECT_EQ(readLE<int>(trans[0].body, 4), 3);
    EXPECT_EQ(readLE<int>(trans[0].body, 8), 4);
}

}  // namespace

namespace {

// Adds an item table and an anchor widget to the tap tests. A tooltip link is tied to the widget
// it was tapped on, so the anchor is given a size, a position and a place on the layer before any
// tap.
class ChatItemLinkTest : public ChatLinksTapTest {
protected:
    void SetUp() override {
        ChatLinksTapTest::SetUp();
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "itemType", "name", "iconPath", "desc", "level", "detailedType", "suitid"],
            "rows": [[1001, 2, "Potion", "i1.png", "heals", 1, 0, 0], [2001, 15, "Blade", "e1.png", "cuts", 1, 1, 0]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        m_anchor = UI::node();
        // The test holds its own reference besides the layer's, so the pointer stays valid until
        // the release in TearDown.
        m_anchor->retain();
        m_anchor->setSize(80, 27);
        m_anchor->setPosition(300.f, 200.f);
        layer()->addChild(m_anchor);
    }
    void TearDown() override {
        // The tooltip is shut down before the anchor is released and before the base fixture takes
        // the rest apart.
        ItemTipsUI::instance()->unInit();
        m_anchor->release();
        ChatLinksTapTest::TearDown();
    }
    bool itemTipShown() {
        UI* tip = ItemTipsUI::instance()->getRoot();
        // The root may be null, which counts as not shown.
        return tip && tip->isVisible();
    }
    UI* m_anchor = nullptr;
};

TEST_F(ChatItemLinkTest, AnItemLinkShowsTheItemTooltipAndEquipmentItsOwn) {
    using Handler = void (*)(TextLineEx::TextNode*, void*);
    // Both panels' handlers must treat item links alike, so the same cases run through each.
    for (Handler tap : {Handler(&onChatNodeUp), Handler(&onMiddleChatNameUp)}) {
        struct Case {
            // Item 1001 is a plain item and opens this tooltip; 2001 is equipment and must not.
            // The third id is 4294968297, whose low 32 bits are 1001, so a handler that cut it to
            // an int would show the Potion.
            long long item;
            bool itemTip;
        } cases[] = {
            {1001, true}, {2001, false}, {(1LL << 32) + 1001, false}};  // the last must not wrap to 1001
        for (const Case& c : cases) {
            // Hidden before each tap, or the tooltip left by item 1001 would still be up when 2001
            // is checked.
            ItemTipsUI::instance()->show(false);
            TextLineEx::TextNode n = link(TextNodeKind_Item, c.item);
            n.mWidget = m_anchor;
            n.mWidth = 80;
            n.mHeight = 27;
            tap(&n, nullptr);
            EXPECT_EQ(itemTipShown(), c.itemTip) << c.item;
        }
    }
}

}  // namespace
