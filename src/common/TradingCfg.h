#pragma once
// The consignment market's filter menus (group "tradingmenu") and its item categories (group
// "tradinglist": big types with their small types).

#include <map>
#include <string>
#include <vector>

struct TradingMenuItem {
    int id = 0;  // the menu type
    std::string selectTypeName;
    int smallTypeid = 0;
    std::string smallTypename;
    int smallLevel = 0;
    int largeLevel = 0;
};

struct TradingMenu {
    int type = 0;
    std::string name;  // named by the type's last row
    std::vector<TradingMenuItem> items;
};

using TradingMenuType = int;

class CTradingMenuCfg {
public:
    static CTradingMenuCfg* GetInstance();
    CTradingMenuCfg();  // loads "tradingmenu"
    int Init(const char* group);

    int GetTradingMenuCount() const { return static_cast<int>(m_menus.size()); }
    int GetTradingMenuListCount(int type) const;
    std::map<int, TradingMenu>* GetTradingMenuList() { return &m_menus; }
    std::vector<TradingMenuItem>* getTradinglItem(TradingMenuType type);

private:
    std::map<int, TradingMenu> m_menus;
};

struct TradingListItem {
    int id = 0;
    std::string itemname;
    int bigitemid = 0;
    int smitemid = 0;
    int sequence = 0;
    std::string bigitem;
    std::string smitem;
};

struct TradingList {
    int bigType = 0;
    std::string bigTypeName;
    int sequence = 0;
    std::vector<TradingListItem> items;
};

class CTradingCfg {
public:
    static CTradingCfg* GetInstance();
    CTradingCfg();  // loads "tradinglist"
    int Init(const char* group);

    int getBigTypeCount() const { return static_cast<int>(m_lists.size()); }
    // Small types of the first list (in sequence order) with that big type; 0 when none.
    int getBigTypeSmallCount(int bigType) const;
    // By sequence: rows of one sequence form one big type, named by the last of them.
    std::map<int, TradingList>* getTradingList() { return &m_lists; }

private:
    std::map<int, TradingList> m_lists;
};
