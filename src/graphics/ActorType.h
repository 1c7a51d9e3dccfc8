#pragma once
// Actor kinds, which double as sprite kinds (folder, prefix and name pattern of a sprite),
// and the bits of actor parts shown gray while their real texture is held back.

#include <cstdint>

enum ACTORTYPE : int32_t {
    ACTORTYPE_OBJECT = 0,
    ACTORTYPE_PLAYER = 1,
    ACTORTYPE_NPC = 2,
    ACTORTYPE_MONSTER = 3,
    ACTORTYPE_HERO = 4,
    ACTORTYPE_SKILL_SFX = 5,
    ACTORTYPE_OTHER_SFX = 6,
    ACTORTYPE_WEAPON_SFX = 7,
    ACTORTYPE_TRANSPORT = 8,
    ACTORTYPE_COLLECTION = 9,
    ACTORTYPE_OBJECT_NUMBERED = 10,  // numbered object sheets; no actor has this kind
    ACTORTYPE_PET = 11,
    ACTORTYPE_WEAPON = 12,
    ACTORTYPE_MOUNT = 13,
    ACTORTYPE_WING = 14,
    ACTORTYPE_SPECIFIC_OBJECT = 15,
    ACTORTYPE_SCENE_OBJECT = 16,
    ACTORTYPE_WAR_FLAG = 17,
    ACTORTYPE_CONVOY = 18,
    ACTORTYPE_MAGIC_WEAPON_SFX = 19,
    ACTORTYPE_SPECIFIC_MONSTER = 20,
    ACTORTYPE_COLLECTION_EXTRA = 21,  // a second collection sheet kind; no actor has this kind
    ACTORTYPE_OTHER_SFX1 = 22,
    ACTORTYPE_OTHER_SFX2 = 23,
    ACTORTYPE_OTHER_SFX3 = 24,
    ACTORTYPE_OTHER_SFX4 = 25,
    ACTORTYPE_OTHER_SFX5 = 26,
    ACTORTYPE_OTHER_SFX6 = 27,
    ACTORTYPE_FLAG_RED = 28,
    ACTORTYPE_FLAG_YELLOW = 29,
    ACTORTYPE_FLAG_BLUE = 30,
    ACTORTYPE_WEATHER = 31,
    ACTORTYPE_PLANT = 32,
    ACTORTYPE_TALISMAN = 33,
    ACTORTYPE_HEADWEAR = 34,
    ACTORTYPE_COUNT = 35,
};

enum GrayPart : int32_t {
    GrayPart_None = 0,
    GrayPart_Body = 1,
    GrayPart_Weapon = 2,
    GrayPart_Mount = 4,
    GrayPart_Wing = 8,
    GrayPart_Headwear = 32,
};
