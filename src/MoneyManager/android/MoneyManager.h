#pragma once
// The recharge entry of the panels: buys a pay-list product by index or by amount through the
// maker's SDK, keeps the friend who receives the gold, starts the SDK login, and opens and
// closes the in-game web view (whose open flag keeps the back key from offering to quit).

#include <string>

class CMoneyManager {
public:
    // Built on first use and never freed.
    static CMoneyManager* GetInstance();
    void Destory() {}

    // Starts the SDK login; returns 1.
    int OpenLoginUI();

    // Buys the product at `index` of the pay list (a bad index only writes a line).
    void OpenChargeByIndexShow(int index);
    // Buys the first product whose amount equals money x 10; nothing when none does.
    void OpenChargeAndExchangerWebShow(int money);
    void OpenChargeAndExchangerWebShow(long long, int, int) {}
    void OpenChargeForVN(const std::string& itemId);

    // The in-game web view (Java Tolvane.openWeb / closeWebView).
    void OpenWebView(const char* url, int x, int y, int width, int height);
    void CloseWebView();
    bool isWebViewOpen() const { return m_bWebView; }

    // "0" for the player, else the friend's role id in decimal.
    const std::string& getFriendRoleId() const { return m_friendRoleId; }
    void setFriendRoleId(const std::string& id) { m_friendRoleId = id; }

private:
    CMoneyManager() = default;
    bool m_bWebView = false;
    std::string m_friendRoleId = "0";
};
