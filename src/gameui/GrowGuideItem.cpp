/*
 * Fills one guide row from a beacon entry and serves its two travel buttons. The constructor loads
 * the row layout, and setData then chooses by the entry's joinWay between the travel buttons and a
 * mirror of a button elsewhere. The travel buttons carry only the entry's ID, so a touch looks the
 * entry up again, resolves its destination and passes that to navigation or routing.
 */
#include "gameui/GrowGuideItem.h"

#include <cstdint>
#include <cstdio>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/UIManager.h"
#include "common/BeaconCfg.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/Item/ItemCell.h"

namespace {

constexpr const char* kLayout = "bianqiang3.ui";
// The map type where teleporting is not allowed.

const SBeaconItem* entryOf(void* data) {
    // The pointer is never dereferenced: it holds the entry's ID itself, cast in by setData and
    // cast back here.
    return CBeaconConfig::instance()->getSBeaconData(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

ObjectPos destination(const SBeaconItem& entry) {
    // Stays null for a dstPosType other than 1 or 2, or when the lookup finds nothing; the caller
    // then gets a default ObjectPos instead of a null pointer.
    const ObjectPos* pos = nullptr;
    if (entry.dstPosType == 1)
        pos = MapCfg::instance()->getNpcPosByID(entry.dstDataID);
    else if (entry.dstPosType == 2)
        pos = MapCfg::instance()->getPilePosByID(entry.dstDataID);
    return pos ? *pos : ObjectPos{};
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

CGrowGuideItem::CGrowGuideItem() {
    init();
}

void CGrowGuideItem::init() {
    UI* row = ::getUI(kLayout);
    // On a failed or empty layout m_pUI stays null and both sizes stay 0, and setData then returns
    // at once.
    if (!row || row->getChildrenCount() == 0) return;
    m_pUI = row;
    if (UI* frame = m_pUI->findUI("panel_21")) {
        m_width = frame->getWidth();
        m_height = frame->getHeight();
        m_pUI->setSize(m_width, m_height);
    }
}

void CGrowGuideItem::setData(int, const SBeaconItem* entry) {
    if (!entry || !m_pUI) return;
    for (int i = 1; i <= kStars; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "Tittle_star%d", i);
        // Widget names count from 1 and the test from 0: a star_level of 3 shows stars 1 to 3 (0,
        // 1, 2 < 3) and hides 4 and 5.
        if (UI* star = m_pUI->findUI(name)) star->setVisible(i - 1 < entry->star_level);
    }
    if (UI* title = m_pUI->findUI("null1")) title->setText(entry->name);
    UI* walk = m_pUI->findUI("button31");
    UI* fly = m_pUI->findUI("button32");
    UI* mirror = m_pUI->findUI("button33");
    if (entry->joinWay == 0) {
        void* id = reinterpret_cast<void*>(intptr_t{entry->ID});
        if (walk) {
            walk->setEvent(TEventType_TouchBegan, &onGoto, id);
            walk->setVisible(true);
        }
        if (fly) {
            fly->setEvent(TEventType_TouchBegan, &onFlyTo, id);
            // The handler is bound either way; a carry of 0 only hides the button.
            fly->setVisible(entry->carry != 0);
        }
        if (mirror) mirror->setVisible(false);
    } else if (entry->joinWay == 1) {
        // Mirrors a button of a panel loaded now; otherwise the row stays as laid out.
        UI* panel = UIManager::Instance()->findUI(entry->uiName);
        UI* button = nullptr;
        // Looks at direct children only, and the last one with a matching name wins.
        if (panel)
            for (eng::Node* node : panel->getChildren())
                if (UI* c = dynamic_cast<UI*>(node); c && c->getName() == entry->uiButton) button = c;
        if (!button || !mirror) return;
        EventFunData* e = button->getUIEvent(TEventType_TouchEnded);
        // Prefers the handler for the end of a touch and falls back to the one for its start.
        // Whichever is found gets bound to the end of a touch on the mirror.
        if (!e || !e->fun) e = button->getUIEvent(TEventType_TouchBegan);
        // A copied handler may read the tag or user data of the widget it is given, so the mirror
        // has to carry both.
        mirror->setTag(button->getTag());
        mirror->setUserData(button->getUserData());
        if (e && e->fun) mirror->setEvent(TEventType_TouchEnded, e->fun, e->data);
        if (walk) walk->setVisible(false);
        if (fly) fly->setVisible(false);
        mirror->setVisible(true);
    }
}

void onGoto(UI*, void* entryId) {
    const SBeaconItem* entry = entryOf(entryId);
    if (!entry || !currentHero()) return;
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    const ObjectPos to = destination(*entry);
    // Drops the journey under way before the new task is queued.
    nav->CancelNavigation();
    auto* task = new AutoDialogTask(nav);
    task->SetFirstMapID(to.mapId);
    task->SetFirstTaskPosition(eng::Point(static_cast<float>(to.x), static_cast<float>(to.y)));
    // A gatherable object is talked to like an NPC of that id.
    task->SetActorType(ACTORTYPE_NPC);
    task->SetDataID(entry->dstDataID);
    nav->AddTask(task);
}

void onFlyTo(UI*, void* entryId) {
    const SBeaconItem* entry = entryOf(entryId);
    CHero* hero = currentHero();
    if (!entry || !hero) return;
    const ObjectPos to = destination(*entry);
    const int refused =
        CRouting::flyRefusal(hero->getCurMap(), to.mapId, hero->getLevel(), hero->getFaction());
    // A negative refusal ends silently, a positive one is the id of the text to show, and 0 lets
    // the teleport go ahead.
    if (refused < 0) return;
    if (refused) return tip(refused);
    CRouting* routing = CRouting::instance();
    routing->ClearMapPath();
    routing->flyTo(to.mapId, to.x, to.y, true);
}
