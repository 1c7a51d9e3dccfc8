/*
 * Runs the frame that shows the current target: portrait, name, level, life bar, buff icons and
 * the separate button for using an item on a party monster. Which actor is the target is held by
 * aim(), and this code looks the actor up by id each time instead of keeping a pointer. Target
 * events reach the built frame through static handlers that init() registers and unInit() drops.
 * update() redraws the whole frame and records the actor in m_lastShown, updataTargetHP() then
 * touches only the bar, and the root's update function refreshes the buffs.
 */
#include "gameui/Target.h"

#include <cstdio>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Npc.h"
#include "game/Actor/PartyMonster.h"
#include "game/Actor/WorldObject.h"
#include "game/Chat/Chat.h"
#include "gameui/BuffListUI.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/TargetHeadMenu.h"
#include "graphics/ActorType.h"

int Target::s_useItemId = 0;

namespace {

// update() keeps the frame hidden while world::mapId() gives this number.
constexpr int kNoTargetMap = 124;
// The map point of the one who hands out the party monsters' item.
constexpr int kUseItemGiverPoint = 282;

// Null while there is no registry, so callers test the result before moving the marker.
Pick* pick() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->Getpick() : nullptr;
}

// The pushed activity notice gives way while the frame shows a fighter or a figure to talk to.
void allowPushedNotice(bool allowed) {
    // Only a notice that already exists is told; asking must not build the panel.
    if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->setIsCanShowUI(allowed);
}

// Whole seconds, the unit in which buffTimeText() compares a buff's arrival and duration with the
// present.
long long nowSeconds() {
    return static_cast<long long>(eng::Clock::wallTimeMilliseconds() / 1000);
}

// The pushed activity notice gives way while the hero fights, frame built or not.
const ModelListener kFighting(targetEvents().candidateAdded, [] {
    if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->setIsCanShowUI(false);
});

}  // namespace

// Compares the stored root with what the manager finds under the file name now, so a layout that
// was removed or loaded anew counts as gone. The stored pointer is only compared, not followed.
bool Target::rootGone() const {
    return UIManager::Instance()->findUI(kFile) != m_pRoot;
}

// Reuses a layout the manager already holds and loads it otherwise. If neither works it returns
// false before any member is changed. Widgets missing from the layout stay null, and the later
// methods test for that.
bool Target::init() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kFile);
    if (!root) root = manager->loadUI(kFile, false, -1);
    if (!root) return false;
    m_pRoot = root;
    const eng::Point home = root->getPosition();
    // Both offsets count from the position read before the frame itself is shifted. The menu gets
    // home.x - 144 and the frame home.x - 160, so the menu's x ends up 16 greater than the
    // frame's.
    if (UI* menu = CTargetHeadMenu::instance()->getRoot()) menu->setPosition(home.x - 144.f, home.y - 67.f);
    root->setUpdateFunc(onTargetBuffUIUpdate);
    root->setVisible(false);
    root->setPosition(home.x - 160.f, home.y);
    m_pName = root->findUI("TargetName");
    m_pLevel = root->findUI("TargetLevel");
    m_pHp = root->findUI("TargetHp");
    for (int i = 0; i < kBuffSlots; ++i) {
        char name[32];
        // The layout counts its grids from 1 and the arrays from 0, so slot 0 is TargetBuffGrid1.
        std::snprintf(name, sizeof name, "TargetBuffGrid%d", i + 1);
        UI* grid = root->findUI(name);
        m_pBuffGrid[i] = grid;
        m_pBuffIcon[i] = nullptr;
        m_shownBuff[i] = 0;
        if (!grid) continue;
        grid->setEvent(TEventType_TouchEnded, onTargetBuffListUP, nullptr);
        UI* icon = UI::node();
        icon->setName("headicon");
        icon->setSize(24, 24);
        icon->setPosition(0, 0);
        // The icon lets touches through, so that a press lands on the grid, which carries the
        // handler for the buff list.
        icon->setIgnoreTouch(true);
        grid->addChild(icon);
        m_pBuffIcon[i] = icon;
        grid->setVisible(false);
        grid->setPlayEffect(true);
        grid->setUIEffectType(UIMusicEffect_Select);
    }
    if (UI* frame = root->findUI("TargetImage")) {
        m_pPortrait = UI::node();
        m_pPortrait->setName("headicon");
        m_pPortrait->setSize(60, 60);
        m_pPortrait->setPosition(5, 0);
        frame->addChild(m_pPortrait);
        m_pPortrait->setVisible(false);
    }
    m_pUseItem = manager->findUI(kUseItemFile);
    if (!m_pUseItem) m_pUseItem = manager->loadUI(kUseItemFile, false, -1);
    if (m_pUseItem) {
        // The grid has to take touches, while the press itself is bound to the widget named null1
        // on the next line.
        if (UI* base = m_pUseItem->findUI("GridBase1")) base->setIgnoreTouch(false);
        panelroot::bindTouch(m_pUseItem, "null1", onTargetClickBossDown);
        m_pUseItem->setVisible(false);
    }
    m_initialised = true;
    // The old target is cleared before the handlers are added, so the clearing cannot run this
    // frame's own handlers while it is still being set up. unInit() keeps the mirrored order and
    // drops the handlers first.
    aim().clearTarget();
    m_events.add(targetEvents().targetChanged, &Target::onTargetChanged);
    m_events.add(targetEvents().refresh, &Target::onRefresh);
    m_events.add(targetEvents().targetVanishing, &Target::onTargetVanishing);
    m_events.add(targetEvents().useItemOffered, &Target::onUseItemOffered);
    return true;
}

void Target::unInit() {
    m_initialised = false;
    m_events.clear();
    aim().clearTarget();
    // Forgetting the last actor makes the first update() after the next init() treat its target as
    // a new one.
    m_lastShown = 0;
    // The widgets go with the UI layer; a frame refresh before the next init finds none.
    m_pRoot = m_pPortrait = m_pName = m_pUseItem = m_pLevel = m_pHp = nullptr;
    // The ids are reset along with the widgets; a remembered id would make updataTargetBuff() skip
    // loading the image into a newly built icon.
    for (int i = 0; i < kBuffSlots; ++i) {
        m_pBuffGrid[i] = m_pBuffIcon[i] = nullptr;
        m_shownBuff[i] = 0;
    }
}

// ---- current target and frame ----

std::string Target::nameWithoutLevel(const std::string& name) {
    // Cuts at the first LV and drops the one character before it as well, taken to be a separator:
    // in "Wolf LV12" LV is at 5, and the first 4 characters, "Wolf", are kept. A name without LV,
    // or one that starts with it, comes back whole.
    const size_t p = name.find("LV");
    if (p == std::string::npos || p == 0) return name;
    return name.substr(0, p - 1);
}

std::string Target::buffTimeText(int arrive, int duration, long long now) {
    // A duration below 1 gives no text at all, which leaves the icon without a countdown.
    if (duration < 1) return std::string();
    // The sum is made in long long so that a large arrival time plus duration cannot overflow int.
    // Arrival 1000, duration 7200 and now 1100 leave 7100 seconds, shown as 1 (hours). Exactly
    // 3600 left is shown as 60 (minutes), and exactly 60 as 60 (seconds). The text carries no
    // unit, and a time already past shows 0.
    long long left = static_cast<long long>(arrive) + duration - now;
    if (left < 0) left = 0;
    long long shown = left;
    if (left > 3600)
        shown = left / 3600;
    else if (left > 60)
        shown = left / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld", shown);
    return text;
}

void Target::onTargetChanged(long long id) {
    // The handlers are static and ask for the existing frame each time, so an event that arrives
    // without one does nothing.
    if (Target* t = existing()) t->showName(id);
}

void Target::onRefresh() {
    if (Target* t = existing()) t->update();
}

void Target::onTargetVanishing() {
    if (Target* t = existing()) t->HideTargetInfo();
}

void Target::onUseItemOffered(Actor* monster) {
    // An actor of another type turns into null in the cast, and showUseItemButton() ignores null.
    if (Target* t = existing()) t->showUseItemButton(dynamic_cast<SpecificMonster*>(monster));
}

void Target::showName(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor || !m_pName) return;
    switch (actor->getActorType()) {
        case ACTORTYPE_MONSTER:
            // Only boss kinds write their name here, without the level, which has its own label;
            // for other monsters the label is left as it is.
            if (TargetState::isBossKind(actor)) m_pName->setText(nameWithoutLevel(actor->GetName()), 20, 33);
            break;
        case ACTORTYPE_TRANSPORT:
            break;
        case ACTORTYPE_PLANT:
            // A crop's name is markup the crop built, its owner's name escaped in it.
            m_pName->setText(actor->GetName(), 20, 33);
            break;
        default:
            // Other names are escaped, because setText() reads markup and a name containing it
            // would otherwise be interpreted instead of shown.
            m_pName->setText(StringUtil::escapeRichText(actor->GetName()), 20, 33);
            break;
    }
}

void Target::clipBar(UI* bar, float fraction) {
    // The bar keeps its size and only its visible part shrinks from the right: 120 wide at 0.25
    // shows the left 30. The fraction is not clamped here, and the bar must not be null.
    bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * fraction,
                           static_cast<float>(bar->getHeight())));
}

void Target::update() {
    UI* level = m_pLevel;
    UI* bar = m_pHp;
    // Before init() and after unInit() these are null, so a refresh at such a time ends here.
    if (!m_pRoot || !level || !bar) return;
    const long long targetId = aim().getTargetID();
    const int kind = aim().getTargetKind();
    Actor* actor = world::findActor(targetId);
    // A target that has left the world or turned invisible is given up altogether: hiding the
    // frame also clears the current target.
    if (!actor || !actor->isVisible()) {
        HideTargetInfo();
        return;
    }
    // For a shielded actor the marker is not moved.
    if (!actor->isSheild())
        if (Pick* p = pick()) p->changepoint(targetId);
    m_pRoot->setVisible(true);
    std::string levelText;
    char path[96] = "";
    // The defaults stand for kinds that set nothing below: a full bar, an empty level text and an
    // empty picture path.
    float fraction = 1.f;
    // One portrait widget serves all kinds of target, so the handler of the previous one is taken
    // off first. Only the player case puts it back; without this a portrait of an NPC would still
    // open the player menu.
    if (m_pPortrait) m_pPortrait->setEvent(TEventType_TouchBegan, nullptr, nullptr);
    auto* ch = dynamic_cast<Charactor*>(actor);
    auto levelOf = [&] { levelText = std::to_string(ch ? ch->getLevel() : 0); };
    switch (kind) {
        case ACTORTYPE_PLAYER:
            // The kind comes from aim() and the object from the registry, so the object's own
            // class is checked too before its data is used.
            if (ch && (actor->getType() & ActorClass_Player)) {
                fraction = ch->getperlife();
                levelOf();
                // Each camp has two pictures in a row, one per sex, counted from 1: camp 1 with
                // sex 0 gives 1 * 2 + 0 + 1, so ph3.png.
                std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png",
                              ch->getCamp() * 2 + ch->getSex() + 1);
                if (m_pPortrait) {
                    m_pPortrait->setEvent(TEventType_TouchBegan, onTargetHeadUP, nullptr);
                    m_pPortrait->setPlayEffect(true);
                    m_pPortrait->setUIEffectType(UIMusicEffect_Button);
                    // The portrait carries the id rather than a pointer; onTargetHeadUP() looks
                    // the actor up again, as it may be gone by the time of the touch.
                    m_pPortrait->setParam64(actor->getActorID());
                }
                allowPushedNotice(false);
            }
            break;
        case ACTORTYPE_NPC:
            if (auto* npc = dynamic_cast<CNpc*>(actor)) {
                std::snprintf(path, sizeof path, "Icon/NpcIcon/nh%d.png", npc->getDefaultIcon());
                allowPushedNotice(false);
            }
            break;
        case ACTORTYPE_MONSTER:
            if (ch) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/MonsterIcon/mh%d.png", ch->getHead());
                // The name put on the actor here is taken off again at the end of update() once
                // another monster has become the target.
                actor->SetShowName(actor->GetName());
            }
            break;
        case ACTORTYPE_COLLECTION:
            if (auto* obj = dynamic_cast<CObject*>(actor)) {
                std::snprintf(path, sizeof path, "Icon/ColIcon/ci%d.png", obj->getHead());
                actor->SetShowName(actor->GetName());
                // A thing to collect is no fighter, so unlike the cases around it this one lets
                // the notice appear.
                allowPushedNotice(true);
            }
            break;
        case ACTORTYPE_PET:
            if (ch) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/PetIcon/ph%d.png", 0);
                allowPushedNotice(false);
            }
            break;
        case ACTORTYPE_SPECIFIC_MONSTER:
            if (ch && dynamic_cast<SpecificMonster*>(actor)) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/MonsterIcon/mh%d.png", ch->getHead());
                if (m_pPortrait) {
                    m_pPortrait->setPlayEffect(true);
                    m_pPortrait->setUIEffectType(UIMusicEffect_Button);
                    m_pPortrait->setParam64(actor->getActorID());
                }
                allowPushedNotice(false);
            }
            break;
        case ACTORTYPE_PLANT:
            // Overrides the setVisible(true) above. The rest still runs, so m_lastShown also
            // follows a crop.
            m_pRoot->setVisible(false);
            break;
        default:
            break;
    }
    // A life share of zero or next to it is drawn as a full bar in this redraw, while
    // updataTargetHP() passes the share on unchanged.
    if (fraction <= 0.00001f) fraction = 1.f;
    if (kind == ACTORTYPE_TRANSPORT) {
        bar->setVisible(false);
    } else {
        bar->setVisible(true);
        clipBar(bar, fraction);
    }
    level->setText(levelText);
    if (m_pPortrait) {
        m_pPortrait->setVisible(true);
        m_pPortrait->setImageByFullPath(path, false);
    }
    // This comes after the switch so that it has the last word on visibility, whatever the kind of
    // target.
    if (actor->isTargetIconSheild() || world::mapId() == kNoTargetMap) m_pRoot->setVisible(false);
    // On a change of target the previous actor loses its shown name if old and new are both
    // monsters or both things to collect. The lookup needs the old id, so m_lastShown is
    // overwritten only afterwards.
    if (actor->getActorID() != m_lastShown) {
        if (Actor* last = world::findActor(m_lastShown)) {
            if ((kind == ACTORTYPE_MONSTER && last->getType() == ActorClass_Monster) ||
                (kind == ACTORTYPE_COLLECTION && last->getType() == ActorClass_Object)) {
                last->SetUnShowName();
                allowPushedNotice(true);
            }
        }
        m_lastShown = actor->getActorID();
    }
}

// Works without a built frame too, since the marker, the target, the notice and the menu are not
// part of it. m_lastShown is kept, so the next update() can still find the previous actor and take
// its name off.
void Target::HideTargetInfo() {
    if (Pick* p = pick()) {
        p->changepoint(0);
        // The marker goes back to the registry, which keeps it for the next target.
        if (ActorManager* actors = ActorManager::current()) actors->setPick(p);
    }
    if (m_pRoot) m_pRoot->setVisible(false);
    aim().clearCurrent();
    if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->setIsCanShowUI(true);
    CTargetHeadMenu::instance()->show(false, false);
}

void Target::updataTargetHP() {
    if (!m_pRoot || !m_pRoot->isVisible()) return;
    // The bar belongs to the actor update() drew last. A new target must therefore pass through
    // update() before this runs with the frame visible; otherwise the frame is hidden and the new
    // target is cleared with it.
    if (aim().getTargetID() != m_lastShown) {
        HideTargetInfo();
        return;
    }
    Actor* actor = world::findActor(aim().getTargetID());
    if (!actor) {
        HideTargetInfo();
        return;
    }
    switch (aim().getTargetKind()) {
        case ACTORTYPE_PLAYER:
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_PET:
        case ACTORTYPE_SPECIFIC_MONSTER:
            if (auto* ch = dynamic_cast<Charactor*>(actor))
                if (m_pHp) clipBar(m_pHp, ch->getperlife());
            break;
        default:
            break;
    }
}

void Target::updataTargetBuff(float) {
    auto* ch = dynamic_cast<Charactor*>(world::findActor(aim().getTargetID()));
    int slot = 0;
    if (ch) {
        const long long now = nowSeconds();
        const std::vector<CharactorBuff>& buffs = ch->getBuffList();
        // Walks the list from its end, so the last buffs in it take the first slots; whatever
        // exceeds kBuffSlots is not shown.
        for (auto it = buffs.rbegin(); it != buffs.rend() && slot < kBuffSlots; ++it) {
            const BuffData* row = BuffCfg::instance()->getBuffCfgData(it->id);
            // Buffs whose row marks them as not visible use up no slot, so the shown ones stay
            // without gaps. A buff without a row is still shown.
            if (row && row->canBeenVisable == 0) continue;
            UI* grid = m_pBuffGrid[slot];
            UI* icon = m_pBuffIcon[slot];
            if (grid && icon) {
                icon->setText(
                    buffTimeText(it->arriveTime, it->duration, now), 14,
                    eng::Size(static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())),
                    68, false);
                grid->setVisible(true);
                // The countdown is rewritten on each pass, but the image is loaded only when the
                // slot changes to another buff id.
                if (m_shownBuff[slot] != it->id) {
                    m_shownBuff[slot] = it->id;
                    char path[64];
                    std::snprintf(path, sizeof path, "Icon/SkillIcon/s%d.png", it->icon);
                    icon->setImageByFullPath(path, false);
                }
            }
            ++slot;
        }
    }
    // Continues from the first unused slot; without a target that is slot 0, so all are hidden.
    // The id goes back to 0 so that the same buff, when it returns, loads its image again.
    for (; slot < kBuffSlots; ++slot) {
        if (m_pBuffGrid[slot]) m_pBuffGrid[slot]->setVisible(false);
        m_shownBuff[slot] = 0;
    }
}

void Target::showUseItemButton(SpecificMonster* monster) {
    if (!monster || !m_pUseItem) return;
    const SpecificMonsterData* row =
        SpecificMonsterCfg::instance()->GetSpecificMonsterDataById(monster->getDataID());
    if (!row) return;
    // Stored before the bag is checked, so the id is updated even when there is no bag page and
    // the button stays as it was.
    s_useItemId = row->itemId;
    if (!ItemBag::instance()->getBagPage()) return;
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(s_useItemId))
        addEffectToUI(m_pUseItem, item->iconFile);
    m_pUseItem->setVisible(true);
}

void Target::hiteUseItemButton() {
    if (m_pUseItem) m_pUseItem->setVisible(false);
}

// ---- callbacks ----

void onTargetHeadUP(UI* ui, void*) {
    // Cross-server maps keep the menu shut.
    if (CCrossServerSystem::Instace()->isInCross()) return;
    if (!ui) return;
    Actor* actor = world::findActor(ui->getParam64());
    CTargetHeadMenu* menu = CTargetHeadMenu::instance();
    // The id may belong to someone who has left by now; then the lookup gives null and the menu is
    // closed instead.
    if (actor && actor->getActorType() == ACTORTYPE_PLAYER && (actor->getType() & ActorClass_Player)) {
        // The chat remembers the player for a private talk.
        if (const auto* who = dynamic_cast<const Charactor*>(actor))
            CChat::instance()->AddChatPlayerInfo(
                who->GetName(), who->getActorID(), static_cast<signed char>(who->getSex()),
                static_cast<signed char>(who->getCamp()), static_cast<signed char>(who->getLevel()));
        // The menu is told whom it is for before it is shown. A second touch on the portrait
        // closes it, as the open state is simply reversed.
        menu->setPlayerIDAndName(actor->getActorID(), actor->GetName());
        menu->show(!menu->isOpen(), false);
    } else {
        menu->show(false, false);
    }
}

void onTargetBuffListUP(UI*, void*) {
    // Takes the target of this moment, not the one whose icons were drawn last. No target, or one
    // that is no Charactor, opens nothing.
    auto* ch = dynamic_cast<Charactor*>(world::findActor(TargetState::get().getTargetID()));
    if (ch && (ch->getType() & ActorClass_Charactor)) BuffListUI::instance()->Open(ch, 560, 370);
}

void onTargetClickBossDown(UI*, void*) {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag) return;
    // The item has to be in the bag at the time of the press; having been offered the button is
    // not enough.
    if (const ClientItem* item = bag->getClientItemByItemID(Target::useItemId())) {
        TargetState& aim = TargetState::get();
        if (aim.getTargetKind() != ACTORTYPE_SPECIFIC_MONSTER) {
            // The party monster with the lowest id becomes the target the item is used on.
            std::vector<Actor*> monsters;
            if (ActorManager* actors = ActorManager::current())
                actors->getActors(ACTORTYPE_SPECIFIC_MONSTER, monsters);
            // Choosing by id makes the result independent of the order in which the registry lists
            // the actors: of 30, 12 and 25 it is 12.
            Actor* lowest = nullptr;
            for (Actor* a : monsters)
                if (!lowest || a->getActorID() < lowest->getActorID()) lowest = a;
            if (lowest) {
                // The target is set and the frame redrawn before useItem() below is called, so the
                // item finds the monster already selected. If there is no party monster, the
                // current target stays and the item is used all the same.
                aim.SetCurTargetID(lowest->getActorID());
                if (Pick* p = pick()) p->setVisible(true);
                if (Target* t = Target::existing()) t->update();
            }
        }
        bag->useItem(item, 1, false);
        return;
    }
    // Without one the player is offered the way to the one who hands it out.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2418), MessageBoxUI::kYesNo, &AgreeBuildRef,
                               nullptr, nullptr, 34);
}

void AgreeBuildRef(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // A missing point and one with map id 0 both count as no destination, and no walk is queued.
    // The button is hidden after a yes in either case; after another answer it stays.
    if (const ObjectPos* at = MapCfg::instance()->getPilePosByID(kUseItemGiverPoint); at && at->mapId != 0)
        queueTalk(at->mapId, eng::Point(static_cast<float>(at->x), static_cast<float>(at->y)), 0);
    if (Target* t = Target::existing()) t->hiteUseItemButton();
}

bool onTargetBuffUIUpdate(UI* ui, float dt) {
    // Only the frame that is built ticks: a root left over from a torn-down frame does nothing.
    Target* t = Target::existing();
    if (t && t->getRoot() == ui) t->updataTargetBuff(dt);
    return false;
}

void addEffectToUI(UI* widget, const std::string& icon) {
    if (!widget) return;
    if (UI* picture = widget->findUI("null1"))
        picture->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", icon), true);
    if (UI* base = widget->findUI("GridBase1")) {
        // Emptying the grid first keeps a repeated offer from stacking one animation on the other.
        // It removes all children, so nothing else can be kept in this grid.
        base->removeAllChildrenWithCleanup(true);
        drawQualityEffectt(base);
    }
}

void drawQualityEffectt(UI* widget) {
    if (!widget) return;
    UIAnimation* frame = UIAnimation::node();
    // A new animation is added on each call, and clearing earlier ones is left to the caller. It
    // ignores touches so that it does not take presses meant for the widgets under it.
    frame->setName("qualityIcon");
    frame->setSize(60, 60);
    frame->setPosition(5, 5);
    frame->setIgnoreTouch(true);
    widget->addChild(frame, 0);
    frame->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 11, 1.f, -1, 0, 1);
    frame->setVisible(true);
}
