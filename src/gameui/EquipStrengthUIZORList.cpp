// The strengthen page's list "null21": the attributes of the shown slot's item with the next
// level's bonus, the total-level bonus of the lowest strengthened slot, and the thresholds.
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerEquipAtrUI.h"

namespace {

const eng::Color3B kYellow(255, 255, 0), kWhite(255, 255, 255), kGreen(0, 255, 0);

// Rich-text tags put around an attribute name. The item itself is added in white, and the inner
// tag turns the name blue.
constexpr const char* kBlueOpen = "<C=58,179,255>";
constexpr const char* kBlueClose = "</C>";

using panelroot::setShown;

// The next-level bonus of value + extra, truncated toward zero.
int bonusOf(int value, int extra, int rate) {
    // Rates are ten-thousandths: 300 + 45 at rate 1250 is 431250 / 10000, so 43. Widening the
    // first operand makes both the sum and the product 64-bit, so large attributes do not overflow
    // before the division.
    return static_cast<int>((static_cast<long long>(value) + extra) * rate / 10000);
}

void header(std::string& left, std::string& right, int text) {
    UIText::addStrItemToString(left, SafeFormat("%s:\n", CText::GetText(text)), kYellow, false);
    // The heading has no value, but the right column still needs an empty line, or the values
    // below would sit one line above their names.
    right += "\n";
}

}  // namespace

void EquipStrengthUIZOR::SetScrollInfoForEquipItem(std::string& left, std::string& right, int value,
                                                   int extra, const std::string& name, int level,
                                                   int slotType) {
    UIText::addStrItemToString(left, "        " + name + "\n", kWhite, false);
    // The level is looked up exactly as passed; the caller has already moved it on to the next
    // one.
    const int rate = CaculateNextEquipEnhanceByLevel(level, slotType);
    // Without a table row the rate is 0 and the number stands alone, with no green part.
    const std::string line = value != 0 && rate != 0
                                 ? SafeFormat("%d<C=0,255,0>(+%d)</C>\n", value, bonusOf(value, extra, rate))
                                 : SafeFormat("%d\n", value);
    UIText::addStrItemToString(right, line, kWhite, false);
}

void EquipStrengthUIZOR::SetScrollInfoForEquipItem1(std::string& left, std::string& right, int value,
                                                    int extra, const std::string& name, int level,
                                                    int slotType) {
    UIText::addStrItemToString(left, "        " + name + "\n", kWhite, false);
    const int rate = CaculateNextEquipEnhanceByLevel(level, slotType);
    // The two forms differ in the sign: 30 without a rate prints +30, while with a rate of 1250
    // and no extra it prints 30(+3), as 3.75 is truncated.
    const std::string line =
        value != 0 && rate != 0
            ? SafeFormat("<C=58,179,255>%d</C><C=0,255,0>(+%d)</C>\n", value, bonusOf(value, extra, rate))
            : SafeFormat("<C=58,179,255>+%d</C>\n", value);
    UIText::addStrItemToString(right, line, kWhite, false);
}

void EquipStrengthUIZOR::SetScrollInfoForEquipItem(std::string& left, std::string& right, int value,
                                                   const std::string& name) {
    // In the total-level views the value is itself the bonus, so there is no rate to look up and
    // the number always gets a plus sign.
    UIText::addStrItemToString(left, "     " + name + "\n", kWhite, false);
    UIText::addStrItemToString(right, SafeFormat("+%d\n", value), kWhite, false);
}

void EquipStrengthUIZOR::fillList(const std::string& left, const std::string& right, ListKind kind) {
    const bool wornItem = kind == ListKind::WornItem;
    auto* list = panelroot::childAs<UIScrollView>(m_root, "null21");
    if (!list) return;
    list->resetStartPos();
    list->SetScrollType(4);
    const float w = static_cast<float>(list->getWidth());
    // Beside a worn item's values the names keep 120 free on the right: in a list 300 wide the
    // left box is 180 and the right one 285. Both start at x 0, so the boxes overlap and the
    // alignment argument keeps the columns apart. The other lists give the left text the full
    // width.
    UIText* l = UIText::initUITextWithString(left, 16.f, eng::Size(wornItem ? w - 120.f : w, 0.f), 17, true);
    UIText* r = kind == ListKind::LeftOnly
                    ? nullptr
                    : UIText::initUITextWithString(right, 16.f, eng::Size(w - 15.f, 0.f), 20, true);
    // The old texts go before the new ones are added, as otherwise each redraw would lay another
    // pair on top.
    list->removeAllChildrenWithCleanup(true);
    const int lift = wornItem ? 7 : 0;
    if (l) {
        // Measures from the top: in a list 300 high, a text of 220 with a lift of 7 goes to y 73.
        // The right text uses the same rule, so the first lines are level however long each column
        // is.
        l->setPosition(0, list->getHeight() - l->getHeight() - lift);
        list->addChild(l);
    }
    if (r) {
        r->setPosition(0, list->getHeight() - r->getHeight() - lift);
        list->addChild(r);
    }
}

// The record gives only the level for the mark and the cap test. The item and the next level come
// from m_shownType and m_shownLevel, so these must be set for the slot before the call.
void EquipStrengthUIZOR::SetScrollViewInfo(pk::PlayerEquipEnhanceInfo* record) {
    if (!m_root) return;
    UI* big = m_root->findUI("equipitemw11");
    UI* icon = panelroot::child(big, "EquipQualityIcon");
    if (big) big->setVisible(true);
    // Hidden first and shown again only once a worn item is found.
    if (icon) icon->setVisible(false);
    const int level = record ? record->level : 0;
    ClientItem* worn = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(m_shownType);
    std::string left, right;
    if (worn) {
        const ItemData* data = worn->getItemData();
        if (icon) {
            icon->setImageByFullPath(
                SafeFormat("Icon/EquipmentIcon/%s", data ? data->iconFile : std::string()), false);
            icon->setVisible(true);
            // Tag 1 is the quality image's tag, the same number as kQualityTag in
            // EquipStrengthUIZOR.cpp.
            SetQualityAnim(icon, dynamic_cast<UIAnimation*>(icon->getChildByTag(1)), data, 1, 1.f, 1.f);
            placeLevelMark(icon, level);
        }
        if (data) {
            setShown(m_root, "button_13", true);
            // These four lines undo what the total-level views switch, so that choosing a slot
            // leaves them from either one.
            if (m_strengthPanel) m_strengthPanel->setVisible(true);
            if (m_suitPanel) m_suitPanel->setVisible(false);
            if (m_backBtn) m_backBtn->setVisible(false);
            if (m_levelsBtn) m_levelsBtn->setVisible(false);
            // The list previews the coming level: 7 looks up the row of 8. At the cap there is no
            // further level, so 25 stays 25 and the current bonus is shown.
            const int next = level >= kMaxLevel || m_shownLevel >= kMaxLevel ? kMaxLevel : m_shownLevel + 1;
            // The bonus rows are found by the item's own detailedType, not by m_shownType.
            const int type = data->detailedType;
            header(left, right, 1501);
            const struct {
                int value, text;
            } base[] = {{data->BaseMax_HP, 1508},
                        {data->Damage, 1509},
                        {data->Def, 1510},
                        {data->Mdamage, 1511},
                        {data->MDef, 1512}};
            // Attributes that are 0 in the row get no line at all, so the list's length varies
            // with the item.
            for (const auto& b : base)
                if (b.value != 0)
                    SetScrollInfoForEquipItem(left, right, b.value, 0, CText::GetText(b.text), next, type);
            header(left, right, 1503);
            // The six values keep the order of the ranges in getEquipRefineLevel: damage, defence,
            // magic damage, magic defence, critical, physical resistance. BaseCritical_hurt has no
            // refine value, hence its extra of 0.
            const auto& refined = worn->getServerItem().refine_values;
            const struct {
                int value, text, extra;
            } extra[] = {
                {data->Damage_Add_Min, 1518, refined[0]},         {data->Def_Add_Min, 1517, refined[1]},
                {data->MDamage_Add_Min, 1519, refined[2]},        {data->Mdef_Add_Min, 1520, refined[3]},
                {data->BaseCritical_Value_Min, 1523, refined[4]}, {data->BaseCritical_hurt, 1523, 0},
                {data->BasePhysic_Res_Min, 1522, refined[5]}};
            for (const auto& e : extra)
                if (e.value != 0)
                    SetScrollInfoForEquipItem1(left, right, e.value, e.extra,
                                               kBlueOpen + CText::GetText(e.text) + kBlueClose, next, type);
        } else {
            // An item without a row gets the same two texts as an empty slot, both in the left
            // column.
            UIText::addStrItemToString(left, SafeFormat("%s:\n", CText::GetText(1526)), kWhite, false);
            UIText::addStrItemToString(left, CText::GetText(1527), kWhite, false);
        }
        fillList(left, right, ListKind::WornItem);
        return;
    }
    if (icon) {
        icon->setImageByFullPath("", false);
        icon->setSubImage(1, "");
        placeLevelMark(icon, level);
        icon->setVisible(false);
    }
    UIText::addStrItemToString(left, SafeFormat("%s:\n", CText::GetText(1526)), kWhite, false);
    UIText::addStrItemToString(left, CText::GetText(1527), kWhite, false);
    // The button opens the tooltip of the worn item, so it is hidden when nothing is worn.
    setShown(m_root, "button_13", false);
    if (m_strengthPanel) m_strengthPanel->setVisible(true);
    if (m_suitPanel) m_suitPanel->setVisible(false);
    if (m_backBtn) m_backBtn->setVisible(false);
    if (m_levelsBtn) m_levelsBtn->setVisible(false);
    fillList(left, std::string(), ListKind::LeftOnly);
}

void EquipStrengthUIZOR::OnTotalEquipmenBtn() {
    if (!m_root) return;
    if (m_backBtn) m_backBtn->setVisible(false);
    if (m_levelsBtn) m_levelsBtn->setVisible(true);
    setShown(m_root, "button_13", false);
    if (m_strengthPanel) m_strengthPanel->setVisible(false);
    if (m_suitPanel) m_suitPanel->setVisible(true);
    setShown(m_root, "equipitemw11", false);
    // These texts are emptied but their widgets stay visible, so showing a slot again has to write
    // them anew.
    for (const char* name : {"null1", "null20", "null33", "null3", "null22"})
        if (UI* w = m_root->findUI(name)) w->setText(std::string());
    SetScrollViewInfo(true);
}

void EquipStrengthUIZOR::OnAllEquipmenLevelBtn() {
    // The mirror of OnTotalEquipmenBtn: button_15 replaces button_14, so the player can go back
    // and forth between the bonus and the thresholds.
    if (m_backBtn) m_backBtn->setVisible(true);
    if (m_levelsBtn) m_levelsBtn->setVisible(false);
    SetScrollViewInfo(false);
}

void EquipStrengthUIZOR::SetScrollViewInfo(bool total) {
    // Computed anew on each view, since any slot may have changed. getTotalLevel returns this
    // value until the next view.
    m_totalLevel = computeTotalLevel();
    const int t = m_totalLevel;
    EquipLevelCfg* levels = EquipLevelCfg::instance();
    const EquipLevelData* row = levels->getEquipLevelCfgData(t);
    // The row itself names the level of the next bonus, which need not be t + 1.
    const int nextLevel = row ? row->nextLevel : 0;
    const EquipLevelData* next = levels->getEquipLevelCfgData(nextLevel);
    std::string left, right;
    // When level t has no row there is no bonus to list, so even the bonus view falls through to
    // the thresholds.
    if (total && row) {
        // Used for the current and the next bonus alike, so both list the same attributes in the
        // same order; blue marks the one not reached yet.
        const auto section = [&](const EquipLevelData& r, bool blue) {
            const struct {
                int value, text;
            } lines[] = {{r.baseMax_HP, 1914},    {r.damage, 1915}, {r.def, 1916},
                         {r.mDamage, 1917},       {r.mDef, 1918},   {r.baseCritical_Value, 1921},
                         {r.basePhysic_Res, 1920}};
            for (const auto& l : lines)
                SetScrollInfoForEquipItem(
                    left, right, l.value,
                    blue ? kBlueOpen + CText::GetText(l.text) + kBlueClose : CText::GetText(l.text));
        };
        UIText::addStrItemToString(left, SafeFormat("%s%d\n", CText::GetText(1932), t), kYellow, false);
        right += "\n";
        section(*row, false);
        // At level 25, or when the next row is missing, only the current bonus is listed.
        if (t <= kMaxLevel - 1 && next) {
            UIText::addStrItemToString(left, SafeFormat("%s%d\n", CText::GetText(1933), nextLevel), kYellow,
                                       false);
            right += "\n";
            section(*next, true);
        }
    } else {
        const struct {
            int text, threshold;
        } steps[] = {{1925, 3},  {1926, 6},  {1927, 9},  {1928, 12},
                     {1929, 15}, {1930, 18}, {1931, 20}, {3566, 25}};
        // Reaching a threshold exactly counts: at a lowest level of 12 the lines for 3, 6, 9 and
        // 12 are green and the other four white.
        for (const auto& s : steps)
            UIText::addStrItemToString(left, SafeFormat("%s\n", CText::GetText(s.text)),
                                       t >= s.threshold ? kGreen : kWhite, false);
    }
    fillList(left, right, ListKind::Both);
}

// Serves both starb1 and button_15, so the view must come out the same from a slot's panel and
// from the thresholds.
void OnBtnTotalEquipmen(UI* button, void*) {
    if (button) EquipStrengthUIZOR::instance()->OnTotalEquipmenBtn();
}

void OnBtnAllEquipmenLevel(UI* button, void*) {
    if (button) EquipStrengthUIZOR::instance()->OnAllEquipmenLevelBtn();
}
