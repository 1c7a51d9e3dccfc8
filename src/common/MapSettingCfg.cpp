/*
 * Loads the map settings into a map keyed by map id and decides whether a hero may enter a map.
 * The first call of instance() builds the table object, whose constructor runs init; there the
 * bound columns fill a row and a callback derives its file names and flags before storing it.
 * mapEntryRefusal does not touch the table: it judges the row it is given, so a caller looks the
 * row up first and handles a null result itself.
 */
#include "common/MapSettingCfg.h"

#include "common/TableColumns.h"

// The function-local static is built on the first call and lives until the program ends, so later
// calls return the same table without reading it again.
MapSettingCfg* MapSettingCfg::instance() {
    static MapSettingCfg table;
    return &table;
}

// The result of init is dropped here, so a missing table shows up later as a null from
// getMapSettingCfgData.
MapSettingCfg::MapSettingCfg() {
    init("mapsetting");
}

// A null group returns before the clear and leaves the loaded rows alone. Past that check the old
// rows are destroyed, so pointers from getMapSettingCfgData must not be kept across another init.
bool MapSettingCfg::init(const char* group) {
    if (!group) return false;
    m_maps.clear();
    using D = MapSettingData;
    return withTable(group, "mapsetting", [&](const TTable& t) {
        // These five columns need converting, so they are left out of the binding list; their
        // indexes are looked up once, ahead of the row loop.
        const int cScn = t.GetFiledIndex("MapScn");
        const int cCamp = t.GetFiledIndex("pkFlag_Camp");
        const int cQieCuo = t.GetFiledIndex("pkFlag_QieCuo");
        const int cImage = t.GetFiledIndex("image");
        const int cPicture = t.GetFiledIndex("picture");
        // The strings are the table's column names and must match it. Four differ from their
        // fields: mapstartX, mapoverX, mapstartY and mapoverY fill the X and Y StartIndex and
        // EndIndex fields.
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"type", &D::type},
                        {"initPosX", &D::initPosX},
                        {"initPosY", &D::initPosY},
                        {"PlayerEnter_MinLevel", &D::PlayerEnter_MinLevel},
                        {"PlayerEnter_MaxLevel", &D::PlayerEnter_MaxLevel},
                        {"PlayerActiveEnter_Times", &D::PlayerActiveEnter_Times},
                        {"PlayerActiveTime_Item", &D::PlayerActiveTime_Item},
                        {"PlayerEnter_Times", &D::PlayerEnter_Times},
                        {"DropItem1", &D::DropItem1},
                        {"DropItem2", &D::DropItem2},
                        {"DropItem3", &D::DropItem3},
                        {"DropItem4", &D::DropItem4},
                        {"DropItem5", &D::DropItem5},
                        {"resurgence", &D::resurgence},
                        {"DropItem6", &D::DropItem6},
                        {"DropItem7", &D::DropItem7},
                        {"DropItem8", &D::DropItem8},
                        {"maxPlayerCount", &D::maxPlayerCount},
                        {"QuitMapID", &D::QuitMapID},
                        {"QuitMapPosX", &D::QuitMapPosX},
                        {"QuitMapPosY", &D::QuitMapPosY},
                        {"pkFlag_Kill", &D::pkFlag_Kill},
                        {"MapFaction", &D::MapFaction},
                        {"AutoFightInCopyMapRoutPosX", &D::AutoFightInCopyMapRoutPosX},
                        {"AutoFightInCopyMapRoutPosY", &D::AutoFightInCopyMapRoutPosY},
                        {"laminate_drop_out", &D::laminate_drop_out},
                        {"laminate_Minlevel", &D::laminate_Minlevel},
                        {"laminate_money", &D::laminate_money},
                        {"daliy", &D::daliy},
                        {"pkflag_all", &D::pkflag_all},
                        {"pkflag_guild", &D::pkflag_guild},
                        {"pkflag_team", &D::pkflag_team},
                        {"pkflag_kindevil", &D::pkflag_kindevil},
                        {"laminate_money_type", &D::laminate_money_type},
                        {"need_energy", &D::need_energy},
                        {"energy_way", &D::energy_way},
                        {"kindevil", &D::kindevil},
                        {"revive", &D::revive},
                        {"viplevel", &D::viplevel},
                        {"difficulty", &D::difficulty},
                        {"headicon", &D::headicon},
                        {"battleshow", &D::battleshow},
                        {"petcharacter1", &D::petcharacter1},
                        {"petcharacter2", &D::petcharacter2},
                        {"petover", &D::petover},
                        {"complete_energy", &D::complete_energy},
                        {"copyMapStar", &D::copyMapStar},
                        {"vip_fun_type", &D::vip_fun_type},
                        {"buffdelete", &D::buffdelete},
                        {"filtrate", &D::filtrate},
                        {"weather", &D::weather},
                        {"mapstartX", &D::X_StartIndex},
                        {"mapoverX", &D::X_EndIndex},
                        {"mapstartY", &D::Y_StartIndex},
                        {"mapoverY", &D::Y_EndIndex},
                        {"prohibit", &D::prohibit},
                        {"petsound", &D::petsound},
                        {"leave", &D::leave}},
                       {{"name", &D::name},
                        {"descript", &D::descript},
                        {"res", &D::res},
                        {"MiniMap", &D::MiniMap},
                        {"Music", &D::Music}}},
                      [&](D& row, const TableRow& at) {
                          // A MapScn cell of 1001 gives "Map1001.scn".
                          row.mapScnFile = "Map" + std::to_string(at.field(cScn)) + ".scn";
                          // A negative cell counts as set too. pkFlag_Kill is bound directly and
                          // keeps its raw number.
                          row.pkFlag_Camp = at.field(cCamp) != 0 ? 1 : 0;
                          row.pkFlag_QieCuo = at.field(cQieCuo) != 0 ? 1 : 0;
                          row.image = "Icon/UIIcon/" + std::string(at.text(cImage));
                          row.picture = std::string(at.text(cPicture));
                          // An empty cell stays empty, so picture.empty() still tells that there
                          // is none; image gets its prefix even from an empty cell.
                          if (!row.picture.empty()) row.picture += ".wen";
                          const int id = row.id;
                          // Assignment lets a later row with the same id replace the earlier one.
                          m_maps[id] = std::move(row);
                      });
    });
}

const MapSettingData* MapSettingCfg::getMapSettingCfgData(int mapId) const {
    auto it = m_maps.find(mapId);
    return it == m_maps.end() ? nullptr : &it->second;
}

// Both level bounds are inclusive: with a range of 30 to 60, levels 30 and 60 pass, 29 gives 581
// and 61 gives 582. A highest level of 0 does not mean unlimited; it turns away a level 1 hero.
int mapEntryRefusal(const MapSettingData& map, int level, int faction) {
    if (level < map.PlayerEnter_MinLevel) return 581;
    if (level > map.PlayerEnter_MaxLevel) return 582;
    // -1 opens the map to all factions; 0 is compared like any other faction number.
    if (map.MapFaction != -1 && map.MapFaction != faction) return 535;
    return 0;
}
