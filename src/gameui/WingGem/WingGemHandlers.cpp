// The answers to the wing level-up and gem requests.
#include "gameui/BazzarItem.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"

namespace {

// The tip of a result code 0, -1, -2, ...; 0 for a code without one.
int resultText(int result, int firstText, int count) {
    return result <= 0 && -result < count ? firstText - result : 0;
}

}  // namespace

void pk::OnGS2U_WingsUpLevelResult(pk::GS2U_WingsUpLevelResult* msg) {
    if (!msg) return;
    CWingLevelUpUI* window = CWingLevelUpUI::instance();
    // Lacking material: the quick-buy of the material the request was sent for.
    if (msg->result == -3) CBazzarItem::instance()->Open(window->getNeedItemID(), 0);
    if (const int text = resultText(msg->result, 2800, 6)) winggem::tip(text);
    window->updateUI();
    CWingUI::Instace()->updatePage();
}

void pk::OnU2GS_GemUpLevelResult(pk::U2GS_GemUpLevelResult* msg) {
    if (!msg) return;
    CGemLevelUpUI* window = CGemLevelUpUI::instance();
    if (msg->result == -4) CBazzarItem::instance()->Open(window->getNeedItemID(), 0);
    if (const int text = resultText(msg->result, 2806, 7)) winggem::tip(text);
    window->updateUI();
    CWingUI::Instace()->updatePage();
}
