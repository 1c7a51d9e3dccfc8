/*
 * Opens and closes the show-off card and times its screen capture. ShowMainUI(true) has Show load
 * the images and find or build the widgets, then fills in the models and texts and sets the state
 * to Photo_Wait. From there TakePhotoUpate, run every frame, goes through capture, pause and
 * restore, and only the restore step reveals the close and share buttons, which keeps them out of
 * the picture. Show has to run before the Create methods, because they work on the widget pointers
 * it stores. Closing hides the card and unloads the image pack, but the widgets stay for the next
 * opening.
 */
#include "gameui/ShowUI.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/JavaCalls.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "common/Session/Session.h"
#include "common/Singleton.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Actor/HeroPet.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"

namespace {

constexpr const char* kFile = "XY_xyfx.ui";
constexpr const char* kPack = "Origin/wen/XY.wen";
constexpr float kCaptureAfter = 1.5f;
constexpr float kButtonsAfter = 2.0f;

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

constexpr int kHeroAnim = 21;
constexpr int kPetAnim = 6;
constexpr int kMountAnim = 1;

// The model widget under the named place: the one an earlier build left there, else a new one.
UIAnimation* modelIn(UI* root, const char* place, const char* name) {
    UI* holder = root->findUI(place);
    if (!holder) return nullptr;
    // Reusing the widget matters when Show runs again on a layout that outlived a teardown:
    // without this test a second model would be added under the same holder.
    if (auto* held = dynamic_cast<UIAnimation*>(holder->findUI(name))) return held;
    UIData record;
    record.type = UIType_Animation;
    record.name = name;
    auto* model = dynamic_cast<UIAnimation*>(record.createUI());
    if (!model) return nullptr;
    model->setSize(0, 0);
    // Once it is a child of the holder, the findUI call above finds it by name on the next build.
    holder->addChild(model);
    return model;
}

// The worn piece's look of that slot type, 1 with nothing worn.
int wornLook(int slot) {
    // Nothing worn and an item without a data row both end in look 1, so the caller has a sprite
    // number in either case. CreateHero asks for slot 2 for the body and slot 0 for the weapon.
    const ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
    const ItemData* row = item ? item->getItemData() : nullptr;
    return row ? row->UseSpriteID : 1;
}

}  // namespace

// Assigning a fresh object puts the members back to their initial values: widget pointers null,
// timer 0, state Photo_Idle. With that state TakePhotoUpate does nothing until the card is opened
// again.
void CShowUI::reset() {
    *this = CShowUI();
}

void CShowUI::Show() {
    // The pack is loaded on every opening, even when the widgets already exist, because closing
    // the card unloads it.
    images()->LoadResource(kPack);
    if (UI* found = UIManager::Instance()->findUI(kFile)) {
        m_root = found;
        // A layout that outlived Uninit gets its widgets looked up again, or the buttons
        // could never be shown.
        if (m_initialised) return;
    } else {
        // Without the layout m_root stays null, and ShowMainUI stops before it touches a widget.
        if (!panelroot::layoutExists(kFile)) return;
        m_root = UIManager::Instance()->loadUI(kFile, true, 1);
        if (!m_root) return;
        m_root->setVisible(false);
    }
    const char* names[2] = {"button_31", "button_32"};
    for (int i = 0; i < 2; ++i) {
        m_share[i] = m_root->findUI(names[i]);
        if (!m_share[i]) continue;
        m_share[i]->setVisible(false);
        m_share[i]->setEvent(TEventType_TouchEnded, &onBtnToShare, nullptr);
        // The tag is how onBtnToShare tells the buttons apart, since both share one handler: index
        // 1 is "button_32", gets tag 1 and leads to the "auto_qzone" method.
        m_share[i]->setTag(i);
    }
    m_cover = m_root->findUI("NPCCover11");
    panelroot::setShown(m_cover, false);
    m_heroModel = modelIn(m_root, "null5", "PlayerShow");
    m_petModel = modelIn(m_root, "null4", "ZOREquipmentShow");
    m_mountModel = modelIn(m_root, "null3", "MountShow");
    m_close = m_root->findUI("CloseButton1");
    if (m_close) m_close->setEvent(TEventType_TouchEnded, &onBtnCloseShowUI, nullptr);
    m_initialised = true;
}

void CShowUI::ShowMainUI(bool open) {
    if (open) {
        Show();
        if (!m_root) return;
        m_root->setVisible(true);
        // The close button stays hidden until the Photo_Restore step, so it is not in the captured
        // picture.
        panelroot::setShown(m_close, false);
        CreateHero();
        CreateMount();
        CreatePet();
        SetPlayerInfo();
        // Set last, when the models and texts are in place; this is what starts the capture
        // countdown.
        m_photoState = Photo_Wait;
        return;
    }
    // A card that was never built has nothing to hide and no pack of its own to unload.
    if (!m_root) return;
    m_root->setVisible(false);
    // Hidden again here, because the next opening hides only the close button itself and would
    // otherwise capture the share buttons too.
    panelroot::setShown(m_share[0], false);
    panelroot::setShown(m_share[1], false);
    panelroot::setShown(m_cover, false);
    images()->UnLoadResource(kPack);
}

void CShowUI::CreateHero() {
    CHero* hero = currentHero();
    UI* place = panelroot::child(m_root, "null5");
    Animation* a = m_heroModel ? m_heroModel->getAnimation() : nullptr;
    if (!hero || !place || !a) return;
    const int camp = hero->getCamp(), sex = hero->getSex();
    a->LoadASprite(camp, ACTORTYPE_PLAYER, sex, wornLook(2), true, nullptr, -1);
    a->LoadASprite(camp, ACTORTYPE_WEAPON, sex, wornLook(0), true, nullptr, -1);
    a->SetHostEventHandler(heroAnimaHost());
    a->setAnim(kHeroAnim, 0, -1, 0);
    // Centred across the holder and a quarter of its height up the y axis: a 201 by 400 holder
    // gives (100, 100), as the integer division drops the half.
    a->setPosition(
        eng::Point(static_cast<float>(place->getWidth() / 2), static_cast<float>(place->getHeight() / 4)));
    place->setIgnoreTouch(true);
}

void CShowUI::CreatePet() {
    // Only the first companion in the list is shown. With an empty list the model is left as it
    // is.
    const std::vector<PlayerPetData>& cards = CHeroPet::instance()->getPetList();
    if (cards.empty()) return;
    const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(cards.front().dataId);
    Animation* a = m_petModel ? m_petModel->getAnimation() : nullptr;
    if (!row || !a) return;
    // m_root needs no test here: a model exists only if Show found it under a valid root.
    if (UI* place = m_root->findUI("null4"))
        a->setPosition(eng::Point(static_cast<float>(place->getWidth() / 2), 20.f));
    a->LoadASprite(row->model_ID, ACTORTYPE_PET, 0, 1, false, nullptr, -1);
    a->setAnim(kPetAnim, 0, -1, 0);
}

void CShowUI::CreateMount() {
    Animation* a = m_mountModel ? m_mountModel->getAnimation() : nullptr;
    if (!a) return;
    if (UI* place = m_root->findUI("null3"))
        a->setPosition(eng::Point(static_cast<float>(place->getWidth() / 2 + 10), 30.f));
    // The look depends on the mount's growth level. If no row exists for that level, the method
    // ends with the model placed but no sprite added.
    const MountData* row = MountCfg::instance()->getMountCfgData(CHorseGrowUI::object().getHorseLevel());
    if (!row) return;
    SpriteInfo info;
    info.type = ACTORTYPE_MOUNT;
    info.id = row->MountModelID;
    info.female = 0;
    info.part = 1;
    if (ASprite* sprite = spriteCache()->LoadSprite(info, true, false, false)) {
        a->AddASprite(sprite, ACTORTYPE_PLAYER);
        a->setAnim(kMountAnim, 0, -1, 0);
    }
}

void CShowUI::SetPlayerInfo() {
    if (!m_root) return;
    // Without a hero the hero texts stay as they are.
    if (const CHero* hero = currentHero()) {
        // Large enough for the longest text written below: "LV." with an 11-character negative
        // number takes 15 bytes including the terminator.
        char text[32];
        if (UI* fight = m_root->findUI("null2")) {
            std::snprintf(text, sizeof text, "%d", hero->getnowFightPoint());
            fight->setText(
                text, 24,
                eng::Size(static_cast<float>(fight->getWidth()), static_cast<float>(fight->getHeight())), 20,
                "Font/1.fnt", false);
        }
        // Player names are free text, so they are escaped; otherwise characters that the rich text
        // parser understands would be read as markup.
        if (UI* name = m_root->findUI("null11")) name->setText(StringUtil::escapeRichText(hero->GetName()));
        if (UI* level = m_root->findUI("null12")) {
            std::snprintf(text, sizeof text, "LV.%d", hero->getLevel());
            level->setText(text);
        }
    }
    if (UI* server = m_root->findUI("null13")) server->setText(Session::get().gameServerName());
}

// One state is handled per frame. With frames of 0.5 s the third reaches 1.5 and captures, the
// fourth after that reaches 2.0 and selects Photo_Restore, and the buttons appear on the following
// frame.
void CShowUI::TakePhotoUpate(float dt) {
    switch (m_photoState) {
        case Photo_Wait: {
            m_timer += dt;
            if (m_timer < kCaptureAfter) return;
            int ignored = 0;
            // Without the Java method the capture is tried again next frame.
            if (javacall::tryCallInt(JAVA_SITE, javacall::kC2JavaClass, "shareScreenCapture", "()I",
                                     &ignored)) {
                // The timer is cleared only after a successful call. After a failed one it stays
                // above the limit, which is why the next frame tries again at once.
                m_timer = 0.f;
                m_photoState = Photo_Taken;
            }
            return;
        }
        case Photo_Taken:
            m_timer += dt;
            if (m_timer >= kButtonsAfter) m_photoState = Photo_Restore;
            return;
        case Photo_Restore:
            panelroot::setShown(m_close, true);
            panelroot::setShown(m_share[0], true);
            panelroot::setShown(m_share[1], true);
            panelroot::setShown(m_cover, true);
            // Back to zero so that the next opening waits the full time before its capture.
            m_timer = 0.f;
            m_photoState = Photo_Idle;
            return;
        default:
            return;
    }
}

void CShowUI::onBtnToShare(UI* ui, void*) {
    if (!ui) return;
    const char* method = ui->getTag() == 0   ? "shareWGSendToQQWithPhoto_hide_qzone"
                         : ui->getTag() == 1 ? "shareWGSendToQQWithPhoto_auto_qzone"
                                             : nullptr;
    // Any tag other than 0 or 1 leaves the method null, and nothing is called.
    if (method) javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, method, "()V");
}

void CShowUI::onBtnCloseShowUI(UI*, void*) {
    Instance()->ShowMainUI(false);
}
