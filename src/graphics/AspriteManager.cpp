/*
 * Turns a sprite descriptor (kind, id, part, sex, alternative texture id) into file names and
 * shares one loaded sprite per data name among all who ask. LoadSprite is the main path: it tries
 * the known-missing keys, then the cache, then the files, and on failure a substitute. m_cache
 * holds plain pointers without a reference of its own, while m_resident and m_waiting hold one
 * reference per sprite, which uninitilize gives back. A sprite whose texture is held back waits in
 * m_waiting until AnimationDelayLoadCall passes it to its animation. The hero's look, needed for
 * some substitutes, comes through the hooks.
 */
#include "graphics/AspriteManager.h"

#include <cstdio>

#include "common/MountCfg.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"

// The id of an object or weather descriptor is the index into this table, so the order must not
// change: id 2 gives click and id 12 gives RainDropEffect.
const char* const AspriteManager::OtherResName[kOtherResNameCount] = {
    "NPCmission",     "MiniMap",    "click",          "Pick",       "Aoe", "Shadow",
    "PlayerHP",       "transport",  "expression",     "LogoSFX",    "eye", "lightning",
    "RainDropEffect", "RainEffect", "SnowDropEffect", "SnowEffect",
};

namespace {

struct KindRow {
    // Ends in a slash where it is not empty, because LoadSprite joins folder and name by plain
    // concatenation.
    const char* folder;
    bool language;  // the folder gains the language word
    const char* prefix;
};

// Folder and prefix per kind 0 to 34.
constexpr KindRow kKinds[ACTORTYPE_COUNT] = {
    {"Sprite/object/", true, ""},               // 0 object
    {"Sprite/player/", false, "p"},             // 1 player
    {"Sprite/npc/", false, "n"},                // 2 NPC
    {"Sprite/monster/", false, "m"},            // 3 monster
    {"Sprite/player/", false, "p"},             // 4 hero
    {"", false, "e"},                           // 5 skill effect (folder in the name)
    {"Sprite/otherSFX/", true, "otherSFX"},     // 6
    {"Sprite/weaponSFX/", false, "d"},          // 7
    {"Sprite/object/", true, "transport"},      // 8
    {"Sprite/Collection/", true, "c"},          // 9
    {"Sprite/object/", true, ""},               // 10
    {"Sprite/zor/", false, "zor"},              // 11 companion
    {"Sprite/weapon/", false, "w"},             // 12
    {"Sprite/mount/", false, "mot"},            // 13
    {"Sprite/wing/", false, "wing"},            // 14
    {"Sprite/object/", true, "tongyong"},       // 15
    {"Sprite/sceneObject/", true, "sceneObj"},  // 16
    {"Sprite/Collection/", true, "c"},          // 17
    {"Sprite/monster/", false, "m"},            // 18 convoy
    {"Sprite/MagicWeaponSFX/", false, "fb_"},   // 19
    {"", false, ""},                            // 20 (loads kind 3)
    {"Sprite/Collection/", true, "c"},          // 21
    {"Sprite/otherSFX1/", true, "otherSFX1"},   // 22
    {"Sprite/otherSFX2/", true, "otherSFX2"},   // 23
    {"Sprite/otherSFX3/", true, "otherSFX3"},   // 24
    {"Sprite/otherSFX4/", true, "otherSFX4"},   // 25
    {"Sprite/otherSFX5/", true, "otherSFX5"},   // 26
    {"Sprite/otherSFX6/", true, "otherSFX6"},   // 27
    {"Sprite/wing/", false, "hongqi"},          // 28
    {"Sprite/wing/", false, "huangqi"},         // 29
    {"Sprite/wing/", false, "lanqi"},           // 30
    {"Sprite/weather/", false, ""},             // 31
    {"", false, ""},                            // 32 (loads kind 9)
    {"Sprite/fabao/", false, "fabao"},          // 33
    {"Sprite/toushi/", false, "t"},             // 34
};

struct ResidentRow {
    ACTORTYPE type;
    int id;
    bool forced;
};

// Slot order is what GetResidentSprite is indexed by. For the object rows the id picks the name,
// so 8, 6 and 2 are expression, PlayerHP and click.
constexpr ResidentRow kResident[AspriteManager::kResidentCount] = {
    {ACTORTYPE_OBJECT, 8, false},    {ACTORTYPE_OBJECT, 6, false},    {ACTORTYPE_OBJECT, 2, false},
    {ACTORTYPE_OTHER_SFX, 0, true},  {ACTORTYPE_OTHER_SFX1, 0, true}, {ACTORTYPE_OTHER_SFX2, 0, true},
    {ACTORTYPE_OTHER_SFX3, 0, true}, {ACTORTYPE_OTHER_SFX4, 0, true},
};

bool validKind(int type) {
    return type >= 0 && type < ACTORTYPE_COUNT;
}

}  // namespace

// Resolves the language folders once, at construction, so later path building only has to append a
// name.
AspriteManager::AspriteManager() {
    for (int k = 0; k < ACTORTYPE_COUNT; ++k) {
        m_folders[k] = kKinds[k].language ? _fixPathEx(kKinds[k].folder) : kKinds[k].folder;
        m_prefixes[k] = kKinds[k].prefix;
    }
}

AspriteManager::~AspriteManager() {
    // Sprites still alive at process end must not call back into a dead cache.
    m_cache.clear();
}

// The data name doubles as the cache key; an alternative id changes only the texture name. An
// empty result means the descriptor names no sprite: a kind out of range, one of the two kinds
// refused here, or an object or weather id outside the name table.
std::string AspriteManager::GetSpriteName(SpriteInfo& info, ResNameType which) const {
    const int type = info.type;
    if (!validKind(type) || type == ACTORTYPE_SPECIFIC_MONSTER || type == ACTORTYPE_PLANT) return {};
    int n = info.id;
    if (which == ResName_Texture && info.alternativeId != -1) n = info.alternativeId;
    std::string base;
    if (type == ACTORTYPE_OBJECT || type == ACTORTYPE_WEATHER) {
        if (n < 0 || n >= kOtherResNameCount) return {};
        base = OtherResName[n];
    } else {
        base = m_prefixes[type];
    }
    char name[128];
    switch (type) {
        // Apart from objects and weather, whose base was already picked by id, these kinds have
        // one sprite each: the bare prefix is the name, and id and part play no role.
        case ACTORTYPE_OBJECT:
        case ACTORTYPE_OTHER_SFX:
        case ACTORTYPE_TRANSPORT:
        case ACTORTYPE_OTHER_SFX1:
        case ACTORTYPE_OTHER_SFX2:
        case ACTORTYPE_OTHER_SFX3:
        case ACTORTYPE_OTHER_SFX4:
        case ACTORTYPE_OTHER_SFX5:
        case ACTORTYPE_OTHER_SFX6:
        case ACTORTYPE_FLAG_RED:
        case ACTORTYPE_FLAG_YELLOW:
        case ACTORTYPE_FLAG_BLUE:
        case ACTORTYPE_WEATHER:
            return base;
        // File numbering starts at 1 while ids start at 0: a player with id 0, part 3 and female
        // set becomes p1_3_f.
        case ACTORTYPE_PLAYER:
        case ACTORTYPE_HERO:
        case ACTORTYPE_WEAPON:
        case ACTORTYPE_HEADWEAR:
            // Worked out wide: the class comes from the server and may be any int.
            std::snprintf(name, sizeof name, "%s%lld_%d_%c", base.c_str(), static_cast<long long>(n) + 1,
                          info.part, info.female ? 'f' : 'm');
            break;
        // The folder is part of the name here, since the kind's own folder is empty. Id 4 gives
        // Sprite/playerSFX/e4 and id 5 gives Sprite/monsterSFX/e5.
        case ACTORTYPE_SKILL_SFX:
            std::snprintf(name, sizeof name, "%s%s%d", n <= 4 ? "Sprite/playerSFX/" : "Sprite/monsterSFX/",
                          base.c_str(), n);
            break;
        case ACTORTYPE_WEAPON_SFX:
            std::snprintf(name, sizeof name, "%s%d_%d", base.c_str(), n, info.part);
            break;
        // Uses info.id instead of n, so an alternative id has no effect on this kind's texture
        // name.
        case ACTORTYPE_SPECIFIC_OBJECT:
            std::snprintf(name, sizeof name, "c%d", info.id);
            break;
        default:
            std::snprintf(name, sizeof name, "%s%d", base.c_str(), n);
            break;
    }
    return name;
}

std::string AspriteManager::GetSpritePath(ACTORTYPE type) const {
    return validKind(type) ? m_folders[type] : std::string();
}

bool AspriteManager::isMustLoad(ACTORTYPE type) {
    return type == ACTORTYPE_NPC || type == ACTORTYPE_MONSTER || type == ACTORTYPE_TRANSPORT ||
           type == ACTORTYPE_COLLECTION || type == ACTORTYPE_WAR_FLAG || type == ACTORTYPE_COLLECTION_EXTRA;
}

// Hands out the pointer without adding a reference; a caller that keeps it must retain it. Null
// means either no entry or an entry that records a failed placeholder.
ASprite* AspriteManager::GetSprite(const std::string& dataName) const {
    auto it = m_cache.find(dataName);
    return it == m_cache.end() ? nullptr : it->second;
}

// Answers for the cache entry only. A cached sprite may still be waiting for its texture, which is
// why tick exists.
bool AspriteManager::IsSpriteLoaded(SpriteInfo& info) const {
    return GetSprite(GetSpriteName(info, ResName_Data)) != nullptr;
}

// Searches by pointer because the map is keyed by name. One hit is enough, as each new sprite is
// stored under a single name.
void AspriteManager::RemoveSprite(ASprite* sprite) {
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->second == sprite) {
            m_cache.erase(it);
            return;
        }
    }
}

// Packs type into bits 56 to 63, alternative id into 40 to 55, id into 24 to 39, part into 8 to 23
// and sex into bit 0. Type 1, alternative -1, id 2, part 3, female gives 0x01FFFF0002000301. The
// cast to 16 bits keeps a negative value from spilling into the fields above it.
uint64_t AspriteManager::descriptorKey(const SpriteInfo& info) {
    // The names are made from these fields alone; ids and parts fit 16 bits in every table.
    auto bits = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    return bits(info.type) << 56 | (bits(info.alternativeId) & 0xffff) << 40 | bits(info.id) << 24 |
           (bits(info.part) & 0xffff) << 8 | static_cast<uint64_t>(info.female != 0);
}

// Guards descriptorKey: a value cut to 16 bits could share a key with another descriptor and mark
// a good sprite as missing. For example, id 65537 would be packed as id 1.
bool AspriteManager::keyFits(const SpriteInfo& info) {
    auto fits = [](int v) { return v >= -32768 && v <= 32767; };
    return info.type >= 0 && info.type < 256 && fits(info.id) && fits(info.alternativeId) && fits(info.part);
}

// A non-null result carries one reference for the caller, whether the sprite is new, cached or a
// placeholder. With noPlaceholder set, a failed load returns null instead of looking for a
// substitute.
ASprite* AspriteManager::LoadSprite(SpriteInfo& info, bool forceTexture, bool sync, bool noPlaceholder) {
    // A sprite whose files are missing is looked for once, not again for every actor wearing it.
    if (m_missingGeneration != eng::FileUtils::generation()) {
        m_missing.clear();
        m_missingGeneration = eng::FileUtils::generation();
    }
    // A descriptor that does not fit the key is still loaded, but its failure is not remembered,
    // so the files are tried again on each request.
    const bool keyed = keyFits(info);
    const uint64_t key = keyed ? descriptorKey(info) : 0;
    if (keyed && m_missing.count(key))
        return noPlaceholder ? nullptr : FindReplaceSpriteWhenResourceMiss(info);
    const std::string dataName = GetSpriteName(info, ResName_Data);
    if (dataName.empty()) return nullptr;
    if (ASprite* cached = GetSprite(dataName)) {
        if (forceTexture) cached->ForceLoadTexture();
        cached->retain();
        return cached;
    }
    // The index is in range because GetSpriteName returned an empty name, and the function has
    // already left, for an invalid type.
    const std::string& folder = m_folders[info.type];
    const std::string dataPath = folder + dataName;
    const std::string texturePath = folder + GetSpriteName(info, ResName_Texture);
    auto* sprite = new ASprite();
    // The name first: the selection rule reads it while the file is parsed.
    sprite->setSpriteName(dataName);
    // Only a successful load enters the cache. The reference from creation goes to the caller, so
    // the map adds none.
    if (sprite->Load(dataPath.c_str(), texturePath.c_str(), info.type, forceTexture || isMustLoad(info.type),
                     sync)) {
        m_cache[dataName] = sprite;
        return sprite;
    }
    sprite->release();
    if (keyed) m_missing.insert(key);
    return noPlaceholder ? nullptr : FindReplaceSpriteWhenResourceMiss(info);
}

namespace {
AspriteManagerHooks g_cacheHooks;
}  // namespace

void AspriteManager::setHooks(const AspriteManagerHooks& hooks) {
    g_cacheHooks = hooks;
}
const AspriteManagerHooks& AspriteManager::hooks() {
    return g_cacheHooks;
}

// Without a hook the default look is returned; callers test its exists flag before using the rest.
SpriteHeroLook AspriteManager::hero() const {
    return g_cacheHooks.heroLook ? g_cacheHooks.heroLook() : SpriteHeroLook{};
}

// Shares the cache with ordinary sprites, under a fixed name, and returns a counted sprite or
// null. One path serves for both data and texture.
ASprite* AspriteManager::loadPlaceholder(const char* name, const char* path, ACTORTYPE type) {
    auto it = m_cache.find(name);
    if (it != m_cache.end()) {
        if (it->second) it->second->retain();
        return it->second;
    }
    auto* sprite = new ASprite();
    sprite->setSpriteName(name);
    if (sprite->Load(path, path, type, false, false)) {
        m_cache[name] = sprite;
        return sprite;
    }
    sprite->release();
    // The null entry records the failure, so the next call ends at the lookup without trying the
    // files again. Loops over the cache must therefore expect null values.
    m_cache[name] = nullptr;
    return nullptr;
}

// Serves LoadSprite when files are missing. Players and weapons fall back to part 1 of the same id
// and sex; NPCs, monsters, companions and mounts get a fixed placeholder sprite.
ASprite* AspriteManager::FindReplaceSpriteWhenResourceMiss(SpriteInfo& info) {
    switch (info.type) {
        case ACTORTYPE_PLAYER:
        case ACTORTYPE_HERO:
        case ACTORTYPE_WEAPON: {
            if (!hero().exists) return nullptr;
            SpriteInfo fallback;
            fallback.type = info.type;
            fallback.id = info.id;
            fallback.female = info.female;
            fallback.part = 1;
            fallback.alternativeId = -1;
            // The last argument forbids a further substitute. Without it, a missing part 1 would
            // lead back here and recurse.
            return LoadSprite(fallback, false, false, true);
        }
        case ACTORTYPE_NPC:
            return loadPlaceholder("npc_null", "Sprite/npc/npc_null", info.type);
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_PET:
            return loadPlaceholder("monster_null", "Sprite/monster/monster_null", info.type);
        case ACTORTYPE_MOUNT:
            return loadPlaceholder("motnull", "Sprite/mount/motnull", info.type);
        default:
            return nullptr;
    }
}

// Picks a substitute for a sprite whose texture cannot be held. Players, weapons and mounts borrow
// what the hero wears, and only if it is already cached, so no new sprite is loaded for them.
ASprite* AspriteManager::FindReplaceSpriteWhenMemoryLack(SpriteInfo& info) {
    const int type = info.type;
    if (type > ACTORTYPE_MOUNT) return nullptr;
    if (type == ACTORTYPE_PLAYER || type == ACTORTYPE_HERO || type == ACTORTYPE_WEAPON ||
        type == ACTORTYPE_MOUNT) {
        const SpriteHeroLook h = hero();
        if (!h.exists || info.id == 11 || info.id == 12) return nullptr;
        SpriteInfo look;
        look.type = info.type;
        look.part = info.part;
        look.id = h.camp;
        look.female = h.sex;
        look.alternativeId = -1;
        // A negative look means none is known and part 1 is used. With camp 0, female and clothes
        // look 4, the name searched for is p1_4_f.
        if (type == ACTORTYPE_PLAYER || type == ACTORTYPE_HERO) {
            look.part = h.clothesLook >= 0 ? h.clothesLook : 1;
        } else if (type == ACTORTYPE_WEAPON) {
            look.part = h.weaponLook >= 0 ? h.weaponLook : 1;
        } else {
            // Model 1 stands unless the hero has a mount key and the mount table has a row for it.
            look.id = 1;
            if (h.mountKey >= 0) {
                if (const MountData* row = MountCfg::instance()->getMountCfgData(h.mountKey))
                    look.id = row->MountModelID;
            }
        }
        return GetSprite(GetSpriteName(look, ResName_Data));
    }
    if (type == ACTORTYPE_PET) {
        SpriteInfo pet;
        pet.type = ACTORTYPE_PET;
        pet.id = hero().inBathMap ? 20 : 0;
        pet.female = 0;
        pet.part = 1;
        return LoadSprite(pet, true, false, false);
    }
    return nullptr;
}

// The caller hands over one reference to the real sprite, which the list keeps until the sprite is
// handed back or removed.
void AspriteManager::AddAnimationDelayLoad(Animation* anim, ASprite* real, ACTORTYPE type, GrayPart gray) {
    if (!real) return;
    auto it = m_waiting.find(real);
    if (it != m_waiting.end()) {
        // One entry per sprite: the new one replaces the old and the extra reference goes.
        it->second = DelayAnimInfo{anim, type, gray};
        real->release();
        return;
    }
    m_waiting.emplace(real, DelayAnimInfo{anim, type, gray});
}

void AspriteManager::AnimationDelayLoadCall(ASprite* real) {
    auto it = m_waiting.find(real);
    if (it == m_waiting.end()) return;
    // Copied because the erase below destroys the entry. Erasing first also means the list no
    // longer holds the sprite when the animation receives it.
    const DelayAnimInfo info = it->second;
    m_waiting.erase(it);
    // The list's reference goes to the animation, which takes the sprite into its slot and
    // clears the gray bit on its host.
    Animation::HandBackRealSprite(info.anim, real, info.type, info.gray);
}

// Drops each wait that points to this animation, so that a texture arriving later is not handed to
// it. The release comes after the erase, when the iterator has already moved on.
void AspriteManager::RemoveAnimationDelayLoad(Animation* anim) {
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->second.anim == anim) {
            ASprite* real = it->first;
            it = m_waiting.erase(it);
            real->release();
        } else {
            ++it;
        }
    }
}

// Unlike the overload for an animation, this one only forgets the entry and releases nothing.
void AspriteManager::RemoveAnimationDelayLoad(ASprite* real) {
    m_waiting.erase(real);
}

bool AspriteManager::IsDelayLoadWaiting(const ASprite* real) const {
    return m_waiting.count(const_cast<ASprite*>(real)) != 0;
}

// Can be called again: filled slots are skipped, and a slot whose load failed earlier is tried
// once more.
void AspriteManager::initilize() {
    // A new run of the world looks for what was missing again.
    m_missing.clear();
    for (int slot = 0; slot < kResidentCount; ++slot) {
        if (m_resident[slot]) continue;
        SpriteInfo info;
        info.type = kResident[slot].type;
        info.id = kResident[slot].id;
        m_resident[slot] = LoadSprite(info, kResident[slot].forced, false, false);
    }
}

void AspriteManager::uninitilize() {
    m_missing.clear();
    for (ASprite*& sprite : m_resident) {
        if (sprite) sprite->release();
        sprite = nullptr;
    }
    // Releases from a local map, so the member is already empty if a release leads back into this
    // class.
    std::map<ASprite*, DelayAnimInfo> waiting;
    waiting.swap(m_waiting);
    for (auto& [sprite, info] : waiting) sprite->release();
}

ASprite* AspriteManager::GetResidentSprite(int slot) const {
    return slot >= 0 && slot < kResidentCount ? m_resident[slot] : nullptr;
}

void AspriteManager::tick(float dt) {
    // Retries only post background loads: nothing completes, and the cache stays as it is.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        ASprite* sprite = it->second;
        if (sprite && !sprite->IsTextureLoaded()) sprite->tick(dt);
    }
}
