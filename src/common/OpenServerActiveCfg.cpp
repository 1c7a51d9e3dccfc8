/*
 * Keeps the opening-event activities, read from a table and then brought up to date by server
 * messages. Each row is stored twice, by id and inside the tab of its big label. The messages
 * change the copy found by id, so current state is read through getActiveDataById(), while the
 * tabs keep the rows as loaded. The recharge ranking is separate: each message replaces it whole,
 * and init() does not touch it.
 */
#include "common/OpenServerActiveCfg.h"

#include <ctime>

#include "common/FeatureTable.h"
#include "common/base/SafeFormat.h"
#include "protocol/player.h"

struct COpenServerActiveCfg::Ranking {
    std::map<int8_t, pk::rechargeRank> byRank;
};

COpenServerActiveCfg* COpenServerActiveCfg::Instance() {
    static COpenServerActiveCfg cfg;
    return &cfg;
}

// Defaulted here, after Ranking is defined, because destroying the owned pointer needs the
// complete type.
COpenServerActiveCfg::~COpenServerActiveCfg() = default;

COpenServerActiveCfg::COpenServerActiveCfg() : m_ranking(std::make_unique<Ranking>()) {
    init("kaifuhuodong");
}

void COpenServerActiveCfg::init(const char* group) {
    // A null group leaves the loaded rows as they are.
    if (!group) return;
    m_actives.clear();
    m_groups.clear();
    using D = OpenServerActiveData;
    forEachRow<D>(group, "kaifuhuodong",
                  {{{"ID", &D::id},
                    {"NeedFinishCount", &D::needCount},
                    {"Big_label", &D::bigLabel},
                    {"small_label", &D::smallLabel},
                    {"zixuhao", &D::order}},
                   {{"Big_label_name", &D::bigLabelName},
                    {"small_label_name", &D::smallLabelName},
                    {"ImageName", &D::imageName},
                    {"zhutiimage", &D::themeImage},
                    {"Task_description", &D::description}}},
                  [&](D& row) {
                      COpenSeverActiveGroup& tab = m_groups[row.bigLabel];
                      tab.bigLabel = row.bigLabel;
                      // The copy must come before the move below, which empties the row's strings.
                      // If an id occurs twice, the later row wins here, while the tabs keep both.
                      m_actives[row.id] = row;
                      tab.actives.push_back(std::move(row));
                  });
}

const COpenSeverActiveGroup* COpenServerActiveCfg::getActiveGroupByGroupId(int bigLabel) const {
    return ftab::find(m_groups, bigLabel);
}

OpenServerActiveData* COpenServerActiveCfg::getActiveDataById(int id) {
    return ftab::find(m_actives, id);
}

void COpenServerActiveCfg::setServiceActivities(const pk::GS2U_OpenServiceActivites* msg) {
    if (!msg) return;
    for (const pk::OpenActivityItem& item : msg->activities) {
        OpenServerActiveData* a = getActiveDataById(item.activityId);
        // An activity the table does not list is skipped, and the rest of the message still
        // applies.
        if (!a) continue;
        a->smallTabState = item.listKind;
        // The numbers do not run in parallel: values 2, 3 and 4 come from param6, param7 and
        // param8.
        a->activityValue1 = item.param1;
        a->activityValue2 = item.param6;
        a->activityValue3 = item.param7;
        a->activityValue4 = item.param8;
        const int32_t ids[4] = {item.rewardItemId1, item.rewardItemId2, item.rewardItemId3,
                                item.rewardItemId4};
        const int32_t counts[4] = {item.rewardCount1, item.rewardCount2, item.rewardCount3,
                                   item.rewardCount4};
        const int32_t flags[4] = {item.rewardMark1, item.rewardMark2, item.rewardMark3, item.rewardMark4};
        // There are four entries whatever the message holds, so an unused reward slot is stored
        // too, and index k matches reward k + 1.
        a->rewards.resize(4);
        for (int k = 0; k < 4; ++k) a->rewards[k] = {ids[k], counts[k], flags[k]};
        // The description comes from the downloadable pool: formatted through the checked
        // formatter, which renders a conversion that does not fit an integer harmlessly.
        const char* format = a->description.c_str();
        // descKind is the number of values to insert: 3 passes value1 to value3, and anything
        // outside 1 to 4 leaves the text alone. format points into the description itself, which
        // is replaced only once the formatter has returned.
        switch (item.descKind) {
            case 1:
                a->description = SafeFormat(format, item.value1);
                break;
            case 2:
                a->description = SafeFormat(format, item.value1, item.value2);
                break;
            case 3:
                a->description = SafeFormat(format, item.value1, item.value2, item.value3);
                break;
            case 4:
                a->description = SafeFormat(format, item.value1, item.value2, item.value3, item.value4);
                break;
            default:
                break;
        }
    }
}

void COpenServerActiveCfg::UpdataActiveStateInfo(const pk::GS2U_ReturnKaiFuHuoDongData* msg) {
    if (!msg) return;
    // Taken once, so all entries of a message share one time. It is stored beside leftSeconds to
    // let a reader count down: 600 seconds received at time 1000 leave 540 at time 1060.
    const int32_t now = static_cast<int32_t>(std::time(nullptr));
    for (const pk::KaiFuHuoDongData& d : msg->activityList) {
        OpenServerActiveData* a = getActiveDataById(d.activityId);
        if (!a) continue;
        a->finishState = d.reached;
        a->awardState = d.claimed;
        a->openState = d.open;
        a->progress = d.param;
        a->leftSeconds = d.secondsLeft;
        a->recvTime = now;
    }
}

void COpenServerActiveCfg::setRechargeRankInfo(const pk::GS2U_RechargeRankResult* msg) {
    if (!msg) return;
    m_ranking->byRank.clear();
    // emplace keeps the first entry when a rank occurs twice.
    for (const pk::rechargeRank& r : msg->ranking) m_ranking->byRank.emplace(r.rank, r);
}

void COpenServerActiveCfg::getRechargeRankInfo(std::map<int, pk::rechargeRank>& out) const {
    // Adds to out without clearing it, and a rank already there keeps its old entry, so pass an
    // empty map to get exactly the stored ranking.
    for (const auto& [rank, entry] : m_ranking->byRank) out.emplace(rank, entry);
}
