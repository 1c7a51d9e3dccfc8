// The recipe browser of the crafting window: type buttons, one list per type with common
// recipe buttons and a tree of grouped recipes, and the search by product name.
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/ItemCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/CompoundUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"

namespace {

constexpr int kCaptionSize = 24;
constexpr int kCaptionAlign = 34;
// Captions are drawn small enough for the longest class, group and recipe names to stay on one
// line in their rows.
constexpr float kTypeCaptionScale = 0.55f;
constexpr float kRowCaptionScale = 0.6f;
constexpr int kCommonRowStep = 54;

void setCaption(UI* w, const std::string& text, float scale, int align = kCaptionAlign) {
    w->scaleTx(scale);
    // A text already set keeps its scale until it is drawn again.
    w->setText(std::string(), kCaptionSize, align);
    w->setText(text, kCaptionSize, align);
}

// Null for an id the item table does not know. Callers test this first and leave such recipes out,
// because a caption needs the row's name.
const ItemData* productRow(int id) {
    return ItemCfg::instance()->findItemDataByID(id);
}

UI* makeWidget(int type, const std::string& name, int w, int h, const std::string& image = std::string()) {
    return panelroot::plainWidget(name, w, h, type, image);
}

UIScrollView* makeList(const std::string& name) {
    UIScrollView* list = UIScrollView::node();
    if (!list) return nullptr;
    list->setName(name);
    list->setSize(207, 384);
    list->setPosition(-347, -265);
    return list;
}

// A recipe button and its hidden highlight at the running y values of a list.
CompoundPointAndID* addRecipeButton(UI* list, const std::string& prefix, int id, int w, int h, int hw,
                                    int& buttonY, int& highlightY, UI** button) {
    *button = nullptr;
    UI* b = makeWidget(UIType_Button, prefix + std::to_string(id), w, h);
    if (b) {
        // The y value is lowered before it is used, so a list that starts at 367 puts its first
        // button at 313 and the second at 259. The caller's variables carry the position on to the
        // next recipe.
        buttonY -= kCommonRowStep;
        b->setPosition(5, buttonY);
        list->addChild(b);
    }
    UI* light = makeWidget(UIType_Plain, prefix + std::to_string(id) + "Image", hw, h, "TargetLock.png");
    if (light) {
        highlightY -= kCommonRowStep;
        light->setPosition(3, highlightY);
        // The highlight covers nearly the same area as its button, so it must let touches through
        // or it would take the taps meant for the button.
        light->setIgnoreTouch(true);
        light->setVisible(false);
        list->addChild(light);
    }
    if (!b) return nullptr;
    *button = b;
    // The caller takes ownership of the record and must store it in m_commonRecords or
    // m_searchRecords, whose clearing deletes it. The button's user data is just a borrowed
    // pointer, read back as this same type on a tap.
    auto* record = new CompoundPointAndID{id, light};
    b->setUserData(record);
    return record;
}

// The hero's currencies and its bag page 0, as the recipe check reads them; false without either.
bool heroView(CompoundHeroView& view) {
    const CHero* hero = currentHero();
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!hero || !bag) return false;
    view.honour = hero->gethonor();
    view.credit = hero->getcredit();
    view.money = hero->getmoney();
    view.boundMoney = hero->getmoneyBinded();
    // The function keeps the raw bag pointer, so a view is meant for immediate use, as in
    // recipeCaption, and not for storing.
    view.countInBag = [bag](int itemId) { return bag->getItemCount(itemId); };
    return true;
}

// Both the product id and the rule looked up from it are set before the window is updated, so the
// window does not hold a new product next to the previous recipe's rule at that point.
void selectRecipe(int id) {
    CompoundUI* w = CompoundUI::Instance();
    w->setMakeItemID(id);
    w->setRuleID(CompoundCfg::Instance()->getRuleIDByMakeItemID(id));
    w->updateItemByLockStatus(id);
}

}  // namespace

// Builds the name with a colour tag that depends on the recipe check: condition 3 gives <O=3>, any
// other result <O=19>. Without a hero or bag the check gets a null view instead of a half-filled
// one. The colour is fixed at the time of the call, so the refresh methods must build the caption
// again when the hero's goods change.
std::string CompoundUI::recipeCaption(ST_COMPOUND_BASE_INFO& recipe) {
    const ItemData* row = productRow(recipe.id);
    if (!row) return std::string();
    CompoundHeroView view;
    const bool known = heroView(view);
    const int condition = CompoundSystem::Instance()->getCompoundCondition(recipe, known ? &view : nullptr);
    return (condition == 3 ? "<O=3>" : "<O=19>") + row->name + "</O>";
}

// Builds the type buttons, one empty list per type and the search list. The recipes come later
// from makeAllTree, which walks m_typeLists and so needs this to have run. With no root window
// nothing is made.
void CompoundUI::createButtonAndTreeBackGround() {
    if (!m_root) return;
    int y = 125;
    int firstType = 0;
    for (const auto& [type, name] : *CompoundCfg::Instance()->getMixMap()) {
        if (type != 0 && firstType == 0) firstType = type;
        UI* button =
            makeWidget(UIType_Button, "CompoundTypeButton" + std::to_string(type), 84, 49, "ButtonR.png");
        if (button) {
            if (type != 0 && m_defaultType == 0) m_defaultType = type;
            // The first button stands at 71, the second at 17, each 54 lower. A type whose button
            // could not be made takes up no space in the column.
            y -= 54;
            button->setPosition(-433, y);
            setCaption(button, name, kTypeCaptionScale);
            // The record tells onBtnClickButton which type to open. m_dataRecords owns it and
            // clearVec deletes it.
            auto* record = new CompoundData{type};
            m_dataRecords.push_back(record);
            button->setUserData(record);
            button->setEvent(TEventType_TouchEnded, &onBtnClickButton, nullptr);
            m_root->addChild(button);
        }
        if (UIScrollView* list = makeList("CompoundTreeList" + std::to_string(type))) {
            m_root->addChild(list);
            list->SetScrollType(4);
            m_typeLists[type] = list;
        }
    }
    // Leaves one type's list visible, the first nonzero type in map order. The search list is
    // created after this call, so it is hidden by its own line below.
    if (firstType > 0) openBackGroundByID(firstType);
    if ((m_searchList = makeList("CompoundSearchList"))) {
        m_root->addChild(m_searchList);
        m_searchList->SetScrollType(4);
        m_searchList->setVisible(false);
    }
}

void CompoundUI::makeAllTree() {
    for (const auto& [type, list] : m_typeLists) addTree(type, list);
}

// Fills one type's list. Group 0 holds the recipes without a group and becomes plain buttons,
// negative groups are skipped, and each other group becomes a foldable row with its recipes as
// children. The tree is made when the first such group turns up, so a type with nothing but common
// recipes gets none.
void CompoundUI::addTree(int type, UIScrollView* list) {
    CompoundCfg* cfg = CompoundCfg::Instance();
    const CompoundCfg::DetailNames* groups = cfg->getDetailMap(type);
    if (!list || !groups) return;
    UITree* tree = nullptr;
    int g = 0;
    int commonRows = 0;
    for (const auto& [group, groupName] : *groups) {
        if (group < 0) continue;
        if (group == 0) {
            commonRows = createCommonButton(type, list);
            continue;
        }
        if (!tree) {
            if (!(tree = UITree::node())) return;
            list->addChild(tree);
            m_trees.push_back(tree);
        }
        ++g;
        if (tree->addItemByUiFile("CompoundList.ui", 197, 68) >= 0 && !tree->getAllItemList().empty()) {
            UITreeItem* item = tree->getAllItemList().back();
            setCaption(item, groupName, kRowCaptionScale);
            UI* closed = item->findUI("Compound_CloseList1");
            UI* open = item->findUI("Compound_OpenList1");
            // Both arrows must exist before either is stored, which keeps the two icon vectors the
            // same length. The vectors let resetTreeStatus switch the arrows without walking the
            // trees.
            if (closed && open) {
                open->setVisible(item->getIsSpread());
                closed->setVisible(!item->getIsSpread());
                m_openIcons.push_back(open);
                m_closedIcons.push_back(closed);
            }
            item->setEvent(TEventType_TouchEnded, &onBtnTypeBtnUp, nullptr);
            if (CompoundCfg::RuleMap* recipes = cfg->getDetailItemMap(type, group)) {
                for (auto& [id, recipe] : *recipes) {
                    if (!productRow(id)) continue;
                    const std::string caption = recipeCaption(recipe);
                    if (item->addItemByString(caption, kCaptionSize, kCaptionAlign, 197, 68) < 0 ||
                        item->getChildList().empty())
                        continue;
                    UITreeItem* leaf = item->getChildList().back();
                    // The row was created with its text at the default scale, so the caption is
                    // set once more to draw it at the row scale.
                    setCaption(leaf, caption, kRowCaptionScale);
                    // Tree leaves carry CompoundData, while common and search buttons carry
                    // CompoundPointAndID. User data has no type of its own, so each handler must
                    // cast to the type its kind of widget was given.
                    auto* record = new CompoundData{id};
                    m_dataRecords.push_back(record);
                    leaf->setUserData(record);
                    leaf->setEvent(TEventType_TouchEnded, &onBtnClientTypeBtnUp, nullptr);
                }
            }
        }
        tree->setSelectUI("TargetLock.png", 197, 68);
        tree->updateChild();
        // The groups stand below the recipes that belong to no group: the first group's top at
        // the bottom of the last common button, so that no group row covers its highlight.
        const int top = commonRows > 0 ? 367 - kCommonRowStep * commonRows : 377;
        // The tree's origin is at its bottom, so it moves down by 68 for each group to keep its
        // top in place. With two common rows and three groups, top is 367 - 108 = 259 and y is 259
        // - 204 = 55. The position is worked out again after each group, so the last pass decides
        // it.
        tree->setPosition(5, top - 68 * g);
    }
}

// Returns the number of buttons made, from which addTree works out where the groups start. Recipes
// without a product row or a button are not counted and leave no gap. For two rows the last button
// stands at 367 - 108 = 259, the same value addTree uses as the top of the tree.
int CompoundUI::createCommonButton(int type, UI* list) {
    CompoundCfg::RuleMap* recipes = CompoundCfg::Instance()->getCommonMap(type);
    if (!list || !recipes) return 0;
    int rows = 0;
    int buttonY = 367, highlightY = 367;
    for (auto& [id, recipe] : *recipes) {
        if (!productRow(id)) continue;
        UI* button = nullptr;
        CompoundPointAndID* record =
            addRecipeButton(list, "CompoundCommonButton", id, 197, 68, 197, buttonY, highlightY, &button);
        if (!record) continue;
        setCaption(button, recipeCaption(recipe), kRowCaptionScale);
        ++rows;
        m_commonButtons.push_back(button);
        m_commonRecords.push_back(record);
        button->setEvent(TEventType_TouchEnded, &onBtnCommonTypeBtnUp, nullptr);
    }
    return rows;
}

// Stores a copy, so the results do not depend on the recipe map after the search.
void CompoundUI::pushSearchRecord(ST_COMPOUND_BASE_INFO& recipe) {
    m_searchResults.push_back(recipe);
}

void CompoundUI::createCompoundSearchItem() {
    if (!m_searchList) return;
    // The type lists give way to the search list when there is something to show. A search without
    // results does not switch the lists.
    if (!m_searchResults.empty()) openCompoundSearchUI(true);
    int buttonY = 383, highlightY = 383;
    for (ST_COMPOUND_BASE_INFO& recipe : m_searchResults) {
        if (!productRow(recipe.id)) continue;
        UI* button = nullptr;
        CompoundPointAndID* record = addRecipeButton(m_searchList, "CompoundSearchButton", recipe.id, 182, 52,
                                                     188, buttonY, highlightY, &button);
        if (!record) continue;
        setCaption(button, recipeCaption(recipe), kRowCaptionScale);
        m_searchRecords.push_back(record);
        button->setEvent(TEventType_TouchEnded, &onBtnCompoundSearch, nullptr);
    }
}

// Rebuilds the captions so that their colours follow the hero's present currencies and bag. The
// buttons keep the scale set when they were made, so a plain setText is enough here.
void CompoundUI::refreshCommonTextColor() {
    for (UI* button : m_commonButtons) {
        auto* record = static_cast<CompoundPointAndID*>(button->getUserData());
        ST_COMPOUND_BASE_INFO* recipe =
            record ? CompoundCfg::Instance()->getBaseCompoundMap(record->id) : nullptr;
        if (!recipe || !productRow(recipe->id)) continue;
        button->setText(recipeCaption(*recipe), kCaptionSize, kCaptionAlign);
    }
}

// Does the same for the children of one group, from the last to the first. A null child ends the
// walk, while a leaf without a record, recipe or product row is passed over.
void CompoundUI::refreshTreeTextColor(UITreeItem* item) {
    if (!item) return;
    const auto& children = item->getChildList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        UITreeItem* leaf = *it;
        if (!leaf) break;
        auto* record = static_cast<CompoundData*>(leaf->getUserData());
        ST_COMPOUND_BASE_INFO* recipe =
            record ? CompoundCfg::Instance()->getBaseCompoundMap(record->id) : nullptr;
        if (!recipe || !productRow(recipe->id)) continue;
        leaf->setText(recipeCaption(*recipe), kCaptionSize, kCaptionAlign);
    }
}

void CompoundUI::openBackGroundByID(int type) {
    // The old highlight belongs to a list that may be hidden next, so it is switched off first.
    // Otherwise it would still be lit when the player returns to that type.
    if (m_commonHighlight) m_commonHighlight->setVisible(false);
    m_commonHighlight = nullptr;
    // A type without a list hides them all.
    for (const auto& [id, list] : m_typeLists) list->setVisible(id == type);
    hideCompoundSearchUI();
}

void CompoundUI::hideAllBackGround() {
    for (const auto& entry : m_typeLists) entry.second->setVisible(false);
}

// Showing the search list hides the type lists, but hiding it does not bring one back: the caller
// has to open a type with openBackGroundByID. Hiding also drops the highlight, so no result stays
// marked.
void CompoundUI::openCompoundSearchUI(bool show) {
    if (!m_searchList) return;
    if (show) {
        hideAllBackGround();
    } else {
        if (m_searchHighlight) m_searchHighlight->setVisible(false);
        m_searchHighlight = nullptr;
    }
    m_searchList->setVisible(show);
}

void CompoundUI::hideCompoundSearchUI() {
    if (m_searchList) m_searchList->setVisible(false);
}

void CompoundUI::closeAllTree() {
    for (UITree* tree : m_trees) tree->setAllSpread(false);
    m_commonHighlight = nullptr;
}

// Sets the arrows as they look when all groups are folded. It does not fold anything itself, so it
// belongs together with closeAllTree, which folds the trees but does not touch the arrows.
void CompoundUI::resetTreeStatus() {
    for (UI* icon : m_closedIcons) icon->setVisible(true);
    for (UI* icon : m_openIcons) icon->setVisible(false);
}

void CompoundUI::clearCompoundSearchAllItem() {
    // The buttons go before their records, because each one points to its record through its user
    // data. The highlight was also a child of this list, so the pointer to it must be dropped as
    // well.
    if (m_searchList) m_searchList->removeAllChildrenWithCleanup(true);
    m_searchHighlight = nullptr;
    clearSearchVec();
}

void CompoundUI::clearSearchVec() {
    m_searchResults.clear();
    for (CompoundPointAndID* r : m_searchRecords) delete r;
    m_searchRecords.clear();
}

// Deletes the records but merely forgets the widgets, which are not removed here. Buttons that
// still exist would keep pointers to deleted records, so no tap may reach them after this call.
void CompoundUI::clearVec() {
    m_trees.clear();
    m_typeLists.clear();
    m_closedIcons.clear();
    m_openIcons.clear();
    m_commonButtons.clear();
    for (CompoundData* r : m_dataRecords) delete r;
    m_dataRecords.clear();
    for (CompoundPointAndID* r : m_commonRecords) delete r;
    m_commonRecords.clear();
    clearSearchVec();
}

// Switching type drops the search and the recipe details shown so far. Common captions are
// recoloured here for all types at once, while those in a tree wait until their group is tapped.
void onBtnClickButton(UI* ui, void*) {
    auto* record = ui ? static_cast<CompoundData*>(ui->getUserData()) : nullptr;
    if (!record) return;
    CompoundUI* w = CompoundUI::Instance();
    w->clearCompoundSearchAllItem();
    w->openBackGroundByID(record->id);
    w->clearAllNeedWindowText();
    w->clearAllLockStatus();
    w->hideAllQualityImage();
    w->refreshCommonTextColor();
    w->setEndSelectButtonWindow(ui);
}

void onBtnTypeBtnUp(UI* ui, void*) {
    auto* item = dynamic_cast<UITreeItem*>(ui);
    if (!item) return;
    UI* closed = item->findUI("Compound_CloseList1");
    UI* open = item->findUI("Compound_OpenList1");
    if (closed && open) {
        open->setVisible(item->getIsSpread());
        closed->setVisible(!item->getIsSpread());
    }
    // Recolouring the group's children on the tap brings their captions up to date with the hero's
    // goods just as the player looks at them.
    CompoundUI::Instance()->refreshTreeTextColor(item);
}

namespace {

void selectWithHighlight(UI* ui, bool search) {
    CompoundUI* w = CompoundUI::Instance();
    if (!ui || !w->getRoot()) return;
    w->clearAllNeedWindowText();
    auto* record = static_cast<CompoundPointAndID*>(ui->getUserData());
    if (!record) return;
    selectRecipe(record->id);
    UI* shown = search ? w->getCompoundSearchImageWindow() : w->getCompoundImageWindow();
    // The old highlight goes off before the new one comes on. In the reverse order, tapping the
    // selected button a second time would leave it dark, since both are then the same widget.
    if (shown) shown->setVisible(false);
    if (!record->highlight) return;
    record->highlight->setVisible(true);
    if (search)
        w->setCompoundSearchImageWindow(record->highlight);
    else
        w->setCompoundImageWindow(record->highlight);
}

}  // namespace

void onBtnCommonTypeBtnUp(UI* ui, void*) {
    selectWithHighlight(ui, false);
}

void onBtnCompoundSearch(UI* ui, void*) {
    selectWithHighlight(ui, true);
}

// Leaves have no highlight record to switch, because the tree marks its selected row with the
// image given to setSelectUI.
void onBtnClientTypeBtnUp(UI* ui, void*) {
    CompoundUI* w = CompoundUI::Instance();
    if (!ui || !w->getRoot()) return;
    w->clearAllNeedWindowText();
    if (auto* record = static_cast<CompoundData*>(ui->getUserData())) selectRecipe(record->id);
}

void OnBtnSearchCompound(UI* ui, void*) {
    CompoundUI* w = CompoundUI::Instance();
    auto* input = dynamic_cast<UIEditNew*>(w->getCompoundInputWindow());
    if (!ui || !w->getRoot() || !input) return;
    w->setCompoundSearchImageWindow(nullptr);
    const std::string text = input->getText();
    // An empty search text leaves the earlier results in place, because the clearing comes after
    // this test.
    if (text.empty()) return;
    w->clearCompoundSearchAllItem();
    CompoundCfg::RuleMap* all = CompoundCfg::Instance()->getAllBaseInfoMap();
    for (auto& [id, recipe] : *all) {
        // Matches any part of the product name, and upper and lower case count as different:
        // "word" finds "Sword", but "sword" does not.
        const ItemData* row = productRow(id);
        if (row && row->name.find(text) != std::string::npos) w->pushSearchRecord(recipe);
    }
    if (!all->empty()) w->createCompoundSearchItem();
}
