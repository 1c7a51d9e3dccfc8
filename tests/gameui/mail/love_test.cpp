// Love mail: the gift list, taking one or all, and the donor pictures, which are taken only
// over http(s), within a size, and only when they decode.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MailEnv.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/Mail/MailLovePicture.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "support/HttpTestServer.h"
#include "support/ImageWriter.h"

namespace {

// Runs love mail from the gift list to the server's answers, and then the picture download by
// itself. A gift's place in the list message becomes its key, which the take button carries as its
// tag and the window remembers as the current mail. The answer brings only a result, so that
// remembered key decides which gift is removed. The download tests use a local HTTP server and
// look at both the returned result and what is left on disk.
class MailLoveTest : public mailtest::MailTest {
protected:
    // Gift i gets the open id "donor" plus i. Its sender name carries an unclosed colour tag, so
    // the page can be checked for showing plain names.
    static void giveGifts(int count) {
        pk::GS2U_donateLovesList list;
        for (int i = 0; i < count; ++i) {
            pk::donateLoves g;
            g.iconAddress = "";
            g.openId = "donor" + std::to_string(i);
            g.senderName = "Friend<C=1>" + std::to_string(i);
            g.sendTime = 1700000000 + i;
            list.loveList.push_back(g);
        }
        CMailUI::instance()->setLoveList(&list);
    }
    static UIScrollView* loveView() {
        UI* page = CMailUI::instance()->getLovePage();
        return page ? dynamic_cast<UIScrollView*>(page->findUI("MailBoxSlip")) : nullptr;
    }
    static void loveResult(int result) {
        pk::GS2U_rcvLoveReslut r;
        r.result = static_cast<int8_t>(result);
        pk::OnGS2U_rcvLoveReslut(&r);
    }
    // Here row is the place among the drawn children, while the button's tag is the gift's key.
    // The two agree until a gift is removed, because the remaining keys are not renumbered. The
    // page must be open, since loveView() is used without a null check.
    static UI* takeButton(int row) {
        return UI::asUI(loveView()->getChildren().at(row))->findUI("Mailshouqu");
    }
};

TEST_F(MailLoveTest, TheLovePageShowsFiftyGiftsInKeyOrderWithPlainDonorNames) {
    giveGifts(60);
    // The limit of 50 applies to the drawing only: the list keeps all 60 gifts.
    EXPECT_EQ(CMailUI::instance()->getLoveList().size(), 60u);
    OnBtnReadLoveMail(nullptr, nullptr);
    ASSERT_TRUE(loveView());
    EXPECT_TRUE(CMailUI::instance()->getLovePage()->isVisible());
    ASSERT_EQ(loveView()->getChildrenCount(), 50u);
    EXPECT_EQ(takeButton(0)->getTag(), 0);
    EXPECT_EQ(takeButton(49)->getTag(), 49);
    const std::string donor = UI::asUI(loveView()->getChildren().at(3))->findUI("MailDay")->getText();
    EXPECT_EQ(donor.find("<C=1>"), std::string::npos) << donor;
}

TEST_F(MailLoveTest, TakingOneGiftRemovesItOnlyWhenTheServerAgrees) {
    connect();
    giveGifts(3);
    CMailUI::instance()->Show(true, 1);
    click(takeButton(1));
    const auto asks = sent(pk::U2GS_rcvLove::kId, 1);
    ASSERT_EQ(asks.size(), 1u);
    // The server is asked by open id and not by key; the key stays behind in the window until the
    // answer comes.
    EXPECT_EQ(decode(asks[0], &pk::ReadU2GS_rcvLove).openId, "donor1");
    EXPECT_EQ(CMailUI::instance()->getcurMail(), 1);
    // Result 1 is a refusal: it gives a tip and leaves all three gifts. Result 0 is the success
    // that removes gift 1.
    loveResult(1);
    EXPECT_TRUE(tipped(1272));
    EXPECT_EQ(CMailUI::instance()->getLoveList().size(), 3u);
    loveResult(0);
    EXPECT_TRUE(tipped(947));
    EXPECT_EQ(CMailUI::instance()->getLoveInfo(1), nullptr);
    EXPECT_EQ(loveView()->getChildrenCount(), 2u);
    // The same key again: nothing left to remove, the page is still drawn.
    loveResult(0);
    EXPECT_EQ(CMailUI::instance()->getLoveList().size(), 2u);
    // A gift gone by the time its button is tapped sends nothing.
    UI* stale = UI::node();
    stale->setTag(1);
    onBtnToGetLove(stale, nullptr);
    // Still the one request from the first tap.
    EXPECT_EQ(frames(0).size(), 1u);
}

TEST_F(MailLoveTest, TakingAllEmptiesTheListOnSuccessOnly) {
    giveGifts(4);
    // The page is not opened in this test, so the answer must be handled without it too.
    pk::GS2U_rcvLocesReslut r;
    r.result = 1;
    pk::OnGS2U_rcvLocesReslut(&r);
    EXPECT_TRUE(tipped(2659));
    EXPECT_EQ(CMailUI::instance()->getLoveList().size(), 4u);
    r.result = 0;
    pk::OnGS2U_rcvLocesReslut(&r);
    EXPECT_TRUE(CMailUI::instance()->getLoveList().empty());
}

TEST_F(MailLoveTest, LeavingTheGameForgetsEveryWindowAndTheNextEntryBuildsThemAgain) {
    giveGifts(2);
    CMailUI::instance()->Show(true, 1);
    // Leaves values in the write window that differ from the zeros expected after the release.
    CMailWriteUI::object().sentItemId1 = CMailWriteUI::object().shownItemId1 = 5;
    CMailWriteUI::object().gold = 9;
    CMAILMgr::Uninitialize();
    // The state's end empties the UI layer after the release steps.
    UIManager::Instance()->clear();
    layer()->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(CMailUI::instance()->getLoveList().empty());
    EXPECT_EQ(CMailWriteUI::object().sentItemId1, 0);
    EXPECT_EQ(CMailWriteUI::object().gold, 0);
    giveGifts(1);
    CMailUI::instance()->Show(true, 1);
    ASSERT_TRUE(loveView());
    // One row, not three: the two gifts from before the release must not come back.
    EXPECT_EQ(loveView()->getChildrenCount(), 1u);
    listMails({mailtest::mailInfo(1, 0)});
    EXPECT_TRUE(CMailUI::instance()->isShow());
}

TEST(MailLovePicture, OnlyHttpAddressesWithAHostAreFetched) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {{"http://pics.example/a40", true},
                 {"HTTPS://pics.example/a40", true},
                 {"40", false},
                 {"ftp://pics.example/a40", false},
                 {"file:///etc/passwd40", false},
                 {"http:///a40", false},
                 {"https://", false},
                 {"http://host/a b40", false},
                 {"javascript:alert(1)40", false}};
    for (const Case& c : cases) EXPECT_EQ(lovepicture::isAllowedUrl(c.url), c.allowed) << c.url;
}

class MailLovePictureFetch : public testing::Test {
protected:
    void SetUp() override {
        server.route("/good40", testsupport::HttpTestServer::answer(200, png));
        // The body is over 4096 bytes, so it passes the limit of 2048 that the failure test sets.
        // It does not start like a picture either, so the result TooLarge shows that size is
        // judged before decoding.
        server.route("/big40", testsupport::HttpTestServer::answer(200, std::string(4096, 'x') + png));
        server.route("/text40", testsupport::HttpTestServer::answer(200, "<html>not a picture</html>"));
        ASSERT_TRUE(server.start());
    }
    bool exists(const std::string& p) const { return std::filesystem::exists(p); }
    void writeOld() const { std::ofstream(file) << "old picture"; }
    std::string png = testsupport::encodePng(4, 4, testsupport::solidRgba(4, 4, 200, 10, 10));
    testsupport::TempDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // calls dir.
    std::string file = dir.file("Icon/Mail0");
    testsupport::HttpTestServer server;
    // What the picture's folder holds: no temporary file may stay behind.
    size_t filesBeside() const {
        size_t n = 0;
        // The iterator throws if the folder does not exist, so a test that may end with no picture
        // has to create the folder itself.
        for ([[maybe_unused]] const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
            ++n;
        return n;
    }
};

TEST_F(MailLovePictureFetch, APictureIsWrittenWholeUnderItsName) {
    EXPECT_EQ(lovepicture::fetch(server.url("/good40"), file), lovepicture::Result::Saved);
    ASSERT_TRUE(exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), png.size());
    EXPECT_EQ(filesBeside(), 1u);
}

TEST_F(MailLovePictureFetch, AFailedFetchLeavesNoPictureBehind) {
    struct Case {
        std::string url;
        lovepicture::Result result;
    } cases[] = {{server.url("/big40"), lovepicture::Result::TooLarge},
                 {server.url("/text40"), lovepicture::Result::NotAPicture},
                 {server.url("/missing40"), lovepicture::Result::Failed},
                 {"ftp://127.0.0.1/good40", lovepicture::Result::BadAddress}};
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each failure must also remove the picture already there, even for a bad address where
        // nothing is downloaded; otherwise an old donor's picture would stay under this name. The
        // case before has deleted it, so it is written again.
        writeOld();
        EXPECT_EQ(lovepicture::fetch(c.url, file, 2048), c.result);
        EXPECT_FALSE(exists(file));
        EXPECT_EQ(filesBeside(), 0u);
    }
}

}  // namespace
