/*
 * Shows a floating panel that names one title and lists the bonuses it gives. Show stores the
 * title id, moves the root and calls UpdateMasterUI, which sets the name and has the list rebuilt.
 * For that, bonusLines turns the config row into label and value strings, and one child line is
 * loaded per pair, placed by the running count m_lines. init must have found the list widget
 * before lines can appear, and UnInit only forgets the pointers and counters.
 */
#include "gameui/MasterTilTleTip.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/TitleCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace {

constexpr const char* kFile = "Chehao.ui";
constexpr const char* kLine = "Chehao_List.ui";
// Label text ids run on without a gap in table order: 12 flat bonuses take 1898 to 1909, 13 rates
// take 1910 to 1922, and the point factor follows at 1923. Inserting or moving a table entry
// shifts the label of everything after it.
constexpr int kFirstLabel = 1898;
constexpr int kPointFactorLabel = 1923;
constexpr int kLineHeight = 30;

// The flat bonuses, then the rate bonuses (hundredths of a percent), in table order.
constexpr int TitleData::*kFlat[] = {
    &TitleData::Strength,  &TitleData::Intelligence,
    &TitleData::Dexterity, &TitleData::Vitality,
    &TitleData::hp,        &TitleData::atk,
    &TitleData::matk,      &TitleData::def,
    &TitleData::mdef,      &TitleData::baseCritical_value,
    &TitleData::tenacity,  &TitleData::Speed,
};
// BaseCritical_hurt has no partner in the flat table, so the two tables differ in length and
// cannot be paired by index.
constexpr int TitleData::*kRate[] = {
    &TitleData::Strength_rate,  &TitleData::Intelligence_rate,
    &TitleData::Dexterity_rate, &TitleData::Vitality_rate,
    &TitleData::hp_rate,        &TitleData::atk_rate,
    &TitleData::matk_rate,      &TitleData::def_rate,
    &TitleData::mdef_rate,      &TitleData::baseCritical_value_rate,
    &TitleData::tenacity_rate,  &TitleData::BaseCritical_hurt,
    &TitleData::Speed_rate,
};

}  // namespace

void CMasterTilTleTip::init() {
    // Without the layout the tip stays unbuilt (no empty root is registered); the next access
    // tries again.
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    // The cast gives null when the widget is absent or of another type; the tip then still works
    // but shows no bonus lines.
    m_pList = dynamic_cast<UIScrollView*>(root->findUI("null2"));
    if (m_pList) static_cast<UIScrollView*>(m_pList)->SetScrollType(ScrollViewType_Vertical);
    panelroot::bindTouch(root, "CloseButton1", &gCloseMasterTiTleUI);
    m_pName = root->findUI("null1");
    // Set last, so that each early return above leaves the tip marked as not built.
    m_initialised = true;
}

void CMasterTilTleTip::UnInit() {
    CMasterTilTleTip* tip = &object();
    tip->m_pRoot = tip->m_pName = tip->m_pList = nullptr;
    tip->m_iTitleId = 0;
    tip->m_lines = 0;
    tip->m_initialised = false;
}

void CMasterTilTleTip::Show(UI* anchor, bool show, int titleId) {
    // The root is looked up by file name on each call instead of through m_pRoot, so a root that
    // is no longer registered is not touched.
    UI* root = UIManager::Instance()->findUI(kFile);
    if (show && titleId != 0) {
        if (!root) return;
        m_iTitleId = titleId;
        root->setVisible(true);
        if (anchor) {
            eng::Point p = anchor->getRealPos();
            // The tip goes right of the anchor and lower: an anchor at (100, 300) puts it at (275,
            // 160).
            root->setPosition(p.x + 40.f + 135.f, p.y - 140.f);
        } else {
            eng::Size win = eng::Director::getInstance()->getWinSize();
            root->setPosition(win.width / 2.f, win.height / 2.f);
        }
        UpdateMasterUI();
        return;
    }
    // Reached for show == false and also for title id 0. The stored id and the lines stay until
    // the next Show replaces them.
    if (root && root->isVisible()) root->setVisible(false);
}

std::vector<std::pair<std::string, std::string>> CMasterTilTleTip::bonusLines(const TitleData& row) {
    std::vector<std::pair<std::string, std::string>> lines;
    int k = 0;
    for (int TitleData::*field : kFlat) {
        if (const int v = row.*field; v != 0)
            lines.emplace_back(CText::GetText(kFirstLabel + k), SafeFormat("<C=0,255,0>+%d", v));
        // Counts zero bonuses too, since k selects the label: with only Dexterity set, k is 2 and
        // the label is 1900.
        ++k;
    }
    for (int TitleData::*field : kRate) {
        // Rates are stored in hundredths of a percent, so 1250 becomes "+12.50%". The doubled %%
        // prints one percent sign.
        if (const int v = row.*field; v != 0)
            lines.emplace_back(
                CText::GetText(kFirstLabel + k),
                SafeFormat("<C=0,255,0>+%.2f%%", static_cast<double>(static_cast<float>(v) / 100.f)));
        ++k;
    }
    if (row.point_factor != 0)
        lines.emplace_back(CText::GetText(kPointFactorLabel), SafeFormat("<C=0,255,0>+%d", row.point_factor));
    return lines;
}

void CMasterTilTleTip::UpdateMasterUI() {
    if (auto* list = dynamic_cast<UIScrollView*>(m_pList)) list->resetStartPos();
    const TitleData* row = CTitleCfg::instance()->getTitleDataById(m_iTitleId);
    if (!row) return;
    if (m_pName) m_pName->setText(row->name);
    LoadTiTleTipsLsit();
}

void CMasterTilTleTip::LoadTiTleTipsLsit() {
    // Clearing comes before the row check, so a title without a row leaves an empty list.
    ClearTiTleTipsList();
    const TitleData* row = CTitleCfg::instance()->getTitleDataById(m_iTitleId);
    if (!row || !m_pList) return;
    for (const auto& [label, value] : bonusLines(*row)) LoadTiTleTipsSoloList(m_pList, label, value);
}

void CMasterTilTleTip::LoadTiTleTipsSoloList(UI* list, const std::string& label, const std::string& value) {
    if (!list) return;
    UI* line = list->loadChild(kLine);
    if (!line) return;
    if (UI* name = line->findUI("null1")) name->setText(label, 18, 1);
    if (UI* amount = line->findUI("Attack")) amount->setText(value, 18, 1);
    // Lines stack downward from the top edge: in a list 200 high they sit at 200, 170 and 140.
    line->setPosition(10, list->getHeight() - m_lines * kLineHeight);
    // Counted only once the line exists, so a failed load leaves no gap in the stack.
    ++m_lines;
}

void CMasterTilTleTip::ClearTiTleTipsList() {
    if (m_pList) m_pList->removeAllChildrenWithCleanup(true);
    // Goes back to zero together with the children; otherwise the next title's lines would start
    // below the old ones.
    m_lines = 0;
}

void gCloseMasterTiTleUI(UI*, void*) {
    CMasterTilTleTip::instance()->Show(nullptr, false, 0);
}
