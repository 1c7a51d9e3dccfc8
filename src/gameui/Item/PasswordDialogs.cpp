/*
 * Helpers that find a dialog's widgets by name, so callers need not keep pointers to them. Reading
 * and clearing both go through the same field lookup and accept a missing field.
 */
#include "gameui/Item/PasswordDialogs.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "engine/Director.h"

namespace passworddlg {

UIEditNew* field(UI* dialog, const char* name) {
    return panelroot::childAs<UIEditNew>(dialog, name);
}

std::string fieldText(UI* dialog, const char* name) {
    UIEditNew* edit = field(dialog, name);
    return edit ? edit->getText() : std::string();
}

void clearFields(UI* dialog, std::initializer_list<const char*> names) {
    // Names without an edit field are skipped and the rest are still cleared.
    for (const char* n : names)
        if (UIEditNew* edit = field(dialog, n)) edit->setText(std::string());
}

void bindBegan(UI* dialog, const char* name, UIEventFun fn) {
    panelroot::bindEvent(dialog, name, TEventType_TouchBegan, fn);
}

void openCentred(UI* dialog) {
    // Tested here because the position is set directly on the dialog.
    if (!dialog) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dialog->setPosition(win.width / 2, win.height / 2);
    CMainUIOpenCloseHandle::instance()->OpenUI(dialog);
}

void close(UI* dialog) {
    if (dialog) CMainUIOpenCloseHandle::instance()->CloseUI(dialog);
}

}  // namespace passworddlg
