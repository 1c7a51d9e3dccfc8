#include "game/Actor/HeroPet.h"

#include "common/SkillCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroHandlers.h"
#include "protocol/player.h"

bool PlayerPetData::isLearnedSkill(int group) const {
    for (const PetSkillData& s : skills)
        if (s.group == group) return true;
    return false;
}

CHeroPet* CHeroPet::instance() {
    static CHeroPet pets;
    return &pets;
}

const PlayerPetData* CHeroPet::FindPlayerPetData(long long id) const {
    for (const PlayerPetData& c : m_cards)
        if (c.petId == id) return &c;
    return nullptr;
}

const PlayerPetData* CHeroPet::FindPetDataByDataID(int dataId) const {
    for (const PlayerPetData& c : m_cards)
        if (c.dataId == dataId) return &c;
    return nullptr;
}

const PlayerPetData* CHeroPet::FindPetDataByLocation(int location) const {
    if (location < PetFightLocation_Fight || location > PetFightLocation_Last) return nullptr;
    for (const PlayerPetData& c : m_cards)
        if (c.location == location) return &c;
    return nullptr;
}

void CHeroPet::setOutFightPetId(long long id) {
    m_fighting = id;
    if (CHero* hero = currentHero()) hero->setPetID(id);
}

PlayerPetData CHeroPet::cardFrom(const pk::AssistantPetInfo& info) {
    PlayerPetData c;
    c.petId = info.petId;
    c.dataId = info.petDataId;
    c.cardValue = info.extra1;
    c.rank = info.ambit;
    c.cardValue32 = info.ambitExp;
    c.location = info.location;
    c.team = info.team;
    for (const pk::PetSkill& s : info.skills) {
        PetSkillData skill;
        skill.id = static_cast<int>(s.skillId);
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skill.id);
        skill.group = row ? row->SkillGroup : -1;
        skill.value = s.extra1;
        c.skills.push_back(skill);
    }
    return c;
}

void CHeroPet::onPlayerAllPetInfo(const pk::PetProperty& msg) {
    m_cards.clear();
    m_power = msg.petPower;
    for (const pk::AssistantPetInfo& info : msg.pets) {
        PlayerPetData c = cardFrom(info);
        c.level = msg.level;
        c.name = msg.name;
        c.exp = msg.exp;
        c.aiState = msg.aiState;
        c.life = msg.life;
        c.maxLife = msg.maxLife;
        c.exercise = msg.exercise;
        c.love = msg.love;
        m_cards.push_back(std::move(c));
    }
    // The companion teams join with their panel.
    // owner: src/gameui/ZORTeam
    if (const auto& redraw = hero::hooks().companionsChanged) redraw();
}

void CHeroPet::onAssistantPetInfo(const pk::AssistantPetInfo& info) {
    for (PlayerPetData& c : m_cards) {
        if (c.dataId != info.petDataId) continue;
        std::vector<PetSkillData> skills = std::move(c.skills);
        PlayerPetData fresh = cardFrom(info);
        c.petId = fresh.petId;
        c.cardValue = fresh.cardValue;
        c.cardValue32 = fresh.cardValue32;
        c.rank = fresh.rank;
        c.location = fresh.location;
        c.team = fresh.team;
        c.skills = std::move(skills);
        return;
    }
    // A card gained while the roster is empty waits for the next roster.
    if (m_cards.empty()) return;
    PlayerPetData c = cardFrom(info);
    const PlayerPetData& shared = m_cards.front();
    c.level = shared.level;
    c.name = shared.name;
    c.exp = shared.exp;
    c.aiState = shared.aiState;
    c.life = shared.life;
    c.maxLife = shared.maxLife;
    c.exercise = shared.exercise;
    c.love = shared.love;
    m_cards.push_back(std::move(c));
}

void CHeroPet::onPetOutFight_Result(int code, long long petId) {
    if (code != 1) return;
    setOutFightPetId(petId);
    m_lastFighting = petId;
}

void CHeroPet::onPetTakeRest_Result(int code) {
    if (code == 1) setOutFightPetId(0);
}

void CHeroPet::unInit() {
    m_cards.clear();
    m_fighting = 0;
}

void pk::OnPetProperty(pk::PetProperty* msg) {
    CHeroPet::instance()->onPlayerAllPetInfo(*msg);
}

void pk::OnAssistantPetInfo(pk::AssistantPetInfo* msg) {
    CHeroPet::instance()->onAssistantPetInfo(*msg);
}

void pk::OnPetOutFight_Result(pk::PetOutFight_Result* msg) {
    CHeroPet::instance()->onPetOutFight_Result(msg->result, msg->petId);
}

void pk::OnPetTakeRest_Result(pk::PetTakeRest_Result* msg) {
    CHeroPet::instance()->onPetTakeRest_Result(msg->result);
}
