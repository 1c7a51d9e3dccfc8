#pragma once
// A resource root for one test, filled from the readable fixture files in fixtures/: each file
// is a JSON array of table groups in the table writer's group format.

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/LocaledDataStr.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace tw = tablewriter;

class FeatureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLanguage();
        _ResetLocaledDataStr();
        BinTable::Clear();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        BinTable::Clear();
        _ResetLocaledDataStr();
        ResetLanguage();
        eng::FileUtils::destroyInstance();
    }

    // Writes every group of fixtures/<name>.json.
    void loadFixture(const std::string& name) {
        const std::string path =
            std::string(TOLVANE_SOURCE_DIR) + "/tests/common/feature_tables/fixtures/" + name + ".json";
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        Json::Value groups;
        Json::CharReaderBuilder builder;
        std::string errors;
        ASSERT_TRUE(Json::parseFromStream(builder, in, &groups, &errors)) << path << ": " << errors;
        ASSERT_TRUE(groups.isArray()) << path;
        for (const Json::Value& g : groups) writeJson(Json::writeString(Json::StreamWriterBuilder(), g));
    }
    // One group in the writer's JSON format.
    void writeJson(const std::string& json) {
        tw::Group group;
        std::string error;
        ASSERT_TRUE(tw::groupFromJson(json, group, &error)) << error;
        ASSERT_TRUE(tw::writeGroup(dir.path(), group, nullptr, &error)) << error;
    }
    // A group holding one table of another name than the one a class asks for.
    void writeWrongTable(const std::string& group) {
        writeJson("{\"group\": \"" + group +
                  "\", \"tables\": [{\"name\": \"other\", \"columns\": [\"id\"], \"rows\": [[1]]}]}");
    }

    testsupport::TempDir dir;
};

// The value of a field of a looked-up row, or -1 for no row (case tables use it as "null").
template <class Row, class F>
int fieldOr(const Row* row, F Row::*field, int none = -1) {
    return row ? static_cast<int>(row->*field) : none;
}
