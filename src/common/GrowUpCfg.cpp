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

bool GrowUpCfg::init(const char* group) {
    if (!group) return false;
    uninit();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("growth");
    if (!t) return false;
    using D = GrowUpItem;
    ColumnReader<D> reader(*t,
                           {{"ID", &D::ID},
                            {"NeedFinishCount", &D::NeedFinishCount},
                            {"Big_label", &D::Big_label},
                            {"give_cjz", &D::give_cjz},
                            {"nextid", &D::nextid}},
                           {{"Task_name", &D::Task_name},
                            {"Task_description", &D::Task_description},
                            {"ImageName", &D::ImageName}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        GrowUpItem& item = m_items[r];
        reader.read(r, item);
        GrowUpItemGroup& g = m_groups[item.Big_label];
        g.bigLabel = item.Big_label;
        g.items.push_back(&item);  // map nodes do not move
    }
    return true;
}

void GrowUpCfg::uninit() {
    m_groups.clear();
    m_items.clear();
}

void SortActive(std::vector<GrowUpItem*>& items) {
    // The row index keeps pointing at each row's own target: the pointers move, not the contents.
    std::stable_sort(items.begin(), items.end(),
                     [](const GrowUpItem* a, const GrowUpItem* b) { return a->ID < b->ID; });
}

void GrowUpCfg::UpdateGrowUpItemState(const std::vector<pk::GrowUpWayData>& list) {
    for (const pk::GrowUpWayData& d : list) {
        GrowUpItem* item = getGrowUpItem(d.growUpId);
        if (item && d.finished != 0) item->finished = 1;
    }
    SortGrowUpData();
}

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

void GrowUpCfg::unlockAllAchievement() {
    for (const auto& [row, item] : m_items) {
        if (item.finished == 1) unlockAchievement(item.ID);
    }
}

void GrowUpCfg::unlockAchievement(int id) {
    eng::JniMethodInfo t;
    if (eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/Tolvane", "unlockAchievement",
                                            "(I)V")) {
        t.env->CallStaticVoidMethod(t.classID, t.methodID, static_cast<jint>(id));
        eng::JniHelper::clearException(t.env);
        t.env->DeleteLocalRef(t.classID);
        return;
    }
    Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo", "common/GrowUpCfg",
                                  __LINE__);
}

GrowUpItemGroup* GrowUpCfg::getGrowUpGroup(int bigLabel) {
    return ftab::find(m_groups, bigLabel);
}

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

CVitalityConvertCfg::CVitalityConvertCfg() {
    initTaskTable("active");
    initCovertItem("activereward");
}

void CVitalityConvertCfg::initTaskTable(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("active");
    if (!t) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", group);
        return;
    }
    m_tasks.clear();
    using D = VitalityConvertInfo;
    ColumnReader<D> reader(*t,
                           {{"id", &D::id},
                            {"Active_num", &D::Active_num},
                            {"complete_num", &D::complete_num},
                            {"openui", &D::openui},
                            {"dstType", &D::dstType},
                            {"dstDataID", &D::dstDataID},
                            {"open", &D::open},
                            {"level", &D::level}},
                           {{"Active_name", &D::Active_name}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        const int key = row.id;
        m_tasks[key] = std::move(row);
    }
}

void CVitalityConvertCfg::initCovertItem(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("activereward");
    if (!t) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", group);
        return;
    }
    // The thresholds come from the box rows: a reload replaces them with the boxes, not after them.
    m_awards.clear();
    m_thresholds.clear();
    const int cId = t->GetFiledIndex("id"), cValue = t->GetFiledIndex("Active_value");
    const auto cItem = ftab::columns(*t, "Item%d", 1, 4), cCount = ftab::columns(*t, "ItemCount%d", 1, 4);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        const int id = t->GetField(r, cId);
        const int value = t->GetField(r, cValue);
        if (id <= 999) {
            VitalityAwardItem award;
            award.id = id;
            award.Active_value = value;
            for (int k = 0; k < 4; ++k)
                award.items[k] = {t->GetField(r, cItem[k]), t->GetField(r, cCount[k])};
            m_awards[id] = std::move(award);
            m_thresholds.push_back(value);
        } else if (id <= 9999) {
            GrowUpCovertItem item;
            item.id = id;
            item.Active_value = value;
            item.Item1 = t->GetField(r, cItem[0]);
            item.ItemCount1 = t->GetField(r, cCount[0]);
            m_growAwards[id] = item;
        }
    }
}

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

void COnlineAwardCfg::init(const char* group) {
    if (!group) return;
    m_rows.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("zaixianlingjiang");
    if (!t) return;
    using D = OnlineAwardInfo;
    ColumnReader<D> reader(*t, {{"time", &D::time},
                                {"item1", &D::item1},
                                {"item2", &D::item2},
                                {"item1num", &D::item1num},
                                {"itemnum", &D::itemnum}});
    for (int r = 1; r <= t->m_recordCount; ++r) reader.read(r, m_rows[r]);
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

void StrengthGrowpCfg::init(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("bianqiang");
    if (!t) return;
    m_levels.clear();
    using D = GrowpUpInfo;
    ColumnReader<D> reader(*t, {{"level", &D::level},
                                {"equipmentenhance", &D::equipmentenhance},
                                {"equipmentquality", &D::equipmentquality},
                                {"mount", &D::mount},
                                {"skill", &D::skill},
                                {"petambit", &D::petambit},
                                {"petgrow", &D::petgrow},
                                {"petskill", &D::petskill},
                                {"nerve", &D::nerve},
                                {"viplevel", &D::viplevel}});
    // The table's last row is not loaded.
    for (int r = 1; r < t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_levels[row.level] = row;
    }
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

void CPartExpManager::init() {
    TTableGroup tables;
    tables.Load("party_exp");
    const TTable* t = tables.GetTable("party_exp");
    if (!t) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", "party_exp");
        return;
    }
    using D = CPartyExp;
    ColumnReader<D> reader(*t, {{"level", &D::level},
                                {"bossinvade_35", &D::bossinvade_35},
                                {"active_exp", &D::active_exp},
                                {"zhuxianta_exp", &D::zhuxianta_exp}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_levels[row.level] = row;
    }
}

const CPartyExp* CPartExpManager::get_item(int level) const {
    return ftab::find(m_levels, level);
}
