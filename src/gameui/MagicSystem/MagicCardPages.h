#pragma once
// The magic-card pages of the magic-weapon window: the equip page, the recast page and the
// card upgrade window.
class UI;

class CMagicCardEquipUI {
public:
    static CMagicCardEquipUI* instance();
    UI* getUI();
    void updateUI();
    void onShow(bool show);
    void uninit();
};

class CMagicCardRecastUI {
public:
    static CMagicCardRecastUI* instance();
    UI* getUI();
    void updateUI();
    void uninit();
};

class CMagicCardUpgradeUI {
public:
    static CMagicCardUpgradeUI* instance();
    void init();
    void unInit();
    void open(int cardId);
    void close();
};
