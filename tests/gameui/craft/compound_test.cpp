// The crafting window: the recipe browser and search, the recipe panel with its amounts,
// requirements and locks, the making request and its answers.

#include "CraftFixture.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "engine/Texture2D.h"
#include "gameui/GameMainUI.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"

namespace {

using crafttest::CraftTest;
using crafttest::info;

class Compound : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        m_window = CompoundUI::Instance();
        m_window->initCompoundUI();
        ASSERT_NE(m_window->getRoot(), nullptr);
    }
    UI* widget(const std::string& name) { return m_window->getRoot()->findUI(name); }
    UIScrollView* list(int type) {
        auto it = m_window->getTypeLists().find(type);
        return it == m_window->getTypeLists().end() ? nullptr : it->second;
    }
    void select(int recipe) {
        UI* button = list(1)->findUI("CompoundCommonButton" + std::to_string(recipe));
        if (!button) button = list(2)->findUI("CompoundCommonButton" + std::to_string(recipe));
        ASSERT_NE(button, nullptr) << recipe;
        press(button);
    }
    // The scroll recipe: the only leaf of type 1's group.
    void selectLeaf() {
        for (eng::Node* n : list(1)->getChildren()) {
            auto* tree = dynamic_cast<UITree*>(n);
            if (!tree) continue;
            ASSERT_FALSE(tree->getAllItemList().empty());
            UITreeItem* group = tree->getAllItemList().front();
            ASSERT_FALSE(group->getChildList().empty());
            press(group->getChildList().front());
            return;
        }
        FAIL() << "no tree";
    }
    CompoundUI* m_window = nullptr;
};

TEST_F(Compound, BrowserBuildsOneListPerTypeWithCommonButtonsAndAGroupTree) {
    EXPECT_EQ(m_window->getDefaultType(), 1);
    ASSERT_NE(list(1), nullptr);
    ASSERT_NE(list(2), nullptr);
    EXPECT_FALSE(m_window->getRoot()->isVisible());

    UI* potion = list(1)->findUI("CompoundCommonButton1001");
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getHomePos().y, 313.f);
    UI* light = list(1)->findUI("CompoundCommonButton1001Image");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isVisible());

    // Type 1 has a group: one tree placed by its group count below its one common recipe button,
    // its 68-high group row ending where the button and its highlight begin; type 2 has only
    // common recipes.
    UITree* tree = nullptr;
    for (eng::Node* n : list(1)->getChildren())
        if (auto* t = dynamic_cast<UITree*>(n)) tree = t;
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getHomePos().y, 245.f);
    EXPECT_LE(tree->getHomePos().y + 68.f, light->getHomePos().y);
    ASSERT_EQ(tree->getAllItemList().size(), 1u);
    // The recipe without an item row gets no leaf.
    EXPECT_EQ(tree->getAllItemList().front()->getChildList().size(), 1u);
    for (eng::Node* n : list(2)->getChildren()) EXPECT_EQ(dynamic_cast<UITree*>(n), nullptr);

    // The main menu's crafting entry opens it on the default type.
    CGameMainUI::object().OnBtnMenuButton(CGameMainUI::kMenuCompound);
    EXPECT_TRUE(m_window->getRoot()->isVisible());
    EXPECT_TRUE(list(1)->isVisible());
    EXPECT_FALSE(list(2)->isVisible());
    EXPECT_FALSE(m_window->getSearchList()->isVisible());
    press(m_window->getRoot()->findUI("CompoundTypeButton2"));
    EXPECT_FALSE(list(1)->isVisible());
    EXPECT_TRUE(list(2)->isVisible());
}

// The lists the code lays out lie on the layout's list back, their first row under its top
// edge: a list placed below its back leaves an empty strip over the first recipe.
TEST_F(Compound, TheRecipeListsLieOnTheirBack) {
    UI* back = widget("CompoundListBack");
    ASSERT_NE(back, nullptr);
    const eng::Point b = back->getHomePos();
    std::vector<UI*> lists{list(1), list(2), m_window->getSearchList()};
    for (UI* l : lists) {
        ASSERT_NE(l, nullptr);
        const eng::Point p = l->getHomePos();
        SCOPED_TRACE(l->getName());
        EXPECT_GE(p.x, b.x);
        EXPECT_LE(p.x + l->getWidth(), b.x + back->getWidth());
        EXPECT_GE(p.y, b.y);
        EXPECT_LE(p.y + l->getHeight(), b.y + back->getHeight());
        // Within the frame's 8-pixel rim at the top.
        EXPECT_LE(b.y + back->getHeight() - (p.y + l->getHeight()), 8.f);
    }
}

TEST_F(Compound, ABuildAgainReplacesTheWindowAndItsRecords) {
    m_window->initCompoundUI();
    UI* root = UIManager::Instance()->findUI("Compound.ui");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, m_window->getRoot());
    int buttons = 0;
    for (eng::Node* n : root->getChildren()) {
        UI* w = UI::asUI(n);
        if (w && w->getName() == "CompoundTypeButton1") ++buttons;
    }
    EXPECT_EQ(buttons, 1);
    ASSERT_NE(list(1), nullptr);
    select(crafttest::kPotion);
    EXPECT_EQ(m_window->getMakeItemID(), crafttest::kPotion);
}

TEST_F(Compound, CaptionStyleFollowsWhetherTheHeroMeetsTheRecipe) {
    ST_COMPOUND_BASE_INFO* potion = CompoundCfg::Instance()->getBaseCompoundMap(crafttest::kPotion);
    ASSERT_NE(potion, nullptr);
    struct Case {
        int pelts, level, money, bound;
        const char* style;
    } cases[] = {
        {5, 1, 100, 0, "<O=3>"},   // all met
        {5, 1, 40, 60, "<O=3>"},   // money and bound money count together
        {4, 1, 100, 0, "<O=19>"},  // a material short
        {5, 1, 99, 0, "<O=19>"},   // money short
    };
    for (const Case& c : cases) {
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        bag({info(1, crafttest::kPelt, c.pelts, 0)});
        m_hero->setmoney(c.money);
        m_hero->setmoneyBinded(c.bound);
        CompoundSystem::Instance()->setLevel(c.level);
        EXPECT_EQ(CompoundUI::recipeCaption(*potion), std::string(c.style) + "Healing Potion</O>")
            << c.pelts << " " << c.money << " " << c.bound;
    }
    // A level below the recipe's is style 19 too.
    ST_COMPOUND_BASE_INFO* sword = CompoundCfg::Instance()->getBaseCompoundMap(crafttest::kSword);
    bag({info(2, crafttest::kShard, 9, 1)});
    CompoundSystem::Instance()->setLevel(2);
    EXPECT_EQ(CompoundUI::recipeCaption(*sword), "<O=19>Training Sword</O>");
}

TEST_F(Compound, AmountsShowNeededBeforeOwnedAndBoundStockLocksEverything) {
    // Two pelts, one of them bound; the recipe needs five.
    bag({info(1, crafttest::kPelt, 1, 0), info(2, crafttest::kPelt, 1, 1, true)});
    m_hero->setmoney(50);
    m_hero->setmoneyBinded(50);
    select(crafttest::kPotion);
    EXPECT_EQ(m_window->getMakeItemID(), crafttest::kPotion);
    EXPECT_EQ(m_window->getNeedItem1ID(), crafttest::kPelt);
    EXPECT_EQ(widget("CompoundItemN1")->getText(), "<O=1>5/2</O>");
    EXPECT_EQ(widget("CompoundMoney")->getText(), "<O=3>100</O>");
    EXPECT_EQ(widget("CompoundLevelN")->getText(), "<O=3>1</O>");
    EXPECT_TRUE(m_window->getMakeItemBindedFlags());
    EXPECT_TRUE(widget("CompoundFrameBaseLock1")->isVisible());
    EXPECT_TRUE(widget("CompoundFrameBaseLock2")->isVisible());
    // Materials 2 and 3 are not part of the recipe: no lock.
    EXPECT_FALSE(widget("CompoundFrameBaseLock3")->isVisible());

    // Unbound only: the bound pelt no longer counts and no lock shows.
    press(widget("CompoundBtnBinded"));
    EXPECT_TRUE(widget("CompoundChooseBinded1")->isVisible());
    EXPECT_EQ(widget("CompoundItemN1")->getText(), "<O=1>5/1</O>");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(widget("CompoundFrameBaseLock" + std::to_string(i))->isVisible()) << i;
    EXPECT_FALSE(m_window->getMakeItemBindedFlags());
}

TEST_F(Compound, TheProductAndMaterialIconsAreTheItemIconFiles) {
    // Only the item icon folder holds the pictures (told apart by their width): no pack frame and
    // no copy elsewhere.
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
    ASSERT_TRUE(gl.ok()) << gl.error();
    const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
    for (const auto& [file, w] : {std::pair<const char*, int>{"i1001", 12}, {"i3001", 20}})
        ASSERT_TRUE(
            testsupport::writeFile(root + "/Icon/ItemIcon/" + file + ".pvr.ccz",
                                   testsupport::encodePvrCcz(w, w, testsupport::solidRgba(w, w, 9, 9, 9))));
    select(crafttest::kPotion);
    for (const auto& [name, w] :
         {std::pair<const char*, int>{"CompoundFrameBase1Image", 12}, {"CompoundFrameBase2Image", 20}}) {
        UI* icon = widget(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_TRUE(icon->isVisible()) << name;
        const eng::Texture2D* picture = icon->getIconTex();
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(static_cast<int>(picture->getContentSize().width), w) << name;
    }
}

TEST_F(Compound, AMaterialNotOwnedAtAllIsLockedUnlessOnlyUnboundCounts) {
    select(crafttest::kPotion);
    EXPECT_EQ(widget("CompoundItemN1")->getText(), "<O=1>5/0</O>");
    EXPECT_TRUE(widget("CompoundFrameBaseLock2")->isVisible());
    EXPECT_TRUE(m_window->getMakeItemBindedFlags());
}

TEST_F(Compound, StartSendsTheRequestAndAsksOnlyAboutTheFirstMaterial) {
    connect();
    // No selection: text 844, nothing sent.
    press(widget("CompoundButton11"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T844"});
    EXPECT_TRUE(frames(0).empty());

    // The scroll recipe (pelt, then shard; a rule item whose choice stays hidden). A bound shard
    // sets the bound flag, but the first material, the pelt, has no unbound stock: sent at once.
    bag({info(1, crafttest::kShard, 1, 0, true)});
    selectLeaf();
    ASSERT_EQ(m_window->getMakeItemID(), crafttest::kScroll);
    EXPECT_EQ(m_window->getRuleID(), 1002);
    ASSERT_TRUE(m_window->getMakeItemBindedFlags());
    press(widget("CompoundButton11"));
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1039);
    EXPECT_EQ(crafttest::field(sent[0].body, 0, 4), crafttest::kScroll);
    EXPECT_EQ(crafttest::field(sent[0].body, 4, 1), 1);
    EXPECT_EQ(crafttest::field(sent[0].body, 5, 1), 0);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());

    // With an unbound pelt the player is asked first; yes sends.
    ItemMgr::instance()->Uninitialize();
    ItemBag::instance()->release();
    ItemBag::instance()->onHeroCreated();
    bag({info(2, crafttest::kPelt, 1, 0), info(3, crafttest::kShard, 1, 1, true)});
    selectLeaf();
    press(widget("CompoundButton11"));
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(frames(0).size(), 1u);
    ConfigureCompound(enMSG_No, nullptr, nullptr);
    EXPECT_EQ(frames(0).size(), 1u);
    ConfigureCompound(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(frames(2).size(), 2u);
}

TEST_F(Compound, AnswersShowTheirTextsAndRedrawTheLevelLine) {
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{1, "T836"}, {4, "T839"},  {5, "T841"},  {6, "T842"},
                 {7, "T840"}, {0, nullptr}, {8, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        pk::StartCompoundResult r;
        r.result = static_cast<int8_t>(c.result);
        pk::OnStartCompoundResult(&r);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
    }

    struct Base {
        int exp, level;
        const char* tip;
        const char* line;
        const char* text;
    } answers[] = {
        {30, 2, "T843", "2", "30/300"}, {0, 1, "T855", "1", "0/100"}, {50, 9, "T843", "1", "0/100"}};
    for (const Base& a : answers) {
        MessageTips::instance()->unInit();
        pk::CompoundBaseInfo m;
        m.exp = a.exp;
        m.level = a.level;
        m.makeItemId = crafttest::kPotion;
        pk::OnCompoundBaseInfo(&m);
        EXPECT_EQ(tips(), std::vector<std::string>{a.tip}) << a.exp;
        EXPECT_EQ(CompoundSystem::Instance()->getLevel(), a.level);
        // Level 9 has no row: the line keeps the last drawn values.
        EXPECT_EQ(widget("CompoundLevel")->getText(), a.line) << a.level;
        EXPECT_EQ(widget("CompoundExpText")->getText(), a.text) << a.level;
    }
}

TEST_F(Compound, AWindowWhoseLayoutWentForgetsItsWidgetsBeforeABaseRecord) {
    // Leaving the world empties the UI manager while the server's messages still come in.
    UIManager::Instance()->clear();
    ASSERT_EQ(CompoundUI::Instance()->getRoot(), nullptr);
    EXPECT_EQ(CompoundUI::Instance()->getCompoundInputWindow(), nullptr);
    pk::CompoundBaseInfo m;
    m.exp = 30;
    m.level = 2;
    m.makeItemId = crafttest::kPotion;
    pk::OnCompoundBaseInfo(&m);
    EXPECT_EQ(CompoundSystem::Instance()->getLevel(), 2);
    EXPECT_EQ(tips(), std::vector<std::string>{"T843"});
}

TEST_F(Compound, SearchListsRecipesWhoseProductNameHoldsTheText) {
    auto* input = dynamic_cast<UIEditNew*>(m_window->getCompoundInputWindow());
    ASSERT_NE(input, nullptr);
    UI* button = widget("CompoundSearchButton");
    m_window->Open(true);

    input->setText(std::string());
    press(button);
    EXPECT_TRUE(m_window->getSearchResults().empty());
    EXPECT_TRUE(list(1)->isVisible());

    struct Case {
        const char* text;
        std::vector<int> found;
    } cases[] = {{"o", {1001, 2001, 5127}}, {"Scroll", {5127}}, {"scroll", {}}, {"Potion", {1001}}};
    for (const Case& c : cases) {
        input->setText(c.text);
        press(button);
        std::vector<int> ids;
        for (const ST_COMPOUND_BASE_INFO& r : m_window->getSearchResults()) ids.push_back(r.id);
        EXPECT_EQ(ids, c.found) << c.text;
        for (int id : c.found)
            EXPECT_NE(m_window->getSearchList()->findUI("CompoundSearchButton" + std::to_string(id)),
                      nullptr);
    }
    // The last search found one recipe: only the search list shows; pressing its item selects it.
    EXPECT_TRUE(m_window->getSearchList()->isVisible());
    EXPECT_FALSE(list(1)->isVisible());
    press(m_window->getSearchList()->findUI("CompoundSearchButton1001"));
    EXPECT_EQ(m_window->getMakeItemID(), crafttest::kPotion);
    EXPECT_TRUE(m_window->getSearchList()->findUI("CompoundSearchButton1001Image")->isVisible());

    // Nothing matches: the list is emptied and stays as it was shown.
    input->setText("zzz");
    press(button);
    EXPECT_TRUE(m_window->getSearchResults().empty());
    EXPECT_EQ(m_window->getSearchList()->findUI("CompoundSearchButton1001"), nullptr);
}

}  // namespace
