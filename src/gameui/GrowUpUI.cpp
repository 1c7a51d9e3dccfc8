// The growth guide window, its rows, the completion banner and the growth-path handlers.
#include "gameui/GrowUpUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "chengjiu.ui";
constexpr const char* kRowLayout = "chengjiu1.ui";
constexpr const char* kExchangeLayout = "chengjiu2.ui";
constexpr const char* kBannerLayout = "chengjiu3.ui";
constexpr int kTabs = 7;
// Zero-based like the tab tags, so this is the seventh tab.
constexpr int kExchangeTab = 6;
constexpr float kBannerSeconds = 5.f;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// A free-standing root of a row layout, kept alive by the row.
UI* buildRow(const char* file) {
    UI* root = ::getUI(file);
    if (!root || root->getChildrenCount() == 0) return nullptr;
    // The row's own reference keeps the root valid after the list view removes its children;
    // dropRow gives it back.
    root->retain();
    return root;
}

// Takes the pointer by reference so that it ends up null, which makes a second call harmless. The
// root is detached from its parent before the row's reference is released.
void dropRow(UI*& root) {
    if (!root) return;
    if (root->getParent()) root->getParent()->removeChild(root, true);
    root->release();
    root = nullptr;
}

void sizeTo(UI* root, const char* backdrop) {
    if (UI* b = root->findUI(backdrop)) root->setSize(b->getWidth(), b->getHeight());
}

void onBigTag(UI* tab, void*) {
    // The tag is the zero-based tab index that init stored.
    if (tab) CGrowUpUI::instance()->SpecifyBigTag(tab->getTag());
}

void onClose(UI*, void*) {
    CGrowUpUI::instance()->Close();
}

void onClaim(UI* button, void*) {
    if (!button) return;
    pk::U2GS_RequestGUWAward ask;
    // The tag is the exchange entry's id, written by CGrowUpConvertItem::setData; without it the
    // request would name the wrong reward.
    ask.rewardId = button->getTag();
    ask.Send();
}

void onRewardItem(UI* cell, void*) {
    if (!cell) return;
    const eng::Point at = cell->getRealPos();
    // The cell's tag is the item id, and the rectangle is the cell's place on screen, to which the
    // tips refer.
    ItemTipsUI::instance()->setSelectedCell(
        cell->getTag(),
        eng::Rect(at.x, at.y, static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight())),
        0);
}

void addEffect(UI* holder, int anim) {
    if (!holder) return;
    UIData record;
    record.type = UIType_Animation;
    record.name = "item11";
    record.image = "Null.png";
    record.align = 4;
    record.width = holder->getWidth();
    record.height = holder->getHeight();
    auto* effect = dynamic_cast<UIAnimation*>(record.createUI());
    if (!effect) return;
    // Centres the effect and then shifts it by 5 and -2: a holder 100 wide with an effect 60 wide
    // gives x = 20 + 5 = 25.
    effect->setPosition((holder->getWidth() - effect->getWidth()) / 2 + 5,
                        (holder->getHeight() - effect->getHeight()) / 2 - 2);
    holder->addChild(effect, 0, 2);
    effect->setAnimationInfo(1, static_cast<ACTORTYPE>(23), anim, 1.f, -1, 0, 1);
}

}  // namespace

// ---- rows ----

CGrowUpListUI::CGrowUpListUI() {
    initUI();
}

CGrowUpListUI::~CGrowUpListUI() {
    dropRow(m_root);
}

void CGrowUpListUI::initUI() {
    // If the layout cannot be built m_root stays null, setData does nothing, and the window keeps
    // the row without adding a root to the list.
    if (!(m_root = buildRow(kRowLayout))) return;
    sizeTo(m_root, "mb_cj11");
    m_name = m_root->findUI("null3");
    m_description = m_root->findUI("null1");
    m_points = m_root->findUI("null5");
    for (UI* w : {m_name, m_description, m_points})
        if (w) w->setAlign(33);
}

void CGrowUpListUI::setData(const GrowUpItem* target) {
    if (!m_root || !target) return;
    // Chooses the colours below: a finished target has a green description and an uncoloured name
    // and points, an unfinished one is grey throughout.
    const bool done = target->finished != 0;
    if (m_description)
        m_description->setText(
            SafeFormat(done ? "<C=0,255,0>%s</C>" : "<C=192,192,192>%s</C>", target->Task_description));
    if (m_name)
        m_name->setText(done ? target->Task_name : SafeFormat("<C=192,192,192>%s</C>", target->Task_name));
    if (m_points) m_points->setText(SafeFormat(done ? "%d" : "<C=192,192,192>%d</C>", target->give_cjz));
    if (UI* mark = m_root->findUI("title_button11")) mark->setVisible(done);
    if (UI* icon = m_root->findUI("null2"))
        icon->setImageByFullPath(SafeFormat("Icon/laohujiicon/%s.png", target->ImageName), false);
}

CGrowUpConvertItem::CGrowUpConvertItem() {
    InitUI();
}

CGrowUpConvertItem::~CGrowUpConvertItem() {
    dropRow(m_root);
}

void CGrowUpConvertItem::InitUI() {
    if (!(m_root = buildRow(kExchangeLayout))) return;
    sizeTo(m_root, "panel_21");
    if ((m_claim = m_root->findUI("itembuttonz1")))
        m_claim->setEvent(TEventType_TouchEnded, &onClaim, nullptr);
    m_name = m_root->findUI("null1");
    m_cost = m_root->findUI("null3");
}

void CGrowUpConvertItem::setData(const GrowUpCovertItem* entry) {
    if (!m_root || !entry) return;
    UI* claimed = m_root->findUI("button41");
    if (m_claim && claimed) {
        claimed->setVisible(false);
        // Of the claim button and the claimed mark at most one is shown: reachable and unclaimed
        // gives the button, claimed gives the mark, and neither hides both. After a successful
        // claim (reachable 0, claimed 1) the second branch applies.
        if (entry->reachable && !entry->claimed) {
            m_claim->setVisible(true);
        } else if (entry->claimed) {
            m_claim->setVisible(false);
            claimed->setVisible(true);
        } else {
            m_claim->setVisible(false);
        }
        // onClaim reads this tag as the reward id to request.
        m_claim->setTag(entry->id);
    }
    const ItemData* item = ItemCfg::instance()->findItemDataByID(entry->Item1);
    // For an unknown item the button state above is already set, while name, cost and cell stay as
    // laid out.
    if (!item) return;
    if (m_name) {
        m_name->setText(itemrow::colouredOrPlain(item->quality, item->name));
    }
    if (m_cost) m_cost->setText(SafeFormat("<C=255,153,18>%d</C>", entry->Active_value));
    UI* cell = m_root->findUI("GridBase1");
    if (!cell) return;
    UIData record;
    record.name = "tips_icon";
    record.image = "Item.png";
    record.type = UIType_Plain;
    record.align = 4;
    record.width = cell->getHeight();
    record.height = cell->getWidth();
    if (UI* icon = record.createUI()) {
        // Each call adds another icon to the cell, so setData belongs on a fresh row;
        // UpdateCovertItemList calls it once for each row it creates.
        cell->addChild(icon);
        const bool equipment = item->itemType == 15 || item->itemType == 16 || item->itemType == 17;
        icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile,
                                 false);
        SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
        icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                          (cell->getHeight() - icon->getHeight()) / 2);
        // Leaves the touch to the cell, which holds the handler and the item id.
        icon->setIgnoreTouch(true);
        icon->setText(SafeFormat("%d", entry->ItemCount1), 16, 68);
    }
    cell->setEvent(TEventType_TouchEnded, &onRewardItem, nullptr);
    cell->setTag(item->id);
}

// ---- window ----

CGrowUpUI::~CGrowUpUI() {
    clearRows();
    clearExchangeRows();
}

void CGrowUpUI::init() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUIOrNull(kLayout, true, 0);
    // Leaves m_initialised false when the layout is not loaded, and sends no request.
    if (!root) return;
    m_root = root;
    GrowUpCfg::instance()->init("growth");
    root->setVisible(false);
    root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    for (int k = 0; k < kTabs; ++k) {
        // Cleared first, so a tab missing from the layout leaves a null mark, which SpecifyBigTag
        // skips.
        m_tabMarks[k] = nullptr;
        UI* tab = root->findUI(SafeFormat("itembutton_f%d", k + 1));
        if (!tab) continue;
        // Names count from 1 and tags from 0: "itembutton_f1" gets tag 0.
        tab->setTag(k);
        tab->setEvent(TEventType_TouchEnded, &onBigTag, nullptr);
        tab->setDown(false);
        UIData record;
        record.name = "select";
        record.image = "TargetLock.png";
        record.type = UIType_Plain;
        record.align = 4;
        record.width = tab->getWidth() + 20;
        record.height = tab->getHeight() + 18;
        UI* mark = record.createUI();
        if (mark) {
            // Centres the mark on its tab. With a mark 20 wider than the tab this gives x = -10,
            // an overhang of 10 on either side.
            mark->setPosition((tab->getWidth() - mark->getWidth()) / 2,
                              (tab->getHeight() - mark->getHeight()) / 2);
            tab->addChild(mark, 10);
        }
        m_tabMarks[k] = mark;
    }
    panelroot::bindTouch(root, "CloseButton1", &onClose);
    // Reuses a banner that is already loaded, so the layout is not loaded twice.
    UI* banner = manager->findUI(kBannerLayout);
    if (!banner) banner = manager->loadUIOrNull(kBannerLayout, true, 0);
    m_banner = banner;
    if (banner) {
        banner->setVisible(false);
        addEffect(banner->findUI("texiao"), 45);
        addEffect(banner->findUI("null2"), 46);
    }
    // Fetches the states at start-up. Since m_isFirstTag is still false, ReceivedStateData takes
    // the reply as data only and does not open the window.
    pk::U2GS_GetGrowUpWayData ask;
    ask.Send();
    m_initialised = true;
}

// Shows nothing but the waiting window. The reply with the states closes that and opens the guide;
// the reply with the awards selects a tab and so fills the list.
void CGrowUpUI::Open() {
    pk::U2GS_GetGrowUpWayData states;
    states.Send();
    pk::U2GS_GetGrowPointAwardData awards;
    awards.Send();
    CWaitingUI::instance()->Open();
}

void CGrowUpUI::Close() {
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    // Only the growth rows go here; the exchange rows last until their list is next rebuilt, or
    // until unInit or the destructor.
    clearRows();
}

UI* CGrowUpUI::list() {
    return panelroot::child(m_root, "null1");
}

void CGrowUpUI::clearRows() {
    // Each row's destructor detaches its root from the list and releases it.
    for (CGrowUpListUI* row : m_rows) delete row;
    m_rows.clear();
}

void CGrowUpUI::clearExchangeRows() {
    for (CGrowUpConvertItem* row : m_exchangeRows) delete row;
    m_exchangeRows.clear();
}

// Accepts tags 0 to 6 and ignores others. Moves the selection mark, then rebuilds the shared list
// with either the growth targets or the exchange entries.
void CGrowUpUI::SpecifyBigTag(int tag) {
    if (tag < 0 || tag >= kTabs) return;
    m_currentTag = tag;
    for (int k = 0; k < kTabs; ++k)
        if (m_tabMarks[k]) m_tabMarks[k]->setVisible(k == tag);
    // True only for tag 6, the exchange tab. The growth groups are numbered from 1, so tags 0 to 5
    // ask for groups 1 to 6.
    if (tag + 1 > 6) {
        UpdateCovertItemList();
        return;
    }
    if (GrowUpItemGroup* group = GrowUpCfg::instance()->getGrowUpGroup(tag + 1)) UpdateActiveList(group);
}

void CGrowUpUI::UpdateActiveList(GrowUpItemGroup* group) {
    UI* view = list();
    if (!view) return;
    if (auto* scroll = dynamic_cast<UIScrollView*>(view)) {
        scroll->SetScrollType(4);
        // The view lets go of the old roots first. The rows still hold references, so their
        // pointers remain valid until clearRows deletes them. Exchange rows that were on view are
        // detached too, but stay allocated.
        scroll->removeAllChildrenWithCleanup(true);
        scroll->resetStartPos();
    } else {
        view->removeAllChildrenWithCleanup(true);
    }
    clearRows();
    for (size_t i = 0; i < group->items.size(); ++i) {
        auto* row = new CGrowUpListUI();
        row->setData(group->items[i]);
        // Stored even when it has no root, so that clearRows deletes it.
        m_rows.push_back(row);
        UI* root = row->getRoot();
        if (!root) continue;
        // Stacks the rows downwards from the top edge with a gap of 2. With a view 400 high and
        // rows 78 high, the first lies at 400 - 80 = 320 and the second at 240.
        root->setPosition(5, view->getHeight() - static_cast<int>(i + 1) * (root->getHeight() + 2));
        view->addChild(root);
    }
}

void CGrowUpUI::UpdateCovertItemList() {
    UI* view = list();
    if (!view) return;
    if (auto* scroll = dynamic_cast<UIScrollView*>(view)) {
        scroll->SetScrollType(4);
        scroll->removeAllChildrenWithCleanup(true);
        scroll->resetStartPos();
    } else {
        view->removeAllChildrenWithCleanup(true);
    }
    // Comes after the view has been emptied and before new rows are stored, so the vector holds
    // only the rows of the current build.
    clearExchangeRows();
    // A copy: a claim result arriving while the list is built cannot move the walk.
    const std::map<int, GrowUpCovertItem> entries = *CVitalityConvertCfg::instance()->getGrowupItemInfo();
    int n = 0;
    for (const auto& [id, entry] : entries) {
        auto* row = new CGrowUpConvertItem();
        row->setData(&entry);
        m_exchangeRows.push_back(row);
        if (UI* root = row->getRoot()) {
            const int column = n % 3, line = n / 3;
            root->setPosition((root->getWidth() + 10) * column + 20, 330 - line * (root->getHeight() + 5));
            view->addChild(root);
        }
        // Counts a row without a root too, which leaves its place in the grid empty.
        ++n;
    }
}

void CGrowUpUI::ReceivedStateData(pk::GS2U_ReturnGrowUpWayData* msg) {
    if (!msg) return;
    // Runs for the start-up reply as well, so the configuration has the server's states before the
    // window is first opened.
    GrowUpCfg::instance()->UpdateGrowUpItemState(msg->ways);
    if (!m_isFirstTag) {
        // The answer to the start-up request: the window stays closed.
        m_isFirstTag = true;
        return;
    }
    // Comes before the root check, so the waiting window goes away even if the guide has no
    // layout.
    CWaitingUI::instance()->Close();
    if (!m_root) return;
    if (UI* points = m_root->findUI("chengjiu"))
        points->setText(SafeFormat("<C=255,255,0>%d</C>", msg->points));
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void CGrowUpUI::ReceivedRewardData(int id, RewardResult result) {
    GrowUpCovertItem* entry = CVitalityConvertCfg::instance()->getGrowUpItemByID(id);
    // A result for an unknown entry is dropped without a message or a rebuild.
    if (!entry) return;
    Log::GetInstance()->info_out("growth exchange: entry %d result %d", id, result);
    switch (result) {
        case 1:
            tip(947);
            // Changes the local entry, so the rebuild below shows the claimed mark without asking
            // the server for the list again.
            entry->reachable = 0;
            entry->claimed = 1;
            break;
        case -1:
            tip(537);
            break;
        case -2:
            tip(1197);
            break;
        case -3:
            tip(961);
            break;
        case -4:
            tip(688);
            break;
        default:
            break;
    }
    // Refusals rebuild the list as well, from unchanged entries.
    UpdateCovertItemList();
}

void CGrowUpUI::setShowGrowUpData(pk::GS2U_FinshGrowUpWay* msg) {
    if (!msg) return;
    // Queued, because several ways may finish while one banner is on screen; setShowGrowUpUI takes
    // them in order of arrival.
    m_finishedQueue.push_back(msg->growUpId);
    // Marks the target locally, so the next build of its list shows it as finished.
    if (GrowUpItem* target = GrowUpCfg::instance()->getGrowUpItem(msg->growUpId)) target->finished = 1;
}

void CGrowUpUI::setShowGrowUpUI() {
    // The banner states are 0 growing, 1 holding, 3 ending and 4 idle. Only an idle banner takes
    // the next id, so a running one is not cut short.
    if (m_bannerState != 4 || m_finishedQueue.empty() || !m_banner) return;
    CHero* hero = currentHero();
    // Returns before the id is taken from the queue, so without a hero the completion keeps
    // waiting for a later call.
    if (!hero) return;
    const int id = m_finishedQueue.front();
    m_finishedQueue.pop_front();
    m_banner->setVisible(true);
    if (const GrowUpItem* target = GrowUpCfg::instance()->getGrowUpItem(id)) {
        if (UI* w = m_banner->findUI("null1")) w->setText(target->Task_description);
        if (UI* w = m_banner->findUI("null5")) w->setText(SafeFormat("%d", target->give_cjz));
        if (UI* w = m_banner->findUI("null2"))
            w->setImageByFullPath(SafeFormat("Icon/laohujiicon/%s.png", target->ImageName), false);
    }
    // UpdateAnim hides the banner on its next call unless this is set.
    m_showAnimTag = true;
    // State 0 grows the banner from nothing to full size.
    m_banner->setScale(0.f);
    m_bannerState = 0;
    Log::GetInstance()->info_out("growth way completed: %d", id);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (id == 1300) {
        audio->playEffect(hero->getSex() == 0 ? "Music/zor_15.spd" : "Music/zor_14.spd");
        audio->playEffect("Music/ui_101.spd");
    } else if (id == 1200) {
        audio->playEffect("Music/zor_13.spd");
    }
}

// Drives the banner frame by frame: it grows, holds for kBannerSeconds, hides, and then starts the
// next queued one.
void CGrowUpUI::UpdateAnim(float dt) {
    if (!m_banner) return;
    if (!m_showAnimTag) {
        m_banner->setVisible(false);
        return;
    }
    switch (m_bannerState) {
        case 0: {
            float scale = m_banner->getScale();
            // The step is per call and does not depend on dt: full size takes about 20 calls,
            // roughly a third of a second at 60 frames per second.
            if (scale < 1.f) scale += 0.05f;
            m_banner->setScale(scale);
            if (scale >= 1.f) m_bannerState = 1;
            break;
        }
        case 1:
            m_bannerTime += dt;
            if (m_bannerTime > kBannerSeconds) {
                m_bannerState = 3;
                // Reset here so the next banner holds for its full time.
                m_bannerTime = 0.f;
            }
            break;
        case 3:
            m_banner->setVisible(false);
            // The idle state and the cleared flag must come before the call: setShowGrowUpUI
            // refuses any state but 4, and sets the flag again if it starts another banner.
            m_bannerState = 4;
            m_showAnimTag = false;
            setShowGrowUpUI();
            break;
        default:
            break;
    }
}

void CGrowUpUI::unInit() {
    // The roots go with the state's tear-down: the rows let go of theirs first.
    clearRows();
    clearExchangeRows();
    // Only the pointers are forgotten here; the null values make the later root and banner checks
    // return early.
    m_root = nullptr;
    m_banner = nullptr;
    for (UI*& mark : m_tabMarks) mark = nullptr;
    m_finishedQueue.clear();
    m_currentTag = 0;
    m_bannerState = 4;
    m_bannerTime = 0.f;
    // With m_isFirstTag false again, the next start-up reply is once more taken without opening
    // the window.
    m_showAnimTag = m_isAward = m_isFirstTag = false;
    m_initialised = false;
}

void pk::OnGS2U_ReturnGrowPointAward(pk::GS2U_ReturnGrowPointAward* msg) {
    if (!msg) return;
    // Stored before a tab is selected, because the exchange tab builds its rows from this data.
    CVitalityConvertCfg::instance()->setGrowUpItemInfo(msg);
    CGrowUpUI* window = CGrowUpUI::instance();
    window->SpecifyBigTag(window->getIsAward() ? kExchangeTab : 0);
    // The request for the exchange tab holds for one reply; later ones select the first tab again.
    window->setIsAward(false);
}

void pk::OnGS2U_ReturnGrowUpWayData(pk::GS2U_ReturnGrowUpWayData* msg) {
    CGrowUpUI::instance()->ReceivedStateData(msg);
}

void pk::OnU2GS_RequestGUWAwardResult(pk::U2GS_RequestGUWAwardResult* msg) {
    if (msg) CGrowUpUI::instance()->ReceivedRewardData(msg->rewardId, msg->result);
}

void pk::OnGS2U_FinshGrowUpWay(pk::GS2U_FinshGrowUpWay* msg) {
    CGrowUpUI* window = CGrowUpUI::instance();
    window->setShowGrowUpData(msg);
    // Starts the banner at once if it is idle; otherwise the id just queued waits until UpdateAnim
    // ends the current one.
    window->setShowGrowUpUI();
}
