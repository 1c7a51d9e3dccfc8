#pragma once
// The rows of the open-server events window's list area. Each builds its own widget tree from
// its layout; the window places the tree in its list area, which owns the widgets from then on,
// and keeps the row object until that kind's next build.

#include "protocol/player_fwd.h"

class UI;
struct OpenServerActiveData;
struct SevenDaysItem;

// What every row keeps: its widget tree and its description line (where the layout has one).
class COpenServerRow {
public:
    UI* getRoot() const { return m_root; }

protected:
    // Builds the tree once, sized by its child `sizeChild`, and empties the description
    // `descName` (null: none); false when already built or the layout gives no tree.
    bool build(const char* layout, const char* sizeChild, const char* descName);
    UI* m_root = nullptr;
    UI* m_desc = nullptr;
};

// A reward to claim (page kind 0).
class CActiveItem : public COpenServerRow {
public:
    static constexpr const char* kLayout = "KFHD_SL.ui";
    CActiveItem();
    void initUI();
    bool setData(OpenServerActiveData* row);

private:
    OpenServerActiveData* m_row = nullptr;
    UI* m_claim = nullptr;
    UI* m_status = nullptr;
    UI* m_cells[4] = {};
    UI* m_locks[4] = {};
};

// An exchange (page kind 2).
class CExhangeItem : public COpenServerRow {
public:
    static constexpr const char* kLayout = "KFHD_DH.ui";
    CExhangeItem();
    void initUI();
    bool setData(OpenServerActiveData* row);

private:
    UI* m_exchange = nullptr;
    UI* m_status = nullptr;
    UI* m_cell = nullptr;
    UI* m_lock = nullptr;
};

// A limited purchase (page kind 1).
class CBuyItem : public COpenServerRow {
public:
    static constexpr const char* kLayout = "KFHD_LB.ui";
    CBuyItem();
    void initUI();
    bool setData(OpenServerActiveData* row);

private:
    UI* m_buy = nullptr;
    UI* m_cell = nullptr;
    UI* m_lock = nullptr;
};

// A level-rush goal with its holder (page kind 3).
class CLevelItem : public COpenServerRow {
public:
    static constexpr const char* kLayout = "KFHD_CB.ui";
    CLevelItem();
    void initUI();
    bool setData(OpenServerActiveData* row, const pk::ChongBangData* entry);

private:
    UI* m_holder = nullptr;
    UI* m_cells[4] = {};
    UI* m_locks[4] = {};
};

// One place of the recharge ranking.
class CRechargeItem : public COpenServerRow {
public:
    static constexpr const char* kLayout = "KFHD_CZPH1.ui";
    CRechargeItem();
    void initUI();
    // `running`: the event has not ended, so no claim is offered yet.
    bool setData(const pk::rechargeRank* entry, bool running);
    // The two digit pictures of a place (0 and the place below 10); false for a place below 1.
    static bool rankDigits(int place, int& tens, int& ones);

private:
    UI* m_claim = nullptr;
    UI* m_status = nullptr;
    UI* m_cells[2] = {};
};

// Shows one reward in a cell; a null reward empties and hides the cell, an item the item table
// lacks leaves it empty but visible.
void setItemInfo(UI* cell, UI* lock, const SevenDaysItem* reward);

void OnBtnSendInfoToServer(UI* button, void* data);
void OnBtnToAwaredItem(UI* button, void* data);
