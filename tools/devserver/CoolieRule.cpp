// The game server's coolie window: the window's request for a list answers with the hero's
// record and that list. Nobody of the development world is held or holds anyone, so every
// list is empty and the hero is free with the day's catches, help requests and revolts.

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

constexpr int8_t kFree = 2;  // the standing of a hero nobody holds and who holds nobody
constexpr int8_t kCatchesADay = 3, kHelpRequestsADay = 3, kRevoltsADay = 3;
constexpr int kExtractionsADay = 5;
constexpr int8_t kLastList = 21;  // the nearby list without anyone

}  // namespace

void DevServer::setUpCoolies() {
    m_game.on<srv::U2GS_GetSlaveSystemData>([this](srv::U2GS_GetSlaveSystemData& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            log("game: client %d: coolie list ignored (no character in the world)", c.serial);
            return;
        }
        if (m.listType < 0 || m.listType > kLastList) {
            m_refused = true;
            log("game: coolie list %d refused to \"%s\" (no such list)", static_cast<int>(m.listType),
                c.name.c_str());
            return;
        }
        log("game: coolie list %d for \"%s\": 0 row(s)", static_cast<int>(m.listType), c.name.c_str());
        send(c, srv::GS2U_GetHeroData{kFree, kCatchesADay, 0, 0, 0, kHelpRequestsADay, kRevoltsADay, 0,
                                      kExtractionsADay, 0});
        send(c, srv::GS2U_GetSlaveData{m.listType, {}});
    });
}

}  // namespace devserver
