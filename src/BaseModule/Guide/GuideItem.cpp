// The guide items: the base step, the masking rectangle and the prompt, shortcut and gesture
// variants.
#include "BaseModule/Guide/GuideItem.h"

#include "BaseModule/Guide/GuideCondition.h"
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/NavigationDefine.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTarget.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "common/CText.h"
#include "common/base/Util.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/MotionModule.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Routing.h"

namespace {

constexpr int kContinueText = 791;

const Charactor* heroCharactor() {
    return dynamic_cast<const Charactor*>(world::hero());
}

// Copies the text, because the cell points at a string that it does not keep alive. A null pointer
// becomes an empty string.
std::string textOf(const TypeData& cell) {
    return cell.pText ? std::string(cell.pText) : std::string();
}

// Accepts null, so enter and exit code can pass widgets that were not found or were already
// forgotten.
void show(UI* ui, bool on) {
    if (ui) ui->setVisible(on);
}

void ignoreTouch(UI* ui) {
    if (ui) ui->setIgnoreTouch(true);
}

UI* child(UI* parent, const char* name) {
    return panelroot::child(parent, name);
}

}  // namespace

// Leaves the hero alone while getGuaji() is true, when no task with a target is queued, or when
// the target is not a position. Otherwise it stops the navigation task, then the map path, then
// the hero's own movement.
void GuideStopRouting() {
    if (HangUpState::get().getGuaji()) return;
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    nav->Update(0.f);
    NavigationTask* task = nav->GetCurTask();
    if (nav->GetTaskList().empty() || !task || !task->GetTarget()) return;
    if (task->GetTarget()->GetTargetType() != NavigationTargetType_Position) return;
    nav->CancelNavigation();
    CRouting::instance()->ClearMapPath();
    if (auto* hero = dynamic_cast<Charactor*>(world::hero())) {
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
    }
}

// ---- GuideItem ----

GuideItem::~GuideItem() {
    delete m_pFinish;
    delete m_pTrigger;
}

bool GuideItem::Initialize(const TypeDataList& params) {
    if (params.size() != eGuideParam_Num) return false;
    m_guideId = params[eGuideParam_GuideID].iValue;
    m_side = params[eGuideParam_Side].iValue;
    m_lifeTime = params[eGuideParam_LifeTime].iValue;
    m_lastId = params[eGuideParam_LastID].iValue;
    m_levelUpper = params[eGuideParam_LevelUpper].iValue;
    m_levelDown = params[eGuideParam_LevelDown].iValue;
    m_cartoon = params[eGuideParam_Cartoon].iValue;
    m_showAnima = params[eGuideParam_ShowAnima].bValue;
    m_elapsed = 0.f;
    m_seen = false;
    return true;
}

void GuideItem::EnterGuide() {
    GuideStopRouting();
    show(m_pModule->GetTemplateUI(), true);
    m_elapsed = 0.f;
}

// May run on a guide that was not entered, or twice in a row, because FinishGuideItem exits the
// running guide and then the named one. Overrides must therefore cope with null widget pointers.
// The module's current guide is null afterwards, so callers read its id beforehand.
void GuideItem::ExitGuide() {
    m_pModule->SetCurGuideItem(nullptr);
    show(m_pModule->GetTemplateUI(), false);
}

void GuideItem::Update(float dt) {
    // A life time of 0 or less means no time limit. With 5, the guide ends on the first update
    // that brings the sum of dt to 5 or more. FinishGuideItem raises no guide-finished trigger, so
    // running out of time does not start a chained guide.
    if (m_lifeTime > 0) {
        m_elapsed += dt;
        if (m_elapsed >= static_cast<float>(m_lifeTime)) {
            m_pModule->FinishGuideItem(m_lastId);
            // An end id of another guide may leave this one running; otherwise it is over.
            if (m_pModule->GetCurGuideItem() != this) return;
        }
    }
    // The level limit ends the guide as if the player had completed it: passing the item's own
    // finish type makes the condition match, and a chained guide can start. With an upper level of
    // 20, level 19 goes on and level 20 ends it.
    if (m_levelUpper > 0) {
        const Charactor* hero = heroCharactor();
        if (hero && hero->getLevel() >= m_levelUpper)
            m_pModule->HandleFinishEvent(m_pFinish->GetGuideFinishType(), {});
    }
}

// ---- MaskingGuideItem ----

bool MaskingGuideItem::Initialize(const TypeDataList& params) {
    if (!GuideItem::Initialize(params)) return false;
    int x = params[eGuideParam_X].iValue;
    int y = params[eGuideParam_Y].iValue;
    const int width = params[eGuideParam_Width].iValue;
    const int height = params[eGuideParam_Height].iValue;
    m_text = textOf(params[eGuideParam_Text]);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const int W = static_cast<int>(win.width);
    const int H = static_cast<int>(win.height);
    // The side code tells which edge the rectangle keeps its distance from. Its tens digit is
    // horizontal: on a width of 1136, 2 (centre) adds 568 - 480 = 88, 3 (right) adds 176, and
    // other digits leave x as it is. The rectangle's size is not scaled.
    if (W != 960) {
        const int horizontal = m_side / 10;
        if (horizontal == 2) x += W / 2 - 480;
        if (horizontal == 3) x += W - 960;
    }
    // The units digit is vertical, with y growing upwards: on a height of 768, 1 (top) adds 128, 2
    // (centre) adds 384 - 320 = 64, and other digits keep the distance from the bottom. Side 31
    // thus holds to the top right corner.
    if (H != 640) {
        const int vertical = m_side % 10;
        if (vertical == 1) y += H - 640;
        if (vertical == 2) y += H / 2 - 320;
    }
    m_left = x;
    m_right = x + width;
    m_bottom = y;
    m_top = y + height;
    return true;
}

void MaskingGuideItem::EnterGuide() {
    GuideItem::EnterGuide();
    // An arrow or prompt guide before this one may have hidden the frame.
    show(m_pModule->GetFocusRectUI(), true);
    show(m_pModule->GetDirectorAnimation(), true);
    show(m_pModule->GetFocusRectAnimation(), true);
    m_pModule->FocusRect(m_left, m_right, m_bottom, m_top);
}

// ---- shortcut and gesture ----

void ShortCutItemGuideItem::EnterGuide() {
    MaskingGuideItem::EnterGuide();
    m_pModule->UseOtherPoint();
}

void ShortCutGestureGuideItem::EnterGuide() {
    show(m_pModule->GetFocusRectAnimation(), false);
    UIAnimation* gesture = UIAnimation::node();
    gesture->setName("GestureAnimation");
    gesture->setType(7);
    gesture->setSize(0, 0);
    gesture->init();
    gesture->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, m_cartoon, 1.f, -1, 0, 1);
    if (UI* host = m_pModule->GetGestureHost()) {
        // Removes the gesture of an earlier entry, so that animations do not pile up in the host.
        host->removeAllChildrenWithCleanup(true);
        host->addChild(gesture);
    }
    m_pModule->UseOtherPoint();
    show(m_pModule->GetGestureHost(), true);
    MaskingGuideItem::EnterGuide();
    // The masking enter shows the frame again; the gesture stands alone.
    m_pModule->UseOtherPoint();
}

void ShortCutGestureGuideItem::ExitGuide() {
    show(m_pModule->GetGestureHost(), false);
    MaskingGuideItem::ExitGuide();
}

// ---- prompt boxes ----

void PromptBoxGuideItem_1::EnterGuide() {
    MaskingGuideItem::EnterGuide();
    show(m_pModule->GetFocusRectAnimation(), false);
    ImageCenter::instance()->LoadResource("Origin/Loli.png");
    UI* tmpl = m_pModule->GetTemplateUI();
    m_pTipRoot = tmpl ? tmpl->loadChild("GuideTips.ui") : nullptr;
    m_pRect = child(tmpl, "GuideRect");
    m_pDirector = child(tmpl, "DirectorAnimation");
    m_pContinue = child(m_pTipRoot, "BtnContinue");
    // All three widgets must exist before any is changed. ExitGuide reverses the first two
    // settings, so a change here needs its counterpart there.
    if (m_pRect && m_pDirector && m_pContinue) {
        m_pRect->setPenetrateTouch(false);
        m_pDirector->setVisible(false);
        m_pContinue->setText(CText::GetText(kContinueText));
    }
    m_pText = child(m_pTipRoot, "Text");
    m_pLoli = child(m_pTipRoot, "Loli");
    m_pLoli1 = child(m_pTipRoot, "Loli1");
    m_pChatText = child(m_pTipRoot, "Npc_ChatText1");
    if (m_pText) m_pText->setText(m_text);
    show(m_pLoli1, false);
    for (UI* w : {m_pText, m_pLoli1, m_pLoli, m_pChatText, m_pContinue}) ignoreTouch(w);
    m_pModule->UseOtherPoint();
}

void PromptBoxGuideItem_1::ExitGuide() {
    MaskingGuideItem::ExitGuide();
    // The widgets are put back while the pointers are still set; clearing these afterwards makes a
    // repeated exit skip the widgets.
    show(m_pTipRoot, false);
    if (m_pRect) m_pRect->setPenetrateTouch(true);
    show(m_pDirector, true);
    m_pRect = m_pDirector = m_pTipRoot = m_pText = m_pLoli1 = m_pLoli = m_pChatText = m_pContinue = nullptr;
    ImageCenter::instance()->UnLoadResource("Origin/Loli.png");
    ImageCenter::instance()->UnLoadResource("Origin/Loli1.png");
}

void PromptBoxGuideItem_2::EnterGuide() {
    MaskingGuideItem::EnterGuide();
    show(m_pModule->GetFocusRectAnimation(), false);
    // The pack first: the character picture is a frame of it.
    ImageCenter::instance()->LoadResource("Origin/zor_jy.png");
    UI* tmpl = m_pModule->GetTemplateUI();
    m_pRoot = tmpl ? tmpl->loadChild("yindao1.ui") : nullptr;
    if (m_pRoot) {
        if (UI* text = m_pRoot->findUI("Text")) text->setText(CUtil::getStringBySex(m_text));
        if (UI* button = m_pRoot->findUI("BtnContinue")) {
            // HandleTriggerEvent makes this item current before it calls EnterGuide, so the id
            // stamped on the button is this guide's. On a tap, setOnclickEventForUIType compares
            // it with the running guide's id. The module passed as data is cast back there without
            // a check.
            if (const GuideItem* current = m_pModule->GetCurGuideItem())
                button->setGuideID(current->GetGuideID());
            button->setEvent(TEventType_TouchEnded, &GuideModule::setOnclickEventForUIType, m_pModule);
        }
        if (UI* loli = m_pRoot->findUI("Loli1")) loli->setImage("zor_jy.png", true);
    }
    m_pModule->UseOtherPoint();
    show(m_pRoot, true);
}

void PromptBoxGuideItem_2::ExitGuide() {
    MaskingGuideItem::ExitGuide();
    show(m_pRoot, false);
    m_pRoot = nullptr;
    ImageCenter::instance()->UnLoadResource("Origin/zor_jy.png");
}
