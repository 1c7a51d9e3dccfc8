// The wing window's artifact-wing page: the camp's artifact wing with its values, ten gem slots,
// stage and stars, activation, level-up material, and the selected gem's detail.
#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WingUI/WingUIParts.h"
#include "protocol/player.h"

namespace {

// Stage 6 of wing 1 opens the artifact's activation.
constexpr int kActivateWing = 1;
// Compared with a strict greater-than, so 599 does not open the activation and 600, stage 6 with
// no stars, is the first level that does.
constexpr int kActivateLevel = 599;

// Fills a material cell and its held/need text together. When the item row or the cell is missing,
// neither is touched and both keep what they showed before.
void materialCell(UI* page, const char* cellName, const char* countName, int itemId, int need) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    UI* cell = page->findUI(cellName);
    if (!item || !cell) return;
    wingui::putItem(cell, itemId);
    wingui::setText(page, countName, wingui::countText(wingui::bagCount(itemId), need));
}

}  // namespace

// Redraws the whole artifact page from the server data: sums the values, fills gem cells, stage,
// stars and fields, picks the widgets for owned or not owned, and ends with the selected gem's
// detail. The wing follows from the hero's camp, so the strip's selection plays no part.
void CWingUI::updateShenQiPage() {
    UI* page = m_pages[WingPanelType_ShenQi];
    CHero* h = wingui::hero();
    if (!page || !h) return;
    const int wingId = CChibangCfg::artifactWingId(h->getCamp());
    const WingBaseData* base = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!base) return;
    const WingServerData* owned = findWingData(wingId);
    const int level = owned ? owned->level : 0;
    // Looked up at level 0 even when the wing is not owned, because the star places further down
    // are taken from this row. The value sums need both an owned wing and a row.
    const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, level);
    const CGemCfg* gems = CGemCfg::instance();

    int hp = 0, atk = 0, mAtk = 0, def = 0, mDef = 0, points = 0;
    float thunder = 0, soil = 0, flame = 0, wind = 0, water = 0;
    // The totals come from three sources: the level row, the ten gems, and the bonus of each group
    // of five. Without an owned wing they all stay zero and the fields show 0.
    if (owned && lv) {
        hp += lv->hp;
        atk += lv->atk;
        mAtk += lv->mAtk;
        def += lv->def;
        mDef += lv->mDef;
        points += lv->pointFactor;
        thunder += static_cast<float>(lv->tunder);
        soil += static_cast<float>(lv->soil);
        flame += static_cast<float>(lv->flame);
        wind += static_cast<float>(lv->wind);
        water += static_cast<float>(lv->water);
        for (int i = 0; i < 10; ++i)
            if (const GemData* g = gems->getGemCfgData(base->baoshi[i], owned->gemLevel[i])) {
                thunder += static_cast<float>(g->tunder);
                soil += static_cast<float>(g->soil);
                flame += static_cast<float>(g->flame);
                wind += static_cast<float>(g->wind);
                water += static_cast<float>(g->water);
                points += g->pointFactor;
            }
        // Slots 0 to 4 and 5 to 9 form two groups, and the weakest gem of a group decides its
        // bonus: levels 3, 5, 2, 4, 6 read the row for 2. The bonus adds to the basic values but
        // not to the elements or the points.
        for (int suit = 0; suit < 2; ++suit) {
            const int* g = owned->gemLevel + suit * 5;
            const int lowest = *std::min_element(g, g + 5);
            if (const GemLevelData* bonus = CGemLevelCfg::instance()->getGemLevelCfgData(lowest)) {
                atk += bonus->damage;
                mAtk += bonus->mDamage;
                def += bonus->def;
                mDef += bonus->mDef;
                hp += bonus->baseMax_HP;
            }
        }
    }
    // Slot i belongs to the widgets numbered 21 + i, so slot 0 is GridBase21 with Bs21 and slot 9
    // is GridBase30 with Bs30. The Bs mark shows for an empty slot and gives way to the green
    // level number once a gem is in.
    for (int i = 0; i < 10; ++i) {
        const GemData* g = owned ? gems->getGemCfgData(base->baoshi[i], owned->gemLevel[i]) : nullptr;
        if (!g) g = gems->getGemCfgData(base->baoshi[i], 0);
        UI* cell = page->findUI(SafeFormat("GridBase%d", 21 + i));
        if (!g || !cell) continue;
        wingui::putPicture(cell, "icon", 8, g->gem_icon);  // the table gives the full path
        const std::string mark = SafeFormat("Bs%d", 21 + i);
        if (owned && owned->gemLevel[i] > 0) {
            cell->setText(SafeFormat("<C=0,255,0>%d</C>", owned->gemLevel[i]), 0, 68);
            wingui::setShown(page, mark.c_str(), false);
        } else {
            cell->setText(std::string());
            wingui::setShown(page, mark.c_str(), true);
        }
    }
    // The hundreds of the level choose the picture: level 305 loads title_lv3.png.
    if (UI* title = page->findUI("title_lv11"))
        title->setImageByFullPath(owned && level > 0 ? SafeFormat("UI/LRes/title_lv%d.png", level / 100) : "",
                                  false);
    // The remainder is the number of lit stars, while star_Num from the level row is the number of
    // places drawn. Level 305 with a star_Num of 9 shows nine places and lights five. Both loops
    // stop at the ten widgets the layout is asked for.
    const int stars = owned ? level % 100 : 0;
    const int places = lv ? lv->star_Num : 0;
    for (int i = 0; i < 10; ++i) {
        wingui::setShown(page, SafeFormat("zor_lv-%d", 11 + i).c_str(), i < places);
        if (UI* star = page->findUI(SafeFormat("Tittle_star%d", 1 + i))) {
            star->setVisible(i < stars);
            if (i < stars) star->setZoomOut(2);
        }
    }
    wingui::setValue(page, "LLFY1", hp);
    wingui::setValue(page, "LLFY2", atk);
    wingui::setValue(page, "LLFY3", def);
    wingui::setValue(page, "LLFY4", mAtk);
    wingui::setValue(page, "LLFY5", mDef);
    wingui::setValue(page, "zhandouli", points);
    wingui::setValue(page, "LLGJ", static_cast<int>(thunder));
    wingui::setValue(page, "TLGJ", static_cast<int>(soil));
    wingui::setValue(page, "HLGJ", static_cast<int>(flame));
    wingui::setValue(page, "FLGJ", static_cast<int>(wind));
    wingui::setValue(page, "SLGJ", static_cast<int>(water));
    // The element sums are shown a second time under the FY names, in the same shifted pairing as
    // on the level-up page: flame under LLFY, wind under TLFY.
    wingui::setValue(page, "LLFY", static_cast<int>(flame));
    wingui::setValue(page, "TLFY", static_cast<int>(wind));
    wingui::setValue(page, "HLFY", static_cast<int>(water));
    wingui::setValue(page, "FLFY", static_cast<int>(thunder));
    wingui::setValue(page, "SLFY", static_cast<int>(soil));

    if (owned && lv) {
        wingui::setShown(page, "button_33", false);
        wingui::setShown(page, "null12", false);
        // At the highest level the upgrade button, material cell and count give way to null1. The
        // material is filled in only below it, from the row of the current level.
        const bool top = level >= base->ambit_max;
        for (const char* name : {"button_31", "GridBase1", "null5"}) wingui::setShown(page, name, !top);
        wingui::setShown(page, "null1", top);
        if (!top) materialCell(page, "GridBase1", "null5", lv->need_ItemID, lv->need_ItemNum);
    } else {
        const WingServerData* first = findWingData(kActivateWing);
        // Activation depends on the level of wing 1, not on anything of the artifact itself. The
        // button and null12 are opposites, so exactly one of them is asked to show.
        const bool can = first && first->level > kActivateLevel;
        wingui::setShown(page, "button_33", can);
        wingui::setShown(page, "null12", !can);
        for (const char* name : {"button_31", "null1", "GridBase1", "null3"})
            wingui::setShown(page, name, false);
    }
    // Runs last because it settles null3 for the selected gem, which the branch above may just
    // have hidden. It also refreshes the detail with the new gem levels.
    selectShenQiGem(m_selectShenQiGem);
}

// Remembers the slot, moves the selection frame onto it and fills the detail. The slot is stored
// unchecked, so updateShenQiGemData and onShenQiGemUp each test the range before indexing with it.
void CWingUI::selectShenQiGem(int slot) {
    m_selectShenQiGem = slot;
    UI* page = m_pages[WingPanelType_ShenQi];
    UI* mark = panelroot::child(page, SafeFormat("Bs%d", 21 + slot));
    UI* frame = panelroot::child(page, "ItemSelect21");
    if (mark && frame) {
        const eng::Point at = mark->getPosition();
        // Centres the frame on the mark by moving it back by half the size difference: a frame 80
        // wide on a mark 60 wide starts 10 to the left. The difference is halved as an integer, so
        // an odd one is rounded.
        frame->setPosition(at.x - static_cast<float>((frame->getWidth() - mark->getWidth()) / 2),
                           at.y - static_cast<float>((frame->getHeight() - mark->getHeight()) / 2), false);
    }
    updateShenQiGemData(slot);
}

void CWingUI::updateShenQiGemData(int slot) {
    UI* page = m_pages[WingPanelType_ShenQi];
    CHero* h = wingui::hero();
    if (!page || !h || slot < 0 || slot > 9) return;
    const int wingId = CChibangCfg::artifactWingId(h->getCamp());
    const WingBaseData* base = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!base) return;
    const WingServerData* owned = findWingData(wingId);
    const int v = owned ? owned->gemLevel[slot] : 0;
    // An empty slot borrows the level-1 row, so the detail shows the gem the player would get
    // first.
    const GemData* g = CGemCfg::instance()->getGemCfgData(base->baoshi[slot], v < 1 ? 1 : v);
    if (!g) return;
    wingui::putPicture(page->findUI("GridBase210"), "icon", 8, g->gem_icon);  // a full path already
    const int top = base->levelmax[slot];
    // An empty slot previews level 1 in red and offers button_43. A filled one shows its present
    // attributes in white, the next level's beside them, and offers button_32.
    if (v <= 0) {
        wingui::setText(page, "null8", CText::GetText(2834));
        wingui::setText(page, "null9", SafeFormat("<C=255,0,0>%s</C>", getGemDataSting(wingId, slot, 1)));
        wingui::setText(page, "nul13", std::string());
        wingui::setText(page, "null11", std::string());
        wingui::setShown(page, "button_43", true);
        wingui::setShown(page, "button_32", false);
    } else {
        wingui::setText(page, "null8", CText::GetText(2832));
        wingui::setText(page, "null9", SafeFormat("<C=255,255,255>%s</C>", getGemDataSting(wingId, slot, v)));
        // There is no next level to preview at the limit: with top 10, level 9 previews 10, while
        // level 10 clears both texts.
        if (v + 1 > top) {
            wingui::setText(page, "nul13", std::string());
            wingui::setText(page, "null11", std::string());
        } else {
            wingui::setText(page, "nul13", CText::GetText(2833));
            wingui::setText(page, "null11",
                            SafeFormat("<C=255,255,255>%s</C>", getGemDataSting(wingId, slot, v + 1)));
        }
        wingui::setShown(page, "button_43", false);
        wingui::setShown(page, "button_32", true);
    }
    // Has to come after the branch above, which shows one of the two buttons without looking at
    // the limit. Here a gem at its highest level hides both and shows null3 in place of the
    // material.
    if (v < top) {
        wingui::setShown(page, "GridBase2", true);
        wingui::setShown(page, "null7", true);
        wingui::setShown(page, "null3", false);
        materialCell(page, "GridBase2", "null7", g->need_ItemID, g->need_ItemNum);
    } else {
        for (const char* name : {"GridBase2", "button_32", "button_43", "null7"})
            wingui::setShown(page, name, false);
        wingui::setShown(page, "null3", true);
    }
}

// ---- callbacks ----

void onShenQiUp(UI*, void*) {
    CHero* h = wingui::hero();
    if (!h) return;
    CWingUI* w = CWingUI::Instace();
    const int wingId = CChibangCfg::artifactWingId(h->getCamp());
    pk::U2GS_WingsUpLevel ask;
    ask.wingId = w->getWingServerID(wingId);
    ask.Send();
    // Tells the level-up window which item this upgrade uses, read from the row of the level
    // currently held. It is skipped when the wing is not owned.
    if (const WingServerData* owned = w->findWingData(wingId))
        if (const WingLevelData* lv = CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, owned->level))
            CWingLevelUpUI::instance()->setNeedItemID(lv->need_ItemID);
}

void onShenQiGemUp(UI*, void*) {
    CHero* h = wingui::hero();
    if (!h) return;
    const int wingId = CChibangCfg::artifactWingId(h->getCamp());
    const WingBaseData* base = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    if (!base) return;
    CWingUI* w = CWingUI::Instace();
    const WingServerData* owned = w->findWingData(wingId);
    if (!owned) {
        wingui::tip(3110);
        return;
    }
    // The selected slot is checked before it indexes baoshi and gemLevel, and the check also
    // guarantees that it fits the one-byte field.
    const int slot = w->getSelectShenQiGem();
    if (slot < 0 || slot > 9) return;
    pk::U2GS_GemUpLevel ask;
    ask.wingId = owned->serverID;
    ask.gemIndex = static_cast<int8_t>(slot);
    ask.Send();
    // A negative gem level is read as 0 here, so the look-up never gets a level below the first
    // row used for an empty slot.
    if (const GemData* g =
            CGemCfg::instance()->getGemCfgData(base->baoshi[slot], std::max(owned->gemLevel[slot], 0)))
        CGemLevelUpUI::instance()->setNeedItemID(g->need_ItemID);
}

void onSelectShenQiGem(UI*, void* data) {
    CWingUI::Instace()->selectShenQiGem(wingui::dataInt(data));
}

// Sends the same request as onActiveWing, but takes the wing from the hero's camp, since the
// artifact is not what getSelectWing refers to.
void onActiveShenQi(UI*, void*) {
    CHero* h = wingui::hero();
    if (!h) return;
    pk::U2GS_ActiveWing ask;
    ask.wingDataId = static_cast<int8_t>(CChibangCfg::artifactWingId(h->getCamp()));
    ask.Send();
}
