#pragma once
// The answer to a use request (802): closes the waiting overlay, unlocks the cell and tells the
// player what happened; and the guild-zone prize items, which walk the hero to the prize point.

class ClientItem;
enum enMSG : int;

// The floating tip text of a use result for the item the cell shows (null: no item), 0 for none.
int itemUseResultText(int result, const ClientItem* item);
// Rows of item type 37 are used at the guild zone's prize point.
bool isUseGuildPrizeItem(const ClientItem* item);
// The confirmation box of a guild-zone prize item: YES walks the hero to the prize point.
void AgreeToUseItemInGuildZone(enMSG answer, void* data1, void* data2);
