/*
 * Builds and drives a window of event groups, split into small tabs with a list of rows.
 * isShowMainUI(true) merely asks the server for data; openUI shows the window and runs
 * updatePanleByType, which rebuilds the tab tree of the group and hands a tab to updateActiveList.
 * That empties the list and creates item objects for the rows, kept in a vector per page kind
 * until its release. The tab buttons release the shown pictures and set the select tag before a
 * rebuild, because it overwrites the image names. update then shows the time left of the first
 * row.
 */
#include "gameui/OpenServerActive/OpenServerActive.h"

#include <cstdint>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/OpenServerActive/BuyExchangeItemUI.h"
#include "gameui/OpenServerActive/OpenServerActiveItems.h"
#include "protocol/player.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

template <typename T>
void releaseAll(std::vector<T*>& list) {
    for (T* row : list) delete row;
    list.clear();
}

using panelroot::childAs;

// Stacks the n-th placed row (from 0) from the top of its list down.
void placeRow(UI* list, UI* row, int n) {
    // A row takes its height plus a gap of 2: in a list 400 high, rows of 98 land at 300, 200 and
    // 100.
    const float y = static_cast<float>(list->getHeight() - (n + 1) * (row->getHeight() + 2));
    row->setPosition(5.f, y);
    list->addChild(row);
}

}  // namespace

COpenServerActive::COpenServerActive() = default;

COpenServerActive::~COpenServerActive() {
    AwardedActsListRelease();
    ExchangeActsListRelease();
    BuyActsListRelease();
    LevelActsListRelease();
    RechargeRankListRelease();
}

void COpenServerActive::init() {
    if (!UIManager::uiLayer()) return;
    UIManager* manager = UIManager::Instance();
    UI* loaded = manager->findUI(kLayout);
    // A layout that is loaded but not held by this object, as can happen after uninit, is adopted
    // and wired again instead of being loaded twice.
    if (loaded && loaded == m_root) {
        m_initialised = true;
        return;
    }
    m_root = loaded ? loaded : manager->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    COpenServerActiveCfg* cfg = COpenServerActiveCfg::Instance();
    for (int i = 1; i <= kGroupButtons; ++i) {
        UI* button = m_root->findUI(SafeFormat("Button%d", i));
        // Widgets are named from 1 and the array starts at 0, so Button3 sits in slot 2.
        m_groupButtons[i - 1] = button;
        if (!button) continue;
        button->setEvent(TEventType_TouchEnded, OnBtnSwitchTable, nullptr);
        button->setDown(false);
        button->setVisible(false);
        if (i > cfg->getGroupCount()) continue;
        const COpenSeverActiveGroup* group = cfg->getActiveGroupByGroupId(i);
        button->setText(group && !group->actives.empty() ? group->actives.front().bigLabelName
                                                         : button->getName());
        button->setTag(i);
    }
    m_treeScroll = childAs<UIScrollView>(m_root, "null3");
    if (m_treeScroll) {
        m_treeScroll->removeAllChildrenWithCleanup(true);
        m_treeScroll->resetStartPos();
        m_tree = UITree::node();
        m_tree->setPosition(0.f, 3.f);
        m_tree->setSelectUI("TargetLock.png", 160, 80);
        m_treeScroll->addChild(m_tree);
        m_treeScroll->SetScrollType(4);
    }
    panelroot::bindEvent(m_root, "CloseButton1", TEventType_TouchBegan, OnBtnCloseServerActiveUI, nullptr);
    m_initialised = true;
}

void COpenServerActive::uninit() {
    AwardedActsListRelease();
    ExchangeActsListRelease();
    BuyActsListRelease();
    LevelActsListRelease();
    RechargeRankListRelease();
    m_group = 1;
    m_smallTab = 1;
    m_pageKind = 0;
    m_selectTag = false;
    m_beginUpdate = false;
    m_onShow = false;
    m_backImage.clear();
    m_mainImage.clear();
    m_firstRow = nullptr;
    m_tree = nullptr;
    m_treeScroll = nullptr;
    m_root = nullptr;
    for (UI*& b : m_groupButtons) b = nullptr;
    m_initialised = false;
    // The count dialogs hold widgets of the same teardown.
    CBuyItemUI::object().uninit();
    CExchangeItemUI::object().uninit();
}

void COpenServerActive::isShowMainUI(bool show) {
    // Without a root, a call to hide takes this branch too. Showing the window is left to openUI.
    if (show || !m_root) {
        pk::U2GS_RequestKaiFuHuoDongData ask;
        ask.Send();
        return;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    m_onShow = false;
}

void COpenServerActive::openUI() {
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    m_onShow = true;
    updatePanleByType(m_group);
}

void COpenServerActive::ActiveFileter(std::map<int, smallTableInfo>& tabs, const OpenServerActiveData* row) {
    if (!row) return;
    // Rows sharing a small label fold into one tab, and the last one read supplies its values:
    // labels 1, 1, 2 give two tabs. The map sorts by label, so begin() is the lowest number.
    smallTableInfo& tab = tabs[row->smallLabel];
    tab.smallLabel = row->smallLabel;
    tab.name = row->smallLabelName;
    tab.pageKind = row->smallTabState;
    tab.backImage = row->imageName;
    tab.themeImage = row->themeImage;
}

void COpenServerActive::updatePanleByType(int group) {
    m_group = group;
    COpenServerActiveCfg* cfg = COpenServerActiveCfg::Instance();
    const int groups = cfg->getGroupCount();
    for (int k = 1; k <= groups && k <= kGroupButtons; ++k) {
        if (UI* b = m_groupButtons[k - 1]) {
            b->setDown(k == group);
            b->setVisible(true);
        }
    }
    if (m_tree) m_tree->clearChildItem();
    const COpenSeverActiveGroup* rows = cfg->getActiveGroupByGroupId(group);
    if (!rows) return;
    std::map<int, smallTableInfo> tabs;
    for (const OpenServerActiveData& listed : rows->actives) {
        // The server's page kind lives in the row the messages update.
        const OpenServerActiveData* row = cfg->getActiveDataById(listed.id);
        ActiveFileter(tabs, row ? row : &listed);
    }
    if (m_tree) {
        bool selected = false;
        for (const auto& [number, tab] : tabs) {
            const int id = m_tree->addItemByUiFile(kTabLayout, 85, 70);
            // The new item is taken from the back of the list, so a failed add must be skipped or
            // the previous tab would be rewired.
            if (id < 0 || m_tree->getAllItemList().empty()) continue;
            UITreeItem* item = m_tree->getAllItemList().back();
            if (!selected && number == m_smallTab) {
                m_tree->setSelect(item);
                selected = true;
            }
            UI* inner = item->findUI("ListPanel1");
            // The item and its inner panel get the same wiring, so a touch on either works.
            // OnBtnSmallTagClick1 takes the tab number from the tag, the tree item id from the
            // user data and the page kind from the event data.
            for (UI* w : {static_cast<UI*>(item), inner}) {
                if (!w) continue;
                w->setEvent(TEventType_TouchEnded, OnBtnSmallTagClick1, intData(tab.pageKind));
                w->setTag(number);
                w->setUserData(intData(item->getItemID()));
            }
            for (const char* pass : {"panelName2", "state", "panelName"})
                if (UI* w = item->findUI(pass)) w->setIgnoreTouch(true);
            if (UI* caption = item->findUI("panelName2")) caption->setText(tab.name);
        }
        if (m_treeScroll) m_treeScroll->resetStartPos();
        m_tree->updateChild();
        // The tree's height is read after updateChild. A scroll view 400 high and a tree of 150
        // give 242, which leaves 8 above the tree.
        if (m_treeScroll)
            m_tree->setPositionY(static_cast<float>(m_treeScroll->getHeight() - m_tree->getHeight() - 8),
                                 false);
    }
    if (tabs.empty()) return;
    const smallTableInfo& first = tabs.begin()->second;
    // A set tag picks the tab with the lowest number; a cleared one keeps the remembered tab and
    // page kind. After an award request sent from tab 3, the rebuild therefore stays on tab 3.
    if (m_selectTag)
        updateActiveList(first.smallLabel, first.pageKind);
    else
        updateActiveList(m_smallTab, m_pageKind);
    if (UI* back = panelroot::child(m_root, "null22")) {
        m_backImage = first.backImage;
        if (!m_backImage.empty()) back->setImageByFullPath(SafeFormat("Origin/%s.wen", m_backImage), false);
    }
}

void COpenServerActive::updateActiveList(int smallTab, int pageKind) {
    UIScrollView* list = childAs<UIScrollView>(m_root, "null2");
    if (!list) return;
    // UpdateRechargeRank switches moving off for its page, so it is switched on again here.
    list->setAllowMove(true);
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(4);
    list->resetStartPos();
    COpenServerActiveCfg* cfg = COpenServerActiveCfg::Instance();
    const COpenSeverActiveGroup* rows = cfg->getActiveGroupByGroupId(m_group);
    if (!rows) return;
    m_firstRow = nullptr;
    int placed = 0;
    // Tracks whether the old item objects of a kind were released in this rebuild; releasing at
    // each row would delete the ones just created.
    bool builtKind[4] = {};
    for (const OpenServerActiveData& listed : rows->actives) {
        if (listed.smallLabel != smallTab) continue;
        OpenServerActiveData* row = cfg->getActiveDataById(listed.id);
        if (!row) continue;
        // Remembered once a row of the tab is found, so a tab without rows leaves the earlier
        // choice in place.
        m_smallTab = smallTab;
        m_pageKind = pageKind;
        m_beginUpdate = true;
        // The first row of the tab supplies the theme picture and the time that update shows. The
        // pointer comes from the config, so it is good just as long as the row stays in place
        // there.
        if (!m_firstRow) {
            m_firstRow = row;
            if (UI* theme = m_root->findUI("null5")) {
                m_mainImage = row->themeImage;
                if (!m_mainImage.empty())
                    theme->setImageByFullPath(SafeFormat("Origin/%s", m_mainImage), false);
            }
        }
        // Bounds the index into builtKind. A row of another kind still counts for the theme and
        // time above but gets no widget.
        if (pageKind < 0 || pageKind > 3) continue;
        const bool first = !builtKind[pageKind];
        builtKind[pageKind] = true;
        UI* widget = nullptr;
        bool place = false;
        switch (pageKind) {
            case 0: {
                // The ranking page places no rows here: UpdateRechargeRank fills it from the
                // config table.
                if (row->smallLabel == kRankingTab) {
                    pk::U2GS_RechargeRank ask;
                    ask.Send();
                    break;
                }
                if (first) AwardedActsListRelease();
                auto* item = new CActiveItem();
                place = item->setData(row);
                widget = item->getRoot();
                // Kept even when setData refuses the row, so that the release still deletes it.
                m_awarded.push_back(item);
                break;
            }
            case 1: {
                if (first) BuyActsListRelease();
                auto* item = new CBuyItem();
                place = item->setData(row);
                widget = item->getRoot();
                m_buys.push_back(item);
                break;
            }
            case 2: {
                if (first) ExchangeActsListRelease();
                auto* item = new CExhangeItem();
                place = item->setData(row);
                widget = item->getRoot();
                m_exchanges.push_back(item);
                break;
            }
            case 3: {
                if (first) LevelActsListRelease();
                auto* item = new CLevelItem();
                const pk::ChongBangData* entry = nullptr;
                for (size_t k = 0; k < m_topThree.size() && k < 3; ++k)
                    if (m_topThree[k].activityId == row->id) entry = &m_topThree[k];
                // Without a holder the row shows its empty texts and cells.
                if (entry) item->setData(row, entry);
                widget = item->getRoot();
                place = widget != nullptr;
                m_levels.push_back(item);
                break;
            }
            default:
                break;
        }
        // Counting placed rows rather than visited ones keeps the list free of gaps.
        if (place && widget) placeRow(list, widget, placed++);
    }
}

void COpenServerActive::setSelectTagUI(int itemId) {
    if (!m_tree) return;
    for (UITreeItem* item : m_tree->getAllItemList())
        if (item && item->getItemID() == itemId) m_tree->setSelect(item);
}

void COpenServerActive::setTopThreeVec(const pk::GS2U_ReturnChongBangData* msg) {
    if (!msg) return;
    // Copies the list, so the message may go afterwards. It has to be set before updateActiveList
    // builds page kind 3, which looks up the holders here.
    m_topThree = msg->rankList;
}

std::string COpenServerActive::remainingText(int seconds) {
    if (seconds < 1) return std::string();
    std::string out = SafeFormat("<C=0,255,0>%s</C>", CText::GetText(2214));
    int s = seconds;
    // 90000 seconds give 1 day and 1 hour. Exactly 86400 is not above the limit and reads 24
    // hours; 172800 gives 2 days with no hour part, and 1800 gives 0 hours.
    if (s > 86400) {
        out += SafeFormat("<C=0,255,0>%d%s</C>", s / 86400, CText::GetText(114));
        s %= 86400;
    }
    if (s > 0) out += SafeFormat("<C=0,255,0>%d%s</C>", s / 3600, CText::GetText(115));
    return out;
}

void COpenServerActive::update(float) {
    if (!m_onShow || !m_beginUpdate || !m_firstRow || !m_root) return;
    if (UI* label = m_root->findUI("null4")) {
        const std::string text = remainingText(m_firstRow->leftSeconds);
        // The label keeps its text while the value does not change.
        if (label->getText() != text) label->setText(text);
    }
}

void COpenServerActive::realeseBackImage() {
    if (!m_backImage.empty())
        ImageCenter::instance()->UnLoadResource(SafeFormat("Origin/%s.png", m_backImage).c_str());
}

void COpenServerActive::realeseMainImage() {
    if (!m_mainImage.empty())
        ImageCenter::instance()->UnLoadResource(SafeFormat("Origin/%s.png", m_mainImage).c_str());
}

void COpenServerActive::AwardedActsListRelease() {
    releaseAll(m_awarded);
}
void COpenServerActive::ExchangeActsListRelease() {
    releaseAll(m_exchanges);
}
void COpenServerActive::BuyActsListRelease() {
    releaseAll(m_buys);
}
void COpenServerActive::LevelActsListRelease() {
    releaseAll(m_levels);
}
void COpenServerActive::RechargeRankListRelease() {
    releaseAll(m_ranking);
}

void COpenServerActive::UpdateRechargeRank() {
    UIScrollView* list = childAs<UIScrollView>(m_root, "null2");
    if (!list) return;
    // The ranking has its own inner scroll list, so the outer one is held still.
    list->setAllowMove(false);
    RechargeRankListRelease();
    // A page already in the list is reused; after updateActiveList has emptied the list it is
    // loaded anew.
    UI* page = list->findUI("KFHD_CZPH.ui");
    if (!page) {
        UIDataGroup group;
        if (!group.Load("KFHD_CZPH.ui")) return;
        page = list->loadChild(group);
        if (!page) return;
    }
    page->setPositionY(-30.f, false);
    UIScrollView* rows = childAs<UIScrollView>(page, "null11");
    if (!rows) return;
    rows->removeAllChildrenWithCleanup(true);
    rows->SetScrollType(4);
    rows->resetStartPos();
    std::map<int, pk::rechargeRank> ranking;
    COpenServerActiveCfg::Instance()->getRechargeRankInfo(ranking);
    const bool running = m_firstRow && m_firstRow->leftSeconds > 0;
    int placed = 0;
    // The map walks the places in ascending order. It is local, so setData must take what it needs
    // from the entry before this function ends.
    for (const auto& [place, entry] : ranking) {
        auto* item = new CRechargeItem();
        m_ranking.push_back(item);
        if (item->setData(&entry, running) && item->getRoot()) placeRow(rows, item->getRoot(), placed++);
    }
}

// ---- buttons ----

void OnBtnSwitchTable(UI* button, void*) {
    if (!button) return;
    COpenServerActive* w = COpenServerActive::existing();
    if (!w) return;
    // Released first because the rebuild overwrites both image names, after which the old pictures
    // could no longer be named.
    w->realeseBackImage();
    w->realeseMainImage();
    w->setselectTag(true);
    w->setCurrectSmallPanel(1);
    w->updatePanleByType(button->getTag());
}

void OnBtnSmallTagClick1(UI* tab, void* data) {
    if (!tab) return;
    COpenServerActive* w = COpenServerActive::existing();
    if (!w) return;
    w->setisBeginUpdate(true);
    w->setSelectTagUI(dataInt(tab->getUserData()));
    // The background belongs to the group and stays; the theme picture changes with the tab and
    // has to be released before updateActiveList replaces its name.
    w->realeseMainImage();
    w->setselectTag(true);
    w->updateActiveList(tab->getTag(), dataInt(data));
}

void OnBtnCloseServerActiveUI(UI*, void*) {
    COpenServerActive* w = COpenServerActive::existing();
    if (!w) return;
    // Stops update and hides the window, then puts group, tab and page kind back so that the next
    // opening starts from the first ones. The pictures are released after the window is closed.
    w->setisBeginUpdate(false);
    w->isShowMainUI(false);
    w->setCurrectPanel(1);
    w->setCurrectSmallPanel(1);
    w->setNowType(0);
    w->setselectTag(false);
    w->realeseBackImage();
    w->realeseMainImage();
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}
