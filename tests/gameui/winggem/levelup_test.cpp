// The wing level-up window: both attribute columns, the stars, the material against the bag,
// the highest level, the request and its answers, and the click records of the gem cells.
#include <gtest/gtest.h>

#include "WingGemEnv.h"

using namespace winggemtest;

namespace {

// Builds the window without showing it, so that each test can set the bag and the wing record
// before the first drawing.
class WingLevelUpTest : public WingGemTest {
protected:
    void SetUp() override {
        WingGemTest::SetUp();
        window = CWingLevelUpUI::instance();
        root = window->getRootUI();
        ASSERT_NE(root, nullptr);
    }
    CWingLevelUpUI* window = nullptr;
    UI* root = nullptr;
};

TEST_F(WingLevelUpTest, ShowsTheLevelNowBesideStarZeroOfTheNextStage) {
    // Level 305 needs 6 feathers, so 2 in the bag give the red 2/6 below.
    bag(kFeather, 2);
    window->Show(true, 1);
    EXPECT_TRUE(root->isVisible());
    // Level 305 against level 400 (not 306); defences take the element before in the cycle.
    const struct {
        const char* label;
        const char* value;
    } kCases[] = {
        {"SM1", "350"},
        {"SM2", "500"},
        {"WG1", "35"},
        {"WG2", "50"},
        {"RX1", "8"},
        {"RX2", "12"},
        {"SLGJ1", "4"},
        {"SLGJ2", "6"},
        {"SLFY1", "10"},
        {"SLFY2", "14"},
        {"HLFY1", "4"},
        {"TMDX1", "125"},
        {"TMDX2", "130"},
        {"zhandouli", "400"},  // 150 + gems 10 x (3+4+6+3+5+0+2+1+1); slot 7 is not open
        {"ZOR_Name", "Azure Wing"},
        {"null2", "T2842 3-5"},
        {"CLnaem1", "<C=255,0,0>Feather:2/6</C>"},
    };
    for (const auto& c : kCases) EXPECT_EQ(text(root, c.label), c.value) << c.label;
    // Level 305 lights five stars. The zor_lv widget, by contrast, follows the row's star_Num of
    // 10, not the stars reached.
    EXPECT_TRUE(shown(root, "Tittle_star5"));
    EXPECT_FALSE(shown(root, "Tittle_star6"));
    EXPECT_TRUE(shown(root, "zor_lv10"));
    EXPECT_FALSE(shown(root, "null4"));
    EXPECT_TRUE(shown(root, "button_31"));
    EXPECT_TRUE(shown(root, "GridBase2"));
}

TEST_F(WingLevelUpTest, AtTheHighestLevelBothColumnsRepeatTheRowAndTheControlsGiveWay) {
    // Wing 2 stands at 305, which is also its ambit_max, so there is no next stage to fill the
    // second column.
    window->Show(true, 2);
    EXPECT_EQ(text(root, "SM1"), "999");
    EXPECT_EQ(text(root, "SM2"), "999");
    EXPECT_TRUE(shown(root, "null4"));
    for (const char* name : {"button_31", "GridBase2", "CLnaem1"}) EXPECT_FALSE(shown(root, name)) << name;
    // Its row has a star_Num of 8, which tells this widget apart from the ten of wing 1.
    EXPECT_TRUE(shown(root, "zor_lv8"));
    EXPECT_FALSE(shown(root, "zor_lv9"));
}

TEST_F(WingLevelUpTest, AStageStartShowsNoLitStarsAndTheNextStage) {
    ownedWing(1).level = 300;
    window->Show(true, 1);
    EXPECT_EQ(text(root, "null2"), "T2842 3-0");
    EXPECT_FALSE(shown(root, "Tittle_star1"));
    EXPECT_EQ(text(root, "SM1"), "300");
    // The second column jumps to the row of level 400 even from the very start of the stage; the
    // 305 row lies between and must not be taken.
    EXPECT_EQ(text(root, "SM2"), "500");
}

TEST_F(WingLevelUpTest, AWingNotOwnedShowsZerosAndKeepsTheControls) {
    owned.clear();
    window->Show(true, 1);
    for (const char* name : {"SM1", "SM2", "zhandouli", "TMDX1"}) EXPECT_EQ(text(root, name), "0") << name;
    EXPECT_EQ(text(root, "null2"), "");
    EXPECT_TRUE(shown(root, "button_31"));
}

TEST_F(WingLevelUpTest, TheMaterialCountFollowsTheBagWhileHidden) {
    bag(kFeather, 2);
    window->Show(true, 1);
    // The window is drawn once and then hidden, so the label still holds 2/6 when the change
    // arrives.
    window->Show(false, 1);
    pk::PlayerItemAmountChanged changed;
    // This is the id that bag() gives its one item, not the feather's data id. Six of six is
    // enough and turns the text green.
    changed.id = 900;
    changed.amount = 6;
    pk::OnPlayerItemAmountChanged(&changed);
    EXPECT_EQ(text(root, "CLnaem1"), "<C=0,255,0>Feather:6/6</C>");
}

TEST_F(WingLevelUpTest, CellsKeepTheirClickRecordsAcrossRedraws) {
    window->Show(true, 1);
    UI* cell = root->findUI("bs4");
    ASSERT_NE(cell, nullptr);
    // The cell keeps a raw pointer to the record its click will pass on. The record therefore has
    // to live as long as the cell and be refilled in place.
    void* before = cell->getUIEvent(TEventType_TouchEnded)->data;
    EXPECT_EQ(before, window->gemTipsArg(3));
    // A slot not open is handed on as 0.
    EXPECT_EQ(window->gemTipsArg(6)->gemValue, 0);
    click(root, "bs4");
    EXPECT_EQ(CGemTips::instance()->getGemValue(), 3);
    EXPECT_TRUE(CGemTips::instance()->getRootUI()->isVisible());

    // Slot 4 goes from 3 to 5 in the list, but the record follows only when updateUI rewrites it.
    ownedWing(1).gemLevel[3] = 5;
    window->updateUI();
    // The same record, rewritten: the cell's data never points at a freed one.
    EXPECT_EQ(cell->getUIEvent(TEventType_TouchEnded)->data, before);
    click(root, "bs4");
    EXPECT_EQ(CGemTips::instance()->getGemValue(), 5);
    EXPECT_EQ(text(CGemTips::instance()->getRootUI(), "null1"), "T2792 5");
    // Showing or hiding the window closes the tips.
    window->Show(false, 1);
    EXPECT_FALSE(CGemTips::instance()->getRootUI()->isVisible());
}

TEST_F(WingLevelUpTest, EmptyAndUnopenedSlotsLookAlike) {
    window->Show(true, 1);
    for (const char* name : {"bs6", "bs7"}) {
        UI* cell = root->findUI(name);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->findUI("shadow"), nullptr) << name;
        EXPECT_EQ(cell->getText(), "") << name;
    }
    // Slot 1, filled at level 3, is the contrast: no shadow, and its level in green.
    EXPECT_EQ(root->findUI("bs1")->findUI("shadow"), nullptr);
    EXPECT_EQ(root->findUI("bs1")->getText(), "<C=0,255,0>3</C>");
}

TEST_F(WingLevelUpTest, TheRequestCarriesTheServerIdAndTheAnswerOffersTheRememberedMaterial) {
    connect();
    window->Show(true, 1);
    click(root, "button_31");
    auto sent = framesOf(1469);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 7001);
    // The auto button sends nothing.
    click(root, "button_32");
    // The count covers the whole connection, so 1 is still the frame of the first button.
    EXPECT_EQ(framesOf(1469).size(), 1u);

    // From 0 down to -5, result r shows entry 2800 - r, so -3 gives 2803. The values just outside
    // must show no tip.
    const struct {
        int result;
        const char* tip;
    } kResults[] = {{0, "T2800"},  {-1, "T2801"}, {-2, "T2802"}, {-3, "T2803"},
                    {-4, "T2804"}, {-5, "T2805"}, {-6, nullptr}, {1, nullptr}};
    for (const auto& c : kResults) {
        clearTips();
        ownedWing(1).level = 305;
        pk::GS2U_WingsUpLevelResult msg;
        msg.result = static_cast<int8_t>(c.result);
        // When the first answer arrives the label still reads 350 from opening at level 305, so
        // the 500 below can only come from a redraw.
        ownedWing(1).level = 400;  // the server's record moved on before the answer
        pk::OnGS2U_WingsUpLevelResult(&msg);
        const auto t = tips();
        if (c.tip) {
            ASSERT_EQ(t.size(), 1u) << c.result;
            EXPECT_EQ(t[0], c.tip);
        } else {
            EXPECT_TRUE(t.empty()) << c.result;
        }
        // Every answer redraws from the record as it stands.
        EXPECT_EQ(text(root, "SM1"), "500") << c.result;
    }
    // Resets the shop after the -3 already sent in the loop, so the feather found below must come
    // from this last answer.
    CBazzarItem::instance()->Open(0, 0);
    pk::GS2U_WingsUpLevelResult lacking;
    lacking.result = -3;
    pk::OnGS2U_WingsUpLevelResult(&lacking);
    EXPECT_EQ(CBazzarItem::instance()->getItemId(), kFeather);
}

}  // namespace
