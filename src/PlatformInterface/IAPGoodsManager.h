#pragma once
// Store purchases completed on the Java side become receipt records for the game server
// (pk::U2GS_CIAPWebServerParam, 1131). Also keeps a list of store products built from the
// recharge rebate row of the operation platform. Main thread only.

#include <map>
#include <string>
#include <vector>

namespace pk {
struct U2GS_CIAPWebServerParam;
}

struct CIOSBuyData {
    int m_gold = 0;
    int m_price = 0;
    std::string m_productId;  // "com.tencent.brightwren.<price>"
};

struct CIAPBuyResponseParam;
struct CIAPPurchaseInfo {};
enum IAP_RESULT : int {};

// Eleven texts of a receipt; only strings 5 and 7 are read (by reportToServer).
struct CIAPWebServerParam {
    std::string str[11];
};

class CIAPBuyResponseListener {
public:
    virtual ~CIAPBuyResponseListener() = default;
    virtual CIAPWebServerParam OnBuyResponse(const CIAPBuyResponseParam* param, int code,
                                             IAP_RESULT result) = 0;
};

// The recharge callback object of the store's HTTP answers; it does nothing with them.
class CHttpResponseListner {
public:
    void onRechargeSucc(void*, void*) {}
};

struct RebateCfgData;

extern bool g_isOpenedZhiZunCard;

class CIAPGoodsManager : public CIAPBuyResponseListener {
public:
    static CIAPGoodsManager* instance();
    ~CIAPGoodsManager() override;

    // Rebuilds the product list from the rebate row of the operation platform.
    void init();
    // The same from a given row; null leaves the list empty.
    // The product list of a rebate row (null: empty).
    void initFromRebateRow(const RebateCfgData* row);
    void clear() { m_goodsList.clear(); }
    void buy(const CIOSBuyData& data) { m_curBuyData = data; }
    CIOSBuyData* GetCIOSBuyData(const std::string& productId);
    const std::vector<CIOSBuyData>& goods() const { return m_goodsList; }
    const CIOSBuyData& currentBuyData() const { return m_curBuyData; }

    void reportToServer(int result, const char* text, const CIAPWebServerParam* param, int extra);
    void OnBuyResponseForAndroid(const std::string& productId, int amount, const std::string& receipt, int d,
                                 int e);
    void buyForAndroid(const std::string& productId, int amount, int, int);
    // The records these send, for the given hero actor id.
    pk::U2GS_CIAPWebServerParam makeAndroidReceipt(const std::string& productId, int amount,
                                                   const std::string& receipt, long long actorId) const;
    pk::U2GS_CIAPWebServerParam makeReport(int result, const CIAPWebServerParam* param, int extra,
                                           long long actorId) const;
    // "<login server>:<game server>:<hero actor id>".
    std::string getRestoreRecordHead() const;

    CIAPWebServerParam OnBuyResponse(const CIAPBuyResponseParam*, int, IAP_RESULT) override { return {}; }
    void restore(const CIOSBuyData&) {}
    void giveup_restore(const CIOSBuyData&) {}
    void openUI() {}
    void updateGoodsInfo(std::map<std::string, CIAPPurchaseInfo>&) {}
    void setInAppPurchaseEnable(bool enable);

private:
    CIAPGoodsManager();
    CIOSBuyData m_curBuyData;
    std::vector<CIOSBuyData> m_goodsList;
    CHttpResponseListner* m_listener = nullptr;
};
