// The kung-fu master contest page: building the page and its windows, the seats and their
// models, worship and entry, the reward choice, the registration and the statues.
#include "gameui/ChampionUI/ChampionUI.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/TalismanCfg.h"
#include "common/TitleCfg.h"
#include "common/Variant.h"
#include "common/WingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/HeroEvents.h"
#include "game/Map/Routing.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChampionUI/ContestParts.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/Animation.h"

namespace {

// NPC sprites for ranks nobody holds, indexed by position from 0: position 1, the second rank,
// stands as sprite 9.
constexpr int kVacantSprites[ChampionUI::kSeats] = {1, 9, 7, 6, 8};
constexpr int kWorshipVariant = 45;
constexpr int kWorshipsPerDay = 3;

// Each table pairs a server result code with a text id. The row count is passed by hand to
// tipOfCode, so adding a row here means raising the count in the method that uses the table.
constexpr contest::CodeText kWorshipTips[] = {{0, 1998}, {-1, 1999}, {-2, 2000}, {-4, 2001}};
// There is no row for 0, so an entry result of 0 is logged but shows no tip.
constexpr contest::CodeText kEnterTips[] = {{-1, 1964}, {-3, 1965}, {-4, 1966}, {-6, 1967},
                                            {-7, 1968}, {-8, 1969}, {-9, 1996}};
constexpr contest::CodeText kRewardTips[] = {{0, 2006}, {-1, 1982}, {-2, 1983}, {-4, 1984}, {-6, 2223}};
constexpr contest::CodeText kApplyTips[] = {{0, 1995},  {-1, 1990}, {-2, 1991},
                                            {-3, 1992}, {-4, 1993}, {-5, 1994}};

// The format must hold exactly one %d. Callers take c_str() of the returned temporary, which lives
// until the end of the statement and must not be kept beyond it.
std::string numbered(const char* format, int n) {
    return SafeFormat(format, n);
}

using panelroot::child;

// Accepts a null widget, since the cast then yields null. A widget of another type or a title
// without a config row is left as it was.
void playTitle(UI* widget, int titleId) {
    auto* anim = dynamic_cast<UIAnimation*>(widget);
    const TitleData* row = CTitleCfg::instance()->getTitleDataById(titleId);
    if (anim && row) anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX, row->icon, 1.f, -1, 0, 1);
}

// An unknown item gives sprite 1, the same number dressFigure loads as the base body.
int itemSprite(int itemId) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    return row ? row->UseSpriteID : 1;
}

// May return null when the layout does not load, so the window members have to be tested before
// use.
UI* loadHidden(const char* name, bool top, int z) {
    UI* root = UIManager::Instance()->loadUI(name, top, z);
    if (root) root->setVisible(false);
    return root;
}

}  // namespace

void ChampionUI::SetUI(UI* page) {
    m_page = page;
}

void ChampionUI::init() {
    // The hub asks for the singleton before it hands the page over: try again next time.
    if (!m_page) return;
    contest::bindTouch(m_page, "button1", onShowRule, nullptr);
    contest::bindTouch(m_page, "button_31", onGotoApply, nullptr);
    contest::setShown(m_page, "button_31", false);
    for (int n = 1; n <= kSeats; ++n) {
        // Widget names count from 1 but the touch data from 0: "mubai3" carries 2, the index of
        // title 1103 in m_seats.
        contest::bindTouch(m_page, numbered("mubai%d", n).c_str(), onWorship, contest::intData(n - 1));
        contest::setShown(m_page, numbered("bangpai%d", n).c_str(), false);
        playTitle(child(m_page, "chenhao%d", n), 1100 + n);
        contest::bindTouch(m_page, numbered("title_huangjintiaozhan%d", n).c_str(), onEnterMap,
                           contest::intData(n - 1));
        m_models[n - 1] = nullptr;
    }

    m_reward = loadHidden("wulindashi_mengzhuDS.ui", true, 0);
    for (int j = 1; j <= kSeats; ++j) {
        if (UI* mark = child(m_reward, "dot2%d", j)) {
            // The marks take no touches themselves; the choice comes from the "dot1" widgets,
            // which carry the option from 0 to 4.
            mark->setIgnoreTouch(true);
            mark->setVisible(false);
        }
        contest::bindTouch(m_reward, numbered("dot1%d", j).c_str(), onSelectMoney, contest::intData(j - 1));
    }
    contest::bindTouch(m_reward, "CloseButton1", onCloseReward, nullptr);
    contest::bindTouch(m_reward, "button_31", onWuLinReward, nullptr);
    // Has to follow the loading of m_reward, because it switches that window's marks. The first
    // option becomes the default, stored as 1.
    setRewardSelect(0);
    m_winnerValue = 0;

    m_banner = loadHidden("mengzhu_Massge.ui", false, -1);
    // A value the minute count never takes, so the first update() inside a contest writes the
    // banner label even when the count is 0.
    m_bannerMinutes = -1;
    m_keyCountdown = 0.f;
    m_keyHolder = 0;
    // The flag lives in ContestState, not in this page. It starts closed here and follows world
    // variable 1 through the listener set up in listenToModels.
    setWuLinOpen(false);

    m_apply = loadHidden("wulindashi_mengzhuBM.ui", true, 0);
    contest::bindTouch(m_apply, "CloseButton1", onCloseApply, nullptr);
    contest::bindTouch(m_apply, "button_32", onCloseApply, nullptr);
    contest::bindTouch(m_apply, "button_31", onWuLinApply, nullptr);

    m_rule = loadHidden("wulindashi_mengzhuGZ.ui", true, 0);
    contest::bindTouch(m_rule, "CloseButton1", onCloseRule, nullptr);

    m_arrows = loadHidden("wulindashi_mengzhuJT.ui", false, -1);
    for (int n = 1; n <= 8; ++n)
        if (UI* arrow = child(m_arrows, "arrow%d", n)) arrow->setIgnoreTouch(true);
    m_initialised = true;
}

// Forgets the windows and figures without deleting them. The seat records, the reward option and
// the registration list outlive this call, because the page is a singleton that init() sets up
// again.
void ChampionUI::unInit() {
    m_page = nullptr;
    m_reward = m_banner = m_apply = m_arrows = m_rule = nullptr;
    for (UI*& model : m_models) model = nullptr;
    m_initialised = false;
}

// Opening asks the server for the seats, and the figures are built when updateWuLinInfo gets the
// answer. Closing takes the figures out of their frames.
void ChampionUI::ShowChampionUI(bool show) {
    if (!m_page) return;
    if (show) pk::U2GS_KungFuMasterInfo().Send();
    m_page->setVisible(show);
    if (show) return;
    for (int n = 1; n <= kSeats; ++n) {
        UI* frame = child(m_page, "PlayerPic%d", n);
        if (frame && m_models[n - 1]) frame->removeChild(m_models[n - 1], true);
        // Clearing the slot matters: updateWuLinInfo builds a vacant figure just where the slot is
        // null, so a stale pointer would leave that rank empty at the next opening.
        m_models[n - 1] = nullptr;
    }
}

// Takes the whole seat list. A record with title 1103 at the head of the list goes to m_seats[2]
// but fills the widgets numbered 1.
void ChampionUI::updateWuLinInfo(const pk::GS2U_KungFuMasterInfoReslut* msg) {
    if (!msg) return;
    for (size_t p = 0; p < msg->playerList.size(); ++p) {
        const pk::kungFuMasterPlayerInfo& rec = msg->playerList[p];
        // Records are kept by title, widgets are filled by position.
        if (rec.titleId >= kFirstTitle && rec.titleId < kFirstTitle + kSeats)
            m_seats[rec.titleId - kFirstTitle] = rec;
        // Records past the fifth can still update m_seats but have no widgets, and without a page
        // the records are stored and nothing is drawn.
        if (p < static_cast<size_t>(kSeats) && m_page) dressSeat(static_cast<int>(p), rec);
    }
    if (!m_page) return;
    // Ranks past a short list keep (or get) their vacant figures.
    for (size_t p = msg->playerList.size(); p < static_cast<size_t>(kSeats); ++p)
        if (!m_models[p]) dressFigure(static_cast<int>(p), pk::kungFuMasterPlayerInfo{});
    // The contest is shown as lasting 60 minutes from nextTime.
    contest::setText(m_page, "null2", contest::eventDate(msg->nextTime, 60));
    contest::setText(m_page, "null4",
                     SafeFormat("<C=0,255,255>%d/%d</C>",
                                Variant::instance()->getPlayerVariant(kWorshipVariant), kWorshipsPerDay));
    Log::GetInstance()->info_out("contest: seats %d", static_cast<int>(msg->playerList.size()));
}

// Fills the three labels and the figure of one listed rank. Ranks beyond the list go straight to
// dressFigure, so their labels keep what they showed before.
void ChampionUI::dressSeat(int position, const pk::kungFuMasterPlayerInfo& rec) {
    const int n = position + 1;
    contest::setName(m_page, numbered("bangpai%d", n).c_str(), rec.guildName);
    contest::setName(m_page, numbered("name%d", n).c_str(), rec.name);
    contest::setText(m_page, numbered("renqishu%d", n).c_str(), SafeFormat("%d", rec.popularity));
    dressFigure(position, rec);
}

// Rebuilds the figure from nothing: the old one leaves its frame first, so two never stand in one
// place. If no new animation can be created, the slot stays null and the two buttons keep their
// state.
void ChampionUI::dressFigure(int position, const pk::kungFuMasterPlayerInfo& rec) {
    const int n = position + 1;
    UI* frame = child(m_page, "PlayerPic%d", n);
    if (frame && m_models[position]) frame->removeChild(m_models[position], true);
    m_models[position] = nullptr;
    UIData record;
    record.type = UIType_Animation;
    record.name = "UIAnimation";
    auto* model = dynamic_cast<UIAnimation*>(record.createUI());
    if (!model) return;
    if (frame) {
        frame->addChild(model);
        model->setPosition(frame->getWidth() / 2, frame->getHeight() / 2);
    }
    // The slot remembers a figure just when a frame holds it, because removal later goes through
    // that frame.
    m_models[position] = frame ? model : nullptr;
    Animation* anim = model->getAnimation();
    UI* enter = child(m_page, "title_huangjintiaozhan%d", n);
    UI* worship = child(m_page, "mubai%d", n);
    if (rec.playerId > 0) {
        if (anim) {
            anim->LoadASprite(rec.camp, ACTORTYPE_PLAYER, rec.sex, 1, true, nullptr, -1);
            // An unknown coat resolves to sprite 1, so this load then repeats the base body of the
            // line above.
            anim->LoadASprite(rec.camp, ACTORTYPE_PLAYER, rec.sex, itemSprite(rec.coatId), true, nullptr, -1);
            // Up to level 799 the weapon is the item's own sprite. From 800 on it is the artifact
            // look found for the camp, and with no such row no weapon is loaded.
            if (rec.shenQiLevel <= 799) {
                anim->LoadASprite(rec.camp, ACTORTYPE_WEAPON, rec.sex, itemSprite(rec.weaponId), true,
                                  nullptr, -1);
            } else if (const WingBaseData* row = CChibangCfg::instance()->getArtifactWingData(rec.camp)) {
                anim->LoadASprite(rec.camp, ACTORTYPE_WEAPON, rec.sex, row->chibang_waiguan, true, nullptr,
                                  -1);
            }
            const HeadWearData* head =
                CTouShiCfg::instance()->getTouShiData(rec.camp, rec.headwearId, rec.headwearLevel);
            // Without a headwear row, sprite 0 is loaded for this part.
            anim->LoadASprite(rec.camp, ACTORTYPE_HEADWEAR, rec.sex, head ? head->mod : 0, true, nullptr, -1);
            if (const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(rec.wingType)) {
                // The gem look needs both the gem level and the wing level at their configured
                // maximum; with one of them short the ordinary wing sprite is used.
                const bool full =
                    rec.wingGemLevel >= wing->baoshitest_max && rec.wingLevel >= wing->ambit_max;
                anim->LoadASprite(full ? wing->chibang_baoshiwaiguan : wing->chibang_waiguan, ACTORTYPE_WING,
                                  rec.sex, 1, true, nullptr, -1);
                const WingLevelData* lv =
                    CChibangLevelCfg::instance()->getWingLevelCfgData(rec.wingType, rec.wingLevel);
                // A wing level without a config row is drawn at normal size.
                anim->setWingScale(lv ? lv->showscale : 1.f);
            }
            anim->SetCampAndSex(rec.camp, rec.sex);
            anim->setAnim(21, 0, -1, 0);
        }
        if (enter) enter->setVisible(false);
        if (worship) worship->setVisible(true);
        return;
    }
    if (anim) {
        anim->LoadASprite(kVacantSprites[position], ACTORTYPE_NPC, 0, 1, true, nullptr, -1);
        anim->setAnim(0, 0, -1, 0);
    }
    // A vacant rank offers entry in place of worship. The open flag is read at the moment the
    // figure is dressed.
    if (enter) enter->setVisible(isWuLinOpen());
    if (worship) worship->setVisible(false);
}

// Points into m_seats, so the next seat list can change what it shows. A non-null result does not
// mean the seat is taken: one that never got a record holds the default values.
const pk::kungFuMasterPlayerInfo* ChampionUI::getWuLinPlayerData(int seat) const {
    return seat >= 0 && seat < kSeats ? &m_seats[seat] : nullptr;
}

void ChampionUI::worshipResult(int titleId, int result) {
    Log::GetInstance()->info_out("contest: worship of title %d result %d", titleId, result);
    contest::tipOfCode(kWorshipTips, 4, result);
}

void ChampionUI::enterMapResult(int result) {
    Log::GetInstance()->info_out("contest: entry result %d", result);
    contest::tipOfCode(kEnterTips, 7, result);
}

// Options run from 0 to 4 and are stored one higher, as wuLinReward sends them: option 2 shows
// "dot23" and stores 3. An option outside the range leaves the choice unchanged.
void ChampionUI::setRewardSelect(int option) {
    if (option < 0 || option >= kSeats) return;
    for (int j = 1; j <= kSeats; ++j)
        if (UI* mark = child(m_reward, "dot2%d", j)) mark->setVisible(j == option + 1);
    m_rewardOption = option + 1;
}

void ChampionUI::showReward(bool show, int value) {
    if (show) {
        // Taken just on opening, so the 0 that onCloseReward passes does not wipe the award id
        // that wuLinReward sends back.
        m_winnerValue = value;
        Log::GetInstance()->info_out("contest: winner reward %d", value);
    }
    if (m_reward) m_reward->setVisible(show);
}

// Sends the chosen option, 1 to 5, with the award id that opened the window. The window stays
// open; the answer arrives in rewardRuesut as a tip.
void ChampionUI::wuLinReward() {
    pk::U2GS_KungFuMasterAward ask;
    ask.choice = static_cast<int8_t>(m_rewardOption);
    ask.awardId = m_winnerValue;
    ask.Send();
}

void ChampionUI::rewardRuesut(const pk::GS2U_KungFuMasterAwardResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("contest: reward result %d", msg->result);
    contest::tipOfCode(kRewardTips, 5, msg->result);
}

void ChampionUI::showApply(bool show, int index) {
    if (show) {
        m_applyIndex = index;
        pk::U2GS_KungFuMasterRegisterInfo ask;
        // The server counts places from 1, so index 2 asks for place 3.
        ask.place = static_cast<int8_t>(index + 1);
        ask.Send();
    }
    if (m_apply) m_apply->setVisible(show);
}

void ChampionUI::applyWuLin() {
    pk::U2GS_KungFuMasterRegister ask;
    ask.place = static_cast<int8_t>(m_applyIndex);
    ask.Send();
}

void ChampionUI::updateApply(const pk::GS2U_KungFuMasterRegisterInfo* msg) {
    if (!msg) return;
    m_applyIndex = msg->place;
    const char* labels[3] = {"null3", "null4", "null5"};
    // Cleared first, because a shorter list would otherwise leave names of the previous place
    // standing.
    for (const char* label : labels) contest::setText(m_apply, label, "");
    // Keeps at most three records, one for each label, which also bounds the index into labels
    // below.
    m_applyList.assign(
        msg->registerList.begin(),
        msg->registerList.begin() + static_cast<long>(std::min<size_t>(3, msg->registerList.size())));
    for (size_t i = 0; i < m_applyList.size(); ++i) contest::setName(m_apply, labels[i], m_applyList[i].name);
    // Place 2 plays the icon of title 1102.
    if (m_apply) playTitle(m_apply->findUI("null11"), 1100 + m_applyIndex);
}

void ChampionUI::applyWuLinResult(int result) {
    Log::GetInstance()->info_out("contest: registration result %d", result);
    contest::tipOfCode(kApplyTips, 6, result);
}

void ChampionUI::showRule(bool show) {
    if (m_rule) m_rule->setVisible(show);
}

void ChampionUI::updateStatueInfo(const pk::GS2U_StatueResult* msg) {
    if (!msg) return;
    ContestState::get().updateStatueInfo(*msg);
}

void onShowRule(UI*, void*) {
    ChampionUI::instance()->showRule(true);
}

void onCloseRule(UI*, void*) {
    ChampionUI::instance()->showRule(false);
}

void onGotoApply(UI*, void*) {
    const ObjectPos* pos = MapCfg::instance()->getNpcPosByID(ChampionUI::kRegistrationNpc);
    // A map id of 0 is treated as no position, and then the hero does not set off.
    if (pos && pos->mapId != 0)
        CRouting::instance()->runNavigation(
            pos->mapId, eng::Point(static_cast<float>(pos->x), static_cast<float>(pos->y)));
}

void onWorship(UI*, void* data) {
    const pk::kungFuMasterPlayerInfo* rec =
        ChampionUI::instance()->getWuLinPlayerData(contest::dataInt(data));
    if (!rec) return;
    pk::U2GS_KungFuMasterKneel ask;
    // The request names the record's kneelTargetId, which is a separate field from the playerId
    // that decides whether the seat looks taken.
    ask.playerId = rec->kneelTargetId;
    ask.titleId = rec->titleId;
    ask.Send();
}

void onEnterMap(UI*, void* data) {
    pk::U2GS_RequestEnterKungFuMaster ask;
    ask.place = contest::dataInt(data) + 1;
    ask.Send();
    // The hub closes at once, without waiting for the answer; a refusal shows up later as a tip
    // from enterMapResult.
    OnBtnCloseChampion(nullptr, nullptr);
}

void onSelectMoney(UI*, void* data) {
    ChampionUI::instance()->setRewardSelect(contest::dataInt(data));
}

void onCloseReward(UI*, void*) {
    ChampionUI::instance()->showReward(false, 0);
}

void onWuLinReward(UI*, void*) {
    ChampionUI::instance()->wuLinReward();
}

void onCloseApply(UI*, void*) {
    ChampionUI::instance()->showApply(false, 0);
}

void onWuLinApply(UI*, void*) {
    ChampionUI::instance()->applyWuLin();
}

void ChampionUI::listenToModels() {
    // Bit 11 of world variable 1: whether the master contest is open, and its tab with it.
    worldlife::listening().add(heroEvents().worldVariableChanged, [](int index) {
        // The event reports every world variable, and just number 1 carries this flag.
        if (index != 1) return;
        const bool open = Variant::instance()->getWorldVariantFlag(1, 11) != 0;
        // Uses existing() and tests it, so the tab is skipped when there is no hub, while the open
        // flag below is set either way.
        if (CChampionMainUI* contests = CChampionMainUI::existing()) contests->showWuLinBtn(open);
        ChampionUI::instance()->setWuLinOpen(open);
    });
}
