/*
 * Runs four event windows, each a singleton with its own root. Server messages, handled at the
 * end, are passed to a window, which copies the data and redraws itself; button taps go the other
 * way as requests. The entry panel's init builds the other three windows and its unInit releases
 * them, so the entry panel has to be initialised first. The entry panel, ranking and settlement
 * open and close through the main screen's handle, while the banner only switches its own
 * visibility. Result codes become text ids through two lookup functions, where 0 means that the
 * raw code is shown instead.
 */
#include "gameui/LuoYangShuiDao/LuoYangShuiDao.h"

#include <cstdint>
#include <string>
#include <utility>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"

namespace {
constexpr const char* kPack = "Origin/wen/pvptu.wen";
constexpr const char* kMain = "LYSD_Main.ui";
constexpr const char* kMainRow = "LYSD_MainList.ui";
constexpr const char* kBanner = "LYSD_Massge.ui";
constexpr const char* kRank = "LYSD_Jifen.ui";
constexpr const char* kRankRow = "LYSD_JifenList.ui";
constexpr const char* kEnd = "LYSD_Jiesuan.ui";
constexpr const char* kEndRow = "LYSD_JiesuanList.ui";

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

// Opens or closes a window through the main screen's handle.
void openOrClose(UI* root, bool show) {
    if (show)
        handle()->OpenUI(root);
    else
        handle()->CloseUI(root);
}

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

using panelroot::setText;

UIScrollView* verticalList(UI* root, const char* name) {
    auto* list = panelroot::childAs<UIScrollView>(root, name);
    if (list) list->SetScrollType(ScrollViewType_Vertical);
    return list;
}

// A panel root of `file`, hidden and handled by the main screen's open/close handle, with its
// vertical list `listName`; null (and the list left alone) without the layout.
UI* handledWithList(const char* file, const char* listName, UIScrollView*& list) {
    UI* root = UIManager::Instance()->loadUIOrNull(file, true, 0);
    if (!root) return nullptr;
    // The window starts hidden and appears only through a later OpenUI. The entry panel's isShown
    // reads this same visibility.
    root->setVisible(false);
    handle()->AddHandleUI(root, 2, false);
    // This writes straight into the caller's member. It becomes null when the layout has no such
    // list, which is why the fill functions test the list first.
    list = verticalList(root, listName);
    return root;
}

// The award icon of a row: the cell's image child `tag`, 8 units smaller, centred, with the count.
void awardIcon(UI* cell, int tag, const ItemData* item, int count) {
    // An award whose item id has no configuration row arrives here as null and leaves the cell as
    // it was.
    if (!cell || !item) return;
    // The child is created with a placeholder picture so that there is a widget to size and bind;
    // the real picture follows from its full path.
    UI* icon = cell->setSubImage(tag, "null.png");
    if (!icon) return;
    // Item types 15, 16 and 17 have their pictures in the equipment folder; 14 or 18 would be
    // looked up under ItemIcon.
    const bool equipment = item->itemType >= 15 && item->itemType <= 17;
    icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile, false);
    icon->setSize(cell->getWidth() - 8, cell->getHeight() - 8);
    // The size has to be set first, because the centring reads it back: a cell 72 wide gives an
    // icon 64 wide at x = (72 - 64) / 2 = 4.
    icon->setPosition((cell->getWidth() - icon->getWidth()) / 2, (cell->getHeight() - icon->getHeight()) / 2);
    icon->setText(SafeFormat("%d", count), 18, 68);
    // The handler gets a pointer to the configuration row itself, not a copy, so that row must
    // outlive the icon. The const is dropped only because the callback data is a plain void
    // pointer.
    icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
}

// Ranking rows in message order with each rank's award.
void fillRanking(UIScrollView* list, const std::vector<WaterWayEntry>& ranking, const char* rowLayout) {
    // Shared by the ranking and settlement windows, which differ only in the row layout. The list
    // is rebuilt from nothing on every call, and the position in the vector is the rank, so
    // nothing is sorted here.
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    const int H = list->getHeight();
    int n = 1;
    for (const WaterWayEntry& e : ranking) {
        UI* row = list->loadChild(rowLayout);
        // A row layout that cannot be loaded ends the whole fill, since the same layout would be
        // asked for again for each further entry.
        if (!row) break;
        // Rows are 75 units apart and count down from the top edge: with H = 300 the first sits at
        // 225, the second at 150.
        row->setPosition(0, H - 75 * n);
        setText(row, "PlayerRank", SafeFormat("%d", n));
        // Names come from players and the labels interpret markup, so a tag typed into a name has
        // to be escaped to appear as ordinary characters.
        setText(row, "PlayerName", StringUtil::escapeRichText(e.name));
        setText(row, "Fighting", SafeFormat("%d", e.fighting));
        setText(row, "Jfen", SafeFormat("%d", e.points));
        // The award is looked up by rank; a rank without one keeps its row but gets no icon.
        if (const AwardData* award = CExpActivity::instance()->GetData(n))
            awardIcon(row->findUI("GridBase1"), n, ItemCfg::instance()->findItemDataByID(award->item),
                      award->count);
        ++n;
    }
}

// The windows redraw from their own entries, so nothing has to hold on to the message after its
// handler returns.
std::vector<WaterWayEntry> copyRanking(const std::vector<pk::WaterWayPoint>& list) {
    std::vector<WaterWayEntry> out;
    out.reserve(list.size());
    for (const pk::WaterWayPoint& p : list) out.push_back({p.name, p.fighting, p.points});
    return out;
}

// Travels to the city map's configured starting point. Nothing is sent when the city has no
// configuration row.
void sendCityTeleport() {
    const MapSettingData* city = MapSettingCfg::instance()->getMapSettingCfgData(CLuoYangShuiDao::kCityMap);
    if (!city) return;
    pk::U2GS_TransByWorldMap go;
    go.mapDataId = city->id;
    go.x = city->initPosX;
    go.y = city->initPosY;
    go.transType = 1;
    go.Send();
}

// Only Yes travels. The banner is not hidden here; onChangedMap does that once the hero has really
// left the event map.
void onBackCityAnswer(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) sendCityTeleport();
}
}  // namespace

int waterWayEnterText(int code) {
    static const int kTexts[] = {2777, 2778, 2779, 2780, 3116};
    // Negative codes are turned into indexes: -1 reads entry 0 (2777) and -5 reads entry 4 (3116).
    // The range test comes first, so 0, positive codes and -6 give 0 without touching the table.
    return code <= -1 && code >= -5 ? kTexts[-code - 1] : 0;
}

// Two answers share one table but number their codes differently. With claim set, counting starts
// at 0: 0 gives 2765, -4 gives 2769 and -6 gives 2771. Without it, -4 gives 2768.
int waterWayAwardText(int code, bool claim) {
    static const int kTexts[] = {2765, 2766, 2767, 2768, 2769, 2770, 2771};
    // This bound keeps the index -code within 0 to 6 for both kinds of answer.
    if (code > 0 || code < -6) return 0;
    if (claim) return kTexts[-code];
    // The settlement's codes -1 to -4 take 2765 to 2768 and skip 2769: -5 and -6 take 2770, 2771.
    if (code == 0) return 0;
    return code >= -4 ? kTexts[-code - 1] : kTexts[-code];
}

// ---- entry panel ----

void CLuoYangShuiDao::init() {
    ImageCenter::instance()->LoadResource(kPack);
    m_root = handledWithList(kMain, "null1", m_list);
    if (!m_root) return;
    // The tag is how the shared callback tells the buttons apart: 1 enters the event, 0 closes the
    // panel.
    panelroot::bindTagged(m_root, "Button11", &LuoYangShuiDaoBtn, 1, TEventType_TouchBegan);
    panelroot::bindTagged(m_root, "Close", &LuoYangShuiDaoBtn, 0, TEventType_TouchBegan);
    // The banner, the ranking and the settlement are built with the entry panel.
    CLuoYangShuiDaoMySelfUI::instance();
    CLuoYangShuiDaoQueryUI::instance();
    CLuoYangShuiDaoJieSuanUI::instance();
    m_initialised = true;
    // The award table is filled once, here, after m_list has been set; ShowMainUI does not refresh
    // it.
    LoadRankPlayer();
}

void CLuoYangShuiDao::unInit() {
    CLuoYangShuiDaoMySelfUI::releaseIfBuilt();
    CLuoYangShuiDaoJieSuanUI::releaseIfBuilt();
    CLuoYangShuiDaoQueryUI::releaseIfBuilt();
    ImageCenter::instance()->UnLoadResource(kPack);
    // With the pointers cleared, later calls to ShowMainUI and LoadRankPlayer return at once and
    // isShown answers false.
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void CLuoYangShuiDao::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        ImageCenter::instance()->LoadResource(kPack);
        handle()->OpenUI(m_root);
        Log::GetInstance()->info_out("waterway: entry panel shown");
    } else {
        ImageCenter::instance()->UnLoadResource(kPack);
        handle()->CloseUI(m_root);
    }
}

bool CLuoYangShuiDao::isShown() const {
    return m_root && m_root->isVisible();
}

// The panel closes without waiting for the server. The answer arrives in
// OnGS2U_EnterWaterWay_Result, which shows either the banner or the reason for the refusal.
void CLuoYangShuiDao::EnterMap() {
    pk::U2GS_EnterWaterWay enter;
    enter.enter = 1;
    enter.Send();
    ShowMainUI(false);
}

void CLuoYangShuiDao::LoadRankPlayer() {
    if (!m_list) return;
    m_list->removeAllChildrenWithCleanup(true);
    const int H = m_list->getHeight();
    int n = 1;
    for (const AwardData& award : CExpActivity::instance()->GetLuoYangShuiDaoCfg()) {
        const ItemData* item = ItemCfg::instance()->findItemDataByID(award.item);
        // n counts the rows drawn, not the table entries, so an award with an unknown item leaves
        // no gap in the list.
        if (!item) continue;
        UI* row = m_list->loadChild(kMainRow);
        if (!row) break;
        std::string range;
        // A rankmax of -1 stands for no upper limit, so text 2868 receives only rankmin. An
        // ordinary range such as 4 and 10 is written as "4 - 10".
        if (award.rankmin == award.rankmax)
            range = SafeFormat(CText::GetText(1809).c_str(), n);
        else if (award.rankmax == -1)
            range = SafeFormat(CText::GetText(2868).c_str(), award.rankmin);
        else
            range = SafeFormat("%d - %d", award.rankmin, award.rankmax);
        setText(row, "null1", range);
        awardIcon(row->findUI("GridBase1"), 20, item, award.count);
        row->setPosition(0, H - 70 * n);
        ++n;
    }
}

void CLuoYangShuiDao::LuoYangShuiDaoBtn(UI* ui, void*) {
    if (!ui) return;
    if (ui->getTag() == 1)
        instance()->EnterMap();
    else if (ui->getTag() == 0)
        instance()->ShowMainUI(false);
}

// ---- own-points banner ----

void CLuoYangShuiDaoMySelfUI::init() {
    // A banner the UI manager already knows is reused; it is loaded only when none is found.
    m_root = UIManager::Instance()->findUI(kBanner);
    if (!m_root) m_root = UIManager::Instance()->loadUIOrNull(kBanner, false, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    panelroot::bindTagged(m_root, "quanlan1", &LuoYangShuiDaoMySelfUIBtn, 0);
    panelroot::bindTagged(m_root, "huicheng1", &LuoYangShuiDaoMySelfUIBtn, 1);
    m_initialised = true;
}

void CLuoYangShuiDaoMySelfUI::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

// The texts are refilled on each showing, because points may have arrived while the banner was
// hidden.
void CLuoYangShuiDaoMySelfUI::ShowUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) UpdateInfo();
}

// The four numbers are stored even when the banner was never built or no hero exists yet, and the
// next ShowUI(true) draws them. UpdateInfo relies on this order of indexes.
void CLuoYangShuiDaoMySelfUI::SetData(const pk::GS2U_WaterWayPoint* msg) {
    if (!msg) return;
    m_values[0] = msg->value;
    m_values[1] = msg->killNum;
    m_values[2] = msg->killCount;
    m_values[3] = msg->number;
    UpdateInfo();
}

void CLuoYangShuiDaoMySelfUI::UpdateInfo() {
    CHero* hero = currentHero();
    if (!hero || !m_root) return;
    setText(m_root, "jisha", SafeFormat(CText::GetText(2920).c_str(), m_values[2]));
    setText(m_root, "number", SafeFormat(CText::GetText(2921).c_str(), m_values[3]));
    setText(m_root, "null1", SafeFormat("%d", m_values[0]));
    // killNum has no label of its own; it is handed to the hero, and onChangedMap sets it back to
    // 0 on leaving.
    hero->SetSkillPlayerNum(m_values[1]);
}

void CLuoYangShuiDaoMySelfUI::QueryAllIntegral() {
    pk::U2GS_RequestWaterWayRank ask;
    ask.Send();
}

// The current map decides what happens. In the city and on map 39 only a tip appears; on other
// maps of type 2 the player must confirm first; from anywhere else the journey starts at once.
// Without a hero the map counts as 0, and a map without a configuration row ends the call.
void CLuoYangShuiDaoMySelfUI::BackCity() {
    CHero* hero = currentHero();
    const int map = hero ? hero->getCurMap() : 0;
    const MapSettingData* here = MapSettingCfg::instance()->getMapSettingCfgData(map);
    if (!here) return;
    if (map == CLuoYangShuiDao::kCityMap) {
        tip(CText::GetText(2494));
    } else if (here->type != 2 && map != 39) {
        // The city row is tested before the banner is hidden. Otherwise sendCityTeleport could
        // give up silently and leave the hero in place with the banner gone.
        if (!MapSettingCfg::instance()->getMapSettingCfgData(CLuoYangShuiDao::kCityMap)) return;
        ShowUI(false);
        sendCityTeleport();
    } else if (map == 39) {
        tip(CText::GetText(2493));
    } else {
        // The banner stays visible while the question is open, as the player may decline.
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2495), MessageBoxUI::kYesNo,
                                   &onBackCityAnswer, nullptr, nullptr, 34);
    }
}

// This only ever hides: arriving on the event map does not show the banner, the successful enter
// answer does. Testing the visibility also limits the hero's reset to the moment of leaving.
void CLuoYangShuiDaoMySelfUI::onChangedMap(int mapId) {
    if (m_root && mapId != CLuoYangShuiDao::kEventMap && m_root->isVisible()) {
        m_root->setVisible(false);
        if (CHero* hero = currentHero()) hero->SetSkillPlayerNum(0);
    }
}

void CLuoYangShuiDaoMySelfUI::LuoYangShuiDaoMySelfUIBtn(UI* ui, void*) {
    if (!ui) return;
    if (ui->getTag() == 0)
        instance()->QueryAllIntegral();
    else if (ui->getTag() == 1)
        instance()->BackCity();
}

// ---- point ranking ----

void CLuoYangShuiDaoQueryUI::init() {
    m_root = handledWithList(kRank, "PanelBase31", m_list);
    if (!m_root) return;
    if (UI* close = m_root->findUI("CloseButton1"))
        close->setEvent(
            TEventType_TouchEnded, [](UI*, void*) { CLuoYangShuiDaoQueryUI::instance()->ShowUI(false); },
            nullptr);
    m_initialised = true;
}

void CLuoYangShuiDaoQueryUI::unInit() {
    m_ranking.clear();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

// The answer itself opens the window; the banner's button merely sends the request. An empty
// ranking still opens it, with an empty list.
void CLuoYangShuiDaoQueryUI::SetData(const pk::GS2U_ResponseWaterWayRank* msg) {
    if (!msg) return;
    m_ranking = copyRanking(msg->ranking);
    ShowUI(true);
}

void CLuoYangShuiDaoQueryUI::ShowUI(bool show) {
    if (!m_root) return;
    if (show) UpdateInfo();  // filled before it opens
    openOrClose(m_root, show);
}

void CLuoYangShuiDaoQueryUI::UpdateInfo() {
    fillRanking(m_list, m_ranking, kRankRow);
}

// ---- settlement ----

void CLuoYangShuiDaoJieSuanUI::init() {
    m_root = handledWithList(kEnd, "PanelBase31", m_list);
    if (!m_root) return;
    for (const auto& [name, tag] : {std::pair{"button_31", 1}, std::pair{"CloseButton1", 0}}) {
        panelroot::bindTagged(m_root, name, &CLuoYangShuiDaoJieSuanUIBtn, tag);
    }
    m_initialised = true;
}

void CLuoYangShuiDaoJieSuanUI::unInit() {
    m_ranking.clear();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void CLuoYangShuiDaoJieSuanUI::SendToGetGift() {
    pk::U2GS_RequestWaterWayAward ask;
    ask.Send();
}

void CLuoYangShuiDaoJieSuanUI::SetData(const pk::GS2U_ResponseWaterWayAwardInfo* msg) {
    if (!msg) return;
    // A refusal returns before anything is stored, so the figures and ranking of an earlier
    // settlement stay untouched.
    if (msg->result != 0) {
        const int text = waterWayAwardText(msg->result, false);
        // A code without a text is shown as a number: -7 appears as "MessageResult:-7".
        tip(text ? CText::GetText(text) : SafeFormat("MessageResult:%d", static_cast<int>(msg->result)));
        return;
    }
    m_first = msg->firstFigure;
    m_second = msg->secondFigure;
    m_ranking = copyRanking(msg->ranking);
    ShowUI(true);
    Log::GetInstance()->info_out("waterway: settlement shown entries=%d", static_cast<int>(m_ranking.size()));
}

void CLuoYangShuiDaoJieSuanUI::ShowUI(bool show) {
    if (!m_root) return;
    if (show) UpdateInfo();  // filled before it opens
    openOrClose(m_root, show);
}

void CLuoYangShuiDaoJieSuanUI::UpdateInfo() {
    setText(m_root, "null2", SafeFormat(CText::GetText(2874).c_str(), m_first));
    setText(m_root, "null6", SafeFormat(CText::GetText(2875).c_str(), m_second));
    fillRanking(m_list, m_ranking, kEndRow);
}

// Both buttons ask for the award and then close, so a player who merely closes the window still
// claims it. Any other tag is ignored.
void CLuoYangShuiDaoJieSuanUI::CLuoYangShuiDaoJieSuanUIBtn(UI* ui, void*) {
    if (!ui || (ui->getTag() != 0 && ui->getTag() != 1)) return;
    instance()->SendToGetGift();
    instance()->ShowUI(false);
}

// ---- messages ----

void pk::OnGS2U_EnterWaterWay_Result(pk::GS2U_EnterWaterWay_Result* msg) {
    if (!msg) return;
    if (msg->result == 0) {
        // The banner opens with whatever values were stored last; fresh ones come in a separate
        // points message.
        CLuoYangShuiDaoMySelfUI::instance()->ShowUI(true);
        Log::GetInstance()->info_out("waterway: entered");
        return;
    }
    const int text = waterWayEnterText(msg->result);
    tip(text ? CText::GetText(text) : SafeFormat("MessageResult:%d", static_cast<int>(msg->result)));
}

void pk::OnGS2U_WaterWayPoint(pk::GS2U_WaterWayPoint* msg) {
    CLuoYangShuiDaoMySelfUI::instance()->SetData(msg);
}

void pk::OnGS2U_ResponseWaterWayRank(pk::GS2U_ResponseWaterWayRank* msg) {
    CLuoYangShuiDaoQueryUI::instance()->SetData(msg);
}

void pk::OnGS2U_ResponseWaterWayAwardInfo(pk::GS2U_ResponseWaterWayAwardInfo* msg) {
    CLuoYangShuiDaoJieSuanUI::instance()->SetData(msg);
}

void pk::OnGS2U_ResponseWaterWayAward(pk::GS2U_ResponseWaterWayAward* msg) {
    if (!msg) return;
    // For a claim, 0 has a text as well (2765), so success and refusal take the same path.
    const int text = waterWayAwardText(msg->result, true);
    tip(text ? CText::GetText(text) : SafeFormat("MessageResult:%d", static_cast<int>(msg->result)));
}
