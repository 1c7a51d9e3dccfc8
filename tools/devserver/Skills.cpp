/*
 * Holds skill ids per character in memory and answers requests to study one. The readers turn
 * config lists and the skill table into maps and report bad input as error strings instead of
 * stopping at the first one. A character's list is computed when it is asked for, by merging the
 * start list of its class with what it has studied. A study request runs in a fixed order of price
 * lookup, payment, recording and reply, so a failed payment leaves the book as it was.
 */
#include "Skills.h"

#include <algorithm>
#include <cstdlib>

#include "DevServer.h"
#include "Items.h"
#include "JsonSource.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

// The study answer for a purse short of the row's cost.
constexpr int kStudyMoneyShort = -3;

void readClassLists(const jsonsource::Document& file, const Json::Value& world, const char* key,
                    const char* what, std::map<int, std::vector<int>>& out,
                    std::vector<std::string>& errors) {
    const Json::Value& start = world[key];
    const std::string name = std::string("\"") + key + "\"";
    // A missing key is no error and leaves out untouched, which makes the section optional.
    if (start.isNull()) return;
    if (!start.isObject()) {
        errors.push_back(file.where(start, name + " must be an object of class numbers"));
        return;
    }
    for (const std::string& camp : start.getMemberNames()) {
        const Json::Value& ids = start[camp];
        char* end = nullptr;
        const long n = std::strtol(camp.c_str(), &end, 10);
        // strtol leaves end at the first character it cannot use, so "12" passes, "12x" stops at
        // the x and is refused, and "128" is over the upper bound.
        if (camp.empty() || *end || n < 0 || n > 127) {
            errors.push_back(file.where(ids, name + ": \"" + camp + "\" is not a class number"));
            continue;
        }
        if (!ids.isArray()) {
            errors.push_back(file.where(ids, name + ": a class lists " + what + " ids"));
            continue;
        }
        // The entry is created even if no id below turns out valid, and ids are appended, so a
        // second call with the same map extends its lists.
        std::vector<int>& list = out[static_cast<int>(n)];
        for (const Json::Value& id : ids) {
            if (!id.isInt() || id.asInt() <= 0) {
                errors.push_back(file.where(id, name + ": a " + what + " id is a positive integer"));
                continue;
            }
            list.push_back(id.asInt());
        }
    }
}

// The start list is copied first and studied ids are added if not yet present: start {1, 2} with
// studied {2, 5} gives {1, 2, 5}. A class without a start list yields the studied ids alone.
std::vector<int> SkillBook::known(int64_t playerId, int camp) const {
    std::vector<int> out;
    if (auto it = m_start.find(camp); it != m_start.end()) out = it->second;
    if (auto it = m_studied.find(playerId); it != m_studied.end())
        for (int id : it->second)
            if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

bool SkillBook::study(int64_t playerId, int skillId) {
    if (skillId <= 0) return false;
    std::vector<int>& list = m_studied[playerId];
    // Studying a known id again still returns true but adds no second entry.
    if (std::find(list.begin(), list.end(), skillId) == list.end()) list.push_back(skillId);
    return true;
}

bool SkillBook::loadCosts(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::map<std::string, Json::Value>> rows;
    if (!readTable(path, "skill", rows, errors)) return false;
    // Rows priced at zero or below are not stored, since money() answers 0 for a missing id
    // anyway. If an id occurs twice, the later priced row wins.
    for (const auto& r : rows)
        if (const int money = intOf(r, "CastMoney"); money > 0) m_money[intOf(r, "SkillID")] = money;
    return true;
}

int SkillBook::money(int skillId) const {
    auto it = m_money.find(skillId);
    return it == m_money.end() ? 0 : it->second;
}

void DevServer::sendSkills(Client& c) {
    srv::PlayerSkillInitInfo list;
    for (int id : m_skills.known(c.playerId, c.camp)) {
        srv::PlayerSkillInitData s;
        s.skillId = id;
        list.skills.push_back(s);
    }
    send(c, list);
}

void DevServer::setUpSkills() {
    m_skills.setStart(m_world.startSkills);
    m_game.on<srv::U2GS_StudySkill>([this](srv::U2GS_StudySkill& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: skill study outside the world ignored", c.serial);
        }
        // Id 0 is answered before the payment step, so this request costs nothing.
        if (m.skillId == 0) {
            log("game: client %d: \"%s\" asks to learn every skill: nothing to learn", c.serial,
                c.name.c_str());
            srv::GS2U_OneKeyStudySkillResult r;
            r.result = -1;
            return send(c, r);
        }
        srv::GS2U_StudySkillResult r;
        r.skillId = m.skillId;
        const int cost = m_skills.money(m.skillId);
        if (!payMoney(c, cost)) {
            log("game: client %d: \"%s\" cannot pay %d for skill %d", c.serial, c.name.c_str(), cost,
                m.skillId);
            r.result = kStudyMoneyShort;
            return send(c, r);
        }
        const bool learned = m_skills.study(c.playerId, m.skillId);
        if (learned) skillStudied(c, m.skillId);
        log("game: client %d: \"%s\" studies skill %d for %d money", c.serial, c.name.c_str(), m.skillId,
            cost);
        r.result = learned ? 0 : -1;
        send(c, r);
    });
}

}  // namespace devserver
