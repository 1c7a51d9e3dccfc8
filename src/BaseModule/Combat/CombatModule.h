#pragma once
// The client side of every attack in the world: one combat record per attack in flight, keyed
// by its combat id. The hero's attacks are checked, aimed and sent from here; every other
// attacker's are replayed from the server's reports. The animation's hit frames, arriving
// projectiles and the server's damage and death messages meet on the record, whichever comes
// last shows the result. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/Singleton.h"
#include "engine/Geometry.h"

class Actor;
class Charactor;
struct SkillInfo;

enum SkillMode : int {
    SkillMode_AutoTarget = 1,  // needs an attackable target and faces it
    SkillMode_Manual = 2,      // commanded by the player
    SkillMode_Interrupt = 4,   // may cut a running attack
};

// One target of one attack.
struct TargetInfo {
    static constexpr int kLanded = 1;
    static constexpr int kResult = 2;

    long long actorId = 0;
    int flags = 0;
    int damage = 0;
    std::string font;
    int sequence = 0;
    int hp = 0;
    int maxHp = 0;
    bool deathPending = false;
    bool critical = false;
};

// One attack in flight.
struct CombatData {
    static constexpr int kHitsHandled = 1;
    static constexpr int kResultArrived = 2;

    CombatData() = default;
    ~CombatData();
    CombatData(const CombatData&) = delete;
    CombatData& operator=(const CombatData&) = delete;
    void clearTargets();
    TargetInfo* target(long long id);

    int area = 0;
    int flags = 0;
    long long attackerId = 0;
    int skillId = 0;
    float elapsed = 0.f;
    int shakeKind = 0;
    std::map<long long, TargetInfo*> targets;
    long long mainTargetId = 0;
    eng::Point aoePoint;
    int mode = 0;
};

// What combat tells the panels goes through combatEvents() (CombatEvents.h); the slow motion
// after a boss falls is the scene's (Session::scene()).

class CombatModule : public Singleton<CombatModule, Tag_Singleton_Auto> {
public:
    using CombatMap = std::map<int, CombatData*>;
    // The attack state lasts the act's animation; an act without frames (a sprite still
    // loading) holds the attacker this long so it is never left attacking.
    static constexpr float kFallbackAttackSeconds = 0.5f;
    static constexpr float kRecordSeconds = 10.f;

    CombatModule();
    ~CombatModule();

    // ---- attack start and server replay ----
    int HandleAttackStart(Charactor* attacker, int skillId, int mode, Charactor* target, int direction);
    void HandleSeverCombat(long long attackerId, int skillId, const eng::Point& aoePoint,
                           const std::vector<long long>& targetIds, int combatId, int direction,
                           const eng::Point& attackerPos);
    void Update(float dt);
    CombatData* GetCombatData(int combatId);
    CombatMap& getCombatList() { return m_combats; }
    void CleanAllCombatData();
    int GenerateNewCombatID();
    int CheckShake(int skillId);
    bool isIgnoreEffect(Actor* actor, const SkillInfo* skill, bool forced);
    bool isIgnoreSoundEffect(Actor* actor);
    void ProcessAttackSupperSFX(Charactor*, const SkillInfo*, Charactor*) {}
    void PlayAttackSupperSFX(Charactor*, float) {}
    // "Font/1.fnt" .. for the skill's damage type, empty for an unknown type.
    const std::string& damageFont(int damageType) const;

    // ---- hits, results and deaths ----
    void HandleAttackSuccess(int combatId, const eng::Point& eventPoint);
    void HandleHitSuccess(int combatId);
    void HandleEachHitSuccess(int combatId, CombatData* record, Actor* target);
    void HandleHitResult(int sequence, int combatId, Actor* attacker, Actor* target, int damage,
                         const char* font, int hp, int maxHp, int critical);
    // A hit on the hero: a player attacker becomes a target in automatic play; otherwise an
    // idle or sitting hero fights back.
    void heroHitReactions(Actor* attacker, Actor* target);
    void HandleDeathResult(int combatId, Charactor* killer, Charactor* dead);
    void HandleItemHitSuccess(Actor* attacker, Actor* target, int skillId, int combatId);
    void HandleItemHitResult(Actor* attacker, Actor* target, int damage, const char* font, int combatId,
                             int hp, int maxHp, int critical);
    void PlayDeathEffect(int combatId, Actor* killer, Actor* dead);
    static bool IsDeathProcessImmediately(Charactor* c);

    // ---- effects and numbers ----
    void PlayAttackSFX(Actor* attacker, int direction, const SkillInfo* skill);
    void PlayAttackSuccessEffect(int combatId, Actor* attacker, const SkillInfo* skill, Actor* target);
    void PlayAOEFixAttackSuccessEffect(int combatId, Actor* attacker, const SkillInfo* skill,
                                       const eng::Point& point);
    void PlayHitEffect(Actor* attacker, Actor* target, const SkillInfo* skill);
    void PlayFlyEffect(Actor* attacker, Actor* target, const SkillInfo* skill, int combatId,
                       const eng::Point& eventPoint);
    void PlayUIDamageNumber(int sequence, Actor* attacker, Actor* target, const char* text, const char* font,
                            int hp, int maxHp, int critical);
    void PlaySpecialDamageNumber(int sequence, Actor* target, const char* text, const char* font, int hp,
                                 int maxHp, int critical);

    // ---- what the hero's attack commands ask (the command table of the input system) ----
    static bool commandSkillUsable(int skillId);
    static int commandNextComboSkill();
    static bool commandAttackStep(int skillId, bool commonAttack);
    // A skill's range test before the attack: skills cast on the caster always pass; others
    // need the target within the skill's "Ranger".
    static bool IsTargetInDistance(Charactor* hero, Charactor* target, const SkillInfo* skill);

private:
    void deleteRecord(CombatMap::iterator it);
    void playSkillSound(Actor* actor, int number);
    void hitCounter(CombatData* record, Actor* attacker);
    void dash(Charactor* attacker, const SkillInfo* skill, Actor* target);
    void castLayers(Actor* attacker, const SkillInfo* skill, Actor* onActor, const eng::Point* mapPoint,
                    bool aoeBind, const eng::Point& bindOrigin, bool backAtPoint);
    void skillBanner(Actor* attacker, const SkillInfo* skill);
    void updateHp(int sequence, Actor* target, int hp, int maxHp);
    // The text sign rule: the hero and its own-side fighters lose life ("-%d").
    static bool losesLife(Actor* target);
    // A number's share of the skill's hit frames; `split` false gives the whole damage.
    int splitDamage(Actor* attacker, const SkillInfo* skill, int damage, int targets, bool wave);

    CombatMap m_combats;
    std::map<int, std::string> m_damageFonts;
    std::vector<int> m_dropped;  // reused by Update
    std::vector<int> m_timedOut;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CombatModule::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CombatModule::CleanAllCombatData, panelroot::When::Always>;
};

// The squared distances to the actors the hero could hit with this skill around `attacker`
// (an equal distance keeps the later actor).
void GetAllAttackableList(Charactor* attacker, const SkillInfo* skill, float range, int direction,
                          std::map<float, Charactor*>& out);
// A font name with the language folder inserted before the file name.
std::string combatFont(const char* name);
