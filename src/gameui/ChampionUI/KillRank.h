#pragma once
// The kill ranking of the master contest and the territory war: the players' kills in the
// map, the hero's own count and the button that leaves the map.
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

class CKillRankItem {
public:
    CKillRankItem();
    void init();
    void setData(int index, const pk::kungFuMasterKillInfo* record);
    UI* widget() const { return m_widget; }

private:
    UI* m_widget = nullptr;
};

class CKillRank : public panelroot::Life<CKillRank> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CKillRank();
    void init();
    // Shows or hides the ranking; `kind` -1 keeps the current list.
    void Show(bool show, int kind);
    static bool isShow();
    void updataKillRank(const pk::GS2U_KungFuMasterKillInfoResult* msg);
    void updateKillNum(const pk::GS2U_MyKillNum* msg);
    void unInit();
    UI* root() const { return m_root; }
    size_t rowCount() const { return m_rows.size(); }
    UI* rowWidget(size_t i) const { return i < m_rows.size() ? m_rows[i]->widget() : nullptr; }

private:
    CKillRank() = default;
    void clearRows();
    UI* m_root = nullptr;
    UI* m_list = nullptr;
    std::vector<CKillRankItem*> m_rows;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CKillRank::unInit, panelroot::When::Always>;
};

void onCloseKillRank(UI* widget, void* data);
void onExitMap(UI* widget, void* data);
void MsgExitMap(enMSG answer, void* userData1, void* userData2);
