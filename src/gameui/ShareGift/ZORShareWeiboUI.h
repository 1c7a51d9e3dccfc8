#pragma once
// The sharing gift window: three reward items with their texts; it opens at most once per
// character and remembers, in the stored user defaults, that it was shown or closed.
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

class ZORShareWeiboUI : public panelroot::Life<ZORShareWeiboUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void generateGiftUI(UI* frame);
    void show(bool open);
    void btnAction(int tag);
    void unInit();
    UI* getRoot() const { return m_root; }
    // The stored key of the current character: its server and role id, never a player-chosen
    // text, so that no name can collide with another setting.
    static std::string storedKey();
    // The reward item of frame tag 0, 1 or 2; 0 for any other tag.
    static int rewardItem(int tag);

private:
    ZORShareWeiboUI() = default;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&ZORShareWeiboUI::unInit, panelroot::When::Always>;
};

void onBtnClick_WeiBoCancel(UI* widget, void* data);
void onBtnClick_YesFun(UI* widget, void* data);
void onBtnClick_Prize(UI* widget, void* data);
