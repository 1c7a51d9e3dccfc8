// The storage page, its password, the temporary and companion bag grids and the small bag on
// the sample layouts, with a real game-server stand-in on 127.0.0.1 receiving the requests.

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/SmallBag.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

// The two ids must match the rows of kItems. The potion has quality 1 and the gem quality 3, and
// the selling test relies on that difference.
constexpr int kPotion = 1001, kGem = 1002;

const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "detailedType", "maxAmount", "quality", "name", "level", "desc"],
    "rows": [[1001, 1, 1, 99, 1, "Potion", 5, "Heals"], [1002, 1, 1, 99, 3, "Gem", 9, "Shines"]]}]})";

// The fields of a request body in order: int32 values and 16-bit-length strings.
struct Body {
    // A reference, not a copy: the frame that owns the bytes has to outlive the Body, so the tests
    // keep the vector from sent() in a local.
    const std::string& bytes;
    size_t at = 0;
    // A body that ends early reads as 0 and the position still moves on. With 6 bytes left, the
    // first call returns a real value, the second returns 0, and at ends 8 further.
    int32_t i32() {
        int32_t v = 0;
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        at += 4;
        return v;
    }
    int64_t i64() {
        int64_t v = 0;
        if (at + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 8);
        at += 8;
        return v;
    }
    // The length counts bytes and stands before them. "pw12" takes 2 + 4 = 6 bytes, so the number
    // after it starts at offset 6; an empty string still takes its 2 length bytes.
    std::string str() {
        int16_t n = 0;
        if (at + 2 <= bytes.size()) std::memcpy(&n, bytes.data() + at, 2);
        at += 2;
        std::string s = bytes.substr(at, size_t(n));
        at += size_t(n);
        return s;
    }
};

// A password change request (804): old password, new password, operation.
void expectPasswordChange(const std::string& bytes, const char* oldPassword, const char* newPassword,
                          int operation) {
    // Reading moves the position, so these expectations have to stay in the order of the fields.
    Body b{bytes};
    EXPECT_EQ(b.str(), oldPassword);
    EXPECT_EQ(b.str(), newPassword);
    EXPECT_EQ(b.i32(), operation);
}

class StorageTest : public paneltest::PanelTest {
protected:
    // The item bag, small bag, tips and wheel panel are singletons that outlive a test, so they
    // are emptied here as well as in TearDown; a test then starts clean even after another suite
    // has used them.
    void SetUp() override {
        PanelTest::SetUp();
        // The expected texts are written as T and a text number. The highest number the tests
        // expect is 1182, below the size given here.
        useTextPool(1300);
        // The table has to be written before init() can load it.
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        MessageTips::instance()->unInit();
        m_registry.makeCurrent();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        SmallBag::instance()->release();
        CZORGiftPack::releaseIfBuilt();
    }
    // The panels and items go before the actors and texts they were built with, and the base
    // fixture is torn down last.
    void TearDown() override {
        SmallBag::instance()->release();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        CZORGiftPack::releaseIfBuilt();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The hero (with or without a storage password), 40 open bag and storage cells, and the
    // storage and small bag built on the sample layouts.
    void enter(bool hasPassword, int openCells = 40) {
        // The password flag and the cell limits are set before onHeroCreated(), so the bag meets a
        // hero that is already complete.
        CHero* hero = testsupport::makeTestHero(30, 1, 0);
        m_registry.AddActor(hero);
        m_registry.SetHero(hero);
        hero->setstoragePasswordSet(hasPassword);
        hero->setmaxEnabledBagCells(openCells);
        hero->setmaxEnabledStorageBagCells(openCells);
        ItemBag::instance()->onHeroCreated();
        // An ASSERT macro returns from the function it stands in, which is why enter(), type() and
        // press() are void.
        ASSERT_NE(UIManager::Instance()->loadUI("StorageUI.ui", true, 0), nullptr);
        storage()->loadStorageBagPageItemCells();
        // Called for its side effect: SetUp released the small bag, so this builds a new one.
        SmallBag::instance();
    }
    // Asked of the bag on each call and not kept, because the bag is released between tests, and
    // between the cases of the missing-button test.
    static ItemPage* storage() { return ItemBag::instance()->getStoragePage(); }
    static ItemPage* bagPage() { return ItemBag::instance()->getBagPage(); }
    // Hands the item to the client's own message handler, so it reaches its page as an item from
    // the server would. cell is a zero-based index, the one getCell() takes.
    static void give(long long id, int dataId, int amount, int location, int cell) {
        pk::PlayerGetItem m;
        m.info.id = id;
        m.info.item_data_id = dataId;
        m.info.amount = amount;
        m.info.location = static_cast<int8_t>(location);
        m.info.cell = static_cast<int16_t>(cell);
        pk::OnPlayerGetItem(&m);
    }
    // Gives null for a missing dialog, a missing field and a widget of another class alike; type()
    // turns that into a failure that names the field.
    static UIEditNew* edit(UI* dialog, const char* name) {
        return dialog ? dynamic_cast<UIEditNew*>(dialog->findUI(name)) : nullptr;
    }
    static void type(UI* dialog, const char* name, const std::string& text) {
        UIEditNew* e = edit(dialog, name);
        ASSERT_NE(e, nullptr) << name;
        e->setText(text);
    }
    // Calls the handler directly, with no hit test, so a button in a hidden dialog can be pressed
    // too; the test of the entry checks depends on this.
    static void press(UI* dialog, const char* name) {
        UI* ui = dialog ? dialog->findUI(name) : nullptr;
        ASSERT_NE(ui, nullptr) << name;
        // The first handler found gets the one call. A widget that listens to both touch events is
        // therefore not run twice by a single press.
        for (int t : {TEventType_TouchBegan, TEventType_TouchEnded}) {
            EventFunData* e = ui->getUIEvent(t);
            if (e && e->fun) return e->fun(ui, e->data);
        }
        FAIL() << name << " has no handler";
    }
    // Removes the markup between angle brackets, so the tests compare the bare text and not its
    // colours or fonts.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        return out;
    }
    // The texts of the open message boxes.
    static std::vector<std::string> boxes() {
        // A box without a content text is left out here, so the selling test counts getBoxs()
        // itself. The list keeps the order in which the boxes were opened.
        std::vector<std::string> out;
        for (MessageBoxUI* b : MessageBoxUI::getBoxs())
            if (b->getContentText()) out.push_back(b->getContentText()->getText());
        return out;
    }
    // UI frames (open and close animations).
    static void run(int n) { uitest::DialogTest::frames(n); }
    // Frames of one message id.
    std::vector<testsupport::SentFrame> sent(int id, size_t expected) {
        // expected counts the frames of every id, because the filter runs afterwards: the move
        // test passes 2 for both 812 and 811 and finds one frame of each. Frames read earlier are
        // returned again, so sizes add up over a test.
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expected))
            if (f.id == id) out.push_back(f);
        return out;
    }

    // Googletest makes a new fixture object for each test, so the registry starts empty; SetUp
    // makes it the current one before a hero is added.
    ActorManager m_registry;
};

// enter() opens 40 cells, but the storage must still have widgets for its 110: closed cells need a
// back, an icon and a touch handler as well.
TEST_F(StorageTest, EveryGridHandsEachCellItsBackWithLocationAndIndex) {
    enter(false);
    ASSERT_NE(UIManager::Instance()->loadUI("TempBag.ui", true, 0), nullptr);
    ItemPage* temp = ItemBag::instance()->getTempBagPage();
    temp->loadTempBagPageItemCells();
    ASSERT_NE(UIManager::Instance()->loadUI("ZOR_XZPBG.ui", true, 0), nullptr);
    ItemPage* zor = ItemBag::instance()->getZORBagPage();
    zor->loadZORPageItemCells();
    struct Case {
        ItemPage* page;
        int location, cells;
        bool bindShown;
    };
    // The bind lock icon is expected on storage and temporary cells and hidden on wheel cells, the
    // one difference between the grids besides location and size.
    for (const Case& c : {Case{storage(), 1, 110, true}, Case{temp, 2, 30, true}, Case{zor, 9, 49, false}}) {
        ASSERT_EQ(c.page->getMaxCellCount(), c.cells);
        for (int i = 0; i < c.cells; ++i) {
            UI* back = c.page->getCell(i)->getUIBack();
            ASSERT_NE(back, nullptr) << c.location << " cell " << i;
            // The user data packs the location above the low 16 bits and the cell index into them.
            // Cell 5 of location 9 is 9 * 65536 + 5 = 589829; shifting by 16 gives back 9 and the
            // mask gives 5.
            const auto data = reinterpret_cast<intptr_t>(back->getUserData());
            EXPECT_EQ(data >> 16, c.location);
            EXPECT_EQ(data & 0xffff, i);
            EXPECT_NE(back->getUIEvent(TEventType_TouchEnded)->fun, nullptr);
            ASSERT_NE(c.page->getCell(i)->getIcon(), nullptr);
            UI* bind = c.page->getCell(i)->getIcon()->findUI("ItemBindLockIcon");
            ASSERT_NE(bind, nullptr);
            EXPECT_EQ(bind->isVisible(), c.bindShown);
        }
    }
    // Filling the wheel page must not open its window: the root is there but hidden, and its tag
    // equals the page's location.
    EXPECT_TRUE(zor->getRootUI() && !zor->getRootUI()->isVisible());
    EXPECT_EQ(zor->getRootUI()->getTag(), 9);
    // A second build binds the same layout again instead of stacking another one.
    storage()->loadStorageBagPageItemCells();
    int layouts = 0;
    // The scroll view may hold nodes that are not widgets, so asUI() filters them before the name
    // is compared.
    for (eng::Node* n : storage()->getCellScrollView()->getChildren())
        if (UI* u = UI::asUI(n); u && u->getName() == "StorageCellUI.ui") ++layouts;
    EXPECT_EQ(layouts, 1);
}

// The wheel bag window goes away with its root.
void dropWheelBagWindow() {
    // The panel goes first because it holds pointers to the root and list of the layout removed
    // below.
    CZORGiftPack::releaseIfBuilt();
    UIManager::Instance()->removeUI("ZOR_XZPBG.ui");
    UIManager::Instance()->dropRemovedRoot("ZOR_XZPBG.ui");
}

// loadZORPageItemCells() does not build the window itself. With the window gone it must leave the
// root and the cell backs null; page->loadUI(), tested next, is the call that builds it.
TEST_F(StorageTest, WithoutTheGiftPackPanelTheCompanionBagKeepsNoRoot) {
    enter(false);
    dropWheelBagWindow();
    // A wheel page filled while the window is gone.
    ItemPage zor;
    // A page made by hand has no location or size yet, so both are set before the cells are
    // loaded.
    zor.setLocation(ItemLocation_ZORBag);
    zor.setMaxCellCount(ItemBag::kZORBagCells);
    zor.loadZORPageItemCells();
    EXPECT_EQ(zor.getRootUI(), nullptr);
    EXPECT_EQ(zor.getCell(0)->getUIBack(), nullptr);
}

// The bag's wheel page builds the wheel bag window before it puts its cells into the window's
// list; the window built on its own leaves its list empty.
TEST_F(StorageTest, TheWheelPageBuildsTheWheelBagWindowItFills) {
    enter(false);
    // The page belongs to the bag and not to the window, so this pointer stays valid while the
    // window is dropped twice below.
    ItemPage* page = ItemBag::instance()->getZORBagPage();
    dropWheelBagWindow();
    CZORGiftPack* alone = CZORGiftPack::instance();
    ASSERT_TRUE(alone->isInit());
    EXPECT_EQ(alone->getList()->findUI("ZOR_ZPBG2.ui"), nullptr);
    // Dropped again so that the window found after loadUI() can only be one that loadUI() built.
    dropWheelBagWindow();
    EXPECT_TRUE(page->loadUI());
    // existing() is used because instance() would build a panel itself and hide a page that had
    // not done so.
    CZORGiftPack* pack = CZORGiftPack::existing();
    ASSERT_TRUE(pack && pack->isInit());
    EXPECT_EQ(page->getRootUI(), pack->getRoot());
    ASSERT_NE(pack->getList(), nullptr);
    EXPECT_NE(pack->getList()->findUI("ZOR_ZPBG2.ui"), nullptr);
    EXPECT_NE(page->getCell(0)->getUIBack(), nullptr);
}

// The storage panel is built whole only with its password button and every button of the four
// password dialogs; without one of them the build reports false and the storage stays closed.
TEST_F(StorageTest, AStorageWithoutItsPasswordButtonOrADialogButtonIsNotBuilt) {
    // enter() is not used here: it loads the storage and its cells at once, before a button could
    // be taken away.
    CHero* hero = testsupport::makeTestHero(30, 1, 0);
    m_registry.AddActor(hero);
    m_registry.SetHero(hero);
    struct Case {
        const char* layout;  // null: nothing taken away
        const char* missing;
    };
    const Case cases[] = {{nullptr, nullptr},
                          {"StorageUI.ui", "Button11"},
                          {"StoragePassword.ui", "NO"},
                          {"StoragePasswordConfirm.ui", "YES"},
                          {"StoragePasswordList.ui", "Button13"},
                          {"StoragePasswordList.ui", "CloseButton1"},
                          {"StoragePasswordMod.ui", "NO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout ? std::string(c.layout) + " " + c.missing : "whole");
        // A button removed for one case would still be missing in the next, so the bag and the
        // five layouts are dropped and the bag is set up again for each round.
        ItemBag::instance()->release();
        for (const char* name : {"StorageUI.ui", "StoragePassword.ui", "StoragePasswordConfirm.ui",
                                 "StoragePasswordList.ui", "StoragePasswordMod.ui"}) {
            UIManager::Instance()->removeUI(name);
            UIManager::Instance()->dropRemovedRoot(name);
        }
        ItemBag::instance()->onHeroCreated();
        // The layout is loaded ahead and cut, so that the storage's own load meets this root,
        // already without the button, under the same name.
        if (c.layout) {
            UI* root = UIManager::Instance()->loadUI(c.layout, true, 0);
            ASSERT_NE(root, nullptr);
            UI* button = root->findUI(c.missing);
            ASSERT_NE(button, nullptr);
            button->removeFromParentAndCleanup(true);
        }
        // True is expected for the whole layout alone. In either case the root exists and stays
        // hidden, since building the panel does not show it.
        EXPECT_EQ(storage()->loadUI(), c.layout == nullptr);
        ASSERT_NE(storage()->getRootUI(), nullptr);
        EXPECT_FALSE(storage()->getRootUI()->isVisible());
    }
}

TEST_F(StorageTest, EveryPasswordFieldIsMaskedAndLimited) {
    enter(false);
    ItemPage* s = storage();
    struct Case {
        UI* dialog;
        std::vector<const char*> fields;
    };
    // The dialogs hold two, one and three entry fields and reuse the same field names, so a field
    // has to be looked up from its own dialog and not from a common parent.
    for (const Case& c :
         {Case{s->getSetPasswordUI(), {"LoginInputBox1", "LoginInputBox2"}},
          Case{s->getInputPasswordUI(), {"LoginInputBox1"}},
          Case{s->getChangePasswordUI(), {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"}}}) {
        ASSERT_NE(c.dialog, nullptr);
        EXPECT_FALSE(c.dialog->isVisible());
        for (const char* f : c.fields) {
            UIEditNew* e = edit(c.dialog, f);
            ASSERT_NE(e, nullptr) << c.dialog->getName() << " " << f;
            EXPECT_TRUE(e->isHideChar()) << c.dialog->getName() << " " << f;
        }
    }
    // The list dialog has no entry field in the table above, so it is checked just for being built
    // and hidden.
    ASSERT_NE(s->getPasswordListUI(), nullptr);
    EXPECT_FALSE(s->getPasswordListUI()->isVisible());
}

// The hero flag to start from, and what the page must report after the first tap: password state,
// whether the storage is open, and whether the enter dialog shows.
struct LockCase {
    bool hasPassword;
    int state;
    bool unlocking, enterDialog;
};

// StorageTest is a plain fixture, so the parameter comes from the interface class that Googletest
// provides for this mix.
class StorageLockTest : public StorageTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StorageLockTest, TheFirstTapOutDecidesFromTheHeroFlag) {
    const LockCase c = GetParam();
    enter(c.hasPassword);
    give(7, kPotion, 3, ItemLocation_Storage, 2);
    ItemPage* s = storage();
    // 0 means that nothing has been decided yet; building the page does not read the flag. The tap
    // below makes it 2 without a password and 1 with one.
    EXPECT_EQ(s->getPasswordState(), 0);
    s->startStorageMove(s->getCell(2));
    EXPECT_EQ(s->getPasswordState(), c.state);
    EXPECT_EQ(s->getIsUnlocking(), c.unlocking);
    // The dialog opens with an animation, so it gets 20 frames before its visibility is read.
    run(20);
    EXPECT_EQ(s->getInputPasswordUI()->isVisible(), c.enterDialog);
    // The same answer at every later tap.
    s->startStorageMove(s->getCell(2));
    EXPECT_EQ(s->getPasswordState(), c.state);
}

INSTANTIATE_TEST_SUITE_P(Hero, StorageLockTest,
                         ::testing::Values(LockCase{false, 2, true, false}, LockCase{true, 1, false, true}));

// The password guards the way out only: the same call that asks for it from a storage cell must
// not ask when it starts from a bag cell.
TEST_F(StorageTest, ABagItemGoesInWhileTheStorageIsLocked) {
    enter(true);
    give(8, kPotion, 3, ItemLocation_Bag, 0);
    give(9, kPotion, 3, ItemLocation_Storage, 0);
    storage()->startStorageMove(storage()->getCell(0));  // locks: the hero has a password
    // The first tap opened the enter dialog. It is closed and given its frames here, so a dialog
    // visible at the end could only come from the second move.
    storage()->closePasswordDialogs();
    run(20);
    storage()->startStorageMove(bagPage()->getCell(0));
    run(20);
    EXPECT_FALSE(storage()->getInputPasswordUI()->isVisible());
}

TEST_F(StorageTest, FullBagOrFullStorageStopsTheMoveWithItsBox) {
    // One open cell on each side, and the two items fill both. The stacks are potions of 3 with a
    // maximum of 99, so they could be merged, yet the moves are still stopped: T93 on the way in,
    // T92 on the way out.
    enter(false, 1);
    give(8, kPotion, 3, ItemLocation_Bag, 0);
    give(9, kPotion, 3, ItemLocation_Storage, 0);
    storage()->startStorageMove(bagPage()->getCell(0));
    storage()->startStorageMove(storage()->getCell(0));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"T93", "T92"}));
}

TEST_F(StorageTest, TheEnterDialogSendsWhatWasTypedAndFollowsTheAnswer) {
    enter(true);
    connect();
    ItemPage* s = storage();
    s->showImportPassWordUI();
    UI* dialog = s->getInputPasswordUI();
    EXPECT_FALSE(dialog->findUI("TitleGold")->isVisible());
    EXPECT_TRUE(dialog->findUI("TitleStorage")->isVisible());
    press(dialog, "YES");  // an empty field is sent all the same
    type(dialog, "LoginInputBox1", "pw12");
    press(dialog, "YES");
    // Both presses are collected in one go; the frames keep their order, so the empty entry is the
    // first and "pw12" the second.
    const auto f = sent(1016, 2);
    ASSERT_EQ(f.size(), 2u);
    Body empty{f[0].body};
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(empty.i32(), 0);
    Body typed{f[1].body};
    EXPECT_EQ(typed.str(), "pw12");
    EXPECT_EQ(typed.i32(), 0);

    // Result 1 leaves the storage locked, clears the field for another try and tips T790. Result 0
    // opens it and tips T789.
    pk::PlayerImportPassWordResult wrong;
    wrong.result = 1;
    pk::OnPlayerImportPassWordResult(&wrong);
    EXPECT_FALSE(s->getIsUnlocking());
    EXPECT_EQ(edit(dialog, "LoginInputBox1")->getText(), "");
    pk::PlayerImportPassWordResult right;
    right.result = 0;
    pk::OnPlayerImportPassWordResult(&right);
    EXPECT_TRUE(s->getIsUnlocking());
    EXPECT_EQ(tips(), (std::vector<std::string>{"T790", "T789"}));
    // The handler also gets a null message; the call has to return without touching the page.
    pk::OnPlayerImportPassWordResult(nullptr);
}

// The dialogs are never opened here; fields are filled and YES is pressed while they are hidden.
// An empty entry is reported before a mismatch, with its own text for each field.
TEST_F(StorageTest, SettingAndChangingCheckTheEntriesBeforeSending) {
    enter(false);
    connect();
    UI* set = storage()->getSetPasswordUI();
    UI* change = storage()->getChangePasswordUI();
    struct Case {
        UI* dialog;
        // Each case fills every field of its dialog, so text left over from an earlier case cannot
        // change the result.
        std::vector<std::pair<const char*, const char*>> typed;
        const char* box;  // null: sent
    };
    const std::vector<Case> cases = {
        {set, {{"LoginInputBox2", ""}, {"LoginInputBox1", "abc"}}, "T83"},
        {set, {{"LoginInputBox2", "abc"}, {"LoginInputBox1", ""}}, "T84"},
        {set, {{"LoginInputBox2", "abc"}, {"LoginInputBox1", "abd"}}, "T85"},
        {change, {{"LoginInputBox1", "old"}, {"LoginInputBox2", ""}, {"LoginInputBox3", "x"}}, "T88"},
        {change, {{"LoginInputBox1", "old"}, {"LoginInputBox2", "x"}, {"LoginInputBox3", ""}}, "T89"},
        {change, {{"LoginInputBox1", "old"}, {"LoginInputBox2", "x"}, {"LoginInputBox3", "y"}}, "T85"},
        {set, {{"LoginInputBox2", "abc"}, {"LoginInputBox1", "abc"}}, nullptr},
        // The old password is not checked here: the server judges it.
        {change, {{"LoginInputBox1", ""}, {"LoginInputBox2", "new1"}, {"LoginInputBox3", "new1"}}, nullptr},
    };
    for (const Case& c : cases) {
        // Boxes stay open until deleted, so they are cleared to leave just the one that this press
        // opens.
        MessageBoxUI::deleteAllBox();
        for (const auto& [field, text] : c.typed) type(c.dialog, field, text);
        press(c.dialog, "YES");
        if (c.box)
            EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
        else
            EXPECT_TRUE(boxes().empty());
    }
    // Two of the eight cases have no box, so exactly two requests may arrive; a refused entry that
    // was sent as well would make it more.
    const auto f = sent(804, 2);
    ASSERT_EQ(f.size(), 2u);
    // Operation 0 sets a first password and carries an empty old one. Operation 1 changes it and
    // passes on the old entry as typed, here empty.
    expectPasswordChange(f[0].body, "", "abc", 0);
    expectPasswordChange(f[1].body, "", "new1", 1);
}

TEST_F(StorageTest, ServerAnswersMoveTheLockAndClearTheFields) {
    enter(false);
    ItemPage* s = storage();
    struct Case {
        int result, state;
        bool unlocking;
        const char* tip;
    };
    // One page goes through the four answers in this order, so each case starts from the state the
    // previous one left. Reordering them changes what is tested.
    for (const Case& c : {Case{0, 1, true, "T785"}, Case{3, 1, false, "T788"}, Case{1, 1, true, "T786"},
                          Case{2, 2, true, "T787"}}) {
        MessageTips::instance()->unInit();
        // Something has to be in the field first, or finding it empty after results 1 and 3 would
        // prove nothing.
        type(s->getChangePasswordUI(), "LoginInputBox2", "typed");
        s->setStorageBagPassWordSuccess(c.result);
        EXPECT_EQ(s->getPasswordState(), c.state) << c.result;
        EXPECT_EQ(s->getIsUnlocking(), c.unlocking) << c.result;
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.result;
        if (c.result == 1 || c.result == 3) {
            EXPECT_EQ(edit(s->getChangePasswordUI(), "LoginInputBox2")->getText(), "") << c.result;
        }
    }
    // No answer may start a countdown: the test never set one, so the timer must still be 0.
    EXPECT_EQ(s->getUnlocktimer(), 0);
}

TEST_F(StorageTest, TheForcedUnlockStepsOnceAMinuteAndAsksForTheEndOnce) {
    enter(true);
    connect();
    ItemPage* s = storage();
    UI* label = s->getPasswordListUI()->findUI("Time");
    // Message 815 sets 2 while the step timer has run out: the next frame steps to 1 and shows
    // the minute left; a minute later the count is 0 and the end of the lock is asked for once,
    // with empty passwords and operation 2.
    s->setUnlocktimer(2);
    s->updateUnlockingTime(0.025f);
    EXPECT_EQ(s->getUnlocktimer(), 1);
    // The label is text 242, the number and a unit text: T242, 1, T116 for one minute. Hours end
    // in T115 instead.
    EXPECT_EQ(label->getText(), "T2421T116");
    // 59.9 seconds is just short of the minute, so nothing may change. The 0.2 after it makes 60.1
    // and brings the count to 0.
    s->updateUnlockingTime(59.9f);
    EXPECT_EQ(s->getUnlocktimer(), 1);
    EXPECT_TRUE(sent(804, 0).empty());
    s->updateUnlockingTime(0.2f);
    EXPECT_EQ(s->getUnlocktimer(), 0);
    const auto f = sent(804, 1);
    ASSERT_EQ(f.size(), 1u);
    expectPasswordChange(f[0].body, "", "", 2);
    // 200 more seconds cover three further minutes; a request repeated at each step would show up
    // as a second frame.
    for (int i = 0; i < 200; ++i) s->updateUnlockingTime(1.f);
    EXPECT_EQ(sent(804, 1).size(), 1u);
    // The server's answer ends the lock.
    s->setStorageBagPassWordSuccess(2);
    EXPECT_TRUE(s->getIsUnlocking());
    EXPECT_EQ(s->getPasswordState(), 2);

    // The label reads the minutes left: hours from 60 of them, else minutes.
    struct Step {
        float dt;
        int count;
        const char* label;
    } steps[] = {{60.f, 120, "T2422T115"},
                 {30.f, 120, "T2422T115"},
                 {30.f, 119, "T2421T115"},
                 {60.f, 118, "T2421T115"}};
    // 121 steps to 120 after the first 60 seconds, and 120 / 60 shows 2 hours. The next 30 seconds
    // do not step; the 30 after them complete the minute, and 119 / 60 rounds down to 1 hour.
    s->setUnlocktimer(121);
    for (const Step& st : steps) {
        s->updateUnlockingTime(st.dt);
        EXPECT_EQ(s->getUnlocktimer(), st.count) << st.dt;
        EXPECT_EQ(label->getText(), st.label) << st.count;
    }
    // The step takes 59 to 58, which is below 60, so the label changes to minutes: T242, 58, T116.
    s->setUnlocktimer(59);
    s->updateUnlockingTime(60.f);
    EXPECT_EQ(label->getText(), "T24258T116");
}

// Message 815 carries the minutes left; a negative count is no running unlock, so the client
// never asks for the end of a lock that the server did not count down.
TEST_F(StorageTest, MessageUnlockTimesChangedSetsTheMinutesLeft) {
    enter(true);
    connect();
    ItemPage* s = storage();
    pk::PlayerUnlockTimesChanged m;
    m.minutes = 90;
    pk::OnPlayerUnlockTimesChanged(&m);
    EXPECT_EQ(s->getUnlocktimer(), 90);
    // The first frame after the message already steps, from 90 to 89, and 89 / 60 gives 1 hour.
    // T115 at the end tells it from one minute, which ends in T116.
    s->updateUnlockingTime(0.025f);
    EXPECT_EQ(s->getUnlocktimer(), 89);
    EXPECT_EQ(s->getPasswordListUI()->findUI("Time")->getText(), "T2421T115");
    m.minutes = -5;
    pk::OnPlayerUnlockTimesChanged(&m);
    EXPECT_EQ(s->getUnlocktimer(), 0);
    // 130 seconds hold two full minutes, enough for a countdown that was still running to step or
    // to send its request.
    for (int i = 0; i < 130; ++i) s->updateUnlockingTime(1.f);
    EXPECT_EQ(s->getUnlocktimer(), 0);
    EXPECT_TRUE(sent(804, 0).empty());
}

TEST_F(StorageTest, MovesSendTheTappedCellAndTheChosenCount) {
    enter(false);
    connect();
    give(8, kPotion, 30, ItemLocation_Bag, 4);
    give(9, kPotion, 20, ItemLocation_Storage, 6);
    // 812 moves into the storage and 811 out of it, both with the cell index and then the count.
    // 12 of 30 and 5 of 20 differ from the stack sizes, so sending the whole stack would fail.
    MoveBagItemStore(bagPage()->getCellItem(4), 12, bagPage()->getCell(4));
    MoveStoreBagItem(storage()->getCellItem(6), 5, storage()->getCell(6));
    const auto in = sent(812, 2);
    const auto out = sent(811, 2);
    ASSERT_EQ(in.size(), 1u);
    ASSERT_EQ(out.size(), 1u);
    Body a{in[0].body};
    EXPECT_EQ(a.i32(), 4);
    EXPECT_EQ(a.i32(), 12);
    Body b{out[0].body};
    EXPECT_EQ(b.i32(), 6);
    EXPECT_EQ(b.i32(), 5);
}

TEST_F(StorageTest, PasswordButtonOnlyTipsAndSortAndExpandSend) {
    enter(false);
    connect();
    UI* root = storage()->getRootUI();
    press(root, "Button11");
    EXPECT_EQ(tips(), std::vector<std::string>{"T575"});
    // Frames are run so that a dialog opened by the button would have finished its animation and
    // be seen.
    run(20);
    for (UI* d : {storage()->getSetPasswordUI(), storage()->getInputPasswordUI(),
                  storage()->getChangePasswordUI(), storage()->getPasswordListUI()})
        EXPECT_FALSE(d->isVisible()) << d->getName();
    press(root, "button31");
    MSGStorageBagOnExpandBag(enMSG_Yes, nullptr, nullptr);  // no selected cell: nothing
    // With 40 open cells, index 44 is a closed one. The request carries 45, the index plus one,
    // followed by 1.
    storage()->setSelectedIndex(44);
    MSGStorageBagOnExpandBag(enMSG_Yes, nullptr, nullptr);
    // Just the sort and the second expand answer may arrive, in that order; a request from the
    // call without a selection would shift them.
    const auto f = frames(2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].id, 799);
    EXPECT_EQ(Body{f[0].body}.i32(), 1);
    EXPECT_EQ(f[1].id, 803);
    Body open{f[1].body};
    EXPECT_EQ(open.i32(), 45);
    EXPECT_EQ(open.i32(), 1);
}

TEST_F(StorageTest, SmallBagHeadersFollowTheState) {
    enter(false);
    SmallBag* small = SmallBag::instance();
    ASSERT_NE(small->getMoneyUI(), nullptr);
    ASSERT_NE(small->getTokenUI(), nullptr);
    struct Case {
        int state;
        bool money, token, sell;
        const char* title;
    };
    // State 1 shows money and the sell button, state 2 tokens and the sell button, and states 3
    // and 0 none of these. State 0 has to stay last, because the parent check after the loop reads
    // what the final state left.
    for (const Case& c : {Case{1, true, false, true, "T1179"}, Case{2, false, true, true, "T1181"},
                          Case{3, false, false, false, "T1180"}, Case{0, false, false, false, "T1182"}}) {
        small->showSamllBag_State(c.state);
        EXPECT_EQ(small->getMoneyUI()->isVisible(), c.money) << c.state;
        EXPECT_EQ(small->getTokenUI()->isVisible(), c.token) << c.state;
        EXPECT_EQ(small->getRootUI()->findUI("Button12")->isVisible(), c.sell) << c.state;
        EXPECT_EQ(small->getRootUI()->findUI("TittleP1")->getText(), c.title) << c.state;
    }
    // The storage shows inside the frame.
    EXPECT_EQ(storage()->getRootUI()->getParent(), small->getRootUI());
}

TEST_F(StorageTest, SmallBagMirrorsTheBagOnlyWhileShown) {
    enter(false);
    give(8, kPotion, 3, ItemLocation_Bag, 5);
    SmallBag* small = SmallBag::instance();
    // An update while the small bag is hidden must copy nothing, so the cell keeps identifier 0
    // until the bag is shown.
    small->updateBagItemInfo();
    EXPECT_EQ(small->getCell(5)->getIdentifier(), 0);
    small->showSamllBag_State(0);
    EXPECT_EQ(small->getCell(5)->getIdentifier(), bagPage()->getCell(5)->getIdentifier());
    // With 40 open cells, index 39 is the last enabled cell and 40 the first closed one.
    EXPECT_TRUE(small->getCell(39)->getEnable());
    EXPECT_FALSE(small->getCell(40)->getEnable());
    // The counters read free cells over open ones: one item leaves 39/40 in the bag, and the empty
    // storage reads 40/40.
    EXPECT_EQ(small->getRootUI()->findUI("Num2")->getText(), "39/40");
    EXPECT_EQ(storage()->getRootUI()->findUI("Num1")->getText(), "40/40");
}

TEST_F(StorageTest, SecondTapBesideTheStorageSendsTheStackIn) {
    enter(false);
    connect();
    give(8, kPotion, 3, ItemLocation_Bag, 2);
    SmallBag* small = SmallBag::instance();
    small->showSamllBag_State(0);
    ItemCell* cell = small->getCell(2);
    // The first tap selects the cell and sends nothing. The second tap on the same cell sends it
    // in with its whole stack, cell 2 and count 3, without asking for a number.
    onPlayerSmallBagItemCellClick(cell->getUIBack(), nullptr);
    EXPECT_EQ(small->getSelectedIndex(), 2);
    EXPECT_TRUE(sent(812, 0).empty());
    onPlayerSmallBagItemCellClick(cell->getUIBack(), nullptr);
    const auto f = sent(812, 1);
    ASSERT_EQ(f.size(), 1u);
    Body b{f[0].body};
    EXPECT_EQ(b.i32(), 2);
    EXPECT_EQ(b.i32(), 3);
}

// A tap on a storage cell shows that cell in the small bag's name line.
TEST_F(StorageTest, AStorageTapShowsTheCellInTheSmallBagsNameLine) {
    enter(false);
    SmallBag* small = SmallBag::instance();
    small->showSamllBag_State(0);
    UI* info = storage()->getRootUI()->findUI("8ItemInfo2");
    ASSERT_NE(info, nullptr);
    UI* line = info->findUI("ItemShortInfoBack_Text");
    ASSERT_NE(line, nullptr);
    // Hidden by hand first, so that only the selection below can make it visible. Cell 1 holds no
    // item, and the line must still show.
    line->setVisible(false);
    storage()->onSelectedChange(storage()->getCell(1));
    EXPECT_TRUE(line->isVisible());
}

TEST_F(StorageTest, SellingAsksOnlyAboveQualityOne) {
    enter(false);
    connect();
    give(8, kPotion, 3, ItemLocation_Bag, 0);
    give(9, kGem, 1, ItemLocation_Bag, 1);
    SmallBag* small = SmallBag::instance();
    small->showSamllBag_State(1);
    OnBtnHandleEvents(nullptr, nullptr);  // nothing selected
    EXPECT_EQ(tips(), std::vector<std::string>{"T196"});
    // The selection is set in the small bag and in the bag page, since the small bag mirrors the
    // bag and the sale concerns the bag's item.
    small->setSelectedIndex(0);
    bagPage()->setSelectedIndex(0);
    OnBtnHandleEvents(nullptr, nullptr);
    auto f = sent(823, 1);
    ASSERT_EQ(f.size(), 1u);
    // The sale names the item by its 64-bit server id, not by its cell.
    EXPECT_EQ(Body{f[0].body}.i64(), 8);
    small->setSelectedIndex(1);
    bagPage()->setSelectedIndex(1);
    OnBtnHandleEvents(nullptr, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    // The one frame is the potion's sale from before; the gem, with quality 3, has opened a box
    // and sent nothing yet.
    EXPECT_EQ(sent(823, 0).size(), 1u);
    // The identifier is read while the gem is still in its cell. It travels to the answer handler
    // packed into the user pointer, whereas the request carries server id 9.
    const int identifier = bagPage()->getCell(1)->getIdentifier();
    // The box names the item by its local identifier: an answer after the item has gone sells
    // nothing.
    MSGBoxOnSellItem(enMSG_Yes, reinterpret_cast<void*>(intptr_t(identifier + 1000)), nullptr);
    EXPECT_EQ(sent(823, 0).size(), 1u);
    MSGBoxOnSellItem(enMSG_Yes, reinterpret_cast<void*>(intptr_t(identifier)), nullptr);
    f = sent(823, 2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(Body{f[1].body}.i64(), 9);
}

}  // namespace

namespace {

// The password dialogs belong to the storage, but the small bag's close button has to take them
// along.
TEST_F(StorageTest, ClosingTheSmallBagBesideTheStorageClosesThePasswordDialogs) {
    enter(true);
    SmallBag* small = SmallBag::instance();
    small->showSamllBag_State(0);
    storage()->showImportPassWordUI();
    run(40);
    // Checked with an ASSERT because the hidden dialog expected at the end means something only if
    // it was open here.
    ASSERT_TRUE(storage()->getInputPasswordUI()->isVisible());
    press(small->getRootUI(), "CloseButton1");
    run(40);
    EXPECT_FALSE(small->isShown());
    EXPECT_FALSE(storage()->getInputPasswordUI()->isVisible());
    EXPECT_FALSE(small->getRootUI()->isVisible());
}

}  // namespace
