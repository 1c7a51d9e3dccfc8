#pragma once
// A resource root of generated table files for one test, with the loaders' process-wide state
// (group cache, data-string pool, language) back at their start values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/LocaledDataStr.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "support/TempDir.h"

namespace tw = tablewriter;

inline tw::Table makeTable(std::string name, std::vector<std::string> columns,
                           std::vector<std::vector<tw::Cell>> rows) {
    return tw::Table{std::move(name), std::move(columns), std::move(rows)};
}

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLanguage();
        _ResetLocaledDataStr();
        BinTable::Clear();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        // A table's first use queues a load of its own; it must not read the files or the
        // caches while they go.
        if (eng::ResourceThread::currentSerial() != 0) eng::ResourceThread::getInstance()->waitIdle();
        BinTable::Clear();
        _ResetLocaledDataStr();
        ResetLanguage();
        eng::FileUtils::destroyInstance();
    }

    void writeGroup(const std::string& name, std::vector<tw::Table> tables,
                    tw::DataStringPool* pool = nullptr) {
        ASSERT_TRUE(tw::writeGroup(dir.path(), tw::Group{name, std::move(tables)}, pool));
    }
    // One group holding one table of the same name.
    void writeTable(const std::string& name, std::vector<std::string> columns,
                    std::vector<std::vector<tw::Cell>> rows) {
        writeGroup(name, {makeTable(name, std::move(columns), std::move(rows))});
    }
    void writeRaw(const std::string& group, const std::string& str, const std::string& bin) {
        ASSERT_TRUE(tw::writeFile(dir.path() + "/Data/" + group + ".str", str));
        ASSERT_TRUE(tw::writeFile(dir.path() + "/Data/" + group + ".bin", bin));
    }

    testsupport::TempDir dir;
};
