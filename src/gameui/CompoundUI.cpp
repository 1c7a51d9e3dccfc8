/*
 * Builds the crafting window from its layout, shows one recipe against what the hero owns, and
 * passes the making request on to CompoundSystem. The arrival of the hero's base info triggers
 * initCompoundUI, which looks up the widgets and keeps pointers to them, then loads level and
 * experience. updateItemByLockStatus draws the chosen recipe and works out m_bound, and
 * startCompound sends that flag along with m_makeItemId. The two options have no variables of
 * their own: the visibility of their tick images is the setting. Closing the window clears the
 * selection, so a recipe has to be chosen again after reopening.
 */
#include "gameui/CompoundUI.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/BazzarItem.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/AnimSFX.h"
#include "graphics/SceneInstance.h"

namespace {

// Ids of 0 or less mean an unused slot in a recipe and give null without a lookup, so callers need
// one check for both an empty slot and an unknown item.
const ItemData* itemRow(int id) {
    return id > 0 ? ItemCfg::instance()->findItemDataByID(id) : nullptr;
}

// A requirement or amount in the outline style of its state: 1 short, 3 met.
std::string styled(bool shortfall, const std::string& body) {
    return (shortfall ? "<O=1>" : "<O=3>") + body + "</O>";
}

// Shows the needed value alone; whether the hero meets it is told by the outline style.
void setRequirement(UI* ui, int need, bool shortfall) {
    if (ui) ui->setText(styled(shortfall, std::to_string(need)));
}

void showIconTips(UI* ui, int itemId) {
    if (!ui) return;
    const eng::Point p = ui->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        itemId, eng::Rect(p.x, p.y, static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight())),
        0);
}

}  // namespace

// Checks a local copy of the pointer, so this const test leaves m_root itself unchanged.
bool CompoundUI::rootGone() const {
    UI* root = m_root;
    return !panelroot::held(root, "Compound.ui");
}

CompoundUI::~CompoundUI() {
    release();
}

// Forgets widgets, selection and records but takes nothing out of the UI manager, which is why
// initCompoundUI removes an old root before calling it. It also runs ahead of the first build and
// from the destructor, so it must work on an object that has nothing built.
void CompoundUI::release() {
    m_initialised = false;
    m_root = nullptr;
    for (UI*& u : m_icons) u = nullptr;
    m_levelN = m_money = m_credit = m_honour = m_level = m_expBar = m_expText = nullptr;
    m_itemName = m_itemInfo = nullptr;
    for (UI*& u : m_amounts) u = nullptr;
    m_tickBound = m_tickRule = nullptr;
    for (UI*& u : m_locks) u = nullptr;
    m_commonHighlight = m_searchHighlight = m_input = nullptr;
    m_searchList = nullptr;
    for (UI*& u : m_quality) u = nullptr;
    m_btnRule = m_chooseRule = m_ruleText = m_lastTypeButton = nullptr;
    m_ruleId = m_makeItemId = m_defaultType = 0;
    for (int& id : m_needIds) id = 0;
    m_bound = false;
    clearVec();
}

void CompoundUI::initCompoundUI() {
    // A later base record builds the window again: the earlier one goes with the records its
    // widgets point at.
    UIManager* ui = UIManager::Instance();
    // m_root may be out of date if the manager has dropped the layout since. It is only compared
    // with the manager's current root, and removed when both are the same.
    if (m_root && ui->findUI("Compound.ui") == m_root) {
        ui->removeUI(m_root);
        ui->dropRemovedRoot("Compound.ui");
    }
    release();
    m_root = ui->loadUI("Compound.ui", true, 0);
    if (!m_root) return;
    // Set as soon as the root is loaded, so a window whose build stops at a missing button still
    // counts as initialised. That is why later methods test their widget pointers before use.
    m_initialised = true;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);

    // Widgets that need a touch handler. A null store means that no member has to remember the
    // widget.
    struct Bound {
        const char* name;
        UIEventFun fn;
        UI** store;
    };
    const Bound bound[] = {
        {"CompoundClose", &OnBtnCloseCompound, nullptr},
        {"CompoundButton11", &OnBtnStartCompound, nullptr},
        {"CompoundSearchButton", &OnBtnSearchCompound, nullptr},
        {"CompoundBtnBinded", &OnBtnCompoundBtnBinded, nullptr},
        {"CompoundBtnRule", &OnBtnCompoundBtnRule, &m_btnRule},
        {"CompoundFrameBase1Image", &OnBtnCompoundFrameBase1, &m_icons[0]},
        {"CompoundFrameBase2Image", &OnBtnCompoundFrameBase2, &m_icons[1]},
        {"CompoundFrameBase3Image", &OnBtnCompoundFrameBase3, &m_icons[2]},
        {"CompoundFrameBase4Image", &OnBtnCompoundFrameBase4, &m_icons[3]},
    };
    for (const Bound& b : bound) {
        UI* w = m_root->findUI(b.name);
        // A layout without one of these leaves the window only partly built.
        if (!w) return;
        w->setEvent(TEventType_TouchEnded, b.fn, nullptr);
        if (b.store) *b.store = w;
        // The handler's address picks the close button out of the table, as it alone gets the
        // closing effect.
        if (b.fn == &OnBtnCloseCompound) w->setUIEffectType(UIMusicEffect_Close);
    }

    // Widgets that are looked up without a handler. Unlike the buttons above, a missing one does
    // not stop the build: its member becomes null and the code using it skips that part.
    struct Found {
        const char* name;
        UI** store;
    };
    const Found found[] = {
        {"CompoundLevelN", &m_levelN},
        {"CompoundMoney", &m_money},
        {"CompoundSw", &m_credit},
        {"CompoundHo", &m_honour},
        {"CompoundLevel", &m_level},
        {"Compound_ExpNow1", &m_expBar},
        {"CompoundExpText", &m_expText},
        {"CompoundItemName", &m_itemName},
        {"CompoundItemInfo", &m_itemInfo},
        {"CompoundItemN1", &m_amounts[0]},
        {"CompoundItemN2", &m_amounts[1]},
        {"CompoundItemN3", &m_amounts[2]},
        {"CompoundChooseBinded1", &m_tickBound},
        {"CompoundChooseRule1", &m_tickRule},
        {"CompoundChooseRule", &m_chooseRule},
        {"CompoundRuleText", &m_ruleText},
        {"CompoundFrameBaseLock1", &m_locks[0]},
        {"CompoundFrameBaseLock2", &m_locks[1]},
        {"CompoundFrameBaseLock3", &m_locks[2]},
        {"CompoundFrameBaseLock4", &m_locks[3]},
        {"CompoundInput1", &m_input},
        {"CompoundQualityImage1", &m_quality[0]},
        {"CompoundQualityImage2", &m_quality[1]},
        {"CompoundQualityImage3", &m_quality[2]},
        {"CompoundQualityImage4", &m_quality[3]},
    };
    for (const Found& f : found) *f.store = m_root->findUI(f.name);

    // Hidden ticks mean both options start switched off: bound materials may be used and no rule
    // is applied.
    if (m_tickBound && m_tickRule) {
        m_tickBound->setVisible(false);
        m_tickRule->setVisible(false);
    }
    if (m_locks[0] && m_locks[1] && m_locks[2] && m_locks[3])
        for (UI* u : m_locks) u->setIgnoreTouch(true);
    if (m_quality[0] && m_quality[1] && m_quality[2] && m_quality[3])
        for (UI* u : m_quality) u->setIgnoreTouch(true);

    hideAllQualityImage();
    createButtonAndTreeBackGround();
    makeAllTree();
    resetSrcoll();
    updateCompoundLevelAndExpInfo();
    // Runs the full closing path on the new window, which also empties the recipe panel and its
    // ids.
    Open(false);
    hideRuleUI();
}

bool CompoundUI::isOpen() const {
    return m_root && m_root->isVisible();
}

// Opening shows the list of the default type. Closing does the cleanup: it empties the search
// input, releases the last type button, and clears locks, texts and ids, so the start button finds
// no recipe until one is chosen again.
void CompoundUI::Open(bool open) {
    if (!m_root) return;
    if (open) {
        openBackGroundByID(m_defaultType);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        return;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    if (m_commonHighlight) m_commonHighlight->setVisible(false);
    if (m_input) m_input->setText(std::string());
    if (m_lastTypeButton) m_lastTypeButton->setDown(false);
    clearAllLockStatus();
    clearAllNeedWindowText();
    closeAllTree();
    resetTreeStatus();
    hideAllQualityImage();
    ItemTipsUI::instance()->show(false);
}

// Redraws the recipe panel in this order: old locks and quality frames off, material icons, hero
// requirements, owned amounts, product, final locks. Without a hero or a known recipe it returns
// before touching anything. Call setMakeItemID first: the product's lock depends on m_makeItemId,
// not on the argument.
void CompoundUI::updateItemByLockStatus(int madeItemId) {
    CHero* hero = currentHero();
    ST_COMPOUND_BASE_INFO* recipe = CompoundCfg::Instance()->getBaseCompoundMap(madeItemId);
    if (!hero || !recipe) return;
    hideAllQualityImage();
    openAllItemLockFlags(false);
    m_bound = false;

    const int ids[3] = {recipe->mixMaterial1ID, recipe->mixMaterial2ID, recipe->mixMaterial3ID};
    const int needs[3] = {recipe->material1Amount, recipe->material2Amount, recipe->material3Amount};
    for (int k = 0; k < 3; ++k) {
        const ItemData* row = itemRow(ids[k]);
        if (!row) continue;
        // Slot 0 of the icon, quality and lock arrays is the product, so material k sits at k + 1:
        // the first material uses m_icons[1]. m_needIds and m_amounts hold materials alone and use
        // k directly.
        if (UI* icon = m_icons[k + 1]) {
            icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, false);
            icon->setVisible(true);
            m_needIds[k] = ids[k];
        }
        if (UI* q = m_quality[k + 1]) {
            q->setImage(SafeFormat("UI/LRes/ItemLevel%d.png", row->quality), false);
            q->setVisible(true);
        }
    }

    const int level = CompoundSystem::Instance()->getLevel();
    setRequirement(m_levelN, recipe->mixLevel, level < recipe->mixLevel);
    setRequirement(m_honour, recipe->mixHonour, static_cast<long long>(hero->gethonor()) < recipe->mixHonour);
    // Bound and unbound money both count. Each is widened before the addition, so two balances of
    // 2,000,000,000 give 4,000,000,000 instead of overflowing 32 bits.
    const long long money =
        static_cast<long long>(hero->getmoney()) + static_cast<long long>(hero->getmoneyBinded());
    setRequirement(m_money, recipe->mixMoney, money < recipe->mixMoney);
    setRequirement(m_credit, recipe->mixCredit,
                   static_cast<long long>(hero->getcredit()) < recipe->mixCredit);

    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!bag || !m_tickBound) return;
    // A visible tick means that unbound materials alone may be used.
    const bool unboundOnly = m_tickBound->isVisible();
    for (int k = 0; k < 3; ++k) {
        if (ids[k] <= 0) continue;
        int owned = 0;
        // Suppose 5 are needed, getItemCount gives 5 and getUnBindedItemCount gives 3. Ticked, the
        // text is 5/3 in the short style. Unticked, it is 5/5 in the met style, and any bound
        // piece among them shows the lock and makes the result bound. A material the hero has none
        // of is treated as bound too.
        if (unboundOnly) {
            owned = bag->getUnBindedItemCount(ids[k]);
        } else {
            owned = bag->getItemCount(ids[k]);
            if (bag->getBindedItemCount(ids[k]) > 0 || owned == 0) {
                showNeedLock(k, ids[k], true);
                m_bound = true;
            } else {
                showNeedLock(k, ids[k], false);
            }
        }
        if (UI* t = m_amounts[k])
            t->setText(styled(owned < needs[k], std::to_string(needs[k]) + "/" + std::to_string(owned)), 16,
                       33);
    }

    if (const ItemData* product = itemRow(madeItemId)) {
        if (m_icons[0]) {
            m_icons[0]->setImageByFullPath("Icon/ItemIcon/" + product->iconFile, false);
            m_icons[0]->setVisible(true);
        }
        if (m_itemName) m_itemName->setText(product->name, 16, 33);
        if (m_itemInfo) m_itemInfo->setText(SafeFormat(CText::GetText(974).c_str(), recipe->mixExp), 16, 33);
        if (m_quality[0]) {
            m_quality[0]->setImage(SafeFormat("UI/LRes/ItemLevel%d.png", product->quality), false);
            m_quality[0]->setVisible(true);
        }
    }
    // Overrides the locks set one by one in the loop. A single bound material makes the product
    // bound, so the product and all materials with an id then show the lock; with unbound
    // materials alone, none does.
    if (unboundOnly)
        openAllItemLockFlags(false);
    else if (m_bound)
        openAllItemLockFlags(true);
}

// index counts materials from 0, while lock 0 belongs to the product. An id below 1 keeps the lock
// hidden even when show is true.
void CompoundUI::showNeedLock(int index, int id, bool show) {
    if (UI* lock = m_locks[index + 1]) lock->setVisible(show && id >= 1);
}

void CompoundUI::openMakeItemLockFlags(bool show) {
    if (m_locks[0]) m_locks[0]->setVisible(show && m_makeItemId >= 1);
}
void CompoundUI::openNeedItem1LockFlags(bool show) {
    showNeedLock(0, m_needIds[0], show);
}
void CompoundUI::openNeedItem2LockFlags(bool show) {
    showNeedLock(1, m_needIds[1], show);
}
void CompoundUI::openNeedItem3LockFlags(bool show) {
    showNeedLock(2, m_needIds[2], show);
}

// Changes the images alone. m_bound, the value sent with the request, stays as it is.
void CompoundUI::openAllItemLockFlags(bool show) {
    openMakeItemLockFlags(show);
    openNeedItem1LockFlags(show);
    openNeedItem2LockFlags(show);
    openNeedItem3LockFlags(show);
}

// Acts only when all four widgets exist. With the tick hidden, startCompound reads the rule as
// off.
void CompoundUI::hideRuleUI() {
    if (!m_btnRule || !m_tickRule || !m_chooseRule || !m_ruleText) return;
    m_btnRule->setVisible(false);
    m_tickRule->setVisible(false);
    m_chooseRule->setVisible(false);
    m_ruleText->setVisible(false);
}

// Clips the experience bar to zero width, so it looks empty until a level row has been read.
void CompoundUI::resetSrcoll() {
    if (m_expBar) m_expBar->SetClip(eng::Rect(0.f, 0.f, 0.f, static_cast<float>(m_expBar->getHeight())));
}

// Clips the bar to the share of experience reached: 30 of 120 gives 0.25, so a bar 200 wide shows
// 50. The share is held between 0 and 1, but the text is not: 150 of 120 fills the bar and still
// reads 150/120. A level without a table row leaves the old display in place.
void CompoundUI::updateCompoundLevelAndExpInfo() {
    if (!m_level || !m_expBar || !m_expText) return;
    CompoundSystem* state = CompoundSystem::Instance();
    const ST_COMPOUND_LEVEL_BASE_INFO* row = CompoundCfg::Instance()->getExpByLevel(state->getLevel());
    if (!row) return;
    const int needed = row->compoundExp;
    m_level->setText(std::to_string(state->getLevel()));
    // A level row without experience would divide by zero: the bar shows full.
    const float share = needed > 0 ? static_cast<float>(state->getExp()) / static_cast<float>(needed) : 1.f;
    const float clamped = share < 0.f ? 0.f : share > 1.f ? 1.f : share;
    m_expBar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(m_expBar->getWidth()) * clamped,
                                static_cast<float>(m_expBar->getHeight())));
    m_expText->setText(std::to_string(state->getExp()) + "/" + std::to_string(needed));
}

// Passes on the recipe, the bound flag and the rule tick. When a rule item is set and ticked but
// the bag has none, CBazzarItem is opened for that item and no request goes out; the player has to
// press start again afterwards.
void CompoundUI::startCompound() {
    if (!m_tickBound || !m_tickRule) return;
    const bool ruleTicked = m_tickRule->isVisible();
    if (m_ruleId > 0 && ruleTicked) {
        ItemPage* bag = ItemBag::instance()->getItemPage(0);
        if (!bag) return;
        if (bag->getItemCount(m_ruleId) < 1) {
            CBazzarItem::instance()->Open(m_ruleId, 0);
            return;
        }
        CompoundSystem::Instance()->startCompound(m_makeItemId, m_bound, true);
        return;
    }
    CompoundSystem::Instance()->startCompound(m_makeItemId, m_bound, ruleTicked);
}

// Plays a timed animation in front of the UI, centred on the product's quality frame. Both checks
// come before the allocation, so an early return leaves nothing behind.
void CompoundUI::playEffect() {
    UI* frame = m_quality[0];
    if (!frame) return;
    SFXModule* fx = SceneInstance::instance()->getSFXModule();
    if (!fx) return;
    auto* anim = new AnimSFX();
    anim->Initialize();
    anim->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
    anim->GetAnimation()->setScale(1.5f);
    anim->SetSFXLocation(SFXLocation_UIFront);
    anim->SetLifeStyle(LifeStyle_Timed);
    // The effect lives for one run of its animation. A length of 0 falls back to 1, since a timed
    // effect needs a lifetime above zero to be seen.
    const float length = anim->GetAnimation()->getAnimTime(0);
    anim->SetLifeTime(length > 0.f ? length : 1.f);
    const eng::Point p = frame->getRealPos();
    // The centre is cut to whole pixels: x 100 with width 65 gives 132.5, which becomes 132.
    anim->SetPosition(static_cast<float>(static_cast<int>(p.x + frame->getWidth() / 2.f)),
                      static_cast<float>(static_cast<int>(p.y + frame->getHeight() / 2.f)));
    fx->AddSFX(anim);
}

// The ids are cleared in any case, but each group of widgets is cleared only when it is complete,
// so one missing widget leaves its whole group as it was.
void CompoundUI::clearAllNeedWindowText() {
    m_ruleId = m_makeItemId = 0;
    for (int& id : m_needIds) id = 0;
    if (m_icons[0] && m_icons[1] && m_icons[2] && m_icons[3])
        for (UI* u : m_icons) u->setVisible(false);
    if (m_itemName && m_itemInfo && m_amounts[0] && m_amounts[1] && m_amounts[2]) {
        m_itemName->setText(std::string());
        m_itemInfo->setText(std::string());
        for (UI* u : m_amounts) u->setText(std::string());
    }
    if (m_levelN && m_money && m_credit && m_honour) {
        m_levelN->setText(std::string());
        m_money->setText(std::string());
        m_credit->setText(std::string());
        m_honour->setText(std::string());
    }
}

// Does nothing at all, ids included, unless all four locks exist. Open therefore also calls
// clearAllNeedWindowText, which clears the ids without that condition.
void CompoundUI::clearAllLockStatus() {
    if (!m_locks[0] || !m_locks[1] || !m_locks[2] || !m_locks[3]) return;
    for (UI* u : m_locks) u->setVisible(false);
    m_ruleId = m_makeItemId = 0;
    for (int& id : m_needIds) id = 0;
}

void CompoundUI::hideAllQualityImage() {
    if (!m_quality[0] || !m_quality[1] || !m_quality[2] || !m_quality[3]) return;
    for (UI* u : m_quality) u->setVisible(false);
}

void OnBtnCloseCompound(UI* ui, void*) {
    if (ui) CompoundUI::Instance()->Open(false);
}

// Starts at once when the result will not be bound. When it will be, and unbound stock of the
// first material exists, the player is asked first and ConfigureCompound goes on from the answer.
void OnBtnStartCompound(UI* ui, void*) {
    if (!ui) return;
    CompoundUI* w = CompoundUI::Instance();
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!w->getRoot() || !bag || !w->getCompoundChooseBinded1() || !w->getCompoundChooseRule1()) return;
    if (w->getMakeItemID() == 0) {
        MessageTips::instance()->showMessageTips(CText::GetText(844));
        return;
    }
    const ST_COMPOUND_BASE_INFO* recipe = CompoundCfg::Instance()->getBaseCompoundMap(w->getMakeItemID());
    if (!recipe || !w->getMakeItemBindedFlags()) {
        w->startCompound();
        return;
    }
    // Only the first material is asked about: its unbound stock is what the question is about.
    const int first = recipe->mixMaterial1ID > 0   ? recipe->mixMaterial1ID
                      : recipe->mixMaterial2ID > 0 ? recipe->mixMaterial2ID
                                                   : recipe->mixMaterial3ID;
    if (first > 0 && bag->getUnBindedItemCount(first) > 0) {
        MessageBoxUI::UIMessageBox(CText::GetText(845), CText::GetText(846), MessageBoxUI::kYesNo,
                                   &ConfigureCompound, nullptr, nullptr, 34);
        return;
    }
    w->startCompound();
}

// Nothing was handed over with the question, so startCompound uses the selection and bound flag as
// they are when the answer comes. Any answer but yes ends the attempt.
void ConfigureCompound(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CompoundUI::Instance()->startCompound();
}

// Flips the tick and then redraws the panel. The redraw must come last because it reads the tick's
// visibility to decide which stock counts, and it works out m_bound and the locks anew.
void OnBtnCompoundBtnBinded(UI*, void*) {
    CompoundUI* w = CompoundUI::Instance();
    UI* tick = w->getCompoundChooseBinded1();
    if (!tick) return;
    if (tick->isVisible()) {
        tick->setVisible(false);
        if (w->getMakeItemBindedFlags()) w->openAllItemLockFlags(true);
    } else {
        tick->setVisible(true);
        w->openAllItemLockFlags(false);
    }
    w->updateItemByLockStatus(w->getMakeItemID());
}

// Flipping the visibility is the whole setting; startCompound reads it from the image.
void OnBtnCompoundBtnRule(UI*, void*) {
    if (UI* tick = CompoundUI::Instance()->getCompoundChooseRule1()) tick->setVisible(!tick->isVisible());
}

// Frame 1 is the product; frames 2 to 4 below stand for materials 1 to 3.
void OnBtnCompoundFrameBase1(UI* ui, void*) {
    showIconTips(ui, CompoundUI::Instance()->getMakeItemID());
}
void OnBtnCompoundFrameBase2(UI* ui, void*) {
    showIconTips(ui, CompoundUI::Instance()->getNeedItem1ID());
}
void OnBtnCompoundFrameBase3(UI* ui, void*) {
    showIconTips(ui, CompoundUI::Instance()->getNeedItem2ID());
}
void OnBtnCompoundFrameBase4(UI* ui, void*) {
    showIconTips(ui, CompoundUI::Instance()->getNeedItem3ID());
}

// The window is looked up at each press instead of being captured, so the button also works after
// a rebuild.
void CompoundUI::addMenuButtons() {
    worldlife::addMenuButton(CGameMainUI::kMenuCompound, "CompoundUI",
                             [] { CompoundUI::Instance()->Open(true); });
}

void CompoundUI::listenToModels() {
    // The base info is in: the window is built with the hero's crafting state.
    worldlife::listening().add(heroEvents().baseInfoArrived, [](const CHero&) {
        CompoundUI* window = CompoundUI::Instance();
        // The build comes first and already draws level and experience from the old state. The
        // values are then read from player variables 12 and 13, which is why the display is
        // refreshed once more at the end.
        window->initCompoundUI();
        CompoundSystem* state = CompoundSystem::Instance();
        state->setExp(Variant::instance()->getPlayerVariant(12));
        const int level = Variant::instance()->getPlayerVariant(13);
        // A stored level of 0 is taken as 1, so the lookup of the level row starts at level 1.
        state->setLevel(level == 0 ? 1 : level);
        window->updateCompoundLevelAndExpInfo();
    });
}
