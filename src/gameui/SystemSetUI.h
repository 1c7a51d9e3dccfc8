#pragma once
// The settings panel ("OptionUIBase.ui"): it edits the player's game settings (GameSettings,
// game/Settings) and draws them, redrawing on the settings' events while it is built.

#include "UI/UI/PanelLife.h"
#include "UI/UI/UISlider.h"
#include "common/Events/ModelEvents.h"
#include "common/Singleton.h"
#include "game/Settings/GameSettings.h"

class UI;
class UISlider;

// Panel pages; 5 and 6 belong to automatic play.
enum ESetPanelType {
    SetPanel_Function = 1,
    SetPanel_Shield = 2,
    SetPanel_Account = 3,
    SetPanel_WeiBo = 4,
    SetPanel_HangUpSetting = 5,
    SetPanel_HangUp = 6,
};

class CSystemSetUI : public Singleton<CSystemSetUI, Tag_Singleton_Auto>, public ISliderEventHandler {
    friend class Singleton<CSystemSetUI, Tag_Singleton_Auto>;

public:
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    static constexpr const char* kPanelFile = "OptionUIBase.ui";

    // Clears the settings (their values, not the server form) and the widgets, and leaves the
    // settings' events: the in-game state's end.
    void Uninitialize();

    // ---- the panel ----
    void load();
    void show(bool open);
    void updateBasePanel(int page);
    virtual int getCurPanelType() const { return m_iCurPanel; }
    virtual void setCurPanelType(int page) { m_iCurPanel = page; }
    void updateUI();
    void updateFunUI();
    void updateShieldUI();
    void updateWeiBoUI() {}
    void HandleSliderEvent(UI* slider, SliderEventType type) override;
    void cancel();
    void showChangeLanguage(bool open);

    UI* getPage(int page) const;
    UISlider* getMusicSlider() const { return m_pBgSlider; }
    UISlider* getEffectSlider() const { return m_pEffectSlider; }
    UISlider* getLimitSlider() const { return m_pLimitSlider; }

    ~CSystemSetUI() override = default;

private:
    CSystemSetUI() = default;
    UI* buildPage(int page, UI* holder);

    int m_iCurPanel = 1;
    UI* m_pFunPage = nullptr;
    UI* m_pShieldPage = nullptr;
    UI* m_pWeiBoPage = nullptr;
    UI* m_pAccountPage = nullptr;
    UISlider* m_pBgSlider = nullptr;
    UISlider* m_pEffectSlider = nullptr;
    UISlider* m_pLimitSlider = nullptr;
    UI* m_pLimitLabel = nullptr;
    UI* m_pLanguagePanel = nullptr;
    // The settings' events, heard while the panel is built.
    ModelSubscriptions m_models;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&CSystemSetUI::load, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CSystemSetUI::Uninitialize, panelroot::When::Always>;
};

// Panel buttons.
void OnBtnSystemSetQuit(UI* ui, void* data);
void selectSetPanelType(UI* ui, void* data);
void clickAFunSet(UI* ui, void* data);
void clickAShieldSet(UI* ui, void* data);
void onBtnRestoreDefaultClick(UI* ui, void* data);
void onBtnSaveSetttingClick(UI* ui, void* data);
void onBtnCancelClick(UI* ui, void* data);
void onBtnLanguageChange(UI* ui, void* data);
void onBtnRecharge(UI* ui, void* data);
void onBtnFanHui(UI* ui, void* data);
void OnSystemSelectLanguageBtnUP(UI* ui, void* data);
void OnCloseSelectLanguageBtnUP(UI* ui, void* data);
