#pragma once
// The reminder strip: small icons for what waits for the player (invitations and requests of
// other players, event openings, daily notices, a few feature prompts). Handlers all over the
// game add icons; a touch opens a confirmation box or a panel and the answer goes to the
// server. Invitations left alone for 30 s are refused automatically. A new icon blinks where it
// appears for 10 s, then flies to its slot; the newest takes the rightmost slot.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "game/Friend/Friend.h"
#include "protocol/player.h"

class UI;

enum Icon_Type : int {
    Icon_UnKnow = 0,
    Icon_Trade = 1,
    Icon_Friend = 2,
    Icon_Team = 3,
    Icon_TeamInviteCreate = 4,
    Icon_TeamInviteJoin = 5,
    Icon_TeamJoinYour = 6,
    Icon_FastTeamCopyMap = 7,
    Icon_QieCuo = 8,
    Icon_WorldBoss = 9,
    Icon_Daily = 10,
    Icon_QuestionAndAnswer = 11,
    Icon_Comment = 12,
    Icon_Like = 13,
    Icon_ExpPool = 14,
    Icon_ZORTan = 15,
    Icon_ShiTu = 16,
    Icon_UpdateMessage = 17,
    Icon_GuildInvite = 18,
    Icon_GuildApply = 19,
    Icon_ZORTu = 20,
    Icon_InviteWedding = 21,
    Icon_EverydayRecharge = 22,
    Icon_Holiday = 23,
    Icon_GuildBoss = 24,
    Icon_LuoYangGuard = 25,
    Icon_TaskAccept = 26,
    Icon_DarkTemple = 27,
    Icon_InvitePlant = 28,
    Icon_PlantActive = 29,
    Icon_CommentPage = 30,
    Icon_CrossServerBattle = 31,
    Icon_Dice = 32,
    Icon_CrossGuildJoin = 33,
    Icon_Talisman = 34,
    Icon_Max = 35,
};

// The records that come with invitation icons (a friend request's is IconUserFriend of the
// contact lists); the strip owns and deletes them.
struct IconUserTrade {
    std::string name;
    int64_t id = 0;
};
struct IconInviteCreateTeam {
    std::string name;
    int64_t id = 0;
};

// The last duel invitation (the duel icon's box shows its name and answers its id).
extern pk::GS2U_QieCuoInviteQuery g_GS2U_QieCuoInviteQuery;

struct IconData {
    int id = 0;
    Icon_Type type = Icon_UnKnow;
    void* data = nullptr;
    UI* widget = nullptr;
    int dailyId = 0;
    bool moving = true;
    uint32_t created = 0;
    eng::Point start;
    eng::Point target;
    eng::Point dir;
    int blink = 0;
    uint32_t lastBlink = 0;
    std::string picture;
};

// Made with new by its first build and kept for the run; asking before then makes nothing.
class CIconRemindPage
    : public panelroot::Life<CIconRemindPage, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr uint32_t kBlinkMs = 9999;
    static constexpr uint32_t kBlinkStepMs = 199;
    static constexpr uint32_t kExpireMs = 30000;
    static constexpr float kFlySpeed = 800.f;
    static constexpr int kSlot = 61;
    // Icons come from the server's messages: past this many the oldest goes as if it had
    // expired (an ignored invitation is refused), so a flood of invitations cannot grow the
    // strip and its per-frame work without end.
    static constexpr size_t kMaxIcons = 100;
    virtual int getdailyID() const { return m_dailyId; }
    virtual void setdailyID(int id) { m_dailyId = id; }
    virtual ~CIconRemindPage();

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }

    int addIcon(Icon_Type type, void* data);
    bool isHaveIcon(Icon_Type type) const;
    void delIconById(int id);
    void delIconbyType(Icon_Type type);
    void delAllIcon();
    void addQieCuo();
    void delQieCuo();
    void addDailyIcon(const std::string& picture, bool quiz);
    void hideDailyIcon(bool quiz, int dailyId);
    void setMessageBoxIsoff(bool on) { m_bBoxOpen = on; }
    bool getMessageBoxIsOn() const { return m_bBoxOpen; }
    void updatePage();
    void updateIconDel();

    const std::list<IconData*>& icons() const { return m_icons; }
    IconData* findIcon(int id) const;
    UI* getRoot() const { return m_pRoot; }

    static eng::Point calculateDir(const eng::Point& a, const eng::Point& b);
    static bool IconUIUpdate(UI* widget, float dt);
    static void onIconDown(UI* widget, void* data);
    // Milliseconds of the engine clock, kept in 32 bits; ages are unsigned differences.
    static uint32_t nowMs();

    // Box answers; the first user datum is the icon's id.
    static void MSGBoxOnInviteTrade(enMSG answer, void* icon, void*);
    static void MSGBoxOnInviteFriend(enMSG answer, void* icon, void*);
    static void MSGBoxOnTeamInviteCreate(enMSG answer, void* icon, void*);
    static void MSGBoxOnTeamInviteJoin(enMSG answer, void* icon, void*);
    static void MSGBoxOnTeamJoinYour(enMSG answer, void* icon, void*);
    static void OnGS2U_QieCuoInviteQuery_OK(enMSG answer, void* icon, void*);
    static void onMsgGotoTask(enMSG answer, void* icon, void*);

    static int m_idCounter;

private:
    CIconRemindPage() = default;
    static bool onStripUpdate(UI* root, float dt);
    void removeIcon(std::list<IconData*>::iterator it);
    // What an ignored icon sends; true when the icon expires at all.
    static bool expire(const IconData& icon);
    void touch(IconData& icon);
    // The box answer of an invitation: clears the box flag, removes the icon, gives its record.
    template <class Record>
    bool takeAnswer(void* icon, Record* out);

    int m_dailyId = 0;
    UI* m_pRoot = nullptr;
    std::list<int> m_delQueue;
    std::list<IconData*> m_icons;
    bool m_bBoxOpen = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CIconRemindPage::unInit>;
};
