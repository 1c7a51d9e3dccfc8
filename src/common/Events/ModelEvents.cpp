#include "common/Events/ModelEvents.h"

namespace modelevents {

// The events are never destroyed: panels and models that are themselves statics unsubscribe in
// their destructors at exit, in an order the exit handlers do not promise.
ModelEvent<>& itemsChanged() {
    static ModelEvent<>* const s_event = new ModelEvent<>();
    return *s_event;
}

ModelEvent<>& heroRevived() {
    static ModelEvent<>* const s_event = new ModelEvent<>();
    return *s_event;
}

ModelEvent<>& moneyShown() {
    static ModelEvent<>* const s_event = new ModelEvent<>();
    return *s_event;
}

ModelEvent<int>& netStateShown() {
    static ModelEvent<int>* const s_event = new ModelEvent<int>();
    return *s_event;
}

ModelEvent<>& kickedOut() {
    static ModelEvent<>* const s_event = new ModelEvent<>();
    return *s_event;
}

}  // namespace modelevents
