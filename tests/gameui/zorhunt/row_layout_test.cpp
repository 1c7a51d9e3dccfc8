// The hunt result rows and the team editor's rows draw inside the cells their lists place
// them in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORTeam/ZORTeam.h"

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

class ZorHuntRowTest : public paneltest::PanelTest {};

TEST_F(ZorHuntRowTest, RowsDrawInsideTheirCells) {
    struct Case {
        const char* label;
        std::function<UI*()> build;
        const char* sizeWidget;
        eng::Point at;
    };
    CFightResultItem fight;
    CDiscoveryResultItem summary;
    CZORCombItem combination;
    CPetIconItem companion;
    const Case cases[] = {
        {"fight row", [&] { return fight.getUI(); }, "PanelBase21", eng::Point(2.f, 308.f)},
        {"summary row", [&] { return summary.getUI(); }, "PanelBase21", eng::Point(2.f, 156.f)},
        {"combination row", [&] { return combination.getUI(); }, "panel_21", eng::Point(2.f, 200.f)},
        {"companion cell", [&] { return companion.getUI(); }, "null2", eng::Point(134.f, 218.f)},
    };
    for (const Case& c : cases) {
        UI* row = c.build();
        const eng::Size size = sizeOf(row, c.sizeWidget);
        ASSERT_GT(size.height, 0.f) << c.label;
        expectRowInsideCell(row, c.at, static_cast<int>(size.width), static_cast<int>(size.height), c.label);
    }
}

}  // namespace
