// The experience recovery page, its lost-experience rows and its messages.
#include "gameui/WelfareUI/Exppool.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/WelfareUI/RechargeGiftUI.h"
#include "protocol/player.h"

namespace {

using panelroot::intData;

// Fills the page from a pool-values message and turns a click on one of its four buttons into a
// confirmed draw request. A way, 0 to 3, ties the steps together: it is the button's tag, the
// index into m_price and the draw type sent back. ShowMainUI stores both pools before UpdateExpUI
// writes the texts, prices and rows, and SendToGetExp later works from those stored values. Init
// has to have built the page first, since ShowMainUI does nothing without a root.
constexpr const char* kHelpFile = "jingyanzhaohui2.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

std::string part(int number, int unitText) {
    return SafeFormat("<C=0,255,0>%d%s</C>", number, CText::GetText(unitText));
}

}  // namespace

// ---- a lost-experience row ----

CExpInfoList::~CExpInfoList() {
    // Init took a reference of its own, so the widget is still valid here even if the list has
    // already dropped it; the parent check covers that case.
    if (m_pRoot) {
        if (m_pRoot->getParent()) m_pRoot->removeFromParentAndCleanup(true);
        m_pRoot->release();
    }
}

void CExpInfoList::Init() {
    m_pRoot = getUI("jingyanzhaohui1.ui");
    if (!m_pRoot) return;
    m_pRoot->retain();
    if (UI* panel = m_pRoot->findUI("panel_21")) m_pRoot->setSize(panel->getWidth(), panel->getHeight());
    m_pName = m_pRoot->findUI("name");
    m_pExp = m_pRoot->findUI("exp");
}

void CExpInfoList::setData(int textId, int amount) {
    if (m_pName) m_pName->setText(CText::GetText(textId));
    if (m_pExp) m_pExp->setText(SafeFormat("%d", amount));
}

// ---- the page ----

UI* CExppool::getUI() {
    if (!m_pRoot) Init();
    return m_pRoot;
}

void CExppool::Init() {
    m_pRoot = CRechargeGiftItem::getUI("jingyanzhaohui.ui");
    if (!m_pRoot) return;
    m_pRoot->retain();
    m_pRoot->setVisible(false);
    // Buttons button_31 to button_34 carry tags 0 to 3, which gExpPoolBtn reads back as the way.
    for (int way = 0; way < 4; ++way) {
        panelroot::bindTagged(m_pRoot, SafeFormat("button_3%d", way + 1), &CExppool::gExpPoolBtn, way,
                              TEventType_TouchBegan);
    }
    if (UI* help = m_pRoot->findUI("help1")) {
        help->setEvent(TEventType_TouchEnded, &CExppool::OnBtnOpenHelpUI, nullptr);
        // Tag 1 means open and tag 0 close: OnBtnOpenHelpUI serves both this button and the help
        // window's own close button.
        help->setTag(1);
    }
    m_pTime = m_pRoot->findUI("time");
    m_pExp = m_pRoot->findUI("exp");
    m_pPool2 = m_pRoot->findUI("null7");
    m_bInit = true;
    m_pool1 = m_pool2 = 0;
}

void CExppool::UnInit() {
    m_bInit = false;
    m_pool1 = m_pool2 = 0;
    ReleaseList();
    if (m_pRoot) {
        if (m_pRoot->getParent()) m_pRoot->removeFromParentAndCleanup(true);
        m_pRoot->release();
    }
    m_pRoot = m_pTime = m_pExp = m_pPool2 = nullptr;
}

void CExppool::SendToOpenUI() {
    pk::U2GS_GetExpPoolValue().Send();
}

void CExppool::ShowMainUI(bool show, const pk::GS2U_ExpPoolValue* values) {
    if (!m_pRoot) return;
    if (!show) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
        return;
    }
    if (!values) return;
    m_pRoot->setVisible(true);
    m_pool1 = values->firstPool;
    m_pool2 = values->secondPool;
    UpdateExpUI(values);
}

// Takes each unit from what the larger one left and stops once nothing remains. 90061 gives 1 day,
// leaving 3661, then 1 hour, 1 minute and 1 second; 3605 gives 1 hour, 0 minutes and 5 seconds.
// Zero is handled first, as the steps below would leave the text empty.
std::string CExppool::durationText(int seconds) {
    if (seconds == 0) return SafeFormat("%d%s", 0, CText::GetText(1678));
    std::string text;
    int rest = seconds;
    if (seconds > 86400) {
        text += part(seconds / 86400, 114);
        rest = seconds % 86400;
    }
    if (rest > 0) {
        text += part(rest / 3600, 115);
        rest %= 3600;
        if (rest > 0) {
            text += part(rest / 60, 116);
            rest %= 60;
            if (rest > 0) text += part(rest, 1678);
        }
    }
    return text;
}

void CExppool::UpdateExpUI(const pk::GS2U_ExpPoolValue* v) {
    if (!v || !m_pRoot) return;
    // m_pTime shows the first pool's amount, while the duration goes to m_pExp.
    if (m_pTime && v->firstPool > 0) m_pTime->setText(SafeFormat("%d", v->firstPool));
    if (m_pExp) m_pExp->setText(durationText(v->poolSeconds));
    if (m_pPool2 && v->secondPool != 0) m_pPool2->setText(SafeFormat("%d", v->secondPool));
    CHero* hero = currentHero();
    // Worked out wide: both amounts of each come from the server.
    const long long money = hero ? static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded() : 0;
    const long long gold = hero ? static_cast<long long>(hero->getgold()) + hero->getgoldBinded() : 0;
    const struct {
        const char* priceName;
        const char* amountName;
        int price;
        int amount;
        bool gold;
    } ways[4] = {{"money", "null13", v->moneyPrice, v->moneyGain, false},
                 {"gold", "null14", v->goldPrice, v->goldGain, true},
                 {"money1", "null15", v->secondMoneyPrice, v->secondMoneyGain, false},
                 {"gold1", "null16", v->secondGoldPrice, v->secondGoldGain, true}};
    // A way with a missing widget or a negative amount is skipped and keeps its earlier price and
    // texts.
    for (int w = 0; w < 4; ++w) {
        UI* price = m_pRoot->findUI(ways[w].priceName);
        UI* amount = m_pRoot->findUI(ways[w].amountName);
        if (!price || !amount || ways[w].amount < 0) continue;
        m_price[w] = ways[w].price;
        // Bound and unbound funds count together: 300 plus 200 bound against a price of 500 shows
        // green, against 501 red.
        const long long have = ways[w].gold ? gold : money;
        price->setText(
            SafeFormat(have < ways[w].price ? "<C=255,0,0>%d</C>" : "<C=0,255,0>%d</C>", ways[w].price));
        amount->setText(SafeFormat("%d", ways[w].amount));
    }
    UI* list = m_pRoot->findUI("null8");
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    if (auto* scroll = dynamic_cast<UIScrollView*>(list)) {
        scroll->SetScrollType(4);
        scroll->resetStartPos();
    }
    // The rows are deleted after the list has let go of their widgets; the rows' own references
    // kept those alive until here.
    ReleaseList();
    int count = 0;
    const int lost[6] = {v->sourceCount1, v->sourceCount2, v->sourceCount3,
                         v->sourceCount4, v->sourceCount5, v->sourceCount6};
    // Row k takes text 2622 + k, so the fourth count uses 2625; counts of 0 or less get no row,
    // and the rows that do appear close up without gaps.
    for (int k = 0; k < 6; ++k)
        if (lost[k] > 0) setExpFindList(list, count, 5, -30, 2622 + k, lost[k]);
}

void CExppool::setExpFindList(UI* list, int& count, int, int, int textId, int amount) {
    if (!list || amount == 0) return;
    auto* row = new CExpInfoList();
    row->Init();
    row->setData(textId, amount);
    if (UI* r = row->root()) {
        // Rows stack down from the top with 2 between them: in a list 300 high with rows 40 high,
        // the first sits at y 258 and the second at 216.
        r->setPosition(5, list->getHeight() - (count + 1) * (r->getHeight() + 2));
        list->addChild(r);
    }
    m_rows.push_back(row);
    ++count;
}

void CExppool::ReleaseList() {
    for (CExpInfoList* row : m_rows) delete row;
    m_rows.clear();
}

void CExppool::SendToGetExp(int way) {
    if (way < 0 || way > 3) return;
    if (m_pool1 <= 0 && m_pool2 <= 0) {
        tip(2021);
        return;
    }
    // Ways 0 and 1 draw on the first pool, 2 and 3 on the second, so one empty pool refuses its
    // own two buttons and leaves the others working.
    const int pool = way < 2 ? m_pool1 : m_pool2;
    if (pool == 0) {
        tip(2021);
        return;
    }
    const bool money = way == ExppoolType_Money1 || way == ExppoolType_Money2;
    const std::string text = SafeFormat(CText::GetText(money ? 2684 : 2685).c_str(), m_price[way]);
    // Nothing is sent yet: the way travels inside the data pointer itself, with no memory behind
    // it, and comes back to SendToServerGetExp with the answer.
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &SendToServerGetExp, nullptr,
                               intData(way), 34);
}

void CExppool::gExpPoolBtn(UI* button, void*) {
    if (button) object().SendToGetExp(button->getTag());
}

void CExppool::OnBtnOpenHelpUI(UI* button, void*) {
    if (!button) return;
    UIManager* ui = UIManager::Instance();
    UI* help = ui->findUI(kHelpFile);
    if (!help) help = ui->loadUI(kHelpFile, true, 0);
    if (!help) return;
    help->setVisible(button->getTag() != 0);
    if (UI* close = help->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &CExppool::OnBtnOpenHelpUI, nullptr);
        close->setTag(0);
    }
}

void SendToServerGetExp(enMSG answer, void*, void* way) {
    if (answer != enMSG_Yes) return;
    pk::GS2U_DrawExpPoolValue msg{};
    // Undoes the packing done by SendToGetExp: the pointer's value is the way, so it must not be
    // dereferenced.
    msg.drawType = static_cast<int32_t>(reinterpret_cast<intptr_t>(way));
    msg.Send();
}

void pk::OnGS2U_ExpPoolValue(pk::GS2U_ExpPoolValue* msg) {
    if (msg) CExppool::object().ShowMainUI(true, msg);
}

void pk::OnGS2U_OpenPoolExp(pk::GS2U_OpenPoolExp*) {
    CIconRemindPage::instance()->addIcon(Icon_ExpPool, nullptr);
}

void pk::OnGS2U_DrawPoolExpResult(pk::GS2U_DrawPoolExpResult* msg) {
    if (!msg) return;
    static const struct {
        int result;
        int text;
    } kTips[] = {{0, 2035}, {-1, 2634}, {-2, 2635}, {-3, 2636}, {-4, 2637}};
    // A result that is not in the table, such as 1, shows no tip.
    for (const auto& t : kTips)
        if (t.result == msg->result) tip(t.text);
}
