// The scenario module: the scene layout, entering, playing and leaving a scene.
#include "BaseModule/Scenario/ScenarioModule.h"

#include <algorithm>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Scenario/PlayBook.h"
#include "BaseModule/Scenario/ScenarioEvents.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/Session/GameStates.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Routing.h"

namespace {

constexpr const char* kLayout = "Scenario.ui";
constexpr const char* kPetHead = "Pet_Head.ui";
constexpr const char* kSitPanel = "main_dazuo3.ui";
// Maps whose HUD keeps its own ride panel and automatic-play button after a scene.
constexpr int kOwnHudMaps[] = {600, 44, 520, 888, 24};

// LoadUITemplate looks up only these names. For a name not listed here widget() returns null even
// when the layout has such a widget.
const char* const kWidgetNames[] = {
    "panelplot1", "style_plot1", "style_plot21", "BigButton",  "SkipButton", "SkipButton1",
    "NpcText",    "NpcName",     "NpcText1",     "NpcName1",   "question1",  "question2",
    "question3",  "question4",   "question11",   "question12", "question13", "question14",
    "Npc1Image",  "Npc2Image",   "NPCCover11",   "NPCCover12",
};

eng::Size screen() {
    return eng::Director::getInstance()->getWinSize();
}

void show(UI* ui, bool on) {
    if (ui) ui->setVisible(on);
}

void noShadow(UI* ui) {
    if (ui && ui->getUIText()) ui->getUIText()->setTxShadowType(TXT_SHODOW_NONE);
}

// Roots are found by name at the time of the call, so one that was removed during a scene is
// simply skipped.
void showRoot(const std::string& name, bool on) {
    if (UI* ui = UIManager::Instance()->findUI(name)) ui->setVisible(on);
}

}  // namespace

bool ScenarioModule::m_IsPlotOpened = false;

ScenarioModule::ScenarioModule() = default;

ScenarioModule::~ScenarioModule() {
    // The cache owns the playbooks. m_current only points at one of them and must not be deleted
    // separately.
    for (auto& [key, book] : m_cache) delete book;
}

UI* ScenarioModule::widget(const std::string& name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second;
}

void ScenarioModule::Initialize() {
    LoadUITemplate();
    Log::PrintAndroidErrorLog("ScenarioModule::instance().Initialize()");
}

// Only drops the pointers; no widget is removed here.
void ScenarioModule::forgetWidgets() {
    m_root = nullptr;
    m_widgets.clear();
}

void ScenarioModule::LoadUITemplate() {
    forgetWidgets();
    const eng::Size win = screen();
    const int w = static_cast<int>(win.width);
    const float h = win.height;
    UIManager* manager = UIManager::Instance();
    m_root = manager->findUI(kLayout);
    if (!m_root) m_root = manager->loadUI(kLayout, true, 0);
    // A missing file gives an empty root: no scene can play on it.
    if (m_root && m_root->getChildrenCount() == 0) {
        manager->removeUI(m_root);
        m_root = nullptr;
    }
    if (!m_root) {
        Log::GetInstance()->error_out("ScenarioModule: layout %s missing", kLayout);
        return;
    }
    // The back key on the scene ends it.
    manager->setBackKeyStep(kLayout, [] { ScenarioModule::instance()->ExitScenario(); });
    // A widget the layout lacks gets no map entry, so users of widget() have to expect null.
    for (const char* name : kWidgetNames) {
        if (UI* ui = m_root->findUI(name)) m_widgets[name] = ui;
    }
    for (const char* name :
         {"NpcText", "NpcName", "NpcText1", "NpcName1", "question1", "question2", "question3", "question4"}) {
        UI* ui = widget(name);
        if (!ui) continue;
        // The label's text child exists once it has a text: give it one so the style holds.
        if (!ui->getUIText()) ui->setText(" ");
        noShadow(ui);
    }
    if (UI* ui = widget("NpcName")) ui->setAlign(34);
    if (UI* ui = widget("NpcName1")) ui->setAlign(34);
    for (int k = 1; k <= 4; ++k) {
        if (UI* ui = widget("question" + std::to_string(k))) ui->setAlign(33);
        // The names are built by appending k: "question1" is the label of row 1, while
        // "question11" to "question14" are the buttons of rows 1 to 4. The tag carries k to
        // onChooseButton, which passes it on as the choice.
        if (UI* ui = widget("question1" + std::to_string(k))) {
            ui->setTag(k);
            ui->setEvent(TEventType_TouchEnded, &ScenarioModule::onChooseButton, this);
        }
    }
    OpenSelect(false, 0);
    UI* cover1 = widget("NPCCover11");
    UI* cover2 = widget("NPCCover12");
    show(cover1, false);
    show(cover2, false);
    // These origins are measured from the screen centre, where the root is placed further down. A
    // 960 by 640 screen gives -480 and 480 for the heads and -320 for the first cover; a second
    // cover 100 high gets 320 - 100 = 220, so that its far edge meets the screen's.
    m_originNpc1ImageX = -w / 2;
    m_originNpc2ImageX = w / 2;
    m_originNpc1CoverY = static_cast<int>(-h / 2);
    m_originNpc2CoverY = static_cast<int>(h / 2 - (cover2 ? cover2->getHeight() : 0));
    // The trimming values are the distance from a cover's layout position to its origin at the
    // screen edge. A first cover laid out at -300 on a screen 640 high gives -320 - (-300) = -20,
    // and both heads are then shifted by the same -20 to keep their place relative to that cover.
    m_trimmingTopY = m_originNpc2CoverY - (cover2 ? static_cast<int>(cover2->getPositionY()) : 0);
    m_trimmingButtomY = m_originNpc1CoverY - (cover1 ? static_cast<int>(cover1->getPositionY()) : 0);
    for (const char* name : {"Npc1Image", "Npc2Image"}) {
        if (UI* head = widget(name)) head->setPositionY(head->getPositionY() + m_trimmingButtomY, false);
    }
    for (const char* name : {"NPCCover11", "NPCCover12", "BigButton"}) {
        UI* ui = widget(name);
        if (!ui) continue;
        ui->setSize(w, ui->getHeight());
        ui->setPositionX(-win.width / 2, false);
    }
    m_root->setPosition(win.width / 2, win.height / 2);
    m_root->setVisible(false);
    if (UI* big = widget("BigButton"))
        big->setEvent(TEventType_TouchBegan, &ScenarioModule::onClickButton, this);
    for (const char* name : {"SkipButton", "SkipButton1"}) {
        if (UI* skip = widget(name))
            skip->setEvent(TEventType_TouchEnded, &ScenarioModule::onSkipButton, this);
    }
}

// Drops a running scene without calling its handler. Clearing m_played lets story scenes be
// entered again afterwards.
void ScenarioModule::UnInitialize() {
    for (auto& [key, book] : m_cache) delete book;
    m_cache.clear();
    m_played.clear();
    m_inScenario = false;
    m_current = nullptr;
    m_handler = nullptr;
    m_hiddenRoots.clear();
    // The UI layer is emptied after this: the next entry finds or loads the layout again.
    forgetWidgets();
}

bool ScenarioModule::EnterScenario(int sceneId, IScenarioEventHandler* handler, bool questionMode) {
    if (Session::get().gameState() == GAME_STATE_LOADING || m_inScenario) return false;
    // Question scenes skip the played list and can be repeated. A story scene is recorded before
    // it is loaded, so one that fails to load counts as played too.
    if (!questionMode) {
        if (std::find(m_played.begin(), m_played.end(), sceneId) != m_played.end()) return false;
        m_played.push_back(sceneId);
    }
    Log::GetInstance()->info_out("ScenarioModule enter %d", sceneId);
    m_inScenario = true;
    m_sceneId = sceneId;
    m_questionMode = questionMode;
    m_handler = handler;
    m_hiddenRoots.clear();
    // Only roots visible at this moment are remembered, so the exit does not reveal panels that
    // were already hidden.
    for (auto& [name, root] : UIManager::Instance()->GetUIMap()) {
        if (!root || !root->isVisible() || root == m_root) continue;
        m_hiddenRoots.push_back(name);
        root->setVisible(false);
    }
    // Story and question scenes share one cache. The negated key keeps them apart: story scene 5
    // is stored under 5 and question 5 under -5.
    const int key = questionMode ? -sceneId : sceneId;
    auto cached = m_cache.find(key);
    if (cached != m_cache.end()) {
        m_current = cached->second;
    } else {
        auto* book = new PlayBook(this);
        bool loaded = false;
        if (questionMode) {
            book->SetLRTalk(true);
            book->SetProblemId(sceneId < 0 ? -sceneId : sceneId);
            loaded = book->LoadQuesTion(key);
        } else {
            loaded = book->Load(sceneId);
        }
        // The book is not in the cache yet, so it has to be deleted here. ExitScenario then shows
        // the hidden roots again and tells the handler; m_current is still null, so it has no book
        // to release.
        if (!loaded || !m_root) {
            delete book;
            ExitScenario();
            return true;
        }
        m_cache[key] = book;
        m_current = book;
    }
    SetPetHeadVisible(false);
    m_current->PrepareToPlay();
    m_halfWidth = kStartHalfWidth;
    setBarWidth();
    m_IsPlotOpened = false;
    // Resetting the remembered position makes the first Update treat a hero standing anywhere but
    // at (0, 0) as moved, which stops whatever he was doing.
    m_heroX = 0;
    m_heroY = 0;
    eng::AudioEngine::getInstance()->playEffect("Music/ui_14.spd");
    return true;
}

void ScenarioModule::setBarWidth() {
    for (const char* name : {"panelplot1", "style_plot1", "style_plot21"}) {
        UI* bar = widget(name);
        if (!bar) continue;
        bar->setSize(static_cast<int>(2 * m_halfWidth), bar->getHeight());
        bar->setPositionX(-m_halfWidth, false);
    }
}

// Runs one frame: ends a finished scene, widens the bars, keeps the hero still and advances the
// playback. Because the finish is tested first, a scene that completes in Play ends on the next
// call. ExitScenario clears m_current, hence the second test.
void ScenarioModule::Update(float dt) {
    if (m_current && m_current->IsPlayFinished()) ExitScenario();
    if (!m_current) return;
    const float half = screen().width / 2;
    float playDt = dt;
    // The bars widen by a fixed step per call, whatever dt is, and the playback gets a time of 0
    // until they are open. With a screen 960 wide, half is 480: 23 calls take the half width from
    // 137 to 482, and the 24th sets it back to 480 and opens the plot.
    if (m_halfWidth < half) {
        m_halfWidth += kWidenStep;
        playDt = 0;
    } else {
        m_halfWidth = half;
        m_IsPlotOpened = true;
    }
    setBarWidth();
    if (CHero* hero = currentHero()) {
        const eng::Point at = hero->getPosition();
        // The hero is stopped only when his position differs from the remembered one. Automatic
        // play is ended through its own state; otherwise navigation and the map path are
        // cancelled, since they could set him walking again.
        if (at.x != m_heroX || at.y != m_heroY) {
            if (HangUpState& hangUp = HangUpState::get(); hangUp.getGuaji()) {
                hangUp.StopAuto();
            } else {
                if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
                CRouting::instance()->ClearMapPath();
            }
            if (StateMachine* machine = hero->GetStateMachine()) machine->setState(0, 0);
            if (MotionManager* motion = hero->GetMotionManager()) motion->StopMotion();
            m_heroX = at.x;
            m_heroY = at.y;
        }
    }
    m_current->Play(playDt);
}

// The back key, the skip buttons, a finished playback and a failed load all end here. The guard
// makes a second call after the end do nothing.
void ScenarioModule::ExitScenario() {
    if (!m_inScenario) return;
    Log::GetInstance()->info_out("ScenarioModule exit %d", m_sceneId);
    for (const std::string& name : m_hiddenRoots) showRoot(name, true);
    showRoot(kSitPanel, true);
    m_hiddenRoots.clear();
    if (m_root) m_root->setVisible(false);
    ReleasePlayBook(m_current);
    m_current = nullptr;
    if (IScenarioEventHandler* handler = m_handler) {
        // The pointer is cleared before the call, so a handler that calls ExitScenario again is
        // not notified twice. m_inScenario is still true at this point, so EnterScenario called
        // from within the handler returns false.
        m_handler = nullptr;
        handler->HandleScenarioEvent(ScenarioEvent_End);
    }
    restoreHud();
    SetPetHeadVisible(true);
    m_inScenario = false;
}

// Map 600 is tested first and gets the sit panel and both buttons hidden. The other maps in
// kOwnHudMaps, such as 44, match neither branch and keep what they have. Elsewhere the controls
// are shown, the ride button only when isEquipMount() holds. Without a hero no event is sent.
void ScenarioModule::restoreHud() {
    CHero* hero = currentHero();
    if (hero && hero->getCurMap() == kBathMap) {
        scenarioEvents().rideButton.emit(false);
        showRoot(kSitPanel, false);
        scenarioEvents().hangUpButton.emit(false);
    } else if (hero && std::find(std::begin(kOwnHudMaps), std::end(kOwnHudMaps), hero->getCurMap()) ==
                           std::end(kOwnHudMaps)) {
        if (CHeroMount::instance()->isEquipMount()) scenarioEvents().rideButton.emit(true);
        showRoot(kSitPanel, true);
        scenarioEvents().hangUpButton.emit(true);
    }
    if (hero) scenarioEvents().sitMarker.emit(hero->getSitDownSate() != 0, hero->getSitDownSate());
}

// All four rows are hidden first, so that a question with two options does not keep rows 3 and 4
// of an earlier one. A count above 4 is cut to 4, and switching off ignores the count.
void ScenarioModule::OpenSelect(bool on, int count) {
    for (int k = 1; k <= 4; ++k) {
        show(widget("question" + std::to_string(k)), false);
        show(widget("question1" + std::to_string(k)), false);
    }
    if (!on) return;
    for (int k = 1; k <= std::min(count, 4); ++k) {
        show(widget("question" + std::to_string(k)), true);
        show(widget("question1" + std::to_string(k)), true);
    }
}

void ScenarioModule::SetPetHeadVisible(bool visible) {
    scenarioEvents().petControl.emit(visible);
    UIManager* manager = UIManager::Instance();
    UI* head = manager->findUI(kPetHead);
    // The panel is loaded when it is not there yet, even if the call is about to hide it.
    if (!head) head = manager->loadUI(kPetHead, false, 0);
    if (head) head->setVisible(visible);
}

void ScenarioModule::ReleasePlayBook(PlayBook* book) {
    if (!book) return;
    auto it = m_cache.find(book->getPlayBookIdx());
    // The entry is erased only if it holds this very book; another book stored under the same key
    // stays. The book itself is deleted either way, so callers must not use the pointer
    // afterwards.
    if (it != m_cache.end() && it->second == book) m_cache.erase(it);
    if (m_current == book) m_current = nullptr;
    delete book;
}

// Takes the cache key, which for question 5 is -5. Returns 1 when a book was freed and 0 when the
// key is unknown.
int ScenarioModule::ReleasePlayBook(int key) {
    auto it = m_cache.find(key);
    if (it == m_cache.end()) return 0;
    PlayBook* book = it->second;
    m_cache.erase(it);
    if (m_current == book) m_current = nullptr;
    delete book;
    return 1;
}

// Taps and choices are ignored until the bars are fully open, because the playback stands still
// until then.
void ScenarioModule::onClickButton(UI*, void* module) {
    auto* self = static_cast<ScenarioModule*>(module);
    if (self && m_IsPlotOpened && self->m_current) self->m_current->EnterNextDialogue(false);
}

void ScenarioModule::onChooseButton(UI* widget, void* module) {
    auto* self = static_cast<ScenarioModule*>(module);
    if (self && widget && m_IsPlotOpened && self->m_current) self->m_current->ChooseAnswer(widget->getTag());
}

// Unlike the other buttons this one does not wait for m_IsPlotOpened, so a scene can be skipped
// while its bars are still widening.
void ScenarioModule::onSkipButton(UI*, void* module) {
    if (auto* self = static_cast<ScenarioModule*>(module)) self->ExitScenario();
}
