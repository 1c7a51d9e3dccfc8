// Placeholders until the VIP window, the gift strip and the level gift are built.
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"

// Created on the first call and shared by all callers; the empty methods below keep no state.
VIPZORUI* VIPZORUI::Instance() {
    static VIPZORUI ui;
    return &ui;
}
void VIPZORUI::IsShowUI(bool, int) {}
void VIPZORUI::update(float) {}
void VIPZORUI::unInit() {}
void OnBtnSlelectItem(UI*, void*) {}

CGiftShortUI* CGiftShortUI::instance() {
    static CGiftShortUI ui;
    return &ui;
}
void CGiftShortUI::init() {}
void CGiftShortUI::unInit() {}
// UpdateMessage::remindOnLevelUp calls this after adding its icon; with the empty body only the
// icon appears.
void CGiftShortUI::SetShortShowAnimation(int, int, bool) {}
// Constantly false, as is the next one, so a condition on either gift does not hold.
bool CGiftShortUI::IsCanGetCommentGift() {
    return false;
}
bool CGiftShortUI::IsCanFBAgree() {
    return false;
}

CLevelGiftUI* CLevelGiftUI::instance() {
    static CLevelGiftUI ui;
    return &ui;
}
void CLevelGiftUI::init() {}
void CLevelGiftUI::unInit() {}
void CLevelGiftUI::show(bool) {}
void CLevelGiftUI::updateUI() {}
