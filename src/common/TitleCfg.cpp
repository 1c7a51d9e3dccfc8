/*
 * Loads the title table into one list per title type and finds titles in those lists. The first
 * use of the shared instance runs the constructor, which loads the table; after that the lookups
 * only read. Rows keep their table order within a type, and that order decides which title wins
 * when several match. The returned pointers aim into the stored lists, so they hold only until the
 * table is loaded again.
 */
#include "common/TitleCfg.h"

#include "common/FeatureTable.h"

namespace {

// "r,g,b": the number before the first comma is red, numbers still followed by a comma are
// green, the one after the last comma blue. False when there is no comma at all.
bool parseColour(std::string_view s, TitleData& t) {
    // Both commas are located before anything is written, so a text without a comma leaves the
    // colour fields at their defaults of 255.
    const size_t first = s.find(',');
    if (first == std::string_view::npos) return false;
    const size_t last = s.rfind(',');
    t.red = static_cast<uint8_t>(ftab::leadingInt(s.substr(0, first)));
    t.green = 0;  // two numbers set only red and blue
    // Walks the numbers between the first and last comma. "10,20,30" has commas at 2 and 5, so one
    // pass reads 20; "10,20" has a single comma and no pass runs. With more than three numbers the
    // last middle one stays: "1,2,3,4" gives green 3. As pos never passes the last comma inside
    // the loop, find always succeeds.
    for (size_t pos = first + 1; pos <= last;) {
        const size_t next = s.find(',', pos);
        t.green = static_cast<uint8_t>(ftab::leadingInt(s.substr(pos, next - pos)));
        pos = next + 1;
    }
    t.blue = static_cast<uint8_t>(ftab::leadingInt(s.substr(last + 1)));
    return true;
}

}  // namespace

CTitleCfg* CTitleCfg::instance() {
    static CTitleCfg cfg;
    return &cfg;
}

CTitleCfg::CTitleCfg() {
    init("title");
}

bool CTitleCfg::init(const char* group) {
    if (!group) return false;
    using D = TitleData;
    return withTable(group, "title", [&](const TTable& t) {
        // Cleared inside the callback, so the old titles go only once the callback runs with a
        // table; a null group leaves them untouched as well.
        m_types.clear();
        const int cColour = t.GetFiledIndex("colour");
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"type", &D::type},
                        {"sequence", &D::sequence},
                        {"icon", &D::icon},
                        {"numberIcon", &D::numberIcon},
                        {"icon2", &D::icon2},
                        {"Strength", &D::Strength},
                        {"Intelligence", &D::Intelligence},
                        {"Dexterity", &D::Dexterity},
                        {"Vitality", &D::Vitality},
                        {"hp", &D::hp},
                        {"atk", &D::atk},
                        {"matk", &D::matk},
                        {"def", &D::def},
                        {"mdef", &D::mdef},
                        {"baseCritical_value", &D::baseCritical_value},
                        {"tenacity", &D::tenacity},
                        {"Speed", &D::Speed},
                        {"Strength_rate", &D::Strength_rate},
                        {"Intelligence_rate", &D::Intelligence_rate},
                        {"Dexterity_rate", &D::Dexterity_rate},
                        {"Vitality_rate", &D::Vitality_rate},
                        {"hp_rate", &D::hp_rate},
                        {"atk_rate", &D::atk_rate},
                        {"matk_rate", &D::matk_rate},
                        {"def_rate", &D::def_rate},
                        {"mdef_rate", &D::mdef_rate},
                        {"baseCritical_value_rate", &D::baseCritical_value_rate},
                        {"tenacity_rate", &D::tenacity_rate},
                        {"BaseCritical_hurt", &D::BaseCritical_hurt},
                        {"Speed_rate", &D::Speed_rate},
                        {"point_factor", &D::point_factor},
                        {"youxian", &D::youxian},
                        {"show_down", &D::show_down},
                        {"map_id", &D::map_id}},
                       {{"name", &D::name}}},
                      [&](D& row, const TableRow& at) {
                          // Only mode 2 needs the colour column. If its text has no comma the
                          // title falls back to mode 1, so a row left in mode 2 has a parsed
                          // colour.
                          if (row.show_down == 2) {
                              if (!parseColour(at.text(cColour), row)) row.show_down = 1;
                          }
                          // Creates the group on the first row of a type; later rows of that type
                          // append to it.
                          TiTleTypeData& type = m_types[row.type];
                          type.type = row.type;
                          type.titles.push_back(std::move(row));
                      });
    });
}

namespace {
// Scans by ascending type, then in table order, and stops at the first match. If titles of types 2
// and 5 both match, the one of type 2 is returned wherever its row stood in the table.
template <class Pred>
const TitleData* firstTitle(const std::map<int, TiTleTypeData>& types, Pred pred) {
    for (const auto& [type, group] : types) {
        for (const TitleData& t : group.titles) {
            if (pred(t)) return &t;
        }
    }
    return nullptr;
}
}  // namespace

const TitleData* CTitleCfg::getTitleDataById(int id) const {
    return firstTitle(m_types, [id](const TitleData& t) { return t.id == id; });
}

const TitleData* CTitleCfg::getTitleDataByType(int type, int sequence) const {
    const TiTleTypeData* group = ftab::find(m_types, type);
    if (!group) return nullptr;
    // A sequence repeated within one type yields its earliest row.
    for (const TitleData& t : group->titles) {
        if (t.sequence == sequence) return &t;
    }
    return nullptr;
}

const TitleData* CTitleCfg::getTitleDataByMapId(int mapId) const {
    // Titles without a map carry map_id 0, so a search for 0 would otherwise hit an unrelated
    // title.
    if (mapId == 0) return nullptr;
    return firstTitle(m_types, [mapId](const TitleData& t) { return t.map_id != 0 && t.map_id == mapId; });
}

// Compares with icon2, not with icon or numberIcon. Zero gets no special treatment here, unlike in
// the map lookup.
const TitleData* CTitleCfg::getTitleDataByIconId(int icon) const {
    return firstTitle(m_types, [icon](const TitleData& t) { return t.icon2 == icon; });
}
