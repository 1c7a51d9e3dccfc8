#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

using eng::FileUtils;
using eng::UserDefault;
using testsupport::TempDir;

namespace {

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
        "<userDefaultRoot><entry key=\"a\">1</entry>",  // cut short
        "<other><entry key=\"a\">1</entry></other>",    // not our root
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

}  // namespace
