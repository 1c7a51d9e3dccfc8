#pragma once
// The better-equipment popup: a newly gained piece that beats the worn one is offered for
// wearing at once. One piece is shown, one more may wait; wearing flies the icon to the
// hero's portrait.
#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class ClientItem;
class ComboSFX;
class UI;
struct ItemData;

class EquipmentPropup : public panelroot::Life<EquipmentPropup> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kFlyFrames = 30;

    void init();
    void unInit();
    // Offers the item when it qualifies.
    void processItem(ClientItem* item);
    void setPropupProper(ClientItem* item);
    void showEquipmentPropup(bool show);
    // Closes the offer, or shows the queued item in its place.
    void CloseNowPropUp();
    void sendWear();
    // A confirmed move of the item (it was put on, or left the bag).
    void wearResponse(ClientItem* item);
    bool isAlreadyPropup() const;
    static int CaculateFightPoint(const ClientItem* item);
    void openFunction();
    void setTargetRealPos();
    // One step of the fly-away; every frame moves the same step whatever dt is.
    void Update(float dt);

    int getShownItem() const { return m_shownItem; }
    int getQueuedItem() const { return m_queuedItem; }
    bool isAnimating() const { return m_animating; }
    UI* getFloatingIcon() const { return m_icon; }
    ComboSFX* getFightNumber() const { return m_number; }
    // The worn piece of the same slot, null without one (or for another item type).
    static ClientItem* counterpartOf(const ItemData& row);

private:
    bool qualifies(const ClientItem& item, const ItemData& row) const;
    void hideAll();
    // The queued item takes the popup; false when none was queued or it is gone.
    bool advanceQueue();

    UI* m_root = nullptr;
    UI* m_icon = nullptr;
    UI* m_anchor = nullptr;
    ComboSFX* m_number = nullptr;
    int m_shownItem = 0;
    int m_queuedItem = 0;
    eng::Point m_home;
    eng::Point m_step;
    float m_scaleStep = 1.f / kFlyFrames;
    eng::Point m_target;
    bool m_animating = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&EquipmentPropup::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&EquipmentPropup::unInit, panelroot::When::Always>;
};

void OnPropupButtonUp(UI* button, void* data);
void OnPropupCloseButtonUp(UI* button, void* data);
void OnClickEquipIcon(UI* slot, void* data);
