// The gift page: found inside the companion window, it draws the chosen companion's gift level,
// bar, values, what the next level adds and the totals over every owned companion; a companion
// the hero does not own gets its name only and nothing is sent for it.

#include <gtest/gtest.h>

#include <cstring>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/PetCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORShop/ZORShop.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

constexpr int kSendGift = 1609;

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

constexpr const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
    "columns": ["petID", "petName", "model_ID"], "rows": [[301, "Lynx", 5], [302, "Owl", 6], [303, "Fox", 7]]}]})";

constexpr const char* kGifts = R"({"group": "petgift", "tables": [{"name": "petgift",
    "columns": ["pet_id", "pet_level", "level_exp", "item1_exp", "item2_exp", "atk", "mAtk", "def", "mDef", "hp",
                "atk_show", "mAtk_show", "def_show", "mDef_show", "hp_show"],
    "rows": [[301, 0, 120, 5, 8, 10, 11, 12, 13, 100, 0, 0, 0, 0, 0],
             [301, 1, 240, 5, 8, 20, 21, 22, 23, 200, 0, 0, 12, 0, 0],
             [302, 0, 90, 5, 8, 1, 2, 3, 4, 50, 0, 0, 0, 0, 0]]}]})";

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
        CPetGiftUI::existing()->unInit();
    }
    void TearDown() override {
        CPetGiftUI::existing()->unInit();
        CHeroPet::instance()->unInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    UI* find(const char* name) { return CPetGiftUI::Instace()->getPage()->findUI(name); }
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
    CPetGiftUI* page = CPetGiftUI::Instace();
    ASSERT_TRUE(page->isInit());
    page->setPet(301);
    EXPECT_EQ(find("zorname")->getText(), "Lynx");
    EXPECT_EQ(find("level")->getText(), "0");
    EXPECT_EQ(find("NameGrid11")->getText(), "T3189 Lynx");
    EXPECT_EQ(find("exp")->getText(), "0/120");
    EXPECT_EQ(find("shangtiao31")->getWidth(), 0);
    // The next level announces only its defence.
    EXPECT_EQ(find("nextlevel")->getText(), "T3188+T3192 12");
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
    ASSERT_GE(gifts[0].body.size(), 10u);
    std::memcpy(&petId, gifts[0].body.data(), 8);
    EXPECT_EQ(petId, 9001);
}

TEST_F(GiftTest, ACompanionTheHeroDoesNotOwnGetsItsNameOnly) {
    CPetGiftUI* page = CPetGiftUI::Instace();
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

TEST_F(GiftTest, WithoutTheWindowThePageWaits) {
    UIManager::Instance()->removeUI(window);
    UIManager::Instance()->dropRemovedRoot("ZORStore2.ui");
    UIManager::Instance()->removeItemFromChildMap("ZOR_ZLMain.ui");
    CPetGiftUI::existing()->unInit();
    CPetGiftUI* page = CPetGiftUI::Instace();
    EXPECT_FALSE(page->isInit());
    page->setPet(301);
    page->giveGiftAuto();
    EXPECT_EQ(page->getSelectPetID(), 0);
    EXPECT_TRUE(sent(kSendGift, 0).empty());
}

}  // namespace
