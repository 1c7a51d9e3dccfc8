#include "common/CompoundCfg.h"

#include "common/FeatureTable.h"
#include "protocol/player.h"

CompoundCfg* CompoundCfg::Instance() {
    static CompoundCfg cfg;
    return &cfg;
}

void CompoundCfg::loadCompoundCfg() {
    using D = ST_COMPOUND_BASE_INFO;
    forEachRow<D>("compound", "compound",
                  {{{"id", &D::id},
                    {"mixTypeID", &D::mixTypeID},
                    {"detailTypeID", &D::detailTypeID},
                    {"mixMaterial1ID", &D::mixMaterial1ID},
                    {"material1Amount", &D::material1Amount},
                    {"mixMaterial2ID", &D::mixMaterial2ID},
                    {"material2Amount", &D::material2Amount},
                    {"mixMaterial3ID", &D::mixMaterial3ID},
                    {"material3Amount", &D::material3Amount},
                    {"mixExp", &D::mixExp},
                    {"mixMoney", &D::mixMoney},
                    {"mixHonour", &D::mixHonour},
                    {"mixCredit", &D::mixCredit},
                    {"mixLevel", &D::mixLevel},
                    {"minAmount", &D::minAmount},
                    {"maxAmount", &D::maxAmount},
                    {"runeID", &D::runeID}},
                   {{"mixTypeName", &D::mixTypeName}, {"detailTypeName", &D::detailTypeName}}},
                  [&](const D& row) {
                      m_all[row.id] = row;
                      m_mixNames.emplace(row.mixTypeID, row.mixTypeName);  // the type's first row names it
                      m_detailNames[row.mixTypeID][row.detailTypeID] = row.detailTypeName;
                      if (row.detailTypeID == 0) m_common[row.mixTypeID][row.id] = row;
                      m_byType[row.mixTypeID][row.detailTypeID][row.id] = row;
                  });
    using L = ST_COMPOUND_LEVEL_BASE_INFO;
    forEachRow<L>("compoundLevel", "compoundLevel",
                  {{{"compoundExp", &L::compoundExp}, {"compoundLevel", &L::compoundLevel}}},
                  [&](const L& row) { m_levels[row.compoundLevel] = row; });
}

CompoundCfg::DetailNames* CompoundCfg::getDetailMap(int mixType) {
    return ftab::find(m_detailNames, mixType);
}

CompoundCfg::RuleMap* CompoundCfg::getDetailItemMap(int mixType, int detailType) {
    auto* details = ftab::find(m_byType, mixType);
    return details ? ftab::find(*details, detailType) : nullptr;
}

CompoundCfg::RuleMap* CompoundCfg::getCommonMap(int mixType) {
    return ftab::find(m_common, mixType);
}

ST_COMPOUND_BASE_INFO* CompoundCfg::getBaseCompoundMap(int itemId) {
    return ftab::find(m_all, itemId);
}

int CompoundCfg::getRuleIDByMakeItemID(int itemId) {
    const ST_COMPOUND_BASE_INFO* rule = getBaseCompoundMap(itemId);
    return rule ? rule->runeID : 0;
}

ST_COMPOUND_LEVEL_BASE_INFO* CompoundCfg::getExpByLevel(int level) {
    return ftab::find(m_levels, level);
}

CompoundSystem* CompoundSystem::Instance() {
    static CompoundSystem system;
    return &system;
}

void CompoundSystem::startCompound(int itemId, bool useBound, bool useRune) {
    pk::StartCompound msg;
    msg.makeItemId = itemId;
    msg.useBound = useBound ? 1 : 0;
    msg.useRule = useRune ? 1 : 0;
    msg.Send();
}

int CompoundSystem::getCompoundCondition(ST_COMPOUND_BASE_INFO& rule, const CompoundHeroView* view) {
    if (!view) return 2;
    const CompoundHeroView& hero = *view;
    if (m_level < rule.mixLevel) return 1;
    if (hero.honour < rule.mixHonour) return 2;
    if (hero.credit < rule.mixCredit) return 2;
    if (hero.money + hero.boundMoney < rule.mixMoney) return 2;
    const int materials[3][2] = {{rule.mixMaterial1ID, rule.material1Amount},
                                 {rule.mixMaterial2ID, rule.material2Amount},
                                 {rule.mixMaterial3ID, rule.material3Amount}};
    for (const auto& m : materials) {
        if (m[0] <= 0) continue;
        const int have = hero.countInBag ? hero.countInBag(m[0]) : 0;
        if (have < m[1]) return 2;
    }
    return 3;
}
