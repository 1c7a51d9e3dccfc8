/*
 * Runs one button of the shortcut bar: it chooses the icon, moves the cool-down sweep and turns a
 * tap into a hero command or a server request. The kind passed to Init selects the branch in
 * UpdateSetting, update and useShortKey. For skills and potions, the refresh stores an id in
 * m_pSetting, and the sweep and tap code work from that id, so they do nothing while it is -1. The
 * widgets hang in the layout and are held here by plain pointers, which detach drops without
 * touching them.
 */
#include "gameui/NewShortcutBtn.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/NavigationAction.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTarget.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "engine/Texture2D.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Item/ItemCD.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GuideSelfSetting.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemUseUI.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/Target.h"
#include "graphics/ActorType.h"
#include "graphics/MaskTextureGenerator.h"
#include "protocol/player.h"

namespace {

constexpr int kTalismanClass = 203;
constexpr int kPromptGuide = 20;
constexpr int kPromptText = 2606;
constexpr int kPromptMap = 889;
// Compared with "greater than", so the dash button appears from level 30.
constexpr int kDashIconLevel = 29;
constexpr int kPotionItemType = 2;
constexpr int kPotionUseType = 3;
constexpr int kPreferredPotion = 7402;
constexpr int kCountTextSize = 20;
constexpr int kCountAlign = 68;

// Null when the world has no hero or when the actor is of another class.
CHero* theHero() {
    return dynamic_cast<CHero*>(world::hero());
}

// The learned skill of a row's group, null when the row or the skill is missing.
Skill* learnedOf(CHero* hero, int skillId) {
    // The id serves only to find the group, so an id stored earlier still leads to the skill the
    // hero now has in that group, possibly under a different id.
    if (!hero) return nullptr;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    return row ? hero->getHeroSkillByGroupID(row->SkillGroup) : nullptr;
}

// The size is passed in rather than read from the child: a width of 64 in a parent 100 wide gives
// x 18.
void centre(UI* child, UI* parent, int w, int h) {
    child->setPosition(static_cast<float>((parent->getWidth() - w) / 2),
                       static_cast<float>((parent->getHeight() - h) / 2), false);
}

// The name is what findUI later uses to tell that the effect is already there and to remove it.
// The effect sits at the icon's middle and ignores touches, so the tap still reaches the button.
// Returns null if the record does not yield an animation.
UI* addEffectAnim(UI* icon, const char* name, int anim, int loops) {
    UIData record;
    record.type = UIType_Animation;
    record.name = name;
    auto* glow = dynamic_cast<UIAnimation*>(record.createUI());
    if (!glow) return nullptr;
    glow->setIgnoreTouch(true);
    glow->setPosition(static_cast<float>(icon->getWidth() / 2), static_cast<float>(icon->getHeight() / 2),
                      false);
    icon->addChild(glow);
    glow->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, anim, 1.f, loops, 0, 1);
    return glow;
}

void removeNamed(UI* parent, const char* name) {
    if (!parent) return;
    if (UI* child = parent->findUI(name)) parent->removeChild(child, true);
}

}  // namespace

// The number counts only for skills: 3 gives Control_Button3, while the other kinds have one fixed
// widget each. The ring's name is the one skill number 5 would produce, so the two cannot be used
// side by side. An unknown kind gives an empty name.
std::string CNewShortcutBtn::widgetName(int number, int kind) {
    char name[32] = "";
    switch (kind) {
        case ShortcutKind_Skill:
            std::snprintf(name, sizeof name, "Control_Button%d", number);
            break;
        case ShortcutKind_Item:
            return "Control_ButtonItem";
        case ShortcutKind_Special:
            return "Control_ButtonS";
        case ShortcutKind_Run:
            return "Control_ButtonMj";
        case ShortcutKind_Attack:
            return "Control_ButtonAtk";
        case ShortcutKind_Ring:
            return "Control_Button5";
        case ShortcutKind_Talisman:
            return "Control_fabao";
        case ShortcutKind_HiddenWeapon:
            return "Control_anqi";
        default:
            break;
    }
    return name;
}

// Hands back an object even when the layout lacks the widget; its refresh and update then return
// at once.
CNewShortcutBtn* CNewShortcutBtn::create(int number, int kind) {
    auto* button = new CNewShortcutBtn();
    button->Init(number, kind);
    return button;
}

CNewShortcutBtn::~CNewShortcutBtn() {
    // The widget can outlive this object and holds its address as event data, so the event is
    // cleared first; a later tap would otherwise call into freed memory.
    if (m_pWidget) m_pWidget->setEvent(TEventType_TouchEnded, nullptr, nullptr);
    delete m_pSetting;
    m_pSetting = nullptr;
    m_pWidget = nullptr;
    m_pIcon = nullptr;
    m_pSweep = nullptr;
    m_pCount = nullptr;
}

// Forgets the widgets without calling them, for use when the layout goes first. After it the
// destructor skips its setEvent call, and refresh and update do nothing. The setting is kept.
void CNewShortcutBtn::detach() {
    m_pWidget = nullptr;
    m_pIcon = nullptr;
    m_pSweep = nullptr;
    m_pCount = nullptr;
}

void CNewShortcutBtn::Init(int number, int kind) {
    m_kind = kind;
    m_widgetName = widgetName(number, kind);
    UI* root = UIManager::Instance()->findUI(kLayout);
    m_pWidget = panelroot::child(root, m_widgetName);
    // Created before the widget test, so it exists even for a button without a widget. The attack
    // button has none, which is why the users of m_pSetting test it.
    if (kind != ShortcutKind_Attack) m_pSetting = new NewShortData();
    if (!m_pWidget) return;
    // These three kinds are hidden when their number is 0. For the ring the number is the item id,
    // used below to find its icon.
    if (kind == ShortcutKind_Ring || kind == ShortcutKind_Talisman || kind == ShortcutKind_HiddenWeapon)
        m_pWidget->setVisible(number != 0);
    if (kind == ShortcutKind_Item) {
        m_pCount = UI::node();
        m_pCount->setSize(100, 24);
        m_pCount->setIgnoreTouch(true);
        m_pWidget->addChild(m_pCount);
        // Centres the 100 wide label and then moves it 14 to the left: a button 80 wide gives x
        // -24.
        m_pCount->setPosition(static_cast<float>((m_pWidget->getWidth() - 100) / 2 - 14), 0.f, false);
    }
    CommonInit();
    if (kind == ShortcutKind_Ring)
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(number)) {
            const std::string path = _fixPathByLanguage("Icon/ItemIcon/" + item->iconFile);
            SetIcon(path.c_str());
        }
    m_pWidget->setEvent(TEventType_TouchEnded, NewShortcutBtnFun, this);
    m_promptElapsed = m_promptLength = 0.f;
    m_bPrompt = false;
    // -1 in both means that no ring cool-down is running, which is also the state updateRingCD
    // returns to.
    m_ringRemaining = m_ringTotal = -1.f;
}

// Needs m_pWidget, which Init has tested. The sweep is 66 wide over an icon of 64, so it reaches 1
// past the icon on each side, and it is added after the icon.
void CNewShortcutBtn::CommonInit() {
    m_pIcon = UI::node();
    m_pIcon->setSize(64, 64);
    m_pIcon->setIgnoreTouch(true);
    m_pWidget->addChild(m_pIcon);
    centre(m_pIcon, m_pWidget, 64, 64);
    m_pSweep = CProgressBar::initPB(kSweepImage, eng::Size(66.f, 66.f), 1, false);
    if (m_pSweep) {
        m_pSweep->setType(0);
        m_pSweep->setIgnoreTouch(true);
        m_pSweep->setPercentage(0.f);
        m_pWidget->addChild(m_pSweep);
        centre(m_pSweep, m_pWidget, 66, 66);
    }
}

// A null path removes the icon. Otherwise the image is combined with the round-off mask into a
// texture for this button; the second argument is ignored.
void CNewShortcutBtn::SetIcon(const char* path, bool) {
    if (!m_pIcon) return;
    if (!path) {
        m_iconPath.clear();
        m_pIcon->setIconTex(nullptr, false);
        return;
    }
    m_iconPath = path;
    const std::string mask = _fixPathByLanguage("Origin/mask.png");
    MaskTextureGenerator* masks = MaskTextureGenerator::instance();
    const RenderBatchData* packed =
        Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->GetRenderBatch(path);
    // An image found in a packed batch is cut from there, any other is loaded by its path.
    eng::Texture2D* tex = packed ? masks->gen(mask, packed) : masks->gen(mask, m_iconPath);
    m_pIcon->setIconTex(tex, true);
    // Gives back the reference held here, and only after the icon has received the texture.
    if (tex) tex->release();
    // Placed again using the icon's current size, because the new texture may have changed it.
    centre(m_pIcon, m_pWidget, m_pIcon->getWidth(), m_pIcon->getHeight());
}

// Copies the values into the button's own record, so the caller keeps its own. A button without a
// record, such as the attack button, ignores the call.
void CNewShortcutBtn::SetSetting(const NewShortData* data) {
    if (!data || !m_pSetting) return;
    m_pSetting->kind = data->kind;
    m_pSetting->id = data->id;
}

// The percentage is the share still to wait: 100 covers the icon and 0 clears it.
void CNewShortcutBtn::setSweep(float percent) {
    m_sweepPercent = percent;
    if (m_pSweep) m_pSweep->setPercentage(percent);
}

// ---- refresh ----

void CNewShortcutBtn::UpdateSetting(bool) {
    if (!m_pWidget) return;
    // The hidden group overrides the kind, so no branch below can show the button again.
    if (m_group == kGroupHidden) {
        m_pWidget->setVisible(false);
        return;
    }
    // The ring has no branch because Init sets its icon once from the item id.
    switch (m_kind) {
        case ShortcutKind_Skill:
        case ShortcutKind_Talisman:
        case ShortcutKind_HiddenWeapon:
            UpdateSkill();
            break;
        case ShortcutKind_Item:
            UpdateDrug();
            break;
        case ShortcutKind_Attack:
            UpdateAtk();
            break;
        case ShortcutKind_Special:
            UpdateSpel();
            break;
        case ShortcutKind_Run:
            UpdateRun();
            break;
        default:
            break;
    }
}

// Gives both the hero's skill of this group, through the reference, and its table row. If the
// skill, the row or the setting is missing it hides the button and returns null; learned may still
// be set then, so callers must go by the returned row.
const SkillInfo* CNewShortcutBtn::learnedSkillRow(Skill*& learned) {
    CHero* hero = theHero();
    learned = hero ? hero->getHeroSkillByGroupID(m_group) : nullptr;
    const SkillInfo* row = learned ? SkillCfg::instance()->getSkillCfgData(learned->id) : nullptr;
    if (row && m_pSetting) return row;
    m_pWidget->setVisible(false);
    return nullptr;
}

void CNewShortcutBtn::UpdateSkill() {
    Skill* learned = nullptr;
    const SkillInfo* row = learnedSkillRow(learned);
    if (!row) return;
    m_pSetting->kind = row->SkillClass == kTalismanClass ? 8 : 1;
    // Has to run before the id is stored: -1 means the button had no skill until now, and the
    // effect marks its first one. theHero() is not null here, since learnedSkillRow returns a row
    // only when there is a hero.
    if (m_pSetting->id == -1 && theHero()->getInit()) ShowActiveAnim();
    m_pSetting->id = learned->id;
    m_pWidget->setVisible(true);
    const std::string icon = _fixPathByLanguage(row->getSkillIcon());
    SetIcon(icon.c_str());
}

// Unlike UpdateSkill this never makes the button visible; ShowSpel decides that from the
// cool-down.
void CNewShortcutBtn::UpdateSpel() {
    Skill* learned = nullptr;
    const SkillInfo* row = learnedSkillRow(learned);
    if (!row) return;
    m_pSetting->kind = 4;
    m_pSetting->id = learned->id;
    const std::string icon = _fixPathByLanguage(row->getSkillIcon());
    SetIcon(icon.c_str());
}

void CNewShortcutBtn::UpdateAtk() {
    CHero* hero = theHero();
    if (!hero) return;
    const int camp = hero->getCamp();
    char path[48];
    // Camps 0 to 3 use pictures 1 to 4, so camp 2 loads Attack3.png; any other camp gets the plain
    // one. The picture goes on the widget itself, not on the icon.
    if (camp >= 0 && camp <= 3)
        std::snprintf(path, sizeof path, "UI/LRes/Attack%d.png", camp + 1);
    else
        std::snprintf(path, sizeof path, "UI/LRes/Attack.png");
    m_pWidget->setImageByFullPath(path, false);
}

void CNewShortcutBtn::UpdateRun() {
    CHero* hero = theHero();
    m_pWidget->setVisible(hero && hero->getLevel() > kDashIconLevel);
    const std::string icon = _fixPathByLanguage("Icon/SkillIcon/s175.png");
    SetIcon(icon.c_str());
}

void CNewShortcutBtn::UpdateDrug() {
    CHero* hero = theHero();
    if (!hero) return;
    // The potion: a usable healing item of the main bag the hero's level allows; the preferred
    // template wins at once, else the highest level (the first met on a tie).
    const ClientItem* best = nullptr;
    const ItemData* bestRow = nullptr;
    for (const auto& entry : ItemMgr::instance()->getClientItemListByDBID()) {
        const ClientItem* item = entry.second;
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (!row || row->itemType != kPotionItemType || row->useType != kPotionUseType) continue;
        // With a hero of level 25 and potions of level 10, 20 and 30, the last is refused here and
        // the level 20 one is chosen.
        if (item->getServerItem().location != ItemLocation_Bag || row->level > hero->getLevel()) continue;
        if (row->id == kPreferredPotion) {
            best = item;
            bestRow = row;
            break;
        }
        if (!bestRow || row->level > bestRow->level) {
            best = item;
            bestRow = row;
        }
    }
    // Only the icon and the count are hidden. The widget must stay visible, because update skips
    // hidden buttons and would then never look for a potion again. The id -1 makes useItemKey
    // return at once.
    if (!best) {
        if (m_pSetting) m_pSetting->id = -1;
        if (m_pIcon) m_pIcon->setVisible(false);
        if (m_pCount) m_pCount->setVisible(false);
        return;
    }
    // This is the amount of the chosen stack alone; updateItemCD replaces it with the total over
    // the bags.
    if (m_pCount)
        m_pCount->setText(SafeFormat("%d", best->getServerItem().amount), kCountTextSize, kCountAlign);
    // A file name containing "eq" is looked up in the equipment folder, any other in the item
    // folder.
    const bool equipment = bestRow->iconFile.find("eq") != std::string::npos;
    const std::string icon = _fixPathByLanguage(
        SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", bestRow->iconFile));
    SetIcon(icon.c_str());
    if (m_pSetting) {
        m_pSetting->kind = 2;
        m_pSetting->id = bestRow->id;
    }
    // Undoes the hiding done above when no potion was left.
    if (m_pIcon && !m_pIcon->isVisible()) m_pIcon->setVisible(true);
    if (m_pCount && !m_pCount->isVisible()) m_pCount->setVisible(true);
}

// ---- per frame ----

void CNewShortcutBtn::update(float dt) {
    // The prompt, dash and ring timers are counted only below this line, so they stand still while
    // the button is hidden.
    if (!m_pWidget || !m_pWidget->isVisible()) return;
    switch (m_kind) {
        case ShortcutKind_Item:
            updateItemCD(dt);
            break;
        case ShortcutKind_Skill:
        case ShortcutKind_Special:
        case ShortcutKind_Talisman:
        case ShortcutKind_HiddenWeapon:
            updateSkillCD(dt);
            break;
        case ShortcutKind_Run:
            updateRunCD(dt);
            break;
        case ShortcutKind_Ring:
            updateRingCD(dt);
            break;
        default:
            break;
    }
    UI::update(dt);
}

void CNewShortcutBtn::updateSkillCD(float dt) {
    if (m_bPrompt) {
        m_promptElapsed += dt;
        if (m_promptElapsed > m_promptLength) {
            // Called while m_bPrompt is still true, since the method returns at once when it is
            // false.
            CleanQTE2RestrainTypeAnim();
            m_bPrompt = false;
            m_promptElapsed = m_promptLength = 0.f;
        }
    }
    if (!m_pSetting || m_pSetting->id == -1) return;
    CHero* hero = theHero();
    if (!hero) {
        setSweep(0.f);
        m_cdSource = -1;
        return;
    }
    // Looked up by group, so the sweep follows the skill the hero has now even if the stored id is
    // older.
    Skill* learned = learnedOf(hero, m_pSetting->id);
    if (!learned) return;
    const float left = learned->serverCD;
    if (left <= 0.f) {
        setSweep(0.f);
        return;
    }
    float divisor = 0.f;
    // The kind of cool-down decides what counts as full length: the skill's own time or one of the
    // hero's two speeds. An unknown kind leaves the divisor at 0, which the sweep below shows as 0
    // instead of dividing by it.
    switch (learned->cdKind) {
        case 0:
            if (const SkillInfo* own = SkillCfg::instance()->getSkillCfgData(learned->id))
                divisor = static_cast<float>(own->SkillCoolDown);
            else
                return;
            break;
        case 1:
            divisor = static_cast<float>(hero->getAttackSpeed());
            break;
        case 2:
            divisor = static_cast<float>(hero->getAttackMiJiSpeed());
            break;
        default:
            break;
    }
    // The time left is multiplied by 1000 to match the divisor: 1.5 left of a SkillCoolDown of
    // 6000 gives 1500 / 6000 * 100 = 25.
    setSweep(divisor > 0.f ? left * 1000.f / divisor * 100.f : 0.f);
    m_cdSource = learned->cdKind;
    // A special button disappears as soon as its skill is cooling down, and ShowSpel(true) refuses
    // to bring it back before the cool-down ends.
    if (m_kind == ShortcutKind_Special) ShowSpel(false);
}

// The potion is chosen anew each frame, so the button follows items gained, used up or newly
// allowed by level. The time step is not needed, because the remaining time is read from CItemCD.
void CNewShortcutBtn::updateItemCD(float) {
    UpdateDrug();
    // The potion's cool-down group (its row's cdTypeID) covers the button.
    const ItemData* row =
        m_pSetting && m_pSetting->id > 0 ? ItemCfg::instance()->findItemDataByID(m_pSetting->id) : nullptr;
    const ItemCDData* cd = row ? CItemCD::instance()->getItemCDData(row->cdTypeID) : nullptr;
    // 3 left of 12 gives 25. A missing record or a total of 0 gives 0, which also avoids the
    // division.
    setSweep(cd && cd->remain > 0.f && cd->total > 0.f ? cd->remain / cd->total * 100.f : 0.f);
    // The count covers the bag and the temporary bag; none left shows no cool-down.
    const int amount = row ? BagState::getItemCountInBag(row->id) : 0;
    if (m_pCount && row) m_pCount->setText(SafeFormat("%d", amount), kCountTextSize, kCountAlign);
    if (amount == 0) setSweep(0.f);
}

void CNewShortcutBtn::updateRunCD(float dt) {
    CHero* hero = theHero();
    if (!hero) return;
    const int cost = GlobalSetup::instance()->geGlobalSetupData()->physicalPowerCostPerTime;
    if (m_dashCD > 0.f) m_dashCD -= dt;
    // The sweep clears only when the hero can pay the cost and the wait is over. While waiting,
    // 0.4 left shows 40; with the wait over but too little body value, the icon stays fully
    // covered.
    if (hero->getBodyValue() >= cost && m_dashCD <= 0.f)
        setSweep(0.f);
    else if (m_dashCD > 0.f)
        setSweep(m_dashCD * 100.f);
    else
        setSweep(100.f);
}

void CNewShortcutBtn::updateRingCD(float dt) {
    m_ringRemaining -= dt;
    // The factors reduce to a percentage: 5 left of 20 gives 50000 / 2000 = 25. The lower bound on
    // the total keeps the division away from zero.
    if (m_ringRemaining > 0.001f && m_ringTotal > 0.001f)
        setSweep(m_ringRemaining * 10000.f / (m_ringTotal * 100.f));
    else
        m_ringRemaining = m_ringTotal = -1.f;
}

// Starts the wait from the worn ring's cdTime. A tap on the ring only sends the request, so the
// countdown does not begin until this is called. Without a ring the timers keep their values.
void CNewShortcutBtn::startRingCD() {
    CHero* hero = theHero();
    const ItemData* ring = hero ? ItemCfg::instance()->findItemDataByID(hero->getRingId()) : nullptr;
    if (!ring) return;
    m_ringTotal = m_ringRemaining = static_cast<float>(ring->cdTime);
}

// ---- taps ----

void NewShortcutBtnFun(UI*, void* button) {
    // Taps are ignored during a wedding ceremony.
    if (WedingSystem::isInWedding()) return;
    // The pointer is the object that Init registered with the event.
    if (button) static_cast<CNewShortcutBtn*>(button)->useShortKey();
}

void CNewShortcutBtn::useShortKey() {
    switch (m_kind) {
        case ShortcutKind_Skill:
        case ShortcutKind_Special:
        case ShortcutKind_Talisman:
        case ShortcutKind_HiddenWeapon:
            useSkillKey();
            break;
        case ShortcutKind_Item:
            useItemKey();
            break;
        case ShortcutKind_Run:
            useRunKey();
            break;
        case ShortcutKind_Attack:
            useAktKey();
            break;
        case ShortcutKind_Ring:
            // True for the idle value -1 as well; while the countdown runs, a tap sends nothing.
            if (m_ringRemaining <= 0.f) {
                pk::U2GS_HelpByRing ask;
                ask.helpType = 1;
                ask.Send();
            }
            break;
        default:
            break;
    }
}

void CNewShortcutBtn::useSkillKey() {
    if (m_kind == ShortcutKind_Special) ShowSpel(false);
    // The two clean-ups exclude each other through m_bPrompt: the first returns during a timed
    // prompt, the second outside one. Thus one tap removes whichever effect is showing.
    if (m_pIcon && m_pIcon->findUI("Anim") && !m_bPrompt) CleanSkillRestrainTypeAnim();
    if (m_bPrompt) CleanQTE2RestrainTypeAnim();
    CHero* hero = theHero();
    if (!hero || !m_pSetting) return;
    Skill* learned = learnedOf(hero, m_pSetting->id);
    if (!learned) return;
    // UseSkillToTarget reads the id from the setting, so it must hold the current skill of the
    // group before the command is built.
    if (learned->id != m_pSetting->id) m_pSetting->id = learned->id;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(learned->id);
    if (!row) return;
    // A skill still cooling down is queued all the same: the command waits until it may attack.
    Actor* target = nullptr;
    // Type 0 looks up the selected target and may find none, in which case the skill is still
    // sent. Types 1, 3 and 6 take the hero; with any other type the tap ends here.
    switch (row->SkillUseTargetType) {
        case 0:
            target = world::findActor(Target::instance()->getTargetID());
            break;
        case 1:
        case 3:
        case 6:
            target = hero;
            break;
        default:
            return;
    }
    UseSkillToTarget(target);
}

// The target argument is not used: the command carries only the hero's id and the skill id. The
// command system is tested first, so a command is created only when there is a queue to take it.
void CNewShortcutBtn::UseSkillToTarget(Actor*) {
    CHero* hero = theHero();
    if (!hero || !m_pSetting || !hero->GetGameCMDSystem()) return;
    // A hunt around a point gives way to the skill the player chose.
    if (NavigationModule* nav = NavigationModule::current())
        if (NavigationTask* task = nav->TaskListEmpty() ? nullptr : nav->GetCurTask();
            task && task->GetNavigationTaskType() == NavigationTaskType_AutoFight && task->GetTarget() &&
            task->GetTarget()->GetTargetType() == NavigationTargetType_Position)
            nav->CancelNavigation();
    auto* cmd = new UseSkillCMD(hero->getActorID());
    cmd->SetIsHost(true);
    cmd->SetCurSkillID(m_pSetting->id);
    // The skill is pushed with PushFirstCMD, whereas the common attack and the dash use
    // PushGameCMD.
    hero->GetGameCMDSystem()->PushFirstCMD(cmd);
}

void CNewShortcutBtn::useAktKey() {
    // The attack stops automatic play first.
    OnBtnStopHangUp(nullptr, nullptr);
    CHero* hero = theHero();
    if (!hero || !hero->GetGameCMDSystem()) return;
    auto* cmd = new CommonAtkCMD(hero->getActorID());
    cmd->SetIsHost(true);
    hero->GetGameCMDSystem()->PushGameCMD(cmd);
}

void CNewShortcutBtn::useItemKey() {
    // The chosen potion (UpdateDrug): its first stack in the bag; more than one to use asks how many.
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag || !m_pSetting || m_pSetting->id == -1) return;
    const ClientItem* stack = bag->getClientItemByItemID(m_pSetting->id);
    const ItemData* row = stack ? stack->getItemData() : nullptr;
    if (!row) return;
    // The number is capped by the item's limit: 30 held with a limit of 10 offers 10. One is used
    // without asking, and a count of 0 does nothing.
    int n = BagState::getItemCountInBag(m_pSetting->id);
    if (n > row->useMaxCount) n = row->useMaxCount;
    if (n == 1 || row->useMaxCount == 1)
        bag->useItem(stack, 1, false);
    else if (n > 1)
        ItemUseUI::show(stack, n, row->useMaxCount, &UseItem, reinterpret_cast<void*>(intptr_t{1}), false);
}

void CNewShortcutBtn::useRunKey() {
    CHero* hero = theHero();
    if (!hero || !hero->canMove()) return;
    const int cost = GlobalSetup::instance()->geGlobalSetupData()->physicalPowerCostPerTime;
    // Both conditions are tested before anything is sent, so a refused dash changes nothing and
    // only shows the message.
    if (m_dashCD > 0.f || hero->getBodyValue() < cost) {
        MessageTips::instance()->showMessageTips(CText::GetText(167));
        return;
    }
    // A sitting hero first asks the server to stand up; the dash goes on without waiting for an
    // answer.
    if (hero->getSitDownSate() > 0) {
        pk::CSRequestSit stand;
        stand.action = 2;
        stand.partnerId = 0;
        stand.Send();
    }
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    if (!map || !hero->GetGameCMDSystem()) return;
    eng::Point dir = CDirectHandleUI::instance()->GetCurDirVector();
    // With the stick at rest the dash follows the hero's facing. The facing is tested bit by bit
    // with left and right first, so one with both left and up set dashes left. Up is positive y,
    // and down is the fallback.
    if (dir.x == 0.f && dir.y == 0.f) {
        const int facing = hero->getDir();
        if (facing & eDirection_Left)
            dir = eng::Point(-1.f, 0.f);
        else if (facing & eDirection_Right)
            dir = eng::Point(1.f, 0.f);
        else if (facing & eDirection_Up)
            dir = eng::Point(0.f, 1.f);
        else
            dir = eng::Point(0.f, -1.f);
    }
    // Set only after the map and the command system are known to exist, so a dash that cannot be
    // issued does not start the wait.
    m_dashCD = kDashCD;
    const eng::Point from = hero->getPosition();
    const eng::Point to(from.x + dir.x * kDashReach, from.y + dir.y * kDashReach);
    auto* cmd = new TeleportCMD(hero->getActorID());
    cmd->SetIsHost(true);
    // The point at full reach is only the wish; the map works out the position to use from the
    // start and that point.
    cmd->SetTargetPos(map->GetAccessPosByStep(from, to));
    hero->GetGameCMDSystem()->PushGameCMD(cmd);
}

// ---- special button, learning, highlights ----

void CNewShortcutBtn::ShowSpel(bool show) {
    if (!m_pWidget) return;
    if (!show) {
        if (m_pWidget->isVisible()) m_pWidget->setVisible(false);
        return;
    }
    CHero* hero = theHero();
    Skill* learned = hero ? hero->getHeroSkillByGroupID(m_group) : nullptr;
    // Asking to show is not enough: the button appears only if the skill is learned and not
    // cooling down, and is hidden otherwise.
    m_pWidget->setVisible(learned && learned->serverCD <= 0.f);
}

bool CNewShortcutBtn::isShowSpel() const {
    return m_pWidget && m_pWidget->isVisible();
}

// Asks the server to teach the first skill of the group, if the hero has none of it and has
// reached its study level; being exactly at that level is enough. Nothing changes here until a
// later refresh finds the skill learned.
void CNewShortcutBtn::ActiveSkill() {
    CHero* hero = theHero();
    if (!hero || hero->isLearnedSkill(m_group)) return;
    const SkillInfo* first = SkillCfg::instance()->getFirstSkillByGroup(m_group);
    if (!first || hero->getLevel() < first->Studylevel) return;
    pk::U2GS_StudySkill ask;
    ask.skillId = first->SkillID;
    ask.Send();
}

eng::Point CNewShortcutBtn::GetRealPositon() {
    return m_pWidget ? m_pWidget->getRealPos() : eng::Point();
}

bool CNewShortcutBtn::isShowUI() const {
    return m_pWidget && m_pWidget->isVisible();
}

void CNewShortcutBtn::ShowActiveAnim() {
    // The named child guards against stacking a second effect on the icon.
    if (!m_pIcon || m_pIcon->findUI("Animtive")) return;
    addEffectAnim(m_pIcon, "Animtive", 39, 1);
}

void CNewShortcutBtn::CleanActiveAnim() {
    removeNamed(m_pIcon, "Animtive");
}

void CNewShortcutBtn::ShowSkillRestrainTypeAnim(int) {
    CHero* hero = theHero();
    if (!hero || !m_pIcon) return;
    if (hero->getLevel() <= 25) {
        // Until the hero has passed map 889 the bubble keeps a long life; after it, none.
        const bool passed = CLRCharacter::object().isShowTong(kPromptMap);
        CGuideSelfSetting::instance()->Show(kPromptGuide, m_pWidget, GuideShowMode_Left, kPromptText, false,
                                            !passed, 100000.f);
    }
    // Loops without end, so it stays until one of the two clean-up methods removes it by this
    // name.
    if (!m_pIcon->findUI("Anim")) addEffectAnim(m_pIcon, "Anim", 54, -1);
    if (m_pSetting)
        if (Skill* learned = learnedOf(hero, m_pSetting->id)) {
            // Clears the cool-down on the client, so the sweep goes to 0 at the next update. Kind
            // 1 makes a following cool-down measure against the attack speed.
            learned->serverCD = 0.f;
            learned->cdKind = 1;
        }
}

void CNewShortcutBtn::CleanSkillRestrainTypeAnim() {
    // During a timed prompt the effect and the bubble belong to CleanQTE2RestrainTypeAnim, so this
    // method leaves them alone.
    if (m_bPrompt) return;
    removeNamed(m_pIcon, "Anim");
    CGuideSelfSetting::instance()->StopShow(kPromptGuide);
    m_promptElapsed = m_promptLength = 0.f;
    m_bPrompt = false;
}

// Counterpart for the timed prompt, reached when its time runs out or by a tap. Clearing the flag
// last hands the shared effect name back to the untimed case.
void CNewShortcutBtn::CleanQTE2RestrainTypeAnim() {
    if (!m_bPrompt) return;
    removeNamed(m_pIcon, "Anim");
    CGuideSelfSetting::instance()->StopShow(kPromptGuide);
    m_promptElapsed = m_promptLength = 0.f;
    m_bPrompt = false;
}
