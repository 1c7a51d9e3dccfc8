#include "gameui/NewZORZP/NewZORZPCfg.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/BinTable.h"
#include "common/FeatureTable.h"

NewZORZPExchangeCfg* NewZORZPExchangeCfg::instance() {
    static NewZORZPExchangeCfg cfg;
    return &cfg;
}

void NewZORZPExchangeCfg::Init(const char* group) {
    m_rows.clear();
    if (!group) return;
    // A group of its own, not the shared cache: the rows are copied out and the files freed.
    auto g = std::make_unique<TTableGroup>();
    g->Load(group);
    const TTable* t = g->GetTable("roulette_shop");
    if (!t) return;
    const int id = t->GetFiledIndex("comb_ID");
    const std::vector<int> items = ftab::columns(*t, "item%d", 1, 3);
    const std::vector<int> nums = ftab::columns(*t, "num%d", 1, 3);
    const std::vector<int> binds = ftab::columns(*t, "bind%d", 1, 3);
    const std::vector<int> prices = ftab::columns(*t, "price%d", 1, 3);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        NewZORZPExchangeData d;
        d.comb_ID = ftab::cell(*t, r, id);
        for (int n = 0; n < 3; ++n) {
            d.item[n] = ftab::cell(*t, r, items[n]);
            d.num[n] = ftab::cell(*t, r, nums[n]);
            d.bind[n] = ftab::cell(*t, r, binds[n]);
            d.price[n] = ftab::cell(*t, r, prices[n]);
        }
        m_rows[d.comb_ID] = d;
    }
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
    auto g = std::make_unique<TTableGroup>();
    g->Load(group);
    const TTable* t = g->GetTable("roulette_show");
    if (!t) return;
    m_rows.clear();
    const int id = t->GetFiledIndex("comb_ID");
    const int item = t->GetFiledIndex("item1");
    const int num = t->GetFiledIndex("num1");
    const int weight = t->GetFiledIndex("weight");
    for (int r = 1; r <= t->m_recordCount; ++r) {
        NewZORZPRondomItemData d;
        d.comb_ID = ftab::cell(*t, r, id);
        d.item1 = ftab::cell(*t, r, item);
        d.num1 = ftab::cell(*t, r, num);
        d.weight = ftab::cell(*t, r, weight);
        m_rows.push_back(d);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), sortRodomItemData);
}

const NewZORZPRondomItemData* NewZORZPRondomItem::GetDataFor(int draw) const {
    for (const NewZORZPRondomItemData& d : m_rows)
        if (d.weight >= draw) return &d;
    return nullptr;
}

const NewZORZPRondomItemData* NewZORZPRondomItem::GetRondomData() const {
    return GetDataFor(static_cast<int>(lrand48() % 10001));
}
