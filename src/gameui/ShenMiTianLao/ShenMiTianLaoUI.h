#pragma once
// The prison-boss challenge: asked of the server, whose reply opens the panel.

class CShenMiTianLaoUI {
public:
    static CShenMiTianLaoUI* instance();
    static CShenMiTianLaoUI* existing();
    static void releaseIfBuilt();
    void SendToOpenShenMiTianLao();
};
