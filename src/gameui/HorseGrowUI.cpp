// The mount window's frame (building, pages, opening and closing) and its growth page: stars,
// bless bar, cost, material, the growth requests and their results.
#include "gameui/HorseGrowUI.h"

#include <array>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/BagState.h"
#include "gameui/BazzarItem.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/HorseGrowUIParts.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/SpecialBuffList.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"

using horsegrow::bindTouch;
using horsegrow::child;
using horsegrow::setShown;
using horsegrow::setText;

namespace {

struct PageRow {
    const char* layout;
    const char* tab;
};

// Indexed by HorseGrowPanel_Type, so the rows must stay in the order of that enum; init also hands
// the row number to each tab as its page.
const PageRow kPages[HorseGrowPanel_Count] = {
    {"ZOR_MountList1.ui", "PageBtnGrow"}, {"ZOR_MountList2.ui", "PageBtnYL"},
    {"ZOR_MountList3.ui", "PageBtnHH"},   {"ZOR_MountList5.ui", "PageBtnJN"},
    {"ZOR_MountList6.ui", "PageBtnWY"},
};

constexpr int kStarSlots = 10;
constexpr const char* kBackLayout = "ZOR_MountBack.ui";

void playSound(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

// Free and bound money count together towards the growth price; without a hero the sum is 0.
long long heroMoney() {
    CHero* hero = currentHero();
    // Worked out wide: both amounts come from the server.
    return hero ? static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded() : 0;
}

// While the hero has this buff, UpdateMoney shows a price of 0 and CanGrow skips the money check.
bool freeGrowth() {
    return CSpecialBuffList::instance()->findBuffById(CHorseGrowUI::kFreeGrowBuff);
}

// Null for a level without a row. Callers use that both to stop early and to learn that there is
// no further rank.
const MountData* mountRow(int level) {
    return MountCfg::instance()->getMountCfgData(level);
}

// Red below the need, green from the exact amount on: 3 of 5 is red, 5 of 5 is green.
std::string countText(int held, int needed) {
    return SafeFormat(held < needed ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", held, needed);
}

void OnBtnHorseGrowUIClose(UI*, void*);
// Answer to the bless value prompt of OnBtnHorseGrowUIClose: only No closes the window, any other
// answer leaves it open.
void OnBtnCloseMountUI(enMSG answer, void*, void*) {
    if (answer == enMSG_No) CHorseGrowUI::instance()->Show(false);
}
void OnPageBtn(UI*, void* data) {
    CHorseGrowUI::instance()->ShowPanel(static_cast<HorseGrowPanel_Type>(horsegrow::dataInt(data)));
}
void OnBtnGrow(UI*, void*) {
    CHorseGrowUI::instance()->sendGrow(false);
}
void MsgGrowAuto(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CHorseGrowUI::instance()->sendGrow(true);
}
void OnBtnGrowAuto(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3530), 3, MsgGrowAuto, nullptr, nullptr,
                               34);
}
// Runs after the zoom of the last star lit by PlayStarAnim and puts all star widgets and labels
// back in line with the real level.
void HorseGrowCallBack() {
    CHorseGrowUI::instance()->UpdateStar();
}

// Closes at once up to rank 5 or when no bless value is held; otherwise it asks first and shows
// how full the bar is. Level 63 is rank 6, and a bless value of 120 out of 400 passes 0.3 to the
// prompt.
void OnBtnHorseGrowUIClose(UI*, void*) {
    CHorseGrowUI* w = CHorseGrowUI::instance();
    const int rank = w->getHorseLevel() / 10;
    const int bless = w->getBlessValue();
    if (rank <= 5 || bless <= 0) {
        w->Show(false);
        return;
    }
    const MountData* row = mountRow(w->getHorseLevel());
    if (!row) return;
    const float value = row->mountluckly_max ? static_cast<float>(bless) / row->mountluckly_max : 0.f;
    MessageBoxUI::UIMessageBoxForBlessValue(CText::GetText(1224), value, 3, OnBtnCloseMountUI, nullptr,
                                            nullptr);
}

}  // namespace

namespace horsegrow {

int bagPageCount(int itemId) {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getItemCount(itemId) : 0;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void playMountModel(UI* widget, const MountData* row) {
    auto* anim = dynamic_cast<UIAnimation*>(widget);
    Animation* a = anim ? anim->getAnimation() : nullptr;
    if (!a || !row) return;
    SpriteInfo info;
    info.type = ACTORTYPE_MOUNT;
    info.id = row->MountModelID;
    info.part = 1;
    // The model is the animation's body: an animation without a body draws none of its layers.
    a->AddASprite(spriteCache()->LoadSprite(info, true, false, false), ACTORTYPE_PLAYER);
    a->setAnim(1, 0, -1, 0);
    a->setScale(1.2f);
    a->setPositionY(100.f);
}

// Replaces the model in a cell. The old one is found by its name and removed first, so repeated
// calls do not stack models, and a null row just empties the cell.
void showMountModel(UI* cell, const MountData* row) {
    if (!cell) return;
    if (UI* old = cell->findUI("mountAnimation")) cell->removeChild(old, true);
    if (!row) return;
    UI* model = plainWidget("mountAnimation", 0, 0, 7);
    if (!model) return;
    model->setPosition(cell->getWidth() / 2.f, 0.f, false);
    cell->addChild(model);
    playMountModel(model, row);
}

}  // namespace horsegrow

// A UI torn down without unInit (a new UI manager) took the root with it.
bool CHorseGrowUI::rootGone() const {
    // Compares the root the manager holds now with the one kept here. If both are null, as after a
    // failed load, the root does not count as gone.
    return UIManager::Instance()->findUI(kBackLayout) != m_root;
}

// Drops pointers without touching the widgets, which may already be released. The level, mount id,
// extra models and feed values stay, so a rebuilt window can still draw them.
void CHorseGrowUI::forgetWidgets() {
    m_initialised = false;
    m_shown = false;
    m_root = nullptr;
    for (UI*& slot : m_slots) slot = nullptr;
    for (UI*& page : m_pages) page = nullptr;
    for (UI*& cell : m_effectCells) cell = nullptr;
    // The cells' widgets went with their list.
    for (CHorseIcon* icon : m_icons) delete icon;
    m_icons.clear();
    // The effect timers would otherwise reach into the released widgets.
    m_successDuration = m_successElapsed = 0.f;
    m_putOnSlot = nullptr;
    m_putOnDuration = m_putOnElapsed = 0.f;
}

CHorseGrowUI::~CHorseGrowUI() {
    m_fightingNum = 0;
    for (CHorseIcon* icon : m_icons) delete icon;
    m_icons.clear();
}

// Null for a page number out of range and also for a page that ShowPanel has not loaded yet.
UI* CHorseGrowUI::getPage(HorseGrowPanel_Type page) const {
    return page >= 0 && page < HorseGrowPanel_Count ? m_pages[page] : nullptr;
}

namespace {

// The bag's amounts changed: the mount window redraws its feeding counts (subscribed while built).
void onMountItemsChanged() {
    CHorseGrowUI::instance()->UpdateItem();
}

// Goes through existing() so that a mount record does not build the window just to be stored.
void onMountRecord(const pk::mountInfo& record) {
    if (CHorseGrowUI* window = CHorseGrowUI::existing()) window->Update(record);
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CHorseGrowUI::init() {
    g_listening.add(modelevents::itemsChanged(), &onMountItemsChanged);
    g_listening.add(heroEvents().mountChanged, &onMountRecord);
    m_root = UIManager::Instance()->loadUIOrNull(kBackLayout, true, 0);
    if (!m_root) return;
    bindTouch(m_root, "CloseButton1", OnBtnHorseGrowUIClose);
    // A tab missing from the layout is skipped; the others keep their page number because it is
    // the loop index, not a running count.
    for (int p = 0; p < HorseGrowPanel_Count; ++p) {
        UI* tab = child(m_root, kPages[p].tab);
        if (!tab) continue;
        tab->setEvent(TEventType_TouchEnded, OnPageBtn, horsegrow::intData(p));
        tab->setUIEffectType(UIMusicEffect_Close);
    }
    // This page and the skill page are built now, and the growth page by ShowPanel below. Preview
    // and feed wait until they are first shown.
    LoadTransformation();
    m_pages[HorseGrowPanel_Skill] = m_root->loadChild(kPages[HorseGrowPanel_Skill].layout);
    setShown(m_pages[HorseGrowPanel_Skill], false);
    CMountSkill::instance()->init();
    ShowPanel(HorseGrowPanel_Grow);
    // ShowPanel may have opened the root while selecting the first page, so it is hidden again
    // here; the window comes up through Show.
    m_root->setVisible(false);
    m_selectTransformation = -1;
    m_initialised = true;
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
}

// The order matters: listening stops first so that no event reaches a half-removed window, the
// open/close handle lets go of the root while it still exists, and the pointers are forgotten
// after the removal.
void CHorseGrowUI::unInit() {
    g_listening.clear();
    if (m_root) CMainUIOpenCloseHandle::instance()->DelHandleUI(m_root);
    if (m_root) {
        // Gone now: the next instance() loads a fresh root under the same name.
        UIManager::Instance()->removeUI(std::string(kBackLayout));
        UIManager::Instance()->dropRemovedRoot(kBackLayout);
    }
    forgetWidgets();
    // The mount's worn pieces are the world's: they go at its leave step, not with the window.
    m_fightingNum = 0;
    m_horseLevel = 0;
    m_horseId = 0;
    m_exModels.clear();
    m_feeds.clear();
    CMountSkill::instance()->unInit();
}

void CHorseGrowUI::LoadUpgradePanel() {
    UI* page = m_root->loadChild(kPages[HorseGrowPanel_Grow].layout);
    m_pages[HorseGrowPanel_Grow] = page;
    if (!page) return;
    bindTouch(page, "btnGrow", OnBtnGrow);
    bindTouch(page, "btnGrowAuto", OnBtnGrowAuto);
    if (UI* back = child(page, "playerback11")) back->setIgnoreTouch(true);
    // Kept for the success effect: HorseMessgeTips starts it in these cells, and Update(float)
    // steps and hides the first one.
    m_effectCells[0] = child(page, "UIAnimation");
    m_effectCells[1] = child(page, "UIAnimation1");
    m_effectCells[2] = child(page, "UIAnimation2");
    if (UI* help = child(page, "help1")) {
        help->setEvent(TEventType_TouchBegan, SetHelpDesc, nullptr);
        // SetHelpDesc reads the number of its help text from the tag of the pressed widget, so the
        // button needs no other data.
        help->setTag(kHelpText);
    }
    // The widget names count from 1, unlike the star index in PlayStarAnim. All lit stars start
    // hidden until a mount record or UpdateStar shows them.
    for (int i = 1; i <= kStarSlots; ++i) setShown(page, ("starOpen" + std::to_string(i)).c_str(), false);
    LoadMountEquipUI();
}

// Switches to a page, building it on first use, and opens the window if it is hidden. A page
// number out of range or a missing root changes nothing.
void CHorseGrowUI::ShowPanel(HorseGrowPanel_Type page) {
    if (!m_root || page < 0 || page >= HorseGrowPanel_Count) return;
    // The skill page has no case here because init loads it.
    if (!m_pages[page]) {
        if (page == HorseGrowPanel_Grow) LoadUpgradePanel();
        if (page == HorseGrowPanel_Preview) LoadPreviewPanel();
        if (page == HorseGrowPanel_Transformation) LoadTransformation();
        if (page == HorseGrowPanel_Feed) LoadFeedPanel();
    }
    for (int p = 0; p < HorseGrowPanel_Count; ++p) {
        // The visibility of the skill page is left to CMountSkill::Show after the loop; its tab is
        // still set here like the others.
        if (p != HorseGrowPanel_Skill) setShown(m_pages[p], p == page);
        if (UI* tab = child(m_root, kPages[p].tab)) tab->setDown(p == page);
    }
    CMountSkill::instance()->Show(page == HorseGrowPanel_Skill);
    if (page == HorseGrowPanel_Transformation) updateTransformation();
    if (page == HorseGrowPanel_Feed) {
        // The rank is the level without its last digit: level 37 is rank 3. The feed page opens on
        // that rank.
        const int rank = m_horseLevel / 10;
        setMountShowIndex(rank);
        // Group 0 means the rank has no feed group; the group chosen before is then kept.
        if (const int group = feedGroupOfRank(rank)) setClickIndex(group);
        // Sent each time the feed page is selected, so the values are asked for afresh instead of
        // relying on those already held.
        pk::U2GS_RequestMountFeedInfo ask;
        ask.Send();
    }
    if (!m_root->isVisible()) CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

// Opening refreshes money, material, equipment and fight points first and returns to the growth
// page, whichever page was open before. Closing also clears the item tip selection and the skill
// tips, which could otherwise outlive the window.
void CHorseGrowUI::Show(bool open) {
    if (!m_root) return;
    if (open) {
        UpdateMoney();
        UpdateItem();
        UpdateMountEquipUI();
        updateMountFightingCapacity();
        ShowPanel(HorseGrowPanel_Grow);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        // Uses existing() so that closing the window does not create the skill page object.
        if (CMountSkill* skills = CMountSkill::existing()) skills->hideTips();
    }
    m_shown = open;
}

void CHorseGrowUI::Update(const pk::mountInfo& record) {
    // Must be saved before the new level is stored: PlayStarAnim compares the two to decide which
    // stars to animate.
    m_previousLevel = m_horseLevel;
    m_horseLevel = record.level;
    m_horseId = record.mountId;
    // The record carries the whole list, so models missing from it are dropped rather than merged
    // with the old ones.
    m_exModels.clear();
    for (const pk::mountExModel& m : record.exModels)
        m_exModels.push_back({m.modelId, static_cast<uint32_t>(m.extra1)});
    UpdateMoney();
    UpdateItem();
    PlayStarAnim();
    UpdateData();
    UpdateAnimation();
    // Runs after the level has changed, since the bar is filled against the bless maximum of the
    // new level's row.
    UpdateProgress(record.progress);
    updateTransformation();
}

UI* CHorseGrowUI::getItemNumUI() const {
    return child(m_root, "itemNum");
}

UI* CHorseGrowUI::getItemNoEnoughUI() const {
    return child(m_root, "NotEnoughItem");
}

// Writes the price of the next growth step: green if the hero can pay it, red if not, and a green
// 0 while growth is free.
void CHorseGrowUI::UpdateMoney() {
    const MountData* row = mountRow(m_horseLevel);
    UI* money = child(m_pages[HorseGrowPanel_Grow], "money");
    if (!currentHero() || !row || !money) return;
    std::string text;
    if (freeGrowth())
        text = SafeFormat("<C=0,255,0>%d</C>", 0);
    else
        text = SafeFormat(heroMoney() >= row->mount_money ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>",
                          row->mount_money);
    money->setText(text, 24, 36);
}

// Redraws the held and needed amounts and the material icon. It also runs on every bag change
// while the window is built, so it returns quietly if the row or the growth page is missing.
void CHorseGrowUI::UpdateItem() {
    const MountData* row = mountRow(m_horseLevel);
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!row || !page) return;
    const int held = horsegrow::bagPageCount(row->mount_item);
    setText(page, "itemNum", countText(held, row->mount_number));
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->mount_item);
    UI* cell = child(page, "GridBase1");
    if (!item || !cell) return;
    // Without this removal each refresh would lay one more icon over the last.
    if (UI* old = cell->findUI("materialIcon")) cell->removeChild(old, true);
    UI* icon = horsegrow::plainWidget("materialIcon", 58, 58, 0);
    if (!icon) return;
    icon->setPosition(5.f, 5.f, false);
    icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
    icon->setTag(row->mount_item);
    // The item id travels as the event data for the tip handler, in addition to the tag.
    icon->setEvent(TEventType_TouchBegan, OnShowItemTips, horsegrow::intData(row->mount_item));
    cell->addChild(icon);
}

// Draws the stars without animation, straight from the level. Level 37 is rank 3 with 7 stars:
// starOpen1 to starOpen7 are shown and the rest hidden, while the empty slots behind them follow
// the row's starnum.
void CHorseGrowUI::UpdateStar() {
    const MountData* row = mountRow(m_horseLevel);
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!row || !page) return;
    const int rank = m_horseLevel / 10, star = m_horseLevel % 10;
    for (int i = 1; i <= kStarSlots; ++i) {
        setShown(page, ("starClose" + std::to_string(i)).c_str(), i <= row->starnum);
        setShown(page, ("starOpen" + std::to_string(i)).c_str(), star >= i);
    }
    setText(page, "curStar", SafeFormat("%d", star));
    setText(page, "nextStar", SafeFormat("%d", star + 1));
    setText(page, "horseLevel",
            SafeFormat("%d%s%d%s", rank, CText::GetText(1537), star, CText::GetText(1538)));
    UI* cur = child(page, "title_lv11");
    UI* next = child(page, "title_lv21");
    if (cur && next) {
        cur->setImage(SafeFormat("title_lv%d.png", rank), false);
        // The next rank starts at the next multiple of ten: level 37 looks for a row at 40. If
        // there is none the picture is cleared.
        next->setImage(mountRow(rank * 10 + 10) ? SafeFormat("title_lv%d.png", rank + 1) : std::string(),
                       false);
    }
}

// Zooms in the stars gained since the previous record, then lets UpdateStar set the final state.
// Going from 37 to 38 starts at index 7 and lights only starOpen8.
void CHorseGrowUI::PlayStarAnim() {
    const MountData* row = mountRow(m_horseLevel);
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!row) return;
    const int oldRank = m_previousLevel / 10, oldStar = m_previousLevel % 10;
    const int rank = m_horseLevel / 10, star = m_horseLevel % 10;
    int target = 0;
    // One rank up fills the remaining stars first. From 39 to 40 with a starnum of 10, starOpen10
    // is lit, and the callback then redraws the new rank with 0 stars.
    if (rank == oldRank + 1) {
        target = row->starnum;
    } else if (star == oldStar || m_previousLevel == 1) {
        UpdateStar();
        return;
    } else {
        target = star;
    }
    UI* last = nullptr;
    // If the star count fell, the loop does not run at all; the upper bound keeps the names within
    // the ten star widgets.
    for (int i = oldStar; i < target && i < kStarSlots; ++i) {
        UI* lit = child(page, ("starOpen" + std::to_string(i + 1)).c_str());
        if (!lit) continue;
        lit->setVisible(true);
        lit->setZoomOut(2);
        last = lit;
    }
    // The callback hangs on the last lit star only, so the redraw happens once. With nothing lit
    // there is no zoom to wait for, and UpdateStar runs directly.
    if (last)
        last->afterZomCallBack(HorseGrowCallBack);
    else
        UpdateStar();
}

// Fills the two columns: the current level's values against those at the start of the next rank,
// not the next star. At level 37 the second column shows level 40.
void CHorseGrowUI::UpdateData() {
    const MountData* row = mountRow(m_horseLevel);
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!row || !page) return;
    const MountData* next = mountRow(m_horseLevel / 10 * 10 + 10);
    setText(page, "curHorseName", row->MountName);
    setText(page, "nextHorseName", next ? next->MountName : std::string());
    static const char* const kCur[] = {"data11", "data21", "data31", "data41", "data51", "data61", "data71"};
    static const char* const kNext[] = {"data12", "data22", "data32", "data42", "data52", "data62", "data72"};
    auto values = [](const MountData& r) {
        // The order must match the widget names in kCur and kNext, since value i is written to
        // name i in both columns.
        return std::array<int, 7>{r.Point_factor, r.max_life, r.Atk, r.Matk, r.Def, r.Mdef, r.move_speed};
    };
    const auto cur = values(*row);
    for (int i = 0; i < 7; ++i) setText(page, kCur[i], std::to_string(cur[i]));
    if (UI* pz = child(page, "pz1"))
        pz->setImageByFullPath(SafeFormat("Icon/MountIcon/mount_pz%d.png", row->quality), false);
    if (next) {
        const auto nv = values(*next);
        for (int i = 0; i < 7; ++i) setText(page, kNext[i], std::to_string(nv[i]));
        if (UI* pz = child(page, "pz2"))
            pz->setImageByFullPath(SafeFormat("Icon/MountIcon/mount_pz%d.png", next->quality), false);
    } else {
        // At the top rank the second column is blanked so that values from an earlier record do
        // not stay behind.
        for (const char* name : kNext) setText(page, name, std::string());
    }
}

// Draws this level's model beside the next rank's one; with no next rank the second cell is
// emptied.
void CHorseGrowUI::UpdateAnimation() {
    const MountData* row = mountRow(m_horseLevel);
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!row || !page) return;
    horsegrow::showMountModel(child(page, "Animation1"), row);
    if (const MountData* next = mountRow(m_horseLevel / 10 * 10 + 10))
        horsegrow::showMountModel(child(page, "Animation2"), next);
    else if (UI* cell = child(page, "Animation2"))
        horsegrow::showMountModel(cell, nullptr);
}

void CHorseGrowUI::UpdateProgress(int bless) {
    // Stored before the widgets are checked: the closing prompt reads this value even if the bar
    // could not be drawn.
    setBlessValue(bless);
    UI* page = m_pages[HorseGrowPanel_Grow];
    UI* fill = child(page, "slot_grow11");
    UI* bar = child(page, "slot_grow1");
    if (!fill || !bar) return;
    const MountData* row = mountRow(m_horseLevel);
    int width = 0;
    // The fill is a share of the bar's own width: a bless value of 50 out of 200 on a bar 300 wide
    // gives 75. A maximum of 0 leaves the width at 0 and avoids the division.
    if (row && row->mountluckly_max != 0)
        width = static_cast<int>(bar->getWidth() * (static_cast<float>(bless) / row->mountluckly_max));
    fill->setSize(width, fill->getHeight());
}

// More than a query: on a shortage it reports through HorseMessgeTips, which opens the matching
// prompt. Money is checked before material, so a hero short of both hears about the money only.
bool CHorseGrowUI::CanGrow() {
    const MountData* row = mountRow(m_horseLevel);
    if (!row) return false;
    if (heroMoney() < row->mount_money && !freeGrowth()) {
        HorseMessgeTips(-7);
        return false;
    }
    if (BagState::getItemCountInBag(row->mount_item) >= row->mount_number) return true;
    HorseMessgeTips(-6);
    return false;
}

// Sends nothing unless CanGrow passes. The waiting window opened here is closed by
// HorseMessgeTips.
void CHorseGrowUI::sendGrow(bool automatic) {
    if (!CanGrow()) return;
    pk::U2GS_LevelUpRequest ask;
    ask.mountId = m_horseId;
    ask.autoGrow = automatic ? 1 : 0;
    ask.Send();
    CWaitingUI::instance()->Open();
}

// Handles both the codes of growth results and the two that CanGrow raises itself (-7 for money,
// -6 for material). The waiting window is closed first, whatever the code, so an unlisted one
// cannot leave it open.
void CHorseGrowUI::HorseMessgeTips(int code) {
    CWaitingUI::instance()->Close();
    struct Row {
        int code, text;
    };
    // Pairs a code with its text number; a code without a row shows no tip. Code -6 is absent
    // because its branch shows its own tip and returns.
    static const Row kTips[] = {{1, 1539}, {4, 1540},  {0, 546},    {2, 749},   {-1, 1541},
                                {-2, 547}, {-3, 548},  {-4, 549},   {-5, 550},  {-7, 552},
                                {-9, 559}, {-10, 720}, {-14, 1542}, {-16, 2222}};
    if (code == -6) {
        const MountData* row = mountRow(m_horseLevel);
        if (!row) return;
        // A purchase rewrites the material count and its shortage mark.
        CBazzarItem* prompt = CBazzarItem::instance();
        // The prompt is given the amount widgets and the need before it opens, so they are in
        // place when a purchase is made.
        prompt->setIsUpdataUI(true);
        if (!currentHero()) return;
        prompt->setNumberChangeData(getItemNumUI(), getItemNoEnoughUI(), row->mount_number, row->mount_item,
                                    false);
        prompt->Open(row->mount_item, 0);
        horsegrow::tip(551);
        UpdateMoney();
        return;
    }
    // Shows the ways to get money in addition to the tip that the table holds for this code.
    if (code == -7) CItemGetWayPanel::instance()->show(kMoneyWayItem, true);
    for (const Row& r : kTips)
        if (r.code == code) horsegrow::tip(r.text);
    if (code == 1 || code == 4) {
        playSound("Music/ui_6.spd");
        float side = 0.f;
        SetAnimationForPet_Player_Mount(m_effectCells[0], m_effectCells[1], m_effectCells[2],
                                        m_successDuration, side, code == 1 ? 27 : 26);
        // Restarts the clock, so a success that arrives while the last effect is still running is
        // not cut short by the time already spent.
        m_successElapsed = 0.f;
        playSound("Music/shengjichenggong.spd");
    }
    UpdateMoney();
}

// A duration of 0 means that no effect is running. While one is, the two child nodes are stepped
// by hand, and the cell is hidden once the elapsed time reaches the duration.
void CHorseGrowUI::Update(float dt) {
    if (m_successDuration <= 0.f) return;
    m_successElapsed += dt;
    UI* cell = m_effectCells[0];
    // Without the cell there is nothing left to step or hide, so the timers are cleared to end the
    // effect.
    if (!cell) {
        m_successDuration = m_successElapsed = 0.f;
        return;
    }
    eng::Node* a = cell->getChildByTag(1);
    eng::Node* b = cell->getChildByTag(2);
    if (a && b) {
        a->update(dt);
        b->update(dt);
    }
    if (m_successElapsed >= m_successDuration && cell->isVisible()) {
        m_successDuration = m_successElapsed = 0.f;
        cell->setVisible(false);
    }
}

void CHorseGrowUI::addMenuButtons() {
    // The window is looked up when the button is pressed, not when it is added, so the entry holds
    // no pointer that a rebuilt window would make stale.
    worldlife::addMenuButton(4, "CHorseGrowUI", [] { CHorseGrowUI::instance()->Show(true); });
}
