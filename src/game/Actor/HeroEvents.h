#pragma once
// What changed in the hero and its companion roster, as typed events (ModelEvent, common/Events)
// named after the change: the panels above subscribe when they are built and leave when they are
// released, and a panel that acts whether or not it is built joins for the run in the life
// table's Listen steps (worldlife::listening()), whose order is the order it hears an event. A
// panel that is not built hears nothing and reads the model when it is built. Main thread only.

#include <vector>

#include "common/Events/ModelEvents.h"

class CHero;
struct PlayerPetData;
namespace pk {
struct mountInfo;
}

struct HeroEvents {
    // ---- The hero (base info, life, levels, buffs).
    // The hero's base info is in (the hero may not be the current one yet).
    ModelEvent<const CHero&> baseInfoArrived;
    // The ring and talisman the base info brings: ring id, talisman id.
    ModelEvent<int, int> ringAndTalismanChanged;
    // The hero's level changed (also to the same level), with the new level.
    ModelEvent<int> levelChanged;
    // The hero's life fraction changed.
    ModelEvent<float> lifeChanged;
    // The trial wing buff came (held, its full time in seconds) or went (0); an update of the
    // buff stops its countdown (0).
    ModelEvent<bool, float> trialWingChanged;
    ModelEvent<float> trialWingUpdated;
    // An experience gain.
    ModelEvent<int> expGained;
    // A gain of money, experience or another resource: icon number, gain (above 0), kind.
    ModelEvent<int, int, int> gained;
    // Whether the hero may ride: the mount is equipped and the map allows it.
    ModelEvent<bool> rideAllowedChanged;
    // A mount record arrived (the first of the list, or the updated one).
    ModelEvent<const pk::mountInfo&> mountChanged;
    // The hero's frame, on its own time.
    ModelEvent<float> frame;
    // ---- The hero's properties and server-kept variables.
    // A property batch arrived (once a message, before its entries are applied).
    ModelEvent<> propertiesArrived;
    // A property batch brought the level-gift stage.
    ModelEvent<> levelGiftStageChanged;
    // The currencies or variables changed.
    ModelEvent<> currenciesChanged;
    // The month-card or supreme-card flag changed.
    ModelEvent<> rechargeCardsChanged;
    // The server announced a new total recharge.
    ModelEvent<> rechargeTotalChanged;
    // Player variable 1 (the daily recharge flags) has a new value that did not complete the
    // first recharge (the first-recharge window tells it).
    ModelEvent<> dailyRechargeFlagsChanged;
    // Player variable 1 (claimed recharge gifts) or 3 (available ones): index, previous, value.
    ModelEvent<int, int, int> rechargeGiftsChanged;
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
    ModelEvent<> escortCountsReset;
    // A player variable of a batch has a new value (also the same value): its index.
    ModelEvent<int> playerVariableChanged;
    // A world variable has a new value: its index.
    ModelEvent<int> worldVariableChanged;
    // ---- The companion roster (CHeroPet).
    // The roster arrived or changed.
    ModelEvent<> companionsChanged;
    // The card at fight location 1 changed.
    ModelEvent<const PlayerPetData&> fightingCardChanged;
    // The companion out fighting beside the hero went out or rested.
    ModelEvent<> companionOutChanged;
    // The life fraction of the companion fighting beside the hero.
    ModelEvent<float> companionLifeChanged;
    // The data ids of the cards of teams 1, 2 and 3, in card order.
    ModelEvent<const std::vector<std::vector<int>>&> companionTeamsChanged;
    // A card was asked to a fight location; the fight location's change cool-down (seconds)
    // starts first.
    ModelEvent<float> changeCoolDownStarted;
    ModelEvent<> cardPlaced;
    // A card gained: data id, rank.
    ModelEvent<int, int> cardGained;
    // A companion learned a skill, or lost one: the skill id.
    ModelEvent<int> skillLearned;
    ModelEvent<int> skillForgotten;
    // A skill answer came back (true) or the server refused it (false).
    ModelEvent<bool> skillLearnAnswered;
    // A rename went through.
    ModelEvent<> companionsRenamed;
    // An action failed for want of an item: the rename card, the skill book (item id).
    ModelEvent<int> renameCardLacking;
    ModelEvent<int> skillBookLacking;
    // A refresh of the companion gift task was refused for want of the break-through material.
    ModelEvent<> giftTaskMaterialLacking;
    // The companion gift was given: its task was handed in.
    ModelEvent<> companionGiftGiven;
};

// The one set of events; never destroyed, since statics that unsubscribe run at exit.
HeroEvents& heroEvents();
