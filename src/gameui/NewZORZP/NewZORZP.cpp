// The companion wheel window, its cells and exchange slots, and its message handlers.
#include "gameui/NewZORZP/NewZORZP.h"

#include <algorithm>
#include <cmath>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/FlySFX/FlySFX.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/NewZORZP/NewZORZPCfg.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORGift/ZORGift.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"

namespace {

constexpr const char* kLayout = "ZOR_ZP2.ui";
constexpr const char* kHelpLayout = "ZOR_Zpsm.ui";
constexpr const char* kTickSound = "Music/zp_yp.spd";
constexpr const char* kStopSound = "Music/zp_zong.spd";
constexpr float kPi = 3.14159265358979f;
constexpr float kTurn = 2.f * kPi;
// The tick of a ten-times whirl plays once per cell passed, not every frame.
constexpr float kCellAngle = kTurn / CNewZORZP::kCells;
// The slowest start-up or slow-down step still lets the stop test see every cell.
constexpr float kMaxStep = kCellAngle * 0.9f;
constexpr int kSpriteKindSfx3 = 24;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

void tipText(int n) {
    tip(CText::GetText(n));
}

// Price of a row, or the fallback when the table answers -1. A price of 0 is a real one and is
// returned as it is.
int priceOr(int id, int fallback) {
    const int p = CLanguagePrice::instance()->GetPriceById(id);
    return p == -1 ? fallback : p;
}

// The item with its count and quality in a wheel cell or an exchange slot.
void showItemInCell(UI* cellWidget, const ItemData* item, int count) {
    if (!cellWidget || !item) return;
    // The picture's folder follows from its file name: "eq_01.png" is looked up under
    // Icon/EquipmentIcon/, a name without "eq" under Icon/ItemIcon/.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    // The child is made with its real picture: a made-up name would be looked up as a file.
    UI* image =
        cellWidget->setSubImage(1, (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile);
    if (!image) return;
    // Drops the count label of an earlier refresh, which would otherwise lie under the new one.
    image->removeAllChildrenWithCleanup(true);
    image->setIgnoreTouch(false);
    // Centres the picture: in a cell 80 wide, an image 64 wide starts at x = 8.
    image->setPosition((cellWidget->getWidth() - image->getWidth()) / 2.f,
                       (cellWidget->getHeight() - image->getHeight()) / 2.f);
    // The touch handler gets the item row itself, so the row has to live as long as the picture
    // can be tapped.
    image->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    if (UIText* text =
            UIText::initUITextWithString(SafeFormat("%d", count), 18.f, eng::Size(0, 0), 68, false)) {
        text->setIgnoreTouch(true);
        image->addChild(text);
        // Right-aligned along the bottom edge: a label 18 wide on a picture 64 wide starts at x =
        // 46, so longer counts grow to the left.
        text->setPosition(static_cast<float>(image->getWidth() - text->getWidth()), 0.f);
    }
    SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
}

// Origin of the widget's global rectangle, not its centre. A missing widget gives (0, 0), so the
// flying effects can be started without a test.
eng::Point screenPos(UI* w) {
    if (!w) return eng::Point(0, 0);
    const eng::Rect r = w->getGlobalRect();
    return eng::Point(r.origin.x, r.origin.y);
}

// The tag is what CNewZORZPBtnFun switches on, so both sides have to change together.
void bindButton(UI* root, const char* name, int tag, TEventType event = TEventType_TouchEnded) {
    panelroot::bindTagged(root, name, &CNewZORZPBtnFun, tag, event);
}

// Turns a server result into its tip text. The code is negated to index the table: with
// kExchangeTexts, -2 gives entry 2, text 2916. A positive code, one below -4 or a 0 entry shows as
// "Error:" with the number.
std::string resultText(int code, const int (&texts)[5]) {
    // Codes 0 to -4 by table; a 0 entry means "no text".
    if (code <= 0 && code >= -4 && texts[-code] != 0) return CText::GetText(texts[-code]);
    return SafeFormat("Error:%d", code);
}

}  // namespace

// Orders the wheel by position, so that after sorting the list index is also the cell index.
bool gSortWheelCell(const pk::wheel& a, const pk::wheel& b) {
    return a.position < b.position;
}

// ---- exchange slots ----

void NewZORZPExchange::Init(int i) {
    // Slots count from 0 and widgets from 1: slot 0 takes GridBase01, button11, zorshop21 and
    // null01. If the layout is not found the slot stays unbound.
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!root) return;
    index = i;
    const int n = i + 1;
    cell = root->findUI(SafeFormat("GridBase0%d", n));
    // The button keeps this slot's address, so a slot must not move in memory; the window resets
    // its slots in place for that reason.
    panelroot::bindTouch(root, SafeFormat("button1%d", n), &NewZORZPExchangeBtn, this);
    exchangedMark = root->findUI(SafeFormat("zorshop2%d", n));
    if (exchangedMark) exchangedMark->setIgnoreTouch(true);
    priceLabel = root->findUI(SafeFormat("null0%d", n));
}

void NewZORZPExchange::UpdateInfo() {
    // Item 0 means that no offer has arrived yet. Without an item row the widgets keep what they
    // showed.
    const ItemData* data = item ? ItemCfg::instance()->findItemDataByID(item) : nullptr;
    if (!data) return;
    if (exchangedMark) exchangedMark->setVisible(exchanged);
    showItemInCell(cell, data, count);
    if (priceLabel) priceLabel->setText(SafeFormat("%d", price));
}

void NewZORZPExchange::Send() {
    pk::U2GS_WheelExchange m;
    // The server counts the entries from 1. Item and price are not sent, just the entry.
    m.entry = index + 1;
    m.Send();
}

void NewZORZPExchange::NewZORZPExchangeBtn(UI*, void* p) {
    auto* slot = static_cast<NewZORZPExchange*>(p);
    // While a draw is running the exchange is refused with a tip, as the window's other buttons
    // are.
    if (CNewZORZP::object().isBusy()) return tipText(2919);
    const ItemData* data = slot ? ItemCfg::instance()->findItemDataByID(slot->item) : nullptr;
    if (!data) return;
    std::string name = data->name;
    // The name is wrapped in its quality colour for the rich text of the question; without a
    // colour row it stays plain.
    if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(data->quality))
        name = SafeFormat("<C=%d,%d,%d>%s</C>", c->red, c->green, c->blue, data->name);
    // The slot travels through the message box to SendToExchangeItem, which sends the request when
    // the answer is yes.
    MessageBoxUI::UIMessageBox(CText::GetText(36),
                               SafeFormat(CText::GetText(2911).c_str(), slot->price, name),
                               MessageBoxUI::kYesNo, &SendToExchangeItem, slot, nullptr, 34);
}

void SendToExchangeItem(enMSG answer, void* slot, void*) {
    if (answer == enMSG_Yes && slot) static_cast<NewZORZPExchange*>(slot)->Send();
}

// ---- prize cells ----

void NewZORGiftCircle::Init(int i) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!root) return;
    cell = root->findUI(SafeFormat("GridBase%d", i + 1));
    light = root->findUI(SafeFormat("ZP%d", i + 1));
    // The edges are negative degrees because the spin angle runs down from 0. Each cell covers 36
    // degrees: cell 0 from 0 to -36, cell 3 from -108 to -144.
    upperEdge = -36 * i;
    lowerEdge = -36 * i - 36;
}

void NewZORGiftCircle::UpdateInfo() {
    const ItemData* data = ItemCfg::instance()->findItemDataByID(item);
    if (!data) return;
    showItemInCell(cell, data, count);
}

// ---- window ----

void CNewZORZP::init() {
    ImageCenter::instance()->LoadResource("Origin/ZPBack.wen");
    // Nothing below may run without the root. The failure path returns before updating is set, so
    // a window that was not built does not tick.
    root = panelroot::heldOrLoaded(kLayout);
    if (!root) {
        // Remembered until the game state ends: a missing layout is not read again each frame.
        m_failed = true;
        Log::GetInstance()->error_out("companion wheel: layout %s could not be read", kLayout);
        return;
    }
    m_initialised = true;
    root->setVisible(false);
    root->setMonopolizeTouch(true);
    // Registers the window with the handler through which ShowUI opens and closes it.
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    wheelImage = root->findUI("ZP11");
    const std::string gold = CText::GetText(810);
    // The same price rows, 1 for a single draw and 2 for ten, are read again for the questions in
    // CNewZORZPBtnFun, so label and question agree.
    if (UI* w = root->findUI("null4")) w->setText(gold + SafeFormat("%d", priceOr(1, 30)));
    if (UI* w = root->findUI("null5")) w->setText(gold + SafeFormat("%d", priceOr(2, 300)));
    UIManager* manager = UIManager::Instance();
    helpRoot = manager->findUI(kHelpLayout);
    if (!helpRoot) helpRoot = manager->loadUI(kHelpLayout, true, 0);
    if (helpRoot) {
        helpRoot->setVisible(false);
        helpRoot->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(helpRoot, 2, false);
    }
    for (int i = 0; i < 3; ++i) {
        // Reset first, so that nothing of an earlier window stays in the slot, then bound to the
        // new widgets.
        offers[i] = NewZORZPExchange();
        offers[i].Init(i);
    }
    // These labels let touches through, so that they do not catch a tap meant for a button beneath
    // them.
    for (const char* name : {"null11", "null10", "null4", "null5", "null6"})
        if (UI* w = root->findUI(name)) w->setIgnoreTouch(true);
    ownList = dynamic_cast<UIScrollView*>(root->findUI("JLList"));
    if (ownList) ownList->SetScrollType(4);
    // Tags: 0 closes, 1 opens the recharge window, 2 draws once, 3 draws ten times, 4 opens the
    // gift pack, 5 and 6 open and close the help.
    bindButton(root, "button_31", 3);
    bindButton(root, "button_32", 2);
    bindButton(root, "button30", 1);
    bindButton(root, "CloseButton1", 0);
    bindButton(root, "ZPBG1", 4);
    bindButton(root, "button33", 5, TEventType_TouchBegan);
    bindButton(helpRoot, "CloseButton1", 6);
    pointsLabel = root->findUI("null2");
    goldLabel = root->findUI("gold");
    tickerLabel = root->findUI("null1");
    if (tickerLabel) tickerLabel->scaleTx(0.8f);
    for (int i = 0; i < kCells; ++i) {
        cells[i] = NewZORGiftCircle();
        cells[i].Init(i);
    }
    for (int n = 1; n <= 7; ++n) {
        auto* anim = dynamic_cast<UIAnimation*>(root->findUI(SafeFormat("donghua%d", n)));
        if (!anim) continue;
        anim->setIgnoreTouch(true);
        anim->setAnimationInfo(0, static_cast<ACTORTYPE>(kSpriteKindSfx3), 6, 1.f, -1, 0, 1);
    }
    refreshAnim = dynamic_cast<UIAnimation*>(root->findUI("shuaxin"));
    if (refreshAnim) {
        refreshAnim->setAnimationInfo(0, static_cast<ACTORTYPE>(kSpriteKindSfx3), 7, 2.f, 1, 0, 1);
        refreshAnim->setVisible(false);
        refreshAnim->setIgnoreTouch(true);
    }
    busy = false;
    // Set last, once all widgets are bound; update does nothing before it.
    updating = true;
}

void CNewZORZP::UnInit() {
    // Back to the state before init. Widget pointers are dropped, not freed, and m_failed is
    // cleared so that the layout can be tried again.
    ticketDrawsUsed = 0;
    updating = busy = tenDraw = spinning = refreshing = whirl = false;
    m_initialised = m_failed = false;
    wheel.clear();
    pendingWheel.clear();
    tickerLines.clear();
    ownPrizes.clear();
    tenResults.clear();
    for (auto& o : offers) o = NewZORZPExchange();
    for (auto& c : cells) c = NewZORGiftCircle();
    root = wheelImage = pointsLabel = goldLabel = helpRoot = tickerLabel = nullptr;
    ownList = nullptr;
    refreshAnim = nullptr;
    points = offerSet = exchangeFlags = 0;
    angle = travelled = target = elapsed = blinkTimer = whirlTick = 0.f;
    turns = prizeCell = prizeItem = 0;
    tickSounds = 0;
}

void CNewZORZP::ShowUI(bool show) {
    if (Variant::instance()->getWorldVariantFlag(11, 4) > 0) return tipText(575);
    if (!root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        UpdateInfo();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        // Just the busy mark goes; a spin that is under way keeps its own flags and is finished by
        // update.
        busy = false;
    }
}

void CNewZORZP::ShowHelpUI(bool show) {
    if (!helpRoot) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(helpRoot);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(helpRoot);
}

void CNewZORZP::UpdateInfo() {
    // Refreshing also unlocks the buttons, so the draw code calls this when its animation is over.
    busy = false;
    UpdateItemInfo();
    UpdateMySelfHistory();
    if (pointsLabel) pointsLabel->setText(SafeFormat("%d", points));
    if (root) {
        if (UI* w = root->findUI("null6"))
            w->setText(SafeFormat(CText::GetText(2927).c_str(), kTicketDraws - ticketDrawsUsed));
    }
    if (CHero* hero = currentHero(); hero && goldLabel)
        goldLabel->setText(
            SafeFormat("%lld", static_cast<long long>(hero->getgold()) + hero->getgoldBinded()));
    for (auto& o : offers) o.UpdateInfo();
    if (root)
        if (UI* first = root->findUI("firstuse"))
            first->setVisible(CActiVariant::instance().getActVariantFlag(14, 5) == 0);
}

void CNewZORZP::UpdateItemInfo() {
    // Bounded by both the cells and the list: if the server sends fewer prizes, the remaining
    // cells keep their old item.
    for (size_t i = 0; i < static_cast<size_t>(kCells) && i < wheel.size(); ++i) {
        cells[i].item = wheel[i].itemDataId;
        cells[i].count = wheel[i].count;
        cells[i].UpdateInfo();
    }
}

void CNewZORZP::UpdateMySelfHistory() {
    if (!ownList) return;
    // Emptied before the early return, so that a cleared history also clears the list on screen.
    ownList->removeAllChildrenWithCleanup(true);
    if (ownPrizes.empty()) return;
    ownList->resetStartPos();
    // Drops the oldest entries from the front. With a limit of 10 and 12 stored, the first two go.
    if (ownPrizes.size() > kOwnPrizes) ownPrizes.erase(ownPrizes.begin(), ownPrizes.end() - kOwnPrizes);
    std::string text;
    bool first = true;
    const std::string lead = CText::GetText(2900);
    // Walked backwards, so the newest prize stands on top. An item without a row is skipped and
    // does not use up the first line.
    for (auto it = ownPrizes.rbegin(); it != ownPrizes.rend(); ++it) {
        const ItemData* data = ItemCfg::instance()->findItemDataByID(it->itemId);
        if (!data) continue;
        int r = 255, g = 255, b = 255;
        if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(data->quality)) {
            r = c->red;
            g = c->green;
            b = c->blue;
        }
        const std::string line = lead + SafeFormat("<C=%d,%d,%d><I=%d>%s</I></C>X%d", r, g, b, data->id,
                                                   data->name, int{it->count});
        if (first)
            text = line;
        else
            UIText::addStrItemToString(text, line, eng::Color3B(255, 255, 255), true);
        first = false;
    }
    if (text.empty()) return;
    UIText* rich = UIText::initUITextWithString(
        text, 20.f, eng::Size(static_cast<float>(ownList->getWidth()), 0.f), 17, true);
    if (!rich) return;
    ownList->addChild(rich);
    // Hangs the text 10 below the top of the list: with a list 300 high and a text of 120, y is
    // 170. A text taller than the list gets a negative y and runs out at the bottom.
    rich->setPosition(0.f, static_cast<float>(ownList->getHeight() - rich->getHeight() - 10));
}

void CNewZORZP::UpdateOtherHistory() {
    // Only what the server announced: the client makes up no wins of its own.
    if (tickerLines.size() > kTickerLines)
        tickerLines.erase(tickerLines.begin(), tickerLines.end() - kTickerLines);
    if (!tickerLabel) return;
    std::string joined;
    // Newest line first, with a line break between lines but none at the end.
    for (auto it = tickerLines.rbegin(); it != tickerLines.rend(); ++it) {
        if (it != tickerLines.rbegin()) joined += "\n";
        joined += *it;
    }
    tickerLabel->setAlign(0);
    tickerLabel->setText(joined);
}

void CNewZORZP::PushBackOhterHistorys(const std::string& line) {
    tickerLines.push_back(line);
    UpdateOtherHistory();
}

void CNewZORZP::DeleteOtherHistory(const std::string& line) {
    // Removes one line, the oldest that is equal. The label is written again with the next
    // announcement.
    auto it = std::find(tickerLines.begin(), tickerLines.end(), line);
    if (it != tickerLines.end()) tickerLines.erase(it);
}

void CNewZORZP::SetHeroJiFen(int p) {
    points = p;
    if (pointsLabel) pointsLabel->setText(SafeFormat("%d", points));
}

// Takes the list by value: a message's list is copied in, while the parked wheel is moved in
// without a copy.
void CNewZORZP::takeWheel(std::vector<pk::wheel> list) {
    wheel = std::move(list);
    std::stable_sort(wheel.begin(), wheel.end(), gSortWheelCell);
}

void CNewZORZP::SetData(pk::GS2U_wheelInfo* msg) {
    if (!msg) return;
    // The first wheel has nothing to animate, so it is shown at once.
    if (wheel.empty()) {
        takeWheel(msg->wheelList);
        UpdateInfo();
        return;
    }
    // During a draw the new wheel is parked, so that the prizes do not change while the pointer
    // moves over them. updateAnim or update10TimesItem takes it over at the end.
    if (tenDraw || spinning) {
        pendingWheel = msg->wheelList;
        return;
    }
    pendingWheel.clear();
    // Outside a draw the list is replaced without redrawing; the cells follow with the next
    // UpdateInfo.
    takeWheel(msg->wheelList);
}

void CNewZORZP::SetStartChouJiang(int cell, int item) {
    if (cell < 0 || cell >= kCells) {
        // No cell to stop on: the draw is over and the prize comes with the server's next wheel.
        Log::GetInstance()->error_out("companion wheel: prize cell %d out of range", cell);
        busy = false;
        return;
    }
    turns = 0;
    angle = elapsed = travelled = 0.f;
    busy = true;
    prizeItem = item;
    prizeCell = cell;
    refreshing = false;
    // Three whole turns plus the cell's upper edge, in degrees: for cell 3 that is -108 - 1080 =
    // -1188. updateItem slows down as it comes near this value.
    target = static_cast<float>(cells[cell].upperEdge - 1080);
    spinning = true;
    Log::GetInstance()->info_out("companion wheel: spin to cell %d", cell);
}

void CNewZORZP::SetTenData(pk::GS2U_WheelTenTimeResult* msg) {
    if (!msg) return;
    elapsed = 0.f;
    // The prizes wait here for the first tick of update10TimesItem, which lets them fly and
    // empties the list.
    tenResults = msg->items;
    startRefreshAnim();
    refreshing = false;
    tenDraw = busy = whirl = true;
    Log::GetInstance()->info_out("companion wheel: ten-times draw of %zu prizes", tenResults.size());
    blinkTimer = 0.f;
    travelled = 0.f;
    whirlTick = 0.f;
}

void CNewZORZP::SendToRecive() {
    pk::U2GS_wheelStart m;
    m.Send();
    // Locked from the request on, not from the reply, so a second tap cannot send another draw.
    // The result handler unlocks it on an error.
    busy = true;
}

void CNewZORZP::SendTo10Recive() {
    pk::U2GS_WheelTenTime m;
    m.Send();
    busy = true;
}

void CNewZORZP::playTick() {
    ++tickSounds;
    eng::AudioEngine::getInstance()->playEffect(kTickSound);
}

void CNewZORZP::setRotation(float radians) {
    if (wheelImage) wheelImage->SetRaid(radians);
}

void CNewZORZP::startRefreshAnim() {
    if (!refreshAnim) return;
    refreshAnim->setVisible(true);
    refreshAnim->setAnimationInfo(0, static_cast<ACTORTYPE>(kSpriteKindSfx3), 7, 2.f, 1, 0, 1);
}

int CNewZORZP::getLitCell() const {
    for (int i = 0; i < kCells; ++i)
        if (cells[i].light && cells[i].light->isVisible()) return i;
    return -1;
}

// Lights one cell and darkens the others; -1 darkens them all. The tick sounds when a dark light
// comes on, so a pointer that stays in a cell for several frames ticks once.
void CNewZORZP::lightCell(int lit, bool withSound) {
    for (int i = 0; i < kCells; ++i) {
        UI* l = cells[i].light;
        if (!l) continue;
        if (i == lit) {
            if (!l->isVisible()) {
                l->setVisible(true);
                if (withSound) playTick();
            }
        } else {
            l->setVisible(false);
        }
    }
}

void CNewZORZP::updateItem(float dt) {
    if (!spinning) return;
    // step is in radians, while travelled, target and the cell edges are in degrees. Cruising at
    // 10 radians a second, a frame of 0.016 s turns 0.16, about 9 degrees.
    float step = dt * 10.f;
    if (travelled >= -100.f) {
        // Start-up over the first 100 degrees: speed grows with the distance covered. At -50 and
        // dt 0.016 the step is 0.08 + 0.01 = 0.09. The constant 0.01 is what sets the wheel
        // moving, since travelled is 0 at first.
        step = (-dt * travelled) / 10.f + 0.01f;
    } else {
        const float remainder = target - travelled;
        // Slow-down over the last 150 degrees: the step shrinks with the distance left, and the
        // constant keeps the wheel from stalling just before the edge.
        if (remainder >= -150.f) step = (-dt * remainder) / 10.f + 0.01f;
    }
    // A long frame must not carry the pointer over the prize cell.
    step = std::clamp(step, -kMaxStep, kMaxStep);
    angle -= step;
    travelled -= step * 360.f / kTurn;
    // The excess over a full turn is dropped from both values, so that they keep describing the
    // same place: after the third turn angle is 0 and travelled is -1080.
    if (angle <= -kTurn) {
        angle = 0.f;
        ++turns;
        travelled = static_cast<float>(turns) * -360.f;
    }
    const float p = angle / kTurn * 360.f;
    int lit = -1;
    // Neighbouring cells share their edge, so -36 fits cells 0 and 1. Searching from the last cell
    // gives it to the later one, which the pointer is about to enter.
    for (int i = kCells - 1; i >= 0; --i) {
        if (p <= cells[i].upperEdge && p >= cells[i].upperEdge - 36) {
            lit = i;
            break;
        }
    }
    lightCell(lit, true);
    const NewZORGiftCircle& prize = cells[prizeCell];
    // Stops in the prize cell once three turns are complete: for cell 3, when p lies between -108
    // and -144 on the fourth turn. prizeCell is a valid index, as SetStartChouJiang turns others
    // away.
    if (!(p <= prize.upperEdge && p >= prize.lowerEdge && turns > 2)) {
        setRotation(angle);
        return;
    }
    eng::AudioEngine::getInstance()->playEffect(kStopSound);
    // Rest on the prize cell's upper edge.
    angle = prize.upperEdge / 360.f * kTurn;
    // Silent, because the stop sound is already playing.
    lightCell(prizeCell, false);
    spinning = false;
    Log::GetInstance()->info_out("companion wheel: stopped on cell %d (lit %d) after %d turns", prizeCell,
                                 getLitCell(), turns);
    // The prize flies and enters the history if the server's next wheel has arrived during the
    // spin.
    if (!pendingWheel.empty()) {
        auto* fly = new CFlyItemDestSFX();
        fly->Initialize(prize.item, screenPos(prize.cell), screenPos(panelroot::child(root, "ZPBG1")));
        pk::wheelItem won;
        // The item named in the result comes first; the one shown in the cell stands in when the
        // result has none.
        won.itemId = prizeItem > 0 ? prizeItem : prize.item;
        won.count = static_cast<int16_t>(prize.count);
        ownPrizes.push_back(won);
    }
    setRotation(angle);
    // Hands over to updateAnim, which runs later in the same update. elapsed is still 0 from the
    // start of the spin, so the timeout counts from here.
    refreshing = true;
    startRefreshAnim();
}

void CNewZORZP::update10TimesItem(float dt) {
    if (!tenDraw) return;
    elapsed += dt;
    // Runs once for each draw, as the list is cleared below. The prizes fly from the wheel through
    // a cell to the gift button and enter the history.
    if (!tenResults.empty()) {
        UI* dest = panelroot::child(root, "ZPBG1");
        for (size_t i = 0; i < tenResults.size(); ++i) {
            UI* via = i < static_cast<size_t>(kCells) ? cells[i].cell : nullptr;
            auto* fly = new CFlyItemDestSFX();
            fly->Initialize(tenResults[i].itemId, screenPos(wheelImage), screenPos(via), screenPos(dest),
                            true);
            ownPrizes.push_back(tenResults[i]);
        }
        tenResults.clear();
    }
    if (whirl) {
        travelled += dt * 10.f;
        // One tick per cell the pointer passes, as in a single spin.
        if (travelled >= whirlTick + kCellAngle) {
            // Rounded down to a cell border, so the rhythm does not drift: at 1.5 radians, with
            // cells of about 0.628, the mark becomes 1.257 and the next tick comes at 1.885. A
            // long frame over several cells ticks once.
            whirlTick = std::floor(travelled / kCellAngle) * kCellAngle;
            playTick();
        }
        // Two turns at 10 radians a second take about 1.26 seconds. travelled goes back to 0
        // before setRotation, which leaves the wheel upright.
        if (travelled >= 2.f * kTurn) {
            eng::AudioEngine::getInstance()->playEffect(kStopSound);
            travelled = 0.f;
            whirl = false;
        }
        setRotation(-travelled);
    }
    // Visibility is part of the test because a hidden animation may still report the end of an
    // earlier run.
    const bool animDone = refreshAnim && refreshAnim->getAnimation() &&
                          refreshAnim->getAnimation()->isEnd() && refreshAnim->isVisible();
    // Normally both the animation and the whirl must be over. The timeout ends the draw in any
    // case, and without an animation widget the whirl alone decides.
    if ((animDone && !whirl) || elapsed >= kRefreshTimeout || (!refreshAnim && !whirl)) {
        if (refreshAnim) refreshAnim->setVisible(false);
        // If no new wheel has come, the old prizes stay in their cells and just the draw state is
        // reset.
        if (!pendingWheel.empty()) {
            for (auto& c : cells)
                if (c.light) c.light->setVisible(true);
            takeWheel(std::move(pendingWheel));
            pendingWheel.clear();
            UpdateInfo();
        }
        tenDraw = busy = false;
        setRotation(0.f);
        angle = elapsed = 0.f;
    } else if (blinkTimer >= 0.2f) {
        blinkTimer = 0.f;
        // Each light flips its own state every 0.2 seconds, so one that was lit by the last spin
        // blinks against the others.
        for (auto& c : cells)
            if (c.light) c.light->setVisible(!c.light->isVisible());
    }
    blinkTimer += dt;
}

void CNewZORZP::updateHistroy(float) {
    // The ticker changes only when the server announces a win.
}

void CNewZORZP::updateAnim(float dt) {
    if (!refreshing) return;
    elapsed += dt;
    const bool animDone = refreshAnim && refreshAnim->getAnimation() &&
                          refreshAnim->getAnimation()->isEnd() && refreshAnim->isVisible();
    // Waits for the end of the animation, but no longer than the timeout, and not at all if the
    // widget is missing.
    if (!animDone && elapsed < kRefreshTimeout && refreshAnim) return;
    // An empty parked list empties the wheel too: the cells then keep their pictures, and SetData
    // shows the next wheel at once.
    takeWheel(std::move(pendingWheel));
    pendingWheel.clear();
    if (refreshAnim) refreshAnim->setVisible(false);
    setRotation(0.f);
    UpdateInfo();
    refreshing = busy = false;
    target = travelled = elapsed = 0.f;
    Log::GetInstance()->info_out("companion wheel: cells refreshed");
}

void CNewZORZP::update(float dt) {
    if (!updating) return;
    // The order matters: a spin that stops in updateItem sets refreshing, and updateAnim picks it
    // up in the same frame.
    updateItem(dt);
    update10TimesItem(dt);
    updateHistroy(dt);
    updateAnim(dt);
}

void CNewZORZP::OnActVariantData(pk::ActVariantData* msg) {
    if (!msg) return;
    switch (msg->index) {
        case 12: {
            offerSet = msg->value;
            const NewZORZPExchangeData* row = NewZORZPExchangeCfg::instance()->GetData(msg->value);
            // An unknown offer set leaves the three slots as they were.
            if (!row) return;
            for (int n = 0; n < 3; ++n) {
                offers[n].item = row->item[n];
                offers[n].count = row->num[n];
                offers[n].price = row->price[n];
                offers[n].UpdateInfo();
            }
            break;
        }
        case 13:
            // The label with the remaining draws follows at the next UpdateInfo.
            ticketDrawsUsed = msg->value;
            break;
        case 14:
            exchangeFlags = msg->value;
            for (int n = 0; n < 3; ++n) {
                // Bits 2 to 4 belong to slots 0 to 2. A value of 12 has bits 2 and 3 set, so the
                // first two slots are exchanged and the third is not.
                offers[n].exchanged = ((msg->value >> (n + 2)) & 1) != 0;
                offers[n].UpdateInfo();
            }
            if (root)
                if (UI* first = root->findUI("firstuse"))
                    first->setVisible(CActiVariant::instance().getActVariantFlag(14, 5) == 0);
            break;
        default:
            break;
    }
}

// ---- buttons ----

void CNewZORZPBtnFun(UI* widget, void*) {
    CNewZORZP* w = &CNewZORZP::object();
    if (!widget) return;
    // Holds for each tag, closing included, so the window cannot be left by its own buttons during
    // a draw.
    if (w->isBusy()) return tipText(2919);
    switch (widget->getTag()) {
        case 0:
            w->ShowUI(false);
            break;
        case 1:
            CRechargeUI::instance()->ShowUI(true);
            w->ShowUI(false);
            break;
        case 2: {
            ItemPage* bag = ItemBag::instance()->getBagPage();
            const int ticketsLeft = CNewZORZP::kTicketDraws - CActiVariant::instance().getActVariant(13);
            // With a draw left and a ticket in the bag the request goes out at once; otherwise the
            // player is asked to pay first. Both ways send the same wheelStart message, which
            // carries no choice of payment.
            if (ticketsLeft > 0 && bag && bag->getItemCount(CNewZORZP::kTicketItem) >= 1) {
                w->SendToRecive();
            } else {
                MessageBoxUI::UIMessageBox(CText::GetText(36),
                                           SafeFormat(CText::GetText(3028).c_str(), priceOr(1, 30)),
                                           MessageBoxUI::kYesNo, &SendToReciveZZ, nullptr, nullptr, 34);
            }
            break;
        }
        case 3:
            MessageBoxUI::UIMessageBox(CText::GetText(36),
                                       SafeFormat(CText::GetText(2912).c_str(), priceOr(2, 300)),
                                       MessageBoxUI::kYesNo, &SendTo10ReciveZZ, nullptr, nullptr, 34);
            break;
        case 4:
            CZORGiftPack::instance()->Show(true);
            break;
        case 5:
            w->ShowHelpUI(true);
            break;
        case 6:
            w->ShowHelpUI(false);
            break;
        default:
            break;
    }
}

void OnBtnCompanionWheel(UI*, void*) {
    // Tells the player nothing itself when the function is locked; the window is simply not
    // opened.
    if (isCanOpenPage(32)) CNewZORZP::instance()->ShowUI(true);
}

void SendToReciveZZ(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CNewZORZP::object().SendToRecive();
}

void SendTo10ReciveZZ(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CNewZORZP::object().SendTo10Recive();
}

// ---- messages ----

namespace {
// Indexed by the negated result code. Entry 0 is empty for draws because a result of 0 starts the
// animation and shows no tip.
constexpr int kDrawTexts[5] = {0, 2914, 2916, 2917, 2918};
constexpr int kExchangeTexts[5] = {2915, 2914, 2916, 2917, 2918};
constexpr int kHankyTexts[5] = {2130, 2128, 2129, 0, 0};
}  // namespace

void pk::OnGS2U_wheelInfo(pk::GS2U_wheelInfo* msg) {
    if (!msg) return;
    // Both wheel windows live on this message, so it is passed on before this one takes its points
    // and prizes.
    CZORGift::object().OnGS2U_wheelInfo(msg);
    CNewZORZP* w = CNewZORZP::instance();
    w->SetHeroJiFen(msg->points);
    w->SetData(msg);
}

void pk::OnU2GS_wheelResult(pk::U2GS_wheelResult* msg) {
    if (!msg) return;
    // The spin was started at the lucky wheel: the result is its own.
    if (CZORGift::object().awaitsResult()) return CZORGift::object().OnU2GS_wheelResult(msg);
    CNewZORZP* w = CNewZORZP::instance();
    // Success leaves busy set until the animation ends; an error unlocks the buttons here, since
    // no animation will do it.
    if (msg->result == 0) return w->SetStartChouJiang(msg->slotIndex, msg->value);
    w->clearBusy();
    tip(resultText(msg->result, kDrawTexts));
}

void pk::OnGS2U_WheelTenTimeResult(pk::GS2U_WheelTenTimeResult* msg) {
    if (!msg) return;
    CNewZORZP* w = CNewZORZP::instance();
    if (msg->result == 0) return w->SetTenData(msg);
    w->clearBusy();
    tip(resultText(msg->result, kDrawTexts));
}

void pk::OnGS2U_WheelExchangeResult(pk::GS2U_WheelExchangeResult* msg) {
    if (!msg) return;
    // -5 lies outside the five table entries and would come out as "Error:-5", so it has its own
    // text.
    if (msg->result == -5)
        tipText(2928);
    else
        tip(resultText(msg->result, kExchangeTexts));
    // The points are taken over on success alone. The exchanged marks come separately, with index
    // 14 in OnActVariantData.
    if (msg->result == 0) CNewZORZP::instance()->SetHeroJiFen(msg->points);
}

void pk::OnGS2U_GetHankyResult(pk::GS2U_GetHankyResult* msg) {
    if (!msg) return;
    tip(resultText(msg->result, kHankyTexts));
}
