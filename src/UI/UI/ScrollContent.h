#pragma once
// Placing a layout loaded into a scroll view: its widgets keep the design area's offsets, so a
// fixed drop below the view's top leaves rows above the view or an empty band and a limit that
// runs past the last row.

class UI;
class UIScrollView;

namespace scrollcontent {

// Moves `content` (a child of `view`) so that its highest widget's top lies `gap` below the
// view's top edge, with its lowest widget at the layout's origin so the scroll limit ends at
// that widget; the view opens at the top. Returns false when the layout has no widgets.
bool alignTop(UIScrollView* view, UI* content, int gap = 4);

}  // namespace scrollcontent
