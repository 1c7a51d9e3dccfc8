// The built packs, pictures and fonts load through the game's own readers, and the login
// screen's layouts draw a picture that is not one flat colour.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "ContentEngine.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/RichTextMarkup.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/AppDelegate.h"
#include "common/GameScene.h"
#include "common/LibraryEntry.h"
#include "common/base/StringUtil.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/ServerNotice.h"
#include "game/UpdateState/UpdateState.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"
#include "update/updateProcess.h"

namespace {

using contentui::kH;
using contentui::kW;

ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

class ContentDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl = &contentui::engineContext(); }
    static void TearDownTestSuite() {}
    void SetUp() override { ASSERT_TRUE(gl->ok()) << gl->error(); }

    static testsupport::GLTestContext* gl;
};
testsupport::GLTestContext* ContentDrawing::gl = nullptr;

TEST_F(ContentDrawing, PacksLoadWithTheirFramesAndNinePatches) {
    struct Frame {
        const char* pack;
        const char* frame;
        int w, h;
    };
    const Frame frames[] = {{"ImageCenter/Update.bui", "upd_back.png", 64, 64},
                            {"ImageCenter/Loading.bui", "login_start.png", 240, 72},
                            {"ImageCenter/Loading.bui", "UI/LoadingRes/serverbutton1.png", 24, 24},
                            {"ImageCenter/LRes.bui", "box_panel.png", 96, 96},
                            {"ImageCenter/HRes.bui", "hres_star.png", 32, 32}};
    for (const Frame& f : frames) {
        ASSERT_NE(center()->LoadResource(f.pack), nullptr) << f.pack;
        RenderBatchData* b = center()->GetRenderBatch(f.frame);
        ASSERT_NE(b, nullptr) << f.frame;
        EXPECT_NE(b->mTexture, nullptr) << f.frame;
        EXPECT_EQ(b->mWidth, f.w) << f.frame;
        EXPECT_EQ(b->mHeight, f.h) << f.frame;
    }
    // A nine-patch file names a centre inside its frame.
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(eng::FileUtils::getInstance()->getFileBytes("UI/box_panel.txt", bytes));
    int l, t, r, b;
    ASSERT_EQ(std::sscanf(std::string(bytes.begin(), bytes.end()).c_str(), "%d,%d,%d,%d", &l, &t, &r, &b), 4);
    EXPECT_TRUE(0 < l && l < r && r < 96 && 0 < t && t < b && b < 96);
}

TEST_F(ContentDrawing, SinglePicturesLoadAsOneFramePacks) {
    for (const char* path :
         {"Origin/wen/health.wen", "Origin/wen/LoginBackImage.wen", "Origin/GameName.png",
          "Origin/wen/LoadImage3.wen", "cartoon/Cartoon_11.wen", "cartoon/Cartoon_24.png"}) {
        ImageResource* pack = center()->LoadResource(path);
        ASSERT_NE(pack, nullptr) << path;
        ASSERT_EQ(pack->GetRenderBatches().size(), 1u) << path;
        EXPECT_NE(pack->GetRenderBatches()[0]->mTexture, nullptr) << path;
        EXPECT_GT(pack->GetRenderBatches()[0]->mWidth, 100) << path;
    }
}

TEST_F(ContentDrawing, FontsLoadThroughTheEngineReader) {
    eng::BMFontConfiguration* normal = eng::FNTConfigLoadFile("Font/ms_font.fnt");
    ASSERT_NE(normal, nullptr);
    EXPECT_GE(normal->getCommonHeight(), 20);
    for (uint32_t c : {uint32_t('A'), uint32_t('z'), uint32_t('0'), uint32_t(' '), 0xE9u, 0x2026u}) {
        const eng::BMFontDef* def = normal->getCharDef(c);
        ASSERT_NE(def, nullptr) << c;
        EXPECT_GT(def->xAdvance, 0) << c;
    }
    eng::BMFontConfiguration* battle = eng::FNTConfigLoadFile("Font/1.fnt");
    ASSERT_NE(battle, nullptr);
    EXPECT_NE(battle->getCharDef('7'), nullptr);
    // The global font's atlas becomes the 8-bit texture the normal text draws from.
    EXPECT_NE(eng::BMFontGlobal::getGlobalFontTexture(), nullptr);
}

// A rich text in any font but the normal one draws its glyphs from the battle font's texture, so
// every such descriptor's rectangles must address that texture, each glyph its own pixels (a
// descriptor with an atlas of its own drew a fight-point rise "+20" as pieces of other letters).
TEST_F(ContentDrawing, EveryBattleFontAddressesTheBattleTexture) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("Font/BattleFont.pvr.ccz");
    ASSERT_NE(texture, nullptr);
    struct Box {
        std::string font;
        uint32_t code;
        eng::Rect rect;
    };
    std::vector<Box> boxes;
    for (const char* name :
         {"Font/1.fnt", "Font/2.fnt", "Font/3.fnt", "Font/4.fnt", "Font/5.fnt", "Font/7.fnt", "Font/8.fnt"}) {
        eng::BMFontConfiguration* font = eng::FNTConfigLoadFile(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_EQ(font->getAtlasName(), "Font/BattleFont.pvr.ccz") << name;
        EXPECT_EQ(font->getScaleW(), texture->getPixelsWide()) << name;
        EXPECT_EQ(font->getScaleH(), texture->getPixelsHigh()) << name;
        for (uint32_t c = 33; c <= 126; ++c) {
            const eng::BMFontDef* def = font->getCharDef(c);
            ASSERT_NE(def, nullptr) << name << " " << c;
            EXPECT_LE(def->rect.origin.x + def->rect.size.width, texture->getPixelsWide())
                << name << " " << c;
            EXPECT_LE(def->rect.origin.y + def->rect.size.height, texture->getPixelsHigh())
                << name << " " << c;
            boxes.push_back({name, c, def->rect});
        }
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const eng::Rect& a = boxes[i].rect;
            const eng::Rect& b = boxes[j].rect;
            const bool apart =
                a.origin.x + a.size.width <= b.origin.x || b.origin.x + b.size.width <= a.origin.x ||
                a.origin.y + a.size.height <= b.origin.y || b.origin.y + b.size.height <= a.origin.y;
            EXPECT_TRUE(apart) << boxes[i].font << " " << boxes[i].code << " and " << boxes[j].font << " "
                               << boxes[j].code;
            if (!apart) return;
        }
}

// A name escaped for rich text ("<title>" of an NPC, a player's "<Guild>") shows brackets the
// shipped font can draw, not its replacement mark.
TEST_F(ContentDrawing, TheFontDrawsEveryCharacterOfAnEscapedName) {
    eng::BMFontConfiguration* normal = eng::FNTConfigLoadFile("Font/ms_font.fnt");
    ASSERT_NE(normal, nullptr);
    std::vector<uint16_t> text;
    const std::string escaped = StringUtil::escapeRichText("<Smith>\n<>");
    richtext::toUtf16(escaped.data(), escaped.size(), text);
    ASSERT_GT(text.size(), 1u);
    for (size_t i = 0; text[i] != 0; ++i)
        EXPECT_NE(normal->getCharDef(text[i]), nullptr) << std::hex << text[i];
}

// Draws the roots of `layouts` over a black window, after loading `packs` as their state does.
// The frame read back; each screen is also kept as <name>.png beside the test's scratch files.
void drawScreen(testsupport::GLTestContext& gl, const std::string& name,
                const std::vector<std::string>& packs, const std::vector<std::string>& layouts,
                const std::function<void()>& prepare = nullptr) {
    UIManager* manager = UIManager::Instance();
    manager->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    for (const std::string& p : packs) ASSERT_NE(center()->LoadResource(p.c_str()), nullptr) << p;
    for (const std::string& l : layouts) {
        UI* root = manager->loadUI(l, false, 0);
        ASSERT_NE(root, nullptr) << l;
        ASSERT_GT(root->getChildrenCount(), 0u) << l;
        root->setVisible(true);
        if (UI* logo = root->findUI("GameName1")) logo->setImageByFullPath("Origin/GameName.png", true);
    }
    if (prepare) prepare();
    gl.clear(0, 0, 0, 1);
    GameScene::GetScene()->visit();
    gl.read();
    if (const char* tmp = std::getenv("TOLVANE_TEST_TMP"))
        gl.context().writePng(std::string(tmp) + "/" + name + ".png");
}

size_t colourCount(testsupport::GLTestContext& gl) {
    std::set<uint32_t> colours;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < kW; x += 4) {
            const testsupport::RGBA p = gl.pixel(x, y);
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    return colours.size();
}

TEST_F(ContentDrawing, TheLoginScreenDrawsItsPicturesAndTexts) {
    drawScreen(*gl, "login", {"ImageCenter/Loading.bui", "Origin/wen/LoginBackImage.wen"},
               {"LoginBackUI.ui", "LoginInSTART.ui"});
    EXPECT_GT(colourCount(*gl), 200u);
    // The start button's yellow lies in the lower middle of the window, below its label.
    const testsupport::RGBA start = gl->pixel(kW / 2, 482);
    EXPECT_GT(start.r, 150);
    EXPECT_GT(start.r, start.b + 60) << testsupport::toString(start);
}

TEST_F(ContentDrawing, TheScreensOfTheRoadAreNotOneColour) {
    // The lobby puts its slots into the list as its state does.
    const auto lobbySlots = [] {
        UI* list = UIManager::Instance()->findUI("login_ZOR.ui")->findUI("jue");
        ASSERT_NE(list, nullptr);
        for (int j = 0; j < 3; ++j) {
            UI* slot = list->loadChild("login_ZORList.ui");
            ASSERT_NE(slot->findUI("SelectPlayerBtn0"), nullptr);
            slot->setPosition(10, list->getHeight() - 150 * (j + 1) - (j == 0 ? 20 : 0));
        }
    };
    struct Screen {
        const char* name;
        std::vector<std::string> packs, layouts;
        std::function<void()> prepare;
    };
    const Screen screens[] = {
        {"update", {"ImageCenter/Update.bui", "Origin/wen/updateImage1.wen"}, {"Update.ui"}, nullptr},
        {"server_list",
         {"ImageCenter/Loading.bui", "ImageCenter/LRes.bui", "Origin/wen/LoginBackImage.wen"},
         {"LoginBackUI.ui", "denglu.ui"},
         nullptr},
        {"server_groups", {"ImageCenter/Loading.bui", "ImageCenter/LRes.bui"}, {"denglu1.ui"}, nullptr},
        {"lobby",
         {"ImageCenter/Loading.bui", "ImageCenter/LRes.bui", "Origin/choiceul.wen", "Origin/wen/cj.wen",
          "Origin/wen/LoginBackImage.wen"},
         {"LoginBackUI.ui", "login_ZOR.ui"},
         lobbySlots},
        {"creation",
         {"ImageCenter/Loading.bui", "ImageCenter/LRes.bui", "Origin/wen/ZORback1.wen"},
         {"ZOR_JLMain.ui"},
         nullptr},
        {"loading", {"Origin/wen/LoadImage1.wen", "ImageCenter/LRes.bui"}, {"LoadingUI.ui"}, nullptr},
        {"message_box", {"ImageCenter/LRes.bui"}, {"MessageBoxUI.ui"}, nullptr},
        {"notice", {"Origin/wen/health.wen"}, {"Zhonggao1.ui"}, nullptr},
    };
    for (const Screen& s : screens) {
        drawScreen(*gl, s.name, s.packs, s.layouts, s.prepare);
        EXPECT_GT(colourCount(*gl), 20u) << s.name;
    }
}

// Texts the game puts into fixed boxes of the login screens stay on one line inside their box,
// and the box keeps clear of the widgets beside it.
TEST_F(ContentDrawing, LoginScreenTextsFitTheirBoxes) {
    struct Case {
        const char* layout;
        std::string widget;
        std::string text;
        std::vector<std::string> clear;
    };
    const std::string version = "App 0.1.00  Resources 1.0.1  (updated)";
    std::vector<Case> cases = {
        {"LoginInSTART.ui", "Version", version, {"button_32", "button_33", "ToStart1", "LoginWait"}},
        {"denglu.ui", "version", version, {"qhzh1", "yxxf1", "ToStart21"}},
    };
    for (const char* state : {"Smooth", "Busy", "Full", "Maintenance"})
        cases.push_back({"denglu.ui", "state", state, {"name", "ChangeHint", "ServerTitle"}});
    // Server numbers as the list writes them, with the game's text.
    const std::string number = login::TextF(3350, 100);
    ASSERT_NE(number.find("100"), std::string::npos) << number;
    for (const std::string& name : {std::string("Tolvane"), number + "    Tolvane"})
        cases.push_back({"denglu.ui", "name", name, {"state", "ChangeHint", "ServerTitle"}});
    for (const char* row : {"1", "3"}) {
        const std::string n(row);
        cases.push_back({"denglu1.ui", "nummber" + n, number, {"name" + n, "severstate" + n}});
        cases.push_back({"denglu1.ui", "name" + n, "Tolvane", {"nummber" + n, "severstate" + n}});
        cases.push_back({"denglu1.ui", "nummber1" + n, number, {"name1" + n, "severstate1" + n}});
        cases.push_back({"denglu1.ui", "name1" + n, "Tolvane", {"nummber1" + n, "severstate1" + n}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "/" + c.widget + ": " + c.text);
        UIManager* manager = UIManager::Instance();
        manager->clear();
        GameScene::GetUI()->removeAllChildrenWithCleanup(true);
        UI* root = manager->loadUI(c.layout, false, 0);
        ASSERT_NE(root, nullptr);
        UI* w = root->findUI(c.widget);
        ASSERT_NE(w, nullptr);
        w->setText(c.text);
        UIText* text = w->getUIText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getLines().size(), 1u) << "width " << text->getTextWidth(c.text) << " line height "
                                               << text->getTextSize() << " box " << w->getWidth();
        if (text->getLines().size() != 1u) continue;
        const TextLine& line = text->getLines()[0];
        ASSERT_FALSE(line.mNodes.empty());
        const float left = line.mNodes.front().mPos.x;
        EXPECT_GE(left, 0.f);
        EXPECT_LE(left + line.mWidth, static_cast<float>(w->getWidth()));
        const eng::Rect box(w->getPositionX(), w->getPositionY(), w->getWidth(), w->getHeight());
        for (const std::string& name : c.clear) {
            UI* other = root->findUI(name);
            ASSERT_NE(other, nullptr) << name;
            const eng::Rect o(other->getPositionX(), other->getPositionY(), other->getWidth(),
                              other->getHeight());
            const bool apart =
                box.origin.x + box.size.width <= o.origin.x || o.origin.x + o.size.width <= box.origin.x ||
                box.origin.y + box.size.height <= o.origin.y || o.origin.y + o.size.height <= box.origin.y;
            EXPECT_TRUE(apart) << name;
        }
    }
}

// The update screen's error line can take two lines (the storage's, in the client's own words):
// they stand inside the line's box, which ends above the bar.
TEST_F(ContentDrawing, TheUpdateScreensErrorLinesEndAboveItsBar) {
    for (int code : {UPDATE_ERROR_NO_SPACE, UPDATE_ERROR_READ_ONLY, UPDATE_ERROR_APP_DOWNLOAD}) {
        const std::string said = CUpdateState::errorLine(code);
        SCOPED_TRACE(said);
        UIManager* manager = UIManager::Instance();
        manager->clear();
        GameScene::GetUI()->removeAllChildrenWithCleanup(true);
        UI* root = manager->loadUI("Update.ui", false, 0);
        ASSERT_NE(root, nullptr);
        UI* line = root->findUI("Text2");
        UI* bar = root->findUI("LoadingUI1");
        ASSERT_TRUE(line && bar);
        line->setText(said);
        UIText* text = line->getUIText();
        ASSERT_NE(text, nullptr);
        const std::vector<TextLine>& lines = text->getLines();
        ASSERT_FALSE(lines.empty());
        ASSERT_FALSE(lines.front().mNodes.empty() || lines.back().mNodes.empty());
        EXPECT_LE(lines.size(), 2u);
        // Node positions are the bottoms of their lines, y up inside the box.
        EXPECT_GE(lines.back().mNodes.front().mPos.y, 0.f);
        EXPECT_LE(lines.front().mNodes.front().mPos.y + text->getTextSize(),
                  static_cast<float>(line->getHeight()));
        EXPECT_GE(line->getPositionY(), bar->getPositionY() + bar->getHeight());
    }
}

// The server row is the change-server button: a touch anywhere on it, also over its name and
// state labels, finds the row.
TEST_F(ContentDrawing, TheServerRowTakesTouchesOverItsLabels) {
    UIManager* manager = UIManager::Instance();
    manager->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    UI* root = manager->loadUI("denglu.ui", false, 0);
    ASSERT_NE(root, nullptr);
    UI* row = root->findUI("null1");
    ASSERT_NE(row, nullptr);
    root->findUI("name")->setText("S1    Tolvane");
    root->findUI("state")->setText("Smooth");
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    for (float share : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(share);
        const eng::Point p =
            row->convertToWorldSpace(eng::Point(row->getWidth() * share, row->getHeight() / 2.f));
        eng::Touch touch;
        touch.setTouchInfo(0, p.x * view->getFrameToDesignRatioX(),
                           static_cast<float>(kH) - p.y * view->getFrameToDesignRatioY());
        UI* hit = root->getTouchUI(&touch);
        EXPECT_EQ(hit, row) << (hit ? hit->getName() : std::string("nothing"));
    }
}

// The notice panel over the server list draws its lines inside its scroll view once it has
// opened: light glyph pixels on the view's dark ground, none without lines.
TEST_F(ContentDrawing, TheNoticePanelDrawsItsLines) {
    const auto lightInView = [&](const std::vector<std::string>& lines) {
        UIManager* manager = UIManager::Instance();
        manager->clear();
        GameScene::GetUI()->removeAllChildrenWithCleanup(true);
        EXPECT_NE(center()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        UI* panel = OpenServerNoticePanel(lines);
        if (!panel) return -1;
        for (int i = 0; i < 80; ++i) CMainUIOpenCloseHandle::instance()->Update(0.025f);
        UI* view = panel->findUI("null1");
        if (!view) return -1;
        gl->clear(0, 0, 0, 1);
        GameScene::GetScene()->visit();
        gl->read();
        eng::GLView* glView = eng::GLView::sharedOpenGLView();
        const eng::Point low = view->convertToWorldSpace(eng::Point(0, 0));
        const int x0 = static_cast<int>(low.x * glView->getFrameToDesignRatioX());
        const int w = static_cast<int>(view->getWidth() * glView->getFrameToDesignRatioX());
        const int top = kH - static_cast<int>((low.y + view->getHeight()) * glView->getFrameToDesignRatioY());
        const int h = static_cast<int>(view->getHeight() * glView->getFrameToDesignRatioY());
        int light = 0;
        for (int y = std::max(top, 0); y < std::min(top + h, kH); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, kW); ++x) {
                const testsupport::RGBA p = gl->pixel(x, y);
                if (p.r > 180 && p.g > 180 && p.b > 180) ++light;
            }
        return light;
    };
    EXPECT_EQ(lightInView({}), 0);
    EXPECT_GT(lightInView({"Welcome to the development world.", "Second line of the notice."}), 300);
}

}  // namespace

namespace content_ui_strip {

// Every shown button of a root (nested layouts included) with its rectangle on the window, and
// the other widgets named in `also` ("<root>/<name>").
void collectButtons(UI* w, const std::string& path, std::vector<std::pair<std::string, eng::Rect>>& out,
                    const std::set<std::string>& also = {}) {
    for (eng::Node* child : w->getChildren()) {
        UI* c = dynamic_cast<UI*>(child);
        if (!c || !c->isVisible()) continue;
        const std::string name = path + "/" + c->getName();
        if (c->getType() == 2 || also.count(name)) out.emplace_back(name, c->getGlobalRect());
        collectButtons(c, name, out, also);
    }
}

// A wide and a 4:3 window.
struct Screen {
    float w, h;
};
constexpr Screen kMainScreens[] = {{1280, 720}, {1024, 768}};

// A window of w x h with the game's design resolution for it and no UI loaded yet.
UIManager* freshScreen(float w, float h) {
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    view->setFrameSize(w, h);
    const eng::Size design = chooseDesignResolution(w, h);
    view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::SHOW_ALL);
    UIManager* manager = UIManager::Instance();
    manager->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
    return manager;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace content_ui_strip

// The reminder icons come to rest in a row of the main screen: however many there are, none
// of them lies over a button of the main screen's panels (the open chat's fold button above
// all), on a wide and on a 4:3 screen.
TEST_F(ContentDrawing, RestingReminderIconsCoverNoButtonOfTheMainScreen) {
    using content_ui_strip::collectButtons;
    using content_ui_strip::overlap;
    const char* layouts[] = {"Main_Map.ui",    "main_gj.ui",      "PlayerHead.ui",       "Pet_Head.ui",
                             "Main_Exp.ui",    "Main_Gn.ui",      "Chat_MainUISmall.ui", "Chat_MainUI.ui",
                             "main_battle.ui", "ShortcutsUI1.ui", "main_superskill.ui"};
    const Icon_Type types[] = {Icon_WorldBoss,        Icon_ShiTu,   Icon_UpdateMessage, Icon_GuildApply,
                               Icon_EverydayRecharge, Icon_Holiday, Icon_DarkTemple,    Icon_Dice};
    for (const content_ui_strip::Screen s : content_ui_strip::kMainScreens) {
        SCOPED_TRACE(std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)));
        UIManager* manager = content_ui_strip::freshScreen(s.w, s.h);
        for (const char* l : layouts) ASSERT_NE(manager->loadUI(l, false, 0), nullptr) << l;
        // The chat stands at the right edge for touches, nearer the middle with a pad.
        for (int mode : {CGameMainUI::HandleMode_Touch, CGameMainUI::HandleMode_Pad}) {
            SCOPED_TRACE(mode);
            CGameMainUI::object().ChangeHandleMode(mode);
            std::vector<std::pair<std::string, eng::Rect>> buttons;
            for (const char* l : layouts) collectButtons(manager->findUI(l), l, buttons);
            auto fold = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) {
                return b.first == "Chat_MainUI.ui/Chat_MainUI_ScalingY1";
            });
            ASSERT_NE(fold, buttons.end());
            CIconRemindPage::instance()->unInit();
            CIconRemindPage* page = CIconRemindPage::instance();
            for (Icon_Type type : types) {
                page->addIcon(type, nullptr);
                SCOPED_TRACE(page->icons().size());
                for (const IconData* icon : page->icons()) {
                    ASSERT_NE(icon->widget, nullptr);
                    icon->widget->setPosition(icon->target);
                    const eng::Rect at = icon->widget->getGlobalRect();
                    EXPECT_GE(at.size.width, 40.f);
                    for (const auto& [name, box] : buttons)
                        EXPECT_FALSE(overlap(at, box))
                            << icon->picture << " at " << at.origin.x << "," << at.origin.y << " over "
                            << name << " at " << box.origin.x << "," << box.origin.y << " " << box.size.width
                            << "x" << box.size.height;
                }
            }
            CIconRemindPage::instance()->unInit();
        }
    }
    content_ui_strip::freshScreen(kW, kH);
}

namespace content_ui_edges {

// The walk grid of a map source: its rows, top first, and the letters that are blocked.
struct Grid {
    std::vector<std::string> rows;
    std::set<char> blocked;
};

Grid readGrid(const std::string& path) {
    Grid g;
    Json::Value source;
    std::istringstream in(testsupport::readFile(path));
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &source, nullptr)) return g;
    for (const std::string& letter : source["legend"].getMemberNames())
        if (source["legend"][letter]["walk"].asString() == "blocked" && letter.size() == 1)
            g.blocked.insert(letter[0]);
    for (const Json::Value& row : source["rows"]) g.rows.push_back(row.asString());
    return g;
}

}  // namespace content_ui_edges

// Where the camera stops at a map's edge the hero walks on towards the screen's edge: on the
// sample fields, dungeons and tower floors no cell the hero can stand on puts its figure under
// the main screen's head, tabs, quest tracker, map corner, combat corner or chat, on a wide and
// on a 4:3 screen, with the chat at either place of the handle modes. The forest once let the
// hero walk under the tracker at Greenvale's north-west corner and under the chat along its
// south edge; a dungeon, as high as a 4:3 screen, let it walk under the head and the chat.
TEST_F(ContentDrawing, NoFieldCellPutsTheHeroUnderTheMainScreen) {
    using content_ui_edges::Grid;
    using content_ui_edges::readGrid;
    using content_ui_strip::collectButtons;
    using content_ui_strip::overlap;
    const std::vector<const char*> shown = {"PlayerHead.ui",  "main_questteam1.ui", "Lingdi_search.ui",
                                            "Main_Map.ui",    "main_gj.ui",         "Main_mountUI.ui",
                                            "main_dazuo3.ui", "Skill_Map.ui",       "Main_Menu.ui",
                                            "Main_Gn.ui",     "Chat_MainUISmall.ui"};
    struct Place {
        std::vector<const char*> sources;
        bool tracker;       // the tracker's list open (a dungeon folds it)
        const char* extra;  // a layout the place adds to the main screen
    };
    const Place places[] = {
        // Greenvale, Riverside, the battlefield and the boss's hollow, which show the main screen
        // with the tracker open.
        {{"map1.json", "map2.json", "map45.json", "map46.json"}, true, nullptr},
        // The dungeons and tower floors show their progress bar and quit button under the band.
        {{"map501.json", "map502.json", "map503.json", "map510.json", "map511.json", "map512.json"},
         false,
         "CopyMapActive.ui"}};
    // Besides the buttons, the plates drawn under them: the head's back, the open chat's strip
    // and the tracker's list, which a hero with many quests fills.
    const std::set<std::string> plates = {"PlayerHead.ui/HeadBack", "Chat_MainUISmall.ui/null1",
                                          "TaskShortCutUI.ui/TaskShortCutList",
                                          "CopyMapActive.ui/InstanceBack"};
    // The hero's figure over its feet, in world pixels; a cell is 32 pixels.
    constexpr float kHalfWidth = 20.f, kHeight = 80.f, kCell = 32.f;
    for (const content_ui_strip::Screen s : content_ui_strip::kMainScreens) {
        SCOPED_TRACE(std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)));
        for (const Place& place : places) {
            UIManager* manager = content_ui_strip::freshScreen(s.w, s.h);
            std::vector<const char*> layouts = shown;
            if (place.extra) layouts.push_back(place.extra);
            for (const char* l : layouts) ASSERT_NE(manager->loadUI(l, false, 0), nullptr) << l;
            // The tracker's list as the main screen places it.
            if (place.tracker) {
                CGameMainUI::object().loadTracker();
                ASSERT_NE(manager->findUI("TaskShortCutUI.ui"), nullptr);
                layouts.push_back("TaskShortCutUI.ui");
            }
            // The view shows the design area in world pixels at scale 1.
            const eng::Size screen = eng::Director::getInstance()->getWinSize();
            for (int mode : {CGameMainUI::HandleMode_Touch, CGameMainUI::HandleMode_Pad}) {
                SCOPED_TRACE(mode);
                CGameMainUI::object().ChangeHandleMode(mode);
                std::vector<std::pair<std::string, eng::Rect>> widgets;
                for (const char* l : layouts) collectButtons(manager->findUI(l), l, widgets, plates);
                ASSERT_GE(widgets.size(), 20u);
                for (const char* source : place.sources) {
                    const Grid g = readGrid(std::string(TOLVANE_SOURCE_DIR) + "/content/maps/" + source);
                    ASSERT_GE(g.rows.size(), 24u) << source;
                    ASSERT_FALSE(g.blocked.empty()) << source;
                    const float wide = g.rows[0].size() * kCell, tall = g.rows.size() * kCell;
                    int under = 0;
                    for (size_t r = 0; r < g.rows.size(); ++r) {
                        for (size_t c = 0; c < g.rows[r].size(); ++c) {
                            if (g.blocked.count(g.rows[r][c])) continue;
                            // World pixels count y from the map's bottom; the camera centres the
                            // feet but stops at the map's edges.
                            const float x = c * kCell + kCell / 2,
                                        y = (g.rows.size() - 1 - r) * kCell + kCell / 2;
                            const float left =
                                std::max(0.f, std::min(x - screen.width / 2, wide - screen.width));
                            const float bottom =
                                std::max(0.f, std::min(y - screen.height / 2, tall - screen.height));
                            const eng::Rect body(x - left - kHalfWidth, y - bottom, 2 * kHalfWidth, kHeight);
                            for (const auto& [name, box] : widgets) {
                                if (!overlap(body, box)) continue;
                                if (++under <= 5)
                                    ADD_FAILURE() << source << ": the hero at cell " << c << "," << r
                                                  << " stands under " << name;
                                break;
                            }
                        }
                    }
                    EXPECT_EQ(under, 0) << source << ": cells under the main screen";
                }
            }
        }
    }
    content_ui_strip::freshScreen(kW, kH);
}

// A hero looks alike wherever he is shown: the head portrait "Icon/PlayerIcon/ph<n>", the scene
// head "Head/NpcHead/<n>" (n = class x 2 + sex + 1), the lobby card's face and the creation
// screen's card figure wear the hair and skin of the class's world figure, and the portrait's
// and the card's tunic is the figure's body. The portraits once showed a blue tunic on the red
// swordsman and grey hair on a golden-haired rogue, the women's scene heads were men's faces, and
// the creation screen's men were bald, its women dark-haired, their faces blank.
TEST_F(ContentDrawing, AHerosPortraitsWearTheHairAndBodyOfItsFigure) {
    using RGB = std::array<int, 3>;
    auto pixelOf = [](const eng::Image& image, int x, int y) {
        const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
        return RGB{p[0], p[1], p[2]};
    };
    auto near = [](const RGB& a, const RGB& b) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(a[k] - b[k]) > 8) return false;
        return true;
    };
    auto text = [](const RGB& c) {
        return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    };
    auto load = [](const std::string& path, eng::Image& image) {
        const std::string bytes = testsupport::readFile(std::string(CONTENT_ASSETS) + "/" + path);
        return image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) &&
               image.getDataLen() == static_cast<size_t>(image.getWidth()) * image.getHeight() * 4;
    };
    // The figures' colours, as the sprite source gives them.
    std::map<std::string, std::pair<RGB, RGB>> figures;  // "p<class + 1>_1_<m|f>" -> body, hair
    {
        std::istringstream in(
            testsupport::readFile(std::string(TOLVANE_SOURCE_DIR) + "/content/sprites/heroes.json"));
        const std::regex row(
            R"re("Sprite/player/(p\d_1_[mf])".*"color": \[(\d+), (\d+), (\d+)\].*"hair": \[(\d+), (\d+), (\d+)\])re");
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, row))
                figures[m[1]] = {RGB{std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])},
                                 RGB{std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[7])}};
    }
    ASSERT_EQ(figures.size(), 8u);
    // The creation screen's card figure of each class and sex, as its table names it.
    std::map<std::pair<int, int>, std::string> cards;  // class, sex -> picture
    {
        std::istringstream in(
            testsupport::readFile(std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables/playjianli.json"));
        const std::regex row(
            R"re(\[\d+, "[^"]*", "[^"]*", "[^"]*", "[^"]*", \d+, "([^"]+)\.png", (\d+), (\d+),)re");
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, row)) cards[{std::stoi(m[2]), std::stoi(m[3])}] = m[1];
    }
    ASSERT_EQ(cards.size(), 6u);
    const RGB skin{0xF1, 0xC9, 0xA5};  // every figure's face
    eng::Image lobby;
    ASSERT_NE(center()->LoadResource("ImageCenter/Loading.bui"), nullptr);
    ASSERT_TRUE(load("ImageCenter/Loading.pvr.ccz", lobby));
    std::set<std::string> hairs[2];
    for (int camp = 0; camp < 4; ++camp)
        for (int sex = 0; sex < 2; ++sex) {
            const int n = camp * 2 + sex + 1;
            const std::string figure = "p" + std::to_string(camp + 1) + "_1_" + (sex ? "f" : "m");
            SCOPED_TRACE(figure);
            const auto& [body, hair] = figures[figure];
            hairs[sex].insert(text(hair));
            eng::Image portrait, grey, scene;
            ASSERT_TRUE(load("Icon/PlayerIcon/ph" + std::to_string(n) + ".pvr.ccz", portrait));
            ASSERT_TRUE(load("Icon/PlayerIcon/ph" + std::to_string(n) + "_b.pvr.ccz", grey));
            ASSERT_TRUE(load("Head/NpcHead/" + std::to_string(n) + ".pvr.ccz", scene));
            // The lobby card's face of the class and sex, out of its pack.
            const std::string face =
                "class" + std::to_string(camp + 1) + "_small_" + (sex ? "f" : "m") + ".png";
            RenderBatchData* frame = center()->GetRenderBatch(face.c_str());
            ASSERT_NE(frame, nullptr) << face;
            const int fx = frame->mX - frame->mOffsetX, fy = frame->mY - frame->mOffsetY;
            struct Look {
                const char* what;
                RGB seen, wanted;
            };
            std::vector<Look> looks = {
                {"portrait's hair", pixelOf(portrait, 32, 14), hair},
                {"portrait's face", pixelOf(portrait, 32, 31), skin},
                {"portrait's tunic", pixelOf(portrait, 20, 54), body},
                {"scene head's hair", pixelOf(scene, 120, 60), hair},
                {"scene head's face", pixelOf(scene, 120, 125), skin},
                {"scene head's tunic", pixelOf(scene, 60, 260), body},
                {"lobby face's hair", pixelOf(lobby, fx + 24, fy + 15), hair},
                {"lobby face's face", pixelOf(lobby, fx + 32, fy + 26), skin},
            };
            // The creation card's figure, 180 x 240, its face a circle of radius 30 at (90, 62).
            const auto card = cards.find({camp, sex});
            eng::Image figureCard;
            if (card != cards.end()) {
                ASSERT_TRUE(load("Origin/" + card->second + ".pvr.ccz", figureCard)) << card->second;
                looks.push_back({"card's hair", pixelOf(figureCard, 90, 24), hair});
                looks.push_back({"card's face", pixelOf(figureCard, 90, 70), skin});
                looks.push_back({"card's tunic", pixelOf(figureCard, 70, 160), body});
            }
            for (const auto& l : looks)
                EXPECT_TRUE(near(l.seen, l.wanted))
                    << l.what << " " << text(l.seen) << ", the figure's " << text(l.wanted);
            // Long hair falls past the women's cheeks; the men's stops above their ears.
            const bool longHair = near(pixelOf(portrait, 19, 40), hair);
            EXPECT_EQ(longHair, sex == 1) << text(pixelOf(portrait, 19, 40));
            EXPECT_EQ(near(pixelOf(scene, 64, 170), hair), sex == 1) << text(pixelOf(scene, 64, 170));
            if (card != cards.end()) {
                const RGB cheek = pixelOf(figureCard, 54, 95);
                EXPECT_EQ(near(cheek, hair), sex == 1) << "card " << text(cheek);
                // Eyes: the face is not a blank disc.
                EXPECT_FALSE(near(pixelOf(figureCard, 79, 62), skin)) << "card's eye";
            }
            // The offline portrait is the same face in greys.
            const RGB g = pixelOf(grey, 32, 14);
            EXPECT_TRUE(g[0] == g[1] && g[1] == g[2]) << text(g);
        }
    // Each sex has one hair colour, and the two differ.
    EXPECT_EQ(hairs[0].size(), 1u);
    EXPECT_EQ(hairs[1].size(), 1u);
    EXPECT_NE(*hairs[0].begin(), *hairs[1].begin());
}

// While no companion is out (all of them on an expedition, say) the code hides the companion
// head's frame with its level and life, and keeps the portrait shown: the portrait keeps a back
// under it as with a companion out, instead of standing bare on the map.
TEST_F(ContentDrawing, TheCompanionHeadKeepsItsBackWhileNoneIsOut) {
    CGameMainUI& hud = CGameMainUI::object();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    std::vector<testsupport::RGBA> seen[2];
    for (const bool out : {true, false}) {
        UI* head = nullptr;
        drawScreen(*gl, out ? "pet_head_out" : "pet_head_none", {"ImageCenter/LRes.bui"}, {}, [&] {
            hud.LoadPetHeadUI();
            out ? hud.OpenPetHeadUI() : hud.ClosePetHeadUI();
            head = UIManager::Instance()->findUI("Pet_Head.ui");
        });
        ASSERT_NE(head, nullptr);
        UI* portrait = head->findUI("TeamHead1");
        ASSERT_NE(portrait, nullptr);
        ASSERT_TRUE(portrait->isVisible());
        // Beside the portrait and below it, clear of the bar, the buff slots and the level. The
        // rectangle counts from the bottom, the pixels from the top.
        const eng::Rect at = portrait->getGlobalRect();
        const float scale = view->getScaleX();
        const float top = view->getDesignResolutionSize().height - at.origin.y - at.size.height;
        for (const auto& [dx, dy] :
             {std::pair{at.size.width + 30.f, at.size.height + 8.f},
              std::pair{at.size.width + 90.f, at.size.height + 10.f}, std::pair{-4.f, at.size.height / 2}}) {
            const int x = static_cast<int>((at.origin.x + dx) * scale);
            const int y = static_cast<int>((top + dy) * scale);
            seen[out].push_back(gl->pixel(x, y));
        }
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (size_t i = 0; i < seen[0].size(); ++i) {
        const testsupport::RGBA& p = seen[0][i];
        EXPECT_GT(p.r + p.g + p.b, 30) << i << ": the black window shows at " << testsupport::toString(p);
        EXPECT_EQ(testsupport::toString(p), testsupport::toString(seen[1][i])) << i;
    }
    UIManager::Instance()->clear();
    GameScene::GetUI()->removeAllChildrenWithCleanup(true);
}

// The field boss page gives each head button the frame of its boss's picture pack
// "Head/NpcHead/<bossicon>" as it stands, without scaling it to the button: so every boss picture
// is the head button's size. The Grey Wolf's was a 240 x 300 scene head, drawn as a grey wedge
// cut by the list's edge.
TEST_F(ContentDrawing, FieldBossPicturesAreTheSizeOfTheirHeadButtons) {
    const std::string panel =
        testsupport::readFile(std::string(TOLVANE_SOURCE_DIR) + "/content/ui/layouts/bossui1.json");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(panel, m, std::regex(R"re("name": "null\{n\}".*"w": (\d+), "h": (\d+))re")));
    const int headW = std::stoi(m[1]), headH = std::stoi(m[2]);
    std::istringstream in(
        testsupport::readFile(std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables/monsteryewai.json"));
    const std::regex row(R"re(^\s*\[\d+, (\d+), \d+, \d+, \d+, (\d+),)re");
    int heads = 0;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, m, row) || m[2] == "0") continue;  // type 0 gets no head
        const std::string pack = "Head/NpcHead/" + std::string(m[1]) + ".png";
        SCOPED_TRACE(pack);
        ASSERT_NE(center()->LoadResource(pack.c_str()), nullptr);
        RenderBatchData* frame = center()->GetRenderBatch(pack.c_str());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->mFullWidth, headW);
        EXPECT_EQ(frame->mFullHeight, headH);
        ++heads;
    }
    EXPECT_GT(heads, 0);
}
