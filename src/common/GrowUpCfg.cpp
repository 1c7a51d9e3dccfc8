#include "common/GrowUpCfg.h"

#include "common/FeatureTable.h"
#include "common/base/Log.h"

GrowUpCfg* GrowUpCfg::instance() {
    static GrowUpCfg cfg;
    return &cfg;
}

int GrowUpCfg::init(const char* group) {
    if (!group) return 0;
    m_groups.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("growth");
    if (!t) return 0;
    m_items.clear();
    using D = GrowUpItem;
    ColumnReader<D> reader(
        *t,
        {{"ID", &D::ID}, {"NeedFinishCount", &D::NeedFinishCount}, {"Big_label", &D::Big_label}, {"give_cjz", &D::give_cjz}, {"nextid", &D::nextid}},
        {{"Task_name", &D::Task_name}, {"Task_description", &D::Task_description}, {"ImageName", &D::ImageName}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        GrowUpItem& item = m_items[r];
        reader.read(r, item);
        GrowUpItemGroup& g = m_groups[item.Big_label];
        g.bigLabel = item.Big_label;
        g.items.push_back(&item);  // map nodes do not move
    }
    return 1;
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
    m_tasks.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("active");
    if (!t) {
        Log::GetInstance()->error_out("CVitalityConvertCfg::initTaskTable no table [%s]", group);
        return;
    }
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
    // The thresholds and growth awards come from the same rows: a reload replaces them too.
    m_awards.clear();
    m_thresholds.clear();
    m_growAwards.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("activereward");
    if (!t) {
        Log::GetInstance()->error_out("CVitalityConvertCfg::initCovertItem no table [%s]", group);
        return;
    }
    const int cId = t->GetFiledIndex("id"), cValue = t->GetFiledIndex("Active_value");
    const auto cItem = ftab::columns(*t, "Item%d", 1, 4), cCount = ftab::columns(*t, "ItemCount%d", 1, 4);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        const int id = t->GetField(r, cId);
        const int value = t->GetField(r, cValue);
        if (id <= 999) {
            VitalityAwardItem award;
            award.id = id;
            award.Active_value = value;
            for (int k = 0; k < 4; ++k) award.items[k] = {t->GetField(r, cItem[k]), t->GetField(r, cCount[k])};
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("growth");
    if (!t) return;
    using D = SevenDaysGiftInfo;
    ColumnReader<D> reader(*t, {{"ID", &D::ID}, {"label", &D::label}, {"class", &D::classId}},
                           {{"label_name", &D::label_name},
                            {"Task_name", &D::Task_name},
                            {"Task_description1", &D::Task_description1},
                            {"Task_description2", &D::Task_description2},
                            {"Task_Complete", &D::Task_Complete},
                            {"Text", &D::Text},
                            {"zoricom", &D::icon}});
    const auto cItem = ftab::columns(*t, "Item%d", 1, 5), cCount = ftab::columns(*t, "ItemCount%d", 1, 5),
               cBind = ftab::columns(*t, "bind%d", 1, 5);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        for (int k = 0; k < 5; ++k) {
            row.items.push_back({t->GetField(r, cItem[k]), t->GetField(r, cCount[k]), t->GetField(r, cBind[k])});
        }
        const int key = row.ID;
        m_days[key] = std::move(row);
    }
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
    using D = StrengthGrowUpInfo;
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

const StrengthGrowUpInfo* StrengthGrowpCfg::GetStrengthGrowUpInfoByLevel(int level) const {
    return ftab::find(m_levels, level);
}
