/*
 * Keeps the player's contacts in one list of entry pointers per page and finds entries in them by
 * id. Callers reach the one shared object through Instance(); GetFriendInfo picks the list with
 * GetVecData and searches it with vFind, and the IsFriend and IsBlack tests build on that.
 */
#include "gameui/Friend/Friend.h"

CFriend* CFriend::Instance() {
    static CFriend s_friend;
    return &s_friend;
}

// Returns the list itself, not a copy. EFriend_Black has no case of its own: it and any unnamed
// value get the black list.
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

// Linear search that skips null entries and stops at the first match; end() means not found.
CFriend::List::iterator CFriend::vFind(List& list, long long id) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->id == id) return it;
    return list.end();
}

Friend_Info* CFriend::GetFriendInfo(long long id, EFriend_Type type) {
    List& list = GetVecData(type);
    auto it = vFind(list, id);
    return it == list.end() ? nullptr : *it;
}

// The player's own id counts as a friend, and in IsBlack as blacked too.
bool CFriend::IsFriend(long long id) {
    return id == m_ownId || GetFriendInfo(id, EFriend_Friend);
}
bool CFriend::IsBlack(long long id) {
    return id == m_ownId || GetFriendInfo(id, EFriend_Black);
}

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
// Highest value first; both pointers must be non-null.
bool CFriend::oderFriendList(Friend_Info* a, Friend_Info* b) {
    return a->friendValue > b->friendValue;
}

void CFriend::AddFriend(long long, std::string, EFriend_Type) {}
void CFriend::AddTempFriend(long long, std::string, signed char, int, signed char, int) {}
void CFriend::DelFriend(long long, EFriend_Type) {}
void CFriend::AddEnemy(pk::GS2U_AddEnemy*) {}
void CFriend::updateshituList() {}
void CFriend::SendQuery(EFriend_Type) {}
void CFriend::unInit() {}
void CFriend::Msg_OnGS2U_LoadFriend(pk::GS2U_LoadFriend*) {}
void CFriend::Msg_OnGS2U_LoadBlack(pk::GS2U_LoadBlack*) {}
void CFriend::Msg_OnGS2U_LoadTemp(pk::GS2U_LoadTemp*) {}
void CFriend::Msg_OnGS2U_LoadEnemy(pk::GS2U_LoadEnemy*) {}
void CFriend::Msg_OnGS2U_FriendInfo(pk::GS2U_FriendInfo*) {}
void CFriend::Msg_OnGS2U_DeleteFriendBack(pk::GS2U_DeteFriendBack*) {}
