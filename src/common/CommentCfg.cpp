#include "common/CommentCfg.h"

#include "common/BinTable.h"
#include "common/Session/Session.h"
#include "common/TableColumns.h"

namespace {
constexpr int kCht2OperationId = 782;

}  // namespace

CCommentCfg* CCommentCfg::instance() {
    static CCommentCfg cfg;
    return &cfg;
}

CCommentCfg::CCommentCfg() {
    init(tableName(Session::get().operationPlatformId()));
}

const char* CCommentCfg::tableName(int operationPlatformId) {
    return operationPlatformId == kCht2OperationId ? "pingjia_cht2" : "pingjia";
}

bool CCommentCfg::init(const char* name) {
    if (!name) return false;
    using D = CommentData;
    return withTable(name, name, [&](const TTable& t) {
        m_rows.clear();
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"itemID", &D::itemID},
                        {"itemNum", &D::itemNum},
                        {"playerVariant", &D::playerVariant},
                        {"playerVariantBit", &D::playerVariantBit},
                        {"platID", &D::platID}},
                       {{"miaoshu", &D::miaoshu}, {"icon", &D::icon}, {"web", &D::web}}},
                      [&](D& row) {
                          row.icon = "UI/LRes/" + row.icon;
                          m_rows[row.id] = std::move(row);  // a later row of the same id replaces the earlier
                      });
    });
}

const CommentData* CCommentCfg::getCommentData(int id) const {
    auto it = m_rows.find(id);
    return it == m_rows.end() ? nullptr : &it->second;
}
