// The applicant dialog: its rows, the selection and the answers to the applicants.
#include "gameui/Guild/GuildApplicant.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildDialog.h"
#include "gameui/Guild/GuildSetting.h"
#include "gameui/Guild/GuildUI.h"
#include "protocol/guild.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Widget tags are ints, so only the low 32 bits of an id fit: 4294967301 (2^32 + 5) becomes 5, the
// same tag as id 5. A tag therefore can't identify a player for certain, and code that acts on an
// applicant must use the 64-bit id.
int lowTag(int64_t id) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
}

void askGuildInfo() {
    pk::U2GS_GetMyGuildInfo req;
    req.reserved = 0;
    req.Send();
}

// The row's selection mark: the button's own size, touch-ignoring, at its origin.
void addSelectMark(UI* button) {
    // A button that already has its mark is left alone, so a second call can't stack another one
    // on it.
    if (!button || button->findUI("select")) return;
    UI* mark = UI::node();
    mark->setName("select");
    mark->setSize(button->getWidth(), button->getHeight());
    mark->setImage("TargetLock.png", false);
    // The mark covers the whole button, so it must let touches through or the row could no longer
    // be tapped.
    mark->setIgnoreTouch(true);
    mark->setPosition(0, 0);
    // Starts hidden; update() decides which row shows it.
    mark->setVisible(false);
    button->addChild(mark);
}

}  // namespace

UI* CGuildApplicantUI::root() {
    return UIManager::Instance()->findUI(kLayout);
}

UIScrollView* CGuildApplicantUI::list() const {
    UI* r = root();
    return panelroot::childAs<UIScrollView>(r, "ApplyList");
}

// The applicants already known are drawn at once, and the request then asks for the current list;
// the applicant handlers call update() when data arrives.
void CGuildApplicantUI::open() {
    build();
    pk::U2GS_GetMyGuildApplicantShortInfo req;
    req.reserved = 0;
    req.Send();
    show(true);
}

void CGuildApplicantUI::build() {
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    // A dialog that is already loaded keeps the handlers it got when it was first made, so only
    // the other branch binds them.
    if (UI* loaded = root()) {
        handle->OpenUI(loaded);
    } else {
        UI* r = guildui::openNewDialog(kLayout);
        if (!r) return;
        UI* agreeAll = r->findUI("BtnAgreeAll");
        UI* denyAll = r->findUI("BtnDenyAll");
        UI* agree = r->findUI("BtnAgree");
        UI* deny = r->findUI("BtnDeny");
        UI* close = r->findUI("ApplyUIClose");
        // All five buttons must be found, or none of them gets its handler.
        if (agreeAll && denyAll && agree && deny && close) {
            agreeAll->setEvent(TEventType_TouchEnded, &onBtnAgreeAll, nullptr);
            denyAll->setEvent(TEventType_TouchEnded, &onBtnDenyAll, nullptr);
            agree->setEvent(TEventType_TouchEnded, &onBtnAgree, nullptr);
            deny->setEvent(TEventType_TouchEnded, &onBtnDeny, nullptr);
            close->setEvent(TEventType_TouchEnded, &applyListUIClose, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
        }
        panelroot::bindTouch(r, "itembuttonz1", &onBtnOpenSetUI);
    }
    // The selection is cleared before the rows are drawn, so that no row comes up with the mark of
    // an earlier visit.
    if (UIScrollView* view = list()) view->setSelectTag(0);
    m_selected = 0;
    update();
    m_selected = 0;
}

void CGuildApplicantUI::show(bool open) {
    UI* r = root();
    if (!r) return;
    if (open) {
        askGuildInfo();
        if (UIScrollView* view = list()) view->setSelectTag(0);
        m_selected = 0;
        CMainUIOpenCloseHandle::instance()->OpenUI(r);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(r);
        CGuildUI::instance()->updatePage();
    }
}

void CGuildApplicantUI::unInit() {
    // Only the pointers are dropped here; the widgets themselves are not deleted by this class.
    m_rows.clear();
    m_rowsOwner = nullptr;
    m_selected = 0;
}

// Rows are reused by index: if five applicants shrink to three, rows 0 to 2 get new contents and
// rows 3 and 4 are hidden. New rows are loaded only when the list outgrows those already made.
// Applicants beyond kMaxRows are not drawn.
void CGuildApplicantUI::update() {
    UIScrollView* view = list();
    if (!view) return;
    // Rows belong to the scroll view they were loaded into, and keeping them past a change of view
    // would leave dangling pointers in m_rows.
    if (view != m_rowsOwner) {  // a new dialog: the old rows went with the old one
        m_rows.clear();
        m_rowsOwner = view;
    }
    view->SetScrollType(4);
    view->resetStartPos();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Five units right of the screen's middle, turned into the list's own coordinates: a window
    // 1000 wide and a list at 100 give 500 + 5 - 100 = 405.
    const float x = win.width / 2 + 5 - view->getRealPos().x;
    const std::list<GuildApplicantData>& applicants = Guild::object().getApllicatList();
    auto it = applicants.begin();
    int placed = 0;
    for (int i = 0; i < kMaxRows; ++i) {
        UI* row = i < static_cast<int>(m_rows.size()) ? m_rows[i] : nullptr;
        // The loop goes on after the last applicant so that leftover rows get hidden.
        if (it == applicants.end()) {
            if (row) row->setVisible(false);
            continue;
        }
        if (!row) {
            row = view->loadChild(kRowLayout);
            // Rows are made in index order without gaps, so if this one is missing, no later row
            // exists that would still need hiding.
            if (!row) break;
            m_rows.resize(static_cast<size_t>(i) + 1, nullptr);
            m_rows[i] = row;
            addSelectMark(row->findUI("GuildApplyBase"));
        }
        const GuildApplicantData& a = *it++;
        row->setVisible(true);
        row->setTag(lowTag(a.playerId));
        // Rows run downward from 40 below the top edge: in a list 400 high they sit at 360, 290
        // and 220.
        row->setPosition(x, static_cast<float>(view->getHeight() - 40 - kRowStep * placed));
        ++placed;
        UI* name = row->findUI("PlayerName");
        UI* level = row->findUI("PlayerLevel");
        UI* power = row->findUI("BattleZhanli");
        UI* job = row->findUI("PlayerJob");
        if (name && level && power && job) {
            // The labels ignore touches so that a tap on them reaches the row's button.
            for (UI* w : {name, level, power, job}) w->setIgnoreTouch(true);
            name->setText(StringUtil::escapeRichText(a.name));
            level->setText("Lv " + std::to_string(a.level));
            power->setText(std::to_string(a.fightPower));
            // The class names are consecutive texts: job 0 reads text 1543 and job 2 reads 1545.
            job->setText(CText::GetText(1543 + a.job));
        }
        if (UI* button = row->findUI("GuildApplyBase")) {
            button->setEvent(TEventType_TouchEnded, &selectApplyMember, nullptr);
            button->setPlayEffect(true);
            button->setUIEffectType(UIMusicEffect_Select);
            // The button carries the full id for selectApplyMember, as its tag holds just the low
            // half.
            button->setParam64(a.playerId);
            button->setTag(lowTag(a.playerId));
            // The full id decides: two players whose ids share their low half are told apart.
            if (UI* mark = button->findUI("select"))
                mark->setVisible(m_selected != 0 && m_selected == a.playerId);
        }
    }
    view->GetScrollMax();
    Log::GetInstance()->info_out("guild: applicant dialog shows %d applicants", placed);
}

// The list gets the tag and m_selected the full id; the redraw then moves the mark from the old
// row to the new one.
void CGuildApplicantUI::selectApplyMember(UI* widget, void*) {
    if (!widget) return;
    CGuildApplicantUI* self = &object();
    if (UIScrollView* view = self->list()) view->setSelectTag(widget->getTag());
    self->m_selected = widget->getParam64();
    self->update();
}

// This only sends the request. The model and the selection stay as they are, unlike a refusal,
// which takes the applicant out at once.
void CGuildApplicantUI::onBtnAgree(UI*, void*) {
    const int64_t id = object().m_selected;
    // Zero means that nobody is selected; negative ids are turned down too.
    if (id <= 0) {
        tip(576);
        return;
    }
    pk::U2GS_RequestGuildApplicantAllow req;
    req.playerId = id;
    req.Send();
    Log::GetInstance()->info_out("guild: applicant %lld accepted", static_cast<long long>(id));
}

void CGuildApplicantUI::onBtnDeny(UI*, void*) {
    CGuildApplicantUI* self = &object();
    const int64_t id = self->m_selected;
    if (id <= 0) {
        tip(576);
        return;
    }
    CHero* hero = currentHero();
    // A dead hero is stopped before anything is sent or removed, so the row stays in place. With
    // no hero at hand this test is passed over.
    if (hero && hero->isDead()) {
        tip(2302);
        return;
    }
    pk::U2GS_RequestGuildApplicantRefuse req;
    req.playerId = id;
    req.Send();
    // The row goes without waiting for an answer. The selection must be cleared along with it, or
    // the next tap on a button would send the id of an applicant who is no longer listed.
    Guild::object().removeApplicantByPlayerID(id);
    self->m_selected = 0;
    self->update();
}

// Operation 0 accepts all applicants and 1 refuses them. The local list is left alone here, while
// onBtnDenyAll empties it straight away.
void CGuildApplicantUI::onBtnAgreeAll(UI*, void*) {
    pk::U2GS_RequestGuildApplicantOPAll req;
    req.operation = 0;
    req.Send();
}

void CGuildApplicantUI::onBtnDenyAll(UI*, void*) {
    pk::U2GS_RequestGuildApplicantOPAll req;
    req.operation = 1;
    req.Send();
    Guild::object().removeAllApplicant();
    object().m_selected = 0;
    object().update();
}

void CGuildApplicantUI::applyListUIClose(UI*, void*) {
    object().show(false);
}

void CGuildApplicantUI::onBtnOpenSetUI(UI*, void*) {
    GuildSettingUI::intstance()->ShowGuildSettingUI(true);
}
