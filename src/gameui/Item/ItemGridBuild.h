#pragma once
// Builds the grid of an item page or of the small bag: one cell layout inside a scroll view,
// and for every cell back the icon, quality frame, bound mark, arrows and cool-down cover that
// the page's ItemCell draws onto.

class UI;
class ItemCell;
class UIScrollView;

namespace itemgrid {

// How one grid looks; positions are from the scroll view's or the back's bottom-left corner.
struct GridLook {
    const char* cellLayout = "";  // layout of the cell backs
    const char* cellName = "";    // back names, with the cell number n = 1, 2, ...
    int count = 0;
    int location = 0;  // high 16 bits of a back's user data (-1: the bare index)
    int contentHeight = 0;
    int layoutX = 0;
    int layoutDropY = 0;    // the layout sits at (layoutX, scroll height - layoutDropY)
    bool alignTop = false;  // instead the first row meets the view's top edge
    float bindX = 4, bindY = 4;
    bool bindResized = true;  // the bound mark takes its image's size
    bool bindHidden = false;  // the bound mark starts hidden
    bool arrowsAndCD = true;  // arrows, time-limit badge and cool-down cover
    bool playEffect = true;   // play effect and the select sound on the back
};

// The layout as a free widget tree (not registered with the UI manager), or null.
UI* buildTree(const char* layoutFile);
// Adds the cell layout to the scroll view and binds its cells. Returns the cell layout (null
// when it cannot be built).
UI* buildGrid(UIScrollView* scroll, ItemCell* cells, int cellCount, const GridLook& look,
              void (*onTap)(UI*, void*));
// Hands cells[0 .. count) the widgets of the backs in a cell layout already in place; stops at
// the first missing back.
void bindGrid(UI* tree, ItemCell* cells, int cellCount, const GridLook& look, void (*onTap)(UI*, void*));
// Moves a root's "Selected" frame (80 x 80, touch ignored) into the cell layout.
UI* moveSelectionFrame(UI* root, UI* cellTree, bool hidden);
// Adds the empty item-line text "ItemShortInfoBack_Text" to a scroll view.
void addItemLine(UIScrollView* scroll);

}  // namespace itemgrid
