// The guild window's task tab: the salary page with its draw button, the way to the guild
// land, and the land's picture.
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildUIPages.h"
#include "gameui/Marriage/WedingSystem.h"
#include "protocol/player.h"

namespace guildui {

void refreshLandPicture(UI* salaryPage) {
    UI* holder = panelroot::child(salaryPage, "bpzd1");
    UI* picture = panelroot::child(holder, "bpzd");
    // Looked up again each time: the pack is unloaded while the window is closed.
    if (picture) picture->setImage("bpzd.png", false);
}

}  // namespace guildui

void CGuildUI::loadSalaryPage(UI* box) {
    ImageCenter::instance()->LoadResource(guildui::kLandPack);
    UI* page = box->loadChild("Guild_salary.ui");
    if (!page) {
        ImageCenter::instance()->UnLoadResource(guildui::kLandPack);
        return;
    }
    m_salaryPage = page;
    guildui::centreIn(page, box);
    panelroot::bindTagged(page, "button_31", &onGuildGetGongzi, 1);
    guildui::bind(page->findUI("button_32"), TEventType_TouchEnded, &onGuidEnterMap);
    if (UI* holder = page->findUI("bpzd1")) {
        UIData rec;
        rec.type = UIType_Plain;
        rec.name = "bpzd";
        rec.width = holder->getWidth();
        rec.height = holder->getHeight();
        if (UI* picture = rec.createUI()) {
            picture->setSize(holder->getWidth(), holder->getHeight());
            picture->setIgnoreTouch(true);
            holder->addChild(picture);
            picture->setPosition((holder->getWidth() - picture->getWidth()) / 2.f + 2.f,
                                 (holder->getHeight() - picture->getHeight()) / 2.f);
        }
    }
    guildui::refreshLandPicture(page);
    // The tab loads the pack again for as long as the window is open.
    ImageCenter::instance()->UnLoadResource(guildui::kLandPack);
}

void CGuildUI::onGuildGetGongzi(UI* widget, void*) {
    if (!widget) return;
    if (widget->getTag() != 1) {
        MessageTips::instance()->showMessageTips(CText::GetText(2231));
        return;
    }
    CHero* h = guildui::hero();
    if (h && h->isDead()) {
        MessageTips::instance()->showMessageTips(CText::GetText(2302));
        return;
    }
    pk::U2GS_RequestGetGuildCash().Send();
}

void CGuildUI::onGuidEnterMap(UI*, void*) {
    if (WedingSystem::isInWedding()) return;
    CRouting::instance()->ClearMapPath();
    pk::U2GS_EnterGuildLand().Send();
}
