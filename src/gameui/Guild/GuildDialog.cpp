/*
 * Gives the guild dialogs one way through the open/close handler: a first build loads, registers
 * and opens a layout, and later calls open or close the root it returned.
 */
#include "gameui/Guild/GuildDialog.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"

namespace guildui {

UI* openNewDialog(const char* layout) {
    UI* root = UIManager::Instance()->loadUIOrNull(layout, true, 0);
    if (!root) return nullptr;
    root->setMonopolizeTouch(true);
    // Hidden while it is being registered.
    root->setVisible(false);
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    handle->AddHandleUI(root, 2, false);
    handle->OpenUI(root);
    return root;
}

void showDialog(UI* root, bool open) {
    if (!root) return;
    if (open)
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

}  // namespace guildui
