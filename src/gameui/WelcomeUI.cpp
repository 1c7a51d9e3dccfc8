/*
 * Opens the welcome window when the faction's first quest is ready, and starts that quest when
 * Continue is tapped. The window itself is kept by the UI manager and found by its file name, so
 * the class stores no pointer to it. The portrait resource is loaded by load and unloaded by
 * show(false), so the two calls belong together.
 */
#include "gameui/WelcomeUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Task/TaskMgr.h"
#include "gameui/NPCMissionUI.h"
#include "graphics/Animation.h"

namespace {

constexpr const char* kFocusName = "FocusRectAnimation";
constexpr int kFocusAnim = 63;
constexpr int kTextAlign = 17;

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

// The pulsing frame around the Continue button, sized to the button.
void addFocusFrame(UI* button) {
    // Removes a frame left from an earlier call, so that the button never carries two under the
    // same name.
    if (UI* old = button->findUI(kFocusName)) button->removeChild(old, true);
    UIData rec;
    rec.name = kFocusName;
    rec.type = UIType_Animation;
    auto* frame = dynamic_cast<UIAnimation*>(rec.createUI());
    if (!frame) return;
    frame->setAnimationInfo(0, static_cast<ACTORTYPE>(22), kFocusAnim, 1.0f, -1, 0, 1);
    eng::Rect rect;
    // The size check prevents a division by zero. A button 200 wide over an animation 100 wide
    // gets a scale of 2; without a usable rectangle the frame keeps its own scale.
    if (Animation* anim = frame->getAnimation();
        anim && anim->GetAnimRect(rect, kFocusAnim, static_cast<AnimPart>(0)) && rect.size.width > 0.f &&
        rect.size.height > 0.f) {
        frame->setAnimScaleX(static_cast<float>(button->getWidth()) / rect.size.width);
        frame->setAnimScaleY(static_cast<float>(button->getHeight()) / rect.size.height);
    }
    frame->setPosition(static_cast<float>(button->getWidth()) / 2.f,
                       static_cast<float>(button->getHeight()) / 2.f, false);
    button->addChild(frame);
}

}  // namespace

int CWelcomeUI::getWhichTask() {
    const auto* hero = dynamic_cast<const Charactor*>(world::hero());
    // Without a hero the result is 0, the same as for an unknown faction.
    if (!hero) return 0;
    switch (hero->getFaction()) {
        case 0:
            return 100;
        case 1:
            return 1;
        default:
            return 0;
    }
}

bool CWelcomeUI::openIfQuestReady() {
    const CTask* task = CTaskMgr::GetTask(getWhichTask());
    if (!task || task->state != TASKSTATE_READY) return false;
    object().load();
    return true;
}

UI* CWelcomeUI::getRoot() const {
    return UIManager::Instance()->findUI(kFile);
}

void CWelcomeUI::load() {
    // Comes before the lookup because hiding the window unloads the portrait, so a window shown
    // again needs it loaded too.
    images()->LoadResource(kPortrait);
    UIManager* ui = UIManager::Instance();
    // A window built earlier is already wired and only has to be made visible.
    if (UI* root = ui->findUI(kFile)) {
        root->setVisible(true);
        return;
    }
    UI* root = ui->loadUI(kFile, true, 0);
    if (!root) return;
    root->setMonopolizeTouch(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    root->setPosition(win.width / 2.f, win.height / 2.f, false);
    if (UI* text = root->findUI("Text")) {
        text->setText(CText::GetText(kGreeting));
        text->setAlign(kTextAlign);
    }
    if (UI* portrait = root->findUI("Loli1")) portrait->setImage("zor_py.png", true);
    if (UI* button = root->findUI("BtnContinue")) {
        button->setEvent(TEventType_TouchEnded, &OnBtnWelcomeUIContinue, nullptr);
        button->setUIEffectType(static_cast<UIMusicEffect_Type>(1));
        addFocusFrame(button);
    }
}

void CWelcomeUI::show(bool visible) {
    if (UI* root = getRoot()) root->setVisible(visible);
    if (!visible) images()->UnLoadResource(kPortrait);
}

void CWelcomeUI::OnBtnWelcomeUIContinue(UI*, void*) {
    // The window is hidden first, then the quest is looked up again from the hero's present
    // faction.
    CWelcomeUI* window = &object();
    window->show(false);
    CNPCMissionUI::object().dealTaskAutoRun(getWhichTask());
}
