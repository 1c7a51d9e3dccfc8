#pragma once
// The game states, as the scene switches between them and the session names the current one.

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
