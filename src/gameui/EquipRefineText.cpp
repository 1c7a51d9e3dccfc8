/*
 * Works out an item's refine percentage and builds attribute lists as two rich-text strings, names
 * and values, that end side by side in a scroll view. The append functions add one line to both
 * strings per attribute, and SetScrollViewInfo then turns the finished strings into two labels.
 * Nothing is kept between calls, as the strings belong to the caller. The columns stay level only
 * while every step adds as many newlines to one string as to the other.
 */
#include "gameui/EquipRefineText.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Item/ClientItem.h"

int getEquipRefineLevel(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return 0;
    // Each refine value counts from its range's minimum, so the whole is the sum of the widths.
    // Both sums wrap as 32-bit integers do.
    const int ranges[6][2] = {{row->Damage_Add_Min, row->Damage_Add_Max},
                              {row->Def_Add_Min, row->Def_Add_Max},
                              {row->MDamage_Add_Min, row->MDamage_Add_Max},
                              {row->Mdef_Add_Min, row->Mdef_Add_Max},
                              {row->BaseCritical_Value_Min, row->BaseCritical_Value_Max},
                              {row->BasePhysic_Res_Min, row->BasePhysic_Res_Max}};
    uint32_t range = 0;
    for (const auto& r : ranges) range += static_cast<uint32_t>(r[1]) - static_cast<uint32_t>(r[0]);
    uint32_t sum = 0;
    for (int v : item->getServerItem().refine_values) sum += static_cast<uint32_t>(v);
    const float r = static_cast<float>(static_cast<int32_t>(range));
    // Tested before the division, since a zero width would give infinity or NaN, which cannot be
    // cast to int.
    if (r == 0.f) return 0;
    // Single precision on purpose: the stage thresholds shown by the server match it. Values
    // outside the row's ranges give more than 100 or less than 0; users that pick a stage by it
    // bound the stage themselves.
    const float quotient = static_cast<float>(static_cast<int32_t>(sum)) / r;
    const float product = quotient * 100.f;
    // The cast drops the fraction: a sum of 15 over widths of 40 gives 0.375, then 37.5, and
    // returns 37.
    return static_cast<int>(product);
}

void SplitStringForText(std::string& text, std::string& out) {
    const eng::Color3B white(255, 255, 255);
    // The search is for a backslash and an n, two characters, hence the erase up to at + 2. Each
    // pass shortens the text, so the next search can start at 0 again.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) {
        const std::string part = text.substr(0, at);
        text.erase(0, at + 2);
        UIText::addStrItemToString(out, part + "\n", white, false);
    }
}

namespace {

// Both columns get one item each in the same colour, so line n of one matches line n of the other.
void appendLine(std::string& names, std::string& values, const std::string& name, const std::string& value,
                const eng::Color3B& colour) {
    // The name gets its newline here, but the value must bring its own, as valueWithIncrease does.
    UIText::addStrItemToString(names, "        " + name + "\n", colour, false);
    UIText::addStrItemToString(values, value, colour, false);
}

std::string valueWithIncrease(int value, int added) {
    return added != 0 ? SafeFormat("%d<C=0,255,0>(+%d)</C>\n", value, added) : SafeFormat("%d\n", value);
}

}  // namespace

void SetScrollViewInfoForBaseAbi(std::string& names, std::string& values, int value, int added,
                                 std::string name) {
    appendLine(names, values, name, valueWithIncrease(value, added), eng::Color3B(255, 255, 255));
}

void SetScrollViewInfoForAddAbi(std::string& names, std::string& values, int value, int extra, int added,
                                std::string name) {
    // The extra is folded into the main number: value 30, extra 12 and added 5 print 42(+5).
    appendLine(names, values, name, valueWithIncrease(value + extra, added), eng::Color3B(58, 179, 255));
}

void SetScrollViewInfoForNextQualityAbi(std::string& names, std::string& values, int value, std::string name,
                                        char* line) {
    const eng::Color3B orange(255, 147, 31);
    const std::string next = CText::GetText(1529);
    UIText::addStrItemToString(values, SafeFormat("%d(%s)\n", value, next), orange, false);
    // A null line skips the summary only; both columns are still filled. snprintf cuts a longer
    // text to the buffer and ends it with a zero.
    if (line) {
        const std::string summary = SafeFormat("<C=255,147,31>%s:%d(%s)</C>", name, value, next);
        std::snprintf(line, kRefineSummaryLineSize, "%s", summary.c_str());
    }
    UIText::addStrItemToString(names, "        " + name + "\n", orange, false);
}

UIText* initListRichText(const std::string& text, float size, float width, int align) {
    UIText* label = UIText::initUITextWithString(std::string(), size, eng::Size(width, 0.f), align, true);
    if (!label) return nullptr;
    label->setText(text);
    return label;
}

void SetScrollViewInfo(UIScrollView* view, std::string& names, std::string& values) {
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    view->resetStartPos();
    view->SetScrollType(4);
    view->setVisible(true);
    const float w = static_cast<float>(view->getWidth());
    const int h = view->getHeight();
    UIText* left = initListRichText(names, 16.f, w - 120.f, 17);
    UIText* right = initListRichText(values, 16.f, w - 15.f, 20);
    if (left) {
        // Position plus height is h - 8 for both labels, so their tops are level even if one is
        // taller.
        left->setPosition(0, h - left->getHeight() - 8);
        view->addChild(left);
    }
    if (right) {
        right->setPosition(0, h - right->getHeight() - 8);
        view->addChild(right);
    }
}
