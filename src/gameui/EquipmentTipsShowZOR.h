#pragma once
// The entry to the equipment tooltips: a piece of equipment beside the worn one, plain or
// with its suit, and the buttons that act on it.
class UI;
class ClientItem;
struct ItemData;
namespace pk {
struct PlayerEquipEnhanceInfo;
}

enum EquipInBagType {
    EquipInBag_Worn = 0,
    EquipInBag_Bag = 1,
    EquipInBag_View = 2,
    EquipInBag_Compare = 3,
    EquipInBag_Close = 4,
};

enum TipsType {
    Tips_Common = 0,
    Tips_Suit = 1,
};

class EquipmentTipsShowZOR {
public:
    static EquipmentTipsShowZOR* Instance();
    void init();
    void Unint();
    void ShowTipsForCommon(const ClientItem* item, UI* anchor, EquipInBagType where,
                           pk::PlayerEquipEnhanceInfo* enhance, TipsType kind, int suitCount);
    void ShowEquipmentCompareTips(const ClientItem* item, UI* anchor, EquipInBagType where, TipsType kind);
    void ShowEquipmentItem(const ItemData* row, UI* anchor, TipsType kind);
    const ClientItem* getCurrentClientItem() const;
    const ClientItem* getCurrentSuitClientItem() const;
};

// Closes tooltip panels; (nullptr, nullptr) closes every equipment tooltip and the
// where-to-get equipment panel.
void OnEquipTipsCloseUp(UI* button, void* userValue);
void OnActiveBtnUp(UI* button, void* data);
void OnDebusBtn(UI* button, void* userValue);
void OnBtnResloveEquipment(UI* button, void* data);
