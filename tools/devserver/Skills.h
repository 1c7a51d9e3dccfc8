#pragma once
// The development game server's skill rules: a character starts with the skills its class gets
// in the config ("world.startSkills", by class number) and keeps what it studies while the
// server runs. A study costs the studied row's "CastMoney" of the skill table when the table is
// given; its experience and items are not asked for.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;
}
namespace jsonsource {
class Document;
}

namespace devserver {

using StartSkills = std::map<int, std::vector<int>>;  // class -> skill ids

// Reads "startSkills" of the config's world object ({"<class>": [id, ...]}, optional).
// Reads world[key], an object of class numbers each listing positive ids (what: "skill", "item").
void readClassLists(const jsonsource::Document& file, const Json::Value& world, const char* key,
                    const char* what, std::map<int, std::vector<int>>& out, std::vector<std::string>& errors);

class SkillBook {
public:
    void setStart(StartSkills start) { m_start = std::move(start); }
    // The starting skills of the class, then the studied ones, in order.
    std::vector<int> known(int64_t playerId, int camp) const;
    // Keeps a studied skill; false for id 0 (the one-key request, which has nothing to teach).
    bool study(int64_t playerId, int skillId);
    // Reads each row's "SkillID" and "CastMoney" from the "skill" table of a content file.
    bool loadCosts(const std::string& path, std::vector<std::string>& errors);
    // The money a study of that row costs; 0 for a row the table does not hold.
    int money(int skillId) const;

private:
    StartSkills m_start;
    std::map<int, int> m_money;  // skill id -> CastMoney
    std::map<int64_t, std::vector<int>> m_studied;
};

}  // namespace devserver
