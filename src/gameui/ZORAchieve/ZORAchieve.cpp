// The companion achievements page and its table: stars and element points per companion, as
// the server reports them.
#include "gameui/ZORAchieve/ZORAchieve.h"

#include <algorithm>
#include <cmath>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/PetCfg.h"
#include "common/TableColumns.h"
#include "common/base/SafeFormat.h"
#include "protocol/player.h"

namespace {

constexpr const char* kWindowRoot = "ZOR_BASE.ui";
constexpr const char* kPageLayout = "ZOR_SJCJ.ui";
constexpr const char* kCellLayout = "ZOR_SJCJList.ui";
constexpr int kScrollVertical = 4;
constexpr int kRowHeight = 75;
// The list cells follow goals of this tasktype only; the element sums take the kind from each
// record instead.
constexpr int kGoalKind = 1;

// Ceiling the way the page always took it: truncate, then one up when something was cut.
int ceilOf(float x) {
    // The cast cuts toward zero, so 2.1 becomes 3 and 2.0 stays 2; -1.5 becomes -1, which is
    // already its ceiling.
    const int t = static_cast<int>(x);
    return x > static_cast<float>(t) ? t + 1 : t;
}

using panelroot::setShown;
using panelroot::setText;

}  // namespace

// Shared by the cells, the sorting and the sums. Each reply replaces it whole, and the page's
// UnInit empties it.
std::vector<pk::petAchieve> gGS2U_AllPetAchieve;

// ---- table ----

CZORChengJiuCfg* CZORChengJiuCfg::instance() {
    static CZORChengJiuCfg cfg;
    return &cfg;
}

CZORChengJiuCfg::CZORChengJiuCfg() {
    Init("petchengjiu");
}

bool CZORChengJiuCfg::Init(const char* group) {
    // Emptied first, so a load that fails leaves no old rows behind. It also ends the life of
    // every row pointer handed out before.
    m_rows.clear();
    if (!group) return false;
    using D = ZORChengJiuData;
    return withTable(group, "petchengjiu", [&](const TTable& t) {
        forEachRow<D>(t,
                      {{{"zorID", &D::zorID},
                        {"tasktype", &D::tasktype},
                        {"level_star", &D::level_star},
                        {"zorlevel", &D::zorlevel},
                        {"tunder", &D::tunder},
                        {"soil", &D::soil},
                        {"flame", &D::flame},
                        {"wind", &D::wind},
                        {"water", &D::water},
                        {"tunder_show", &D::tunder_show},
                        {"soil_show", &D::soil_show},
                        {"flame_show", &D::flame_show},
                        {"wind_show", &D::wind_show},
                        {"water_show", &D::water_show}},
                       {{"card", &D::card}}},
                      [&](D& row) {
                          // Rows of one companion stay in the order they are read. The lookups for
                          // the next goal and the highest level depend on that, since they go by
                          // position.
                          row.card = "Icon/ItemIcon/" + row.card;
                          m_rows[row.zorID].push_back(std::move(row));
                      });
    });
}

// The pointer leads into m_rows and holds until the next Init.
const ZORChengJiuData* CZORChengJiuCfg::GetZORChengJiuData(int zorId, int kind, int star) const {
    const auto it = m_rows.find(zorId);
    if (it == m_rows.end()) return nullptr;
    for (const ZORChengJiuData& row : it->second)
        if (row.tasktype == kind && row.level_star == star) return &row;
    return nullptr;
}

const ZORChengJiuData* CZORChengJiuCfg::GetNextZORChengJiuData(int zorId, int kind, int star) const {
    const auto it = m_rows.find(zorId);
    if (it == m_rows.end() || it->second.empty()) return nullptr;
    const std::vector<ZORChengJiuData>& rows = it->second;
    // Star 0 has no row of its own to search for, so the first row is the goal, whatever its kind.
    if (star == 0) return &rows.front();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].tasktype != kind || rows[i].level_star != star) continue;
        // The next goal is simply the neighbour in the list; its kind and star are not compared.
        // With four rows for stars 1 to 4, star 2 leads to the third row and star 4 to itself.
        return i + 1 < rows.size() ? &rows[i + 1] : &rows[i];
    }
    return nullptr;
}

// A companion without rows counts as finished, while a kind and star that match no row count as
// unfinished. Star 0 therefore normally shows a goal.
bool CZORChengJiuCfg::isMaxLevel(int zorId, int kind, int star) const {
    const auto it = m_rows.find(zorId);
    if (it == m_rows.end() || it->second.empty()) return true;
    const std::vector<ZORChengJiuData>& rows = it->second;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tasktype == kind && rows[i].level_star == star) return i + 1 == rows.size();
    return false;
}

std::string CZORChengJiuCfg::GetHeadIcon(int zorId) const {
    const auto it = m_rows.find(zorId);
    if (it == m_rows.end() || it->second.empty()) return "";
    return it->second.front().card;
}

int ZORStarLevel(int zorId) {
    for (const pk::petAchieve& r : gGS2U_AllPetAchieve)
        if (r.achieveId / 1000 == zorId) return r.level;
    return 0;
}

// ---- one cell ----

void CZORChengJiuUIList::UpdateInfo() {
    if (!ui) return;
    const int star = ZORStarLevel(zorID);
    char name[32];
    // Sets all four stars each time, shown or hidden: with star 3 the first three appear and the
    // fourth does not.
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "Tittle_star%d", i);
        setShown(ui, name, star >= i);
    }
    const CZORChengJiuCfg* cfg = CZORChengJiuCfg::instance();
    const ZORChengJiuData* goal = cfg->GetNextZORChengJiuData(zorID, kGoalKind, star);
    // At the top level the goal is still the last row, so title and card are filled as usual while
    // null12 takes the place of null3 and null11.
    const bool max = cfg->isMaxLevel(zorID, kGoalKind, star);
    if (goal) {
        const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(zorID);
        // zorlevel packs two numbers: 305 is quality 3, level 5.
        const PetQualityObtData* quality = PetQualityObtCfg::instance()->getPetCfgData(goal->zorlevel / 100);
        if (pet && quality) {
            if (UI* w = ui->findUI("null2")) {
                w->setText(SafeFormat(CText::GetText(3030).c_str(), pet->petName, quality->Pet_Quality_Name,
                                      goal->zorlevel % 100));
                w->setAlign(33);
            }
        }
    }
    // Set before the return below, so a cell without a goal still gets the right parts shown.
    setShown(ui, "null12", max);
    setShown(ui, "null3", !max);
    setShown(ui, "null11", !max);
    if (!goal) return;
    struct Element {
        int value;
        int textA, textB;
    };
    const Element elements[] = {{goal->tunder_show, 2783, 2787},
                                {goal->soil_show, 2784, 2790},
                                {goal->flame_show, 2781, 2788},
                                {goal->wind_show, 2782, 2789},
                                {goal->water_show, 2785, 2786}};
    // Only the first element with a value is written, in the order of the array.
    for (const Element& e : elements) {
        if (e.value == 0) continue;
        std::string text = SafeFormat(CText::GetText(e.textA).c_str(), e.value) + " " +
                           SafeFormat(CText::GetText(e.textB).c_str(), e.value);
        // Only the first such tag in the joined text is cut out; a later one stays.
        if (const size_t at = text.find("<L>"); at != std::string::npos) text.erase(at, 3);
        setText(ui, "null3", text);
        break;
    }
    if (UI* card = ui->findUI("null1")) card->setImageByFullPath(goal->card, true);
}

// ---- page ----

void CZORChengJiuUI::init() {
    UI* window = UIManager::Instance()->findUI(kWindowRoot);
    // A missing window is not marked as a failure, unlike a missing layout below.
    if (!window) return;
    UI* page = panelroot::loadChildOrNull(window, kPageLayout);
    if (!page) {
        m_failed = true;
        return;
    }
    m_page = page;
    m_page->setVisible(false);
    m_list = dynamic_cast<UIScrollView*>(m_page->findUI("null11"));
    // Without the scroll view the page still counts as loaded: LoadList then does nothing, but the
    // sums are still written.
    if (m_list) m_list->SetScrollType(kScrollVertical);
    m_initialised = true;
}

void CZORChengJiuUI::UnInit() {
    m_initialised = false;
    m_failed = false;
    m_page = nullptr;
    m_list = nullptr;
    m_cells.clear();
    // With the records gone, ZORStarLevel gives 0 for every companion until the next reply.
    gGS2U_AllPetAchieve.clear();
}

void CZORChengJiuUI::ShowUI(bool show) {
    if (!m_initialised || !m_page) return;
    if (show) {
        // Asking again for a page already on screen sends nothing. Opening it only sends the
        // request; the content is drawn when the reply arrives.
        if (m_page->isVisible()) return;
        m_page->setVisible(true);
        pk::U2GS_OpenPetAchieve ask;
        ask.Send();
    } else {
        m_page->setVisible(false);
    }
}

void CZORChengJiuUI::UpdateInfo() {
    if (!m_initialised) return;
    LoadList();
    UpdateChengJiuData();
}

int CZORChengJiuUI::sortKey(int star) {
    // Four stars or more share key 5, and a negative star counts as 0.
    if (star >= 4) return 5;
    return star < 0 ? 0 : star;
}

bool CZORChengJiuUI::sortZORList(const CZORChengJiuUIList& a, const CZORChengJiuUIList& b) {
    return sortKey(ZORStarLevel(a.zorID)) < sortKey(ZORStarLevel(b.zorID));
}

void CZORChengJiuUI::LoadList() {
    if (!m_list) return;
    m_list->removeAllChildrenWithCleanup(true);
    // The cells hold pointers to the widgets just removed, so both must be cleared together.
    m_cells.clear();
    for (const auto& [zorId, rows] : CZORChengJiuCfg::instance()->GetZORChengJiuMap()) {
        (void)rows;
        UI* cell = panelroot::loadChildOrNull(m_list, kCellLayout);
        if (!cell) break;  // the cell layout is missing: every further try fails the same way
        CZORChengJiuUIList item;
        item.ui = cell;
        item.zorID = zorId;
        item.UpdateInfo();
        m_cells.push_back(item);
    }
    // Cells were added in rising companion id, the order of the map, and the stable sort keeps
    // that order among equal stars.
    std::stable_sort(m_cells.begin(), m_cells.end(), &CZORChengJiuUI::sortZORList);
    // Rows go down from the top edge: in a list 400 high the first lies at 325 and the second at
    // 250. This must follow the sort, as the position comes from the index.
    for (size_t k = 1; k <= m_cells.size(); ++k)
        m_cells[k - 1].ui->setPosition(0, m_list->getHeight() - kRowHeight * static_cast<int>(k));
    m_list->resetStartPos();
}

int CZORChengJiuUI::GetAtk(int a, int b) {
    // The 1 in the divisor keeps it from being zero when both values are 0. For a = 100 and b =
    // 50, q is 100 / 151, about 0.662; a quarter of that times 100 is 16.56, which is raised to
    // 17.
    const float q = static_cast<float>(b + b) / static_cast<float>(a + b + 1);
    return ceilOf(static_cast<float>(a) * (q * 0.25f));
}

int CZORChengJiuUI::GetDef(int v) {
    // A whole number comes back unchanged as long as a float can hold it exactly, which is sure up
    // to 2^24.
    return ceilOf(static_cast<float>(v));
}

void CZORChengJiuUI::UpdateChengJiuData() {
    if (!m_page) return;
    int T = 0, S = 0, F = 0, Wi = 0, Wa = 0;
    const CZORChengJiuCfg* cfg = CZORChengJiuCfg::instance();
    for (const pk::petAchieve& r : gGS2U_AllPetAchieve) {
        // A record with achieveId 12001 and level 3 reads companion 12, kind 1, star 3. Only the
        // row of the present star is added, not those of the stars below it.
        const ZORChengJiuData* row = cfg->GetZORChengJiuData(r.achieveId / 1000, r.achieveId % 100, r.level);
        if (!row) continue;
        T += row->tunder;
        S += row->soil;
        F += row->flame;
        Wi += row->wind;
        Wa += row->water;
    }
    const char* format = "%d<C=0,255,0>(%d)";
    // Each value is weighed against its successor in a closed ring: T, S, F, Wi, Wa and back to T.
    // The labels do not follow that order.
    setText(m_page, "null1", SafeFormat(format, T, GetAtk(T, S)));
    setText(m_page, "null2", SafeFormat(format, S, GetAtk(S, F)));
    setText(m_page, "null3", SafeFormat(format, Wa, GetAtk(Wa, T)));
    setText(m_page, "null4", SafeFormat(format, F, GetAtk(F, Wi)));
    setText(m_page, "null5", SafeFormat(format, Wi, GetAtk(Wi, Wa)));
    // The order here differs from that of null1 to null5, so each label is named beside its value.
    const std::pair<const char*, int> defs[] = {
        {"null6", F}, {"null7", Wi}, {"null8", S}, {"null9", Wa}, {"null10", T}};
    for (const auto& [name, v] : defs)
        if (UI* w = m_page->findUI(name)) w->setText(GetDef(v));
}

void pk::OnGS2U_AllPetAchieve(pk::GS2U_AllPetAchieve* msg) {
    if (!msg) return;
    // Stored before the page is checked, so star levels are up to date even when the page is not
    // loaded.
    gGS2U_AllPetAchieve = msg->achievements;
    CZORChengJiuUI* page = CZORChengJiuUI::instance();
    if (page->isLoaded()) page->UpdateInfo();
}
