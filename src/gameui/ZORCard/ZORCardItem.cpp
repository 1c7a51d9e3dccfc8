#include "gameui/ZORCard/ZORCardItem.h"

// Stubs until the module is built.
CZORCardItem::CZORCardItem() {}
CZORCardItem::~CZORCardItem() {}
void CZORCardItem::setData(int, const PlayerPetData*) {}
void CZORCardItem::setSelect(bool) {}
