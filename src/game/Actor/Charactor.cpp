/*
 * Runs what living actors have in common: state changes, buffs, tints, enlargement, the life bar
 * and the markers sent by animations. update() drives it each frame, and while the hit-stop lasts
 * it returns early, so commands, motion, tints and the state machine stand still together.
 * Entering and leaving the attack state sets the combat state and clears the hit counters, while
 * ProcessAnimaEvent advances them during the attack. Motion exists only after init(), so code that
 * needs it tests for it first. Writers of the displayed life fraction take a number from
 * GetGuidHp() and hand it to setperlife(), which drops outdated ones.
 */
#include "game/Actor/Charactor.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "BaseModule/AbnormalState/AbnormalStateModule.h"
#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/BuffCfg.h"
#include "common/ColorCfg.h"
#include "common/SkillCfg.h"
#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "graphics/SimpleRender.h"

Charactor::Charactor() : m_stateMachine(this) {
    // Direction -1 is also what setWeddingState() takes as no ceremony step.
    setDir(-1);
    setTianTiFight(false);
}

Charactor::~Charactor() {
    // The queued commands go before the motion modules, as they always did.
    m_cmdSystem.CleanGameCMD();
    m_motion.reset();
    // Gives back the one reference cacheSkillSheet() kept for each sheet.
    for (auto& [sheet, sprite] : m_skillSheets) sprite->release();
}

bool Charactor::cacheSkillSheet(int sheet, ACTORTYPE kind) {
    // The kind fills the upper 32 bits and the sheet number the lower: kind 2 with sheet 5 gives
    // 8589934597. The unsigned cast keeps a negative number from spreading its sign into the kind.
    const long long key = static_cast<long long>(kind) << 32 | static_cast<unsigned int>(sheet);
    for (const auto& held : m_skillSheets)
        if (held.first == key) return true;
    SpriteInfo info;
    info.type = kind;
    info.id = sheet;
    // The reference the cache hands out is the one held here.
    ASprite* sprite = spriteCache()->LoadSprite(info, false, false, true);
    // A failed load leaves no entry, so the next call for this sheet tries again.
    if (!sprite) return false;
    m_skillSheets.emplace_back(key, sprite);
    return true;
}

void Charactor::CacheUsedSkillSFX(const SkillInfo* skill) {
    if (!skill) return;
    for (int sheet : {static_cast<int>(skill->attackEffectSprite), static_cast<int>(skill->flyEffectSprite),
                      static_cast<int>(skill->hitEffectSprite)})
        if (sheet != 0) cacheSkillSheet(sheet);
}

void Charactor::checkCanBeenAttackByHero_DrawName() {
    if (!getChildByTag(kTagNameLabel)) return;
    CHero* hero = currentHero();
    if (!hero || hero == this) return;
    const ColorData* colour = nullptr;
    if (hero->isDead()) {
        // Once state 2 is set, later calls leave here until the hero lives again. The two living
        // cases have no such exit and set the colour on each call.
        if (m_nameColorState == 2) return;
        m_nameColorState = 2;
        colour = ColorCfg::instance()->getHeroDeadColor();
    } else if (hero->canAttackTargetForNameColor(this)) {
        m_nameColorState = 1;
        colour = ColorCfg::instance()->getCanAttackColor();
    } else {
        m_nameColorState = 0;
        colour = ColorCfg::instance()->getCanNotAttackColor();
    }
    if (!colour || getActorType() != ACTORTYPE_PLAYER) return;
    if (auto* player = dynamic_cast<CPlayer*>(this))
        player->setNameColor(colour->red, colour->green, colour->blue);
}

bool Charactor::init() {
    if (!Actor::init()) return false;
    // Motion is made before the actor enters the scene, and a second init() keeps the manager it
    // already has.
    if (!m_motion) m_motion.emplace(this);
    onLookInfoSceneObject();
    return true;
}

// Null before init(). The cast relies on the manager keeping a RoutingModule under this motion
// type; the two getters below work the same way.
RoutingModule* Charactor::GetRoutingModule() {
    return m_motion ? static_cast<RoutingModule*>(m_motion->GetMotionModule(MotionType_Routing)) : nullptr;
}
DirectionModule* Charactor::GetDirectionModule() {
    return m_motion ? static_cast<DirectionModule*>(m_motion->GetMotionModule(MotionType_Direction))
                    : nullptr;
}
TeleportModule* Charactor::GetTeleportModule() {
    return m_motion ? static_cast<TeleportModule*>(m_motion->GetMotionModule(MotionType_Teleport)) : nullptr;
}

bool Charactor::IsAbleToMove() const {
    return !isDead() && getState() != CharactorState_Attack;
}
bool Charactor::IsAbleToBeenAttack() const {
    return !isDead() && getActorType() != ACTORTYPE_NPC;
}

// Without a block flag any skill id passes, even one missing from the table. Under both flags the
// skill needs both bits: Use_Spec 2 passes with block1 alone, fails with block0, and only a value
// with both bits, such as 3, passes the two together.
bool Charactor::IsAbleToAttack(int skillId) const {
    if (isDead()) return false;
    const bool block0 = isStateFlag(ActorState_SkillBlock0), block1 = isStateFlag(ActorState_SkillBlock1);
    if (!block0 && !block1) return true;
    // "Use_Spec" bit 0 allows the skill under flag 512, bit 1 under flag 128.
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    if (!row) return false;
    if (block0 && !(row->Use_Spec & 1)) return false;
    if (block1 && !(row->Use_Spec & 2)) return false;
    return true;
}

int Charactor::getStateTransitionInfo(int from, int to) {
    return CharacterStateTransTable::instance().allowed(from, to);
}

// The combat state runs 1 on entering the attack, 2 at the animation's action 1 marker and 3 on
// leaving. The counters are cleared on the way out, so they stay readable for the whole attack.
void Charactor::onStateExit(int state, int) {
    // The next attack counts its hit frames and shown damage afresh.
    if (state != CharactorState_Attack) return;
    m_combatState = 3;
    m_attackSum = 0;
    m_hitCount = 0;
}

void Charactor::onStateEnter(int state, int) {
    if (state == CharactorState_Attack) m_combatState = 1;
    // Id 0 is excluded because the target id is 0 when nothing is targeted, and the two would
    // match.
    if (state == CharactorState_Vanish && getActorID() != 0 &&
        TargetState::get().getTargetID() == getActorID())
        targetEvents().targetVanishing.emit();
    // Attacking or dying ends the walk in progress.
    if ((state == CharactorState_Attack || state == CharactorState_Dead) && m_motion) m_motion->StopMotion();
}

float Charactor::getStateAnimTime(CharactorState, int) {
    return 0.f;
}

void Charactor::playStateAnim(int state, int param, const StateAnims& anims) {
    switch (state) {
        case CharactorState_Idle:
            ChangeAnimation(anims.idle, getDir(), true, 0);
            break;
        case CharactorState_Move:
            // Only the walk takes its direction from param; the other states keep the direction
            // the actor already has.
            ChangeAnimation(anims.move, param, true, 0);
            break;
        case CharactorState_Attack:
            ChangeAnimation(anims.attack, getDir(), false, 0);
            break;
        case CharactorState_Dead:
            ChangeAnimation(anims.dead, getDir(), false, 0);
            break;
        default:
            break;
    }
}

float Charactor::stateAnimTime(CharactorState state, const StateAnims& anims) {
    if (state == CharactorState_Attack) return GetAnimationTime(anims.attack);
    if (state == CharactorState_Dead) return GetAnimationTime(anims.dead);
    return 0.f;
}

// The number climbs to 2147483646 and then restarts at 0, so the addition cannot overflow.
void Charactor::AddGuidHp() {
    m_lifeNumber = (m_lifeNumber >= INT_MAX - 1) ? 0 : m_lifeNumber + 1;
}

int Charactor::GetGuidHp() {
    AddGuidHp();
    return m_lifeNumber;
}

// Refuses a fraction whose number is older than the newest one handed out. If a writer holds 4 and
// another has since taken 5, the write with 4 is dropped, while the one with 5 is accepted.
void Charactor::setperlife(float fraction, int number) {
    if (number < m_lifeNumber) return;
    m_perLife = fraction;
}

void Charactor::onDead() {
    m_life = 0;
    // The fresh number makes this write pass and outdates the numbers taken earlier, so a delayed
    // life update cannot refill the bar of a dead character.
    setperlife(0.f, GetGuidHp());
    addStateFlag(ActorState_Dead);
    if (RoutingModule* r = GetRoutingModule()) r->CleanPath();
}

void Charactor::onRevive(int life, int lifeMax) {
    // The hero's class adds the potion box, automatic play and the revive panel.
    m_life = life;
    m_lifeMax = lifeMax;
    // The casts keep the fraction from integer division: 50 of 200 gives 0.25 instead of 0. A
    // maximum of 0 shows an empty bar.
    setperlife(lifeMax ? static_cast<float>(life) / static_cast<float>(lifeMax) : 0.f, GetGuidHp());
    removeStateFlag(ActorState_Dead);
    setStateForce(CharactorState_Idle, getDir());
}

// The pointer leads into the buff vector, so adding or deleting a buff may leave it dangling; use
// it at once.
CharactorBuff* Charactor::FindBuff(int id) {
    for (CharactorBuff& b : m_buffs)
        if (b.id == id) return &b;
    return nullptr;
}

// Incoming buffs carry no icon of their own, so the one filled in from the table is saved across
// the copy.
static void overwriteBuff(CharactorBuff& to, const CharactorBuff& from) {
    const int icon = to.icon;
    to = from;
    to.icon = icon;
}

// A held id only gets its values replaced: its effect is not added again and
// ChangeBuffBecauseBuff() is not called. A new id without a table row is dropped. For a new one
// with a row, the icon is also written into the caller's buff.
void Charactor::AddBuff(CharactorBuff& buff) {
    if (CharactorBuff* old = FindBuff(buff.id)) {
        overwriteBuff(*old, buff);
        return;
    }
    const BuffData* row = BuffCfg::instance()->getBuffCfgData(buff.id);
    if (!row) return;
    buff.icon = row->BUFF_ICON;
    m_buffs.push_back(buff);
    // Ignoring effects skips only the visible state; the buff is in the list already and still
    // counts.
    if (!CombatModule::instance()->isIgnoreEffect(this, nullptr, true))
        GetAbnormalStateModule()->AddAbnormalState(
            row->Buff_id, row->BUFF_Show_Front, static_cast<SFXBodyLoaction>(row->BUFF_Show_Front_Pos),
            row->BUFF_Show_Back, static_cast<SFXBodyLoaction>(row->BUFF_Show_Back_Pos), row->path);
    ChangeBuffBecauseBuff();
}

void Charactor::DelBuff(int id) {
    auto it =
        std::find_if(m_buffs.begin(), m_buffs.end(), [id](const CharactorBuff& b) { return b.id == id; });
    // An id that is not held leaves before the effects and the change hook are touched.
    if (it == m_buffs.end()) return;
    m_buffs.erase(it);
    GetAbnormalStateModule()->DelAbnormalState(id);
    ChangeBuffBecauseBuff();
}

// Changes the list only, with no effect and no ChangeBuffBecauseBuff() call.
void Charactor::UpdateBuff(const CharactorBuff& buff) {
    if (CharactorBuff* old = FindBuff(buff.id))
        overwriteBuff(*old, buff);
    else
        m_buffs.push_back(buff);
}

// A kind other than 0 sits the character down and is passed on as the state's parameter; 0 returns
// it to idle. Repeating the present kind does nothing, so the state is not entered again.
void Charactor::setSitDownState(int kind) {
    if (kind == m_sitKind) return;
    m_sitKind = kind;
    if (kind)
        setStateForce(CharactorState_Sit, kind);
    else
        setStateForce(CharactorState_Idle, 0);
}

// The direction field holds the ceremony step, which is how a repeated step is recognised. Step -1
// ends the ceremony and returns to idle.
void Charactor::setWeddingState(int step) {
    if (step == getDir()) return;
    setDir(step);
    if (step == -1)
        setStateForce(CharactorState_Idle, 0);
    else
        setStateForce(CharactorState_Wedding, step);
}

void Charactor::setHurtEffect(const eng::Color4F& colour) {
    m_tint = colour;
    m_hurtTime = kHurtTintSeconds;
}

void Charactor::enableFlashEffect(const eng::Color4F& colour) {
    m_tint = colour;
    // The hurt tint comes first in currentTint() and shares m_tint, so its time is cleared to let
    // the flash show. Counter 0 starts the flash; -1 means off.
    m_hurtTime = 0.f;
    m_flash = 0;
}

// The hurt tint fades with its remaining time: 0.05 of 0.2 seconds gives 0.25. The flash strips
// the falling bit before dividing, so counter 5 gives 0.25 on the rise and 1034, which is 1024
// plus 10, gives 0.5 on the fall.
bool Charactor::currentTint(eng::Color4F* colour, float* intensity) const {
    if (m_hurtTime > 0.f) {
        *colour = m_tint;
        *intensity = m_hurtTime / kHurtTintSeconds;
        return true;
    }
    if (m_flash > 0) {
        *colour = m_tint;
        *intensity = static_cast<float>(m_flash & ~kFlashFalling) / kFlashRising;
        return true;
    }
    return false;
}

void Charactor::EnterEnlarge(float factor) {
    // An enlargement still running is undone before the base is read. Otherwise a character at 1.5
    // with factor 1.5 would take 1.5 as its base and grow to 2.25.
    if (m_enlargeState != 0) setScale(m_enlargeBase);
    m_enlargeBase = getScale();
    m_enlargeState = 1;
    m_enlargeFactor = factor;
}

void Charactor::ExitEnlarge() {
    // Only growing or fully grown characters start to shrink; a call in any other state changes
    // nothing.
    if (m_enlargeState == 1 || m_enlargeState == 2) m_enlargeState = 3;
}

// Counts update() calls, not seconds. The counter rises from 0, and on reaching 20 it jumps to
// 1044 and the tint turns red. It then falls to 1024, and the next step sets it to 0 with a white
// tint, so the flash repeats every 41 calls until it is disabled.
void Charactor::stepFlash() {
    if (m_flash < 0) return;
    if (m_flash < kFlashRising) {
        if (++m_flash == kFlashRising) {
            m_flash = kFlashRising + kFlashFalling;
            m_tint = eng::Color4F(1.f, 0.f, 0.f, 0.f);
        }
    } else if (--m_flash <= kFlashFalling - 1) {
        m_flash = 0;
        m_tint = eng::Color4F(1.f, 1.f, 1.f, 0.f);
    }
}

// State 1 grows, 2 holds, 3 shrinks, and 4 sets the base once more before ending in 0. The scale
// changes by 2 per second, so going from 1 to 1.5 takes about a quarter of a second. A step past
// the goal is corrected on the next call, and a factor below 1 jumps straight to its goal.
void Charactor::stepEnlarge(float dt) {
    switch (m_enlargeState) {
        case 1: {
            const float goal = m_enlargeBase * m_enlargeFactor;
            if (getScale() < goal) {
                setScale(getScale() + 2.f * dt);
            } else {
                setScale(goal);
                m_enlargeState = 2;
            }
            break;
        }
        case 3:
            if (getScale() > m_enlargeBase) {
                setScale(getScale() - 2.f * dt);
            } else {
                setScale(m_enlargeBase);
                m_enlargeState = 4;
            }
            break;
        case 4:
            setScale(m_enlargeBase);
            m_enlargeState = 0;
            break;
        default:
            break;
    }
}

void Charactor::update(float dt) {
    // The hit-stop is advanced before it is tested, since nothing else in this method runs while
    // it lasts and it has to run out here.
    m_freeze.update(dt);
    if (m_freeze.isInCombatFreeze()) return;
    m_cmdSystem.UpdateCMDSystem();
    Actor::update(dt);
    // A finished one-shot animation, such as an attack, falls back to idle. The dead are left out,
    // so they are not sent back to idle when the death animation ends.
    if (GetAnimation()->isEnd() && !isDead()) setState(CharactorState_Idle, getDir());
    if (!isDead() && m_motion) m_motion->Update(dt);
    if (m_hurtTime > 0.f) m_hurtTime -= dt;
    stepFlash();
    m_stateMachine.updateMachine(dt);
    stepEnlarge(dt);
}

void Charactor::draw() {
    Animation* anim = GetAnimation();
    if (!anim) return;
    anim->ResetMixColorEffect();
    eng::Color4F colour;
    float intensity = 0.f;
    if (currentTint(&colour, &intensity)) anim->setMixColorEffect(colour, intensity);
    Actor::draw();
    // The mix colour stays on the animation until reset, so it is cleared again after the body is
    // drawn.
    anim->ResetMixColorEffect();
    // Companions draw their own bars.
    if (getActorType() == ACTORTYPE_PET) return;
    for (int n = hpBarsWanted(); n > 0; --n) DrawHP();
}

// Each rule that holds adds one, and draw() paints the bar that many times. A targeted monster on
// map 3600 gives 2.
int Charactor::hpBarsWanted() {
    const ACTORTYPE type = getActorType();
    const TargetState& aim = TargetState::get();
    const long long target = aim.getTargetID();
    int n = 0;
    // The current target, or a hurt candidate of the hero's fight.
    if ((target != 0 && target == getActorID() && type != ACTORTYPE_PLANT) ||
        (getperlife() < 1.f && aim.isInTargetList(getActorID()) && !getTianTiFight()))
        ++n;
    if (!isHero() && type != ACTORTYPE_PLANT) {
        const int map = world::mapId();
        if (getCatchSlave() || getTianTiFight() || map == 888 || (map >= 3500 && map <= 3700)) ++n;
    }
    if (type == ACTORTYPE_MONSTER && getDataID() == 6000) ++n;
    return n;
}

void Charactor::DrawHP() {
    ASprite* own = GetSprite();
    if (!own || !own->IsDataLoaded()) return;
    const eng::Rect sel = own->getRectSelect();
    // The bar sits 15 above the scaled top of the sprite's selection box, plus whatever the
    // subclass adds.
    float height = (sel.origin.y + sel.size.height) * getScaleY() * m_modelScale + 15.f + hpBarRaise();
    Animation* anim = GetAnimation();
    if (anim->GetFlyState() != 0 && anim->GetFlyState() != 4)
        height += static_cast<float>(anim->GetFlyHeight());
    SpriteInfo info;
    info.type = ACTORTYPE_OBJECT;
    info.id = 6;
    ASprite* bar = spriteCache()->LoadSprite(info, false, false, true);
    if (!bar) return;
    if (bar->IsDataLoaded()) {
        int r[4] = {};
        bar->GetFrameRect(r, 0, 0.f, height, 0);
        bar->PaintFrame(1, 0.f, height, 0);
        // The filled bar is cut at the life fraction: a clip box in window pixels.
        const eng::Point a =
            convertToWorldSpace(eng::Point(static_cast<float>(r[0]), static_cast<float>(r[1])));
        const eng::Point b =
            convertToWorldSpace(eng::Point(static_cast<float>(r[2]), static_cast<float>(r[3])));
        // Scissor boxes are in window pixels while the corners are in design units. A frame 1280
        // wide over a design width of 640 gives a factor of 2; without a view the factor stays 1.
        float sx = 1.f, sy = 1.f;
        if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView()) {
            const eng::Size& frame = view->getFrameSize();
            const eng::Size& design = view->getDesignResolutionSize();
            if (design.width > 0.f && design.height > 0.f) {
                sx = frame.width / design.width;
                sy = frame.height / design.height;
            }
        }
        // Minimum and absolute difference keep the box valid whichever corner comes first, and the
        // clamp keeps its width within the bar.
        const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        const float w = std::fabs(b.x - a.x) * std::clamp(m_perLife, 0.f, 1.f), h = std::fabs(b.y - a.y);
        SimpleRender* batch = SimpleRender::GetInstance();
        // Shapes queued earlier are drawn before the clip starts, and the filled bar is drawn
        // before it ends. Without the two flushes the clip could cut the wrong shapes or miss the
        // bar.
        batch->DrawAll();
        eng::GLStateCache::pushScissor(static_cast<GLint>(x0 * sx), static_cast<GLint>(y0 * sy),
                                       static_cast<GLsizei>(w * sx + 0.5f),
                                       static_cast<GLsizei>(h * sy + 0.5f));
        bar->PaintFrame(0, 0.f, height, 0);
        batch->DrawAll();
        eng::GLStateCache::popScissor();
    }
    // Returns the reference taken by LoadSprite, also when the sheet's data has not arrived and
    // nothing was painted.
    bar->release();
}

void Charactor::ProcessAnimaEvent(AnimaEvent* event) {
    // Only markers with exactly three values are read: a point in the first two and an action in
    // the third. Actions 0 and 1 count only during an attack, while action 2 is accepted in any
    // state.
    if (!event || event->type != AnimaEvent::kMarker || event->count != 3) return;
    const int action = event->intAt(2);
    if (action == 0 && getState() == CharactorState_Attack) {
        ++m_hitCount;  // the blow lands; the combat presentation reads the count
        CombatModule::instance()->HandleAttackSuccess(
            m_combatId, eng::Point(static_cast<float>(event->intAt(0)), static_cast<float>(event->intAt(1))));
    } else if (action == 1 && getState() == CharactorState_Attack) {
        m_combatState = 2;
    } else if (action == 2) {
        m_effectAnchor = eng::Point(static_cast<float>(event->intAt(0)), static_cast<float>(event->intAt(1)));
        // The zero time step lets the effects update with the new anchor without advancing their
        // time.
        if (SFXModule* sfx = GetSFXModule()) sfx->Update(0.f);
    }
}

void Charactor::DelayASpriteLoadCallBack() {
    // Asks again for the state already held. The parameter is the current direction, whatever the
    // state was first entered with.
    setState(getState(), getDir());
}
