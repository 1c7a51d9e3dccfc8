/*
 * Holds the constants as plain members and hands them out through one shared object. Loading fills
 * a GlobalData once, and after that the getters and the two id lookups only read it.
 * geGlobalSetupData() is the exception, as it gives write access to the same data, so a change
 * made through it shows in every later getter call.
 */
#pragma once
// The one-row table of global constants (group and table "globalSetup"), read on first use.

#include <string>
#include <vector>

// Every number starts at 0 and every text and list starts empty, which is what callers see when
// the load fails. A 0 can thus mean either a table value or no table.
struct GlobalData {
    int petResetGurItem = 0;
    int petResetGurItemNum = 0;
    int petResetGurMoney = 0;
    int petSoulItem = 0;
    int petSoulItemNum = 0;
    int changePropertyItem = 0;
    int changePropertyItemNum = 0;
    // Four separate columns, propertyLock_Money1 to propertyLock_Money4; the item counts below are
    // numbered the same way.
    int propertyLockMoney1 = 0, propertyLockMoney2 = 0, propertyLockMoney3 = 0, propertyLockMoney4 = 0;
    int propertyLockItemNum1 = 0, propertyLockItemNum2 = 0, propertyLockItemNum3 = 0,
        propertyLockItemNum4 = 0;
    int pkKillTime = 0;
    int killPlayerPoint = 0;
    int killPlayerPointRed = 0;
    int onlineDecKillPlayerPoint = 0;
    int pulscMoney1 = 0, pulscMoney2 = 0, pulscMoney3 = 0;
    int pulscSoulLevel1 = 0, pulscSoulLevel2 = 0, pulscSoulLevel3 = 0;
    int bagCellLockItem = 0;
    int storageCellLockItem = 0;
    int cellLockGoldNum = 0;
    int copyMapNotActiveRatio = 0;
    int convoyGold = 0;
    int commonGold = 0, smallCritGold = 0, bigCritGold = 0;
    int commonGoldScale = 0, smallCritGoldScale = 0, bigCritGoldScale = 0;
    int tokenSkyId = 0, tokenLandId = 0, tokenManId = 0;
    int trumpetChatItem = 0;
    int bazzarUpdateTime = 0;
    int bazzarRandomPriceCount = 0;
    int pierceTiaozhen = 0;
    int tokenMaxHonorPerday = 0;
    int basePhysicalPower = 0;
    int physicalPowerPerS = 0;
    int physicalPowerCostPerTime = 0;
    // Numbered pairs: rewardId1 goes with amount1, and so on up to 4.
    int rewardId1 = 0, amount1 = 0, rewardId2 = 0, amount2 = 0, rewardId3 = 0, amount3 = 0, rewardId4 = 0,
        amount4 = 0;
    int trumpExpPerDay = 0;
    int trumpAddExp = 0;
    int dayUpper = 0;
    int petAtkMaxItem = 0, petDefMaxItem = 0, petHpMaxItem = 0;
    int maxHonor = 0;
    int maxCoin = 0;
    int maxContribute = 0;
    int renameItemID = 0;
    int commentGift = 0;
    int maxPlayerBloodPool = 0;
    int petGuardRatio = 0;
    int propertyTransfer = 0;
    // The four lists keep the order and the duplicates of their colon-separated columns.
    std::vector<int> skillErrorList;
    std::vector<int> playerYaoList;
    std::vector<int> petYaoList;
    std::vector<int> valuablesList;
    // Comes from the one column that noticeColumn chose during init; a platform id that changes
    // later does not alter it.
    std::string noticeBaseURL;
    std::string googlePlayWeb;
    std::string googleJiaWeb;
    std::string facebookWeb;
    std::string shareTargetURL;
    std::string shareImgURL;
    int petShopItem1 = 0, petShopItem2 = 0;
    int petShopFreeCount = 0;
    int shopTime1 = 0, shopTime2 = 0, shopTime3 = 0, shopTime4 = 0;
    int zorEnergy = 0;
    int tbTeam2 = 0, tbTeam3 = 0;
    std::string korGerenxinxi;
    std::string korYouxixuzhi;
};

class GlobalSetup {
public:
    static GlobalSetup* instance();
    GlobalSetup();  // loads "globalSetup"

    bool init(const char* group);
    // Points into this object, so it stays valid as long as the object does and must not be
    // deleted.
    GlobalData* geGlobalSetupData() { return &m_Data; }
    int GetMaxHonor() const { return m_Data.maxHonor; }
    // Reads the max_Contribute column; the getter and the member use different words for the same
    // limit.
    int GetMaxBangGong() const { return m_Data.maxContribute; }
    int GetMaxPool() const { return m_Data.maxPlayerBloodPool; }
    // The text getters return copies, which the caller may change or keep freely.
    std::string GetNoticeBaseURL() const { return m_Data.noticeBaseURL; }
    std::string GetShareTargetURL() const { return m_Data.shareTargetURL; }
    std::string GetShareImgURL() const { return m_Data.shareImgURL; }
    bool isValuablesItem(int id) const;
    bool isSkillerror(int id) const;
    // Appends the integers of a colon-separated text ("101:102" gives 101, 102).
    static void getValuablesItem(std::vector<int>& out, std::string text);
    // The notice-page column for a platform id.
    static const char* noticeColumn(int platformId);

private:
    GlobalData m_Data;
};
