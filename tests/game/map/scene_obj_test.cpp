/*
 * Writes small table groups into a temporary resource root, loads them through SceneObjCfg and
 * hands the rows it finds to SceneObj nodes. Table cache and file access are process-wide, so the
 * fixture clears the tables and sets the root before a test reads anything, then undoes both
 * afterwards.
 */
#include <gtest/gtest.h>

#include "TableWriter.h"
#include "common/BinTable.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/SceneObj/SceneObj.h"
#include "support/TempDir.h"

namespace tw = tablewriter;

namespace {

class SceneObjCfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        BinTable::Clear();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        // Nodes made with SceneObj::node() are left to the autorelease pool, so it is emptied here
        // while the file access still exists.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        BinTable::Clear();
        eng::FileUtils::destroyInstance();
    }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(SceneObjCfgTest, ReadsRowsWithTheirScaleAndKeepsTheFirstOfAnId) {
    // Two rows share id 7: the first is kept and the second dropped, so three rows give a size of
    // 2. The scale column counts in ten-thousandths: 15000 is read as 1.5.
    ASSERT_TRUE(tw::writeGroup(
        dir.path(),
        tw::Group{
            "specialscene",
            {tw::Table{"specialscene",
                       {"id", "name", "spriteID", "scale", "layer"},
                       {{7, "smoke", 3, 15000, 1}, {7, "second", 0, 10000, 2}, {8, "fire", 0, 10000, 0}}}}}));
    SceneObjCfg cfg;
    EXPECT_EQ(cfg.size(), 2u);
    const SceneObjData* smoke = cfg.findSceneObjDataByID(7);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->name, "smoke");
    EXPECT_EQ(smoke->spriteID, 3);
    EXPECT_FLOAT_EQ(smoke->scale, 1.5f);
    EXPECT_EQ(smoke->layer, 1);
    EXPECT_EQ(smoke->kind, 0);
    EXPECT_EQ(cfg.findSceneObjDataByID(9), nullptr);

    // A decoration takes the row's scale and asks for its particle file.
    SceneObj* obj = SceneObj::node();
    obj->onLookInfoSceneObject(7, eng::Point(10, 20), smoke);
    EXPECT_FLOAT_EQ(obj->getScaleX(), 1.5f);
    EXPECT_EQ(obj->getParticlePath(), "Particle/smoke.plist");
    // The path is set from the row's name, but the temporary root holds no such particle file, so
    // nothing is attached.
    EXPECT_FALSE(obj->hasParticle());
    EXPECT_EQ(obj->getPosition(), eng::Point(10, 20));
}

TEST_F(SceneObjCfgTest, AMissingGroupOrTableLeavesNoRows) {
    SceneObjCfg cfg;  // no files at all
    EXPECT_EQ(cfg.size(), 0u);
    EXPECT_FALSE(cfg.init(nullptr));
    ASSERT_TRUE(tw::writeGroup(dir.path(), tw::Group{"other", {tw::Table{"other", {"id"}, {{1}}}}}));
    EXPECT_FALSE(cfg.init("other"));
    EXPECT_EQ(cfg.findSceneObjDataByID(1), nullptr);

    // A decoration without a row stays empty.
    SceneObj* obj = SceneObj::node();
    obj->onLookInfoSceneObject(5, eng::Point(1, 1), nullptr);
    EXPECT_EQ(obj->GetSceneObjData(), nullptr);
    EXPECT_EQ(obj->getActorType(), 0);
}
