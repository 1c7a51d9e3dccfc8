/*
 * Builds and fills the convoy panel and the escort prompt, and turns button touches into calls on
 * ConvoySystem. initUI loads the layout, binds the handlers and subscribes to hero events;
 * unInitUI undoes the subscriptions and forgets the widgets. Showing the panel runs updateTitle,
 * which passes the current type, quality and free count to refreshConvoyUI, and that fills
 * rewards, counts, chance and cost. The refresh and start handlers read the type kept in the
 * panel, while quality and counts come from ConvoySystem.
 */
#include "gameui/ConvoySystem/ConvoyUI.h"

#include <ctime>

#include "BaseModule/Combat/CombatEvents.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ConvoyCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/BagState.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/ItemTipsUI.h"

namespace {
constexpr const char* kPanelLayout = "Convoy_UI.ui";
constexpr const char* kPromptLayout = "ConvoyPrompt.ui";
constexpr int kTipToggleWhileFree = 718;
constexpr int kTipFrame = 719;
constexpr int kLowVipFunction = 11;
constexpr int kHighVipFunction = 12;
constexpr int kDailyAllowance = 2;
constexpr int kTimedQuest = 810;

constexpr auto tip = &showTextTip;

int bagCount(int itemId) {
    return BagState::getItemCount(ItemLocation_Bag, itemId);
}

// Without a hero or a table row the extra is 0, so the plain daily allowance remains.
int vipExtra(int function) {
    CHero* hero = currentHero();
    if (!hero) return 0;
    const vipFunData* row = CVIPFunCfg::instance()->getVIPFunCfgData(function, hero->getVIPInfo()->level);
    return row ? row->value : 0;
}

// The tick widget's visibility is itself the option's state; a missing widget counts as off.
bool tickShown(UI* root, const char* name) {
    UI* tick = panelroot::child(root, name);
    return tick && tick->isVisible();
}

// A toggle may change only once the free refreshes are used up.
void toggle(const char* tickName, void (ConvoySystem::*store)(int)) {
    ConvoySystem* state = ConvoySystem::Instance();
    if (state->getFreeCnt() > 0) {
        tip(kTipToggleWhileFree);
        return;
    }
    UI* root = ConvoyUI::Instance()->getConvoyMainWindow();
    UI* tick = panelroot::child(root, tickName);
    if (!tick) return;
    // The flipped visibility is read back and stored as 1 or 0, so the widget and ConvoySystem
    // hold the same choice.
    tick->setVisible(!tick->isVisible());
    (state->*store)(tick->isVisible() ? 1 : 0);
}
}  // namespace

UI* ConvoyUI::child(const char* name) const {
    return panelroot::child(m_main, name);
}

bool ConvoyUI::isShown() const {
    return m_main && m_main->isVisible();
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onConvoyDailyReset() {
    // Uses existing() rather than Instance(), so an event that finds no built panel does nothing.
    if (ConvoyUI* panel = ConvoyUI::existing()) panel->resetConvoyInfo();
}

void onHeroDeathShown() {
    if (ConvoyUI* panel = ConvoyUI::existing()) panel->showDeadInfo();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

// Starts with a release so that building twice does not subscribe twice; this also resets the kept
// type and item id to 0. If the layout cannot be loaded, the panel stays unbuilt and hears no
// events.
void ConvoyUI::initUI() {
    unInitUI();
    UI* root = UIManager::Instance()->loadUIOrNull(kPanelLayout, true, 0);
    if (!root) return;
    m_main = root;
    m_initialised = true;
    // Only a built panel hears the models: its release is the one place that stops it.
    g_listening.add(heroEvents().escortCountsReset, &onConvoyDailyReset);
    g_listening.add(combatEvents().heroDeathShown, &onHeroDeathShown);
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    root->setMonopolizeTouch(true);
    createConvoyPrompt();
    struct Binding {
        const char* name;
        UIEventFun fn;
    };
    // FreeButton and ReButton share one handler because they ask for the same refresh; which of
    // them is visible depends on the free count.
    static const Binding kButtons[] = {{"btnQuit", &OnBtnCloseConvoy},
                                       {"FreeButton", &OnBtnRefreshConvoy},
                                       {"ReButton", &OnBtnRefreshConvoy},
                                       {"StartButton", &OnBtnStartConvoy},
                                       {"ChooseUI2", &OnBtnRefreshLegendQuality},
                                       {"ChooseUI1", &OnBtnBuy}};
    for (const Binding& b : kButtons) {
        UI* w = root->findUI(b.name);
        // The first missing button ends the setup. m_costImage then stays null, and
        // refreshConvoyUI returns at once without it.
        if (!w) return;
        w->setEvent(TEventType_TouchEnded, b.fn, nullptr);
        if (b.fn == &OnBtnCloseConvoy) w->setUIEffectType(UIMusicEffect_Close);
        if (std::string_view(b.name) == "ReButton") w->setVisible(false);
    }
    for (const char* name : {"ChooseUI12", "ChooseUI11"}) {
        if (UI* tick = root->findUI(name)) {
            // The ticks take no touches themselves; ChooseUI2 and ChooseUI1 carry the handlers
            // that flip them.
            tick->setIgnoreTouch(true);
            tick->setVisible(false);
        }
    }
    if ((m_qualityFrame = root->findUI("ConvoyCostImage1"))) m_qualityFrame->setVisible(false);
    if ((m_costImage = root->findUI("ConvoyCostGold")))
        m_costImage->setEvent(TEventType_TouchEnded, &OnBtnItemTips, nullptr);
    if (UI* slot = root->findUI("ConvoyCostImage")) {
        // Icon and frame are placed relative to the slot, so they follow it when the layout
        // changes. With the slot at (100, 50) the icon sits at (109, 59) and the frame at (106,
        // 56).
        const eng::Point p = slot->getPosition();
        if (m_costImage) m_costImage->setPosition(p.x + 9, p.y + 9);
        if (m_qualityFrame) m_qualityFrame->setPosition(p.x + 6, p.y + 6);
    }
    if (UI* lock = root->findUI("ConvoyTargetLock1"))
        lock->setEvent(TEventType_TouchEnded, &OnClientPrompt, nullptr);
    for (int q = 2; q <= 5; ++q)
        if (UI* frame = root->findUI(SafeFormat("ConvoyFrameType%d", q)))
            frame->setEvent(TEventType_TouchEnded, &OnClientPrompt, nullptr);
    // Keeps the count text from taking touches, so it cannot block the cost icon's item tip.
    if (UI* count = root->findUI("ConvoyItemCount")) count->setIgnoreTouch(true);
    Log::GetInstance()->info_out("convoy: panel built");
}

// Drops the subscriptions and the borrowed pointers but destroys no widget. Every widget pointer
// must be nulled here, because the methods take a non-null pointer as usable.
void ConvoyUI::unInitUI() {
    g_listening.clear();
    m_initialised = false;
    m_main = nullptr;
    m_prompt = nullptr;
    m_costImage = nullptr;
    m_qualityFrame = nullptr;
    m_type = 0;
    m_itemId = 0;
}

void ConvoyUI::showConvoyUI() {
    if (!m_main) return;
    // Filled before opening, so the panel does not appear with the numbers of an earlier visit.
    updateTitle();
    CMainUIOpenCloseHandle::instance()->OpenUI(m_main);
    Log::GetInstance()->info_out("convoy: panel shown type=%d", m_type);
}

void ConvoyUI::hideConvoyUI() {
    if (!m_main) return;
    CMainUIOpenCloseHandle::instance()->CloseUI(m_main);
    // The item tip is opened from the cost icon but is a separate window, so it has to be hidden
    // separately.
    ItemTipsUI::instance()->show(false);
}

// Despite its name this refreshes the whole panel: after the title it calls refreshConvoyUI.
// Without the title widget neither happens.
void ConvoyUI::updateTitle() {
    UI* title = child("ConvoyTittle");
    if (!title) return;
    if (const ST_CONVOY_BASE_INFO* row = ConvoyCfg::Instance()->getConvoyNameOfType(m_type))
        title->setText(row->levelText);
    title->setVisible(true);
    ConvoySystem* state = ConvoySystem::Instance();
    // Reads 0 and 1 as 2 for display only; unlike raisedQuality it leaves the stored value alone.
    const int q = state->getCurCarriageQuality() <= 1 ? 2 : state->getCurCarriageQuality();
    refreshConvoyUI(m_type, q, state->getFreeCnt());
}

// Each row of the type sets a picture and a level label, but only the row of the current quality
// sets the chance, the cost and the marker. Needs m_costImage, which initUI finds.
void ConvoyUI::refreshConvoyUI(int type, int quality, int freeCount) {
    if (!m_main || !m_costImage) return;
    // Serves direct callers that pass zeros; updateTitle passes at least quality 2.
    if (type == 0 && quality == 0) setSelectBackGround(2);
    showAwardInfo(type, quality);
    setConvoyCntOfDay();
    const std::vector<ST_CONVOY_BASE_INFO>* rows = ConvoyCfg::Instance()->getConvoyOfType(type);
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
        const ST_CONVOY_BASE_INFO& row = (*rows)[i];
        // Widgets are numbered from 2. Row 0 fills ConvoyFrameImage2 with ph11.png and row 3 fills
        // ConvoyFrameImage5 with ph14.png. The slot follows row order while the marker follows
        // quality, so the two agree only when the rows run in quality order from 2.
        const int slot = static_cast<int>(i) + 2;
        if (UI* picture = child(SafeFormat("ConvoyFrameImage%d", slot).c_str())) {
            picture->setImageByFullPath(SafeFormat("Icon/PetIcon/ph1%d.png", static_cast<int>(i) + 1), false);
            if (UI* label = child(SafeFormat("ConvoyLevel%d", slot).c_str()))
                label->setPosition(picture->getPosition());
        }
        // Comes after the picture code on purpose: moved above it, only the current quality would
        // get its picture.
        if (row.quality != quality) continue;
        setRefreshProbabilityAndFreeCntText(row.refreshPercent, freeCount);
        if (row.refreshConsumeId < 1) {
            m_costImage->setImageByFullPath("", false);
            if (m_qualityFrame) m_qualityFrame->setVisible(false);
            continue;
        }
        setSelectBackGround(quality);
        const ItemData* item = ItemCfg::instance()->findItemDataByID(row.refreshConsumeId);
        if (!item) continue;
        // Kept for OnBtnItemTips, which shows the tip of this item when the icon is touched.
        m_itemId = row.refreshConsumeId;
        const int owned = bagCount(m_itemId);
        if (UI* count = child("ConvoyItemCount"))
            count->setText(
                SafeFormat(owned == 0 ? "<C=230,10,10>%d/%d</C>" : "%d/%d", row.refreshConsumeCnt, owned));
        m_costImage->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
        // An item of quality 0 has no frame picture, so the frame is hidden instead.
        if (item->quality != 0 && m_qualityFrame) {
            m_qualityFrame->setImageByFullPath(SafeFormat("UI/LRes/ItemLevel%d.png", item->quality), false);
            m_qualityFrame->setVisible(true);
            m_costImage->setScale(1.1f);
        } else if (m_qualityFrame) {
            m_qualityFrame->setVisible(false);
        }
    }
}

// The second argument is unnamed because all four tiers are shown whatever the quality. A type
// other than 1 or 2, or a level without a row, leaves the earlier texts in place.
void ConvoyUI::showAwardInfo(int type, int) {
    CHero* hero = currentHero();
    if (!m_main || !hero) return;
    const int level = hero->getLevel();
    const ConvoyAwardTier* tiers = nullptr;
    if (type == 1) {
        if (const ST_CONVOY_LOW_AWARD_BASE* row = ConvoyCfg::Instance()->getDisplayLow(level))
            tiers = row->tier;
    } else if (type == 2) {
        if (const ST_CONVOY_HIGH_AWARD_BASE* row = ConvoyCfg::Instance()->getDisplayHigh(level))
            tiers = row->tier;
    }
    if (!tiers) return;
    static const char* const kPrefix[4] = {"<C=255,255,255>", "<C=127,255,127>", "<C=71,153,255>",
                                           "<C=189,84,255>"};
    // Tier index 0 belongs to quality 2, so t + 2 names the widgets: tier 0 goes to Exp2 and
    // Money2, tier 3 to Exp5 and Money5. Each row must therefore hold four tiers.
    for (int t = 0; t < 4; ++t)
        displayAwardInfo(child(SafeFormat("Exp%d", t + 2).c_str()),
                         child(SafeFormat("Money%d", t + 2).c_str()), tiers[t].exp, tiers[t].money,
                         kPrefix[t]);
}

void ConvoyUI::displayAwardInfo(UI* expWidget, UI* moneyWidget, int exp, int money, const char* prefix) {
    // An amount of 0 or less is not written, and the widget keeps the text it had.
    if (expWidget && exp > 0) expWidget->setText(SafeFormat("%s%d", prefix, exp));
    if (moneyWidget && money > 0) moneyWidget->setText(SafeFormat("%s%d", prefix, money));
}

// Shows the stored count over the allowance, which is 2 plus the VIP extra: a count of 1 with an
// extra of 1 reads 1/3. The extra is looked up at each call, so a new VIP level shows at the next
// refresh.
void ConvoyUI::setConvoyCntOfDay() {
    ConvoySystem* state = ConvoySystem::Instance();
    if (UI* low = child("LowConvoyCnt"))
        low->setText(
            SafeFormat("%d/%d", state->getLowConvoyCnt(), kDailyAllowance + vipExtra(kLowVipFunction)));
    UI* high = child("HighConvoyCnt");
    if (!high) return;
    high->setText(
        SafeFormat("%d/%d", state->getHighConvoyCnt(), kDailyAllowance + vipExtra(kHighVipFunction)));
    // The high count is filled in but kept hidden together with its caption; only the low count
    // stays on view.
    high->setVisible(false);
    if (UI* caption = child("Text8")) caption->setVisible(false);
}

void ConvoyUI::setRefreshProbabilityAndFreeCntText(int percent, int freeCount) {
    if (UI* chance = child("ConvoyNumGridBase1"))
        chance->setText(percent > 0 ? SafeFormat("%d%%", percent) : "0");
    UI* free = child("ConvoyNumGridBase2");
    UI* paid = child("ReButton");
    UI* freeButton = child("FreeButton");
    if (free) free->setText(freeCount > 0 ? SafeFormat("%d", freeCount) : std::string("0"));
    // The two conditions are opposites, so one refresh button shows at a time: FreeButton while
    // free refreshes remain, ReButton from 0 down.
    if (paid) paid->setVisible(freeCount <= 0);
    if (freeButton) freeButton->setVisible(freeCount > 0);
}

// Marks the quality by moving the single lock widget onto that quality's frame. Outside 2 to 5 no
// frame exists, and the marker stays where it was.
void ConvoyUI::setSelectBackGround(int quality) {
    if (quality < 2 || quality > 5) return;
    UI* lock = child("ConvoyTargetLock1");
    UI* frame = child(SafeFormat("ConvoyFrameType%d", quality).c_str());
    if (!lock || !frame) return;
    lock->setPositionX(frame->getPositionX(), false);
    lock->setPositionY(frame->getPositionY(), false);
}

// Reads the quality from ConvoySystem, with 0 and 1 taken as 2. chooseEscortQuest calls this after
// storing the quest.
void ConvoyUI::updateConvoyInfo() {
    UI* line = child("ConvoyTittleType");
    if (!line) return;
    const int q = ConvoySystem::Instance()->getCurCarriageQuality();
    const ST_CONVOY_BASE_INFO* row = ConvoyCfg::Instance()->getConvoyNameOfQuality(q <= 1 ? 2 : q);
    if (!row) return;
    line->setText(CText::GetText(975) + row->name);
}

void ConvoyUI::showDestPos(const std::string& npcName) {
    if (UI* line = child("ConvoyTittleType12")) line->setText(CText::GetText(976) + npcName);
}

void ConvoyUI::hideConvoyInfo() {
    if (UI* line = child("ConvoyTittleType")) line->setText("");
    if (UI* title = child("ConvoyTittle")) title->setText("");
}

void ConvoyUI::resetConvoyInfo() {
    ConvoySystem* state = ConvoySystem::Instance();
    if (state->getHighConvoyCnt() == kDailyAllowance && state->getLowConvoyCnt() == kDailyAllowance) return;
    // These are the values a new ConvoySystem starts with; change both places together.
    state->setFreeCnt(3);
    state->setLowConvoyCnt(kDailyAllowance);
    state->setHighConvoyCnt(kDailyAllowance);
    setConvoyCntOfDay();
}

void ConvoyUI::createConvoyPrompt() {
    UIManager* ui = UIManager::Instance();
    // unInitUI only forgets the prompt, so a layout that is still loaded is found by name and
    // reused rather than loaded a second time.
    UI* root = ui->findUI(kPromptLayout);
    if (!root) root = ui->loadUIOrNull(kPromptLayout, false, 0);
    m_prompt = panelroot::child(root, "ConvoyText");
    if (!m_prompt) return;
    m_prompt->setVisible(true);
    // The prompt lies over the running game and must neither take touches nor keep them from
    // others.
    m_prompt->setIgnoreTouch(true);
    m_prompt->setMonopolizeTouch(false);
}

// A kind below 1 picks text 978, and 1 or more picks 977, the wording showDeadInfo asks for. With
// less than 1 ms left the prompt is hidden instead.
void ConvoyUI::setPromptUI(int kind, int remainingMs) {
    if (!m_prompt) return;
    if (remainingMs < 1) {
        hideConvoyPromptUI();
        return;
    }
    const std::string first = CText::GetText(kind < 1 ? 978 : 977);
    // Both divisions drop the remainder: 119999 ms becomes 119 s and then 1 minute. Below 60000 ms
    // the prompt still shows, with 0 minutes.
    const int minutes = remainingMs / 1000 / 60;
    // The minutes text is the pool's format; its length is whatever the text and number need.
    const std::string second = CText::GetText(979) + SafeFormat(CText::GetText(980).c_str(), minutes);
    m_prompt->setText(first + "\n" + second);
    showConvoyPromptUI();
    Log::GetInstance()->info_out("convoy: prompt %d minutes kind=%d", minutes, kind);
}

void ConvoyUI::showConvoyPromptUI() {
    if (m_prompt) m_prompt->setVisible(true);
}

void ConvoyUI::hideConvoyPromptUI() {
    if (m_prompt) m_prompt->setVisible(false);
}

void ConvoyUI::clearPrompt() {
    if (!m_prompt) return;
    m_prompt->setText("");
    hideConvoyPromptUI();
}

// Uses the time last stored in ConvoySystem; nothing is counted down here.
void ConvoyUI::showDeadInfo() {
    ConvoySystem* state = ConvoySystem::Instance();
    if (state->getConvoyFlag()) setPromptUI(1, state->getRemainTime());
}

// Without the quest the answer is false. A quest in progress gives true at any hour. Otherwise the
// time must lie from 11:00 to 13:00 or from 17:00 to 19:00, with the closing hours counting only
// at minute 0: 12:30 and 13:00 pass, while 13:05 passes the hour test but fails the last line.
bool ConvoyUI::startsWithoutQuestion(int hour, int minute, bool questExists, bool questInProgress) {
    if (!questExists) return false;
    const bool openHours = (hour >= 11 && hour <= 13) || (hour >= 17 && hour <= 19);
    if (!openHours && !questInProgress) return false;
    return !((hour == 13 || hour == 19) && minute > 0 && !questInProgress);
}

void OnBtnCloseConvoy(UI*, void*) {
    ConvoyUI::Instance()->hideConvoyUI();
}

// Takes both options from the visible ticks rather than from the stored states. canRefreshConvoy
// shows the refusal tip itself, so nothing more is needed on false.
void OnBtnRefreshConvoy(UI*, void*) {
    ConvoyUI* panel = ConvoyUI::Instance();
    UI* root = panel->getConvoyMainWindow();
    const bool legend = tickShown(root, "ChooseUI12");
    const bool buy = tickShown(root, "ChooseUI11");
    ConvoySystem* state = ConvoySystem::Instance();
    if (state->canRefreshConvoy(panel->getCurConvoyType(), buy))
        state->refreshConvoy(panel->getCurConvoyType(), legend, buy);
}

void OnBtnRefreshLegendQuality(UI*, void*) {
    toggle("ChooseUI12", &ConvoySystem::setRefreshLegendState);
}

void OnBtnBuy(UI*, void*) {
    toggle("ChooseUI11", &ConvoySystem::setBuyState);
}

void OnClientPrompt(UI*, void*) {
    tip(kTipFrame);
}

void OnBtnItemTips(UI* widget, void*) {
    if (!widget) return;
    // The tip is placed by screen position, so the icon's own origin is first converted to world
    // coordinates.
    const eng::Point at = widget->convertToWorldSpace(eng::Point(0, 0));
    ItemTipsUI::instance()->setSelectedCell(ConvoyUI::Instance()->getItemID(),
                                            eng::Rect(at.x, at.y, static_cast<float>(widget->getWidth()),
                                                      static_cast<float>(widget->getHeight())),
                                            0);
}

void OnBtnStartConvoy(UI*, void*) {
    // The clock is the server's, but localtime_r converts it with the device's time zone, so the
    // hours tested are local ones.
    const std::time_t now = static_cast<std::time_t>(Session::get().serverTime());
    std::tm t{};
    localtime_r(&now, &t);
    CTask* quest = CTaskMgr::GetTask(kTimedQuest);
    const bool running = quest && quest->state == TASKSTATE_IN_PROGRESS;
    if (ConvoyUI::startsWithoutQuestion(t.tm_hour, t.tm_min, quest != nullptr, running)) {
        ConvoySystem::Instance()->startConvoy(ConvoyUI::Instance()->getCurConvoyType());
        return;
    }
    // The box only asks; StartConvoy continues once it is answered and reads the convoy type at
    // that moment, not the one current now.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1941), MessageBoxUI::kYesNo, &StartConvoy,
                               nullptr, nullptr, 34);
}

void StartConvoy(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) ConvoySystem::Instance()->startConvoy(ConvoyUI::Instance()->getCurConvoyType());
}
