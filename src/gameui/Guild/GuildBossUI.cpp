// The guild boss panels and their messages.
#include "gameui/Guild/GuildBossUI.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "common/base/Util.h"
#include "game/Actor/ActorWorld.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

// Runs the guild boss event on the client: a window that can start the boss, a two-page point
// ranking with an award button, a countdown timer and a live ranking. The button handlers send
// requests or switch pages; the answers arrive in the pk::On handlers at the end, which fill a
// panel and show it. Each init() looks up its widgets by name, and a panel without its layout
// draws nothing. CGuildBossRankUI::UnInit() resets all four panels together.
constexpr const char* kEventLayout = "Guild_boss.ui";
constexpr const char* kRankLayout = "Guild_boss1.ui";
constexpr const char* kRowLayout = "Guild_boss2.ui";
constexpr const char* kTimerLayout = "Guild_boss3.ui";
constexpr const char* kLiveLayout = "Guild_boss4.ui";
constexpr const char* kLiveRowLayout = "Guild_boss5.ui";
constexpr int kLiveRowWidth = 390;
constexpr int kLiveRowHeight = 37;
constexpr int kRowTextSize = 16;
constexpr int kRowTextAlign = 33;
// The guild ranking kind of the ranking subsystem.
constexpr int kGuildRankKind = 2;
// The boss's own map: no reminder there.
constexpr int kBossMap = 520;
constexpr int kScrollVertical = 4;

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

using panelroot::bindTagged;

std::string number(int v) {
    return std::to_string(v);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The tip a result code picks (base + offset); a code no text answers shows nothing.
void codeTip(int base, long long offset) {
    if (const std::optional<int> text = codeTextId(base, offset)) tip(*text);
}

void OpenGuildBossActive(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_StartGuildBoss start;
    start.Send();
}

}  // namespace

// ---- event window ----

void CGuildBossRankUI::init() {
    bool fresh = false;
    root = UIManager::Instance()->findOrLoadUI(kEventLayout, fresh);
    if (!root) return;
    // Only a freshly loaded layout is hidden and registered with the open/close handle; finding it
    // again must neither hide an open window nor register it twice.
    if (fresh) {
        root->setVisible(false);
        handle()->AddHandleUI(root, 2, false);
    }
    rankButton = bindTagged(root, "button_31", &OnBtnToGetGuildRank, 0);
    startButton = bindTagged(root, "button_32", &OnBtnToOpenGuildBossActive, 0);
    // The last argument becomes the widget's tag. OnBtnCloseGuildBossUI serves three windows and
    // chooses by it: 1 for this window, 2 for the point ranking, 3 for the live ranking.
    bindTagged(root, "CloseButton1", &OnBtnCloseGuildBossUI, 1);
    m_initialised = true;
}

void CGuildBossRankUI::UnInit() {
    rankButton = startButton = root = nullptr;
    m_initialised = false;
    CGuildBossRankInfoUI::object().UnInit();
    CGuildBossTimeUI::object().UnInit();
    CNowGuildBossRankList::object().UnInit();
}

void CGuildBossRankUI::ShowMainUI(bool show) {
    if (!root) return;
    if (show) {
        handle()->OpenUI(root);
        Log::GetInstance()->info_out("guild boss window opened");
    } else {
        handle()->CloseUI(root);
    }
}

// ---- point ranking ----

CGuildRankList::CGuildRankList() {
    // The :: is needed: inside the class the member getUI(), which takes no argument, hides the
    // global function of the same name.
    root = ::getUI(kRowLayout);
    if (!root) return;
    // The row takes the size of its frame, because UpdateRankListByType spaces the rows by the
    // root's height.
    if (UI* frame = root->findUI("panel_21")) root->setSize(frame->getWidth(), frame->getHeight());
}

void CGuildRankList::SetData(const pk::guildPoint& entry, int rank) {
    if (!root) return;
    UI* rankText = root->findUI("null1");
    UI* nameText = root->findUI("null2");
    UI* pointText = root->findUI("null3");
    UI* grid = root->findUI("GridBase1");
    if (!rankText || !nameText || !pointText || !grid) return;
    rankText->setText(number(rank), kRowTextSize, kRowTextAlign);
    // Names are escaped so that markup characters in them appear as plain text.
    nameText->setText(StringUtil::escapeRichText(entry.name), kRowTextSize, kRowTextAlign);
    pointText->setText(number(entry.points), kRowTextSize, kRowTextAlign);
    // The award of the rank: the guild ranking award table's row whose range holds it, an
    // icon of its item the cell's size with the count, the item's tooltip on a tap of the
    // cell; without the row or the item the cell stays empty.
    CExpActivity* awards = CExpActivity::instance();
    const AwardData* award = awards->getGuildRankItem(rank);
    const ItemData* item = award ? ItemCfg::instance()->findItemDataByID(award->item) : nullptr;
    grid->removeAllChildrenWithCleanup(true);
    if (!item) return;
    UI* icon = UI::node();
    icon->setName("item");
    icon->setSize(grid->getWidth(), grid->getHeight());
    const bool equipment = item->itemType == 15 || item->itemType == 16 || item->itemType == 17;
    icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile, false);
    // The icon covers the whole cell, so it has to let touches through to the grid, which holds
    // the tap handler.
    icon->setIgnoreTouch(true);
    icon->setText(number(award->count), kRowTextSize, 68);
    icon->setPosition(0, 0);
    grid->addChild(icon);
    // The user data is the item id itself, widened to pointer size, and not an address; it must
    // not be dereferenced or freed.
    grid->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(item->id)));
    grid->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
    SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
}

CGuildBossRankInfoUI::CGuildBossRankInfoUI() = default;

CGuildBossRankInfoUI::~CGuildBossRankInfoUI() {
    RealseList();
}

void CGuildBossRankInfoUI::init() {
    bool fresh = false;
    root = UIManager::Instance()->findOrLoadUI(kRankLayout, fresh);
    if (!root) return;
    if (fresh) {
        root->setVisible(false);
        handle()->AddHandleUI(root, 2, false);
    }
    // Tags 0 and 1 equal GuildBossRank_First and GuildBossRank_Second, which lets OnBtnSwitchPage
    // cast the tag to a page.
    pageButtons[0] = bindTagged(root, "PageButton1", &OnBtnSwitchPage, 0);
    pageButtons[1] = bindTagged(root, "PageButton2", &OnBtnSwitchPage, 1);
    if ((awardButton = bindTagged(root, "button_31", &OnBtnAwared, 0))) awardButton->setVisible(true);
    if ((awardTaken = root->findUI("button_311"))) awardTaken->setVisible(false);
    bindTagged(root, "CloseButton1", &OnBtnCloseGuildBossUI, 2);
    m_initialised = true;
}

void CGuildBossRankInfoUI::UnInit() {
    m_initialised = false;
    awaredBtnTag = false;
    root = awardButton = awardTaken = nullptr;
    pageButtons[0] = pageButtons[1] = nullptr;
    listA.clear();
    listB.clear();
    currenType = GuildBossRank_None;
    RealseList();
}

void CGuildBossRankInfoUI::ShowUI(bool show) {
    if (!root) return;
    if (show) {
        handle()->OpenUI(root);
    } else {
        handle()->CloseUI(root);
        // Back to None, because UpdateRankListByType ignores a request for the page already
        // current. Without this reset the next ranking message would ask for the first page and
        // draw nothing new.
        setcurrenType(GuildBossRank_None);
    }
}

void CGuildBossRankInfoUI::SetRankList(const pk::GS2U_GuildPointRank* msg) {
    if (!msg) return;
    listA = msg->otherRanking;
    listB = msg->awardRanking;
    setownPoint(msg->ownPoints);
    UpdateRankListByType(GuildBossRank_First);
}

// Shows either the award button or the taken mark, and remembers the choice so that a return to
// the first page can restore it.
void CGuildBossRankInfoUI::SetAwaredBtn(bool taken) {
    if (!awardButton || !awardTaken) return;
    awardButton->setVisible(!taken);
    awardTaken->setVisible(taken);
    setAwaredBtnTag(taken);
}

// Deletes the row objects, which hold just a pointer to their widget tree; the trees themselves
// are not touched.
void CGuildBossRankInfoUI::RealseList() {
    for (CGuildRankList* row : rows) delete row;
    rows.clear();
}

// Draws one page from the stored lists, without asking the server. The page becomes current first,
// then the page buttons and award widgets are set, the old rows are removed and new ones built.
// Asking for the current page again does nothing, and a type other than the two pages leaves the
// rows alone.
void CGuildBossRankInfoUI::UpdateRankListByType(GuildBossRankType type) {
    if (type == currenType) return;
    setcurrenType(type);
    for (UI* b : pageButtons)
        if (b) b->setDown(false);
    const std::vector<pk::guildPoint>* list = nullptr;
    switch (type) {
        case GuildBossRank_Second:
            list = &listA;
            if (pageButtons[1]) pageButtons[1]->setDown(true);
            // Both are hidden directly and not through SetAwaredBtn, which would show one of them
            // and overwrite the stored taken state.
            if (awardButton) awardButton->setVisible(false);
            if (awardTaken) awardTaken->setVisible(false);
            break;
        case GuildBossRank_First:
            list = &listB;
            if (pageButtons[0]) pageButtons[0]->setDown(true);
            SetAwaredBtn(getAwaredBtnTag());
            break;
        default:
            return;
    }
    if (!root) return;
    auto* scroll = dynamic_cast<UIScrollView*>(root->findUI("null33"));
    if (scroll) {
        scroll->SetScrollType(kScrollVertical);
        scroll->removeAllChildrenWithCleanup(true);
        scroll->resetStartPos();
    }
    RealseList();
    if (scroll) {
        const int H = scroll->getHeight();
        for (size_t i = 0; i < list->size(); ++i) {
            auto* row = new CGuildRankList();
            // Stored before the layout check, so RealseList also deletes a row whose layout did
            // not load.
            rows.push_back(row);
            UI* ui = row->getUI();
            if (!ui) continue;
            row->SetData((*list)[i], static_cast<int>(i) + 1);
            const int h = ui->getHeight();
            // The y falls by the row height plus 2 for each entry. In a view 300 high with rows 40
            // high, the first row sits at 258 and the second at 216.
            ui->setPosition(5, H - (h + 2) * (static_cast<int>(i) + 1));
            scroll->addChild(ui);
        }
    }
    if (UI* own = root->findUI("null7")) own->setText(number(getownPoint()));
}

// ---- in-map timer ----

void CGuildBossTimeUI::init() {
    bool fresh = false;
    root = UIManager::Instance()->findOrLoadUI(kTimerLayout, fresh);
    if (!root) return;
    // Unlike the other panels, the timer is not registered with the open/close handle; ShowUI
    // switches its visibility directly.
    if (fresh) root->setVisible(false);
    timeText = root->findUI("time");
    pointText = root->findUI("jifen");
    bindTagged(root, "button31", &OnBtnToOpenNowRankList, 0);
    m_initialised = true;
}

void CGuildBossTimeUI::UnInit() {
    m_initialised = false;
    root = timeText = pointText = nullptr;
    accumulated = 0.f;
    isTime = false;
    leftTime = 0;
}

void CGuildBossTimeUI::ShowUI(bool show) {
    if (root) root->setVisible(show);
}

// Writes the text only; the stored count is set by setleftTime, whose name differs in the case of
// one letter. Values below 1 are shown as 1, so 0 minutes still reads "1".
void CGuildBossTimeUI::SetLeftTime(int minutes) {
    if (!root || !timeText) return;
    timeText->setVisible(true);
    timeText->setText(number(std::max(1, minutes)));
}

void CGuildBossTimeUI::SetExp(int points) {
    if (!pointText) return;
    pointText->setText(CUtil::bigNumberToSimple(points));
    pointText->setVisible(true);
}

// Counts the minutes down locally between server messages. Once dt adds up to kMinute (60), one
// minute is taken off and the text redrawn, so a leftTime of 5 becomes 4. leftTime can reach 0 and
// below while the text stays at 1. Nothing is counted while isTime is off.
void CGuildBossTimeUI::Update(float dt) {
    if (!isTime) return;
    accumulated += dt;
    if (accumulated < kMinute) return;
    setleftTime(leftTime - 1);
    SetLeftTime(leftTime);
    accumulated = 0.f;
}

// ---- live ranking ----

CNowGuildBossRankList::CNowGuildBossRankList() = default;
CNowGuildBossRankList::~CNowGuildBossRankList() = default;

void CNowGuildBossRankList::init() {
    bool fresh = false;
    root = UIManager::Instance()->findOrLoadUI(kLiveLayout, fresh);
    if (!root) return;
    if (fresh) {
        root->setVisible(false);
        handle()->AddHandleUI(root, 2, false);
    }
    if ((scroll = dynamic_cast<UIScrollView*>(root->findUI("null13")))) {
        scroll->SetScrollType(kScrollVertical);
        // The tree is created once and kept through later init() calls. UnInit() forgets it, so
        // the next init() that finds the scroll view makes a new one.
        if (!tree) {
            tree = UITree::node();
            tree->setPosition(10, 0);
            scroll->addChild(tree);
        }
        tree->setAllSpread(true);
    }
    bindTagged(root, "CloseButton1", &OnBtnCloseGuildBossUI, 3);
    m_initialised = true;
}

void CNowGuildBossRankList::UnInit() {
    m_initialised = false;
    root = nullptr;
    myPoint = 0;
    scroll = nullptr;
    tree = nullptr;
    list.clear();
}

void CNowGuildBossRankList::ShowUI(bool show) {
    if (!root) return;
    if (show) {
        handle()->OpenUI(root);
    } else {
        handle()->CloseUI(root);
    }
}

// Stores the ranking and own points, then redraws. With an empty ranking UpdateList returns early,
// so the new own points are kept but not written to the window.
void CNowGuildBossRankList::SetList(const pk::GS2U_NowGuildPointRank* msg) {
    if (!msg) return;
    list = msg->ranking;
    setmyPoint(msg->myPoints);
    UpdateList();
}

void CNowGuildBossRankList::UpdateList() {
    // An empty ranking keeps what is on screen.
    if (list.empty() || !root) return;
    if (tree && scroll) {
        tree->clearChildItem();
        for (size_t i = 0; i < list.size(); ++i) {
            UITreeItem* item = UITreeItem::createItemByUiFile(kLiveRowLayout, kLiveRowWidth, kLiveRowHeight);
            if (!item) continue;
            UI* rank = item->findUI("PlayerRank");
            UI* name = item->findUI("PlayerName");
            UI* points = item->findUI("jifen");
            if (rank && name && points) {
                rank->setText(number(static_cast<int>(i) + 1));
                name->setText(StringUtil::escapeRichText(list[i].name));
                points->setText(number(list[i].points));
            }
            tree->addChildItem(item);
        }
        tree->updateChild();
        // Computed after updateChild, once the rows are in. The tree's top ends 5 short of the
        // view's height: a view 300 high and a tree 111 high give y 184.
        tree->setPosition(-2, scroll->getHeight() - tree->getHeight() - 5);
    }
    if (UI* own = root->findUI("mejifen")) own->setText(number(getmyPoint()));
}

// ---- buttons ----

void OnBtnToGetGuildRank(UI*, void*) {
    pk::U2GS_GetSpecRank ask;
    ask.rankType = kGuildRankKind;
    ask.Send();
}

void OnBtnToOpenGuildBossActive(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3015), MessageBoxUI::kYesNo,
                               &OpenGuildBossActive, nullptr, nullptr, 34);
}

void OnBtnSwitchPage(UI* widget, void*) {
    if (!widget) return;
    const int tag = widget->getTag();
    if (tag == GuildBossRank_First || tag == GuildBossRank_Second)
        CGuildBossRankInfoUI::instance()->UpdateRankListByType(static_cast<GuildBossRankType>(tag));
}

void OnBtnAwared(UI*, void*) {
    pk::U2GS_DrawGuildBossGift draw;
    draw.Send();
}

void OnBtnToOpenNowRankList(UI*, void*) {
    pk::U2GS_getGuildPointRank ask;
    ask.Send();
}

void OnBtnCloseGuildBossUI(UI* widget, void*) {
    // A null widget counts as tag 0, which matches no window.
    switch (widget ? widget->getTag() : 0) {
        case 1:
            CGuildBossRankUI::instance()->ShowMainUI(false);
            break;
        case 2:
            CGuildBossRankInfoUI::instance()->ShowUI(false);
            break;
        case 3:
            CNowGuildBossRankList::instance()->ShowUI(false);
            break;
        default:
            break;
    }
}

// ---- messages ----

void pk::OnGS2U_GuildBossTips(pk::GS2U_GuildBossTips* msg) {
    if (!msg) return;
    // The text is 3007 minus the result: 0 gives 3007, -2 gives 3009 and 2 gives 3005. The cast
    // comes before the minus, so even the lowest int can be negated without overflow.
    codeTip(3007, -static_cast<long long>(msg->result));
}

void pk::OnGS2U_GuildBossUI(pk::GS2U_GuildBossUI* msg) {
    if (!msg) return;
    if (world::mapId() != kBossMap)
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->addIcon(Icon_GuildBoss, nullptr);
    // Closing the ranking also sets its page back to None, so the next ranking message draws its
    // rows anew.
    CGuildBossRankInfoUI::instance()->ShowUI(false);
    Log::GetInstance()->info_out("guild boss event begins");
}

void pk::OnGS2U_GuildPointRank(pk::GS2U_GuildPointRank* msg) {
    if (!msg) return;
    CGuildBossRankInfoUI* ranking = CGuildBossRankInfoUI::instance();
    ranking->SetRankList(msg);
    ranking->ShowUI(true);
}

void pk::OnGS2U_NowGuildPointRank(pk::GS2U_NowGuildPointRank* msg) {
    if (!msg) return;
    CNowGuildBossRankList* live = CNowGuildBossRankList::instance();
    live->SetList(msg);
    live->ShowUI(true);
}

void pk::OnGS2U_GuildPointUI(pk::GS2U_GuildPointUI* msg) {
    if (!msg) return;
    CGuildBossTimeUI* timer = CGuildBossTimeUI::instance();
    timer->setisTime(msg->running > 0);
    timer->ShowUI(msg->running > 0);
    // With -1 the text and the stored count stay as they are. Otherwise both must be set:
    // SetLeftTime draws the number, and setleftTime stores what Update counts down from.
    if (msg->minutesLeft != -1) {
        timer->SetLeftTime(msg->minutesLeft);
        timer->setleftTime(msg->minutesLeft);
    }
    timer->SetExp(msg->exp);
}
