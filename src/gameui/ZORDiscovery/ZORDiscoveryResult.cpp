// The client's copy of the treasure hunts, one record per hunt map, and the window that shows
// one hunt: its team, its fights and, once the server added it, the summary of the rewards.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroPet.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORTeam/ZORTeam.h"

namespace {

// Keeps the latest record of each hunt map and draws one of them as a list of fight rows with an
// optional summary row. Server messages enter through setDiscoveryResult() and
// updateDiscoveryResult(), and the hunt page reads the same store through getMapDiscoveryResult().
// show() picks the map, asks the server for progress and draws what is already stored; a later
// update redraws it. The store works without the window, while drawing needs the layout that
// init() finds. Row objects belong to CDiscoveryResult and are rebuilt on each redraw.
constexpr const char* kLayout = "ZOR_Tb_account.ui";
constexpr const char* kFightLayout = "ZOR_Tb_accountlist1.ui";
constexpr const char* kSummaryLayout = "ZOR_Tb_accountlist2.ui";
constexpr const char* kImage = "Origin/wen/PlayerBack.wen";
constexpr int kScrollVertical = 4;
constexpr int kSummaryKind = 2;
constexpr int kTeamCells = 5;
constexpr int kSummaryCells = 4;

using panelroot::child;

using panelroot::setShown;
using panelroot::setText;

// The text numbers do not follow the grade order, so they cannot be computed from the grade. An
// unknown grade leaves the label as it was.
void setGradeText(UI* label, int grade) {
    if (!label) return;
    switch (grade) {
        case 0:
            label->setText(CText::GetText(3146));
            break;
        case 1:
            label->setText(CText::GetText(3145));
            break;
        case 2:
            label->setText(CText::GetText(3147));
            break;
        default:
            break;
    }
}

UI* buildRow(const char* layout) {
    UI* root = getUI(layout);
    if (!root) return nullptr;
    // The list stacks rows by their height, so the root takes the height of its visible base panel
    // instead of the layout's own.
    if (UI* base = root->findUI("PanelBase21")) root->setSize(root->getWidth(), base->getHeight());
    return root;
}

void onCloseDiscoveryResult(UI*, void*) {
    CDiscoveryResult::instance()->show(false, 0);
}

void onDiscoveryResultAward(UI*, void*) {
    CDiscoveryResult* w = CDiscoveryResult::instance();
    pk::U2GS_ReciveTreasure ask;
    // The map id is the one given to the last show(true, ...); hiding the window does not change
    // it.
    ask.mapId = static_cast<int16_t>(w->getMapID());
    ask.Send();
    w->show(false, 0);
}

}  // namespace

// ---- rows ----

CFightResultItem::CFightResultItem() {
    init();
}

void CFightResultItem::init() {
    m_ui = buildRow(kFightLayout);
}

// The index is not used. A summary entry is refused here, because it is not a fight and has its
// own row type.
void CFightResultItem::setData(int, const pk::GS2U_TreasureInfo* entry) {
    if (!m_ui || !entry || entry->eventType == kSummaryKind) return;
    // The fight's clock time: the record's seconds read as a UTC calendar time.
    const std::time_t at = static_cast<std::time_t>(entry->eventTime);
    // Hunt times already include the eight hours, so they are read as UTC to avoid shifting them
    // again by the device's time zone: 30600 is shown as 8 and 30.
    std::tm utc{};
    if (gmtime_r(&at, &utc))
        setText(m_ui, "time", SafeFormat(CText::GetText(3214).c_str(), utc.tm_hour, utc.tm_min));
    const MonsterData* monster = MonsterCfg::instance()->getMonsterCfgData(entry->monsterId);
    if (!monster) return;
    setText(m_ui, "null1", SafeFormat(CText::GetText(3148).c_str(), monster->name));
    setText(m_ui, "proba", SafeFormat(CText::GetText(3149).c_str(), static_cast<int>(entry->shownValue)));
    // 0 is a win and -1 a loss; any other value leaves these widgets as the layout has them.
    if (entry->fightResult == 0 || entry->fightResult == -1) {
        const bool won = entry->fightResult == 0;
        for (const char* name : {"win", "null2", "null3", "yueli", "GridBase1"}) setShown(m_ui, name, won);
        setShown(m_ui, "lose", !won);
    }
    setGradeText(m_ui->findUI("null2"), entry->outcome);
    setText(m_ui, "yueli", SafeFormat("%d", entry->yueli));
    // The row has a single cell, so only the first reward is shown; the summary merges them all.
    if (!entry->rewards.empty())
        setBonusItem(m_ui->findUI("GridBase1"), entry->rewards.front().itemDataId,
                     entry->rewards.front().count, false);
}

CDiscoveryResultItem::CDiscoveryResultItem() {
    init();
}

void CDiscoveryResultItem::init() {
    m_ui = buildRow(kSummaryLayout);
}

// Sums up the whole record, fights and summary entry alike. The grade comes from the first entry,
// which is why an empty record is refused.
void CDiscoveryResultItem::setData(int, const pk::GS2U_TreasureInfoList* record) {
    if (!m_ui || !record || record->entries.empty()) return;
    long long yueli = 0;
    for (const pk::GS2U_TreasureInfo& e : record->entries) yueli += e.yueli;
    const std::vector<std::pair<int, int>> rewards = CDiscoveryResult::mergedRewards(*record);
    // At most four rewards fit, and since they are sorted by item id, those with the lowest ids
    // are shown.
    for (int n = 1; n <= kSummaryCells && static_cast<size_t>(n) <= rewards.size(); ++n)
        setBonusItem(child(m_ui, "GridBase%d", n), rewards[n - 1].first, rewards[n - 1].second, false);
    setGradeText(m_ui->findUI("null5"), record->entries.front().outcome);
    setText(m_ui, "yueli", SafeFormat("%d", static_cast<int>(yueli)));
    setText(m_ui, "time", zorhunt::duration(static_cast<long long>(record->endTime) - record->startTime));
}

// ---- store and window ----

CDiscoveryResult::~CDiscoveryResult() {
    clearRows();
}

void CDiscoveryResult::init() {
    ImageCenter::instance()->LoadResource(kImage);
    // Without its window the store still works; the next access looks for the layout again.
    UI* root = panelroot::heldOrLoaded(kLayout);
    if (!root) return;
    m_root = root;
    for (const char* name : {"button2", "CloseButton"})
        panelroot::bindTouch(m_root, name, &onCloseDiscoveryResult);
    panelroot::bindTouch(m_root, "button1", &onDiscoveryResultAward);
    m_root->setVisible(false);
    // Null if the widget is missing or of another type; the window then still opens, but without
    // rows.
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("null1"));
    if (m_list) m_list->SetScrollType(kScrollVertical);
    m_summary = nullptr;
    m_mapId = 0;
    m_initialised = true;
}

// Empties the store too, so pointers obtained from getMapDiscoveryResult() must not be kept past
// this call.
void CDiscoveryResult::unInit() {
    m_results.clear();
    clearRows();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

// Deletes the row objects only. Their widgets are children of the list and are removed by
// loadDiscoveryResult().
void CDiscoveryResult::clearRows() {
    for (CFightResultItem* r : m_rows) delete r;
    m_rows.clear();
    delete m_summary;
    m_summary = nullptr;
}

void CDiscoveryResult::show(bool visible, int mapId) {
    if (m_root) m_root->setVisible(visible);
    if (!visible) {
        ImageCenter::instance()->UnLoadResource(kImage);
        return;
    }
    ImageCenter::instance()->LoadResource(kImage);
    // Must be set before loadDiscoveryResult(), which draws the record of m_mapId.
    m_mapId = mapId;
    pk::U2GS_updateTreasureProces ask;
    ask.mapId = static_cast<int16_t>(mapId);
    ask.Send();
    loadDiscoveryResult();
}

// Merges the list into the store: maps it does not name keep their record, and the last record
// wins if a map appears twice. Nothing is redrawn here.
void CDiscoveryResult::setDiscoveryResult(pk::GS2U_teamTreasureList* msg) {
    if (!msg) return;
    for (const pk::GS2U_TreasureInfoList& record : msg->hunts) m_results[record.mapId] = record;
}

void CDiscoveryResult::updateDiscoveryResult(pk::GS2U_TreasureInfoList* msg) {
    if (!msg) return;
    // Stored before both redraws, since the window and the hunt page read the record back from the
    // store.
    m_results[msg->mapId] = *msg;
    loadDiscoveryResult();
    CZORDiscovery::instance()->update();
}

const pk::GS2U_TreasureInfoList* CDiscoveryResult::getMapDiscoveryResult(int mapId) const {
    const auto it = m_results.find(mapId);
    return it == m_results.end() ? nullptr : &it->second;
}

// The map adds up counts and sorts by id: 101 x2, 100 x1 and 101 x3 become (100, 1) and (101, 5).
std::vector<std::pair<int, int>> CDiscoveryResult::mergedRewards(const pk::GS2U_TreasureInfoList& record) {
    std::map<int, int> merged;
    for (const pk::GS2U_TreasureInfo& e : record.entries)
        for (const pk::itemInfo& item : e.rewards) merged[item.itemDataId] += item.count;
    return {merged.begin(), merged.end()};
}

void CDiscoveryResult::loadDiscoveryResult() {
    const pk::GS2U_TreasureInfoList* record = getMapDiscoveryResult(m_mapId);
    if (!record || !m_root) return;
    const petTeamData* team = CZORTeam::instance()->getPetTeamData(record->team - 1);
    for (int n = 1; n <= kTeamCells; ++n) {
        const size_t k = static_cast<size_t>(n - 1);
        // Cells beyond the team's members, or all five when the team is unknown, get -1 as their
        // pet id.
        const int id = team && k < team->members.size() ? team->members[k] : -1;
        CHeroPet::setPetIcon(child(m_root, "team%d", n), id, true);
    }
    const long long now = zorhunt::huntNow();
    // Time spent so far, stopping at the end time: with a start of 1000 and an end of 8200, 4600
    // gives one hour and any time after the end gives two.
    setText(m_root, "time", zorhunt::duration(std::min<long long>(now, record->endTime) - record->startTime));
    clearRows();
    if (!m_list) return;
    m_list->removeAllChildrenWithCleanup(true);
    const int height = m_list->getHeight();
    UI* last = nullptr;
    bool hasSummary = false;
    for (const pk::GS2U_TreasureInfo& e : record->entries) {
        if (e.eventType == kSummaryKind) {
            // Only noted here, so that the summary comes after all fights wherever its entry
            // stands, and only once.
            hasSummary = true;
            continue;
        }
        auto* row = new CFightResultItem();
        m_rows.push_back(row);
        UI* ui = row->getUI();
        if (!ui) continue;
        row->setData(static_cast<int>(m_rows.size() - 1), &e);
        const int k = static_cast<int>(m_rows.size() - 1), h = ui->getHeight();
        // Rows go down from the top with a gap of 2: with a list height of 300 and rows of 50, y
        // is 250, 198 and 146. Rows past the bottom get a negative y.
        ui->setPosition(2, height - k * (h + 2) - h);
        m_list->addChild(ui);
        last = ui;
    }
    if (hasSummary) {
        m_summary = new CDiscoveryResultItem();
        if (UI* ui = m_summary->getUI()) {
            m_summary->setData(static_cast<int>(m_rows.size()), record);
            // Directly below the last fight, or just below the list's zero line when there is
            // none: after a row at 146, a summary of height 40 goes to 106.
            const int y = (last ? static_cast<int>(last->getPositionY()) : 0) - ui->getHeight();
            ui->setPosition(2, y);
            m_list->addChild(ui);
            last = ui;
        }
    }
    const bool fights = !m_rows.empty();
    // With at least one fight row the award button is shown, otherwise the closing button takes
    // its place.
    setShown(m_root, "button2", !fights);
    setShown(m_root, "button1", fights);
    m_list->setInitPos(last ? eng::Point(last->getPositionX(), -last->getPositionY()) : eng::Point(0, 0));
}
