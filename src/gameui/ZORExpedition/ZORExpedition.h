#pragma once
// The companion expedition: stages, companion selection, matched fights and the fight map.

class CZORExpedition {
public:
    static CZORExpedition* instance();
    void UnInit();
    void update(float dt);
    void UpdateCurPage();
    // Asks the server to open the window: false its first view, true its second.
    void SendToOpen(bool second);
    // Hides or restores the expedition map's shielding.
    void PingBi(bool on);
};
