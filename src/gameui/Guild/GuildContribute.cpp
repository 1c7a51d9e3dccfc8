// The contribution dialog.
#include "gameui/Guild/GuildContribute.h"

#include <climits>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/GuildDialog.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/guild.h"

namespace {

// Lets the hero give gold and stones to the guild. open() shows the dialog with both amounts at 0;
// a tap on an amount opens the number keypad with what the hero has, and the keypad's callback
// stores the value and redraws. The contribute button asks for confirmation, and a Yes sends both
// amounts and closes the dialog. The static handlers share the amounts through the one object, not
// through callback data.
void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

UI* CGuildContributeUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

int CGuildContributeUI::heroGold() {
    CHero* hero = currentHero();
    if (!hero) return 0;
    // Added in 64 bits and cut to INT_MAX, since two int amounts can exceed it: 2000000000 and
    // 500000000 make 2500000000, which returns 2147483647.
    const long long sum = static_cast<long long>(hero->getgold()) + hero->getgoldBinded();
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

int CGuildContributeUI::heroStones() {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getItemCount(kStoneItem) : 0;
}

void CGuildContributeUI::open() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* r = root()) {
        handle->OpenUI(r);
    } else {
        UI* nr = guildui::openNewDialog(kLayout);
        if (!nr) return;
        UI* gold = nr->findUI("ContributeGold");
        UI* stone = nr->findUI("ContributeStone");
        UI* give = nr->findUI("BtnContribut");
        UI* cancel = nr->findUI("BtnCancel");
        UI* close = nr->findUI("ResContributeClose");
        // Handlers are attached to a newly loaded dialog, and only if all five widgets exist; a
        // dialog found again keeps the ones it has.
        if (gold && stone && give && cancel && close) {
            gold->setEvent(TEventType_TouchEnded, &clickResGold, nullptr);
            stone->setEvent(TEventType_TouchEnded, &clickResStone, nullptr);
            give->setEvent(TEventType_TouchEnded, &onBtnContribute, nullptr);
            cancel->setEvent(TEventType_TouchEnded, &resContributeClose, nullptr);
            close->setEvent(TEventType_TouchEnded, &resContributeClose, nullptr);
        }
    }
    resInit();
    updateResDisplay();
}

void CGuildContributeUI::show(bool open) {
    if (UI* r = root()) {
        if (open)
            CMainUIOpenCloseHandle::instance()->OpenUI(r);
        else
            CMainUIOpenCloseHandle::instance()->CloseUI(r);
    }
    // Runs for opening and closing alike, and even without a dialog. It clears the stored amounts,
    // not the texts, which open() redraws.
    resInit();
}

void CGuildContributeUI::resInit() {
    setResGold(0);
    setResStone(0);
}

void CGuildContributeUI::updateResDisplay() {
    UI* r = root();
    if (!r) return;
    UI* gold = r->findUI("ContributeGold");
    UI* stone = r->findUI("ContributeStone");
    if (!gold || !stone) return;
    gold->setText(m_gold < 1 ? std::string("0") : std::to_string(m_gold));
    stone->setText(m_stone < 1 ? std::string("0") : std::to_string(m_stone));
}

void CGuildContributeUI::clickResGold(UI*, void*) {
    const int gold = heroGold();
    if (gold <= 0) {
        tip(796);
        return;
    }
    CNumberInputBox::instance()->Open(gold, &resGoldInput);
}

void CGuildContributeUI::resGoldInput(UI*, int value) {
    const int gold = heroGold();
    // The gold is read again because it may have dropped since the keypad opened; an entry of 500
    // with 300 left becomes 300.
    if (value > gold) value = gold;
    object().setResGold(value);
    object().updateResDisplay();
}

void CGuildContributeUI::clickResStone(UI*, void*) {
    const int stones = heroStones();
    if (stones <= 0) {
        tip(797);
        return;
    }
    CNumberInputBox::instance()->Open(stones, &resStoneInput);
}

void CGuildContributeUI::resStoneInput(UI*, int value) {
    if (value < 0) value = 0;
    object().setResStone(value);
    object().updateResDisplay();
}

void CGuildContributeUI::onBtnContribute(UI*, void*) {
    CGuildContributeUI* self = &object();
    // One amount above 0 is enough; the other may be 0.
    if (self->m_gold > 0 || self->m_stone > 0) {
        MessageBoxUI::UIMessageBox(CText::GetText(36),
                                   SafeFormat(CText::GetText(798).c_str(), self->m_gold, self->m_stone),
                                   MessageBoxUI::kYesNo, &onMsgBoxContributeRes, nullptr, nullptr, 34);
    } else {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1767), MessageBoxUI::kYesOnly);
    }
}

void CGuildContributeUI::onMsgBoxContributeRes(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CGuildContributeUI* self = &object();
    pk::U2GS_RequestGuildContribute req;
    req.contributeType = 0;
    req.gold = self->m_gold;
    req.stone = self->m_stone;
    req.Send();
    // Comes after Send because show() sets both amounts to 0, and the request has to be filled
    // from them first.
    self->show(false);
}

void CGuildContributeUI::resContributeClose(UI*, void*) {
    object().show(false);
}
