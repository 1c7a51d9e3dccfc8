/*
 * Runs the gem page of the acupoint panel: it builds the widgets, shows the inlaid gems with their
 * summed properties, and turns touches into equip and unequip requests. The touch callbacks near
 * the end pass an index to the panel's methods; a chosen point and a chosen bag gem lead through a
 * yes/no box to a request. The server's detail message replaces m_inlaid, and the redraw derives
 * pictures, description and totals from it. The acknowledgements just show a tip and close or
 * refill the select list. init has to bind the points to the hero's camp before any point id is
 * usable.
 */
#include "gameui/AcupointUI.h"

#include <cstdint>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/AcupointCfg.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kImagePack = "Origin/AcupointImage.png";
constexpr int kBagCells = 140;
constexpr int kGemItemType = 5;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Undoes intData: the number travels in the pointer value itself, so nothing is allocated and the
// pointer must not be dereferenced.
int userInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

using panelroot::intData;

// A missing widget and one whose user data was cleared both give 0, so numbers stored this way
// have to start at 1 to be told apart from nothing.
intptr_t carried(const UI* ui) {
    return ui ? reinterpret_cast<intptr_t>(ui->getUserData()) : 0;
}

using panelroot::childAs;

using panelroot::bindTouch;

// The gem picture family and the empty-point hint of a point widget.
const char* gemPicture(int index) {
    // Points 0 to 8 cycle through three colours and the rest share a fourth picture. The %d stays
    // open for gemPictureName to fill with the level: index 4 at level 3 gives 4 % 3 = 1, hence
    // PointLiveBlue3.png.
    if (index >= 9) return "PointLiveColor%d.png";
    switch (index % 3) {
        case 0:
            return "PointLiveRed%d.png";
        case 1:
            return "PointLiveBlue%d.png";
        default:
            return "PointLiveGreen%d.png";
    }
}

// Groups the points as gemPicture does, so the two must change together: index 5 gives 1379 + 2 =
// 1381, and 9 to 12 give 1382.
int emptyHint(int index) {
    return index >= 9 ? 1382 : 1379 + index % 3;
}

// First point id of a camp. A camp owns kPoints (13) ids in a row: 1 to 13 by default, then 14 to
// 26, 27 to 39 and 40 to 52.
int campBase(int camp) {
    switch (camp) {
        case 1:
            return 14;
        case 2:
            return 27;
        case 3:
            return 40;
        default:
            return 1;
    }
}

void closeTips() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}

// A text widget of the rich text, at the top of the list.
void fillList(UIScrollView* list, const std::string& text) {
    UIText* t = UIText::initUITextWithString(text, 0.f, eng::Size(0, 0), 33, true);
    if (!t) return;
    list->addChild(t);
    // y counts upward from the bottom of the list, so a text 60 high in a list 200 high goes to y
    // = 135, leaving a gap of 5 at the top.
    t->setPosition(5, list->getHeight() - t->getHeight() - 5);
}

// Adds both properties of a level row, then its skill text if it has one. A property whose two
// numbers are 0 adds no line.
void appendLevel(std::string& out, const AcupointLevelData& row, const eng::Color3B& c) {
    appendAcupointProperty(out, row.p1_type, row.p1_fix, row.p1_value, c.r, c.g, c.b);
    appendAcupointProperty(out, row.p2_type, row.p2_fix, row.p2_value, c.r, c.g, c.b);
    if (!row.skillinfo.empty()) UIText::addStrItemToString(out, row.skillinfo, c, true);
}

// Property types 22 to 48 and 51 to 53 are percentages.
bool showsAsRate(int type) {
    return (type >= 22 && type <= 48) || (type >= 51 && type <= 53);
}

}  // namespace

// The name is text 454 + type, so type 22 reads text 476. One property can give two lines, value
// first and then fix, and a zero gives none. fix is shown as a percentage for every type, value
// just for the types showsAsRate picks.
void appendAcupointProperty(std::string& out, int type, int fix, int value, int r, int g, int b) {
    const eng::Color3B colour(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    const std::string name = CText::GetText(454 + type);
    if (value != 0) {
        // Percentages are kept in hundredths and the integer division drops the rest: 1250 shows
        // as 12%, and 50 shows as 0%.
        const std::string line =
            showsAsRate(type) ? SafeFormat("%s +%d%%", name, value / 100) : SafeFormat("%s +%d", name, value);
        UIText::addStrItemToString(out, line, colour, true);
    }
    if (fix != 0) UIText::addStrItemToString(out, SafeFormat("%s +%d%%", name, fix / 100), colour, true);
}

std::string CAcupointUI::gemPictureName(int index, int level) {
    return SafeFormat(gemPicture(index), level);
}

int CAcupointUI::getPointId(int index) const {
    return index >= 0 && index < kPoints ? static_cast<int>(carried(m_points[index])) : 0;
}

// May run again on a live panel, for instance when the hero was absent the first time. Each part
// first looks for what already exists, so a repeat run rebinds widgets instead of loading or
// adding them twice.
void CAcupointUI::init() {
    // m_packLoaded pairs this load with the single unload in unInit, however often init runs in
    // between.
    if (!m_packLoaded) ImageCenter::instance()->LoadResource(kImagePack);
    m_packLoaded = true;
    UIManager* mgr = UIManager::Instance();
    // A panel built before keeps its widgets registered; build on the same root again.
    UI* root = mgr->findUI("PointLife.ui");
    if (!root) root = mgr->loadUI("PointLife.ui", true, 0);
    if (!root) return;
    const bool fresh = root != m_root;
    // A new root: every widget of the old one went with it.
    if (fresh) forgetWidgets();
    m_root = root;
    m_root->setUpdateFunc(&AcupointUIUpdate);
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    if (fresh) CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    const char* tabNames[2] = {"Button1", "Button2"};
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = m_root->findUI(tabNames[i]);
        if (m_tabs[i]) m_tabs[i]->setEvent(TEventType_TouchEnded, &OnAcupointPageBtnUP, intData(i));
    }
    bindTouch(m_root, "CloseButton1", &OnAcupointCloseBtnUP);

    if (!m_pointPage) m_pointPage = m_root->loadChild("PointLife_ChiMing.ui");
    if (m_pointPage) {
        m_pointFrame = m_pointPage->findUI("ItemSelect1");
        if (m_pointFrame) m_pointFrame->setIgnoreTouch(true);
        // Point ids depend on the hero's camp. Without a hero the points of a new root stay null,
        // and the last line of init then reports the panel as not initialised.
        if (CHero* hero = currentHero()) {
            const int base = campBase(hero->getCamp());
            for (int i = 0; i < kPoints; ++i) {
                UI* point = m_pointPage->findUI(SafeFormat("pointBack%d", i + 1));
                m_points[i] = point;
                if (!point) continue;
                // A point carries two numbers: its user data holds the configuration id, its touch
                // event the widget index. For camp 2, index 4 has the id 27 + 4 = 31.
                point->setUserData(intData(base + i));
                point->setEvent(TEventType_TouchEnded, &OnAcpointIconBackCheck, intData(i));
                // The picture is a child added by code, so a repeat run on the same root must not
                // add a second one. It ignores touch so that the point under it is the one
                // touched.
                if (!m_gemImages[i]) {
                    UI* image = UI::node();
                    image->setSize(64, 64);
                    image->setIgnoreTouch(true);
                    point->addChild(image);
                    image->setPosition(0, 0);
                    m_gemImages[i] = image;
                }
            }
        }
        bindTouch(m_pointPage, "Button1", &OnAcupointPutUPBtnUP);
        bindTouch(m_pointPage, "Button2", &OnAcupointPutDownBtnUP);
    }
    if (!m_composePage) initComposePage();

    // The select list is a root of its own beside the panel, so it gets its own check for a new
    // root, and forgetWidgets leaves its pointers alone.
    UI* list = mgr->findUI("GemList.ui");
    if (!list) list = mgr->loadUI("GemList.ui", true, 0);
    if (list) {
        const bool freshList = list != m_selectList;
        if (freshList) {
            for (int i = 0; i < kGemFrames; ++i) m_gemFrames[i] = m_gemIcons[i] = m_gemLocks[i] = nullptr;
        }
        m_selectList = list;
        list->setVisible(false);
        if (freshList) CMainUIOpenCloseHandle::instance()->AddHandleUI(list, 2, false);
        m_gemFrame = list->findUI("ItemSelect1");
        if (m_gemFrame) m_gemFrame->setIgnoreTouch(true);
        m_gemName = list->findUI("GemName");
        bindTouch(list, "TipsClose1", &OnAcupointSelectUIClose);
        bindTouch(list, "Button2", &OnAcupointSelectInlayBtnUP);
        for (int i = 0; i < kGemFrames; ++i) {
            UI* frame = list->findUI(SafeFormat("FrameBase%d", i + 1));
            m_gemFrames[i] = frame;
            if (!frame) continue;
            frame->setEvent(TEventType_TouchEnded, &OnAcupointSelectUISelect, intData(i));
            if (!m_gemIcons[i]) m_gemIcons[i] = makeIcon(frame, 62, &m_gemLocks[i]);
        }
    }
    initProtectWidgets();
    // Without the hero the points have no ids yet: the next access binds them.
    m_initialised = m_points[0] != nullptr;
}

// Clears the widget pointers below the main root, the point and composition selections and the
// composition list. init creates children just where these pointers are null, so a stale one would
// leave a new root without its picture.
void CAcupointUI::forgetWidgets() {
    m_tabs[0] = m_tabs[1] = nullptr;
    m_pointPage = m_composePage = m_pointFrame = nullptr;
    for (int i = 0; i < kPoints; ++i) m_points[i] = m_gemImages[i] = nullptr;
    for (int i = 0; i < kComposeCells; ++i) m_listCells[i] = m_listIcons[i] = m_listLocks[i] = nullptr;
    m_listFrame = m_money = m_boundMoney = m_gemNameField = m_rate = m_cost = nullptr;
    for (int i = 0; i < kSlots; ++i) m_slots[i] = m_slotIcons[i] = m_slotLocks[i] = nullptr;
    m_target = m_targetIcon = m_targetLock = nullptr;
    m_protectIcon = m_protect = m_protectMark = m_autoBuyMark = nullptr;
    m_selectedPoint = m_selectedEntry = -1;
    m_compose.clear();
}

void CAcupointUI::unInit() {
    // The next build starts from fresh layouts: a root still registered goes now, and no
    // widget of the old ones is kept (a new root may even take the old one's address).
    UIManager* mgr = UIManager::Instance();
    // A root is removed only while the registered one is still the one held here, so the
    // comparison has to come before the pointers are cleared below.
    if (m_root && mgr->findUI("PointLife.ui") == m_root) mgr->removeUI("PointLife.ui");
    if (m_selectList && mgr->findUI("GemList.ui") == m_selectList) mgr->removeUI("GemList.ui");
    forgetWidgets();
    m_root = m_selectList = nullptr;
    for (int i = 0; i < kGemFrames; ++i) m_gemFrames[i] = m_gemIcons[i] = m_gemLocks[i] = nullptr;
    m_gemFrame = m_gemName = nullptr;
    if (m_packLoaded) ImageCenter::instance()->UnLoadResource(kImagePack);
    m_packLoaded = false;
    // The gems and their totals are the character's: the release is the logout's, so the next
    // character starts without them.
    m_inlaid.clear();
    m_totals.clear();
    m_totalLevel = 0;
    m_initialised = false;
}

// The page is filled before it is shown. Starting on page 0 also drops the point selected during
// the last visit.
void CAcupointUI::Open() {
    if (!m_root) return;
    SwitchPage(0);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void CAcupointUI::Close() {
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    closeTips();
    CloseSelectUI();
}

// Shows one page and refills it. A number other than 0 or 1 closes the tips and releases both tabs
// but leaves the pages and m_curPage as they were.
void CAcupointUI::SwitchPage(int page) {
    closeTips();
    for (int i = 0; i < 2; ++i)
        if (m_tabs[i]) m_tabs[i]->setDown(i == page);
    if (page == 0) {
        if (m_pointPage) m_pointPage->setVisible(true);
        if (m_composePage) m_composePage->setVisible(false);
        m_curPage = 0;
        // Cleared before UpdateJewelPage, whose call to OnIconCheck then returns at once, so the
        // frame stays hidden and the description empty.
        m_selectedPoint = -1;
        if (m_pointFrame) m_pointFrame->setVisible(false);
        if (UIScrollView* desc = childAs<UIScrollView>(m_pointPage, "FrameList2"))
            desc->removeAllChildrenWithCleanup(true);
        UpdateJewelPage();
    } else if (page == 1) {
        // Back to the initial -1, so a timer set on an earlier visit does not carry over into this
        // one.
        m_effectTimer = m_resetTimer = -1.f;
        if (m_pointPage) m_pointPage->setVisible(false);
        if (m_composePage) m_composePage->setVisible(true);
        m_curPage = 1;
        ResutComposePage();
        UpdateComposePage();
        CloseSelectUI();
    }
}

// Redraws the page from m_inlaid: totals first, then the selected point's description, then one
// picture per point. A point missing from the map counts as level 0, and its picture is hidden.
void CAcupointUI::UpdateJewelPage() {
    calculatePropetry();
    OnIconCheck(m_selectedPoint);
    for (int i = 0; i < kPoints; ++i) {
        UI* image = m_gemImages[i];
        UI* point = m_points[i];
        if (!image || !point) continue;
        const auto it = m_inlaid.find(getPointId(i));
        const int level = it == m_inlaid.end() ? 0 : it->second.level;
        if (level < 1) {
            image->setVisible(false);
            continue;
        }
        image->setVisible(true);
        image->setImage(gemPictureName(i, level), true);
        // Centred and then raised by 5, using the sizes read after the picture is set: a point of
        // 80 by 80 with a picture of 64 by 64 gives (8, 13).
        image->setPosition(point->getWidth() / 2 - image->getWidth() / 2,
                           point->getHeight() / 2 - image->getHeight() / 2 + 5);
    }
}

// Selects a point and rewrites its description: the name, the current level in yellow or a red
// hint when there is no row for it, then the next level in grey. UpdateJewelPage calls it again
// for the same point, so it rebuilds the list rather than adding to it.
void CAcupointUI::OnIconCheck(int index) {
    if (index < 0 || index >= kPoints || !m_points[index]) return;
    UI* point = m_points[index];
    const int id = getPointId(index);
    const auto it = m_inlaid.find(id);
    const int level = it == m_inlaid.end() ? 0 : it->second.level;
    if (m_pointFrame) {
        const eng::Point p = point->getPosition();
        m_pointFrame->setPosition(p.x - 7, p.y - 5);
        m_pointFrame->setVisible(true);
    }
    m_selectedPoint = index;
    // Which gems fit depends on the point, so an open select list is refilled for the new one.
    if (m_selectList && m_selectList->isVisible()) UpdateSelectUI(id);
    UIScrollView* list = childAs<UIScrollView>(m_pointPage, "FrameList2");
    if (!list) return;
    list->SetScrollType(4);
    list->removeAllChildrenWithCleanup(true);

    const eng::Color3B yellow(255, 255, 0), red(255, 0, 0), grey(130, 130, 130);
    std::string text;
    CAcupointCfg* cfg = CAcupointCfg::instance();
    if (const AcupointData* data = cfg->getAcupointData(id))
        UIText::addStrItemToString(text, data->name, yellow, false);
    if (const AcupointLevelData* row = cfg->getAcupointLevelDataByLevel(id, level)) {
        UIText::addStrItemToString(text, SafeFormat(CText::GetText(1368).c_str(), level), yellow, true);
        appendLevel(text, *row, yellow);
    } else {
        UIText::addStrItemToString(
            text, SafeFormat("(%s%s)", CText::GetText(1383), CText::GetText(emptyHint(index))), red, false);
    }
    // For an empty point this previews level 1. When no row is configured above the current level,
    // the grey part is left out.
    if (const AcupointLevelData* next = cfg->getAcupointLevelDataByLevel(id, level + 1)) {
        UIText::addStrItemToString(text, SafeFormat(CText::GetText(1369).c_str(), level + 1), grey, true);
        appendLevel(text, *next, grey);
    }
    fillList(list, text);
}

// Starts from empty totals, so repeated calls do not add up. A gem without a configured row counts
// neither towards the level sum nor towards the properties.
void CAcupointUI::calculatePropetry() {
    m_totals.clear();
    m_totalLevel = 0;
    CAcupointCfg* cfg = CAcupointCfg::instance();
    for (const auto& [point, gem] : m_inlaid) {
        const AcupointLevelData* row = cfg->getAcupointLevelDataByLevel(point, gem.level);
        if (!row) continue;
        m_totalLevel += gem.level;
        const PlayerAcpointPropetry parts[2] = {{row->p1_type, row->p1_fix, row->p1_value},
                                                {row->p2_type, row->p2_fix, row->p2_value}};
        for (const PlayerAcpointPropetry& p : parts) {
            // The first part of a type is stored whole and later ones are added to it: values 100
            // and 150 of one type end as 250. This also covers a row whose two parts share a type.
            auto [it, added] = m_totals.try_emplace(p.type, p);
            if (!added) {
                it->second.fix += p.fix;
                it->second.value += p.value;
            }
        }
    }
    UpdateAllPropetryUI();
}

void CAcupointUI::UpdateAllPropetryUI() {
    UIScrollView* list = childAs<UIScrollView>(m_pointPage, "FrameList3");
    if (!list) return;
    list->SetScrollType(4);
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    if (UI* all = m_pointPage->findUI("allLevel")) all->setText(SafeFormat("%d", m_totalLevel));
    std::string text;
    for (const auto& [type, p] : m_totals) appendAcupointProperty(text, type, p.fix, p.value, 255, 255, 0);
    fillList(list, text);
}

void CAcupointUI::OnPutUPBtnCheck() {
    if (m_selectedPoint < 0 || m_selectedPoint >= kPoints) {
        tip(1356);
        return;
    }
    OpenSelectUI(getPointId(m_selectedPoint));
}

void CAcupointUI::OnPutDownBtnCheck() {
    if (m_selectedPoint < 0 || m_selectedPoint >= kPoints) {
        tip(1356);
        return;
    }
    // The point id travels with the box, so the answer applies to this point even if another one
    // is selected meanwhile.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1364), MessageBoxUI::kYesNo,
                               &PutDownAcupointAsk, nullptr, intData(getPointId(m_selectedPoint)), 34);
}

// The gem selection is reset before the refill, because UpdateSelectUI would otherwise frame and
// name whatever the earlier chosen frame now holds.
void CAcupointUI::OpenSelectUI(int pointId) {
    if (!m_selectList) return;
    if (m_gemFrame) m_gemFrame->setVisible(false);
    m_selectedGem = -1;
    if (m_gemName) m_gemName->setText(std::string());
    UpdateSelectUI(pointId);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_selectList);
}

void CAcupointUI::CloseSelectUI() {
    if (m_selectList) CMainUIOpenCloseHandle::instance()->CloseUI(m_selectList);
}

// Turns a frame back into its bag item. Frames store the bag cell plus 1, so cell 0 is stored as 1
// and 0 means an empty frame. The item is looked up on each call and no pointer to it is kept.
ClientItem* CAcupointUI::frameItem(int frame) const {
    if (frame < 0 || frame >= kGemFrames) return nullptr;
    const intptr_t stored = carried(m_gemFrames[frame]);
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    return stored > 0 && bag ? bag->getCellItem(static_cast<int>(stored - 1)) : nullptr;
}

void CAcupointUI::showGemName(ClientItem* item) {
    if (!m_gemName) return;
    const ItemData* data = item ? item->getItemData() : nullptr;
    if (!data) {
        m_gemName->setText(std::string());
        return;
    }
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(data->quality);
    m_gemName->setText(SafeFormat("<C=%d,%d,%d>%s</C>", c ? c->red : 255, c ? c->green : 255,
                                  c ? c->blue : 255, data->name));
}

// Shows an item's icon in a list cell: picture, amount, quality ring and bind lock.
void showGemIcon(UI* icon, UI* lock, const ClientItem& item, const ItemData& data) {
    icon->setVisible(true);
    icon->setText(SafeFormat("%d", item.getServerItem().amount), 0, 68);
    icon->setImageByFullPath("Icon/ItemIcon/" + data.iconFile, false);
    icon->setSubImage(
        1, data.quality != 0 ? SafeFormat("UI/LRes/ItemLevel%d.png", data.quality) : std::string());
    if (lock) lock->setVisible(item.getServerItem().binded);
}

// Fills the frames, in bag order, with the gems that have a level row for this point. The scan
// ends after 20 matches or 140 cells, whichever comes first, so further gems are not listed.
void CAcupointUI::UpdateSelectUI(int pointId) {
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    int n = 0;
    const int cells = bag ? std::min(bag->getMaxCellCount(), kBagCells) : 0;
    CAcupointCfg* cfg = CAcupointCfg::instance();
    for (int cell = 0; cell < cells && n < kGemFrames; ++cell) {
        ClientItem* item = bag->getCellItem(cell);
        const ItemData* data = item ? item->getItemData() : nullptr;
        if (!data || data->itemType != kGemItemType) continue;
        if (!cfg->getAcupointLevelDataByItem(pointId, data->id)) continue;
        if (m_gemFrames[n] && m_gemIcons[n]) {
            m_gemFrames[n]->setUserData(intData(cell + 1));
            showGemIcon(m_gemIcons[n], m_gemLocks[n], *item, *data);
        }
        ++n;
    }
    // n goes on from the fill: after 6 gems, frames 6 to 19 are cleared, and frameItem gives null
    // for them.
    for (; n < kGemFrames; ++n) {
        if (m_gemIcons[n]) m_gemIcons[n]->setVisible(false);
        if (m_gemFrames[n]) m_gemFrames[n]->setUserData(nullptr);
        if (m_gemLocks[n]) m_gemLocks[n]->setVisible(false);
    }
    // The selection is a frame index, not an item, so after a refill the name is read again from
    // the gem now in that frame.
    if (m_selectedGem >= 0 && m_selectedGem < kGemFrames && m_gemFrames[m_selectedGem]) {
        if (m_gemFrame) {
            const eng::Point p = m_gemFrames[m_selectedGem]->getPosition();
            m_gemFrame->setPosition(p.x - 4, p.y - 4);
            m_gemFrame->setVisible(true);
        }
        showGemName(frameItem(m_selectedGem));
    }
}

// The first touch selects a frame, and a second touch on the same one opens the tips of its item.
// m_selectedGem is written last because the comparison needs the previous choice.
void CAcupointUI::OnSelectSelect(int index) {
    if (index < 0 || index >= kGemFrames || !m_gemFrames[index]) return;
    UI* frame = m_gemFrames[index];
    if (m_gemFrame) {
        const eng::Point p = frame->getPosition();
        m_gemFrame->setPosition(p.x - 4, p.y - 4);
        m_gemFrame->setVisible(true);
    }
    ClientItem* item = frameItem(index);
    if (index != m_selectedGem) {
        closeTips();
    } else if (item) {
        const eng::Point p = frame->getRealPos();
        ItemTipsUI::instance()->setSelectedCell(item->getServerItem().item_data_id,
                                                eng::Rect(p.x, p.y, static_cast<float>(frame->getWidth()),
                                                          static_cast<float>(frame->getHeight())),
                                                0);
    }
    showGemName(item);
    m_selectedGem = index;
}

// A gem and a point are chosen; else the tip of the first one missing.
bool CAcupointUI::checkGemAndPoint() const {
    if (m_selectedGem < 0 || m_selectedGem >= kGemFrames) {
        tip(196);
        return false;
    }
    if (m_selectedPoint < 0 || m_selectedPoint >= kPoints) {
        tip(1356);
        return false;
    }
    return true;
}

// Asks the player before inlaying. The row found for this gem and point supplies the level named
// in the question; without such a row no box appears.
void CAcupointUI::OnInlayBtnUP() {
    if (!checkGemAndPoint()) return;
    ClientItem* item = frameItem(m_selectedGem);
    const ItemData* data = item ? item->getItemData() : nullptr;
    if (!data) {
        tip(196);
        return;
    }
    const int point = getPointId(m_selectedPoint);
    CAcupointCfg* cfg = CAcupointCfg::instance();
    const AcupointData* acupoint = cfg->getAcupointData(point);
    const AcupointLevelData* row = cfg->getAcupointLevelDataByItem(point, data->id);
    if (!acupoint || !row) return;
    const std::string text = SafeFormat(CText::GetText(1357).c_str(), data->id, acupoint->name, row->level);
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &InlayAcupointAsk, nullptr,
                               nullptr, 34);
}

// Runs after the player's yes. The selection and the bag may have changed while the box was open,
// so both are read again. The request names the item by the id in its server data, not by the
// item_data_id the tips use.
void CAcupointUI::OnInlayRequest() {
    if (!checkGemAndPoint()) return;
    ClientItem* item = frameItem(m_selectedGem);
    if (!item) return;
    pk::U2GS_EquipDiamond req;
    req.point = static_cast<int8_t>(getPointId(m_selectedPoint));
    req.gemItemId = item->getServerItem().id;
    req.Send();
}

// The message replaces the whole set, so a point it leaves out becomes empty. While the page is
// hidden just the data changes; Open redraws it later through SwitchPage(0).
void CAcupointUI::OnGS2U_DiamondDetail(pk::GS2U_DiamondDetail* msg) {
    if (!msg) return;
    m_inlaid.clear();
    for (const pk::diamondSlot& slot : msg->slots) m_inlaid[slot.point] = {slot.point, slot.level};
    if (m_root && m_root->isVisible() && m_curPage == 0) UpdateJewelPage();
}

// Result 1 shows text 1343, and -1 to -7 show 1344 to 1350: -3 gives 1343 + 3 = 1346. Other
// results show nothing. The gem set is not changed here but by the detail message.
void CAcupointUI::OnGS2U_EquipDiamondAck(pk::GS2U_EquipDiamondAck* msg) {
    if (!msg) return;
    const int r = msg->result;
    if (r == 1) {
        tip(1343);
        CloseSelectUI();
    } else if (r >= -7 && r <= -1) {
        tip(1343 - r);
    }
}

// Follows the same scheme from text 1339: -1 to -3 show 1340 to 1342. An open select list is
// refilled on success so that it follows the bag.
void CAcupointUI::OnGS2U_UnEquipDiamondAck(pk::GS2U_UnEquipDiamondAck* msg) {
    if (!msg) return;
    const int r = msg->result;
    if (r == 1) {
        tip(1339);
        if (m_selectList && m_selectList->isVisible() && m_selectedPoint >= 0 && m_selectedPoint < kPoints)
            UpdateSelectUI(getPointId(m_selectedPoint));
    } else if (r >= -3 && r <= -1) {
        tip(1339 - r);
    }
}

void OnAcupointPageBtnUP(UI*, void* data) {
    CAcupointUI::instance()->SwitchPage(userInt(data));
}
void OnAcupointCloseBtnUP(UI*, void*) {
    CAcupointUI::instance()->Close();
}
void OnAcpointIconBackCheck(UI*, void* data) {
    CAcupointUI::instance()->OnIconCheck(userInt(data));
}
void OnAcpointIconCheck(UI* ui, void* data) {
    OnAcpointIconBackCheck(ui, data);
}
void OnAcupointPutUPBtnUP(UI*, void*) {
    CAcupointUI::instance()->OnPutUPBtnCheck();
}
void OnAcupointPutDownBtnUP(UI*, void*) {
    CAcupointUI::instance()->OnPutDownBtnCheck();
}
void OnAcupointSelectUISelect(UI*, void* data) {
    const int index = userInt(data);
    if (index >= 0 && index < CAcupointUI::kGemFrames) CAcupointUI::instance()->OnSelectSelect(index);
}
void OnAcupointSelectUIClose(UI*, void*) {
    CAcupointUI::instance()->CloseSelectUI();
}
void OnAcupointSelectInlayBtnUP(UI*, void*) {
    CAcupointUI::instance()->OnInlayBtnUP();
}
bool AcupointUIUpdate(UI*, float dt) {
    // A frame never builds the page: an old root may tick after its release.
    if (CAcupointUI* page = CAcupointUI::existing()) page->OnUpdate(dt);
    return false;
}
// Any answer but yes ends here with nothing sent. No data is passed along, so OnInlayRequest works
// from the panel's current selection.
void InlayAcupointAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CAcupointUI::instance()->OnInlayRequest();
}
// data2 is the point id packed by OnPutDownBtnCheck, so the request does not depend on the current
// selection.
void PutDownAcupointAsk(enMSG answer, void*, void* data2) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_UnEquipDiamond req;
    req.point = static_cast<int8_t>(userInt(data2));
    req.Send();
}

// Handled whether or not the panel is open, so that the next opening starts from the latest gem
// set.
void pk::OnGS2U_DiamondDetail(pk::GS2U_DiamondDetail* msg) {
    CAcupointUI::instance()->OnGS2U_DiamondDetail(msg);
}
void pk::OnGS2U_EquipDiamondAck(pk::GS2U_EquipDiamondAck* msg) {
    CAcupointUI::instance()->OnGS2U_EquipDiamondAck(msg);
}
void pk::OnGS2U_UnEquipDiamondAck(pk::GS2U_UnEquipDiamondAck* msg) {
    CAcupointUI::instance()->OnGS2U_UnEquipDiamondAck(msg);
}

// The panel is fetched inside the callback, so adding the button does not itself ask for it.
void CAcupointUI::addMenuButtons() {
    // the acupoint gems
    worldlife::addMenuButton(27, "CAcupointUI", [] { CAcupointUI::instance()->Open(); });
}
