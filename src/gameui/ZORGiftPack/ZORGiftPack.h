#pragma once
// The wheel bag window ("ZOR_XZPBG.ui"): the 49 cells of item location 9 that hold the lucky
// wheel's prizes until they are moved into the main bag, one by one or all at once. The cells
// are the bag's own (its location-9 page builds them into `PanelBase31`); the bag writes the
// chosen cell here.

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

class CZORGiftPack : public panelroot::Life<CZORGiftPack> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCells = 49;

    void Init();
    void UnInit();
    void Show(bool show);
    static void ZORGiftPackBtn(UI* widget, void* data);
    void SendSoloGet();
    void SendAllGet();
    void CloseSelectCell();

    void setSelectedCell(int cell) { m_selectedCell = cell; }
    int getSelectedCell() const { return m_selectedCell; }
    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UIScrollView* getList() const { return m_list; }

private:
    CZORGiftPack() = default;
    static constexpr auto kBuildStep = &CZORGiftPack::Init;
    static constexpr auto kReleaseStep = &CZORGiftPack::UnInit;
    int m_selectedCell = -1;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORGiftPack::UnInit>;
};
