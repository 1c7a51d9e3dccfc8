#pragma once
// Recharging gold for a friend ("Friend_ChongzhiBack.ui"): the player's friends, one row each
// ("Friend_ChongzhiList.ui") in a tree. A tapped row asks for confirmation; YES pays the entry selected
// in the recharge window with that friend as the receiver, and the payment's receiver goes
// back to the player's own account at once, so no later payment can credit the friend.

#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
class UITree;

class CPresentFriendGoldUI : public panelroot::Life<CPresentFriendGoldUI> {
    friend struct panelroot::LifeAccess;

public:
    static CPresentFriendGoldUI* Instance() { return instance(); }
    void ShowMainUI(bool show);
    // The gift flow for the friend of the tree's selected row.
    void OnClickItem();
    void UnInit();

    UI* getRoot() const { return m_root; }
    UIScrollView* getList() const { return m_list; }
    UITree* getTree() const { return m_tree; }
    // The role ids of the rows, top to bottom.
    const std::vector<long long>& rowIds() const { return m_rowIds; }
    // The row widgets in the same order, until the next rebuild.
    const std::vector<UI*>& rowWidgets() const { return m_rowWidgets; }
    // The friend the open question is about; 0 when none.
    long long pendingFriend() const { return m_pending; }

    static void OnBtnToClosePresentUI(UI* widget, void* data);
    static void OnBtnToSendGold(UI* widget, void* data);
    static void OnBtnToSendMessgeToSDK(enMSG answer, void* data1, void* data2);

private:
    CPresentFriendGoldUI() = default;
    void Init();
    void InitListTree();
    void UpdateFriendList();
    void answer(bool yes);

    static constexpr auto kBuildStep = &CPresentFriendGoldUI::Init;
    static constexpr auto kReleaseStep = &CPresentFriendGoldUI::UnInit;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    UITree* m_tree = nullptr;  // owned by m_list
    std::vector<long long> m_rowIds;
    std::vector<UI*> m_rowWidgets;
    long long m_pending = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPresentFriendGoldUI::UnInit, panelroot::When::BuildFirst>;
};
