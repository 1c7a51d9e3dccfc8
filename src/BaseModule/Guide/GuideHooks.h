#pragma once
// What the guide asks of the panels above it (what it only tells them goes through
// guideEvents(), GuideEvents.h).

#include <functional>

class UI;

struct GuideModuleHooks {
    // Whether the bag's main page exists.
    std::function<bool()> hasBagPage;  // owner: src/gameui/Item/ItemBag
    // The bag cell showing an item (the page scrolls to it); null when the bag lacks the item.
    std::function<UI*(int itemId)> bagCellOfItem;  // owner: src/gameui/Item/ItemBag
};
