// The companion wheel: the spin ends on the cell the server drew (also with long frames), a cell
// the wheel lacks starts nothing, refusals free the buttons, a busy wheel refuses every button,
// the ticker holds only announced wins, the ten-times whirl ticks once per cell, a wheel sent
// during a spin waits for the refresh, the exchange asks and sends the slot number, and the tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/NewZORZP/NewZORZPCfg.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// Message ids that sent() filters the client's frames by.
constexpr int kWheelStart = 1318;
constexpr int kTenTimes = 1484;
constexpr int kExchange = 1487;
// Seconds per update, 40 frames to the second. The loops of 300 frames below thus cover 7.5 s,
// just over the 7 s a refresh may take, and 2400 frames cover a minute.
constexpr float kFrame = 0.025f;

// Each text is its own number, so an expected string such as T2916 tells which pool entry was
// picked. The entries listed by number also carry the conversions for the arguments they are
// given; 2911 takes a price and an item name.
std::string poolText(int n) {
    switch (n) {
        case 2911:
            return "T2911 %d %s";
        case 2912:
        case 2927:
        case 3028:
            return "T" + std::to_string(n) + " %d";
        default:
            return "T" + std::to_string(n);
    }
}

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5001, "Gem", 3, 1, 2, 5001, 0, 99], [5002, "Wing Feather", 3, 1, 3, 5002, 0, 99],
             [4127, "Wheel Ticket", 3, 1, 1, 4127, 0, 99]]}]})";

// The position is narrowed to int8_t for the message, so it has to stay within -128 to 127.
pk::wheel entry(int position, int item, int count) {
    pk::wheel w;
    w.position = static_cast<int8_t>(position);
    w.itemDataId = item;
    w.count = count;
    return w;
}

// Runs the handler a widget holds for the end of a touch, with the widget and its stored data. The
// ASSERTs leave this helper alone, not the calling test, so a missing widget is recorded as a
// failure and the test goes on.
void click(UI* w) {
    ASSERT_NE(w, nullptr);
    EventFunData* e = w->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->fun, nullptr) << w->getName();
    e->fun(w, e->data);
}

// Answers the newest box. The callback and its data are copied out first because the box no longer
// exists when the callback runs, which also leaves the callback free to open a box of its own.
void answer(enMSG a) {
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    MSGFun fn = box->GetMSGFun();
    void* data = box->GetUserData();
    MessageBoxUI::deleteBox(box);
    fn(a, data, nullptr);
}

// Gives an empty string both without a box and for a box without a text widget, so comparing with
// the full expected text also proves that a box is open.
std::string boxText() {
    if (MessageBoxUI::getBoxs().empty()) return "";
    UI* text = MessageBoxUI::getBoxs().back()->getContentText();
    return text ? text->getText() : "";
}

// Fixture for the wheel: a connected client with a hero, three items and a freshly built wheel.
// The tests feed server messages to the pk::On... handlers, step time with update(), and read the
// result from the wheel, the tips and the sent frames.
class WheelTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3400, poolText);
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        // The hero gets its id before it is added to the registry, and is then both added as an
        // actor and named as the hero.
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        // Clears the tips at this point, so that the lists compared in the tests start empty.
        MessageTips::instance()->unInit();
        connect();
        // The wheel is shared by the whole process. Releasing it first makes the instance() call
        // below build it again from this test's environment.
        CNewZORZP::object().UnInit();
        wheel = CNewZORZP::instance();
        ASSERT_TRUE(wheel->isInit());
    }
    void TearDown() override {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        // The wheel, the variants and the text pool outlive the fixture, so an offer set or a
        // taken mark from one test would otherwise show in the next. The base class is torn down
        // last, after everything that was set up on top of it.
        CNewZORZP::object().UnInit();
        CActiVariant::instance().Uninitialize();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Needs a built wheel: with a missing layout getRoot() is null and this would dereference it.
    UI* find(const char* name) { return wheel->getRoot()->findUI(name); }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // Ten cells with known contents: cell i holds i + 1 pieces, of item 5001 where i is even and
    // 5002 where it is odd. Cell 3 is therefore 5002 times 4.
    void fullWheel() {
        pk::GS2U_wheelInfo m;
        // Sent out of order: the wheel sorts by position.
        for (int i = 9; i >= 0; --i) m.wheelList.push_back(entry(i, i % 2 ? 5002 : 5001, i + 1));
        m.points = 120;
        pk::OnGS2U_wheelInfo(&m);
    }
    // Frames until the spin stops; the frame count.
    int spinToStop(float dt, int limit = 4000) {
        // The limit ends the loop if a spin does not stop; 4000 frames are 100 s at kFrame. A
        // caller has to check isSpinning() afterwards to tell the two endings apart.
        int n = 0;
        while (wheel->isSpinning() && n < limit) {
            wheel->update(dt);
            ++n;
        }
        return n;
    }
    // expectedTotal counts the frames of every id, not just those asked for. After one single and
    // one ten-times draw it must be 2, although one frame of each id comes back.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CNewZORZP* wheel = nullptr;
};

TEST_F(WheelTest, TheSpinStopsOnTheCellTheServerDrew) {
    fullWheel();
    ASSERT_EQ(wheel->getWheel().size(), 10u);
    EXPECT_EQ(wheel->getWheel()[3].position, 3);
    for (float dt : {kFrame, 0.2f}) {
        for (int cell : {0, 1, 4, 7, 9}) {
            pk::U2GS_wheelResult r;
            r.result = 0;
            // The same item for all five cells, while cells 0 and 4 hold 5001: the slot index
            // alone decides where the wheel stops.
            r.value = 5002;
            r.slotIndex = cell;
            pk::OnU2GS_wheelResult(&r);
            ASSERT_TRUE(wheel->isSpinning());
            EXPECT_TRUE(wheel->isBusy());
            spinToStop(dt);
            ASSERT_FALSE(wheel->isSpinning()) << cell;
            EXPECT_GE(wheel->getTurns(), 3) << cell;
            EXPECT_EQ(wheel->getLitCell(), cell) << cell << " dt " << dt;
            // At rest on the cell's upper edge.
            const float p = wheel->getAngle() / (2.f * 3.14159265f) * 360.f;
            // The angle is in radians and is turned into degrees. Ten cells take 36 degrees each,
            // so cell 4 rests at -144 and cell 9 at -324; the full turns are not part of the
            // angle.
            EXPECT_NEAR(p, -36.f * cell, 0.01f) << cell;
            // The refresh ends at the latest 7 s after the stop and frees the buttons.
            for (int i = 0; i < 300 && wheel->isRefreshing(); ++i) wheel->update(kFrame);
            EXPECT_FALSE(wheel->isRefreshing());
            EXPECT_FALSE(wheel->isBusy());
        }
    }
}

TEST_F(WheelTest, ACellTheWheelLacksStartsNoSpin) {
    fullWheel();
    // The valid cells are 0 to 9, so 10 is the first one past the end. The request before each
    // answer sets the busy state, which has to be released even though no spin runs that could end
    // it.
    for (int cell : {-1, 10, 127}) {
        wheel->SendToRecive();
        ASSERT_TRUE(wheel->isBusy());
        pk::U2GS_wheelResult r;
        r.slotIndex = cell;
        pk::OnU2GS_wheelResult(&r);
        EXPECT_FALSE(wheel->isSpinning()) << cell;
        EXPECT_FALSE(wheel->isBusy()) << cell;
    }
}

TEST_F(WheelTest, RefusalsShowTheirTextAndFreeTheButtons) {
    const struct {
        // The handlers do not share one code table: -5 has a text for the exchange alone, and the
        // hanky answer knows just -1 and -2. Codes without a text, positive ones included, show
        // the number itself.
        int code;
        const char* draw;
        const char* exchange;
        const char* hanky;
    } cases[] = {{-1, "T2914", "T2914", "T2128"},       {-2, "T2916", "T2916", "T2129"},
                 {-3, "T2917", "T2917", "Error:-3"},    {-4, "T2918", "T2918", "Error:-4"},
                 {-5, "Error:-5", "T2928", "Error:-5"}, {7, "Error:7", "Error:7", "Error:7"}};
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        wheel->SendToRecive();
        pk::U2GS_wheelResult single;
        single.result = static_cast<int8_t>(c.code);
        pk::OnU2GS_wheelResult(&single);
        EXPECT_FALSE(wheel->isBusy());
        wheel->SendTo10Recive();
        pk::GS2U_WheelTenTimeResult ten;
        ten.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_WheelTenTimeResult(&ten);
        EXPECT_FALSE(wheel->isBusy());
        EXPECT_FALSE(wheel->isTenDraw());
        pk::GS2U_WheelExchangeResult ex;
        ex.result = static_cast<int8_t>(c.code);
        // A refusal carrying points; they must not be taken, which the check for 0 after the loop
        // confirms.
        ex.points = 999;
        pk::OnGS2U_WheelExchangeResult(&ex);
        pk::GS2U_GetHankyResult hanky;
        hanky.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_GetHankyResult(&hanky);
        EXPECT_EQ(tips(), (std::vector<std::string>{c.draw, c.draw, c.exchange, c.hanky})) << c.code;
    }
    // Only a successful exchange takes the new points.
    EXPECT_EQ(wheel->getPoints(), 0);
    pk::GS2U_WheelExchangeResult ok;
    // The result stays at its default, which the handler treats as success.
    ok.points = 42;
    pk::OnGS2U_WheelExchangeResult(&ok);
    EXPECT_EQ(wheel->getPoints(), 42);
    EXPECT_EQ(find("null2")->getText(), "42");
}

TEST_F(WheelTest, WhileADrawRunsEveryButtonOnlyTips) {
    fullWheel();
    wheel->ShowUI(true);
    ASSERT_TRUE(wheel->getRoot()->isVisible());
    wheel->SendToRecive();
    MessageTips::instance()->unInit();
    for (const char* name : {"CloseButton1", "button_31", "button_32", "button30"}) click(find(name));
    // Without a first offer this passes null, and click() then reports the failure instead of the
    // test quietly trying one button fewer.
    click(wheel->getOffer(0) ? find("button11") : nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>(5, "T2919"));
    EXPECT_TRUE(wheel->getRoot()->isVisible());
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // The one frame is from SendToRecive() above; none of the five clicks added a second.
    EXPECT_TRUE(sent(kWheelStart, 1).size() == 1);
}

TEST_F(WheelTest, ASingleDrawAsksFirstWithoutATicketDrawLeft) {
    fullWheel();
    // No ticket in the bag: the box names the price (30 without a price row).
    click(find("button_32"));
    EXPECT_EQ(boxText(), "T3028 30");
    answer(enMSG_No);
    EXPECT_FALSE(wheel->isBusy());
    click(find("button_32"));
    answer(enMSG_Yes);
    EXPECT_TRUE(wheel->isBusy());
    EXPECT_EQ(sent(kWheelStart, 1).size(), 1u);
    // No server answers here, so the busy state of the first draw has to be lifted by hand, or the
    // ten-times button would just show the busy tip.
    wheel->clearBusy();
    click(find("button_31"));
    // Ten times the single price of 30.
    EXPECT_EQ(boxText(), "T2912 300");
    answer(enMSG_Yes);
    EXPECT_EQ(sent(kTenTimes, 2).size(), 1u);
}

TEST_F(WheelTest, TheTickerHoldsOnlyAnnouncedWinsNewestFirst) {
    fullWheel();
    // Time alone makes up no lines.
    for (int i = 0; i < 2400; ++i) wheel->update(kFrame);
    EXPECT_TRUE(wheel->getTickerLines().empty());
    EXPECT_EQ(find("null1")->getText(), "");
    for (const char* line : {"Ann won a Gem", "Ben won a Feather", "Cid won a Gem", "Dee won a Ticket"})
        wheel->PushBackOhterHistorys(line);
    EXPECT_EQ(wheel->getTickerLines().size(), 3u);
    // The lines are stored oldest first, with the newest at back(), but the label lists them the
    // other way round. Of four wins the first, Ann's, has dropped out.
    EXPECT_EQ(find("null1")->getText(), "Dee won a Ticket\nCid won a Gem\nBen won a Feather");
    // The system message of type 6 reaches the ticker.
    pk::SysMessage m;
    m.type = 6;
    m.text = "Eve won a Feather";
    pk::OnSysMessage(&m);
    EXPECT_EQ(wheel->getTickerLines().back(), "Eve won a Feather");
    EXPECT_EQ(wheel->getTickerLines().size(), 3u);
    // An empty announcement is a line like any other.
    m.text.clear();
    pk::OnSysMessage(&m);
    ASSERT_EQ(wheel->getTickerLines().size(), 3u);
    EXPECT_EQ(wheel->getTickerLines().back(), "");
    // The empty newest line is seen as the leading line break. It also counts towards the three,
    // so Cid's win is pushed out.
    EXPECT_EQ(find("null1")->getText(), "\nEve won a Feather\nDee won a Ticket");
}

TEST_F(WheelTest, TheTenTimesWhirlTicksOncePerCellPassed) {
    fullWheel();
    pk::GS2U_WheelTenTimeResult ten;
    for (int i = 0; i < 12; ++i) {
        pk::wheelItem w;
        w.itemId = i % 2 ? 5002 : 5001;
        w.count = static_cast<int16_t>(i + 1);
        ten.items.push_back(w);
    }
    pk::OnGS2U_WheelTenTimeResult(&ten);
    ASSERT_TRUE(wheel->isTenDraw());
    // Inside this test the local counter hides the fixture's frames() function. The bound of 1000
    // frames is 25 s.
    int frames = 0;
    while (wheel->isTenDraw() && frames < 1000) {
        wheel->update(kFrame);
        ++frames;
    }
    EXPECT_FALSE(wheel->isTenDraw());
    EXPECT_FALSE(wheel->isBusy());
    // Two turns pass twenty cells; the whirl alone runs about fifty frames.
    EXPECT_GE(wheel->getTickSounds(), 18);
    // The upper bound catches a whirl that ticks on every frame: that would give about fifty
    // sounds, not twenty.
    EXPECT_LE(wheel->getTickSounds(), 20);
    EXPECT_GT(frames, 45);
    // The own list keeps the newest nine prizes after a redraw.
    wheel->UpdateInfo();
    ASSERT_EQ(wheel->getOwnPrizes().size(), 9u);
    EXPECT_EQ(wheel->getOwnPrizes().back().count, 12);
    // Twelve prizes with counts 1 to 12 came in, oldest first. Dropping the first three leaves 4
    // at the front and 12 at the back.
    EXPECT_EQ(wheel->getOwnPrizes().front().count, 4);
}

TEST_F(WheelTest, AWheelSentDuringASpinWaitsForTheRefresh) {
    fullWheel();
    pk::U2GS_wheelResult r;
    r.slotIndex = 2;
    r.value = 5001;
    pk::OnU2GS_wheelResult(&r);
    pk::GS2U_wheelInfo next;
    // Differs from the running wheel in every count, and in the item of each even cell, so the
    // checks can tell which wheel was read.
    for (int i = 0; i < 10; ++i) next.wheelList.push_back(entry(i, 5002, 50 + i));
    next.points = 7;
    pk::OnGS2U_wheelInfo(&next);
    EXPECT_EQ(wheel->getPendingWheel().size(), 10u);
    EXPECT_EQ(wheel->getWheel()[0].count, 1);
    spinToStop(kFrame);
    // The stop records the prize from the result.
    ASSERT_EQ(wheel->getOwnPrizes().size(), 1u);
    EXPECT_EQ(wheel->getOwnPrizes()[0].itemId, 5001);
    // Cell 2 of the old wheel holds 3 pieces. Reading the waiting wheel here would give 52.
    EXPECT_EQ(wheel->getOwnPrizes()[0].count, 3);
    // Stopping does not yet swap the wheels; that happens by the end of the refresh, which also
    // empties the waiting list.
    EXPECT_EQ(wheel->getWheel()[0].count, 1);
    for (int i = 0; i < 300 && wheel->isRefreshing(); ++i) wheel->update(kFrame);
    EXPECT_EQ(wheel->getWheel()[0].count, 50);
    EXPECT_TRUE(wheel->getPendingWheel().empty());
}

TEST_F(WheelTest, TheExchangeAsksAndSendsTheSlotNumber) {
    writeGroup(R"({"group": "roulette_shop", "tables": [{"name": "roulette_shop",
        "columns": ["comb_ID", "item1", "num1", "bind1", "price1", "item2", "num2", "bind2", "price2",
                    "item3", "num3", "bind3", "price3"],
        "rows": [[4, 5001, 2, 1, 100, 5002, 1, 0, 250, 4127, 5, 1, 60]]}]})");
    NewZORZPExchangeCfg::instance()->Init();
    pk::ActVariantData v;
    v.index = 12;
    // Variant 12 names the row of the offer table by its comb_ID, here 4. Offers count from 0 in
    // the code and from 1 in the widget names, so getOffer(1) belongs to null02 and button12.
    v.value = 4;
    pk::OnActVariantData(&v);
    ASSERT_EQ(wheel->getOffer(1)->item, 5002);
    EXPECT_EQ(find("null02")->getText(), "250");
    // The offer's item takes the tap and opens the shared reward-item tooltip.
    UI* offerImage = UI::asUI(find("GridBase02")->getChildByTag(1));
    ASSERT_NE(offerImage, nullptr);
    EventFunData* tap = offerImage->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(tap && tap->fun);
    EXPECT_EQ(tap->fun, &gShowShenMiTips);
    // Bits 2 to 4 of variant 14 mark the three offers taken.
    v.index = 14;
    // Offer i has bit i + 2, so bit 3 marks offer 1, and zorshop22 is the mark that appears.
    v.value = 1 << 3;
    pk::OnActVariantData(&v);
    EXPECT_FALSE(wheel->getOffer(0)->exchanged);
    EXPECT_TRUE(wheel->getOffer(1)->exchanged);
    EXPECT_TRUE(find("zorshop22")->isVisible());
    EXPECT_FALSE(find("zorshop21")->isVisible());
    EXPECT_TRUE(find("firstuse")->isVisible());
    click(find("button12"));
    EXPECT_NE(boxText().find("T2911 250 "), std::string::npos) << boxText();
    EXPECT_NE(boxText().find("Wing Feather"), std::string::npos);
    answer(enMSG_Yes);
    const auto ex = sent(kExchange, 1);
    ASSERT_EQ(ex.size(), 1u);
    int32_t entryNo = 0;
    ASSERT_GE(ex[0].body.size(), 4u);
    // The body is raw bytes without a promised alignment, so the number is copied out instead of
    // read through a cast pointer.
    std::memcpy(&entryNo, ex[0].body.data(), 4);
    // The message counts the slots from 1: offer 1 is sent as 2.
    EXPECT_EQ(entryNo, 2);
}

TEST_F(WheelTest, ClosedWorldSwitchKeepsTheWheelAsItIs) {
    CNewZORZP::instance()->ShowUI(false);
    // Bit 4 of world variant 11 closes the wheel. ShowUI(true) then leaves it hidden and shows a
    // tip.
    Variant::instance()->setWorldVariant(11, 1 << 4);
    MessageTips::instance()->unInit();
    wheel->ShowUI(true);
    EXPECT_FALSE(wheel->getRoot()->isVisible());
    EXPECT_EQ(tips(), std::vector<std::string>{"T575"});
    // TearDown() clears CActiVariant but not Variant, so the switch has to be reset here or the
    // wheel would stay closed for later tests.
    Variant::instance()->Uninitialize();
}

TEST_F(WheelTest, AMissingLayoutIsNotReadAgainUntilTheGameStateEnds) {
    CNewZORZP::object().UnInit();
    // The root must be gone from the UI layer as well, or the wheel could be built from it without
    // the file.
    UIManager::Instance()->removeUI("ZOR_ZP2.ui");
    UIManager::Instance()->dropRemovedRoot("ZOR_ZP2.ui");
    const std::string file = m_dir.file("UI/ZOR_ZP2.ui");
    const std::string kept = file + ".kept";
    ASSERT_EQ(std::rename(file.c_str(), kept.c_str()), 0);
    EXPECT_FALSE(CNewZORZP::instance()->isInit());
    // The file is put back before the second look, so the wheel staying unbuilt can be due to
    // nothing but the remembered failure. UnInit() clears that, and the last check builds the
    // wheel again.
    ASSERT_EQ(std::rename(kept.c_str(), file.c_str()), 0);
    // Every frame asks for the wheel; the failure is remembered.
    CNewZORZP::instance()->update(kFrame);
    EXPECT_FALSE(CNewZORZP::instance()->isInit());
    EXPECT_EQ(CNewZORZP::instance()->getRoot(), nullptr);
    CNewZORZP::object().UnInit();
    EXPECT_TRUE(CNewZORZP::instance()->isInit());
}

// ---- tables ----

class WheelTablesTest : public paneltest::PanelTest {};

TEST_F(WheelTablesTest, TheOfferSetsKeepTheLaterRowOfAnId) {
    writeGroup(R"({"group": "roulette_shop", "tables": [{"name": "roulette_shop",
        "columns": ["comb_ID", "item1", "num1", "price1", "item2", "price3"],
        "rows": [[1, 10, 1, 5, 11, 7], [2, 20, 2, 6, 21, 8], [1, 30, 3, 9, 31, 10]]}]})");
    NewZORZPExchangeCfg* cfg = NewZORZPExchangeCfg::instance();
    cfg->Init();
    ASSERT_NE(cfg->GetData(1), nullptr);
    // Id 1 appears twice, and the later row replaces the earlier one as a whole: item 30 instead
    // of 10, third price 10 instead of 7.
    EXPECT_EQ(cfg->GetData(1)->item[0], 30);
    EXPECT_EQ(cfg->GetData(1)->price[2], 10);
    // A column the table lacks reads 0.
    EXPECT_EQ(cfg->GetData(2)->bind[0], 0);
    EXPECT_EQ(cfg->GetData(3), nullptr);
    cfg->Init("roulette_missing");
    // A missing table empties the offer sets, unlike the pool in the next test, which keeps its
    // rows.
    EXPECT_EQ(cfg->size(), 0u);
}

TEST_F(WheelTablesTest, ThePoolDrawsByThresholdWhateverTheRowOrder) {
    writeGroup(R"({"group": "roulette_show", "tables": [{"name": "roulette_show",
        "columns": ["comb_ID", "item1", "num1", "weight"],
        "rows": [[1, 300, 1, 9000], [1, 100, 1, 1000], [1, 200, 2, 4000]]}]})");
    NewZORZPRondomItem* pool = NewZORZPRondomItem::instance();
    pool->Init();
    const struct {
        // The weight is an inclusive upper bound, not a share: draws up to 1000 give 100, 1001 to
        // 4000 give 200, 4001 to 9000 give 300, and anything above finds no row. The table lists
        // 9000 first, so taking the first row that fits in file order would return 300 for a draw
        // of 0.
        int draw;
        int item;  // 0: none
    } cases[] = {{0, 100},    {1000, 100}, {1001, 200}, {4000, 200},
                 {8999, 300}, {9000, 300}, {9001, 0},   {10000, 0}};
    for (const auto& c : cases) {
        const NewZORZPRondomItemData* row = pool->GetDataFor(c.draw);
        EXPECT_EQ(row ? row->item1 : 0, c.item) << c.draw;
    }
    // A missing table keeps the rows read before.
    pool->Init("roulette_missing");
    EXPECT_EQ(pool->rows().size(), 3u);
}

}  // namespace
