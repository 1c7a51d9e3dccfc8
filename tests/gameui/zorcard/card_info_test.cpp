// The card information window and the card-obtained window: what they show of a card, the
// skill rows, the get-way line with its activation button, the activation request, the pages,
// pool texts that are formats from outside, and the per-frame update of the effects.
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "ZorCardEnv.h"
#include "common/Variant.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ZORAchieve/ZORAchieve.h"

using namespace zorcardtest;

namespace {

// Drives the card information window and the window for a newly obtained card, and reads the
// results back from the named widgets of their layouts. Each test opens a window with show, which
// fills the widgets for one card id, and then checks texts, visibility and children, or clicks a
// button and looks at the requests and message tips that follow. The windows, the bag, the
// variants and the combination table are singletons, so a test that changes the bag, the variants
// or the combinations resets them at its end.
TEST_F(ZorCardTest, InfoShowsTheCardAtItsPresentedLevel) {
    CZORCardTips* tips = CZORCardTips::instance();
    tips->show(true, 101);
    ASSERT_TRUE(tips->isShow());
    UI* root = tips->getRoot();
    // Owned at 305, presented at 105 all the same.
    EXPECT_EQ(tips->getShownAmbitLevel(), 105);
    EXPECT_EQ(root->findUI("ZOR_Name")->getText(), "Wolf");
    const std::pair<const char*, const char*> values[] = {
        {"LR", "900"}, {"WG", "80"}, {"NG", "70"},           {"WF", "60"},        {"NF", "50"},
        {"BJ", "40"},  {"RX", "30"}, {"zhandouli", "12345"}, {"Classtxt", "Fast"}};
    for (const auto& [name, text] : values) EXPECT_EQ(root->findUI(name)->getText(), text) << name;
    // A card without a row changes nothing, the shown id included.
    tips->loadPetInfo(999);
    EXPECT_EQ(tips->getPetDataID(), 101);
    EXPECT_EQ(root->findUI("ZOR_Name")->getText(), "Wolf");
    tips->show(false, 0);
    EXPECT_FALSE(tips->isShow());
}

TEST_F(ZorCardTest, InfoStacksOneRowPerOpenedSkillSlotFromTheTop) {
    CZORCardTips* tips = CZORCardTips::instance();
    tips->show(true, 101);
    const auto& rows = tips->getSkillRows();
    ASSERT_EQ(rows.size(), 3u);
    auto* page = dynamic_cast<UIScrollView*>(tips->getRoot()->findUI("Skill_List"));
    ASSERT_NE(page, nullptr);
    const float h = static_cast<float>(rows[0]->getRoot()->getHeight());
    const char* names[] = {"Bite (Q1)", "Howl (Q2)", "Pack (Q3)"};
    for (size_t k = 0; k < rows.size(); ++k) {
        UI* r = rows[k]->getRoot();
        EXPECT_EQ(r->getParent(), page);
        EXPECT_FLOAT_EQ(r->getPositionX(), 2.f);
        // The y coordinate grows upwards, so row k sits k + 1 steps below the top of the page.
        // With a row height of 40, row 0 lies at the page height minus 50 and row 1 at the page
        // height minus 100, which leaves 10 above each row.
        EXPECT_FLOAT_EQ(r->getPositionY(),
                        static_cast<float>(page->getHeight()) - static_cast<float>(k + 1) * (h + 10.f));
        EXPECT_EQ(r->findUI("null1")->getText(), names[k]);
        EXPECT_EQ(r->findUI("Skillicon")->getChildrenCount(), 1u);
    }
    EXPECT_EQ(rows[0]->getRoot()->findUI("null2")->getText(), "a bite");
    // Reloading replaces the rows rather than adding to them.
    tips->loadPetInfo(101);
    EXPECT_EQ(tips->getSkillRows().size(), 3u);
    // The page is counted as well as the vector, because a row dropped from the vector but still
    // attached to the page would go on being drawn.
    EXPECT_EQ(page->getChildrenCount(), 3u);
    // A card without skill slots has none.
    tips->loadPetInfo(105);
    EXPECT_TRUE(tips->getSkillRows().empty());
    EXPECT_EQ(page->getChildrenCount(), 0u);
}

TEST_F(ZorCardTest, TheGetWayDecidesTheActivationButton) {
    // The last two fields of a line are the amount held and the amount needed. One bone of two
    // gives 1|2 and no button, two of two gives 2|2 and the button. Card 109 shows 5|1 and still
    // gets no button, because its way has no amount of its own.
    struct Case {
        const char* name;
        int dataId;
        int bones;  // of item 7001 in the bag
        int variant53;
        bool button, wayShown;
        std::string line;
    } cases[] = {
        {"owned: no offer, no line", 101, 0, 0, false, false, "4|Bone|0|1"},
        {"item way short of the amount", 105, 1, 0, false, true, "1|2|Bone|1|2"},
        {"item way met", 106, 2, 0, true, true, "4|2|Bone|2|2"},
        {"item way with no amount: never met", 109, 5, 0, false, true, "1|Bone|5|1"},
        {"counter way short", 110, 0, 2, false, true, "1|3|2|3"},
        {"counter way met", 110, 0, 3, true, true, "4|3|3|3"},
    };
    for (const Case& c : cases) {
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        // The cell count is set between the two onHeroCreated calls, so that the second one runs
        // with 40 cells in the hero.
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        if (c.bones > 0) {
            // The bones come in through the handler of the bag message. With 0 bones no message is
            // given, and the bag stays as onHeroCreated left it.
            pk::PlayerBagInit bag;
            pk::ItemInfo i;
            i.id = 1;
            i.item_data_id = 7001;
            i.amount = static_cast<int16_t>(c.bones);
            bag.items.push_back(i);
            pk::OnPlayerBagInit(&bag);
        }
        // Set for every case, 0 included, so that no case inherits the counter of the one before.
        Variant::instance()->setPlayerVariant(53, c.variant53);
        CZORCardTips* tips = CZORCardTips::instance();
        // The window is not closed between cases, so show must also take back what the last card
        // left: 106 turns the button on, and 109 right after it must turn it off.
        tips->show(true, c.dataId);
        UI* root = tips->getRoot();
        EXPECT_EQ(root->findUI("buttond1")->isVisible(), c.button) << c.name;
        EXPECT_EQ(root->findUI("null1")->isVisible(), c.wayShown) << c.name;
        EXPECT_EQ(root->findUI("Button_JH1")->isVisible(), c.wayShown) << c.name;
        EXPECT_EQ(root->findUI("panel_black21")->isVisible(), c.wayShown) << c.name;
        // The text is compared even where the widget is hidden. The owned card 101 still gets its
        // line, and only the visibility keeps it from the player.
        EXPECT_EQ(root->findUI("null1")->getText(), c.line) << c.name;
    }
    ItemBag::instance()->release();
    Variant::instance()->Uninitialize();
}

TEST_F(ZorCardTest, ActivationSendsTheShownCard) {
    connect();
    CZORCardTips* tips = CZORCardTips::instance();
    tips->show(true, 109);
    // The click helper reaches the handler although 109 is a card whose button is not offered, so
    // this test covers the request and not the condition for the offer.
    click(tips->getRoot()->findUI("buttond1"));
    auto activate = sent(pk::U2GS_ActivePet::kId, 1);
    ASSERT_EQ(activate.size(), 1u);
    // The two bytes are the whole body: the card's table id at offset 0, with no level or record
    // id beside it.
    EXPECT_EQ(activate[0].body.size(), 2u);
    EXPECT_EQ(field(activate[0].body, 0, 2), 109);
}

TEST_F(ZorCardTest, TheCombinationPageNeedsCombinations) {
    CZORCardTips* tips = CZORCardTips::instance();
    tips->show(true, 101);
    UI* skills = tips->getRoot()->findUI("Skill_List");
    UI* describe = tips->getRoot()->findUI("null4");
    EXPECT_TRUE(skills->isVisible());
    EXPECT_FALSE(describe->isVisible());
    click(tips->getRoot()->findUI("NameGrid14"));
    // The fixture's name is needed here, because the local variable tips hides the inherited
    // function of the same name.
    EXPECT_EQ(ZorCardTest::tips(), std::vector<std::string>{"T3109"});
    EXPECT_TRUE(skills->isVisible()) << "the current page stays";
    EXPECT_FALSE(describe->isVisible());
    // Page 5 matches neither panel, so both are hidden, and the click below must bring the skills
    // back from that state.
    tips->SwichPage(5);
    EXPECT_FALSE(skills->isVisible());
    EXPECT_FALSE(describe->isVisible());
    click(tips->getRoot()->findUI("NameGrid12"));
    EXPECT_TRUE(skills->isVisible());
}

TEST_F(ZorCardTest, TheCombinationPageListsTheCardsCombinationsUnderTheFirstTitle) {
    // Rows are filed under the card of their id / 1000: two for 101, one for 103.
    writeGroup(R"({"group": "petfetter", "tables": [{"name": "petfetter",
        "columns": ["ID", "text", "title", "pointFactor", "combList", "text1"],
        "rows": [[101001, "Wolf and bear: +5%", "Pack", 10, "101,102", "Pack of two"],
                 [101002, "Wolf and fox: +3%", "Hunters", 5, "101,103", "Hunters"],
                 [103001, "Fox alone", "Den", 1, "103", "Den"]]}]})");
    ASSERT_TRUE(CPetCartCombinationCfg::instance()->Init("petfetter"));
    CZORCardTips* tips = CZORCardTips::instance();
    // The text is the title of the card's first row, then the text column of each of its rows,
    // each ended by a line break; the title Hunters does not appear. Card 103 is also named in the
    // combList of 101002, yet it gets only its own row. A null text marks the card that is
    // refused.
    const struct {
        int card;
        const char* text;
    } cases[] = {
        {101, "Pack\nWolf and bear: +5%\nWolf and fox: +3%\n"}, {103, "Den\nFox alone\n"}, {104, nullptr}};
    for (const auto& c : cases) {
        // Drops the tips of the case before, so that each case sees only its own.
        MessageTips::instance()->unInit();
        tips->show(true, c.card);
        UI* describe = tips->getRoot()->findUI("null4");
        click(tips->getRoot()->findUI("NameGrid14"));
        if (!c.text) {
            // Card 103 was shown just before, so its text must have been removed and not merely
            // hidden.
            EXPECT_EQ(describe->getChildrenCount(), 0u) << c.card;
            EXPECT_EQ(ZorCardTest::tips(), std::vector<std::string>{"T3109"}) << c.card;
            continue;
        }
        EXPECT_TRUE(describe->isVisible()) << c.card;
        ASSERT_EQ(describe->getChildrenCount(), 1u) << c.card;
        EXPECT_EQ(static_cast<UI*>(describe->getChildren()[0])->getText(), c.text) << c.card;
    }
    CPetCartCombinationCfg::instance()->Init(nullptr);
}

TEST_F(ZorCardTest, PoolTextsThatAreNotFitFormatsAreRenderedSafely) {
    // A downloaded pool whose get-way text asks for more and other arguments than it gets.
    useTextPool(3600, [](int n) {
        // In the C printf family %n writes through a pointer argument and %999999d pads to 999999
        // characters. The window must do neither; the first two %s take the pieces 1 and 2, hence
        // the 12 at the start of the line.
        if (n == 2675) return std::string("%s%s%n%d%s%s%s%s|%999999d");
        // The %d meets the skill's name instead of a number, and the name is still expected in its
        // place.
        if (n == 2638) return std::string("%d %n %s %s %s");
        return poolText(n);
    });
    CZORCardTips* tips = CZORCardTips::instance();
    tips->show(true, 105);
    const std::string line = tips->getRoot()->findUI("null1")->getText();
    EXPECT_EQ(line.rfind("12", 0), 0u) << line;
    EXPECT_EQ(line.find('%'), std::string::npos) << line;
    EXPECT_LT(line.size(), 100u) << "no oversized width";
    tips->show(true, 101);
    ASSERT_FALSE(tips->getSkillRows().empty());
    const std::string name = tips->getSkillRows()[0]->getRoot()->findUI("null1")->getText();
    EXPECT_EQ(name.rfind("Bite ", 0), 0u) << name;
    EXPECT_EQ(name.find('%'), std::string::npos) << name;
}

TEST_F(ZorCardTest, ObtainedWindowShowsTheArrivingCard) {
    // The order of the cases matters: 103 at 402 has no level row, so the power still reads 30500
    // from 101 at 305 just before, while the card and the level do change.
    struct Case {
        const char* name;
        int dataId, level, shownLevel;
        std::string power;
    } cases[] = {
        {"level 0: the initial level", 101, 0, 100, "1101"},
        {"quality 3, step 5", 101, 305, 305, "30500"},
        {"a level without a row keeps the power", 103, 402, 402, "30500"},
    };
    CZORCardGetUI* window = CZORCardGetUI::instance();
    for (const Case& c : cases) {
        window->show(true, c.dataId, c.level);
        EXPECT_EQ(window->getPetDataId(), c.dataId) << c.name;
        EXPECT_EQ(window->getAmbitLevel(), c.shownLevel) << c.name;
        EXPECT_EQ(window->getRoot()->findUI("zhandouli")->getText(), c.power) << c.name;
    }
    EXPECT_EQ(window->getRoot()->findUI("ZOR_Name")->getText(), "Fox");
    // A card without a row leaves the window as it was.
    window->show(true, 999, 100);
    EXPECT_EQ(window->getPetDataId(), 103);
    EXPECT_EQ(window->getRoot()->findUI("ZOR_Name")->getText(), "Fox");
    // The roster's form: kind 0 closes, any other opens.
    window->show(105, 100, 1);
    EXPECT_EQ(window->getPetDataId(), 105);
}

TEST_F(ZorCardTest, ObtainedWindowRestartsItsEffectsAndClosesOnTheBack) {
    CZORCardGetUI* window = CZORCardGetUI::instance();
    // Closed: the per-frame update changes nothing.
    window->update(0.025f);
    for (const char* name : {"null3", "null4", "null5"}) {
        auto* effect = dynamic_cast<UIAnimation*>(window->getRoot()->findUI(name));
        ASSERT_NE(effect, nullptr) << name;
        // Hidden by hand, so that being visible after show can only come from show itself.
        effect->setVisible(false);
    }
    window->show(true, 101, 305);
    for (const char* name : {"null3", "null4", "null5"})
        EXPECT_TRUE(window->getRoot()->findUI(name)->isVisible()) << name;
    click(window->getRoot()->findUI("null11"));
    window->update(0.025f);
    EXPECT_EQ(window->getPetDataId(), 101) << "closing keeps the last card";
}

}  // namespace
