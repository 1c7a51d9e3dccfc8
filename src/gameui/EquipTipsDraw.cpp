/*
 * Builds the widgets of an item tip and fills them with lines, marks and attribute columns.
 * buildPanel runs first and stores the widgets it finds, any of which may be null; the drawing
 * functions then take those pointers, or look up children by name, for each item shown. The line
 * functions only compose coloured text from an item row and the current hero. The attribute blocks
 * are gathered as two strings that grow line for line and are handed to placeColumns. Panels may
 * be redrawn, so marks of the previous item have to be hidden before new ones are drawn.
 */
#include "gameui/EquipTipsDraw.h"

#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SmallBag.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace equiptips {

namespace {

// An item row with this class value suits every hero, so classFits and classLine accept it without
// looking at the camp.
constexpr int kEveryClass = 10;

// Null when there are no actors or the hero is not a Charactor; heroCamp and heroLevel turn that
// into -1.
const Charactor* hero() {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<const Charactor*>(actors->GetHero()) : nullptr;
}

std::string text(int n) {
    return CText::GetText(n);
}

void showFront(UI* w) {
    if (!w) return;
    w->setVisible(true);
    w->Top();
}

}  // namespace

void place(UI* root, UI* anchor, const Placement& p) {
    if (!root) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float midY = win.height / 2;
    if (!anchor) {
        root->setPosition(win.width / 2, midY);
        return;
    }
    // The right edge of the anchor, from which all three offsets are counted.
    const float x0 = anchor->getRealPos().x + static_cast<float>(anchor->getWidth());
    // The tip is taken to need 700 to the right of the anchor. In a window 1280 wide, an edge at
    // 560 leaves enough and uses the normal offset, while an edge at 600 would reach 1300 and goes
    // on to near or far.
    if (x0 + 700 > win.width) {
        root->setPosition(x0 + static_cast<float>(p.near), midY);
        // Reads back the position set just above, so the near offset has to be applied first. If
        // the stated room still fits to the right of it, the far offset replaces it.
        if (root->getPositionX() + static_cast<float>(p.room) < win.width)
            root->setPosition(x0 + static_cast<float>(p.far), midY);
    } else {
        root->setPosition(x0 + static_cast<float>(p.normal), midY);
    }
}

void placeCentre(UI* root, bool beside) {
    if (!root) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Beside means shifted right by the width of PanelType11; without that child the root stays in
    // the middle.
    UI* panel = beside ? root->findUI("PanelType11") : nullptr;
    root->setPosition(win.width / 2 + static_cast<float>(panel ? panel->getWidth() : 0), win.height / 2);
}

// Showing also raises the child above its siblings, while hiding leaves the order alone. A missing
// child is ignored, so layouts without some of the marks can share the callers.
void showChild(UI* root, const char* name, bool show) {
    UI* w = panelroot::child(root, name);
    if (!w) return;
    if (show)
        showFront(w);
    else
        w->setVisible(false);
}

// drawCompare only ever shows marks. Call this before it on a panel that is used again, or an
// arrow of the last item stays beside the new one.
void hideArrows(UI* root) {
    for (const char* name : {"arrowdown1", "arrowdown2", "arrowup1", "arrowup2", "nuuse1"})
        showChild(root, name, false);
}

int heroCamp() {
    const Charactor* h = hero();
    return h ? h->getCamp() : -1;
}

int heroLevel() {
    const Charactor* h = hero();
    return h ? h->getLevel() : -1;
}

bool classFits(const ItemData& row) {
    return row.usePlayerClass == kEveryClass || row.usePlayerClass == heroCamp();
}

void drawCompare(UI* root, const ClientItem& item, const ItemData& row, bool suitRules) {
    const int mine = EquipmentTipsZOR::CaculateFightPoint(&item);
    const int worn = EquipmentTipsZOR::CaculateFightPoint(EquipmentPropup::counterpartOf(row));
    // Inside this function the name hero means this flag and hides the helper function of the same
    // name.
    const bool hero = row.itemType == ItemType_HeroEquip;
    const bool fits = classFits(row);
    bool down = false, up = false;
    // A hero piece of another class gets the nuuse1 mark and no arrow, as comparing its strength
    // would tell the player nothing of use.
    if (hero && !fits) {
        showChild(root, "nuuse1", true);
        return;
    }
    if (suitRules) {
        // With suitRules one pair of arrows always appears, so a tie needs a side: for hero pieces
        // it counts as up, for pet and mount pieces as down. Without suitRules a tie shows no
        // arrow.
        down = hero ? worn > mine : worn >= mine;
        up = !down;
    } else {
        down = mine < worn;
        up = worn < mine;
    }
    if (down) {
        showChild(root, "arrowdown1", true);
        showChild(root, "arrowdown2", true);
    } else if (up) {
        showChild(root, "arrowup1", true);
        showChild(root, "arrowup2", true);
    }
}

// The position in each list is the slot type, so the order matters: mount slot 2 gives 1845. An
// unknown item type or a slot outside its list gives 0, which callers must treat as no caption.
int slotTextId(int itemType, int slotType) {
    static constexpr int kHero[] = {1489, 1490, 1495, 1491, 1493, 1496, 1497, 1498, 1488, 1492};
    static constexpr int kPet[] = {1489, 1847, 1495, 1492, 1848};
    static constexpr int kMount[] = {1843, 1844, 1845, 1846};
    auto pick = [slotType](const auto& names) {
        return slotType >= 0 && slotType < static_cast<int>(std::size(names)) ? names[slotType] : 0;
    };
    switch (itemType) {
        case ItemType_HeroEquip:
            return pick(kHero);
        case ItemType_PetEquip:
            return pick(kPet);
        case ItemType_MountEquip:
            return pick(kMount);
        default:
            return 0;
    }
}

std::string classLine(const ItemData& row) {
    const int c = row.usePlayerClass;
    if (c >= 0 && c <= 3) {
        const char* format = c == heroCamp() ? "<C=0,255,0>%s:%s</C>" : "<C=255,0,0>%s:%s</C>";
        // The class captions lie in a row from 1543, so class 2 reads 1545. Green marks the hero's
        // own class and red any other; without a hero the camp is -1 and all four are red.
        return SafeFormat(format, text(1505), text(1543 + c));
    }
    if (c == kEveryClass) return SafeFormat("<C=0,255,0>%s:%s</C>", text(1505), text(1580));
    // Classes 5 and 6 have a complete caption of their own, so the class prefix 1505 is left out.
    if (c == 5) return SafeFormat("<C=0,255,0>%s</C>", text(1849));
    if (c == 6) return SafeFormat("<C=0,255,0>%s</C>", text(1850));
    // A class the tables do not name: no line.
    return std::string();
}

std::string levelLine(const ItemData& row) {
    int wearer = heroLevel();
    // Pet pieces are measured against the first pet in the list, not the hero. With no pet the
    // level is -1, which turns any requirement from 0 up red.
    if (row.itemType == ItemType_PetEquip) {
        const auto& pets = CHeroPet::instance()->getPetList();
        wearer = pets.empty() ? -1 : pets.front().level;
    }
    // Reaching the level exactly is enough: level 30 against a requirement of 30 is green.
    const char* format = wearer >= row.level ? "<C=0,255,0>%s:%d</C>" : "<C=255,0,0>%s:%d</C>";
    return SafeFormat(format, text(1504), row.level);
}

std::string colourName(int quality, const std::string& name) {
    // A quality without a colour row shows white.
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality);
    return SafeFormat("<C=%d,%d,%d>%s</C>", c ? c->red : 255, c ? c->green : 255, c ? c->blue : 255, name);
}

std::string nameLine(const ItemData& row) {
    return colourName(row.quality, row.name);
}

void drawRefine(UI* root, int percent) {
    if (UI* bar = root->findUI("slot_grow11")) {
        bar->setVisible(true);
        // Multiplying before dividing matters in whole numbers: 150 wide at 33 percent gives 49,
        // whereas 33 / 100 taken first would be 0.
        bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth() * percent / 100),
                               static_cast<float>(bar->getHeight())));
    }
    showChild(root, "slot_grow01", true);
    if (UI* grade = root->findUI("null6")) {
        static constexpr struct {
            int text;
            const char* format;
        } kGrades[] = {{1980, "<C=192,192,192>%s</C>"},
                       {1979, "<C=255,0,0>%s</C>"},
                       {1978, "<C=0,255,0>%s</C>"},
                       {1977, "<C=255,153,8>%s</C>"},
                       {1981, "<C=0,255,255>%s</C>"}};
        // Each 25 percent is one grade, so 60 gives grade 2 and 99 still grade 3. The last grade
        // needs the full 100, and the clamp keeps values beyond either end inside the table.
        const int g = std::clamp(percent / 25, 0, 4);
        grade->setVisible(true);
        grade->setText(SafeFormat(kGrades[g].format, text(kGrades[g].text)));
    }
    showChild(root, "null5", true);
}

void drawBound(UI* root, UI* bindText, bool bound) {
    if (bindText) {
        bindText->setVisible(true);
        bindText->setText(bound ? SafeFormat("<C=255,0,0>%s</C>", text(579))
                                : SafeFormat("<C=0,255,0>%s</C>", text(580)));
    }
    // The lock mark is set even when there is no text widget, so the two do not depend on each
    // other.
    showChild(root, "equiplocka1", bound);
}

void drawIcon(UI* icon, const ItemData& row) {
    if (!icon) return;
    icon->setImageByFullPath(SafeFormat("Icon/EquipmentIcon/%s", row.iconFile), false);
    SetQualityAnim(icon, dynamic_cast<UIAnimation*>(icon->getChildByTag(1)), &row, 1, 1.f, 1.f);
}

void drawTitle(UI* root, int quality) {
    UI* title = root->findUI("null7");
    if (!title) return;
    title->setImageByFullPath("", false);
    // Quality 0 has no title picture. Other qualities go by number, so 3 loads equiptitle3.png.
    if (quality == 0) return;
    title->setImageByFullPath(SafeFormat("UI/LRes/equiptitle%d.png", quality), false);
    title->setVisible(true);
}

void drawWornState(UI* stateText, UI* strengthenText, const ItemData& row, bool worn,
                   const pk::PlayerEquipEnhanceInfo* record) {
    const bool heroPiece = row.itemType == ItemType_HeroEquip;
    if (stateText) {
        // Only hero pieces carry a worn or not worn caption; pet and mount pieces get none.
        if (!heroPiece)
            stateText->setText(std::string());
        else
            stateText->setText(worn ? text(1499) : SafeFormat("<C=255,255,0>%s</C>", text(1500)));
    }
    if (!strengthenText) return;
    // The strengthen level belongs to the slot, not to the piece, so it is shown only while the
    // piece is worn.
    strengthenText->setVisible(worn);
    // A worn slot without a record counts as not strengthened.
    if (worn) strengthenText->setText(SafeFormat("<C=255,147,31>(%d/20)</C>", record ? record->level : 0));
}

void placeColumns(UI* area, const std::string& names, const std::string& values, bool scroll,
                  const ColumnPlacement& p, int nameInset, int valueInset, float scale) {
    if (!area) return;
    if (scroll) {
        // A scroll area is reset before it is refilled, so that a new item does not open at the
        // place where the last one was scrolled to. An area that is no scroll view is filled all
        // the same.
        if (auto* view = dynamic_cast<UIScrollView*>(area)) {
            view->SetSpace(-10);
            view->resetStartPos();
            view->SetScrollType(ScrollViewType_Vertical);
        }
    }
    // Each call adds two new texts, so those of the previous item have to go first.
    area->removeAllChildrenWithCleanup(true);
    const int w = area->getWidth();
    const int h = area->getHeight();
    UIText* left =
        UIText::initUITextWithString("", 16.f, eng::Size(static_cast<float>(w - nameInset), 0.f), 17, true);
    // Both texts start at x = 0 and overlap; the two insets give them different widths, and so set
    // apart the right ends of names and values.
    UIText* right =
        UIText::initUITextWithString("", 16.f, eng::Size(static_cast<float>(w - valueInset), 0.f), 20, true);
    if (!left || !right) return;
    // The scale goes in before the text, because the heights read below must be those of the
    // scaled lines.
    left->scaleTx(scale);
    right->scaleTx(scale);
    left->setText(names);
    right->setText(values);
    // The height of the names decides for both columns, so they switch between fitting and
    // overflowing together. The two strings should therefore have the same number of lines.
    const bool fits = h >= left->getHeight();
    for (UIText* t : {left, right}) {
        const int th = t->getHeight();
        // In an area 120 high, a text of 80 gets 40 plus the fit offset, or 20 when centring is
        // asked for. A text of 200 gets -80 plus the over offset, and centring is not applied to
        // it.
        int y = h - th + (fits ? p.fit : p.over);
        if (fits && p.centreWhenFits) y = (h - th) / 2;
        t->setPosition(0, y);
    }
    area->addChild(left);
    area->addChild(right);
}

// Appends to the strings and does not clear them. The row must be set, while item and record may
// be null and decide how each line is written.
void buildBaseBlock(const AttributeSource& src, std::string& names, std::string& values) {
    const ItemData& row = *src.row;
    UIText::addStrItemToString(names, SafeFormat("%s:\n", text(1501)), eng::Color3B(255, 255, 0), false);
    UIText::addStrItemToString(values, "\n", eng::Color3B(255, 255, 255), false);
    const struct {
        int value, label, attribute;
    } lines[] = {{row.BaseMax_HP, 1508, 4},
                 {row.Damage, 1509, 0},
                 {row.Def, 1510, 1},
                 {row.Mdamage, 1511, 2},
                 {row.MDef, 1512, 3}};
    for (const auto& l : lines) {
        // An attribute the item does not have gets no line in either column.
        if (l.value == 0) continue;
        // Without an item only the table row is known, so location and level are passed as 0. An
        // item with a record passes its real location and strengthen level, and an item without
        // one gets the plain line.
        if (!src.item)
            SetScrollViewInfoForTips(names, values, l.value, 0, 0, text(l.label), l.attribute, 0,
                                     row.detailedType);
        else if (src.record)
            SetScrollViewInfoForTips(names, values, l.value, 0, src.item->getServerItem().location,
                                     text(l.label), l.attribute, src.record->level, row.detailedType);
        else
            SetScrollViewInfoForMountEquip(names, values, l.value, text(l.label));
    }
}

void buildExtraBlock(const AttributeSource& src, std::string& names, std::string& values) {
    const ItemData& row = *src.row;
    UIText::addStrItemToString(names, SafeFormat("%s:\n", text(1503)), eng::Color3B(255, 255, 0), false);
    UIText::addStrItemToString(values, "\n", eng::Color3B(255, 255, 255), false);
    // Quality 0 has no extra attributes, so one sentence takes the place of the list. It carries
    // no value, and the value column ends after its heading line.
    if (row.quality == 0) {
        UIText::addStrItemToString(names, text(2188), eng::Color3B(255, 255, 255), false);
        return;
    }
    // refine: index into the item's refine values, -1 for none.
    const struct {
        int value, label, refine, attribute;
    } lines[] = {{row.Damage_Add_Min, 1518, 0, 0},         {row.Def_Add_Min, 1517, 1, 1},
                 {row.MDamage_Add_Min, 1519, 2, 2},        {row.Mdef_Add_Min, 1520, 3, 3},
                 {row.BaseCritical_Value_Min, 1521, 4, 9}, {row.BaseCritical_hurt, 1523, -1, 10},
                 {row.BasePhysic_Res_Min, 1522, 5, 12}};
    for (const auto& l : lines) {
        if (l.value == 0) continue;
        // Refined values and the strengthen level need both the item and its record; a bare table
        // row or an item without a record shows the plain value.
        if (src.item && src.record) {
            const auto& server = src.item->getServerItem();
            // The critical hurt line has index -1 and is passed with a refined part of 0; the test
            // also keeps -1 from becoming a huge index in the cast.
            const int refined = l.refine >= 0 ? server.refine_values[static_cast<size_t>(l.refine)] : 0;
            SetScrollViewInfoForExtraAbiInfo(names, values, l.value, refined, server.location, text(l.label),
                                             l.attribute, src.record->level, row.detailedType);
        } else {
            SetScrollViewInfoForMountEquip(names, values, l.value, text(l.label));
        }
    }
}

std::string descriptionText(const std::string& desc) {
    // The tables write the break as two characters, a backslash and an n, which is why the rest
    // starts at cut + 2. Only the first such mark is turned into a real line break.
    const size_t cut = desc.find("\\n");
    if (cut == std::string::npos) return std::string();
    return desc.substr(0, cut) + "\n" + desc.substr(cut + 2);
}

}  // namespace equiptips

namespace equiptips {

namespace {

// The header lines are drawn small so that the longest slot, class and state words stay on
// one line in their boxes: at the rich text's own size "Not bound" or "Class:Swordsman" break
// and run into the lines below, and a long name runs under the close button.
constexpr float kNameScale = 0.85f;
constexpr float kLineScale = 0.7f;

// Some widgets are rich texts themselves and others hold one inside. Null comes back when there is
// neither, and the style helpers then do nothing.
UIText* textOf(UI* w) {
    UIText* t = dynamic_cast<UIText*>(w);
    if (!t && w) t = w->getUIText();
    return t;
}

void styleText(UI* w, int align, float scale, bool autoBreak) {
    UIText* t = textOf(w);
    if (!t) return;
    t->setTextAlignType(align);
    t->scaleTx(scale);
    t->setAutoNewLine(autoBreak);
}

void scaleText(UI* w, float scale) {
    if (UIText* t = textOf(w)) t->scaleTx(scale);
}

// Binds the release event and the click sound in one step. A missing child gives null, which
// callers store as it is, so each button must be checked before use.
UI* bound(UI* root, const char* name, UIEventFun fn, void* data, UIMusicEffect_Type sound) {
    UI* w = root->findUI(name);
    if (!w) return nullptr;
    w->setEvent(TEventType_TouchEnded, fn, data);
    w->setUIEffectType(sound);
    return w;
}

}  // namespace

void TipsWidgets::hideButtons() {
    // getWayBtn is not in this list and keeps its state.
    for (UI* b : {showItemBtn, useBtn, takeOffBtn, decomposeBtn, sellBtn})
        if (b) b->setVisible(false);
}

void setText(UI* w, const std::string& text) {
    if (w) w->setText(text);
}

void buildPanel(TipsWidgets& w, UIDataGroup& layout, int tag, void* panelValue) {
    // Emptied first, so that a failed load leaves null pointers and none from an earlier panel.
    w = TipsWidgets();
    UI* root = UIManager::Instance()->loadUIWithIndex(layout, tag, true, 0);
    if (!root) return;
    w.tipsUI = root;
    // Stays hidden while it is put together; showing it is left to the caller, once it is filled
    // and placed.
    root->setVisible(false);
    if (UI* close = bound(root, "CloseButton1", &OnEquipTipsCloseUp, panelValue, UIMusicEffect_Close))
        close->setTag(tag);
    // The icon is made here, centred on its frame.
    UIData record;
    record.name = "tips_icon";
    record.type = UIType_Animation;
    record.width = record.height = 58;
    record.align = 4;
    record.image = "Item.png";
    if ((w.iconUI = dynamic_cast<UIAnimation*>(record.createUI()))) {
        if (UI* frame = root->findUI("FrameBase1")) {
            const eng::Point at = frame->getPosition();
            // The icon becomes a child of the root and not of the frame, so the frame's own
            // position is added. A frame 70 wide leaves 12 beside the 58 wide icon, which puts it
            // 6 in from the edge.
            w.iconUI->setPosition(
                at.x + static_cast<float>(frame->getWidth() - w.iconUI->getWidth()) / 2.f,
                at.y + static_cast<float>(frame->getHeight() - w.iconUI->getHeight()) / 2.f);
        }
        root->addChild(w.iconUI);
    }
    // The pointer is stored inside the call, so the panel keeps each text even if it has nothing
    // to style.
    styleText(w.nameText = root->findUI("EquipName"), 1, kNameScale, false);
    scaleText(w.classText = root->findUI("null2"), kLineScale);
    styleText(w.levelText = root->findUI("EquipLevel"), 33, kLineScale, true);
    scaleText(w.slotText = root->findUI("null1"), kLineScale);
    styleText(w.equipStateText = root->findUI("null4"), 33, kLineScale, true);
    styleText(w.strengthenText = root->findUI("null12"), 33, kLineScale, false);
    styleText(w.bindText = root->findUI("null3"), 33, kLineScale, true);
    w.fightPointText = root->findUI("null13");
    w.priceText = root->findUI("null15");
    w.showItemBtn = bound(root, "itembuttontwo1", &OnBtnShowItem, nullptr, UIMusicEffect_Button);
    if ((w.useBtn = bound(root, "itembuttontwo2", &OnActiveBtnUp, nullptr, UIMusicEffect_Button)))
        w.useBtn->setText(CText::GetText(60));
    w.takeOffBtn = bound(root, "itembuttontwo4", &OnDebusBtn, panelValue, UIMusicEffect_Button);
    w.decomposeBtn = bound(root, "itembuttontwo3", &OnBtnResloveEquipment, nullptr, UIMusicEffect_Button);
    w.sellBtn = bound(root, "itembuttontwo5", &OnBtnHandleEvents, nullptr, UIMusicEffect_Button);
    if ((w.getWayBtn = bound(root, "button31", &OnBtnShowEquip, reinterpret_cast<void*>(intptr_t{1}),
                             UIMusicEffect_Button)))
        w.getWayBtn->setTag(2);
    // The refine bar and grade start hidden because only drawRefine shows them, and not every item
    // has a refine value.
    for (const char* name : {"slot_grow11", "slot_grow01", "null6", "null5"}) showChild(root, name, false);
    if ((w.descText = root->findUI("null8"))) {
        if (auto* view = dynamic_cast<UIScrollView*>(w.descText)) {
            view->SetScrollType(ScrollViewType_Vertical);
            view->resetStartPos();
            view->SetSpace(-10);
        }
        // Hidden by default, so an item without a description leaves no empty box.
        w.descText->setVisible(false);
    }
}

void drawAttributeBlocks(UI* root, const AttributeSource& src, const ColumnPlacement& extra) {
    constexpr ColumnPlacement kBasePlacement{true, 0, 0};
    std::string names, values;
    buildBaseBlock(src, names, values);
    placeColumns(root->findUI("EquipInfoL1"), names, values, false, kBasePlacement, 100, 15);
    // The builders only append, so without clearing, the second area would repeat the base lines.
    names.clear();
    values.clear();
    buildExtraBlock(src, names, values);
    // Only the extra block scrolls and takes its placement from the caller; the base block above
    // has a fixed one. Insets of 100 and 15 make the name column narrower than the value column.
    placeColumns(root->findUI("EquipInfoL2"), names, values, true, extra, 100, 15);
}

}  // namespace equiptips
