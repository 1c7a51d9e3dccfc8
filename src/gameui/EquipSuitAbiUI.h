#pragma once
// A bonus tip over the character panel's equipment page ("equipitemtips_tz.ui"): the suit
// bonuses of the worn suits (three, five and eight pieces) or the whole-body strengthen bonus of
// the lowest strengthened slot. The character panel owns the open tips, one per kind.
#include <map>
#include <string>

#include "gameui/PlayerEquipAtrUI.h"

class UI;
class UIScrollView;

class EquipSuitAbiUI {
public:
    EquipSuitAbiUI();
    ~EquipSuitAbiUI();
    EquipSuitAbiUI(const EquipSuitAbiUI&) = delete;
    EquipSuitAbiUI& operator=(const EquipSuitAbiUI&) = delete;

    void Init();
    // Fills the tip of that kind from the worn pieces and the strengthen records.
    void setUIData(EquipAbiAddType kind);

    UI* getRoot() const { return m_pRoot; }
    UIScrollView* getList() const { return m_pList; }
    int getPlacement() const { return m_placement; }
    void setPlacement(int placement) { m_placement = placement; }
    // The two columns of the last fill (labels, values), line for line.
    const std::string& leftText() const { return m_left; }
    const std::string& rightText() const { return m_right; }

    // The suit lines of a suit summary (ascending suit id) and the strengthen lines of the
    // strengthen records.
    static void fillSuit(const std::map<int, EquipSuitInfo>& suits, std::string& left, std::string& right);
    static void fillStrengthen(std::string& left, std::string& right);

private:
    UI* m_pRoot = nullptr;  // retained while the tip lives
    int m_placement = 0;    // 0 at its own place, 2 moved below the other tip
    UIScrollView* m_pList = nullptr;
    std::string m_left;
    std::string m_right;
};

// One whole-body strengthen line: purple when active, grey otherwise.
void SetScrollInfoForEquipItem1(std::string& left, std::string& right, int value, const std::string& label,
                                bool active);
