/*
 * Checks the two string pools, first by parsing bytes in memory and then through files in the
 * fixture's directory. Data strings are records with a length in front, so they may be empty; UI
 * texts end at a '^' and hold at least one byte. The file tests follow the path from a language to
 * its file names, to the loaded pool, and to what a language change replaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "common/CText.h"
#include "common/LocaledDataStr.h"
#include "common/services/LogLines.h"

namespace {

using PoolTest = TableFixture;

// Returns the strings even when the parse fails, so a test can check what was kept before the
// fault; ok is optional.
std::vector<std::string> parseData(const std::string& bytes, bool* ok = nullptr) {
    std::vector<std::string> out;
    bool r = ParseLocaledDataStr(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    if (ok) *ok = r;
    return out;
}

std::vector<std::string> parseTexts(const std::string& bytes) {
    std::vector<std::string> out;
    CText::Parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    return out;
}

std::string lengthOf(int32_t v) {
    std::string s;
    tw::appendInt(s, v);
    return s;
}

// The record of length 4 reads as "ab" because text ends at a zero byte, yet all four bytes are
// consumed, or the next length would be read from the wrong place. Zero and negative lengths give
// empty strings and keep their position in the pool.
TEST(DataStringPool, RecordsIncludingEmptyOnes) {
    bool ok = false;
    auto s = parseData(tw::encodeDataStringPool({"one", "", "three"}) + lengthOf(-0) + lengthOf(4) +
                           std::string("ab\0c", 4) + lengthOf(-1) + lengthOf(-0x7fffffff) +
                           tw::encodeDataStringPool({"last"}),
                       &ok);
    EXPECT_TRUE(ok);
    // A negative length has no text bytes: the next record starts right after it.
    EXPECT_EQ(s, (std::vector<std::string>{"one", "", "three", "", "ab", "", "", "last"}));
}

TEST(DataStringPool, BadLengthStopsTheRead) {
    const std::string good = tw::encodeDataStringPool({"a", "b"});
    const std::string cases[] = {
        lengthOf(100) + "short",     // past the end
        lengthOf(0x7fffffff) + "x",  // huge
        std::string("\x03\x00", 2),  // a cut length field
    };
    // A valid record follows each bad length. It must not turn up, since the reader has no way to
    // find the next record once a length is wrong.
    for (const auto& tail : cases) {
        bool ok = true;
        EXPECT_EQ(parseData(good + tail + tw::encodeDataStringPool({"never"}), &ok),
                  (std::vector<std::string>{"a", "b"}));
        EXPECT_FALSE(ok);
    }
}

// The first byte of a text is taken as content even if it is '^'. In "A^^B^" the first '^' ends
// "A", the second starts the next text and the third ends it, giving "^B". An overlong text is cut
// to kMaxTextLength, and reading goes on after its '^'.
TEST(TextPool, TextsAreAtLeastOneByte) {
    struct Case {
        std::string bytes;
        std::vector<std::string> texts;
    } cases[] = {
        {"A^^B^", {"A", "^B"}},
        {"^x^", {"^x"}},
        {"A^B", {"A"}},  // the last text has no '^'
        {"", {}},
        {"^", {}},
        {std::string("ab\0c^d^", 7), {"ab", "d"}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTexts(c.bytes), c.texts) << c.bytes;
    auto longText = parseTexts(std::string(3000, 'x') + "^y^");
    ASSERT_EQ(longText.size(), 2u);
    EXPECT_EQ(longText[0].size(), CText::kMaxTextLength);
    EXPECT_EQ(longText[1], "y");
}

// An empty text would leave a lone '^' that the parser takes as the start of the next text, and a
// '^' inside a text would split it. A leading '^' survives the round trip.
TEST(TextPool, WriterRefusesTextsThePoolCannotHold) {
    std::string out, error;
    EXPECT_FALSE(tw::encodeTextPool({"ok", ""}, out, &error));
    EXPECT_FALSE(tw::encodeTextPool({"a^b"}, out, &error));
    EXPECT_TRUE(tw::encodeTextPool({"^lead", "x"}, out, &error));
    EXPECT_EQ(parseTexts(out), (std::vector<std::string>{"^lead", "x"}));
}

TEST_F(PoolTest, FileNamesFollowTheLanguage) {
    EXPECT_EQ(_GetLocaledDataStrPath(LT_CHS), dir.path() + "/Data/Data_utf8str.bin");
    EXPECT_EQ(_GetLocaledDataStrPath(LT_CHT), dir.path() + "/Data/Data_utf8str_cht.bin");
    EXPECT_EQ(_GetLocaledTextPath(LT_CHS), dir.path() + "/Data/Config/gameUTF8.text");
    EXPECT_EQ(_GetLocaledTextPath(LT_YHZ), dir.path() + "/Data/Config/gameUTF8_yhz.text");
    // Each language gets just one of its two files, which shows that the checks look at their own
    // pool and not at the language as a whole.
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "kor", {"x"}));
    ASSERT_TRUE(tw::writeTextPool(dir.path(), "vn", {"x"}));
    EXPECT_TRUE(_IsLanguageEnable_LocaledDataStr(LT_KOR));
    EXPECT_FALSE(_IsLanguageEnable_LocaledDataStr(LT_VN));
    EXPECT_TRUE(_IsLanguageEnable_LocaledText(LT_VN));
    EXPECT_FALSE(_IsLanguageEnable_LocaledText(LT_KOR));
}

TEST_F(PoolTest, UiTextsOfTheCurrentLanguage) {
    ASSERT_TRUE(tw::writeTextPool(dir.path(), "", {"zero", "one", "two"}));
    CText pool;
    EXPECT_EQ(pool.text(0), " ");  // not loaded
    ASSERT_TRUE(pool.Init());
    struct {
        int n;
        const char* text;
    } cases[] = {{0, "zero"}, {2, "two"}, {3, " "}, {-1, " "}, {1 << 30, " "}};
    for (auto c : cases) EXPECT_EQ(pool.text(c.n), c.text) << c.n;
    ASSERT_TRUE(pool.Init());  // appends a second copy
    EXPECT_EQ(pool.getCount(), 6);
    EXPECT_EQ(pool.text(5), "two");
    // Both the count and the texts held limit a read: raising the count to 100 adds no texts, and
    // lowering it to 1 hides text 1 although it is still held.
    pool.setCount(100);  // the count as set; numbers past the texts held still read as a blank
    EXPECT_EQ(pool.getCount(), 100);
    EXPECT_EQ(pool.text(5), "two");
    EXPECT_EQ(pool.text(6), " ");
    EXPECT_EQ(pool.text(99), " ");
    pool.setCount(1);
    EXPECT_EQ(pool.text(1), " ");
    pool.Uninit();
    EXPECT_EQ(pool.getCount(), 0);
    EXPECT_EQ(pool.text(0), " ");
}

// A cut pool file keeps the strings before the cut, and the pool writes no line about it.
TEST_F(PoolTest, ACutDataStringFileKeepsTheStringsBeforeTheCutAndLogsNothing) {
    ASSERT_TRUE(testsupport::writeFile(_GetLocaledDataStrPath(GetCurrentLanguage()),
                                       tw::encodeDataStringPool({"a", "b"}) + lengthOf(100) + "short"));
    const std::vector<std::string> lines = logLinesOf([] { _ReloadLocaledDataStr(); });
    EXPECT_EQ(*_GetLocaledDataStr(), (std::vector<std::string>{"a", "b"}));
    // The streamed lines.front() is evaluated only when the check fails, so it never touches an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(PoolTest, MissingUiTextFileChangesNothing) {
    CText pool;
    EXPECT_FALSE(pool.Init());
    EXPECT_EQ(pool.getCount(), 0);
}

TEST_F(PoolTest, ChangingLanguageReloadsThePoolsButNotCachedGroups) {
    for (const char* word : {"", "cht"}) {
        const std::string w = word;
        ASSERT_TRUE(
            tw::writeDataStringPool(dir.path(), w, {"names", "id", "name", w.empty() ? "Sword" : "Jian"}));
        ASSERT_TRUE(tw::writeTextPool(dir.path(), w, {w.empty() ? "Hello" : "Nei hou"}));
        ASSERT_TRUE(
            tw::writeFile(dir.path() + "/" + GetLocaledPoolFile(LP_UI_STRINGS, w.empty() ? 0 : 1), "x"));
        ASSERT_TRUE(tw::writeFile(dir.path() + "/" + GetLocaledPoolFile(LP_TASK, w.empty() ? 0 : 1), "x"));
    }
    // One row with id 1 and name key 4. String 4 is "3" in the string file, which is pool position
    // 3: "Sword" or "Jian", depending on the language at load time.
    std::string bin;
    tw::appendBinTable(bin, 1, 2, 1, {2, 3}, {1, 4});
    writeRaw("names", tw::encodeStrFile({"0", "1", "2", "3"}, true), bin);
    writeRaw("names2", tw::encodeStrFile({"0", "1", "2", "3"}, true), bin);

    // The two pools of this module answer for themselves; the others are the files written here.
    language::setHooks(LanguageHooks());
    ASSERT_TRUE(ChangeLanguage(LT_CHS, true));
    TTableGroup* before = BinTable::GetTalbeGroup("names");
    EXPECT_EQ(before->GetTable("names")->GetFieldString(1, "name"), "Sword");
    EXPECT_EQ(CText::GetText(0), "Hello");

    ASSERT_TRUE(ChangeLanguage(LT_CHT, true));
    EXPECT_EQ(CText::GetText(0), "Nei hou");
    EXPECT_EQ((*_GetLocaledDataStr())[3], "Jian");
    // The cached group had its positions replaced by texts when it was loaded, so it keeps
    // "Sword". "names2" has the same content but is loaded after the change and gets "Jian".
    EXPECT_EQ(BinTable::GetTalbeGroup("names")->GetTable("names")->GetFieldString(1, "name"), "Sword");
    EXPECT_EQ(BinTable::GetTalbeGroup("names2")->GetTable("names")->GetFieldString(1, "name"), "Jian");
    language::setHooks(LanguageHooks());
}

}  // namespace
