// The function-unlock announcer.
#include "gameui/OpenFunctionUi.h"

OpenFunctionUi* OpenFunctionUi::instance() {
    static OpenFunctionUi ui;
    if (!ui.m_loaded) ui.load();
    return &ui;
}

OpenFunctionUi::OpenFunctionUi() = default;
OpenFunctionUi::~OpenFunctionUi() = default;
void OpenFunctionUi::load() {
    m_loaded = true;
}
void OpenFunctionUi::unLoad() {
    m_loaded = false;
}
void OpenFunctionUi::update(float) {}

// isCanOpenPage is defined with the bag's use rules (src/gameui/Item/ItemPageUse.cpp) until the
// announcer answers it.
