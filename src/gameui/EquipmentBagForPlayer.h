#pragma once
// The character panel's picker: the bag's hero equipment for one slot; the put-on button takes
// the worn piece off and puts the tapped one on.
#include "gameui/EquipChoseBag.h"

class UI;

class EquipmentBagForPlayer : public EquipChoseBag {
public:
    static EquipmentBagForPlayer* instance();
    ~EquipmentBagForPlayer() override = default;
    // The put-on button and the tabs of the picker's main widget.
    void SetUIBtn() override;
};

// The picker's cell callback: remembers and highlights the tapped piece.
void onBagEqiupItemCellClick1(UI* cell, void* data);
// The put-on button.
void OnBtnPutOnEquip(UI* button, void* data);
