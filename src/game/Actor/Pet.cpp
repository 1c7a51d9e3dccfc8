/*
 * Runs companions: setup from the server record, caption and quality ring, seat beside the master,
 * and when body and health bar are shown. Much of it depends on two questions: whether the master
 * is the hero, and whether this is the hero's fighting companion. The second decides if life
 * values also go to the roster record and to listeners. The master is kept as an id and looked up
 * again each frame, so a companion may arrive before its master does.
 */
#include "game/Actor/Pet.h"

#include <cstdio>
#include <ctime>

#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/CharactorNode.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/HeroSit.h"
#include "game/Actor/Player.h"
#include "game/Settings/GameSettings.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"

namespace {

constexpr StateAnims kPetAnims{6, 15, 0, 3};
constexpr int kBathMap = 600;
constexpr float kSeatOffset = 60.f;

bool isPetHiddenMap(int map) {
    return map == 44 || map == 888;
}
bool isArenaMap(int map) {
    return map >= 3500 && map <= 3700;
}
long long outFightPet() {
    return CHeroPet::instance()->getOutFightPetId();
}
}  // namespace

CPet* CPet::node() {
    return newCharactor<CPet>(ACTORTYPE_PET, 150);
}

// False while there is no hero. It reads m_masterId, so the answer means something only after
// onLookInfoPet has stored the id.
bool CPet::masterIsHero() const {
    Actor* hero = world::hero();
    return hero && hero->getActorID() == m_masterId;
}

// The quality row comes from a whole-number division: 350 and 399 both give row 3. Without a row
// the result is empty; onLookInfoPet then sets no label, and changeName removes the old one.
std::string CPet::captionFor(const std::string& name) const {
    const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(m_quality / 100);
    if (!q) return std::string();
    // Companion names are chosen by players: shown as text, never as markup.
    char buf[512];
    std::snprintf(buf, sizeof buf, "<O=%d>%s</O>", q->Pet_Name_color,
                  StringUtil::escapeRichText(name).c_str());
    return buf;
}

bool CPet::onLookInfoPet(const pk::LookInfoPet* r) {
    const petInitialData* base = r ? PetInitialCfg::instance()->getPetCfgData(r->petDataId) : nullptr;
    const PetAmbitData* ambit =
        r ? PetAmbitCfg::instance()->getPetAmbitCfgData(r->petDataId, r->quality) : nullptr;
    // Both rows must exist although ambit is not read further on. The test comes before any change
    // to the actor.
    if (!base || !ambit) {
        Log::GetInstance()->error_out("CPet::onLookInfoPet pet[%d] can not find ", r ? r->petDataId : 0);
        return false;
    }
    // The id goes in first because setperlife, setLife and setLifeMax below compare it with the
    // hero's fighting companion.
    setActorID(r->petId);
    setDir(eDirection_Down);
    setDataID(r->petDataId);
    setLevel(r->level);
    AddGuidHp();
    setperlife(static_cast<float>(r->lifePercent) / 100.f, GetGuidHp());
    setLife(r->life);
    setLifeMax(r->lifeMax);
    setSpeed(r->speed);
    setStateFlag(static_cast<unsigned int>(r->stateFlags));
    m_quality = r->quality;
    // Must precede masterIsHero on the next line, just as m_quality must be stored before
    // captionFor reads it.
    m_masterId = r->masterId;
    const bool heros = masterIsHero();
    handAnimationLook();
    m_model = base->model_ID;
    const std::string name = r->name.empty() ? base->petName : r->name;
    const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(m_quality / 100);
    m_caption = captionFor(name);
    // Creates the ring before showPetRing is called below, which does nothing while there is none.
    if (q) setPetRing(q->Pet_Quality_icon);
    if (world::mapId() == kBathMap) {
        addAnimationSprite(base->bathModel_ID, ACTORTYPE_PET, 0, 1, heros, -1);
        showPetRing(false);
    } else {
        addAnimationSprite(base->model_ID, ACTORTYPE_PET, 0, 1, heros, -1);
        showPetRing(true);
    }
    SetName(name);
    if (!m_caption.empty()) SetShowName(m_caption);
    setStateForce(CharactorState_Idle, getDir());
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    SetNewPos(eng::Point(r->x, r->y));
    if (r->targetX > 0 || r->targetY > 0) {
        GetGameCMDSystem()->PushGameCMD(new RoutingCMD(getActorID()));
        if (RoutingModule* route = GetRoutingModule())
            route->AddTargetPath(eng::Point(r->targetX, r->targetY));
    }
    // One arrival time serves all buffs of the record, since their remaining seconds are all
    // counted from the moment it is read.
    const int now = static_cast<int>(std::time(nullptr));
    for (const pk::ObjectBuff& b : r->buffs) {
        CharactorBuff buff;
        buff.arriveTime = now;
        buff.id = b.buffDataId;
        buff.duration = b.remainSeconds;
        buff.stack = b.buffValue;
        AddBuff(buff);
    }
    auto* master = dynamic_cast<Charactor*>(world::findActor(m_masterId));
    // Skipped when the master is not present yet. The seat is made up for later, as update calls
    // applySeat once the master is found.
    if (master && master->isPlayerKind()) {
        if (auto* player = dynamic_cast<CPlayer*>(master)) player->setPetID(getActorID());
        applySeat(master);
        setSitDownState(master->getSitDownSate());
    }
    m_riding = r->inMount > 0;
    // update sets the visibility from m_riding every frame; this covers the time before its first
    // run.
    if (r->inMount != 0) setVisible(false);
    return true;
}

// Another player's companion has a life of its own: only the hero's fighting companion's
// record takes it.
void CPet::setLife(int life) {
    Charactor::setLife(life);
    CHeroPet* roster = CHeroPet::instance();
    // An out-fight id of 0 means no companion is fighting, so it is ruled out before the ids are
    // compared.
    if (roster->getOutFightPetId() != 0 && roster->getOutFightPetId() == getActorID())
        if (PlayerPetData* card = roster->outFightCard()) card->life = life;
}

void CPet::setLifeMax(int lifeMax) {
    Charactor::setLifeMax(lifeMax);
    CHeroPet* roster = CHeroPet::instance();
    if (roster->getOutFightPetId() != 0 && roster->getOutFightPetId() == getActorID())
        if (PlayerPetData* card = roster->outFightCard()) card->maxLife = lifeMax;
}

void CPet::setperlife(float fraction, int number) {
    Charactor::setperlife(fraction, number);
    const long long out = outFightPet();
    // Emitted after the base class has taken the value, so listeners receive what getperlife
    // returns, not the raw argument.
    if (out != 0 && out == getActorID()) heroEvents().companionLifeChanged.emit(getperlife());
}

void CPet::onDead() {
    // Sit state 2: the hero meditates with this companion beside it.
    if (masterIsHero())
        if (auto* hero = dynamic_cast<Charactor*>(world::hero()); hero && hero->getSitDownSate() == 2)
            requestBreakSitDown();
    Charactor::onDead();
}

void CPet::changeName(const std::string& name) {
    SetName(name);
    m_caption = captionFor(name);
    if (m_caption.empty())
        SetUnShowName();
    else
        SetShowName(m_caption);
}

void CPet::ChangeEquipment(int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    handAnimationLook();
    // An unknown item id falls back to the companion's ordinary model.
    addAnimationSprite(item ? item->UseSpriteID : m_model, ACTORTYPE_PET, 0, 1, masterIsHero(), -1);
}

// The effect is built on the first valid call and reused afterwards, with only its animation
// changed. A ring below 1 is ignored and leaves the present one showing.
void CPet::setPetRing(int ring) {
    if (ring < 1) return;
    if (!m_ring) {
        m_ring = new AnimSFX();
        m_ring->Initialize();
        m_ring->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
        m_ring->SetSFXLocation(SFXLocation_Back);
        m_ring->SetLifeStyle(LifeStyle_Forever);
        GetSFXModule()->AddSFX(m_ring);
    }
    m_ring->GetAnimation()->setAnim(ring, 0, -1, 0);
    // Taken again on each change because the time belongs to the animation just set.
    m_ring->SetLifeTime(m_ring->GetAnimation()->getAnimTime(0));
}

void CPet::showPetRing(bool show) {
    if (m_ring) m_ring->setVisible(show);
}

void CPet::swapSpritesForMemory() {
    Animation* anim = GetAnimation();
    ASprite* real = anim ? anim->GetSprite(AnimPart_Body) : nullptr;
    // Nothing is swapped without a body sprite or while the body part is already marked gray.
    if (!real || isPartGray(GrayPart_Body)) return;
    SpriteInfo info;
    info.type = ACTORTYPE_PET;
    info.id = static_cast<int>(getActorID() & 0xFFFFFFFF);
    info.female = 0;
    if (ASprite* stand = spriteCache()->FindReplaceSpriteWhenMemoryLack(info))
        anim->ChangeToReplaceASprite(this, real, stand, ACTORTYPE_PET, GrayPart_Body);
}

void CPet::setFaceToHero() {
    Actor* master = masterIsHero() ? world::hero() : world::findActor(m_masterId);
    if (!master) return;
    // Flipped when the companion stands to the right of its master: x 200 against 140 flips, equal
    // x does not.
    GetAnimation()->SetFlipFlag(FLIP_X, getPositionX() > master->getPositionX());
}

// Gives the place 60 to one side of the master, whose coordinates are first cut to whole numbers.
// A master at (300.7, 120.2) in state 2 with sex 0 gives (360, 120), with any other sex (240,
// 120); state 3 swaps the sides. For other states it returns false and leaves *out untouched.
bool CPet::seatPosition(int sitKind, int sex, const eng::Point& m, eng::Point* out) {
    const float mx = static_cast<float>(static_cast<int>(m.x)),
                my = static_cast<float>(static_cast<int>(m.y));
    if (sitKind == 2)
        *out = eng::Point(sex != 0 ? mx - kSeatOffset : mx + kSeatOffset, my);
    else if (sitKind == 3)
        *out = eng::Point(sex != 0 ? mx + kSeatOffset : mx - kSeatOffset, my);
    else
        return false;
    return true;
}

void CPet::applySeat(Actor* master) {
    auto* ch = dynamic_cast<Charactor*>(master);
    if (!ch) return;
    eng::Point p;
    // update calls this every frame, so the comparison keeps SetNewPos from running again for a
    // companion already in its seat.
    if (seatPosition(ch->getSitDownSate(), ch->getSex(), ch->getPosition(), &p) && p != getPosition())
        SetNewPos(p);
}

void CPet::onStateEnter(int state, int param) {
    Charactor::onStateEnter(state, param);
    playStateAnim(state, param, kPetAnims);
    if (state == CharactorState_Idle) setFaceToHero();
    // Comes after playStateAnim so that animation 18 is the one left playing for the sit state.
    if (state == CharactorState_Sit) ChangeAnimation(18, 0, true, 0);
}

// Uses the same table as onStateEnter, so times and animations must be changed together there.
float CPet::getStateAnimTime(CharactorState state, int) {
    return stateAnimTime(state, kPetAnims);
}

void CPet::update(float dt) {
    const bool heros = masterIsHero();
    if (heros) {
        const int anim = GetAnimation()->getAnim();
        // The facing is renewed each frame while these animations play, so it follows a master who
        // changes sides.
        if (anim >= 15 && anim <= 17) setFaceToHero();
    }
    // Looked up afresh each frame, so the pointer is not carried over from a frame in which the
    // master was still there.
    m_master = world::findActor(m_masterId);
    const bool hideOthers = GameSettings::instance()->isSet(ShieldSet_Pet);
    if (m_master && m_master->getActorType() != ACTORTYPE_HERO) {
        setIsSheild(m_master->isSheild() || hideOthers);
        ShowName(false);
    }
    // Also covers a companion whose master is not found, for which the block above is skipped.
    if (!heros && hideOthers) setIsSheild(true);
    setVisible(!m_riding);
    // A riding companion leaves the target frame.
    if (m_riding && TargetState::get().getTargetID() == getActorID()) TargetState::get().refresh();
    if (m_master) applySeat(m_master);
    Charactor::update(dt);
    if (heros) {
        const int map = world::mapId();
        const long long out = outFightPet();
        // Runs after Charactor::update to have the last word on hiding. On maps 44 and 888 it
        // hides whichever companion belongs to the hero; on maps 3500 to 3700, both ends included,
        // only the fighting one.
        if (isPetHiddenMap(map) || (isArenaMap(map) && out != 0 && out == getActorID())) {
            setIsSheild(true);
            ShowName(false);
        }
    }
}

void CPet::draw() {
    if (isSheild()) return;
    Charactor::draw();
    const int map = world::mapId();
    if (isArenaMap(map)) {
        // On these maps other masters' companions show their bar whatever their life, the hero's
        // own does not, and without a hero none is drawn.
        if (world::hero() && !masterIsHero()) DrawHP();
        return;
    }
    const TargetState& aim = TargetState::get();
    const long long target = aim.getTargetID();
    // Less than full life is not enough by itself: the companion must also be in the target list.
    // At 0.99 and listed it shows a bar; at full life it needs one of the other conditions below.
    const bool hurtCandidate = getperlife() < 1.f && aim.isInTargetList(getActorID()) && !getTianTiFight();
    if ((target != 0 && target == getActorID()) || hurtCandidate || getCatchSlave() || getTianTiFight() ||
        map == 888)
        DrawHP();
}
