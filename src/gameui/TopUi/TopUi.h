#pragma once
// The ranking window: level, fighting power, money, tower, charm, companion, mount and friends'
// rankings on its tabs.

class UI;

class CTopUi {
public:
    static CTopUi* instance();
    static CTopUi* existing();
    static void releaseIfBuilt();
    void show(bool open);
    bool isShow() const;
};

// The tower tab (user value 3): asks for the tower ranking.
void BtnOnEnterZXTTop(UI* button, void* data);
