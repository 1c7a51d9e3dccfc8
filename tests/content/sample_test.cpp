// The sample content, built from content/ by the tool, read back with the client's own
// readers: tables, text pools, quests, maps, sprites, the app package and the update.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <set>
#include <sstream>

#include "ContentTool.h"
#include "UI/UI/UI.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/LocaledDataStr.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/PlayerLayerCfg.h"
#include "common/PromptCfg.h"
#include "common/SkillCfg.h"
#include "common/SocialCfg.h"
#include "common/TradingCfg.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SoundDecoder.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "graphics/ASprite.h"
#include "support/TempDir.h"

namespace {

class Sample : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(contenttest::buildSample(dir.path()), "");
        assets = dir.path() + "/assets/";
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(assets);
        files->setReadFromApp(false);
        _ResetLocaledDataStr();
    }
    void TearDown() override { eng::FileUtils::getInstance()->setResourceRoot(""); }

    std::string file(const std::string& rel) { return testsupport::readFile(assets + rel); }

    testsupport::TempDir dir;
    std::string assets;
};

}  // namespace

TEST_F(Sample, EveryLanguagePoolOfTheDefaultLanguageExists) {
    // A language is offered only when its four pools exist; the UI strings come from the UI area.
    for (const char* f : {"Data/Data_utf8str.bin", "Data/Config/gameUTF8.text", "Data/task.bin"})
        EXPECT_FALSE(file(f).empty()) << f;
}

TEST_F(Sample, TablesLoadWithTheirClasses) {
    ItemCfg items;
    ASSERT_TRUE(items.init("item"));
    ASSERT_NE(items.findItemDataByID(1001), nullptr);
    EXPECT_EQ(items.findItemDataByID(1001)->name, "Small Healing Potion");

    SkillCfg skills;
    ASSERT_TRUE(skills.init("skill", "skill_effect"));
    ASSERT_NE(skills.getSkillCfgData(101), nullptr);

    MonsterCfg monsters;
    ASSERT_TRUE(monsters.init("monster"));
    ASSERT_NE(monsters.getMonsterCfgData(1), nullptr);
    EXPECT_EQ(monsters.getMonsterCfgData(1)->name, "Forest Wolf");
    NpcCfg npcs;
    ASSERT_TRUE(npcs.init("npc"));
    ASSERT_NE(npcs.getNpcCfgData(1), nullptr);
    EXPECT_EQ(npcs.getNpcCfgData(1)->name, "Elder Maren");
    ObjectCfg objects;
    ASSERT_TRUE(objects.init("object"));
    EXPECT_NE(objects.findObjectDataByID(1), nullptr);

    PlayerClassCfg classes;
    ASSERT_TRUE(classes.init("player_class"));
    for (int camp = 0; camp < 4; ++camp) {
        ASSERT_NE(classes.findClassDataByID(camp), nullptr) << camp;
        EXPECT_FALSE(classes.findClassDataByID(camp)->name.empty());
    }
    PlayerLayerCfg layers;
    EXPECT_TRUE(layers.init("playerlayer"));

    RndnameCfg names;
    ASSERT_TRUE(names.init("rndname"));
    for (int sex = 0; sex < 2; ++sex) EXPECT_FALSE(names.getRandName(sex).empty());

    // Every group the road loads has its table under the name its class asks for.
    const std::pair<const char*, const char*> groups[] = {{"buff", "buff"},
                                                          {"mount", "mount"},
                                                          {"mount_feed", "mount_feed"},
                                                          {"player_exp", "PlayerClass"},
                                                          {"player_base", "player_base"},
                                                          {"petLevelProperty", "petlevel"},
                                                          {"globalSetup", "globalSetup"},
                                                          {"color", "color"},
                                                          {"offstring_client", "offstring_client"},
                                                          {"tishitxt", "tishitxt"},
                                                          {"decomposition", "decomposition"},
                                                          {"monsteryewai", "monsteryewai"}};
    for (const auto& [group, table] : groups) {
        TTableGroup g;
        g.Load(group);
        const TTable* t = g.GetTable(table);
        ASSERT_NE(t, nullptr) << group;
        EXPECT_GT(t->m_recordCount, 0) << group;
    }
}

// The contact rows turn a friendship value into stars by four caps: caps of 0 put every friend
// on the last stage with its number cut to 0.
TEST_F(Sample, TheFriendshipCapsRiseStageByStage) {
    FriendCfg* cfg = FriendCfg::Instance();
    cfg->init();
    const int caps[] = {0, cfg->getFriendValueMax1(), cfg->getFriendValueMax2(), cfg->getFriendValueMax3(),
                        cfg->getFriendValueMax4()};
    for (int k = 1; k <= 4; ++k) EXPECT_GT(caps[k], caps[k - 1]) << k;
    EXPECT_GT(cfg->getFriendBlessLevel(), 0);
}

TEST_F(Sample, EveryEquipmentBelowItsTopQualityHasARowToBecome) {
    // An item below its top quality with no next row shows as raisable yet loses its added
    // attack line, keeps its material cell and offers a quality-up to nothing.
    ItemCfg items;
    ASSERT_TRUE(items.init("item"));
    int raisable = 0;
    for (const auto& [id, row] : items.getItemCfgMap()) {
        if (row.shengpin_MaxQ <= 0 || row.quality >= row.shengpin_MaxQ) continue;
        ++raisable;
        EXPECT_NE(items.findItemNextQualityByID(id), nullptr)
            << id << " " << row.name << " quality " << row.quality << " top " << row.shengpin_MaxQ;
    }
    EXPECT_GT(raisable, 0);
}

// The hero's skill list adds the skill a talisman id names, with that row's cool-down: a
// talisman numbered like a class skill would take that skill over.
TEST_F(Sample, NoTalismanIdIsASkillId) {
    SkillCfg skills;
    ASSERT_TRUE(skills.init("skill", "skill_effect"));
    TTableGroup g;
    g.Load("magic");
    const TTable* talismans = g.GetTable("magic");
    ASSERT_NE(talismans, nullptr);
    ASSERT_GT(talismans->m_recordCount, 0);
    for (int row = 1; row <= talismans->m_recordCount; ++row) {
        const int id = talismans->GetField(row, "id");
        EXPECT_EQ(skills.getSkillCfgData(id), nullptr) << "talisman " << id << " is a skill id";
    }
}

TEST_F(Sample, TheMarketHasItsFilterMenusAndCategories) {
    // Without a level menu the market window builds nothing to browse.
    CTradingMenuCfg menus;
    ASSERT_TRUE(menus.Init("tradingmenu"));
    for (int type = 1; type <= 3; ++type) {
        const std::vector<TradingMenuItem>* items = menus.getTradinglItem(type);
        ASSERT_NE(items, nullptr) << type;
        EXPECT_GE(items->size(), 2u) << type;
    }
    // The level menu's first entry lifts the filter.
    EXPECT_EQ(menus.getTradinglItem(1)->front().largeLevel, 0);
    CTradingCfg categories;
    ASSERT_TRUE(categories.Init("tradinglist"));
    EXPECT_GE(categories.getBigTypeCount(), 2);
    for (const auto& [sequence, list] : *categories.getTradingList()) {
        EXPECT_FALSE(list.bigTypeName.empty()) << sequence;
        for (const TradingListItem& row : list.items) EXPECT_FALSE(row.smitem.empty()) << sequence;
    }
}

TEST_F(Sample, TextsOfTheRoadAreReal) {
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    EXPECT_EQ(CText::GetText(36), "Notice");
    EXPECT_EQ(CText::GetText(665), "OK");
    EXPECT_EQ(CText::GetText(899), "App %s  Resources %s");
    // The login button with no server chosen (a last server no longer offered) says what is
    // missing and where to choose one, not that a server is down.
    EXPECT_NE(CText::GetText(2459).find("server list"), std::string::npos) << CText::GetText(2459);
    // Texts the content does not give show their number, never an empty line.
    EXPECT_EQ(CText::GetText(1), "#1");
    CText::Instance()->Uninit();
}

// Once a side has affirmed, the affirm button takes the affirmation back (148) and the cover over
// that side's offer says it is affirmed (165): neither may read as the lock button's words (145
// lock, 146 unlock), or a confirmed side seems to offer its lock again.
TEST_F(Sample, TheTradesAffirmedWordsAreNotItsLockWords) {
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    for (int affirmed : {148, 165}) {
        for (int lock : {145, 146}) {
            SCOPED_TRACE(std::to_string(affirmed) + " against " + std::to_string(lock));
            EXPECT_EQ(CText::GetText(affirmed).find(CText::GetText(lock)), std::string::npos)
                << CText::GetText(affirmed);
        }
    }
    EXPECT_NE(CText::GetText(148), CText::GetText(147));
    CText::Instance()->Uninit();
}

TEST_F(Sample, SettingsDefaultsRead) {
    ASSERT_TRUE(g_ClientSetup.initWithTMXFile("ClientSetup.xml"));
    EXPECT_EQ(g_ClientSetup.getLoginIP(), "@HOST@");  // filled when the app package is made
    EXPECT_EQ(g_ClientSetup.getFunctionSetBGVolume(), 100);
    EXPECT_EQ(g_ClientSetup.getSkipCG(), 0);
}

TEST_F(Sample, QuestsLoad) {
    const std::string bytes = file("Data/task.bin");
    CTaskMgr tasks;
    EXPECT_EQ(tasks.LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), 15);
    // The elder's escort quest: its first aim is the escort of a low-grade carriage.
    ASSERT_NE(tasks.findTask(6200), nullptr);
    ASSERT_FALSE(tasks.findTask(6200)->aims.empty());
    EXPECT_EQ(tasks.findTask(6200)->aims[0].type, 8);
    EXPECT_EQ(tasks.findTask(6200)->aims[0].targetId, 1);
    EXPECT_EQ(tasks.findTask(6200)->acceptNpcId, 1);
    // The elder's camp battlefield entry is for heroes of level 30 and more.
    ASSERT_NE(tasks.findTask(6102), nullptr);
    EXPECT_EQ(tasks.findTask(6102)->acceptNpcId, 1);
    EXPECT_EQ(tasks.findTask(6102)->minLevel, 30);
    // Her spire entry (a function quest whose aim opens the tower panel).
    ASSERT_NE(tasks.findTask(6103), nullptr);
    ASSERT_FALSE(tasks.findTask(6103)->aims.empty());
    EXPECT_EQ(tasks.findTask(6103)->aims[0].type, 24);
    EXPECT_EQ(tasks.findTask(6103)->acceptNpcId, 1);
    // Her contest entry opens the registration for the first seat (its parameter 0).
    ASSERT_NE(tasks.findTask(6104), nullptr);
    ASSERT_FALSE(tasks.findTask(6104)->aims.empty());
    EXPECT_EQ(tasks.findTask(6104)->aims[0].type, 32);
    EXPECT_EQ(tasks.findTask(6104)->aims[0].targetId, 0);
    EXPECT_EQ(tasks.findTask(6104)->minLevel, 40);
    // The merchant's two store entries: function quests whose aim names the store.
    ASSERT_NE(tasks.findTask(6100), nullptr);
    EXPECT_EQ(tasks.findTask(6100)->aims[0].type, 11);
    EXPECT_EQ(tasks.findTask(6100)->aims[0].targetId, 1);
    EXPECT_EQ(tasks.findTask(6101)->acceptNpcId, 3);
    ASSERT_NE(tasks.findTask(1), nullptr);
    EXPECT_EQ(tasks.findTask(1)->name, "The Elder's Word");
    // The chain, one quest after the other: talk, kill, gather, a walk to map 2, kill there. The
    // crystals come before the crossing, so no main quest is left behind in the village.
    const int firstAims[] = {1, 2, 3, 1, 2};
    const int pre[] = {0, 1, 2, 3, 4};
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        const CTask* t = tasks.findTask(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->preTasks, id == 1 ? std::vector<int>{} : std::vector<int>{pre[id - 1]});
        ASSERT_FALSE(t->aims.empty());
        EXPECT_EQ(t->aims[0].type, firstAims[id - 1]);
    }
    // The talks ask for no level: the tracker shows each quest's own name, ready in green.
    for (int id : {1, 4, 4030}) {
        SCOPED_TRACE(id);
        const CTask* t = tasks.findTask(id);
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->aims.empty());
        EXPECT_EQ(t->aims[0].type, 1);
        EXPECT_EQ(t->aims[0].targetId, 0);
        EXPECT_EQ(tasks.getTaskName(t), "<C=0,255,0>" + t->name + "</C>");
    }
    EXPECT_EQ(tasks.findTask(3)->aims[0].sourceId, 1);  // the Glowing Crystal
    EXPECT_EQ(tasks.findTask(3)->aims[0].targetId, 3002);
    EXPECT_EQ(tasks.findTask(4)->deliverNpcId, 2);
    EXPECT_EQ(tasks.findTask(4)->deliverMapId, 2);
    // The weekly loop tasks: loop quests of NPC 152, never offered by the NPC lists.
    for (int id : {4010, 4020, 4030, 4040}) {
        SCOPED_TRACE(id);
        const CTask* t = tasks.findTask(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->acceptNpcId, 152);
        EXPECT_EQ(t->kind, 4);
    }
}

TEST_F(Sample, MapsLoadWithTheirRowsTilesAndTransports) {
    MapSettingCfg settings;
    ASSERT_TRUE(settings.init("mapsetting"));
    MapCfg maps;
    ASSERT_TRUE(maps.init(&settings.getMap()));
    MapData* m1 = maps.getMapCfgData(1);
    MapData* m2 = maps.getMapCfgData(2);
    ASSERT_NE(m1, nullptr);
    ASSERT_NE(m2, nullptr);
    EXPECT_GE(m1->widthInCell, 64);
    EXPECT_GE(m1->heightInCell, 64);
    EXPECT_LT(m2->widthInCell * m2->heightInCell, m1->widthInCell * m1->heightInCell);

    // The development server enters a new hero at content/maps/start.json's cell.
    Json::Value start;
    std::istringstream in(testsupport::readFile(contenttest::source("maps/start.json")));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &start, nullptr));
    MapData* startMap = maps.getMapCfgData(start["map"].asInt());
    ASSERT_NE(startMap, nullptr);
    const int sx = start["x"].asInt(), sy = start["y"].asInt();
    EXPECT_EQ(startMap->cellAt(sx, sy) & 1, 0);
    EXPECT_EQ(startMap->cellAt(sx, startMap->heightInCell - 1 - sy) & 1, 0);  // whichever way y is counted
    int blocked = 0;
    for (int x = 0; x < m1->widthInCell; ++x)
        for (int y = 0; y < m1->heightInCell; ++y) blocked += m1->cellAt(x, y) & 1;
    EXPECT_GT(blocked, 100);

    auto leadsTo = [](const MapData* m, int dest) {
        for (const auto& t : m->transports)
            if (t.getDestMapId() == dest) return true;
        return false;
    };
    EXPECT_TRUE(leadsTo(m1, 2));
    EXPECT_TRUE(leadsTo(m2, 1));
    int npcs = 0, monsters = 0, others = 0;
    for (auto& o : m1->objects) {
        npcs += o.kind == MapObject_NPC;
        monsters += o.kind == MapObject_Monster;
        others += o.kind == MapObject_Collection;
        // Every placed thing stands on a walkable cell and has a name in its table.
        EXPECT_EQ(m1->cellAt(o.x / 32, o.y / 32) & 1, 0) << o.kind << " " << o.x << "," << o.y;
    }
    EXPECT_GE(npcs, 1);
    EXPECT_GE(monsters, 1);
    EXPECT_GE(others, 1);
    EXPECT_NE(maps.getNpcPosByID(1), nullptr);

    for (const auto* row : {settings.getMapSettingCfgData(1), settings.getMapSettingCfgData(2)}) {
        ASSERT_NE(row, nullptr);
        const MapData* m = maps.getMapCfgData(row->id);
        for (int i = 0; i < m->widthInTile; ++i)
            for (int j = 0; j < m->heightInTile; ++j) {
                const std::string tile =
                    file("Map/" + row->res + "/" + std::to_string(i) + "_" + std::to_string(j) + ".wen");
                eng::Image image;
                ASSERT_TRUE(
                    image.initWithImageData(reinterpret_cast<const unsigned char*>(tile.data()), tile.size()))
                    << row->res << " " << i << "_" << j;
                EXPECT_EQ(image.getWidth(), 256);
            }
        const std::string mini = file("Minimap/" + row->MiniMap + ".wen");
        eng::Image image;
        EXPECT_TRUE(
            image.initWithImageData(reinterpret_cast<const unsigned char*>(mini.data()), mini.size()));
    }
}

TEST_F(Sample, SpritesTheTablesNameParse) {
    // Hero looks 1 of the four classes, the NPCs, monsters, the crystal, the transport and the
    // life bar.
    std::vector<std::string> names = {
        "Sprite/npc/n1",        "Sprite/npc/n2",           "Sprite/monster/m1",     "Sprite/monster/m2",
        "Sprite/Collection/c1", "Sprite/object/transport", "Sprite/object/PlayerHP"};
    for (int c = 1; c <= 4; ++c)
        for (char s : {'m', 'f'}) {
            names.push_back("Sprite/player/p" + std::to_string(c) + "_1_" + s);
            names.push_back("Sprite/weapon/w" + std::to_string(c) + "_1_" + s);
        }
    for (const auto& n : names) {
        const std::string bytes = file(n + ".bsprite");
        ASSERT_FALSE(bytes.empty()) << n;
        EXPECT_FALSE(file(n + "_TEXTURE.tex").empty()) << n;
        ASprite* s = new ASprite();
        s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        EXPECT_GT(s->GetModuleNum(), 0) << n;
        EXPECT_GT(s->GetAnimNumber(), 0) << n;
        EXPECT_GT(s->GetAFrames(0), 0) << n;
        s->release();
    }
}

// The chat's emoticon sheet offers animations 1 to 30 and 60 to 110 (31 to 80 are badges): each
// one moves between two frames, and neighbouring animations look different.
TEST_F(Sample, TheEmoticonsAnimateInSeveralLooks) {
    const std::string bytes = file("Sprite/object/expression.bsprite");
    ASSERT_FALSE(bytes.empty());
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 111);
    for (int a = 0; a <= 110; ++a) {
        ASSERT_EQ(s->GetAFrames(a), 2) << a;
        EXPECT_NE(s->GetAnimFrame(a, 0), s->GetAnimFrame(a, 1)) << a;
        if (a > 0) {
            EXPECT_NE(s->GetAnimFrame(a, 0), s->GetAnimFrame(a - 1, 0)) << a;
        }
    }
    s->release();
}

// The NPCs' quest mark has the animations the quest marks play: 0 no mark, 1 a quest to take,
// 3 one to hand in, each a look of its own.
TEST_F(Sample, TheQuestMarkHasItsThreeLooks) {
    const std::string bytes = file("Sprite/object/NPCmission.bsprite");
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(file("Sprite/object/NPCmission_TEXTURE.tex").empty());
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 4);
    for (int a : {0, 1, 3}) ASSERT_GT(s->GetAFrames(a), 0) << a;
    EXPECT_NE(s->GetAnimFrame(0, 0), s->GetAnimFrame(1, 0));
    EXPECT_NE(s->GetAnimFrame(0, 0), s->GetAnimFrame(3, 0));
    EXPECT_NE(s->GetAnimFrame(1, 0), s->GetAnimFrame(3, 0));
    s->release();
}

// The title plaques: the titles the sample characters hold (animations 50 and 51) bear their
// words, the contest's seats (60 to 64) their numerals, and each title has its emblem for the
// small slots (52, 53, 65 to 69); animation 0 is the success plaque of the pass and crafting
// effects; the others are empty, above all the low ones that a companion's quality ring and the
// world's marks play.
TEST_F(Sample, TheTitlePlaquesTheTitlesPlayAreDrawn) {
    const std::string bytes = file("Sprite/otherSFX/otherSFX.bsprite");
    ASSERT_FALSE(bytes.empty());
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 70);
    const int blank = s->GetAnimFrame(1, 0);
    for (int a : {2, 3, 5, 49, 54, 59}) EXPECT_EQ(s->GetAnimFrame(a, 0), blank) << a;
    std::set<int> looks;
    for (int a : {0, 50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}) {
        ASSERT_GT(s->GetAFrames(a), 0) << a;
        EXPECT_NE(s->GetAnimFrame(a, 0), blank) << a;
        looks.insert(s->GetAnimFrame(a, 0));
    }
    EXPECT_EQ(looks.size(), 15u);
    s->release();
}

// The shared effect sheet: the sit marker (2 to 4), the clearance banner (45) with its glow
// (46) and the focus frame (63, two frames, centred on the point, which the highlights stretch
// over a button) are drawn; the other effects that play the sheet find empty animations.
TEST_F(Sample, TheEffectSheetDrawsTheSitMarkerTheClearanceBannerAndTheFocusFrame) {
    const std::string bytes = file("Sprite/otherSFX1/otherSFX1.bsprite");
    ASSERT_FALSE(bytes.empty());
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 64);
    const int blank = s->GetAnimFrame(0, 0);
    for (int a : {1, 5, 11, 36, 44, 47, 62}) EXPECT_EQ(s->GetAnimFrame(a, 0), blank) << a;
    for (int a : {2, 3, 4, 45, 46, 63}) {
        ASSERT_GT(s->GetAFrames(a), 0) << a;
        EXPECT_NE(s->GetAnimFrame(a, 0), blank) << a;
    }
    ASSERT_EQ(s->GetAFrames(63), 2);
    int left = 0, top = 0, width = 0, height = 0;
    s->GetFrameBoundingBox(s->GetAnimFrame(63, 0), left, top, width, height);
    EXPECT_GT(width, 0);
    EXPECT_EQ(left, -width / 2);  // as far left of the point as right of it
    EXPECT_EQ(top, -height / 2);
    s->release();
}

// The chests' effect sheet: the opening, the loops, the burst and the glows (31 to 46) are
// drawn, nothing below them.
TEST_F(Sample, TheChestEffectSheetDrawsTheOpeningGlowAndBurst) {
    const std::string bytes = file("Sprite/otherSFX2/otherSFX2.bsprite");
    ASSERT_FALSE(bytes.empty());
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 47);
    const int blank = s->GetAnimFrame(0, 0);
    EXPECT_EQ(s->GetAnimFrame(30, 0), blank);
    for (int a = 31; a <= 46; ++a) {
        ASSERT_GT(s->GetAFrames(a), 0) << a;
        EXPECT_NE(s->GetAnimFrame(a, 0), blank) << a;
    }
    s->release();
}

// Automatic play walks to a dungeon's hunting point once nothing is left to fight: it must be a
// walkable cell, well clear of the exit transport, or that walk takes the hero out of the
// dungeon before its clearance is settled.
TEST_F(Sample, EveryDungeonsHuntingPointIsOpenGroundAwayFromItsExit) {
    MapSettingCfg settings;
    ASSERT_TRUE(settings.init("mapsetting"));
    MapCfg maps;
    ASSERT_TRUE(maps.init(&settings.getMap()));
    int dungeons = 0;
    for (const auto& [id, row] : settings.getMap()) {
        if (row.type != 2) continue;
        SCOPED_TRACE(id);
        ++dungeons;
        const MapData* m = maps.getMapCfgData(id);
        ASSERT_NE(m, nullptr);
        const int x = row.AutoFightInCopyMapRoutPosX, y = row.AutoFightInCopyMapRoutPosY;
        EXPECT_EQ(m->cellAt(x / 32, y / 32) & 1, 0) << x << "," << y;
        for (const TransportData& t : m->transports)
            EXPECT_GT(std::hypot(t.x - x, t.y - y), 4 * 32.0) << "transport at " << t.x << "," << t.y;
    }
    EXPECT_GE(dungeons, 3);
}

// Every sound the game plays by name is there and decodes: the title music (a few seconds, the
// game loops it), the maps' tracks and the widgets' click sounds (short). All of them small.
TEST_F(Sample, TheSoundsTheGamePlaysDecode) {
    MapSettingCfg settings;
    ASSERT_TRUE(settings.init("mapsetting"));
    std::vector<std::pair<std::string, bool>> sounds = {{"Music/m_yewai.spd", true}};
    for (int id : {1, 2}) {
        const MapSettingData* row = settings.getMapSettingCfgData(id);
        ASSERT_NE(row, nullptr) << id;
        sounds.emplace_back("Music/" + row->Music + ".spd", true);
    }
    for (const char* click : UI::m_strMusicEffectFileName) sounds.emplace_back(click, false);
    // The monsters' born and death sounds and the hero's death sound.
    MonsterCfg monsters;
    ASSERT_TRUE(monsters.init("monster"));
    for (int id : {1, 2}) {
        const MonsterData* row = monsters.getMonsterCfgData(id);
        ASSERT_NE(row, nullptr) << id;
        sounds.emplace_back(row->bornsound, false);
        sounds.emplace_back(row->deathsound, false);
    }
    sounds.emplace_back(CHero::kDeathSound, false);
    size_t total = 0;
    for (const auto& [path, music] : sounds) {
        const std::string bytes = file(path);
        total += bytes.size();
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        std::string error;
        ASSERT_TRUE(eng::SoundDecoder::decodeAll(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                                 1u << 22, pcm, channels, rate, error))
            << path << ": " << error;
        const double seconds = static_cast<double>(pcm.size()) / channels / rate;
        if (music)
            EXPECT_GE(seconds, 3.0) << path;
        else
            EXPECT_LE(seconds, 0.5) << path;
    }
    EXPECT_LT(total, 100u * 1024);
}
