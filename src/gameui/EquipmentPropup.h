#pragma once
// The better-equipment popup: a newly gained piece that beats the worn one is offered for
// wearing at once.
class ClientItem;
class UI;

class EquipmentPropup {
public:
    static EquipmentPropup* instance();
    void init();
    void unInit();
    // Offers the item when it qualifies.
    void processItem(ClientItem* item);
    // A confirmed move of the item (it was put on, or left the bag).
    void wearResponse(ClientItem* item);
    bool isAlreadyPropup() const;
    void Update(float dt);
};
