// Screens whose layouts or tables cannot be read say so once, with the repair as the way on,
// even when the text pool and the box's own layout are gone too.
#include <filesystem>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "UI/UI/UIText.h"
#include "engine/Director.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/UnreadableFiles.h"
#include "update/updateGlobal.h"

using logintest::LoginTest;

namespace login_unreadable {

namespace fs = std::filesystem;

// Files of the resource root moved aside for one test and put back after it.
class Hidden {
public:
    explicit Hidden(std::vector<std::string> names) : m_names(std::move(names)) {
        for (const std::string& n : m_names) fs::rename(path(n), path(n) + ".hidden");
    }
    ~Hidden() {
        for (const std::string& n : m_names) fs::rename(path(n) + ".hidden", path(n));
    }

private:
    static std::string path(const std::string& name) {
        return eng::FileUtils::getInstance()->getResourceRoot() + "/" + name;
    }
    std::vector<std::string> m_names;
};

class UnreadableTest : public LoginTest {
protected:
    void TearDown() override {
        updateGlobal::getInstance()->m_repair = false;
        BinTable::Clear();
        CText::Instance()->Uninit();
        CText::Instance()->Init();
        LoginTest::TearDown();
    }
    static size_t boxes() { return MessageBoxUI::getBoxs().size(); }
    static void pressYes() {
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        UI* yes = box->getRoot()->findUI("YES");
        UI* target = yes ? yes : box->getRoot();
        target->OnEvent(TEventType_TouchEnded, nullptr);
    }
};

TEST_F(UnreadableTest, ALoginScreenWithoutItsLayoutSaysSoOnceAndOffersTheRepair) {
    Hidden hidden({"UI/LoginInSTART.ui"});
    testsupport::NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    m_scene->ChangeState(GAME_STATE_LOGIN);
    gametest::frames(20);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(lastBoxText(), login::UnreadableText("LoginInSTART.ui"));
    pressYes();
    gametest::frames(2);
    EXPECT_TRUE(updateGlobal::getInstance()->m_repair);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_UPDATE);
}

// The text pool and the box's layout gone as well: the client's own words on a bare box that a
// tap anywhere answers.
TEST_F(UnreadableTest, WithoutTextsOrTheBoxLayoutTheNoticeStillShows) {
    const std::string word = GetLanguageTypeString(GetCurrentLanguage());
    const std::string pool = "Data/Config/gameUTF8" + (word.empty() ? std::string() : "_" + word) + ".text";
    ASSERT_TRUE(fs::exists(eng::FileUtils::getInstance()->getResourceRoot() + "/" + pool)) << pool;
    Hidden hidden({"UI/LoginInSTART.ui", "UI/MessageBoxUI.ui", pool});
    CText::Instance()->Uninit();
    CText::Instance()->Init();
    ASSERT_EQ(CText::Instance()->getCount(), 0);
    testsupport::NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    m_scene->ChangeState(GAME_STATE_LOGIN);
    gametest::frames(20);
    ASSERT_EQ(boxes(), 1u);
    const std::string shown = lastBoxText();
    EXPECT_NE(shown.find(login::UnreadableText("LoginInSTART.ui")), std::string::npos) << shown;
    EXPECT_NE(shown.find("Notice"), std::string::npos) << shown;
    // The text and its button are in sight: the text broken into lines inside the window, the
    // button with its caption under it.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    UI* yes = box->getRoot()->findUI("YES");
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->isVisible());
    EXPECT_EQ(yes->getText(), "OK");
    UIText* text = box->getContentText() ? box->getContentText()->getUIText() : nullptr;
    ASSERT_NE(text, nullptr);
    for (eng::Node* n : {static_cast<eng::Node*>(text), static_cast<eng::Node*>(yes)}) {
        const eng::Size size =
            n == yes ? eng::Size(static_cast<float>(yes->getWidth()), static_cast<float>(yes->getHeight()))
                     : n->getContentSize();
        const eng::Point low = n->convertToWorldSpace(eng::Point());
        const eng::Point high = n->convertToWorldSpace(eng::Point(size.width, size.height));
        EXPECT_GE(low.x, 0.f) << (n == yes ? "button" : "text");
        EXPECT_GE(low.y, 0.f) << (n == yes ? "button" : "text");
        EXPECT_LE(high.x, win.width) << (n == yes ? "button" : "text");
        EXPECT_LE(high.y, win.height) << (n == yes ? "button" : "text");
    }
    // The button stands under the text, not over it.
    EXPECT_LE(yes->convertToWorldSpace(eng::Point(0.f, static_cast<float>(yes->getHeight()))).y,
              text->convertToWorldSpace(eng::Point()).y);
    // A bare box has no backing: a second one hides the first until it is answered.
    MessageBoxUI::UIMessageBox("", "second", MessageBoxUI::kYesOnly);
    ASSERT_EQ(boxes(), 2u);
    EXPECT_FALSE(box->getRoot()->isVisible());
    EXPECT_TRUE(MessageBoxUI::getBoxs().back()->getRoot()->isVisible());
    pressYes();
    gametest::frames(2);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_TRUE(box->getRoot()->isVisible());
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
    pressYes();
    gametest::frames(2);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_UPDATE);
}

// A class table cut short leaves no card: the screen says so once, and Create sends nothing.
TEST_F(UnreadableTest, ACutClassTableIsSaidOnTheCreateScreen) {
    const std::string table = eng::FileUtils::getInstance()->getResourceRoot() + "/Data/playjianli.bin";
    const std::string whole = testsupport::readFile(table);
    ASSERT_GT(whole.size(), 16u);
    ASSERT_TRUE(testsupport::writeFile(table, whole.substr(0, whole.size() / 2)));
    BinTable::Clear();
    m_scene->ChangeState(GAME_STATE_CREATEPLAYER);
    gametest::frames(10);
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    create->SendToCreatePlayer();
    gametest::frames(10);
    EXPECT_TRUE(g_strLastCreatePlayerName.empty());
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(lastBoxText(), login::UnreadableText("playjianli"));
    ASSERT_TRUE(testsupport::writeFile(table, whole));
}

}  // namespace login_unreadable
