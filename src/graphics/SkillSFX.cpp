#include "graphics/SkillSFX.h"

#include <cmath>

#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "graphics/EffectWorld.h"
#include "graphics/SceneInstance.h"

namespace {

constexpr float kPopIn = 0.2f;
constexpr float kHoldEnd = 1.0f;
constexpr float kFadeEnd = 1.5f;
constexpr float kStartScale = 0.5f;

}  // namespace

CPlayerSkillSFX::CPlayerSkillSFX() : m_animation(fxanim::create()) {}

CPlayerSkillSFX::~CPlayerSkillSFX() {
    fxanim::destroy(m_animation);
}

bool CPlayerSkillSFX::Initialize(int skillId, Actor* caster) {
    ISFX::Initialize();
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(skillId);
    const EffectHooks& w = effect::hooks();
    SFXModule* list = caster && w.sfxModule ? w.sfxModule(caster) : nullptr;
    if (!skill || !caster || skill->SkillNameEffect == -1 || !list) {
        // Ended at once; the list it goes to deletes it at its next update.
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        (list ? list : Singleton<SceneInstance, Tag_Singleton_Auto>::instance()->getSFXModule())
            ->AddSFX(this);
        return false;
    }
    // Banner sprite 0 of the scene-object kind, as part 1.
    fxanim::loadSprite(m_animation, 0, ACTORTYPE_SCENE_OBJECT, 0, 1, true, -1);
    fxanim::setAnim(m_animation, skill->SkillNameEffect, 0, -1, 0);
    fxanim::setScale(m_animation, kStartScale);
    fxanim::setAlpha(m_animation, 0);
    SetSFXLocation(SFXLocation_Front);
    SetLifeStyle(LifeStyle_Forever);
    const int facing = w.facing ? w.facing(caster) : 0;
    if ((facing & 1) || (facing & 4))
        fxanim::setPosition(m_animation, 50.f, 210.f);
    else
        fxanim::setPosition(m_animation, -95.f, 210.f);
    list->AddSFX(this);
    m_timer = 0.f;
    m_rise = 0.f;
    m_active = true;
    return true;
}

void CPlayerSkillSFX::Update(float dt) {
    if (!m_active) return;
    ISFX::Update(dt);
    fxanim::update(m_animation, dt);
    if (m_timer >= kFadeEnd) {
        m_timer = 0.f;
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        m_active = false;
        return;
    }
    m_timer += dt;
    eng::Node* node = fxanim::node(m_animation);
    if (m_timer < kPopIn) {
        fxanim::setAlpha(m_animation, fxanim::getAlpha(m_animation) + static_cast<int>(dt / kPopIn * 255.f));
        if (node) node->setScale(node->getScaleX() + dt / kPopIn * 0.5f);
    } else if (m_timer >= kHoldEnd && m_timer < kFadeEnd) {
        if (node) node->setPosition(eng::Point(node->getPosition().x, node->getPosition().y + m_rise));
        m_rise += 0.1f;
        const int alpha = fxanim::getAlpha(m_animation);
        fxanim::setAlpha(m_animation, alpha <= 10 ? 0 : alpha - static_cast<int>(dt / 0.5f * 255.f));
    }
}

void CPlayerSkillSFX::draw() {
    if (isVisible()) fxanim::visit(m_animation);
}

void CPlayerSkillSFX::UnInitialize() {
    ISFX::UnInitialize();
    m_active = false;
}

void CPlayerSkillSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    fxanim::setPosition(m_animation, x, y);
}

SprintSFX::SprintSFX() {
    SetLifeStyle(LifeStyle_Timed);
    SetLifeTime(1.f);
}

void SprintSFX::SetData(Actor* character, const eng::Point& target) {
    m_character = character;
    if (!character) return;
    const EffectHooks& w = effect::hooks();
    m_start = w.position ? w.position(character) : eng::Point();
    m_direction = eng::Point(target.x - m_start.x, target.y - m_start.y);
    m_distance = std::sqrt(m_direction.x * m_direction.x + m_direction.y * m_direction.y);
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
    if (m_character) {
        if (w.enableTail) w.enableTail(m_character, true);
        if (w.setTailNum) w.setTailNum(m_character, 15);
    }
}

void SprintSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_character) return;
    const EffectHooks& w = effect::hooks();
    if (w.enableTail) w.enableTail(m_character, false);
    SetLifeTime(-1.f);
}
