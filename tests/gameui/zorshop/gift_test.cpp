// The gift page: found inside the companion window, it draws the chosen companion's gift level,
// bar, values, what the next level adds and the totals over every owned companion; a companion
// the hero does not own gets its name only and nothing is sent for it.

#include <gtest/gtest.h>

#include <cstring>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ZORShop/ZORShop.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// Frame id the tests filter the captured requests by. The body, as read below, is an 8-byte card
// id, a 2-byte entry count and then 7 bytes per entry.
constexpr int kSendGift = 1609;

// Each entry shows its own number, so an expected string also proves which pool entry was drawn.
// The entries that take a value carry printf formats. The leading plus on 3190 to 3194 marks where
// the page appends one part to another: "T3188+T3192 12" is entry 3188 followed by entry 3192
// filled with 12.
std::string poolText(int n) {
    switch (n) {
        case 3189:
            return "T3189 %s";
        case 3190:
        case 3191:
        case 3192:
        case 3193:
        case 3194:
            return "+T" + std::to_string(n) + " %d";
        default:
            return "T" + std::to_string(n);
    }
}

// 303 has a base row here but no gift row and no card in the roster, which makes it the companion
// that is known but not owned.
constexpr const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
    "columns": ["petID", "petName", "model_ID"], "rows": [[301, "Lynx", 5], [302, "Owl", 6], [303, "Fox", 7]]}]})";

// Keyed by companion and gift level. 301 has levels 0 and 1, so level 1 is its last one. In its
// level 1 row def_show is the one non-zero show column, and that decides what the next-level text
// lists. The 302 row matters for the totals.
constexpr const char* kGifts = R"({"group": "petgift", "tables": [{"name": "petgift",
    "columns": ["pet_id", "pet_level", "level_exp", "item1_exp", "item2_exp", "item4_exp", "item6_exp", "atk", "mAtk", "def", "mDef", "hp",
                "atk_show", "mAtk_show", "def_show", "mDef_show", "hp_show"],
    "rows": [[301, 0, 120, 5, 8, 40, 60, 10, 11, 12, 13, 100, 0, 0, 0, 0, 0],
             [301, 1, 240, 5, 8, 40, 60, 20, 21, 22, 23, 200, 0, 0, 12, 0, 0],
             [302, 0, 90, 5, 8, 40, 60, 1, 2, 3, 4, 50, 0, 0, 0, 0, 0]]}]})";

constexpr const char* kGiftItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[7051, "Rose", 3, 1, 1, 7051, 0, 99], [7052, "Lily", 3, 1, 1, 7052, 0, 99],
             [7053, "Bell", 3, 1, 2, 7053, 0, 99], [7054, "Comb", 3, 1, 2, 7054, 0, 99],
             [7055, "Fan", 3, 1, 3, 7055, 0, 99], [7056, "Pearl", 3, 1, 4, 7056, 0, 99]]}]})";

// Holds what a gift page needs: the two tables, a hero owning 301 and 302, a connection for the
// requests, and the companion window with the page loaded under it. Tests get the page through
// instance(), which builds it on first use after the unInit() that ends SetUp.
class GiftTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3400, poolText);
        writeGroup(kPets);
        writeGroup(kGifts);
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        ASSERT_TRUE(CPetGiftCfg::instance()->init("petgift"));
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        connect();
        pk::PetProperty all;
        // Card ids (9001, 9002) differ from data ids (301, 302) on purpose: the page is chosen by
        // data id while the request must carry the card id, so mixing them up fails a test.
        for (auto [id, data] : {std::pair<long long, int>{9001, 301}, {9002, 302}}) {
            pk::AssistantPetInfo p;
            p.petId = id;
            p.petDataId = data;
            all.pets.push_back(p);
        }
        CHeroPet::instance()->onPlayerAllPetInfo(all);
        // The companion window stands in for its root: the page is loaded as its child.
        window = UIManager::Instance()->loadUI("ZORStore2.ui", false, 0);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->loadChild("ZOR_ZLMain.ui"), nullptr);
        // The page object outlives a single test. Dropping its state once the window exists makes
        // the next instance() bind to this window and not to widgets of an earlier test.
        CPetGiftUI::object().unInit();
    }
    void TearDown() override {
        // The page goes first, while the window, roster and text pool it was built on are still
        // there; the harness itself is taken down last.
        CPetGiftUI::object().unInit();
        CHeroPet::instance()->unInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Looks below the page's own root, so it needs an initialised page; a name that is not in the
    // layout gives a null the callers do not check.
    UI* find(const char* name) { return CPetGiftUI::instance()->getPage()->findUI(name); }
    // expectedTotal applies to the captured frames of every id, because the filter by id runs
    // afterwards. A test that sends other requests as well has to count those too.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
    UI* window = nullptr;
};

TEST_F(GiftTest, ThePageDrawsTheChosenCompanion) {
    CPetGiftUI* page = CPetGiftUI::instance();
    ASSERT_TRUE(page->isInit());
    page->setPet(301);
    EXPECT_EQ(find("zorname")->getText(), "Lynx");
    EXPECT_EQ(find("level")->getText(), "0");
    EXPECT_EQ(find("NameGrid11")->getText(), "T3189 Lynx");
    EXPECT_EQ(find("exp")->getText(), "0/120");
    EXPECT_EQ(find("shangtiao31")->getWidth(), 0);
    // The next level announces only its defence.
    EXPECT_EQ(find("nextlevel")->getText(), "T3188+T3192 12");
    // Names ending in 1 show the chosen companion's own level row, names ending in 2 the sum over
    // the owned ones. With 301 and 302 at level 0, HP is 100 + 50 = 150, Atk 10 + 1 = 11, Adef 12
    // + 3 = 15, En 11 + 2 = 13 and PDef 13 + 4 = 17. Adef reads the def column, PDef mDef and En
    // mAtk.
    const struct {
        const char* widget;
        const char* text;
    } values[] = {{"HP1", "100"}, {"Atk1", "10"}, {"Adef1", "12"}, {"En1", "11"}, {"PDef1", "13"},
                  {"HP2", "150"}, {"Atk2", "11"}, {"Adef2", "15"}, {"En2", "13"}, {"PDef2", "17"}};
    for (const auto& v : values) EXPECT_EQ(find(v.widget)->getText(), v.text) << v.widget;
    // No gift item in the bag: no cells and the hint.
    EXPECT_TRUE(page->getCells().empty());
    EXPECT_TRUE(find("null2")->isVisible());
    // The automatic give is sent also without items.
    page->giveGiftAuto();
    const auto gifts = sent(kSendGift, 1);
    ASSERT_EQ(gifts.size(), 1u);
    long long petId = 0;
    // Ten bytes are the card id plus the entry count, which are present even when the list of
    // gifts is empty.
    ASSERT_GE(gifts[0].body.size(), 10u);
    std::memcpy(&petId, gifts[0].body.data(), 8);
    EXPECT_EQ(petId, 9001);
}

TEST_F(GiftTest, TheGiftLevelAndExperienceComeFromTheRoster) {
    // A card update from the server carries the gift level and experience.
    pk::AssistantPetInfo update;
    update.petId = 9001;
    update.petDataId = 301;
    update.giftLevel = 1;
    update.giftExp = 60;
    // petId matches a card already in the roster, so this changes that card's gift level from 0 to
    // 1. setPet() then reads the row (301, 1): 240 experience for the level and 200 HP.
    CHeroPet::instance()->onAssistantPetInfo(update);
    CPetGiftUI* page = CPetGiftUI::instance();
    page->setPet(301);
    EXPECT_EQ(find("level")->getText(), "1");
    EXPECT_EQ(find("exp")->getText(), "60/240");
    EXPECT_EQ(find("HP1")->getText(), "200");
    EXPECT_EQ(find("nextlevel")->getText(), "T3216") << "no row above level 1";
}

TEST_F(GiftTest, ACompanionTheHeroDoesNotOwnGetsItsNameOnly) {
    CPetGiftUI* page = CPetGiftUI::instance();
    // Fills the widgets with the values of 301 first, so that what is left standing after 303
    // proves that just the name was redrawn.
    page->setPet(301);
    page->setPet(303);
    EXPECT_EQ(find("zorname")->getText(), "Fox");
    EXPECT_EQ(find("NameGrid11")->getText(), "T3189 Lynx");
    EXPECT_EQ(find("HP1")->getText(), "100");
    page->giveGiftAuto();
    EXPECT_TRUE(sent(kSendGift, 0).empty());
    // A companion without a base row draws nothing at all.
    page->setPet(999);
    EXPECT_EQ(find("zorname")->getText(), "Fox");
}

class GiftBagTest : public GiftTest {
protected:
    // The base SetUp has to run first, because freshBag() takes the hero it creates. The item
    // table is loaded before a test puts stacks of those items into the bag.
    void SetUp() override {
        GiftTest::SetUp();
        writeGroup(kGiftItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        gameuitest::freshBag(hero);
    }
    void TearDown() override {
        // Items, bag and server time are process-wide, so they are cleared here or the next test
        // would start with this one's stacks.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        GiftTest::TearDown();
    }
    // The bag holds these (item, count) stacks.
    static void bag(std::vector<std::pair<int, int>> stacks) {
        pk::PlayerBagInit m;
        // Cells are numbered in the order of the list and the instance id is 900 plus the cell.
        // For {7056, 2}, {7051, 3} the first stack gets id 900 in cell 0 and the second id 901 in
        // cell 1, so the bag order can differ from the item order.
        int cell = 0;
        for (auto [id, n] : stacks) {
            pk::ItemInfo i;
            i.id = 900 + cell;
            i.item_data_id = id;
            i.amount = static_cast<decltype(i.amount)>(n);
            i.location = 0;
            i.cell = static_cast<decltype(i.cell)>(cell++);
            m.items.push_back(i);
        }
        pk::OnPlayerBagInit(&m);
    }
    // (item, count) entries of a sent gift message.
    static std::vector<std::pair<int, int>> entries(const std::string& body) {
        std::vector<std::pair<int, int>> out;
        uint16_t n = 0;
        if (body.size() < 10) return out;
        std::memcpy(&n, body.data() + 8, 2);
        // Reads a 4-byte item id and a 2-byte count and steps over the seventh byte. The second
        // condition drops an entry that is cut short: a 17-byte body that announces two entries
        // yields one.
        for (size_t k = 0, at = 10; k < n && at + 7 <= body.size(); ++k, at += 7) {
            int32_t id = 0;
            int16_t count = 0;
            std::memcpy(&id, body.data() + at, 4);
            std::memcpy(&count, body.data() + at + 4, 2);
            out.emplace_back(id, count);
        }
        return out;
    }
};

TEST_F(GiftBagTest, OneCellPerGiftItemInTheBagInItemOrder) {
    // The stacks are given out of order so that cells sorted by item id can be told from cells in
    // bag order.
    bag({{7056, 2}, {7051, 3}, {7054, 9}});
    ASSERT_EQ(ItemBag::instance()->getItemCountInBag(7054), 9);
    CPetGiftUI* page = CPetGiftUI::instance();
    page->setPet(301);
    ASSERT_EQ(page->getCells().size(), 3u);
    EXPECT_FALSE(find("null2")->isVisible());
    const int expected[] = {7051, 7054, 7056};
    // The values come from the item1_exp, item4_exp and item6_exp columns of the level 0 row, so
    // 7051 maps to the first gift item and 7056 to the sixth.
    const char* exp[] = {"+5", "+40", "+60"};
    for (size_t i = 0; i < 3; ++i) {
        CPetGiftItem* cell = page->getCells()[i];
        EXPECT_EQ(cell->getData().itemId, expected[i]);
        UI* w = cell->getRoot();
        // Cells stand in one row with a gap of 4 and a left margin of 10: for width w, at 10, w +
        // 14 and 2w + 18.
        EXPECT_EQ(w->getPositionX(), static_cast<float>((w->getWidth() + 4) * static_cast<int>(i) + 10));
        EXPECT_EQ(w->findUI("haogannum")->getText(), exp[i]);
    }
    EXPECT_EQ(page->getCells()[1]->getRoot()->findUI("name")->getText(), "Comb");
    // A tap gives one item; the automatic give takes the lower ids first, ten at most.
    UI* tap = page->getCells()[1]->getRoot()->findUI("null11");
    EventFunData* e = tap->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(e, nullptr);
    e->fun(tap, e->data);
    page->giveGiftAuto();
    const auto gifts = sent(kSendGift, 2);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(entries(gifts[0].body), (std::vector<std::pair<int, int>>{{7054, 1}}));
    // All 3 of 7051 go first, which leaves 10 - 3 = 7 to take from the 7054 stack; 7056 is not
    // reached.
    EXPECT_EQ(entries(gifts[1].body), (std::vector<std::pair<int, int>>{{7051, 3}, {7054, 7}}));
}

TEST_F(GiftTest, WithoutTheWindowThePageWaits) {
    // The window, its kept root and the page's entry in the child map all have to go before
    // unInit(), otherwise the following instance() could still find a page to bind to.
    UIManager::Instance()->removeUI(window);
    UIManager::Instance()->dropRemovedRoot("ZORStore2.ui");
    UIManager::Instance()->removeItemFromChildMap("ZOR_ZLMain.ui");
    CPetGiftUI::object().unInit();
    CPetGiftUI* page = CPetGiftUI::instance();
    EXPECT_FALSE(page->isInit());
    page->setPet(301);
    page->giveGiftAuto();
    // The choice is not even stored while there is no page, so the id stays at 0 and the automatic
    // give has no companion to send for.
    EXPECT_EQ(page->getSelectPetID(), 0);
    EXPECT_TRUE(sent(kSendGift, 0).empty());
}

}  // namespace
