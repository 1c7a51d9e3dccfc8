// Placeholders until the colourful sale event is built.
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"

CBinFengHuoDongUI* CBinFengHuoDongUI::instance() {
    static CBinFengHuoDongUI ui;
    return &ui;
}
void CBinFengHuoDongUI::ShowUI(bool) {}
void CBinFengHuoDongUI::UpdateInfo() {}
void CBinFengHuoDongUI::UnInit() {}
void BinFengHuoDongUIPageData::UpdateItemIcon(UI*, int, int) {}
