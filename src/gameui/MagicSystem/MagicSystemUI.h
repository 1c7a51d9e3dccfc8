#pragma once
// The magic-weapon window ("Artifact.ui"): keeper of the magic weapon's state (level,
// experience, cards) for its three pages.
#include <map>
#include <memory>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct CMagicWeaponData;

class CMagicSystemUI : public panelroot::Life<CMagicSystemUI> {
    friend struct panelroot::LifeAccess;

public:
    struct SCardInfo {
        bool active = false;
        int progress = 0;
    };

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();
    void init();
    void unInit();
    void open(int page);
    void close();
    void setPage(int page);
    void initPage(int page);
    void updateTabStatus(int page);
    static void onClick(UI* widget, void* data);
    void onBtnCloseClick(UI* widget, void* data);
    void onBtnTabClick(UI* widget, void* data);
    void onRecv_MagicInfo(pk::GS2U_TrumpDetail* msg);
    void onRecv_TrumpNewExp(pk::GS2U_TrumpNewExp* msg);
    void playerVariant_Trump_Exp_MaxChanged();
    pk::GS2U_TrumpDetail* getMagicInfo() const { return m_info.get(); }
    CMagicWeaponData* getCurMagicWeaponData() const { return m_levelRow; }
    bool isActive(int cardId) const;
    int getProgress(int cardId) const;
    bool isOpen() const { return m_open; }
    int getPage() const { return m_page; }
    UI* getRoot() const { return m_root; }
    UI* getPageUI(int page) const { return page >= 0 && page < 3 ? m_pages[page] : nullptr; }
    ~CMagicSystemUI();

private:
    CMagicSystemUI();
    void refreshPage(int page);
    UI* m_root = nullptr;
    UI* m_pages[3] = {};
    int m_page = 0;
    bool m_open = false;
    std::unique_ptr<pk::GS2U_TrumpDetail> m_info;
    CMagicWeaponData* m_levelRow = nullptr;
    std::map<int, SCardInfo> m_cards;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMagicSystemUI::unInit, panelroot::When::Always>;
};

// Builds a free-standing, autoreleased widget holding one child per record of a layout file.
UI* getUIByName(const char* name);
