#pragma once
// What the weekly task's two confirmation dialogs share: the layout with a confirm button
// ("button31", tag 0), a close button ("button32", tag 1) and a "don't ask again" box ("dot11",
// tag 2, its tick "dot21"). The tick lasts until the in-game state is left.

#include <string>

class UI;

class ZhouHuanRenWuDialog {
public:
    enum { kConfirm = 0, kClose = 1, kTick = 2 };

    // Opens or closes the root through the panel animations, nothing else.
    void ShowUI(bool visible);
    void ChangeTiShi();
    bool GetTishi() const { return m_dontAsk; }
    UI* getRoot() const { return m_root; }

protected:
    explicit ZhouHuanRenWuDialog(const char* file) : m_file(file) {}
    virtual ~ZhouHuanRenWuDialog() = default;
    // Builds the dialog from its layout, the tick cleared; false without it (the dialog stays
    // unbuilt and the next use retries).
    bool build(void (*callback)(UI*, void*));
    // The click callbacks' common part: the button's tag on this dialog.
    void clicked(UI* ui);
    virtual void confirm() = 0;

private:
    std::string m_file;
    bool m_dontAsk = false;
    UI* m_tick = nullptr;
    UI* m_root = nullptr;
};
