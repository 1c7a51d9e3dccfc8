#include "gameui/Mentor/SocialContactUI.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Mentor/ShiTuTurboUI.h"
#include "gameui/Team/TeamUI.h"

namespace {

constexpr const char* kRootFile = "Shejiao_Back.ui";
constexpr const char* kFriendPage = "Shejiao_FriendBack.ui";
constexpr const char* kEnemyPage = "Shejiao_EnemyBack.ui";

}  // namespace

SocialContactUI* SocialContactUI::instance() {
    static SocialContactUI s_window;
    return &s_window;
}

void SocialContactUI::initUI() {
    m_root = UIManager::Instance()->loadUI(kRootFile, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 1, false);
    if (UI* close = m_root->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &OnClickCloseMainUIDown, nullptr);
    for (int i = 0; i < kTabs; ++i) {
        char name[16];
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
    ShiTuTurboUI::instance()->init();
    // The friends page is built once and kept as a child of the frame.
    UI* friends = m_root ? m_root->findUI(kFriendPage) : nullptr;
    if (!friends && m_root) {
        friends = getUI(kFriendPage);
        if (friends) {
            friends->setName(kFriendPage);
            m_root->addChild(friends);
        }
    }
    m_pages[kTabFriends] = friends;
    m_pages[kTabFinder] = ShiTuTurboUI::instance()->getRoot();
    m_pages[kTabEnemies] = UIManager::Instance()->loadUI(kEnemyPage, true, 0);
    // The team panel's root and the market's main window join as pages 4 and 5.
    m_pages[kTabTeams] = TeamUI::Instance()->getRoot();
    m_pages[kTabMarket] = CConSalesBank::instance()->GetMainUI();
    m_curPage = m_pages[kTabFriends];
    for (UI* p : m_pages)
        if (p) p->setVisible(false);
}

void SocialContactUI::show(bool open) {
    if (!m_root) return;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (open) {
        handle->OpenUI(m_root);
        ShowTabUI(kTabFriends);
        Log::GetInstance()->info_out("social window: open");
    } else {
        handle->CloseUI(m_root);
        m_curPage = m_pages[kTabFriends];
    }
}

void SocialContactUI::CloseLastUI() {
    if (m_curPage) m_curPage->setVisible(false);
    m_curPage = nullptr;
}

void SocialContactUI::ShowTabUI(int tab) {
    CloseLastUI();
    for (int i = 0; i < kTabs; ++i)
        if (UI* b = m_tabs[static_cast<size_t>(i)]) b->setDown(i == tab);
    if (tab == kTabFriends) {
        // The friends page's lists are the friend window's.
        CFriendUI::instance()->load();
    }
    UI* p = page(tab);
    if (!p) return;
    m_curPage = p;
    p->setVisible(true);
}

void SocialContactUI::unInit() {
    m_root = nullptr;
    m_tabs.fill(nullptr);
    m_pages.fill(nullptr);
    m_curPage = nullptr;
    ShiTuTurboUI::instance()->unInit();
}

void SocialContactUI::OnClickButtonTabDown(UI*, void* tab) {
    instance()->ShowTabUI(static_cast<int>(reinterpret_cast<intptr_t>(tab)));
}

void SocialContactUI::OnClickCloseMainUIDown(UI*, void*) {
    SocialContactUI* self = instance();
    self->CloseLastUI();
    self->show(false);
}
