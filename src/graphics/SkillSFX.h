#pragma once
// Effects of a caster's skill, kept in the caster's own effect list (drawn in front of it,
// in its coordinates): CPlayerSkillSFX pops the skill's name banner up, holds it, then lifts
// and fades it (stepped per update at the fixed 40 a second); SprintSFX switches the caster's
// afterimage tail on for a dash and off again at its first update.

#include "engine/Geometry.h"
#include "graphics/SFXModule.h"

class Animation;
class EffectTarget;

class CPlayerSkillSFX : public ISFX {
public:
    CPlayerSkillSFX();
    ~CPlayerSkillSFX() override;

    // Joins the caster's list. A skill without a table row or without a banner, or a missing
    // caster, fail: the effect ends itself and still goes to the caster's list (the scene's
    // without a caster), which deletes it at its next update; the creator never keeps it.
    virtual bool Initialize(int skillId, EffectTarget* caster);
    using ISFX::Initialize;
    void draw() override;
    void UnInitialize() override;
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    Animation* GetAnimation() const { return m_animation; }
    bool IsActive() const { return m_active; }
    float GetRise() const { return m_rise; }

private:
    Animation* const m_animation;  // one reference, from construction to destruction
    float m_rise = 0.f;
    float m_timer = 0.f;
    bool m_active = false;
};

class SprintSFX : public ISFX {
public:
    static constexpr float kMaxDash = 1000.f;

    SprintSFX();
    void Update(float dt) override;
    // A dash of the character toward `target`; longer than 1000 pixels forgets the character.
    void SetData(EffectTarget* character, const eng::Point& target);
    EffectTarget* GetCharacter() const { return m_character; }
    const eng::Point& GetDirection() const { return m_direction; }
    float GetDistance() const { return m_distance; }
    const eng::Point& GetTarget() const { return m_target; }

private:
    eng::Point m_target;
    EffectTarget* m_character = nullptr;
    eng::Point m_direction;
    float m_distance = 0.f;
    eng::Point m_start;
};
