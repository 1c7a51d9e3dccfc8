#pragma once
// The plain equipment tooltip (layout "equipitemtips.ui"): one piece of equipment outside any
// suit, owned by the hero or a bare table row, with its buttons. Two instances stand side by
// side, the common one and the compare one; EquipmentTipsShowZOR routes to them.
#include <string>

#include "gameui/EquipTipsDraw.h"
#include "gameui/EquipmentTipsShowZOR.h"

class UI;
class ClientItem;
struct ItemData;
namespace pk {
struct PlayerEquipEnhanceInfo;
}

class EquipmentTipsZOR {
public:
    EquipmentTipsZOR() = default;
    ~EquipmentTipsZOR() { m_currentItem = nullptr; }

    void init(TipsTag tag);
    // Built from a layout already read (the common and the compare panel share one read).
    void init(TipsTag tag, UIDataGroup& layout);
    static const char* layoutFile();
    void unInit();
    void showEquipmentTips(const ClientItem* item, UI* anchor, EquipInBagType where,
                           pk::PlayerEquipEnhanceInfo* enhance);
    void showEquipmentTipsByItemData(const ItemData* row, UI* anchor);
    bool isShow() const;
    void IsCloseShowEquipmentTips();
    static int CaculateFightPoint(const ClientItem* item);
    void SetPlayerEquipManiTipsPosition();
    void SetEquipItemTipsPosition();
    void ClearTipsUIData();
    const ClientItem* getCurrentItem() const { return m_currentItem; }
    UI* getRoot() const { return m_w.tipsUI; }

private:
    const ClientItem* m_currentItem = nullptr;
    equiptips::TipsWidgets m_w;
};

// One attribute line in the names and values columns of an equipment tooltip. The strengthen
// bonus (base + extra) * rate / 10000 shows only for a non-zero base at location 6 (worn by the
// hero); `attribute` names the attribute for the caller and is not read.
void SetScrollViewInfoForTips(std::string& names, std::string& values, int base, int extra, int location,
                              std::string name, int attribute, int strengthenLevel, int slotType);
void SetScrollViewInfoForMountEquip(std::string& names, std::string& values, int value, std::string name);
void SetScrollViewInfoForExtraAbiInfo(std::string& names, std::string& values, int base, int extra,
                                      int location, std::string name, int attribute, int strengthenLevel,
                                      int slotType);
