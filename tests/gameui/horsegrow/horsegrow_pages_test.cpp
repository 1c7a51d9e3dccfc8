// The mount window's other pages and stores: rank preview, transformations, feeding, the worn
// equipment with the mount fight point, and the mount messages.
#include "HorseGrowEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "game/Actor/Player.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "graphics/Animation.h"

namespace horsegrowtest {
namespace {

class HorsePagesTest : public HorseGrowTest {
protected:
    static pk::mountExModel model(int id, int expiry) {
        pk::mountExModel m;
        m.modelId = static_cast<int16_t>(id);
        m.extra1 = expiry;
        return m;
    }
};

TEST_F(HorsePagesTest, PreviewListsRanksUpToTheFirstGapAndShowsTheTopLevel) {
    window->ShowPanel(HorseGrowPanel_Preview);
    UI* preview = page(HorseGrowPanel_Preview);
    ASSERT_NE(preview, nullptr);
    UI* list = preview->findUI("null1");
    ASSERT_NE(list, nullptr);
    // Ranks 1 to 7 have a first level (10 ... 70).
    EXPECT_EQ(list->getChildrenCount(), 7u);
    EXPECT_EQ(text(preview, "curHorseName"), "Horse19");
    EXPECT_EQ(text(preview, "Fight"), "1019");
    UI* head3 = list->findUI("head3");
    ASSERT_NE(head3, nullptr);
    press(head3);
    EXPECT_EQ(text(preview, "curHorseName"), "Horse39");
    EXPECT_EQ(text(preview, "data21"), "468");
    // The top rank holds only its first level.
    window->SetPreviewInfo(7);
    EXPECT_EQ(text(preview, "curHorseName"), "Horse70");
    // A rank with no level leaves the page as it was.
    window->SetPreviewInfo(9);
    EXPECT_EQ(text(preview, "curHorseName"), "Horse70");
}

TEST_F(HorsePagesTest, TransformationShowsExpiryInUtcAndMarksTheChosenModel) {
    // 2 March 2015, 00:05 UTC.
    const int expiry = 1425254700;
    hero->setMountModLevel(35);
    window->Update(record(35, 0, {model(20, expiry), model(30, 0), model(99, 0)}));
    UI* change = page(HorseGrowPanel_Transformation);
    // Model 99 has no row: no cell.
    ASSERT_EQ(window->getTransformationIcons().size(), 2u);
    EXPECT_FALSE(shown(change, "null2"));
    EXPECT_EQ(window->getSelectTransformationID(), -1);
    // Own look: nothing to cancel.
    EXPECT_FALSE(shown(change, "button_31"));
    window->selectTransformation(20);
    EXPECT_EQ(text(change, "time"), "T3268 2015-3-2 0:5");
    EXPECT_EQ(text(change, "data21"), "240");
    EXPECT_EQ(text(change, "Fight"), "1020");
    EXPECT_TRUE(window->getTransformationIcons()[0]->getUI()->findUI("ItemSelect01")->isVisible());
    EXPECT_FALSE(window->getTransformationIcons()[1]->getUI()->findUI("ItemSelect01")->isVisible());
    window->selectTransformation(30);
    EXPECT_EQ(text(change, "time"), "");
    // A rebuild keeps the choice; a transformed look shows the cancel button.
    hero->setMountModLevel(30);
    window->updateTransformation();
    EXPECT_EQ(window->getSelectTransformationID(), 30);
    EXPECT_TRUE(shown(change, "button_31"));
    // Without extra models the hint shows and the choice is dropped.
    window->Update(record(35));
    EXPECT_TRUE(shown(change, "null2"));
    EXPECT_EQ(window->getSelectTransformationID(), -1);
}

TEST_F(HorsePagesTest, ExpiryFormatFromThePoolIsChecked) {
    // A pool text asking for strings and a write where numbers come must not read them.
    useTextPool(3600, [](int n) { return n == 3268 ? std::string("%s %s %n %d") : "T" + std::to_string(n); });
    hero->setMountModLevel(35);
    window->Update(record(35, 0, {model(20, 1425254700)}));
    window->selectTransformation(20);
    EXPECT_EQ(text(page(HorseGrowPanel_Transformation), "time"), "2015 3  0");
}

TEST_F(HorsePagesTest, ApplyNeedsAChoiceAndCancelSendsModelZero) {
    connect();
    hero->setMountModLevel(35);
    pk::GS2U_MountInfoUpdate upd;
    upd.mount = record(35, 0, {model(20, 0)});
    pk::OnGS2U_MountInfoUpdate(&upd);  // the hero's mount data
    window->Update(upd.mount);
    UI* change = page(HorseGrowPanel_Transformation);
    press(change->findUI("button_32"));
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), "T3304");
    window->selectTransformation(20);
    press(change->findUI("button_32"));
    press(change->findUI("button_31"));
    const auto asks = m_server->received<pk::U2GS_MountCompoundModel>(2);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0].mountId, 77);
    EXPECT_EQ(asks[0].modelId, 20);
    EXPECT_EQ(asks[1].modelId, 0);
}

TEST_F(HorsePagesTest, TransformationResults) {
    const std::pair<int, const char*> cases[] = {{0, "T3262"},  {1, "T3303"},  {2, "T3317"},  {-1, "T3263"},
                                                 {-2, "T3264"}, {-3, "T3265"}, {-4, "T3317"}, {5, nullptr}};
    for (const auto& [result, want] : cases) {
        clearTips();
        pk::GS2U_MountCompoundModelResult msg;
        msg.result = static_cast<int8_t>(result);
        pk::OnGS2U_MountCompoundModelResult(&msg);
        if (want) {
            ASSERT_EQ(tips().size(), 1u) << result;
            EXPECT_EQ(tips().front(), want) << result;
        } else {
            EXPECT_TRUE(tips().empty()) << result;
        }
    }
    // Result 2 reopened the window on the transformation page.
    EXPECT_TRUE(page(HorseGrowPanel_Transformation)->isVisible());
    EXPECT_TRUE(window->getRoot()->findUI("PageBtnHH")->isDown());
}

TEST_F(HorsePagesTest, FeedValuesFillTheirGroupsAndSumTheAttributes) {
    connect();
    items({{kFeedItem, 3}});
    window->Update(record(110));
    window->ShowPanel(HorseGrowPanel_Feed);
    EXPECT_EQ(m_server->received<pk::U2GS_RequestMountFeedInfo>(1).size(), 1u);
    EXPECT_EQ(window->getClickIndex(), 4);
    pk::GS2U_FeedInfoResponse info;
    info.feedId1 = 1005;
    info.feedId2 = 2000;
    info.feedId3 = 0;
    info.feedId4 = 4012;
    pk::OnGS2U_FeedInfoResponse(&info);
    EXPECT_EQ(window->getMountFeedInfo(1), 1005);
    EXPECT_EQ(window->getMountFeedInfo(2), 2000);
    EXPECT_EQ(window->getMountFeedInfo(3), 0);
    EXPECT_EQ(window->getMountFeedInfo(4), 4012);
    UI* feed = page(HorseGrowPanel_Feed);
    // Group 4 is at its last step.
    EXPECT_EQ(text(feed, "null1"), "T3505");
    EXPECT_FALSE(shown(feed, "button_31"));
    // Sums of 1005, 2000 and 4012; hundredths of a percent truncate.
    EXPECT_EQ(text(feed, "data1"), "900");
    EXPECT_EQ(text(feed, "data6"), "2%");
    EXPECT_EQ(text(feed, "data8"), "0%");
    EXPECT_EQ(text(feed, "data9"), "1%");
    EXPECT_EQ(text(feed, "Fight"), "180");
    // Rank 10 has no value yet: the hint names the rank before it.
    press(feed->findUI("arrowleft11"));
    EXPECT_EQ(window->getMountShowIndex(), 10);
    EXPECT_EQ(window->getClickIndex(), 3);
    EXPECT_EQ(text(feed, "null1"), "T3507 9");
    // Rank 8: group 2 can feed from 2000 with five oats; three are held.
    press(feed->findUI("arrowleft11"));
    press(feed->findUI("arrowleft11"));
    EXPECT_EQ(window->getClickIndex(), 2);
    EXPECT_TRUE(shown(feed, "button_31"));
    EXPECT_EQ(feed->findUI("button_31")->getTag(), 2000);
    EXPECT_EQ(text(feed, "itemnum"), "<C=255,0,0>3/5</C>");
    press(feed->findUI("button_31"));
    const auto asks = m_server->received<pk::U2GS_MountFeed>(1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].feedId, 2000);
}

// The feed page's model stands at the cell's middle less half its background, unraised.
TEST_F(HorsePagesTest, FeedModelStandsOnItsBackground) {
    window->Update(record(35));
    window->ShowPanel(HorseGrowPanel_Feed);
    window->UpdateFeedUI();
    UI* feed = page(HorseGrowPanel_Feed);
    UI* cell = feed->findUI("Animation1");
    UI* back = feed->findUI("playerback11");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(back, nullptr);
    auto* model = dynamic_cast<UIAnimation*>(cell->findUI("mountAnimation"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getAnimation(), nullptr);
    EXPECT_FLOAT_EQ(model->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(model->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(model->getAnimation()->getPositionX(), cell->getWidth() / 2.f);
    EXPECT_FLOAT_EQ(model->getAnimation()->getPositionY(), cell->getHeight() / 2.f - back->getHeight() / 2.f);
}

// The feed page's material cell opens the shared reward tooltip.
TEST_F(HorsePagesTest, FeedMaterialCellOpensTheRewardTooltip) {
    window->Update(record(35));
    window->ShowPanel(HorseGrowPanel_Feed);
    UI* cell = page(HorseGrowPanel_Feed)->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    const EventFunData* tap = cell->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->fun, &OnBtnSlelectItem);
}

TEST_F(HorsePagesTest, FeedResultsStoreOnlyOnSuccess) {
    window->Update(record(35));
    window->ShowPanel(HorseGrowPanel_Feed);
    window->SetMountFeedInfo(1005);
    pk::GS2U_FeedResult msg;
    msg.result = -1;
    msg.feedId = 1006;
    clearTips();
    pk::OnGS2U_FeedResult(&msg);
    EXPECT_EQ(window->getMountFeedInfo(1), 1005);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips().front(), "T3502");
    msg.result = 0;
    clearTips();
    pk::OnGS2U_FeedResult(&msg);
    EXPECT_EQ(window->getMountFeedInfo(1), 1006);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips().front(), "T3501");
    // At rank 3 the right arrow hides (own rank) and the left one shows.
    UI* feed = page(HorseGrowPanel_Feed);
    EXPECT_FALSE(shown(feed, "arrowright11"));
    EXPECT_TRUE(shown(feed, "arrowleft11"));
}

TEST_F(HorsePagesTest, WornEquipmentSlotsAndMountPoint) {
    window->Update(record(35));
    // No equipment: no mount point even with a level point factor.
    EXPECT_EQ(window->CaculateMountPoint(), 0);
    for (int id : {601, 602, 603, 604}) {
        const ClientItem piece = worn(id, id == 602);
        window->SetHorseEquipments(&piece);
    }
    EXPECT_NE(window->getMonutEquipInfoByType(0), nullptr);
    EXPECT_EQ(window->getMonutEquipInfoByType(1), nullptr);
    ASSERT_NE(window->getMonutEquipInfoByType(4), nullptr);
    EXPECT_EQ(window->getMonutEquipInfoByType(4)->getServerItem().item_data_id, 603);
    EXPECT_EQ(window->getMonutEquipInfoByType(5), nullptr);
    // Level 35's factor plus slots 0 and 2; slot 4 and the type-5 piece do not count.
    EXPECT_EQ(window->CaculateMountPoint(), 1035 + 50 + 70);
    window->UpdateMountEquipUI();
    UI* grow = page(HorseGrowPanel_Grow);
    auto icon = [&](int n) { return grow->findUI("mount_title" + std::to_string(n) + "1")->findUI("item"); };
    EXPECT_TRUE(icon(1)->isVisible());
    EXPECT_FALSE(icon(2)->isVisible());
    EXPECT_TRUE(icon(3)->isVisible());
    EXPECT_FALSE(icon(4)->isVisible());
    EXPECT_TRUE(shown(grow, "lock31"));
    EXPECT_FALSE(shown(grow, "lock11"));
    window->DeleteMountEquipByType(2);
    window->DeleteMountEquipByType(5);
    window->UpdateMountEquipUI();
    EXPECT_FALSE(icon(3)->isVisible());
    EXPECT_FALSE(shown(grow, "lock31"));
    EXPECT_EQ(window->CaculateMountPoint(), 1035 + 50);
    EXPECT_EQ(window->getMonutEquipInfoByType(2), nullptr);
    // The type-5 piece stays worn: the level's factor alone still counts.
    window->DeleteMountEquipByType(0);
    window->DeleteMountEquipByType(4);
    EXPECT_EQ(window->CaculateMountPoint(), 1035);
}

TEST_F(HorsePagesTest, PutOnEffectEndsAfterItsDuration) {
    effectSprite();
    window->SetSFXPutOnEquip(4);  // no slot: nothing
    EXPECT_EQ(window->getPutOnDuration(), 0.f);
    window->SetSFXPutOnEquip(1);
    UI* slot = page(HorseGrowPanel_Grow)->findUI("mount_title21");
    ASSERT_NE(slot->findUI("ItemAnim"), nullptr);
    const float duration = window->getPutOnDuration();
    ASSERT_GT(duration, 0.f);
    // A second put-on on another slot while the first runs: the end clears both.
    window->SetSFXPutOnEquip(3);
    UI* other = page(HorseGrowPanel_Grow)->findUI("mount_title41");
    ASSERT_NE(other->findUI("ItemAnim"), nullptr);
    window->updatePutOn(duration / 4);
    EXPECT_NE(slot->findUI("ItemAnim"), nullptr);
    window->updatePutOn(duration);
    EXPECT_EQ(slot->findUI("ItemAnim"), nullptr);
    EXPECT_EQ(other->findUI("ItemAnim"), nullptr);
    EXPECT_EQ(window->getPutOnDuration(), 0.f);
}

TEST_F(HorsePagesTest, MountModelMessageChangesAPlayersLook) {
    pk::GS2U_MountModel msg;
    msg.playerId = hero->getActorID();
    msg.mountModelLevel = 30;
    pk::OnGS2U_MountModel(&msg);
    EXPECT_EQ(hero->GetMountModLevel(), 30);
    hero->setInMount(true);
    msg.mountModelLevel = 20;
    pk::OnGS2U_MountModel(&msg);
    EXPECT_EQ(hero->GetMountModLevel(), 20);
    // A rider sits at the height of the new look, not of the old one.
    EXPECT_EQ(hero->getMountHeight(), 40);
    msg.playerId = 4242;  // nobody
    pk::OnGS2U_MountModel(&msg);
    EXPECT_EQ(hero->GetMountModLevel(), 20);
}

}  // namespace
}  // namespace horsegrowtest
