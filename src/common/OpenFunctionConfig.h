#pragma once
// The function-unlock table (group and table "gongneng"): one row per feature that opens by
// level, quest or VIP level, sorted by group type. A function is known by its position in the
// sorted list; the announcer keeps two flags per row.

#include <string>
#include <vector>

struct OpenFunctionItemData {
    int id = 0;
    int type = 0;
    int isShowPanel = 0;
    int level = 0;
    int taskid[4] = {0, 0, 0, 0};
    int targetx = 0;
    int targety = 0;
    std::string name;
    std::string describe;
    std::string iconPath;
    std::string effect;
    int viplevel = 0;
    std::string UiName;
    std::string UiBitBten;
    std::string RootUIName;
    std::string ChildName;
    std::string closemassage;
    std::string UIdescribe;
    std::string arrowstext;
    bool isOpen = false;
    bool isQueued = false;
};

struct GroupProppertyData {
    int type = 0;
    int first = 0;
    int last = 0;
};

class OpenFunctionConfig {
public:
    static OpenFunctionConfig* instance();
    bool init(const char* group);
    void groupOrderData();
    void clearState();
    int getCount() const { return static_cast<int>(m_items.size()); }
    // The row at the position, or null outside the rows.
    OpenFunctionItemData* getOpenFunctionItem(int position);
    std::string getOpenFunctionItemMassage(int position) const;
    const GroupProppertyData* getGroupProppertyItem(int type) const;
    const std::vector<GroupProppertyData>& getGroupProppertyList() const { return m_groups; }

private:
    OpenFunctionConfig();
    std::vector<OpenFunctionItemData> m_items;
    std::vector<GroupProppertyData> m_groups;
};
