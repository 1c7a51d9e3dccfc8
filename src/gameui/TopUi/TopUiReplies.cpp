// The rank-list replies: each is cut into the first three entries and the rest, drawn and its
// tab marked as loaded.
#include <type_traits>

#include "common/base/Log.h"
#include "gameui/TopUi/TopUi.h"
#include "protocol/toplist.h"

namespace {

// Who a player record is and the two pieces of gear its figure wears.
template <class Rec, class Wire>
void takePlayer(Rec& r, const Wire& e) {
    // Works for any pair of types with these field names; a wire type lacking one fails to
    // compile. weaponId and coatId change their names on the way.
    r.rank = e.rank;
    r.playerId = e.playerId;
    r.name = e.name;
    r.camp = e.camp;
    r.level = e.level;
    r.sex = e.sex;
    r.weaponItem = e.weaponId;
    r.armourItem = e.coatId;
}

// The wing, and the headwear the first three are drawn with.
template <class Rec, class Wire>
void takeLook(Rec& r, const Wire& e, bool topThree) {
    r.wingId = e.wingType;
    r.wingLevel = e.wingLevel;
    r.wingGem = e.wingGemLevel;
    // Entries below the first three keep headwear 0, the default of the record.
    if (!topThree) return;
    r.headwearId = e.headwearId;
    r.headwearLevel = e.headwearLevel;
}

// Level and fight entries share these field names, so one template serves both. FightingList comes
// through here too, by the constructors it inherits from PlayerLevelList.
template <class Wire>
void takeRanked(PlayerLevelList& r, const Wire& e, bool topThree) {
    takePlayer(r, e);
    r.fightPower = e.fightPower;
    takeLook(r, e, topThree);
    // Filled for the first three only; list rows keep 0.
    if (topThree) r.weaponLook = e.shenQiLevel;
}

}  // namespace

PlayerLevelList::PlayerLevelList(const pk::TopPlayerLevelInfo& e, bool topThree) {
    takeRanked(*this, e, topThree);
}

PlayerLevelList::PlayerLevelList(const pk::TopPlayerFightingCapacityInfo& e, bool topThree) {
    takeRanked(*this, e, topThree);
}

// loveValue is set here because takePlayer copies only the fields that all player records share.
LoveValueList::LoveValueList(const pk::TopPlayerLoveValueInfo& e, bool topThree) : loveValue(e.loveValue) {
    takePlayer(*this, e);
    takeLook(*this, e, topThree);
    if (topThree) weaponLook = e.shenQiLevel;
}

MoneyList::MoneyList(const pk::TopPlayerMoneyInfo& e) : money(e.money) {
    takePlayer(*this, e);
}

// The three tower fields are particular to this record; the shared ones follow in the body.
TopPlayerZXTList::TopPlayerZXTList(const pk::TopPlayerZXTInfo& e)
    : tower(e.tower), storey(e.storey), seconds(e.seconds) {
    takePlayer(*this, e);
}

// No takePlayer here: the entry names its player fields with an owner prefix. `level` receives
// petLevel, while the player's own level goes to ownerLevel.
ZORValueList::ZORValueList(const pk::TopPetInfo& e)
    : rank(e.rank),
      playerId(e.playerId),
      ownerSex(e.ownerSex),
      name(e.name),
      grade(e.petState),
      level(e.petLevel),
      power(e.fightPower),
      companionId(static_cast<int8_t>(e.petDataId)),
      ownerCamp(e.ownerCamp),
      ownerLevel(e.ownerLevel) {}

// Built like the companion record, with the mount's stage and stars in place of grade and level.
MountValueList::MountValueList(const pk::TopMountInfo& e)
    : rank(e.rank),
      playerId(e.playerId),
      ownerSex(e.ownerSex),
      name(e.name),
      stage(e.mountStage),
      stars(e.mountStars),
      power(e.fightPower),
      ownerCamp(e.ownerCamp),
      ownerLevel(e.ownerLevel) {}

namespace {

// Look records take a top-three flag; the others are built the same for both vectors.
template <class Rec, class Wire>
Rec make(const Wire& e, bool topThree) {
    // The choice falls at compile time. PlayerLevelList, FightingList and LoveValueList accept the
    // flag; MoneyList has only the one-argument constructor, so the flag is dropped for it.
    if constexpr (std::is_constructible_v<Rec, const Wire&, bool>)
        return Rec(e, topThree);
    else
        return Rec(e);
}

// Cuts by place in the reply and does not look at `rank`, so the entries must arrive in order.
// Five entries give 3 and 2, two give 2 and 0, and an empty reply empties both vectors. Clearing
// first makes a new reply replace the old one instead of adding to it.
template <class Rec, class Wire>
void split(const std::vector<Wire>& entries, std::vector<Rec>& three, std::vector<Rec>& rest) {
    three.clear();
    for (size_t i = 0; i < 3 && i < entries.size(); ++i) three.push_back(make<Rec>(entries[i], true));
    rest.clear();
    for (size_t i = 3; i < entries.size(); ++i) rest.push_back(make<Rec>(entries[i], false));
}

// The count is cast to int to match %d.
void logReply(const char* tab, size_t n) {
    Log::GetInstance()->info_out("ranking list arrived tab=%s entries=%d", tab, static_cast<int>(n));
}

}  // namespace

// A null message leaves the old lists in place. Otherwise both vectors are filled before the
// update calls, which would else work with the previous entries. The other replies follow the same
// steps with their own lists and flag.
void CTopUi::OnGS2U_LoadTopPlayerLevelList(pk::GS2U_LoadTopPlayerLevelList* msg) {
    if (!msg) return;
    split(msg->entries, levelTopThree, levelList);
    updateLevel(true);
    setLevelInfo(1);
    updateUI(type_Level, false);
    logReply("level", msg->entries.size());
}

// split creates FightingList records here, which carry the same look fields as the level tab's.
void CTopUi::OnGS2U_LoadTopPlayerFightingCapacityList(pk::GS2U_LoadTopPlayerFightingCapacityList* msg) {
    if (!msg) return;
    split(msg->entries, fightingTopThree, fightingList);
    updateFight(true);
    setFightingInfo(1);
    updateUI(type_Fight, false);
    logReply("fight", msg->entries.size());
}

// Money records have no look fields, so the first three are built exactly like the rest.
void CTopUi::OnGS2U_LoadTopPlayerMoneyList(pk::GS2U_LoadTopPlayerMoneyList* msg) {
    if (!msg) return;
    split(msg->entries, moneyTopThree, moneyList);
    updateMoney(true);
    setMoneyInfo(1);
    updateUI(type_Money, false);
    logReply("money", msg->entries.size());
}

void CTopUi::OnGS2U_LoadTopPlayerZXTListList(pk::GS2U_LoadTopPlayerZXTList* msg) {
    if (!msg) return;
    // Entries without a tower or a storey are dropped where they stand: a gap among the first
    // three is not filled by the fourth entry.
    zxtTopThree.clear();
    // Both vectors are emptied up front because the loop below appends to either of them.
    zxtList.clear();
    for (size_t i = 0; i < msg->entries.size(); ++i) {
        const pk::TopPlayerZXTInfo& e = msg->entries[i];
        // `i` counts entries of the reply, dropped ones included. If entry 1 is dropped,
        // zxtTopThree holds entries 0 and 2, the latter now at index 1, and entry 3 still goes to
        // zxtList.
        if (e.storey <= 0 || e.tower <= 0) continue;
        (i < 3 ? zxtTopThree : zxtList).emplace_back(e);
    }
    updateZXT(true);
    setZXTInfo(1);
    updateUI(type_ZXT, false);
    // The logged number is the size of the reply, with the dropped entries counted in.
    logReply("tower", msg->entries.size());
}

// The love value reply feeds the type_MeiLi tab; its first three also get weapon look and
// headwear.
void CTopUi::OnGS2U_LoadTopPlayerMeiLiListList(pk::GS2U_LoadTopPlayerLoveValueList* msg) {
    if (!msg) return;
    split(msg->entries, loveTopThree, loveList);
    updateMeiLi(true);
    setMeiLiInfo(1);
    updateUI(type_MeiLi, false);
    logReply("charm", msg->entries.size());
}

// Each record describes a companion, yet playerId is its owner's, which is what the player menu
// works with.
void CTopUi::OnGS2U_LoadTopPetList(pk::GS2U_LoadTopPetList* msg) {
    if (!msg) return;
    split(msg->entries, zorTopThree, zorList);
    updateZOR(true);
    setZORInfo(1);
    updateUI(type_ZOR, false);
    logReply("companion", msg->entries.size());
}

// As with companions, the menu reaches the owner of the mount through playerId.
void CTopUi::OnGS2U_LoadTopMountList(pk::GS2U_LoadTopMountList* msg) {
    if (!msg) return;
    split(msg->entries, mountTopThree, mountList);
    updateMount(true);
    setMountInfo(1);
    updateUI(type_Mount, false);
    logReply("mount", msg->entries.size());
}

// The protocol handlers only pass the message on; the null test is in the window's methods.
void pk::OnGS2U_LoadTopPlayerLevelList(pk::GS2U_LoadTopPlayerLevelList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPlayerLevelList(msg);
}
void pk::OnGS2U_LoadTopPlayerFightingCapacityList(pk::GS2U_LoadTopPlayerFightingCapacityList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPlayerFightingCapacityList(msg);
}
void pk::OnGS2U_LoadTopPlayerMoneyList(pk::GS2U_LoadTopPlayerMoneyList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPlayerMoneyList(msg);
}
void pk::OnGS2U_LoadTopPlayerZXTList(pk::GS2U_LoadTopPlayerZXTList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPlayerZXTListList(msg);
}
// The wire name says love value, the window's method MeiLi; both mean the same list.
void pk::OnGS2U_LoadTopPlayerLoveValueList(pk::GS2U_LoadTopPlayerLoveValueList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPlayerMeiLiListList(msg);
}
void pk::OnGS2U_LoadTopPetList(pk::GS2U_LoadTopPetList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopPetList(msg);
}
void pk::OnGS2U_LoadTopMountList(pk::GS2U_LoadTopMountList* msg) {
    CTopUi::instance()->OnGS2U_LoadTopMountList(msg);
}
// The ladder and battle lists belong to no tab of this window.
void pk::OnGS2U_LoadTopTianTiList(pk::GS2U_LoadTopTianTiList*) {}
void pk::OnGS2U_LoadTopPlayerBattleList(pk::GS2U_LoadTopPlayerBattleList*) {}
