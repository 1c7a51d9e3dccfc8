#pragma once
// The wheel bag window ("ZOR_XZPBG.ui"): the 49 cells of item location 9 that hold the lucky
// wheel's prizes until they are moved into the main bag, one by one or all at once. The cells
// are the bag's own (its location-9 page builds them into `PanelBase31`); the bag writes the
// chosen cell here.

class UI;
class UIScrollView;

class CZORGiftPack {
public:
    static constexpr int kCells = 49;

    // Builds the window until it is built.
    static CZORGiftPack* instance();
    // The panel once built, else null; never builds it.
    static CZORGiftPack* existing();
    // The object, built or not: the store of the accessor and of existing().
    static CZORGiftPack& object();
    void Init();
    void UnInit();
    void Show(bool show);
    static void ZORGiftPackBtn(UI* widget, void* data);
    void SendSoloGet();
    void SendAllGet();
    void CloseSelectCell();

    void setSelectedCell(int cell) { m_selectedCell = cell; }
    int getSelectedCell() const { return m_selectedCell; }
    bool isInit() const { return m_initialised != 0; }
    UI* getRoot() const { return m_root; }
    UIScrollView* getList() const { return m_list; }

private:
    CZORGiftPack() = default;
    int m_selectedCell = -1;
    int m_initialised = 0;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
};
