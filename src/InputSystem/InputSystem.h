#pragma once
// Direction keys (a keyboard or a game pad) walk the hero like the on-screen direction pad: the
// scene hands key presses and releases over, and once a frame the held keys become the pad's
// direction and a direction command for the hero.

#include "common/Singleton.h"
#include "game/Actor/Actor.h"

class InputSystem : public Singleton<InputSystem, Tag_Singleton_Auto> {
public:
    // Of two opposite keys the one pressed last wins; a key of the other axis adds a diagonal.
    void OnDirectionActive(eDirection d);
    void OnDirectionDisactive(eDirection d);
    // Once a frame in the world: a change of the held keys reaches the pad and the hero.
    void Update();

    int getHeldBits() const { return m_held; }

    // Whether the chat panel is open (a key change is then dropped); installed by the chat.
    using ChatOpenFn = bool (*)();
    static void setChatOpenFn(ChatOpenFn fn) { s_chatOpen = fn; }

    // Queues a host direction command for the hero (nothing without a registry or hero).
    static void pushHeroDirection(eDirection d);
    // The hero's sit state: -1 without a hero, 0 standing, above 0 seated.
    static int heroSitState();

private:
    int m_held = 0;
    int m_last = 0;
    static ChatOpenFn s_chatOpen;
};
