/*
 * Holds plain value copies of rank entries, so the window can draw and address players after the
 * network message is gone. The constructors, defined in TopUiReplies.cpp, each read one wire
 * entry; the lists built from them feed both the rows and the player menu. Numeric fields start at
 * 0, and a field that a constructor leaves alone keeps that value.
 */
#pragma once
// The ranking window's copy of one entry of each rank list. The wire entries carry more than a
// list row shows; the look fields marked "top three" are filled only for the three places.

#include <cstdint>
#include <string>

namespace pk {
// Declarations are enough, since the constructors only take references; the protocol header stays
// out of this one.
struct TopPlayerLevelInfo;
struct TopPlayerFightingCapacityInfo;
struct TopPlayerMoneyInfo;
struct TopPlayerZXTInfo;
struct TopPlayerLoveValueInfo;
struct TopPetInfo;
struct TopMountInfo;
}  // namespace pk

struct PlayerLevelList {
    int32_t rank = 0;
    int64_t playerId = 0;
    std::string name;
    int32_t camp = 0, level = 0, fightPower = 0, sex = 0, weaponItem = 0, armourItem = 0;
    int32_t wingId = 0, wingLevel = 0, wingGem = 0;
    int32_t weaponLook = 0;     // top three
    int8_t headwearId = 0;      // top three
    int16_t headwearLevel = 0;  // top three
    PlayerLevelList() = default;
    PlayerLevelList(const pk::TopPlayerLevelInfo& e, bool topThree);
    PlayerLevelList(const pk::TopPlayerFightingCapacityInfo& e, bool topThree);
};
// Same fields and constructors as the level record, but a type of its own.
struct FightingList : PlayerLevelList {
    using PlayerLevelList::PlayerLevelList;
};

struct LoveValueList {
    int32_t rank = 0;
    int64_t playerId = 0;
    std::string name;
    int32_t camp = 0, level = 0, sex = 0, loveValue = 0, weaponItem = 0, armourItem = 0;
    int32_t wingId = 0, wingLevel = 0, wingGem = 0;
    int32_t weaponLook = 0;     // top three
    int8_t headwearId = 0;      // top three
    int16_t headwearLevel = 0;  // top three
    LoveValueList() = default;
    LoveValueList(const pk::TopPlayerLoveValueInfo& e, bool topThree);
};

struct MoneyList {
    int32_t rank = 0;
    int64_t playerId = 0;
    std::string name;
    int32_t camp = 0, level = 0, money = 0, sex = 0, weaponItem = 0, armourItem = 0;
    MoneyList() = default;
    explicit MoneyList(const pk::TopPlayerMoneyInfo& e);
};

struct TopPlayerZXTList {
    int32_t rank = 0;
    int64_t playerId = 0;
    std::string name;
    int32_t camp = 0, level = 0, tower = 0, storey = 0, seconds = 0, sex = 0, weaponItem = 0, armourItem = 0;
    TopPlayerZXTList() = default;
    explicit TopPlayerZXTList(const pk::TopPlayerZXTInfo& e);
};

struct ZORValueList {
    int32_t rank = 0;
    int64_t playerId = 0;
    // The presence of ownerSex makes the player menu read the owner fields; `level` below is the
    // companion's, ownerLevel the player's.
    int32_t ownerSex = 0;
    std::string name;
    int32_t grade = 0, level = 0, power = 0;
    int8_t companionId = 0, ownerCamp = 0, ownerLevel = 0;
    ZORValueList() = default;
    explicit ZORValueList(const pk::TopPetInfo& e);
};

struct MountValueList {
    int32_t rank = 0;
    int64_t playerId = 0;
    // Also marks the record as owned, so the menu uses ownerCamp and ownerLevel.
    int32_t ownerSex = 0;
    std::string name;
    int32_t stage = 0, stars = 0, power = 0;
    int8_t ownerCamp = 0, ownerLevel = 0;
    MountValueList() = default;
    explicit MountValueList(const pk::TopMountInfo& e);
};
