/*
 * Checks the pet tables against the "pet" fixture. Each test loads the fixture before it builds a
 * table object, because the lookups are used right after construction with no init call in
 * between. Rows are then fetched by key and compared cell by cell. fieldOr turns a null row into
 * -1, so one list of cases can hold both hits and misses. Tests that replace a table do so at the
 * end, after the checks that need the original rows.
 */
#include <set>
#include <string>

#include "FeatureFixture.h"
#include "common/PetCfg.h"

namespace {

using PetTest = FeatureFixture;

TEST_F(PetTest, CompanionsAndTiers) {
    loadFixture("pet");
    PetInitialCfg pets;
    const petInitialData* fox = pets.getPetCfgData(20);
    ASSERT_NE(fox, nullptr);
    // Pet 20 has different ways per slot, 301 in slot 0 and 302 in slot 3, while pet 10 below
    // repeats its single cell 77.
    EXPECT_EQ(fox->getWayType_ID[0], 301);
    EXPECT_EQ(fox->getWayType_ID[3], 302);
    EXPECT_EQ(pets.getPetCfgData(10)->getWayType_ID[2], 77);  // other types: the cell in every slot
    EXPECT_EQ(fox->card_Name, "Icon/ZorIcon/a.png");
    EXPECT_EQ(fox->sound[0], "Music/s1.spd");
    EXPECT_EQ(fox->peticon, "Icon/ItemIcon/i5.png");
    EXPECT_EQ(fox->baseSkill_ambitlevel[5], 3);

    struct Case {
        int skillGroup;
        int petId;                              // -1: null
    } cases[] = {{44, 10}, {0, -1}, {45, -1}};  // two share 44: the lower id
    for (const Case& c : cases)
        EXPECT_EQ(fieldOr(pets.getPetCfgDataBySkillGroupId(c.skillGroup), &petInitialData::petID), c.petId);

    // getPetSound picks among the pet's sounds, so the set gathers the distinct results. Exactly
    // five must turn up: a sixth would mean a stray or empty value. If the picks are uniform, the
    // chance that 200 draws miss one of five is about 5 * 0.8^200, far below one in a billion.
    std::set<std::string> sounds;
    for (int i = 0; i < 200; ++i) sounds.insert(pets.getPetSound(20));
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_EQ(pets.getPetSound(99), "");

    EXPECT_FALSE(pets.init(nullptr));
    EXPECT_NE(pets.getPetCfgData(20), nullptr);  // a null name changes nothing
    // Must follow the null-name check, which needs the rows still loaded. Here the failed init
    // also empties the table, unlike the null name, which returns before touching it.
    writeWrongTable("petinitial");
    EXPECT_FALSE(pets.init("petinitial"));
    EXPECT_TRUE(pets.getPetCfgTable()->empty());

    PetQualityObtCfg tiers;
    ASSERT_NE(tiers.getPetCfgData(2), nullptr);
    EXPECT_EQ(tiers.getPetCfgData(2)->Pet_Quality_Kuang, "Icon/ZorIcon/k2.png");
    EXPECT_EQ(tiers.getPetCfgData(2)->Pet_Quality_back, "Icon/ZorIcon/b2.png");
    EXPECT_EQ(tiers.getPetCfgData(3), nullptr);
}

TEST_F(PetTest, SlotSetsAndGifts) {
    loadFixture("pet");
    CPetCombineCfg combine;
    // The factor tells which row was found. Set 1 holds factors 1, 2 and 4, and factor 3 belongs
    // to set 2, so the step from level 20 must give 4 and not cross into the other set. Level 15
    // has no row of its own and therefore has no next row either.
    struct Case {
        int set, cardLevel;
        int current, next;  // addPointFactor of the rows, -1: null
    } cases[] = {{1, 10, 1, 2},   {1, 20, 2, 4},  {1, 30, 4, -1},
                 {1, 15, -1, -1}, {2, 10, 3, -1}, {3, 10, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(fieldOr(combine.getPetCombineData(c.set, c.cardLevel), &PetCombineData::addPointFactor),
                  c.current)
            << c.set << "/" << c.cardLevel;
        EXPECT_EQ(fieldOr(combine.getPetNextCombineData(c.set, c.cardLevel), &PetCombineData::addPointFactor),
                  c.next)
            << c.set << "/" << c.cardLevel;
    }
    EXPECT_FLOAT_EQ(combine.getPetCombineData(1, 10)->atk, 0.25f);

    CPetGiftCfg gifts;
    EXPECT_EQ(fieldOr(gifts.getPetGiftData(10, 1), &PetGiftData::level_exp), 100);  // the earlier row
    EXPECT_EQ(gifts.getPetGiftData(10, 1)->item_exp[5], 60);
    // Both parts of the key must match: an unknown second part and an unknown first part each give
    // null.
    EXPECT_EQ(gifts.getPetGiftData(10, 3), nullptr);
    EXPECT_EQ(gifts.getPetGiftData(11, 1), nullptr);
}

TEST_F(PetTest, AmbitLevelsFollowTheNextLevelRule) {
    // Levels climb to the next full hundred, so 550 and 599 both give 600. From 600 to 609 the
    // step is 610, and 610 itself gives 0. Above that the hundreds apply again, 650 to 700. The
    // negative case gives 100, as truncating division would: -50 / 100 is 0, and (0 + 1) * 100 is
    // 100.
    struct Step {
        int level, next;
    } steps[] = {{0, 100},   {100, 200}, {550, 600}, {599, 600}, {600, 610},
                 {605, 610}, {609, 610}, {610, 0},   {650, 700}, {-50, 100}};
    for (const Step& s : steps) EXPECT_EQ(PetAmbitCfg::nextAmbitLevel(s.level), s.next) << s.level;

    loadFixture("pet");
    PetAmbitCfg ambits;
    const PetAmbitData* first = ambits.getPetAmbitCfgData(10, 100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->star_Num, 1);  // the earlier of two rows
    EXPECT_EQ(first->item_Exp[0], 11);
    EXPECT_EQ(first->item_Exp[8], 99);
    EXPECT_EQ(first->item_ID[0], 7011);
    EXPECT_EQ(first->item_ID[8], 7019);
    EXPECT_EQ(first->item7_Exp, 77);
    EXPECT_EQ(first->max_ItemExp, 500);
    // The expected stars follow the step rule above: 0 leads to the row of level 100 with 1 star,
    // and 605 to that of 610 with 6. From 200 the next level is 300, which has no row.
    struct Next {
        int level, stars;  // -1: null
    } nexts[] = {{0, 1}, {100, 2}, {605, 6}, {610, 9}, {650, 7}, {200, -1}};
    for (const Next& n : nexts)
        EXPECT_EQ(fieldOr(ambits.getPetAmbitCfgNextData(10, n.level), &PetAmbitData::star_Num), n.stars)
            << n.level;
    EXPECT_EQ(ambits.getPetAmbitCfgNextData(11, 0), nullptr);
}

TEST_F(PetTest, AffectionRangesAndPhases) {
    loadFixture("pet");
    PetloveCfg love;
    // Both ends of a range are inclusive: 100 still belongs to the first and 101 starts the
    // second, which ends at 300. Values outside the ranges give null instead of the nearest row.
    struct Case {
        int affection, atkRate;  // -1: null
    } cases[] = {{0, 1}, {50, 1}, {100, 1}, {101, 2}, {250, 2}, {300, 2}, {301, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(fieldOr(love.getPetCfgData(c.affection), &PetLoveData::Atk_Rate), c.atkRate) << c.affection;

    PettaskCfg tasks;
    struct Phase {
        int phase, material;
    } phases[] = {{1, 7101}, {2, 7102}, {3, 7103}, {0, -1}, {4, -1}};
    for (const Phase& p : phases)
        EXPECT_EQ(fieldOr(tasks.getPetCfgData(p.phase), &petTaskData::Break_Material), p.material) << p.phase;

    // Affection 5 lay inside the first range before, so the null below also shows that the reload
    // dropped the earlier ranges.
    writeJson(R"({"group": "petlove", "tables": [{"name": "petlove", "columns": ["love"], "rows": [[5]]}]})");
    EXPECT_TRUE(love.init("petlove"));  // one row closes no range
    EXPECT_EQ(love.getPetCfgData(5), nullptr);
}

}  // namespace
