#pragma once
// The life of the world's panels and modules, as one ordered table of steps (WorldLife.cpp):
// what each does when the world is entered, on each frame of the world, on each frame of the
// main screen and when the world is left, and the line by which each panel adds its main-menu
// buttons; beside it, the panel function lines (the window each NPC's talk or quest moment
// opens). The in-game state and the main screen walk it, and tests and benchmarks that build the
// world's panels leave it the same way. A panel names its own step for each phase in its header
// (`using LeaveStep = panelroot::Step<&CMyPanel::unInit, panelroot::When::Always>;`, see
// UI/UI/PanelLife.h); the table holds only the order, one `step<CMyPanel>(WorldPhase::Leave)` a
// line, in the place the order of the world gives it.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "UI/UI/PanelLife.h"
#include "common/Events/ModelEvents.h"

enum class WorldPhase {
    Enter,        // the in-game state's entry: the effects, the registry and the main screen, then the panels
    Frame,        // each frame of the world while no loading screen is up
    ScreenFrame,  // each frame of the main screen (CGameMainUI::update)
    Leave,        // the in-game state's end, before the UI layer is emptied
    MenuButtons,  // once, before the main menu's first look-up: the panels add their buttons
    Listen,       // once, with the game's wiring: modules join the models' events for the run
    MapLoaded,    // a loading screen of the world ended: the entry's and each map change's
};

// Which frame time a step gets: the plain one, or the slow-motion one (the scene's slow
// scenes scale it) that the map and the actors run on.
enum class WorldClock { Plain, SlowMotion };

struct WorldStep {
    WorldPhase phase;
    const char* module;  // the class or module the step belongs to
    void (*run)(float dt);
    WorldClock clock = WorldClock::Plain;
    // False for a token whose panel takes no part in its phase (the table refuses it). A flag
    // of its own, as a compiler with sanitizers does not compare function pointers in constant
    // expressions.
    bool takesPart = true;
};

// A main-menu button of a panel: its id (the menu table's "buttonID") and what a tap opens.
struct MenuButton {
    int buttonId;
    const char* module;
    void (*open)();
};

namespace worldlife {

// The table, in its order.
const WorldStep* steps(std::size_t* count);
// Runs every step of one phase, in table order (dt is 0 outside the frames); a slow-motion step
// gets slowDt, every other step dt.
void run(WorldPhase phase, float dt, float slowDt);
inline void run(WorldPhase phase, float dt = 0.f) {
    run(phase, dt, dt);
}
// Called before each step that runs, with the time it gets (tests record the order); null for none.
void setStepObserver(void (*observer)(const WorldStep& step, float dt));
// A panel's main-menu button (a second one with the same id replaces the first).
void addMenuButton(int buttonId, const char* module, void (*open)());
// The main-menu button with this id, or null.
const MenuButton* menuButton(int buttonId);
// What the Listen steps subscribe: the listeners of the panels that act on the models' events
// whether or not they are built (a popup, a reminder, a countdown).
ModelSubscriptions& listening();
// Leaves what the Listen steps joined and runs them again, in table order, then registers the
// panel function lines (the game's wiring calls it once; a second call changes nothing).
void listen();
// Registers the table's panel function lines (panelfunctions): the windows the NPCs' talks and
// the quests' moments open.
void addPanelFunctions();

}  // namespace worldlife

namespace worldlife {

namespace detail {

template <class T>
constexpr std::string_view prettyName() {
    return __PRETTY_FUNCTION__;
}
// The class name of T, as the table's lines name their module.
template <class T>
struct ModuleName {
    static constexpr std::string_view full = prettyName<T>();
    static constexpr std::size_t begin = full.find("T = ") + 4;
    static constexpr std::size_t end = full.find_first_of(";]", begin);
    static constexpr std::array<char, end - begin + 1> text = [] {
        std::array<char, end - begin + 1> a{};
        for (std::size_t i = 0; i < end - begin; ++i) a[i] = full[begin + i];
        return a;
    }();
};

template <class T>
struct ModuleOf {
    using type = T;
};
template <auto method, panelroot::When when>
struct ModuleOf<panelroot::Step<method, when>> {
    using type = typename panelroot::StepOwner<panelroot::Step<method, when>>::type;
};

// What a token of T runs in `phase`: the step T names for it, else the phase's default (entered
// by `instance()`, left by `releaseIfBuilt()`, its menu buttons and its listeners by their
// static functions, a `ListenStep` for a class that listens through another); null when T takes
// no part in it.
struct Runner {
    void (*run)(float) = nullptr;
    bool takesPart = false;
};

template <class T, WorldPhase phase>
constexpr Runner runnerFor() {
    using panelroot::runStep;
    if constexpr (panelroot::IsStep<T>::value) {
        return Runner{&runStep<typename ModuleOf<T>::type, T>, true};
    } else if constexpr (phase == WorldPhase::Enter) {
        if constexpr (requires { typename T::EnterStep; })
            return Runner{&runStep<T, typename T::EnterStep>, true};
        else if constexpr (requires { T::instance(); } &&
                           (!panelroot::onLife<T>() || panelroot::LifeAccess::builds<T>()))
            return Runner{[](float) { T::instance(); }, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::Frame) {
        if constexpr (requires { typename T::FrameStep; })
            return Runner{&runStep<T, typename T::FrameStep>, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::ScreenFrame) {
        if constexpr (requires { typename T::ScreenFrameStep; })
            return Runner{&runStep<T, typename T::ScreenFrameStep>, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::Leave) {
        if constexpr (requires { typename T::LeaveStep; })
            return Runner{&runStep<T, typename T::LeaveStep>, true};
        else if constexpr (requires { T::releaseIfBuilt(); } &&
                           (!panelroot::onLife<T>() || panelroot::LifeAccess::releases<T>()))
            return Runner{[](float) { T::releaseIfBuilt(); }, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::MenuButtons) {
        if constexpr (requires { T::addMenuButtons(); })
            return Runner{[](float) { T::addMenuButtons(); }, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::Listen) {
        if constexpr (requires { typename T::ListenStep; })
            return Runner{&runStep<T, typename T::ListenStep>, true};
        else if constexpr (requires { T::listenToModels(); })
            return Runner{[](float) { T::listenToModels(); }, true};
        else
            return Runner{};
    } else if constexpr (phase == WorldPhase::MapLoaded) {
        if constexpr (requires { typename T::MapLoadedStep; })
            return Runner{&runStep<T, typename T::MapLoadedStep>, true};
        else
            return Runner{};
    } else {
        return Runner{};
    }
}

}  // namespace detail

// One line of the table: the panel (or one of its named steps, for a panel with several in one
// phase) and the phase it takes part in. The table's check refuses a line whose panel names no
// step for the phase.
template <class T>
constexpr WorldStep step(WorldPhase phase, WorldClock clock = WorldClock::Plain) {
    detail::Runner run;
    switch (phase) {
        case WorldPhase::Enter:
            run = detail::runnerFor<T, WorldPhase::Enter>();
            break;
        case WorldPhase::Frame:
            run = detail::runnerFor<T, WorldPhase::Frame>();
            break;
        case WorldPhase::ScreenFrame:
            run = detail::runnerFor<T, WorldPhase::ScreenFrame>();
            break;
        case WorldPhase::Leave:
            run = detail::runnerFor<T, WorldPhase::Leave>();
            break;
        case WorldPhase::MenuButtons:
            run = detail::runnerFor<T, WorldPhase::MenuButtons>();
            break;
        case WorldPhase::Listen:
            run = detail::runnerFor<T, WorldPhase::Listen>();
            break;
        case WorldPhase::MapLoaded:
            run = detail::runnerFor<T, WorldPhase::MapLoaded>();
            break;
    }
    return {phase, detail::ModuleName<typename detail::ModuleOf<T>::type>::text.data(), run.run, clock,
            run.takesPart};
}

// A line of a module known by another name than its class (a table the game reaches through a
// macro of its own): the class's step for the phase, under that name.
template <class T>
constexpr WorldStep step(WorldPhase phase, const char* module, WorldClock clock = WorldClock::Plain) {
    WorldStep line = step<T>(phase, clock);
    line.module = module;
    return line;
}

// A line that runs a free function (taking the frame time or nothing) under a module's name: the
// listeners that belong to no one class.
template <auto function>
constexpr WorldStep call(WorldPhase phase, const char* module, WorldClock clock = WorldClock::Plain) {
    void (*run)(float) = [](float dt) {
        if constexpr (std::is_invocable_v<decltype(function), float>)
            function(dt);
        else
            function();
    };
    return {phase, module, run, clock, true};
}

}  // namespace worldlife
