// What a cell draws onto its widgets, the rules it answers, and the per-frame cover.
#include <string>
#include <vector>

#include "CellFixture.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/TackEquipChangeCfg.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "support/FontWriter.h"

namespace celltest {
namespace {

TEST_F(CellTest, BindWidgetsTakesTheWidgetsByTheirLayoutNames) {
    ItemCell cell;
    UI* back = makeCellWidgets(0, 4);
    cell.bindWidgets(back);
    EXPECT_EQ(cell.getUIBack(), back);
    ASSERT_NE(cell.getIcon(), nullptr);
    EXPECT_EQ(cell.getIcon()->getParent(), back);
    ASSERT_NE(cell.getQualityAnim(), nullptr);
    EXPECT_EQ(cell.getQualityAnim()->getName(), "ItemQualityIcon");
    ASSERT_NE(cell.getBindMark(), nullptr);
    EXPECT_EQ(cell.getBindMark()->getName(), "ItemBindLockIcon");
    ASSERT_NE(cell.getArrow(), nullptr);
    ASSERT_NE(cell.getLimitBadge(), nullptr);
    EXPECT_NE(cell.getArrow(), cell.getLimitBadge());
    EXPECT_NE(cell.getCDBar(), nullptr);

    // A bare back: only the back is bound, and drawing skips the rest.
    ItemCell bare;
    bare.bindWidgets(uitest::widget("GridBase9", 0, 0, 70, 70));
    EXPECT_EQ(bare.getIcon(), nullptr);
    EXPECT_EQ(bare.getCDBar(), nullptr);
    bare.setEnable(true);
    bare.updateUI();
}

TEST_F(CellTest, CountsQualityBoundMarkAndClosedCells) {
    struct Case {
        int dataId, amount;
        bool binded;
        const char* text;
        bool qualityShown;
        int iconWidth;
    };
    const std::vector<Case> cases = {
        {kPotion, 1, false, "1 ", false, kPotionIconW},      // a stack of one still shows its count
        {kPotion, 999, false, "999 ", false, kPotionIconW},  // up to 999 with a trailing blank
        {kPotion, 1000, true, "1000", false, kPotionIconW},  // above without it
        {kRarePotion, 5, false, "5 ", true, kPotionIconW},
        {kSword, 1, true, "", true, kSwordIconW},  // equipment shows no count
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ItemCell* cell = boundCell(0, int(i));
        pk::ItemInfo in = info(100 + long(i), c.dataId, c.amount, 0, int(i));
        in.binded = c.binded;
        pk::PlayerGetItem m;
        m.info = in;
        pk::OnPlayerGetItem(&m);
        ASSERT_NE(cell->getClientItem(), nullptr) << i;
        EXPECT_EQ(cell->getIcon()->getText(), c.text) << i;
        EXPECT_TRUE(cell->getIcon()->isVisible()) << i;
        EXPECT_EQ(pictureWidth(cell->getIcon()), c.iconWidth) << i;
        EXPECT_EQ(cell->getQualityAnim()->isVisible(), c.qualityShown) << i;
        EXPECT_EQ(cell->getBindMark()->isVisible(), c.binded) << i;
    }

    // A closed cell shows the lock picture and no bound mark.
    ItemCell* closed = boundCell(0, 45);
    EXPECT_FALSE(closed->getEnable());
    closed->getBindMark()->setVisible(true);
    closed->updateUI();
    EXPECT_TRUE(closed->getIcon()->isVisible());
    EXPECT_EQ(pictureWidth(closed->getIcon()), kClosedW);
    EXPECT_FALSE(closed->getBindMark()->isVisible());

    // Emptied again: the icon hides.
    ItemCell* first = bag->getItemCell(0, 0);
    first->reset(0, 0);
    EXPECT_FALSE(first->getIcon()->isVisible());
}

TEST_F(CellTest, EquipmentArrowsAgainstTheWornPiece) {
    struct Case {
        int dataId;
        int myRefine;
        int wornRefine;  // -1: nothing worn
        int wornLocation;
        int arrow;  // picture width, 0: arrow hidden
    };
    const std::vector<Case> cases = {
        {kSword, 0, -1, 6, kUpW},          // nothing worn: up
        {kSword, 5, 1, 6, kUpW},           // better than the worn one
        {kSword, 1, 5, 6, kDownW},         // worse
        {kSword, 3, 3, 6, 0},              // equal: no arrow
        {kOtherSword, 0, -1, 6, kNoUseW},  // another class, nothing worn
        {kOtherSword, 9, 1, 6, kNoUseW},   // another class beats the fight points
        {kAnySword, 1, 5, 6, kDownW},      // every class (10) is compared like the hero's own
        {kPetRing, 1, 4, 8, kDownW},       // companion equipment against the companion's
        {kSaddle, 4, 1, 7, kUpW},          // mount equipment against the mount's
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        clearWorn();
        if (c.wornRefine >= 0) wear(c.dataId, c.wornRefine, c.wornLocation);
        ItemCell* cell = boundCell(0, int(i));
        ClientItem* item = gain(200 + long(i), c.dataId, 1, 0, int(i));
        ASSERT_NE(item, nullptr) << i;
        item->getServerItem().refine_values[0] = c.myRefine;
        cell->updateUI();
        EXPECT_EQ(cell->getArrow()->isVisible(), c.arrow != 0) << i;
        if (c.arrow) {
            EXPECT_EQ(pictureWidth(cell->getArrow()), c.arrow) << i;
        }
    }
}

TEST_F(CellTest, TimedItemsKeepTheirBadgeAndAnExpiredOneGetsAFullCover) {
    ItemCell* timed = boundCell(0, 0);
    ItemCell* plain = boundCell(0, 1);
    pk::PlayerGetItem m;
    m.info = info(1, kScroll, 2, 0, 0);
    m.info.remain_time = 1100;
    pk::OnPlayerGetItem(&m);
    gain(2, kScroll, 2, 0, 1);
    EXPECT_TRUE(timed->getLimitBadge()->isVisible());
    EXPECT_EQ(pictureWidth(timed->getLimitBadge()), kBadgeW);
    EXPECT_FALSE(plain->getLimitBadge()->isVisible());

    // No timer of the item's group: the live items' covers are empty.
    timed->getCDBar()->setPercentage(40.f);
    EXPECT_FALSE(ItemCDUpdateFun(timed->getUIBack(), 0.025f));
    EXPECT_FLOAT_EQ(timed->getCDBar()->getPercentage(), 0.f);
    EXPECT_FALSE(timed->isExpired());

    // Run out: full cover, marked expired, the badge stays.
    now = 1100;
    timed->updateUI();
    ItemCDUpdateFun(timed->getUIBack(), 0.025f);
    EXPECT_TRUE(timed->isExpired());
    EXPECT_FLOAT_EQ(timed->getCDBar()->getPercentage(), 100.f);
    EXPECT_TRUE(timed->getLimitBadge()->isVisible());

    // The other stack has no time limit: it never expires.
    ItemCDUpdateFun(plain->getUIBack(), 0.025f);
    EXPECT_FALSE(plain->isExpired());
    EXPECT_FLOAT_EQ(plain->getCDBar()->getPercentage(), 0.f);
    ItemCell* empty = boundCell(0, 2);
    empty->getCDBar()->setPercentage(50.f);
    ItemCDUpdateFun(empty->getUIBack(), 0.025f);
    EXPECT_FLOAT_EQ(empty->getCDBar()->getPercentage(), 0.f);
    // A back of a page or cell that does not exist changes nothing.
    UI* stray = makeCellWidgets(5, 3);
    EXPECT_FALSE(ItemCDUpdateFun(stray, 0.025f));
}

TEST_F(CellTest, CanUseTakesTheClassAsANumber) {
    struct Case {
        int dataId;
        int camp, level;
        bool locked;
        int expected;
    };
    // Rows: kSword class 1, kOtherSword class 2, kAnySword and kPotion class 10.
    const std::vector<Case> cases = {
        {kSword, 1, 30, false, 0},  {kOtherSword, 1, 30, false, -4}, {kAnySword, 3, 30, false, 0},
        {kPotion, 0, 30, false, 0}, {kSword, 1, 30, true, -3},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        hero->setCamp(c.camp);
        hero->setLevel(c.level);
        ItemCell* cell = bag->getItemCell(0, int(i));
        gain(300 + long(i), c.dataId, 1, 0, int(i));
        cell->setLockID(c.locked ? 1 : 0);
        EXPECT_EQ(cell->canUse(), c.expected) << i;
    }
    EXPECT_EQ(bag->getItemCell(0, 30)->canUse(), -1);  // empty
    EXPECT_TRUE(ItemClassFitsCamp(5, 2, true));
    EXPECT_FALSE(ItemClassFitsCamp(5, 2, false));
    EXPECT_TRUE(ItemClassFitsCamp(0, 0, false));
    EXPECT_FALSE(ItemClassFitsCamp(1 << 2, 2, true));  // no bit sets
}

TEST_F(CellTest, CanUseRefusesAnItemAboveTheHerosLevel) {
    ASSERT_TRUE(tw::writeGroup(
        m_dir.path(), tw::Group{"item",
                                {tw::Table{"item",
                                           {"id", "itemType", "usePlayerClass", "maxAmount", "level"},
                                           {{kPotion, 1, 10, 99, 31}, {kScroll, 1, 10, 99, 30}}}}}));
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    gain(1, kPotion, 1, 0, 0);
    gain(2, kScroll, 1, 0, 1);
    EXPECT_EQ(bag->getItemCell(0, 0)->canUse(), -2);
    EXPECT_EQ(bag->getItemCell(0, 1)->canUse(), 0);
}

TEST_F(CellTest, PilingOneStackOntoAnother) {
    struct Case {
        int dataA, amountA;
        bool boundA;
        int dataB, amountB;
        bool boundB;
        bool ok;
        int moved, left;
    };
    const std::vector<Case> cases = {
        {kRarePotion, 90, false, kRarePotion, 5, false, true, 5, 0},
        {kRarePotion, 90, false, kRarePotion, 20, false, true, 9, 11},
        {kRarePotion, 99, false, kRarePotion, 1, false, false, 0, 0},  // already full
        {kRarePotion, 98, false, kRarePotion, 1, false, true, 1, 0},   // one below full
        {kRarePotion, 90, false, kRarePotion, 9, false, true, 9, 0},   // fills it exactly
        {kRarePotion, 90, false, kRarePotion, 10, false, true, 9, 1},  // one more than fits
        {kRarePotion, 10, true, kRarePotion, 1, false, false, 0, 0},   // bound onto unbound
        {kRarePotion, 10, false, kScroll, 1, false, false, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        pk::PlayerGetItem m;
        m.info = info(400 + 2 * long(i), c.dataA, c.amountA, 0, 2 * int(i));
        m.info.binded = c.boundA;
        pk::OnPlayerGetItem(&m);
        m.info = info(401 + 2 * long(i), c.dataB, c.amountB, 0, 2 * int(i) + 1);
        m.info.binded = c.boundB;
        pk::OnPlayerGetItem(&m);
        int moved = 0, left = 0;
        ItemCell* a = bag->getItemCell(0, 2 * int(i));
        EXPECT_EQ(a->canPileByItemCell(bag->getItemCell(0, 2 * int(i) + 1), moved, left), c.ok) << i;
        EXPECT_EQ(moved, c.moved) << i;
        EXPECT_EQ(left, c.left) << i;
    }
    int moved = 0, left = 0;
    EXPECT_FALSE(bag->getItemCell(0, 0)->canPileByItemCell(nullptr, moved, left));
    EXPECT_FALSE(bag->getItemCell(0, 0)->canPileByItemCell(bag->getItemCell(0, 30), moved, left));
}

TEST_F(CellTest, FightPointWeighsCriticalAndResistanceTwice) {
    ClientItem sword(0, info(1, kSword, 1));
    sword.getServerItem().refine_values = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CaculateFightPoint(&sword), 100 + 1 + 2 + 3 + 4 + 2 * (5 + 6));
    EXPECT_EQ(CaculateFightPoint(nullptr), 0);
}

TEST_F(CellTest, QualityFrameIsReplacedAndRemoved) {
    UI* slot = uitest::widget("slot", 0, 0, 80, 60);
    layer()->addChild(slot);
    const ItemData* rare = ItemCfg::instance()->findItemDataByID(kRarePotion);
    const ItemData* plain = ItemCfg::instance()->findItemDataByID(kPotion);
    SetQualityAnim(slot, nullptr, rare, 1, 1.f, 1.f);
    SetQualityAnim(slot, nullptr, rare, 1, 1.f, 1.f);
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    UI* frame = UI::asUI(slot->getChildByTag(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getName(), "qualityIcon");
    EXPECT_EQ(frame->getWidth(), 80);
    EXPECT_EQ(frame->getHeight(), 60);
    EXPECT_TRUE(frame->isIgnoreTouch());
    EXPECT_TRUE(frame->isVisible());
    // A frame with a player of its own, or the animation could never start.
    auto* anim = dynamic_cast<UIAnimation*>(frame);
    ASSERT_NE(anim, nullptr);
    EXPECT_NE(anim->getAnimation(), nullptr);
    SetQualityAnim(slot, nullptr, plain, 1, 1.f, 1.f);
    EXPECT_EQ(slot->getChildByTag(1), nullptr);
    SetQualityAnim(nullptr, nullptr, rare, 1, 1.f, 1.f);
}

TEST_F(CellTest, BonusSlotCountsAgainstTheBag) {
    // Letters 10 wide: "3/5" is 30 wide, a lone "7" 10.
    ASSERT_TRUE(testsupport::writeGridGameFont(m_dir.path()));
    gain(1, kPotion, 3, 0, 0);
    UI* slot = uitest::widget("slot", 0, 0, 72, 72);
    layer()->addChild(slot);
    struct Case {
        int count;
        bool owned;
        const char* text;
    };
    const std::vector<Case> cases = {
        {5, true, "<C=255,0,0>3/5</C>"},
        {3, true, "<C=0,255,0>3/3</C>"},
        {7, false, "7"},
    };
    for (const Case& c : cases) {
        setBonusItem(slot, kPotion, c.count, c.owned);
        UI* icon = slot->findUI("icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getWidth(), 64);
        EXPECT_EQ(icon->getPositionX(), 4.f);
        EXPECT_EQ(pictureWidth(icon), kPotionIconW);
        auto* label = dynamic_cast<UIText*>(icon->getChildByTag(20));
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->getText(), c.text);
        // The count stays inside the icon, clear of the slot's neighbours.
        ASSERT_FALSE(label->getLines().empty());
        EXPECT_GE(label->getPositionX(), 0.f) << c.text;
        EXPECT_LE(label->getPositionX() + label->getLines().front().mWidth,
                  static_cast<float>(icon->getWidth()))
            << c.text;
    }
    setBonusItem(slot, kRarePotion, 1, false);
    EXPECT_NE(slot->getChildByTag(1), nullptr);  // quality frame
    // An id without a row clears the icon and the frame.
    setBonusItem(slot, 999999, 4, true);
    EXPECT_EQ(slot->findUI("icon"), nullptr);
    EXPECT_EQ(slot->getChildByTag(1), nullptr);
}

// A reward slot's tap opens the reward-item tooltip with the row it shows: the camp's variant
// for a hero piece, no item for a piece without one, the item's own row otherwise.
TEST_F(CellTest, ABonusSlotsTapShowsTheTooltipOfTheShownRow) {
    ASSERT_TRUE(tw::writeGroup(
        m_dir.path(), tw::Group{"equipzhuanhuan",
                                {tw::Table{"equipzhuanhuan",
                                           {"equip1", "equip2", "equip3", "equip4", "equip5", "equip6"},
                                           {{0, kSword, 0, 0, 0, kAnySword}}}}}));
    ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
    UI* slot = uitest::widget("slot", 0, 0, 72, 72);
    layer()->addChild(slot);
    struct Case {
        int id;
        int shown;  // 0: no item
    };
    for (const Case& c : {Case{kAnySword, kSword}, Case{kOtherSword, 0}, Case{kPotion, kPotion}}) {
        SCOPED_TRACE(c.id);
        setBonusItem(slot, c.id, 1, false);
        EventFunData* tap = slot->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->fun, &gShowShenMiTips);
        EXPECT_EQ(tap->data, c.shown
                                 ? static_cast<const void*>(ItemCfg::instance()->findItemDataByID(c.shown))
                                 : nullptr);
    }
    ASSERT_TRUE(tw::writeGroup(
        m_dir.path(),
        tw::Group{"equipzhuanhuan",
                  {tw::Table{
                      "equipzhuanhuan", {"equip1", "equip2", "equip3", "equip4", "equip5", "equip6"}, {}}}}));
    ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
}

// A hero piece in a reward slot shows its variant for the hero's camp; without one the slot
// shows no picture and no frame.
TEST_F(CellTest, BonusHeroPieceShowsItsCampVariantOrNothing) {
    auto table = [this](std::vector<std::vector<tw::Cell>> rows) {
        ASSERT_TRUE(tw::writeGroup(
            m_dir.path(), tw::Group{"equipzhuanhuan",
                                    {tw::Table{"equipzhuanhuan",
                                               {"equip1", "equip2", "equip3", "equip4", "equip5", "equip6"},
                                               std::move(rows)}}}));
        ASSERT_TRUE(TackEquipChangeCfg::Instance()->init("equipzhuanhuan"));
    };
    // The staff's camp-1 variant is the sword; the axe has no row.
    table({{0, kSword, 0, 0, 0, kAnySword}});
    UI* slot = uitest::widget("slot", 0, 0, 72, 72);
    layer()->addChild(slot);
    setBonusItem(slot, kAnySword, 0, false);
    EXPECT_EQ(pictureWidth(slot->findUI("icon")), kSwordIconW);
    EXPECT_NE(slot->getChildByTag(1), nullptr);
    setBonusItem(slot, kOtherSword, 0, false);
    ASSERT_NE(slot->findUI("icon"), nullptr);
    EXPECT_EQ(pictureWidth(slot->findUI("icon")), 0);
    EXPECT_EQ(slot->getChildByTag(1), nullptr);
    table({});
}

TEST_F(CellTest, GetUIBuildsAFreeTreeOfTheLayout) {
    UIDataGroup group;
    ASSERT_TRUE(group.Load("MessageBoxUI.ui"));
    UI* root = getUI("MessageBoxUI.ui");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), group.getName());
    EXPECT_EQ(root->getChildrenCount(), group.getRecords().size());
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(getUI("NoSuchLayout.ui"), nullptr);
    EXPECT_EQ(getUI(nullptr), nullptr);
}

TEST_F(CellTest, GetUIBuildsByHandWithoutTheWindowEdgeShift) {
    // The window is wider than 960: a built panel moves its right-anchored button to the edge,
    // a tree built by hand keeps it where its record stands.
    UIDataGroup group;
    ASSERT_TRUE(group.Load("Main_mountUI.ui"));
    ASSERT_EQ(group.getRecords().size(), 1u);
    UI* record = group.getRecords()[0].createUI();
    UI* root = getUI("Main_mountUI.ui");
    ASSERT_NE(root, nullptr);
    UI* button = root->findUI("RideButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getPositionX(), record->getPositionX());
    EXPECT_FLOAT_EQ(button->getPositionY(), record->getPositionY());
    EXPECT_EQ(root->getAlign(), static_cast<short>(group.getFlags() & 0xFFFF));
    UI* shifted = group.createUIBase()->findUI("RideButton");
    EXPECT_GT(shifted->getPositionX(), record->getPositionX());
}

TEST_F(CellTest, LogLineNamesTheItemAndAnEmptyCell) {
    gain(77, kPotion, 4, 0, 3);
    const std::string shortLine = bag->getItemCell(0, 3)->getLogString(false);
    EXPECT_EQ(shortLine, "{ Item[Potion 1001] m_identifier[" +
                             std::to_string(bag->getItemCell(0, 3)->getIdentifier()) +
                             "] id[77] location[0] cell[3] }");
    EXPECT_NE(std::string(bag->getItemCell(0, 3)->getLogString(true)).find("amount[4]"), std::string::npos);
    EXPECT_EQ(std::string(bag->getItemCell(0, 5)->getLogString(false)),
              "{ Item[NULL 0] m_identifier[0] id[0] location[0] cell[5] }");
}

}  // namespace
}  // namespace celltest
