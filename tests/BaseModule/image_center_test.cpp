/*
 * Checks how packs on disk become frames that are found by name or batch id, and how those frames
 * hold their textures. A test writes frame tables (.bui) and pictures (.pvr.ccz or .wen) into a
 * temporary folder, which the fixture makes the resource root, then loads them through the image
 * center and reads the frames back. The center, the texture cache, the resource root and the
 * language are shared by the whole process. The fixture therefore initializes the center and
 * selects LT_CHS before a test, and shuts the center down and selects LT_CHS again after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/LanguagePools.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

using testsupport::buiFrame;
using testsupport::BuiFrame;
using testsupport::GLTestContext;

namespace {

// Makes `language` current without any pool files.
void useLanguage(Language language) {
    // Must come first: ChangeLanguage is asserted to succeed although no pool file has been
    // written.
    testsupport::answerPoolsPresent(language);
    ASSERT_TRUE(ChangeLanguage(language, false));
}

class ImageCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, but TearDown still runs.
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
        useLanguage(LT_CHS);
    }
    void TearDown() override {
        center()->UnInitialize();
        // The language outlives the test, so one that switched to LT_CHT must not leave it to the
        // next.
        useLanguage(LT_CHS);
    }
    static ImageCenter* center() { return Singleton<ImageCenter, Tag_Singleton_Auto>::instance(); }

    void write(const std::string& name, const std::string& bytes) {
        // ASSERT_TRUE returns from this helper alone; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(testsupport::writeFile(tmp.file(name), bytes));
    }
    void texture(const std::string& name, int w, int h, uint8_t r = 255) {
        write(name, testsupport::encodePvrCcz(w, h, testsupport::solidRgba(w, h, r, 0, 0)));
    }

    // Members are destroyed after TearDown and in reverse order, so the GL context is still there
    // while the center shuts down, and tmp goes before it.
    GLTestContext gl{8, 8};
    testsupport::TempDir tmp;
};

TEST_F(ImageCenterTest, SingleTexturePackSharesOneTextureAcrossItsFrames) {
    BuiFrame trimmed = buiFrame("ui/btn_ok.png", 10, 20, 100, 40);
    trimmed.offsetX = 3, trimmed.offsetY = 5, trimmed.fullWidth = 110, trimmed.fullHeight = 50;
    // A frame is registered without its folder and without anything from the first dot on:
    // "ui/sub/btn_ok_down.x.png" is found below as "btn_ok_down".
    write("UI/LRes.bui", testsupport::encodeBui({trimmed, buiFrame("ui/sub/btn_ok_down.x.png", 0, 0, 8, 8)}));
    texture("UI/LRes.pvr.ccz", 128, 64);

    ImageResource* pack = center()->LoadResource("UI/LRes.bui");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    // A table pack is known by its bare stem, not by the path it was loaded from.
    EXPECT_TRUE(center()->isLoaded("LRes"));
    EXPECT_FALSE(center()->isLoaded("UI/LRes.bui"));
    EXPECT_EQ(pack->GetHeaderA(), 1);
    EXPECT_EQ(pack->GetHeaderB(), 2);

    // The look-up drops folder and extension too. The table says "ui/", the request
    // "UI/LoadingRes/", and both come down to "btn_ok".
    RenderBatchData* ok = center()->GetRenderBatch("UI/LoadingRes/btn_ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->mName, "btn_ok");
    EXPECT_EQ(ok->mX, 10);
    EXPECT_EQ(ok->mY, 20);
    EXPECT_EQ(ok->mOffsetX, 3);
    EXPECT_EQ(ok->mOffsetY, 5);
    EXPECT_EQ(ok->mWidth, 100);
    EXPECT_EQ(ok->mHeight, 40);
    EXPECT_EQ(ok->mFullWidth, 110);
    EXPECT_EQ(ok->mFullHeight, 50);
    // Frames from a table carry 0 here; one-image packs made from a lone picture carry 1.
    EXPECT_EQ(ok->mAutoRelease, 0);
    ASSERT_NE(ok->mTexture, nullptr);
    EXPECT_EQ(center()->GetRenderBatch(ok->mBatchID), ok);

    RenderBatchData* down = center()->GetRenderBatch("btn_ok_down");
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->mTexture, ok->mTexture);
    // Sharing a texture does not mean sharing a handle: each of the two frames has its own id.
    EXPECT_NE(down->mBatchID, ok->mBatchID);
    // The cache's reference and one per frame.
    EXPECT_EQ(ok->mTexture->getReferenceCount(), 3u);
    EXPECT_EQ(center()->GetRenderBatch("missing"), nullptr);
    EXPECT_EQ(center()->GetRenderBatch(-5), nullptr);
}

TEST_F(ImageCenterTest, PagedPackDrawsFromItsPagesAndKeepsHandlesAcrossUnloadAndReload) {
    // The 1024 is the table's square size, which makes this a paged pack: its pictures come from
    // Big_0, Big_1 and Big_2 instead of one Big.pvr.ccz. The frame's y of 1500 lies beyond the
    // first 1024 pixels.
    write("ImageCenter/Big.bui", testsupport::encodeBui({buiFrame("a.png", 0, 1500, 16, 16)}, 1024));
    for (int i = 0; i < 3; ++i) texture("ImageCenter/Big_" + std::to_string(i) + ".pvr.ccz", 4, 4);

    ImageResource* pack = center()->LoadResource("ImageCenter/Big.bui");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetSquareSize(), 1024);
    ASSERT_EQ(pack->GetTextureContainer().size(), 3u);
    RenderBatchData* a = center()->GetRenderBatch("a");
    ASSERT_NE(a, nullptr);
    // In a paged pack the frame has no texture of its own. It points to the pack, whose container
    // holds the pages.
    EXPECT_EQ(a->mTexture, nullptr);
    EXPECT_EQ(a->mResource, pack);
    const int id = a->mBatchID;

    EXPECT_EQ(center()->LoadResource("ImageCenter/Big.bui"), pack);  // untouched while loaded
    // Unloading empties the pack and cuts the frame's link to it, but keeps both objects, so
    // pointers and ids held by callers stay good for the reload below.
    center()->UnLoadResource("ImageCenter/Big.bui");
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    EXPECT_TRUE(pack->GetTextureContainer().empty());
    EXPECT_EQ(a->mResource, nullptr);
    EXPECT_EQ(center()->GetRenderBatch("a"), a);  // frames stay registered

    EXPECT_EQ(center()->LoadResource("ImageCenter/Big.bui"), pack);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    EXPECT_EQ(pack->GetTextureContainer().size(), 3u);
    // The reload fills the same objects again: same pack, same frame, same id, with only the link
    // restored.
    EXPECT_EQ(a->mResource, pack);
    EXPECT_EQ(a->mBatchID, id);
    EXPECT_EQ(center()->GetRenderBatch("a"), a);
}

TEST_F(ImageCenterTest, ReloadWithoutTexturesLeavesThePackUnloaded) {
    write("UI/P.bui", testsupport::encodeBui({buiFrame("f.png", 0, 0, 4, 4)}));
    texture("UI/P.pvr.ccz", 4, 4);
    ImageResource* pack = center()->LoadResource("UI/P.bui");
    ASSERT_NE(pack, nullptr);
    RenderBatchData* f = center()->GetRenderBatch("f");
    center()->UnLoadAllResource();
    EXPECT_EQ(f->mTexture, nullptr);
    // The cache still holds the picture; drop it and the file so nothing can be found.
    eng::TextureCache::getInstance()->removeAllTextures();
    std::remove(tmp.file("UI/P.pvr.ccz").c_str());
    // A pack that is already registered is returned even when its picture cannot be found, so a
    // caller must look at the state and not just for null. A first load without a picture returns
    // null instead.
    EXPECT_EQ(center()->LoadResource("UI/P.bui"), pack);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    EXPECT_EQ(f->mTexture, nullptr);
}

// The first function inserts the language folder after the first slash, so "Origin/wen/..."
// becomes "Origin/cht/wen/...". The second puts the suffix before the file name's extension and
// ignores a dot in a folder: "a.b/c.d" becomes "a.b/c_kor.d". A path without a slash, or a file
// name without a dot, comes back unchanged from the function that needs it, and LT_CHS changes
// neither form.
TEST_F(ImageCenterTest, LanguageFoldersAndSuffixes) {
    const struct {
        Language language;
        const char* in;
        const char* folder;
        const char* suffix;
    } cases[] = {
        {LT_CHS, "ImageCenter/Loading.bui", "ImageCenter/Loading.bui", "ImageCenter/Loading.bui"},
        {LT_CHT, "ImageCenter/Loading.bui", "ImageCenter/cht/Loading.bui", "ImageCenter/Loading_cht.bui"},
        {LT_CHT, "Origin/wen/LoadImage2.wen", "Origin/cht/wen/LoadImage2.wen",
         "Origin/wen/LoadImage2_cht.wen"},
        {LT_KOR, "a.b/c.d", "a.b/kor/c.d", "a.b/c_kor.d"},
        {LT_VN, "noslash.png", "noslash.png", "noslash_vn.png"},
        {LT_YHZ, "Icon/nodot", "Icon/yhz/nodot", "Icon/nodot"},
    };
    for (const auto& c : cases) {
        useLanguage(c.language);
        EXPECT_EQ(MakeLocalResourcePath(c.in), c.folder) << c.in;
        EXPECT_EQ(MakeLocalResourcePath2(c.in), c.suffix) << c.in;
    }
}

TEST_F(ImageCenterTest, LoadResourcePicksTheLanguageFolderOnlyUnderItsRoots) {
    // Both variants of HRes exist with differently named frames, so the frame that can be found
    // tells which file was read.
    write("ImageCenter/cht/HRes.bui", testsupport::encodeBui({buiFrame("cht_only.png", 0, 0, 2, 2)}));
    texture("ImageCenter/cht/HRes.pvr.ccz", 2, 2);
    write("ImageCenter/HRes.bui", testsupport::encodeBui({buiFrame("plain_only.png", 0, 0, 2, 2)}));
    texture("ImageCenter/HRes.pvr.ccz", 2, 2);
    write("UI/Panel.bui", testsupport::encodeBui({buiFrame("panel.png", 0, 0, 2, 2)}));
    texture("UI/Panel.pvr.ccz", 2, 2);

    useLanguage(LT_CHT);
    ASSERT_NE(center()->LoadResource("ImageCenter/HRes.bui"), nullptr);
    // The language folder does not become part of the pack's name.
    EXPECT_TRUE(center()->isLoaded("HRes"));
    EXPECT_NE(center()->GetRenderBatch("cht_only"), nullptr);
    EXPECT_EQ(center()->GetRenderBatch("plain_only"), nullptr);
    // Other roots are read as they are, with no language folder.
    EXPECT_NE(center()->LoadResource("UI/Panel.bui"), nullptr);
    // No fall-back to the plain path when the variant is missing.
    write("Icon/Only.bui", testsupport::encodeBui({buiFrame("icon_plain.png", 0, 0, 2, 2)}));
    texture("Icon/Only.pvr.ccz", 2, 2);
    // Icon is one of the language roots, so under LT_CHT the file wanted is Icon/cht/Only.bui,
    // which was never written.
    EXPECT_EQ(center()->LoadResource("Icon/Only.bui"), nullptr);
    EXPECT_EQ(center()->GetRenderBatch("icon_plain"), nullptr);
    EXPECT_EQ(center()->LoadLocalResource2("Icon/Only.bui"), nullptr);  // Icon/Only_cht.bui
}

// The same root that gets a "cht" folder under LT_CHT is read as given under LT_CHS, which SetUp
// has selected.
TEST_F(ImageCenterTest, DefaultLanguageReadsThePlainPath) {
    write("ImageCenter/HRes.bui", testsupport::encodeBui({buiFrame("plain_only.png", 0, 0, 2, 2)}));
    texture("ImageCenter/HRes.pvr.ccz", 2, 2);
    ASSERT_NE(center()->LoadResource("ImageCenter/HRes.bui"), nullptr);
    EXPECT_NE(center()->GetRenderBatch("plain_only"), nullptr);
}

TEST_F(ImageCenterTest, BrokenFrameTablesAreDroppedWholeAndNeverReadPastTheirEnd) {
    const std::string good =
        testsupport::encodeBui({buiFrame("one.png", 0, 0, 2, 2), buiFrame("two.png", 2, 0, 2, 2)});
    std::string zeroFrames = testsupport::encodeBui({buiFrame("one.png", 0, 0, 2, 2)});
    // The frame count sits at byte 4 + 9 + 12 = 25. Each patch below overwrites exactly its four
    // bytes, so the file keeps its length and the count alone is wrong.
    const size_t countAt = 4 + 9 + 12;  // name length, "pack.png\0", A, B, square
    // The explicit length is needed: built from the literal alone, the string would end at the
    // first zero byte and be empty.
    zeroFrames.replace(countAt, 4, std::string("\0\0\0\0", 4));
    std::string negative = zeroFrames;
    // Read as a signed 32-bit number this is -1.
    negative.replace(countAt, 4, std::string("\xff\xff\xff\xff", 4));
    std::string hugeCount = zeroFrames;
    // The bytes are little-endian, so this is 0x7fffffff = 2147483647 frames in a file that holds
    // one.
    hugeCount.replace(countAt, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string hugeName = good;
    // The first four bytes are the length of the pack name. This value is 0xfffffff0, or -16 when
    // read as signed.
    hugeName.replace(0, 4, std::string("\xf0\xff\xff\xff", 4));
    const std::string longName = testsupport::encodeBui({buiFrame(std::string(512, 'n'), 0, 0, 2, 2)});
    // The 4000 widens the name field, while the name in it stays "ok.png".
    const std::string longField =
        testsupport::encodeBui({buiFrame("ok.png", 0, 0, 2, 2)}, 0, "pack.png", 1, 2, 4000);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut short", good.substr(0, 10)},
        {"last record cut short", good.substr(0, good.size() - 1)},
        {"second record cut in its name", good.substr(0, good.size() - 24)},
        {"no frames", zeroFrames},
        {"negative count", negative},
        {"count larger than the file", hugeCount},
        {"name length past the end", hugeName},
        {"name of 512 characters", longName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting the center for each case keeps frames of the case before from being found or
        // counted.
        center()->UnInitialize();
        center()->Initialize();
        write("UI/Bad.bui", c.bytes);
        texture("UI/Bad.pvr.ccz", 4, 4);
        ImageResource* pack = center()->LoadResource("UI/Bad.bui");
        // The texture alone still makes a one-image pack.
        ASSERT_NE(pack, nullptr);
        // One frame means the broken table added nothing; its name comes from the file's stem, not
        // from a record.
        ASSERT_EQ(pack->GetRenderBatches().size(), 1u);
        EXPECT_EQ(pack->GetRenderBatches()[0]->mName, "Bad");
        EXPECT_EQ(pack->GetRenderBatches()[0]->mAutoRelease, 1);
        // In some cases the record "one" is complete and only a later one is cut, yet it must not
        // be registered either.
        EXPECT_EQ(center()->GetRenderBatch("one"), nullptr);
        EXPECT_EQ(center()->GetRenderBatchCount(), 1u);
    }
    // A long name field holding a short name is fine.
    center()->UnInitialize();
    center()->Initialize();
    write("UI/Wide.bui", longField);
    texture("UI/Wide.pvr.ccz", 4, 4);
    ASSERT_NE(center()->LoadResource("UI/Wide.bui"), nullptr);
    EXPECT_NE(center()->GetRenderBatch("ok"), nullptr);
}

TEST_F(ImageCenterTest, APackWithoutTexturesFailsAndUnregistersItsFrames) {
    write("UI/NoTex.bui", testsupport::encodeBui({buiFrame("lonely.png", 0, 0, 2, 2)}));
    // The table itself is good. The load fails for want of a picture, and the frame read from the
    // table must go with it, or "lonely" would still be found with nothing to draw.
    EXPECT_EQ(center()->LoadResource("UI/NoTex.bui"), nullptr);
    EXPECT_EQ(center()->GetRenderBatch("lonely"), nullptr);
    EXPECT_EQ(center()->GetRenderBatchCount(), 0u);
    EXPECT_EQ(center()->GetResourceCount(), 0u);
    EXPECT_EQ(center()->LoadResource("UI/Nothing.bui"), nullptr);
}

TEST_F(ImageCenterTest, UnsafePathsAreRefused) {
    // A picture of this name does exist, so a path that was merely cut down to its file name would
    // load it and fail the test.
    texture("x.pvr.ccz", 2, 2);
    for (const char* p : {"../x.pvr.ccz", "UI/../x.pvr.ccz", "/etc/x.pvr.ccz", ""}) {
        EXPECT_EQ(center()->LoadResource(p), nullptr) << p;
        EXPECT_EQ(center()->GetIconRenderBatch(p), nullptr) << p;
    }
    // Just a whole ".." between slashes is refused; dots inside a folder or file name are allowed.
    EXPECT_TRUE(IsSafeResourcePath("UI/..x/a..b.png"));
    EXPECT_EQ(center()->GetResourceCount(), 0u);
}

TEST_F(ImageCenterTest, SameFrameNameInTwoPacksFindsTheLaterOne) {
    write("UI/A.bui", testsupport::encodeBui({buiFrame("dup.png", 0, 0, 2, 2)}));
    texture("UI/A.pvr.ccz", 2, 2);
    write("UI/B.bui", testsupport::encodeBui({buiFrame("dup.png", 1, 1, 1, 1)}));
    texture("UI/B.pvr.ccz", 2, 2);
    ImageResource* a = center()->LoadResource("UI/A.bui");
    ImageResource* b = center()->LoadResource("UI/B.bui");
    ASSERT_TRUE(a && b);
    // The name leads to the frame registered last, while the earlier one can still be reached by
    // its id.
    EXPECT_EQ(center()->GetRenderBatch("dup"), b->GetRenderBatches()[0]);
    EXPECT_EQ(center()->GetRenderBatch(a->GetRenderBatches()[0]->mBatchID), a->GetRenderBatches()[0]);
    // Removing a frame drops the entry under its name, even though "dup" led to the other pack's
    // frame by then.
    center()->RemoveRenderBatch(a->GetRenderBatches()[0]);
    EXPECT_EQ(center()->GetRenderBatch("dup"), nullptr);
}

TEST_F(ImageCenterTest, IconsLoadAsOneImagePacksFromEitherForm) {
    texture("chouqian.pvr.ccz", 6, 4);
    // The .wen file holds plain JPEG data.
    write("photo.wen", testsupport::encodeJpeg(8, 2, testsupport::solidRgba(8, 2, 0, 0, 255)));

    // The request says .png while the file on disk is chouqian.pvr.ccz: the stem is what counts,
    // and the size 6 x 4 is taken from the picture.
    RenderBatchData* icon = center()->GetIconRenderBatch("chouqian.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->mName, "chouqian");
    EXPECT_EQ(icon->mAutoRelease, 1);
    EXPECT_EQ(icon->mWidth, 6);
    EXPECT_EQ(icon->mFullHeight, 4);
    // Unlike a paged frame, an icon holds its texture itself and has no link to a pack.
    EXPECT_EQ(icon->mResource, nullptr);
    ASSERT_NE(icon->mTexture, nullptr);
    EXPECT_TRUE(center()->isLoaded("chouqian"));
    EXPECT_EQ(center()->GetIconRenderBatch("chouqian.png"), icon);

    // After its pack was unloaded the picture is loaded straight into the handle.
    center()->UnLoadResource("chouqian.png");
    EXPECT_EQ(icon->mTexture, nullptr);
    // The same handle is filled again, so a caller that kept the pointer sees the picture return.
    EXPECT_EQ(center()->GetIconRenderBatch("chouqian.png"), icon);
    EXPECT_NE(icon->mTexture, nullptr);

    RenderBatchData* photo = center()->GetIconRenderBatch("photo.wen");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->mWidth, 8);
    EXPECT_EQ(photo->mHeight, 2);
    EXPECT_EQ(center()->GetIconRenderBatch("absent.png"), nullptr);
}

TEST_F(ImageCenterTest, AnIconInAFolderIsLoadedOnceAndFoundAgainUnderItsStem) {
    texture("Icon/gem.pvr.ccz", 2, 2);
    ImageResource* first = center()->_LoadResource("Icon/gem.png", ERenderData_Icon);
    ASSERT_NE(first, nullptr);
    // An icon pack keeps its folder in its name and loses just the extension, unlike table packs
    // such as "LRes".
    EXPECT_TRUE(center()->isLoaded("Icon/gem"));
    EXPECT_FALSE(center()->isLoaded("gem"));
    // Asked again (icon look-ups by a folder name never find the frame, so callers do ask
    // again), it is the same pack: no second pack replaces and strands the first.
    EXPECT_EQ(center()->_LoadResource("Icon/gem.png", ERenderData_Icon), first);
    EXPECT_EQ(center()->GetIconRenderBatch("Icon/gem.png"), nullptr);
    EXPECT_EQ(center()->GetResourceCount(), 1u);
    EXPECT_EQ(center()->GetRenderBatchCount(), 1u);
}

TEST_F(ImageCenterTest, CopiedHandlesHoldTheirOwnReference) {
    texture("one.pvr.ccz", 2, 2);
    RenderBatchData* icon = center()->GetIconRenderBatch("one.png");
    ASSERT_TRUE(icon && icon->mTexture);
    eng::Texture2D* tex = icon->mTexture;
    // Counts are compared with this value, so the test does not depend on how many references the
    // cache and the icon hold.
    const unsigned before = tex->getReferenceCount();
    {
        RenderBatchData copy;
        copy = *icon;
        EXPECT_EQ(copy.mTexture, tex);
        EXPECT_EQ(copy.mName, "one");
        EXPECT_EQ(tex->getReferenceCount(), before + 1);
        RenderBatchData& self = copy;
        // Assigning a handle to itself must leave its reference in place.
        copy = self;
        RenderBatchData empty;
        // Taking over an empty handle gives up the reference held so far, which brings the count
        // back to its start.
        copy = empty;
        EXPECT_EQ(tex->getReferenceCount(), before);
        // The copy holds the texture again, so that its destructor at the closing brace has a
        // reference to release.
        copy = *icon;
    }
    EXPECT_EQ(tex->getReferenceCount(), before);
}

TEST_F(ImageCenterTest, BatchIdsAreUniqueForTheProcess) {
    write("UI/Ids.bui",
          testsupport::encodeBui({buiFrame("i1.png", 0, 0, 1, 1), buiFrame("i2.png", 0, 0, 1, 1)}));
    texture("UI/Ids.pvr.ccz", 2, 2);
    // This call uses up an id itself. If it returns 10, the two frames get 11 and 12 in table
    // order and the next call returns 13.
    const int next = ImageCenter::GenerateNewBatchID();
    ASSERT_NE(center()->LoadResource("UI/Ids.bui"), nullptr);
    EXPECT_EQ(center()->GetRenderBatch("i1")->mBatchID, next + 1);
    EXPECT_EQ(center()->GetRenderBatch("i2")->mBatchID, next + 2);
    EXPECT_EQ(ImageCenter::GenerateNewBatchID(), next + 3);
    // The flag is false while the center is up and turns true once it has been shut down.
    EXPECT_FALSE(g_RealseImageCenter);
    center()->UnInitialize();
    EXPECT_TRUE(g_RealseImageCenter);
    EXPECT_EQ(center()->GetRenderBatch("i1"), nullptr);
    // Started again so that TearDown shuts down a running center, as it does after the other
    // tests.
    center()->Initialize();
}

}  // namespace
