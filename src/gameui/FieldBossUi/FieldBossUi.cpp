/*
 * Builds and drives the field boss page. Loading wires the buttons, fills the row of heads and
 * prepares the selection marker; showing the page picks the recommended head and redraws. Showing
 * and clicking a head both store the selection first and then call towordSelectchangeText, which
 * fills in the details and asks the server about that boss's killers. The reply arrives through
 * the packet handler at the end and is written into the page. Widget pointers are cached, so the
 * methods go through getRoot, or test the pointers, before they use them.
 */
#include "gameui/FieldBossUi/FieldBossUi.h"

#include <ctime>
#include <utility>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFont = "Font/ms_font.fnt";
constexpr int kHelpText = 1894;

using panelroot::child;

void richText(UI* w, const std::string& text) {
    if (w)
        w->setText(text, 0, eng::Size(static_cast<float>(w->getWidth()), static_cast<float>(w->getHeight())),
                   17, kFont, false);
}

const std::map<int, FieldBossData>& bosses() {
    return FieldBossConfig::instance()->getMap();
}

// Without a hero the level counts as 1, so the page can still be drawn.
int heroLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 1;
}

// The server clock's seconds after its midnight, broken down as the scene does.
int serverTodaySeconds() {
    // The result lies on the same scale as the refresh times, seconds since midnight: 03:05:10
    // gives 10800 + 300 + 10 = 11110.
    const std::time_t t = static_cast<std::time_t>(Session::get().serverTime());
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
}

// Gives 0 when there is no hero or no row for the map, which onClickGoahead does not treat as a
// blocked type.
int currentMapType() {
    CHero* hero = currentHero();
    const int mapId = hero ? hero->getCurMap() : 0;
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    return row ? row->type : 0;
}

}  // namespace

UI* FieldBossUi::getRoot() {
    return panelroot::held(m_root, kLayout);
}

UI* FieldBossUi::getHeadPanel() {
    // The head panel goes with the root; a pointer kept past a rebuild would dangle.
    UI* root = getRoot();
    if (!root) {
        m_headPanel = m_headList = m_goahead = m_selectFlag = nullptr;
        return nullptr;
    }
    return m_headPanel;
}

void FieldBossUi::load() {
    if (!UIManager::uiLayer()) return;
    UIManager* manager = UIManager::Instance();
    // A root that is on its way out of the manager does not count as loaded.
    m_root = manager->findUI(kLayout);
    if (!panelroot::held(m_root, kLayout)) {
        manager->dropRemovedRoot(kLayout);
        m_root = manager->loadUIOrNull(kLayout, true, 0);
    }
    if (!m_root) return;
    m_root->setVisible(false);
    if (UI* help = child(m_root, "help1")) {
        help->setTag(kHelpText);
        help->setEvent(TEventType_TouchBegan, SetHelpDesc, nullptr);
    }
    // createHeadCell must come first: through updateHeadInfo it sets m_headPanel, and
    // addSelectedIcon returns without making a marker while that is null.
    createHeadCell();
    addSelectedIcon();
    m_initialised = true;
}

// The cached pointers are cleared even when the root has already gone from the manager, since they
// would point to widgets of the old page. The selected head number is kept.
void FieldBossUi::unLoad() {
    if (UI* root = getRoot()) UIManager::Instance()->removeUI(root);
    m_root = m_headList = m_goahead = m_selectFlag = m_headPanel = nullptr;
    m_initialised = false;
}

bool FieldBossUi::isVisible() const {
    // The check works on a local copy, so this const method leaves m_root itself unchanged.
    UI* kept = m_root;
    UI* root = panelroot::held(kept, kLayout);
    return root && root->isVisible();
}

void FieldBossUi::setVisible(bool visible) {
    UI* root = getRoot();
    if (!root) return;
    root->setVisible(visible);
    if (!visible) return;
    // The selection has to be stored before the details are drawn, because the marker and the
    // server request read it back through getSelectHead.
    setSelectHead(getMaxSelect());
    towordSelectchangeText(getSelectHead());
    if (auto* list = dynamic_cast<UIScrollView*>(child(root, "null6"))) list->resetStartPos();
    updateHeadInfo();
}

void FieldBossUi::createHeadCell() {
    m_goahead = child(m_root, "button_31");
    if (m_goahead) m_goahead->setEvent(TEventType_TouchEnded, onClickGoahead, nullptr);
    updateHeadInfo();
}

// Can run repeatedly: the head panel is looked up or loaded only while m_headPanel is null, and
// the handlers and texts are simply set again. Without a hero it stops before the heads, as the
// colours need a level.
void FieldBossUi::updateHeadInfo() {
    UI* root = m_root;
    if (!root) return;
    m_headList = child(root, "null6");
    auto* list = dynamic_cast<UIScrollView*>(m_headList);
    if (!list) return;
    list->SetScrollType(4);
    list->resetStartPos();
    if (!m_headPanel) {
        m_headPanel = child(list, "bossui1");
        if (!m_headPanel) m_headPanel = list->loadChild(kHeadLayout);
    }
    if (!m_headPanel) return;
    m_headPanel->setPosition(0, -65 - list->getHeight());
    CHero* hero = currentHero();
    if (!hero) return;
    int n = 1;
    for (const auto& [key, row] : bosses()) {
        // Rows of type 0 are not shown and take no head number; getMaxSelect skips them too, so
        // both methods count the heads alike.
        if (row.type == 0) continue;
        if (UI* head = child(m_headPanel, SafeFormat("null%d", n)))
            head->setEvent(TEventType_TouchEnded, onSelectHeadKey, nullptr);
        // A hero exactly at the boss's level gets green, matching the >= test that shows the
        // go-ahead button.
        const char* colour = hero->getLevel() < row.bossLevel ? "<C=255,0,0>" : "<C=0,255,0>";
        if (UI* name = child(m_headPanel, SafeFormat("title_name%d", n + 10)))
            name->setText(std::string(colour) + row.bossName);
        if (UI* level = child(m_headPanel, SafeFormat("AbiPanel%d", n + 10))) {
            level->setText(std::string(colour) + SafeFormat(CText::GetText(1557).c_str(), row.bossLevel));
            ++n;
        }
    }
}

int FieldBossUi::getMaxSelect() {
    const int level = heroLevel();
    int recommended = 0;
    int n = 1;
    ImageCenter* images = ImageCenter::instance();
    for (const auto& [key, row] : bosses()) {
        if (row.type == 0) continue;
        // Each reached boss overwrites the one before, so the last in key order wins and not the
        // one with the highest level. For boss levels 30, 50 and 40 and a hero of level 45, the
        // result is 3.
        if (level >= row.bossLevel) recommended = n;
        if (UI* head = child(m_headPanel, SafeFormat("null%d", n))) {
            const std::string pack = SafeFormat("Head/NpcHead/%d.png", row.bossicon);
            if (images->LoadResource(pack.c_str()))
                head->setRenderBatch(images->GetRenderBatch(pack.c_str()));
        }
        ++n;
    }
    m_recommendHead = recommended;
    return recommended;
}

// Example: times 36000 and 72000 list 10:00 and 20:00, and at now = 40000 the highlighted time is
// 20:00. With an empty list h and m keep their zeros, and 00:00 is shown.
std::string FieldBossUi::refreshText(const std::vector<int>& times, int now) {
    std::string list;
    for (int t : times) list += SafeFormat(" %02d:%02d ", getHour(t), getMinute(t));
    std::string text = SafeFormat(CText::GetText(1563).c_str(), list) + "\n";
    int h = 0, m = 0;
    getNextFlushTime(&h, &m, times, now);
    const std::string next = SafeFormat("<C=255,0,0> %02d:%02d <C>", h, m);
    text +=
        SafeFormat("<C=0,255,0>%s<C>%s<C=0,255,0>%s<C>", CText::GetText(1564), next, CText::GetText(1594));
    return text;
}

// The texts, rewards and button follow the head argument, while the marker and the killer request
// follow the stored selection. Callers therefore set the selection to the same head beforehand.
bool FieldBossUi::towordSelectchangeText(int head) {
    UI* root = getRoot();
    const FieldBossData* row = FieldBossConfig::instance()->getBossCfgData(head);
    if (!root || !row) return false;
    richText(child(root, "null7"), row->bosstips);
    richText(child(root, "null8"), row->bossequip);
    richText(child(root, "null10"), row->bossbaowu);
    if (UI* times = child(root, "null2"))
        richText(times, refreshText(row->refreshTimes, serverTodaySeconds()));
    UI* headWidget = child(getHeadPanel(), SafeFormat("null%d", getSelectHead()));
    if (headWidget && m_selectFlag) {
        // The shifts of 3 and 5 are half of the extra 6 in width and 10 in height that
        // addSelectedIcon gives the marker. Change both places together, or the frame sits off
        // centre.
        m_selectFlag->setPosition(headWidget->getPositionX() - 3, headWidget->getPositionY() - 5);
        m_selectFlag->setVisible(true);
    }
    const int items[4] = {row->item1, row->item2, row->item3, row->item4};
    for (int k = 1; k <= 4; ++k) {
        UI* cell = child(root, SafeFormat("GridBase%d", k));
        const ItemData* item = ItemCfg::instance()->findItemDataByID(items[k - 1]);
        if (!cell || !item) continue;
        // The folder is chosen by the file name alone: "eq" anywhere in it selects the equipment
        // icons.
        const bool equipment = item->iconFile.find("eq") != std::string::npos;
        const std::string path =
            SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", item->iconFile);
        // The sub-image is called "item" and shows the icon: it is made from the icon's path.
        UI* icon = cell->setSubImage(1, path);
        if (!icon) continue;
        icon->setName("item");
        icon->setImageByFullPath(path, true);
        icon->setIgnoreTouch(false);
        icon->setPosition(2, 2);
        icon->setEvent(TEventType_TouchBegan, gShowShenMiTips, const_cast<ItemData*>(item));
        SetQualityAnim(icon, nullptr, item, 20, 1.0f, 1.0f);
    }
    setGoaheadBtnVisible(heroLevel() >= row->bossLevel);
    sendSeverMassage();
    return true;
}

// Sends the monsterid from the selected boss's row, not the head number; without a row nothing is
// sent.
void FieldBossUi::sendSeverMassage() {
    const FieldBossData* row = FieldBossConfig::instance()->getBossCfgData(getSelectHead());
    if (!row) return;
    pk::BossKiller ask;
    ask.bossId = static_cast<int64_t>(row->monsterid);
    ask.Send();
}

void FieldBossUi::setGoaheadBtnVisible(bool visible) {
    if (getRoot() && m_goahead) m_goahead->setVisible(visible);
}

void FieldBossUi::addSelectedIcon() {
    UI* panel = getHeadPanel();
    if (!panel) return;
    UI* first = child(panel, "null1");
    // An existing marker is found by name and reused, so repeated calls do not add a second one.
    m_selectFlag = child(panel, "selectflag");
    if (!m_selectFlag) {
        m_selectFlag = UI::node();
        m_selectFlag->setName("selectflag");
        m_selectFlag->setImage("ItemSelect0.png", false);
        m_selectFlag->setVisible(false);
        panel->addChild(m_selectFlag, -1);
    }
    if (first) m_selectFlag->setSize(first->getWidth() + 6, first->getHeight() + 10);
}

// Relies on m_recommendHead, which getMaxSelect sets, so that must have run before. If the head is
// not found, a flag already in place keeps its position.
void FieldBossUi::addRecommendIcon() {
    UI* panel = getHeadPanel();
    if (!panel) return;
    UI* head = child(panel, SafeFormat("null%d", m_recommendHead));
    UI* flag = child(panel, "recommendflag");
    if (!flag) {
        flag = UI::node();
        flag->setName("recommendflag");
        if (head) flag->setSize(50, 50);
        panel->addChild(flag);
    }
    if (head) flag->setPosition(head->getPositionX() + 100, head->getPositionY() + 150);
}

void FieldBossUi::removeAllCell() {
    if (!getRoot() || !m_headList) return;
    m_headList->removeAllChildrenWithCleanup(true);
    // The head panel and its marker went with the list's children.
    m_headPanel = nullptr;
    m_selectFlag = nullptr;
}

void FieldBossUi::getNextFlushTime(int* hour, int* minute, const std::vector<int>& times, int now) {
    if (!hour || !minute || times.empty()) return;
    for (int t : times) {
        // The first match in list order is taken, so the times must be in ascending order for it
        // to be the nearest one. A time equal to now still counts as next. At now = 80000, the
        // times 36000 and 72000 have both passed and the first, 10:00, is used.
        if (t >= now) {
            *hour = getHour(t);
            *minute = getMinute(t);
            return;
        }
    }
    *hour = getHour(times.front());
    *minute = getMinute(times.front());
}

void FieldBossUi::getNextFlushTime(int* hour, int* minute, std::vector<int>& times) {
    getNextFlushTime(hour, minute, times, serverTodaySeconds());
}

// A selection sort that reorders the caller's own vector, lowest order number first. Because the
// comparison is <=, the later of two equal entries is picked first: A and B, both numbered 1, come
// out as B, A.
std::string FieldBossUi::killerText(std::vector<pk::BossKillerSingleLine>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t best = i;
        for (size_t j = i; j < entries.size(); ++j)
            if (entries[j].order <= entries[best].order) best = j;
        if (best != i) std::swap(entries[i], entries[best]);
    }
    std::string text;
    for (const pk::BossKillerSingleLine& e : entries) {
        if (e.order == 0) break;
        const int order = e.order;
        // An entry without a name still gets a line, built from its order number and another text.
        // A name is escaped so that markup characters in it are not read as colour tags.
        if (!e.killerName.empty()) {
            const std::string line = SafeFormat(CText::GetText(1561).c_str(), order) + "\n";
            text += SafeFormat("<C=0,0,125>%s<C><C=0,200,0>%s<C>", line,
                               StringUtil::escapeRichText(e.killerName)) +
                    "\n";
        } else {
            text += SafeFormat("<C=0,0,125>%s<C>", SafeFormat(CText::GetText(1562).c_str(), order)) + "\n";
        }
    }
    return text;
}

void FieldBossUi::showKillers(pk::BossKillResult* msg) {
    UI* root = getRoot();
    auto* list = dynamic_cast<UIScrollView*>(child(root, "null12"));
    if (!msg || !list) return;
    list->SetScrollType(4);
    const std::string text = killerText(msg->killerList);
    // The text widget is made once and found by its name afterwards, so a later reply replaces the
    // text and does not stack a second box.
    UI* box = child(list, "textcontain");
    if (!box) {
        box = UIText::initUITextWithString(text, 16.0f, eng::Size(static_cast<float>(list->getWidth()), 0.f),
                                           17, true);
        if (!box) return;
        box->setName("textcontain");
        list->addChild(box);
    }
    box->setText(text);
    // The height is read after setText, so the position fits the new text. In a list 300 high, a
    // box of 200 leaves a gap of 100 and is placed at 50, in the middle; a box of 420 gives -120,
    // which is used whole.
    const int gap = list->getHeight() - box->getHeight();
    box->setPosition(0, gap < 0 ? gap : gap / 2);
}

void onSelectHeadKey(UI* head, void*) {
    if (!head || head->getName().size() <= 4) return;
    // "null12" gives 12. The length test above ensures that at least one character follows the
    // prefix.
    const int number = std::atoi(head->getName().c_str() + 4);
    FieldBossUi* page = FieldBossUi::instance();
    page->setSelectHead(number);
    page->towordSelectchangeText(page->getSelectHead());
}

void onClickGoahead(UI*, void*) {
    const int type = currentMapType();
    if (type == 2 || type == 4 || type == 6) {
        MessageTips::instance()->showMessageTips(CText::GetText(2416));
        return;
    }
    FieldBossUi* page = FieldBossUi::instance();
    const FieldBossData* row = FieldBossConfig::instance()->getBossCfgData(page->getSelectHead());
    // Leaving here keeps the panels open; they are closed only once navigation has been started.
    if (!row) return;
    CRouting::instance()->runNavigation(row->bossmapid, row->bossPos);
    ChanllengePanelUi::instance()->setVisible(false);
    CDailyUI::instance()->show(false, -1, true);
}

void pk::OnBossKillResult(pk::BossKillResult* msg) {
    // When no page exists the reply is dropped; showKillers itself copes with a null message or a
    // missing list.
    if (FieldBossUi* page = FieldBossUi::existing()) page->showKillers(msg);
}
