// A mistake in a content source fails its step with "<file>:<line>: <message>".
#include <gtest/gtest.h>

#include "ContentTool.h"
#include "support/TempDir.h"

using contenttest::tool;

namespace {

// One mistake to provoke: a subcommand of the tool, a source for it, and what the tool must print.
// The text is a bare pointer, so a source built at run time needs a string that outlives the array
// of cases.
struct Case {
    // Passed to the tool as its first argument; it decides which rules the source is checked
    // against.
    const char* command;
    const char* text;  // the source; its mistake is on line `line`
    int line;
    // A fragment looked for anywhere in the output, so the wording around it can change without
    // breaking the case.
    const char* message;
};

// The first five lines of a map source, eight rows of eight letters. The only '#' is the first
// letter of the last row, which makes (0,7) the one blocked cell. Adding or removing a line here
// moves each object below it and so the line numbers expected of the cases that use mapWith.
const char* const kMapHead =
    "{\"id\": 3, \"res\": \"m3\", \"minimap\": \"m3\",\n"
    " \"legend\": {\".\": {\"walk\": \"open\", \"color\": [1, 2, 3]},\n"
    "            \"#\": {\"walk\": \"blocked\", \"color\": [4, 5, 6]}},\n"
    " \"rows\": [\"........\", \"........\", \"........\", \"........\",\n"
    "          \"........\", \"........\", \"........\", \"#.......\"],\n";

std::string mapWith(const std::string& objects) {
    return std::string(kMapHead) + " \"objects\": [\n" + objects + "]}\n";
}

}  // namespace

// Runs each source through the tool by itself. The checks on the output are EXPECTs, so one wrong
// message does not hide the results of the cases after it.
TEST(ContentErrors, EachMistakeNamesItsFileAndLine) {
    const std::string blockedObject = mapWith(
        "  {\"kind\": \"npc\", \"id\": 1, \"x\": 1, \"y\": 1},\n"
        "  {\"kind\": \"npc\", \"id\": 2, \"x\": 0, \"y\": 7}\n");
    const std::string unknownKind = mapWith("\n  {\"kind\": \"dragon\", \"id\": 1, \"x\": 1, \"y\": 1}\n");
    const Case cases[] = {
        {"table",
         "{\"tables\": [\n  {\"name\": \"t\", \"columns\": [\"a\"],\n   \"rows\": [[1],\n     [1, 2]]}]}\n",
         4, "a row has 2 cells for 1 columns"},
        {"table", "{\"tables\": [\n  {\"name\": \"t\", \"columns\": [\"a\"],\n   \"rows\": [[1.5]]}]}\n", 3,
         "neither a 32-bit integer nor a text"},
        {"table",
         "{\"tables\": [\n  {\"name\": \"t\", \"columns\": [\"a\"],\n\n   \"rows\": [[\"x^y\"]]}]}\n", 4,
         "holds '^'"},
        {"table", "{\"tables\": [\n  {\"name\": \"t\",\n   \"columns\": [\"a\"],,\n   \"rows\": []}]}\n", 3,
         "not valid JSON"},
        {"table", "{\"group\": \"other\",\n \"tables\": []}\n", 1, "must be named like its file"},
        {"texts", "{\"texts\": {\n  \"1\": \"one\",\n  \"2\": \"\"}}\n", 3, "text 2 is empty"},
        {"texts", "{\"texts\": {\n  \"x\": \"one\"}}\n", 2, "is not a text number"},
        {"texts", "{\"texts\": {\"1\": \"one\"},\n \"language\": \"../x\"}\n", 2, "is a language word"},
        {"map", "{\"id\": 3,\n \"res\": \"../m3\", \"minimap\": \"m3\"}\n", 2, "must be a plain file name"},
        {"tasks", "{\"tasks\": [\n  {\"id\": 1, \"name\": \"a\"},\n  {\"id\": 1, \"name\": \"b\"}]}\n", 3,
         "quest 1 is given twice"},
        {"map", blockedObject.c_str(), 8, "cell (0,7) is blocked"},
        {"map", unknownKind.c_str(), 8, "unknown object kind \"dragon\""},
        {"map",
         "{\"id\": 3, \"res\": \"m3\", \"minimap\": \"m3\",\n \"legend\": {\".\": {\"walk\": \"open\", "
         "\"color\": [1, 2, 3]}},\n"
         " \"rows\": [\"........\",\n  \".......\"]}\n",
         4, "row of 7 cells"},
        {"map",
         "{\"id\": 3, \"res\": \"m3\", \"minimap\": \"m3\",\n \"legend\": {\".\": {\"walk\": \"open\", "
         "\"color\": [1, 2, 3]}},\n"
         " \"rows\": [\"...x....\"]}\n",
         3, "letter 'x' is not in the legend"},
        {"settings", "{\"settings\": {\n  \"SkipCG\": 1,\n  \"OldPassword\": \"secret\"}}\n", 3,
         "a password is never shipped"},
        {"settings", "{\"settings\": {\n  \"SkipCG\": 1.5}}\n", 2, "must be a text or an integer"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/npc/n9\",\n   \"shape\": \"cloud\", \"color\": [1, 2, "
         "3]}]}\n",
         3, "unknown shape \"cloud\""},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"../n9\", \"shape\": \"figure\", \"color\": [1, 2, 3]}]}\n", 2,
         "starts with \"Sprite/\""},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/otherSFX1/otherSFX1\", \"shape\": \"portal\",\n"
         "   \"color\": [1, 2, 3], \"anims\": 5,\n   \"blank\": [[1, 2], [4, 5]]}]}\n",
         4, "list of [from, to] animations below"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\",\n"
         "   \"color\": [1, 2, 3], \"width\": 140, \"height\": 32, \"anims\": 3,\n"
         "   \"words\": {\"1\": \"Ok\", \"5\": \"Far\"}}]}\n",
         4, "name an animation below"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\",\n"
         "   \"color\": [1, 2, 3], \"width\": 40,\n   \"words\": {\"1\": \"Wolfbane\"}}]}\n",
         4, "a title that fits its band"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/npc/n9\", \"shape\": \"figure\", \"color\": [1, 2, 3],\n"
         "   \"words\": {\"1\": \"Wolfbane\"}}]}\n",
         3, "is a plaque's"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/monster/m9\", \"shape\": \"beast\", \"color\": [1, 2, 3],\n"
         "   \"hair\": [4, 5, 6]}]}\n",
         3, "only a figure has \"hair\""},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/npc/n9\", \"shape\": \"figure\", \"color\": [1, 2, 3],\n"
         "   \"hair\": [4, 5, 6], \"hairStyle\": \"curly\"}]}\n",
         3, "\"hairStyle\" is \"long\" or \"short\""},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/npc/n9\", \"shape\": \"figure\", \"color\": [1, 2, 3],\n"
         "   \"hairStyle\": \"short\"}]}\n",
         3, "with a \"hair\" colour"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\",\n"
         "   \"color\": [1, 2, 3], \"width\": 140, \"height\": 32, \"anims\": 3,\n"
         "   \"emblems\": {\"left\": 38, \"top\": -43, \"size\": 48,\n"
         "     \"marks\": {\"1\": \"wolf\", \"2\": \"Pathfinder\"}}}]}\n",
         5, "or a roman numeral"},
        {"sprite",
         "{\"sprites\": [\n  {\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\",\n"
         "   \"color\": [1, 2, 3], \"width\": 140, \"height\": 32, \"anims\": 3,\n"
         "   \"words\": {\"1\": \"Ok\"},\n"
         "   \"emblems\": {\"left\": 38, \"top\": -43, \"size\": 48, \"marks\": {\"1\": \"I\"}}}]}\n",
         5, "that no plaque's words take"},
        {"sprite",
         "{\"sprites\": [{\"name\": \"Sprite/object/e\", \"shape\": \"face\", \"color\": [1, 2, 3],\n"
         "  \"anims\": 10,\n  \"badges\": {\"first\": 8, \"count\": 3, \"label\": \"V\", \"color\": [1, 2, "
         "3]}}]}\n",
         3, "up to the last animation"},
        {"sprite",
         "{\"sprites\": [{\"name\": \"Sprite/object/e\", \"shape\": \"face\", \"color\": [1, 2, 3],\n"
         "  \"badges\": {\"first\": 1, \"count\": 3,\n   \"label\": \"Q\", \"color\": [1, 2, 3]}}]}\n",
         3, "made of the letter V"},
        {"sound", "{\"sounds\": [\n  {\"path\": \"../Music/x.spd\", \"voices\": []}]}\n", 2,
         "no relative path ending in .spd"},
        {"sound",
         "{\"sounds\": [{\"path\": \"Music/x.spd\",\n  \"voices\": [{\"notes\": [\n    [440, 1, 2, "
         "3]]}]}]}\n",
         3, "a note is [hz, beats] or [hz, beats, toHz]"},
        {"sound",
         "{\"sounds\": [{\"path\": \"Music/x.spd\", \"voices\": [{\"notes\": [[440, 1]]}]},\n"
         "  {\"path\": \"Music/x.spd\", \"voices\": [{\"notes\": [[440, 1]]}]}]}\n",
         2, "Music/x.spd is made twice"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no output of an earlier one can affect the next.
        testsupport::TempDir dir;
        // The name matters to the table cases: the group "other" is refused because the file is
        // called t, while the other table sources give no group and get as far as their own
        // mistake.
        const std::string src = dir.file("t.json");
        ASSERT_TRUE(testsupport::writeFile(src, c.text));
        contenttest::Run r = tool({c.command, "--out", dir.file("out"), src});
        // 1 stands for a mistake in the source; a wrong command line gives 2, so a mistyped
        // command in a case fails here.
        EXPECT_EQ(r.status, 1) << c.text;
        const std::string where = src + ":" + std::to_string(c.line) + ": ";
        // rfind with position 0 matches only at the very start, so this is a prefix test: nothing
        // may be printed before the place of the mistake.
        EXPECT_EQ(r.output.rfind(where, 0), 0u) << "expected " << where << "\ngot " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// The update source has a test of its own because it needs a second file beside it and a second
// output folder.
TEST(ContentErrors, UpdateSourceMistakes) {
    testsupport::TempDir dir;
    // A valid text source under the name the patch case refers to. It has a text 1, so changing
    // that text to "" is the only mistake left to report.
    const std::string texts = dir.file("texts.json");
    ASSERT_TRUE(testsupport::writeFile(texts, "{\"texts\": {\"1\": \"one\"}}"));
    auto update = [&](const std::string& local, const std::string& patch) {
        return "{\"app\": {\"version\": \"100\"},\n"
               " \"local\": {\"base\": \"3.0\", \"resources\": \"1.0\", \"resPath\": \"res\", "
               "\"hasCopyRes\": \"no\",\n" +
               local +
               "},\n"
               " \"server\": {\"baseUrl\": \"http://h\", \"loginIp\": \"h\", \"loginPort\": \"1\", "
               "\"noticeTitle\": \"t\",\n"
               "            \"noticeMessage\": \"m\", \"notices\": [\"n\"]},\n"
               " \"patches\": [\n" +
               patch + "]}\n";
    };
    const std::string goodUrl = "  \"versionUrl\": \"http://h/tolvane_android_ResourceVersion.xml\"";
    const struct {
        // Owns its text, unlike Case: update() returns a temporary, and a pointer into it would
        // dangle once the array is built.
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {update("  \"versionUrl\": \"http://h/version.xml\"", ""), 3,
         "must end in tolvane_android_ResourceVersion.xml"},
        {update(goodUrl,
                "  {\"from\": \"1.0\", \"to\": \"1.1\", \"file\": \"p.pkg\",\n   \"texts\": [{\"source\": "
                "\"texts.json\", \"changes\": {\"1\": \"\"}}]}"),
         8, "text 1 is empty"},
        {update(goodUrl,
                "  {\"from\": \"1.0\", \"to\": \"1.1\", \"file\": \"../p.pkg\", \"files\": [{\"path\": "
                "\"a\", \"text\": \"b\"}]}"),
         7, "one plain name"},
        {update(goodUrl,
                "  {\"from\": \"1.0\", \"to\": \"1.1\", \"file\": \"p.pkg\",\n   \"files\": [{\"path\": "
                "\"../a\", \"text\": \"b\"}]}"),
         8, "not a relative path inside the resources"},
        {update(goodUrl, "  {\"from\": \"1.0\", \"to\": \"1.1\", \"file\": \"p.pkg\"}"), 7,
         "at least one file"},
    };
    // The cases share one folder because texts.json has to stay beside the source; update.json is
    // written again under the same name for each.
    for (const auto& c : cases) {
        const std::string src = dir.file("update.json");
        ASSERT_TRUE(testsupport::writeFile(src, c.text));
        contenttest::Run r =
            tool({"update", "--out", dir.file("assets"), "--update-out", dir.file("update"), src});
        EXPECT_EQ(r.status, 1) << c.text;
        const std::string where = src + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(r.output.rfind(where, 0), 0u) << "expected " << where << "\ngot " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Tells the two failure codes apart: 2 for a command line the tool cannot use, 1 for a source it
// cannot take.
TEST(ContentErrors, UsageAndMissingSource) {
    testsupport::TempDir dir;
    EXPECT_EQ(tool({}).status, 2);
    // The output folder and a source are both given, so the unknown command is what earns the 2.
    EXPECT_EQ(tool({"paint", "--out", dir.path(), "x.json"}).status, 2);
    EXPECT_EQ(tool({"table", "x.json"}).status, 2);  // no --out
    // The command line is complete here and only the file is absent, so the status is 1.
    contenttest::Run r = tool({"table", "--out", dir.path(), dir.file("missing.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(dir.file("missing.json") + ":1: cannot read"), std::string::npos) << r.output;
}
