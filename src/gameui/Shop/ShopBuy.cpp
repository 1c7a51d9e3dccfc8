// The bazaar's buy dialog (count picker, total, confirmation) and the answer to a purchase,
// shared by the shop and the quick-buy prompt.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/Shop/Shop.h"
#include "graphics/Animation.h"

namespace {

// Carries a purchase from a clicked shop cell to its answer. The cell's OnBuyItem checks the hero
// and fills the shared CShopBuyItem dialog through SetData, which has to come before ShowBuyItem
// because the limit check and the texts read the copied entry. While the dialog is up, the
// picker's update callback keeps the count in m_request and the total in step. The buy button only
// opens a confirmation, and its Yes sends the request and hides the dialog. ShowBuyItemTips later
// turns the result code into tips, a page update or a refresh.
constexpr const char* kLayout = "ShopBuy1.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}
using panelroot::setShown;

void setLabel(UI* w, const std::string& text) {
    if (w) w->setText(text);
}
// A limitCount of 0 means no limit; with a limit of 5, a boughtCount of 5 or more counts as
// reached.
bool reachedLimit(const pk::BazzarItem& item) {
    return item.limitCount != 0 && item.boughtCount >= item.limitCount;
}

// The confirmation formats by page; the bound-gold page shares the gold one.
int confirmText(int pageType) {
    switch (pageType) {
        case ShopTagPagType_Honor:
            return 3271;
        case ShopTagPagType_Guild:
            return 3270;
        case ShopTagPagType_CrossServer:
            return 3302;
        default:
            return 3269;
    }
}

void onLackGoldAnswer(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CRechargeUI::instance()->ShowUI(true);
}

}  // namespace

void CShopBuyItem::init() {
    // Set even when the layout fails to load, so ShowBuyItem tests m_root instead and tries the
    // load again at the next call.
    m_initialised = true;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    m_itemName = m_root->findUI("ItemName");
    m_null1 = m_root->findUI("null1");
    m_null2 = m_root->findUI("null2");
    m_pic = m_root->findUI("pic");
    m_useGoldFrame = m_root->findUI("UseGoldFrame");
    m_useBindGoldFrame = m_root->findUI("UseBindGoldFrame");
    m_price = m_root->findUI("Price");
    m_num = m_root->findUI("Num");
    m_total = m_root->findUI("NumGridBase1");
    panelroot::bindTouch(m_root, "Button12", &gSendToBuyItem);
    for (const char* name : {"Button11", "CloseButton1"})
        panelroot::bindTouch(m_root, name, &gCloseShopBuyItemUI);
    m_picker = dynamic_cast<UIScroll*>(m_root->findUI("DialogBox31"));
    if (m_picker) {
        m_picker->setShowAddAndReduce(true);
        m_picker->setUpdateFunc(&gShopBuyItemScroll);
    }
}

// Copies both structures, so the caller's may be temporaries, as the request in OnBuyItem is.
// Where there is a picker, the count copied here lasts only until UpdateScroll replaces it.
void CShopBuyItem::SetData(pk::BazzarBuyRequest* request, pk::BazzarItem* item, int pageType) {
    if (!request || !item) return;
    m_request.bazaarItemId = request->bazaarItemId;
    m_request.reserved = request->reserved;
    m_request.count = request->count;
    m_item = *item;
    m_pageType = pageType;
}

void CShopBuyItem::ShowBuyItem(bool show) {
    // Checked only when showing, so hiding still works after the limit is reached.
    if (show && reachedLimit(m_item)) {
        tip(1837);
        return;
    }
    if (!m_root) init();
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) UpdateInfo();
}

void CShopBuyItem::UpdateInfo() {
    // Back to the picker's first position, a count of 1, so the number chosen for the previous
    // entry does not carry over.
    if (m_picker) m_picker->setCurrentNum(0);
    ShowXiangLiang(m_item.limitCount > 0);
    ShowItemInfo();
    UpdateScroll(0.f);
}

// Sets the picker's top and shows or hides the limit widgets. The picker counts from 0 while the
// purchase counts from 1, hence the - 1: with a limit of 10 and 3 bought, the top is 6, which
// UpdateScroll reads as 7 pieces. Without a limit the item row's maxAmount takes that place, and
// without a row the top stays 0, which leaves a count of 1.
void CShopBuyItem::ShowXiangLiang(bool show) {
    if (m_picker) {
        int most = 0;
        if (show) {
            most = m_item.limitCount - m_item.boughtCount - 1;
        } else if (const ItemData* row = ItemCfg::instance()->findItemDataByID(m_item.itemDataId)) {
            most = row->maxAmount - 1;
        }
        m_picker->setMaxNum(std::max(0, most));
    }
    setShown(m_useGoldFrame, show);
    setShown(m_useBindGoldFrame, show);
    setLabel(m_useBindGoldFrame, std::to_string(m_item.boughtCount));
}

void CShopBuyItem::ShowItemInfo() {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(m_item.itemDataId);
    if (!row || !m_pic || !currentHero()) return;
    m_pic->setImageByFullPath(itemrow::iconPathByFile(*row), false);
    setLabel(m_itemName, row->name);
    setLabel(m_price, std::to_string(m_item.price));
    if (m_null1) m_null1->setImage(shopCurrencyIcon(m_pageType), false);
    if (m_null2) m_null2->setImage(shopCurrencyIcon(m_pageType), false);
    if (row->quality != 0) SetQualityAnim(m_pic, nullptr, row, 1, 1.0f, 1.0f);
}

// Turns the picker position into the count, so position 3 at a price of 250 gives a count of 4 and
// a total of 1000. The count stored here is the one that SendToBuyItem finally sends.
void CShopBuyItem::UpdateScroll(float dt) {
    if (!m_picker || !currentHero()) return;
    const int count = m_picker->getCurrentNum() + 1;
    m_request.count = static_cast<int16_t>(count);
    setLabel(m_num, std::to_string(count));
    setLabel(m_total, std::to_string(static_cast<int>(m_item.price) * count));
    if (auto* anim = panelroot::childAs<UIAnimation>(m_pic, "qualityIcon"))
        if (Animation* a = anim->getAnimation()) a->update(dt);
}

void CShopBuyItem::ShowMessageBox() {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(m_item.itemDataId);
    if (!row) return;
    const int total = static_cast<int16_t>(m_item.price) * static_cast<int16_t>(m_request.count);
    // The page's format receives total, count and item name in this order, so every text
    // confirmText can choose must take them that way.
    const std::string body = SafeFormat(CText::GetText(confirmText(m_pageType)).c_str(), total,
                                        static_cast<int>(m_request.count), row->name);
    MessageBoxUI::UIMessageBox(CText::GetText(36), body, 3, &OnBtnToBuyItem, nullptr, nullptr, 34);
}

void CShopBuyItem::SendToBuyItem() {
    m_request.Send();
    ShowBuyItem(false);
}

// Forgets the widgets without deleting them. The null picker makes a late UpdateScroll return
// early, and the null root makes the next ShowBuyItem load the layout again.
void CShopBuyItem::UnInit() {
    m_initialised = false;
    m_root = m_itemName = m_null1 = m_null2 = m_pic = nullptr;
    m_useGoldFrame = m_useBindGoldFrame = m_price = m_num = m_total = nullptr;
    m_picker = nullptr;
}

void CShop::ShopItemList::OnBuyItem() {
    CHero* hero = currentHero();
    const ItemData* row = ItemCfg::instance()->findItemDataByID(item.itemDataId);
    if (!hero || !row) return;
    // itemsex 0 and 1 each reserve the item for heroes whose getSex is the same value; any other
    // itemsex passes both checks.
    if (hero->getSex() == 1 && row->itemsex == 0) {
        tip(3255);
        return;
    }
    if (hero->getSex() == 0 && row->itemsex == 1) {
        tip(3256);
        return;
    }
    pk::BazzarBuyRequest ask;
    ask.bazaarItemId = item.bazaarItemId;
    CShopBuyItem* dialog = CShopBuyItem::instance();
    dialog->SetData(&ask, &item, pageType);
    dialog->ShowBuyItem(true);
}

void CShop::ShowBuyItemTips(pk::BazzarBuyResult* result) {
    if (!result) return;
    CWaitingUI::instance()->Close();
    // The development run waits for this line.
    Log::GetInstance()->info_out("bazaar: purchase result %d, item %d x%d", static_cast<int>(result->result),
                                 static_cast<int>(result->itemDataId), static_cast<int>(result->count));
    switch (result->result) {
        case 0: {
            CBazzarItem::instance()->updateShowUI();
            const ItemData* row = ItemCfg::instance()->findItemDataByID(result->itemDataId);
            if (!row) return;
            // A moneyType outside the enum falls back to 0, so that the text number stays within
            // 1830 to 1835; honor, 3, gives 1833.
            const int currency =
                result->moneyType >= 0 && result->moneyType < ShopTagPagType_Count ? result->moneyType : 0;
            MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(1836).c_str(), row->name,
                                                                static_cast<int>(result->count), result->cost,
                                                                CText::GetText(1830 + currency)));
            UpdatePanel();
            return;
        }
        case -1:
            tip(625);
            SendToAllRefresh();
            return;
        case -2:
            tip(626);
            SendToAllRefresh();
            return;
        case -7:
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(691), 3, &onLackGoldAnswer, nullptr,
                                       nullptr, 0);
            tip(1057);
            return;
        default:
            break;
    }
    static const struct {
        int code, text;
    } kTexts[] = {{-3, 627},   {-4, 628},   {-5, 629},   {-6, 630},   {-8, 632},   {-11, 839},
                  {-12, 1800}, {-13, 1799}, {-14, 1818}, {-15, 1817}, {-16, 1819}, {-17, 3316}};
    // A code that is not in the table, such as -9, shows no tip; the log line above is then its
    // only record.
    for (const auto& row : kTexts)
        if (row.code == result->result) tip(row.text);
}

void gSendToBuyItem(UI*, void*) {
    CShopBuyItem::instance()->ShowMessageBox();
}

void gCloseShopBuyItemUI(UI*, void*) {
    CShopBuyItem::instance()->ShowBuyItem(false);
}

bool gShopBuyItemScroll(UI*, float dt) {
    // Never builds the dialog: an old root's frame may run after the teardown.
    CShopBuyItem::object().UpdateScroll(dt);
    return false;
}

void OnBtnToBuyItem(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CShopBuyItem::instance()->SendToBuyItem();
}
