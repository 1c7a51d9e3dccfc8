/*
 * Runs UI widgets through their animation steps and their drawing. Animation tests call
 * UpdateUIState with fixed time steps and read scale and position, with no frame involved. Drawing
 * tests visit a widget tree through show() and identify what was drawn by its colour, since each
 * pack frame is one solid colour. Text layers and the pulse callback are plain functions that
 * record into file-level state, which SetUp clears. The fixture owns every widget it creates and
 * resets the static UI state in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BatchTestEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/base/Util.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace UI_draw_widget_draw_test {

using batchtest::BatchTest;
using testsupport::buiFrame;
using testsupport::RGBA;

namespace {

ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}
UIBatchRenderer* batch() {
    return UIBatchRenderer::instance();
}

// 254 is what a full channel becomes in the batcher: (255 * 255) >> 8.
const RGBA kBlack{0, 0, 0, 255}, kRed{254, 0, 0, 255}, kGreen{0, 254, 0, 255}, kBlue{0, 0, 254, 255};

// The drawer is installed as a plain function pointer and can carry no state, so calls are
// collected here. The list grows across frames; a test that shows twice must clear it between.
std::vector<int>& layers() {
    static std::vector<int> drawn;
    return drawn;
}
void recordLayer(int layer) {
    layers().push_back(layer);
}

int s_afterPulse = 0;
void afterPulse() {
    ++s_afterPulse;
}

// Widgets over a pack of three solid frames: red, green and blue, 16 x 16 each.
class WidgetDrawTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
        std::vector<uint8_t> px(48 * 16 * 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 48; ++x) {
                // One row holds 48 pixels of 4 bytes, and the column picks the frame: 0..15 red,
                // 16..31 green, 32..47 blue.
                uint8_t* p = &px[static_cast<size_t>((y * 48 + x) * 4)];
                p[0] = x < 16 ? 255 : 0, p[1] = x >= 16 && x < 32 ? 255 : 0, p[2] = x >= 32 ? 255 : 0,
                p[3] = 255;
            }
        ASSERT_TRUE(testsupport::writeFile(
            tmp.file("UI/LRes.bui"), testsupport::encodeBui({buiFrame("tab.png", 0, 0, 16, 16),
                                                             buiFrame("tab_down.png", 16, 0, 16, 16),
                                                             buiFrame("NPCCover2.png", 32, 0, 16, 16)})));
        ASSERT_TRUE(
            testsupport::writeFile(tmp.file("UI/LRes.pvr.ccz"), testsupport::encodePvrCcz(48, 16, px, true)));
        ASSERT_NE(center()->LoadResource("UI/LRes.bui"), nullptr);
        layers().clear();
        UI::setTextLayerDrawer(&recordLayer);
        s_afterPulse = 0;
    }
    void TearDown() override {
        // The drawer, the masking cover, the clip rectangle and the scissor switch are not part of
        // any one widget, so they would carry over into the next test.
        UI::setTextLayerDrawer(nullptr);
        UI::m_MaskingBack = nullptr;
        for (UI* w : owned) w->release();
        center()->UnInitialize();
        UIManager::Instance()->m_ClipRect = eng::Rect();
        myGLDisableScissorTest();
        BatchTest::TearDown();
    }
    UI* widget(int type, int x, int y, int w, int h, const char* image = "tab.png") {
        UI* ui = UI::node();
        // The fixture's own reference, given back in TearDown. It lets a test keep using a widget
        // whatever its parent does.
        ui->retain();
        owned.push_back(ui);
        ui->setType(type);
        ui->setSize(w, h);
        ui->setPosition(x, y);
        if (image) ui->setImage(image, false);
        return ui;
    }
    // Visits the widget in a frame and flushes the batch, as the scene does.
    unsigned show(UI* root) {
        return frame([root] {
            root->visit();
            batch()->flush();
        });
    }
    std::vector<UI*> owned;
    testsupport::TempDir tmp;
};

TEST_F(WidgetDrawTest, PressShrinksAndReleaseBouncesBackHome) {
    UI* b = widget(UIType_Button, 20, 30, 40, 20);
    b->setPressed(true);
    for (int i = 0; i < 40; ++i) b->UpdateUIState(0.025f);
    // The updates cover one second in all, and the scale holds at its lower limit while the press
    // lasts.
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.9f);
    // The pack image stays centred on the box.
    EXPECT_FLOAT_EQ(b->getPosition().x, 20.f + 40.f * 0.1f / 2.f);
    b->setPressed(false);
    float top = 0.f;
    // The step limit ends the loop even if the rebound never reports its end; the checks below
    // would then fail.
    for (int i = 0; i < 40 && b->isDownRebound(); ++i) {
        b->UpdateUIState(0.025f);
        top = std::max(top, b->getScaleX());
    }
    EXPECT_FLOAT_EQ(top, 1.2f);
    EXPECT_FALSE(b->isDownRebound());
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(b->getPosition().x, 20.f);
    EXPECT_FLOAT_EQ(b->getPosition().y, 30.f);

    UI* text = widget(UIType_Text, 0, 0, 10, 10);
    text->setPressed(true);
    text->UpdateUIState(0.5f);
    EXPECT_FLOAT_EQ(text->getScaleX(), 1.f);
}

TEST_F(WidgetDrawTest, PulseSeriesEndsHomeAndCallsBackOnce) {
    UI* w = widget(UIType_Plain, 10, 10, 20, 20);
    w->afterZomCallBack(&afterPulse);
    w->setZoomOut(3);
    int peaks = 0;
    bool up = true;
    float last = 1.f;
    for (int i = 0; i < 200 && w->isZoomOut(); ++i) {
        w->UpdateUIState(0.01f);
        const float s = w->getScaleX();
        // The first smaller value after a rise marks a peak, and the value before it is the top.
        // Clearing the flag on the way down counts each pulse once.
        if (up && s < last) {
            ++peaks;
            EXPECT_FLOAT_EQ(last, 1.5f);
        }
        up = s >= last;
        last = s;
        if (s > 1.f) {
            // Growth is shared by both sides: at scale 1.5 the 20 wide widget gains 10 pixels and
            // moves left by 5.
            EXPECT_FLOAT_EQ(w->getPosition().x, 10.f - 20.f * (s - 1.f) / 2.f);
        }
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(s_afterPulse, 1);
    EXPECT_FLOAT_EQ(w->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(w->getPosition().x, 10.f);

    w->afterZomCallBack(&afterPulse);
    w->setZoomOut(0);
    // A series of zero pulses ends in its first update and still calls back.
    w->UpdateUIState(0.01f);
    EXPECT_EQ(s_afterPulse, 2);
    EXPECT_FALSE(w->isZoomOut());

    // Without a pack frame the widget scales about its corner.
    UI* bare = widget(UIType_Plain, 10, 10, 20, 20, nullptr);
    bare->setZoomOut(1);
    bare->UpdateUIState(0.05f);
    EXPECT_GT(bare->getScaleX(), 1.f);
    // The scale has changed but the position has not, unlike the centred growth of a widget with
    // an image.
    EXPECT_FLOAT_EQ(bare->getPosition().x, 10.f);
}

TEST_F(WidgetDrawTest, PulseLoopPausesAndStopsWhilePressed) {
    UI* w = widget(UIType_Button, 0, 0, 20, 20);
    w->setZoomLoop(true, 2.f);
    float t = 0.f;
    // The scale stays at exactly 1 during the pause, so the first change marks its end; the
    // five-second bound keeps the loop finite.
    while (w->getScaleX() == 1.f && t < 5.f) {
        w->UpdateUIState(0.1f);
        t += 0.1f;
    }
    EXPECT_NEAR(t, 2.2f, 0.11f);  // the pause ends once more than two seconds have passed
    w->setPressed(true);
    w->UpdateUIState(0.1f);  // the press effect shrinks it; the loop waits
    const bool looping = w->isZoomLoop();
    EXPECT_TRUE(looping);
    w->setPressed(false);
    w->setZoomLoop(false, 0.f);
    // Switching the loop off restores scale and position by itself: no update runs in between.
    EXPECT_FLOAT_EQ(w->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(w->getPosition().x, 0.f);
    EXPECT_FALSE(w->isZoomLoop());
}

TEST_F(WidgetDrawTest, SelectedTabShowsItsDownFrameUnlessTouched) {
    UI* tab = widget(UIType_Button, 0, 0, 16, 16);
    UI* plain = widget(UIType_Plain, 20, 0, 16, 16);
    plain->setDown(true);  // only buttons have a selected look
    tab->setDown(true);
    show(tab);
    // The widget was given "tab.png" alone; green can come from nowhere but the "tab_down" frame.
    EXPECT_EQ(at(8, 8), kGreen);
    tab->setPressed(true);
    show(tab);
    EXPECT_EQ(at(8, 8), kRed);
    show(plain);
    EXPECT_EQ(at(28, 8), kRed);
}

TEST_F(WidgetDrawTest, MirroredWinsOverNinePatchAndTintIsApplied) {
    UI* w = widget(UIType_Plain, 0, 0, 40, 16);
    w->setRect9(eng::Rect(4, 4, 8, 8));
    w->setReverseTex(true);
    frame([w] {
        // Drawn directly rather than through show(), because the flush would empty the batch
        // before the quads could be counted. One quad means mirrored, nine mean the patch.
        w->draw();
        EXPECT_EQ(batch()->getQuadCount(), 1u);
        batch()->flush();
    });
    w->setReverseTex(false);
    frame([w] {
        w->draw();
        EXPECT_EQ(batch()->getQuadCount(), 9u);
        batch()->flush();
    });
    w->setColor(eng::Color4B(255, 255, 255, 128));
    show(w);
    // The tint turns red into (255 * 128) >> 8 = 127, which is added in full to black. Blending it
    // as straight alpha would halve it again, to about 64.
    EXPECT_TRUE(batchtest::near(at(20, 8), RGBA{127, 0, 0, 255}, 2)) << testsupport::toString(at(20, 8));
}

TEST_F(WidgetDrawTest, SingleFilePictureIsDrawnUnmirroredWhateverTheMirrorFlag) {
    // Left half red, right half green.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
    eng::Texture2D* picture = batchtest::rowsTexture(2, 1, px, false);
    UI* w = widget(UIType_Plain, 0, 0, 32, 16, nullptr);
    w->setIconTex(picture, false);
    // The test lets go of the picture before the first draw, so the widget has to hold a reference
    // of its own.
    picture->release();
    show(w);
    EXPECT_EQ(at(4, 8), kRed);
    EXPECT_EQ(at(28, 8), kGreen);
    w->setReverseTex(true);
    show(w);
    EXPECT_EQ(at(4, 8), kRed);
    EXPECT_EQ(at(28, 8), kGreen);
}

TEST_F(WidgetDrawTest, MaskingCoverFillsTheWindowBehindTheWidget) {
    UI* w = widget(UIType_Plain, 32, 32, 8, 8);
    w->setMasking(true);
    show(w);
    // The cover is centred on the widget's origin and reaches 100 pixels further down.
    EXPECT_EQ(at(2, 2), kBlue);
    EXPECT_EQ(at(60, 60), kBlue);
    EXPECT_EQ(at(35, 35), kRed);
}

TEST_F(WidgetDrawTest, ClippedWidgetsScissorTheirSubtreeAndSkipWhatLiesOutside) {
    UI* root = widget(UIType_Plain, 0, 0, 64, 64, nullptr);
    UI* clip = widget(UIType_Plain, 8, 8, 24, 24, nullptr);
    // With the widget at (8, 8) the clip box spans 8..23 in window pixels.
    clip->SetClip(eng::Rect(0, 0, 16, 16));
    UI* inside = widget(UIType_Plain, 0, 0, 24, 24);                   // partly beyond the clip box
    UI* outside = widget(UIType_Plain, 18, 18, 6, 6);                  // wholly beyond it: not drawn
    UI* child = widget(UIType_Plain, -14, -14, 4, 4, "tab_down.png");  // back inside the box
    // The culled widget starts at 8 + 18 = 26, past the box, and its child at 26 - 14 = 12, inside
    // it. Culling therefore skips the widget's own drawing but must not skip its children.
    outside->addChild(child);
    clip->addChild(inside);
    clip->addChild(outside);
    root->addChild(clip);
    UI* after = widget(UIType_Plain, 40, 40, 8, 8);
    root->addChild(after);
    show(root);
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(22, 22), kRed);
    EXPECT_EQ(at(26, 26), kBlack);  // inside the widget but outside the clip box
    EXPECT_EQ(at(13, 13), kGreen);  // the child of the culled widget
    EXPECT_EQ(at(44, 44), kRed);    // after the clipped subtree the scissor is off again
    EXPECT_FALSE(myIsScissorTestEnabled());
    // The rectangle keeps the last clip box, in window coordinates, even though the scissor test
    // is off.
    const eng::Rect& r = UIManager::Instance()->m_ClipRect;
    EXPECT_FLOAT_EQ(r.origin.x, 8.f);
    EXPECT_FLOAT_EQ(r.size.width, 16.f);
}

TEST_F(WidgetDrawTest, TextLayersFollowTheirBaseWidgets) {
    UI* root = widget(UIType_Plain, 0, 0, 10, 10, nullptr);
    root->setLevel(0);
    UI* nested = widget(UIType_Plain, 0, 0, 10, 10, nullptr);
    nested->setLevel(0);
    // The third argument raises the nested panel from level 0 to level 1, and its z order comes
    // out as 1000.
    root->addChild(nested, 0, 1);
    EXPECT_EQ(nested->getLevel(), 1);
    EXPECT_EQ(nested->getZOrder(), 1000);
    UI* plain = widget(UIType_Plain, 0, 0, 10, 10, nullptr);
    root->addChild(plain);
    show(root);
    // The nested panel first draws what lies below it, then its own layer; the root's last.
    EXPECT_EQ(layers(), (std::vector<int>{0, 1, 0}));
    layers().clear();
    nested->setVisible(false);
    show(root);
    // Hiding the panel removes both of its entries, the layer drawn below it and its own.
    EXPECT_EQ(layers(), (std::vector<int>{0}));
    layers().clear();
    show(plain);  // no level: no text layer
    EXPECT_TRUE(layers().empty());
}

}  // namespace

}  // namespace UI_draw_widget_draw_test
