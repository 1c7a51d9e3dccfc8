// The show-off card: building from its layout, the capture 1.5 s after opening and the share
// buttons 2 s later (the host's Java classes record the calls), closing and the release.
#include "gameui/ShowUI.h"

#include <jni.h>

#include <string>
#include <vector>

#include "DialogEnv.h"
#include "UI/UI/UIAnimation.h"
#include "common/Session/Session.h"
#include "common/base/StringUtil.h"
#include "gameui/SpreaderUI.h"
#include "support/Jvm.h"
#include "support/TestHero.h"

// Drives the card with its clock advanced by hand and checks two outputs: the widgets of its
// layout and the list of calls kept on the Java side. The fixture enters a level 42 hero and sets
// the server name before a test opens the card, since opening copies these into the texts. Reading
// the Java list also empties it, so each check covers only the calls since the previous read.
// Releasing the card drops the instance but leaves its layout, which the later tests rely on when
// they open it again.
TOLVANE_JVM_SANITIZER_DEFAULTS()

using namespace uitest;

namespace {

// Without a JVM this records a test failure and returns null, so callers must check the result
// before using it.
JNIEnv* java() {
    if (!testsupport::jvm()) {
        ADD_FAILURE() << testsupport::jvmError();
        return nullptr;
    }
    return testsupport::jvmEnv();
}

// Reads and then clears the Java list. A failed lookup also gives an empty list, but it has
// already recorded a failure, so a check for "no calls" cannot hide it.
std::vector<std::string> recorded() {
    std::vector<std::string> out;
    JNIEnv* e = java();
    if (!e) return out;
    jclass cls = e->FindClass("com/brelmonto/tolvane/C2Java");
    jmethodID m = cls ? e->GetStaticMethodID(cls, "recordedCalls", "()[Ljava/lang/String;") : nullptr;
    if (!m) {
        // A failed class or method lookup leaves a Java exception pending, and further JNI calls
        // must not be made until it is cleared.
        e->ExceptionClear();
        ADD_FAILURE() << "no recordedCalls";
        return out;
    }
    auto arr = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, m));
    for (jsize i = 0; arr && i < e->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(e->GetObjectArrayElement(arr, i));
        const char* c = e->GetStringUTFChars(s, nullptr);
        out.emplace_back(c);
        e->ReleaseStringUTFChars(s, c);
        // Local references last until the native frame returns, so the loop drops each one instead
        // of letting them pile up.
        e->DeleteLocalRef(s);
    }
    if (arr) e->DeleteLocalRef(arr);
    jmethodID clear = e->GetStaticMethodID(cls, "clearRecordedCalls", "()V");
    e->CallStaticVoidMethod(cls, clear);
    e->DeleteLocalRef(cls);
    return out;
}

std::string server() {
    return "Blue Dragon";
}

class ShowCard : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NE(java(), nullptr);
        // The result is dropped on purpose: this empties the list of calls made before the test.
        recorded();
        m_hero = testsupport::enterTestHero(m_registry, 42);
        m_hero->SetName("Mira");
        // The two fight points differ so that the text check can tell which of them the card
        // shows.
        m_hero->setnowFightPoint(123456);
        m_hero->settotalFightPoint(999999);  // the card shows the hero's own share
        Session::get().setGameServerName(server());
    }
    void TearDown() override {
        CShowUI::Uninit();
        m_registry.onGameStateLeave();
        DialogTest::TearDown();
    }
    // Asks for the instance at each call, so it still works after Uninit(), when a kept pointer
    // would be stale.
    static CShowUI& card() { return *CShowUI::Instance(); }
    ActorManager m_registry;
    CHero* m_hero = nullptr;
    // Needs an open layout: root() is null until ShowMainUI(true) has found one.
    static UI* part(const char* name) { return card().root()->findUI(name); }
    static void run(float seconds, float dt = 0.1f) {
        // The small tolerance absorbs float drift. run(1.4f) must take 14 steps of 0.1; a sum just
        // under 1.4 would otherwise add a 15th and reach the capture at 1.5 s.
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) card().TakePhotoUpate(dt);
    }
};

TEST_F(ShowCard, OpensWithTheHeroTextsAndHiddenButtons) {
    card().ShowMainUI(true);
    ASSERT_TRUE(card().isInitialised());
    EXPECT_TRUE(card().root()->isVisible());
    EXPECT_EQ(part("button_31")->getTag(), 0);
    EXPECT_EQ(part("button_32")->getTag(), 1);
    for (const char* n : {"button_31", "button_32", "NPCCover11", "CloseButton1"})
        EXPECT_FALSE(part(n)->isVisible()) << n;
    EXPECT_EQ(part("null11")->getText(), "Mira");
    EXPECT_EQ(part("null12")->getText(), "LV.42");
    EXPECT_EQ(part("null2")->getText(), "123456");
    EXPECT_EQ(part("null13")->getText(), "Blue Dragon");
    EXPECT_EQ(card().photoState(), CShowUI::Photo_Wait);
}

// The hero's chosen name is shown as typed: markup in it is not taken as markup.
TEST_F(ShowCard, TheHerosNameIsShownAsTyped) {
    const std::string name = "<C=255,0,0>Mira";
    // Makes sure escaping changes this name; otherwise the last check would pass even with the raw
    // text.
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    m_hero->SetName(name);
    card().ShowMainUI(true);
    ASSERT_TRUE(card().isInitialised());
    EXPECT_EQ(part("null11")->getText(), StringUtil::escapeRichText(name));
}

TEST_F(ShowCard, TheCaptureComesOnceAfterOneAndAHalfSecondsAndTheButtonsTwoSecondsLater) {
    card().TakePhotoUpate(5.f);  // idle: nothing
    EXPECT_TRUE(recorded().empty());
    card().ShowMainUI(true);
    run(1.4f);
    EXPECT_TRUE(recorded().empty());
    // One more step, the 15th, brings the card's own timer to 1.5 s; the timer carries on between
    // calls of run().
    run(0.1f);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"shareScreenCapture"}));
    EXPECT_EQ(card().photoState(), CShowUI::Photo_Taken);
    run(1.9f);
    EXPECT_FALSE(part("button_31")->isVisible());
    run(0.2f);  // state 2, then the restore step
    EXPECT_EQ(card().photoState(), CShowUI::Photo_Idle);
    for (const char* n : {"button_31", "button_32", "NPCCover11", "CloseButton1"})
        EXPECT_TRUE(part(n)->isVisible()) << n;
    EXPECT_EQ(card().photoTimer(), 0.f);
    // Far longer than the whole 3.5 s sequence, so a second capture from the same opening would
    // show up in the list.
    run(10.f);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(ShowCard, ShareButtonsCallTheirMethodByTag) {
    card().ShowMainUI(true);
    struct Case {
        int tag;
        std::vector<std::string> calls;
    } cases[] = {{0, {"ThirdPartSdk.shareWGSendToQQWithPhoto_hide_qzone"}},
                 {1, {"ThirdPartSdk.shareWGSendToQQWithPhoto_auto_qzone"}},
                 {2, {}},
                 {-1, {}}};
    for (const Case& c : cases) {
        // The same button gets every tag, so the call can depend only on the tag. 2 and -1 lie
        // just outside the known tags 0 and 1 and must call nothing.
        part("button_31")->setTag(c.tag);
        CShowUI::onBtnToShare(part("button_31"), nullptr);
        EXPECT_EQ(recorded(), c.calls) << c.tag;
    }
    // A null sender must be tolerated; the check is simply that the call returns.
    CShowUI::onBtnToShare(nullptr, nullptr);
}

TEST_F(ShowCard, ClosingHidesTheCardAndAReopenReusesTheLayout) {
    card().ShowMainUI(true);
    UI* root = card().root();
    // Runs past the 3.5 s at which the buttons appear, so the checks below see closing hide them
    // rather than find them still hidden.
    run(4.f);
    CShowUI::onBtnCloseShowUI(nullptr, nullptr);
    EXPECT_FALSE(root->isVisible());
    EXPECT_FALSE(part("button_31")->isVisible());
    EXPECT_FALSE(part("NPCCover11")->isVisible());
    EXPECT_EQ(CShowUI::existing(), &card());
    // Unlike closing, which keeps the instance, this drops it. The next card() starts without a
    // root and idle until it is opened.
    CShowUI::Uninit();
    EXPECT_EQ(CShowUI::existing(), nullptr);
    EXPECT_EQ(card().root(), nullptr);
    EXPECT_EQ(card().photoState(), CShowUI::Photo_Idle);
    card().ShowMainUI(true);
    EXPECT_EQ(card().root(), root);  // found again
    EXPECT_EQ(CShowUI::existing(), &card());
    EXPECT_FALSE(part("CloseButton1")->isVisible());
    // No hero: the hero texts stay as they were, the server name is set.
    m_registry.onGameStateLeave();
    // A marker text: had SetPlayerInfo() written a name without a hero, it would be gone.
    part("null11")->setText("old");
    card().SetPlayerInfo();
    EXPECT_EQ(part("null11")->getText(), "old");
}

TEST_F(ShowCard, WithoutTheLayoutNothingOpens) {
    useFixtures("none");
    card().ShowMainUI(true);
    EXPECT_EQ(card().root(), nullptr);
    EXPECT_EQ(card().photoState(), CShowUI::Photo_Idle);
    // Closing must also cope with a card that never got a root.
    card().ShowMainUI(false);
    useFixtures("plain");
}

TEST_F(ShowCard, InvitationShareButtonsHandTheTextAndTheirChannelToThePlatform) {
    spreaderUI* panel = spreaderUI::Instance();
    panel->OpenFriendUI();
    ASSERT_NE(panel->shareWindow(), nullptr);
    const std::string text = spreaderUI::shareText();
    std::vector<std::string> expect;
    // The position in the name list is the channel number expected in the call, so "SinaWeiBo1"
    // sends 0 and "hanguo" sends 6; reordering the names breaks the test.
    for (int i = 0; i < 7; ++i) {
        EventFunData* ev =
            panel->shareWindow()->getChildren().empty()
                ? nullptr
                : panel->shareWindow()
                      ->findUI(std::vector<const char*>{"SinaWeiBo1", "QQWeiBo1", "QQZone1", "FaceBook1",
                                                        "chongzhigg1", "chongzhijj1", "hanguo"}[i])
                      ->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(ev, nullptr);
        // Runs the registered handler directly with its own data. The sender is null, so the
        // channel cannot be read from the widget.
        ev->fun(nullptr, ev->data);
        expect.push_back("ThirdPartSdk.shareText(" + text + "," + std::to_string(i) + ")");
    }
    // Read once after all seven presses, so the order of the calls is checked as well.
    EXPECT_EQ(recorded(), expect);
    spreaderUI::unInit();
}

}  // namespace

TEST_F(ShowCard, TheModelsStandInTheirPlacesOnceAcrossARebuild) {
    card().ShowMainUI(true);
    const struct {
        const char *place, *model;
    } models[] = {{"null5", "PlayerShow"}, {"null4", "ZOREquipmentShow"}, {"null3", "MountShow"}};
    for (const auto& m : models) {
        ASSERT_NE(part(m.place), nullptr) << m.place;
        // The cast gives null both for a missing model and for a widget of another type, so one
        // check covers both.
        EXPECT_NE(dynamic_cast<UIAnimation*>(part(m.place)->findUI(m.model)), nullptr) << m.model;
    }
    // The layout outlives the release; the next build finds the models instead of adding more.
    CShowUI::Uninit();
    card().ShowMainUI(true);
    for (const auto& m : models) {
        // Counts direct children by name, because findUI() returns a single widget and would not
        // reveal a duplicate.
        int named = 0;
        for (eng::Node* child : part(m.place)->getChildren())
            if (UI* w = UI::asUI(child); w && w->getName() == m.model) ++named;
        EXPECT_EQ(named, 1) << m.model;
    }
}
