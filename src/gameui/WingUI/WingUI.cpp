// The wing window's frame and the owned-wing registry: building and showing the window, the
// page switch, the lists from the server, the worn wing, the sums over owned wings, the wing
// looks on the hero and in previews, and the all-wings page.
#include "gameui/WingUI/WingUI.h"

#include <cmath>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/BagState.h"
#include "game/Item/ItemEvents.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WingUI/WingUIParts.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

constexpr const char* kBackPack = "Origin/wen/PlayerBack.wen";
// The index is the page number, shared with kTabs and m_pages; a new order here has to be made in
// all three.
constexpr const char* kPageFiles[4] = {"ZOR_LYMain.ui", "ZOR_LYSJMain.ui", "ZOR_LYHCMain.ui",
                                       "ZOR_LYshenqi.ui"};
constexpr const char* kTabs[4] = {"PageButton11", "PageButton20", "PageButton21", "PageButton22"};

WingServerData fromRecord(const pk::Wings& w) {
    WingServerData d;
    d.serverID = w.wingId;
    d.wingID = w.wingType;
    d.level = w.wingLevel;
    // The record has ten separate fields, gathered here in slot order so that slot s matches
    // baoshi[s] of the wing's table row.
    const int8_t gems[10] = {w.gem1Level, w.gem2Level, w.gem3Level, w.gem4Level, w.gem5Level,
                             w.gem6Level, w.gem7Level, w.gem8Level, w.gem9Level, w.gem10Level};
    for (int s = 0; s < 10; ++s) d.gemLevel[s] = gems[s];
    return d;
}

using panelroot::bindTouch;

int wingLook(CWingUI* window, const WingBaseData& row, int wingId) {
    // The look changes only when the wing's level and all ten gems have reached their maximum.
    return window->isWingMax(wingId) ? row.chibang_baoshiwaiguan : row.chibang_waiguan;
}

// The owned wing's display scale, 1 without its level row.
float ownedScale(const WingServerData* owned) {
    if (!owned) return 1.f;
    const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(owned->wingID, owned->level);
    return lv ? lv->showscale : 1.f;
}

// F of calculateGemAtk: the element that feeds each gem type (index = type).
constexpr WingElement kFeeder[6] = {WingElement_Water, WingElement_Soil,  WingElement_Flame,
                                    WingElement_Wind,  WingElement_Water, WingElement_Thunder};

}  // namespace

namespace wingui {

void setText(UI* parent, const char* name, const std::string& text) {
    if (parent) parent->SetSubValue(name, text);
}

void setValue(UI* parent, const char* name, int value) {
    setText(parent, name, SafeFormat("%d", value));
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void removeNamed(UI* cell, const char* name) {
    if (!cell) return;
    // A cell may hold several children of one name, so they are removed one by one. The limit of
    // eight ends the loop even if a removal leaves the found widget in place.
    for (int i = 0; i < 8; ++i) {
        UI* old = cell->findUI(name);
        if (!old) break;
        cell->removeChild(old, true);
    }
}

// Replaces the old picture and returns the new one. With inset 8 a cell 60 wide gets a picture 52
// wide placed at 4, which leaves the same margin on both sides; an odd inset rounds the offset
// down. Touches pass through the picture, so the cell's own click still works.
UI* putPicture(UI* cell, const char* name, int inset, const std::string& path) {
    if (!cell) return nullptr;
    removeNamed(cell, name);
    UI* pic = panelroot::plainWidget(name, cell->getWidth() - inset, cell->getHeight() - inset, UIType_Plain);
    if (!pic) return nullptr;
    pic->setIgnoreTouch(true);
    cell->addChild(pic, 0);
    pic->setPosition(static_cast<float>(inset / 2), static_cast<float>(inset / 2), false);
    pic->setImageByFullPath(path, false);
    return pic;
}

// Checks the cell and the item row before drawing, so on false the cell still shows what it held
// and the caller has to empty it.
bool putItem(UI* cell, int itemId) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    if (!cell || !row) return false;
    putPicture(cell, "icon", 8, "Icon/ItemIcon/" + row->iconFile);
    // The item id itself travels in the event's data pointer, so there is no record to keep alive
    // for the click.
    cell->setEvent(TEventType_TouchBegan, &OnShowItemTips, intData(itemId));
    SetQualityAnim(cell, nullptr, row, 1, 1.0f, 1.0f);
    return true;
}

std::string countText(int held, int need) {
    // Holding exactly the needed amount is green: 3 of 5 is red, 5 of 5 green.
    return SafeFormat(held < need ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", held, need);
}

int bagCount(int itemId) {
    return BagState::getItemCount(ItemLocation_Bag, itemId);
}

CHero* hero() {
    ActorManager* actors = ActorManager::current();
    // Null before the actor manager or the hero exists; callers use this to tell whether the hero
    // stands yet.
    return actors ? dynamic_cast<CHero*>(actors->GetHero()) : nullptr;
}

int artifactWingId() {
    CHero* h = hero();
    // Without a hero the camp is unknown, and -1 stands for no artifact wing.
    return h ? CChibangCfg::artifactWingId(h->getCamp()) : -1;
}

}  // namespace wingui

using wingui::hero;

// Element totals shared by all gem attack sums: updateAllPage writes them, calculateGemAtk reads
// them. They are static, so they outlive the window's teardown unless unInit zeroes them.
float CWingUI::s_elementTotal[5] = {};

// Adds one wing's share to sums: its level row, its ten gems and its two suit bonuses. It adds to
// what is there, so the caller starts from a fresh WingSums. If the level row or the wing row is
// missing, nothing at all is added, not even the gems.
void addWingSums(const WingServerData& wing, WingSums& sums) {
    const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wing.wingID, wing.level);
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wing.wingID);
    if (!lv || !row) return;
    sums.atk += lv->atk;
    sums.mAtk += lv->mAtk;
    sums.def += lv->def;
    sums.mDef += lv->mDef;
    sums.hp += lv->hp;
    sums.speed += lv->speed;
    sums.criticalValue += lv->criticalValue;
    sums.criticalHurt += lv->criticalHurt;
    sums.tenacity += lv->tenacity;
    sums.point += lv->pointFactor;
    float* e = sums.element;
    e[WingElement_Thunder] += static_cast<float>(lv->tunder);
    e[WingElement_Soil] += static_cast<float>(lv->soil);
    e[WingElement_Flame] += static_cast<float>(lv->flame);
    e[WingElement_Wind] += static_cast<float>(lv->wind);
    e[WingElement_Water] += static_cast<float>(lv->water);
    const CGemCfg* gems = CGemCfg::instance();
    for (int s = 0; s < 10; ++s) {
        // The wing's row names the gem of each slot and the wing holds its level. A slot whose gem
        // has no row for that level adds nothing.
        const GemData* g = gems->getGemCfgData(row->baoshi[s], wing.gemLevel[s]);
        if (!g) continue;
        e[WingElement_Water] += static_cast<float>(g->water);
        e[WingElement_Flame] += static_cast<float>(g->flame);
        e[WingElement_Thunder] += static_cast<float>(g->tunder);
        e[WingElement_Wind] += static_cast<float>(g->wind);
        e[WingElement_Soil] += static_cast<float>(g->soil);
        sums.point += g->pointFactor;
    }
    // Slots 0 to 4 form one suit and 5 to 9 the other. The weakest gem decides the bonus: levels
    // 3, 5, 4, 3, 6 give the row of level 3, so raising one gem helps the suit only when it was
    // the sole lowest.
    for (int suit = 0; suit < 2; ++suit) {
        int lowest = wing.gemLevel[suit * 5];
        for (int s = suit * 5 + 1; s < suit * 5 + 5; ++s) lowest = std::min(lowest, wing.gemLevel[s]);
        const GemLevelData* bonus = CGemLevelCfg::instance()->getGemLevelCfgData(lowest);
        if (!bonus) continue;
        // The suit bonus raises only these seven sums; elements, speed, critical hurt and points
        // get nothing from it.
        sums.hp += bonus->baseMax_HP;
        sums.atk += bonus->damage;
        sums.def += bonus->def;
        sums.mAtk += bonus->mDamage;
        sums.mDef += bonus->mDef;
        sums.criticalValue += bonus->baseCritical_Value;
        sums.tenacity += bonus->basePhysic_Res;
    }
}

// Every owned wing counts, worn or not.
WingSums sumOwnedWings(const std::vector<WingServerData>& wings) {
    WingSums sums;
    for (const WingServerData& w : wings) addWingSums(w, sums);
    return sums;
}

namespace {

// The bag's amounts changed: the wing window redraws its page (subscribed while built).
void onWingItemsChanged() {
    // The pointer is tested because there may be no window to redraw.
    if (CWingUI* wings = CWingUI::existing()) wings->updatePage();
}

}  // namespace

namespace {

// What the hero tells this panel (subscribed while it is built).
void onWingFirstFill() {
    // Delivers a list that came before the hero; without such a list the call does nothing.
    CWingUI::registry()->applyPendingWingsInfo();
}

ModelSubscriptions g_listening;

}  // namespace

void CWingUI::init() {
    // Dropped first, so that running init again does not leave each event subscribed twice.
    g_listening.clear();
    g_listening.add(heroEvents().baseInfoArrived, [](const CHero&) { onWingFirstFill(); });
    g_listening.add(modelevents::itemsChanged(), &onWingItemsChanged);
    // Set first: a window whose layout is missing still keeps the owned list and is not
    // loaded again on every access.
    m_initialised = true;
    // The page, the selection and the combine slots start afresh, unlike the owned list.
    m_selectShenQiGem = 0;
    m_needItemID = 0;
    m_currentPage = WingPanelType_All;
    m_selectedWingID = -1;
    for (int& s : m_combineSlots) s = -1;
    m_wingCells.clear();
    // The owned list and the worn wing belong to the registry: a list that came before the
    // window was built stays (unInit forgets them).
    ImageCenter::instance()->LoadResource(kBackPack);
    m_root = UIManager::Instance()->loadUIOrNull("ZOR_LYBack.ui", true, 0);
    if (!m_root) {
        Log::GetInstance()->info_out("wing window: ZOR_LYBack.ui cannot be loaded");
        return;
    }
    m_root->setVisible(false);
    // The pages are loaded under the root before bindWidgets and hideStateWidgets, which look
    // their widgets up in them.
    for (int p = 0; p < 4; ++p) m_pages[p] = m_root->loadChild(kPageFiles[p]);
    bindWidgets();
    hideStateWidgets();
}

void CWingUI::hideStateWidgets() {
    // The widgets that only some states show start hidden: a page drawn before its rows exist
    // shows none of the alternatives over each other.
    updateShowButtons();
    for (const char* name : {"button_33", "GridBase1", "null3", "null5"})
        wingui::setShown(m_pages[WingPanelType_LevelUp], name, false);
    for (const char* name : {"button_33", "null12", "button_31", "GridBase1", "null5", "null1", "button_43",
                             "button_32", "GridBase2", "null7", "null3"})
        wingui::setShown(m_pages[WingPanelType_ShenQi], name, false);
    for (int i = 1; i <= 10; ++i)
        wingui::setShown(m_pages[WingPanelType_ShenQi], SafeFormat("Tittle_star%d", i).c_str(), false);
}

void CWingUI::bindWidgets() {
    bindTouch(m_root, "CloseButton1", &onCloseWing, nullptr);
    // The page number is the event's data, which onChangePage turns back into an int.
    for (int p = 0; p < 4; ++p) bindTouch(m_root, kTabs[p], &onChangePage, wingui::intData(p));
    UI* all = m_pages[WingPanelType_All];
    bindTouch(all, "xsbutton11", &onShowWingMod, nullptr);
    bindTouch(all, "ycbutton21", &onHideWingMod, nullptr);
    UI* up = m_pages[WingPanelType_LevelUp];
    bindTouch(up, "button_31", &onShowWingUp, nullptr);
    bindTouch(up, "button_32", &onShowGemUp, nullptr);
    bindTouch(up, "tipsbutton21", &onEquipWing, nullptr);
    bindTouch(up, "LButton1", &onShowGemSuit, wingui::intData(1));
    bindTouch(up, "HButton1", &onShowGemSuit, wingui::intData(0));
    m_wingListView = panelroot::childAs<UIScrollView>(up, "null1");
    if (m_wingListView) m_wingListView->SetScrollType(2);
    UI* combine = m_pages[WingPanelType_Combine];
    bindTouch(combine, "button_31", &onCombine, nullptr);
    bindTouch(combine, "button_32", &onCombineAuto, nullptr);
    m_combineListView = panelroot::childAs<UIScrollView>(combine, "PanelBase22");
    if (m_combineListView) {
        m_combineListView->SetScrollType(4);
        m_combineList = m_combineListView->loadChild("ZOR_LYHCList.ui");
        // The list is guarded apart from its view, as the view can exist while the list's layout
        // fails to load.
        if (m_combineList) m_combineList->setPosition(0.f, 0.f, false);
    }
    // Slots count from 0 but widget names from 1: a click on "GridBase1" passes slot 0.
    for (int s = 0; s < 5; ++s)
        bindTouch(combine, SafeFormat("GridBase%d", s + 1).c_str(), &onClearMateral, wingui::intData(s));
    UI* art = m_pages[WingPanelType_ShenQi];
    bindTouch(art, "button_31", &onShenQiUp, nullptr);
    bindTouch(art, "button_32", &onShenQiGemUp, nullptr);
    bindTouch(art, "button_43", &onShenQiGemUp, nullptr);
    bindTouch(art, "button_33", &onActiveShenQi, nullptr);
    for (int s = 0; s < 10; ++s) {
        // The mark must not take touches, so that a click reaches the grid cell that selects the
        // gem. Slot 0 is "Bs21" with "GridBase21", slot 9 is "Bs30" with "GridBase30".
        if (UI* mark = panelroot::child(art, SafeFormat("Bs%d", 21 + s))) mark->setIgnoreTouch(true);
        bindTouch(art, SafeFormat("GridBase%d", 21 + s).c_str(), &onSelectShenQiGem, wingui::intData(s));
    }
}

// Forgets everything tied to the hero and the widgets, including a list still waiting for its
// hero, so that a later hero does not get the wings of the one before.
void CWingUI::unInit() {
    g_listening.clear();
    // The kept cells go before their widgets are destroyed on the next line, so no pointer to a
    // dead widget remains.
    m_wingCells.clear();
    if (m_wingListView) m_wingListView->removeAllChildrenWithCleanup(true);
    m_wingList.clear();
    m_equipWingID = -1;
    m_lastEquipID = -1;
    for (float& f : s_elementTotal) f = 0.f;
    m_pendingInfo = false;
    m_pendingWings.clear();
    // Balances the load made by Show when the window is torn down while open; after a normal close
    // the flag is false and nothing is released twice.
    if (m_packHeld) ImageCenter::instance()->UnLoadResource(kBackPack);
    m_packHeld = false;
    // The roots stay with the UI manager, which frees them with the state.
    m_root = nullptr;
    // The page pointers must not outlive the roots; the drawing code tests them for null.
    for (UI*& p : m_pages) p = nullptr;
    m_wingListView = nullptr;
    m_combineListView = nullptr;
    m_combineList = nullptr;
    m_initialised = false;
}

bool CWingUI::isShown() const {
    return m_root && m_root->isVisible();
}

// Showing loads the resource pack and draws the page; hiding releases the pack, clears the chosen
// combine materials and closes the tips that belong to the window. The page argument has no effect
// when hiding.
void CWingUI::Show(bool show, int page) {
    if (m_root) m_root->setVisible(show);
    if (show) {
        // The flag lets Show(true) run again on an open window without a second load, so the
        // single release on closing matches it.
        if (!m_packHeld) ImageCenter::instance()->LoadResource(kBackPack);
        m_packHeld = true;
        changePage(page);
        return;
    }
    if (m_packHeld) ImageCenter::instance()->UnLoadResource(kBackPack);
    m_packHeld = false;
    clearCombine();
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    onCloseGemTips(nullptr, nullptr);
}

void CWingUI::changePage(int page) {
    if (m_root && !m_root->isVisible()) m_root->setVisible(true);
    // Set before updatePage, which draws the page by this number. Exactly the page with this
    // number is made visible, with its tab pressed; a number outside 0 to 3 hides all four.
    m_currentPage = page;
    for (int p = 0; p < 4; ++p) {
        if (UI* tab = panelroot::child(m_root, kTabs[p])) tab->setDown(p == page);
        if (m_pages[p]) m_pages[p]->setVisible(p == page);
    }
    updatePage();
}

// Redraws only the current page, so the handlers can call it after any change without knowing
// which page is open.
void CWingUI::updatePage() {
    switch (m_currentPage) {
        case WingPanelType_All:
            updateAllPage();
            break;
        case WingPanelType_LevelUp:
            updateUpPage();
            break;
        case WingPanelType_Combine:
            updateCombinePage();
            break;
        case WingPanelType_ShenQi:
            updateShenQiPage();
            break;
        default:
            break;
    }
}

void CWingUI::updateAllWingsInfo(const pk::GS2U_WingsInfo* msg) {
    if (!msg) return;
    std::vector<WingServerData> wings;
    wings.reserve(msg->wings.size());
    // The records are turned into the window's own type before the hero is looked for, as the
    // waiting list is kept in that type, after the message is gone.
    for (const pk::Wings& w : msg->wings) wings.push_back(fromRecord(w));
    if (!hero()) {
        // The list can come before the hero's base info: keep it for the hero.
        m_pendingInfo = true;
        m_pendingWorn = msg->wornWingId;
        // A second early list replaces the first; only the newest is applied.
        m_pendingWings = std::move(wings);
        return;
    }
    // A waiting list is now out of date and is dropped, otherwise the hero's next base info could
    // put it over this one.
    m_pendingInfo = false;
    m_pendingWings.clear();
    applyWings(msg->wornWingId, wings);
}

void CWingUI::applyPendingWingsInfo() {
    // Runs at each arrival of the hero's base info, so the flag lets a waiting list through once
    // and later arrivals change nothing.
    if (!m_pendingInfo || !hero()) return;
    // The list is moved out, and the members are reset before applyWings runs. The clear is needed
    // because a moved-from vector has no promised content.
    std::vector<WingServerData> wings = std::move(m_pendingWings);
    m_pendingWings.clear();
    m_pendingInfo = false;
    applyWings(m_pendingWorn, wings);
}

// Replaces the whole owned list and works out the worn wing anew. wornId is a server id while
// m_equipWingID is a table id, so the two are matched while the list is copied; if no wing
// matches, m_equipWingID stays -1 and none counts as worn.
void CWingUI::applyWings(int64_t wornId, const std::vector<WingServerData>& wings) {
    CHero* h = hero();
    if (!h) return;
    const int artifact = CChibangCfg::artifactWingId(h->getCamp());
    m_wingList.clear();
    m_lastEquipID = wornId;
    m_equipWingID = -1;
    for (const WingServerData& w : wings) {
        if (w.serverID == m_lastEquipID) m_equipWingID = w.wingID;
        m_wingList.push_back(w);
        // The hero holds the artifact wing's level too, so it is passed on wherever the list
        // changes.
        if (w.wingID == artifact) h->setShenQiLevel(w.level);
    }
    updateShowButtons();
    // The buttons and both animations read m_equipWingID and m_wingList, so they must follow the
    // loop above.
    addWingAnimation();
    updateAnimationUI(panelroot::child(m_pages[WingPanelType_ShenQi], "null2"), m_equipWingID, true);
}

void CWingUI::updateShowButtons() {
    UI* all = m_pages[WingPanelType_All];
    // Exactly one of the two buttons shows: hide while a wing is worn, show while none is.
    wingui::setShown(all, "ycbutton21", m_equipWingID >= 0);
    wingui::setShown(all, "xsbutton11", m_equipWingID < 0);
}

// Takes in one new or changed wing. The table id decides which it is: a known wing is overwritten,
// an unknown one is appended and greeted by the popup, except the artifact wing. The page is not
// redrawn here. Without a hero the message is dropped, not kept as the full list is.
void CWingUI::updateWing(const pk::Wings* msg) {
    CHero* h = hero();
    if (!msg || !h) return;
    const WingServerData d = fromRecord(*msg);
    const int artifact = CChibangCfg::artifactWingId(h->getCamp());
    if (WingServerData* rec = findWingData(d.wingID)) {
        *rec = d;
    } else {
        m_wingList.push_back(d);
        if (d.wingID != artifact) CWingGetUI::instance()->show(true, d.wingID);
    }
    if (d.wingID == artifact) h->setShenQiLevel(d.level);
}

// Takes the server's word on the worn wing. An id that matches no owned wing, such as the -1 that
// onHideWingMod asks for, leaves m_equipWingID at -1. It is set before the redraws, which all read
// it.
void CWingUI::equipWing(int64_t serverId) {
    m_lastEquipID = serverId;
    m_equipWingID = -1;
    for (const WingServerData& w : m_wingList)
        if (w.serverID == serverId) m_equipWingID = w.wingID;
    updateShowButtons();
    updatePage();
    CPlayerEquipAtrUI::object().UpdatePlayerEquipUI();
}

// The pointer goes straight into m_wingList, so callers can change the record through it. It stops
// being valid when the list grows or is replaced, so it must not be kept across updateWing or
// applyWings.
WingServerData* CWingUI::findWingData(int wingId) {
    for (WingServerData& w : m_wingList)
        if (w.wingID == wingId) return &w;
    return nullptr;
}

int64_t CWingUI::getWingServerID(int wingId) {
    const WingServerData* w = findWingData(wingId);
    // A wing that is not owned gives 0.
    return w ? w->serverID : 0;
}

// Picks the wing the show button asks for: the last one worn, else the selected one, else the
// first owned. A hidden wing leaves m_lastEquipID at -1, so the later choices then apply. The
// result is 0 when the selected wing is not owned and -1 when nothing is.
int64_t CWingUI::getLastEquipID() const {
    if (m_lastEquipID > 0) return m_lastEquipID;
    if (m_selectedWingID > 0) {
        for (const WingServerData& w : m_wingList)
            if (w.wingID == m_selectedWingID) return w.serverID;
        return 0;
    }
    if (m_wingList.empty()) return -1;
    return m_wingList.front().serverID;
}

// A wing is complete when each of the ten gems and the wing's own level have reached the maximum
// of its table row; one gem below it is enough for false. An unowned wing is never complete.
bool CWingUI::isWingMax(int wingId) {
    const WingServerData* w = findWingData(wingId);
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!w || !row) return false;
    for (int g : w->gemLevel)
        if (g < row->baoshitest_max) return false;
    return w->level >= row->ambit_max;
}

float CWingUI::calculateGemAtk(GemType type, float value) {
    // The range test also protects the index into kFeeder.
    if (type < GemType_Thunder || type > GemType_Water) return 0.f;
    const float f = s_elementTotal[kFeeder[type]];
    // The feeding element f adds a bonus that stays below half of value. With f = 100 and value =
    // 100 it is 200 / 201 * 100 * 0.25, about 24.9, and the sum is rounded up to 125. With f = 0
    // there is no bonus, and the added 1 keeps the divisor above zero when both are 0.
    const float part = 2.f * f / (f + value + 1.f) * value * 0.25f + value;
    return static_cast<float>(std::ceil(static_cast<double>(part)));
}

int CWingUI::getArtifactLook(int camp) {
    const WingServerData* art = findWingData(CChibangCfg::artifactWingId(camp));
    // 0 stands for no artifact look: wing not owned, or its level too low.
    if (!art || art->level < kArtifactLookLevel) return 0;
    const WingBaseData* row = CChibangCfg::instance()->getArtifactWingData(camp);
    return row ? row->chibang_waiguan : 0;
}

// On false, look and scale are left untouched, so the caller must not read them.
bool CWingUI::getEquipWingLook(int& look, float& scale) {
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(m_equipWingID);
    if (!row) return false;
    look = wingLook(this, *row, m_equipWingID);
    scale = ownedScale(findWingData(m_equipWingID));
    return true;
}

// Puts the worn wing on the hero in the world. It depends on m_equipWingID and m_wingList being
// current, and does nothing when no wing is worn.
void CWingUI::addWingAnimation() {
    CHero* h = hero();
    if (!h) return;
    const WingServerData* worn = findWingData(m_equipWingID);
    if (!worn) return;
    const int camp = h->getCamp(), sex = h->getSex();
    if (const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(m_equipWingID)) {
        const int look = wingLook(this, *row, m_equipWingID);
        const float scale = ownedScale(worn);
        h->addAnimationSprite(look, ACTORTYPE_WING, sex, 1, true, -1);
        h->GetAnimation()->setWingScale(scale);
        // Look and scale are stored on the hero as well as set on the present animation.
        h->setWingModID(look);
        h->setWingScale(scale);
    }
    // The weapon layer takes the camp as first argument and the look as fourth, while the wing
    // layer above takes the look first.
    const WingServerData* art = findWingData(CChibangCfg::artifactWingId(camp));
    if (art && art->level >= kArtifactLookLevel)
        if (const WingBaseData* row = CChibangCfg::instance()->getArtifactWingData(camp))
            h->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, row->chibang_waiguan, false, -1);
}

// Builds the hero's model anew inside holder. With artifact set, the artifact wing is shown as the
// weapon and no wing on the back; otherwise the wing wingId is worn, with the weapon depending on
// the artifact's level. Without a hero the old content stays.
void CWingUI::updateAnimationUI(UI* holder, int wingId, bool artifact) {
    CHero* h = hero();
    if (!holder || !h) return;
    // The old model goes first, or each redraw would stack another hero on the last.
    holder->removeAllChildrenWithCleanup(true);
    UIAnimation* model = UIAnimation::node();
    model->setType(UIType_Animation);
    model->setName("playerAnimation");
    model->setSize(0, 0);
    model->init();
    holder->addChild(model);
    holder->setIgnoreTouch(true);
    Animation* anim = model->getAnimation();
    if (!anim) return;
    const int camp = h->getCamp(), sex = h->getSex();
    CPlayerEquipAtrUI* equips = &CPlayerEquipAtrUI::object();
    // An empty slot, or an item without a row, falls back to sprite 1, so body and weapon always
    // get one. Slot 2 gives the body and slot 0 the weapon.
    auto worn = [&](int slot) {
        const ClientItem* item = equips->GetPlayerEquipInfoByType(slot);
        const ItemData* row = item ? item->getItemData() : nullptr;
        return row ? row->UseSpriteID : 1;
    };
    anim->LoadASprite(camp, ACTORTYPE_PLAYER, sex, worn(2), true, nullptr, -1);
    const int artifactId = CChibangCfg::artifactWingId(camp);
    const WingServerData* art = findWingData(artifactId);
    const WingBaseData* artRow = CChibangCfg::instance()->getWingBaseCfgData(artifactId);
    // The artifact preview shows the weapon at any level, even when the wing is not owned;
    // elsewhere it needs kArtifactLookLevel.
    if ((artifact || (art && art->level >= kArtifactLookLevel)) && artRow)
        anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, artRow->chibang_waiguan, true, nullptr, -1);
    else
        anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, worn(0), true, nullptr, -1);
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (row && !artifact) {
        anim->LoadASprite(wingLook(this, *row, wingId), ACTORTYPE_WING, sex, 1, true, nullptr, -1);
        anim->setWingScale(ownedScale(findWingData(wingId)));
    } else {
        anim->LoadASprite(-1, ACTORTYPE_WING, sex, 1, true, nullptr, -1);
    }
    anim->SetHostEventHandler(heroAnimaHost());
    anim->SetCampAndSex(camp, sex);
    anim->setAnim(21, 0, -1, 0);
    anim->setScale(1.5f);
    // A holder of 200 by 400 puts the model at 100, 100: the middle across, a quarter of the
    // height.
    anim->setPosition(
        eng::Point(static_cast<float>(holder->getWidth() / 2), static_cast<float>(holder->getHeight() / 4)));
}

void CWingUI::updateAllPage() {
    const WingSums sums = sumOwnedWings(m_wingList);
    // The totals are stored before the page test and before the attack lines, because
    // calculateGemAtk reads them: drawn the other way round, the lines would use the totals of the
    // redraw before.
    for (int e = 0; e < 5; ++e) s_elementTotal[e] = sums.element[e];
    UI* page = m_pages[WingPanelType_All];
    if (!page) return;
    wingui::setValue(page, "SM1", sums.hp);
    wingui::setValue(page, "WG1", sums.atk);
    wingui::setValue(page, "NG1", sums.mAtk);
    wingui::setValue(page, "WF1", sums.def);
    wingui::setValue(page, "NF1", sums.mDef);
    wingui::setValue(page, "BJ1", sums.criticalValue);
    wingui::setValue(page, "RX1", sums.tenacity);
    wingui::setValue(page, "zhandouli", sums.point);
    // Each row ties a label to the gem type, which picks the feeding element, and to the element
    // whose total is shown.
    const struct {
        const char* name;
        GemType type;
        WingElement element;
    } attacks[] = {{"LLGJ", GemType_Thunder, WingElement_Thunder},
                   {"TLGJ", GemType_Soil, WingElement_Soil},
                   {"HLGJ", GemType_Flame, WingElement_Flame},
                   {"FLGJ", GemType_Wind, WingElement_Wind},
                   {"SLGJ", GemType_Water, WingElement_Water}};
    for (const auto& a : attacks) {
        const float total = s_elementTotal[a.element];
        const float attack = calculateGemAtk(a.type, total);
        // The green number is only the bonus: a total of 100 fed by another 100 reads 100(25).
        wingui::setText(
            page, a.name,
            SafeFormat("%d<C=0,255,0>(%d)</C>", static_cast<int>(total), static_cast<int>(attack - total)));
    }
    // A defence line shows the total of another element, not its own: "LLFY" shows flame where
    // "LLGJ" shows thunder. The level-up window uses the same pairs.
    const struct {
        const char* name;
        WingElement element;
    } defences[] = {{"LLFY", WingElement_Flame},
                    {"TLFY", WingElement_Wind},
                    {"HLFY", WingElement_Water},
                    {"FLFY", WingElement_Thunder},
                    {"SLFY", WingElement_Soil}};
    for (const auto& d : defences)
        wingui::setValue(page, d.name, static_cast<int>(s_elementTotal[d.element]));

    int n = 0;
    for (const auto& [id, row] : *CChibangCfg::instance()->getWingCfgTable()) {
        if (row.open != 1) continue;
        // Counts only open wings, so a closed row leaves no gap in the grid. It counts before the
        // cell is looked up, so a missing cell does not shift the wings after it.
        ++n;
        UI* cell = page->findUI(SafeFormat("GridBase%d", n));
        if (!cell) continue;
        // Removed on every redraw, since the wing may have been gained since the last one; it is
        // put back below if the wing is still not owned.
        wingui::removeNamed(cell, "shadow");
        UI* icon = wingui::putPicture(cell, "icon", 0, row.card_Name);
        if (const WingServerData* owned = findWingData(id)) {
            // Only the stage is shown: level 350 reads 3.
            if (icon) icon->setText(SafeFormat("<C=0,255,0>%d</C>", owned->level / 100), 0, 68);
        } else {
            if (icon) icon->setText(std::string());
            wingui::putPicture(cell, "shadow", 0, "UI/LRes/ItemLock.png");
        }
        cell->setEvent(TEventType_TouchEnded, &onSelectWing, wingui::intData(id));
    }
    const WingBaseData* worn = CChibangCfg::instance()->getWingBaseCfgData(m_equipWingID);
    wingui::setText(page, "ZOR_Name", worn ? worn->chibangName : std::string());
    // Level 350 is written as stage 3 and 50 by the text's format; level 0 or no worn wing clears
    // the line.
    const WingServerData* owned = findWingData(m_equipWingID);
    wingui::setText(page, "null2",
                    owned && owned->level > 0
                        ? SafeFormat(CText::GetText(2842).c_str(), owned->level / 100, owned->level % 100)
                        : std::string());
    updateAnimationUI(page->findUI("ZOR_pz1"), m_equipWingID, false);
}

// ---- callbacks of the frame and the all-wings page ----

void onCloseWing(UI*, void*) {
    CWingUI::Instace()->Show(false, 0);
}

void onChangePage(UI*, void* data) {
    CWingUI::Instace()->changePage(wingui::dataInt(data));
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}

void onShowWingMod(UI*, void*) {
    pk::U2GS_EquipWing ask;
    // Only a request is sent. The buttons and the worn wing change when the answer reaches
    // equipWing.
    ask.wingId = CWingUI::Instace()->getLastEquipID();
    ask.Send();
}

void onHideWingMod(UI*, void*) {
    pk::U2GS_EquipWing ask;
    // The -1 names no wing and so asks to wear none.
    ask.wingId = -1;
    ask.Send();
}

void onSelectWing(UI*, void* data) {
    CWingUI::Instace()->selectWing(wingui::dataInt(data));
}

void CWingUI::addMenuButtons() {
    worldlife::addMenuButton(18, "CWingUI", [] { CWingUI::Instace()->Show(true, WingPanelType_All); });
}

namespace {

// A wing above level 799 of the hero's camp gives the hero's weapon layer its look.
const ModelListener kWingWeaponLook(itemEvents().weaponLook, [](int camp, int& look) {
    // The registry is asked, not the window, so the look can be had before the window is built.
    // The value is written each time: without a high enough artifact wing it becomes 0.
    look = CWingUI::registry()->getArtifactLook(camp);
});

}  // namespace
