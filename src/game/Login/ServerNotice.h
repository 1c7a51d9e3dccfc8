#pragma once
// The server notice: the popup the login screen prepares ("ServerNotice.ui", kept hidden) and
// the notice panel of the server list ("LoginGengxin.ui") with the version file's lines.

#include <string>
#include <vector>

class UI;

class CServerNotice {
public:
    static CServerNotice* instance();
    // Loads the popup once (hidden); the lines are not used by it.
    void init(const std::vector<std::string>& lines);
    void unInit();
    UI* getPopup() const { return m_pPopup; }

private:
    UI* m_pPopup = nullptr;
    int m_iUnused = 0;
};

// Builds and opens the notice panel with every line followed by "\n"; returns its root.
UI* OpenServerNoticePanel(const std::vector<std::string>& lines);
// The whole notice text of the lines.
std::string ServerNoticeText(const std::vector<std::string>& lines);
// Close button of the notice panel.
void onCloseUpNotice(UI* ui, void* data);
