// The quest log's detail pane and reward strip: the description line, the condition lines of
// every aim kind (with pool texts that are formats from outside), the tea quests' count, the
// pane of an empty page, and the strip's cells, arrows and currency amounts.
#include <algorithm>

#include "MissionEnv.h"
#include "UI/UI/UIText.h"
#include "common/TackEquipChangeCfg.h"
#include "engine/Texture2D.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

using namespace missiontest;

namespace {

// The NPC's name is added only if the NPC has a row and the text splits at underscores into at
// least two non-empty parts; then the first part is shown. Otherwise the text comes back
// unchanged, underscores included. "_Find the herbs" has one non-empty part and stays as it is,
// while "Find the herbs__Come back" has two.
TEST_F(MissionTest, DescriptionLineNamesTheAcceptNpcOnlyForSplitTexts) {
    struct Case {
        const char* name;
        int npc;
        std::string desc, expected;
    } cases[] = {
        {"two parts, NPC with a row", 11, "Find the herbs_Come back", "Elder: Find the herbs"},
        {"no underscore", 11, "Find the herbs", "Find the herbs"},
        {"NPC without a row", 99, "Find_the_herbs", "Find_the_herbs"},
        {"several parts: the first", 11, "Find_the_herbs", "Elder: Find"},
        {"two in a row", 11, "Find the herbs__Come back", "Elder: Find the herbs"},
        {"leading underscore, one part", 11, "_Find the herbs", "_Find the herbs"},
        {"leading underscore, two parts", 11, "_Find the herbs_Come back", "Elder: Find the herbs"},
        {"trailing underscore", 11, "Find the herbs_", "Find the herbs_"},
        {"only underscores", 11, "__", "__"},
    };
    for (const Case& c : cases) {
        CTask t;
        t.acceptNpcId = c.npc;
        t.acceptDesc = c.desc;
        EXPECT_EQ(CMissionUI::descriptionLine(t), c.expected) << c.name;
    }
}

TEST_F(MissionTest, ConditionLinesOfEveryAimKind) {
    // Text 404 is a format filled with the monster, the item and the needed count, in that order;
    // the others are plain pieces placed around a name.
    setTexts({{65, "Talk to "},
              {66, "!"},
              {37, "Bring "},
              {745, "Give"},
              {404, "%s drops %s x%d"},
              {1821, "Trial"},
              {2208, "Escort"},
              {746, "Tea"}});
    // An aim reads as type, id, needed count, done count and a further id: the monster for a drop,
    // the object for a collect aim. So {4, 3001, 3, 1, 501} becomes "Wolf drops Fang x3  (1/3)".
    // Lines are joined by a newline even when one is empty, which is why two failed lookups leave
    // two newlines before the wolf line. The spacing before the counts is part of the expected
    // text.
    struct Case {
        const char* name;
        int id;
        std::vector<CTaskAim> aims;
        std::string expected;
    } cases[] = {
        {"talk", 5, {{1}}, "Talk to Smith!"},
        {"kill and collect", 5, {{2, 501, 5, 2}, {3, 0, 4, 1, 601}}, "Wolf  (2/5)\nHerb (1/4)"},
        {"drop from a monster", 5, {{4, 3001, 3, 1, 501}}, "Wolf drops Fang x3  (1/3)"},
        {"bring an item", 5, {{5, 3001, 2, 0}}, "Bring <C=255,0,0>Fang</C>  (0/2)"},
        {"hand over an item", 5, {{21, 3001, 2, 2}}, "Give: <C=255,0,0>Fang</C>  (2/2)"},
        {"trial and escorts", 5, {{7}, {8}, {9}}, "Trial\nEscort\nEscort"},
        {"failed lookups keep the separator",
         5,
         {{2, 999, 1}, {4, 3001, 1, 0, 999}, {2, 501, 1}},
         "\n\nWolf  (0/1)"},
        {"unknown type", 5, {{30}}, ""},
        {"tea quest", 1001, {{2, 501, 1}}, "Wolf  (0/1)\n\nTea(3/10)"},
        {"last tea quest", 1050, {}, "\n\nTea(3/10)"},
        {"before the tea range", 1000, {}, ""},
        {"after the tea range", 1051, {}, ""},
    };
    // The tea count comes from the task manager and not from the CTask, so it is set before the
    // loop and shows as the 3 in "Tea(3/10)". Ids 1001 to 1050 get that line, even without aims.
    CTaskMgr::instance()->getCurrentTeaTask()->doneCount = 3;
    for (const Case& c : cases) {
        CTask t;
        t.id = c.id;
        // A talk aim carries no NPC id of its own; the line names the deliver NPC, here Smith.
        t.deliverNpcId = 12;
        t.aims = c.aims;
        EXPECT_EQ(CMissionUI::conditionText(t), c.expected) << c.name;
    }
    // For aim type 33 the line is the quest's own name, without a bracketed prefix if it has one.
    CTask gate;
    gate.name = "[Gate]Pass the gate";
    gate.aims = {{33}};
    EXPECT_EQ(CMissionUI::conditionText(gate), "Pass the gate");
    gate.name = "Pass";
    EXPECT_EQ(CMissionUI::conditionText(gate), "Pass");
}

TEST_F(MissionTest, DownloadedFormatsCannotReadPastTheirArguments) {
    // Extra conversions, %n and %p in the pool's texts get nothing to read or write.
    setTexts({{404, "%s%s%s%s%n%p%d"}, {37, "%s%n%p%s"}, {745, "%d%d%d%d"}});
    CTask t;
    t.id = 5;
    // These three aim types are the ones that use texts 404, 37 and 745, so each altered format is
    // run once.
    t.aims = {{4, 3001, 3, 1, 501}, {5, 3001, 2, 1}, {21, 3001, 2, 1}};
    const std::string text = CMissionUI::conditionText(t);
    // Only what must hold for any such format is checked: the first %s still receives the
    // monster's name, the item appears somewhere, and three aims are joined by two newlines. How
    // the surplus conversions are printed is left open.
    EXPECT_EQ(text.find("Wolf"), 0u) << text;
    EXPECT_NE(text.find("Fang"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

TEST_F(MissionTest, PaneShowsTheQuestAndEmptiesOnAnEmptyPage) {
    makeHero();
    setTexts({{31, "About"}, {32, "To do"}, {3, "Rewards"}});
    TaskSpec q = quest(10, 0);
    q.acceptDesc = "Hunt wolves_Back";
    q.rewards = {{3001, 2}};
    // Quest 11 is loaded but not accepted; it serves further down as a valid id that the empty
    // page must still ignore.
    load({q, quest(11, 0)});
    accept({10});
    log()->Load();
    EXPECT_EQ(find("taskDescLabel")->getText(), "About");
    EXPECT_EQ(find("completeLabel")->getText(), "To do");
    EXPECT_EQ(find("taskBonusLabel")->getText(), "Rewards");
    EXPECT_EQ(find("completeDesc")->getText(), "Wolf  (0/5)");
    UI* desc = find("taskDesc");
    // The description is a child text of the view, so a count of one shows that the pane does not
    // stack a second text on the first.
    ASSERT_EQ(desc->getChildrenCount(), 1u);
    auto* text = dynamic_cast<UIText*>(desc->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Elder: Hunt wolves");
    // A short text is centred in the view.
    EXPECT_FLOAT_EQ(text->getPositionY(), (desc->getHeight() - text->getHeight()) / 2.f);

    // A long one starts at the view's top.
    std::string longText;
    // Forty times eleven characters, enough to outgrow the view once wrapped.
    for (int i = 0; i < 40; ++i) longText += "many words ";
    CTaskMgr::GetTask(10)->acceptDesc = longText;
    log()->updateAcceptPanel(10);
    // The text is fetched again because the update may have replaced the child, which would leave
    // the earlier pointer stale.
    text = dynamic_cast<UIText*>(desc->getChildren().front());
    // Without a text taller than the view the next check would not exercise the top-aligned case.
    ASSERT_GT(text->getHeight(), desc->getHeight());
    // Positions count upwards from the bottom, so a tall text gets a negative y that puts its
    // upper edge at the view's top. In a view 100 high, a text 240 high would sit at -140.
    EXPECT_FLOAT_EQ(text->getPositionY(), static_cast<float>(desc->getHeight() - text->getHeight()));

    // No quest accepted: even a valid id shows empty headings and no description.
    CTaskMgr::instance()->unLoad();
    log()->updateAcceptPanel(11);
    EXPECT_EQ(find("taskDescLabel")->getText(), "");
    EXPECT_EQ(find("completeDesc")->getText(), "");
    EXPECT_EQ(desc->getChildrenCount(), 0u);
    // An empty getText does not prove that nothing is drawn: lines laid out earlier could remain,
    // so the drawn width is checked as well.
    for (const char* name : {"taskDescLabel", "completeLabel", "completeDesc", "taskBonusLabel"})
        EXPECT_EQ(drawnWidth(find(name)), 0.f) << name;
}

TEST_F(MissionTest, TheAcceptedTabAfterTheOffersDrawsNothingOfTheOfferedQuest) {
    makeHero();
    setTexts({{31, "About"}, {32, "To do"}, {3, "Rewards"}});
    // The quest is loaded but never accepted. Its level range includes the hero's level, so it
    // appears among the offers while the accepted page stays empty.
    load({quest(10, 0)});
    log()->Load();
    const char* const texts[] = {"taskDescLabel", "completeLabel", "completeDesc", "taskBonusLabel"};
    click(find("canAcceptBtn"));
    std::vector<float> offered;
    for (const char* name : texts) {
        // The widths are kept for the comparison at the end, and the check that they are above
        // zero gives the later zero checks their meaning.
        offered.push_back(drawnWidth(find(name)));
        EXPECT_GT(offered.back(), 0.f) << name;
    }
    ASSERT_EQ(find("completeDesc")->getText(), "Wolf  (0/5)");

    // Nothing accepted: the headings and the conditions are empty, on the screen too.
    click(find("acceptedBtn"));
    for (const char* name : texts) {
        EXPECT_EQ(find(name)->getText(), "") << name;
        EXPECT_EQ(drawnWidth(find(name)), 0.f) << name;
    }
    EXPECT_EQ(find("taskDesc")->getChildrenCount(), 0u);

    // Back on the offers each text is drawn once, not over what the page showed before.
    click(find("canAcceptBtn"));
    // A text drawn over an old copy of itself would measure twice its first width.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_FLOAT_EQ(drawnWidth(find(texts[i])), offered[i]) << texts[i];
}

// Pictures told apart by their width: currency 1 is 8 pixels wide, currency 2 16, item icon i7 32.
void writeIcons(const std::string& root) {
    // Writes a square picture of the given width, so that a test can tell from the loaded
    // texture's size which file a cell picked.
    auto picture = [&](const std::string& path, int w) {
        testsupport::writeFile(root + "/" + path,
                               testsupport::encodePvrCcz(w, w, testsupport::solidRgba(w, w, 9, 9, 9)));
    };
    picture("UI/LRes/taskitem1.pvr.ccz", 8);
    picture("UI/LRes/taskitem2.pvr.ccz", 16);
    picture("Icon/ItemIcon/i7.pvr.ccz", 32);
}

// The cells' state: "-" hidden, else "<tag>|<picture width>|<text>".
std::vector<std::string> cells(UI* strip) {
    // Turns the strip into plain strings, one for each of the ten cells, so that a whole layout
    // can be compared at once. A visible cell without a picture reports width 0, which sets it
    // apart from one with the wrong picture.
    std::vector<std::string> out;
    for (int n = 1; n <= 10; ++n) {
        UI* c = strip->findUI("bonusItem" + std::to_string(n));
        if (!c->isVisible()) {
            out.push_back("-");
            continue;
        }
        UI* image = c->findUI("item");
        const eng::Texture2D* picture = image->getIconTex();
        const int width = picture ? static_cast<int>(picture->getContentSize().width) : 0;
        out.push_back(std::to_string(c->getTag()) + "|" + std::to_string(width) + "|" + image->getText());
    }
    return out;
}

TEST_F(MissionTest, RewardCellsShowItemsAndCurrenciesInEntryOrder) {
    makeHero();
    writeIcons(m_dir.path());
    TaskSpec q = quest(10, 0);
    // Four kinds of entry in one list: id 0 leaves its cell hidden but still takes it up, a
    // currency has tag -1 and shortens 25000 to "2.5w", and an item is tagged with its id and has
    // a space after its count.
    q.rewards = {{0, 5}, {2, 25000}, {3001, 4}, {1, 900}};
    TaskSpec many = quest(11, 0);
    // The amounts run from 1 to 12, so the last cell's text tells which entry landed there: cell
    // ten shows 10, and entries 11 and 12 do not fit.
    for (int i = 0; i < 12; ++i) many.rewards.push_back({1, i + 1});
    TaskSpec five = quest(12, 0);
    for (int i = 0; i < 5; ++i) five.rewards.push_back({2, 10});
    load({q, many, five});
    accept({10, 11, 12});
    log()->Load();
    UI* strip = log()->getBonusStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->getParent(), find("pagebaseb1"));
    const std::vector<std::string> shown = cells(strip);
    EXPECT_EQ(shown[0], "-");  // id 0 uses up its cell
    EXPECT_EQ(shown[1], "-1|16|2.5w");
    EXPECT_EQ(shown[2], "3001|32|4 ");
    EXPECT_EQ(shown[3], "-1|8|900");
    EXPECT_EQ(shown[4], "-");
    EXPECT_FALSE(find("arrowleft11")->isVisible());

    // Twelve entries: ten cells and both arrows.
    log()->UIReSetBonus(CTaskMgr::GetTask(11));
    const std::vector<std::string> twelve = cells(strip);
    EXPECT_EQ(twelve[9], "-1|8|10");
    EXPECT_TRUE(find("arrowleft11")->isVisible());
    EXPECT_TRUE(find("arrowright11")->isVisible());
    // Five entries fit into the ten cells, so the arrow switched on by quest 11 has to go off
    // again.
    log()->UIReSetBonus(CTaskMgr::GetTask(12));
    EXPECT_FALSE(find("arrowright11")->isVisible());

    // No quest: the strip stays, every cell empty, no arrows.
    log()->UIReSetBonus(CTaskMgr::GetTask(11));
    // The strip is filled with twelve entries first, so that the empty cells and hidden arrows
    // come from clearing and not from a strip that was never used.
    log()->UIReSetBonus(nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(cells(strip), std::vector<std::string>(10, "-"));
    EXPECT_FALSE(find("arrowleft11")->isVisible());
    EXPECT_FALSE(find("arrowright11")->isVisible());
    // Here the strip itself is hidden, whereas resetting it with no quest only empties its cells.
    log()->ClearTaskBounds();
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(MissionTest, TheStripIsBuiltOnceAndReusedOnReopening) {
    makeHero();
    log()->Load();
    UI* strip = log()->getBonusStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getHeight(), 80);
    // The strip is 240 wider than the page that holds it.
    EXPECT_EQ(strip->getWidth(), find("pagebaseb1")->getWidth() + 240);
    for (int n = 1; n <= 10; ++n) {
        UI* c = strip->findUI("bonusItem" + std::to_string(n));
        ASSERT_NE(c, nullptr);
        UI* image = c->findUI("item");
        ASSERT_NE(image, nullptr);
        // The picture is 5 narrower than its cell and ignores touches, so it does not take the
        // touch meant for the cell around it.
        EXPECT_EQ(image->getWidth(), c->getWidth() - 5);
        EXPECT_TRUE(image->isIgnoreTouch());
    }
    log()->Show(false);
    log()->Load();
    // The same pointer and a single child after reopening show that the second Load neither
    // rebuilt the strip nor added another one.
    EXPECT_EQ(log()->getBonusStrip(), strip);
    EXPECT_EQ(find("pagebaseb1")->getChildrenCount(), 1u);
}

TEST_F(MissionTest, AHeroEquipmentRewardShowsTheCampsPieceOrItsOwnIconWithoutAnId) {
    // Blade 3002 is hero equipment whose piece for every camp is 3003; Helm 3004 has no piece.
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"],
        "rows": [[3001, "Fang", 1, 7], [3002, "Blade", 15, 8], [3003, "Camp blade", 15, 11],
                 [3004, "Helm", 15, 12]]}]})");
    // The row ties 3002 in the last column to the pieces in the five before it, all 3003, so the
    // result does not depend on the hero's camp. Helm 3004 is in no row and finds no piece.
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
        "rows": [[3003, 3003, 3003, 3003, 3003, 3002]]}]})");
    // The item table was already loaded in SetUp, so it must be read again for 3003 and 3004 to be
    // known.
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
    // The pictures are told apart by their width: the equipment icon 20, the item icon 24.
    testsupport::writeFile(m_dir.path() + "/Icon/EquipmentIcon/eq11.pvr.ccz",
                           testsupport::encodePvrCcz(20, 20, testsupport::solidRgba(20, 20, 9, 9, 9)));
    testsupport::writeFile(m_dir.path() + "/Icon/ItemIcon/eq12.pvr.ccz",
                           testsupport::encodePvrCcz(24, 24, testsupport::solidRgba(24, 24, 9, 9, 9)));
    makeHero();
    TaskSpec q = quest(10, 0);
    q.rewards = {{3002, 1}, {3004, 2}};
    load({q});
    accept({10});
    log()->Load();
    UI* strip = log()->getBonusStrip();
    ASSERT_NE(strip, nullptr);
    // The strip is filled directly for quest 10, so the result does not hang on which quest the
    // log selected when it opened.
    log()->UIReSetBonus(CTaskMgr::GetTask(10));
    const std::vector<std::string> shown = cells(strip);
    // Blade is replaced as a whole: the cell carries the id 3003 and the picture eq11 from the
    // equipment folder.
    EXPECT_EQ(shown[0], "3003|20|1 ");
    // Without a piece the cell gets tag -1, as a currency does, and takes Helm's own picture eq12
    // from the item folder.
    EXPECT_EQ(shown[1], "-1|24|2 ");
    // The pieces are forgotten again for the other tests.
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"], "rows": []}]})");
    // A table without rows still loads successfully and leaves the shared object with no pieces.
    EXPECT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
}

TEST_F(MissionTest, ConvoyQuestsWithoutTheirTables) {
    makeHero();
    writeIcons(m_dir.path());
    // Kind 4 together with an id in the tea range makes this a tea quest for the strip. Quest 1002
    // below has such an id but kind 0, so it is treated as an ordinary one.
    TaskSpec tea = quest(1001, 4);
    tea.rewards = {{1, 50}};
    TaskSpec escort = quest(20, 0);
    escort.aims = {{8, 0, 1}};
    TaskSpec teaOtherKind = quest(1002, 0);
    teaOtherKind.rewards = {{1, 50}};
    load({tea, escort, teaOtherKind});
    log()->Load();
    UI* strip = log()->getBonusStrip();
    ASSERT_NE(strip, nullptr);
    log()->UIReSetBonus(CTaskMgr::GetTask(1001));
    // The quest's own reward of 50 does not appear: a tea quest takes its cells from the convoy
    // tables, and these are absent here.
    EXPECT_EQ(cells(strip), std::vector<std::string>(10, "-"));
    // An escort quest always shows its experience and money cells, 0 without a reward row.
    log()->UIReSetBonus(CTaskMgr::GetTask(20));
    std::vector<std::string> escortCells(10, "-");
    // Width 8 is the picture of currency 1 and width 16 that of currency 2, so this also fixes the
    // order of the two cells.
    escortCells[0] = "-1|8|0";
    escortCells[1] = "-1|16|0";
    EXPECT_EQ(cells(strip), escortCells);
    // Quest 1002 is no tea quest: its own rewards show.
    log()->UIReSetBonus(CTaskMgr::GetTask(1002));
    EXPECT_EQ(cells(strip)[0], "-1|8|50");
}

}  // namespace
