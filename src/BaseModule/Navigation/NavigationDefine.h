#pragma once
// The kinds of the hero's navigation: actions (the states of a task), tasks, targets, task
// states and events, with the event and transition records passed between them.

#include <cstddef>
#include <vector>

enum eNavigationAction : int {
    eNavigationAction_None = 0,
    eNavigationAction_Fighting = 1,
    eNavigationAction_RoutingTarget = 2,
    eNavigationAction_RoutingPosition = 3,
    eNavigationAction_FindTarget = 4,
    eNavigationAction_Dialog = 5,
    eNavigationAction_Collect = 6,
    eNavigationAction_HangUpFight = 7,
    eNavigationAction_Plant = 8,
};

enum NavigationTaskType : int {
    NavigationTaskType_FixFight = 0,
    NavigationTaskType_AutoCollect = 1,
    NavigationTaskType_AutoDialog = 2,
    NavigationTaskType_AutoFight = 3,
    NavigationTaskType_FightOnce = 4,
    NavigationTaskType_FixCollect = 5,
    NavigationTaskType_FixDialog = 6,
    NavigationTaskType_HangUpMonster = 7,
    NavigationTaskType_HangUpInCopyRout = 8,
    NavigationTaskType_FixPlant = 9,
};

enum NavigationTargetType : int {
    NavigationTargetType_Actor = 1,
    NavigationTargetType_Position = 2,
};

enum NavigationTaskState : int {
    NavigationTaskState_New = 0,
    NavigationTaskState_Running = 1,
    NavigationTaskState_Ended = 3,
    NavigationTaskState_NoAction = 4,
};

enum NavigationEventType : int {
    NavigationEventType_ActionDone = 1,
    NavigationEventType_CharactorDead = 2,
    NavigationEventType_CollectDone = 3,
    NavigationEventType_TargetLost = 4,
};

// One event parameter; the game always sends value kind 4 (a 64-bit integer). Named apart from
// the animation events' 32-bit parameter.
struct NavigationEventParam {
    static constexpr int kInt64 = 4;
    int kind = kInt64;
    long long value = 0;
};

// Built on the stack by the sender; nobody keeps it.
struct NavigationEvent {
    NavigationEvent() = default;
    explicit NavigationEvent(int k) : kind(k) {}
    NavigationEvent& add(long long v) {
        _EventParamList.push_back(NavigationEventParam{NavigationEventParam::kInt64, v});
        return *this;
    }
    long long param(size_t i) const { return i < _EventParamList.size() ? _EventParamList[i].value : 0; }

    int kind = 0;
    std::vector<NavigationEventParam> _EventParamList;
};

// What an action's CheckTransition asks for; acted on only when `wanted` is set.
struct TransitionParam {
    eNavigationAction next = eNavigationAction_None;
    bool wanted = false;

    void request(eNavigationAction kind) {
        next = kind;
        wanted = true;
    }
};
