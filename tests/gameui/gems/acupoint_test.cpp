// The point page of the acupoint gem panel: point ids by camp, gem pictures and totals from the
// server's gem list, the point description, the select list of fitting gems, the inlay and
// take-off requests and their answers.
#include "GemsFixture.h"

namespace {

using gemstest::field;
using gemstest::info;

// Drives the point page through the calls its buttons and the server's messages make, then reads
// the outcome from getters, widget texts, tips and sent frames. A test that sends requests calls
// connect() before it. Points have two numberings here: OnIconCheck() and the picture getters take
// an index from 0 to 12, while messages and requests carry the point id, which is
// getPointId(index). The tests here that use fixed ids expect 27 as the first one.
class Acupoint : public gemstest::GemsTest {
protected:
    // The check is an EXPECT because gtest's ASSERT macros only work in functions that return
    // void, so after a failure the code still goes on to Open().
    CAcupointUI* open() {
        CAcupointUI* p = CAcupointUI::instance();
        EXPECT_TRUE(p->isInitialised());
        p->Open();
        return p;
    }
    // Takes pairs of point id and level. Both are narrowed to int8_t, so they must stay within
    // -128 to 127. An empty list sends a message without slots.
    static void detail(std::vector<std::pair<int, int>> slots) {
        pk::GS2U_DiamondDetail m;
        for (auto [point, level] : slots) {
            pk::diamondSlot s;
            s.point = static_cast<int8_t>(point);
            s.level = static_cast<int8_t>(level);
            m.slots.push_back(s);
        }
        pk::OnGS2U_DiamondDetail(&m);
    }
};

TEST_F(Acupoint, PointIdsFollowTheHeroCampWhenBuilt) {
    const struct { int camp, first; } cases[] = {{0, 1}, {1, 14}, {2, 27}, {3, 40}, {7, 1}};
    // The expected first id is camp * 13 + 1, so camp 2 starts at 27. Camp 7 gets the ids of camp
    // 0.
    for (const auto& c : cases) {
        // The ids are settled when the panel is built, so each round releases it and drops the UI
        // roots before the next hero is made.
        CAcupointUI::object().unInit();
        UIManager::Instance()->clear();
        makeHero(c.camp);
        CAcupointUI* p = CAcupointUI::instance();
        ASSERT_TRUE(p->isInitialised()) << c.camp;
        EXPECT_EQ(p->getPointId(0), c.first) << c.camp;
        EXPECT_EQ(p->getPointId(12), c.first + 12) << c.camp;
    }
}

TEST_F(Acupoint, WithoutAHeroThePanelIsBuiltAgainOnceItExists) {
    m_registry.onGameStateLeave();
    m_hero = nullptr;
    m_registry.makeCurrent();
    // With no hero instance() still returns a usable pointer, but the panel is unbuilt and
    // getPointId() answers 0, which is no camp's id.
    CAcupointUI* p = CAcupointUI::instance();
    EXPECT_FALSE(p->isInitialised());
    EXPECT_EQ(p->getPointId(0), 0);
    makeHero(2);
    p = CAcupointUI::instance();
    EXPECT_TRUE(p->isInitialised());
    EXPECT_EQ(p->getPointId(0), 27);
}

TEST_F(Acupoint, GemListDrawsPicturesByPointIndexAndSumsTheTotals) {
    CAcupointUI* p = open();
    // Point 30 is index 3 (red family), 36 index 9 (colour family); 31 has no level-5 row.
    detail({{27, 2}, {28, 1}, {30, 1}, {36, 2}, {31, 5}});
    // The index is the point id minus 27, so 27, 28, 30, 31 and 36 become 0, 1, 3, 4 and 9. A
    // picture needs only a slot in the list, whereas the totals also need a row for the level.
    for (int i : {0, 1, 3, 4, 9}) EXPECT_TRUE(p->getGemImage(i)->isVisible()) << i;  // 31 at 5 too
    for (int i : {2, 5, 6, 7, 8, 10, 11, 12}) EXPECT_FALSE(p->getGemImage(i)->isVisible()) << i;
    // Totals leave out the gem without a row: 2 + 1 + 1 + 2.
    EXPECT_EQ(p->getTotalLevel(), 6);
    EXPECT_EQ(p->getPointPage()->findUI("allLevel")->getText(), "6");
    // Attack 80 (27 at 2); defence 30 + 30 + 30 (28, 30, 36 at level 1/2 use type 3); life fix 300.
    const auto& totals = p->getTotals();
    ASSERT_TRUE(totals.count(2));
    EXPECT_EQ(totals.at(2).value, 80);
    EXPECT_EQ(totals.at(3).value, 90);
    EXPECT_EQ(totals.at(1).fix, 300);
    // Lines come in order of property type: 1 life, 2 attack, 3 defence. The fixed part is in
    // hundredths of a percent, so 300 reads as 3%.
    EXPECT_EQ(listText(p->getPointPage(), "FrameList3"), "\nLife +3%\nAtk +80\nDef +90");

    // A new list replaces the old one instead of being merged into it, so an empty list must clear
    // pictures, total and property lines.
    detail({});
    for (int i = 0; i < CAcupointUI::kPoints; ++i) EXPECT_FALSE(p->getGemImage(i)->isVisible()) << i;
    EXPECT_EQ(p->getPointPage()->findUI("allLevel")->getText(), "0");
    EXPECT_EQ(listText(p->getPointPage(), "FrameList3"), "");
}

// In these cases an index below 9 takes its colour from index % 3, with 0 red, 1 blue and 2 green,
// and 9 and 12 use the colour picture. Index 7 at level 3 gives 7 % 3 = 1, hence
// PointLiveBlue3.png.
TEST_F(Acupoint, GemPicturesByPointIndex) {
    const struct {
        int index, level;
        const char* picture;
    } cases[] = {
        {0, 2, "PointLiveRed2.png"},   {3, 1, "PointLiveRed1.png"},   {6, 4, "PointLiveRed4.png"},
        {1, 1, "PointLiveBlue1.png"},  {7, 3, "PointLiveBlue3.png"},  {2, 1, "PointLiveGreen1.png"},
        {8, 5, "PointLiveGreen5.png"}, {9, 2, "PointLiveColor2.png"}, {12, 1, "PointLiveColor1.png"}};
    for (const auto& c : cases)
        EXPECT_EQ(CAcupointUI::gemPictureName(c.index, c.level), c.picture) << c.index;
}

TEST_F(Acupoint, HiddenPanelStoresTheGemsAndDrawsThemWhenOpened) {
    CAcupointUI* p = CAcupointUI::instance();
    detail({{27, 1}});
    // The sum is made only when the page is drawn, so 0 on a hidden panel does not mean that no
    // gems are stored.
    EXPECT_EQ(p->getTotalLevel(), 0);
    p->Open();
    EXPECT_TRUE(p->getGemImage(0)->isVisible());
    EXPECT_EQ(p->getTotalLevel(), 1);
}

TEST_F(Acupoint, TheReleaseForgetsTheGemsAndTheirTotals) {
    CAcupointUI* p = open();
    detail({{27, 1}, {28, 2}});
    ASSERT_EQ(p->getTotalLevel(), 3);
    CAcupointUI::object().unInit();
    // The panel object outlives unInit(), so p can still be read here. Gems left in it would be
    // drawn again by the next Open().
    EXPECT_TRUE(p->getInlaid().empty());
    EXPECT_TRUE(p->getTotals().empty());
    EXPECT_EQ(p->getTotalLevel(), 0);
    p = open();
    for (int i = 0; i < CAcupointUI::kPoints; ++i) EXPECT_FALSE(p->getGemImage(i)->isVisible()) << i;
    EXPECT_EQ(p->getPointPage()->findUI("allLevel")->getText(), "0");
}

TEST_F(Acupoint, PropertyLinesTable) {
    const struct {
        int type, fix, value;
        const char* text;
    } cases[] = {
        {22, 0, 250, "\nCrit +2%"},          // a rate type: value / 100
        {2, 300, 0, "\nAtk +3%"},            // only the fixed part
        {2, 150, 40, "\nAtk +40\nAtk +1%"},  // value line first
        {3, 0, 0, ""},                       // nothing to show
        {2, 0, -5, "\nAtk +-5"},
    };
    for (const auto& c : cases) {
        // The function appends, so each case needs its own empty string. Percentages are cut, not
        // rounded: a fixed part of 150 gives 150 / 100 = 1%. A part is left out only when it is
        // zero.
        std::string out;
        appendAcupointProperty(out, c.type, c.fix, c.value, 255, 255, 0);
        EXPECT_EQ(plain(out), c.text) << c.type << " " << c.fix << " " << c.value;
    }
}

TEST_F(Acupoint, DescriptionShowsLevelNextLevelOrTheEmptyHint) {
    CAcupointUI* p = open();
    detail({{27, 1}, {28, 2}});
    p->OnIconCheck(0);
    EXPECT_EQ(p->getSelectedPoint(), 0);
    // The current level's lines come first, then the preview headed by the next level's number,
    // then the skill line.
    EXPECT_EQ(listText(p->getPointPage(), "FrameList2"),
              "Point27\nLv1\nAtk +40\nCrit +2%\nNext2\nAtk +80\nLife +3%\nSkill up");
    // The highest level has no preview.
    p->OnIconCheck(1);
    EXPECT_EQ(listText(p->getPointPage(), "FrameList2"), "Point28\nLv2\nDef +30\nSkill up");
    // An empty point: name and the red hint on one line, then the level-1 preview.
    p->OnIconCheck(9);
    EXPECT_EQ(listText(p->getPointPage(), "FrameList2"), "Point36(T1383T1382)\nNext1\nDef +30");
    // Index 13 is one past the last point, so the call is ignored and 9 stays selected.
    p->OnIconCheck(13);
    EXPECT_EQ(p->getSelectedPoint(), 9);
    // Back to page 0 forgets the selection.
    p->SwitchPage(0);
    EXPECT_EQ(p->getSelectedPoint(), -1);
    EXPECT_EQ(listText(p->getPointPage(), "FrameList2"), "");
}

TEST_F(Acupoint, SelectListShowsOnlyTheGemsOfThePointInBagOrder) {
    std::vector<pk::ItemInfo> items = {info(1, gemstest::kBlue1, 3, 0), info(2, gemstest::kRed2, 2, 1, true),
                                       info(3, gemstest::kStray, 1, 2), info(4, gemstest::kRed1, 7, 3)};
    // Cells 4 to 29 add 26 red stacks, more than the frames can show, so the last frame is filled
    // too.
    for (int c = 4; c < 30; ++c) items.push_back(info(10 + c, gemstest::kRed1, 1, c));
    bag(items);
    CAcupointUI* p = open();
    p->OnPutUPBtnCheck();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1356"});
    p->OnIconCheck(0);  // point 27: red gems
    p->OnPutUPBtnCheck();
    ASSERT_TRUE(p->getSelectList()->isVisible());
    // Bag cells 1, 3, 4 .. 20 (20 frames): the blue and stray gems are left out.
    EXPECT_EQ(carried(p->getGemFrame(0)), 2);
    EXPECT_EQ(carried(p->getGemFrame(1)), 4);
    // The number read from a frame is its bag cell plus one. From frame 2 on the cell is the frame
    // index plus 2, so frame 19 holds cell 21 and gives 22.
    EXPECT_EQ(carried(p->getGemFrame(19)), 22);
    UI* icon = UI::asUI(p->getGemFrame(0)->getChildren().back());
    EXPECT_EQ(icon->getText(), "2");
    EXPECT_TRUE(icon->findUI("ItemBindLockIcon")->isVisible());

    // First tap names the gem, the second shows its tooltip.
    p->OnSelectSelect(1);
    EXPECT_EQ(plain(p->getSelectList()->findUI("GemName")->getText()), "Red Gem I");
    // The selection is a frame index, not a bag cell: frame 1 holds the stack from cell 3.
    EXPECT_EQ(p->getSelectedGem(), 1);
    p->OnSelectSelect(1);
    EXPECT_TRUE(ItemTipsUI::instance()->getRoot() && ItemTipsUI::instance()->getRoot()->isVisible());
}

TEST_F(Acupoint, InlayAsksThenSendsThePointAndTheGem) {
    // The gem's id needs more than 32 bits, so the frame check below would catch a shortened one.
    bag({info(0x1122334455LL, gemstest::kRed1, 4, 0)});
    connect();
    CAcupointUI* p = open();
    p->OnIconCheck(0);
    p->OpenSelectUI(27);
    p->OnInlayBtnUP();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T196"});
    p->OnSelectSelect(0);
    p->OnInlayBtnUP();
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(plain(MessageBoxUI::getBoxs().front()->getContentText()->getText()),
              "inlay 6101 on Point27 at 1");
    // The callback is called directly in place of a click on the box. A No must leave the record
    // of sent frames empty.
    InlayAcupointAsk(enMSG_No, nullptr, nullptr);
    EXPECT_TRUE(frames(0).empty());
    InlayAcupointAsk(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1150);
    // The body is one byte of point id followed by eight bytes of gem id.
    EXPECT_EQ(field(sent[0].body, 0, 1), 27);
    EXPECT_EQ(field(sent[0].body, 1, 8), 0x1122334455LL);

    // Success closes the list.
    pk::GS2U_EquipDiamondAck ok;
    ok.result = 1;
    pk::OnGS2U_EquipDiamondAck(&ok);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1343"});
    // The list closes through CMainUIOpenCloseHandle, so it gets 80 x 0.025 = 2 seconds of updates
    // before its visibility is read.
    for (int i = 0; i < 80; ++i) CMainUIOpenCloseHandle::instance()->Update(0.025f);
    EXPECT_FALSE(p->getSelectList()->isVisible());
}

TEST_F(Acupoint, TakeOffAsksEvenForAnEmptyPointAndSendsItsId) {
    connect();
    CAcupointUI* p = open();
    p->OnPutDownBtnCheck();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"T1356"});
    p->OnIconCheck(12);
    p->OnPutDownBtnCheck();
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().front();
    EXPECT_EQ(plain(box->getContentText()->getText()), "T1364");
    // The box's user pointer carries the point id itself, not an address. The cast through
    // intptr_t widens the int to pointer size first. Index 12 is 27 + 12 = 39.
    PutDownAcupointAsk(enMSG_Yes, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(p->getPointId(12))));
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1152);
    EXPECT_EQ(field(sent[0].body, 0, 1), 39);
}

TEST_F(Acupoint, AnswersShowTheirTexts) {
    CAcupointUI::instance();
    const struct {
        bool inlay;
        int result;
        const char* tip;
    } cases[] = {{true, 1, "T1343"},   {true, -1, "T1344"},  {true, -4, "T1347"},  {true, -7, "T1350"},
                 {true, -8, nullptr},  {true, 2, nullptr},   {true, 0, nullptr},   {false, 1, "T1339"},
                 {false, -1, "T1340"}, {false, -3, "T1342"}, {false, -4, nullptr}, {false, 0, nullptr}};
    // The texts count on from the success text by the size of the negative result: inlay -4 gives
    // 1343 + 4 = 1347, take-off -3 gives 1339 + 3 = 1342. Results past the end of each range, and
    // 0, stay silent.
    for (const auto& c : cases) {
        if (c.inlay) {
            pk::GS2U_EquipDiamondAck m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_EquipDiamondAck(&m);
        } else {
            pk::GS2U_UnEquipDiamondAck m;
            m.result = static_cast<int8_t>(c.result);
            pk::OnGS2U_UnEquipDiamondAck(&m);
        }
        // takeTips() also empties the record, so a tip from one case cannot satisfy or spoil the
        // next.
        EXPECT_EQ(takeTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.inlay << " " << c.result;
    }
}

}  // namespace
