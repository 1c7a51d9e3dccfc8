/*
 * Runs two panels around the hang-up maps: one where the player picks a time type and flies off,
 * and one that counts minutes and experience inside the map. The server's messages at the end of
 * the file drive both: each handler resets the panel's numbers, fills them from the message and
 * shows or hides the root. Button handlers go the other way and send requests. Both panels share
 * the factor table, whose rows are keyed by time type + 1. Widgets are looked up by name through
 * the root each time, so a root the UI manager has dropped is not used.
 */
#include "gameui/KnightIsland/KnightIsland.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {

constexpr auto tip = &showTextTip;

using panelroot::child;

// Tries the kept pointer, then a root the manager already has under this file name, and loads the
// layout only when both fail. The result can be null, which both Init methods treat as a failed
// build.
UI* loadRoot(UI*& kept, const char* file, bool top) {
    if (panelroot::held(kept, file)) return kept;
    UIManager* manager = UIManager::Instance();
    kept = manager->findUI(file);
    if (!panelroot::held(kept, file)) {
        manager->dropRemovedRoot(file);
        kept = manager->loadUIOrNull(file, top, 0);
    }
    return kept;
}

}  // namespace

// ---- the time-type table ----

CKnightIslandCfg* CKnightIslandCfg::instance() {
    static CKnightIslandCfg cfg;
    return &cfg;
}

CKnightIslandCfg::CKnightIslandCfg() {
    init("cehuashuziCfg");
}

// Old rows are cleared before the group is checked, so a null group leaves an empty table and
// returns false.
bool CKnightIslandCfg::init(const char* group) {
    m_rows.clear();
    if (!group) return false;
    using D = KnightIslandData;
    return withTable(group, "attackFactor", [&](const TTable& t) {
        forEachRow<D>(t,
                      {{{"active", &D::active},
                        {"param1", &D::param1},
                        {"param2", &D::param2},
                        {"param3", &D::param3},
                        {"param4", &D::param4}}},
                      [&](D& row) {
                          // A param4 of 15000 gives a factor of 1.5. Rows with the same active
                          // value replace each other, and the last one read stays.
                          row.factor = static_cast<float>(row.param4) / 10000.f;
                          m_rows[row.active] = row;
                      });
    });
}

// The pointer leads into m_rows and holds until the next init() clears the map; an unknown key
// gives null.
const KnightIslandData* CKnightIslandCfg::GetKnightIslandInfoById(int active) const {
    auto it = m_rows.find(active);
    return it == m_rows.end() ? nullptr : &it->second;
}

// ---- the choice panel ----

UI* CKnightIsland::getRoot() {
    return panelroot::held(m_root, kLayout);
}

bool CKnightIsland::Init() {
    if (!UIManager::uiLayer()) return false;
    UI* root = loadRoot(m_root, kLayout, true);
    if (!root) return false;
    root->setVisible(false);
    // Widget names run opposite to the index: i = 0 is "dot13" and i = 2 is "dot11". The tag
    // carries the index back to OnBtnShowSelectedTag, so SetSelectTimeTypeBtnShow must use the
    // same 3 - k mapping.
    for (int i = 0; i < 3; ++i) {
        if (UI* b = child(root, SafeFormat("dot1%d", 3 - i))) {
            b->setVisible(false);
            b->setTag(i);
            b->setEvent(TEventType_TouchBegan, OnBtnShowSelectedTag, nullptr);
        }
        panelroot::setShown(child(root, SafeFormat("dot2%d", 3 - i)), false);
    }
    if (UI* b = child(root, "button31")) b->setEvent(TEventType_TouchBegan, OnBtnFlyToMap, nullptr);
    if (UI* b = child(root, "button32")) b->setEvent(TEventType_TouchBegan, OnBtnCloseUI, nullptr);
    m_initialised = true;
    return true;
}

void CKnightIsland::UnInit() {
    m_root = nullptr;
    resetData();
    m_target = GuaJiMapInfo{};
    m_initialised = false;
    // existing() is asked instead of Instance(), so tearing down does not build the other panel.
    if (ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::existing()) info->UnInit();
}

void CKnightIsland::SetMapInfo(GuaJiMapInfo& info) {
    m_target = info;
}

// Leaves m_target alone, so a map set before the server's answer survives the reset made in
// OnGS2U_OnHookMapInfo.
void CKnightIsland::resetData() {
    m_selectedType = 0;
    m_remaining = 0;
    m_locked = 0;
    m_serverType = 0;
}

void CKnightIsland::IsShowMainUI(bool on) {
    panelroot::setShown(getRoot(), on);
}

void CKnightIsland::SetGuaJiMapInitInfo(pk::GS2U_OnHookMapInfo* msg) {
    if (!msg) return;
    m_remaining = msg->remaining;
    // Must be stored before the buttons are set below, because SetSelectTimeTypeBtnShow reads it.
    m_locked = msg->timeTypeFixed;
    m_serverType = msg->timeType;
    // Time types 1 to 3; another leaves the buttons as they are.
    if (m_serverType >= 1 && m_serverType <= 3)
        SetSelectTimeTypeBtnShow(static_cast<KnightIslandTimeType>(m_serverType - 1));
    panelroot::setText(getRoot(), "null22", SafeFormat("%d", m_remaining));
}

// With index 1 and m_locked set, only "dot12" and its mark "dot22" stay visible; unlocked, all
// three buttons show and only "dot22" marks the choice. The type kept is then 2.
void CKnightIsland::SetSelectTimeTypeBtnShow(KnightIslandTimeType index) {
    UI* root = getRoot();
    const int i = static_cast<int>(index);
    for (int k = 0; k < 3; ++k) {
        UI* button = child(root, SafeFormat("dot1%d", 3 - k));
        panelroot::setShown(button, m_locked ? k == i : true);
        panelroot::setShown(child(root, SafeFormat("dot2%d", 3 - k)), k == i);
    }
    m_selectedType = i + 1;
}

void CKnightIsland::landingPoint(int level, int* x, int* y) {
    struct Band {
        int from, to, x, y;
    };
    // Bounds are inclusive and the bands do not overlap, so their order does not matter. Together
    // they cover levels 30 to 120: level 100 falls in 96-100 and lands at (4195, 620).
    static const Band kBands[] = {
        {30, 35, 1000, 3483}, {51, 55, 1000, 3483},  {71, 75, 1000, 3483},  {91, 95, 1000, 3483},
        {36, 40, 4250, 3407}, {56, 60, 4250, 3407},  {76, 80, 4250, 3407},  {41, 45, 4178, 932},
        {61, 65, 4178, 932},  {81, 85, 4178, 932},   {101, 105, 4178, 932}, {46, 50, 826, 1306},
        {66, 70, 826, 1306},  {106, 120, 826, 1306}, {86, 90, 865, 1295},   {96, 100, 4195, 620},
    };
    *x = 0;
    *y = 0;
    for (const Band& b : kBands) {
        if (level >= b.from && level <= b.to) {
            *x = b.x;
            *y = b.y;
            return;
        }
    }
}

void CKnightIsland::FlytoMap() {
    if (m_remaining <= 0) {
        tip(1875);
        return;
    }
    CHero* hero = currentHero();
    int x = 0, y = 0;
    // Without a hero the level counts as 0, which is outside the bands and gives (0, 0).
    landingPoint(hero ? hero->getLevel() : 0, &x, &y);
    pk::U2GS_ChangeOnHookMap ask;
    // This is 0 when no type has been selected since the last reset.
    ask.timeType = static_cast<int8_t>(m_selectedType);
    // Only the map id is taken from the target; the coordinates come from the level band.
    ask.mapId = m_target.mapId;
    ask.x = x;
    ask.y = y;
    ask.Send();
}

void OnBtnShowSelectedTag(UI* button, void*) {
    if (!button) return;
    CKnightIsland::instance()->SetSelectTimeTypeBtnShow(static_cast<KnightIslandTimeType>(button->getTag()));
}

void OnBtnFlyToMap(UI*, void*) {
    CKnightIsland* panel = CKnightIsland::instance();
    panel->IsShowMainUI(false);
    // Must run before resetData(), which zeroes the remaining amount and the type that the request
    // needs. The panel closes even when the flight is refused.
    panel->FlytoMap();
    panel->resetData();
    CDailyUI::instance()->show(false, -1, true);
}

void OnBtnCloseUI(UI*, void*) {
    CKnightIsland* panel = CKnightIsland::instance();
    panel->IsShowMainUI(false);
    panel->resetData();
}

// ---- the in-map panel ----

UI* ShowKnigtIslandInfo::getRoot() {
    return panelroot::held(m_root, kLayout);
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onHangUpExpGained(int gain) {
    // Gains that arrive while the panel is hidden are not counted, and existing() keeps an
    // experience event from building the panel.
    if (ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::existing(); info && info->IsMainUIShow())
        info->SetExp(gain);
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

bool ShowKnigtIslandInfo::Init() {
    g_listening.add(heroEvents().expGained, &onHangUpExpGained);
    if (!UIManager::uiLayer()) return false;
    UI* root = loadRoot(m_root, kLayout, false);
    if (!root) return false;
    root->setVisible(false);
    // These four value labels stay hidden until SetMainUIInfo, SetLeftTime and SetExp give them a
    // text.
    for (const char* name : {"null21", "null23", "null24", "null22"})
        panelroot::setShown(child(root, name), false);
    if (UI* b = child(root, "closebtn")) b->setEvent(TEventType_TouchBegan, OnBtnLeve, nullptr);
    CKnightIslandCfg* cfg = CKnightIslandCfg::instance();
    // Fills one pair of labels per time type: k = 1 reads row 2 into "null50" and "null51", k = 3
    // reads row 4 into "null70" and "null71". A missing row leaves its pair as the layout has it.
    for (int k = 1; k <= 3; ++k) {
        const KnightIslandData* row = cfg->GetKnightIslandInfoById(k + 1);
        if (!row) continue;
        if (UI* w = child(root, SafeFormat("null%d", 40 + 10 * k)))
            w->setText(SafeFormat(CText::GetText(1878).c_str(), row->param1));
        if (UI* w = child(root, SafeFormat("null%d", 41 + 10 * k)))
            w->setText(SafeFormat(CText::GetText(1877).c_str(), row->factor));
    }
    m_shown = false;
    m_initialised = true;
    return true;
}

void ShowKnigtIslandInfo::UnInit() {
    g_listening.clear();
    resetAllData();
    m_root = nullptr;
    m_initialised = false;
}

void ShowKnigtIslandInfo::resetAllData() {
    m_type = 0;
    m_minutes = 0;
    m_exp = 0.f;
    m_shown = false;
    m_seconds = 0.f;
}

void ShowKnigtIslandInfo::SetHookInfo(pk::GS2U_InHookMapInfo* msg) {
    if (!msg) return;
    m_minutes = msg->minutesLeft;
    // Needed before SetMainUIInfo(), which picks the table row by it.
    m_type = msg->typeIndex;
    SetMainUIInfo();
    SetLeftTime(m_minutes);
    // Adds nothing, but makes the experience label visible with the current total, which is zero
    // after the caller's reset.
    SetExp(0);
}

void ShowKnigtIslandInfo::SetMainUIInfo() {
    UI* root = getRoot();
    const KnightIslandData* row = CKnightIslandCfg::instance()->GetKnightIslandInfoById(m_type + 1);
    if (!root || !row) return;
    if (UI* w = child(root, "null22")) {
        w->setText(SafeFormat("%d", row->param2));
        w->setVisible(true);
    }
    if (UI* w = child(root, "null21")) {
        w->setText(SafeFormat("%.1f", row->factor));
        w->setVisible(true);
    }
}

void ShowKnigtIslandInfo::SetLeftTime(int minutes) {
    if (UI* w = child(getRoot(), "null23")) {
        w->setVisible(true);
        // Only the text stops at 0; m_minutes itself can go on below it in Update.
        w->setText(SafeFormat("%d", minutes < 0 ? 0 : minutes));
    }
}

void ShowKnigtIslandInfo::SetExp(int gain) {
    if (gain < 0) return;
    // The label shows the sum, not the last gain: 300 and then 200 pass 500 to the shortening.
    m_exp += static_cast<float>(gain);
    if (UI* w = child(getRoot(), "null24")) {
        w->setVisible(true);
        w->setText(CUtil::bigNumberToSimple(static_cast<int>(m_exp)));
    }
}

// The part of a minute already counted in m_seconds is kept, so after 45 counted seconds the next
// minute still falls 15 seconds later.
void ShowKnigtIslandInfo::ResetTime(int minutes) {
    m_minutes = minutes;
    SetLeftTime(m_minutes);
}

void ShowKnigtIslandInfo::Update(float dt) {
    if (!m_shown) return;
    m_seconds += dt;
    // One call takes off one minute at most, since the counter restarts at 0 and carries no
    // remainder.
    if (m_seconds >= 60.f) {
        --m_minutes;
        SetLeftTime(m_minutes);
        m_seconds = 0.f;
    }
}

void ShowKnigtIslandInfo::IsShowMainUI(bool on) {
    panelroot::setShown(getRoot(), on);
    // Update counts by this flag, while IsMainUIShow asks the widget itself.
    m_shown = on;
}

bool ShowKnigtIslandInfo::IsMainUIShow() {
    UI* root = getRoot();
    return root && root->isVisible();
}

// Only asks to leave; the panel stays open until OnGS2U_LevelHookMap answers.
void OnBtnLeve(UI*, void*) {
    pk::U2GS_ReadyLevelHookMap ask;
    ask.Send();
}

// ---- messages ----

void pk::OnGS2U_OnHookMapInfo(pk::GS2U_OnHookMapInfo* msg) {
    if (!msg) return;
    CKnightIsland* panel = CKnightIsland::instance();
    // Comes first so that a time type outside 1 to 3 cannot leave the previous selection in place.
    panel->resetData();
    panel->IsShowMainUI(true);
    panel->SetGuaJiMapInitInfo(msg);
    Log::GetInstance()->info_out("hang-up map choice shown remaining=%d", msg->remaining);
}

void pk::OnGS2U_InHookMapInfo(pk::GS2U_InHookMapInfo* msg) {
    if (!msg) return;
    ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::Instance();
    // Must precede both calls below: SetExp adds to the old total, and the reset also clears the
    // shown flag that IsShowMainUI(true) sets.
    info->resetAllData();
    info->SetHookInfo(msg);
    info->IsShowMainUI(true);
}

void pk::OnGS2U_LevelHookMap(pk::GS2U_LevelHookMap* msg) {
    if (!msg) return;
    // Reason -1 shows a tip and returns with the panel still open. Other values, including those
    // without a text, go on to hide and reset it.
    switch (msg->reason) {
        case -1:
            tip(447);
            return;
        case 0:
        case 1:
        case 2:
            // Reasons 0, 1 and 2 select texts 1870, 1871 and 1872.
            MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(1870 + msg->reason), 1);
            break;
        case 3:
            tip(1874);
            break;
        default:
            break;
    }
    ShowKnigtIslandInfo* info = ShowKnigtIslandInfo::Instance();
    info->IsShowMainUI(false);
    info->resetAllData();
}

void pk::OnGS2U_EnterHookMap(pk::GS2U_EnterHookMap* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 1:
            tip(1875);
            break;
        case 2:
            tip(1880);
            break;
        // Result 0 also calls the handler of the buy button, with null arguments in place of a
        // click.
        case 0:
            tip(1556);
            OnBtnBuyPhyPower(nullptr, nullptr);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_SysTime(pk::GS2U_SysTime* msg) {
    if (msg && msg->kind == 1) ShowKnigtIslandInfo::Instance()->ResetTime(msg->seconds);
}
