// The guild land guide cells.
#include "gameui/Guild/GuildLand.h"

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/MapCfg.h"
#include "gameui/Guild/GuildUI.h"
#include "graphics/ActorType.h"

void CGuildLandGuide::onMapEntered(int mapType) {
    if (mapType == kLandMapType) {
        // existing() does not build a window, so entering the land never creates one just to hide
        // it.
        if (CGuildUI* ui = CGuildUI::existing(); ui && ui->isShow()) ui->show(false);
        openGuildGuideUI();
    } else {
        hideGuildGuideUI();
    }
}

void CGuildLandGuide::openGuildGuideUI() {
    UI* root = UIManager::Instance()->loadUI(kLayout, false, -1);
    if (!root) return;
    UI* wine = root->findUI("jiu21");
    UI* boss = root->findUI("boss1");
    // Both cells are needed; with one missing, neither is bound or shown.
    if (!wine || !boss) return;
    wine->setEvent(TEventType_TouchEnded, &guildtousewind, nullptr);
    boss->setEvent(TEventType_TouchEnded, &guildtoboss, nullptr);
    wine->setVisible(true);
    boss->setVisible(true);
}

void CGuildLandGuide::hideGuildGuideUI() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUIOrNull(kLayout, false, 0);  // no such layout: no empty root kept
    if (!root) return;
    UI* wine = root->findUI("jiu21");
    UI* boss = root->findUI("boss1");
    if (!wine || !boss) return;
    // Only the cells are hidden. The root stays loaded for the next visit to the land.
    wine->setVisible(false);
    boss->setVisible(false);
}

bool CGuildLandGuide::walkToPile(int pile, int npcDataId) {
    const ObjectPos* to = MapCfg::instance()->getPilePosByID(pile);
    // Map id 0 counts as no position, like an unknown pile. Nothing has been cancelled yet, so a
    // failed call leaves the hero's present route alone.
    if (!to || to->mapId == 0) return false;
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return false;
    // Must come before AddTask(), or it would cancel the new walk together with the old one.
    nav->CancelNavigation();
    auto* task = new AutoDialogTask(nav);
    task->SetFirstMapID(to->mapId);
    task->SetFirstTaskPosition(eng::Point(static_cast<float>(to->x), static_cast<float>(to->y)));
    task->SetActorType(ACTORTYPE_NPC);
    task->SetDataID(npcDataId);
    nav->AddTask(task);
    return true;
}

void CGuildLandGuide::guildtousewind(UI*, void*) {
    // The table passes 0 as its NPC, while the boss below passes the same number for pile and NPC.
    walkToPile(284, 0);
}

void CGuildLandGuide::guildtoboss(UI*, void*) {
    walkToPile(285, 285);
}
