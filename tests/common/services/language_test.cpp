/*
 * Checks how the game's language is found, chosen and switched, using small pool files written to
 * a temporary resource root. A language counts as enabled only if all four of its pools are there;
 * SetupLanguage takes the preferred or the first enabled one, and the start-up choice or
 * ChangeLanguage may then replace it. Two of the pools are reached through hooks, which here just
 * note that they were called, while the data strings and UI texts are really loaded and name their
 * language. Language, hooks, texts and file root are global, so the fixture resets them around
 * each test.
 */
#include "common/base/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogLines.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/LocaledDataStr.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace {

// The order of the entries matters: it shows which reloads ran and where a failing one stopped.
std::vector<std::string> g_reloads;
bool reloadUI() {
    return g_reloads.push_back("ui"), true;
}
bool reloadTask() {
    return g_reloads.push_back("task"), true;
}
// Leaves the same mark as reloadUI but reports failure, so a test can see that it was called and
// that nothing followed.
bool reloadUIFails() {
    return g_reloads.push_back("ui"), false;
}

// What the data strings and the UI texts of a language hold: one text naming the language.
std::string poolText(Language lang) {
    // The default language has an empty word, so its text is just "pool-", while LT_CHT gives
    // "pool-cht".
    return std::string("pool-") + GetLanguageTypeString(lang);
}

// The four pool files of a language (the first `pools` of them): the data strings (lengths of
// four bytes, least significant first) and the UI texts (ended by '^') with poolText, the
// others a placeholder byte, as only the hooks read them here.
bool writePools(testsupport::TempDir& dir, Language lang, int pools) {
    const std::string text = poolText(lang);
    std::string data(4, '\0');
    // One byte is enough for these short texts: "pool-kor" has 8 characters, stored as 08 00 00
    // 00.
    data[0] = static_cast<char>(text.size());
    data += text;
    // Pools are written in the order of their enumeration, so a count of 3 leaves out the last
    // one, the task table.
    for (int p = 0; p < pools; ++p) {
        const auto pool = static_cast<LocaledPool>(p);
        const std::string bytes = pool == LP_DATA_STRINGS ? data : pool == LP_UI_TEXTS ? text + "^" : "x";
        if (!testsupport::writeFile(dir.file(GetLocaledPoolFile(pool, lang)), bytes)) return false;
    }
    return true;
}

// A resource root holding the pool files of the given languages.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetupLanguage acts only while no language is set, so one left from an earlier test would
        // make it do nothing.
        ResetLanguage();
        g_reloads.clear();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        // Only the reload hooks are replaced; without availability hooks, the pool files decide
        // whether a language is enabled.
        LanguageHooks pools;
        pools.uiStringsReload = reloadUI;
        pools.taskReload = reloadTask;
        language::setHooks(pools);
    }
    void TearDown() override {
        language::setHooks(LanguageHooks());
        ResetLanguage();
        CText::Instance()->Uninit();
        // Drops the resource root, which would otherwise still point to this test's temporary
        // directory.
        eng::FileUtils::destroyInstance();
    }
    // A failed write marks the test as failed but returns only from this helper; the calling test
    // carries on.
    void addPools(Language lang, int pools = LP_POOL_MAX) { ASSERT_TRUE(writePools(dir, lang, pools)); }

    testsupport::TempDir dir;
};

TEST_F(LanguageTest, PoolFileNames) {
    EXPECT_EQ(GetLocaledPoolFile(LP_UI_STRINGS, LT_CHS), "UI/UI_utf8str.bin");
    EXPECT_EQ(GetLocaledPoolFile(LP_DATA_STRINGS, LT_CHS), "Data/Data_utf8str.bin");
    EXPECT_EQ(GetLocaledPoolFile(LP_UI_TEXTS, LT_CHS), "Data/Config/gameUTF8.text");
    EXPECT_EQ(GetLocaledPoolFile(LP_TASK, LT_CHS), "Data/task.bin");
    EXPECT_EQ(GetLocaledPoolFile(LP_UI_STRINGS, LT_CHT), "UI/UI_utf8str_cht.bin");
    EXPECT_EQ(GetLocaledPoolFile(LP_DATA_STRINGS, LT_KOR), "Data/Data_utf8str_kor.bin");
    EXPECT_EQ(GetLocaledPoolFile(LP_UI_TEXTS, LT_VN), "Data/Config/gameUTF8_vn.text");
    EXPECT_EQ(GetLocaledPoolFile(LP_TASK, LT_YHZ), "Data/task_yhz.bin");
    // A number outside the languages gets the plain name, the same as the default language.
    EXPECT_EQ(GetLocaledPoolFile(LP_TASK, 9), "Data/task.bin");
}

TEST_F(LanguageTest, WordsBothWays) {
    const char* words[] = {"", "cht", "kor", "vn", "yhz"};
    for (int i = 0; i < LT_MAX; ++i) EXPECT_STREQ(GetLanguageTypeString(i), words[i]);
    EXPECT_STREQ(GetLanguageTypeString(-1), "");
    EXPECT_STREQ(GetLanguageTypeString(LT_MAX), "");

    // Case does not matter, but the whole word must match: "KOR" is accepted and "chtx" is not.
    // Anything unknown, empty or null becomes the default language.
    struct Case {
        const char* text;
        Language expected;
    } cases[] = {{"cht", LT_CHT}, {"KOR", LT_KOR}, {"Vn", LT_VN},     {"yhz", LT_YHZ},
                 {"en", LT_CHS},  {"", LT_CHS},    {nullptr, LT_CHS}, {"chtx", LT_CHS}};
    for (const auto& c : cases)
        EXPECT_EQ(GetLanguageTypeFromString(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST_F(LanguageTest, StartUpChoice) {
    struct Case {
        const char* what;
        std::vector<Language> built;
        // In these cases the setting is one more than the language's own number, with 0 for no
        // setting: 1 is chs, 2 cht, 3 kor, 4 vn. An unknown setting, or one whose language is
        // absent, leaves chs where that is built.
        int defaultLanguage;
        Language expected;
        // True where chs, cht, kor or vn is the only language built: it is then taken whatever the
        // setting says, and its pools are loaded at once. In the other cases the language is set
        // without a reload.
        bool reloaded;
    } cases[] = {
        {"cht only, whatever the setting", {LT_CHT}, 3, LT_CHT, true},
        {"cht only, no setting", {LT_CHT}, 0, LT_CHT, true},
        {"chs only", {LT_CHS}, 3, LT_CHS, true},
        {"kor only", {LT_KOR}, 0, LT_KOR, true},
        {"vn only", {LT_VN}, 0, LT_VN, true},
        {"chs and kor, setting kor", {LT_CHS, LT_KOR}, 3, LT_KOR, false},
        {"chs and kor, no setting", {LT_CHS, LT_KOR}, 0, LT_CHS, false},
        {"chs and kor, setting chs", {LT_CHS, LT_KOR}, 1, LT_CHS, false},
        {"chs and cht, setting cht", {LT_CHS, LT_CHT}, 2, LT_CHT, false},
        {"chs and kor, setting cht (absent)", {LT_CHS, LT_KOR}, 2, LT_CHS, false},
        {"chs and kor, setting out of range", {LT_CHS, LT_KOR}, 7, LT_CHS, false},
        {"yhz only: chs asked but absent", {LT_YHZ}, 0, LT_YHZ, false},
        {"kor and vn, setting vn", {LT_KOR, LT_VN}, 4, LT_VN, false},
        {"nothing built", {}, 0, LT_NONE, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own root, so no pool file of an earlier case can enable a language.
        testsupport::TempDir build;
        eng::FileUtils::getInstance()->setResourceRoot(build.path());
        for (Language l : c.built) ASSERT_TRUE(writePools(build, l, LP_POOL_MAX));
        ResetLanguage();
        g_reloads.clear();
        // Gives the start-up choice something to fall back on. With yhz alone, this sets yhz; the
        // choice then asks for chs, is refused, and yhz stays.
        SetupLanguage(-1);
        ChooseStartupLanguage(c.defaultLanguage);
        EXPECT_EQ(GetCurrentLanguage(), c.expected) << c.what;
        std::vector<std::string> expectedReloads;
        if (c.reloaded) expectedReloads = {"ui"};  // the task table waits for LoadTask
        EXPECT_EQ(g_reloads, expectedReloads) << c.what;
        // A reload brings the language's own data strings and texts.
        if (c.reloaded) {
            EXPECT_EQ(CText::GetText(0), poolText(c.expected)) << c.what;
            EXPECT_EQ(*_GetLocaledDataStr(), std::vector<std::string>{poolText(c.expected)}) << c.what;
        }
    }
}

TEST_F(LanguageTest, StartUpChoiceReadsTheSetting) {
    addPools(LT_CHS);
    addPools(LT_KOR);
    // The setup object is shared by the whole program. The checks up to the restoring line do not
    // return on failure, so the old value is put back in any case.
    int saved = g_ClientSetup.getDefaultLanguage();
    g_ClientSetup.setDefaultLanguage(3);
    SetupLanguage(-1);
    ChooseStartupLanguageFromSettings();
    EXPECT_EQ(GetCurrentLanguage(), LT_KOR);
    g_ClientSetup.setDefaultLanguage(saved);
}

TEST_F(LanguageTest, IncompleteLanguageIsNotEnabled) {
    addPools(LT_CHS);
    addPools(LT_CHT, 3);  // no task table
    EXPECT_TRUE(IsLanguageEnable(LT_CHS));
    EXPECT_FALSE(IsLanguageEnable(LT_CHT));
    EXPECT_FALSE(IsLanguageEnable(static_cast<Language>(-1)));
    EXPECT_FALSE(IsLanguageEnable(LT_MAX));
    bool flags[LT_MAX];
    EXPECT_EQ(GetSupportedLanguages(flags), 1);
    EXPECT_TRUE(flags[LT_CHS]);
    EXPECT_FALSE(flags[LT_CHT]);
    // The partly installed cht does not count, so chs is still the only language.
    EXPECT_TRUE(IsCHSOnly());
    EXPECT_FALSE(IsCHTOnly());
    // A refused change returns false before any pool is reloaded.
    EXPECT_FALSE(ChangeLanguage(LT_CHT, true));
    EXPECT_TRUE(g_reloads.empty());
}

std::vector<int> g_tested;
bool uiMissing(Language) {
    return g_tested.push_back(LP_UI_STRINGS), false;
}
bool uiPresent(Language) {
    return g_tested.push_back(LP_UI_STRINGS), true;
}
bool taskPresent(Language) {
    return g_tested.push_back(LP_TASK), true;
}

TEST_F(LanguageTest, AvailabilityStopsAtTheFirstMissingPool) {
    // Starts from the hooks now in place, so the fixture's reload hooks stay set beside the
    // availability ones.
    LanguageHooks pools = language::hooks();
    pools.uiStringsAvailable = uiMissing;
    pools.taskAvailable = taskPresent;
    language::setHooks(pools);
    g_tested.clear();
    EXPECT_FALSE(IsLanguageEnable(LT_CHS));
    EXPECT_EQ(g_tested, (std::vector<int>{LP_UI_STRINGS}));  // UI strings come first
    // No data strings file: the quest table, the last pool, is never asked.
    pools.uiStringsAvailable = uiPresent;
    language::setHooks(pools);
    g_tested.clear();
    EXPECT_FALSE(IsLanguageEnable(LT_CHS));
    EXPECT_EQ(g_tested, (std::vector<int>{LP_UI_STRINGS}));
    addPools(LT_CHS);
    g_tested.clear();
    EXPECT_TRUE(IsLanguageEnable(LT_CHS));
    // Between these two, the data strings and UI texts were found as files; only the hooked pools
    // leave a mark.
    EXPECT_EQ(g_tested, (std::vector<int>{LP_UI_STRINGS, LP_TASK}));
}

TEST_F(LanguageTest, SetupOnceAndPreferred) {
    addPools(LT_CHS);
    addPools(LT_KOR);
    SetupLanguage(LT_KOR);
    EXPECT_EQ(GetCurrentLanguage(), LT_KOR);
    SetupLanguage(LT_CHS);  // a second call does nothing
    EXPECT_EQ(GetCurrentLanguage(), LT_KOR);

    // One is a real language without files, the other no language at all; both end at the first
    // enabled one.
    for (int preferred : {static_cast<int>(LT_VN), 17}) {
        // Without this the next setup would be ignored as a repeated call.
        ResetLanguage();
        SetupLanguage(preferred);  // not available: the first enabled one
        EXPECT_EQ(GetCurrentLanguage(), LT_CHS) << preferred;
    }
}

TEST_F(LanguageTest, SetupLogsItsChoice) {
    // Compares only the end of a line, as the log puts its own prefix before the text.
    auto endsWith = [](const std::string& line, const std::string& text) {
        return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
    };
    auto none = logLinesOf([] { SetupLanguage(LT_KOR); });
    ASSERT_EQ(none.size(), 2u);
    EXPECT_TRUE(endsWith(none[0], "\tSetup language failed! no language file found!")) << none[0];
    EXPECT_TRUE(endsWith(none[1], "\tSetup language failed!")) << none[1];
    EXPECT_EQ(GetCurrentLanguage(), LT_NONE);

    addPools(LT_CHT);
    // No reset is needed here: the failed setup left the language unset, so this call still counts
    // as the first.
    auto cht = logLinesOf([] { SetupLanguage(-1); });
    ASSERT_EQ(cht.size(), 1u);
    EXPECT_TRUE(endsWith(cht[0], "\tSetup language: cht")) << cht[0];
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with "[I]".
    EXPECT_EQ(cht[0].rfind("[I]", 0), 0u);
}

TEST_F(LanguageTest, ChangeWithReload) {
    addPools(LT_CHS);
    addPools(LT_CHT);
    SetupLanguage(-1);
    // Without a reload only the current language changes; the hooks are not called and the loaded
    // texts stay as they were.
    EXPECT_TRUE(ChangeLanguage(LT_CHT, false));
    EXPECT_TRUE(g_reloads.empty());
    EXPECT_TRUE(ChangeLanguage(LT_CHS, true));
    EXPECT_EQ(g_reloads, (std::vector<std::string>{"ui"}));
    EXPECT_EQ(*_GetLocaledDataStr(), std::vector<std::string>{poolText(LT_CHS)});
    EXPECT_EQ(CText::GetText(0), poolText(LT_CHS));

    // A failing reload stops the rest: the data strings (first) are the new language's, the UI
    // texts (after the UI strings) still the old one's; the language is switched all the same.
    g_reloads.clear();
    LanguageHooks pools = language::hooks();
    pools.uiStringsReload = reloadUIFails;
    language::setHooks(pools);
    // False means that the reload failed, not that the old language is still in force.
    EXPECT_FALSE(ChangeLanguage(LT_CHT, true));
    EXPECT_EQ(GetCurrentLanguage(), LT_CHT);
    EXPECT_EQ(g_reloads, (std::vector<std::string>{"ui"}));
    EXPECT_EQ(*_GetLocaledDataStr(), std::vector<std::string>{poolText(LT_CHT)});
    EXPECT_EQ(CText::GetText(0), poolText(LT_CHS));
}

TEST_F(LanguageTest, TaskTableLoadsOncePerRun) {
    EXPECT_FALSE(IsTaskLoaded());
    LoadTask();
    LoadTask();
    EXPECT_TRUE(IsTaskLoaded());
    // The second LoadTask finds the table loaded and does not call the hook again.
    EXPECT_EQ(g_reloads, (std::vector<std::string>{"task"}));
}

TEST_F(LanguageTest, PathVariants) {
    struct Case {
        // A pointer to the function under test, so one table can cover all three. The first puts
        // the language word after the first directory, the font one after the last directory, and
        // _fixPathEx at the end of the path, adding the slashes. A path without any slash is left
        // alone by all three.
        std::string (*fix)(const std::string&);
        const char* path;
        const char* withCht;
    } cases[] = {
        {_fixPathByLanguage, "Origin/mask.png", "Origin/cht/mask.png"},
        {_fixPathByLanguage, "Icon/ItemIcon/1.png", "Icon/cht/ItemIcon/1.png"},
        {_fixPathByLanguage, "ImageCenter/Loading.bui", "ImageCenter/cht/Loading.bui"},
        {_fixPathByLanguage, "mask.png", "mask.png"},
        {_fixFontPathByLanguage, "Font/ms_font.fnt", "Font/cht/ms_font.fnt"},
        {_fixFontPathByLanguage, "Font/a/1.fnt", "Font/a/cht/1.fnt"},
        {_fixFontPathByLanguage, "ms_font.fnt", "ms_font.fnt"},
        {_fixPathEx, "Sprite/object/", "Sprite/object/cht/"},
        {_fixPathEx, "Sprite/object", "Sprite/object/cht/"},
        {_fixPathEx, "Sprite", "Sprite"},
    };
    // Unset and the default language: every path stays as it is.
    for (const auto& c : cases) EXPECT_EQ(c.fix(c.path), c.path) << c.path;
    addPools(LT_CHS);
    addPools(LT_CHT);
    SetupLanguage(-1);
    for (const auto& c : cases) EXPECT_EQ(c.fix(c.path), c.path) << c.path;
    // No reload is asked for, since the path functions depend only on which language is current.
    ASSERT_TRUE(ChangeLanguage(LT_CHT, false));
    for (const auto& c : cases) EXPECT_EQ(c.fix(c.path), c.withCht) << c.path;
}

}  // namespace
