// The become-stronger overview's growth rows in the built layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "UI/UI/UIData.h"

namespace fs = std::filesystem;

namespace {

bool loadOverview(UIDataGroup& group) {
    const fs::path file = fs::path(CONTENT_ASSETS) / "UI" / "bianqiang2.ui";
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return !bytes.empty() && group.LoadFromBytes("bianqiang2.ui", bytes.data(), bytes.size());
}

// The panel switches the meridian row off: it hides the row's button, its back and its bars 2
// and 3 and draws nothing into it. Anything else the layout gave the row (a full bar 1, a
// caption) would stay on the page as a finished-looking row without a value.
TEST(ContentStrongerRows, TheSwitchedOffMeridianRowHoldsOnlyWhatThePanelHides) {
    UIDataGroup group;
    ASSERT_TRUE(loadOverview(group));
    const std::set<std::string> hidden = {"button38", "jingmai_grow00", "jingmai_grow12", "jingmai_grow13"};
    std::set<std::string> row;
    for (const UIData& r : group.getRecords())
        if (r.name.rfind("jingmai_grow", 0) == 0 || r.name.rfind("button38", 0) == 0) row.insert(r.name);
    EXPECT_EQ(row, hidden);
}

// The rows the panel draws keep their three bars, so that each value gets its colour.
TEST(ContentStrongerRows, EveryDrawnRowHasItsThreeBars) {
    UIDataGroup group;
    ASSERT_TRUE(loadOverview(group));
    std::set<std::string> names;
    for (const UIData& r : group.getRecords()) names.insert(r.name);
    for (const char* prefix :
         {"qianghua_grow1", "shengpin_grow1", "zuoqi_grow1", "Jn_grow1", "VIP_grow1", "tianm_grow1"})
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(names.count(prefix + std::to_string(n))) << prefix << n;
}

}  // namespace
