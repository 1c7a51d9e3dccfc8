#pragma once

#include "UI/UI/PanelLife.h"
// The card window "ZZJL_Back.ui": the month-card page and the supreme-card page
// ("ZZJL_Zunxiangka.ui"), which shows the card's daily award and buys or claims it.

class UI;
namespace pk {
struct GS2U_ResponsePlayerEnjoyCardInfo;
}

enum CYueKaZhiZunKaBackType {
    CYueKaZhiZunKaBackType_YueKa = 0,
    CYueKaZhiZunKaBackType_ZhiZunKa = 1,
};

class CYueKaZhiZunKaBack : public panelroot::Life<CYueKaZhiZunKaBack> {
    friend struct panelroot::LifeAccess;

public:
    void ShowUI(bool show);
    // 0 the month-card page, 1 the supreme-card page.
    void SwichPage(int page);
    // Shows or hides the supreme-card tab.
    void isOpenZhunXiang(bool open);
    void UnInit();
    UI* getRoot() const { return m_root; }

    static void CYueKaZhiZunKaBackBtn(UI* widget, void* data);

private:
    CYueKaZhiZunKaBack() = default;
    void Init();
    static constexpr auto kBuildStep = &CYueKaZhiZunKaBack::Init;
    static constexpr auto kReleaseStep = &CYueKaZhiZunKaBack::UnInit;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CYueKaZhiZunKaBack::UnInit, panelroot::When::Always>;
};

class CZhiZunCard : public panelroot::Life<CZhiZunCard> {
    friend struct panelroot::LifeAccess;

public:
    // Asks the server for the card state (also when hiding) and shows or hides the page.
    void ShowUI(bool show);
    void UpdateInfo(const pk::GS2U_ResponsePlayerEnjoyCardInfo* info);
    void UnInit();
    UI* getRoot() const { return m_root; }

    static void CZhiZunCardBtnFun(UI* widget, void* data);

private:
    CZhiZunCard() = default;
    void Init();
    static constexpr auto kBuildStep = &CZhiZunCard::Init;
    static constexpr auto kReleaseStep = &CZhiZunCard::UnInit;
    UI* m_root = nullptr;
};
