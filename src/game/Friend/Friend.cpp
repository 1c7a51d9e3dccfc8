// The hero's contact lists, the requests that change them and the friend module's handlers.
#include "game/Friend/Friend.h"

#include <ctime>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "protocol/friend.h"

namespace {

// Seconds that must pass before SendQuery asks for the same list again.
constexpr int kQueryInterval = 30;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// With withOnline false the entry keeps its old online state, so the caller can still compare it
// with the reported one.
void fill(Friend_Info& e, const pk::FriendInfo& r, bool withOnline) {
    e.id = r.playerId;
    e.name = r.name;
    e.sex = static_cast<unsigned char>(r.sex);
    e.job = r.job;
    e.level = static_cast<unsigned short>(r.level);
    e.vip = static_cast<unsigned char>(r.vipLevel);
    e.friendValue = r.friendValue;
    if (withOnline) e.online = r.online != 0;
}

// The caller owns the new entry and must put it in a list that release() will free.
Friend_Info* makeEntry(const pk::FriendInfo& r) {
    auto* e = new Friend_Info;
    fill(*e, r, true);
    return e;
}

// Only for the four lists that own their entries; run on the mentor list it would delete friends
// that m_friends still holds.
void release(CFriend::List& list) {
    for (Friend_Info* e : list) delete e;
    list.clear();
}

// A load adds to what the list holds: the server may send one list in several messages.
void append(CFriend::List& list, const std::vector<pk::FriendInfo>& entries) {
    for (const pk::FriendInfo& r : entries) list.push_back(makeEntry(r));
}

void sortFriends(CFriend::List& list) {
    // std::list::sort is stable: equal values keep their order.
    list.sort(&CFriend::oderFriendList);
}

// The enum is based on int, so a list type it does not name reaches the listeners unchanged.
void refresh(int page) {
    friendEvents().listChanged.emit(static_cast<EFriend_Type>(page));
}

CHero* hero() {
    return dynamic_cast<CHero*>(world::hero());
}

// Null when no actor with this id is found or when the actor is not a player, so callers test the
// result.
CPlayer* playerInView(long long id) {
    return dynamic_cast<CPlayer*>(world::findActor(id));
}

}  // namespace

FriendEvents& friendEvents() {
    static FriendEvents* events = new FriendEvents;
    return *events;
}

CFriend* CFriend::Instance() {
    static CFriend s_friend;
    return &s_friend;
}

CFriend::List& CFriend::GetVecData(EFriend_Type type) {
    switch (type) {
        case EFriend_Friend:
            return m_friends;
        case EFriend_Temp:
            return m_temp;
        case EFriend_Enemy:
            return m_enemies;
        case EFriend_ShiTu:
            return m_shitu;
        default:
            return m_black;
    }
}

// A linear search that steps over null entries; it returns list.end() when the id is not there,
// which must not be dereferenced.
CFriend::List::iterator CFriend::vFind(List& list, long long id) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->id == id) return it;
    return list.end();
}

// The pointer still belongs to the list and is good only until the entry is deleted or unInit()
// runs.
Friend_Info* CFriend::GetFriendInfo(long long id, EFriend_Type type) {
    List& list = GetVecData(type);
    auto it = vFind(list, id);
    return it == list.end() ? nullptr : *it;
}

// The hero's own id counts as a friend here and as blacklisted in IsBlack, though neither list
// needs to hold it.
bool CFriend::IsFriend(long long id) {
    return id == m_ownId || GetFriendInfo(id, EFriend_Friend);
}
bool CFriend::IsBlack(long long id) {
    return id == m_ownId || GetFriendInfo(id, EFriend_Black);
}

// Enemies and the mentor list have no loaded flag and report ready from the start, even while
// empty.
bool CFriend::IsInit(EFriend_Type type) {
    switch (type) {
        case EFriend_Friend:
            return m_friendLoaded;
        case EFriend_Temp:
            return m_tempLoaded;
        case EFriend_Black:
            return m_blackLoaded;
        default:
            return true;
    }
}

CFriend::List& CFriend::getEnemyList() {
    return m_enemies;
}
// Highest friendValue first. The comparison must stay strict: with >= two equal entries would each
// come before the other, which breaks what sort requires.
bool CFriend::oderFriendList(Friend_Info* a, Friend_Info* b) {
    return a->friendValue > b->friendValue;
}

// An id or a name is enough to ask. Nothing is added here: the entry appears once the server
// reports it through Msg_OnGS2U_FriendInfo or AddEnemy.
void CFriend::AddFriend(long long id, std::string name, EFriend_Type type) {
    if (id <= 0 && name.empty()) return;
    if (type == EFriend_Temp) return;
    const Actor* me = world::hero();
    // The hero can't add himself, whether by stored id, actor id or name; the stored id counts
    // only once a friend load has set it.
    if ((m_ownId != 0 && id == m_ownId) || (me && (id == me->getActorID() || name == me->GetName()))) {
        tip(418);
        return;
    }
    pk::U2GS_AddFriend m;
    m.playerId = id;
    m.name = std::move(name);
    m.listType = static_cast<int8_t>(type);
    m.Send();
}

void CFriend::AddTempFriend(long long id, std::string name, signed char sex, int level, signed char,
                            int job) {
    if (id <= 0 && name.empty()) return;
    // A known id is updated in place, so a contact met again keeps its position and gets no second
    // entry.
    Friend_Info* e = GetFriendInfo(id, EFriend_Temp);
    if (!e) {
        e = new Friend_Info;
        m_temp.push_back(e);
    }
    e->id = id;
    e->name = std::move(name);
    e->sex = static_cast<unsigned char>(sex);
    e->level = static_cast<unsigned short>(level);
    e->job = job;
    e->vip = 0;
    e->friendValue = 0;
    e->online = true;
}

void CFriend::DelFriend(long long id, EFriend_Type type) {
    if (id <= 0 || type == 0 || type > EFriend_ShiTu) return;
    // Temporary contacts are deleted here without a message; for the other types the entry stays
    // until Msg_OnGS2U_DeleteFriendBack removes it.
    if (type == EFriend_Temp) {
        auto it = vFind(m_temp, id);
        if (it != m_temp.end()) {
            delete *it;
            m_temp.erase(it);
        }
        return;
    }
    pk::U2GS_DeleteFriend m;
    m.playerId = id;
    m.listType = static_cast<int8_t>(type);
    m.Send();
}

void CFriend::AddEnemy(pk::GS2U_AddEnemy* msg) {
    if (!msg) return;
    m_enemies.push_back(makeEntry(msg->info));
    if (CPlayer* p = playerInView(msg->info.playerId)) p->updateTheEnemySign();
    refresh(EFriend_Enemy);
}

void CFriend::updateshituList() {
    // Cleared without deleting, because the entries belong to m_friends.
    m_shitu.clear();
    CHero* me = hero();
    if (!me) return;
    // The search of the mentor list keeps an id from entering twice, even if the friend list holds
    // it twice. A teacher or student who is not a friend is left out.
    auto addAll = [this](long long id) {
        for (Friend_Info* e : m_friends)
            if (e->id == id && vFind(m_shitu, id) == m_shitu.end()) m_shitu.push_back(e);
    };
    // A teacher takes precedence: students are listed only while the teacher id is 0.
    if (me->getTeacherId() != 0) {
        addAll(me->getTeacherId());
        return;
    }
    for (long long id : me->getStudentIdList()) addAll(id);
}

void CFriend::SendQuery(EFriend_Type type) {
    // Each of the three lists has its own stamp, so asking for friends does not delay the black
    // list. Enemies and the mentor list have none and are never queried.
    int* stamp = type == EFriend_Friend  ? &m_friendStamp
                 : type == EFriend_Temp  ? &m_tempStamp
                 : type == EFriend_Black ? &m_blackStamp
                                         : nullptr;
    if (!stamp) return;
    const int now = static_cast<int>(std::time(nullptr));
    // A stamp of 0 means not asked yet and lets the query through. After one at second 1000, a
    // call at 1030 is still dropped and one at 1031 is sent.
    if (*stamp > 0 && now - *stamp <= kQueryInterval) return;
    *stamp = now;
    // Without a hero the id remembered from the last friend load is used.
    const Actor* me = world::hero();
    const long long id = me ? me->getActorID() : m_ownId;
    if (type == EFriend_Friend) {
        pk::U2GS_QueryFriend m;
        m.playerId = id;
        m.Send();
    } else if (type == EFriend_Temp) {
        pk::U2GS_QueryTemp m;
        m.playerId = id;
        m.Send();
    } else {
        pk::U2GS_QueryBlack m;
        m.playerId = id;
        m.Send();
    }
}

// The entries are owned by their lists: none outlives the model.
CFriend::~CFriend() {
    unInit();
}

// Runs on leaving the world and again from the destructor; the second run finds empty lists.
// Clearing the stamps lets the next world query at once. The own id and the bless count stay.
void CFriend::unInit() {
    // The mentor list points into the friend list: drop it first.
    m_shitu.clear();
    release(m_friends);
    release(m_black);
    release(m_enemies);
    release(m_temp);
    m_friendLoaded = m_blackLoaded = m_tempLoaded = false;
    m_friendStamp = m_blackStamp = m_tempStamp = 0;
}

void CFriend::Msg_OnGS2U_LoadFriend(pk::GS2U_LoadFriend* msg) {
    const Actor* me = world::hero();
    if (!msg || !me) return;
    // IsFriend, IsBlack, AddFriend and SendQuery rely on this id, and it is set nowhere else.
    m_ownId = me->getActorID();
    append(m_friends, msg->entries);
    updateshituList();
    // Sorting relinks the list nodes and moves no Friend_Info, so the pointers just put in the
    // mentor list stay valid.
    sortFriends(m_friends);
    Log::GetInstance()->info_out("CFriend: friend list loaded, %d entries",
                                 static_cast<int>(m_friends.size()));
    m_friendLoaded = true;
    // Every part of a list sent in several messages redraws the page shown.
    refresh(EFriend_Friend);
}

void CFriend::Msg_OnGS2U_LoadBlack(pk::GS2U_LoadBlack* msg) {
    if (!msg) return;
    append(m_black, msg->entries);
    m_blackLoaded = true;
    refresh(EFriend_Black);
}

void CFriend::Msg_OnGS2U_LoadTemp(pk::GS2U_LoadTemp* msg) {
    if (!msg) return;
    append(m_temp, msg->entries);
    m_tempLoaded = true;
    refresh(EFriend_Temp);
}

void CFriend::Msg_OnGS2U_LoadEnemy(pk::GS2U_LoadEnemy* msg) {
    if (!msg) return;
    // The enemy list alone comes whole each time.
    release(m_enemies);
    append(m_enemies, msg->entries);
    refresh(EFriend_Enemy);
}

void CFriend::Msg_OnGS2U_FriendInfo(pk::GS2U_FriendInfo* msg) {
    if (!msg) return;
    const pk::FriendInfo& r = msg->info;
    const int type = r.listType;
    // Temporary contacts and the black list are updated in place or extended, with no online event
    // and no sorting.
    if (type == EFriend_Temp || type == EFriend_Black) {
        List& list = GetVecData(static_cast<EFriend_Type>(type));
        Friend_Info* e = GetFriendInfo(r.playerId, static_cast<EFriend_Type>(type));
        if (!e) {
            e = new Friend_Info;
            list.push_back(e);
        }
        fill(*e, r, true);
    } else if (type == EFriend_Friend) {
        Friend_Info* e = GetFriendInfo(r.playerId, EFriend_Friend);
        if (!e) {
            e = new Friend_Info;
            // The id has to be set before updateshituList below, which matches entries by it.
            e->id = r.playerId;
            // A new friend starts in the state reported: no came-on-line line for it.
            e->online = r.online != 0;
            m_friends.push_back(e);
        }
        // The rebuild lets a teacher or student who has just become a friend into the mentor list.
        updateshituList();
        fill(*e, r, false);
        const bool online = r.online != 0;
        // The entry still has its old state while its name is already the new one. Stored false
        // and reported 1 emits true; an unchanged state emits nothing.
        if (e->online != online) friendEvents().friendOnline.emit(e->name, online);
        e->online = online;
        // The report may have changed friendValue, so the order is restored before the page
        // redraws.
        sortFriends(m_friends);
    }
    // Every type redraws its page; other types change nothing first.
    Log::GetInstance()->info_out("CFriend: contact %lld on list %d", static_cast<long long>(r.playerId),
                                 type);
    refresh(type);
}

void CFriend::Msg_OnGS2U_DeleteFriendBack(pk::GS2U_DeteFriendBack* msg) {
    if (!msg) return;
    const int type = msg->listType;
    // Every type but friends and enemies, the temporary one too, names the black list.
    List& list = type == EFriend_Friend ? m_friends : type == EFriend_Enemy ? m_enemies : m_black;
    if (type == EFriend_Enemy)
        if (CPlayer* p = playerInView(msg->playerId)) p->DeleteEnemyEffect();
    auto it = vFind(list, msg->playerId);
    // An id that is not listed removes nothing, but the page is still redrawn.
    if (it != list.end()) {
        Friend_Info* gone = *it;
        list.erase(it);
        // The mentor list may point at it: rebuild it before the entry goes.
        if (&list == &m_friends) updateshituList();
        delete gone;
    }
    Log::GetInstance()->info_out("CFriend: contact %lld off list %d", static_cast<long long>(msg->playerId),
                                 type);
    if (&list == &m_friends) sortFriends(m_friends);
    refresh(type);
}
