// The wedding-ring window.
#include "gameui/Marriage/RingSystemUI.h"

#include <cstdio>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "jiehun_jz.ui";
constexpr const char* kHelpLayout = "jiehun_jz1.ui";
constexpr const char* kImages[] = {"Origin/JHBack1.wen", "Origin/JHBack2.wen", "Origin/JHBack3.wen",
                                   "Origin/JHBack4.wen", "Origin/wen/jiehunui.wen"};
// Widget names of the three level marks, in the order of kRingItems; the same name with a "1"
// added is the mark's unlit twin.
constexpr const char* kMarks[3] = {"shuijingzhilian", "yongjietongxin", "sanshiqingyuan"};
constexpr int kFigureSprite = 11;
constexpr int kFigureAnim = 21;
constexpr float kFigureScale = 1.5f;
constexpr int kAnimationWidget = 7;
constexpr int kIconSize = 56;

void loadImages(bool load) {
    for (const char* image : kImages) {
        if (load) {
            ImageCenter::instance()->LoadResource(image);
        } else {
            ImageCenter::instance()->UnLoadResource(image);
        }
    }
}

// Packs an item id into the callback pointer, so the widgets hold no allocated data that would
// need freeing.
void* itemData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

UI* animationWidget(const char* name, int w, int h) {
    return panelroot::plainWidget(name, w, h, kAnimationWidget);
}

// Either answer closes the ring window; only Yes sends the request to enter, and it does so before
// the window closes.
void MessgeToEnterCoupleMap(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) {
        pk::U2GS_EnterMarryMap enter;
        enter.Send();
    }
    CRingSyestemUI::Instance()->ShowRingUI(false);
}

}  // namespace

// A root the UI manager no longer holds (its roots were emptied).
bool CRingSyestemUI::rootGone() const {
    // A window that was never built has no root and so does not count as gone. A different root
    // held under the same file name does, because the stored widget pointers belong to the old
    // one.
    return ringUI && UIManager::Instance()->findUI(kLayout) != ringUI;
}

// Only drops the pointers and calls nothing on the widgets, since they may already have been
// destroyed with their root. A widget pointer added to the class has to be cleared here too.
void CRingSyestemUI::forget() {
    ringUI = advanceButton = coupleMapButton = materialIcon = nullptr;
    for (int i = 0; i < 3; ++i) levelMarks[i] = levelMarksOff[i] = ringGrids[i] = nullptr;
    for (UI*& w : coverWidgets) w = nullptr;
    husbandAnim = wifeAnim = nullptr;
}

void CRingSyestemUI::unInit() {
    m_initialised = false;
    forget();
    ImageCenter::instance()->UnLoadResource("Origin/wen/jiehunui.wen");
}

// The crystal's cell; built again when the item table arrived after the window.
void CRingSyestemUI::bindMaterialCell() {
    // Runs on each Instance() call, so it leaves at once when the icon is bound. While the item
    // table lacks the material, the icon stays null and the next call tries again.
    if (!ringUI || materialIcon) return;
    UI* materialCell = ringUI->findUI("skillgrid4");
    const ItemData* material = ItemCfg::instance()->findItemDataByID(kMaterialItem);
    if (materialCell && material) {
        materialIcon = materialCell->findUI("item");
        // An "item" child left from an earlier build is taken over, so a second icon is never
        // stacked on it. A new one is centred: in a cell 80 wide it starts at (80 - 56) / 2 = 12.
        if (!materialIcon && (materialIcon = animationWidget("item", kIconSize, kIconSize))) {
            materialIcon->setAlign(34);
            materialIcon->setPosition((materialCell->getWidth() - kIconSize) / 2,
                                      (materialCell->getHeight() - kIconSize) / 2);
            materialIcon->setIgnoreTouch(true);
            materialCell->addChild(materialIcon);
        }
        if (materialIcon) materialIcon->setImageByFullPath("Icon/ItemIcon/" + material->iconFile, false);
        materialCell->setEvent(TEventType_TouchEnded, &OnShowItemTips, itemData(kMaterialItem));
        materialCell->setUserData(itemData(kMaterialItem));
    }
}

void CRingSyestemUI::Init() {
    loadImages(true);
    UIManager* manager = UIManager::Instance();
    UI* held = manager->findUI(kLayout);
    // A root the manager still holds is used again. Only a freshly loaded one is hidden and
    // registered with the open/close handler below, so building over a held root neither hides an
    // open window nor registers it twice.
    UI* root = held ? held : manager->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    ringUI = root;
    if (!held) {
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    }
    auto bind = [root](const char* name, UIEventFun fn, int tag = 0) {
        return panelroot::bindTagged(root, name, fn, tag);
    };
    advanceButton = bind("button_31", &OnBtnToSendAdvanceRing);
    coupleMapButton = bind("button_32", &OnBtnToSendEnterCoupleMap);
    char name[32];
    // For i = 0 this looks up "shuijingzhilian", its twin "shuijingzhilian1" and the grid
    // "skillgrid1", which stands for item 5132. The marks ignore touches so that they do not take
    // taps themselves.
    for (int i = 0; i < 3; ++i) {
        if ((levelMarks[i] = root->findUI(kMarks[i]))) levelMarks[i]->setIgnoreTouch(true);
        std::snprintf(name, sizeof name, "%s1", kMarks[i]);
        if ((levelMarksOff[i] = root->findUI(name))) levelMarksOff[i]->setIgnoreTouch(true);
        std::snprintf(name, sizeof name, "skillgrid%d", i + 1);
        if ((ringGrids[i] = root->findUI(name))) {
            ringGrids[i]->setEvent(TEventType_TouchEnded, &OnShowItemTips, itemData(kRingItems[i]));
            ringGrids[i]->setUserData(itemData(kRingItems[i]));
            // SetRingInfo compares this tag with the worn ring's id to find the mark to light, so
            // it must stay the item id.
            ringGrids[i]->setTag(kRingItems[i]);
        }
    }
    bindMaterialCell();
    bind("help1", &OnBtnToOpenRingHelp);
    bind("CloseButton1", &OnBtnToCloseWedingUI, 2);
    // Each row names a figure, the widget it stands in and the member that receives it, so both
    // figures are built by the same loop.
    const struct {
        const char* name;
        const char* place;
        UIAnimation** out;
    } figures[] = {{"PlayerHusband", "null1", &husbandAnim}, {"PlayerWife", "null3", &wifeAnim}};
    for (const auto& f : figures) {
        UI* place = root->findUI(f.place);
        if (!place) continue;
        // Looked up before it is created, so building again over a held root finds the earlier
        // figure and does not add another.
        UI* anim = place->findUI(f.name);
        if (!anim && (anim = animationWidget(f.name, 0, 0))) {
            anim->setPosition(0, 0);
            place->addChild(anim);
        }
        *f.out = dynamic_cast<UIAnimation*>(anim);
    }
    // Indexes 0 to 3 give "JHBack11" to "JHBack41", and 4 to 6 give "GuideCover11", "null16" and
    // "button_33". The order matters: the button is reached below by its index 6.
    for (int i = 0; i < kCoverWidgets; ++i) {
        if (i < 4) {
            std::snprintf(name, sizeof name, "JHBack%d1", i + 1);
        } else {
            std::snprintf(name, sizeof name, "%s", i == 4 ? "GuideCover11" : i == 5 ? "null16" : "button_33");
        }
        coverWidgets[i] = root->findUI(name);
    }
    if (coverWidgets[6]) coverWidgets[6]->setEvent(TEventType_TouchEnded, &OnBtnToWedingNPC, nullptr);
    // The cover lies over everything else of the window.
    for (UI* w : coverWidgets) {
        if (!w || !w->getParent()) continue;
        // Held across the move, because leaving the parent drops the parent's reference and could
        // destroy the widget before the root takes it. The release after addChild gives this extra
        // reference back.
        w->retain();
        w->getParent()->removeChild(w, false);
        w->setLevel(1);
        root->addChild(w);
        w->release();
    }
    // Set last, so a layout that failed to load leaves the window marked as not built.
    m_initialised = true;
}

// Opening and closing go through the shared handler rather than setVisible, and the images are
// loaded or unloaded along with it. Each opening also asks the server for the ring value again.
void CRingSyestemUI::ShowRingUI(bool show) {
    if (!ringUI) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(ringUI);
        pk::U2GS_RingValue ask;
        ask.Send();
        loadImages(true);
        Log::GetInstance()->info_out("ring window opened");
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(ringUI);
        loadImages(false);
    }
}

// Puts all three levels back to unlit, then lights the one whose grid tag equals the worn ring:
// ring 5133 lights the second mark. The unlit twins stay visible throughout.
void CRingSyestemUI::SetRingInfo() {
    for (int i = 0; i < 3; ++i) {
        if (levelMarks[i]) levelMarks[i]->setVisible(false);
        if (levelMarksOff[i]) levelMarksOff[i]->setVisible(true);
    }
    CHero* hero = currentHero();
    // A missing hero is treated like one without a ring: no mark lights, and the spouse's card and
    // the figures are cleared below.
    const int ring = hero ? hero->getRingId() : 0;
    for (int i = 0; i < 3; ++i)
        if (levelMarks[i] && ringGrids[i] && ring == ringGrids[i]->getTag()) levelMarks[i]->setVisible(true);
    if (ring == 0) ClearUIInfo();
}

// Refreshes more than the bar: the text, the material count, the ring grids' quality effects and
// the choice between cover and figures are all brought up to date here.
void CRingSyestemUI::SetBlessValue(int value) {
    if (!ringUI) return;
    if (UI* bar = ringUI->findUI("slot_grow11")) {
        if (value != 0) {
            bar->setVisible(true);
            // The bar is cut to the share reached, not resized: 125 of 500 on a bar 200 wide shows
            // the left 50. The cast to float comes first, so the division keeps its fraction.
            const float w = static_cast<float>(bar->getWidth()) * static_cast<float>(value) / kBlessMax;
            bar->SetClip(eng::Rect(0.f, 0.f, w, static_cast<float>(bar->getHeight())));
        } else {
            bar->setVisible(false);
        }
    }
    char text[64];
    if (UI* shown = ringUI->findUI("null5")) {
        std::snprintf(text, sizeof text, "%d/%d", value, kBlessMax);
        shown->setText(text);
    }
    // The item table may have come since the window was built, so the icon gets another chance to
    // be bound before its count is written.
    bindMaterialCell();
    if (materialIcon) {
        ItemPage* bag = ItemBag::instance()->getBagPage();
        const int count = bag ? bag->getItemCount(kMaterialItem) : 0;
        // Green when the bag holds at least one, red for none; a missing bag page also counts as
        // 0.
        std::snprintf(text, sizeof text, count > 0 ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>", count);
        materialIcon->setText(text, 16, 68);
    }
    for (int i = 0; i < 3; ++i)
        if (const ItemData* ring = ItemCfg::instance()->findItemDataByID(kRingItems[i]))
            SetQualityAnim(ringGrids[i], nullptr, ring, 1, 1.f, 1.f);
    OnCreateAnim();
}

// Writes all four fields or none: if the layout lacks one of them, the card is left as it was.
void CRingSyestemUI::SetCompanionInfo(const pk::GS2U_CompanionInfo* info) {
    if (!ringUI || !info) return;
    UI* fields[4] = {ringUI->findUI("null12"), ringUI->findUI("null13"), ringUI->findUI("null14"),
                     ringUI->findUI("null15")};
    for (UI* f : fields)
        if (!f) return;
    // The spouse's name is typed by a player, so it is never read as markup.
    fields[0]->setText(StringUtil::escapeRichText(info->name));
    fields[1]->setText(std::to_string(info->number));
    // Kinds 0 to 3 pick the texts 1543 to 1546, so kind 2 shows text 1545; any other kind leaves
    // the field empty.
    fields[2]->setText(info->kind >= 0 && info->kind <= 3 ? CText::GetText(1543 + info->kind)
                                                          : std::string());
    fields[3]->setText(info->text);
}

// Empties the spouse's card and hides the two figures, but leaves the cover alone; that is
// switched in OnCreateAnim.
void CRingSyestemUI::ClearUIInfo() {
    if (!ringUI) return;
    UI* fields[4] = {ringUI->findUI("null12"), ringUI->findUI("null13"), ringUI->findUI("null14"),
                     ringUI->findUI("null15")};
    if (fields[0] && fields[1] && fields[2] && fields[3])
        for (UI* f : fields) f->setText(std::string());
    if (husbandAnim && wifeAnim) {
        husbandAnim->setVisible(false);
        wifeAnim->setVisible(false);
    }
}

// Chooses between the two faces of the window: the cover for a hero without a companion, the
// couple's figures otherwise. A missing hero counts as having no companion.
void CRingSyestemUI::OnCreateAnim() {
    CHero* hero = currentHero();
    if (!hero || hero->getComponionId() == 0) {
        for (UI* w : coverWidgets)
            if (w) w->setVisible(true);
        return;
    }
    // Tested before the cover is hidden, so a window whose figures could not be made keeps its
    // cover as it was.
    if (!husbandAnim || !wifeAnim) return;
    husbandAnim->setVisible(true);
    wifeAnim->setVisible(true);
    for (UI* w : coverWidgets)
        if (w) w->setVisible(false);
    // Any nonzero sex is folded to 1, so the two figures always receive opposite values, 0 and 1.
    const int own = hero->getSex() != 0 ? 1 : 0;
    wifeAnim->setAnimationInfo(kFigureSprite, ACTORTYPE_PLAYER, kFigureAnim, kFigureScale, -1,
                               own == 0 ? 1 : 0, 1);
    husbandAnim->setAnimationInfo(kFigureSprite, ACTORTYPE_PLAYER, kFigureAnim, kFigureScale, -1, own, 1);
    // Placed at half the width and an eighth of the height of its holder: one 200 by 160 puts the
    // figure at (100, 20).
    if (UI* place = panelroot::child(ringUI, "null3"))
        wifeAnim->setPosition(place->getWidth() / 2, place->getHeight() / 8);
    if (UI* place = panelroot::child(ringUI, "null1"))
        husbandAnim->setPosition(place->getWidth() / 2, place->getHeight() / 8);
}

// ---- buttons ----

void OnBtnToSendAdvanceRing(UI*, void*) {
    // Nothing is checked or changed here; the request carries no data, and the window shows a new
    // value only when SetBlessValue is called.
    pk::U2GS_AddRingValue add;
    add.Send();
}

// Only asks the question; the request itself is sent from MessgeToEnterCoupleMap once the player
// answers Yes.
void OnBtnToSendEnterCoupleMap(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2734), MessageBoxUI::kYesNo,
                               &MessgeToEnterCoupleMap, nullptr, nullptr, 34);
}

// The help panel is loaded once and then shown again, so its close button needs binding only after
// a load.
void OnBtnToOpenRingHelp(UI*, void*) {
    UIManager* manager = UIManager::Instance();
    if (UI* held = manager->findUI(kHelpLayout)) {
        held->setVisible(true);
        return;
    }
    UI* root = manager->loadUI(kHelpLayout, true, 0);
    if (UI* close = panelroot::child(root, "CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &OnBtnToCloseHelpUI, nullptr);
}

// Hides the panel and keeps its root, which lets the next opening find it and skip the load.
void OnBtnToCloseHelpUI(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUI(kHelpLayout)) root->setVisible(false);
}

void OnBtnToWedingNPC(UI*, void*) {
    const ObjectPos* pos = MapCfg::instance()->getNpcPosByID(CRingSyestemUI::kWeddingNpc);
    // With no known position for the NPC the tap does nothing, and the ring window stays open.
    if (!pos) return;
    if (NavigationModule* nav = NavigationModule::current()) {
        // The running route is dropped before the new task is added, so the hero heads for the NPC
        // without finishing the old one first.
        nav->CancelNavigation();
        auto* task = new AutoDialogTask(nav);
        // Map, position, actor type and id are all filled in before AddTask hands the task over;
        // it is not touched or deleted here afterwards.
        task->SetFirstMapID(pos->mapId);
        task->SetFirstTaskPosition(eng::Point(static_cast<float>(pos->x), static_cast<float>(pos->y)));
        task->SetActorType(ACTORTYPE_NPC);
        task->SetDataID(CRingSyestemUI::kWeddingNpc);
        nav->AddTask(task);
    }
    // Closes the window even when there is no navigation module and no walk was started.
    CRingSyestemUI::Instance()->ShowRingUI(false);
}

// The handler captures nothing and asks for Instance() at each event, so it never holds on to an
// old window and may build one if none exists. The event's two numbers are ignored because
// SetRingInfo reads the ring from the hero.
void CRingSyestemUI::listenToModels() {
    // After the combat bar's ring icon: the worn ring's mark lights.
    worldlife::listening().add(heroEvents().ringAndTalismanChanged,
                               [](int, int) { CRingSyestemUI::Instance()->SetRingInfo(); });
}
