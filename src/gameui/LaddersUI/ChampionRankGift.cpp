// The ladder's daily rank gift window and its table.
#include "gameui/LaddersUI/ChampionRankGift.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/BinTable.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace {

// Reads the daily rank gift table into bands of four items each and lays all of them out in the
// grid of one window. build reads the table before it calls Init, because Init ends by filling the
// grid from the bands. The window is then only shown and hidden, and its claim button sends a
// request with the hero's id without changing anything locally. GetRankGiftType searches the same
// bands for the one that covers a rank.
UI* plain(int w, int h) {
    return panelroot::plainWidget(std::string(), w, h, UIType_Plain);
}

}  // namespace

void CChampionRankGift::build() {
    InitFile("tiantipaihangGift");
    Init();
}

bool CChampionRankGift::InitFile(const char* group) {
    m_bands.clear();
    if (!group) return false;
    TTableGroup* g = BinTable::GetTalbeGroup(group);
    const TTable* table = g ? g->GetTable(group) : nullptr;
    if (!table) return false;
    // Table rows count from 1, so the last one is m_recordCount itself.
    for (int r = 1; r <= table->m_recordCount; ++r) {
        RankGiftType band;
        band.type = table->GetField(r, "type");
        band.rank = table->GetField(r, "rank");
        band.money = table->GetField(r, "money");
        band.experience = table->GetField(r, "experience");
        band.honor = table->GetField(r, "honor");
        for (int d = 0; d < 4; ++d) {
            RankGiftInfo item;
            item.itemId = table->GetField(r, SafeFormat("item%d", d));
            item.count = table->GetField(r, SafeFormat("count%d", d));
            item.bind = table->GetField(r, SafeFormat("bind%d", d));
            item.flash = table->GetField(r, SafeFormat("flash%d", d));
            band.items.push_back(item);
        }
        // Bands are keyed by type, so a later row with the same type replaces the earlier one.
        m_bands[band.type] = band;
    }
    return true;
}

void CChampionRankGift::Init() {
    m_initialised = true;
    // LoadGift adds new child widgets each time it runs, so returning here on a repeated call
    // keeps the cells from being filled twice.
    if (m_root) return;
    m_root = UIManager::Instance()->loadUIOrNull("meirijiangli.ui", true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    m_close = m_root->findUI("CloseButton1");
    if (m_close) m_close->setEvent(TEventType_TouchBegan, &gCloseChampionRankGift, nullptr);
    m_claim = m_root->findUI("button_31");
    if (m_claim) m_claim->setEvent(TEventType_TouchBegan, &gGetChampionRankGift, nullptr);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase22"));
    if (m_list) {
        m_list->SetScrollType(4);
        m_content = m_list->loadChild("meirijiangliList.ui");
        if (m_content) m_content->setPosition(0, -145);
    }
    LoadGift();
}

void CChampionRankGift::LoadGift() {
    if (!m_content) return;
    int n = 0;
    for (const auto& [type, band] : m_bands) {
        for (const RankGiftInfo& item : band.items) {
            // Counts before any skip, so an unknown item leaves its cell empty and does not shift
            // the rest. The third item of the second band is number 7 and uses GridBase7 with
            // lock16, as the locks count from 0.
            ++n;
            UI* cell = m_content->findUI(SafeFormat("GridBase%d", n));
            UI* lock = m_content->findUI(SafeFormat("lock1%d", n - 1));
            if (!cell) continue;
            UI* holder = plain(64, 64);
            if (!holder) return;
            cell->addChild(holder, 0);
            holder->setPosition(0, 0);
            const ItemData* row = ItemCfg::instance()->findItemDataByID(item.itemId);
            if (!row) {
                if (lock) lock->setVisible(false);
                continue;
            }
            cell->setTag(item.itemId);
            cell->setEvent(TEventType_TouchBegan, &OnShowItemTips, nullptr);
            holder->setImageByFullPath(itemrow::iconPathByFile(*row), false);
            // The icon lies over the cell and must let touches through, or the cell's tooltip
            // handler would not get them.
            holder->setIgnoreTouch(true);
            holder->Top();
            if (lock) {
                lock->setVisible(item.bind != 0);
                // Raised after the icon, which has just been put on top and would otherwise cover
                // the lock.
                if (item.bind) lock->Top();
                lock->setIgnoreTouch(true);
            }
            UI* count = plain(50, 25);
            if (!count) return;
            count->setIgnoreTouch(true);
            cell->addChild(count, 1);
            count->setPosition(cell->getWidth() - 40, 0);
            count->setText(SafeFormat("%d", item.count), 24);
            if (row->quality != 0) SetQualityAnim(cell, nullptr, row, 1, 1.0f, 1.0f);
        }
    }
}

void CChampionRankGift::ShowChampionRankGiftUI(bool show) {
    if (m_root) m_root->setVisible(show);
}

void CChampionRankGift::SendToGetGift() {
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersEveryDayGift ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

// Returns the first band, in order of type, whose rank limit is not below the given rank: with
// limits of 1, 10 and 100, rank 7 gets the band of 10. This needs limits that rise with type. A
// rank beyond every limit gives null. The pointer leads into m_bands and ends with the next
// InitFile or UnInit.
const CChampionRankGift::RankGiftType* CChampionRankGift::GetRankGiftType(int rank) const {
    for (const auto& [type, band] : m_bands)
        if (band.rank >= rank) return &band;
    return nullptr;
}

void CChampionRankGift::UnInit() {
    m_initialised = false;
    // With m_root null the next Init loads the layout and fills the grid again.
    m_root = m_claim = m_content = m_close = nullptr;
    m_list = nullptr;
    for (auto& [type, band] : m_bands) band.items.clear();
    m_bands.clear();
}

void gCloseChampionRankGift(UI*, void*) {
    CChampionRankGift::Instance()->ShowChampionRankGiftUI(false);
}

void gGetChampionRankGift(UI*, void*) {
    CChampionRankGift::Instance()->SendToGetGift();
}
