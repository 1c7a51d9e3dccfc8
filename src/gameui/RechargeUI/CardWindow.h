#pragma once
// The card window "ZZJL_Back.ui": the month-card page and the supreme-card page.

class CYueKaZhiZunKaBack {
public:
    static CYueKaZhiZunKaBack* instance();
    void ShowUI(bool show);
    // 0 the month-card page, 1 the supreme-card page.
    void SwichPage(int page);
    void UnInit();
};

class CZhiZunCard {
public:
    static CZhiZunCard* instance();
    void ShowUI(bool show);
};
