#pragma once
// The hero's companion as a set of cards: which card fights beside the hero, the companion
// energy and the shared values the server sends with the roster. One for the whole run;
// unInit clears it when the in-game state ends. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/player_fwd.h"

enum PetFightLocation_Type : int8_t {
    PetFightLocation_None = 0,
    PetFightLocation_Fight = 1,
    PetFightLocation_Last = 7,
};

struct PetSkillData {
    int id = -1;
    int group = -1;
    int value = -1;
};

// One card: its own values and the companion's shared ones.
struct PlayerPetData {
    long long petId = 0;
    int dataId = 0;
    long long cardValue = 0;
    int level = 0;
    int cardValue32 = 0;
    int rank = 0;  // quality = rank / 100
    int exp = 0;
    std::string name;
    int aiState = 0;
    int life = 0;
    int maxLife = 0;
    int exercise = 0;
    int location = PetFightLocation_None;
    std::vector<PetSkillData> skills;
    int love = 0;
    int team = 0;
    bool isLearnedSkill(int group) const;
};

class CHeroPet {
public:
    static CHeroPet* instance();

    const PlayerPetData* FindPlayerPetData(long long id) const;
    const PlayerPetData* FindPetDataByDataID(int dataId) const;
    const PlayerPetData* FindPetDataByLocation(int location) const;
    bool hasPet() const { return !m_cards.empty(); }
    bool isHavePet(int dataId) const { return FindPetDataByDataID(dataId) != nullptr; }
    const std::vector<PlayerPetData>& getPetList() const { return m_cards; }
    long long getOutFightPetId() const { return m_fighting; }
    // Also tells the hero which companion rides and fights with it.
    void setOutFightPetId(long long id);
    long long getLastOutFightPetId() const { return m_lastFighting; }
    int getPetPower() const { return m_power; }
    void setPetPower(int power) { m_power = power; }

    void onPlayerAllPetInfo(const pk::PetProperty& msg);
    void onAssistantPetInfo(const pk::AssistantPetInfo& info);
    void onPetOutFight_Result(int code, long long petId);
    void onPetTakeRest_Result(int code);
    void unInit();

private:
    CHeroPet() = default;
    static PlayerPetData cardFrom(const pk::AssistantPetInfo& info);

    std::vector<PlayerPetData> m_cards;
    long long m_fighting = 0;
    long long m_lastFighting = 0;
    int m_power = 0;
};
