/*
 * Centres the icon by halving the space the cell leaves around it, so a cell 75 wide puts it at x
 * 5; a null cell or a failed creation adds nothing.
 */
#include "gameui/CheatsUI/GridIcon.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"

void CreateGirdIconChild(UI* cell) {
    if (!cell) return;
    constexpr int kSize = 65;
    UIData record;
    record.name = "item";
    record.type = 0;
    record.align = 4;
    record.width = kSize;
    record.height = kSize;
    UI* icon = record.createUI();
    if (!icon) return;
    cell->addChild(icon);
    icon->setPosition((static_cast<float>(cell->getWidth()) - kSize) / 2.f,
                      (static_cast<float>(cell->getHeight()) - kSize) / 2.f);
    icon->setIgnoreTouch(true);
}
