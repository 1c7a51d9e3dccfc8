/*
 * Keeps the event's activities and point awards and rebuilds the panel's rows from them.
 * SetActiveListInfo() stores the activities and awards; the live message then adds progress and
 * claimed state by activity id, regroups the list, builds new rows and opens the panel. Awards
 * have to arrive before points, because setNowPointInfo() ignores points until m_pointsKnown is
 * set. Buttons carry an action in their tag and an activity id in their user data, so one handler
 * serves them all. A claim only sends a request; the panel changes when the answer comes back.
 */
#include "gameui/ActivePushZOR/ActivePushZOR.h"

#include <cstdint>
#include <ctime>
#include <optional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "huodong.ui";
constexpr const char* kRowLayout = "huodong1.ui";
// The type whose targets and progress count tenths.
constexpr int kTenthsType = 9;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The id travels in the pointer value itself, so there is nothing to free and the pointer must not
// be dereferenced. dataId() is the reverse and reads a null user data as id 0.
void* idData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

int dataId(UI* widget) {
    return static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
}

std::string picturePath(int pictureId) {
    return SafeFormat("Origin/wen/%d.wen", pictureId);
}

// A plain child "item" of the cell's size at its origin: the icon and count of the reward.
void addItemChild(UI* cell) {
    // showItem() looks this child up by its name and draws nothing without it, so it has to be
    // added before a reward is shown. The child ignores touch because the touch handler sits on
    // the cell.
    if (!cell) return;
    cell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
    UI* icon = UI::node();
    icon->setName("item");
    icon->setSize(cell->getWidth(), cell->getHeight());
    icon->setPosition(0, 0);
    icon->setIgnoreTouch(true);
    cell->addChild(icon);
}

// The reward's icon, quality frame and count; a cell whose item has no row stays as it was.
void showItem(UI* cell, int itemId, int count) {
    if (!cell) return;
    UI* icon = cell->findUI("item");
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    if (!icon || !row) return;
    // These three item types have their pictures in the equipment folder; other types use the item
    // folder.
    const bool equipment = row->itemType == 15 || row->itemType == 16 || row->itemType == 17;
    icon->setImageByFullPath(
        SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", row->iconFile.c_str()), false);
    SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
    // Centred by the size the icon has once its image is set: an icon 64 wide in a cell 80 wide
    // sits at x 8.
    icon->setPosition((cell->getWidth() - icon->getWidth()) / 2, (cell->getHeight() - icon->getHeight()) / 2);
    icon->setIgnoreTouch(true);
    icon->setText(SafeFormat("%d", count), 16, 68);
    cell->setUserData(idData(itemId));
}

}  // namespace

// ---- data ----

activeOneInfo::activeOneInfo(const pk::activeOneUi& row)
    : id(row.activityId),
      target(row.target),
      itemId1(row.awardItemId),
      itemCount1(row.awardCount),
      itemId2(row.bonusItemId),
      itemCount2(row.bonusCount),
      shownNumber(row.shownNumber),
      pictureId(row.bannerId) {}

// Id 20905 leaves 905 after the modulo and gives type 9; the digits above the lowest four and the
// last two don't affect the type.
int activityTypeOf(int activityId) {
    return (activityId % 10000) / 100;
}

// The title texts lie in two runs: type 17 gives text 3079, while type 18 starts the second run at
// 3339.
int activityTitleText(int type) {
    if (type < 0) return 0;
    return type <= 17 ? 3062 + type : 3321 + type;
}

// ---- one row ----

CActivePushList::CActivePushList() {
    Init();
}

CActivePushList::~CActivePushList() {
    if (m_root) m_root->release();
}

void CActivePushList::Init() {
    m_root = ::getUI(kRowLayout);
    if (!m_root) return;
    // The row takes its own reference, so its root outlives removal from the scroll list and stays
    // valid until the destructor releases it.
    m_root->retain();
    // The root takes the frame's size because UpdateActiveList() spaces the rows by the root's
    // height.
    if (UI* frame = m_root->findUI("PanelBase11")) m_root->setSize(frame->getWidth(), frame->getHeight());
    m_title = m_root->findUI("null1");
    UI** buttons[2] = {&m_claimButton, &m_jumpButton};
    for (int i = 1; i <= 2; ++i) {
        if (UI* b = m_root->findUI(SafeFormat("button_3%d", i))) {
            // Tag 0 goes to the claim button and tag 1 to the jump button, the values
            // OnBtnToRepose() switches on.
            b->setTag(i - 1);
            b->setEvent(TEventType_TouchEnded, &OnBtnToRepose, nullptr);
            // The two buttons share one place; SetData shows the one that applies.
            b->setVisible(false);
            *buttons[i - 1] = b;
        }
        m_cells[i - 1] = m_root->findUI(SafeFormat("GridBase%d", i));
        addItemChild(m_cells[i - 1]);
    }
    m_claimed = m_root->findUI("title_lingqu1");
    if (m_claimed) m_claimed->setVisible(false);
}

void CActivePushList::SetData(const activeOneInfo& info) {
    m_target = info.target;
    if (!m_root) return;
    showItem(m_cells[0], info.itemId1, info.itemCount1);
    showItem(m_cells[1], info.itemId2, info.itemCount2);
    if (m_claimButton) m_claimButton->setUserData(idData(info.id));
    if (m_jumpButton) m_jumpButton->setUserData(idData(info.id));
    const int type = activityTypeOf(info.id);
    if (m_title) {
        const int text = activityTitleText(type);
        const std::string format = text ? CText::GetText(text) : std::string();
        // Type 9 passes whole units and the tenth as two numbers: a target of 125 gives 12 and 5.
        // Other types pass the target alone, so the title text's placeholders must match its type.
        m_title->setText(type == kTenthsType ? SafeFormat(format.c_str(), info.target / 10, info.target % 10)
                                             : SafeFormat(format.c_str(), info.target));
    }
    // Without a valid target or progress the row stays as Init() left it, with both buttons and
    // the claimed mark hidden and no count written.
    if (info.target < 1 || info.progress < 0) return;
    // Compared before the division by ten below, so a dropped tenth can't make a target count as
    // reached: 124 of 125 is still short.
    const bool reached = info.progress >= info.target;
    if (info.claimed != 0) {
        panelroot::setShown(m_claimButton, false);
        panelroot::setShown(m_jumpButton, false);
        panelroot::setShown(m_claimed, true);
    } else {
        panelroot::setShown(m_claimButton, reached);
        panelroot::setShown(m_jumpButton, !reached);
        panelroot::setShown(m_claimed, false);
    }
    if (UI* count = m_root->findUI("null4")) {
        const int divisor = type == kTenthsType ? 10 : 1;
        count->setText(SafeFormat(reached ? "<C=0,255,0>%s/%s</C>" : "<C=255,0,0>%s/%s</C>",
                                  CUtil::bigNumberToSimple(info.progress / divisor),
                                  CUtil::bigNumberToSimple(info.target / divisor)));
    }
    if (UI* number = m_root->findUI("null3")) number->setText(SafeFormat("%d", info.shownNumber));
}

// ---- the panel ----

CActivePushZOR::CActivePushZOR() = default;

CActivePushZOR::~CActivePushZOR() {
    // The widgets belong to the UI manager, gone by now; only the row objects are ours.
    for (auto& [id, row] : m_rows) {
        (void)id;
        // The row's destructor also drops the reference it holds on its root.
        delete row;
    }
    m_rows.clear();
}

bool CActivePushZOR::rootGone() {
    return !panelroot::held(m_root, kLayout);
}

void CActivePushZOR::Init() {
    if (!(m_root = panelroot::handledPanel(kLayout, false, false))) return;
    m_picture = m_root->findUI("null2");
    m_timeText = m_root->findUI("null3");
    panelroot::bindTouch(m_root, "CloseButton1", &OnBtnCloseActiveUI);
    // Widget names count from 1 and the arrays from 0: k = 3 binds "null13", "title_lingqu3",
    // "GridBase3" and "Day23" at index 2.
    for (int k = 1; k <= kSlots; ++k) {
        m_pointTexts[k - 1] = m_root->findUI(SafeFormat("null1%d", k));
        if ((m_takenMarks[k - 1] = m_root->findUI(SafeFormat("title_lingqu%d", k)))) {
            m_takenMarks[k - 1]->setIgnoreTouch(true);
            m_takenMarks[k - 1]->setVisible(false);
        }
        m_cells[k - 1] = m_root->findUI(SafeFormat("GridBase%d", k));
        addItemChild(m_cells[k - 1]);
        if ((m_reachedMarks[k - 1] = m_root->findUI(SafeFormat("Day2%d", k))))
            m_reachedMarks[k - 1]->setVisible(false);
    }
    // Tag 2 sends this button to the point award branch of OnBtnToRepose(); it needs no activity
    // id.
    panelroot::bindTagged(m_root, "button_31", &OnBtnToRepose, 2);
    m_initialised = true;
}

// Forgets the widget pointers without releasing them, but deletes the row objects, which this
// class owns. Clearing m_pointsKnown makes the panel ignore points again until a new award list
// arrives.
void CActivePushZOR::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_timeText = nullptr;
    m_picture = nullptr;
    m_pictureId = 0;
    for (int k = 0; k < kSlots; ++k) {
        m_cells[k] = nullptr;
        m_takenMarks[k] = nullptr;
        m_reachedMarks[k] = nullptr;
        m_pointTexts[k] = nullptr;
        m_pointsNeeded[k] = 0;
        m_slotFilled[k] = false;
    }
    m_pointsKnown = false;
    m_awardIds.clear();
    m_nowPoint = 0;
    RelaseActsList();
    m_activities.clear();
}

bool CActivePushZOR::isShow() const {
    return m_root && m_root->isVisible();
}

// The pack has to be loaded before setImage() names its frame. Picture 7 loads "Origin/wen/7.wen"
// and then shows "7.png"; a number of 0 or less leaves the picture alone.
void CActivePushZOR::showPicture(int pictureId) {
    if (!m_picture || pictureId <= 0) return;
    // The picture loads as a one-frame pack keyed by its number.
    ImageCenter::instance()->LoadResource(picturePath(pictureId).c_str());
    m_picture->setImage(SafeFormat("%d.png", pictureId), false);
}

void CActivePushZOR::showMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        showPicture(m_pictureId);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        Log::GetInstance()->info_out("push panel: opened rows=%d", static_cast<int>(m_rows.size()));
    } else {
        // Closing unloads the picture's pack but keeps m_pictureId, from which the next opening
        // loads it again.
        if (m_pictureId > 0) ImageCenter::instance()->UnLoadResource(picturePath(m_pictureId).c_str());
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CActivePushZOR::SetActiveListInfo(const pk::GS2U_ActiveLimitTimeUi* msg) {
    if (!msg) return;
    // The new entries start with progress and claimed at 0, and the rows on screen are left alone;
    // both change with the next live message.
    m_activities.clear();
    m_activities.reserve(msg->activities.size());
    for (const pk::activeOneUi& row : msg->activities) m_activities.emplace_back(row);
    SortActiveList();
    setDesTxt(msg->startTime, msg->endTime);
    setAwaredInfo(msg->pointAwards);
}

void CActivePushZOR::SortActiveList() {
    // Swaps only a later smaller id: equal ids keep their order.
    const size_t n = m_activities.size();
    // A bubble sort that stops after a pass without swaps: ids 3, 1, 2 are in order after the
    // first pass and the second one ends it. The test is written as pass + 1 < n because n - 1
    // would wrap round for an empty list.
    for (size_t pass = 0; pass + 1 < n; ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < n - pass; ++i)
            if (m_activities[i + 1].id < m_activities[i].id) {
                std::swap(m_activities[i], m_activities[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

void CActivePushZOR::setDesTxt(int start, int end) {
    if (!m_timeText) return;
    std::tm a{};
    std::tm b{};
    const std::time_t s = start;
    const std::time_t e = end;
    // gmtime_r applies no local time zone, so the same stamps read the same on any device. tm_mon
    // counts from 0, hence the + 1 when the text is filled.
    gmtime_r(&s, &a);
    gmtime_r(&e, &b);
    m_timeText->setText(SafeFormat(CText::GetText(3081).c_str(), a.tm_mon + 1, a.tm_mday, a.tm_hour, a.tm_min,
                                   b.tm_mon + 1, b.tm_mday, b.tm_hour, b.tm_min));
}

void CActivePushZOR::setAwaredInfo(const std::vector<pk::activeOnePonitUi>& awards) {
    // An empty list keeps the awards already shown and doesn't set m_pointsKnown.
    if (awards.empty()) return;
    m_awardIds.clear();
    for (const pk::activeOnePonitUi& a : awards) m_awardIds.push_back(a.awardId);
    // Slot k shows the award at position 6 - k; with fewer than five awards the slots past
    // the list are emptied, with more the extra awards have no slot.
    for (int k = 1; k <= kSlots; ++k) {
        // The list fills the slots from the last one back. With three awards, slots 5, 4 and 3
        // take positions 0, 1 and 2, and slots 1 and 2 are emptied.
        const size_t at = static_cast<size_t>(kSlots - k);
        UI* mark = m_takenMarks[k - 1];
        UI* text = m_pointTexts[k - 1];
        if (at >= awards.size()) {
            m_pointsNeeded[k - 1] = 0;
            // The flag is needed beside the zero: 0 points needed would count as reached for an
            // empty slot.
            m_slotFilled[k - 1] = false;
            if (mark) mark->setTag(0);
            panelroot::setShown(text, false);
            panelroot::setShown(m_cells[k - 1], false);
            continue;
        }
        const pk::activeOnePonitUi& a = awards[at];
        // The mark's tag ties the slot to its award id; setAwaredTagInfo() reads it to find which
        // marks to show.
        if (mark) mark->setTag(a.awardId);
        panelroot::setShown(m_cells[k - 1], true);
        showItem(m_cells[k - 1], a.itemId, a.itemCount);
        if (text) {
            text->setText(SafeFormat("%d", a.pointsNeeded));
            text->setVisible(true);
        }
        m_pointsNeeded[k - 1] = a.pointsNeeded;
        m_slotFilled[k - 1] = true;
    }
    m_pointsKnown = true;
}

void CActivePushZOR::UpdateAvtiveDetailInfo(const pk::GS2U_ActiveRealData* msg) {
    if (!msg) return;
    setNowPointInfo(msg->points);
    // Matches by id: live entries for unknown activities are ignored, and activities missing from
    // the message keep their earlier values. This must come before UpdateActiveList(), which
    // groups and draws by these two fields.
    for (const pk::activeRealData& live : msg->activities)
        for (activeOneInfo& a : m_activities)
            if (a.id == live.activityId) {
                a.progress = live.progress;
                a.claimed = live.claimed;
            }
    UpdateActiveList();
    setAwaredTagInfo(msg->claimedAwards);
}

void CActivePushZOR::setNowPointInfo(int points) {
    // Before the award list is known the points are dropped altogether, and m_nowPoint isn't
    // changed either.
    if (!m_pointsKnown) return;
    panelroot::setText(m_root, "null7", SafeFormat("%d", points));
    m_nowPoint = points;
    // The limit is inclusive: with 30 points, slots needing 20 or 30 get their reached mark and
    // one needing 40 doesn't.
    for (int k = 0; k < kSlots; ++k)
        panelroot::setShown(m_reachedMarks[k], m_slotFilled[k] && m_pointsNeeded[k] <= points);
}

void CActivePushZOR::setAwaredTagInfo(const std::vector<int>& taken) {
    // All marks are hidden first, so the list passed in must be the full set of claimed awards,
    // not just the newest one.
    for (UI* mark : m_takenMarks) panelroot::setShown(mark, false);
    if (taken.empty()) return;
    for (UI* mark : m_takenMarks) {
        if (!mark) continue;
        const int id = mark->getTag();
        bool current = false;
        // A tag counts only if it is among the ids of the last award list, which keeps an emptied
        // slot with tag 0 from being treated as an award by its tag alone.
        for (int a : m_awardIds) current = current || a == id;
        if (!current) continue;
        for (int t : taken)
            if (t == id) mark->setVisible(true);
    }
}

// Marks the activity claimed without waiting for another live message. The rebuild then moves its
// row into the last group and swaps its buttons for the claimed mark.
void CActivePushZOR::UpdateOneListInfo(int id) {
    for (activeOneInfo& a : m_activities)
        if (a.id == id) a.claimed = 1;
    UpdateActiveList();
}

// Puts activities ready to claim first, unfinished ones next and claimed ones last, each group in
// the order it had before the call. If 1 is claimed, 2 is unfinished and 3 is ready, the result is
// 3, 2, 1.
void CActivePushZOR::ActiveFileter() {
    std::vector<activeOneInfo> reachable, running, claimed;
    for (const activeOneInfo& a : m_activities) {
        if (a.claimed != 0)
            claimed.push_back(a);
        else if (a.progress >= a.target)
            reachable.push_back(a);
        else
            running.push_back(a);
    }
    m_activities.clear();
    for (auto* group : {&reachable, &running, &claimed})
        m_activities.insert(m_activities.end(), group->begin(), group->end());
}

// Deletes the row objects only. Their widgets may still hang in the scroll list, so
// UpdateActiveList() empties that list as well.
void CActivePushZOR::RelaseActsList() {
    for (auto& [id, row] : m_rows) {
        (void)id;
        delete row;
    }
    m_rows.clear();
}

void CActivePushZOR::UpdateActiveList() {
    ActiveFileter();
    auto* list = panelroot::childAs<UIScrollView>(m_root, "null5");
    if (list) {
        list->SetScrollType(ScrollViewType_Vertical);
        list->removeAllChildrenWithCleanup(true);
        list->resetStartPos();
    }
    RelaseActsList();
    if (!m_activities.empty()) {
        // The picture follows the first activity after grouping, so it can change when a claim
        // reorders the list. An empty list keeps the previous number.
        m_pictureId = m_activities.front().pictureId;
        showPicture(m_pictureId);
    }
    if (!list) return;
    const int H = list->getHeight();
    int n = 0;
    for (const activeOneInfo& a : m_activities) {
        auto* row = new CActivePushList();
        row->SetData(a);
        if (UI* ui = row->getRoot()) {
            const int h = ui->getHeight();
            // With a list 400 high and rows 98 high, the rows get y 300, 200, 100 and so on, which
            // leaves a gap of 2 between them.
            ui->setPosition(5, H - (n + 1) * (h + 2));
            list->addChild(ui);
        }
        // Stored even when its layout gave no root, so that it is deleted later. The multimap
        // keeps both rows if an id occurs twice; a plain map would refuse the second and leak it.
        m_rows.emplace(a.id, row);
        ++n;
    }
}

// ---- buttons ----

void OnBtnCloseActiveUI(UI*, void*) {
    CActivePushZOR::instance()->showMainUI(false);
}

void OnBtnToRepose(UI* widget, void*) {
    if (!widget) return;
    const int id = dataId(widget);
    switch (widget->getTag()) {
        case 0: {
            // Nothing is marked here: the row changes only when OnGS2U_DrewLimitActiveTips()
            // reports success.
            pk::U2GS_DrewLimitActive ask;
            ask.activityId = id;
            ask.Send();
            Log::GetInstance()->info_out("push panel: claimed activity %d", id);
            break;
        }
        case 1:
            // An id of type 9 gives jump index 8, which opens the mount panel.
            OpenUIByType(pushJumpIndexOfType(activityTypeOf(id)));
            break;
        case 2:
            pk::U2GS_DrewLimitActivePoint{}.Send();
            break;
        default:
            break;
    }
}

// Pairs each jump index with a panel and the function number OpenUIByType() checks for being
// unlocked; -1 skips that check. Indexes without a case, negative ones included, lead nowhere.
PushJumpTarget pushJumpOf(int k) {
    switch (k) {
        case 0:
        case 6:
            return {PushJump::Recharge, 11};
        case 1:
            return {PushJump::GoldShop, 5};
        case 2:
            return {PushJump::Welfare, -1};
        case 3:
            return {PushJump::Ladder, 29};
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
        case 14:
        case 15:
        case 16:
            return {PushJump::Daily, 7};
        case 7:
            return {PushJump::VipWelfare, -1};
        case 8:
            return {PushJump::Mount, 1};
        case 12:
            return {PushJump::CompanionWheel, 32};
        case 13:
            return {PushJump::CompanionShop, 31};
        case 17:
            return {PushJump::Wings, 35};
        case 23:
            return {PushJump::Guild, -1};
        case 24:
            return {PushJump::Expedition, -1};
        default:
            return {PushJump::None, -1};
    }
}

int pushJumpIndexOfType(int type) {
    // Every wing kind leads to the one wing page.
    if (type >= 18 && type <= 23) type = 18;
    return type - 1;
}

bool OpenUIByType(int k) {
    const PushJumpTarget jump = pushJumpOf(k);
    // An index without a target ends silently; only a locked function shows a tip.
    if (jump.to == PushJump::None) return false;
    if (jump.function >= 0 && !isCanOpenPage(jump.function)) {
        tip(1190);
        return false;
    }
    switch (jump.to) {
        case PushJump::Recharge:
            CRechargeUI::sceneRecharge();
            break;
        case PushJump::GoldShop:
            CShop::instance()->ShowShopUI(true);
            CShop::instance()->SwichTabelPage(ShopTagPagType_Gold);
            break;
        case PushJump::Welfare:
            CWelfareUI::instance()->open(2);
            break;
        case PushJump::Ladder:
            CChampionMainUI::instance()->ShowMainUI();
            CChampionMainUI::instance()->SwithPage(2);
            break;
        case PushJump::Daily:
            CDailyUI::instance()->show(true, 2, true);
            break;
        case PushJump::VipWelfare:
            VIPZORUI::instance()->IsShowUI(true, 0);
            break;
        case PushJump::Mount:
            CHorseGrowUI::instance()->Show(true);
            break;
        case PushJump::CompanionWheel:
            CNewZORZP::instance()->ShowUI(true);
            break;
        case PushJump::CompanionShop:
            ZORUI::instance()->switchPage(ZOR_PAGE_SHOP);
            ZORUI::instance()->open();
            break;
        case PushJump::Wings:
            CWingUI::Instace()->Show(true, WingPanelType_All);
            break;
        case PushJump::Guild:
            CGuildUI::instance()->show(true);
            CGuildUI::instance()->setCurPanelType(4);
            break;
        case PushJump::Expedition:
            CZORExpedition::instance()->SendToOpen(false);
            break;
        case PushJump::None:
            return false;
    }
    return true;
}

// ---- messages ----

void pk::OnGS2U_ActiveRealData(pk::GS2U_ActiveRealData* msg) {
    if (!msg) return;
    CActivePushZOR* panel = CActivePushZOR::instance();
    // The data goes in before the panel opens, so it opens with the new rows and picture number.
    panel->UpdateAvtiveDetailInfo(msg);
    panel->showMainUI(true);
}

void pk::OnGS2U_DrewLimitActiveTips(pk::GS2U_DrewLimitActiveTips* msg) {
    if (!msg) return;
    // Only a positive result touches the panel, first the points and then the claimed row. Other
    // results just show a tip and leave the list as it is.
    if (msg->result > 0) {
        CActivePushZOR* panel = CActivePushZOR::instance();
        panel->setNowPointInfo(msg->points);
        panel->UpdateOneListInfo(msg->activityId);
        return;
    }
    if (msg->result == -7) {
        tip(3238);
        return;
    }
    // Failures run down from 3082.
    if (const std::optional<int> text = codeTextId(3082, -static_cast<long long>(msg->result))) tip(*text);
}

void pk::OnGS2U_LaPointDrewList(pk::GS2U_LaPointDrewList* msg) {
    // Refreshes only the claimed marks of the point awards; points and rows stay as they are.
    if (msg) CActivePushZOR::instance()->setAwaredTagInfo(msg->claimedAwards);
}
