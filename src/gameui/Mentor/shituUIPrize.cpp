// The two prize pages of the mentor window: the prizes of the mentor table in four categories,
// their progress, the claim button and the prize item's tooltip.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/SocialCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mentor/shituUI.h"

namespace {

constexpr const char* kPrizeFile = "shitu_JL.ui";
constexpr const char* kPrizeRowFile = "shitu_JL1.ui";

// The category buttons in order: tag, category, progress text.
struct CategoryButton {
    const char* name;
    int tag;
    int category;
    // Text number of a format that takes the shown count and the goal, in that order.
    int text;
};
// Tags do not follow the button order: the first button has tag 4 and category 121, the second tag
// 1 and category 32. Look entries up by category, not by position or tag.
constexpr CategoryButton kCategories[] = {
    {"PageButton1", 4, 121, 2073},
    {"PageButton2", 1, 32, 2070},
    {"PageButton3", 2, 33, 2071},
    {"PageButton4", 3, 34, 2072},
};

// Carries a small number in a callback's data pointer; intOf turns it back. The pointer is never
// dereferenced, and going through intptr_t keeps the cast at pointer width.
void* dataOf(int n) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(n));
}
int intOf(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// Splits one prize table between the two pages by id: up to 99 for the mentor page, above 100 for
// the apprentice page. An id of 100 shows on neither.
bool onPage(int panel, int prizeId) {
    return panel == CshituUI::kPageMasterPrize ? prizeId <= 99 : prizeId > 100;
}

}  // namespace

// Both overloads return end() when nothing matches, so callers must compare before they
// dereference.
std::vector<int>::iterator vFind(std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value);
}

std::vector<pk::TsAchievement>::iterator vFind(std::vector<pk::TsAchievement>& list, int category) {
    // Progress entries are keyed by category, not by prize id, so the prizes of one category on a
    // page share one count and differ only in their goals.
    return std::find_if(list.begin(), list.end(),
                        [category](const pk::TsAchievement& a) { return a.goalId == category; });
}

void CshituUI::loadPrizePage() {
    UI* page = UIManager::Instance()->loadUI(kPrizeFile, true, 0);
    if (!page) return;
    UI* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        // All four buttons are looked up before any is changed, so a layout that lacks one gets no
        // tags and no handlers at all.
        buttons[i] = page->findUI(kCategories[i].name);
        if (!buttons[i]) return;
    }
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setTag(kCategories[i].tag);
        buttons[i]->setDown(false);
    }
    page->setVisible(false);
    for (int i = 0; i < 4; ++i)
        buttons[i]->setEvent(TEventType_TouchEnded, &OnClickUseRepectButton, dataOf(kCategories[i].category));
}

// Keeps the current page and redraws it with another category.
void CshituUI::updateShituPrizeList(int category) {
    UpdateCurPanel(m_curPanel, category);
}

bool CshituUI::isFinishPrizeGoal(int prizeId, int count) {
    // Outside the two prize pages the goal counts as reached, whatever the count is.
    if (m_curPanel != kPageMasterPrize && m_curPanel != kPageApprenticePrize) return true;
    // Reaching the limit exactly is enough: with a limit of 10, a count of 10 is finished and 9 is
    // not.
    return shituCfg::Instance()->getshituPrizeLimit(prizeId) <= count;
}

// A category that is not in the table leaves the text untouched; drawItem passes an empty string,
// so its label is then blank.
void CshituUI::editPrizDistrubute(std::string& out, int shown, int goal, int category) {
    for (const CategoryButton& c : kCategories)
        if (c.category == category) out = SafeFormat(CText::GetText(c.text).c_str(), shown, goal);
}

UI* CshituUI::prizeRow(int prizeId) const {
    auto it = m_prizeRows.find(prizeId);
    return it == m_prizeRows.end() ? nullptr : it->second;
}

void CshituUI::drawPrizePage(int panel, int category) {
    UI* page = UIManager::Instance()->findUI(kPrizeFile);
    if (!page) return;
    if (m_curPage) {
        for (const CategoryButton& c : kCategories)
            if (UI* b = m_curPage->findUI(c.name)) b->setDown(c.category == category);
    }
    auto* list = dynamic_cast<UIScrollView*>(page->findUI("null4"));
    if (!list) return;
    list->SetSpace(-3);
    list->SetEndSpace(100);
    list->resetStartPos();
    list->setVisible(true);
    list->SetScrollType(4);
    list->removeAllChildrenWithCleanup(true);
    // The rows just removed are no longer there to mark as drawn.
    m_prizeRows.clear();
    // Counts only the rows drawn, not the table entries passed over, so the filtered prizes stand
    // one below the other without gaps.
    int n = 0;
    for (const ST_shituCfg& row : *shituCfg::Instance()->getshituCfg()) {
        if (row.map != category || !onPage(panel, row.ID)) continue;
        drawItem(list, row.ID, row.item, n++, category);
    }
}

// Builds one row: progress from the list of the prize's side, one of three button states, then the
// item icon. Missing widgets are skipped one by one, so an incomplete layout still gives a row.
void CshituUI::drawItem(UI* list, int prizeId, int itemId, int row, int category) {
    if (!list) return;
    UI* item = list->loadChild(kPrizeRowFile);
    if (!item) return;
    UI* claim = item->findUI("button31");
    UI* unfinished = item->findUI("button32");
    UI* drawn = item->findUI("button41");
    UI* progress = item->findUI("null1");
    UI* grid = item->findUI("GridBase1");
    const int goal = shituCfg::Instance()->getshituPrizeLimit(prizeId);
    // Remembered by prize id so that afterPrizeGiving can change this row in place. The pointer is
    // valid only until the list is cleared again.
    m_prizeRows[prizeId] = item;
    std::vector<pk::TsAchievement>& source = prizeId > 99 ? m_apprenticePrizes : m_masterPrizes;
    auto entry = vFind(source, category);
    bool finished = false;
    int shown = 0;
    // Without an entry from the server the prize stays unfinished and shows 0.
    if (entry != source.end()) {
        finished = isFinishPrizeGoal(prizeId, entry->progress);
        // Only the display is capped: a progress of 12 against a goal of 10 shows 10, while the
        // finished test above uses the full 12.
        shown = std::min(entry->progress, goal);
    }
    if (progress) {
        std::string text;
        editPrizDistrubute(text, shown, goal, category);
        progress->setText(text);
    }
    // A prize already drawn wins over its progress, so it can't be claimed again from the row.
    // Otherwise the finished flag chooses between the claim button and the unfinished one.
    if (vFind(m_drawnPrizes, prizeId) == m_drawnPrizes.end()) {
        panelroot::setShown(drawn, false);
        if (finished) {
            panelroot::setShown(unfinished, false);
            panelroot::setShown(claim, true);
            if (claim) claim->setEvent(TEventType_TouchEnded, &OnClickGetPrizeButton, dataOf(prizeId));
        } else {
            panelroot::setShown(unfinished, true);
            panelroot::setShown(claim, false);
            if (unfinished) unfinished->setEvent(TEventType_TouchEnded, &OnClickUnfinishButton, nullptr);
        }
    } else {
        panelroot::setShown(drawn, true);
        panelroot::setShown(claim, false);
        panelroot::setShown(unfinished, false);
    }
    if (const ItemData* data = ItemCfg::instance()->findItemDataByID(itemId)) {
        UIData record;
        char name[32];
        // The row number gives each icon in the list its own name.
        std::snprintf(name, sizeof name, "shitujiangli%d", row);
        record.name = name;
        record.type = UIType_Button;
        record.width = record.height = 64;
        if (UI* icon = record.createUI()) {
            icon->setPosition(0, 0);
            icon->setImageByFullPath("Icon/ItemIcon/" + data->iconFile, false);
            // The handler gets the item record itself, not a copy, so the record must live as long
            // as the icon. The const is cast away only to fit the void pointer; the handler reads
            // it back as const.
            icon->setEvent(TEventType_TouchEnded, &OnClickPrizeItemButton, const_cast<ItemData*>(data));
            drawQualityEffect(icon, data->quality);
            if (grid) grid->addChild(icon);
        }
    }
    // Rows go down in steps of 70: row 0 sits at 360, row 2 at 220.
    item->setPosition(200, 360 - 70 * row);
    item->setVisible(true);
}

void CshituUI::drawQualityEffect(UI* icon, int quality) {
    if (!icon) return;
    UIData record;
    record.name = "qualityIcon";
    record.type = UIType_Animation;
    record.width = icon->getWidth();
    record.height = icon->getHeight();
    auto* anim = dynamic_cast<UIAnimation*>(record.createUI());
    if (!anim) return;
    anim->init();
    anim->setPosition(3, 3);
    // The animation lies over the icon and must let touches through, or the item's tooltip would
    // not open.
    anim->setIgnoreTouch(true);
    icon->addChild(anim, 0);
    if (quality == 0) {
        anim->setVisible(false);
        return;
    }
    // Qualities 1 to 5 map to animations 9 to 13, so quality 3 plays 11. Any other nonzero quality
    // falls back to 8; zero was already hidden above.
    const int animation = quality >= 1 && quality <= 5 ? 8 + quality : 8;
    anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), animation, 1.0f, -1, 0, 1);
    anim->setVisible(true);
}

// Marks the prize clicked last as drawn. The id goes into the list first, so a later redraw shows
// it as drawn even if its row is not on screen now; a row that is present is switched without
// rebuilding the list.
void CshituUI::afterPrizeGiving() {
    m_drawnPrizes.push_back(m_clickedPrize);
    if (UI* row = prizeRow(m_clickedPrize)) {
        panelroot::setShown(row->findUI("button32"), false);
        panelroot::setShown(row->findUI("button31"), false);
        panelroot::setShown(row->findUI("button41"), true);
    }
}

void CshituUI::OnClickUseRepectButton(UI*, void* category) {
    object().updateShituPrizeList(intOf(category));
}

void CshituUI::OnClickGetPrizeButton(UI*, void* prizeId) {
    pk::U2GS_DrewAchievementAward m{};
    m.goalId = intOf(prizeId);
    m.Send();
    // Kept for the reply, whose handler reads only a result code and relies on this id to know
    // which prize was given. A second claim sent before the reply replaces it.
    object().setClickButton(intOf(prizeId));
}

void CshituUI::OnClickUnfinishButton(UI*, void*) {
    MessageTips::instance()->showMessageTips(CText::GetText(2052));
}

void CshituUI::OnClickPrizeItemButton(UI* icon, void* data) {
    const auto* item = static_cast<const ItemData*>(data);
    if (!item || !icon) return;
    // These three item types open the equipment tooltip, with the suit layout when the item has a
    // suit id. All others use the item tooltip, placed by the icon's real position and size.
    if (item->itemType == 15 || item->itemType == 16 || item->itemType == 17) {
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(item, icon,
                                                            item->suitid != 0 ? Tips_Suit : Tips_Common);
        return;
    }
    const eng::Point at = icon->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        item->id,
        eng::Rect(at.x, at.y, static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())),
        0);
}

void pk::OnGS2U_ReplyMasterApprentice(pk::GS2U_ReplyMasterApprentice* msg) {
    // The three lists are replaced as a whole, not merged. Nothing is redrawn here; the new
    // progress shows the next time a prize page is drawn.
    CshituUI* self = &CshituUI::object();
    self->setVMasterPrizeList(msg->masterGoals);
    self->setVApprenticePrizeList(msg->apprenticeGoals);
    self->setVDrewPrizeList(msg->drawnGoals);
}

void pk::OnGS2U_DrewAwardResult(pk::GS2U_DrewAwardResult* msg) {
    // Any result other than 1 leaves the row and the drawn list as they were.
    if (msg->result != 1) return;
    CshituUI::object().afterPrizeGiving();
    MessageTips::instance()->showMessageTips(CText::GetText(2082));
}
