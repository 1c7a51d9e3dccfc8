// The quality-up page: building, choosing an item, the checks before the request, the reply
// handlers and the equipment lists.
#include <gtest/gtest.h>

#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "QualityUpFixture.h"
#include "UI/UI/UIText.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipUpgradeHandlers.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"

namespace qualityuptest {
namespace {

// Slots 1 to 4 carry their caption although they are hidden, and slot 0 has a different one.
TEST_F(QualityUpTest, BuildKeepsMaterialSlotsAndPutOnceHiddenAndTheRaiseButtonShown) {
    for (int slot = 1; slot <= 4; ++slot) {
        ASSERT_NE(page()->getSlotCell(slot), nullptr);
        EXPECT_FALSE(page()->getSlotCell(slot)->isVisible()) << slot;
        EXPECT_EQ(page()->getSlotCell(slot)->getText(), text(1578));
    }
    EXPECT_EQ(page()->getSlotCell(0)->getText(), text(1577));
    // Both values are tried because neither showing nor hiding the page may bring button_31 back.
    // isVisible() reports a widget's own flag: button_11 still counts as visible while the page's
    // root is hidden.
    for (bool show : {true, false}) {
        page()->IsShowEquipQualityMainUI(show);
        EXPECT_EQ(page()->getMainUI()->isVisible(), show);
        EXPECT_FALSE(widget("button_31")->isVisible());
        EXPECT_TRUE(widget("button_11")->isVisible());
    }
    ASSERT_NE(page()->getListPage(3), nullptr);
    EXPECT_NE(page()->getListPage(3)->getParent(), nullptr);
}

// The getters are called on the unloaded page on purpose: they must answer with empty values when
// no window exists. An id of 0 means that the list has no item at that index.
TEST_F(QualityUpTest, UninitForgetsThePageAndLoadBuildsItAgain) {
    bag({info(11, 3102, 1, 0)});
    page()->SwicthPageShow(QualityUpPage_Bag, false);
    ASSERT_FALSE(page()->getBagItems().empty());
    page()->Uninit();
    EXPECT_FALSE(page()->isLoaded());
    EXPECT_EQ(page()->getcurPage(), QualityUpPage_None);
    EXPECT_EQ(page()->getselectType(), -1);
    EXPECT_EQ(page()->getselectedCell(), 0);
    EXPECT_EQ(page()->GetUseCell(), 0);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getItemData(), nullptr);
    EXPECT_TRUE(page()->getBagItems().empty());
    EXPECT_EQ(page()->GetBagItemDBID(0), 0);
    ASSERT_TRUE(page()->Load());
    EXPECT_TRUE(page()->isLoaded());
}

// Changes the bag item behind the page's back: the page must go on showing 3102, as it works on
// its own copy. GetEquipments fills five ids and marks empty slots with -1.
TEST_F(QualityUpTest, ChosenCopyDoesNotFollowTheBagItem) {
    bag({info(11, 3102, 1, 0)});
    choose(11);
    bagItem(11)->getServerItem().item_data_id = 3103;
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().item_data_id, 3102);
    long long ids[5];
    page()->GetEquipments(ids);
    EXPECT_EQ(ids[0], 11);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(ids[i], -1);
}

// The answer handler is called directly in place of a tap on the box. A no drops item 12 and keeps
// 11; the later yes must place 13, the item asked about last, and not the refused 12.
TEST_F(QualityUpTest, UnboundItemWaitsForTheBindConfirmation) {
    bag({info(11, 3102, 1, 0), info(12, 3103, 1, 1, false), info(13, 3104, 1, 2, false)});
    choose(11);
    choose(12);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 11) << "nothing changes before the answer";
    OnPutDownItemForQualityUP1(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 11);
    choose(13);
    OnPutDownItemForQualityUP1(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 13);
    long long ids[5];
    page()->GetEquipments(ids);
    EXPECT_EQ(ids[0], 13);
}

// Item 3202 has quality 3 and its row's top quality is 3, so nothing is left to raise; 3201 has
// quality 2 and can still rise. The finished item comes first, so the second choice proves that
// the hidden controls return. The selected type 1 is the helmet's detailed type.
TEST_F(QualityUpTest, ItemAtItsTopQualityHidesTheRaiseControls) {
    bag({info(11, 3202, 1, 0), info(12, 3201, 1, 1)});
    choose(11);
    for (const char* name : {"button_11", "null20", "itemcopper1", "AbiPanel1", "AbiPanel2", "null32"})
        EXPECT_FALSE(widget(name)->isVisible()) << name;
    EXPECT_FALSE(page()->getSeniorCell()->isVisible());
    EXPECT_NE(widget("null18")->getText().find(text(1579)), std::string::npos);
    choose(12);
    EXPECT_TRUE(widget("button_11")->isVisible());
    EXPECT_TRUE(page()->getSeniorCell()->isVisible());
    EXPECT_EQ(page()->getselectType(), 1);
}

TEST_F(QualityUpTest, TheMaterialAndCostCaptionsGoWithTheirBoxes) {
    // At top quality the page hides the material and cost boxes; captions standing as widgets
    // of their own once stayed behind alone on the empty page.
    auto captions = [this] {
        // Looks at the direct children of the page's root and finds the captions by their text,
        // whether visible or not.
        std::vector<UI*> found;
        for (auto* node : page()->getMainUI()->getChildren()) {
            auto* w = dynamic_cast<UI*>(node);
            if (w && (w->getText() == "Material" || w->getText() == "Cost")) found.push_back(w);
        }
        return found;
    };
    bag({info(11, 3202, 1, 0), info(12, 3201, 1, 1)});
    // The raisable item goes first here: both captions must be found and visible before their
    // hiding means anything.
    choose(12);
    const std::vector<UI*> shown = captions();
    ASSERT_EQ(shown.size(), 2u);
    for (UI* w : shown) EXPECT_TRUE(w->isVisible()) << w->getName();
    choose(11);
    for (UI* w : captions()) EXPECT_FALSE(w->isVisible()) << w->getName();
}

// The count shown stops at 999 while the colour tells whether the need of 10 is met: 1200 pieces
// give a green 999/10, 4 a red 4/10, and exactly 10 is already enough for green.
TEST_F(QualityUpTest, SeniorMaterialCountIsCappedAndColoured) {
    struct Case {
        int owned;
        const char* shown;
    };
    for (const Case& c : {Case{1200, "<C=0,255,0>999/10</C>"}, Case{4, "<C=255,0,0>4/10</C>"},
                          Case{10, "<C=0,255,0>10/10</C>"}}) {
        std::vector<pk::ItemInfo> items = {info(11, 3102, 1, 0)};
        // Splits the amount into stacks of at most 999: 1200 becomes 999 in cell 1 and 201 in cell
        // 2. Cell 0 holds the blade.
        for (int left = c.owned, cell = 1; left > 0; left -= 999, ++cell)
            items.push_back(info(100 + cell, kMaterial, std::min(left, 999), cell));
        bag(items);
        choose(11);
        UI* icon = page()->getSeniorCell()->findUI("item");
        ASSERT_NE(icon, nullptr);
        // Exactly one label must hang under the icon, also after the item was chosen again for a
        // later case, so counts do not pile up.
        ASSERT_EQ(icon->getChildrenCount(), 1u) << c.owned;
        auto* count = dynamic_cast<UI*>(icon->getChildren()[0]);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getText(), c.shown) << c.owned;
    }
}

// The stage picks the word and the flag picks the colour: stage 1 uses text 1979 and stage 2 text
// 1978, green when met and red when not.
TEST_F(QualityUpTest, RefineNeedLineFollowsTheRefineStage) {
    struct Case {
        int level;
        bool met;
        std::string line;
    };
    for (const Case& c : {Case{1, true, "<C=0,255,0>"}, Case{2, false, "<C=255,0,0>"}}) {
        page()->setRefineNeedLevel(c.level, c.met);
        const std::string stage = c.level == 1 ? text(1979) : text(1978);
        EXPECT_EQ(widget("null20")->getText(), text(2103) + c.line + stage + "</C>");
        EXPECT_TRUE(widget("null20")->isVisible());
    }
}

// One request case: the chosen item, its refine points, the bag's material, the hero's money.
struct RequestCase {
    const char* name;
    int dataId;
    int refined;  // the first refine value (the quality 2 blade's range is 24 points wide)
    // Pieces of 7101 in the bag; 0 leaves the stack out.
    int material;
    int money;
    int tip;  // 0: the request goes out
};

// One value is short in most refused cases, so the tip names the check that stopped the request.
// The money case fails twice, with 499 of 500 money and no refine points, and must report the
// money. For the refine need, 11 of 24 points are too few and 12, half the range, are enough; the
// quality 1 blade passes with 0 points although its row names stage 2.
TEST_F(QualityUpTest, ChecksBeforeTheRequestStopAtTheFirstFailure) {
    const RequestCase cases[] = {
        {"quality 6 cannot rise", 3106, 0, 10, 10000, 1530},
        {"material lacking", 3102, 20, 9, 10000, 445},
        {"money checked before refine", 3102, 0, 10, 499, 149},
        {"quality 2 needs stage 2", 3102, 11, 10, 10000, 1945},
        {"quality 1 has no refine need", 3101, 0, 10, 10000, 0},
        {"stage 2 reached at half the range", 3102, 12, 10, 10000, 0},
    };
    connect();
    // The connection stays open over all cases, so frames add up and the newest one is the last.
    size_t sent = 0;
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        MessageTips::instance()->unInit();
        m_hero->setmoney(c.money);
        // Leaves c.money as the hero's sole funds.
        m_hero->setmoneyBinded(0);
        std::vector<pk::ItemInfo> items = {info(11, c.dataId, 1, 0)};
        if (c.material) items.push_back(info(12, kMaterial, c.material, 1));
        // Were these 50 counted, the case with 9 pieces would have 59 and pass the material check.
        items.push_back(info(13, kMaterial, 50, 0));
        items.back().location = 2;  // the temporary bag does not count
        bag(items);
        // Must be set before choose(), because the page copies the item and does not see later
        // changes to it.
        bagItem(11)->getServerItem().refine_values[0] = c.refined;
        choose(11);
        OnSendRequest(nullptr, nullptr);
        if (c.tip) {
            EXPECT_EQ(tips(), std::vector<std::string>{text(c.tip)});
            continue;
        }
        EXPECT_TRUE(tips().empty()) << (tips().empty() ? "" : tips()[0]);
        const auto got = frames(++sent);
        ASSERT_EQ(got.size(), sent);
        const testsupport::SentFrame& f = got.back();
        EXPECT_EQ(f.id, 1204);
        // One mode byte and five 8-byte ids: 1 + 5 * 8 = 41.
        ASSERT_EQ(f.body.size(), 41u);
        EXPECT_EQ(field(f.body, 0, 1), 0) << "the mode byte is zero";
        EXPECT_EQ(field(f.body, 1, 8), 11);
        // The four empty slots, at offsets 9, 17, 25 and 33, go out as 0, while GetEquipments
        // reports them as -1.
        for (size_t at = 9; at < 41; at += 8) EXPECT_EQ(field(f.body, at, 8), 0);
    }
    // Counted once more at the end: the two accepted cases sent one frame each and the refused
    // ones none.
    EXPECT_EQ(frames(0).size(), sent);
}

// Switching to the bag list already chooses the item, so no choose() is needed. The reply's
// quality field carries the data id of the raised item, 3103, not a number from 1 to 6. The
// handler must change the bag item and then refresh the page's copy, which does not follow the bag
// by itself.
TEST_F(QualityUpTest, SuccessOfABagItemShowsItAgainWithItsNewQuality) {
    bag({info(11, 3102, 1, 0)});
    page()->SwicthPageShow(QualityUpPage_Bag, false);
    ASSERT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 11);
    pk::EquipQualityUPBack reply;
    reply.result = 0;
    reply.itemId = 11;
    reply.quality = 3103;
    pk::OnEquipQualityUPBack(&reply);
    EXPECT_EQ(bagItem(11)->getServerItem().item_data_id, 3103);
    EXPECT_TRUE(ItemMgr::instance()->findClientItemByDBID(11)->getServerItem().binded);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().item_data_id, 3103);
    EXPECT_EQ(page()->getcurPage(), QualityUpPage_Bag);
    long long ids[5];
    page()->GetEquipments(ids);
    EXPECT_EQ(ids[0], 11);
}

// Opening the list chooses the unbound item and so raises one box. The yes is given by a direct
// call, so the box is deleted by hand; a box found at the end could then come just from the reply.
// The reply has to bind the item before the page chooses it again, or the question would return.
TEST_F(QualityUpTest, RaisedUnboundItemIsBoundAndNotAskedAboutAgain) {
    bag({info(11, 3102, 1, 0, false)});
    page()->SwicthPageShow(QualityUpPage_Bag, false);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    OnPutDownItemForQualityUP1(enMSG_Yes, nullptr, nullptr);
    MessageBoxUI::deleteAllBox();
    pk::EquipQualityUPBack reply;
    reply.result = 0;
    reply.itemId = 11;
    reply.quality = 3103;
    pk::OnEquipQualityUPBack(&reply);
    EXPECT_TRUE(bagItem(11)->getServerItem().binded);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().item_data_id, 3103);
}

// Item 21 is worn and not in the bag, so the reply has to find it among the worn items. Both the
// worn copy under type 0 and the page's own copy must change to 3104.
TEST_F(QualityUpTest, SuccessOfAWornItemUpdatesTheWornCopy) {
    wear(21, 3103);
    page()->SwicthPageShow(QualityUpPage_Hero, false);
    ASSERT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 21);
    pk::EquipQualityUPBack reply;
    reply.result = 0;
    reply.itemId = 21;
    reply.quality = 3104;
    pk::OnEquipQualityUPBack(&reply);
    ClientItem* worn = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(0);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getServerItem().item_data_id, 3104);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().item_data_id, 3104);
}

// A result other than 0 is a failure: the data id in the reply must be ignored, and the page goes
// back to an empty slot 0 with its first caption.
TEST_F(QualityUpTest, FailureResetsThePage) {
    bag({info(11, 3102, 1, 0)});
    choose(11);
    pk::EquipQualityUPBack reply;
    reply.result = 3;
    reply.itemId = 11;
    reply.quality = 3103;
    pk::OnEquipQualityUPBack(&reply);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getItemData(), nullptr);
    EXPECT_EQ(bagItem(11)->getServerItem().item_data_id, 3102);
    EXPECT_EQ(page()->getSlotCell(0)->getText(), text(1577));
}

// The new value is the old one plus rolls and bonus, cut at 24. So 20 + 5 + 3 = 28 becomes 24, and
// 20 + 3 + 1 reaches 24 exactly. At the low end nothing is cut: 3 - 10 stays -7. Attribute type 1
// is the first refine value.
TEST_F(QualityUpTest, RefineResultIsCappedButHasNoFloor) {
    struct Case {
        int before;
        int rolls;
        int bonus;
        int after;
    };
    // The blade's damage range is 36 - 12 = 24.
    for (const Case& c : {Case{3, -10, 0, -7}, Case{20, 5, 3, 24}, Case{20, 3, 1, 24}, Case{20, 3, 0, 23},
                          Case{4, 2, 1, 7}}) {
        bag({info(11, 3102, 1, 0)});
        bagItem(11)->getServerItem().refine_values[0] = c.before;
        pk::EquipRefineBack reply;
        reply.itemId = 11;
        reply.result = 0;
        reply.attrType = 1;
        reply.roll1 = static_cast<int8_t>(c.rolls);
        reply.roll2 = reply.roll3 = reply.roll4 = reply.roll5 = 0;
        reply.bonus = static_cast<int8_t>(c.bonus);
        pk::OnEquipRefineBack(&reply);
        const ClientItem* item = ItemMgr::instance()->findClientItemByDBID(11);
        EXPECT_EQ(item->getServerItem().refine_values[0], c.after) << c.before << " + " << c.rolls;
        EXPECT_TRUE(item->getServerItem().binded);
    }
}

// Ids run down from 1000 to 956 as cells go up, so a list in cell order would start with 1000.
// Sorted by id, the 40 places hold 956 to 995, and index 40 gives 0 although 45 items are kept.
// Ids 5 and 6 would come first if quality 5 or finished items were let in.
TEST_F(QualityUpTest, BagListKeepsRaisableItemsAndShowsTheFortyLowestIds) {
    std::vector<pk::ItemInfo> items;
    for (int k = 0; k < 45; ++k) items.push_back(info(1000 - k, 3102, 1, k));
    items.push_back(info(5, 3105, 1, 45));  // quality 5
    items.push_back(info(6, 3202, 1, 46));  // at its top quality
    bag(items);
    page()->SwicthPageShow(QualityUpPage_Bag, false);
    EXPECT_EQ(page()->getBagItems().size(), 45u);
    EXPECT_EQ(page()->GetBagItemDBID(0), 956);
    EXPECT_EQ(page()->GetBagItemDBID(39), 995);
    EXPECT_EQ(page()->GetBagItemDBID(40), 0);
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getServerItem().id, 956);
    // The first item is chosen by itself, and its cell is number 1, while list indexes start at 0.
    EXPECT_EQ(page()->getselectedCell(), 1);
    // Fetched before the clean-up. A cleared cell gets tag -1, and looking up that index must give
    // id 0 rather than read outside the list.
    UI* cleared = page()->getListPage(3)->findUI("GridBase1");
    page()->CleanUpItemInfoCell();
    EXPECT_EQ(cleared->getTag(), -1);
    EXPECT_EQ(page()->GetBagItemDBID(cleared->getTag()), 0);
}

// The handler's second argument is the equipment type plus 2, so 5 is type 3, where nothing is
// worn, and 2 is the blade's type 0. Opening the page leaves the selected type at -1, so the first
// tap on the blade counts. ClearItemChosed empties the slot but type 0 stays selected, so a
// repeated tap puts nothing back.
TEST_F(QualityUpTest, TappingWornCellsChoosesOrTips) {
    wear(21, 3103);
    page()->SwicthPageShow(QualityUpPage_Hero, false);
    ASSERT_EQ(page()->getselectType(), -1);
    MessageTips::instance()->unInit();
    OnPutDownItem(nullptr, reinterpret_cast<void*>(intptr_t(3 + 2)));
    EXPECT_EQ(tips(), std::vector<std::string>{text(2705)});
    OnPutDownItem(nullptr, reinterpret_cast<void*>(intptr_t(0 + 2)));
    EXPECT_EQ(page()->getselectType(), 0);
    page()->ClearItemChosed();
    OnPutDownItem(nullptr, reinterpret_cast<void*>(intptr_t(0 + 2)));
    EXPECT_EQ(page()->GetNeedQualityUpItem()->getItemData(), nullptr) << "the shown slot's tap does nothing";
}

// A level equal to the hero's is enough: 30 is green and 40 is red. The bound state is coloured
// the other way round from what one may expect, red for bound and green for unbound.
TEST_F(QualityUpTest, DisplayColoursLevelClassAndBoundState) {
    struct Case {
        int dataId;
        bool bound;
        const char* level;  // colour of the level line
        const char* cls;    // colour of the class line
        const char* state;
    };
    // The hero is level 30 of class line 1; the boots are level 40 for class line 2.
    const Case cases[] = {{3102, true, "<C=0,255,0>", "<C=0,255,0>", "<C=255,0,0>["},
                          {3301, false, "<C=255,0,0>", "<C=255,0,0>", "<C=0,255,0>["}};
    for (const Case& c : cases) {
        ClientItem item(0, info(50, c.dataId, 1, 0, c.bound));
        page()->UpdateEquipItemInfoUI(&item);
        // rfind with position 0 tests for a prefix, so just the colour at the start of the line is
        // compared.
        EXPECT_EQ(widget("null2")->getText().rfind(c.level, 0), 0u) << c.dataId;
        EXPECT_EQ(widget("null4")->getText().rfind(c.cls, 0), 0u) << c.dataId;
        EXPECT_EQ(widget("null6")->getText().rfind(c.state, 0), 0u) << c.dataId;
        EXPECT_EQ(page()->getselectType(), c.dataId == 3102 ? 0 : 4);
    }
    ClientItem none;
    // The default item has no data row, so the type left by the boots, 4, must remain.
    page()->UpdateEquipItemInfoUI(&none);
    EXPECT_EQ(page()->getselectType(), 4) << "an item without a row changes nothing";
}

}  // namespace
}  // namespace qualityuptest

namespace qualityuptest {
namespace {

// The page holds the player-background image pack from its build to its teardown.
TEST_F(QualityUpTest, ThePageHoldsThePlayerBackgroundPackWhileBuilt) {
    // The context has to exist before Load(), which turns the image into a texture.
    testsupport::GLTestContext gl{8, 8};  // the pack becomes a texture
    ASSERT_TRUE(gl.ok()) << gl.error();
    // A tiny 4 by 4 picture stands in for the pack and has to be written before the page loads it.
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("Origin/wen/PlayerBack.wen"),
                                       testsupport::encodeJpeg(4, 4, testsupport::solidRgba(4, 4, 9, 9, 9))));
    auto held = [] {
        const ImageResource* pack = ImageCenter::instance()->FindResource("PlayerBack");
        return pack && pack->GetResourceState() == ResourceState_Loaded;
    };
    // SetUp has already built the page, so it is taken down first, and the refine page lets go as
    // well; otherwise the pack could still be held and the check after Load() would prove nothing.
    page()->Uninit();
    EquipChangeUIZOR::object().Uninit();  // the refine page holds the same pack
    ASSERT_FALSE(held());
    ASSERT_TRUE(page()->Load());
    EXPECT_TRUE(held());
    page()->Uninit();
    EXPECT_FALSE(held());
    // Leaves the page built, as SetUp did, for TearDown to release.
    ASSERT_TRUE(page()->Load());
}

}  // namespace
}  // namespace qualityuptest
