#pragma once
// Ordinary monsters of table "monster": their animations per state, the spawn effect, the
// name label with the level, the wild (berserk) state that enlarges the body under an aura,
// the fly-off that throws a killed monster away from its killer and the fade-out after it.
// Made by the monster look-info list; owned by the map's actor layer like every actor.

#include "game/Actor/Charactor.h"
#include "protocol/player.h"

struct MonsterData;

class CMonster : public Charactor {
public:
    enum WildAnim { WildAnim_Grow = 0, WildAnim_Wild = 1, WildAnim_Shrink = 2, WildAnim_Calm = 3 };
    static constexpr int kWildEffectId = 16;
    static constexpr float kFadePerSecond = 200.f;

    static CMonster* node();
    CMonster() = default;
    ~CMonster() override = default;

    // Fills the monster from the record and its table row and registers it; false (and an
    // error line) for an unknown data id.
    bool onLookInfoMonster(const pk::LookInfoMonster* r);

    void update(float dt) override;
    void draw() override;
    int getType() override { return ActorClass_Monster; }
    void DelayASpriteLoadCallBack() override;
    void SetShowName(const std::string& name) override;
    void SetUnShowName() override;
    void onStateExit(int state, int param) override;
    void onStateEnter(int state, int param) override;
    float getStateAnimTime(CharactorState state, int param) override;

    void setHostAtkObjID(long long id) { m_killerId = id; }
    long long getHostAtkObjID() const { return m_killerId; }
    int getMonsterType() const { return m_monsterType; }
    bool isBoss() const { return m_monsterType >= 2 && m_monsterType <= 4; }
    // The wild-state messages: 1 entered, 0 left.
    void ChangeWildState(int on);
    void ChangeWildAnimationState(int state);
    void AddWildEffect();
    void RemoveWildEffect();
    void updateDeathFly(float dt);

    int getWildFlag() const { return m_wild; }
    int getWildAnimState() const { return m_wildAnim; }
    float getWildFactorNow() const { return m_wildNow; }
    const eng::Point& getDeathDirection() const { return m_deathDir; }
    float getDeathSpeed() const { return m_deathSpeed; }
    const MonsterData* getRow() const { return m_row; }
    // Maps where monster names stay up.
    static bool keepsNames(int mapId) { return mapId == 45 || mapId == 48; }

private:
    void setBodyScale(float factor);
    void placeLabel();
    void stepFade(float dt);

    const MonsterData* m_row = nullptr;
    float m_deathTimer = 0.f;
    float m_deathSpeed = 0.f;
    eng::Point m_deathDir;
    long long m_killerId = 0;
    int m_monsterType = 0;
    int m_wild = 0;
    int m_wildAnim = WildAnim_Calm;
    float m_wildNow = 1.f;
    float m_wildFactor = 1.f;
    // Fractions of an opacity step carried over from short frames.
};
