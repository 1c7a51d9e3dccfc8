#pragma once
// The gift shortcut strip: shortcuts to the VIP window, the level gift, the growth guide, the
// survey, phone binding and the other gift windows, with level covers and glows.
#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class UIAnimation;

struct GiftShortData {
    UI* button = nullptr;
    UI* cover = nullptr;
    UIAnimation* highlight = nullptr;
    bool highlightOn = false;
    int neededLevel = 0;
    std::string image;
};

class CGiftShortUI : public panelroot::Life<CGiftShortUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kGroup0 = 9;
    static constexpr int kGroup1 = 2;
    virtual ~CGiftShortUI() = default;
    void init();
    void unInit();
    void show(bool show);
    // Sets the highlight of shortcut `index` of `group` (group 0: 0 to 8, group 1: 0 to 1) and
    // redraws the strip; other values are ignored.
    void SetShortShowAnimation(int group, int index, bool on);
    void SetShortNeedLevel(int group, int index, int level);
    void SetShowButton(int group, int index, bool visible);
    void UpdateUI();
    void OnShortBtnCheck(int group, int index);
    // The shortcut, or null for a pair outside the groups.
    GiftShortData* shortcut(int group, int index);
    UI* getRoot() const { return m_root; }
    static bool IsCanGetCommentGift();
    static bool IsCanFBAgree();
    // The rating and like prompts have no action in this edition.
    static void OnComment() {}
    static void OnFBAgree() {}

private:
    CGiftShortUI() = default;
    void buildGroup(UI* scroll, int group);
    UI* m_root = nullptr;
    GiftShortData m_group0[kGroup0];
    GiftShortData m_group1[kGroup1];
    UI* m_scroll1 = nullptr;
    UI* m_scroll2 = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGiftShortUI::unInit, panelroot::When::Always>;
};

void OnGiftShortBtnUP(UI* widget, void* data);
void OnGiftShortBtnCloseBtnUP(UI* widget, void* data);
