#pragma once
// The suit equipment tooltip (layout "equipitemtips3.ui"): a piece of a suit like the plain
// tooltip, plus the suit's name, the worn-piece count and its bonuses by tier.
#include <string>

#include "gameui/EquipTipsDraw.h"
#include "gameui/EquipmentTipsShowZOR.h"

class UI;
class ClientItem;
struct ItemData;
namespace pk {
struct PlayerEquipEnhanceInfo;
}

class CEquipmentSuitTips {
public:
    CEquipmentSuitTips() = default;
    ~CEquipmentSuitTips() { currentItem = nullptr; }

    void init(TipsTag tag);
    // Built from a layout already read (the common and the compare panel share one read).
    void init(TipsTag tag, UIDataGroup& layout);
    static const char* layoutFile();
    void unInit();
    void showEquipmentSuitTips(const ClientItem* item, UI* anchor, EquipInBagType where,
                               pk::PlayerEquipEnhanceInfo* record, int suitCount);
    void showEquipmentSuitTipsByItemData(const ItemData* row, UI* anchor);
    bool isShow() const;
    void IsCloseShowEquipmentSuitTips();
    void ClearSuitTipsUIData();
    static int CaculateFightPoint(const ClientItem* item);
    void SetPlayerEquipSuitManiTipsPosition();
    void SetEquipItemSuitTipsPosition();
    const ClientItem* getCurrentItem() const { return currentItem; }
    UI* getRoot() const { return m_w.tipsUI; }

private:
    // The bonus list into "null16"; a count below 0 for a table row.
    void drawSuitList(const ItemData& row, int count);

    const ClientItem* currentItem = nullptr;
    equiptips::TipsWidgets m_w;
};

// One suit bonus line: green with the value when active, grey otherwise.
void SetScrollViewInfoForEquipSuit(std::string& left, std::string& right, int value, std::string label,
                                   bool active);
