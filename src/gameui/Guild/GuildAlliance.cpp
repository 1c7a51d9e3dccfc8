// Proposing and dissolving alliances.
#include "gameui/Guild/GuildAlliance.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "protocol/guild.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// The refusals come first, so a refused call leaves the guild and the kind of an earlier one
// untouched.
bool CGuildAllianceUI::onDealParnter(int kind, int64_t selectedGuild) {
    CHero* hero = currentHero();
    if (!hero) return false;
    if (selectedGuild == 0) {
        tip(2453);
        return false;
    }
    const GuildMemberData* me = Guild::object().isHaveMemberByPlayerID(hero->getActorID());
    // A hero who is missing from the member list is refused with the same tip as one who is not
    // chairman.
    if (!me || me->rank != GuildRank_Chairman) {
        tip(1039);
        return false;
    }
    m_guild = selectedGuild;
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kLayout);
    if (!root) root = manager->loadUI(kLayout, true, 0);
    if (!root) return false;
    UI* ok = root->findUI("button31");
    UI* no = root->findUI("button32");
    UI* close = root->findUI("CloseButton1");
    // The handlers are set again on each opening, also on a layout that was already loaded,
    // because the dialog is shared and its buttons must lead to this class now. They are set only
    // when all three buttons exist.
    if (ok && no && close) {
        ok->setEvent(TEventType_TouchBegan, &onBtnParnterOK, nullptr);
        no->setEvent(TEventType_TouchBegan, &onBtnParnterNO, nullptr);
        close->setEvent(TEventType_TouchBegan, &onBtnParnterNO, nullptr);
    }
    root->setVisible(true);
    root->Top();
    const GuildShortData* guild = Guild::object().isHaveGuildByID(selectedGuild);
    UI* text = root->findUI("PanelBase31");
    // The text changes only if the guild is in the list held by the model. The name is escaped so
    // that characters in it are shown and not taken as rich text markup.
    if (guild && text) {
        const int n = kind == kAdd ? 1685 : 1686;
        text->setText(SafeFormat(CText::GetText(n).c_str(), StringUtil::escapeRichText(guild->guildName)));
    }
    // Any kind other than kAdd counts as a dissolution, the same split that chose the text above.
    m_kind = kind == kAdd ? kAdd : kDel;
    return true;
}

void CGuildAllianceUI::hide() {
    // The layout is hidden but stays loaded, so the next opening finds it again and skips loadUI.
    if (UI* root = UIManager::Instance()->findUI(kLayout)) root->setVisible(false);
}

void CGuildAllianceUI::onBtnParnterOK(UI*, void*) {
    CGuildAllianceUI* self = &object();
    // With kNotify pending, or with no guild chosen, nothing is sent and the dialog just closes.
    if ((self->m_kind == kAdd || self->m_kind == kDel) && self->m_guild != 0) {
        // Proposals and dissolutions name only the other guild; the server knows the sender's.
        pk::U2GS_sendBuildCoalitions req;
        req.operation = self->m_kind;
        req.requesterGuildId = 0;
        req.targetGuildId = self->m_guild;
        req.Send();
    }
    self->hide();
}

void CGuildAllianceUI::onBtnParnterNO(UI*, void*) {
    object().hide();
}
