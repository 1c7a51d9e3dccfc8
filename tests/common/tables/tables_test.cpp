/*
 * Writes small tables to disk, loads them through the config classes and checks what the getters
 * return. Most of these classes read their table in the constructor, so a table has to be written
 * before the object is declared; an explicit init() loads again or from another group. The cases
 * centre on what differs between classes: whether the first or the last row of a repeated id
 * stays, how cells are scaled or completed, and what comes back for a missing id. Where loading
 * should complain, it runs inside logLinesOf so that the lines can be counted. Process-wide
 * settings that a case changes are put back at its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "common/BuffCfg.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/GuildCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/MountCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/PlayerLayerCfg.h"
#include "common/Session/Session.h"
#include "common/SignCfg.h"
#include "common/services/LogLines.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

namespace {

using TablesTest = TableFixture;

TEST_F(TablesTest, MapSettings) {
    writeTable("mapsetting",
               {"id", "type", "name", "MapScn", "pkFlag_Camp", "picture", "image", "mapstartX", "mapoverY"},
               {{1, 2, "Old", 12, 5, "abc", "", 3, 9},
                {1, 4, "Town", 12, 5, "abc", "", 3, 9},
                {2, 0, "Field", 0, 0, "", "pic", 0, 0}});
    // The constructor already loads "mapsetting"; the init calls further down load again into the
    // same object.
    MapSettingCfg maps;
    const MapSettingData* town = maps.getMapSettingCfgData(1);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name, "Town");  // the later row replaces the earlier
    EXPECT_EQ(town->type, 4);
    // The number in MapScn is built into a file name, 12 giving "Map12.scn". A table without that
    // column counts as 0 and gives "Map0.scn", as the last check shows.
    EXPECT_EQ(town->mapScnFile, "Map12.scn");
    // The cell holds 5 but the field holds 1, so it works as a flag and not as the number read.
    EXPECT_EQ(town->pkFlag_Camp, 1);
    // The suffix goes on only when the cell has text, while the image prefix is put before an
    // empty cell too. An empty image is therefore "Icon/UIIcon/" and can't be told by testing for
    // an empty string.
    EXPECT_EQ(town->picture, "abc.wen");
    EXPECT_EQ(town->image, "Icon/UIIcon/");
    EXPECT_EQ(town->X_StartIndex, 3);
    EXPECT_EQ(town->Y_EndIndex, 9);
    const MapSettingData* field = maps.getMapSettingCfgData(2);
    EXPECT_EQ(field->picture, "");
    EXPECT_EQ(field->image, "Icon/UIIcon/pic");
    EXPECT_EQ(maps.getMapSettingCfgData(3), nullptr);
    EXPECT_EQ(maps.getMap().size(), 2u);

    writeTable("noscn", {"id"}, {{1}});
    EXPECT_FALSE(maps.init("noscn"));  // no table "mapsetting": emptied
    EXPECT_EQ(maps.getMapSettingCfgData(1), nullptr);
    // The group name picks the file and the table name is looked up inside it. The same group
    // "noscn" now carries a table "mapsetting", and that is enough for init to succeed.
    writeGroup("noscn", {makeTable("mapsetting", {"id"}, {{5}})});
    ASSERT_TRUE(maps.init("noscn"));
    EXPECT_EQ(maps.getMapSettingCfgData(5)->mapScnFile, "Map0.scn");
}

TEST_F(TablesTest, BuffPropertiesAndTypeCheck) {
    writeTable("buff",
               {"Buff_id", "BuffName", "PropertyType3", "PropertyType4", "PropertyValue4",
                "PropertyFixOrPercent4", "Buff_deathdel", "PropertyType1", "path"},
               {{7, "Old", 0, 0, 0, 0, 0, 0, 0},
                {7, "Shield", 60, 2, 30, 1, 99, -1, 4},
                {8, "Edge", 54, 0, 0, 0, 0, 0, 0}});
    // The object is created inside the lambda because the type check logs while the constructor
    // loads. A failed ASSERT in there leaves only the lambda, so the line count below is still
    // checked.
    std::vector<std::string> lines = logLinesOf([] {
        BuffCfg buffs;
        const BuffData* b = buffs.getBuffCfgData(7);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->BuffName, "Shield");
        EXPECT_EQ(b->PropertyType3, 60);  // kept as read
        // Columns are numbered from 1 and the array from 0: PropertyType4, PropertyValue4 and
        // PropertyFixOrPercent4 land together in properties[3].
        EXPECT_EQ(b->properties[3].type, 2);
        EXPECT_EQ(b->properties[3].value, 30);
        EXPECT_EQ(b->properties[3].fixOrPercent, 1);
        EXPECT_EQ(b->Buff_deathdel, 99);
        EXPECT_EQ(b->path, 4);
        EXPECT_EQ(buffs.getBuffCfgData(9), nullptr);
    });
    ASSERT_EQ(lines.size(), 1u);  // -1 and 54 are accepted
    EXPECT_NE(lines[0].find("buff[7] effect type[60] error "), std::string::npos) << lines[0];
}

TEST_F(TablesTest, MonstersNpcsAndObjects) {
    writeTable("monster", {"id", "name", "modelscal", "wildFigure", "bornsound", "deathsound"},
               {{1, "Wolf", 10000, 15, "", "die.spd"}, {1, "Bear", 15000, 10, "roar", ""}});
    writeTable("npc", {"id", "name", "type", "title"},
               {{3, "Ferry", "transport", "Boat"}, {3, "Guard", "npc", ""}});
    writeTable("object", {"id", "name", "type"}, {{5, "Chest", 9}, {5, "Later", 8}});
    MonsterCfg monsters;
    const MonsterData* m = monsters.getMonsterCfgData(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "Bear");
    // The later row wins here. Its modelscal of 15000 becomes 1.5, a division by 10000, and its
    // wildFigure of 10 becomes 1.0.
    EXPECT_FLOAT_EQ(m->modelscal, 1.5f);
    EXPECT_FLOAT_EQ(m->wildFigure, 1.0f);
    EXPECT_EQ(m->bornsound, "Music/roar");
    // The folder is put before an empty cell as well, so a monster without a death sound has
    // "Music/" and not an empty path.
    EXPECT_EQ(m->deathsound, "Music/");
    NpcCfg npcs;
    EXPECT_EQ(npcs.getNpcCfgData(3)->name, "Guard");
    ObjectCfg objects;
    EXPECT_EQ(objects.findObjectDataByID(5)->name, "Chest");  // here the first row stays
    EXPECT_EQ(objects.findObjectDataByID(6), nullptr);
    // Both failures are found before the loaded rows are touched, and each logs its own line. A
    // caller that ignores the false result keeps working with the earlier objects.
    auto lines = logLinesOf([&] {
        EXPECT_FALSE(objects.init(nullptr));
        EXPECT_FALSE(objects.init("none"));
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ObjectCfg::init false pszItemCfgName=NULL"), std::string::npos);
    EXPECT_NE(lines[1].find("ObjectCfg::init false GetTable pszItemCfgName[none]"), std::string::npos);
    EXPECT_NE(objects.findObjectDataByID(5), nullptr);  // not cleared
}

TEST_F(TablesTest, MountGrowthAndFeeding) {
    // MountCfg reads "mount" and "mount_feed" in one go, so both tables are on disk before it is
    // constructed.
    writeTable("mount", {"mount_level", "MountName", "scale", "isflymount", "mountzhufu_max", "mount_number"},
               {{1, "Old", 0, 1, 0, 0},
                {1, "Horse", 150, -1, 30, 5},
                {2, "Crane", -4, 2, 0, 0},
                {3, "Giant", 100, 0, 1 << 30, 4},
                {4, "Sunk", 100, 0, 1 << 30, -4}});
    writeTable("mount_feed", {"id", "life"}, {{9, 100}, {9, 200}});
    MountCfg mounts;
    const MountData* horse = mounts.getMountCfgData(1);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->MountName, "Horse");
    // Scale is a percentage: 150 becomes 1.5. A negative cell such as -4 falls back to 1.0, so a
    // bad row can't turn the model inside out.
    EXPECT_FLOAT_EQ(horse->scale, 1.5f);
    // The flag accepts more than 0 and 1: -1 reads as 0 and the 2 of the next row as 1.
    EXPECT_EQ(horse->isflymount, 0);
    // The total is mountzhufu_max times mount_number, here 30 * 5 = 150.
    EXPECT_EQ(horse->mountzhufu_total, 150);
    EXPECT_FLOAT_EQ(mounts.getMountCfgData(2)->scale, 1.0f);
    EXPECT_EQ(mounts.getMountCfgData(2)->isflymount, 1);
    // A blessing total past the 32-bit range stays at its bound instead of wrapping.
    EXPECT_EQ(mounts.getMountCfgData(3)->mountzhufu_total, INT32_MAX);
    // 2^30 * -4 is -2^32, and level 3 gives +2^32. Cut to 32 bits both would be 0, which would
    // look like a mount that needs no blessing.
    EXPECT_EQ(mounts.getMountCfgData(4)->mountzhufu_total, INT32_MIN);
    // In the feed table the first row of an id stays, unlike the mount rows above, where the later
    // one wins.
    EXPECT_EQ(mounts.getFeedMountCfgData(9)->life, 100);
    EXPECT_EQ(mounts.getFeedMountCfgData(10), nullptr);
}

TEST_F(TablesTest, ClassesLevelsBasesAndCompanionLevels) {
    writeGroup("player_class",
               {makeTable("PlayerClass", {"id", "name", "smallIconM"}, {{1, "Blade", "b.png"}})});
    PlayerClassCfg classes;
    ASSERT_TRUE(classes.init("player_class"));
    ASSERT_TRUE(classes.init("player_class"));  // the lobby again: same rows
    EXPECT_EQ(classes.findClassDataByID(1)->smallIconM, "b.png");
    EXPECT_EQ(classes.findClassDataByID(2), nullptr);

    std::vector<std::vector<tw::Cell>> rows;
    // These rows have no level column: the level is the position of the row. Row r holds exp r *
    // 10 and fabao_exp r, so a read that is off by one row shows at once.
    for (int r = 1; r <= 120; ++r) rows.push_back({r * 10, r});
    writeGroup("player_exp", {makeTable("PlayerClass", {"exp", "fabao_exp"}, rows)});
    PlayerLevelEXPCfg levels;
    // Row 120 holds 1200, yet level 120 answers 1, as do 0 and negative levels. 119 is the highest
    // level whose own row is used, and a caller gets 1 instead of an error outside that range.
    struct {
        int level, exp;
    } cases[] = {{1, 10}, {119, 1190}, {120, 1}, {0, 1}, {-5, 1}};
    for (auto c : cases) EXPECT_EQ(levels.getPlayerLevelEXP(c.level), c.exp) << c.level;
    EXPECT_EQ(levels.getPlayerFaBaoEXP(119), 119);

    rows.push_back({1, 1});  // 121 rows are refused whole
    writeGroup("exp121", {makeTable("PlayerClass", {"exp", "fabao_exp"}, rows)});
    // The constructor loads the valid "player_exp" before capturing starts, so the single captured
    // line belongs to init("exp121").
    PlayerLevelEXPCfg refused;
    auto lines = logLinesOf([&] { EXPECT_FALSE(refused.init("exp121")); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("m_recordCount[121] > Max_Player_Level[120]"), std::string::npos);

    // The rows for camps 4 and 5 exist but can't be fetched: camp 2 is found, while 4, 5 and -1
    // answer null. The camp is checked on its own, not merely looked up.
    writeTable("player_base", {"level", "camp", "base_point"}, {{35, 2, 700}, {35, 5, 1}, {35, 4, 9}});
    PlayerBaseCfg bases;
    ASSERT_NE(bases.getPlayerBaseData(35, 2), nullptr);
    EXPECT_EQ(bases.getPlayerBaseData(35, 2)->base_point, 700);
    EXPECT_EQ(bases.getPlayerBaseData(35, 4), nullptr);
    EXPECT_EQ(bases.getPlayerBaseData(35, 5), nullptr);
    EXPECT_EQ(bases.getPlayerBaseData(35, -1), nullptr);

    writeGroup("petLevelProperty",
               {makeTable("petlevel", {"level", "exp", "pointFactor"}, {{3, 50, 7}, {3, 60, 8}})});
    // The later row for level 3 replaces the earlier one, so exp is 60 and not 50.
    PetLevelPropetryCfg pets;
    EXPECT_EQ(pets.getPetLevelCfgData(3)->exp, 60);
    EXPECT_EQ(pets.getPetLevelCfgData(4), nullptr);
}

TEST_F(TablesTest, PlayerLayerOrders) {
    // Builds 48 part columns after "Animation": four camps, two sexes and six positions, the
    // position changing fastest. The first is "p11_m" and the last "p46_f".
    std::vector<std::string> columns{"Animation"};
    for (int c = 1; c <= 4; ++c)
        for (const char* s : {"m", "f"})
            for (int n = 1; n <= 6; ++n)
                columns.push_back("p" + std::to_string(c) + std::to_string(n) + "_" + s);
    // Repeats the same six letters for each camp and sex. Because position is the innermost loop
    // above, (i - 1) % 6 is the position: column 7, "p11_f", gets parts[0] again.
    auto row = [&](const char* action, std::vector<std::string> parts) {
        std::vector<tw::Cell> r{std::string(action)};
        for (size_t i = 1; i < columns.size(); ++i) r.emplace_back(parts[(i - 1) % 6]);
        return r;
    };
    // The letters p, w, m, g, x and h stand for the parts 0 to 5 in either case, so attack_left
    // reads back as 0 to 5. The number after the colon counts groups from 1: "idle_down:3" is
    // asked for as group 2. The rows with 0 and 99999999 follow it and must neither disturb that
    // group nor make the table grow to match.
    writeGroup("playerlayer", {makeTable("Sheet1", columns,
                                         {row("attack_left", {"p", "w", "M", "g", "x", "H"}),
                                          row("attack_up", {"h", "", "p", "q", "W", "m"}),
                                          row("idle_down:3", {"x", "x", "x", "x", "x", "x"}),
                                          row("idle_down:0", {"w", "w", "w", "w", "w", "w"}),
                                          row("idle_down:99999999", {"w", "w", "w", "w", "w", "w"})})});
    PlayerLayerCfg layers;
    ASSERT_TRUE(layers.init("playerlayer"));
    for (int pos = 0; pos < 6; ++pos) {
        // A row without a colon is group 0. Checking the first camp and sex here and the last pair
        // on the next line covers both ends of the columns.
        EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_ATTACK_LEFT, pos, 0), pos);
        EXPECT_EQ(layers.GetAnimPartBySequence(3, 1, AP_CAST_LEFT, pos, 0), pos);  // cast uses attack's order
    }
    // Action 17 has no row of its own. It answers with the first letter of attack_up, the "h" that
    // no other row starts with.
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, static_cast<AnimPlayer>(17), 0, 0), AP_HEADWEAR);
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_ATTACK_UP, 1, 0), AP_BODY);  // empty cell
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_ATTACK_UP, 3, 0), AP_BODY);  // unknown letter
    // The 2 is the third group, filled from "idle_down:3". Group 1 has no row and exists only
    // because the list had to reach index 2.
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_IDLE_DOWN, 0, 2), AP_PET);
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_IDLE_DOWN, 0, 1), AP_BODY);  // lengthened, all zeros
    // Out of every bound (camp and sex come from the network): the body, never a stray read.
    struct {
        // Each entry pushes one argument outside its range. Camp runs from 0 to 3, sex from 0 to 1
        // and position from 0 to 5, so 4, 2 and 6 are the first values past the end, and -1 checks
        // the lower side.
        int camp, sex, action, position, group;
    } bad[] = {{4, 0, 1, 0, 0},  {-1, 0, 1, 0, 0}, {0, 2, 1, 0, 0}, {0, -1, 1, 0, 0},
               {0, 0, 38, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, 1, 6, 0}, {0, 0, 1, -1, 0},
               {0, 0, 1, 0, 1},  {0, 0, 21, 0, 3}, {0, 0, 1, 0, -1}};
    for (auto b : bad)
        EXPECT_EQ(layers.GetAnimPartBySequence(b.camp, b.sex, static_cast<AnimPlayer>(b.action), b.position,
                                               b.group),
                  AP_BODY);
    ASSERT_TRUE(layers.init("playerlayer"));  // a second load leaves the same orders
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_ATTACK_LEFT, 5, 0), AP_HEADWEAR);
    EXPECT_EQ(layers.GetAnimPartBySequence(0, 0, AP_IDLE_DOWN, 0, 2), AP_PET);
    // An object whose init failed can still be asked and answers with the body, so drawing code
    // needs no check for a missing table.
    PlayerLayerCfg empty;
    EXPECT_FALSE(empty.init("none"));
    EXPECT_EQ(empty.GetAnimPartBySequence(0, 0, AP_ATTACK_LEFT, 2, 0), AP_BODY);
}

TEST_F(TablesTest, GlobalConstantsAndTheirLists) {
    updateGlobal::getInstance()->setPlatformId(401);  // the host's id is not the scene's
    writeTable("globalSetup",
               {"max_Honor", "max_Contribute", "valuablesStr", "skillerror", "playerYao", "petYao",
                "vn_gonggao", "dalu_gonggao", "share_imgUrl", "petShopItem2", "shop_time4"},
               {{900, 800, "101:102:103", "0", "0", "5:6", "http://vn", "http://dalu", "http://img", 77, 4}});
    // The table has text in both notice columns. The id 401 would choose vn_gonggao, so getting
    // the dalu text shows that the id set on updateGlobal was not used.
    GlobalSetup global;
    const GlobalData* d = global.geGlobalSetupData();
    EXPECT_EQ(global.GetMaxHonor(), 900);
    EXPECT_EQ(global.GetMaxBangGong(), 800);
    EXPECT_EQ(d->valuablesList, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(d->skillErrorList, (std::vector<int>{0}));  // "0" here is a list of one 0
    EXPECT_TRUE(d->playerYaoList.empty());                // "0" here is no list
    EXPECT_EQ(d->petYaoList, (std::vector<int>{5, 6}));
    EXPECT_TRUE(global.isValuablesItem(102));
    EXPECT_FALSE(global.isValuablesItem(104));
    EXPECT_EQ(global.GetNoticeBaseURL(), "http://dalu");
    EXPECT_EQ(global.GetShareImgURL(), "http://img");
    EXPECT_EQ(d->petShopItem2, 77);
    EXPECT_EQ(d->shopTime4, 4);
    // Both ids live in process-wide objects. Each is set back to 0 so that later cases don't
    // inherit the choice of notice column.
    updateGlobal::getInstance()->setPlatformId(0);
    Session::get().setPlatformId(401);
    // A fresh object is loaded once Session holds 401, and now the same table yields the vn text.
    GlobalSetup scene401;
    EXPECT_EQ(scene401.GetNoticeBaseURL(), "http://vn");
    Session::get().setPlatformId(0);
}

// These functions are static and need neither a table nor the fixture.
TEST(GlobalSetupLists, ColonSeparatedIntegers) {
    // Each piece is read up to its first character that isn't part of a number, so " 12x" gives 12
    // and "a" gives 0. A missing piece is also 0: "4:" yields 4 and 0, and an empty text yields
    // one 0, not an empty list. Values past the 32-bit range stop at its bounds.
    struct {
        const char* text;
        std::vector<int> values;
    } cases[] = {{"101:102:103", {101, 102, 103}},
                 {"7", {7}},
                 {"", {0}},
                 {"4:", {4, 0}},
                 {"7:a", {7, 0}},
                 {" 12x:3", {12, 3}},
                 {"99999999999", {INT32_MAX}},
                 {"-99999999999:5", {INT32_MIN, 5}}};
    for (const auto& c : cases) {
        // The list starts with a 1 that must survive, because the parser appends and doesn't
        // clear. Passing the same vector twice would hold both results.
        std::vector<int> out{1};
        GlobalSetup::getValuablesItem(out, c.text);
        std::vector<int> want{1};
        want.insert(want.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(out, want) << c.text;
    }
    // A platform without an entry of its own, such as 1, gets dalu_gonggao, so the function has a
    // column for unknown ids too.
    struct {
        int platform;
        const char* column;
    } notices[] = {{336, "taiwan_gonggao"}, {337, "taiwan_gonggao"}, {338, "cht2_gonggao"},
                   {302, "kor_gonggao"},    {307, "kakao_gonggao"},  {400, "vn_gonggao"},
                   {501, "qyv_gonggao"},    {1, "dalu_gonggao"}};
    for (auto n : notices) EXPECT_STREQ(GlobalSetup::noticeColumn(n.platform), n.column) << n.platform;
}

TEST_F(TablesTest, ColoursByIdAndQuality) {
    // Quality 0 reads the row with id 3. The hero-dead colour comes from id 9 and the can-attack
    // colour from id 1, as the values below show. Changing these ids in the table changes the
    // colours' meaning.
    writeTable("color", {"id", "red", "green", "blue"}, {{3, 255, 256, 1}, {9, 1, 2, 3}, {1, 4, 5, 6}});
    ColorCfg colors;
    ASSERT_NE(colors.getQualityColorCfgData(0), nullptr);
    EXPECT_EQ(colors.getQualityColorCfgData(0)->red, 255);
    // A channel is one byte, so 256 becomes 0 and not 255: values are cut, not limited.
    EXPECT_EQ(colors.getQualityColorCfgData(0)->green, 0);  // the low 8 bits
    EXPECT_EQ(colors.getQualityColorCfgData(4), nullptr);
    EXPECT_EQ(colors.getHeroDeadColor()->blue, 3);
    EXPECT_EQ(colors.getCanAttackColor()->red, 4);
    // A fixed colour whose row is missing is null, so callers have to check these getters as well.
    EXPECT_EQ(colors.getCanNotAttackColor(), nullptr);
}

class ForbiddenTest : public TableFixture {
protected:
    // Must be called before a ForbiddenCfg is declared, since its constructor reads this table.
    void words(std::vector<std::vector<tw::Cell>> rows) {
        writeTable("offstring_client", {"id", "offstring"}, rows);
    }
};

TEST_F(ForbiddenTest, MasksEveryOccurrenceOfEveryWord) {
    // Three rows have no effect: the word with a leading blank, the empty word, and the one with
    // id 0. An empty word would otherwise match at every position.
    words({{1, "bad"},
           {2, "evil"},
           {3, " x"},
           {4, ""},
           {5, "\xe5\x9d\x8f"},
           {0, "zero"},
           {6, "***"},
           {7, "x*"}});
    ForbiddenCfg forbidden;
    // Matching is by bytes and respects case. The three-byte character becomes three stars, so the
    // byte length of a text never changes in these cases. For "xbad", word 1 gives "x***", then
    // word 7 finds "x*" in it and leaves "****".
    struct {
        std::string in, out;
    } cases[] = {
        {"a bad day, bad", "a *** day, ***"},
        {"evil and bad", "**** and ***"},
        {"Bad", "Bad"},
        {"a x b", "a x b"},
        {"\xe5\x9d\x8f!", "***!"},
        {"zero", "zero"},
        {"***", "***"},    // a word of only '*' ends, changing nothing
        {"xbad", "****"},  // masking "bad" makes "x*", which is masked too
        {"", ""},
    };
    for (const auto& c : cases) {
        // ModifyForbidden changes its argument in place, so it works on a copy and the input stays
        // available for the failure message.
        std::string text = c.in;
        forbidden.ModifyForbidden(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
    EXPECT_TRUE(forbidden.CheckForbidden("so evil"));
    EXPECT_FALSE(forbidden.CheckForbidden("EVIL"));
    EXPECT_FALSE(forbidden.CheckForbidden("a x"));
    EXPECT_TRUE(forbidden.CheckForbidden("***"));  // the word is there, even if masking it is moot
}

TEST_F(ForbiddenTest, DuplicateIdsKeepTheFirstAndLog) {
    words({{1, "first"}, {1, "second"}});
    // The line says "init false", yet the first row can still be found. A repeated id costs the
    // later row, not what was read before it.
    std::vector<std::string> lines = logLinesOf([] {
        ForbiddenCfg forbidden;
        EXPECT_EQ(forbidden.findForbiddenDataByID(1)->offstring, "first");
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ForbiddenCfg::init false exist id[1] pszItemCfgName[offstring_client]"),
              std::string::npos);
}

TEST_F(TablesTest, RandomNames) {
    writeGroup("rndname", {makeTable("Sheet1", {"id", "firstname", "boyname", "girlname"},
                                     {{1, "Li", "Wei", "Na"}, {2, "Wang", "Lei", "Fang"}})});
    RndnameCfg names;
    // Static because the lambda below captures nothing and could not reach a local variable of the
    // test otherwise.
    static std::vector<long> draws;
    RndnameCfg::setRandomSource([]() -> long {
        // front() on an empty vector is undefined, so every case has to queue as many numbers as
        // getRandName takes.
        long v = draws.front();
        draws.erase(draws.begin());
        return v;
    });
    // The first number picks the first name and the second the given name, each modulo the row
    // count: 0 gives "Li", and 3 % 2 = 1 gives "Lei".
    draws = {0, 3};
    EXPECT_EQ(names.getRandName(0), "LiLei");
    draws = {1, 2};
    EXPECT_EQ(names.getRandName(1), "WangNa");
    // A sex other than 0 or 1 yields an empty name even with numbers queued.
    draws = {0, 0};
    EXPECT_EQ(names.getRandName(2), "");
    // The queue is assigned afresh for each call, so numbers left over from the call before can't
    // shift the picks. Without an argument the name comes from the girls' column.
    draws = {1, 1};
    EXPECT_EQ(names.getRandName(), "WangFang");
    // Takes the queue out of use. The draws are no longer known from here on, so the last check
    // asks only for a name that isn't empty.
    RndnameCfg::setRandomSource(nullptr);
    RndnameCfg none;  // loads "rndname" again: same table
    EXPECT_FALSE(none.getRandName(0).empty());
}

TEST_F(TablesTest, GuildTables) {
    // Levels 1 to 12 are kept and the rows for 0 and 13 are dropped. Level 1 appears twice, and
    // the later row with 25 members wins.
    writeGroup("guild_level", {makeTable("PlayerClass", {"level", "maxMember", "elderCount"},
                                         {{1, 20, 1}, {0, 99, 9}, {13, 99, 9}, {1, 25, 2}, {12, 80, 5}})});
    GuildLevelCfg levels;
    EXPECT_EQ(levels.getGuildLevelData(0), nullptr);
    EXPECT_EQ(levels.getGuildLevelData(13), nullptr);
    EXPECT_EQ(levels.getGuildLevelData(1)->maxMember, 25);
    EXPECT_EQ(levels.getGuildLevelData(12)->levelIndex, 11);
    // A level inside the range but without a row gives a record of zeros, not null. Null therefore
    // means out of range, and a missing row has to be told by its values.
    EXPECT_EQ(levels.getGuildLevelData(5)->maxMember, 0);

    writeGroup("guild_skill", {makeTable("PlayerClass", {"level", "skillGroupID", "contribute"},
                                         {{2, 300, 5}, {2, 301, 6}, {14, 1, 1}})});
    GuildSkillCfg skills;
    // Rows of one level are collected in table order instead of replacing each other. For a level
    // out of range the list is empty, so the result can be looped over without a check.
    ASSERT_EQ(skills.getSkills(2).size(), 2u);
    EXPECT_EQ(skills.getSkills(2)[1].skillGroupID, 301);
    EXPECT_TRUE(skills.getSkills(14).empty());

    writeTable("guild_zhenfa", {"type", "level", "atk"}, {{1, 3, 10}, {2, 3, 20}, {3, 3, 30}});
    CGuild_BuffPlayerCfg players;
    // The arguments are level and then type, the reverse of the column order. Type 3 has a row but
    // answers null, as only types 1 and 2 are kept here.
    EXPECT_EQ(players.getGuildBuffPlayer(3, 1)->atk, 10);
    EXPECT_EQ(players.getGuildBuffPlayer(3, 2)->atk, 20);
    EXPECT_EQ(players.getGuildBuffPlayer(3, 3), nullptr);

    writeTable("guild_zhenfa2", {"level", "nextlevel", "buff1"}, {{1, 2, 5}, {1, 2, 6}});
    CGuild_BuffGuildCfg guild;
    // The row is found by its level, not by nextlevel: asking for 2 gives null although both rows
    // name it as the next one.
    EXPECT_EQ(guild.getGuildBuffGuild(1)->buff1, 6);
    EXPECT_EQ(guild.getGuildBuffGuild(2), nullptr);
}

class SignTest : public TableFixture {
protected:
    // The request callback is static and holds a reference to a local counter of the test.
    // Clearing it here, which also happens after a failed ASSERT, keeps a later load from calling
    // into a dead stack frame.
    void TearDown() override {
        CSignCfg::setConfigRequest(nullptr);
        TableFixture::TearDown();
    }
};

TEST_F(SignTest, DaysAndServerRewards) {
    int requests = 0;
    CSignCfg::setConfigRequest([&] { ++requests; });
    CSignCfg sign;
    sign.init();
    EXPECT_FALSE(sign.isLoaded());  // no table: nothing asked
    EXPECT_EQ(requests, 0);

    writeTable("sign", {"Continuous_day", "gold", "bindedGold"}, {{1, 10, 0}, {2, 20, 5}, {2, 30, 0}});
    // A failed init leaves the object usable: the same one loads once the table exists, and only
    // this successful load sends a request.
    sign.init();
    ASSERT_TRUE(sign.isLoaded());
    EXPECT_EQ(requests, 1);
    // Ids are row numbers from 1, so 0 is null and 3 is the second row for day 2, the one with 30
    // gold.
    EXPECT_EQ(sign.getSign(0), nullptr);
    ASSERT_NE(sign.getSign(3), nullptr);
    EXPECT_EQ(sign.getSign(3)->gold, 30);

    pk::GS2U_GetSigninConfig reply;
    reply.configs.resize(2);
    // The references stay valid because both entries were made by the resize above. Adding to
    // configs after this point could move them.
    pk::SigninConfig& two = reply.configs[0];
    two.day = 2;
    two.itemDataId1 = 100, two.count1 = 1;
    two.itemDataId2 = 101, two.count2 = 2;
    two.itemDataId3 = 102, two.count3 = 3;
    two.itemDataId4 = 103, two.count4 = 4;
    pk::SigninConfig& one = reply.configs[1];
    one.day = 1;
    one.itemDataId1 = 7;  // count 0: nothing
    one.count2 = 3;       // item 0: nothing
    sign.setSignConfig(&reply);
    sign.setSignConfig(&reply);  // a repeated reply appends its rewards again
    // A null reply is accepted and adds nothing, as the count of eight below confirms.
    sign.setSignConfig(nullptr);
    for (int id : {2, 3}) {  // both days of count 2
        const auto& items = sign.getSign(id)->items;
        ASSERT_EQ(items.size(), 8u) << id;
        // Rewards are stored in slot order 1, 2, 4, 3, and the second reply repeats that run,
        // making 2 * 4 = 8. Code that wants a given reward has to look at slot, not at the index.
        // Item ids were chosen as 99 + slot, so each entry can be checked against its own slot.
        const int slots[] = {1, 2, 4, 3, 1, 2, 4, 3};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(items[i].slot, slots[i]);
            EXPECT_EQ(items[i].itemId, 100 + slots[i] - 1);
            EXPECT_EQ(items[i].count, slots[i]);
            EXPECT_EQ(items[i].flag, 1);
        }
    }
    EXPECT_TRUE(sign.getSign(1)->items.empty());
    // Unloading drops the days along with their rewards, so pointers from getSign must not be kept
    // past it.
    sign.UnInit();
    EXPECT_FALSE(sign.isLoaded());
    EXPECT_TRUE(sign.getSigns().empty());
}

// Who may go to a map: the first refusal in the order the teleports tell it.
TEST(MapEntry, TheFirstRefusalInOrderOrNone) {
    MapSettingData map;
    // Both limits are inclusive: 30 and 60 may enter, 29 and 61 may not. Levels are checked before
    // the faction, so 535 appears only when the level fits.
    map.PlayerEnter_MinLevel = 30;
    map.PlayerEnter_MaxLevel = 60;
    map.MapFaction = 2;
    const struct {
        int level, faction, refusal;
    } cases[] = {
        {30, 2, 0},   {60, 2, 0},   {29, 2, 581},
        {61, 2, 582}, {45, 1, 535}, {29, 1, 581},  // too low and another faction's: the level is told
        {61, 1, 582},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapEntryRefusal(map, c.level, c.faction), c.refusal) << c.level << " " << c.faction;
    map.MapFaction = -1;  // any faction's
    EXPECT_EQ(mapEntryRefusal(map, 45, 1), 0);
}

}  // namespace
