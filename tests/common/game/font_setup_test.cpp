// The scene sets up the fonts at start-up: the global font in the language folder, "*" for
// missing characters, and the text renderer with its buffers.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "common/base/Language.h"
#include "engine/BMFontConfiguration.h"
#include "graphics/BitmapFont.h"

TEST(FontSetup, TheSceneMakesTheRendererAndNamesTheGlobalFont) {
    ASSERT_NE(gametest::startGame(), nullptr);
    EXPECT_EQ(eng::BMFontGlobal::getGlobalFontName(), _fixFontPathByLanguage("Font/ms_font.fnt"));
    EXPECT_EQ(eng::BMFontGlobal::getUnknownCharString(), "*");
    ASSERT_NE(BitmapFont::Singleton, nullptr);
    // The layers exist even without a font file: a glyph run finds no font and draws nothing.
    BitmapFont* f = BitmapFont::GetInstance();
    EXPECT_NE(f->GetLayerQuads(0), nullptr);
    f->SetFnt("Font/ms_font.fnt");
    f->DrawString({'A'}, 0, 0, eng::AffineTransform::IDENTITY, 0, false);
    EXPECT_EQ(f->GetLayerQuadCount(0), 0);
}
