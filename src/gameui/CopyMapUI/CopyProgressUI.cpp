// The dungeon progress bar "CopyMapActive.ui" and the special dungeon's banner "FB_Massage1.ui".
#include "gameui/CopyMapUI/CopyProgressUI.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/ZXTCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kBarLayout = "CopyMapActive.ui";
constexpr const char* kBanner1 = "FB_Massage1.ui";
constexpr const char* kBanner2 = "FB_Massage2.ui";

UI* find(const char* file) {
    return UIManager::Instance()->findUI(file);
}
using panelroot::child;
}  // namespace

UI* CCopyProgressUI::getRoot() const {
    return find(kBarLayout);
}

// Reuses a bar that the manager already holds and loads it hidden otherwise. If the layout can't
// be had, m_initialised stays false and nothing is bound.
void CCopyProgressUI::init() {
    UI* root = getRoot();
    if (!root) root = UIManager::Instance()->loadUIOrNull(kBarLayout, false, 0);
    if (!root) return;
    root->setVisible(false);
    if (UI* b = child(root, "itembuttonz1")) b->setEvent(TEventType_TouchEnded, &OnLeaveCopyBtnUP, nullptr);
    if (UI* b = child(root, "QuitInstance31")) b->setEvent(TEventType_TouchEnded, &OnLeaveGuildBtn, nullptr);
    m_initialised = true;
    updateProgress(1.f);
}

void CCopyProgressUI::unInit() {
    m_initialised = false;
}

// Refills the state before the bar becomes visible, so a new dungeon doesn't open with the last
// one's progress. The two quit buttons exclude each other: `guild` shows QuitInstance31, otherwise
// itembuttonz1, and hiding the bar hides both.
void CCopyProgressUI::Show(bool visible, bool guild) {
    UI* root = getRoot();
    if (!root) return;
    if (visible) updateProgress(1.f);
    root->setVisible(visible);
    UI* guildQuit = child(root, "QuitInstance31");
    UI* quit = child(root, "itembuttonz1");
    if (guildQuit) guildQuit->setVisible(guild && visible);
    if (quit) quit->setVisible(!guild && visible);
}

void CCopyProgressUI::updateProgress(float fraction) {
    UI* bar = child(getRoot(), "InstanceNow1");
    if (!bar) return;
    // The clip is measured from the left edge. For a bar 200 wide, a fraction of 0.25 leaves a
    // clip 150 wide, and 1 leaves one of zero width, which is the state that init and Show set.
    bar->SetClip(
        eng::Rect(0.f, 0.f, bar->getWidth() * (1.f - fraction), static_cast<float>(bar->getHeight())));
}

void CCopyProgressUI::onMapLoaded(int mapId, int mapType) {
    if (mapType == 2) {
        // Among maps of type 2, the bar is left out for 44, 120 and those ZXTCfg claims. These
        // still go through Show, so a bar left from the previous map is hidden.
        const bool plain = mapId != 44 && mapId != 120 && !ZXTCfg::instance()->isZXTCopyMap(mapId);
        Show(plain, false);
    } else if (mapType == 7) {
        Show(true, true);
    } else {
        Show(false, true);
    }
}

void pk::OnGS2U_CopyProgressUpdate(pk::GS2U_CopyProgressUpdate* msg) {
    if (!msg) return;
    // The cast reads the progress as an unsigned byte before widening it. A value of 45 is passed
    // on as 0.45.
    const int percent = static_cast<uint8_t>(msg->progress);
    CCopyProgressUI::instance()->updateProgress(percent / 100.f);
    Log::GetInstance()->info_out("dungeon: progress %d", percent);
}

// ---- the special dungeon's banner ----

void CSpecialCopyMap::init() {
    for (const char* file : {kBanner1, kBanner2}) {
        UI* root = find(file);
        if (!root) root = UIManager::Instance()->loadUIOrNull(file, false, -1);
        if (root) root->setVisible(false);
    }
    // Set even when a banner failed to load. That is acceptable because the other methods look the
    // banners up by name each time and check for null.
    m_initialised = true;
}

void CSpecialCopyMap::uninit() {
    m_initialised = false;
}

void CSpecialCopyMap::onChangedMap() {
    CHero* hero = currentHero();
    const MapSettingData* row =
        hero ? MapSettingCfg::instance()->getMapSettingCfgData(hero->getCurMap()) : nullptr;
    // A banner is kept when the new map is itself of type 2, and also when there is no hero or no
    // settings row to judge by. Any other map hides both layouts.
    if (!row || row->type == 2) return;
    for (const char* file : {kBanner1, kBanner2})
        if (UI* root = find(file)) root->setVisible(false);
}

void CSpecialCopyMap::updateMapProgress(const pk::GS2U_UiCopyMapInfo* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(hero->getCurMap());
    // Progress that arrives while the hero is on a map of another type is dropped, so it can't
    // bring the banner back after onChangedMap hid it.
    if (!row || row->type != 2) return;
    UI* banner = find(kBanner1);
    UI* text = child(banner, "null1");
    // A negative progress means there is no count to print: the text is blanked, but the banner
    // itself is still shown below.
    if (msg->progress < 0) {
        if (text) text->setText("");
    } else {
        if (text) text->setText(SafeFormat(CText::GetText(2618).c_str(), msg->progress, msg->progressTotal));
        // Reaching the goal, such as 5 of 5, starts the boss music. The test is for equality and
        // keeps no memory, so a repeated message at the goal runs this again. State -2 adds a tip.
        if (msg->progress == msg->progressTotal) {
            eng::AudioEngine::getInstance()->playBackgroundMusic("Music/music_fb_boss.spd", true);
            if (msg->state == -2) MessageTips::instance()->showMessageTips(CText::GetText(2619));
        }
    }
    if (banner) banner->setVisible(true);
}

void pk::OnGS2U_UiCopyMapInfo(pk::GS2U_UiCopyMapInfo* msg) {
    CSpecialCopyMap::Instace()->updateMapProgress(msg);
}
