#pragma once
// The one object of a panel and its life, written once for every panel: a panel derives from
// `panelroot::Life<CMyPanel>`, names `panelroot::LifeAccess` a friend, and offers `init()` (its
// build, which sets `m_initialised` once the layout is up) and `unInit()` (its release, which
// clears it). A panel whose init() may find its layout missing keeps a `bool m_failed` that
// init() sets then: `instance()` does not read the layout again until the release clears it.
// Hook points a panel may offer (private, reached through the friend): `rootGone()`, its own test
// of a root the UI manager no longer holds (several roots, a root found by file), in place of
// `!getRoot()`; `dropGoneRoot()`, the release when the root went first (widgets forgotten, not
// touched), in place of `unInit()`; `kBuildStep` and `kReleaseStep`, pointers to its own build
// and release where they go by other names (`static constexpr auto kReleaseStep = &CMy::UnInit;`).
// Its steps in the world's life, each a `Step` it names in its header under the phase's name
// (`using FrameStep = panelroot::Step<&CMy::update>;`): what runs, and whether only once built,
// on the object built or not, or built first. Without one, it is entered by `instance()` and
// left by `releaseIfBuilt()`.

#include <type_traits>

#include "common/base/LifeStep.h"

namespace panelroot {

// Whether T takes its accessors from Life.
template <class T>
constexpr bool onLife() {
    if constexpr (requires { typename T::LifePanel; })
        return std::is_same_v<typename T::LifePanel, T>;
    else
        return false;
}

// Runs a step of `Owner` with the frame time `dt` (a step that takes none ignores it).
template <class Owner, class S>
void runStep(float dt) {
    constexpr auto method = S::kMethod;
    if constexpr (!std::is_member_function_pointer_v<decltype(method)>) {
        if constexpr (std::is_invocable_v<decltype(method), float>)
            method(dt);
        else
            method();
    } else {
        Owner* owner = stepTarget<Owner, S::kWhen>();
        if (!owner) return;
        if constexpr (std::is_invocable_v<decltype(method), Owner&, float>)
            (owner->*method)(dt);
        else
            (owner->*method)();
    }
}

// What `instance()` does with a built panel whose root the UI manager no longer holds.
enum class Rebuild {
    Never,         // kept as built until its release
    WhenRootGone,  // released and built again (the panel offers `getRoot()` or `rootGone()`)
    // As WhenRootGone, and `existing()` drops it too (answering null): a frame step or a message
    // that only asks never reaches the widgets of a root that is gone.
    WhenRootGoneOnAsk,
};

// Where the one object lives.
enum class Keep {
    UntilExit,  // a function-local static: destroyed among the exit handlers
    Forever,    // made on first use and never destroyed: nothing of it runs at exit
    // As UntilExit and Forever, but made only by `object()` or `instance()`: `existing()` and
    // `releaseIfBuilt()` before then construct nothing (a teardown or a frame step before the
    // first build makes no object, nor anything its constructor loads).
    UntilExitOnUse,
    ForeverOnUse,
};

// What Life reaches of a panel: its constructor, build, release and flags, which a panel keeps
// private and opens to this one friend.
struct LifeAccess {
    template <class Panel, Keep keep>
    static Panel& one() {
        if constexpr (keep == Keep::Forever || keep == Keep::ForeverOnUse) {
            static Panel* panel = made<Panel>() = new Panel();
            return *panel;
        } else {
            static Panel panel;
            made<Panel>() = &panel;
            return panel;
        }
    }
    // The object once `one()` has made it, else null.
    template <class Panel>
    static Panel*& made() {
        static Panel* panel = nullptr;
        return panel;
    }
    template <class Panel>
    static void init(Panel& panel) {
        if constexpr (requires { Panel::kBuildStep; })
            (panel.*Panel::kBuildStep)();
        else
            panel.init();
    }
    template <class Panel>
    static void unInit(Panel& panel) {
        if constexpr (requires { Panel::kReleaseStep; })
            (panel.*Panel::kReleaseStep)();
        else
            panel.unInit();
    }
    // Whether the panel offers a build (the world's entry step's default).
    template <class Panel>
    static constexpr bool builds() {
        return requires {
            Panel::kBuildStep;
        }
        || requires(Panel & panel) {
            panel.init();
        };
    }
    // Whether the panel offers a release (the world's leave step's default).
    template <class Panel>
    static constexpr bool releases() {
        return requires {
            Panel::kReleaseStep;
        }
        || requires(Panel & panel) {
            panel.unInit();
        };
    }
    template <class Panel>
    static bool rootGone(Panel& panel) {
        if constexpr (requires { panel.rootGone(); })
            return panel.rootGone();
        else
            return !panel.getRoot();
    }
    template <class Panel>
    static void dropGoneRoot(Panel& panel) {
        if constexpr (requires { panel.dropGoneRoot(); })
            panel.dropGoneRoot();
        else
            unInit(panel);
    }
    template <class Panel>
    static bool failed(const Panel& panel) {
        if constexpr (requires { panel.m_failed; })
            return panel.m_failed;
        else
            return false;
    }
};

template <class Panel, Rebuild rebuild = Rebuild::Never, Keep keep = Keep::UntilExit>
class Life {
public:
    // The panel the accessors below are of (a class off the base has none).
    using LifePanel = Panel;
    // The one object, built or not: the model state that messages fill before its layout.
    static Panel& object() { return LifeAccess::one<Panel, keep>(); }
    // The object once built, else null; never builds it.
    static Panel* existing() {
        Panel* panel = asked();
        if (!panel || !built(*panel)) return nullptr;
        if constexpr (rebuild == Rebuild::WhenRootGoneOnAsk) {
            if (LifeAccess::rootGone(*panel)) {
                LifeAccess::dropGoneRoot(*panel);
                return nullptr;
            }
        }
        return panel;
    }
    // The object, built first when it is not.
    static Panel* instance() {
        Panel& panel = object();
        if constexpr (rebuild != Rebuild::Never) {
            if (built(panel) && LifeAccess::rootGone(panel)) LifeAccess::dropGoneRoot(panel);
        }
        if (!built(panel) && !LifeAccess::failed(panel)) LifeAccess::init(panel);
        return &panel;
    }
    // Released when built; nothing otherwise (the in-game teardown).
    static void releaseIfBuilt() {
        Panel* panel = asked();
        if (panel && built(*panel)) LifeAccess::unInit(*panel);
    }

protected:
    // A panel made on use answers null once destroyed among the exit handlers.
    ~Life() {
        if constexpr (keep == Keep::UntilExitOnUse) {
            if (LifeAccess::made<Panel>() == static_cast<Panel*>(this)) LifeAccess::made<Panel>() = nullptr;
        }
    }

    bool m_initialised = false;

private:
    // The object for a step that only asks: made now, unless it is made on use only.
    static Panel* asked() {
        if constexpr (keep == Keep::UntilExitOnUse || keep == Keep::ForeverOnUse)
            return LifeAccess::made<Panel>();
        else
            return &object();
    }
    static bool built(const Panel& panel) {
        // A flag of the panel's own under the same name would hide this one.
        static_assert(std::is_same_v<decltype(&Panel::m_initialised), bool Life::*>,
                      "the panel keeps Life's m_initialised, not one of its own");
        return panel.m_initialised;
    }
};

}  // namespace panelroot
