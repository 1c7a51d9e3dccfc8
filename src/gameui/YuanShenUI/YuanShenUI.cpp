/*
 * Holds the hero's five spirits as the server last listed them and draws them into a page loaded
 * under the skill window. SetData stores a list and redraws a visible page; UpdateInfo fills cells
 * and sums, then selects a cell through the same handler a touch uses, which leads to UpdateSelect
 * and on to the training or breakthrough buttons. A button press sends a request and opens the
 * waiting window without changing any stored number; the response closes that window. Buttons
 * carry pointers to table rows as event data, so the rows must outlive them.
 */
#include "gameui/YuanShenUI/YuanShenUI.h"

#include <cstdio>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/WaitingUI.h"
#include "common/AlchemyCfg.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "gameui/SkillPanel.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr const char* kPageFile = "ZOR_YSMain.ui";
constexpr const char* kPack = "Origin/wen/YSBack.wen";
constexpr int kSpiritSprites = 26;  // the effect sprite kind of the spirit models
constexpr int kTextNoNext = 3219;
constexpr int kTextTooLittle = 3203;
constexpr int kTextBreakTooLittle = 3198;
constexpr int kTextResultBase = 3195;
constexpr int kTextGainHp = 3209;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

using panelroot::setShown;
using panelroot::setText;

std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// A missing widget, or one that is not an animation, ends here quietly, since dynamic_cast gives
// null for both; callers can pass the result of a lookup unchecked.
void playModel(UI* widget, int model) {
    auto* anim = dynamic_cast<UIAnimation*>(widget);
    Animation* player = anim ? anim->getAnimation() : nullptr;
    if (!player) return;
    player->LoadASprite(model, static_cast<ACTORTYPE>(kSpiritSprites), 0, 1, false, nullptr, -1);
    player->setAnim(model, 0, -1, 0);
}

// Event data travels as a plain void pointer, so const is dropped here; the handlers cast it back
// to const and only read the row.
void* rowData(const YuanShenData* row) {
    return const_cast<YuanShenData*>(row);
}

// Without a hero this is 0, which training takes as too little experience.
int64_t heroExp() {
    CHero* hero = currentHero();
    return hero ? static_cast<int64_t>(hero->getexp()) : 0;
}

}  // namespace

// Cuts to one decimal instead of rounding: 129999 gives 12 and (9999 / 1000) = 9, so "12.9w".
// 10000 gives "1w" because a zero digit is dropped, and 9999 and below, negatives included, are
// written in full.
std::string bigNumberToSimple64(int64_t value) {
    if (value > 9999) {
        const int64_t digit = (value % 10000) / 1000;
        if (digit == 0) return std::to_string(value / 10000) + "w";
        return std::to_string(value / 10000) + "." + std::to_string(digit) + "w";
    }
    return std::to_string(value);
}

// Each early return leaves m_root null and m_initialised false, so the page counts as built only
// when the last line is reached.
void CYuanShenUI::init() {
    ImageCenter::instance()->LoadResource(kPack);
    CSkillPanel* panel = CSkillPanel::instance();
    UI* back = panel ? panel->getMainBackUI() : nullptr;
    if (!back || !panelroot::layoutExists(kPageFile)) return;
    UI* root = back->loadChild(kPageFile);
    if (!root) return;
    m_root = root;
    root->setPosition(0, 0);
    root->setVisible(false);
    // Widget names count from 1 and the array from 0: GridBase1 is m_cells[0]. The methods that
    // use a cell skip a null one.
    for (int i = 0; i < kSpirits; ++i) m_cells[i] = root->findUI(numbered("GridBase%d", i + 1));
    m_initialised = true;
}

// Drops only the widget pointers. m_spirits and m_selectKind stay, so a page built again can be
// filled without a new message from the server.
void CYuanShenUI::UnInit() {
    // The widgets go with the skill window; the next access loads the page again.
    m_initialised = false;
    m_root = nullptr;
    for (UI*& cell : m_cells) cell = nullptr;
}

// Showing always redraws, because lists that arrived while the page was hidden were only stored.
// Hiding forgets the selected kind, so the next opening starts from the first cell again.
void CYuanShenUI::ShowUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show)
        UpdateInfo();
    else
        m_selectKind = 0;
}

// The list is stored even when no page exists yet, so one that comes early is not lost. Slots keep
// the order of the message.
void CYuanShenUI::SetData(pk::GS2U_PlayerSpirits* msg) {
    if (!msg) return;
    m_spirits[0] = {msg->spiritId1, msg->spiritExp1};
    m_spirits[1] = {msg->spiritId2, msg->spiritExp2};
    m_spirits[2] = {msg->spiritId3, msg->spiritExp3};
    m_spirits[3] = {msg->spiritId4, msg->spiritExp4};
    m_spirits[4] = {msg->spiritId5, msg->spiritExp5};
    if (m_root && m_root->isVisible()) UpdateInfo();
}

void CYuanShenUI::UpdateInfo() {
    const CYuanShenCfg* table = CYuanShenCfg::instance();
    for (int i = 0; i < kSpirits; ++i) {
        UI* cell = m_cells[i];
        if (!cell) continue;
        // The animation is created on the first pass and found by its name on later ones, so
        // repeated redraws do not stack up children.
        UI* anim = cell->findUI("anim");
        if (!anim) {
            UIData record;
            record.name = "anim";
            record.type = 7;
            anim = record.createUI();
            if (!anim) continue;
            cell->addChild(anim);
        }
        const int id = m_spirits[i].id;
        // The tag is how the touch handler finds the table row. It is written before the row
        // lookup, so a cell whose id has no row still gives up its old id, and a touch on it ends
        // in the handler's own lookup.
        anim->setTag(id);
        cell->setTag(id);
        const YuanShenData* row = table->GetYuanShenData(id);
        if (!row) continue;
        playModel(anim, row->soul_model);
        anim->setScale(0.5f);
        // The touch event sits on the cell, so the animation lying over it must not take the
        // touch.
        anim->setIgnoreTouch(true);
        anim->setPosition((cell->getWidth() - anim->getWidth()) / 2.f,
                          (cell->getHeight() - anim->getHeight()) / 2.f);
        cell->setEvent(TEventType_TouchBegan, &YuanShenUIItemBtnFun, nullptr);
    }
    UpdateDes();
    for (UI* cell : m_cells) {
        UI* anim = child(cell, "anim");
        if (!anim) continue;
        // Compares kinds, not ids, so a spirit stays selected when it gains a level: 30004 and
        // 30005 both give 3. With no selection the first cell that has an animation is taken. The
        // animation can stand in for its cell because both carry the same tag.
        if (m_selectKind == 0 || anim->getTag() / 10000 == m_selectKind) {
            YuanShenUIItemBtnFun(anim, nullptr);
            return;
        }
    }
}

// Adds up the table rows of the five spirits. An id without a row adds nothing, so before the
// first list all the labels read 0.
void CYuanShenUI::UpdateDes() {
    const CYuanShenCfg* table = CYuanShenCfg::instance();
    long long hp = 0, def = 0, atk = 0, mDef = 0, mAtk = 0, points = 0;
    for (const Spirit& s : m_spirits) {
        const YuanShenData* row = table->GetYuanShenData(s.id);
        if (!row) continue;
        hp += row->hp;
        def += row->def;
        atk += row->atk;
        mDef += row->mDef;
        mAtk += row->mAtk;
        points += row->pointFactor;
    }
    setText(m_root, "HP", std::to_string(hp));
    setText(m_root, "Adef", std::to_string(def));
    setText(m_root, "Atk1", std::to_string(atk));
    setText(m_root, "PDef", std::to_string(mDef));
    setText(m_root, "En2", std::to_string(mAtk));
    setText(m_root, "null11", std::to_string(points));
}

int64_t CYuanShenUI::spiritExp(const YuanShenData* row) const {
    if (!row) return 0;
    // The order matters only if two slots hold the same kind: the first match wins, and slot 4 is
    // looked at before slot 0.
    static constexpr int kOrder[] = {4, 0, 1, 3, 2};
    for (int i : kOrder)
        if (m_spirits[i].id / 10000 == row->soul_id / 10000) return m_spirits[i].exp;
    return 0;
}

void CYuanShenUI::UpdateSelect(const YuanShenData* row) {
    if (!row) return;
    playModel(child(m_root, "PanelBase41"), row->soul_model);
    setText(m_root, "yuanshenname", row->soul_name);
    setText(m_root, "level", std::to_string(row->level));
    setText(m_root, "yyexp", bigNumberToSimple64(heroExp()));
    // This label shows put_exp, the price of one press, while need_exp is the goal of the progress
    // text and bar further down.
    setText(m_root, "needexp", bigNumberToSimple64(row->put_exp));
    const int kind = row->soul_id / 10000;
    // Just the mark whose number equals the kind is shown; the marks lie over touchable parts and
    // are told to ignore touches.
    for (int n = 1; n <= kSpirits; ++n) {
        if (UI* mark = child(m_root, numbered("wuhun%d", n).c_str())) {
            mark->setIgnoreTouch(true);
            mark->setVisible(n == kind);
        }
    }
    const int64_t exp = spiritExp(row);
    const YuanShenData* next = CYuanShenCfg::instance()->GetYuanShenNextData(row->soul_id);
    if (next) {
        struct Gain {
            int value, text;
        };
        // The order is a priority, since only the first gain that is not zero is announced: with
        // hp_show 0, atk_show 120 and def_show 80 the line uses text 3210 with 120.
        const Gain gains[] = {{next->hp_show, kTextGainHp},
                              {next->atk_show, 3210},
                              {next->def_show, 3211},
                              {next->mDef_show, 3213},
                              {next->mAtk_show, 3212}};
        std::string text;
        for (const Gain& g : gains)
            if (g.value != 0) {
                text = SafeFormat(CText::GetText(g.text).c_str(), g.value);
                break;
            }
        // A next row without any announced gain leaves the line empty.
        setText(m_root, "null1", text);
    } else {
        setText(m_root, "null1", CText::GetText(kTextNoNext));
    }
    // The poured experience may pass 2^31: shown whole.
    setText(m_root, "null2", bigNumberToSimple64(exp) + "/" + bigNumberToSimple64(row->need_exp));
    // The cast keeps the fraction that integer division would lose: 750 of 3000 gives 0.25, so a
    // bar 200 wide is clipped to 50. A need of 0 counts as no progress.
    const double progress = row->need_exp != 0 ? static_cast<double>(exp) / row->need_exp : 0.0;
    UI* bar = child(m_root, "shangtiao31");
    if (next) {
        setShown(m_root, "null2", true);
        if (bar)
            bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth() * progress),
                                   static_cast<float>(bar->getHeight())));
        // Must come after null2 is shown above, because UpdateTuPo hides it again.
        if (row->isTuPo())
            UpdateTuPo(row);
        else
            UpdatePeiYang(row);
    } else {
        // Without a next row there is nothing to pour into: the numbers and the three buttons go,
        // and the bar's clip covers its full width.
        setShown(m_root, "null2", false);
        if (bar)
            bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()),
                                   static_cast<float>(bar->getHeight())));
        for (const char* name : {"button32", "button33", "button31"}) setShown(m_root, name, false);
    }
}

// Shows again what UpdateTuPo may have hidden, as the same widgets serve all spirits. The buttons
// are bound anew each time, so a press refers to the row on display.
void CYuanShenUI::UpdatePeiYang(const YuanShenData* row) {
    for (const char* name : {"ditiao11", "null2", "shangtiao31"}) setShown(m_root, name, true);
    const int tags[] = {kTrainOnce, kTrainAll};
    const char* names[] = {"button32", "button33"};
    for (int i = 0; i < 2; ++i) {
        if (UI* button = child(m_root, names[i])) {
            button->setTag(tags[i]);
            button->setEvent(TEventType_TouchBegan, &YuanShenPeiYangBtnFun, rowData(row));
            button->setVisible(true);
        }
    }
    setShown(m_root, "button31", false);
}

void CYuanShenUI::UpdateTuPo(const YuanShenData* row) {
    setShown(m_root, "button32", false);
    setShown(m_root, "button33", false);
    if (UI* button = child(m_root, "button31")) {
        button->setVisible(true);
        // SendToTuPoYuanShen refuses any tag but 1.
        button->setTag(1);
        button->setEvent(TEventType_TouchBegan, &YuanShenTuPoBtnFun, rowData(row));
    }
    for (const char* name : {"ditiao11", "null2", "shangtiao31"}) setShown(m_root, name, false);
}

// With put_exp 300, need_exp 1000 and 900 already poured, a hero holding 700 gives 300 for one
// press and 600 for all. A hero holding 200 cannot pay a full portion, so one press gives the
// missing 100 and "all" gives 0.
int64_t CYuanShenUI::trainAmount(int tag, const YuanShenData& row, int64_t heroExp, int64_t spiritExp) {
    const int64_t put = row.put_exp;
    // The test for zero also protects the division in the kTrainAll branch.
    const bool affordsOne = put != 0 && heroExp >= put;
    if (tag == kTrainOnce) {
        if (affordsOne) return put;
        // A spirit already at or past its need has no remainder to pour.
        const int64_t remainder = static_cast<int64_t>(row.need_exp) - spiritExp;
        return remainder > 0 && heroExp >= remainder ? remainder : 0;
    }
    if (tag == kTrainAll) return affordsOne ? put * (heroExp / put) : 0;
    return 0;
}

void CYuanShenUI::SendToPeiYangYuanShen(int tag, const YuanShenData* row) {
    if (!row) return;
    // Worked out at the moment of the press from the hero's and the spirit's present experience,
    // not from the figures drawn earlier.
    const int64_t amount = trainAmount(tag, *row, heroExp(), spiritExp(row));
    if (amount <= 0) {
        tip(CText::GetText(kTextTooLittle));
        return;
    }
    // Opened only once a request is certain to go out, because it is the server's response that
    // closes it.
    CWaitingUI::instance()->Open();
    pk::U2GS_PlayerUpLevelSpirit req;
    req.spiritId = row->soul_id;
    req.exp = amount;
    req.Send();
}

void CYuanShenUI::SendToTuPoYuanShen(int tag, const YuanShenData* row) {
    // The hero is checked apart from the experience: heroExp gives 0 without a hero, and that
    // would pass for a row whose put_exp is 0.
    if (tag != 1 || !row || !currentHero()) return;
    if (heroExp() < row->put_exp) {
        tip(CText::GetText(kTextBreakTooLittle));
        return;
    }
    pk::U2GS_PlayerSpiritBreak req;
    req.mode = 1;
    req.spiritId = row->soul_id;
    req.exp = row->put_exp;
    req.Send();
    CWaitingUI::instance()->Open();
}

// Serves touches on a cell and the direct call from UpdateInfo. The selected kind changes only
// after the row is found, so a tag without a row leaves the selection alone.
void CYuanShenUI::YuanShenUIItemBtnFun(UI* widget, void*) {
    if (!widget) return;
    const YuanShenData* row = CYuanShenCfg::instance()->GetYuanShenData(widget->getTag());
    if (!row) return;
    CYuanShenUI* page = &object();
    page->m_selectKind = widget->getTag() / 10000;
    page->UpdateSelect(row);
}

void CYuanShenUI::YuanShenPeiYangBtnFun(UI* widget, void* data) {
    if (!widget || !data) return;
    object().SendToPeiYangYuanShen(widget->getTag(), static_cast<const YuanShenData*>(data));
}

void CYuanShenUI::YuanShenTuPoBtnFun(UI* widget, void* data) {
    if (!widget || !data) return;
    object().SendToTuPoYuanShen(widget->getTag(), static_cast<const YuanShenData*>(data));
}

void pk::OnGS2U_PlayerSpirits(pk::GS2U_PlayerSpirits* msg) {
    CYuanShenUI::object().SetData(msg);
}

void pk::OnGS2U_UpAndBreakResponse(pk::GS2U_UpAndBreakResponse* msg) {
    if (!msg) return;
    // Closed before the code is examined, so an unknown result does not leave the player waiting.
    CWaitingUI::instance()->Close();
    const int code = msg->result;
    // The seven codes map to consecutive texts: 0 gives 3195 and 6 gives 3201. Code 3 gives 3198,
    // the same text the page shows itself when a breakthrough costs too much.
    if (code >= 0 && code <= 6)
        tip(CText::GetText(kTextResultBase + code));
    else
        tip(SafeFormat("MessageError:%d", code));
}
