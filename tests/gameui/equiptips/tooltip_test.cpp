// The plain and the suit tooltip as the front end shows them: buttons by where the piece lies,
// the compare arrows, refine grade, strengthen level, attribute blocks, the suit bonus list,
// placement of a compared pair, and closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "EquipTipsEnv.h"
#include "UI/UI/UIText.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "graphics/GlyphPlacement.h"
#include "support/FontWriter.h"
#include "support/WorldStep.h"

namespace equiptipstest {
namespace {

using Tooltip = EquipTipsTest;

// The game's font at `fnt`: the given characters, 12 apart, each 8 wide and `glyphHeight` high
// standing on the foot of lines `lineHeight` high; the font cache is emptied for it.
bool writeGameFont(const std::string& fnt, const std::string& chars, int glyphHeight, int lineHeight) {
    testsupport::FontSpec font = testsupport::gridFont(chars, 8, glyphHeight, 12, lineHeight);
    font.atlasFile = "ms_font.png";
    const bool written = testsupport::writeFont(fnt, font);
    eng::FNTConfigRemoveCache();
    return written;
}

std::vector<bool> buttons(UI* r) {
    std::vector<bool> out;
    for (const char* b :
         {"itembuttontwo1", "itembuttontwo2", "itembuttontwo3", "itembuttontwo4", "itembuttontwo5"})
        out.push_back(r->findUI(b)->isVisible());
    return out;
}

TEST_F(Tooltip, ButtonsFollowWhereThePieceLies) {
    std::vector<ClientItem*> items = bagItems({kSword, kPetCollar});
    ClientItem temp(50, info(60, kSword, 2, 0));
    // show, equip, resolve, take off, sell
    const struct {
        const ClientItem* item;
        EquipInBagType where;
        TipsType kind;
        std::vector<bool> expected;
    } cases[] = {
        {items[0], EquipInBag_Bag, Tips_Common, {true, true, true, false, false}},
        {items[0], EquipInBag_Worn, Tips_Common, {false, false, false, true, false}},
        {items[0], EquipInBag_View, Tips_Common, {false, false, false, false, false}},
        {&temp, EquipInBag_Bag, Tips_Common, {false, false, false, false, false}},
        {items[0], EquipInBag_Bag, Tips_Suit, {true, true, true, false, false}},
        // The suit panel sells what it cannot resolve.
        {items[1], EquipInBag_Bag, Tips_Suit, {true, true, false, false, true}},
        {&temp, EquipInBag_Bag, Tips_Suit, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        front->ShowTipsForCommon(c.item, nullptr, c.where, nullptr, c.kind, 0);
        UI* r = c.kind == Tips_Common ? plain() : suit();
        ASSERT_TRUE(r && r->isVisible());
        EXPECT_EQ(buttons(r), c.expected)
            << c.where << " kind " << c.kind << " location " << c.item->getServerItem().location;
        EXPECT_EQ(text(r, "null13"), c.item->getItemData()->id == kSword ? "100" : "20")
            << "the fight point shows in every case";
    }
}

TEST_F(Tooltip, CompareArrowsAgainstTheWornPieceOfTheSlot) {
    std::vector<ClientItem*> items = bagItems({kSword, kMageSword, kEveryClass, kPetCollar, kWornSword});
    wear(500, kWornSword);  // point 150
    wear(501, kPetWorn);    // point 40
    const struct {
        int index;
        TipsType kind;
        const char* expected;
    } cases[] = {
        {0, Tips_Common, "down"},   // 100 < 150
        {1, Tips_Common, "nuuse"},  // another class, even with more points
        {2, Tips_Common, "down"},   // every class fits
        {3, Tips_Common, "down"},   // companion piece below the companion's own
        {4, Tips_Common, ""},       // equal points
        {4, Tips_Suit, "up"},       // the suit panel shows equal hero points as up
        {1, Tips_Suit, "nuuse"},   {3, Tips_Suit, "down"},
    };
    for (const auto& c : cases) {
        front->ShowTipsForCommon(items[static_cast<size_t>(c.index)], nullptr, EquipInBag_Bag, nullptr,
                                 c.kind, 0);
        EXPECT_EQ(arrows(c.kind == Tips_Common ? plain() : suit()), c.expected)
            << c.index << " kind " << c.kind;
    }
    // An empty slot counts 0: the piece is better (the worn pieces go with the world).
    CPlayerEquipAtrUI::object().clear();
    testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    EXPECT_EQ(arrows(plain()), "up");
}

TEST_F(Tooltip, RefineGradeAndBar) {
    std::vector<ClientItem*> items = bagItems({kSword});
    ClientItem* sword = items[0];
    UI* r = plain();
    UI* bar = r->findUI("slot_grow11");
    // The sword's refine ranges are 10 and 60 wide: the percentage is refined x 100 / 70,
    // unbounded, and only the grade name is bounded to the five there are.
    const struct {
        int refined, percent;
        const char* grade;
    } cases[] = {{0, 0, "<C=192,192,192>T1980</C>"},     {17, 24, "<C=192,192,192>T1980</C>"},
                 {18, 25, "<C=255,0,0>T1979</C>"},       {69, 98, "<C=255,153,8>T1977</C>"},
                 {70, 100, "<C=0,255,255>T1981</C>"},    {280, 400, "<C=0,255,255>T1981</C>"},
                 {-70, -100, "<C=192,192,192>T1980</C>"}};
    for (const auto& c : cases) {
        sword->getServerItem().refine_values = {c.refined, 0, 0, 0, 0, 0};
        front->ShowTipsForCommon(sword, nullptr, EquipInBag_View, nullptr, Tips_Common, 0);
        EXPECT_EQ(text(r, "null6"), c.grade) << c.refined;
        ASSERT_NE(bar->getClip(), nullptr);
        // The clip asked for is the bar's width x percentage / 100; a widget keeps its clip
        // inside itself.
        EXPECT_EQ(static_cast<int>(bar->getClip()->size.width),
                  std::clamp(bar->getWidth() * c.percent / 100, 0, bar->getWidth()))
            << c.refined;
        EXPECT_TRUE(shown(r, "null6") && shown(r, "slot_grow01") && shown(r, "null5"));
    }
    // Refined values count in the fight point, the last two twice.
    sword->getServerItem().refine_values = {1, 2, 3, 4, 5, 6};
    front->ShowTipsForCommon(sword, nullptr, EquipInBag_View, nullptr, Tips_Common, 0);
    EXPECT_EQ(text(r, "null13"), "132");
    // A table row shows no refine display.
    front->ShowEquipmentItem(sword->getItemData(), nullptr, Tips_Common);
    EXPECT_FALSE(shown(r, "null6") || shown(r, "slot_grow11") || shown(r, "null5"));
}

TEST_F(Tooltip, WornPieceShowsItsStrengthenLevelAndBonusesTheBagPieceNeither) {
    ClientItem worn(60, info(70, kSword, 6, 0));
    ClientItem inBag(61, info(71, kSword, 0, 3));
    pk::PlayerEquipEnhanceInIt m;
    m.enhanceInfos.push_back({0, 7, 0, 0});
    pk::OnPlayerEquipEnhanceInIt(&m);
    for (TipsType kind : {Tips_Common, Tips_Suit}) {
        UI* r = kind == Tips_Common ? plain() : suit();
        front->ShowTipsForCommon(&worn, nullptr, EquipInBag_Worn, nullptr, kind, 0);
        EXPECT_TRUE(shown(r, "null12"));
        EXPECT_EQ(text(r, "null12"), "<C=255,147,31>(7/20)</C>");
        EXPECT_EQ(text(r, "null4"), "T1499");
        // Attack 120 at rate 1500: bonus 18.
        const std::vector<std::string> base = columns(r, "EquipInfoL1");
        ASSERT_EQ(base.size(), 2u);
        EXPECT_NE(base[1].find("120 <C=0,255,0>(+18)</C>"), std::string::npos) << base[1];
        front->ShowTipsForCommon(&inBag, nullptr, EquipInBag_Bag, nullptr, kind, 0);
        EXPECT_FALSE(shown(r, "null12"));
        EXPECT_EQ(text(r, "null4"), "<C=255,255,0>T1500</C>");
        const std::vector<std::string> bagBase = columns(r, "EquipInfoL1");
        ASSERT_EQ(bagBase.size(), 2u);
        EXPECT_EQ(bagBase[1].find("(+"), std::string::npos) << bagBase[1];
    }
    // Another player's record replaces the hero's.
    pk::PlayerEquipEnhanceInfo theirs{0, 1, 0, 0};
    front->ShowTipsForCommon(&worn, nullptr, EquipInBag_View, &theirs, Tips_Common, 0);
    EXPECT_EQ(text(plain(), "null12"), "<C=255,147,31>(1/20)</C>");
}

TEST_F(Tooltip, ExtraBlockNameTitleAndLines) {
    std::vector<ClientItem*> items = bagItems({kSword, kPlainRing});
    items[0]->getServerItem().binded = true;
    items[0]->getServerItem().refine_values = {7, 0, 0, 0, 0, 0};
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    UI* r = plain();
    EXPECT_EQ(text(r, "EquipName"), "<C=40,50,60>Sword</C>");  // quality 2 takes colour 5
    EXPECT_EQ(text(r, "null1"), "T1489");
    EXPECT_EQ(text(r, "null2"), "<C=0,255,0>T1505:T1544</C>");
    EXPECT_EQ(text(r, "EquipLevel"), "<C=0,255,0>T1504:10</C>");
    EXPECT_EQ(text(r, "null3"), "<C=255,0,0>T579</C>");
    EXPECT_TRUE(shown(r, "equiplocka1"));
    EXPECT_EQ(text(r, "null15"), "70");
    EXPECT_EQ(r->findUI("null7")->getImageName(), "");
    // No strengthen record: light blue lines without the refine value added.
    const std::vector<std::string> extra = columns(r, "EquipInfoL2");
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(plainText(extra[0]), "T1503:\n    T1518:\n");
    EXPECT_EQ(plainText(extra[1]), "\n30\n");
    // The description keeps its later markers.
    EXPECT_EQ(r->findUI("null8")->getText(), "Sharp\nand light\\nblade");

    front->ShowTipsForCommon(items[1], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    const std::vector<std::string> none = columns(r, "EquipInfoL2");
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(plainText(none[0]), "T1503:\nT2188");
    EXPECT_EQ(text(r, "null3"), "<C=0,255,0>T580</C>");
    EXPECT_FALSE(shown(r, "equiplocka1"));
    // A quality without a colour row shows white.
    EXPECT_EQ(text(r, "EquipName"), "<C=255,255,255>Ring</C>");
}

// In both panels the name line never breaks, the level, worn, strengthen and bound lines stand
// left and mid-height, and the attribute blocks are drawn at the rich text's own size: the
// names 100 and the values 15 short of their area's width.
TEST_F(Tooltip, TheNameStaysOnOneLineAndTheBlocksKeepTheRichTextsSize) {
    std::vector<ClientItem*> items = bagItems({kSword});
    const float ownScale = UIText::kDefaultTextScale;
    for (TipsType kind : {Tips_Common, Tips_Suit}) {
        SCOPED_TRACE(kind);
        front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, kind, 0);
        UI* r = kind == Tips_Common ? plain() : suit();
        ASSERT_TRUE(r && r->isVisible());
        UI* nameLine = r->findUI("EquipName");
        ASSERT_NE(nameLine, nullptr);
        auto* name = dynamic_cast<UIText*>(nameLine);
        if (!name) name = nameLine->getUIText();
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->getAutoNewLine());
        const struct {
            const char* widget;
            int align;  // 0: as the layout gives it
            bool autoBreak;
        } kHeader[] = {{"EquipName", 1, false},  {"null1", 0, true},  {"null2", 0, true},
                       {"EquipLevel", 33, true}, {"null4", 33, true}, {"null12", 33, false},
                       {"null3", 33, true}};
        for (const auto& h : kHeader) {
            SCOPED_TRACE(h.widget);
            UI* w = r->findUI(h.widget);
            ASSERT_NE(w, nullptr);
            UIText* t = w->getUIText();
            ASSERT_NE(t, nullptr);
            if (h.align) {
                EXPECT_EQ(t->getTextAlignType(), h.align);
            }
            EXPECT_EQ(t->getAutoNewLine(), h.autoBreak);
        }
        for (const char* block : {"EquipInfoL1", "EquipInfoL2"}) {
            SCOPED_TRACE(block);
            UI* area = r->findUI(block);
            ASSERT_NE(area, nullptr);
            std::vector<UIText*> texts;
            for (eng::Node* n : area->getChildren())
                if (auto* t = dynamic_cast<UIText*>(n)) texts.push_back(t);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0]->getWidth(), area->getWidth() - 100);
            EXPECT_EQ(texts[1]->getWidth(), area->getWidth() - 15);
            const int h = area->getHeight();
            const bool fits = h >= texts[0]->getHeight();
            for (UIText* t : texts) {
                EXPECT_FLOAT_EQ(t->getTextSize(), 16.f);
                EXPECT_FLOAT_EQ(t->getTextScale(), ownScale);
                if (kind != Tips_Suit) continue;
                // The suit panel: the base block centred when it fits, the extra block 4 above
                // its box's top when it fits and 4 below it when it does not.
                const int th = t->getHeight();
                const int y = std::string(block) == "EquipInfoL1" ? (fits ? (h - th) / 2 : h - th)
                                                                  : h - th + (fits ? 4 : -4);
                EXPECT_FLOAT_EQ(t->getPositionY(), static_cast<float>(y));
            }
        }
    }
}

// With a font as wide as the game's (12 a letter) and the longest words of the sample texts,
// every header line of both panels stays on one line inside its box and the name ends before
// the close button: at the rich text's own size "Not bound" and "Class:Swordsman" would break
// into the lines below, and the name would run under the button.
TEST_F(Tooltip, TheHeaderLinesStayOnOneLineInsideTheirBoxes) {
    // The sample texts' longest words.
    static const std::map<int, std::string> kWords = {{1495, "Armour"},   {1504, "Level"},
                                                      {1505, "Class"},    {1544, "Swordsman"},
                                                      {1500, "Not worn"}, {580, "Not bound"}};
    useTextPool(2500, [](int n) {
        const auto it = kWords.find(n);
        return it != kWords.end() ? it->second : poolText(n);
    });
    writeGroup(std::regex_replace(kItems, std::regex("Wolf Coat"), "Wolf Hide Coat"));
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    std::string chars;
    for (char c = ' '; c <= '~'; ++c) chars += c;
    ASSERT_TRUE(writeGameFont(m_dir.file("Font/ms_font.fnt"), chars, 12, 20));
    std::vector<ClientItem*> items = bagItems({kSuitCoat});
    for (TipsType kind : {Tips_Common, Tips_Suit}) {
        SCOPED_TRACE(kind);
        front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, kind, 0);
        UI* r = kind == Tips_Common ? plain() : suit();
        ASSERT_TRUE(r && r->isVisible());
        for (const char* widget : {"EquipName", "null1", "null2", "EquipLevel", "null4", "null3"}) {
            SCOPED_TRACE(widget);
            UI* w = r->findUI(widget);
            ASSERT_NE(w, nullptr);
            UIText* t = w->getUIText();
            ASSERT_NE(t, nullptr);
            const std::string shown = plainText(t->getText());
            ASSERT_FALSE(shown.empty());
            ASSERT_EQ(t->getLines().size(), 1u) << shown;
            const float width = t->getLines().front().mWidth;
            if (std::string(widget) == "EquipName") {
                // The name never breaks: its box follows the text, the close button does not.
                UI* close = r->findUI("CloseButton1");
                ASSERT_NE(close, nullptr);
                EXPECT_LE(w->getPositionX() + width, close->getPositionX()) << shown;
            } else {
                EXPECT_LE(width, static_cast<float>(w->getWidth())) << shown;
            }
        }
    }
    eng::FNTConfigRemoveCache();
}

TEST_F(Tooltip, ClassAndLevelLinesOfEveryKind) {
    hero->setLevel(5);
    const struct {
        int row;
        const char* classLine;
        const char* levelLine;
    } cases[] = {
        {kSword, "<C=0,255,0>T1505:T1544</C>", "<C=255,0,0>T1504:10</C>"},
        {kMageSword, "<C=255,0,0>T1505:T1545</C>", "<C=0,255,0>T1504:1</C>"},
        {kEveryClass, "<C=0,255,0>T1505:T1580</C>", "<C=0,255,0>T1504:1</C>"},
        // No companion: the level counts as too low.
        {kPetCollar, "<C=0,255,0>T1849</C>", "<C=255,0,0>T1504:1</C>"},
        {kSaddle, "<C=0,255,0>T1850</C>", "<C=0,255,0>T1504:1</C>"},
    };
    for (const auto& c : cases) {
        front->ShowEquipmentItem(ItemCfg::instance()->findItemDataByID(c.row), nullptr, Tips_Common);
        EXPECT_EQ(text(plain(), "null2"), c.classLine) << c.row;
        EXPECT_EQ(text(plain(), "EquipLevel"), c.levelLine) << c.row;
    }
}

TEST_F(Tooltip, TableRowsShowTheWhereToGetButtonWithTheirId) {
    const ItemData* sword = ItemCfg::instance()->findItemDataByID(kSword);
    const ItemData* saddle = ItemCfg::instance()->findItemDataByID(kSaddle);
    const ItemData* coat = ItemCfg::instance()->findItemDataByID(kSuitCoat);
    front->ShowEquipmentItem(sword, nullptr, Tips_Common);
    UI* getWay = plain()->findUI("button31");
    EXPECT_TRUE(getWay->isVisible());
    EXPECT_EQ(getWay->getTag(), 2);
    EXPECT_EQ(reinterpret_cast<intptr_t>(getWay->getUIEvent(TEventType_TouchEnded)->data), kSword);
    EXPECT_EQ(buttons(plain()), std::vector<bool>(5, false));
    EXPECT_EQ(text(plain(), "null13"), "100");
    front->ShowEquipmentItem(saddle, nullptr, Tips_Common);
    EXPECT_FALSE(getWay->isVisible());
    // The suit panel shows it for rows somebody makes.
    front->ShowEquipmentItem(coat, nullptr, Tips_Suit);
    EXPECT_TRUE(suit()->findUI("button31")->isVisible());
    front->ShowEquipmentItem(sword, nullptr, Tips_Suit);
    EXPECT_FALSE(suit()->findUI("button31")->isVisible());
    // A null row hides the addressed panel only.
    front->ShowEquipmentItem(nullptr, nullptr, Tips_Common);
    EXPECT_FALSE(plain()->isVisible());
    EXPECT_TRUE(suit()->isVisible());
}

// The names column of the bonus list without markup, and the values column.
std::pair<std::string, std::string> suitList(UI* r) {
    const std::vector<std::string> c = EquipTipsTest::columns(r, "null16");
    if (c.size() != 2) return {};
    return {EquipTipsTest::plainText(c[0]), c[1]};
}

TEST_F(Tooltip, SuitBonusListByWornPieces) {
    std::vector<ClientItem*> items = bagItems({kSuitCoat});
    const std::string head = "Wolf";
    const struct {
        int count;
        const char* names;
        const char* values;
    } cases[] = {
        {0, "Wolf(0/8)\n    T2406T1508\n    T2407T1509\n    T2408T1510\n    T2408T1522\n",
         "\n+400\n+50\n+40\n+9\n"},
        {3, "Wolf(3/8)\n    T2406T1508\n    T2407T1509\n    T2408T1510\n    T2408T1522\n",
         "\n+100\n+50\n+40\n+9\n"},
        {4, "Wolf(4/8)\n    T2406T1508\n    T2407T1509\n    T2408T1510\n    T2408T1522\n",
         "\n+400\n+50\n+40\n+9\n"},
        {8, "Wolf(8/8)\n    T2406T1508\n    T2407T1509\n    T2408T1510\n    T2408T1522\n",
         "\n+400\n+50\n+40\n+9\n"},
        {9, "Wolf(8/8)\n    T2406T1508\n    T2407T1509\n    T2408T1510\n    T2408T1522\n",
         "\n+400\n+50\n+40\n+9\n"},
    };
    for (const auto& c : cases) {
        front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, c.count);
        const auto [names, values] = suitList(suit());
        EXPECT_EQ(names, c.names) << c.count;
        EXPECT_EQ(plainText(values), c.values) << c.count;
        // Green only for what the worn pieces grant now.
        const bool active = c.count == 3 || c.count == 8;
        EXPECT_EQ(values.find("<C=0,255,0>") != std::string::npos, active) << c.count;
    }
    // The count line's colour and the name's quality colour.
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 2);
    const std::vector<std::string> c = columns(suit(), "null16");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NE(c[0].find("<C=70,80,90>Wolf</C>"), std::string::npos) << c[0];
    EXPECT_NE(c[0].find("<C=255,0,0>(2/8)</C>"), std::string::npos) << c[0];
    // A table row: nothing active, no count.
    front->ShowEquipmentItem(items[0]->getItemData(), nullptr, Tips_Suit);
    EXPECT_EQ(plainText(suitList(suit()).second), "\n+400\n+50\n+40\n+9\n");
    EXPECT_NE(suitList(suit()).first.find("(0/8)"), std::string::npos);
}

// Each column's y in the bonus list box against the box height: 12 below the top when the
// names fit, 12 above it when they do not; a table row's list stands right at the top.
TEST_F(Tooltip, SuitBonusListStandsByItsBoxHeight) {
    // The texts have a height only with the game's font.
    ASSERT_TRUE(testsupport::writeGridGameFont(m_dir.path()));
    eng::FNTConfigRemoveCache();
    std::vector<ClientItem*> items = bagItems({kSuitCoat});
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 3);
    UI* box = suit()->findUI("null16");
    ASSERT_NE(box, nullptr);
    const int width = box->getWidth();
    const struct {
        int height;
        bool owned;
        int offset;  // y = height - own height + offset
    } cases[] = {{1, true, 12}, {4000, true, -12}, {1, false, 0}, {4000, false, 0}};
    for (const auto& c : cases) {
        box->setSize(width, c.height);
        if (c.owned)
            front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 3);
        else
            front->ShowEquipmentItem(items[0]->getItemData(), nullptr, Tips_Suit);
        ASSERT_EQ(box->getChildren().size(), 2u);
        for (eng::Node* n : box->getChildren()) {
            UI* t = UI::asUI(n);
            ASSERT_NE(t, nullptr);
            ASSERT_GT(t->getHeight(), 1) << "the list must be taller than the small box";
            // The names as wide as the box and the values 5 short of it; an owned item's list at
            // the rich text's own size.
            auto* text = dynamic_cast<UIText*>(t);
            ASSERT_NE(text, nullptr);
            if (c.owned) {
                EXPECT_FLOAT_EQ(text->getTextScale(), UIText::kDefaultTextScale);
            }
            EXPECT_EQ(text->getWidth(), n == box->getChildren().front() ? width : width - 5);
            EXPECT_EQ(static_cast<int>(t->getPositionY()), c.height - t->getHeight() + c.offset)
                << c.height << (c.owned ? " owned" : " row");
        }
    }
    eng::FNTConfigRemoveCache();
}

// With a font of the game's metrics (lines 23 high, capitals from 4 below the line's top) the
// first line of the bonus list, suit name and count, stays below the 5 that the scroll view
// clips off inside its top edge: an owned item's list 12 below the top, a table row's right at
// the top.
TEST_F(Tooltip, TheSuitListsFirstLineStaysInsideTheListsClip) {
    ASSERT_TRUE(writeGameFont(m_dir.file("Font/ms_font.fnt"), " ()+/0123456789:T[]Wacfilopsw", 19, 23));
    std::vector<ClientItem*> items = bagItems({kSuitCoat});
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "row");
        if (owned)
            front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 3);
        else
            front->ShowEquipmentItem(items[0]->getItemData(), nullptr, Tips_Suit);
        UI* box = suit()->findUI("null16");
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->getChildren().size(), 2u);
        auto* names = dynamic_cast<UIText*>(box->getChildren().front());
        ASSERT_NE(names, nullptr);
        ASSERT_FALSE(names->getLines().empty());
        // Every glyph of the font is a capital's height: drawn at the text's scale around the
        // middle of its line, its top stands this far above the line's foot.
        const eng::BMFontConfiguration* config = eng::FNTConfigLoadFile("Font/ms_font.fnt");
        ASSERT_NE(config, nullptr);
        const eng::BMFontDef* w = config->getCharDef('W');
        ASSERT_NE(w, nullptr);
        const float scale = names->getTextScale();
        const float lineHeight = static_cast<float>(config->getCommonHeight());
        const float glyphTop = GlyphCentre(*w, lineHeight, scale, 1.f).y + w->rect.size.height * scale / 2.f;
        const float top = names->getPositionY() + names->getLines().front().mNodes.front().mPos.y + glyphTop;
        ASSERT_GT(top, 0.f);
        EXPECT_LE(top, static_cast<float>(box->getHeight() - 5));
    }
    eng::FNTConfigRemoveCache();
}

TEST_F(Tooltip, ASuitWithoutAllItsTiersKeepsThePreviousList) {
    std::vector<ClientItem*> items = bagItems({kSuitCoat});
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 3);
    const auto before = suitList(suit());
    ASSERT_FALSE(before.first.empty());
    writeGroup(
        R"({"group": "suits3", "tables": [{"name": "itemsuit", "columns": ["id", "numberid", "name", "atk"],
      "rows": [[7, 3, "Wolf", 1], [7, 8, "Wolf", 2]]}]})");
    CPlayerEquipSuitCfg::instance()->init("suits3");
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Suit, 8);
    EXPECT_EQ(suitList(suit()), before);
    CPlayerEquipSuitCfg::instance()->init("itemsuit");
}

TEST_F(Tooltip, TheWornPieceStandsInTheMiddleAndTheAskedPieceToItsRight) {
    std::vector<ClientItem*> items = bagItems({kSuitCoat, kSword});
    ClientItem wornPlain(70, info(80, kWornSword, 6, 0));
    ClientItem wornSuit(71, info(81, kSuitCoat, 6, 0));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float mid = win.width / 2;
    // A suit piece against a worn plain piece.
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Suit, 0);
    front->ShowEquipmentCompareTips(&wornPlain, nullptr, EquipInBag_Compare, Tips_Common);
    ASSERT_TRUE(plain(1)->isVisible());
    EXPECT_EQ(plain(1)->getPositionX(), mid);
    EXPECT_EQ(suit(0)->getPositionX(), mid + suit(0)->findUI("PanelType11")->getWidth());
    EXPECT_EQ(buttons(plain(1)), std::vector<bool>(5, false));
    // A plain piece against a worn suit piece.
    OnEquipTipsCloseUp(nullptr, nullptr);
    front->ShowTipsForCommon(items[1], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    front->ShowEquipmentCompareTips(&wornSuit, nullptr, EquipInBag_Compare, Tips_Suit);
    EXPECT_EQ(suit(1)->getPositionX(), mid);
    EXPECT_EQ(plain(0)->getPositionX(), mid + plain(0)->findUI("PanelType11")->getWidth());
    EXPECT_EQ(front->getCurrentClientItem(), items[1]);
    // The compare panel does not change what the take-off button acts on.
    EXPECT_EQ(front->getCurrentSuitClientItem(), items[0]);
}

TEST_F(Tooltip, PlacementBesideTheAnchor) {
    std::vector<ClientItem*> items = bagItems({kSword});
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    UI* anchor = UI::node();
    anchor->setSize(40, 40);
    plain()->addChild(anchor);  // any parent: only its screen position counts
    anchor->setPosition(0, 0);
    const float x0 = anchor->getRealPos().x + 40;
    front->ShowTipsForCommon(items[0], anchor, EquipInBag_View, nullptr, Tips_Common, 0);
    const float first = plain()->getPositionX();
    if (x0 + 700 > win.width) {
        EXPECT_TRUE(first == x0 - 95 || first == x0 + 300) << first;
    } else {
        EXPECT_EQ(first, x0 + 250);
    }
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_View, nullptr, Tips_Common, 0);
    EXPECT_EQ(plain()->getPositionX(), win.width / 2);
}

TEST_F(Tooltip, CloseLeavesAndClosing) {
    std::vector<ClientItem*> items = bagItems({kSword, kSuitCoat});
    auto openAll = [&] {
        front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
        front->ShowEquipmentCompareTips(items[0], nullptr, EquipInBag_Compare, Tips_Common);
        front->ShowTipsForCommon(items[1], nullptr, EquipInBag_Bag, nullptr, Tips_Suit, 0);
        front->ShowEquipmentCompareTips(items[1], nullptr, EquipInBag_Compare, Tips_Suit);
    };
    auto state = [&] {
        return std::vector<bool>{plain(0)->isVisible(), plain(1)->isVisible(), suit(0)->isVisible(),
                                 suit(1)->isVisible()};
    };
    // The close buttons: common plain, compare plain, common suit, compare suit.
    const struct {
        UI* button;
        std::vector<bool> expected;
    } cases[] = {
        {plain(0)->findUI("CloseButton1"), {false, false, true, true}},
        {plain(1)->findUI("CloseButton1"), {true, false, true, true}},
        {suit(0)->findUI("CloseButton1"), {true, true, false, false}},
        {suit(1)->findUI("CloseButton1"), {true, true, true, false}},
    };
    for (const auto& c : cases) {
        openAll();
        ASSERT_EQ(state(), std::vector<bool>(4, true));
        EventFunData* e = c.button->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(c.button, e->data);
        EXPECT_EQ(state(), c.expected) << c.button->getTag();
    }
    openAll();
    OnEquipTipsCloseUp(nullptr, nullptr);
    EXPECT_EQ(state(), std::vector<bool>(4, false));
    // Closing with an item leaves the panel alone; without one it hides.
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    front->ShowTipsForCommon(items[1], nullptr, EquipInBag_Close, nullptr, Tips_Common, 0);
    EXPECT_TRUE(plain()->isVisible());
    EXPECT_EQ(front->getCurrentClientItem(), items[0]);
    front->ShowTipsForCommon(nullptr, nullptr, EquipInBag_Close, nullptr, Tips_Common, 0);
    EXPECT_FALSE(plain()->isVisible());
    // An item whose row is gone hides the panel too.
    ClientItem orphan(90, info(91, 9999, 0, 0));
    front->ShowTipsForCommon(items[1], nullptr, EquipInBag_Bag, nullptr, Tips_Suit, 0);
    front->ShowTipsForCommon(&orphan, nullptr, EquipInBag_Bag, nullptr, Tips_Suit, 0);
    EXPECT_FALSE(suit()->isVisible());
}

TEST_F(Tooltip, ReinitAfterUninitBuildsThePanelsAgain) {
    std::vector<ClientItem*> items = bagItems({kSword});
    front->Unint();
    // Without widgets the calls do nothing.
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    OnEquipTipsCloseUp(nullptr, nullptr);
    front->init();
    front->ShowTipsForCommon(items[0], nullptr, EquipInBag_Bag, nullptr, Tips_Common, 0);
    EXPECT_TRUE(plain()->isVisible());
}

}  // namespace
}  // namespace equiptipstest

namespace equiptipstest {
namespace {

TEST_F(Tooltip, ARewardRowOfEquipmentStandsBesideTheWornPiece) {
    wear(500, kWornSword);
    EXPECT_TRUE(ShowEquipmentRowWithWorn(ItemCfg::instance()->findItemDataByID(kSuitCoat), nullptr));
    EXPECT_TRUE(suit(0)->isVisible());
    EXPECT_FALSE(plain(1)->isVisible()) << "no worn piece in the coat's slot";
    EXPECT_TRUE(ShowEquipmentRowWithWorn(ItemCfg::instance()->findItemDataByID(kSword), nullptr));
    EXPECT_TRUE(plain(0)->isVisible());
    ASSERT_TRUE(plain(1)->isVisible());
    EXPECT_EQ(text(plain(1), "EquipName"), "<C=10,20,30>Old Sword</C>");
    OnEquipTipsCloseUp(nullptr, nullptr);
    EXPECT_FALSE(ShowEquipmentRowWithWorn(nullptr, nullptr));
    writeGroup(R"({"group": "potions", "tables": [{"name": "item", "columns": ["id", "itemType"],
      "rows": [[1001, 1]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("potions"));
    EXPECT_FALSE(ShowEquipmentRowWithWorn(ItemCfg::instance()->findItemDataByID(1001), nullptr));
    EXPECT_FALSE(plain(0)->isVisible() || suit(0)->isVisible());
}

}  // namespace
}  // namespace equiptipstest
