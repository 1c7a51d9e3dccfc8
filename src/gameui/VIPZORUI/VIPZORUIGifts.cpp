// The VIP window's welfare gifts, their claim and the privileges panel.
#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/VIPZORUI/GiftTips.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

// SetQualityAnim gets this tag and clearCell removes the child that carries it, so both must use
// the same value.
constexpr int kQualityTag = 1;
constexpr int kTextLastLevelNext = 1547;

// Packs the id itself into the pointer, so nothing is allocated or freed. OnBtnSlelectItem undoes
// it with the mirrored intptr_t casts.
void* idData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

// Frames are reused from level to level, so the user data must go too: a stale id would open the
// tooltip of an earlier level's gift.
void clearCell(UI* frame, UI* cell) {
    cell->setImageByFullPath("", false);
    cell->rermoveImag(1);
    cell->setText("");
    cell->removeChildByTag(kQualityTag, true);
    frame->setUserData(nullptr);
}

// Clears a privileges list and shows it empty, scrolled to its start.
UIScrollView* resetList(UI* w) {
    auto* list = dynamic_cast<UIScrollView*>(w);
    if (!list) return nullptr;
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    list->SetScrollType(4);
    list->setVisible(true);
    return list;
}

// Takes the source by value because subString eats its input, and the config text must stay
// intact. Text that fits is centred: list height 200 and text height 120 give gap 80 and y 40.
// Taller text gets a negative y: height 300 gives gap -100, or -110 with lowerOffset 10.
void addDescription(UIScrollView* list, std::string source, int lowerOffset) {
    std::string text;
    subString(source, text);
    UIText* t = UIText::initUITextWithString(text, 16.f, eng::Size(static_cast<float>(list->getWidth()), 0.f),
                                             17, true);
    if (!t) return;
    const int gap = list->getHeight() - t->getHeight();
    t->setPosition(0, gap < 0 ? gap - lowerOffset : gap / 2);
    list->addChild(t);
}

}  // namespace

void VIPZORUI::UpdateWelfaresUI(int n) {
    if (!m_root) return;
    if (n == 0 || n == kNoVip) n = 1;
    m_currenctSmallPanel = n;
    const VIPData* row = VIPZORCfg::Instance()->getInfoInVIPTbaleByLevel(n);
    if (!row) return;
    if (n >= 1 && n <= static_cast<int>(m_levelTitleTexts.size()))
        if (UI* title = widget("null15")) title->setText(CText::GetText(m_levelTitleTexts[n - 1]));
    for (int k = 0; k < kGifts; ++k) {
        UI* frame = m_giftFrames[k];
        UI* cell = panelroot::child(frame, "item");
        if (!cell) continue;
        // A level with fewer than six configured items yields default entries here; those without
        // an item row are cleared below.
        const VIPItemData entry = k < static_cast<int>(row->items.size()) ? row->items[k] : VIPItemData{};
        const ItemData* data = giftui::campRow(ItemCfg::instance()->findItemDataByID(entry.item));
        if (!data) {
            clearCell(frame, cell);
            continue;
        }
        cell->setImageByFullPath(itemrow::iconPath(*data), false);
        cell->setVisible(true);
        // The id comes from the resolved row, not the config entry, so tooltip and icon describe
        // the same item.
        frame->setUserData(idData(data->id));
        SetQualityAnim(cell, nullptr, data, kQualityTag, 1.f, 1.f);
        if (entry.count != 0)
            cell->setText(SafeFormat("%d", entry.count), 0, 68);
        else
            cell->setText("");
    }
    for (int i = 0; i < 3; ++i) {
        UI* picture = widget(SafeFormat("null%d", i + 1).c_str());
        if (!picture) return;
        // Must run before the new image is set, while getImageName still names the old picture.
        if (picture->getRenderBatch())
            ImageCenter::instance()->AutoRealseRenderBatch(picture->getImageName().c_str());
        std::string path =
            "Icon/UIIcon/" + (i < static_cast<int>(row->pictures.size()) ? row->pictures[i] : "");
        // Swaps the extension, so gift.png becomes gift.wen. The slash check keeps a dot in a
        // folder name from being taken for an extension.
        if (const size_t dot = path.rfind('.'); dot != std::string::npos && dot > path.rfind('/'))
            path = path.substr(0, dot) + ".wen";
        ImageCenter::instance()->LoadResource(path.c_str());
        m_loadedImages.push_back(path);
        picture->setImageByFullPath(path, false);
    }
    // OnBtnSendReciveItems claims the level stored here, so it has to match the gifts just shown.
    SetNowLookingWelfaresLevle(n);
}

// Level n uses bit n of giftFlags, not bit n - 1. With VIP level 3 and only bit 2 set, level 2 is
// Claimed, 3 is Claimable and 4 is Locked.
void VIPZORUI::SetBtnForReviceWlefaresByLevel(int n) {
    CHero* hero = currentHero();
    if (!m_root || !hero) return;
    const VIPInfo& info = *hero->getVIPInfo();
    const int level = info.level;
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32
    // and more is undefined.
    const bool claimed = n >= 0 && n <= 31 && (static_cast<uint32_t>(info.giftFlags) >> n & 1u) != 0;
    enum { Claimable, Claimed, Locked } state = Locked;
    if (level != kNoVip && n >= 1 && level >= n && !claimed)
        state = Claimable;
    else if (level >= n && claimed)
        state = Claimed;
    panelroot::setShown(m_claimButton, state == Claimable);
    panelroot::setShown(m_claimDisabledButton, state != Claimable);
    panelroot::setShown(m_claimedMark, state == Claimed);
    panelroot::setShown(m_notReachedMark, state == Locked);
}

void VIPZORUI::UpdateAddDesc(int n) {
    if (!m_root) return;
    if (n == 0 || n == kNoVip) n = 1;
    VIPZORCfg* cfg = VIPZORCfg::Instance();
    const VIPDescData* desc = cfg->getInfoVIPAddTableByLevel(n);
    if (!desc) return;
    const int titles = static_cast<int>(m_levelTitleTexts.size());
    if (m_titleCurrent && n >= 1 && n <= titles)
        m_titleCurrent->setText(CText::GetText(m_levelTitleTexts[n - 1]), 0, 34);
    // Titles are stored from index 0, so index n holds level n + 1. Level 15 has no successor and
    // gets an empty title.
    if (m_titleNext) {
        if (n + 1 > kLevels)
            m_titleNext->setText("", 0, 34);
        else if (n >= 0 && n < titles)
            m_titleNext->setText(CText::GetText(m_levelTitleTexts[n]), 0, 34);
    }
    UIScrollView* list = resetList(widget("null20"));
    if (!list) return;
    addDescription(list, desc->miaoshu, 10);
    UIScrollView* next = resetList(widget("null200"));
    if (!next) return;
    if (n + 1 > kLevels) {
        addDescription(next, CText::GetText(kTextLastLevelNext), 0);
    } else if (const VIPDescData* nextDesc = cfg->getInfoVIPAddTableByLevel(n + 1)) {
        addDescription(next, nextDesc->miaoshu, 0);
    }
}

// Appends to out and consumes src, which ends up holding just the last piece. Each separator is
// two characters, hence p + 2, and becomes one real newline.
void subString(std::string& src, std::string& out) {
    const eng::Color3B green(0, 255, 0);
    for (;;) {
        const size_t p = src.find("\\n");
        if (p == std::string::npos) {
            UIText::addStrItemToString(out, src, green, false);
            return;
        }
        const std::string piece = src.substr(0, p) + "\n";
        src = src.substr(p + 2);
        UIText::addStrItemToString(out, piece, green, false);
    }
}

void OnBtnSlelectItem(UI* widget, void*) {
    if (!widget) return;
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
    const ItemData* data = ItemCfg::instance()->findItemDataByID(id);
    if (!data) return;
    giftui::showRewardTips(*data, widget, true);
}

// Zero means no level is being looked at; the setter also turns out-of-range values into 0, so the
// cast to int8_t cannot overflow.
void OnBtnSendReciveItems(UI*, void*) {
    const int n = VIPZORUI::object().getNowLookingWelfaresLevle();
    if (n == 0) return;
    pk::U2GS_RequestRechargeGift ask;
    ask.giftType = static_cast<int8_t>(n);
    ask.Send();
    Log::GetInstance()->info_out("VIP gift %d: claim sent", n);
}

// The widgets are recomputed from the hero's VIP info; the message is used for the log alone and
// may be null.
void pk::OnU2GS_RequestRechargeGift_Ret(pk::U2GS_RequestRechargeGift_Ret* msg) {
    VIPZORUI* w = &VIPZORUI::object();
    w->SetBtnForReviceWlefaresByLevel(w->getNowLookingWelfaresLevle());
    CFirstRechargeGiftUI::setButtonState();
    Log::GetInstance()->info_out("recharge gift claim answered: %d", msg ? static_cast<int>(msg->result) : 0);
}
