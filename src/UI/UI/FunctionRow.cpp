/*
 * Keeps one shared instance and works out the row's state from its button on each call.
 */
#include "UI/UI/FunctionRow.h"

#include "UI/UI/UI.h"

FunctionRow& FunctionRow::get() {
    static FunctionRow row;
    return row;
}

int FunctionRow::functionRowState() const {
    if (!m_first) return 0;
    return m_first->isVisible() ? 1 : 2;
}
