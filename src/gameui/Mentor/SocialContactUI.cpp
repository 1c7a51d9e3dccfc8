/*
 * Runs a tabbed frame whose pages come partly from this class and partly from other windows.
 * initUI loads the frame, wires the tabs and has initTabUIList prepare the pages; after that
 * ShowTabUI switches by hiding the current page, marking the pressed tab and showing the page that
 * page() finds. m_curTab is the only record of what is open, so it has to be right before
 * CloseLastUI runs.
 */
#include "gameui/Mentor/SocialContactUI.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Mentor/ShiTuTurboUI.h"
#include "gameui/Team/TeamUI.h"

namespace {

constexpr const char* kRootFile = "Shejiao_Back.ui";
constexpr const char* kFriendPage = "Shejiao_FriendBack.ui";
constexpr const char* kEnemyPage = "Shejiao_EnemyBack.ui";

}  // namespace

void SocialContactUI::initUI() {
    m_root = UIManager::Instance()->loadUI(kRootFile, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 1, false);
    panelroot::bindTouch(m_root, "CloseButton1", &OnClickCloseMainUIDown);
    for (int i = 0; i < kTabs; ++i) {
        char name[16];
        // Widget names count from 1 and tabs from 0: tab 0 is PageButton1 and tab 5 is
        // PageButton6. A button that is missing stays null and is skipped later.
        std::snprintf(name, sizeof name, "PageButton%d", i + 1);
        m_tabs[static_cast<size_t>(i)] = m_root->findUI(name);
        if (UI* tab = m_tabs[static_cast<size_t>(i)])
            tab->setEvent(TEventType_TouchEnded, &OnClickButtonTabDown,
                          reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    }
    initTabUIList();
}

void SocialContactUI::initTabUIList() {
    m_pages.fill(nullptr);
    // Has to run before the hiding loop below, which asks the finder for its root.
    ShiTuTurboUI::object().init();
    // The friends page is built once and kept as a child of the frame.
    UI* friends = panelroot::child(m_root, kFriendPage);
    if (!friends && m_root) {
        friends = getUI(kFriendPage);
        if (friends) {
            // The name is the key of the child search above, so a later call finds this page
            // instead of adding a second one.
            friends->setName(kFriendPage);
            m_root->addChild(friends);
        }
    }
    m_pages[kTabFriends] = friends;
    m_pages[kTabEnemies] = UIManager::Instance()->loadUI(kEnemyPage, true, 0);
    // The finder, the team panel and the market window own their roots: they are asked for
    // them each time, so a root that went with its owner is never kept here.
    TeamUI::Instance();
    // Called for its effect alone: page() asks only for a market window that already exists.
    CConSalesBank::instance();
    m_curTab = kTabFriends;
    for (int tab = 0; tab < kTabs; ++tab)
        if (UI* p = page(tab)) p->setVisible(false);
}

UI* SocialContactUI::page(int tab) const {
    switch (tab) {
        case kTabFinder:
            return ShiTuTurboUI::object().getRoot();
        case kTabTeams:
            return TeamUI::existingRoot();
        case kTabMarket: {
            CConSalesBank* market = CConSalesBank::existing();
            return market ? market->GetMainUI() : nullptr;
        }
        default:
            // kTabNone yields null because its slot is never filled, and kNoPage (-1) fails the
            // range test.
            return tab >= 0 && tab < kTabs ? m_pages[static_cast<std::size_t>(tab)] : nullptr;
    }
}

void SocialContactUI::show(bool open) {
    if (!m_root) return;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (open) {
        handle->OpenUI(m_root);
        // Comes after the frame is opened and sets the tab marks again, so each opening starts on
        // the friends page whatever was shown before.
        ShowTabUI(kTabFriends);
        Log::GetInstance()->info_out("social window: open");
    } else {
        handle->CloseUI(m_root);
        m_curTab = kTabFriends;
    }
}

void SocialContactUI::CloseLastUI() {
    if (UI* p = getCurPage()) p->setVisible(false);
    // With no page recorded, a second call finds nothing to hide.
    m_curTab = kNoPage;
}

void SocialContactUI::ShowTabUI(int tab) {
    CloseLastUI();
    for (int i = 0; i < kTabs; ++i)
        if (UI* b = m_tabs[static_cast<size_t>(i)]) b->setDown(i == tab);
    UI* p = page(tab);
    // When the owner has not built its page, the tab stays pressed, no page is shown and m_curTab
    // remains kNoPage.
    if (!p) return;
    m_curTab = tab;
    p->setVisible(true);
}

void SocialContactUI::unInit() {
    m_root = nullptr;
    m_tabs.fill(nullptr);
    m_pages.fill(nullptr);
    m_curTab = kNoPage;
    // The finder was initialised by initTabUIList, so its pointers are dropped along with the
    // window's own.
    ShiTuTurboUI::object().unInit();
}

void SocialContactUI::OnClickButtonTabDown(UI*, void* tab) {
    object().ShowTabUI(static_cast<int>(reinterpret_cast<intptr_t>(tab)));
}

void SocialContactUI::OnClickCloseMainUIDown(UI*, void*) {
    SocialContactUI* self = &object();
    // The page is hidden first because show(false) closes only the frame and overwrites m_curTab,
    // after which the open page could no longer be identified.
    self->CloseLastUI();
    self->show(false);
}
