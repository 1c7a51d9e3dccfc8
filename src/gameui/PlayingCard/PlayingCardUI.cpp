// The card-turning panel, its prize table and its replies.
#include "gameui/PlayingCard/PlayingCardUI.h"

#include <algorithm>
#include <cstdlib>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/TableColumns.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kLayout = "Deal.ui";
constexpr const char* kBackPack = "Origin/Card_Back.png";
// These mark parts inside a face; kFaceTag marks the whole face on its card, so the values must
// stay distinct.
constexpr int kIconTag = 123321;
constexpr int kCountTag = 123322;
constexpr float kFlipRate = 8.f;  // widths per second: each half of the flip takes 1/8 s

// Tested from the highest threshold down, so the first match is the right one: 99 points give 3
// lights, 100 give 4, and 29 give none.
int lightsFor(int points) {
    if (points >= 130) return 5;
    if (points >= 100) return 4;
    if (points >= 70) return 3;
    if (points >= 50) return 2;
    if (points >= 30) return 1;
    return 0;
}

// Compares raw positions, so both widgets must use the same coordinate space. With a target at x
// 100 and 80 wide, a widget 20 wide lands at 100 + 60 / 2 = 130.
void centreOn(UI* w, UI* on) {
    if (!w || !on) return;
    const eng::Point p = on->getPosition();
    w->setPosition(p.x + (on->getWidth() - w->getWidth()) / 2.f,
                   p.y + (on->getHeight() - w->getHeight()) / 2.f);
}

}  // namespace

// ---- table ----

CPlayCardConfig* CPlayCardConfig::instance() {
    // Built on the first call, and the constructor runs load(), so the table is ready for the
    // first lookup.
    static CPlayCardConfig cfg;
    return &cfg;
}

void CPlayCardConfig::load() {
    // Cleared first so that a second load replaces the rows instead of doubling them.
    m_rows.clear();
    m_maxId = 0;
    forEachRow<CPlayCard>("cardplay", "cardplay",
                          {{{"id", &CPlayCard::id},
                            {"itemid", &CPlayCard::itemid},
                            {"itemnum", &CPlayCard::itemnum},
                            {"weight", &CPlayCard::weight},
                            {"needbroadcast", &CPlayCard::needbroadcast}}},
                          [&](const CPlayCard& row) {
                              // This is the highest id, not the number of rows; setState draws its
                              // random faces from 1 to this value.
                              m_maxId = std::max(m_maxId, row.id);
                              m_rows.push_back(row);
                          });
}

// Returns the first row with this id, or null. The pointer leads into m_rows, so it must not be
// kept across load().
const CPlayCard* CPlayCardConfig::getData(int id) const {
    for (const CPlayCard& r : m_rows)
        if (r.id == id) return &r;
    return nullptr;
}

// ---- panel ----

void OnBtnCardTurning(UI*, void*) {
    CPlayingCardUI::object().open();
}

// Cards and backs are numbered from 1 in the layout, so loops over them run from 1 to kCards.
UI* CPlayingCardUI::card(int i) const {
    return panelroot::child(m_root, SafeFormat("Card%d", i));
}

UI* CPlayingCardUI::back(int i) const {
    return panelroot::child(m_root, SafeFormat("Card_Image%d", i));
}

// Every write of the activity points asks anew how many turns remain, built panel or not.
void CPlayingCardUI::listenToModels() {
    worldlife::listening().add(heroEvents().activityPointsChanged,
                               [] { CPlayingCardUI::object().request_state(); });
}

void CPlayingCardUI::init() {
    // Later calls end here until unInit clears m_root, so open() can call this each time.
    if (m_root) return;
    m_open = false;
    m_root = panelroot::handledPanel(kLayout, false, true);
    if (!m_root) return;
    panelroot::bindTouch(m_root, "CloseButton1", &CPlayingCardUI::onCloseClick);
    panelroot::bindTouch(m_root, "Button1", &CPlayingCardUI::onResetClick);
    UI* firstBack = back(1);
    // The full widths are measured before any flip shrinks the widgets. update() takes its speed
    // from them, and unfolding uses the card width as its goal.
    m_backWidth = firstBack ? firstBack->getWidth() : 0;
    UI* firstCard = card(1);
    m_cardWidth = firstCard ? firstCard->getWidth() : 0;
    m_initialised = true;
}

void CPlayingCardUI::open() {
    init();
    if (!m_root || m_open) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    m_open = true;
    ImageCenter::instance()->LoadResource(kBackPack);
    // A panel closed with its faces showing comes back face down; one that is already face down is
    // left alone by setState's early return.
    setState(kFaceDown);
    request_state();
    pk::U2GS_RequestActiveCount active;
    active.Send();
    // OnGS2U_TurnCardCount closes this again when the count asked for by request_state arrives.
    CWaitingUI::instance()->Open();
    Log::GetInstance()->info_out("card turning: opened");
}

void CPlayingCardUI::close() {
    // Placed before the open check, so the item tip is cleared even when the panel is not open.
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    if (!m_open) return;
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    ImageCenter::instance()->UnLoadResource(kBackPack);
    m_open = false;
}

void CPlayingCardUI::unInit() {
    m_initialised = false;
    // The pointer is just dropped, not deleted here; a null m_root makes the next init() build the
    // panel again.
    m_root = nullptr;
    m_open = false;
    m_picked = 0;
    m_remain = 0;
    // kUnset differs from kFaceDown, so the first setState(kFaceDown) on a rebuilt panel gets past
    // the equality test and sets up the cards.
    m_state = kUnset;
    ImageCenter::instance()->UnLoadResource(kBackPack);
}

void CPlayingCardUI::request_state() {
    pk::U2GS_RequestTurnCardCount m;
    m.Send();
}

void CPlayingCardUI::setRemainTimes(int n) {
    // Stored before the panel check because the count is also requested on entering the world,
    // when the panel may not exist; onBtn_CardClick relies on it later.
    m_remain = n;
    if (!m_root) return;
    if (UI* w = m_root->findUI("Remain")) w->setText(SafeFormat("%d", n));
    const int lights = lightsFor(Variant::instance()->getPlayerVariant(kActivityVariant));
    // Lights up to the level are shown and the rest hidden: 75 points give level 3, so lights 1 to
    // 3 show and 4 and 5 do not.
    for (int i = 1; i <= 5; ++i)
        if (UI* w = m_root->findUI(SafeFormat("active_light%d", i))) w->setVisible(i <= lights);
}

void CPlayingCardUI::buildFace(UI* target, int prizeId) {
    const CPlayCard* row = CPlayCardConfig::instance()->getData(prizeId);
    const ItemData* item = row ? ItemCfg::instance()->findItemDataByID(row->itemid) : nullptr;
    // Without a table row or its item there is nothing to draw, and the card stays without a face.
    if (!item) return;
    UIData record;
    record.name = "face";
    record.image = "UI/LRes/GridBase.png";
    record.keepSize = 0;
    UI* cell = record.createUI();
    if (!cell) return;
    cell->setImageByFullPath("UI/LRes/GridBase.png", true);
    cell->setSubImage(kIconTag, "Icon/ItemIcon/" + item->iconFile);
    cell->setSubImage(1, SafeFormat("UI/LRes/ItemLevel%d.png", item->quality));
    if (UIText* count = UIText::initUITextWithString(SafeFormat("%d", row->itemnum), 18.f)) {
        count->setIgnoreTouch(true);
        cell->addChild(count, 0, kCountTag);
        // Right-aligned: in a cell 64 wide, a count 14 wide starts at x 50.
        count->setPosition(static_cast<float>(cell->getWidth() - count->getWidth()), 0.f);
    }
    // White is the fallback for a quality that has no colour entry.
    int r = 255, g = 255, b = 255;
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item->quality)) {
        r = c->red;
        g = c->green;
        b = c->blue;
    }
    if (UIText* name =
            UIText::initUITextWithString(SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, item->name), 18.f)) {
        name->setIgnoreTouch(true);
        cell->addChild(name);
        // Centred across the cell; the negative y puts the name outside it, by one and a half
        // times the text's height.
        name->setPosition((cell->getWidth() - name->getWidth()) / 2.f, -1.5f * name->getHeight());
    }
    // The face covers the card, so it must let touches through to the card's own handler.
    cell->setIgnoreTouch(true);
    // From here the tag holds the item id instead of the card number; onBtn_CardClick hands it to
    // the item tip. Dealing face down writes the number back.
    target->setTag(row->itemid);
    target->addChild(cell, 0, kFaceTag);
    cell->setPosition((target->getWidth() - cell->getWidth()) / 2.f,
                      (target->getHeight() - cell->getHeight()) / 2.f);
}

// One round runs kFaceDown, kFolding when the server grants a turn, kUnfolding and kFacesShown as
// update() finishes each half, then kFaceDown again on reset. Setting the current state again does
// nothing.
void CPlayingCardUI::setState(int state) {
    if (state == m_state || !m_root) return;
    m_state = state;
    if (state == kUnfolding) {
        for (int i = 1; i <= kCards; ++i) {
            if (UI* c = card(i)) {
                const eng::Point p = c->getPosition();
                // Moving by half the width while collapsing to 0 keeps the card's centre in place:
                // x 100 and width 80 become x 140 and width 0. update() takes the shift back as
                // the card widens.
                c->setPosition(p.x + c->getWidth() / 2.f, p.y);
                c->setSize(0, c->getHeight());
            }
            if (UI* bk = back(i)) bk->setVisible(false);
        }
        return;
    }
    // kFolding needs no preparation, since update() shrinks the backs from the size they have.
    if (state != kFaceDown && state != kFacesShown) return;
    UI* lock = m_root->findUI("TargetLock1");
    if (lock) {
        lock->setVisible(state == kFacesShown);
        lock->setIgnoreTouch(true);
    }
    if (state == kFaceDown)
        ImageCenter::instance()->LoadResource(kBackPack);
    else
        ImageCenter::instance()->UnLoadResource(kBackPack);
    const int maxId = CPlayCardConfig::instance()->getMaxID();
    for (int i = 1; i <= kCards; ++i) {
        UI* c = card(i);
        if (!c) continue;
        // The last round's face goes first; otherwise a new one would be stacked on top of it
        // under the same tag.
        c->removeChildByTag(kFaceTag, true);
        c->setEvent(TEventType_TouchEnded, &CPlayingCardUI::onCardClick, nullptr);
        if (state == kFaceDown) {
            // The card number that onBtn_CardClick stores as m_picked, compared with i when the
            // faces are built.
            c->setTag(i);
            if (UI* bk = back(i)) {
                bk->setImage("Card_Back.png", false);
                bk->setIgnoreTouch(true);
                bk->setVisible(true);
                // Folding left the back at width 0. The width is restored before centreOn, which
                // computes the position from it.
                bk->setSize(m_backWidth, bk->getHeight());
                centreOn(bk, c);
            }
            continue;
        }
        // 0 means no face; it remains for the cards not picked when the table has no positive id.
        int prize = 0;
        if (i == m_picked) {
            prize = m_prizeId;
            if (lock) centreOn(lock, c);
        } else if (maxId > 0) {
            // The faces not picked only show what the table holds: they may repeat.
            prize = std::rand() % maxId + 1;
        }
        if (prize) buildFace(c, prize);
    }
    if (UI* b = m_root->findUI("Button1")) b->setText(CText::GetText(state == kFacesShown ? 1127 : 1128));
}

void CPlayingCardUI::update(float dt) {
    if (!m_root) return;
    if (m_state == kFolding) {
        bool done = true;
        for (int i = 1; i <= kCards; ++i) {
            UI* bk = back(i);
            if (!bk) continue;
            // At full width 160 and a frame of 0.016 s the step is 160 * 0.016 * 8 = 20.48, cut to
            // 20. The minimum keeps the last step from going below width 0.
            const int d = std::min(static_cast<int>(m_backWidth * dt * kFlipRate), bk->getWidth());
            bk->setSize(bk->getWidth() - d, bk->getHeight());
            const eng::Point p = bk->getPosition();
            // Half the step is added to x so that the back closes towards its centre.
            bk->setPosition(p.x + d / 2.f, p.y);
            // A step that rounds to nothing still closes a back within a frame or two.
            if (d == 0 && bk->getWidth() > 0) bk->setSize(bk->getWidth() - 1, bk->getHeight());
            if (bk->getWidth() > 0) done = false;
        }
        // The faces start to open only after the backs found have all reached width 0.
        if (done) setState(kUnfolding);
    } else if (m_state == kUnfolding) {
        bool done = true;
        for (int i = 1; i <= kCards; ++i) {
            UI* c = card(i);
            if (!c) continue;
            // The same speed in reverse, limited to the width still missing, so a card never grows
            // past m_cardWidth.
            int d = std::min(static_cast<int>(m_cardWidth * dt * kFlipRate), m_cardWidth - c->getWidth());
            // A very short frame can round the step to 0; one pixel at least keeps the flip moving
            // to its end.
            if (d == 0 && c->getWidth() < m_cardWidth) d = 1;
            c->setSize(c->getWidth() + d, c->getHeight());
            const eng::Point p = c->getPosition();
            // Over the whole unfolding these half steps add up to half the card's width, which
            // cancels the shift made in setState.
            c->setPosition(p.x - d / 2.f, p.y);
            if (c->getWidth() < m_cardWidth) done = false;
        }
        if (done) setState(kFacesShown);
    }
    // Refreshed on each call whatever the state. The lookup uses this exact spelling of the
    // widget's name.
    if (UI* w = m_root->findUI("NowPiont"))
        w->setText(SafeFormat("%d", Variant::instance()->getPlayerVariant(kActivityVariant)));
}

void CPlayingCardUI::onBtn_CardClick(UI* c, void*) {
    if (!c) return;
    if (m_state == kFaceDown) {
        // The request carries no card number: the pick stays on the client and decides where the
        // server's prize is shown. The state remains kFaceDown until the reply.
        m_picked = c->getTag();
        if (m_remain > 0) {
            pk::U2GS_RequestTurnCard m;
            m.Send();
            CWaitingUI::instance()->Open();
        } else {
            showTextTip(1129);
        }
    } else if (m_state == kFacesShown) {
        ItemTipsUI::instance()->setSelectedCell(c->getTag(), itemrow::screenRect(c), 0);
    }
}

void CPlayingCardUI::onBtn_ResetClick(UI*, void*) {
    // Ignored in the other states, so a flip under way is not cut short.
    if (m_state == kFacesShown) setState(kFaceDown);
}

void CPlayingCardUI::onRecv_RemainTimes(pk::GS2U_TurnCardCount* msg) {
    if (msg) setRemainTimes(msg->remainTimes);
}

void CPlayingCardUI::onRecv_TurnCardResult(pk::GS2U_TurnCard* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            // The prize is stored before the flip starts, because setState reads it when the faces
            // are built at the end. The other results just show a tip and leave the cards as they
            // are.
            m_prizeId = msg->prizeId;
            setRemainTimes(msg->remainTimes);
            setState(kFolding);
            Log::GetInstance()->info_out("card turning: card %d shows prize %d", m_picked, m_prizeId);
            break;
        case 1:
            showTextTip(1129);
            break;
        case 2:
            showTextTip(949);
            break;
        case 3:
            showTextTip(948);
            break;
        default:
            break;
    }
}

void CPlayingCardUI::onCardClick(UI* card, void* data) {
    CPlayingCardUI::object().onBtn_CardClick(card, data);
}

void CPlayingCardUI::onResetClick(UI* button, void* data) {
    CPlayingCardUI::object().onBtn_ResetClick(button, data);
}

void CPlayingCardUI::onCloseClick(UI*, void*) {
    CPlayingCardUI::object().close();
}

void pk::OnGS2U_TurnCardCount(pk::GS2U_TurnCardCount* msg) {
    CWaitingUI::instance()->Close();
    CPlayingCardUI::object().onRecv_RemainTimes(msg);
}

void pk::OnGS2U_TurnCard(pk::GS2U_TurnCard* msg) {
    // The waiting display opened by the click is closed before the result is looked at, so a
    // refusal ends it as well.
    CWaitingUI::instance()->Close();
    CPlayingCardUI::object().onRecv_TurnCardResult(msg);
}
