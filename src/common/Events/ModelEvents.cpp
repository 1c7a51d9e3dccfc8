#include "common/Events/ModelEvents.h"

namespace modelevents {

ModelEvent<>& itemsChanged() {
    static ModelEvent<> s_event;
    return s_event;
}

ModelEvent<>& heroRevived() {
    static ModelEvent<> s_event;
    return s_event;
}

ModelEvent<>& moneyShown() {
    static ModelEvent<> s_event;
    return s_event;
}

}  // namespace modelevents
