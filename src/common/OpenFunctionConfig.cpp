/*
 * Loads the unlock rows into one vector, sorts them by type and notes where each type's run begins
 * and ends. Rows are addressed by their position in the sorted vector, so groupOrderData() has to
 * follow each init(), as the constructor does; until then the group list is empty. The open and
 * queued flags live in the rows themselves, so a reload resets them.
 */
#include "common/OpenFunctionConfig.h"

#include <algorithm>

#include "common/FeatureTable.h"

OpenFunctionConfig* OpenFunctionConfig::instance() {
    static OpenFunctionConfig cfg;
    return &cfg;
}

OpenFunctionConfig::OpenFunctionConfig() {
    init("gongneng");
    groupOrderData();
}

bool OpenFunctionConfig::init(const char* group) {
    // A null group keeps the loaded rows; any other drops them before the table is looked up.
    if (!group) return false;
    m_items.clear();
    m_groups.clear();
    using D = OpenFunctionItemData;
    return withTable(group, "gongneng", [&](const TTable& t) {
        // The quest columns are found once, ahead of the rows. taskid has four places, so the
        // range must not grow beyond four columns.
        const std::vector<int> quests = ftab::columns(t, "taskid%d", 1, 4);
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"type", &D::type},
                        {"isShowPanel", &D::isShowPanel},
                        {"level", &D::level},
                        {"targetx", &D::targetx},
                        {"targety", &D::targety},
                        {"viplevel", &D::viplevel}},
                       {{"name", &D::name},
                        {"describe", &D::describe},
                        {"iconPath", &D::iconPath},
                        {"effect", &D::effect},
                        {"UiName", &D::UiName},
                        {"UiBitBten", &D::UiBitBten},
                        {"RootUIName", &D::RootUIName},
                        {"ChildName", &D::ChildName},
                        {"closemassage", &D::closemassage},
                        {"UIdescribe", &D::UIdescribe},
                        {"arrowstext", &D::arrowstext}}},
                      [&](D& row, const TableRow& at) {
                          for (size_t i = 0; i < quests.size(); ++i) row.taskid[i] = at.field(quests[i]);
                          m_items.push_back(std::move(row));
                      });
    });
}

void OpenFunctionConfig::groupOrderData() {
    // Stable, so that rows of one type keep the file's order and positions follow the file.
    std::stable_sort(
        m_items.begin(), m_items.end(),
        [](const OpenFunctionItemData& a, const OpenFunctionItemData& b) { return a.type < b.type; });
    m_groups.clear();
    const int count = getCount();
    // Without rows there is no first type to read, so the group list stays empty.
    if (count == 0) return;
    int first = 0;
    for (int p = 1; p < count; ++p) {
        // A run closes when the type changes. Types 1, 1, 2, 5, 5 give positions 0 to 1 for type
        // 1, 2 to 2 for type 2 and 3 to 4 for type 5.
        if (m_items[static_cast<size_t>(p)].type == m_items[static_cast<size_t>(first)].type) continue;
        m_groups.push_back({m_items[static_cast<size_t>(first)].type, first, p - 1});
        first = p;
    }
    // No later row closes the last run, so it is added here.
    m_groups.push_back({m_items[static_cast<size_t>(first)].type, first, count - 1});
}

void OpenFunctionConfig::clearState() {
    for (auto& row : m_items) row.isOpen = row.isQueued = false;
}

OpenFunctionItemData* OpenFunctionConfig::getOpenFunctionItem(int position) {
    // The pointer leads into the vector: init() invalidates it, and sorting may put another row
    // behind it.
    return position >= 0 && position < getCount() ? &m_items[static_cast<size_t>(position)] : nullptr;
}

std::string OpenFunctionConfig::getOpenFunctionItemMassage(int position) const {
    if (position < 0 || position >= getCount()) return std::string();
    return m_items[static_cast<size_t>(position)].closemassage;
}

const GroupProppertyData* OpenFunctionConfig::getGroupProppertyItem(int type) const {
    for (const GroupProppertyData& g : m_groups)
        if (g.type == type) return &g;
    return nullptr;
}

bool OpenFunctionConfig::isFunctionOpen(int position) const {
    if (position < 0 || position >= getCount()) return true;
    return m_items[static_cast<size_t>(position)].isOpen;
}

int OpenFunctionConfig::questFor(const OpenFunctionItemData& row, int camp) {
    // The range test keeps the index inside taskid; camp -1, meaning no hero, falls back to the
    // first quest.
    return camp >= 0 && camp <= 3 ? row.taskid[camp] : row.taskid[0];
}
