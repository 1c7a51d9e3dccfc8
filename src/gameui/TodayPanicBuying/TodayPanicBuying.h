#pragma once
// Today's limited sale window.

class CTodayPanicBuying {
public:
    static CTodayPanicBuying* instance();
    // May pop the window up at a trigger point (4: closing the welfare centre).
    void RandomOpenUI(int trigger);
    void UnInit();
};
