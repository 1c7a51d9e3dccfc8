// The wing window's level-up page: the strip of open wings, the chosen wing's values, gems,
// stage and preview, its get-way when not owned, and the gem attribute text of a wing gem.
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WingUI/WingUIParts.h"
#include "protocol/player.h"

// Rebuilds the strip from the wing table, then lets selectWing mark one cell and fill the rest of
// the page. m_wingCells holds bare pointers to the strip's children, so it is emptied before those
// children are removed. Without a list view the map stays empty and the selection still runs.
void CWingUI::updateUpPage() {
    m_wingCells.clear();
    if (m_wingListView) {
        m_wingListView->removeAllChildrenWithCleanup(true);
        int n = 0;
        for (const auto& [id, row] : *CChibangCfg::instance()->getWingCfgTable()) {
            if (row.open != 1) continue;
            UI* cell = ::getUI("ZOR_LYList.ui");
            if (!cell) break;
            if (UI* mark = cell->findUI("ItemSelect21")) {
                // The mark stays hidden until selectWing shows it for the chosen id. It ignores
                // touches, which are meant for the picture that carries the handler, and its width
                // sets the width of the cell.
                mark->setIgnoreTouch(true);
                mark->setVisible(false);
                cell->setSize(mark->getWidth(), cell->getHeight());
            }
            m_wingListView->addChild(cell);
            // n counts open rows only, so a closed wing leaves no gap in the strip: the first cell
            // stands at x = 5, the third at 2 * 80 + 5 = 165.
            cell->setPosition(static_cast<float>(n * 80 + 5), 5.f, false);
            if (UI* face = cell->findUI("null1")) {
                // The wing id travels inside the event's data argument itself, so there is no
                // separate object to keep alive for the handler.
                face->setEvent(TEventType_TouchEnded, &onSelectWing, wingui::intData(id));
                face->setImageByFullPath(row.card_Name, true);
            }
            m_wingCells[id] = cell;
            ++n;
        }
    }
    // A wing chosen earlier wins over the equipped one, and wing 1 is the last resort. With
    // nothing selected and wing 4 equipped the page opens on 4; with neither it opens on 1.
    if (m_selectedWingID >= 1)
        selectWing(m_selectedWingID);
    else if (m_equipWingID < 1)
        selectWing(1);
    else
        selectWing(m_equipWingID);
}

// Makes a wing the current one and redraws what depends on it. The id is stored before the redraw
// and stays in m_selectedWingID, where the button callbacks below read it through getSelectWing.
void CWingUI::selectWing(int wingId) {
    if (m_currentPage != WingPanelType_LevelUp) changePage(WingPanelType_LevelUp);
    m_selectedWingID = wingId;
    for (const auto& [id, cell] : m_wingCells) wingui::setShown(cell, "ItemSelect21", id == wingId);
    updateWingData(wingId);
    UI* page = m_pages[WingPanelType_LevelUp];
    updateAnimationUI(panelroot::child(page, "yulan"), m_selectedWingID, false);
}

// Gives a pointer into m_gemArgs, not a copy, so what it points at changes when updateWingData
// fills the slots for another wing. A slot outside 0 to 9 gives null.
const GemTipsArg* CWingUI::getGemTipsArg(int slot) const {
    return slot >= 0 && slot < 10 ? &m_gemArgs[slot] : nullptr;
}

// Fills the page for one wing in three steps: gem cells, summed values, then the widgets that
// differ between an owned and a missing wing. A wing the player lacks is still drawn, with level-0
// gem pictures and its get-way. Nothing is touched if the page, the table row or the hero is
// absent.
void CWingUI::updateWingData(int wingId) {
    UI* page = m_pages[WingPanelType_LevelUp];
    const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    CHero* h = wingui::hero();
    if (!page || !row || !h) return;
    const WingServerData* owned = findWingData(wingId);
    WingSums sums;
    if (owned) addWingSums(*owned, sums);
    const CGemCfg* gems = CGemCfg::instance();
    for (int s = 0; s < 10; ++s) {
        const GemData* gem = owned ? gems->getGemCfgData(row->baoshi[s], owned->gemLevel[s]) : nullptr;
        // Level 0 stands in both for a wing that is not owned and for a gem level without a row,
        // so the slot still gets a picture. If that row is missing too, the cell is left as it
        // was.
        if (!gem) gem = gems->getGemCfgData(row->baoshi[s], 0);
        if (!gem) continue;
        UI* cell = page->findUI(SafeFormat("bs%d", s + 1));
        if (!cell) continue;
        wingui::removeNamed(cell, "shadow");
        wingui::putPicture(cell, "icon", 8, gem->gem_icon);  // the table gives the full path
        if (owned && owned->gemLevel[s] > 0) {
            cell->setText(SafeFormat("<C=0,255,0>%d</C>", owned->gemLevel[s]), 0, 68);
        } else {
            cell->setText(std::string());
            wingui::putPicture(cell, "shadow", 12, "UI/LRes/Bs2.png");
        }
        // The handler receives the address of this array element, so the tip argument has to live
        // in the window and not on the stack. A gem level of -1 tells a wing that is not owned
        // from an empty slot, which is 0.
        m_gemArgs[s] = GemTipsArg{wingId, s, owned ? owned->gemLevel[s] : -1, 1};
        cell->setEvent(TEventType_TouchEnded, &onShowGemTips, &m_gemArgs[s]);
    }
    wingui::setText(page, "NameGrid11", row->chibangName);
    // A level packs two numbers, hundreds and remainder: 305 fills text 2842 with 3 and 5.
    wingui::setText(page, "null2",
                    owned && owned->level > 0
                        ? SafeFormat(CText::GetText(2842).c_str(), owned->level / 100, owned->level % 100)
                        : std::string());
    wingui::setValue(page, "SM", sums.hp);
    wingui::setValue(page, "WG", sums.atk);
    wingui::setValue(page, "NG", sums.mAtk);
    wingui::setValue(page, "WF", sums.def);
    wingui::setValue(page, "NF", sums.mDef);
    wingui::setValue(page, "BJ", sums.criticalValue);
    wingui::setValue(page, "RX", sums.tenacity);
    wingui::setValue(page, "null11", sums.point);
    // Each element sum fills two fields, and the GJ and FY fields of one prefix show different
    // elements: thunder goes to LLGJ and FLFY, flame to HLGJ and LLFY. updateShenQiPage uses the
    // same pairing, so change both together.
    const float* e = sums.element;
    wingui::setValue(page, "LLGJ", static_cast<int>(e[WingElement_Thunder]));
    wingui::setValue(page, "TLGJ", static_cast<int>(e[WingElement_Soil]));
    wingui::setValue(page, "HLGJ", static_cast<int>(e[WingElement_Flame]));
    wingui::setValue(page, "FLGJ", static_cast<int>(e[WingElement_Wind]));
    wingui::setValue(page, "SLGJ", static_cast<int>(e[WingElement_Water]));
    wingui::setValue(page, "LLFY", static_cast<int>(e[WingElement_Flame]));
    wingui::setValue(page, "TLFY", static_cast<int>(e[WingElement_Wind]));
    wingui::setValue(page, "HLFY", static_cast<int>(e[WingElement_Water]));
    wingui::setValue(page, "FLFY", static_cast<int>(e[WingElement_Thunder]));
    wingui::setValue(page, "SLFY", static_cast<int>(e[WingElement_Soil]));

    static const char* const kOwnedOnly[] = {"ZOR_zd1", "tipsbutton21", "button_31", "button_32",
                                             "null6",   "null7",        "null8"};
    if (owned) {
        for (const char* name : kOwnedOnly) wingui::setShown(page, name, true);
        for (const char* name : {"button_33", "GridBase1", "null3", "null5"})
            wingui::setShown(page, name, false);
        // This has to follow the loop that shows all owned-only widgets, or the button would
        // reappear for the wing already worn.
        if (wingId == m_equipWingID) wingui::setShown(page, "tipsbutton21", false);
        return;
    }
    // Replaces the point value written to the same field above; for an owned wing the function has
    // already returned.
    wingui::setText(page, "null11", CText::GetText(2844));
    for (const char* name : kOwnedOnly) wingui::setShown(page, name, false);
    if (row->getWayType == 1) {
        wingui::setShown(page, "GridBase1", true);
        wingui::setShown(page, "null3", true);
        wingui::setShown(page, "button_33", true);
        wingui::setShown(page, "null5", false);
        const int camp = h->getCamp();
        // The needed item differs by camp. The index is checked first because getWayType_ID is
        // read for camps 0 to 3 only; another camp gives item id 0.
        const int itemId = camp >= 0 && camp < 4 ? row->getWayType_ID[camp] : 0;
        UI* cell = page->findUI("GridBase1");
        wingui::removeNamed(cell, "icon");
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId); item && cell) {
            wingui::putItem(cell, itemId);
            const int held = wingui::bagCount(itemId);
            // Red while the bag holds too few, green from the exact amount on: with 50 needed, 49
            // is red and 50 is green.
            if (UI* count = page->findUI("null3"))
                count->setText(SafeFormat(held < row->getWayType_Num ? "<C=255,0,0>%s:%d/%d</C>"
                                                                     : "<C=0,255,0>%s:%d/%d</C>",
                                          item->name, held, row->getWayType_Num),
                               0, 68);
            m_needItemID = itemId;
        }
    } else if (row->getWayType == 2) {
        wingui::setShown(page, "GridBase1", false);
        wingui::setShown(page, "null3", false);
        wingui::setShown(page, "button_33", true);
        wingui::setShown(page, "null5", true);
        wingui::setText(page, "null5", SafeFormat(CText::GetText(2845).c_str(), row->vipGet));
        m_needItemID = 0;
    }
    panelroot::bindTouch(page, "button_33", &onActiveWing);
}

// Builds the attribute text of one gem at a given level, which need not be the level the player
// has; the artifact page uses that to preview the next one. A bad slot or a missing row gives an
// empty string.
std::string CWingUI::getGemDataSting(int wingId, int slot, int level) {
    std::string out;
    if (slot < 0 || slot > 9) return out;
    int water = 0, flame = 0, thunder = 0, wind = 0, soil = 0;
    if (const WingBaseData* row = CChibangCfg::instance()->getWingBaseCfgData(wingId))
        if (const GemData* gem = CGemCfg::instance()->getGemCfgData(row->baoshi[slot], level)) {
            water = gem->water;
            flame = gem->flame;
            thunder = gem->tunder;
            wind = gem->wind;
            soil = gem->soil;
        }
    // The order here is the order of the lines shown. Each element appears with two texts, so a
    // gem with only flame 30 yields text 2781 and then text 2788, both with 30.
    const struct {
        int value;
        int text;
    } lines[] = {{water, 2785}, {flame, 2781}, {thunder, 2783}, {wind, 2782},    {soil, 2784},
                 {soil, 2790},  {water, 2786}, {flame, 2788},   {thunder, 2787}, {wind, 2789}};
    // Pool texts are formats from outside: the checked formatter fills them, and the string
    // grows as it needs to.
    for (const auto& l : lines)
        if (l.value > 0) out += SafeFormat(CText::GetText(l.text).c_str(), l.value);
    return out;
}

// ---- callbacks ----

void onShowWingUp(UI*, void*) {
    CWingUI* w = CWingUI::Instace();
    // The upgrade window opens only for a wing found in the server data; otherwise the player gets
    // a tip.
    if (w->findWingData(w->getSelectWing()))
        CWingLevelUpUI::instance()->Show(true, w->getSelectWing());
    else
        wingui::tip(2801);
}

void onShowGemUp(UI*, void*) {
    CWingUI* w = CWingUI::Instace();
    if (w->findWingData(w->getSelectWing()))
        CGemLevelUpUI::instance()->Show(true, w->getSelectWing());
    else
        wingui::tip(2807);
}

void onEquipWing(UI*, void*) {
    CWingUI* w = CWingUI::Instace();
    if (!w->findWingData(w->getSelectWing())) {
        wingui::tip(2807);
        return;
    }
    pk::U2GS_EquipWing ask;
    // The server knows an owned wing by its own id, not by the table id the page works with, hence
    // the translation. Nothing on the page changes here.
    ask.wingId = w->getWingServerID(w->getSelectWing());
    ask.Send();
}

void onShowGemSuit(UI*, void* data) {
    CGemSuitTips::instance()->Show(true, CWingUI::Instace()->getSelectWing(), wingui::dataInt(data));
}

void onActiveWing(UI*, void*) {
    pk::U2GS_ActiveWing ask;
    // Activation sends the table id, since a wing not yet owned has no server entry. The cast
    // keeps one byte, so ids must fit in -128 to 127.
    ask.wingDataId = static_cast<int8_t>(CWingUI::Instace()->getSelectWing());
    ask.Send();
}
