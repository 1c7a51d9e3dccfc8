#pragma once
// The companion window's store of the companion's worn equipment, a copy per slot type. The
// window itself comes with the companion subsystem.
#include <map>

#include "gameui/Item/ClientItem.h"

// Pages of the companion window.
enum ZOR_PAGE_TYPE {
    ZOR_PAGE_HUDONG = 3,  // interaction
    ZOR_PAGE_CHANGE = 4,
};

class ZORUI {
public:
    static ZORUI* instance();
    void setEquip(const ClientItem* item);
    ClientItem* get_ZOR_Equip_by_Type(int slotType);
    void delEquip(const ClientItem* item);
    // The level of the companion at fight location 1, -1 without one.
    int getZORLevel() const { return -1; }
    void UpdatePage();
    // The window and its pages come with the companion subsystem.
    bool isOpen() const { return false; }
    void open() {}
    void setCurrentPage(int) {}
    void switchPage(int) {}
    void openChangeName() {}
    void isOpenZORShop(bool) {}
    void Update(float) {}
    // The window's automatic-return setting for the companion; off until the window keeps it.
    bool getPetComebackAuto() const { return false; }
    void SetSFXPutOnEquip(int slotType);
    // Sends the fighting companion to rest when it is the one out in the world.
    void onXiuXiBtn();
    void clear() { m_equips.clear(); }

private:
    std::map<int, ClientItem> m_equips;
};
