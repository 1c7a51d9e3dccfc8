#pragma once
// What the guide asks of the panels and the scene above it (what it only tells them goes
// through guideEvents(), GuideEvents.h).

#include <functional>

class NavigationModule;
class UI;

struct GuideModuleHooks {
    // The hero's navigation module; null without a scene.
    std::function<NavigationModule*()> heroNavigation;  // owner: src/common/GameScene
    // Whether the bag's main page exists.
    std::function<bool()> hasBagPage;  // owner: src/gameui/Item/ItemBag
    // The bag cell showing an item (the page scrolls to it); null when the bag lacks the item.
    std::function<UI*(int itemId)> bagCellOfItem;  // owner: src/gameui/Item/ItemBag
};
