// The appointment dialog.
#include "gameui/Guild/GuildAppoint.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildDialog.h"
#include "protocol/guild.h"

namespace {

// Ties each rank button of the layout to the rank it gives. The rank travels as the widget's tag,
// which lets one handler serve the whole table.
struct RankButton {
    const char* name;
    int rank;
};
constexpr RankButton kRankButtons[] = {
    {"BtnChairman", GuildRank_Chairman},   {"BtnViceChairman", GuildRank_ViceChairman},
    {"BtnViceChairman1", GuildRank_YuZuo}, {"BtnElder", GuildRank_Elder},
    {"LabelNormal", GuildRank_Normal},
};

// Taken places over the limit, so 2 and 4 give "2/4".
std::string places(int taken, int limit) {
    return std::to_string(taken) + "/" + std::to_string(limit);
}

}  // namespace

UI* CGuildAppointUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

// Normal to Chairman (0 to 3) read the consecutive texts 254 to 257. YuZuo is 4 and would land on
// 258, so it has its own text.
std::string CGuildAppointUI::rankName(int rank) {
    return CText::GetText(rank == GuildRank_YuZuo ? 2981 : 254 + rank);
}

// The member's id is stored first, because the click and the later confirmation both read it from
// here.
void CGuildAppointUI::open(int64_t memberId) {
    m_member = memberId;
    giveJobUI();
}

void CGuildAppointUI::giveJobUI() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* r = root()) {
        handle->OpenUI(r);
    } else {
        UI* nr = guildui::openNewDialog(kLayout);
        if (!nr) return;
        UI* close = nr->findUI("CloseButton1");
        bool all = close != nullptr;
        // One missing button makes this false for good, and then no handler is set, not even the
        // one that closes the dialog. This check is also what allows the loop below to use each
        // widget without a null test.
        for (const RankButton& b : kRankButtons) all = all && nr->findUI(b.name);
        if (all) {
            close->setEvent(TEventType_TouchEnded, &giveJobUIClose, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
            for (const RankButton& b : kRankButtons) {
                UI* w = nr->findUI(b.name);
                w->setEvent(TEventType_TouchEnded, &onBtnGiveJob, nullptr);
                w->setTag(b.rank);
            }
        }
    }
    updateGiveJobUI();
}

void CGuildAppointUI::show(bool open) {
    guildui::showDialog(root(), open);
}

// The taken places come from the rank counts in the model, the limits from the configuration row
// of the guild's level. If a label or that row is missing, the function returns before any text
// changes.
void CGuildAppointUI::updateGiveJobUI() {
    UI* r = root();
    if (!r) return;
    UI* chairman = r->findUI("NumChairman");
    UI* vice = r->findUI("NumViceChairman");
    UI* elder = r->findUI("NumElder");
    UI* normal = r->findUI("NumNormal");
    if (!chairman || !vice || !elder || !normal) return;
    Guild& guild = Guild::object();
    const GuildLevelData* row = GuildLevelCfg::instance()->getGuildLevelData(guild.getGuildBaseInfo().level);
    if (!row) return;
    const GuildRankMemberCount& counts = guild.getGuildRankMemberCount();
    chairman->setText(places(counts.chairman, 1));
    vice->setText(places(counts.viceChairman, row->viceChairmanCount));
    elder->setText(places(counts.elder, row->elderCount));
    // Ordinary members get what the other limits leave, with the 1 standing for the chairman: 50
    // places, 2 vice chairmen and 5 elders leave 50 - 2 - 5 - 1 = 42.
    normal->setText(places(counts.normal, row->maxMember - row->viceChairmanCount - row->elderCount - 1));
}

void CGuildAppointUI::onBtnGiveJob(UI* widget, void*) {
    if (!widget) return;
    CGuildAppointUI* self = &object();
    // The rank has to be stored before the message box opens, since confirmJobGive reads it when
    // the answer comes.
    self->setClickedRank(widget->getTag());
    const GuildMemberData* member = Guild::object().isHaveMemberByPlayerID(self->m_member);
    // The member may have left the guild since the dialog opened; the click then does nothing.
    if (!member) return;
    // Only the chairman's rank has a level limit, and a member exactly at the minimum passes.
    if (self->m_rank == GuildRank_Chairman && member->level < kChairmanMinLevel) {
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(672).c_str(), kChairmanMinLevel));
        return;
    }
    // The box is given no data pointers. The answer finds the member by the stored id, so it
    // doesn't depend on a list entry that could be erased while the box is open.
    MessageBoxUI::UIMessageBox(CText::GetText(36),
                               SafeFormat(CText::GetText(269).c_str(),
                                          StringUtil::escapeRichText(member->name), rankName(self->m_rank)),
                               MessageBoxUI::kYesNo, &confirmJobGive, nullptr, nullptr, 34);
}

void CGuildAppointUI::giveJobUIClose(UI*, void*) {
    object().show(false);
}

// Any answer but yes sends nothing and leaves the dialog open for another choice. After a yes the
// dialog closes at once, but the member's rank in the model is not changed here.
void CGuildAppointUI::confirmJobGive(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CGuildAppointUI* self = &object();
    pk::U2GS_RequestGuildMemberRankChange req;
    req.playerId = self->m_member;
    // The message carries the rank as one signed byte, and the table's ranks, 0 to 4, fit it.
    req.rank = static_cast<int8_t>(self->m_rank);
    req.Send();
    Log::GetInstance()->info_out("guild: rank %d asked for member %lld", self->m_rank,
                                 static_cast<long long>(self->m_member));
    self->show(false);
}
