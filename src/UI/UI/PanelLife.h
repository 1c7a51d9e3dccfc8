#pragma once
// The one object of a panel and its life, written once for every panel: a panel derives from
// `panelroot::Life<CMyPanel>`, names `panelroot::LifeAccess` a friend, and offers `init()` (its
// build, which sets `m_initialised` once the layout is up) and `unInit()` (its release, which
// clears it). A panel whose init() may find its layout missing keeps a `bool m_failed` that
// init() sets then: `instance()` does not read the layout again until the release clears it.

#include <type_traits>

namespace panelroot {

// What `instance()` does with a built panel whose root the UI manager no longer holds.
enum class Rebuild {
    Never,         // kept as built until its release
    WhenRootGone,  // released and built again (the panel offers `getRoot()`)
};

// Where the one object lives.
enum class Keep {
    UntilExit,  // a function-local static: destroyed among the exit handlers
    Forever,    // made on first use and never destroyed: nothing of it runs at exit
};

// What Life reaches of a panel: its constructor, build, release and flags, which a panel keeps
// private and opens to this one friend.
struct LifeAccess {
    template <class Panel, Keep keep>
    static Panel& one() {
        if constexpr (keep == Keep::Forever) {
            static Panel* panel = new Panel();
            return *panel;
        } else {
            static Panel panel;
            return panel;
        }
    }
    template <class Panel>
    static void init(Panel& panel) {
        panel.init();
    }
    template <class Panel>
    static void unInit(Panel& panel) {
        panel.unInit();
    }
    template <class Panel>
    static bool rootGone(Panel& panel) {
        return !panel.getRoot();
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
    // The one object, built or not: the model state that messages fill before its layout.
    static Panel& object() { return LifeAccess::one<Panel, keep>(); }
    // The object once built, else null; never builds it.
    static Panel* existing() {
        Panel& panel = object();
        return built(panel) ? &panel : nullptr;
    }
    // The object, built first when it is not.
    static Panel* instance() {
        Panel& panel = object();
        if constexpr (rebuild == Rebuild::WhenRootGone) {
            if (built(panel) && LifeAccess::rootGone(panel)) LifeAccess::unInit(panel);
        }
        if (!built(panel) && !LifeAccess::failed(panel)) LifeAccess::init(panel);
        return &panel;
    }
    // Released when built; nothing otherwise (the in-game teardown).
    static void releaseIfBuilt() {
        Panel& panel = object();
        if (built(panel)) LifeAccess::unInit(panel);
    }

protected:
    bool m_initialised = false;

private:
    static bool built(const Panel& panel) {
        // A flag of the panel's own under the same name would hide this one.
        static_assert(std::is_same_v<decltype(&Panel::m_initialised), bool Life::*>,
                      "the panel keeps Life's m_initialised, not one of its own");
        return panel.m_initialised;
    }
};

}  // namespace panelroot
