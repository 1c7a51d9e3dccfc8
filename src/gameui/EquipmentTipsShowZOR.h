#pragma once
// The entry to the equipment tooltips: a piece of equipment beside the worn one, plain or
// with its suit, and the buttons that act on it.

#include "common/base/LifeStep.h"
class UI;
class ClientItem;
struct ItemData;
enum enMSG : int;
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

// A panel's instance number of its layout and the tag of its close button.
enum TipsTag {
    TipsTag_Common = 0,
    TipsTag_Compare = 1,
};

class EquipmentTipsZOR;
class CEquipmentSuitTips;

class EquipmentTipsShowZOR {
public:
    static EquipmentTipsShowZOR* Instance();
    void init();
    void Unint();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipmentTipsShowZOR::Unint, panelroot::When::Always>;
    void ShowTipsForCommon(const ClientItem* item, UI* anchor, EquipInBagType where,
                           pk::PlayerEquipEnhanceInfo* enhance, TipsType kind, int suitCount);
    void ShowEquipmentCompareTips(const ClientItem* item, UI* anchor, EquipInBagType where, TipsType kind);
    void ShowEquipmentItem(const ItemData* row, UI* anchor, TipsType kind);
    const ClientItem* getCurrentClientItem() const;
    const ClientItem* getCurrentSuitClientItem() const;
    EquipmentTipsZOR* getCommonTips() const { return m_common; }
    EquipmentTipsZOR* getCompareTips() const { return m_compare; }
    CEquipmentSuitTips* getCommonSuitTips() const { return m_commonSuit; }
    CEquipmentSuitTips* getCompareSuitTips() const { return m_compareSuit; }

    EquipmentTipsShowZOR(const EquipmentTipsShowZOR&) = delete;
    EquipmentTipsShowZOR& operator=(const EquipmentTipsShowZOR&) = delete;

private:
    EquipmentTipsShowZOR();
    ~EquipmentTipsShowZOR();

    EquipmentTipsZOR* m_common;
    EquipmentTipsZOR* m_compare;
    CEquipmentSuitTips* m_commonSuit;
    CEquipmentSuitTips* m_compareSuit;
};

// Closes tooltip panels; (nullptr, nullptr) closes every equipment tooltip and the
// where-to-get equipment panel.
void OnEquipTipsCloseUp(UI* button, void* userValue);
void OnActiveBtnUp(UI* button, void* data);
void OnDebusBtn(UI* button, void* userValue);
void OnBtnResloveEquipment(UI* button, void* data);
void OnResloveEquipment(enMSG answer, void* data1, void* data2);
// A table row of equipment (item types 15, 16, 17) in the common panel of its kind with the
// worn piece of its slot beside it; false (nothing shown) for any other row.
bool ShowEquipmentRowWithWorn(const ItemData* row, UI* anchor);
