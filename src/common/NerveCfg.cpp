/*
 * Builds a three-level tree of maps from flat table rows and answers lookups and neighbour steps
 * on it. Init files each row under its nerve, stage and point numbers; the getters go down the
 * same levels one at a time and give null where a level is missing. The stepping methods first
 * check that the starting point exists, then look one number up or down. Results point into the
 * shared tree, not to copies, so a write through them changes it for everyone.
 */
#include "common/NerveCfg.h"

#include <climits>

#include "common/FeatureTable.h"

CNerveCfg* CNerveCfg::GetInstance() {
    static CNerveCfg cfg;
    return &cfg;
}

CNerveCfg::CNerveCfg() {
    Init("nerve");
}

bool CNerveCfg::Init(const char* group) {
    if (!group) return false;
    // Drops an earlier load so that old and new rows do not mix. Pointers handed out before this
    // dangle afterwards. A null group has already returned, leaving the old tree in place.
    m_nerves.clear();
    using D = NerveInfo;
    return forEachRow<D>(group, "nerve",
                         {{{"nerve_id", &D::nerve_id},
                           {"nerve_number", &D::nerve_number},
                           {"acupoint_number", &D::acupoint_number},
                           {"Study_level", &D::Study_level},
                           {"money_type", &D::money_type},
                           {"money_quantity", &D::money_quantity},
                           {"need_experience", &D::need_experience},
                           {"need_item", &D::need_item},
                           {"item_quantity", &D::item_quantity},
                           {"hp", &D::hp},
                           {"atk", &D::atk},
                           {"matk", &D::matk},
                           {"def", &D::def},
                           {"mdef", &D::mdef},
                           {"baseCritical_value", &D::baseCritical_value},
                           {"tenacity", &D::tenacity},
                           {"point_factor", &D::point_factor},
                           {"enhance_rate", &D::enhance_rate},
                           {"Star_Zero_Rate", &D::Star_Zero_Rate},
                           {"Star_One_Rate", &D::Star_One_Rate},
                           {"Star_Two_Rate", &D::Star_Two_Rate},
                           {"Star_Three_Rate", &D::Star_Three_Rate},
                           {"extra_times", &D::extra_times},
                           {"skill", &D::skill},
                           {"nerve_X", &D::nerve_X},
                           {"nerve_Y", &D::nerve_Y}},
                          {{"nerve_name", &D::nerve_name},
                           {"super_book_name", &D::super_book_name},
                           {"acupoint_name", &D::acupoint_name},
                           {"nerve_icon", &D::nerve_icon},
                           {"super_book_icon", &D::super_book_icon},
                           {"number_icon", &D::number_icon},
                           {"bottom_icon", &D::bottom_icon}}},
                         [&](D& row) {
                             row.nerve_icon = "Icon/SkillIcon/" + row.nerve_icon;
                             // Done before the stage copies bottom_icon below, so the stage and
                             // the point hold the same prefixed path. An empty cell becomes the
                             // bare prefix.
                             row.bottom_icon = "Origin/" + row.bottom_icon;
                             // Creates the nerve on its first row and finds it again on later
                             // ones. The shared fields are written each time, so the last row read
                             // decides them. Rows 1/1/1, 1/1/2 and 1/2/1 make one nerve whose
                             // stages 1 and 2 hold two points and one.
                             NerveGroup& nerve = m_nerves[row.nerve_id];
                             nerve.nerveId = row.nerve_id;
                             nerve.bookIcon = row.super_book_icon;
                             nerve.bookName = row.super_book_name;
                             nerve.skill = row.skill;
                             NerveNumberGroup& stage = nerve.stages[row.nerve_number];
                             stage.number = row.nerve_number;
                             stage.numberIcon = row.number_icon;
                             stage.bottomIcon = row.bottom_icon;
                             const int point = row.acupoint_number;
                             // The row's strings may be empty after this move, so everything that
                             // reads them stands above. A later row with the same three numbers
                             // replaces this one.
                             stage.points[point] = std::move(row);
                             // Taken from the map, so a repeated point is not counted twice. It is
                             // a count, not the highest number: points 1, 2 and 5 give 3.
                             stage.pointCount = static_cast<int>(stage.points.size());
                         });
}

NerveGroup* CNerveCfg::getNerveGroup(int nerve) {
    return ftab::find(m_nerves, nerve);
}

NerveNumberGroup* CNerveCfg::getNerveNumberGroup(int nerve, int stage) {
    NerveGroup* g = getNerveGroup(nerve);
    return g ? ftab::find(g->stages, stage) : nullptr;
}

NerveInfo* CNerveCfg::getNerveInfo(int nerve, int stage, int point) {
    NerveNumberGroup* s = getNerveNumberGroup(nerve, stage);
    return s ? ftab::find(s->points, point) : nullptr;
}

NerveInfo* CNerveCfg::getNerveFirstInfo(int nerve) {
    NerveGroup* g = getNerveGroup(nerve);
    if (!g || g->stages.empty()) return nullptr;
    // Maps run in ascending key order, so this is the lowest point of the lowest stage, whatever
    // their numbers.
    auto& points = g->stages.begin()->second.points;
    return points.empty() ? nullptr : &points.begin()->second;
}

int* CNerveCfg::getNerverMax(int nerve, int stage) {
    NerveNumberGroup* s = getNerveNumberGroup(nerve, stage);
    return s ? &s->pointCount : nullptr;
}

// Neighbours are numbered exactly one apart; INT_MAX has none (no overflow).
NerveInfo* CNerveCfg::getNextNerveInfo(int nerve, int stage, int point, bool& last) {
    // Cleared before any return, so null with false means an unknown point and null with true
    // means the end.
    last = false;
    if (!getNerveInfo(nerve, stage, point)) return nullptr;
    if (point < INT_MAX) {
        if (NerveInfo* next = getNerveInfo(nerve, stage, point + 1)) return next;
    }
    if (stage < INT_MAX) {
        // Reached when point + 1 is not in this stage, so a gap also leads on: with points 1, 2
        // and 4, point 2 goes to the next stage. That stage is entered at its lowest point.
        if (NerveNumberGroup* s = getNerveNumberGroup(nerve, stage + 1)) {
            if (!s->points.empty()) return &s->points.begin()->second;
        }
    }
    last = true;
    return nullptr;
}

NerveInfo* CNerveCfg::getNextNerveInfo(NerveInfo* info, bool& last) {
    last = false;
    // Only the three numbers are taken from info and looked up afresh, so a copy of a row works
    // too.
    return info ? getNextNerveInfo(info->nerve_id, info->nerve_number, info->acupoint_number, last) : nullptr;
}

NerveNumberGroup* CNerveCfg::getLastNerveGroup(int nerve, int stage, int point, bool& first) {
    first = false;
    if (!getNerveInfo(nerve, stage, point)) return nullptr;
    if (stage > INT_MIN) {
        // The point only has to exist; any point of stage 3 leads to the whole of stage 2.
        if (NerveNumberGroup* s = getNerveNumberGroup(nerve, stage - 1)) return s;
    }
    first = true;
    return nullptr;
}

NerveNumberGroup* CNerveCfg::getLastNerveGroup(NerveInfo* info, bool& first) {
    first = false;
    return info ? getLastNerveGroup(info->nerve_id, info->nerve_number, info->acupoint_number, first)
                : nullptr;
}

NerveNumberGroup* CNerveCfg::getNextNerveGroup(int nerve, int stage, int point, bool& last) {
    last = false;
    if (!getNerveInfo(nerve, stage, point)) return nullptr;
    if (stage < INT_MAX) {
        // Steps from any point of the stage, not just its last one.
        if (NerveNumberGroup* s = getNerveNumberGroup(nerve, stage + 1)) return s;
    }
    last = true;
    return nullptr;
}

NerveNumberGroup* CNerveCfg::getNextNerveGroup(NerveInfo* info, bool& last) {
    last = false;
    return info ? getNextNerveGroup(info->nerve_id, info->nerve_number, info->acupoint_number, last)
                : nullptr;
}

NerveInfo* CNerveCfg::getNextAcupointIdInfo(int nerve, int stage, int point) {
    if (point == INT_MAX) return nullptr;
    // The given point itself is not checked: 0 finds point 1 if there is one. Null does not tell
    // the stage's end from an unknown stage.
    return getNerveInfo(nerve, stage, point + 1);
}
