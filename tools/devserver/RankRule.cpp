// The game server's rank lists: each tab's request is answered with the sample world's players
// in made-up places, the asking character among them by its own level.

#include <algorithm>

#include "DevServer.h"
#include "SampleHeroes.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// One place of a list before its own value is added. The sample heroes and the asking character
// share this form, so a handler treats both alike and tells them apart by `id`.
struct Entry {
    int64_t id;
    std::string name;
    int camp, sex, level;
};

}  // namespace

// Registers one handler per tab. The helper lambdas are locals, so the handlers must capture them
// by value: they run long after this method has returned, and a captured reference would dangle.
// Each handler takes the sender from `inWorld`, gives up when that is null, builds its rows, logs
// and sends.
void DevServer::setUpRanks() {
    // The rows of a list, best first, with the asking character put in by its level.
    auto rows = [this](Client& c) {
        // Built anew for each request, so a level gained since the last one shows at once.
        std::vector<Entry> out;
        // A sample hero with the asking character's name is left out, so that name does not stand
        // in the list twice.
        for (int i = 0; i < kSampleHeroCount; ++i)
            if (c.name != kSampleHeroes[i].name)
                out.push_back(Entry{kSampleHeroIds + i, kSampleHeroes[i].name, kSampleHeroes[i].camp,
                                    kSampleHeroes[i].sex, kSampleHeroes[i].level});
        // Put in last on purpose: the stable sort then leaves the character below sample heroes of
        // the same level. At level 40 the order is Gryn 60, Sella 40, the character, Aldra 35,
        // Dessa 30, Bram 25.
        out.push_back(Entry{c.playerId, c.name, c.camp, c.sex, c.level});
        std::stable_sort(out.begin(), out.end(),
                         [](const Entry& a, const Entry& b) { return a.level > b.level; });
        return out;
    };
    // The made-up rows' fight points from their levels; the asking character's are those its
    // own player head shows.
    auto power = [this](Client& c, const Entry& e) {
        // The id decides, not the name or the level. A sample hero of level 60 gets 400 + 50 * 60
        // = 3400.
        return e.id == c.playerId ? fightPointsOf(c.playerId, c.level) : sampleHeroPower(e.level);
    };
    // A list by its value, best first, ranked from 1.
    auto byValue = [](auto& entries, auto value) {
        // Stable, so rows of equal value keep the level order they came in. Ranks are written only
        // after the sort; whatever `rank` held before is overwritten.
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const auto& a, const auto& b) { return value(a) > value(b); });
        for (size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<int32_t>(i + 1);
    };
    // The list number and the tab name go to the log only, not into the answer.
    auto sent = [this](Client& c, int list, const char* tab, size_t n) {
        log("game: rank list %d (%s) sent to \"%s\": %zu row(s)", list, tab, c.name.c_str(), n);
    };
    auto inWorld = [this](const char* what) { return senderInWorld(what); };

    m_game.on<srv::U2GS_LoadTopPlayerLevelList>(
        [this, rows, sent, power, inWorld](srv::U2GS_LoadTopPlayerLevelList&) {
            Client* c = inWorld("rank list");
            if (!c) return;
            srv::GS2U_LoadTopPlayerLevelList r;
            int rank = 0;
            // `rows` is already in level order, so counting up gives the final ranks.
            for (const Entry& e : rows(*c))
                r.entries.push_back(srv::TopPlayerLevelInfo{++rank, e.id, e.name, e.camp, e.level,
                                                            power(*c, e), e.sex, 0, 0, 0, 0, 0, 0, 0, 0});
            sent(*c, 1, "level", r.entries.size());
            send(*c, r);
        });
    m_game.on<srv::U2GS_LoadTopPlayerFightingCapacityList>(
        [this, rows, sent, power, byValue, inWorld](srv::U2GS_LoadTopPlayerFightingCapacityList&) {
            Client* c = inWorld("rank list");
            if (!c) return;
            srv::GS2U_LoadTopPlayerFightingCapacityList r;
            // Rank 0 is a placeholder. The character's fight points need not follow its level, so
            // the level order may be wrong here and `byValue` sorts again and numbers the rows.
            for (const Entry& e : rows(*c))
                r.entries.push_back(srv::TopPlayerFightingCapacityInfo{
                    0, e.id, e.name, e.camp, e.level, power(*c, e), e.sex, 0, 0, 0, 0, 0, 0, 0, 0});
            byValue(r.entries, [](const auto& x) { return x.fightPower; });
            sent(*c, 2, "fighting", r.entries.size());
            send(*c, r);
        });
    m_game.on<srv::U2GS_LoadTopPlayerMoneyList>(
        [this, rows, sent, inWorld](srv::U2GS_LoadTopPlayerMoneyList&) {
            Client* c = inWorld("rank list");
            if (!c) return;
            srv::GS2U_LoadTopPlayerMoneyList r;
            int rank = 0;
            // The amount is 1000 per level for every row, the character's included (level 60 gives
            // 60000), so the level order is the money order too and no second sort is needed.
            for (const Entry& e : rows(*c))
                r.entries.push_back(srv::TopPlayerMoneyInfo{++rank, e.id, e.name, e.camp, e.level,
                                                            1000 * e.level, e.sex, 0, 0, 0, 0, 0, 0, 0});
            sent(*c, 3, "money", r.entries.size());
            send(*c, r);
        });
    m_game.on<srv::U2GS_LoadTopTianTiList>([this, rows, sent, inWorld](srv::U2GS_LoadTopTianTiList&) {
        Client* c = inWorld("rank list");
        if (!c) return;
        // This tab has no rows, but an empty list is still sent, so the request does not go
        // unanswered.
        sent(*c, 4, "ladder", 0);
        send(*c, srv::GS2U_LoadTopTianTiList{});
    });
    m_game.on<srv::U2GS_LoadTopPlayerBattleList>(
        [this, rows, sent, inWorld](srv::U2GS_LoadTopPlayerBattleList&) {
            Client* c = inWorld("rank list");
            if (!c) return;
            // Answered with an empty list, as the ladder is.
            sent(*c, 5, "battle", 0);
            send(*c, srv::GS2U_LoadTopPlayerBattleList{});
        });
    m_game.on<srv::U2GS_LoadTopPlayerZXTList>([this, rows, sent, inWorld](srv::U2GS_LoadTopPlayerZXTList&) {
        Client* c = inWorld("rank list");
        if (!c) return;
        srv::GS2U_LoadTopPlayerZXTList r;
        int rank = 0;
        // The sample heroes' floors are level / 20, at most 3: level 60 gives 3, 40 gives 2, and
        // 35, 30 and 25 give 1.
        for (const Entry& e : rows(*c)) {
            // The asking character's own floors; the others' made up from their levels.
            const int storey =
                e.id == c->playerId ? m_dungeons.towerFloor[c->playerId] : std::min(3, e.level / 20);
            // Braces evaluate their values from left to right, so `rank` is already raised when
            // 600 + 37 * rank is worked out: 637 for the first row, 674 for the second. That value
            // comes from the level place and stays with its row through the sort below.
            r.entries.push_back(srv::TopPlayerZXTInfo{++rank, e.id, e.name, e.camp, e.level, 1, storey,
                                                      600 + 37 * rank, e.sex, 0, 0});
        }
        // The character's own floor can move it away from its level place, so the rows are sorted
        // by floor, ties staying in level order, and the ranks counted again.
        std::stable_sort(r.entries.begin(), r.entries.end(),
                         [](const auto& a, const auto& b) { return a.storey > b.storey; });
        for (size_t i = 0; i < r.entries.size(); ++i) r.entries[i].rank = static_cast<int32_t>(i + 1);
        sent(*c, 6, "tower", r.entries.size());
        send(*c, r);
    });
    m_game.on<srv::U2GS_LoadTopPlayerLoveValueList>(
        [this, rows, sent, byValue, inWorld](srv::U2GS_LoadTopPlayerLoveValueList&) {
            Client* c = inWorld("rank list");
            if (!c) return;
            srv::GS2U_LoadTopPlayerLoveValueList r;
            // The asking character has no charm here (its own page says 0): it stands last.
            for (const Entry& e : rows(*c))
                r.entries.push_back(srv::TopPlayerLoveValueInfo{0, e.id, e.name, e.camp, e.level, e.sex,
                                                                e.id == c->playerId ? 0 : 20 * e.level, 0, 0,
                                                                0, 0, 0, 0, 0, 0});
            // Sorts the character's 0 below the others, whose lowest value is 20 * 25 = 500, and
            // replaces the placeholder ranks.
            byValue(r.entries, [](const auto& x) { return x.loveValue; });
            sent(*c, 7, "charm", r.entries.size());
            send(*c, r);
        });
    m_game.on<srv::U2GS_LoadTopPetList>([this, rows, sent, inWorld](srv::U2GS_LoadTopPetList&) {
        Client* c = inWorld("rank list");
        if (!c) return;
        srv::GS2U_LoadTopPetList r;
        int rank = 0;
        // `rank` is raised first, so rank % 3 runs 1, 2, 0: the first three rows get 2, 3, 1 and
        // 102, 103, 101. The casts are needed because braces refuse to narrow an int to int8_t.
        for (const Entry& e : rows(*c))
            r.entries.push_back(srv::TopPetInfo{++rank, e.id, e.sex, e.name, e.level, 1 + rank % 3, 0,
                                                101 + rank % 3, 200 + 30 * e.level,
                                                static_cast<int8_t>(e.camp), static_cast<int8_t>(e.level)});
        sent(*c, 8, "companion", r.entries.size());
        send(*c, r);
    });
    m_game.on<srv::U2GS_LoadTopMountList>([this, rows, sent, inWorld](srv::U2GS_LoadTopMountList&) {
        Client* c = inWorld("rank list");
        if (!c) return;
        srv::GS2U_LoadTopMountList r;
        int rank = 0;
        // Mounts of the table's levels, three apart from its top down: the window shows each
        // place's mount by the row of its stage and stars.
        int level = m_growth.topMountLevel() + 3;
        for (const Entry& e : rows(*c)) {
            // The start value is 3 too high, so the first row gets the top level itself. If a
            // level is not in the table, the loop goes down to the next one that is, and the
            // following row counts on from there.
            level -= 3;
            while (level > 10 && !m_growth.mountLevelExists(level)) --level;
            // 10 is the floor, stage 1 with 0 stars. Once it is reached, the remaining rows share
            // it. A level of 45 is sent as stage 4 with 5 stars.
            level = std::max(level, 10);
            r.entries.push_back(srv::TopMountInfo{++rank, e.id, e.sex, e.name, level / 10, level % 10,
                                                  150 + 20 * e.level, static_cast<int8_t>(e.camp),
                                                  static_cast<int8_t>(e.level)});
        }
        sent(*c, 9, "mount", r.entries.size());
        send(*c, r);
    });
}

}  // namespace devserver
