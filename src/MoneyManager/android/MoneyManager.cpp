/*
 * Hands purchases and the login to the platform interface, and web view requests to Java. Two of
 * the purchase methods pick a product from the platform's pay list and pass on the friend role id
 * kept here, so that id has to be set before they are called.
 */
#include "MoneyManager/android/MoneyManager.h"

#include "PlatformInterface/PlatformInterface.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"

CMoneyManager* CMoneyManager::GetInstance() {
    static CMoneyManager* s_instance = new CMoneyManager();
    return s_instance;
}

int CMoneyManager::OpenLoginUI() {
    CPlatformInterface::instance()->Login();
    return 1;
}

void CMoneyManager::OpenChargeByIndexShow(int index) {
    const auto& list = CPlatformInterface::instance()->getPayDataList();
    // Valid positions run from 0 to size - 1, so an empty list refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        Log::GetInstance()->info_out("=========PAY index=%d !!index ERROR!!!", index);
        return;
    }
    const payData d = list[static_cast<size_t>(index)];  // a copy: the list may be replaced meanwhile
    CPlatformInterface::instance()->Pay(d.item, d.name, "cash", 1, d.price, m_friendRoleId);
}

void CMoneyManager::OpenChargeAndExchangerWebShow(int money) {
    // Widened before multiplying, so a large int cannot overflow. For money 50 the loop looks for
    // an amount of 500.
    const long long wanted = static_cast<long long>(money) * 10;
    const auto& list = CPlatformInterface::instance()->getPayDataList();
    for (const payData& d : list) {
        if (static_cast<long long>(d.amount) == wanted) {
            const payData chosen = d;
            CPlatformInterface::instance()->Pay(chosen.item, chosen.name, "cash", 1, chosen.price,
                                                m_friendRoleId);
            // Stops after one purchase, even if further products have the same amount.
            return;
        }
    }
}

void CMoneyManager::OpenChargeForVN(const std::string& itemId) {
    // Uses no pay list: name and price are fixed, and an empty string goes in place of the friend
    // role id.
    CPlatformInterface::instance()->Pay(itemId, "vnitemname", "cash", 1, 1.0f, std::string());
}

void CMoneyManager::OpenWebView(const char* url, int x, int y, int width, int height) {
    // The open flag is set only when the Java call succeeded, whereas CloseWebView clears it
    // whatever its call returns.
    if (javacall::callVoid(JAVA_SITE, javacall::kAppClass, "openWeb", "(Ljava/lang/String;IIII)V", url, x, y,
                           width, height))
        m_bWebView = true;
}

void CMoneyManager::CloseWebView() {
    m_bWebView = false;
    javacall::callVoid(JAVA_SITE, javacall::kAppClass, "closeWebView", "()V");
}
