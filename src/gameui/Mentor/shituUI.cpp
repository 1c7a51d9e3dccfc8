/*
 * Drives the mentor window: its pages, the relation list, and the exchange of proposals, answers
 * and break-ups with the server. loadUI wires the buttons once, open asks the server for fresh
 * data, and setFramePanel switches pages and has UpdateCurPanel fill the new one. Relation
 * messages update the hero's ids first and then gFriend's list, from which drawRelationPage builds
 * its rows. Incoming proposals are kept in pending() until the player answers the message box,
 * whose callbacks are given no player id. Unload resets what one opening changed, while unInit
 * also drops the widget pointers.
 */
#include "gameui/Mentor/shituUI.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Friend/Friend.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kMainFile = "shitu.ui";
constexpr const char* kRowFile = "shitu_JC1.ui";
// The last two pages share one layout file, so the file name alone does not tell them apart; the
// panel number has to go along when they are filled.
constexpr const char* kPageFiles[CshituUI::kPages] = {"shitu_mian.ui", "shitu_SD.ui", "shitu_JC.ui",
                                                      "shitu_JL.ui", "shitu_JL.ui"};
constexpr int kTitleText = 36;
constexpr int kBoxAlign = 34;

// Carries a small number in a widget's data pointer; intOf undoes it. Such a pointer must never be
// dereferenced.
void* dataOf(int n) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(n));
}
int intOf(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Operations used here: 0 proposes a relation to a teammate, 1 accepts a proposal, 2 leaves the
// mentor and 3 drops an apprentice. The id is the other player's in each case.
void sendOperate(long long id, int operation) {
    pk::U2GS_MasterApprenticeOperate m{};
    m.playerId = id;
    m.operation = operation;
    m.Send();
}

// Operation 1 goes out when the window opens, 2 when the button of the kill page is pressed.
void sendTeacherExp(int operation) {
    pk::U2GS_RequestTeacherExp m{};
    m.operation = operation;
    m.Send();
}

// The relation request's box: text 2024 holds the requester's name, in yellow.
void askRelation(const std::string& name, MSGFun answer) {
    char colour[64];
    std::snprintf(colour, sizeof colour, "<C=%d,%d,%d>", 255, 255, 0);
    // The name is escaped before the colour tags are added, so only the tags written here act as
    // markup.
    const std::string who = std::string(colour) + StringUtil::escapeRichText(name) + "</C>";
    MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), SafeFormat(CText::GetText(2024).c_str(), who),
                               MessageBoxUI::kYesNo, answer, nullptr, nullptr, kBoxAlign);
}

void addPortrait(UI* holder, int job, int sex) {
    UIData record;
    record.type = UIType_Drawable;
    record.width = record.height = 58;
    UI* image = record.createUI();
    if (!image) return;
    image->setPosition(5, 5);
    char path[64];
    // The picture number is job * 2 + sex + 1, so job 1 with sex 0 gives ph3.png. The cast reads
    // the low byte of sex as signed, so 255 would count as -1.
    std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png", job * 2 + static_cast<signed char>(sex) + 1);
    image->setImageByFullPath(path, false);
    holder->addChild(image);
}

}  // namespace

// One slot for both sorts of proposal, filled by the message handlers and read by the answer
// callbacks. It holds only the newest request, and being static it needs no window object.
CshituUI::PendingRequest& CshituUI::pending() {
    static PendingRequest s_pending;
    return s_pending;
}

// Gives null for a page number outside 0 to kPages - 1.
const char* CshituUI::pageFile(int page) {
    return page >= 0 && page < kPages ? kPageFiles[page] : nullptr;
}

void CshituUI::loadUI() {
    UIManager* ui = UIManager::Instance();
    m_mainWindow = ui->loadUI(kMainFile, true, 0);
    if (m_mainWindow) {
        m_mainWindow->setVisible(false);
        UI* tabs[kPages] = {};
        bool all = true;
        for (int i = 0; i < kPages; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "PageButton1%d", i + 1);
            tabs[i] = m_mainWindow->findUI(name);
            // One missing tab makes this false for good, and then neither the tabs nor the close
            // button are wired.
            all = all && tabs[i];
        }
        UI* close = m_mainWindow->findUI("CloseButton1");
        if (all) {
            m_mainWindow->setIgnoreTouch(false);
            for (int i = 0; i < kPages; ++i) {
                tabs[i]->setTag(i);
                tabs[i]->setDown(false);
                // The index is passed as data for the handler, which hands it to setFramePanel; it
                // must match the order of kPageFiles.
                tabs[i]->setEvent(TEventType_TouchEnded, &OnClickPanelButton, dataOf(i));
            }
            if (close) close->setEvent(TEventType_TouchEnded, &OnClickCloseButtom, nullptr);
        }
    }
    struct PageButton {
        int page;
        TEventType event;
        UIEventFun fn;
    };
    const PageButton pages[] = {
        {kPageMake, TEventType_TouchBegan, &OnClickMakeshituButton},
        {kPageKill, TEventType_TouchEnded, &OnClickClearKillValueButton},
        {kPageRelation, TEventType_TouchEnded, &OnClickCutdownRelationshipButton},
    };
    for (const PageButton& p : pages) {
        UI* page = ui->loadUI(kPageFiles[p.page], true, 0);
        UI* button = panelroot::child(page, "button_31");
        // A page that failed to load has no button either, so this test also covers the null page
        // before it is used below.
        if (!button) continue;
        page->setVisible(false);
        button->setEvent(p.event, p.fn, nullptr);
    }
    loadPrizePage();
    loadPrison();
}

void CshituUI::open() {
    // Reset on each opening, since Unload leaves this value alone.
    m_prisonMode = 0;
    pk::U2GS_RequestMasterApprentice progress{};
    progress.Send();
    // Both requests are only sent here. The window opens without waiting, and the experience reply
    // redraws its figures through updateCurSDinfo when it arrives.
    sendTeacherExp(1);
    if (m_mainWindow) m_mainWindow->setVisible(true);
    Log::GetInstance()->info_out("mentor window: open");
    setFramePanel(kPageMake);
}

// Closes the window but keeps m_mainWindow, so open can show it again without another load. Prize
// lists, category and experience go back to their starting values.
void CshituUI::Unload() {
    if (m_mainWindow) m_mainWindow->setVisible(false);
    if (m_curPage) m_curPage->setVisible(false);
    m_curPage = nullptr;
    m_prizeCategory = kDefaultPrizeCategory;
    m_curPanel = 0;
    m_masterExp = 0;
    m_relationMode = 0;
    m_clickedPrize = 0;
    m_masterPrizes.clear();
    m_apprenticePrizes.clear();
    m_drawnPrizes.clear();
}

void CshituUI::unInit() {
    // Has to come first: it hides the window through the pointers that the next lines clear.
    Unload();
    m_mainWindow = m_prisonWindow = m_noticeDialog = m_chosenMark = nullptr;
    m_chosenRow = 0;
    m_prisonMode = 0;
    m_prizeRows.clear();
    m_rowIds.clear();
}

void CshituUI::setFramePanel(int n) {
    // An invalid page number leaves the current page and the tab marks as they are.
    if (n < 0 || n >= kPages) return;
    if (m_curPage) m_curPage->setVisible(false);
    if (m_mainWindow) {
        for (int i = 0; i < kPages; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "PageButton1%d", i + 1);
            if (UI* tab = m_mainWindow->findUI(name)) tab->setDown(i == n);
        }
    }
    m_curPanel = n;
    // m_curPage must be set before UpdateCurPanel, which skips the relation page while it is null.
    // The page is shown only after it has been filled.
    m_curPage = UIManager::Instance()->loadUI(kPageFiles[n], true, 0);
    UpdateCurPanel(n, m_prizeCategory);
    if (m_curPage) m_curPage->setVisible(true);
}

// The category matters only to the two prize pages; the other panels ignore it.
void CshituUI::UpdateCurPanel(int panel, int category) {
    switch (panel) {
        case kPageMasterPrize:
        case kPageApprenticePrize:
            drawPrizePage(panel, category);
            break;
        case kPageRelation:
            // The result handler can ask for this redraw while the window is closed; without a
            // current page nothing is drawn.
            if (m_curPage) drawRelationPage();
            break;
        case kPageKill:
            updateCurSDinfo();
            break;
        default:
            break;
    }
}

void CshituUI::drawRelationPage() {
    UI* page = UIManager::Instance()->findUI(kPageFiles[kPageRelation]);
    auto* list = panelroot::childAs<UIScrollView>(page, "PanelBase21");
    if (!list) return;
    list->resetStartPos();
    list->setVisible(true);
    list->SetScrollType(4);
    list->removeAllChildrenWithCleanup(true);
    // The mark belonged to a row that was just removed. Keeping the pointer would make the next
    // choice touch a destroyed widget.
    m_chosenMark = nullptr;
    m_chosenRow = 0;
    m_rowIds.clear();
    CHero* hero = currentHero();
    if (!hero) return;
    CFriend::List& relations = gFriend->GetVecData(EFriend_ShiTu);
    // A hero with a mentor sees only the mentor, taken from the front of the relation list;
    // apprentices are listed only when the mentor id is 0.
    if (hero->getTeacherId() != 0) {
        m_relationMode = kShowsMentor;
        if (!relations.empty() && relations.front())
            drawCharacterInfo(list, relations.front()->id, 0, relations.front());
        return;
    }
    // Set before any row is drawn, because drawCharacterInfo picks the row's label by it.
    m_relationMode = kShowsApprentices;
    // The apprentice ids and the relation list, built in the ids' order, are walked together: an
    // id that is not the list's next entry (no friend) gets no row.
    int row = 0;
    auto entry = relations.begin();
    for (long long id : hero->getStudentIdList()) {
        if (entry == relations.end()) break;
        // Only the id moves on here, not the entry. With ids 11, 12, 13 and entries for 11 and 13,
        // id 12 is skipped and 13 becomes row 1, so rows have no gaps.
        if (!*entry || (*entry)->id != id) continue;
        drawCharacterInfo(list, id, row++, *entry);
        ++entry;
    }
}

// Draws one row and records its player. The id argument is unnamed because the id is read from
// info. Each widget is optional, but a row can be chosen only when both its mark and its touch
// area exist.
void CshituUI::drawCharacterInfo(UI* list, long long, int row, Friend_Info* info) {
    if (!list || !info || row < 0) return;
    UI* item = list->loadChild(kRowFile);
    if (!item) return;
    UI* name = item->findUI("null2");
    UI* label = item->findUI("null3");
    UI* holder = item->findUI("null1");
    UI* mark = item->findUI("TargetLock1");
    UI* choose = item->findUI("null4");
    if (mark) {
        // The tag carries the row number back to OnChooseCharacterButton, which receives nothing
        // but the mark.
        mark->setTag(row);
        mark->setVisible(false);
    }
    item->setVisible(true);
    // The first row starts out chosen, so the break-up button has a target before the player
    // touches the list.
    if (row == 0 && mark) {
        mark->setVisible(true);
        m_chosenMark = mark;
        m_chosenRow = 0;
    }
    // Grows the table to reach this row and fills new slots with 0, which getChooseColActorId's
    // callers read as no player.
    if (static_cast<size_t>(row) >= m_rowIds.size()) m_rowIds.resize(static_cast<size_t>(row) + 1, 0);
    m_rowIds[static_cast<size_t>(row)] = info->id;
    if (holder) addPortrait(holder, info->job, info->sex);
    if (name) name->setText(StringUtil::escapeRichText(info->name));
    // The text names the listed player's part: 2054 while apprentices are listed, 2053 for the
    // mentor.
    if (label) label->setText(CText::GetText(m_relationMode == kShowsApprentices ? 2054 : 2053));
    if (choose && mark) {
        choose->setIgnoreTouch(false);
        choose->setEvent(TEventType_TouchEnded, &OnChooseCharacterButton, mark);
    }
    // Rows go down in steps of 80: 225, 145, 65.
    item->setPosition(100, 225 - 80 * row);
}

long long CshituUI::getChooseColActorId() const {
    // The default row 0 also fails this test while no row has been drawn, so an empty list gives
    // 0.
    if (m_chosenRow < 0 || static_cast<size_t>(m_chosenRow) >= m_rowIds.size()) return 0;
    return m_rowIds[static_cast<size_t>(m_chosenRow)];
}

// Picks the other player of a team of at most two. {hero, 7} and {7, hero} both give 7, and {7}
// alone gives 7 as well; {hero}, an empty team and a team of three give 0.
long long CshituUI::teammateForRelation(const std::vector<TeamMemberData>& members, long long heroId) {
    if (members.empty() || members.size() > 2) return 0;
    const TeamMemberData& first = members[0];
    if (first.playerID != heroId) return first.playerID;
    return members.size() == 2 ? members[1].playerID : 0;
}

// Maps the server's result code to a text id. Codes -3 and -15 share one text, and an unlisted
// code gives 0, which the caller takes as nothing to show.
int CshituUI::resultTip(int code) {
    switch (code) {
        case 2:
            return 2075;
        case 1:
            return 2039;
        case 0:
            return 2040;
        case -1:
            return 2041;
        case -2:
            return 2247;
        case -3:
        case -15:
            return 2045;
        case -4:
            return 2043;
        case -5:
            return 2044;
        case -6:
            return 2042;
        case -7:
            return 2249;
        case -8:
            return 2250;
        case -9:
            return 2251;
        case -10:
            return 2049;
        case -11:
            return 2050;
        case -12:
            return 2252;
        case -13:
            return 2087;
        case -14:
            return 2248;
        case -16:
            return 2285;
        case -17:
            return 2510;
        default:
            return 0;
    }
}

// ---- buttons -------------------------------------------------------------------------------

void CshituUI::OnClickPanelButton(UI*, void* page) {
    object().setFramePanel(intOf(page));
}

void CshituUI::OnClickCloseButtom(UI*, void*) {
    object().Unload();
}

void CshituUI::OnClickMakeshituButton(UI*, void*) {
    CHero* hero = currentHero();
    const long long heroId = hero ? hero->getActorID() : 0;
    const long long mate = teammateForRelation(gTeamLogicCfg->getMemberDatas(), heroId);
    // Without a suitable teammate the player gets text 2050, the same one that result code -11
    // brings, and nothing is sent.
    if (mate == 0) {
        tip(2050);
        return;
    }
    sendOperate(mate, 0);
}

void CshituUI::OnClickClearKillValueButton(UI*, void*) {
    sendTeacherExp(2);
}

void CshituUI::OnClickCutdownRelationshipButton(UI*, void*) {
    CHero* hero = currentHero();
    CshituUI* self = &object();
    // The mentor comes before the chosen row. CutDownRelationship makes the same choice again when
    // the box is answered, so both places must follow one rule.
    const long long target =
        hero && hero->getTeacherId() != 0 ? hero->getTeacherId() : self->getChooseColActorId();
    if (target == 0) return;
    Friend_Info* info = gFriend->GetFriendInfo(target, EFriend_ShiTu);
    // The question needs the player's name, so an id without a relation entry opens no box.
    if (!info) return;
    MessageBoxUI::UIMessageBox(
        CText::GetText(kTitleText),
        SafeFormat(CText::GetText(2025).c_str(), StringUtil::escapeRichText(info->name)),
        MessageBoxUI::kYesNo, &CutDownRelationship, nullptr, nullptr, kBoxAlign);
}

void CshituUI::OnChooseCharacterButton(UI*, void* data) {
    auto* mark = static_cast<UI*>(data);
    if (!mark) return;
    CshituUI* self = &object();
    // The old mark is hidden before the new one is shown; in the other order, touching the chosen
    // row again would leave it without a mark.
    if (self->m_chosenMark) self->m_chosenMark->setVisible(false);
    self->m_chosenRow = mark->getTag();
    self->m_chosenMark = mark;
    mark->setVisible(true);
}

// ---- message boxes -------------------------------------------------------------------------

void CshituUI::AgreeCreateMasterReq(enMSG answer, void*, void*) {
    // Only a yes is sent; any other answer sends nothing to the server.
    if (answer == enMSG_Yes) sendOperate(pending().id, 1);
}

void CshituUI::AgreeBuildRefReq(enMSG answer, void*, void*) {
    pk::U2GS_agreeMasterApprentice m{};
    m.inviterId = pending().id;
    // Here a refusal is sent too, as 0, while a yes returns the kind of the request, 1 or 2.
    m.answer = answer == enMSG_Yes ? pending().kind : 0;
    m.Send();
}

void CshituUI::CutDownRelationship(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CHero* hero = currentHero();
    // Operation and id must agree: 2 goes with the mentor's id, 3 with the id of the apprentice
    // chosen in the list.
    if (hero && hero->getTeacherId() != 0)
        sendOperate(hero->getTeacherId(), 2);
    else
        sendOperate(object().getChooseColActorId(), 3);
}

// ---- messages ------------------------------------------------------------------------------

void pk::OnGS2U_UpdateStudentList(pk::GS2U_UpdateStudentList* msg) {
    // The ids are stored before the relation list is refreshed, since that list follows their
    // order. Without a hero they are dropped, but the refresh still runs.
    if (CHero* hero = currentHero())
        hero->setStudentIdList(std::vector<long long>(msg->studentIds.begin(), msg->studentIds.end()));
    gFriend->updateshituList();
}

void pk::OnGS2U_UpdateTeacher(pk::GS2U_UpdateTeacher* msg) {
    // A teacher id of 0 stands for no mentor, and the relation page then lists apprentices.
    if (CHero* hero = currentHero()) hero->setTeacherId(msg->teacherId);
    gFriend->updateshituList();
}

void pk::OnGS2U_CreateMasterApprentice(pk::GS2U_CreateMasterApprentice* msg) {
    // Stored before the box opens, because the answer callback reads the id from here.
    CshituUI::pending().id = msg->proposerId;
    askRelation(msg->proposerName, &CshituUI::AgreeCreateMasterReq);
}

void pk::OnGS2U_JustMasterApprentice(pk::GS2U_JustMasterApprentice* msg) {
    CshituUI::pending().id = msg->inviterId;
    CshituUI::pending().kind = msg->relation;
    if (msg->relation != 1 && msg->relation != 2) {
        // No question for a kind the window does not know; the request lapses on the server.
        Log::GetInstance()->info_out("mentor request: kind %d dropped", msg->relation);
        return;
    }
    askRelation(msg->inviterName, &CshituUI::AgreeBuildRefReq);
}

void pk::OnGS2U_MasterApprenticeResult(pk::GS2U_MasterApprenticeResult* msg) {
    const int text = CshituUI::resultTip(msg->result);
    if (text == 0) return;
    // Code 2 changes what the relation page shows, so the friend data is refreshed first and the
    // page redrawn from it. The second argument of the redraw has no effect for this panel.
    if (msg->result == 2) {
        gFriend->updateshituList();
        CshituUI* self = &CshituUI::object();
        self->UpdateCurPanel(CshituUI::kPageRelation, self->getCurMapID());
    }
    tip(text);
}

void pk::OnGS2U_ReplyTeacherExp(pk::GS2U_ReplyTeacherExp* msg) {
    CshituUI* self = &CshituUI::object();
    // The value is stored first, so that the redraw that follows can use it.
    self->setMasterExp(msg->masterExp);
    self->updateCurSDinfo();
}

void CshituUI::listenToModels() {
    // At login the reminder shows for the levels that want a master; reaching level 30 shows it.
    ModelSubscriptions& run = worldlife::listening();
    run.add(heroEvents().baseInfoArrived, [](const CHero& hero) {
        // The check is given both the level and whether the hero already has apprentices.
        if (CshituUI::isReminderLevel(hero.getLevel(), !hero.getStudentIdList().empty()))
            CshituUI::object().show_shituReminder();
    });
    run.add(heroEvents().levelChanged, [](int level) {
        // Tested for equality, so later level-ups do not bring the reminder back.
        if (level == 30) CshituUI::object().show_shituReminder();
    });
}
