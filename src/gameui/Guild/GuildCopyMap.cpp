// The guild dungeon page, its award popup and their messages.
#include "gameui/Guild/GuildCopyMap.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/CheatsUI/GridIcon.h"
#include "gameui/Guild/GuildPointConvertUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"

namespace {

// Drives the guild dungeon page inside the guild window, with its stage cells, boss health bars
// and award popup. ShowMainUI(true) requests the data, and the page appears when UpdateCopyMapInfo
// handles the answer. That answer also sets the cells' modes, so that a tap either enters the
// stage or asks for its award. The award answer opens the popup for the stage remembered in
// selectId, and the claim's result closes it. init() needs the guild base window to be loaded
// already.
constexpr const char* kBaseLayout = "Guild_BaseUI.ui";
constexpr const char* kPageLayout = "Guild_fuben.ui";
constexpr const char* kPopupLayout = "Guild_fubenst.ui";
constexpr const char* kImages = "Origin/wen/bpfb.wen";
constexpr int kHelpText = 3386;
// Click modes of a stage cell, kept in its user data.
constexpr intptr_t kModeEnter = 0;
constexpr intptr_t kModeAward = 1;

void* mode(intptr_t m) {
    return reinterpret_cast<void*>(m);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The stage number, counted from 0, is the flag's index in the player variant.
bool awardTaken(int stage) {
    return Variant::instance()->getPlayerVariantFlag(CGuildCopyMap::kAwardVariant, stage) != 0;
}

std::string entryLine(int entries, int bought) {
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes, so 32 hold any
    // pair.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", entries, bought + CGuildCopyMap::kFreeEntries);
    return text;
}

void BuyGuildCopyMapCout(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestBuyFrequency buy;
    buy.Send();
}

}  // namespace

void CGuildCopyMap::reset() {
    buyFBCount = convertPoint = selectId = changeNum = 0;
    m_initialised = false;
    root = popup = nullptr;
    for (int k = 0; k < kStages; ++k) {
        stages[k] = nullptr;
        cleared[k] = awardReady[k] = false;
    }
}

void CGuildCopyMap::UnInit() {
    reset();
}

void CGuildCopyMap::init() {
    UIManager* manager = UIManager::Instance();
    UI* base = manager->findUI(kBaseLayout);
    UI* panel = panelroot::child(base, "GuildBasePanel");
    // Without the guild base panel there is nothing to attach the page to, and m_initialised is
    // not set.
    if (!panel) return;
    ImageCenter::instance()->LoadResource(kImages);
    root = panelroot::loadChildOrNull(panel, kPageLayout);
    if (!root) return;
    root->setVisible(false);
    char name[32];
    for (int k = 0; k < kStages; ++k) {
        // These widget names count from 1 while the tag and the arrays count from 0: tiaozhan1 is
        // stage 0. The guild_l names below do count from 0.
        std::snprintf(name, sizeof name, "tiaozhan%d", k + 1);
        if ((stages[k] = root->findUI(name))) {
            stages[k]->setEvent(TEventType_TouchEnded, &OnBtnToEnterGuildCopyMap, nullptr);
            stages[k]->setTag(k);
            stages[k]->setUserData(mode(kModeEnter));
        }
        std::snprintf(name, sizeof name, "guild_l%d", k);
        if (UI* line = root->findUI(name)) line->setIgnoreTouch(true);
    }
    panelroot::bindTouch(root, "itembuttonz1", &OnBtnToOpenGuildConvertUI);
    panelroot::bindTouch(root, "AddButton11", &OnBtnToBuyFBCount);
    if (UI* help = root->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(kHelpText);
    }
    // The popup is optional: if its layout does not load, the page still counts as initialised and
    // the popup methods return at once.
    popup = manager->loadUIOrNull(kPopupLayout, true, 0);
    if (popup) {
        popup->setVisible(false);
        if (UI* grid = popup->findUI("GridBase1")) {
            CreateGirdIconChild(grid);
            grid->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
        }
        if (UI* close = popup->findUI("CloseButton1")) {
            close->setEvent(TEventType_TouchEnded, &OnBtnToCloseGuildConvertUI, nullptr);
            // OnBtnToCloseGuildConvertUI also serves the convert window; tag 0 closes this popup
            // and tag 1 that window.
            close->setTag(0);
        }
        panelroot::bindTouch(popup, "itembuttonz1", &OnBtnToGetAwared);
    }
    m_initialised = true;
}

void CGuildCopyMap::ShowMainUI(bool show) {
    if (!root) return;
    if (show) {
        ImageCenter::instance()->LoadResource(kImages);
        pk::U2GS_RequestGuildCopyMapInfo ask;
        ask.Send();
    } else {
        ImageCenter::instance()->UnLoadResource(kImages);
        root->setVisible(false);
    }
}

void CGuildCopyMap::UpdateCopyMapInfo(const pk::GS2U_GuildCopyMapInfo* msg) {
    if (!msg || !root) return;
    setBuyFBCount(msg->boughtCount);
    setConvertPoint(msg->convertPoints);
    if (UI* title = root->findUI("title1")) {
        title->setText(entryLine(msg->enterCount, msg->boughtCount));
        setChangeNum(msg->enterCount);
    }
    char name[32];
    const int count = static_cast<int>(msg->stages.size());
    // Stops at the shorter of the message's list and kStages, so a longer list cannot run past the
    // arrays.
    for (int k = 0; k < count && k < kStages; ++k) {
        const pk::CopyMapSchedule& stage = msg->stages[static_cast<size_t>(k)];
        std::snprintf(name, sizeof name, "xuetiao%d", k + 1);
        UI* bar = root->findUI(name);
        if (!bar) continue;
        // bossHp is a percentage. At 45 the ratio is 0.45 and a bar 200 wide is clipped to 90; at
        // 0 the stage counts as cleared below.
        const float ratio = static_cast<float>(stage.bossHp) / 100.f;
        bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * ratio,
                               static_cast<float>(bar->getHeight())));
        std::snprintf(name, sizeof name, "title_ywc%d", k + 1);
        UI* done = root->findUI(name);
        std::snprintf(name, sizeof name, "ts%d", k + 1);
        UI* reminder = root->findUI(name);
        if (!done || !reminder) continue;
        reminder->setIgnoreTouch(true);
        // Kept apart from cleared: ShowSTAwaredInfo lets either of them make the award claimable.
        awardReady[k] = stage.awardFlag > 0;
        UI* cell = stages[k];
        if (ratio <= 0.f) {
            done->setVisible(true);
            // From here on a tap on the cell asks for the award instead of entering the stage.
            if (cell) cell->setUserData(mode(kModeAward));
            cleared[k] = true;
            // A cleared stage shows its reminder as long as the player's variant does not mark the
            // award as taken.
            reminder->setVisible(!awardTaken(k));
        } else {
            done->setVisible(false);
            if (cell) {
                cell->setEnable(true);
                cell->setUserData(mode(kModeEnter));
            }
            cleared[k] = false;
            reminder->setVisible(false);
        }
    }
    root->setVisible(true);
    Log::GetInstance()->info_out("guild dungeon page shown");
}

void CGuildCopyMap::UpdateEnterCount() {
    // Counts the purchase locally instead of asking the server again. The entries keep the number
    // from the last page answer, so just the right-hand number rises by 1.
    setBuyFBCount(getBuyFBCount() + 1);
    if (UI* title = panelroot::child(root, "title1"))
        title->setText(entryLine(getChangeNum(), getBuyFBCount()));
}

void CGuildCopyMap::ShowSTMainUI(bool show, int itemId) {
    if (!popup) return;
    if (!show) {
        popup->setVisible(false);
        return;
    }
    UI* grid = popup->findUI("GridBase1");
    popup->setVisible(true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (item && grid) {
        if (UI* icon = grid->findUI("item"))
            icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        SetQualityAnim(grid, nullptr, item, 1, 1.f, 1.f);
        grid->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(itemId)));
    }
    ShowSTAwaredInfo();
}

void CGuildCopyMap::ShowSTAwaredInfo() {
    if (!popup) return;
    UI* claim = popup->findUI("itembuttonz1");
    UI* noAward = popup->findUI("button41");
    UI* takenMark = popup->findUI("title_ylq21");
    if (!claim || !noAward || !takenMark) return;
    const int s = getSelectId();
    // OnBtnToGetAwared reads the stage back from this tag when the claim is sent.
    claim->setTag(s);
    takenMark->setIgnoreTouch(true);
    // The range check comes first, so no flag is read for a stage outside the page. A stage
    // cleared but not taken shows the claim button, a taken one shows the other two widgets, and
    // one neither cleared nor ready shows none of the three.
    const bool taken = s >= 0 && s < kStages && awardTaken(s);
    const bool claimable = !taken && (isCleared(s) || isAwardReady(s));
    claim->setVisible(claimable);
    noAward->setVisible(taken);
    takenMark->setVisible(taken);
}

// ---- buttons ----

void OnBtnToEnterGuildCopyMap(UI* widget, void*) {
    if (!widget) return;
    const intptr_t m = reinterpret_cast<intptr_t>(widget->getUserData());
    const int stage = widget->getTag();
    // Stored before the request goes out, because the award answer brings an item id and no stage.
    CGuildCopyMap::instance()->setSelectId(stage);
    if (m == kModeEnter) {
        pk::U2GS_EnterGuildCopyMap enter;
        enter.stage = static_cast<int8_t>(stage);
        enter.Send();
    } else if (m == kModeAward) {
        pk::U2GS_RequestGuildAwardItemInfo ask;
        ask.stage = static_cast<int8_t>(stage);
        ask.Send();
    }
}

void OnBtnToOpenGuildConvertUI(UI*, void*) {
    CGuildPointConvertUI::instance()->ShowMainUI(true);
}

void OnBtnToBuyFBCount(UI*, void*) {
    // The price grows by one kAttemptPrice per purchase: with 2 bought, the third costs 3 times
    // kAttemptPrice. It is worked out for the question; the buy request is sent without it.
    const int price = (CGuildCopyMap::instance()->getBuyFBCount() + 1) * CGuildCopyMap::kAttemptPrice;
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(3372).c_str(), price),
                               MessageBoxUI::kYesNo, &BuyGuildCopyMapCout, nullptr, nullptr, 34);
}

void OnBtnToGetAwared(UI* widget, void*) {
    if (!widget) return;
    pk::U2GS_RequestRecvGuildAwardItem claim;
    claim.stage = static_cast<int8_t>(widget->getTag());
    claim.Send();
}

void OnBtnToCloseGuildConvertUI(UI* widget, void*) {
    // A null widget gives -1, as 0 is a real tag here.
    switch (widget ? widget->getTag() : -1) {
        case 0:
            CGuildCopyMap::instance()->ShowSTMainUI(false, 0);
            break;
        case 1:
            CGuildPointConvertUI::instance()->ShowMainUI(false);
            break;
        default:
            break;
    }
}

// ---- messages ----

void pk::OnGS2U_GuildCopyMapInfo(pk::GS2U_GuildCopyMapInfo* msg) {
    if (!msg) return;
    CGuildCopyMap::instance()->UpdateCopyMapInfo(msg);
}

void pk::OnGS2U_BuyFrequencyResult(pk::GS2U_BuyFrequencyResult* msg) {
    if (!msg) return;
    // Result 0 is success and raises the count before the tip. The tip is 3356 minus the result,
    // so 0 gives 3356 and 1 gives 3355.
    if (msg->result == 0) CGuildCopyMap::instance()->UpdateEnterCount();
    tip(3356 - msg->result);
}

void pk::OnGS2U_EnterGuildCopyMapResult(pk::GS2U_EnterGuildCopyMapResult* msg) {
    if (!msg) return;
    // A stage entered: the guild window closes.
    if (msg->result == 0)
        if (CGuildUI* guild = CGuildUI::existing(); guild && guild->isShow()) guild->show(false);
    tip(3363 - msg->result);
    // Runs for failures too, so the award popup closes whatever the result of entering was.
    CGuildCopyMap::instance()->ShowSTMainUI(false, 0);
}

void pk::OnGS2U_GuildCopyAwardItem(pk::GS2U_GuildCopyAwardItem* msg) {
    if (!msg) return;
    // The record's only field is the award's item id.
    CGuildCopyMap::instance()->ShowSTMainUI(true, msg->stage);
}

void pk::OnGS2U_RecviceGuildCopyAwardResult(pk::GS2U_RecviceGuildCopyAwardResult* msg) {
    if (!msg) return;
    // Text 3368 answers result 0 and 3367 answers 1; the popup closes after either.
    tip(3368 - msg->result);
    CGuildCopyMap::instance()->ShowSTMainUI(false, 0);
}
