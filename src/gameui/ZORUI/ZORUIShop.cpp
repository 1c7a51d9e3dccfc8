// The companion window's shop page: the offers the server rolled, the two featured items, the
// next roll time and the shop's timers (counted down by the frame).
#include <ctime>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/ShopCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"

namespace {

// Decides the icon folder in updateZORShop; type 15 is also swapped there for the variant of the
// hero's camp.
bool isEquipment(const ItemData& row) {
    return row.itemType == 15 || row.itemType == 16 || row.itemType == 17;
}

// Counts from local midnight in the device's time zone: 01:30:05 gives 5405.
int secondsOfDay(double timestamp) {
    const std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
}

}  // namespace

// Expects the four times in ascending seconds of the day. With 32400, 43200, 64800 and 75600, a
// now of 50000 gives 64800, and exactly 43200 also gives 64800. Before the first or from the last
// time on, no interval matches and the first time is returned, which late in the day means
// tomorrow's.
int ZORUI::nextRollTime(int now, const int rollTimes[4]) {
    for (int k = 0; k < 3; ++k)
        if (now >= rollTimes[k] && now < rollTimes[k + 1]) return rollTimes[k + 1];
    return rollTimes[0];
}

void ZORUI::isOpenZORShop(bool open) {
    // The server's feature switch shows or hides the shop page's tab.
    if (UI* tab = m_root ? m_root->findUI("PageButton22") : nullptr) tab->setVisible(open);
}

// The timers, counts and gifts are stored before the page is checked, so they are current even
// when nothing can be drawn.
void ZORUI::updateZORShop(pk::GS2U_LuckyDrawInfo* info) {
    if (!info) return;
    m_shopTime[0] = static_cast<float>(info->shopTime1);
    m_shopTime[1] = static_cast<float>(info->shopTime2);
    m_shopTime[2] = static_cast<float>(info->shopTime3);
    m_freeUsedCount = info->freeUsedCount;
    m_refreshCount = info->refreshCount;
    m_gifts = info->gifts;
    // Assumes everything is sold; an offer with at least one left resets it to 0 below. An empty
    // offer list therefore leaves it at 1.
    m_isBuyOver = 1;
    GlobalData* consts = GlobalSetup::instance()->geGlobalSetupData();
    CHero* hero = currentHero();
    UI* page = m_pages[ZOR_PAGE_SHOP];
    if (!consts || !hero || !page) return;

    const int featured[2] = {consts->petShopItem1, consts->petShopItem2};
    for (int n = 1; n <= 2; ++n) {
        UI* grid = page->findUI("grid" + std::to_string(n));
        const ItemData* row = ItemCfg::instance()->findItemDataByID(featured[n - 1]);
        if (!grid || !row) continue;
        // The earlier icon is found by its name and removed, so repeated messages do not stack
        // icons.
        if (UI* old = grid->findUI("icon")) grid->removeChild(old, true);
        // Eight less than the grid, placed at 4,4, leaves a border of 4 on each side: a grid of 72
        // gets an icon of 64.
        UI* icon = zorui::plainWidget("icon", grid->getWidth() - 8, grid->getHeight() - 8, UIType_Plain);
        if (!icon) continue;
        icon->setIgnoreTouch(true);
        grid->addChild(icon, 0);
        icon->setPosition(4, 4);
        const ItemData* shown = row;
        if (isEquipment(*row)) {
            // The lookup can give null; the grid then gets no picture and no quality animation.
            if (row->itemType == 15)
                shown = TackEquipChangeCfg::Instance()->campVariant(*row, hero->getCamp());
            if (shown) icon->setImageByFullPath("Icon/EquipmentIcon/" + shown->iconFile, false);
        } else {
            icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, false);
        }
        // The handler receives the table row itself; const is cast away because event data is a
        // plain void pointer.
        grid->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(shown));
        if (shown) SetQualityAnim(grid, nullptr, shown, 1, 1.0f, 1.0f);
    }

    const int rolls[4] = {consts->shopTime1, consts->shopTime2, consts->shopTime3, consts->shopTime4};
    // The server's clock is used, so a wrong device clock does not shift the roll shown.
    const int next = nextRollTime(secondsOfDay(Session::get().serverTime()), rolls);
    // Split into hours and minutes: 45000 gives 12 and 30.
    zorui::setText(page, "shuaxintime",
                   SafeFormat(CText::GetText(2899).c_str(), next / 3600, next % 3600 / 60));
    zorui::setText(page, "null6", CUtil::bigNumberToSimple2(CLanguagePrice::instance()->GetPriceById(7)));

    auto* list = dynamic_cast<UIScrollView*>(page->findUI("list"));
    const auto& offers = info->shopItems;
    // With an unchanged number of offers the cells are refilled in place, which leaves the list's
    // scroll position alone. Another number rebuilds them and returns the list to its start.
    if (m_shopCells.size() == offers.size()) {
        for (size_t i = 0; i < offers.size(); ++i) {
            m_shopCells[i]->setData(static_cast<int>(i), offers[i].shopRowId);
            m_shopCells[i]->setIsBuyed(offers[i].left < 1);
            if (offers[i].left >= 1) m_isBuyOver = 0;
        }
    } else {
        // The window owns the cell objects and deletes them itself.
        for (CZORShopItem* cell : m_shopCells) delete cell;
        m_shopCells.clear();
        if (list) {
            list->removeAllChildrenWithCleanup(true);
            list->resetStartPos();
        }
        for (size_t k = 0; k < offers.size(); ++k) {
            auto* cell = new CZORShopItem();
            if (UI* root = cell->getRoot()) {
                // A root 90 high puts the cells at -20, 80, 180 and so on.
                root->setPosition(10, (root->getHeight() + 10) * static_cast<int>(k) - 20);
                // The root may already hang under another parent, so it is detached before the
                // list takes it; false skips the cleanup, as it is used again at once.
                if (root->getParent()) root->getParent()->removeChild(root, false);
                root->setLevel(1);
                if (list) list->addChild(root);
            }
            cell->setData(static_cast<int>(k), offers[k].shopRowId);
            cell->setIsBuyed(offers[k].left < 1);
            m_shopCells.push_back(cell);
            if (offers[k].left >= 1) m_isBuyOver = 0;
        }
    }
    const bool noted = Variant::instance()->getPlayerVariantFlag(52, 18) != 0;
    zorui::setShown(page, "zor_shoptxt21", noted);
    zorui::setShown(page, "zor_shoptxt61", !noted);
}
