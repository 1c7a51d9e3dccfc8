// The treasure-hunt page of the companion window and the window that picks a team and a count
// for a hunt. Nothing here decides whether a hunt may start: the server's result code does.
#include "gameui/ZORDiscovery/ZORDiscovery.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "common/ShopCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ZORTeam/ZORTeam.h"

namespace {

// Drives the hunt page with its eight map slots and the window that turns a chosen slot into a
// start request. A touch runs from a widget through a plain callback to the panel's instance, with
// any slot or team number packed into the callback's data pointer. The slot held by CZORDiscovery
// decides which map the start, award and give-up buttons act on, while CChooseZORTeam holds the
// slot, team and count it will send. A slot's state is not stored here: it is worked out from the
// records in CDiscoveryResult and the hunt clock at each redraw. The page's drawing methods do
// nothing until init() has found the page.
constexpr const char* kWindowRoot = "ZOR_BASE.ui";
constexpr const char* kPage = "ZOR_Tb_main.ui";
constexpr const char* kPageImage = "Origin/wen/smtbmap.wen";
constexpr const char* kChooseLayout = "ZOR_Tb_choose.ui";
constexpr const char* kChooseImages[] = {"Origin/wen/smtbdw1.wen", "Origin/wen/smtbdw2.wen",
                                         "Origin/wen/smtbdw3.wen"};
constexpr long long kHuntClockOffset = 28800;
constexpr int kMaxCount = 5;

// The function-local static is built on the first call, so the clock can be replaced or read at
// any point of start-up without depending on the order of global initialisation.
std::function<long long()>& serverClock() {
    static std::function<long long()> clock;
    return clock;
}

void tip(int n) {
    MessageTips::instance()->showMessageTips(CText::GetText(n));
}

using panelroot::child;
using panelroot::intData;

// Undoes intData(), which packs a small integer into the pointer itself; the data pointer is never
// dereferenced.
int fromData(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

using panelroot::setShown;
using panelroot::setText;

using panelroot::bindTouch;

// ---- page callbacks ----

void onSelectMap(UI*, void* slot) {
    CZORDiscovery::instance()->selectMap(fromData(slot));
}

// Opens the team window for the selected slot; nothing is sent until that window's start button is
// touched. Slots count from 1, so zero or less means no selection and gives a tip.
void onDiscovery(UI*, void*) {
    const int slot = CZORDiscovery::instance()->getSelectDiscoveryID();
    if (slot <= 0) return tip(3175);
    CChooseZORTeam::instance()->show(true, slot);
}

// Claims nothing itself: it opens the result window, whose own award button sends the claim. The
// window is keyed by map id, not by slot, hence the lookup of the config row.
void onDiscoveryAward(UI*, void*) {
    const int slot = CZORDiscovery::instance()->getSelectDiscoveryID();
    if (slot <= 0) return tip(3175);
    if (const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(slot))
        CDiscoveryResult::instance()->show(true, row->mapid);
}

// Runs when the confirmation box is answered. The selected slot is read here, at the time of the
// answer, and its config row is looked up again because the box carries no data of its own.
void MsgGiveUp(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    const int slot = CZORDiscovery::instance()->getSelectDiscoveryID();
    const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(slot);
    if (!row) return;
    pk::U2GS_giveupPetTreasure ask;
    ask.mapId = static_cast<int16_t>(row->mapid);
    ask.Send();
}

void onDiscoveryGiveUp(UI*, void*) {
    const int slot = CZORDiscovery::instance()->getSelectDiscoveryID();
    if (slot <= 0) return tip(3175);
    if (!ZORExploreCfg::instance()->getExploreCfgData(slot)) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3348), 3, &MsgGiveUp, nullptr, nullptr, 34);
}

void onPetTeam(UI*, void*) {
    CZORTeam::instance()->show(true);
}

void onOpenDiscoveryResult(UI*, void* slot) {
    if (const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(fromData(slot)))
        CDiscoveryResult::instance()->show(true, row->mapid);
}

// ---- choose-team callbacks ----

void onDiscoveryStart(UI*, void*) {
    CChooseZORTeam* w = CChooseZORTeam::instance();
    const int team = w->getSelectTeamID();
    const int count = w->getDiscoveryCount();
    const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(w->getDiscoveryID());
    if (!row) return;
    // The window counts teams from 0 and the message from 1, so the first team, index 0, goes out
    // as 1. The result window subtracts the 1 again when it looks up a record's team.
    pk::U2GS_StartTreasure ask;
    ask.team = static_cast<int8_t>(team + 1);
    ask.mapId = static_cast<int16_t>(row->mapid);
    ask.exploreCount = static_cast<int8_t>(count);
    ask.Send();
    // Closes without waiting for the server's answer; the page changes only once a hunt record
    // arrives.
    w->show(false, 0);
}

void onZORTeamClose(UI*, void*) {
    CChooseZORTeam::instance()->show(false, 0);
}

void onCountReduce(UI*, void*) {
    CChooseZORTeam::instance()->setDiscoveryCount(false);
}

void onCountAdd(UI*, void*) {
    CChooseZORTeam::instance()->setDiscoveryCount(true);
}

void onSelectTeam(UI*, void* index) {
    CChooseZORTeam::instance()->selectTeam(fromData(index));
}

void onEditZORTeam(UI*, void*) {
    CZORTeam::instance()->show(true);
}

}  // namespace

// ---- clock ----

long long zorhunt::huntNow() {
    const std::function<long long()>& clock = serverClock();
    const long long server = clock ? clock() : static_cast<long long>(Session::get().serverTime());
    return server + kHuntClockOffset;
}

void zorhunt::setServerClock(std::function<long long()> clock) {
    serverClock() = std::move(clock);
}

// Whole minutes, rounded down: 5400 gives 1 and 30, and 59 gives 0 and 0. A negative duration is
// shown as zero.
std::string zorhunt::duration(long long seconds) {
    if (seconds < 0) seconds = 0;
    return SafeFormat(CText::GetText(3214).c_str(), static_cast<int>(seconds / 3600),
                      static_cast<int>((seconds % 3600) / 60));
}

// State 2 counts as no hunt, and state 1 is finished whatever the clock says. Any other state
// depends on the end time: with an end of 1000 the slot is Exploring at 999 and Finished at 1000,
// so a hunt turns finished on the client without a new record.
zorhunt::SlotState zorhunt::slotState(const pk::GS2U_TreasureInfoList* record, long long now) {
    if (!record || record->state == 2) return SlotState::Idle;
    if (record->state != 1 && record->endTime - now > 0) return SlotState::Exploring;
    return SlotState::Finished;
}

// ---- page ----

void CZORDiscovery::init() {
    UI* window = UIManager::Instance()->findUI(kWindowRoot);
    UI* page = child(window, kPage);
    // Returning here leaves both m_page and m_initialised unset, so the drawing methods stay
    // inactive.
    if (!page) return;
    m_page = page;
    ImageCenter::instance()->LoadResource(kPageImage);
    if (UI* help = page->findUI("help")) {
        help->setEvent(TEventType_TouchEnded, &SetHelpDesc, nullptr);
        help->setTag(3215);
    }
    bindTouch(page, "button_33", &onDiscoveryAward);
    bindTouch(page, "button_32", &onDiscoveryGiveUp);
    bindTouch(page, "button_31", &onDiscovery);
    bindTouch(page, "main_pet11", &onPetTeam);
    bindTouch(page, "add", &CHeroPet::OnBtnBuyPetPower);
    // Matches the Idle state until the first update() has looked at the records.
    setShown(page->findUI("button_33"), false);
    setShown(page->findUI("button_32"), false);
    setShown(page->findUI("button_31"), true);
    for (int n = 1; n <= kSlots; ++n) {
        if (UI* w = child(page, "m_shanlinpomiao%d", n))
            w->setEvent(TEventType_TouchEnded, &onSelectMap, intData(n));
        // The covers lie over the map pictures and ignore touches, so a tap still reaches the
        // map's own onSelectMap handler when a cover is visible.
        for (const char* cover : {"choose%d", "weikaifan%d"}) {
            if (UI* w = child(page, cover, n)) {
                w->setVisible(false);
                w->setIgnoreTouch(true);
            }
        }
        // Unlike the covers, these marks take touches: tapping one opens the results of that
        // slot's hunt rather than selecting the map.
        for (const char* mark : {"bxtansuo%d", "bxend%d"}) {
            if (UI* w = child(page, mark, n)) {
                w->setVisible(false);
                w->setEvent(TEventType_TouchEnded, &onOpenDiscoveryResult, intData(n));
            }
        }
    }
    m_selected = 1;
    m_initialised = true;
}

// Only forgets the pointer; the page belongs to the companion window and is not destroyed here.
// The selected slot stays until init() sets it back to 1.
void CZORDiscovery::unInit() {
    m_initialised = false;
    m_page = nullptr;
}

// Redraws every slot from the hero's level, the hunt records and one reading of the clock, so all
// slots are judged at the same moment. It is also called by CDiscoveryResult when a record
// changes.
void CZORDiscovery::update() {
    const CHero* hero = currentHero();
    if (!m_page || !hero) return;
    setText(m_page, "energy", SafeFormat("%d", CHeroPet::instance()->getPetPower()));
    const long long now = zorhunt::huntNow();
    for (int n = 1; n <= kSlots; ++n) {
        const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(n);
        if (!row) continue;
        setShown(child(m_page, "weikaifan%d", n), hero->getLevel() < row->condition);
        const pk::GS2U_TreasureInfoList* record =
            CDiscoveryResult::instance()->getMapDiscoveryResult(row->mapid);
        const zorhunt::SlotState state = zorhunt::slotState(record, now);
        setShown(child(m_page, "bxtansuo%d", n), state == zorhunt::SlotState::Exploring);
        setShown(child(m_page, "bxend%d", n), state == zorhunt::SlotState::Finished);
        UI* mode = child(m_page, "mode%d", n);
        if (!mode) continue;
        switch (state) {
            case zorhunt::SlotState::Idle:
                mode->setText("");
                break;
            case zorhunt::SlotState::Exploring:
                // The record cannot be null in this case, because slotState() returns Idle for a
                // null record.
                mode->setText(zorhunt::duration(record->endTime - now));
                break;
            case zorhunt::SlotState::Finished:
                mode->setText(CText::GetText(3176));
                break;
        }
    }
    // Repeats the current selection so that the detail panel and the three buttons follow a state
    // that has just changed.
    selectMap(m_selected);
}

void CZORDiscovery::selectMap(int slot) {
    if (!m_page) return;
    for (int n = 1; n <= kSlots; ++n) setShown(child(m_page, "choose%d", n), n == slot);
    updateMap(slot);
}

// Fills the detail panel and shows exactly one of the start, give-up and award buttons, according
// to the slot's state.
void CZORDiscovery::updateMap(int slot) {
    if (!m_page) return;
    const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(slot);
    if (!row) return;
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(row->mapid);
    if (!map) return;
    setText(m_page, "name", map->name);
    setText(m_page, "combat", SafeFormat(CText::GetText(3139).c_str(), row->combat1));
    setText(m_page, "energy_everytime", SafeFormat("%d", row->value));
    setText(m_page, "time", zorhunt::duration(row->usetime));
    setText(m_page, "condition", SafeFormat(CText::GetText(2189).c_str(), row->condition));
    for (int n = 1; n <= 3; ++n) {
        setBonusItem(child(m_page, "GridBase%d", n), row->commonitem[n - 1], 0, false);
        // The six cells are split in two halves: cells 1 to 3 take the common items and cells 4 to
        // 6 the boss items, so n = 2 fills cells 2 and 5 from index 1 of each array.
        setBonusItem(child(m_page, "GridBase%d", n + 3), row->bossitem[n - 1], 0, false);
    }
    const zorhunt::SlotState state = zorhunt::slotState(
        CDiscoveryResult::instance()->getMapDiscoveryResult(row->mapid), zorhunt::huntNow());
    setShown(m_page->findUI("button_31"), state == zorhunt::SlotState::Idle);
    setShown(m_page->findUI("button_32"), state == zorhunt::SlotState::Exploring);
    setShown(m_page->findUI("button_33"), state == zorhunt::SlotState::Finished);
    // Stored last, so a slot without a config row or map setting never becomes the selection that
    // the buttons act on.
    m_selected = slot;
}

// ---- choose a team ----

void CChooseZORTeam::init() {
    for (const char* image : kChooseImages) ImageCenter::instance()->LoadResource(image);
    // Without its layout the window stays unloaded; the next access tries again.
    UI* root = panelroot::heldOrLoaded(kChooseLayout);
    if (!root) return;
    m_root = root;
    m_root->setVisible(false);
    bindTouch(m_root, "button1", &onDiscoveryStart);
    bindTouch(m_root, "button2", &onZORTeamClose);
    bindTouch(m_root, "button3", &onEditZORTeam);
    bindTouch(m_root, "Reduce", &onCountReduce);
    bindTouch(m_root, "Add", &onCountAdd);
    bindTouch(m_root, "addpower", &CHeroPet::OnBtnBuyPetPower);
    m_count = 1;
    if (UI* label = child(m_root, "times1")) label->setText("1");
    for (int n = 1; n <= 3; ++n) {
        // Widgets are numbered from 1 and teams from 0: touching "null1" selects team 0.
        if (UI* w = child(m_root, "null%d", n))
            w->setEvent(TEventType_TouchEnded, &onSelectTeam, intData(n - 1));
        if (UI* mark = child(m_root, "teamSelect%d", n)) {
            mark->setVisible(false);
            mark->setIgnoreTouch(true);
        }
    }
    m_discovery = 0;
    // Needs m_root, which is already set here, and makes the first team the default with its mark
    // shown.
    selectTeam(0);
    m_initialised = true;
}

void CChooseZORTeam::unInit() {
    m_initialised = false;
    m_root = nullptr;
}

// Each opening starts again with a count of 1 but keeps the team chosen before. The images are
// loaded on showing and unloaded on hiding; the id is not used when hiding.
void CChooseZORTeam::show(bool visible, int discoveryId) {
    if (!m_root) return;
    m_root->setVisible(visible);
    if (visible) {
        for (const char* image : kChooseImages) ImageCenter::instance()->LoadResource(image);
        m_discovery = discoveryId;
        m_count = 1;
        updateTeamInfo();
    } else {
        for (const char* image : kChooseImages) ImageCenter::instance()->UnLoadResource(image);
    }
}

// Redraws the whole window from m_discovery and m_count, so both must be set first. If any config
// or the hero is missing, the old texts stay.
void CChooseZORTeam::updateTeamInfo() {
    if (!m_root) return;
    const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(m_discovery);
    if (!row) return;
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(row->mapid);
    const CHero* hero = currentHero();
    GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
    if (!map || !hero || !global) return;
    // Teams 2 and 3 are covered while the hero is below the level each needs; the first team has
    // no such condition.
    setShown(m_root->findUI("smtbwk2"), hero->getLevel() < global->tbTeam2);
    setShown(m_root->findUI("smtbwk3"), hero->getLevel() < global->tbTeam3);
    setText(m_root, "combat", SafeFormat("%d", row->combat1));
    setText(m_root, "name", map->name);
    setText(m_root, "energy2", SafeFormat("%d", CHeroPet::instance()->getPetPower()));
    for (int n = 1; n <= 3; ++n) {
        const petTeamData* team = CZORTeam::instance()->getPetTeamData(n - 1);
        if (UI* w = child(m_root, "combat%d", n)) w->setText(team ? SafeFormat("%d", team->power) : "");
    }
    setText(m_root, "times1", SafeFormat("%d", m_count));
    setText(m_root, "energy1", SafeFormat("%d", row->value * m_count));
    // Widened before multiplying, so a long hunt repeated several times cannot overflow an int.
    setText(m_root, "usetime", zorhunt::duration(static_cast<long long>(row->usetime) * m_count));
}

// The bool overload steps the count, while the int overload in the class just stores a value, so
// the argument's type decides which one runs.
void CChooseZORTeam::setDiscoveryCount(bool add) {
    if (!m_root) return;
    const ZORExploreData* row = ZORExploreCfg::instance()->getExploreCfgData(m_discovery);
    if (!row) return;
    UI* label = m_root->findUI("times1");
    // The visible label is the source of the count when it exists, and m_count only stands in for
    // it. Text that is not a number reads as 0, and either button then gives 1.
    int count = label ? std::atoi(label->getText().c_str()) : m_count;
    if (add)
        count = count > kMaxCount - 1 ? kMaxCount : count + 1;
    else
        count = count > 1 ? count - 1 : 1;
    m_count = count;
    setText(m_root, "times1", SafeFormat("%d", count));
    setText(m_root, "energy1", SafeFormat("%d", row->value * count));
    setText(m_root, "usetime", zorhunt::duration(static_cast<long long>(row->usetime) * count));
}

// Shows the mark of the chosen team alone and remembers its index from 0; onDiscoveryStart reads
// it later.
void CChooseZORTeam::selectTeam(int index) {
    for (int n = 1; n <= 3; ++n) setShown(child(m_root, "teamSelect%d", n), n - 1 == index);
    m_team = index;
}
