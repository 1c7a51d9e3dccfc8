/*
 * Tests which picture a widget ends up with when it is given a name, and what size, down frame and
 * nine-patch rect come with it. The fixture points the resource root at a temporary folder and
 * loads one small pack into the shared image centre; the tests then write more files, ask a widget
 * for a name and read the result back from its getters. A name found in a pack shows up as a
 * render batch, one found as a single file as an icon texture. Language, texture cache and
 * nine-patch table are shared state outside the widgets, so the order of writing, loading and
 * asking matters. The last test draws a widget tree and its copy and compares the pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BatchTestEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/ImageWriter.h"
#include "support/LanguagePools.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace UI_draw_widget_image_test {

using batchtest::BatchTest;
using testsupport::buiFrame;

namespace {

ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

// Makes `language` current without any pool files.
void useLanguage(Language language) {
    testsupport::answerPoolsPresent(language);
    // A fatal assertion in a helper ends only the helper, so the calling test goes on after a
    // failure here.
    ASSERT_TRUE(ChangeLanguage(language, false));
}

// The widget starts at 7 by 9, a size that no picture here has, so a test can tell a kept size
// from one taken from an image.
class WidgetImageTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        // Must come before any load: the names passed to the image centre and the widgets are
        // relative to this root.
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
        useLanguage(LT_CHS);
        // A pack with a button, its down frame and a plain panel.
        write("UI/LRes.bui", testsupport::encodeBui({buiFrame("btn_ok.png", 0, 0, 120, 48),
                                                     buiFrame("btn_ok_down.png", 0, 48, 124, 52),
                                                     buiFrame("panel.png", 0, 100, 30, 30)}));
        // The frame list and its sheet share the stem UI/LRes, and both are on disk before the
        // pack is loaded.
        write("UI/LRes.pvr.ccz",
              testsupport::encodePvrCcz(128, 128, testsupport::solidRgba(128, 128, 255, 0, 0)));
        ASSERT_NE(center()->LoadResource("UI/LRes.bui"), nullptr);
        w = UI::node();
        // The fixture's own reference, given back in TearDown.
        w->retain();
        w->setSize(7, 9);
    }
    void TearDown() override {
        // The widget goes first because it can still point at frame records that belong to the
        // image centre.
        eng::safeRelease(w);
        center()->UnInitialize();
        // Undoes the switch to LT_CHT that some tests make.
        useLanguage(LT_CHS);
        BatchTest::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(tmp.file(name), bytes));
    }
    // Writes a picture of one colour. Tests recognise which file was loaded by its width and
    // height.
    void picture(const std::string& name, int width, int height) {
        write(name,
              testsupport::encodePvrCcz(width, height, testsupport::solidRgba(width, height, 0, 0, 255)));
    }

    testsupport::TempDir tmp;
    UI* w = nullptr;
};

TEST_F(WidgetImageTest, PackFrameWithDownFrameAndSize) {
    // With true the widget takes the picture's size. The 120 by 48 comes from the normal frame,
    // not from the down frame of 124 by 52.
    w->setImage("btn_ok.png", true);
    // Frames are looked up without their extension. The comparison is between pointers: the widget
    // holds the centre's own record, not a copy.
    ASSERT_EQ(w->getRenderBatch(), center()->GetRenderBatch("btn_ok"));
    EXPECT_EQ(w->getDownRenderBatch(), center()->GetRenderBatch("btn_ok_down"));
    EXPECT_EQ(w->getWidth(), 120);
    EXPECT_EQ(w->getHeight(), 48);
    EXPECT_EQ(w->getIconTex(), nullptr);

    UI* keep = UI::node();
    keep->setSize(5, 5);
    keep->setImage("panel.png", false);
    EXPECT_EQ(keep->getRenderBatch(), center()->GetRenderBatch("panel"));
    EXPECT_EQ(keep->getDownRenderBatch(), nullptr);
    EXPECT_EQ(keep->getWidth(), 5);

    keep->setImage("", true);  // nothing changes
    EXPECT_EQ(keep->getRenderBatch(), center()->GetRenderBatch("panel"));
    EXPECT_EQ(keep->getWidth(), 5);
}

TEST_F(WidgetImageTest, LayoutRecordsWithoutKeepSizeTakeTheImageSize) {
    UIData r;
    r.name = "ok";
    r.type = UIType_Button;
    r.width = 10;
    r.height = 10;
    r.image = "btn_ok.png";
    // With 0 the record's 10 by 10 gives way to the frame's 120 by 48; with 1, below, it stays.
    r.keepSize = 0;
    UI* resized = r.createUI();
    EXPECT_EQ(resized->getWidth(), 120);
    EXPECT_EQ(resized->getHeight(), 48);
    r.keepSize = 1;
    UI* kept = r.createUI();
    EXPECT_EQ(kept->getWidth(), 10);
    EXPECT_EQ(kept->getRenderBatch(), center()->GetRenderBatch("btn_ok"));
}

TEST_F(WidgetImageTest, SingleFilesComeFromTheLanguageFolderOfOrigin) {
    useLanguage(LT_CHT);
    // Both files answer to bg.png, and their sizes differ, so a width of 16 proves that the
    // language's own folder wins over plain Origin.
    picture("Origin/cht/bg.pvr.ccz", 16, 8);
    picture("Origin/bg.pvr.ccz", 4, 4);
    w->setImage("bg.png", false);
    EXPECT_EQ(w->getRenderBatch(), nullptr);
    ASSERT_NE(w->getIconTex(), nullptr);
    EXPECT_EQ(w->getIconTex()->getPixelsWide(), 16);
    EXPECT_EQ(w->getWidth(), 7);  // size kept
    // Asking again for the picture already held still applies its size.
    w->setImage("bg.png", true);
    EXPECT_EQ(w->getWidth(), 16);
    EXPECT_EQ(w->getHeight(), 8);
}

TEST_F(WidgetImageTest, TheWenStepAsksForThePvrCczFormOfItsPath) {
    write("Origin/wen/photo.wen", testsupport::encodeJpeg(8, 4, testsupport::solidRgba(8, 4, 0, 255, 0)));
    w->setImage("photo.png", true);
    // The full path form turns every extension into ".pvr.ccz": the .wen file is not found.
    EXPECT_EQ(w->getIconTex(), nullptr);
    picture("Origin/wen/photo.pvr.ccz", 8, 4);
    // The same widget asks for the same name again: the earlier miss does not stop it from finding
    // the file now.
    w->setImage("photo.png", true);
    ASSERT_NE(w->getIconTex(), nullptr);
    EXPECT_EQ(w->getWidth(), 8);
}

TEST_F(WidgetImageTest, FullPathsAreCutAtTheirFirstDot) {
    picture("Icon/a.pvr.ccz", 6, 6);
    // Everything from the first dot on is replaced, so Icon/a.b.png becomes Icon/a.pvr.ccz and the
    // ".b" is lost.
    w->setImageByFullPath("Icon/a.b.png", true);
    ASSERT_NE(w->getIconTex(), nullptr);
    EXPECT_EQ(w->getWidth(), 6);
    // Unsafe names load nothing.
    picture("secret.pvr.ccz", 6, 6);
    UI* bad = UI::node();
    bad->setImageByFullPath("UI/../secret.png", true);
    EXPECT_EQ(bad->getIconTex(), nullptr);
    // The real path keeps its extension.
    picture("Icon/c.pvr.ccz", 2, 3);
    bad->setImageUseRealPath("Icon/c.pvr.ccz", true);
    ASSERT_NE(bad->getIconTex(), nullptr);
    EXPECT_EQ(bad->getHeight(), 3);
}

TEST_F(WidgetImageTest, NinePatchFilesAreParsedAndCachedForTheRun) {
    // The text gives left, top, right, bottom, and the rect holds origin and size: 10,12,50,40
    // gives a width of 50 - 10 = 40 and a height of 40 - 12 = 28. A fifth number is ignored; minus
    // signs, spaces and line breaks are dropped, so "5 0" reads as 50. Missing numbers count as 0,
    // hence 0 - 3 = -3 and 0 - 4 = -4 for "3,4", which is still valid.
    const struct {
        const char* image;
        const char* text;
        bool valid;
        eng::Rect rect;
    } cases[] = {
        {"n1.png", "10, 12, 50, 40", true, eng::Rect(10, 12, 40, 28)},
        {"n2.png", "10,12,50,40,99", true, eng::Rect(10, 12, 40, 28)},
        {"n3.png", "-10,\n12 ,5 0,40", true, eng::Rect(10, 12, 40, 28)},
        {"n4.png", "3,4", true, eng::Rect(3, 4, -3, -4)},
        {"n5.png", "", false, eng::Rect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        std::string txt = std::string("UI/") + c.image;
        // UI/n1.png becomes UI/n1.txt, which is both the file's path and its key in the table.
        txt.replace(txt.size() - 3, 3, "txt");
        write(txt, c.text);
        UI* ui = UI::node();
        // No picture of this name exists in any pack or folder; the nine-patch text is read all
        // the same.
        ui->setImage(c.image, false);
        ASSERT_EQ(ui->getRect9() != nullptr, c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(ui->getRect9()->origin.x, c.rect.origin.x);
            EXPECT_FLOAT_EQ(ui->getRect9()->origin.y, c.rect.origin.y);
            EXPECT_FLOAT_EQ(ui->getRect9()->size.width, c.rect.size.width);
            EXPECT_FLOAT_EQ(ui->getRect9()->size.height, c.rect.size.height);
        }
        // Invalid results are kept in the table too. The count is checked first because operator[]
        // on the next line would add a missing key.
        ASSERT_EQ(UI::m_sRect9Datatable.count(txt), 1u);
        EXPECT_EQ(UI::m_sRect9Datatable[txt].valid, c.valid);
    }
    // Read once: a changed file is not read again, and a file that was missing stays missing.
    write("UI/n1.txt", "1,1,2,2");
    // A new widget, so its rect can only come from the table: the rewritten file would give a
    // width of 2 - 1 = 1, not 40.
    UI* again = UI::node();
    again->setImage("n1.png", false);
    ASSERT_NE(again->getRect9(), nullptr);
    EXPECT_FLOAT_EQ(again->getRect9()->size.width, 40.f);
    UI* none = UI::node();
    // This first ask records that the file is absent. As the table outlives the test, each
    // nine-patch test needs names that no other test uses.
    none->setImage("missing9.png", false);
    write("UI/missing9.txt", "1,1,2,2");
    none->setImage("missing9.png", false);
    EXPECT_EQ(none->getRect9(), nullptr);
}

// Unlike nine-patch texts, a missing picture must not stay missing: each case looks once, lets the
// picture arrive in its own way, and looks again.
TEST_F(WidgetImageTest, APictureFoundNowhereIsLookedForAgainOnceItMayHaveArrived) {
    const struct {
        const char* what;
        const char* image;
        std::function<void()> arrive;
        bool frame;  // arrives as a pack frame, else as a single picture
    } cases[] = {
        {"a pack with its frame", "late1.png",
         [] { ASSERT_NE(center()->LoadResource("UI/LoadingRes.bui"), nullptr); }, true},
        {"its file written", "late2.png", [this] { picture("Origin/late2.pvr.ccz", 4, 4); }, false},
        {"a texture cached under its path", "late3.png",
         [] {
             // No file of this name is written, so only the texture cache can supply it. The key
             // is the full path form of late3.png.
             eng::Texture2D* tex = batchtest::solidTexture(4, 4, 1, 2, 3, 255, false);
             ASSERT_TRUE(eng::TextureCache::getInstance()->addTexture(tex, "Origin/late3.pvr.ccz"));
             tex->release();
         },
         false},
        // Written before the first look, under a language whose folder it is not in.
        {"the language switched", "late4.png", [] { useLanguage(LT_CHT); }, false},
    };
    // Every file but the one that arrives by its writing is written before the first look.
    write("UI/LoadingRes.bui", testsupport::encodeBui({buiFrame("late1.png", 0, 0, 8, 8)}));
    write("UI/LoadingRes.pvr.ccz",
          testsupport::encodePvrCcz(16, 16, testsupport::solidRgba(16, 16, 0, 255, 0)));
    // The pack's texture is cached already: its loading only registers frames.
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->addImage("UI/LoadingRes.pvr.ccz");
    ASSERT_NE(sheet, nullptr);
    sheet->release();
    picture("Origin/cht/late4.pvr.ccz", 4, 4);
    // The other language's pool files too, so that switching writes no file.
    testsupport::answerPoolsPresent(LT_CHT);
    // The language switch stays in force once made, so it is the last case and the others run
    // under LT_CHS.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UI* before = UI::node();
        before->setImage(c.image, false);
        ASSERT_EQ(before->getRenderBatch(), nullptr);
        ASSERT_EQ(before->getIconTex(), nullptr);
        c.arrive();
        // A second widget, so that nothing held by the first can account for the result.
        UI* after = UI::node();
        after->setImage(c.image, false);
        EXPECT_EQ(after->getRenderBatch() != nullptr, c.frame);
        EXPECT_EQ(after->getIconTex() != nullptr, !c.frame);
    }
}

TEST_F(WidgetImageTest, APictureFoundNowhereAskedAgainLeavesTheWidgetAsTheFirstAsk) {
    // No picture of its own, but a down frame of the name its last step asked for.
    write("UI/LoadingRes.bui", testsupport::encodeBui({buiFrame("lone_down.png", 0, 0, 8, 8)}));
    write("UI/LoadingRes.pvr.ccz",
          testsupport::encodePvrCcz(16, 16, testsupport::solidRgba(16, 16, 0, 255, 0)));
    ASSERT_NE(center()->LoadResource("UI/LoadingRes.bui"), nullptr);
    write("UI/lone.txt", "1,2,5,6");
    picture("Icon/held.pvr.ccz", 3, 3);
    // The first pass meets the miss for the first time, the second asks for a name already known
    // to be missing. Each uses a fresh widget, and both must end in the same state.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        UI* ui = UI::node();
        // Gives the widget a picture to lose; otherwise the null icon texture below would prove
        // nothing.
        ui->setImageByFullPath("Icon/held.png", false);
        ASSERT_NE(ui->getIconTex(), nullptr);
        ui->setImage("lone.png", true);
        EXPECT_EQ(ui->getRenderBatch(), nullptr);
        EXPECT_EQ(ui->getIconTex(), nullptr);  // the held picture is let go
        EXPECT_EQ(ui->getDownRenderBatch(), center()->GetRenderBatch("lone_down"));
        // Needed beside the comparison above, which would also pass if both sides were null.
        EXPECT_NE(ui->getDownRenderBatch(), nullptr);
        // The widget never had a size, and the 8 by 8 down frame does not lend it one.
        EXPECT_EQ(ui->getWidth(), 0);
        ASSERT_NE(ui->getRect9(), nullptr);
        // From 1,2,5,6: 5 - 1 = 4.
        EXPECT_FLOAT_EQ(ui->getRect9()->size.width, 4.f);
    }
}

TEST_F(WidgetImageTest, SubImageIsCentredAndIgnoresTouches) {
    w->setSize(100, 100);
    EXPECT_EQ(w->setSubImage(5, ""), nullptr);
    EXPECT_EQ(w->getChildByTag(5), nullptr);
    picture("Icon/ic.pvr.ccz", 64, 64);
    UI* icon = w->setSubImage(5, "Icon/ic.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(w->getChildByTag(5), icon);
    // Centred in the parent: (100 - 64) / 2 = 18.
    EXPECT_FLOAT_EQ(icon->getPosition().x, 18.f);
    EXPECT_FLOAT_EQ(icon->getPosition().y, 18.f);
    EXPECT_TRUE(icon->isIgnoreTouch());
    EXPECT_EQ(icon->getWidth(), 64);
    EXPECT_EQ(w->setSubImage(5, ""), nullptr);
    EXPECT_FALSE(icon->isVisible());
    // The child had only been hidden, so the same pointer comes back and is shown again. It leaves
    // the parent only with rermoveImag.
    EXPECT_EQ(w->setSubImage(5, "Icon/ic.png"), icon);
    EXPECT_TRUE(icon->isVisible());
    w->rermoveImag(5);
    EXPECT_EQ(w->getChildByTag(5), nullptr);
}

TEST_F(WidgetImageTest, IconTexturesAndSharedFrameWindows) {
    eng::Texture2D* tex = batchtest::solidTexture(10, 20, 1, 2, 3, 255, false);
    w->setIconTex(tex, true);
    EXPECT_EQ(w->getWidth(), 10);
    // One reference is the test's, the other the widget's. Clearing the icon drops the widget's
    // but leaves the width at 10, even with true.
    EXPECT_EQ(tex->getReferenceCount(), 2u);
    w->setIconTex(nullptr, true);
    EXPECT_EQ(w->getIconTex(), nullptr);
    EXPECT_EQ(w->getWidth(), 10);
    EXPECT_EQ(tex->getReferenceCount(), 1u);
    tex->release();

    w->setImage("btn_ok.png", true);
    // Shrinks the down frame to the normal frame's size around its centre. It lies at (0, 48) with
    // 124 by 52, so x becomes 0 + (124 - 120) / 2 = 2 and y becomes 48 + (52 - 48) / 2 = 50. The
    // change is made in the centre's record itself.
    w->needReCalDownTex();
    RenderBatchData* down = center()->GetRenderBatch("btn_ok_down");
    EXPECT_EQ(down->mWidth, 120);
    EXPECT_EQ(down->mHeight, 48);
    EXPECT_EQ(down->mX, 2);
    EXPECT_EQ(down->mY, 50);
    w->needReCalDownTex();  // equal sizes now: nothing moves
    EXPECT_EQ(down->mX, 2);

    UI* other = UI::node();
    other->setImage("panel.png", false);
    w->setRenderBatch(center()->GetRenderBatch("panel"));
    // Both widgets point at the one panel record, so setting the visible part through w changes it
    // for the other as well.
    w->setImageVisibleRect(1, 101, 10, 12);
    EXPECT_EQ(w->getWidth(), 10);
    EXPECT_EQ(other->getRenderBatch()->mHeight, 12);  // the record is shared
}

// A copied tree draws as the tree it was copied from: a pack frame, a stretched nine-patch,
// a picture file of its own and a hidden widget, pixel for pixel.
TEST_F(WidgetImageTest, ACopiedTreeDrawsAsItsOriginal) {
    // A name of this test's own: the nine-patch files are read once per run.
    write("UI/copied_back.txt", "4,4,26,26");
    write("UI/Copied.bui", testsupport::encodeBui({buiFrame("copied_back.png", 0, 0, 30, 30)}));
    // Red edges round a green centre: stretched as a nine-patch, the edges keep their width.
    std::vector<uint8_t> px(32 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The 4 pixel border matches the 4,4,26,26 of the text file: in the 30 pixel frame,
            // columns 26 to 29 form the right edge.
            const bool edge = x < 4 || y < 4 || x >= 26 || y >= 26;
            px[(y * 32 + x) * 4 + 0] = edge ? 255 : 0;
            px[(y * 32 + x) * 4 + 1] = edge ? 0 : 255;
            px[(y * 32 + x) * 4 + 2] = 0;
        }
    write("UI/Copied.pvr.ccz", testsupport::encodePvrCcz(32, 32, px));
    ASSERT_NE(center()->LoadResource("UI/Copied.bui"), nullptr);
    picture("Origin/face.pvr.ccz", 8, 8);
    UI* root = UI::node();
    root->retain();
    root->setSize(60, 50);
    root->setPosition(2, 3);
    UI* back = UI::node();
    back->setSize(56, 40);
    back->setImage("copied_back.png", false);
    UI* button = UI::node();
    button->setPosition(10, 30);
    button->setImage("btn_ok.png", true);
    // Set after the image, since setImage with true would replace it with 120 by 48.
    button->setSize(20, 10);
    UI* face = UI::node();
    face->setPosition(40, 5);
    face->setImage("face.png", true);
    UI* hidden = UI::node();
    hidden->setSize(60, 50);
    // As large as the root and added last, so it would show in the picture if the copy lost the
    // hidden flag.
    hidden->setImage("panel.png", false);
    hidden->setVisible(false);
    for (UI* child : {back, button, face, hidden}) root->addChild(child);
    // Makes sure the nine-patch and the single file were really found; without them both trees
    // would lack the same parts and still match.
    ASSERT_NE(back->getRect9(), nullptr);
    ASSERT_NE(face->getIconTex(), nullptr);

    UI* copy = root->copyPlainTree();
    ASSERT_NE(copy, nullptr);
    copy->retain();
    // Inside this test the lambda hides the fixture's picture(). It draws a tree in a frame of its
    // own, flushing the batch before the frame ends, and returns the 64 by 64 pixels.
    auto picture = [&](UI* tree) {
        frame([tree] {
            tree->visit();
            batch()->flush();
        });
        std::vector<testsupport::RGBA> px;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) px.push_back(at(x, y));
        return px;
    };
    const std::vector<testsupport::RGBA> original = picture(root);
    // The root ends at x = 2 + 60 = 62, so (63, 63) is background. Two empty pictures would
    // otherwise pass the comparison below.
    EXPECT_FALSE(at(10, 10) == at(63, 63));  // something was drawn
    EXPECT_TRUE(picture(copy) == original);
    eng::safeRelease(copy);
    eng::safeRelease(root);
}

}  // namespace

}  // namespace UI_draw_widget_image_test
