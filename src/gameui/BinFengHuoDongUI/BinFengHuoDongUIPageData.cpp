// The rows of the colourful sale event: an offer drawn against the current counters, the
// condition on the hero's mount or wings, the confirmation and the request; and the reward
// icon other panels draw their items with.
#include <cstdint>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroMount.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/WingUI/WingUI.h"

namespace {

using panelroot::child;

constexpr int kRowWidth = 245;

// Rows are named by kind and position in callbacks: a rebuild replaces the rows, and an open
// box must not reach into the old ones.
void* rowKey(int kind, int position) {
    // One is added so that the first free row, kind 0 at position 0, does not become a null
    // pointer. A purchase row at position 2 gives 1 * 256 + 2 + 1 = 259. The position must stay
    // below 256, or it would spill into the kind.
    return reinterpret_cast<void*>(static_cast<intptr_t>(kind * 256 + position + 1));
}

// Undoes rowKey: 259 becomes 258, and 258 / 256 = 1 with remainder 2 names the purchase row at
// position 2. A null key becomes -1 and is refused. The pointer belongs to the current set of
// rows, so callers use it at once and do not keep it.
const BinFengHuoDongUIPageData* rowOf(void* key) {
    const intptr_t v = reinterpret_cast<intptr_t>(key) - 1;
    if (v < 0) return nullptr;
    return CBinFengHuoDongUI::instance()->findRow(static_cast<int>(v / 256), static_cast<int>(v % 256));
}

}  // namespace

// Needs widget, kind and position to be set beforehand, since the place, the button name and the
// callback key all derive from them.
void BinFengHuoDongUIPageData::Init() {
    if (!widget) return;
    // Rows of the three list kinds stand side by side, so position 2 starts at x = 490. The
    // group-buy and gift offers fill a page and stay where the layout put them.
    if (kind <= BinFengHuoDongType_Exchange) widget->setPosition(position * kRowWidth, 0);
    // Indexed by kind, so the order must follow the enum. The names, odd spellings included, must
    // match those UpdateInfo shows and hides; the other buttons it swaps in get no event here.
    static const char* const buttons[BinFengHuoDongType_Count] = {"botton1", "button_11", "button1",
                                                                  "button_11", "button2"};
    panelroot::bindEvent(widget, buttons[kind], TEventType_TouchBegan, &BinFengHuoDongUIPageDataBtn,
                         rowKey(kind, position));
}

// The wing types 2 to 6 are passed on directly as the key of the wing lookup. A mount that is not
// equipped, a missing wing window or a wing the hero lacks counts as unmet, and so does a type
// outside 1 to 6.
bool BinFengHuoDongUIPageData::isCondition(int type, int threshold) {
    if (type == 1) {
        const HeroMountInfo& mount = CHeroMount::instance()->getMount();
        return mount.equipped && mount.level >= threshold;
    }
    if (type >= 2 && type <= 6) {
        CWingUI* wings = CWingUI::registry();
        const WingServerData* wing = wings ? wings->findWingData(type) : nullptr;
        return wing && wing->level >= threshold;
    }
    return false;
}

// Splits the threshold into two figures for the level text: a mount threshold of 37 becomes 3 and
// 7, a wing threshold of 512 becomes 5 and 12. The text is green when isCondition holds and red
// otherwise. A type outside 1 to 6 draws zeros and empties the name.
void BinFengHuoDongUIPageData::drawCondition(int type, int threshold, int levelText) {
    std::string name;
    int hi = 0, lo = 0;
    if (type == 1) {
        name = CText::GetText(2982);
        hi = threshold / 10;
        lo = threshold % 10;
    } else if (type >= 2 && type <= 6) {
        const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(type);
        name = row ? row->chibangName : CText::GetText(2983);
        hi = threshold / 100;
        lo = threshold % 100;
    }
    std::string level = SafeFormat(CText::GetText(levelText).c_str(), hi, lo);
    level = (isCondition(type, threshold) ? "<C=0,255,0>" : "<C=255,0,0>") + level;
    panelroot::setText(widget, "null1", level);
    if (UI* w = child(widget, "null2"))
        w->setText(type >= 1 && type <= 6 ? SafeFormat(CText::GetText(2994).c_str(), name.c_str())
                                          : std::string());
}

// Can be run again at any time, as it only redraws from the stored record. Free and purchase rows
// take their done state from activity flags, the other kinds from the server counters. The same
// child name can mean different things per kind: "null2" is the condition name on a free row but
// the gold price on an exchange row.
void BinFengHuoDongUIPageData::UpdateInfo() {
    if (!widget) return;
    const pk::ColorfulInfo& info = gColorfulInfoData;
    switch (kind) {
        case BinFengHuoDongType_Free: {
            if (UI* cell = child(widget, "GridBase1")) {
                // Must come before UpdateItemIcon, which reads this value from the cell to decide
                // on the corner mark. The other kinds set 0 and so get no mark.
                cell->setParam64(free.cellParam);
                UpdateItemIcon(cell, free.itemId, free.count);
            }
            drawCondition(free.needKind, free.needValue, 2995);
            const bool met = isCondition(free.needKind, free.needValue);
            // The flag does not depend on the position, so the free rows whose condition is met
            // switch to claimed together.
            const bool claimed = CActiVariant::instance().getActVariantFlag(19, 11) != 0;
            // Exactly one of the three buttons is visible. An unmet condition wins over the
            // claimed flag: the row then shows "botton2" even if the flag is set.
            panelroot::setShown(child(widget, "botton2"), !met);
            panelroot::setShown(child(widget, "botton1"), met && !claimed);
            panelroot::setShown(child(widget, "botton3"), met && claimed);
            break;
        }
        case BinFengHuoDongType_Buy: {
            if (UI* cell = child(widget, "GridBase1")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, buy.itemId, buy.count);
            }
            // The two figures start from the base depth of a layout root.
            if (UI* w = child(widget, "null4")) {
                w->setLevel(0);
                w->setText(static_cast<int>(buy.firstPrice));
            }
            if (UI* w = child(widget, "null6")) {
                w->setLevel(0);
                w->setText(static_cast<int>(buy.secondPrice));
            }
            drawCondition(buy.needKind, buy.needValue, 2993);
            const bool met = isCondition(buy.needKind, buy.needValue);
            const bool bought = CActiVariant::instance().getActVariantFlag(19, 12) != 0;
            panelroot::setShown(child(widget, "button_21"), !met);
            panelroot::setShown(child(widget, "button_11"), met && !bought);
            panelroot::setShown(child(widget, "button_31"), met && bought);
            break;
        }
        case BinFengHuoDongType_Exchange: {
            if (UI* cell = child(widget, "GridBase1")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, exchange.firstItemId, exchange.firstCount);
            }
            if (UI* cell = child(widget, "GridBase2")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, exchange.secondItemId, exchange.secondCount);
            }
            UI* gold = child(widget, "null2");
            if (gold) gold->setText(static_cast<int>(exchange.gold));
            // An exchange without a gold part hides both the figure and the coin picture, rather
            // than showing a zero.
            panelroot::setShown(gold, exchange.gold != 0);
            panelroot::setShown(child(widget, "GameGold11"), exchange.gold != 0);
            // The server sends three exchange counters, so position 1 reads exchangeLeft2. A row
            // beyond the third keeps the buttons and text of its layout. When a counter reaches 0,
            // "button1", the one with the event, gives way to "button2".
            if (position <= 2) {
                const int left = position == 0   ? info.exchangeLeft1
                                 : position == 1 ? info.exchangeLeft2
                                                 : info.exchangeLeft3;
                panelroot::setShown(child(widget, "button1"), left != 0);
                panelroot::setShown(child(widget, "button2"), left == 0);
                if (UI* w = child(widget, "null3")) w->setText(left);
            }
            break;
        }
        case BinFengHuoDongType_TuanGou: {
            if (UI* cell = child(widget, "GridBase1")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, groupBuy.itemId, groupBuy.count);
            }
            if (UI* w = child(widget, "null4"))
                w->setText(
                    SafeFormat(CText::GetText(2200).c_str(), Variant::instance()->getWorldVariant(10)));
            const int own = info.groupBuyCount;
            panelroot::setText(widget, "null3", SafeFormat(CText::GetText(2200).c_str(), own));
            panelroot::setShown(child(widget, "null3"), own != 0);
            panelroot::setShown(child(widget, "null5"), own != 0);
            panelroot::setShown(child(widget, "null8"), own == 0);
            // A positive state hides "button_11", the button Init bound, and so ends further
            // requests from this page. The gift page works the other way round: there a positive
            // state shows the bound button.
            panelroot::setShown(child(widget, "button_311"), info.groupBuyState > 0);
            panelroot::setShown(child(widget, "button_11"), info.groupBuyState <= 0);
            const std::string name = GetItemName(groupBuy.itemId);
            // The name is empty when the item is not in the configuration; the label then keeps
            // its present text.
            if (!name.empty())
                if (UI* w = child(widget, "null2"))
                    w->setText(SafeFormat(CText::GetText(2999).c_str(), name.c_str()));
            if (UI* w = child(widget, "null7")) w->setText(static_cast<int>(groupBuy.number));
            break;
        }
        case BinFengHuoDongType_Give: {
            if (UI* cell = child(widget, "GridBase1")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, give.firstItemId, give.firstCount);
            }
            if (UI* cell = child(widget, "GridBase2")) {
                cell->setParam64(0);
                UpdateItemIcon(cell, give.secondItemId, give.secondCount);
            }
            panelroot::setShown(child(widget, "button2"), info.giveState > 0);
            panelroot::setShown(child(widget, "button1"), info.giveState <= 0);
            if (UI* w = child(widget, "null4")) w->setText(static_cast<int>(give.number));
            const std::string name = GetItemName(give.secondItemId);
            if (!name.empty())
                if (UI* w = child(widget, "null1"))
                    w->setText(SafeFormat(CText::GetText(2998).c_str(), name.c_str()));
            break;
        }
        default:
            break;
    }
}

// A free reward is requested at once; the other kinds first ask for confirmation and send from
// gMsgSendToGetHuoDongBingFeng. A key whose row has gone is ignored.
void BinFengHuoDongUIPageData::BinFengHuoDongUIPageDataBtn(UI*, void* data) {
    const BinFengHuoDongUIPageData* row = rowOf(data);
    if (!row) return;
    if (row->kind == BinFengHuoDongType_Free) {
        row->SendToGet();
        return;
    }
    std::string body;
    switch (row->kind) {
        case BinFengHuoDongType_Exchange:
            // With gold to pay the question names the amount; a pure item exchange uses a text
            // without a figure.
            body = row->exchange.gold != 0
                       ? SafeFormat(CText::GetText(3022).c_str(), static_cast<int>(row->exchange.gold))
                       : CText::GetText(3004);
            break;
        case BinFengHuoDongType_Buy:
            body = SafeFormat(CText::GetText(3003).c_str(), static_cast<int>(row->buy.firstPrice));
            break;
        case BinFengHuoDongType_TuanGou:
            body = SafeFormat(CText::GetText(3003).c_str(), static_cast<int>(row->groupBuy.number));
            break;
        // Only the gift offer gets here, as free rows have already returned.
        default:
            body = SafeFormat(CText::GetText(3003).c_str(), static_cast<int>(row->give.number));
            break;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), body, MessageBoxUI::kYesNo, &gMsgSendToGetHuoDongBingFeng,
                               rowKey(row->kind, row->position), nullptr, 34);
}

void gMsgSendToGetHuoDongBingFeng(enMSG answer, void* data1, void*) {
    if (answer != enMSG_Yes) return;
    // Looked up again: a new event state may have replaced the rows while the box was open.
    if (const BinFengHuoDongUIPageData* row = rowOf(data1)) row->SendToGet();
}

// The request counts from one: the first exchange row, kind 2 at position 0, goes out as operation
// 3, row 1. Both values travel as signed bytes, so the position may not exceed 126. The waiting
// window opened here is not closed by this method.
void BinFengHuoDongUIPageData::SendToGet() const {
    CWaitingUI::instance()->Open();
    pk::U2GS_ColorfulOP op;
    op.opType = static_cast<int8_t>(kind + 1);
    op.row = static_cast<int8_t>(position + 1);
    op.Send();
}

// Item 0 or an unknown item returns before the cell is touched, so it keeps what it showed.
// Otherwise the picture is replaced and its extras are built anew.
void BinFengHuoDongUIPageData::UpdateItemIcon(UI* cell, int item, int count) {
    if (!cell || item == 0) return;
    const ItemData* row = ItemCfg::instance()->findItemDataByID(item);
    if (!row) return;
    const std::string path = itemrow::iconPathByFile(*row);
    UI* icon = panelroot::namedSubImage(cell, 1, "item");
    if (!icon) return;
    // Drops the mark and the count of an earlier draw, which would otherwise pile up on each
    // refresh.
    icon->removeAllChildrenWithCleanup(true);
    icon->setImageByFullPath(path, true);
    icon->setIgnoreTouch(false);
    // Centring reads the icon's size, so it follows the setting of the picture: a 48 wide icon in
    // a 64 wide cell starts at 8.
    icon->setPosition((cell->getWidth() - icon->getWidth()) / 2, (cell->getHeight() - icon->getHeight()) / 2);
    // The touch data points straight at the item's configuration record, so that record must
    // outlive the icon.
    icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(row));
    if (cell->getParam64() > 0) {
        UI* mark = UI::node();
        mark->setImageByFullPath("UI/LRes/xian.png", true);
        mark->setIgnoreTouch(true);
        mark->setPosition(0, 0);
        icon->addChild(mark);
    }
    // A count of 1 is still written; only 0 leaves the label out. The label is right-aligned by
    // its text width: 22 wide text on a 60 wide icon starts at 38.
    if (count != 0) {
        const std::string amount = SafeFormat("%d", count);
        UIText* label = UIText::initUITextWithString(amount, 18, eng::Size(0, 0), 68, false);
        if (label) {
            label->setIgnoreTouch(true);
            label->setPosition(icon->getWidth() - label->getTextWidth(amount), 0.f);
            icon->addChild(label);
        }
    }
    // The icon takes the touch, not the cell, so it has to carry the cell's parameter as well.
    icon->setParam64(cell->getParam64());
    SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
}

// Returns an empty string for an unknown item, which callers test before replacing a text. A
// quality without a colour entry is drawn in white.
std::string BinFengHuoDongUIPageData::GetItemName(int item) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(item);
    if (!row) return std::string();
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality);
    const int r = c ? c->red : 255, g = c ? c->green : 255, b = c ? c->blue : 255;
    return SafeFormat("<C=%d,%d,%d>%s", r, g, b, row->name.c_str());
}

void BinFengHuoDongUIPageData::UpdateItemName(UI* label, int item) {
    const std::string name = GetItemName(item);
    if (label && !name.empty()) label->setText(name);
}
