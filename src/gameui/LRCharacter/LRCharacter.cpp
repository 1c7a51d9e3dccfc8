// The personality page: heart talks, the personality chart, the talk rewards, the dungeon
// groups and the passed-map list.
#include "gameui/LRCharacter/LRCharacter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/PetCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NPCMissionUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kBaseRoot = "ZOR_BASE.ui";
// Loaded as a child of the window that kBaseRoot names, so the page can't exist before that window
// does.
constexpr const char* kPageLayout = "ZOR_LRHD1.ui";
// The pack is loaded and unloaded by its path, while the chart asks for the picture inside it by
// bare file name.
constexpr const char* kChartPack = "Origin/Zor_xgt.png";
constexpr const char* kChartImage = "Zor_xgt.png";
// Axis value that fills a bar and moves the chart marker by a full kChartRadius.
constexpr float kAxisFull = 500.f;
constexpr float kChartRadius = 112.f;
// Turns the two axes by 45 degrees on the chart, see GetCharacterPosition.
constexpr float kCos45 = 0.70710677f;
// The where-to-get item of the talk's money.
constexpr int kMoneyItem = 5034;
// The function-unlock row of the heart talk (0-based position in table order).
constexpr int kTalkFunctionRow = 17;
constexpr int kGlowTag = 1;

// Null when there is no hero or the actor is not a CHero, so callers test the result before using
// it.
CHero* theHero() {
    return dynamic_cast<CHero*>(world::hero());
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The format must hold exactly one %d. snprintf cuts the text at 63 characters instead of writing
// past the buffer, so keep widget names and icon paths shorter than that.
std::string format1(const char* format, int a) {
    char text[64];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

std::string format2(const char* format, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Points at the first entry of the pet list, or is null when the list is empty. Callers fetch it
// anew each time rather than keep it, since the list may change between updates.
const PlayerPetData* firstPet() {
    const auto& pets = CHeroPet::instance()->getPetList();
    return pets.empty() ? nullptr : &pets.front();
}

// A bar clipped to the part [from, to) of its width (fractions of it).
void clipBar(UI* bar, float from, float to) {
    if (!bar) return;
    const float w = static_cast<float>(bar->getWidth());
    // The rectangle takes a start and a size, not two edges: a 200 wide bar clipped from 0.75 to 1
    // starts at 150 and is 50 wide.
    bar->SetClip(eng::Rect(w * from, 0.f, w * (to - from), static_cast<float>(bar->getHeight())));
}

// Types 15 to 17 take their icon from the equipment folder and open the equipment tooltip; other
// types use the item ones.
bool isEquipment(const ItemData* item) {
    return item->itemType == 15 || item->itemType == 16 || item->itemType == 17;
}

}  // namespace

// A requirement of 0 fits either sign, but an axis of 0 closes the dungeon whatever it asks.
// Otherwise signs must agree and the axis must reach at least as far from 0: axes 250, -120 meet
// 200, -100, while 250, -50 fail because 50 is below 100.
bool lrAxisTest(int a1, int a2, int r1, int r2) {
    if ((a1 > 0 && r1 < 0) || (a1 < 0 && r1 > 0) || (a2 > 0 && r2 < 0) || (a2 < 0 && r2 > 0)) return false;
    if (a1 == 0 || a2 == 0) return false;
    const int m1 = std::abs(a1), m2 = std::abs(a2), n1 = std::abs(r1), n2 = std::abs(r2);
    return m1 >= n1 && m2 >= n2;
}

// ---- the page ----

void CLRCharacter::init() {
    // Cleared even when the base window is still absent; SetFBData raises it again from the passed
    // list.
    m_allPassed = false;
    UI* base = UIManager::Instance()->findUI(kBaseRoot);
    if (!base) return;  // the companion window is not loaded yet; the next access tries again
    // One failed read is remembered until UnInit, so repeated accesses neither reload the layout
    // nor log the error again.
    if (m_layoutFailed) return;
    m_countdown = kCoolDown;
    m_talkReady = true;
    // A new hero may stand in another level band: its rule row is looked up afresh.
    m_rule = CLRCharacterTXJLData{};
    UIDataGroup layout;
    // A layout can load and still hold no records, so both are tested before a child is built from
    // it.
    if (layout.Load(kPageLayout) && !layout.getRecords().empty()) m_page = base->loadChild(layout);
    if (!m_page) {
        m_layoutFailed = true;
        Log::GetInstance()->error_out("LRCharacter: layout %s missing", kPageLayout);
        return;
    }
    m_initialised = true;
    for (int i = 0; i < 4; ++i) {
        // The counters must exist before their first UpdateInfo. Index 0 to 3 stands for group 1
        // to 4, hence the i + 1 for the dungeon rows.
        m_counters[static_cast<size_t>(i)] = new CFBInfo(this);
        m_counters[static_cast<size_t>(i)]->Init(i);
        UpdateFBData(i + 1);
    }
    m_heartTalk = new CLRHeartTalk(this);
    m_heartTalk->Init(m_page);
    m_tendency = new CLRPersonalityTendency(this);
    m_tendency->Init(m_page);
    m_itemAndBuff = new CLRItemAndBuff(this);
    m_itemAndBuff->Init(m_page);
    m_time = m_page->findUI("time3");
}

// Frees the helper objects only, not the widgets they point to. Each pointer is nulled because
// UpdateInfo, LRTalk and SetFBData decide by it whether a helper is there.
void CLRCharacter::release() {
    for (CFBInfo*& c : m_counters) {
        delete c;
        c = nullptr;
    }
    delete m_heartTalk;
    m_heartTalk = nullptr;
    delete m_tendency;
    m_tendency = nullptr;
    delete m_itemAndBuff;
    m_itemAndBuff = nullptr;
}

void CLRCharacter::UnInit() {
    release();
    // The page widget is only forgotten here, not deleted. The groups must be emptied too, because
    // UpdateFBData appends and the next init would otherwise list each dungeon twice.
    m_page = nullptr;
    m_time = nullptr;
    m_groups.clear();
    m_initialised = false;
    // Lets the next init try the layout again after an earlier failure.
    m_layoutFailed = false;
    m_allPassed = false;
    ImageCenter::instance()->UnLoadResource(kChartPack);
}

void CLRCharacter::ShowLRCharacterUI(bool on) {
    if (!m_page) return;
    // Visibility is set first because UpdateInfo does nothing on a hidden page.
    m_page->setVisible(on);
    if (!on) {
        ImageCenter::instance()->UnLoadResource(kChartPack);
        return;
    }
    // The pack has to be loaded before setImage can find the chart picture in it. It is held only
    // while the page is shown; hiding the page or UnInit unloads it.
    ImageCenter::instance()->LoadResource(kChartPack);
    if (UI* chart = m_page->findUI("Shading1")) chart->setImage(kChartImage, true);
    UpdateInfo();
}

// Copies the matching row into m_rule. When no row matches the hero's level and axes, the rule
// found before stays in force.
void CLRCharacter::UpdateData() {
    CHero* hero = theHero();
    if (!hero) return;
    if (const CLRCharacterTXJLData* row =
            CLRCharacterTXJLCfg::instance()->GetData(hero->getLevel(), m_axis1, m_axis2))
        m_rule = *row;
}

// Rule and affection are refreshed before the helpers run, because they read both back through the
// page. Without a pet it stops after the rule, and the widgets keep their last contents.
void CLRCharacter::UpdateInfo() {
    if (!m_page || !m_page->isVisible()) return;
    UpdateData();
    const PlayerPetData* pet = firstPet();
    if (!pet) return;
    m_affection = pet->love;
    if (m_heartTalk) m_heartTalk->UpdateInfo();
    if (m_tendency) m_tendency->UpdateInfo();
    if (m_itemAndBuff) m_itemAndBuff->UpdateInfo();
    for (CFBInfo* c : m_counters)
        if (c) c->UpdateInfo();
}

int CLRCharacter::talksDone() {
    return Variant::instance()->getPlayerVariant(kTalksDoneVariant);
}

void CLRCharacter::heroMoney(int& money, int& bound) {
    // Zeroed first, so both outputs are defined even when there is no hero.
    money = bound = 0;
    if (CHero* hero = theHero()) {
        money = hero->getmoney();
        bound = hero->getmoneyBinded();
    }
}

// The checks run from cheap to specific, and each refusal except a running cool-down shows its own
// tip. Nothing changes until all have passed, so a refused tap costs neither money nor cool-down.
void CLRCharacter::LRTalk() {
    if (!m_talkReady) return;
    CHero* hero = theHero();
    if (!hero) return;
    if (hero->isDead()) return tip(2302);
    if (talksDone() >= m_rule.max_talk_time) return tip(2036);
    // At least one bag cell must be free before a talk may start.
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag || bag->getBagSurplusCells() <= 0) return tip(2037);
    // 0 means that no table row fits the axes and affection, or that the fitting row lists no
    // question.
    const int question = CLRCharacterMRTXCfg::instance()->getProblem(m_axis1, m_axis2, m_affection);
    if (question == 0) return tip(2038);
    int money = 0, bound = 0;
    heroMoney(money, bound);
    // Both purses together pay for the talk.
    if (static_cast<long long>(money) + bound < m_rule.Buy_Price) {
        CItemGetWayPanel::instance()->show(kMoneyItem, true);
        return tip(149);
    }
    // The flag drops before the scenario starts, so a second tap ends at the first line of this
    // method. The helper is refreshed right after it to switch the button to its disabled look at
    // once.
    m_talkReady = false;
    m_countdown = kCoolDown;
    if (m_heartTalk) m_heartTalk->UpdateInfo();
    ScenarioModule::instance()->EnterScenario(question, &CNPCMissionUI::object(), true);
}

// Silent test that Update runs on each tick: no tips and no question lookup, unlike LRTalk.
bool CLRCharacter::isCondition() {
    CHero* hero = theHero();
    if (!hero) return false;
    const int limit = m_rule.max_talk_time;
    // A limit of 0 is taken as a rule not looked up yet. The local copy keeps the 0, so a row
    // found here counts from the next call on.
    if (limit == 0) UpdateData();
    if (talksDone() >= limit) return false;
    if (hero->isDead()) return false;
    int money = 0, bound = 0;
    heroMoney(money, bound);
    if (money < m_rule.Buy_Price && bound < m_rule.Buy_Price) return false;
    if (!firstPet()) return false;
    // The unlock level binds only when the table has that row; without it the level is not
    // checked.
    if (OpenFunctionItemData* row = OpenFunctionConfig::instance()->getOpenFunctionItem(kTalkFunctionRow))
        if (hero->getLevel() < row->level) return false;
    return true;
}

void CLRCharacter::Update(float dt) {
    // The clock moves only while the conditions hold. In between it stands still and goes on from
    // the same value.
    if (!isCondition()) return;
    if (!m_talkReady) {
        if (m_countdown >= 0.f) {
            m_countdown -= dt;
            // The cast drops the fraction: 299.98 seconds left shows as 04:59.
            if (m_time) m_time->setText(IntToTime(static_cast<int>(m_countdown)));
        } else {
            // Set before IntToTime is called, because the colour depends on it: the final 00:00
            // comes out green.
            m_talkReady = true;
            if (m_time) m_time->setText(IntToTime(0));
            UI* base = UIManager::Instance()->findUI(kBaseRoot);
            // Brings back the enabled button and its glow; with the window closed, the next
            // ShowLRCharacterUI does this instead.
            if (base && base->isVisible()) UpdateInfo();
        }
        return;
    }
    // While a talk is ready the counter just goes round without being displayed. This also lifts
    // the value below zero left by a finished cool-down; LRTalk sets the full time again anyway.
    if (m_countdown <= 0.f) {
        m_countdown = kCoolDown;
    } else {
        m_countdown -= dt;
    }
}

std::string CLRCharacter::IntToTime(int s) const {
    // Whole hours are dropped, so only minutes and seconds appear: 3725 leaves 125, which gives
    // 02:05, and 300 gives 05:00. The text is green when a talk is ready and red while waiting.
    const int rest = s - 3600 * (s / 3600);
    const int minutes = rest / 60;
    const int seconds = rest - 60 * minutes;
    std::string text =
        format1(minutes > 9 ? "%d:" : "0%d:", minutes) + format1(seconds > 9 ? "%d" : "0%d", seconds);
    return (m_talkReady ? "<C=0,255,0>" : "<C=255,0,0>") + text + "</C>";
}

// ---- dungeons ----

void CLRCharacter::UpdateFBData(int group) {
    const auto* rows = CLRCharacterFBCfg::instance()->getLRCharacterFBData(group);
    if (!rows) return;
    for (const LRCharacterFBData& row : *rows) {
        FBInfoData d;
        d.mapId = row.instanceid;
        // The requirements come from the map settings. A map without a row there keeps 0 and 0,
        // which any two non-zero axes meet.
        if (const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(row.instanceid)) {
            d.requirement1 = map->petcharacter1;
            d.requirement2 = map->petcharacter2;
        }
        // Appends under the row's own flagtype, so each group should be built only once until
        // UnInit empties the map.
        m_groups[row.flagtype].push_back(d);
    }
}

void CLRCharacter::SetFBData(const pk::GS2U_PlayerAcrossMapIds* msg) {
    if (!msg) return;
    // Keeps the complete list, including ids outside the four groups, for isShowTong. The marking
    // below touches only dungeons already listed in m_groups.
    m_passed = msg->mapIds;
    int counted = 0;
    for (int16_t id : m_passed) {
        const int group = lrDungeonGroup(id);
        if (group < 1 || group > 4) continue;
        auto it = m_groups.find(group);
        if (it == m_groups.end()) continue;
        for (FBInfoData& d : it->second) {
            if (d.mapId != id) continue;
            d.passed = true;
            ++counted;
            break;
        }
    }
    // Needs at least 16 passed dungeons over the four groups. The flag is only raised here; init
    // and UnInit lower it.
    if (counted > 15) m_allPassed = true;
    for (CFBInfo* c : m_counters)
        if (c) c->UpdateInfo();
}

int CLRCharacter::IsOpenFB(int mapId) const {
    const int group = lrDungeonGroup(mapId);
    if (group < 1 || group > 4) return 0;
    auto it = m_groups.find(group);
    // A passed dungeon reports 1 before the axes are looked at, so it stays passed even if the
    // axes have since moved away from its requirements.
    if (it != m_groups.end())
        for (const FBInfoData& d : it->second)
            if (d.mapId == mapId && d.passed) return 1;
    const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    if (!map) return 0;
    if (!lrAxisTest(m_axis1, m_axis2, map->petcharacter1, map->petcharacter2)) return 0;
    // The first map of each group (2000, 2005, 2010, 2015) needs m_allPassed on top of fitting
    // axes. For 2007 the remainder is 2, so the axes alone decide.
    if ((mapId - 2000) % 5 == 0) return m_allPassed ? 2 : 0;
    return 2;
}

bool CLRCharacter::isShowTong(int mapId) const {
    // Searches the raw message list, so it also answers for maps outside the dungeon groups and
    // ignores the axes.
    return std::find(m_passed.begin(), m_passed.end(), mapId) != m_passed.end();
}

void CFBInfo::Init(int index) {
    m_group = index + 1;
    UI* page = m_page->getPage();
    if (!page) return;
    m_button = page->findUI(format1("button3%d", m_group));
    if (m_button) {
        // The tag holds the group number, 1 to 4, the same number that ends the button's name.
        m_button->setTag(m_group);
        m_button->setEvent(TEventType_TouchEnded, &gLRCharacterFBShow, nullptr);
    }
    // The labels have odd numbers: index 0 to 3 gives null29, null31, null33 and null35.
    m_label = page->findUI(format1("null%d", 2 * index + 29));
}

void CFBInfo::UpdateInfo() {
    UpdateCount();
}

// Counts anew from the page's groups on every call, so it is correct after either the passed list
// or the axes change.
void CFBInfo::UpdateCount() {
    int passed = 0, open = 0;
    auto it = m_page->dungeonGroups().find(m_group);
    if (it != m_page->dungeonGroups().end()) {
        for (const FBInfoData& d : it->second) {
            if (d.passed) ++passed;
            if (lrAxisTest(m_page->getAxis1(), m_page->getAxis2(), d.requirement1, d.requirement2)) ++open;
        }
    }
    // Mirrors IsOpenFB: when all five fit the axes, the group's first map is still shut until
    // m_allPassed, so 4 are shown.
    if (open == 5 && !m_page->isAllPassed()) open = 4;
    // Dungeons passed under earlier axes may no longer fit. With 3 passed and 2 fitting the label
    // reads 3/3, never more passed than open.
    if (open < passed) open = passed;
    if (m_label) m_label->setText(format2("%d/%d", passed, open));
}

// A group button only tells, with its tip, how trials open; nothing on the page opens the trial
// window itself.
void gLRCharacterFBShow(UI*, void*) {
    tip(1547);
}

// ---- heart talk ----

void gLRTalkBtnFun(UI*, void*) {
    CLRCharacter::instance()->LRTalk();
}

void CLRHeartTalk::Init(UI* root) {
    m_head = root->findUI("null7");
    m_feel = root->findUI("null22");
    m_count = root->findUI("null27");
    m_money = root->findUI("null26");
    m_button = root->findUI("button_11");
    if (!m_button) return;
    m_button->setEvent(TEventType_TouchBegan, &gLRTalkBtnFun, nullptr);
    // The glow is built in code and made a child of the button, centred on it. It ignores touches
    // so that taps still reach the button, and its tag is how UpdateInfo finds it again.
    UIData record;
    record.type = UIType_Animation;
    record.name = "Anim";
    if (auto* glow = dynamic_cast<UIAnimation*>(record.createUI())) {
        glow->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 7, 1.f, -1, 0, 1);
        glow->setIgnoreTouch(true);
        glow->setPosition(m_button->getWidth() / 2, m_button->getHeight() / 2);
        glow->setScale(0.8f);
        glow->setTag(kGlowTag);
        m_button->addChild(glow);
    }
}

// Only the picture and glow change here, while the touch event stays set. A tap on a disabled
// button therefore still reaches LRTalk, which runs its own checks.
void CLRHeartTalk::UpdateInfo() {
    UpdateLRFeel();
    UpdateLRCount();
    UpdateLRMoney();
    UpdateLRHead();
    if (!m_button) return;
    int money = 0, bound = 0;
    CLRCharacter::heroMoney(money, bound);
    const CLRCharacterTXJLData& rule = m_page->rule();
    const bool poor = money < rule.Buy_Price && bound < rule.Buy_Price;
    const bool disabled = !m_page->isTalkReady() || CLRCharacter::talksDone() >= rule.max_talk_time || poor;
    UI* glow = UI::asUI(m_button->getChildByTag(kGlowTag));
    if (disabled) {
        m_button->setImage("button4.png", false);
        panelroot::setShown(glow, false);
        // Blanks the clock for a button disabled by money or by the talk limit. During a cool-down
        // CLRCharacter::Update writes the time again on its next tick.
        if (UI* time = m_page->timeLabel()) time->setText("");
    } else {
        m_button->setImage("button3.png", false);
        panelroot::setShown(glow, true);
    }
}

void CLRHeartTalk::UpdateLRFeel() {
    if (m_feel) m_feel->setText(format1("%d", m_page->getAffection()));
}

void CLRHeartTalk::UpdateLRCount() {
    if (!m_count) return;
    const int done = CLRCharacter::talksDone(), allowed = m_page->rule().max_talk_time;
    // Green while talks are left, red once the limit is reached: 2 of 5 is green, 5 of 5 red.
    m_count->setText(format2(done < allowed ? "<C=0,255,0>%d/%d" : "<C=255,0,0>%d/%d", done, allowed));
}

void CLRHeartTalk::UpdateLRMoney() {
    if (!m_money) return;
    int money = 0, bound = 0;
    CLRCharacter::heroMoney(money, bound);
    const int cost = m_page->rule().Buy_Price;
    // The price turns red only when neither purse covers it alone, the same test that disables the
    // button.
    m_money->setText(format1(money < cost && bound < cost ? "<C=255,0,0>%d" : "<C=0,255,0>%d", cost));
}

void CLRHeartTalk::UpdateLRHead() {
    if (!m_head) return;
    // The animation is created once and found by this name on later updates, so the name here and
    // in the record below must stay the same. The 50 shift is applied at creation only and doesn't
    // add up.
    auto* anim = dynamic_cast<UIAnimation*>(m_head->findUI("anmition"));
    if (!anim) {
        UIData record;
        record.type = UIType_Animation;
        record.name = "anmition";
        anim = dynamic_cast<UIAnimation*>(record.createUI());
        if (!anim) return;
        m_head->addChild(anim);
        anim->setPosition(anim->getPositionX() + 50.f, anim->getPositionY());
    }
    m_head->setIgnoreTouch(true);
    const PlayerPetData* pet = firstPet();
    if (!pet) return;
    // The model is set on each update, so a change of the first pet shows without rebuilding the
    // widget.
    if (const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(pet->dataId))
        anim->setAnimationInfo(row->model_ID, ACTORTYPE_PET, 6, 1.f, -1, 0, 1);
}

// ---- personality chart ----

void CLRPersonalityTendency::Init(UI* root) {
    m_chart = root->findUI("Shading1");
    m_marker = root->findUI("Map_PlayerIcon1");
    if (m_chart && m_marker) {
        // The marker moves under the chart, so its position counts from the chart's own corner, as
        // GetCharacterPosition expects. The retain keeps it alive between leaving the old parent
        // and joining the new one.
        m_marker->retain();
        if (m_marker->getParent()) m_marker->getParent()->removeChild(m_marker, false);
        m_chart->addChild(m_marker);
        m_marker->release();
        // Taking the chart out and adding it again puts it last among its siblings, and so in
        // front of those with the same order. It needs the same retain and release pair.
        if (UI* parent = UI::asUI(m_chart->getParent())) {
            m_chart->retain();
            parent->removeChild(m_chart, false);
            parent->addChild(m_chart);
            m_chart->release();
        }
        m_marker->setPosition(0, 0);
    }
    m_bar1Plus = root->findUI("Main_PlayerHP4");
    m_num1Plus = root->findUI("aaa6");
    m_bar1Minus = root->findUI("Main_PlayerVit3");
    m_num1Minus = root->findUI("aaa5");
    m_bar2Plus = root->findUI("Main_PlayerHP1");
    m_num2Plus = root->findUI("aaa3");
    m_bar2Minus = root->findUI("Main_PlayerVit2");
    m_num2Minus = root->findUI("aaa4");
}

void CLRPersonalityTendency::UpdateInfo() {
    UpdateCharacterPosition();
    UpdateCharacterTendency();
}

void CLRPersonalityTendency::UpdateCharacterPosition() {
    if (!m_chart || !m_marker) return;
    eng::Point p;
    GetCharacterPosition(p);
    m_marker->setPosition(p);
}

void CLRPersonalityTendency::UpdateCharacterTendency() {
    UpdateChengShuOrChunZhen();
    UpdateLengJingOrReQing();
}

// Both axes run diagonally from the chart's centre: axis 1 adds to x and takes from y, axis 2 adds
// to both. Axis 1 at 500 and axis 2 at 0 shift the marker by 112 * 0.7071, about 79, to +79 in x
// and -79 in y. Half the marker's size is taken off so that its middle, not its corner, lies on
// the point.
void CLRPersonalityTendency::GetCharacterPosition(eng::Point& out) const {
    const float u = static_cast<float>(m_page->getAxis1()) / kAxisFull;
    const float v = static_cast<float>(m_page->getAxis2()) / kAxisFull;
    const int halfW = m_chart ? m_chart->getWidth() / 2 : 0, halfH = m_chart ? m_chart->getHeight() / 2 : 0;
    const int halfMw = m_marker ? m_marker->getWidth() / 2 : 0,
              halfMh = m_marker ? m_marker->getHeight() / 2 : 0;
    out.x = static_cast<float>(halfW) + kChartRadius * u * kCos45 + kChartRadius * v * kCos45 -
            static_cast<float>(halfMw);
    out.y = static_cast<float>(halfH) - kChartRadius * u * kCos45 + kChartRadius * v * kCos45 -
            static_cast<float>(halfMh);
}

// Shows one axis as a pair of opposite bars, of which at most one is visible. At 0 both are hidden
// and both numbers read 0.
void CLRPersonalityTendency::drawAxis(int value, UI* positive, UI* positiveNumber, UI* negative,
                                      UI* negativeNumber) {
    if (value == 0) {
        panelroot::setShown(positive, false);
        panelroot::setShown(negative, false);
        if (positiveNumber) positiveNumber->setText(0);
        if (negativeNumber) negativeNumber->setText(0);
        return;
    }
    // Only the bar is capped: a value of 620 fills it completely while the number still reads 620.
    const float f = std::clamp(static_cast<float>(std::abs(value)) / kAxisFull, 0.f, 1.f);
    UI* bar = value > 0 ? positive : negative;
    panelroot::setShown(value > 0 ? negative : positive, false);
    if (UI* other = value > 0 ? negativeNumber : positiveNumber) other->setText(0);
    panelroot::setShown(bar, true);
    if (UI* number = value > 0 ? positiveNumber : negativeNumber) number->setText(std::abs(value));
    if (value > 0) {
        clipBar(bar, 0.f, f);
    } else {
        // The negative bar grows from its right edge: -125 gives f = 0.25 and shows the part from
        // 0.75 to 1.
        clipBar(bar, 1.f - f, 1.f);
    }
}

void CLRPersonalityTendency::UpdateChengShuOrChunZhen() {
    drawAxis(m_page->getAxis1(), m_bar1Plus, m_num1Plus, m_bar1Minus, m_num1Minus);
}

void CLRPersonalityTendency::UpdateLengJingOrReQing() {
    drawAxis(m_page->getAxis2(), m_bar2Plus, m_num2Plus, m_bar2Minus, m_num2Minus);
}

// ---- rewards ----

void CLRItemAndBuff::Init(UI* root) {
    m_root = root;
    // Cells 1 and 2 take the items, cells 3 and 4 the buffs.
    for (int i = 0; i < 4; ++i) m_cells[static_cast<size_t>(i)] = root->findUI(format1("GridBase%d", i + 1));
    m_buffOdds = root->findUI("Main_PlayerVit13");
}

void CLRItemAndBuff::UpdateInfo() {
    UpdateItem();
    UpdateItemOdds();
    UpdateBuff();
    UpdateBuffOdds();
}

void CLRItemAndBuff::drawItem(UI* cell, int itemId, int count) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!cell || !item) return;
    UI* icon =
        cell->setSubImage(1, (isEquipment(item) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile);
    if (!icon) return;
    // Clears the count label of the previous draw, which would otherwise pile up under the new one
    // with each update.
    icon->removeAllChildrenWithCleanup(true);
    icon->setScale(0.95f);
    icon->setIgnoreTouch(false);
    icon->setVisible(true);
    icon->setTag(1);
    icon->setPosition(0, 0);
    // The event carries a plain void pointer, hence the const_cast; gShowLRItemTip turns it back
    // to const. The row belongs to the item table and is read again at each touch, so it has to
    // outlive the icon.
    icon->setEvent(TEventType_TouchBegan, &gShowLRItemTip, const_cast<ItemData*>(item));
    SetQualityAnim(cell, nullptr, item, 2, 1.f, 1.f);
    if (UIText* text =
            UIText::initUITextWithString(format1("%d", count), 24.f, eng::Size(100, 100), 68, true)) {
        // Lines up the right edge of the count with the icon's: a 30 wide text on an 80 wide icon
        // starts at 50.
        text->setPosition(static_cast<float>(icon->getWidth() - text->getWidth()), 0.f);
        icon->addChild(text);
    }
}

void CLRItemAndBuff::drawBuff(UI* cell, int buffId) {
    const BuffData* buff = BuffCfg::instance()->getBuffCfgData(buffId);
    if (!cell || !buff) return;
    UI* icon = cell->setSubImage(1, format1("Icon/SkillIcon/s%d.png", buff->BUFF_ICON));
    if (!icon) return;
    icon->setIgnoreTouch(false);
    icon->setScale(0.95f);
    // The buff row travels through the event the same way as the item row and goes back to const
    // in gShowLRBuffTip.
    icon->setEvent(TEventType_TouchBegan, &gShowLRBuffTip, const_cast<BuffData*>(buff));
    icon->setVisible(true);
    icon->setPosition(0, 0);
}

void CLRItemAndBuff::UpdateItem() {
    const CLRCharacterTXJLData& rule = m_page->rule();
    drawItem(m_cells[0], rule.item1, rule.number1);
    drawItem(m_cells[1], rule.item2, rule.number2);
}

void CLRItemAndBuff::UpdateBuff() {
    const CLRCharacterTXJLData& rule = m_page->rule();
    drawBuff(m_cells[2], rule.buff1);
    drawBuff(m_cells[3], rule.buff2);
}

void CLRItemAndBuff::UpdateItemOdds() {
    // Affection 250 fills the bar.
    const float p = static_cast<float>(m_page->getAffection()) * 0.4f / 100.f;
    clipBar(panelroot::child(m_root, "Main_PlayerVit03"), 0.f, p);
}

void CLRItemAndBuff::UpdateBuffOdds() {
    // Same scale as the item bar: affection 125 gives 0.5 and shows the left half.
    const float p = static_cast<float>(m_page->getAffection()) * 0.4f / 100.f;
    clipBar(m_buffOdds, 0.f, p);
}

void gShowLRItemTip(UI* anchor, void* itemRow) {
    const auto* item = static_cast<const ItemData*>(itemRow);
    if (!item) return;
    if (isEquipment(item)) {
        // A non-zero suitid selects the tooltip kind for sets.
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(item, anchor,
                                                            item->suitid != 0 ? Tips_Suit : Tips_Common);
    } else {
        ItemTipsUI::instance()->showItemTips(item, anchor);
    }
}

void gShowLRBuffTip(UI* anchor, void* buffRow) {
    CBuffTips::instance()->Show(true, static_cast<const BuffData*>(buffRow), anchor);
}

// ---- messages ----

namespace pk {
void OnGS2U_PlayerAcrossMapIds(GS2U_PlayerAcrossMapIds* msg) {
    if (msg) CLRCharacter::instance()->SetFBData(msg);
}
}  // namespace pk
