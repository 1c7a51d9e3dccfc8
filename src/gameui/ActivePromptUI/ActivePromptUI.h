#pragma once
// The timed activity prompt "Tsxx.ui": a one-line marquee announcing the next timed activity of
// "tsxx" with the time left until it starts. It runs only while its can-show flag is set;
// nothing in the game sets it, so it stays hidden unless a feature turns it on.

#include <ctime>
#include <functional>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;
struct ActivePromptInfo;

// Made by its first build (asking before then makes nothing), built again once the UI manager no
// longer holds its root.
class CActivePromptUI : public panelroot::Life<CActivePromptUI, panelroot::Rebuild::WhenRootGone,
                                               panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static CActivePromptUI* Instance() { return instance(); }
    virtual ~CActivePromptUI() = default;

    virtual bool getIsCanShowUI() const { return m_canShow; }
    virtual void setIsCanShowUI(bool on) { m_canShow = on; }

    void Init();
    void UnInit();
    void update(float dt);
    void SetShowText(int days, int now, const ActivePromptInfo* row);
    // The line SetShowText builds for a row (without the 3-second pause), for the marquee.
    static std::string promptLine(int days, int now, const ActivePromptInfo& row);
    UI* root() const { return m_root; }
    UI* text() const { return m_text; }
    // The wall clock in whole seconds; tests replace it.
    static void setClock(std::function<std::time_t()> clock);

private:
    CActivePromptUI() = default;
    static constexpr auto kBuildStep = &CActivePromptUI::Init;
    static constexpr auto kReleaseStep = &CActivePromptUI::UnInit;
    bool rootGone();

    bool m_canShow = false;
    UI* m_root = nullptr;
    UI* m_strip = nullptr;
    UI* m_text = nullptr;
    std::time_t m_endTime = 0;
};
