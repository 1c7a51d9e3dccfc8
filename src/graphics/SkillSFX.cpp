/*
 * Runs two short effects that live in a character's effect list. The banner effect loads its
 * sprite small and transparent in Initialize, hands itself to the list, and from then on Update
 * drives it with one timer through growing, standing still and fading; at the end it turns itself
 * into a timed effect with no life left. The dash effect gets its character and path through
 * SetData, which switches the tail on, and its next Update switches the tail off and ends the
 * effect.
 */
#include "graphics/SkillSFX.h"

#include <cmath>

#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "graphics/Animation.h"
#include "graphics/EffectTarget.h"
#include "graphics/SceneInstance.h"

namespace {

// Seconds on the banner's timer: it grows before 0.2, stands still until 1.0 and fades until 1.5.
constexpr float kPopIn = 0.2f;
constexpr float kHoldEnd = 1.0f;
constexpr float kFadeEnd = 1.5f;
constexpr float kStartScale = 0.5f;

}  // namespace

CPlayerSkillSFX::CPlayerSkillSFX() : m_animation(new Animation()) {}

CPlayerSkillSFX::~CPlayerSkillSFX() {
    m_animation->release();
}

bool CPlayerSkillSFX::Initialize(int skillId, EffectTarget* caster) {
    ISFX::Initialize();
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(skillId);
    SFXModule* list = caster ? caster->effectList() : nullptr;
    if (!skill || !caster || skill->SkillNameEffect == -1 || !list) {
        // Ended at once; the list it goes to deletes it at its next update.
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        (list ? list : Singleton<SceneInstance, Tag_Singleton_Auto>::instance()->getSFXModule())
            ->AddSFX(this);
        return false;
    }
    // Banner sprite 0 of the scene-object kind, as part 1.
    m_animation->LoadASprite(0, ACTORTYPE_SCENE_OBJECT, 0, 1, true, nullptr, -1);
    m_animation->setAnim(skill->SkillNameEffect, 0, -1, 0);
    // Update only adds to the scale and alpha set here: 0.5 plus the pop-in's share of 0.5 brings
    // the banner to about full size.
    m_animation->setScale(kStartScale);
    m_animation->SetAlpha(0);
    SetSFXLocation(SFXLocation_Front);
    SetLifeStyle(LifeStyle_Forever);
    const int facing = caster->effectFacing();
    // Either bit places the banner at x 50; with neither set it goes to -95.
    if ((facing & 1) || (facing & 4))
        m_animation->setPosition(eng::Point(50.f, 210.f));
    else
        m_animation->setPosition(eng::Point(-95.f, 210.f));
    list->AddSFX(this);
    m_timer = 0.f;
    m_rise = 0.f;
    m_active = true;
    return true;
}

void CPlayerSkillSFX::Update(float dt) {
    if (!m_active) return;
    ISFX::Update(dt);
    m_animation->update(dt);
    if (m_timer >= kFadeEnd) {
        m_timer = 0.f;
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        m_active = false;
        return;
    }
    m_timer += dt;
    Animation* a = m_animation;
    if (m_timer < kPopIn) {
        // Both steps are shares of the pop-in time: a dt of 0.025 adds 31 to the alpha (31.875 cut
        // to an int) and 0.0625 to the scale.
        a->SetAlpha(a->GetAlpha() + static_cast<int>(dt / kPopIn * 255.f));
        a->setScale(a->getScaleX() + dt / kPopIn * 0.5f);
    } else if (m_timer >= kHoldEnd && m_timer < kFadeEnd) {
        a->setPosition(eng::Point(a->getPosition().x, a->getPosition().y + m_rise));
        // Grows by 0.1 per update whatever dt is, so the banner lifts by 0, 0.1, 0.2 and so on,
        // faster and faster.
        m_rise += 0.1f;
        const int alpha = a->GetAlpha();
        a->SetAlpha(alpha <= 10 ? 0 : alpha - static_cast<int>(dt / 0.5f * 255.f));
    }
}

void CPlayerSkillSFX::draw() {
    if (isVisible()) m_animation->visit();
}

void CPlayerSkillSFX::UnInitialize() {
    ISFX::UnInitialize();
    m_active = false;
}

// Keeps the animation with the base position; the lift in Update starts from the animation's own
// position, so it carries on from wherever this put it.
void CPlayerSkillSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    m_animation->setPosition(eng::Point(x, y));
}

SprintSFX::SprintSFX() {
    SetLifeStyle(LifeStyle_Timed);
    SetLifeTime(1.f);
}

void SprintSFX::SetData(EffectTarget* character, const eng::Point& target) {
    m_character = character;
    if (!character) return;
    m_start = character->effectPosition();
    m_direction = eng::Point(target.x - m_start.x, target.y - m_start.y);
    m_distance = std::sqrt(m_direction.x * m_direction.x + m_direction.y * m_direction.y);
    // A NaN distance fails both comparisons and is refused like a dash that is too long. From (0,
    // 0) to (300, 400) the distance is 500 and the direction becomes (0.6, 0.8); a distance of 0
    // skips the division and leaves a zero direction.
    if (m_distance >= 0.f && m_distance <= kMaxDash) {
        if (m_distance > 0.f)
            m_direction = eng::Point(m_direction.x / m_distance, m_direction.y / m_distance);
        m_target = target;
    } else {
        m_direction = eng::Point();
        m_distance = 0.f;
        m_target = m_start;
        m_character = nullptr;
    }
    // Tested again because a refused dash has just cleared the character, and then no tail may be
    // switched on.
    if (m_character) {
        m_character->setEffectTail(true);
        m_character->setEffectTailCount(15);
    }
}

void SprintSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_character) return;
    m_character->setEffectTail(false);
    SetLifeTime(-1.f);
}
