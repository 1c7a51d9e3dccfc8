/*
 * Fills and places the one shared tooltip for a bag cell's item. init loads the layout, caches its
 * widgets and builds the icon; setSelectedCell then runs the steps that write icon, title, name,
 * level, description and price, and records the item's identifier last. By that identifier
 * updatefloat looks the item up again to count its time down, and the amount listener picks out
 * its stack. Hiding the tooltip clears the identifiers, and unInit drops the widget pointers, so
 * init has to run again before anything can be shown.
 */
#include "gameui/ItemTipsUI.h"

#include <cmath>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Chat/Chat.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/SmallBag.h"

namespace {

constexpr int kIconSize = 65;
// The quality title is the holder's child with tag 0, and is removed by that tag before a new one
// is added.
constexpr int kQualityTitleTag = 0;
// By this tag and the next, init finds the icon and its mark again in a layout that is still
// loaded.
constexpr int kIconTag = 7001;
constexpr int kLimitMarkTag = 7002;
// The one row id whose description gets a count line, made of the item's param1 and param2.
constexpr int kCountLineItem = 10000;

// Text of the type line by item type 0 to 14.
constexpr int kTypeTexts[] = {27, 15, 16, 17, 18, 19, 20, 21, 26, 23, 22, 25, 24, 827, 1093};

using panelroot::setShown;

// Makes both the item icon and the limit mark on it; the caller sets the real picture afterwards
// and must check for null.
UI* iconRecord() {
    UIData rec;
    rec.name = "tips_icon";
    rec.width = kIconSize;
    rec.height = kIconSize;
    rec.align = UIAlignBits(4);
    rec.image = "Item.png";
    return rec.createUI();
}

void bindClick(UI* root, const char* name, UIEventFun fn, TEventType type) {
    if (UI* button = panelroot::bindEvent(root, name, type, fn))
        button->setUIEffectType(UIMusicEffect_Select);
}

}  // namespace

// Compares pointers only and reads nothing through them. Both roots have to match, so one replaced
// root is enough to have the tooltip built again.
bool ItemTipsUI::rootsCurrent() const {
    UIManager* ui = UIManager::Instance();
    return ui->findUI("itemtipsd.ui") == m_pRoot && ui->findUI("itemtipsb.ui") == m_pSecUI;
}

// Touches no widget: the references on the two roots are given back in unInit.
ItemTipsUI::~ItemTipsUI() {
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
    m_initialised = false;
}

// Resolves the identifier anew at each call, so no item pointer is kept between frames. Identifier
// 0 skips the lookup, and callers must check for null.
ClientItem* ItemTipsUI::getCurItem() const {
    return m_curItemIdentifier ? ItemMgr::instance()->findClientItem(m_curItemIdentifier) : nullptr;
}

void ItemTipsUI::init() {
    // Gives back the references of an earlier init first, so that running init twice does not hold
    // the roots twice.
    unInit();
    m_pRoot = UIManager::Instance()->loadUI("itemtipsd.ui", true, 0);
    if (!m_pRoot) return;
    // Held while the widgets below are kept, so that their root cannot go away under them.
    m_pRoot->retain();
    bindClick(m_pRoot, "UseItem", &OnBtnPlayerBagUseItem, TEventType_TouchEnded);
    bindClick(m_pRoot, "itembuttontwo1", &OnBtnShowItem, TEventType_TouchEnded);
    bindClick(m_pRoot, "itembuttontwo3", &OnBtnPlayerBagDestroyItem, TEventType_TouchEnded);
    bindClick(m_pRoot, "itembuttontwo5", &OnBtnHandleEvents, TEventType_TouchEnded);
    m_pUseBtn = m_pRoot->findUI("UseItem");
    m_pShowBtn = m_pRoot->findUI("itembuttontwo1");
    m_pDestroyBtn = m_pRoot->findUI("itembuttontwo3");
    m_pSellBtn = m_pRoot->findUI("itembuttontwo5");

    if (UI* head = m_pRoot->findUI("HeadUI11")) {
        // After unInit the layout is still loaded: its icon is found again, not built twice.
        m_pIcon = static_cast<UI*>(head->getChildByTag(kIconTag));
        m_pLimitMark = m_pIcon ? static_cast<UI*>(m_pIcon->getChildByTag(kLimitMarkTag)) : nullptr;
        // The mark is built only along with a new icon. It is a child of the icon, which is why it
        // is looked up there above.
        if (!m_pIcon && (m_pIcon = iconRecord()) != nullptr) {
            head->addChild(m_pIcon, 0, kIconTag);
            if ((m_pLimitMark = iconRecord()) != nullptr) {
                m_pLimitMark->setImageByFullPath("UI/LRes/xian.png", true);
                m_pLimitMark->setIgnoreTouch(true);
                m_pIcon->addChild(m_pLimitMark, 0, kLimitMarkTag);
                m_pLimitMark->setPosition(0, 0);
            }
        }
        if (m_pIcon) {
            // Centres the icon, whether found or just built: in a head 85 wide, (85 - 65) / 2 puts
            // it at x = 10.
            m_pIcon->setPosition((head->getWidth() - m_pIcon->getWidth()) / 2,
                                 (head->getHeight() - m_pIcon->getHeight()) / 2);
        }
    }
    m_pNameLine = m_pRoot->findUI("null1");
    m_pBindLine = m_pRoot->findUI("ItemLock");
    m_pLevelLine = m_pRoot->findUI("UseLevel");
    // Null when the widget is missing or is no scroll view; fillDescription then does nothing.
    m_pDescView = dynamic_cast<UIScrollView*>(m_pRoot->findUI("ItemDesc"));
    if (m_pDescView) m_pDescView->SetScrollType(4);
    m_pBindIcon = m_pRoot->findUI("equiplocka1");
    m_pPriceLine = m_pRoot->findUI("SellMoney");
    m_pExtraLine = m_pRoot->findUI("null7");
    setShown(m_pExtraLine, false);
    panelroot::bindTouch(m_pRoot, "TipsClose1", &onTipsColse);
    m_pTimeLine = m_pRoot->findUI("null3");
    m_pTimeFrame = m_pRoot->findUI("null4");
    if (m_pTimeLine) m_pTimeLine->setIgnoreTouch(true);
    if (m_pTimeFrame) m_pTimeFrame->setIgnoreTouch(true);
    m_pRoot->setVisible(false);
    // The tooltip counts as initialised only once the confirmation panel is built too.
    if (!buildSecUI()) return;
    m_initialised = true;
}

void ItemTipsUI::unInit() {
    m_nSelectedItemIdentifier = 0;
    m_curItemIdentifier = 0;
    m_nLimitSeconds = 0;
    m_initialised = false;
    // The game state empties the UI layer after this: no widget pointer may outlive it.
    m_pQualityAnim = nullptr;
    // Pairs with the retain calls in init and buildSecUI. The pointers are nulled right after, so
    // a second unInit releases nothing.
    if (m_pRoot) m_pRoot->release();
    if (m_pSecUI) m_pSecUI->release();
    m_pRoot = m_pIcon = m_pLimitMark = m_pBindIcon = nullptr;
    m_pNameLine = m_pBindLine = m_pLevelLine = m_pPriceLine = m_pExtraLine = nullptr;
    m_pTimeLine = m_pTimeFrame = nullptr;
    m_pDescView = nullptr;
    m_pUseBtn = m_pShowBtn = m_pDestroyBtn = m_pSellBtn = nullptr;
    m_pSecUI = m_pSecIcon = m_pSecBindIcon = m_pSecText = m_pSecOkBtn = m_pSecCancelBtn = nullptr;
}

void ItemTipsUI::show(bool visible) {
    if (!m_pRoot) return;
    m_pRoot->setVisible(visible);
    // Hiding also ends the selection: the preview goes, and with both identifiers at 0 updatefloat
    // finds no item to count down.
    if (visible) return;
    setShown(m_pTimeLine, false);
    setShown(m_pTimeFrame, false);
    m_pRoot->removeChildByTag(kPreviewTag, true);
    m_curItemIdentifier = 0;
    m_nSelectedItemIdentifier = 0;
}

UI* ItemTipsUI::frame() const {
    return panelroot::child(m_pRoot, "pageequipmentz1");
}

void ItemTipsUI::setButtonsVisible(bool use, bool showInChat, bool destroy, bool sell) {
    setShown(m_pUseBtn, use);
    setShown(m_pShowBtn, showInChat);
    setShown(m_pDestroyBtn, destroy);
    setShown(m_pSellBtn, sell);
}

// The limit mark on the icon goes with the two time widgets, so one flag covers every sign of a
// timed item.
void ItemTipsUI::setTimeWidgetsVisible(bool visible) {
    setShown(m_pTimeLine, visible);
    setShown(m_pTimeFrame, visible);
    setShown(m_pLimitMark, visible);
}

void ItemTipsUI::iconStep(const ItemData& row) {
    if (!m_pIcon) return;
    m_pIcon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", row.iconFile), false);
    // Cleared before the call, so that SetQualityAnim is not handed the animation of the item
    // shown before.
    m_pQualityAnim = nullptr;
    SetQualityAnim(m_pIcon, m_pQualityAnim, &row, 1, 1.0f, 1.0f);
}

void ItemTipsUI::qualityTitleStep(const ItemData& row) {
    UI* holder = panelroot::child(m_pRoot, "null2");
    if (!holder) return;
    // The last item's title goes first, or titles would pile up under the same tag.
    holder->removeChildByTag(kQualityTitleTag, true);
    UIData rec;
    rec.width = holder->getWidth();
    rec.height = holder->getHeight();
    rec.align = UIAlignBits(4);
    UI* title = rec.createUI();
    if (title) {
        holder->addChild(title, 0, kQualityTitleTag);
        title->setPosition(0, 0);
    }
    // Quality 3 loads "UI/LRes/equiptitle3.png"; quality 0 hides the holder together with the
    // title just added.
    if (row.quality != 0) {
        if (title) title->setImageByFullPath(SafeFormat("UI/LRes/equiptitle%d.png", row.quality), false);
        holder->setVisible(true);
    } else {
        holder->setVisible(false);
    }
}

void ItemTipsUI::nameStep(const ItemData& row) {
    if (!m_pNameLine) return;
    // A quality without a colour row reads white.
    int r = 255, g = 255, b = 255;
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row.quality)) {
        r = c->red;
        g = c->green;
        b = c->blue;
    }
    m_pNameLine->setText(SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, row.name), 0, 33);
}

// With heroColours the line compares the level with the hero's: 30 reads red for a hero of level
// 29 and green from level 30 on, and level 0 hides the line. Without it the line is white and
// shown for any level, 0 included.
void ItemTipsUI::levelLine(int level, bool heroColours) {
    if (!m_pLevelLine) return;
    m_pLevelLine->setText(std::string());
    if (!heroColours) {
        m_pLevelLine->setText(SafeFormat("<C=255,255,255>%s%d</C>", CText::GetText(13), level), 0, 33);
        m_pLevelLine->setVisible(true);
        return;
    }
    if (level == 0) {
        m_pLevelLine->setVisible(false);
        return;
    }
    const Actor* hero = world::hero();
    const auto* ch = dynamic_cast<const Charactor*>(hero);
    // Without a hero, or with an actor that is no Charactor, the level counts as not reached and
    // reads red.
    const bool below = !ch || ch->getLevel() < level;
    m_pLevelLine->setText(
        SafeFormat(below ? "<C=255,0,0>%s%d</C>" : "<C=0,255,0>%s%d</C>", CText::GetText(13), level), 0, 33);
    m_pLevelLine->setVisible(true);
}

std::string ItemTipsUI::typeLine(int itemType) {
    // The check keeps the index inside the table: type 13 gives text 827, while a negative type or
    // one from 15 up gives an empty line.
    if (itemType < 0 || itemType >= static_cast<int>(std::size(kTypeTexts))) return std::string();
    return SafeFormat("<C=255,97,0>%s</C>", CText::GetText(kTypeTexts[itemType]));
}

// 3725 seconds give "01:02:05". Hours do not wrap into days, so 360000 seconds give "100:00:00".
// The caller passes a positive number.
std::string ItemTipsUI::clockText(int s) {
    return SafeFormat("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

std::string ItemTipsUI::composeDescription(const std::string& type, const std::string& count, bool withCount,
                                           const std::string& desc) {
    // Two characters, a backslash and an n, as they stand in the description; the formats below
    // put real line breaks in their place.
    static const std::string kBreak = "\\n";
    const size_t first = desc.find(kBreak);
    if (first == std::string::npos) {
        if (withCount) return SafeFormat("<C=255,255,255>%s\n%s\n%s</C>", type, count, desc);
        return SafeFormat("<C=255,255,255>%s\n%s</C>", type, desc);
    }
    const std::string a = desc.substr(0, first);
    const size_t second = desc.find(kBreak, first + kBreak.size());
    if (second == std::string::npos) {
        const std::string b = desc.substr(first + kBreak.size());
        if (withCount) return SafeFormat("<C=255,255,255>%s\n%s\n%s\n%s</C>", type, count, a, b);
        return SafeFormat("<C=255,255,255>%s\n%s\n%s</C>", type, a, b);
    }
    // For "ab", pair, "cd", pair, "ef" the pairs start at 2 and 6: b takes 6 - 2 - 2 = 2
    // characters from 4, "cd", and c is the rest from 8, "ef". A third pair would stay in c uncut.
    const std::string b = desc.substr(first + kBreak.size(), second - first - kBreak.size());
    const std::string c = desc.substr(second + kBreak.size());
    return SafeFormat("<C=255,255,255>%s\n%s\n%s\n%s</C>", type, a, b, c);
}

void ItemTipsUI::fillDescription(const std::string& text) {
    if (!m_pDescView) return;
    // The last item's text is removed and the start position reset, so the new text does not
    // inherit the old one's scrolling.
    m_pDescView->removeAllChildrenWithCleanup(true);
    m_pDescView->resetStartPos();
    const float viewW = static_cast<float>(m_pDescView->getWidth());
    const float viewH = static_cast<float>(m_pDescView->getHeight());
    // The text is 10 narrower than the view, with 5 of that at its left. Its height is not given
    // but read back below.
    UIText* t = UIText::initUITextWithString(text, 16.0f, eng::Size(viewW - 10, 0), 17, true);
    if (!t) return;
    const float textH = static_cast<float>(t->getHeight());
    // A text that fits is placed by the view's top: view 200 and text 50 give 200 - 50 - 8 = 142.
    // A longer one goes by two thirds of its height: view 200 at y 0 and text 300 give 200 - 200 -
    // 30 = -30.
    const float y =
        textH < viewH ? viewH - textH - 8 : m_pDescView->getPositionY() + viewH - textH / 1.5f - 30;
    t->setPosition(5.0f, y, false);
    m_pDescView->addChild(t);
}

void ItemTipsUI::setSelectedCell(ItemCell* cell, bool withButtons) {
    // Zeroed first and set again only at the end, so a call that returns early leaves no item to
    // count down.
    m_curItemIdentifier = 0;
    const ItemData* row = cell ? cell->getItemData() : nullptr;
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    if (!m_pRoot) return;
    if (!row || !item) {
        show(false);
        return;
    }
    const ClientItem::ServerItem& s = item->getServerItem();
    m_pRoot->setVisible(true);
    // The buttons belong to items lying in the bag, and only when the caller asks for them; the
    // use button also needs a row whose apply is not 0.
    if (s.location != ItemLocation_Bag || !withButtons) {
        setButtonsVisible(false, false, false, false);
    } else {
        setButtonsVisible(row->apply != 0, true, true, true);
    }
    setTimeWidgetsVisible(s.remain_time != 0);
    // Has to follow setButtonsVisible, as it takes back two buttons that call may have shown.
    // Destroy and sell stay as they were set.
    if (cell->isExpired()) {
        setShown(m_pUseBtn, false);
        setShown(m_pShowBtn, false);
    }

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    UI* back = cell->getUIBack();
    // x is the right edge of the cell on the screen, or 0 for a cell without a back widget.
    const float x = back ? back->getRealPos().x + static_cast<float>(back->getWidth()) : 0.f;
    // In a window 1280 wide, an edge at 400 fits (400 + 700) and puts the root at 700. An edge at
    // 600 does not, so the root first goes to 535; if its x plus 630 still falls short of the
    // window's width, it moves to 950 instead.
    if (x + 700 > win.width) {
        m_pRoot->setPosition(x - 65, win.height / 2, false);
        if (m_pRoot->getPositionX() + 630 < win.width) m_pRoot->setPosition(x + 350, win.height / 2, false);
    } else {
        m_pRoot->setPosition(x + 300, win.height / 2, false);
    }

    iconStep(*row);
    qualityTitleStep(*row);
    setShown(m_pBindIcon, s.binded);
    nameStep(*row);
    if (m_pBindLine) {
        m_pBindLine->setText(s.binded ? SafeFormat("<C=255,0,0>%s</C>", CText::GetText(579))
                                      : SafeFormat("<C=0,255,0>%s</C>", CText::GetText(580)),
                             0, 33);
    }
    levelLine(row->level, true);
    std::string type = typeLine(row->itemType);
    // The extra line is joined to the type line, so composeDescription needs no case of its own
    // for timed items.
    if (s.remain_time != 0) type += "\n" + CText::GetText(3016);
    const bool counted = row->id == kCountLineItem;
    const std::string count =
        counted ? SafeFormat("<C=255,255,255>%d/%d</C>", s.param1, s.param2) : std::string();
    fillDescription(composeDescription(type, count, counted, row->desc));
    if (m_pPriceLine) {
        // Widened before multiplying, as a price of 3000000 for 1000 pieces makes 3000000000, more
        // than a 32-bit int holds.
        const long long total = static_cast<long long>(row->price) * s.amount;
        m_pPriceLine->setText(SafeFormat("%d(%d%s)", total, s.amount, CText::GetText(1679)), 0, 33);
    }
    m_pRoot->Top();
    setupPreview(row);
    m_curItemIdentifier = item->getIdentifier();
    m_nSelectedItemIdentifier = item->getIdentifier();
}

// Searches by identifier instead of keeping the cell pointer that setSelectedCell was given.
ItemCell* ItemTipsUI::getSelectedCell() {
    return ItemBag::findItemCell(m_nSelectedItemIdentifier);
}

// The passed time step is ignored: the rest is worked out from the server's clock at each call, so
// uneven frames add no drift.
void ItemTipsUI::updatefloat(float) {
    if (!m_pRoot || !m_pRoot->isVisible() || !m_pTimeLine) return;
    const ClientItem* item = getCurItem();
    if (!item) return;
    const long long now = static_cast<long long>(std::floor(Session::get().serverTime()));
    // remain_time is set against the clock, so it is an end time and not a duration: an end at
    // 5000 with the clock at 1275.9 leaves 3725 seconds.
    const long long left = static_cast<long long>(item->getServerItem().remain_time) - now;
    // An item with remain_time 0 ends up here as well, but its time line is hidden.
    if (left <= 0) {
        m_pTimeLine->setText(CText::GetText(2977));
        return;
    }
    // Text 3007 is itself the format and takes the clock text as its argument.
    m_pTimeLine->setText(SafeFormat(CText::GetText(3007).c_str(), clockText(static_cast<int>(left))));
}

void onTipsColse(UI*, void*) {
    ItemTipsUI::instance()->show(false);
}

void OnBtnShowItem(UI*, void*) {
    // The item comes from the bag page's selected cell, not from the tooltip's identifier, so
    // without a selection the button does nothing.
    ItemPage* page = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    ItemCell* cell = page ? page->getSelectedCell() : nullptr;
    if (!cell || !cell->getItemData()) return;
    // A small chat opens to its middle presentation (a larger one stays) and takes the item as
    // a link in its input.
    CChat* chat = CChat::instance();
    if (chat->getChatUIType() == ChatUIType_Small) chat->switchChatUI(ChatUIType_Middle);
    chat->insertItem(cell->getItemData());
}

namespace {

// The tooltip on a stack whose amount changed follows it.
const ModelListener kTipsAmountShown(itemEvents().amountShown, [](const ClientItem& item) {
    // Fetched when the event fires, not while the listener is constructed during static
    // initialisation.
    ItemTipsUI* tips = ItemTipsUI::instance();
    if (tips->getSelectedItemIdentifier() == item.getIdentifier()) tips->update();
});

}  // namespace
