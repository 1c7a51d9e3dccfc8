// The per-recharge gift window and its rows.
#include "gameui/FirstRechargeGiftUI/RechargeGiftPerUI.h"

#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/RechargeGiftCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/VIPZORUI/GiftTips.h"

namespace {

constexpr const char* kLayout = "GiftBag_Per.ui";
constexpr const char* kRowLayout = "GiftBag_PerList.ui";
constexpr const char* kPack = "Origin/Loli1.png";
constexpr const char* kHead2 = "Head/NpcHead/2.png";
constexpr const char* kHead6 = "Head/NpcHead/6.png";
constexpr int kShownItems = 3;
constexpr int kSpacing = 6;

}  // namespace

// ---- a row ----

CRechargeGiftPerItem::CRechargeGiftPerItem() {
    initUI();
}

// The release here balances the retain in initUI. A tree that was added to the list lives on until
// the list lets go of it too.
CRechargeGiftPerItem::~CRechargeGiftPerItem() {
    m_items.clear();
    // The row's tree belongs to the list it was added to; a tree never added goes here.
    if (m_root) m_root->release();
}

void CRechargeGiftPerItem::initUI() {
    // A second call must not load and retain another tree, since the destructor releases only
    // once.
    if (m_root) return;
    m_root = getUI(kRowLayout);
    if (!m_root) return;
    // Held until the row goes, whatever the list does with its children first.
    m_root->retain();
    // The spacing is made part of the row's own height: a panel 90 high gives a row of 96, and
    // init can stack rows by height alone.
    if (UI* panel = m_root->findUI("PanelType11"))
        m_root->setSize(panel->getWidth(), panel->getHeight() + kSpacing);
    m_amountLabel = m_root->findUI("NumGridBase1");
    for (int i = 0; i < kShownItems; ++i) {
        m_frames[i] = m_root->findUI(SafeFormat("GridBase%d", i + 1));
        // Frames start hidden, and setData shows only those that have an entry, so a gift with two
        // items leaves the third frame unseen.
        if (m_frames[i]) m_frames[i]->setVisible(false);
    }
}

// Keeps the pointer without owning it, so the gift must outlive the row's use of it. At most
// kShownItems entries are drawn; further ones are left out.
void CRechargeGiftPerItem::setData(const CGiftInfo* gift) {
    m_gift = gift;
    if (!gift) return;
    const int n = static_cast<int>(gift->items.size()) < kShownItems ? static_cast<int>(gift->items.size())
                                                                     : kShownItems;
    for (int i = 0; i < n; ++i) {
        const CGiftInfo::SItemInfo& entry = gift->items[i];
        UI* frame = m_frames[i];
        if (!frame) continue;
        frame->setVisible(true);
        // An entry with item 0 shows an empty frame that gets no click event.
        if (entry.item == 0) continue;
        // The index is passed as i + 1 because onBtnItemClick rejects null data, and a plain 0
        // would make the first frame look like that.
        frame->setEvent(TEventType_TouchEnded, &onBtnItemClick,
                        reinterpret_cast<void*>(static_cast<intptr_t>(i + 1)));
        frame->setPlayEffect(true);
        frame->setUIEffectType(UIMusicEffect_Button);
        frame->setSubImage(3, "UI/LRes/GridBase.png");
        // Gives the sub-image the name "item", by which it is fetched below as the cell for icon
        // and quality effect.
        panelroot::namedSubImage(frame, 2, "item");
        const ItemData* data = ItemCfg::instance()->findItemDataByID(entry.item);
        if (!data) continue;
        UI* cell = frame->findUI("item");
        // Items of type 15 are replaced by the row campRow returns. If there is none, the cell is
        // emptied and the loop moves on to the next entry.
        if (data->itemType == 15) {
            const ItemData* variant = giftui::campRow(data);
            if (!variant) {
                if (!cell) return;
                cell->setImageByFullPath("", false);
                cell->setText("");
                cell->removeChildByTag(1, true);
                continue;
            }
            data = variant;
        }
        // The tag carries the id after the campRow step, so the click handler shows the tooltip of
        // the very item that is drawn.
        frame->setTag(data->id);
        if (!cell) return;
        cell->setImageByFullPath(itemrow::iconPath(*data), true);
        // Centres the icon: a cell 48 wide in a frame 64 wide starts at x 8.
        cell->setPosition((frame->getWidth() - cell->getWidth()) / 2.f,
                          (frame->getHeight() - cell->getHeight()) / 2.f);
        SetQualityAnim(cell, nullptr, data, 1, 1.f, 1.f);
        frame->setText(SafeFormat("%d ", entry.count), 0, 68);
    }
    if (m_amountLabel) m_amountLabel->setText(SafeFormat("%d", gift->ammount), 20);
}

// The item comes from the frame's tag; data only has to be non-null.
void CRechargeGiftPerItem::onBtnItemClick(UI* frame, void* data) {
    if (!frame || !data) return;
    const ItemData* row = ItemCfg::instance()->findItemDataByID(frame->getTag());
    if (!row) return;
    // The equipment tooltip stands on its own, anchored at no widget.
    itemrow::showTips(*row, nullptr, itemrow::screenRect(frame));
}

// ---- the window ----

void CRechargeGiftPerUI::init() {
    ImageCenter* images = ImageCenter::instance();
    for (const char* pack : {kPack, kHead2, kHead6}) images->LoadResource(pack);
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    // After a failed load m_root stays null, so the next getUI or open runs init again.
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    m_root->setMonopolizeTouch(true);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("GiftBagList"));
    if (m_list) {
        // Whatever the layout placed in the list is removed before the real rows go in.
        m_list->removeAllChildrenWithCleanup(true);
        m_list->SetScrollType(4);
        m_list->resetStartPos();
    }
    const int platform = getRechargePlatformID();
    int n = 0;
    for (const std::unique_ptr<CGiftInfo>& gift : CRechargeGift::instance()->getFeedBackGifts()) {
        // Only gifts whose type equals the hero's recharge platform are listed, and the type must
        // also lie within 0 to 999. On platform 3 just the gifts of type 3 pass; on platform 1000
        // none do.
        if (gift->type != platform || gift->type < 0 || gift->type > 999) continue;
        auto row = std::make_unique<CRechargeGiftPerItem>();
        row->setData(gift.get());
        if (UI* r = row->getRoot(); r && m_list) {
            // Rows are stacked downward from the top. With a list 400 high and rows of 96, the
            // first sits at y 334 and the second at 238.
            r->setPosition(r->getWidth() / 2 + kSpacing,
                           m_list->getHeight() - (n + 1) * r->getHeight() - kSpacing + 36);
            m_list->addChild(r);
        }
        // m_rows owns the row object while the list holds its widget tree, so both have to be
        // given up in uninit.
        m_rows.push_back(std::move(row));
        ++n;
    }
    panelroot::bindTouch(m_root, "PageButton1", &onBtnRechargeClick);
    m_closeButton = m_root->findUI("CloseButton1");
    if (m_closeButton) m_closeButton->setEvent(TEventType_TouchBegan, &OnCloseBtn, nullptr);
    m_initialised = true;
    updateUI();
}

void CRechargeGiftPerUI::updateUI() {
    for (auto& row : m_rows) row->updateUI();
}

// Builds the tree without opening it, for a host that shows it inside its own window. m_shown
// stays false in that case.
UI* CRechargeGiftPerUI::getUI() {
    if (!m_root) init();
    return m_root;
}

void CRechargeGiftPerUI::open() {
    if (!m_root) init();
    // A second open while the window is shown does nothing, and neither does one after a failed
    // build.
    if (m_shown || !m_root) return;
    for (auto [name, path] : {std::pair{"playerhead021", kHead2}, std::pair{"playerhead061", kHead6}}) {
        if (UI* head = m_root->findUI(name)) {
            head->setImageByFullPath(path, true);
            head->setIgnoreTouch(true);
        }
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    m_shown = true;
}

void CRechargeGiftPerUI::close() {
    // Only open sets m_shown, so a tree merely handed out by getUI is not closed from here.
    if (!m_shown) return;
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    m_shown = false;
}

void CRechargeGiftPerUI::uninit() {
    // If nothing was built there is nothing to take down, which makes repeated calls harmless.
    if (!m_root && m_rows.empty()) return;
    // The rows drop their own hold on their trees first; removeUI then takes away the window, and
    // the pointers into it are cleared after that.
    m_rows.clear();
    if (m_root) UIManager::Instance()->removeUI(kLayout);
    m_root = nullptr;
    m_list = nullptr;
    m_closeButton = nullptr;
    m_shown = false;
    m_initialised = false;
    ImageCenter::instance()->UnLoadResource(kPack);
}

// Opens the recharge window and leaves this one as it is.
void CRechargeGiftPerUI::onBtnRechargeClick(UI*, void*) {
    CRechargeUI::instance()->ShowUI(true);
}

void OnCloseBtn(UI*, void*) {
    CRechargeGiftPerUI::object().close();
}
