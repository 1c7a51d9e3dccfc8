#pragma once
// A headless GL context of kW x kH window pixels (3D projection, so that glyph positions are
// window coordinates), a resource root with the normal font "Font/ms_font.fnt" (glyphs 8 x 12
// advancing 10 on lines of 20, for printable ASCII and a few CJK characters), the battle
// texture under its name, and the engine's font settings as the game scene sets them.

#include <gtest/gtest.h>

#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "graphics/BitmapFont.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace texttest {

constexpr int kW = 256;
constexpr int kH = 128;
// Characters of the fixture font besides printable ASCII.
constexpr const char* kCjk = "\xE4\xB8\xAD\xE6\x96\x87";  // two CJK characters

inline testsupport::FontSpec fixtureFont() {
    std::string chars;
    for (char c = 0x20; c < 0x7F; ++c) chars += c;
    chars += kCjk;
    testsupport::FontSpec spec = testsupport::gridFont(chars, 8, 12, 10, 20);
    spec.glyphs[0].width = spec.glyphs[0].height = 0;  // the space draws nothing
    spec.atlasFile = "ms_font.png";
    return spec;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director* director = eng::Director::getInstance();
        director->setOpenGLView(view);
        director->setProjection(eng::kProjection3D);
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        ASSERT_TRUE(testsupport::writeFont(dir.file("Font/ms_font.fnt"), fixtureFont()));
        eng::BMFontGlobal::setGlobalFontName("Font/ms_font.fnt");
        eng::BMFontGlobal::setUnknownCharString("*");
        // The battle texture: one opaque white page.
        std::string white(64 * 64 * 4, '\xff');
        battle = new eng::Texture2D();
        ASSERT_TRUE(
            battle->initWithData(white.data(), white.size(), eng::Texture2D::PixelFormat::RGBA8888, 64, 64));
        eng::TextureCache::getInstance()->addTexture(battle, "Font/BattleFont.pvr.ccz");
    }

    void TearDown() override {
        BitmapFont::Release();
        eng::FNTConfigRemoveCache();
        eng::BMFontGlobal::setGlobalFontName("");
        eng::safeRelease(battle);
        eng::FileUtils::getInstance()->setResourceRoot("");
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    }

    BitmapFont* loadedFont() {
        BitmapFont* f = BitmapFont::CreateInstance();
        EXPECT_EQ(f->Load("Font/ms_font.fnt"), 1);
        return f;
    }

    testsupport::GLTestContext gl{kW, kH};
    testsupport::TempDir dir;
    eng::Texture2D* battle = nullptr;
};

}  // namespace texttest
