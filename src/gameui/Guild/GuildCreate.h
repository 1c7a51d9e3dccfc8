#pragma once
// The guild creation popup ("Guild_BuildGuild.ui"): the new guild's name (at most 6
// characters) and how it is paid, with money (20000, money and bound money together) or one
// token item 5007 from the bag. The confirm button checks the name, the hero's level and the
// payment, then sends the creation request and waits for the result. Main thread only.

#include "UI/UI/PanelLife.h"

class UI;

class CGuildCreateUI : public panelroot::Life<CGuildCreateUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_BuildGuild.ui";
    static constexpr int kPrice = 20000;
    static constexpr int kTokenItem = 5007;
    static constexpr int kMinLevel = 20;
    static constexpr int kNameChars = 6;
    // How the guild is paid (the request's creation type).
    static constexpr int kPayMoney = 0;
    static constexpr int kPayToken = 1;

    // Builds the popup on first use, opens it with an empty name and money chosen.
    void open();
    // Opens or closes the popup when it is loaded.
    void show(bool open);
    void updateBuildUI(int buildType);
    int getSelectBuildType() const { return m_buildType; }
    void setSelectBuildType(int type) { m_buildType = type == kPayMoney ? kPayMoney : kPayToken; }
    // Checks and sends the creation request (the confirm button).
    void confirm();
    // The loaded popup, or null.
    static UI* root();

    static void OnBtnCancelBuild(UI* widget, void* data);
    static void OnBtnConfirmBuild(UI* widget, void* data);
    static void touchMoney(UI* widget, void* data);
    static void touchToken(UI* widget, void* data);

private:
    void initBuildUI();
    int m_buildType = kPayMoney;
};
