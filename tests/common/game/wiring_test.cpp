// The root's wiring: once the scene has started, the hook entries whose owners exist answer
// through those owners.

#include <gtest/gtest.h>

#include "UI/UI/UIText.h"
#include "common/GameScene.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Map/Map.h"
#include "gameui/SystemSetUI.h"
#include "GameHarness.h"

namespace {

TEST(GameWiring, TheSettingsEntriesAnswerFromTheShieldPage) {
    ASSERT_NE(gametest::startGame(), nullptr);
    CSystemSetUI* set = CSystemSetUI::instance();
    const ActorManagerHooks& registry = ActorManager::hooks();
    ASSERT_NE(Actor::hooks().hidePlayerHeads, nullptr);
    ASSERT_NE(registry.displayOption, nullptr);
    ASSERT_NE(registry.limitDisplayPlayers, nullptr);
    ASSERT_NE(registry.playerLimit, nullptr);

    const struct {
        int index, value;
    } cases[] = {{ShieldSet_PlayerHead, 1}, {ShieldSet_OtherGuild, 1}, {ShieldSet_SameGuild, 0}, {ShieldSet_DisplayLimit, 30}};
    for (const auto& c : cases) set->setShieldValueByIndex(c.index, c.value);
    EXPECT_TRUE(Actor::hooks().hidePlayerHeads());
    EXPECT_TRUE(registry.displayOption(0));
    EXPECT_FALSE(registry.displayOption(1));
    EXPECT_FALSE(registry.displayOption(ShieldSet_PlayerHead));  // only the two guild options
    EXPECT_TRUE(registry.limitDisplayPlayers());
    EXPECT_EQ(registry.playerLimit(), 30);

    set->setShieldValueByIndex(ShieldSet_PlayerHead, 0);
    set->setShieldValueByIndex(ShieldSet_DisplayLimit, 100);  // 100 draws everyone
    EXPECT_FALSE(Actor::hooks().hidePlayerHeads());
    EXPECT_FALSE(registry.limitDisplayPlayers());
}

TEST(GameWiring, TheMapAndTextEntriesAreInstalled) {
    ASSERT_NE(gametest::startGame(), nullptr);
    const ActorHooks& world = Actor::hooks();
    for (bool installed : {world.hasMap != nullptr, world.mapId != nullptr, world.canWalk != nullptr,
                           world.isTransparent != nullptr, world.setCameraTarget != nullptr})
        EXPECT_TRUE(installed);
    EXPECT_EQ(world::findActor(0), nullptr);  // the scene's registry answers, and knows no actor 0
    EXPECT_EQ(ActorManager::current(), GameScene::GetActorManager());
    ASSERT_NE(UIText::hooks().mapName, nullptr);
    EXPECT_EQ(UIText::hooks().mapName(987654), "");  // no such map
}

}  // namespace
