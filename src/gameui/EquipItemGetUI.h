#pragma once
// The material source popup ("equipitemtips4.ui"): where a lacking quality-up material comes
// from, one get-way row per producer map and the raise-quality or resolve row.
#include <vector>

#include "UI/UI/PanelLife.h"

class CEquipGetWayDataUI;
class UI;
struct ItemData;

class EquipItemGetUI : public panelroot::Life<EquipItemGetUI> {
    friend struct panelroot::LifeAccess;

public:
    ~EquipItemGetUI();
    void init();
    void UnInit();
    void isShowMainUI(bool show, const ItemData* item);
    void setData(const ItemData* item);

    UI* getRoot() const { return m_root; }
    UI* getNameLabel() const { return m_name; }
    const std::vector<CEquipGetWayDataUI*>& getRows() const { return m_rows; }

private:
    void clearRows();
    void addRow(UI* list, CEquipGetWayDataUI* row, int placed, const ItemData& item);

    UI* m_root = nullptr;
    UI* m_name = nullptr;
    bool m_nameShown = false;
    std::vector<CEquipGetWayDataUI*> m_rows;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&EquipItemGetUI::UnInit, panelroot::When::Always>;
};

void OnBtnCloseItemUI(UI* button, void* data);
