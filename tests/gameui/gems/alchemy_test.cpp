// The alchemy panel: the cauldron page drawn from the cauldron report, the level-up requests
// and answers, and the medicines page from the medicine lists.
#include "GemsFixture.h"

namespace {

using gemstest::field;
using gemstest::info;

// Feeds cauldron and medicine messages to their handlers and reads the panel back by widget name
// or row. A report both stores the level and blessing and redraws the cauldron page, so the tests
// send one before they look at a widget. The medicine limits also depend on the reported level,
// which therefore has to be set before the medicine page is read.
class Alchemy : public gemstest::GemsTest {
protected:
    static void report(long long id, int level, int bless) {
        pk::GS2U_DrugInfo m;
        m.cauldronId = id;
        m.level = level;
        m.blessing = bless;
        pk::OnGS2U_DrugInfo(&m);
    }
    static UI* ding(const std::string& name) { return CAlchemy::instance()->getDingPage()->findUI(name); }
    // Counts the visible stars by name, 1 to 10. It does not tell which ones are lit.
    static int openStars() {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += ding("starOpen" + std::to_string(k))->isVisible() ? 1 : 0;
        return n;
    }
    static int slots() {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += ding("starClose" + std::to_string(k))->isVisible() ? 1 : 0;
        return n;
    }
    static void overInfo(std::vector<std::pair<int, int>> uses) {
        pk::GS2U_DrugOverInfo m;
        for (auto [id, n] : uses) {
            pk::DrugInfo d;
            d.medicineId = id;
            d.usedCount = n;
            m.uses.push_back(d);
        }
        pk::OnGS2U_DrugOverInfo(&m);
    }
    static std::string count(int row) { return CAlchemy::instance()->getCountText(row)->getText(); }
    static std::string limit(int row) { return CAlchemy::instance()->getLimitText(row)->getText(); }
    static std::string total(int row) { return CAlchemy::instance()->getTotalText(row)->getText(); }
};

TEST_F(Alchemy, LevelsDrawAsGradeAndStar) {
    const struct {
        int level;
        const char* caption;
        int stars, slots;
        const char* atkNow;
        const char* atkNext;
        const char* newMedicine;
    } cases[] = {
        {0, "1G0S", 0, 7, "100", "200", "Pill of grade 2"},  // no report yet: drawn as level 10
        {19, "1G9S", 9, 7, "109", "200", "Pill of grade 2"},
        {20, "2G0S", 0, 8, "200", "300", "Pill of grade 3"},
        {152, "15G2S", 2, 10, "1502", "1509", "Pill of grade 15"},  // no grade 16: level 159
    };
    // The level splits into grade = level / 10 and star = level % 10, so 152 is grade 15 with 2
    // stars. The star slots grow with the grade: 7, 8, and 10 at grade 15.
    for (const auto& c : cases) {
        report(9, c.level, 0);
        EXPECT_EQ(ding("horseLevel")->getText(), c.caption) << c.level;
        EXPECT_EQ(openStars(), c.stars) << c.level;
        EXPECT_EQ(slots(), c.slots) << c.level;
        EXPECT_EQ(ding("data31")->getText(), c.atkNow) << c.level;
        // The second attack value belongs to the start of the next grade, not to the next level:
        // level 10 shows the 200 of level 20. At grade 15 it falls back to level 159, hence 1509.
        EXPECT_EQ(ding("data311")->getText(), c.atkNext) << c.level;
        EXPECT_EQ(ding("data71")->getText(), c.newMedicine) << c.level;
    }
    // A level without a row leaves the page as it was.
    report(9, 77, 0);
    EXPECT_EQ(ding("horseLevel")->getText(), "15G2S");
    // The level is stored even when the page cannot draw it, so getter and caption may differ.
    EXPECT_EQ(CAlchemy::instance()->getDingLevel(), 77);
}

TEST_F(Alchemy, TheNextTitleHidesFromGradeFifteen) {
    report(1, 20, 0);
    EXPECT_TRUE(ding("title_lv21")->isVisible());
    report(1, 150, 0);
    EXPECT_FALSE(ding("title_lv21")->isVisible());
    report(1, 152, 0);  // same grade: the titles stay
    EXPECT_FALSE(ding("title_lv21")->isVisible());
    // Going back to grade 1 has to show the title again, so hiding it is not final.
    report(1, 12, 0);
    EXPECT_TRUE(ding("title_lv21")->isVisible());
}

TEST_F(Alchemy, BlessBarIsClippedToItsShare) {
    const struct {
        int level, bless;
        float share;
    } cases[] = {{10, 0, 0.f}, {10, 50, 0.5f}, {10, 100, 1.f}, {10, 400, 1.f}, {21, 30, 0.3f}};
    UI* bar = nullptr;
    for (const auto& c : cases) {
        report(1, c.level, c.bless);
        bar = ding("slot_grow11");
        ASSERT_NE(bar->getClip(), nullptr);
        // A full bar is 100 at both levels used here. A blessing of 400 is held at the full width,
        // and the tolerance of 1 allows for rounding of the clip.
        EXPECT_NEAR(bar->getClip()->size.width, bar->getWidth() * c.share, 1.f) << c.level << " " << c.bless;
    }
}

TEST_F(Alchemy, MaterialCountAgainstTheBag) {
    bag({info(1, gemstest::kOre, 3, 0)});
    report(1, 12, 0);  // the next level 13 needs 5 ore
    UI* material = ding("GridBase1");
    EXPECT_EQ(carried(material), gemstest::kOre);
    UI* icon = material->findUI("item");
    UI* text = UI::asUI(icon->getChildByTag(2));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "<C=255,0,0>3/5</C>");
    // The same three ore now meet the need exactly, and equal amounts already count as enough. The
    // label is looked up again because the redraw may have replaced the child.
    report(1, 10, 0);  // level 11 needs 3
    text = UI::asUI(icon->getChildByTag(2));
    EXPECT_EQ(text->getText(), "<C=0,255,0>3/3</C>");
}

TEST_F(Alchemy, LevelUpSendsTheCauldronIdAndTheConfirmedFlag) {
    connect();
    report(0x123456789LL, 12, 0);
    // The plain button sends its request at once, while the automatic one only opens a box and
    // sends after Yes.
    press(ding("btnGrow"));
    press(ding("btnGrowAuto"));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(MessageBoxUI::getBoxs().front()->getContentText()->getText(), "T3529");
    MsgLevelUpMedicineDing(enMSG_No, nullptr, nullptr);
    MsgLevelUpMedicineDing(enMSG_Yes, nullptr, nullptr);
    auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i].id, 1588);
        EXPECT_EQ(field(sent[i].body, 0, 8), 0x123456789LL);
        // The flag follows the eight bytes of the id. It is 0 in the first frame, from the plain
        // button, and 1 in the second, from the confirmed box.
        EXPECT_EQ(field(sent[i].body, 8, 4), i);
    }
}

TEST_F(Alchemy, LevelUpAnswersShowTheirTextsAndKeepTheLevel) {
    report(5, 12, 30);
    const struct {
        int result;
        const char* tip;
    } cases[] = {{1, "T3152"}, {3, "T3154"}, {0, "T3153"}, {-1, "T3154"}, {-4, "T3157"}};
    for (const auto& c : cases) {
        pk::GS2U_DrugDingOpResult m;
        // The id differs from the reported 5, so the check after the loop shows that the answer's
        // id is taken over. Level and blessing change only with a new report.
        m.cauldronId = 6;
        m.result = c.result;
        pk::OnGS2U_DrugDingOpResult(&m);
        EXPECT_EQ(takeTips(), std::vector<std::string>{c.tip}) << c.result;
    }
    CAlchemy* a = CAlchemy::instance();
    EXPECT_EQ(a->getMedicineDingId(), 6);
    EXPECT_EQ(a->getDingLevel(), 12);
    EXPECT_EQ(a->getBlessValue(), 30);
    // A level-up while its effect runs starts the effect again on the same clock.
    a->setsetdt(0.7f);
    pk::GS2U_DrugDingOpResult again;
    again.result = 1;
    pk::OnGS2U_DrugDingOpResult(&again);
    EXPECT_FLOAT_EQ(a->getsetdt(), 0.7f);
}

TEST_F(Alchemy, MedicineRowsShowNumbersLimitsAndTotals) {
    // Hero level 30 gives 2500, cauldron level 20 another 5000: factor 1.75.
    report(1, 20, 0);
    connect();
    CAlchemy* a = CAlchemy::instance();
    // The switch to this page itself sends the request for the medicine list, so the connection
    // must already be there.
    a->SwitchshowMainUI(AlchemyPage_Medicine);
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1594);
    EXPECT_TRUE(a->getMedicinePage()->isVisible());

    // Empty list: row 1 has no 7402, so it shows 7403 (limit 5 x 1.75 = 8.75 -> 9).
    overInfo({});
    EXPECT_EQ(count(0), "0");
    // Limits are rounded up: 5.25 becomes 6, where rounding to the nearest would give 5.
    EXPECT_EQ(limit(0), "6");  // 3 x 1.75 = 5.25
    EXPECT_EQ(limit(1), "9");
    EXPECT_EQ(limit(14), "30");  // 7415: 17 x 1.75 = 29.75

    // With a list the rows are 7401, 7403, 7404 ... 7416.
    overInfo({{7401, 2}, {7403, 3}, {7416, 4}, {7402, 9}});
    EXPECT_EQ(count(0), "2");
    EXPECT_EQ(count(1), "3");
    EXPECT_EQ(count(14), "4");
    EXPECT_EQ(limit(14), "32");  // 7416: 18 x 1.75 = 31.5
    EXPECT_EQ(total(0), "20");   // hp 2 x 10
    EXPECT_EQ(total(1), "21");   // atk 3 x 7
    EXPECT_EQ(total(14), "8");   // watDef 4 x 2

    // One change: the entry's number; an unknown id adds nothing.
    pk::DrugInfo one;
    one.medicineId = 7403;
    one.usedCount = 1;
    pk::OnDrugInfo(&one);
    // The count is replaced, not added to: 3 becomes 1, and the total falls from 21 to 1 x 7.
    EXPECT_EQ(count(1), "1");
    EXPECT_EQ(total(1), "7");
    one.medicineId = 7409;
    pk::OnDrugInfo(&one);
    // The four are the entries of the list above, 7402 included, so an entry without a row is
    // still kept.
    EXPECT_EQ(a->getMedicineUse().size(), 4u);
}

}  // namespace

namespace {

TEST_F(Alchemy, ReleasedPanelsAreBuiltAgainOnFreshLayouts) {
    report(1, 12, 0);
    CreateMedicineUI::instance()->ShowMainUI(true);
    // The in-game teardown: release, then the UI manager drops every root.
    CAlchemy::instance()->UnInit();
    // Releasing the alchemy panel releases this one as well. object() is asked because it gives
    // the panel as it stands, whereas instance() below gives a built one.
    EXPECT_FALSE(CreateMedicineUI::object().isInitialised());
    EXPECT_EQ(CAlchemy::instance()->getDingLevel(), 0);
    UIManager::Instance()->clear();
    report(2, 21, 0);
    CAlchemy* a = CAlchemy::instance();
    EXPECT_TRUE(a->isInitialised());
    EXPECT_EQ(a->getDingPage()->findUI("horseLevel")->getText(), "2G1S");
    CreateMedicineUI* m = CreateMedicineUI::instance();
    ASSERT_TRUE(m->isInitialised());
    m->ShowMainUI(true);
    EXPECT_FALSE(m->getLockMark(3)->isVisible());
}

}  // namespace
