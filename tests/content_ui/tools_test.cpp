// Mistakes in content sources stop the build with the file and the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace {

// Runs a command; its status and what it wrote to stderr.
int run(const std::string& command, std::string& errors) {
    errors.clear();
    FILE* p = popen((command + " 2>&1 >/dev/null").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) errors += buf;
    return pclose(p);
}

struct Case {
    const char* what;
    const char* source;
    const char* expected;  // "<line>: <start of the message>"
};

TEST(ContentTools, ImagegenReportsTheLineOfAMistake) {
    const Case cases[] = {
        {"syntax", "{\"kind\": \"pictures\",\n \"pictures\": [\n  {\"file\": \"a.png\" \"width\": 4}\n]}\n",
         ":3: "},
        {"unknown shape",
         "{\"kind\": \"pictures\", \"pictures\": [\n {\"file\": \"a.png\", \"width\": 4, \"height\": 4,\n  "
         "\"draw\": [\n   {\"shape\": \"star\"}]}]}\n",
         ":4: unknown shape \"star\""},
        {"bad colour",
         "{\"kind\": \"pictures\", \"pictures\": [{\"file\": \"a.png\", \"width\": 4, \"height\": 4, "
         "\"draw\": [\n {\"shape\": \"rect\",\n  \"color\": \"red\"}]}]}\n",
         ":3: bad colour \"red\""},
        {"nine outside",
         "{\"kind\": \"pack\", \"file\": \"P\", \"frames\": [\n {\"name\": \"b.png\", \"width\": 8, "
         "\"height\": 8,\n  \"nine\": [2, 2, 9, 6]}]}\n",
         ":3: \"nine\" must be a centre inside the frame"},
        {"unknown member",
         "{\"kind\": \"font\", \"file\": \"F/a.fnt\", \"atlas\": \"a.png\",\n \"face\": \"DejaVuSans.ttf\", "
         "\"size\": 12,\n \"colour\": 1}\n",
         ":3: unknown member \"colour\""},
        {"duplicate frame",
         "{\"kind\": \"pack\", \"file\": \"P\", \"frames\": [\n {\"name\": \"b.png\", \"width\": 8, "
         "\"height\": 8},\n {\"name\": \"ui/b.png\", \"width\": 8, \"height\": 8}]}\n",
         ":3: a second frame named \"b\""},
    };
    testsupport::TempDir tmp;
    for (const Case& c : cases) {
        const std::string src = tmp.path() + "/source.json";
        ASSERT_TRUE(testsupport::writeFile(src, c.source));
        std::string errors;
        const int status = run(std::string(IMAGEGEN) + " " + src + " " + tmp.path() + "/out", errors);
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(errors.find(src + c.expected), std::string::npos) << c.what << ": " << errors;
    }
}

TEST(ContentTools, UiwriterReportsTheLineOfAMistakeInAPanel) {
    const Case cases[] = {
        {"unknown member",
         "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"a\", \"w\": 1, \"h\": 1},\n {\"name\": \"b\", "
         "\"w\": 1, \"h\": 1, \"colour\": 1}]}\n",
         ":3: unknown widget member 'colour'"},
        {"second name",
         "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"a\", \"w\": 1, \"h\": 1},\n {\"name\": \"a\", "
         "\"w\": 1, \"h\": 1}]}\n",
         ":3: a second widget named 'a' (first on line 2)"},
        {"missing string",
         "{\"kind\": \"panel\", \"widgets\": [\n\n {\"name\": \"a\", \"w\": 1, \"h\": 1, \"text\": "
         "\"@nothing\"}]}\n",
         ":3: no string 'nothing'"},
        {"text outside the strings",
         "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"a\", \"w\": 1, \"h\": 1},\n {\"name\": \"b\", "
         "\"w\": 1, \"h\": 1, \"text\": \"Close\"}]}\n",
         ":3: the text 'Close' is no entry of the strings file"},
        {"image without extension",
         "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"a\", \"w\": 1, \"h\": 1,\n  \"image\": "
         "\"btn\"}]}\n",
         ":3: an image name carries its extension"},
        {"syntax", "{\"kind\": \"panel\",\n \"widgets\": [\n {\"name\": \"a\" \"w\": 1}]}\n", ":3: expected"},
    };
    testsupport::TempDir tmp;
    const std::string strings = tmp.path() + "/strings.json";
    ASSERT_TRUE(testsupport::writeFile(strings, "{\"kind\": \"strings\", \"strings\": {\"ok\": \"OK\"}}\n"));
    for (const Case& c : cases) {
        const std::string src = tmp.path() + "/panel.json";
        ASSERT_TRUE(testsupport::writeFile(src, c.source));
        std::string errors;
        const int status =
            run(std::string(PYTHON3) + " " + TOLVANE_SOURCE_DIR + "/tools/uiwriter/uiwriter.py panel " + src +
                    " " + tmp.path() + "/out.ui --strings " + strings,
                errors);
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(errors.find(src + c.expected), std::string::npos) << c.what << ": " << errors;
    }
}

}  // namespace
