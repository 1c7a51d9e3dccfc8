/*
 * Builds a map monster from a look-info record plus its table row, then animates its body size and
 * its death. onLookInfoMonster must succeed first, because scale, sounds, boss checks and label
 * colour come from the row. After that, update runs each frame: it moves the body scale toward its
 * wild or calm size, then advances the death slide. onStateEnter prepares that slide by choosing
 * direction and speed on entering Dead, and updateDeathFly spends them through Dead and Vanish,
 * fading only in Vanish.
 */
#include "game/Actor/Monster.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/CharactorNode.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"

namespace {

// A table sound path is "Music/" + the cell; an empty cell names no sound.
void playTableSound(const std::string& path) {
    if (path.empty() || path == "Music/") return;
    eng::AudioEngine::getInstance()->playEffect(path);
}
constexpr int kSpawnAnim = 101;
constexpr int kBossSkillSheet = 72;
constexpr float kBossDeathSpeed = 240.f, kDeathSpeed = 1200.f, kDeathBurst = 0.04f;
constexpr float kDeathBrake = 10000.f, kBossHop = 1.2f, kWildRate = 4.f;
constexpr int kFlyLanded = 4;

// The life time is taken from the animation's own length, so a timed effect lasts as long as the
// animation it plays. The returned object is handed to the caller, which passes it to the SFX
// module.
AnimSFX* makeEffect(ACTORTYPE kind, int anim, SFXLocation where, LifeStyle life, int loops) {
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* a = fx->GetAnimation();
    a->LoadASprite(0, kind, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, loops, 0);
    fx->SetSFXLocation(where);
    fx->SetLifeStyle(life);
    fx->SetLifeTime(a->getAnimTime(anim));
    return fx;
}
}  // namespace

CMonster* CMonster::node() {
    return newCharactor<CMonster>(ACTORTYPE_MONSTER, 150);
}

bool CMonster::onLookInfoMonster(const pk::LookInfoMonster* r) {
    const MonsterData* row = r ? MonsterCfg::instance()->getMonsterCfgData(r->monsterDataId) : nullptr;
    if (!row) {
        Log::GetInstance()->error_out("CMonster::onLookInfoMonster monster_data_id[%d] can not find ",
                                      r ? r->monsterDataId : 0);
        return false;
    }
    // Only the pointer is kept and the destructor frees nothing, so the table row must outlive the
    // monster.
    m_row = row;
    setActorID(r->monsterId);
    setTempFaction(r->tempFaction);
    setDataID(r->monsterDataId);
    setFaction(row->faction);
    setLevel(row->level);
    AddGuidHp();
    // The record carries a percentage and the setter takes a fraction: 50 becomes 0.5. AddGuidHp
    // comes first because GetGuidHp() is passed here.
    setperlife(static_cast<float>(r->lifePercent) / 100.f, GetGuidHp());
    setHead(row->mobhead);
    setSpeed(r->speed);
    setStateFlag(static_cast<unsigned int>(r->stateFlags));
    // Must precede setTargetIconSheild, since isBoss() reads this field.
    m_monsterType = row->monstertype;
    setTargetIconSheild(!isBoss());
    handAnimationLook();
    addAnimationSprite(row->animation, ACTORTYPE_MONSTER, 0, 1, true, row->fuyong);
    SetName(row->name);
    setDir(eDirection_Down);
    setStateForce(CharactorState_Idle, eDirection_Down);
    // Ordinary kinds rise with a spawn flash; the others hold the skill-effect sheet 72 of their
    // attacks.
    if (m_monsterType == 0 || m_monsterType == 1)
        GetSFXModule()->AddSFX(
            makeEffect(ACTORTYPE_OTHER_SFX, kSpawnAnim, SFXLocation_Front, LifeStyle_Timed, 1));
    else
        cacheSkillSheet(kBossSkillSheet);
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    SetNewPos(eng::Point(r->x, r->y));
    setVisible(row->isShow > 0);
    // A target of 0,0 means the monster stands still; otherwise one routing command goes with the
    // single path point.
    if (r->targetX > 0 || r->targetY > 0) {
        GetGameCMDSystem()->PushGameCMD(new RoutingCMD(getActorID()));
        if (RoutingModule* route = GetRoutingModule())
            route->AddTargetPath(eng::Point(r->targetX, r->targetY));
    }
    if (keepsNames(world::mapId())) SetShowName(row->name);
    const int now = static_cast<int>(std::time(nullptr));
    for (const pk::ObjectBuff& b : r->buffs) {
        CharactorBuff buff;
        // Each buff counts from the same moment, with the seconds still remaining as its duration,
        // not the full length it began with.
        buff.arriveTime = now;
        buff.id = b.buffDataId;
        buff.duration = b.remainSeconds;
        buff.stack = b.buffValue;
        AddBuff(buff);
    }
    setModelScale(row->modelscal);
    // The model scale is set before this because setBodyScale multiplies by it. A monster that
    // appears already wild takes its full size at once; the gradual growth belongs to
    // ChangeWildState.
    m_wildFactor = m_wildNow = row->wildFigure;
    if (r->wildState == 0) {
        m_wild = 0;
        setBodyScale(1.f);
        RemoveWildEffect();
    } else if (r->wildState == 1) {
        m_wild = 1;
        setBodyScale(m_wildFactor);
        AddWildEffect();
    }
    playTableSound(row->bornsound);
    return true;
}

// The factor is applied to the model scale, not to the current size, so repeated calls don't
// accumulate: model scale 1.2 with factor 1.5 gives 1.8.
void CMonster::setBodyScale(float factor) {
    GetAnimation()->setScale(getModelScale() * factor);
}

void CMonster::update(float dt) {
    Charactor::update(dt);
    if (m_wildAnim == WildAnim_Grow) {
        if (m_wildNow < m_wildFactor) {
            // Growth is linear at 4 scale units a second, so reaching 1.5 from 1 takes about 0.125
            // s. A frame may overshoot; entering WildAnim_Wild sets the exact factor.
            m_wildNow += kWildRate * dt;
            setBodyScale(m_wildNow);
        } else {
            ChangeWildAnimationState(WildAnim_Wild);
        }
    } else if (m_wildAnim == WildAnim_Shrink) {
        if (m_wildNow > 1.f) {
            m_wildNow -= kWildRate * dt;
            setBodyScale(m_wildNow);
        } else {
            ChangeWildAnimationState(WildAnim_Calm);
        }
    }
    updateDeathFly(dt);
}

void CMonster::stepFade(float dt) {
    const int opacity = getOpacity();
    if (opacity <= 0) return;
    // Whole steps a frame: at the game's 40 frames a second a full body fades in 51 frames.
    const int step = static_cast<int>(dt * kFadePerSecond);
    // The comparison stops the last step at 0, as a negative value would wrap in uint8_t: opacity
    // 3 with step 5 gives 0.
    setOpacity(static_cast<uint8_t>(opacity > step ? opacity - step : 0));
    m_killerId = 0;
}

void CMonster::updateDeathFly(float dt) {
    const int state = getState();
    if (state != CharactorState_Dead && state != CharactorState_Vanish) return;
    eng::Point p = getPosition();
    if (isBoss()) {
        p = p + m_deathDir * (m_deathSpeed * dt);
        // A boss slides at constant speed until its hop animation reports landing, so the
        // animation sets the distance, not a timer.
        if (GetAnimation()->GetFlyState() == kFlyLanded) m_deathSpeed = 0.f;
    } else if (m_deathTimer > 0.f) {
        // Other kinds fly at full speed while the timer runs, then brake. With 0.025 s frames,
        // 0.04 s of burst covers two frames, after which speed falls by 250 a frame from 1200 and
        // movement ends once it is no longer positive.
        m_deathTimer -= dt;
        p = p + m_deathDir * (m_deathSpeed * dt);
    } else if (m_deathSpeed > 0.f) {
        const float d = m_deathSpeed * dt + 0.5f * dt * dt * kDeathBrake;
        p = p + m_deathDir * d;
        m_deathSpeed -= dt * kDeathBrake;
    }
    if (p.x != getPositionX() || p.y != getPositionY()) SetNewPos(p);
    if (state == CharactorState_Vanish) stepFade(dt);
}

// Values other than 0 and 1 are ignored.
void CMonster::ChangeWildState(int on) {
    if (on == 1) {
        m_wild = 1;
        ChangeWildAnimationState(WildAnim_Grow);
    } else if (on == 0) {
        m_wild = 0;
        ChangeWildAnimationState(WildAnim_Shrink);
    }
}

// Each state starts from an exact scale, which removes any overshoot of the previous one. The aura
// appears only when growth has finished and goes only when shrinking has finished.
void CMonster::ChangeWildAnimationState(int s) {
    m_wildAnim = s;
    switch (s) {
        case WildAnim_Grow:
            setBodyScale(1.f);
            m_wildNow = 1.f;
            break;
        case WildAnim_Wild:
            setBodyScale(m_wildFactor);
            m_wildNow = m_wildFactor;
            AddWildEffect();
            break;
        case WildAnim_Shrink:
            setBodyScale(m_wildFactor);
            m_wildNow = m_wildFactor;
            break;
        case WildAnim_Calm:
            setBodyScale(1.f);
            m_wildNow = 1.f;
            RemoveWildEffect();
            break;
        default:
            break;
    }
}

void CMonster::AddWildEffect() {
    // Removing first keeps a repeated call from stacking a second aura.
    RemoveWildEffect();
    AnimSFX* fx = makeEffect(ACTORTYPE_OTHER_SFX1, kWildEffectId, SFXLocation_Back, LifeStyle_Forever, -1);
    fx->setScale(getModelScale() * m_wildFactor);
    fx->SetSFXIdentify(kWildEffectId);
    GetSFXModule()->AddSFX(fx);
}

void CMonster::RemoveWildEffect() {
    SFXModule* sfx = GetSFXModule();
    for (ISFX* fx : sfx->GetSFXContainer())
        if (fx->GetSFXIdentify() == kWildEffectId) {
            sfx->DelSFX(fx);
            // Leaving right after the deletion matters: the loop must not go on over a container
            // that DelSFX may have changed.
            return;
        }
}

void CMonster::onStateExit(int state, int param) {
    Charactor::onStateExit(state, param);
    if (state == CharactorState_Attack) ExitEnlarge();
}

void CMonster::onStateEnter(int state, int param) {
    Charactor::onStateEnter(state, param);
    if (state == CharactorState_Hurt) ExitEnlarge();
    if (state == CharactorState_Dead) {
        if (isBoss()) {
            m_deathSpeed = kBossDeathSpeed;
            GetAnimation()->EnterFlyAnim(kBossHop);
        } else {
            m_deathSpeed = kDeathSpeed;
            m_deathTimer = kDeathBurst;
        }
        addStateFlag(ActorState_Dead);
        if (m_row) playTableSound(m_row->deathsound);
        // The killer id has to be set before Dead is entered. With the killer at 0,0 and the
        // monster at 30,40, the length is 50 and the direction 0.6,0.8. Standing on the same point
        // gives straight up, avoiding a division by zero; if no killer is found, the direction
        // stays as it was.
        if (Actor* killer = world::findActor(m_killerId)) {
            const eng::Point d = getPosition() - killer->getPosition();
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            m_deathDir = len > 0.f ? d * (1.f / len) : eng::Point(0.f, 1.f);
        }
    }
    playStateAnim(state, param, kMonsterAnims);
}

// Reads the same table as playStateAnim in onStateEnter, so the reported time matches the
// animation played.
float CMonster::getStateAnimTime(CharactorState state, int) {
    return stateAnimTime(state, kMonsterAnims);
}

// Takes the bare name and adds the level itself, so callers must not pass an already formatted
// label: "Wolf" at level 5 becomes "Wolf(LV5)". An empty name leaves the current label alone.
void CMonster::SetShowName(const std::string& name) {
    if (name.empty()) return;
    char text[512];
    const bool red = m_row && m_row->Active != 0;
    std::snprintf(text, sizeof text, red ? "<C=255,0,0>%s(LV%d)</C>" : "%s(LV%d)", name.c_str(), getLevel());
    Actor::SetShowName(text);
}

void CMonster::SetUnShowName() {
    if (keepsNames(world::mapId())) return;
    Actor::SetUnShowName();
}

void CMonster::draw() {
    const long long target = TargetState::get().getTargetID();
    // Id 0 means no target. The label is rebuilt on each draw while this monster is targeted, so
    // it follows level changes.
    if (target != 0 && target == getActorID()) SetShowName(GetName());
    Charactor::draw();
}

void CMonster::DelayASpriteLoadCallBack() {
    Charactor::DelayASpriteLoadCallBack();
    updateShowNamePos();
}
