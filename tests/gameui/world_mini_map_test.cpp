// The map window: the scene map of the hero's map with its picture, one mark per transport, NPC
// and kind of monster and the hero mark; the world map's flag and its spots, which show another
// map when the hero's level allows; closing.
#include <cstdint>
#include <string>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIText.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "gameui/MapLineUI.h"
#include "gameui/WorldMiniMap.h"
#include "protocol/player.h"
#include "support/SceneFileWriter.h"

using namespace paneltest;

namespace {

class Hero : public Charactor {
public:
    Hero() {
        setActorID(1);
        setActorType(ACTORTYPE_HERO);
        Charactor::init();
    }
};

const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "name", "MapScn", "MiniMap", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel",
                "initPosX", "initPosY", "MapFaction"],
    "rows": [[1, 1, "Greenvale", 1, "m1", 1, 99, 32, 32, -1], [2, 1, "Riverside", 2, "m2", 50, 99, 64, 96, -1],
             [7, 1, "City", 7, "m7", 1, 99, 300, 200, -1], [30, 2, "Cave", 30, "m30", 1, 99, 0, 0, -1],
             [39, 1, "Jail", 39, "m39", 1, 99, 0, 0, -1], [536, 1, "a", 536, "m", 1, 99, 0, 0, -1],
             [537, 1, "b", 537, "m", 1, 99, 0, 0, -1], [539, 1, "c", 539, "m", 1, 99, 0, 0, -1],
             [540, 1, "d", 540, "m", 1, 99, 0, 0, -1]]}]})";

// Monster 71 and gathering point 6 are kept off the scene map by their rows; monster 5 shares
// its data id with gathering point 5.
const char* kActors = R"({"group": "minimapactors", "tables": [
    {"name": "monster", "columns": ["id", "name", "level", "isShow"],
     "rows": [[70, "Wolf", 7, 1], [71, "Mole", 3, 0], [5, "Boar", 4, 1]]},
    {"name": "npc", "columns": ["id", "name", "title"], "rows": [[40, "Elder", "Village Head"]]},
    {"name": "object", "columns": ["id", "name", "minimapshow"], "rows": [[5, "Herb", 1], [6, "Stone", 0]]}]})";

// Children of the scroll view tagged with a data id.
std::vector<UI*> tagged(UI* view, int tag) {
    std::vector<UI*> out;
    for (eng::Node* child : view->getChildren())
        if (child->getTag() == tag) out.push_back(UI::asUI(child));
    return out;
}

class MapWindow : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        testsupport::SceneSpec one;
        one.rows.assign(32, std::string(32, '.'));  // 4 x 4 tiles
        one.objects = {{8, 902, 600, 1024 - 600, {2, 100, 100, 0}},
                       {2, 40, 300, 1024 - 500, {}},
                       {3, 70, 500, 1024 - 200, {}},
                       {3, 70, 520, 1024 - 220, {}},
                       {3, 71, 200, 1024 - 200, {}},
                       {9, 5, 700, 1024 - 700, {}},
                       {9, 6, 720, 1024 - 700, {}},
                       {9, 5, 740, 1024 - 700, {}},
                       {3, 5, 100, 1024 - 700, {}},
                       {0, 950, 150, 1024 - 150, {}}};
        testsupport::SceneSpec two;
        two.rows = one.rows;
        testsupport::writeFile(m_dir.file("Map/Map1.scn"), testsupport::writeSceneFile(one));
        testsupport::writeFile(m_dir.file("Map/Map2.scn"), testsupport::writeSceneFile(two));
        writeGroup(kMaps);
        writeGroup(kActors);
        ASSERT_TRUE(MonsterCfg::instance()->init("minimapactors"));
        ASSERT_TRUE(NpcCfg::instance()->init("minimapactors"));
        ASSERT_TRUE(ObjectCfg::instance()->init("minimapactors"));
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
        map = Map::create();
        map->retain();
        map->setActorManager(&registry);
        registry.setMap(map);
        registry.makeCurrent();
        map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(1));
        hero = new Hero();
        hero->setPosition(eng::Point(400, 300));
        hero->setLevel(10);
        registry.AddActor(hero);
        hero->release();
        registry.SetHero(hero);
        CRouting::instance()->init(hero);
    }
    void TearDown() override {
        CWorldMiniMap::object().Uninitialize();
        CRouting::instance()->init(nullptr);
        registry.onGameStateLeave();
        map->unInitialize();
        map->release();
        PanelTest::TearDown();
    }
    static UI* scenePanel() {
        UI* scene = CWorldMiniMap::object().getWorldScenceUI();
        return scene ? scene->findUI("ScenePanel") : nullptr;
    }
    // The first world panel ("Map_World.ui", loaded before "Map_World2.ui").
    static UI* worldPanel() {
        UI* root = manager().findUI("Map_Base.ui");
        UI* base = root ? root->findUI("MiniMapBasePanel") : nullptr;
        UI* land = nullptr;
        if (base)
            for (eng::Node* child : base->getChildren())
                if (UI* ui = UI::asUI(child); ui && !land && ui->findUI("LandScenePanel")) land = ui;
        return land;
    }
    static DanamicMapObject runTimeObject(int kind, int dataId, int value) {
        DanamicMapObject o;
        o.kind = kind;
        o.dataId = dataId;
        o.value = value;
        return o;
    }
    ActorManager registry;
    Map* map = nullptr;
    Hero* hero = nullptr;
    // Runs one frame of the scene's navigation; true when its task is of that kind.
    template <class T>
    static bool navigationFrame() {
        NavigationModule* nav = NavigationModule::current();
        if (!nav) return false;
        nav->Update(0.f);
        return dynamic_cast<T*>(nav->GetCurTask()) != nullptr;
    }
};

}  // namespace

TEST_F(MapWindow, TheSceneMapShowsTheHerosMapWithItsMarks) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    EXPECT_FALSE(window->isShow());
    window->show(true);
    ASSERT_TRUE(window->isShow());
    EXPECT_EQ(window->getSelectedMapID(), 1);
    UI* view = scenePanel();
    ASSERT_NE(view, nullptr);
    // Marks with their labels: the transport with its destination's name, the NPC with name and
    // title, one for both wolves, one for the herbs and one for the boar of the same data id;
    // none for the hidden mole and stone; a plain object, a kind without a mark image, gets its
    // empty mark and its (nameless) label.
    struct Marked {
        int tag;
        std::vector<std::string> labels;
    };
    const Marked marked[] = {{902, {"Riverside"}},
                             {40, {"Elder", "[Village Head]"}},
                             {70, {"Wolf[Lv7]"}},
                             {71, {}},
                             {5, {"Herb", "Boar[Lv4]"}},
                             {6, {}},
                             {950, {""}}};
    for (const Marked& m : marked) {
        const std::vector<UI*> parts = tagged(view, m.tag);
        std::vector<std::string> texts;
        UI* mark = nullptr;
        for (UI* part : parts)
            if (auto* text = dynamic_cast<UIText*>(part))
                texts.push_back(text->getText());
            else
                mark = part;
        EXPECT_EQ(texts, m.labels) << m.tag;
        if (m.labels.empty()) {
            EXPECT_TRUE(parts.empty()) << m.tag;
            continue;
        }
        ASSERT_NE(mark, nullptr) << m.tag;
        for (UI* part : parts) {
            if (part != mark) {
                EXPECT_GE(part->getPositionX(), mark->getPositionX() + static_cast<float>(mark->getWidth()))
                    << m.tag;
            }
        }
    }
    // The wolf's mark stands at its first placement.
    const int sceneH = view->getHeight();
    const MapObject& wolf = MapCfg::instance()->getMapCfgData(1)->objects[2];
    for (UI* part : tagged(view, 70)) {
        if (!dynamic_cast<UIText*>(part)) {
            EXPECT_EQ(part->getPosition(), eng::Point(static_cast<float>(wolf.x / 4),
                                                      static_cast<float>(sceneH - 1024 / 4 + wolf.y / 4)));
        }
    }
    // The NPC's name stands above its title, both half their height off the mark's line.
    std::vector<UI*> npc;
    UI* npcMark = nullptr;
    for (UI* part : tagged(view, 40)) {
        if (dynamic_cast<UIText*>(part))
            npc.push_back(part);
        else
            npcMark = part;
    }
    ASSERT_EQ(npc.size(), 2u);
    ASSERT_NE(npcMark, nullptr);
    EXPECT_EQ(npc[0]->getPositionY(), npcMark->getPositionY() + static_cast<float>(npc[0]->getHeight()) / 2);
    EXPECT_EQ(npc[1]->getPositionY(), npcMark->getPositionY() - static_cast<float>(npc[1]->getHeight()) / 2);
    UI* mark = view->findUI("miniMapHeroIcon");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    const eng::Size s(static_cast<float>(mark->getWidth()), static_cast<float>(mark->getHeight()));
    const int viewH = view->getHeight();
    EXPECT_EQ(mark->getPosition(),
              eng::Point(static_cast<float>(400 / 4 - static_cast<int>(s.width) / 2),
                         static_cast<float>(-1024 / 4 + viewH + 300 / 4 - static_cast<int>(s.height) / 2)));

    hero->setPosition(eng::Point(800, 600));
    window->updateHeroScenePos();
    EXPECT_FLOAT_EQ(mark->getPositionX(), static_cast<float>(800 / 4 - static_cast<int>(s.width) / 2));

    window->show(false);
    EXPECT_FALSE(window->isShow());
}

TEST_F(MapWindow, TheWorldMapFlagsTheHerosMapAndItsSpotsRespectTheEntryLevels) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    window->updateBasePanel(1, 0);
    UI* world = worldPanel();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->isVisible());
    EXPECT_FALSE(window->getWorldScenceUI()->isVisible());
    EXPECT_STREQ(window->getWorldMapRes(), "Minimap/WorldMap.wen");

    window->selectScene(2, "Riverside");  // level 10 of 50: refused
    EXPECT_TRUE(world->isVisible());
    EXPECT_EQ(window->getSelectedMapID(), 1);

    hero->setLevel(50);
    window->selectScene(2, "Riverside");
    EXPECT_FALSE(world->isVisible());
    EXPECT_TRUE(window->getWorldScenceUI()->isVisible());
    EXPECT_EQ(window->getSelectedMapID(), 2);
    // The title names the map shown, not the one the hero stands on.
    UI* title = window->getWorldScenceUI()->findUI("null2");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), "Riverside");
    // Another map: no hero mark; the picture, the path layer and the team marks only.
    EXPECT_EQ(scenePanel()->findUI("miniMapHeroIcon"), nullptr);
    EXPECT_EQ(scenePanel()->getChildren().size(), 2u + CWorldMiniMap::kTeamMarks);
    // Back on the hero's map by the scene tab, the title follows.
    window->updateBasePanel(0, 1);
    EXPECT_EQ(title->getText(), "Greenvale");
}

// The tabs' captions follow the panel: the selected caption on its own tab, the plain one on the
// other; the world map brings the scene tab back and holds the world tab down.
TEST_F(MapWindow, TheTabCaptionsFollowThePanelAndEveryOpeningStartsOnTheSceneMap) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    UI* root = manager().findUI("Map_Base.ui");
    ASSERT_NE(root, nullptr);
    UI* sceneTab = root->findUI("SceneCurScene");
    UI* worldTab = root->findUI("SceneWorldMap");
    ASSERT_TRUE(sceneTab && worldTab);
    const auto expectPanel = [&](int type) {
        EXPECT_EQ(window->getMiniMapPanelType(), type);
        const struct {
            const char* name;
            bool shown;
        } labels[] = {{"SelectedLabel1", type == 0},
                      {"Label1", type != 0},
                      {"SelectedLabel2", type == 1},
                      {"Label2", type != 1}};
        for (const auto& l : labels) {
            UI* w = root->findUI(l.name);
            ASSERT_NE(w, nullptr) << l.name;
            EXPECT_EQ(w->isVisible(), l.shown) << l.name << " on panel " << type;
            EXPECT_TRUE(w->isIgnoreTouch()) << l.name;
        }
        EXPECT_EQ(sceneTab->isVisible(), type == 1);
        EXPECT_EQ(worldTab->isDown(), type == 1);
    };
    const auto tapOn = [&](UI* w) { gameuitest::click(w); };
    expectPanel(0);
    tapOn(worldTab);
    expectPanel(1);
    EXPECT_TRUE(window->getWorldPanel(1)->isVisible());
    EXPECT_STREQ(window->getWorldMapRes(), "Minimap/WorldMap.wen");
    // Back on the scene map: the hero's map, and the world picture is let go.
    window->selectScene(2, "Riverside");
    tapOn(sceneTab);
    expectPanel(0);
    EXPECT_TRUE(window->getWorldScenceUI()->isVisible());
    EXPECT_EQ(window->getSelectedMapID(), 1);
    EXPECT_STREQ(window->getWorldMapRes(), "");
    // Closed on the world map, the window opens again on the scene map.
    tapOn(worldTab);
    expectPanel(1);
    window->show(false);
    window->show(true);
    expectPanel(0);
    EXPECT_TRUE(sceneTab->isDown());
}

TEST_F(MapWindow, TheCaptionsFollowAChosenSpotAndTheWayBackToTheWorldMap) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    UI* root = manager().findUI("Map_Base.ui");
    ASSERT_NE(root, nullptr);
    const auto expectCaptions = [&](int shown, const char* when) {
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(root->findUI("SelectedLabel" + n)->isVisible(), i == shown + 1) << when;
            EXPECT_EQ(root->findUI("Label" + n)->isVisible(), i != shown + 1) << when;
        }
    };
    gameuitest::click(root->findUI("SceneWorldMap"));
    expectCaptions(1, "world tab");
    hero->setLevel(50);
    window->selectScene(2, "Riverside");
    expectCaptions(0, "a spot chosen");
    EXPECT_EQ(window->getMiniMapPanelType(), 0);
    gameuitest::click(window->getWorldScenceUI()->findUI("ReturnWorldMap"));
    expectCaptions(1, "back to the world map");
    EXPECT_TRUE(window->getWorldPanel(1)->isVisible());
    EXPECT_EQ(window->getMiniMapPanelType(), 0);  // the stored type stays
}

TEST_F(MapWindow, TheSecondWorldPanelIsBoundAndHiddenAndTheSwitchReturnsToTheFirst) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    window->updateBasePanel(1, 0);
    UI* one = window->getWorldPanel(1);
    UI* two = window->getWorldPanel(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_EQ(window->getCurWorldPanel(), one);
    EXPECT_EQ(window->getCurFlag(), window->getFlag(1));
    ASSERT_NE(window->getFlag(2), nullptr);
    EXPECT_EQ(window->getFlag(2)->getParent(), two);
    // The second panel binds the spots -1 to -9 and 110 to 500 only.
    const struct {
        const char* spot;
        bool bound;
        int tag;
    } spots[] = {{"MapScence-1", true, -1}, {"MapScence120", true, 120}, {"MapScence7", false, 0}};
    for (const auto& c : spots) {
        UI* spot = two->findUI(c.spot);
        ASSERT_NE(spot, nullptr) << c.spot;
        const EventFunData* e = spot->getUIEvent(TEventType_TouchEnded);
        EXPECT_EQ(e && e->fun, c.bound) << c.spot;
        if (c.bound) {
            EXPECT_EQ(spot->getTag(), c.tag) << c.spot;
        }
    }
    const EventFunData* change = two->findUI("Change1")->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(change && change->fun);

    // The second panel's switch shows the first again, and the second's flag goes.
    two->setVisible(true);
    window->getFlag(2)->setVisible(true);
    gameuitest::click(two->findUI("Change1"));
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_FALSE(window->getFlag(2)->isVisible());
    EXPECT_TRUE(window->getFlag(1)->isVisible());  // the hero's map 1 has its spot on panel 1
    EXPECT_STREQ(window->getWorldMapRes(), "Minimap/WorldMap.wen");

    // A scene map shown for a map without a spot on panel 1 switches back to it on return.
    hero->setLevel(50);
    window->selectScene(7, "City");
    EXPECT_EQ(window->getSelectedMapID(), 7);
    two->setVisible(true);
    UI* back = window->getWorldScenceUI()->findUI("ReturnWorldMap");
    ASSERT_NE(back, nullptr);
    gameuitest::click(back);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_FALSE(window->getWorldScenceUI()->isVisible());
}

TEST_F(MapWindow, TheLineChooserListsTheLinesAndMovesToAnotherOne) {
    connect();
    CMapLineUI::setCurrentLine(2);
    pk::GS2U_ReplyMapLineNum one;
    one.mapId = 1;
    one.lineCount = 1;
    pk::OnGS2U_ReplyMapLineNum(&one);  // a single line: no chooser
    EXPECT_EQ(manager().findUI(CMapLineUI::kPanel), nullptr);

    pk::GS2U_ReplyMapLineNum three = one;
    three.lineCount = 3;
    pk::OnGS2U_ReplyMapLineNum(&three);
    UI* panel = manager().findUI(CMapLineUI::kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    UI* list = panel->findUI("null1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), 3u);
    UI* second = UI::asUI(list->getChildren()[1])->findUI("title1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTag(), 2);
    // Line 1 stands at the top, each next line one row and two pixels lower: no two rows lie on
    // each other.
    const float rowStep = static_cast<float>(second->getHeight() + 2);
    ASSERT_GT(second->getHeight(), 0);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_FLOAT_EQ(list->getChildren()[i - 1]->getPositionY() - list->getChildren()[i]->getPositionY(),
                        rowStep)
            << "line " << i + 1;
    EXPECT_FLOAT_EQ(
        list->getChildren()[0]->getPositionY(),
        static_cast<float>(list->getHeight()) - 2 * rowStep + 60 - static_cast<float>(second->getHeight()));

    onBtnSelectMapLine(second, reinterpret_cast<void*>(static_cast<intptr_t>(1)));  // the line stood on
    EXPECT_TRUE(panel->isVisible());
    UI* third = UI::asUI(list->getChildren()[2])->findUI("title1");
    onBtnSelectMapLine(third, reinterpret_cast<void*>(static_cast<intptr_t>(1)));
    EXPECT_FALSE(panel->isVisible());
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2GS_EnterMapLineNum::kId);
    pk::U2GS_EnterMapLineNum enter;
    pk::Reader r(sent[0].body.data(), static_cast<int>(sent[0].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_EnterMapLineNum(r, enter));
    EXPECT_EQ(enter.lineNumber, 3);
    // The line stood on, but on a chooser built for another map: asked for.
    panel->setVisible(true);
    onBtnSelectMapLine(second, reinterpret_cast<void*>(static_cast<intptr_t>(2)));
    EXPECT_FALSE(panel->isVisible());
    const auto both = frames(2);
    ASSERT_EQ(both.size(), 2u);
    ASSERT_EQ(both[1].id, pk::U2GS_EnterMapLineNum::kId);
    pk::Reader r2(both[1].body.data(), static_cast<int>(both[1].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_EnterMapLineNum(r2, enter));
    EXPECT_EQ(enter.lineNumber, 2);
    CMapLineUI::setCurrentLine(0);
}

// One short reply must not build millions of rows: a count far past any map's is refused; a
// count of none or below opens the chooser with an empty list.
TEST_F(MapWindow, TheLineChooserRefusesACountNoMapHas) {
    connect();
    for (int count : {CMapLineUI::kMaxLines + 1, 2147483647}) {
        pk::GS2U_ReplyMapLineNum reply;
        reply.mapId = 1;
        reply.lineCount = count;
        pk::OnGS2U_ReplyMapLineNum(&reply);
        EXPECT_EQ(manager().findUI(CMapLineUI::kPanel), nullptr) << count;
    }
    const struct {
        int count;
        size_t rows;
    } shown[] = {
        {0, 0}, {-5, 0}, {60, 60}, {CMapLineUI::kMaxLines, static_cast<size_t>(CMapLineUI::kMaxLines)}};
    for (const auto& c : shown) {
        pk::GS2U_ReplyMapLineNum reply;
        reply.mapId = 1;
        reply.lineCount = c.count;
        pk::OnGS2U_ReplyMapLineNum(&reply);
        UI* panel = manager().findUI(CMapLineUI::kPanel);
        ASSERT_NE(panel, nullptr) << c.count;
        EXPECT_TRUE(panel->isVisible()) << c.count;
        EXPECT_EQ(panel->findUI("null1")->getChildren().size(), c.rows) << c.count;
    }
}

TEST_F(MapWindow, NoTeleportOutOfADungeonAndTheLabelsDrawWithTheView) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    for (int type : {1, 2}) {
        map->setMapType(type);
        window->show(true);
        UI* scene = window->getWorldScenceUI();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->findUI("Map_Teleporter1"), nullptr);
        EXPECT_EQ(scene->findUI("Map_Teleporter1")->isVisible(), type != 2) << "map type " << type;
        // Text layer 0 (the map's labels) is drawn with the view, layer 1 (the captions of the
        // return buttons) over it.
        EXPECT_EQ(scene->findUI("ScenePanel")->getLevel(), 1);
        EXPECT_EQ(scene->findUI("ReturnWorldMap")->getLevel(), 2);
        EXPECT_EQ(scene->findUI("ReturnWorldMap2")->getLevel(), 2);
        window->show(false);
    }
    map->setMapType(1);
}

TEST_F(MapWindow, OnCrossServerMapsTheWayHomeAndTheLinesGo) {
    struct Case {
        const char* where;
        void (CrossServerState::*set)(bool);
        bool returns, lines;
    };
    const Case cases[] = {{"own server", nullptr, true, true},
                          {"cross battlefield", &CrossServerState::setIsInCrossServerMap, false, false},
                          {"cross guild war", &CrossServerState::setIsInCrossGuildMap, false, false},
                          {"cross melee", &CrossServerState::setIsInCrossMeleeMap, false, false},
                          {"cross boss", &CrossServerState::setIsInCrossBossMap, false, true}};
    CWorldMiniMap* window = &CWorldMiniMap::object();
    for (const Case& c : cases) {
        CrossServerState::get().reset();
        if (c.set) (CrossServerState::get().*c.set)(true);
        window->show(true);
        UI* scene = window->getWorldScenceUI();
        ASSERT_NE(scene, nullptr);
        for (const char* name : {"ReturnWorldMap", "ReturnWorldMap2"}) {
            ASSERT_NE(scene->findUI(name), nullptr) << name;
            EXPECT_EQ(scene->findUI(name)->isVisible(), c.returns) << c.where << ": " << name;
        }
        ASSERT_NE(scene->findUI("button31"), nullptr);
        EXPECT_EQ(scene->findUI("button31")->isVisible(), c.lines) << c.where;
        window->show(false);
    }
    CrossServerState::get().reset();
}

TEST_F(MapWindow, TheTravelButtonsAskTheServer) {
    connect();
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    window->setTranPos(1, 480, 520);  // a tap on the shown map
    OnBtnMapTeleporter(nullptr, nullptr);
    window->updateBasePanel(0, 2);  // another map chosen, no tap there: its entry point
    OnBtnMapTeleporter(nullptr, nullptr);
    OnBtnBackCity(nullptr, nullptr);
    _BackFangKa(nullptr, nullptr);  // standing on an open cell: a tip only
    hero->setPosition(eng::Point(-50, 300));
    _BackFangKa(nullptr, nullptr);
    const auto sent = frames(4);
    ASSERT_EQ(sent.size(), 4u);
    pk::U2GS_TransForSameScence same;
    pk::Reader r0(sent[0].body.data(), static_cast<int>(sent[0].body.size()));
    ASSERT_EQ(sent[0].id, pk::U2GS_TransForSameScence::kId);
    ASSERT_TRUE(pk::ReadU2GS_TransForSameScence(r0, same));
    EXPECT_EQ(same.x, 480);
    EXPECT_EQ(same.y, 520);
    pk::U2GS_TransByWorldMap other, city;
    ASSERT_EQ(sent[1].id, pk::U2GS_TransByWorldMap::kId);
    pk::Reader r1(sent[1].body.data(), static_cast<int>(sent[1].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_TransByWorldMap(r1, other));
    EXPECT_EQ(other.mapDataId, 2);
    EXPECT_EQ(other.x, 64);
    EXPECT_EQ(other.y, 96);
    pk::Reader r2(sent[2].body.data(), static_cast<int>(sent[2].body.size()));
    ASSERT_TRUE(pk::ReadU2GS_TransByWorldMap(r2, city));
    EXPECT_EQ(city.mapDataId, 7);
    EXPECT_EQ(city.x, 300);
    EXPECT_EQ(city.transType, 1);
    EXPECT_EQ(sent[3].id, pk::U2GS_fixPosition::kId);
}

// The way back to the city: refused in the city and on map 39, asked first from a dungeon and
// from maps 537 to 539, sent at once from 536 and 540.
TEST_F(MapWindow, TheWayBackToTheCityAsksFirstFromDungeonsAndMaps537To539) {
    useTextPool(2500);
    connect();
    struct Case {
        int map;
        const char* tip;
        bool asks, sends;
    } cases[] = {{7, "T2494", false, false},  {39, "T2493", false, false}, {30, nullptr, true, false},
                 {536, nullptr, false, true}, {537, nullptr, true, false}, {539, nullptr, true, false},
                 {540, nullptr, false, true}};
    size_t sent = 0;
    for (const Case& c : cases) {
        map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(c.map));
        ASSERT_EQ(map->getMapID(), c.map);
        gameuitest::clearTips();
        MessageBoxUI::deleteAllBox();
        OnBtnBackCity(nullptr, nullptr);
        std::vector<std::string> tips = gameuitest::plainTips();
        // Entering a map shows its PK rule as a tip first; the refusal comes last.
        EXPECT_EQ(c.tip ? (tips.empty() ? "" : tips.back()) : "", c.tip ? c.tip : "") << "map " << c.map;
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.asks ? 1u : 0u) << "map " << c.map;
        if (c.sends) ++sent;
        const auto got = frames(sent);
        EXPECT_EQ(got.size(), sent) << "map " << c.map;
        if (c.sends && got.size() == sent) {
            EXPECT_EQ(got.back().id, pk::U2GS_TransByWorldMap::kId);
        }
    }
    MessageBoxUI::deleteAllBox();
    gameuitest::clearTips();
    CText::Instance()->Uninit();  // the other tests read no text pool
}

TEST_F(MapWindow, TheTeleportButtonAsksTheServerAlsoDuringAWedding) {
    connect();
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    window->setTranPos(1, 480, 520);
    Session::get().setInWedding(true);
    OnBtnMapTeleporter(nullptr, nullptr);
    Session::get().setInWedding(false);
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2GS_TransForSameScence::kId);
}

TEST_F(MapWindow, TheObjectListShowsEachKindOnceAndAnEntryWalksThere) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    struct Case {
        int tab, type, dataId;
        bool listed;
    };
    const Case filter[] = {{1, ACTORTYPE_MONSTER, 70, true},   {1, ACTORTYPE_MONSTER, 70, false},
                           {1, ACTORTYPE_NPC, 40, false},      {0, ACTORTYPE_NPC, 40, true},
                           {0, ACTORTYPE_NPC, 41, true},       {2, ACTORTYPE_COLLECTION, 6, false},
                           {2, ACTORTYPE_COLLECTION, 5, true}, {2, ACTORTYPE_COLLECTION, 5, false}};
    for (const Case& c : filter)
        EXPECT_EQ(window->objectFilter(c.tab, c.type, c.dataId, 1), c.listed) << c.tab << " " << c.dataId;

    window->show(true);  // tab 0: the one NPC of map 1
    UI* scene = window->getWorldScenceUI();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->findUI("ChooseUI11")->isVisible());
    EXPECT_FALSE(scene->findUI("ChooseUI12")->isVisible());
    UI* list = scene->findUI("SceneObjectList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), 1u);
    UI* entry = UI::asUI(list->getChildren()[0]);
    EXPECT_EQ(entry->getTag(), 40);
    // The caption is a label of its own inside the entry, not the entry's one-line text.
    EXPECT_TRUE(entry->getText().empty());
    ASSERT_EQ(entry->getChildren().size(), 1u);
    UIText* caption = dynamic_cast<UIText*>(entry->getChildren()[0]);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->getText().empty());
    EXPECT_LE(caption->getPositionX() + caption->getWidth(), entry->getWidth());
    EXPECT_GE(caption->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(caption->getPositionY(), 0.f);

    const MapObject& npc = MapCfg::instance()->getMapCfgData(1)->objects[1];
    window->chooseObject(npc, 40);
    EXPECT_EQ(window->getTranPos()->x, 300);
    EXPECT_EQ(window->getTranPos()->y, 500);
    // A talk task at the NPC, which walks there on its first frame.
    ASSERT_TRUE(navigationFrame<AutoDialogTask>());
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 1);  // walking there on this map
    // Rebuilt with the lock mark on the chosen entry.
    ASSERT_EQ(list->getChildren().size(), 1u);
    EXPECT_GE(UI::asUI(list->getChildren()[0])->getChildren().size(), 1u);

    // An NPC no map places gets no talk; the choice still stops the walk and sets the point.
    MapObject stranger = npc;
    stranger.dataId = 41;
    stranger.x = 100;
    window->chooseObject(stranger, 41);
    EXPECT_TRUE(NavigationModule::current()->TaskListEmpty());
    EXPECT_EQ(NavigationModule::current()->GetCurTask(), nullptr);
    EXPECT_EQ(window->getTranPos()->x, 100);
}

TEST_F(MapWindow, TeamMarksShowTheFirstFourMatesOnTheShownMapButNeverTheHero) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    const float viewH = static_cast<float>(scenePanel()->getHeight());
    const std::vector<SceneMapMember> members = {{1, 1, 400, 300},  {11, 1, 100, 200}, {12, 2, 100, 200},
                                                 {13, 1, 120, 200}, {14, 1, 140, 200}, {15, 1, 160, 200},
                                                 {16, 1, 180, 200}};
    window->placeTeamMarks(members, 1);
    const float xs[] = {100, 120, 140, 160};  // 16 comes fifth
    for (int i = 0; i < CWorldMiniMap::kTeamMarks; ++i) {
        UI* mark = window->getTeamMark(i);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible()) << i;
        EXPECT_EQ(mark->getPosition(), eng::Point(xs[i] / 4 - 10, viewH - 1024 / 4 + 200.f / 4 - 10)) << i;
    }
    // Map 2 shown while the hero stands on map 1: its one mate is drawn, the rest hidden.
    window->updateBasePanel(0, 2);
    window->placeTeamMarks(members, 1);
    EXPECT_TRUE(window->getTeamMark(0)->isVisible());
    for (int i = 1; i < CWorldMiniMap::kTeamMarks; ++i)
        EXPECT_FALSE(window->getTeamMark(i)->isVisible()) << i;
    // Without a team (the window's own refresh) every mark is hidden.
    window->updateTeamMemberScenePos();
    EXPECT_FALSE(window->getTeamMark(0)->isVisible());
}

TEST_F(MapWindow, ATappedNpcMarkWalksThereOtherMarksOnlyStopTheHero) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    MapData* data = MapCfg::instance()->getMapCfgData(1);
    window->clickObjectOnScene(data->objects[2]);  // a monster
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 0);
    window->clickObjectOnScene(data->objects[1]);  // the NPC
    ASSERT_TRUE(navigationFrame<AutoDialogTask>());
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 1);
    window->clickObjectOnScene(data->objects[2]);  // the monster again: the walk is given up
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 0);
    EXPECT_TRUE(NavigationModule::current()->TaskListEmpty());
}

// Without a navigation module a chosen entry or a tapped NPC mark starts no walk of its own;
// the chosen point is still kept.
TEST_F(MapWindow, WithoutTheNavigationAChosenEntryOrNpcMarkStartsNoWalk) {
    NavigationModule* scenes = NavigationModule::current();
    ASSERT_NE(scenes, nullptr);
    {
        NavigationModule gone;
        gone.makeCurrent();
    }
    ASSERT_EQ(NavigationModule::current(), nullptr);
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    const MapObject& npc = MapCfg::instance()->getMapCfgData(1)->objects[1];
    window->chooseObject(npc, 40);
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 0);
    EXPECT_EQ(window->getTranPos()->x, 300);
    window->clickObjectOnScene(npc);
    EXPECT_EQ(CRouting::instance()->getDestMapId(), 0);
    scenes->makeCurrent();
}

// The battlefield's run-time gathering objects follow the file's on tab 2, tagged by their
// instance id; the other tabs leave them out.
TEST_F(MapWindow, RunTimeGatheringObjectsFollowTheFileObjectsOnTheThirdTab) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    MapData* data = MapCfg::instance()->getMapCfgData(1);
    ASSERT_NE(data, nullptr);
    data->dynamicObjects = {runTimeObject(ACTORTYPE_COLLECTION, 6, 901),
                            runTimeObject(ACTORTYPE_COLLECTION, 6, 902)};
    window->show(true);
    UI* scene = window->getWorldScenceUI();
    ASSERT_NE(scene, nullptr);
    UI* list = scene->findUI("SceneObjectList");
    ASSERT_NE(list, nullptr);
    window->updateObjectList(2, 1, true);
    std::vector<int> tags;
    for (auto* child : list->getChildren()) tags.push_back(UI::asUI(child)->getTag());
    ASSERT_GE(tags.size(), 2u);
    EXPECT_EQ(std::vector<int>(tags.end() - 2, tags.end()), (std::vector<int>{901, 902}));
    window->updateObjectList(0, 1, true);
    tags.clear();
    for (auto* child : list->getChildren()) tags.push_back(UI::asUI(child)->getTag());
    EXPECT_EQ(tags, (std::vector<int>{40}));
    data->dynamicObjects.clear();
}

// A run-time object of a kind without a mark image (a war flag) still gets its empty mark and
// its own name as label (not its row's), tagged by its data id.
TEST_F(MapWindow, ARunTimeObjectWithoutAMarkImageKeepsItsMarkAndLabel) {
    MapData* data = MapCfg::instance()->getMapCfgData(1);
    ASSERT_NE(data, nullptr);
    DanamicMapObject flag = runTimeObject(ACTORTYPE_WAR_FLAG, 960, 903);
    flag.name = "Banner";
    flag.x = 300;
    flag.y = 300;
    data->dynamicObjects = {flag};
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->show(true);
    UI* view = scenePanel();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> texts;
    int marks = 0;
    for (UI* part : tagged(view, 960)) {
        if (auto* text = dynamic_cast<UIText*>(part))
            texts.push_back(text->getText());
        else
            ++marks;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(texts, std::vector<std::string>{"Banner"});
    data->dynamicObjects.clear();
    window->show(false);
}
