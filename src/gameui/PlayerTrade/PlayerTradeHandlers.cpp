// The trade messages from the game server: the invitation, its answer, the opening of a trade
// and every later step, passed to the trade window.
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Settings/GameSettings.h"
#include "gameui/IconRemindPage.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "protocol/player.h"

namespace {

// Replies with the same message type that OnTradeAskResult receives, so the codes sent here must
// match the cases of its switch. The code is narrowed to int8_t.
void answer(int64_t id, const std::string& name, int type) {
    pk::TradeAskResult m{};
    m.playerId = id;
    m.name = name;
    m.type = static_cast<int8_t>(type);
    m.Send();
}

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

}  // namespace

void pk::OnTradeAsk(pk::TradeAsk* msg) {
    // An invitation without an id or a name is dropped without a reply.
    if (msg->playerId == 0 || msg->name.empty()) return;
    // With trade requests switched off the player is not disturbed: code 3 goes back at once,
    // which OnTradeAskResult shows as text 142.
    if (GameSettings::instance()->getSetValueByIndex(FunSet_TradeRequest) == 0) {
        answer(msg->playerId, msg->name, 3);
        return;
    }
    CIconRemindPage* strip = CIconRemindPage::instance();
    // One invitation waits at a time. While its icon is still on the strip, the next player to ask
    // gets code 4 instead of replacing it.
    if (strip->isHaveIcon(Icon_Trade)) {
        answer(msg->playerId, msg->name, 4);
        return;
    }
    strip->delIconbyType(Icon_Trade);
    // Nothing opens yet; the icon keeps the name and id of the asking player until the hero
    // reacts.
    strip->addIcon(Icon_Trade, new IconUserTrade{msg->name, msg->playerId});
    Log::GetInstance()->info_out("trade: asked by %s", msg->name.c_str());
}

void pk::OnTradeAskResult(pk::TradeAskResult* msg) {
    switch (msg->type) {
        case 1:
            // The tip is rich text and the name is a player's, so it is escaped; otherwise
            // characters in it could be read as markup.
            tip(SafeFormat(CText::GetText(140).c_str(), StringUtil::escapeRichText(msg->name)));
            break;
        case 2:
            tip(SafeFormat(CText::GetText(141).c_str(), StringUtil::escapeRichText(msg->name)));
            break;
        case 3:
            tip(SafeFormat(CText::GetText(142).c_str(), StringUtil::escapeRichText(msg->name)));
            break;
        case 4:
            // This text is shown as it stands, without a name.
            tip(CText::GetText(830));
            break;
        default:
            break;
    }
}

// The window opens on result 1 alone. Result 0 gives just a tip, and other values are ignored.
void pk::OnCreateTrade(pk::CreateTrade* msg) {
    if (msg->result == 0) {
        tip(CText::GetText(1184));
    } else if (msg->result == 1) {
        tip(CText::GetText(1185));
        CPlayerTrade::object().startTrade(msg->name, msg->playerId);
    }
}

void pk::OnTradeInputItemResult_S2C(pk::TradeInputItemResult_S2C* msg) {
    CPlayerTrade::object().onSeifInputItemToServerResult(msg);
}

void pk::OnTradeInputItem_S2C(pk::TradeInputItem_S2C* msg) {
    CPlayerTrade::object().onOtherInputItem(msg);
}

void pk::OnTradeTakeOutItemResult_S2C(pk::TradeTakeOutItemResult_S2C* msg) {
    CPlayerTrade::object().onSelfTakeOutItem(msg->cell, msg->itemId, msg->result);
}

void pk::OnTradeTakeOutItem_S2C(pk::TradeTakeOutItem_S2C* msg) {
    CPlayerTrade::object().onOtherTakeOutItem(msg->itemId);
}

void pk::OnTradeChangeMoneyResult_S2C(pk::TradeChangeMoneyResult_S2C* msg) {
    // The hero's own sum waits for acceptance, while the partner's sum below arrives without such
    // a flag and is set directly.
    if (msg->accepted != 0) CPlayerTrade::object().setSelfMoney(msg->money);
}

void pk::OnTradeChangeMoney_S2C(pk::TradeChangeMoney_S2C* msg) {
    CPlayerTrade::object().setOtherMoney(msg->money);
}

void pk::OnTradeLock_S2C(pk::TradeLock_S2C* msg) {
    // Both sides' locks come through this one message; side tells onLockTrade whose lock changed.
    CPlayerTrade::object().onLockTrade(msg->side, msg->locked);
}

void pk::OnCancelTrade_S2C(pk::CancelTrade_S2C* msg) {
    CPlayerTrade::object().endTrade(msg->side, msg->reason);
}

void pk::OnTradeAffirm_S2C(pk::TradeAffirm_S2C* msg) {
    CPlayerTrade::object().onAffrimTrade(msg->side, msg->affirmed);
}
