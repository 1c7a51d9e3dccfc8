#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

using eng::FileUtils;
using eng::UserDefault;
using testsupport::TempDir;

namespace {

size_t filesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(tmp.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // A new run: the store is read again from its file.
    UserDefault* restart() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    TempDir tmp;
};

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    EXPECT_EQ(UserDefault::getXMLFilePath(), tmp.path() + "/UserDefault.xml");
    EXPECT_FALSE(UserDefault::isXMLFileExist());

    const std::string tricky = "  <a & \"b\"> \xE6\x9D\x8E\xE5\x9B\x9B\n\tend  ";
    const std::string nameKey = "\xE5\xBC\xA0 \xE4\xB8\x89 <1>";  // a character name as a key
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("isHaveSaveFileXml", true);
    ud->setBoolForKey("off", false);
    ud->setIntegerForKey("LoginPort", 44801);
    ud->setIntegerForKey("neg", -2147483647 - 1);
    ud->setIntegerForKey("max", 2147483647);
    // Integer texts at the int edges and one past them.
    ud->setStringForKey("maxText", "2147483647");
    ud->setStringForKey("pastMax", "2147483648");
    ud->setStringForKey("minText", "-2147483648");
    ud->setStringForKey("pastMin", "-2147483649");
    ud->setFloatForKey("f", 0.1f);
    ud->setDoubleForKey("d", 1.0 / 3.0);
    ud->setStringForKey("LoginIP", "10.0.0.7");
    ud->setStringForKey("tricky", tricky);
    ud->setStringForKey("empty", "");
    ud->setIntegerForKey(nameKey.c_str(), 1);
    // Texts that XML would not carry unchanged (carriage returns, control bytes).
    const std::string control = std::string("a\r\nb\x01\x1f\x00z", 8);
    const std::string controlKey = "k\r\x02";
    ud->setStringForKey("control", control);
    ud->setStringForKey(controlKey.c_str(), "v\r");
    ASSERT_TRUE(ud->flush());
    EXPECT_TRUE(UserDefault::isXMLFileExist());

    ud = restart();
    EXPECT_TRUE(ud->getBoolForKey("isHaveSaveFileXml"));
    EXPECT_FALSE(ud->getBoolForKey("off", true));
    EXPECT_EQ(ud->getIntegerForKey("LoginPort"), 44801);
    EXPECT_EQ(ud->getIntegerForKey("neg"), -2147483647 - 1);
    EXPECT_EQ(ud->getIntegerForKey("max"), 2147483647);
    EXPECT_EQ(ud->getIntegerForKey("maxText", 9), 2147483647);
    EXPECT_EQ(ud->getIntegerForKey("minText", 9), -2147483647 - 1);
    // No int: the default, as for a text that is no number.
    EXPECT_EQ(ud->getIntegerForKey("pastMax", 9), 9);
    EXPECT_EQ(ud->getIntegerForKey("pastMin", 9), 9);
    EXPECT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("LoginIP"), "10.0.0.7");
    EXPECT_EQ(ud->getStringForKey("tricky"), tricky);
    EXPECT_TRUE(ud->hasKey("empty"));
    EXPECT_EQ(ud->getStringForKey("empty", "dflt"), "");
    EXPECT_EQ(ud->getIntegerForKey(nameKey.c_str()), 1);
    EXPECT_EQ(ud->getStringForKey("control"), control);
    EXPECT_EQ(ud->getStringForKey(controlKey.c_str()), "v\r");

    // Absent keys and values of another type give the default.
    EXPECT_EQ(ud->getIntegerForKey("absent", 5), 5);
    EXPECT_EQ(ud->getStringForKey("absent", "x"), "x");
    EXPECT_TRUE(ud->getBoolForKey("absent", true));
    EXPECT_EQ(ud->getIntegerForKey("LoginIP", 9), 10);  // leading number, like atoi
    EXPECT_EQ(ud->getIntegerForKey("tricky", 9), 9);
    EXPECT_TRUE(ud->getBoolForKey("LoginPort", true));
    EXPECT_EQ(ud->getIntegerForKey(nullptr, 3), 3);

    // Unflushed changes die with the run; deleted keys stay deleted once flushed.
    ud->setIntegerForKey("LoginPort", 1);
    ud = restart();
    EXPECT_EQ(ud->getIntegerForKey("LoginPort"), 44801);
    ud->deleteValueForKey("LoginIP");
    ASSERT_TRUE(ud->flush());
    ud = restart();
    EXPECT_FALSE(ud->hasKey("LoginIP"));
    EXPECT_EQ(ud->getIntegerForKey("LoginPort"), 44801);
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyStore) {
    const char* damaged[] = {
        "",
        "\x01\x02garbage",
        "<userDefaultRoot><entry key=\"a\">1</entry>",                                  // cut short
        "<other><entry key=\"a\">1</entry></other>",                                    // not our root
        "<userDefaultRoot><entry key=\"a\" hex=\"true\">3z</entry></userDefaultRoot>",  // bad hex
        "<userDefaultRoot><entry>7</entry><entry key=\"ok\">3</entry></userDefaultRoot>",
    };
    for (const char* text : damaged) {
        ASSERT_TRUE(testsupport::writeFile(UserDefault::getXMLFilePath(), text));
        UserDefault* ud = restart();
        EXPECT_EQ(ud->getIntegerForKey("a", -1), -1) << text;
        // The next flush replaces the damaged file with a good one.
        ud->setIntegerForKey("a", 2);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(restart()->getIntegerForKey("a"), 2);
    }
    // An entry without a key is skipped; its siblings are kept.
    EXPECT_EQ(restart()->getIntegerForKey("ok"), 3);
}

TEST_F(UserDefaultTest, FlushFailsCleanlyWithoutStorage) {
    FileUtils::getInstance()->setWritablePath(tmp.path() + "/no/such/dir");
    UserDefault* ud = restart();
    ud->setIntegerForKey("a", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(ud->getIntegerForKey("a"), 1);
}

TEST_F(UserDefaultTest, OversizedValuesAndFilesAreRefusedOnLoad) {
    const std::string big(UserDefault::kMaxValueBytes + 1, 'v');
    // Keys at the bound and one byte past it, plain and (holding a carriage return) in hex.
    const std::string edgeKey(UserDefault::kMaxValueBytes, 'k');
    const std::string pastKey(UserDefault::kMaxValueBytes + 1, 'k');
    const std::string edgeHexKey = std::string(UserDefault::kMaxValueBytes - 1, 'h') + "\r";
    const std::string pastHexKey = std::string(UserDefault::kMaxValueBytes, 'h') + "\r";
    const auto hexOf = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", c);
            out += two;
        }
        return out;
    };
    ASSERT_TRUE(testsupport::writeFile(
        UserDefault::getXMLFilePath(),
        "<userDefaultRoot><entry key=\"big\">" + big + "</entry><entry key=\"bighex\" hex=\"true\">" +
            std::string(big.size() * 2, 'a') + "</entry><entry key=\"kept\">5</entry><entry key=\"edge\">" +
            std::string(UserDefault::kMaxValueBytes, 'e') + "</entry><entry key=\"edgehex\" hex=\"true\">" +
            std::string(UserDefault::kMaxValueBytes * 2, 'b') + "</entry><entry key=\"" + edgeKey +
            "\">1</entry><entry key=\"" + pastKey + "\">2</entry><entry keyhex=\"" + hexOf(edgeHexKey) +
            "\">3</entry><entry keyhex=\"" + hexOf(pastHexKey) + "\">4</entry></userDefaultRoot>"));
    {
        testsupport::SystemLogCatcher sys;
        UserDefault* ud = restart();
        EXPECT_FALSE(ud->hasKey("big"));
        EXPECT_FALSE(ud->hasKey("bighex"));
        EXPECT_EQ(ud->getIntegerForKey("kept"), 5);
        EXPECT_EQ(ud->getStringForKey("edge").size(), UserDefault::kMaxValueBytes);
        EXPECT_EQ(ud->getStringForKey("edgehex"), std::string(UserDefault::kMaxValueBytes, '\xbb'));
        EXPECT_EQ(ud->getIntegerForKey(edgeKey.c_str()), 1);
        EXPECT_FALSE(ud->hasKey(pastKey.c_str()));
        EXPECT_EQ(ud->getIntegerForKey(edgeHexKey.c_str()), 3);
        EXPECT_FALSE(ud->hasKey(pastHexKey.c_str()));
        EXPECT_EQ(sys.count("4 entries over"), 1);
    }
    // A key of the bound's size goes through a flush and a restart.
    restart()->setIntegerForKey(edgeKey.c_str(), 7);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    EXPECT_EQ(restart()->getIntegerForKey(edgeKey.c_str()), 7);

    // A file of exactly the limit is read; one byte over it is not even read.
    const std::string head = "<userDefaultRoot><entry key=\"kept\">5</entry>";
    const std::string tail = "</userDefaultRoot>";
    for (size_t over : {0u, 1u}) {
        SCOPED_TRACE(over);
        const std::string file =
            head + std::string(UserDefault::kMaxFileBytes + over - head.size() - tail.size(), ' ') + tail;
        ASSERT_EQ(file.size(), UserDefault::kMaxFileBytes + over);
        ASSERT_TRUE(testsupport::writeFile(UserDefault::getXMLFilePath(), file));
        testsupport::SystemLogCatcher sys;
        EXPECT_EQ(restart()->hasKey("kept"), over == 0);
        EXPECT_EQ(sys.count("over"), over == 0 ? 0 : 1);
    }
}

// A load reads no file over kMaxFileBytes: a flush never writes one, or the next run would start
// with every setting gone. A store of exactly the limit is written and read back.
TEST_F(UserDefaultTest, AFlushWritesNoFileLargerThanALoadReads) {
    UserDefault* ud = UserDefault::getInstance();
    for (int i = 0; i < 127; ++i)
        ud->setStringForKey(("k" + std::to_string(i)).c_str(), std::string(UserDefault::kMaxValueBytes, 'v'));
    ud->setStringForKey("fill", "");
    ASSERT_TRUE(ud->flush());
    const size_t overhead = testsupport::readFile(UserDefault::getXMLFilePath()).size();
    ASSERT_LT(overhead, UserDefault::kMaxFileBytes);
    const size_t fill = UserDefault::kMaxFileBytes - overhead;
    ASSERT_LE(fill, UserDefault::kMaxValueBytes);
    for (size_t over : {0u, 1u}) {
        SCOPED_TRACE(over);
        const size_t before = testsupport::readFile(UserDefault::getXMLFilePath()).size();
        testsupport::SystemLogCatcher sys;
        UserDefault::getInstance()->setStringForKey("fill", std::string(fill + over, 'f'));
        EXPECT_EQ(UserDefault::getInstance()->flush(), over == 0);
        const size_t now = testsupport::readFile(UserDefault::getXMLFilePath()).size();
        EXPECT_EQ(now, over == 0 ? UserDefault::kMaxFileBytes : before);
        EXPECT_EQ(sys.count("not written"), over == 0 ? 0 : 1);
        UserDefault* again = restart();
        EXPECT_EQ(again->getStringForKey("fill").size(), fill);
        EXPECT_EQ(again->getStringForKey("k126").size(), UserDefault::kMaxValueBytes);
    }
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheFileIsSaidAndNeverTakenForAFirstRun) {
    ASSERT_EQ(::mkdir(UserDefault::getXMLFilePath().c_str(), 0755), 0);
    testsupport::SystemLogCatcher sys;
    UserDefault* ud = restart();
    EXPECT_EQ(sys.count("is not a file"), 1);
    ud->setIntegerForKey("a", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(sys.count("cannot write"), 1);
    EXPECT_EQ(sys.total(), 2);
}

// Read-only storage and a full disk: the flush fails, says so once, and the stored settings
// stay whole.
TEST_F(UserDefaultTest, FailedFlushesKeepTheStoredSettingsAndAreSaidOnce) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("OldUser", "ayla");
    ud->setIntegerForKey("LoginPort", 44801);
    ASSERT_TRUE(ud->flush());
    const std::string stored = testsupport::readFile(UserDefault::getXMLFilePath());
    struct Case {
        const char* name;
        std::function<bool()> fault;
    } cases[] = {
        {"full disk", [] { return testsupport::limitFileSize(16); }},
        {"read-only folder",
         [this] {
             return ::chown(tmp.path().c_str(), 65534, 65534) == 0 &&
                    ::chmod(tmp.path().c_str(), 0500) == 0 && testsupport::dropRoot();
         }},
    };
    for (const Case& c : cases) {
        int result = testsupport::runInChild([&] {
            if (!c.fault()) return 10;
            testsupport::SystemLogCatcher sys;
            ud->setStringForKey("OldUser", std::string(4000, 'n'));
            if (ud->flush() || ud->flush()) return 11;
            return sys.count("cannot write") == 1 && sys.total() == 1 ? 0 : 12;
        });
        ::chmod(tmp.path().c_str(), 0700);
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(testsupport::readFile(UserDefault::getXMLFilePath()), stored) << c.name;
        EXPECT_EQ(filesIn(tmp.path()), 1u) << c.name;  // no temporary file stays behind
    }
    EXPECT_EQ(restart()->getStringForKey("OldUser"), "ayla");
}

// Two clients on one storage flush at the same moment: each writes a temporary file of its own,
// so every flush succeeds, the file is always one whole store, and a temporary file of the old
// fixed name that someone else is writing is left alone.
TEST_F(UserDefaultTest, TwoWritersOfOneStorageNeverShareATemporaryFile) {
    const std::string foreign = UserDefault::getXMLFilePath() + ".tmp";
    ASSERT_TRUE(testsupport::writeFile(foreign, "someone else's"));
    constexpr int kFlushes = 300;
    auto writer = [](const char* who) {
        UserDefault* ud = UserDefault::getInstance();
        int failed = 0;
        for (int i = 0; i < kFlushes; ++i) {
            ud->setStringForKey("writer", who);
            ud->setStringForKey("filler", std::string(static_cast<size_t>(2000 + i), 'x'));
            if (!ud->flush()) ++failed;
        }
        return failed;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(writer("child") == 0 ? 0 : 1);
    const int parentFailures = writer("parent");
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(parentFailures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second writer's flushes failed";
    EXPECT_EQ(testsupport::readFile(foreign), "someone else's");
    EXPECT_EQ(filesIn(tmp.path()), 2u);  // the store and the foreign file, nothing of ours
    const std::string who = restart()->getStringForKey("writer");
    EXPECT_TRUE(who == "child" || who == "parent") << who;
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("filler").size(),
              static_cast<size_t>(2000 + kFlushes - 1));
}

}  // namespace
