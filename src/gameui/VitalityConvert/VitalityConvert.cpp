/*
 * Runs the liveness window: a scrolling list of daily activities with their completion counts, and
 * six reward boxes that open as points reach their thresholds. Server messages fill m_counts, and
 * updateActiveList turns the config table and those counts into CListItemShow rows each time the
 * window is shown. A separate message carries points and claimed boxes and updates the bar and box
 * widgets directly. Touching a row selects it, while its start button opens another panel or walks
 * the hero to a target. Rows and touch handlers hold raw pointers into the config table, so that
 * table must outlive them.
 */
#include "gameui/VitalityConvert/VitalityConvert.h"

#include <algorithm>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/ZORUI/ZORUI.h"

namespace {
constexpr const char* kLayout = "HYDH.ui";
constexpr const char* kRowLayout = "HYDH_Message.ui";
constexpr int kBoxes = 6;
constexpr int kCells = 14;
constexpr int kWalkRefusedMapType = 7;

using panelroot::child;

// Without a hero the level is 0, so a row with a level requirement stays closed.
int heroLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

// Undoes the void pointer cast made in setData, which is where the row handlers get their data.
const VitalityConvertInfo* rowOf(void* data) {
    return static_cast<const VitalityConvertInfo*>(data);
}

// A map position to walk to; npc stays 0 when the destination is not an NPC.
struct Target {
    int map = 0, x = 0, y = 0, npc = 0;
};

// Resolves a row's destination by dstType; an unknown type or a failed lookup leaves all fields 0.
// Type 3 does more than compute, since it can also send a request, so call this once per touch.
Target targetOf(const VitalityConvertInfo& row) {
    Target t;
    switch (row.dstType) {
        case 1:
            if (const ObjectPos* p = MapCfg::instance()->getNpcPosByID(row.dstDataID))
                t = {p->mapId, p->x, p->y, row.dstDataID};
            break;
        case 2:
            if (const ObjectPos* p = MapCfg::instance()->getPilePosByID(row.dstDataID))
                t = {p->mapId, p->x, p->y, 0};
            break;
        case 3: {
            // Type 3 ignores dstDataID: the map follows from the hero's current level.
            const int level = heroLevel();
            const int map = hangUpMapOfLevel(level);
            if (const MapSettingData* m = MapSettingCfg::instance()->getMapSettingCfgData(map)) {
                t = {map, m->initPosX, m->initPosY, 0};
                // The enter request and the stored map info are limited to heroes inside the map's
                // level range, both ends included. The target itself is set either way.
                if (level >= m->PlayerEnter_MinLevel && level <= m->PlayerEnter_MaxLevel) {
                    pk::U2GS_ReadyEnterOnHookMap ask;
                    ask.Send();
                    GuaJiMapInfo info{map, m->initPosX, m->initPosY};
                    CKnightIsland::instance()->SetMapInfo(info);
                }
            }
            break;
        }
        case 4:
            if (const MapSettingData* m = MapSettingCfg::instance()->getMapSettingCfgData(row.dstDataID))
                t = {row.dstDataID, m->initPosX, m->initPosY, 0};
            break;
        default:
            break;
    }
    return t;
}

// Maps the config's openui number to a panel. The numbers are config data, so renumbering a case
// would send existing rows elsewhere; unknown numbers do nothing.
void openPanel(int openui) {
    switch (openui) {
        case 1:
            ZORUI::instance()->open();
            ZORUI::instance()->setCurrentPage(ZOR_PAGE_QUANLAN);
            ZORUI::instance()->switchPage(ZOR_PAGE_QUANLAN);
            break;
        case 2:
            CGuildUI::instance()->show(true);
            CGuildUI::instance()->setCurPanelType(3);
            CGuildUI::instance()->updatePage();
            break;
        case 3:
            CWelfareUI::instance()->open(2);
            break;
        case 4:
            CShenMiTianLaoUI::instance()->SendToOpenShenMiTianLao();
            break;
        case 5:
            EquipmentMainUI::instance()->showEquipMainUI();
            break;
        case 6:
            CShop::instance()->ShowShopUI(true);
            break;
        case 7:
            CChampionMainUI::instance()->ShowMainUI();
            break;
        case 8:
            CDailyUI::instance()->show(true, CDailyUI::PANEL_SOLO_DUNGEON, true);
            break;
        case 9:
            CDailyUI::instance()->show(true, CDailyUI::PANEL_TEAM_DUNGEON, true);
            break;
        case 10:
            CNewZORZP::instance()->ShowUI(true);
            break;
        case 11:
            ZORUI::instance()->open();
            ZORUI::instance()->switchPage(ZOR_PAGE_SHOP);
            ZORUI::instance()->UpdatePage();
            break;
        case 12:
            CYueKaZhiZunKaBack::instance()->ShowUI(true);
            break;
        default:
            break;
    }
}

// The map type is checked before queueing, so a refused walk shows a tip and leaves no queued
// task. With no hero the check is skipped.
void walkTo(const Target& t) {
    CHero* hero = currentHero();
    if (hero) {
        const MapSettingData* here = MapSettingCfg::instance()->getMapSettingCfgData(hero->getCurMap());
        if (here && here->type == kWalkRefusedMapType) {
            MessageTips::instance()->showMessageTips(CText::GetText(2432));
            return;
        }
    }
    queueTalk(t.map, eng::Point(static_cast<float>(t.x), static_cast<float>(t.y)), t.npc);
}
}  // namespace

// ---- one row ----

CListItemShow::CListItemShow() {
    initUI();
}

// Parses a layout file when its name differs from the last one loaded, then builds a new widget
// tree per call. The cache holds a single file, so alternating between two names would reload each
// time. The name is stored after a successful load, which lets a failed one be tried again.
UI* CListItemShow::getUI(const char* file) {
    if (!file) return nullptr;
    // The row layout is read once; every row is a fresh tree of it.
    static UIDataGroup group;
    static std::string loaded;
    if (loaded != file) {
        if (!group.Load(file)) return nullptr;
        loaded = file;
    }
    return group.buildCopy();
}

// Looks up the row's widgets once; a second call returns early because m_root is set. If the
// layout fails, m_root stays null and updateActiveList checks for that.
void CListItemShow::initUI() {
    if (m_root) return;
    m_root = getUI(kRowLayout);
    if (!m_root) return;
    // The root takes the title's size because updateActiveList spaces the rows by the root's
    // height.
    if (UI* title = child(m_root, "title1")) m_root->setSize(title->getWidth(), title->getHeight());
    m_name = child(m_root, "XM");
    m_points = child(m_root, "HYD");
    m_done = child(m_root, "JD");
    // The labels ignore touches so that they do not take them from the row body, which carries the
    // select handler.
    for (UI* w : {m_name, m_points, m_done})
        if (w) w->setIgnoreTouch(true);
    m_start = child(m_root, "button31");
    if (m_start) m_start->setVisible(false);
    m_status = child(m_root, "WC");
    if (m_status) m_status->setText("");
    m_mark = child(m_root, "TargetLock1");
    if (m_mark) {
        m_mark->setIgnoreTouch(true);
        m_mark->setVisible(false);
    }
    m_body = child(m_root, "null1");
}

// Looks the count up in the window's m_counts by activity id. An activity the server has not
// reported counts as 0.
int CListItemShow::doneTime() const {
    // A row lives only in a built window.
    if (!m_row) return 0;
    for (const pk::GS2U_OneLiveness& one : CVitalityConvert::object().getVitalityInfo().activityList)
        if (one.activityId == m_row->id) return one.value;
    return 0;
}

// True once the count has reached complete_num, that is, when the activity is used up. A negative
// complete_num means no limit and is never reached. The count is written even when the result is
// false; the string argument is unused.
bool CListItemShow::isCando(std::string*, int* count) const {
    const int done = doneTime();
    if (count) *count = done;
    return m_row && m_row->complete_num >= 0 && done >= m_row->complete_num;
}

// A row may be gated by a function unlock or by hero level, but not both: a row with both set
// stays closed. A negative unlockIndex and a level of 0 or less mean no gate.
bool CListItemShow::isOpen(int unlockIndex, int level) {
    const bool hasUnlock = unlockIndex >= 0;
    const bool hasLevel = level > 0;
    if (!hasUnlock && !hasLevel) return true;
    if (hasUnlock && hasLevel) return false;
    if (hasLevel) return heroLevel() >= level;
    return OpenFunctionConfig::instance()->isFunctionOpen(unlockIndex);
}

// Binds the row to its config entry and fills the widgets. False means the row is not to be
// listed, and updateActiveList then removes and deletes it.
bool CListItemShow::setData(const VitalityConvertInfo* row) {
    if (!m_root || !row) return false;
    m_row = row;
    const int count = doneTime();
    const bool canDo = row->complete_num < 0 || count < row->complete_num;
    // The config's open value counts from 1 and 0 means no gate, so subtracting 1 turns 0 into the
    // -1 that isOpen reads as none.
    if (!isOpen(row->open - 1, row->level)) return false;
    // Style 22 marks a finished row, 3 one that can still be done, and 1 the rest, such as a limit
    // of 0. With a limit of 5, a count of 3 gives style 3 and a count of 5 gives 22.
    const int style = (row->complete_num > 0 && count >= row->complete_num) ? 22 : (canDo ? 3 : 1);
    if (m_name) m_name->setText(SafeFormat("<O=%d>%s</O>", style, row->Active_name.c_str()));
    if (m_points) m_points->setText(SafeFormat("<O=%d>%d</O>", style, row->Active_num));
    if (m_done) {
        // An unlimited activity shows dashes, as there is no total to count against.
        if (count < 0 || row->complete_num < 0)
            m_done->setText(SafeFormat("<O=%d>---</O>", style));
        else
            m_done->setText(SafeFormat("<O=%d>%d/%d</O>", style, count, row->complete_num));
    }
    // The cast only fits the handler's void pointer type; rowOf restores the const, so the config
    // row is not written through it.
    void* data = const_cast<VitalityConvertInfo*>(row);
    if (canDo) {
        if (m_start && m_status && m_body) {
            m_start->setVisible(true);
            m_status->setVisible(false);
            m_start->setTag(row->id);
            m_start->setEvent(TEventType_TouchBegan, &onBtnSelectActivity, data);
            // The select handler is bound only while the activity can be done, so a finished row
            // does not react to a touch on its body.
            m_body->setEvent(TEventType_TouchBegan, &OnselectActivity, data);
        }
    } else if (m_start && m_status) {
        m_start->setVisible(false);
        m_status->setText(CText::GetText(1271));
    }
    return true;
}

void CListItemShow::setSelect(bool on) {
    if (m_mark) m_mark->setVisible(on);
}

// ---- the window ----

CVitalityConvert::~CVitalityConvert() {
    releaseVitalityAct();
}

UI* CVitalityConvert::root() const {
    return UIManager::Instance()->findUI(kLayout);
}

// Builds the layout and binds its handlers the first time. When the layout already exists, only
// the flag is set, so handlers and item children are not added twice.
void CVitalityConvert::init() {
    UI* r = root();
    if (!r) {
        r = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
        if (!r) return;
        r->setVisible(false);
        for (int n = 1; n <= kBoxes; ++n) {
            panelroot::setShown(r, SafeFormat("title_lingqu%d", n), false);
            if (UI* b = child(r, SafeFormat("button_3%d", n))) {
                b->setVisible(false);
                // The tag carries the box number, 1 to 6, which OnBntnRewaredToServer sends as the
                // level to claim.
                b->setTag(n);
                b->setEvent(TEventType_TouchBegan, &OnBntnRewaredToServer, nullptr);
            }
            panelroot::setShown(r, SafeFormat("HY%d", n), true);
        }
        for (int n = 1; n <= kCells; ++n) {
            UI* cell = child(r, SafeFormat("skillgrid%d", n));
            if (!cell) continue;
            cell->setEvent(TEventType_TouchBegan, &OnBtnSlelectItem, nullptr);
            // The child holds icon, count and quality effect and ignores touches, so that the
            // touch reaches the cell, whose user data holds the item id.
            if (UI* item = panelroot::plainWidget("item", cell->getWidth(), cell->getHeight(),
                                                  UIType_Drawable, "null")) {
                item->setPosition(0, 0);
                item->setIgnoreTouch(true);
                cell->addChild(item);
            }
        }
        if (UI* close = child(r, "CloseButton1"))
            close->setEvent(TEventType_TouchBegan, &OnBtnCloseVitalityUI, nullptr);
        // The tags, not the widget names, select the action in OnChangeTab. Note that PageButton17
        // has tag 6 and PageButton16 has tag 7.
        static constexpr struct {
            const char* name;
            int tag;
        } kTabs[] = {{"PageButton11", 1}, {"PageButton12", 2}, {"PageButton13", 3}, {"PageButton14", 4},
                     {"PageButton15", 5}, {"PageButton17", 6}, {"PageButton16", 7}, {"PageButton18", 8}};
        for (const auto& t : kTabs) {
            if (UI* tab = child(r, t.name)) {
                tab->setTag(t.tag);
                tab->setEvent(TEventType_TouchEnded, &OnChangeTab, nullptr);
                tab->setDown(t.tag == 1);
            }
        }
        // Must follow the loop above, because it fills the item children created there.
        setConvertItemInfo();
    }
    m_initialised = true;
}

// Drops the counts and rows but leaves the layout loaded, so a later init finds it again.
void CVitalityConvert::unninit() {
    m_initialised = false;
    m_selectedRow = nullptr;
    m_counts.activityList.clear();
    releaseVitalityAct();
}

// Lays the rewards of all boxes one after another into the 14 cells. The cursor runs across boxes:
// if box 1 gives two items, box 2 starts at cell 3. Rewards beyond the last cell are not shown.
void CVitalityConvert::setConvertItemInfo() {
    UI* r = root();
    if (!r) return;
    int cursor = 1;
    for (int box = 1; box <= kBoxes; ++box) {
        const VitalityAwardItem* award = CVitalityConvertCfg::instance()->getConvertItemByID(box);
        if (!award) continue;
        for (const auto& [slot, reward] : award->items) {
            if (cursor > kCells) return;
            UI* cell = child(r, SafeFormat("skillgrid%d", cursor));
            UI* item = child(cell, "item");
            if (!cell || !item) continue;
            const ItemData* data = ItemCfg::instance()->findItemDataByID(reward.itemId);
            // An unknown item does not advance the cursor, so the next reward takes this same cell
            // and no gap is left.
            if (!data) {
                item->setImage("", false);
                item->setSubImage(1, "");
                item->setText("");
                item->removeChildByTag(1, true);
                continue;
            }
            item->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", data->iconFile.c_str()), false);
            cell->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(data->id)));
            SetQualityAnim(item, nullptr, data, 1, 1.f, 1.f);
            item->setText(SafeFormat("%d", reward.count), 0, 68);
            ++cursor;
        }
    }
}

bool CVitalityConvert::isShow() const {
    UI* r = root();
    return r && r->isVisible();
}

// Opening asks the server for fresh data but does not wait: the rows are built at once from the
// counts already held. Closing only hides the window and keeps its rows.
void CVitalityConvert::show(bool open) {
    UI* r = root();
    if (!r) return;
    r->setVisible(open);
    if (!open) return;
    pk::U2GS_RequestLiveness ask;
    ask.Send();
    updateActiveList();
    Log::GetInstance()->info_out("liveness window shown rows=%d", static_cast<int>(m_rows.size()));
}

// Takes a box index from 0 while the widget names count from 1, so box 2 drives button_33,
// title_lingqu3 and HY3. State 1 shows the claim button, 2 the claimed label, and anything else
// the closed box.
void CVitalityConvert::setAwardBtnShow(int box, int state) {
    UI* r = root();
    if (!r || box < 0 || box >= kBoxes) return;
    UI* button = child(r, SafeFormat("button_3%d", box + 1));
    UI* label = child(r, SafeFormat("title_lingqu%d", box + 1));
    UI* closed = child(r, SafeFormat("HY%d", box + 1));
    // Starting from the closed look means each state needs to change only what differs from it.
    if (button) button->setVisible(false);
    if (label) label->setVisible(false);
    if (closed) closed->setVisible(true);
    if (state == 1) {
        if (button) button->setVisible(true);
        if (closed) closed->setVisible(false);
    } else if (state == 2) {
        if (label) label->setVisible(true);
        if (closed) closed->setVisible(false);
    }
}

bool CVitalityConvert::isAwardedItem(int id, const std::vector<int>& list) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Draws the points and opens the reached boxes. It needs the layout and at least one threshold, as
// the last threshold serves as the bar's maximum.
void CVitalityConvert::updateActiveValueAndAwardedInfo(const pk::GS2U_LivenessInfo* info) {
    UI* r = root();
    CVitalityConvertCfg* cfg = CVitalityConvertCfg::instance();
    const int thresholds = cfg->getVitalityValueCount();
    if (!info || !r || thresholds == 0) return;
    const int max = cfg->getVitalityValueByLevel(thresholds - 1);
    const int points = info->liveness;
    // Requiring max above 0 prevents a division by zero. The clip width is proportional: a bar 200
    // wide with 30 of 120 points shows 50.
    if (points >= 0 && points <= max && max > 0) {
        if (UI* bar = child(r, "slot_grow11"))
            bar->SetClip(eng::Rect(0, 0, bar->getWidth() * points / max, bar->getHeight()));
        panelroot::setText(r, "null11", SafeFormat("<C=0,255,0>%d</C>", points));
        panelroot::setText(r, "null112", SafeFormat("%d/%d", points, max));
    }
    std::vector<int> taken(info->takenLevels.begin(), info->takenLevels.end());
    // Thresholds count from 0 and claimed levels from 1, hence k + 1. Boxes whose threshold is not
    // reached are left as they are.
    for (int k = 0; k < kBoxes && k < thresholds; ++k)
        if (points >= cfg->getVitalityValueByLevel(k))
            setAwardBtnShow(k, isAwardedItem(k + 1, taken) ? 2 : 1);
}

// Deletes the row objects. The selection points into this list, so it is cleared before its row is
// deleted; otherwise the next setSelect would touch freed memory.
void CVitalityConvert::releaseVitalityAct() {
    for (CListItemShow* row : m_rows) {
        if (row == m_selectedRow) m_selectedRow = nullptr;
        delete row;
    }
    m_rows.clear();
}

// Decides only the sort order. An activity with no reported count is unfinished.
bool CVitalityConvert::isFinish(const VitalityConvertInfo* row) const {
    if (!row) return false;
    for (const pk::GS2U_OneLiveness& one : m_counts.activityList)
        if (one.activityId == row->id) return row->complete_num < 0 || one.value >= row->complete_num;
    return false;
}

// Appends the unfinished ids first and the finished ones last, each group in the config map's
// order.
void CVitalityConvert::vitalityListFilter(std::vector<int>& out) const {
    std::vector<int> finished;
    for (const auto& [id, row] : *CVitalityConvertCfg::instance()->getVitalityInfoMap())
        (isFinish(&row) ? finished : out).push_back(id);
    out.insert(out.end(), finished.begin(), finished.end());
}

// Rebuilds the whole list. The old widgets leave the scroll view before their row objects are
// deleted, and the selection starts again at the first listed row.
void CVitalityConvert::updateActiveList() {
    UI* r = root();
    auto* list = dynamic_cast<UIScrollView*>(child(r, "null4"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(4);
    list->resetStartPos();
    releaseVitalityAct();
    std::vector<int> ids;
    vitalityListFilter(ids);
    const int H = list->getHeight();
    UI* firstBody = nullptr;
    int firstId = 0;
    for (int id : ids) {
        const VitalityConvertInfo* info = CVitalityConvertCfg::instance()->getConvertInfoByID(id);
        auto* row = new CListItemShow();
        // Every row uses the same layout, so a failure here would most likely repeat and the loop
        // ends.
        if (!row->m_root) {
            delete row;
            break;
        }
        list->addChild(row->m_root);
        // The widget tree is already in the list, so a rejected row must be taken out of it before
        // its object is deleted.
        if (!row->setData(info)) {
            list->removeChild(row->m_root, true);
            delete row;
            continue;
        }
        // The index counts accepted rows rather than ids, so rejected rows leave no holes.
        const int n = static_cast<int>(m_rows.size());
        const int h = row->m_root->getHeight();
        // Each row sits h + 2 below the previous one. With H 400 and h 40, the first lands at y
        // 348 and the second at 306.
        row->m_root->setPosition(5, H - (n + 1) * (h + 2) + 30 - h);
        m_rows.push_back(row);
        if (n == 0) {
            firstId = id;
            firstBody = row->m_body;
        }
    }
    if (!m_rows.empty() && firstId > 0) {
        setSelectedActivity(firstId);
        setSelect(firstBody);
    }
}

// Moves the mark to the row that owns this body. A null or unknown body just clears the selection.
void CVitalityConvert::setSelect(UI* body) {
    if (m_selectedRow) m_selectedRow->setSelect(false);
    m_selectedRow = nullptr;
    for (CListItemShow* row : m_rows) {
        if (body && row->m_body == body) {
            m_selectedRow = row;
            row->setSelect(true);
            return;
        }
    }
}

// Overwrites the count of a known activity or appends a new one, which keeps one entry per id
// added here. Rows on screen keep their text until the next updateActiveList.
void CVitalityConvert::updateOneVitalityAct(const pk::GS2U_OneLiveness* one) {
    if (!one) return;
    for (pk::GS2U_OneLiveness& have : m_counts.activityList) {
        if (have.activityId == one->activityId) {
            have.value = one->value;
            return;
        }
    }
    m_counts.activityList.push_back(*one);
}

// Replaces the full set, so activities missing from the message lose their count; a null message
// changes nothing.
void CVitalityConvert::setVitalityInfo(const pk::GS2U_OnlineLiveness* all) {
    if (all) m_counts.activityList = all->activityList;
}

// ---- touches ----

void OnBntnRewaredToServer(UI* button, void*) {
    if (!button) return;
    pk::U2GS_DrawLiveNessGift ask;
    ask.level = button->getTag();
    ask.Send();
    Log::GetInstance()->info_out("liveness box claim sent box=%d", ask.level);
}

void OnBtnCloseVitalityUI(UI*, void*) {
    CVitalityConvert::instance()->show(false);
    CDailyUI::instance()->show(false, -1, true);
}

// Tag 1 is this window's own tab and needs no action. Tags 2 to 6 go to the daily panels, 7 and 8
// to windows of their own, and each of these hides this one.
void OnChangeTab(UI* tab, void*) {
    if (!tab) return;
    const int tag = tab->getTag();
    CVitalityConvert* window = CVitalityConvert::instance();
    if (tag >= 2 && tag <= 6) {
        clickActivityPanel(tab, nullptr);
        ChanllengePanelUi::instance()->setVisible(false);
        window->show(false);
        if (UI* daily = UIManager::Instance()->findUI("Daily_Base.ui")) daily->setVisible(true);
    } else if (tag == 7) {
        ChanllengePanelUi::instance()->setVisible(true);
        window->show(false);
    } else if (tag == 8) {
        CDailyItemMap::Instace()->Show(true);
        window->show(false);
    }
}

void OnselectActivity(UI* body, void* data) {
    const VitalityConvertInfo* row = rowOf(data);
    if (!row) return;
    CVitalityConvert::instance()->setSelectedActivity(row->id);
    CVitalityConvert::instance()->setSelect(body);
}

// A nonzero openui wins over the walk target, so targetOf and its possible request run only for
// rows without a panel. The window closes in both cases.
void onBtnSelectActivity(UI*, void* data) {
    const VitalityConvertInfo* row = rowOf(data);
    if (!row) return;
    if (row->openui != 0)
        openPanel(row->openui);
    else
        walkTo(targetOf(*row));
    CVitalityConvert::instance()->show(false);
}

namespace pk {
void OnGS2U_OneLiveness(GS2U_OneLiveness* msg) {
    if (msg) CVitalityConvert::instance()->updateOneVitalityAct(msg);
}
void OnGS2U_OnlineLiveness(GS2U_OnlineLiveness* msg) {
    if (msg) CVitalityConvert::instance()->setVitalityInfo(msg);
}
void OnGS2U_LivenessInfo(GS2U_LivenessInfo* msg) {
    if (!msg) return;
    CVitalityConvert::instance()->updateActiveValueAndAwardedInfo(msg);
    Log::GetInstance()->info_out("liveness: %d point(s), %d box(es) claimed", msg->liveness,
                                 static_cast<int>(msg->takenLevels.size()));
}
void OnGS2U_LiveNessGiftResult(GS2U_LiveNessGiftResult* msg) {
    if (!msg) return;
    // Picks the tip by result code; any code other than 0, 1 or 2 gives text 0, which means no tip
    // and only a log line.
    const int text = msg->result == 0 ? 2051 : msg->result == 1 ? 1197 : msg->result == 2 ? 947 : 0;
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
    Log::GetInstance()->info_out("liveness box result=%d", msg->result);
}
}  // namespace pk
