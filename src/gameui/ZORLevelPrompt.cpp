/*
 * Runs a series of level-up prompts as a small state machine driven by update. Table rows are read
 * once into m_AllPrompts; a level-up copies a range of them into m_LevelPrompts, and m_iCurrentId
 * walks that range by steps of one. The flags m_bShowPending, m_bWaiting and m_bFlying say whether
 * a prompt is due, a pause is running or the icon is under way. The action button starts a pause
 * or a flight, and the end of either calls nextPrompt, which makes the next prompt due. Data and
 * widgets must be built by init before a series has anything to show.
 */
#include "gameui/ZORLevelPrompt.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/PlayerLayerCfg.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/PlayerSkill.h"
#include "graphics/Animation.h"

namespace {

constexpr const char* kTable = "functionCue";
constexpr const char* kPanelFile = "LearnTips.ui";
constexpr const char* kFlightFile = "ZORPromptFunction.ui";
// The dungeon and daily icons are single pictures, loaded as one-frame packs.
constexpr const char* kIconPictures[] = {"Origin/wen/Instance.wen", "Origin/wen/Daily2.wen"};

// Position of the widget's own origin in world space. A null widget gives (0, 0), so callers need
// no check.
eng::Point screenPos(UI* ui) {
    return ui ? ui->convertToWorldSpace(eng::Point(0, 0)) : eng::Point(0, 0);
}

// The icon of a row by its kind; kind 3 takes the skill's own icon when the camp has one.
std::string iconPathFor(int mold, const std::string& iconName, int skillId) {
    // Paths are built from the kind: a menu row with icon name "abc" gives "UI/Menu/abc.png".
    // Dungeon, daily and level-gift rows ignore the name. A skill row without a skill id or skill
    // record falls back to the plain icon name.
    switch (mold) {
        case ZORLevelPrompt::Mold_Menu:
            return "UI/Menu/" + iconName + ".png";
        case ZORLevelPrompt::Mold_HudFunction:
            return "UI/LRes/" + iconName + ".png";
        case ZORLevelPrompt::Mold_Skill:
            if (skillId > 0)
                if (const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(skillId))
                    return skill->getSkillIcon();
            return iconName + ".png";
        case ZORLevelPrompt::Mold_Dungeon:
            return "UI/LRes/Instance.png";
        case ZORLevelPrompt::Mold_Daily:
            return "UI/LRes/Daily2.png";
        case ZORLevelPrompt::Mold_LevelGift:
            return "UI/LRes/LevelGift";
        default:
            return iconName + ".png";
    }
}

void activateSkill(const PromptData& prompt, bool on) {
    CPlayerSkill::instance()->ActivePlayerSkill(prompt.skillId, on);
}

void openLevelGift() {
    CLevelGiftUI::instance()->show(true);
}

}  // namespace

// The data comes first because it can fail, on a missing table or hero, before any picture is
// loaded. m_initialised is set only after both steps succeed.
bool ZORLevelPrompt::init() {
    if (!initWitData() || !initWithUI()) return false;
    m_initialised = true;
    updateUI();
    return true;
}

bool ZORLevelPrompt::initWitData() {
    TTableGroup* group = BinTable::GetTalbeGroup(kTable);
    const TTable* table = group ? group->GetTable(kTable) : nullptr;
    if (!table) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[question]");
        return false;
    }
    const CHero* hero = currentHero();
    if (!hero) return false;
    const int camp = hero->getCamp();
    const int idCol = table->GetFiledIndex("id");
    const int levelCol = table->GetFiledIndex("level");
    const int moldCol = table->GetFiledIndex("mold");
    const int nameCol = table->GetFiledIndex("name");
    const int iconCol = table->GetFiledIndex("iconName");
    int skillCol = -1;
    // The skill column depends on the camp: camp 0 reads "skillID1" and camp 3 reads "skillID4".
    // With another camp the column stays -1 and skill rows get skill id 0, which findPromptData
    // passes over when it looks for the level's ids.
    if (camp >= 0 && camp <= 3) skillCol = table->GetFiledIndex("skillID" + std::to_string(camp + 1));
    m_AllPrompts.clear();
    m_AllPrompts.reserve(static_cast<size_t>(table->m_recordCount));
    // Table rows are numbered from 1, so the last row is m_recordCount itself.
    for (int row = 1; row <= table->m_recordCount; ++row) {
        PromptData p;
        p.id = table->GetField(row, idCol);
        p.level = table->GetField(row, levelCol);
        p.mold = table->GetField(row, moldCol);
        p.name = table->GetFieldString(row, nameCol);
        // The skill id has to be known before the next step, since iconPathFor uses it to look up
        // the skill's own icon.
        if (p.mold == Mold_Skill) p.skillId = skillCol >= 0 ? table->GetField(row, skillCol) : 0;
        p.iconPath = iconPathFor(p.mold, table->GetFieldString(row, iconCol), p.skillId);
        m_AllPrompts.push_back(std::move(p));
    }
    m_bFlying = false;
    m_iCurrentId = 0;
    return true;
}

bool ZORLevelPrompt::initWithUI() {
    for (const char* picture : kIconPictures) ImageCenter::instance()->LoadResource(picture);
    UIManager* manager = UIManager::Instance();
    UI* panel = manager->findUIByName(kPanelFile);
    if (!panel) {
        panel = manager->loadUI(kPanelFile, true, 0);
        if (panel) {
            panel->setVisible(false);
            // The shift belongs to the first load only. Doing it for a panel that is already
            // loaded would move it another 100 units on each entry.
            panel->setPosition(panel->getPositionX() - 100, panel->getPositionY() - 100);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(panel, 2, false);
            for (const char* name : {"ButtonR2", "CloseButton1"})
                panelroot::bindTouch(panel, name, &ZORLevelPrompt::onBtnClick_ZORClose);
            if (UI* action = panel->findUI("ButtonR1")) {
                action->setText(CText::GetText(1191));
                action->setEvent(TEventType_TouchEnded, &ZORLevelPrompt::onBtnClick_ZORButton, nullptr);
            }
        }
    }
    // A panel still loaded from an earlier entry gives its widgets again.
    m_pPanel = panel;
    m_pIconSlot = panelroot::child(panel, "SkillGridNull1");
    m_pNameLabel = panelroot::child(panel, "null1");
    // The icon slot's place on screen is where flights begin, and both distance and velocity in
    // moveTo are measured from it.
    m_StartPoint = screenPos(m_pIconSlot);
    m_pFlyingIcon = nullptr;
    if (m_pIconSlot) {
        UI* flight = manager->findUIByName(kFlightFile);
        if (!flight) flight = manager->loadUI(kFlightFile, false, 0);
        if (flight) {
            flight->setVisible(false);
            // With its root at the origin, the flying icon's own position equals its screen
            // position. moveTo depends on this: it reads the icon's place in world space and
            // writes it back with setPosition.
            flight->setPosition(0, 0);
            // The flying icon is a plain widget with the slot's size, so it covers the slot
            // exactly when it starts from m_StartPoint.
            UIData record;
            record.width = m_pIconSlot->getWidth();
            record.height = m_pIconSlot->getHeight();
            if (UI* icon = record.createUI()) {
                icon->setVisible(true);
                icon->setPosition(m_StartPoint);
                flight->addChild(icon);
                m_pFlyingIcon = icon;
            }
        }
    }
    m_Highlights.clear();
    if (UI* head = manager->findUIByName("PlayerHead.ui"))
        initHeadAnimtion(head->findUI("HeroIcon"), Pos_HeroHead);
    UI* map = manager->findUIByName("Main_Map.ui");
    // The corner highlight is made only when the map was already loaded. If it has to be loaded
    // here, only the daily button gets one, and moveTo then goes on without a flight for HUD
    // function prompts.
    if (map) initHeadAnimtion(map->findUI("buttonHide"), Pos_MapCorner);
    if (!map) map = manager->loadUI("Main_Map.ui", false, 0);
    if (map) initHeadAnimtion(map->findUI("BtnDaily"), Pos_Daily);
    return true;
}

// Builds a hidden animation over the target and records it with the target's screen position. When
// the target, the animation or a usable frame size is missing, no entry is made, and highlightAt
// later returns null for that position.
void ZORLevelPrompt::initHeadAnimtion(UI* target, int position) {
    if (!target) return;
    UIData record;
    record.type = 7;
    record.width = target->getWidth();
    record.height = target->getHeight();
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    anim->setVisible(false);
    anim->setPosition(0, 0);
    if (position == Pos_MapCorner) {
        // The corner animation takes no touches; the other two open their function when tapped.
        anim->setIgnoreTouch(true);
    } else {
        anim->setIgnoreTouch(false);
        anim->setEvent(TEventType_TouchEnded, &ZORLevelPrompt::onBtnClick_HeroHead, nullptr);
    }
    if (position == Pos_HeroHead)
        anim->setAnimationInfo(10, ACTORTYPE_OTHER_SFX, 38, 1.f, -1, 0, 0);
    else
        anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 63, 1.f, -1, 0, 0);
    eng::Rect rect;
    Animation* player = anim->getAnimation();
    // The frame's width and height are divisors in the scaling below, so an empty rectangle must
    // end here.
    if (!player || !player->GetAnimRect(rect, 63, AnimPart_Body) || rect.size.width <= 0.f ||
        rect.size.height <= 0.f)
        return;
    // The tag is the key of the highlight: highlightAt searches by it, and onBtnClick_HeroHead
    // reads it to learn which button was tapped.
    anim->setTag(position);
    target->addChild(anim);
    PromptAnimationInfo info;
    info.widget = anim;
    const eng::Point at = screenPos(target);
    info.x = at.x;
    info.y = at.y;
    if (position == Pos_MapCorner) {
        info.x -= 60;
        anim->setPosition(-80, 0);
        // Scales the frame to 60 by 60 units whatever its own size; a frame 120 wide gets a factor
        // of 0.5. The daily highlight is stretched to its button instead, and the hero head keeps
        // the animation's own size.
        anim->setAnimScaleX(60.f / rect.size.width);
        anim->setAnimScaleY(60.f / rect.size.height);
    } else if (position == Pos_Daily) {
        anim->setAnimScaleX(target->getWidth() / rect.size.width);
        anim->setAnimScaleY(target->getHeight() / rect.size.height);
    }
    m_Highlights.push_back(info);
}

void ZORLevelPrompt::uninit() {
    // initWithUI loads the pictures and cannot return false, so m_initialised tells whether there
    // is a load to undo. release() may come here when nothing was ever built.
    if (m_initialised)
        for (const char* picture : kIconPictures) ImageCenter::instance()->UnLoadResource(picture);
    m_initialised = false;
    m_bWaiting = false;
    m_bFlying = false;
    m_pPanel = nullptr;
    m_pIconSlot = nullptr;
    m_pFlyingIcon = nullptr;
    m_pNameLabel = nullptr;
    m_AllPrompts.clear();
    m_LevelPrompts.clear();
    m_Highlights.clear();
}

// Setting the id back to 0 lets findPromptData start from the first prompt of the hero's present
// level, even if an earlier series had gone further.
void ZORLevelPrompt::playerLevel() {
    m_bShowPending = true;
    m_iCurrentId = 0;
    findPromptData();
    updateUI();
}

// Works in two passes: the first finds the lowest and highest id for the level, the second copies
// the rows in that id range. It relies on the table being sorted by id, because first and last are
// simply the first and last matching rows.
void ZORLevelPrompt::findPromptData() {
    m_LevelPrompts.clear();
    const CHero* hero = currentHero();
    if (!hero) return;
    const int level = hero->getLevel();
    int first = 0;
    int last = 0;
    bool any = false;
    for (const PromptData& p : m_AllPrompts) {
        if (p.level != level || (p.mold == Mold_Skill && p.skillId <= 0)) continue;
        if (!any) first = p.id;
        last = p.id;
        any = true;
    }
    if (!any || last < m_iCurrentId) return;
    // The id is placed one before the first prompt because nextPrompt adds one. With ids 12 to 14
    // it becomes 11, and the call below moves it to 12.
    if (m_iCurrentId < first) m_iCurrentId = first - 1;
    for (const PromptData& p : m_AllPrompts)
        if (p.id >= m_iCurrentId && p.id <= last) m_LevelPrompts.push_back(p);
    nextPrompt();
}

// Copies the current prompt into m_Data. On a miss m_Data keeps the earlier prompt, so its level
// and name stay readable after the series has ended.
bool ZORLevelPrompt::findPoromptData() {
    for (const PromptData& p : m_LevelPrompts) {
        if (p.id == m_iCurrentId) {
            m_Data = p;
            return true;
        }
    }
    return false;
}

const PromptData* ZORLevelPrompt::currentPrompt() const {
    for (const PromptData& p : m_LevelPrompts)
        if (p.id == m_iCurrentId) return &p;
    return nullptr;
}

// Ids within a series must be consecutive, since a gap ends it. After the last prompt the step is
// taken back: with 14 as the last id, 15 is not found and the id stays 14, so currentPrompt still
// answers.
void ZORLevelPrompt::nextPrompt() {
    ++m_iCurrentId;
    if (findPoromptData()) {
        m_bShowPending = true;
    } else {
        m_bShowPending = false;
        --m_iCurrentId;
    }
}

// Pause and flight are handled before the pending check, so a prompt made due by either one is
// shown in the same frame.
void ZORLevelPrompt::update(float dt) {
    if (m_bWaiting) {
        m_fTimer += dt;
        if (m_fTimer >= kPauseSeconds) {
            m_bWaiting = false;
            m_fTimer = 0.f;
            m_bShowPending = true;
            nextPrompt();
        }
    }
    if (m_bFlying) moveTo(0, dt);
    if (m_bShowPending) {
        for (const PromptData& p : m_LevelPrompts) {
            if (p.id != m_iCurrentId) continue;
            showLevelPrompt(true, p.mold);
            break;
        }
    }
}

// Skill, level-gift and kind-7 prompts start the pause counted in update; the others start the
// flight. The panel is closed in both cases.
void ZORLevelPrompt::animationMove() {
    const PromptData* p = currentPrompt();
    if (!p) return;
    const int mold = p->mold;
    if (mold == Mold_Skill || mold == Mold_LevelGift || mold == Mold_Other) {
        m_bWaiting = true;
    } else {
        m_bFlying = true;
        if (m_pFlyingIcon) m_pFlyingIcon->setVisible(true);
    }
    showLevelPrompt(false, mold);
}

void ZORLevelPrompt::moveTo(int, float dt) {
    const PromptData* p = currentPrompt();
    if (!m_pFlyingIcon || !p) return;
    eng::Point pos = screenPos(m_pFlyingIcon);
    eng::Point velocity;
    float total = 0.f;
    const int mold = p->mold;
    if (mold == Mold_Menu) {
        const PromptAnimationInfo* head = highlight(Pos_HeroHead);
        if (!head) {
            // Nothing to fly to: light nothing and go on.
            m_bFlying = false;
            showLevelAnimtion(true);
            return;
        }
        // A negative distance means the way to the hero head has not been worked out yet. It is
        // computed on the first menu flight and reused by later ones.
        if (m_fMenuDistance < 0.f) {
            const eng::Point target(head->x - 5, head->y + 10);
            m_MenuVelocity = target - m_StartPoint;
            m_fMenuDistance = target.getDistance(m_StartPoint);
        }
        velocity = m_MenuVelocity;
        total = m_fMenuDistance;
    } else if (mold == Mold_HudFunction || mold == Mold_Dungeon || mold == Mold_Daily) {
        const PromptAnimationInfo* aim = highlight(mold == Mold_HudFunction ? Pos_MapCorner : Pos_Daily);
        // Kept apart from m_Data because the lit daily button may be tapped when the series has
        // already moved on to another prompt.
        if (mold != Mold_HudFunction) m_DailyData = *p;
        if (!aim) {
            m_bFlying = false;
            showLevelAnimtion(true);
            return;
        }
        const eng::Point target(aim->x - 5, aim->y);
        velocity = target - m_StartPoint;
        total = target.getDistance(m_StartPoint);
    } else {
        return;
    }
    // The velocity is the whole way per second, so a flight takes about one second whatever its
    // length. From (100, 100) to (400, 500) the length is 500; with dt 0.25 each call moves 125,
    // and the fifth call finds 500 travelled and ends the flight.
    const float travelled = pos.getDistance(m_StartPoint);
    pos += velocity * dt;
    if (travelled >= total) {
        // Off before the highlight: the next prompt it starts may fly again.
        m_bFlying = false;
        showLevelAnimtion(true);
    }
    if (m_pFlyingIcon) m_pFlyingIcon->setPosition(pos);
}

void ZORLevelPrompt::showLevelPrompt(bool show, int mold) {
    if (show && mold != Mold_LevelGift) {
        updateUI();
        if (m_pPanel) CMainUIOpenCloseHandle::instance()->OpenUI(m_pPanel);
        // Clearing the flag makes update open the window once rather than on every frame.
        m_bShowPending = false;
    } else if (m_pPanel) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_pPanel);
    }
    // A level-gift prompt has its own window, so the prompt panel is closed above instead of
    // opened.
    if (show && mold == Mold_LevelGift) {
        openLevelGift();
        m_bShowPending = false;
    }
}

void ZORLevelPrompt::showLevelAnimtion(bool show) {
    const PromptData* p = currentPrompt();
    if (!p) return;
    // Only menu, dungeon and daily prompts light a highlight. For other kinds the position stays
    // -1, and the call just hides the flying icon and moves on.
    int position = -1;
    if (p->mold == Mold_Menu) position = Pos_HeroHead;
    if (p->mold == Mold_Dungeon || p->mold == Mold_Daily) position = Pos_Daily;
    PromptAnimationInfo* lit = position >= 0 ? highlightAt(position) : nullptr;
    if (!show) {
        if (lit && lit->widget) lit->widget->setVisible(false);
        return;
    }
    // A target whose highlight could not be made still lets the series go on.
    if (lit && lit->widget) lit->widget->setVisible(true);
    if (m_pFlyingIcon) m_pFlyingIcon->setVisible(false);
    nextPrompt();
}

void ZORLevelPrompt::hideAnimation(int position) {
    if (PromptAnimationInfo* lit = highlightAt(position); lit && lit->widget) lit->widget->setVisible(false);
}

PromptAnimationInfo* ZORLevelPrompt::highlightAt(int position) {
    for (PromptAnimationInfo& info : m_Highlights)
        if (info.widget && info.widget->getTag() == position) return &info;
    return nullptr;
}

const PromptAnimationInfo* ZORLevelPrompt::highlight(int position) const {
    // highlightAt only searches the list, so casting const away here changes nothing in the
    // object.
    return const_cast<ZORLevelPrompt*>(this)->highlightAt(position);
}

void ZORLevelPrompt::updateUI() {
    // Puts the flying icon back over the slot before a new prompt is shown; it is left where its
    // last flight ended.
    if (m_pIconSlot && m_pFlyingIcon) {
        m_pFlyingIcon->setPosition(m_StartPoint);
        m_pFlyingIcon->setVisible(false);
    }
    if (!findPoromptData()) return;
    // Slot and flying icon get the same picture, so the icon seems to leave the panel. Skill icons
    // go through the full-path setter, unlike the rest.
    for (UI* ui : {m_pIconSlot, m_pFlyingIcon}) {
        if (!ui) continue;
        if (m_Data.mold == Mold_Skill)
            ui->setImageByFullPath(m_Data.iconPath, true);
        else
            ui->setImage(m_Data.iconPath, true);
    }
    if (m_pNameLabel) {
        m_pNameLabel->setText(SafeFormat("<C=255,255,0>%s</C>", m_Data.name));
        panelroot::setText(m_pPanel, "null2", CText::GetText(1683));
    }
}

void ZORLevelPrompt::onBtnClick_ZORButton(UI*, void*) {
    ZORLevelPrompt* prompt = instance();
    const PromptData* p = prompt->currentPrompt();
    if (!p) return;
    if (p->mold == Mold_Skill) activateSkill(*p, true);
    if (p->mold == Mold_LevelGift) openLevelGift();
    prompt->animationMove();
}

// Closing skips pause and flight: the highlight is lit at once and the next prompt becomes due.
void ZORLevelPrompt::onBtnClick_ZORClose(UI*, void*) {
    ZORLevelPrompt* prompt = instance();
    const PromptData* p = prompt->currentPrompt();
    const bool skill = p && p->mold == Mold_Skill;
    // Copied first, because showLevelAnimtion moves on to the next prompt and the skill call below
    // still needs this one.
    const PromptData shown = p ? *p : PromptData();
    prompt->showLevelPrompt(false, Mold_Menu);
    prompt->showLevelAnimtion(true);
    if (skill) activateSkill(shown, false);
}

void ZORLevelPrompt::onBtnClick_HeroHead(UI* widget, void*) {
    if (!widget) return;
    ZORLevelPrompt* prompt = instance();
    const int position = widget->getTag();
    // m_Data is the prompt last looked up, so the menu gets its level even when the series is
    // over.
    if (position == Pos_HeroHead) CGameMainUI::object().showMenu(true, prompt->m_Data.level);
    if (position == Pos_Daily) {
        const PromptData& daily = prompt->m_DailyData;
        // The daily window opens on page 5 after a dungeon prompt, else on page 1, and the HUD's
        // daily-button highlight stops.
        CDailyUI::instance()->show(true, daily.mold == Mold_Dungeon ? 5 : 1, true);
        CGameMainUI::object().hideDailyConvertNotify();
        MessageBoxUI::UIMessageBox(CText::GetText(929), SafeFormat(CText::GetText(1188).c_str(), daily.name),
                                   MessageBoxUI::kYesOnly);
    }
    // Puts out only the tapped highlight; another one that is lit stays on.
    prompt->hideAnimation(position);
}
