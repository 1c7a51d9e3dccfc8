/*
 * Builds and runs an invitation panel with two pages and a separate share window. Init loads the
 * layouts, binds the free callbacks further down and makes one entry per reward row on each page.
 * Opening asks the server for data but draws at once what is stored; a reply with new data
 * replaces the stored copy and redraws a visible panel. UpdateUI alone decides which button an
 * entry shows, from the hero's level, the invited players and the claim bits. Claims and the typed
 * code go out as messages, and their results come back as tips.
 */
#include "gameui/SpreaderUI.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/JavaCalls.h"
#include "common/Session/Session.h"
#include "common/SocialCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Friend/Friend.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"

namespace {

constexpr const char* kRoot = "YQM_Back.ui";
constexpr const char* kShare = "YQM_Massage.ui";
constexpr int kEntryStep = 85;
// Counted in bytes, as std::string measures its size.
constexpr int kShareMax = 511;
// The position in this list is the number handed to the platform's share call, so the order
// matters.
constexpr const char* kShareButtons[7] = {"SinaWeiBo1",  "QQWeiBo1",    "QQZone1", "FaceBook1",
                                          "chongzhigg1", "chongzhijj1", "hanguo"};

// Lives outside the panel, so the text outlasts a release. OpenFriendUI fills it and the share
// buttons' callback reads it.
std::string& shareBuffer() {
    static std::string text;
    return text;
}

// Carries a small number in the callback's pointer value, and fromData turns it back. The pointer
// must never be followed.
void* asData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
int fromData(void* d) {
    return static_cast<int>(reinterpret_cast<intptr_t>(d));
}

// Texts with one "%d" or a "%d" and a "%s", formatted safely from the pool.
std::string formatText(int textId, int number) {
    char out[1024];
    std::snprintf(out, sizeof out, "%d", number);
    // The pool text is not used as a printf format, so other percent signs in it stay plain text.
    // Only the first "%d" is filled; a "%s" is left for replaceFirst.
    std::string t = CText::GetText(textId);
    size_t at = t.find("%d");
    return at == std::string::npos ? t : t.replace(at, 2, out);
}

// Replaces exactly two characters, so the token must be two long, like "%s" or "%d". A text
// without the token comes back unchanged.
std::string replaceFirst(std::string t, const char* token, const std::string& with) {
    size_t at = t.find(token);
    return at == std::string::npos ? t : t.replace(at, 2, with);
}

void tip(int textId) {
    MessageTips::instance()->showMessageTips(CText::GetText(textId));
}

// This panel's own quality frames (qualities 2 and 5 differ from the bag's).
int qualityFrame(int quality) {
    switch (quality) {
        case 1:
            return 9;
        case 3:
            return 11;
        case 4:
            return 12;
        case 5:
            return 10;
        default:
            return 8;
    }
}

// Each call adds new child widgets, so it should run once per cell, while its entry is being
// built. An id without item data leaves the cell as the layout made it.
void fillCell(UI* cell, int itemId, int count) {
    if (!cell) return;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) return;
    UIData rec;
    rec.width = rec.height = 64;
    rec.align = UIAlignBits(4);
    if (UI* icon = rec.createUI()) {
        icon->setPosition(3, 3);
        // Icon and quality frame let touches through to the cell, whose handler opens the item's
        // tips.
        icon->setIgnoreTouch(true);
        cell->addChild(icon, 0);
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    cell->setText(text, 0, 68);
    cell->setEvent(TEventType_TouchEnded, &OnSpreaderItemClick, asData(itemId));
    UIData frame;
    frame.name = "ItemQualityIcon";
    frame.type = UIType_Animation;
    frame.width = frame.height = 64;
    frame.image = "Null.png";
    auto* quality = dynamic_cast<UIAnimation*>(frame.createUI());
    if (!quality) return;
    quality->setPosition(3, 3);
    quality->setIgnoreTouch(true);
    cell->addChild(quality, 0);
    // Quality 0 shows no frame at all; qualityFrame would give it frame 8, the same as quality 2.
    if (item->quality == 0) {
        quality->setVisible(false);
        return;
    }
    quality->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, qualityFrame(item->quality), 1.0f, -1, 0, 1);
}

}  // namespace

const std::string& spreaderUI::shareText() {
    return shareBuffer();
}

void spreaderUI::release() {
    m_initialised = false;
    forget();
}

// Drops the pointers without destroying the widgets. The server's data is emptied as well, so that
// a later build does not start with an earlier code or list of invited players.
void spreaderUI::forget() {
    m_page = 0;
    m_root = m_page0 = m_page1 = m_share = nullptr;
    m_pageBtn[0] = m_pageBtn[1] = nullptr;
    for (UI*& b : m_shareBtn) b = nullptr;
    m_codeBox = nullptr;
    m_inviterEntries.clear();
    m_inviteeEntries.clear();
    m_invited.clear();
    m_info = pk::GS2U_SpreaderInviteInfo();
}

// Built even when the layout is missing: it is not looked for again until the release.
void spreaderUI::Init() {
    m_initialised = true;
    m_inviterEntries.clear();
    m_inviteeEntries.clear();
    if (!panelroot::layoutExists(kRoot)) return;
    m_root = UIManager::Instance()->loadUI(kRoot, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        m_pageBtn[i] = m_root->findUI(i == 0 ? "PageButton1" : "PageButton2");
        if (m_pageBtn[i]) {
            m_pageBtn[i]->setEvent(TEventType_TouchEnded, &OnSpreaderPageBtnUP, asData(i));
            // The page button's callback reads the page number from this tag, not from its data
            // pointer.
            m_pageBtn[i]->setTag(i);
        }
    }
    panelroot::bindTouch(m_root, "CloseButton1", &OnSpreaderCloseBtnUP);

    m_page0 = m_root->loadChild("YQM_YQList1.ui");
    m_page1 = m_root->loadChild("YQM_JSList1.ui");
    // Without both pages the build stops here, with no entries made and m_codeBox null, so later
    // methods must cope with both.
    if (!m_page0 || !m_page1) return;
    panelroot::bindTouch(m_page0, "button31", &OnSpreaderYQBtnUP);
    if (UI* note = m_page0->findUI("null2")) note->setText(CText::GetText(2596));
    buildEntries(m_page0, true);

    m_codeBox = dynamic_cast<UIEditNew*>(m_page1->findUI("null4"));
    if (m_codeBox) {
        // Up to 20 digits would not fit an int, so the code is read and sent as text.
        m_codeBox->setOnlyNumber(true);
        m_codeBox->setMaxCharCount(20);
    }
    panelroot::bindTouch(m_page1, "button31", &OnSpreaderAgreeYQBtnUP);
    panelroot::bindTouch(m_page1, "button32", &OnSpreaderAddBYQFriendUP);
    if (UI* note = m_page1->findUI("null2")) note->setText(CText::GetText(2597));
    buildEntries(m_page1, false);

    findOrLoadShare(true);
}

// Found in the manager, or loaded hidden, taking every touch, with its close button bound; the
// share buttons are bound only by the build.
void spreaderUI::findOrLoadShare(bool bindChannels) {
    // A window already held or found in the manager is used as it stands, and no handler is bound
    // again.
    if (!m_share) m_share = UIManager::Instance()->findUI(kShare);
    if (m_share || !panelroot::layoutExists(kShare)) return;
    m_share = UIManager::Instance()->loadUI(kShare, true, 0);
    if (!m_share) return;
    m_share->setVisible(false);
    m_share->setMonopolizeTouch(true);
    panelroot::bindTouch(m_share, "CloseButton1", &OnSpreaderFriendCloseBtnUP);
    if (!bindChannels) return;
    for (int i = 0; i < 7; ++i) {
        m_shareBtn[i] = m_share->findUI(kShareButtons[i]);
        if (m_shareBtn[i]) m_shareBtn[i]->setEvent(TEventType_TouchEnded, &OnShareToUrlBtnUp, asData(i));
    }
}

// Serves both pages: `inviter` picks the layout, text, rewards, handlers and target list, so a
// change to the entry's structure reaches both.
void spreaderUI::buildEntries(UI* page, bool inviter) {
    UIScrollView* list = panelroot::childAs<UIScrollView>(page, "PanelBase31");
    if (!list) return;
    list->SetScrollType(4);
    // Each entry's y is 85 less than the one before: in a list 400 high they stand at 315, 230,
    // 145 and so on. A row whose layout fails to load takes no place.
    int y = list->getHeight() - kEntryStep;
    for (const spreaderCfgData& row : *spreaderCfg::instance()->getSpreaderMap()) {
        UI* entry = list->loadChild(inviter ? "YQM_YQList2.ui" : "YQM_JSList2.ui");
        if (!entry) continue;
        entry->setPosition(5, static_cast<float>(y));
        y -= kEntryStep;
        // UpdateUI finds the entry's reward row again by this tag.
        entry->setTag(row.id);
        // This button claims the reward. button42 takes its place while the reward cannot be
        // claimed, and its handler does nothing.
        if (UI* b = entry->findUI("button32"))
            b->setEvent(TEventType_TouchEnded,
                        inviter ? &OnSpreaderGetYaoQingBtnUP : &OnSpreaderGetBeiYaoQingBtnUP, asData(row.id));
        if (UI* b = entry->findUI("button42"))
            b->setEvent(TEventType_TouchEnded,
                        inviter ? &OnSpreaderCanNotgetYaoQingBtnUP : &OnSpreaderCanNotGetBeiYaoQingBtnUP,
                        asData(row.id));
        if (UI* t = entry->findUI("null16")) t->setText(formatText(inviter ? 2594 : 2595, row.level));
        const int items[3][2] = {{inviter ? row.item1 : row.itemself1, inviter ? row.num1 : row.numself1},
                                 {inviter ? row.item2 : row.itemself2, inviter ? row.num2 : row.numself2},
                                 {inviter ? row.item3 : row.itemself3, inviter ? row.num3 : row.numself3}};
        fillCell(entry->findUI("GridBase1"), items[0][0], items[0][1]);
        fillCell(entry->findUI("GridBase2"), items[1][0], items[1][1]);
        fillCell(entry->findUI("GridBase3"), items[2][0], items[2][1]);
        fillCell(entry->findUI("GridBase4"), 0, 0);
        (inviter ? m_inviterEntries : m_inviteeEntries).push_back(entry);
    }
}

void spreaderUI::Open() {
    // The replies redraw the panel when they are handled; until then the page shows the data
    // stored before.
    pk::U2GS_SpreaderOpenInviteList ask;
    ask.Send();
    SwitchPage(eSpeader_Invite);
    panelroot::setShown(m_root, true);
}

void spreaderUI::Close() {
    // The share window is a layout of its own, so hiding the panel's root would not hide it.
    CloseFriendUI();
    panelroot::setShown(m_root, false);
}

void spreaderUI::CloseFriendUI() {
    panelroot::setShown(m_share, false);
}

void spreaderUI::SwitchPage(int page) {
    for (int i = 0; i < 2; ++i) {
        // The parameter hides the member function of the same name, hence this->. A number other
        // than 0 or 1 shows neither page.
        panelroot::setShown(this->page(i), i == page);
        if (m_pageBtn[i]) m_pageBtn[i]->setDown(i == page);
    }
    m_page = page;
    UpdateUI();
}

int spreaderUI::GetInviteLevelCount(int level) const {
    int n = 0;
    for (const pk::inviteList& p : m_invited)
        if (p.level >= level) ++n;
    return n;
}

void spreaderUI::UpdateUI() {
    const CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    const int claimed = Variant::instance()->getPlayerVariant(52);
    // Shows one of the two buttons and hides the other. Both callers pass a taken reward as not
    // claimable, so it gets button42 with the title over it.
    auto claimState = [](UI* entry, bool claimable, bool taken) {
        panelroot::setShown(entry->findUI("button32"), claimable);
        panelroot::setShown(entry->findUI("button42"), !claimable);
        if (UI* title = entry->findUI("title_lingqu1")) {
            // Re-added as the last child so that it draws over the buttons.
            title->retain();
            // The retain above holds the title while it has no parent; without it the removal
            // could destroy it.
            entry->removeChild(title, false);
            entry->addChild(title, 0);
            title->release();
            title->setVisible(taken);
        }
    };
    if (m_page0) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(m_invited.size()));
        if (UI* n = m_page0->findUI("null12")) n->setText(text);
        std::snprintf(text, sizeof text, "%d", m_info.ownCode);
        UI* code = m_page0->findUI("null15");
        // Below level 30 the own code is withheld: a text stands in its place, and the button that
        // opens the share window gives way to button41.
        if (level < 30) {
            if (code) code->setText(CText::GetText(2978));
            panelroot::setShown(m_page0->findUI("button31"), false);
            panelroot::setShown(m_page0->findUI("button41"), true);
        } else {
            if (code) code->setText(text);
            panelroot::setShown(m_page0->findUI("button31"), true);
            panelroot::setShown(m_page0->findUI("button41"), false);
        }
        for (UI* entry : m_inviterEntries) {
            const spreaderCfgData* row = spreaderCfg::instance()->getSpreaderCfgOfID(entry->getTag());
            if (!row) continue;
            const int count = GetInviteLevelCount(row->level);
            std::snprintf(text, sizeof text, "%d/%d", count, row->personnum);
            if (UI* n = entry->findUI("null17")) n->setText(text);
            // Row 3 reads bit 2, so a variable of 5 (binary 101) marks rows 1 and 3 as taken. The
            // range check bounds the shift; an id outside 1 to 6 reads row 1's bit.
            const int bit = row->id >= 1 && row->id <= 6 ? row->id - 1 : 0;
            const bool taken = (static_cast<unsigned>(claimed) >> bit) & 1u;
            // With 2 players at the row's level and 3 needed, the entry reads "2/3" and cannot be
            // claimed. At 3 it can, as long as its bit is clear.
            claimState(entry, count >= row->personnum && !taken, taken);
        }
    }
    if (m_page1) {
        // A stored inviter name switches the page: the code input gives way to the inviter's line
        // and the button that adds him as a friend.
        const bool hasInviter = !m_info.inviterName.empty();
        for (const char* name : {"button31", "null3", "InputBox1", "null4"})
            panelroot::setShown(m_page1->findUI(name), !hasInviter);
        panelroot::setShown(m_page1->findUI("null1"), hasInviter);
        panelroot::setShown(m_page1->findUI("button32"), hasInviter);
        if (hasInviter) {
            // The number goes in first, so that a "%d" inside the inviter's name is not taken for
            // the placeholder. Escaping keeps the name from acting as text markup.
            if (UI* line = m_page1->findUI("null1"))
                line->setText(replaceFirst(formatText(2598, m_info.inviterNumber), "%s",
                                           StringUtil::escapeRichText(m_info.inviterName)));
        }
        for (UI* entry : m_inviteeEntries) {
            const spreaderCfgData* row = spreaderCfg::instance()->getSpreaderCfgOfID(entry->getTag());
            if (!row) continue;
            // The invitee bits follow the six inviter bits: row 1 reads bit 6 and row 6 bit 11, so
            // a variable of 64 marks row 1 as taken here. Ids outside 1 to 6 read bit 6.
            const int bit = row->id >= 1 && row->id <= 6 ? row->id + 5 : 6;
            const bool taken = (static_cast<unsigned>(claimed) >> bit) & 1u;
            // Reaching the level is not enough: without an inviter the reward stays unclaimable.
            claimState(entry, level >= row->level && !taken && hasInviter, taken);
        }
    }
}

void spreaderUI::OpenFriendUI() {
    findOrLoadShare(false);
    if (!m_share) return;
    m_share->setVisible(true);
    char code[16];
    std::snprintf(code, sizeof code, "%d", m_info.ownCode);
    std::string text =
        replaceFirst(replaceFirst(CText::GetText(2599), "%s", Session::get().gameServerName()), "%d", code);
    // Cut after both replacements, so that the limit covers the server name and the code too. The
    // same string is then displayed and stored for the platform call.
    if (text.size() > kShareMax) text.resize(kShareMax);
    shareBuffer() = text;
    if (UI* line = m_share->findUI("null1")) {
        line->setAlign(17);
        line->setText(text);
    }
    for (int i = 0; i < 7; ++i) panelroot::setShown(m_share->findUI(kShareButtons[i]), i < 3);
}

void spreaderUI::OnAgreeYQ() {
    // A missing input box counts as an empty code, which gives a tip and sends nothing.
    const std::string code = m_codeBox ? m_codeBox->getText() : std::string();
    if (code.empty()) {
        tip(2924);
        return;
    }
    pk::U2GS_Spreader msg;
    msg.inviteCode = code;
    msg.Send();
}

void spreaderUI::OnAddYQFriend() {
    // Uses the inviter from the last info message; UpdateUI shows this button only while that
    // message names one.
    CFriend::Instance()->AddFriend(m_info.inviterId, m_info.inviterName, EFriend_Friend);
}

namespace {
// Each kind of reply owns five texts in a row: success is the first, and the results -1 to -4 are
// the next four. Starting at 2578, a result of -3 gives 2581. Other results show nothing.
void resultTip(int result, int first) {
    if (result == 1)
        tip(first);
    else if (result <= -1 && result >= -4)
        tip(first - result);
}
}  // namespace

void spreaderUI::OnGS2U_Spreader(const pk::GS2U_Spreader& msg) {
    resultTip(msg.result, 2578);
}

void spreaderUI::OnGS2U_SpreaderInviteInfo(const pk::GS2U_SpreaderInviteInfo& msg) {
    // Kept even while the panel is hidden; the next Open draws it through SwitchPage.
    m_info = msg;
    if (m_root && m_root->isVisible()) UpdateUI();
}

void spreaderUI::OnGS2U_SpreaderInviteList(const pk::GS2U_SpreaderInviteList& msg) {
    m_invited = msg.invited;
    if (m_root && m_root->isVisible()) UpdateUI();
}

// The result is the reply's second field.
void spreaderUI::OnGS2U_SpreaderInviteGetAward(const pk::GS2U_SpreaderInviteGetAward& msg) {
    resultTip(msg.extraValue, 2583);
    // The reply itself marks nothing as taken. The redraw reads player variable 52 again, so the
    // row changes only once that variable holds the new bit.
    if (msg.extraValue == 1) UpdateUI();
}

void spreaderUI::OnGS2U_SpreaderInviteedGetAward(const pk::GS2U_SpreaderInviteedGetAward& msg) {
    resultTip(msg.extraValue, 2588);
    if (msg.extraValue == 1) UpdateUI();
}

// ---- callbacks ----

void OnSpreaderPageBtnUP(UI* ui, void*) {
    if (ui) spreaderUI::Instance()->SwitchPage(ui->getTag());
}
void OnSpreaderCloseBtnUP(UI*, void*) {
    spreaderUI::Instance()->Close();
}
void OnSpreaderYQBtnUP(UI*, void*) {
    spreaderUI::Instance()->OpenFriendUI();
}
void OnSpreaderAgreeYQBtnUP(UI*, void*) {
    spreaderUI::Instance()->OnAgreeYQ();
}
void OnSpreaderAddBYQFriendUP(UI*, void*) {
    spreaderUI::Instance()->OnAddYQFriend();
}
void OnSpreaderGetYaoQingBtnUP(UI*, void* data) {
    pk::U2GS_SpreaderInviteGetAward msg;
    // The row id bound in buildEntries goes out as the reward id. Nothing changes in the panel
    // before the reply.
    msg.rewardId = fromData(data);
    msg.Send();
}
// Bound to the button shown while a reward cannot be claimed: the touch ends here and no message
// is sent.
void OnSpreaderCanNotgetYaoQingBtnUP(UI*, void*) {}
void OnSpreaderGetBeiYaoQingBtnUP(UI*, void* data) {
    pk::U2GS_SpreaderInviteedGetAward msg;
    msg.rewardId = fromData(data);
    msg.Send();
}
void OnSpreaderCanNotGetBeiYaoQingBtnUP(UI*, void*) {}
void OnSpreaderItemClick(UI* cell, void* data) {
    if (cell) ItemTipsUI::instance()->setSelectedCell(fromData(data), itemrow::screenRect(cell), 0);
}
void OnSpreaderFriendCloseBtnUP(UI*, void*) {
    spreaderUI::Instance()->CloseFriendUI();
}
void OnShareToUrlBtnUp(UI*, void* data) {
    // The signature stands for a String and an int with no result, so the text and the channel
    // number must keep this order and these types.
    javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, "shareText", "(Ljava/lang/String;I)V",
                       spreaderUI::shareText(), fromData(data));
}

namespace pk {
void OnGS2U_Spreader(GS2U_Spreader* msg) {
    // The panel's methods take references, so a null message has to be dropped here. The same
    // holds for the handlers below.
    if (msg) spreaderUI::Instance()->OnGS2U_Spreader(*msg);
}
void OnGS2U_SpreaderInviteInfo(GS2U_SpreaderInviteInfo* msg) {
    if (msg) spreaderUI::Instance()->OnGS2U_SpreaderInviteInfo(*msg);
}
void OnGS2U_SpreaderInviteList(GS2U_SpreaderInviteList* msg) {
    if (msg) spreaderUI::Instance()->OnGS2U_SpreaderInviteList(*msg);
}
void OnGS2U_SpreaderInviteGetAward(GS2U_SpreaderInviteGetAward* msg) {
    if (msg) spreaderUI::Instance()->OnGS2U_SpreaderInviteGetAward(*msg);
}
void OnGS2U_SpreaderInviteedGetAward(GS2U_SpreaderInviteedGetAward* msg) {
    if (msg) spreaderUI::Instance()->OnGS2U_SpreaderInviteedGetAward(*msg);
}
}  // namespace pk
