// The talisman panel: slots, summed attributes, fight and rest with the switch cool-down, the
// experience pool and creation.

#include "TalismanFixture.h"

using namespace talismantest;

namespace {

// Plays server messages into the talisman panel and compares the widgets, the hero's talisman, the
// follower and the sent requests with what should follow. A press sends a request, and the
// matching result message is what changes the state. The tests share the panel singleton and the
// hero's talisman id, and time passes for the cool-down when UpdateTimer is called, so the order
// of presses, results and timer steps decides what each check sees.
class Panel : public TalismanTest {
protected:
    UI* root() { return CTalismanBaseUI::instance()->root(); }
    UI* child(const std::string& name) {
        UI* r = root();
        return r ? r->findUI(name) : nullptr;
    }
    std::string text(const std::string& name) {
        UI* w = child(name);
        return w ? w->getText() : "<none>";
    }
};

TEST_F(Panel, TheListFillsTheSlotsAndSumsRefinedAttributes) {
    ASSERT_NE(root(), nullptr);
    m_hero->setTalismanId(0);
    // 1011 refined by 20 %: floor(105 x 1.2) = 126 life, plus 2035's 100; 9999 has no row.
    list({talisman(1011, 1, 20), talisman(2035), talisman(3011), talisman(9999, 1, 50)});
    EXPECT_EQ(text("hp"), "226");
    EXPECT_EQ(text("atk"), "12");
    EXPECT_EQ(text("matk"), "7");
    EXPECT_EQ(text("feng"), "1");
    EXPECT_EQ(text("NameGrid2"), "Mirror");
    // Slots follow the order of the list, so the third one holds 3011. The button's user data is
    // the id itself cast to a pointer, not an address to follow.
    EXPECT_EQ(reinterpret_cast<intptr_t>(child("chuzhan3")->getUserData()), 3011);
    EXPECT_EQ(child("peiyang1")->getTag(), 1011);
    EXPECT_NE(child("mod1")->findUI("PlayerShow"), nullptr);
    EXPECT_NE(child("fabaomod1")->findUI("TalismanShow"), nullptr);

    struct Case {
        int heroTalisman;
        bool fight[3], rest[3], badge[3];
    };
    // The hero's talisman id alone decides the look, as the list is the same in both rounds. With
    // 2035 the second slot offers rest and wears the badge while the others offer fight; with 0
    // all three offer fight.
    const Case cases[] = {
        {2035, {true, false, true}, {false, true, false}, {false, true, false}},
        {0, {true, true, true}, {false, false, false}, {false, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heroTalisman);
        // Set before list(), so that the redraw caused by the list already sees the new id.
        m_hero->setTalismanId(k.heroTalisman);
        list({talisman(1011), talisman(2035), talisman(3011)});
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(shown(root(), "chuzhan" + std::to_string(n)), k.fight[n - 1]);
            EXPECT_EQ(shown(root(), "xiuxi" + std::to_string(n)), k.rest[n - 1]);
            EXPECT_EQ(shown(root(), "biaoqian" + std::to_string(n)), k.badge[n - 1]);
        }
    }
}

TEST_F(Panel, FightAndRestSwitchBehindAFiveSecondCoolDown) {
    connect();
    m_hero->setTalismanId(0);
    list({talisman(1011), talisman(2035), talisman(3011)});
    press(child("chuzhan1"));
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1693 & 0xFFF);
    // The body holds two bytes of talisman id followed by one byte for the wanted state.
    EXPECT_EQ(field(sent[0].body, 0, 2), 1011);
    EXPECT_EQ(field(sent[0].body, 2, 1), TalismanState_Fight);

    // A refusal changes nothing.
    pullOut(1011, TalismanState_Fight, 1);
    EXPECT_EQ(tips().back(), "T3414");
    EXPECT_EQ(m_hero->getTalismanId(), 0);
    EXPECT_EQ(follower(1, 1011), nullptr);

    // The press above only asked. The hero's talisman, the follower and the slot's state move when
    // this accepted result arrives.
    pullOut(1011, TalismanState_Fight);
    EXPECT_EQ(tips().back(), "Bell fights");
    EXPECT_EQ(m_hero->getTalismanId(), 1011);
    EXPECT_NE(follower(1, 1011), nullptr);
    EXPECT_EQ(CTalismanBaseUI::instance()->getTalismanInfoById(1011)->state, TalismanState_Fight);
    EXPECT_TRUE(shown(root(), "xiuxi1"));
    EXPECT_TRUE(shown(root(), "biaoqian1"));
    CTalismanBaseUI::instance()->UpdateTimer(0.1f);
    EXPECT_FALSE(shown(root(), "cdtime1"));
    EXPECT_TRUE(shown(root(), "cdtime2"));
    EXPECT_TRUE(shown(root(), "cdtime3"));
    // After 0.1 of the five seconds the label still reads 5. The digit is searched between > and <
    // because the text has markup around it.
    EXPECT_NE(text("cdtime2").find(">5<"), std::string::npos) << text("cdtime2");

    // Within the cool-down every button only answers with a tip.
    press(child("chuzhan2"));
    press(child("xiuxi1"));
    EXPECT_EQ(tips().back(), "T3443");
    EXPECT_EQ(frames(0).size(), 1u);

    // The countdown runs out while the panel is closed too.
    CTalismanBaseUI::instance()->ShowTalismanBaseUI(false);
    // Fifty steps of 0.1 make 5 seconds, on top of the 0.1 already spent above, so float rounding
    // cannot leave a remainder on the countdown.
    for (int i = 0; i < 50; ++i) CTalismanBaseUI::instance()->UpdateTimer(0.1f);
    EXPECT_FALSE(shown(root(), "cdtime2"));
    EXPECT_FALSE(shown(root(), "cdtime3"));
    press(child("xiuxi1"));
    sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(field(sent.back().body, 2, 1), TalismanState_Rest);

    pullOut(1011, TalismanState_Rest);
    EXPECT_EQ(m_hero->getTalismanId(), 0);
    EXPECT_EQ(follower(1, 1011), nullptr);
    EXPECT_TRUE(shown(root(), "chuzhan1"));
    EXPECT_FALSE(shown(root(), "biaoqian1"));
}

TEST_F(Panel, AFullExperiencePoolOffersCreationAndRemindsOnce) {
    ASSERT_NE(root(), nullptr);
    // Counts the talisman icons in the reminder strip. The strip may not exist yet, which counts
    // as 0, and empty places in it are skipped.
    auto icons = [] {
        CIconRemindPage* strip = CIconRemindPage::existing();
        int n = 0;
        if (strip)
            for (IconData* icon : strip->icons())
                if (icon && icon->type == Icon_Talisman) ++n;
        return n;
    };
    pk::GS2U_TalismanExp exp;
    exp.exp = 5000;
    pk::OnGS2U_TalismanExp(&exp);
    EXPECT_FALSE(shown(root(), "zaowu1"));
    EXPECT_TRUE(shown(root(), "zaowu2"));
    ASSERT_NE(child("exp")->getClip(), nullptr);
    // 5000 of 9999 clips the bar to about half its width; half a pixel is allowed for rounding.
    EXPECT_NEAR(child("exp")->getClip()->size.width, child("exp")->getWidth() * 5000.f / 9999.f, 0.5f);
    EXPECT_EQ(icons(), 0);

    exp.exp = 9999;  // the need of level 1
    pk::OnGS2U_TalismanExp(&exp);
    // The same full pool arrives a second time, and the strip must still hold a single icon.
    pk::OnGS2U_TalismanExp(&exp);
    EXPECT_TRUE(shown(root(), "zaowu1"));
    EXPECT_FALSE(shown(root(), "zaowu2"));
    EXPECT_EQ(text("expvalue"), "9999/9999");
    EXPECT_FLOAT_EQ(child("exp")->getClip()->size.width, static_cast<float>(child("exp")->getWidth()));
    EXPECT_EQ(icons(), 1);
    EXPECT_TRUE(CTalismanBaseUI::object().getFristTag());

    // Any creation result clears the reminder flag.
    pk::GS2U_CreationResult created;
    created.result = -1;
    pk::OnGS2U_CreationResult(&created);
    EXPECT_EQ(tips().back(), "T3434");
    EXPECT_FALSE(CTalismanBaseUI::object().getFristTag());

    m_hero->setLevel(2);  // need 30000: 25000 shows as 2.5w
    exp.exp = 25000;
    pk::OnGS2U_TalismanExp(&exp);
    // One w is ten thousand: 25000 / 10000 = 2.5 and 30000 / 10000 = 3.0. The 9999 of level 1
    // stayed in plain digits.
    EXPECT_EQ(text("expvalue"), "2.5w/3.0w");
}

TEST_F(Panel, TheCreationPreviewShowsEachItemOnce) {
    CCreateItem* page = CCreateItem::instance();
    ASSERT_TRUE(page->isInitialised());
    UI* r = page->root();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(r->findUI("GridBase1")->getUserData()), 1001);
    EXPECT_EQ(reinterpret_cast<intptr_t>(r->findUI("GridBase2")->getUserData()), 3002);
    // Two different items fill the first two cells with their ids as user data, and a third cell
    // with null shows that nothing was repeated.
    EXPECT_EQ(r->findUI("GridBase3")->getUserData(), nullptr);
    press(root()->findUI("yulan"));
    EXPECT_TRUE(r->isVisible());
    press(r->findUI("button_31"));
    EXPECT_FALSE(r->isVisible());
}

}  // namespace
