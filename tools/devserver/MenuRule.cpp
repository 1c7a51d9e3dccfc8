// The game server's answers to the map window's and the gameplay menu's asks: the map's lines
// and a move to another line, freeing a stuck hero, the prison-boss progress, the level gift and
// the month and enjoy cards. The development world has no prison boss cleared and no card bought.

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Two lines, so that the map window's line chooser has a choice to show.
constexpr int kMapLines = 2;
// The level gift: stage n asks for level 5 n; 0 given, -1 level too low, -2 bag full, -3 given
// already (no stage left).
constexpr int kLevelsPerGiftStage = 5;
constexpr int8_t kGiftGiven = 0, kGiftLevelLow = -1, kGiftBagFull = -2, kGiftTaken = -3;
constexpr int8_t kGiftStageProperty = 28;
// Month card: no card (state 0) over a 30-day term; a claim without a card is refused with -2,
// the card run out.
constexpr int8_t kNoMonthCard = 0, kMonthCardDays = 30;
constexpr int8_t kMonthCardRefused = -2;
constexpr int kMonthCardItem = 1001, kMonthCardCount = 5, kMonthCardBonus = 8001;
// Enjoy card: not bought (state 0: its buy button); the claim without one is refused with -1.
constexpr int8_t kNoEnjoyCard = 0, kEnjoyCardMissing = -1;
constexpr int kEnjoyCardItem = 1002, kEnjoyCardCount = 5, kEnjoyCardBonus = 5127;

}  // namespace

bool DevServer::loadLevelGifts(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "levelGift", rows, errors)) return false;
    m_levelGifts.clear();
    for (const auto& row : rows) {
        std::vector<std::pair<int, int>> items;
        for (int k = 1; k <= 10; ++k) {
            const int item = intOf(row, ("itemId_" + std::to_string(k)).c_str());
            const int count = intOf(row, ("itemCount_" + std::to_string(k)).c_str());
            if (item > 0 && count > 0) items.emplace_back(item, count);
        }
        m_levelGifts[intOf(row, "levelStage")] = items;
    }
    return true;
}

void DevServer::setUpMenuAsks() {
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    // ---- map lines
    m_game.on<srv::U2GS_RequestMapLineNum>([this, inWorld](srv::U2GS_RequestMapLineNum&) {
        Client* c = inWorld("map lines");
        if (!c) return;
        log("game: map %d has %d lines for \"%s\"", c->mapDataId, kMapLines, c->name.c_str());
        send(*c, srv::GS2U_ReplyMapLineNum{c->mapDataId, kMapLines});
    });
    m_game.on<srv::U2GS_EnterMapLineNum>([this, inWorld](srv::U2GS_EnterMapLineNum& m) {
        Client* c = inWorld("map line");
        if (!c) return;
        if (m.lineNumber < 1 || m.lineNumber > kMapLines) {
            m_refused = true;
            log("game: \"%s\" asks for line %d of map %d: no such line", c->name.c_str(), m.lineNumber,
                c->mapDataId);
            return;
        }
        m_mapLines[c->playerId] = m.lineNumber;
        log("game: \"%s\" moves to line %d of map %d", c->name.c_str(), m.lineNumber, c->mapDataId);
        // Every line of a map is the same world here: the hero arrives again where it stands.
        moveTo(*c, c->mapDataId, c->x, c->y);
        send(*c, srv::GS2U_TellMapLineID{static_cast<int8_t>(m.lineNumber)});
    });

    // ---- a stuck hero goes to the nearest cell it may stand on
    m_game.on<srv::U2GS_fixPosition>([this, inWorld](srv::U2GS_fixPosition&) {
        Client* c = inWorld("unstick");
        if (!c) return;
        const WorldMap* m = m_maps.map(c->mapDataId);
        int x = m_world.startX, y = m_world.startY;
        if (m && !m->nearestOpen(c->x, c->y, x, y)) {
            m_refused = true;
            log("game: \"%s\" cannot be freed: map %d has no open cell", c->name.c_str(), c->mapDataId);
            return;
        }
        log("game: \"%s\" freed from %d,%d to %d,%d of map %d", c->name.c_str(), c->x, c->y, x, y,
            c->mapDataId);
        moveTo(*c, c->mapDataId, x, y);
    });

    // ---- prison bosses: none cleared yet
    m_game.on<srv::U2GS_GetBOSSChallenge>([this, inWorld](srv::U2GS_GetBOSSChallenge&) {
        Client* c = inWorld("prison bosses");
        if (!c) return;
        log("game: prison boss progress of \"%s\": none cleared", c->name.c_str());
        send(*c, srv::GS2U_GetBOSSChallengeResult{0});
    });

    // ---- the level gift of the next stage
    m_game.on<srv::U2GS_GetLevelGift>([this, inWorld](srv::U2GS_GetLevelGift&) {
        Client* c = inWorld("level gift");
        if (!c) return;
        int& stage = m_levelGiftStages[c->playerId];
        auto gift = m_levelGifts.find(stage + 1);
        int8_t result = kGiftGiven;
        std::vector<BagChange> changes;
        if (gift == m_levelGifts.end()) {
            result = kGiftTaken;
        } else if (c->level < kLevelsPerGiftStage * (stage + 1)) {
            result = kGiftLevelLow;
        } else {
            bool fits = false;
            changes = giveItems(*c, gift->second, fits);
            if (!fits) result = kGiftBagFull;
        }
        log("game: level gift %d for \"%s\" (level %d): %d", stage + 1, c->name.c_str(), c->level, result);
        if (result != kGiftGiven) {
            m_refused = true;
            return send(*c, srv::GS2U_GetLevelGiftResult{result});
        }
        ++stage;
        sendBagChanges(*c, changes);
        srv::PlayerPropertyChanged props;
        props.changes.push_back(srv::PlayerPropertyChangeValue{kGiftStageProperty, stage});
        send(*c, props);
        send(*c, srv::GS2U_GetLevelGiftResult{result});
    });

    // ---- month card and enjoy card: neither is held
    m_game.on<srv::U2GS_RequestMonthCardInfo>([this, inWorld](srv::U2GS_RequestMonthCardInfo&) {
        Client* c = inWorld("month card");
        if (!c) return;
        log("game: month card of \"%s\": none", c->name.c_str());
        send(*c, srv::GS2U_ResponseMonthCardInfo{kNoMonthCard, 0, kMonthCardDays, 0, kMonthCardItem,
                                                 kMonthCardCount, kMonthCardBonus, 1});
    });
    m_game.on<srv::U2GS_RequestGetMonthCardAward>([this, inWorld](srv::U2GS_RequestGetMonthCardAward&) {
        Client* c = inWorld("month card award");
        if (!c) return;
        m_refused = true;
        log("game: month card award for \"%s\": no card", c->name.c_str());
        send(*c, srv::GS2U_ResponseGetMonthCardAward{kMonthCardRefused});
    });
    m_game.on<srv::U2GS_RequestPlayerEnjoyCardInfo>([this, inWorld](srv::U2GS_RequestPlayerEnjoyCardInfo&) {
        Client* c = inWorld("enjoy card");
        if (!c) return;
        log("game: enjoy card of \"%s\": none", c->name.c_str());
        send(*c, srv::GS2U_ResponsePlayerEnjoyCardInfo{kNoEnjoyCard, 0, kEnjoyCardItem, kEnjoyCardCount,
                                                       kEnjoyCardBonus, 1});
    });
    m_game.on<srv::U2GS_RequestPlayerGetEnjoyCardAward>(
        [this, inWorld](srv::U2GS_RequestPlayerGetEnjoyCardAward&) {
            Client* c = inWorld("enjoy card award");
            if (!c) return;
            m_refused = true;
            log("game: enjoy card award for \"%s\": no card", c->name.c_str());
            send(*c, srv::GS2U_ResponsePlayerGetEnjoyCardAward{kEnjoyCardMissing});
        });
}

}  // namespace devserver
