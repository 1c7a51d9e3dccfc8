// The maze event of the dark temple: its award lists, the NPC dialog "bgmg.ui", the enter
// panel "BGL_MainBack.ui", the in-map point banner "BGL_Massge.ui", the right door's flag, going
// home, the point ranking "BGL_JFMain.ui" and the reward panel "BGL_Pcpm.ui".
#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/StaminaCfg.h"
#include "common/TableColumns.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/WorldObject.h"
#include "game/Map/Map.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Mentor/shituUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

constexpr const char* kBanner = "BGL_Massge.ui";
constexpr const char* kReward = "BGL_Pcpm.ui";
constexpr const char* kRankList = "BGL_JFMain.ui";
constexpr const char* kEnter = "BGL_MainBack.ui";
constexpr const char* kNpc = "bgmg.ui";
constexpr const char* kRankRow = "BGL_JFList.ui";
constexpr const char* kRewardList = "BGL_PcpmList.ui";
// Indexed by floor minus one: the dialog's button tag 2 enters kFloors[1], map 3100, and standing
// on map 3150 claims the award of floor 3.
constexpr int kFloors[4] = {3050, 3100, 3150, 3200};
constexpr int kHomeMap = 7;

// Kept outside CExpActivity in one function-local static. The ranking stays here between the
// server's message and the panels that draw it, until uninitMaze() clears it.
struct MazeState {
    bool built = false;
    UI* roots[5] = {};  // banner, reward, rank list, enter, NPC dialog
    std::vector<MazeRankPoint> ranking;
};

MazeState& maze() {
    static MazeState state;
    return state;
}

// Same order as MazeState::roots. The two arrays are read with one index, so a panel moved in one
// must move in the other, and in each root(n) and load(n) call.
const char* const kLayouts[5] = {kBanner, kReward, kRankList, kEnter, kNpc};

// The result can be null, when a panel failed to load or was torn down, so callers test it before
// use.
UI* root(int i) {
    return panelroot::held(maze().roots[i], kLayouts[i]);
}

using panelroot::child;

constexpr auto tip = &showTextTip;

int currentMapId() {
    // Without a hero the answer is 0, which matches no entry of kFloors.
    CHero* hero = currentHero();
    return hero ? hero->getCurMap() : 0;
}

// Where ranges overlap the later row wins: with rows 1-10 and then 5-5, rank 5 gets the second
// row, while a first-match look-up would return the first.
const AwardData* lastHolding(const std::vector<AwardData>& rows, int rank) {
    const AwardData* found = nullptr;
    for (const AwardData& row : rows)
        if (row.rankmin <= rank && rank <= row.rankmax) found = &row;
    return found;
}

// An item icon in a slot, its tooltip on a click and the slot's quality frame.
void addImageToUI(UI* slot, int itemId, const std::string& text) {
    if (!slot) return;
    // The slot is emptied before the item is looked up, so an id with no item row leaves no old
    // icon behind. The text is still written in that case.
    slot->removeAllChildrenWithCleanup(true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (item) {
        if (UI* icon = panelroot::plainWidget("item", 64, 64, UIType_Plain)) {
            icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
            icon->setPosition(0, 0);
            // The callback data is the item row itself, not a copy, so the row has to outlive the
            // icon.
            icon->setEvent(TEventType_TouchEnded, &CshituUI::OnClickPrizeItemButton,
                           const_cast<ItemData*>(item));
            slot->addChild(icon);
        }
        drawQualityEffect(slot, item->quality);
    }
    slot->setText(text);
}

// An award icon of the enter panel or the rank list: a new widget at (2, 2) with its own
// quality frame, its tooltip on a click.
void addAwardIcon(UI* slot, int itemId) {
    if (!slot) return;
    slot->removeAllChildrenWithCleanup(true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    // Unlike addImageToUI(), this leaves the slot's text alone; an unknown id just leaves the slot
    // empty.
    if (!item) return;
    UI* icon = panelroot::plainWidget("item", 64, 64, UIType_Plain);
    if (!icon) return;
    icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
    icon->setPosition(2, 2);
    icon->setEvent(TEventType_TouchEnded, &CshituUI::OnClickPrizeItemButton, const_cast<ItemData*>(item));
    drawQualityEffect(icon, item->quality);
    slot->addChild(icon);
}

std::string twoDigits(int rank) {
    // Rank 7 becomes "07" and 10 stays "10"; zero and negative numbers are not padded.
    return rank >= 1 && rank <= 9 ? SafeFormat("0%d", rank) : SafeFormat("%d", rank);
}

using panelroot::bindTagged;
using panelroot::bindTouch;

// Declared ahead because initMaze() binds these handlers, while their bodies stand at the end in
// the reopened unnamed namespace.
void ClickNpcTalkOpenUI(UI* choice, void*);
void ClickNpcTalkCloseUI(UI*, void*);
void ClickEnterMap(UI*, void*);
void ClickCloseEnterMapUI(UI*, void*);
void ClickReturnhomeRank(UI*, void*);
void ClickOpenRewardRank(UI*, void*);
void ClickOpenPriceList(UI*, void*);
void ClickRewardClose(UI*, void*);
void ClickRankListClose(UI*, void*);

}  // namespace

// ---- award lists ----

int CExpActivity::awardListOf(int ranktype) {
    // The ranges have to agree with the branches of initAwardcfg(), which files the rows. What
    // falls through all three tests is 200-300 and 310-400, the overview: 309 gives 2, 310 gives 0
    // and 401 gives 3.
    if (ranktype <= 199) return 1;
    if (ranktype >= 301 && ranktype <= 309) return 2;
    if (ranktype >= 401) return 3;
    return 0;
}

const AwardData* CExpActivity::ownAward(int rank) const {
    const std::vector<AwardData>& rows = m_overview;
    if (const AwardData* row = lastHolding(rows, rank)) return row;
    // A rank outside all the overview ranges gets the row at index 6. With fewer than seven rows
    // the result is null, which setCurRewardPanel() shows as "x0".
    return rows.size() >= 7 ? &rows[6] : nullptr;
}

// ---- panels ----

void CExpActivity::initMaze() {
    MazeState& s = maze();
    // The awards come first because the reward panel below is filled from m_overview. If there is
    // no UI layer yet, the method returns with built still false, so the next show call tries
    // again.
    initMazeAwards();
    if (!UIManager::uiLayer()) return;
    UIManager* manager = UIManager::Instance();
    ImageCenter::instance()->LoadResource("Origin/wen/bgdg.wen");
    // Returns the panel already held, or loads it hidden. A null result makes the caller skip that
    // panel's bindings and the build goes on with the others.
    auto load = [&](int i, bool top, int z) -> UI* {
        if (UI* kept = root(i)) return kept;
        manager->dropRemovedRoot(kLayouts[i]);
        s.roots[i] = manager->loadUIOrNull(kLayouts[i], top, z);
        if (s.roots[i]) s.roots[i]->setVisible(false);
        return s.roots[i];
    };
    if (UI* banner = load(0, false, -1)) {
        bindTouch(banner, "button31", ClickOpenRewardRank);
        bindTouch(banner, "button32", ClickOpenPriceList);
        bindTouch(banner, "huicheng1", ClickReturnhomeRank);
    }
    if (UI* ranks = load(2, true, 0)) bindTouch(ranks, "CloseButton1", ClickRankListClose);
    if (UI* enter = load(3, true, 0)) {
        bindTouch(enter, "Button11", ClickEnterMap);
        bindTouch(enter, "Close", ClickCloseEnterMapUI);
        bindTouch(enter, "quanlan1", ClickOpenPriceList);
    }
    if (UI* reward = load(1, true, 0)) {
        bindTouch(reward, "CloseButton1", ClickRewardClose);
        if (auto* list = dynamic_cast<UIScrollView*>(child(reward, "null4"))) {
            list->SetScrollType(4);
            list->removeAllChildrenWithCleanup(true);
            list->SetEndSpace(350);
            if (UI* rows = list->loadChild(kRewardList)) {
                rows->setPosition(180, 280);
                // Fills at most seven places, fewer if the table is shorter. Widget names count
                // from 1 and the rows from 0, so null1 and GridBase1 show m_overview[0].
                for (int m = 1; m <= 7 && m <= static_cast<int>(m_overview.size()); ++m) {
                    const AwardData& a = m_overview[m - 1];
                    panelroot::setText(rows, SafeFormat("null%d", m), SafeFormat("x%d", a.count));
                    addImageToUI(child(rows, SafeFormat("GridBase%d", m)), a.item, "");
                }
            }
        }
    }
    if (UI* npc = load(4, true, 0)) {
        // The tag, not the number in the widget name, decides what a button does: 0 claims the
        // award of the present floor and 1 to 4 enter that floor. Note that mb_cj25 is floor 2 and
        // mb_cj23 floor 4.
        bindTagged(npc, "mb_cj21", ClickNpcTalkOpenUI, 0);
        bindTagged(npc, "mb_cj22", ClickNpcTalkOpenUI, 1);
        bindTagged(npc, "mb_cj25", ClickNpcTalkOpenUI, 2);
        bindTagged(npc, "mb_cj24", ClickNpcTalkOpenUI, 3);
        bindTagged(npc, "mb_cj23", ClickNpcTalkOpenUI, 4);
        bindTouch(npc, "CloseButton1", ClickNpcTalkCloseUI);
    }
    // Set even if some layout did not load, so the show methods do not retry the build until
    // uninitMaze() resets it.
    s.built = true;
}

void CExpActivity::uninitMaze() {
    MazeState& s = maze();
    if (root(0) && root(1)) {
        UIManager* manager = UIManager::Instance();
        for (int i = 0; i < 4; ++i) {
            UI* r = root(i);
            if (!r) continue;
            r->removeAllChildrenWithCleanup(true);
            // An emptied root left with the manager would be handed back to the next build as it
            // is, without its widgets.
            manager->removeUI(r);
            manager->dropRemovedRoot(kLayouts[i]);
        }
    }
    // The stored pointers are cleared after the loop above, which still needs them to find the
    // panels.
    for (UI*& r : s.roots) r = nullptr;
    s.ranking.clear();
    // With this false, the next show call runs initMaze() again.
    s.built = false;
    m_flagId = -1;
    // The next build reads the award table again.
    m_overview.clear();
    m_rankList.clear();
    m_guild.clear();
    m_awards.clear();
}

void CExpActivity::ShowNpcUI(bool on) {
    // The build is lazy and ignores the argument, so a call that only hides the dialog can build
    // the panels too.
    if (!maze().built) initMaze();
    UI* npc = root(4);
    if (!npc) return;
    // The button with tag 0, which claims the award, is hidden on map 3010.
    panelroot::setShown(npc, "mb_cj21", currentMapId() != 3010);
    npc->setVisible(on);
}

void CExpActivity::showEnterMapUI(bool on) {
    // The content is refreshed on every call, also when hiding. Handlers that only need to hide
    // the panel therefore set its visibility directly.
    if (!maze().built) initMaze();
    UI* enter = root(3);
    if (!enter) return;
    CHero* hero = currentHero();
    // Without a hero, or without a row for the hero's level, level is null and the experience
    // fields show 0.
    const GlobalVControlData* level =
        hero ? CGlobalVControlData::instance()->getData(hero->getLevel()) : nullptr;
    Variant* v = Variant::instance();
    for (int i = 1; i <= 4; ++i) {
        // Floors 1 to 4 read flags 24 to 27 of group 3. Exactly one of the two titles is shown for
        // each floor.
        const bool done = v->getPlayerVariantFlag(3, 23 + i) != 0;
        panelroot::setShown(enter, SafeFormat("title_ywc%d", i), done);
        panelroot::setShown(enter, SafeFormat("title_wwc%d", i), !done);
    }
    // All three fields get the same value.
    for (int i = 2; i <= 4; ++i)
        if (UI* w = child(enter, SafeFormat("null%d", i))) w->setText(level ? level->bagua_exp : 0);
    ImageCenter::instance()->LoadResource("Origin/wen/bgdg.wen");
    const std::vector<AwardData>& rows = m_overview;
    // Shows the first four overview rows in table order. A missing row passes item id 0, which
    // empties the slot unless the item table has such an id.
    for (int i = 1; i <= 4; ++i)
        addAwardIcon(child(enter, SafeFormat("ItemIocn%d", i)),
                     i <= static_cast<int>(rows.size()) ? rows[i - 1].item : 0);
    enter->setVisible(on);
}

void CExpActivity::showCurStateUI(bool on) {
    if (!maze().built) initMaze();
    if (UI* banner = root(0)) banner->setVisible(on);
}

void CExpActivity::setCurPoint(int points) {
    // Does not build the panels, so a call before initMaze() has no effect; OnGS2U_MozePointSelf
    // therefore shows the banner first. The points are also not written while there is no current
    // map.
    UI* banner = root(0);
    ActorManager* actors = ActorManager::current();
    if (!banner || !actors || !actors->getMap()) return;
    panelroot::setText(banner, "null21", actors->getMap()->getMapName());
    if (UI* w = child(banner, "null24")) w->setText(points);
}

void CExpActivity::createFlagEffect(const eng::Point& point) {
    // m_flagId holds a single id, so the old marker has to go before the new id overwrites it.
    ReleaseFlAgEffect();
    CObject* flag = CObject::node();
    // The marker takes a client actor id, never one of the server's.
    flag->setSpecificObject(point);
    m_flagId = flag->getActorID();
}

void CExpActivity::ReleaseFlAgEffect() {
    ActorManager* actors = ActorManager::current();
    // The id is reset only once an actor was really deleted. With no actor manager, or when the
    // actor is not found, m_flagId keeps its value.
    if (m_flagId == -1 || !actors || !actors->FindActor(m_flagId)) return;
    actors->DelActor(m_flagId);
    m_flagId = -1;
}

// ---- ranking and rewards ----

void CExpActivity::setRankListData(const std::vector<MazeRankPoint>& entries) {
    maze().ranking = entries;
    // Rank is the position in the list, whatever the entries carried: the first entry gets 1, the
    // tenth 10. The order of the given entries therefore decides the ranking.
    for (size_t i = 0; i < maze().ranking.size(); ++i) maze().ranking[i].rank = static_cast<int>(i) + 1;
}

void CExpActivity::flushRankListUI() {
    if (!maze().built) initMaze();
    UI* ranks = root(2);
    if (!ranks) return;
    if (auto* list = dynamic_cast<UIScrollView*>(child(ranks, "PanelBase31"))) {
        list->SetScrollType(4);
        list->resetStartPos();
        list->removeAllChildrenWithCleanup(true);
        std::vector<UI*> rows;
        // First pass: ten placeholder rows with dashes and the award for each place, so that
        // places nobody holds still show their prize. The second pass overwrites the rows that
        // have a player.
        for (int i = 0; i < 10; ++i) {
            UI* row = list->loadChild(kRankRow);
            // A row that fails to load ends the pass; rows then holds fewer than ten, and the
            // second pass is bounded by its size.
            if (!row) break;
            // Rows run downwards 70 apart: the first at 260, the second at 190, the tenth at -370.
            row->setPosition(0, 260 - 70 * i);
            panelroot::setText(row, "PlayerRank", twoDigits(i + 1));
            for (const char* name : {"PlayerName", "Fighting", "Jfen"}) panelroot::setText(row, name, "-");
            const AwardData* award = findRankPointItem(i + 1);
            addImageToUI(child(row, "GridBase1"), award ? award->item : 0, "");
            if (UI* w = child(row, "null1"))
                w->setText(award ? SafeFormat("x%d", award->count) : std::string());
            rows.push_back(row);
        }
        const std::vector<MazeRankPoint>& ranking = maze().ranking;
        for (size_t i = 0; i < ranking.size() && i < rows.size(); ++i) {
            const MazeRankPoint& e = ranking[i];
            UI* row = rows[i];
            panelroot::setText(row, "PlayerRank", twoDigits(e.rank));
            // The name is free text from a player, so it is escaped to keep its characters from
            // being read as rich text.
            panelroot::setText(row, "PlayerName", StringUtil::escapeRichText(e.name));
            if (UI* w = child(row, "Fighting")) w->setText(e.fightPower);
            if (UI* w = child(row, "Jfen")) w->setText(e.points);
            // A rank without an award row leaves the placeholder's slot and text unchanged.
            if (const AwardData* award = lastHolding(m_rankList, e.rank)) {
                addImageToUI(child(row, "GridBase1"), award->item, "");
                panelroot::setText(row, "null1", SafeFormat("x%d", award->count));
            }
        }
    }
    const std::vector<AwardData>& rows = m_rankList;
    // These four slots lie on the panel itself, not in the list, and show the first four rank-list
    // rows whatever the ranking holds.
    for (int i = 1; i <= 4; ++i)
        addAwardIcon(child(ranks, SafeFormat("GridBase%d", i)),
                     i <= static_cast<int>(rows.size()) ? rows[i - 1].item : 0);
    ranks->setVisible(true);
}

void CExpActivity::setFristThreeRank() {
    if (!maze().built) initMaze();
    UI* ranks = root(2);
    if (!ranks) return;
    const std::vector<MazeRankPoint>& ranking = maze().ranking;
    // Works from the stored ranking, so setRankListData() has to run first. With fewer than three
    // entries the remaining places keep what they showed before.
    for (int i = 1; i <= 3 && i <= static_cast<int>(ranking.size()); ++i) {
        const MazeRankPoint& e = ranking[i - 1];
        setPlayerAnim(child(ranks, SafeFormat("Player_Image%d", i)), 0, e.armour, e.weapon, e.camp, e.sex);
        if (UI* w = child(ranks, SafeFormat("null%d", i))) w->setText(e.fightPower);
        panelroot::setText(ranks, SafeFormat("TextName%d", i), StringUtil::escapeRichText(e.name));
        // The place number appears twice in this widget's name: second place is TextJF22.
        if (UI* w = child(ranks, SafeFormat("TextJF%d%d", i, i))) w->setText(e.points);
    }
}

void setPlayerAnim(UI* slot, int, int armour, int weapon, int camp, int sex) {
    if (!slot) return;
    UIData record;
    record.name = "PlayerEquipmentShow";
    record.type = UIType_Animation;
    record.width = 0;
    record.height = 0;
    auto* model = dynamic_cast<UIAnimation*>(record.createUI());
    // The old model is still in the slot here, so a failed creation leaves it standing.
    if (!model) return;
    slot->setIgnoreTouch(true);
    // Old models are removed before the new one is added. The new one is also called
    // PlayerEquipmentShow, so in the other order this search could find and remove it.
    for (const char* name : {"PlayerEquipmentShow", "MountShow", "ZOREquipmentShow"})
        if (UI* old = slot->findUI(name)) old->removeFromParentAndCleanup(true);
    slot->addChild(model);
    auto look = [](int itemId) {
        const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
        // An item id without a row falls back to sprite 1, so a player with no known armour or
        // weapon still gets a look.
        return item ? item->UseSpriteID : 1;
    };
    if (Animation* anim = model->getAnimation()) {
        anim->LoadASprite(camp, ACTORTYPE_PLAYER, sex, look(armour), true, nullptr, -1);
        anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, look(weapon), true, nullptr, -1);
        anim->SetCampAndSex(camp, sex);
        anim->setAnim(21, 0, -1, 0);
    }
    model->setScale(1.f);
    // Centred across the slot, so x is 100 in a slot 200 wide. Camp 3 uses a height of its own.
    model->setPosition(slot->getWidth() / 2, camp == 3 ? -1 : 20);
}

void CExpActivity::setCurRewardPanel(int rank, bool own) {
    if (!maze().built) initMaze();
    UI* reward = root(1);
    if (!reward) return;
    // These widgets make up the player's own result. With own false they are hidden and rank is
    // not used, which is why ClickOpenPriceList() can pass -1.
    for (const char* name :
         {"Npc_ChatText1", "null9", "GridBase4", "Item4", "Txt1", "null8", "null1", "null2", "null13"})
        panelroot::setShown(reward, name, own);
    if (own) {
        const AwardData* award = ownAward(rank);
        if (UI* w = child(reward, "Txt1")) w->setText(rank);
        addImageToUI(child(reward, "GridBase4"), award ? award->item : 0, "");
        panelroot::setText(reward, "Item4", SafeFormat("x%d", award ? award->count : 0));
    }
    reward->setVisible(true);
}

// ---- callbacks ----

namespace {

void ClickNpcTalkOpenUI(UI* choice, void*) {
    CExpActivity* event = CExpActivity::instance();
    const int tag = choice ? choice->getTag() : -1;
    if (tag == 0) {
        const int map = currentMapId();
        // Looks for the floor the hero stands on: map 3150 is the third entry, so awardKind is 3.
        // On a map outside kFloors nothing is sent.
        for (int floor = 1; floor <= 4; ++floor) {
            if (kFloors[floor - 1] != map) continue;
            pk::U2GS_DrewMozeAward draw;
            draw.awardKind = floor;
            draw.Send();
        }
    } else if (tag >= 1 && tag <= 4) {
        pk::U2GS_EnterMozeMap enter;
        enter.mapId = kFloors[tag - 1];
        enter.Send();
    }
    // The dialog closes after any choice, also when the tag matched nothing.
    event->ShowNpcUI(false);
}

void ClickNpcTalkCloseUI(UI*, void*) {
    CExpActivity::instance()->ShowNpcUI(false);
}

void ClickEnterMap(UI*, void*) {
    // Hides the panel at once, before the server has answered; a refusal comes back as a text tip
    // through OnGS2U_ResponseEnterTempleResult.
    if (UI* enter = root(3)) enter->setVisible(false);
    pk::U2GS_JoinMozeActive join;
    join.Send();
}

void ClickCloseEnterMapUI(UI*, void*) {
    if (UI* enter = root(3)) enter->setVisible(false);
}

void OnBtnToReturnHome(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // The map is read when the player answers, not when the box opened, so a map change in between
    // is taken into account.
    const int map = currentMapId();
    const MapSettingData* here = MapSettingCfg::instance()->getMapSettingCfgData(map);
    // No request goes out from a map without settings, from a map of type 2 or from map 39.
    if (!here || here->type == 2 || map == 39) return;
    const MapSettingData* home = MapSettingCfg::instance()->getMapSettingCfgData(kHomeMap);
    pk::U2GS_TransByWorldMap go;
    go.mapDataId = kHomeMap;
    // If the home map has no settings row, the request carries 0, 0 as the position.
    go.x = home ? home->initPosX : 0;
    go.y = home ? home->initPosY : 0;
    go.transType = 1;
    go.Send();
}

void ClickReturnhomeRank(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2909), MessageBoxUI::kYesNo,
                               OnBtnToReturnHome, nullptr, nullptr, 34);
}

void ClickOpenRewardRank(UI*, void*) {
    // Only sends the request; no panel is opened here.
    pk::U2GS_GetSpecRank ask;
    ask.rankType = 1;
    ask.Send();
}

void ClickOpenPriceList(UI*, void*) {
    CExpActivity::instance()->setCurRewardPanel(-1, false);
}

void ClickRewardClose(UI*, void*) {
    if (UI* reward = root(1)) reward->setVisible(false);
}

void ClickRankListClose(UI*, void*) {
    if (UI* ranks = root(2)) ranks->setVisible(false);
}

}  // namespace

// ---- messages ----

void pk::OnGS2U_DarkTempleActiveStart(pk::GS2U_DarkTempleActiveStart*) {
    // If there is no icon strip at this moment, the notice is dropped.
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->addIcon(Icon_DarkTemple, nullptr);
}

void pk::OnGS2U_ResponseEnterTempleResult(pk::GS2U_ResponseEnterTempleResult* msg) {
    if (!msg) return;
    // The cast turns a signed -1 into 255, -2 into 254 and -3 into 253, so the cases match whether
    // or not the field is signed. Other results show no tip.
    switch (static_cast<uint8_t>(msg->result)) {
        case 255:
            tip(3121);
            break;
        case 254:
            tip(3122);
            break;
        case 253:
            tip(3137);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_MozeTipsInfo(pk::GS2U_MozeTipsInfo* msg) {
    if (!msg) return;
    switch (msg->tipsType) {
        case 1:
            tip(2662);
            break;
        case 2:
            tip(2661);
            break;
        case -1:
            tip(2660);
            break;
        case -2:
            tip(2668);
            break;
        case -3:
            tip(3117);
            break;
        case -4:
            tip(3118);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_MozePointSelf(pk::GS2U_MozePointSelf* msg) {
    if (!msg) return;
    CExpActivity* event = CExpActivity::instance();
    // -1 means hide the banner, while 0 is a real score and is shown.
    if (msg->points == -1) {
        event->showCurStateUI(false);
        return;
    }
    event->showCurStateUI(true);
    event->setCurPoint(msg->points);
}

void pk::OnGS2U_MozeRightDoor(pk::GS2U_MozeRightDoor* msg) {
    if (!msg) return;
    CExpActivity* event = CExpActivity::instance();
    event->setSpecificMapId(msg->mapId);
    event->createFlagEffect(eng::Point(static_cast<float>(msg->x), static_cast<float>(msg->y)));
    Log::GetInstance()->info_out("maze door flag map=%d", msg->mapId);
}

void pk::OnGS2U_MozePointRank(pk::GS2U_MozePointRank* msg) {
    if (!msg) return;
    std::vector<MazeRankPoint> entries;
    // The rank field stays 0 here; setRankListData() numbers the entries by their order in the
    // message.
    for (const pk::mozePoint& p : msg->rankList) {
        MazeRankPoint e;
        e.name = p.name;
        e.fightPower = p.fightPower;
        e.points = p.points;
        e.playerId = p.playerId;
        e.camp = p.camp;
        e.sex = p.sex;
        e.weapon = p.weaponItemId;
        e.armour = p.coatItemId;
        entries.push_back(e);
    }
    CExpActivity* event = CExpActivity::instance();
    // Store before drawing: flushRankListUI() takes no entries and reads the stored ranking. A
    // first build inside it does not clear that ranking.
    event->setRankListData(entries);
    event->flushRankListUI();
}

void pk::OnGS2U_MozeAwardRank(pk::GS2U_MozeAwardRank* msg) {
    if (msg) CExpActivity::instance()->setCurRewardPanel(msg->myRank, true);
}
