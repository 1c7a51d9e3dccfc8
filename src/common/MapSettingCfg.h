#pragma once
// Every map's settings (group "mapsetting", table "mapsetting"), loaded on first use.

#include <cstdint>
#include <map>
#include <string>

struct MapSettingData {
    int id = 0;
    int type = 0;
    std::string name;
    std::string descript;
    std::string res;
    std::string MiniMap;
    std::string mapScnFile;  // "Map<MapScn>.scn"
    int initPosX = 0;
    int initPosY = 0;
    int PlayerEnter_MinLevel = 0;
    int PlayerEnter_MaxLevel = 0;
    int PlayerActiveEnter_Times = 0;
    int PlayerActiveTime_Item = 0;
    int PlayerEnter_Times = 0;
    int DropItem1 = 0;
    int DropItem2 = 0;
    int DropItem3 = 0;
    int DropItem4 = 0;
    int DropItem5 = 0;
    int DropItem6 = 0;
    int DropItem7 = 0;
    int resurgence = 0;
    int DropItem8 = 0;
    int QuitMapID = 0;
    int QuitMapPosX = 0;
    int QuitMapPosY = 0;
    uint8_t pkFlag_Camp = 0;  // 1 when the cell is non-zero
    int pkFlag_Kill = 0;
    uint8_t pkFlag_QieCuo = 0;
    int AutoFightInCopyMapRoutPosX = 0;
    int AutoFightInCopyMapRoutPosY = 0;
    int MapFaction = 0;
    std::string Music;
    int laminate_Minlevel = 0;
    int laminate_money = 0;
    int laminate_drop_out = 0;
    int maxPlayerCount = 0;
    int daliy = 0;
    int pkflag_all = 0;
    int pkflag_guild = 0;
    int pkflag_team = 0;
    int pkflag_kindevil = 0;
    int laminate_money_type = 0;
    int need_energy = 0;
    int energy_way = 0;
    int kindevil = 0;
    int viplevel = 0;
    int revive = 0;
    int headicon = 0;
    int battleshow = 0;
    int difficulty = 0;
    int petcharacter1 = 0;
    int petcharacter2 = 0;
    int petover = 0;
    int complete_energy = 0;
    int copyMapStar = 0;
    int vip_fun_type = 0;
    int filtrate = 0;
    int weather = 0;
    std::string image;  // "Icon/UIIcon/" + the cell
    int X_StartIndex = 0;
    int X_EndIndex = 0;
    int Y_StartIndex = 0;
    int Y_EndIndex = 0;
    int buffdelete = 0;
    int prohibit = 0;
    int petsound = 0;
    std::string picture;  // the cell + ".wen" when not empty
    int leave = 0;
};

// The text of why a hero of `level` in `faction` may not go to `map`, asked in this order: 581
// (below its lowest level), 582 (above its highest), 535 (another faction's map); 0 when he may.
int mapEntryRefusal(const MapSettingData& map, int level, int faction);

class MapSettingCfg {
public:
    using MapSettingMap = std::map<int, MapSettingData>;

    static MapSettingCfg* instance();
    // Loads "mapsetting".
    MapSettingCfg();

    bool init(const char* group);
    const MapSettingData* getMapSettingCfgData(int mapId) const;
    MapSettingCfg* getMapSettingCfgTable() { return this; }
    const MapSettingMap& getMap() const { return m_maps; }

private:
    MapSettingMap m_maps;
};
