#pragma once
// The item templates ("item" group, table "item"), loaded on the engine's resource thread and
// published whole: until the load has finished every lookup finds nothing.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Ref.h"

struct ItemData {
    int id = 0;
    int Group_ID = 0;
    int itemType = 0;
    int detailedType = 0;
    int usePlayerClass = 0;
    int UseSpriteID = 0;
    std::string name;
    std::string iconFile;  // "eq%d.png" for item types 15, 16, 17, else "i%d.png", from "iconPath"
    std::string desc;
    int maxAmount = 0;
    int useMaxCount = 0;
    int level = 0;
    int price = 0;
    int quality = 0;
    int cdTime = 0;
    int cdTypeID = 0;
    int dailyCDTypeID = 0;
    int dailyCDCount = 0;
    int bindType = 0;
    int usefulLife = 0;
    int needSaveLog = 0;  // column "needSaveLog " (with its trailing blank)
    int operate = 0;
    int needBrodcast = 0;
    int Buy_Type = 0;
    int Buy_Price = 0;
    int Sale_Type = 0;
    int isQuestItem = 0;
    std::string LvUp_Message;  // read as a string key; no reader uses it
    int On_Off_Strengthen = 0;
    int shengpin_money = 0;
    int Atk_Delay = 0;
    int BaseMax_HP = 0;
    int Damage = 0;
    int Def = 0;
    int Mdamage = 0;
    int MDef = 0;
    int Strength = 0;
    int Intelligence = 0;
    int Dexterity = 0;
    int Vitality = 0;
    int Damage_Add_Min = 0;
    int Damage_Add_Max = 0;
    int Def_Add_Min = 0;
    int Def_Add_Max = 0;
    int MDamage_Add_Min = 0;
    int MDamage_Add_Max = 0;
    int Mdef_Add_Min = 0;
    int Mdef_Add_Max = 0;
    int BaseCritical_Value_Min = 0;
    int BaseCritical_Value_Max = 0;
    int BasePhysic_Res_Min = 0;
    int BasePhysic_Res_Max = 0;
    int BaseCritical_hurt = 0;
    int Speed = 0;
    int Base_point = 0;
    int useType = 0;
    int useParam1 = 0;
    int useParam2 = 0;
    int useParam3 = 0;
    int useParam4 = 0;
    int getway = 0;
    int shengpin_RLevel = 0;
    int shengpin_NeedItem = 0;
    int shengpin_NeedNum = 0;
    int producer1 = 0;
    int producer2 = 0;
    int producer3 = 0;
    int shengpin_MaxQ = 0;
    int suitid = 0;
    int apply = 0;
    int elixirValue = 0;
    int elixirMax = 0;
    int itemsex = 0;
};

class ItemCfg : public eng::Ref {
public:
    using ItemMap = std::map<int, ItemData>;

    // Built on the first call, which posts the background load.
    static ItemCfg* instance();

    // An empty table; postLoad() or init() fill it.
    ItemCfg();
    ~ItemCfg() override;

    // Posts the load job ("skill", so the callback worker takes it) to the resource thread.
    void postLoad();

    const ItemData* findItemDataByID(int id) const;
    const ItemData* findItemNextQualityByID(int id) const;
    const ItemData* findItemByTypeAndLevel(int itemType, int level) const;
    const ItemMap& getItemCfgMap() const { return *m_items.load(std::memory_order_acquire); }

    bool isCanTrade(int id) const { return allows(id, 1); }
    bool isCanDiscard(int id) const { return allows(id, 2); }
    bool isCanMail(int id) const { return allows(id, 4); }
    bool isCanSale(int id) const { return allows(id, 8); }
    bool isCanSell(int id) const { return allows(id, 16); }

    bool verifyItemData(const ItemData& data) const { return true; }
    // Builds the rows privately and publishes them when done. Any thread.
    bool init(const char* group);
    // The load job's callback.
    void Load(const char* unused);

private:
    bool allows(int id, int bit) const;
    // With `over`, publishes only while the lookups still show `over`: the background load
    // never covers rows published while it read.
    bool load(const char* group, const ItemMap* over);

    std::atomic<const ItemMap*> m_items;
    // What the lookups showed when the first-use load was queued: a table an `init` published
    // before that load ran is newer, and it leaves it.
    std::atomic<const ItemMap*> m_queuedOver{nullptr};
    // Every map ever published stays alive with the table, so a row pointer never dangles.
    std::mutex m_keepMutex;
    std::vector<std::unique_ptr<ItemMap>> m_keep;
};

// Display name of an item type (UI texts), "" for types without one.
std::string getItemTypeName(int itemType);

struct ItemResolveData {
    int item_id = 0;
    int item1 = 0, min1 = 0, max1 = 0;
    int item2 = 0, min2 = 0, max2 = 0;
    int item3 = 0, min3 = 0, max3 = 0;
};

// Items an item resolves into (group "itemResolve", table "sign"). Nothing creates it yet.
class ItemResolveCfg {
public:
    ItemResolveCfg() { init("itemResolve"); }
    bool init(const char* group);
    const std::map<int, ItemResolveData>& getMap() const { return m_map; }

private:
    std::map<int, ItemResolveData> m_map;
};
