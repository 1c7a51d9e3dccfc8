// The arrow guide items: an arrow at a window's button or at a bag item, abandoned when the
// player closes the window it points into.
#include "BaseModule/Guide/GuideItem.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"

namespace {

constexpr int kHeroEquipType = 15;
// Seconds after which a window that has not shown as open counts as seen, so that finding it
// hidden can end the guide.
constexpr float kSeenAfter = 0.5f;
constexpr const char* kAlwaysFrontWindow = "MenuUI3.ui";
constexpr const char* kHighlightName = "FocusRectAnimation";

// Switches the arrow panel, its parent window and its label together; a missing panel, parent or
// label is skipped.
void showWithWindow(UI* panel, bool on) {
    if (!panel) return;
    panel->setVisible(on);
    if (UI* window = UI::asUI(panel->getParent())) window->setVisible(on);
    if (UI* label = GuideModule::ArrowLabel(panel)) label->setVisible(on);
}

// The highlight's box: k times the button, centred on it.
void placeHighlight(UI* highlight, UI* button, int k) {
    const int w = button->getWidth() * k;
    const int h = button->getHeight() * k;
    highlight->setSize(w, h);
    // The position is relative to the button, the highlight's parent, so it goes negative once k
    // exceeds 1. An 80 by 40 button with k = 10 gives 800 by 400 at (-360, -180).
    highlight->setPosition(button->getWidth() / 2 - w / 2, button->getHeight() / 2 - h / 2);
}

}  // namespace

// ---- ArrowGuideItem ----

bool ArrowGuideItem::Initialize(const TypeDataList& params) {
    // The exact length check makes the indexed reads below valid, and also those of subclasses
    // that call this first.
    if (params.size() != eGuideParam_Num) return false;
    m_windowName = params[eGuideParam_UIName].pText ? params[eGuideParam_UIName].pText : "";
    m_buttonName = params[eGuideParam_ButtonName].pText ? params[eGuideParam_ButtonName].pText : "";
    return MaskingGuideItem::Initialize(params);
}

void ArrowGuideItem::EnterGuide() {
    // Disarmed until a subclass's Update sets the flag, so isInRect rejects touches right after
    // entering.
    m_armed = false;
    m_seen = false;
    m_watch = 0.f;
    MaskingGuideItem::EnterGuide();
    m_pModule->UseArrowPoint();
    UseLeftArrow(m_type == GuideType_UI);
    // Place the chosen arrow beside the rectangle now that it shows.
    m_pModule->FocusRect(m_left, m_right, m_bottom, m_top);
}

void ArrowGuideItem::UseLeftArrow(bool left) {
    UI* shown = left ? m_pModule->GetLeftArrow() : m_pModule->GetRightArrow();
    UI* hidden = left ? m_pModule->GetRightArrow() : m_pModule->GetLeftArrow();
    showWithWindow(hidden, false);
    showWithWindow(shown, true);
    // Only the shown arrow gets the text, since the other one's label was just hidden.
    if (UI* label = GuideModule::ArrowLabel(shown)) label->setText(m_text);
}

void ArrowGuideItem::ExitGuide() {
    MaskingGuideItem::ExitGuide();
    showWithWindow(m_pModule->GetLeftArrow(), false);
    showWithWindow(m_pModule->GetRightArrow(), false);
}

// Edges count as inside; before the item is armed no point does.
bool ArrowGuideItem::isInRect(const eng::Point& p) {
    return m_armed && p.x >= static_cast<float>(m_left) && p.x <= static_cast<float>(m_right) &&
           p.y >= static_cast<float>(m_bottom) && p.y <= static_cast<float>(m_top);
}

void ArrowGuideItem::Update(float dt) {
    GuideItem::Update(dt);
    // The base may have ended the guide (time-out or level limit).
    if (m_pModule->GetCurGuideItem() != this) return;
    UIManager* ui = UIManager::Instance();
    UI* window = ui->findUIByName(m_windowName);
    // The arrows are restacked only while the guided window is on top; the always-front window
    // skips that test and need not even be found.
    if ((window && window->isTop()) || m_windowName == kAlwaysFrontWindow) {
        for (UI* panel : {m_pModule->GetLeftArrow(), m_pModule->GetRightArrow()}) {
            UI* holder = panel ? UI::asUI(panel->getParent()) : nullptr;
            if (!holder) continue;
            if (panel->isVisible())
                holder->Top();
            else
                holder->onLoseTop();
        }
    }
    if (m_lastId > 0) {
        m_watch += dt;
        window = ui->findUIByName(m_windowName);
        const bool open = window && window->isParentVisible() && window->isVisible();
        // A window may still be opening when the guide starts, so a hidden one ends the guide only
        // after it was seen open or the delay has passed. Hidden at 0.3 s it is left alone; still
        // hidden at 0.5 s the guide finishes. A window that cannot be found does not end it here.
        if (open || m_watch >= kSeenAfter) m_seen = true;
        if (window && !open && m_seen) {
            m_pModule->FinishGuideItem(m_lastId);
            return;
        }
    }
    m_pModule->UpdateArrowMove(dt);
}

// ---- PackageItemGuideItem ----

bool PackageItemGuideItem::Initialize(const TypeDataList& params) {
    if (!ArrowGuideItem::Initialize(params)) return false;
    // Must follow the base call, which fills m_windowName from the parameters.
    m_windowName = "BagUI.ui";
    m_itemId = params[eGuideParam_ItemID].iValue;
    return true;
}

// Maps an item of the hero equipment type to the variant for the hero's camp. The given id comes
// back unchanged for other types, without a hero, or when the variant is 0 or has no item row.
int PackageItemGuideItem::resolveItemId(int itemId) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    if (!row || row->itemType != kHeroEquipType) return itemId;
    const auto* hero = dynamic_cast<const Charactor*>(world::hero());
    if (!hero) return itemId;
    const int variant = TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(itemId, hero->getCamp());
    return variant != 0 && ItemCfg::instance()->findItemDataByID(variant) ? variant : itemId;
}

void PackageItemGuideItem::EnterGuide() {
    ArrowGuideItem::EnterGuide();
    const GuideModuleHooks& h = GuideModule::hooks();
    // Without a bag page the rectangle set up by the base stays in use.
    if (!h.hasBagPage || !h.hasBagPage()) return;
    UI* cell = h.bagCellOfItem ? h.bagCellOfItem(resolveItemId(m_itemId)) : nullptr;
    // With no cell for the item there is nothing to point at, so the guide ends at once.
    if (!cell) {
        m_pModule->FinishGuideItem(m_lastId);
        return;
    }
    // The cell's position is its left bottom corner, and fractions are dropped after adding the
    // size: x 100.5 with width 64 gives 100 to 164.
    const eng::Point at = cell->getRealPos();
    m_left = static_cast<int>(at.x);
    m_right = static_cast<int>(at.x + static_cast<float>(cell->getWidth()));
    m_bottom = static_cast<int>(at.y);
    m_top = static_cast<int>(at.y + static_cast<float>(cell->getHeight()));
    m_pModule->FocusRect(m_left, m_right, m_bottom, m_top);
}

void PackageItemGuideItem::Update(float dt) {
    ArrowGuideItem::Update(dt);
    // The base Update may have finished the guide, and a finished item must not be armed again.
    if (m_pModule->GetCurGuideItem() != this) return;
    m_armed = true;
    const GuideModuleHooks& h = GuideModule::hooks();
    // Looking the cell up again keeps the page scrolled to the item.
    if (h.hasBagPage && h.hasBagPage() && h.bagCellOfItem) h.bagCellOfItem(resolveItemId(m_itemId));
}

// ---- UIGuideItem ----

void UIGuideItem::EnterGuide() {
    // Makes the next Update look up the window and button and hook the button, work that is done
    // once per guide.
    m_setUp = false;
    ArrowGuideItem::EnterGuide();
}

void UIGuideItem::addHighlight() {
    UI* highlight = UI::node();
    highlight->setName(kHighlightName);
    highlight->setSize(72, 72);
    highlight->setPosition(0, 0);
    highlight->setImage("ItemSelect0.png", false);
    placeHighlight(highlight, m_pButton, 10);
    // The highlight lies over the button, so it has to let touches through.
    highlight->setIgnoreTouch(true);
    m_pButton->addChild(highlight);
    m_highlight = 0.5f;
}

void UIGuideItem::Update(float dt) {
    if (!m_setUp) {
        if (!m_pWindow) {
            m_pWindow = UIManager::Instance()->findUIByName(m_windowName);
            // Held while the guide runs: the window may be removed under it.
            if (m_pWindow) m_pWindow->retain();
        }
        if (m_pWindow && !m_pButton) {
            m_pButton = m_pWindow->findUI(m_buttonName);
            if (m_pButton) m_pButton->retain();
        }
        m_pModule->FocusRect(m_left, m_right, m_bottom, m_top);
        // With no window or button found, the plain rectangle is armed and the lookup is not
        // repeated. With a button but no current guide item, setup is retried next frame using the
        // pointers already held, so nothing is retained twice.
        if (!m_pButton) {
            m_armed = true;
            m_setUp = true;
        } else if (const GuideItem* current = m_pModule->GetCurGuideItem()) {
            // The button carries the guide's id and reports its touch end to the module; ExitGuide
            // removes that handler.
            m_pButton->setGuideID(current->GetGuideID());
            m_pButton->setOtherEvent(TEventType_TouchEnded, &GuideModule::setOnclickEventForUIType,
                                     m_pModule);
            if (m_showAnima) addHighlight();
            m_setUp = true;
        } else {
            return;
        }
    }
    ArrowGuideItem::Update(dt);
    // The base Update may have ended the guide, so the button is touched only while this item is
    // still current.
    if (m_pModule->GetCurGuideItem() != this || !m_pButton || !m_showAnima) return;
    UI* highlight = m_pButton->findUI(kHighlightName);
    if (!highlight) return;
    if (m_highlight > 0.001f) {
        // The factor shrinks with the time left: 0.5 s gives 11 times the button, 0.25 s gives 6
        // and 0.01 s gives 1. After that the highlight is fitted exactly to the button.
        placeHighlight(highlight, m_pButton, static_cast<int>(m_highlight * 20.f + 1.f));
        m_highlight -= dt;
    } else {
        highlight->setSize(m_pButton->getWidth(), m_pButton->getHeight());
        highlight->setPosition(0, 0);
        m_highlight = 0.f;
    }
}

void UIGuideItem::ExitGuide() {
    ArrowGuideItem::ExitGuide();
    if (m_pButton) {
        // The handler and highlight come off before release, while the button is still held.
        m_pButton->setOtherEvent(TEventType_TouchEnded, nullptr, nullptr);
        if (m_showAnima) {
            if (UI* highlight = m_pButton->findUI(kHighlightName)) m_pButton->removeChild(highlight, true);
        }
        m_pButton->release();
    }
    if (m_pWindow) m_pWindow->release();
    // Cleared so that a second exit releases nothing and the next guide looks both up afresh.
    m_pButton = nullptr;
    m_pWindow = nullptr;
}
