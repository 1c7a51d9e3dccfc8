// The insert panel: emoticons, bag items and the history page.
#include "game/Chat/Chat.h"

void CChat::switchInsertUIPage(InsertUIType) {}
void CChat::UpdateInsertItemUI() {}
void CChat::onInsertItemCellSelect(int) {}
void onInsertBtnUp(UI*, void*) {}
void onInsertUICloseBtnUp(UI*, void*) {}
void onSwitchInsertUIBtnDown(UI*, void*) {}
void onInsertItemCellUp(UI*, void*) {}
void onExpressionSpriteUp(UI*, void*) {}
void onInsertAddressBtnUP(UI*, void*) {}
