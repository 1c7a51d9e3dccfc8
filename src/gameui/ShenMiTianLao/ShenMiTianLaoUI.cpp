/*
 * Runs the prison boss panel: tabs of boss maps, a card per map, the chosen map's details, and the
 * fight, sweep and purchase buttons. The server's reply stores the hero's last cleared map and
 * shows the panel; from it and the grouped map ids currentChallenge derives the next challenge,
 * which decides the open tabs and unlocked cards. Showing picks a tab, the tab builds its cards,
 * and the card of the current challenge is selected at once, which fills the details. A selected
 * map of -1 means that none can be fought.
 */
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/TitleCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace {

constexpr int kDefaultOpenLevel = 36;  // when the gameplay menu names no level for "shenmitianlao"
// Indexed by the number of challenges already bought: after two purchases the third is offered at
// 50. The figure only appears in the question; the request carries no price.
constexpr int kPrices[5] = {10, 30, 50, 80, 100};
// The distance between cards, used both to place them and to put the selection frame on them, so
// the two stay in line.
constexpr int kCardStep = 190;
constexpr int kChallengeGlowAnim = 21;

constexpr auto tip = &showTextTip;

using panelroot::child;

// Titles number their sequence from 1 and tabs count from 0: sequence 3 is tab 2. A map without a
// title gives -1.
int titleTab(int mapId) {
    const TitleData* title = CTitleCfg::instance()->getTitleDataByMapId(mapId);
    return title ? title->sequence - 1 : -1;
}

// Fills one reward slot. The old content goes first, so an id the item table does not know leaves
// the slot empty.
void putItem(UI* slot, int itemId) {
    if (!slot) return;
    slot->removeAllChildrenWithCleanup(true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) return;
    // The folder follows from the icon's file name: one containing "eq" anywhere is taken from the
    // equipment icons, any other from the item icons.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    const std::string path =
        SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", item->iconFile);
    // The sub-image is called "item" and shows the icon: it is made from the icon's path.
    UI* icon = slot->setSubImage(1, path);
    if (!icon) return;
    icon->setName("item");
    icon->setImageByFullPath(path, true);
    icon->setPosition((slot->getWidth() - icon->getWidth()) / 2, (slot->getHeight() - icon->getHeight()) / 2);
    icon->setIgnoreTouch(false);
    // The icon hands its own item record to the tooltip handler. The cast only fits the handler's
    // untyped data; the record still belongs to the item table.
    icon->setEvent(TEventType_TouchBegan, gShowShenMiTips, const_cast<ItemData*>(item));
    SetQualityAnim(icon, nullptr, item, 20, 1.0f, 1.0f);
}

void onFightConfirmed(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CShenMiTianLaoUI::instance()->FightBtn(ShenMiTianLaoFightBtn_Fight);
}

// The purchase is requested only after a yes to the price question of gBossChallengeCount.
void onBuyConfirmed(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CShenMiTianLaoUI::instance()->SendToBuyFightCount();
}

}  // namespace

UI* CShenMiTianLaoUI::getRoot() {
    if (!panelroot::held(m_root, kLayout)) {
        // The root went with the UI layer: its widgets did too.
        m_cards = m_describe = m_anim = m_frame = nullptr;
        for (UI*& p : m_pages) p = nullptr;
    }
    return m_root;
}

// Sorts the boss maps, ids 201 to 499, into their title's tab and skips those without a title.
// Within a tab they keep the table's order, which currentChallenge takes as the order of fighting.
void CShenMiTianLaoUI::LoadMapID() {
    m_groups.clear();
    for (const auto& [id, row] : MapSettingCfg::instance()->getMap()) {
        if (id < 201 || id > 499) continue;
        const int tab = titleTab(id);
        if (tab < 0) continue;
        m_groups[tab].push_back(id);
    }
}

// Turns the last cleared map m into the next one to fight. With tab 0 holding 201 and 202 and tab
// 1 holding 203: 0 gives 201, 201 gives 202, 202 gives 203, and 203 gives kAllCleared. A next tab
// without maps gives -1. When m belongs to no known group, out keeps the caller's value.
void CShenMiTianLaoUI::currentChallenge(const std::map<int, std::vector<int>>& groups, int m, int& out) {
    auto firstOf = [&](int tab) {
        auto it = groups.find(tab);
        return it == groups.end() || it->second.empty() ? -1 : it->second.front();
    };
    if (m == 0) {
        out = firstOf(0);
        return;
    }
    // Checked before the search below, which would look for a tab after the last one and report -1
    // instead of kAllCleared.
    if (!groups.empty() && !groups.rbegin()->second.empty() && m == groups.rbegin()->second.back()) {
        out = kAllCleared;
        return;
    }
    const int t = titleTab(m);
    auto it = groups.find(t);
    if (it == groups.end()) return;
    const std::vector<int>& ids = it->second;
    auto at = std::find(ids.begin(), ids.end(), m);
    if (at != ids.end() && at + 1 != ids.end()) {
        out = *(at + 1);
        return;
    }
    // The last map of a tab leads to the first of the next tab.
    out = firstOf(t + 1);
}

void CShenMiTianLaoUI::LoadCurMapID(int& out) const {
    CHero* hero = currentHero();
    if (!hero) return;
    currentChallenge(m_groups, hero->getcurBossMap(), out);
}

// The start value comes back when no challenge can be determined, for instance without a hero.
// SelectBossHead passes -1 so that no map then counts as unlocked.
int CShenMiTianLaoUI::currentMap(int start) const {
    int c = start;
    LoadCurMapID(c);
    return c;
}

// Gives the furthest tab that may be opened. With -1 or everything cleared it is the last one, so
// eight groups give tab 7.
void CShenMiTianLaoUI::LoadCurTagePage(int& out) const {
    const int c = currentMap(0);
    if (c == -1 || c == kAllCleared)
        out = static_cast<int>(m_groups.size()) - 1;
    else
        out = titleTab(c);
}

// Five challenges plus those bought, less those used, and not below 0: 2 bought and 4 used leave
// 3.
int CShenMiTianLaoUI::challengesLeft() {
    Variant* v = Variant::instance();
    return std::max(0, 5 + v->getPlayerVariant(kBoughtVariant) - v->getPlayerVariant(kUsedVariant));
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onPrisonBossCountsChanged() {
    // Asks for an existing panel, so that a change of the counts does not create one.
    if (CShenMiTianLaoUI* panel = CShenMiTianLaoUI::existing()) panel->UpdateCount();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CShenMiTianLaoUI::init() {
    g_listening.add(heroEvents().prisonBossCountsChanged, &onPrisonBossCountsChanged);
    m_initialised = true;
    // Done before the check for the UI layer, so the groups, and with them the current challenge,
    // are known even when no widgets can be built.
    LoadMapID();
    if (!UIManager::uiLayer()) return;
    m_root = panelroot::loadHidden(kLayout, true);
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    m_cards = child(m_root, "PanelBase22");
    m_describe = child(m_root, "PanelBase21");
    if (auto* list = dynamic_cast<UIScrollView*>(m_describe)) list->SetScrollType(4);
    for (int i = 0; i < 8; ++i) {
        m_pages[i] = child(m_root, SafeFormat("PageButton%d", i + 1));
        if (!m_pages[i]) continue;
        // The tag is the tab number, 0 to 7, which the touch handler gives to TabPage; the widget
        // names count from 1.
        m_pages[i]->setTag(i);
        m_pages[i]->setEvent(TEventType_TouchEnded, gShenMiTianLaoTabPageBtn, nullptr);
    }
    if (UI* b = child(m_root, "BtnFly")) {
        // This button and the sweep button share one handler, which tells them apart by the tag.
        b->setTag(ShenMiTianLaoFightBtn_Fight);
        b->setEvent(TEventType_TouchEnded, gShenMiTianLaoFightBtn, nullptr);
    }
    if (UI* b = child(m_root, "button_31")) {
        b->setTag(ShenMiTianLaoFightBtn_Sweep);
        b->setEvent(TEventType_TouchEnded, gShenMiTianLaoFightBtn, nullptr);
    }
    if (UI* b = child(m_root, "BtnClose"))
        b->setEvent(TEventType_TouchEnded, gShenMiTianLaoCloseBtn, nullptr);
    if (UI* b = child(m_root, "AddButton11"))
        b->setEvent(TEventType_TouchBegan, gBossChallengeCount, nullptr);
    for (int i = 1; i <= 6; ++i)
        if (UI* slot = child(m_root, SafeFormat("bonus%d", i)))
            slot->setEvent(TEventType_TouchBegan, gShowShenMiTips, nullptr);
    if (UI* help = child(m_root, "help1")) {
        help->setTag(2110);
        help->setEvent(TEventType_TouchBegan, SetHelpDesc, nullptr);
    }
    m_anim = child(m_root, "Anim");
}

// Drops the subscription first, then the groups and widget pointers, and unloads the head pictures
// still noted, in case the panel was not hidden before.
void CShenMiTianLaoUI::unInit() {
    g_listening.clear();
    m_groups.clear();
    m_root = m_anim = m_cards = m_describe = m_frame = nullptr;
    for (UI*& p : m_pages) p = nullptr;
    m_initialised = false;
    m_selectedMap = -1;
    ImageCenter* images = ImageCenter::instance();
    for (const std::string& path : m_heads) images->UnLoadResource(path.c_str());
    m_heads.clear();
}

// Only asks the server. The panel appears when OnGS2U_GetBOSSChallengeResult brings the hero's
// progress.
void CShenMiTianLaoUI::SendToOpenShenMiTianLao() {
    CHero* hero = currentHero();
    if (!hero) return;
    pk::U2GS_GetBOSSChallenge ask;
    ask.playerId = hero->getActorID();
    ask.Send();
}

// Showing always starts at the tab of the current challenge, not at the one last looked at. Hiding
// also releases the head pictures the cards had loaded.
void CShenMiTianLaoUI::ShowShenMiTianLaoUI(bool on) {
    UI* root = getRoot();
    if (!root) return;
    if (on) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        int tab = 0;
        LoadCurTagePage(tab);
        TabPage(tab);
        UpdateCount();
        Log::GetInstance()->info_out("prison boss panel shown map=%d", m_selectedMap);
        return;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(root);
    ImageCenter* images = ImageCenter::instance();
    for (const std::string& path : m_heads) images->UnLoadResource(path.c_str());
    // Emptied after unloading, so that unInit or a second hiding does not unload the same pictures
    // again.
    m_heads.clear();
    ClearText();
}

void CShenMiTianLaoUI::TabPage(ShenMiTianLaoBossType tab) {
    UpdateAnim();
    int current = 0;
    LoadCurTagePage(current);
    // A tab beyond the current challenge stays shut: with the challenge in tab 2, touching tab 4
    // only gives a message naming tab 2's caption.
    if (current < tab) {
        const std::string caption =
            current >= 0 && current < 8 && m_pages[current] ? m_pages[current]->getText() : std::string();
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2007).c_str(), caption, caption));
        return;
    }
    auto* cards = dynamic_cast<UIScrollView*>(m_cards);
    if (!getRoot() || !cards) return;
    for (int i = 0; i < 8; ++i)
        if (m_pages[i]) m_pages[i]->setDown(i == tab);
    cards->resetStartPos();
    cards->removeAllChildrenWithCleanup(true);
    // The frame was a child of the card list and went with the cards; the pointer must go too, or
    // SelectBossHead would move a destroyed widget.
    m_frame = nullptr;
    // Cleared before the cards are built, because LoadBossHead may select the current challenge
    // again.
    m_selectedMap = -1;
    LoadBossHead(tab);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

// Works in two steps: it first decides which tab buttons are seen and how they look, then builds
// the cards of the given tab from left to right. The cards stop at the first map without a
// settings row.
void CShenMiTianLaoUI::LoadBossHead(ShenMiTianLaoBossType tab) {
    const int c = currentMap(0);
    // The last open tab: with eight groups, -1 gives 7. When everything is cleared it is 8, one
    // past the last button, so that no button is drawn as the next locked one.
    int n = c == -1 ? static_cast<int>(m_groups.size()) - 1 : c == kAllCleared ? 8 : titleTab(c);
    n = std::min(n, 8);
    // Records the look of a tab even when its button is missing from the layout.
    auto look = [&](int i, const char* image) {
        m_pageLooks[i] = image;
        if (!m_pages[i]) return;
        m_pages[i]->setVisible(true);
        m_pages[i]->setImage(image, false);
    };
    for (int i = 0; i < 8; ++i) {
        m_pageLooks[i].clear();
        panelroot::setShown(m_pages[i], false);
    }
    for (int i = 0; i <= n && i < 8; ++i) {
        look(i, "PageButton.png");
        // The tab after the last open one is shown in its other look. With n at 2, buttons 0 to 2
        // look normal, 3 gets PageButton3.png and the rest stay hidden; with n at 7 there is no
        // button left to add.
        if (i <= 6 && i == n) look(i + 1, "PageButton3.png");
    }
    auto it = m_groups.find(tab);
    auto* cards = dynamic_cast<UIScrollView*>(m_cards);
    if (it == m_groups.end() || !cards) return;
    int x = 200;
    int index = 0;
    for (int id : it->second) {
        const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(id);
        if (!row) break;
        UI* card = cards->loadChild(kCardLayout);
        if (!card) break;
        // Maps up to the current challenge are unlocked, and -1 unlocks all of them: with the
        // challenge at 202, cards 201 and 202 are open and 203 is not. This relies on ids rising
        // in the order of fighting.
        const bool unlocked = c >= id || c == -1;
        if (UI* w = child(card, "null2")) {
            w->setText(SafeFormat("<C=255,233,143>%s", row->name));
            w->setVisible(unlocked);
        }
        if (UI* w = child(card, "null1")) {
            // Locked cards all show picture 50 in place of the boss's head, and their name and
            // figures are hidden.
            const std::string head = unlocked ? SafeFormat("Head/NpcHead/%d.png", row->headicon)
                                              : std::string("Head/NpcHead/50.png");
            w->setImageByFullPath(head, false);
            w->setPositionX(w->getPositionX() + 10, false);
            // Noted so that hiding the panel or unInit can unload it.
            m_heads.push_back(head);
        }
        panelroot::setShown(child(card, "AbiPanel11"), unlocked);
        // Marks the maps that lie before the current challenge, the cleared ones.
        panelroot::setShown(child(card, "title_tiaozhan1"), id < c);
        UI* select = child(card, "null7");
        if (select) {
            // The tag is the card's place in the row, from which the frame's position is worked
            // out; the map id travels separately in the 64-bit parameter.
            select->setTag(index);
            select->setParam64(id);
            select->setEvent(TEventType_TouchBegan, gShenMiTianLaoSelectBtn, nullptr);
        }
        if (UI* w = child(card, "null4")) {
            w->setText(SafeFormat("<C=84,255,0>%d", row->battleshow));
            w->setVisible(unlocked);
        }
        panelroot::setText(card, "null5", SafeFormat("%d", row->need_energy));
        if (UI* w = child(card, "null8")) {
            w->setVisible(unlocked);
            w->setAlign(33);
        }
        if (id == c && select) {
            // The challenge of the moment glows on its card.
            UIAnimation* glow = UIAnimation::node();
            glow->setName("qualityIcon");
            glow->setSize(190, 235);
            glow->init();
            glow->setPosition(-25, -15);
            glow->setIgnoreTouch(true);
            glow->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kChallengeGlowAnim, 1.f, -1, 0, 1);
            glow->setScale(1.25f, 1.25f);
            glow->setVisible(true);
            select->addChild(glow);
        }
        if (id == c) {
            // Scrolls when the card starts beyond the visible width: the fourth card stands at 200
            // + 3 * 190 = 770, so a list 760 wide is moved by -10.
            const int d = cards->getWidth() - x;
            if (d < 0) cards->setNoncePosX(d);
            // The current challenge is chosen without a tap. In the other tabs nothing is selected
            // until the player touches a card.
            SelectBossHead(select, id);
        }
        if (UI* w = child(card, "null6")) {
            // Difficulties 1 to 10 map to texts 2055 to 2064, so 3 gives 2057; anything else falls
            // back to text 0.
            const int nameText = row->difficulty >= 1 && row->difficulty <= 10 ? 2054 + row->difficulty : 0;
            const std::string name = CText::GetText(nameText);
            w->setText("<C=110,255,253>" + SafeFormat(CText::GetText(2011).c_str(), name, name));
            w->setVisible(unlocked);
        }
        card->setPosition(x, 0);
        x += kCardStep;
        ++index;
    }
}

// Moves the frame to the card, settles which map counts as chosen and refreshes every part of the
// panel that depends on it. The frame is made once per set of cards.
void CShenMiTianLaoUI::SelectBossHead(UI* button, int mapId) {
    if (!button || !m_cards) return;
    if (!m_frame) {
        m_frame = UI::node();
        m_frame->setImage("ItemSelect0.png", false);
        m_frame->setSize(190, 235);
        m_frame->setIgnoreTouch(true);
        m_cards->addChild(m_frame);
    }
    // The card's place alone decides the spot: the third card, tag 2, puts the frame at 390.
    m_frame->setPosition(kCardStep * button->getTag() + 10, 3);
    const int c = currentMap(-1);
    // A map beyond the current challenge may be touched and framed but is not chosen: with the
    // challenge at 203, touching 205 stores -1, and FightBtn then refuses. The updates below read
    // this value, so it has to be set first.
    m_selectedMap = c < mapId || mapId == -1 ? -1 : mapId;
    UpdateDecribe();
    UpdateItem();
    UpdateShouTong();
    UpdateCount();
    UpdateAnim();
}

// Shows the chosen map's description. The old text goes first, so with no map chosen the area
// stays blank.
void CShenMiTianLaoUI::UpdateDecribe() {
    if (!m_describe) return;
    m_describe->removeAllChildrenWithCleanup(true);
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(m_selectedMap);
    if (!row) return;
    UIText* text = UIText::initUITextWithString(row->descript, 20.f, eng::Size(280.f, 0.f), 17, true);
    if (!text) return;
    // Hangs the text from the top with a margin of 10: in an area 300 high, a text of 120 is
    // placed at 170.
    text->setPosition(10, m_describe->getHeight() - text->getHeight() - 10);
    m_describe->addChild(text);
}

// Fills the six drop slots from the map's settings and the three GridBase slots from the dungeon
// challenge table. Without a chosen map every id is 0, so earlier rewards do not linger.
void CShenMiTianLaoUI::UpdateItem() {
    UI* root = getRoot();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(m_selectedMap);
    const DungeonschallengeData* first =
        row ? CDungeonschallengeCfg::instance()->GetDungeonschallengeDataByMapId(m_selectedMap) : nullptr;
    const int drops[6] = {row ? row->DropItem1 : 0, row ? row->DropItem2 : 0, row ? row->DropItem3 : 0,
                          row ? row->DropItem4 : 0, row ? row->DropItem5 : 0, row ? row->DropItem6 : 0};
    for (int i = 1; i <= 6; ++i) putItem(child(root, SafeFormat("bonus%d", i)), drops[i - 1]);
    for (int i = 1; i <= 3; ++i)
        putItem(child(root, SafeFormat("GridBase%d", i)), first ? first->first_itemId[i - 1] : 0);
}

void CShenMiTianLaoUI::UpdateShouTong() {
    panelroot::setShown(child(getRoot(), "title_lingqu1"),
                        CLRCharacter::instance()->isShowTong(m_selectedMap));
}

// Shows the challenges left out of five, in green while there are some and in red at 0. It runs
// after a selection, after a purchase and when the hero reports changed counts.
void CShenMiTianLaoUI::UpdateCount() {
    UI* label = child(getRoot(), "null5");
    if (!label) return;
    const int left = challengesLeft();
    label->setText(SafeFormat(left > 0 ? "<C=0,255,0>%d</C>/5" : "<C=255,0,0>%d</C>/5", left));
}

void CShenMiTianLaoUI::UpdateAnim() {
    if (!m_anim || !getRoot()) return;
    // Emptied first, because each call adds two new parts; a map without a title leaves the place
    // empty.
    m_anim->removeAllChildrenWithCleanup(true);
    // The boss map's title: its picture and its number, both from the effect sprites.
    const TitleData* title = CTitleCfg::instance()->getTitleDataByMapId(m_selectedMap);
    if (!title) return;
    for (int anim : {title->icon, title->numberIcon}) {
        UIAnimation* part = UIAnimation::node();
        part->setType(7);
        part->init();
        part->setAnimationInfo(0, ACTORTYPE_OTHER_SFX, anim, 1.f, -1, 0, 1);
        m_anim->addChild(part);
    }
}

void CShenMiTianLaoUI::ClearText() {
    if (m_anim && getRoot()) m_anim->removeAllChildrenWithCleanup(true);
    if (UI* label = child(getRoot(), "null5")) label->setText("");
}

// Enters the chosen map once a map is chosen, a hero exists and the level suffices. Team
// membership and low life are dealt with earlier, in gShenMiTianLaoFightBtn. A sweep request is
// ignored here.
void CShenMiTianLaoUI::FightBtn(ShenMiTianLaoFightBtn which) {
    if (which != ShenMiTianLaoFightBtn_Fight) return;
    if (m_selectedMap == -1) {
        tip(1997);
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    const int menuLevel = mainPlayGuild::instance()->GetOpenLevel("shenmitianlao");
    // The menu's level wins; 0 means it names none, and 36 applies.
    const int openLevel = menuLevel != 0 ? menuLevel : kDefaultOpenLevel;
    if (hero->getLevel() < openLevel) {
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2467).c_str(), openLevel));
        return;
    }
    // Entering is requested first, then the copy map counts, and the panel closes without waiting
    // for either answer.
    pk::U2GS_EnterBOSSChallenge enter;
    enter.mapId = m_selectedMap;
    enter.Send();
    pk::U2GS_QueryMyCopyMapCD counts;
    counts.reserved = 0;
    counts.Send();
    ShowShenMiTianLaoUI(false);
}

void CShenMiTianLaoUI::SendToBuyFightCount() {
    // A purchase is possible only with four or fewer challenges left; with all five still there
    // the player gets a message instead.
    if (challengesLeft() > 4) {
        tip(2446);
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    pk::U2GS_AddBOSSChallengeCount ask;
    ask.playerId = hero->getActorID();
    ask.Send();
}

void gShenMiTianLaoTabPageBtn(UI* button, void*) {
    if (button) CShenMiTianLaoUI::instance()->TabPage(button->getTag());
}

// Serves both buttons. A sweep needs a chosen map and hands over to the sweep window; a fight
// passes the team and life checks before FightBtn runs.
void gShenMiTianLaoFightBtn(UI* button, void*) {
    if (!button) return;
    CShenMiTianLaoUI* panel = CShenMiTianLaoUI::instance();
    CHero* hero = currentHero();
    if (button->getTag() == ShenMiTianLaoFightBtn_Sweep) {
        const int map = panel->GetCurMap();
        if (map == -1) {
            tip(1997);
            return;
        }
        // Sweeping all on a prison-boss map sweeps the challenges left.
        if (map > 200 && map <= 499 && hero) CopyMapUI::instance()->SetRemainCount(panel->challengesLeft());
        CopyMapUI::instance()->setMapDataID(map);
        CWipeoutUI* sweep = CWipeoutUI::instance();
        sweep->init();
        sweep->wipeOutUIInit();
        sweep->update(MapSettingCfg::instance()->getMapSettingCfgData(map));
        sweep->showWipeOutUI(true);
        return;
    }
    if (!hero) return;
    // A hero in a team is asked to leave it first; the fight does not start from here in that
    // case.
    if (CTeam_logicCfg::Instance()->ChickMySelfInTeam()) {
        MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(1842), MessageBoxUI::kYesNo,
                                   gTTLeaveTeam, CText::GetText(665), CText::GetText(666), nullptr, nullptr,
                                   34);
        return;
    }
    // Life is a fraction: at 0.95 the fight starts at once, while at 0.9 or below the player must
    // confirm, and onFightConfirmed carries on.
    if (hero->getperlife() > 0.9f) {
        panel->FightBtn(ShenMiTianLaoFightBtn_Fight);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2108), MessageBoxUI::kYesNo,
                               onFightConfirmed, nullptr, nullptr, 34);
}

void gShenMiTianLaoCloseBtn(UI*, void*) {
    CShenMiTianLaoUI::instance()->ShowShenMiTianLaoUI(false);
}

void gShenMiTianLaoSelectBtn(UI* button, void*) {
    if (button) CShenMiTianLaoUI::instance()->SelectBossHead(button, static_cast<int>(button->getParam64()));
}

void gBossChallengeCount(UI*, void*) {
    const int bought = Variant::instance()->getPlayerVariant(CShenMiTianLaoUI::kBoughtVariant);
    // Keeps the index inside the five prices: after five purchases the player gets the limit
    // message and no question.
    if (bought < 0 || bought > 4) {
        tip(1787);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(2080).c_str(), kPrices[bought]),
                               MessageBoxUI::kYesNo, onBuyConfirmed, nullptr, nullptr, 34);
}

void gOpenShenMiTianLao(UI*, void*) {
    CShenMiTianLaoUI::instance()->SendToOpenShenMiTianLao();
}

void pk::OnGS2U_GetBOSSChallengeResult(pk::GS2U_GetBOSSChallengeResult* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    // Stored before the panel is shown, because the tab, the unlocked cards and the selection are
    // all worked out from this value.
    hero->setcurBossMap(msg->curBossMapId);
    CShenMiTianLaoUI::instance()->ShowShenMiTianLaoUI(true);
}

// Only result 0 touches the panel. The new count is read from the player's variants, not from this
// message. Result 9 gives the same message as the local limit in gBossChallengeCount, and codes
// not listed are ignored.
void pk::OnGS2U_AddBOSSChallengeCountResult(pk::GS2U_AddBOSSChallengeCountResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            CShenMiTianLaoUI::instance()->UpdateCount();
            break;
        case 1:
            tip(1747);
            break;
        case 7:
            tip(1748);
            break;
        case 9:
            tip(1787);
            break;
        default:
            break;
    }
}
