// The game settings array (receipt, sending, device copies, zoom presets) and the settings
// panel's controls.

#include <string>

#include "BaseModule/Combat/CombatModule.h"
#include "UITestEnv.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Player.h"
#include "game/Settings/GameSettings.h"
#include "gameui/SystemSetUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

using namespace uitest;

// The panel and the settings array are singletons that outlive a test, so each test starts and
// ends with the panel torn down. Values in the array are not cleared here, and a test that depends
// on them sets them or receives a record first.
class SettingsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        panel = CSystemSetUI::instance();
        set = GameSettings::instance();
        panel->Uninitialize();
        // A third-form receipt with touchZoom 0 switches this global off, so it is put back on
        // before each test.
        gCanTouchForZoom = true;
    }
    void TearDown() override {
        panel->Uninitialize();
        UITest::TearDown();
    }
    // A sample third-form record, returned by value so that a test can alter its own copy. Only
    // the near preset is on, which means a zoom of 1.7, and the volumes 40 and 60 become engine
    // volumes 0.4 and 0.6.
    static pk::GSWithU_GameSetMenu_3 form3() {
        pk::GSWithU_GameSetMenu_3 m;
        m.teamInvite = 1;
        m.guildInvite = 0;
        m.tradeRequest = 1;
        m.touchZoom = 0;
        m.bgVolume = 40;
        m.effectVolume = 60;
        m.hideOtherGuild = 1;
        m.hideSkillEffect = 1;
        m.displayLimit = 30;
        m.hideCampName = 1;
        m.muteSkillSound = 1;
        m.zoomPresetNormal = 0;
        m.zoomPresetNear = 1;
        m.zoomPresetFar = 0;
        return m;
    }
    UI* page(int n) { return panel->getPage(n); }
    // Runs the widget's touch-ended handler directly, without the touch hub. No pressed flag is
    // set and visibility is not checked, so even a hidden button can be clicked. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void click(UI* page, const char* name) {
        UI* w = page->findUI(name);
        ASSERT_NE(w, nullptr) << name;
        EventFunData* e = w->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun) << name;
        e->fun(w, e->data);
    }
    CSystemSetUI* panel = nullptr;
    GameSettings* set = nullptr;
};

TEST_F(SettingsTest, ThirdFormReceiptTakesEveryByteAndAppliesZoomAndPinch) {
    // The record has no field for the touch effect; a third-form receipt reads it from the device
    // copy. It must be 0 here for the expected array below to hold.
    g_ClientSetup.setUseUIdownEffect(0);
    pk::GSWithU_GameSetMenu_3 m = form3();
    set->onRecvSetting(&m);
    EXPECT_EQ(set->getServerForm(), 1);
    // Indexed by setting: 3 to 5 are the normal, near and far presets, 8 and 9 the two volumes in
    // percent.
    const int fun[FunSet_Max] = {1, 0, 1, 0, 1, 0, 0, 0, 40, 60, 0};
    for (int i = 0; i < FunSet_Max; ++i) EXPECT_EQ(set->getSetValueByIndex(i), fun[i]) << i;
    const int shield[ShieldSet_Max] = {1, 0, 0, 0, 1, 1, 1, 30};
    for (int i = 0; i < ShieldSet_Max; ++i) EXPECT_EQ(set->getShieldValueByIndex(i), shield[i]) << i;
    EXPECT_FLOAT_EQ(gAntoScale, 1.7f);
    EXPECT_FALSE(gCanTouchForZoom);
    // The limit of 30 is below 100, so the number of displayed players is limited; 100 itself
    // means no limit.
    EXPECT_TRUE(set->isLimitDispPlayer());
    EXPECT_FALSE(set->getHideCampNameFlag());
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 0.6f);
}

TEST_F(SettingsTest, OldFormReceiptKeepsWhatItDoesNotCarry) {
    set->setSetValueByIndex(FunSet_ZoomNear, 1);
    set->setSetValueByIndex(FunSet_ZoomFar, 1);
    set->setSetValueByIndex(FunSet_UIDownEffect, 1);
    set->setSetValueByIndex(FunSet_SkipCG, 1);
    set->setShieldValueByIndex(ShieldSet_CampName, 1);
    set->setShieldValueByIndex(ShieldSet_SkillSound, 1);
    // No preset gives 1.3, so any preset applied by the receipt would show in this value.
    gAntoScale = 1.3f;
    pk::GSWithU_GameSetMenu m;
    m.teamInvite = 1;
    m.zoomNormal = 0;  // ignored
    m.touchZoom = 0;
    m.bgVolume = 100;
    m.displayLimit = 100;
    m.hideCampName = 0;  // not read
    set->onRecvSetting(&m);
    EXPECT_EQ(set->getServerForm(), 0);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_ZoomNormal), 1);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_ZoomNear), 1);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_ZoomFar), 1);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_UIDownEffect), 1);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_SkipCG), 1);
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_CampName), 1);
    // Unlike the camp name, which keeps its earlier 1, the skill sound option is cleared by an
    // old-form receipt.
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_SkillSound), 0);
    EXPECT_FALSE(set->isLimitDispPlayer());
    // Neither zoom nor pinch change on the old form.
    EXPECT_FLOAT_EQ(gAntoScale, 1.3f);
    EXPECT_TRUE(gCanTouchForZoom);
}

// The presets are applied in the order normal, near, far, and the last one set wins: {1, 1, 0}
// ends at 1.7 and {1, 1, 1} at 0.8. With none set the scale keeps the 1.25 it was given
// beforehand.
TEST_F(SettingsTest, SendingAppliesTheZoomPresetInOrder) {
    struct Case {
        int normal, nearer, farther;
        float zoom;
    } cases[] = {
        {1, 0, 0, 1.0f}, {0, 1, 0, 1.7f}, {0, 0, 1, 0.8f}, {1, 1, 0, 1.7f}, {1, 1, 1, 0.8f}, {0, 0, 0, 1.25f},
    };
    for (const Case& c : cases) {
        gAntoScale = 1.25f;
        set->setSetValueByIndex(FunSet_ZoomNormal, c.normal);
        set->setSetValueByIndex(FunSet_ZoomNear, c.nearer);
        set->setSetValueByIndex(FunSet_ZoomFar, c.farther);
        set->sendSetting();
        EXPECT_FLOAT_EQ(gAntoScale, c.zoom) << c.normal << c.nearer << c.farther;
    }
    // The UI manager eases the camera zoom toward the preset.
    gCurZoomScale = 1.f;
    set->setSetValueByIndex(FunSet_ZoomNear, 1);
    set->sendSetting();
    // The camera does not jump to the preset: the 100 steps cover five seconds, time enough for
    // the easing to arrive at exactly 1.7.
    for (int i = 0; i < 100; ++i) step(0.05f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.7f);
}

TEST_F(SettingsTest, SentRecordsCarryByteThreeAsOneAndNarrowToBytes) {
    for (int i = 0; i < FunSet_Max; ++i) set->setSetValueByIndex(i, 0);
    set->setSetValueByIndex(FunSet_BGVolume, 100);
    // Only the low eight bits are sent: 300 - 256 leaves 44.
    set->setSetValueByIndex(FunSet_EffectVolume, 300);  // kept in 8 bits
    set->setShieldValueByIndex(ShieldSet_DisplayLimit, 77);
    set->setShieldValueByIndex(ShieldSet_SkillSound, 1);
    set->setSetValueByIndex(FunSet_ZoomFar, 1);
    pk::GSWithU_GameSetMenu old;
    set->fillSetting(old);
    // The normal preset was set to 0 above, yet this byte goes out as 1 in both forms. In the
    // third form the real choice travels in zoomPresetNormal instead.
    EXPECT_EQ(old.zoomNormal, 1);
    EXPECT_EQ(old.bgVolume, 100);
    EXPECT_EQ(old.effectVolume, static_cast<int8_t>(300));
    EXPECT_EQ(old.displayLimit, 77);
    pk::GSWithU_GameSetMenu_3 m3;
    set->fillSetting(m3);
    EXPECT_EQ(m3.zoomNormal, 1);
    EXPECT_EQ(m3.zoomPresetNormal, 0);
    EXPECT_EQ(m3.zoomPresetFar, 1);
    EXPECT_EQ(m3.muteSkillSound, 1);
}

TEST_F(SettingsTest, DeviceCopiesAreStoredOnlyInTheThirdFormExceptSkipIntro) {
    // The 11 and 12 differ from every volume received below, so an unwanted write to the device
    // copies would be noticed.
    g_ClientSetup.setFunctionSetBGVolume(11);
    g_ClientSetup.setFunctionSetEffectVolume(12);
    g_ClientSetup.setUseUIdownEffect(0);
    g_ClientSetup.setSkipCG(0);
    pk::GSWithU_GameSetMenu old;
    old.bgVolume = 50;
    old.effectVolume = 70;
    set->onRecvSetting(&old);
    set->setSetValueByIndex(FunSet_UIDownEffect, 1);
    set->setSetValueByIndex(FunSet_SkipCG, 1);
    set->sendSetting();
    EXPECT_EQ(g_ClientSetup.getFunctionSetBGVolume(), 11);
    EXPECT_EQ(g_ClientSetup.getFunctionSetEffectVolume(), 12);
    EXPECT_EQ(g_ClientSetup.getUseUIdownEffect(), 0);
    EXPECT_EQ(g_ClientSetup.getSkipCG(), 1);

    pk::GSWithU_GameSetMenu_3 m = form3();
    set->onRecvSetting(&m);
    // Set after the receipt, because a third-form receipt replaces this option with the device's
    // value, still 0 at this point.
    set->setSetValueByIndex(FunSet_UIDownEffect, 1);
    set->sendSetting();
    EXPECT_EQ(g_ClientSetup.getFunctionSetBGVolume(), 40);
    EXPECT_EQ(g_ClientSetup.getFunctionSetEffectVolume(), 60);
    EXPECT_EQ(g_ClientSetup.getUseUIdownEffect(), 1);
    // A later third-form receipt takes the touch effect from the device.
    m.touchZoom = 1;
    // The device copy became 1 with the send above, so the receipt now reads back 1.
    set->onRecvSetting(&m);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_UIDownEffect), 1);
}

TEST_F(SettingsTest, RestoreDefaultResetsOneGroupAndCommitsIt) {
    for (int i = 0; i < FunSet_Max; ++i) set->setSetValueByIndex(i, 0);
    for (int i = 0; i < ShieldSet_Max; ++i) set->setShieldValueByIndex(i, 1);
    set->restoreDefault(0);
    // Defaults of the function group: invitations, trade and the normal preset on, near and far
    // off, both volumes at 100.
    const int fun[FunSet_Max] = {1, 1, 1, 1, 0, 0, 1, 1, 100, 100, 0};
    for (int i = 0; i < FunSet_Max; ++i) EXPECT_EQ(set->getSetValueByIndex(i), fun[i]) << i;
    EXPECT_EQ(set->getShieldValueByIndex(0), 1);
    set->restoreDefault(1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(set->getShieldValueByIndex(i), 0) << i;
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_DisplayLimit), 100);
    // Both were sent: cancelling keeps them.
    set->setSetValueByIndex(FunSet_TeamInvite, 0);
    // Returns the array to the last committed copy. The 0 just written was not sent, so the 1
    // committed by the reset comes back.
    set->restoreLatestSetting();
    EXPECT_EQ(set->getSetValueByIndex(FunSet_TeamInvite), 1);
}

// The panel draws the settings from their events while it is built, and hears none once
// released.
TEST_F(SettingsTest, TheBuiltPanelRedrawsOnEveryReceiptAndTheReleasedOneHearsNone) {
    // Other listeners may already be connected, so the counts are compared with this starting
    // value and not with fixed numbers.
    const size_t before = settingsEvents().changed.listeners();
    panel->load();
    EXPECT_EQ(settingsEvents().changed.listeners(), before + 1);
    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    // The second page is built when its tab is first tapped, so the tap has to come before its
    // marks can be looked up.
    click(root, "Disable");
    ASSERT_NE(page(2), nullptr);
    EXPECT_FALSE(page(2)->findUI("ShieldSetSelected0")->isVisible());
    pk::GSWithU_GameSetMenu_3 m = form3();  // hides other guilds, limit 30
    set->onRecvSetting(&m);
    EXPECT_TRUE(page(2)->findUI("ShieldSetSelected0")->isVisible());
    EXPECT_FLOAT_EQ(panel->getLimitSlider()->getValue(), 0.3f);
    pk::GSWithU_GameSetMenu old;  // everything off
    set->onRecvSetting(&old);
    EXPECT_FALSE(page(2)->findUI("ShieldSetSelected0")->isVisible());

    // Tearing the panel down must also disconnect it from the event; otherwise the receipt below
    // would redraw widgets that are gone.
    panel->Uninitialize();
    EXPECT_EQ(settingsEvents().changed.listeners(), before);
    EXPECT_EQ(page(2), nullptr);
    set->onRecvSetting(&m);  // nothing left to redraw
    EXPECT_TRUE(set->isSet(ShieldSet_OtherGuild));
}

// What the panel's buttons set is what the world's readers get, from the one array.
TEST_F(SettingsTest, APanelTapIsWhatTheGameLayerReads) {
    panel->load();
    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    click(root, "Disable");
    CombatModule combat;
    CPlayer* other = CPlayer::node();
    other->retain();
    EXPECT_FALSE(combat.isIgnoreSoundEffect(other));
    // A tap changes the working array at once, so the combat code obeys it before anything is
    // saved. Saving only decides what a later cancel goes back to.
    click(page(2), "Btn6");  // skill sounds
    EXPECT_TRUE(combat.isIgnoreSoundEffect(other));
    click(page(2), "Button12");  // cancel: the saved copy again
    EXPECT_FALSE(combat.isIgnoreSoundEffect(other));
    click(page(2), "Btn6");
    click(page(2), "Button11");  // save
    EXPECT_TRUE(combat.isIgnoreSoundEffect(other));
    other->release();
}

TEST_F(SettingsTest, TeardownClearsValuesButKeepsTheServerForm) {
    pk::GSWithU_GameSetMenu_3 m = form3();
    set->onRecvSetting(&m);
    set->Uninitialize();
    EXPECT_EQ(set->getServerForm(), 1);
    // Until the next receipt nothing is set: invitations are refused at once.
    EXPECT_FALSE(set->isSet(FunSet_TeamInvite));
    EXPECT_FALSE(set->isSet(ShieldSet_DisplayLimit));
    // Out-of-range indexes read 0 and write nothing.
    set->setSetValueByIndex(FunSet_Max, 5);
    set->setShieldValueByIndex(-1, 5);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_Max), 0);
    EXPECT_EQ(set->getShieldValueByIndex(-1), 0);
    // An unknown group resets nothing but still commits.
    set->setSetValueByIndex(FunSet_TeamInvite, 1);
    // The commit takes the 1 set just before. The following 0 is a local edit, and restoring the
    // latest settings drops it, which proves that the commit happened.
    set->restoreDefault(2);
    set->setSetValueByIndex(FunSet_TeamInvite, 0);
    set->restoreLatestSetting();
    EXPECT_TRUE(set->isSet(FunSet_TeamInvite));
}

// Each tap works on what the previous one left. The second tap on FunSet4 shows that a chosen
// preset stays chosen and does not toggle off, while any other choice clears it.
TEST_F(SettingsTest, PanelZoomPresetsActAsOneChoice) {
    panel->load();
    panel->show(true);
    ASSERT_NE(page(1), nullptr);
    struct Case {
        const char* tap;
        int normal, nearer, farther;
    } cases[] = {
        {"FunSet4", 0, 1, 0},
        {"FunSet4", 0, 1, 0},
        {"FunSet5", 0, 0, 1},
        {"FunSet3", 1, 0, 0},
    };
    for (const Case& c : cases) {
        click(page(1), c.tap);
        EXPECT_EQ(set->getSetValueByIndex(3), c.normal) << c.tap;
        EXPECT_EQ(set->getSetValueByIndex(4), c.nearer) << c.tap;
        EXPECT_EQ(set->getSetValueByIndex(5), c.farther) << c.tap;
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(page(1)->findUI("FunSetSelected" + std::to_string(i))->isVisible(),
                      set->getSetValueByIndex(i) > 0);
    }
    // The label of option 0 toggles it too.
    click(page(1), "Text1");
    EXPECT_EQ(set->getSetValueByIndex(0), 1);
    gAntoScale = 1.f;
    click(page(1), "FunSet4");
    // Saving sends the settings, and sending sets the zoom scale from the chosen preset: near, so
    // 1.0 becomes 1.7.
    click(page(1), "Button11");  // save
    EXPECT_FLOAT_EQ(gAntoScale, 1.7f);
    EXPECT_EQ(set->getSetValueByIndex(0), 1);
}

TEST_F(SettingsTest, VolumesAreHeardWhileDraggingAndRestoredOnClose) {
    pk::GSWithU_GameSetMenu_3 m = form3();
    set->onRecvSetting(&m);
    panel->load();
    panel->show(true);
    ASSERT_NE(panel->getMusicSlider(), nullptr);
    EXPECT_FLOAT_EQ(panel->getMusicSlider()->getValue(), 0.4f);
    // Setting the slider runs its change handler: 0.8 is stored as 80, the label is rewritten and
    // the engine's volume follows, all without a save.
    panel->getMusicSlider()->setValue(0.8f);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_BGVolume), 80);
    EXPECT_EQ(page(1)->findUI("null1")->getText(), "80%");
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);
    panel->getEffectSlider()->setValue(0.25f);
    EXPECT_EQ(page(1)->findUI("null2")->getText(), "25%");

    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    // Closing without saving puts back the received 40 and 60 and also resets the engine, which
    // had been playing at the dragged volume.
    click(root, "BtnQuit");
    EXPECT_EQ(set->getSetValueByIndex(FunSet_BGVolume), 40);
    EXPECT_EQ(set->getSetValueByIndex(FunSet_EffectVolume), 60);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.4f);
}

TEST_F(SettingsTest, ShieldPageAndDisplayLimitSlider) {
    panel->load();
    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    click(root, "Disable");
    EXPECT_EQ(panel->getCurPanelType(), 2);
    ASSERT_NE(page(2), nullptr);
    EXPECT_TRUE(page(2)->isVisible());
    EXPECT_FALSE(page(1)->isVisible());
    // Button names count from 1 and selection marks from 0, so Btn3 belongs to ShieldSetSelected2.
    click(page(2), "Btn3");
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_Pet), 1);
    EXPECT_TRUE(page(2)->findUI("ShieldSetSelected2")->isVisible());
    click(page(2), "Btn3");
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_Pet), 0);

    // The slider value is rounded to the nearest percent: 0.996 gives 100 and 0.994 gives 99. Only
    // 100 is shown as a text from the table in place of the number.
    struct Case {
        float value;
        int limit;
        bool noLimit;
    } cases[] = {{0.996f, 100, true}, {0.994f, 99, false}, {0.f, 0, false}, {0.304f, 30, false}};
    for (const Case& c : cases) {
        panel->getLimitSlider()->setValue(c.value);
        EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_DisplayLimit), c.limit) << c.value;
        const std::string& text = page(2)->findUI("limit")->getText();
        EXPECT_EQ(text, c.noLimit ? CText::GetText(813) : std::to_string(c.limit)) << c.value;
    }
    // Cancel drops the edits.
    click(page(2), "Button12");
    // The slider last stood at 30; cancelling returns to the saved 0.
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_DisplayLimit), 0);
}

// The current page's tab shows its selected look (the down image), every other tab its normal
// one; the touch's pressed flag, which the touch hub clears at the end of the tap, is left alone.
TEST_F(SettingsTest, TheCurrentPagesTabIsLit) {
    panel->load();
    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    const char* tabs[] = {"setting", "Disable", "Disable2", "setting_fz", "setting_gj"};
    // Joins the names of all tabs showing their down image, so a comparison with one name fails
    // both when two are lit and when none is. Tabs absent from the layout are skipped.
    auto lit = [&] {
        std::string out;
        for (const char* t : tabs) {
            UI* w = root->findUI(t);
            if (w && w->isDown()) out += std::string(out.empty() ? "" : " ") + t;
            if (w) {
                EXPECT_FALSE(w->isPressed()) << t;
            }
        }
        return out;
    };
    EXPECT_EQ(lit(), "setting");
    for (const char* t : {"setting_gj", "Disable", "setting_fz", "Disable2", "setting"}) {
        click(root, t);
        EXPECT_EQ(lit(), t);
    }
}

TEST_F(SettingsTest, ResetButtonOnThePageSendsOnlyItsGroup) {
    panel->load();
    UI* root = manager().findUI(CSystemSetUI::kPanelFile);
    for (int i = 0; i < ShieldSet_Max; ++i) set->setShieldValueByIndex(i, 1);
    // Both pages have a Button13, and the page it sits on decides the group: here the function
    // settings, leaving the shield values at 1.
    click(page(1), "Button13");
    EXPECT_EQ(set->getSetValueByIndex(FunSet_TeamInvite), 1);
    EXPECT_EQ(set->getShieldValueByIndex(0), 1);
    click(root, "Disable");
    click(page(2), "Button13");
    EXPECT_EQ(set->getShieldValueByIndex(0), 0);
    EXPECT_EQ(set->getShieldValueByIndex(ShieldSet_DisplayLimit), 100);
    // Pages 5 and 6 hide the panel's own pages.
    click(root, "setting_gj");
    // Pages are built on demand, so some of these may not exist yet and are passed over.
    for (int n = 1; n <= 4; ++n)
        if (page(n)) {
            EXPECT_FALSE(page(n)->isVisible()) << n;
        }
}

// The world's entry loads the settings panel, which takes the device's skip-intro choice into
// the settings; a later send (the quick shield of the actor list, a settings tap) writes it
// back unchanged, even if the panel was never opened.
TEST_F(SettingsTest, EnteringTheWorldKeepsTheSkipIntroChoiceThroughALaterSend) {
    // Both values are tried, because a send that wrote a fixed value would still pass with one of
    // them.
    for (const int choice : {1, 0}) {
        panel->Uninitialize();
        g_ClientSetup.setSkipCG(choice);
        std::size_t count = 0;
        const WorldStep* steps = worldlife::steps(&count);
        bool entered = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (steps[i].phase != WorldPhase::Enter || std::string(steps[i].module) != "CSystemSetUI")
                continue;
            // Runs only the panel's own step of the world entry; this is what copies the device's
            // skip-intro choice into the settings array.
            steps[i].run(0.f);
            entered = true;
        }
        ASSERT_TRUE(entered) << "the settings panel has no step in the world's entry";
        pk::GSWithU_GameSetMenu_3 m = form3();
        // The record has no skip-intro field, so the choice must survive this receipt. Had the
        // entry step not loaded it, the send below would write the array's value over the
        // device's.
        set->onRecvSetting(&m);
        set->sendSetting();
        EXPECT_EQ(g_ClientSetup.getSkipCG(), choice);
    }
}

}  // namespace
