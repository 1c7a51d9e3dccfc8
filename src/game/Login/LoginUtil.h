#pragma once
// Small helpers the login-flow screens share: numbered texts with arguments, widget look-ups
// that tolerate missing layouts, and the one-button box of the login flow.

#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/Net/Net.h"
#include "common/base/SafeFormat.h"

namespace login {

// Text n of the pool formatted with the arguments (the pool's formats are checked).
template <typename... Args>
std::string TextF(int n, const Args&... args) {
    return SafeFormat(CText::GetText(n).c_str(), args...);
}

// A direct child of the root by name; null when the root is missing or has no such child.
using panelroot::child;

inline void show(UI* ui, bool visible) {
    if (ui) ui->setVisible(visible);
}

inline void onClick(UI* ui, UIEventFun fn, void* data = nullptr) {
    if (ui) ui->setEvent(TEventType_TouchEnded, fn, data);
}

// The manager's root of a layout, leaving aside one that waits for removal (a screen left a
// moment ago): such a root goes at once.
inline UI* findRoot(const std::string& name) {
    UIManager::Instance()->dropRemovedRoot(name);
    return UIManager::Instance()->findUI(name);
}
inline UI* loadRoot(const std::string& name, bool top, int z) {
    UIManager::Instance()->dropRemovedRoot(name);
    return UIManager::Instance()->loadUI(name, top, z);
}
// The same, but null for a layout that could not be read (the manager would give an empty root),
// so that a screen can say it has no layout.
inline UI* loadRootOrNull(const std::string& name, bool top, int z) {
    UIManager::Instance()->dropRemovedRoot(name);
    return UIManager::Instance()->loadUIOrNull(name, top, z);
}

// The waiting sign of a login-flow screen: a label that stands over the screen's main button,
// whose own caption goes while the sign shows.
inline void showWaitSign(UI* root, const char* sign, const char* button, bool waiting) {
    show(child(root, sign), waiting);
    if (UI* b = child(root, button))
        if (UIText* caption = b->getUIText()) caption->setVisible(!waiting);
}

// Shows the sign exactly while the connection has something under way that the player waits
// for: a connect, or the answer to a request.
inline void showWaitSignWhileBusy(UI* root, const char* sign, const char* button) {
    const bool busy = g_Net.isConnecting() || (g_Net.IsConnected() && g_Net.awaitingAnswer());
    UI* label = child(root, sign);
    if (label && label->isVisible() != busy) showWaitSign(root, sign, button, busy);
}

// Alignment of the login flow's boxes.
constexpr int kBoxAlign = 34;

// A box with title text 36, one YES button and the given body.
inline void OneButtonBox(const std::string& text, MSGFun callback = nullptr) {
    if (callback)
        MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesOnly, callback, nullptr,
                                   nullptr, kBoxAlign);
    else
        MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesOnly);
}

// The short form of an app version text read as a decimal integer: 1203 -> "1.2.03".
std::string ShortVersion(const std::string& appVersion);
// Text 899 with the short app version and the resource version.
std::string VersionLine(const std::string& appVersion, const std::string& resVersion);

}  // namespace login
