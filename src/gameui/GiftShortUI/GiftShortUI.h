#pragma once
// The gift shortcut strip: shortcuts to the VIP window, the level gift, the growth guide, the
// survey, phone binding and the other gift windows, with their glows.

class CGiftShortUI {
public:
    static CGiftShortUI* instance();
    void init();
    void unInit();
    // Sets the highlight of shortcut `index` of `group` (group 0: 0 to 8, group 1: 0 to 1) and
    // redraws the strip; other values are ignored.
    void SetShortShowAnimation(int group, int index, bool on);
    static bool IsCanGetCommentGift();
    static bool IsCanFBAgree();
};
