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

bool isCanOpenPage(int position) {
    // Until the announcer runs, every function counts as open.
    (void)position;
    return true;
}
