// The recruiting shout, its editor, the salary display and random join.
#include "gameui/Guild/GuildWorld.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GuildCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

constexpr const char* kOnImage = "itembuttonz_down.png";
constexpr const char* kOffImage = "itembuttonz.PNG";
// SetWorldText picks one of these with rand() % 4, so the number of entries and that divisor must
// change together.
constexpr int kDefaultTexts[] = {2201, 2219, 2220, 2221};

}  // namespace

// The text is kept in Guild, not in this class, so every reader here gets what is stored there at
// that moment.
const std::string& CGuildWorld::getGuildWorld() const {
    return Guild::object().getGuildBaseInfo().worldShout;
}

CGuildWorld::~CGuildWorld() {
    m_initialised = false;
}

// Loads the editor hidden and tags its buttons for the one shared handler: tag 1 confirms, tag 2
// closes, which is why two buttons carry it. If the layout fails to load, no member is changed.
void CGuildWorld::Init() {
    UI* root = panelroot::loadHidden(kLayout, true);
    if (!root) return;
    m_root = root;
    const struct {
        const char* name;
        int tag;
    } buttons[] = {{"button_31", 1}, {"button_32", 2}, {"CloseButton1", 2}};
    for (const auto& b : buttons) {
        UI* w = root->findUI(b.name);
        if (!w) continue;
        w->setTag(b.tag);
        w->setEvent(TEventType_TouchBegan, &CGuildWorldBtnFun, nullptr);
    }
    m_edit = dynamic_cast<UIEditNew*>(root->findUI("null1"));
    m_initialised = true;
}

// Forgets the widgets without deleting them. The shout's on state and countdown are left alone.
void CGuildWorld::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_edit = nullptr;
    m_start = m_stop = m_label = nullptr;
}

void CGuildWorld::ShowWorldUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) m_root->Top();
}

// Takes the widgets of another page, each of which may be null. The label is filled at once, so it
// shows the stored text before any change comes in.
void CGuildWorld::bindShoutWidgets(UI* start, UI* stop, UI* label) {
    m_start = start;
    m_stop = stop;
    m_label = label;
    if (m_label) m_label->setText(StringUtil::escapeRichText(getGuildWorld()));
}

// False without a hero. It guards opening the editor, posting the shout and sending an edited
// text.
bool CGuildWorld::heroIsLeader() const {
    CHero* hero = currentHero();
    return hero && hero->getActorID() == Guild::object().getGuildBaseInfo().leaderId;
}

// Sends the switch and the text together, whichever of them changed, so m_shoutOn and the stored
// text must both be up to date before the call.
void CGuildWorld::sendState() const {
    pk::U2GS_WorldChatInfo req;
    req.shoutOn = m_shoutOn ? 1 : 0;
    req.shoutText = getGuildWorld();
    req.Send();
}

// Stores the switch, tells the server and swaps the two button images so that the active one looks
// pressed. The countdown is not restarted: switching on again carries on with the time that was
// left.
void CGuildWorld::SetStart(bool on, bool announce) {
    m_shoutOn = on;
    sendState();
    Log::GetInstance()->info_out("guild: shout %s", on ? "on" : "off");
    if (on) {
        if (m_start) m_start->setImage(kOnImage, false);
        if (m_stop) m_stop->setImage(kOffImage, false);
        if (announce) {
            // Fractions of a second are cut off: 125.7 seconds left is announced as 2 and 5.
            const int seconds = static_cast<int>(m_countdown);
            MessageTips::instance()->showMessageTips(
                SafeFormat(CText::GetText(2190).c_str(), seconds / 60, seconds % 60));
        }
    } else {
        if (m_stop) m_stop->setImage(kOnImage, false);
        if (m_start) m_start->setImage(kOffImage, false);
    }
}

// Time runs only while the shout is on. With 0.02 left, a step of 0.05 brings the countdown to
// -0.03, and the shout is due.
void CGuildWorld::Update(float dt) {
    if (!m_shoutOn) return;
    m_countdown -= dt;
    if (m_countdown > 0.f) return;
    // Restarted before the checks below, so a hero who may not post is checked again after a full
    // interval, not on every frame. The small overshoot is dropped.
    m_countdown = kShoutInterval;
    CHero* hero = currentHero();
    if (!hero || hero->getGuildID() <= 0 || !heroIsLeader()) return;
    pk::Chat2Server chat;
    chat.channel = 1;
    chat.senderId = hero->getActorID();
    chat.senderGuildId = hero->getGuildID();
    chat.recruit = 1;
    chat.targetId = 0;
    chat.senderName = hero->GetName();
    // The world chat shows lines as markup: the shout goes out as plain text.
    chat.text = StringUtil::escapeRichText(getGuildWorld());
    chat.voice = 0;
    chat.Send();
    Log::GetInstance()->info_out("guild: shout posted to world chat");
}

// Handles both the editor's text and the server's. The text is checked before anything is stored,
// so a refused one leaves the label and the saved shout as they were.
void CGuildWorld::SetWorldText(const std::string& text, bool fromServer) {
    std::string t = text;
    const bool leader = heroIsLeader();
    // An empty text from the leader becomes one of the default lines with the guild's name put in.
    // This comes before the forbidden word check, so the finished line is checked too. For anyone
    // else an empty text stays empty.
    if (leader && t.empty()) {
        const int n = kDefaultTexts[std::rand() % 4];
        t = SafeFormat(CText::GetText(n).c_str(), Guild::object().getGuildBaseInfo().guildName);
    }
    if (ForbiddenCfg::instance()->CheckForbidden(t)) {
        tip(515);
        return;
    }
    if (m_label) m_label->setText(StringUtil::escapeRichText(t));
    Guild::object().SetWorldHH(t);
    // Text that came from the server is not sent back. The new text must already be stored at this
    // point, because sendState reads it from Guild.
    if (leader && !fromServer) {
        sendState();
        Log::GetInstance()->info_out("guild: shout text sent (%zu bytes)", t.size());
    }
}

void CGuildWorld::CGuildWorldBtnFun(UI* widget, void*) {
    if (!widget) return;
    CGuildWorld* self = instance();
    if (widget->getTag() == 1) {
        // A missing edit field counts as empty text, which gives the leader a default line. The
        // window closes afterwards even if the text was refused.
        self->SetWorldText(self->m_edit ? self->m_edit->getText() : std::string(), false);
        self->ShowWorldUI(false);
    } else if (widget->getTag() == 2) {
        self->ShowWorldUI(false);
    }
}

void CGuildWorld::OnBtnOpenWorld(UI*, void*) {
    CGuildWorld* self = instance();
    if (self->heroIsLeader()) self->ShowWorldUI(true);
}

void CGuildWorld::gGuildWorldBtn(UI* widget, void*) {
    if (!widget) return;
    // Tag 1 starts the shout; any other tag stops it.
    instance()->SetStart(widget->getTag() == 1, true);
}

void CGuildWorld::onBtnRandowJion(UI*, void*) {
    SendToRandom();
}

// Picks at random among the guilds in Guild's current list that can take the hero, and asks to
// join that one. Without a hero the level counts as 0, so only guilds with no minimum level
// remain.
void CGuildWorld::SendToRandom() {
    CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    std::vector<int64_t> candidates;
    for (const GuildShortData& g : Guild::object().getGuildShortInfo()) {
        const GuildLevelData* row = GuildLevelCfg::instance()->getGuildLevelData(g.level);
        // A guild at its limit is left out: 30 of 30 is skipped, 29 of 30 stays. A level missing
        // from the table gives no limit to compare with, so that guild is skipped too.
        if (!row || g.memberCount >= row->maxMember) continue;
        // The minimum level is inclusive: with a minimum of 40, a level 40 hero qualifies and a
        // level 39 hero does not.
        if (g.autoJoin == 0 || g.autoJoinMinLevel > level) continue;
        candidates.push_back(g.guildId);
    }
    // Besides giving the tip, this keeps the remainder below from dividing by zero.
    if (candidates.empty()) {
        tip(2286);
        return;
    }
    pk::U2GS_RequestJoinGuld req;
    req.guildId = candidates[static_cast<size_t>(std::rand()) % candidates.size()];
    req.Send();
}

void CGuildWorld::drawSalary(UI* page) {
    if (!page) return;
    const pk::GS2U_ResponseGuildCashInfo& cash = Guild::object().getGS2U_ResponseGuildCashInfo();
    if (UI* w = page->findUI("null5")) w->setText(std::to_string(cash.wageNumber1));
    if (UI* w = page->findUI("null3")) {
        w->setText(std::to_string(cash.wageNumber2));
        w->setIgnoreTouch(true);
    }
    if (UI* w = page->findUI("null11")) {
        w->setText(std::to_string(cash.wageNumber3));
        w->setIgnoreTouch(true);
    }
    UI* cell = page->findUI("GridBase1");
    if (!cell) return;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(cash.wageItemId);
    if (!item) {
        // An unknown item id clears sub-image 1, so the icon of an earlier item does not stay in
        // the cell.
        cell->rermoveImag(1);
        return;
    }
    // The folder is chosen by the file name: any name containing "eq" is looked for among the
    // equipment icons, all others among the item icons.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    UI* icon = cell->setSubImage(1, (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile);
    if (!icon) return;
    icon->setIgnoreTouch(false);
    SetQualityAnim(icon, nullptr, item, 20, 1.f, 1.f);
    // The icon keeps a pointer to the table's own entry, not a copy, so that entry must live as
    // long as the icon can be touched. The cast only serves to fit the event's parameter type.
    icon->setEvent(TEventType_TouchBegan, &gShowShenMiTips, const_cast<ItemData*>(item));
}

void pk::OnGS2U_WorldChatInfoChanged(pk::GS2U_WorldChatInfoChanged* msg) {
    // Passing true marks the text as the server's, so the leader's client does not send it back.
    if (msg) CGuildWorld::instance()->SetWorldText(msg->shoutText, true);
}
