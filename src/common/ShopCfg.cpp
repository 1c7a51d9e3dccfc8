/*
 * Keeps the shop, VIP, price and exploration tables in memory, each behind a singleton built at
 * its first call. Apart from CZORConvertShopCfg, the constructors load their tables, so that first
 * call pays for the reading. The exchange shop is filled by the server instead: init only sends a
 * request, and the two message handlers store the lists. Lookups return pointers to the stored
 * rows, so a reload, a new list or uninit ends them.
 */
#include "common/ShopCfg.h"

#include "common/FeatureTable.h"
#include "protocol/player.h"

struct CZORConvertShopCfg::Words {
    std::map<int, pk::GatherWordItem> byNumber;
};

CZORConvertShopCfg::CZORConvertShopCfg() : m_words(std::make_unique<Words>()) {}

// Defined here, where Words is complete: unique_ptr needs the full type to delete it.
CZORConvertShopCfg::~CZORConvertShopCfg() = default;

CZORShopCfg* CZORShopCfg::instance() {
    static CZORShopCfg cfg;
    return &cfg;
}

CZORShopCfg::CZORShopCfg() {
    init("zorshop");
}

// The goods are cleared before the read, so a failed load leaves none, while a null group keeps
// the old ones. Of two rows with one ID, the one read later stays.
bool CZORShopCfg::init(const char* group) {
    if (!group) return false;
    m_goods.clear();
    using D = ZORShopData;
    return forEachRow<D>(group, "zorshop",
                         {{{"ID", &D::ID},
                           {"itemID", &D::itemID},
                           {"num", &D::num},
                           {"money", &D::money},
                           {"type", &D::type},
                           {"show", &D::show}}},
                         [&](D& row) { m_goods[row.ID] = row; });
}

const ZORShopData* CZORShopCfg::getShopData(int id) const {
    return ftab::find(m_goods, id);
}

CZORConvertShopCfg* CZORConvertShopCfg::Instance() {
    static CZORConvertShopCfg cfg;
    return &cfg;
}

// The group name is ignored and the words held stay as they are until the reply reaches
// InitActiveConvertInfoMap.
void CZORConvertShopCfg::init(const char*) {
    pk::U2GS_RequestWordsStoreItemList().Send();
}

void CZORConvertShopCfg::ExchangerStoreItemList(const pk::GS2U_ExchangerStoreItemList* msg) {
    // Null keeps the old pages here, whereas InitActiveConvertInfoMap clears before its test.
    if (!msg) return;
    m_pages.clear();
    for (const pk::ExchangerStoreItem& e : msg->items) {
        // The first offer of a page creates its group: offers for pages 2, 1, 2 give page 2 two
        // items in arrival order and page 1 one.
        ConvertItemGroup& g = m_pages[e.page];
        g.page = e.page;
        g.items.push_back({e.entryId, e.goodsItemId, e.goodsCount, e.costItemId, e.costItemCount, e.costMoney,
                           e.moneyType, e.page});
    }
}

void CZORConvertShopCfg::InitActiveConvertInfoMap(const pk::GS2U_GatherWordStoreList* msg) {
    m_words->byNumber.clear();
    if (!msg) return;
    for (const pk::GatherWordItem& w : msg->entries) m_words->byNumber[w.entryId] = w;
}

void CZORConvertShopCfg::uninit() {
    m_pages.clear();
    m_words->byNumber.clear();
}

const ConvertItemGroup* CZORConvertShopCfg::getGrowUpGroup(int page) const {
    return ftab::find(m_pages, page);
}

void CZORConvertShopCfg::getActiveConvertInfoMap(std::map<int, pk::GatherWordItem>& out) const {
    for (const auto& [number, item] : m_words->byNumber) out[number] = item;
}

VIPZORCfg* VIPZORCfg::Instance() {
    static VIPZORCfg cfg;
    return &cfg;
}

VIPZORCfg::VIPZORCfg() {
    Init("player_recharge_gift");
    InitAdd("vipxianshi");
}

void VIPZORCfg::Init(const char* group) {
    if (!group) return;
    using D = VIPData;
    withTable(group, "player_recharge_gift", [&](const TTable& t) {
        // Cleared inside the callback, so the old gifts stay if withTable never runs it; the shop
        // goods, by contrast, go before their read.
        m_gifts.clear();
        // Both bounds count: item0 to item5 make six columns, picture1 to picture3 make three, so
        // cPicture[k] belongs to picture k + 1.
        const auto cItem = ftab::columns(t, "item%d", 0, 5), cCount = ftab::columns(t, "count%d", 0, 5),
                   cFlash = ftab::columns(t, "flash%d", 0, 5), cPicture = ftab::columns(t, "picture%d", 1, 3);
        forEachRow<D>(t, {{{"type", &D::type}, {"ammount", &D::ammount}}}, [&](D& row, const TableRow& at) {
            // Entries are pushed without a test for empty ones, so a position in items is the
            // column's number.
            for (int k = 0; k < 6; ++k)
                row.items.push_back({at.field(cItem[k]), at.field(cCount[k]), at.field(cFlash[k])});
            for (int k = 0; k < 3; ++k)
                row.pictures.push_back("vip" + std::to_string(at.field(cPicture[k])) + ".wen");
            const int key = row.type;
            m_gifts[key] = std::move(row);
        });
    });
}

void VIPZORCfg::InitAdd(const char* group) {
    if (!group) return;
    using D = VIPDescData;
    withTable(group, "vipxianshi", [&](const TTable& t) {
        m_descs.clear();
        forEachRow<D>(t, {{{"vip_type", &D::vip_type}}, {{"miaoshu", &D::miaoshu}}}, [&](D& row) {
            const int key = row.vip_type;
            m_descs[key] = std::move(row);
        });
    });
}

const VIPData* VIPZORCfg::getInfoInVIPTbaleByLevel(int level) const {
    return ftab::find(m_gifts, level);
}

const VIPDescData* VIPZORCfg::getInfoVIPAddTableByLevel(int level) const {
    return ftab::find(m_descs, level);
}

CVIPFunCfg* CVIPFunCfg::instance() {
    static CVIPFunCfg cfg;
    return &cfg;
}

CVIPFunCfg::CVIPFunCfg() {
    init("vipFun");
}

void CVIPFunCfg::init(const char* group) {
    if (!group) return;
    using D = vipFunData;
    withTable(group, "Sheet1", [&](const TTable& t) {
        m_rows.clear();
        // Kept as a list because funType and level together name a row; rows that repeat a pair
        // all stay, and the lookup finds the first.
        forEachRow<D>(t, {{{"funType", &D::funType}, {"level", &D::level}, {"value", &D::value}}},
                      [&](D& row) { m_rows.push_back(row); });
    });
}

// Both values must match exactly: level 5 does not fall back to a row for level 4.
const vipFunData* CVIPFunCfg::getVIPFunCfgData(int funType, int vipLevel) const {
    for (const vipFunData& d : m_rows) {
        if (d.funType == funType && d.level == vipLevel) return &d;
    }
    return nullptr;
}

CLanguagePrice* CLanguagePrice::instance() {
    static CLanguagePrice cfg;
    return &cfg;
}

CLanguagePrice::CLanguagePrice() {
    Init();
}

void CLanguagePrice::Init() {
    m_prices.clear();
    using D = LanguagePriceData;
    forEachRow<D>("consumption_area", "consumption_area", {{{"ID", &D::ID}, {"chs", &D::chs}}},
                  [&](const D& row) { m_prices[row.ID] = row; });
}

int CLanguagePrice::GetPriceById(int id) const {
    const LanguagePriceData* row = ftab::find(m_prices, id);
    // -1 tells a missing row from one whose chs is 0.
    return row ? row->chs : -1;
}

ZORExploreCfg* ZORExploreCfg::instance() {
    static ZORExploreCfg cfg;
    return &cfg;
}

ZORExploreCfg::ZORExploreCfg() {
    init("zorexplore");
}

// Gives 1 when withTable succeeds, else 0. The clear comes first, so 0 after a failed load means
// no missions are held, but 0 for a null group leaves the old ones.
int ZORExploreCfg::init(const char* group) {
    if (!group) return 0;
    m_missions.clear();
    using D = ZORExploreData;
    return withTable(group, "zorexplore",
                     [&](const TTable& t) {
                         const auto cCommon = ftab::columns(t, "commonitem%d", 1, 3),
                                    cBoss = ftab::columns(t, "bossitem%d", 1, 3);
                         forEachRow<D>(t,
                                       {{{"id", &D::id},
                                         {"mapid", &D::mapid},
                                         {"condition", &D::condition},
                                         {"combat1", &D::combat1},
                                         {"type", &D::type},
                                         {"oversop", &D::oversop},
                                         {"usetime", &D::usetime},
                                         {"value", &D::value}}},
                                       [&](D& row, const TableRow& at) {
                                           for (int k = 0; k < 3; ++k) {
                                               // commonitem1 and bossitem1 land at index 0, the
                                               // third of each at index 2.
                                               row.commonitem[k] = at.field(cCommon[k]);
                                               row.bossitem[k] = at.field(cBoss[k]);
                                           }
                                           m_missions[row.id] = row;
                                       });
                     })
               ? 1
               : 0;
}

const ZORExploreData* ZORExploreCfg::getExploreCfgData(int id) const {
    return ftab::find(m_missions, id);
}
