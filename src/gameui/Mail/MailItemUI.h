#pragma once
// The attachment picker ("Mail_Item.ui"): the bag's mailable items with the amount still free,
// a tooltip and a short description of the tapped item, an amount asked with the number box,
// and the item put into the writing window's slot.

#include "UI/UI/PanelLife.h"

class UI;
class ClientItem;

class CMailItemUI : public panelroot::Life<CMailItemUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCellsPerRow = 4;
    static constexpr int kRowStep = 105;

    virtual ~CMailItemUI() = default;
    virtual int getGridFlag() { return gridFlag; }
    virtual void setGridFlag(int slot) { gridFlag = slot; }

    void Load(int slot);
    void Show(bool show);
    bool isShow();
    void updateMailItem();
    void onSelect(UI* cell, const ClientItem* item);
    void Uninitialize();
    // The amount of the item not yet put into a slot.
    static int freeAmount(const ClientItem& item);
    UI* getRoot();

    int gridFlag = 0;
    long long chosenItemId = 0;
    long long chosenItemId2 = 0;
    UI* highlight = nullptr;
};

void OnBtnMailItemClose(UI* button, void* data);
void OnBtnSelectConfirm(UI* button, void* data);
void _selectItem(UI* cell, void* data);
void onInputItemNumber(UI* root, int n);
