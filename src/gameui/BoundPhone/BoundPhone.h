#pragma once
// The phone-binding window.

class CBoundPhone {
public:
    static CBoundPhone* instance();
    void show(bool show);
    void unInit();
};
