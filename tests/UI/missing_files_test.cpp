// Files the game asks for and does not find are named in the run's log, once each however
// often they are asked for: layouts, fonts, textures, image packs and widget pictures.
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UITestEnv.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/Sprite.h"
#include "graphics/BitmapFont.h"
#include "support/GLTestContext.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

class MissingFiles : public UITest {
protected:
    testsupport::GLTestContext gl{8, 8};
};

TEST_F(MissingFiles, EachMissingFileIsOneErrorLineWithItsName) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_TRUE(Log::GetInstance()->isOpen());
    struct Case {
        const char* what;
        std::string name;    // what the log line names
        const char* marker;  // the kind of file the line says is missing
        void (*ask)();
    };
    const Case cases[] = {
        {"layout", "UI/NoSuchPanel.ui", "missing layout",
         [] {
             manager().loadUI("NoSuchPanel.ui", false, 0);
             UI* holder = widget("holder", 0, 0, 4, 4);
             layer()->addChild(holder);
             holder->loadChild("NoSuchPanel.ui");
         }},
        {"font", _fixFontPathByLanguage("Font/no_such_font.fnt"), "missing font",
         [] { BitmapFont::GetInstance()->Load("Font/no_such_font.fnt"); }},
        {"texture", "Origin/no_such_bar.pvr.ccz", "missing texture",
         [] { eng::Sprite::create("Origin/no_such_bar.pvr.ccz"); }},
        {"image pack", "UI/NoSuchPack.pvr.ccz", "missing texture",
         [] { ImageCenter::instance()->LoadResource("UI/NoSuchPack.bui"); }},
        {"widget picture", "no_such_icon.png", "image",
         [] { widget("icon", 0, 0, 4, 4)->setImage("no_such_icon.png", false); }},
    };
    for (const Case& c : cases) {
        c.ask();
        c.ask();
        EXPECT_EQ(testsupport::errorLinesWith(c.name), 1) << c.what;
        EXPECT_EQ(testsupport::errorLinesWith(c.marker + (" " + c.name)), 1) << c.what;
    }
    // The places a widget picture was looked for are no errors of their own.
    EXPECT_EQ(testsupport::errorLinesWith("missing texture Origin/no_such_icon"), 0);
    EXPECT_EQ(testsupport::errorLinesWith("missing texture Origin/wen/no_such_icon"), 0);
}

}  // namespace
