// The refine percentage, the splitting of escaped text lines and the two-column attribute lines.

#include "RefineFixture.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "gameui/EquipRefineText.h"

namespace {

using refinetest::info;
using refinetest::RefineTest;

// Checks the text helpers behind the refine page without going through its buttons: the percentage
// is read from items in the bag, and the string builders append to plain strings. The builders
// fill a names string and a values string in step, and the last test puts such a pair into the
// page's scroll view as two columns. The fixture is needed for the item table, the bag and that
// view.
class RefineText : public RefineTest {};

TEST_F(RefineText, PercentIsTheRefinedSumOverTheRangeWidthsInSinglePrecision) {
    bag({info(11, 2101, 1, 0), info(12, 7011, 1, 1)});
    struct Case {
        long long id;
        std::array<int, 6> values;
        int percent;
    };
    // 2101's widths add up to 100; 7011 has no ranges.
    const Case cases[] = {{11, {20, 20, 13, 0, 0, 0}, 52},
                          {11, {20, 20, 19, 0, 0, 0}, 58},
                          {11, {20, 20, 10, 0, 0, 0}, 50},
                          {11, {20, 20, 20, 20, 10, 10}, 100},
                          {11, {0, 0, 0, 0, 0, 0}, 0},
                          {11, {5, 5, 5, 5, 2, 3}, 25},
                          {12, {50, 50, 0, 0, 0, 0}, 0},
                          // Nothing bounds it: past the ranges, and below nothing.
                          {11, {50, 50, 50, 0, 0, 3}, 153},
                          {11, {-10, 0, 0, 0, 0, 0}, -10},
                          {11, {-20, -20, -13, 0, 0, 0}, -52}};
    for (const Case& c : cases) {
        ClientItem* it = item(c.id);
        ASSERT_NE(it, nullptr);
        it->getServerItem().refine_values = c.values;
        // The fraction is a float and is cut toward zero, not rounded. 53 of 100 is stored as
        // slightly less than 0.53, so it gives 52, and 59 gives 58 in the same way. Cutting toward
        // zero also turns -53 into -52, where rounding down would give -53.
        EXPECT_EQ(getEquipRefineLevel(it), c.percent) << c.values[2];
    }
    // An id without a table row has no ranges to divide by, so the result is 0 whatever points the
    // item carries. A null item gives 0 too.
    ClientItem unknown;
    unknown.getServerItem().item_data_id = 9999;
    unknown.getServerItem().refine_values = {10, 10, 10, 10, 10, 10};
    EXPECT_EQ(getEquipRefineLevel(&unknown), 0);
    EXPECT_EQ(getEquipRefineLevel(nullptr), 0);
}

TEST_F(RefineText, EscapedLinesBecomeWhiteItemsAndTheRemainderStays) {
    struct Case {
        std::string text, rest, out;
    };
    const std::string w = "<C=255,255,255>";
    const Case cases[] = {
        {"one\\ntwo\\nthree", "three", w + "one\n</C>" + w + "two\n</C>"},
        {"end\\n", "", w + "end\n</C>"},
        {"a\\n\\nb", "b", w + "a\n</C>" + w + "\n</C>"},
        {"real\nnewline", "real\nnewline", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text, out;
        // The first argument is both input and output: each finished line moves to the second, and
        // what follows the last separator stays behind. The separator is a backslash followed by
        // the letter n; a real newline is ordinary text. Two separators in a row give an empty
        // line.
        SplitStringForText(text, out);
        EXPECT_EQ(text, c.rest) << c.text;
        EXPECT_EQ(out, c.out) << c.text;
    }
}

TEST_F(RefineText, AttributeBuildersKeepTheColumnsLineForLine) {
    std::string names, values;
    // All three calls append, one line per column each time.
    SetScrollViewInfoForBaseAbi(names, values, 40, 0, "Attack");
    SetScrollViewInfoForAddAbi(names, values, 100, 20, 5, "Defence");
    char line[kRefineSummaryLineSize];
    // Also writes the line into the caller's buffer, with name and value together and without a
    // newline. The buffer has to hold kRefineSummaryLineSize characters.
    SetScrollViewInfoForNextQualityAbi(names, values, 77, "Magic", line);
    EXPECT_EQ(names,
              "<C=255,255,255>        Attack\n</C><C=58,179,255>        Defence\n</C>"
              "<C=255,147,31>        Magic\n</C>");
    EXPECT_EQ(
        values,
        "<C=255,255,255>40\n</C><C=58,179,255>120<C=0,255,0>(+5)</C>\n</C><C=255,147,31>77(T1529)\n</C>");
    EXPECT_STREQ(line, "<C=255,147,31>Magic:77(T1529)</C>");
}

TEST_F(RefineText, ShowingColumnsReplacesTheViewsContent) {
    auto* view = dynamic_cast<UIScrollView*>(m_page->getMainUI()->findUI("null8"));
    ASSERT_NE(view, nullptr);
    std::string names = "<C=255,255,255>a\n</C>", values = "<C=255,255,255>1\n</C>";
    SetScrollViewInfo(view, names, values);
    // The repeat is deliberate: if the old columns were kept, the view would hold four children
    // instead of two.
    SetScrollViewInfo(view, names, values);
    ASSERT_EQ(view->getChildrenCount(), 2u);
    EXPECT_TRUE(view->isVisible());
    // Names left in the view's width less 120, values right in its width less 15, both at the
    // default scale.
    struct Column {
        int index;
        int width;
    };
    for (const Column c : {Column{0, view->getWidth() - 120}, Column{1, view->getWidth() - 15}}) {
        auto* text = dynamic_cast<UIText*>(view->getChildren().at(c.index));
        ASSERT_NE(text, nullptr) << c.index;
        EXPECT_EQ(text->getWidth(), c.width) << c.index;
        EXPECT_FLOAT_EQ(text->getTextScale(), UIText::kDefaultTextScale) << c.index;
    }
}

}  // namespace
