// The equipment window: its tabs and pages, opening and closing with the luck warning, and the
// success animation.

#include "UI/UI/UIAnimation.h"
#include "WindowFixture.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GameMainUI.h"

namespace {

using windowtest::piece;
using windowtest::WindowTest;

class Window : public WindowTest {
protected:
    UI* tab(int page) {
        UI* tabs[] = {m_window->getTagBtn1(), m_window->getTagBtn2(), m_window->getTagBtn3(),
                      m_window->getTagBtn4(), m_window->getTagBtn5()};
        return tabs[page];
    }
    std::vector<int> pressedTabs() {
        std::vector<int> out;
        for (int p = 0; p < EquipmentMainUI::kTabs; ++p)
            if (tab(p)->isDown()) out.push_back(p);
        return out;
    }
    // Puts the bag item into the first resolve slot through the page's own put-in.
    void fillResolveSlot(long long id) {
        CResolveEquipment::object().setSelectCellTag(0);
        CResolveEquipment::object().SetSelectEquipInfo(item(id));
        ASSERT_EQ(CResolveEquipment::object().getSlotItem(0), id);
    }
    // Strengthen records of slots 0 to 9, all at `level` with `luck`, slot `low` at `lowLevel`.
    void records(int level, int luck, int low = -1, int lowLevel = 0) {
        pk::PlayerEquipEnhanceInIt m;
        for (int t = 0; t <= 9; ++t) {
            pk::PlayerEquipEnhanceInfo r;
            r.equipType = t;
            r.level = t == low ? lowLevel : level;
            r.extra1 = t == 3 ? luck : 0;
            m.enhanceInfos.push_back(r);
        }
        EquipStrengthUIZOR::instance()->InitEnhanceData(&m);
    }
};

TEST_F(Window, LoadFindsTheTabsCloseButtonAndAnimationWidgets) {
    for (int p = 0; p < EquipmentMainUI::kTabs; ++p) {
        ASSERT_NE(tab(p), nullptr) << p;
        EXPECT_EQ(tab(p)->getTag(), p);
        EXPECT_FALSE(tab(p)->isDown());
    }
    // The effects lie over the pages and let every touch through to them.
    for (UI* effect :
         {m_window->GetAnimationUI(), m_window->GetLeftAnimationUI(), m_window->GetRightAnimationUI()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->isIgnoreTouch());
    }
    EXPECT_FALSE(m_window->getEquipMainUI()->isVisible());
    // A second build finds the root instead of loading another.
    UI* root = m_window->getEquipMainUI();
    EXPECT_EQ(m_window->Load(), 1);
    EXPECT_EQ(m_window->getEquipMainUI(), root);
}

// Leaving the world must not build the strengthen page, and the window under it, on the way
// out: the window would stay loaded on a root the teardown destroys, for the next entry to use.
TEST_F(Window, LeavingTheWorldLeavesTheWindowUnbuilt) {
    EquipStrengthUIZOR::object().Uninit();
    m_window->UnInit();
    EXPECT_EQ(m_window->getEquipMainUI(), nullptr);
    EXPECT_EQ(m_window->Load(), 1);  // the next use builds it afresh
    EXPECT_NE(m_window->getEquipMainUI(), nullptr);
}

TEST_F(Window, TheStrengthenPageReleasedWithTheWindowDoesNotBuildItselfAgainOnAFrame) {
    UI* page = EquipStrengthUIZOR::instance()->getRoot();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    m_window->UnInit();
    // The widgets live on until the tree goes; a frame on them must leave both unbuilt.
    page->update(0.1f);
    EXPECT_EQ(EquipStrengthUIZOR::existing(), nullptr);
    EXPECT_EQ(m_window->getEquipMainUI(), nullptr);
}

TEST_F(Window, OpeningAlwaysShowsTheResolvePageWhateverWasCurrent) {
    m_window->showEquipMainUI();
    press(tab(EquipPage_Unbind));
    ASSERT_EQ(m_window->getCurrentPage(), EquipPage_Unbind);
    m_window->showEquipMainUI();
    EXPECT_TRUE(m_window->isShown());
    EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve);
    EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
    EXPECT_TRUE(CResolveEquipment::object().getRoot()->isVisible());
    EXPECT_FALSE(CUnbindEquipUI::object().getRoot()->isVisible());
}

TEST_F(Window, TheMenuEntriesOfEquipmentOpenTheWindowOnTheResolvePage) {
    for (int entry : {6, 21}) {
        OnCloseEquipMainUI();
        ASSERT_TRUE(pressedTabs().empty());
        CGameMainUI::object().OnBtnMenuButton(entry);
        EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve) << entry;
        EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve}) << entry;
        EXPECT_TRUE(CResolveEquipment::object().getRoot()->isVisible()) << entry;
    }
}

TEST_F(Window, EachTabShowsItsPageMarksOnlyItsButtonAndClearsTheResolvePage) {
    bag({piece(11, 2101, 0), piece(12, 2102, 1)});
    struct Case {
        int page;
        bool resolveShown, unbindShown, resolveCleared;
    } cases[] = {{EquipPage_Strength, false, false, true},
                 {EquipPage_Refine, false, false, true},
                 {EquipPage_QualityUp, false, false, true},
                 {EquipPage_Unbind, false, true, true}};
    for (const Case& c : cases) {
        m_window->showEquipMainUI();
        fillResolveSlot(11);
        press(tab(c.page));
        EXPECT_EQ(m_window->getCurrentPage(), c.page);
        EXPECT_EQ(pressedTabs(), std::vector<int>{c.page});
        EXPECT_EQ(CResolveEquipment::object().getRoot()->isVisible(), c.resolveShown) << c.page;
        EXPECT_EQ(CUnbindEquipUI::object().getRoot()->isVisible(), c.unbindShown) << c.page;
        EXPECT_EQ(CResolveEquipment::object().getSlotItem(0) == -1, c.resolveCleared) << c.page;
    }
    // Back on the resolve tab from another page: the resolve page shows again.
    press(tab(EquipPage_Resolve));
    EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
    EXPECT_TRUE(CResolveEquipment::object().getRoot()->isVisible());
    EXPECT_FALSE(CUnbindEquipUI::object().getRoot()->isVisible());
}

TEST_F(Window, TheUnbindPageGoesWhenTheWindowIsClosedByAnotherPanel) {
    bag({piece(11, 2101, 0, true)});
    m_window->showEquipMainUI();
    press(tab(EquipPage_Unbind));
    CUnbindEquipUI::object().setSelectCellTag(0);
    CUnbindEquipUI::object().setSelectItemInfo(item(11));
    m_window->Update(0.f);
    ASSERT_TRUE(CUnbindEquipUI::object().getRoot()->isVisible());
    m_window->getEquipMainUI()->setVisible(false);  // what the manager leaves after closing it
    m_window->Update(0.f);
    EXPECT_FALSE(CUnbindEquipUI::object().getRoot()->isVisible());
    EXPECT_TRUE(CUnbindEquipUI::object().getChosen().empty());
}

TEST_F(Window, TheCurrentTabOnlyMarksItselfAgain) {
    bag({piece(11, 2101, 0)});
    m_window->showEquipMainUI();
    fillResolveSlot(11);
    tab(EquipPage_Refine)->setPressed(true);  // a stray mark
    press(tab(EquipPage_Resolve));
    EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
    EXPECT_EQ(CResolveEquipment::object().getSlotItem(0), 11);  // not cleared
}

TEST_F(Window, APendingRefineResultIgnoresEveryTab) {
    bag({piece(11, 2101, 0)});
    m_window->showEquipMainUI();
    fillResolveSlot(11);
    EquipChangeUIZOR::object().setIsInUpdate(true);
    for (int p = 0; p < EquipmentMainUI::kTabs; ++p) {
        press(tab(p));
        EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve);
        EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
    }
    EXPECT_EQ(CResolveEquipment::object().getSlotItem(0), 11);
    // Closing drops the pending mark, so the tabs work again.
    OnCloseEquipMainUI();
    EXPECT_FALSE(EquipChangeUIZOR::object().isInUpdate());
    m_window->showEquipMainUI();
    press(tab(EquipPage_Strength));
    EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Strength);
}

// Each function item opens the equipment window on its own page with only that page's tab
// pressed and the resolve page's slots kept: 4008 strengthen, 7011 to 7013 refine, 7014 to 7016
// quality-up; 7017, past the last range, is no function item and leaves the window alone.
TEST_F(Window, FunctionItemsOpenTheEquipmentWindowOnTheirOwnPage) {
    std::string items = windowtest::kItems;
    const std::string more = R"(, [4008, "Forge Scroll", 4, 0, 1, 1, 4008, 5, 99, 0, 0, 0],
             [7011, "Refine Stone", 4, 0, 1, 1, 7011, 5, 99, 0, 0, 0],
             [7013, "Refine Gem", 4, 0, 1, 1, 7013, 5, 99, 0, 0, 0],
             [7016, "Raising Gem", 4, 0, 1, 1, 7016, 5, 99, 0, 0, 0],
             [7017, "Plain Stone", 4, 0, 1, 1, 7017, 5, 99, 0, 0, 0]]}]})";
    const size_t end = items.rfind("]]}]}");
    ASSERT_NE(end, std::string::npos);
    items.replace(end, std::string::npos, "]" + more);
    writeGroup(items);
    BinTable::Clear();
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    struct Case {
        int item;
        int page;
    };
    const Case cases[] = {{4008, EquipPage_Strength},  {7011, EquipPage_Refine},
                          {7013, EquipPage_Refine},    {7014, EquipPage_QualityUp},
                          {7016, EquipPage_QualityUp}, {7017, EquipPage_Resolve}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        bag({piece(11, 2101, 0), piece(12, c.item, 1)});
        m_window->showEquipMainUI();
        m_window->switchPage(EquipPage_Resolve);
        fillResolveSlot(11);
        ItemPage* main = ItemBag::instance()->getBagPage();
        ASSERT_NE(main, nullptr);
        ClientItem* used = main->getClientNoRemainItemByItemID(c.item);
        ASSERT_NE(used, nullptr);
        main->OpenFunctionPage(used, nullptr);
        EXPECT_EQ(m_window->getCurrentPage(), c.page);
        EXPECT_EQ(pressedTabs(), std::vector<int>{c.page});
        EXPECT_EQ(CResolveEquipment::object().getSlotItem(0), 11);
    }
}

// The tooltip's resolve button opens the window on the resolve page with the selected piece in
// the first slot; a piece the registry no longer knows by its server id opens the page all the
// same and leaves the slots as they are.
TEST_F(Window, TheResolveButtonOpensTheResolvePageEvenForAPieceGoneFromTheRegistry) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        OnCloseEquipMainUI();
        bag({piece(11, 2101, 0)});
        ItemPage* main = ItemBag::instance()->getBagPage();
        ASSERT_NE(main, nullptr);
        main->setSelectedIndex(0);
        ASSERT_NE(main->getSelectedCell(), nullptr);
        ClientItem* sword = main->getSelectedCell()->getClientItem();
        ASSERT_NE(sword, nullptr);
        if (gone) sword->getServerItem().id = 4242;  // no longer found by its server id
        m_window->setCurrentPage(EquipPage_Strength);
        UI* button = UI::node();
        OnBtnResloveEquipment(button, nullptr);
        EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve);
        EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
        ASSERT_NE(CResolveEquipment::object().getRoot(), nullptr);
        EXPECT_TRUE(CResolveEquipment::object().getRoot()->isVisible());
        EXPECT_EQ(CResolveEquipment::object().getSlotItem(0), gone ? -1 : 11);
        if (gone) sword->getServerItem().id = 11;
    }
}

// A function item opens its page directly, not through the tabs: a pending refine result does
// not keep the window on another page, and the other pages keep what they hold.
TEST_F(Window, AFunctionItemOpensItsPageEvenWhileARefineResultIsPending) {
    bag({piece(11, 2101, 0), piece(12, 7014, 1)});
    m_window->showEquipMainUI();
    fillResolveSlot(11);
    EquipChangeUIZOR::object().setIsInUpdate(true);
    ItemPage* main = ItemBag::instance()->getBagPage();
    ASSERT_NE(main, nullptr);
    main->OpenFunctionPage(main->getClientNoRemainItemByItemID(7014), nullptr);
    EXPECT_EQ(m_window->getCurrentPage(), EquipPage_QualityUp);
    EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_QualityUp});
    ASSERT_NE(CResolveEquipment::object().getRoot(), nullptr);
    EXPECT_FALSE(CResolveEquipment::object().getRoot()->isVisible());
    EXPECT_EQ(CResolveEquipment::object().getSlotItem(0), 11);
}

TEST_F(Window, ClosingWarnsOnlyWhenEverySlotIsPastLevelElevenAndLuckIsGathered) {
    writeGroup(R"({"group": "equipmentenhance", "tables": [{"name": "equipmentenhance",
        "columns": ["Level", "Equipment_Type", "luckly_max"],
        "rows": [[13, 9, 200], [14, 9, 0]]}]})");
    BinTable::Clear();
    struct Case {
        const char* what;
        int level, luck, low, lowLevel;
        bool warns;
    } cases[] = {
        {"all at 12 with luck", 12, 50, -1, 0, true},
        {"one slot at 11", 12, 50, 7, 11, false},
        {"no luck", 12, 0, -1, 0, false},
        {"next level without a luck maximum", 13, 50, -1, 0, false},
        {"top level: no next row", 14, 50, -1, 0, false},
    };
    for (const Case& c : cases) {
        EquipStrengthUIZOR::instance()->Uninit();
        MessageBoxUI::deleteAllBox();
        // The table of the run is read once; the close warning takes it from the singleton.
        *CEquipmentZORCfg::GetInstance() = CEquipmentZORCfg();
        records(c.level, c.luck, c.low, c.lowLevel);
        m_window->showEquipMainUI();
        press(m_window->getEquipMainUI()->findUI("CloseButton1"));
        EXPECT_EQ(!MessageBoxUI::getBoxs().empty(), c.warns) << c.what;
        // Closing clears every tab mark and hides the resolve page.
        EXPECT_EQ(pressedTabs().empty(), !c.warns) << c.what;
        EXPECT_EQ(CResolveEquipment::object().getRoot()->isVisible(), c.warns) << c.what;
    }
}

TEST_F(Window, TheLuckWarningClosesOnNoAndStaysOnYes) {
    writeGroup(R"({"group": "equipmentenhance", "tables": [{"name": "equipmentenhance",
        "columns": ["Level", "Equipment_Type", "luckly_max"], "rows": [[13, 9, 200]]}]})");
    BinTable::Clear();
    *CEquipmentZORCfg::GetInstance() = CEquipmentZORCfg();
    records(12, 50);
    m_window->showEquipMainUI();
    OnCloseEquipMainUINotice(nullptr, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    OnBtnSelectCloseUI(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(pressedTabs(), std::vector<int>{EquipPage_Resolve});
    EXPECT_TRUE(CResolveEquipment::object().getRoot()->isVisible());
    OnBtnSelectCloseUI(enMSG_No, nullptr, nullptr);
    EXPECT_FALSE(CResolveEquipment::object().getRoot()->isVisible());
    EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve);
    EXPECT_TRUE(pressedTabs().empty());
}

TEST_F(Window, RepeatedSuccessAnimationsKeepOneAnimationOfEachKind) {
    UI* centre = m_window->GetAnimationUI();
    for (int i = 0; i < 3; ++i)
        SetAnimationForPet_Player_Mount(centre, m_window->GetLeftAnimationUI(),
                                        m_window->GetRightAnimationUI(), m_window->GetAnimationTime(),
                                        m_window->GetAnimationTime1(), 22);
    int top = 0, back = 0;
    for (eng::Node* child : centre->getChildren()) {
        top += child->getTag() == 1 && dynamic_cast<UIAnimation*>(child);
        back += child->getTag() == 2 && dynamic_cast<UIAnimation*>(child);
    }
    EXPECT_EQ(top, 1);
    EXPECT_EQ(back, 1);
    for (UI* side : {m_window->GetLeftAnimationUI(), m_window->GetRightAnimationUI()}) {
        EXPECT_EQ(side->getChildrenCount(), 1u);
        EXPECT_FALSE(side->isVisible());
    }
    EXPECT_EQ(m_window->GetAnimationTime1(), 0.f);
}

TEST_F(Window, AnAnimationWithoutLengthLeavesNoWidgetShown) {
    UI* centre = m_window->GetAnimationUI();
    // Animation 200 is beyond the sample sprite's: it has no length.
    SetAnimationForPet_Player_Mount(centre, nullptr, nullptr, m_window->GetAnimationTime(),
                                    m_window->GetAnimationTime1(), 200);
    EXPECT_EQ(m_window->GetAnimationTime(), 0.f);
    EXPECT_FALSE(centre->isVisible());
}

TEST_F(Window, TheSuccessAnimationRunsDownEvenWhileTheWindowIsClosed) {
    UI* centre = m_window->GetAnimationUI();
    ASSERT_FALSE(m_window->isShown());
    // Idle: nothing changes.
    m_window->Update(1.f);
    EXPECT_EQ(m_window->getAnimationElapsed(), 0.f);
    SetAnimationForPet_Player_Mount(centre, nullptr, nullptr, m_window->GetAnimationTime(),
                                    m_window->GetAnimationTime1(), 22);
    // The test sprite's animations have no length: give this one half a second.
    m_window->GetAnimationTime() = 0.5f;
    centre->setVisible(true);
    m_window->Update(0.3f);
    EXPECT_TRUE(centre->isVisible());
    EXPECT_FLOAT_EQ(m_window->getAnimationElapsed(), 0.3f);
    m_window->Update(0.3f);
    EXPECT_FALSE(centre->isVisible());
    EXPECT_EQ(m_window->GetAnimationTime(), 0.f);
    EXPECT_EQ(m_window->getAnimationElapsed(), 0.f);
}

TEST_F(Window, UnInitForgetsTheWidgetsAndTheNextUseBuildsAgain) {
    m_window->showEquipMainUI();
    press(tab(EquipPage_Strength));
    m_window->UnInit();
    EXPECT_EQ(m_window->getEquipMainUI(), nullptr);
    EXPECT_EQ(m_window->getTagBtn1(), nullptr);
    EXPECT_EQ(m_window->getCurrentPage(), EquipPage_Resolve);
    EquipmentMainUI* again = EquipmentMainUI::instance();
    ASSERT_NE(again->getEquipMainUI(), nullptr);
    ASSERT_NE(again->getTagBtn5(), nullptr);
    // The tabs work on the window found again.
    again->showEquipMainUI();
    press(again->getTagBtn1());
    EXPECT_EQ(again->getCurrentPage(), EquipPage_Strength);
}

}  // namespace
