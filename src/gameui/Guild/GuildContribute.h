#pragma once
// The contribution dialog ("Guild_GiveRes.ui"): gold (gold and bound gold together) and stones
// (bag item 5023) given to the guild, each amount typed on the numeric keypad and confirmed in
// a box. Both amounts are 0 after every opening and closing. Main thread only.

#include "UI/UI/PanelLife.h"

class UI;
enum enMSG : int;

class CGuildContributeUI : public panelroot::Life<CGuildContributeUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_GiveRes.ui";
    static constexpr int kStoneItem = 5023;

    void open();
    void show(bool open);
    void resInit();
    void updateResDisplay();
    int getResGold() const { return m_gold; }
    void setResGold(int gold) { m_gold = gold; }
    int getResStone() const { return m_stone; }
    void setResStone(int stone) { m_stone = stone; }
    static UI* root();
    // The hero's gold and bound gold together (0 without a hero).
    static int heroGold();
    static int heroStones();

    static void clickResGold(UI* widget, void* data);
    static void clickResStone(UI* widget, void* data);
    static void resGoldInput(UI* root, int value);
    static void resStoneInput(UI* root, int value);
    static void onBtnContribute(UI* widget, void* data);
    static void resContributeClose(UI* widget, void* data);
    static void onMsgBoxContributeRes(enMSG answer, void* data1, void* data2);

private:
    int m_gold = 0;
    int m_stone = 0;
};
