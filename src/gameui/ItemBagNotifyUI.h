#pragma once

#include "UI/UI/PanelLife.h"
// The main screen's use-all notice ("GetMoney.ui"): shown while the bag holds gift cards (use
// type 16) or coin bags (use type 10); a tap asks whether to use all of them at once.
class UI;
enum enMSG : int;

class ItemBagNotifyUI : public panelroot::Life<ItemBagNotifyUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "GetMoney.ui";
    static constexpr int kGiftCards = 16, kCoinBags = 10;

    void init();
    void uninit();
    // Opens the notice for the kind the bag holds, closes it when that kind is gone.
    void Update(float dt);
    void Show(bool open);
    void setImage(int kind);
    // Some bag cell shows an item of that use type.
    bool CanNotify(int useType) const;

    bool isShown() const { return m_shown; }
    int getKind() const { return m_kind; }
    UI* getRoot() const { return m_root; }

private:
    ItemBagNotifyUI() = default;
    UI* m_root = nullptr;
    bool m_shown = false;
    int m_kind = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&ItemBagNotifyUI::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&ItemBagNotifyUI::uninit, panelroot::When::Always>;
};

// The notice's tap: user data = the use-all kind (1 gift cards, 2 coin bags).
void UseItemNeedShow(UI* widget, void* useAllKind);
// The question's answer: YES sends the use-all request.
void UseItemReq(enMSG answer, void* data1, void* useAllKind);
