/*
 * Turns a cell layout into a working item grid. buildGrid finds or creates the layout inside the
 * scroll view, sizes and places it, then passes it to bindGrid, which gives each back its tap
 * handler and user data, creates the widgets on top and hands their pointers to the matching
 * ItemCell. The caller supplies the cell array, which must hold at least cellCount entries.
 * moveSelectionFrame needs a cell layout that exists already, so it belongs after the build.
 */
#include "gameui/Item/ItemGridBuild.h"

#include "UI/UI/CProgressBar.h"
#include "UI/UI/ScrollContent.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"

namespace itemgrid {
namespace {

constexpr int kIconSize = 64;
constexpr int kMarkSize = 24;
constexpr int kCoverSize = 68;
constexpr int kUITypeAnimation = 7;

// Each widget that bindGrid lays over a back goes through here, which leaves the touch to the back
// that carries onTap.
UI* passThrough(UI* w) {
    w->setIgnoreTouch(true);
    return w;
}

UI* plainWidget(const std::string& name, int w, int h) {
    UI* ui = UI::node();
    ui->setName(name);
    ui->setSize(w, h);
    return passThrough(ui);
}

}  // namespace

// A layout without children counts as a failure, like a missing one. The root is named after the
// file because buildGrid searches the scroll view for that name on a second build.
UI* buildTree(const char* layoutFile) {
    UI* tree = ::getUI(layoutFile);
    if (!tree || tree->getChildrenCount() == 0) return nullptr;
    tree->setName(layoutFile);
    return tree;
}

UI* buildGrid(UIScrollView* scroll, ItemCell* cells, int cellCount, const GridLook& look,
              void (*onTap)(UI*, void*)) {
    if (!scroll || !cells) return nullptr;
    // A second build binds the cells to the layout already there.
    UI* tree = scroll->findUI(look.cellLayout);
    if (!tree) tree = buildTree(look.cellLayout);
    if (!tree) return nullptr;
    if (tree->getParent() != scroll) scroll->addChild(tree);
    tree->setContentSize(eng::Size(float(scroll->getWidth()), float(look.contentHeight)));
    tree->setPosition(look.layoutX, scroll->getHeight() - look.layoutDropY);
    if (look.alignTop) scrollcontent::alignTop(scroll, tree);
    bindGrid(tree, cells, cellCount, look, onTap);
    return tree;
}

void bindGrid(UI* tree, ItemCell* cells, int cellCount, const GridLook& look, void (*onTap)(UI*, void*)) {
    if (!tree || !cells) return;
    // The smaller count keeps cells[index] inside the array: a look with 30 cells and a cellCount
    // of 25 binds 25.
    const int count = look.count < cellCount ? look.count : cellCount;
    for (int n = 1; n <= count; ++n) {
        const std::string name = SafeFormat(look.cellName, n);
        UI* back = tree->findUI(name);
        if (!back) break;
        const int index = n - 1;
        // Location 2 with cell 5 gives (2 << 16) | 5 = 131077, and location -1 gives plain 5. An
        // index must stay below 65536, or it would run into the location bits.
        const intptr_t data = look.location < 0 ? index : (intptr_t(look.location) << 16) | index;
        back->setUserData(reinterpret_cast<void*>(data));
        back->setEvent(TEventType_TouchEnded, onTap, nullptr);
        if (look.playEffect) {
            back->setPlayEffect(true);
            back->setUIEffectType(UIMusicEffect_Select);
        }
        UI* icon = plainWidget(name, kIconSize, kIconSize);
        icon->setImage("Null.png", false);
        icon->setAlign(2);
        // Centres the icon: on a back 80 wide, x is (80 - 64) / 2 = 8.
        icon->setPosition((back->getWidth() - kIconSize) / 2, (back->getHeight() - kIconSize) / 2);
        back->addChild(icon);

        UIAnimation* quality = UIAnimation::node();
        quality->setName("ItemQualityIcon");
        quality->setType(kUITypeAnimation);
        quality->setSize(kIconSize, kIconSize);
        quality->setPosition(0, 0);
        passThrough(quality);
        icon->addChild(quality);

        UI* bind = plainWidget("ItemBindLockIcon", kMarkSize, kMarkSize);
        bind->setImageByFullPath("UI/LRes/lock1.png", look.bindResized);
        bind->setPosition(look.bindX, look.bindY);
        if (look.bindHidden) bind->setVisible(false);
        icon->addChild(bind);

        ItemCell& cell = cells[index];
        cell.setUIBack(back);
        cell.setIcon(icon);
        cell.setQualityAnim(quality);
        cell.setBindMark(bind);
        if (!look.arrowsAndCD) continue;
        UI* arrow = plainWidget("ArrowIcon", kMarkSize, kMarkSize);
        arrow->setPosition(40, 4);
        icon->addChild(arrow);
        // The badge shares its name and position with the arrow, so a lookup by name cannot tell
        // them apart; the cell keeps a separate pointer to each.
        UI* badge = plainWidget("ArrowIcon", kMarkSize, kMarkSize);
        badge->setPosition(40, 4);
        icon->addChild(badge);
        cell.setArrow(arrow);
        cell.setLimitBadge(badge);
        CProgressBar* cover = CProgressBar::initPB(_fixPathByLanguage("Origin/NPCCover2.pvr.ccz"),
                                                   eng::Size(kCoverSize, kCoverSize), 1, false);
        // The cover is optional: without it the cell gets no bar, yet the back still receives its
        // update function.
        if (cover) {
            cover->setType(0);
            cover->setPosition(7, 7);
            passThrough(cover);
            back->addChild(cover);
            cell.setCDBar(cover);
        }
        back->setUpdateFunc(ItemCDUpdateFun);
    }
}

UI* moveSelectionFrame(UI* root, UI* cellTree, bool hidden) {
    if (!root || !cellTree) return nullptr;
    UI* frame = root->findUI("Selected");
    if (!frame) return nullptr;
    // Removing the frame from its parent may drop the last reference to it. The extra one keeps it
    // alive until addChild has given it a new owner.
    frame->retain();
    if (eng::Node* parent = frame->getParent()) parent->removeChild(frame, false);
    frame->setSize(80, 80);
    cellTree->addChild(frame);
    frame->release();
    frame->setIgnoreTouch(true);
    // A false hidden leaves the visibility as it was; it does not show a frame that is already
    // hidden.
    if (hidden) frame->setVisible(false);
    return frame;
}

// Each call adds another text without looking for an earlier one, so call it once per scroll view.
void addItemLine(UIScrollView* scroll) {
    if (!scroll) return;
    scroll->SetScrollType(2);
    UIText* text = UIText::initUITextWithString(
        "", 18, eng::Size(float(scroll->getWidth()), float(scroll->getHeight())), 33, false);
    if (!text) return;
    text->setName("ItemShortInfoBack_Text");
    text->setPosition(10, 0);
    scroll->addChild(text);
}

}  // namespace itemgrid
