/*
 * Provides a page that stays hidden: showing does nothing, and existing returns null even after
 * instance.
 */
#include "gameui/FieldBossUi/FieldBossUi.h"

FieldBossUi* FieldBossUi::instance() {
    static FieldBossUi page;
    return &page;
}
FieldBossUi* FieldBossUi::existing() {
    return nullptr;
}
void FieldBossUi::releaseIfBuilt() {}
void FieldBossUi::setVisible(bool) {}
bool FieldBossUi::isVisible() const {
    return false;
}
void onClickGoahead(UI*, void*) {}
