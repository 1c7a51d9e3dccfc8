// The achievement rows and the combination blocks draw inside the cells their lists place
// them in.
#include <gtest/gtest.h>

#include <string>

#include "PanelEnv.h"
#include "UI/UI/UI.h"

namespace {

// A row placed at `at` in a list that stands at (40, 30) on the screen: every widget of the row
// must lie inside the w x h cell whose bottom-left corner is there.
void expectRowInsideCell(UI* row, eng::Point at, int w, int h, const std::string& label) {
    ASSERT_NE(row, nullptr) << label;
    ASSERT_GT(row->getChildrenCount(), 0u) << label;
    UI* list = UI::node();
    list->retain();
    list->setPosition(eng::Point(40.f, 30.f), false);
    row->retain();
    if (row->getParent()) row->getParent()->removeChild(row, false);
    list->addChild(row);
    row->release();
    row->setPosition(at, false);
    const eng::Rect cell(40.f + at.x, 30.f + at.y, static_cast<float>(w), static_cast<float>(h));
    for (eng::Node* child : row->getChildren()) {
        UI* widget = UI::asUI(child);
        if (!widget) continue;
        const eng::Rect r = widget->getGlobalRect();
        EXPECT_TRUE(r.origin.x >= cell.origin.x - 0.5f && r.origin.y >= cell.origin.y - 0.5f &&
                    r.origin.x + r.size.width <= cell.origin.x + cell.size.width + 0.5f &&
                    r.origin.y + r.size.height <= cell.origin.y + cell.size.height + 0.5f)
            << label << ": " << widget->getName() << " at (" << r.origin.x << ", " << r.origin.y << ") "
            << r.size.width << " x " << r.size.height << ", cell at (" << cell.origin.x << ", "
            << cell.origin.y << ") " << w << " x " << h;
    }
    list->release();
}

// The cell's size: the widget the panel sizes the row by.
eng::Size sizeOf(UI* row, const char* widget) {
    UI* w = row ? row->findUI(widget) : nullptr;
    return w ? eng::Size(static_cast<float>(w->getWidth()), static_cast<float>(w->getHeight()))
             : eng::Size(0.f, 0.f);
}

class ZorAchieveRowTest : public paneltest::PanelTest {};

TEST_F(ZorAchieveRowTest, RowsDrawInsideTheirCells) {
    struct Case {
        const char* layout;
        const char* sizeWidget;  // null: the block's own extent, title and lines
        int w, h;
        eng::Point at;
    };
    // An achievement row takes 75 pixels of its list, a combination block 182 at the top.
    const Case cases[] = {
        {"ZOR_SJCJList.ui", "panel", 0, 0, eng::Point(0.f, 325.f)},
        {"ZOR_ZHJCList.ui", nullptr, 600, 170, eng::Point(10.f, 218.f)},
    };
    for (const Case& c : cases) {
        UI* holder = UI::node();
        holder->retain();
        // Loaded under a parent, as the pages do.
        UI* row = holder->loadChild(c.layout);
        int w = c.w, h = c.h;
        if (c.sizeWidget) {
            const eng::Size size = sizeOf(row, c.sizeWidget);
            w = static_cast<int>(size.width);
            h = static_cast<int>(size.height);
        }
        ASSERT_GT(h, 0) << c.layout;
        expectRowInsideCell(row, c.at, w, h, c.layout);
        holder->release();
    }
}

}  // namespace
