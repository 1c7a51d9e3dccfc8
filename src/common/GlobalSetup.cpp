/*
 * Turns one table row into the constants shared by the whole game. The first call of instance()
 * builds the single object, and its constructor runs init: plain number and text columns go
 * straight into members of m_Data, four colon-separated columns are split into id lists, and one
 * notice column is picked by the session's platform id. The session must therefore hold its
 * platform id before the first call of instance(), since the choice is made during the load and
 * not at each query. When the table is not found, the object still exists with zeros and empty
 * texts.
 */
#include "common/GlobalSetup.h"

#include <algorithm>
#include <sstream>

#include "common/Session/Session.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"
#include "common/base/PlatformIds.h"

// The function-local static is built during the first call, so the table load happens inside that
// call. The language guarantees a single construction even when threads meet here. The object
// belongs to this function; callers must not delete the pointer.
GlobalSetup* GlobalSetup::instance() {
    static GlobalSetup table;
    return &table;
}

GlobalSetup::GlobalSetup() {
    init("globalSetup");
}

// The result names a column that init reads, so each literal has to match the table's header
// exactly. Ids in a range share one column: 302 gives kor_gonggao and 305 gives kakao_gonggao. An
// id without its own case gets dalu_gonggao, so the result is never null.
const char* GlobalSetup::noticeColumn(int platformId) {
    switch (platformId) {
        case PLATFORM_HARL_TW:
        case PLATFORM_HARL_TW2:
            return "taiwan_gonggao";
        case 338:
            return "cht2_gonggao";
        case 300:
        case 301:
        case 302:
        case 303:
            return "kor_gonggao";
        case 304:
        case 305:
        case 306:
        case 307:
            return "kakao_gonggao";
        case 400:
        case 401:
            return "vn_gonggao";
        case 500:
        case 501:
            return "qyv_gonggao";
        default:
            return "dalu_gonggao";
    }
}

// Takes the text by value because it eats it from the front, one number per pass. With "101:102"
// the first pass finds the colon at 3, appends 101 and leaves "102"; the second finds no colon,
// appends 102 and returns. The number is appended before the end test, so there is always at least
// one entry: an empty text gives a single 0, and "5:" gives 5 and 0.
void GlobalSetup::getValuablesItem(std::vector<int>& out, std::string text) {
    for (;;) {
        int value = 0;
        const size_t colon = text.find(':');
        // The stream sees only the part before the colon. Reading stops at the first character
        // that cannot belong to the number, so "12x" counts as 12.
        std::istringstream in(colon == std::string::npos ? text : text.substr(0, colon));
        in >> value;  // nothing numeric stays 0; out of range stops at the type's bound
        out.push_back(value);
        if (colon == std::string::npos) return;
        // The colon goes together with the number. If it stayed, the next find would return 0 and
        // the loop would never get past it.
        text.erase(0, colon + 1);
    }
}

// Only the group name is variable; the table inside it is always "globalSetup". A null group or a
// missing table returns false before m_Data is touched, so the values held until then remain.
bool GlobalSetup::init(const char* group) {
    if (!group) return false;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("globalSetup");
    if (!t) return false;
    using D = GlobalData;
    GlobalData& d = m_Data;
    // Pairs each column name with the member that receives it, integers in the first list and
    // texts in the second. The two spellings may differ, as with "Propertytransfer" and
    // propertyTransfer, so renaming a member is free but the quoted name must follow the table. A
    // new constant needs a member in GlobalData and a pair in the list of its type.
    ColumnReader<D> reader(*t,
                           {{"Pet_ResetGUR_Item", &D::petResetGurItem},
                            {"Pet_ResetGUR_ItemNum", &D::petResetGurItemNum},
                            {"Pet_ResetGUR_Money", &D::petResetGurMoney},
                            {"Pet_Soul_Item", &D::petSoulItem},
                            {"Pet_Soul_ItemNum", &D::petSoulItemNum},
                            {"changeProperty_item", &D::changePropertyItem},
                            {"changeProperty_itemNum", &D::changePropertyItemNum},
                            {"propertyLock_Money1", &D::propertyLockMoney1},
                            {"propertyLock_Money2", &D::propertyLockMoney2},
                            {"propertyLock_Money3", &D::propertyLockMoney3},
                            {"propertyLock_Money4", &D::propertyLockMoney4},
                            {"propertyLock_itemNum1", &D::propertyLockItemNum1},
                            {"propertyLock_itemNum2", &D::propertyLockItemNum2},
                            {"propertyLock_itemNum3", &D::propertyLockItemNum3},
                            {"propertyLock_itemNum4", &D::propertyLockItemNum4},
                            {"pk_KillTime", &D::pkKillTime},
                            {"killPlayerPoint", &D::killPlayerPoint},
                            {"killPlayerPoint_Red", &D::killPlayerPointRed},
                            {"onlineDec_KillPlayerPoint", &D::onlineDecKillPlayerPoint},
                            {"PULSC_Money_1", &D::pulscMoney1},
                            {"PULSC_Money_2", &D::pulscMoney2},
                            {"PULSC_Money_3", &D::pulscMoney3},
                            {"PULSC_SoulLevel_1", &D::pulscSoulLevel1},
                            {"PULSC_SoulLevel_2", &D::pulscSoulLevel2},
                            {"PULSC_SoulLevel_3", &D::pulscSoulLevel3},
                            {"bagCellLockItem", &D::bagCellLockItem},
                            {"storageCellLockItem", &D::storageCellLockItem},
                            {"cellLockGoldNum", &D::cellLockGoldNum},
                            {"copyMap_NotActiveRatio", &D::copyMapNotActiveRatio},
                            {"ConvoyGold", &D::convoyGold},
                            {"CommonGold", &D::commonGold},
                            {"SmallCritGold", &D::smallCritGold},
                            {"BigCritGold", &D::bigCritGold},
                            {"CommonGoldScale", &D::commonGoldScale},
                            {"SmallCritGoldScale", &D::smallCritGoldScale},
                            {"BigCritGoldScale", &D::bigCritGoldScale},
                            {"Token_Sky_id", &D::tokenSkyId},
                            {"Token_Land_id", &D::tokenLandId},
                            {"Token_Man_id", &D::tokenManId},
                            {"Trumpet_Chat_Item", &D::trumpetChatItem},
                            {"Bazzar_UpdateTime", &D::bazzarUpdateTime},
                            {"Bazzar_RandomPrice_Count", &D::bazzarRandomPriceCount},
                            {"pierce_tiaozhen", &D::pierceTiaozhen},
                            {"Token_Max_Honor_Perday", &D::tokenMaxHonorPerday},
                            {"base_physical_power", &D::basePhysicalPower},
                            {"physical_power_per_s", &D::physicalPowerPerS},
                            {"physical_power_cost_per_time", &D::physicalPowerCostPerTime},
                            {"RewardId1", &D::rewardId1},
                            {"amount1", &D::amount1},
                            {"RewardId2", &D::rewardId2},
                            {"amount2", &D::amount2},
                            {"RewardId3", &D::rewardId3},
                            {"amount3", &D::amount3},
                            {"RewardId4", &D::rewardId4},
                            {"amount4", &D::amount4},
                            {"trump_exp_per_day", &D::trumpExpPerDay},
                            {"trump_add_exp", &D::trumpAddExp},
                            {"day_upper", &D::dayUpper},
                            {"petAtkMaxItem", &D::petAtkMaxItem},
                            {"petDefMaxItem", &D::petDefMaxItem},
                            {"petHpMaxItem", &D::petHpMaxItem},
                            {"max_Honor", &D::maxHonor},
                            {"max_Coin", &D::maxCoin},
                            {"max_Contribute", &D::maxContribute},
                            {"renameItemID", &D::renameItemID},
                            {"commentGift", &D::commentGift},
                            {"maxPlayerBloodPool", &D::maxPlayerBloodPool},
                            {"petGuardRatio", &D::petGuardRatio},
                            {"Propertytransfer", &D::propertyTransfer},
                            {"petShopItem1", &D::petShopItem1},
                            {"petShopItem2", &D::petShopItem2},
                            {"petShopFreeCount", &D::petShopFreeCount},
                            {"shop_time1", &D::shopTime1},
                            {"shop_time2", &D::shopTime2},
                            {"shop_time3", &D::shopTime3},
                            {"shop_time4", &D::shopTime4},
                            {"zorenergy", &D::zorEnergy},
                            {"tb_team2", &D::tbTeam2},
                            {"tb_team3", &D::tbTeam3}},
                           {{"googleplayweb", &D::googlePlayWeb},
                            {"googlejiaweb", &D::googleJiaWeb},
                            {"facebookweb", &D::facebookWeb},
                            {"share_imgUrl", &D::shareImgURL},
                            {"share_targetUrl", &D::shareTargetURL},
                            {"kor_gerenxinxi", &D::korGerenxinxi},
                            {"kor_youxixuzhi", &D::korYouxixuzhi}});
    // Row 1 is the one row used, here and in the single-field reads below.
    reader.read(1, d);
    // These two columns are split without a test for "0", so a text of "0" gives a list with the
    // one id 0, and a lookup of 0 then succeeds.
    getValuablesItem(d.valuablesList, t->GetFieldString(1, "valuablesStr"));
    getValuablesItem(d.skillErrorList, t->GetFieldString(1, "skillerror"));
    const std::string playerYao = t->GetFieldString(1, "playerYao");
    // For this column and petYao the text "0" means no entries; without the test the list would
    // hold the id 0. Just that exact text is skipped: "0:5" is still split into 0 and 5.
    if (playerYao != "0") getValuablesItem(d.playerYaoList, playerYao);
    const std::string petYao = t->GetFieldString(1, "petYao");
    if (petYao != "0") getValuablesItem(d.petYaoList, petYao);
    // The game scene's platform id (the session holds it).
    d.noticeBaseURL = t->GetFieldString(1, noticeColumn(Session::get().platformId()));
    Log::GetInstance()->debug_out("m_Data.noticeBaseURL=%s", d.noticeBaseURL.c_str());
    return true;
}

// Compares against each entry in turn, which needs no sorted list and is not disturbed by
// duplicates. An empty list gives false.
bool GlobalSetup::isValuablesItem(int id) const {
    return std::find(m_Data.valuablesList.begin(), m_Data.valuablesList.end(), id) !=
           m_Data.valuablesList.end();
}

// Works like isValuablesItem, but on the ids from the "skillerror" column.
bool GlobalSetup::isSkillerror(int id) const {
    return std::find(m_Data.skillErrorList.begin(), m_Data.skillErrorList.end(), id) !=
           m_Data.skillErrorList.end();
}
