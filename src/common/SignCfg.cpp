/*
 * Holds the sign-in days of the "sign" table and adds the rewards the server sends for them. The
 * first instance() call loads the days and asks for the rewards; setSignConfig then matches reply
 * entries to days by continuousDay. The days must be loaded when the reply comes, as without them
 * it stores nothing.
 */
#include "common/SignCfg.h"

#include "common/TableColumns.h"
#include "protocol/player.h"

namespace {
std::function<void()>& configRequest() {
    static std::function<void()> send;
    return send;
}
}  // namespace

void CSignCfg::setConfigRequest(std::function<void()> send) {
    configRequest() = std::move(send);
}

namespace {
CSignCfg& theSigns() {
    static CSignCfg cfg;
    return cfg;
}
}  // namespace

CSignCfg* CSignCfg::instance() {
    CSignCfg& cfg = theSigns();
    // init leaves m_loaded alone when the table is not found, so the next call tries again.
    if (cfg.m_loaded != 1) cfg.init();
    return &cfg;
}

void CSignCfg::release() {
    // Uses theSigns() because instance() could load the table and send a request first.
    theSigns().UnInit();
}

void CSignCfg::init() {
    m_signs.clear();
    using D = SignData;
    const bool found = forEachRow<D>(
        "sign", "sign",
        {{{"Continuous_day", &D::continuousDay}, {"gold", &D::gold}, {"bindedGold", &D::bindedGold}}},
        [&](D& day, const TableRow& at) {
            day.id = at.index;
            // Each day has its own allocation, so pointers from getSign hold while the list grows.
            m_signs.push_back(std::make_unique<D>(std::move(day)));
        });
    if (!found) return;
    if (configRequest()) {
        configRequest()();
    } else {
        pk::U2GS_GetSigninConfig().Send();
    }
    m_loaded = 1;
}

SignData* CSignCfg::getSign(int id) const {
    for (const auto& d : m_signs) {
        if (d->id == id) return d.get();
    }
    return nullptr;
}

void CSignCfg::setSignConfig(const pk::GS2U_GetSigninConfig* msg) {
    if (!msg) return;
    // Appended to what the days hold: a second reply adds its rewards again.
    for (const auto& day : m_signs) {
        for (const pk::SigninConfig& e : msg->configs) {
            if (e.day != day->continuousDay) continue;
            // The fourth pair stands before the third, so items is not in slot order; slot keeps
            // the number.
            const struct {
                int16_t itemId;
                int8_t count;
                int16_t slot;
            } pairs[4] = {{e.itemDataId1, e.count1, 1},
                          {e.itemDataId2, e.count2, 2},
                          {e.itemDataId4, e.count4, 4},
                          {e.itemDataId3, e.count3, 3}};
            for (const auto& p : pairs) {
                if (p.itemId == 0 || p.count == 0) continue;
                SignData::SItemInfo item;
                item.itemId = p.itemId;
                item.count = p.count;
                item.slot = p.slot;
                item.flag = 1;
                day->items.push_back(item);
            }
        }
    }
}

// Frees the days, ending pointers from getSign; the next instance() loads and requests anew.
void CSignCfg::UnInit() {
    m_signs.clear();
    m_loaded = 0;
}
