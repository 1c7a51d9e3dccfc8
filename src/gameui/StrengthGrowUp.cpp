/*
 * Rates the hero's growth against the recommendation for its level and shows the result in a
 * tabbed panel, with an overview page and lists of guide entries. init builds the widgets and must
 * finish before IsShowMainUI will open the panel. Opening refreshes the ratings, the hero model
 * and the fight points, then selects page 0. UpdateInfo passes its ratings to SetInfoDetail for
 * drawing and gathers the rows below 100 in m_detail, sorted at the end. The tab and jump
 * callbacks are free functions that read their page or row from the user data or the widget's tag.
 */
#include "gameui/StrengthGrowUp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/BeaconCfg.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GrowGuideItem.h"
#include "gameui/HelpDesc.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/SkillPanel.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/Animation.h"

namespace {

using panelroot::child;

constexpr const char* kRootFile = "bianqiang.ui";
constexpr const char* kPageFile = "bianqiang2.ui";
constexpr const char* kHeadFile = "PlayerHead.ui";
constexpr int kHelpText = 2088;
// The function-unlock rows behind the rows.
constexpr int kUnlockMount = 1, kUnlockEnhance = 3, kUnlockQuality = 21, kUnlockWing = 30;
// Wings are rated against a fixed level.
constexpr float kWingTarget = 600.f;
// The slot types that take part.
constexpr int kLastSlot = 9;

// Rounds up, so any positive fraction counts as a whole point: 62.5 becomes 63.
float ceilf2(double v) {
    return static_cast<float>(std::ceil(v));
}

using panelroot::setShown;

// A whole-number share of the recommendation; a missing or zero recommendation rates 0.
float ratedSum(int sum, int recommended) {
    if (recommended <= 0) return 0.f;
    // The integer division drops the fraction of the share, and the sum counts in started tens.
    // With a recommendation of 30 and a sum of 95, q is 3, 9.5 rounds up to 10, and the rating is
    // 30.
    const int q = 100 / recommended;
    return ceilf2(static_cast<double>(q) * ceilf2(static_cast<double>(static_cast<float>(sum) / 10.f)));
}

// Unlike ratedSum this divides in float, so the share keeps its fraction: level 50 against 80
// gives 1.25 * 50 = 62.5, rated 63. The result is not clamped; a level below zero gives a negative
// rating, which the mount row has to catch itself.
float ratedLevel(float level, int recommended) {
    if (recommended <= 0) return 0.f;
    return ceilf2(static_cast<double>(100.f / static_cast<float>(recommended) * level));
}

}  // namespace

void StrengthGrowUp::init() {
    UIManager* manager = UIManager::Instance();
    // The widget tree is built when the manager does not know the root or the panel holds no
    // pointer to it. The portrait, model and help steps further down run on each call that gets
    // past this block.
    if (!manager->findUI(kRootFile) || !m_pRoot) {
        UI* root = manager->loadUI(kRootFile, true, 0);
        // Leaves before m_initialised is set.
        if (!root) return;
        m_pRoot = root;
        m_pPage = root->loadChild(kPageFile);
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
        for (int i = 0; i < kTabs; ++i) {
            char name[32];
            // The 1 before the placeholder is part of the name, so the tabs are PageButton11 to
            // PageButton17. The zero-based index travels in the user data and comes back in
            // onGrowUpTab.
            std::snprintf(name, sizeof name, "PageButton1%d", i + 1);
            m_tabs[i] = root->findUI(name);
            if (m_tabs[i])
                m_tabs[i]->setEvent(TEventType_TouchBegan, &onGrowUpTab,
                                    reinterpret_cast<void*>(intptr_t{i}));
        }
        // The cast yields null if the widget is missing or of another type, hence the null checks
        // wherever m_pList is used.
        m_pList = dynamic_cast<UIScrollView*>(root->findUI("null18"));
        if (m_pList) m_pList->SetScrollType(ScrollViewType_Vertical);
        for (int tag = 0; tag < kJumpButtons; ++tag) {
            char name[32];
            // Tags 0 to 8 map to button31 to button39. Tag 9 needs its own name because the
            // pattern would produce button310.
            if (tag < 9)
                std::snprintf(name, sizeof name, "button3%d", tag + 1);
            else
                std::snprintf(name, sizeof name, "button40");
            m_jump[tag] = child(m_pPage, name);
            if (!m_jump[tag]) continue;
            m_jump[tag]->setEvent(TEventType_TouchBegan, &OnSelectBtnToStrength, nullptr);
            // The tag is the GrowthRow number that OnSelectBtnToStrength switches on, so button
            // names and enum values must stay in step.
            m_jump[tag]->setTag(tag);
        }
        panelroot::bindEvent(root, "CloseButton1", TEventType_TouchBegan, &OnCloseStrengthUI, nullptr);
        // The order must match kShown in the fight-point code, which fills m_values by index:
        // entry 1 shows types 1 and 12 added together, entry 12 shows type 13. Moving a name here
        // without its partner there puts a figure under the wrong label.
        static const char* kValueNames[kValueTexts] = {
            "JS_shuxing2",  "JS_zhuangbei2",  "JS_zuoqi2",    "JS_chehao2",   "jingmai", "JS_JNxishu2",
            "ZOR_shuxing2", "ZOR_zhuangbei2", "ZOR_jingjie2", "ZOR_JNxishu2", "JS_JM2",  "JS_ZZ2",
            "danlu",        "wuhun",          "zhenfa",       "shizhuang"};
        for (int i = 0; i < kValueTexts; ++i) {
            m_values[i] = child(m_pPage, kValueNames[i]);
            if (m_values[i]) m_values[i]->setText("");
        }
        // The extra last slot belongs to the portrait; null tells bindHead to look it up.
        m_values[kValueTexts] = nullptr;
    }
    bindHead();
    if (UI* holder = child(m_pPage, "null3")) {
        // A model left from the previous run goes first.
        if (UI* old = holder->findUI("PlayerShow")) holder->removeChild(old, true);
        UIData record;
        record.type = UIType_Animation;
        // This name is what the lookup above searches for on the next init, so both must change
        // together. The animation starts without a sprite; OnCreateHero loads the body and weapon.
        record.name = "PlayerShow";
        m_pModel = record.createUI();
        if (m_pModel) holder->addChild(m_pModel);
    }
    if (UI* help = child(m_pPage, "help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(kHelpText);
    }
    m_initialised = true;
}

void StrengthGrowUp::bindHead() {
    // The portrait may load after the first fight-point report built the panel.
    if (m_values[kValueTexts]) return;
    UI* head = UIManager::Instance()->findUI(kHeadFile);
    // The slot stays null here, so setTotalFightPointText tries again on the next report.
    if (!head) return;
    m_values[kValueTexts] = head->findUI("Battle_score");
    if (m_values[kValueTexts]) m_values[kValueTexts]->setText("");
    panelroot::bindEvent(head, "null1", TEventType_TouchBegan, &OnBtnOpenBattleUI, nullptr);
}

// Widget pointers are dropped without being deleted; the guide row objects are deleted because
// this class creates them with new. With m_initialised false, IsShowMainUI no longer opens the
// panel until init has run again.
void StrengthGrowUp::UnInit() {
    StrengthGrowUp* panel = &object();
    panel->m_values[kValueTexts] = nullptr;  // the portrait goes with the in-game state
    panel->m_pModel = nullptr;
    for (UI*& b : panel->m_jump) b = nullptr;
    panel->m_initialised = false;
    // While the map is empty, CaCulatePlayerFightPonit leaves the hero's totals alone and a
    // single-type update finds no entry to change.
    panel->m_fightPoints.clear();
    panel->clearGuideRows();
}

// Hiding goes through the open/close handle and keeps the widgets. Showing ends on page 0,
// whichever tab was selected last.
void StrengthGrowUp::IsShowMainUI(bool show) {
    if (!show) {
        if (m_pRoot) CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
        return;
    }
    if (m_pRoot && m_initialised) CMainUIOpenCloseHandle::instance()->OpenUI(m_pRoot);
    UpdateInfo();
    OnCreateHero();
    SetFightCapacity();
    updatePlayerFightPointShow();
    selectPage(0);
}

// Each rated row follows the same steps: compute v, draw it, add it to total, and record it if
// weak. The variables v and sum are reused from row to row, so each row must set them afresh.
void StrengthGrowUp::UpdateInfo() {
    CHero* hero = currentHero();
    if (!hero) return;
    const GrowpUpInfo* want = StrengthGrowpCfg::Instance()->GetStrengthGrowUpInfoByLevel(hero->getLevel());
    if (!want) return;
    // Cleared after both early returns, so a call without a hero or recommendation keeps the
    // previous weak rows.
    m_detail.clear();
    float total = 0.f;
    // A rating of exactly 100 is not weak. The value stored is the unclamped one, since
    // SetInfoDetail limits just its own copy; total likewise takes ratings above 100 in full.
    auto weak = [this](int row, float v) {
        if (v < 100.f) m_detail.push_back(DetailType{row, v});
    };

    // Strengthening: the levels of the strengthened slots.
    if (m_jump[GrowthRow_Enhance]) m_jump[GrowthRow_Enhance]->setVisible(isCanOpenPage(kUnlockEnhance));
    int sum = 0;
    for (int type = 0; type <= kLastSlot; ++type)
        if (const auto* info = EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(type))
            sum += info->level;
    float v = ratedSum(sum, want->equipmentenhance);
    SetInfoDetail(v, "qianghua_grow1%d", "null11");
    total += v;
    weak(GrowthRow_Enhance, v);

    // Quality: the worn pieces of the hero's level bracket or above.
    if (m_jump[GrowthRow_Quality]) m_jump[GrowthRow_Quality]->setVisible(isCanOpenPage(kUnlockQuality));
    // Rounds the level down to its ten, so 57 looks for pieces of level 50 or more. Levels from
    // 100 up use bracket 90.
    int bracket = hero->getLevel() / 10 * 10;
    if (bracket > 99) bracket = 90;
    sum = 0;
    for (int type = 0; type <= kLastSlot; ++type) {
        const ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(type);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (row && row->level >= bracket) sum += row->quality;
    }
    v = ratedSum(sum, want->equipmentquality);
    SetInfoDetail(v, "shengpin_grow1%d", "null12");
    total += v;
    weak(GrowthRow_Quality, v);

    // Mount.
    if (isCanOpenPage(kUnlockMount)) {
        if (m_jump[GrowthRow_Mount]) m_jump[GrowthRow_Mount]->setVisible(true);
        const int mountLevel = CHorseGrowUI::instance()->getHorseLevel();
        // The first ten mount levels earn nothing: level 35 against a recommendation of 50 rates
        // (35 - 10) * 2 = 50. Below level 10 the result is negative, and the floor that follows
        // keeps it from lowering the total.
        v = ratedLevel(static_cast<float>(mountLevel - 10), want->mount);
        if (v <= 0.f) v = 0.f;
        SetInfoDetail(v, "zuoqi_grow1%d", "null13");
        total += v;
        weak(GrowthRow_Mount, v);
    } else {
        if (m_jump[GrowthRow_Mount]) m_jump[GrowthRow_Mount]->setVisible(false);
        // A locked mount draws an empty bar but enters neither the total nor the weak rows.
        SetInfoDetail(0.f, "zuoqi_grow1%d", "null13");
    }

    // Skills: the highest learned level of each skill group of the hero's class line.
    int groups = 0;
    sum = 0;
    int kept = 0;
    SkillCfg* skills = SkillCfg::instance();
    for (const auto& [id, skill] : skills->getSkillCfgTable()) {
        if (skill.SkillClass != hero->getCamp()) continue;
        // A group counts once as long as its rows follow each other in the table, because just the
        // last group seen is remembered. It is remembered before the learned check, so the
        // remaining rows of an unlearned group are skipped too. Group 0 equals the starting value
        // and is passed over until another group has been seen.
        if (skill.SkillGroup == kept) continue;
        kept = skill.SkillGroup;
        if (!hero->isLearnedSkill(kept)) continue;
        if (const SkillInfo* best = skills->getSkillCfgData(hero->getCurSkillMaxLvl(kept)))
            sum += best->ExtendLevel;
        ++groups;
    }
    v = 0.f;
    // Rates the average over the learned groups: a sum of 50 over 4 groups is 12.5, rounded up to
    // 13, and against a recommendation of 20 gives 5 * 13 = 65. The check on groups prevents a
    // division by zero; with nothing learned the row rates 0 and is weak.
    if (groups > 0 && want->skill > 0)
        v = ceilf2(static_cast<double>(
            100.f / static_cast<float>(want->skill) *
            ceilf2(static_cast<double>(static_cast<float>(sum) / static_cast<float>(groups)))));
    SetInfoDetail(v, "Jn_grow1%d", "null14");
    total += v;
    weak(GrowthRow_Skill, v);

    // Meridians are switched off.
    if (m_jump[GrowthRow_Meridian]) m_jump[GrowthRow_Meridian]->setVisible(false);
    // This must run before the VIP row, which writes its figure into the same null19 text and
    // makes it visible again.
    for (const char* name : {"null19", "jingmai_grow12", "jingmai_grow13", "jingmai_grow00"})
        setShown(m_pPage, name, false);

    // VIP level.
    if (m_jump[GrowthRow_VIP]) m_jump[GrowthRow_VIP]->setVisible(true);
    v = ratedLevel(static_cast<float>(hero->getVIPInfo()->level), want->viplevel);
    SetInfoDetail(v, "VIP_grow1%d", "null19");
    total += v;
    weak(GrowthRow_VIP, v);

    // Wings: shown, never part of the overall score.
    if (isCanOpenPage(kUnlockWing)) {
        if (m_jump[GrowthRow_Wing]) m_jump[GrowthRow_Wing]->setVisible(true);
        CWingUI* wings = CWingUI::registry();
        const WingServerData* worn = wings->findWingData(wings->getEquipWingID());
        const float wingLevel = worn ? static_cast<float>(worn->level) : 0.f;
        // A wing of level 150 rates 150 / 600 * 100 = 25. With no wing worn the row rates 0 and
        // still joins the weak rows.
        v = ceilf2(static_cast<double>(wingLevel / kWingTarget * 100.f));
        SetInfoDetail(v, "tianm_grow1%d", "null20");
        weak(GrowthRow_Wing, v);
    } else {
        if (m_jump[GrowthRow_Wing]) m_jump[GrowthRow_Wing]->setVisible(false);
        SetInfoDetail(0.f, "tianm_grow1%d", "null20");
    }

    SortDetaliData();

    // The divisor stays 9 whichever rows took part.
    float score = ceilf2(static_cast<double>(total / 9.f));
    // This format stays for scores above 70, including those capped at 100. The limits belong to
    // the lower band: 30 takes the first colour below and 70 the second.
    const char* format = "<C=0,255,0>%.0f</C>";
    if (score <= 30.f)
        format = "<C=255,0,0>%.0f</C>";
    else if (score <= 70.f)
        format = "<C=0,255,255>%.0f</C>";
    else if (score > 100.f)
        score = 100.f;
    panelroot::setText(m_pPage, "null2", SafeFormat(format, static_cast<double>(score)));
}

void StrengthGrowUp::SetInfoDetail(float value, std::string barFormat, std::string textName) {
    UI* bars[3] = {};
    // All three bars are hidden first, since an earlier refresh may have left a different one
    // showing.
    for (int i = 0; i < 3; ++i) {
        bars[i] = child(m_pPage, SafeFormat(barFormat.c_str(), i + 1).c_str());
        if (bars[i]) bars[i]->setVisible(false);
    }
    // Bar 3 serves values up to 60, bar 2 up to 90 and bar 1 those above. Clamping afterwards
    // cannot change the choice, as it moves values only within the outer bands.
    UI* bar = value <= 60.f ? bars[2] : (value <= 90.f ? bars[1] : bars[0]);
    if (value > 100.f) value = 100.f;
    if (value < 0.f) value = 0.f;
    if (bar) {
        bar->setVisible(true);
        // Clipping shortens the bar without scaling its picture: at width 200 a value of 45 leaves
        // 90 visible.
        bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * value / 100.f,
                               static_cast<float>(bar->getHeight())));
    }
    if (UI* text = child(m_pPage, textName.c_str())) {
        text->setVisible(true);
        text->setText(SafeFormat("%d/100", static_cast<int>(value)));
    }
}

void StrengthGrowUp::SortDetaliData() {
    // Only a strictly greater value moves back, so equal rows keep their order.
    const size_t n = m_detail.size();
    // Each pass carries the largest remaining value to the end, so the inner loop shrinks by one.
    // The bounds are written as i + 1 < n because n is unsigned and n - 1 would wrap on an empty
    // list.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = 0; j + 1 < n - i; ++j)
            if (m_detail[j].value > m_detail[j + 1].value) std::swap(m_detail[j], m_detail[j + 1]);
}

void StrengthGrowUp::OnCreateHero() {
    UI* holder = child(m_pPage, "null3");
    CHero* hero = currentHero();
    auto* model = dynamic_cast<UIAnimation*>(m_pModel);
    if (!holder || !hero || !model || !model->getAnimation()) return;
    Animation* anim = model->getAnimation();
    // An empty slot, or an item without a data row, falls back to sprite 1, so there is a number
    // to load even for an unequipped hero.
    auto sprite = [](int slot) {
        const ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
        const ItemData* row = item ? item->getItemData() : nullptr;
        return row ? row->UseSpriteID : 1;
    };
    // Slot 2 dresses the body and slot 0 supplies the weapon. Both are read again at each opening,
    // so changed equipment shows up then.
    anim->LoadASprite(hero->getCamp(), ACTORTYPE_PLAYER, hero->getSex(), sprite(2), true, nullptr, -1);
    anim->LoadASprite(hero->getCamp(), ACTORTYPE_WEAPON, hero->getSex(), sprite(0), true, nullptr, -1);
    anim->SetHostEventHandler(heroAnimaHost());
    anim->setAnim(21, 0, -1, 0);
    anim->setScale(1.5f);
    model->setPosition(holder->getWidth() / 2, holder->getHeight() / 4);
    holder->setIgnoreTouch(true);
}

void StrengthGrowUp::SetFightCapacity() {
    CHero* hero = currentHero();
    // This null1 is a text on the overview page; bindHead uses the same name for a touch area in
    // the portrait.
    UI* text = child(m_pPage, "null1");
    if (hero && text) text->setText(SafeFormat("<C=255,215,0>%d</C>", hero->gettotalFightPoint()));
}

void StrengthGrowUp::selectPage(int page) {
    m_curPage = page;
    for (int i = 0; i < kTabs; ++i)
        if (m_tabs[i]) m_tabs[i]->setDown(i == page);
    if (m_pPage) m_pPage->setVisible(page == 0);
    if (m_pList) m_pList->setVisible(page != 0);
    // Guide rows from an earlier tab stay allocated behind the hidden list until the next build or
    // UnInit.
    if (page == 0) return;
    // Pages 1 to 6 show the guide entries labelled 2 to 7.
    buildGuideRows(page + 1);
}

void StrengthGrowUp::clearGuideRows() {
    for (CGrowGuideItem* row : m_rows) delete row;
    m_rows.clear();
}

void StrengthGrowUp::buildGuideRows(int label) {
    clearGuideRows();
    if (!m_pList) return;
    m_pList->removeAllChildrenWithCleanup(true);
    m_pList->setInitPos(eng::Point(0.f, 0.f));
    const int listHeight = m_pList->getHeight();
    int n = 0;
    // Iterating by reference matters, because setData receives the address of the entry; a loop
    // copy would be gone after each pass.
    for (const SBeaconItem& entry : CBeaconConfig::instance()->getItems()) {
        if (entry.label != label) continue;
        auto* row = new CGrowGuideItem();
        row->setData(n, &entry);
        m_rows.push_back(row);
        if (UI* ui = row->getUI()) {
            const int h = row->getHeight();
            // Rows are placed from the list's height downwards with a gap of 2 and a margin of 10.
            // With height 400 and rows of 60, the first lies at 330 and the second at 268. n also
            // advances for a row without a widget, which leaves its place empty.
            ui->setPosition(2, listHeight - (h + 2) * n - h - 10);
            m_pList->addChild(ui);
        }
        ++n;
    }
}

void OnBtnOpenBattleUI(UI*, void*) {
    // Nothing on a cross-server map.
    if (CCrossServerSystem::Instace()->isInCross()) return;
    CHero* hero = currentHero();
    if (!hero) return;
    // The gameplay menu's open level of its button 2.
    const int openLevel = mainPlayGuild::instance()->GetOpenLevel(2);
    // Reaching the open level exactly is enough; below it a tip appears and the panel stays as it
    // is.
    if (hero->getLevel() < openLevel) {
        MessageTips::instance()->showMessageTips(CText::GetText(2996));
        return;
    }
    StrengthGrowUp::instance()->IsShowMainUI(true);
}

void OnSelectBtnToStrength(UI* widget, void*) {
    if (!widget) return;
    switch (widget->getTag()) {
        case GrowthRow_Enhance: {
            EquipmentMainUI* window = EquipmentMainUI::instance();
            window->showEquipMainUI();
            UI* tabs[4] = {window->getTagBtn1(), window->getTagBtn2(), window->getTagBtn3(),
                           window->getTagBtn4()};
            // The enhance page is opened directly rather than by touching its tab, so the tab
            // states, the three sibling pages and the window's current page are all set by hand
            // here. They have to agree on the first page.
            for (int i = 0; i < 4; ++i)
                if (tabs[i]) tabs[i]->setDown(i == 0);
            EquipStrengthUIZOR::instance()->IsShowStrengthUI(true);
            EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(false);
            EquipChangeUIZOR::object().IsShowEquipChangeMainUI(false);
            CResolveEquipment::object().IsShowResolveUI(false);
            window->setCurrentPage(EquipPage_Strength);
            break;
        }
        case GrowthRow_Quality:
            CPlayerEquipAtrUI::object().ShowMainUI(0);
            break;
        case GrowthRow_Mount:
            CHorseGrowUI::instance()->Show(true);
            break;
        case GrowthRow_Skill:
            CSkillPanel::instance()->ShowSkillPanel(true);
            break;
        case 4:
        case 5:
        case 6:
            ZORUI::instance()->open();
            break;
        case GrowthRow_VIP:
            VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
            break;
        case GrowthRow_Wing:
            CWingUI::Instace()->Show(true, WingPanelType_LevelUp);
            break;
        // The meridian tag 7 has no case and ends up here; UpdateInfo keeps its button hidden.
        default:
            break;
    }
    // Runs for every tag, handled or not, after the target panel has been asked to open.
    StrengthGrowUp::instance()->IsShowMainUI(false);
}

void OnCloseStrengthUI(UI*, void*) {
    StrengthGrowUp::instance()->IsShowMainUI(false);
}

void onGrowUpTab(UI*, void* data) {
    // Reverses the cast made in init, where the tab index itself was stored as the pointer value;
    // it must not be dereferenced.
    StrengthGrowUp::instance()->selectPage(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}
