#pragma once
// The sprite cache: turns a sprite descriptor (kind, id, alternative id, sex, look) into its
// folder and file names, shares one ASprite per data name while anyone holds it, substitutes
// placeholders for missing files and already loaded look-alikes while memory is short, and
// hands a sprite whose textures were held back to the animation waiting for it. Keeps eight
// small sprites resident between initilize and uninitilize. Main thread only.
//
// References: whoever gets a sprite from LoadSprite or FindReplaceSpriteWhenResourceMiss owns
// one reference and releases it; the cache itself holds none (a dying sprite unlists itself).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>

#include "common/Singleton.h"
#include "graphics/ActorType.h"

class ASprite;
class Animation;

struct SpriteInfo {
    ACTORTYPE type = ACTORTYPE_OBJECT;
    int id = 0;
    int alternativeId = -1;  // when not -1, the number whose textures the sprite uses
    int female = 0;
    int part = 1;
};

enum ResNameType {
    ResName_Data = 0,
    ResName_Texture = 1,
};

// What the cache's fallbacks need to know of the hero; the actor registry provides it.
struct SpriteHeroLook {
    bool exists = false;
    int camp = 0;
    int sex = 0;
    int clothesLook = -1;  // UseSpriteID of the worn clothes (equipment slot 2), -1 without
    int weaponLook = -1;   // UseSpriteID of the worn weapon (slot 0), -1 without
    int mountKey = -1;     // the equipped mount's MountCfg key, -1 without a mount
    bool inBathMap = false;
};

struct AspriteManagerHooks {
    // Without it there is no hero.
    std::function<SpriteHeroLook()> heroLook;  // owner: src/game/Actor
};

class AspriteManager {
public:
    static constexpr int kResidentCount = 8;
    static constexpr int kOtherResNameCount = 16;
    static const char* const OtherResName[kOtherResNameCount];

    AspriteManager();
    ~AspriteManager();

    // The sprite of the descriptor with one reference for the caller, a placeholder, or null.
    ASprite* LoadSprite(SpriteInfo& info, bool forceTexture, bool sync, bool noPlaceholder);
    // "" for kinds or object ids outside the tables.
    std::string GetSpriteName(SpriteInfo& info, ResNameType which) const;
    std::string GetSpritePath(ACTORTYPE type) const;
    static bool isMustLoad(ACTORTYPE type);

    ASprite* GetSprite(const std::string& dataName) const;
    bool IsSpriteLoaded(SpriteInfo& info) const;
    void RemoveSprite(ASprite* sprite);

    ASprite* FindReplaceSpriteWhenResourceMiss(SpriteInfo& info);
    ASprite* FindReplaceSpriteWhenMemoryLack(SpriteInfo& info);

    void AddAnimationDelayLoad(Animation* anim, ASprite* real, ACTORTYPE type, GrayPart gray);
    void AnimationDelayLoadCall(ASprite* real);
    void RemoveAnimationDelayLoad(Animation* anim);
    void RemoveAnimationDelayLoad(ASprite* real);
    bool IsDelayLoadWaiting(const ASprite* real) const;

    void initilize();
    void uninitilize();
    void tick(float dt);

    ASprite* GetResidentSprite(int slot) const;
    size_t GetCacheCount() const { return m_cache.size(); }

    static void setHooks(const AspriteManagerHooks& hooks);
    static const AspriteManagerHooks& hooks();

private:
    struct DelayAnimInfo {
        Animation* anim = nullptr;
        ACTORTYPE type = ACTORTYPE_OBJECT;
        GrayPart gray = GrayPart_None;
    };

    SpriteHeroLook hero() const;
    ASprite* loadPlaceholder(const char* name, const char* path, ACTORTYPE type);

    std::map<std::string, ASprite*> m_cache;
    std::string m_folders[ACTORTYPE_COUNT];
    std::string m_prefixes[ACTORTYPE_COUNT];
    ASprite* m_resident[kResidentCount] = {};
    std::map<ASprite*, DelayAnimInfo> m_waiting;
    // Descriptors (descriptorKey) whose files failed to load, until the next initilize or
    // uninitilize or a change of where files come from.
    static uint64_t descriptorKey(const SpriteInfo& info);
    static bool keyFits(const SpriteInfo& info);
    std::unordered_set<uint64_t> m_missing;
    unsigned m_missingGeneration = 0;  // FileUtils::generation() the misses were found under
};

inline AspriteManager* spriteCache() {
    return Singleton<AspriteManager, Tag_Singleton_Auto>::instance();
}
