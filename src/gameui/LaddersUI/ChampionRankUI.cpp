// The ladder page: the player's record, the six targets with their models, the page buttons,
// the refresh lock and the purchases of extra fights and of the cool-down.
#include "gameui/LaddersUI/ChampionRankUI.h"

#include <algorithm>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TalismanCfg.h"
#include "common/WingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Actor/PlayerEvents.h"
#include "game/Actor/PlayerLook.h"
#include "game/Duel/DuelSides.h"
#include "gameui/HeadWearUI.h"
#include "gameui/LaddersUI/ChampionRankGift.h"
#include "gameui/LaddersUI/PlayerRankUI.h"
#include "gameui/LaddersUI/RankHistoryUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WingUI/WingUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

// Init adds the subscription and UnInit clears it, so no event arrives once the rows and the
// record have been freed.
ModelSubscriptions g_listening;  // what the page hears while it is built

// Plain function the event can hold; it forwards to the page object and drops the event when there
// is none.
void onLadderFighterLife(long long id, float fraction) {
    if (CChampionRankUI* ladder = CChampionRankUI::existing()) ladder->onFighterLife(id, fraction);
}

// Price of the next extra fight, indexed by how many were already bought: the first costs 5, the
// thirteenth (index 12) 150, the twentieth 800. GetFightMoney refuses indexes from 20 up, so the
// length here, the size of m_prices and that limit must change together.
constexpr int kPrices[20] = {5,  10,  15,  20,  30,  40,  50,  60,  70,  80,
                             90, 100, 150, 200, 250, 300, 400, 500, 600, 800};

// Gives 0 while no hero exists, so callers can compare ids without a null check.
long long heroId() {
    CHero* hero = currentHero();
    return hero ? hero->getActorID() : 0;
}

using panelroot::child;

void setText(UI* w, const std::string& text) {
    if (w) w->setText(text);
}

// Rank 0 is drawn as 2001 and other ranks as they are. This is for display only: the challenge
// requests send the raw rank.
int shownRank(int rank) {
    return rank == 0 ? 2001 : rank;
}

}  // namespace

// ---- the record ----

CChampionRankUI::MySelfInfo::MySelfInfo(UI* root) {
    Init(root);
}

// Binds null1 to null5 to m_text[0] to [4]: rank, panel value, fights left, cool-down, and the
// panel value again. A widget that is not found is tolerated, because setText and the visibility
// tests check for null.
void CChampionRankUI::MySelfInfo::Init(UI* root) {
    for (int i = 0; i < 5; ++i) m_text[i] = child(root, SafeFormat("null%d", i + 1));
}

// Keeps its own copy of the message, which the local changes below (countdown, bought fight,
// cleared cool-down) then edit until the next message replaces it.
void CChampionRankUI::MySelfInfo::SetInfo(const pk::GS2U_MyLaddersInfo* msg) {
    if (!msg) return;
    m_info = *msg;
    UpdateInfo();
}

// Green while at least one fight is left, red from zero down. With 2 bought and 12 used,
// fightsLeft gives 2 - 12 + 10 = 0, drawn in red.
void CChampionRankUI::MySelfInfo::drawFightsLeft() {
    const int left = fightsLeft();
    setText(m_text[2], SafeFormat(left > 0 ? "<C=0,255,0>%d" : "<C=255,0,0>%d", left));
}

void CChampionRankUI::MySelfInfo::UpdateInfo() {
    setText(m_text[0], SafeFormat("%d", shownRank(m_info.rank)));
    setText(m_text[1], SafeFormat("%d", m_info.panelValue));
    drawFightsLeft();
    setText(m_text[3], IntToTime(m_info.cooldownSeconds));
    setText(m_text[4], SafeFormat("%d", m_info.panelValue));
    // The float copy carries the fractions of a second between frames. Subtracting a frame's time
    // from the whole-second field directly would lose a full second on each frame.
    m_countdown = static_cast<float>(m_info.cooldownSeconds);
}

// Time is taken off only while the cool-down text is visible and seconds remain. The cast cuts the
// fraction: from 90, a frame of 0.02 s leaves 89.98 and shows 89, and the display reaches 0 once
// less than one second is left.
void CChampionRankUI::MySelfInfo::Update(float dt) {
    if (m_info.cooldownSeconds <= 0 || !m_text[3] || !m_text[3]->isVisible()) return;
    m_countdown -= dt;
    m_info.cooldownSeconds = std::max(0, static_cast<int>(m_countdown));
    setText(m_text[3], IntToTime(m_info.cooldownSeconds));
}

// Clears the seconds and the flag together, since the flag picks the colour of the time.
// UpdateInfo then redraws the record and also sets the running countdown to 0.
void CChampionRankUI::MySelfInfo::ClearCDTime() {
    m_info.cooldownSeconds = 0;
    m_info.inCoolDown = 0;
    UpdateInfo();
}

// The count rises even when its text is hidden or missing; only the drawing is skipped. The next
// price rises with it, because GetFightMoney reads the same field.
void CChampionRankUI::MySelfInfo::AddFightCount() {
    ++m_info.fightsBought;
    if (m_text[2] && m_text[2]->isVisible()) drawFightsLeft();
}

// Formats as HH:MM:SS with leading zeros: 3725 gives 1 h, 2 min, 5 s, so "01:02:05". The colour
// follows the inCoolDown flag and not the seconds: red when it is set, green otherwise.
std::string CChampionRankUI::MySelfInfo::IntToTime(int s) const {
    const int h = s / 3600, m = (s - 3600 * h) / 60, r = s - 3600 * h - 60 * m;
    std::string t = SafeFormat(h > 9 ? "%d:" : "0%d:", h) + SafeFormat(m > 9 ? "%d:" : "0%d:", m) +
                    SafeFormat(r > 9 ? "%d" : "0%d", r);
    return (m_info.inCoolDown ? "<C=255,0,0>" : "<C=0,255,0>") + t + "</C>";
}

// ---- a target row ----

CChampionRankUI::ChallengeRankPlayerInfo::ChallengeRankPlayerInfo(UI* root, int index) {
    Init(root, index);
}

// The index runs from 1, as in the widget names, while the button's tag runs from 0, as row()
// expects. Mixing the two would pick the neighbouring target.
void CChampionRankUI::ChallengeRankPlayerInfo::Init(UI* root, int index) {
    m_index = index;
    if (root) root->setVisible(false);
    m_rank = child(root, SafeFormat("rank%d", index));
    m_fight = child(root, SafeFormat("Fight%d", index));
    m_pic = child(root, SafeFormat("PlayerPic%d", index));
    m_name = child(root, SafeFormat("name%d", index));
    m_challenge = child(root, SafeFormat("title_huangjintiaozhan%d", index));
    for (UI* w : {m_name, m_fight, m_rank})
        if (w) w->setIgnoreTouch(true);
    // No target yet, so the data is null and onLookInfo ignores the tap.
    if (m_pic) m_pic->setEvent(TEventType_TouchEnded, &onLookInfo, nullptr);
    if (m_challenge) {
        m_challenge->setTag(index - 1);
        m_challenge->setEvent(TEventType_TouchBegan, &gChampionFightUIBtn, nullptr);
        // An empty slot offers nobody to challenge: the button waits for a target.
        m_challenge->setVisible(false);
    }
}

// The caller passes an element of a temporary list, so the row copies it. The tap handler gets the
// address of that member copy, which stays valid as long as the row lives and shows the latest
// target at each tap.
void CChampionRankUI::ChallengeRankPlayerInfo::SetInfo(const pk::TargetLaddersInfo& info) {
    m_info = info;
    m_has = true;
    if (m_pic) m_pic->setEvent(TEventType_TouchEnded, &onLookInfo, &m_info);
    UpdateInfo();
}

void CChampionRankUI::ChallengeRankPlayerInfo::Clear() {
    // A shorter list than six leaves the rest of the rows empty: no texts, no figure, no button.
    RemoveAmination();
    m_info = pk::TargetLaddersInfo{};
    m_has = false;
    // Takes the address of m_info back from the handler, so a tap on an empty row asks for nobody.
    if (m_pic) m_pic->setEvent(TEventType_TouchEnded, &onLookInfo, nullptr);
    for (UI* w : {m_rank, m_fight, m_name}) setText(w, "");
    if (m_challenge) m_challenge->setVisible(false);
}

// Draws the row from m_info. When the target is the hero himself, the texts turn green and the
// fight power comes from the live hero instead of the message.
void CChampionRankUI::ChallengeRankPlayerInfo::UpdateInfo() {
    CHero* hero = currentHero();
    const bool own = hero && hero->getActorID() == m_info.playerId;
    const std::string mark = own ? "<C=0,255,0>" : "";
    setText(m_rank, mark + SafeFormat(CText::GetText(1809).c_str(), shownRank(m_info.rank)));
    // Two server figures: their sum may not fit an int.
    const long long power = own ? static_cast<long long>(hero->getnowFightPoint()) + hero->getzorBattlePoint()
                                : m_info.fightPower;
    // Aligned before the text: the text takes the alignment when it is set, so the first list
    // and a refreshed one draw alike.
    if (m_fight) m_fight->setAlign(1);
    setText(m_fight, SafeFormat("<C=255,0,0>%d</C>", power));
    // The name is player text, so its markup is escaped before drawing. The colour mark is put in
    // front afterwards, otherwise it would be escaped too.
    setText(m_name, mark + StringUtil::escapeRichText(m_info.name));
    // Nobody challenges himself: the hero's own row offers no button.
    if (m_challenge) m_challenge->setVisible(!own);
    LoadAnimation();
}

// Builds the figure in layers: body, weapon, wing, headwear. The old figure goes first, so a row
// never holds two. For the hero's own row the looks come from his live equipment and panels, for
// others from the message.
void CChampionRankUI::ChallengeRankPlayerInfo::LoadAnimation() {
    RemoveAmination();
    if (!m_pic) return;
    UIData rec;
    rec.type = UIType_Animation;
    rec.name = "UIAnimation";
    auto* widget = dynamic_cast<UIAnimation*>(rec.createUI());
    if (!widget) return;
    widget->Top();
    CHero* hero = currentHero();
    const bool own = hero && hero->getActorID() == m_info.playerId;
    const int camp = own ? hero->getCamp() : m_info.camp;
    const int sex = own ? hero->getSex() : m_info.sex;
    // Look 1 stands in when the item is not in the table or has no positive sprite id, so the body
    // layer still has a look to load.
    auto itemLook = [](int itemId) {
        const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
        return row && row->UseSpriteID > 0 ? row->UseSpriteID : 1;
    };
    // The hero's worn equipment, 1 for an empty slot.
    auto wornLook = [](int slot) {
        const int look = world::heroEquipLook(slot);
        return look > 0 ? look : 1;
    };
    // From kArtifactLookLevel on, the artifact's look replaces the weapon's. The level comes from
    // the hero's own wing data or, for others, from shenQiLevel.
    const WingBaseData* artifact = CChibangCfg::instance()->getArtifactWingData(camp);
    bool artifactLook = false;
    if (own) {
        const WingServerData* owned = CWingUI::registry()->findWingData(CChibangCfg::artifactWingId(camp));
        artifactLook = owned && owned->level >= kArtifactLookLevel;
    } else {
        artifactLook = m_info.shenQiLevel >= kArtifactLookLevel;
    }
    const int body = own ? wornLook(2) : itemLook(m_info.coatId);
    // An artifact look without a table row gives -1, and the weapon layer is then left out by the
    // test below.
    const int weapon = artifactLook ? (artifact ? artifact->chibang_waiguan : -1)
                       : own        ? wornLook(0)
                                    : itemLook(m_info.weaponId);
    if (Animation* anim = widget->getAnimation()) {
        anim->LoadASprite(camp, ACTORTYPE_PLAYER, sex, body, false, nullptr, -1);
        if (weapon > 0) anim->LoadASprite(camp, ACTORTYPE_WEAPON, sex, weapon, false, nullptr, -1);
        if (own)
            anim->SetHostEventHandler(heroAnimaHost());
        else
            anim->SetCampAndSex(camp, sex);
        anim->setAnim(21, 0, -1, 0);
        // The wing: the gem look once the row's gems and level reach the wing's top.
        const int wingId = own ? CWingUI::registry()->getEquipWingID() : m_info.wingType;
        // For the hero, the wing's table row is looked up only when his own wing record exists.
        // The block below relies on this when it reads ownedWing->level without a check.
        const WingServerData* ownedWing = own ? CWingUI::registry()->findWingData(wingId) : nullptr;
        const WingBaseData* wing =
            (!own || ownedWing) ? CChibangCfg::instance()->getWingBaseCfgData(wingId) : nullptr;
        if (wing) {
            // Both limits must be met: top gems on a wing below its highest level still show the
            // plain look.
            const bool gems =
                m_info.wingGemLevel >= wing->baoshitest_max && m_info.wingLevel >= wing->ambit_max;
            anim->LoadASprite(gems ? wing->chibang_baoshiwaiguan : wing->chibang_waiguan, ACTORTYPE_WING, sex,
                              1, false, nullptr, -1);
            const int level = own ? ownedWing->level : m_info.wingLevel;
            if (const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, level))
                anim->setWingScale(lv->showscale);
        }
        // Level -1 means no headwear and skips the table lookup. The layer is still loaded, with
        // look 0, when no row is found.
        int headId = m_info.headwearId, headLevel = m_info.headwearLevel;
        if (own) {
            headId = CHeadWearUI::object().getEquipHead();
            const pk::Clothes* worn = CHeadWearUI::object().getHeadServerData(headId);
            headLevel = worn ? worn->level : -1;
        }
        const HeadWearData* head =
            headLevel >= 0 ? CTouShiCfg::instance()->getTouShiData(camp, headId, headLevel) : nullptr;
        anim->LoadASprite(camp, ACTORTYPE_HEADWEAR, sex, head ? head->mod : 0, false, nullptr, -1);
    }
    // The picture becomes the figure's parent; m_model only remembers which child RemoveAmination
    // has to take out.
    m_pic->addChild(widget, 1);
    widget->setPosition(widget->getPositionX() + 30, widget->getPositionY());
    m_model = widget;
}

// Can be called repeatedly: the pointer is nulled after removal, so a second call does nothing.
void CChampionRankUI::ChallengeRankPlayerInfo::RemoveAmination() {
    if (m_model && m_pic) m_pic->removeChild(m_model, true);
    m_model = nullptr;
}

// First request of a challenge, asking whether this target may be fought. It sends the id with the
// rank the row was listed at, so both come from the same list.
void CChampionRankUI::ChallengeRankPlayerInfo::SendToFight() {
    pk::U2GS_LadderstCanChallenge ask;
    ask.targetId = m_info.playerId;
    ask.targetRank = m_info.rank;
    ask.Send();
    Log::GetInstance()->info_out("ladder: challenge sent to %lld rank %d",
                                 static_cast<long long>(m_info.playerId), static_cast<int>(m_info.rank));
}

// Second request, with the same id and rank as SendToFight but a different message; it is dropped
// when there is no hero.
void CChampionRankUI::ChallengeRankPlayerInfo::SendToFightReady() {
    if (!currentHero()) return;
    pk::U2GS_LadderstChallengeReady ask;
    ask.targetId = m_info.playerId;
    ask.targetRank = m_info.rank;
    ask.Send();
}

// ---- the page ----

CChampionRankUI::~CChampionRankUI() {
    delete m_myself;
    for (ChallengeRankPlayerInfo*& r : m_rows) delete r;
}

// Any index outside 0 to 5 gives null, including the -1 that m_selected holds while no target is
// chosen.
CChampionRankUI::ChallengeRankPlayerInfo* CChampionRankUI::row(int index) const {
    return index >= 0 && index < kRows ? m_rows[index] : nullptr;
}

// Needs the arena hub to be loaded already, because the page is placed inside its PanelBase31. If
// the hub, the holder or the layout is missing, it returns with m_initialised still false, and the
// next OpenChampionRankUI tries again.
void CChampionRankUI::Init() {
    UI* hub = UIManager::Instance()->findUI("wulindashi_base.ui");
    UI* holder = child(hub, "PanelBase31");
    if (!holder) return;
    holder->setIgnoreTouch(false);
    UI* root = holder->loadChild("wulindashi_rank2.ui");
    if (!root) return;
    m_initialised = true;
    m_root = root;
    // Subscribed only after the layout has loaded, so a failed build leaves nothing listening.
    g_listening.add(playerEvents().ladderFighterLife, &onLadderFighterLife);
    root->setVisible(false);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Point at = holder->getRealPos();
    // A child's position counts from its parent, so the holder's place on screen is subtracted to
    // reach the window's centre. With a window 1000 wide and the holder at x 120, the page gets x
    // 380.
    root->setPosition(win.width / 2 - at.x, win.height / 2 - at.y);
    for (int i = 1; i <= 8; ++i) {
        UI* b = root->findUI(SafeFormat("button%d", i));
        m_buttons[i - 1] = b;
        if (!b) continue;
        // The tags 1 to 8 are the case numbers of ChampionRankBtnFun.
        b->setTag(i);
        b->setEvent(TEventType_TouchBegan, &gChampionRankUIBtn, nullptr);
    }
    // The record and the rows are freed before being made anew, so a repeated Init does not leak
    // them.
    delete m_myself;
    m_myself = new MySelfInfo(root);
    for (int i = 0; i < kRows; ++i) {
        delete m_rows[i];
        m_rows[i] = new ChallengeRankPlayerInfo(root, i + 1);
    }
    m_rules = UIManager::Instance()->loadUIOrNull("TTguizeshuoming.ui", true, 0);
    if (m_rules) {
        m_rules->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rules, 2, false);
        if (UI* close = m_rules->findUI("CloseButton1"))
            close->setEvent(TEventType_TouchBegan, &gCloseRankRulesPanel, nullptr);
        std::copy(std::begin(kPrices), std::end(kPrices), m_prices);
        LadderDuelState::get().reset();
    }
}

// Shows the page at once and asks the server for fresh data; the texts change when the answers
// reach ShowMySelfInfo and ShowTargetLaddersInfo.
void CChampionRankUI::OpenChampionRankUI() {
    if (!m_initialised) Init();
    if (!m_root) return;
    m_root->Top();
    m_root->setVisible(true);
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersInit ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

// The figures are removed while the rows keep their target data; reopening requests the list
// again, and that rebuilds them. The refresh lock is lifted too, and its timer needs no reset
// because the next refresh restarts it.
void CChampionRankUI::CloseChampionRankUI() {
    if (!m_root) return;
    ClearAnimation();
    m_root->setVisible(false);
    m_refreshLock = false;
}

// The object outlives the page, so whatever points into the page or belongs to one showing must be
// reset here by hand. The record and rows are owned and deleted; the widget pointers are only
// dropped. Clearing m_initialised lets the next opening build again.
void CChampionRankUI::UnInit() {
    g_listening.clear();
    delete m_myself;
    m_myself = nullptr;
    for (ChallengeRankPlayerInfo*& r : m_rows) {
        delete r;
        r = nullptr;
    }
    m_root = m_rules = nullptr;
    std::fill(std::begin(m_buttons), std::end(m_buttons), nullptr);
    m_endPanel = m_rankChange = m_startImage = m_enemyHp = m_myHp = nullptr;
    // The effects belong to the scene's list, which the world's teardown empties.
    m_myMount = m_enemyMount = nullptr;
    m_initialised = false;
    m_refreshLock = false;
    m_refreshTimer = 0;
    m_startRunning = false;
    m_endRunning = false;
    // The chosen target was a row of the list just freed.
    m_selected = -1;
}

// Runs whether or not the page is built, hence the null check. The refresh lock opens once more
// than kRefreshSeconds have passed, and the duel's timers advance on every call.
void CChampionRankUI::update(float dt) {
    if (m_myself) m_myself->Update(dt);
    if (m_refreshLock) {
        m_refreshTimer += dt;
        if (m_refreshTimer > kRefreshSeconds) {
            m_refreshLock = false;
            m_refreshTimer = 0;
        }
    }
    UpdatePerSecond(dt);
    UpdateBuff(dt);
}

void CChampionRankUI::ShowMySelfInfo(const pk::GS2U_MyLaddersInfo* msg) {
    if (!msg || !m_initialised || !m_myself) return;
    m_myself->SetInfo(msg);
}

// Orders by ascending rank with the hero's own entry last, whatever its rank: ranks 5, 3 (own) and
// 1 become 1, 5, 3.
bool gSortTarget(const pk::TargetLaddersInfo& a, const pk::TargetLaddersInfo& b) {
    const long long own = heroId();
    if (a.playerId == own) return false;
    if (b.playerId == own) return true;
    return a.rank < b.rank;
}

void CChampionRankUI::ShowTargetLaddersInfo(const pk::GS2U_TargetLaddersInfo* msg) {
    if (!msg || !currentHero()) return;
    ClearAnimation();
    // Sorting needs a copy, as the message is read-only.
    std::vector<pk::TargetLaddersInfo> list = msg->targets;
    // A stable sort keeps the server's order among equals (the comparison is not a strict
    // order when the hero's own entry meets itself).
    std::stable_sort(list.begin(), list.end(), gSortTarget);
    // Walks the rows and not the list: with four targets the last two rows are cleared, and
    // entries beyond six are not shown. Because sorting comes first, the hero's own entry is the
    // first to drop off a list that is too long.
    for (int i = 0; i < kRows; ++i) {
        if (!m_rows[i]) continue;
        if (i < static_cast<int>(list.size()))
            m_rows[i]->SetInfo(list[static_cast<size_t>(i)]);
        else
            m_rows[i]->Clear();
    }
    Log::GetInstance()->info_out("ladder: %zu target(s) shown", list.size());
}

void CChampionRankUI::ClearAnimation() {
    for (ChallengeRankPlayerInfo* r : m_rows)
        if (r) r->RemoveAmination();
}

// Buttons 3 and 4 only open a confirmation box; the purchase request goes out after a Yes.
void CChampionRankUI::ChampionRankBtnFun(int tag) {
    switch (tag) {
        case 1:
            CPlayerRankUI::instance()->ShowPlayerRankUI(true);
            break;
        case 2:
            CShop::instance()->ShowShopUI(true);
            CShop::instance()->SwichTabelPage(ShopTagPagType_Honor);
            break;
        case 3:
            AddFightCount();
            break;
        case 4:
            ClearCDTime();
            break;
        case 5:
            ShowRankRulesUI(true);
            break;
        case 6:
            CChampionRankGift::Instance()->ShowChampionRankGiftUI(true);
            break;
        case 7:
            OpenHistoryRecord();
            break;
        case 8:
            SendToReFreshPanel();
            break;
        default:
            break;
    }
}

void CChampionRankUI::tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Sends the same request as opening the page, but at most once per lock period. While locked, a
// tip tells the seconds left, cut to whole ones: 1.5 s after a refresh, 5 - 1.5 = 3.5 shows 3.
void CChampionRankUI::SendToReFreshPanel() {
    CHero* hero = currentHero();
    if (!hero) return;
    if (m_refreshLock) {
        const int left = std::max(0, static_cast<int>(kRefreshSeconds - m_refreshTimer));
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2437).c_str(), left));
        return;
    }
    pk::U2GS_LaddersInit ask;
    ask.playerId = hero->getActorID();
    ask.Send();
    m_refreshLock = true;
    m_refreshTimer = 0;
}

void CChampionRankUI::ShowRankRulesUI(bool show) {
    if (!m_rules) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_rules);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_rules);
}

void CChampionRankUI::OpenHistoryRecord() {
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersHistory ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

// Negative results are codes, not prices: -1 for an invalid count, -2 when all 20 extra fights are
// bought. Callers must test for them before showing the value. Without a record the count is taken
// as 0.
int CChampionRankUI::GetFightMoney() const {
    const int bought = m_myself ? m_myself->info().fightsBought : 0;
    if (bought < 0) return -1;
    if (bought >= 20) return -2;
    return m_prices[bought];
}

// One unit of price per started minute: 60 s cost 1, 61 s cost 2, and 0 s cost nothing.
int CChampionRankUI::GetTimeMoney() const {
    const int s = m_myself ? m_myself->info().cooldownSeconds : 0;
    return s / 60 + (s % 60 > 0 ? 1 : 0);
}

// Only asks the player. The price appears in the box's text and is not part of the request, which
// carries just the player's id.
void CChampionRankUI::AddFightCount() {
    if (!currentHero()) return;
    const int price = GetFightMoney();
    if (price == -1) return;
    if (price == -2) {
        tip(1787);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(929), SafeFormat(CText::GetText(1752).c_str(), price),
                               MessageBoxUI::kYesNo, &gChampionAddFightCount, CText::GetText(665),
                               CText::GetText(666), nullptr, nullptr, 34);
}

// Opens the confirmation box and leaves the cool-down untouched; the shown record is cleared
// separately, through ClearMySelfInfoCDTime.
void CChampionRankUI::ClearCDTime() {
    if (!currentHero()) return;
    MessageBoxUI::UIMessageBox(CText::GetText(929), SafeFormat(CText::GetText(1751).c_str(), GetTimeMoney()),
                               MessageBoxUI::kYesNo, &gChampionClearTime, CText::GetText(665),
                               CText::GetText(666), nullptr, nullptr, 34);
}

// Sends the request without touching the local count, which AddMySelfInfoFightCount raises.
void CChampionRankUI::SendToAddFightCount() {
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersAddFightCount ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

void CChampionRankUI::SendToClearTime() {
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersClearTime ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

// Without a built page there is no record to change, and the call does nothing.
void CChampionRankUI::ClearMySelfInfoCDTime() {
    if (m_myself) m_myself->ClearCDTime();
}

void CChampionRankUI::AddMySelfInfoFightCount() {
    if (m_myself) m_myself->AddFightCount();
}

// ---- callbacks ----

void gChampionRankUIBtn(UI* widget, void*) {
    if (widget) CChampionRankUI::Instance()->ChampionRankBtnFun(widget->getTag());
}

void gCloseRankRulesPanel(UI*, void*) {
    CChampionRankUI::Instance()->ShowRankRulesUI(false);
}

// The hero is checked again, because he may be gone by the time the box is answered.
void gChampionAddFightCount(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes && currentHero()) CChampionRankUI::Instance()->SendToAddFightCount();
}

void gChampionClearTime(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes && currentHero()) CChampionRankUI::Instance()->SendToClearTime();
}

// The data is the address of the row's m_info, or null for an empty row. Ids up to 2000 are
// ignored as well: 2000 does nothing, 2001 asks for the player's look.
void onLookInfo(UI*, void* data) {
    const auto* target = static_cast<const pk::TargetLaddersInfo*>(data);
    if (!target || target->playerId <= 2000) return;
    askPlayerLook(target->playerId, 1);
}

void gCloseTianTiHistroy(UI*, void*) {
    RankHistoryUI::instance()->ShowRankHistoryUI(false, nullptr);
}
