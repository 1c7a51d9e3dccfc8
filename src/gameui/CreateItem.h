#pragma once
// The creation preview ("fabao_yulan.ui"): one cell per item that creating from a full
// talisman experience pool can give ("GridBase%d", in the table's order).

class UI;

class CCreateItem {
public:
    static CCreateItem* Instance();
    // The panel once built, else null; never builds it.
    static CCreateItem* existing();
    // The object, built or not: the store of the accessor and of existing().
    static CCreateItem& object();
    CCreateItem() = default;
    ~CCreateItem() { m_inited = false; }

    // Stays uninitialised (and is tried again) while the layout or the item list is missing.
    void Init();
    void UnInit() { m_inited = false; }
    bool isInitialised() const { return m_inited; }
    UI* root() const { return m_root; }
    void ShowMainUI(bool show);

private:
    bool m_inited = false;
    UI* m_root = nullptr;
};

void OnBtnToCloseCreateUI(UI* button, void* data);
