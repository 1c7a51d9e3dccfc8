// Generated file names must stay distinct on case-insensitive file systems; record names that
// differ only in case (itemInfo, ItemInfo) are fine.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "protocol/player.h"
#include "support/TempDir.h"

namespace {

struct GenResult {
    // Holds what pclose returns, or -1 when the command could not be started. The tests compare it
    // with 0 and nothing else.
    int status;
    std::string output;
};

GenResult protogen(const std::string& args) {
    // Error output is folded into standard output because popen reads just that one stream, and
    // the tests search it for the message.
    const std::string cmd = std::string(PYTHON3) + " " + PROTOGEN_PY + " " + args + " 2>&1";
    GenResult run{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) run.output += buf;
    run.status = p ? pclose(p) : -1;
    return run;
}

TEST(GeneratorCase, FilesThatDifferOnlyInCaseAreRefused) {
    testsupport::TempDir tmp;
    const std::string d = tmp.path();
    // The two files lie in separate directories so that both can exist where m.schema and M.schema
    // name the same file. Their ids differ, 100 and 101, so the refusal cannot come from a
    // repeated id.
    testsupport::writeFile(d + "/a/m.schema", "module m\nmessage 100 A to-client\n");
    testsupport::writeFile(d + "/b/M.schema", "module M\nmessage 101 B to-client\n");
    testsupport::writeFile(d + "/protocol.schema", "module protocol\nmessage 100 A to-client\n");
    testsupport::writeFile(d + "/modules.list", "protocol DoMessage_p 100-200\n");
    testsupport::writeFile(d + "/c/r.schema",
                           "module r\nrecord itemInfo\n    int8 a\nrecord ItemInfo\n    int16 b\n"
                           "message 100 R to-client\n    itemInfo s\n    list<ItemInfo> l\n");

    GenResult two = protogen("--out " + d + "/out1 " + d + "/a/m.schema " + d + "/b/M.schema");
    EXPECT_NE(two.status, 0);
    EXPECT_NE(two.output.find("differs only in case from m.h"), std::string::npos) << two.output;

    // Here the clash is with the shared Protocol.h, so a single schema is enough to cause it.
    GenResult root =
        protogen("--out " + d + "/out2 --modules " + d + "/modules.list " + d + "/protocol.schema");
    EXPECT_NE(root.status, 0);
    EXPECT_NE(root.output.find("differs only in case from Protocol.h"), std::string::npos) << root.output;

    // The counterpart that must pass: both record names stay inside one module and lead to no
    // second file.
    GenResult records = protogen("--out " + d + "/out3 " + d + "/c/r.schema");
    EXPECT_EQ(records.status, 0) << records.output;
}

TEST(GeneratorCase, TheTwoItemRecordsAreDistinct) {
    pk::itemInfo small;
    small.itemDataId = 5, small.count = 2;
    pk::ItemInfo full;
    full.id = 7;
    std::string a(64, '\0'), b(256, '\0');
    pk::Writer wa(a.data(), a.data() + a.size()), wb(b.data(), b.data() + b.size());
    ASSERT_TRUE(pk::WriteitemInfo(wa, small));
    ASSERT_TRUE(pk::WriteItemInfo(wb, full));
    // The sizes, 7 and 65 bytes, show that the two functions write different layouts although
    // their names differ only in case.
    EXPECT_EQ(wa.written(), 7);
    EXPECT_EQ(wb.written(), 65);
}

}  // namespace
