/*
 * Loads the invite awards and finds a row's position by its num; Init clears the list first, so
 * calling it again reloads.
 */
#include "common/KaKaoCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"

CKaKaoCfg* CKaKaoCfg::instance() {
    static CKaKaoCfg cfg;
    return &cfg;
}

void CKaKaoCfg::Init() {
    m_rows.clear();
    using D = KaKaoCfgData;
    forEachRow<D>(*BinTable::GetTalbeGroup("kakaoInvite"), "kakaoInvite",
                  {{{"num", &D::num}, {"itemnum", &D::itemnum}, {"item", &D::item}, {"id", &D::id}}},
                  [&](const D& row) { m_rows.push_back(row); });
}

// With nums 3, 5 and 9, 5 gives 2.
int CKaKaoCfg::GetType(int num) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].num == num) return static_cast<int>(i) + 1;
    return static_cast<int>(m_rows.size());
}
