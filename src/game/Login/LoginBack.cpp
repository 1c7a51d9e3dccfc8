/*
 * Keeps the one background panel of the login screens and formats their version text. The panel is
 * loaded on demand by instance(), which also compares its root with the one the UI manager holds
 * and loads again if they differ. Callers should therefore fetch it anew through instance() rather
 * than keep its widgets.
 */
#include "game/Login/LoginBack.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UIManager.h"
#include "game/Login/LoginUtil.h"

LoginBack* LoginBack::instance() {
    static LoginBack s_back;
    // The world's teardown clears the whole UI layer: a root the manager no longer holds is gone.
    if (s_back.m_bInit && login::findRoot(s_back.m_strLayout) != s_back.m_pRoot) {
        s_back.m_bInit = false;
        s_back.m_pRoot = s_back.m_pBack = s_back.m_pMiddle = s_back.m_pFront = nullptr;
    }
    if (!s_back.m_bInit) s_back.init();
    return &s_back;
}

void LoginBack::init() {
    ImageCenter::instance()->LoadResource(m_strImagePath.c_str());
    m_pRoot = login::loadRoot(m_strLayout, false, 0);
    // m_bInit stays false after a failed load, so the next instance() call tries again; until then
    // Show does nothing.
    if (!m_pRoot) return;
    m_pRoot->setIgnoreTouch(true);
    m_pRoot->setVisible(false);
    m_pBack = m_pRoot->findUI("LoginBackImage1");
    m_pMiddle = m_pRoot->findUI("LoginMiddleImage1");
    m_pFront = m_pRoot->findUI("LoginFrontImage1");
    m_bInit = true;
}

void LoginBack::Show(bool visible) {
    if (m_pRoot) m_pRoot->setVisible(visible);
}

void LoginBack::unInit() {
    m_bInit = false;
    m_pRoot = m_pBack = m_pMiddle = m_pFront = nullptr;
    UIManager::Instance()->removeUI(m_strLayout);
    ImageCenter::instance()->UnLoadResource(m_strImagePath.c_str());
}

namespace login {

// Splits the number into thousands, hundreds and a two-digit rest: "1205" becomes 1.2.05 and
// "1312" becomes 1.3.12. Text without a leading number and negative values count as 0, giving
// 0.0.00.
std::string ShortVersion(const std::string& appVersion) {
    long v = std::strtol(appVersion.c_str(), nullptr, 10);
    if (v < 0) v = 0;
    char text[64];
    if (v % 100 > 9)
        std::snprintf(text, sizeof text, "%ld.%ld.%ld", v / 1000, (v % 1000) / 100, v % 100);
    else
        std::snprintf(text, sizeof text, "%ld.%ld.0%ld", v / 1000, (v % 1000) / 100, v % 100);
    return text;
}

std::string VersionLine(const std::string& appVersion, const std::string& resVersion) {
    return TextF(899, ShortVersion(appVersion), resVersion);
}

}  // namespace login
