#pragma once
// The companion-personality page (heart talks, the two axes and their chart), its dungeon window
// and the buff tooltip.

class UI;
struct BuffData;
struct ItemData;

class CLRCharacter {
public:
    static CLRCharacter* instance();
    void UnInit();
    void ShowLRCharacterUI(bool show);
    void UpdateInfo();
    void Update(float dt);
    // Whether the hero has passed the map.
    bool isShowTong(int mapId) const;
};

class CLRCharacterFB {
public:
    static CLRCharacterFB* instance();
    void UnInit();
};

class CBuffTips {
public:
    static CBuffTips* instance();
    void UnInit();
    void Show(bool show, const BuffData* buff, UI* anchor);
};

// The tooltip of an item row beside the widget; nothing for null.
void gShowLRItemTip(UI* anchor, void* itemRow);
