#pragma once
// The recharge rebate table (group and table "rebate"), with the month-card and honour-card
// prices and the recharge amounts taken from the store's pay list when it loads.

#include <functional>
#include <map>
#include <string>
#include <vector>

struct RebateCfgData {
    int type = 0;
    int monthCardPrice = 0;  // pay-list entry of code "MONTH_CARD", truncated; 0 without one
    int honorCardPrice = 0;  // pay-list entry of code "HONOR_CARD" (the supreme card)
    int ammount[10] = {};    // the first ones from the pay list's plain products, ascending
    int present = 0;
    int moneytype = 0;
    int monthcardgold = 0;
    int forevercardgold = 0;
    int ShowNum = 0;
    int rebate[10] = {};
    int first[10] = {};
};

// One product of the store's pay list as the rebate table needs it.
struct RebatePayEntry {
    std::string itemCode;
    int amount = 1;
    float price = 0.f;
};

// Where the store's pay list comes from; empty: an empty list.
struct CRebateCfgHooks {
    std::function<std::vector<RebatePayEntry>()> payList;  // owner: src/PlatformInterface
};

class CRebateCfg {
public:
    static CRebateCfg* instance();
    CRebateCfg();  // Init()
    // Reads the pay list once, when the table exists.
    bool Init();
    // Reads the table and the pay list again (a new pay list arrived).
    bool Reload();
    const RebateCfgData* GetData(int type) const;

    static void setHooks(const CRebateCfgHooks& hooks);
    static const CRebateCfgHooks& hooks();

private:
    std::map<int, RebateCfgData> m_rows;
};
