#pragma once
// The popup that lists every visible buff of one character ("Bufflist.ui"): beneficial buffs
// in the first row, the others in the second, twelve to a row, each with its remaining time,
// and the name and description of the one tapped. It refreshes itself every frame and closes
// when its character goes.

#include "UI/UI/PanelLife.h"

class Charactor;
class UI;

// Built again once the UI manager holds another root under its file.
class BuffListUI : public panelroot::Life<BuffListUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "Bufflist.ui";
    static constexpr int kColumns = 12;

    void init();
    void unInit();
    void Open(Charactor* who, int x, int y);
    void Close();
    void update(float dt);
    void onSelectBuff(int index);
    Charactor* getShowBuffCharactor() const { return m_pShown; }
    void setShowBuffCharactor(Charactor* who) { m_pShown = who; }

    UI* getRoot() const { return m_pRoot; }
    // Grid 0-11 of the first row, 12-23 of the second.
    UI* grid(int index) const;
    UI* icon(int index) const;
    int gridBuff(int index) const;
    UI* marker() const { return m_pMarker; }
    UI* nameLabel() const { return m_pName; }
    UI* describeLabel() const { return m_pDescribe; }

private:
    BuffListUI() = default;
    bool rootGone() const;

    UI* m_pRoot = nullptr;
    UI* m_pGrid[2][kColumns] = {};
    UI* m_pIcon[2][kColumns] = {};
    int m_buff[2][kColumns] = {};
    UI* m_pMarker = nullptr;
    UI* m_pName = nullptr;
    UI* m_pDescribe = nullptr;
    Charactor* m_pShown = nullptr;
    bool m_bWarned = false;
};

void onBuffListUICloseBtnUP(UI* ui, void* data);
void onBuffListBuffIconUP(UI* ui, void* data);
bool onBuffListUIUpdate(UI* ui, float dt);
