#pragma once
// The card level-up and break-through window, its put-in-materials window and the material count
// picker.

class CZORCardLevelUpUI {
public:
    static CZORCardLevelUpUI* instance();
    void UnInit();
    void ShowUI(bool show);
    void Update(float dt);
    void UpdateInfo();
    // True when the experience animation has caught up with the card's level.
    bool isAddExp() const;
    // The last request sent was a break-through.
    bool isBreakSent() const;
    // A refused request leaves the buttons live again.
    void clearBreakSent();
    void SetAnimStart();
};

class CZORCardLevelFangRuCaiLiaoUI {
public:
    static CZORCardLevelFangRuCaiLiaoUI* instance();
    void UnInit();
};

class CZORCardLevelNumMaxUI {
public:
    static CZORCardLevelNumMaxUI* instance();
    void UnInit();
    void Update(float dt);
};
