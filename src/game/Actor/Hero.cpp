/*
 * Runs the player's own character: it fills the hero from the server's base info, keeps its
 * skills, meridians and PK rules, and uses potions and blood pools automatically.
 * onPlayerBaseInfo() has to come first, since it calls init() and registers the hero with the
 * actor manager, session and navigation. After that update() ticks the skill cool-downs, tries the
 * supplies and then counts their timers down. A few facts are mirrored into the session whenever
 * their setters run. Attack choice reads the same skill list that the cool-down methods write, and
 * requests to the server are sent without waiting for an answer here.
 */
#include "game/Actor/Hero.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/FightOnceTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/Events/ModelEvents.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/NerveCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/Session/GuidNumber.h"
#include "common/Session/Session.h"
#include "common/SkillCfg.h"
#include "common/Variant.h"
#include "common/ZXTCfg.h"
#include "common/base/StringUtil.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorView.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/HeroPet.h"
#include "game/Contest/ContestState.h"
#include "game/Convoy/EscortState.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "game/Team/TeamLogicCfg.h"
#include "graphics/SFXModule.h"
#include "graphics/VisualEffect.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {
constexpr int kNoSupplyMap = 44;
constexpr unsigned kNoPotionFlag = 0x200;
constexpr int kPKProtectedMonsterFlag = 0x40;
constexpr int kFriendlyMonsterFaction = 3;

Map* currentMap() {
    ActorManager* reg = ActorManager::current();
    return reg ? reg->getMap() : nullptr;
}

// Prefers the live Map object and falls back to the world's own id, so the settings lookup and the
// supply rules have an id to work with even when there is no actor manager or map.
int mapId() {
    Map* map = currentMap();
    return map ? map->getMapID() : world::mapId();
}

// The current map's row of the map settings (its PK flags).
const MapSettingData* mapSettings() {
    return MapSettingCfg::instance()->getMapSettingCfgData(mapId());
}

const SkillInfo* skillRow(int id) {
    return SkillCfg::instance()->getSkillCfgData(id);
}

const SkillInfo* skillRow(const Skill* s) {
    return s ? skillRow(s->id) : nullptr;
}

constexpr int kPotionItemType = 2;
constexpr int kHpPotionUse = 3;
constexpr int kStrengthPotionUse = 26;
constexpr int kPetPotionUse = 27;
constexpr int kTextTitle = 36;
constexpr int kTextCannotAfford = 3286;
constexpr int kTextBackToCity = 2143;
constexpr int kTextNoPotion = 2451;

// First takes the earliest fitting item and stops looking; the other two compare the level in the
// item rows over the whole list.
enum class PotionOrder { First, Lowest, Highest };

struct PotionAsk {
    int useType;
    PotionOrder order;
    int level;               // the hero's level
    int skipId = 0;          // a template never used
    bool plainOnly = false;  // only rows of detailedType 0
};

// The potion to use among the hero's items (ascending server ids): ties keep the earlier one.
const SupplyItem* choosePotion(const std::vector<SupplyItem>& items, const PotionAsk& ask) {
    const SupplyItem* best = nullptr;
    for (const SupplyItem& it : items) {
        const ItemData* row = it.row;
        // An item is passed over unless it lies in the bag, is a potion of the asked use and is
        // within the hero's level. skipId 0 and plainOnly false switch their own tests off.
        if (!row || !it.inBag || row->itemType != kPotionItemType || row->useType != ask.useType ||
            row->level > ask.level || (ask.skipId != 0 && row->id == ask.skipId) ||
            (ask.plainOnly && row->detailedType != 0))
            continue;
        // Strict comparisons keep the earlier item on a tie. With rows of level 10, 30 and 30 and
        // a hero of level 35, Highest returns the first 30 and Lowest the 10.
        if (!best || (ask.order == PotionOrder::Lowest && row->level < best->row->level) ||
            (ask.order == PotionOrder::Highest && row->level > best->row->level))
            best = &it;
        if (ask.order == PotionOrder::First) break;
    }
    // Points into the caller's vector, or is null when nothing fits, so it must be used before
    // that vector is refilled.
    return best;
}

// Only preference 2 asks for the lowest potion. Every other value, including the 0 with which
// stepSupplies() also allows the blood pool, means the highest.
PotionOrder orderOf(int preference) {
    return preference == 2 ? PotionOrder::Lowest : PotionOrder::Highest;
}

std::vector<SupplyItem>& supplyItems() {
    // One vector is reused by all callers. Each call empties and refills it, which ends the life
    // of whatever an earlier choosePotion() result pointed at, so finish with one potion before
    // asking for the list again.
    static std::vector<SupplyItem> items;
    items.clear();
    // In ascending server-id order.
    for (const auto& [id, item] : ItemMgr::instance()->getClientItemListByDBID())
        if (const ItemData* row = item->getItemData())
            items.push_back({id, row, item->getServerItem().location == ItemLocation_Bag});
    return items;
}

// Only sends the request. The callers set a flag or a short wait after it, because the bought item
// is not in the bag yet and the next frame would otherwise order again.
void buyItem(int itemId, int count) {
    pk::RequestBuyItem buy;
    buy.itemDataId = itemId;
    buy.count = count;
    buy.storeId = 1;
    buy.Send();
}

void supplyNotice(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(text), 1);
}
}  // namespace

namespace heroSupplies {
namespace {
// A static inside a function is built on first use, so the hooks can be set from other start-up
// code whatever the order of initialisation. Until setHooks() runs the table holds its defaults,
// which is why usePotion() tests the hook before calling it.
HeroSupplyHooks& table() {
    static HeroSupplyHooks h;
    return h;
}
}  // namespace
void setHooks(const HeroSupplyHooks& hooks) {
    table() = hooks;
}
const HeroSupplyHooks& hooks() {
    return table();
}
}  // namespace heroSupplies

CHero* currentHero() {
    Actor* hero = world::hero();
    return hero ? hero->asHero() : nullptr;
}

namespace {
// Keeps no hero pointer. The current hero is looked up again for each event, so an event that
// arrives after the hero is gone is dropped, and one that arrives after a change goes to the new
// hero.
class CurrentHeroHost final : public IAnimaEventHandler {
public:
    void ProcessAnimaEvent(AnimaEvent* event) override {
        if (CHero* hero = currentHero()) hero->ProcessAnimaEvent(event);
    }
    void SetAnimPartGray(GrayPart part, bool on) override {
        if (CHero* hero = currentHero()) hero->SetAnimPartGray(part, on);
    }
};
}  // namespace

IAnimaEventHandler* heroAnimaHost() {
    static CurrentHeroHost host;
    return &host;
}

CHero::CHero() {
    setlastFightPoint(0);
    setTianTiFight(false);
    Session::get().heroCreated(this);
}

CHero::~CHero() {
    // Pairs with heroCreated() in the constructor. It comes first so that the session has let go
    // of this hero before its skills and meridians are deleted.
    Session::get().heroGone(this);
    // The hero owns its Skill and NerveData objects. Pointers handed out by getHeroSkill(),
    // getHeroNerveData() and their like are borrowed and end here at the latest.
    for (Skill* s : m_skills) delete s;
    m_skills.clear();
    for (auto& [id, n] : m_nerves) delete n;
    m_nerves.clear();
    m_fightAccum = 0.f;
    m_BuckHome = false;
    m_OpenBuyItem = false;
    m_guid = 0;
    // Nothing of the passwords but the two flags was ever kept; they go with the hero.
    m_storagePasswordSet = false;
    m_goldPasswordSet = false;
    // onStateExit() does the same removal when an attack ends; this covers a hero deleted before
    // that point.
    if (Map* map = currentMap()) map->removeFromNoEffectNode(this);
}

// init() is not called here. onPlayerBaseInfo() calls it later, when the server's data arrives,
// and by then the type set here is in place.
CHero* CHero::node() {
    auto* hero = new CHero();
    hero->setActorType(ACTORTYPE_HERO);
    hero->autorelease();
    return hero;
}

bool CHero::init() {
    if (!Charactor::init()) return false;
    setPosition(-1000.f, -1000.f);
    setVisible(false);
    return true;
}

void CHero::setVisible(bool) {
    // Hiding actors never hides the hero.
    CPlayer::setVisible(true);
}

// Listeners get the fraction read back after the base class has taken it, not the raw argument.
void CHero::setperlife(float fraction, int seq) {
    CPlayer::setperlife(fraction, seq);
    heroEvents().lifeChanged.emit(getperlife());
}

// Answers true when there is no hero or the blood pool still holds something, so the store offer
// in onRevive() appears only when both the pool and the fitting healing potions in the bag are
// gone.
bool isHaveYaoPin() {
    CHero* hero = currentHero();
    if (!hero || hero->getbloodpool() != 0) return true;
    for (const SupplyItem& it : supplyItems())
        if (it.inBag && it.row && it.row->itemType == kPotionItemType && it.row->useType == kHpPotionUse &&
            it.row->level <= hero->getLevel())
            return true;
    return false;
}

void gYaoPinYongJin(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // As the bag's VIP store button: the store list the server answers with opens the store.
    pk::VIPPlayerOpenVIPStoreRequest req;
    req.storeType = 1;
    req.Send();
}

void CHero::onRevive(int life, int lifeMax) {
    // A hero with nothing to heal with is offered the VIP store.
    if (!isHaveYaoPin())
        MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(kTextNoPotion),
                                   MessageBoxUI::kYesOnly, &gYaoPinYongJin, nullptr, nullptr, 34);
    CPlayer::onRevive(life, lifeMax);
    modelevents::heroRevived().emit();
    drawPkKillOtherName();
    // The companion that fought before the death is sent out again.
    if (const long long card = CHeroPet::instance()->getLastOutFightPetId()) {
        pk::PetOutFight out;
        out.petId = card;
        out.Send();
    }
}

// Recolours the other players on maps whose camp flag is set. Team members and the hero itself
// keep the colour they have. A player with both PK flags gets style 2, as PK2 is tested first, and
// one with neither gets 3; in a guild fight the guild style replaces all of these.
void CHero::drawPkKillOtherName() {
    const MapSettingData* map = mapSettings();
    ActorManager* reg = ActorManager::current();
    if (!map || map->pkFlag_Camp == 0 || !reg) return;
    std::vector<Actor*> players;
    reg->getActors(ACTORTYPE_PLAYER, players);
    const bool guildFight = ContestState::get().isJoinWuLin() || ContestState::get().isInTerriorWarState() ||
                            CrossServerState::get().isInCrossGuildMap();
    for (Actor* a : players) {
        auto* p = dynamic_cast<CPlayer*>(a);
        if (!p || p == this || gTeamLogicCfg->isPlayerInTeam(p->getActorID())) continue;
        int style = p->isStateFlag(ActorState_PK2) ? 2 : p->isStateFlag(ActorState_PK1) ? 1 : 3;
        if (guildFight) style = ContestState::guildFightStyle(*p, getGuildID(), getParnterID());
        p->setNameColor(style);
    }
}

// Life is cut to the current maximum, so a new maximum has to be set before the life that goes
// with it.
void CHero::setLife(int life) {
    Charactor::setLife(life > getLifeMax() ? getLifeMax() : life);
}

void CHero::setLifeMax(int lifeMax) {
    Charactor::setLifeMax(lifeMax);
    // Keeps life within the maximum when the maximum shrinks: at 900 life, a new maximum of 700
    // leaves 700. A growing maximum does not heal.
    if (getLife() > lifeMax) setLife(lifeMax);
}

// An escort under way refuses teleporting before the general player rules are asked.
bool CHero::canTeleport() {
    if (EscortState::get().getConvoyFlag()) return false;
    return CPlayer::canTeleport();
}

bool CHero::vipExpired() const {
    // The end time is in seconds since the epoch, and the final second itself still counts as
    // valid.
    return m_vip.endTime < static_cast<int32_t>(std::time(nullptr));
}

bool CHero::isStudent(long long id) const {
    return std::find(m_students.begin(), m_students.end(), id) != m_students.end();
}

bool CHero::canUseBindedMoney(int amount) const {
    // Bound money is spent first and ordinary money fills the gap: 300 bound and 250 ordinary
    // cover 500 but not 600. The sum is widened so that two large int balances cannot overflow it.
    return getmoneyBinded() >= amount || static_cast<long long>(getmoneyBinded()) + getmoney() >= amount;
}

void CHero::setPK_Kill_RemainTime(int seconds) {
    m_pkKillRemain = seconds;
    // Worked out wide and held within an int: the remaining time comes from the server.
    const long long end = std::time(nullptr) % 86400 + static_cast<long long>(seconds);
    // The end is counted in seconds from the start of the current UTC day and is not wrapped at
    // midnight: at second 86000 with 1000 left it is 87000. Zero or negative seconds store 0,
    // meaning no end time.
    m_pkKillEnd =
        seconds >= 1 ? static_cast<int>(std::min<long long>(end, std::numeric_limits<int>::max())) : 0;
}

// ---- the session's hero facts -------------------------------------------------------------

namespace {
// The hero's facts into the session's copy (nothing when it is no longer the current hero).
void publishFacts(const CHero& hero) {
    // Null for a hero the session no longer holds as current, so a late setter on an old object
    // cannot overwrite the facts of its successor.
    HeroFacts* facts = Session::get().heroFactsOf(&hero);
    if (!facts) return;
    facts->name = hero.GetName();
    facts->guildId = hero.getGuildID();
    facts->guildName = hero.getguildName();
    facts->sex = hero.getSex();
    facts->vipLevel = hero.getVIPLevel();
    facts->map = hero.getCurMap();
    facts->rechargeAmount = hero.getRechargeAmmount();
}
}  // namespace

// Like the setters below, stores first and then copies the whole set of facts again. A new fact
// needs a line in publishFacts() and a call to it from every place that changes the value.
void CHero::setCurMap(int map) {
    m_CurMap = map;
    publishFacts(*this);
}

void CHero::setRechargeAmmount(int amount) {
    m_RechargeAmmount = amount;
    publishFacts(*this);
}

void CHero::setGuildID(long long id) {
    CPlayer::setGuildID(id);
    publishFacts(*this);
}

void CHero::setguildName(std::string name) {
    CPlayer::setguildName(std::move(name));
    publishFacts(*this);
}

void CHero::setVIPLevel(signed char level) {
    CPlayer::setVIPLevel(level);
    publishFacts(*this);
}

// ---- base info ---------------------------------------------------------------------------

void CHero::onPlayerBaseInfo(const pk::PlayerBaseInfo& r) {
    // Has to run before the fields below are filled, and after node() has set the actor type that
    // init() depends on.
    init();
    // The id is in place before AddActor() and SetHero() receive the hero, and the session and
    // navigation are given the same one.
    setActorID(r.playerId);
    Session::get().setHeroId(this, r.playerId);
    // The hero stays through map changes.
    setCleanFlag(false);
    if (ActorManager* reg = ActorManager::current()) {
        reg->AddActor(this);
        reg->SetHero(this);
    }
    if (NavigationModule* nav = NavigationModule::current()) nav->Initialize(r.playerId);
    setLevel(r.level);
    setCamp(r.camp);
    setFaction(r.faction);
    setSex(r.sex);
    setmaxEnabledBagCells(r.bagCells);
    setmaxEnabledStorageBagCells(r.storageCells);
    // Only whether a password is set is kept; the texts are dropped here.
    setstoragePasswordSet(!r.storagePassWord.empty());
    setgoldPasswordSet(!r.goldPassWord.empty());
    setmoney(r.money);
    setmoneyBinded(r.moneyBinded);
    setgold(r.gold);
    setgoldBinded(r.goldBinded);
    setticket(r.ticket);
    setguildContribute(r.guildContribute);
    setGuildID(r.guildId);
    setguildName(StringUtil::cutUtf8(r.guildName, kMaxPlayerName));
    setguildRank(r.guildRank);
    sethonor(r.honor);
    setBuyMonthCard(r.hasMonthCard == 1);
    setcredit(r.credit);
    setbloodpool(r.bloodPool);
    setPetBloodPool(r.petBloodPool);
    setMinEquipLevel(r.minEquipLevel);
    setCrossToken(r.crossToken);
    setRechargeAmmount(r.rechargeAmount);
    // The maximum goes in before the life because setLife() cuts to it. With an older maximum of
    // 100 still in place, a life of 500 would be stored as 100.
    setLifeMax(r.lifeMax);
    setLife(r.life);
    // The sequence number is advanced first, so the fraction set on the next line carries a fresh
    // one.
    AddGuidHp();
    // 750 of 1000 gives 0.75. A maximum of zero gives 0 in place of a division by zero.
    setperlife(r.lifeMax > 0 ? static_cast<float>(r.life) / static_cast<float>(r.lifeMax) : 0.f, GetGuidHp());
    // The combat attributes, here and further down, start from 0 and are not read from this
    // message.
    setPhysicAttack(0);
    setMagicAttack(0);
    setPhysicDefense(0);
    setMagicDefense(0);
    setRechargeFirst(r.rechargeFirst);
    setHit(0);
    setCrit(0);
    setBlock(0);
    setTough(0);
    setDodge(0);
    setPierce(0);
    setexp(r.exp);
    setBuyZhiZunCard(r.hasZhiZunCard == 1);
    setVIPLevel(r.vipLevel);
    setPK_Kill_RemainTime(r.pkKillRemainTime);
    setPK_Kill_Value(r.pkKillValue);
    setNextRenameTime(r.nextRenameTime);
    setRenameCount(r.renameCount);
    setLoveValue(r.loveValue);
    setLevelGiftStage(r.levelGiftStage);
    setMasterTitle(static_cast<signed char>(r.masterTitle));
    setPhyPower(r.phyPower);
    setBodyValue(r.bodyValue);
    setExperience(r.experience);
    setParnterID(r.partnerId);
    SetMasterTitle(std::vector<int>(r.masterTitles.begin(), r.masterTitles.end()));
    setFightTianLaoCount(r.fightTianLaoCount);
    setTeacherId(r.teacherId);
    setRingId(r.ringId);
    setTalismanId(r.talismanId);
    setComponionId(r.companionId);
    setStudentIdList(std::vector<long long>(r.studentIds.begin(), r.studentIds.end()));
    heroEvents().ringAndTalismanChanged.emit(r.ringId, r.talismanId);
    // The message says whether to hide and the field says whether to show, so the value is turned
    // round: 0 becomes 1 and anything else becomes 0.
    setshowQiTianLe(r.hideQiTianLe == 0 ? 1 : 0);
    setshowOpenActive(r.showOpenActive);
    // Default looks: the character panel puts on the worn pieces' looks as they arrive.
    addAnimationSprite(getCamp(), ACTORTYPE_HERO, getSex(), 1, true, -1);
    addAnimationSprite(getCamp(), ACTORTYPE_WEAPON, getSex(), 1, true, -1);
    // The class's weapon and skill effect sheets load now, before the first attack shows them.
    cacheSkillSheet(getCamp() + 1, ACTORTYPE_WEAPON_SFX);
    cacheSkillSheet(getCamp() + 1, ACTORTYPE_SKILL_SFX);
    SetName(StringUtil::cutUtf8(r.name, kMaxPlayerName));
    publishFacts(*this);  // the name and sex have no setter of their own that tells
    setStateForce(CharactorState_Idle, getDir());
    setCompanyLabel(r.companionId);
    // A hero with a kill value above zero gets name colour 1, any other gets 33. This relies on
    // setPK_Kill_Value() having run above.
    setNameColor(getPK_Kill_Value() > 0 ? 1 : 33);
    updateTheTitleOfMaster();
    {
        pk::U2GS_GetMyGuildInfo ask;
        ask.Send();
    }
    const GlobalData* settings = GlobalSetup::instance()->geGlobalSetupData();
    if (settings) setMaxBodyValue(settings->basePhysicalPower);
    // Sent once the fields are filled, so listeners can read a complete hero. A field set below
    // this line would reach them with its old value.
    heroEvents().baseInfoArrived.emit(*this);
    // The follower maker is optional, so a hero with a talisman simply gets no follower when none
    // is registered.
    if (r.talismanId > 0 && actorViewMakers().talismanFollower) actorViewMakers().talismanFollower(this);
    // The cross-server battle's switch is read when the world is entered (WorldEntry).
}

int CHero::calculatePlayerFight() {
    long long s = 0;
    for (const Skill* skill : m_skills) s += calculateSkillFight(skill);
    const PlayerBaseData* base = PlayerBaseCfg::instance()->getPlayerBaseData(getLevel(), getCamp());
    const int b = base ? base->base_point : 0;
    const FightPointState& equipment = FightPointState::get();
    const long long e = equipment.CaculatePlayerEquipFightPoint();
    const long long m = equipment.CaculateMountPoint(CHeroMount::instance()->getMount().level);
    const int skills = static_cast<int>(s);
    // The skill total multiplies the base, equipment and mount points in turn, and each product is
    // divided and truncated separately. Skills 20000, base 1000, equipment 5000 and mount 0 give
    // 100 + 500 + 0 = 600. A hero without skill points scores 0 whatever it wears.
    return static_cast<int>(b * skills / 200000 + e * s / 200000 + m * s / 200000);
}

// ---- meridians ---------------------------------------------------------------------------

void CHero::addHeroNerve(int id, int number, int acupoint, int a, int b) {
    // A meridian step that the configuration does not know is ignored, so the stored entries have
    // a matching row.
    if (!CNerveCfg::GetInstance()->getNerveInfo(id, number, acupoint)) return;
    auto it = m_nerves.find(id);
    if (it != m_nerves.end()) {
        const NerveData* old = it->second;
        // Progress compares number first and acupoint second: 2/1 replaces 1/9, while an equal or
        // lower step is ignored. The map therefore keeps one entry per id, the furthest one
        // reached.
        const bool higher = number > old->number || (number == old->number && acupoint > old->acupoint);
        if (!higher) return;
        delete it->second;
        m_nerves.erase(it);
    }
    // The acupoint is passed before the number here, the reverse of this method's parameters.
    m_nerves[id] = new NerveData{id, acupoint, number, a, b};
}

NerveData* CHero::getHeroNerveData(int id) {
    auto it = m_nerves.find(id);
    return it == m_nerves.end() ? nullptr : it->second;
}

// Everything up to the stored step counts as learned. With the hero at 3/4, asking for 2/9 or 3/4
// gives true and 3/5 gives false.
bool CHero::isLearnNerve(int id, int number, int acupoint) {
    const NerveData* n = getHeroNerveData(id);
    if (!n || n->number < number) return false;
    if (n->number > number) return true;
    return n->acupoint >= acupoint;
}

namespace {
// The equipment-level row whose effects a worn level shows.
const EquipLevelData* equipLevelRowFor(int level) {
    // Worn levels up to 8 show no effect. Levels 9 and 10 both use row 9, and from there the row
    // is one below the level, so 12 uses row 11. The up and down effects are taken from the same
    // row.
    if (level <= 8) return nullptr;
    return EquipLevelCfg::instance()->getEquipLevelCfgData(level == 9 ? 9 : level - 1);
}
}  // namespace

void CHero::removeEquipLevelEffect(int effectId) {
    SFXModule* list = GetSFXModule();
    for (ISFX* fx : list->GetSFXContainer()) {
        if (fx->GetSFXIdentify() != effectId) continue;
        // The hero's own slots are cleared before the list deletes the effect, otherwise
        // m_pEquipEffect would keep a dangling pointer.
        for (ISFX*& kept : m_pEquipEffect)
            if (kept == fx) kept = nullptr;
        list->DelSFX(fx);
        // Leaves at once because DelSFX() may change the container this loop is walking. Only the
        // first effect with the id is removed.
        return;
    }
}

void CHero::RemovePlayerUpAnima(int level) {
    if (const EquipLevelData* row = equipLevelRowFor(level)) removeEquipLevelEffect(row->effectID);
}

void CHero::RemovePlayerDownAnima(int level) {
    if (const EquipLevelData* row = equipLevelRowFor(level)) removeEquipLevelEffect(row->effectIDDown);
}

int CHero::getCurNeverNumber(int id) {
    const NerveData* n = getHeroNerveData(id);
    return n ? n->number : 0;
}

// Gives 0 when the hero's progress stands at another number, even a higher one, so 0 does not by
// itself mean that nothing was learned.
int CHero::getCurNeverAcupoin(int id, int number) {
    const NerveData* n = getHeroNerveData(id);
    return n && n->number == number ? n->acupoint : 0;
}

// ---- skills ------------------------------------------------------------------------------

namespace {
// Copies the row's values into the skill so that common lookups need no table. serverCD is counted
// in seconds by update(), so cd must already be in seconds. The client count is left alone, and an
// upgrade keeps whatever wait it had.
void fillSkill(Skill* s, const SkillInfo* row, int cd) {
    s->id = row->SkillID;
    s->serverCD = static_cast<float>(cd);
    s->level = row->ExtendLevel;
    s->nerveLink = static_cast<int8_t>(row->skill_nerve);
    s->hitNumber = row->Hit_Number;
    s->triggerType = static_cast<int8_t>(row->SkillTriggerType);
    s->skillGroup = row->SkillGroup;
    s->cdGroup = row->SkillCoolDownGroup;
    s->triggerChance = row->TriggerChance;
}
}  // namespace

void CHero::addHeroSkill(int id, int cd) {
    const SkillInfo* row = skillRow(id);
    if (!row) return;
    for (Skill* s : m_skills) {
        const SkillInfo* own = skillRow(s);
        // The list holds one skill per group. A row of the same or a higher level rewrites the
        // existing object in place, so pointers to it stay good; a lower level is ignored.
        if (!own || own->SkillGroup != row->SkillGroup) continue;
        if (row->ExtendLevel < own->ExtendLevel) return;
        fillSkill(s, row, cd);
        // The last combo number only ever grows here. comboEnd() compares against it to recognise
        // the final hit of the combo.
        if (row->Hit_Number != 0 && row->Hit_Number > getLianJiLastID()) setLianJiLastID(row->Hit_Number);
        return;
    }
    auto* s = new Skill();
    fillSkill(s, row, cd);
    m_skills.push_back(s);
    if (row->Hit_Number > getLianJiLastID()) setLianJiLastID(row->Hit_Number);
}

// Goes by the exact skill id, whatever its level. The object is deleted, so no pointer to it may
// be kept, and the method returns straight after erase() because that makes the iterator invalid.
void CHero::removeLowerSkill(int id) {
    for (auto it = m_skills.begin(); it != m_skills.end(); ++it) {
        const SkillInfo* row = skillRow(*it);
        if (row && row->SkillID == id) {
            delete *it;
            m_skills.erase(it);
            return;
        }
    }
}

Skill* CHero::getHeroSkill(int id) {
    for (Skill* s : m_skills)
        if (s->id == id) return s;
    return nullptr;
}

Skill* CHero::getHeroSkillByGroupID(int group) {
    for (Skill* s : m_skills)
        if (s->skillGroup == group) return s;
    return nullptr;
}

bool CHero::isLearnedSkill(int group) {
    for (Skill* s : m_skills) {
        const SkillInfo* row = skillRow(s);
        if (row && row->SkillGroup == group) return true;
    }
    return false;
}

bool CHero::isHaveSkill(int id) {
    for (Skill* s : m_skills) {
        const SkillInfo* row = skillRow(s);
        if (row && row->SkillID == id) return true;
    }
    return false;
}

// Returns the id of the group's highest-level skill, not the level itself, or 0 when the hero has
// none in the group with a level above zero.
int CHero::getCurSkillMaxLvl(int group) {
    int best = 0, bestLevel = 0;
    for (Skill* s : m_skills) {
        const SkillInfo* row = skillRow(s);
        if (row && row->SkillGroup == group && row->ExtendLevel > 0 && row->ExtendLevel > bestLevel) {
            best = row->SkillID;
            bestLevel = row->ExtendLevel;
        }
    }
    return best;
}

// Reads the hit number from the table and refuses 0, while getHeroHitNumber() goes by the copy in
// the skill and accepts 0.
Skill* CHero::getHeroSkillByCombatSequence(int n) {
    if (n == 0) return nullptr;
    for (Skill* s : m_skills) {
        const SkillInfo* row = skillRow(s);
        if (row && row->Hit_Number == n) return s;
    }
    return nullptr;
}

Skill* CHero::getHeroHitNumber(int n) {
    for (Skill* s : m_skills)
        if (s->hitNumber == n) return s;
    return nullptr;
}

void CHero::getHeroCombo(std::vector<int>& out, int count) {
    // -1 stands for the full run of six, hit numbers 0 to 5. Missing numbers are skipped and ids
    // are appended to what out already holds, so a position in out need not equal the hit number:
    // with count 3 and only hits 0 and 2 learned, two ids are added.
    if (count == -1) count = 6;
    for (int n = 0; n < count; ++n)
        if (Skill* s = getHeroHitNumber(n)) out.push_back(s->id);
}

Skill* CHero::getHeroCheatsSkillInfo(int n) {
    for (Skill* s : m_skills)
        if (s->nerveLink == n) return s;
    return nullptr;
}

bool CHero::IsSkillCDing(int id) {
    const SkillInfo* row = skillRow(id);
    // An unknown or unlearned skill is reported as cooling down, so callers that test only this
    // will not try to cast it. The same holds when the hero knows the group but under another
    // skill id.
    if (!row || !isLearnedSkill(row->SkillGroup)) return true;
    const Skill* s = getHeroSkill(id);
    if (!s) return true;
    // Ready only when both the server's count and the client's own count have run out.
    return !(s->serverCD <= 0.f && s->clientCD <= 0.f);
}

float CHero::lookforCD(int id) {
    const Skill* s = getHeroSkill(id);
    return s ? s->serverCD : 0.f;
}

// Raises a cool-down that is shorter than the matching attack interval and marks which interval
// set it: cdKind 2 for skills that replace an attack, 1 for the rest. With an attack speed of 800,
// a skill of 0.5 s waits 0.8 s, while one of 3 s is left as it is.
void CHero::applyCDFloor(Skill* skill, float& cd, const SkillInfo*) const {
    const float atk = static_cast<float>(getAttackSpeed()) / 1000.f;
    const float manual = static_cast<float>(getAttackMiJiSpeed()) / 1000.f;
    if (skill->triggerType == kTriggerInPlaceOfAttack) {
        if (cd < manual) {
            cd = manual;
            skill->cdKind = 2;
        }
    } else if (cd < atk) {
        cd = atk;
        skill->cdKind = 1;
    }
}

void CHero::comboEnd(const Skill* used, const SkillInfo* row) {
    // Goes on only for the hit with the highest known combo number, and only in cool-down group 1.
    if (row->Hit_Number != getLianJiLastID() || used->cdGroup != 1) return;
    for (Skill* s : m_skills) {
        const SkillInfo* other = skillRow(s);
        if (other && other->Skill_GlobeCoolDown != 0 && other->Hit_Number != 0 &&
            s->cdGroup == used->cdGroup) {
            // The pause is put on the client count of each combo skill in the group, the one just
            // used included, even when startCD() was working on the server count.
            s->clientCD = kComboPause;
            s->cdKind = 1;
        }
    }
}

// Starts the count that stands for the server's cool-down. setSkillClientCDBegin() runs the same
// steps on the client's own count, so a change to startCD() affects both.
void CHero::SetSkillCDBegin(int id) {
    Skill* used = getHeroSkill(id);
    const SkillInfo* row = skillRow(id);
    if (!used || !row) return;
    startCD(used, row, &Skill::serverCD);
}

// The member pointer chooses which count is written. The row's time is in milliseconds and the
// counts are in seconds, so 3000 becomes 3.0. cdKind goes back to 0 before applyCDFloor() may mark
// it again.
void CHero::startCD(Skill* used, const SkillInfo* row, float Skill::*cd) {
    used->*cd = static_cast<float>(row->SkillCoolDown) / 1000.f;
    used->cdKind = 0;
    applyCDFloor(used, used->*cd, row);
    // A skill outside the global cool-down makes no other skill wait, and it skips the combo pause
    // at the end as well.
    if (row->Skill_GlobeCoolDown == 0) return;
    // The other skills of its cool-down group wait at least one attack; a client count never
    // goes below what the server already holds.
    const float atk = static_cast<float>(getAttackSpeed()) / 1000.f;
    if (used->triggerType != kTriggerInPlaceOfAttack) {
        for (Skill* s : m_skills) {
            if (s == used) continue;
            const SkillInfo* other = skillRow(s);
            // Only raises a count that is below one attack interval, so a longer wait already
            // running on another skill is never shortened.
            if (other && other->Skill_GlobeCoolDown != 0 && s->cdGroup == used->cdGroup && s->*cd < atk &&
                (cd == &Skill::serverCD || atk > s->serverCD)) {
                s->*cd = atk;
                s->cdKind = 1;
            }
        }
    }
    comboEnd(used, row);
}

void CHero::setSkillClientCDBegin(int id) {
    const SkillInfo* row = skillRow(id);
    if (!row || !isLearnedSkill(row->SkillGroup)) return;
    Skill* used = getHeroSkill(id);
    if (!used) return;
    startCD(used, row, &Skill::clientCD);
}

bool CHero::RandomSkill(int chance) {
    // Draws 0 to 10000, so chance is in ten-thousandths: 10000 always succeeds, and 2500 succeeds
    // in about a quarter of the draws.
    return static_cast<int>(lrand48() % 10001) <= chance;
}

void CHero::UseSkillToTarget(int id, Actor* target) {
    NavigationModule* nav = NavigationModule::current();
    if (!target || !nav) return;
    // Recorded before any branch, so the target is remembered however the skill is then carried
    // out.
    TargetState::get().addTarget(target->getActorID());
    SkillFilterModule& filter = SkillFilterModule::instance();
    if (NavigationTask* task = nav->GetCurTask()) {
        switch (task->GetNavigationTaskType()) {
            case NavigationTaskType_FixFight:
            case NavigationTaskType_AutoFight:
            case NavigationTaskType_FightOnce:
                // The running fight takes the skill next.
                if (auto* t = dynamic_cast<ActorTarget*>(task->GetTarget())) {
                    // Emptying the queue first makes the latest press win; earlier presses not yet
                    // carried out are dropped.
                    t->cleanToBeUsingSkills();
                    t->pushToBeUsingSkills(id);
                }
                return;
            // Hunting by automatic play takes its next skill from the shared filter, not from a
            // target object, so the skill is queued there.
            case NavigationTaskType_HangUpMonster:
                filter.cleanToBeUsingSkills();
                filter.pushToBeUsingSkills(id);
                return;
            default:
                break;
        }
    }
    if (target != this) {
        // With no fight running, whatever navigation was doing is cancelled and a single-use fight
        // task takes over. The queued skills are cleared before this one becomes current, so that
        // leftovers do not run ahead of it.
        nav->CancelNavigation();
        auto* once = new FightOnceTask(nav);
        once->SetTargetID(target->getActorID());
        once->SetTargetPos(target->getPosition());
        once->setSkillID(id);
        nav->AddTask(once);
        filter.cleanToBeUsingSkills();
        filter.setCurUseSkillID(id);
        return;
    }
    // A skill on the hero itself needs no approach and starts at once, provided it is not cooling
    // down.
    if (!IsSkillCDing(id)) CombatModule::instance()->HandleAttackStart(this, id, 1, this, 0);
}

int CHero::getCombatAttack() {
    // Skills that replace an attack are tried in list order, and the first one that is ready and
    // passes its roll wins. The roll comes last, so skills still waiting use up no random numbers.
    // If none passes, the plain attack of the camp is used: kCampAttackBase plus 0 to 3, or 0 for
    // any other camp.
    for (Skill* s : m_skills)
        if (s->triggerType == kTriggerInPlaceOfAttack && s->clientCD <= 0.f && RandomSkill(s->triggerChance))
            return s->id;
    const int camp = getCamp();
    return camp >= 0 && camp <= 3 ? kCampAttackBase + camp : 0;
}

bool CHero::isCombatAttack(int id) const {
    const int camp = getCamp();
    return camp >= 0 && camp <= 3 && id == kCampAttackBase + camp;
}

int CHero::calculateSkillFight(const Skill* skill) const {
    const SkillInfo* row = skillRow(skill);
    return row ? row->Base_point : 0;
}

void CHero::setCombatIDBegin(int base) {
    m_combatBase = m_combatCur = base;
}

int CHero::getNewCombatID() {
    // Counts up before returning and wraps within a block of 100. After a base of 1000 the ids run
    // 1001 to 1099, then 1000, then 1001 again.
    ++m_combatCur;
    if (m_combatCur >= m_combatBase + 100) m_combatCur = m_combatBase;
    return m_combatCur;
}

int CHero::GetGuidNumber() {
    // The count is the session's, shared with the effects below; a stale hero object has none.
    m_guid = Session::get().heroFactsOf(this) ? session::nextGuidNumber() : 0;
    return m_guid;
}

// ---- PK rules ----------------------------------------------------------------------------

void CHero::addHatred(long long id) {
    // Ids are kept unique, so adding someone twice changes nothing.
    if (!isActorInHatred(id)) m_hatred.push_back(id);
}

void CHero::removeHatred(long long id) {
    m_hatred.erase(std::remove(m_hatred.begin(), m_hatred.end(), id), m_hatred.end());
}

bool CHero::isActorInHatred(long long id) const {
    return std::find(m_hatred.begin(), m_hatred.end(), id) != m_hatred.end();
}

bool CHero::IsNowBanPK() {
    // Only the lowest bit of the world variant matters: 3 means PK is banned, 2 does not.
    return (Variant::instance()->getWorldVariant(1) & 1) != 0;
}

// The order of the tests is the rule. A ladder fight allows everything, even a protected target;
// then come protection and the camp, guild and team exclusions, and only after those the map's own
// flags.
bool CHero::canAttackPlayer(CPlayer* target) {
    if (getTianTiFight()) return true;
    if (target->InPkProcted()) return false;
    const int mode = getPKMode();
    if (mode == PKMode_CampBattle) return getluoyangCamp() != target->getluoyangCamp();
    if (mode == PKMode_Guild && getGuildID() != 0) {
        if (target->getGuildID() == getGuildID()) return false;
        if (getParnterID() != 0 && target->getGuildID() == getParnterID()) return false;
    }
    if (mode == PKMode_Team && gTeamLogicCfg->isPlayerInTeam(target->getActorID())) return false;
    const MapSettingData* map = mapSettings();
    if (!map) return false;
    if (map->type == 5) return true;
    if (map->pkFlag_Kill == 0) return false;
    if (map->type == 4 && target->getFaction() != getFaction()) return true;
    // For someone on the hatred list a kill flag other than 1 is enough. With a flag of exactly 1
    // the target's PK state is tested too, and when that fails the PK mode below still decides.
    if (isActorInHatred(target->getActorID())) {
        if (map->pkFlag_Kill != 1) return true;
        if (target->isStateFlag(ActorState_PK2 | ActorState_PK1)) return true;
    }
    // Team and guild modes can return true here because members and allies were turned away above.
    switch (mode) {
        case PKMode_Team:
        case PKMode_Guild:
        case PKMode_All:
            return true;
        case PKMode_Flagged:
            return target->isStateFlag(ActorState_PK1);
        default:
            return false;
    }
}

bool CHero::canAttackTarget(Actor* target) {
    if (!target || isDead() || target->isDead()) return false;
    switch (target->getActorType()) {
        case ACTORTYPE_PLAYER: {
            auto* player = dynamic_cast<CPlayer*>(target);
            return player && canAttackPlayer(player);
        }
        case ACTORTYPE_MONSTER: {
            const MonsterData* row = MonsterCfg::instance()->getMonsterCfgData(target->getDataID());
            // A monster without a configuration row may be attacked, whereas
            // canAttackTargetForNameColor() answers false for it.
            if (!row) return true;
            if (target->isStateFlag(kPKProtectedMonsterFlag)) return false;
            if (row->faction == kFriendlyMonsterFaction) return false;
            if (getPKMode() == PKMode_CampBattle) return getluoyangCamp() != target->getTempFaction();
            return true;
        }
        case ACTORTYPE_PET: {
            long long masterId = 0;
            if (target && target->companionMaster(&masterId))
                if (Actor* master = world::findActor(masterId)) return canAttackTarget(master);
            return isActorInHatred(target->getActorID());
        }
        default:
            return false;
    }
}

// Answers a looser question than canAttackTarget(): whether the name should look hostile. PK mode
// is not asked for a player, and death is not checked for players or monsters.
bool CHero::canAttackTargetForNameColor(Charactor* c) {
    if (!c) return false;
    switch (c->getActorType()) {
        case ACTORTYPE_MONSTER: {
            const MonsterData* row = MonsterCfg::instance()->getMonsterCfgData(c->getDataID());
            if (!row) return false;
            if (row->Active != 0 && row->faction != kFriendlyMonsterFaction) return true;
            return isActorInHatred(c->getActorID());
        }
        case ACTORTYPE_PET: {
            // Here the hatred list comes before the master, the opposite of canAttackTarget().
            if (isActorInHatred(c->getActorID())) return true;
            long long masterId = 0;
            if (c && c->companionMaster(&masterId))
                if (Actor* master = world::findActor(masterId)) return canAttackTarget(master);
            return false;
        }
        case ACTORTYPE_PLAYER: {
            auto* target = dynamic_cast<CPlayer*>(c);
            const MapSettingData* map = mapSettings();
            if (!target || !map) return false;
            if (map->type == 5) return true;
            // The duel partner is accepted before the team and protection tests, so a team member
            // can still show as hostile during a duel.
            if (m_duelPartner != 0 && target->getActorID() == m_duelPartner) return true;
            if (map->type == 4 && target->getFaction() != getFaction()) return true;
            if (gTeamLogicCfg->isPlayerInTeam(target->getActorID())) return false;
            if (target->InPkProcted()) return false;
            if (map->pkFlag_Kill != 0 &&
                (isStateFlag(ActorState_PK2) || target->isStateFlag(ActorState_PK1 | ActorState_PK2)))
                return true;
            // On maps with the camp flag a faction relation of -1 is enough by itself, without any
            // PK state on either side.
            return map->pkFlag_Camp != 0 &&
                   FactionCfg::instance()->getFactionNexus(getFaction(), target->getFaction()) == -1;
        }
        default:
            return false;
    }
}

// Keeps a name for display, not the actor. A pet is credited to its master, and when no name can
// be found text 754 stands in.
void CHero::setKiller(Actor* killer) {
    std::string name;
    if (killer && (killer->getActorType() == ACTORTYPE_PLAYER || killer->getActorType() == ACTORTYPE_HERO ||
                   killer->getActorType() == ACTORTYPE_MONSTER)) {
        name = killer->GetName();
    } else if (killer && killer->getActorType() == ACTORTYPE_PET) {
        long long masterId = 0;
        if (killer && killer->companionMaster(&masterId))
            if (Actor* master = world::findActor(masterId)) name = master->GetName();
    }
    m_killer = name.empty() ? CText::GetText(754) : StringUtil::cutUtf8(name, kMaxKillerName);
}

// Stops automatic play as a side effect, so it is not a plain query. On map 607 play stops
// although the answer may still be true, and without a settings row the answer stays true.
bool CHero::isCanOpenDeahUI() {
    bool open = true;
    if (const MapSettingData* map = mapSettings()) {
        static constexpr int kNoDialogMaps[] = {109, 110, 111, 120, 121, 122, 123};
        const bool listed =
            std::find(std::begin(kNoDialogMaps), std::end(kNoDialogMaps), map->id) != std::end(kNoDialogMaps);
        if (listed || ZXTCfg::instance()->isZXTCopyMap(map->id)) open = false;
    }
    // Automatic play ends on these maps and on map 607.
    if (!open || getCurMap() == 607) HangUpState::get().StopAuto();
    return open;
}

void CHero::onStateEnter(int state, int param) {
    if (state == CharactorState_Attack) {
        // The attack drops the stored target position; update() in turn leaves the position check
        // out while the attack state lasts.
        if (RoutingModule* r = GetRoutingModule()) r->CleanTargetPosition();
    } else if (state == CharactorState_Dead) {
        // onStateExit() restores the previous post effect when the hero leaves the dead state, so
        // the two calls must stay paired.
        if (VisualEffect* fx = VisualEffect::Peek()) fx->SetPostEffect(EPostEffect_Gray);
        setCurCombatID(param);
        eng::AudioEngine::getInstance()->playEffect(kDeathSound);
    }
    CPlayer::onStateEnter(state, param);
}

void CHero::onStateExit(int state, int param) {
    if (state == CharactorState_Attack) {
        if (Map* map = currentMap()) map->removeFromNoEffectNode(this);
    } else if (state == CharactorState_Dead) {
        if (VisualEffect* fx = VisualEffect::Peek()) fx->RestoreLastPostEffect();
    }
    Charactor::onStateExit(state, param);
}

// ---- the per-frame step and automatic supplies -------------------------------------------

bool CHero::suppliesAllowed() const {
    const int id = mapId();
    return id != kNoSupplyMap && !(id >= 201 && id <= 499);
}

void CHero::BloodPoolAddLife() {
    pk::U2GS_BloodPoolAddLife ask;
    ask.actorId = getActorID();
    ask.Send();
}

// Tries the blood pool first, then the pet's pool, healing potion, pet potion and strength potion.
// The readings are taken once at the top, so later steps in the same frame do not see what earlier
// ones asked for.
void CHero::stepSupplies() {
    const bool alive = !isDead();
    const bool ladder = getTianTiFight();
    const bool allowed = suppliesAllowed();
    const float hp = getperlife();
    const float hpLimit = static_cast<float>(getHeroHpPercent()) / 100.f;
    // With a setting of 50 percent, a fraction of 0.4 is low and 0.5 is not. Exactly 0 is left
    // out, and the test below 1 keeps a full hero from using supplies when the setting is 100.
    const bool hpLow = hp < hpLimit && hp < 1.f && hp != 0.f;
    if (m_bloodPoolCD <= 0.f && alive && hpLow && getbloodpool() > 0 && getHeroDrugPrior() == 0 && !ladder &&
        allowed) {
        BloodPoolAddLife();
        m_bloodPoolCD = kBloodPoolCD;
        // Holds back the healing and strength potions further down, already in this same frame, so
        // a pool refill and a potion are not spent on one wound.
        m_hpPause = kSupplyPause;
    }
    const long long petId = CHeroPet::instance()->getOutFightPetId();
    Charactor* pet = petId != 0 ? fightingPet() : nullptr;
    const float petLimit = static_cast<float>(getPetHpPercent()) / 100.f;
    const bool petLow = pet && pet->getperlife() < petLimit && pet->getperlife() < 1.f;
    if (m_petBloodPoolCD <= 0.f && alive && !ladder && allowed && petLow && getPetBoolPoll() > 0) {
        pk::U2GS_PetBloodPoolAddLife ask;
        ask.reserved = 0;
        ask.Send();
        m_petBloodPoolCD = kBloodPoolCD;
        m_petPause = kSupplyPause;
    }
    const bool noPotions = isStateFlag(kNoPotionFlag);
    if (m_hpPotionCD <= 0.f && m_hpPause <= 0.f && allowed && alive && hpLow && !noPotions && !ladder &&
        !getBuckHome())
        useDrug();
    if (alive && allowed && m_petPotionCD <= 0.f && !ladder && !getpetDrugBuy() && petLow) usePetDrug();
    // No strength potion for a hero without a strength maximum.
    const float strength = getMaxBodyValue() > 0
                               ? static_cast<float>(getBodyValue()) / static_cast<float>(getMaxBodyValue())
                               : 1.f;
    if (m_strengthPotionCD <= 0.f && m_hpPause <= 0.f && alive &&
        strength < static_cast<float>(getHeroStrengthPecrent()) / 100.f && allowed && !noPotions && !ladder &&
        strength < 1.f)
        useStrengDrug();
}

// Null when no actor has the id or when the actor found is not a pet, so callers must test the
// result.
Charactor* CHero::fightingPet() const {
    auto* pet = dynamic_cast<Charactor*>(world::findActor(CHeroPet::instance()->getOutFightPetId()));
    return pet && pet->getActorType() == ACTORTYPE_PET ? pet : nullptr;
}

void CHero::usePotion(const SupplyItem& potion, float& cd) {
    const HeroSupplyHooks& h = heroSupplies::hooks();
    // Potions can share a cool-down type. If it is still running, cd is left untouched and the
    // next frame tries again; otherwise the row's time becomes the wait.
    if (CItemCD::instance()->remainOf(potion.row->cdTypeID) > 0.f) return;
    if (h.useItem) h.useItem(potion.serverId);
    cd = static_cast<float>(potion.row->cdTime);
}

int CHero::purchaseCount(const ItemData* row) const {
    if (!row || row->Buy_Price <= 0) return 0;
    // As many as the money buys, up to the row's limit: 950 at a price of 100 gives 9. Bound and
    // ordinary money count together, and a price of zero or less gives 0, which also avoids the
    // division.
    return static_cast<int>(std::min<long long>(allMoney() / row->Buy_Price, row->maxAmount));
}

long long CHero::allMoney() const {
    return static_cast<long long>(getmoney()) + getmoneyBinded();
}

long long CHero::allGold() const {
    return static_cast<long long>(getgold()) + getgoldBinded();
}

// Expects the ids in rising level order, because it stops at the first unknown or too high row.
// For levels 1, 20 and 40 a hero of level 30 gets the second id. Zero entries are skipped, and 0
// is returned when none fits.
int CHero::lastAllowedPotion(const std::vector<int>& ids) const {
    int found = 0;
    for (int id : ids) {
        if (id == 0) continue;
        const ItemData* row = ItemCfg::instance()->findItemDataByID(id);
        if (!row || row->level > getLevel()) break;
        found = id;
    }
    return found;
}

void CHero::useDrug() {
    const std::vector<SupplyItem>& items = supplyItems();
    if (const SupplyItem* potion = choosePotion(
            items, {kHpPotionUse, orderOf(getHeroDrugPrior()), getLevel(), kNeverUsedHpPotion})) {
        usePotion(*potion, m_hpPotionCD);
        return;
    }
    const HangUpState& hangUp = HangUpState::get();
    if (hangUp.GetAutoBuyItem()) {
        // A full bag ends the attempt here, before the money notice and the trip to the city.
        if (BagState::freeCells(ItemLocation_Bag) < 1) return;
        const int id = lastAllowedPotion(GlobalSetup::instance()->geGlobalSetupData()->playerYaoList);
        const int count = id ? purchaseCount(ItemCfg::instance()->findItemDataByID(id)) : 0;
        if (count > 0) {
            buyItem(id, count);
            // While this flag is set, stepSupplies() does not call useDrug(), so one shortage does
            // not place an order on each frame.
            setBuckHome(true);
            return;
        }
        // The flag lets the notice appear once and not on every frame in which the hero is low and
        // poor.
        if (!getMeiQianMaiYao()) {
            supplyNotice(kTextCannotAfford);
            setMeiQianMaiYao(true);
        }
    }
    if (BagState::getItemCountInBag(kCityScroll) != 0 && !hangUp.getBackHome() && hangUp.GetBackCity() &&
        hangUp.getGuaji())
        sendBackToCity();
}

void CHero::sendBackToCity() {
    Map* map = currentMap();
    // No trip is asked for from a copy map or from the city itself, and the back-home flag then
    // stays unset.
    if ((map && map->getMapType() == MAP_TYPE_COPY) || mapId() == kCityMap) return;
    if (const MapSettingData* city = MapSettingCfg::instance()->getMapSettingCfgData(kCityMap)) {
        pk::U2GS_TransByWorldMap go;
        go.mapDataId = kCityMap;
        go.x = city->initPosX;
        go.y = city->initPosY;
        go.transType = 1;
        go.Send();
        setBuckHome(true);
    }
    // useDrug() tests this flag before coming here, so the request and the notice are not repeated
    // while it is set.
    HangUpState::get().setBackHome(true);
    supplyNotice(kTextBackToCity);
}

void CHero::usePetDrug() {
    const std::vector<SupplyItem>& items = supplyItems();
    if (const SupplyItem* potion =
            choosePotion(items, {kPetPotionUse, orderOf(getPetDrugPrior()), getLevel(), 0, true})) {
        // Only the potion's own wait is set; the buying flag below is for the case where the bag
        // has nothing suitable.
        usePotion(*potion, m_petPotionCD);
        return;
    }
    if (!HangUpState::get().GetAutoBuyItem()) return;
    const int id = lastAllowedPotion(GlobalSetup::instance()->geGlobalSetupData()->petYaoList);
    const int count = id ? purchaseCount(ItemCfg::instance()->findItemDataByID(id)) : 0;
    if (count > 0) {
        buyItem(id, count);
        // stepSupplies() skips the pet potion while this is set, which keeps the order from being
        // sent again on the next frame.
        setpetDrugBuy(true);
    }
}

void CHero::useStrengDrug() {
    const std::vector<SupplyItem>& items = supplyItems();
    if (const SupplyItem* potion =
            choosePotion(items, {kStrengthPotionUse, PotionOrder::First, getLevel()})) {
        usePotion(*potion, m_strengthPotionCD);
        return;
    }
    if (!HangUpState::get().GetAutoBuyItem() || BagState::freeCells(ItemLocation_Bag) < 1) return;
    const int count = purchaseCount(ItemCfg::instance()->findItemDataByID(kStrengthPotion));
    if (count >= 1) {
        buyItem(kStrengthPotion, count);
        // Waits a second after ordering, so the potion has time to arrive before the bag is
        // searched or another order is sent.
        m_strengthPotionCD = 1.f;
    }
}

void CHero::countDown(float dt) {
    for (float* t : {&m_bloodPoolCD, &m_hpPause, &m_hpPotionCD, &m_petPause, &m_petBloodPoolCD})
        if (*t > 0.f) *t -= dt;
    // These two may run on below zero. The tests in stepSupplies() ask for zero or less, so a
    // negative count is as ready as 0.
    for (float* t : {&m_strengthPotionCD, &m_petPotionCD})
        if (*t != 0.f) *t -= dt;
}

void CHero::showChangeFight(float dt) {
    // A stored total of 0 means nothing to compare with yet, so the first call only takes the
    // present total and shows no rise.
    if (getlastFightPoint() == 0) {
        setlastFightPoint(gettotalFightPoint());
        return;
    }
    m_fightAccum += dt;
    if (m_fightAccum < 1.f) return;
    m_fightAccum = 0.f;
    const int total = gettotalFightPoint(), last = getlastFightPoint();
    if (total > last) {
        // Up to level 4 a rise is neither shown nor stored, so it builds up: stored 1000 and now
        // 1200 gives a shown rise of 200 at the first check from level 5 on. A fall is stored
        // silently.
        if (getLevel() <= 4) return;
        m_shownRise = total - last;
        setlastFightPoint(total);
    } else if (total < last) {
        setlastFightPoint(total);
    }
}

void CHero::updateBuffObject() {
    ActorManager* reg = ActorManager::current();
    if (!reg) return;
    // Asked for on every frame the hero stands on it; what it gives is the server's business.
    m_buffObjects.update(*reg, getPosition());
}

void CHero::update(float dt) {
    CPlayer::update(dt);
    // The phone-binding code countdown ticks with the in-game state's panels, once a frame.
    for (Skill* s : m_skills) {
        if (s->serverCD > 0.f) s->serverCD -= dt;
        if (s->clientCD > 0.f) s->clientCD -= dt;
    }
    if (getState() != CharactorState_Attack)
        if (RoutingModule* r = GetRoutingModule()) r->CheckTargetPosition();
    // Supplies are tried before countDown(), so a wait set in this frame already loses this
    // frame's dt.
    stepSupplies();
    countDown(dt);
    heroEvents().frame.emit(dt);
    showChangeFight(dt);
    updateBuffObject();
}
