/*
 * Turns the menu table into a list of MenuData in table order. forEachRow fills a MenuRow of plain
 * integers and strings, and the callback converts it and appends the result to the caller's
 * vector, which is emptied first so that repeated reads do not pile up.
 */
#include "common/MenuCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"

namespace {
// The table's integer form of the flag.
struct MenuRow {
    int buttonID = 0, isShowing = 0, Level = 0, mission_ID = 0, parent = 0, viplevel = 0;
    std::string name, iconPath;
};
}  // namespace

bool CMenuCfg::read(std::vector<MenuData>& out) {
    out.clear();
    using R = MenuRow;
    return withTable(kGroup, kTable, [&](const TTable& t) {
        forEachRow<R>(t,
                      {{{"buttonID", &R::buttonID},
                        {"isShowing", &R::isShowing},
                        {"Level", &R::Level},
                        {"mission_ID", &R::mission_ID},
                        {"parent", &R::parent},
                        {"viplevel", &R::viplevel}},
                       {{"name", &R::name}, {"iconPath", &R::iconPath}}},
                      [&](R& row) {
                          // isNewAnim and isNewFocus have no column and stay false here.
                          MenuData m;
                          m.buttonID = row.buttonID;
                          m.name = std::move(row.name);
                          m.isShowing = row.isShowing != 0;
                          // The suffix is added to an empty cell too, which then gives ".png" and
                          // not an empty path.
                          m.iconPath = row.iconPath + ".png";
                          m.Level = row.Level;
                          m.mission_ID = row.mission_ID;
                          m.parent = row.parent;
                          m.viplevel = row.viplevel;
                          out.push_back(std::move(m));
                      });
    });
}
