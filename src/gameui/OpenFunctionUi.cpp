// The function-unlock announcer.
#include "gameui/OpenFunctionUi.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "BaseModule/Guide/GuideModule.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Task/TaskMgr.h"
#include "gameui/GameMainUI.h"
#include "gameui/OpenFunctionGroupProcess.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kPanelLayout = "yindaoUI.ui";
constexpr const char* kArrowLayout = "gongnengJT.ui";
constexpr const char* kFlyingIcon = "moveimgui";
constexpr const char* kEquipRoot = "EquipUI.ui";
// The flight is counted in calls of moveImgUpdate, not in seconds. It has to agree with the shrink
// step set in openFunction: 50 steps of 0.02 take the scale from 1 to 0 just as the icon reaches
// its target. Change both together.
constexpr int kFlightFrames = 50;
constexpr float kArrowJump = 10.f;
constexpr float kArrowInterval = 0.5f;
constexpr float kEquipAnimSeconds = 3.f;
// The wing function asks the server to activate the first wing when its panel is tapped.
constexpr int kWingFunction = 30;

// The function-local static is built on first use, so a trigger can be set at any time, even
// before an announcer exists. While it is empty, openFunctionEnd uses GuideModule.
std::function<void(int)>& guideTrigger() {
    static std::function<void(int)> trigger;
    return trigger;
}

// Callers may pass -1 when no announcement is running, so they test the result for null.
OpenFunctionItemData* row(int position) {
    return OpenFunctionConfig::instance()->getOpenFunctionItem(position);
}

// A panel that was loaded (by root or child-map name) or null; an empty name names none.
UI* panelNamed(const std::string& name) {
    return name.empty() ? nullptr : UIManager::Instance()->findUIByName(name);
}

// A layout that is already there is returned as it stands; the z-order and the hidden state are
// set just after a fresh load.
UI* findOrLoad(const char* layout) {
    UIManager* mgr = UIManager::Instance();
    if (UI* root = mgr->findUIByName(layout)) return root;
    UI* root = mgr->loadUI(layout, true, 0);
    if (!root) {
        Log::GetInstance()->error_out("OpenFunctionUi: missing layout %s", layout);
        return nullptr;
    }
    root->setZOrder(1);
    root->setVisible(false);
    return root;
}

}  // namespace

OpenFunctionUi::OpenFunctionUi() = default;
OpenFunctionUi::~OpenFunctionUi() {
    clearVec();
}

// Replaces the GuideModule call in openFunctionEnd for all later announcements; an empty function
// brings that call back.
void OpenFunctionUi::setGuideTrigger(std::function<void(int)> trigger) {
    guideTrigger() = std::move(trigger);
}

// Starts over from the present state of the hero. loadUi comes before hideShown because it first
// drops pointers to widgets that are gone, which hideShown would otherwise touch.
void OpenFunctionUi::load() {
    m_initialised = true;
    initData();
    loadUi();
    // A reload drops the announcement that was running: nothing of it stays on screen.
    hideShown();
    int open = 0;
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    for (int p = 0; p < cfg->getCount(); ++p) open += cfg->getOpenFunctionItem(p)->isOpen ? 1 : 0;
    Log::GetInstance()->info_out("OpenFunctionUi: loaded %d functions, %d open at level %d", cfg->getCount(),
                                 open, m_level);
}

// Deletes the group processes, which are owned here, but just forgets the widgets. The open and
// queued marks in the shared table are reset through clearState, and load sets them again.
void OpenFunctionUi::unLoad() {
    m_initialised = false;
    OpenFunctionConfig::instance()->clearState();
    clearVec();
    m_current = -1;
    // The widgets go with the UI layer; the next load finds or builds them again.
    m_panel = m_moveImg = m_arrow = m_arrowLabel = nullptr;
    m_equipAnim = false;
    m_equipAnimWidget = nullptr;
}

// Takes the baseline that update compares with. The level must be recorded before SetAlreadyOpen,
// because isRuleHold reads m_level and not the hero. Functions whose rule holds at this moment
// count as open without an announcement.
void OpenFunctionUi::initData() {
    clearVec();
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    m_groups = cfg->getGroupProppertyList();
    // Without a hero the level and VIP level read 0, so this baseline is provisional; update takes
    // it again once the hero is there.
    m_recordedWithoutHero = currentHero() == nullptr;
    m_level = getHeroLevel();
    m_vipLevel = getVipLevel();
    m_acceptCount = CTaskMgr::instance()->GetAcceptTaskCount();
    m_current = -1;
    m_processes.reserve(m_groups.size());
    for (size_t i = 0; i < m_groups.size(); ++i) {
        auto* process = new OpenFunctionGroupProcess();
        process->init(static_cast<int>(i), m_groups[i].type);
        m_processes.push_back(process);
    }
    SetAlreadyOpen();
}

// Tests against the recorded m_level, so callers must refresh it first, as initData and update do.
// The VIP level is read afresh, and the camp is -1 without a hero. A position without a row does
// not hold.
bool OpenFunctionUi::isRuleHold(int position) const {
    const OpenFunctionItemData* r = row(position);
    if (!r) return false;
    const CHero* hero = currentHero();
    const OpenFunctionHeroState state{hero ? hero->getCamp() : -1, m_level, getVipLevel()};
    return OpenFunctionConfig::ruleHolds(
        *r, state, [](int quest) { return CTaskMgr::instance()->getTaskIsDone(quest); });
}

void OpenFunctionUi::SetAlreadyOpen() {
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    for (int p = 0; p < cfg->getCount(); ++p) {
        OpenFunctionItemData* r = cfg->getOpenFunctionItem(p);
        // isQueued is set along with isOpen, so that checkAddFunctionList passes over these rows.
        // For an announced function the two differ for a while: it is queued first and open when
        // its announcement ends.
        r->isOpen = r->isQueued = isRuleHold(p);
    }
}

// m_groups and m_processes are parallel lists that hideLocks walks by one index, so they are
// emptied together. The processes are held by plain pointers and are freed here.
void OpenFunctionUi::clearVec() {
    m_groups.clear();
    m_pending.clear();
    for (OpenFunctionGroupProcess* p : m_processes) delete p;
    m_processes.clear();
}

// Can be called again at any time: widgets still alive are kept, and the missing ones are found or
// built.
void OpenFunctionUi::loadUi() {
    // Roots the UI manager dropped (the in-game state's teardown) are gone with their widgets.
    panelroot::held(m_panel, kPanelLayout);
    panelroot::held(m_arrow, kArrowLayout);
    // The flying icon hangs directly on the UI manager, not under m_panel, so it can vanish
    // separately and is checked by its own name.
    if (m_moveImg && UIManager::Instance()->findUIByName(kFlyingIcon) != m_moveImg) m_moveImg = nullptr;
    if (!m_panel) {
        m_panel = findOrLoad(kPanelLayout);
        if (m_panel) {
            panelroot::bindTouch(m_panel, "button_31", &onOpenFunctionBtnUp);
        }
    }
    if (m_panel && !m_moveImg) {
        UIManager* mgr = UIManager::Instance();
        m_moveImg = mgr->findUIByName(kFlyingIcon);
        UI* slot = m_panel->findUI("null1");
        if (!m_moveImg && slot) {
            m_moveImg = UI::node();
            m_moveImg->setName(kFlyingIcon);
            m_moveImg->setSize(slot->getWidth(), slot->getHeight());
            m_moveImg->setIgnoreTouch(true);
            mgr->addUI(m_moveImg, true);
            mgr->topUI(m_moveImg);
        }
        // The slot that shows the icon in the panel is where the flight starts, so the flying copy
        // takes over at the same place and size.
        if (m_moveImg && slot) {
            m_start = slot->getRealPos();
            m_scale = 1.f;
            m_moveImg->setScale(1.f);
            m_moveImg->setPosition(m_start);
            m_moveImg->setVisible(false);
        }
    }
    if (!m_arrow) {
        m_arrow = findOrLoad(kArrowLayout);
        if (m_arrow) {
            // The arrow is placed at the button it points to. It ignores touches so that the tap
            // is left for that button.
            m_arrow->setIgnoreTouch(true);
            m_arrowLabel = m_arrow->findUI("null1");
            if (m_arrowLabel) m_arrowLabel->setIgnoreTouch(true);
        }
    }
}

void OpenFunctionUi::hideShown() {
    if (m_panel) m_panel->setVisible(false);
    if (m_moveImg) m_moveImg->setVisible(false);
    if (m_arrow) m_arrow->setVisible(false);
}

// Drives the announcements. A change of the hero can queue functions; one is taken into m_current,
// shown, and held there until openFunctionEnd sets m_current back to -1. The later ones wait in
// m_pending meanwhile.
void OpenFunctionUi::update(float dt) {
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    // Nothing to watch before the hero is there; the first look at it is a load, so that
    // functions it already has are not announced.
    if (m_panel && cfg->getCount() > 0 && currentHero()) {
        // The new baseline also records the current counts, so the comparisons below find no
        // change in this frame.
        if (m_recordedWithoutHero) initData();
        const int accepted = CTaskMgr::instance()->GetAcceptTaskCount();
        const int level = getHeroLevel();
        const int vip = getVipLevel();
        bool changed = false;
        if (accepted != m_acceptCount) m_acceptCount = accepted, changed = true;
        if (level != m_level) m_level = level, changed = true;
        if (vip != m_vipLevel) m_vipLevel = vip, changed = true;
        allGroupUpdate(dt);
        // The rules are tested again just when the accepted-task count, the level or the VIP level
        // has changed, which spares a walk of the whole table each frame.
        if (changed) checkAddFunctionList();
        if (m_current < 0 && !m_pending.empty()) {
            // The newest entry goes first: if positions 3 and 7 open in the same pass, 7 is
            // announced before 3.
            const int position = m_pending.back();
            m_pending.pop_back();
            m_current = position;
            const OpenFunctionItemData* r = row(position);
            const int kind = r ? r->isShowPanel : 0;
            Log::GetInstance()->info_out("OpenFunctionUi: announcing function %d (%s), kind %d", position,
                                         r ? r->name.c_str() : "", kind);
            // Kind 3 goes straight to the arrow, and kind 5 shows its button and ends at once. The
            // others open the panel and wait for a tap, after which the icon flies and
            // moveImgUpdate picks the next step.
            if (kind == 3) {
                openControlUiPanel(position);
            } else if (kind == 5) {
                openFunctionMount();
            } else {
                openFunctionPanel(position);
            }
        }
        moveImgUpdate(dt);
        updateArrowMove(dt);
    }
    // Stands outside the hero check above, so the equipment animation ends after its 3 seconds
    // even when the hero is gone.
    if (m_equipAnim) {
        m_equipAnimTimer += dt;
        if (m_equipAnimTimer >= kEquipAnimSeconds) {
            if (m_equipAnimWidget) m_equipAnimWidget->setVisible(false);
            CPlayerEquipAtrUI::object().ShowMainUI(0);
            m_equipAnim = false;
        }
    }
}

void OpenFunctionUi::checkAddFunctionList() {
    OpenFunctionConfig* cfg = OpenFunctionConfig::instance();
    for (int p = 0; p < cfg->getCount(); ++p) {
        OpenFunctionItemData* r = cfg->getOpenFunctionItem(p);
        if (r->isQueued || !isRuleHold(p)) continue;
        // Marked when queued, not when shown, so a function still waiting in m_pending is not
        // added a second time by the next change.
        r->isQueued = true;
        m_pending.push_back(p);
        Log::GetInstance()->info_out("OpenFunctionUi: function %d (%s) opens at level %d", p, r->name.c_str(),
                                     m_level);
    }
}

void OpenFunctionUi::allGroupUpdate(float dt) {
    for (OpenFunctionGroupProcess* p : m_processes) p->update(dt);
}

// Leaves m_current set: the announcement goes on when the panel's button is tapped and
// onOpenFunctionBtnUp runs.
void OpenFunctionUi::openFunctionPanel(int position) {
    const OpenFunctionItemData* r = row(position);
    if (!m_panel || !r) return;
    if (UI* icon = m_panel->findUI("null1")) {
        icon->setImageName(r->iconPath);
        icon->setImage(r->iconPath, false);
    }
    if (UI* text = m_panel->findUI("null3")) text->setText(r->UIdescribe);
    m_panel->setVisible(true);
    m_panel->Top();
    eng::AudioEngine::getInstance()->playEffect("Music/ui_10.spd");
}

// Hides the panel and puts the flying icon in its place. openFunction is expected right after, to
// give the icon its picture and course, or to hide it again if there is no announcement.
void OpenFunctionUi::closeFunctionPanel() {
    if (m_panel) m_panel->setVisible(false);
    if (m_moveImg) {
        m_moveImg->setPosition(m_start);
        m_moveImg->setVisible(true);
    }
}

// Sets up the flight that moveImgUpdate then carries out frame by frame.
void OpenFunctionUi::openFunction() {
    const OpenFunctionItemData* r = row(m_current);
    if (!m_moveImg) return;
    if (!r) {
        // The announcement was dropped by a reload: there is nothing to fly.
        m_moveImg->setVisible(false);
        return;
    }
    m_moveImg->setPosition(m_start);
    m_moveImg->setImageName(r->iconPath);
    m_moveImg->setImage(r->iconPath, false);
    m_moveImg->Top();
    m_moveImg->setVisible(true);
    m_scale = 1.f;
    m_moveImg->setScale(m_scale);
    // The target must be known before the step is worked out. From (100, 200) to (600, 50) the
    // step is (10, -3) per frame.
    getTargetRealPos(m_current);
    m_step = eng::Point((m_target.x - m_start.x) / kFlightFrames, (m_target.y - m_start.y) / kFlightFrames);
    m_scaleStep = 0.02f;
    Log::GetInstance()->info_out("OpenFunctionUi: icon of function %d flies to (%.0f, %.0f)", m_current,
                                 static_cast<double>(m_target.x), static_cast<double>(m_target.y));
    if (m_current == kWingFunction) {
        pk::U2GS_ActiveWing ask;
        ask.wingDataId = 1;
        ask.Send();
    }
}

// The icon's visibility is the sign that a flight is running. Each call moves and shrinks the
// icon; the flight ends when the scale would reach zero or less, so a scale of zero is not set.
void OpenFunctionUi::moveImgUpdate(float) {
    if (!m_moveImg || !m_moveImg->isVisible()) return;
    if (m_current < 0) {
        m_moveImg->setVisible(false);
        return;
    }
    const eng::Point& at = m_moveImg->getPosition();
    m_moveImg->setPosition(eng::Point(at.x + m_step.x, at.y + m_step.y));
    const float scale = m_scale - m_scaleStep;
    if (scale > 0.f) {
        m_scale = scale;
        m_moveImg->setScale(scale);
        return;
    }
    const OpenFunctionItemData* r = row(m_current);
    if (r && !r->describe.empty()) ResetMessageUiText(r->describe);
    m_moveImg->setVisible(false);
    // Kind 2 keeps the announcement running until the arrow's button is tapped, while kind 4 shows
    // its button and ends. A missing row is treated as kind 1 and just ends.
    switch (r ? r->isShowPanel : 1) {
        case 2:
        case 3:
            openControlUiPanel(m_current);
            break;
        case 4:
            openFunctionMount();
            break;
        default:
            // Kind 1, and kinds the game does not know: an announcement left open would hold
            // back every later one.
            openFunctionEnd();
            break;
    }
}

// Fills m_target for both the flight and the arrow. The row's fixed coordinates are used unless it
// names both a panel and a widget; a named widget that is not found leaves m_target as it was.
void OpenFunctionUi::getTargetRealPos(int position) {
    const OpenFunctionItemData* r = row(position);
    if (!r) return;
    if (r->UiName.empty() || r->UiBitBten.empty()) {
        m_target = eng::Point(static_cast<float>(r->targetx), static_cast<float>(r->targety));
        return;
    }
    UI* panel = panelNamed(r->UiName);
    UI* widget = panelroot::child(panel, r->UiBitBten);
    if (!widget) return;
    const eng::Point p = widget->getRealPos();
    const eng::Point shift = getPosShift(widget->getAlign(), widget->getWidth(), widget->getHeight());
    m_target = eng::Point(p.x + shift.x, p.y + shift.y);
}

// Brings up the panel that holds the button, points the arrow at it and waits for the tap.
// m_target is refreshed first because openArrowPanel places the arrow by it.
void OpenFunctionUi::openControlUiPanel(int position) {
    getTargetRealPos(position);
    const OpenFunctionItemData* r = row(position);
    if (!r) return;
    bool bound = false;
    UI* panel = r->RootUIName.empty() || r->ChildName.empty() ? nullptr : panelNamed(r->RootUIName);
    if (panel) {
        UIManager* mgr = UIManager::Instance();
        // The row may name a panel inside a larger layout, so the root above it is shown as well.
        const std::string top = mgr->findTopRootName(r->RootUIName);
        UI* root = top.empty() ? nullptr : mgr->findUI(top);
        if (root) {
            root->setVisible(true);
            root->setEnable(true);
            if (top == kEquipRoot) {
                // Starts the timer by which update hides the animation again.
                m_equipAnim = true;
                m_equipAnimTimer = 0.f;
                m_equipAnimWidget = root->findUI("jingli_donghua");
                if (auto* anim = dynamic_cast<UIAnimation*>(m_equipAnimWidget)) {
                    anim->setIgnoreTouch(true);
                    anim->setVisible(true);
                    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 63, 1.f, -1, 0, 1);
                    eng::Rect box;
                    Animation* a = anim->getAnimation();
                    // The box must have a positive width and height because it divides the
                    // widget's size: a widget 300 wide over a box 150 wide gives a scale of 2.
                    if (a && a->GetAnimRect(box, 63, AnimPart_Body) && box.size.width > 0 &&
                        box.size.height > 0) {
                        anim->setAnimScaleX(static_cast<float>(anim->getWidth()) / box.size.width);
                        anim->setAnimScaleY(static_cast<float>(anim->getHeight()) / box.size.height);
                    }
                }
                CPlayerEquipAtrUI::object().ShowMainUI(0);
            }
        }
        UI* button = panel->findUI(r->ChildName);
        openArrowPanel();
        panel->setEnable(true);
        panel->setVisible(true);
        if (button) {
            // onPointControlBtnUp takes this handler off again at the first tap and ends the
            // announcement.
            button->setOtherEvent(TEventType_TouchEnded, &onPointControlBtnUp, nullptr);
            bound = true;
            // The lock lies over the button and would take the tap the arrow asks for.
            hideLocks(position);
            Log::GetInstance()->info_out("OpenFunctionUi: arrow of function %d points at %s/%s", position,
                                         r->RootUIName.c_str(), r->ChildName.c_str());
        }
    }
    // Without a button no tap could end the announcement, and m_current would hold back the queue,
    // so it ends here.
    if (!bound) {
        hideArrow();
        openFunctionEnd();
    }
}

// Needs m_target to be set already. A row without arrow text leaves the label's last text in
// place.
void OpenFunctionUi::openArrowPanel() {
    if (!m_arrow) return;
    m_arrow->setPosition(m_target);
    m_arrow->setVisible(true);
    m_arrow->Top();
    const OpenFunctionItemData* r = row(m_current);
    if (r && m_arrowLabel && !r->arrowstext.empty()) m_arrowLabel->setText(r->arrowstext);
    m_arrowTimer = kArrowInterval;
}

void OpenFunctionUi::hideArrow() {
    if (m_arrow) m_arrow->setVisible(false);
}

void OpenFunctionUi::updateArrowMove(float dt) {
    if (!m_arrow || !m_arrow->isVisible()) return;
    m_arrowTimer -= dt;
    if (m_arrowTimer >= 0.f) return;
    const eng::Point& at = m_arrow->getPosition();
    // The arrow jumps from side to side of the target. With a target x of 200 it starts at 200,
    // goes to 210, then 190, then 210 again, every half second.
    const float x = at.x > m_target.x ? m_target.x - kArrowJump : m_target.x + kArrowJump;
    m_arrow->setPosition(eng::Point(x, at.y));
    m_arrowTimer = kArrowInterval;
}

// Shows the button that addMaskButtom hid for kinds 4 and 5, and for the ride button also asks to
// mount. The announcement ends whether or not the button was found.
void OpenFunctionUi::openFunctionMount() {
    const OpenFunctionItemData* r = row(m_current);
    if (r && !r->RootUIName.empty() && !r->ChildName.empty()) {
        UI* panel = panelNamed(r->RootUIName);
        UI* button = panelroot::child(panel, r->ChildName);
        if (button) {
            if (r->ChildName == "RideButton") {
                panel->setVisible(true);
                CHeroMount::instance()->MountUpRequest();
            }
            button->setVisible(true);
        }
    }
    openFunctionEnd();
}

// Both ends of a group's range belong to it. The search goes on after a match, so groups that
// overlap each drop their lock.
void OpenFunctionUi::hideLocks(int position) {
    for (size_t i = 0; i < m_groups.size() && i < m_processes.size(); ++i) {
        if (m_groups[i].first <= position && position <= m_groups[i].last)
            m_processes[i]->openMaskUiUnable(position);
    }
}

// Finishes the running announcement and frees the queue for the next one. With no announcement
// running there is no row, and just the HUD shortcuts are placed again.
void OpenFunctionUi::openFunctionEnd() {
    const int position = m_current;
    // Cleared before the guide is triggered, so code called from there already sees no
    // announcement running.
    m_current = -1;
    if (OpenFunctionItemData* r = row(position)) {
        // Set before the shortcuts are placed below, so the table already shows the function as
        // open by then.
        r->isOpen = true;
        hideLocks(position);
        Log::GetInstance()->info_out("OpenFunctionUi: function %d (%s) open, guide trigger %d", position,
                                     r->name.c_str(), position + 1);
        if (guideTrigger()) {
            // Guides count from 1 and table positions from 0: position 30 triggers guide 31.
            guideTrigger()(position + 1);
        } else {
            GuideModule::instance()->trigger(GuideTrigger_OpenFunction, position + 1);
        }
    }
    CGameMainUI::object().updateShortBtnPos();
}

// Gives the offset added to a widget's position for its alignment. The low three bits choose x and
// the next three choose y. For a widget 101 by 40, align 18 (2 + 16) gives (50, 20) and align 12
// (4 + 8) gives (101, 0). No bit, or several bits in one part, falls back to half the size.
eng::Point OpenFunctionUi::getPosShift(int align, int width, int height) {
    const int hw = width >> 1;
    const int hh = height >> 1;
    int x = hw;
    switch (align & 7) {
        case 1:
            x = 0;
            break;
        case 2:
            x = hw;
            break;
        case 4:
            x = width;
            break;
        default:
            break;
    }
    int y = hh;
    switch (align & 0x38) {
        case 8:
            y = 0;
            break;
        case 16:
            y = hh;
            break;
        case 32:
            y = height;
            break;
        default:
            break;
    }
    return eng::Point(static_cast<float>(x), static_cast<float>(y));
}

void OpenFunctionUi::ResetMessageUiText(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

int OpenFunctionUi::getHeroLevel() {
    const CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

int OpenFunctionUi::getVipLevel() {
    CHero* hero = currentHero();
    if (!hero) return 0;
    // The level is read as a signed byte, so a stored 255 comes out as -1. The value 99 is
    // reported as 0.
    const int vip = static_cast<int8_t>(hero->getVIPInfo()->level);
    return vip == 99 ? 0 : vip;
}

bool isCanOpenPage(int position) {
    return OpenFunctionConfig::instance()->isFunctionOpen(position);
}

// Works for the locks made by addMaskButtom, whose names are table positions; atoi would turn any
// other text into 0. A function without a tip shows nothing.
void onClickMaskItem(UI* widget, void*) {
    if (!widget) return;
    const std::string tip =
        OpenFunctionConfig::instance()->getOpenFunctionItemMassage(std::atoi(widget->getName().c_str()));
    if (!tip.empty()) OpenFunctionUi::ResetMessageUiText(tip);
}

// Handles the tap on the announcement panel. closeFunctionPanel must come first, since it makes
// the flying icon visible and openFunction may hide it again. The HUD handlers are called
// directly, each when its state check is false.
void onOpenFunctionBtnUp(UI*, void*) {
    OpenFunctionUi* ui = OpenFunctionUi::instance();
    ui->closeFunctionPanel();
    ui->openFunction();
    CGameMainUI* hud = &CGameMainUI::object();
    if (!hud->IsGongnengDown()) CGameMainUI::onDissapperGongNeng(nullptr, nullptr);
    if (!hud->getMainShortBtnShowState()) CGameMainUI::OnChangeMainShortBtnShowStateUP(nullptr, nullptr);
}

void onPointControlBtnUp(UI* widget, void*) {
    if (widget) widget->setOtherEvent(TEventType_TouchEnded, nullptr, nullptr);
    OpenFunctionUi* ui = OpenFunctionUi::instance();
    ui->hideArrow();
    // A reload may have dropped the announcement while the handler stayed on the button; a late
    // tap then just hides the arrow.
    if (ui->getCurrentPosition() >= 0) ui->openFunctionEnd();
}
