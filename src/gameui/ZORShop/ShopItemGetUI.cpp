// The lucky-draw result window: the won items fly into their cells one after another.
#include <cmath>
#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "gameui/ZORShop/ShopIcon.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "ZORStore_jiesuan.ui";
constexpr int kMultiCells = 10;
// Flying cells wait at this point and start from it, in the same coordinates as their layout
// positions.
constexpr float kOffX = -500.f;
constexpr float kOffY = 500.f;
constexpr int kEffectKind = 22;

// Cell 0 shows a single win, cells 1 to 10 a multiple draw and cell 11 the extra item. Null when
// the layout lacks the cell.
UI* cellOf(UI* root, int n) {
    return panelroot::child(root, "GridBase%d", n);
}

}  // namespace

void CShopItemGetUI::init() {
    root = panelroot::heldOrLoaded(kLayout);
    if (!root) {
        m_failed = true;
        Log::GetInstance()->error_out("lucky draw result: layout %s could not be read", kLayout);
        return;
    }
    root->setVisible(false);
    panelroot::bindTouch(root, "button_2", &onCloseShopItemGet);
    panelroot::bindTouch(root, "button_1", &onBuyAgain);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 1, false);
    icons.clear();
    timer = 0.f;
    shown = false;
    m_initialised = true;
    shopStyle = 1;
}

// Only forgets the pointers; no widget is destroyed here. Clearing m_failed as well lets a later
// init try the layout again.
void CShopItemGetUI::unInit() {
    m_initialised = m_failed = false;
    root = nullptr;
    icons.clear();
    shown = false;
    timer = 0.f;
}

void CShopItemGetUI::drawItem(UI* cell, int itemId, int count, int order, bool fly) {
    const ItemData* item = zorshop::shownItem(itemId);
    if (!item || !cell) return;
    UI* icon = zorshop::putIcon(cell, item);
    if (fly) {
        // The cell's present position is recorded as its landing point, so it must be standing at
        // its layout place when this runs. That is why updateItemInfo puts cells back before
        // drawing new ones.
        ItemIconData d;
        d.targetX = cell->getPositionX();
        d.targetY = cell->getPositionY();
        d.cell = cell;
        d.order = order;
        d.placed = true;
        icons.push_back(d);
        cell->setPosition(kOffX, kOffY);
    }
    if (icon) icon->setText(SafeFormat("%d", count), 0, 68);
}

// Order matters: cells go home, old pictures are cleared, new items are drawn, and the window
// opens last. A null message stops after the first step, and an empty item list stops before the
// timer starts, so neither opens the window.
void CShopItemGetUI::updateItemInfo(pk::GS2U_LuckyDrawGift* msg) {
    // A result that arrives while cells are still flying puts them back first.
    for (const ItemIconData& d : icons)
        if (d.cell) d.cell->setPosition(d.targetX, d.targetY);
    icons.clear();
    if (!msg || !currentHero() || !root) return;
    for (int n = 0; n <= kMultiCells; ++n) {
        if (UI* cell = cellOf(root, n)) {
            zorshop::removeIcon(cell);
            cell->setText("");
        }
    }
    if (msg->items.empty()) return;
    timer = kFlyTime;
    const bool single = msg->items.size() == 1;
    if (UI* c = cellOf(root, 0)) c->setVisible(single);
    for (int n = 1; n <= kMultiCells; ++n)
        if (UI* c = cellOf(root, n)) c->setVisible(!single);
    if (single) {
        drawItem(cellOf(root, 0), msg->items[0].itemDataId, msg->items[0].count, 0, true);
    } else {
        // Item k goes to cell k + 1, because cell 0 is kept for single wins. Items past the tenth
        // are not drawn.
        for (size_t k = 0; k < msg->items.size() && k < static_cast<size_t>(kMultiCells); ++k)
            drawItem(cellOf(root, static_cast<int>(k) + 1), msg->items[k].itemDataId, msg->items[k].count,
                     static_cast<int>(k), true);
    }
    UI* extra = cellOf(root, 11);
    if (!extra) return;
    UI* extraName = root->findUI("ZOR_Name2");
    const ItemData* bonus = zorshop::shownItem(msg->bonusItemId);
    if (bonus && msg->bonusCount > 0) {
        // Drawn without flying: the extra item stays out of icons, so it does not shorten the
        // other cells' time slots.
        drawItem(extra, msg->bonusItemId, msg->bonusCount, 0, false);
        extra->setVisible(true);
        if (extraName) extraName->setVisible(true);
    } else {
        extra->setVisible(false);
        if (extraName) extraName->setVisible(false);
    }
    // These effects are started here and hidden again by update once their animation has ended.
    for (const char* name : {"null3", "null4", "null5"}) {
        if (auto* anim = dynamic_cast<UIAnimation*>(root->findUI(name))) {
            anim->setVisible(true);
            anim->setAnimationInfo(0, static_cast<ACTORTYPE>(kEffectKind), 29, 1.f, 1, 0, 1);
        }
    }
    Log::GetInstance()->info_out("lucky draw result: %zu items, extra %d x%d", msg->items.size(),
                                 msg->bonusItemId, msg->bonusCount);
    show(true);
}

void CShopItemGetUI::show(bool on) {
    if (!root) return;
    if (on) {
        shown = true;
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        // Indexed by the buy type from CZORShop::buyType: 0 and 1 are the two buttons of draw kind
        // 1, 2 and 3 those of kind 2. Type 3, for example, shows the gold picture with price 5 and
        // sets style 2, the button number onBuyAgain sends.
        static const struct {
            const char* icon;
            int priceId;
            int style;
        } kBuy[4] = {{"UI/HRes/GameMoneyLock.png", 6, 1},
                     {"UI/HRes/GameMoneyLock.png", 7, 2},
                     {"UI/HRes/GameGold1.png", 4, 1},
                     {"UI/HRes/GameGold1.png", 5, 2}};
        const int type = ZORUI::instance()->getZORBuyType();
        // With no usable buy type the window is already open, and the picture, price and shopStyle
        // keep their previous values.
        if (type < 0 || type > 3) return;
        if (UI* w = root->findUI("null1")) w->setImageByFullPath(kBuy[type].icon, false);
        if (UI* w = root->findUI("null2"))
            w->setText(
                CUtil::bigNumberToSimple2(CLanguagePrice::instance()->GetPriceById(kBuy[type].priceId)));
        shopStyle = kBuy[type].style;
        return;
    }
    shown = false;
    // Closing in mid-flight lands the cells, since update stops moving them once shown is false.
    for (ItemIconData& d : icons) {
        if (d.cell) d.cell->setPosition(d.targetX, d.targetY);
        d.placed = true;
    }
    CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

void CShopItemGetUI::update(float dt) {
    if (!root) return;
    // Runs before the shown test, so an effect that ends after the window closed is still hidden.
    for (const char* name : {"null3", "null4", "null5"}) {
        auto* anim = dynamic_cast<UIAnimation*>(root->findUI(name));
        if (anim && anim->getAnimation() && anim->getAnimation()->isEnd()) anim->setVisible(false);
    }
    if (timer > 0.f)
        timer -= dt;
    else
        timer = 0.f;
    if (!shown || icons.empty()) return;
    const float n = static_cast<float>(icons.size());
    for (ItemIconData& d : icons) {
        if (!d.cell) continue;
        // The timer runs down from 1.5, so higher orders have earlier slots. With ten items a slot
        // lasts 0.15 s: order 3 owns the stretch from e = 0.60 down to s = 0.45. The list is not
        // empty here, so n is at least 1 and e - s is not zero.
        const float s = kFlyTime / n * d.order;
        const float e = kFlyTime / n * (d.order + 1);
        const float vx = (d.targetX - kOffX) / (e - s);
        const float vy = (d.targetY - kOffY) / (e - s);
        if (timer >= e) {
            d.cell->setPosition(kOffX, kOffY);
            d.placed = false;
        } else if (timer > s && !d.placed) {
            // The step is added to the current position and grows with the time since the slot
            // began, so the cell speeds up. For targetX 100 and a 0.15 s slot, vx is 4000: 0.02 s
            // into the slot moves x from -500 to -420, and a frame at 0.04 s moves it on to -260.
            const float x = d.cell->getPositionX() + (e - timer) * vx;
            const float y = d.cell->getPositionY() + (e - timer) * vy;
            // Within 100 units on both axes the cell snaps to its target, as a further step could
            // carry it past.
            if (std::abs(x - d.targetX) < 100.f && std::abs(y - d.targetY) < 100.f) {
                d.cell->setPosition(d.targetX, d.targetY);
                d.placed = true;
            } else {
                d.cell->setPosition(x, y);
            }
        } else {
            // Reached when the slot is over or the cell is already placed, so a long frame that
            // skips the slot still lands the cell.
            d.cell->setPosition(d.targetX, d.targetY);
            d.placed = true;
        }
    }
}

void onCloseShopItemGet(UI*, void*) {
    CShopItemGetUI::instance()->show(false);
}

void onBuyAgain(UI*, void*) {
    CShopItemGetUI* ui = CShopItemGetUI::instance();
    // The confirmation box opens for the same button as the last draw; nothing is sent until it is
    // answered with yes. The null widget is fine because onZORShopBuy does not use it.
    onZORShopBuy(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(ui->getShopStytle())));
    ui->show(false);
}
