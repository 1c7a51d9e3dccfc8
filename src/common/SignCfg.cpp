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
    if (cfg.m_loaded != 1) cfg.init();
    return &cfg;
}

void CSignCfg::release() {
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

void CSignCfg::setSignConfig(const std::vector<SignConfigEntry>* entries) {
    if (!entries) return;
    static const int kPairOrder[4] = {0, 1, 3, 2};  // pairs 1, 2, 4, 3
    // Appended to what the days hold: a second reply adds its rewards again.
    for (const auto& day : m_signs) {
        for (const SignConfigEntry& e : *entries) {
            if (e.day != day->continuousDay) continue;
            for (int p : kPairOrder) {
                if (e.itemId[p] == 0 || e.count[p] == 0) continue;
                SignData::SItemInfo item;
                item.itemId = e.itemId[p];
                item.count = e.count[p];
                item.slot = static_cast<int16_t>(p + 1);
                item.flag = 1;
                day->items.push_back(item);
            }
        }
    }
}

void CSignCfg::UnInit() {
    m_signs.clear();
    m_loaded = 0;
}
