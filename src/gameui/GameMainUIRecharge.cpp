// The recharge retry, the VIP number, the first-recharge button, the daily highlight and the
// guild's alliance-request notice.
#include <cstdio>
#include <string>

#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/JavaCalls.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"

namespace {

constexpr float kRechargeInterval = 6.f;
constexpr int kTextAllianceRequest = 1687;

UI* widgetOf(const char* layout, const char* name) {
    UI* root = UIManager::Instance()->findUI(layout);
    return panelroot::child(root, name);
}

}  // namespace

void CGameMainUI::updateRecharge(float dt) {
    recharge_last_times += dt;
    if (recharge_last_times <= kRechargeInterval || recharge_reTry_times <= 0.f) return;
    // A method the app lacks keeps the count: the next frame tries again.
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kThirdPartSdkClass, "doRecharge")) return;
    recharge_reTry_times -= 1.f;
    recharge_last_times = 0.f;
}

void CGameMainUI::updateVIPIcon() {
    UI* number = widgetOf("PlayerHead.ui", "Num01");
    CHero* hero = currentHero();
    if (!number || !hero) return;
    int level = hero->getVIPLevel();
    if (level == 99) level = 1;
    char path[32];
    std::snprintf(path, sizeof path, "UI/HRes/Num%d.png", level);
    number->setImageByFullPath(path, true);
}

void CGameMainUI::showFristChargeBtnToChargeBtn() {
    UI* button = widgetOf("Main_Map.ui", "FristCharge");
    if (!button) return;
    button->setImageByFullPath("UI/LRes/mrsc.png", true);
    // Its highlight goes with the children.
    button->removeAllChildrenWithCleanup(true);
    // The first-recharge gifts it opened are done with: it opens the daily recharge now.
    button->setEvent(TEventType_TouchEnded, &OnMainChargeShortBtnUP, nullptr);
    const Variant* v = Variant::instance();
    if (v->getPlayerVariantFlag(1, 28) == 0 && v->getPlayerVariantFlag(1, 29) != 0) button->setVisible(false);
}

void CGameMainUI::hideDailyConvertNotify() {
    if (UI* daily = widgetOf("Main_Map.ui", "BtnDaily")) {
        if (UI* focus = daily->findUI("FocusRectAnimation")) focus->setVisible(false);
    }
}

void CGameMainUI::updateRechargeSign() {
    // The sign-in button keeps its look: the sign-in panel draws its own highlight.
}

void CGameMainUI::loadAllianceNotice() {
    UI* notice = UIManager::Instance()->loadUI("jiemengTishi.ui", false, -1);
    if (!notice) return;
    panelroot::bindEvent(notice, "jiemeng1", TEventType_TouchBegan, &onParnterNotify, nullptr);
    // The guild's proposal handler shows it while proposals wait.
    notice->setVisible(false);
}

void CGameMainUI::onParnterNotify(UI*, void*) {
    CGuildUI::instance()->setCurrentParnterContrlType(ParnterContrl_Notify);
    UIManager* ui = UIManager::Instance();
    UI* box = ui->findUI("jiemengTips.ui");
    if (!box) {
        box = ui->loadUI("jiemengTips.ui", true, 0);
        if (!box) return;
    }
    // Bound each time: the alliance dialog binds the same box for its own proposals.
    panelroot::bindEvent(box, "button31", TEventType_TouchBegan, &CGuildUI::onBtnParnterOK, nullptr);
    panelroot::bindEvent(box, "button32", TEventType_TouchBegan, &CGuildUI::onBtnParnterRefuse, nullptr);
    panelroot::bindEvent(box, "CloseButton1", TEventType_TouchBegan, &CGuildUI::onBtnParnterNO, nullptr);
    box->setVisible(true);
    parterRequestNode first;
    if (Guild::object().getRequestNode(first)) CGameMainUI::object().showParnterRequest(first.guildName);
}

void CGameMainUI::showParnterRequest(const std::string& guildName) {
    UI* text = widgetOf("jiemengTips.ui", "PanelBase31");
    if (!text) return;
    // The name is another player's: it must not open markup of its own.
    std::string line = CText::GetText(kTextAllianceRequest);
    const std::string name = StringUtil::escapeRichText(guildName);
    if (size_t at = line.find("%s"); at != std::string::npos) {
        line.replace(at, 2, name);
    } else {
        line += name;
    }
    text->setText(line);
}
