/*
 * Runs the page on which a talisman is trained to its next stage and refined. CTalismanBaseUI
 * holds the id being worked on; opening the page, a change of items and a server answer all lead
 * to UpdateCulturetalismanUI, which redraws both stages, costs, attributes, refine bar and skills
 * from the config tables. The train and refine buttons only send a request: the owned entry
 * changes when the answer arrives, and the page is redrawn from it. init has to find the root
 * before anything can be drawn, and UnInit drops the subscription and the widget pointers.
 */
#include "gameui/CultureTalismanUI.h"

#include <cmath>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/BazzarItem.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/TalismanFollowSystem.h"

namespace {

std::string name(const char* format, int n) {
    // snprintf cuts the result at 23 characters, which leaves room for the short widget names used
    // here with small numbers.
    char out[24];
    std::snprintf(out, sizeof out, format, n);
    return out;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The last digit is the stars and the digits between it and the thousands are the tier: 1053 reads
// as tier 5 with 3 stars. The thousands do not appear in the text.
std::string tierAndStars(int id) {
    return std::to_string(id % 1000 / 10) + CText::GetText(1537) + std::to_string(id % 10) +
           CText::GetText(1538);
}

// Red below the need, green at or above it.
std::string countText(int have, int need) {
    char text[64];
    if (have < need)
        std::snprintf(text, sizeof text, "<C=255, 0,0, 0>%d/%d</C>", have, need);
    else
        std::snprintf(text, sizeof text, "<C=0, 255, 0> %d/%d </C>", have, need);
    return text;
}

// Without a bag page the count is 0, so a cost above 0 shows in red.
int bagCount(int itemId) {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getItemCount(itemId) : 0;
}

void showMaterial(UI* cell, UI* count, int itemId, int need) {
    if (!ShowTalismanItemCell(cell, itemId)) return;
    if (count) count->setText(countText(bagCount(itemId), need));
}

// Colour of a refine percentage band; null outside 0 to 500.
const char* bandColour(float p) {
    // Each upper bound belongs to the lower band: 100 still gets the first colour and 100.5 the
    // second. Zero is inside the first band, so an unrefined talisman has a colour too.
    if (p < 0.f) return nullptr;
    if (p <= 100.f) return "0,255,0";
    if (p <= 200.f) return "0,0,255";
    if (p <= 300.f) return "160,32,240";
    if (p <= 400.f) return "255,128,0";
    if (p <= 500.f) return "255,0,0";
    return nullptr;
}

using panelroot::setShown;

}  // namespace

void TalismanAbiInfoUI::setAllShow(bool show) {
    for (UI* w : {name, cur, next, arrow, panel})
        if (w) w->setVisible(show);
}

// Turns refine points into the row number of the refine table. Every started group of five counts:
// 0 gives 1, 1 to 5 give 2, and 6 to 10 give 3.
int CCultureTalismanUI::refineLevelOf(int v) {
    return v / 5 + 1 + (v % 5 > 0 ? 1 : 0);
}

namespace {

// The owned amounts changed: a shown page redraws (heard while the page is built).
void onCultureItemsChanged() {
    CCultureTalismanUI::updateUI();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CCultureTalismanUI::init() {
    UIManager* ui = UIManager::Instance();
    // A page that is already loaded is reused rather than loaded twice. When neither way gives a
    // root, init stops before subscribing and before setting m_initialised.
    m_root = ui->findUI("fabao_peiyang.ui");
    if (!m_root) m_root = ui->loadUI("fabao_peiyang.ui", true, 0);
    if (!m_root) return;
    g_listening.add(modelevents::itemsChanged(), &onCultureItemsChanged);
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    for (int n = 1; n <= kRows; ++n) {
        TalismanAbiInfoUI& r = m_rows[n - 1];
        r.name = m_root->findUI(name("data%d1", n));
        r.cur = m_root->findUI(name("data%d2", n));
        r.next = m_root->findUI(name("data%d3", n));
        r.arrow = m_root->findUI(name("arrow%d", n));
        r.panel = m_root->findUI(name("AbiPanel%d", n));
        if (r.complete()) r.setAllShow(false);
    }
    m_trainCell = m_root->findUI("GridBase1");
    m_refineCell = m_root->findUI("GridBase2");
    CreateGirdIconChild(m_trainCell, 65);
    CreateGirdIconChild(m_refineCell, 65);
    if ((m_effect = m_root->findUI("yanhua"))) m_effect->setVisible(false);
    panelroot::bindTouch(m_root, "button1", &OnBtnToCultureTalisman);
    panelroot::bindTouch(m_root, "button2", &OnBtnToRefineTalisman);
    panelroot::bindTouch(m_root, "CloseButton1", &OnBtnToCloseCultureUI);
    panelroot::bindTagged(m_root, "help1", &SetHelpDesc, 3444, TEventType_TouchBegan);
    for (const char* grid : {"skillgrid1", "skillgrid2"}) {
        UI* cell = m_root->findUI(grid);
        if (!cell) continue;
        CreateGirdIconChild(cell, 65);
        cell->setEvent(TEventType_TouchEnded, &OnBtnToShowSkillTips, nullptr);
    }
    // The same value refineLevelOf gives for 0 points; UpdateRefineInfo replaces it once an owned
    // entry is drawn.
    m_refineLevel = 1;
    m_initialised = true;
}

void CCultureTalismanUI::UnInit() {
    // The subscription goes first, so item changes no longer reach a page without widgets, and a
    // later init does not end up subscribed twice.
    g_listening.clear();
    m_initialised = false;
    m_root = m_effect = m_trainCell = m_refineCell = nullptr;
    for (TalismanAbiInfoUI& r : m_rows) r = TalismanAbiInfoUI{};
    m_animTime = m_animTime1 = m_dtTimer = 0.f;
}

// This page and the base talisman panel take turns: showing one hides the other. The content is
// redrawn on each opening, with the id the base panel holds at that moment. Without a root nothing
// happens, so the base panel is not hidden either.
void CCultureTalismanUI::ShowCultureTalismanMainUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) UpdateCulturetalismanUI(CTalismanBaseUI::instance()->getNeedCultureId());
    CTalismanBaseUI::instance()->ShowTalismanBaseUI(!show);
}

void CCultureTalismanUI::updateUI() {
    // A page never built stays unbuilt.
    CCultureTalismanUI* page = &object();
    // A hidden page can skip the redraw, because opening it draws everything anew.
    if (page->m_root && page->m_root->isVisible())
        page->UpdateCulturetalismanUI(CTalismanBaseUI::instance()->getNeedCultureId());
}

void CCultureTalismanUI::UpdateCulturetalismanUI(int id) {
    const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(id);
    // An id the table does not know leaves the page as it was.
    if (!row || !m_root) return;
    CTalismanBaseUI* panel = CTalismanBaseUI::instance();
    panel->CreateAnimation(m_root->findUI("mod1"), m_root->findUI("fabaomod1"), nullptr, id);
    panel->CreateAnimation(m_root->findUI("mod2"), m_root->findUI("fabaomod2"), nullptr, row->nextid);
    if (UI* level = m_root->findUI("level")) level->setText(tierAndStars(id));
    const int next = row->nextid;
    // A next stage of tier 5 with 5 stars, such as 1055, gets its own text 3496; 1054 is still
    // written as tier and stars.
    if (UI* level = m_root->findUI("nextlevel"))
        level->setText(next % 10 == 5 && next % 1000 / 10 == 5 ? CText::GetText(3496) : tierAndStars(next));
    for (int n = 1; n <= 5; ++n) {
        // Id 1053 shows star11 to star13 and hides star14 and star15; a last digit of 0 hides all
        // five.
        setShown(m_root, name("star1%d", n).c_str(), n <= id % 10);
        setShown(m_root, name("star2%d", n).c_str(), n <= next % 10);
    }
    // A row that names itself as the next one is the final stage: there is nothing left to train
    // to, so the material, its count and the train button disappear.
    const bool last = row->nextid == row->id;
    for (const char* w : {"GridBase1", "button1", "itemNum1"}) setShown(m_root, w, !last);
    if (!last) showMaterial(m_trainCell, m_root->findUI("itemNum1"), row->item, row->num);
    setTalismanAbiShow(id);
    UpdateRefineInfo(id);
    setSkillInfo(id);
}

void CCultureTalismanUI::setTalismanAbiShow(int id) {
    const TalismanInfo* cur = CTailsmanConfig::Instance()->getTalismanInfoById(id);
    const TalismanInfo* next = cur ? CTailsmanConfig::Instance()->getTalismanInfoById(cur->nextid) : nullptr;
    if (!next || !m_root) return;
    const pk::talismanInfo* entry = CTalismanBaseUI::instance()->getTalismanInfoById(id);
    // refineLevel is a percentage on top of the base: 250 gives 2.5, and an ambit of 100 is then
    // shown as 350. Without an owned entry the bonus is 0.
    const float refine = entry ? static_cast<float>(entry->refineLevel) / 100.f : 0.f;
    if (UI* ambit = m_root->findUI("null3")) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", static_cast<float>(cur->ambit) * (refine + 1.f));
        ambit->setText(text);
    }
    // All rows are hidden first, or rows filled for a talisman with more attributes would stay on
    // screen.
    for (TalismanAbiInfoUI& r : m_rows) r.setAllShow(false);
    struct Attr {
        int TalismanInfo::*field;
        int label;
    };
    // The table's order is the order on screen, and each entry ties a config field to its label
    // text, so a new attribute needs only a new entry.
    static const Attr kOrder[] = {{&TalismanInfo::hp, 1508},   {&TalismanInfo::atk, 1509},
                                  {&TalismanInfo::matk, 1511}, {&TalismanInfo::def, 1510},
                                  {&TalismanInfo::mdef, 1512}, {&TalismanInfo::lei, 3438},
                                  {&TalismanInfo::feng, 3442}, {&TalismanInfo::shui, 3440},
                                  {&TalismanInfo::tu, 3439},   {&TalismanInfo::huo, 3441}};
    int k = 0;
    // Five rows: attributes beyond the fifth of the next level are not shown.
    for (const Attr& a : kOrder) {
        if (k >= kRows) break;
        // The next stage decides which attributes appear, so one that it newly gains is listed
        // with a current value of 0. k moves on only for a listed attribute, which leaves no gaps
        // between the rows.
        if (next->*a.field == 0) continue;
        setTalismanAbiShowDetailInfo(CText::GetText(a.label), cur->*a.field, next->*a.field, refine, k++,
                                     true);
    }
}

void CCultureTalismanUI::setTalismanAbiShowDetailInfo(const std::string& label, int cur, int next,
                                                      float refine, int row, bool show) {
    if (row < 0 || row >= kRows) return;
    TalismanAbiInfoUI& r = m_rows[row];
    r.setAllShow(show);
    if (!show) return;
    if (r.name) r.name->setText(label);
    // refine is a fraction and p the same bonus in percent: with 0.25, a base value of 200 is
    // shown as 250 followed by (+25%). The result is rounded down to a whole number.
    const float p = refine * 100.f;
    const char* colour = bandColour(p);
    auto value = [&](UI* w, int v) {
        if (!w) return;
        const float shown = std::floor(static_cast<float>(v) * (refine + 1.f));
        char text[96];
        // Outside the bands the value shows without the bonus mark.
        if (colour)
            std::snprintf(text, sizeof text, "%.0f<C=%s>(+%.0f%%)</C>", shown, colour, p);
        else
            std::snprintf(text, sizeof text, "%.0f", shown);
        w->setText(text);
        w->SetUITextScale(0.5f);
    };
    value(r.cur, cur);
    value(r.next, next);
}

void CCultureTalismanUI::setSkillInfo(int id) {
    const TalismanInfo* cur = CTailsmanConfig::Instance()->getTalismanInfoById(id);
    const TalismanInfo* next = cur ? CTailsmanConfig::Instance()->getTalismanInfoById(cur->nextid) : nullptr;
    if (!next || !m_root) return;
    UI* cells[2] = {m_root->findUI("skillgrid1"), m_root->findUI("skillgrid2")};
    const SkillInfo* skills[2] = {SkillCfg::instance()->getSkillCfgData(cur->skill),
                                  SkillCfg::instance()->getSkillCfgData(next->skill)};
    // Both cells and both skills are checked before either cell changes, so the page cannot end up
    // with one new icon beside an old one.
    for (int i = 0; i < 2; ++i)
        if (!cells[i] || !cells[i]->findUI("item") || !skills[i]) return;
    for (int i = 0; i < 2; ++i) {
        cells[i]->findUI("item")->setImage(skills[i]->getSkillIcon(), false);
        // The tag carries the skill's id to OnBtnToShowSkillTips, which has only the touched cell
        // to go by.
        cells[i]->setTag(skills[i]->SkillID);
    }
}

void CCultureTalismanUI::UpdateRefineInfo(int id) {
    const pk::talismanInfo* entry = CTalismanBaseUI::instance()->getTalismanInfoById(id);
    if (!entry || !m_root) return;
    const int v = entry->refineLevel;
    // At kMaxRefine the refine material, its count, the button and the rate are hidden, as no
    // further refining is offered.
    for (const char* w : {"GridBase2", "itemNum2", "button2", "gailv"}) setShown(m_root, w, v < kMaxRefine);
    // Kept in a member because onRefiningResult needs the same row again to find the material that
    // is used.
    m_refineLevel = refineLevelOf(v);
    const TalismanRefineInfo* row =
        CTalismanRefineConfig::Instance()->getTalismanRefineInfoByLevel(m_refineLevel);
    if (!row) return;
    showMaterial(m_refineCell, m_root->findUI("itemNum2"), row->item, row->num);
    // The bar is clipped to the share v / kMaxRefine of its own width, measured from x 0, so half
    // the maximum shows half the bar. The float casts keep the division from cutting the share to
    // 0.
    if (UI* bar = m_root->findUI("slot_grow11"))
        bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * static_cast<float>(v) / kMaxRefine,
                               static_cast<float>(bar->getHeight())));
    if (UI* exp = m_root->findUI("exp")) {
        // The bounds are those of bandColour for whole numbers: 100 is in the first band, 101 in
        // the second, and everything above 400 uses the last.
        const int band = v <= 100 ? 0 : v <= 200 ? 1 : v <= 300 ? 2 : v <= 400 ? 3 : 4;
        static const char* const kColours[] = {"0,255,0", "0,0,255", "160,32,240", "255,128,0", "255,0,0"};
        char text[48];
        std::snprintf(text, sizeof text, "<C=%s>%d/500</C>", kColours[band], v);
        exp->setText(text);
    }
    if (UI* rate = m_root->findUI("gailv")) {
        char text[48];
        std::snprintf(text, sizeof text, "<C=0,255,0>%d%%</C>", entry->refineRate);
        rate->setText(text);
    }
}

// Results 0 and 1 each have their own effect; another result leaves the effect widget untouched.
// Update then runs the effect for as long as m_animTime says and hides it.
void CCultureTalismanUI::PlayAnim(int result) {
    if ((result != 0 && result != 1) || !m_effect) return;
    SetAnimationForPet_Player_Mount(m_effect, nullptr, nullptr, m_animTime, m_animTime1,
                                    result == 0 ? 27 : 65);
    m_animTime1 = 0.f;
    m_effect->setVisible(true);
}

void CCultureTalismanUI::Update(float dt) {
    if (m_animTime <= 0.f) return;
    m_dtTimer += dt;
    if (m_effect) {
        // The effect's two animation children, tags 1 and 2, are stepped by hand with the frame
        // time.
        for (int tag : {1, 2})
            if (eng::Node* a = m_effect->getChildByTag(tag)) a->update(dt);
    }
    // When the elapsed time reaches the effect's length, both times go back to 0: the first stops
    // further updates, the second lets the next effect count from the start.
    if (m_dtTimer >= m_animTime && m_effect && m_effect->isVisible()) {
        m_animTime = 0.f;
        m_dtTimer = 0.f;
        m_effect->setVisible(false);
    }
}

// Takes the server's answer to a training request. Results 0 and 1 give tips 3415 and 3416, while
// -1 and -2 give 3417 and 3418, so the two ranges do not meet. The id the page was working on is
// read before it is replaced, since the entry, the follower and the material are all looked up by
// it.
void CCultureTalismanUI::onTrainingResult(const pk::GS2U_ResponesTrainingReslult& msg) {
    if (msg.result >= 0) {
        tip(3415 + msg.result);
        PlayAnim(msg.result);
    } else {
        tip(3416 - msg.result);
    }
    CTalismanBaseUI* panel = CTalismanBaseUI::instance();
    const int oldId = panel->getNeedCultureId();
    pk::talismanInfo* entry = panel->getTalismanInfoById(oldId);
    CHero* hero = currentHero();
    if (entry && hero) {
        if (hero->getTalismanId() == entry->talismanId) {
            // The follower of the old id is removed before the hero gets the new one; node
            // receives just the hero, so the id has to be set by then.
            CTalismanFollowSystem::remove(hero->getActorID(), entry->talismanId);
            hero->setTalismanId(msg.talismanId);
            CTalismanFollowSystem::node(hero);
            const TalismanInfo* before = CTailsmanConfig::Instance()->getTalismanInfoById(entry->talismanId);
            const TalismanInfo* after = CTailsmanConfig::Instance()->getTalismanInfoById(msg.talismanId);
            if (before && after && before->skill != after->skill) {
                // The old skill's cooldown is handed over before removeLowerSkill runs, because
                // afterwards the hero may no longer have that skill to read it from.
                const SkillInfo* old = SkillCfg::instance()->getSkillCfgData(before->skill);
                if (Skill* learned = old ? hero->getHeroSkillByGroupID(old->SkillGroup) : nullptr)
                    panel->setLastSkillCD(learned->serverCD);
                hero->removeLowerSkill(before->skill);
                CNewShortcutPage::Instance()->createTalismanSkillIcon(msg.talismanId);
            }
        }
        // Changed last, since the steps above still compare and look up by the old id.
        entry->talismanId = msg.talismanId;
    }
    // Result -2 opens the shop window for the training material of the old stage, provided the row
    // names one.
    if (msg.result == -2) {
        const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(oldId);
        if (row && row->item > 0) CBazzarItem::instance()->Open(row->item, 0);
    }
    // The buttons read this id when they send, so the next request is for the new stage.
    panel->setNeedCultureId(msg.talismanId);
    UpdateCulturetalismanUI(msg.talismanId);
}

void CCultureTalismanUI::onRefiningResult(const pk::GS2U_RefiningResult& msg) {
    CTalismanBaseUI* panel = CTalismanBaseUI::instance();
    if (pk::talismanInfo* entry = panel->getTalismanInfoById(panel->getNeedCultureId())) {
        entry->refineLevel = msg.refineLevel;
        entry->refineRate = msg.refineRate;
        // The redraw also recomputes m_refineLevel from the new points, so the material looked up
        // below for result -3 belongs to the current level.
        UpdateCulturetalismanUI(entry->talismanId);
    }
    // Results are zero or negative in this numbering: 0 gives tip 3429 and -3 gives 3432.
    tip(3429 - msg.result);
    if (msg.result == -3) {
        const TalismanRefineInfo* row =
            CTalismanRefineConfig::Instance()->getTalismanRefineInfoByLevel(m_refineLevel);
        if (row && row->item > 0) CBazzarItem::instance()->Open(row->item, 0);
    }
}

void OnBtnToCultureTalisman(UI*, void*) {
    pk::U2GS_RequestTrainTalis req;
    // The message carries the id in 16 bits, so ids have to stay at or below 32767.
    req.talismanId = static_cast<int16_t>(CTalismanBaseUI::instance()->getNeedCultureId());
    req.Send();
}

void OnBtnToRefineTalisman(UI*, void*) {
    pk::U2GS_RequestRefining req;
    req.talismanId = static_cast<int16_t>(CTalismanBaseUI::instance()->getNeedCultureId());
    req.Send();
}

void OnBtnToCloseCultureUI(UI*, void*) {
    CCultureTalismanUI::instance()->ShowCultureTalismanMainUI(false);
}

void OnBtnToShowSkillTips(UI* cell, void*) {
    if (!cell) return;
    // The tag was set by setSkillInfo; a cell whose tag matches no skill opens no tip.
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(cell->getTag());
    if (!skill) return;
    CPlayerSkillTip* tips = CPlayerSkillTip::instance();
    tips->ShowSkillTips(cell, skill);
    tips->HideBtn(false);
}

void pk::OnGS2U_ResponesTrainingReslult(pk::GS2U_ResponesTrainingReslult* msg) {
    if (msg) CCultureTalismanUI::instance()->onTrainingResult(*msg);
}

void pk::OnGS2U_RefiningResult(pk::GS2U_RefiningResult* msg) {
    if (msg) CCultureTalismanUI::instance()->onRefiningResult(*msg);
}
