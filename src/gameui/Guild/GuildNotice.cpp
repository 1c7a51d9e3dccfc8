// The guild notice editor.
#include "gameui/Guild/GuildNotice.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildDialog.h"
#include "protocol/guild.h"

namespace {

// Fills an edit field with the guild's current notice and sends the edited text to the server on
// save. The dialog is looked up by layout name on each call instead of being kept in a pointer, so
// every method copes with it not being built yet. The static button handlers go through the
// singleton: one saves and closes, the other just closes.
UIEditNew* field(UI* root) {
    return panelroot::childAs<UIEditNew>(root, "GuildInfoInput");
}

}  // namespace

UI* CGuildNoticeUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

void CGuildNoticeUI::open() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    UI* r = root();
    if (r) {
        // A dialog that already exists is only reopened; its handlers were set when it was built.
        handle->OpenUI(r);
    } else {
        r = guildui::openNewDialog(kLayout);
        if (!r) return;
        UI* save = r->findUI("BtnNoticeSave");
        UI* cancel = r->findUI("BtnNoticeCancel");
        if (save && cancel) {
            panelroot::bindTouch(r, "GuildNoticeClose", &onBtnNoticeChangeClose);
            cancel->setEvent(TEventType_TouchEnded, &onBtnNoticeChangeClose, nullptr);
            save->setEvent(TEventType_TouchEnded, &onBtnNoticeSave, nullptr);
        }
    }
    // Runs on both paths, so reopening replaces any unsaved text with the stored notice.
    if (UIEditNew* edit = field(r)) {
        edit->setIsMultiline(true);
        edit->setMaxLineNum(kMaxLines);
        edit->setMaxCharCount(kMaxChars);
        edit->setText(Guild::object().getGuildBaseInfo().notice);
    }
}

void CGuildNoticeUI::show(bool open) {
    guildui::showDialog(root(), open);
}

void CGuildNoticeUI::save() {
    if (UI* r = root()) {
        UIEditNew* edit = field(r);
        pk::U2GS_RequestChangeGuildAffiche req;
        req.notice = edit ? edit->getText() : std::string();
        req.Send();
        // size() counts bytes, so multi-byte text can log a figure above kMaxChars.
        Log::GetInstance()->info_out("guild: notice sent (%zu bytes)", req.notice.size());
    }
    // Closes without waiting for the server's answer.
    show(false);
}

void CGuildNoticeUI::onBtnNoticeSave(UI*, void*) {
    object().save();
}

void CGuildNoticeUI::onBtnNoticeChangeClose(UI*, void*) {
    object().show(false);
}
