/*
 * Loads two wheel tables into memory and answers lookups on them. One holds exchange offers,
 * folded from numbered columns into arrays and fetched by comb_ID; the other is a weighted list
 * from which a random row is drawn. Each sits in a function-local static that has no rows until
 * its Init has run. Lookups hand out pointers into that storage, so don't keep one across another
 * Init.
 */
#include "gameui/NewZORZP/NewZORZPCfg.h"

#include <algorithm>
#include <cstdlib>

#include "common/BinTable.h"
#include "common/FeatureTable.h"
#include "common/TableColumns.h"

NewZORZPExchangeCfg* NewZORZPExchangeCfg::instance() {
    static NewZORZPExchangeCfg cfg;
    return &cfg;
}

void NewZORZPExchangeCfg::Init(const char* group) {
    // Cleared before the null check, so a null group leaves the table empty.
    m_rows.clear();
    if (!group) return;
    // The three offers of a set lie in numbered columns; read flat, then folded into the arrays.
    struct Raw {
        int comb_ID, item1, item2, item3, num1, num2, num3, bind1, bind2, bind3, price1, price2, price3;
    };
    forEachRow<Raw>(group, "roulette_shop",
                    {{{"comb_ID", &Raw::comb_ID},
                      {"item1", &Raw::item1},
                      {"item2", &Raw::item2},
                      {"item3", &Raw::item3},
                      {"num1", &Raw::num1},
                      {"num2", &Raw::num2},
                      {"num3", &Raw::num3},
                      {"bind1", &Raw::bind1},
                      {"bind2", &Raw::bind2},
                      {"bind3", &Raw::bind3},
                      {"price1", &Raw::price1},
                      {"price2", &Raw::price2},
                      {"price3", &Raw::price3}}},
                    [&](const Raw& r) {
                        // A repeated comb_ID overwrites the earlier entry instead of adding a
                        // second.
                        NewZORZPExchangeData& d = m_rows[r.comb_ID];
                        d.comb_ID = r.comb_ID;
                        d.item[0] = r.item1, d.item[1] = r.item2, d.item[2] = r.item3;
                        d.num[0] = r.num1, d.num[1] = r.num2, d.num[2] = r.num3;
                        d.bind[0] = r.bind1, d.bind[1] = r.bind2, d.bind[2] = r.bind3;
                        d.price[0] = r.price1, d.price[1] = r.price2, d.price[2] = r.price3;
                    });
}

const NewZORZPExchangeData* NewZORZPExchangeCfg::GetData(int id) const {
    return ftab::find(m_rows, id);
}

bool sortRodomItemData(NewZORZPRondomItemData a, NewZORZPRondomItemData b) {
    return a.weight < b.weight;
}

NewZORZPRondomItem* NewZORZPRondomItem::instance() {
    static NewZORZPRondomItem pool;
    return &pool;
}

void NewZORZPRondomItem::Init(const char* group) {
    if (!group) return;
    withTable(group, "roulette_show", [&](const TTable& t) {
        // Cleared inside the callback, so a null group keeps the old rows, unlike the exchange
        // table.
        m_rows.clear();
        forEachRow<NewZORZPRondomItemData>(t,
                                           {{{"comb_ID", &NewZORZPRondomItemData::comb_ID},
                                             {"item1", &NewZORZPRondomItemData::item1},
                                             {"num1", &NewZORZPRondomItemData::num1},
                                             {"weight", &NewZORZPRondomItemData::weight}}},
                                           [&](NewZORZPRondomItemData& d) { m_rows.push_back(d); });
        // GetDataFor relies on this ascending order.
        std::stable_sort(m_rows.begin(), m_rows.end(), sortRodomItemData);
    });
}

// Weights act as cumulative upper bounds: with rows at 3000 and 10000, draw 3000 gives the first
// and 3001 the second. Of rows with equal weight only the first can be returned. Null when the
// draw exceeds the last weight or there are no rows.
const NewZORZPRondomItemData* NewZORZPRondomItem::GetDataFor(int draw) const {
    for (const NewZORZPRondomItemData& d : m_rows)
        if (d.weight >= draw) return &d;
    return nullptr;
}

const NewZORZPRondomItemData* NewZORZPRondomItem::GetRondomData() const {
    // Draws 0 to 10000 inclusive; lrand48 is never negative.
    return GetDataFor(static_cast<int>(lrand48() % 10001));
}
