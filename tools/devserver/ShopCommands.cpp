// Development commands in a chat line (the line is not relayed) that play the requests of the
// shop, market and trade windows as the client would send them, so scripted runs reach the
// server's rules before those windows can be tapped:
//   @store S                      the store list (819)
//   @buy ITEM COUNT STORE         a store purchase (821)
//   @bazaar ENTRY COUNT           a bazaar purchase (959)
//   @gift TYPE                    a recharge gift claim (977)
//   @sign                         signs today in (949)
//   @market sell ITEM COUNT PRICE lists the first bag stack of ITEM (861) for money, 8 hours
//   @market buy                   buys the oldest order of another seller (865)
//   @trade NAME                   invites a player (874); "@trade yes" accepts the invitation
//   @trade offer ITEM COUNT       puts the first bag stack of ITEM in (877)
//   @trade money N | lock | affirm | cancel

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

template <class R>
void DevServer::play(Client& c, const R& record) {
    char buf[4096];
    pk::Writer w(buf, buf + sizeof buf);
    if (!write(w, record) || w.failed()) {
        log("game: client %d: command record %d not written", c.serial, R::kId);
        return;
    }
    Client* current = m_current;
    const bool refused = m_refused;
    handleMessage(c, R::kId, std::string_view(buf, static_cast<size_t>(w.written())));
    m_current = current;
    m_refused = refused;
}

bool DevServer::shopCommand(Client& c, const std::string& text) {
    if (text.empty() || text[0] != '@') return false;
    std::istringstream in(text.substr(1));
    std::string word, what;
    in >> word;
    auto stackOf = [&](int item) -> const Stack* {
        for (const Stack& s : m_items.of(c.playerId).stacks)
            if (s.item == item && s.location == 0) return &s;
        return nullptr;
    };
    int a = 0, b = 0, d = 0;
    if (word == "store" && (in >> a)) {
        play(c, srv::RequestGetNpcStoreItemList{a});
    } else if (word == "buy" && (in >> a >> b >> d)) {
        play(c, srv::RequestBuyItem{a, b, d});
    } else if (word == "bazaar" && (in >> a >> b)) {
        play(c, srv::BazzarBuyRequest{a, 0, static_cast<int16_t>(b)});
    } else if (word == "gift" && (in >> a)) {
        play(c, srv::U2GS_RequestRechargeGift{static_cast<int8_t>(a)});
    } else if (word == "sign") {
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        gmtime_r(&now, &t);
        play(c, srv::U2GS_Signin{static_cast<int8_t>(std::min(t.tm_mday, 30)), 0});
    } else if (word == "market" && (in >> what)) {
        if (what == "sell" && (in >> a >> b >> d)) {
            const Stack* s = stackOf(a);
            play(c, srv::ConSales_GroundingItem{s ? s->id : 0, b, d, 0, 0});
        } else if (what == "buy") {
            for (const MarketOrder* o : m_shop.orders())
                if (o->seller != c.playerId) {
                    play(c, srv::ConSales_BuyItem{o->id});
                    break;
                }
        } else {
            return false;
        }
    } else if (word == "trade" && (in >> what)) {
        if (what == "yes") {
            auto it = m_shop.asked.find(c.playerId);
            if (it != m_shop.asked.end()) play(c, srv::TradeAskResult{it->second, "", 2});
        } else if (what == "offer" && (in >> a >> b)) {
            const Stack* s = stackOf(a);
            play(c, srv::TradeInputItem_C2S{s ? s->cell : 0, s ? s->id : 0, b});
        } else if (what == "money" && (in >> a)) {
            play(c, srv::TradeChangeMoney_C2S{a});
        } else if (what == "lock") {
            play(c, srv::TradeLock_C2S{1});
        } else if (what == "affirm") {
            play(c, srv::TradeAffirm_C2S{1});
        } else if (what == "cancel") {
            play(c, srv::CancelTrade_C2S{0});
        } else {
            play(c, srv::TradeAsk{0, what});
        }
    } else {
        return false;
    }
    std::string shown = text.substr(0, 80);
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == '"' || ch == 0x7F) ch = '?';
    log("game: client %d: \"%s\" command: %s", c.serial, c.name.c_str(), shown.c_str());
    return true;
}

}  // namespace devserver

namespace devserver {

// Event commands: "@clock HH:MM" moves the sender's clock; "@wheel" spins the wheel, "@wheel
// take" moves the wheel bag into the main bag; "@quiz [N]" starts the quiz of N questions (all of them
// when not given) for everyone in the world, "@quiz answer N" and
// "@quiz help T" answer or spend a help on the question on show; "@boss go" flies to the boss map, "@boss
// rank" asks for the boss map's damage list; "@camp" enrols on the camp battlefield, "@camp enter", "@camp
// leave";
// "@ladder" opens the ladder, "@ladder challenge NAME" challenges, readies and starts a duel,
// "@ladder leave", "@ladder top", "@ladder gift", "@ladder history".
bool DevServer::eventCommand(Client& c, const std::string& text) {
    if (text.empty() || text[0] != '@') return false;
    std::istringstream in(text.substr(1));
    std::string word, what;
    in >> word;
    if (word != "quiz" && word != "boss" && word != "camp" && word != "ladder" && word != "clock" &&
        word != "wheel")
        return false;
    in >> what;
    log("game: client %d: \"%s\" command: %s", c.serial, c.name.c_str(), text.c_str());
    int a = 0;
    if (word == "clock" && !what.empty()) {
        // "@clock HH:MM": the sender's clock moves to that time of today.
        int h = 0, m = 0;
        char colon = 0;
        std::istringstream t(what);
        if ((t >> h >> colon >> m) && colon == ':' && h >= 0 && h < 24 && m >= 0 && m < 60)
            sendClock(c, h * 3600 + m * 60);
        else
            log("game: client %d: bad clock \"%s\"", c.serial, what.c_str());
    } else if (word == "wheel" && what.empty()) {
        play(c, srv::U2GS_wheelStart{});
    } else if (word == "wheel" && what == "take") {
        play(c, srv::RequestMoveAllWheelBagItem{});
    } else if (word == "quiz" && what.empty()) {
        startQuiz(c, 0);
    } else if (word == "quiz" && std::isdigit(static_cast<unsigned char>(what[0]))) {
        startQuiz(c, std::atoi(what.c_str()));
    } else if (word == "quiz" && what == "answer" && (in >> a)) {
        play(c, srv::U2GS_AnswerCommit{m_events.quiz.question + 1, a, 1});
    } else if (word == "quiz" && what == "help" && (in >> a)) {
        play(c, srv::U2GS_AnswerSpecial{a});
    } else if (word == "boss" && what == "go") {
        // Where the join panel's flight brings the hero on the boss map.
        moveTo(c, m_options.events.bossMap, 16 * 32 + 16, 6 * 32 + 16);
    } else if (word == "boss" && what == "rank") {
        play(c, srv::U2GS_GetRankList{c.mapDataId});
    } else if (word == "camp" && what.empty()) {
        play(c, srv::U2GS_EnRollCampusBattle{0, 0});
    } else if (word == "camp" && what == "enter") {
        play(c, srv::U2GS_SureEnterBattle{0});
    } else if (word == "camp" && what == "leave") {
        play(c, srv::U2GS_LeaveBattleScene{0});
    } else if (word == "ladder" && what.empty()) {
        play(c, srv::U2GS_LaddersInit{c.playerId});
    } else if (word == "ladder" && what == "challenge") {
        std::string name;
        std::getline(in >> std::ws, name);
        Client* t = playerNamed(name);
        int64_t id = t ? t->playerId : 0;
        if (!id)
            for (const auto& [rank, p] : m_events.ladder())
                if (const auto ch = m_store.character(p); ch && ch->name == name) id = p;
        const int rank = id ? m_events.ladderRank(id) : 0;
        play(c, srv::U2GS_LadderstCanChallenge{id, rank});
        if (m_events.duels.count(c.playerId)) {
            play(c, srv::U2GS_LadderstChallengeReady{id, rank});
            play(c, srv::U2GS_LadderstChallengeStart{id, rank});
        }
    } else if (word == "ladder" && what == "leave") {
        play(c, srv::U2GS_LaddersLeaveMap{c.playerId});
    } else if (word == "ladder" && what == "top") {
        play(c, srv::U2GS_LaddersRankingInit{c.playerId});
    } else if (word == "ladder" && what == "gift") {
        play(c, srv::U2GS_LaddersEveryDayGift{c.playerId});
    } else if (word == "ladder" && what == "history") {
        play(c, srv::U2GS_LaddersHistory{c.playerId});
    } else {
        log("game: client %d: unknown event command", c.serial);
    }
    return true;
}

}  // namespace devserver
