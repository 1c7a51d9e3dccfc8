/*
 * Builds the rebate rows by laying prices and amounts from the pay list over the table's own
 * columns, and looks them up by type. The pay list comes through a hook that other code installs
 * with setHooks(). The hook should be set before the first instance() call, because the
 * constructor already loads; a list that arrives later takes effect only through Reload().
 */
#include "common/RebateCfg.h"

#include <algorithm>

#include "common/FeatureTable.h"
#include "common/base/Log.h"

namespace {
// Being local to the function, the hooks are built on first use, so setHooks() works even during
// static initialisation.
CRebateCfgHooks& rebateHooks() {
    static CRebateCfgHooks hooks;
    return hooks;
}
}  // namespace

void CRebateCfg::setHooks(const CRebateCfgHooks& hooks) {
    rebateHooks() = hooks;
}

const CRebateCfgHooks& CRebateCfg::hooks() {
    return rebateHooks();
}

CRebateCfg* CRebateCfg::instance() {
    static CRebateCfg cfg;
    return &cfg;
}

CRebateCfg::CRebateCfg() {
    Init();
}

bool CRebateCfg::Init() {
    using D = RebateCfgData;
    return withTable("rebate", "rebate", [&](const TTable& t) {
        int monthPrice = 0, honorPrice = 0;
        std::vector<int> amounts;
        if (rebateHooks().payList) {
            for (const RebatePayEntry& e : rebateHooks().payList()) {
                if (e.itemCode == "MONTH_CARD") {
                    Log::GetInstance()->info_out("====monthcard price=%f", static_cast<double>(e.price));
                    // The cast drops the fraction: 29.99 becomes 29. If the code occurs more than
                    // once, the last price counts.
                    monthPrice = static_cast<int>(e.price);
                } else if (e.itemCode == "HONOR_CARD") {
                    Log::GetInstance()->info_out("====zhizuncard price=%f", static_cast<double>(e.price));
                    honorPrice = static_cast<int>(e.price);
                } else if (e.itemCode.empty()) {
                    // Only products without an item code count as plain amounts; other codes are
                    // ignored.
                    amounts.push_back(e.amount);
                }
            }
        }
        std::stable_sort(amounts.begin(), amounts.end());
        const auto cAmount = ftab::columns(t, "ammount%d", 1, 10),
                   cRebate = ftab::columns(t, "rebate%d", 1, 10), cFirst = ftab::columns(t, "first%d", 1, 10);
        forEachRow<D>(t,
                      {{{"type", &D::type},
                        {"present", &D::present},
                        {"moneytype", &D::moneytype},
                        {"monthcardgold", &D::monthcardgold},
                        {"forevercardgold", &D::forevercardgold},
                        {"ShowNum", &D::ShowNum}}},
                      [&](D& row, const TableRow& at) {
                          row.monthCardPrice = monthPrice;
                          row.honorCardPrice = honorPrice;
                          for (int k = 0; k < 10; ++k) {
                              // Pay-list amounts 60 and 30 give ammount[0] = 30 and ammount[1] =
                              // 60, and ammount[2] onwards comes from columns "ammount3" and up.
                              // Amounts past the tenth are dropped. The rebate and first values
                              // come from the table, so they pair with an amount purely by its
                              // position in ascending order.
                              row.ammount[k] =
                                  k < static_cast<int>(amounts.size()) ? amounts[k] : at.field(cAmount[k]);
                              row.rebate[k] = at.field(cRebate[k]);
                              row.first[k] = at.field(cFirst[k]);
                          }
                          m_rows[row.type] = row;
                      });
    });
}

bool CRebateCfg::Reload() {
    // Init() alone does not clear, so without this, types gone from the table would remain.
    // Pointers from GetData() end here.
    m_rows.clear();
    return Init();
}

const RebateCfgData* CRebateCfg::GetData(int type) const {
    return ftab::find(m_rows, type);
}
