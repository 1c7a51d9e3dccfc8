// The message box: kinds and captions, answers through the event queue, numbered roots and
// stacking, the bag and value boxes, the modal widget, deleting boxes, and the lost-connection
// countdown that answers a box by itself.
#include <filesystem>
#include <string>
#include <vector>

#include "DialogEnv.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "common/ItemCfg.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "graphics/EffectWorld.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

// Boxes are opened through the MessageBoxUI factories with a recording callback, answered by a tap
// or by calling the button handler directly, and the recorded answers are then compared with what
// was passed in. A tapped button answers only when the next frame runs, while a handler called by
// hand answers at once, so the tests run a frame only after taps. An answered box leaves the list
// and hides immediately, but its root stays registered for a later frame. One Answer holds the
// message and both user pointers of a single callback.
struct Answer {
    int msg;
    void* a;
    void* b;
};
// The list is a function-local static, so it outlives a single test and has to be emptied before
// each one.
std::vector<Answer>& answers() {
    static std::vector<Answer> list;
    return list;
}
void remember(enMSG msg, void* a, void* b) {
    answers().push_back(Answer{msg, a, b});
}

// An answer that opens another box.
void openAnother(enMSG msg, void* a, void* b) {
    // Recorded before the new box opens, so the first answer is counted too; the new box answers
    // to remember, which ends the chain after two answers.
    remember(msg, a, b);
    MessageBoxUI::UIMessageBox("again", "second", MessageBoxUI::kYesOnly, &remember, nullptr, nullptr, 34);
}

// Two separate arrays give two distinct addresses. The tests compare these pointers, not the text,
// to see which user data came back.
char kOne[] = "one", kTwo[] = "two";

// View points inside the buttons of "MessageBoxUI.ui" once the box stands at the centre.
constexpr float kRowY = 395;
// With the centre at x 568, YES at -66 has its x at 502, so a tap at 560 lands 58 further right.
// The other two follow the same way: 568 - 182 = 386 for 450, and 568 + 52 = 620 for 680.
constexpr float kYesOnlyX = 560;  // YES at -66
constexpr float kYesX = 450;      // YES at -182
constexpr float kNoX = 680;       // NO at 52

}  // namespace

class MessageBox : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        answers().clear();
    }
    // EXPECT_NE records a failure without stopping the test, so a root without a listed box still
    // yields null here, and callers use the result directly.
    MessageBoxUI* boxOf(UI* root) {
        MessageBoxUI* box = MessageBoxUI::findBox(root);
        EXPECT_NE(box, nullptr);
        return box;
    }
};

TEST_F(MessageBox, KindsShowTheirButtonsAtTheirPlaces) {
    struct Case {
        int type;
        bool yesWired, noWired, noVisible;
        float yesX, noX;
    } cases[] = {
        {MessageBoxUI::kYesOnly, true, false, false, -66, 0},
        {MessageBoxUI::kYesNo, true, true, true, -182, 52},
        {2, false, false, true, -100, 0},  // any other type wires nothing
    };
    for (const Case& c : cases) {
        UI* root = MessageBoxUI::UIMessageBox("T", "text", c.type, &remember, nullptr, nullptr, 33);
        UI* yes = root->findUI("YES");
        UI* no = root->findUI("NO");
        // The event entry is read even for a button that is not wired; an unwired button has an
        // entry whose fun is null.
        EXPECT_EQ(yes->getUIEvent(TEventType_TouchEnded)->fun != nullptr, c.yesWired) << c.type;
        EXPECT_EQ(no->getUIEvent(TEventType_TouchEnded)->fun != nullptr, c.noWired) << c.type;
        EXPECT_EQ(no->isVisible(), c.noVisible) << c.type;
        EXPECT_EQ(yes->getPositionX(), c.yesX) << c.type;
        EXPECT_EQ(no->getPositionX(), c.noX) << c.type;
        MessageBoxUI* box = boxOf(root);
        EXPECT_EQ(box->getTitleText()->getText(), "T");
        EXPECT_EQ(box->getContentText()->getText(), "text");
        EXPECT_TRUE(root->isMonopolizeTouch());
        EXPECT_EQ(root->getZOrder(), 1);
    }
}

TEST_F(MessageBox, CaptionsComeFromTheTextPoolUnlessGiven) {
    UI* plain = MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesNo);
    EXPECT_EQ(plain->findUI("YES")->getText(), CText::GetText(665));
    EXPECT_EQ(plain->findUI("NO")->getText(), CText::GetText(666));
    // The two strings stand where other calls pass the callback, so this box has captions but no
    // callback, as the last check confirms.
    UI* named =
        MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesNo, std::string("Buy"), std::string("Leave"));
    EXPECT_EQ(named->findUI("YES")->getText(), "Buy");
    EXPECT_EQ(named->findUI("NO")->getText(), "Leave");
    EXPECT_EQ(boxOf(named)->GetMSGFun(), nullptr);
}

TEST_F(MessageBox, AButtonAnswersAtTheNextUpdateWithBothUserDataAndTheBoxGoes) {
    struct Case {
        float x;
        int msg;
    } cases[] = {{kYesX, enMSG_Yes}, {kNoX, enMSG_No}};
    for (const Case& c : cases) {
        // Emptied for each case, because the checks below expect exactly one answer and read it at
        // index 0.
        answers().clear();
        UI* root = MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesNo, &remember, kOne, kTwo, 34);
        // Read while the box is still listed; after the answer the box is gone, and only this
        // number can still find its root.
        int index = boxOf(root)->GetIndex();
        frames(8);  // the opening animation
        tap(c.x, kRowY);
        EXPECT_TRUE(answers().empty());  // never inside the touch
        // The touch only queued the press; this update runs the handler, which calls the callback
        // and takes the box off the list.
        frame();
        ASSERT_EQ(answers().size(), 1u);
        EXPECT_EQ(answers()[0].msg, c.msg);
        EXPECT_EQ(answers()[0].a, kOne);
        EXPECT_EQ(answers()[0].b, kTwo);
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        EXPECT_FALSE(root->isVisible());
        // The root goes late, on a later frame.
        EXPECT_NE(manager().findUI("MessageBoxUI.ui", index), nullptr);
        frame();
        EXPECT_EQ(manager().findUI("MessageBoxUI.ui", index), nullptr);
    }
}

TEST_F(MessageBox, BoxesGetNumberedRootsAndTheNewestTakesTheTouches) {
    UI* first =
        MessageBoxUI::UIMessageBox("1", "first", MessageBoxUI::kYesOnly, &remember, kOne, nullptr, 34);
    UI* second =
        MessageBoxUI::UIMessageBox("2", "second", MessageBoxUI::kYesOnly, &remember, kTwo, nullptr, 34);
    // The starting number is read from the first box, not assumed; only the step of one between
    // neighbours is checked. If n were 5, the roots would be named MessageBoxUI.ui_5 and
    // MessageBoxUI.ui_6.
    int n = boxOf(first)->GetIndex();
    EXPECT_EQ(boxOf(second)->GetIndex(), n + 1);
    EXPECT_EQ(manager().findUI("MessageBoxUI.ui_" + std::to_string(n)), first);
    EXPECT_EQ(manager().findUI("MessageBoxUI.ui_" + std::to_string(n + 1)), second);
    frames(8);
    // Both boxes have their YES button at this same point, so the user pointer tells which one
    // took the tap: kTwo for the newer box. Once that box is gone, the same tap reaches the older
    // one and gives kOne.
    tap(kYesOnlyX, kRowY);
    frame();
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0].a, kTwo);
    tap(kYesOnlyX, kRowY);
    frame();
    ASSERT_EQ(answers().size(), 2u);
    EXPECT_EQ(answers()[1].a, kOne);
}

TEST_F(MessageBox, APressAfterTheBoxIsGoneReachesNothing) {
    UI* root = MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesOnly, &remember, nullptr, nullptr, 34);
    UI* yes = root->findUI("YES");
    MessageBoxUI::deleteBox(boxOf(root));
    // The root still waits in the layer for its late removal.
    ASSERT_EQ(yes->getParent(), root);
    // The handler is called by hand on a widget that still exists but whose root no longer has a
    // listed box. Since a direct call answers without waiting for a frame, the empty list right
    // after it is conclusive.
    OnBtnYes(yes, nullptr);
    EXPECT_TRUE(answers().empty());
    // A box that is not listed only clears the modal widget.
    MessageBoxUI::deleteBox(nullptr);
}

TEST_F(MessageBox, AnAnswerMayOpenTheNextBox) {
    MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesOnly, &openAnother, nullptr, nullptr, 34);
    frames(8);
    tap(kYesOnlyX, kRowY);
    frame();
    // The box opened inside the callback must survive the removal of the box being answered, so
    // exactly one remains and it is the new one.
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(MessageBoxUI::getBoxs().front()->getContentText()->getText(), "second");
    // The second box has an opening animation of its own, which must finish before it can be
    // tapped.
    frames(8);
    tap(kYesOnlyX, kRowY);
    frame();
    EXPECT_EQ(answers().size(), 2u);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(MessageBox, ValueBoxFillsItsBarAndOnlyTheYesNoKindIsWired) {
    struct Case {
        float value;
        int type;
        float clipWidth;
        bool wired;
    } cases[] = {{0.5f, MessageBoxUI::kYesNo, 150, true},
                 {0.f, MessageBoxUI::kYesOnly, 0, false},
                 {1.f, MessageBoxUI::kYesNo, 300, true}};
    for (const Case& c : cases) {
        UI* root = MessageBoxUI::UIMessageBoxForBlessValue("Grow", c.value, c.type, &remember, kOne, kTwo);
        EXPECT_EQ(manager().getOnlyMessage(), root);
        UI* bar = root->findUI("slot_grow11");
        ASSERT_NE(bar->getClip(), nullptr);
        // The fill is a clip over a bar 300 wide: 0.5 gives 150 and 1 gives 300. A value of 0
        // still has a clip, with width 0, so the bar shows empty instead of unclipped.
        EXPECT_EQ(bar->getClip()->size.width, c.clipWidth) << c.value;
        EXPECT_EQ(bar->getClip()->size.height, 20);
        EXPECT_EQ(root->findUI("YES")->getUIEvent(TEventType_TouchEnded)->fun != nullptr, c.wired);
        EXPECT_EQ(root->findUI("YES")->getText(), "Go on");  // the layout's captions
        EXPECT_EQ(boxOf(root)->getTitleText()->getText(), "Grow");
        EXPECT_EQ(root->getZOrder(), 0);
    }
    // A value box answers like the others; the second user data comes from the button.
    UI* root = MessageBoxUI::getBoxs().back()->getRoot();
    // The last box of the loop is of the yes/no kind, so its NO button is wired. The handler takes
    // the second user pointer from its argument, so the button's stored data is passed along as
    // the event queue would do; the answer arrives without a frame.
    OnBtnNo(root->findUI("NO"), root->findUI("NO")->getUIEvent(TEventType_TouchEnded)->data);
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0].msg, enMSG_No);
    EXPECT_EQ(answers()[0].b, kTwo);
}

TEST_F(MessageBox, BagBoxShowsTheItemIconAndItsBoundMark) {
    struct Case {
        int itemType;
        bool bound;
    } cases[] = {{15, true}, {17, false}, {3, false}};
    for (const Case& c : cases) {
        ItemData item;
        item.itemType = c.itemType;
        item.iconFile = "eq7.png";
        UI* root = MessageBoxUI::UIMessageBoxForItem(&item, c.bound, "Destroy it?", MessageBoxUI::kYesNo,
                                                     &remember, "Yes", "No", nullptr, nullptr);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(manager().getOnlyMessage(), root);
        UI* icon = root->findUI("equipitemw1")->findUI("tips_icon");
        ASSERT_NE(icon, nullptr);
        // The icon is 65 wide and high, so centring leaves (100 - 65) / 2 = 17.5 on each side.
        EXPECT_EQ(icon->getPosition(), eng::Point(17.5f, 17.5f));  // centred in the 100 x 100 holder
        EXPECT_EQ(root->findUI("equiplocka1")->isVisible(), c.bound);
        EXPECT_EQ(root->findUI("null1")->getText(), "Destroy it?");
        EXPECT_EQ(root->findUI("itembuttontwo1")->getText(), "Yes");
        EXPECT_TRUE(root->findUI("itembuttontwo3")->isVisible());
    }
    // Without an item (or without a selection in the bag) nothing is built.
    size_t open = MessageBoxUI::getBoxs().size();
    EXPECT_EQ(
        MessageBoxUI::UIMessageBoxForItem(nullptr, false, "x", 3, &remember, "a", "b", nullptr, nullptr),
        nullptr);
    EXPECT_EQ(MessageBoxUI::UIMessageBoxForBag("t", "x", 3, &remember, nullptr, nullptr), nullptr);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), open);
}

// The bag box's icon carries the item's quality frame, through the effects' quality hook.
TEST_F(MessageBox, BagBoxPutsTheItemsQualityFrameOnItsIcon) {
    struct Frame {
        UI* widget = nullptr;
        const ItemData* item = nullptr;
        int tag = 0;
        float sx = 0.f, sy = 0.f;
    };
    // Static, so the lambda below can write to it without a capture. It also keeps its value
    // between runs of the test, hence the reset that follows.
    static Frame asked;
    asked = Frame{};
    const EffectHooks saved = effect::hooks();
    // Starts as a copy of the current hooks, so replacing the quality hook leaves the others in
    // place.
    EffectHooks hooks = saved;
    hooks.setQualityAnim = [](UI* widget, const ItemData* item, int tag, float sx, float sy) {
        asked = Frame{widget, item, tag, sx, sy};
    };
    effect::setHooks(hooks);
    ItemData item;
    item.itemType = 3;
    item.quality = 4;
    item.iconFile = "it9.png";
    UI* root = MessageBoxUI::UIMessageBoxForItem(&item, false, "Use it?", MessageBoxUI::kYesNo, &remember,
                                                 "Yes", "No", nullptr, nullptr);
    // Restored before the first ASSERT, which would return from the test and leave the replaced
    // hook in force for later tests.
    effect::setHooks(saved);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(asked.widget, root->findUI("equipitemw1")->findUI("tips_icon"));
    EXPECT_EQ(asked.item, &item);
    EXPECT_EQ(asked.tag, 1);
    EXPECT_EQ(asked.sx, 1.f);
    EXPECT_EQ(asked.sy, 1.f);
}

// The bag box over a resource root that holds the item pictures, with a GL context to load them.
class MessageBoxPicture : public MessageBox {
protected:
    void SetUp() override {
        MessageBox::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        // The layouts are copied along with the pictures because the resource root is about to
        // move to the temporary folder, and the boxes must still find their .ui files there.
        std::filesystem::copy(std::string(UI_FIXTURE_DIR) + "/plain/UI", tmp.file("UI"),
                              std::filesystem::copy_options::recursive);
        // The files are stored as .pvr.ccz while the items name them as .png, so a hit proves that
        // both the folder and the ending were worked out: eq7.png is found as
        // Icon/EquipmentIcon/eq7.pvr.ccz.
        for (const char* file : {"Icon/EquipmentIcon/eq7.pvr.ccz", "Icon/ItemIcon/it9.pvr.ccz"})
            ASSERT_TRUE(testsupport::writeFile(
                tmp.file(file),
                testsupport::encodePvrCcz(48, 40, testsupport::solidRgba(48, 40, 200, 160, 40))));
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
    }
    // Being members, the context and the folder exist before SetUp runs and last until after
    // TearDown.
    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir tmp;
};

TEST_F(MessageBoxPicture, BagBoxLoadsTheItemsPictureFromItsFolderWithoutResizingTheIcon) {
    struct Case {
        int itemType;
        const char* icon;
    } cases[] = {{16, "eq7.png"}, {3, "it9.png"}};
    for (const Case& c : cases) {
        ItemData item;
        item.itemType = c.itemType;
        item.iconFile = c.icon;
        UI* root = MessageBoxUI::UIMessageBoxForItem(&item, false, "Sell this item?", MessageBoxUI::kYesNo,
                                                     &remember, "Yes", "No", nullptr, nullptr);
        ASSERT_NE(root, nullptr);
        UI* icon = root->findUI("equipitemw1")->findUI("tips_icon");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->getIconTex(), nullptr) << c.icon;
        // The width of 48 is that of the written 48 x 40 picture, which shows that the real file
        // was loaded; the widget nevertheless keeps its 65 x 65.
        EXPECT_EQ(icon->getIconTex()->getContentSize().width, 48.f);
        EXPECT_EQ(icon->getWidth(), 65);
        EXPECT_EQ(icon->getHeight(), 65);
        MessageBoxUI::deleteAllBox();
    }
}

TEST_F(MessageBox, AnsweringAnyBoxClearsTheModalWidgetOfAnOlderBagBox) {
    ItemData item;
    UI* bag = MessageBoxUI::UIMessageBoxForItem(&item, false, "Split?", MessageBoxUI::kYesNo, &remember,
                                                "Yes", "No", nullptr, nullptr);
    UI* plain = MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesOnly, &remember, nullptr, nullptr, 34);
    // A plain box does not claim the modal slot, so the bag box still holds it although it is the
    // older one.
    EXPECT_EQ(manager().getOnlyMessage(), bag);
    // Answering removes the plain box, and that removal empties the modal slot without regard to
    // who holds it. The bag box stays listed and visible but is no longer modal.
    OnBtnYes(plain->findUI("YES"), nullptr);
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_TRUE(bag->isVisible());
}

TEST_F(MessageBox, DeleteAllClosesEveryBoxWithoutAnAnswer) {
    for (int i = 0; i < 3; ++i)
        MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesOnly, &remember, nullptr, nullptr, 34);
    ItemData item;
    MessageBoxUI::UIMessageBoxForItem(&item, false, "x", 3, &remember, "a", "b", nullptr, nullptr);
    MessageBoxUI::deleteAllBox();
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
    EXPECT_TRUE(CMainUIOpenCloseHandle::instance()->getHandleList().empty());
    // Three plain boxes and one bag box make four roots, and with one removed per frame four
    // frames are just enough.
    frames(4);  // one root a frame
    EXPECT_TRUE(answers().empty());
    for (auto& entry : manager().GetUIMap()) {
        // The names carry a number after the layout name, so the keys are searched for the layout
        // name instead of being compared whole.
        EXPECT_EQ(entry.first.find("MessageBoxUI.ui"), std::string::npos) << entry.first;
        EXPECT_EQ(entry.first.find("itemtipsb.ui"), std::string::npos) << entry.first;
    }
}

TEST_F(MessageBox, TheBackKeyHidesTheFrontBoxWhichStaysListed) {
    UI* root = MessageBoxUI::UIMessageBox("T", "x", MessageBoxUI::kYesNo, &remember, nullptr, nullptr, 34);
    frames(8);
    // Hiding by the back key touches only the root's visibility: it neither removes the box from
    // the list nor calls the callback.
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_TRUE(answers().empty());
}

TEST_F(MessageBox, TheLostConnectionBoxCountsDownAndAnswersItselfAfterTenSeconds) {
    UI* root = MessageBoxUI::UIMessageBox("T", SocketErrorText(SocketErrorSecondsLeft()),
                                          MessageBoxUI::kYesOnly, &remember, nullptr, nullptr, 34);
    // The countdown runs from the root's update function, so it advances only as frames run.
    root->setUpdateFunc(&SocketErrorUpdate);
    int framesRun = 0;
    // The bound of 500 frames ends the loop even if no answer ever comes; the size check below
    // then reports it.
    while (answers().empty() && framesRun < 500) {
        frame();
        ++framesRun;
    }
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0].msg, enMSG_Yes);
    // Ten seconds in 400 frames is 0.025 s a frame; anything from 398 to 402 passes, which leaves
    // room for rounding in the summed time.
    EXPECT_NEAR(framesRun, 400, 2);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}
