// Which activities and dungeons the daily pages list, and in which order.
#include <algorithm>
#include <map>

#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/DailyUI/DailyUI.h"

namespace {
// Panels outside 2 to 4 give 0 for each row, so a stable sort by this value would leave their
// order alone.
int starOf(const DailyData& row, int panel) {
    switch (panel) {
        case 2:
            return row.expstar;
        case 3:
            return row.zorstar;
        case 4:
            return row.moneystar;
        default:
            return 0;
    }
}

// Panels 1 and 2 take each row, even one without experience stars; 3 and 4 drop rows whose own
// star count is zero. Unknown panels list nothing.
bool takesPart(const DailyData& row, int panel) {
    switch (panel) {
        case 1:
        case 2:
            return true;
        case 3:
            return row.zorstar > 0;
        case 4:
            return row.moneystar > 0;
        default:
            return false;
    }
}

// Of each group the row that best fits the hero's level: the highest level reached (equal
// levels: the later id), else the lowest level (equal levels: the later id).
std::map<int, int> groupChoices(const std::map<int, DailyData>& rows, int heroLevel) {
    std::map<int, std::vector<const DailyData*>> groups;
    // Rows with filtrate 0 belong to no group and get no entry in the result. The map is walked by
    // rising id, which is what makes the later id win a tie below.
    for (const auto& [id, row] : rows)
        if (row.filtrate != 0) groups[row.filtrate].push_back(&row);
    std::map<int, int> chosen;
    for (const auto& [group, members] : groups) {
        int bestId = -1, bestLevel = -1, lowId = -1, lowLevel = -1;
        bool first = true;
        for (const DailyData* row : members) {
            // For levels 10, 30 and 40, a hero of 35 gets the 30 row: 10 is taken first, 30
            // replaces it, 40 is too high. A hero of 5 reaches none, so bestId stays -1 and the
            // lowest row, 10, is used.
            if (row->level <= heroLevel && row->level >= bestLevel) {
                bestId = row->id;
                bestLevel = row->level;
            }
            if (first || row->level <= lowLevel) {
                lowId = row->id;
                lowLevel = row->level;
            }
            first = false;
        }
        chosen[group] = bestId != -1 ? bestId : lowId;
    }
    return chosen;
}
}  // namespace

// Tries the marks in order and returns at the first one found in the name; a name with none weighs
// 0. The steps are hundredths, so they separate only maps that are otherwise close.
float getWeightsByDifficulty(const std::string& name) {
    const std::pair<int, float> marks[] = {{1739, 0.01f}, {1740, 0.02f}, {1741, 0.03f}};
    for (const auto& [text, weight] : marks) {
        const std::string mark = CText::GetText(text);
        if (name.find(mark) != std::string::npos) return weight;
    }
    return 0.f;
}

namespace {
// Entry level, difficulty mark and a tenth of QuitMapID are added up. Level 30 with the second
// mark and QuitMapID 3 gives 30 + 0.02 + 0.3 = 30.32; ten units of QuitMapID weigh as much as one
// level.
float mapWeight(const MapSettingData& m) {
    return static_cast<float>(m.PlayerEnter_MinLevel) + getWeightsByDifficulty(m.name) +
           static_cast<float>(static_cast<double>(m.QuitMapID) * 0.1);
}
}  // namespace

// Strict "less than", as std::stable_sort requires: equal weights compare false both ways and keep
// their earlier order.
bool mapListSort(const MapSettingData* a, const MapSettingData* b) {
    if (!a || !b) return false;
    return mapWeight(*a) < mapWeight(*b);
}

// Appends to ids without clearing it. Without a hero no group is narrowed, and the rows that take
// part all land in the closed bucket, since both isFinish and the open test need a hero.
void CDailyUI::dailyListFilter(int panel, std::vector<int>& ids, bool sort) {
    const std::map<int, DailyData>& rows = DailyCfg::instance()->rows();
    CHero* hero = currentHero();
    std::map<int, int> chosen;
    if (hero) chosen = groupChoices(rows, hero->getLevel());
    std::vector<const DailyData*> open, closed, finished;
    for (const auto& [id, row] : rows) {
        if (!takesPart(row, panel)) continue;
        if (row.filtrate != 0 && !chosen.empty()) {
            auto it = chosen.find(row.filtrate);
            if (it != chosen.end() && it->second != id) continue;
        }
        // Tested before availability, so a finished activity goes to the end even while its hours
        // are running.
        if (isFinish(&row))
            finished.push_back(&row);
        else if (hero && row.getTimeIsAvailable(nullptr, nullptr, nullptr) && hero->getLevel() >= row.level)
            open.push_back(&row);
        else
            closed.push_back(&row);
    }
    // Finished rows are not sorted by stars and stay in id order. Equal stars keep id order too,
    // because the sort is stable.
    if (sort && panel != 1) {
        auto byStar = [panel](const DailyData* a, const DailyData* b) {
            return starOf(*a, panel) > starOf(*b, panel);
        };
        std::stable_sort(open.begin(), open.end(), byStar);
        std::stable_sort(closed.begin(), closed.end(), byStar);
    }
    ids.reserve(ids.size() + open.size() + closed.size() + finished.size());
    for (const auto* bucket : {&open, &closed, &finished})
        for (const DailyData* row : *bucket) ids.push_back(row->id);
}

// Handles panels 5 and 6 only and appends to out; another panel, or no hero, leaves out as it was.
void CDailyUI::copyMapListFilter(int panel, std::vector<DisplayListStruct>& out) {
    CHero* hero = currentHero();
    if (!hero || (panel != 5 && panel != 6)) return;
    const int level = hero->getLevel();
    std::vector<const MapSettingData*> kept;
    for (const auto& [id, m] : MapSettingCfg::instance()->getMap()) {
        if (m.type != 2 || m.daliy != 1) continue;
        // A negative MapFaction admits each faction; otherwise it must equal the hero's.
        if (!(m.MapFaction < 0 || m.MapFaction == hero->getFaction())) continue;
        // Dungeons a little above the hero's level are listed as well. At level 12, panel 5 keeps
        // laminate_Minlevel up to 17 and panel 6 up to 22. The values 10 and 25 pass at whatever
        // level, so the lowest heroes still see those entries.
        const bool keep =
            panel == 5
                ? m.need_energy > 0 && (level + 5 >= m.laminate_Minlevel || m.laminate_Minlevel == 10)
                : m.maxPlayerCount > 1 && (level + 10 >= m.laminate_Minlevel || m.laminate_Minlevel == 25);
        if (keep) kept.push_back(&m);
    }
    std::stable_sort(kept.begin(), kept.end(), mapListSort);
    for (const MapSettingData* m : kept) out.push_back({m->id, m->PlayerEnter_MinLevel});
}
