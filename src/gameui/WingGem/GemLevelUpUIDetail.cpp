// The panel below the wing-gem window's slots: a slot holding a gem, an open empty slot, a
// slot not yet open, or one of the two gem suits.
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/WingCfg.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingUI/WingUI.h"

namespace {

using panelroot::setShown;
using panelroot::setText;

// Colours the effect of a gem the slot does not hold yet, so it reads as a preview.
std::string redText(const std::string& text) {
    return "<C=255,0,0>" + text + "</C>";
}

}  // namespace

// Chooses the panel by the slot's stored value: above 0 is the gem's level, 0 an open empty slot,
// -1 a slot not yet open. With another value, an invalid slot or a wing not owned, the panels stay
// as they were.
void CGemLevelUpUI::updateGemData(int slot) {
    if (slot < 0 || slot > 9) return;
    const WingServerData* owned = winggem::ownedWing(m_wingID);
    if (!owned || !CChibangCfg::instance()->getWingBaseCfgData(m_wingID)) return;
    const int value = owned->gemLevel[slot];
    if (value > 0)
        updateGemActivedData(slot, value);
    else if (value == 0)
        updateGemNoActiveData(slot);
    else if (value == -1)
        updateGemNoOpenData(slot);
}

// Reads gem without a check, so callers must have found the row first. Slots 0 to 4 take text 2820
// and slots 5 to 9 text 2821, the same split the two suits use.
void CGemLevelUpUI::drawSlotHead(UI* panel, int slot, int gemId, int value, const GemData* gem) {
    setText(panel, "null1", winggem::slotTitle(gemId, value));
    winggem::putCellPicture(panelroot::child(panel, "GridBase1"), "icon", 8, gem->gem_icon);
    setText(panel, "null2", CText::GetText(slot <= 4 ? 2820 : 2821));
}

void CGemLevelUpUI::drawMaterial(UI* panel, const GemData* gem) {
    UI* cell = panel->findUI("GridBase2");
    // When the item is unknown or the cell is absent nothing was drawn, so the visibility of the
    // three widgets below is left untouched.
    if (!winggem::drawMaterial(cell, panel->findUI("null7"), gem->need_ItemID, gem->need_ItemNum)) return;
    setShown(panel, "GridBase2", true);
    setShown(panel, "null9", false);
    setShown(panel, "null8", true);
}

void CGemLevelUpUI::updateGemActivedData(int slot, int level) {
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    const GemData* gem = winggem::slotGem(wing, slot, level);
    // This also covers a missing wing row, because slotGem returns null for a null wing; wing can
    // be read freely from here on.
    if (!gem || !m_detailUI) return;
    UI* p = m_detailUI;
    drawSlotHead(p, slot, wing->baoshi[slot], level, gem);
    setText(p, "null3", CText::GetText(2832));
    setText(p, "null4", winggem::gemEffectText(m_wingID, slot, level));
    // The next level is shown only below the slot's maximum. With a maximum of 10, level 9
    // previews level 10, and level 10 leaves both texts empty.
    const bool below = level < wing->levelmax[slot];
    setText(p, "null5", below ? CText::GetText(2833) : std::string());
    setText(p, "null6", below ? winggem::gemEffectText(m_wingID, slot, level + 1) : std::string());
    // hasItem asks the item table, not the bag: the button shows even when the player holds too
    // few of the material.
    if (below && winggem::hasItem(gem->need_ItemID)) {
        drawMaterial(p, gem);
        setShown(p, "button31", true);
    } else {
        // The panel is reused for every slot, so the material picture and count of the slot drawn
        // before must be removed here.
        if (UI* cell = p->findUI("GridBase2")) cell->removeAllChildrenWithCleanup(true);
        setShown(p, "null9", true);
        setText(p, "null7", std::string());
        for (const char* name : {"GridBase2", "button31", "null8"}) setShown(p, name, false);
    }
    setShown(p, "button32", false);
    p->setVisible(true);
    // The three panels share one place, so showing one means hiding the other two.
    if (m_lockedUI) m_lockedUI->setVisible(false);
    if (m_suitUI) m_suitUI->setVisible(false);
}

// Icon and material come from the gem's level 0 row, while the red effect text previews the slot's
// lowest level, levelmin. There is no next-level text, and button32 takes the place of button31.
void CGemLevelUpUI::updateGemNoActiveData(int slot) {
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    const GemData* gem = winggem::slotGem(wing, slot, 0);
    if (!gem || !m_detailUI) return;
    UI* p = m_detailUI;
    drawSlotHead(p, slot, wing->baoshi[slot], 0, gem);
    setText(p, "null3", CText::GetText(2834));
    setText(p, "null4", redText(winggem::gemEffectText(m_wingID, slot, wing->levelmin[slot])));
    setText(p, "null5", std::string());
    setText(p, "null6", std::string());
    if (winggem::hasItem(gem->need_ItemID)) {
        drawMaterial(p, gem);
    } else {
        if (UI* cell = p->findUI("GridBase2")) cell->removeAllChildrenWithCleanup(true);
        setText(p, "null7", std::string());
    }
    setShown(p, "button32", true);
    setShown(p, "button31", false);
    p->setVisible(true);
    if (m_lockedUI) m_lockedUI->setVisible(false);
    if (m_suitUI) m_suitUI->setVisible(false);
}

// Everything is drawn from the levelmin row, since a slot that is not open has no level of its
// own. The value -1 goes to the head only to pick the matching title.
void CGemLevelUpUI::updateGemNoOpenData(int slot) {
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    const int preview = wing ? wing->levelmin[slot] : 0;
    const GemData* gem = winggem::slotGem(wing, slot, preview);
    if (!gem || !m_lockedUI) return;
    UI* p = m_lockedUI;
    drawSlotHead(p, slot, wing->baoshi[slot], -1, gem);
    setText(p, "null3", CText::GetText(2834));
    setText(p, "null4", redText(winggem::gemEffectText(m_wingID, slot, preview)));
    // The required level is divided by 100, as stageText does for the stage: 300 is shown as 3.
    setText(p, "null6", winggem::poolText(2835, wing->chibangName, wing->ambitLevel[slot] / 100));
    if (m_detailUI) m_detailUI->setVisible(false);
    p->setVisible(true);
    if (m_suitUI) m_suitUI->setVisible(false);
}

// Needs only the wing's table row, not an owned wing; fillGemSuit then counts the lowest gem level
// as 0. The selected slot is kept.
void CGemLevelUpUI::showSuitData(int first) {
    if (!m_suitUI || !CChibangCfg::instance()->getWingBaseCfgData(m_wingID)) return;
    fillGemSuit(m_suitUI, m_wingID, first != 0);
    if (m_detailUI) m_detailUI->setVisible(false);
    if (m_lockedUI) m_lockedUI->setVisible(false);
    m_suitUI->setVisible(true);
}
