/*
 * Collects bonus lines into two strings, labels and values, and lays them over each other as two
 * text blocks in one scroll list. Both strings must gain the same number of line breaks at each
 * step, or values slip beside the wrong label. Init loads the panel once; setUIData then empties
 * the list, runs the filler for the requested kind, keeps the strings and places the blocks. The
 * fillers touch no widget, so they also work without a panel.
 */
#include "gameui/EquipSuitAbiUI.h"

#include <map>

#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/PlayerEquipSuitCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentSuitTips.h"
#include "gameui/Item/ItemCell.h"

namespace {

constexpr const char* kLayout = "equipitemtips_tz.ui";
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 255, 0);

// Ties a column of the suit row to its caption number; the order of the table is the order of the
// lines in the tip.
struct SuitColumn {
    int EquipSuitData::*field;
    int label;
};
constexpr SuitColumn kSuitColumns[] = {
    {&EquipSuitData::basemaxhp, 1508},     {&EquipSuitData::atk, 1509},
    {&EquipSuitData::def, 1510},           {&EquipSuitData::matk, 1511},
    {&EquipSuitData::mdef, 1512},          {&EquipSuitData::basecriticalvalue, 1523},
    {&EquipSuitData::basephysicres, 1522},
};

struct LevelColumn {
    int EquipLevelData::*field;
    int label;
};
constexpr LevelColumn kLevelColumns[] = {
    {&EquipLevelData::baseMax_HP, 1914},
    {&EquipLevelData::damage, 1915},
    {&EquipLevelData::def, 1916},
    {&EquipLevelData::mDamage, 1917},
    {&EquipLevelData::mDef, 1918},
    {&EquipLevelData::baseCritical_Value, 1921},
    {&EquipLevelData::basePhysic_Res, 1920},
};

// Whole-body strengthen bonuses start at this level.
constexpr int kFirstLevel = 3;
// The row of the full suit also decides which attributes are listed at all, see fillSuit.
constexpr int kFullSuit = 8;

}  // namespace

void SetScrollInfoForEquipItem1(std::string& left, std::string& right, int value, const std::string& label,
                                bool active) {
    const eng::Color3B colour = active ? eng::Color3B(160, 32, 240) : eng::Color3B(192, 192, 192);
    // Label and value each end with a line break, which keeps the two columns in step.
    UIText::addStrItemToString(left, "     " + label + "\n", colour, false);
    UIText::addStrItemToString(right, SafeFormat("+%d\n", value), colour, false);
}

EquipSuitAbiUI::EquipSuitAbiUI() {
    Init();
}

EquipSuitAbiUI::~EquipSuitAbiUI() {
    if (!m_pRoot) return;
    // Leaving the parent drops the parent's reference; the release below then gives back the one
    // taken in Init. The root stays valid in between because of that second reference.
    if (eng::Node* parent = m_pRoot->getParent()) parent->removeChild(m_pRoot, true);
    m_pRoot->release();
}

void EquipSuitAbiUI::Init() {
    UI* root = ::getUI(kLayout);
    // A layout that is missing or has no children leaves m_pRoot null, and setUIData and the
    // destructor then do nothing.
    if (!root || root->getChildrenCount() == 0) return;
    m_pRoot = root;
    m_pRoot->retain();
    // The root takes the size of its inner frame, so code that places the tip by the root's size
    // measures the visible box.
    if (UI* frame = m_pRoot->findUI("panel_equiptips1"))
        m_pRoot->setSize(frame->getWidth(), frame->getHeight());
    m_pList = dynamic_cast<UIScrollView*>(m_pRoot->findUI("null2"));
    if (m_pList) {
        m_pList->SetScrollType(ScrollViewType_Vertical);
        m_pList->SetSpace(-13);
    }
    m_placement = 0;
}

void EquipSuitAbiUI::setUIData(EquipAbiAddType kind) {
    if (!m_pRoot) return;
    if (m_pList) {
        // The old text blocks go first, since each fill adds two new ones.
        m_pList->removeAllChildrenWithCleanup(true);
        m_pList->resetStartPos();
    }
    if (UI* title = m_pRoot->findUI("null1"))
        title->setText(CText::GetText(kind == EquipAbiAddType_Suit ? 2311 : 2314));
    std::string left, right;
    if (kind == EquipAbiAddType_Suit) {
        std::map<int, EquipSuitInfo> suits;
        CPlayerEquipAtrUI::object().getEquipSuitInfo(suits);
        fillSuit(suits, left, right);
    } else {
        fillStrengthen(left, right);
    }
    // Stored before the list is checked, so the texts can be read even when the layout has no
    // scroll list.
    m_left = left;
    m_right = right;
    // The kind itself is packed into the data pointer. There is no memory behind it to free, and
    // it must be cast back, not dereferenced.
    if (UI* close = m_pRoot->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &onBtnCloseEquipSuitUI,
                        reinterpret_cast<void*>(intptr_t{kind}));
    if (!m_pList) return;
    m_pList->resetStartPos();
    m_pList->SetScrollType(ScrollViewType_Vertical);
    m_pList->SetSpace(-10);
    const float w = static_cast<float>(m_pList->getWidth());
    const float h = static_cast<float>(m_pList->getHeight());
    UIText* labels = UIText::initUITextWithString(left, 16.f, eng::Size(w, 0.f), 17, true);
    UIText* values = UIText::initUITextWithString(right, 16.f, eng::Size(w - 15.f, 0.f), 20, true);
    for (UIText* text : {labels, values}) {
        if (!text) continue;
        const float th = static_cast<float>(text->getHeight());
        // Text that fits is centred, then lowered by 7: height 200 in a list of 300 gives y = 43.
        // Longer text gets h - th - 7, so height 400 gives -107 and y plus height stays at 293
        // whatever the length.
        text->setPosition(0.f, (h >= th ? (h - th) / 2.f : h - th) - 7.f);
        m_pList->addChild(text);
    }
}

void EquipSuitAbiUI::fillSuit(const std::map<int, EquipSuitInfo>& suits, std::string& left,
                              std::string& right) {
    const CPlayerEquipSuitCfg* table = CPlayerEquipSuitCfg::instance();
    for (const auto& [suit, info] : suits) {
        const EquipSuitData* r3 = table->getSuitDataByIndex(CPlayerEquipSuitCfg::key(suit, 3));
        const EquipSuitData* r5 = table->getSuitDataByIndex(CPlayerEquipSuitCfg::key(suit, 5));
        const EquipSuitData* r8 = table->getSuitDataByIndex(CPlayerEquipSuitCfg::key(suit, kFullSuit));
        // A suit is listed only when its rows for three, five and eight pieces all exist, as the
        // lines below read all three unchecked.
        if (!r3 || !r5 || !r8) continue;
        const int count = info.count;
        // One or two pieces earn nothing, so the full row merely stands in here; the count test in
        // active keeps it from being shown as earned.
        const EquipSuitData* current =
            table->getSuitDataByIndex(CPlayerEquipSuitCfg::key(suit, count <= 2 ? kFullSuit : count));
        eng::Color3B quality = kWhite;
        if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(info.quality))
            quality = eng::Color3B(c->red, c->green, c->blue);
        UIText::addStrItemToString(
            left, SafeFormat("<C=%d,%d,%d>%s</C>", quality.r, quality.g, quality.b, r8->name), kYellow,
            false);
        UIText::addStrItemToString(left,
                                   count < 3 ? SafeFormat("<C=255,0,0>(%d/8)</C>\n", count)
                                             : SafeFormat("<C=0,255,0>(%d/8)</C>\n", count > 8 ? 8 : count),
                                   kWhite, false);
        // Name and piece count share one line, so the value column needs a single empty line to
        // match.
        UIText::addStrItemToString(right, "\n", kWhite, false);
        for (const SuitColumn& column : kSuitColumns) {
            if (r8->*column.field == 0) continue;
            // The caption names the smallest tier that grants the attribute. Zero at three pieces
            // but 40 at five gives caption 2407.
            const int tier = r3->*column.field != 0 ? 2406 : (r5->*column.field != 0 ? 2407 : 2408);
            const std::string label = CText::GetText(tier) + CText::GetText(column.label);
            // An earned attribute shows the value of the present tier, any other the full suit's
            // value as a preview. With three pieces, an attribute that starts at five is therefore
            // listed as inactive with its eight-piece value.
            const bool active = current && current->*column.field != 0 && count > 2;
            SetScrollViewInfoForEquipSuit(left, right, active ? current->*column.field : r8->*column.field,
                                          label, active);
        }
    }
}

void EquipSuitAbiUI::fillStrengthen(std::string& left, std::string& right) {
    EquipStrengthUIZOR* store = EquipStrengthUIZOR::instance();
    int lowest = -1;
    // Slots without a record are passed over and do not count as level 0. Records at 5, 3 and 7
    // give 3, which is just enough for the bonus.
    for (int type = 0; type <= 9; ++type)
        if (const pk::PlayerEquipEnhanceInfo* info = store->GetEquipEnhanceInfoByType(type))
            if (lowest < 0 || info->level < lowest) lowest = info->level;
    if (lowest < 0) lowest = 0;
    const bool active = lowest >= kFirstLevel;
    // Below the first level its row is shown as a preview in the inactive colour, while the
    // heading still names the real lowest level.
    const EquipLevelData* row =
        EquipLevelCfg::instance()->getEquipLevelCfgData(active ? lowest : kFirstLevel);
    // Without a row both strings stay as they were, so no heading appears without its lines.
    if (!row) return;
    UIText::addStrItemToString(left, SafeFormat("%s%d\n", CText::GetText(1932), lowest), kYellow, false);
    UIText::addStrItemToString(right, "\n", kWhite, false);
    for (const LevelColumn& column : kLevelColumns)
        SetScrollInfoForEquipItem1(left, right, row->*column.field, CText::GetText(column.label), active);
}
