#pragma once
// The guild rename dialog ("Guild_Changename.ui"): the new name and how it is paid (the coin
// option or the other one; the choice starts as coin and then keeps the player's last one).
// Main thread only.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class UIEditNew;

class CGuildRenameUI : public panelroot::Life<CGuildRenameUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_Changename.ui";

    // Builds the dialog on first use, shows it with an empty name field.
    void updateGuildName();
    void showChangeNameUI(bool show);
    void setIsUseCoin(bool coin);
    bool isUseCoin() const { return m_useCoin; }
    // An empty name or one holding markup is refused with a tip.
    static bool checkNameStr(const std::string& name);
    static UI* root();

    static void onIsUseCoin(UI* widget, void* data);
    static void onBtnChangeNameYes(UI* widget, void* data);
    static void onBtnChangeNameNo(UI* widget, void* data);

private:
    UIEditNew* field() const;
    bool m_useCoin = false;
};
