// The guild rename dialog.
#include "gameui/Guild/GuildRename.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "protocol/guild.h"

namespace {

// Asks for a new guild name and sends the rename request. updateGuildName shows the dialog,
// loading it when no copy is found under its layout name, and the widget callbacks get back to the
// object through object(). The payment choice lives in m_useCoin and in two marks that
// setIsUseCoin changes together. YES checks the name, sends it with the choice and hides the
// dialog, so the same widgets serve the next opening.
void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

UI* CGuildRenameUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

UIEditNew* CGuildRenameUI::field() const {
    UI* r = root();
    return panelroot::childAs<UIEditNew>(r, "LoginInputBox1");
}

void CGuildRenameUI::updateGuildName() {
    if (UI* r = root()) {
        r->setVisible(true);
        r->Top();
    } else {
        UIManager* manager = UIManager::Instance();
        UI* nr = manager->loadUIOrNull(kLayout, true, 0);
        if (!nr) return;
        nr->setMonopolizeTouch(true);
        UI* yes = nr->findUI("YES");
        UI* no = nr->findUI("NO");
        // Both buttons are bound or neither is, so a layout lacking one of them leaves the other
        // without an action.
        if (yes && no) {
            yes->setEvent(TEventType_TouchEnded, &onBtnChangeNameYes, nullptr);
            no->setEvent(TEventType_TouchEnded, &onBtnChangeNameNo, nullptr);
        }
        // The marks let touches through, so a mark cannot block the option buttons dot11 and
        // dot12.
        for (const char* mark : {"dot21", "dot22"})
            if (UI* w = nr->findUI(mark)) w->setIgnoreTouch(true);
        panelroot::bindTouch(nr, "dot11", &onIsUseCoin, reinterpret_cast<void*>(intptr_t{1}));
        panelroot::bindTouch(nr, "dot12", &onIsUseCoin, reinterpret_cast<void*>(intptr_t{0}));
        nr->setVisible(true);
        // Runs after the load because setIsUseCoin looks the root up again and changes nothing
        // without it. A dialog that is already loaded skips this and keeps its last choice.
        setIsUseCoin(true);
    }
    if (UIEditNew* edit = field()) edit->setText("");
}

void CGuildRenameUI::showChangeNameUI(bool show) {
    if (UI* r = root()) r->setVisible(show);
}

void CGuildRenameUI::setIsUseCoin(bool coin) {
    UI* r = root();
    if (!r) return;
    if (UI* w = r->findUI("dot21")) w->setVisible(coin);
    if (UI* w = r->findUI("dot22")) w->setVisible(!coin);
    m_useCoin = coin;
}

bool CGuildRenameUI::checkNameStr(const std::string& name) {
    if (name.empty()) {
        tip(1044);
        return false;
    }
    if (name.find_first_of("<>") != std::string::npos) {
        tip(515);
        return false;
    }
    return true;
}

void CGuildRenameUI::onIsUseCoin(UI*, void* data) {
    // The callback data is the choice itself: dot11 carries 1, which gives true, and dot12 carries
    // 0, which gives false.
    object().setIsUseCoin(reinterpret_cast<intptr_t>(data) > 0);
}

void CGuildRenameUI::onBtnChangeNameYes(UI*, void*) {
    CGuildRenameUI* self = &object();
    UIEditNew* edit = self->field();
    // A missing edit box yields an empty name, which checkNameStr refuses, so no request is sent
    // and the dialog stays open.
    const std::string name = edit ? edit->getText() : std::string();
    if (!checkNameStr(name)) return;
    pk::U2GS_RequestChangeGuildName req;
    req.newName = name;
    req.payType = static_cast<int8_t>(self->m_useCoin ? 2 : 1);
    req.Send();
    self->showChangeNameUI(false);
}

void CGuildRenameUI::onBtnChangeNameNo(UI*, void*) {
    object().showChangeNameUI(false);
}
