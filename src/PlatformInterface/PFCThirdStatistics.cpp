/*
 * Forwards each analytics event to the Java class named by kThirdStatsClass, one call per method,
 * without checking or changing the values. The text in parentheses is the JNI signature of the
 * Java method; it has to agree with the C++ arguments in number, order and type, and a change to
 * one needs the same change to the other and in Java.
 */
#include "PlatformInterface/PFCThirdStatistics.h"

#include "common/JavaCalls.h"

using javacall::kThirdStatsClass;

void CPFCThirdStatistics::tdgaSetAccount(const std::string& account) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetAccount", "(Ljava/lang/String;)V", account);
}

// The number goes through unchecked, as do level, gender and age below; their valid ranges are up
// to the caller.
void CPFCThirdStatistics::tdgaSetAccountType(int type) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetAccountType", "(I)V", type);
}

void CPFCThirdStatistics::tdgaSetAccountName(const std::string& name) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetAccountName", "(Ljava/lang/String;)V", name);
}

void CPFCThirdStatistics::tdgaSetLevel(int level) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetLevel", "(I)V", level);
}

void CPFCThirdStatistics::tdgaSetGender(int gender) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetGender", "(I)V", gender);
}

void CPFCThirdStatistics::tdgaSetAge(int age) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetAge", "(I)V", age);
}

void CPFCThirdStatistics::tdgaSetGameServer(const std::string& server) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaSetGameServer", "(Ljava/lang/String;)V", server);
}

// The only charge call that carries amounts: tdgaOnChargeSuccess passes just the order id, so both
// calls need the same id to belong together.
void CPFCThirdStatistics::tdgaOnChargeRequest(const std::string& orderId, const std::string& iapId,
                                              double amount, const std::string& currency,
                                              double virtualAmount, const std::string& paymentType) {
    // The signature reads text, text, double, text, double, text. Swapping two arguments of the
    // same type, such as amount and virtualAmount, would still compile and report wrong values.
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnChargeRequest",
                       "(Ljava/lang/String;Ljava/lang/String;DLjava/lang/String;DLjava/lang/String;)V",
                       orderId, iapId, amount, currency, virtualAmount, paymentType);
}

void CPFCThirdStatistics::tdgaOnChargeSuccess(const std::string& orderId) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnChargeSuccess", "(Ljava/lang/String;)V", orderId);
}

void CPFCThirdStatistics::tdgaOnReward(double amount, const std::string& reason) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnReward", "(DLjava/lang/String;)V", amount, reason);
}

void CPFCThirdStatistics::tdgaOnPurchase(const std::string& item, int count, double price) {
    // "ID" stands for an int followed by a double, so count must stay ahead of price.
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnPurchase", "(Ljava/lang/String;ID)V", item, count,
                       price);
}

void CPFCThirdStatistics::tdgaOnUse(const std::string& item, int count) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnUse", "(Ljava/lang/String;I)V", item, count);
}

// The mission text is all that links this call to a later tdgaOnCompleted or tdgaOnFailed, so the
// same text has to be passed to them.
void CPFCThirdStatistics::tdgaOnBegin(const std::string& mission) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnBegin", "(Ljava/lang/String;)V", mission);
}

void CPFCThirdStatistics::tdgaOnCompleted(const std::string& mission) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnCompleted", "(Ljava/lang/String;)V", mission);
}

void CPFCThirdStatistics::tdgaOnFailed(const std::string& mission, const std::string& cause) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnFailed", "(Ljava/lang/String;Ljava/lang/String;)V",
                       mission, cause);
}

void CPFCThirdStatistics::tdgaOnEvent(const std::string& id, const std::string& value) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "tdgaOnEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                       id, value);
}

void CPFCThirdStatistics::setTalkingDataEnable(bool enable) {
    javacall::callVoid(JAVA_SITE, kThirdStatsClass, "setTalkingDataEnable", "(Z)V", enable);
}

bool CPFCThirdStatistics::getTalkingDataEnable() {
    // The fallback false looks the same as a Java answer of false, so callers cannot tell a
    // switched-off service from a failed call.
    return javacall::callBool(JAVA_SITE, kThirdStatsClass, "getTalkingDataEnable", "()Z", false);
}
