/*
 * Draws the raising window of one wing and sends the raise request. Show stores the wing id and
 * redraws through updateUI, whose parts read the owned wing and the tables afresh. A click sends
 * the wing's server id and stores the id of the needed material, which the result handler reads
 * when material is lacking. That answer redraws the whole window, while a change in the bag
 * redraws just the material cell. init loads the root widget, so it has to run before anything can
 * be drawn.
 */
#include "gameui/WingGem/WingLevelUpUI.h"

#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/Events/ModelEvents.h"
#include "common/WingCfg.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"

namespace {

using panelroot::setShown;

// The values one column of the window shows.
struct Column {
    // The zeros are what both columns show for a wing the hero does not own.
    int hp = 0, atk = 0, mAtk = 0, def = 0, mDef = 0, critical = 0, tenacity = 0;
    float water = 0, flame = 0, thunder = 0, wind = 0, soil = 0, scale = 0;
};

Column columnOf(const WingLevelData* row) {
    Column c;
    if (!row) return c;
    c.hp = row->hp;
    c.atk = row->atk;
    c.mAtk = row->mAtk;
    c.def = row->def;
    c.mDef = row->mDef;
    c.critical = row->criticalValue;
    c.tenacity = row->tenacity;
    c.water = static_cast<float>(row->water);
    c.flame = static_cast<float>(row->flame);
    c.thunder = static_cast<float>(row->tunder);
    c.wind = static_cast<float>(row->wind);
    c.soil = static_cast<float>(row->soil);
    c.scale = row->showscale;
    return c;
}

// The suffix picks the column: "SM" with "1" is the current hp, with "2" the hp after the next
// stage.
void writeColumn(UI* root, const Column& c, const char* suffix) {
    auto put = [&](const char* name, int v) {
        root->SetSubValue(std::string(name) + suffix, std::to_string(v));
    };
    // The cast cuts the fraction off, so 12.9 is shown as 12.
    auto putF = [&](const char* name, float v) { put(name, static_cast<int>(v)); };
    put("SM", c.hp);
    put("WG", c.atk);
    put("NG", c.mAtk);
    put("WF", c.def);
    put("NF", c.mDef);
    put("BJ", c.critical);
    put("RX", c.tenacity);
    putF("SLGJ", c.water);
    putF("HLGJ", c.flame);
    putF("LLGJ", c.thunder);
    putF("FLGJ", c.wind);
    putF("TLGJ", c.soil);
    // The defence against an element is the value of the element before it in the cycle
    // soil, water, flame, thunder, wind.
    putF("SLFY", c.soil);
    putF("HLFY", c.water);
    putF("LLFY", c.flame);
    putF("FLFY", c.thunder);
    putF("TLFY", c.wind);
    // The scale is shown as a percentage: 1.25 becomes 125.
    put("TMDX", static_cast<int>(c.scale * 100.0f));
}

const WingLevelData* levelRow(int wingId, int level) {
    return CChibangLevelCfg::instance()->getWingLevelCfgData(wingId, level);
}

}  // namespace

// updateGem hands the vector's storage to the gem cells, which keep pointers into it. The ten
// records are therefore made once here; growing the vector later could move them away from under
// the cells.
CWingLevelUpUI::CWingLevelUpUI() : m_gemArgs(10) {}

CWingLevelUpUI::~CWingLevelUpUI() = default;

const GemTipsArg* CWingLevelUpUI::gemTipsArg(int slot) const {
    return slot >= 0 && slot < 10 ? &m_gemArgs[slot] : nullptr;
}

namespace {

// The bag's amounts changed: the wing level-up window follows the bag, shown or not (subscribed while built).
void onWingLevelItemsChanged() {
    // The bag can change while the window is not built, hence the isInited test before drawing.
    if (CWingLevelUpUI* levelUp = &CWingLevelUpUI::object(); levelUp->isInited()) levelUp->updateItem();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CWingLevelUpUI::init() {
    g_listening.add(modelevents::itemsChanged(), &onWingLevelItemsChanged);
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYSJMain2.ui", true, 0);
    if (m_rootUI) {
        panelroot::bindTouch(m_rootUI, "CloseButton1", &onCloseWingLevelUp);
        panelroot::bindTouch(m_rootUI, "button_31", &onWingLevelUp);
        panelroot::bindTouch(m_rootUI, "button_32", &onWingLevelUpAuto);
        m_rootUI->setVisible(false);
    }
    m_wingID = 0;
    m_needItemID = 0;
    m_initialised = true;
}

void CWingLevelUpUI::unInit() {
    // Unsubscribing comes with the teardown, so a later bag change no longer reaches this window
    // and the next init does not add a second subscription.
    g_listening.clear();
    m_initialised = false;
}

void CWingLevelUpUI::Show(bool show, int wingId) {
    if (m_rootUI) m_rootUI->setVisible(show);
    // The id must be stored before updateUI, because every part of the redraw looks the wing up by
    // it.
    m_wingID = wingId;
    if (show)
        updateUI();
    else
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    // Runs on showing as well as hiding, so gem tips opened for another wing do not stay over this
    // one.
    onCloseGemTips(nullptr, nullptr);
}

void CWingLevelUpUI::updateUI() {
    updateAnimation();
    updateGem();
    updateWingData();
    updateItem();
}

void CWingLevelUpUI::updateAnimation() {
    if (!m_rootUI) return;
    // Both start at -1, which heroPreview takes as no wing layer and no scale of its own; a wing
    // without a table row is previewed that way.
    int sprite = -1;
    float scale = -1.f;
    if (const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID)) {
        sprite =
            CWingUI::Instace()->isWingMax(m_wingID) ? wing->chibang_baoshiwaiguan : wing->chibang_waiguan;
        const WingServerData* owned = winggem::ownedWing(m_wingID);
        const WingLevelData* row = owned ? levelRow(m_wingID, owned->level) : nullptr;
        // A wing that is not owned, or has no level row, is shown at its plain size.
        scale = row ? row->showscale : 1.f;
    }
    winggem::heroPreview(m_rootUI->findUI("null3"), sprite, scale, true);
}

void CWingLevelUpUI::updateGem() {
    winggem::drawGemSlots(m_rootUI, m_wingID, m_gemArgs.data());
}

void CWingLevelUpUI::updateWingData() {
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(m_wingID);
    if (!m_rootUI || !wing) return;
    const WingServerData* owned = winggem::ownedWing(m_wingID);
    const int level = owned ? owned->level : 0;
    const WingLevelData* cur = owned ? levelRow(m_wingID, level) : nullptr;
    Column now, next;
    // The points are the level row's plus those of the gems in the ten slots. They stay 0 without
    // a level row, even if gems are set.
    int points = 0;
    if (owned) {
        now = columnOf(cur);
        if (cur) {
            points = cur->pointFactor;
            for (int i = 0; i < 10; ++i)
                if (const GemData* g = winggem::slotGem(wing, i, owned->gemLevel[i]))
                    points += g->pointFactor;
        }
        // The next column is star 0 of the next stage.
        const WingLevelData* up = levelRow(m_wingID, (level / 100) * 100 + 100);
        // Level 237 looks up 300, so the column compares with the next stage and not with the next
        // star. Past the last stage there is no such row, and the current values are repeated.
        next = columnOf(up ? up : cur);
    }
    writeColumn(m_rootUI, now, "1");
    writeColumn(m_rootUI, next, "2");
    m_rootUI->SetSubValue("zhandouli", std::to_string(points));

    // At the maximum level the material cell, its count and the raise button give way to "null4".
    const bool below = level < wing->ambit_max;
    setShown(m_rootUI, "null4", !below);
    for (const char* name : {"GridBase2", "CLnaem1", "button_31"}) setShown(m_rootUI, name, below);

    // The last two digits of the level are the stars and the rest is the stage: 237 is stage 2
    // with 7 stars.
    const int stars = level % 100;
    const int frames = cur ? cur->star_Num : 0;
    for (int j = 0; j < 10; ++j) {
        // The frames show how many stars the stage can hold, taken from the level row, while the
        // stars show how many are reached.
        if (UI* f = m_rootUI->findUI("zor_lv" + std::to_string(j + 1))) f->setVisible(j < frames);
        if (UI* s = m_rootUI->findUI("Tittle_star" + std::to_string(j + 1))) {
            s->setVisible(j < stars);
            if (j < stars) s->setZoomOut(2);
        }
    }
    if (UI* name = m_rootUI->findUI("ZOR_Name")) name->setText(wing->chibangName);
    if (UI* stage = m_rootUI->findUI("null2")) stage->setText(winggem::stageText(owned));
}

void CWingLevelUpUI::updateItem() {
    if (!m_rootUI) return;
    const WingServerData* owned = winggem::ownedWing(m_wingID);
    const WingLevelData* cur = owned ? levelRow(m_wingID, owned->level) : nullptr;
    if (!cur) return;
    UI* cell = m_rootUI->findUI("GridBase2");
    UI* count = m_rootUI->findUI("CLnaem1");
    // The cell and count are emptied when the item has no row, or the material of the wing drawn
    // before would stay visible.
    if (!winggem::drawMaterial(cell, count, cur->need_ItemID, cur->need_ItemNum)) {
        if (cell) cell->removeAllChildrenWithCleanup(true);
        if (count) count->setText(std::string());
    }
}

void onCloseWingLevelUp(UI*, void*) {
    CWingLevelUpUI::instance()->Show(false, 0);
}

void onWingLevelUp(UI*, void*) {
    CWingLevelUpUI* w = CWingLevelUpUI::instance();
    const int wingId = w->getWingID();
    // Level, material and money are the server's to judge.
    pk::U2GS_WingsUpLevel req;
    req.wingId = winggem::wingServerID(wingId);
    req.Send();
    // The result carries no item id, so the material is remembered here for the quick-buy that
    // result -3 opens. It is read from the level the wing has at the click, before the answer can
    // change it.
    if (const WingServerData* owned = winggem::ownedWing(wingId))
        if (const WingLevelData* row = levelRow(wingId, owned->level)) w->setNeedItemID(row->need_ItemID);
}

void onWingLevelUpAuto(UI*, void*) {
    // Automatic raising is not offered: the button is there and does nothing.
}
