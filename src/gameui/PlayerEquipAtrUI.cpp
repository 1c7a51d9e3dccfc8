/*
 * Builds the character window, switches it between its equipment and attribute pages, and fills
 * both from the hero and from the server's property list. Opening the window or tapping a tab
 * sends a query; the answer replaces m_properties, and its handler then rewrites the lines. load
 * has to come first, because the other methods work on the widget pointers it stores and skip the
 * ones that are null; unInit drops those pointers again. Update runs per frame and takes down the
 * put-on effect, whose timer and cell are shared with the worn-cell code.
 */
#include "gameui/PlayerEquipAtrUI.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/PlayerClassCfg.h"
#include "common/StaminaCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/MasterTilTleTip.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr const char* kRootLayout = "EquipUI.ui";
constexpr const char* kEquipLayout = "EquipUI_list.ui";
constexpr const char* kAttrLayout = "EquipUI_Playerabi.ui";
// Kill values from this one on draw the warning tip, except in the map that forgives them.
constexpr int kKillWarnValue = 100;
constexpr int kKillForgivingMap = 39;
constexpr int kKillWarnText = 1659;

// Only asks; the numbers arrive later in pk::OnGS2U_HeroPropertyResult, which stores and draws
// them.
void sendPropertyQuery() {
    pk::U2GS_QueryHeroProperty req;
    req.reserved = 0;
    req.Send();
}

void setLine(UI* page, const char* key, const std::string& text) {
    if (page) page->SetSubValue(key, text);
}

// Clips a bar to the share of its width; the share never leaves 0..1.
void clipBar(UI* page, const char* name, float ratio) {
    UI* bar = child(page, name);
    if (!bar) return;
    // Written as a negated test so that a NaN ratio also ends up as an empty bar; a plain "ratio
    // <= 0" would let it through.
    if (!(ratio > 0.f)) ratio = 0.f;
    if (ratio > 1.f) ratio = 1.f;
    // Only the width is cut: a bar 200 wide at ratio 0.25 shows its first 50 units at full height.
    bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * ratio,
                           static_cast<float>(bar->getHeight())));
}

// Converts before dividing, so 30 of 120 gives 0.25 and not the integer 0. A whole of zero or less
// gives 0, an empty bar, instead of a division by zero.
float share(int value, int whole) {
    return whole > 0 ? static_cast<float>(value) / static_cast<float>(whole) : 0.f;
}

}  // namespace

// Can run more than once: a root the UI manager still has is hidden and reused, and each page is
// loaded only while its pointer is null. Without those checks a second call would stack another
// set of pages in the holder.
void CPlayerEquipAtrUI::load(int) {
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kRootLayout);
    if (m_root) {
        m_root->setVisible(false);
    } else {
        m_root = ui->loadUI(kRootLayout, true, 0);
        if (!m_root) return;
        m_root->setMonopolizeTouch(false);
        m_root->setVisible(false);
        // Registered and wired only when freshly loaded; a root found again keeps the events set
        // here. ShowMainUI and the quit callback open and close the window through this same
        // handler.
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
        if (UI* close = m_root->findUI("Close")) {
            close->setEvent(TEventType_TouchBegan, &OnBtnPlayerEquipAbiUIQuit, nullptr);
            close->setUIEffectType(UIMusicEffect_Close);
        }
        UI* equipTab = m_root->findUI("PlayerEquipAbi");
        UI* detailTab = m_root->findUI("PlayerDtaile");
        if (equipTab && detailTab) {
            // The tag is the page number that a tap on this tab opens, read back in
            // selectPlayerAbiPanelType: 1 for attributes, 0 for equipment.
            equipTab->setTag(1);
            detailTab->setTag(0);
            equipTab->setEvent(TEventType_TouchBegan, &selectPlayerAbiPanelType, nullptr);
            detailTab->setEvent(TEventType_TouchBegan, &selectPlayerAbiPanelType, nullptr);
        }
    }
    UI* holder = m_root->findUI("null1");
    if (!holder) return;
    if (!m_equipPage && (m_equipPage = holder->loadChild(kEquipLayout))) {
        m_equipPage->setPosition(holder->getWidth() + 37, holder->getHeight() / 2 + 50);
        m_vigourText = m_equipPage->findUI("Vigour");
        // Fills the vigour line right away from the hero's present value, so the new page doesn't
        // wait for the next change to show one.
        if (CHero* hero = currentHero(); hero && m_vigourText) OnUpdatePhyPower(hero->getPhyPower());
        if (UI* buy = m_equipPage->findUI("Ah_CloseList1")) {
            buy->setEvent(TEventType_TouchEnded, &OnBtnBuyPhyPower, nullptr);
            buy->setVisible(true);
        }
        m_battlePoint = m_equipPage->findUI("BattlePoint");
        if (UI* stand = m_equipPage->findUI("Player")) {
            UIData record;
            record.type = UIType_Animation;
            record.name = "PlayerShow";
            // m_model stays null if the widget can't be created; UpdateBasePanel checks for that
            // before it shows or hides the model.
            if ((m_model = record.createUI())) {
                m_model->setPosition(0, 0);
                stand->addChild(m_model);
            }
        }
        m_wholeSet = m_equipPage->findUI("Player4");
        // The pointer argument carries a plain number, not an address: 0 and 1 are the
        // EquipAbiAddType values for the suit tip and the strengthen tip.
        if (UI* b = m_equipPage->findUI("taozhuang"))
            b->setEvent(TEventType_TouchEnded, &onBtnShowEquipAbi, reinterpret_cast<void*>(0));
        if (UI* b = m_equipPage->findUI("qianghua"))
            b->setEvent(TEventType_TouchEnded, &onBtnShowEquipAbi, reinterpret_cast<void*>(1));
        if (UI* b = m_equipPage->findUI("paiming11"))
            b->setEvent(TEventType_TouchEnded, &onShowWing, nullptr);
    }
    if (!m_attrPage && (m_attrPage = holder->loadChild(kAttrLayout))) {
        m_attrPage->setPosition(holder->getWidth() / 2, holder->getHeight() / 2);
        m_attrPage->setVisible(false);
        m_attrFight = m_attrPage->findUI("null11");
    }
    // Outside the page checks on purpose: cells and titles are bound again on each load that gets
    // this far, also when the pages were already there.
    loadEquipUI();
    LoadMasterTitle();
}

// Draws at once with what is known and sends the query beside it. The attribute lines are not
// rewritten here; they keep their earlier text until the answer reaches UpdatePlayerAbilityInfo.
void CPlayerEquipAtrUI::ShowMainUI(int page) {
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    sendPropertyQuery();
    setCurPanelType(page);
    UpdateBasePanel(page);
    UpdatePlayerEquipUI();
    UpdateMasterTiTle();
    SetFightingCapacity();
}

// Page 1 is the attribute page and any other number counts as the equipment page. This changes
// visibility only; the remembered page is set separately through setCurPanelType, so callers do
// both.
void CPlayerEquipAtrUI::UpdateBasePanel(int page) {
    UI* equipTab = child(m_root, "PlayerEquipAbi");
    UI* detailTab = child(m_root, "PlayerDtaile");
    UI* stand = child(m_equipPage, "Player");
    const bool attributes = page == 1;
    if (attributes) {
        if (m_equipPage) m_equipPage->setVisible(false);
        if (m_attrPage) {
            m_attrPage->Top();
            m_attrPage->setVisible(true);
        }
        CMasterTilTleTip::instance()->Show(nullptr, false, 0);
    } else {
        if (m_equipPage) {
            m_equipPage->Top();
            m_equipPage->setVisible(true);
        }
        if (m_attrPage) m_attrPage->setVisible(false);
    }
    for (int n = 0; n < 6; ++n)
        panelroot::setShown(m_equipPage, SafeFormat("chehao%d", n).c_str(), !attributes);
    // The pages themselves are switched by now, so a layout lacking a tab still changes page and
    // merely skips the steps below.
    if (!equipTab || !detailTab) return;
    // The visible tab is the one that leads to the other page.
    detailTab->setVisible(attributes);
    equipTab->setVisible(!attributes);
    for (const char* name : {"null1", "null2"}) panelroot::setShown(m_equipPage, name, !attributes);
    if (stand && m_attrPage) {
        if (m_model) m_model->setVisible(!attributes);
        m_attrPage->setVisible(attributes);
    }
}

bool CPlayerEquipAtrUI::IsMainUIVisiable() const {
    return m_root && m_root->isVisible();
}

// Replaces the whole list, so a type absent from the new answer is gone afterwards. A null message
// leaves the earlier list in place.
void CPlayerEquipAtrUI::setPropertyValue(const pk::GS2U_HeroPropertyResult* msg) {
    if (!msg) return;
    m_properties.clear();
    m_properties.reserve(msg->properties.size());
    // The cast keeps the low eight bits of the kind, so stored types lie in 0 to 255, and lookups
    // must use numbers in that range.
    for (const pk::CharPropertyData& p : msg->properties)
        m_properties.emplace_back(static_cast<uint8_t>(p.kind), static_cast<int>(p.value));
}

// A linear scan in message order, so of two entries with one type the first wins. Since -1 can't
// be told apart from a real value of -1, the callers here just print it.
int CPlayerEquipAtrUI::getPropertyValueByType(int type) const {
    for (const auto& [kind, value] : m_properties)
        if (kind == type) return value;
    return -1;
}

// Needs the root and both pages, and does nothing if one is missing. Lines fed by the property
// list are written even without a hero; those that read the hero are skipped and keep their old
// text.
void CPlayerEquipAtrUI::UpdatePlayerAbilityInfo() {
    if (!m_equipPage || !m_root || !m_attrPage) return;
    CHero* hero = currentHero();
    auto value = [this](int type) { return SafeFormat("%d", getPropertyValueByType(type)); };
    struct Line {
        const char* key;
        int type;
    };
    if (hero) {
        // A name the player typed: shown as text, never read as markup.
        setLine(m_root, "PlayerName", StringUtil::escapeRichText(hero->GetName()));
        setLine(m_equipPage, "life", SafeFormat("%d/%d", hero->getLife(), hero->getLifeMax()));
        clipBar(m_equipPage, "S_sm1", share(hero->getLife(), hero->getLifeMax()));
    }
    // In these tables the number is the property type to look up and the key is the sub-value to
    // write. A type the server didn't send shows as -1.
    static const Line first[] = {{"Strength", 2}, {"Dexterity", 4}};
    for (const Line& l : first) setLine(m_attrPage, l.key, value(l.type));
    // The shown speed is derived, and the cast drops the fraction: a property of 6 gives (6 + 3) *
    // 1.1 = 9.9, shown as 9. With no such property, -1 gives 2.2, shown as 2.
    const double speed = (static_cast<double>(getPropertyValueByType(19)) + 3.0) * 1.1;
    setLine(m_attrPage, "Move_speed", SafeFormat("%d", static_cast<int>(speed)));
    if (hero)
        setLine(m_equipPage, "Max_life", SafeFormat("%d/%d", hero->getLife(), getPropertyValueByType(10)));
    static const Line second[] = {
        {"Intelligence", 3}, {"Vitality", 5},     {"leilingatt", 28},  {"leilingdeg", 29}, {"tulingatt", 34},
        {"tulingdef", 35},   {"shuilingatt", 22}, {"shuilingdef", 23}, {"huolingatt", 25}, {"huolingdef", 26},
        {"fenglingatt", 31}, {"fenglingdef", 32}, {"realatk", 37}};
    for (const Line& l : second) setLine(m_attrPage, l.key, value(l.type));
    if (hero) {
        const GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
        // Without setup data the maximum is 0, so the text reads like "50/0" and share leaves the
        // bar empty.
        const int stamina = global ? global->basePhysicalPower : 0;
        setLine(m_equipPage, "bodypower", SafeFormat("%d/%d", hero->getBodyValue(), stamina));
        clipBar(m_equipPage, "S_tl1", share(hero->getBodyValue(), stamina));
        setLine(m_equipPage, "Experience", SafeFormat("%d", hero->getExperience()));
        setLine(m_equipPage, "null2", SafeFormat("%d", hero->getPK_Kill_Value()));
        const int needed = PlayerLevelEXPCfg::instance()->getPlayerLevelEXP(hero->getLevel());
        setLine(m_equipPage, "exp",
                CUtil::bigNumberToSimple(hero->getexp()) + "/" + CUtil::bigNumberToSimple(needed));
        // The bar uses the raw numbers; the shortened strings above are for display and would be
        // too coarse to divide.
        clipBar(m_equipPage, "S_jy1", share(hero->getexp(), needed));
    }
    static const Line last[] = {{"Attack", 6},
                                {"Defence", 7},
                                {"Matk", 8},
                                {"Mdef", 9},
                                {"AbiPanel11", 13},
                                {"Tough", 15},
                                {"Been_attack_recover", 11},
                                {"Damage_recover", 12}};
    for (const Line& l : last) setLine(m_attrPage, l.key, value(l.type));
}

// Without a hero the last figure stays, both on screen and in m_shownFight. The value is stored
// even if neither text widget exists.
void CPlayerEquipAtrUI::SetFightingCapacity() {
    CHero* hero = currentHero();
    if (!hero) return;
    m_shownFight = hero->getnowFightPoint();
    const std::string text = SafeFormat("%d", m_shownFight);
    if (m_battlePoint) m_battlePoint->setText(text);
    if (m_attrFight) m_attrFight->setText(text);
}

// A duration of 0 means that no effect is running. Time goes on counting while the cell is hidden,
// but the removal waits for a frame in which the cell is visible.
void CPlayerEquipAtrUI::Update(float dt) {
    if (m_sfxDuration <= 0.f) return;
    m_sfxElapsed += dt;
    if (m_sfxElapsed < m_sfxDuration || !m_sfxCell || !m_sfxCell->isVisible()) return;
    // Reset before the removal, so the next frame returns at the first test.
    m_sfxDuration = 0.f;
    m_sfxElapsed = 0.f;
    auto drop = [](UI* cell) {
        if (UI* fx = child(cell, "item1")) cell->removeChildren(fx);
    };
    // m_sfxCell is dropped separately because it can be slot 10, which has no entry in m_cells.
    // The loop then clears effects left on other cells, as one timer serves them all.
    drop(m_sfxCell);
    for (UI* cell : m_cells) drop(cell);
}

// Sets the widget pointers to null without deleting the widgets here. Each null makes the matching
// guard in the other methods skip its work until load runs again.
void CPlayerEquipAtrUI::unInit() {
    m_equipPage = nullptr;
    m_model = nullptr;
    m_attrPage = nullptr;
    m_vigourText = nullptr;
    m_wholeSet = nullptr;
    m_root = nullptr;
    m_battlePoint = nullptr;
    m_attrFight = nullptr;
    m_curPanel = 0;
    ClearMasterTiTle();
    for (int n = 0; n < kCells; ++n)
        m_cells[n] = m_noEquip[n] = m_canEquip[n] = m_canChange[n] = m_canImprove[n] = m_canRaise[n] =
            nullptr;
    ClearAllSuitUIData();
    m_properties.clear();
    m_selectType = 0;
    m_sfxDuration = m_sfxElapsed = 0.f;
    m_sfxCell = nullptr;
    // The worn pieces are the world's: they go at its leave step, not with the window.
    m_bagEquips.clear();
}

void OnBtnPlayerEquipAbiUIQuit(UI*, void*) {
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    // Looked up by layout name and not through the panel's pointer; the tips and the bag page are
    // dealt with even when no root is found.
    UI* root = UIManager::Instance()->findUI(kRootLayout);
    CMasterTilTleTip::instance()->Show(nullptr, false, 0);
    if (root) CMainUIOpenCloseHandle::instance()->CloseUI(root);
    panel->ClearAllSuitUIData();
    OnEquipTipsCloseUp(nullptr, nullptr);
    // existing() can give null, so only a get-way window that is already there is closed.
    if (CGetEquipWayUI* way = CGetEquipWayUI::existing()) way->close();
    if (ItemPage* bag = ItemBag::instance()->getBagPage()) bag->show(false);
}

// Asks for fresh numbers on each tap, then switches at once without waiting for them. A null tab,
// or a tag other than 1, leads to the equipment page.
void selectPlayerAbiPanelType(UI* tab, void*) {
    sendPropertyQuery();
    const int page = tab && tab->getTag() == 1 ? 1 : 0;
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    panel->setCurPanelType(page);
    panel->UpdateBasePanel(page);
}

void onShowWing(UI*, void*) {
    CWingUI::Instace()->Show(true, WingPanelType_All);
}

// Storing must come first, because the redraw reads the list just stored. With a null message the
// redraw still runs, on the earlier list.
void pk::OnGS2U_HeroPropertyResult(pk::GS2U_HeroPropertyResult* msg) {
    CPlayerEquipAtrUI* panel = &CPlayerEquipAtrUI::object();
    panel->setPropertyValue(msg);
    panel->UpdatePlayerAbilityInfo();
    panel->UpdateMasterTiTle();
}

void pk::OnGS2U_KillValueChange(pk::GS2U_KillValueChange* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    hero->setPK_Kill_Value(msg->killValue);
    // Tested on each message, not just when the limit is crossed: going from 100 to 120 warns
    // again. The limit itself counts, so 100 in map 38 warns, while in map 39 no value does.
    if (msg->killValue >= kKillWarnValue && hero->getCurMap() != kKillForgivingMap)
        MessageTips::instance()->showMessageTips(CText::GetText(kKillWarnText));
}

void CPlayerEquipAtrUI::addMenuButtons() {
    // The action captures nothing and fetches the panel when it is pressed, so it holds no pointer
    // that could outlive a window.
    worldlife::addMenuButton(2, "CPlayerEquipAtrUI", [] {
        CPlayerEquipAtrUI::object().ShowMainUI(0);
        ItemBag::instance()->getBagPage()->show(true);
    });
}
