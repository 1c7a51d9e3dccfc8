#pragma once
// The player's game settings (eleven function options and eight display shields, kept by the
// game server and mirrored in part in ClientSetup) and the settings panel that edits them
// ("OptionUIBase.ui"). Edits change the array at once; only a save or a reset sends it.

#include <cstdint>

#include "UI/UI/UISlider.h"
#include "common/Singleton.h"

class UI;
class UISlider;
namespace pk {
struct GSWithU_GameSetMenu;
struct GSWithU_GameSetMenu_3;
}  // namespace pk

enum EFunctionSet {
    FunSet_TeamInvite = 0,
    FunSet_GuildInvite = 1,
    FunSet_TradeRequest = 2,
    FunSet_ZoomNormal = 3,
    FunSet_ZoomNear = 4,
    FunSet_ZoomFar = 5,
    FunSet_TouchZoom = 6,
    FunSet_UIDownEffect = 7,
    FunSet_BGVolume = 8,
    FunSet_EffectVolume = 9,
    FunSet_SkipCG = 10,
    FunSet_Max = 11,
};

enum EShieldSet {
    ShieldSet_OtherGuild = 0,
    ShieldSet_SameGuild = 1,
    ShieldSet_Pet = 2,
    ShieldSet_PlayerHead = 3,
    ShieldSet_SkillEffect = 4,
    ShieldSet_SkillSound = 5,
    ShieldSet_CampName = 6,
    ShieldSet_DisplayLimit = 7,
    ShieldSet_Max = 8,
};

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

    // ---- the settings array ----
    bool isSet(EFunctionSet n) const;
    // Every shield reads as off on maps 44 and 888.
    bool isSet(EShieldSet n) const;
    int getShieldValueByIndex(int n) const;
    void setShieldValueByIndex(int n, int v);
    int getSetValueByIndex(int n) const;
    void setSetValueByIndex(int n, int v);
    // The stored display limit is below 100 (100 draws everyone).
    bool isLimitDispPlayer() const;
    // True when faction names are to be shown.
    bool getHideCampNameFlag() const;

    void onRecvSetting(const pk::GSWithU_GameSetMenu* msg);
    void onRecvSetting(const pk::GSWithU_GameSetMenu_3* msg);
    // Commits the current values: sends them in the form the server last used, stores the
    // device copies and applies zoom, pinch and volumes.
    void sendSetting();
    // The records sendSetting sends (byte 3 is always 1).
    void fillSetting(pk::GSWithU_GameSetMenu& out) const;
    void fillSetting(pk::GSWithU_GameSetMenu_3& out) const;
    void restoreLatestSetting();
    // Group 0: function defaults, 1: shield defaults; sends and redraws in every case.
    void restoreDefault(int group);
    // Clears values and widgets; the server form survives.
    void Uninitialize();
    int getServerForm() const { return m_iServerForm; }

    // The zoom preset of options 3, 4, 5 into gAntoScale (a later preset wins; none keeps it).
    void applyZoom() const;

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
    CSystemSetUI() { Uninitialize(); }
    UI* buildPage(int page, UI* holder);
    void applyVolumes() const;
    void applyCampNames() const;

    int m_iCurPanel = 1;
    int32_t m_FunSet[FunSet_Max];
    int32_t m_SavedFunSet[FunSet_Max];
    int32_t m_ShieldSet[ShieldSet_Max];
    int32_t m_SavedShieldSet[ShieldSet_Max];
    UI* m_pFunPage = nullptr;
    UI* m_pShieldPage = nullptr;
    UI* m_pWeiBoPage = nullptr;
    UI* m_pAccountPage = nullptr;
    UISlider* m_pBgSlider = nullptr;
    UISlider* m_pEffectSlider = nullptr;
    UISlider* m_pLimitSlider = nullptr;
    UI* m_pLimitLabel = nullptr;
    UI* m_pLanguagePanel = nullptr;
    int m_iServerForm = 0;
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
