// A module split over <m>.schema, <m>.2.schema, ...: the parts are read in order as one module
// and give one set of files; mistakes in how the parts are named or chained are refused.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

struct GenRun {
    int status;
    std::string output;
};

using Files = std::vector<std::pair<std::string, std::string>>;

// Runs the generator on the files, given on the command line in the order listed.
GenRun protogen(const testsupport::TempDir& tmp, const Files& files) {
    std::string args;
    for (const auto& [name, text] : files) {
        testsupport::writeFile(tmp.path() + "/" + name, text);
        args += " " + tmp.path() + "/" + name;
    }
    testsupport::writeFile(tmp.path() + "/modules.list",
                           "battle DoMessage_battle 101-101\nm DoMessage_m 100-200\n");
    const std::string cmd = std::string(PYTHON3) + " " + PROTOGEN_PY + " --out " + tmp.path() +
                            "/out --modules " + tmp.path() + "/modules.list" + args + " 2>&1";
    GenRun run{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) run.output += buf;
    run.status = p ? pclose(p) : -1;
    return run;
}

const char* const kFirst = "module m\nbase 100\nrecord 100 A\n    int8 x\nmessage 101 B to-client\n    A a\n";
const char* const kSecond = "module m\nmessage 102 C to-client\n    list<A> as\n    B b\n";
const char* const kThird = "module m\nrecord 103 D\n    int16 y\nmessage 104 E to-server\n    list<D> ds\n";

TEST(SchemaParts, PartsGivenInAnyOrderMakeOneModuleNumberedAcrossThem) {
    testsupport::TempDir tmp;
    GenRun r = protogen(tmp, {{"m.3.schema", kThird}, {"m.schema", kFirst}, {"m.2.schema", kSecond}});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string header = testsupport::readFile(tmp.path() + "/out/m.h");
    // Declaration order across the parts: A, B (first file), C (second), D, E (third).
    const size_t a = header.find("struct A {"), b = header.find("struct B {"), c = header.find("struct C {"),
                 d = header.find("struct D {"), e = header.find("struct E {");
    ASSERT_NE(e, std::string::npos) << header;
    EXPECT_TRUE(a < b && b < c && c < d && d < e);
    EXPECT_NE(header.find("std::vector<A> as;"), std::string::npos);
    EXPECT_NE(header.find("B b{};"), std::string::npos);  // a message record held inline
    const std::string dispatcher = testsupport::readFile(tmp.path() + "/out/m.cpp");
    EXPECT_NE(dispatcher.find("case 102:"), std::string::npos);
    EXPECT_EQ(dispatcher.find("case 104:"), std::string::npos);  // a request is not dispatched
    // No files of their own for the parts.
    EXPECT_TRUE(testsupport::readFile(tmp.path() + "/out/m.2.h").empty());
}

TEST(SchemaParts, MistakesInThePartsAreRefused) {
    struct Case {
        const char* what;
        Files files;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"numbering slip across files",
         {{"m.schema", kFirst}, {"m.2.schema", "module m\nmessage 103 C to-client\n"}},
         "m.2.schema:2: C takes id 102"},
        {"base in a later part",
         {{"m.schema", kFirst}, {"m.2.schema", "module m\nbase 102\n"}},
         "only the module's first file takes a base"},
        {"gap in the parts", {{"m.schema", kFirst}, {"m.3.schema", kThird}}, "module m has no m.2.schema"},
        {"a part without the first file", {{"m.2.schema", kSecond}}, "module m has no m.schema"},
        {"other module line in a part", {{"m.schema", kFirst}, {"m.2.schema", "module q\n"}}, "m.2.schema:1"},
        {"record of a later part used early",
         {{"m.schema", "module m\nbase 100\nmessage 100 B to-client\n    D d\n"},
          {"m.2.schema", "module m\nrecord 101 D\n    int8 x\n"}},
         "m.schema:4: unknown type or record D"},
        {"same name in two parts",
         {{"m.schema", kFirst}, {"m.2.schema", "module m\nrecord 102 A\n    int8 z\n"}},
         "record A already declared"},
        {"badly named file", {{"m.x.schema", kFirst}}, "named <module>.schema or <module>.<n>.schema"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir tmp;
        GenRun r = protogen(tmp, c.files);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

}  // namespace
