/*
 * Holds the hero's companion cards, sends the requests that concern them and applies the server's
 * answers. Two notions of the fighting companion live side by side: the card whose location is the
 * fight slot, which fightCard finds, and the companion out in the world, kept as an id in
 * m_fighting. Messages first change the cards, then the name shown by the session is republished
 * and the windows hear of it through heroEvents(). Result handlers turn negative codes into tips
 * through tables in code order, so a table's order must follow the codes.
 */
#include "game/Actor/HeroPet.h"

#include <algorithm>
#include <cstdlib>

#include "BaseModule/Target/TargetState.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/PetCfg.h"
#include "common/Session/Session.h"
#include "common/ShopCfg.h"
#include "common/SkillCfg.h"
#include "common/StaminaCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/Pet.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"
#include "protocol/player.h"
#include "protocol/task.h"

namespace {

// On this map the tips for a companion going out or resting are left out; the change itself still
// happens.
constexpr int kNoTipMap = 44;
constexpr int kRenameCard = 4003;
constexpr int kSkillBook = 5034;
// The gift given: the companion task's two bonuses.
constexpr int kGiftDoneText = 1608;

// Text 0 shows nothing. Together with failureText this makes an unlisted failure code silent.
void tip(int text) {
    if (text > 0) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void closeWaiting() {
    CWaitingUI::instance()->Close();
}

// The text of a failure code: codes[-1 - code] for -1, -2, ...; 0 when not listed.
template <size_t N>
int failureText(int code, const int (&texts)[N]) {
    // With five texts, -1 picks index 0 and -5 picks index 4, while -6 is beyond the table and
    // gives 0. Codes of 0 and above are no failures here and give 0 as well.
    if (code >= 0 || -code > static_cast<int>(N)) return 0;
    return texts[-1 - code];
}

// The full roster and the fighting companion's update carry the state every card shares
// (level, name, life and the rest) under the same field names.
template <typename Msg>
void takeSharedState(PlayerPetData& c, const Msg& msg) {
    c.level = msg.level;
    c.name = msg.name;
    c.exp = msg.exp;
    c.aiState = msg.aiState;
    c.life = msg.life;
    c.maxLife = msg.maxLife;
    c.exercise = msg.exercise;
    c.sharedB = msg.extra1;
    c.sharedC = msg.extra2;
    c.sharedD = msg.extra3;
    c.love = msg.love;
    c.sharedE = msg.autoComeback;
}

bool onNoTipMap() {
    CHero* hero = currentHero();
    return hero && hero->getCurMap() == kNoTipMap;
}

void oneShot(Actor* actor, int anim, float scaleX, float scaleY) {
    // Covers both a missing actor and one without an effect list, before anything is allocated.
    SFXModule* fx = actor ? actor->GetSFXModule() : nullptr;
    if (!fx) return;
    auto* sfx = new AnimSFX();
    sfx->Initialize();
    Animation* a = sfx->GetAnimation();
    a->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, 1, 0);
    sfx->setScaleX(scaleX);
    sfx->setScaleY(scaleY);
    sfx->SetSFXLocation(SFXLocation_Back);
    sfx->SetLifeStyle(LifeStyle_Timed);
    sfx->SetLifeTime(a->getAnimTime(anim));
    fx->AddSFX(sfx);
}

}  // namespace

// Compares skill groups and not skill ids, so it still holds after an upgrade, which changes the
// id within the group.
bool PlayerPetData::isLearnedSkill(int group) const {
    for (const PetSkillData& s : skills)
        if (s.group == group) return true;
    return false;
}

// Finds the entry by group and returns the row of the id the card has learned; null when the card
// has no skill of that group.
const SkillInfo* PlayerPetData::getPetSkillInfoByGroupId(int group) const {
    for (const PetSkillData& s : skills)
        if (s.group == group) return SkillCfg::instance()->getSkillCfgData(s.id);
    return nullptr;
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

// The pointer goes straight into m_cards, so it must not be kept across a change of the roster:
// clearing the vector or adding a card can leave it dangling. The same goes for the other lookups
// that return a card.
PlayerPetData* CHeroPet::findCard(long long id) {
    for (PlayerPetData& c : m_cards)
        if (c.petId == id) return &c;
    return nullptr;
}

// Goes by the location stored on the card, whether or not that companion is out in the world.
PlayerPetData* CHeroPet::fightCard() {
    for (PlayerPetData& c : m_cards)
        if (c.location == PetFightLocation_Fight) return &c;
    return nullptr;
}

const PlayerPetData* CHeroPet::FindPetDataByDataID(int dataId) const {
    for (const PlayerPetData& c : m_cards)
        if (c.dataId == dataId) return &c;
    return nullptr;
}

const PlayerPetData* CHeroPet::FindPetDataByLocation(int location) const {
    // Locations outside the fight slots are refused, so this cannot be used to find cards that are
    // not placed.
    if (location < PetFightLocation_Fight || location > PetFightLocation_Last) return nullptr;
    for (const PlayerPetData& c : m_cards)
        if (c.location == location) return &c;
    return nullptr;
}

// The one place where the companion that is out changes while the game runs. It keeps the id here,
// the name in the session and the hero's pet id in step; 0 means that none is out.
void CHeroPet::setOutFightPetId(long long id) {
    m_fighting = id;
    // Looks the card up by m_fighting, so it has to follow the assignment.
    publishFightingName();
    if (CHero* hero = currentHero()) hero->setPetID(id);
}

// Stores a copy of the name in the session, so it must be called again after each change to the
// cards, the name or m_fighting. Without a matching card the name becomes empty.
void CHeroPet::publishFightingName() const {
    const PlayerPetData* card = FindPlayerPetData(m_fighting);
    Session::get().setFightingPetName(card ? card->name : std::string());
}

// Fills only what belongs to the single card. Level, name, life and the other shared state keep
// their defaults, so the caller has to add them from the message or from another card.
PlayerPetData CHeroPet::cardFrom(const pk::AssistantPetInfo& info) {
    PlayerPetData c;
    c.petId = info.petId;
    c.dataId = info.petDataId;
    c.cardValue = info.extra1;
    c.rank = info.ambit;
    c.cardValue32 = info.ambitExp;
    c.location = info.location;
    c.team = info.team;
    c.cardF = info.giftLevel;
    c.cardG = info.giftExp;
    for (const pk::PetSkill& s : info.skills) {
        PetSkillData skill;
        skill.id = static_cast<int>(s.skillId);
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skill.id);
        // A skill without a configuration row stays on the card with group -1.
        skill.group = row ? row->SkillGroup : -1;
        skill.value = s.extra1;
        c.skills.push_back(skill);
    }
    return c;
}

// Despite the many callers it only concerns the card in the fight slot; when that slot is empty
// nothing is sent.
void CHeroPet::refreshWindow() {
    const PlayerPetData* card = fightCard();
    if (!card) return;
    heroEvents().fightingCardChanged.emit(*card);
}

// Team t goes to list t - 1, and a team outside 1 to 3 is left out. Cards 7 and 9 in team 2 and
// card 4 in team 0 give an empty list, then 7 and 9, then an empty list. Three lists are always
// sent, so a listener can index them without checking the size.
void CHeroPet::buildTeams() {
    std::vector<std::vector<int>> teams(3);
    for (const PlayerPetData& c : m_cards)
        if (c.team >= 1 && c.team <= 3) teams[c.team - 1].push_back(c.dataId);
    heroEvents().companionTeamsChanged.emit(teams);
}

// Rebuilds the roster from nothing, so card pointers taken earlier are invalid afterwards. The
// events and skill requests come after the loop because they read the complete roster. m_fighting
// is left alone: the companion that is out may be reported before its card, and publishing the
// name again picks it up.
void CHeroPet::onPlayerAllPetInfo(const pk::PetProperty& msg) {
    m_cards.clear();
    m_power = msg.petPower;
    for (const pk::AssistantPetInfo& info : msg.pets) {
        PlayerPetData c = cardFrom(info);
        takeSharedState(c, msg);
        m_cards.push_back(std::move(c));
    }
    publishFightingName();
    buildTeams();
    SendToActiveSkill();
    refreshWindow();
    heroEvents().companionsChanged.emit();
}

// One update serves the whole roster, since the cards share this state. It is dropped when no card
// is in the fight slot.
void CHeroPet::onPlayerPetInfo(const pk::UpdatePetProerty& msg) {
    PlayerPetData* fighting = fightCard();
    if (!fighting) return;
    // Has to run before the loop, which overwrites the old level and would make the two equal.
    if (msg.level != fighting->level) onPetLevelChange(fighting->petId, fighting->level, msg.level);
    for (PlayerPetData& c : m_cards) {
        takeSharedState(c, msg);
    }
    publishFightingName();
    refreshWindow();
}

void CHeroPet::onAssistantPetInfo(const pk::AssistantPetInfo& info) {
    bool known = false;
    for (PlayerPetData& c : m_cards) {
        // Matched by data id and not by pet id, as the pet id is among the fields that are taken
        // over.
        if (c.dataId != info.petDataId) continue;
        PlayerPetData fresh = cardFrom(info);
        c.petId = fresh.petId;
        c.cardValue = fresh.cardValue;
        c.cardValue32 = fresh.cardValue32;
        c.rank = fresh.rank;
        c.location = fresh.location;
        c.team = fresh.team;
        c.cardF = fresh.cardF;
        c.cardG = fresh.cardG;
        known = true;
        break;
    }
    if (!known) {
        // A card gained while the roster is empty waits for the next roster.
        if (m_cards.empty()) return;
        PlayerPetData c = cardFrom(info);
        // Any card will do as the source since all carry the same shared state. The reference is
        // read completely before push_back, which may move the vector's storage.
        const PlayerPetData& shared = m_cards.front();
        c.level = shared.level;
        c.name = shared.name;
        c.exp = shared.exp;
        c.aiState = shared.aiState;
        c.life = shared.life;
        c.maxLife = shared.maxLife;
        c.exercise = shared.exercise;
        c.sharedB = shared.sharedB;
        c.sharedC = shared.sharedC;
        c.sharedD = shared.sharedD;
        c.love = shared.love;
        c.sharedE = shared.sharedE;
        m_cards.push_back(std::move(c));
        // Sent for a new card only, once it is in the roster, so a listener can look it up.
        heroEvents().cardGained.emit(info.petDataId, info.ambit);
    }
    publishFightingName();
    SendToActiveSkill();
    refreshWindow();
}

void CHeroPet::updatePetHP(int life) {
    // Life is shared state: all cards take the new value, though the message is about one
    // companion.
    for (PlayerPetData& c : m_cards) c.life = life;
    refreshWindow();
}

void CHeroPet::onPetExpChanged(const pk::PetExpChanged& msg) {
    for (PlayerPetData& c : m_cards) c.exp = msg.exp;
    refreshWindow();
}

void CHeroPet::OnPetExerciseChanged(const pk::PetExerciseChanged& msg) {
    PlayerPetData* last = nullptr;
    for (PlayerPetData& c : m_cards)
        if (c.petId == msg.petId) last = &c;
    if (last) last->exercise = msg.exercise;
}

void CHeroPet::OnPetLoveChanged(const pk::PetLoveChanged& msg) {
    if (m_cards.empty()) return;
    PlayerPetData* fighting = fightCard();
    if (!fighting) return;
    // Only the card in the fight slot takes the value here, and the event carries that same card.
    fighting->love = msg.love;
    heroEvents().fightingCardChanged.emit(*fighting);
}

// The effects and the actor's level need the companion to be present in the world; the refresh of
// the target frame and the sound do not.
void CHeroPet::onPetLevelChange(long long id, int, int newLevel) {
    ActorManager* actors = ActorManager::current();
    Actor* actor = actors ? actors->FindActor(id) : nullptr;
    if (actor) {
        oneShot(actor, 14, 1.5f, 1.5f);
        oneShot(actor, 15, 2.0f, 5.0f);
        if (auto* pet = dynamic_cast<CPet*>(actor)) pet->setLevel(newLevel);
    }
    // A companion in the target frame shows its new level.
    TargetState::get().refresh();
    CHero* hero = currentHero();
    // Up to level 12 the hero stays silent; above it the sex picks the voice.
    if (hero && hero->getLevel() > 12)
        eng::AudioEngine::getInstance()->playEffect(hero->getSex() != 0 ? "Music/zor_4.spd"
                                                                        : "Music/zor_3.spd");
}

// Code 1 means the companion went out. Closing the waiting window and setting m_petFlag happen for
// a refusal too, or the player would be left waiting. Refusals map in order, -1 to text 308 and -5
// to 1394.
void CHeroPet::onPetOutFight_Result(int code, long long petId) {
    closeWaiting();
    m_petFlag = 1;
    if (code != 1) {
        static const int kTexts[] = {308, 309, 310, 311, 1394};
        tip(failureText(code, kTexts));
        return;
    }
    // Done before the event so that listeners of companionOutChanged already find the new
    // companion.
    setOutFightPetId(petId);
    m_lastFighting = petId;
    if (!onNoTipMap()) tip(307);
    heroEvents().companionOutChanged.emit();
    CHero* hero = currentHero();
    const PlayerPetData* card = FindPlayerPetData(petId);
    // Above level 10 the companion calls out in about two of five cases: the remainder runs from 0
    // to 4, and 0 and 1 pass.
    if (hero && card && hero->getLevel() > 10 && std::rand() % 5 < 2) {
        const std::string sound = PetInitialCfg::instance()->getPetSound(card->dataId);
        if (!sound.empty()) eng::AudioEngine::getInstance()->playEffect(sound);
    }
}

void CHeroPet::onPetTakeRest_Result(int code) {
    closeWaiting();
    // Reads m_manualRest before the next line clears it. It is cleared on a refusal as well, so it
    // counts for one answer only.
    m_petFlag = m_manualRest ? 1 : 0;
    m_manualRest = false;
    if (code != 1) {
        static const int kTexts[] = {305, 306, 310};
        tip(failureText(code, kTexts));
        return;
    }
    // The id 0 clears the companion everywhere at once; m_lastFighting keeps the one that was out
    // before.
    setOutFightPetId(0);
    if (!onNoTipMap()) tip(304);
    heroEvents().companionOutChanged.emit();
}

void CHeroPet::OnPetComeBackByHandResult() {
    closeWaiting();
}

// Codes 1 and 2 are successes with different bookkeeping, the rest are refusals.
// skillLearnAnswered goes out before the card changes, so its listeners still see the old skills;
// skillLearned follows once the card holds the new one. If the card or the skill's row is unknown,
// the second event and the tip are left out.
void CHeroPet::onPetLearnSkill_Result(const pk::PetLearnSkill_Result& msg) {
    closeWaiting();
    const int code = msg.result;
    // The companion window's learn-all mode goes on after an answer and stops on a refusal.
    heroEvents().skillLearnAnswered.emit(code == 1 || code == 2);
    if (code == 1 || code == 2) {
        PlayerPetData* card = findCard(msg.petId);
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(msg.skillId);
        if (!card || !row) return;
        if (code == 1) {
            // Equal ids mark a skill that is new to the card, so it is appended. Different ids
            // mark an upgrade: the entry of the same group gets the new id and keeps its place.
            if (msg.oldSkillId == msg.skillId) {
                PetSkillData s;
                s.id = msg.skillId;
                s.group = row->SkillGroup;
                card->skills.push_back(s);
            } else {
                for (PetSkillData& s : card->skills)
                    if (s.group == row->SkillGroup) s.id = msg.skillId;
            }
        } else {
            // For code 2 the card itself decides: an entry of the same group is overwritten, and
            // only if there is none is the skill added. This keeps a group from being listed
            // twice.
            bool replaced = false;
            for (PetSkillData& s : card->skills) {
                if (s.group != row->SkillGroup) continue;
                s.id = msg.skillId;
                s.group = row->SkillGroup;
                replaced = true;
                break;
            }
            if (!replaced) {
                PetSkillData s;
                s.id = msg.skillId;
                s.group = row->SkillGroup;
                card->skills.push_back(s);
            }
        }
        heroEvents().skillLearned.emit(msg.skillId);
        tip(code == 1 ? 341 : 342);
        return;
    }
    static const int kTexts[] = {343, 344, 345, 346, 347, 348, 349, 350, 351, 640, 642};
    tip(failureText(code, kTexts));
    // Comes in addition to the tip: -5 picks index 4, text 347, and also names the item that is
    // short.
    if (code == -5) heroEvents().skillBookLacking.emit(kSkillBook);
}

void CHeroPet::onPetDelSkill_Result(const pk::PetDelSkill_Result& msg) {
    closeWaiting();
    if (msg.result == 1) {
        PlayerPetData* card = findCard(msg.petId);
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(msg.skillId);
        if (!card || !row) return;
        for (auto it = card->skills.begin(); it != card->skills.end(); ++it) {
            // Goes by group, so the entry is found even if the card holds another id of the same
            // skill.
            if (it->group != row->SkillGroup) continue;
            card->skills.erase(it);
            // Needed, not just quicker: erase invalidates the iterator, and the loop must not
            // advance it.
            break;
        }
        heroEvents().skillForgotten.emit(msg.skillId);
        tip(352);
        return;
    }
    static const int kTexts[] = {353, 354, 781};
    tip(failureText(msg.result, kTexts));
}

void CHeroPet::onPetChangeName_Result(int code, const std::string& name) {
    if (code == 1) {
        tip(1571);
        // The name belongs to all cards alike, so each one takes it before the session and the
        // windows are told.
        for (PlayerPetData& c : m_cards) c.name = name;
        publishFightingName();
        refreshWindow();
        heroEvents().companionsRenamed.emit();
        return;
    }
    static const int kTexts[] = {1572, 1573, 1574, 1575, 1581};
    tip(failureText(code, kTexts));
    // -4 shows text 1575 and also names the missing rename card.
    if (code == -4) heroEvents().renameCardLacking.emit(kRenameCard);
}

void CHeroPet::OnRefreshPetTaskQuality_result(int code) {
    closeWaiting();
    if (code == 1) {
        tip(1565);
        return;
    }
    static const int kTexts[] = {1566, 1567, 1568, 1569, 1570};
    tip(failureText(code, kTexts));
    // Short of the break-through material: the quick buy for the gift phase's material.
    if (code == -1 && giftTask()) heroEvents().giftTaskMaterialLacking.emit();
}

// Success is code 0 here, where the other answers use 1. It hands the gift task in, shows its two
// bonuses and then tells the listeners. Without a gift task nothing is sent or shown.
void CHeroPet::OnPetGift_Result(int code) {
    closeWaiting();
    if (code == 0) {
        const CTask* task = giftTask();
        if (!task) return;
        pk::U2GS_CompleteTaskRequest done{};
        done.taskId = static_cast<decltype(done.taskId)>(task->id);
        done.Send();
        std::string bonus[2];
        for (const CTaskBouns& r : task->rewards) {
            // Reward kind 4 fills the first place of the text and kind 5 the second; other rewards
            // are not mentioned.
            if (r.kindOrItemId == 4) bonus[0] = SafeFormat("%d", r.amount);
            if (r.kindOrItemId == 5) bonus[1] = SafeFormat("%d", r.amount);
        }
        MessageTips::instance()->showMessageTips(
            SafeFormat(CText::GetText(kGiftDoneText).c_str(), bonus[0], bonus[1]));
        heroEvents().companionGiftGiven.emit();
        return;
    }
    static const int kTexts[] = {1609, 1610, 1611};
    tip(failureText(code, kTexts));
}

// Takes the first entry of the task manager's list. The task is looked up anew each time, and
// callers treat null as no gift task.
const CTask* CHeroPet::giftTask() {
    return CTaskMgr::GetTask(CTaskMgr::instance()->getTellPetTask()[0]);
}

// Removes the companion's figure from the world, while its card stays in the roster. The companion
// counts as resting only if it was the one that is out.
void CHeroPet::onPetTakeBack(long long petId) {
    if (ActorManager* actors = ActorManager::current())
        if (actors->FindActor(petId)) actors->DelActor(petId);
    if (petId == m_fighting) setOutFightPetId(0);
}

void CHeroPet::onChangePetAIState(int aiState) {
    if (PlayerPetData* card = findCard(m_fighting)) card->aiState = aiState;
}

// Asks for the next state in the cycle 1, 2, 3 and back to 1; any other value leads to 2. The card
// is not changed here: it takes the state from onChangePetAIState or a later roster message, so
// two quick calls ask for the same state.
void CHeroPet::onChangePetState() {
    const PlayerPetData* card = FindPlayerPetData(m_fighting);
    if (!card) return;
    const int next = card->aiState == 2 ? 3 : card->aiState == 3 ? 1 : 2;
    pk::ChangePetAIState ask;
    ask.aiState = static_cast<int8_t>(next);
    ask.Send();
}

// Only asks the server: the card keeps its location until an update arrives. A bad location or a
// card the hero does not own ends with a tip and no request.
void CHeroPet::equipCard(int dataId, PetFightLocation_Type location) {
    if (location < PetFightLocation_Fight || location > PetFightLocation_Last) {
        tip(2644);
        return;
    }
    const PlayerPetData* card = FindPetDataByDataID(dataId);
    if (!card) {
        tip(2643);
        return;
    }
    pk::U2GS_setPetFightLocation ask;
    ask.petId = card->petId;
    ask.location = static_cast<int8_t>(location);
    ask.Send();
    // Runs from the request on, for the first location only, and lasts 60 seconds.
    if (location == PetFightLocation_Fight) heroEvents().changeCoolDownStarted.emit(60.f);
    heroEvents().cardPlaced.emit();
}

// Asks the server to teach each card the base skills its rank has reached. A slot is passed over
// when it is 0, already learned, without a configuration row or above the rank: rank 250 meets a
// requirement of 200 but not one of 300. Nothing is noted about a request sent, so a later call
// asks again until the card lists the skill.
void CHeroPet::SendToActiveSkill() {
    for (const PlayerPetData& c : m_cards) {
        const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(c.dataId);
        if (!row) continue;
        for (int i = 0; i < 6; ++i) {
            const int skill = row->baseSkill_ID[i];
            if (c.rank < row->baseSkill_ambitlevel[i] || skill == 0 || c.isLearnedSkill(skill)) continue;
            if (!SkillCfg::instance()->getSkillCfgData(skill)) continue;
            pk::PetLearnSkill learn;
            learn.petId = c.petId;
            learn.skillId = skill;
            learn.Send();
        }
    }
}

void CHeroPet::OnBtnBuyPetPower(UI*, void*) {
    CHero* hero = currentHero();
    if (!hero) return;
    const GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
    // At or above the configured limit no purchase is offered. Without global data this test is
    // skipped.
    if (global && instance()->getPetPower() >= global->zorEnergy) {
        tip(3171);
        return;
    }
    const int bought = CActiVariant::instance().getActVariant(21);
    // Rows are numbered by purchase, so the next one is read: after 2 purchases it is row 3. A
    // missing row means there is no further purchase to offer.
    const BuyPhyPowerData* row = CBuyPhyPowerData::instance()->getBuyPhyPowerData(bought + 1);
    if (!row) {
        tip(3169);
        return;
    }
    int vip = hero->getVIPInfo()->level;
    // Level 99 is treated as level 1, both for the table lookup and in the text shown.
    if (vip == 99) vip = 1;
    const vipFunData* fun = CVIPFunCfg::instance()->getVIPFunCfgData(37, vip);
    // A missing VIP row counts as one purchase allowed. With 5 allowed and 2 bought 3 are left,
    // and the result never goes below 0.
    const int left = std::max(0, (fun ? fun->value : 1) - bought);
    std::string text = SafeFormat(CText::GetText(3170).c_str(), row->zorgold, row->zorenergy, vip, left);
    // Lines are split at the pool's "\n" marks and drawn white.
    std::string lines;
    const eng::Color3B white(255, 255, 255);
    // The mark is two characters, a backslash and an n, hence the at + 2 in the erase. Each round
    // cuts the finished line off the front, so the search can start from the beginning again.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) {
        UIText::addStrItemToString(lines, text.substr(0, at) + "\n", white, false);
        text.erase(0, at + 2);
    }
    // What follows the last mark has no mark of its own and is added here, without a line break.
    if (!text.empty()) UIText::addStrItemToString(lines, text, white, false);
    MessageBoxUI::UIMessageBox(CText::GetText(36), lines, MessageBoxUI::kYesNo, &MSGBoxOnBuyPetPower, nullptr,
                               nullptr, 33);
}

void CHeroPet::MSGBoxOnBuyPetPower(enMSG answer, void*, void*) {
    // Any answer other than Yes closes the offer without a request.
    if (answer != enMSG_Yes) return;
    pk::U2GS_AddPhyPowerByMoney ask;
    ask.kind = 1;
    ask.Send();
}

void CHeroPet::setPetIcon(UI* slot, int dataId, bool withQuality) {
    if (!slot) return;
    // Collected first and removed in a second loop, because removing a child changes the list
    // being walked. This happens before the row is looked up, so an unknown data id leaves the
    // slot without an icon.
    std::vector<eng::Node*> doomed;
    for (eng::Node* n : slot->getChildren())
        if (UI* w = UI::asUI(n); w && (w->getName() == "icon" || w->getName() == "qualityIcon"))
            doomed.push_back(n);
    for (eng::Node* n : doomed) slot->removeChild(n, true);
    const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(dataId);
    if (!row) return;
    UI* icon = UI::node();
    icon->setName("icon");
    // Eight less in each direction with an offset of 4 leaves an even margin of 4 around the icon.
    icon->setSize(slot->getWidth() - 8, slot->getHeight() - 8);
    icon->setPosition(4, 4);
    icon->setIgnoreTouch(true);
    icon->setImageByFullPath(row->peticon, false);
    slot->addChild(icon);
    if (!withQuality) return;
    const PlayerPetData* card = instance()->FindPetDataByDataID(dataId);
    const PetQualityObtData* q =
        card ? PetQualityObtCfg::instance()->getPetCfgData(card->rank / 100) : nullptr;
    // The quality effect needs a card the hero owns, a quality row and an effect number above 0.
    // The row is found by whole hundreds of the rank, so 250 reads row 2.
    if (!q || q->Pet_Quality_sfx <= 0) return;
    UIAnimation* anim = UIAnimation::node();
    anim->setName("qualityIcon");
    anim->setType(7);
    anim->setSize(slot->getWidth(), slot->getHeight());
    anim->setPosition(0, 0);
    anim->setIgnoreTouch(true);
    anim->init();
    slot->addChild(anim);
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, q->Pet_Quality_sfx, 1.0f, -1, 0, 1);
}

// Empties the roster before publishing, so the lookup finds no card and the session's name is
// cleared too. No event is sent.
void CHeroPet::unInit() {
    m_cards.clear();
    m_ids.clear();
    m_fighting = 0;
    m_lastFighting = 0;
    publishFightingName();
}
