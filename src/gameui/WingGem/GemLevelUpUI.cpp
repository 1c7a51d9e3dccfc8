/*
 * Runs the wing-gem window: it loads the root layout with its three lower panels and the help
 * window, binds their clicks, and redraws everything for one wing and one selected slot. Show
 * stores the wing id and then refreshes preview, slots, totals and selection, so init has to come
 * before it for anything to appear. The free click callbacks carry a slot or suit number in their
 * data pointer and forward it to the panel object. Bag changes arrive through a subscription and
 * lead to updateUI, while a level-up click only sends a request and notes the material.
 */
#include "gameui/WingGem/GemLevelUpUI.h"

#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/Events/ModelEvents.h"
#include "common/WingCfg.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"

namespace {

// Packs the number into the pointer value itself, so nothing is allocated or owned. Slot 0 becomes
// a null pointer, which is why the handlers must not take null data for a missing argument;
// dataSlot turns it back into 0.
void* slotData(int slot) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(slot));
}

int dataSlot(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

using panelroot::bindTouch;

}  // namespace

namespace {

// The bag's amounts changed: the wing-gem window follows the bag, shown or not (subscribed while built).
void onGemItemsChanged() {
    // A change that arrives while the panel is not initialised is dropped; the next Show redraws
    // from current data anyway.
    if (CGemLevelUpUI* gems = &CGemLevelUpUI::object(); gems->isInited()) gems->updateUI();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CGemLevelUpUI::init() {
    g_listening.add(modelevents::itemsChanged(), &onGemItemsChanged);
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYBSMain.ui", true, 0);
    // Cleared before the root is checked, so a failed load leaves null panels, which the drawing
    // methods test for, and not pointers of an earlier build.
    m_detailUI = m_lockedUI = m_suitUI = nullptr;
    if (m_rootUI) {
        bindTouch(m_rootUI, "CloseButton1", &onCloseGemLevelUp, nullptr);
        // The data is the suit selector of showSuitData: 1 for slots 1 to 5, 0 for slots 6 to 10.
        bindTouch(m_rootUI, "LButton1", &onGemSuitData, slotData(1));
        bindTouch(m_rootUI, "HButton1", &onGemSuitData, slotData(0));
        bindTouch(m_rootUI, "help1", &onGemHelp, nullptr);
        // Widget names count from 1 and slots from 0: "bs1" carries 0 and "bs10" carries 9.
        for (int i = 0; i < 10; ++i)
            bindTouch(m_rootUI, ("bs" + std::to_string(i + 1)).c_str(), &onSelectGem, slotData(i));
        m_detailUI = m_rootUI->loadChild("ZOR_LYBSList1.ui");
        // Both buttons send the same request. The slot panels decide which one shows: button31 for
        // a gem that can go up a level, button32 for an open empty slot.
        bindTouch(m_detailUI, "button31", &onGemLevelUp, nullptr);
        bindTouch(m_detailUI, "button32", &onGemLevelUp, nullptr);
        m_lockedUI = m_rootUI->loadChild("ZOR_LYBSList2.ui");
        m_suitUI = m_rootUI->loadChild("ZOR_LYBSList3.ui");
        // The three panels share one place: until a slot picks one, only the detail panel shows.
        for (UI* panel : {m_lockedUI, m_suitUI})
            if (panel) panel->setVisible(false);
    }
    m_helpUI = UIManager::Instance()->loadUI("ZOR_LYhelp.ui", true, 0);
    bindTouch(m_helpUI, "CloseButton1", &onCloseGemHelp, nullptr);
    if (m_helpUI) m_helpUI->setVisible(false);
    if (m_rootUI) m_rootUI->setVisible(false);
    m_needItemID = 0;
    m_initialised = true;
}

void CGemLevelUpUI::unInit() {
    // Ends the bag subscription made in init; a second init without this would add another one.
    g_listening.clear();
    // The selected slot outlives the window: the next opening returns to it.
    m_initialised = false;
}

void CGemLevelUpUI::Show(bool show, int wingId) {
    if (m_rootUI) m_rootUI->setVisible(show);
    // Set before the refresh calls below, since each of them reads the wing from this field.
    m_wingID = wingId;
    if (show) {
        updateAnimation();
        updateGem();
        updateWingData();
        // Comes back to the slot selected last, with slot 0 as the fallback for a negative index.
        selectGem(m_gemIndex < 0 ? 0 : m_gemIndex);
        onCloseWingLevelUp(nullptr, nullptr);
    } else {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    }
}

// Centres the selection frame on the slot's cell, then fills the lower panel. With a cell at x 100
// and 60 wide and a frame 80 wide, the frame goes to 100 - (80 - 60) / 2 = 90.
void CGemLevelUpUI::selectGem(int slot) {
    m_gemIndex = slot;
    UI* cell = panelroot::child(m_rootUI, "bs" + std::to_string(slot + 1));
    UI* frame = panelroot::child(m_rootUI, "ItemSelect21");
    if (cell && frame)
        frame->setPosition(cell->getPositionX() - (frame->getWidth() - cell->getWidth()) / 2,
                           cell->getPositionY() - (frame->getHeight() - cell->getHeight()) / 2);
    updateGemData(slot);
}

// Redraws the current wing and slot after a data change. The frame is left alone because the
// selection is the same.
void CGemLevelUpUI::updateUI() {
    updateAnimation();
    updateGem();
    updateWingData();
    updateGemData(m_gemIndex);
}

void CGemLevelUpUI::showGemHelp(bool show) {
    if (m_helpUI) m_helpUI->setVisible(show);
}

void CGemLevelUpUI::updateAnimation() {
    if (!m_rootUI) return;
    // Negative values tell heroPreview to load no wing and set no scale; they stay when the wing
    // has no table row.
    int sprite = -1;
    float scale = -1.f;
    if (const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID)) {
        sprite =
            CWingUI::Instace()->isWingMax(m_wingID) ? wing->chibang_baoshiwaiguan : wing->chibang_waiguan;
        const WingServerData* owned = winggem::ownedWing(m_wingID);
        const WingLevelData* row =
            owned ? CChibangLevelCfg::instance()->getWingLevelCfgData(m_wingID, owned->level) : nullptr;
        // A wing that is not owned, or whose level has no row, is previewed at normal size.
        scale = row ? row->showscale : 1.f;
    }
    winggem::heroPreview(m_rootUI->findUI("yulan"), sprite, scale, true);
}

void CGemLevelUpUI::updateGem() {
    // The cells select; their clicks were bound once in init.
    winggem::drawGemSlots(m_rootUI, m_wingID, nullptr);
}

// Adds up the wing level's points and those of its ten gems, plus one total per element. A level
// worth 100 with gems worth 20 and 30 shows 150. Without an owned wing the zeros are still
// written, replacing the numbers of the wing shown before.
void CGemLevelUpUI::updateWingData() {
    if (!m_rootUI) return;
    const WingServerData* owned = winggem::ownedWing(m_wingID);
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    int points = 0;
    float water = 0, flame = 0, thunder = 0, wind = 0, soil = 0;
    if (owned && wing) {
        if (const WingLevelData* row =
                CChibangLevelCfg::instance()->getWingLevelCfgData(m_wingID, owned->level))
            points = row->pointFactor;
        for (int i = 0; i < 10; ++i) {
            // The raw slot value is used as the level, so a slot without a matching gem row simply
            // adds nothing.
            const GemData* g = winggem::slotGem(wing, i, owned->gemLevel[i]);
            if (!g) continue;
            points += g->pointFactor;
            water += static_cast<float>(g->water);
            flame += static_cast<float>(g->flame);
            thunder += static_cast<float>(g->tunder);
            wind += static_cast<float>(g->wind);
            soil += static_cast<float>(g->soil);
        }
    }
    // Attack values end with a closing colour tag and defence values do not, so each kind of field
    // has its own writer.
    auto attack = [&](const char* name, float v) {
        m_rootUI->SetSubValue(name, std::to_string(static_cast<int>(v)) + "</C>");
    };
    auto defence = [&](const char* name, float v) {
        m_rootUI->SetSubValue(name, std::to_string(static_cast<int>(v)));
    };
    // Every element total is written twice, once as an attack value and once as the defence value
    // of another pair: water fills SLGJ and also HLFY. Keep the pairing when adding or moving a
    // line.
    attack("SLGJ", water);
    defence("SLFY", soil);
    attack("HLGJ", flame);
    defence("HLFY", water);
    attack("LLGJ", thunder);
    defence("LLFY", flame);
    attack("FLGJ", wind);
    defence("FLFY", thunder);
    attack("TLGJ", soil);
    defence("TLFY", wind);
    m_rootUI->SetSubValue("null11", std::to_string(points));
    if (UI* name = m_rootUI->findUI("NameGrid11")) name->setText(wing ? wing->chibangName : std::string());
    if (UI* stage = m_rootUI->findUI("null2")) stage->setText(winggem::stageText(owned));
}

// Passing 0 also resets the stored wing id, so getWingID does not name the last wing after
// closing.
void onCloseGemLevelUp(UI*, void*) {
    CGemLevelUpUI::instance()->Show(false, 0);
}

void onSelectGem(UI*, void* data) {
    CGemLevelUpUI::instance()->selectGem(dataSlot(data));
}

void onGemSuitData(UI*, void* data) {
    CGemLevelUpUI::instance()->showSuitData(dataSlot(data));
}

void onGemHelp(UI*, void*) {
    CGemLevelUpUI::instance()->showGemHelp(true);
}

void onCloseGemHelp(UI*, void*) {
    CGemLevelUpUI::instance()->showGemHelp(false);
}

void onGemLevelUp(UI*, void*) {
    CGemLevelUpUI* w = CGemLevelUpUI::instance();
    const int wingId = w->getWingID(), slot = w->getGemIndex();
    // Activation and level-up are one request; the server judges both.
    pk::U2GS_GemUpLevel req;
    // The request names the wing by its server id, not by the table id the window works with.
    req.wingId = winggem::wingServerID(wingId);
    req.gemIndex = static_cast<int8_t>(slot);
    req.Send();
    const WingServerData* owned = winggem::ownedWing(wingId);
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    // Notes the material of the level held when the button was pressed. If wing, slot or gem row
    // is missing, the earlier item id stays.
    if (owned && wing && slot >= 0 && slot <= 9)
        if (const GemData* g = winggem::slotGem(wing, slot, owned->gemLevel[slot]))
            w->setNeedItemID(g->need_ItemID);
}
