// The death and revive box ("MessageRevive.ui").
#include <ctime>

#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "game/Item/BagState.h"
#include "game/Map/Map.h"
#include "gameui/BazzarItem.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/StrengthGrowUp.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "protocol/player.h"

namespace {

// Handles the hero's death, from the chat line to the revive request. crate_deathUI either hands
// over to the delayed revive without a box, or clears the hang-up flags and opens the box with a
// countdown. The buttons lead to RebornByPos and RebornBycity, and updateReborn runs the town
// steps when time runs out. They share m_fReviveCountdown: above zero it is running, and a
// negative value keeps updateReborn from sending again. A request does not hide the box;
// onHeroRevived does.
constexpr int kReviveItem = 5001;
constexpr int kMapTypeNoRevive = 6;
constexpr float kCountdownShort = 3.f;
constexpr float kCountdownLong = 15.f;
// A revive in place that went out stops the countdown with this mark.
constexpr float kCountdownSent = -3.f;

// The loaded map comes before the hero's own record; 0 means neither is known.
int mapId() {
    ActorManager* actors = ActorManager::current();
    if (Map* map = actors ? actors->getMap() : nullptr) return map->getMapID();
    CHero* hero = currentHero();
    return hero ? hero->getCurMap() : 0;
}

const MapSettingData* mapRow() {
    ActorManager* actors = ActorManager::current();
    if (Map* map = actors ? actors->getMap() : nullptr)
        if (const MapSettingData* row = map->getMapSettingData()) return row;
    // Taken by id when no map is loaded or the loaded one has no row; callers test the result for
    // null.
    return MapSettingCfg::instance()->getMapSettingCfgData(mapId());
}

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

void sendReborn(int mode) {
    Log::GetInstance()->info_out("revive box: asks to revive %s", mode ? "in place" : "in town");
    pk::Reborn reborn{};
    reborn.mode = static_cast<int8_t>(mode);
    reborn.Send();
}

// Shared by the town button, the end of the countdown and the box-less revive in town.
void townSteps() {
    const int map = mapId();
    // The range is tested first: map 300 opens the sale even if its row has resurgence 7, and the
    // mark on the hero is set only outside 200 to 600.
    if (map >= 200 && map <= 600) {
        // The flash sale at trigger point 2.
        CTodayPanicBuying::instance()->RandomOpenUI(2);
    } else if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(map);
               row && row->resurgence == 7) {
        if (CHero* hero = currentHero()) hero->setGangGangDead(true);
    }
    sendReborn(0);
}

using panelroot::setText;

void showCountdown(UI* text, float seconds) {
    if (!text) return;
    // The cast cuts fractions off, so 14.9 shows 14 and the last second shows 0.
    text->setText(SafeFormat(CText::GetText(724).c_str(), static_cast<int>(seconds)));
    text->setVisible(true);
}

}  // namespace

void CGameMainUI::crate_deathUI(const std::string& killerName) {
    if (!m_initialised) return;
    StrengthGrowUp::instance()->UpdateInfo();
    CGameHangUp* hangUp = CGameHangUp::GetInstance();
    hangUp->setFanJi(false);
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();

    // Taken once, so the chat line and the box name the same time of death.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The death line in the system channel (text 723 with the time and the killer).
    CChat::instance()->addSystemLine(SafeFormat(CText::GetText(723).c_str(), local.tm_hour, local.tm_min,
                                                local.tm_sec, StringUtil::escapeRichText(killerName)));

    const int map = mapId();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(map);
    // Read before the flags are cleared further down. All conditions must hold: both hang-up
    // flags, a map row with revive 0 and at least one revive item in the bag.
    const bool autoRevive = hangUp->getFuHuo() && row && row->revive == 0 &&
                            BagState::getItemCountInBag(kReviveItem) >= 1 && hangUp->getGuaji();
    // Cross-server maps revive without a box too.
    if ((map >= 601 && map <= 610) || autoRevive || map == 124 ||
        CCrossServerSystem::Instace()->isInCross()) {
        // This path leaves FuHuo and Guaji as they are; the clearing below is only for the box.
        startDelayedRevive();
        return;
    }
    // The same range in which RebornByPos refuses a revive in place.
    if (map >= 201 && map <= 499) tip(CText::GetText(2105));
    hangUp->setFuHuo(false);
    hangUp->setGuaji(false);
    hangUp->setGoOnGuaji(false);
    hideHangUping();

    // Without the box no countdown starts, though the hang-up flags are already cleared.
    if (!m_pRevive) return;
    Log::GetInstance()->info_out("revive box: opened, slain by %s on map %d", killerName.c_str(), map);
    m_pRevive->setVisible(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pRevive->setPosition(win.width / 2.f, win.height / 2.f, false);
    UIManager::Instance()->setOnlyMessage(m_pRevive);

    m_pReviveCountdownText = m_pRevive->findUI("textBox1");
    panelroot::bindTouch(m_pRevive, "Button111", &OnBtnOpenBattleUI);
    UI* inPlace = m_pRevive->findUI("YES");
    UI* inTown = m_pRevive->findUI("Button11");
    if (inPlace) inPlace->setEvent(TEventType_TouchEnded, &RebornByPos, nullptr);
    if (inTown) inTown->setEvent(TEventType_TouchEnded, &RebornBycity, nullptr);
    // A type 6 map hides both buttons and leaves the hero to the countdown; ids 701 to 710 keep
    // just the town button. A map without a row shows both.
    const bool noRevive = row && row->type == kMapTypeNoRevive;
    const bool townOnly = !noRevive && row && row->id >= 701 && row->id <= 710;
    if (inPlace) inPlace->setVisible(!noRevive && !townOnly);
    if (inTown) inTown->setVisible(!noRevive);

    UI* hints[3] = {m_pRevive->findUI("null1"), m_pRevive->findUI("null2"), m_pRevive->findUI("null3")};
    // Filled only when all three slots exist; with two weak areas the third slot gets -1, which
    // clears its picture.
    if (hints[0] && hints[1] && hints[2]) {
        // The three weakest growth areas.
        const std::vector<DetailType> weak = StrengthGrowUp::instance()->getDetalInfoVec();
        for (size_t i = 0; i < 3; ++i) SetPictureShow(hints[i], i < weak.size() ? weak[i].type : -1);
    }
    setText(m_pRevive, "text1",
            SafeFormat(CText::GetText(722).c_str(), local.tm_hour, local.tm_min, local.tm_sec));
    setText(m_pRevive, "text2",
            SafeFormat(CText::GetText(750).c_str(), StringUtil::escapeRichText(killerName)));

    const MapSettingData* current = mapRow();
    if (current && current->type == kMapTypeNoRevive) {
        if (UI* label = panelroot::child(m_pRevive, "text3")) label->setText("");
        m_fReviveCountdown = kCountdownShort;
    } else {
        setText(m_pRevive, "text3", CText::GetText(751));
        m_fReviveCountdown = kCountdownLong;
    }
    showCountdown(m_pReviveCountdownText, m_fReviveCountdown);
}

void CGameMainUI::updateReborn(float dt) {
    // Stops at 0 or below, which covers both the finished mark -1 and the sent mark -3; a hidden
    // box pauses the countdown.
    if (m_fReviveCountdown <= 0.f || !m_pRevive || !m_pRevive->isVisible()) return;
    m_fReviveCountdown -= dt;
    // Without its text the countdown runs on but never revives by itself.
    if (!m_pReviveCountdownText) return;
    showCountdown(m_pReviveCountdownText, m_fReviveCountdown > 0.f ? m_fReviveCountdown : 0.f);
    if (m_fReviveCountdown <= 0.f) {
        // Called directly, since RebornBycity refuses on type 6 maps. With 0.02 left and a dt of
        // 0.03 the text shows 0, the request goes out once and the mark becomes -1.
        townSteps();
        m_fReviveCountdown = -1.f;
    }
}

void CGameMainUI::forgetReviveCountdown() {
    m_pReviveCountdownText = nullptr;
    m_fReviveCountdown = -1.f;
}

void CGameMainUI::onHeroRevived() {
    if (!m_initialised || !m_pRevive) return;
    if (m_pRevive->isVisible()) Log::GetInstance()->info_out("revive box: closed, the hero stands again");
    m_pRevive->setVisible(false);
    UIManager* ui = UIManager::Instance();
    // Released only if the box still holds it, so another window that took over keeps its place.
    if (ui->getOnlyMessage() == m_pRevive) ui->setOnlyMessage(nullptr);
}

void CGameMainUI::RebornByPos(UI*, void*) {
    CGameMainUI* self = &object();
    // Each refusal below returns with the countdown untouched, so running out of time can still
    // send the hero to town.
    if (const MapSettingData* row = mapRow();
        row && (row->type == kMapTypeNoRevive || (row->id >= 201 && row->id <= 499))) {
        tip(CText::GetText(896));
        return;
    }
    // A hero in the territory war only revives in town: a box with one button says so.
    if (CChampionSituation::isInTerriorWarState()) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1729), MessageBoxUI::kYesOnly,
                                   &TerriorWarRelife, nullptr, nullptr, 34);
        return;
    }
    const ItemData* item = ItemCfg::instance()->findItemDataByID(kReviveItem);
    if (!item) return;
    if (BagState::getItemCountInBag(kReviveItem) <= 0) {
        tip(SafeFormat(CText::GetText(281).c_str(), item->name));
        // The quick-buy prompt for the revive item.
        CBazzarItem::instance()->Open(kReviveItem, 0);
        return;
    }
    sendReborn(1);
    self->m_fReviveCountdown = kCountdownSent;
}

void CGameMainUI::RebornBycity(UI*, void*) {
    if (const MapSettingData* row = mapRow(); row && row->type == kMapTypeNoRevive) {
        tip(CText::GetText(896));
        return;
    }
    // Stops the countdown, which would otherwise send a second town request at zero.
    object().m_fReviveCountdown = -1.f;
    townSteps();
}

// The territory war's box: whatever the answer, the hero revives in town.
void CGameMainUI::TerriorWarRelife(enMSG, void*, void*) {
    RebornBycity(nullptr, nullptr);
}

void CGameMainUI::yanchifuhuo() {
    m_iDelayedRevive = 0;
    m_fDelayedReviveTime = 0.f;
    // Goes through the same checks as the button, so a missing item or a barred map gives its tip
    // or prompt here too.
    RebornByPos(nullptr, nullptr);
    CGameHangUp* hangUp = CGameHangUp::GetInstance();
    hangUp->setFuHuo(false);
    hangUp->setGoOnGuaji(true);
}

void CGameMainUI::renwufuhuo() {
    m_fDelayedReviveTime = 0.f;
    m_iDelayedRevive = 0;
    // Skips the type 6 refusal of RebornBycity; unlike yanchifuhuo, this method leaves GoOnGuaji
    // untouched.
    townSteps();
    m_fReviveCountdown = -1.f;
    CGameHangUp::GetInstance()->setFuHuo(false);
}

void CGameMainUI::SetPictureShow(UI* widget, int type) {
    if (!widget) return;
    static constexpr struct {
        int type;
        const char* picture;
    } kPictures[] = {{0, "UI/HRes/BQQH.png"}, {1, "UI/HRes/BQZB.png"},  {2, "UI/HRes/BQZQ.png"},
                     {3, "UI/HRes/BQJN.png"}, {8, "UI/HRes/vipx2.png"}, {9, "UI/HRes/BQTM.png"}};
    const char* picture = nullptr;
    for (const auto& p : kPictures)
        if (p.type == type) picture = p.picture;
    if (picture) {
        widget->setImageByFullPath(picture, false);
    } else {
        // Types without a picture, such as -1 or 5, empty the widget, so nothing from an earlier
        // death stays on it.
        widget->setRenderBatch(nullptr);
        widget->setIconTex(nullptr, false);
    }
    // A click opens the growth area named by the tag.
    widget->setTag(type);
    widget->setEvent(TEventType_TouchEnded, &OnSelectBtnToStrength, nullptr);
}
