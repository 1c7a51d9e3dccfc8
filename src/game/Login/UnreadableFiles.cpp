/*
 * Tells the player that a file could not be read and starts the repair from the box's button, with
 * fallback words for a text pool that is itself missing.
 */
#include "game/Login/UnreadableFiles.h"

#include "UI/UI/MessageBoxUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Login/LoginState.h"
#include "game/Login/LoginUtil.h"

namespace login {

namespace {

// Text `id` of the pool, or `fallback` when the pool does not hold it.
std::string poolText(int id, const char* fallback) {
    return id < CText::Instance()->getCount() ? CText::GetText(id) : std::string(fallback);
}

void onRepair(enMSG, void*, void*) {
    onAndroid_LoginRepair(nullptr, nullptr);
}

}  // namespace

std::string UnreadableText(const std::string& what) {
    return "Some of the game's files could not be read (" + what + "). Tap OK to repair them.";
}

void ReportUnreadable(const std::string& what, bool& shown) {
    if (shown) return;
    // The flag belongs to the caller, so each screen can call this repeatedly and still get one
    // log line and one box.
    shown = true;
    Log::GetInstance()->error_out("screen: %s could not be read", what.c_str());
    MessageBoxUI::UIMessageBox(poolText(36, "Notice"), UnreadableText(what), MessageBoxUI::kYesOnly,
                               &onRepair, poolText(MessageBoxUI::kYesText, "OK"), std::string(), nullptr,
                               nullptr, kBoxAlign);
}

}  // namespace login
