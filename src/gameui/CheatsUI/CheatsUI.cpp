/*
 * Shows the player's skill books by kind, with the cost of the next step, the points opened for
 * each kind and the attributes they add up to. Opening the page only sends a request; the answer
 * fills m_learned and m_opened, draws the first kind and then makes the page visible. Touching a
 * kind redraws it from those two maps, and an action button sends the next book or point id. The
 * maps change when the server confirms, not when the button is pressed. Book and point types count
 * from 1 in the tables, while kinds and tags count from 0.
 */
#include "gameui/CheatsUI/CheatsUI.h"

#include <cstdio>
#include <optional>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UILine.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/AlchemyCfg.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "gameui/CheatsUI/GridIcon.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/SkillPanel.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

constexpr const char* kPageFile = "PlayerSkillMJ.ui";
constexpr const char* kPointPack = "Origin/wen/skill1.wen";
constexpr const char* kNotLearnedImage = "UI/LRes/skilltipsgrid1.png";
constexpr int kTextNoBook = 3123;
constexpr int kTextRefusedBase = 3124;
constexpr int kTextBookTop = 3131;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// Builds a widget name from a pattern and a number: "button_3%d" with 1 gives "button_31". Names
// longer than 31 characters would be cut by the buffer.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using panelroot::setShown;
using panelroot::setText;

void noLineBreaks(UI* w) {
    if (!w) return;
    if (UIText* t = w->getUIText()) t->setAutoNewLine(false);
}

// Forces a tag into the four kinds, so -1 becomes 0 and 7 becomes 3.
CheatsType kindOf(int tag) {
    return static_cast<CheatsType>(tag < 0 ? 0 : tag > 3 ? 3 : tag);
}

// An absent kind reads as 0, the same value that stands for nothing learned or nothing opened.
int lookup(const std::map<CheatsType, int>& map, CheatsType kind) {
    auto it = map.find(kind);
    return it == map.end() ? 0 : it->second;
}

}  // namespace

CCheatsUI::CCheatsUI() = default;
CCheatsUI::~CCheatsUI() = default;

// Builds the page inside the skill panel. It returns without setting m_initialised while the
// panel, the layout or the root is missing, so a later call can try again.
void CCheatsUI::init() {
    CSkillPanel* panel = CSkillPanel::instance();
    UI* back = panel ? panel->getMainBackUI() : nullptr;
    if (!back) return;
    // Looked for on every try (the game state ticks this page every frame), without a load error.
    if (!panelroot::layoutExists(kPageFile)) return;
    UI* root = back->loadChild(kPageFile);
    if (!root) return;
    m_root = root;
    root->setPosition(0, 0);
    m_jmOperate = std::make_unique<CJMOperateUI>();
    root->setVisible(false);
    for (int i = 0; i < kKinds; ++i) {
        // Names count from 1 and tags from 0: the first pass binds button_31 and skillbook11, both
        // with tag 0. sendUpdateRequest and OnBtnToUpdateCheatsInfo depend on these tags.
        if (UI* action = root->findUI(numbered("button_3%d", i + 1))) {
            action->setEvent(TEventType_TouchEnded, &OnBtnSendCheatsInfoToServer, nullptr);
            action->setTag(i);
            // Hidden until the state of a book is known; UpdateCheatsInfo then decides between
            // button_31 and button_32.
            action->setVisible(false);
            m_actionButtons[i] = action;
        }
        if (UI* kind = root->findUI(numbered("skillbook%d1", i + 1))) {
            kind->setEvent(TEventType_TouchEnded, &OnBtnToUpdateCheatsInfo, nullptr);
            kind->setTag(i);
            CreateGirdIconChild(kind);
            m_kindButtons[i] = kind;
        }
    }
    m_skillIcon = root->findUI("skillicom");
    m_materialCells[0] = root->findUI("GridBase1");
    m_materialCells[1] = root->findUI("GridBase2");
    // The three cells are set up together or not at all, so a layout that lacks one of them leaves
    // the others without icon and handler.
    if (m_skillIcon && m_materialCells[0] && m_materialCells[1]) {
        for (UI* cell : {m_skillIcon, m_materialCells[0], m_materialCells[1]}) CreateGirdIconChild(cell);
        for (UI* cell : m_materialCells) cell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
        m_skillIcon->setEvent(TEventType_TouchEnded, &OnBtnShowSkillInfo, nullptr);
    }
    m_jingmai = root->findUI("jingmai");
    m_arrowRight = root->findUI("arrowright11");
    m_arrowLeft = root->findUI("arrowleft11");
    if (m_arrowRight && m_arrowLeft) {
        m_arrowRight->setEvent(TEventType_TouchEnded, &OnBtnToShowJM, nullptr);
        // The tag tells the shared handler which arrow was touched: 1 for right, 0 for left.
        m_arrowRight->setTag(1);
        m_arrowLeft->setEvent(TEventType_TouchEnded, &OnBtnToShowJM, nullptr);
        m_arrowLeft->setTag(0);
    }
    m_selectFrame = root->findUI("ItemSelect01");
    // The frame is laid over the selected kind button and must not take the touches meant for it.
    if (m_selectFrame) m_selectFrame->setIgnoreTouch(true);
    m_initialised = true;
}

// Returns the page to its state before init. The widget pointers are only forgotten, not removed
// here, while the point page object is destroyed.
void CCheatsUI::UnInit() {
    m_nowSelectCheatsId = 0;
    m_nowSelectJMId = 0;
    m_nowJMLevel = 0;
    m_root = nullptr;
    for (int i = 0; i < kKinds; ++i) m_actionButtons[i] = m_kindButtons[i] = nullptr;
    m_skillIcon = nullptr;
    m_materialCells[0] = m_materialCells[1] = nullptr;
    m_jingmai = m_arrowRight = m_arrowLeft = m_selectFrame = nullptr;
    m_learned.clear();
    m_opened.clear();
    m_jmOperate.reset();
    m_animationTime = 0.f;
    m_elapsed = 0.f;
    ClearAllLine();
    m_initialised = false;
    // The image pack is released only if it was loaded, and the flag is then cleared, so a second
    // call does not release it twice.
    if (m_packLoaded) ImageCenter::instance()->UnLoadResource(kPointPack);
    m_packLoaded = false;
}

// Showing sends a request and leaves the page as it is; OnGS2U_CheatsInfo makes it visible when
// the data arrives. Hiding takes effect at once.
void CCheatsUI::sendMessageToGetCheatsInfo(bool show) {
    if (!show) {
        showCheatsMainUI(false);
        return;
    }
    pk::U2GS_getCheatsInfo req;
    req.Send();
}

void CCheatsUI::showCheatsMainUI(bool show) {
    if (m_root) m_root->setVisible(show);
}

int CCheatsUI::getNowCheatsTypeLearnedCheatsId(CheatsType kind) const {
    return lookup(m_learned, kind);
}

int CCheatsUI::getNowCheatsTypeOpenJMId(CheatsType kind) const {
    return lookup(m_opened, kind);
}

// Takes the server's full list as the new state. Both maps are emptied and given a 0 for each kind
// first, so a kind the message leaves out counts as not learned and not opened.
void CCheatsUI::SetCheatsInfo(pk::GS2U_CheatsInfo* msg) {
    if (!msg) return;
    m_learned.clear();
    m_opened.clear();
    for (int i = 0; i < kKinds; ++i) m_learned[kindOf(i)] = m_opened[kindOf(i)] = 0;
    const CCheatsCfg* books = CCheatsCfg::Instance();
    const CJMCfg* points = CJMCfg::Instance();
    for (const pk::MyCheatsInfo& entry : msg->cheats) {
        const CheatsItemInfo* book = books->getCheatsInfoById(entry.cheatsId);
        // Table types count from 1, so type 3 is stored under kind 2. An entry whose book is
        // unknown or out of range is dropped together with its point.
        if (!book || book->type < 1 || book->type > kKinds) continue;
        m_learned[kindOf(book->type - 1)] = entry.cheatsId;
        const JMInfo* point = points->getJMInfoById(entry.jmId);
        if (point && point->type >= 1 && point->type <= kKinds)
            m_opened[kindOf(point->type - 1)] = entry.jmId;
    }
    m_nowSelectCheatsType = CheatsType_0;
    m_nowSelectJMId = getNowCheatsTypeOpenJMId(CheatsType_0);
    // Has to be set before UpdateCheatsInfo, which ends by writing this number to the page.
    m_fightPointShow = msg->fightPower;
    SetOpenCheatsImagine();
    UpdateCheatsInfo(CheatsType_0);
    UpdateJMInfo(CheatsType_0, m_nowSelectJMId);
    SwitchJMShowUI(CheatsType_0, m_nowSelectJMId);
}

// Kinds whose learned id is 0 get the not-learned picture on their icon; the others have it taken
// off.
void CCheatsUI::SetOpenCheatsImagine() {
    for (int i = 0; i < kKinds; ++i) {
        auto it = m_learned.find(kindOf(i));
        if (it == m_learned.end()) continue;
        UI* icon = child(m_kindButtons[i], "item");
        if (!icon) continue;
        icon->setImageByFullPath(it->second != 0 ? std::string() : std::string(kNotLearnedImage), false);
    }
}

// Files the book under the type in its own row, whichever kind is selected at the moment. An id
// without a valid row changes nothing.
void CCheatsUI::UpdateLearnedCheatsInfo(int id) {
    const CheatsItemInfo* row = CCheatsCfg::Instance()->getCheatsInfoById(id);
    if (!row || row->type < 1 || row->type > kKinds) return;
    m_learned[kindOf(row->type - 1)] = id;
}

// Lists the two materials of a cost row with the number held of each. Both share one required
// amount, cost.num, and the sum of the two counts is compared with it as well.
void CCheatsUI::showCostMaterials(const CheatsItemInfo& cost) {
    UI* icons[2] = {child(m_materialCells[0], "item"), child(m_materialCells[1], "item")};
    if (!icons[0] || !icons[1]) return;
    ItemBag* bag = ItemBag::instance();
    ItemPage* page = bag ? bag->getBagPage() : nullptr;
    int total = 0;
    const int ids[2] = {cost.itemID, cost.itemE};
    for (int i = 0; i < 2; ++i) {
        if (ids[i] == 0) continue;  // a cell without a material keeps what it showed
        UI* icon = icons[i];
        const ItemData* item = ItemCfg::instance()->findItemDataByID(ids[i]);
        if (!item) {
            icon->setImageByFullPath(std::string(), false);
            icon->setText("");
            icon->setVisible(false);
            // Clears the id of the earlier material, so the cell does not go on pointing to an
            // item it no longer shows.
            m_materialCells[i]->setUserData(nullptr);
            continue;
        }
        icon->setVisible(true);
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        const int count = page ? page->getItemCount(ids[i]) : 0;
        // Each cell is coloured by its own count, the total further down by the sum. With 10
        // needed and 4 and 7 held, both cells are red but the total reads 11/10 in green.
        const std::string text =
            SafeFormat(count < cost.num ? "<C=255,0,0>%d</C>" : "<C=0,255,0>%d</C>", count);
        // The count label is a child of the icon, so the old one must go before a new one is added
        // or the numbers would overlap.
        icon->removeAllChildrenWithCleanup(true);
        if (UIText* label = UIText::initUITextWithString(text, false)) {
            label->setTextAlignType(68);
            icon->addChild(label);
            // Centres the label: an icon 60 wide with a label 20 wide puts it at 20.
            label->setPosition((icon->getWidth() - label->getWidth()) / 2.f, 0.f);
        }
        SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
        m_materialCells[i]->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(ids[i])));
        total += count;
    }
    if (UI* number = child(m_root, "number")) {
        // Hidden while it is being filled. UpdateCheatsInfo shows it again if the book has a next
        // level.
        number->setVisible(false);
        number->setText(
            SafeFormat(total < cost.num ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", total, cost.num));
        noLineBreaks(number);
    }
}

void CCheatsUI::showDescription(const CheatsItemInfo& row) {
    UIScrollView* view = dynamic_cast<UIScrollView*>(child(m_root, "null11"));
    if (!view) return;
    std::string text;
    UIText::addStrItemToString(text, row.desc + "\n", eng::Color3B(255, 255, 255), false);
    view->removeAllChildrenWithCleanup(true);
    view->SetScrollType(4);
    // The text wraps at the view's width less 10, which leaves 5 on either side with the x
    // position of 5 below.
    const eng::Size box(static_cast<float>(view->getWidth()) - 10.f, 0.f);
    UIText* rich = UIText::initUITextWithString(text, 16.f, box, 17, true);
    if (!rich) return;
    view->addChild(rich);
    const float viewHeight = static_cast<float>(view->getHeight());
    const float textHeight = static_cast<float>(rich->getHeight());
    // Heights count from the bottom. In a view 100 high, a text of 160 is put at -60 so that its
    // first line meets the top edge, while a text of 40 is put at 30, in the middle.
    rich->setPosition(5.f,
                      textHeight > viewHeight ? viewHeight - textHeight : (viewHeight - textHeight) / 2.f);
}

// Redraws the page for one kind from m_learned and the book table. It shows the learned book or,
// if there is none, the first of the kind's group. The kind is also an index into m_kindButtons,
// so it must be below kKinds.
void CCheatsUI::UpdateCheatsInfo(CheatsType kind) {
    const CCheatsCfg* books = CCheatsCfg::Instance();
    const int learnedId = getNowCheatsTypeLearnedCheatsId(kind);
    const bool learned = learnedId != 0;
    const int shownId = learned ? learnedId : books->getCheatsGroupFirstId(kind + 1);
    m_nowSelectCheatsId = shownId;
    if (shownId == -1) {
        tip(CText::GetText(kTextNoBook));
        return;
    }
    UI* button = m_kindButtons[kind];
    if (m_selectFrame && button) {
        // Centres the frame on the button even if their sizes differ: a frame 70 wide on a button
        // 60 wide at x 100 goes to 95.
        m_selectFrame->setPosition(
            button->getPositionX() - (m_selectFrame->getWidth() - button->getWidth()) / 2.f,
            button->getPositionY() - (m_selectFrame->getHeight() - button->getHeight()) / 2.f);
        m_selectFrame->setVisible(true);
    }
    const CheatsItemInfo* row = books->getCheatsInfoById(shownId);
    const CheatsItemInfo* cost = nullptr;
    // A learned book shows the price of its successor, an unlearned one its own price. The last
    // book has no successor and falls back to its own row, but its price widgets are hidden
    // further down.
    if (row) cost = learned && row->ID_next != 0 ? books->getCheatsInfoById(row->ID_next) : row;
    if (!row || !cost) {
        tip(CText::GetText(kTextNoBook));
        return;
    }
    if (m_skillIcon) {
        // The tag carries the skill id that OnBtnShowSkillInfo looks up.
        m_skillIcon->setTag(row->skillID);
        if (UI* icon = m_skillIcon->findUI("item"))
            icon->setImageByFullPath(SafeFormat("Icon/SkillIcon/%s.png", row->icon), false);
    }
    showCostMaterials(*cost);
    showDescription(*row);
    const CheatsGroup* group = books->getCheatsGroup(row->type);
    // The highest level is read from the last row of the group, so the total relies on the rows
    // being in level order.
    const int top = group && !group->rows.empty() ? group->rows.back().level : 0;
    // A first book that is not learned counts as level 0: with ten levels the label reads 0/10,
    // and 1/10 once level 1 is learned.
    if (row->ID_last != 0 || learned)
        setText(m_root, "skillnumber", SafeFormat("%d/%d", row->level, top));
    else
        setText(m_root, "skillnumber", SafeFormat("0/%d", top));
    setText(m_root, "skillname", row->name);
    // An unlearned book offers button_32, a learned one with a successor button_31. Their tags, 1
    // and 0, both lead to the book request in sendUpdateRequest.
    setShown(m_root, "button_32", !learned);
    const bool more = row->ID_next != 0;
    if (more)
        setShown(m_root, "button_31", learned);
    else
        setShown(m_root, "button_31", false);
    // The price widgets make sense only while there is a next book; at the top level null1 takes
    // their place.
    for (const char* name : {"number", "GridBase1", "GridBase2", "number111"}) setShown(m_root, name, more);
    setShown(m_root, "null1", !more);
    const int opened = getNowCheatsTypeOpenJMId(kind);
    UpdateJMInfo(kind, opened);
    SwitchJMShowUI(kind, opened);
    SetDetailAbiAndFightPoint();
}

// Turns an action tag into a request for the selected kind: 0 and 1 ask for a book, 2 and 3 for a
// point. The id sent is the one to reach, which is the successor of the current row or the first
// of the group. Other tags send nothing.
void CCheatsUI::sendUpdateRequest(int tag) {
    const CheatsType kind = m_nowSelectCheatsType;
    int request = 0, id = 0;
    if (tag == 0 || tag == 1) {
        request = kRequestBook;
        const CCheatsCfg* books = CCheatsCfg::Instance();
        if (const int learned = getNowCheatsTypeLearnedCheatsId(kind)) {
            const CheatsItemInfo* row = books->getCheatsInfoById(learned);
            id = row ? row->ID_next : 0;
            // A next id of 0 marks the end of the chain. The same tip appears if the learned id
            // has no row, and no request is sent.
            if (id == 0) {
                tip(CText::GetText(kTextBookTop));
                return;
            }
        } else {
            id = books->getCheatsGroupFirstId(kind + 1);
            // The group may have no first book, so the id is checked against the table before it
            // is sent.
            if (!books->getCheatsInfoById(id)) {
                tip(CText::GetText(kTextNoBook));
                return;
            }
        }
    } else if (tag == 2 || tag == 3) {
        request = kRequestPoint;
        const CJMCfg* points = CJMCfg::Instance();
        if (const int opened = getNowCheatsTypeOpenJMId(kind)) {
            const JMInfo* row = points->getJMInfoById(opened);
            id = row ? row->ID_next : 0;
            if (id == 0) {
                tip(CText::GetText(3132));
                return;
            }
        } else {
            const JMInfo* first = points->getGroupOneLevelFirstInfo(kind + 1, 1);
            if (!first) return;  // a kind without points has nothing to open
            id = first->ID;
        }
    } else {
        return;
    }
    pk::U2GS_updateCheats req;
    req.operation = request;
    req.targetId = id;
    req.Send();
    // Reached only after a request was sent; the early returns above leave the point window as it
    // was.
    OnBtnToCloseJMSeatUI(nullptr, nullptr);
}

// Applies a confirmed step. A refusal changes no data and shows a tip only if its code has a text.
void CCheatsUI::onUpdateResult(const pk::GS2U_updateCheatsResult& msg) {
    if (msg.error != 0) {
        if (const std::optional<int> text = codeTextId(kTextRefusedBase, msg.error))
            tip(CText::GetText(*text));
        return;
    }
    if (msg.operation == kRequestBook) {
        // The new id must be stored first, because the two calls after it read m_learned to draw
        // the icons and the book.
        UpdateLearnedCheatsInfo(msg.id);
        SetOpenCheatsImagine();
        UpdateCheatsInfo(m_nowSelectCheatsType);
    } else if (msg.operation == kRequestPoint) {
        UpdateOpenJMInfo(msg.id);
        // Stored before SetDetailAbiAndFightPoint, which writes it to the page. A book result does
        // not touch this number.
        m_fightPointShow = msg.fightPower;
        SwitchJMShowUI(m_nowSelectCheatsType, msg.id);
        UpdateJMInfo(m_nowSelectCheatsType, msg.id);
        SetDetailAbiAndFightPoint();
        PlayAnimation(msg.id);
    }
}

// Adds up the attributes of the one point row recorded for each kind and writes them with the
// fight power. A kind whose id has no row adds nothing.
void CCheatsUI::SetDetailAbiAndFightPoint() {
    long long hp = 0, atk = 0, mAtk = 0, def = 0, mDef = 0, crit = 0, tenacity = 0;
    const CJMCfg* points = CJMCfg::Instance();
    for (const auto& [kind, id] : m_opened) {
        const JMInfo* row = points->getJMInfoById(id);
        if (!row) continue;
        hp += row->hp;
        atk += row->atk;
        mAtk += row->mAtk;
        def += row->def;
        mDef += row->mDef;
        crit += row->criticalValue;
        tenacity += row->tenacity;
    }
    // The label order is not numeric and must match `values` below: null6 takes atk and null5
    // takes mAtk, null8 takes def and null7 takes mDef.
    const char* names[] = {"null4", "null6", "null5", "null8", "null7", "null9", "null10"};
    // If one label is missing, none of the numbers is written, the fight power included.
    for (const char* name : names)
        if (!child(m_root, name)) return;
    const long long values[] = {hp, atk, mAtk, def, mDef, crit, tenacity};
    for (int i = 0; i < 7; ++i) setText(m_root, names[i], std::to_string(values[i]));
    setText(m_root, "zhandouli", std::to_string(m_fightPointShow));
}

// Runs the point animation for m_animationTime seconds and does nothing when that is 0. With a
// time of 1.0 and ticks of 0.4, the elapsed time goes 0.4, 0.8, 1.2 and the third tick removes the
// animation.
void CCheatsUI::Update(float dt) {
    if (!(m_animationTime > 0.f)) return;
    m_elapsed += dt;
    if (m_jmOperate)
        if (UI* anim = m_jmOperate->getAnim()) anim->update(dt);
    if (m_elapsed > m_animationTime) {
        m_elapsed = 0.f;
        m_animationTime = 0.f;
        if (m_jmOperate) m_jmOperate->RemoveAnimation();
    }
}

void OnBtnToUpdateCheatsInfo(UI* button, void*) {
    if (!button) return;
    // Closes the point window before the switch, as it belongs to the kind being left.
    OnBtnToCloseJMSeatUI(nullptr, nullptr);
    CCheatsUI* page = CCheatsUI::instance();
    const CheatsType kind = kindOf(button->getTag());
    // The selection is stored as well as passed on, because sendUpdateRequest later reads the
    // stored kind and not the one drawn.
    page->setNowSelectCheatsType(kind);
    page->UpdateCheatsInfo(kind);
}

void OnBtnSendCheatsInfoToServer(UI* button, void*) {
    if (button) CCheatsUI::instance()->sendUpdateRequest(button->getTag());
}

void OnBtnShowSkillInfo(UI* button, void*) {
    if (!button) return;
    if (SkillCfg::instance()->getSkillCfgData(button->getTag()))
        CPlayerSkillCheatsTips::instance()->ShowSkillTips(button, button->getTag());
    // The shared skill tip has a study button of its own, which is hidden when the tip is opened
    // from this page.
    if (UI* tips = UIManager::Instance()->findUI("Tips_skill.ui"))
        if (UI* study = tips->findUI("button_31")) study->setVisible(false);
}

void pk::OnGS2U_CheatsInfo(pk::GS2U_CheatsInfo* msg) {
    if (!msg) return;
    CCheatsUI* page = CCheatsUI::instance();
    // The data is filled in before the page is made visible, so it does not appear with the
    // previous contents.
    page->SetCheatsInfo(msg);
    page->showCheatsMainUI(true);
}

void pk::OnGS2U_updateCheatsResult(pk::GS2U_updateCheatsResult* msg) {
    if (msg) CCheatsUI::instance()->onUpdateResult(*msg);
}
