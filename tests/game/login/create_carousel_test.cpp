// Character creation's job-card carousel: the table, the start layout, dragging and snapping
// through the touch hub, taps, the class-3 rule and the request built from the centre card.
#include <cmath>
#include <cstdlib>

#include "LoginFixture.h"
#include "UI/UI/UIEditNew.h"
#include "common/ColorCfg.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/CreatePlayer/CreatePlayerCfg.h"
#include "protocol/player.h"

using logintest::LoginTest;
using testsupport::NetTestServer;

namespace {

// Drives the character-creation state in the running game and checks its ring of job cards, from
// the table rows to the request the server receives. The state is entered with a seeded random
// generator, the ring is read out through its links, and one finger is sent through the UI
// manager's touch hub, so dragging, snapping and tapping run the code that play runs. With six
// cards, five stand on stops from left to right and the sixth is parked out of sight. The scene
// and the generator are shared between tests, so each test that needs the carousel enters the
// state afresh.
class CreateCarouselTest : public LoginTest {
protected:
    // The base set-up comes first: it provides m_scene and writes the tables, among them the
    // random names loaded here. The class-3 switch lives on the scene, which outlasts a test, so
    // it is cleared both before and after each one.
    void SetUp() override {
        LoginTest::SetUp();
        RndnameCfg::instance()->init("rndname");
        m_scene->setIsOpenBaiHuo(false);
    }
    void TearDown() override {
        m_scene->setIsOpenBaiHuo(false);
        LoginTest::TearDown();
    }

    // Enters state 7 with lrand48 seeded; `k` is the start draw the state will make.
    CCreatePlayer* enter(long seed, int modulo, long* k = nullptr) {
        // A test may enter more than once. Going through the update state first makes the second
        // call a real entry that builds the ring again.
        if (m_scene->GetCurState() == GAME_STATE_CREATEPLAYER) m_scene->ChangeState(GAME_STATE_UPDATE);
        srand48(seed);
        // Peeks at the number the state is about to draw. The peek uses that number up, so the
        // generator is seeded again below to make the state draw the same one. `modulo` has to
        // match the state's own range: 6 without the class-3 card, 8 with it.
        if (k) *k = lrand48() % modulo;
        srand48(seed);
        m_scene->ChangeState(GAME_STATE_CREATEPLAYER);
        return dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    }

    // Nodes in link order from the head, empty when there is no ring. The walk ends on coming back
    // to the head; the limit of 100 keeps a wrongly closed ring from hanging the test.
    static std::vector<CreatePlayerUIDataList*> ring(const CCreatePlayer* c) {
        std::vector<CreatePlayerUIDataList*> nodes;
        CreatePlayerUIDataList* head = c->getRingHead();
        if (!head) return nodes;
        CreatePlayerUIDataList* n = head;
        do {
            nodes.push_back(n);
            n = n->m_pNext;
        } while (n != head && nodes.size() < 100);
        return nodes;
    }

    static float xOf(const CreatePlayerUIDataList* n) { return n->GetCard()->GetX(); }

    // A finger through the UI manager's touch hub, in view coordinates.
    void touchBegin(float x, float y) {
        // Dates the last touch a full second back, so a touch that follows another at once, as the
        // second tap of a test does, still begins well after the recorded time.
        gLastTouchesBeganTime = static_cast<uint32_t>(eng::Clock::wallTimeMilliseconds()) - 1000u;
        m_touch.setTouchInfo(0, x, y);
        UIManager::Instance()->ccTouchesBegan(eng::TouchSet{&m_touch}, &m_event);
    }
    void touchMove(float x, float y) {
        m_touch.setTouchInfo(0, x, y);
        UIManager::Instance()->ccTouchesMoved(eng::TouchSet{&m_touch}, &m_event);
    }
    // Sets no position of its own: the finger lifts where the last begin or move left it.
    void touchEnd() { UIManager::Instance()->ccTouchesEnded(eng::TouchSet{&m_touch}, &m_event); }

    // The view point at the middle of the card area.
    static eng::Point areaPoint(CCreatePlayer* c) {
        const eng::Rect r = c->getCardArea()->getGlobalRect();
        // The rectangle is in world coordinates while the touch helpers take view coordinates,
        // hence the conversion.
        return eng::Director::getInstance()->convertToUI(
            eng::Point(r.origin.x + r.size.width / 2.f, r.origin.y + r.size.height / 2.f));
    }

    // Also false when no widget has that name, so a check that something is hidden passes for a
    // misspelt name too.
    static bool shown(CCreatePlayer* c, const std::string& name) {
        UI* w = c->getMainUI()->findUI(name);
        return w && w->isVisible();
    }

    // One touch object serves begin, move and end, so the hub sees the same finger throughout.
    eng::Touch m_touch;
    eng::Event m_event;
};

}  // namespace

TEST_F(CreateCarouselTest, TableRowsInFileOrderWithEveryColumn) {
    CreatePlayerCfg cfg;
    const auto& rows = cfg.getRows();
    ASSERT_EQ(rows.size(), 7u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Jobid, static_cast<int>(i + 1));
    // Row index 3 follows from the fixture's formulas: class 3 / 2 = 1, sex 3 % 2 = 1, aspect 2
    // for that sex, and figure offset 10 * 4 = 40.
    const CreatePlayerCfgData& r = rows[3];
    EXPECT_EQ(r.name, "card4");
    EXPECT_EQ(r.Job_present, "present4.png");
    EXPECT_EQ(r.Show_inmage, "back4.png");
    EXPECT_EQ(r.Job_icon, "icon4.png");
    EXPECT_EQ(r.aspect, 2);
    EXPECT_EQ(r.Job_inmage, "figure4.png");
    EXPECT_EQ(r.classId, 1);
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.Show_inmageX, 40);
    EXPECT_EQ(rows[6].classId, 3);
    // An unknown table group gives an empty list.
    EXPECT_TRUE(CreatePlayerCfg("no_such_group").getRows().empty());
}

TEST_F(CreateCarouselTest, StartLayoutFollowsTheSeededDraw) {
    for (long seed : {1L, 7L, 12345L}) {
        long k = 0;
        CCreatePlayer* c = enter(seed, 6, &k);
        ASSERT_NE(c, nullptr);
        const auto nodes = ring(c);
        ASSERT_EQ(nodes.size(), 6u) << "the class-3 card is left out";
        const CreatePlayerStops& s = c->getStops();
        EXPECT_FLOAT_EQ(s.centre, c->getCardArea()->getWidth() / 2.f);
        const float stops[5] = {s.left, (s.left + s.centre) / 2.f, s.centre, (s.centre + s.right) / 2.f,
                                s.right};
        for (int i = 0; i < 6; ++i) {
            // The draw k names the node that is parked, and the five after it fill the stops from
            // the left. For k = 4 the stops hold nodes 5, 0, 1, 2 and 3, so node 1 is in the
            // centre, and i = 5 comes back to node 4.
            const CreatePlayerUIDataList* n = nodes[(k + 1 + i) % 6];
            if (i < 5) {
                EXPECT_FLOAT_EQ(xOf(n), stops[i]) << seed << " card " << i;
                EXPECT_EQ(n->GetState(), CreatePlayerPostionState_Placed);
                EXPECT_TRUE(n->GetMainUI()->isVisible());
            } else {
                EXPECT_EQ(n->GetState(), CreatePlayerPostionState_Parked) << "the start node is parked";
                EXPECT_FALSE(n->GetMainUI()->isVisible());
            }
        }
        const CreatePlayerUIDataList* centre = nodes[(k + 3) % 6];
        ASSERT_EQ(c->getSelected(), centre) << seed;
        const int job = centre->GetData()->Jobid;
        // Only the centre card's dot is lit; the six-dot row is shown, the eight-dot row hidden.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(shown(c, "diand1" + std::to_string(i)), i == job) << i;
            EXPECT_TRUE(shown(c, "diand" + std::to_string(i)));
        }
        for (int i = 1; i <= 8; ++i) {
            EXPECT_FALSE(shown(c, "dian" + std::to_string(i)));
            EXPECT_FALSE(shown(c, "dian" + std::to_string(i) + "1"));
        }
        // The fixture gives each card a figure offset of ten times its Jobid, so the position
        // shows whose figure is on display.
        EXPECT_EQ(c->getMainUI()->findUI("Job1")->getPosition().x, 10.f * job);
        EXPECT_EQ(centre->GetMainUI()->getScale(), 1.f);
        // Size falls off with distance from the centre: 1 there, 0.7 one stop away and 0.4 at the
        // outer stop.
        EXPECT_FLOAT_EQ(nodes[(k + 1) % 6]->GetMainUI()->getScale(), 0.4f);
        EXPECT_FLOAT_EQ(nodes[(k + 2) % 6]->GetMainUI()->getScale(), 0.7f);
        // The name is drawn from the centre card's sex.
        const std::string name = c->getNameInput()->getText();
        // A surname and a first name of two characters each, such as "S2G4"; the third character
        // tells the girls' list from the boys'.
        ASSERT_EQ(name.size(), 4u) << name;
        EXPECT_EQ(name[0], 'S');
        EXPECT_EQ(name[2], centre->GetData()->sex == 1 ? 'G' : 'B');
    }
}

TEST_F(CreateCarouselTest, ClassThreeCardsOnlyWhenTheServerAllowsThem) {
    CCreatePlayer* c = enter(3, 6);
    ASSERT_NE(c, nullptr);
    for (const CreatePlayerUIDataList* n : ring(c)) EXPECT_NE(n->GetData()->classId, 3);

    // Set before entering again, because the cards are chosen when the state builds its ring.
    m_scene->setIsOpenBaiHuo(true);
    long k = 0;
    c = enter(3, 8, &k);
    ASSERT_NE(c, nullptr);
    const auto nodes = ring(c);
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(nodes.back()->GetData()->classId, 3);
    // Eight draws over seven cards: the start node wraps round the ring.
    EXPECT_EQ(c->getSelected(), nodes[(k + 3) % 7]);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(shown(c, "dian" + std::to_string(i))) << i;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(shown(c, "diand" + std::to_string(i)));
        EXPECT_FALSE(shown(c, "diand1" + std::to_string(i)));
    }
    EXPECT_TRUE(shown(c, "dian" + std::to_string(c->getSelected()->GetData()->Jobid) + "1"));
}

TEST_F(CreateCarouselTest, DragThenReleaseSnapsToTheNearestCardAndRenamesOnASexChange) {
    CCreatePlayer* c = enter(5, 6);
    ASSERT_NE(c, nullptr);
    CreatePlayerUIDataList* before = c->getSelected();
    ASSERT_NE(before, nullptr);
    CreatePlayerUIDataList* right = before->m_pNext;  // at (centre + right) / 2
    // Sexes alternate round the six cards, so neighbours always differ and turning by one card
    // must change the name.
    ASSERT_NE(right->GetData()->sex, before->GetData()->sex);
    const std::string oldName = c->getNameInput()->getText();
    const CreatePlayerStops& s = c->getStops();

    // 250 units to the left, ten steps of 25, one frame after each.
    const eng::Point p = areaPoint(c);
    touchBegin(p.x, p.y);
    for (int i = 1; i <= 10; ++i) {
        touchMove(p.x - 25.f * i, p.y);
        gametest::frames(1);
    }
    // Cards follow the finger one to one, with no snapping before the release.
    EXPECT_FLOAT_EQ(xOf(right), (s.centre + s.right) / 2.f - 250.f);
    EXPECT_EQ(c->getSelected(), before) << "nothing is chosen while dragging";
    touchEnd();
    gametest::frames(1);

    // The whole ring has moved one stop to the left. The card that was parked comes in at the
    // right stop, and the one that stood at the left stop is parked in its place.
    ASSERT_EQ(c->getSelected(), right);
    EXPECT_FLOAT_EQ(xOf(right), s.centre);
    EXPECT_FLOAT_EQ(xOf(right->m_pNext), (s.centre + s.right) / 2.f);
    EXPECT_FLOAT_EQ(xOf(right->m_pNext->m_pNext), s.right);
    EXPECT_FLOAT_EQ(xOf(before), (s.left + s.centre) / 2.f);
    EXPECT_FLOAT_EQ(xOf(before->m_pPrev), s.left);
    int parked = 0;
    for (const CreatePlayerUIDataList* n : ring(c)) {
        if (n->GetState() == CreatePlayerPostionState_Parked) {
            ++parked;
            EXPECT_FALSE(n->GetMainUI()->isVisible());
            EXPECT_FLOAT_EQ(xOf(n), s.right + 200.f);
        }
    }
    EXPECT_EQ(parked, 1);
    const std::string name = c->getNameInput()->getText();
    ASSERT_EQ(name.size(), 4u);
    // The old name was drawn for the other sex, so this letter is right only if a new name was
    // drawn.
    EXPECT_EQ(name[2], right->GetData()->sex == 1 ? 'G' : 'B') << oldName << " -> " << name;
    EXPECT_TRUE(shown(c, "diand1" + std::to_string(right->GetData()->Jobid)));
    EXPECT_FALSE(shown(c, "diand1" + std::to_string(before->GetData()->Jobid)));

    // The release ran the card's own touch-ended, which selected nothing but allows taps again.
    CreatePlayerUIDataList* left = c->getSelected()->m_pPrev;
    // Called directly, as a tap on the left neighbour would; it works only if the release has
    // lifted the block that dragging puts on taps.
    CCreatePlayer::SelectBtnFun(nullptr, left);
    EXPECT_EQ(c->getSelected(), left);
    EXPECT_FLOAT_EQ(xOf(left), s.centre);
    // A pointer that is no node of the ring is ignored.
    int notANode = 0;
    CCreatePlayer::SelectBtnFun(nullptr, &notANode);
    EXPECT_EQ(c->getSelected(), left);
}

TEST_F(CreateCarouselTest, SmallMovesDragNothing) {
    // The first move is about 5.7 units long in a straight line but only 4 along each axis, and
    // must not drag. The second reaches 5 exactly and shifts the cards by the full 5, not just by
    // the part beyond the threshold.
    struct Case {
        float dx, dy, shift;
    } cases[] = {{-4.f, 4.f, 0.f}, {-5.f, 0.f, -5.f}};  // a drag starts at 5 units
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dx);
        CCreatePlayer* c = enter(9, 6);
        ASSERT_NE(c, nullptr);
        const auto nodes = ring(c);
        std::vector<float> xs;
        for (const auto* n : nodes) xs.push_back(xOf(n));
        const eng::Point p = areaPoint(c);
        touchBegin(p.x, p.y);
        touchMove(p.x + k.dx, p.y + k.dy);
        gametest::frames(1);
        // Covers the parked card as well: it shifts along with the visible ones.
        for (size_t i = 0; i < nodes.size(); ++i) EXPECT_FLOAT_EQ(xOf(nodes[i]), xs[i] + k.shift);
        touchEnd();
        gametest::frames(1);
        // Only the case without a drag goes on, to show that its release moves no card.
        if (k.shift != 0.f) continue;
        for (size_t i = 0; i < nodes.size(); ++i) EXPECT_FLOAT_EQ(xOf(nodes[i]), xs[i]);
        // Taps stay allowed: a tap on the right neighbour selects it.
        CreatePlayerUIDataList* next = c->getSelected()->m_pNext;
        CCreatePlayer::SelectBtnFun(nullptr, next);
        EXPECT_EQ(c->getSelected(), next);
    }
}

TEST_F(CreateCarouselTest, ATapOnACardThroughTheHubSelectsIt) {
    CCreatePlayer* c = enter(21, 6);
    ASSERT_NE(c, nullptr);
    for (int step = 0; step < 2; ++step) {
        // The right neighbour, then the left one; the second tap wobbles by 3 units.
        CreatePlayerUIDataList* target = step == 0 ? c->getSelected()->m_pNext : c->getSelected()->m_pPrev;
        UI* hit = target->GetCard()->GetTouchUI();
        ASSERT_NE(hit, nullptr);
        const eng::Point p = eng::Director::getInstance()->convertToUI(
            hit->convertToWorldSpace(eng::Point(hit->getWidth() / 2.f, hit->getHeight() / 2.f)));
        touchBegin(p.x, p.y);
        gametest::frames(1);
        // Three units stay below the five that start a drag, so this still counts as a tap.
        if (step == 1) touchMove(p.x + 3.f, p.y);
        touchEnd();
        gametest::frames(2);
        ASSERT_EQ(c->getSelected(), target) << step;
        EXPECT_FLOAT_EQ(xOf(target), c->getStops().centre);
    }
}

TEST_F(CreateCarouselTest, CreateSendsTheCentreCardsClassAndSex) {
    NetTestServer gs;
    testsupport::setLoginAddress("127.0.0.1", 1);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    CCreatePlayer* c = enter(11, 6);
    ASSERT_NE(c, nullptr);
    // Turn one card to the right by a drag, so the request follows the carousel.
    const eng::Point p = areaPoint(c);
    touchBegin(p.x, p.y);
    for (int i = 1; i <= 8; ++i) {
        touchMove(p.x + 25.f * i, p.y);
        gametest::frames(1);
    }
    touchEnd();
    gametest::frames(1);
    // The expected card is whatever the drag left in the centre, so the test does not depend on
    // the seed's layout.
    const CreatePlayerCfgData* card = c->getSelected()->GetData();
    // Replaces the randomly drawn name with a known one, so the request can be compared whole.
    c->getNameInput()->setText("Newcomer");
    CCreatePlayer::CCreatePlayerBtnFun(c->getMainUI()->findUI("loginbutton1"), c);
    // Sending takes frames and the server receives on its own time, so the test pumps frames until
    // the request is there, for a limited number of tries.
    ASSERT_TRUE(framesUntil([&] {
        for (const auto& f : gs.frames())
            if (f.id == pk::U2GS_RequestCreatePlayer::kId) return true;
        return false;
    }));
    pk::U2GS_RequestCreatePlayer expected;
    expected.name = "Newcomer";
    expected.camp = static_cast<int8_t>(card->classId);
    expected.sex = static_cast<int8_t>(card->sex);
    for (const auto& f : gs.frames()) {
        if (f.id == pk::U2GS_RequestCreatePlayer::kId) {
            // Compares the entire encoded body, so fields not set above must arrive with the
            // message's default values.
            EXPECT_EQ(f.body, NetTestServer::bodyOf(expected));
        }
    }
}
