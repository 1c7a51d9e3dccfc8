/*
 * Shows the player's talismans slot by slot and lets one of them be sent to fight or to rest.
 * Opening only sends a request; the server's list then opens the panel, fills the slots, adds up
 * the attributes and sets the buttons. A button tap also only sends a request, and onPullOut
 * applies the answer to the hero, the shortcut icon, the buttons and the switch cooldown, which
 * UpdateTimer counts down. Slots are 0-based in the arrays and 1-based in widget names, and a
 * talisman's slot follows from its id as id / 1000 - 1.
 */
#include "gameui/TalismanBaseUI.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "gameui/CreateItem.h"
#include "gameui/CultureTalismanUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/TalismanFollowSystem.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// The name buffer holds 23 characters, and a longer name would be cut and then not found.
std::string slotName(const char* format, int n) {
    char name[24];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The look of a worn slot (body 2, weapon 0), 1 for an empty slot.
int wornSprite(int slotType) {
    ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slotType);
    const ItemData* row = item ? item->getItemData() : nullptr;
    return row ? row->UseSpriteID : 1;
}

// The old child of that name is removed first, so a repeated list message replaces the figure and
// does not stack a second one on it. The result is null if the record does not yield an animation
// widget.
UIAnimation* replaceAnimation(UI* cell, const char* name) {
    if (UI* old = cell->findUI(name)) cell->removeChild(old, true);
    UIData record;
    record.type = UIType_Animation;
    record.name = name;
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (anim) cell->addChild(anim);
    return anim;
}

}  // namespace

void CTalismanBaseUI::init() {
    UIManager* ui = UIManager::Instance();
    // A root that is already loaded is taken over, so the layout is not loaded twice.
    m_root = ui->findUI("fabao_base.ui");
    if (!m_root) m_root = ui->loadUI("fabao_base.ui", true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (int n = 1; n <= kSlots; ++n) {
        const int i = n - 1;
        m_rest[i] = m_root->findUI(slotName("xiuxi%d", n));
        m_fight[i] = m_root->findUI(slotName("chuzhan%d", n));
        m_badge[i] = m_root->findUI(slotName("biaoqian%d", n));
        // The two buttons and the badge are set up only as a full set. The first list from the
        // server decides which button of a slot appears, so both start hidden.
        if (m_rest[i] && m_fight[i] && m_badge[i]) {
            m_fight[i]->setVisible(false);
            m_rest[i]->setVisible(false);
            // The tag packs slot and requested state as 10 * slot + state, with 0 for fight and 1
            // for rest. Slot 2 gets 20 and 21, and the tap handler takes the state back with % 10.
            m_fight[i]->setTag(10 * i);
            m_rest[i]->setTag(10 * i + 1);
            m_fight[i]->setEvent(TEventType_TouchEnded, &OnBtnToTalismanFingtOrRest, nullptr);
            m_rest[i]->setEvent(TEventType_TouchEnded, &OnBtnToTalismanFingtOrRest, nullptr);
            m_badge[i]->setVisible(true);
        }
        if ((m_cdText[i] = m_root->findUI(slotName("cdtime%d", n)))) {
            m_cdText[i]->setIgnoreTouch(true);
            m_cdText[i]->setVisible(false);
        }
        panelroot::bindTouch(m_root, slotName("peiyang%d", n), &OnBtnToOpenCultureUI);
    }
    if ((m_create = m_root->findUI("zaowu1")))
        m_create->setEvent(TEventType_TouchEnded, &OnBtnToCreateItem, nullptr);
    m_createOff = m_root->findUI("zaowu2");
    panelroot::bindTouch(m_root, "yulan", &OnBtnToPreviewItem);
    panelroot::bindTouch(m_root, "BtnClose", &OnBtnToCloseMainUI);
    m_initialised = true;
}

void CTalismanBaseUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_needCultureId = 0;
    m_create = m_createOff = nullptr;
    for (int i = 0; i < kSlots; ++i) m_fight[i] = m_rest[i] = m_badge[i] = m_cdText[i] = nullptr;
    m_needTimer = false;
    m_dtTimer = 0.f;
    m_timerUIIndex = 0;
    m_fristTag = false;
    // existing() is asked so that a panel that was never opened is not built just to be torn down.
    if (CCultureTalismanUI* built = CCultureTalismanUI::existing()) built->UnInit();
    if (CCreateItem* built = CCreateItem::existing()) built->UnInit();
}

void CTalismanBaseUI::ShowTalismanBaseUI(bool show) {
    if (!m_root) return;
    if (!show) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        return;
    }
    // The panel does not open yet: OnGS2U_TalisManInfo opens it when the list arrives, so it is
    // not shown with old content.
    pk::U2GS_RequestTalisManInfo req;
    req.Send();
}

void CTalismanBaseUI::OpenBaseUI() {
    if (m_root) CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void CTalismanBaseUI::UpdateTalismanMainUI(const pk::GS2U_TalisManInfo* msg) {
    if (!msg) return;
    // The list is stored before the root check, so it is kept even when there is no panel to draw
    // it on.
    m_talismans = msg->talismans;
    SetTalismanAbi();
    if (!m_root) return;
    for (int n = 1; n <= kSlots; ++n) {
        const int i = n - 1;
        // The server sends one entry per slot in slot order; a shorter list leaves the rest.
        if (i >= static_cast<int>(m_talismans.size())) break;
        const int id = m_talismans[i].talismanId;
        UI* model = m_root->findUI(slotName("mod%d", n));
        UI* talisman = m_root->findUI(slotName("fabaomod%d", n));
        UI* name = m_root->findUI(slotName("NameGrid%d", n));
        if (model && talisman && name) CreateAnimation(model, talisman, name, id);
        // The id is stored in the pointer's own bits and points to nothing. The fight and rest
        // buttons need their tag for the state, so the id goes into the user data.
        void* data = reinterpret_cast<void*>(static_cast<intptr_t>(id));
        if (m_fight[i]) m_fight[i]->setUserData(data);
        if (m_rest[i]) m_rest[i]->setUserData(data);
        // The training button carries the id in its tag, where OnBtnToOpenCultureUI reads it.
        if (UI* train = m_root->findUI(slotName("peiyang%d", n))) train->setTag(id);
    }
    CHero* hero = currentHero();
    if (!hero) return;
    const int fighting = hero->getTalismanId();
    // The thousands give the slot: 3002 / 1000 - 1 is 2. An id of 0 means that no talisman fights,
    // and -1 matches no slot, so all of them are set to rest.
    const int f = fighting != 0 ? fighting / 1000 - 1 : -1;
    for (int i = 0; i < kSlots; ++i)
        changeTalismanFightOrRestState(i, i == f ? TalismanState_Fight : TalismanState_Rest);
}

// Draws the hero in one cell and the talisman in the other. Both figures need a current hero;
// without one only the name is written. An unknown id leaves all three cells as they were.
void CTalismanBaseUI::CreateAnimation(UI* modelCell, UI* talismanCell, UI* nameCell, int talismanId) {
    if (!modelCell || !talismanCell) return;
    const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(talismanId);
    if (!row) return;
    UIAnimation* player = replaceAnimation(modelCell, "PlayerShow");
    if (CHero* hero = currentHero(); hero && player && player->getAnimation()) {
        Animation* a = player->getAnimation();
        // The body is loaded from worn slot 2 and the weapon from slot 0, both for the hero's camp
        // and sex, so the preview matches the present equipment.
        a->LoadASprite(hero->getCamp(), ACTORTYPE_PLAYER, hero->getSex(), wornSprite(2), true, nullptr, -1);
        a->LoadASprite(hero->getCamp(), ACTORTYPE_WEAPON, hero->getSex(), wornSprite(0), true, nullptr, -1);
        a->SetCampAndSex(hero->getCamp(), hero->getSex());
        a->setAnim(21, 0, -1, 0);
        player->setAnimScaleX(1.5f);
        player->setAnimScaleY(1.5f);
        // Integer arithmetic: a cell of 200 by 240 puts the figure at 100, 30.
        player->setPosition(modelCell->getWidth() / 2, modelCell->getHeight() / 4 - 30);
        UIAnimation* model = replaceAnimation(talismanCell, "TalismanShow");
        if (model && model->getAnimation()) {
            model->getAnimation()->LoadASprite(row->mod, ACTORTYPE_TALISMAN, 0, 1, true, nullptr, -1);
            model->getAnimation()->setAnim(0, 0, -1, 0);
            model->setAnimScaleX(1.5f);
            model->setAnimScaleY(1.5f);
        }
    }
    if (nameCell) nameCell->setText(row->name);
}

void CTalismanBaseUI::SetTalismanAbi() {
    static const char* const kNames[10] = {"hp",  "atk", "matk", "def", "mdef",
                                           "lei", "tu",  "shui", "huo", "feng"};
    if (!m_root) return;
    UI* cells[10];
    // All ten cells must be found before one is written, so the totals are never drawn in part.
    for (int k = 0; k < 10; ++k)
        if (!(cells[k] = m_root->findUI(kNames[k]))) return;
    int sums[10] = {};
    // Every listed talisman counts, fighting or resting; an id without a config row adds nothing.
    for (const pk::talismanInfo& t : m_talismans) {
        const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(t.talismanId);
        if (!row) continue;
        // A refine level is a percentage on top of the base: level 25 gives a factor of 1.25. Each
        // value is floored before it is added, so a base of 30 gives 37, and two such talismans
        // give 74, not 75.
        const float factor = static_cast<float>(t.refineLevel) / 100.f + 1.f;
        const int values[10] = {row->hp,  row->atk, row->matk, row->def, row->mdef,
                                row->lei, row->tu,  row->shui, row->huo, row->feng};
        for (int k = 0; k < 10; ++k)
            sums[k] += static_cast<int>(std::floor(static_cast<float>(values[k]) * factor));
    }
    for (int k = 0; k < 10; ++k) setDataInfo(cells[k], sums[k]);
}

// The visible button offers the opposite of the present state: a fighting talisman shows the rest
// button and its badge, a resting one the fight button and no badge. A slot outside the range is
// ignored, which covers ids that map to no slot.
void CTalismanBaseUI::changeTalismanFightOrRestState(int slot, int state) {
    if (slot < 0 || slot >= kSlots || !m_fight[slot] || !m_rest[slot]) return;
    (state == TalismanState_Fight ? m_fight[slot] : m_rest[slot])->setVisible(false);
    if (state == TalismanState_Fight) m_rest[slot]->setVisible(true);
    if (state == TalismanState_Rest) m_fight[slot]->setVisible(true);
    if (m_badge[slot]) m_badge[slot]->setVisible(state <= 0);
}

// The pointer leads into m_talismans, so it must not be kept past the next list message, which
// replaces the contents. Null means the id is not in the list.
pk::talismanInfo* CTalismanBaseUI::getTalismanInfoById(int talismanId) {
    for (pk::talismanInfo& t : m_talismans)
        if (t.talismanId == talismanId) return &t;
    return nullptr;
}

void CTalismanBaseUI::updateTalismanExp(int exp) {
    CHero* hero = currentHero();
    if (!hero || !m_root) return;
    const int need = PlayerLevelEXPCfg::instance()->getPlayerFaBaoEXP(hero->getLevel());
    // A level without a pool size counts as full only for an experience above 0.
    const float ratio = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : (exp > 0 ? 1.f : 0.f);
    // The bar is filled by clipping: 50 of 200 gives a ratio of 0.25, and a bar 120 wide shows its
    // first 30.
    if (UI* bar = m_root->findUI("exp"))
        bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * ratio,
                               static_cast<float>(bar->getHeight())));
    const bool full = ratio >= 1.f;
    // The reminder icon is added once, when the pool is first seen full. Later messages do not add
    // it again until UnInit resets the flag.
    if (full && !m_fristTag) {
        CIconRemindPage::instance()->addIcon(Icon_Talisman, nullptr);
        m_fristTag = true;
    }
    if (m_create) m_create->setVisible(full);
    if (m_createOff) m_createOff->setVisible(!full);
    if (UI* text = m_root->findUI("expvalue")) {
        text->setText(CUtil::bigNumberToSimple(exp) + "/" + CUtil::bigNumberToSimple(need));
        text->setVisible(true);
    }
}

// The countdown appears on the other slots; the one that was just sent to fight, m_timerUIIndex,
// shows none. At zero this hides only that slot's text, and UpdateTimer hides the rest.
void CTalismanBaseUI::setCDUIInfo() {
    if (m_dtTimer <= 0.f) {
        if (m_timerUIIndex >= 0 && m_timerUIIndex < kSlots && m_cdText[m_timerUIIndex])
            m_cdText[m_timerUIIndex]->setVisible(false);
        return;
    }
    char text[48];
    // The time is rounded to whole seconds, so 2.6 shows as 3 and 0.4 as 0.
    std::snprintf(text, sizeof text, "<C=255,0,0>%.0f</C>", m_dtTimer);
    for (int i = 0; i < kSlots; ++i) {
        if (!m_cdText[i]) continue;
        if (i == m_timerUIIndex) {
            m_cdText[i]->setVisible(false);
        } else {
            m_cdText[i]->setText(text);
            m_cdText[i]->setVisible(true);
        }
    }
}

void CTalismanBaseUI::UpdateTimer(float dt) {
    if (!m_needTimer) return;
    m_dtTimer -= dt;
    setCDUIInfo();
    if (m_dtTimer <= 0.f) {
        m_needTimer = false;
        // The last step usually overshoots below zero, so the timer is set to exactly 0 before it
        // rests.
        m_dtTimer = 0.f;
        for (UI* t : m_cdText)
            if (t) t->setVisible(false);
    }
}

void CTalismanBaseUI::onPullOut(const pk::GS2U_ResponesPullOut& msg) {
    // A refusal changes nothing but the tip: the buttons, the hero and the timer stay as they
    // were.
    if (msg.error != 0) {
        tip(CText::GetText(3414));
        return;
    }
    const int id = msg.talismanId;
    const int slot = id / 1000 - 1;
    const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(id);
    if (!row) return;
    // The stored entry is updated before the hero check, so the list follows the server even when
    // there is no hero to change.
    if (pk::talismanInfo* entry = getTalismanInfoById(id)) entry->state = msg.state;
    CHero* hero = currentHero();
    if (!hero) return;
    if (const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(row->skill)) {
        if (msg.state == TalismanState_Rest) {
            // The remaining cooldown is read before removeLowerSkill takes the skill away, since
            // it could not be found afterwards.
            if (Skill* learned = hero->getHeroSkillByGroupID(skill->SkillGroup))
                m_lastSkillCD = learned->serverCD;
            hero->removeLowerSkill(skill->SkillID);
            CNewShortcutPage::Instance()->createTalismanSkillIcon(0);
        } else if (msg.state == TalismanState_Fight) {
            CNewShortcutPage::Instance()->createTalismanSkillIcon(id);
            m_lastSkillCD = 0.f;
        }
    }
    if (msg.state == TalismanState_Fight) {
        hero->setTalismanId(id);
        CTalismanFollowSystem::node(hero);
        changeTalismanFightOrRestState(slot, TalismanState_Fight);
        // Only going to fight starts the cooldown; a rest leaves the timer alone. While it runs,
        // OnBtnToTalismanFingtOrRest refuses both kinds of tap.
        m_dtTimer = kSwitchCoolDown;
        m_timerUIIndex = slot;
        m_needTimer = true;
    } else if (msg.state == TalismanState_Rest) {
        changeTalismanFightOrRestState(slot, TalismanState_Rest);
        // The follower is removed by the id from the message, and the hero's own id is set to 0
        // after that.
        CTalismanFollowSystem::remove(hero->getActorID(), id);
        hero->setTalismanId(0);
    }
    // Texts 3412 (fight) and 3413 (rest) take the talisman's name.
    tip(SafeFormat(CText::GetText(3412 + msg.state).c_str(), row->name));
}

// Returns the cell's icon and creates it on the first call only; an icon that is already there
// keeps its size, whatever size is passed.
UI* CreateGirdIconChild(UI* cell, int size) {
    if (!cell) return nullptr;
    if (UI* icon = cell->findUI("item")) return icon;
    UIData record;
    record.name = "item";
    record.type = 0;
    record.width = size;
    record.height = size;
    UI* icon = record.createUI();
    if (!icon) return nullptr;
    // Centres the icon: a size of 64 in a cell of 80 leaves 8 on each side.
    icon->setPosition((cell->getWidth() - size) / 2, (cell->getHeight() - size) / 2);
    // The icon lets touches through because the tips handler is bound to the cell below it.
    icon->setIgnoreTouch(true);
    cell->addChild(icon, 1);
    cell->setEvent(TEventType_TouchEnded, &OnShowItemTips, nullptr);
    return icon;
}

// The icon child must have been made beforehand, for instance by CreateGirdIconChild; without it
// the image is skipped, yet the id and the quality effect are still set. False means a null cell
// or an unknown item, and nothing was changed.
bool ShowTalismanItemCell(UI* cell, int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!cell || !item) return false;
    if (UI* icon = cell->findUI("item")) icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
    cell->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(itemId)));
    SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
    return true;
}

void setDataInfo(UI* widget, int value) {
    if (widget) widget->setText(std::to_string(value));
}

void OnBtnToTalismanFingtOrRest(UI* button, void*) {
    CTalismanBaseUI* panel = CTalismanBaseUI::instance();
    if (!button) return;
    // Checked here so that a tap during the cooldown gives a tip and sends no request.
    if (panel->getDtTimer() > 0.f) {
        tip(CText::GetText(3443));
        return;
    }
    pk::U2GS_RequestTalisManPull req;
    // The message holds the id in 16 bits, so ids have to stay at or below 32767.
    req.talismanId = static_cast<int16_t>(reinterpret_cast<intptr_t>(button->getUserData()));
    req.state = static_cast<int8_t>(button->getTag() % 10);
    req.Send();
}

void OnBtnToOpenCultureUI(UI* button, void*) {
    if (!button) return;
    // The id is stored before the culture panel is shown, so it is already there when that panel
    // opens.
    CTalismanBaseUI::instance()->setNeedCultureId(button->getTag());
    CCultureTalismanUI::instance()->ShowCultureTalismanMainUI(true);
}

void OnBtnToCloseMainUI(UI*, void*) {
    CTalismanBaseUI::instance()->ShowTalismanBaseUI(false);
}

void pk::OnGS2U_TalisManInfo(pk::GS2U_TalisManInfo* msg) {
    if (!msg) return;
    CTalismanBaseUI* panel = CTalismanBaseUI::instance();
    // Opens first and fills afterwards, both within this one call. Without a root the open does
    // nothing, and the list is still stored.
    panel->OpenBaseUI();
    panel->UpdateTalismanMainUI(msg);
}

void pk::OnGS2U_ResponesPullOut(pk::GS2U_ResponesPullOut* msg) {
    if (msg) CTalismanBaseUI::instance()->onPullOut(*msg);
}

void pk::OnGS2U_TalismanExp(pk::GS2U_TalismanExp* msg) {
    if (msg) CTalismanBaseUI::instance()->updateTalismanExp(msg->exp);
}
