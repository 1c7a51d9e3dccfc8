#pragma once
// The pushed activity notice "Mail_Gonggao.ui": one icon on the main screen advertising the
// first running event (by ascending weight of "playgonggao") that the hero can use; a tap opens
// it. Hidden on dungeon maps, map 24, cross-server maps and while a target is shown.

#include "UI/UI/PanelLife.h"

class UI;

enum ActiveIndex {
    ActiveIndex_SevenDays = 1,
    ActiveIndex_OpenServer = 2,
};

// Made by its first build (asking before then makes nothing); once the UI manager no longer holds
// its root it is released on the next ask and built again on the next build.
class CPushActiveUI : public panelroot::Life<CPushActiveUI, panelroot::Rebuild::WhenRootGoneOnAsk,
                                             panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static CPushActiveUI* Instance() { return instance(); }
    virtual ~CPushActiveUI() = default;

    virtual bool getIsCanShowUI() const { return m_canShow; }
    virtual void setIsCanShowUI(bool on) { m_canShow = on; }
    virtual bool getisMustShow() const { return m_mustShow; }
    virtual void setisMustShow(bool on) { m_mustShow = on; }

    void Init();
    void UnInit();
    void Update(float dt);
    bool CheckIsMustShow(int index);
    UI* root() const { return m_root; }
    bool isInitialised() const { return m_initialised; }
    // Whether a row was taken (the icon opens an event).
    bool hasRow() const { return m_taken; }

private:
    CPushActiveUI() = default;
    static constexpr auto kBuildStep = &CPushActiveUI::Init;
    static constexpr auto kReleaseStep = &CPushActiveUI::UnInit;
    bool rootGone();

    bool m_canShow = false;
    bool m_mustShow = false;
    bool m_taken = false;
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CPushActiveUI::Update>;
};

void BtnToOpenUI(UI* icon, void* data);
