/*
 * Builds and keeps up other players' figures and the behaviour the hero shares with them: layered
 * sprites, mount, name label, title plaques and overhead marks. A look record drives nearly
 * everything in one pass, whose order matters because later steps read camp, sex, buffs and names
 * stored by earlier ones. Equipment, mount and name changes then replace single parts. Every frame
 * the name label is placed over the body first and the titles are stacked on it, while timers
 * rotate the two title rows. The full name text is kept apart from the shown one, so it can be cut
 * or restored without composing it again.
 */
#include "game/Actor/Player.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/PlayerLayerCfg.h"
#include "common/TalismanCfg.h"
#include "common/TitleCfg.h"
#include "common/WingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/CharactorNode.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/OverheadText.h"
#include "game/Actor/Pet.h"
#include "game/Actor/PlayerEvents.h"
#include "game/Contest/ContestState.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Friend/Friend.h"
#include "game/Team/TeamLogicCfg.h"
#include "graphics/AnimSFX.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "protocol/player.h"

namespace {
// One set bit is enough to block. Bits 8 and 512 stop both moving and attacking, 256 and 131072
// only moving, 128 only attacking.
constexpr unsigned kNoMoveFlags = 8 | 256 | 512 | 131072;
constexpr unsigned kNoAttackFlags = 8 | 512 | 128;
constexpr int kProtectBuffType = 9;
constexpr int kProtectLevel = 20;
constexpr float kLowerTitleSeconds = 30.f;
constexpr float kUpperTitleSeconds = 50.f;
constexpr int kMaxWingRow = 125;

// An id without an item row gives part 1, so a figure with nothing equipped still gets a body part
// number.
int spritePart(int itemId) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    return row ? row->UseSpriteID : 1;
}

std::string text(int n) {
    return CText::GetText(n);
}

// The guild line's rank word.
int rankTextId(int rank) {
    // Rank 4 lies outside the run of the other rank words: rank 2 gives 256, but rank 4 gives 2981
    // and not 258.
    return rank == 4 ? 2981 : 254 + rank;
}

std::string rankText(int rank) {
    return text(rankTextId(rank));
}
}  // namespace

// Lower youxian comes first. Equal values compare false both ways, so the stable sort in
// SetMasterTitle leaves them in record order.
bool gMasterTitleDataSort(const MasterTitleData& a, const MasterTitleData& b) {
    return a.youxian < b.youxian;
}

CPlayer::CPlayer() {
    setSpeed(kDefaultSpeed);
}

CPlayer::~CPlayer() {
    releaseCampSfx();
}

// The pointers are nulled after release, so the look record and the destructor can both call this
// without releasing a sprite twice.
void CPlayer::releaseCampSfx() {
    for (ASprite*& sprite : m_campSfx) {
        if (sprite) sprite->release();
        sprite = nullptr;
    }
}

CPlayer* CPlayer::node() {
    return newCharactor<CPlayer>(ACTORTYPE_PLAYER);
}

namespace {
PlayerConvoyHooks g_convoyHooks;

// Most names hold nothing to escape: those go in as they are, with no escaped copy.
std::string& appendEscaped(std::string& out, const std::string& text) {
    // The first markup or line-break character sends the whole text through the escaper, not only
    // the rest of it.
    for (const char c : text)
        if (c == '<' || c == '>' || c == '\n' || c == '\r')
            return out.append(StringUtil::escapeRichText(text));
    return out.append(text);
}

// The name's second line: the guild name, the joining word and the rank word in the style.
void appendGuildLine(std::string& name, std::string_view style, const std::string& guild, int rank) {
    // Expects the name's own <O= tag to be still open and closes it first. The second <O= written
    // here is the mark by which SetShowName finds where to cut the guild line off.
    name.append("</O>\n<O=").append(style).append(">");
    appendEscaped(name, guild).append(" ");
    CText::Instance()->appendText(658, name);
    name.append(" ");
    CText::Instance()->appendText(rankTextId(rank), name);
    name.append("</O>");
}
}  // namespace

void playerconvoy::setHooks(const PlayerConvoyHooks& hooks) {
    g_convoyHooks = hooks;
}
const PlayerConvoyHooks& playerconvoy::hooks() {
    return g_convoyHooks;
}

long long CPlayer::nextConvoyActorID() {
    return ActorManager::nextClientActorID();
}

// Id 0 only clears the stored id. With no hook installed the id is kept but no carriage is made.
void CPlayer::setConvoyActorID(long long id) {
    m_convoyActorId = id;
    if (id != 0 && g_convoyHooks.createCarriage) g_convoyHooks.createCarriage(this, id);
}

void CPlayer::realseConvoyActorID() {
    const long long id = m_convoyActorId;
    // Cleared before the carriage is deleted, so a repeated call finds 0 and does nothing.
    m_convoyActorId = 0;
    if (id == 0) return;
    if (ActorManager* registry = ActorManager::current()) registry->DelActor(id);
}

bool CPlayer::canMove() {
    return (getStateFlag() & kNoMoveFlags) == 0;
}

bool CPlayer::canAttack() {
    return (getStateFlag() & kNoAttackFlags) == 0;
}

bool CPlayer::canTeleport() {
    // The hero's class adds the convoy escort.
    return canMove();
}

// Either a protecting buff or a low level is enough: level 19 is protected without any buff, level
// 20 only with one. Buffs whose row is not in the table are passed over.
bool CPlayer::InPkProcted() {
    for (const CharactorBuff& b : getBuffList()) {
        const BuffData* row = BuffCfg::instance()->getBuffCfgData(b.id);
        if (row && row->BUFF_Effect_Type == kProtectBuffType) return true;
    }
    return getLevel() < kProtectLevel;
}

void CPlayer::update(float dt) {
    UpdateTitlePosition();
    Charactor::update(dt);
    UpdateMasterTiTle(dt);
    m_footPrint.Update(dt);
}

bool CPlayer::isShowFootPrint() {
    // Prints appear only while riding and moving. Mount models 10 and 11 leave them, and so does a
    // mount level with no row.
    if (!m_inMount || getState() != CharactorState_Move) return false;
    const MountData* row = MountCfg::instance()->getMountCfgData(m_mountModLevel);
    return !row || row->MountModelID == 10 || row->MountModelID == 11;
}

// The titles ride on the name label, which grows with a guild line and rises on a mount. The
// label is placed first: a body that loaded since the last frame has not had it placed yet, and
// the titles would stand at the feet for that frame.
void CPlayer::UpdateTitlePosition() {
    UI* label = getNameLabel();
    const float body = overhead::bodyHeight(this);
    // A negative body height means there is no body to measure yet; the label and titles then wait
    // for a later frame.
    if (!label || body < 0.f) return;
    placeNameLabel(m_inMount ? body + 5.f + static_cast<float>(getMountHeight()) : body + 35.f);
    SetPKProctIcon(GetShowName() != GetBaseName() && !GetBaseName().empty());
    const float top = label->getPositionY() + overhead::labelHeight(label) * label->getScaleY();
    // Placed on the label, the plaques show (they waited for the body with it).
    for (int n = 0; n < 4; ++n) {
        // Effects 0 and 2 are the upper row, 1 and 3 the lower. The parity test therefore puts a
        // title and its number at the same height.
        if (!m_titleFx[n]) continue;
        m_titleFx[n]->SetPosition(0.f, n % 2 == 0 ? top + kUpperTitleGap : top);
        m_titleFx[n]->setVisible(m_titlesVisible);
    }
    // The key carrier's mark rides with the lower titles.
    if (m_keyFx) m_keyFx->SetPosition(0.f, top);
}

void CPlayer::draw() {
    if (isSheild()) return;
    // A body that loaded since the last update: the label and the titles riding on it are
    // placed before this frame draws them.
    if (!isLabelPlaced()) UpdateTitlePosition();
    Charactor::draw();
}

// Hands the sprite loader the state it picks layers by. The pointer must not be null. The model is
// narrowed to a byte, so -1 reads as 255.
bool CPlayer::playerLook(PlayerAnimLook* out) const {
    out->camp = getCamp();
    out->sex = getSex();
    out->sitState = getSitDownSate();
    out->inMount = IsInMount();
    out->mountHeight = getMountHeight();
    out->mountLevel = GetMountModLevel();
    out->fightPetModel = static_cast<uint8_t>(getFightPetModelId());
    out->petId = getPetID();
    return true;
}

void CPlayer::setperlife(float fraction, int number) {
    Charactor::setperlife(fraction, number);
    // The ladder duel's health bars mirror the fraction of its marked fighters.
    if (getTianTiFight()) playerEvents().ladderFighterLife.emit(getActorID(), fraction);
    // The coolie fight's bars follow its fighters.
    playerEvents().lifeShown.emit(getActorID(), fraction);
}

bool CPlayer::ChangeBuffBecauseBuff() {
    // Runs the kept full text through SetShowName again, which redoes the guild line cut and the
    // VIP icon without composing the name anew. A player not named yet is left alone.
    if (!m_fullShowName.empty()) SetShowName(std::string(m_fullShowName));
    return true;
}

void CPlayer::onStateEnter(int state, int param) {
    Charactor::onStateEnter(state, param);
    if (state == CharactorState_Attack) {
        // Nobody fights from the saddle.
        if (m_inMount) {
            // The hero gets off by request and stays mounted here until that is answered; other
            // players are taken down at once.
            if (isHero())
                CHeroMount::instance()->MountDownRequest();
            else
                setInMount(false);
        }
    } else if (state == CharactorState_Dead) {
        setInMount(false);
    }
    // Comes last, so the animation is chosen after the mount flag has been dealt with above.
    playStateAnimation(state, param);
}

int CPlayer::riderPose() const {
    const MountData* row = MountCfg::instance()->getMountCfgData(m_mountModLevel);
    // The table counts rider layers from 1 and poses count from 0: layer 3 is pose 2. Layer 0 and
    // a mount without a row both give pose 0.
    return row ? std::max(0, row->Player_layer - 1) : 0;
}

// The meaning of param depends on the state: for a move it is the direction, for an attack the
// number of the attack. Idle, attack and death take the direction from the player.
void CPlayer::playStateAnimation(int state, int param) {
    switch (state) {
        case CharactorState_Idle:
            if (m_inMount)
                ChangeAnimation(AP_MOUNTIDLE_DOWN, getDir(), true, riderPose());
            else
                ChangeAnimation(AP_IDLE_DOWN, getDir(), true, 0);
            break;
        case CharactorState_Move:
            if (m_inMount)
                ChangeAnimation(AP_MOUNTMOVE_DOWN, param, true, riderPose());
            else
                ChangeAnimation(AP_MOVE_DOWN, param, true, 0);
            break;
        case CharactorState_Attack:
            // Attack animations lie three apart, so attack 2 starts at animation 6.
            // getStateAnimTime uses the same product and has to change together with this one.
            ChangeAnimation(param * 3, getDir(), false, 0);
            break;
        case CharactorState_Dead:
            ChangeAnimation(AP_DEAD_DOWN, getDir(), false, 0);
            break;
        case CharactorState_Sit:
            ChangeAnimation(getSitDownSate() == 2 || getSitDownSate() == 3 ? AP_SITDOWN_LEFT : AP_SITDOWN_UP,
                            0, true, 0);
            break;
        case CharactorState_Wedding:
            // The kneeling animation is picked by adding the direction, so with direction -1 none
            // is started: the sum would point before the first one.
            if (getDir() != -1) ChangeAnimation(AP_KNEEL_DOWN + getDir(), 0, true, 0);
            break;
        default:
            break;
    }
}

// Only attack and death have a length of their own; the other states report 0.
float CPlayer::getStateAnimTime(CharactorState state, int param) {
    if (state == CharactorState_Attack) return GetAnimationTime(param * 3);
    if (state == CharactorState_Dead) return GetAnimationTime(AP_DEAD_DOWN);
    return 0.f;
}

std::string CPlayer::GetPkProctedAppendName() {
    return InPkProcted() ? text(695) : std::string();
}

// ---- look record -------------------------------------------------------------------------

void CPlayer::onLookInfoPlayer(const pk::LookInfoPlayer& r) {
    // While this flag is up, setNameColor marks its text as composed during the look, which lets
    // updateMeleeScore skip a second composing. It is lowered again at the end of this method.
    m_takingLook = true;
    m_nameComposedInLook = false;
    setActorID(r.playerId);
    // One packed word carries several small fields, each read out by its own look helper.
    const int word = r.lookFlags;
    setBlueLevel(r.blueLevel);
    setServerID(r.serverId);
    setpkFlags(lookPkFlag(word));
    setFaction(lookFaction(word));
    setSex(lookSex(word));
    setEquipWeaponID(r.weaponId);
    setEquipCoatID(r.coatId);
    setCamp(lookCamp(word));
    setLevel(r.level);
    setSpeed(r.speed);
    AddGuidHp();
    // The record has life in percent and the bar takes a fraction: 75 becomes 0.75. AddGuidHp runs
    // first, as its value is passed along.
    setperlife(static_cast<float>(r.lifePercent) / 100.f, GetGuidHp());
    setStateFlag(static_cast<unsigned>(r.stateFlags));
    setMinEquipLevel(lookMinEquipLevel(word));
    setGuildID(r.guildId);
    setguildName(StringUtil::cutUtf8(r.guildName, kMaxPlayerName));
    setguildRank(r.guildRank);
    setVIPLevel(r.vipLevel);
    setMasterTitle(r.masterTitle);
    SetMasterTitle(r.masterTitles);
    m_mountModLevel = r.mountModelLevel;
    setPetID(r.petId);
    m_lookFlag8 = lookFlag8(word);
    setShenQiLevel(r.shenQiLevel);
    // Needs camp, sex, the ShenQi level and the companion id, all stored above: they choose the
    // sprites, and the companion is told of the sitting pose.
    setPlayerAnimInfo(r);
    // A second look for the same player would otherwise drop the two sprites loaded earlier
    // without releasing them.
    releaseCampSfx();
    const ACTORTYPE sfxKinds[2] = {ACTORTYPE_WEAPON_SFX, ACTORTYPE_SKILL_SFX};
    for (int i = 0; i < 2; ++i) {
        SpriteInfo info;
        info.type = sfxKinds[i];
        // Camps count from 0 and these sprites from 1: camp 0 loads id 1.
        info.id = getCamp() + 1;
        m_campSfx[i] = spriteCache()->LoadSprite(info, false, false, false);
    }
    SetName(StringUtil::cutUtf8(r.name, kMaxPlayerName));
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);

    if (world::hero()) {
        // PK2 wins over PK1, and style 3 is used without either. A guild-war style replaces the
        // choice, while 0 keeps it. Naming needs the guild fields and the name set above, and
        // without a hero nothing is composed here.
        if (isStateFlag(ActorState_PK2))
            setNameColor(2);
        else if (isStateFlag(ActorState_PK1))
            setNameColor(1);
        else
            setNameColor(3);
        // Guild-war maps colour names by guild.
        if (const int s = ContestState::get().battleNameStyle(*this)) setNameColor(s);
    }
    // This mark and the enemy sign measure the name label and do nothing without one, so they
    // follow the naming.
    updateTheTitleOfMaster();
    DeleteEnemyEffect();
    showKeySFX(lookKeyCarrier(word));
    setluoyangCamp(r.luoyangCamp);
    if (CFriend::Instance()->GetFriendInfo(getActorID(), EFriend_Enemy)) updateTheEnemySign();

    // One arrival time for all buffs of the record, since their remaining seconds were counted at
    // the same moment.
    const int now = static_cast<int>(std::time(nullptr));
    for (const pk::ObjectBuff& b : r.buffs) {
        CharactorBuff buff;
        buff.id = b.buffDataId;
        buff.duration = b.remainSeconds;
        buff.stack = b.buffValue;
        buff.arriveTime = now;
        AddBuff(buff);
        // Laid over the wing that setPlayerAnimInfo has already loaded; done earlier, that wing
        // would replace it.
        if (b.buffDataId == 1) addMaxWing(true);
    }
    if (lookMounted(word)) {
        // Follows the buff loop because the mount sprite depends on speed buffs. It also stores
        // the mount height and level before setInMount picks the riding animation and tells the
        // companion.
        ChangeMount(r.mountModelLevel, r.fightPetModelId);
        setInMount(true);
    }
    SetNewPos(eng::Point(r.x, r.y));
    // Stored before the carriage is created, so the hook can already read it from the player.
    m_convoyQuality = lookConvoyQuality(word);
    if (r.convoy > 0) setConvoyActorID(nextConvoyActorID());
    setLoverEffect(r.loverEffect);
    SetSkillPlayerNum(r.killCount);
    // One coordinate above zero is enough to send the player on towards its target; with neither,
    // it stays where SetNewPos put it.
    if (r.targetX > 0 || r.targetY > 0) {
        GetGameCMDSystem()->PushGameCMD(new RoutingCMD(getActorID()));
        if (RoutingModule* routing = GetRoutingModule())
            routing->AddTargetPath(eng::Point(r.targetX, r.targetY));
    }
    Log::GetInstance()->debug_out("onLookInfoPlayer [%lld %s] pos[%d %d]", static_cast<long long>(r.playerId),
                                  GetName().c_str(), r.x, r.y);
    const int map = world::mapId();
    // Done after the titles are made, so that those already standing are hidden too. The flag also
    // holds for titles that come later.
    if (map == 124 || CrossServerState::get().isInCrossServerMap()) SetIsVisibleTitle(false);
    m_takingLook = false;
    m_nameComposedInLook = false;
}

// Returns true when a wedding look was put on, which tells the caller to add no wing or headwear.
// Looks 1 to 3 are parts 1 to 3 of body 10, and look 4 is part 1 of body 11. The equipment ids are
// not stored in that case.
bool CPlayer::setBodyAndWeapon(int weddingLook, int coatItemId, int weaponItemId) {
    if (weddingLook >= 1 && weddingLook <= 4) {
        addAnimationSprite(weddingLook == 4 ? 11 : 10, ACTORTYPE_PLAYER, getSex(),
                           weddingLook == 4 ? 1 : weddingLook, false, -1);
        addAnimationSprite(-1, ACTORTYPE_WEAPON, getSex(), 1, false, -1);
        setStateForce(CharactorState_Idle, getDir());
        return true;
    }
    setEquipCoatID(coatItemId);
    setEquipWeaponID(weaponItemId);
    const int coat = spritePart(coatItemId), weapon = spritePart(weaponItemId);
    // On the bath map everybody wears the same body without a weapon, and the glow is hidden. The
    // real equipment ids were stored just before, so they are not lost.
    if (world::hasMap() && world::mapId() == kBathMapId) {
        addAnimationSprite(9, ACTORTYPE_PLAYER, getSex(), 1, true, -1);
        addAnimationSprite(-1, ACTORTYPE_WEAPON, getSex(), 1, false, -1);
        ShowEquipAnim(false);
        return false;
    }
    addAnimationSprite(getCamp(), ACTORTYPE_PLAYER, getSex(), coat, false, -1);
    // Up to level 799 the weapon item's own sprite is used, from 800 the one in the camp's
    // artifact row. If that row does not exist, the weapon layer stays as it was.
    if (getShenQiLevel() <= 799) {
        addAnimationSprite(getCamp(), ACTORTYPE_WEAPON, getSex(), weapon, false, -1);
    } else if (const WingBaseData* row = CChibangCfg::instance()->getArtifactWingData(getCamp())) {
        addAnimationSprite(getCamp(), ACTORTYPE_WEAPON, getSex(), row->chibang_waiguan, false, -1);
    }
    ShowEquipAnim(true);
    return false;
}

void CPlayer::setPlayerAnimInfo(int weddingLook, int coatItemId, int weaponItemId) {
    {
        // Body and weapon load with one look: nothing here changes it.
        const HeldAnimationLook held(*this);
        if (setBodyAndWeapon(weddingLook, coatItemId, weaponItemId)) return;
    }
    // The stored wing and headwear come back over the new body.
    setStateForce(CharactorState_Idle, getDir());
    addAnimationSprite(getWingModID(), ACTORTYPE_WING, 0, 1, true, -1);
    if (Animation* anim = GetAnimation()) anim->setWingScale(getWingScale());
    addAnimationSprite(getCamp(), ACTORTYPE_HEADWEAR, getSex(), getHeadModID(), true, -1);
}

void CPlayer::setPlayerAnimInfo(const pk::LookInfoPlayer& r) {
    // A wedding look takes the other overload, which leaves headwear, wing, mount and sitting pose
    // of the record alone.
    if (r.specialLook >= 1 && r.specialLook <= 4) {
        setPlayerAnimInfo(r.specialLook, r.coatId, r.weaponId);
        return;
    }
    {
        // Body, weapon, headwear and mount: one look for the four, as nothing between them
        // changes it. The sitting pose below does, so the wing works it out again.
        const HeldAnimationLook held(*this);
        setBodyAndWeapon(0, r.coatId, r.weaponId);
        if (!(world::hasMap() && world::mapId() == kBathMapId)) {
            // Headwear is looked up by camp, id and level together. Without a row the stored model
            // becomes 0, and that is what later reloads use.
            const HeadWearData* head =
                CTouShiCfg::instance()->getTouShiData(getCamp(), r.headwearId, r.headwearLevel);
            setHeadModID(head ? head->mod : 0);
            addAnimationSprite(getCamp(), ACTORTYPE_HEADWEAR, getSex(), getHeadModID(), true, -1);
        }
        if (const MountData* mount = MountCfg::instance()->getMountCfgData(r.mountModelLevel))
            loadMountLayer(*mount, false);
    }
    setStateForce(CharactorState_Idle, getDir());
    const int sit = lookSitState(r.lookFlags);
    setSitDownState(sit);
    // The companion takes the sitting pose of its master, and a mount level above 0 hides it. It
    // can only be found if it is registered already; otherwise nothing happens here.
    if (auto* pet = dynamic_cast<CPet*>(world::findActor(m_petId))) {
        pet->setSitDownState(sit);
        if (r.mountModelLevel > 0) pet->setInMount(true);
    }
    applyWing(r.wingType, r.wingLevel, r.wingGemLevel);
}

void CPlayer::loadMountLayer(const MountData& row, bool force) {
    bool speedBuff = false;
    // Any one of these buffs with time left swaps the mount's own model for model 10. A buff that
    // is listed with duration 0 does not count.
    for (int id : {94005, 94006, 94007}) {
        const CharactorBuff* b = FindBuff(id);
        if (b && b->duration > 0) speedBuff = true;
    }
    addAnimationSprite(speedBuff ? 10 : row.MountModelID, ACTORTYPE_MOUNT, 0, 1, force, -1);
}

void CPlayer::setMountModLevel(int level) {
    // The level is stored even when the table has no row for it; the old mount sprite then stays.
    m_mountModLevel = level;
    if (const MountData* row = MountCfg::instance()->getMountCfgData(level)) loadMountLayer(*row, isHero());
}

void CPlayer::applyWing(int wingId, int wingLevel, int wingGemLevel) {
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!row) return;
    // The gem look needs both limits: with limits of gem 5 and level 10, a wing of gem 5 and level
    // 9 still gets the plain look.
    const bool gems = wingGemLevel >= row->baoshitest_max && wingLevel >= row->ambit_max;
    setWingModID(gems ? row->chibang_baoshiwaiguan : row->chibang_waiguan);
    addAnimationSprite(getWingModID(), ACTORTYPE_WING, 0, 1, true, -1);
    const WingLevelData* level = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, wingLevel);
    // A wing level without a row is drawn at full size. The scale is kept in the player because
    // setPlayerAnimInfo passes it on again after reloading the wing.
    setWingScale(level ? level->showscale : 1.f);
    if (Animation* anim = GetAnimation()) anim->setWingScale(getWingScale());
}

// Only the drawn layer changes, never the stored wing model. Turning it off can therefore load the
// player's own wing again, or do nothing if the stored model is negative.
void CPlayer::addMaxWing(bool on) {
    if (on) {
        if (const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(kMaxWingRow))
            addAnimationSprite(row->chibang_waiguan, ACTORTYPE_WING, 0, 1, true, -1);
    } else if (getWingModID() >= 0) {
        addAnimationSprite(getWingModID(), ACTORTYPE_WING, 0, 1, true, -1);
    }
}

void CPlayer::ChangeEquipment(EquipTypeZOR type, int itemId) {
    // On the bath map the change is dropped entirely: not even the item id is stored.
    if (world::hasMap() && world::mapId() == kBathMapId) return;
    const bool now = isHero();
    if (type == EquipType_Weapon) {
        setEquipWeaponID(itemId);
        if (getShenQiLevel() <= 799) {
            addAnimationSprite(getCamp(), ACTORTYPE_WEAPON, getSex(), spritePart(itemId), now, -1);
        } else if (const WingBaseData* row = CChibangCfg::instance()->getArtifactWingData(getCamp())) {
            addAnimationSprite(getCamp(), ACTORTYPE_WEAPON, getSex(), row->chibang_waiguan, false, -1);
        }
    } else if (type == EquipType_Coat) {
        setEquipCoatID(itemId);
        addAnimationSprite(getCamp(), ACTORTYPE_HERO, getSex(), spritePart(itemId), now, -1);
    }
}

void CPlayer::ChangeMount(int mountModelLevel, int ridingModel) {
    if (const MountData* row = MountCfg::instance()->getMountCfgData(mountModelLevel)) {
        m_mountHeight = row->MountHeight;
        loadMountLayer(*row, isHero());
    }
    // A negative model leaves the riding companion's layer untouched, yet it is still stored below
    // as the current model.
    if (ridingModel >= 0) {
        if (const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(ridingModel))
            addAnimationSprite(pet->model_ID, ACTORTYPE_PET, 0, 1, false, -1);
    }
    // Narrowed to a signed byte: a model of 200 is passed on as -56, which playerLook's cast to
    // uint8_t turns back into 200.
    setFightPetModelId(static_cast<signed char>(ridingModel));
    m_mountModLevel = mountModelLevel;
}

void CPlayer::swapSpritesForMemory() {
    struct Part {
        AnimPart slot;
        ACTORTYPE type;
        GrayPart gray;
        int id, female, part;
    };
    // Every descriptor names the player's class and sex; the cache picks the stand-in from it.
    const Part parts[] = {
        {AnimPart_Body, ACTORTYPE_PLAYER, GrayPart_Body, getCamp(), getSex(), spritePart(getEquipCoatID())},
        {AnimPart_Weapon, ACTORTYPE_WEAPON, GrayPart_Weapon, getCamp(), getSex(),
         spritePart(getEquipWeaponID())},
        {AnimPart_Wing, ACTORTYPE_WING, GrayPart_Wing, getCamp(), getSex(), spritePart(0)},
        {AnimPart_Mount, ACTORTYPE_MOUNT, GrayPart_Mount, getCamp(), getSex(),
         spritePart(getEquipWeaponID())},
        {AnimPart_Head, ACTORTYPE_HEADWEAR, GrayPart_Headwear, getCamp(), getSex(), spritePart(0)},
    };
    Animation* anim = GetAnimation();
    for (const Part& p : parts) {
        ASprite* real = anim->GetSprite(p.slot);
        // Layers that are empty or already replaced are skipped, so repeated calls do no more
        // work. A layer for which the cache offers no replacement keeps its sprite.
        if (!real || isPartGray(p.gray)) continue;
        SpriteInfo info;
        info.type = p.type;
        info.id = p.id;
        info.female = p.female;
        info.part = p.part;
        if (ASprite* stand = spriteCache()->FindReplaceSpriteWhenMemoryLack(info))
            anim->ChangeToReplaceASprite(this, real, stand, p.type, p.gray);
    }
}

void CPlayer::setInMount(bool on) {
    // Only a real change goes on, since the steps below restart the animation and rewrite the
    // name.
    if (m_inMount == on) return;
    m_inMount = on;
    // The current state's animation is chosen again: riding or on foot.
    if (GetStateMachine()) {
        const int state = getState();
        if (state == CharactorState_Idle || state == CharactorState_Move)
            playStateAnimation(state, GetStateMachine()->getCurrentStateParam());
    }
    if (m_petId != 0) {
        if (CPet* pet = dynamic_cast<CPet*>(world::findActor(m_petId))) pet->setInMount(on);
    }
    // A player not named yet has no text to adapt; its name is written when it is first composed.
    if (!GetShowName().empty()) {
        if (on)
            OnMountSetShowName();
        else
            DownMountSetShowName();
    }
}

void CPlayer::setPetID(long long id) {
    m_petId = id;
    // On foot the companion walks as its own actor, so only the id is stored.
    if (!m_inMount || id <= 0) return;
    // A mounted player carries its fighting companion as the riding-companion layer.
    if (auto* pet = dynamic_cast<CPet*>(world::findActor(id)))
        addAnimationSprite(pet->getPetMod(), ACTORTYPE_PET, 0, 1, getActorType() == ACTORTYPE_HERO, -1);
}

void CPlayer::setMinEquipLevel(int level) {
    m_minEquipLevel = level;
    // Building the glow is skipped while the level shown is the one asked for. A level without a
    // row leaves the shown level unchanged, so the old glow stays and the next call looks again.
    if (m_equipLevelShown == level) return;
    const EquipLevelData* row = EquipLevelCfg::instance()->getEquipLevelCfgData(level);
    if (!row) return;
    m_equipLevelShown = level;
    dropEffect(m_pEquipEffect[0]);
    if (row->effectIDDown == -1) return;
    dropEffect(m_pEquipEffect[1]);
    // The glow behind the figure.
    m_pEquipEffect[1] = makeOverheadEffect(ACTORTYPE_OTHER_SFX, row->effectIDDown, SFXLocation_Back);
    m_pEquipEffect[1]->SetSFXIdentify(row->effectIDDown);
    m_pEquipEffect[1]->setTag(row->effectIDDown);
    // A glow made while equipment effects are switched off, as on the bath map, starts hidden.
    m_pEquipEffect[1]->setVisible(m_equipAnimShown);
}

void CPlayer::ShowEquipAnim(bool show) {
    // Kept as well as applied, so a glow that setMinEquipLevel makes later follows the same
    // setting.
    m_equipAnimShown = show;
    for (ISFX* fx : m_pEquipEffect)
        if (fx) fx->setVisible(show);
}

// ---- name label --------------------------------------------------------------------------

std::string CPlayer::composeName(int style) const {
    std::string name;
    composeNameInto(style, name);
    return name;
}

void CPlayer::composeNameInto(int style, std::string& name) const {
    // Names come from other players: they are escaped so they can add no markup.
    // Put together by appends into a string that keeps its block: a crowd's arrival names every
    // player twice.
    char styleText[16];
    // An int needs at most 11 characters, so 16 are enough. to_chars writes no terminator, which
    // is why the length travels in the view.
    const char* styleEnd = std::to_chars(styleText, styleText + sizeof styleText, style).ptr;
    const std::string_view styleView(styleText, static_cast<size_t>(styleEnd - styleText));
    name.clear();
    name.reserve(96);
    appendEscaped(name.append("<O=").append(styleView).append(">"), GetName());
    if (getGuildID() != 0) appendGuildLine(name, styleView, getguildName(), getguildRank());
    name.append("</O>");
    CHero* hero = currentHero();
    // The additions below are for other players as the hero sees them. The hero's own name, or any
    // name while there is no hero, stays plain.
    if (hero && hero != this) {
        // Across servers a player's name carries the name of his server.
        const CrossServerState& cross = CrossServerState::get();
        if (cross.isInCross())
            name = SafeFormat(text(3324).c_str(), name,
                              StringUtil::escapeRichText(cross.getServerName(getServerID())));
        if (m_inMelee && cross.isInCrossMeleeMap()) name = SafeFormat(text(3545).c_str(), name, m_meleeScore);
        // The first match wins: a player who is both the hero's teacher and a friend gets only the
        // teacher's word. Ids of 0 mean nobody and are never compared.
        std::string relation;
        if (hero->getComponionId() != 0 && hero->getComponionId() == getActorID())
            relation = getSex() == 1 ? text(2850) : text(2849);
        else if (hero->getTeacherId() != 0 && hero->getTeacherId() == getActorID())
            relation = text(2145);
        else if (hero->isStudent(getActorID()))
            relation = text(2146);
        else if (CFriend::Instance()->GetFriendInfo(getActorID(), EFriend_Friend))
            relation = text(2144);
        if (!relation.empty()) name = SafeFormat("%s %s %s", relation, text(658), name);
    }
    // Cut last, because every wrapping above makes the text longer. Cutting by UTF-8 keeps a
    // character from being split.
    if (name.size() > kMaxNameText) name = StringUtil::cutUtf8(name, kMaxNameText);
}

// Always writes the guild line, even for guild id 0, and leaves out relation and server name. The
// remembered name style does not change.
void CPlayer::showGuildName(int style) {
    std::string name;
    name.reserve(96);
    const std::string styleText = std::to_string(style);
    appendEscaped(name.append("<O=").append(styleText).append(">"), GetName());
    appendGuildLine(name, styleText, getguildName(), getguildRank());
    SetShowName(name);
}

void CPlayer::setNameColor(int style) {
    // Composed where it is kept: SetShowName keeps the full text there first thing.
    composeNameInto(style, m_fullShowName);
    SetShowName(m_fullShowName);
    m_nameStyle = style;
    // Has to follow SetShowName, which clears this flag.
    m_nameComposedInLook = m_takingLook;
}

// Colours by value instead of by style. The text holds no <O= tag, so SetShowName finds nothing to
// cut and shows the guild line whatever m_showFactionName says.
void CPlayer::setNameColor(int r, int g, int b) {
    std::string name = StringUtil::escapeRichText(GetName());
    if (getGuildID() != 0) {
        name = SafeFormat("%s</O>\n<C=%d,%d,%d>%s %s %s</C>", name, r, g, b,
                          StringUtil::escapeRichText(getguildName()), text(658), rankText(getguildRank()));
    }
    name = SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, name);
    SetShowName(StringUtil::cutUtf8(name, kMaxNameText));
}

void CPlayer::SetShowName(const std::string& label) {
    // A name set from anywhere else breaks the shortcut in updateMeleeScore, so the mark falls
    // here and the callers that want it raise it again.
    m_nameComposedInLook = false;
    m_fullShowName = label;
    if (label.empty()) {
        Actor::SetShowName(label);
        return;
    }
    size_t second = std::string::npos;
    // For other players with guild lines off, the text ends before the second <O= tag:
    // "<O=3>Ann</O>", line break, "<O=3>Guild" keeps only Ann's part. The full text remains in
    // m_fullShowName for showFactionName to bring back.
    if (!m_showFactionName && !isHeroPlayer()) {
        const size_t first = label.find("<O=");
        second = first == std::string::npos ? first : label.find("<O=", first + 3);
    }
    // Only a cut name needs a text of its own.
    if (second != std::string::npos)
        Actor::SetShowName(label.substr(0, second));
    else
        Actor::SetShowName(label);
    updateVIPIcon();
}

void CPlayer::updateVIPIcon() {
    UI* label = getNameLabel();
    if (!label) return;
    // The old icon goes before the level is checked, so a player whose VIP has ended is left
    // without one and a new level never stacks on the old.
    label->removeChildByTag(kTagVIPIcon, true);
    if (getVIPLevel() <= 0 || vipExpired()) return;
    const std::string image = SafeFormat("UI/LRes/VIP%dTittle.png", static_cast<int>(getVIPLevel()));
    UI* icon = UIData().createUI();
    icon->setImageName(image);
    icon->setImage(image, false);
    icon->setSize(25, 25);
    // By the text's height: a label named over a body still loading is not laid out yet.
    icon->setPosition(-25.f, static_cast<float>(static_cast<int>(overhead::labelHeight(label)) - 25), false);
    label->addChild(icon, 0, kTagVIPIcon);
}

void CPlayer::updateMeleeScore(bool inMelee, int score) {
    const bool same = inMelee == m_inMelee && score == m_meleeScore;
    m_inMelee = inMelee;
    m_meleeScore = score;
    // The kill count comes with the look, right after the naming: with the same score and nothing
    // else changed in between the composed text would be the same, so only the naming is repeated.
    if (same && m_nameComposedInLook) {
        SetShowName(m_fullShowName);
        // SetShowName has just cleared the mark. The text is still the one composed in the look,
        // so the next equal score may take this way too.
        m_nameComposedInLook = true;
        return;
    }
    updateName();
}

void CPlayer::drawPkKillOtherName(int style) {
    ActorManager* registry = ActorManager::current();
    if (!registry || !currentHero()) return;
    std::vector<Actor*> players;
    registry->getActors(ACTORTYPE_PLAYER, players);
    const CTeam_logicCfg* team = CTeam_logicCfg::Instance();
    for (Actor* a : players) {
        auto* p = dynamic_cast<CPlayer*>(a);
        // Team members keep their colour. The style is composed for each player anew, with
        // relation and server name.
        if (p && !team->isPlayerInTeam(p->getActorID())) p->setNameColor(style);
    }
}

void CPlayer::showFactionName(bool on) {
    m_showFactionName = on;
    // Only the cut changes, so the kept text is enough and nothing is composed.
    if (!m_fullShowName.empty()) SetShowName(std::string(m_fullShowName));
}

// ---- titles ------------------------------------------------------------------------------

std::span<const int> CPlayer::titleIds() const {
    // Up to kKeptTitles ids live in the player itself, more in the vector, and m_titleCount tells
    // which one holds them. The span is good only until SetMasterTitle runs again.
    return m_titleCount <= kKeptTitles ? std::span<const int>(m_titleKept, m_titleCount)
                                       : std::span<const int>(m_titleMore);
}

void CPlayer::SetMasterTitle(const std::vector<int>& ids) {
    m_titleCount = ids.size();
    if (ids.size() <= kKeptTitles) {
        std::copy(ids.begin(), ids.end(), m_titleKept);
        m_titleMore.clear();
    } else {
        m_titleMore = ids;
    }
    const CTitleCfg* table = CTitleCfg::instance();
    // One visible title without a number icon shuts out all numbered ones. The titles shown are
    // thus either all plain or all numbered.
    bool plainOnly = false;
    for (int id : ids) {
        const TitleData* row = table->getTitleDataById(id);
        if (row && row->numberIcon == 0 && row->show_down != 0) plainOnly = true;
    }
    // Clears before the returns below, so a player who lost his titles, or stands on a map without
    // them, keeps no old plaques.
    ClearMasterTitleSFX();
    m_upperTimer = m_lowerTimer = 0.f;
    const int map = world::mapId();
    // On maps 54 to 58 other players show no titles. Their ids are stored already, so isHaveTitle
    // still answers for them.
    if (map >= 54 && map <= 58 && !isHeroPlayer()) return;
    if (ids.empty()) return;
    std::vector<MasterTitleData> shown;
    for (int id : ids) {
        const TitleData* row = table->getTitleDataById(id);
        if (!row || row->show_down == 0 || (plainOnly && row->numberIcon != 0)) continue;
        shown.push_back(
            {row->id, row->type, row->sequence, row->youxian, row->icon, row->numberIcon, row->show_down});
    }
    std::stable_sort(shown.begin(), shown.end(), gMasterTitleDataSort);
    // A single title goes to the lower row. Of two, the one with the smaller youxian goes to the
    // upper row.
    if (shown.size() == 1) {
        m_lowerTitles = shown;
    } else if (shown.size() == 2) {
        m_upperTitles.push_back(shown[0]);
        m_lowerTitles.push_back(shown[1]);
    } else if (shown.size() > 2) {
        // From three on, youxian 1 goes up and the rest down. Neither row may stay empty: with 1,
        // 1, 1 the last moves down and two stay up; with 2, 3, 4 the 2 moves up and 3, 4 stay
        // down.
        for (const MasterTitleData& t : shown) (t.youxian == 1 ? m_upperTitles : m_lowerTitles).push_back(t);
        if (m_lowerTitles.empty()) {
            m_lowerTitles.push_back(m_upperTitles.back());
            m_upperTitles.pop_back();
        }
        if (m_upperTitles.empty()) {
            m_upperTitles.push_back(m_lowerTitles.front());
            m_lowerTitles.erase(m_lowerTitles.begin());
        }
    }
    UpdateFirstRandom();
    UpdateSecondRandom();
}

bool CPlayer::isHaveTitle(int id) const {
    const std::span<const int> ids = titleIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CPlayer::GetMasterTitleList(std::vector<int>* out) const {
    if (out) out->assign(titleIds().begin(), titleIds().end());
}

void CPlayer::ClearMasterTitleSFX() {
    for (ISFX*& fx : m_titleFx) dropEffect(fx);
    m_upperTitles.clear();
    m_lowerTitles.clear();
    // The plaques are gone, so no entry is current; the next step of each row makes its effect and
    // starts from entry 0.
    m_upperIndex = m_lowerIndex = -1;
}

ISFX* CPlayer::headEffect(int anim, float height) {
    ISFX* fx = makeOverheadEffect(ACTORTYPE_OTHER_SFX, anim, 0);
    fx->SetPosition(0.f, height);
    return fx;
}

// Row 0 is the upper row (main effect 0, number 2), row 1 the lower (1 and 3).
void CPlayer::playTitle(int row, const MasterTitleData& t) {
    const float height = row == 0 ? kUpperTitleHeight : kLowerTitleHeight;
    if (!m_titleFx[row]) {
        m_titleFx[row] = headEffect(t.icon, height);
        // A number effect is made only together with the row's first title. That is enough because
        // SetMasterTitle never mixes plain and numbered titles, so later entries need the same
        // effects.
        if (t.numberIcon != 0) m_titleFx[row + 2] = headEffect(t.numberIcon, height);
    } else {
        static_cast<AnimSFX*>(m_titleFx[row])->GetAnimation()->setAnim(t.icon, 0, -1, 0);
        if (t.numberIcon != 0 && m_titleFx[row + 2])
            static_cast<AnimSFX*>(m_titleFx[row + 2])->GetAnimation()->setAnim(t.numberIcon, 0, -1, 0);
    }
    for (int n : {row, row + 2})
        if (m_titleFx[n]) m_titleFx[n]->setVisible(titlesShown());
    // A title made after this frame's update (a look or a map change that came with it) stands
    // on the label in the frame that draws it first, not at its starting height.
    UpdateTitlePosition();
}

void CPlayer::UpdateFirstRandom() {
    if (m_upperTitles.empty()) return;
    if (!m_titleFx[0]) {
        m_upperIndex = 0;
        playTitle(0, m_upperTitles[0]);
    }
    // The upper row steps right after it is made, so it starts on its second entry.
    if (m_upperTitles.size() >= 2) {
        // Steps round the list: with three titles the index goes 0, 1, 2 and back to 0. A row with
        // one title never restarts its animation.
        m_upperIndex = (m_upperIndex + 1) % static_cast<int>(m_upperTitles.size());
        playTitle(0, m_upperTitles[m_upperIndex]);
    }
}

void CPlayer::UpdateSecondRandom() {
    if (m_lowerTitles.empty()) return;
    if (!m_titleFx[1]) {
        m_lowerIndex = 0;
        playTitle(1, m_lowerTitles[0]);
        // Unlike the upper row, the lower one stops after making its first plaque, so that title
        // stays for a full period.
        return;
    }
    if (m_lowerTitles.size() >= 2) {
        m_lowerIndex = (m_lowerIndex + 1) % static_cast<int>(m_lowerTitles.size());
        playTitle(1, m_lowerTitles[m_lowerIndex]);
    }
}

void CPlayer::SetIsVisibleTitle(bool visible) {
    m_titlesVisible = visible;
    for (ISFX* fx : m_titleFx)
        if (fx) fx->setVisible(titlesShown());
}

float CPlayer::markHeight() const {
    const float label = getNameLabel() ? static_cast<float>(getNameLabel()->getHeight()) : 0.f;
    // A label 40 high puts the mark at 210 for sex 1 and at 190 otherwise. Without a label only
    // the fixed part counts.
    return label + (getSex() == 1 ? 170.f : 150.f);
}

void CPlayer::updateTheEnemySign() {
    if (!getNameLabel()) return;
    // The old sign goes first, so repeated calls leave one sign, at the label's present height.
    dropEffect(m_enemyFx);
    m_enemyFx = headEffect(1, markHeight());
}

void CPlayer::DeleteEnemyEffect() {
    dropEffect(m_enemyFx);
}

void CPlayer::showKeySFX(bool on) {
    setIsHaveKey(on);
    dropEffect(m_keyFx);
    if (!on) return;
    // The carrier's plaque is found by map: map 3 reads title 1050. Without a row the effect is
    // made with animation -1. Its height is only a start, as UpdateTitlePosition moves it onto the
    // label.
    const TitleData* row = CTitleCfg::instance()->getTitleDataById(world::mapId() + 1047);
    m_keyFx = headEffect(row ? row->icon : -1, markHeight());
}

void CPlayer::UpdateMasterTiTle(float dt) {
    m_lowerTimer += dt;
    // Each row has its own clock, 30 seconds for the lower and 50 for the upper, so they seldom
    // change together. The clock restarts from 0 and drops the overshoot.
    if (m_lowerTimer > kLowerTitleSeconds) {
        m_lowerTimer = 0.f;
        UpdateSecondRandom();
    }
    m_upperTimer += dt;
    if (m_upperTimer > kUpperTitleSeconds) {
        m_upperTimer = 0.f;
        UpdateFirstRandom();
    }
}

void CPlayer::updateTheTitleOfMaster() {
    if (!getNameLabel()) return;
    dropEffect(m_masterFx);
    // Only a master title of 1 shows its mark; the mark plays no animation of its own.
    if (getMasterTitle() != 1) return;
    const float label = static_cast<float>(getNameLabel()->getHeight());
    // Camp 3 takes 150, camp 0 with sex 1 takes 90 and all others 130. With a label 40 high, camp
    // 0 and sex 1, the mark stands at 130.
    const float above = getCamp() == 3 ? 150.f : getCamp() == 0 && getSex() == 1 ? 90.f : 130.f;
    m_masterFx = headEffect(-1, label + above);
}

Actor* makePlayerFromLook(const pk::LookInfoPlayer& record) {
    CPlayer* player = CPlayer::node();
    // The look record also registers the player with the current ActorManager, so the caller does
    // not have to add it.
    player->onLookInfoPlayer(record);
    return player;
}
