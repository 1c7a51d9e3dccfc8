#pragma once
// The hero's general message handlers (property, money and experience changes, server-kept
// variables, hatred, skill cool-downs, other players' looks) and what they ask of the modules
// above the actors: the gain notices, the chosen game server and the system chat.

#include <functional>
#include <string>
#include <vector>

struct PlayerPetData;

struct HeroHooks {
    // A rising gain notice (icon number, gain, kind); nothing for a gain of 0 or less.
    std::function<void(int icon, int gain, int kind)> gainNotice;  // owner: src/gameui/ItemGetUI
    // The server announced a new total recharge: the recharge gifts page redraws.
    std::function<void()> rechargeTotalShown;  // owner: src/gameui/WelfareUI
    // An experience gain while the hang-up map's panel shows adds to its total.
    std::function<void(int gain)> hangUpExpGained;  // owner: src/gameui/KnightIsland
    // The prison boss's challenges used or bought today (variables 47, 48) and the guild ace
    // calls made (property 32) changed.
    std::function<void()> prisonBossCountsChanged;  // owner: src/gameui/ShenMiTianLao
    std::function<void()> prisonBossCallsChanged;   // owner: src/gameui/ShenMiTianLao
    // The chosen game server's id and name.
    // The hero's base info brings its class, ring and talisman: the combat bar follows.
    std::function<void(int ringId, int talismanId)> barButtons;  // owner: src/gameui/NewShortcutPage
    // The HUD's main menu: rebuilt when the base info arrives, unlocked on a level change.
    std::function<void()> refreshMenus;  // owner: src/gameui/GameMainUI
    std::function<void()> levelMenus;    // owner: src/gameui/GameMainUI
    // The level-up line of the chat's system channel.
    std::function<void(int level)> levelUpChatLine;  // owner: src/game/Chat
    // A level change: the update notice's reminder icon, when the next update stage applies.
    std::function<void()> updateNoticeReminder;  // owner: src/gameui/UpdateMessage
    // The activity points (player variable 35) changed: the card turning asks for its turns.
    std::function<void()> activityPointsChanged;  // owner: src/gameui/PlayingCard
    // The hero's trial wing: its short button with the full time (seconds; 0 hides it), and
    // the countdown alone.
    std::function<void(float seconds)> wingButton;  // owner: src/gameui/GameMainUI
    std::function<void(float seconds)> wingTime;    // owner: src/gameui/GameMainUI
    // The hero holds the trial wing: its window opens.
    std::function<void()> wingTrial;  // owner: src/gameui/WingTrial
    // The experience bonus sums its sources and writes the rate, once a frame.
    std::function<void(float dt)> expBonusTick;  // owner: src/gameui/MultyExpUI
    // The storage page's forced-unlock countdown, once a frame.
    std::function<void(float dt)> storageUnlockTick;  // owner: src/gameui/Item/ItemPageStorage
    // The main screen's HP bar follows the hero's life fraction.
    std::function<void(float fraction)> lifeShown;  // owner: src/gameui/GameMainUI
    // The hero's base info is in: the main screen's first fill of the player head and its
    // feature switches.
    std::function<void()> firstFill;  // owner: src/gameui/GameMainUI
    // World variable 1 changed: the cross-server battlefield follows its open switch.
    std::function<void()> crossServerSwitch;  // owner: src/gameui/CrossServerSystem
    // A property batch brought the level-gift stage: the level-gift window redraws.
    std::function<void()> levelGiftStage;  // owner: src/gameui/LevelGiftUI
    // The hero's level became exactly 26: the rating and like reminders of the editions that offer them.
    std::function<void()> ratingPrompts;  // owner: src/gameui/GiftShortUI
    // Player variant 1 (claimed recharge gifts) or 3 (available ones) changed from `previous`.
    std::function<void(int index, int previous, int value)>
        rechargeVariant;  // owner: src/gameui/FirstRechargeGiftUI
    // The hero's currencies or variables changed: the bazaar shop's currency labels follow.
    std::function<void()> shopGold;  // owner: src/gameui/Shop
    // The bazaar shop's refresh cool-down and gold-password unlock wait, once a frame.
    std::function<void(float dt)> shopTick;  // owner: src/gameui/Shop
    // The world boss's reminder icon and small-monster banner, once a frame.
    std::function<void(float dt)> worldBossTick;  // owner: src/gameui/WorldBossUI
    // Player variable 39 (the daily rest windows used) changed: the rest panel's marks follow.
    std::function<void()> restDoneChanged;  // owner: src/gameui/JzfbUI
    // Player variables 4 and 5 (the server's daily escort counters) both read 2 after a batch:
    // the day's escort counts start again.
    std::function<void()> convoyDailyReset;  // owner: src/gameui/ConvoySystem
    // The base info is in: the crafting window is built with the hero's crafting state.
    std::function<void()> crafting;  // owner: src/gameui/CompoundUI
    // The companion roster changed: the companion window redraws.
    std::function<void()> companionsChanged;  // owner: src/gameui/ZORUI
    // The card at fight location 1 changed: the companion window and the HUD's companion head.
    std::function<void(const PlayerPetData& card)> companionShown;  // owner: src/gameui/ZORUI
    // The companion window's current page, its change page and the 60 s change cool-down.
    std::function<void()> companionPage;          // owner: src/gameui/ZORUI
    std::function<void()> companionChangePage;    // owner: src/gameui/ZORUI
    std::function<void(float s)> changeCoolTime;  // owner: src/gameui/ZORUI
    // The card level-up window follows the roster.
    std::function<void()> cardLevelUpInfo;  // owner: src/gameui/ZORCardLevelUpUI
    // The data ids of the cards of teams 1, 2 and 3, in card order.
    std::function<void(const std::vector<std::vector<int>>& teams)>
        companionTeams;  // owner: src/gameui/ZORTeam
    // A card gained: the new-card popup. The card list after a position change. A skill
    // learned: its tooltip follows.
    std::function<void(int dataId, int rank)> newCard;  // owner: src/gameui/ZORCard
    std::function<void()> cardListAgain;                // owner: src/gameui/ZORCard
    std::function<void(int skillId)> skillTipRefresh;   // owner: src/gameui/ZORCard
    // A skill answer came back (true) or the learn-all run ends (false); the rename popup
    // closes after a rename.
    std::function<void(bool answered)> skillLearnAnswer;  // owner: src/gameui/ZORUI
    std::function<void()> renameClosed;                   // owner: src/gameui/ZORUI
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
    // Player variable 33, the magic-experience limit, has a new value.
    std::function<void()> trumpExpMaxChanged;  // owner: src/gameui/MagicSystem
    // The hero's month-card or supreme-card flag changed: the recharge list follows.
    std::function<void()> rechargeCardsChanged;  // owner: src/gameui/RechargeUI
    // Player variable 1 has a new value: the daily recharge buttons follow.
    std::function<void()> dailyRechargeFlags;  // owner: src/gameui/EverydayRecharge
    // World variable 1 or 10 has a new value: the sale event closes or redraws.
    std::function<void(int index)> saleEventWorldVariable;  // owner: src/gameui/BinFengHuoDongUI
    // World variable 1 changed: bit 11 tells whether the master contest is open.
    std::function<void(bool open)> contestOpen;  // owner: src/gameui/ChampionUI
};

namespace hero {
void setHooks(const HeroHooks& hooks);
const HeroHooks& hooks();
// Levels gained by the last level change and not yet counted by an experience message.
int levelsGainedSinceExp();
}  // namespace hero
