/*
 * Checks how compound rules are indexed for display and how a hero's means are measured against
 * one rule. CompoundCfg starts empty and is filled by loadCompoundCfg, which builds maps by item,
 * by mix type and by detail type, plus the experience levels. CompoundSystem needs no tables in
 * these tests: it gets a rule and a hero view, combines them with its own level, and answers 1, 2
 * or 3.
 */
#include <map>

#include "FeatureFixture.h"
#include "common/CompoundCfg.h"

namespace {

using CompoundTest = FeatureFixture;

TEST_F(CompoundTest, RulesAreIndexedForThePanel) {
    loadFixture("compound");
    CompoundCfg cfg;
    EXPECT_EQ(cfg.getBaseCompoundMap(501), nullptr);  // nothing before the explicit load
    cfg.loadCompoundCfg();

    EXPECT_EQ((*cfg.getMixMap())[1], "Gems");  // the type's first row names it
    EXPECT_EQ(cfg.getAllBaseInfoMap()->size(), 3u);
    EXPECT_EQ(cfg.getBaseCompoundMap(502)->detailTypeName, "Red gems");  // the later row replaces
    ASSERT_NE(cfg.getDetailMap(1), nullptr);
    EXPECT_EQ(cfg.getDetailMap(1)->at(0), "Common");
    EXPECT_EQ(cfg.getDetailMap(1)->at(4), "Red gems");

    // The hits add up to the three rules of the base map: one each under 1/0, 1/4 and 2/0. An
    // unknown detail type and an unknown mix type both come back as null.
    struct Case {
        int mix, detail;
        size_t rules;  // 0: no map
    } cases[] = {{1, 0, 1}, {1, 4, 1}, {2, 0, 1}, {1, 9, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        // Null is counted as 0 here because the getter returns no map at all for a missing pair.
        const auto* rules = cfg.getDetailItemMap(c.mix, c.detail);
        EXPECT_EQ(rules ? rules->size() : 0u, c.rules) << c.mix << "/" << c.detail;
    }
    ASSERT_NE(cfg.getCommonMap(1), nullptr);
    EXPECT_EQ(cfg.getCommonMap(1)->count(501), 1u);  // detail type 0 is a common rule
    EXPECT_EQ(cfg.getCommonMap(1)->count(502), 0u);
    EXPECT_EQ(cfg.getCommonMap(7), nullptr);

    EXPECT_EQ(cfg.getRuleIDByMakeItemID(502), 7701);
    EXPECT_EQ(cfg.getRuleIDByMakeItemID(501), 0);  // a rule without a rune
    EXPECT_EQ(cfg.getRuleIDByMakeItemID(999), 0);  // no rule
    EXPECT_EQ(cfg.getExpByLevel(2)->compoundExp, 250);
    EXPECT_EQ(cfg.getExpByLevel(3), nullptr);

    cfg.loadCompoundCfg();  // a second load stores the same keys again
    EXPECT_EQ(cfg.getAllBaseInfoMap()->size(), 3u);
}

TEST_F(CompoundTest, MissingTableSkipsOnlyItsStep) {
    loadFixture("compound");
    // Replaces just the rule table. The experience levels come from another one, so they must
    // still be there after the load.
    writeWrongTable("compound");
    CompoundCfg cfg;
    cfg.loadCompoundCfg();
    EXPECT_TRUE(cfg.getAllBaseInfoMap()->empty());
    EXPECT_NE(cfg.getExpByLevel(1), nullptr);
}

TEST_F(CompoundTest, ConditionFirstFailingStepDecides) {
    ST_COMPOUND_BASE_INFO rule;
    rule.mixLevel = 3;
    rule.mixHonour = 10;
    rule.mixCredit = 5;
    rule.mixMoney = 100;
    rule.mixMaterial1ID = 9001;
    rule.material1Amount = 2;
    rule.mixMaterial2ID = -1;  // none
    // The bag below reports 0 of anything but 9001. If the id -1 were not skipped, this amount of
    // 50 would make each otherwise passing case fail.
    rule.material2Amount = 50;

    // 1 means the level is too low, 2 that something else is lacking, 3 that the rule can be made.
    // A missing hero gives 2 even at level 9, and a low level gives 1 even with an empty purse, so
    // level is judged before honour, credit, money and materials. Money and bound money count
    // together: 60 + 40 meets 100, 50 + 49 does not. The last case adds up to 6000000000, which
    // needs 64 bits.
    struct Case {
        const char* what;
        bool hero;
        int level;
        int64_t honour, credit, money, bound;
        int stones;
        int expect;
    } cases[] = {
        {"exactly enough of everything", true, 3, 10, 5, 60, 40, 2, 3},
        {"no hero", false, 9, 99, 99, 999, 0, 9, 2},
        {"level below", true, 2, 0, 0, 0, 0, 0, 1},
        {"honour below", true, 3, 9, 5, 100, 0, 2, 2},
        {"credit below", true, 3, 10, 4, 100, 0, 2, 2},
        {"money and bound money below", true, 3, 10, 5, 50, 49, 2, 2},
        {"material below", true, 3, 10, 5, 100, 0, 1, 2},
        {"huge money does not wrap", true, 3, 10, 5, INT64_C(3000000000), INT64_C(3000000000), 2, 3},
    };
    CompoundSystem system;
    EXPECT_EQ(system.getLevel(), 1);
    EXPECT_EQ(system.getExp(), 0);
    CompoundHeroView last;
    for (const Case& c : cases) {
        CompoundHeroView v;
        v.honour = c.honour;
        v.credit = c.credit;
        v.money = c.money;
        v.boundMoney = c.bound;
        // The lambda refers to the element of cases, which lives until the test ends. That is why
        // the copy kept in last can still be called after the loop.
        v.countInBag = [&c](int item) { return item == 9001 ? c.stones : 0; };
        system.setLevel(c.level);
        EXPECT_EQ(system.getCompoundCondition(rule, c.hero ? &v : nullptr), c.expect) << c.what;
        last = v;
    }
    // A default rule asks for nothing, yet a null hero still gives 2: the hero is required
    // whatever the rule says.
    ST_COMPOUND_BASE_INFO free;  // all materials 0
    EXPECT_EQ(system.getCompoundCondition(free, &last), 3);
    EXPECT_EQ(system.getCompoundCondition(free, nullptr), 2);
}

}  // namespace
