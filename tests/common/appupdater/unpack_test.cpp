#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AppUpdater/ResPkgUnpack.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"

// Own names: the folder's sources are compiled together.
namespace common_appupdater_unpack_test {

using namespace UpdateTool;

namespace {

struct Recorder : UnpackReporter {
    void curState(UnpackState state, const char*, ...) override { states.push_back(state); }
    void curProgress(const char* name, int written, int position, int total) override {
        names.push_back(name);
        sizes.push_back(written);
        last = position;
        size = total;
    }
    int count(UnpackState s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
    std::vector<UnpackState> states;
    std::vector<std::string> names;
    std::vector<int> sizes;
    int last = 0, size = 0;
};

testsupport::PackFile file(std::string folder, std::string name, std::string data, std::string md5 = "") {
    testsupport::PackFile f;
    f.folder = std::move(folder);
    f.name = std::move(name);
    f.data = std::move(data);
    f.md5 = std::move(md5);
    return f;
}

}  // namespace

TEST(Unpack, GoodRecordsAreWrittenAndReported) {
    testsupport::TempDir dir;
    const std::string big(25000, 'z');  // more than one chunk
    const std::string pkg =
        testsupport::writePackage({file("res/ui/", "a.png", "AAA"), file("res/", "b.bin", big)});
    testsupport::writeFile(dir.file("p.pkg"), pkg);
    Recorder r;
    int count = -1;
    EXPECT_EQ(unpackResPkg(dir.file("p.pkg").c_str(), dir.file("out").c_str(), true, &count, &r), 2);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(r.states.empty());
    EXPECT_EQ(r.names, (std::vector<std::string>{"a.png", "b.bin"}));
    EXPECT_EQ(r.sizes, (std::vector<int>{3, 25000}));
    EXPECT_EQ(r.last, static_cast<int>(pkg.size()));
    EXPECT_EQ(r.size, static_cast<int>(pkg.size()));
    EXPECT_EQ(testsupport::readFile(dir.file("out/res/ui/a.png")), "AAA");
    EXPECT_EQ(testsupport::readFile(dir.file("out/res/b.bin")), big);
}

TEST(Unpack, Md5MismatchCostsTheRecordOnly) {
    testsupport::TempDir dir;
    const std::string upper = "900150983CD24FB0D6963F7D28E17F72";  // "abc" in upper case
    testsupport::writeFile(dir.file("p.pkg"),
                           testsupport::writePackage(
                               {file("r/", "1", "x"), file("r/", "2", "abc", upper), file("r/", "3", "y")}));
    for (bool check : {true, false}) {
        Recorder r;
        int count = 0;
        const int n = unpackResPkg(dir.file("p.pkg").c_str(), dir.file("o").c_str(), check, &count, &r);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(n, check ? 2 : 3);
        EXPECT_EQ(r.count(UNPACK_MD5_ERROR), check ? 3 : 0);
        EXPECT_EQ(testsupport::readFile(dir.file("o/r/3")), "y");
    }
}

TEST(Unpack, CutAndDamagedPackages) {
    testsupport::TempDir dir;
    const std::string pkg =
        testsupport::writePackage({file("r/", "1", "first"), file("r/", "2", std::string(500, 'q'))});
    const struct {
        size_t keep;
        int answer, count;
        UnpackState state;
        int reports;
    } cases[] = {
        {pkg.size() - 100, 1, 2, UNPACK_IO_ERROR, 3},           // cut in the data of the second record
        {128 + 2 + 1 + 32 + 5 + 60, 1, 1, UNPACK_IO_ERROR, 1},  // cut in the second header
        {0, 0, 0, UNPACK_IO_ERROR, 0},                          // empty
    };
    for (const auto& c : cases) {
        testsupport::writeFile(dir.file("p.pkg"), pkg.substr(0, c.keep));
        Recorder r;
        int count = -1;
        EXPECT_EQ(unpackResPkg(dir.file("p.pkg").c_str(), dir.file("o").c_str(), true, &count, &r), c.answer)
            << c.keep;
        EXPECT_EQ(count, c.count) << c.keep;
        EXPECT_EQ(r.count(c.state), c.reports) << c.keep;
    }
    Recorder r;
    EXPECT_EQ(unpackResPkg(dir.file("none").c_str(), dir.file("o").c_str(), true, nullptr, &r), 0);
    EXPECT_EQ(unpackResPkg(nullptr, dir.file("o").c_str(), true, nullptr, &r), 0);
    EXPECT_TRUE(r.states.empty());
}

TEST(Unpack, NamesThatLeaveTheDestinationAreRefused) {
    // A folder that would leave the destination is one that cannot be created: the unpack ends
    // there. A file name that would leave its folder is a file that cannot be opened: the record
    // is met, not written, and the next one follows.
    const struct {
        testsupport::PackFile bad;
        int answer, count, systemErrors;
    } cases[] = {
        {file("../", "evil", "x"), 0, 0, 1},
        {file("/tmp/", "evil", "x"), 0, 0, 1},
        {file("a/../../", "evil", "x"), 0, 0, 1},
        {file("a\\..\\..\\", "evil", "x"), 0, 0, 1},  // folder creation takes either separator
        {file(std::string(256, 'f') + "/", "evil", "x"), 0, 0, 1},
        {file("r/", "../evil", "x"), 1, 2, 0},
        {file("r/", "/evil", "x"), 1, 2, 0},
        {file("r/", std::string(256, 'n'), "x"), 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad.folder + c.bad.name);
        testsupport::TempDir dir;
        testsupport::writeFile(dir.file("p.pkg"),
                               testsupport::writePackage({c.bad, file("r/", "ok", "fine")}));
        Recorder r;
        int count = -1;
        EXPECT_EQ(unpackResPkg(dir.file("p.pkg").c_str(), dir.file("o/d").c_str(), false, &count, &r),
                  c.answer);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(r.count(UNPACK_SYSTEM_ERROR), c.systemErrors);
        EXPECT_EQ(r.states.size(), static_cast<size_t>(c.systemErrors));
        EXPECT_EQ(testsupport::readFile(dir.file("o/evil")), "");
        EXPECT_EQ(testsupport::readFile(dir.file("o/d/r/ok")), c.answer ? "fine" : "");
    }
}

TEST(Unpack, NamesAreTakenAsStored) {
    testsupport::TempDir dir;
    // Spaces, bytes past ASCII, names up to the file system's 255 and folders that climb back
    // inside all stay in the destination.
    const std::string longest(255, 'n');
    const std::string folder = "res dir/\xc3\xbc/";
    const std::string name = "my file \xc3\xa9.png";
    testsupport::writeFile(dir.file("p.pkg"),
                           testsupport::writePackage({file(folder, name, "A"), file("r/", longest, "B"),
                                                      file("r/x/../", "c", "C"), file("r/", "a\\b", "D")}));
    Recorder r;
    int count = -1;
    EXPECT_EQ(unpackResPkg(dir.file("p.pkg").c_str(), dir.file("o").c_str(), false, &count, &r), 4);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(r.states.empty());
    EXPECT_EQ(testsupport::readFile(dir.file("o/" + folder + name)), "A");
    EXPECT_EQ(testsupport::readFile(dir.file("o/r/" + longest)), "B");
    EXPECT_EQ(testsupport::readFile(dir.file("o/r/c")), "C");
    EXPECT_EQ(testsupport::readFile(dir.file("o/r/a\\b")), "D");
}

TEST(Unpack, StopEndsAfterTheCurrentRecord) {
    EXPECT_FALSE(terminateUnpacking());
    testsupport::TempDir dir;
    std::vector<testsupport::PackFile> files;
    for (int i = 0; i < 50; ++i)
        files.push_back(file("r/", "f" + std::to_string(i), std::string(20000, 'a')));
    testsupport::writeFile(dir.file("p.pkg"), testsupport::writePackage(files));
    struct Stopper : Recorder {
        void curProgress(const char* name, int w, int p, int t) override {
            Recorder::curProgress(name, w, p, t);
            if (names.size() == 3) stopped = terminateUnpacking();
        }
        bool stopped = false;
    } r;
    int count = 0;
    EXPECT_EQ(unpackResPkg(dir.file("p.pkg").c_str(), dir.file("o").c_str(), true, &count, &r), 3);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(terminateUnpacking());  // idle again
    EXPECT_EQ(UnpackReporter::formatError(static_cast<UnpackState>(9)), "unknown!");
    EXPECT_EQ(UnpackReporter::formatError(UNPACK_MD5_ERROR), "MD5 check error");
}

}  // namespace common_appupdater_unpack_test
