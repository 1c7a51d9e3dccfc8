#pragma once
// The receiver chooser of the writing window ("Mail_FriendList.ui"): the hero's friends with
// portrait, online state and name. A first tap selects a friend, a second tap on the selected
// one puts the friend into the writing window.

#include "UI/UI/PanelLife.h"
#include "UI/UI/UI.h"

struct Friend_Info;

// Made once and kept to the end.
class CFriendListUI
    : public panelroot::Life<CFriendListUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRowHeight = 78;

    class CFriendListItem : public UI {
    public:
        static CFriendListItem* create();
        ~CFriendListItem() override = default;
        void setData(Friend_Info* info, int width, int height);
        void unSelect();
        static void onSelect(UI* button, void* row);
        static void onSelectSelf(UI* button, void* row);
        Friend_Info* info = nullptr;
        UI* background = nullptr;
    };

    virtual ~CFriendListUI() = default;
    void Show(bool show);
    bool isShow();
    void init();
    void reinit();
    void uninit();
    void onSelect(UI* row, Friend_Info* info);
    static void onBtnClose(UI* button, void* data);
    UI* getListPanel() const { return listPanel; }
    UI* getSelected() const { return selectedItem; }

private:
    CFriendListUI() = default;
    UI* selectedItem = nullptr;
    UI* listPanel = nullptr;
};
