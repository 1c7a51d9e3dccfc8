/*
 * Keeps a small table from function number to the routine that opens its window. Panels fill it
 * through add, and callers then ask by number; all lookups share one linear search.
 */
#include "UI/UI/PanelFunctions.h"

#include <vector>

#include "common/base/Log.h"

namespace {

struct Entry {
    int function;
    const char* panel;
    panelfunctions::Opener open;
};

std::vector<Entry>& entries() {
    static std::vector<Entry>* list = new std::vector<Entry>;
    return *list;
}

// The pointer returned is good only until the next add or clear, as a push may move the entries.
// This is why open copies the opener before calling it.
Entry* find(int function) {
    for (Entry& e : entries()) {
        if (e.function == function) return &e;
    }
    return nullptr;
}

}  // namespace

void panelfunctions::add(int function, const char* panel, Opener open) {
    if (!open) return;
    if (Entry* e = find(function)) {
        *e = Entry{function, panel, open};
        return;
    }
    entries().push_back(Entry{function, panel, open});
}

bool panelfunctions::has(int function) {
    return find(function) != nullptr;
}

const char* panelfunctions::panelOf(int function) {
    const Entry* e = find(function);
    return e ? e->panel : nullptr;
}

bool panelfunctions::open(int function) {
    const Entry* e = find(function);
    if (!e) {
        Log::GetInstance()->error_out("panel function %d: no panel opens it", function);
        return false;
    }
    // A copy: the opener may register again.
    const Opener opener = e->open;
    opener();
    return true;
}

void panelfunctions::clear() {
    entries().clear();
}
