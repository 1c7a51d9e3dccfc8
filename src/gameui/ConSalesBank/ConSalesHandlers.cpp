// The consignment market's messages from the game server.
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "protocol/player.h"

// Only the code is passed on; onGroundItemResult picks the text and decides whether the sell page
// is rebuilt.
void pk::OnConSales_GroundingItem_Result(pk::ConSales_GroundingItem_Result* msg) {
    CConSalesBank::instance()->onGroundItemResult(msg->result);
}

// The scope goes before the result code; keep this order, as the receiver takes them by position.
void pk::OnConSales_TakeDown_Result(pk::ConSales_TakeDown_Result* msg) {
    CConSalesBank::instance()->onAllTakeDownItemResult(msg->takeAll, msg->result);
}

void pk::OnConSales_BuyItem_Result(pk::ConSales_BuyItem_Result* msg) {
    CConSalesBank::instance()->onBuyItemResult(msg->result);
}

// Passes the whole message, since a search reply is more than a result code.
void pk::OnConSales_FindItems_Result(pk::ConSales_FindItems_Result* msg) {
    CConSalesBank::instance()->addOderToPage(msg);
}

void pk::OnConSales_GetSelfSell_Result(pk::ConSales_GetSelfSell_Result* msg) {
    CConSalesBank::instance()->addSelfSellOderToPage(msg);
}

void pk::OnGS2U_CheckPlayerConSalesItem_Result(pk::GS2U_CheckPlayerConSalesItem_Result* msg) {
    CConSalesBank::instance()->onCheckPlayerItemsResult(msg);
}
