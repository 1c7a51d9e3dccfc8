#pragma once
// The hero's contact lists as the server reports them: friends, temporary contacts, black list,
// enemies, and the mentor or apprentices taken from the friends. The actors and the panels ask
// it directly; the friend window and the chat hear friendEvents(). Main thread only.

#include <list>
#include <string>

#include "common/Events/ModelEvents.h"
#include "common/base/LifeStep.h"

namespace pk {
struct GS2U_LoadFriend;
struct GS2U_LoadBlack;
struct GS2U_LoadTemp;
struct GS2U_LoadEnemy;
struct GS2U_FriendInfo;
struct GS2U_DeteFriendBack;
struct GS2U_AddEnemy;
}  // namespace pk

enum EFriend_Type : int {
    EFriend_Friend = 1,
    EFriend_Temp = 2,
    EFriend_Black = 3,
    EFriend_Enemy = 4,
    EFriend_ShiTu = 5,
};

struct FriendEvents {
    // A list changed: the friend window's page of that list redraws.
    ModelEvent<EFriend_Type> listChanged;
    // A friend came on line (true) or went off line: the chat shows it.
    ModelEvent<const std::string&, bool> friendOnline;
};

// The one set of events; never destroyed.
FriendEvents& friendEvents();

struct Friend_Info {
    long long id = 0;
    std::string name;
    unsigned char sex = 0;
    int job = 0;
    unsigned short level = 0;
    unsigned char vip = 0;
    int friendValue = 0;
    bool online = false;
};

// Payload of a friend-request reminder icon.
struct IconUserFriend {
    std::string name;
    long long id = 0;
};

class CFriend {
public:
    using List = std::list<Friend_Info*>;

    static CFriend* Instance();
    ~CFriend();

    // 1 friends, 2 temporary, 4 enemies, 5 mentor/apprentice; anything else the black list.
    List& GetVecData(EFriend_Type type);
    Friend_Info* GetFriendInfo(long long id, EFriend_Type type);
    bool IsFriend(long long id);
    bool IsBlack(long long id);
    bool IsInit(EFriend_Type type);
    List& getEnemyList();
    int getBlessCnt() const { return m_blessCnt; }
    void setBlessCnt(int n) { m_blessCnt = n; }
    long long getOwnId() const { return m_ownId; }

    static bool oderFriendList(Friend_Info* a, Friend_Info* b);
    static List::iterator vFind(List& list, long long id);

    // Requests; type 2 changes the temporary list locally.
    void AddFriend(long long id, std::string name, EFriend_Type type);
    void AddTempFriend(long long id, std::string name, signed char sex, int level, signed char attribute,
                       int job);
    void DelFriend(long long id, EFriend_Type type);
    void AddEnemy(pk::GS2U_AddEnemy* msg);
    void updateshituList();
    void SendQuery(EFriend_Type type);
    void unInit();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&CFriend::unInit, panelroot::When::Always>;

    void Msg_OnGS2U_LoadFriend(pk::GS2U_LoadFriend* msg);
    void Msg_OnGS2U_LoadBlack(pk::GS2U_LoadBlack* msg);
    void Msg_OnGS2U_LoadTemp(pk::GS2U_LoadTemp* msg);
    void Msg_OnGS2U_LoadEnemy(pk::GS2U_LoadEnemy* msg);
    void Msg_OnGS2U_FriendInfo(pk::GS2U_FriendInfo* msg);
    void Msg_OnGS2U_DeleteFriendBack(pk::GS2U_DeteFriendBack* msg);

private:
    List m_friends, m_black, m_enemies, m_temp;
    List m_shitu;  // points into m_friends
    bool m_friendLoaded = false, m_blackLoaded = false, m_tempLoaded = false;
    int m_friendStamp = 0, m_blackStamp = 0, m_tempStamp = 0;
    long long m_ownId = 0;
    int m_blessCnt = 0;
};

#define gFriend (CFriend::Instance())
