/*
 * Shows the hero's gains as small notices climbing a column. Model events call addItem or
 * addExpAndMoney, which build a notice widget, fill its icon and text and append it to the list as
 * queued. Each update first lets updateState start waiting notices and shift older ones, then
 * moves the notices and removes one that has reached the top. The list runs from oldest to newest,
 * and its first three entries drive the column.
 */
#include "gameui/ItemGetUI.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/ItemEvents.h"
#include "gameui/GetItemAnim.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

// Cut to 32 bits, so it wraps after about 49.7 days; the unsigned subtraction in update still
// gives the right gap across a wrap.
uint32_t nowMs() {
    return static_cast<uint32_t>(eng::Clock::wallTimeMilliseconds());
}

// Reuses a child of that name if the layout has one, so no second icon is stacked on it.
UI* findOrMakeIcon(UI* box, const char* name) {
    if (!box) return nullptr;
    if (UI* w = box->findUI(name)) return w;
    UI* w = UI::node();
    w->setName(name);
    w->setSize(24, 24);
    w->setPosition(0, 0);
    box->addChild(w);
    return w;
}

void setNoticeText(UI* notice, const std::string& text) {
    UI* label = notice->findUI("null2");
    if (!label) return;
    // The label lies on its side in the layout: its box is given height by width.
    label->setText(text, 16,
                   eng::Size(static_cast<float>(label->getHeight()), static_cast<float>(label->getWidth())),
                   33, false);
}

}  // namespace

// The state is recorded even without a widget. States not named here need no action on entry.
void ItemMoveData::ChangeState(ItemMoveState state) {
    m_eState = state;
    if (!m_pUI) return;
    if (state == ItemMove_Queued) {
        m_pUI->setPosition(5, -20);
        m_pUI->setVisible(false);
    } else if (state == ItemMove_ToSlot1) {
        m_pUI->setVisible(true);
    } else if (state == ItemMove_InSlot1) {
        if (UI* label = m_pUI->findUI("null2"))
            Log::GetInstance()->info_out("gain notice in place: %s", label->getText().c_str());
    }
}

void ItemMoveData::Update(float dt, bool push) {
    // Moves by speed times dt and snaps to the stop on the call after it is reached. At 80 units a
    // second, a notice at y 4 with dt 0.05 goes to 8; the next call sets it to 5 and changes the
    // state. Without a widget the state stays put.
    auto rise = [&](float top, ItemMoveState next) {
        if (!m_pUI) return;
        const float y = m_pUI->getPositionY();
        if (y >= top) {
            m_pUI->setPosition(m_pUI->getPositionX(), top, false);
            ChangeState(next);
        } else {
            m_pUI->setPosition(m_pUI->getPositionX(), y + kSpeed * dt, false);
        }
    };
    switch (m_eState) {
        case ItemMove_ToSlot1:
            rise(5.f, ItemMove_InSlot1);
            break;
        case ItemMove_InSlot1:
            // The resting states leave by push here or by updateState when a newer notice comes.
            if (push) ChangeState(ItemMove_ToSlot2);
            break;
        case ItemMove_ToSlot2:
            rise(30.f, ItemMove_InSlot2);
            break;
        case ItemMove_InSlot2:
            if (push) ChangeState(ItemMove_ToTop);
            break;
        case ItemMove_ToTop:
            rise(55.f, ItemMove_Done);
            break;
        default:
            break;
    }
}

void CItemGetUI::init() {
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, false, 0);
    if (!root) return;
    m_pRoot = root;
    root->setPosition(140, 100);
    root->setIgnoreTouch(true);
    if (auto* column = dynamic_cast<UIScrollView*>(root->findUI("null1")))
        column->SetScrollType(ScrollViewType_Vertical);
    // Reached only once the layout is loaded and the root is set.
    m_initialised = true;
}

void CItemGetUI::unInit() {
    m_initialised = false;
    m_Notices.clear();
    m_pRoot = nullptr;
}

void CItemGetUI::ChangeHandleState(int8_t state) {
    if (!m_pRoot) return;
    if (state == 0)
        m_pRoot->setPosition(140, 100);
    else if (state == 1)
        m_pRoot->setPosition(200, 140);
}

UI* CItemGetUI::newNotice() {
    UI* column = panelroot::child(m_pRoot, "null1");
    if (!column) return nullptr;
    if (!panelroot::layoutExists(kNoticeFile)) return nullptr;
    return column->loadChild(kNoticeFile);
}

void CItemGetUI::append(UI* notice) {
    // The test is "greater than", so the list can reach 121 entries; from then on one waiting
    // notice goes for each new one. Notices already moving are spared, and if none waits the list
    // grows.
    if (m_Notices.size() > kMaxNotices) {
        // Full: the newest notice still waiting makes room for this one.
        for (auto it = m_Notices.rbegin(); it != m_Notices.rend(); ++it) {
            if (it->m_eState != ItemMove_Queued) continue;
            if (it->m_pUI) it->m_pUI->removeFromParentAndCleanup(true);
            // A reverse iterator's base lies one element further on, so it is advanced first to
            // erase the element it names. The erase ends its validity, hence the break.
            m_Notices.erase(std::next(it).base());
            break;
        }
    }
    ItemMoveData data;
    data.m_pUI = notice;
    // Called although the state is already queued by default, because this also places and hides
    // the widget.
    data.ChangeState(ItemMove_Queued);
    m_Notices.push_back(data);
    // Restarts the 3 seconds after which update pushes resting notices upward.
    m_uLastAddTime = nowMs();
}

void CItemGetUI::addItem(int itemId, int count) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item) return;
    UI* notice = newNotice();
    if (!notice) return;
    // Every shown gain also flies an icon to the bag button.
    CGetItemAnim::instance()->PushBack(itemId);
    UI* box = notice->findUI("null1");
    // The folder follows from the file name: an icon file containing "eq" is looked up among the
    // equipment icons, others among the item icons.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    if (UI* icon = findOrMakeIcon(box, "ItemIcon"))
        icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile,
                                 false);
    if (UI* frame = findOrMakeIcon(box, "qualityIcon")) {
        // Quality 3 gives "UI/LRes/ItemLevel3.png". Quality 0 has no frame, so a reused one must
        // be hidden.
        if (item->quality != 0) {
            char path[48];
            std::snprintf(path, sizeof path, "UI/LRes/ItemLevel%d.png", item->quality);
            frame->setImage(path, false);
            frame->setVisible(true);
        } else {
            frame->setVisible(false);
        }
    }
    // White stands when the quality has no colour entry.
    int r = 255, g = 255, b = 255;
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item->quality)) {
        r = c->red;
        g = c->green;
        b = c->blue;
    }
    char text[512];
    std::snprintf(text, sizeof text, "<C=%d,%d,%d>[%s]</C>x%d", r, g, b, item->name.c_str(), count);
    setNoticeText(notice, text);
    append(notice);
}

void CItemGetUI::addExpAndMoney(int kind, int amount, int subKind) {
    if (amount <= 0) return;
    UI* notice = newNotice();
    if (!notice) return;
    char buf[512];
    std::snprintf(buf, sizeof buf, "Icon/ItemIcon/i%d.png", kind);
    if (UI* icon = findOrMakeIcon(notice->findUI("null1"), "ItemIcon")) icon->setImage(buf, false);
    int textId;
    const char* format = "<O=4>%s+%d</O>";
    switch (kind) {
        case 577:
            textId = 812;
            break;
        case 578:
            textId = 1606;
            break;
        case 581:
            textId = 1762;
            break;
        default:
            // Sub-kinds 0 to 3 give texts 808 to 811. Any kind not listed above lands here too.
            textId = 808 + subKind;
            format = "<O=18>%s+%d</O>";
            break;
    }
    std::snprintf(buf, sizeof buf, format, CText::GetText(textId).c_str(), amount);
    setNoticeText(notice, buf);
    append(notice);
}

// With one notice, it rises to slot 1. When a second waits, it starts once the first rests in slot
// 1, and the first leaves for slot 2. A third starts once the second rests in slot 1 and sends
// both older ones on. The stops -20, 5, 30 and 55 lie 25 apart, so notices starting together at
// one speed keep their distance.
void CItemGetUI::updateState() {
    auto it = m_Notices.begin();
    if (it == m_Notices.end()) return;
    ItemMoveData& a = *it;
    if (a.m_eState == ItemMove_Queued) a.ChangeState(ItemMove_ToSlot1);
    if (++it == m_Notices.end()) return;
    ItemMoveData& b = *it;
    if (b.m_eState == ItemMove_Queued && a.m_eState == ItemMove_InSlot1) {
        b.ChangeState(ItemMove_ToSlot1);
        a.ChangeState(ItemMove_ToSlot2);
    }
    if (++it == m_Notices.end()) return;
    ItemMoveData& c = *it;
    if (c.m_eState == ItemMove_Queued && b.m_eState == ItemMove_InSlot1) {
        c.ChangeState(ItemMove_ToSlot1);
        b.ChangeState(ItemMove_ToSlot2);
        a.ChangeState(ItemMove_ToTop);
    }
}

void CItemGetUI::update(float dt) {
    const bool push = nowMs() - m_uLastAddTime > 3000u;
    // Runs before the movement, so a notice started in this frame also moves in it.
    updateState();
    for (auto it = m_Notices.begin(); it != m_Notices.end(); ++it) {
        it->Update(dt, push);
        if (it->m_eState == ItemMove_Done) {
            if (it->m_pUI) it->m_pUI->removeFromParentAndCleanup(true);
            m_Notices.erase(it);
            if (m_Notices.empty()) Log::GetInstance()->info_out("gain notices: all gone");
            // The erase ended the iterator's validity, so the loop must stop; the notices behind
            // move again on the next frame.
            break;
        }
    }
}

namespace {

// Built during static initialisation, but the panel is looked up only when an item is gained.
const ModelListener kItemGainNotice(itemEvents().gained, [](int itemDataId, int count) {
    CItemGetUI::instance()->addItem(itemDataId, count);
});

}  // namespace

void CItemGetUI::listenToModels() {
    // The names shift here: the event's icon number becomes the kind of addExpAndMoney, and the
    // event's kind its sub-kind.
    worldlife::listening().add(heroEvents().gained, [](int icon, int amount, int kind) {
        CItemGetUI::instance()->addExpAndMoney(icon, amount, kind);
    });
}
