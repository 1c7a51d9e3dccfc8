#pragma once
// One square of an item grid: which item (by local identifier) it shows, the container and
// index it stands for, whether it is open, locked or selected, and the widgets it draws the
// item onto. The page that builds the grid hands it the widgets; any of them may be null.
// Beside it stand the drawing helpers every panel uses for item icons.
#include "engine/Geometry.h"

class UI;
class UIAnimation;
class CProgressBar;
class ClientItem;
struct ItemData;

class ItemCell {
public:
    ItemCell() = default;

    int getIdentifier() const { return m_identifier; }
    int getLockID() const { return m_lockID; }
    bool isLocked() const { return m_lockID != 0; }
    int getCell() const { return m_cell; }
    bool getEnable() const { return m_enable; }
    int getPage() const { return m_page; }
    UI* getUIBack() const { return m_uiBack; }
    bool isExpired() const { return m_expired; }
    bool isSelected() const { return m_selected; }
    // Resolved through the registry, so a destroyed item reads as an empty cell.
    ClientItem* getClientItem() const;
    const ItemData* getItemData() const;

    // Empties the cell (no lock, not selected), hides the icon and redraws.
    void reset(int location, int cell);
    void setIdentifier(int identifier, bool redraw);
    void setEnable(bool enable);
    void setLockID(int id);
    void setSelected(bool selected) { m_selected = selected; }
    void setCell(int cell) { m_cell = cell; }
    void setPage(int location) { m_page = location; }
    void setExpired(bool expired) { m_expired = expired; }

    // The widgets of the grid (borrowed).
    void setUIBack(UI* w) { m_uiBack = w; }
    void setIcon(UI* w) { m_icon = w; }
    void setLockMark(UI* w) { m_lockMark = w; }
    void setBindMark(UI* w) { m_bindMark = w; }
    void setArrow(UI* w) { m_arrow = w; }
    void setLimitBadge(UI* w) { m_limitBadge = w; }
    void setQualityAnim(UIAnimation* w) {
        m_qualityAnim = w;
        m_animQuality = 0;
    }
    void setCDBar(CProgressBar* w) { m_cdBar = w; }
    // Takes the widgets of one cell of a grid layout from its back widget: the icon is the
    // back's child named like the back; inside the icon the animation "ItemQualityIcon", the
    // lock "ItemBindLockIcon" and two "ArrowIcon" (the first the arrow, the second the
    // time-limit badge); the cool-down bar is the back's first progress-bar child. Missing
    // widgets stay null.
    void bindWidgets(UI* back);
    UI* getIcon() const { return m_icon; }
    UI* getBindMark() const { return m_bindMark; }
    UI* getArrow() const { return m_arrow; }
    UI* getLimitBadge() const { return m_limitBadge; }
    UIAnimation* getQualityAnim() const { return m_qualityAnim; }
    CProgressBar* getCDBar() const { return m_cdBar; }

    // Draws the item (or the empty or closed cell) onto the widgets.
    void updateUI();
    // 0 when the hero may use the item; otherwise a refusal code the callers turn into texts.
    int canUse() const;
    bool canPileByItemCell(ItemCell* other, int& moved, int& left) const;
    void update(float dt);
    eng::Vec2 getCellPos() const;
    const char* getLogString(bool full) const;

private:
    int m_identifier = 0;
    int m_lockID = 0;
    int m_cell = 0;
    bool m_enable = false;
    int m_page = 0;
    UI* m_uiBack = nullptr;
    UI* m_icon = nullptr;
    UI* m_lockMark = nullptr;
    UI* m_bindMark = nullptr;
    UI* m_arrow = nullptr;
    UI* m_limitBadge = nullptr;
    UIAnimation* m_qualityAnim = nullptr;
    CProgressBar* m_cdBar = nullptr;
    bool m_expired = false;
    bool m_selected = false;
    int m_animQuality = 0;  // the quality m_qualityAnim plays now, 0: none yet
};

// Whether an item made for class `usePlayerClass` fits a hero of that camp: the same class,
// or 10 (every class); when using an item also 5.
bool ItemClassFitsCamp(int usePlayerClass, int camp, bool forUse);

// Touch callback of a cell widget; the user data is the item's local identifier.
void onBtnItemCellDown(UI* widget, void* identifier);
// The animated quality frame on an item icon (quality 0 or no row: removed).
void SetQualityAnim(UI* parent, UIAnimation* ignored, const ItemData* item, int tag, float scaleX,
                    float scaleY);
// Base point plus the first four refine values plus twice the last two.
int CaculateFightPoint(const ClientItem* item);
// A free widget tree built by hand from a layout file (its name and flags, one child per
// record, not shifted for the window's edges), or null.
UI* getUI(const char* layoutFile);
// Per-frame function of a cell's back widget: the cool-down cover. Always false, so the
// back's own update and its children go on.
bool ItemCDUpdateFun(UI* back, float dt);
// A reward or cost slot: icon, quality frame, tooltip on tap and a count against the bag.
void setBonusItem(UI* slot, int itemDataId, int count, bool showOwned);
