#pragma once
// The game states and the base of their state objects.

#include "engine/Node.h"

enum GAME_STATE : int {
    GAME_STATE_NONE = 0,
    GAME_STATE_UPDATE = 1,
    GAME_STATE_NOTICE = 2,
    GAME_STATE_CUTSCENE = 3,
    GAME_STATE_LOGIN = 4,
    GAME_STATE_SERVERLIST = 5,
    GAME_STATE_LOBBY = 6,
    GAME_STATE_CREATEPLAYER = 7,
    GAME_STATE_GAME = 8,
    GAME_STATE_LOADING = 9,
    GAME_STATE_RECONNECT = 10,
    GAME_STATE_RELOGIN = 11,
};

// A state object is the game scene's only state child. The scene calls EnterState once after
// adding it, OnUpdate every frame and OnDraw from its draw step. Each concrete state runs its
// own OnDestroy from its destructor, when the scene removes it. A state that changes the game
// state from EnterState or OnUpdate must return at once: the change may have destroyed it.
class CRunState : public eng::Node {
public:
    virtual void EnterState() {}
    virtual void OnUpdate(float dt) {}
    virtual void OnDraw() {}
    virtual void OnDestroy() {}
};
