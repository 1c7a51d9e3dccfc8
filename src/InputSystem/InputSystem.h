#pragma once
// Direction keys (a keyboard or a game pad) walk the hero like the on-screen direction pad: the
// game scene hands on the device's direction keys as they go down and up, and once a frame
// the held keys become the pad's direction and a direction command for the hero.

#include <functional>

#include "common/Singleton.h"
#include "engine/KeypadDispatcher.h"
#include "game/Actor/Actor.h"

struct InputSystemHooks {
    // Whether the chat panel is open (a key change is then dropped).
    std::function<bool()> chatOpen;  // owner: src/game/Chat
};

class InputSystem : public Singleton<InputSystem, Tag_Singleton_Auto> {
public:
    // The key-pad dispatcher's direction bits are the eDirection bits; each bit is one key.
    void keyDirectionPressed(int direction);
    void keyDirectionReleased(int direction);

    // Of two opposite keys the one pressed last wins; a key of the other axis adds a diagonal.
    void OnDirectionActive(eDirection d);
    void OnDirectionDisactive(eDirection d);
    // Once a frame in the world: a change of the held keys reaches the pad and the hero.
    void Update();

    int getHeldBits() const { return m_held; }

    static void setHooks(const InputSystemHooks& hooks);
    static const InputSystemHooks& hooks();

    // Queues a host direction command for the hero (nothing without a registry or hero).
    static void pushHeroDirection(eDirection d);
    // The hero's sit state: -1 without a hero, 0 standing, above 0 seated.
    static int heroSitState();
    // The direction the on-screen pad (or the keys) holds now; 0 when it rests.
    static int padDirection();

private:
    int m_held = 0;
    int m_last = 0;
};
