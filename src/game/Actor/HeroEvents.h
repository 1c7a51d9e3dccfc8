#pragma once
// What the hero and its companion roster tell the panels above them: typed events (ModelEvent,
// common/Events) that a panel subscribes to when it is built and leaves when it is released. A
// panel that is not built hears nothing and reads the model when it is built. Main thread only.

#include <vector>

#include "common/Events/ModelEvents.h"

struct PlayerPetData;
namespace pk {
struct mountInfo;
}

struct HeroEvents {
    // ---- The hero (base info, life, levels, buffs).
    // The base info is in: the main screen's first fill of the player head and its switches.
    ModelEvent<> firstFill;
    // The main menu is rebuilt when the base info arrives.
    ModelEvent<> menusRefreshed;
    // A level change, with the new level: the menu unlocks, the chat's system line.
    ModelEvent<int> levelChanged;
    // The hero's life fraction changed.
    ModelEvent<float> lifeShown;
    // The trial wing: its full time (seconds; 0 takes it away), and the countdown alone.
    ModelEvent<float> wingButton;
    ModelEvent<float> wingTime;
    // An experience gain (the hang-up map's panel adds it to its total while it shows).
    ModelEvent<int> expGained;
    // The ride button shown or hidden as the mount is equipped, taken off, or the map allows it.
    ModelEvent<bool> rideButton;
    // A mount record arrived (the first of the list, or the updated one): the mount window.
    ModelEvent<const pk::mountInfo&> mountRecord;
    // ---- The hero's properties and server-kept variables.
    // A property batch brought the level-gift stage.
    ModelEvent<> levelGiftStage;
    // The currencies or variables changed (the bazaar shop's currency labels).
    ModelEvent<> currenciesChanged;
    // The month-card or supreme-card flag changed.
    ModelEvent<> rechargeCardsChanged;
    // Player variable 1 (the daily recharge flags) has a new value.
    ModelEvent<> dailyRechargeFlags;
    // World variable 1 or 10 has a new value (the sale event closes or redraws).
    ModelEvent<int> saleEventWorldVariable;
    // Player variable 33, the magic-experience limit, has a new value.
    ModelEvent<> trumpExpMaxChanged;
    // Player variable 35, the activity points, changed.
    ModelEvent<> activityPointsChanged;
    // Player variable 39, the daily rest windows used, changed.
    ModelEvent<> restDoneChanged;
    // The prison boss's challenges used or bought today (variables 47, 48); the guild ace
    // calls made (property 32).
    ModelEvent<> prisonBossCountsChanged;
    ModelEvent<> prisonBossCallsChanged;
    // Player variables 4 and 5 (the server's daily escort counters) both read 2 after a batch.
    ModelEvent<> convoyDailyReset;
    // A level change the update notice's reminder follows.
    ModelEvent<> updateNoticeLevel;
    // ---- The companion roster (CHeroPet).
    // The roster arrived or changed.
    ModelEvent<> companionsChanged;
    // The life fraction of the companion fighting beside the hero.
    ModelEvent<float> companionLifeShown;
    // The card at fight location 1 changed.
    ModelEvent<const PlayerPetData&> companionShown;
    // The companion window's current page, its change page, and the change cool-down (seconds).
    ModelEvent<> companionPage;
    ModelEvent<> companionChangePage;
    ModelEvent<float> changeCoolTime;
    // The card level-up window's figures follow the roster.
    ModelEvent<> cardLevelUpInfo;
    // The data ids of the cards of teams 1, 2 and 3, in card order.
    ModelEvent<const std::vector<std::vector<int>>&> companionTeams;
    // A skill learned: the companion skill tooltip of that skill follows.
    ModelEvent<int> skillLearned;
    // A skill answer came back (true) or the learn-all run ends (false).
    ModelEvent<bool> skillLearnAnswer;
    // A rename went through.
    ModelEvent<> renamed;

    // ---- What panels do whether or not they are built: their modules connect for the whole run
    // (the life-cycle table's Listen steps, worldlife::listening()).
    // A rising gain notice: icon number, gain (above 0), kind.
    ModelEvent<int, int, int> gainNotice;
    // The server announced a new total recharge (the recharge gifts page).
    ModelEvent<> rechargeTotalShown;
    // The base info brings the worn ring and talisman: the combat bar, then the ring window.
    ModelEvent<int, int> barButtons;
    // The hero holds the trial wing: its window opens.
    ModelEvent<> wingTrial;
    // The hero's frame, on its own time: the panels' countdowns (storage unlock, shop cool-down,
    // experience bonus, world boss).
    ModelEvent<float> frame;
    // World variable 1 changed: the cross-server battlefield's switch, and bit 11, whether the
    // master contest is open.
    ModelEvent<> crossServerSwitch;
    ModelEvent<bool> contestOpen;
    // The hero's level became exactly 26: the rating and like reminders.
    ModelEvent<> ratingPrompts;
    // Player variant 1 (claimed recharge gifts) or 3 (available ones): index, previous, value.
    ModelEvent<int, int, int> rechargeVariant;
    // The base info is in: the crafting window takes the hero's crafting state.
    ModelEvent<> crafting;
    // A card gained (data id, rank): the new-card popup. The card list after a position change.
    ModelEvent<int, int> newCard;
    ModelEvent<> cardListAgain;
    // The quick-buy prompt, and the where-to-get panel, of an item.
    ModelEvent<int> quickBuy;
    ModelEvent<int> itemGetWay;
    // The mentor reminder: level, whether the hero has apprentices, whether at login (with the
    // base info; the hero may not be the current one yet) rather than on reaching level 30.
    ModelEvent<int, bool, bool> mentorReminder;
};

// The one set of events; never destroyed, since statics that unsubscribe run at exit.
HeroEvents& heroEvents();
