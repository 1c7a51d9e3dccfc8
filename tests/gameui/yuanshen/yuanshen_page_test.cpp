// The spirits page: the five cells and their sums, the selected spirit's views (training,
// break-through, top), the amounts a training pours (in 64 bits), the requests and the results.
#include "YuanShenEnv.h"

using namespace yuanshentest;

namespace {

TEST_F(YuanShenPage, TrainingAmountsAreWhole64BitNumbers) {
    YuanShenData row;
    row.put_exp = 100;
    row.need_exp = 1000;
    YuanShenData big;
    big.put_exp = 2000000000;
    big.need_exp = 2100000000;
    struct Case {
        const YuanShenData* row;
        int tag;
        long long heroExp, spiritExp, poured;
    };
    const Case cases[] = {
        {&row, 1, 250, 0, 100},                    // one training
        {&row, 1, 60, 950, 50},                    // the remainder to the next level
        {&row, 1, 40, 950, 0},                     // too little for both
        {&row, 2, 250, 0, 200},                    // all whole trainings
        {&row, 2, 99, 0, 0},                       // not one training
        {&big, 2, 5000000000LL, 0, 4000000000LL},  // past 2^31: no 32-bit product
        {&big, 1, 1000, 2099999999LL, 1},          // remainder in 64 bits
        {&big, 1, 1000, 3000000000LL, 0},          // already past the need: nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(CYuanShenUI::trainAmount(c.tag, *c.row, c.heroExp, c.spiritExp), c.poured)
            << c.tag << " " << c.heroExp << " " << c.spiritExp;
    YuanShenData none;
    EXPECT_EQ(CYuanShenUI::trainAmount(2, none, 1000, 0), 0);
}

TEST_F(YuanShenPage, CellsSumsAndTheFirstSpiritSelected) {
    spirits(10001, 300);
    ASSERT_FALSE(page->getRoot()->isVisible());
    page->ShowUI(true);
    ASSERT_TRUE(page->getRoot()->isVisible());
    // Sums over 10001, 20001, 30001, 40001, 50001.
    EXPECT_EQ(text("HP"), "113");
    EXPECT_EQ(text("Adef"), "1");
    EXPECT_EQ(text("Atk1"), "2");
    EXPECT_EQ(text("PDef"), "3");
    EXPECT_EQ(text("En2"), "4");
    EXPECT_EQ(text("null11"), "5");
    EXPECT_EQ(page->getSelectKind(), 1);
    EXPECT_EQ(text("yuanshenname"), "Flame");
    EXPECT_EQ(text("level"), "1");
    EXPECT_EQ(text("needexp"), "100");
    EXPECT_EQ(text("null1"), "atk +40");  // the gain of 10002
    EXPECT_EQ(text("null2"), "300/1000");
    EXPECT_TRUE(shown("wuhun1"));
    EXPECT_FALSE(shown("wuhun2"));
    EXPECT_TRUE(shown("button32"));
    EXPECT_TRUE(shown("button33"));
    EXPECT_FALSE(shown("button31"));
    UI* bar = w("shangtiao31");
    ASSERT_TRUE(bar && bar->getClip());
    EXPECT_NEAR(bar->getClip()->size.width, bar->getWidth() * 0.3f, 0.5f);
    // Every cell carries its spirit's animation child and id.
    for (int i = 0; i < CYuanShenUI::kSpirits; ++i) {
        ASSERT_NE(page->getCell(i), nullptr);
        UI* anim = page->getCell(i)->findUI("anim");
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->getTag(), page->getSpirit(i).id);
    }
}

TEST_F(YuanShenPage, SpiritExperiencePastTwoToThe31IsShownWhole) {
    spirits(10001, 0, 20001, 3000000000LL);
    page->ShowUI(true);
    touch(page->getCell(1));
    EXPECT_EQ(page->getSelectKind(), 2);
    EXPECT_EQ(page->getSpirit(1).exp, 3000000000LL);
    EXPECT_EQ(text("null2"), "300000w/210000w");
    // The selection survives the next list; hiding resets it.
    spirits(10001, 0, 20001, 3000000000LL);
    EXPECT_EQ(page->getSelectKind(), 2);
    page->ShowUI(false);
    EXPECT_EQ(page->getSelectKind(), 0);
}

TEST_F(YuanShenPage, BreakThroughAndTopViews) {
    spirits(10002, 0);
    page->ShowUI(true);
    EXPECT_FALSE(shown("button32"));
    EXPECT_FALSE(shown("button33"));
    EXPECT_TRUE(shown("button31"));
    EXPECT_FALSE(shown("null2"));
    EXPECT_EQ(text("null1"), "hp +50");
    // The last row of its kind: text 3219, a full bar, no buttons.
    spirits(10003, 0);
    EXPECT_EQ(text("null1"), "T3219");
    for (const char* name : {"button31", "button32", "button33", "null2"}) EXPECT_FALSE(shown(name)) << name;
    UI* bar = w("shangtiao31");
    ASSERT_TRUE(bar && bar->getClip());
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, static_cast<float>(bar->getWidth()));
}

TEST_F(YuanShenPage, UnknownRowsAreSkipped) {
    spirits(19999, 0);
    page->ShowUI(true);
    EXPECT_EQ(text("HP"), "103");
    // Nothing matches kind 0's first cell rule other than the first cell: its row is unknown,
    // so no spirit is drawn.
    EXPECT_EQ(page->getSelectKind(), 0);
    EventFunData* e = page->getCell(0)->getUIEvent(TEventType_TouchBegan);
    EXPECT_TRUE(!e || !e->fun);
}

TEST_F(YuanShenPage, TrainAndBreakRequests) {
    connect();
    hero->setexp(250);
    spirits(10001, 0);
    page->ShowUI(true);
    touch(w("button32"));
    touch(w("button33"));
    std::vector<testsupport::SentFrame> sent;
    for (const auto& f : frames(2))
        if (f.id == 1584) sent.push_back(f);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(at<int32_t>(sent[0].body, 0), 10001);
    EXPECT_EQ(at<int64_t>(sent[0].body, 4), 100);
    EXPECT_EQ(at<int64_t>(sent[1].body, 4), 200);
    // Too little: text 3203, nothing sent.
    hero->setexp(40);
    spirits(10001, 0);
    takeTips();
    touch(w("button32"));
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"T3203"}));
    // The break-through costs put_exp (150).
    spirits(10002, 0);
    touch(w("button31"));
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"T3198"}));
    hero->setexp(150);
    touch(w("button31"));
    std::vector<testsupport::SentFrame> breaks;
    for (const auto& f : frames(3))
        if (f.id == 1585) breaks.push_back(f);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(at<int8_t>(breaks[0].body, 0), 1);
    EXPECT_EQ(at<int32_t>(breaks[0].body, 1), 10002);
    EXPECT_EQ(at<int64_t>(breaks[0].body, 5), 150);
    size_t trains = 0;
    for (const auto& f : frames(3)) trains += f.id == 1584;
    EXPECT_EQ(trains, 2u);
}

TEST_F(YuanShenPage, ResultCodesShowTheirTexts) {
    struct Case {
        int code;
        const char* tip;
    };
    const Case cases[] = {{0, "T3195"}, {6, "T3201"}, {-1, "MessageError:-1"}, {7, "MessageError:7"}};
    for (const Case& c : cases) {
        pk::GS2U_UpAndBreakResponse m;
        m.result = static_cast<int8_t>(c.code);
        takeTips();
        pk::OnGS2U_UpAndBreakResponse(&m);
        EXPECT_EQ(takeTips(), (std::vector<std::string>{c.tip})) << c.code;
    }
}

TEST_F(YuanShenPage, UnInitRebuildsOnTheNextAccess) {
    page->UnInit();
    EXPECT_FALSE(page->isInit());
    EXPECT_EQ(page->getRoot(), nullptr);
    page->ShowUI(true);  // nothing to show, nothing breaks
    EXPECT_TRUE(CYuanShenUI::instance()->isInit());
}

}  // namespace
