// The card-obtained window.
#include "gameui/ZORCard/ZORCardGetUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "graphics/Animation.h"

namespace {

// The effect widgets that loadPetInfo starts and update hides again.
constexpr const char* kEffects[] = {"null3", "null4", "null5"};

}  // namespace

void CZORCardGetUI::init() {
    // Loads the backgrounds of all qualities up front, before any card is shown.
    zorcard::loadQualityBackgrounds();
    UI* held = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!held) {
        m_failed = true;
        Log::GetInstance()->error_out("card obtained: layout %s could not be built", kLayout);
        return;
    }
    root = held;
    root->setVisible(false);
    panelroot::bindTouch(root, "null11", &onCloseGetUI);
    // show opens and closes the window through this handler, so the window has to be registered
    // first.
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 1, false);
    m_initialised = true;
}

// A data id of 0 means no card has been shown yet, so there is nothing to release.
void CZORCardGetUI::clearRes() {
    if (dataId != 0) zorcard::releaseCardPictures(dataId, ambitLevel);
}

void CZORCardGetUI::unInit() {
    // Must come before the fields are zeroed, because the card id and level tell which pictures to
    // release.
    clearRes();
    m_initialised = false;
    m_failed = false;
    root = nullptr;
    dataId = 0;
    ambitLevel = 0;
}

// Closing ignores the card and level. Opening shows the window first, then fills it and plays the
// sound.
void CZORCardGetUI::show(bool visible, int petDataId, int level) {
    if (!root) return;
    if (!visible) {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    loadPetInfo(petDataId, level);
    eng::AudioEngine::getInstance()->playEffect(kSound);
}

// Same job with the arguments in another order: the card comes first, and a non-zero kind opens.
void CZORCardGetUI::show(int petDataId, int level, int kind) {
    show(kind != 0, petDataId, level);
}

// Fills the window and restarts its effects. An unknown card returns before any field changes, so
// the id and level still name the previous card for clearRes.
void CZORCardGetUI::loadPetInfo(int petDataId, int level) {
    if (!root) return;
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(petDataId);
    if (!pet) return;
    dataId = petDataId;
    if (UI* name = root->findUI("ZOR_Name")) name->setText(pet->petName);
    zorcard::showLoadedPicture(root->findUI("ZORxx"), pet->card_Name);
    if (const char* icon = zorcard::classIconPath(pet->petStyle))
        zorcard::showPicture(root->findUI("Class"), icon);
    // A level below 1 stands for the card's initial level. The resolved value is kept because
    // releasing the pictures needs it.
    ambitLevel = level >= 1 ? level : pet->ambitlevel;
    zorcard::showPicture(root->findUI("null2"), zorcard::stepPicturePath(ambitLevel));
    // The level holds two numbers: 305 is quality 305 / 100 = 3 for frame and background, and step
    // 305 % 100 = 5 for the step picture.
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(ambitLevel / 100)) {
        zorcard::showLoadedPicture(root->findUI("ZOR_pz1"), q->Pet_Quality_Kuang);
        zorcard::showLoadedPicture(root->findUI("ZOR_db"), q->Pet_Quality_back);
    }
    if (const PetAmbitData* ambit = PetAmbitCfg::instance()->getPetAmbitCfgData(petDataId, ambitLevel))
        root->SetSubValue("zhandouli", std::to_string(ambit->pointFactor));
    for (const char* name : kEffects) {
        auto* effect = dynamic_cast<UIAnimation*>(root->findUI(name));
        if (!effect) continue;
        // update hides each effect once it has ended, so it must be made visible again for the
        // next card.
        effect->setVisible(true);
        effect->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kEffectAnimation, 1.f, 1, 0, 1);
    }
}

// Visibility doubles as the running flag: an effect that has ended is hidden, and hidden ones are
// skipped in later frames.
void CZORCardGetUI::update(float) {
    if (!root) return;
    for (const char* name : kEffects) {
        auto* effect = dynamic_cast<UIAnimation*>(root->findUI(name));
        if (!effect || !effect->isVisible()) continue;
        if (const Animation* a = effect->getAnimation(); a && a->isEnd()) effect->setVisible(false);
    }
}

void onCloseGetUI(UI*, void*) {
    CZORCardGetUI::instance()->show(false, 0, 0);
}

void CZORCardGetUI::listenToModels() {
    // The rank goes in as the level, and kind 1 opens the window. A rank of 0 would therefore show
    // the card's initial level.
    worldlife::listening().add(heroEvents().cardGained, [](int dataId, int rank) {
        CZORCardGetUI::instance()->show(dataId, rank, 1);
    });
}
