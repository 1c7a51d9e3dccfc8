#pragma once
// The still login background that the login-flow states share ("LoginBackUI.ui").

#include <string>

class UI;

class LoginBack {
public:
    // The one background; loads it again on the first use after unInit.
    static LoginBack* instance();

    void Show(bool visible);
    void unInit();
    bool isInit() const { return m_bInit; }
    UI* getRoot() const { return m_pRoot; }

private:
    LoginBack() = default;
    void init();

    bool m_bInit = false;
    UI* m_pRoot = nullptr;
    UI* m_pBack = nullptr;
    UI* m_pMiddle = nullptr;
    UI* m_pFront = nullptr;
    std::string m_strImagePath = "Origin/wen/LoginBackImage.wen";
    std::string m_strLayout = "LoginBackUI.ui";
};
