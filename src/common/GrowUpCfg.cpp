/*
 * Loads the welfare tables into maps and answers lookups from them, one shared object per table
 * family. Except for GrowUpCfg, which stays empty until init is called, the constructors load
 * their tables on the first access to the instance. Two classes also take in server state:
 * GrowUpCfg marks finished targets and re-sorts its groups, and CVitalityConvertCfg sets flags on
 * its exchange items. Those messages find only rows already loaded, so the tables have to come
 * first. Lookups hand out pointers into the maps, which a reload can invalidate.
 */
#include "common/GrowUpCfg.h"

#include <algorithm>

#include "android/JniHelper.h"
#include "common/FeatureTable.h"
#include "common/base/Log.h"
#include "protocol/player.h"

GrowUpCfg* GrowUpCfg::instance() {
    static GrowUpCfg cfg;
    return &cfg;
}

// A null group leaves the loaded rows alone. With any other group the old rows are dropped before
// the table is looked up, so a failed load leaves both maps empty.
bool GrowUpCfg::init(const char* group) {
    if (!group) return false;
    uninit();
    using D = GrowUpItem;
    return forEachRow<D>(group, "growth",
                         {{{"ID", &D::ID},
                           {"NeedFinishCount", &D::NeedFinishCount},
                           {"Big_label", &D::Big_label},
                           {"give_cjz", &D::give_cjz},
                           {"nextid", &D::nextid}},
                          {{"Task_name", &D::Task_name},
                           {"Task_description", &D::Task_description},
                           {"ImageName", &D::ImageName}}},
                         [&](D& row, const TableRow& at) {
                             // The map is keyed by row number, not by ID. A row 3 with Big_label 2
                             // is stored as m_items[3], and its address is added to m_groups[2],
                             // which is created on first use. The address must be that of the
                             // stored item, since row is only the callback's working copy.
                             GrowUpItem& item = m_items[at.index] = std::move(row);
                             GrowUpItemGroup& g = m_groups[item.Big_label];
                             g.bigLabel = item.Big_label;
                             g.items.push_back(&item);  // map nodes do not move
                         });
}

void GrowUpCfg::uninit() {
    // The groups hold pointers into m_items, so they go first. Pointers that callers got earlier
    // from either map dangle after this.
    m_groups.clear();
    m_items.clear();
}

void SortActive(std::vector<GrowUpItem*>& items) {
    // The contents move and the pointers stay, as an exchange of the two records would: the row
    // index then points at the same objects, which may hold other targets; lookups go by ID.
    std::vector<GrowUpItem> contents;
    // All records are copied out before the first is written back; writing straight into the
    // targets would overwrite records still to be placed.
    contents.reserve(items.size());
    for (const GrowUpItem* item : items) contents.push_back(*item);
    std::stable_sort(contents.begin(), contents.end(),
                     [](const GrowUpItem& a, const GrowUpItem& b) { return a.ID < b.ID; });
    // Position i gets the i-th smallest ID. If the pointers led to IDs 7, 3, 5, the same pointers
    // now lead to 3, 5, 7, so a caller that kept the first one sees another target.
    for (size_t i = 0; i < items.size(); ++i) *items[i] = std::move(contents[i]);
}

// Ids not found in the table are skipped. Any non-zero state is stored as exactly 1, the value
// that unlockAllAchievement tests for.
void GrowUpCfg::UpdateGrowUpItemState(const std::vector<pk::GrowUpWayData>& list) {
    for (const pk::GrowUpWayData& d : list) {
        GrowUpItem* item = getGrowUpItem(d.growUpId);
        if (item && d.finished != 0) item->finished = 1;
    }
    // One sort after the whole list is enough, because the lookups above go by ID and do not
    // depend on the order.
    SortGrowUpData();
}

// For a group holding 1 (finished), 4, 3 and 2 (finished), open collects 4, 3 and done collects 1,
// 2; after sorting, the group reads 3, 4, 1, 2. Records change places only within one group and
// one state, so each still carries the Big_label of the group that points to it. A second run
// changes nothing.
void GrowUpCfg::SortGrowUpData() {
    for (auto& [label, group] : m_groups) {
        std::vector<GrowUpItem*> open, done;
        for (GrowUpItem* item : group.items) (item->finished != 0 ? done : open).push_back(item);
        SortActive(open);
        SortActive(done);
        group.items = std::move(open);
        group.items.insert(group.items.end(), done.begin(), done.end());
    }
}

// Nothing records what was already reported, so each call sends all finished targets again.
void GrowUpCfg::unlockAllAchievement() {
    for (const auto& [row, item] : m_items) {
        if (item.finished == 1) unlockAchievement(item.ID);
    }
}

// Calls a static Java method that takes one int and returns nothing, as "(I)V" says; class path,
// method name and signature must match the Java side, or the lookup fails and only a log line is
// written.
void GrowUpCfg::unlockAchievement(int id) {
    eng::JniMethodInfo t;
    if (eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/Tolvane", "unlockAchievement",
                                            "(I)V")) {
        t.env->CallStaticVoidMethod(t.classID, t.methodID, static_cast<jint>(id));
        // A Java exception stays pending after the call and would disturb most later JNI calls, so
        // it is cleared at once.
        eng::JniHelper::clearException(t.env);
        // The lookup left a local reference to the class. unlockAllAchievement calls this in a
        // loop, and without the release one reference per finished target would pile up until
        // control returns to Java.
        t.env->DeleteLocalRef(t.classID);
        return;
    }
    Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo", "common/GrowUpCfg",
                                  __LINE__);
}

GrowUpItemGroup* GrowUpCfg::getGrowUpGroup(int bigLabel) {
    return ftab::find(m_groups, bigLabel);
}

// Has to search every row, as the map key is the row number and SortActive may have moved the
// record to another row. Returns null when no row has the id. Look the item up again after a sort
// instead of keeping the pointer.
GrowUpItem* GrowUpCfg::getGrowUpItem(int id) {
    for (auto& [row, item] : m_items) {
        if (item.ID == id) return &item;
    }
    return nullptr;
}

CVitalityConvertCfg* CVitalityConvertCfg::instance() {
    static CVitalityConvertCfg cfg;
    return &cfg;
}

// The two loads are independent; if one table is missing, the other is still read.
CVitalityConvertCfg::CVitalityConvertCfg() {
    initTaskTable("active");
    initCovertItem("activereward");
}

// The old tasks are cleared inside the callback, which runs with the table at hand, so a missing
// table leaves them in place and only logs an error.
void CVitalityConvertCfg::initTaskTable(const char* group) {
    if (!group) return;
    using D = VitalityConvertInfo;
    const bool found = withTable(group, "active", [&](const TTable& t) {
        m_tasks.clear();
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"Active_num", &D::Active_num},
                        {"complete_num", &D::complete_num},
                        {"openui", &D::openui},
                        {"dstType", &D::dstType},
                        {"dstDataID", &D::dstDataID},
                        {"open", &D::open},
                        {"level", &D::level}},
                       {{"Active_name", &D::Active_name}}},
                      [&](D& row) {
                          // The key is taken before the row is moved, so nothing is read from a
                          // moved-from row. With a repeated id the later row wins.
                          const int key = row.id;
                          m_tasks[key] = std::move(row);
                      });
    });
    if (!found) Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", group);
}

// One table feeds two maps, split by id: rows up to 999 become reward boxes with four item slots,
// rows from 1000 to 9999 become exchange items with one, and higher ids are ignored. Row 5 thus
// lands in m_awards and row 1001 in m_growAwards.
void CVitalityConvertCfg::initCovertItem(const char* group) {
    if (!group) return;
    struct Row {
        int id, Active_value;
    };
    const bool found = withTable(group, "activereward", [&](const TTable& t) {
        // Only the boxes are emptied: the thresholds and exchange items of a reload come after the old.
        m_awards.clear();
        // The column positions are looked up once per table instead of once per row. Index 0
        // stands for Item1 and ItemCount1.
        const auto cItem = ftab::columns(t, "Item%d", 1, 4), cCount = ftab::columns(t, "ItemCount%d", 1, 4);
        forEachRow<Row>(t, {{{"id", &Row::id}, {"Active_value", &Row::Active_value}}},
                        [&](const Row& row, const TableRow& at) {
                            const int id = row.id;
                            const int value = row.Active_value;
                            if (id <= 999) {
                                VitalityAwardItem award;
                                award.id = id;
                                award.Active_value = value;
                                for (int k = 0; k < 4; ++k)
                                    award.items[k] = {at.field(cItem[k]), at.field(cCount[k])};
                                m_awards[id] = std::move(award);
                                // Thresholds follow the row order and are not sorted, so the n-th
                                // threshold belongs to the n-th box row, whatever its id.
                                m_thresholds.push_back(value);
                            } else if (id <= 9999) {
                                GrowUpCovertItem item;
                                item.id = id;
                                item.Active_value = value;
                                item.Item1 = at.field(cItem[0]);
                                item.ItemCount1 = at.field(cCount[0]);
                                // Replaces a whole entry, so after a reload both flags are 0 until
                                // the next server message.
                                m_growAwards[id] = item;
                            }
                        });
    });
    if (!found) Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", group);
}

// Each flag stores the outcome of a comparison, not the server's number, so it is 0 or 1 whatever
// the number's size. Awards without a loaded row are skipped.
void CVitalityConvertCfg::setGrowUpItemInfo(const pk::GS2U_ReturnGrowPointAward* msg) {
    if (!msg) return;
    for (const pk::GrowPointAward& a : msg->awardList) {
        GrowUpCovertItem* item = getGrowUpItemByID(a.awardId);
        if (!item) continue;
        item->claimed = a.collected > 0 ? 1 : 0;
        item->reachable = a.canCollect > 0 ? 1 : 0;
    }
}

const VitalityConvertInfo* CVitalityConvertCfg::getConvertInfoByID(int id) const {
    return ftab::find(m_tasks, id);
}

const VitalityAwardItem* CVitalityConvertCfg::getConvertItemByID(int id) const {
    return ftab::find(m_awards, id);
}

int CVitalityConvertCfg::getVitalityValueByLevel(int n) const {
    // The activeness window asks for count - 1, which is -1 without reward rows.
    if (n < 0 || n >= static_cast<int>(m_thresholds.size())) return 0;
    // With thresholds 20, 50 and 100, index 2 gives 100, while index 3 has already returned 0
    // above.
    return m_thresholds[static_cast<size_t>(n)];
}

GrowUpCovertItem* CVitalityConvertCfg::getGrowUpItemByID(int id) {
    return ftab::find(m_growAwards, id);
}

COnlineAwardCfg* COnlineAwardCfg::instance() {
    static COnlineAwardCfg cfg;
    return &cfg;
}

COnlineAwardCfg::COnlineAwardCfg() {
    init("zaixianlingjiang");
}

// The table is read without an id column, so the row number serves as key and reordering the rows
// changes which reward a tag finds. The map is emptied before the lookup, so a missing table
// leaves no rewards.
void COnlineAwardCfg::init(const char* group) {
    if (!group) return;
    m_rows.clear();
    using D = OnlineAwardInfo;
    forEachRow<D>(group, "zaixianlingjiang",
                  {{{"time", &D::time},
                    {"item1", &D::item1},
                    {"item2", &D::item2},
                    {"item1num", &D::item1num},
                    {"itemnum", &D::itemnum}}},
                  [&](const D& row, const TableRow& at) { m_rows[at.index] = row; });
}

const OnlineAwardInfo* COnlineAwardCfg::getOnlineAwardInfoByTag(int tag) const {
    return ftab::find(m_rows, tag);
}

CSevenDaysGiftCfg* CSevenDaysGiftCfg::instance() {
    static CSevenDaysGiftCfg cfg;
    return &cfg;
}

CSevenDaysGiftCfg::CSevenDaysGiftCfg() {
    init("qitianle");
}

// The table is called "growth" like the one of GrowUpCfg; only the group tells them apart.
void CSevenDaysGiftCfg::init(const char* group) {
    if (!group) return;
    m_days.clear();
    using D = SevenDaysGiftInfo;
    withTable(group, "growth", [&](const TTable& t) {
        const auto cItem = ftab::columns(t, "Item%d", 1, 5), cCount = ftab::columns(t, "ItemCount%d", 1, 5),
                   cBind = ftab::columns(t, "bind%d", 1, 5);
        forEachRow<D>(
            t,
            {{{"ID", &D::ID}, {"label", &D::label}, {"class", &D::classId}},
             {{"label_name", &D::label_name},
              {"Task_name", &D::Task_name},
              {"Task_description1", &D::Task_description1},
              {"Task_description2", &D::Task_description2},
              {"Task_Complete", &D::Task_Complete},
              {"Text", &D::Text},
              {"zoricom", &D::icon}}},
            [&](D& row, const TableRow& at) {
                for (int k = 0; k < 5; ++k) {
                    // Slot k joins three columns: k = 0 takes Item1, ItemCount1 and bind1. The
                    // order in the braces has to match the members of SevenDaysItem. Slots are
                    // added without checking their content, so positions stay fixed.
                    row.items.push_back({at.field(cItem[k]), at.field(cCount[k]), at.field(cBind[k])});
                }
                const int key = row.ID;
                m_days[key] = std::move(row);
            });
    });
}

const SevenDaysGiftInfo* CSevenDaysGiftCfg::getDayInfoByDay(int id) const {
    return ftab::find(m_days, id);
}

StrengthGrowpCfg* StrengthGrowpCfg::Instance() {
    static StrengthGrowpCfg cfg;
    return &cfg;
}

StrengthGrowpCfg::StrengthGrowpCfg() {
    init("bianqiang");
}

// Rows are keyed by their level column, and a level that occurs twice keeps its later row. Old
// levels are dropped only once the table is found.
void StrengthGrowpCfg::init(const char* group) {
    if (!group) return;
    using D = GrowpUpInfo;
    withTable(group, "bianqiang", [&](const TTable& t) {
        m_levels.clear();
        // The table's last row is not loaded.
        forEachRow<D>(
            t,
            {{{"level", &D::level},
              {"equipmentenhance", &D::equipmentenhance},
              {"equipmentquality", &D::equipmentquality},
              {"mount", &D::mount},
              {"skill", &D::skill},
              {"petambit", &D::petambit},
              {"petgrow", &D::petgrow},
              {"petskill", &D::petskill},
              {"nerve", &D::nerve},
              {"viplevel", &D::viplevel}}},
            [&](const D& row) { m_levels[row.level] = row; }, 1, t.m_recordCount - 1);
    });
}

const GrowpUpInfo* StrengthGrowpCfg::GetStrengthGrowUpInfoByLevel(int level) const {
    return ftab::find(m_levels, level);
}

CPartExpManager* CPartExpManager::instance() {
    static CPartExpManager cfg;
    return &cfg;
}

CPartExpManager::CPartExpManager() {
    init();
}

// Group and table are fixed, so there is no argument to check. Rows are written over existing
// levels without clearing the map first; the constructor's call starts with an empty one.
void CPartExpManager::init() {
    using D = CPartyExp;
    const bool found = forEachRow<D>("party_exp", "party_exp",
                                     {{{"level", &D::level},
                                       {"bossinvade_35", &D::bossinvade_35},
                                       {"active_exp", &D::active_exp},
                                       {"zhuxianta_exp", &D::zhuxianta_exp}}},
                                     [&](const D& row) { m_levels[row.level] = row; });
    if (!found)
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", "party_exp");
}

// The argument is a value of the level column, not a row number.
const CPartyExp* CPartExpManager::get_item(int level) const {
    return ftab::find(m_levels, level);
}
