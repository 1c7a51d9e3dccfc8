#pragma once
// Game-analytics events for the analytics service behind the maker's SDK (Java class
// com/brelmo/glimcore/sdk/takingdata/api/ThirdStats). Each operation is one Java call with
// its own arguments; nothing is kept. A missing method skips the event.

#include <string>

class CPFCThirdStatistics {
public:
    static void tdgaSetAccount(const std::string& account);
    static void tdgaSetAccountType(int type);
    static void tdgaSetAccountName(const std::string& name);
    static void tdgaSetLevel(int level);
    static void tdgaSetGender(int gender);
    static void tdgaSetAge(int age);
    static void tdgaSetGameServer(const std::string& server);
    static void tdgaOnChargeRequest(const std::string& orderId, const std::string& iapId, double amount,
                                    const std::string& currency, double virtualAmount,
                                    const std::string& paymentType);
    static void tdgaOnChargeSuccess(const std::string& orderId);
    static void tdgaOnReward(double amount, const std::string& reason);
    static void tdgaOnPurchase(const std::string& item, int count, double price);
    static void tdgaOnUse(const std::string& item, int count);
    static void tdgaOnBegin(const std::string& mission);
    static void tdgaOnCompleted(const std::string& mission);
    static void tdgaOnFailed(const std::string& mission, const std::string& cause);
    static void tdgaOnEvent(const std::string& id, const std::string& value);
    static void setTalkingDataEnable(bool enable);
    static bool getTalkingDataEnable();  // false when the method is missing
};
