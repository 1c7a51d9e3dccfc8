// The development game server's game settings: each player's settings (976) go to it on
// entering the world, as a new account's defaults until the client saves its own, which are kept
// while the server runs.
#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// What a new account starts with: invitations and trades asked, zoom and touch zoom on, full
// volumes, nothing hidden, no display limit.
srv::GSWithU_GameSetMenu defaultSettings() {
    srv::GSWithU_GameSetMenu s;
    s.teamInvite = s.guildInvite = s.tradeRequest = 1;
    s.zoomNormal = s.touchZoom = 1;
    s.bgVolume = s.effectVolume = 100;
    s.displayLimit = 100;
    return s;
}

}  // namespace

void DevServer::setUpSettings() {
    m_game.on<srv::GSWithU_GameSetMenu>([this](srv::GSWithU_GameSetMenu& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: settings outside the world ignored", c.serial);
        }
        m_settings[c.playerId] = m;
        log("game: client %d: \"%s\" keeps its settings (team invitations %d)", c.serial, c.name.c_str(),
            static_cast<int>(m.teamInvite));
    });
}

void DevServer::sendSettings(Client& c) {
    auto it = m_settings.find(c.playerId);
    send(c, it == m_settings.end() ? defaultSettings() : it->second);
}

}  // namespace devserver
