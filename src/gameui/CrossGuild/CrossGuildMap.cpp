// The guild-war map's panels: the score bar with its countdown, the resource points and
// their holders, the kill ranking and the end screen.
#include <string>

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/GameMainUI.h"

namespace {

constexpr const char* kScoreFile = "guild_kfbpz.ui";
constexpr const char* kResourseFile = "guild_kfbpz1.ui";
constexpr const char* kKillFile = "guild_kfbpz2.ui";
constexpr const char* kEndFile = "guild_kfend.ui";

using panelroot::bindTouch;
using panelroot::held;
using panelroot::loadHidden;

}  // namespace

// ---- score bar ----

UI* CCrossGuildScore::getRoot() {
    // The pointer is checked against the UI manager on each call, because the panel can be gone
    // while m_root was still set. Callers must test the result for null.
    return held(m_root, kScoreFile);
}

// The flag and the zero time are set before the load, so a layout that fails to load still leaves
// the panel initialised, with no buttons bound.
void CCrossGuildScore::init() {
    m_timeLeft = 0.f;
    m_initialised = true;
    if (!(m_root = loadHidden(kScoreFile, false))) return;
    bindTouch(m_root, "main_map1", &CGameMainUI::OnBtnWorldMap);
    bindTouch(m_root, "button31", &onResourse);
    bindTouch(m_root, "button32", &onKillRank);
}

// m_shown.root holds the root the time was last written to. It is dropped together with m_root so
// that no pointer to the old panel is left for the next comparison.
void CCrossGuildScore::unInit() {
    m_root = m_shown.root = nullptr;
    m_initialised = false;
}

void CCrossGuildScore::updateScore(pk::GS2U_CrossGuildWarInfo* msg) {
    if (!msg) return;
    if (UI* root = getRoot()) {
        root->SetSubValue("jifen1", SafeFormat("%d", msg->firstGuildPoints));
        root->SetSubValue("jifen2", SafeFormat("%d", msg->secondGuildPoints));
        // Guild names are free text placed in a rich-text field, so they are escaped to keep
        // characters in a name from being read as markup.
        root->SetSubValue("guild1", StringUtil::escapeRichText(msg->firstGuildName));
        root->SetSubValue("guild2", StringUtil::escapeRichText(msg->secondGuildName));
    }
    // Stored even when there is no root, so the countdown keeps running and is right once the
    // panel exists.
    m_timeLeft = static_cast<float>(msg->secondsLeft);
}

// Runs once a frame with the seconds passed. At zero it returns before touching the UI, so a
// finished countdown costs nothing.
void CCrossGuildScore::update(float dt) {
    if (m_timeLeft <= 0.f) {
        m_timeLeft = 0.f;
        return;
    }
    m_timeLeft -= dt;
    // With 0.01 left and a step of 0.03 the result is -0.02, which becomes 0. The final zero can
    // still be written below, and the next frame takes the early return.
    if (m_timeLeft < 0.f) m_timeLeft = 0.f;
    UI* root = getRoot();
    const int shown = static_cast<int>(m_timeLeft);
    // The fraction is cut off, so 59.9 counts as 59. The text is set when that whole second
    // changes or the root is a new one, not on each frame.
    if (m_shown.due(root, shown)) root->SetSubValue("time", panelroot::minutesText(3287, shown));
}

// ---- resource points ----

UI* CCrossGuildResourse::getRoot() {
    return held(m_root, kResourseFile);
}

void CCrossGuildResourse::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kResourseFile, true))) return;
    bindTouch(m_root, "CloseButton1", &onCloseGuildResourse);
}

void CCrossGuildResourse::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

void CCrossGuildResourse::updateResourseInfo(pk::GS2U_GuildFlagInfo* msg) {
    GuildPointState& points = GuildPointState::get();
    // The owners go to the shared state before the root is looked at, because canCollect reads
    // them from there and must work without the panel. A null message hands over an empty list.
    points.setOwners(msg ? msg->flags : std::vector<pk::guildFlagInfo>{});
    UI* root = getRoot();
    if (!root) return;
    for (int k = 0; k < kObjects; ++k) {
        // Object ids run from 701 to 707, while the widget names count from 0: object 703 has k =
        // 2 and fills "null2" and "ziyuan2".
        const int id = kFirstObject + k;
        const ObjectData* row = ObjectCfg::instance()->findObjectDataByID(id);
        // An id with no configuration row is passed over, and its two widgets keep their text.
        if (!row) continue;
        const std::string n = std::to_string(k);
        root->SetSubValue("null" + n, row->name);
        // Null means that nobody holds the point, which shows text 3428 instead of a guild name.
        // Inside the loop this local hides the panelroot::held helper.
        const GuildPointState::Owner* held = points.owner(id);
        root->SetSubValue("ziyuan" + n,
                          held ? StringUtil::escapeRichText(held->ownerGuildName) : CText::GetText(3428));
    }
}

bool CCrossGuildResourse::canCollect(int objectId) const {
    // The answer comes from the state that updateResourseInfo fills, so it does not depend on this
    // panel being loaded or visible.
    return GuildPointState::get().canCollect(objectId);
}

// ---- kill ranking ----

CGuildKillItem::CGuildKillItem(UI* list) {
    init(list);
}

void CGuildKillItem::init(UI* list) {
    // The widget stays null when the list is null or the layout does not load. setData then does
    // nothing, and updateKillInfo skips the placing.
    if (!list || !(m_widget = list->loadChild("guild_kfbpz3.ui"))) return;
    // The row takes the size of its inner panel, since updateKillInfo stacks rows by the widget's
    // height.
    if (UI* panel = m_widget->findUI("panel_21")) m_widget->setSize(panel->getWidth(), panel->getHeight());
}

void CGuildKillItem::setData(int index, pk::kungFuMasterKillInfo* record) {
    if (!record || !m_widget) return;
    // The index counts from 0 and the rank from 1, so the first record shows rank 1.
    m_widget->SetSubValue("rank", SafeFormat("%d", index + 1));
    m_widget->SetSubValue("name", StringUtil::escapeRichText(record->playerName));
    m_widget->SetSubValue("nummber", SafeFormat("%d", record->killCount));
}

UI* CCrossGuildKill::getRoot() {
    // The list is a child of the root and goes with it, so its pointer must be cleared as soon as
    // the root is no longer held.
    if (!held(m_root, kKillFile)) m_list = nullptr;
    return m_root;
}

void CCrossGuildKill::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kKillFile, true))) return;
    bindTouch(m_root, "CloseButton1", &onCloseGuildKill);
    m_list = m_root->findUI("null4");
    if (auto* scroll = dynamic_cast<UIScrollView*>(m_list)) scroll->SetScrollType(ScrollViewType_Vertical);
}

// Deletes the row objects but not their widgets. Those are children of the list and are removed by
// removeAllChildrenWithCleanup.
void CCrossGuildKill::clearRows() {
    for (CGuildKillItem* item : m_items) delete item;
    m_items.clear();
}

void CCrossGuildKill::unInit() {
    clearRows();
    m_root = m_list = nullptr;
    m_initialised = false;
}

// Row objects go first, then the widgets they point to, then new rows are built in the order of
// the message. A null message therefore leaves an empty list.
void CCrossGuildKill::updateKillInfo(pk::GS2U_CrossGuildKillInfo* msg) {
    clearRows();
    if (!getRoot() || !m_list) return;
    m_list->removeAllChildrenWithCleanup(true);
    if (auto* scroll = dynamic_cast<UIScrollView*>(m_list)) scroll->resetStartPos();
    if (!msg) return;
    for (size_t i = 0; i < msg->ranking.size(); ++i) {
        auto* item = new CGuildKillItem(m_list);
        item->setData(static_cast<int>(i), &msg->ranking[i]);
        if (UI* w = item->getWidget()) {
            // Positions count upwards from the bottom, so later rows get smaller values. With a
            // list 300 high and rows 40 high, row 0 sits at 300 - 5 - 40 = 255 and row 1 at 295 -
            // 42 - 40 = 213, a gap of 2 pixels.
            const int h = w->getHeight();
            w->setPosition(2.f,
                           static_cast<float>((m_list->getHeight() - 5) - (h + 2) * static_cast<int>(i) - h),
                           false);
        }
        m_items.push_back(item);
    }
}

// ---- end screen ----

UI* CCrossGuildEnd::getRoot() {
    return held(m_root, kEndFile);
}

void CCrossGuildEnd::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kEndFile, true))) return;
    bindTouch(m_root, "Button_lk1", &onCloseGuildEnd);
}

void CCrossGuildEnd::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

// Unlike the other panels' updates, this one also makes its panel visible, so the result appears
// when the message arrives. A null message changes nothing.
void CCrossGuildEnd::updateGuildEndInfo(pk::GS2U_CrossGuildEndInfo* msg) {
    UI* root = getRoot();
    if (!root || !msg) return;
    root->SetSubValue("guild1", StringUtil::escapeRichText(msg->firstGuildName));
    root->SetSubValue("jifen1", SafeFormat("%d", msg->firstGuildPoints));
    root->SetSubValue("guild2", StringUtil::escapeRichText(msg->secondGuildName));
    root->SetSubValue("jifen2", SafeFormat("%d", msg->secondGuildPoints));
    // Equal points are a draw. At 120 to 120 just the second picture shows; at 120 to 90, or 90 to
    // 120, just the first.
    const bool draw = msg->firstGuildPoints == msg->secondGuildPoints;
    if (UI* won = root->findUI("Kfzc_Jssl1")) won->setVisible(!draw);
    if (UI* even = root->findUI("Kfzc_Jssb2")) even->setVisible(draw);
    root->setVisible(true);
}

// ---- buttons ----

void onResourse(UI*, void*) {
    // The panel opens at once without waiting for an answer. It keeps its earlier contents until
    // updateResourseInfo runs.
    pk::U2GS_getCrossGuildFlagInfo ask;
    ask.Send();
    CCrossGuildResourse::instance()->show(true);
}

void onKillRank(UI*, void*) {
    pk::U2GS_getCrossGuildKillInfo ask;
    ask.Send();
    CCrossGuildKill::instance()->show(true);
}

void onCloseGuildResourse(UI*, void*) {
    CCrossGuildResourse::instance()->show(false);
}

void onCloseGuildKill(UI*, void*) {
    CCrossGuildKill::instance()->show(false);
}

void onCloseGuildEnd(UI*, void*) {
    // This button does more than hide the panel: it also asks the server to take the player out of
    // the war. The other two close buttons here just hide theirs.
    pk::U2GS_leaveCrossWar leave;
    leave.Send();
    CCrossGuildEnd::instance()->show(false);
}
