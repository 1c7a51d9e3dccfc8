/*
 * Prepares a hidden notice popup and, separately, fills and opens a scrolling panel with the
 * notice lines. The popup's root is remembered between calls, while the panel is looked up by its
 * layout name each time and reused if it still exists.
 */
#include "game/Login/ServerNotice.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "game/Login/LoginUtil.h"

CServerNotice* CServerNotice::instance() {
    static CServerNotice s_notice;
    return &s_notice;
}

void CServerNotice::init(const std::vector<std::string>&) {
    // The stored pointer is only compared, not followed, so a root the manager has since dropped
    // leads to a fresh load.
    if (m_pPopup && login::findRoot("ServerNotice.ui") == m_pPopup) return;
    m_pPopup = login::loadRoot("ServerNotice.ui", false, 0);
    if (m_pPopup) m_pPopup->setVisible(false);
}

void CServerNotice::unInit() {
    m_pPopup = nullptr;
    m_iUnused = 0;
    UIManager::Instance()->removeUI("ServerNotice.ui");
}

std::string ServerNoticeText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\n";
    }
    return text;
}

UI* OpenServerNoticePanel(const std::vector<std::string>& lines) {
    UI* panel = login::findRoot("LoginGengxin.ui");
    if (!panel) panel = login::loadRoot("LoginGengxin.ui", true, 0);
    if (!panel) return nullptr;
    panel->setVisible(false);
    panel->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(panel, 2, false);
    const std::string text = ServerNoticeText(lines);
    if (auto* view = dynamic_cast<UIScrollView*>(panel->findUI("null1"))) {
        // A reused panel still holds the text of its last opening.
        view->removeAllChildrenWithCleanup(true);
        view->SetScrollType(ScrollViewType_Vertical);
        UIText* rich = UIText::initUITextWithString(text, 0, eng::Size(view->getWidth() - 10, 0), 33, true);
        if (rich) {
            // Leaves 5 units at the left and the top: in a view 400 high, a text of 300 sits at y
            // = 95 and ends at 395.
            view->addChild(rich);
            rich->setPosition(eng::Point(5, view->getHeight() - rich->getHeight() - 5));
        }
    }
    login::onClick(panel->findUI("button_31"), onCloseUpNotice);
    CMainUIOpenCloseHandle::instance()->OpenUI(panel);
    return panel;
}

void onCloseUpNotice(UI*, void*) {
    if (UI* panel = login::findRoot("LoginGengxin.ui")) CMainUIOpenCloseHandle::instance()->CloseUI(panel);
}
