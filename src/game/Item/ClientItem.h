#pragma once
// One of the hero's items as the client knows it: a local identifier (1, 2, 3 ... in a run,
// never reused) and a widened copy of the server's item record. Plain copyable data; ItemMgr
// owns the registered ones.

#include <array>

// The containers of the server record's `location`; 3 to 5 are unused.
enum ItemLocation {
    ItemLocation_Bag = 0,
    ItemLocation_Storage = 1,
    ItemLocation_TempBag = 2,
    ItemLocation_HeroEquip = 6,
    ItemLocation_MountEquip = 7,
    ItemLocation_PetEquip = 8,
    ItemLocation_ZORBag = 9,
};

enum ItemTypeKind {
    ItemType_Task = 10,
    ItemType_HeroEquip = 15,
    ItemType_PetEquip = 16,
    ItemType_MountEquip = 17,
};

struct ItemData;

namespace pk {
struct ItemInfo;
}

class ClientItem {
public:
    // The server's record with every narrow wire field widened to int (sign-extended).
    struct ServerItem {
        long long id = 0;
        int owner_type = 0;
        long long owner_id = 0;
        int location = 0;
        int cell = 0;
        int amount = 0;
        int item_data_id = 0;
        int param1 = 0;
        int param2 = 0;
        bool binded = false;
        int remain_time = 0;  // absolute expiry in server seconds, 0: none
        // Damage, defence, magic damage, magic defence, critical value, physical resistance.
        std::array<int, 6> refine_values{};
    };

    ClientItem() = default;
    ClientItem(int identifier, const pk::ItemInfo& info);

    int getIdentifier() const { return m_identifier; }
    ServerItem& getServerItem() { return m_item; }
    const ServerItem& getServerItem() const { return m_item; }
    // The item's row of table "item"; null for an id of 0 or below or without a row.
    const ItemData* getItemData() const;
    // A time-limited item whose expiry is not later than the server time.
    bool isExpired(double serverTime) const;

private:
    int m_identifier = 0;
    ServerItem m_item;
};
