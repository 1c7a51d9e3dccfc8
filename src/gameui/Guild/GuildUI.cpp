// The guild window's frame: building the root and its pages, opening and closing, the tabs
// and the page switch.
#include "gameui/Guild/GuildUI.h"

#include "BaseModule/Combat/CombatEvents.h"
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildCopyMap.h"
#include "gameui/Guild/GuildFormation.h"
#include "gameui/Guild/GuildUIPages.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

// Builds the window's root, switches between its pages and opens or closes the whole. load finds
// the tabs, binds the information and list pages and hands the formation page to CGuildBuff, while
// the member and salary pages wait until their tab is first drawn. A tab press stores its tag in
// m_curPanelType and goes through updatePage, which corrects the page for a hero without a guild,
// to updateBasePanel, which requests or draws the content. Widget pointers are shared across all
// these steps, so unInit clears them together.
constexpr const char* kRootFile = "Guild_BaseUI.ui";
constexpr const char* kBackPack = "Origin/wen/PlayerBack.wen";
constexpr const char* kContainer = "GuildBasePanel";
constexpr const char* kFormationFile = "guide_zhengfa.ui";
// The order has to follow EGuildPanelType: load uses the index both as the slot in m_tabs and as
// the tag that selectPanelType reads back as the page.
constexpr const char* kTabNames[GuildPanel_Count] = {"GuildList", "GuildInfo", "GuildMember",
                                                     "GuildTask", "Guildfb",   "Guildzf"};

// The hero's guild changed: the open window sets its tabs and page again.
void onHeroGuildChanged() {
    CGuildUI* window = CGuildUI::existing();
    // A hidden window needs no redraw here, since show(true) runs updatePage itself.
    if (window && window->isShow()) window->updatePage();
}

ModelSubscriptions g_listening;  // what the window hears while it is built

}  // namespace

namespace guildui {

// Puts the page's position at half the box's size: a box of 800 by 600 gives 400, 300. A missing
// page or box is ignored.
void centreIn(UI* page, UI* box) {
    if (page && box) page->setPosition(box->getWidth() / 2, box->getHeight() / 2);
}

void bind(UI* w, TEventType type, UIEventFun fn) {
    if (w) w->setEvent(type, fn, nullptr);
}

// Returns the new mark, or null when there is no button or the mark could not be created. The mark
// takes the button's size at the time of the call and does not follow later changes.
UI* addSelectMark(UI* button) {
    if (!button) return nullptr;
    UIData rec;
    rec.type = UIType_Plain;
    rec.name = "select";
    rec.image = "TargetLock.png";
    rec.width = button->getWidth();
    rec.height = button->getHeight();
    UI* mark = rec.createUI();
    if (!mark) return nullptr;
    mark->setSize(button->getWidth(), button->getHeight());
    // The mark covers the whole button, so it must let touches through for the button to keep
    // working.
    mark->setIgnoreTouch(true);
    mark->setPosition(0, 0);
    button->addChild(mark);
    return mark;
}

CHero* hero() {
    return currentHero();
}

}  // namespace guildui

void CGuildUI::Uninitialize() {
    releaseIfBuilt();
    // unInit does this too; repeating it here covers the case where there was no built window to
    // release.
    CGuildBuff::forgetPage();
}

void CGuildUI::unInit() {
    // The subscription goes first, so a change of the hero's guild cannot call into a window whose
    // pointers are being cleared.
    g_listening.clear();
    // The formation page is the window's: binding it again after the window went would reach a
    // freed page.
    CGuildBuff::forgetPage();
    // Forgets pointers without touching the widgets. The selected guild, applicant and member ids
    // and the current page number are not reset here.
    m_infoPage = nullptr;
    m_renameField = nullptr;
    m_listPage = nullptr;
    m_memberPage = nullptr;
    m_salaryPage = nullptr;
    m_formationPage = nullptr;
    m_initialised = false;
    m_root = nullptr;
    m_pageNumber = nullptr;
    m_shoutStart = m_shoutStop = m_shoutText = nullptr;
    for (UI*& t : m_tabs) t = nullptr;
    for (UI*& r : m_memberRows) r = nullptr;
    for (UI*& r : m_applicantRows) r = nullptr;
    for (UI*& r : m_guildRows) r = nullptr;
}

UI* CGuildUI::container() {
    UI* root = UIManager::Instance()->findUI(kRootFile);
    return panelroot::child(root, kContainer);
}

void CGuildUI::load() {
    ImageCenter::instance()->LoadResource(kBackPack);
    // Set before anything loads: a window whose layout is missing is not tried again.
    m_initialised = true;
    // Added before the root is loaded, so the handler can run without a root; its isShow check
    // covers that case.
    g_listening.add(combatEvents().heroGuildChanged, &onHeroGuildChanged);
    m_root = UIManager::Instance()->loadUI(kRootFile, true, 0);
    if (!m_root) return;
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    if (UI* close = m_root->findUI("GuildClose")) {
        close->setEvent(TEventType_TouchEnded, &OnBtnCloseGuild, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    for (int i = 0; i < GuildPanel_Count; ++i) {
        m_tabs[i] = m_root->findUI(kTabNames[i]);
        if (!m_tabs[i]) continue;
        m_tabs[i]->setEvent(TEventType_TouchEnded, &selectPanelType, nullptr);
        // The tag is what turns a press into a page number in selectPanelType.
        m_tabs[i]->setTag(i);
    }
    if (UI* box = m_root->findUI(kContainer)) {
        // The value true asks for the complete binding. updateBasePanel passes false when it has
        // to load one of these pages later.
        bindInfoPage(box, true);
        bindListPage(box, true);
    }
    // The formation page hangs off the root, not the page container.
    m_formationPage = m_root->loadChild(kFormationFile);
    if (m_formationPage) m_formationPage->setVisible(false);
    // Passes null when the formation layout is missing, so CGuildBuff does not keep a page from an
    // earlier build.
    CGuildBuff::intstance()->setUI(m_formationPage);
    m_curPanelType = GuildPanel_Info;
}

// Looks the root up by file name instead of using m_root, so the answer follows what the UI
// manager currently holds.
bool CGuildUI::isShow() {
    UI* root = UIManager::Instance()->findUI(kRootFile);
    return root && root->isVisible();
}

void CGuildUI::show(bool open) {
    if (!m_root) return;
    if (open) {
        // Pairs with the unload in the closing branch, so the pack is loaded again at each
        // opening.
        ImageCenter::instance()->LoadResource(kBackPack);
        CHero* h = guildui::hero();
        if (h && h->getGuildID() > 0) {
            pk::U2GS_GetMyGuildInfo req;
            req.reserved = 0;
            req.Send();
        }
        // Opening starts on the information page, but updatePage changes it to the list for a hero
        // without a guild. The log line below therefore reports page 1 for a member and page 0
        // otherwise.
        m_curPanelType = GuildPanel_Info;
        updatePage();
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        Log::GetInstance()->info_out("guild: window opened on page %d", m_curPanelType);
        return;
    }
    ImageCenter::instance()->UnLoadResource(kBackPack);
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    // Closing also clears the list selection and hides the dialogs and the chat menu, which would
    // otherwise stay on screen without their window.
    CloseSelect();
    applyUIShow(false);
    resContributeUIShow(false);
    giveJobUIShow(false);
    buildUIShow(false);
    noticeChangeUIShow(false);
    if (UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui")) menu->setVisible(false);
    ImageCenter::instance()->UnLoadResource(guildui::kLandPack);
}

void CGuildUI::updatePage() {
    CHero* h = guildui::hero();
    // A missing hero is treated like one without a guild: the list tab alone is visible, and the
    // page is forced to the list whatever was selected before.
    if (h && h->getGuildID() != 0) {
        for (int i = 0; i < GuildPanel_Count; ++i) {
            if (!m_tabs[i]) continue;
            m_tabs[i]->setVisible(true);
            m_tabs[i]->setDown(i == m_curPanelType);
        }
    } else {
        for (int i = 0; i < GuildPanel_Count; ++i) {
            if (!m_tabs[i]) continue;
            m_tabs[i]->setVisible(i == GuildPanel_List);
            m_tabs[i]->setDown(i == GuildPanel_List);
        }
        m_curPanelType = GuildPanel_List;
    }
    updateBasePanel();
}

// Leaves out the dungeon and formation pages, which updateBasePanel switches through their own
// objects.
void CGuildUI::hideAllPages() {
    if (m_infoPage) m_infoPage->setVisible(false);
    if (m_listPage) m_listPage->setVisible(false);
    CloseSelect();
    if (m_memberPage) m_memberPage->setVisible(false);
    if (m_salaryPage) m_salaryPage->setVisible(false);
}

// Draws the page in m_curPanelType without checking the tabs or the hero's membership; updatePage
// does that first. The first four pages leave the switch by break to reach the two hiding calls at
// the end.
void CGuildUI::updateBasePanel() {
    UI* box = container();
    if (!box) return;
    switch (m_curPanelType) {
        case GuildPanel_List: {
            if (!m_listPage) bindListPage(box, false);
            pk::U2GS_RequestGuildList req;
            req.page = 0;
            req.Send();
            // The buttons and the rows known so far at once; the answer draws the page again.
            updateGuildList();
            break;
        }
        case GuildPanel_Info:
            if (!m_infoPage) bindInfoPage(box, false);
            updateGuildInfo();
            break;
        case GuildPanel_Member: {
            CHero* h = guildui::hero();
            const GuildMemberData* self =
                h ? Guild::object().isHaveMemberByPlayerID(h->getActorID()) : nullptr;
            // The member page needs the hero's own record, because the rank decides which buttons
            // are set.
            if (!self) return;
            if (!m_memberPage) loadMemberPage(box);
            setMemberButtons(self->rank);
            updateGuildMember();
            break;
        }
        case GuildPanel_Task:
            if (!m_salaryPage) loadSalaryPage(box);
            // The land picture needs this pack, so it is loaded before the picture is refreshed.
            // show(false) unloads it.
            ImageCenter::instance()->LoadResource(guildui::kLandPack);
            guildui::refreshLandPicture(m_salaryPage);
            // This case does not make the salary page visible; updateGuildGongZi does that and
            // hides the others.
            pk::U2GS_RequestGuildCashInfo().Send();
            break;
        case GuildPanel_CopyMap:
        case GuildPanel_Formation:
            hideAllPages();
            CGuildCopyMap::instance()->ShowMainUI(m_curPanelType == GuildPanel_CopyMap);
            CGuildBuff::intstance()->show(m_curPanelType == GuildPanel_Formation);
            // Returns instead of breaking, because the calls after the switch would hide the page
            // just shown. Each of the two calls above shows its page or hides it, so moving
            // between these two tabs needs no extra step.
            return;
        default:
            return;
    }
    CGuildCopyMap::object().ShowMainUI(false);
    CGuildBuff::intstance()->show(false);
}

void CGuildUI::OnBtnCloseGuild(UI*, void*) {
    instance()->show(false);
}

void CGuildUI::selectPanelType(UI* widget, void*) {
    if (!widget) return;
    CGuildUI* ui = instance();
    const int type = widget->getTag();
    // Pressing the tab that is already open does nothing, which avoids sending its request again.
    if (type == ui->m_curPanelType) return;
    ui->m_curPanelType = type;
    ui->updatePage();
}

void CGuildUI::addMenuButtons() {
    // The window is fetched when the button is pressed, not when it is registered, so the entry
    // holds no pointer that a release could make stale.
    worldlife::addMenuButton(10, "CGuildUI", [] { CGuildUI::instance()->show(true); });
}
