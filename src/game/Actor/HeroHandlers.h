#pragma once
// The hero's general message handlers (property, money and experience changes, server-kept
// variables, hatred, skill cool-downs, other players' looks) and what they ask of the modules
// above the actors: the gain notices, the chosen game server and the system chat.

#include <functional>
#include <string>
#include <vector>

// What the hero asks of the panels above it: the calls that open or fill a panel that need not
// be built yet, the per-frame ticks of the hero's update, and the fight-point queries. What the
// hero only tells (a value changed) is an event (HeroEvents.h).
struct HeroHooks {
    // A rising gain notice (icon number, gain, kind); nothing for a gain of 0 or less.
    std::function<void(int icon, int gain, int kind)> gainNotice;  // owner: src/gameui/ItemGetUI
    // The server announced a new total recharge: the recharge gifts page is built and redrawn.
    std::function<void()> rechargeTotalShown;  // owner: src/gameui/WelfareUI
    // The hero's base info brings its class, ring and talisman: the combat bar and the ring
    // window follow.
    std::function<void(int ringId, int talismanId)> barButtons;  // owner: src/gameui/NewShortcutPage
    // The hero holds the trial wing: its window opens.
    std::function<void()> wingTrial;  // owner: src/gameui/WingTrial
    // The experience bonus sums its sources and writes the rate, once a frame.
    std::function<void(float dt)> expBonusTick;  // owner: src/gameui/MultyExpUI
    // The storage page's forced-unlock countdown, once a frame.
    std::function<void(float dt)> storageUnlockTick;  // owner: src/gameui/Item/ItemPageStorage
    // World variable 1 changed: the cross-server battlefield follows its open switch.
    std::function<void()> crossServerSwitch;  // owner: src/gameui/CrossServerSystem
    // The hero's level became exactly 26: the rating and like reminders of the editions that offer them.
    std::function<void()> ratingPrompts;  // owner: src/gameui/GiftShortUI
    // Player variant 1 (claimed recharge gifts) or 3 (available ones) changed from `previous`.
    std::function<void(int index, int previous, int value)>
        rechargeVariant;  // owner: src/gameui/FirstRechargeGiftUI
    // The bazaar shop's refresh cool-down and gold-password unlock wait, once a frame.
    std::function<void(float dt)> shopTick;  // owner: src/gameui/Shop
    // The world boss's reminder icon and small-monster banner, once a frame.
    std::function<void(float dt)> worldBossTick;  // owner: src/gameui/WorldBossUI
    // The base info is in: the crafting window is built with the hero's crafting state.
    std::function<void()> crafting;  // owner: src/gameui/CompoundUI
    // A card gained: the new-card popup. The card list after a position change.
    std::function<void(int dataId, int rank)> newCard;  // owner: src/gameui/ZORCard
    std::function<void()> cardListAgain;                // owner: src/gameui/ZORCard
    // The quick-buy prompt for an item (companion rename card and the like).
    std::function<void(int itemId)> quickBuy;  // owner: src/gameui/BazzarItem
    // The where-to-get panel of an item.
    std::function<void(int itemId)> itemGetWay;  // owner: src/gameui/ItemGetWayPanel
    // The worn equipment's share of the fighting power.
    std::function<int()> equipFightPoint;  // owner: src/gameui/PlayerEquipAtrUI
    // The mount's level points plus its worn equipment's base points.
    std::function<int()> mountFightPoint;  // owner: src/gameui/HorseGrowUI
    // The mentor reminder: with the base info (for a hero of the right level without
    // apprentices) and on reaching level 30. The hero may not be the current one yet.
    std::function<void(int level, bool hasApprentice, bool atLogin)>
        mentorReminder;  // owner: src/gameui/Mentor
    // World variable 1 changed: bit 11 tells whether the master contest is open.
    std::function<void(bool open)> contestOpen;  // owner: src/gameui/ChampionUI
};

namespace hero {
void setHooks(const HeroHooks& hooks);
const HeroHooks& hooks();
// Levels gained by the last level change and not yet counted by an experience message.
int levelsGainedSinceExp();
}  // namespace hero
