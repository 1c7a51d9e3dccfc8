// The game server's timed events: the quiz run for every player in the world on a short clock
// (count-down, questions, answers, helps, the best players), the world boss's map (its guards
// left and the damage list), and the camp battlefield, whose states and scores follow a
// scripted clock once a player enrolled.

#include <algorithm>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The quiz's questions: ids of the content's table "question" (answer 1 is the right one).
constexpr int kQuizQuestions[] = {1, 2, 3};
constexpr int kQuizCount = static_cast<int>(sizeof kQuizQuestions / sizeof kQuizQuestions[0]);
// Limit for the best list that sendQuizTop sends; players ranked below it still keep their score
// and can climb back in.
constexpr int kTopRows = 10;
// The camp battlefield's scores, one per step of the fight; the end follows the last.
constexpr int16_t kCampScores[][2] = {{1, 0}, {3, 2}, {5, 9}};
// Bounds CampState::step, which tickEvents uses as the index into kCampScores; once step reaches
// this value the scores are used up and the fight waits for its end.
constexpr int kCampSteps = static_cast<int>(sizeof kCampScores / sizeof kCampScores[0]);
// Where the battlefield puts a newcomer (cell 16, 16 of a 32-pixel grid).
constexpr int kCampX = 16 * 32 + 16, kCampY = 16 * 32 + 16;
// The battlefield's steps follow what the player did, so that a slow client sees each in turn:
// it opens two steps after the player last looked at the enrolment, the fight starts scoring
// two steps after the entry (the map is loaded meanwhile), and it ends two steps after the
// player's look at the result list in the fight. A player who never looks sees the opening or
// the end this many steps on.
constexpr int kCampLookSteps = 2;
// For the end of the fight these steps count from the last score, not from the moment that its
// waiting step has passed; tickEvents subtracts one for that reason.
constexpr int kCampUnlookedSteps = 10;

// The lucky wheel's eighteen lamps: item and count.
constexpr std::pair<int, int> kLuckyLamps[18] = {
    {7011, 5}, {1001, 3}, {7012, 3}, {4127, 1}, {7013, 2}, {7017, 1}, {1001, 5}, {7014, 2}, {7018, 1},
    {7019, 1}, {7015, 1}, {3002, 2}, {7016, 1}, {7020, 1}, {8001, 2}, {8011, 2}, {7051, 3}, {1002, 3}};
// Must match the size of kLuckyLamps, because the stop cell is taken modulo this number and then
// used as its index.
constexpr int kLamps = 18;
// Has to stay below kLamps: the search for a lamp not yet won in spinLuckyWheel relies on at least
// one being left.
constexpr int kWheelSpins = 8;  // spins of one wheel
// This item is also the prize of lamp 3, though a prize lands in the wheel bag first.
constexpr int kSpinItem = 4127;
constexpr int kWheelBag = 9;  // the item location that keeps the prizes
// Spin results the panel knows: all spins used, the wheel bag full, spin items short.
constexpr int8_t kSpinsUsed = -1, kWheelBagFull = -2, kSpinItemsShort = -5;

constexpr int16_t kClockVariable = 22;
constexpr int16_t kPrayVariable = 26;  // 1 once the character prayed
// Pray: the price of the sample content's fortune row 0 ("fortunetelling") and the level it needs.
constexpr int kPrayPrice = 100, kPrayLevel = 21;
// Card turning: turns a character has while the server runs, and the sample content's prize
// rows ("cardplay" ids 1 to 8: item and count).
constexpr int kCardTurns = 3;
constexpr std::pair<int, int> kCardPrizes[8] = {
    {1001, 3}, {7011, 5}, {7012, 2}, {7013, 2},
    {4127, 1}, {7014, 1}, {7017, 1}, {7016, 1}};  // the player variable that carries the server's clock

// Turns a delay into a deadline. The states store such deadlines and tickEvents compares them with
// the current time, so nothing here blocks or needs a timer of its own.
EventClock::time_point after(int ms) {
    return EventClock::now() + std::chrono::milliseconds(ms);
}

}  // namespace

// The order matters: the old map's view is left while the client still carries its old map and
// position, and arriveOnMap runs last so that it works with the new ones. The path is cleared
// because its steps belong to the old place. The target is not checked here, so callers must pass
// a usable map and point.
void DevServer::moveTo(Client& c, int mapDataId, int x, int y) {
    leaveMapView(c);
    c.mapDataId = mapDataId;
    c.x = x;
    c.y = y;
    c.path.clear();
    m_store.savePosition(c.playerId, c.mapDataId, c.x, c.y);
    arriveOnMap(c);
}

// Counts from the combat's current life values at each call, so there is no counter to keep in
// step. A boss map that is not found gives 0, the same answer as a map whose guards have all
// fallen.
int DevServer::bossGuardsLeft() {
    const WorldMap* m = m_maps.map(m_options.events.bossMap);
    int left = 0;
    if (!m) return 0;
    for (const WorldActor& a : m->actors)
        if (a.kind == WorldActor::Kind::monster && a.dataId != m_options.events.bossMonster &&
            m_combat.life(a.id) > 0)
            ++left;
    return left;
}

// Gives a newcomer on the boss map the current number of guards; later changes reach it through
// eventsHit.
void DevServer::eventsArrive(Client& c) {
    if (c.mapDataId != m_options.events.bossMap) return;
    const int left = bossGuardsLeft();
    log("game: world boss map %d: %d small monster(s) left for \"%s\"", c.mapDataId, left, c.name.c_str());
    send(c, srv::GS2U_LeftSmallMonsterNumber{static_cast<int16_t>(left)});
}

// The guard count is read again from the combat's life values, so the hit must already have been
// applied to the target's life when this is called; otherwise the fallen guard would still be
// counted.
void DevServer::eventsHit(Client& c, const Combat::Hit& h) {
    if (c.mapDataId != m_options.events.bossMap) return;
    const WorldMap* m = m_maps.map(c.mapDataId);
    if (!m) return;
    for (const WorldActor& a : m->actors) {
        if (a.id != h.targetId || a.kind != WorldActor::Kind::monster) continue;
        if (a.dataId == m_options.events.bossMonster) {
            // The first hit creates the entry with no damage. The total is keyed by player id and
            // the name is refreshed at each hit, so the rank list can show a player who has since
            // gone off line.
            auto& [name, damage] = m_events.bossHits[c.playerId];
            name = c.name;
            damage += h.damage;
            log("game: world boss takes %d from \"%s\" (%d in all)", h.damage, c.name.c_str(), damage);
            if (h.dead) log("game: world boss falls to \"%s\"", c.name.c_str());
        } else if (h.dead) {
            const int left = bossGuardsLeft();
            log("game: world boss map: %d small monster(s) left", left);
            // The number goes to the hitter as well as its neighbours, so the hitter is added to
            // the list by hand.
            std::vector<Client*> there = neighbours(c);
            there.push_back(&c);
            for (Client* o : there) send(*o, srv::GS2U_LeftSmallMonsterNumber{static_cast<int16_t>(left)});
        }
        // The target was found and handled, so the remaining actors need no look.
        return;
    }
}

// Forgets the duel, battlefield and quiz entries of the player. Boss damage, wheel spins, card
// turns and the prayer are left alone, so they still count when the player returns.
void DevServer::eventsLeave(Client& c) {
    // A player that goes off line on the duel map or the battlefield comes back where it stood.
    if (auto it = m_events.duels.find(c.playerId); it != m_events.duels.end()) {
        // The stored position is replaced only if the player is still on the duel map and a return
        // map was noted; 0 means none was. The entry itself goes in either case.
        if (c.mapDataId == m_options.events.duelMap && it->second.returnMap)
            m_store.savePosition(c.playerId, it->second.returnMap, it->second.returnX, it->second.returnY);
        m_events.duels.erase(it);
    }
    if (auto it = m_events.camp.find(c.playerId); it != m_events.camp.end()) {
        if (c.mapDataId == m_options.events.campMap && it->second.returnMap)
            m_store.savePosition(c.playerId, it->second.returnMap, it->second.returnX, it->second.returnY);
        m_events.camp.erase(it);
    }
    // The quiz score is lost with the entry: a player who returns during the same quiz starts
    // again with a fresh one.
    m_events.quiz.players.erase(c.playerId);
}

// Expects tickEvents to have set the question index already. The part common to all players is
// filled in once; the score and the helps left are then overwritten for each client before its
// copy is sent.
void DevServer::sendQuizQuestion() {
    QuizState& q = m_events.quiz;
    const int i = q.question;
    srv::GS2U_AnswerQuestion r;
    r.questionId = kQuizQuestions[i];
    r.questionNo = static_cast<int8_t>(i + 1);
    r.questionCount = static_cast<int8_t>(q.count);
    // The answers come in a turned order, so the right one is not always in slot A.
    int8_t* slots[4] = {&r.answerSlot1, &r.answerSlot2, &r.answerSlot3, &r.answerSlot4};
    // Slot k gets answer (k + i) % 4 + 1. Question index 0 gives 1, 2, 3, 4 with the right answer
    // in slot A; index 1 gives 2, 3, 4, 1 with it in slot D; index 2 gives 3, 4, 1, 2 with it in
    // slot C.
    for (int k = 0; k < 4; ++k) *slots[k] = static_cast<int8_t>((k + i) % 4 + 1);
    // These are answer numbers, not slots, and must differ from 1, the right answer: an even index
    // names 3 and 4, an odd one 2 and 4.
    r.wrongAnswer1 = static_cast<int8_t>(i % 2 ? 2 : 3);
    r.wrongAnswer2 = 4;
    for (Client* c : inWorld()) {
        // A player who entered the world after the start gets an entry here and joins with the
        // questions that remain.
        QuizState::Player& p = q.players[c->playerId];
        p.name = c->name;
        // The doubling help holds for one question, so it is cleared before the next is shown.
        p.doubled = false;
        r.score = p.score;
        // The helps are indexed by the help type of U2GS_AnswerSpecial: 0 chooses the right
        // answer, 1 eliminates two, 2 doubles the score.
        r.doubleScoreLeft = static_cast<int8_t>(p.helps[2]);
        r.chooseRightLeft = static_cast<int8_t>(p.helps[0]);
        r.eliminateTwoLeft = static_cast<int8_t>(p.helps[1]);
        send(*c, r);
    }
}

// Sorts pointers into the player table rather than copies, so the table must not change until the
// list is built. Equal scores keep the table's order and still get different ranks.
void DevServer::sendQuizTop() {
    std::vector<std::pair<int64_t, const QuizState::Player*>> rows;
    for (const auto& [id, p] : m_events.quiz.players) rows.emplace_back(id, &p);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second->score > b.second->score; });
    if (rows.size() > static_cast<size_t>(kTopRows)) rows.resize(kTopRows);
    srv::GS2U_AnswerTopList top;
    for (size_t i = 0; i < rows.size(); ++i)
        top.entries.push_back(srv::AnswerTopInfo{static_cast<int32_t>(i + 1), rows[i].first,
                                                 rows[i].second->name, rows[i].second->score});
    for (Client* c : inWorld()) send(*c, top);
}

// Lists the players who have entered the battlefield (state 3, or 4 once it is over); those merely
// enrolled are left out. The score in the champion's row is that of the asking player's own fight,
// so two players can receive different lists.
void DevServer::sendCampResults(Client& c) {
    srv::BattleResultList r;
    for (const auto& [id, s] : m_events.camp) {
        if (s.state < 3) continue;
        const auto ch = m_store.character(id);
        r.results.push_back(srv::battleResult{ch ? ch->name : "?", 0, static_cast<uint16_t>(s.kills),
                                              static_cast<uint16_t>(s.otherKills), id, s.kills * 120, 0});
    }
    // The other camp's scripted champion, so the list has both sides: the other camp's score is
    // its kills, ours its deaths.
    const auto mine = m_events.camp.find(c.playerId);
    // Stands in for a player without a battlefield entry, so the champion's row is still sent,
    // with default scores.
    const CampState none;
    const CampState& s = mine != m_events.camp.end() ? mine->second : none;
    // Kills and deaths change places here. At a score of 3:2 the player's row has 3 kills, 2
    // deaths and 360 points, the champion's 2 kills, 3 deaths and 240.
    r.results.push_back(srv::battleResult{"Warden Ostrel", 1, static_cast<uint16_t>(s.otherKills),
                                          static_cast<uint16_t>(s.kills), 0, s.otherKills * 120, 0});
    log("game: camp battle result list for \"%s\": %zu row(s)", c.name.c_str(), r.results.size());
    send(c, r);
}

// Opens the count-down and leaves the rest to tickEvents. A quiz in phase 1 or 2 is not disturbed;
// after phase 3 a new one may start, and the old scores and used helps are dropped with the old
// state.
void DevServer::startQuiz(Client& by, int questions) {
    QuizState& q = m_events.quiz;
    if (q.phase == 1 || q.phase == 2) return log("game: quiz: runs already");
    q = QuizState{};
    q.phase = 1;
    // A number outside 1 to kQuizCount means the full set: both 0 and 7 give three questions. This
    // also keeps the question index inside kQuizQuestions.
    q.count = questions >= 1 && questions <= kQuizCount ? questions : kQuizCount;
    // The count-down is held to at most one question step, even if the options ask for more.
    const int countDownMs = std::min(m_options.events.quizCountDownMs, m_options.events.quizStepMs);
    q.next = after(countDownMs);
    // Rounded up for the client, and at least 1: 1500 ms is announced as 2 seconds, though the
    // deadline keeps the exact milliseconds.
    const int seconds = std::max(1, (countDownMs + 999) / 1000);
    log("game: quiz phase 1: started by \"%s\", count-down %d s", by.name.c_str(), seconds);
    for (Client* c : inWorld()) {
        q.players[c->playerId].name = c->name;
        send(*c, srv::GS2U_AnswerReady{seconds});
    }
}

// Puts the wanted time of day on today's date, counted from midnight UTC. A secondsOfDay of 34200
// is logged as 09:30 and sent as today's midnight plus 34200.
void DevServer::sendClock(Client& c, int secondsOfDay) {
    const std::time_t now = std::time(nullptr);
    const auto seconds = static_cast<int32_t>(now - now % 86400 + secondsOfDay);
    log("game: clock of \"%s\" at %02d:%02d (%d)", c.name.c_str(), secondsOfDay / 3600,
        secondsOfDay / 60 % 60, seconds);
    send(c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kClockVariable, seconds}}});
}

// Brings a client that enters the world up to date with its preset's clock and notice and an
// earlier prayer. Presets are matched by character name; a negative clock or an empty notice means
// that nothing is sent for it.
void DevServer::eventsEnter(Client& c) {
    for (const PresetCharacter& p : m_world.presets) {
        if (p.name != c.name) continue;
        if (p.clock >= 0) sendClock(c, p.clock);
        if (!p.notice.empty()) {
            log("game: notice for \"%s\": %s", c.name.c_str(), p.notice.c_str());
            send(c, srv::SysMessage{4, p.notice});
        }
    }
    if (m_events.prayed[c.playerId])
        send(c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kPrayVariable, 1}}});
}

// The first preset with the character's name decides; a character without a preset has no wheel.
bool DevServer::luckyWheel(const Client& c) const {
    for (const PresetCharacter& p : m_world.presets)
        if (p.name == c.name) return p.luckyWheel;
    return false;
}

// Rebuilds the full wheel from the lamps won. The order of w.won carries meaning: a lamp's last
// field is the number of the spin that won it, or 0. With won = {5, 10}, lamp 5 gets 1 and lamp 10
// gets 2.
void DevServer::sendLuckyWheel(Client& c) {
    const LuckyWheel& w = m_events.wheels[c.playerId];
    srv::GS2U_wheelInfo info;
    for (int i = 0; i < kLamps; ++i) {
        const auto it = std::find(w.won.begin(), w.won.end(), i);
        const bool won = it != w.won.end();
        info.wheelList.push_back(srv::wheel{0, static_cast<int8_t>(i), kLuckyLamps[i].first,
                                            kLuckyLamps[i].second, static_cast<int8_t>(won),
                                            won ? static_cast<int32_t>(it - w.won.begin() + 1) : 0});
    }
    send(c, info);
    send(c, srv::ActVariantData{12, 0});
    send(c, srv::ActVariantData{13, w.spins});
    send(c, srv::ActVariantData{14, 0});
}

// Every check comes before the first change, so a refused spin costs nothing and leaves the wheel
// as it was. Later spins cost 2, 3 and so on up to 8 items for the eighth, 35 for a full wheel.
void DevServer::spinLuckyWheel(Client& c) {
    LuckyWheel& w = m_events.wheels[c.playerId];
    // The first spin is free; each later one takes one spin item more than the spins before it.
    const int cost = w.spins == 0 ? 0 : w.spins + 1;
    // The checks run in a fixed order and the first that fails names the reason: a player with no
    // spins left hears that even if the bag is full too.
    int8_t result = 0;
    if (w.spins >= kWheelSpins)
        result = kSpinsUsed;
    else if (m_items.count(c.playerId, kSpinItem) < cost)
        result = kSpinItemsShort;
    else if (m_items.firstFreeCell(c.playerId, kWheelBag) < 0)
        result = kWheelBagFull;
    if (result != 0) {
        m_refused = true;
        log("game: lucky wheel: spin of \"%s\" refused (%d)", c.name.c_str(), result);
        return send(c, srv::U2GS_wheelResult{result, 0, 0});
    }
    // The stop cell follows the seed, passing over lamps won already (at most once round).
    int cell = ((m_options.events.wheelSeed + w.spins * 5) % kLamps + kLamps) % kLamps;
    // The start cell is brought into 0 to 17 even for a negative seed: -4 at the first spin gives
    // -4, then 14. Seed 0 starts the eight spins at 0, 5, 10, 15, 2, 7, 12 and 17. If a lamp there
    // is won already, the light moves on one lamp at a time, from 17 back to 0.
    for (int i = 0; i < kLamps && std::find(w.won.begin(), w.won.end(), cell) != w.won.end(); ++i)
        cell = (cell + 1) % kLamps;
    if (cost) sendBagChanges(c, m_items.take(c.playerId, kSpinItem, cost));
    // Raised only after the cost and the stop cell were worked out, since both depend on the
    // number of earlier spins.
    ++w.spins;
    w.won.push_back(cell);
    const auto [item, count] = kLuckyLamps[cell];
    sendBagChanges(c, m_items.add(c.playerId, item, count, kWheelBag));
    log("game: wheel spun cell %d: \"%s\" wins item %d x%d (spin %d, %d spin item(s))", cell, c.name.c_str(),
        item, count, w.spins, cost);
    // Only the counters follow: a new wheel list now would mark the lamp won before the light stops.
    send(c, srv::U2GS_wheelResult{0, item, cell});
    send(c, srv::ActVariantData{13, w.spins});
}

// Moves the quiz and the battlefields on when their deadlines have passed, so it must be called
// again and again. One call takes the quiz or a fight at most one step further, and the next
// deadline counts from now, so a late call delays the later steps instead of skipping them.
void DevServer::tickEvents() {
    const auto now = EventClock::now();
    QuizState& q = m_events.quiz;
    if ((q.phase == 1 || q.phase == 2) && now >= q.next) {
        // Phase 1 leads to question index 0, phase 2 to the next one; when the last question's
        // time is up the quiz closes.
        if (q.phase == 1 || q.question + 1 < q.count) {
            q.question = q.phase == 1 ? 0 : q.question + 1;
            // Phase and question must both be set before sendQuizQuestion, which reads the index,
            // and before answers arrive, which are checked against both.
            q.phase = 2;
            q.next = after(m_options.events.quizStepMs);
            log("game: quiz phase 2: question %d of %d (id %d)", q.question + 1, q.count,
                kQuizQuestions[q.question]);
            sendQuizQuestion();
        } else {
            q.phase = 3;
            std::string best = "nobody";
            // Starting from 0 with a strict comparison means that a quiz without points ends with
            // "nobody", and that the first player found keeps the title on a tie.
            int bestScore = 0;
            for (const auto& [id, p] : q.players)
                if (p.score > bestScore) {
                    best = "\"" + p.name + "\"";
                    bestScore = p.score;
                }
            log("game: quiz phase 3: ended, best %s with %d", best.c_str(), bestScore);
            for (Client* c : inWorld()) send(*c, srv::GS2U_AnswerClose{});
        }
    }
    for (auto& [id, s] : m_events.camp) {
        Client* c = playerById(id);
        // The 0:0 bar has its own deadline, so it can appear while the first score is still being
        // waited for; barShown keeps it from being sent again.
        if (c && s.state == 3 && !s.barShown && now >= s.barAt) {
            s.barShown = true;
            log("game: camp battle score 0:0 for \"%s\"", c->name.c_str());
            send(*c, srv::GS2U_BattleScore{0, 0});
        }
        // A player who cannot be found is passed over, with the state left unchanged.
        if (!c || now < s.next) continue;
        if (s.state == 1) {
            s.state = 2;
            log("game: camp battle state 2: \"%s\" may enter map %d", c->name.c_str(),
                m_options.events.campMap);
            send(*c, srv::GS2U_NowCanEnterBattle{static_cast<int16_t>(m_options.events.campMap)});
        } else if (s.state == 3 && s.step < kCampSteps) {
            const int16_t a = kCampScores[s.step][0], b = kCampScores[s.step][1];
            ++s.step;
            s.kills = a;
            s.otherKills = b;
            // Set after the last score too, so the end comes no sooner than one step after it.
            s.next = after(m_options.events.campStepMs);
            log("game: camp battle score %d:%d for \"%s\"", a, b, c->name.c_str());
            send(*c, srv::GS2U_BattleScore{a, b});
            // A list already looked at would lag behind the bar: it follows the new score.
            if (s.looked) sendCampResults(*c);
        } else if (s.state == 3) {
            // With steps of 1000 ms and the last score at 0, s.next is 1000. A player who never
            // looked sees the end at 1000 + 9000 = 10000; one who looked at 500 sees it at 2500. A
            // look well before the last score brings the end at 1000, as s.next still holds.
            const int step = m_options.events.campStepMs;
            if (s.looked ? now < s.lookedAt + std::chrono::milliseconds(kCampLookSteps * step)
                         : now < s.next + std::chrono::milliseconds((kCampUnlookedSteps - 1) * step))
                continue;
            // State 4 has no further step here: the entry stays, and blocks a new enrolment, until
            // the player leaves the battlefield or goes off line.
            s.state = 4;
            log("game: camp battle state 4: the battle is over for \"%s\"", c->name.c_str());
            send(*c, srv::GS2U_BattleEnd{0});
            sendCampResults(*c);
        }
    }
    tickLadder();
}

// Registers the handlers for the event messages. They run after this function has returned, so the
// local helpers are captured by value, while this is a plain pointer: the server must outlive the
// handlers.
void DevServer::setUpEvents() {
    // Within this function the name hides the member inWorld() that lists the clients; here it
    // gives the client that sent the message, or null, which each handler must check before going
    // on.
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    // ---- flights (the boss's join panel, the world map): to a point of a map with a source
    auto fly = [this, inWorld](int mapDataId, int x, int y, bool sameMap) {
        Client* c = inWorld("flight");
        if (!c) return;
        const WorldMap* m = m_maps.map(mapDataId);
        // An unknown map, a point outside it, or another map when only the present one is allowed
        // all get the same answer, and the player stays where it is.
        if (!m || !m->contains(x, y) || (sameMap && mapDataId != c->mapDataId)) {
            m_refused = true;
            log("game: \"%s\" cannot fly to %d,%d of map %d", c->name.c_str(), x, y, mapDataId);
            return send(*c, srv::GS2U_EnterMapResult{-1});
        }
        log("game: \"%s\" flies to %d,%d of map %d", c->name.c_str(), x, y, mapDataId);
        moveTo(*c, mapDataId, x, y);
    };
    m_game.on<srv::U2GS_TransByWorldMap>(
        [fly](srv::U2GS_TransByWorldMap& m) { fly(m.mapDataId, m.x, m.y, false); });
    m_game.on<srv::U2GS_TransForSameScence>(
        [fly](srv::U2GS_TransForSameScence& m) { fly(m.mapDataId, m.x, m.y, true); });

    // ---- card turning and pray
    m_game.on<srv::U2GS_RequestTurnCardCount>([this, inWorld](srv::U2GS_RequestTurnCardCount&) {
        if (Client* c = inWorld("card turns"))
            send(*c,
                 srv::GS2U_TurnCardCount{static_cast<int8_t>(kCardTurns - m_events.cardTurns[c->playerId])});
    });
    m_game.on<srv::U2GS_RequestTurnCard>([this, inWorld](srv::U2GS_RequestTurnCard&) {
        Client* c = inWorld("card turn");
        if (!c) return;
        // A reference into the table, so raising it further down is what uses up the turn; a first
        // request creates the entry at 0.
        int& used = m_events.cardTurns[c->playerId];
        // The prizes come round in a fixed order, so a run knows what it turns.
        const int prize = used * 3 % 8 + 1;
        // The three turns give prizes 1, 4 and 7: item 1001 x3, 7013 x2 and 7017 x1. Prize numbers
        // start at 1, the array at 0.
        const auto [item, count] = kCardPrizes[prize - 1];
        int8_t result = 0;
        if (used >= kCardTurns)
            result = 2;
        else if (bagRoom(c->playerId, item) < count)
            result = 3;
        // A refusal leaves the turn unused, so a player short of room can clear the bag and try
        // again for the same prize.
        if (result != 0) {
            m_refused = true;
            log("game: card turning of \"%s\" refused (%d)", c->name.c_str(), result);
            return send(*c, srv::GS2U_TurnCard{result, static_cast<int8_t>(kCardTurns - used), 0});
        }
        ++used;
        sendBagChanges(*c, m_items.add(c->playerId, item, count));
        log("game: card turned by \"%s\": prize %d (item %d x%d), %d turn(s) left", c->name.c_str(), prize,
            item, count, kCardTurns - used);
        send(*c, srv::GS2U_TurnCard{0, static_cast<int8_t>(kCardTurns - used), static_cast<int16_t>(prize)});
    });
    m_game.on<srv::GS2U_StartPray>([this, inWorld](srv::GS2U_StartPray&) {
        Client* c = inWorld("pray");
        if (!c) return;
        bool& prayed = m_events.prayed[c->playerId];
        int32_t result = 0;
        // The payment is tried last, so a character who has prayed already or is below the level
        // is not charged.
        if (prayed)
            result = -4;
        else if (c->level < kPrayLevel)
            result = -2;
        else if (!payMoney(*c, kPrayPrice))
            result = -1;
        log("game: pray of \"%s\": %d", c->name.c_str(), result);
        if (result == 0) {
            // Remembered for as long as the server runs, so eventsEnter can send the variable
            // again when the player comes back.
            prayed = true;
            send(*c, srv::GS2U_VariantDataSet{1, {srv::VariantData{kPrayVariable, 1}}});
        } else {
            m_refused = true;
        }
        send(*c, srv::GS2U_StartPrayResult{result});
    });

    // ---- the wheel bag: prizes into the main bag, one cell or all
    auto fromWheelBag = [this](Client& c, Stack* st) {
        // An empty cell arrives as null, and a stack from another location is turned away, so this
        // helper moves nothing but wheel prizes.
        if (!st || st->location != kWheelBag) return false;
        // Copied first because the stack must not be read through st once removeStack has taken it
        // away.
        const int item = st->item, amount = st->amount;
        // A stack moves whole or not at all; without room for the full amount it stays in the
        // wheel bag.
        if (bagRoom(c.playerId, item) < amount) {
            log("game: wheel bag: no room in the bag of \"%s\" for item %d", c.name.c_str(), item);
            return false;
        }
        // The removal and the addition are gathered into one list, so the client gets both bags'
        // changes together.
        std::vector<BagChange> changes = m_items.removeStack(c.playerId, st->id);
        for (const BagChange& b : m_items.add(c.playerId, item, amount)) changes.push_back(b);
        sendBagChanges(c, changes);
        log("game: wheel bag: \"%s\" takes item %d x%d", c.name.c_str(), item, amount);
        return true;
    };
    m_game.on<srv::RequestMoveWheelBagItem>([this, inWorld, fromWheelBag](srv::RequestMoveWheelBagItem& m) {
        Client* c = inWorld("wheel bag take");
        if (!c) return;
        if (m.cellIndex < 0 || m.cellIndex >= 49 ||
            !fromWheelBag(*c, m_items.at(c->playerId, kWheelBag, m.cellIndex)))
            m_refused = true;
    });
    m_game.on<srv::RequestMoveAllWheelBagItem>(
        [this, inWorld, fromWheelBag](srv::RequestMoveAllWheelBagItem&) {
            Client* c = inWorld("wheel bag take all");
            if (!c) return;
            // A stack that does not fit is left behind and the loop goes on, since a later one may
            // still find room.
            for (int cell = 0; cell < 49; ++cell)
                if (Stack* st = m_items.at(c->playerId, kWheelBag, cell)) fromWheelBag(*c, st);
        });

    // ---- the quiz
    m_game.on<srv::U2GS_AnswerCommit>([this, inWorld](srv::U2GS_AnswerCommit& m) {
        Client* c = inWorld("quiz answer");
        if (!c) return;
        QuizState& q = m_events.quiz;
        QuizState::Player& p = q.players[c->playerId];
        p.name = c->name;
        // Only the question on show is answered, once, with one of its four answers.
        if (q.phase != 2 || m.questionNo != q.question + 1 || p.answered == q.question || m.answer < 1 ||
            m.answer > 4) {
            m_refused = true;
            log("game: client %d: \"%s\" answer to quiz question %d refused", c->serial, c->name.c_str(),
                m.questionNo);
            return send(*c, srv::U2GS_AnswerCommitRet{2, 0});
        }
        // Marks the question as used up whether the answer is right or wrong; from here on a
        // second answer or a help for it is refused.
        p.answered = q.question;
        const bool right = m.answer == 1;
        // A right answer earns 10 points plus one for each unit of time under ten: time 3 gives
        // 17, or 34 when doubled, and time 12 gives 10. The clamp keeps the bonus within 0 to 10
        // whatever time the client reports.
        int points = right ? 10 + std::clamp(10 - m.answerTime, 0, 10) : 0;
        if (p.doubled) points *= 2;
        p.score += points;
        log("game: quiz: \"%s\" answers question %d %s, %d point(s), score %d", c->name.c_str(), m.questionNo,
            right ? "right" : "wrong", points, p.score);
        send(*c, srv::U2GS_AnswerCommitRet{static_cast<int8_t>(right ? 0 : 1), points});
        sendQuizTop();
    });
    m_game.on<srv::U2GS_AnswerSpecial>([this, inWorld](srv::U2GS_AnswerSpecial& m) {
        Client* c = inWorld("quiz help");
        if (!c) return;
        QuizState& q = m_events.quiz;
        QuizState::Player& p = q.players[c->playerId];
        // The range of helpType is tested before it serves as an index, so the order of these
        // conditions must be kept. A help has to come before the player's answer to the question.
        const bool ok = q.phase == 2 && m.helpType >= 0 && m.helpType <= 2 && p.helps[m.helpType] > 0 &&
                        p.answered != q.question;
        if (ok) {
            --p.helps[m.helpType];
            // The other two helps are only counted down here, as the wrong answers to strike out
            // went to the client with the question itself.
            if (m.helpType == 2) p.doubled = true;
        } else {
            m_refused = true;
        }
        log("game: quiz: \"%s\" help %d %s", c->name.c_str(), m.helpType, ok ? "granted" : "refused");
        send(*c, srv::U2GS_AnswerSpecialRet{static_cast<int8_t>(ok ? 0 : 1)});
    });

    // ---- the world boss's damage list
    m_game.on<srv::U2GS_GetRankList>([this, inWorld](srv::U2GS_GetRankList& m) {
        Client* c = inWorld("boss rank list");
        if (!c) return;
        srv::GS2U_RankList_New r;
        // For another map the list stays empty, but it is still sent, so the request gets its
        // answer.
        if (m.mapDataId == m_options.events.bossMap) {
            for (const auto& [id, hit] : m_events.bossHits) {
                const auto ch = m_store.character(id);
                r.ranks.push_back(srv::bossRank{hit.first, ch ? ch->camp : 0, hit.second});
            }
            std::stable_sort(
                r.ranks.begin(), r.ranks.end(),
                [](const srv::bossRank& a, const srv::bossRank& b) { return a.value > b.value; });
        }
        log("game: world boss rank list of map %d for \"%s\": %zu row(s)", m.mapDataId, c->name.c_str(),
            r.ranks.size());
        send(*c, r);
    });

    // ---- the camp battlefield
    m_game.on<srv::U2GS_EnRollCampusBattle>([this, inWorld](srv::U2GS_EnRollCampusBattle&) {
        Client* c = inWorld("battlefield enrolment");
        if (!c) return;
        CampState& s = m_events.camp[c->playerId];
        // A new entry has state 0. An entry in any other state, including a finished fight not yet
        // left, refuses the enrolment.
        if (s.state != 0) {
            m_refused = true;
            log("game: camp battle: \"%s\" is enrolled already", c->name.c_str());
            return send(*c, srv::GS2U_BattleEnrollResult{-1, static_cast<int16_t>(m_options.events.campMap)});
        }
        s = CampState{};
        s.state = 1;
        s.next = after(kCampUnlookedSteps * m_options.events.campStepMs);
        log("game: camp battle state 1: \"%s\" enrolled for map %d", c->name.c_str(),
            m_options.events.campMap);
        send(*c, srv::GS2U_BattleEnrollResult{1, static_cast<int16_t>(m_options.events.campMap)});
    });
    m_game.on<srv::U2GS_requestEnrollInfo>([this, inWorld](srv::U2GS_requestEnrollInfo&) {
        Client* c = inWorld("battlefield enrolment info");
        if (!c) return;
        int enrolled = 0;
        // Counts the players waiting in states 1 and 2; those who have entered are no longer part
        // of the number.
        for (const auto& [id, s] : m_events.camp) enrolled += s.state == 1 || s.state == 2;
        // The battlefield opens two steps after the player last looked at the enrolment, so the
        // entry question does not come up over the enrolment dialog.
        auto own = m_events.camp.find(c->playerId);
        // Each look starts the two steps anew, replacing the ten set at enrolment. Once the
        // battlefield is open, a look changes nothing.
        if (own != m_events.camp.end() && own->second.state == 1)
            own->second.next = after(kCampLookSteps * m_options.events.campStepMs);
        send(*c, srv::GS2U_sendEnrollInfo{static_cast<int16_t>(enrolled), 20});
    });
    m_game.on<srv::U2GS_leaveCampusBattle>([this, inWorld](srv::U2GS_leaveCampusBattle&) {
        Client* c = inWorld("battlefield withdrawal");
        if (!c) return;
        auto it = m_events.camp.find(c->playerId);
        // Withdrawal is for players who have not entered yet; from the fight the way out is
        // U2GS_LeaveBattleScene.
        if (it == m_events.camp.end() || (it->second.state != 1 && it->second.state != 2)) {
            m_refused = true;
            return;
        }
        m_events.camp.erase(it);
        log("game: camp battle state 0: \"%s\" withdraws", c->name.c_str());
    });
    m_game.on<srv::U2GS_SureEnterBattle>([this, inWorld](srv::U2GS_SureEnterBattle&) {
        Client* c = inWorld("battlefield entry");
        if (!c) return;
        auto it = m_events.camp.find(c->playerId);
        if (it == m_events.camp.end() || it->second.state != 2) {
            m_refused = true;
            log("game: camp battle: \"%s\" may not enter", c->name.c_str());
            return send(*c, srv::GS2U_EnterBattleResult{-1});
        }
        CampState& s = it->second;
        s.state = 3;
        s.step = 0;
        s.barShown = false;
        // With steps of 1000 ms the bar shows 0:0 one second after the entry, then 1:0 at two
        // seconds, 3:2 at three and 5:9 at four.
        s.barAt = after(m_options.events.campStepMs);
        // The place to return to must be noted before moveTo overwrites the client's map and
        // position.
        s.returnMap = c->mapDataId;
        s.returnX = c->x;
        s.returnY = c->y;
        s.next = after(kCampLookSteps * m_options.events.campStepMs);
        log("game: camp battle state 3: \"%s\" enters map %d", c->name.c_str(), m_options.events.campMap);
        send(*c, srv::GS2U_EnterBattleResult{0});
        moveTo(*c, m_options.events.campMap, kCampX, kCampY);
        // Told in whole seconds and never 0: a step of 700 ms gives 1400 / 1000 = 1, and a step of
        // 200 ms is raised to 1.
        send(*c, srv::GS2U_LeftOpenTime{std::max(1, kCampLookSteps * m_options.events.campStepMs / 1000)});
    });
    m_game.on<srv::U2GS_RequestBattleResultList>([this, inWorld](srv::U2GS_RequestBattleResultList&) {
        Client* c = inWorld("battlefield result list");
        if (!c) return;
        if (auto own = m_events.camp.find(c->playerId);
            own != m_events.camp.end() && own->second.state == 3) {
            // Makes tickEvents send the list again with each new score and end the fight by the
            // time of the look. Every further look moves that time on.
            own->second.looked = true;
            own->second.lookedAt = EventClock::now();
        }
        sendCampResults(*c);
    });
    m_game.on<srv::U2GS_LeaveBattleScene>([this, inWorld](srv::U2GS_LeaveBattleScene&) {
        Client* c = inWorld("battlefield leave");
        if (!c) return;
        auto it = m_events.camp.find(c->playerId);
        if (it == m_events.camp.end() || c->mapDataId != m_options.events.campMap) {
            m_refused = true;
            return log("game: camp battle: \"%s\" is on no battlefield", c->name.c_str());
        }
        // Copied because the entry is erased before the return place is used.
        const CampState s = it->second;
        m_events.camp.erase(it);
        log("game: camp battle state 0: \"%s\" leaves for map %d", c->name.c_str(),
            s.returnMap ? s.returnMap : m_world.mapDataId);
        // Without a noted return map the player goes to the world's start map and point; map and
        // position are chosen by the same test, so they belong together.
        moveTo(*c, s.returnMap ? s.returnMap : m_world.mapDataId, s.returnMap ? s.returnX : m_world.startX,
               s.returnMap ? s.returnY : m_world.startY);
    });
}

}  // namespace devserver
