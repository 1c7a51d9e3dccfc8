#pragma once
// The Korean edition's consent panel ("youxiguize_kakao.ui"): two rule pages of the
// publisher's community site, one after the other, in a web view laid over the panel's area
// "null1"; the player marks agree or disagree on each and the two answers are kept.

#include <string>

#include "UI/UI/PanelLife.h"
#include "engine/Node.h"

class UI;

enum URLType { URLType_GameRule = 0, URLType_PlayerRule = 1 };

// A reference-counted node made once with `new` and retained by its constructor, so that no
// release of the engine's ever frees it.
class CGameRuleUIForKaKao
    : public eng::Node,
      public panelroot::Life<CGameRuleUIForKaKao, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    // Runs Init on every call until the layout has been found or loaded.
    static CGameRuleUIForKaKao* Instance() { return instance(); }
    void Init();
    // Forgets the state and the panel (the widgets stay with the UI layer).
    void UnInit();
    // The in-game state's teardown: the state goes whether or not the panel was built; builds
    // nothing.
    static void release();

    virtual bool getAgreeTag() const { return m_agreeTag; }
    virtual void setAgreeTag(bool on) { m_agreeTag = on; }
    virtual float getTimerdt() const { return m_timer; }
    virtual void setTimerdt(float t) { m_timer = t; }
    virtual bool getOpenUIInfo() const { return m_open; }
    virtual void setOpenUIInfo(bool on) { m_open = on; }
    virtual bool getAgreeGameRuleTag() const { return m_gameRule; }
    virtual void setAgreeGameRuleTag(bool on) { m_gameRule = on; }
    virtual bool getAgreePlayerRuleTag() const { return m_playerRule; }
    virtual void setAgreePlayerRuleTag(bool on) { m_playerRule = on; }
    void onEnter() override { eng::Node::onEnter(); }

    // Opens a rule page in the web view; another value opens an empty address.
    void setURL(int page);
    void setAgreeTagShow();
    // Closing is left to the web view's owner; nothing to do here.
    void ShowMainUI(bool) {}
    // While the open flag is set: after 120 s the flag is cleared and the panel closed.
    void Update(float dt);

    bool isInit() const { return m_initialised; }
    UI* getPanel() const { return m_panel; }
    int webX() const { return m_webX; }
    int webY() const { return m_webY; }
    int webWidth() const { return m_webW; }
    int webHeight() const { return m_webH; }
    // The last address handed to the web view.
    const std::string& lastAddress() const { return m_lastAddress; }

    // The community site's scheme and host, put before the page paths.
    static void setCommunityHost(const std::string& host);
    static const std::string& communityHost();

    static void OnBtnToSelectTag(UI* ui, void* data);
    static void OnBtnToShowNextInfo(UI* ui, void* data);

private:
    CGameRuleUIForKaKao() { retain(); }
    static constexpr auto kBuildStep = &CGameRuleUIForKaKao::Init;
    static constexpr auto kReleaseStep = &CGameRuleUIForKaKao::UnInit;

    bool m_agreeTag = false;
    float m_timer = 0.f;
    bool m_open = false;
    bool m_gameRule = false;
    bool m_playerRule = false;
    int m_webX = 0, m_webY = 0, m_webW = 0, m_webH = 0;
    UI* m_panel = nullptr;
    UI* m_agree = nullptr;         // "login_name041", tag 1
    UI* m_disagree = nullptr;      // "login_name042", tag 0
    UI* m_agreeMark = nullptr;     // "login_choose1"
    UI* m_disagreeMark = nullptr;  // "login_choose2"
    UI* m_next1 = nullptr;         // "button_32", tag 0
    UI* m_next2 = nullptr;         // "button_31", tag 1
    std::string m_lastAddress;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGameRuleUIForKaKao::release>;
};
