// Writing a mail: what the send button refuses and what it sends, the two item slots, the
// attachment picker and the friend picker.

#include <gtest/gtest.h>

#include "MailEnv.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "engine/TextField.h"
#include "game/Friend/Friend.h"
#include "gameui/Mail/MailFriendListUI.h"
#include "gameui/Mail/MailItemUI.h"
#include "gameui/Mail/MailWriteUI.h"

namespace {

// Works the writing window the way its controls do, by calling the button and number callbacks,
// then checks the window's fields, its slot widgets and the request that goes out. An attachment
// takes a path through the item picker: Load names the slot, a choice sets the item id, and the
// number callback carries the amount back to the writing window. The windows are shared objects,
// so SetUp loads the writing window before each test and keeps its root for the lookups. The
// friend picker tests build on the same fixture and put their own friends into the shared list.
class MailWriteTest : public mailtest::MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        CMailWriteUI::object().Load();
        settle();
        root = CMailWriteUI::object().getRoot();
        // A fatal failure here keeps the test body from running, so the bodies may use root
        // without a check.
        ASSERT_TRUE(root);
    }
    void type(const char* field, const std::string& text) {
        auto* e = dynamic_cast<UIEditNew*>(root->findUI(field));
        // In a helper a fatal assertion leaves only the helper: the test is marked failed but goes
        // on with its next line.
        ASSERT_TRUE(e) << field;
        e->setText(text);
    }
    std::string field(const char* name) {
        auto* e = dynamic_cast<UIEditNew*>(root->findUI(name));
        // Fatal assertions need a void function, so a missing field is reported through a text
        // that no test expects.
        return e ? e->getText() : std::string("<none>");
    }
    // Fills slot `slot` with `amount` of the item through the picker, as the player does.
    void attach(int slot, long long itemId, int amount) {
        // The number callback is given no slot, so the picker must be loaded for the right one
        // first. Calling the callback directly passes over OnBtnSelectConfirm and the number box,
        // and with them the mailable check and the upper limit; a test of those has to press the
        // button itself.
        CMailItemUI::object().Load(slot);
        CMailItemUI::object().chosenItemId = CMailItemUI::object().chosenItemId2 = itemId;
        onInputItemNumber(nullptr, amount);
    }
    // The picker's cells: item id and the free amount shown.
    std::vector<std::pair<long long, std::string>> pickerCells() {
        std::vector<std::pair<long long, std::string>> out;
        UI* picker = CMailItemUI::object().getRoot();
        auto* list = picker ? dynamic_cast<UIScrollView*>(picker->findUI("MailItemSlip")) : nullptr;
        // A picker that is not loaded gives the same empty result as one without cells.
        if (!list) return out;
        // The list may hold other nodes too, so only widgets whose name starts with MailItemCell
        // are taken, in child order.
        for (eng::Node* n : list->getChildren())
            if (UI* c = UI::asUI(n); c && c->getName().rfind("MailItemCell", 0) == 0)
                out.emplace_back(c->getParam64(), c->getText());
        return out;
    }
    UI* root = nullptr;
};

TEST_F(MailWriteTest, TheSendButtonRefusesBeforeAnythingGoesOut) {
    // Connected on purpose: the empty frame list at the end shows that the refusals held the mail
    // back, not that there was nowhere to send it.
    connect();
    struct Case {
        int level;
        std::string receiver;
        int tip;
        std::string box;
    } cases[] = {{29, "Eve", 3449, ""}, {30, "", 0, "T214"}, {40, "Hero", 0, "T215"}};
    // The cases climb through the checks: level 29 is stopped by the level, level 30 passes it and
    // fails on the empty name, and level 40 with a name fails because the receiver is the hero
    // himself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver + " " + std::to_string(c.level));
        // Tips and boxes are cleared around each case, so each result belongs to its own press.
        MessageTips::instance()->unInit();
        hero->setLevel(c.level);
        type("MailRecNameInput", c.receiver);
        OnBtnMailSend(nullptr, nullptr);
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
        EXPECT_EQ(boxText(), c.box);
        MessageBoxUI::deleteAllBox();
    }
    EXPECT_TRUE(frames(0).empty());
}

TEST_F(MailWriteTest, AMailGoesOutByNameWithItsAttachmentsAndTheReceiverIdStaysHome) {
    connect();
    hero->setLevel(30);
    // 500 covers the 120 that is attached below.
    hero->setmoney(500);
    bagItem(71, 9001, 10);
    bagItem(72, 9002, 3);
    CMailWriteUI::object().initWithIDAndName(8888, "Hero ");  // a trailing blank is another name
    type("MailTitleInput", "Hi");
    type("MailContentInput", "Two roses");
    attach(1, 71, 2);
    // The whole stack of 3 may go, while the first slot takes only 2 of 10.
    attach(2, 72, 3);
    mailMoneyInput(nullptr, 120);
    OnBtnMailSend(nullptr, nullptr);
    const auto out = sent(pk::RequestSendMail::kId, 1);
    ASSERT_EQ(out.size(), 1u);
    const pk::RequestSendMail req = decode(out[0], &pk::ReadRequestSendMail);
    // The window was opened with id 8888, yet the request carries 0 and leaves the name to say who
    // receives the mail.
    EXPECT_EQ(req.receiverId, 0);
    EXPECT_EQ(req.receiverName, "Hero ");
    EXPECT_EQ(req.title, "Hi");
    EXPECT_EQ(req.content, "Two roses");
    EXPECT_EQ(req.item1Id, 71);
    EXPECT_EQ(req.item1Count, 2);
    EXPECT_EQ(req.item2Id, 72);
    EXPECT_EQ(req.item2Count, 3);
    EXPECT_EQ(req.gold, 120);
    EXPECT_EQ(req.attachValue, 0);
}

// The body is a box of several lines: typed text, a phrase at once or letter by letter, starts at
// the box's top left and wraps at a space before the box's right edge, within the 600 characters.
TEST_F(MailWriteTest, TheBodyWrapsItsTextInsideItsBox) {
    auto* body = dynamic_cast<UIEditNew*>(root->findUI("MailContentInput"));
    ASSERT_TRUE(body);
    eng::TextField* field = body->getTextField();
    ASSERT_TRUE(field);
    CMailWriteUI::object().initWithIDAndName(1, "Hero");
    // An anchor of (0, 1) is the top left corner, so the text hangs down from its position, which
    // must lie in the upper half of the box.
    EXPECT_EQ(field->getAnchorPoint().x, 0.f);
    EXPECT_EQ(field->getAnchorPoint().y, 1.f);
    EXPECT_GT(field->getPosition().y, body->getHeight() / 2.f);
    const std::string phrase = "For the wolves east of the square, and the ones by the ferry too.";
    // Splits the field's text at the line breaks the wrapping put into it. Even an empty text
    // gives one line, an empty one.
    auto lines = [&] {
        std::vector<std::string> out;
        std::string all = field->getString();
        for (size_t start = 0;;) {
            const size_t end = all.find('\n', start);
            out.push_back(all.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) return out;
            start = end + 1;
        }
    };
    // Measures a line in a separate field with the same font and size, so the result does not
    // depend on the body's own state.
    auto width = [&](const std::string& line) {
        eng::TextField* probe = eng::TextField::create("", eng::Size(0.f, 0.f), eng::TextAlignment::Left,
                                                       field->getFontName(), field->getFontSize());
        probe->setString(line);
        return probe->getContentSize().width;
    };
    for (bool letterByLetter : {false, true}) {
        SCOPED_TRACE(letterByLetter);
        body->setText("");
        if (letterByLetter) {
            // A single char has no terminating zero, so the length of 1 has to be passed.
            for (char c : phrase) field->insertText(&c, 1);
        } else {
            field->insertText(phrase.data(), phrase.size());
        }
        const std::vector<std::string> got = lines();
        EXPECT_GT(got.size(), 1u);
        std::string joined;
        for (const std::string& l : got) {
            EXPECT_LE(width(l), body->getWidth()) << l;
            EXPECT_FALSE(l.empty() || l.front() == ' ' || l.back() == ' ') << "[" << l << "]";
            // Lines are joined with one blank because a wrap takes the place of the blank it
            // breaks at. The result equals the phrase only if no letter was lost and no break fell
            // inside a word.
            joined += (joined.empty() ? "" : " ") + l;
        }
        EXPECT_EQ(joined, phrase);
    }
    // The return key still closes the keyboard and adds nothing; the box holds 600 characters.
    field->attachWithIME();
    // The field is attached just before, so finding it detached shows that the return key did it.
    field->insertText("\n", 1);
    EXPECT_FALSE(field->isAttached());
    body->setText("");
    // Longer than the limit and without a blank, so the breaks have to fall inside the word.
    const std::string longWord(700, 'a');
    field->insertText(longWord.data(), longWord.size());
    // The breaks of a word longer than a line count too.
    EXPECT_LE(body->getCharCount(), CMailWriteUI::kBodyChars);
    // The lower bound shows that the box is really filled: with a limit of 600 the count must lie
    // between 571 and 600.
    EXPECT_GT(body->getCharCount(), CMailWriteUI::kBodyChars - 30);
    EXPECT_GT(lines().size(), 1u);
}

TEST_F(MailWriteTest, OpeningFromAnyCallerEmptiesTheWindowButChoosingAFriendKeepsWhatWasWritten) {
    bagItem(71, 9001, 10);
    type("MailTitleInput", "Old");
    attach(1, 71, 4);
    mailMoneyInput(nullptr, 50);
    // Title, item and gold are filled in before this second opening, so the empty fields below are
    // the work of initWithIDAndName and not of a fresh window.
    CMailWriteUI::object().Load();
    CMailWriteUI::object().initWithIDAndName(5, "Eve");
    EXPECT_EQ(field("MailRecNameInput"), "Eve");
    EXPECT_EQ(field("MailTitleInput"), "");
    EXPECT_EQ(CMailWriteUI::object().gold, 0);
    EXPECT_EQ(CMailWriteUI::object().sentItemId1, 0);
    EXPECT_EQ(CMailWriteUI::object().shownItemId1, 0);

    type("MailTitleInput", "New");
    attach(1, 71, 4);
    // Unlike initWithIDAndName this changes only the receiver; the title and the attached item
    // stay.
    CMailWriteUI::object().resetIDAndName(6, "Bob");
    EXPECT_EQ(field("MailRecNameInput"), "Bob");
    EXPECT_EQ(field("MailTitleInput"), "New");
    EXPECT_EQ(CMailWriteUI::object().sentItemId1, 71);
    EXPECT_EQ(CMailWriteUI::object().getRecieveID(), 6);
}

TEST_F(MailWriteTest, AFirstTapOnAFilledSlotSelectsItAndASecondEmptiesIt) {
    bagItem(71, 9001, 10);
    bagItem(72, 9002, 10);
    attach(1, 71, 1);
    attach(2, 72, 5);
    UI* slot1 = root->findUI("MailWriteItem1");
    UI* slot2 = root->findUI("MailWriteItem2");
    // Each step holds the state expected after its tap. Slot 1 is selected, then the selection
    // moves to slot 2 with both items kept; the second tap on slot 2 takes out 72 and ends the
    // selection. Slot 1 then goes the same way.
    struct Step {
        UI* slot;
        int selected;
        long long id1, id2;
    } steps[] = {
        {slot1, 1, 71, 72}, {slot2, 2, 71, 72}, {slot2, 0, 71, 0}, {slot1, 1, 71, 0}, {slot1, 0, 0, 0}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        click(s.slot);
        EXPECT_EQ(CMailWriteUI::object().selectedSlot, s.selected);
        EXPECT_EQ(CMailWriteUI::object().sentItemId1, s.id1);
        // The id to be sent, the id shown and the slot widget's own parameter must change
        // together, or the player would see something other than what is mailed.
        EXPECT_EQ(CMailWriteUI::object().shownItemId1, s.id1);
        EXPECT_EQ(CMailWriteUI::object().sentItemId2, s.id2);
        EXPECT_EQ(slot1->getParam64(), s.id1);
        EXPECT_EQ(slot2->getParam64(), s.id2);
    }
    // An emptied slot keeps its amount until a new item sets one.
    EXPECT_EQ(CMailWriteUI::object().itemCount2, 5);
    // A tap on an empty slot opens the picker for it.
    click(slot2);
    EXPECT_EQ(CMailItemUI::object().getGridFlag(), 2);
    EXPECT_TRUE(CMailItemUI::object().isShow());
}

TEST_F(MailWriteTest, ThePickerListsOnlyFreeMailableBagItemsWithTheAmountLeft) {
    bagItem(71, 9001, 10);
    bagItem(72, 9002, 3);
    bagItem(73, 9003, 5, 0, true);  // bound
    bagItem(74, 9003, 5, 1);        // in the storage
    // Of the same kind as item 71 but another stack. It keeps its full 7, so amounts are taken off
    // by item id and not by kind.
    bagItem(75, 9001, 7);
    attach(1, 71, 4);
    attach(2, 72, 3);
    CMailItemUI::object().Load(2);
    // Item 71 has 10 - 4 = 6 left. Item 72 has 3 - 3 = 0 and drops out, although the picker is
    // open for the very slot that holds it. The shown amount ends in a blank.
    EXPECT_EQ(pickerCells(), (std::vector<std::pair<long long, std::string>>{{71, "6 "}, {75, "7 "}}));
    // Each cell's icon covers the cell.
    for (eng::Node* n : CMailItemUI::object().getRoot()->findUI("MailItemSlip")->getChildren()) {
        UI* cell = UI::asUI(n);
        if (!cell || cell->getName().rfind("MailItemCell", 0) != 0) continue;
        UI* icon = cell->findUI("tips_icon");
        ASSERT_TRUE(icon) << cell->getName();
        EXPECT_EQ(icon->getPosition().x, 0.f);
        EXPECT_EQ(icon->getPosition().y, 0.f);
        EXPECT_EQ(icon->getWidth(), cell->getWidth());
        EXPECT_EQ(icon->getHeight(), cell->getHeight());
    }
    // The same item again in the other slot: its maximum leaves out the first slot's amount.
    CMailItemUI::object().chosenItemId = CMailItemUI::object().chosenItemId2 = 71;
    OnBtnSelectConfirm(nullptr, nullptr);
    CNumberInputBox* box = CNumberInputBox::instance();
    // 10 in the stack less the 4 in slot 1.
    EXPECT_EQ(box->getLimit(), 6);
    box->insertNumber(5);
    // Confirming runs the number callback, which puts 71 in place of the 72 that slot 2 held and
    // then clears the picker's choice.
    box->confirm();
    EXPECT_EQ(CMailWriteUI::object().sentItemId2, 71);
    EXPECT_EQ(CMailWriteUI::object().shownItemId2, 71);
    EXPECT_EQ(CMailWriteUI::object().itemCount2, 5);
    EXPECT_EQ(CMailItemUI::object().chosenItemId, 0);
}

TEST_F(MailWriteTest, ThePickerRefusesNothingChosenAnUnmailableItemAndAnAmountOfNought) {
    bagItem(76, 9004, 2);
    CMailItemUI::object().Load(1);
    // Nothing has been chosen yet, which has a tip of its own.
    OnBtnSelectConfirm(nullptr, nullptr);
    EXPECT_TRUE(tipped(2135));
    CMailItemUI::object().chosenItemId = CMailItemUI::object().chosenItemId2 = 76;
    OnBtnSelectConfirm(nullptr, nullptr);
    EXPECT_TRUE(tipped(698));
    onInputItemNumber(nullptr, 0);
    EXPECT_EQ(CMailWriteUI::object().sentItemId1, 0);
    // An amount of 0 fills no slot and keeps the choice, whereas an accepted amount resets it to
    // 0.
    EXPECT_EQ(CMailItemUI::object().chosenItemId, 76);
}

// Swaps the contents of the shared friend list for two known friends and puts the old list back
// afterwards. The list holds pointers into this fixture, so the restore has to happen before the
// fixture is destroyed.
class MailFriendPickerTest : public MailWriteTest {
protected:
    void SetUp() override {
        MailWriteTest::SetUp();
        // Taken by reference: clearing and filling it changes the shared list itself, which is why
        // the copy in saved is made first.
        CFriend::List& list = CFriend::Instance()->GetVecData(EFriend_Friend);
        saved = list;
        list.clear();
        for (Friend_Info& f : friends) list.push_back(&f);
    }
    void TearDown() override {
        CFriend::Instance()->GetVecData(EFriend_Friend) = saved;
        MailWriteTest::TearDown();
    }
    CFriendListUI::CFriendListItem* row(int n) {
        UI* panel = CFriendListUI::object().getListPanel();
        return panel ? dynamic_cast<CFriendListUI::CFriendListItem*>(panel->getChildren().at(n)) : nullptr;
    }
    // Calls the handler the row's background has for the start of a touch, with its registered
    // data, because that is the event the row listens to.
    void tap(int n) {
        CFriendListUI::CFriendListItem* r = row(n);
        ASSERT_TRUE(r && r->background);
        EventFunData* e = r->background->getUIEvent(TEventType_TouchBegan);
        ASSERT_TRUE(e && e->fun);
        e->fun(r->background, e->data);
    }
    // The first name carries markup, so the test can see that the row does not show it.
    Friend_Info friends[2] = {{11, "Ann<C=1>"}, {12, "Bob"}};
    CFriend::List saved;
};

TEST_F(MailFriendPickerTest, ASecondTapOnTheSelectedFriendPutsThatFriendIntoTheWindow) {
    type("MailTitleInput", "Kept");
    onBtnSelectFriend(nullptr, nullptr);
    ASSERT_TRUE(CFriendListUI::object().isShow());
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->findUI("name")->getText().find("<C=1>"), std::string::npos);
    tap(0);
    tap(1);
    // The first tap on another friend only moves the selection, and the receiver stays empty until
    // that same row is tapped again.
    EXPECT_FALSE(row(0)->background->isDown());
    EXPECT_TRUE(row(1)->background->isDown());
    EXPECT_EQ(field("MailRecNameInput"), "");
    tap(1);
    EXPECT_EQ(field("MailRecNameInput"), "Bob");
    EXPECT_EQ(CMailWriteUI::object().getRecieveID(), 12);
    EXPECT_EQ(field("MailTitleInput"), "Kept");
    settle();
    EXPECT_FALSE(CFriendListUI::object().isShow());
    // Reopened, nothing is selected.
    onBtnSelectFriend(nullptr, nullptr);
    // The selection must not outlast the window, or a single tap after reopening would already
    // count as the second one.
    EXPECT_EQ(CFriendListUI::object().getSelected(), nullptr);
}

}  // namespace
