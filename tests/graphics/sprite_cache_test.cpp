// The sprite cache: names by kind, sharing, placeholders, memory-short replacements, the
// delayed hand-back, resident sprites and the tick.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "SpriteFixtures.h"
#include "common/base/Language.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "support/GLTestContext.h"

using namespace spritetest;

namespace {

// An alternativeId of -1 means that data and texture share one name. Another value changes the
// texture's name for the kinds that support it: monster 3 with 7 reads data m3 and texture m7.
SpriteInfo info(ACTORTYPE type, int id, int alt = -1, int female = 0, int part = 1) {
    SpriteInfo i;
    i.type = type;
    i.id = id;
    i.alternativeId = alt;
    i.female = female;
    i.part = part;
    return i;
}

// A minimal sprite with one module and one frame that uses it. The tests look at names, references
// and loading, so its picture does not matter.
testsupport::BSpriteDesc tiny() {
    testsupport::BSpriteDesc d;
    d.modules = {{0, 0, 0, 2, 2}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    return d;
}

// Read through heroLook(), which the fixture installs as a hook: a test changes this variable and
// the cache's next question about the hero sees the new values.
SpriteHeroLook g_hero;
SpriteHeroLook heroLook() {
    return g_hero;
}

class SpriteCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        // Starts each test without a hero, whatever the previous one left here.
        g_hero = SpriteHeroLook{};
        cache = spriteCache();
        AspriteManagerHooks hooks;
        hooks.heroLook = &heroLook;
        AspriteManager::setHooks(hooks);
    }
    void TearDown() override {
        // uninitilize lets go of the resident sprites, and settle() then finishes background loads
        // before the hooks are taken away. The count must end at 0, so a test has to give back
        // every reference it took; a forgotten release shows up here.
        cache->uninitilize();
        settle();
        AspriteManager::setHooks(AspriteManagerHooks());
        EXPECT_EQ(cache->GetCacheCount(), 0u);
    }
    // A sprite file with a single texture under `rel` (folder and name).
    void add(const std::string& rel) {
        // One name serves data and texture. Tests that need the two under different names write
        // them through res directly.
        res.sprite(rel, tiny());
        res.tex(rel, 2, 2, picture(2, 2, [](int, int) { return std::array<uint8_t, 4>{9, 9, 9, 255}; }));
    }

    testsupport::GLTestContext gl{8, 8};
    Resources res;
    AspriteManager* cache = nullptr;
};

}  // namespace

// Needs neither files nor a GL context: the names come from the descriptor alone.
TEST(SpriteNames, ByKind) {
    AspriteManager names;
    struct Case {
        SpriteInfo in;
        const char* data;
        const char* texture;
    };
    // The class number in a name is the id plus 1, so hero 3 with alternative 1 has data p4 and
    // texture p2. INT_MAX must become 2147483648, so the addition has to be done in a type wider
    // than int. Skill effects carry their folder in the name, chosen for data and texture
    // separately: 4 with alternative 9 takes the data from playerSFX and the texture from
    // monsterSFX.
    const Case cases[] = {
        {info(ACTORTYPE_PLAYER, 0, -1, 1, 3), "p1_3_f", "p1_3_f"},
        {info(ACTORTYPE_HERO, 3, 1, 0, 2), "p4_2_m", "p2_2_m"},
        {info(ACTORTYPE_WEAPON, 2, -1, 0, 5), "w3_5_m", "w3_5_m"},
        {info(ACTORTYPE_HEADWEAR, 1, -1, 1, 7), "t2_7_f", "t2_7_f"},
        // A class from the server past any real one names a sprite that no file has.
        {info(ACTORTYPE_PLAYER, INT_MAX, -1, 0, 1), "p2147483648_1_m", "p2147483648_1_m"},
        {info(ACTORTYPE_SKILL_SFX, 3), "Sprite/playerSFX/e3", "Sprite/playerSFX/e3"},
        {info(ACTORTYPE_SKILL_SFX, 7), "Sprite/monsterSFX/e7", "Sprite/monsterSFX/e7"},
        {info(ACTORTYPE_SKILL_SFX, 4, 9), "Sprite/playerSFX/e4", "Sprite/monsterSFX/e9"},
        {info(ACTORTYPE_WEAPON_SFX, 4, -1, 0, 1), "d4_1", "d4_1"},
        {info(ACTORTYPE_SPECIFIC_OBJECT, 501, 9), "c501", "c501"},
        {info(ACTORTYPE_OBJECT, 5), "Shadow", "Shadow"},
        {info(ACTORTYPE_OBJECT, 5, 8), "Shadow", "expression"},
        {info(ACTORTYPE_WEATHER, 12), "RainDropEffect", "RainDropEffect"},
        {info(ACTORTYPE_MONSTER, 3, 7), "m3", "m7"},
        {info(ACTORTYPE_NPC, 12), "n12", "n12"},
        {info(ACTORTYPE_PET, 20), "zor20", "zor20"},
        {info(ACTORTYPE_MOUNT, 4), "mot4", "mot4"},
        {info(ACTORTYPE_WING, 2), "wing2", "wing2"},
        {info(ACTORTYPE_MAGIC_WEAPON_SFX, 6), "fb_6", "fb_6"},
        {info(ACTORTYPE_TALISMAN, 1), "fabao1", "fabao1"},
        {info(ACTORTYPE_OTHER_SFX, 3), "otherSFX", "otherSFX"},
        {info(ACTORTYPE_OTHER_SFX4, 0), "otherSFX4", "otherSFX4"},
        {info(ACTORTYPE_TRANSPORT, 9), "transport", "transport"},
        {info(ACTORTYPE_FLAG_RED, 0), "hongqi", "hongqi"},
        {info(ACTORTYPE_FLAG_BLUE, 0), "lanqi", "lanqi"},
        {info(ACTORTYPE_SCENE_OBJECT, 8), "sceneObj8", "sceneObj8"},
        {info(ACTORTYPE_OBJECT_NUMBERED, 8), "8", "8"},
        // Outside the tables: no name, no sprite.
        {info(ACTORTYPE_OBJECT, 16), "", ""},
        {info(ACTORTYPE_WEATHER, -1), "", ""},
        {info(ACTORTYPE_SPECIFIC_MONSTER, 1), "", ""},
        {info(ACTORTYPE_PLANT, 1), "", ""},
        {info(static_cast<ACTORTYPE>(35), 1), "", ""},
    };
    // Copied out of the const table, so the manager is given a modifiable descriptor.
    for (Case c : cases) {
        EXPECT_EQ(names.GetSpriteName(c.in, ResName_Data), c.data) << c.in.type << " " << c.in.id;
        EXPECT_EQ(names.GetSpriteName(c.in, ResName_Texture), c.texture) << c.in.type << " " << c.in.id;
    }
    EXPECT_EQ(names.GetSpritePath(ACTORTYPE_MONSTER), "Sprite/monster/");
    EXPECT_EQ(names.GetSpritePath(ACTORTYPE_OBJECT), "Sprite/object/");
    // Empty because the names of this kind already contain the folder.
    EXPECT_EQ(names.GetSpritePath(ACTORTYPE_SKILL_SFX), "");
    // Goes through the kinds by number, so inserting or moving an enumerator shifts the
    // expectation and this list has to follow.
    for (int k = 0; k < ACTORTYPE_COUNT; ++k) {
        const bool must = k == 2 || k == 3 || k == 8 || k == 9 || k == 17 || k == 21;
        EXPECT_EQ(AspriteManager::isMustLoad(static_cast<ACTORTYPE>(k)), must) << k;
    }
}

TEST(SpriteNames, LanguageFoldersAreFixedAtConstruction) {
    testsupport::TempDir dir;
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    ResetLanguage();
    // Writes a pool file for every pool in both languages, so that the switch to LT_CHT below
    // finds what it needs.
    for (Language lang : {LT_CHS, LT_CHT})
        for (int p = 0; p < LP_POOL_MAX; ++p)
            ASSERT_TRUE(
                testsupport::writeFile(dir.file(GetLocaledPoolFile(static_cast<LocaledPool>(p), lang)), "x"));
    SetupLanguage(-1);
    ASSERT_TRUE(ChangeLanguage(LT_CHT, false));
    // Constructed while LT_CHT is in force. The language is reset before the paths are read, so a
    // manager that looked it up on each call would return the plain folders.
    AspriteManager cht;
    ResetLanguage();
    EXPECT_EQ(cht.GetSpritePath(ACTORTYPE_OBJECT), "Sprite/object/cht/");
    EXPECT_EQ(cht.GetSpritePath(ACTORTYPE_OTHER_SFX2), "Sprite/otherSFX2/cht/");
    // Monster and weather sprites have no folder per language.
    EXPECT_EQ(cht.GetSpritePath(ACTORTYPE_MONSTER), "Sprite/monster/");
    EXPECT_EQ(cht.GetSpritePath(ACTORTYPE_WEATHER), "Sprite/weather/");
}

TEST_F(SpriteCache, SharesOneSpritePerDataNameWhileHeld) {
    // The data exists only as m3 and the texture only as m7, so the load succeeds only if the two
    // names are kept apart.
    res.sprite("Sprite/monster/m3", tiny());
    res.tex("Sprite/monster/m7", 2, 2, picture(2, 2, [](int, int) {
                return std::array<uint8_t, 4>{1, 2, 3, 4};
            }));
    SpriteInfo m = info(ACTORTYPE_MONSTER, 3, 7);
    // The third argument decides when the files are read: with true the sprite is loaded on
    // return, with false, as further down, it comes back unread and is filled in by settle().
    ASprite* a = cache->LoadSprite(m, false, true, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getSpriteName(), "m3");
    EXPECT_EQ(a->getDataPath(), "Sprite/monster/m3.bsprite");
    EXPECT_EQ(a->getSingleTexture()->path, "Sprite/monster/m7_TEXTURE.tex");
    EXPECT_TRUE(a->IsTextureLoaded());
    EXPECT_TRUE(cache->IsSpriteLoaded(m));
    ASprite* b = cache->LoadSprite(m, false, true, false);
    EXPECT_EQ(a, b);
    // One reference per LoadSprite call. The cache holds none of its own, which is why two
    // releases end the sprite.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    EXPECT_EQ(cache->GetSprite("m3"), a);
    a->release();
    b->release();
    // The entry goes with the last reference, so a lookup by name gives null and not a pointer to
    // a dead sprite.
    EXPECT_EQ(cache->GetSprite("m3"), nullptr);
    EXPECT_FALSE(cache->IsSpriteLoaded(m));
    ASprite* c = cache->LoadSprite(m, false, false, false);  // read again, in the background
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->IsDataLoaded());
    settle();
    EXPECT_TRUE(c->IsDataLoaded());
    c->release();
}

TEST_F(SpriteCache, MissingFilesGetTheirKindsPlaceholder) {
    add("Sprite/npc/npc_null");
    SpriteInfo n5 = info(ACTORTYPE_NPC, 5), n6 = info(ACTORTYPE_NPC, 6);
    ASprite* a = cache->LoadSprite(n5, false, false, false);
    ASprite* b = cache->LoadSprite(n6, false, false, false);
    ASSERT_NE(a, nullptr);
    // Two different NPCs without files share one placeholder object, with a reference for each
    // caller; hence the two releases below.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->getSpriteName(), "npc_null");
    EXPECT_EQ(cache->LoadSprite(n5, false, false, true), nullptr);  // no placeholder asked for
    settle();
    a->release();
    b->release();

    // Companions and monsters share one placeholder; when it is missing too, they get null,
    // and the name stays mapped to nothing.
    SpriteInfo pet = info(ACTORTYPE_PET, 3), mon = info(ACTORTYPE_MONSTER, 4);
    EXPECT_EQ(cache->LoadSprite(pet, false, false, false), nullptr);
    // The NPC placeholder left with its last release, so the one entry counted is monster_null,
    // mapped to null.
    EXPECT_EQ(cache->GetCacheCount(), 1u);
    EXPECT_EQ(cache->GetSprite("monster_null"), nullptr);
    add("Sprite/monster/monster_null");
    // The files exist by now, but the null entry is found first and answers for the monster as
    // well.
    EXPECT_EQ(cache->LoadSprite(mon, false, false, false), nullptr);
    SpriteInfo wing = info(ACTORTYPE_WING, 1);
    EXPECT_EQ(cache->LoadSprite(wing, false, false, false), nullptr);  // no placeholder for wings
    // The stale null entry is the cache's own; it goes with the memory it names.
    cache->RemoveSprite(nullptr);
}

// A crowd wearing one missing look asks the files once (the file utility remembers the miss);
// files that arrive later are found once their writer says so, as the fixture's writer does,
// and from the next run of the world (uninitilize).
TEST_F(SpriteCache, AMissingSpriteIsFoundOnceItsFilesArrive) {
    // The same mount twice, the second time with texture number 3: both use data mot7 but count as
    // separate descriptors.
    SpriteInfo mount = info(ACTORTYPE_MOUNT, 7), other = info(ACTORTYPE_MOUNT, 7, 3);
    EXPECT_EQ(cache->LoadSprite(mount, false, true, true), nullptr);
    // The repeated question must give the same answer as the first; neither miss may stand in the
    // way once the files are there.
    EXPECT_EQ(cache->LoadSprite(mount, false, true, true), nullptr);
    add("Sprite/mount/mot7");
    ASprite* arrived = cache->LoadSprite(mount, false, true, true);
    ASSERT_NE(arrived, nullptr);
    // Gives up the only reference, so the later loads have to go to the files again.
    arrived->release();
    // Another texture number is another descriptor: looked for on its own.
    add("Sprite/mount/mot3");
    ASprite* alt = cache->LoadSprite(other, false, true, true);
    ASSERT_NE(alt, nullptr);
    alt->release();
    settle();
    cache->uninitilize();
    ASprite* s = cache->LoadSprite(mount, false, true, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteName(), "mot7");
    s->release();
}

TEST_F(SpriteCache, MissingPlayerLooksFallBackToTheDefaultLookWhileTheHeroExists) {
    add("Sprite/player/p2_1_f");
    // Names p2_4_f, which has no file. The fallback keeps class and sex and takes part 1, p2_1_f,
    // the one file present.
    SpriteInfo clothes = info(ACTORTYPE_PLAYER, 1, -1, 1, 4);
    EXPECT_EQ(cache->LoadSprite(clothes, false, true, false), nullptr);  // no hero, no fallback
    g_hero.exists = true;
    ASprite* s = cache->LoadSprite(clothes, false, true, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteName(), "p2_1_f");
    s->release();
    // Names p2_4_m, and its fallback p2_1_m has no file either, so the result is null even with a
    // hero.
    SpriteInfo male = info(ACTORTYPE_PLAYER, 1, -1, 0, 4);
    EXPECT_EQ(cache->LoadSprite(male, false, true, false), nullptr);  // part 1 missing too
}

TEST_F(SpriteCache, MemoryShortReplacementsAreTheHerosOwnLooks) {
    add("Sprite/weapon/w3_5_f");
    add("Sprite/mount/mot1");
    add("Sprite/zor/zor0");
    add("Sprite/zor/zor20");
    // Class 2, female, look 5 makes this w3_5_f, the weapon that the hero set up below carries.
    SpriteInfo heroWeapon = info(ACTORTYPE_WEAPON, 2, -1, 1, 5);
    ASprite* held = cache->LoadSprite(heroWeapon, false, true, false);
    ASSERT_NE(held, nullptr);

    SpriteInfo other = info(ACTORTYPE_WEAPON, 0, -1, 0, 3);
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(other), nullptr);  // no hero
    // An existing female hero of class 2 with body look 8 and weapon look 5, which gives the names
    // p3_8_f and w3_5_f.
    g_hero = SpriteHeroLook{true, 2, 1, 8, 5, -1, false};
    // The weapon asked for would be w1_3_m; what comes back is the hero's cached weapon, whatever
    // class or sex was wanted.
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(other), held);
    EXPECT_EQ(held->getReferenceCount(), 1u);  // no reference taken
    SpriteInfo special = info(ACTORTYPE_WEAPON, 11, -1, 0, 3);
    // Weapon id 11 gets no replacement, although the hero's weapon is cached and has just served
    // id 0.
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(special), nullptr);
    g_hero.weaponLook = -1;  // bare-handed hero: look 1, not cached
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(other), nullptr);
    SpriteInfo body = info(ACTORTYPE_PLAYER, 0);
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(body), nullptr);  // p3_8_f not cached

    SpriteInfo heroMount = info(ACTORTYPE_MOUNT, 1);
    ASprite* mot1 = cache->LoadSprite(heroMount, false, true, false);
    SpriteInfo mount = info(ACTORTYPE_MOUNT, 7);
    EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(mount), mot1);

    SpriteInfo pet = info(ACTORTYPE_PET, 9);
    // Nothing loaded zor0 before, so unlike the weapon lookup this one loads the sprite itself and
    // passes on a reference, which the test releases at the end.
    ASprite* zor = cache->FindReplaceSpriteWhenMemoryLack(pet);
    ASSERT_NE(zor, nullptr);
    EXPECT_EQ(zor->getSpriteName(), "zor0");
    g_hero.inBathMap = true;
    // On the bath map the replacement pet is zor20, again loaded on demand and again owned by the
    // caller.
    ASprite* bath = cache->FindReplaceSpriteWhenMemoryLack(pet);
    ASSERT_NE(bath, nullptr);
    EXPECT_EQ(bath->getSpriteName(), "zor20");

    // Kinds without a replacement: null even with a hero present.
    for (ACTORTYPE k :
         {ACTORTYPE_NPC, ACTORTYPE_MONSTER, ACTORTYPE_OBJECT, ACTORTYPE_WING, ACTORTYPE_HEADWEAR}) {
        SpriteInfo i = info(k, 1);
        EXPECT_EQ(cache->FindReplaceSpriteWhenMemoryLack(i), nullptr) << k;
    }
    // Lets the background loads finish while the sprites they fill are still held.
    settle();
    held->release();
    mot1->release();
    zor->release();
    bath->release();
}

TEST_F(SpriteCache, HeldBackSpritesReturnToTheirAnimationOnceTheirTexturesArrive) {
    add("Sprite/player/p1_1_m");
    add("Sprite/wing/wing3");
    // With no free memory reported, the sprite's data is read but its textures are held back, the
    // state the delay list exists for.
    eng::reportFreeMemory(0.0);
    SpriteInfo body = info(ACTORTYPE_PLAYER, 0);
    ASprite* real = cache->LoadSprite(body, false, false, false);
    ASSERT_NE(real, nullptr);
    settle();
    ASSERT_TRUE(real->IsTextureDelayLoad());

    // A local, so the animation and the sprite it holds are gone when the test body ends, before
    // TearDown counts the cache.
    Animation animation;
    Animation* anim = &animation;
    cache->AddAnimationDelayLoad(anim, real, ACTORTYPE_PLAYER, GrayPart_Body);  // the reference goes over
    EXPECT_TRUE(cache->IsDelayLoadWaiting(real));
    real->retain();
    cache->AddAnimationDelayLoad(anim, real, ACTORTYPE_HERO, GrayPart_Body);  // replaces the entry
    // Loading gave one reference, which went to the list, and retain made it 2. The second call
    // hands over the new one and lets go of that of the replaced entry, which leaves 1.
    EXPECT_EQ(real->getReferenceCount(), 1u);

    // The tick retries after more than two seconds once memory allows.
    cache->tick(2.5f);
    settle();
    // The tick was long enough for a retry, but free memory is still reported as 0, so the
    // textures stay out.
    EXPECT_FALSE(real->IsTextureLoaded());
    eng::reportFreeMemory(4096.0);
    real->retain();  // watched by the test
    cache->tick(2.5f);
    settle();
    EXPECT_TRUE(real->IsTextureLoaded());
    // The later entry's kind (a hero body) put the real sprite into the body slot, with the
    // list's reference.
    EXPECT_EQ(anim->GetSprite(AnimPart_Body), real);
    // One reference is the animation's, moved over from the list, and one is the test's. A count
    // of 3 would mean that the list had kept its own.
    EXPECT_EQ(real->getReferenceCount(), 2u);
    EXPECT_FALSE(cache->IsDelayLoadWaiting(real));
    // Arriving again for nobody changes nothing.
    cache->AnimationDelayLoadCall(real);
    EXPECT_EQ(real->getReferenceCount(), 2u);

    // An animation that dies first gives its sprites back.
    SpriteInfo wing = info(ACTORTYPE_WING, 3);
    eng::reportFreeMemory(0.0);
    ASprite* w = cache->LoadSprite(wing, false, false, false);
    ASSERT_NE(w, nullptr);
    settle();
    // The list takes one reference and the test keeps this one, so the sprite outlives its removal
    // from the list.
    w->retain();
    cache->AddAnimationDelayLoad(anim, w, ACTORTYPE_WING, GrayPart_Wing);
    cache->RemoveAnimationDelayLoad(anim);
    EXPECT_FALSE(cache->IsDelayLoadWaiting(w));
    // From 2 down to 1: removing the animation released the list's reference.
    EXPECT_EQ(w->getReferenceCount(), 1u);
    eng::reportFreeMemory(4096.0);
    // The textures arrive after all, but nobody waits for them any more, so the wing slot checked
    // below stays empty.
    w->ForceLoadTexture();
    settle();
    EXPECT_EQ(anim->GetSprite(AnimPart_Wing), nullptr);
    w->release();
    real->release();
}

TEST_F(SpriteCache, ResidentSpritesLoadOncePerEmptySlot) {
    add("Sprite/object/expression");
    add("Sprite/otherSFX/otherSFX");
    cache->initilize();
    settle();
    ASprite* expression = cache->GetResidentSprite(0);
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->getSpriteName(), "expression");
    // PlayerHP has no files yet, so its slot stays empty without stopping slot 3 from being
    // filled.
    EXPECT_EQ(cache->GetResidentSprite(1), nullptr);
    EXPECT_NE(cache->GetResidentSprite(3), nullptr);
    add("Sprite/object/PlayerHP");
    // A second call fills the slot that was empty and leaves the others alone.
    cache->initilize();
    settle();
    EXPECT_EQ(cache->GetResidentSprite(0), expression);
    // Still 1: loading the sprite again for a slot already filled would have added a reference.
    EXPECT_EQ(expression->getReferenceCount(), 1u);
    ASSERT_NE(cache->GetResidentSprite(1), nullptr);
    EXPECT_EQ(cache->GetResidentSprite(1)->getSpriteName(), "PlayerHP");
    cache->uninitilize();
    // Every slot must be null afterwards, so that the next initilize loads them all again.
    for (int i = 0; i < AspriteManager::kResidentCount; ++i) EXPECT_EQ(cache->GetResidentSprite(i), nullptr);
}
