#pragma once
// The hero's companion as a set of cards: which card fights beside the hero, the companion
// energy and the shared values the server sends with the roster. One for the whole run;
// unInit clears it when the in-game state ends. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class CTask;
class UI;
struct SkillInfo;
enum enMSG : int;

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
    int sharedB = 0;
    int sharedC = 0;
    int sharedD = 0;
    int love = 0;
    int sharedE = 0;  // the automatic-return switch
    int team = 0;     // 1..3
    int cardF = 0;    // gift level
    int cardG = 0;    // gift experience
    bool isLearnedSkill(int group) const;
    // The skill row of the card's first skill of that group; null without one.
    const SkillInfo* getPetSkillInfoByGroupId(int group) const;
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
    virtual void setPetPower(int power) { m_power = power; }
    // The card unchanged: its fighting power is the server's.
    PlayerPetData* computationPetFighting(PlayerPetData* card) { return card; }
    // The companion window's rest button marks a rest asked by hand before sending it.
    void setManualRest(bool on) { m_manualRest = on; }
    bool isManualRest() const { return m_manualRest; }
    // What the hero's companion flag took from the last out or rest result.
    int getPetFlag() const { return m_petFlag; }

    // Requests.
    // Cycles the fighting companion's AI state 1 -> 2 -> 3 -> 1 and sends it.
    void onChangePetState();
    // Puts a card at a fight location (1..7); location 1 starts the change cool-down.
    void equipCard(int dataId, PetFightLocation_Type location);
    // Asks to learn every base skill a card's rank has reached and it lacks.
    void SendToActiveSkill();
    // The companion-energy purchase box; its answer sends the purchase on yes.
    static void OnBtnBuyPetPower(UI* button, void* data);
    static void MSGBoxOnBuyPetPower(enMSG answer, void* data1, void* data2);
    // Puts the companion's icon (and with quality its effect) into a slot.
    static void setPetIcon(UI* slot, int dataId, bool withQuality);

    // Message results.
    void onPlayerAllPetInfo(const pk::PetProperty& msg);
    void onPlayerPetInfo(const pk::UpdatePetProerty& msg);
    void onAssistantPetInfo(const pk::AssistantPetInfo& info);
    void updatePetHP(int life);
    void onPetExpChanged(const pk::PetExpChanged& msg);
    void OnPetExerciseChanged(const pk::PetExerciseChanged& msg);
    void OnPetLoveChanged(const pk::PetLoveChanged& msg);
    void onPetLevelChange(long long id, int oldLevel, int newLevel);
    void onPetOutFight_Result(int code, long long petId);
    void onPetTakeRest_Result(int code);
    void OnPetComeBackByHandResult();
    void onPetLearnSkill_Result(const pk::PetLearnSkill_Result& msg);
    void onPetDelSkill_Result(const pk::PetDelSkill_Result& msg);
    void onPetChangeName_Result(int code, const std::string& name);
    void OnRefreshPetTaskQuality_result(int code);
    void OnPetGift_Result(int code);
    // The companion gift task the server named, when the task list holds it.
    static const CTask* giftTask();
    // The recalled companion's actor goes; the fighting id clears when it was that one.
    void onPetTakeBack(long long petId);
    void onChangePetAIState(int aiState);
    void unInit();
    virtual ~CHeroPet() = default;
    // The record of the fighting card the server last confirmed (getOutFightPetId), or null.
    PlayerPetData* outFightCard() { return findCard(m_fighting); }

private:
    CHeroPet() = default;
    static PlayerPetData cardFrom(const pk::AssistantPetInfo& info);
    PlayerPetData* findCard(long long id);
    PlayerPetData* fightCard();
    // The companion window and the HUD follow the card at location 1.
    void refreshWindow();
    // The fighting card's name into the session, where rich text reads it.
    void publishFightingName() const;
    void buildTeams();

    std::vector<PlayerPetData> m_cards;
    long long m_fighting = 0;
    long long m_lastFighting = 0;
    int m_power = 0;
    std::vector<long long> m_ids;
    bool m_manualRest = false;
    int m_petFlag = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CHeroPet::unInit, panelroot::When::Always>;
};
