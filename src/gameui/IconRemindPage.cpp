/*
 * Keeps a strip of small icons for offers and reminders that wait for the player. addIcon puts a
 * new icon with its own widget at the front of m_icons, updatePage gives it a slot, and
 * IconUIUpdate blinks it, flies it there and later lets it expire. A tap goes through touch, which
 * acts at once or asks in a message box; for offers held in the icon's data, the box carries the
 * icon's id and its callback looks the icon up again before answering. The strip owns the data
 * from addIcon on, and the icon's type decides how that data is cast and freed.
 */
#include "gameui/IconRemindPage.h"

#include <cmath>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Map/Routing.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/CommentUI.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/Guild/GuildInvite.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/WaterPlantUI/WaterPlantUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WorldBossUI/WorldBossUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/friend.h"
#include "protocol/team.h"

// The latest duel invitation. The box text and the answer are both taken from here, not from the
// duel icon's data.
pk::GS2U_QieCuoInviteQuery g_GS2U_QieCuoInviteQuery;
int CIconRemindPage::m_idCounter = 0;

namespace {

// A new icon blinks in a row from this far left of the window's right edge, its bottom this far
// under the top edge, before it flies to its slot: under the short buttons' row and the
// new-function label, above the corner's function buttons (the content check keeps the corner
// and the dungeon's overlays off that row).
constexpr float kBlinkFromRight = 400.f;
constexpr float kBlinkBottomFromTop = 227.f;
// The strip's row of slots: the newest icon's slot right of the others, x from the left edge;
// from the sixth icon on every new one shares the last slot. y is the slots' bottom above the
// window's bottom edge (the content check keeps a dungeon's monsters off that row).
constexpr int kSlotFirstX = 200;
constexpr float kSlotLastX = 566.f;
constexpr float kSlotY = 250.f;

// The pictures under "Icon/PromptIcon/" by type (the daily and quiz icons bring their own).
const char* const kPictures[Icon_Max] = {
    "PlayerButton",
    "QuickButton_Trade",
    "QuickButton_Friend",
    "QuickButton_Time",
    "QuickButton_Time",
    "QuickButton_Time",
    "QuickButton_Time",
    "QuickButton_Instance",
    "QuickButton_qiecuo",
    "BossMassage",
    "",
    "",
    "comment1",
    "dianzan1",
    "exp_Massge",
    "tan",
    "shi",
    "xin",
    "yao",
    "shen",
    "tu",
    "yao",
    "chong",
    "jie",
    "QuickButton_Guild",
    "shou",
    "zhan",
    "andian",
    "yao",
    "shu",
    "ping",
    "kua",
    "cai",
    "bao",
    "fabao1",
};

// A void pointer can't be deleted without its real type, so each icon type that brings heap data
// needs its case here, matching what the caller of addIcon allocated. Types that fall to the
// default must carry no owned data, as nothing would free it.
void releaseData(Icon_Type type, void* data) {
    if (!data) return;
    switch (type) {
        case Icon_Trade:
            delete static_cast<IconUserTrade*>(data);
            break;
        case Icon_Friend:
            delete static_cast<IconUserFriend*>(data);
            break;
        case Icon_TeamInviteCreate:
        case Icon_TeamInviteJoin:
        case Icon_TeamJoinYour:
            delete static_cast<IconInviteCreateTeam*>(data);
            break;
        case Icon_QieCuo:
            delete static_cast<int64_t*>(data);
            break;
        case Icon_Daily:
        case Icon_QuestionAndAnswer:
            delete static_cast<std::string*>(data);
            break;
        case Icon_TaskAccept:
            delete static_cast<int*>(data);
            break;
        default:
            break;
    }
}

// Boxes get the icon's number packed into the pointer instead of the icon's address. An icon may
// be removed while its box is open, and a stale number just finds nothing in findIcon where a
// stale address would dangle.
void* asData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}
int idOf(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// The result is 2 when the player accepts and 3 for a refusal, which is also what an expired or
// pushed-out offer sends.
void sendTrade(const IconUserTrade& t, int result) {
    pk::TradeAskResult answer{};
    answer.playerId = t.id;
    answer.name = t.name;
    answer.type = static_cast<int8_t>(result);
    answer.Send();
}

// The answers to the three team invitations carry the other player's id.
void sendTeam(Icon_Type type, int64_t id, int accept) {
    const auto a = static_cast<int8_t>(accept);
    if (type == Icon_TeamInviteCreate) {
        pk::ackInviteCreateTeam m{};
        m.inviterId = id;
        m.accept = a;
        m.Send();
    } else if (type == Icon_TeamInviteJoin) {
        pk::ackInviteJointTeam m{};
        m.inviterId = id;
        m.accept = a;
        m.Send();
    } else {
        // The fallback for every type but the two above, so callers must pass Icon_TeamJoinYour
        // here and no unrelated type.
        pk::ackQueryApplyJoinTeam m{};
        m.applicantId = id;
        m.accept = a;
        m.Send();
    }
}

// The addressee comes from the stored invitation, so that must be filled before any answer goes
// out.
void sendDuel(int accept) {
    pk::U2GS_QieCuoInviteAck m{};
    m.playerId = g_GS2U_QieCuoInviteQuery.playerId;
    m.accept = static_cast<int8_t>(accept);
    m.Send();
}

// The icon's id reaches the callback as its first user pointer. Callers whose callback ignores it
// pass 0.
UI* box(const std::string& text, MSGFun answer, int icon) {
    return MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, answer, asData(icon),
                                      nullptr, 34);
}
UI* box(const std::string& text, MSGFun answer, int yes, int no, int icon) {
    return MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, answer,
                                      CText::GetText(yes), CText::GetText(no), asData(icon), nullptr, 34);
}

// The name comes from another player, so it is escaped before it goes into the text; otherwise
// markup in a name would be read as formatting.
std::string named(int text, const std::string& name) {
    return SafeFormat(CText::GetText(text).c_str(), StringUtil::escapeRichText(name));
}

// Teleports next to NPC n and queues a talk with it.
void walkToNpc(int npc) {
    ObjectPos* pos = MapCfg::instance()->getNpcPosByID(npc);
    if (!pos) return;
    CRouting::instance()->flyTo(pos->mapId, pos->x, pos->y, false);
    // The flight is already requested at this point, so without a navigation module the player
    // still travels and just no talk is queued.
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    auto* task = new AutoDialogTask(nav);
    task->SetFirstMapID(pos->mapId);
    task->SetFirstTaskPosition(eng::Point(static_cast<float>(pos->x), static_cast<float>(pos->y)));
    task->SetActorType(2);
    task->SetDataID(npc);
    nav->AddTask(task);
}

// The guild window's way to the guild land (nothing during the wedding walk).
void onGuildLandBox(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CGuildUI::onGuidEnterMap(nullptr, nullptr);
}

// The NPC the open walk question is about. The box passes no NPC to its callback, so askWalk
// leaves it here and the latest question counts; 0 means there is nobody to walk to.
int s_walkNpc = 0;
void onWalkBox(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes && s_walkNpc) walkToNpc(s_walkNpc);
}
void askWalk(const std::string& text, int npc, bool goCaptions) {
    s_walkNpc = npc;
    if (goCaptions) {
        box(text, &onWalkBox, 3119, 666, 0);
    } else {
        box(text, &onWalkBox, 0);
    }
}

// Reacts to No, unlike the other boxes here: it sends the request to quit, while any other answer
// leaves things as they are.
void onFastTeamBox(enMSG answer, void*, void*) {
    if (answer != enMSG_No) return;
    pk::U2GS_FastTeamCopyMapRequest leave{};
    leave.quit = 1;
    leave.Send();
}

void onDarkTempleBox(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    ObjectPos* pos = MapCfg::instance()->getPilePosByID(592);
    if (pos && pos->mapId != 0) CRouting::instance()->flyTo(pos->mapId, pos->x, pos->y, true);
}

}  // namespace

CIconRemindPage::~CIconRemindPage() {
    unInit();
}

// The clock is cut to 32 bits. Ages are unsigned differences and so stay right across the wrap:
// created at 4294967000 and read at 200 gives an age of 496.
uint32_t CIconRemindPage::nowMs() {
    return static_cast<uint32_t>(eng::Clock::nowMilliseconds());
}

void CIconRemindPage::init() {
    m_initialised = true;
    for (IconData* icon : m_icons) {
        releaseData(icon->type, icon->data);
        delete icon;
    }
    m_icons.clear();
    m_delQueue.clear();
    m_bBoxOpen = false;
    // If the layout doesn't load, m_pRoot stays null and addIcon turns every icon away, so the
    // rest of the code can run without a strip.
    if ((m_pRoot = UIManager::Instance()->loadUI("IconRemindPage.ui", false, 0))) {
        m_pRoot->setPosition(0, 0);
        m_pRoot->setUpdateFunc(&onStripUpdate);
    }
}

void CIconRemindPage::unInit() {
    m_initialised = false;
    m_bBoxOpen = false;
    for (IconData* icon : m_icons) {
        releaseData(icon->type, icon->data);
        // The widgets live on for a while after their icons are deleted. Clearing the link first
        // makes a late tick or tap see null and return instead of reading freed memory.
        if (icon->widget) icon->widget->setUserData(nullptr);
        delete icon;
    }
    m_icons.clear();
    m_delQueue.clear();
    m_dailyId = 0;
    // The in-game state empties every widget tree after this.
    m_pRoot = nullptr;
}

// Takes ownership of data in every case: a refused icon has its data freed here, so the caller
// must not touch it after the call. The new icon goes to the front of the list, which therefore
// runs from newest to oldest.
int CIconRemindPage::addIcon(Icon_Type type, void* data) {
    // Nothing during a wedding ceremony or on a cross-server map; without the strip's layout
    // nothing can show (or keep) the icon.
    if (type < 0 || type >= Icon_Max || !m_pRoot || WedingSystem::isInWedding() ||
        CrossServerState::get().isInCross()) {
        releaseData(type, data);
        return 0;
    }
    // A full strip gives up its oldest icon, the one at the back. expire comes before the removal
    // because it reads the icon's data to send the refusal.
    if (m_icons.size() >= kMaxIcons) {
        IconData* oldest = m_icons.back();
        // One that has expired already waits for its removal: its refusal went out.
        bool expired = false;
        for (int id : m_delQueue) expired = expired || id == oldest->id;
        if (!expired) expire(*oldest);
        delIconById(oldest->id);
    }
    auto* icon = new IconData();
    icon->id = m_idCounter++;
    icon->type = type;
    icon->data = data;
    // The activity id is copied from m_dailyId at this moment, so it has to be set before a daily
    // icon is added. The tap later uses the icon's own copy, which later changes of m_dailyId
    // don't affect.
    icon->dailyId = type == Icon_Daily ? m_dailyId : 0;
    // Daily and quiz data is already a complete file name, while the table's names still need
    // their extension.
    icon->picture = (type == Icon_Daily || type == Icon_QuestionAndAnswer) && data
                        ? *static_cast<std::string*>(data)
                        : std::string(kPictures[type]) + ".png";

    UIData record;
    record.name = icon->picture;
    record.type = 4;
    record.width = 56;
    record.height = 56;
    UI* w = icon->widget = record.createUI();
    w->setUpdateFunc(&IconUIUpdate);
    w->setImageByFullPath("Icon/PromptIcon/" + icon->picture, true);
    w->setEvent(TEventType_TouchBegan, &onIconDown, nullptr);
    icon->created = icon->lastBlink = nowMs();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Counted before the new icon joins, so the first one has k = 0. In a window 1136 wide the
    // third icon blinks at x 1136 - 400 + 2 * kSlot; from k = 6 on the offset no longer grows.
    const int k = static_cast<int>(m_icons.size());
    icon->start = eng::Point(win.width - kBlinkFromRight + static_cast<float>(kSlot * (k <= 5 ? k : 6)),
                             win.height - kBlinkBottomFromTop);
    w->setPosition(icon->start);
    m_pRoot->addChild(w);
    m_icons.push_front(icon);
    w->setUserData(icon);
    // Gives the new icon its target and direction, and also carries out queued removals. The new
    // id can't be in that queue, so icon is still valid for the return.
    updatePage();
    return icon->id;
}

bool CIconRemindPage::isHaveIcon(Icon_Type type) const {
    for (const IconData* icon : m_icons)
        if (icon->type == type) return true;
    return false;
}

IconData* CIconRemindPage::findIcon(int id) const {
    for (IconData* icon : m_icons)
        if (icon->id == id) return icon;
    return nullptr;
}

// Frees the data, cuts the widget's links to the icon and then deletes the icon. The widget is
// taken off the strip only if it still hangs there. The iterator is invalid afterwards, no answer
// is sent, and laying out the remaining icons is left to the caller.
void CIconRemindPage::removeIcon(std::list<IconData*>::iterator it) {
    IconData* icon = *it;
    releaseData(icon->type, icon->data);
    if (icon->widget) {
        icon->widget->setUserData(nullptr);
        icon->widget->setUpdateFunc(nullptr);
        if (m_pRoot && icon->widget->getParent() == m_pRoot) m_pRoot->removeChild(icon->widget, true);
    }
    m_icons.erase(it);
    delete icon;
}

// An unknown id does nothing, so removing an icon twice is harmless. The id is a copy, which lets
// callers pass a field of the icon that is about to be freed.
void CIconRemindPage::delIconById(int id) {
    for (auto it = m_icons.begin(); it != m_icons.end(); ++it) {
        if ((*it)->id != id) continue;
        // Newer icons stand in front of the removed one and close the gap, while older ones keep
        // their slots. With D, C, B, A from newest to oldest, removing B sends D to 200 + 3 *
        // kSlot and C to 200 + 2 * kSlot, and A rests at 200 + kSlot.
        for (auto newer = m_icons.begin(); newer != it; ++newer) (*newer)->moving = true;
        removeIcon(it);
        updatePage();
        return;
    }
}

void CIconRemindPage::delIconbyType(Icon_Type type) {
    for (auto it = m_icons.begin(); it != m_icons.end();) {
        if ((*it)->type != type) {
            ++it;
            continue;
        }
        auto next = std::next(it);
        removeIcon(it);
        it = next;
        updatePage();
    }
}

// Drops the icons without answering anyone: removeIcon doesn't call expire. Ids still in the
// removal queue then match nothing.
void CIconRemindPage::delAllIcon() {
    while (!m_icons.empty()) removeIcon(m_icons.begin());
    updatePage();
}

void CIconRemindPage::addQieCuo() {
    if (isHaveIcon(Icon_QieCuo)) return;
    // The number stored here is a mere filler; the answer goes to the player in
    // g_GS2U_QieCuoInviteQuery.
    addIcon(Icon_QieCuo, new int64_t(m_idCounter));
}

void CIconRemindPage::delQieCuo() {
    for (IconData* icon : m_icons) {
        if (icon->type != Icon_QieCuo) continue;
        delIconById(icon->id);
        // The loop has to end here, because the removal has erased the list entry it stands on.
        return;
    }
}

void CIconRemindPage::addDailyIcon(const std::string& picture, bool quiz) {
    if (quiz) {
        if (!isHaveIcon(Icon_QuestionAndAnswer)) addIcon(Icon_QuestionAndAnswer, new std::string(picture));
        return;
    }
    // The list starts with the newest icon, so the first daily icon met is the latest one. The
    // same picture again is ignored; a different one adds a further icon.
    for (const IconData* icon : m_icons) {
        if (icon->type != Icon_Daily) continue;
        if (icon->picture == picture) return;
        break;
    }
    addIcon(Icon_Daily, new std::string(picture));
}

// Removes at most one icon, the newest that matches. A dailyId of -1 matches any daily icon, and
// for the quiz the id is ignored.
void CIconRemindPage::hideDailyIcon(bool quiz, int dailyId) {
    for (const IconData* icon : m_icons) {
        const bool match = quiz ? icon->type == Icon_QuestionAndAnswer
                                : icon->type == Icon_Daily && (dailyId == -1 || icon->dailyId == dailyId);
        if (!match) continue;
        delIconById(icon->id);
        return;
    }
}

// Hands out slots from right to left, starting with the newest icon, and only to icons marked as
// moving; those at rest keep theirs. Three icons that are all moving get 200 + 3 * kSlot, 200 + 2
// * kSlot and 200 + kSlot. With more than five, the first starts at 566 instead.
void CIconRemindPage::updatePage() {
    const int n = static_cast<int>(m_icons.size());
    float x = n > 5 ? kSlotLastX : static_cast<float>(kSlot * n + kSlotFirstX);
    for (IconData* icon : m_icons) {
        if (!icon->moving) continue;
        icon->target = eng::Point(x, kSlotY);
        // The direction is taken from where the widget is now, so an icon whose target changes in
        // mid-flight turns towards the new slot without jumping.
        const eng::Point at = icon->widget ? icon->widget->getPosition() : icon->start;
        icon->dir = calculateDir(icon->target, at);
        x -= kSlot;
    }
    updateIconDel();
}

void CIconRemindPage::updateIconDel() {
    std::list<int> queue;
    // The queue is emptied before the loop because delIconById calls updatePage, which comes back
    // into this method. The nested call then finds nothing to do, and the list being walked stays
    // unchanged.
    queue.swap(m_delQueue);
    for (int id : queue) delIconById(id);
}

// The unit vector from b to a, so flight speed doesn't depend on distance. From (500, 650) to
// (200, 250) the difference is (-300, -400), the length 500 and the result (-0.6, -0.8). Equal
// points give zero rather than a division by zero.
eng::Point CIconRemindPage::calculateDir(const eng::Point& a, const eng::Point& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.f) return eng::Point(0, 0);
    return eng::Point(dx / len, dy / len);
}

bool CIconRemindPage::onStripUpdate(UI* root, float) {
    // The root of a strip already let go may still tick before its layer goes: it must not
    // build the strip again onto a root about to be freed.
    CIconRemindPage* page = existing();
    if (!page || page->m_pRoot != root) return false;
    // Icons that expire during their own update only queue their id; the strip's tick removes them
    // here, so no widget is deleted from within its own update.
    if (!page->m_delQueue.empty()) page->updateIconDel();
    return false;
}

// Tells the asker no where the type has such a message and returns whether the type expires at
// all. Friend requests and task icons run out silently; types that return false stay until
// something else removes them. The icon itself is not removed here, and a second call would send
// the refusal again.
bool CIconRemindPage::expire(const IconData& icon) {
    switch (icon.type) {
        case Icon_Trade:
            if (icon.data) sendTrade(*static_cast<IconUserTrade*>(icon.data), 3);
            return true;
        case Icon_TeamInviteCreate:
        case Icon_TeamInviteJoin:
        case Icon_TeamJoinYour:
            if (icon.data) sendTeam(icon.type, static_cast<IconInviteCreateTeam*>(icon.data)->id, 0);
            return true;
        case Icon_QieCuo:
            sendDuel(0);
            return true;
        case Icon_Friend:
        case Icon_TaskAccept:
            return true;
        default:
            return false;
    }
}

bool CIconRemindPage::IconUIUpdate(UI* widget, float dt) {
    auto* icon = static_cast<IconData*>(widget->getUserData());
    // A frame never builds the strip: an icon of a strip let go may still tick.
    CIconRemindPage* page = existing();
    if (!icon || !page) return false;
    const uint32_t now = nowMs();
    const uint32_t age = now - icon->created;
    // While blinking, the icon is held at its start point even though its target is already set.
    // An icon moved later, when its age is past kBlinkMs, skips this branch and flies at once.
    if (icon->moving && age <= kBlinkMs) {
        widget->setPosition(icon->start);
        if (now - icon->lastBlink > kBlinkStepMs) {
            icon->lastBlink = now;
            if (icon->blink == 0) {
                widget->setColor(eng::Color4B(128, 128, 128, 255));
                icon->blink = 1;
            } else {
                widget->setColor(eng::Color4B(255, 255, 255, 255));
                icon->blink = 0;
            }
        }
    } else if (icon->moving) {
        widget->setColor(eng::Color4B(255, 255, 255, 255));
        // Touches are ignored in flight and allowed again on landing.
        widget->setIgnoreTouch(true);
        eng::Point p = widget->getPosition();
        p.x += icon->dir.x * dt * kFlySpeed;
        p.y += icon->dir.y * dt * kFlySpeed;
        widget->setPosition(p);
        // Flight runs left and down, so passing the target on either axis counts as arrival and
        // the icon is put exactly on its slot. With target (566, 250), a step to (563, 252)
        // already lands it.
        if (p.x < icon->target.x || p.y < icon->target.y) {
            widget->setPosition(icon->target);
            widget->setIgnoreTouch(false);
            icon->moving = false;
        }
    }
    // No icon expires while m_bBoxOpen is set, so an offer isn't refused behind the question the
    // player is reading.
    if (!page->m_bBoxOpen && age > kExpireMs) {
        bool queued = false;
        // expire sends a message, so an icon already waiting for removal must not reach it again:
        // it may tick once more before the queue is worked off.
        for (int id : page->m_delQueue) queued = queued || id == icon->id;
        if (!queued && expire(*icon)) page->m_delQueue.push_back(icon->id);
    }
    return false;
}

void CIconRemindPage::onIconDown(UI* widget, void*) {
    auto* icon = widget ? static_cast<IconData*>(widget->getUserData()) : nullptr;
    if (!icon) return;
    CIconRemindPage* page = instance();
    page->m_bBoxOpen = true;
    page->touch(*icon);
}

// Runs the action for a tapped icon. Cases that return keep the icon, or have dealt with it
// themselves; cases that break reach the removal at the end, unless they clear remove. Offers
// return because their box callback still needs the icon's data.
void CIconRemindPage::touch(IconData& icon) {
    // Copied up front, since an action may take the icon away and the reference would then dangle;
    // the id can still be used for the removal.
    const int id = icon.id;
    bool remove = true;
    switch (icon.type) {
        case Icon_UnKnow:
        case Icon_Team:
            return;
        case Icon_Trade:
            if (!icon.data) return;
            box(named(143, static_cast<IconUserTrade*>(icon.data)->name), &MSGBoxOnInviteTrade, id);
            return;
        case Icon_Friend:
            if (!icon.data) return;
            box(named(413, static_cast<IconUserFriend*>(icon.data)->name), &MSGBoxOnInviteFriend, id);
            return;
        case Icon_TeamInviteCreate:
        case Icon_TeamInviteJoin:
        case Icon_TeamJoinYour: {
            if (!icon.data) return;
            const MSGFun answer = icon.type == Icon_TeamInviteCreate ? &MSGBoxOnTeamInviteCreate
                                  : icon.type == Icon_TeamInviteJoin ? &MSGBoxOnTeamInviteJoin
                                                                     : &MSGBoxOnTeamJoinYour;
            const int text = icon.type == Icon_TeamJoinYour ? 657 : 656;
            box(named(text, static_cast<IconInviteCreateTeam*>(icon.data)->name), answer, id);
            return;
        }
        case Icon_FastTeamCopyMap:
            MessageBoxUI::UIMessageBox(CText::GetText(661), CText::GetText(662), MessageBoxUI::kYesNo,
                                       &onFastTeamBox, CText::GetText(663), CText::GetText(664), nullptr,
                                       nullptr, 34);
            return;
        case Icon_QieCuo:
            box(named(517, g_GS2U_QieCuoInviteQuery.playerName), &OnGS2U_QieCuoInviteQuery_OK, id);
            return;
        case Icon_WorldBoss:
            // The join panel, or the boss's ranking on its map; the icon stays.
            ActiveWorldBossJoinUI::instance()->onIconTap();
            return;
        case Icon_Daily:
            // The daily join confirmation for the icon's activity.
            CDailyUI::instance()->openJoinDailyConfirm(icon.dailyId);
            // Frees the icon that was tapped if it is the newest with this activity id, so icon
            // must not be used after this call.
            hideDailyIcon(false, icon.dailyId);
            return;
        case Icon_QuestionAndAnswer:
            // The quiz window; the icon stays.
            CQuestionAndAnswerUI::instance()->open();
            return;
        case Icon_UpdateMessage:
            // With this flag set the tap does nothing and the icon stays.
            if (Variant::instance()->getWorldVariantFlag(1, 6)) return;
            UpdateMessage::object().show(true);
            break;
        case Icon_ExpPool:
            CWelfareUI::instance()->open(WelfarePage_ExpPool);
            break;
        case Icon_Holiday: {
            const int v = Variant::instance()->getWorldVariant(9);
            int bit = -1;
            // Finds the lowest set bit, which picks the text: v = 12 has bits 2 and 3 set, so bit
            // becomes 2 and text 2957 is shown. With v = 0 it stays -1 and the player gets a tip
            // instead of a question.
            for (int b = 0; b < 32 && bit < 0; ++b)
                if (v & (1 << b)) bit = b;
            if (bit < 0) {
                MessageTips::instance()->showMessageTips(CText::GetText(2893));
            } else {
                askWalk(CText::GetText(2955 + bit), 153, false);
            }
            break;
        }
        case Icon_GuildBoss:
            box(CText::GetText(3017), &onGuildLandBox, 0);
            break;
        case Icon_TaskAccept:
            box(CText::GetText(3120), &onMsgGotoTask, 3119, 666, id);
            // The task number lives in the icon's data, so the icon has to last until
            // onMsgGotoTask has read it; that callback removes it whatever the answer.
            remove = false;
            break;
        case Icon_DarkTemple:
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3122), MessageBoxUI::kYesNo,
                                       &onDarkTempleBox, nullptr, nullptr, 34);
            break;
        case Icon_PlantActive:
            askWalk(CText::GetText(3253), 230, false);
            break;
        case Icon_CrossGuildJoin:
            askWalk(CText::GetText(3437), 335, true);
            break;
        case Icon_Talisman:
            CTalismanBaseUI::instance()->ShowTalismanBaseUI(true);
            break;
        case Icon_GuildInvite:
            CGuildInvite::instance()->JieShouInviteAndApply(0);
            break;
        case Icon_GuildApply:
            CGuildInvite::instance()->JieShouInviteAndApply(1);
            break;
        case Icon_InviteWedding:
            WedingSystem::Instance()->answerInvite();
            break;
        case Icon_ShiTu:
            CshituUI::object().openDialog();
            break;
        case Icon_EverydayRecharge:
            CEverydayRecharge::instance()->showEverydayRechargeUI(true);
            break;
        case Icon_LuoYangGuard: {
            CChampionMainUI* hub = CChampionMainUI::instance();
            hub->ShowMainUI();
            hub->SwithPage(3);
            break;
        }
        case Icon_CrossServerBattle:
            CCrossServerBattleUI::instance()->show(true);
            break;
        case Icon_InvitePlant:
            CWaterPlantUI::Instance()->onInviteIconTap();
            break;
        case Icon_Dice:
            RealRoom::instance()->showSelect();
            break;
        case Icon_ZORTan:
        case Icon_ZORTu:
            ZORUI::instance()->open();
            break;
        case Icon_CommentPage:
            CCommentUI::instance()->show(true);
            break;
        default:
            // The like reminder acts through the welfare shortcut, which does nothing: the icon
            // only goes.
            break;
    }
    if (remove) delIconById(id);
}

// Copies the icon's record out and then removes the icon; the copy comes first because the removal
// frees the data. Record must be the type that releaseData deletes for this icon. False means the
// icon is gone and callers send nothing: if icon 7 was pushed out while its box was open, its
// refusal has already been sent, and a late Yes is dropped.
template <class Record>
bool CIconRemindPage::takeAnswer(void* icon, Record* out) {
    // Cleared before the lookup, so expiry resumes even when the icon no longer exists.
    m_bBoxOpen = false;
    IconData* data = findIcon(idOf(icon));
    if (!data || !data->data) return false;
    *out = *static_cast<Record*>(data->data);
    delIconById(data->id);
    return true;
}

void CIconRemindPage::MSGBoxOnInviteTrade(enMSG answer, void* icon, void*) {
    IconUserTrade t;
    if (instance()->takeAnswer(icon, &t)) sendTrade(t, answer == enMSG_Yes ? 2 : 3);
}

void CIconRemindPage::MSGBoxOnInviteFriend(enMSG answer, void* icon, void*) {
    IconUserFriend f;
    if (!instance()->takeAnswer(icon, &f)) return;
    pk::U2GS_AcceptFriend m{};
    m.accept = answer == enMSG_Yes ? 1 : 0;
    m.playerId = f.id;
    m.Send();
}

void CIconRemindPage::MSGBoxOnTeamInviteCreate(enMSG answer, void* icon, void*) {
    IconInviteCreateTeam t;
    if (instance()->takeAnswer(icon, &t)) sendTeam(Icon_TeamInviteCreate, t.id, answer == enMSG_Yes);
}

void CIconRemindPage::MSGBoxOnTeamInviteJoin(enMSG answer, void* icon, void*) {
    IconInviteCreateTeam t;
    if (instance()->takeAnswer(icon, &t)) sendTeam(Icon_TeamInviteJoin, t.id, answer == enMSG_Yes);
}

void CIconRemindPage::MSGBoxOnTeamJoinYour(enMSG answer, void* icon, void*) {
    IconInviteCreateTeam t;
    if (instance()->takeAnswer(icon, &t)) sendTeam(Icon_TeamJoinYour, t.id, answer == enMSG_Yes);
}

// Needs no record from the icon, since sendDuel reads the stored invitation. Anything but Yes is
// sent as a refusal.
void CIconRemindPage::OnGS2U_QieCuoInviteQuery_OK(enMSG answer, void*, void*) {
    sendDuel(answer == enMSG_Yes ? 1 : 0);
    instance()->delQieCuo();
}

void CIconRemindPage::onMsgGotoTask(enMSG answer, void* icon, void*) {
    CIconRemindPage* page = instance();
    IconData* data = page->findIcon(idOf(icon));
    // Read before the icon is deleted along with its data. 0 stands for no task, so a missing icon
    // makes Yes do nothing.
    const int task = data && data->data ? *static_cast<int*>(data->data) : 0;
    if (data) page->delIconById(data->id);
    if (answer == enMSG_Yes && task) CNPCMissionUI::object().dealTaskAutoRun(task);
}

void pk::OnGS2U_QieCuoInviteQuery(pk::GS2U_QieCuoInviteQuery* msg) {
    // Copied whole because the player taps and answers long after this handler has returned. If a
    // duel icon is already showing, addQieCuo adds no second one, and that icon then speaks for
    // the newer invitation.
    g_GS2U_QieCuoInviteQuery = *msg;
    CIconRemindPage::instance()->addQieCuo();
}
