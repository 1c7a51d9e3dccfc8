#pragma once
// The unbinding page of the equipment window ("player_equipJB.ui", a root of its own): up to
// five bound pieces of equipment in five cells, the summed gold cost beside the hero's gold,
// and the request that asks the server to unbind them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"

class ClientItem;
class UI;

// One row of the table "decomposition": the gold that unbinding a piece at a refine step costs.
struct GoldforUnbind {
    int32_t itemId = 0;
    int32_t gold = 0;
    int32_t refineLevel = 0;
};

class CUnbindEquipUI : public panelroot::Life<CUnbindEquipUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCells = 5;

    // Reads the gold table and builds the page hidden (the in-game state's entry).
    void init();
    // The in-game state ends: the root is forgotten.
    void unint();
    // Hiding empties the cells and the total; showing writes the total and the hero's gold.
    void setvisible(bool show);
    void setSelectCellTag(int tag) { m_selectCell = tag; }
    int getSelectCell() const { return m_selectCell; }
    // Puts the piece into the selected cell (replacing what it held) and sums the cost again.
    void setSelectItemInfo(ClientItem* piece);
    // The gold of the first row for the item and refine step; 0 without one.
    int findGoldforitem(int itemId, int refineStep) const;
    // Asks the server to unbind the chosen pieces (nothing when none is chosen).
    void sendUnbindedMessage();
    void cleanAlldata();
    // Writes the total into "gold1" and the hero's gold into "gold2".
    void backTonormal();

    UI* getRoot() const { return m_root; }
    UI* getCell(int tag) const { return tag >= 0 && tag < kCells ? m_cells[tag] : nullptr; }
    int getTotal() const { return m_total; }
    const std::map<int32_t, int64_t>& getChosen() const { return m_chosen; }
    size_t goldRowCount() const { return m_gold.size(); }

    // The refine step of a piece: its refine percentage over 25, truncated.
    static int refineStep(const ClientItem* piece);

private:
    CUnbindEquipUI() = default;

    UI* m_root = nullptr;
    UI* m_cells[kCells] = {};
    int32_t m_selectCell = 0;
    std::map<int32_t, int64_t> m_chosen;  // cell tag -> server item id
    std::vector<GoldforUnbind> m_gold;
    int32_t m_total = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&CUnbindEquipUI::init, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CUnbindEquipUI::unint, panelroot::When::Always>;
};

// The five cells and the piece inside a filled cell: opens the bound-equipment picker.
void OnBtnSelectEquipmentUI(UI* widget, void* data);
// The unbind button.
void OnBtnClickUnBinded(UI* button, void* data);
