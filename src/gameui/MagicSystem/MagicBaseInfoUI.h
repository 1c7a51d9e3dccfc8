#pragma once
// The base-info page of the magic-weapon window.
class UI;

class CMagicBaseInfoUI {
public:
    static CMagicBaseInfoUI* instance();
    UI* getUI();
    void updateUI(float);
    void onClose();
    void uninit();
};
