#include "gameui/ZORCard/ZORCardGetUI.h"

// Stubs until the module is built.
CZORCardGetUI* CZORCardGetUI::Instace() {
    static CZORCardGetUI s;
    return &s;
}
void CZORCardGetUI::unInit() {}
void CZORCardGetUI::show(int, int, int) {}
void CZORCardGetUI::update(float) {}
