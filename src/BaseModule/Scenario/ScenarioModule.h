#pragma once
// Scripted dialogue scenes: the scene layout, starting a scene for a caller, playing it frame
// by frame with the interface hidden and the hero still, and telling the caller when it ends.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/Singleton.h"

class PlayBook;
class UI;
struct Dialogue;

enum ScenarioEventType {
    ScenarioEvent_None = 0,
    ScenarioEvent_End = 1,
};

// The starter of a scene hears its end through this.
class IScenarioEventHandler {
public:
    virtual ~IScenarioEventHandler() = default;
    virtual void HandleScenarioEvent(ScenarioEventType type) = 0;
};

class ScenarioModule : public Singleton<ScenarioModule, Tag_Singleton_Auto> {
public:
    static constexpr int kBathMap = 600;
    static constexpr int kStartHalfWidth = 137;
    static constexpr int kWidenStep = 15;

    void Initialize();
    void UnInitialize();
    void Update(float dt);
    // True when the request was taken: the scene plays, or it could not be built and the handler
    // has already heard its end. False (handler not called) during loading, during another scene
    // or for a story scene already played in this run.
    bool EnterScenario(int sceneId, IScenarioEventHandler* handler, bool questionMode);
    void ExitScenario();
    bool IsInScenario() const { return m_inScenario; }

    void OpenSelect(bool show, int count);
    void SetPetHeadVisible(bool visible);
    void ReleasePlayBook(PlayBook* book);
    int ReleasePlayBook(int key);

    static void onClickButton(UI* widget, void* module);
    // A choice row of a heart talk's question (its tag is the choice).
    static void onChooseButton(UI* widget, void* module);
    static void onSkipButton(UI* widget, void* module);
    // Set once the bars have reached the screen's width.
    static bool m_IsPlotOpened;

    virtual int getOriginNpc1ImageX() { return m_originNpc1ImageX; }
    virtual void setOriginNpc1ImageX(int v) { m_originNpc1ImageX = v; }
    virtual int getOriginNpc2ImageX() { return m_originNpc2ImageX; }
    virtual void setOriginNpc2ImageX(int v) { m_originNpc2ImageX = v; }
    virtual int getOriginNpc1CoverY() { return m_originNpc1CoverY; }
    virtual void setOriginNpc1CoverY(int v) { m_originNpc1CoverY = v; }
    virtual int getOriginNpc2CoverY() { return m_originNpc2CoverY; }
    virtual void setOriginNpc2CoverY(int v) { m_originNpc2CoverY = v; }
    virtual int getTrimmingTopY() { return m_trimmingTopY; }
    virtual void setTrimmingTopY(int v) { m_trimmingTopY = v; }
    virtual int getTrimmingButtomY() { return m_trimmingButtomY; }
    virtual void setTrimmingButtomY(int v) { m_trimmingButtomY = v; }

    // The widgets of "Scenario.ui" by name (null before Initialize or when the layout lacks it).
    UI* widget(const std::string& name) const;
    UI* getRoot() const { return m_root; }
    PlayBook* getCurrentPlayBook() const { return m_current; }
    int getSceneId() const { return m_sceneId; }
    float getHalfWidth() const { return m_halfWidth; }
    const std::vector<int>& getPlayedList() const { return m_played; }
    const std::vector<std::string>& getHiddenRoots() const { return m_hiddenRoots; }

private:
    friend class Singleton<ScenarioModule, Tag_Singleton_Auto>;
    ScenarioModule();
    ~ScenarioModule();

    bool m_inScenario = false;

    // ---- module members ----
    void LoadUITemplate();
    void setBarWidth();
    void forgetWidgets();
    void restoreHud();

    int m_originNpc1ImageX = 0;
    int m_originNpc2ImageX = 0;
    int m_originNpc1CoverY = 0;
    int m_originNpc2CoverY = 0;
    int m_trimmingTopY = 0;
    int m_trimmingButtomY = 0;
    std::vector<std::string> m_hiddenRoots;
    UI* m_root = nullptr;
    std::map<std::string, UI*> m_widgets;
    int m_sceneId = 0;
    IScenarioEventHandler* m_handler = nullptr;
    std::map<int, PlayBook*> m_cache;
    PlayBook* m_current = nullptr;
    float m_halfWidth = 0;
    float m_heroX = 0;
    float m_heroY = 0;
    bool m_questionMode = false;
    std::vector<int> m_played;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&ScenarioModule::Initialize, panelroot::When::Always>;
    using FrameStep = panelroot::Step<&ScenarioModule::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&ScenarioModule::UnInitialize, panelroot::When::Always>;
};
