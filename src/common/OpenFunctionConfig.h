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

// What the unlock rule of a row looks at: the hero's camp (-1 without a hero), the level the
// announcer recorded and the hero's VIP level (99 already counted as 0).
struct OpenFunctionHeroState {
    int camp = -1;
    int level = 0;
    int vipLevel = 0;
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

    // Whether the row's open flag is set; a position the table has no row for gates nothing.
    bool isFunctionOpen(int position) const;
    // The quest the row needs for the hero's camp (camps 0 to 3; any other keeps the first).
    static int questFor(const OpenFunctionItemData& row, int camp);
    // The row's unlock rule; isQuestDone answers whether a quest was handed in.
    template <class QuestDone>
    static bool ruleHolds(const OpenFunctionItemData& row, const OpenFunctionHeroState& hero,
                          QuestDone&& isQuestDone) {
        const int quest = questFor(row, hero.camp);
        const bool byLevel = hero.level >= row.level && (quest <= 0 || isQuestDone(quest));
        const bool byVip = row.viplevel != 0 && hero.vipLevel >= row.viplevel;
        return byLevel || byVip;
    }

private:
    OpenFunctionConfig();
    std::vector<OpenFunctionItemData> m_items;
    std::vector<GroupProppertyData> m_groups;
};
