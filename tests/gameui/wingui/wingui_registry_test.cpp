// The owned-wing registry: the list from the server, single wings, the worn wing, the wing to
// show again, full growth, the element attack, the hero's looks, and a list that comes before
// the hero.

#include <gtest/gtest.h>

#include <cmath>

#include "WingUIEnv.h"

namespace {

using wingtest::wing;

// Feeds wing lists and single-wing packets into the window through the fixture and reads back what
// it stored and what it passed to the hero. Two ids run through the cases: the server id, which
// names an owned wing on the wire (71), and the wing id, which names its kind (1). A list needs a
// hero to be applied; without one it is kept until applyPendingWingsInfo runs with a hero set.
// Wing id 102 is the artifact, whose level goes to the hero.
class WingRegistryTest : public wingtest::WingUITest {};

TEST_F(WingRegistryTest, TheListFillsTheRegistryAndNamesTheWornWing) {
    // The first argument is the worn wing's server id, so 72 resolves to wing id 2 in the check
    // below.
    wingsInfo(72, {wing(71, 1, 305, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), wing(72, 2, 101), wing(73, 102, 705)});
    EXPECT_EQ(window->getWingList().size(), 3u);
    EXPECT_EQ(window->getEquipWingID(), 2);
    EXPECT_EQ(window->getWingServerID(1), 71);
    // A wing that is not owned has server id 0 and no data, whereas "nothing worn" is -1.
    EXPECT_EQ(window->getWingServerID(3), 0);
    EXPECT_EQ(window->findWingData(3), nullptr);
    // The camp's artifact level goes to the hero; the worn wing's look and scale too.
    EXPECT_EQ(hero->getShenQiLevel(), 705);
    EXPECT_EQ(hero->getWingModID(), 21);
    EXPECT_FLOAT_EQ(hero->getWingScale(), 1.0f);
    EXPECT_FALSE(shown(page(WingPanelType_All), "xsbutton11"));
    EXPECT_TRUE(shown(page(WingPanelType_All), "ycbutton21"));
    // Hiding: the answer carries -1.
    pk::GS2U_EquipWingsResult hidden{};
    // The two buttons swap: xsbutton11 is shown while no wing is worn, ycbutton21 while one is.
    hidden.wornWingId = -1;
    pk::OnGS2U_EquipWingsResult(&hidden);
    EXPECT_EQ(window->getEquipWingID(), -1);
    EXPECT_TRUE(shown(page(WingPanelType_All), "xsbutton11"));
    EXPECT_FALSE(shown(page(WingPanelType_All), "ycbutton21"));
}

TEST_F(WingRegistryTest, AFullyGrownWingWearsItsGemLook) {
    wingsInfo(71, {wing(71, 1, 305, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3})});
    EXPECT_TRUE(window->isWingMax(1));
    EXPECT_EQ(hero->getWingModID(), 12);
    EXPECT_FLOAT_EQ(hero->getWingScale(), 1.2f);
    // One gem below the top: not grown, although the level is.
    wingsInfo(71, {wing(71, 1, 305, {3, 3, 3, 3, 3, 3, 3, 3, 3, 2})});
    EXPECT_FALSE(window->isWingMax(1));
    EXPECT_EQ(hero->getWingModID(), 11);
    EXPECT_FALSE(window->isWingMax(3));  // not owned
}

TEST_F(WingRegistryTest, NoWornWingLeavesTheHerosLookAlone) {
    // 99 is a marker no wing here uses, so a write to the look would show.
    hero->setWingModID(99);
    wingsInfo(-1, {wing(71, 1, 305)});
    EXPECT_EQ(hero->getWingModID(), 99);
}

TEST_F(WingRegistryTest, ASingleWingUpdatesOrAddsAndOnlyTheArtifactSetsTheHerosLevel) {
    wingsInfo(-1, {wing(71, 1, 101)});
    // Same wing id as the listed one, so the entry is overwritten in place: the size stays 1 while
    // level and first gem change.
    pk::Wings again = wing(71, 1, 203, {1});
    pk::OnWings(&again);
    ASSERT_EQ(window->getWingList().size(), 1u);
    EXPECT_EQ(window->findWingData(1)->level, 203);
    EXPECT_EQ(window->findWingData(1)->gemLevel[0], 1);
    pk::Wings fresh = wing(74, 3, 101);
    pk::OnWings(&fresh);
    EXPECT_EQ(window->getWingList().size(), 2u);
    // Still 0 after two ordinary wings; the packet for wing 102 below sets it.
    EXPECT_EQ(hero->getShenQiLevel(), 0);
    pk::Wings relic = wing(75, 102, 800);
    pk::OnWings(&relic);
    EXPECT_EQ(hero->getShenQiLevel(), 800);
}

TEST_F(WingRegistryTest, TheWingToShowAgainFollowsWornSelectedAndFirst) {
    EXPECT_EQ(window->getLastEquipID(), -1);  // nothing owned
    wingsInfo(-1, {wing(71, 1, 101), wing(72, 2, 101)});
    EXPECT_EQ(window->getLastEquipID(), 71);  // the first owned wing
    window->Show(true, WingPanelType_All);
    window->selectWing(2);
    EXPECT_EQ(window->getLastEquipID(), 72);
    window->selectWing(3);
    // An unowned selection gives 0 and does not fall back to the first owned wing, 71.
    EXPECT_EQ(window->getLastEquipID(), 0);  // selected but not owned
    // equipWing takes a server id. Wing 3 is still selected, so the 71 below shows that the worn
    // wing outranks the selection.
    window->equipWing(71);
    EXPECT_EQ(window->getLastEquipID(), 71);
}

TEST_F(WingRegistryTest, ElementAttackTakesTheFeedingElementsTotal) {
    // Thunder totals 5 + 3 (a level-3 thunder gem); soil 6 feeds thunder, water 9 + 5 feeds wind.
    wingsInfo(71, {wing(71, 1, 305, {3, 0, 0, 0, 3, 0, 0, 0, 0, 0})});
    window->Show(true, WingPanelType_All);
    EXPECT_FLOAT_EQ(window->getElementTotal(WingElement_Thunder), 8.f);
    EXPECT_FLOAT_EQ(window->getElementTotal(WingElement_Soil), 6.f);
    // The expected attack is ceil(value + value * 0.25 * 2F / (F + value + 1)), F being the
    // feeding total. Thunder: F 6, value 100 gives 102.80, so 103. Wind: F 14, value 10 gives
    // 12.8, so 13. Types 0 and 6 give 0 whatever the value.
    const struct {
        GemType type;
        float value, expected;
    } cases[] = {
        {static_cast<GemType>(0), 50.f, 0.f},
        {static_cast<GemType>(6), 50.f, 0.f},
        {GemType_Thunder, 100.f, std::ceil(2.f * 6.f / (6.f + 100.f + 1.f) * 100.f * 0.25f + 100.f)},
        {GemType_Wind, 10.f, std::ceil(2.f * 14.f / (14.f + 10.f + 1.f) * 10.f * 0.25f + 10.f)},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CWingUI::calculateGemAtk(c.type, c.value), c.expected) << c.type;
    // With nothing owned every feeding total is 0 and the attack is the value rounded up.
    wingsInfo(-1, {});
    // Refreshes the pages on the empty list before the last check; with F at 0 the bonus term
    // vanishes and 7.5 becomes 8.
    window->updateAllPage();
    EXPECT_FLOAT_EQ(CWingUI::calculateGemAtk(GemType_Flame, 7.5f), 8.f);
}

TEST_F(WingRegistryTest, TheArtifactChangesTheWeaponLookFromLevel800) {
    EXPECT_EQ(window->getArtifactLook(1), 0);
    // 799 and 800 sit on either side of the threshold, so an off-by-one in the comparison fails
    // here.
    wingsInfo(-1, {wing(75, 102, 799)});
    EXPECT_EQ(window->getArtifactLook(1), 0);
    wingsInfo(-1, {wing(75, 102, 800)});
    EXPECT_EQ(window->getArtifactLook(1), 77);
}

TEST_F(WingRegistryTest, AListBeforeTheHeroIsKeptAndAppliedWhenTheHeroAppears) {
    registry.SetHero(nullptr);
    wingsInfo(72, {wing(71, 1, 305), wing(72, 2, 101), wing(73, 102, 820)});
    // The list is held whole: none of it reaches the registry until a hero exists.
    EXPECT_TRUE(window->hasPendingWingsInfo());
    EXPECT_TRUE(window->getWingList().empty());
    // Still no hero: nothing applies.
    window->applyPendingWingsInfo();
    EXPECT_TRUE(window->getWingList().empty());
    registry.SetHero(hero);
    window->applyPendingWingsInfo();
    EXPECT_FALSE(window->hasPendingWingsInfo());
    EXPECT_EQ(window->getWingList().size(), 3u);
    EXPECT_EQ(window->getEquipWingID(), 2);
    EXPECT_EQ(hero->getShenQiLevel(), 820);
    EXPECT_EQ(hero->getWingModID(), 21);
    // A later list replaces it, and nothing stale comes back.
    wingsInfo(-1, {wing(71, 1, 305)});
    window->applyPendingWingsInfo();
    // A kept list that outlived its first use would bring back three wings here.
    EXPECT_EQ(window->getWingList().size(), 1u);
}

TEST_F(WingRegistryTest, ANewerListBeforeTheHeroReplacesTheKeptOne) {
    registry.SetHero(nullptr);
    wingsInfo(71, {wing(71, 1, 305), wing(72, 2, 101)});
    wingsInfo(72, {wing(72, 2, 101)});
    registry.SetHero(hero);
    window->applyPendingWingsInfo();
    // Replaced, not merged: the first list had two wings with 71 worn, the second has one with 72
    // worn.
    ASSERT_EQ(window->getWingList().size(), 1u);
    EXPECT_EQ(window->getEquipWingID(), 2);
}

TEST_F(WingRegistryTest, UnInitForgetsTheOwnedWingsAndTheKeptList) {
    wingsInfo(71, {wing(71, 1, 305)});
    // With the hero gone the second list is kept instead of applied, so unInit has both an applied
    // and a kept list to drop.
    registry.SetHero(nullptr);
    wingsInfo(71, {wing(71, 1, 305)});
    window->unInit();
    window = CWingUI::Instace();
    // The hero must be back before applying; otherwise a surviving kept list would stay unapplied
    // and the checks would pass for the wrong reason.
    registry.SetHero(hero);
    window->applyPendingWingsInfo();
    EXPECT_TRUE(window->getWingList().empty());
    EXPECT_EQ(window->getEquipWingID(), -1);
    EXPECT_EQ(window->getSelectWing(), -1);
}

TEST_F(WingRegistryTest, AListBeforeTheWindowIsBuiltWaitsWithoutWidgetsAndSurvivesTheBuild) {
    // Drops the fixture's window so that the list arrives while none exists.
    window->unInit();
    registry.SetHero(nullptr);
    wingsInfo(72, {wing(71, 1, 305), wing(72, 2, 101)});
    EXPECT_EQ(CWingUI::existing(), nullptr);
    // registry() gives the object that holds the data without building widgets, while existing()
    // reports no window.
    CWingUI* kept = CWingUI::registry();
    EXPECT_EQ(kept->getRoot(), nullptr);  // no widgets were built for it
    EXPECT_TRUE(kept->hasPendingWingsInfo());
    registry.SetHero(hero);
    kept->applyPendingWingsInfo();
    // Instace() builds the widgets; the list applied before that must still be there.
    window = CWingUI::Instace();
    EXPECT_NE(window->getRoot(), nullptr);
    EXPECT_EQ(window->getWingList().size(), 2u);
    EXPECT_EQ(window->getEquipWingID(), 2);
    EXPECT_EQ(window->getLastEquipID(), 72);
}

}  // namespace
