#pragma once
// Item compounding: the rules (group "compound") indexed for the compounding panel, the
// experience per compounding level (group "compoundLevel"), and the hero's compounding level
// with the check of a rule against the hero.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct ST_COMPOUND_BASE_INFO {
    int id = 0;
    int mixTypeID = 0;
    std::string mixTypeName;
    int detailTypeID = 0;  // 0: one of the type's common rules
    std::string detailTypeName;
    int mixMaterial1ID = 0;  // 0 or less: none
    int material1Amount = 0;
    int mixMaterial2ID = 0;
    int material2Amount = 0;
    int mixMaterial3ID = 0;
    int material3Amount = 0;
    int mixExp = 0;
    int mixMoney = 0;  // bound and unbound money count together
    int mixHonour = 0;
    int mixCredit = 0;
    int mixLevel = 0;
    int minAmount = 0;
    int maxAmount = 0;
    int runeID = 0;  // 0: no rune
};

struct ST_COMPOUND_LEVEL_BASE_INFO {
    int compoundExp = 0;
    int compoundLevel = 0;
};

class CompoundCfg {
public:
    using RuleMap = std::map<int, ST_COMPOUND_BASE_INFO>;
    using DetailNames = std::map<int, std::string>;

    // Built empty; the main in-game screen's load step calls loadCompoundCfg.
    static CompoundCfg* Instance();
    CompoundCfg() = default;
    virtual ~CompoundCfg() = default;

    // Reads both groups; nothing is emptied first.
    void loadCompoundCfg();

    std::map<int, std::string>* getMixMap() { return &m_mixNames; }
    RuleMap* getAllBaseInfoMap() { return &m_all; }
    DetailNames* getDetailMap(int mixType);
    RuleMap* getDetailItemMap(int mixType, int detailType);
    RuleMap* getCommonMap(int mixType);
    ST_COMPOUND_BASE_INFO* getBaseCompoundMap(int itemId);
    // The rune of the rule that makes the item; 0 when none makes it.
    int getRuleIDByMakeItemID(int itemId);
    ST_COMPOUND_LEVEL_BASE_INFO* getExpByLevel(int level);

private:
    std::map<int, std::string> m_mixNames;
    std::map<int, DetailNames> m_detailNames;
    RuleMap m_all;
    std::map<int, RuleMap> m_common;
    std::map<int, std::map<int, RuleMap>> m_byType;
    std::map<int, ST_COMPOUND_LEVEL_BASE_INFO> m_levels;
};

// What the condition check needs of the hero and its bag; the caller fills it.
struct CompoundHeroView {
    int64_t honour = 0;
    int64_t credit = 0;
    int64_t money = 0;
    int64_t boundMoney = 0;
    // Count of an item in bag page 0 over every unexpired stack, bound or not.
    std::function<int(int itemId)> countInBag;
};

class CompoundSystem {
public:
    static CompoundSystem* Instance();
    CompoundSystem() = default;
    virtual ~CompoundSystem() = default;

    void setExp(int exp) { m_exp = exp; }
    int getExp() const { return m_exp; }
    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }

    // Sends the compound request (1039).
    void startCompound(int itemId, bool useBound, bool useRune);
    // 1: compounding level too low; 2: no hero or bag (hero null), or something is lacking;
    // 3: can make it.
    int getCompoundCondition(ST_COMPOUND_BASE_INFO& rule, const CompoundHeroView* hero);

private:
    int m_exp = 0;
    int m_level = 1;
};
