/*
 * Shows two tooltips, one for a single gem slot and one for a gem suit, and fills the suit texts
 * that the gem window's suit panel shares. Opening either tooltip hides the other, which ends
 * there because the hiding call returns before it reaches its counterpart. A slot click delivers a
 * GemTipsArg whose wing, slot and level are stored and drawn. The open buttons then lead from the
 * stored wing and slot to the gem window.
 */
#include "gameui/WingGem/GemTips.h"

#include <algorithm>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/WingCfg.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingUI/WingUI.h"

namespace {

using panelroot::setShown;
using panelroot::setText;

using panelroot::bindTouch;

// Joins a heading text and the gem's effect lines with a line-break tag between them.
std::string effectLine(int heading, int wingId, int slot, int level) {
    return CText::GetText(heading) + "<L>" + winggem::gemEffectText(wingId, slot, level);
}

}  // namespace

// A suit counts by its weakest gem: levels 4, 3, 5, 6, 3 give 3, and the tier table is asked for
// that level. A wing that is not owned counts as 0.
void fillGemSuit(UI* root, int wingId, bool first) {
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!root || !wing) return;
    int m = 0;
    if (const WingServerData* owned = winggem::ownedWing(wingId)) {
        // The ten levels lie in one array: the first suit starts at index 0, the second at index
        // 5, and each covers five entries.
        const int* from = owned->gemLevel + (first ? 0 : 5);
        m = *std::min_element(from, from + 5);
    }
    const CGemLevelCfg* tiers = CGemLevelCfg::instance();
    const GemLevelData* tier = tiers->getGemLevelCfgData(m);
    // Remembered before the fallback replaces tier, because the texts below must still tell a
    // reached tier from a merely shown one.
    const bool reached = tier != nullptr;
    if (!reached) {
        // No tier for that level yet: the first tier, shown as not reached.
        m = 3;
        tier = tiers->getGemLevelCfgData(m);
    }
    const int heading = first ? 2866 : 2867;
    setText(root, "null12", winggem::poolText(heading, m));
    setText(root, "null111", reached ? std::string() : winggem::poolText(first ? 2880 : 2881, m));
    setText(root, "null14", winggem::poolText(2869, tier ? tier->baseMax_HP : 0));
    // The tier row itself names the level of the following tier; a missing row means there is none
    // to show.
    const GemLevelData* next = tier ? tiers->getGemLevelCfgData(tier->nextLevel) : nullptr;
    // Both suits stop at the first slot's highest gem level.
    if (reached && next && tier->nextLevel <= wing->levelmax[0]) {
        setText(root, "null22", winggem::poolText(heading, tier->nextLevel));
        setText(root, "null24", winggem::poolText(2869, next->baseMax_HP));
        setText(root, "null222", winggem::poolText(2881, tier->nextLevel));
    } else {
        // The same root is filled again for other wings and suits, so the texts of an earlier next
        // tier must be emptied.
        for (const char* name : {"null22", "null24", "null222"}) setText(root, name, std::string());
    }
}

// ---- the gem tips ----------------------------------------------------------------------

void CGemTips::init() {
    // The layout decides whether the tips show when loaded.
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYBStipsa.ui", true, 0);
    bindTouch(m_rootUI, "TipsClose1", &onCloseGemTips);
    bindTouch(m_rootUI, "itembuttontwo1", &onOpenGemUI);
    bindTouch(m_rootUI, "itembuttontwo2", &onOpenGemUI);
    m_wingID = 0;
    m_slot = 0;
    // Stands for no gem until Show brings a real value.
    m_gemValue = -1;
    m_initialised = true;
}

void CGemTips::unInit() {
    // The layout goes with the world's UI: nothing may reach it after leaving.
    m_rootUI = nullptr;
    m_initialised = false;
}

// When hiding, the other arguments are ignored and the stored wing, slot and value stay as they
// are.
void CGemTips::Show(bool show, bool own, int wingId, int slot, int gemValue) {
    if (m_rootUI) m_rootUI->setVisible(show);
    if (!show) return;
    m_wingID = wingId;
    m_slot = slot;
    m_gemValue = gemValue;
    updateGemData();
    // Has to follow updateGemData, which turns one of the two buttons on; done earlier, the hidden
    // button would come back.
    if (!own) {
        setShown(m_rootUI, "itembuttontwo2", false);
        setShown(m_rootUI, "itembuttontwo1", false);
    }
    CGemSuitTips::instance()->Show(false, 0, 1);
}

void CGemTips::updateGemData() {
    updateGemActivedData(m_gemValue);
}

void CGemTips::updateGemActivedData(int v) {
    // An empty slot, value 0 or -1, is described by the level 1 row. The title below still gets
    // the raw value, so it reads as empty or not open and not as level 1.
    const int level = v < 1 ? 1 : v;
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    const GemData* gem = winggem::slotGem(wing, m_slot, level);
    if (!m_rootUI || !gem) return;
    const int element = wing->baoshi[m_slot];
    setText(m_rootUI, "null1", winggem::slotTitle(element, v));
    winggem::putCellPicture(m_rootUI->findUI("GridBase1"), "icon", 8, gem->gem_icon);
    if (v < 1) {
        setText(m_rootUI, "ItemDesc", effectLine(2834, m_wingID, m_slot, 1));
        setText(m_rootUI, "ItemDesc2", std::string());
    } else {
        setText(m_rootUI, "ItemDesc", effectLine(2832, m_wingID, m_slot, v));
        // At the slot's maximum there is no next line: with levelmax 10 and v 10, 11 is above 10
        // and the text is emptied.
        setText(m_rootUI, "ItemDesc2",
                v + 1 > wing->levelmax[m_slot] ? std::string() : effectLine(2833, m_wingID, m_slot, v + 1));
    }
    setText(m_rootUI, "Use", CText::GetText(m_slot > 4 ? 2821 : 2820));
    // Exactly one of the two buttons is wanted: the second for a slot holding a gem, the first for
    // an empty one.
    setShown(m_rootUI, "itembuttontwo2", v >= 1);
    setShown(m_rootUI, "itembuttontwo1", v < 1);
    // Element descriptions by kind 1 thunder, 2 soil, 3 flame, 4 wind, 5 water.
    static const int kDescs[5] = {2888, 2889, 2886, 2887, 2890};
    // Kinds count from 1 and the array from 0, so kind 3 reads entry 2, text 2889's neighbour
    // 2886. A kind outside 1 to 5 gets an empty text.
    setText(m_rootUI, "ItemDesc3",
            element >= 1 && element <= 5 ? CText::GetText(kDescs[element - 1]) : std::string());
}

// Opens the gem window only for an owned wing; otherwise a message is shown and nothing else
// changes.
void CGemTips::showGemUI() {
    if (!winggem::ownedWing(m_wingID)) {
        winggem::tip(2807);
        return;
    }
    CGemLevelUpUI::instance()->Show(true, m_wingID);
    // Must come after Show, which selects the window's own last slot and would override the one
    // from the tooltip.
    CGemLevelUpUI::instance()->selectGem(m_slot);
}

// ---- the gem-suit tips -----------------------------------------------------------------

void CGemSuitTips::init() {
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYBStipsb.ui", true, 0);
    bindTouch(m_rootUI, "CloseButton1", &onCloseGemSuitTips);
    m_initialised = true;
}

void CGemSuitTips::unInit() {
    // The layout goes with the world's UI: nothing may reach it after leaving.
    m_rootUI = nullptr;
    m_initialised = false;
}

// The suit number is a flag: any value but 0 means slots 1 to 5, and 0 means slots 6 to 10.
void CGemSuitTips::Show(bool show, int wingId, int suit) {
    if (m_rootUI) m_rootUI->setVisible(show);
    if (!show) return;
    m_wingID = wingId;
    m_suit = suit;
    showSuitData(wingId, suit);
    // Only the first argument counts here, since hiding returns before the others are read.
    CGemTips::instance()->Show(false, true, 0, 0, -1);
}

void CGemSuitTips::showSuitData(int wingId, int suit) {
    fillGemSuit(m_rootUI, wingId, suit != 0);
}

// ---- callbacks -------------------------------------------------------------------------

void onShowGemTips(UI*, void* arg) {
    // The data points into the argument array that drawGemSlots filled, so that array has to live
    // as long as the slots can be clicked.
    const auto* a = static_cast<const GemTipsArg*>(arg);
    if (!a) return;
    CGemTips::instance()->Show(true, a->flag != 0, a->wingID, a->slot, a->gemValue);
}

void onCloseGemTips(UI*, void*) {
    CGemTips::instance()->Show(false, true, 0, 0, -1);
}

// Serves both tooltip buttons; the target is the wing and slot stored by the last Show.
void onOpenGemUI(UI*, void*) {
    CGemTips::instance()->showGemUI();
}

void onCloseGemSuitTips(UI*, void*) {
    CGemSuitTips::instance()->Show(false, 0, 1);
}
