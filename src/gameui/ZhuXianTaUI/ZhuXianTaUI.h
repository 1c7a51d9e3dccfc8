#pragma once
// The tower dungeon panel "KillGodT.ui": the current floor with its rewards and experience, the
// week's best floor, enter (or go on to the next floor), reset and leave; the weekly ranking
// rewards "KillGodT_info.ui". The server's data answer opens it.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;

namespace pk {
struct GS2U_RequestZXTDataResult;
struct GS2U_EnterZXTResult;
struct GS2U_RequestResetZXTResult;
}  // namespace pk

// Made by its first build: asking before then makes nothing.
class CZhuXianTaUI
    : public panelroot::Life<CZhuXianTaUI, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kPassEffectSeconds = 3.f;

    virtual ~CZhuXianTaUI() = default;
    void init();
    void unInit();
    // Asks for the tower data, unless the pass effect runs.
    void sendRequestMessage();
    void show(bool open);
    void showAwardUI(bool open);
    void OnGS2U_RequestZXTDataResult(const pk::GS2U_RequestZXTDataResult* msg);
    void OnGS2U_EnterZXTResult(const pk::GS2U_EnterZXTResult* msg);
    void OnGS2U_RequestResetZXTResult(const pk::GS2U_RequestResetZXTResult* msg);
    void changeAutoNextState();
    bool IsAutoToNext() const { return m_autoNext; }
    // The pass effect for three seconds, counted down by the HUD's "ctr10" of "Main_Exp.ui"; then
    // the panel (then != 0) or the next floor's entry.
    void ShowFinishPassEffect(int then);
    static float passEffectLeft();
    UI* getRoot() const;
    UI* getAwardRoot() const;
    static std::string clockText(int seconds);

private:
    CZhuXianTaUI() = default;
    bool m_autoNext = false;
};

void OnZXTItemChick(UI* cell, void* data);
// The pass effect's countdown on the widget that carries it.
bool OnEffectUpdate(UI* carrier, float dt);
