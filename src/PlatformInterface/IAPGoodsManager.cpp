/*
 * Builds the store's product list and turns purchases into receipt records for the game server.
 * init clears and refills m_goodsList from one rebate row, and GetCIOSBuyData looks products up in
 * it by id. Records start in makeAndroidReceipt, which stamps the session's account and servers;
 * makeReport takes such a record and puts the product last chosen through buy into it. The make
 * functions only fill a record; sending is left to their callers, which supply the hero's actor
 * id.
 */
#include "PlatformInterface/IAPGoodsManager.h"

#include <cstdio>

#include "PlatformInterface/PlatformInterface.h"
#include "common/RebateCfg.h"
#include "common/Session/Session.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

bool g_isOpenedZhiZunCard = false;

namespace {

// The price is the whole suffix, so goods of equal price share an id; price 30 ends in ".30".
std::string productIdFor(int price) {
    return "com.tencent.brightwren." + std::to_string(price);
}

}  // namespace

CIAPGoodsManager* CIAPGoodsManager::instance() {
    static CIAPGoodsManager s_instance;
    return &s_instance;
}

CIAPGoodsManager::CIAPGoodsManager() : m_listener(new CHttpResponseListner()) {}

CIAPGoodsManager::~CIAPGoodsManager() {
    delete m_listener;
    m_goodsList.clear();
}

void CIAPGoodsManager::init() {
    // The rebate row of the recharge platform; without one the list stays empty.
    initFromRebateRow(CRebateCfg::instance()->GetData(Session::get().operationPlatformId()));
}

void CIAPGoodsManager::initFromRebateRow(const RebateCfgData* row) {
    m_goodsList.clear();
    if (!row) return;
    if (row->monthCardPrice != 0)
        m_goodsList.push_back({row->monthcardgold, row->monthCardPrice, productIdFor(row->monthCardPrice)});
    g_isOpenedZhiZunCard = true;
    if (row->honorCardPrice != 0)
        m_goodsList.push_back({row->forevercardgold, row->honorCardPrice, productIdFor(row->honorCardPrice)});
    // At most ten amounts are taken: a ShowNum of 12 gives ten entries, 0 or less gives none.
    const int n = row->ShowNum < 10 ? row->ShowNum : 10;
    for (int k = 0; k < n; ++k) {
        const int amount = row->ammount[k];
        // Whole division, ten gold to one unit of price: amount 300 gives price 30, and so does
        // 305.
        const int price = amount / 10;
        m_goodsList.push_back({amount, price, productIdFor(price)});
    }
}

// The pointer leads into m_goodsList, so init or clear makes it stale. When ids repeat the first
// entry wins, and the cards stand before the amounts.
CIOSBuyData* CIAPGoodsManager::GetCIOSBuyData(const std::string& productId) {
    for (CIOSBuyData& d : m_goodsList) {
        if (d.m_productId == productId) return &d;
    }
    return nullptr;
}

pk::U2GS_CIAPWebServerParam CIAPGoodsManager::makeAndroidReceipt(const std::string& productId, int amount,
                                                                 const std::string& receipt,
                                                                 long long actorId) const {
    const Session& session = Session::get();
    pk::U2GS_CIAPWebServerParam rec;
    rec.accountName = session.accountName();
    rec.loginServerId = session.loginServerId();
    rec.gameServerId = session.gameServerId();
    rec.playerId = actorId;
    rec.platformName = "android";
    rec.purchaseText2 = receipt;
    rec.platformId = static_cast<int8_t>(updateGlobal::getInstance()->getPlatformId() & 0xFF);
    rec.purchaseValue1 = amount;
    rec.purchaseText1 = productId;
    // The two trailing numbers are not filled by a store purchase: they go out as 0.
    rec.purchaseValue2 = 0;
    rec.purchaseValue3 = 0;
    return rec;
}

void CIAPGoodsManager::OnBuyResponseForAndroid(const std::string& productId, int amount,
                                               const std::string& receipt, int, int) {
    // The receipt is the store's proof of payment: it goes to the server only, never to a log.
    makeAndroidReceipt(productId, amount, receipt, CPlatformInterface::heroActorId()).Send();
}

void CIAPGoodsManager::buyForAndroid(const std::string& productId, int amount, int, int) {
    pk::U2GS_CIAPWebServerParam rec =
        makeAndroidReceipt(productId, amount, "", CPlatformInterface::heroActorId());
    // Has to come after makeAndroidReceipt, which has already put updateGlobal's platform id here.
    rec.platformId = 1;
    rec.Send();
}

pk::U2GS_CIAPWebServerParam CIAPGoodsManager::makeReport(int result, const CIAPWebServerParam* param,
                                                         int extra, long long actorId) const {
    // Starts from a blank receipt for the session fields; platform name and receipt text stay
    // empty unless param supplies them.
    pk::U2GS_CIAPWebServerParam rec = makeAndroidReceipt("", 0, "", actorId);
    rec.platformName.clear();
    rec.purchaseText2.clear();
    if (param) {
        rec.purchaseText2 = param->str[6];
        rec.platformName = param->str[4];
    }
    rec.platformId = 1;
    // Zero gold counts as nothing chosen, and the record then carries -1 and "error".
    const bool chosen = m_curBuyData.m_gold != 0;
    rec.purchaseValue1 = chosen ? m_curBuyData.m_gold : -1;
    rec.purchaseText1 = chosen ? m_curBuyData.m_productId : "error";
    rec.purchaseValue2 = result;
    rec.purchaseValue3 = extra;
    return rec;
}

void CIAPGoodsManager::reportToServer(int result, const char*, const CIAPWebServerParam* param, int extra) {
    makeReport(result, param, extra, CPlatformInterface::heroActorId()).Send();
}

std::string CIAPGoodsManager::getRestoreRecordHead() const {
    // Two 32-bit numbers need at most 11 characters each, the 64-bit id 20, plus two colons and
    // the terminator: 45 of the 96 bytes.
    char text[96];
    std::snprintf(text, sizeof text, "%d:%d:%lld", int{Session::get().loginServerId()},
                  int{Session::get().gameServerId()}, CPlatformInterface::heroActorId());
    return text;
}

void CIAPGoodsManager::setInAppPurchaseEnable(bool enable) {
    std::printf("\n\nIn app purchase state: %s\n\n", enable ? "ENABLE" : "DISABLE");
}
