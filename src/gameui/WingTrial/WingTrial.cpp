#include "gameui/WingTrial/WingTrial.h"

// Stand-in bodies; the popup and the trial window replace them.
CWingGetUI* CWingGetUI::Instace() {
    static CWingGetUI s;
    return &s;
}
void CWingGetUI::init() {}
void CWingGetUI::unInit() {}
void CWingGetUI::show(bool, int) {}
void CWingGetUI::update(float) {}

CWingTrial* CWingTrial::Instace() {
    static CWingTrial s;
    return &s;
}
void CWingTrial::init() {}
void CWingTrial::unInit() {}
void CWingTrial::show(bool) {}
