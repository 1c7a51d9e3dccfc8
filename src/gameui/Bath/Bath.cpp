/*
 * Runs the bath from the hero's arrival on the map until it leaves. enterBathMap() puts on the
 * costume and shows the panels, or gives the normal look back on another map. A button press goes
 * through request(), which only asks the server; interactiveResult() then shows the outcome and
 * starts the cooldown that later blocks the same button. update() advances the clock and the
 * cooldowns, while updateBathCount() and updateBathInfo() feed in the server's numbers. init() has
 * to load the panels first, and unInit() drops the pointers to them.
 */
#include "gameui/Bath/Bath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/Player.h"
#include "game/Item/ClientItem.h"
#include "gameui/Bath/BathCfg.h"
#include "gameui/GameMainUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/Target.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr int kBathDailyId = 18;
constexpr float kBathSeconds = 1800.f;
constexpr int kMinLevel = 30;
constexpr int kDuelMap = 44;
// These three arrays share one slot index, as do m_pCDBar and m_fCDLeft, so they must be reordered
// together. Op 5 (chop) is found at slot 2, which gives button null34 and count label null33.
constexpr const char* kButtons[4] = {"null14", "null24", "null34", "null44"};
constexpr const char* kCounts[4] = {"null13", "null23", "null33", "null43"};
constexpr int kSlotOps[4] = {BathOp_Soap, BathOp_Splash, BathOp_Chop, BathOp_Massage};

// The daily row of the bath sets the level its clock needs.
bool belowBathLevel(const CHero* hero) {
    // Without a hero or a daily row the answer is false, so missing data never holds the clock at
    // zero.
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(kBathDailyId);
    return hero && row && hero->getLevel() < row->level;
}

int wornLook(int slot) {
    const ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
    const ItemData* row = item ? item->getItemData() : nullptr;
    // An empty slot, or an item without a data row, falls back to look 1.
    return row ? row->UseSpriteID : 1;
}

void showLoaded(const char* layout, bool show) {
    if (UI* root = UIManager::Instance()->findUI(layout)) root->setVisible(show);
}
}  // namespace

int CBath::slotOfOp(int opType) {
    for (int i = 0; i < 4; ++i)
        if (kSlotOps[i] == opType) return i;
    return -1;
}

int CBath::total(int i) const {
    // The order matches the labels exp1, yueli1, exp2 and yueli2 that setBathInfo() fills by the
    // same index.
    const int32_t values[4] = {m_nExp1, m_nYueli1, m_nExp2, m_nYueli2};
    return i >= 0 && i < 4 ? values[i] : 0;
}

void CBath::init() {
    UIManager* ui = UIManager::Instance();
    m_pInfoUI = ui->loadUIOrNull("PZ_Massge.ui", false, -1);
    m_pButtonUI = ui->loadUIOrNull("PZ_button.ui", false, 0);
    if (m_pButtonUI) m_pButtonUI->setVisible(false);
    if (UI* b = child(m_pButtonUI, "null14")) b->setEvent(TEventType_TouchEnded, &onSoap, nullptr);
    if (UI* b = child(m_pButtonUI, "null24")) b->setEvent(TEventType_TouchEnded, &onSplash, nullptr);
    if (UI* b = child(m_pButtonUI, "null34")) b->setEvent(TEventType_TouchEnded, &onChop, nullptr);
    if (UI* b = child(m_pButtonUI, "null44")) b->setEvent(TEventType_TouchEnded, &onMassage, nullptr);
    for (int i = 0; i < 4; ++i) {
        m_pCDBar[i] = nullptr;
        UI* button = child(m_pButtonUI, kButtons[i]);
        // A slot without a button keeps a null bar, which update() skips.
        if (!button) continue;
        CProgressBar* bar =
            CProgressBar::initPB(_fixPathByLanguage("Origin/CD1.pvr.ccz"), eng::Size(66.f, 66.f), 1, false);
        if (!bar) continue;
        bar->setPosition(0, 0);
        bar->setType(0);
        bar->setName("progress");
        // The tag carries the full cooldown in whole seconds, which update() divides by: a cdTime
        // of 30000 is stored as 30.
        if (const BathBaseData* row = CBathBaseCfg::instance()->getBathBaseData(kSlotOps[i]))
            bar->setTag(row->cdTime / 1000);
        m_pCDBar[i] = bar;
        button->addChild(bar);
        // Half the difference in size centres the bar: a button 80 wide with a bar 66 wide gives
        // an x of 7.
        bar->setPosition((button->getWidth() - bar->getWidth()) / 2,
                         (button->getHeight() - bar->getHeight()) / 2);
        panelroot::setText(m_pButtonUI, kCounts[i], std::string());
    }
    if (m_pInfoUI) {
        m_pInfoUI->setIgnoreTouch(true);
        m_pInfoUI->setVisible(false);
    }
    for (int index : {1, 2, 6, 8, 10}) updateBathCount(index, 0);
    m_fBathTime = 0.f;
    m_nExp1 = m_nYueli1 = m_nExp2 = m_nYueli2 = 0;
    m_initialised = true;
}

// With the pointers null, showBathInfo() and setBathInfo() do nothing and update() moves no bar,
// so a late call cannot reach a dropped panel.
void CBath::unInit() {
    m_fBathTime = 0.f;
    m_nExp1 = m_nYueli1 = m_nExp2 = m_nYueli2 = 0;
    m_initialised = false;
    m_bInBath = false;
    // The UI manager drops the panels with the in-game state: no pointer outlives it.
    m_pInfoUI = m_pButtonUI = nullptr;
    for (CProgressBar*& bar : m_pCDBar) bar = nullptr;
}

bool CBath::isInBathMap() const {
    CHero* hero = currentHero();
    return hero && hero->getCurMap() == BATH_MAP_ID;
}

// Takes the id of the map being entered, whichever it is: BATH_MAP_ID dresses the hero and swaps
// the HUD parts, and every other id undoes that through restoreLook().
void CBath::enterBathMap(int mapId) {
    CHero* hero = currentHero();
    CGameMainUI* hud = &CGameMainUI::object();
    if (mapId == BATH_MAP_ID) {
        if (m_pInfoUI) m_pInfoUI->setVisible(true);
        if (m_pButtonUI) m_pButtonUI->setVisible(true);
        showLoaded("huicheng.ui", true);
        CHeroMount::instance()->MountDownRequest();
        if (hero) {
            hero->addAnimationSprite(9, ACTORTYPE_HERO, hero->getSex(), 1, true, -1);
            hero->addAnimationSprite(-1, ACTORTYPE_WEAPON, hero->getSex(), 0, true, -1);
            hero->ShowEquipAnim(false);
        }
        hud->ShowRideUI(false);
        showLoaded("main_dazuo3.ui", false);
        hud->showHangUpBtn(false);
        if (CNewShortcutPage* bar = CNewShortcutPage::existing()) bar->show(false);
        m_bInBath = true;
        Log::GetInstance()->info_out("bath entered");
        return;
    }
    // A clock at zero also stops update() from counting and redrawing until the server sends a new
    // time.
    m_fBathTime = 0.f;
    if (m_pInfoUI) m_pInfoUI->setVisible(false);
    if (m_pButtonUI) m_pButtonUI->setVisible(false);
    // Every other map gives the equipment's look and the panels back, whether or not the hero
    // comes from the bath; the HUD's own layout of the new map follows.
    m_bInBath = false;
    restoreLook(mapId);
}

// Rebuilds the body from equipment slot 2, and the weapon from the artifact wing or else from slot
// 0. The HUD parts hidden by enterBathMap() come back afterwards.
void CBath::restoreLook(int mapId) {
    CHero* hero = currentHero();
    if (hero) {
        const int camp = hero->getCamp();
        const int sex = hero->getSex();
        hero->addAnimationSprite(camp, ACTORTYPE_HERO, sex, wornLook(2), true, -1);
        const WingServerData* artifact = CWingUI::registry()->findWingData(CChibangCfg::artifactWingId(camp));
        const WingBaseData* look = CChibangCfg::instance()->getArtifactWingData(camp);
        // The artifact's look needs the server's wing data, a level of at least kArtifactLookLevel
        // and a look row; if one is lacking, the worn weapon is shown.
        if (artifact && artifact->level > kArtifactLookLevel - 1 && look)
            hero->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, look->chibang_waiguan, false, -1);
        else
            hero->addAnimationSprite(camp, ACTORTYPE_WEAPON, sex, wornLook(0), true, -1);
    }
    // On the duel map the ride button, the hang-up button and the shortcut bar are left as they
    // are, while the hero's look is still restored.
    if (mapId != kDuelMap) {
        CGameMainUI* hud = &CGameMainUI::object();
        hud->ShowRideUI(CHeroMount::instance()->isEquipMount());
        showLoaded("main_dazuo3.ui", true);
        hud->showHangUpBtn(true);
        if (CNewShortcutPage* bar = CNewShortcutPage::existing()) bar->show(true);
    }
    if (hero) hero->ShowEquipAnim(true);
}

// Checks level, cooldown and target in that order, and the first failure shows its tip and sends
// nothing. No cooldown starts here, because the server may still refuse.
void CBath::request(UI* button, int opType) {
    CHero* hero = currentHero();
    if (!hero || hero->getLevel() < kMinLevel) {
        showTextTip(2203);
        return;
    }
    // The bar doubles as the lock: update() keeps its percentage above zero while cooldown
    // remains. A button without a bar is not held back here.
    if (auto* bar = dynamic_cast<CProgressBar*>(child(button, "progress"));
        bar && bar->getPercentage() > 0.f) {
        showTextTip(2017);
        return;
    }
    Actor* target = world::findActor(Target::object().getTargetID());
    auto* player = dynamic_cast<CPlayer*>(target);
    // The type and the cast must both agree, so the cases below can read the player's sex without
    // another null test.
    const bool isPlayer = target && target->getActorType() == ACTORTYPE_PLAYER && player;
    // Soap refuses a player of sex 1 and chop one of sex 0, splash takes any player, and massage
    // takes only a pet.
    switch (opType) {
        case BathOp_Soap:
            if (!isPlayer || player->getSex() == 1) return showTextTip(2097);
            break;
        case BathOp_Chop:
            if (!isPlayer || player->getSex() == 0) return showTextTip(2098);
            break;
        case BathOp_Splash:
            if (!isPlayer) return showTextTip(2099);
            break;
        case BathOp_Massage:
            if (!target || target->getActorType() != ACTORTYPE_PET) return showTextTip(2013);
            break;
        default:
            return;
    }
    // Each case that breaks out of the switch has proved target non-null, so a new case must do
    // the same before its id is read here.
    pk::U2GS_RequestBathe out;
    out.action = static_cast<int8_t>(opType);
    out.targetId = target->getActorID();
    out.force = 0;
    out.Send();
    if (opType == BathOp_Massage) eng::AudioEngine::getInstance()->playEffect("Music/zor_8.spd");
}

// Result 0 is success, 7 asks the player to confirm, the others from 1 to 9 show a tip, and
// anything else is ignored. Result 3, for example, shows text 2014.
void CBath::interactiveResult(pk::GSU2_RequestBathe* msg) {
    if (!msg) return;
    static const int kTips[10] = {0, 2012, 2013, 2014, 2015, 2016, 2017, 0, 2033, 2096};
    const int result = msg->result;
    // This has to come before the tip range, which also covers 7 but has only a 0 in the table for
    // it.
    if (result == 7) {
        // The box's data carries only the action, so the target waits in m_targetID until
        // MsgForceInteractive() reads it.
        m_targetID = msg->targetId;
        m_forceOp = msg->action;
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2018), MessageBoxUI::kYesNo,
                                   &MsgForceInteractive, panelroot::intData(msg->action), nullptr, 34);
        return;
    }
    if (result >= 1 && result <= 9) {
        showTextTip(kTips[result]);
        return;
    }
    if (result != 0) return;
    Actor* src = world::findActor(msg->actorId);
    Actor* des = world::findActor(msg->targetId);
    if (const BathData* row = CBathCfg::instance()->getBathData(msg->action); row && src && des) {
        // One draw from 0 to 4 serves both characters, so the two bubbles come from the same
        // numbered variant of the row.
        const int k = std::rand() % 5;
        const std::string& a = src->GetShowName();
        const std::string& b = des->GetShowName();
        src->showBubble(true, SafeFormat(row->textSrc[k].c_str(), a, b), row->animSrc[k]);
        des->showBubble(true, SafeFormat(row->textDes[k].c_str(), b, a), row->animDes[k]);
    }
    CHero* hero = currentHero();
    const int slot = slotOfOp(msg->action);
    const BathBaseData* base = CBathBaseCfg::instance()->getBathBaseData(msg->action);
    // Other players' interactions arrive here too and show bubbles, but only the hero's own start
    // a cooldown. It starts even when an actor was not found and the bubbles were skipped.
    if (hero && msg->actorId == hero->getActorID() && base && slot >= 0)
        m_fCDLeft[slot] = static_cast<float>(base->cdTime / 1000.0);
    Log::GetInstance()->info_out("bath interaction %d done", msg->action);
}

// Sends the operation again with force set to 1, which request() leaves at 0. Any answer but Yes
// sends nothing.
void CBath::MsgForceInteractive(enMSG answer, void* data1, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestBathe out;
    out.action = static_cast<int8_t>(panelroot::dataInt(data1));
    out.targetId = instance()->getTargetID();
    out.force = 1;
    out.Send();
}

void CBath::updateBathInfo(pk::GSU2_BatheAward* msg) {
    if (!msg) return;
    // Sums held at the 32-bit range whatever the server adds.
    auto add = [](int32_t& sum, int32_t gain) {
        // The sum is widened before adding, so it cannot overflow: 2147483000 plus 1000 is
        // 2147484000, which is then held at 2147483647.
        const long long wide = static_cast<long long>(sum) + gain;
        sum = static_cast<int32_t>(std::clamp<long long>(wide, INT32_MIN, INT32_MAX));
    };
    add(m_nExp1, msg->gain1);
    add(m_nYueli1, msg->gain2);
    add(m_nExp2, msg->gain3);
    add(m_nYueli2, msg->gain4);
}

void CBath::updateBathCount(int index, int value) {
    if (index == 1) {
        // The server counts in steps of ten seconds: a value of 90 sets 900 seconds, which
        // setBathInfo() shows as 00:15:00 left.
        m_fBathTime = static_cast<float>(value) * 10.f;
        if (belowBathLevel(currentHero())) m_fBathTime = 0.f;
        return;
    }
    int op = 0;
    if (index == 6) op = BathOp_Massage;
    if (index == 8) op = BathOp_Soap;
    if (index == 10) op = BathOp_Chop;
    if (op == 0) return;
    const BathBaseData* row = CBathBaseCfg::instance()->getBathBaseData(op);
    // The op is one of three that all stand in kSlotOps, so slotOfOp() cannot return -1 here. An
    // op added above must be in that array as well.
    UI* label = child(m_pButtonUI, kCounts[slotOfOp(op)]);
    if (!row || !label) return;
    // With a maxCount of 9 the limit is 10: a value of 9 shows 9/10 in green, and 10 shows 10/10
    // in red.
    const int limit = row->maxCount + 1;
    label->setText(SafeFormat(value < limit ? "<C=0,255,0>%d/%d</C>" : "<C=255,0,0>%d/%d</C>", value, limit));
}

void CBath::update(float dt) {
    // Zero means a stopped clock, so the time never starts by itself; updateBathCount() or
    // setBathTime() must first set it to 0.1 or more. It keeps counting past the end, where
    // setBathInfo() shows red zeros.
    if (m_fBathTime >= 0.1f) {
        m_fBathTime += dt;
        setBathInfo();
    } else {
        m_fBathTime = 0.f;
    }
    if (belowBathLevel(currentHero())) m_fBathTime = 0.f;
    for (int i = 0; i < 4; ++i) {
        // Clamped at 0: a last step past the end must not leave a negative share for the bar.
        m_fCDLeft[i] = m_fCDLeft[i] > 0.01f ? std::max(0.f, m_fCDLeft[i] - dt) : 0.f;
        CProgressBar* bar = m_pCDBar[i];
        if (!bar) continue;
        // With 15 seconds left of 30 the bar stands at 50, and request() refuses the button until
        // it reaches 0.
        const int whole = bar->getTag();
        // A slot without its cooldown row has no length to divide by.
        bar->setPercentage(whole > 0 ? m_fCDLeft[i] / static_cast<float>(whole) * 100.f : 0.f);
    }
}

void CBath::setBathInfo() {
    if (!m_pInfoUI) return;
    UI* time = child(m_pInfoUI, "time");
    UI* totals[4] = {child(m_pInfoUI, "exp1"), child(m_pInfoUI, "yueli1"), child(m_pInfoUI, "exp2"),
                     child(m_pInfoUI, "yueli2")};
    const bool over = m_fBathTime >= kBathSeconds;
    if (time) {
        if (!over) {
            // The fraction is cut off: at 605.5 seconds 1194 remain, shown as 00:19:54.
            const int r = static_cast<int>(kBathSeconds - m_fBathTime);
            time->setText(SafeFormat("%02d:%02d:%02d", r / 3600, r % 3600 / 60, r % 60));
        } else {
            time->setText(SafeFormat("<C=255,0,0>%02d:%02d:%02d</C>", 0, 0, 0));
        }
    }
    for (int i = 0; i < 4; ++i)
        if (totals[i]) totals[i]->setText(SafeFormat(over ? "<C=255,0,0>%d</C>" : "%d", total(i)));
}

void CBath::showBathInfo(bool show) {
    if (m_pInfoUI) m_pInfoUI->setVisible(show);
}

// The four button handlers pass on the pressed widget because request() looks for the cooldown bar
// among its children.
void CBath::onSoap(UI* widget, void*) {
    instance()->request(widget, BathOp_Soap);
}

void CBath::onSplash(UI* widget, void*) {
    instance()->request(widget, BathOp_Splash);
}

void CBath::onChop(UI* widget, void*) {
    instance()->request(widget, BathOp_Chop);
}

void CBath::onMassage(UI* widget, void*) {
    instance()->request(widget, BathOp_Massage);
}

void CBath::onShowBathInfo(UI*, void*) {
    CBath* bath = instance();
    // A missing panel counts as hidden, so the toggle then asks to show it and showBathInfo() does
    // nothing.
    bath->showBathInfo(!(bath->m_pInfoUI && bath->m_pInfoUI->isVisible()));
}

// Only asks the server to leave; the look and the panels change back when enterBathMap() runs for
// the next map.
void CBath::onExitBath(UI*, void*) {
    pk::U2GS_LeaveCopyMap out;
    out.reserved = 0;
    out.Send();
}

namespace pk {

// A null message is passed on as it is, since interactiveResult() and updateBathInfo() each test
// for it.
void OnGSU2_RequestBathe(GSU2_RequestBathe* msg) {
    CBath::instance()->interactiveResult(msg);
}

void OnGSU2_BatheAward(GSU2_BatheAward* msg) {
    CBath::instance()->updateBathInfo(msg);
}

}  // namespace pk
