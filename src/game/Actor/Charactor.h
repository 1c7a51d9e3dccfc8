#pragma once
// The base of every living actor (players and the hero, monsters, NPCs, companions, plants,
// carts, followers): level, camp, life and its displayed fraction, speed, buffs, and the
// per-character machinery that runs in a fixed order each frame: hit-stop, command queue,
// actor base, motion, tint, state machine, enlargement. Subclasses set the actor type, call
// init(), fill the fields from the look information and override the state hooks.

#include <optional>
#include <vector>

#include "BaseModule/Combat/CombatFreezeModule.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "game/Actor/Actor.h"
#include "game/Actor/MotionModule.h"
#include "game/Actor/StateMachine.h"

// The animation (action number) a character plays on entering each plain state.
class ASprite;
struct SkillInfo;

struct StateAnims {
    int idle;
    int move;
    int attack;
    int dead;
};
// The set of the monster sprites, also worn by the characters drawn from them (carts).
inline constexpr StateAnims kMonsterAnims{6, 9, 0, 3};

struct CharactorBuff {
    int arriveTime = 0;  // wall-clock seconds when the buff message was handled
    int id = 0;
    int spare0 = 0;
    int spare1 = 0;
    int duration = 0;  // seconds from the arrival; 0 = no countdown
    int stack = 0;
    int icon = 0;  // the table's BUFF_ICON, filled by AddBuff
};

class Charactor : public Actor, public ITransationInfo {
public:
    Charactor* asCharactor() override { return this; }
    static constexpr float kHurtTintSeconds = 0.2f;
    static constexpr int kFlashRising = 20;
    static constexpr int kFlashFalling = 1024;

    Charactor();
    ~Charactor() override;

    virtual int getRingId() const { return m_ringId; }
    virtual void setRingId(int id) { m_ringId = id; }
    virtual long long getComponionId() const { return m_companionId; }
    virtual void setComponionId(long long id) { m_companionId = id; }
    virtual int getTalismanId() const { return m_talismanId; }
    virtual void setTalismanId(int id) { m_talismanId = id; }
    // Creates the motion manager (the actor type is known by then) and enters the scene.
    bool init() override;
    virtual void setperlife(float fraction, int number);
    // The life bar over the head: the empty bar, then the filled one clipped to the life
    // fraction (object sprite 6, frames 1 and 0).
    virtual void DrawHP();
    // Extra height of the bar above the body (the player class adds its mount).
    virtual float hpBarRaise() const { return 0.f; }
    // Whether draw() paints the bar this frame (targeting and the fight flags decide).
    int hpBarsWanted();
    virtual void onDead();
    virtual void onRevive(int life, int lifeMax);
    virtual void AddBuff(CharactorBuff& buff);
    virtual void DelBuff(int id);
    virtual void UpdateBuff(const CharactorBuff& buff);
    virtual CharactorBuff* FindBuff(int id);
    virtual std::vector<CharactorBuff>& getBuffList() { return m_buffs; }
    virtual bool ChangeBuffBecauseBuff() { return true; }
    int getStateTransitionInfo(int from, int to) override;
    void onStateExit(int state, int param) override;
    void onStateEnter(int state, int param) override;
    virtual float getStateAnimTime(CharactorState state, int param);

    // What the player classes decide; every other character may always act.
    virtual bool canMove() { return true; }
    virtual bool canAttack() { return true; }
    virtual bool canTeleport() { return true; }

    void update(float dt) override;
    void draw() override;
    int getType() override { return ActorClass_Charactor; }
    void ProcessAnimaEvent(AnimaEvent* event) override;
    void DelayASpriteLoadCallBack() override;

    // ---- queries used by commands and combat ----
    bool IsAbleToMove() const;
    bool IsAbleToBeenAttack() const;
    bool IsAbleToAttack(int skillId) const;
    bool isHero() const { return getActorType() == ACTORTYPE_HERO; }
    bool isPlayerKind() const { return getActorType() == ACTORTYPE_PLAYER || isHero(); }
    StateMachine* GetStateMachine() { return &m_stateMachine; }
    GameCMDSystem* GetGameCMDSystem() { return &m_cmdSystem; }
    MotionManager* GetMotionManager() { return m_motion ? &*m_motion : nullptr; }
    RoutingModule* GetRoutingModule();
    DirectionModule* GetDirectionModule();
    TeleportModule* GetTeleportModule();
    CombatFreezeModule* GetCombatFreezeModule() { return &m_freeze; }
    int getState() const { return m_stateMachine.getCurrentState(); }
    bool setState(int state, int param) { return m_stateMachine.setState(state, param); }
    bool setStateForce(int state, int param) { return m_stateMachine.setStateForce(state, param); }

    // ---- plain fields ----
    int getSpeed() const { return m_speed; }
    void setSpeed(int speed) { m_speed = speed; }
    int getCamp() const { return m_camp; }
    void setCamp(int camp) { m_camp = camp; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getFaction() const { return m_faction; }
    void setFaction(int faction) { m_faction = faction; }
    int getSex() const { return m_sex; }
    void setSex(int sex) { m_sex = sex; }
    int getLife() const { return m_life; }
    void setLife(int life) { m_life = life; }
    int getLifeMax() const { return m_lifeMax; }
    void setLifeMax(int lifeMax) { m_lifeMax = lifeMax; }
    float getperlife() const { return m_perLife; }
    int getHead() const { return m_head; }
    void setHead(int head) { m_head = head; }
    float getModelScale() const { return m_modelScale; }
    void setModelScale(float scale) { m_modelScale = scale; }
    const eng::Point& getEffectAnchor() const { return m_effectAnchor; }
    eng::Point effectAnchor() const override { return m_effectAnchor; }
    int getCurCombatID() const { return m_combatId; }
    void setCurCombatID(int id) { m_combatId = id; }
    int getAttackSum() const { return m_attackSum; }
    void setAttackSum(int n) { m_attackSum = n; }
    int getSkillMac() const { return m_hitCount; }
    int GetCharactorCombatState() const { return m_combatState; }
    void SetCharactorCombatState(int s) { m_combatState = s; }
    int getNameColorState() const { return m_nameColorState; }
    void setNameColorState(int s) { m_nameColorState = s; }
    // Colours another player's name label by whether the hero may attack it (state 1 and the
    // can-attack colour, else state 0); while the hero is dead, once, the hero-dead colour
    // (state 2).
    void checkCanBeenAttackByHero_DrawName();

    // Life update numbers: every writer of the fraction takes a fresh one right before it.
    void AddGuidHp();
    int GetGuidHp();
    int peekGuidHp() const { return m_lifeNumber; }

    // ---- skill effects ----
    // Loads the skill's attack, fly and hit effect sheets once and holds them, so that they are
    // loaded before the effects show.
    void CacheUsedSkillSFX(const SkillInfo* skill);
    // Holds an effect sheet of the kind (skill effects by default) under its number, once;
    // false when it cannot be loaded.
    bool cacheSkillSheet(int sheet, ACTORTYPE kind = ACTORTYPE_SKILL_SFX);
    size_t cachedSkillSheetCount() const { return m_skillSheets.size(); }

    // ---- seats and ceremonies ----
    int getSitDownSate() const { return m_sitKind; }
    void setSitDownState(int kind);
    void setWeddingState(int step);

    // ---- tints and enlargement ----
    void setHurtEffect(const eng::Color4F& colour);
    void enableFlashEffect(const eng::Color4F& colour);
    void disableFlashEffect() { m_flash = -1; }
    float getHurtTime() const { return m_hurtTime; }
    int getFlashCounter() const { return m_flash; }
    const eng::Color4F& getTintColor() const { return m_tint; }
    // The tint mixed into the body this frame; false when none.
    bool currentTint(eng::Color4F* colour, float* intensity) const;
    void EnterEnlarge(float factor);
    void ExitEnlarge();
    bool IsInEnlargeState() const { return m_enlargeState != 0; }
    int getEnlargeState() const { return m_enlargeState; }

protected:
    // `anims`' animation for `state`: idle and walk looped (the walk towards `param`), attack
    // and death once; nothing for the other states.
    void playStateAnim(int state, int param, const StateAnims& anims);
    // How long the attack or death animation of `anims` lasts; 0 for the other states.
    float stateAnimTime(CharactorState state, const StateAnims& anims);

private:
    void stepFlash();
    void stepEnlarge(float dt);

    int m_speed = 0;
    int m_camp = 0;
    int m_level = 0;
    int m_faction = 0;
    int m_sex = 0;
    int m_life = 0;
    int m_lifeMax = 0;
    float m_perLife = 1.f;
    int m_head = 0;
    float m_modelScale = 1.f;
    eng::Point m_effectAnchor;
    int m_ringId = 0;
    long long m_companionId = 0;
    int m_talismanId = 0;
    int m_lifeNumber = 0;
    // Parts every character has, kept in the character itself: a crowd arrives in fewer blocks.
    CombatFreezeModule m_freeze;
    GameCMDSystem m_cmdSystem;
    std::optional<MotionManager> m_motion;  // made by init()
    StateMachine m_stateMachine;
    int m_combatId = 0;
    int m_attackSum = 0;
    int m_hitCount = 0;
    std::vector<CharactorBuff> m_buffs;
    std::vector<std::pair<long long, ASprite*>> m_skillSheets;  // by kind and number, each held
    int m_nameColorState = 0;
    int m_combatState = 0;
    int m_sitKind = 0;
    float m_hurtTime = 0.f;
    int m_flash = -1;
    eng::Color4F m_tint{1.f, 1.f, 1.f, 0.f};
    float m_enlargeBase = 1.f;
    float m_enlargeFactor = 1.f;
    int m_enlargeState = 0;
};
