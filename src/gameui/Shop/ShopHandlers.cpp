// The bazaar, quick-buy and gold-password messages from the game server.
#include "gameui/BazzarItem.h"
#include "gameui/Shop/Shop.h"
#include "protocol/player.h"

void pk::OnBazzarItemList(pk::BazzarItemList* msg) {
    CShop::instance()->AddItemToTabelPage(msg);
}

void pk::OnBazzarItemUpdate(pk::BazzarItemUpdate*) {}

void pk::OnBazzarPriceItemList(pk::BazzarPriceItemList*) {}

// A null result is dropped here, so ShowBuyItemTips can rely on a real message.
void pk::OnBazzarBuyResult(pk::BazzarBuyResult* msg) {
    if (msg) CShop::instance()->ShowBuyItemTips(msg);
}

void pk::OnU2GS_RequestBazzarItemPrice_Result(pk::U2GS_RequestBazzarItemPrice_Result* msg) {
    // An answer without items opens nothing: with an empty list there would be no price to show,
    // so the window stays as it was.
    if (msg && !msg->items.empty()) CBazzarItem::instance()->Open(msg);
}

void pk::OnPlayerImportGoldPassWordResult(pk::PlayerImportGoldPassWordResult* msg) {
    if (msg) CShop::instance()->ImportGoldPassWordResult(msg->result);
}

void pk::OnPlayerGoldPassWordChanged(pk::PlayerGoldPassWordChanged* msg) {
    if (msg) CShop::instance()->GoldPassWordChangeResult(msg->result);
}

void pk::OnPlayerGoldUnlockTimesChanged(pk::PlayerGoldUnlockTimesChanged* msg) {
    // The message carries the time in minutes and it is handed on unconverted, so SetUnlocktimer
    // receives minutes, not seconds.
    if (msg) CShop::instance()->SetUnlocktimer(msg->unlockMinutes);
}
