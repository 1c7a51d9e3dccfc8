// The where-to-get equipment panel with its rows, trail and quality-up preview, and the
// material source popup.

#include <gtest/gtest.h>

#include "GetwayEnv.h"
#include "gameui/EquipmentMainUI.h"

namespace {

using namespace getwaytest;

// Quality line 500..503 of hero equipment (max quality 3): 500 base with producer 9, 501 none,
// 502 producers 0/5/7, 503 producer 7; 503 needs material 8000 x2 from 502. Companion piece
// 600..601, material 8000 (producers 0, 5, 7) and 8100 (base of its own group, no producer).
const std::vector<Row> kRows = {
    {500, 500, 15, 0, 1, 10, 0, 3, 10, 9, 0, 0, 8000, 1, 0, 0},
    {501, 500, 15, 0, 1, 10, 1, 3, 20, 0, 0, 0, 8000, 1, 0, 0},
    {502, 500, 15, 0, 1, 10, 2, 3, 30, 0, 5, 7, 8000, 2, 0, 0},
    {503, 500, 15, 0, 1, 10, 3, 3, 40, 7, 0, 0, 8000, 2, 0, 0},
    {600, 600, 16, 0, 0, 10, 0, 1, 10, 5, 0, 0, 0, 0, 0, 0},
    {601, 600, 16, 0, 0, 10, 1, 1, 20, 5, 0, 0, 0, 0, 0, 0},
    {8000, 7990, 1, 0, 0, 1, 0, 0, 0, 0, 5, 7, 0, 0, 0, 0},
    {8100, 8100, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

class EquipWay : public GetwayTest {
protected:
    void SetUp() override {
        GetwayTest::SetUp();
        items(kRows);
        panel = CGetEquipWayUI::instance();
        ASSERT_NE(panel->getMainUI(), nullptr);
        CEquipQualityUPDataUI::instance();
    }
    static const ItemData* row(int id) { return ItemCfg::instance()->findItemDataByID(id); }
    // Per row: the label's text without colours and its tag.
    std::vector<std::pair<std::string, int>> labels(const std::vector<CEquipGetWayDataUI*>& rows) {
        std::vector<std::pair<std::string, int>> out;
        for (CEquipGetWayDataUI* r : rows)
            out.push_back({plain(r->getLabel()->getText()), r->getLabel()->getTag()});
        return out;
    }
    std::vector<int> slotItems() {
        std::vector<int> out;
        for (CEquipGetWayDataUI* r : panel->getRows())
            out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(r->getSlot()->getUserData())));
        return out;
    }
    std::vector<std::pair<int, bool>> trail() {
        std::vector<std::pair<int, bool>> out;
        for (const auto& [at, e] : panel->getTrail()) out.push_back({e.itemId, e.pinned});
        return out;
    }
    // A tap on an item widget as the tooltips, the trail and the rows give it.
    void tapItem(int id, showType type, bool fromTooltip) {
        UI* w = UI::node();
        w->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
        w->setTag(type);
        OnBtnShowEquip(w, reinterpret_cast<void*>(static_cast<intptr_t>(fromTooltip ? 1 : 0)));
    }
    CGetEquipWayUI* panel = nullptr;
};

TEST_F(EquipWay, LowerQualityViewSkipsVersionsWithoutProducer) {
    panel->showGetWay(row(503), ShowType_LowerQuality);
    EXPECT_TRUE(panel->getMainUI()->isVisible());
    // 503 (producer 7), 502 has no producer1, 501 none, 500 (producer 9).
    EXPECT_EQ(slotItems(), (std::vector<int>{503, 500}));
    EXPECT_EQ(labels(panel->getRows()), (std::vector<std::pair<std::string, int>>{{"Keep", 0}, {"Moor", 0}}));
    // Placed top down, two pixels apart.
    const auto& rows = panel->getRows();
    EXPECT_GT(rows[0]->getUI()->getPosition().y, rows[1]->getUI()->getPosition().y);
}

TEST_F(EquipWay, ProducerViewEndsWithRaiseOrResolve) {
    struct Case {
        int item;
        std::vector<std::pair<std::string, int>> rows;
    } cases[] = {
        {502, {{"Cave", 0}, {"Keep", 0}, {"T2308", -1}}},  // hero piece: raise the quality
        {500, {{"Moor", 0}}},                              // the base of its group: no last row
        {601, {{"Cave", 0}, {"T2476", -2}}},               // companion piece: resolve
    };
    for (const Case& c : cases) {
        panel->showGetWay(row(c.item), ShowType_Producer);
        EXPECT_EQ(labels(panel->getRows()), c.rows) << c.item;
    }
}

TEST_F(EquipWay, MapRowsColourByEntryLevelAndRefuseTooLowHeroes) {
    panel->showGetWay(row(502), ShowType_Producer);
    const auto& rows = panel->getRows();
    ASSERT_EQ(rows.size(), 3u);
    // Hero level 30: Cave (20) green, Keep (40) red.
    EXPECT_EQ(rows[0]->getLabel()->getText(), "<C=0,255,0>Cave</C>");
    EXPECT_EQ(rows[1]->getLabel()->getText(), "<C=255,0,0>Keep</C>");
    EXPECT_EQ(rows[1]->getUI()->findUI("level")->getText(), "<C=255,0,0>40</C>");
    press(rows[1]->getLabel());
    EXPECT_EQ(tips(), std::vector<std::string>{"from level 40"});
}

TEST_F(EquipWay, BaseWithoutProducerNeverOpens) {
    panel->showGetWay(row(8100), ShowType_Producer);
    EXPECT_FALSE(panel->getMainUI()->isVisible());
    EXPECT_TRUE(panel->getTrail().empty());
}

TEST_F(EquipWay, TooltipVisitPinsTheQualityLineAndTrailTapsTrim) {
    tapItem(502, ShowType_Producer, true);
    const std::vector<std::pair<int, bool>> pinned = {{503, true}, {502, true}, {501, true}, {500, true}};
    EXPECT_EQ(trail(), pinned);
    tapItem(601, ShowType_Producer, false);
    tapItem(8000, ShowType_Producer, false);
    auto longer = pinned;
    longer.push_back({601, false});
    longer.push_back({8000, false});
    EXPECT_EQ(trail(), longer);
    // Back to a pinned cell: the unpinned cells after it go, the pinned stay.
    tapItem(501, ShowType_Producer, false);
    EXPECT_EQ(trail(), pinned);
    // A new visit after the trim lands after the last cell and overwrites nothing.
    tapItem(601, ShowType_Producer, false);
    EXPECT_EQ(trail().size(), 5u);
    EXPECT_EQ(trail().back(), (std::pair<int, bool>{601, false}));
    // The trail strip draws every cell with its item and view.
    UI* strip = panel->getMainUI()->findUI("null8");
    ASSERT_NE(strip, nullptr);
    UI* last = strip->findUI("Short_Cell_1_4");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(last->getUserData())), 601);
}

TEST_F(EquipWay, TrimmedGapNeverSwallowsAPinnedCell) {
    tapItem(601, ShowType_Producer, false);   // 0
    tapItem(8000, ShowType_Producer, false);  // 1
    tapItem(503, ShowType_Producer, true);    // 2, pinned
    tapItem(601, ShowType_Producer, false);   // trims 8000 only
    EXPECT_EQ(trail(), (std::vector<std::pair<int, bool>>{{601, false}, {503, true}}));
    tapItem(600, ShowType_Producer, false);
    EXPECT_EQ(trail(), (std::vector<std::pair<int, bool>>{{601, false}, {503, true}, {600, false}}));
}

TEST_F(EquipWay, UnknownViewShowsThePanelAndKeepsListAndTrail) {
    panel->showGetWay(row(502), ShowType_Producer);
    const auto before = trail();
    const size_t rows = panel->getRows().size();
    panel->showGetWay(row(503), static_cast<showType>(7));
    EXPECT_TRUE(panel->getMainUI()->isVisible());
    EXPECT_EQ(trail(), before);
    EXPECT_EQ(panel->getRows().size(), rows);
}

TEST_F(EquipWay, DetailsShowPriceAndBasePoint) {
    tapItem(503, ShowType_Producer, false);
    EXPECT_EQ(panel->getMainUI()->findUI("null13")->getText(), "40");
    EXPECT_EQ(panel->getMainUI()->findUI("null15")->getText(), "0");
    EXPECT_EQ(plain(panel->getMainUI()->findUI("EquipLevel")->getText()), "T1504:10");
    EXPECT_EQ(panel->getMainUI()->findUI("null2")->getText(), "<C=0,255,0>T1505:T1544</C>");
    EXPECT_EQ(panel->getMainUI()->findUI("EquipName2")->getText().find("Item503") != std::string::npos, true);
}

// The details of a table row list its attributes as the equipment tooltips do: base values
// plain white (never a strengthen bonus), extra values light blue.
TEST_F(EquipWay, DetailsListTheAttributesAsTheTooltipsDo) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "Group_ID", "itemType",
        "level", "quality", "producer1", "Damage", "Def_Add_Min", "name", "iconPath"],
        "rows": [[601, 600, 15, 10, 1, 5, 120, 7, "Blade", "601"], [611, 610, 15, 10, 0, 5, 30, 4,
        "Stick", "611"]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // The texts of an attribute area: names first, values second.
    auto texts = [this](const char* area) {
        std::vector<std::string> out;
        for (eng::Node* n : panel->getMainUI()->findUI(area)->getChildren())
            out.push_back(static_cast<UI*>(n)->getText());
        return out;
    };
    panel->showEquipData1(row(601));
    const auto base = texts("EquipInfoL1");
    ASSERT_EQ(base.size(), 2u);
    EXPECT_NE(base[0].find("<C=255,255,255>    T1509:\n</C>"), std::string::npos) << base[0];
    EXPECT_NE(base[1].find("<C=255,255,255><C=255,255,255>120</C>\n</C>"), std::string::npos) << base[1];
    const auto extra = texts("EquipInfoL2");
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_NE(extra[0].find("<C=58,179,255>    T1517:\n</C>"), std::string::npos) << extra[0];
    EXPECT_NE(extra[1].find("<C=58,179,255>7</C>\n"), std::string::npos) << extra[1];
    // Quality 0 lists no extra attribute, only text 2188.
    panel->showEquipData1(row(611));
    const auto none = texts("EquipInfoL2");
    ASSERT_EQ(none.size(), 2u);
    EXPECT_NE(none[0].find("T2188"), std::string::npos) << none[0];
    EXPECT_EQ(none[0].find("T1517"), std::string::npos) << none[0];
}

TEST_F(EquipWay, PreviewCountsTheWornLowerPieceAndLightsWithEnoughMaterial) {
    CEquipQualityUPDataUI* preview = CEquipQualityUPDataUI::instance();
    ASSERT_NE(preview->getRoot(), nullptr);
    wear(info(90, 502, 1, 6));
    struct Case {
        int material;
        const char* materialText;
        bool lit;
    } cases[] = {
        {1, "<C=255,0,0>1/2</C>", false}, {2, "<C=0,255,0>2/2</C>", true}, {5, "<C=0,255,0>5/2</C>", true}};
    for (const Case& c : cases) {
        ItemMgr::instance()->Uninitialize();
        bag({info(1, 8000, c.material)});
        panel->showGetWay(row(503), ShowType_QualityUp);
        EXPECT_TRUE(preview->getRoot()->isVisible());
        EXPECT_EQ(preview->getneedEquipId(), 502);
        EXPECT_EQ(preview->getRoot()->findUI("null1")->getText(), "<C=0,255,0>1/1</C>");
        EXPECT_EQ(preview->getRoot()->findUI("null2")->getText(), c.materialText);
        ASSERT_NE(preview->getHighlight(), nullptr);
        EXPECT_EQ(preview->getHighlight()->isVisible(), c.lit) << c.material;
    }
    EXPECT_TRUE(panel->getRows().empty());
}

TEST_F(EquipWay, RaiseRowOpensThePreviewOfThatPiece) {
    panel->showGetWay(row(502), ShowType_Producer);
    ASSERT_EQ(panel->getRows().size(), 3u);
    press(panel->getRows()[2]->getLabel());
    EXPECT_TRUE(CEquipQualityUPDataUI::instance()->getRoot()->isVisible());
    EXPECT_EQ(CEquipQualityUPDataUI::instance()->getneedEquipId(), 501);
}

TEST_F(EquipWay, RaiseButtonRefusesAMissingPiece) {
    panel->showGetWay(row(503), ShowType_QualityUp);
    press(CEquipQualityUPDataUI::instance()->getRoot()->findUI("button_31"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T2342"});
}

// A needed piece the item table does not know refuses nothing: the raise opens the equipment
// window on its quality-up page with no piece and the preview closes.
TEST_F(EquipWay, RaiseButtonOpensTheQualityUpPageForAnUnknownPiece) {
    panel->showGetWay(row(503), ShowType_QualityUp);
    CEquipQualityUPDataUI* preview = CEquipQualityUPDataUI::instance();
    ASSERT_TRUE(preview->getRoot()->isVisible());
    preview->setneedEquipId(987654);
    EquipmentMainUI::object().setCurrentPage(0);
    press(preview->getRoot()->findUI("button_31"));
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(EquipmentMainUI::object().getCurrentPage(), static_cast<int>(EquipPage_QualityUp));
    EXPECT_FALSE(preview->getRoot()->isVisible());
}

TEST_F(EquipWay, MaterialPopupListsProducerMapsAndTheResolveRow) {
    EquipItemGetUI* popup = EquipItemGetUI::instance();
    ASSERT_NE(popup->getRoot(), nullptr);
    popup->isShowMainUI(true, row(8000));
    EXPECT_TRUE(popup->getRoot()->isVisible());
    // Producers 0, 5, 7: two map rows in column order, then resolve (not hero equipment).
    EXPECT_EQ(labels(popup->getRows()),
              (std::vector<std::pair<std::string, int>>{{"Cave", 0}, {"Keep", 0}, {"T2476", -2}}));
    EXPECT_EQ(popup->getNameLabel()->getText(), "Item8000");
    // No producer and its last row refused: no rows, the name stays.
    popup->isShowMainUI(true, row(8100));
    EXPECT_TRUE(popup->getRows().empty());
    EXPECT_EQ(popup->getNameLabel()->getText(), "Item8000");
    press(popup->getRoot()->findUI("CloseButton1"));
    EXPECT_FALSE(popup->getRoot()->isVisible());
}

TEST_F(EquipWay, MaterialPopupInitAfterUnInitWhileLoadedBindsNothing) {
    EquipItemGetUI* popup = EquipItemGetUI::instance();
    popup->UnInit();
    popup = EquipItemGetUI::instance();
    EXPECT_NE(popup->getRoot(), nullptr);
    EXPECT_EQ(popup->getNameLabel(), nullptr);
}

}  // namespace
