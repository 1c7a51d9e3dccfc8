// The development game server's sit rule: the hero sits alone (mode 1), beside a player of its
// map who sits alone (mode 3), or stands up; every change of a sit state goes to the sitter and
// to the others on its map as 1220.
#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

void DevServer::setUpSitDown() {
    m_game.on<srv::CSRequestSit>([this](srv::CSRequestSit& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: sit request outside the world ignored", c.serial);
        }
        srv::SCRequestSit r;
        Client* partner = nullptr;
        if (m.action == 1) {
            for (Client* o : neighbours(c))
                if (o->playerId == m.partnerId && m_sitting[o->playerId] == 1) partner = o;
            if (!partner) {
                r.result = 6;  // that seat is not free
                log("game: client %d: \"%s\" cannot sit beside %lld", c.serial, c.name.c_str(),
                    static_cast<long long>(m.partnerId));
                return send(c, r);
            }
        } else if (m.action != 0 && m.action != 2) {
            m_refused = true;
            return log("game: client %d: sit request of kind %d ignored", c.serial, m.action);
        }
        const int state = m.action == 2 ? 0 : partner ? 3 : 1;
        r.result = m.action == 2 ? 2 : 0;
        r.sitKind = static_cast<int8_t>(state);
        r.partnerId = partner ? partner->playerId : 0;
        send(c, r);
        std::vector<Client*> seen = neighbours(c);
        seen.push_back(&c);
        for (Client* sitter : {&c, partner}) {
            if (!sitter) continue;
            m_sitting[sitter->playerId] = state;
            srv::SCSitBroadcast b;
            b.sitState = static_cast<int8_t>(state);
            b.playerId = sitter->playerId;
            for (Client* o : seen) send(*o, b);
        }
        log("game: client %d: \"%s\" %s", c.serial, c.name.c_str(),
            state == 0   ? "stands up"
            : state == 3 ? "sits beside a partner"
                         : "sits down");
    });
}

}  // namespace devserver
