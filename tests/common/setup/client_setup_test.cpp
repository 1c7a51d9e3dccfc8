/*
 * Runs ClientSetup against real files in a temporary directory: a defaults XML under the resource
 * root, the UserDefault store, and the protected storage that holds the password. Most tests set
 * values or write a defaults file, then call newRun(), which drops the store held in memory and
 * loads a new ClientSetup, so the checked values have gone through the disk. Until something is
 * saved, each run counts as a first run and reads the defaults file; after a save the store
 * decides. FileUtils and UserDefault are process-wide singletons, so the fixture rebuilds them
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSetup.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/ClientSetupXml.h"
#include "support/ProtectedStorage.h"
#include "support/SessionHero.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"
#include "support/ZipWriter.h"

using eng::FileUtils;
using eng::UserDefault;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// gtest constructs a new fixture object for each test, so tmp is a new directory every time and
// nothing saved by one test can turn another test's first run into a later one.
class ClientSetupTest : public ::testing::Test {
protected:
    // Both singletons are dropped before the paths are set, because an instance left by an earlier
    // test would still hold that test's directory. A ClientSetup may be loaded only after this has
    // run.
    void SetUp() override {
        FileUtils::destroyInstance();
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(tmp.path());
        // The defaults file gets its own subdirectory, apart from the writable path where runs
        // save their data.
        FileUtils::getInstance()->setResourceRoot(tmp.path() + "/res");
    }
    // tmp is a member and outlives this call, so both singletons are gone before the directory's
    // destructor runs.
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // A new run of the game: fresh settings object, the store read again from its file.
    std::unique_ptr<ClientSetup, void (*)(ClientSetup*)> newRun() {
        UserDefault::destroyInstance();
        // ClientSetup is reference counted, so the deleter gives up the creating reference with
        // release() instead of calling delete. In `cs = newRun()` the right side runs first: the
        // new object is loaded while the old one still exists, and the old one is released
        // afterwards.
        std::unique_ptr<ClientSetup, void (*)(ClientSetup*)> cs(new ClientSetup(),
                                                                [](ClientSetup* p) { p->release(); });
        cs->loadSettings();
        return cs;
    }
    // A failing ASSERT_TRUE in a void helper returns from the helper alone; the calling test goes
    // on with its next line. oneLine selects the layout of the generated XML, not its content.
    void writeDefaults(const testsupport::SettingValues& v, bool oneLine = false) {
        ASSERT_TRUE(writeFile(tmp.file("res/ClientSetup.xml"), testsupport::clientSetupXml(v, oneLine)));
    }
    // Lists the recent servers from newest to oldest and leaves out "-1", the mark of an empty
    // place. Places of "5", "3", "-1" give {"5", "3"}, so the length also tells how many places
    // are taken.
    std::vector<std::string> recentKeys(ClientSetup& cs) {
        std::vector<std::string> k;
        for (const std::string& s :
             {cs.getLastLoginServer_1(), cs.getLastLoginServer_2(), cs.getLastLoginServer_3()})
            if (s != "-1") k.push_back(s);
        return k;
    }
    TempDir tmp;
};

TEST_F(ClientSetupTest, FirstRunWithoutDefaultsFileThenFromStore) {
    auto cs = newRun();
    EXPECT_EQ(cs->getLoginPort(), 44801);
    // The port is pinned exactly, but of the built-in address the test asks no more than that
    // there is one.
    EXPECT_FALSE(cs->getLoginIP().empty());
    EXPECT_EQ(cs->getFunctionSetBGVolume(), 100);
    EXPECT_EQ(cs->getFunctionSetEffectVolume(), 100);
    EXPECT_EQ(cs->getUseUIdownEffect(), 1);
    EXPECT_EQ(cs->getLastLogin_1(), "-1");
    EXPECT_EQ(cs->getLastLoginServer_3(), "-1");
    EXPECT_EQ(cs->getSidSavavesk(), "$");
    EXPECT_EQ(cs->getOperation_Platform(), 100);
    EXPECT_EQ(cs->getRememberPassword(), 0);
    EXPECT_FALSE(UserDefault::isXMLFileExist());  // loading writes nothing

    cs->setLoginIP("login.example.net");
    cs->setLoginPort(7001);
    cs->setUseUIdownEffect(0);
    EXPECT_EQ(cs->saveToFile("ClientSetup.xml"), 1);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(ClientSetup::kSavedFlagKey));

    // A defaults file appearing later is not read any more: the store wins.
    writeDefaults({{"LoginIP", "other.example.net"}, {"LoginPort", "1"}, {"UIDownEffect", "0"}});
    // The file's address and port differ from the saved ones, so reading it would show up as
    // "other.example.net" or 1. UIDownEffect is 0 both in the file and in the earlier setter call,
    // so the 1 below can come from neither.
    cs = newRun();
    EXPECT_EQ(cs->getLoginIP(), "login.example.net");
    EXPECT_EQ(cs->getLoginPort(), 7001);
    EXPECT_EQ(cs->getUseUIdownEffect(), 1);  // never stored: every later run starts with 1
    EXPECT_EQ(cs->getSidSavavesk(), "$");
    EXPECT_EQ(cs->getOperation_Platform(), 100);
}

TEST_F(ClientSetupTest, FirstRunReadsDefaultsFile) {
    // The keys in the file are not always the getter names: BeiJingYinYue feeds
    // getFunctionSetBGVolume() and YinXiao feeds getFunctionSetEffectVolume(). The last two
    // entries belong to no setting checked here and must not disturb the rest.
    const testsupport::SettingValues values = {
        {"LoginIP", "10.1.2.3"},     {"LoginPort", "  -12abc"}, {"RememberPassword", "1"},
        {"EnteredInstance", "7"},    {"OldUser", "someone"},    {"OldPassword", "from-file"},
        {"OldServerID", "s12"},      {"OldPlayerName", "Hero"}, {"SidSavavesk", "sid"},
        {"Operation_Platform", "5"}, {"PlayerName_1", "A"},     {"LastLogin_1", "Server A"},
        {"LastLoginServer_1", "12"}, {"PlayerNotice_2", "1"},   {"BeiJingYinYue", "40"},
        {"YinXiao", "abc"},          {"SkipCG", "1"},           {"DefaultLanguage", "2"},
        {"UIDownEffect", "0"},       {"NoticeCount", "3"},      {"GameRule_KaKao", "ignored"},
        {"Unknown", "ignored"},
    };
    // No pass saves anything, so the second pass is a first run again and reads the file just
    // rewritten.
    for (bool oneLine : {true, false}) {
        SCOPED_TRACE(oneLine ? "one line" : "separate lines");
        writeDefaults(values, oneLine);
        auto cs = newRun();
        EXPECT_EQ(cs->getLoginIP(), "10.1.2.3");
        // "  -12abc" gives -12: leading blanks are skipped, the sign and digits are taken, and
        // reading stops at the first letter.
        EXPECT_EQ(cs->getLoginPort(), -12);
        EXPECT_EQ(cs->getRememberPassword(), 1);
        EXPECT_EQ(cs->getEnteredInstance(), 7);
        EXPECT_EQ(cs->getOldServerID(), "s12");
        EXPECT_EQ(cs->getLastLogin_1(), "Server A");
        EXPECT_EQ(cs->getLastLoginServer_1(), "12");
        // The file has no LastLoginServer_2, so the built-in mark for an empty place stays.
        EXPECT_EQ(cs->getLastLoginServer_2(), "-1");
        EXPECT_EQ(cs->getPlayerNotice_2(), 1);
        EXPECT_EQ(cs->getFunctionSetBGVolume(), 40);
        // "abc" holds no digits and gives 0. A key that is present but unreadable does not fall
        // back to the built-in 100.
        EXPECT_EQ(cs->getFunctionSetEffectVolume(), 0);
        EXPECT_EQ(cs->getDefaultLanguage(), 2);
        EXPECT_EQ(cs->getUseUIdownEffect(), 0);
        EXPECT_EQ(cs->getNoticeCount(), 3);
        // Whatever the file says, a first run starts without account, password or names.
        EXPECT_EQ(cs->getOldUser(), "");
        EXPECT_EQ(cs->getOldPassword(), "");
        EXPECT_EQ(cs->getOldPlayerName(), "");
        EXPECT_EQ(cs->getPlayerName_1(), "");
        // The file sets these last three as well, to "sid", 1 and 5, yet a first run ends with the
        // built-in values.
        EXPECT_EQ(cs->getSidSavavesk(), "$");
        EXPECT_EQ(cs->getSkipCG(), 0);
        EXPECT_EQ(cs->getOperation_Platform(), 100);
    }

    // Integers at the int edges, and past them: a number that does not fit is held at the edge.
    const struct {
        const char* text;
        // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
        // putting a minus before that literal would give a wider type.
        int value;
    } edges[] = {
        {"2147483647", 2147483647},           {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},     {" +2147483647x", 2147483647},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.text);
        // Each pass replaces the whole defaults file, and with nothing saved in between, newRun()
        // reads it anew.
        writeDefaults({{"EnteredInstance", e.text}});
        EXPECT_EQ(newRun()->getEnteredInstance(), e.value);
    }

    // A damaged defaults file leaves the initial values.
    ASSERT_TRUE(writeFile(tmp.file("res/ClientSetup.xml"), "<ClientSetup><LoginPort>1</LoginPort>"));
    auto cs = newRun();
    // The root element is never closed. The LoginPort of 1 stands before the break and could have
    // been read, but the file counts as a whole or not at all.
    EXPECT_EQ(cs->getLoginPort(), 44801);
    // A direct call reports the failure, while loadSettings() above carried on with the built-in
    // values.
    EXPECT_FALSE(cs->initWithTMXFile("ClientSetup.xml"));
}

// No ClientSetup.xml is written under the resource root here, so 9000 can come from nowhere but
// the archive. The entry lies below "assets/" there although it is asked for by its plain name.
// The package must be set before newRun(), since loading happens inside it.
TEST_F(ClientSetupTest, DefaultsFileInsideAppPackage) {
    std::string zip = tmp.file("app.apk");
    ASSERT_TRUE(testsupport::writeZip(
        zip, {{"assets/ClientSetup.xml", testsupport::clientSetupXml({{"LoginPort", "9000"}}, true)}}));
    ASSERT_TRUE(FileUtils::getInstance()->setAppPackage(zip));
    FileUtils::getInstance()->setReadFromApp(true);
    auto cs = newRun();
    EXPECT_EQ(cs->getLoginPort(), 9000);
}

// Apart from the settings left alone on purpose, the values differ from the built-in ones, so a
// setting that was not saved or not loaded shows up after the restart.
TEST_F(ClientSetupTest, EverySettingSurvivesARestart) {
    auto cs = newRun();
    cs->setLoginIP("1.2.3.4");
    cs->setLoginPort(1234);
    cs->setEnteredInstance(5);
    cs->setOldUser("user");
    cs->setOldServerID("77");
    // Two characters of three UTF-8 bytes each: a name outside ASCII has to come back byte for
    // byte.
    cs->setOldPlayerName("\xE8\x8B\xB1\xE9\x9B\x84");
    cs->setSidSavavesk("sid$");
    cs->setOperation_Platform(101);
    cs->setPlayerName_1("a");
    cs->setPlayerName_2("b");
    cs->setPlayerName_3("c");
    cs->setPlayerNotice_1(1);
    // The second notice is left at 0 between two that are 1, so a mix-up of the slots would be
    // seen.
    cs->setPlayerNotice_3(1);
    // The newest server goes first: after S1 and then S2, place 1 holds S2, place 2 holds S1 and
    // place 3 is still "-1".
    cs->setServer("S1", "1");
    cs->setServer("S2", "2");
    cs->setFunctionSetBGVolume(30);
    cs->setFunctionSetEffectVolume(60);
    cs->setSkipCG(1);
    cs->setDefaultLanguage(3);
    cs->setNoticeCount(9);
    cs->saveToFile("ClientSetup.xml");

    cs = newRun();
    EXPECT_EQ(cs->getLoginIP(), "1.2.3.4");
    EXPECT_EQ(cs->getLoginPort(), 1234);
    EXPECT_EQ(cs->getEnteredInstance(), 5);
    EXPECT_EQ(cs->getOldUser(), "user");
    EXPECT_EQ(cs->getOldServerID(), "77");
    EXPECT_EQ(cs->getOldPlayerName(), "\xE8\x8B\xB1\xE9\x9B\x84");
    EXPECT_EQ(cs->getSidSavavesk(), "sid$");
    EXPECT_EQ(cs->getOperation_Platform(), 101);
    EXPECT_EQ(cs->getPlayerName_1() + cs->getPlayerName_2() + cs->getPlayerName_3(), "abc");
    EXPECT_EQ(cs->getPlayerNotice_1(), 1);
    EXPECT_EQ(cs->getPlayerNotice_2(), 0);
    EXPECT_EQ(cs->getPlayerNotice_3(), 1);
    EXPECT_EQ(cs->getLastLogin_1(), "S2");
    EXPECT_EQ(cs->getLastLogin_2(), "S1");
    EXPECT_EQ(cs->getLastLoginServer_3(), "-1");
    EXPECT_EQ(cs->getFunctionSetBGVolume(), 30);
    EXPECT_EQ(cs->getFunctionSetEffectVolume(), 60);
    EXPECT_EQ(cs->getSkipCG(), 1);
    EXPECT_EQ(cs->getDefaultLanguage(), 3);
    EXPECT_EQ(cs->getNoticeCount(), 9);

    // The int edges survive; a stored text past them is no int and reads as an absent key.
    cs->setEnteredInstance(2147483647);
    cs->setNoticeCount(-2147483647 - 1);
    cs->saveToFile("ClientSetup.xml");
    cs = newRun();
    EXPECT_EQ(cs->getEnteredInstance(), 2147483647);
    EXPECT_EQ(cs->getNoticeCount(), -2147483647 - 1);
    // The setters take ints, so the oversized texts are put into the store directly. The result
    // differs from the defaults file: there "2147483648" is held at 2147483647, here it gives the
    // initial 0.
    UserDefault::getInstance()->setStringForKey("EnteredInstance", "2147483648");
    UserDefault::getInstance()->setStringForKey("NoticeCount", "-2147483649");
    // newRun() drops the store object, so the texts have to be in the file by then.
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    cs = newRun();
    EXPECT_EQ(cs->getEnteredInstance(), 0);
    EXPECT_EQ(cs->getNoticeCount(), 0);
    // One unreadable key costs that key alone; the other stored settings still load.
    EXPECT_EQ(cs->getLoginPort(), 1234);
}

// Follows the password through both places: the plain XML store must never show it after a save,
// and the protected entry must exist exactly while there is a remembered password.
TEST_F(ClientSetupTest, PasswordOnlyInProtectedStorage) {
    const std::string password = "S3cr3t-pass";
    // An older store that still held the password in clear.
    UserDefault::getInstance()->setStringForKey("OldPassword", password);
    UserDefault::getInstance()->flush();

    auto cs = newRun();
    cs->setOldUser("player1");
    cs->setRememberPassword(1);
    cs->setOldPassword(password);
    cs->saveToFile("ClientSetup.xml");
    std::string plain = readFile(UserDefault::getXMLFilePath());
    // Finding the user name first proves that the file was read and holds this save. On an empty
    // text the two searches for absence below would pass without showing anything.
    ASSERT_NE(plain.find("player1"), std::string::npos);
    EXPECT_EQ(plain.find(password), std::string::npos);
    // The key itself is gone too, so the save removed the old entry rather than blanking its
    // value.
    EXPECT_EQ(plain.find("OldPassword"), std::string::npos);
    std::string stored;
    // Reads the entry past ClientSetup, so a password merely kept in the object's memory would not
    // pass.
    ASSERT_TRUE(support::ProtectedStorage::forWritablePath().get(ClientSetup::kPasswordEntry, stored));
    EXPECT_EQ(stored, password);

    cs = newRun();
    EXPECT_EQ(cs->getOldPassword(), password);

    // Turning the remember box off deletes the stored password at once, before any save.
    cs->setRememberPassword(0);
    EXPECT_FALSE(support::ProtectedStorage::forWritablePath().get(ClientSetup::kPasswordEntry, stored));
    cs->saveToFile("ClientSetup.xml");
    cs = newRun();
    EXPECT_EQ(cs->getOldPassword(), "");

    // Clearing the password deletes it as well.
    cs->setRememberPassword(1);
    cs->setOldPassword(password);
    cs->saveToFile("ClientSetup.xml");
    EXPECT_EQ(newRun()->getOldPassword(), password);
    cs->setOldPassword("");
    EXPECT_FALSE(support::ProtectedStorage::forWritablePath().get(ClientSetup::kPasswordEntry, stored));
    // No saveToFile() stands between clearing the password and this run, so the deletion alone
    // must be enough.
    EXPECT_EQ(newRun()->getOldPassword(), "");
    EXPECT_EQ(readFile(UserDefault::getXMLFilePath()).find(password), std::string::npos);
}

// Three places, newest first. A new key goes to the front and pushes the third one out, a known
// key moves to the front, and the key already in front changes nothing.
TEST_F(ClientSetupTest, RecentServerOrder) {
    auto cs = newRun();
    using Keys = std::vector<std::string>;
    // The steps share one list and depend on their order: 3, 5, 3, 7 leads to (7, 3, 5), and 9
    // then pushes out 5 to give (9, 7, 3).
    struct Step {
        const char* key;
        Keys expected;
    } steps[] = {
        {"3", {"3"}}, {"5", {"5", "3"}}, {"3", {"3", "5"}}, {"7", {"7", "3", "5"}}, {"9", {"9", "7", "3"}},
    };
    for (const auto& s : steps) {
        cs->setServer(std::string("name") + s.key, s.key);
        EXPECT_EQ(recentKeys(*cs), s.expected) << "after " << s.key;
    }
    // Names: a moved entry keeps its stored name except when it comes from the second place.
    cs->setServer("renamed7", "7");  // (9, 7, 3) -> (7, 9, 3), new name
    EXPECT_EQ(recentKeys(*cs), (Keys{"7", "9", "3"}));
    EXPECT_EQ(cs->getLastLogin_1(), "renamed7");
    cs->setServer("renamed3", "3");  // (7, 9, 3) -> (3, 7, 9), stored name
    EXPECT_EQ(recentKeys(*cs), (Keys{"3", "7", "9"}));
    EXPECT_EQ(cs->getLastLogin_1(), "name3");
    EXPECT_EQ(cs->getLastLogin_2(), "renamed7");
    cs->setServer("renamed3", "3");  // already first: nothing changes
    EXPECT_EQ(cs->getLastLogin_1(), "name3");
    cs->setServer("new5", "5");  // dropped 9
    // 5 was pushed out by 9 in the steps above, so it is a new key here and takes the name passed
    // in.
    EXPECT_EQ(recentKeys(*cs), (Keys{"5", "3", "7"}));
    EXPECT_EQ(cs->getLastLogin_1(), "new5");
    // The name travels with its key: 7 has moved from first to third place and still carries
    // "renamed7".
    EXPECT_EQ(cs->getLastLogin_3(), "renamed7");
    EXPECT_FALSE(UserDefault::isXMLFileExist());  // setServer itself does not save
}

// Each of the three slots pairs a player name with a notice number. TYPE_ADD_NAME fills the first
// slot without a name, TYPE_SET_NOTICE writes the number to the first slot with that name, and
// getNoticeInfo() returns the number of the slot named like the current hero, or -1.
TEST_F(ClientSetupTest, NoticeSlots) {
    auto cs = newRun();
    EXPECT_EQ(cs->getNoticeInfo(), -1);  // no hero

    cs->setNoticeInfo(5, "A", ClientSetup::TYPE_ADD_NAME);
    EXPECT_TRUE(UserDefault::isXMLFileExist());  // every change saves
    cs->setNoticeInfo(0, "B", ClientSetup::TYPE_ADD_NAME);
    cs->setNoticeInfo(0, "B", ClientSetup::TYPE_ADD_NAME);  // not looked for: added twice
    cs->setNoticeInfo(0, "C", ClientSetup::TYPE_ADD_NAME);  // all taken: unchanged
    EXPECT_EQ(cs->getPlayerName_1() + cs->getPlayerName_2() + cs->getPlayerName_3(), "ABB");
    // Adding a name ignores the number: the 5 passed along with "A" was not stored.
    EXPECT_EQ(cs->getPlayerNotice_1(), 0);

    cs->setNoticeInfo(1, "B", ClientSetup::TYPE_SET_NOTICE);  // first match only
    EXPECT_EQ(cs->getPlayerNotice_2(), 1);
    EXPECT_EQ(cs->getPlayerNotice_3(), 0);
    auto entered = std::make_unique<testsupport::SessionHero>();
    // This reference points into the object held by entered and must not be used after
    // entered.reset().
    std::string& hero = entered->facts().name;
    hero = "B";
    // "B" is in slots 2 and 3 with notices 1 and 0; the 1 shows that the first match answers.
    EXPECT_EQ(cs->getNoticeInfo(), 1);
    hero = "Z";
    EXPECT_EQ(cs->getNoticeInfo(), -1);
    hero = "";
    EXPECT_EQ(cs->getNoticeInfo(), -1);  // an empty name holds no slot
    entered->facts().name = "B";
    entered.reset();
    EXPECT_EQ(cs->getNoticeInfo(), -1);  // the hero gone, its name is not read

    cs->setNoticeInfo(7, "A", ClientSetup::TYPE_REMOVE_NAME);
    EXPECT_EQ(cs->getPlayerName_1(), "");
    // Removing a name empties it but still writes the number passed in, so the slot is free while
    // its notice is 7.
    EXPECT_EQ(cs->getPlayerNotice_1(), 7);
    cs->setNoticeInfo(1, "nobody", ClientSetup::TYPE_SET_NOTICE);
    cs->setNoticeInfo(1, "B", static_cast<ClientSetup::TYPE>(9));  // unknown type: no change
    EXPECT_EQ(cs->getPlayerNotice_2(), 1);

    // The slots are kept across runs.
    cs = newRun();
    EXPECT_EQ(cs->getPlayerName_2(), "B");
    EXPECT_EQ(cs->getPlayerNotice_2(), 1);
    cs->setNoticeInfo(0, "", ClientSetup::TYPE_CLEAR_ALL);
    cs = newRun();
    EXPECT_EQ(cs->getPlayerName_1() + cs->getPlayerName_2() + cs->getPlayerName_3(), "");
    EXPECT_EQ(cs->getPlayerNotice_1() + cs->getPlayerNotice_2() + cs->getPlayerNotice_3(), 0);
}

// A plain TEST, so the fixture's paths are not set. The other tests here build their own objects
// and leave this shared one alone, which is why its port is still the built-in one.
TEST(ClientSetupGlobal, BuiltOnFirstUse) {
    ClientSetup* a = &g_ClientSetup;
    EXPECT_EQ(a, &ClientSetup::instance());
    EXPECT_EQ(g_ClientSetup.getLoginPort(), 44801);
}

TEST_F(ClientSetupTest, AMissingOrDamagedDefaultsFileIsSaidOnceAndTheBuiltInValuesHold) {
    // The missing file has to come first: later passes write a file that then stays in place. An
    // empty file counts as damaged, and in the unclosed one the readable 1234 must not be taken.
    const char* files[] = {nullptr, "", "<ClientSetup><LoginPort>1234</LoginPort>", "\x01\x02 not xml"};
    for (const char* text : files) {
        SCOPED_TRACE(text ? text : "(missing)");
        if (text) {
            ASSERT_TRUE(writeFile(tmp.file("res/ClientSetup.xml"), text));
        }
        // Created before newRun(), since the message is logged during loading, and anew in each
        // pass, so that the count starts from zero.
        testsupport::SystemLogCatcher sys;
        auto cs = newRun();
        EXPECT_EQ(cs->getLoginPort(), 44801);
        EXPECT_EQ(sys.count("ClientSetup.xml is missing or damaged"), 1);
    }
    // A good file says nothing.
    writeDefaults({{"LoginPort", "1234"}});
    testsupport::SystemLogCatcher sys;
    EXPECT_EQ(newRun()->getLoginPort(), 1234);
    EXPECT_EQ(sys.total(), 0);
}

}  // namespace
