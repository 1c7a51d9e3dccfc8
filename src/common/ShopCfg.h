#pragma once
// Shop, VIP, price and exploration tables: companion shop goods ("zorshop"), the exchange shop
// (filled from the server's lists 1743 and 1668), VIP gifts ("player_recharge_gift",
// "vipxianshi"), VIP privileges (group "vipFun", table "Sheet1"), localized prices
// ("consumption_area") and companion exploration missions ("zorexplore").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/player_fwd.h"

struct ZORShopData {
    int ID = 0, itemID = 0, num = 0, money = 0, type = 0, show = 0;
};

class CZORShopCfg {
public:
    static CZORShopCfg* instance();
    CZORShopCfg();  // loads "zorshop"
    bool init(const char* group);
    const ZORShopData* getShopData(int id) const;
    const CZORShopCfg* getShopTable() const { return this; }
    const std::map<int, ZORShopData>& getMap() const { return m_goods; }

private:
    std::map<int, ZORShopData> m_goods;
};

// One item-exchange offer of message 1743 (the narrow wire values sign-extended).
struct ConvertInfo {
    int id = 0;
    int itemId = 0;  // what the exchange gives
    int itemCount = 0;
    int materialId = 0;  // what it takes
    int materialCount = 0;
    int price = 0;
    int moneyType = 0;
    int page = 0;
};

struct ConvertItemGroup {
    int page = 0;
    std::vector<ConvertInfo> items;  // in the server's order
};

class CZORConvertShopCfg {
public:
    static CZORConvertShopCfg* Instance();
    CZORConvertShopCfg();
    ~CZORConvertShopCfg();
    // Asks the server for the word-gathering list (1667).
    void init(const char* group);
    // 1743: replaces the pages.
    void ExchangerStoreItemList(const pk::GS2U_ExchangerStoreItemList* msg);
    // 1668: replaces the word-gathering items (null empties them).
    void InitActiveConvertInfoMap(const pk::GS2U_GatherWordStoreList* msg);
    void uninit();
    const ConvertItemGroup* getGrowUpGroup(int page) const;
    // Copies every word-gathering item into out under its number (other numbers stay).
    void getActiveConvertInfoMap(std::map<int, pk::GatherWordItem>& out) const;

private:
    std::map<int, ConvertItemGroup> m_pages;
    // Behind a pointer so that this header needs only the records' declarations.
    struct Words;
    std::unique_ptr<Words> m_words;
};

struct VIPItemData {
    int item = 0;
    int count = 0;
    int flash = 0;
};

struct VIPData {
    int type = 0;                       // the VIP level
    int ammount = 0;                    // the recharge the level needs
    std::vector<VIPItemData> items;     // always six
    std::vector<std::string> pictures;  // three, "vip<n>.wen"
};

struct VIPDescData {
    int vip_type = 0;
    std::string miaoshu;
};

class VIPZORCfg {
public:
    static VIPZORCfg* Instance();
    VIPZORCfg();  // loads "player_recharge_gift" and "vipxianshi"
    void Init(const char* group);
    void InitAdd(const char* group);
    const VIPData* getInfoInVIPTbaleByLevel(int level) const;
    const VIPDescData* getInfoVIPAddTableByLevel(int level) const;

private:
    std::map<int, VIPData> m_gifts;
    std::map<int, VIPDescData> m_descs;
};

struct vipFunData {
    int funType = 0;
    int level = 0;
    int value = 0;
};

class CVIPFunCfg {
public:
    static CVIPFunCfg* instance();
    CVIPFunCfg();  // loads "vipFun"
    void init(const char* group);
    // The first row in table order with both values; callers take null as no extra.
    const vipFunData* getVIPFunCfgData(int funType, int vipLevel) const;

private:
    std::vector<vipFunData> m_rows;
};

struct LanguagePriceData {
    int ID = 0;
    int chs = 0;
};

class CLanguagePrice {
public:
    static CLanguagePrice* instance();
    CLanguagePrice();  // Init()
    void Init();
    int GetPriceById(int id) const;  // -1 without a row

private:
    std::map<int, LanguagePriceData> m_prices;
};

struct ZORExploreData {
    int id = 0, mapid = 0, condition = 0, combat1 = 0, type = 0, oversop = 0, usetime = 0, value = 0;
    int commonitem[3] = {};
    int bossitem[3] = {};
};

class ZORExploreCfg {
public:
    static ZORExploreCfg* instance();
    ZORExploreCfg();  // loads "zorexplore"
    int init(const char* group);
    const ZORExploreData* getExploreCfgData(int id) const;

private:
    std::map<int, ZORExploreData> m_missions;
};
