#pragma once
// The companion window ("ZOR_BASE.ui"): its pages, the companion's worn equipment (a copy per
// slot type) and the shop page's timers. Inline bodies are stand-ins until the window is built.
#include <map>
#include <vector>

#include "gameui/Item/ClientItem.h"
#include "protocol/player.h"

struct PlayerPetData;

// Pages of the companion window.
enum ZOR_PAGE_TYPE {
    ZOR_PAGE_CHARACTER = 1,  // personality
    ZOR_PAGE_GIFT = 2,
    ZOR_PAGE_HUDONG = 3,  // interaction
    ZOR_PAGE_CHANGE = 4,
    ZOR_PAGE_SHOP = 6,
    ZOR_PAGE_ACHIEVE = 7,
    ZOR_PAGE_COMBINATION = 9,
    ZOR_PAGE_DISCOVERY = 10,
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
    void close() {}
    void unInit() {}
    void UpdatePutOn() {}
    void UpdateData(const PlayerPetData&) {}
    void Update_Change_Page() {}
    void Update_EquipCard_Page() {}
    void clearCardList() {}
    void selectCard(int) {}
    void setChangeCoolTime(float) {}
    int getSelectPetID() const { return 0; }
    float getShopTime1() const { return 0.f; }
    float getShopTime2() const { return 0.f; }
    float getShopTime3() const { return 0.f; }
    int getFreeUsedCount() const { return 0; }
    int getZORBuyType() const { return 0; }
    void setZORBuyType(int) {}
    void updateZORShop(pk::GS2U_LuckyDrawInfo*) {}
    const std::vector<pk::giftItemInfo>& getShopGiftItem() const { return m_gifts; }
    void updatePetData(pk::GS2U_PetPropertyResult*) {}
    void OnChangePetComebackModel(pk::ChangePetComebackModel*) {}
    bool isCanOpenRenWuPage() const { return false; }
    // Sends the fighting companion to rest when it is the one out in the world.
    void onXiuXiBtn();
    void clear() { m_equips.clear(); }

private:
    std::map<int, ClientItem> m_equips;
    std::vector<pk::giftItemInfo> m_gifts;
};
