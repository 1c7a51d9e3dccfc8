/*
 * Runs a strip of eight tabs of which only tab 7, the field boss page, is shown by the hub itself.
 * The other tabs hide the hub and pass control to the window that owns the page. The root widget
 * is looked up by layout name on each use and no pointer to it is kept, so the hub survives the UI
 * manager dropping it. The selected page is state apart from the tabs' pressed look:
 * setSelectBtnStateDown changes the look alone, while changeSeLectType also shows or hides the
 * boss page.
 */
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/FieldBossUi/FieldBossUi.h"
#include "gameui/VitalityConvert/VitalityConvert.h"

namespace {
constexpr const char* kLayout = "tiaozhanbase.ui";
constexpr int kFieldBossPage = 7;

struct Tab {
    const char* name;
    UIEventFun fn;
};
// Index + 1 is the page number and the tab's tag.
constexpr Tab kTabs[8] = {
    {"PageButton11", &OnActivyBtnDown},    {"PageButton14", &OnDailyActBtnDown},
    {"PageButton15", &OnDailyActBtnDown},  {"PageButton16", &OnDailyActBtnDown},
    {"PageButton12", &OnPlotCopyBtnDown},  {"PageButton17", &OnPlotCopyBtnDown},
    {"PageButton13", &OnFieldBossBtnDown}, {"PageButton18", &OnItemMapBtnDown},
};

// A missing tab gives 0, which matches no page because the tags start at 1.
int tabPage(UI* tab) {
    return tab ? tab->getTag() : 0;
}

// Pages 2-6 belong to the daily window: it opens on the page, and the hub gives way.
void toDailyPage(UI* tab) {
    ChanllengePanelUi* h = ChanllengePanelUi::instance();
    const int page = tabPage(tab);
    // Leaves the hub only for a page other than the selected one. The daily window is told the
    // page first, then the hub is hidden and the window shown if it has been built. The hub's own
    // selected page is not changed here.
    if (page != h->getSelectType()) {
        clickActivityPanel(tab, nullptr);
        h->setVisible(false);
        if (UI* daily = UIManager::Instance()->findUI("Daily_Base.ui")) daily->setVisible(true);
    }
    h->setSelectBtnStateDown(page);
}
}  // namespace

UI* ChanllengePanelUi::root() const {
    return UIManager::Instance()->findUI(kLayout);
}

// A root that is already there is only hidden, since its buttons were bound when it was loaded.
// The initialised flag is set even if the layout cannot be loaded.
void ChanllengePanelUi::load() {
    m_initialised = true;
    if (UI* r = root()) {
        r->setVisible(false);
        return;
    }
    UI* r = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!r) return;
    r->setVisible(false);
    panelroot::bindTouch(r, "CloseButton1", &OnChanllengeCloseBtnUp);
    // The tag is the page number the handlers read back, so the order of kTabs matters: entry 6,
    // PageButton13, gets tag 7, which is kFieldBossPage.
    for (int i = 0; i < 8; ++i) {
        panelroot::bindTagged(r, kTabs[i].name, kTabs[i].fn, i + 1);
    }
}

void ChanllengePanelUi::unLoad() {
    m_initialised = false;
    m_selectType = 0;
    if (UI* r = root()) UIManager::Instance()->removeUI(r);
}

bool ChanllengePanelUi::isVisible() const {
    UI* r = root();
    return r && r->isVisible();
}

// Hiding goes through existing() and copes with a boss page that is not there. Showing drops the
// earlier selection and starts on page 7, whose branch in changeSeLectType brings up the boss
// page.
void ChanllengePanelUi::setVisible(bool visible) {
    UI* r = root();
    if (r) r->setVisible(visible);
    if (!visible) {
        if (FieldBossUi* boss = FieldBossUi::existing()) boss->setVisible(false);
        return;
    }
    m_selectType = kFieldBossPage;
    changeSeLectType();
    Log::GetInstance()->info_out("challenge hub shown page=%d", m_selectType);
}

// A page outside 1 to 8, such as 0, leaves all tabs unpressed.
void ChanllengePanelUi::setSelectBtnStateDown(int page) {
    UI* r = root();
    if (!r) return;
    for (int i = 0; i < 8; ++i)
        if (UI* tab = r->findUI(kTabs[i].name)) tab->setDown(i + 1 == page);
}

// Page 8 matches neither branch, so it changes the tabs and leaves the boss page as it is.
void ChanllengePanelUi::changeSeLectType() {
    setSelectBtnStateDown(m_selectType);
    if (m_selectType >= 1 && m_selectType <= 6) {
        if (FieldBossUi* boss = FieldBossUi::existing()) boss->setVisible(false);
    } else if (m_selectType == kFieldBossPage) {
        FieldBossUi::instance()->setVisible(true);
    }
}

void OnActivyBtnDown(UI*, void*) {
    ChanllengePanelUi::instance()->setVisible(false);
    CVitalityConvert::instance()->show(true);
}

void OnDailyActBtnDown(UI* tab, void*) {
    toDailyPage(tab);
}

void OnPlotCopyBtnDown(UI* tab, void*) {
    toDailyPage(tab);
}

void OnFieldBossBtnDown(UI*, void*) {
    ChanllengePanelUi* h = ChanllengePanelUi::instance();
    // A touch on the tab that is already selected does not show the page again, but the tab is
    // still set to pressed below.
    if (h->getSelectType() != kFieldBossPage) {
        h->setSelectType(kFieldBossPage);
        h->changeSeLectType();
    }
    h->setSelectBtnStateDown(kFieldBossPage);
}

void OnItemMapBtnDown(UI*, void*) {
    ChanllengePanelUi* h = ChanllengePanelUi::instance();
    if (h->getSelectType() != CDailyUI::PANEL_ITEM_MAP) {
        h->setVisible(false);
        CDailyItemMap::Instace()->Show(true);
    }
    h->setSelectBtnStateDown(CDailyUI::PANEL_ITEM_MAP);
}

// Closes the daily window together with the hub, as both carry on from the same tabs.
void OnChanllengeCloseBtnUp(UI*, void*) {
    ChanllengePanelUi::instance()->setVisible(false);
    CDailyUI::instance()->show(false, -1, true);
}
