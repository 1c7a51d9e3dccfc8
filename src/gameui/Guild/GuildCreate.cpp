// The guild creation popup and its confirm button.
#include "gameui/Guild/GuildCreate.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/GuildDialog.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/guild.h"

namespace {

// Takes a text id, not a string, so the wording of every tip stays in the text table.
void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void notice(const std::string& text) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesOnly);
}

UIEditNew* nameField(UI* root) {
    return panelroot::childAs<UIEditNew>(root, "GuildNameInput");
}

}  // namespace

// No pointer to the popup is kept in the class. Each call asks the UI manager by layout name, and
// a null answer is what tells open() to build it.
UI* CGuildCreateUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

void CGuildCreateUI::open() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* loaded = root()) {
        // A popup that is already loaded is only opened again; its buttons keep the handlers bound
        // in the branch below.
        handle->OpenUI(loaded);
    } else {
        UI* r = guildui::openNewDialog(kLayout);
        if (!r) return;
        UI* close = r->findUI("GuildBuildClose");
        UI* confirm = r->findUI("BtnConfirm");
        UI* price = r->findUI("BuildMoney");
        // These three are set up together or not at all: if the layout lacks one of them, neither
        // button gets its handler.
        if (close && confirm && price) {
            close->setEvent(TEventType_TouchEnded, &OnBtnCancelBuild, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
            confirm->setEvent(TEventType_TouchEnded, &OnBtnConfirmBuild, nullptr);
            price->setText(std::to_string(kPrice));
        }
        UI* money = r->findUI("MoneyDesc");
        UI* token = r->findUI("TokenDesc");
        UI* tokenTip = r->findUI("TokenTip");
        if (money && token && tokenTip)
            for (UI* w : {money, token, tokenTip}) w->setText(w->getText(), 20);
    }
    // Runs on both paths, so a reopened popup loses the name and the payment choice of its last
    // use.
    initBuildUI();
    updateBuildUI(kPayMoney);
}

void CGuildCreateUI::initBuildUI() {
    if (UIEditNew* field = nameField(root())) {
        field->setText("");
        field->setMaxCharCount(kNameChars);
    }
}

void CGuildCreateUI::updateBuildUI(int buildType) {
    // Stored before the popup is looked up, so the choice counts for confirm() even when there is
    // nothing to draw. Any non-zero type is folded to kPayToken: 5 becomes 1.
    setSelectBuildType(buildType);
    UI* r = root();
    if (!r) return;
    UI* typeMoney = r->findUI("TypeMoney");
    UI* typeToken = r->findUI("TypeToken");
    UI* moneyFlag = r->findUI("MoneyFlag");
    UI* tokenFlag = r->findUI("TokenFlag");
    if (!typeMoney || !typeToken || !moneyFlag || !tokenFlag) return;
    moneyFlag->setIgnoreTouch(true);
    tokenFlag->setIgnoreTouch(true);
    moneyFlag->setVisible(m_buildType == kPayMoney);
    tokenFlag->setVisible(m_buildType != kPayMoney);
    // Both handlers lead back into this method, so each press moves the mark and binds the same
    // handlers again.
    typeMoney->setEvent(TEventType_TouchBegan, &touchMoney, nullptr);
    typeToken->setEvent(TEventType_TouchBegan, &touchToken, nullptr);
    for (UI* w : {typeMoney, typeToken}) {
        w->setPlayEffect(true);
        w->setUIEffectType(UIMusicEffect_Select);
    }
}

void CGuildCreateUI::show(bool open) {
    guildui::showDialog(root(), open);
}

// The checks go from name to level to payment and stop at the first that fails, so one press gives
// one message and sends nothing.
void CGuildCreateUI::confirm() {
    UI* r = root();
    if (!r) return;
    UIEditNew* field = nameField(r);
    const std::string name = field ? field->getText() : std::string();
    if (name.find_first_of("<>") != std::string::npos) {
        tip(515);
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    // Level 20 itself passes; 19 is refused.
    if (hero->getLevel() < kMinLevel) {
        notice(SafeFormat(CText::GetText(264).c_str(), kMinLevel));
        return;
    }
    if (m_buildType == kPayToken) {
        ItemPage* bag = ItemBag::instance()->getBagPage();
        // A missing bag page counts as having no token.
        if (!bag || bag->getItemCount(kTokenItem) < 1) {
            notice(CText::GetText(267));
            return;
        }
    } else if (static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded() < kPrice) {
        // The two balances were added in 64 bits, so large ones cannot overflow an int. 12000 and
        // 8000 make exactly the price and pass.
        notice(SafeFormat(CText::GetText(265).c_str(), kPrice));
        return;
    }
    pk::U2GS_RequestCreateGuild req;
    // The setter lets in only 0 and 1, so the narrowing loses nothing.
    req.createType = static_cast<int8_t>(m_buildType);
    req.guildName = name;
    req.Send();
    Log::GetInstance()->info_out("guild: create request %s paid by %d", name.c_str(), m_buildType);
    // Stays open until Guild::onGS2U_CreateGuildResult closes it.
    CWaitingUI::instance()->Open();
}

void CGuildCreateUI::OnBtnCancelBuild(UI*, void*) {
    if (UI* r = root()) CMainUIOpenCloseHandle::instance()->CloseUI(r);
}

void CGuildCreateUI::OnBtnConfirmBuild(UI*, void*) {
    object().confirm();
}

void CGuildCreateUI::touchMoney(UI*, void*) {
    object().updateBuildUI(kPayMoney);
}

void CGuildCreateUI::touchToken(UI*, void*) {
    object().updateBuildUI(kPayToken);
}
