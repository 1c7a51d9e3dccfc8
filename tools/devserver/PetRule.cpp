// The development game server's companions: the roster on entering, the fighting companion
// beside the hero (sent out, rested, placed; one change a minute), card activation, level-up and
// break-through, skill study, the lucky draws, the wheel, collection achievements, teams, gifts,
// treasure hunts and the expedition with its stage fights. Every card change reaches the client
// as its card record (893) before the result, so the windows redraw from the new values.

#include <algorithm>
#include <chrono>
#include <ctime>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

constexpr int kTicketItem = 4127;     // one wheel draw
constexpr int kDrawMoney = 100;       // a paid lucky draw of kind 1
constexpr int kFreeDraws = 3;         // free lucky draws of kind 1
constexpr int kTicketDrawLimit = 10;  // wheel draws a ticket pays for
constexpr int kHuntEnergy = 10;       // companion energy per exploration
constexpr int kExpeditionFirstMap = 3500;
constexpr int kExpeditionStages = 5;  // one chapter: maps 3500 to 3504
constexpr int kMatchMap = 3700;       // the map of matched fights
constexpr int64_t kWildPack = 1;      // the monster team every matching offers
// A standing companion's place left of its master: far enough that its name and its master's,
// both centred over their feet, keep apart.
constexpr int kPetSideStep = 96;
// A matched fight against the pack is won when the team's ambits add up to at least this, for
// example two companions at 100 each.
constexpr int kWildPackPower = 200;
constexpr int64_t kClockOffset = 28800;            // the hunt clock runs 8 hours ahead of UTC
constexpr int64_t kTeamActorOffset = 100000000LL;  // expedition fighters' actor ids
// Where the hero waits on a stage map; the team stands on its row, slot 1 left of the hero, slot
// 2 right, and so on outwards, a step apart: wider than the longest companion name, so each
// name reads alone, and all five inside the arena's open ground (x 96 to 928).
constexpr int kStageHeroX = 640;
constexpr int kStageHeroY = 530;
constexpr int kStageRowY = 560;
constexpr int kStageStep = 130;

// The wheel's ten cells: item and count.
constexpr std::pair<int, int> kWheel[10] = {{7011, 5}, {1001, 3}, {7012, 3}, {4127, 1}, {7013, 2},
                                            {7017, 1}, {1001, 5}, {7014, 2}, {7018, 1}, {7019, 1}};
// The wheel's exchange slots 1..3: the sample content's offer set (roulette_shop row 0), told to
// the client as activity variant 12. The lucky wheel reads the same variant as its resets used, so
// the set a new hero is told is 0: its lucky wheel reads no reset.
struct WheelOffer {
    // The price is in wheel points. A draw earns 10 of them, so an offer at 30 costs the points of
    // three draws.
    int item, count, price;
};
constexpr int kWheelOfferSet = 0;
constexpr WheelOffer kWheelOffers[3] = {{7011, 5, 30}, {7012, 3, 60}, {1001, 5, 20}};
// What the lucky draws give, in turn.
constexpr std::pair<int, int> kDrawPool[6] = {{7011, 3}, {7012, 2}, {1001, 2},
                                              {7017, 1}, {7013, 2}, {4127, 1}};

// Milliseconds on the steady clock, which does not jump when the system time is set. Only the
// difference between two readings means something, and changeFighting uses it for the cool-down.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Seconds, unlike nowMs. Hunt starts and ends are stored on this shifted scale, so compare them
// with this clock and not with a plain time() value.
int64_t huntClock() {
    return static_cast<int64_t>(std::time(nullptr)) + kClockOffset;
}

// Life depends on the owner's level alone, so all of an owner's companions have the same: at level
// 10 it is 200 + 200 = 400.
int petLife(const PetOwner& o) {
    return 200 + 20 * o.level;
}

// Builds the record of one card with its own values. Level, name, experience and life are shared
// by all the owner's cards and travel in sharedRecord instead.
srv::AssistantPetInfo cardRecord(const PetCard& k) {
    srv::AssistantPetInfo a;
    a.petId = k.petId;
    a.petDataId = k.dataId;
    a.ambit = static_cast<int16_t>(k.ambit);
    a.ambitExp = k.ambitExp;
    a.location = static_cast<int8_t>(k.location);
    a.team = static_cast<int8_t>(k.team);
    a.giftLevel = static_cast<int8_t>(k.giftLevel);
    a.giftExp = k.giftExp;
    for (int s : k.skills) a.skills.push_back(srv::PetSkill{s, 0});
    return a;
}

// The values that belong to the owner rather than to one card. The caller picks the name, since
// nameOf needs a card's data id and the right card differs from call to call.
srv::UpdatePetProerty sharedRecord(const PetOwner& o, std::string name) {
    srv::UpdatePetProerty u;
    u.level = o.level;
    u.name = std::move(name);
    u.exp = o.exp;
    u.aiState = static_cast<int8_t>(o.aiState);
    u.life = u.maxLife = petLife(o);
    u.love = 100;
    u.autoComeback = static_cast<int8_t>(o.autoComeback ? 1 : 0);
    return u;
}

// Works out the whole report from the hunt's start, end and count on each call, so no event is
// stored and the same hunt yields a longer list as time passes. State is 0 under way and 1 when
// over; the collect and give-up handlers overwrite it with 2.
srv::GS2U_TreasureInfoList huntRecord(const PetHunt& h) {
    srv::GS2U_TreasureInfoList r;
    r.team = static_cast<int8_t>(h.team);
    r.mapId = static_cast<int16_t>(h.mapId);
    r.exploreCount = static_cast<int8_t>(h.count);
    r.startTime = static_cast<int32_t>(h.start);
    r.endTime = static_cast<int32_t>(h.end);
    const bool over = huntClock() >= h.end;
    r.state = static_cast<int8_t>(over ? 1 : 0);
    // One fight per exploration that has taken place, then the summary once it is over.
    const int64_t step = h.count > 0 ? (h.end - h.start) / h.count : 0;
    // With three explorations of 600 seconds the step is 600, and the fights fall at start + 600,
    // + 1200 and + 1800, the last one on the end itself. A count of 0 gives step 0 and no fights,
    // which also avoids the division.
    for (int i = 0; i < h.count; ++i) {
        const int64_t at = h.start + step * (i + 1);
        // The fights are in time order, so the first one still ahead ends the list.
        if (at > huntClock() && !over) break;
        srv::GS2U_TreasureInfo f;
        f.eventType = 1;
        f.fightResult = 0;
        f.eventTime = static_cast<int32_t>(at);
        // The monster alternates between ids 1 and 2 from one fight to the next.
        f.monsterId = static_cast<int16_t>(1 + i % 2);
        f.shownValue = 80;
        f.outcome = 1;
        f.yueli = 20;
        f.rewards.push_back(srv::itemInfo{7011, 2, 0});
        r.entries.push_back(std::move(f));
    }
    if (over) {
        srv::GS2U_TreasureInfo s;
        s.eventType = 2;
        s.eventTime = static_cast<int32_t>(h.end);
        s.yueli = 20 * h.count;
        // The summary is the sum of the fights, 2 of item 7011 each. The collect handler hands out
        // the same 2 * count, so a change to one must be made in the other.
        s.rewards.push_back(srv::itemInfo{7011, static_cast<int16_t>(2 * h.count), 0});
        r.entries.push_back(std::move(s));
    }
    return r;
}

}  // namespace

// Shows the companion at location 1 to its owner and, if asked, to the neighbours. It reads the
// roster as it stands, so callers update the card's location first. With no companion fighting it
// sends nothing.
void DevServer::sendPetActor(Client& c, bool toNeighbours) {
    PetOwner& o = m_pets.of(c.playerId);
    const PetCard* k = o.at(1);
    if (!k) return;
    srv::LookInfoPet p;
    p.petId = k->petId;
    p.masterId = c.playerId;
    p.petDataId = static_cast<int16_t>(k->dataId);
    p.name = m_pets.nameOf(o, k->dataId);
    p.life = p.lifeMax = petLife(o);
    p.lifePercent = 100;
    p.level = static_cast<int16_t>(o.level);
    p.quality = static_cast<int16_t>(k->ambit);
    // Beside the hero, to its left.
    p.x = p.targetX = static_cast<int16_t>(std::max(0, c.x - kPetSideStep));
    p.y = p.targetY = static_cast<int16_t>(c.y);
    p.speed = 200;
    srv::LookInfoPetList list;
    list.pets.push_back(p);
    send(c, list);
    if (toNeighbours)
        for (Client* n : neighbours(c)) send(*n, list);
}

// The other direction of sendPetActor: the client is shown the companions that already stand
// beside its neighbours, one list message for each, and the neighbours are told nothing.
void DevServer::showNeighbourPets(Client& c) {
    for (Client* n : neighbours(c)) {
        if (!m_pets.has(n->playerId)) continue;
        PetOwner& o = m_pets.of(n->playerId);
        const PetCard* k = o.at(1);
        if (!k) continue;
        srv::LookInfoPet p;
        p.petId = k->petId;
        p.masterId = n->playerId;
        p.petDataId = static_cast<int16_t>(k->dataId);
        p.name = m_pets.nameOf(o, k->dataId);
        p.life = p.lifeMax = petLife(o);
        p.lifePercent = 100;
        p.level = static_cast<int16_t>(o.level);
        p.quality = static_cast<int16_t>(k->ambit);
        // Near the left edge the place is held at 0: a master at x 50 has its companion at 0, one
        // at x 500 has it at 404.
        p.x = p.targetX = static_cast<int16_t>(std::max(0, n->x - kPetSideStep));
        p.y = p.targetY = static_cast<int16_t>(n->y);
        p.speed = 200;
        send(c, srv::LookInfoPetList{{p}});
    }
}

// Only removes the actor from the screens of the owner and its neighbours. The card's location is
// the caller's to change, and the id is passed in so that the call does not depend on which card
// stands at location 1 at that moment.
void DevServer::takePetActor(Client& c, int64_t petId) {
    send(c, srv::PetTakeBack{petId});
    for (Client* n : neighbours(c)) send(*n, srv::PetTakeBack{petId});
}

// At most five other owners in the order teamPowers gives them, then the wild pack. The list is
// therefore never empty and holds up to six entries. The match window and the fight request both
// build it here, so they agree on ids and powers.
std::vector<std::pair<int64_t, int>> DevServer::opponentsOf(int64_t playerId) {
    std::vector<std::pair<int64_t, int>> out;
    for (const auto& [id, power] : m_pets.teamPowers())
        if (id != playerId && out.size() < 5) out.emplace_back(id, power);
    out.emplace_back(kWildPack, kWildPackPower);
    return out;
}

void DevServer::announceWheel(Client& c, int item, int count) {
    // Every other player's wheel ticker shows the win (a system message of type 6).
    const std::string text =
        c.name + " wins " + m_pets.itemName(item) + " x" + std::to_string(count) + " on the wheel";
    for (Client* o : inWorld())
        if (o != &c) send(*o, srv::SysMessage{6, text});
}

// Refused only when the energy is already full. The result message goes out in both cases, the new
// energy only when it changed.
void DevServer::buyPetEnergy(Client& c) {
    PetOwner& o = m_pets.of(c.playerId);
    const bool ok = o.power < PetBook::kMaxEnergy;
    if (ok) {
        // The sum is cut at the maximum, so a purchase close to the top adds less than the full
        // amount.
        o.power = std::min(PetBook::kMaxEnergy, o.power + PetBook::kEnergyBought);
        m_pets.save(c.playerId);
    }
    log("game: client %d: \"%s\" buys companion energy: %s, now %d", c.serial, c.name.c_str(),
        ok ? "done" : "full", o.power);
    m_refused = !ok;
    send(c, srv::GS2U_AddPhyPowerByMoneyResult{static_cast<int8_t>(ok ? 0 : -1), 1});
    if (ok) send(c, srv::GS2U_PetVigour{static_cast<int16_t>(o.power), 0});
}

// Reports hunts that have ended to owners in the world. A hunt that ends while its owner is away
// keeps told unset, so a later call reports it once the owner is back.
void DevServer::finishHunts() {
    const int64_t now = huntClock();
    for (Client* c : inWorld()) {
        if (!m_pets.has(c->playerId)) continue;
        for (PetHunt& h : m_pets.of(c->playerId).hunts) {
            // The told flag keeps repeated calls from sending the same report again. Collected and
            // given-up hunts are passed over as well.
            if (h.taken || h.told || now < h.end) continue;
            h.told = true;
            send(*c, huntRecord(h));
            log("game: client %d: \"%s\"'s hunt on map %d is over", c->serial, c->name.c_str(), h.mapId);
        }
    }
}

void DevServer::sendExpedition(Client& c) {
    PetOwner& o = m_pets.of(c.playerId);
    srv::GS2U_ExpeditionUi r;
    // Stages count from 0, so stage 0 is map 3500 and stage 4 is map 3504. The limit keeps a
    // larger stored stage on the last map.
    r.stageId = kExpeditionFirstMap + std::min(o.stage, kExpeditionStages - 1);
    for (const PetCard& k : o.cards) r.pets.push_back(srv::petData{k.dataId, 100});
    for (const auto& [data, slot] : o.pveTeam) r.pveTeam.push_back(srv::teamPetData{data, slot});
    for (const auto& [data, slot] : o.pvpTeam) r.pvpTeam.push_back(srv::teamPetData{data, slot});
    send(c, r);
}

// Returns true only for the exact text it handles; false leaves the text to the caller.
bool DevServer::petCommand(Client& c, const std::string& text) {
    if (text != "@expedition") return false;
    log("game: client %d: \"%s\" opens the expedition by command", c.serial, c.name.c_str());
    sendExpedition(c);
    return true;
}

void DevServer::petsLeave(Client& c) {
    if (!m_pets.has(c.playerId)) return;
    PetOwner& o = m_pets.of(c.playerId);
    // A hero that goes off line in a fight comes back where it stood before it.
    if (o.expeditionMap && o.returnMap) m_store.savePosition(c.playerId, o.returnMap, o.returnX, o.returnY);
    // Cleared whether or not a place was saved. A value left here would make the next expedition
    // request answer that a fight is already under way.
    o.expeditionMap = 0;
}

// Takes the hero and its fighting companion off the neighbours' screens. It must run before the
// client's map and position change, as toFight does, because the neighbours are looked up from
// where the client is now.
void DevServer::leaveMapView(Client& c) {
    srv::ActorDisapearList gone;
    gone.actorIds = {c.playerId};
    if (const PetCard* k = m_pets.of(c.playerId).at(1)) gone.actorIds.push_back(k->petId);
    for (Client* n : neighbours(c)) send(*n, gone);
    convoyLeave(c);
}

// Sends everything the client needs about companions on entering, and creates the starting roster
// on the first visit. The roster goes out before the out-fight answer, because that answer names a
// card by its id.
void DevServer::sendPets(Client& c) {
    bool known = false;
    PetOwner& o = m_pets.of(c.playerId, &known);
    if (!known) {
        // A character first seen gets its starting companions; the first one fights.
        std::vector<int> start = m_world.startPets;
        // A preset with the character's name and a list of its own replaces the world's default
        // list. If several presets match, the last one counts.
        for (const PresetCharacter& p : m_world.presets)
            if (p.name == c.name && !p.pets.empty()) start = p.pets;
        // They make team 1 and the expedition's stage team, so hunts and stages can start at once.
        for (int data : start)
            if (PetCard* k = m_pets.add(c.playerId, data)) {
                // The card is already in the roster here, so a size of 1 means it is the first. If
                // add gives no card for an id, the next one that succeeds becomes the fighter.
                k->location = o.cards.size() == 1 ? 1 : 0;
                // The size also serves as the stage slot: the first card takes slot 1, the fifth
                // slot 5. Further starting cards are owned but join neither team.
                if (o.cards.size() <= 5) {
                    k->team = 1;
                    o.pveTeam.emplace_back(data, static_cast<int>(o.cards.size()));
                }
            }
        m_pets.save(c.playerId);
        // The fight points went out before the first companion came.
        if (o.at(1)) sendFightPoints(c);
    }
    // Collecting or giving up a hunt only flags it as taken. The flagged ones leave the list here,
    // before the hunts are sent.
    o.hunts.erase(std::remove_if(o.hunts.begin(), o.hunts.end(), [](const PetHunt& h) { return h.taken; }),
                  o.hunts.end());
    srv::PetProperty all;
    const PetCard* fighting = o.at(1);
    // The name follows the fighting card, else the first card owned, else data id 0 for an empty
    // roster.
    const srv::UpdatePetProerty shared =
        sharedRecord(o, m_pets.nameOf(o, fighting          ? fighting->dataId
                                         : o.cards.empty() ? 0
                                                           : o.cards[0].dataId));
    // The roster message has the same shared fields as the separate update. Copying them from one
    // record keeps the two messages in step when a formula such as petLife changes.
    all.level = shared.level;
    all.name = shared.name;
    all.exp = shared.exp;
    all.aiState = shared.aiState;
    all.life = shared.life;
    all.maxLife = shared.maxLife;
    all.love = shared.love;
    all.autoComeback = shared.autoComeback;
    all.petPower = static_cast<int16_t>(o.power);
    for (const PetCard& k : o.cards) all.pets.push_back(cardRecord(k));
    send(c, all);
    // The roster carries places only: the client takes the card that fights beside the hero (its
    // companion head, the hero's companion) from an out-fight answer.
    if (const PetCard* k = o.at(1)) send(c, srv::PetOutFight_Result{1, k->petId});
    send(c, srv::GS2U_PetVigour{static_cast<int16_t>(o.power), 0});
    // A known roster's companion came with the map already.
    if (!known) sendPetActor(c, true);
    // The wheel's cells and points, its exchange offers and ticket draws, the shop's draws, the
    // hunts under way.
    sendWheel(c);
    // The lucky wheel tells its own counters on these indexes.
    if (!luckyWheel(c)) {
        send(c, srv::ActVariantData{12, kWheelOfferSet});
        send(c, srv::ActVariantData{13, o.ticketDraws});
        send(c, srv::ActVariantData{14, 0});
    }
    sendLuckyDraw(c);
    srv::GS2U_teamTreasureList hunts;
    for (const PetHunt& h : o.hunts) hunts.hunts.push_back(huntRecord(h));
    send(c, hunts);
    if (const PetCard* k = o.at(1))
        log("game: client %d: \"%s\" has %zu companion(s), %d fights", c.serial, c.name.c_str(),
            o.cards.size(), k->dataId);
    else
        log("game: client %d: \"%s\" has %zu companion(s), none fights", c.serial, c.name.c_str(),
            o.cards.size());
}

// Sends either the lucky wheel or this plain one. The points in this message are the balance the
// exchange slots are paid from, so it is sent again after each turn of the wheel.
void DevServer::sendWheel(Client& c) {
    if (luckyWheel(c)) return sendLuckyWheel(c);
    srv::GS2U_wheelInfo wheel;
    for (int i = 0; i < 10; ++i)
        wheel.wheelList.push_back(
            srv::wheel{0, static_cast<int8_t>(i), kWheel[i].first, kWheel[i].second, 0, 0});
    wheel.points = m_pets.of(c.playerId).wheelPoints;
    send(c, wheel);
}

// The client's counters and the shop's contents in one message. It changes nothing and can be sent
// at any time; the draw handler sends it again after each draw so that the used free draws show.
void DevServer::sendLuckyDraw(Client& c) {
    const PetOwner& o = m_pets.of(c.playerId);
    srv::GS2U_LuckyDrawInfo info;
    info.freeUsedCount = o.freeDraws;
    // The shop refreshes in an hour; the paid draws wait for nothing.
    info.shopTime1 = o.freeDraws < kFreeDraws ? 0 : 3600;
    for (int row = 1; row <= 6; ++row) info.shopItems.push_back(srv::shopItemInfo{row, 5});
    // Only the first four entries of the pool of six are shown as gifts. The cells are numbered
    // from 1, so cell 4 shows pool entry 3, one of item 7017.
    for (int cell = 1; cell <= 4; ++cell)
        info.gifts.push_back(srv::giftItemInfo{cell, kDrawPool[cell - 1].first, kDrawPool[cell - 1].second});
    send(c, info);
}

// Moves a card to a location, where 1 is the place beside the hero. On refusal it returns false
// and sets result; on success result is left as the caller set it. Removal of the old actor, card
// records, then the new actor go out in that order, and the caller sends the final answer.
bool DevServer::changeFighting(Client& c, PetCard& card, int location, int& result, bool outFight) {
    PetOwner& o = m_pets.of(c.playerId);
    const int64_t now = nowMs();
    // A change time of 0 means no change yet, so the first one is never held back.
    const bool cooling = o.changedAtMs != 0 && now - o.changedAtMs < m_options.petCoolDownMs;
    // The cool-down covers moves into location 1 and moves out of it. Moving a card between the
    // other locations is free at any time.
    if (location == 1 || card.location == 1) {
        if (location == 1 && card.location == 1) {
            // The two requests number this refusal differently, so the flag picks the code that
            // fits the caller's answer message.
            result = outFight ? -2 : -3;  // it fights already
            return false;
        }
        if (cooling) {
            result = -4;
            return false;
        }
    }
    const bool fightChange = location == 1 || card.location == 1;
    if (fightChange) {
        // Must come before any location is changed: afterwards at(1) would find the new card, and
        // the old actor would stay on the screens.
        if (const PetCard* old = o.at(1)) takePetActor(c, old->petId);
        o.changedAtMs = now;
    }
    std::vector<PetCard*> changed{&card};
    // The card that held the place goes to location 0. With A fighting and B sent out, A gets 0
    // and B gets 1, and both records are sent. The second test covers a card put where it already
    // stands, which must not be displaced by itself.
    if (PetCard* there = o.at(location); there && there != &card) {
        there->location = 0;
        changed.push_back(there);
    }
    card.location = location;
    m_pets.save(c.playerId);
    for (PetCard* k : changed) send(c, cardRecord(*k));
    if (fightChange) {
        // Runs after the locations are set, because it shows whichever card is at location 1. If
        // the fighter was moved away and nobody replaced it, nothing is shown and only the fight
        // points change.
        sendPetActor(c, true);
        sendFightPoints(c);
    }
    log("game: client %d: \"%s\" puts companion %d at location %d", c.serial, c.name.c_str(), card.dataId,
        location);
    return true;
}

// Registers the handlers for the companion messages. The helper lambdas are local and captured by
// value, since the handlers run long after this function has returned. Most handlers follow one
// pattern: find the client, check from the first failing rule down, change and save, send the
// changed values, then the result.
void DevServer::setUpPets() {
    m_pets.attach(m_store.handle());
    // Gives the client whose message is being handled, or null before it has a character in the
    // world. On null the request is marked as refused and the handler leaves without an answer.
    // Inside this function the name hides the member inWorld(), which lists all players.
    auto inWorld = [this]() -> Client* {
        Client& c = *m_current;
        if (c.playerId) return &c;
        m_refused = true;
        log("game: client %d: companion request outside the world ignored", c.serial);
        return nullptr;
    };

    // Answers 1 when the companion goes out and -1 for a card the hero does not own. The other
    // refusals come from changeFighting: -2 if it fights already, -4 during the cool-down.
    m_game.on<srv::PetOutFight>([this, inWorld](srv::PetOutFight& m) {
        Client* c = inWorld();
        if (!c) return;
        PetCard* k = m_pets.of(c->playerId).card(m.petId);
        int result = 1;
        if (!k)
            result = -1;
        else if (!changeFighting(*c, *k, 1, result, true))
            log("game: client %d: \"%s\" cannot send companion %d out: %d", c->serial, c->name.c_str(),
                k->dataId, result);
        send(*c, srv::PetOutFight_Result{static_cast<int8_t>(result), m.petId});
    });

    // Resting neither checks the cool-down nor restarts it. After a rest, sending a companion out
    // is still measured from the last change made through changeFighting.
    m_game.on<srv::PetTakeRest>([this, inWorld](srv::PetTakeRest& m) {
        Client* c = inWorld();
        if (!c) return;
        PetCard* k = m_pets.of(c->playerId).card(m.petId);
        int result = 1;
        if (!k) {
            result = -1;
        } else if (k->location != 1) {
            // Only the companion at location 1 can rest; a card on another position is refused and
            // keeps its place.
            result = -2;
        } else {
            takePetActor(*c, k->petId);
            k->location = 0;
            m_pets.save(c->playerId);
            send(*c, cardRecord(*k));
            sendFightPoints(*c);
            log("game: client %d: \"%s\" rests companion %d", c->serial, c->name.c_str(), k->dataId);
        }
        send(*c, srv::PetTakeRest_Result{static_cast<int8_t>(result), m.petId});
    });

    // Accepts locations 0 to 7: 0 is no position, 1 the fighting place, 2 to 7 the positions with
    // levels. Success is 0 here, not 1 as for sending out, and changeFighting adds -3 and -4 to
    // the refusals.
    m_game.on<srv::U2GS_setPetFightLocation>([this, inWorld](srv::U2GS_setPetFightLocation& m) {
        Client* c = inWorld();
        if (!c) return;
        PetCard* k = m_pets.of(c->playerId).card(m.petId);
        int result = 0;
        if (!k)
            result = -1;
        else if (m.location < 0 || m.location > 7)
            result = -2;
        else if (changeFighting(*c, *k, m.location, result, false))
            result = 0;
        send(*c, srv::GS2U_setPetFightLocationReslut{static_cast<int8_t>(result)});
    });

    // The checks run in order: -1 for a card already owned, -2 for an id that cannot be activated,
    // -3 for too few items. The first one that fails decides the answer.
    m_game.on<srv::U2GS_ActivePet>([this, inWorld](srv::U2GS_ActivePet& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        int result = 0;
        const PetWay* way = m_pets.way(m.petDataId);
        // A companion without a listed way has cost {0, 0}. An item of 0 switches off both the bag
        // check and the payment.
        const auto [item, count] = way ? way->cost() : std::pair{0, 0};
        if (o.byData(m.petDataId))
            result = -1;
        else if (m.petDataId <= 0 || (m_pets.hasAmbit() && !m_pets.firstAmbit(m.petDataId)))
            result = -2;
        else if (item > 0 && m_items.count(c->playerId, item) < count)
            result = -3;
        else if (PetCard* k = m_pets.add(c->playerId, m.petDataId)) {
            // The items are taken only once add has returned a card, so a failed add costs the
            // player nothing.
            if (item > 0) {
                sendBagChanges(*c, m_items.take(c->playerId, item, count));
                log("game: client %d: \"%s\" gives %d of item %d for companion %d", c->serial,
                    c->name.c_str(), count, item, static_cast<int>(m.petDataId));
            }
            m_pets.save(c->playerId);
            send(*c, cardRecord(*k));
        }
        log("game: client %d: \"%s\" activates companion %d: %d", c->serial, c->name.c_str(),
            static_cast<int>(m.petDataId), result);
        send(*c, srv::GS2U_ActivePetReslut{static_cast<int8_t>(result)});
    });

    // raise() decides and changes the card; this handler pays. It gives raise the item count and
    // money as plain numbers and gets the costs back through cost and money, which are acted on
    // only when the result is done.
    m_game.on<srv::U2GS_petBreak>([this, inWorld](srv::U2GS_petBreak& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        PetCard* k = o.card(m.petId);
        PetBreakResult r = PetBreakResult::noCard;
        if (k) {
            std::vector<std::pair<int, int>> cost;
            int money = 0;
            // raise() overwrites the ambit, so the old value is kept for the comparison below and
            // for the log.
            const int before = k->ambit;
            r = m_pets.raise(*k, m.itemId, m.itemCount, m_items.count(c->playerId, m.itemId),
                             m_items.of(c->playerId).money, cost, money);
            if (r == PetBreakResult::done) {
                for (const auto& [item, count] : cost)
                    sendBagChanges(*c, m_items.take(c->playerId, item, count));
                if (money > 0) {
                    // setMoney takes the new balance, not a difference, so the price is subtracted
                    // from the current balance here.
                    m_items.setMoney(c->playerId, m_items.of(c->playerId).money - money);
                    sendMoney(*c);
                }
                m_pets.save(c->playerId);
                send(*c, cardRecord(*k));
                send(*c, sharedRecord(o, m_pets.nameOf(o, k->dataId)));
                // The hundreds of the ambit are its grade. Going from 190 to 200 crosses into a
                // new grade and is reported; going from 150 to 160 is not.
                if (k->location == 1 && k->ambit / 100 != before / 100)
                    send(*c, srv::GS2U_BroadCastPetAmbit{k->petId, static_cast<int16_t>(k->ambit)});
                // Fight points are sent again only for the fighting companion; raising a card
                // elsewhere leaves them alone.
                if (k->location == 1) sendFightPoints(*c);
            }
            log("game: client %d: \"%s\" raises companion %d from %d to %d (exp %d): %d", c->serial,
                c->name.c_str(), k->dataId, before, k->ambit, k->ambitExp, static_cast<int>(r));
        }
        send(*c, srv::GS2U_petBreakReslut{static_cast<int8_t>(r)});
    });

    // Adds a skill to a card, at most once for each skill id. The answer is 1 when learnt, -1 for
    // an unknown card, -2 for a skill it already has and -3 for an id of 0 or less.
    m_game.on<srv::PetLearnSkill>([this, inWorld](srv::PetLearnSkill& m) {
        Client* c = inWorld();
        if (!c) return;
        PetCard* k = m_pets.of(c->playerId).card(m.petId);
        int result = 1;
        if (!k)
            result = -1;
        else if (m.skillId <= 0)
            result = -3;
        else if (std::find(k->skills.begin(), k->skills.end(), m.skillId) != k->skills.end())
            result = -2;
        else {
            k->skills.push_back(m.skillId);
            m_pets.save(c->playerId);
        }
        send(*c, srv::PetLearnSkill_Result{static_cast<int8_t>(result), m.petId, m.skillId, m.skillId});
    });

    // Computes the fighting companion's attributes on demand; none of them is stored. Without a
    // fighter the answer carries an empty list.
    m_game.on<srv::U2GS_QueryPetProperty>([this, inWorld](srv::U2GS_QueryPetProperty&) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        srv::GS2U_PetPropertyResult r;
        if (const PetCard* k = o.at(1)) {
            // At ambit 250 and level 10, q is 2 and step is 50, so base is 40 + 200 + 20 = 260 and
            // the halved values are 130. An ambit below 100 still counts as q 1.
            const int q = std::max(1, k->ambit / 100), step = k->ambit % 100;
            const int base = 20 * q + 4 * step + 2 * o.level;
            // life, attacks, defences, hit, dodge, critical
            const std::pair<int, int> values[] = {{1, petLife(o)}, {3, base}, {4, base},  {5, base / 2},
                                                  {6, 90},         {7, 10},   {8, 5 + q}, {20, base / 2}};
            for (const auto& [kind, value] : values)
                r.properties.push_back(srv::CharPropertyData{static_cast<int8_t>(kind), value});
        }
        send(*c, r);
    });

    // The companion's AI state, its return mode and its name.
    m_game.on<srv::ChangePetAIState>([this, inWorld](srv::ChangePetAIState& m) {
        Client* c = inWorld();
        if (!c) return;
        // Valid states are 1 to 3. Any other value is dropped without an answer, while an accepted
        // one is sent back as the confirmation.
        if (m.aiState < 1 || m.aiState > 3) {
            m_refused = true;
            return log("game: client %d: companion AI state %d dropped", c->serial,
                       static_cast<int>(m.aiState));
        }
        m_pets.of(c->playerId).aiState = m.aiState;
        m_pets.save(c->playerId);
        send(*c, srv::ChangePetAIState{m.aiState});
    });
    m_game.on<srv::ChangePetComebackModel>([this, inWorld](srv::ChangePetComebackModel& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        o.autoComeback = m.autoComeback != 0;
        m_pets.save(c->playerId);
        send(*c, srv::ChangePetComebackModel{m.petId, static_cast<int8_t>(o.autoComeback ? 1 : 0)});
    });
    m_game.on<srv::PetComeBackByHand>([this, inWorld](srv::PetComeBackByHand& m) {
        Client* c = inWorld();
        if (!c) return;
        const PetCard* k = m_pets.of(c->playerId).at(1);
        // Only the companion that is out can be called back. An id of any other card gets -1, and
        // so does the request when none fights.
        const bool out = k && k->petId == m.petId;
        // The companion comes back to its master's side.
        if (out) sendPetActor(*c, true);
        send(*c, srv::PetComeBackByHandResult{m.petId, static_cast<int8_t>(out ? 1 : -1)});
    });
    // One name is kept per owner, not per card. The card id in the request only has to belong to
    // the hero; the rename shows on whichever companion is out.
    m_game.on<srv::PetChangeName>([this, inWorld](srv::PetChangeName& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        // The length limit of 18 counts bytes, because it uses size(): a name in three-byte UTF-8
        // characters can have six of them. The checks stop at the first failure.
        int result = 1;
        if (!o.card(m.petId))
            result = -5;
        else if (m.name.empty())
            result = -1;
        else if (m.name.size() > 18)
            result = -2;
        else if (hasControlBytes(m.name) || m.name.find_first_of("<>/\\%") != std::string::npos)
            result = -3;
        if (result == 1) {
            o.name = m.name;
            m_pets.save(c->playerId);
            // The name shows over the companion for everyone on the map.
            if (const PetCard* k = o.at(1)) {
                // The actor is addressed by the fighting card's id, which may differ from the id
                // in the request.
                send(*c, srv::PetChangeName{k->petId, o.name});
                for (Client* n : neighbours(*c)) send(*n, srv::PetChangeName{k->petId, o.name});
            }
        }
        log("game: client %d: \"%s\" renames its companion: %d", c->serial, c->name.c_str(), result);
        send(*c,
             srv::PetChangeName_Result{static_cast<int8_t>(result), result == 1 ? o.name : std::string()});
    });

    // ---- the shop's lucky draws
    m_game.on<srv::U2GS_OpenLuckyDraw>([this, inWorld](srv::U2GS_OpenLuckyDraw&) {
        if (Client* c = inWorld()) sendLuckyDraw(*c);
    });
    // Nothing is drawn or changed by a refresh; the client gets the current state again, as on
    // opening.
    m_game.on<srv::U2GS_refreshLuckyDraw>([this, inWorld](srv::U2GS_refreshLuckyDraw&) {
        if (Client* c = inWorld()) sendLuckyDraw(*c);
    });

    // Pays for one or ten draws, hands out the items, then sends the gift list and the new
    // counters. Kinds other than 1 and 2 get tip -3, and too little money gets tip -1.
    m_game.on<srv::U2GS_buyLuckyGift>([this, inWorld](srv::U2GS_buyLuckyGift& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        if (m.kind != 1 && m.kind != 2) {
            send(*c, srv::GS2U_LuckyDrawTips{-3});
            return;
        }
        // Option 2 is the ten-fold draw; any other option counts as a single one.
        const int draws = m.option == 2 ? 10 : 1;
        // Kind 1 is free while free draws are left, then paid in money; kind 2 is paid in gold,
        // which this server does not count.
        int cost = 0;
        if (m.kind == 1) {
            // Only a single draw can be free. Ten draws cost the full 1000 even while free ones
            // are left, and they do not use those up.
            const int free = draws == 1 && o.freeDraws < kFreeDraws ? 1 : 0;
            cost = (draws - free) * kDrawMoney;
            // Checked before the free counter, the money or the bag is touched, so a refused draw
            // leaves everything as it was.
            if (m_items.of(c->playerId).money < cost) {
                send(*c, srv::GS2U_LuckyDrawTips{-1});
                return;
            }
            o.freeDraws += free;
        }
        if (cost > 0) {
            m_items.setMoney(c->playerId, m_items.of(c->playerId).money - cost);
            sendMoney(*c);
        }
        srv::GS2U_LuckyDrawGift gift;
        for (int i = 0; i < draws; ++i) {
            // The pool position comes from the stored counters, not from chance. A hero starting
            // at 0 points gets entries 0, 2 and 4 from its three free draws, because each moves
            // both the points and the free counter. Paid draws then step by one: entry 0, then 1.
            const auto& [item, count] = kDrawPool[(o.wheelPoints / 10 + o.freeDraws + i) % 6];
            sendBagChanges(*c, m_items.add(c->playerId, item, count));
            gift.items.push_back(srv::RequestGetItem{item, count});
        }
        // Lucky draws earn wheel points too, 10 each. They are added after the loop because inside
        // it i already does the stepping.
        o.wheelPoints += 10 * draws;
        m_pets.save(c->playerId);
        log("game: client %d: \"%s\" draws %d from lucky draw %d (cost %d)", c->serial, c->name.c_str(),
            draws, static_cast<int>(m.kind), cost);
        send(*c, gift);
        sendLuckyDraw(*c);
    });

    // ---- the wheel: the server picks the cell
    auto wheelDraw = [this](Client& c, int& cell) {
        // One turn, shared by the single and the ten-fold request: it takes a ticket if one
        // applies, picks the cell, adds the prize to the bag and saves. The caller gets the prize
        // as its return value and the cell through the parameter.
        PetOwner& o = m_pets.of(c.playerId);
        // A ticket is used only while fewer than ten ticket draws are counted and the bag holds
        // one. Otherwise the turn goes on and neither the bag nor the counter changes for it.
        if (o.ticketDraws < kTicketDrawLimit && m_items.count(c.playerId, kTicketItem) > 0) {
            sendBagChanges(c, m_items.take(c.playerId, kTicketItem, 1));
            ++o.ticketDraws;
        }
        // The cells come round in a fixed order, so a run knows where the wheel stops.
        cell = static_cast<int>((o.wheelPoints / 10 * 3 + 7) % 10);
        // Added only after the cell was computed from the old points. From 0 points the cells are
        // 7, 0, 3, 6, 9, 2, 5, 8, 1, 4: a step of 3 on ten cells visits each once before
        // repeating.
        o.wheelPoints += 10;
        sendBagChanges(c, m_items.add(c.playerId, kWheel[cell].first, kWheel[cell].second));
        m_pets.save(c.playerId);
        return kWheel[cell];
    };
    m_game.on<srv::U2GS_wheelStart>([this, inWorld, wheelDraw](srv::U2GS_wheelStart&) {
        Client* c = inWorld();
        if (!c) return;
        // While the lucky wheel applies it handles the whole turn, and none of the plain wheel's
        // points or tickets are touched here.
        if (luckyWheel(*c)) return spinLuckyWheel(*c);
        int cell = 0;
        const auto prize = wheelDraw(*c, cell);
        log("game: client %d: \"%s\" turns the wheel: cell %d (item %d)", c->serial, c->name.c_str(), cell,
            prize.first);
        send(*c, srv::U2GS_wheelResult{0, prize.first, cell});
        // The wheel's refreshed cells and points end the draw on the client.
        sendWheel(*c);
        announceWheel(*c, prize.first, prize.second);
    });
    m_game.on<srv::U2GS_WheelTenTime>([this, inWorld, wheelDraw](srv::U2GS_WheelTenTime&) {
        Client* c = inWorld();
        if (!c) return;
        srv::GS2U_WheelTenTimeResult r;
        // Each turn looks for its own ticket, so ten turns may use several. As ten consecutive
        // turns pass over all ten cells, the result holds every prize of the wheel once.
        for (int i = 0; i < 10; ++i) {
            int cell = 0;
            const auto prize = wheelDraw(*c, cell);
            r.items.push_back(srv::wheelItem{prize.first, static_cast<int16_t>(prize.second)});
        }
        log("game: client %d: \"%s\" turns the wheel ten times", c->serial, c->name.c_str());
        // The result goes first, then the refreshed wheel, then one announcement to the other
        // players for each prize.
        send(*c, r);
        sendWheel(*c);
        for (const srv::wheelItem& w : r.items) announceWheel(*c, w.itemId, w.count);
    });
    m_game.on<srv::U2GS_WheelExchange>([this, inWorld](srv::U2GS_WheelExchange& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        // The client numbers its three exchange slots 1 to 3.
        if (m.entry < 1 || m.entry > 3) return send(*c, srv::GS2U_WheelExchangeResult{-2, o.wheelPoints});
        // Slot 2 reads entry 1 of the table: three of item 7012 for 60 points. The range check
        // above must stay before this line.
        const WheelOffer& offer = kWheelOffers[m.entry - 1];
        if (o.wheelPoints < offer.price) return send(*c, srv::GS2U_WheelExchangeResult{-1, o.wheelPoints});
        o.wheelPoints -= offer.price;
        sendBagChanges(*c, m_items.add(c->playerId, offer.item, offer.count));
        log("game: client %d: \"%s\" exchanges wheel slot %d for item %d", c->serial, c->name.c_str(),
            static_cast<int>(m.entry), offer.item);
        m_pets.save(c->playerId);
        send(*c, srv::GS2U_WheelExchangeResult{0, o.wheelPoints});
    });

    // ---- achievements and combinations: one collection achievement per card owned
    m_game.on<srv::U2GS_OpenPetAchieve>([this, inWorld](srv::U2GS_OpenPetAchieve&) {
        Client* c = inWorld();
        if (!c) return;
        srv::GS2U_AllPetAchieve r;
        // A card with data id 12 and ambit 250 is reported as achievement 12001 at level 2. Ambits
        // below 100 count as level 1. The list is built from the cards on each request, so no
        // progress is stored.
        for (const PetCard& k : m_pets.of(c->playerId).cards)
            r.achievements.push_back(srv::petAchieve{k.dataId * 1000 + 1, std::max(1, k.ambit / 100)});
        send(*c, r);
    });
    m_game.on<srv::U2GS_OpenPetComb>([this, inWorld](srv::U2GS_OpenPetComb&) {
        if (Client* c = inWorld()) send(*c, srv::GS2U_PetCombInfo{});
    });

    // ---- teams
    m_game.on<srv::U2GS_SetPetTeam>([this, inWorld](srv::U2GS_SetPetTeam& m) {
        // The ids in this message are data ids, not card ids, both in the request and in the
        // answer. A team is stored as a number on each card, so a card belongs to one team at
        // most, and joining team 2 takes it out of team 1.
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        int result = 0;
        if (m.team < 1 || m.team > 3)
            result = -1;
        else if (m.petIds.size() > 5)
            result = -3;
        else
            for (int32_t id : m.petIds)
                if (!o.byData(id)) result = -2;
        // All ids have been checked by now, so one unknown companion leaves every team unchanged.
        // It also means byData cannot return null below.
        if (result == 0) {
            // The old members are released first, so the request replaces the team. An empty list
            // simply dissolves it.
            for (PetCard& k : o.cards)
                if (k.team == m.team) k.team = 0;
            for (int32_t id : m.petIds) o.byData(id)->team = m.team;
            m_pets.save(c->playerId);
        }
        srv::GS2U_SetPetTeamResult r;
        r.result = static_cast<int8_t>(result);
        // The answer lists all three teams whatever the result, because a change to one team can
        // take members from another.
        for (int t = 1; t <= 3; ++t) {
            srv::U2GS_SetPetTeam team;
            team.team = static_cast<int8_t>(t);
            for (const PetCard& k : o.cards)
                if (k.team == t) team.petIds.push_back(k.dataId);
            r.teams.push_back(std::move(team));
        }
        log("game: client %d: \"%s\" sets companion team %d (%zu member(s)): %d", c->serial, c->name.c_str(),
            static_cast<int>(m.team), m.petIds.size(), result);
        send(*c, r);
    });

    // ---- gifts: gift item 7050 + k gives 10 k experience; 100 make a gift level
    m_game.on<srv::U2GS_sendZORGift>([this, inWorld](srv::U2GS_sendZORGift& m) {
        Client* c = inWorld();
        if (!c) return;
        PetCard* k = m_pets.of(c->playerId).card(m.petId);
        int result = 0;
        if (!k)
            result = -1;
        else if (m.gifts.empty())
            result = -3;
        // All gifts are checked before any is taken, so a bad entry costs nothing. The first
        // failure is kept: -4 for an item that is no gift, -3 for a count that is not positive or
        // exceeds the bag.
        for (const srv::itemInfo& g : m.gifts) {
            const int kind = g.itemDataId - PetBook::kFirstGift;
            if (result == 0 && (kind < 0 || kind > 5)) result = -4;
            if (result == 0 && (g.count <= 0 || m_items.count(c->playerId, g.itemDataId) < g.count))
                result = -3;
        }
        int gained = 0, levels = 0;
        if (result == 0) {
            for (const srv::itemInfo& g : m.gifts) {
                sendBagChanges(*c, m_items.take(c->playerId, g.itemDataId, g.count));
                // The first gift item is worth 10 each and the third 30, so three of the first and
                // two of the third give 30 + 60 = 90.
                gained += 10 * (g.itemDataId - PetBook::kFirstGift + 1) * g.count;
            }
            k->giftExp += gained;
            // With 70 experience held and 90 given, the 160 make one level and leave 60. The
            // levels must be taken out before the remainder replaces the total.
            levels = k->giftExp / PetBook::kGiftLevelExp;
            k->giftLevel += levels;
            k->giftExp %= PetBook::kGiftLevelExp;
            m_pets.save(c->playerId);
            send(*c, cardRecord(*k));
            log("game: client %d: \"%s\" gives companion %d %d gift experience: level %d", c->serial,
                c->name.c_str(), k->dataId, gained, k->giftLevel);
        }
        // The new gift level when one was reached, else 0; then the experience given.
        const int reached = levels > 0 ? k->giftLevel : 0;
        send(*c,
             srv::GS2U_sendZORGiftReult{static_cast<int8_t>(result), static_cast<int16_t>(reached), gained});
    });

    // ---- treasure hunts
    m_game.on<srv::U2GS_StartTreasure>([this, inWorld](srv::U2GS_StartTreasure& m) {
        // Sends a team to a map for a number of explorations. Refusals are -1 for an invalid or
        // empty team, -2 when a listed hunt has the same team or map, and -3 for too little
        // energy.
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        // A count of 0 or less becomes one exploration, which keeps the energy cost and the hunt's
        // duration from being zero or negative.
        const int count = std::max(1, static_cast<int>(m.exploreCount));
        int result = 0;
        const bool members =
            std::any_of(o.cards.begin(), o.cards.end(), [&](const PetCard& k) { return k.team == m.team; });
        // The range test matters even though members were looked for: cards without a team carry
        // 0, so team 0 could seem to have members.
        if (m.team < 1 || m.team > 3 || !members)
            result = -1;
        else if (std::any_of(o.hunts.begin(), o.hunts.end(),
                             [&](const PetHunt& h) { return h.team == m.team || h.mapId == m.mapId; }))
            result = -2;
        else if (o.power < kHuntEnergy * count)
            result = -3;
        if (result == 0) {
            PetHunt h;
            h.team = m.team;
            h.mapId = m.mapId;
            h.count = count;
            h.start = huntClock();
            // The seconds are widened to 64 bits before multiplying, so a long duration times the
            // count does not overflow an int.
            h.end = h.start + int64_t{m_options.petHuntSeconds} * count;
            o.hunts.push_back(h);
            // Three explorations take 30 energy, paid in full at the start.
            o.power -= kHuntEnergy * count;
            m_pets.save(c->playerId);
        }
        log("game: client %d: \"%s\" sends team %d hunting on map %d: %d", c->serial, c->name.c_str(),
            static_cast<int>(m.team), static_cast<int>(m.mapId), result);
        send(*c, srv::GS2U_StartTreasureResult{static_cast<int8_t>(result)});
        if (result != 0) return;
        send(*c, srv::GS2U_PetVigour{static_cast<int16_t>(o.power), 0});
        send(*c, huntRecord(o.hunts.back()));
    });
    // Finds the hunt on a map that was neither collected nor given up, or null. The pointer leads
    // into the owner's hunt list, so it must not be kept beyond the handler, since adding or
    // erasing hunts can move the elements.
    auto huntOf = [this](Client& c, int mapId) -> PetHunt* {
        for (PetHunt& h : m_pets.of(c.playerId).hunts)
            if (h.mapId == mapId && !h.taken) return &h;
        return nullptr;
    };
    // Sends the report as it stands now, with the fights that have taken place so far, and then 0;
    // with no hunt on the map the answer is just -1.
    m_game.on<srv::U2GS_updateTreasureProces>([this, inWorld, huntOf](srv::U2GS_updateTreasureProces& m) {
        Client* c = inWorld();
        if (!c) return;
        PetHunt* h = huntOf(*c, m.mapId);
        if (h) send(*c, huntRecord(*h));
        send(*c, srv::U2GS_updateTreasureProcesResult{static_cast<int8_t>(h ? 0 : -1)});
    });
    // Pays out a finished hunt once. The answer is -1 with no open hunt on the map and -2 before
    // its end time.
    m_game.on<srv::U2GS_ReciveTreasure>([this, inWorld, huntOf](srv::U2GS_ReciveTreasure& m) {
        Client* c = inWorld();
        if (!c) return;
        PetHunt* h = huntOf(*c, m.mapId);
        int result = 0;
        if (!h)
            result = -1;
        else if (huntClock() < h->end)
            result = -2;
        if (result == 0) {
            sendBagChanges(*c, m_items.add(c->playerId, 7011, 2 * h->count));
            // From here on huntOf passes over this hunt, so a second request for the map finds
            // nothing to pay out.
            h->taken = true;
            PetHunt done = *h;
            log("game: client %d: \"%s\" collects the hunt on map %d", c->serial, c->name.c_str(),
                static_cast<int>(m.mapId));
            // The map is free again.
            srv::GS2U_TreasureInfoList idle = huntRecord(done);
            // State 2 with no entries overrides what huntRecord worked out and tells the client
            // that the map is idle.
            idle.state = 2;
            idle.entries.clear();
            send(*c, idle);
        }
        send(*c, srv::GS2U_ReciveTreasureResult{static_cast<int8_t>(result)});
    });
    // Ends a hunt at any time, before or after its end. Nothing is paid out and the energy spent
    // on it is not returned.
    m_game.on<srv::U2GS_giveupPetTreasure>([this, inWorld, huntOf](srv::U2GS_giveupPetTreasure& m) {
        Client* c = inWorld();
        if (!c) return;
        PetHunt* h = huntOf(*c, m.mapId);
        if (h) {
            h->taken = true;
            srv::GS2U_TreasureInfoList idle = huntRecord(*h);
            idle.state = 2;
            idle.entries.clear();
            send(*c, idle);
        }
        send(*c, srv::GS2U_giveupPetTreasureResult{static_cast<int8_t>(h ? 0 : -1)});
    });

    // ---- card position levels: the next level of position 2..7 takes its level + 1 crystals
    auto sendPositions = [this](Client& c) {
        // The level array is indexed by the location itself, so entries 2 to 7 are used and
        // location 1, the fighting place, has no level.
        const PetOwner& o = m_pets.of(c.playerId);
        srv::GS2U_PetLocationInfo r;
        for (int l = 2; l <= 7; ++l) r.locations.push_back(srv::petLocationInfo{l, o.positionLevel[l]});
        send(c, r);
    };
    m_game.on<srv::U2GS_OpenPetLocation>([inWorld, sendPositions](srv::U2GS_OpenPetLocation&) {
        if (Client* c = inWorld()) sendPositions(*c);
    });
    // Raises one position by one level. The answer is 1 for success, -1 for a wrong location, -2
    // at the top level and -3 for too few crystals; the new levels follow only on success.
    m_game.on<srv::U2GS_UpPetLocation>([this, inWorld, sendPositions](srv::U2GS_UpPetLocation& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        int result = 1;
        if (m.location < 2 || m.location > 7)
            result = -1;
        else if (o.positionLevel[m.location] >= PetBook::kPositionTop)
            result = -2;
        else if (m_items.count(c->playerId, PetBook::kPositionItem) < o.positionLevel[m.location] + 1)
            result = -3;
        // The price is read from the level before it goes up: from 0 to 1 takes one crystal, from
        // 3 to 4 takes four. Raising the level first would charge one too many.
        if (result == 1) {
            sendBagChanges(
                *c, m_items.take(c->playerId, PetBook::kPositionItem, o.positionLevel[m.location] + 1));
            ++o.positionLevel[m.location];
            m_pets.save(c->playerId);
        }
        send(*c, srv::GS2U_UpPetLocalTips{result});
        if (result == 1) sendPositions(*c);
    });

    // ---- personality dungeons: none passed yet; the list holds the dungeons cleared once
    m_game.on<srv::U2GS_RequestCharacterMap>([this, inWorld](srv::U2GS_RequestCharacterMap&) {
        if (Client* c = inWorld()) sendPassedMaps(*c);
    });

    // ---- the expedition
    m_game.on<srv::U2GS_ExpeditionUi>([this, inWorld](srv::U2GS_ExpeditionUi&) {
        Client* c = inWorld();
        if (!c) return;
        log("game: client %d: \"%s\" opens the expedition", c->serial, c->name.c_str());
        sendExpedition(*c);
    });
    // Sets the expedition back to the first stage. Saved teams are kept, and the window is sent
    // again because its stage map has changed.
    m_game.on<srv::U2GS_ResetExpedition>([this, inWorld](srv::U2GS_ResetExpedition&) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        o.stage = 0;
        m_pets.save(c->playerId);
        send(*c, srv::GS2U_expeditionOperResult{0});
        sendExpedition(*c);
    });
    // The hero and its fighting team go to the fight's map and wait for the start.
    auto toFight = [this](Client& c, int mapId, const std::vector<std::pair<int, int>>& team) {
        // Shared by stage and matched fights. The team must come from ownTeam and must not be
        // empty. The order is fixed: remember the way back, leave the old map's view, move the
        // client, then send map, fighters and the ready message.
        PetOwner& o = m_pets.of(c.playerId);
        // Taken before the client is moved. leaveExpedition and petsLeave bring the hero back from
        // these values.
        o.returnMap = c.mapDataId;
        o.returnX = c.x;
        o.returnY = c.y;
        // A value other than 0 marks the hero as being in a fight. The start request compares it
        // with the client's map, and further fight requests are refused while it is set.
        o.expeditionMap = mapId;
        leaveMapView(c);
        c.mapDataId = mapId;
        c.x = kStageHeroX;
        c.y = kStageHeroY;
        srv::ChangeMap map;
        map.mapDataId = c.mapDataId;
        map.mapId = c.mapDataId;
        map.x = static_cast<int16_t>(c.x);
        map.y = static_cast<int16_t>(c.y);
        send(c, map);
        // The team stands on the map as the hero's fighters.
        srv::LookInfoPetList fighters;
        for (const auto& [data, slot] : team) {
            // Not tested for null, because ownTeam has already dropped companions the hero does
            // not own.
            const PetCard* k = o.byData(data);
            srv::LookInfoPet p;
            // The offset gives the fighter an actor id different from the one the same card has as
            // a standing companion.
            p.petId = k->petId + kTeamActorOffset;
            p.masterId = c.playerId;
            p.petDataId = static_cast<int16_t>(data);
            p.name = m_pets.nameOf(o, data);
            p.life = p.lifeMax = petLife(o);
            p.lifePercent = 100;
            p.level = static_cast<int16_t>(o.level);
            p.quality = static_cast<int16_t>(k->ambit);
            const int side = slot % 2 == 1 ? -1 : 1;
            // Slot 1 stands at 640 - 130 = 510 and slot 2 at 770; slots 3, 4 and 5 follow at 380,
            // 900 and 250. Odd slots go left, even ones right, and (slot + 1) / 2 is the number of
            // steps.
            p.x = p.targetX = static_cast<int16_t>(kStageHeroX + side * kStageStep * ((slot + 1) / 2));
            p.y = p.targetY = kStageRowY;
            p.speed = 200;
            fighters.pets.push_back(p);
        }
        send(c, fighters);
        send(c, srv::GS2U_expeditionReady{});
        log("game: client %d: \"%s\" enters expedition map %d with %zu companion(s)", c.serial,
            c.name.c_str(), mapId, team.size());
    };
    // Turns the client's team into pairs of data id and slot. Companions not owned and slots
    // outside 1 to 5 are dropped without an error, and at most five entries are kept, so the
    // result can be empty.
    auto ownTeam = [](PetOwner& o, const std::vector<srv::teamPetData>& wire) {
        std::vector<std::pair<int, int>> team;
        for (const srv::teamPetData& t : wire)
            if (o.byData(t.petDataId) && t.slot >= 1 && t.slot <= 5 && team.size() < 5)
                team.emplace_back(t.petDataId, t.slot);
        return team;
    };
    // Operation 2 stores the stage team, operation 1 stores it and starts the fight. Refusals are
    // -1 for a team with no usable member, -2 while another fight is under way and -3 for any
    // other operation.
    m_game.on<srv::U2GS_PveExpedition>([this, inWorld, toFight, ownTeam](srv::U2GS_PveExpedition& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        const std::vector<std::pair<int, int>> team = ownTeam(o, m.team);
        // Handled before the emptiness check, so a team can be stored empty, and also during a
        // fight.
        if (m.operation == 2) {
            o.pveTeam = team;
            m_pets.save(c->playerId);
            return send(*c, srv::GS2U_expeditionOperResult{0});
        }
        if (m.operation != 1) return send(*c, srv::GS2U_expeditionOperResult{-3});
        if (team.empty()) return send(*c, srv::GS2U_expeditionOperResult{-1});
        if (o.expeditionMap) return send(*c, srv::GS2U_expeditionOperResult{-2});
        o.pveTeam = team;
        // A stage has no opposing player, so one left from an earlier matched fight is cleared.
        o.opponent = 0;
        m_pets.save(c->playerId);
        toFight(*c, kExpeditionFirstMap + std::min(o.stage, kExpeditionStages - 1), team);
    });

    // Matched fights: the other characters that own companions, and a wild pack.
    m_game.on<srv::U2GS_expeditionMatch>([this, inWorld, ownTeam](srv::U2GS_expeditionMatch& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        // A request without a team keeps the one set before, and that team is sent back along with
        // the opponents.
        if (!m.team.empty()) o.pvpTeam = ownTeam(o, m.team);
        srv::GS2U_expeditionMatchUI r;
        for (const auto& [id, power] : opponentsOf(c->playerId)) {
            srv::pvpPetTeam t;
            t.playerId = id;
            t.combatPower = power;
            // The pack has no stored character, so its name is set here. For the others name, camp
            // and sex come from the store, and an id it does not find keeps the default values.
            if (id == kWildPack) {
                t.name = "Wild Pack";
            } else if (const auto ch = m_store.character(id)) {
                t.name = ch->name;
                t.job = ch->camp;
                t.sex = ch->sex;
            }
            r.opponents.push_back(std::move(t));
        }
        for (const auto& [data, slot] : o.pvpTeam) r.team.push_back(srv::teamPetData{data, slot});
        send(*c, r);
    });
    // As for the stages, with one more refusal: -4 when the chosen opponent is not on the list.
    m_game.on<srv::U2GS_PvpExpedition>([this, inWorld, toFight, ownTeam](srv::U2GS_PvpExpedition& m) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        const std::vector<std::pair<int, int>> team = ownTeam(o, m.team);
        if (m.operation == 2) {
            o.pvpTeam = team;
            return send(*c, srv::GS2U_expeditionOperResult{0});
        }
        if (m.operation != 1) return send(*c, srv::GS2U_expeditionOperResult{-3});
        if (team.empty()) return send(*c, srv::GS2U_expeditionOperResult{-1});
        if (o.expeditionMap) return send(*c, srv::GS2U_expeditionOperResult{-2});
        // The list is built again at this moment, so the opponent must still be on offer, and its
        // power is taken from here instead of from the request.
        const auto list = opponentsOf(c->playerId);
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == m.targetId; });
        if (it == list.end()) return send(*c, srv::GS2U_expeditionOperResult{-4});
        o.pvpTeam = team;
        o.opponent = it->first;
        o.opponentPower = it->second;
        toFight(*c, kMatchMap, team);
    });
    // Settles the fight in one step by comparing numbers; the client gets the outcome at once, and
    // the award if there is one.
    m_game.on<srv::U2GS_expeditionStart>([this, inWorld](srv::U2GS_expeditionStart&) {
        Client* c = inWorld();
        if (!c) return;
        PetOwner& o = m_pets.of(c->playerId);
        // The hero must be in a fight and stand on that fight's map. Otherwise the request is
        // marked as refused and gets no answer.
        if (!o.expeditionMap || c->mapDataId != o.expeditionMap) {
            m_refused = true;
            return log("game: client %d: expedition start off a stage map ignored", c->serial);
        }
        const bool matched = o.expeditionMap == kMatchMap;
        // A stage is won when the team's ambit levels together reach 100 per stage; a matched
        // fight when they reach the opponent's.
        int strength = 0;
        // A stored team can name a companion by data id only, so each is looked up again, and one
        // that is not found adds nothing.
        for (const auto& [data, slot] : matched ? o.pvpTeam : o.pveTeam)
            if (const PetCard* k = o.byData(data)) strength += k->ambit;
        // Taken from the map being fought on, so map 3502 is stage 2 and needs 300. For a matched
        // fight the number has no meaning and is not used.
        const int stage = o.expeditionMap - kExpeditionFirstMap;
        const bool won = matched ? strength >= o.opponentPower : strength >= 100 * (stage + 1);
        send(*c, srv::GS2U_ExpeditionResult{1, won ? 1 : 0});
        srv::GS2U_PvpExpeditionAward award;
        award.result = won ? 1 : 0;
        if (won) {
            for (const auto& [item, count] : {std::pair<int, int>{7011, 5}, {7017, 1}, {7051, 2}}) {
                sendBagChanges(*c, m_items.add(c->playerId, item, count));
                award.awards.push_back(srv::itemInfo{item, static_cast<int16_t>(count), 0});
            }
            // Winning opens the next stage. After the fifth the value stays at 4, so the last
            // stage can be fought again.
            if (!matched) o.stage = std::min(o.stage + 1, kExpeditionStages - 1);
            m_pets.save(c->playerId);
        }
        // A stage loss shows in 1655 alone; a matched fight reports both ways.
        if (won || matched) send(*c, award);
        log("game: client %d: \"%s\" fights on expedition map %d (strength %d): %s", c->serial,
            c->name.c_str(), o.expeditionMap, strength, won ? "won" : "lost");
    });
    // The leave request (951) is the dungeon rules' (DungeonRule.cpp): off a dungeon it leaves
    // the expedition through leaveExpedition.
}

// Brings the hero back to where it stood before the fight and lets it arrive there like on any map
// change.
void DevServer::leaveExpedition(Client& c) {
    PetOwner& o = m_pets.of(c.playerId);
    // A hero can stand on one of these maps without a fight marked, since petsLeave clears the
    // mark. The map range lets it leave in that case too.
    if (!o.expeditionMap && (c.mapDataId < kExpeditionFirstMap || c.mapDataId > 3700)) {
        m_refused = true;
        return log("game: client %d: \"%s\" is on no instanced map", c.serial, c.name.c_str());
    }
    o.expeditionMap = 0;
    // Without a remembered map the hero goes to the world's starting place. Map, x and y all test
    // the same value, so a remembered position is not mixed with the starting map.
    c.mapDataId = o.returnMap ? o.returnMap : m_world.mapDataId;
    c.x = o.returnMap ? o.returnX : m_world.startX;
    c.y = o.returnMap ? o.returnY : m_world.startY;
    // Saved before the arrival, so that a later login also starts at the place returned to and not
    // on the fight's map.
    m_store.savePosition(c.playerId, c.mapDataId, c.x, c.y);
    log("game: client %d: \"%s\" leaves the expedition for map %d", c.serial, c.name.c_str(), c.mapDataId);
    arriveOnMap(c);
}

}  // namespace devserver
