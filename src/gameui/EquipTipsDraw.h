#pragma once
// Drawing steps shared by the plain and the suit equipment tooltips: placement, the slot,
// class, level, name and bound lines, the refine bar, the compare arrows and the attribute
// blocks. Each takes the panel's root and finds its widgets by name.
#include <string>

class UI;
class UIAnimation;
class UIDataGroup;
class ClientItem;
struct ItemData;
namespace pk {
struct PlayerEquipEnhanceInfo;
}

namespace equiptips {

// The widgets of a tooltip panel (owned by the UI tree); the price and description widgets
// may be absent from a layout, and so may "button31".
struct TipsWidgets {
    UI* tipsUI = nullptr;
    UI* nameText = nullptr;
    UIAnimation* iconUI = nullptr;
    UI* classText = nullptr;
    UI* slotText = nullptr;
    UI* levelText = nullptr;
    UI* bindText = nullptr;
    UI* equipStateText = nullptr;
    UI* strengthenText = nullptr;
    UI* fightPointText = nullptr;
    UI* priceText = nullptr;
    UI* showItemBtn = nullptr;
    UI* useBtn = nullptr;
    UI* takeOffBtn = nullptr;
    UI* decomposeBtn = nullptr;
    UI* sellBtn = nullptr;
    UI* getWayBtn = nullptr;
    UI* descText = nullptr;

    void hideButtons();
};

// Loads the layout as instance `tag`, hidden, makes the icon and finds and sets up the widgets.
// The close and take-off buttons carry `panelValue` (null for plain panels, 1 for suit panels);
// the close button's tag is `tag`.
void buildPanel(TipsWidgets& w, UIDataGroup& layout, int tag, void* panelValue);
void setText(UI* w, const std::string& text);

// Where the panel stands beside the anchor: at x0 + near when x0 + 700 passes the window's
// right edge (moved to x0 + far when that leaves room for `room` pixels), else at x0 + normal,
// with x0 the anchor's right edge; the window centre without an anchor.
struct Placement {
    int near, room, far, normal;
};
constexpr Placement kOwnedPlacement{-95, 680, 300, 250};
constexpr Placement kRowPlacement{-65, 630, 350, 300};
void place(UI* root, UI* anchor, const Placement& p);
// The window centre, moved right by the width of the root's "PanelType11" when `beside`.
void placeCentre(UI* root, bool beside);

// Shows or hides a named child of the root when it is there; brought to the front when shown.
void showChild(UI* root, const char* name, bool show);
void hideArrows(UI* root);

// The hero's camp and level; -1 without a hero.
int heroCamp();
int heroLevel();
// The class line may be worn by the hero's camp (10 is every class).
bool classFits(const ItemData& row);
// Arrows against the worn piece of the slot (its fight point 0 when the slot is empty), or
// "nuuse1" for a hero piece of another class. Equal fight points show nothing in the plain
// tooltip; the suit tooltip shows the up arrows for a hero piece and the down arrows for others.
void drawCompare(UI* root, const ClientItem& item, const ItemData& row, bool suitRules);

// Text number of the slot name, 0 for a slot the tables do not name.
int slotTextId(int itemType, int slotType);
std::string classLine(const ItemData& row);
std::string levelLine(const ItemData& row);
std::string nameLine(const ItemData& row);
std::string colourName(int quality, const std::string& name);
// The refine bar filled to `percent` and its grade name (grade bounded to the five names).
void drawRefine(UI* root, int percent);
void drawBound(UI* root, UI* bindText, bool bound);
void drawIcon(UI* icon, const ItemData& row);
void drawTitle(UI* root, int quality);
// The worn or not-worn label and the strengthen level out of 20.
void drawWornState(UI* stateText, UI* strengthenText, const ItemData& row, bool worn,
                   const pk::PlayerEquipEnhanceInfo* record);

// Vertical placement of the two column texts in an area: y = A - h + (fits ? fit : over) where
// a centred fit uses (A - h) / 2.
struct ColumnPlacement {
    bool centreWhenFits;
    int fit;
    int over;
};
// The names text is the area's width less nameInset wide, the values text less valueInset;
// both drawn at the text scale given (1 is the font's usual size).
void placeColumns(UI* area, const std::string& names, const std::string& values, bool scroll,
                  const ColumnPlacement& p, int nameInset, int valueInset, float scale = 1.f);

// What the attribute blocks show: an owned item (with its refine values and location) or a
// table row, and the strengthen record (may be null).
struct AttributeSource {
    const ClientItem* item;  // null for a table row
    const ItemData* row;
    const pk::PlayerEquipEnhanceInfo* record;
};
void buildBaseBlock(const AttributeSource& src, std::string& names, std::string& values);
void buildExtraBlock(const AttributeSource& src, std::string& names, std::string& values);
// Both blocks into a tooltip's "EquipInfoL1" (base) and "EquipInfoL2" (extra, scrolled); the
// extra block's placement differs between the plain and the suit tooltip.
void drawAttributeBlocks(UI* root, const AttributeSource& src, const ColumnPlacement& extra);
// The description with its first backslash-n turned into a line break; empty without one.
std::string descriptionText(const std::string& desc);

}  // namespace equiptips
