#pragma once
// Shared by the gift windows: the tooltip of a reward item and its row for the hero's camp.

class UI;
struct ItemData;

namespace giftui {

// The row to show for a reward: hero equipment becomes the piece of the hero's camp (null when
// the camp has none); anything else stays.
const ItemData* campRow(const ItemData* row);
// Equipment opens the equipment tooltip beside `frame` and, with `compare`, the worn piece of the
// same slot next to it; other items the item tooltip over the frame's screen rectangle.
void showRewardTips(const ItemData& row, UI* frame, bool compare);

}  // namespace giftui
