/*
 * Runs the hero's skill window: it loads the layout, gives each button a tag and lets one touch
 * handler turn that tag into a page switch or a close. Building the window also builds the player
 * skill, spirits and hidden-weapon pages, and the last of these loads itself into the back widget
 * found here. Switching tells each page whether it is the chosen one and then marks the tab.
 * Teardown goes the other way, the pages before the window's own pointers.
 */
#include "gameui/SkillPanel.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/FileUtils.h"
#include "gameui/CheatsUI/CheatsUI.h"
#include "gameui/PlayerSkill.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/YuanShenUI/YuanShenUI.h"

namespace {

constexpr const char* kFile = "PlayerSkillMainPanel.ui";
constexpr int kCloseTag = 4;

struct TabButton {
    const char* name;
    int tag;
    TEventType event;
};

// The tags 0 to 3 equal the SkillPanelPage values, which SkillPanelBtnFun relies on when it casts
// a tag to a page. The widget names skip "Btn1", so they cannot be used as the page number.
constexpr TabButton kButtons[] = {{"Btn0", 0, TEventType_TouchEnded},
                                  {"Btn2", 1, TEventType_TouchEnded},
                                  {"Btn3", 2, TEventType_TouchBegan},
                                  {"Btn4", 3, TEventType_TouchBegan},
                                  {"CloseBtn", kCloseTag, TEventType_TouchBegan}};

}  // namespace

void CSkillPanel::init() {
    // Without the layout the window stays unbuilt; the next access tries again.
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    // Must be found before the pages are built below, because CSkillAnQi::init fetches it through
    // getMainBackUI and gives up when it is null.
    m_pMainBack = root->findUI("null1");
    for (const TabButton& b : kButtons) {
        if (UI* button = root->findUI(b.name)) {
            button->setTag(b.tag);
            button->setEvent(b.event, &SkillPanelBtnFun, nullptr);
        }
    }
    // Set before the pages are built, since the hidden-weapon page calls CSkillPanel::instance()
    // from its own init while this one is still running.
    m_initialised = true;
    CPlayerSkill::instance();
    CYuanShenUI::instance();
    CSkillAnQi::instance();
}

void CSkillPanel::UnInit() {
    CPlayerSkill::object().UnInit();
    // The spirits page is torn down only if it exists, so that leaving does not create it.
    if (CYuanShenUI* built = CYuanShenUI::existing()) built->UnInit();
    CSkillAnQi::object().uninit();
    CSkillPanel* panel = &object();
    panel->m_pRoot = nullptr;
    panel->m_pMainBack = nullptr;
    panel->m_initialised = false;
}

// Does nothing while the window is unbuilt. Opening and closing go through the handler the root
// was registered with in init, not through setVisible.
void CSkillPanel::ShowSkillPanel(bool show) {
    if (!m_pRoot) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_pRoot);
        SwichPage(SkillPanelPage_Player);
        return;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
    CPlayerSkill::instance()->ClearText();
    // The meridian-point, skill and skill-book tips close with the window.
    OnBtnToCloseJMSeatUI(nullptr, nullptr);
    CPlayerSkillTip::Close();
    CPlayerSkillCheatsTips::Close();
}

void CSkillPanel::SwichPage(SkillPanelPage page) {
    CPlayerSkill::instance()->ShowPlayerMain(page == SkillPanelPage_Player);
    // The skill-book page asks the server for its data each time it is chosen; the spirits
    // and hidden-weapon pages show or hide.
    CCheatsUI::instance()->sendMessageToGetCheatsInfo(page == SkillPanelPage_Cheats);
    CYuanShenUI::instance()->ShowUI(page == SkillPanelPage_YuanShen);
    CSkillAnQi::instance()->show(page == SkillPanelPage_AnQi);
    // The first two tabs must both exist for any marking to happen, while a missing third or
    // fourth is just skipped. By this point the pages have already been switched.
    if (!m_pRoot || !m_pRoot->findUI("Btn0") || !m_pRoot->findUI("Btn2")) return;
    const char* tabs[] = {"Btn0", "Btn2", "Btn3", "Btn4"};
    // The position in the list is the page value, so page 2 presses "Btn3" and releases the
    // others.
    for (int i = 0; i < 4; ++i)
        if (UI* tab = m_pRoot->findUI(tabs[i])) tab->setDown(i == page);
}

// A hidden window is not refreshed, which spares the work while nobody sees it.
void CSkillPanel::UpdateBaseData() {
    if (m_pRoot && m_pRoot->isVisible()) CPlayerSkill::instance()->UpdateSkill();
}

// The tag decides the action: 4 closes, 0 to 3 choose a page, and other tags are ignored.
void CSkillPanel::SkillPanelBtnFun(UI* button, void*) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag == kCloseTag)
        instance()->ShowSkillPanel(false);
    else if (tag >= 0 && tag < kCloseTag)
        instance()->SwichPage(static_cast<SkillPanelPage>(tag));
}

// The window is fetched inside the callback, so adding the button does not build it; the first
// press does.
void CSkillPanel::addMenuButtons() {
    worldlife::addMenuButton(5, "CSkillPanel", [] { CSkillPanel::instance()->ShowSkillPanel(true); });
}
