#pragma once
// A step of the world's life that a panel or a module names in its own header, under the phase's
// name (`using LeaveStep = panelroot::Step<&Variant::Uninitialize, panelroot::When::Always>;`):
// what runs, and on which object. The life table (gameui/WorldLife) holds only the order. Panels
// take their accessors from UI/UI/PanelLife.h; a module keeps its own and names its steps here.

#include <type_traits>

namespace panelroot {

// When a step of the world's life runs.
enum class When {
    // Only once built (`existing()`): nothing before the build or after the release; for a
    // module the scene owns, only while there is one (`current()`).
    Built,
    Always,      // on the one object, built or not (`object()`)
    BuildFirst,  // built first when it is not (`instance()`)
};

// One step a panel or a module names in its header: one of its methods (taking the frame time or nothing)
// and when it runs, or a static function of its own, which runs as it is.
template <auto method, When when = When::Built>
struct Step {
    static constexpr auto kMethod = method;
    static constexpr When kWhen = when;
};

template <class T>
struct IsStep : std::false_type {};
template <auto method, When when>
struct IsStep<Step<method, when>> : std::true_type {};

// The class a step belongs to.
template <class S>
struct StepOwner;
template <auto method, When when>
struct StepOwner<Step<method, when>> {
    template <class M>
    struct Of;
    template <class M, class C>
    struct Of<M C::*> {
        using type = C;
    };
    using type = typename Of<decltype(method)>::type;
};

// The one object of a class a step reaches: a class on Life through its accessors; a class off
// it (a module, a manager, a table) through its own accessor, whatever its spelling.
template <class T>
T* pointerTo(T* p) {
    return p;
}
template <class T>
T* pointerTo(T& r) {
    return &r;
}
template <class Owner>
auto* theOne() {
    if constexpr (requires { Owner::instance(); })
        return pointerTo(Owner::instance());
    else if constexpr (requires { Owner::Instance(); })
        return pointerTo(Owner::Instance());
    else if constexpr (requires { Owner::getInstance(); })
        return pointerTo(Owner::getInstance());
    else if constexpr (requires { Owner::Instace(); })
        return pointerTo(Owner::Instace());
    else
        return pointerTo(Owner::get());
}
template <class Owner, When when>
Owner* stepTarget() {
    if constexpr (when == When::Built) {
        if constexpr (requires { Owner::existing(); })
            return Owner::existing();
        else
            return Owner::current();
    } else if constexpr (when == When::Always && requires { Owner::object(); }) {
        return &Owner::object();
    } else {
        return theOne<Owner>();
    }
}

// The one method of an overloaded name that takes the frame time:
// `Step<panelroot::frameMethod(&CMy::update)>`.
template <class C>
constexpr auto frameMethod(void (C::*method)(float)) {
    return method;
}

}  // namespace panelroot
