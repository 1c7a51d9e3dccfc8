// The arena hub: the window frame with its four page tabs, the page switch, the background
// pictures, and the floating contest and territory buttons of the main screen.
#include "gameui/ChampionUI/ChampionMainUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/KillRank.h"
#include "gameui/ChampionUI/LYBattleUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

// A page of the hub from its own layout; content without that page's layout leaves it out
// quietly, as if the page were not there.
UI* pageLayout(UI* root, const char* file) {
    if (!panelroot::layoutExists(file)) return nullptr;
    return root->loadChild(file);
}

constexpr const char* kHub = "wulindashi_base.ui";
// Taken and released together by loadPacks: held for a moment while init builds the pictures, then
// for as long as the window is open.
constexpr const char* kPacks[3] = {"Origin/wen/rankimage.wen", "Origin/wen/wulinmengzu.wen",
                                   "Origin/wen/lintuzhengduo.wen"};

// Accepts null because a tab that the layout lacks stays a null pointer in the hub.
void setDown(UI* w, bool down) {
    if (w) w->setDown(down);
}

// A plain picture the size of the panel, centred in it (2 pixels right).
UI* centredPicture(UI* panel, const char* name, const char* image, const char* handle) {
    if (!panel) return nullptr;
    UIData rec;
    rec.type = UIType_Plain;
    rec.name = name;
    rec.width = panel->getWidth();
    rec.height = panel->getHeight();
    UI* pic = rec.createUI();
    if (!pic) return nullptr;
    pic->setSize(rec.width, rec.height);
    pic->setName(name);
    pic->setImage(image, false);
    panel->addChild(pic, 0);
    // Both sizes are read back after the image is set. If the picture still matches a panel of 400
    // by 300, the differences are 0 and it lands at (2, 0).
    pic->setPosition((panel->getWidth() - pic->getWidth()) / 2 + 2,
                     (panel->getHeight() - pic->getHeight()) / 2);
    // When no batch is found under the handle, the picture keeps the image set above.
    if (RenderBatchData* frame = ImageCenter::instance()->GetRenderBatch(handle)) pic->setRenderBatch(frame);
    return pic;
}

// A missing child and a child of another widget type both come out of the cast as null, so a
// button without the effect is left as it is.
void attentionAnim(UI* root) {
    auto* anim = dynamic_cast<UIAnimation*>(panelroot::child(root, "animation"));
    if (!anim) return;
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 8, 1.0f, -1, 0, 1);
    anim->setIgnoreTouch(true);
}

// Level 29 counts as below and level 30 does not. Without a hero the answer is false, so the level
// then holds no button back.
bool heroBelowButtons() {
    CHero* hero = currentHero();
    return hero && hero->getLevel() < CChampionMainUI::kFloatingButtonLevel;
}

}  // namespace

// m_packsHeld keeps loads and unloads in balance: however often a caller repeats the same request,
// the packs are loaded or released once. That is why Close followed by UnInit releases them a
// single time.
void CChampionMainUI::loadPacks(bool load) {
    if (load == m_packsHeld) return;
    m_packsHeld = load;
    for (const char* pack : kPacks) {
        if (load)
            ImageCenter::instance()->LoadResource(pack);
        else
            ImageCenter::instance()->UnLoadResource(pack);
    }
}

// Builds the window hidden and wires its buttons. If the hub layout cannot be loaded, nothing is
// changed: m_root stays null after an UnInit, and ShowMainUI then does nothing.
void CChampionMainUI::init() {
    UIManager* mgr = UIManager::Instance();
    UI* root = mgr->loadUIOrNull(kHub, true, 0);
    if (!root) return;
    m_root = root;
    m_initialised = true;
    // Forgotten here so that the next ShowMainUI finds or makes the picture under the new holder.
    m_rankPicture = nullptr;
    root->setVisible(false);
    // Needed while the two centred pictures below are made, since they ask for their batches by
    // handle; released right after them.
    loadPacks(true);
    root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    UI** tabs[4] = {&m_tab1, &m_tab2, &m_tab3, &m_tab4};
    // Index 0 looks for "PageButton11" and index 3 for "PageButton14". The tag is the page number
    // that OnBtnShowChampionUI later hands to SwithPage.
    for (int i = 0; i < 4; ++i) {
        UI* tab = root->findUI(SafeFormat("PageButton1%d", i + 1));
        *tabs[i] = tab;
        if (!tab) continue;
        tab->setEvent(TEventType_TouchEnded, &OnBtnShowChampionUI, nullptr);
        tab->setTag(i);
        tab->setDown(false);
    }
    if (UI* close = root->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchBegan, &OnBtnCloseChampion, nullptr);
    m_rankHolder = root->findUI("PanelBase31");
    UI* territory = pageLayout(root, "wulindashi_zhengduo.ui");
    m_contestBtn = mgr->loadUIOrNull("wuLing_Btn.ui", false, 0);
    if (UI* b = panelroot::child(m_contestBtn, "lingdi")) {
        // OnBtnShowWuLin passes this widget on to OnBtnShowChampionUI, which reads the tag as the
        // page to open: 0 here, 1 for the territory button below.
        b->setTag(0);
        b->setEvent(TEventType_TouchEnded, &OnBtnShowWuLin, nullptr);
    }
    attentionAnim(m_contestBtn);
    UI* contest = pageLayout(root, "wulindashi_mengzhu.ui");
    ChampionUI::instance()->SetUI(contest);
    centredPicture(panelroot::child(territory, "PanelBase21"), "lintuzhengduo", "lintuzhengduo",
                   "lintuzhengduo");
    centredPicture(panelroot::child(contest, "panel_11"), "wulinmengzu", "wulinmengzu", "wulinmengzu");
    loadPacks(false);
    m_territoryBtn = mgr->loadUIOrNull("Lingdi_lingdi.ui", false, 0);
    if (UI* b = panelroot::child(m_territoryBtn, "lingdi")) {
        b->setTag(1);
        b->setEvent(TEventType_TouchEnded, &OnBtnShowSitution, nullptr);
    }
    attentionAnim(m_territoryBtn);
    // SetUI has to come before init, which returns at once while the page is null, as it is when
    // the territory layout is absent. init also calls back into showTerriorAnim and
    // showTerriorBtn, so m_territoryBtn must already be set.
    CChampionSituation::object().SetUI(territory);
    CChampionSituation::object().init();
    if (m_territoryBtn) m_territoryBtn->setVisible(false);
    if (m_contestBtn) m_contestBtn->setVisible(false);
}

void CChampionMainUI::ShowMainUI() {
    if (!m_root) return;
    // An open hub keeps its current page; only a closed one is opened and put on page 0.
    if (m_root->isVisible()) {
        loadPacks(true);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    Log::GetInstance()->info_out("arena: hub opened");
    SwithPage(0);
    if (!m_rankPicture && m_rankHolder) {
        // Looked up by name before being made, so a holder that already has the picture does not
        // get a second one.
        m_rankPicture = m_rankHolder->findUI("ChampionRankUI");
        if (!m_rankPicture)
            m_rankPicture = centredPicture(m_rankHolder, "ChampionRankUI", "RankBackPic", "rankimage");
    }
    // Close releases the packs, so each opening loads them again and only then asks for the batch.
    loadPacks(true);
    if (m_rankPicture)
        if (RenderBatchData* frame = ImageCenter::instance()->GetRenderBatch("rankimage.wen"))
            m_rankPicture->setRenderBatch(frame);
    if (m_rankHolder) m_rankHolder->setVisible(false);
}

// Shows one page and hides the other three: SwithPage(1) presses the second tab, shows the
// territory page and closes the contest, ladder and guard pages. Asking for the current page does
// nothing.
void CChampionMainUI::SwithPage(int page) {
    if (page == m_page) return;
    m_page = page;
    UI* tabs[4] = {m_tab1, m_tab2, m_tab3, m_tab4};
    for (int i = 0; i < 4; ++i) setDown(tabs[i], page == i);
    if (page < 0 || page > 3) return;
    ChampionUI::instance()->ShowChampionUI(page == 0);
    CChampionSituation::object().ShowSituation(page == 1);
    if (page == 2)
        CChampionRankUI::Instance()->OpenChampionRankUI();
    else
        CChampionRankUI::Instance()->CloseChampionRankUI();
    if (m_rankHolder) m_rankHolder->setVisible(page == 2);
    LYBattleUI::object().setvisible(page == 3);
}

void CChampionMainUI::OnUpdate(float dt) {
    // The ladder's timers run whether or not its page is built; a frame never builds it.
    CChampionRankUI::ladder()->update(dt);
    Variant* v = Variant::instance();
    // While this world flag is set, the first tab and the contest button are hidden again every
    // frame. Once it clears, only the tab comes back; the button stays as its last showWuLinBtn
    // call left it.
    if (v->getWorldVariantFlag(1, 16)) {
        if (m_tab1) m_tab1->setVisible(false);
        showWuLinBtn(false);
    } else if (m_tab1) {
        m_tab1->setVisible(true);
    }
    // The same rule for the second tab and the territory button, so a showTerriorBtn(true) made
    // while the flag is set is undone by the next update.
    if (v->getWorldVariantFlag(1, 12)) {
        if (m_tab2) m_tab2->setVisible(false);
        showTerriorBtn(false);
    } else if (m_tab2) {
        m_tab2->setVisible(true);
    }
}

void CChampionMainUI::showWuLinBtn(bool show) {
    showWuLinBtnAnim();
    if (!m_contestBtn) return;
    // The level is tested only at the time of the call: a hero who reaches 30 afterwards sees the
    // button after another call with true.
    m_contestBtn->setVisible(show && !heroBelowButtons());
}

void CChampionMainUI::showTerriorBtn(bool show) {
    showTerriorAnim();
    if (!m_territoryBtn) return;
    m_territoryBtn->setVisible(show && !heroBelowButtons());
}

void CChampionMainUI::showWuLinBtnAnim() {
    panelroot::setShown(m_contestBtn, "animation", !ChampionUI::isJoinWuLin());
}

void CChampionMainUI::showTerriorAnim() {
    if (UI* anim = panelroot::child(m_territoryBtn, "animation"))
        anim->setVisible(!CChampionSituation::isInTerriorWarState());
}

void CChampionMainUI::IsShowRankBackUI(bool show) {
    if (m_rankHolder) m_rankHolder->setVisible(show);
}

UI* CChampionMainUI::getTagBtn1() const {
    return m_tab1;
}

UI* CChampionMainUI::getTagBtn2() const {
    return m_tab2;
}

UI* CChampionMainUI::getTagBtn3() const {
    return m_tab3;
}

void CChampionMainUI::Close() {
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    setDown(m_tab1, false);
    setDown(m_tab2, false);
    setDown(m_tab3, false);
    if (m_rankHolder) m_rankHolder->setVisible(false);
    // Back to no page, so that the SwithPage(0) of the next opening is not dropped as a repeat of
    // the current page.
    m_page = -1;
    ChampionUI::instance()->ShowChampionUI(false);
    // existing() can return null, and then there is no ladder page to close.
    if (CChampionRankUI* ladder = CChampionRankUI::existing()) ladder->CloseChampionRankUI();
    CChampionSituation::object().ShowSituation(false);
    LYBattleUI::object().setvisible(false);
    loadPacks(false);
}

void CChampionMainUI::UnInit() {
    m_initialised = false;
    m_page = -1;
    // The widgets go with the UI layer; nothing of them is kept for the next build.
    m_root = m_tab1 = m_tab2 = m_tab3 = m_tab4 = nullptr;
    m_rankHolder = m_territoryBtn = m_contestBtn = m_rankPicture = nullptr;
    // Covers leaving the world with the window still open, when Close has not released the packs.
    loadPacks(false);
}

void OnBtnShowChampionUI(UI* widget, void*) {
    CChampionMainUI* hub = CChampionMainUI::instance();
    // Opening comes first because it selects page 0; the tag then moves on to the wanted page.
    // From a closed hub, the territory button goes to page 0 and then to page 1. A null widget
    // leaves the page alone.
    hub->ShowMainUI();
    if (widget) hub->SwithPage(widget->getTag());
}

void OnBtnShowWuLin(UI* widget, void* data) {
    // Inside the contest map the button toggles the kill ranking instead of opening the hub.
    if (ChampionUI::isInWuLinMap()) {
        CKillRank::instance()->Show(!CKillRank::isShow(), -1);
        return;
    }
    CChampionMainUI::instance()->ShowMainUI();
    OnBtnShowChampionUI(widget, data);
}

void OnBtnShowSitution(UI* widget, void* data) {
    // During the territory war this button, too, toggles the kill ranking and leaves the hub
    // closed.
    if (CChampionSituation::isInTerriorWarState()) {
        CKillRank::instance()->Show(!CKillRank::isShow(), -1);
        return;
    }
    CChampionMainUI::instance()->ShowMainUI();
    OnBtnShowChampionUI(widget, data);
}

void OnBtnCloseChampion(UI*, void*) {
    CChampionMainUI::instance()->Close();
}
