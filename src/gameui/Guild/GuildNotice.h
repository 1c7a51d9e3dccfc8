#pragma once
// The guild notice editor ("Guild_ChangeInfo.ui"): a multi-line field of at most 200
// characters holding the current notice; saving sends the new notice. Main thread only.

#include "UI/UI/PanelLife.h"

class UI;

class CGuildNoticeUI : public panelroot::Life<CGuildNoticeUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_ChangeInfo.ui";
    static constexpr int kMaxChars = 200;
    static constexpr int kMaxLines = 64;

    // Builds the dialog on first use, opens it with the guild's notice in the field.
    void open();
    void show(bool open);
    // Sends the field's text as the new notice and closes the dialog.
    void save();
    static UI* root();

    static void onBtnNoticeSave(UI* widget, void* data);
    static void onBtnNoticeChangeClose(UI* widget, void* data);
};
