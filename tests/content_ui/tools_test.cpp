// Mistakes in content sources stop the build with the file and the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// The content check of the build: a tree that is whole passes, and each kind of gap planted in
// it (a text the code asks for, a file a layout, a table or the code names, a label too narrow
// for its text) fails with its own line.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // A font where every letter advances 10 and a line is 23 high.
        std::string fnt =
            "info face=\"DejaVuSans\" size=20\ncommon lineHeight=23 base=19 scaleW=64 scaleH=64 pages=1\n";
        for (int c = 32; c < 127; ++c)
            fnt += "char id=" + std::to_string(c) +
                   " x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0\n";
        write("assets/Font/ms_font.fnt", fnt);
        write("assets/Music/click.spd", "x");
        write("assets/Origin/panel.pvr.ccz", "x");
        write("assets/Icon/ItemIcon/i1.pvr.ccz", "x");
        write("src/game/A.cpp", "void f() { CText::GetText(36); play(\"Music/click.spd\"); }\n");
        write("content/data/texts/ui_texts.json", "{\"texts\": {\"36\": \"Notice\"}}\n");
        write("content/ui/strings/UI_utf8str.json",
              "{\"kind\": \"strings\", \"strings\": {\"empty\": \"\", \"ok\": \"OK\", \"long\": \"A long "
              "caption\"}}\n");
        write("content/data/tables/item.json",
              "{\"group\": \"item\", \"tables\": [{\"name\": \"item\", \"columns\": [\"id\", \"icon\"],\n"
              " \"rows\": [[1, \"i1.png\"]]}]}\n");
        layout("\"text\": \"@ok\", \"w\": 100", "panel.png");
    }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(testsupport::writeFile(m_tmp.path() + "/" + name, text));
    }
    // NPC 1 "Ann" <Elder> and NPC 2 "Bo" <Smith>.
    void twoNpcs() {
        write("content/data/tables/npc.json",
              "{\"group\": \"npc\", \"tables\": [{\"name\": \"npc\", \"columns\": [\"id\", \"name\", "
              "\"title\"],\n \"rows\": [[1, \"Ann\", \"Elder\"], [2, \"Bo\", \"Smith\"]]}]}\n");
    }
    // The plaque sheet: 140 x 32 plaques, animation 50 reading "Wolfbane".
    void plaqueSheet() {
        write("content/sprites/s.json",
              "{\"sprites\": [{\"name\": \"Sprite/otherSFX/otherSFX\", \"width\": 140, \"height\": 32, "
              "\"words\": {\"50\": \"Wolfbane\"}}]}\n");
    }
    // A layout of one widget: its name and the rest of its record.
    void panel(const char* file, const char* widget, const std::string& rest) {
        write(std::string("content/ui/layouts/") + file,
              std::string("{\"kind\": \"panel\", \"widgets\": [{\"name\": \"") + widget + "\", " + rest +
                  "}]}\n");
    }
    void layout(const std::string& textAndWidth, const std::string& image) {
        write("content/ui/layouts/P.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"back\", \"w\": 10, \"h\": 10, "
              "\"image\": \"" +
                  image + "\"},\n {\"name\": \"ok\", \"type\": \"button\", \"h\": 40, " + textAndWidth +
                  "}]}\n");
    }
    // Three buttons "<name>1" to "<name>3" with the long caption, side by side or one above the
    // other, under a back on the layout's second line.
    void buttonRow(const std::string& name, const char* const (&images)[3], const char* const (&scales)[3],
                   bool column) {
        std::string text =
            "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"back\", \"w\": 10, \"h\": 10, "
            "\"image\": \"panel.png\"}";
        for (int i = 0; i < 3; ++i) {
            const int x = column ? 0 : 210 * i, y = column ? 50 * i : 0;
            text += ",\n {\"name\": \"" + name + std::to_string(i + 1) +
                    "\", \"type\": \"button\", \"x\": " + std::to_string(x) +
                    ", \"y\": " + std::to_string(y) + ", \"w\": 200, \"h\": 40, \"image\": \"" + images[i] +
                    "\", \"text\": \"@long\", \"scale\": " + scales[i] + "}";
        }
        write("content/ui/layouts/P.json", text + "]}\n");
    }
    int check(std::string& errors) {
        return run(std::string(PYTHON3) + " " + TOLVANE_SOURCE_DIR +
                       "/tools/content/check_content.py --source " + m_tmp.path() + " --assets " +
                       m_tmp.path() + "/assets",
                   errors);
    }
    // The check passes when `expected` is empty, else fails with that text among its faults.
    void expectCheck(const std::string& expected, const std::string& what) {
        std::string errors;
        const int status = check(errors);
        if (expected.empty()) {
            EXPECT_EQ(status, 0) << what << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << what;
            EXPECT_NE(errors.find(expected), std::string::npos) << what << ": " << errors;
        }
    }
    // A source planted in the tree: the check fails with each expected line, or passes when
    // there is none; the file goes again afterwards.
    struct Plant {
        const char* what;
        const char* file;
        const char* source;
        std::vector<std::string> expected;  // empty: the tree still passes
    };
    template <size_t N>
    void expectPlants(const Plant (&plants)[N]) {
        for (const Plant& p : plants) {
            write(p.file, p.source);
            std::string errors;
            const int status = check(errors);
            if (p.expected.empty())
                EXPECT_EQ(status, 0) << p.what << ": " << errors;
            else
                EXPECT_NE(status, 0) << p.what;
            for (const std::string& e : p.expected)
                EXPECT_NE(errors.find(e), std::string::npos) << p.what << ": " << errors;
            ASSERT_EQ(std::remove((m_tmp.path() + "/" + p.file).c_str()), 0);
        }
    }
    testsupport::TempDir m_tmp;
};

TEST_F(ContentCheck, AWholeTreePasses) {
    std::string errors;
    EXPECT_EQ(check(errors), 0) << errors;
}

TEST_F(ContentCheck, ATextTheCodeAsksForWithoutItsWordsFails) {
    write("src/game/B.cpp",
          "constexpr int kCaption = 1124;\nstd::string c() { return CText::GetText(kCaption); }\n");
    std::string errors;
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("src/game/B.cpp:2: text 1124 is asked for"), std::string::npos) << errors;
}

// The ways the code reaches a text besides a literal argument: each planted without its text
// fails at the call, with every number it can ask for.
TEST_F(ContentCheck, TextsAskedForThroughWrappersTablesAndOffsetsAreFound) {
    const Plant plants[] = {
        {"a call in another call's argument",
         "src/game/C.cpp",
         "void f() {\n  tip(CText::GetText(1185));\n}\n",
         {"src/game/C.cpp:2: text 1185 is asked for"}},
        {"a wrapper defined in a source file and declared in a header",
         "src/gameui/M/Sell.cpp",
         "#include \"Parts.h\"\nvoid onSell() {\n  showFloatingTip(202);\n}\n",
         {"src/gameui/M/Sell.cpp:3: text 202 is asked for"}},
        {"a const table indexed by the result",
         "src/game/D.cpp",
         "void r(int code) {\n  static const int texts[3] = {36, 203, 204};\n  tip(texts[code]);\n}\n",
         {"src/game/D.cpp:3: text 203 is asked for", "src/game/D.cpp:3: text 204 is asked for"}},
        {"the table of the same name nearest above, handed to a helper",
         "src/game/E.cpp",
         "void a(int c) {\n  static const int kTexts[] = {36, 36};\n  tip(pick(c, kTexts));\n}\n"
         "void b(int c) {\n  static const int kTexts[] = {36, 309};\n  tip(pick(c, kTexts));\n}\n",
         {"src/game/E.cpp:7: text 309 is asked for"}},
        {"a base plus a guarded code",
         "src/game/F.cpp",
         "void r(int code) {\n  if (code >= 1 && code <= 2) tip(35 + code);\n}\n",
         {"src/game/F.cpp:2: text 37 is asked for"}},
        {"a base minus a guarded code",
         "src/game/F.cpp",
         "void r(int code) {\n  if (code >= -2 && code <= -1) tip(1615 - code);\n}\n",
         {"src/game/F.cpp:2: text 1616 is asked for", "src/game/F.cpp:2: text 1617 is asked for"}},
        {"a base plus the case labels above",
         "src/game/G.cpp",
         "void r(int code) {\n  switch (code) {\n    case 1:\n    case 3:\n      tip(1729 + code);\n  }\n}\n",
         {"src/game/G.cpp:5: text 1730 is asked for", "src/game/G.cpp:5: text 1732 is asked for"}},
        {"a base minus a code that the others leave early",
         "src/game/G.cpp",
         "void r(int code) {\n  if (code > -1 || code < -2) return;\n  show(CText::GetText(741 - "
         "code));\n}\n",
         {"src/game/G.cpp:3: text 742 is asked for", "src/game/G.cpp:3: text 743 is asked for"}},
        {"a base plus the case labels above, inside another call",
         "src/game/G.cpp",
         "void r(int code) {\n  switch (code) {\n    case 0:\n    case 2:\n"
         "      box(CText::GetText(36), CText::GetText(1869 + code));\n  }\n}\n",
         {"src/game/G.cpp:5: text 1869 is asked for", "src/game/G.cpp:5: text 1871 is asked for"}},
        {"a base plus a loop's index",
         "src/game/H.cpp",
         "void r() {\n  for (int i = 0; i < 3; ++i) add(CText::GetText(191 + i));\n}\n",
         {"src/game/H.cpp:2: text 191 is asked for", "src/game/H.cpp:2: text 193 is asked for"}},
        {"a function whose returns are the texts, its result kept or handed on",
         "src/game/J.cpp",
         "int beginText(int r) {\n  switch (r) {\n    case 0:\n      return 708;\n    case 1:\n    case 2:\n"
         "      return 708 + r;\n  }\n  return 0;\n}\nint talkText(int r) {\n"
         "  return r >= -2 && r <= -1 ? 1864 - r : 0;\n}\n"
         "void on(int r) {\n  if (const int t = beginText(r)) tip(t);\n  tip(talkText(r));\n}\n",
         {"src/game/J.cpp:15: text 708 is asked for", "src/game/J.cpp:15: text 710 is asked for",
          "src/game/J.cpp:16: text 1865 is asked for", "src/game/J.cpp:16: text 1866 is asked for"}},
        {"a choice of two texts kept in a local first",
         "src/game/L.cpp",
         "void buy(int button) {\n  const int question = button == 1 ? 36 : 3322;\n"
         "  box(CText::GetText(36), CText::GetText(question));\n}\n",
         {"src/game/L.cpp:3: text 3322 is asked for"}},
        {"a function that computes its result is no list of texts",
         "src/game/J.cpp",
         "int count(int r) {\n  if (r > 3) return 1;\n  return r * 2;\n}\nvoid on(int r) {\n  "
         "tip(count(r));\n}\n",
         {}},
        {"a table of structs, looped over or indexed",
         "src/game/K.cpp",
         "void on(int r) {\n  static const struct {\n    int code;\n    const char* colour;\n    int text;\n"
         "  } kTips[] = {{-1, \"<C=1,2,3>\", 2201}, {-2, \"\", 36}};\n"
         "  for (const auto& t : kTips)\n    if (t.code == r) tip(t.text);\n}\n"
         "struct Stage {\n  int text;\n  const char* format;\n};\n"
         "std::string s(int i) {\n  static const Stage stages[2] = {{36, \"%s\"}, {1977, \"%s\"}};\n"
         "  return CText::GetText(stages[i].text);\n}\n",
         {"src/game/K.cpp:8: text 2201 is asked for", "src/game/K.cpp:16: text 1977 is asked for"}},
        {"a code without a range shown, or with the guard of another function",
         "src/game/I.cpp",
         "bool ok(int code) {\n  return code >= 1 && code <= 2;\n}\nvoid r(int code) {\n  tip(500 + "
         "code);\n}\n",
         {}},
    };
    write("src/game/Tip.h",
          "inline void tip(int n) { MessageTips::instance()->showMessageTips(CText::GetText(n)); }\n");
    write("src/gameui/M/Parts.h", "void showFloatingTip(int text);\n");
    write("src/gameui/M/M.cpp",
          "#include \"gameui/M/Parts.h\"\nvoid showFloatingTip(int text) {\n  "
          "MessageTips::instance()->showMessageTips(CText::GetText(text));\n}\n");
    expectPlants(plants);
}

// Texts the code keeps for a later look-up rather than passing them on at once: a help button's
// tag (its popup shows the text of that number), a table of texts by result code, a table of
// structs' text members and a named text constant. A help button with a popup of its own, the
// codes of a pair table and a constant that only holds a size ask for no text.
TEST_F(ContentCheck, TextsKeptForALaterLookUpAreFound) {
    const Plant plants[] = {
        {"a help button's tag",
         "src/game/L.cpp",
         "void b(UI* root) {\n  if (UI* help = root->findUI(\"help1\")) {\n"
         "    help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);\n"
         "    help->setTag(2301);\n  }\n}\n",
         {"src/game/L.cpp:4: text 2301 is asked for"}},
        {"a help tag bound with its popup, through a constant",
         "src/game/L.cpp",
         "constexpr int kHelpText = 2302;\nvoid b(UI* root) {\n"
         "  panelroot::bindTagged(root, \"help1\", &SetHelpDesc, kHelpText, TEventType_TouchBegan);\n}\n",
         {"text 2302 is asked for"}},
        {"the texts of a table of texts by code",
         "src/game/L.cpp",
         "int failText(int code) {\n  static const int kTexts[][2] = {{-1, 36}, {-2, 2303}, {14, 2304}};\n"
         "  for (const auto& row : kTexts)\n    if (row[0] == code) return row[1];\n  return 0;\n}\n",
         {"text 2303 is asked for", "text 2304 is asked for"}},
        {"the text members of a table of structs",
         "src/game/L.cpp",
         "struct Row {\n  int kind, descText;\n};\nconstexpr Row kRows[] = {{1, 2305}, {2, 36}};\n",
         {"src/game/L.cpp:4: text 2305 is asked for"}},
        {"a help button with a popup of its own, a size and a pair table's codes",
         "src/game/L.cpp",
         "constexpr int kTextSize = 2306;\nvoid b(UI* help) {\n  help->setEvent(0, &openOwnHelp, nullptr);\n"
         "  help->setTag(2307);\n}\nconstexpr int kCodeTexts[][2] = {{2308, 36}};\n",
         {}},
    };
    expectPlants(plants);
}

// A floating tip is one line as wide as its holder: a text shown through a tip call that needs
// more fails, its "%s" filled with the widest map name.
TEST_F(ContentCheck, ATipTextLongerThanTheTipsLineFails) {
    write("content/ui/layouts/MessageTipsUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Massagetips1\", \"w\": 200, \"h\": 44}]}\n");
    write("content/data/tables/mapsetting.json",
          "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
          "\"name\"],\n"
          " \"rows\": [[1, \"Vale\"], [2, \"Long Hollow\"]]}]}\n");
    write("src/game/T.cpp",
          "void f() {\n  MessageTips::instance()->showMessageTips(CText::GetText(900));\n"
          "  box(CText::GetText(901));\n}\n");
    // 23 + 12 a letter after the first: 14 letters need 179, 16 need 203.
    const std::pair<const char*, const char*> cases[] = {
        {"Fourteen lette", ""},
        {"Sixteen letters!", "text 900 \"Sixteen letters!\" is shown as a floating tip"},
        {"Off to %s.", "text 900 \"Off to Long Hollow.\" is shown as a floating tip"},
        {"Short\\nlines here", ""},
    };
    for (const auto& [words, expected] : cases) {
        write("content/data/texts/ui_texts.json",
              std::string("{\"texts\": {\"36\": \"Notice\", \"900\": \"") + words +
                  "\", \"901\": \"A box text is not a tip at all\"}}\n");
        expectCheck(expected, words);
    }
}

// A floating tip's root rises from 3/5 of the height less 20 to 4/5 less 20 (y up) and its
// holder hangs from it; the name of a hero centred on the screen ends 115 over the middle (269
// on a 768-high screen, 205 on a 640-high one, y down) with the plaques' 78 over it. The holder
// must pass under that column all the way, on both screens.
TEST_F(ContentCheck, TheFloatingTipPassesUnderACentredHerosName) {
    write("content/server/devserver.json", "{\"presetCharacters\": [{\"name\": \"Corinna\"}]}\n");
    const std::pair<int, const char*> cases[] = {
        {424, ""},
        // Stops at 251.6 on the 768-high screen, over the name; clear at 226 on the 640-high one.
        {398,
         "on a 1024 x 768 screen the floating tip's Massagetips1 (from y 251 to 449 on its way) lies over"},
        {300, "on a 1138 x 640 screen the floating tip's Massagetips1"},
    };
    for (const auto& [y, expected] : cases) {
        write("content/ui/layouts/MessageTipsUI.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Massagetips1\", \"x\": 100, \"y\": " +
                  std::to_string(y) + ", \"w\": 760, \"h\": 44}]}\n");
        expectCheck(expected, "holder at y " + std::to_string(y));
    }
}

TEST_F(ContentCheck, AFileNamedButNotProducedFails) {
    layout("\"text\": \"@ok\", \"w\": 100", "nothing.png");
    write("content/data/tables/item.json",
          "{\"group\": \"item\", \"tables\": [{\"name\": \"item\", \"columns\": [\"id\", \"icon\"],\n"
          " \"rows\": [[1, \"i2.png\"]]}]}\n");
    write("src/game/C.cpp", "void g() { play(\"Music/boss.spd\"); }\n");
    std::string errors;
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("P.json:2: widget back names the picture nothing.png"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("item.json:2: table item, column icon names i2.png"), std::string::npos) << errors;
    EXPECT_NE(errors.find("src/game/C.cpp:1: the code names Music/boss.spd"), std::string::npos) << errors;
}

TEST_F(ContentCheck, ALabelTooNarrowForItsTextFails) {
    // "A long caption": 23 + 13 advances of 12 (10 at the text scale 1.2) = 179 before its last letter.
    layout("\"text\": \"@long\", \"w\": 170", "panel.png");
    std::string errors;
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("P.json:3: ok \"A long caption\" breaks inside its box"), std::string::npos)
        << errors;
    layout("\"text\": \"@long\", \"w\": 180", "panel.png");
    EXPECT_EQ(check(errors), 0) << errors;
    // The layout file keeps a text scale in tenths: 0.86 is drawn at 0.9 (23 + 130 * 1.08 = 163.4
    // against 160), 0.84 at 0.8 (147.8).
    layout("\"text\": \"@long\", \"w\": 160, \"scale\": 0.86", "panel.png");
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("ok \"A long caption\" breaks inside its box"), std::string::npos) << errors;
    layout("\"text\": \"@long\", \"w\": 160, \"scale\": 0.84", "panel.png");
    EXPECT_EQ(check(errors), 0) << errors;
    // A button as tall as three lines still draws its caption on one line.
    write(
        "content/ui/layouts/P.json",
        "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"ok\", \"type\": \"button\", \"w\": 170, \"h\": 80, "
        "\"image\": \"panel.png\", \"text\": \"@long\"}]}\n");
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("ok \"A long caption\" breaks inside its box"), std::string::npos) << errors;
}

// A label two lines high wraps its text, filling each line as far as it fits: each line must end at
// a space or at a line-break tag, never inside a word.
TEST_F(ContentCheck, ALayoutTextOfSeveralLinesBreaksAtASpace) {
    // "A long caption" in a box 130 wide: "A long cap" (23 + 9 advances of 12 = 131) no longer
    // fits, so the line breaks after "A long ca", inside the word.
    auto label = [&](const std::string& type, const std::string& text, int w) {
        write("content/ui/strings/UI_utf8str.json",
              "{\"kind\": \"strings\", \"strings\": {\"empty\": \"\", \"ok\": \"OK\", \"long\": \"" + text +
                  "\"}}\n");
        write("content/ui/layouts/P.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"info\", \"type\": \"" + type +
                  "\", \"w\": " + std::to_string(w) + ", \"h\": 60, \"text\": \"@long\"}]}\n");
    };
    std::string errors;
    for (const char* type : {"text", "plain"}) {
        label(type, "A long caption", 130);
        EXPECT_NE(check(errors), 0) << type;
        EXPECT_NE(errors.find("P.json:2: info \"A long caption\" breaks inside a word after \"A long ca\""),
                  std::string::npos)
            << errors;
        // Broken at its space by the tag, each line fits.
        label(type, "A long<L>caption", 130);
        EXPECT_EQ(check(errors), 0) << errors;
    }
    // Wide enough for "A long " (95) but not for "A long c" (107), the line breaks at the space.
    label("text", "A long caption", 100);
    EXPECT_EQ(check(errors), 0) << errors;
    // Wide enough for "A long" (83) but not for "A long " (95): the line breaks before the space,
    // which then begins the next line.
    label("text", "A long caption", 90);
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("P.json:2: info \"A long caption\" breaks before a space after \"A long\", so its "
                          "next line begins with a space: the box is 90 wide"),
              std::string::npos)
        << errors;
}

TEST_F(ContentCheck, ASelectionFrameOverACellLeavesItsIconInSight) {
    // Two cell backgrounds of a pack: an opaque one and a see-through frame.
    write("content/ui/images/pack_cells.json",
          "{\"kind\": \"pack\", \"file\": \"Cells\", \"frames\": [\n"
          " {\"name\": \"Item.png\", \"width\": 80, \"height\": 80, \"draw\": [{\"shape\": \"rect\", "
          "\"x\": 0, \"y\": 0, \"w\": 80, \"h\": 80, \"color\": \"#1a2132\"}]},\n"
          " {\"name\": \"select_frame.png\", \"width\": 48, \"height\": 48, \"draw\": [{\"shape\": "
          "\"rect\", \"x\": 1, \"y\": 1, \"w\": 46, \"h\": 46, \"color\": \"#00000000\", \"border\": 4, "
          "\"borderColor\": \"#ffd040\"}]}]}\n");
    write("assets/Origin/Item.pvr.ccz", "x");
    write("assets/Origin/select_frame.pvr.ccz", "x");
    auto list = [&](const std::string& back, const std::string& frame) {
        write("content/ui/layouts/P.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"back\", \"w\": 80, \"h\": 80, "
              "\"image\": \"" +
                  back +
                  "\"},\n {\"name\": \"PetHead1\", \"w\": 68, \"h\": 60, \"image\": \"panel.png\"},\n"
                  " {\"name\": \"ItemSelect1\", \"w\": 76, \"h\": 68, \"image\": \"" +
                  frame + "\"}]}\n");
    };
    std::string errors;
    list("panel.png", "Item.png");
    EXPECT_NE(check(errors), 0);
    EXPECT_NE(errors.find("P.json:4: selection frame ItemSelect1 draws Item.png"), std::string::npos)
        << errors;
    list("panel.png", "select_frame.png");
    EXPECT_EQ(check(errors), 0) << errors;
    // Drawn after its row's background of its own size only, an opaque frame hides nothing.
    write("content/ui/layouts/P.json",
          "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"back\", \"w\": 76, \"h\": 68, "
          "\"image\": \"panel.png\"},\n {\"name\": \"ItemSelect1\", \"w\": 76, \"h\": 68, \"image\": "
          "\"Item.png\"}]}\n");
    EXPECT_EQ(check(errors), 0) << errors;
}

// A full-screen window's back must reach every edge of every landscape screen: laid out 640 high
// it leaves the top and bottom bands of a 4:3 screen (768 design units high) bare. That holds for
// a frame, a cover and a drawn backdrop alike; a backdrop is drawn at its box's size, as a picture
// stretched to the box would lose its shape.
TEST_F(ContentCheck, AFullScreenBackCoversEveryScreen) {
    write(
        "content/ui/images/pack_frames.json",
        "{\"kind\": \"pack\", \"file\": \"Frames\", \"frames\": [\n"
        " {\"name\": \"box_panel.png\", \"width\": 96, \"height\": 96, \"nine\": [22, 22, 74, 74], "
        "\"draw\": []},\n"
        " {\"name\": \"cover.png\", \"width\": 8, \"height\": 8, \"draw\": [{\"shape\": \"rect\", \"x\": 0, "
        "\"y\": 0, \"w\": 8, \"h\": 8, \"color\": \"#000000b0\"}]},\n"
        " {\"name\": \"null.png\", \"width\": 4, \"height\": 4, \"draw\": []}]}\n");
    write("content/ui/images/pictures_backs.json",
          "{\"kind\": \"pictures\", \"pictures\": [\n"
          " {\"file\": \"Origin/wen/narrow.wen\", \"width\": 1140, \"height\": 640, \"draw\": [{\"shape\": "
          "\"rect\", \"x\": 0, \"y\": 0, \"w\": 1140, \"h\": 640, \"color\": \"#203040\"}]},\n"
          " {\"file\": \"Origin/wen/wide.wen\", \"width\": 1500, \"height\": 768, \"draw\": [{\"shape\": "
          "\"rect\", \"x\": 0, \"y\": 0, \"w\": 1500, \"h\": 768, \"color\": \"#203040\"}]}]}\n");
    for (const char* file : {"Origin/box_panel.pvr.ccz", "Origin/cover.pvr.ccz", "Origin/null.pvr.ccz",
                             "Origin/wen/narrow.wen", "Origin/wen/wide.wen"})
        write(std::string("assets/") + file, "x");
    const struct {
        const char* back;      // the back widget's members
        const char* flags;     // the panel's flags, empty for the default
        const char* expected;  // empty: passes
    } cases[] = {
        {"\"x\": -90, \"y\": 0, \"w\": 1140, \"h\": 640, \"image\": \"box_panel.png\"", "",
         "P.json:2: the full-screen back back leaves the edges of a 960 x 768 screen bare (it spans "
         "-90..1050 x 64..704"},
        // Tall enough for 4:3 but too narrow for 21:9.
        {"\"x\": -90, \"y\": -64, \"w\": 1140, \"h\": 768, \"image\": \"box_panel.png\"", "",
         "leaves the edges of a 1494 x 640 screen bare"},
        {"\"x\": -270, \"y\": -64, \"w\": 1500, \"h\": 768, \"image\": \"box_panel.png\"", "", ""},
        {"\"x\": -270, \"y\": -64, \"w\": 1500, \"h\": 768, \"image\": \"box_panel.png\"",
         "\"flags\": [\"center\"], ", ""},
        // A drawn backdrop and a dimming cover are held to the same edges.
        {"\"x\": -90, \"y\": 0, \"w\": 1140, \"h\": 640, \"image\": \"narrow.png\"", "",
         "the full-screen back back leaves the edges of a 960 x 768 screen bare"},
        {"\"x\": -270, \"y\": -64, \"w\": 1500, \"h\": 768, \"image\": \"wide.png\"", "", ""},
        {"\"x\": -90, \"y\": 0, \"w\": 1140, \"h\": 640, \"image\": \"cover.png\"", "",
         "the full-screen back back leaves the edges of a 960 x 768 screen bare"},
        {"\"x\": -270, \"y\": -64, \"w\": 1500, \"h\": 768, \"image\": \"cover.png\"", "", ""},
        // A backdrop stretched over the screen would lose its shape.
        {"\"x\": -270, \"y\": -64, \"w\": 1500, \"h\": 768, \"image\": \"narrow.png\"", "",
         "P.json:2: the full-screen back back stretches the 1140 x 640 picture narrow.png to 1500 x 768"},
        // A picture that draws nothing only takes touches, and a root at an edge is no full-screen
        // window.
        {"\"x\": -90, \"y\": 0, \"w\": 1140, \"h\": 640, \"image\": \"null.png\"", "", ""},
        {"\"x\": -90, \"y\": 0, \"w\": 1140, \"h\": 640, \"image\": \"box_panel.png\"",
         "\"flags\": [\"bottom\"], ", ""},
        // A window smaller than the screen.
        {"\"x\": 100, \"y\": 60, \"w\": 760, \"h\": 520, \"image\": \"box_panel.png\"", "", ""},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/P.json", std::string("{\"kind\": \"panel\", ") + c.flags +
                                               "\"widgets\": [\n {\"name\": \"back\", " + c.back + "}]}\n");
        expectCheck(c.expected, c.back);
    }
}

// A nine-patch frame stretches its middle rows only: a band drawn from its top edge down into the
// middle grows with the widget, and a tall panel shows it as an empty strip under its top edge.
TEST_F(ContentCheck, APanelKeepsItsFramesBandsInsideTheFixedEdges) {
    write("assets/Origin/band.pvr.ccz", "x");
    const struct {
        const char* band;      // the frame's second shape: its y and h
        const char* widget;    // the widget's members
        const char* expected;  // empty: passes
    } cases[] = {
        // 5..33 reaches 11 rows into the middle 22..74; 392 high stretches those to 73.
        {"\"y\": 5, \"h\": 28", "\"w\": 215, \"h\": 392",
         "P.json:2: back, 392 high, stretches the band that band.png draws across its edge from 11 to 73 "
         "pixels"},
        {"\"y\": 5, \"h\": 16", "\"w\": 215, \"h\": 392", ""},
        // Across the bottom edge as well.
        {"\"y\": 60, \"h\": 30", "\"w\": 215, \"h\": 392", "from 14 to 93 pixels"},
        // At its own height, or stretched a little, the band stays as drawn.
        {"\"y\": 5, \"h\": 28", "\"w\": 215, \"h\": 96", ""},
        {"\"y\": 5, \"h\": 28", "\"w\": 215, \"h\": 120", ""},
        // A shape over the whole middle is stretched as a whole.
        {"\"y\": 10, \"h\": 76", "\"w\": 215, \"h\": 392", ""},
    };
    const auto frame = [this](const char* band) {
        write("content/ui/images/pack_band.json",
              std::string(
                  "{\"kind\": \"pack\", \"file\": \"Band\", \"frames\": [\n"
                  " {\"name\": \"band.png\", \"width\": 96, \"height\": 96, \"nine\": [22, 22, 74, 74], "
                  "\"draw\": [{\"shape\": \"rect\", \"x\": 0, \"y\": 0, \"w\": 96, \"h\": 96, \"color\": "
                  "\"#1d2436\"}, {\"shape\": \"rect\", \"x\": 5, ") +
                  band + ", \"w\": 86, \"color\": \"#ffffff18\"}]}]}\n");
    };
    for (const auto& c : cases) {
        frame(c.band);
        write("content/ui/layouts/P.json",
              std::string("{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"back\", ") + c.widget +
                  ", \"image\": \"band.png\"}]}\n");
        expectCheck(c.expected, std::string(c.band) + " / " + c.widget);
    }
    // A widget of a repeated group is measured too.
    frame("\"y\": 5, \"h\": 28");
    write("content/ui/layouts/P.json",
          "{\"kind\": \"panel\", \"widgets\": [\n {\"repeat\": 2, \"start\": 1, \"dx\": 220, \"widgets\": [\n"
          "  {\"name\": \"back{n}\", \"w\": 215, \"h\": 392, \"image\": \"band.png\"}]}]}\n");
    expectCheck("back{n}, 392 high, stretches the band", "repeated");
}

// A toggle button draws its check box in its left end (to x 26): its centred text starts at
// least 4 further right.
TEST_F(ContentCheck, AToggleTextStandsClearOfItsCheckBox) {
    write("assets/Origin/btn_toggle.pvr.ccz", "x");
    // "A long caption": 14 advances of 12 = 168 wide at the text scale 1.
    const struct {
        int w;
        const char* scale;
        const char* expected;  // empty: passes
    } cases[] = {
        {200, "1.0", "P.json:3: toggle ok \"A long caption\" starts at x 16, over its check box"},
        {226, "1.0", "starts at x 29"},
        {228, "1.0", ""},
        // Drawn at 0.7, 117.6 wide.
        {170, "0.7", "starts at x 26"},
        {178, "0.7", ""},
    };
    for (const auto& c : cases) {
        layout(std::string("\"text\": \"@long\", \"w\": ") + std::to_string(c.w) + ", \"scale\": " + c.scale,
               "panel.png");
        std::string text = testsupport::readFile(m_tmp.path() + "/content/ui/layouts/P.json");
        const size_t at = text.rfind("\"text\"");
        text.insert(at, "\"image\": \"btn_toggle.png\", ");
        write("content/ui/layouts/P.json", text);
        expectCheck(c.expected, std::to_string(c.w) + " at " + c.scale);
    }
}

// The page tabs of a row or a column draw their texts at one size, or near it: a tab shrunk to
// fit its text beside full-size ones reads as a fault.
TEST_F(ContentCheck, ATabRowDrawsItsTextsAtOneSize) {
    const struct {
        const char* what;
        const char* scales[3];
        bool column;
        const char* expected;  // empty: passes
    } cases[] = {
        {"tiny beside full",
         {"1.0", "0.6", "1.0"},
         false,
         "P.json:4: tab PageButton2 draws its text at 0.6 beside a tab of its row at 1.0"},
        {"three quarters", {"0.8", "0.6", "0.8"}, false, "tab PageButton2 draws its text at 0.6"},
        {"a column", {"0.7", "1.0", "0.7"}, true, "tab PageButton1 draws its text at 0.7"},
        {"near sizes", {"0.9", "0.8", "1.0"}, false, ""},
        {"one size", {"0.7", "0.7", "0.7"}, true, ""},
    };
    const char* const panels[3] = {"panel.png", "panel.png", "panel.png"};
    for (const auto& c : cases) {
        buttonRow("PageButton", panels, c.scales, c.column);
        expectCheck(c.expected, c.what);
    }
}

// The same for ordinary buttons: three or more of one picture in a row or a column draw their
// texts at one size, or near it; buttons of another picture are another set.
TEST_F(ContentCheck, AButtonRowOfOnePictureDrawsItsTextsAtOneSize) {
    write("assets/Origin/btn_blue.pvr.ccz", "x");
    write("assets/Origin/btn_red.pvr.ccz", "x");
    const struct {
        const char* what;
        const char* scales[3];
        const char* images[3];
        bool column;
        const char* expected;  // empty: passes
    } cases[] = {
        {"tiny beside full",
         {"1.0", "1.0", "0.6"},
         {"btn_blue.png", "btn_blue.png", "btn_blue.png"},
         false,
         "P.json:5: button ok3 draws its text at 0.6 beside a button of its row at 1.0: give the row one "
         "size"},
        {"a column",
         {"0.8", "0.6", "0.8"},
         {"btn_blue.png", "btn_blue.png", "btn_blue.png"},
         true,
         "button ok2 draws its text at 0.6 beside a button of its row at 0.8"},
        {"another picture",
         {"1.0", "1.0", "0.6"},
         {"btn_blue.png", "btn_blue.png", "btn_red.png"},
         false,
         ""},
        {"near sizes", {"0.8", "1.0", "0.9"}, {"btn_blue.png", "btn_blue.png", "btn_blue.png"}, false, ""},
        {"one size", {"0.7", "0.7", "0.7"}, {"btn_blue.png", "btn_blue.png", "btn_blue.png"}, true, ""},
    };
    for (const auto& c : cases) {
        buttonRow("ok", c.images, c.scales, c.column);
        expectCheck(c.expected, c.what);
    }
}

// Texts the code writes into a widget are held to the same rule: a reward name in the daily
// window's line, each of the two lines of an activity's description (the code turns its first
// "\n") and a locked entry's level text in the cell the code makes.
TEST_F(ContentCheck, ATextTheCodeWritesTooWideForItsWidgetFails) {
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"4\": \"Experience\", \"2449\": \"Lv%d\"}}\n");
    write("content/ui/layouts/Daily_Base.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Info\", \"type\": \"scroll\", \"w\": 188}]}\n");
    struct Case {
        const char* what;
        int rewardWidth;
        const char* description;
        int level;
        const char* expected;  // empty: passes
    };
    // At 10 a letter (12 at the text scale) a line measures from the font's line height of 23,
    // whatever text size the code asks for: "Experience" needs 131, each description line
    // 23 + 12 * (letters - 1) below 180 (the box less its inset of 8), "Lv60" 59 and "Lv100" 71
    // against the cell's 70.
    const Case cases[] = {
        {"all fit", 135, "Find the well\\\\nnear the mill.", 60, ""},
        {"reward name", 130, "Find the well\\\\nnear the mill.", 60,
         "\"Experience\" breaks inside Daily_list2.json null2 (the daily window's reward line"},
        {"second line", 135, "Find the well\\\\nnear the mill by the river.", 60,
         "daily.json:2: \"near the mill by the river.\" breaks inside Daily_Base.json Info"},
        {"no break", 135, "Find the well near the mill.", 60,
         "\"Find the well near the mill.\" breaks inside Daily_Base.json Info"},
        {"lock level", 135, "Find the well\\\\nnear the mill.", 100,
         "\"Lv100\" breaks inside its box (a locked gameplay-menu entry"},
    };
    for (const Case& c : cases) {
        write("content/ui/layouts/Daily_list2.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"null2\", \"type\": \"text\", \"w\": " +
                  std::to_string(c.rewardWidth) + "}]}\n");
        write("content/data/tables/daily.json",
              "{\"group\": \"daily\", \"tables\": [{\"name\": \"daily\", \"columns\": [\"id\", "
              "\"briefDesc\"],\n"
              " \"rows\": [[1, \"" +
                  std::string(c.description) + "\"]]}]}\n");
        write("content/data/tables/playmenu.json",
              "{\"group\": \"playmenu\", \"tables\": [{\"name\": \"playmenu\", \"columns\": [\"buttonID\", "
              "\"Level\"],\n \"rows\": [[1, 1], [2, " +
                  std::to_string(c.level) + "]]}]}\n");
        std::string errors;
        const int status = check(errors);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.what << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.what;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << c.what << ": " << errors;
        }
    }
}

TEST_F(ContentCheck, TheAttachmentPickersPotionLineStaysOnOneLine) {
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"14\": \"Lv.\", \"16\": \"Consumable\"}}\n");
    // "Potion    Lv.1    Consumable    Heals." at 12 a letter needs 23 + 12 * 37 = 467; the text
    // lies 5 inside each side of its box. Every item is measured, boots too (a type without a
    // name): "Boots    Lv.3        Soft and quiet." needs 443.
    const struct {
        int width;
        const char* bootsDesc;
        const char* expected;  // empty: passes
    } cases[] = {
        {480, "Soft and quiet.", ""},
        {470, "Soft and quiet.",
         "\"Potion    Lv.1    Consumable    Heals.\" breaks inside Mail_Item.json MailItemDesc "
         "(the attachment picker's item line"},
        {510, "Soft boots that keep the forest floor quiet.",
         "item.json:4: \"Boots    Lv.3        Soft boots that keep the forest floor quiet.\" breaks inside "
         "Mail_Item.json MailItemDesc"},
    };
    for (const auto& c : cases) {
        write(
            "content/data/tables/item.json",
            "{\"group\": \"item\", \"tables\": [{\"name\": \"item\", \"columns\": [\"id\", \"icon\", "
            "\"name\", \"desc\", \"itemType\", \"level\"],\n \"rows\": [[1, \"i1.png\", \"\", \"\", 0, 1],\n"
            "  [1001, \"i1.png\", \"Potion\", \"Heals.\", 2, 1],\n  [2102, \"i1.png\", \"Boots\", \"" +
                std::string(c.bootsDesc) + "\", 15, 3]]}]}\n");
        write("content/ui/layouts/Mail_Item.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"MailItemDesc\", \"w\": " +
                  std::to_string(c.width) + ", \"h\": 70}]}\n");
        expectCheck(c.expected, std::to_string(c.width) + " " + c.bootsDesc);
    }
}

// The guild member row's rank, class and online state, each in its column: the widest of each
// set must fit, an offline span with two digits.
TEST_F(ContentCheck, TheGuildMemberRowsTextsFitTheirColumns) {
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"252\": \"Online\", \"253\": \"Offline\", \"254\": "
          "\"Member\", \"255\": \"Elder\", \"256\": \"Vice leader\", \"257\": \"Leader\", \"2981\": "
          "\"Patron\", \"1543\": \"Swordsman\", \"1544\": \"Mage\", \"1545\": \"Archer\", \"1546\": "
          "\"Rogue\", \"2191\": \"<O=%d>Gone %dd</O>\"}}\n");
    // At 12 a letter: "Vice leader" needs 143, "Swordsman" 119, "Gone 99d" 107 ("Offline" 95);
    // a text widget draws at the default size whatever its record's scale says.
    const struct {
        int rank, job, online;
        const char* expected;  // empty: passes
    } cases[] = {
        {150, 120, 110, ""},
        {140, 120, 110,
         "\"Vice leader\" breaks inside Guild_SingleMember.json GuildRand (a guild member's rank"},
        {150, 110, 110,
         "\"Swordsman\" breaks inside Guild_SingleMember.json PlayerJob (a guild member's class"},
        {150, 120, 100,
         "\"Gone 99d\" breaks inside Guild_SingleMember.json PlayerIsOnline (a guild member's online state"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/Guild_SingleMember.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"GuildRand\", \"type\": \"text\", \"w\": " +
                  std::to_string(c.rank) +
                  ", \"h\": 54, \"scale\": 0.6},\n {\"name\": \"PlayerJob\", \"type\": "
                  "\"text\", \"w\": " +
                  std::to_string(c.job) +
                  ", \"h\": 54},\n {\"name\": \"PlayerIsOnline\", \"type\": \"text\", "
                  "\"w\": " +
                  std::to_string(c.online) + ", \"h\": 54}]}\n");
        expectCheck(c.expected,
                    std::to_string(c.rank) + " " + std::to_string(c.job) + " " + std::to_string(c.online));
    }
}

// The names and aims the code writes: a map's name with its line in the corner's title, the
// widest character name in the proposal (whose line-break tag breaks it), a weekly quest's aim
// at its label's text scale, an NPC's name in the target frame and a quest's tracker entry (the
// gathered object's name, its count on the next line).
TEST_F(ContentCheck, NamesTitlesAndAimsTheCodeWritesAreMeasured) {
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"829\": \" (line %d)\", \"2735\": \"%s asks.<L>Yes?\", "
          "\"65\": \"Talk to \", \"66\": \".\"}}\n");
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"account\": \"a\", \"name\": \"Bram\"}, {\"account\": \"b\", "
          "\"name\": \"Brannoc\"}]}\n");
    write("content/data/tables/mapsetting.json",
          "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
          "\"name\"],\n \"rows\": [[1, \"Hollow\"]]}]}\n");
    write("content/data/tables/npc.json",
          "{\"group\": \"npc\", \"tables\": [{\"name\": \"npc\", \"columns\": [\"id\", \"name\"],\n"
          " \"rows\": [[1, \"Matron Wenna\"], [152, \"Ilsa\"]]}]}\n");
    write("content/data/tables/object.json",
          "{\"group\": \"object\", \"tables\": [{\"name\": \"object\", \"columns\": [\"id\", \"name\"],\n"
          " \"rows\": [[1, \"Crystal\"]]}]}\n");
    write("content/data/quests/task.json",
          "{\"tasks\": [\n{\"id\": 4020, \"acceptNpc\": 152, \"deliverNpc\": 152, \"aims\": [{\"type\": 3, "
          "\"target\": 9, \"count\": 2, \"source\": 1}]}]}\n");
    struct Case {
        const char* what;
        int mapWidth, proposalWidth;
        const char* aimScale;
        int targetWidth;
        int trackerWidth;
        const char* expected;  // empty: passes
    };
    // "Hollow (line 10)" needs 23 + 15 * 12 = 203; "Brannoc asks." 167 (the whole text on one
    // line would need 215); "Crystal (2/2)" 23 + 12 * 12 * scale (167 at 1.0, 152.6 at 0.9);
    // "Matron Wenna" 155; the tracker's "Crystal" 95.
    const Case cases[] = {
        {"all fit", 210, 170, "0.9", 160, 100, ""},
        {"map title", 200, 170, "0.9", 160, 100,
         "mapsetting.json:2: \"Hollow (line 10)\" breaks inside Main_Map.json MapNameText"},
        {"proposal", 210, 160, "0.9", 160, 100, "\"Brannoc asks.\" breaks inside jiehun_ts.json null1"},
        {"aim", 210, 170, "1.0", 160, 100,
         "task.json:2: \"Crystal (2/2)\" breaks inside ZhouHuanMain.json null13"},
        {"target", 210, 170, "0.9", 150, 100,
         "npc.json:2: \"Matron Wenna\" breaks inside TargetUI.json TargetName"},
        {"tracker", 210, 170, "0.9", 160, 90,
         "task.json:2: \"Crystal\" breaks inside TaskShortCutElement.json taskShortCutLabel"},
    };
    for (const Case& c : cases) {
        panel("Main_Map.json", "MapNameText",
              "\"type\": \"text\", \"h\": 24, \"w\": " + std::to_string(c.mapWidth));
        panel("jiehun_ts.json", "null1",
              "\"type\": \"plain\", \"h\": 100, \"w\": " + std::to_string(c.proposalWidth));
        panel("ZhouHuanMain.json", "null13",
              std::string("\"type\": \"plain\", \"h\": 80, \"w\": 160, \"scale\": ") + c.aimScale);
        panel("TargetUI.json", "TargetName",
              "\"type\": \"plain\", \"h\": 24, \"w\": " + std::to_string(c.targetWidth));
        panel("TaskShortCutElement.json", "taskShortCutLabel",
              "\"type\": \"text\", \"h\": 44, \"w\": " + std::to_string(c.trackerWidth));
        std::string errors;
        const int status = check(errors);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.what << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.what;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << c.what << ": " << errors;
        }
    }
}

// Texts the code puts together before it writes them: a mount skill's note and the lock text
// made of two texts under its cell (two lines), a hunt's chance with its "%%", a battlefield's
// question that names the map twice, the guild's shout with a guild the development server
// keeps or the longest name the creation's field takes, and a companion shop offer's
// "<name>X<count>".
TEST_F(ContentCheck, ComposedTextsTheCodeWritesAreMeasured) {
    write("content/data/tables/mountskill.json",
          "{\"group\": \"mountskill\", \"tables\": [{\"name\": \"mountskill\", \"columns\": [\"skillID\", "
          "\"playerlevel\", \"mountlevel\", \"skillID1\"],\n \"rows\": [[20211, 10, 10, 0]]}]}\n");
    write("content/data/tables/mapsetting.json",
          "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
          "\"name\"],\n \"rows\": [[1, \"Ash\"], [2, \"Hollow\"]]}]}\n");
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"account\": \"a\", \"name\": \"Bram\", \"guild\": \"Elm\"}],\n"
          " \"presetGuilds\": [{\"name\": \"Oakshield\"}]}\n");
    write(
        "content/data/tables/item.json",
        "{\"group\": \"item\", \"tables\": [{\"name\": \"item\", \"columns\": [\"id\", \"icon\", \"name\"],\n"
        " \"rows\": [[1, \"i1.png\", \"Bun\"]]}]}\n");
    write("content/data/tables/zorshop.json",
          "{\"group\": \"zorshop\", \"tables\": [{\"name\": \"zorshop\", \"columns\": [\"ID\", \"itemID\", "
          "\"num\"],\n \"rows\": [[1, 1, 2]]}]}\n");
    struct Case {
        const char* what;
        const char* note;  // the mount skill's
        const char* lock;  // text 3326
        int odds, question, shout, offer;
        const char* expected;  // empty: passes
    };
    // 23 + 12 a letter after the first: a 100-wide label holds 7 letters a line; "Odds 100%"
    // needs 119, "Go to Hollow now?" 215 (a 200-wide box breaks it in "now"), "Oakshield
    // calls." 203, "BunX2" 71.
    const Case cases[] = {
        {"all fit", "Runs<L>faster.", "Locked:\\n%s", 120, 220, 204, 72, ""},
        {"note", "Runs faster.", "Locked:\\n%s", 120, 220, 204, 72,
         "skill.json:2: \"Runs faster.\" breaks inside a word after \"Runs fa\" in ZOR_MountList5.json "
         "null1"},
        {"lock", "Runs<L>faster.", "Sealed:%s", 120, 220, 204, 72,
         "mountskill.json:2: \"Sealed:rank 1\" breaks inside a word after \"Sealed:\" in ZOR_MountList5.json "
         "null1 (a locked mount skill's requirement"},
        {"chance", "Runs<L>faster.", "Locked:\\n%s", 119, 220, 204, 72,
         "\"Odds 100%\" breaks inside ZOR_Tb_accountlist1.json proba"},
        {"second map name", "Runs<L>faster.", "Locked:\\n%s", 120, 200, 204, 72,
         "\"Go to Hollow now?\" breaks inside a word after \"Go to Hollow no\" in MessageBoxUI.json textBox"},
        {"guild", "Runs<L>faster.", "Locked:\\n%s", 120, 220, 203, 72,
         "\"Oakshield calls.\" breaks inside Guild_Info.json null222222 (the guild's recruiting shout"},
        // The creation's field takes twelve letters: a name of twelve needs 239.
        {"longest guild name", "Runs<L>faster.", "Locked:\\n%s", 120, 220, 239, 72,
         " calls.\" breaks inside Guild_Info.json null222222 (the guild's recruiting shout"},
        {"longest guild name held", "Runs<L>faster.", "Locked:\\n%s", 120, 220, 240, 72, ""},
        {"offer", "Runs<L>faster.", "Locked:\\n%s", 120, 220, 204, 71,
         "zorshop.json:2: \"BunX2\" breaks inside ZORStorelist.json mingcheng"},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        if (what.rfind("longest guild name", 0) == 0)
            write("src/gameui/Guild/GuildCreate.h", "static constexpr int kNameChars = 12;\n");
        else
            std::remove((m_tmp.path() + "/src/gameui/Guild/GuildCreate.h").c_str());
        write("content/data/texts/ui_texts.json",
              std::string("{\"texts\": {\"36\": \"Notice\", \"3326\": \"") + c.lock +
                  "\", \"3327\": \"level %d\", \"3328\": \"rank %d\", \"3149\": \"Odds %d%%\",\n"
                  " \"883\": \"%s!\\nGo to %s now?\", \"2219\": \"%s calls.\"}}\n");
        write("content/data/tables/skill.json",
              std::string(
                  "{\"group\": \"skill\", \"tables\": [{\"name\": \"skill\", \"columns\": [\"SkillID\", "
                  "\"SkillClass\", \"SkillInfo\"],\n \"rows\": [[20211, 202, \"") +
                  c.note + "\"]]}]}\n");
        panel("ZOR_MountList5.json", "null1", "\"type\": \"plain\", \"w\": 100, \"h\": 56");
        panel("ZOR_Tb_accountlist1.json", "proba",
              "\"type\": \"plain\", \"h\": 28, \"w\": " + std::to_string(c.odds));
        panel("MessageBoxUI.json", "textBox",
              "\"type\": \"plain\", \"h\": 160, \"w\": " + std::to_string(c.question));
        panel("Guild_Info.json", "null222222",
              "\"type\": \"button\", \"h\": 44, \"w\": " + std::to_string(c.shout));
        panel("ZORStorelist.json", "mingcheng",
              "\"type\": \"plain\", \"h\": 30, \"w\": " + std::to_string(c.offer));
        expectCheck(c.expected, c.what);
    }
}

// The map window's labels: an NPC's name over its title beside its mark, at a quarter of the
// map's size (8 pixels a cell). Two NPCs whose labels overlap fail on any map; a label that runs
// past a picture wider than the view fails, while past a smaller picture it still lies in the
// view and passes.
TEST_F(ContentCheck, MapWindowLabelsMustNotOverlapNorRunPastTheView) {
    twoNpcs();
    write("content/ui/layouts/Map_Sence.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"ScenePanel\", \"type\": \"scroll\", \"w\": "
          "200, \"h\": 200}]}\n");
    // Each label pair is 46 high around its mark's middle (8 y + 4): three cells apart they
    // overlap, six apart they stand clear. "[Elder]" is 70 wide from 8 right of its mark.
    auto map = [&](const char* file, int cells, int secondX, int secondY) {
        std::string rows;
        for (int y = 0; y < cells; ++y)
            rows += std::string(y ? ", " : "") + "\"" + std::string(cells, '.') + "\"";
        write(std::string("content/maps/") + file,
              "{\"id\": 1, \"legend\": {\".\": {\"walk\": \"open\"}}, \"rows\": [" + rows +
                  "],\n \"objects\": [{\"kind\": \"npc\", \"id\": 1, \"x\": 2, \"y\": 5}, {\"kind\": "
                  "\"npc\", \"id\": 2, \"x\": " +
                  std::to_string(secondX) + ", \"y\": " + std::to_string(secondY) + "}]}\n");
    };
    const struct {
        const char* file;
        int cells, secondX, secondY;
        const char* expected;  // empty: passes
    } cases[] = {
        {"map1.json", 20, 2, 11, ""},
        {"map1.json", 20, 2, 8,
         "map1.json: the map window's labels \"[Elder]\" of npc 1 0 at 2,5 and \"Bo\" of npc 2 1 at 2,8 "
         "overlap"},
        {"map501.json", 20, 2, 8, "map501.json: the map window's labels"},
        // A 160-wide picture in the 200-wide view: "[Smith]" (84 wide from 8 x + 12) to 200 reads
        // whole, to 208 it is cut.
        {"map501.json", 20, 13, 12, ""},
        {"map501.json", 20, 14, 12,
         "map501.json: the map window's label \"[Smith]\" of npc 2 1 at 14,12 runs past"},
        // A 320-wide picture, wider than the view: the label may reach its edge, not beyond.
        {"map2.json", 40, 28, 12, ""},
        {"map2.json", 40, 29, 12,
         "map2.json: the map window's label \"[Smith]\" of npc 2 1 at 29,12 runs past"},
    };
    for (const auto& c : cases) {
        for (const char* f : {"map1.json", "map501.json", "map2.json"})
            std::remove((m_tmp.path() + "/content/maps/" + f).c_str());
        map(c.file, c.cells, c.secondX, c.secondY);
        std::string errors;
        if (*c.expected == 0) {
            EXPECT_EQ(check(errors), 0) << c.file << " " << c.secondX << "," << c.secondY << ": " << errors;
        } else {
            EXPECT_NE(check(errors), 0) << c.file << " " << c.secondX << "," << c.secondY;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        }
    }
}

// In the world an NPC's "<title>" stands 90 over its feet and its name over it, each 29.9 high at
// the NPC's scale; "<Elder>" is 109.2 wide. A hero's column (the 140-wide plaques over "Corinna")
// reaches from 115 to 225 over its feet, wherever it stands within a step of the arrival 10,10.
TEST_F(ContentCheck, TheHerosCaptionsOnArrivalAndTheNpcCaptionsStandApart) {
    twoNpcs();
    plaqueSheet();
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"name\": \"Corinna\"}], \"world\": {\"mapId\": 1, \"startCell\": [10, "
          "10]}}\n");
    write("content/maps/start.json", "{\"map\": 1, \"x\": 10, \"y\": 10}\n");
    const struct {
        int x, y;              // NPC 1's cell
        int x2, y2;            // NPC 2's cell
        const char* expected;  // empty: passes
    } cases[] = {
        {10, 13, 40, 40, ""},
        {10, 12, 40, 40,
         "at 10,11 (within a cell of the arrival 10,10 of map 1, content/maps/start.json), lie over "
         "the caption \"Ann\" of NPC 1 at 10,12"},
        {10, 4, 40, 40, ""},
        {10, 5, 40, 40,
         "at 10,9 (within a cell of the arrival 10,10 of map 1, content/server/devserver.json)"},
        {15, 10, 40, 40, ""},
        {14, 10, 40, 40, "at 11,10 (within a cell"},
        // Seven cells apart: clear also of a hero talking to either.
        {30, 30, 37, 30, ""},
        {30, 30, 33, 30,
         "in the world, the NPC captions \"<Elder>\" of NPC 1 at 30,30 and \"<Smith>\" of NPC 2 at "
         "33,30 overlap"},
    };
    for (const auto& c : cases) {
        write("content/maps/map1.json",
              "{\"id\": 1, \"objects\": [{\"kind\": \"npc\", \"id\": 1, \"x\": " + std::to_string(c.x) +
                  ", \"y\": " + std::to_string(c.y) + "}, {\"kind\": \"npc\", \"id\": 2, \"x\": " +
                  std::to_string(c.x2) + ", \"y\": " + std::to_string(c.y2) + "}]}\n");
        expectCheck(c.expected, std::to_string(c.x) + "," + std::to_string(c.y) + " and " +
                                    std::to_string(c.x2) + "," + std::to_string(c.y2));
    }
}

// A hero talking to an NPC stands a step from it: there its column must clear the other NPCs'
// captions (the one it talks to excepted). Beside Ann at 20,20, at 21,20, the column reaches from
// 618 to 758 across; Bo's "<Smith>" (91 wide) a row up and four cells right reaches in from 738,
// five cells right it starts at 770.
TEST_F(ContentCheck, TheHerosCaptionsBesideAnNpcStandClearOfTheOtherNpcsCaptions) {
    twoNpcs();
    plaqueSheet();
    write("content/server/devserver.json", "{\"presetCharacters\": [{\"name\": \"Corinna\"}]}\n");
    const std::pair<int, const char*> cases[] = {
        {25, ""},
        {24,
         "at 21,20 (beside NPC 1 at 20,20 of map 1, talking to it), lie over the caption \"<Smith>\" of NPC "
         "2 "
         "at 24,19"},
    };
    for (const auto& [x, expected] : cases) {
        write("content/maps/map1.json",
              "{\"id\": 1, \"objects\": [{\"kind\": \"npc\", \"id\": 1, \"x\": 20, \"y\": 20}, "
              "{\"kind\": \"npc\", \"id\": 2, \"x\": " +
                  std::to_string(x) + ", \"y\": 19}]}\n");
        expectCheck(expected, "Bo at " + std::to_string(x) + ",19");
    }
}

// Where a transport lands is an arrival too: an NPC two cells below it has its name under the
// hero's column when the hero stands a step below the landing, three cells below it does not.
TEST_F(ContentCheck, TheHerosCaptionsWhereATransportLandsStandClearOfTheNpcCaptions) {
    write("content/data/tables/npc.json",
          "{\"group\": \"npc\", \"tables\": [{\"name\": \"npc\", \"columns\": [\"id\", \"name\", "
          "\"title\"],\n \"rows\": [[1, \"Ann\", \"Elder\"]]}]}\n");
    write("content/server/devserver.json", "{\"presetCharacters\": [{\"name\": \"Corinna\"}]}\n");
    write("content/maps/map2.json",
          "{\"id\": 2, \"objects\": [{\"kind\": \"transport\", \"id\": 1, \"x\": 3, \"y\": 3, \"to\": 1, "
          "\"toX\": 20, \"toY\": 20}]}\n");
    const std::pair<int, const char*> cases[] = {
        {23, ""},
        {22,
         "at 20,21 (within a cell of the arrival 20,20 of map 1, the transport of content/maps/map2.json at "
         "3,3), lie over the caption \"Ann\" of NPC 1 at 20,22"},
    };
    for (const auto& [y, expected] : cases) {
        write("content/maps/map1.json",
              "{\"id\": 1, \"objects\": [{\"kind\": \"npc\", \"id\": 1, \"x\": 20, \"y\": " +
                  std::to_string(y) + "}]}\n");
        expectCheck(expected, "NPC at 20," + std::to_string(y));
    }
}

// A preset character with a cell of its own arrives there, on the world's map, its y counted from
// the bottom (43 of 64 rows is row 20 from the top): an NPC two cells below that cell has its name
// under the character's column, three cells below it does not.
TEST_F(ContentCheck, TheHerosCaptionsWhereAPresetCharacterStartsStandClearOfTheNpcCaptions) {
    write("content/data/tables/npc.json",
          "{\"group\": \"npc\", \"tables\": [{\"name\": \"npc\", \"columns\": [\"id\", \"name\", "
          "\"title\"],\n \"rows\": [[1, \"Ann\", \"Elder\"]]}]}\n");
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"name\": \"Corinna\"}, {\"name\": \"Dessa\", \"cell\": [20, 43]}], "
          "\"world\": {\"mapId\": 1, \"mapCells\": 64, \"startCell\": [50, 50]}}\n");
    const std::pair<int, const char*> cases[] = {
        {23, ""},
        {22,
         "at 20,21 (within a cell of the arrival 20,20 of map 1, the cell of Dessa in "
         "content/server/devserver.json), lie over the caption \"Ann\" of NPC 1 at 20,22"},
    };
    for (const auto& [y, expected] : cases) {
        write("content/maps/map1.json",
              "{\"id\": 1, \"objects\": [{\"kind\": \"npc\", \"id\": 1, \"x\": 20, \"y\": " +
                  std::to_string(y) + "}]}\n");
        expectCheck(expected, "NPC at 20," + std::to_string(y));
    }
}

// A dungeon's arrival cell near the top left corner: on a 16:9 screen (640 high) the camera stops
// at the map's top edge, so the hero's column (225 over its feet) reaches under the player head's
// back (down to 108) at row 13 (feet 432, drawn at 320), and still at row 14 from the step above
// it; from row 15 down, or well right of the head, it stands clear. A 4:3 screen shows the whole
// 768-high map, where row 13 is clear. The table holds the arrival as the cell's centre in world
// pixels, y counted from the map's bottom.
TEST_F(ContentCheck, TheHerosCaptionsWhereADungeonStartsStandClearOfThePlayerHead) {
    plaqueSheet();
    write("content/server/devserver.json", "{\"presetCharacters\": [{\"name\": \"Corinna\"}]}\n");
    panel("PlayerHead.json", "HeadBack",
          "\"x\": 4, \"y\": 4, \"w\": 330, \"h\": 104, \"anchor\": \"top-left\"");
    std::string rows;
    for (int r = 0; r < 24; ++r) rows += std::string(r ? ", " : "") + "\"" + std::string(40, '.') + "\"";
    write("content/maps/map501.json", "{\"id\": 501, \"rows\": [" + rows + "], \"objects\": []}\n");
    const struct {
        int x, y;
        const char* expected;  // empty: passes
    } cases[] = {
        {4, 15, ""},
        {4, 14,
         "on a 1138 x 640 screen the hero's name and title plaques, at 4,13 (within a cell of the arrival "
         "4,14 of map 501, content/maps/map501.json), lie under PlayerHead.json HeadBack"},
        {20, 13, ""},
    };
    for (const auto& c : cases) {
        write("content/data/tables/mapsetting.json",
              "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
              "\"type\", \"MapScn\", \"initPosX\", \"initPosY\"],\n \"rows\": [[501, 2, 501, " +
                  std::to_string(c.x * 32 + 16) + ", " + std::to_string((23 - c.y) * 32 + 16) + "]]}]}\n");
        expectCheck(c.expected, "arrival " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

// The reminder icons settle in a row 250 units above the screen's bottom, from x 261 to 622 (six
// slots of 56, 61 apart); in a dungeon the camera stops at the map's edges, so the row lies over
// the same cells of a 40 x 24 map on both screens: y 462 to 518 of the map, x 261 to 622.
TEST_F(ContentCheck, ADungeonMonsterUnderTheReminderIconsRowFails) {
    write("src/gameui/IconRemindPage.h", "class CIconRemindPage { static constexpr int kSlot = 61; };\n");
    write("src/gameui/IconRemindPage.cpp",
          "constexpr int kSlotFirstX = 200;\nconstexpr float kSlotLastX = 566.f;\nconstexpr float kSlotY = "
          "250.f;\n");
    write("content/data/tables/mapsetting.json",
          "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
          "\"type\", \"MapScn\", \"initPosX\", \"initPosY\"],\n \"rows\": [[501, 2, 501, 144, 240]]}]}\n");
    std::string rows;
    for (int r = 0; r < 24; ++r) rows += std::string(r ? ", " : "") + "\"" + std::string(40, '.') + "\"";
    const struct {
        int x, y;
        bool under;
    } cases[] = {
        {10, 13, false},  // its feet at y 432, above the row
        {8, 16, true},    // feet at 528, in the row
        {17, 18, false},  // its head at 542, below the row
        {19, 15, true},   // x 584 to 664 reaches the last slot
        {21, 15, false},  // x 648: right of it
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
        write("content/maps/map501.json",
              "{\"id\": 501, \"rows\": [" + rows +
                  "], \"objects\": [{\"kind\": \"monster\", \"id\": 1, \"x\": " + std::to_string(c.x) +
                  ", \"y\": " + std::to_string(c.y) + "}]}\n");
        std::string errors;
        const int status = check(errors);
        for (const char* screen : {"on a 1024 x 768 screen", "on a 1138 x 640 screen"}) {
            const std::string fault =
                std::string(screen) + ", monster 1 at " + at +
                " (map 501, the hero arrived at 4,16) stands under the reminder icons' row";
            EXPECT_EQ(errors.find(fault) != std::string::npos, c.under) << at << ": " << errors;
        }
        EXPECT_EQ(status != 0, c.under) << at << ": " << errors;
    }
    // A rewrite of the code that no longer names the row's place cannot switch the check off.
    write("src/gameui/IconRemindPage.cpp", "void CIconRemindPage::updatePage() {}\n");
    expectCheck("the reminder icons' slots (kSlotFirstX, kSlotLastX, kSlotY, kSlot) cannot be read",
                "no constants");
}

// The top band of the main screen on a 4:3 (1024 wide) and a 16:9 (1138 wide) screen: the target
// frame, which the code moves 160 left of its laid-out place in the middle, must clear the
// player head's Kills box (left-aligned) and the map corner's top row (right-aligned) on both.
TEST_F(ContentCheck, TheTargetFrameClearsTheHeadAndTheCornerOnBothScreens) {
    write("content/ui/layouts/PlayerHead.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Pet_StateButton1\", \"x\": 340, \"y\": 10, "
          "\"w\": 130, \"h\": 44}]}\n");
    write("content/ui/layouts/Main_Map.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"hd1\", \"type\": \"button\", \"x\": 646, "
          "\"y\": 4, \"w\": 48, \"h\": 48}]}\n");
    const struct {
        int x, w;
        const char* expected;  // empty: passes
    } cases[] = {
        {600, 234, ""},  // 472 to 706 on 4:3, between the box (to 470) and the button (from 710)
        {596, 234,
         "on a screen 1024 wide, PlayerHead.json Pet_StateButton1 and TargetUI.json TargetBack overlap"},
        {600, 240, "on a screen 1024 wide, TargetUI.json TargetBack and Main_Map.json hd1 overlap"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/TargetUI.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"TargetBack\", \"x\": " + std::to_string(c.x) +
                  ", \"y\": 6, \"w\": " + std::to_string(c.w) + ", \"h\": 84}]}\n");
        std::string errors;
        if (*c.expected == 0) {
            EXPECT_EQ(check(errors), 0) << c.x << " " << c.w << ": " << errors;
        } else {
            EXPECT_NE(check(errors), 0) << c.x << " " << c.w;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
            EXPECT_EQ(errors.find("1138 wide"), std::string::npos) << errors;
        }
    }
    // The dungeon's progress bar stands centred under the band: at the top it lies on the box.
    write("content/ui/layouts/TargetUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"TargetBack\", \"x\": 600, \"y\": 6, \"w\": 234, "
          "\"h\": 84}]}\n");
    for (const int y : {10, 142}) {
        write("content/ui/layouts/CopyMapActive.json",
              "{\"kind\": \"panel\", \"flags\": [\"center\", \"top\"], \"widgets\": [{\"name\": "
              "\"InstanceBack\", \"x\": 330, \"y\": " +
                  std::to_string(y) + ", \"w\": 300, \"h\": 24}]}\n");
        std::string errors;
        const int status = check(errors);
        if (y == 142) {
            EXPECT_EQ(status, 0) << errors;
        } else {
            EXPECT_NE(status, 0);
            EXPECT_NE(
                errors.find("on a screen 1024 wide, CopyMapActive.json InstanceBack and PlayerHead.json "
                            "Pet_StateButton1 overlap"),
                std::string::npos)
                << errors;
        }
    }
    // The search button stays at the left edge under the head in a dungeon: the quit button,
    // centred, starts 32 further right on a 4:3 screen and 89 on a 16:9 one.
    write("content/ui/layouts/Lingdi_search.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"search\", \"type\": \"button\", \"x\": 238, "
          "\"y\": 122, \"w\": 38, \"h\": 38, \"anchor\": \"top-left\"}]}\n");
    const struct {
        int quitX;
        const char* expected;  // empty: passes
    } quits[] = {
        {244, ""},  // 276 on 4:3, where the button ends
        {243,
         "on a screen 1024 wide, CopyMapActive.json QuitInstance31 and Lingdi_search.json search overlap"},
        {180,
         "on a screen 1138 wide, CopyMapActive.json QuitInstance31 and Lingdi_search.json search overlap"},
    };
    for (const auto& c : quits) {
        write("content/ui/layouts/CopyMapActive.json",
              "{\"kind\": \"panel\", \"flags\": [\"center\", \"top\"], \"widgets\": [{\"name\": "
              "\"QuitInstance31\", \"type\": \"button\", \"x\": " +
                  std::to_string(c.quitX) + ", \"y\": 138, \"w\": 80, \"h\": 34}]}\n");
        expectCheck(c.expected, "quit button at x " + std::to_string(c.quitX));
    }
}

// The system message strip: the code centres "Text" with its lower edge kTextY above the
// window's middle, which lies 320 down on a 16:9 screen and 384 down on a 4:3 one, so the band
// meets the head's Kills box on the lower screen only; the target frame lies in its middle.
TEST_F(ContentCheck, TheSystemMessageStripClearsTheHeadAndTheCornerOnBothScreens) {
    write("content/ui/layouts/PlayerHead.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Pet_StateButton1\", \"x\": 340, \"y\": 10, "
          "\"w\": 130, \"h\": 44}]}\n");
    write("content/ui/layouts/Main_Map.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"hd1\", \"type\": \"button\", \"x\": 646, "
          "\"y\": 4, \"w\": 48, \"h\": 48}]}\n");
    write("content/ui/layouts/TargetUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"TargetBack\", \"x\": 600, \"y\": 6, \"w\": 234, "
          "\"h\": 84}]}\n");
    const struct {
        int w;
        const char* rise;      // the header's line
        const char* expected;  // empty: passes
    } cases[] = {
        // 16:9: 52 to 80 down, from 569 - w / 2; the box ends at 470 and 54 down.
        {198, "static constexpr float kTextY = 240.f;", ""},
        {200, "static constexpr float kTextY = 240.f;",
         "on a screen 1138 wide, the system message strip (SystemMassage.json Text) and PlayerHead.json "
         "Pet_StateButton1 overlap"},
        // 40 lower, the band passes under the box.
        {200, "static constexpr float kTextY = 200.f;", ""},
        {198, "static constexpr float kTextRise = 240.f;",
         "the system message strip's place (kTextY) cannot be read"},
    };
    for (const auto& c : cases) {
        write("src/gameui/SystemMessageUI.h", std::string(c.rise) + "\n");
        write("content/ui/layouts/SystemMassage.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Text\", \"x\": 380, \"y\": 52, \"w\": " +
                  std::to_string(c.w) + ", \"h\": 28}]}\n");
        std::string errors;
        if (*c.expected == 0) {
            EXPECT_EQ(check(errors), 0) << c.w << " " << c.rise << ": " << errors;
        } else {
            EXPECT_NE(check(errors), 0) << c.w << " " << c.rise;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
            EXPECT_EQ(errors.find("1024 wide"), std::string::npos) << errors;
        }
    }
}

// The combat bar's corner: its buttons move with the bottom-right corner, the map corner's
// columns with the top-right one, so a skill button may clear them on a 4:3 screen (768 high)
// and meet them on a 16:9 one (640 high).
TEST_F(ContentCheck, TheCombatBarClearsTheRideButtonAndTheCornerOnBothScreens) {
    write("content/ui/layouts/Main_mountUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"RideButton\", \"x\": 884, \"y\": 372, "
          "\"w\": 64, \"h\": 64, \"anchor\": \"bottom-right\"}]}\n");
    write("content/ui/layouts/Main_Map.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"hlqt1\", \"x\": 790, \"y\": 252, "
          "\"w\": 48, \"h\": 48, \"anchor\": \"top-right\"}]}\n");
    write("content/ui/layouts/Main_Exp.json",
          "{\"kind\": \"panel\", \"flags\": [\"center\", \"bottom\"], \"widgets\": [{\"name\": "
          "\"MainUIExpSlot\", \"x\": -90, \"y\": 628, \"w\": 1140, \"h\": 12, \"anchor\": \"bottom\"}]}\n");
    const struct {
        int x, y;
        const char* expected;  // empty: passes
        bool wide_only;
    } cases[] = {
        {846, 444, "", false},
        {884, 360, "Skill_Map.json Control_Button4 and Main_mountUI.json RideButton overlap", false},
        {780, 290, "on a screen 1138 x 640, Skill_Map.json Control_Button4 and Main_Map.json hlqt1 overlap",
         true},
        // A button whose ring reaches the experience strip along the bottom edge.
        {750, 560, "Skill_Map.json Control_Button4 and Main_Exp.json MainUIExpSlot overlap", false},
    };
    for (const auto& c : cases) {
        // The special skill's effect lies on its button on purpose.
        write("content/ui/layouts/Skill_Map.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Control_ButtonS\", \"x\": 660, \"y\": "
              "554, \"w\": 72, \"h\": 72, \"anchor\": \"bottom-right\"}, {\"name\": \"null1\", \"x\": 660, "
              "\"y\": 554, \"w\": 72, \"h\": 72, \"anchor\": \"bottom-right\"}, {\"name\": "
              "\"Control_Button4\", \"x\": " +
                  std::to_string(c.x) + ", \"y\": " + std::to_string(c.y) +
                  ", \"w\": 72, \"h\": 72, \"anchor\": \"bottom-right\"}]}\n");
        std::string errors;
        if (*c.expected == 0) {
            EXPECT_EQ(check(errors), 0) << c.x << " " << c.y << ": " << errors;
            continue;
        }
        EXPECT_NE(check(errors), 0) << c.x << " " << c.y;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        EXPECT_EQ(errors.find("1024 x 768") == std::string::npos, c.wide_only) << errors;
    }
}

// A title of the inspection page is a 140 by 32 plaque centred 38 left of its holder's lower left
// corner and 5 above it, or a 32 by 32 icon hanging from 35 above it: every holder must give
// either one a room inside the window's back, clear of the other rooms and of the page's widgets.
TEST_F(ContentCheck, EachInspectionTitleHasARoomOfItsOwn) {
    write(
        "content/sprites/world.json",
        "{\"sprites\": [\n"
        " {\"name\": \"Sprite/otherSFX/otherSFX\", \"width\": 140, \"height\": 32, \"anchor\": \"centre\"},\n"
        " {\"name\": \"Sprite/object/expression\", \"width\": 32, \"height\": 32, \"anchor\": "
        "\"corner\"}]}\n");
    write("content/ui/layouts/chakan.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"WinBack\", \"x\": 100, \"y\": 0, \"w\": 500, "
          "\"h\": 300}]}\n");
    // The first holder's room spans 130..270 x 200..246 and the label stands right of it.
    const struct {
        int x2, y2, labelX;
        const char* expected;  // empty: passes
    } cases[] = {
        {398, 200, 440, ""},
        {370, 200, 440, "chakanplayer.json:2: the title rooms of chehao1 and chehao2 overlap"},
        {398, 200, 420, "chakanplayer.json:3: the title room of chehao2 and lbl overlap"},
        {398, 260, 440, "the title room of chehao2 (290, 260 to 430, 306) reaches out of the window's back"},
        {200, 200, 440, "the title room of chehao2 (92, 200 to 232, 246) reaches out of the window's back"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/chakanplayer.json",
              "{\"kind\": \"panel\", \"widgets\": [\n"
              " {\"name\": \"chehao1\", \"x\": 238, \"y\": 200, \"w\": 32, \"h\": 35},\n"
              " {\"name\": \"chehao2\", \"x\": " +
                  std::to_string(c.x2) + ", \"y\": " + std::to_string(c.y2) +
                  ", \"w\": 32, \"h\": 35},\n"
                  " {\"name\": \"lbl\", \"x\": " +
                  std::to_string(c.labelX) + ", \"y\": 210, \"w\": 100, \"h\": 28}]}\n");
        expectCheck(c.expected,
                    std::to_string(c.x2) + " " + std::to_string(c.y2) + " " + std::to_string(c.labelX));
    }
}

// The character panel plays a numbered title 38 left of its slot's lower left corner and 5 above
// it: a 140-wide plaque spills over the slots beside, an emblem hung into the slot fits.
TEST_F(ContentCheck, ThePanelsTitleSlotsHoldWhatTheyPlay) {
    write("content/ui/layouts/EquipUI_list.json",
          "{\"kind\": \"panel\", \"widgets\": [\n"
          " {\"name\": \"chehao0\", \"x\": 502, \"y\": 551, \"w\": 48, \"h\": 48},\n"
          " {\"name\": \"chehao1\", \"x\": 556, \"y\": 551, \"w\": 48, \"h\": 48}]}\n");
    write("content/data/tables/title.json",
          "{\"group\": \"title\", \"tables\": [{\"name\": \"title\", \"columns\": [\"id\", \"name\", "
          "\"numberIcon\", \"show_down\"], \"rows\": [[1, \"Wolfbane\", 2, 1]]}]}\n");
    const struct {
        const char* emblems;
        const char* expected;  // empty: passes
    } cases[] = {
        {"",
         "EquipUI_list.json:3: the titles slot chehao1 plays (448, 564 to 588, 610) spill out of its 48 x 48 "
         "box"},
        {", \"emblems\": {\"left\": 38, \"top\": -43, \"size\": 48, \"marks\": {\"2\": \"wolf\"}}", ""},
        {", \"emblems\": {\"left\": 40, \"top\": -43, \"size\": 48, \"marks\": {\"2\": \"wolf\"}}",
         "the titles slot chehao1 plays (556, 551 to 606, 599) spill out"},
    };
    for (const auto& c : cases) {
        write("content/sprites/world.json",
              std::string("{\"sprites\": [\n {\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\", "
                          "\"width\": 140, \"height\": 32, \"anims\": 5, \"anchor\": \"centre\"") +
                  c.emblems +
                  "},\n {\"name\": \"Sprite/object/expression\", \"width\": 32, \"height\": 32, "
                  "\"anchor\": \"corner\"}]}\n");
        expectCheck(c.expected, c.emblems);
    }
}

// The inspection page's VIP mark plays a 32 by 32 frame from its widget's centre: from the corner
// it draws to the right and down, so a widget laid out as the mark's own box covers the line
// below it.
TEST_F(ContentCheck, TheInspectionVipMarkDrawsClearOfThePagesLines) {
    const struct {
        const char* anchor;
        int x, y, w, h;
        const char* expected;  // empty: passes
    } cases[] = {
        {"corner", 516, 96, 40, 30,
         "chakanplayer.json:2: the VIP mark of Vip (536, 111 to 568, 143) draws over lbl"},
        {"corner", 500, 78, 32, 32, ""},
        {"centre", 516, 96, 40, 30, ""},
    };
    for (const auto& c : cases) {
        write("content/sprites/chat.json",
              std::string("{\"sprites\": [{\"name\": \"Sprite/object/expression\", \"width\": 32, "
                          "\"height\": 32, \"anchor\": \"") +
                  c.anchor + "\"}]}\n");
        write("content/ui/layouts/chakanplayer.json",
              "{\"kind\": \"panel\", \"widgets\": [\n"
              " {\"name\": \"Vip\", \"type\": \"animation\", \"x\": " +
                  std::to_string(c.x) + ", \"y\": " + std::to_string(c.y) +
                  ", \"w\": " + std::to_string(c.w) + ", \"h\": " + std::to_string(c.h) +
                  "},\n"
                  " {\"name\": \"lbl\", \"x\": 512, \"y\": 130, \"w\": 156, \"h\": 28}]}\n");
        expectCheck(c.expected,
                    std::string(c.anchor) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
    }
}

// A title shown as a plaque plays an animation of the plaque sprite: one left empty, or one that
// bears another title's words, fails; so does a companion card whose way names no item or quest.
TEST_F(ContentCheck, TitlePlaquesAreDrawnAndCardsCanBeWon) {
    write("content/data/quests/task.json", "{\"tasks\": [{\"id\": 7, \"name\": \"q\"}]}\n");
    const struct {
        const char* title;  // a row: id, name, numberIcon, show_down
        const char* card;   // a row: petID, petName, getWayType, getWayType_ID, getWayType_Num
        const char* expected;
    } cases[] = {
        {"[1, \"Wolfbane\", 1, 1]", "[101, \"Fen\", 1, 1, 5]", ""},
        {"[3, \"Wolfbane\", 0, 1]", "[101, \"Fen\", 4, 1, 1]", ""},
        {"[3, \"Quiet\", 7, 0]", "[101, \"Fen\", 3, 7, 0]", ""},
        {"[1, \"Seat\", 61, 1]", "[101, \"Fen\", 5, 2, 0]", ""},
        {"[2, \"Pathfinder\", 2, 1]", "[101, \"Fen\", 1, 1, 5]",
         "title 2 (Pathfinder) plays plaque animation 2, which Sprite/otherSFX/otherSFX leaves empty"},
        {"[2, \"Seat\", 70, 2]", "[101, \"Fen\", 1, 1, 5]", "plays plaque animation 70"},
        {"[2, \"Pathfinder\", 1, 1]", "[101, \"Fen\", 1, 1, 5]",
         "title 2 (Pathfinder) plays plaque animation 1, which reads \"Wolfbane\""},
        {"[2, \"Pathfinder\", 4, 1]", "[101, \"Fen\", 1, 1, 5]", ""},
        {"[3, \"Seat\", 5, 1]", "[101, \"Fen\", 1, 1, 5]", ""},
        {"[1, \"Wolfbane\", 4, 1], [2, \"Pathfinder\", 6, 1]", "[101, \"Fen\", 1, 1, 5]",
         "title 2 (Pathfinder) plays emblem 6, which carries the mark \"star\" of emblem 4"},
        {"[1, \"Wolfbane\", 4, 1], [2, \"Pathfinder\", 6, 0]", "[101, \"Fen\", 1, 1, 5]", ""},
        {"[1, \"Wolfbane\", 7, 1]", "[101, \"Fen\", 1, 1, 5]",
         "title 1 (Wolfbane) plays emblem 7, whose mark \"Star\" is no medal's mark"},
        {"[1, \"Wolfbane\", 1, 1]", "[101, \"Fen\", 1, 0, 5]",
         "card 101 (Fen) cannot be won: item 0 is not in the item table"},
        {"[1, \"Wolfbane\", 1, 1]", "[101, \"Fen\", 4, 1, 0]", "its needed amount 0 is not above 0"},
        {"[1, \"Wolfbane\", 1, 1]", "[101, \"Fen\", 3, 8, 0]", "quest 8 is not a quest"},
        {"[1, \"Wolfbane\", 1, 1]", "[101, \"Fen\", 0, 0, 0]", "way 0 is none the card window knows"},
    };
    write(
        "content/sprites/world.json",
        "{\"sprites\": [{\"name\": \"Sprite/otherSFX/otherSFX\", \"shape\": \"plaque\", \"anims\": 65, "
        "\"first\": 60, \"words\": {\"1\": \"Wolfbane\"}, \"emblems\": {\"left\": 38, \"top\": -43, "
        "\"size\": 48, \"marks\": {\"4\": \"star\", \"5\": \"IV\", \"6\": \"star\", \"7\": \"Star\"}}}]}\n");
    for (const auto& c : cases) {
        write("content/data/tables/title.json",
              std::string("{\"group\": \"title\", \"tables\": [{\"name\": \"title\", \"columns\": [\"id\", "
                          "\"name\", \"numberIcon\", \"show_down\"], \"rows\": [") +
                  c.title + "]}]}\n");
        write("content/data/tables/petinitial.json",
              std::string("{\"group\": \"petinitial\", \"tables\": [{\"name\": \"petinitial\", \"columns\": "
                          "[\"petID\", \"petName\", \"getWayType\", \"getWayType_ID\", \"getWayType_Num\"], "
                          "\"rows\": [") +
                  c.card + "]}]}\n");
        expectCheck(c.expected, std::string(c.title) + " " + c.card);
    }
}

// The short buttons hang from the map corner where the code puts them (the row's constants and
// the buttons' pictures): the corner's own widgets must clear every button a hero may see at
// once, and a map name with its line must end right of the target frame.
TEST_F(ContentCheck, TheShortButtonsAndTheMapNameClearTheTopBand) {
    write("content/ui/layouts/PlayerHead.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"Pet_StateButton1\", \"x\": 340, \"y\": 10, "
          "\"w\": 130, \"h\": 44}]}\n");
    write("content/ui/layouts/TargetUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"TargetBack\", \"x\": 600, \"y\": 2, \"w\": 232, "
          "\"h\": 82}]}\n");
    write("content/ui/images/shared/hud_menu.json",
          "{\"kind\": \"frames\", \"frames\": [{\"name\": \"Hdbf.png\", \"width\": 56, \"height\": 56}, "
          "{\"name\": \"MailMark.png\", \"width\": 56, \"height\": 56}]}\n");
    write("assets/UI/LRes/Hdbf.pvr.ccz", "x");
    write("assets/UI/LRes/MailMark.pvr.ccz", "x");
    write("src/gameui/GameMainUI.h",
          "enum eMainShortBtnType { eMainShortBtn_Hdbf = 0, eMainShortBtn_Mail = 1, eMainShortBtn_Max = 2 "
          "};\n");
    // The mail button (type 1) stands rightmost, 890 to 946 and 84 to 140; the event button is
    // hidden when built and counts only once a caller may show it: 825 to 881.
    write(
        "src/gameui/GameMainUIShortBtn.cpp",
        "constexpr ShortBtnType kShortBtn[2] = {\n  {\"Hdbf\", \"UI/LRes/Hdbf.png\"}, {\"MailMarkIcon\", "
        "\"UI/LRes/MailMark.png\"},\n};\nconstexpr int kShortBtnStep = 65;\nconstexpr int kShortBtnFirstX = "
        "-15;\nconstexpr int kShortBtnPlaceX = -55;\nconstexpr int kShortBtnY = -140;\nbool shownAtBuild(int "
        "type) {\n    switch (type) {\n        case CGameMainUI::eMainShortBtn_Hdbf:\n            return "
        "false;\n        default:\n            return true;\n    }\n}\n");
    write("content/data/texts/ui_texts.json", "{\"texts\": {\"36\": \"Notice\", \"829\": \" (line %d)\"}}\n");
    auto corner = [&](int x, const char* nameShift) {
        write("content/ui/layouts/Main_Map.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"hd2\", \"type\": \"button\", \"x\": " +
                  std::to_string(x) +
                  ", \"y\": 100, \"w\": 48, \"h\": 48},\n {\"name\": \"MapNameText\", \"type\": \"text\", "
                  "\"x\": " +
                  std::to_string(474 + std::atoi(nameShift)) + ", \"y\": 58, \"w\": 400, \"h\": 24}]}\n");
    };
    // Letters advance 12 at the text scale: the box ends at 938 on 4:3, the frame at 704, so a
    // name with its line may be 19 letters long at scale 1.
    auto maps = [&](const char* name) {
        write("content/data/tables/mapsetting.json",
              std::string("{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": "
                          "[\"id\", \"name\"],\n \"rows\": [[1, \"") +
                  name + "\"]]}]}\n");
    };
    const struct {
        int x;
        const char* caller;  // a second source file's call, or empty
        const char* map;
        const char* nameShift;  // how far right of 474 the name's box starts
        const char* expected;   // empty: passes
    } cases[] = {
        // On 4:3 the corner moves 64 right: hd2 from 904 lies on the event button's place only.
        {840, "", "Vale", "", ""},
        {860, "", "Vale", "",
         "on a screen 1024 wide, Main_Map.json hd2 and short button MailMarkIcon overlap"},
        {840, "void f() { gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Hdbf, false); }\n", "Vale", "",
         ""},
        {840, "void f(int l) { gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Hdbf, l > 29); }\n",
         "Vale", "", "on a screen 1024 wide, Main_Map.json hd2 and short button Hdbf overlap"},
        {700, "", "Long Vale", "", ""},
        {700, "", "Longer Vale", "",
         "on a screen 1024 wide, the map name \"Longer Vale (line 10)\" with its line reaches under the "
         "target "
         "frame"},
        // A box ending 24 further right holds it.
        {700, "", "Longer Vale", "24", ""},
    };
    for (const auto& c : cases) {
        corner(c.x, c.nameShift);
        maps(c.map);
        write("src/game/Caller.cpp", c.caller);
        std::string errors;
        if (*c.expected == 0) {
            EXPECT_EQ(check(errors), 0) << c.x << " " << c.map << ": " << errors;
        } else {
            EXPECT_NE(check(errors), 0) << c.x << " " << c.map;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        }
    }
    // A new reminder icon blinks 400 left of the right edge, 171 to 227 below the top, first: the
    // dungeon's bar must not lie there (on 4:3 from 624), nor a widget of the corner.
    write("src/gameui/IconRemindPage.h", "static constexpr int kSlot = 61;\n");
    write("src/gameui/IconRemindPage.cpp",
          "constexpr float kBlinkFromRight = 400.f;\nconstexpr float kBlinkBottomFromTop = 227.f;\n");
    const struct {
        int barWidth, hd2Y;
        const char* expected;  // empty: passes
    } blinks[] = {
        {280, 100, ""},
        {300, 100,
         "on a screen 1024 wide, CopyMapActive.json InstanceBack and reminder icon 1 blinking overlap"},
        // hd2 at 560 to 608 (624 to 672 on 4:3): under the row, then in it.
        {280, 227, ""},
        {280, 226, "on a screen 1024 wide, reminder icon 1 blinking and Main_Map.json hd2 overlap"},
    };
    for (const auto& c : blinks) {
        write("content/ui/layouts/CopyMapActive.json",
              "{\"kind\": \"panel\", \"flags\": [\"center\", \"top\"], \"widgets\": [{\"name\": "
              "\"InstanceBack\", \"x\": 300, \"y\": 172, \"w\": " +
                  std::to_string(c.barWidth) + ", \"h\": 24}]}\n");
        write("content/ui/layouts/Main_Map.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"hd2\", \"type\": \"button\", \"x\": 560, "
              "\"y\": " +
                  std::to_string(c.hd2Y) + ", \"w\": 48, \"h\": 48}]}\n");
        std::string errors;
        const int status = check(errors);
        if (*c.expected == 0) {
            EXPECT_EQ(status, 0) << c.barWidth << " " << c.hd2Y << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.barWidth << " " << c.hd2Y;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        }
    }
}

// A text in a box of several lines: the rich text fills each line as far as it fits, so the
// check fails a text whose line ends inside a word and passes one whose lines end at a space or
// at its line-break tag.
TEST_F(ContentCheck, AWrappedTextMustBreakAtASpace) {
    write("content/ui/layouts/yindaoUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"null3\", \"type\": \"plain\", \"w\": 80, "
          "\"h\": 84}]}\n");
    // A line holds five letters (23 + 4 * 12 = 71; six need 83).
    const struct {
        const char* text;
        const char* expected;  // empty: passes
    } cases[] = {
        {"abcd efgh", ""},
        {"abcdef gh",
         "gongneng.json:2: \"abcdef gh\" breaks inside a word after \"abcde\" in yindaoUI.json null3"},
        {"abcdef<L>gh", "\"abcdef\" breaks inside a word after \"abcde\""},
        {"abcd<L>ef gh", ""},
        // The break falls before the space, which would begin the second line.
        {"abcde fgh",
         "gongneng.json:2: \"abcde fgh\" breaks before a space after \"abcde\", so its next line begins "
         "with a space in yindaoUI.json null3"},
    };
    for (const auto& c : cases) {
        write("content/data/tables/gongneng.json",
              std::string("{\"group\": \"gongneng\", \"tables\": [{\"name\": \"gongneng\", \"columns\": "
                          "[\"id\", \"UIdescribe\"],\n \"rows\": [[3, \"") +
                  c.text + "\"]]}]}\n");
        std::string errors;
        const int status = check(errors);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.text << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.text;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << c.text << ": " << errors;
        }
    }
}

// The texts the code writes into the common question box (and the bag's item box) fill its lines
// as far as they fit: each line must end at a space or at a line break. The check finds them
// through the calls that open a box: a text asked for in the call, through a helper that hands
// its number or its string on, or in what a local variable passed there was made of; each "%s"
// holds each character name (a shorter name moves the break as much as a longer one) and each
// "%d" one to four digits.
TEST_F(ContentCheck, ATextTheCodeShowsInTheQuestionBoxBreaksAtASpace) {
    // A line holds 16 letters (23 + 15 * 12 = 203 < 210; 17 need 215).
    panel("MessageBoxUI.json", "textBox", "\"type\": \"plain\", \"w\": 210, \"h\": 160");
    panel("itemtipsb.json", "null1", "\"type\": \"plain\", \"w\": 210, \"h\": 120");
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"account\": \"a\", \"name\": \"Corin\"}, {\"account\": \"b\", "
          "\"name\": \"Brannoc\"}]}\n");
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"900\": \"Take the attachments now?\", \"901\": \"Take "
          "the\\nattachments now?\", \"902\": \"%s asks to trade. Accept?\", \"903\": \"Pay %d gold for "
          "it?\", \"904\": \"Take the letters now?\"}}\n");
    const struct {
        const char* what;
        const char* source;
        const char* expected;  // empty: passes
    } cases[] = {
        {"a text of the call",
         "void f() {\n  MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(900), 3);\n}\n",
         "ui_texts.json:1: text 900 \"Take the attachments now?\" breaks inside a word after \"Take the "
         "attachm\" in the question box (MessageBoxUI.json textBox, shown by src/game/B.cpp:2)"},
        {"broken at its space",
         "void f() {\n  MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(901), 3);\n}\n", ""},
        // "Take the letters" fills the line, so the space after it would begin the next one.
        {"broken before a space",
         "void f() {\n  MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(904), 3);\n}\n",
         "text 904 \"Take the letters now?\" breaks before a space after \"Take the letters\", so its next "
         "line begins with a space in the question box (MessageBoxUI.json textBox"},
        {"a helper handing its number on",
         "void yesNo(int text) {\n  MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), 3, "
         "nullptr, nullptr, nullptr, 34);\n}\nvoid f() {\n  yesNo(900);\n}\n",
         "text 900 \"Take the attachments now?\" breaks inside a word after \"Take the attachm\" in the "
         "question box (MessageBoxUI.json textBox, shown by src/game/B.cpp:5)"},
        // "Brannoc asks to " ends at a space; "Corin asks to tr" does not.
        {"a helper handing its string on, a name filled in",
         "UI* box(const std::string& text, int icon) {\n"
         "  return MessageBoxUI::UIMessageBox(CText::GetText(36), text, 3, nullptr, nullptr,\n"
         "                                    nullptr, 34);\n}\n"
         "std::string named(int text, const std::string& who) {\n"
         "  return SafeFormat(CText::GetText(text).c_str(), who);\n}\n"
         "void f(const std::string& who) {\n  box(named(902, who), 1);\n}\n",
         "text 902 \"Corin asks to trade. Accept?\" breaks inside a word after \"Corin asks to tr\""},
        {"a local made of a text with a number",
         "void f(int price) {\n  std::string question;\n  question = SafeFormat(CText::GetText(903).c_str(), "
         "price);\n  MessageBoxUI::UIMessageBox(CText::GetText(36), question, 3);\n}\n",
         "text 903 \"Pay 9 gold for it?\" breaks inside a word after \"Pay 9 gold for i\""},
        {"the bag's item box",
         "void f(const ItemData* item) {\n"
         "  MessageBoxUI::UIMessageBoxForItem(item, false, CText::GetText(900), 3, nullptr, \"\",\n"
         "                                    \"\", nullptr, nullptr);\n}\n",
         "(itemtipsb.json null1, shown by src/game/B.cpp:2)"},
        {"a label is no box", "void f(UI* label) {\n  label->setText(CText::GetText(900));\n}\n", ""},
    };
    for (const auto& c : cases) {
        write("src/game/B.cpp", c.source);
        expectCheck(c.expected, c.what);
    }
}

// The ranking window writes a tower entry's storey with its time ("%s  %02d:%02d:%02d") and each
// player's name on one line of their cells.
TEST_F(ContentCheck, TheRankingsTowerTimesAndNamesHoldInTheirCells) {
    write("content/data/tables/zhuxianta.json",
          "{\"group\": \"zhuxianta\", \"tables\": [{\"name\": \"zhuxianta\", \"columns\": [\"storey\", "
          "\"name\"],\n \"rows\": [[1, \"Storey 1\"]]}]}\n");
    write("content/server/devserver.json",
          "{\"presetCharacters\": [{\"account\": \"a\", \"name\": \"Brannoc\"}]}\n");
    // "Storey 1  00:00:00" needs 23 + 17 * 12 = 227, "Brannoc" 23 + 6 * 12 = 95.
    const struct {
        int storeyWidth, nameWidth;
        const char* expected;  // empty: passes
    } cases[] = {
        {230, 100, ""},
        {220, 100,
         "zhuxianta.json:2: \"Storey 1  00:00:00\" breaks inside Ranking_ZXTing.json ZXTPoint (a ranking's "
         "tower storey and time"},
        {230, 90,
         "src/gameui/TopUi/TopUiDraw.cpp:1: \"Brannoc\" breaks inside Ranking_ZXTing.json PlayerName (a "
         "ranking's player name"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/Ranking_ZXTing.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"PlayerName\", \"type\": \"text\", \"w\": " +
                  std::to_string(c.nameWidth) +
                  ", \"h\": 40},\n {\"name\": \"ZXTPoint\", \"type\": \"text\", \"w\": " +
                  std::to_string(c.storeyWidth) + ", \"h\": 40}]}\n");
        expectCheck(c.expected, std::to_string(c.storeyWidth) + " " + std::to_string(c.nameWidth));
    }
}

// The field boss page writes its texts without a line break: a tip line and the spawn line of
// all eight times (an unset one 00:00) must each hold in their box.
// A quest's description fills the quest log's description box line by line: each line ends at a
// space or at a line-break tag.
TEST_F(ContentCheck, AQuestDescriptionBreaksAtASpaceInTheQuestLog) {
    write("content/ui/layouts/MissionUI.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"taskDesc\", \"type\": \"scroll\", \"w\": 80, "
          "\"h\": 84}]}\n");
    // A line holds five letters (23 + 4 * 12 = 71; six need 83).
    const struct {
        const char* text;
        const char* expected;  // empty: passes
    } cases[] = {
        {"abcd efgh", ""},
        {"abcdef gh",
         "task.json:2: \"abcdef gh\" breaks inside a word after \"abcde\" in MissionUI.json taskDesc"},
        {"abcd<L>ef gh", ""},
    };
    for (const auto& c : cases) {
        write("content/data/quests/task.json",
              std::string("{\"tasks\": [{\"id\": 1, \"name\": \"Q\",\n \"acceptDesc\": \"") + c.text +
                  "\"}]}\n");
        std::string errors;
        const int status = check(errors);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.text << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.text;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << c.text << ": " << errors;
        }
    }
}

// A quest log row, as wide as the list less 8, holds the quest's name with its state word in
// brackets on one line; quests the log never lists (another kind, the companion range) are not
// measured.
TEST_F(ContentCheck, AQuestLogRowHoldsOnOneLine) {
    write("content/data/texts/ui_texts.json",
          "{\"texts\": {\"36\": \"Notice\", \"54\": \"R\", \"55\": \"Wait\"}}\n");
    write("content/data/quests/task.json",
          "{\"tasks\": [{\"id\": 1, \"kind\": 0, \"name\": \"Abc\"},\n"
          " {\"id\": 2, \"kind\": 2, \"name\": \"A name far too long for the row\"},\n"
          " {\"id\": 1600, \"kind\": 0, \"name\": \"A name far too long for the row\"}]}\n");
    // "Abc[Wait]": 23 + 8 * 12 = 119, so the row needs 120: a list of 128.
    const struct {
        int listWidth;
        const char* expected;  // empty: passes
    } cases[] = {
        {128, ""},
        {127, "task.json:1: \"Abc[Wait]\" breaks inside MissionUI.json taskListPanel (a quest log row"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/MissionUI.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"taskListPanel\", \"type\": \"scroll\", "
              "\"w\": " +
                  std::to_string(c.listWidth) + ", \"h\": 300}]}\n");
        expectCheck(c.expected, std::to_string(c.listWidth));
    }
}

TEST_F(ContentCheck, FieldBossTextsHoldOnOneLine) {
    write("content/data/texts/ui_texts.json", "{\"texts\": {\"36\": \"Notice\", \"1563\": \"S%s\"}}\n");
    // "S" and eight " 00:20 " need 23 + 56 * 12 = 695; "abcdef" 83, "abcde" 71.
    const struct {
        int spawnWidth;
        const char* tip;
        const char* expected;  // empty: passes
    } cases[] = {
        {700, "abcde<L>fgh", ""},
        {690, "abcde<L>fgh", "breaks inside bossui.json null2 (a field boss's spawn times"},
        {700, "abcdef<L>gh", "monsteryewai.json:2: \"abcdef\" breaks inside bossui.json null7"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/bossui.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"null7\", \"type\": \"plain\", \"w\": 80, "
              "\"h\": 60},\n {\"name\": \"null2\", \"type\": \"plain\", \"h\": 60, \"w\": " +
                  std::to_string(c.spawnWidth) + "}]}\n");
        write(
            "content/data/tables/monsteryewai.json",
            std::string(
                "{\"group\": \"monsteryewai\", \"tables\": [{\"name\": \"monsteryewai\", "
                "\"columns\": [\"monsterid\", \"timeshuaxin1\", \"timeshuaxin2\", \"timeshuaxin3\", "
                "\"timeshuaxin4\", \"timeshuaxin5\", \"timeshuaxin6\", \"timeshuaxin7\", "
                "\"timeshuaxin8\", \"bosstips\"],\n \"rows\": [[2, 1200, 1200, 1200, 1200, 1200, 1200, 1200, "
                "1200, \"") +
                c.tip + "\"]]}]}\n");
        std::string errors;
        const int status = check(errors);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.tip << " " << c.spawnWidth << ": " << errors;
        } else {
            EXPECT_NE(status, 0) << c.tip << " " << c.spawnWidth;
            EXPECT_NE(errors.find(c.expected), std::string::npos) << c.tip << ": " << errors;
        }
    }
}

// The handle-mode switch stands clear of the menu's column and rows, open or folded, of the corners
// where a new item's flying icon rests and of the gain-notice column, on both screens.
TEST_F(ContentCheck, TheHandleModeSwitchClearsTheMenuTheGainIconsAndTheNoticeColumn) {
    panel("MenuUI2.json", "null1",
          "\"x\": 0, \"y\": 136, \"w\": 84, \"h\": 420, \"anchor\": \"bottom-left\"");
    panel("MenuUI3.json", "null1",
          "\"x\": 0, \"y\": 556, \"w\": 1260, \"h\": 84, \"anchor\": \"bottom-left\"");
    write("src/gameui/GameMainUIButtons.cpp",
          "constexpr float kNoticeShownY = 184.f;\nconstexpr float kNoticeHiddenY = 100.f;\n"
          "bool keptOutOfLowerRow(int id) {\n    return id == 1;\n}\n");
    const std::string way =
        "    m_step = eng::Point((win.width / 2.f - 130.f) / 100.f, (win.height / 2.f - 50.f) / 100.f);\n"
        "    m_stopLine = 30;\n"
        "        m_step = eng::Point((win.width / 2.f - 25.f) / 100.f, (win.height / 2.f - 25.f) / 100.f);\n"
        "        m_stopLine = 25;\n";
    const struct {
        int x, y;
        bool wayWritten;
        const char* expected;  // empty: passes
    } cases[] = {
        {96, 490, true, ""},
        {128, 580, true, "on a screen 1138 x 640, the handle-mode switch ReButton1 and the menu's lower row"},
        {20, 560, true,
         "the handle-mode switch ReButton1 and a new item's icon resting with the lower row folded"},
        {96, 440, true, "on a screen 1024 x 768, the handle-mode switch ReButton1 and the menu's social row"},
        {150, 330, true, "the handle-mode switch ReButton1 and the gain-notice column at (140, 184) overlap"},
        {40, 300, true, "the handle-mode switch ReButton1 and the menu's left column"},
        {96, 490, false, "the flying item's way (m_step, m_stopLine) cannot be read"},
    };
    for (const auto& c : cases) {
        write("src/UI/FlySFX/FlySFX.cpp", c.wayWritten ? way : "void f() {}\n");
        panel("Main_Menu.json", "ReButton1",
              "\"type\": \"button\", \"x\": " + std::to_string(c.x) + ", \"y\": " + std::to_string(c.y) +
                  ", \"w\": 48, \"h\": 48, \"anchor\": \"bottom-left\"");
        expectCheck(c.expected, std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

// The map window centres its scene panel's design area on the base panel: each widget stays inside
// the window's frame.
TEST_F(ContentCheck, TheMapWindowsPanelsStayInsideItsFrame) {
    write(
        "content/ui/layouts/Map_Base.json",
        "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"MapBaseBack\", \"x\": 40, \"y\": 20, \"w\": 880, "
        "\"h\": 600},\n {\"name\": \"MiniMapBasePanel\", \"x\": 60, \"y\": 70, \"w\": 840, \"h\": 530}]}\n");
    const struct {
        int x;
        const char* expected;
    } cases[] = {
        {52, ""},
        {20,
         "Map_Sence.json:1: ScenePanel lies at 20,95 to 520,595 in the map window, out of its frame "
         "(Map_Base.json MapBaseBack, 40,20 to 920,620)"},
        {440, "ScenePanel lies at 440,95 to 940,595"},
    };
    for (const auto& c : cases) {
        panel("Map_Sence.json", "ScenePanel",
              "\"type\": \"scroll\", \"x\": " + std::to_string(c.x) + ", \"y\": 80, \"w\": 500, \"h\": 500");
        expectCheck(c.expected, "a scene map at " + std::to_string(c.x));
    }
}

// The revive box sets its suggestion pictures on its buttons without resizing them: a button of
// another size draws the picture squeezed.
TEST_F(ContentCheck, TheReviveBoxsSuggestionButtonsHaveThePicturesSize) {
    write(
        "content/ui/images/pictures_hints.json",
        "{\"kind\": \"pictures\", \"pictures\": [{\"file\": \"UI/HRes/BQQH.png\", \"width\": 64, \"height\": "
        "64, \"draw\": [{\"shape\": \"rect\", \"x\": 0, \"y\": 0, \"w\": 64, \"h\": 64, \"color\": "
        "\"#8a4a20\"}]}]}\n");
    write("src/gameui/GameMainUIRevive.cpp", "const char* kPictures[] = {\"UI/HRes/BQQH.png\"};\n");
    write("assets/UI/HRes/BQQH.pvr.ccz", "x");
    auto buttons = [&](int w, int h) {
        write("content/ui/layouts/MessageRevive.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"repeat\": 3, \"start\": 1, \"dx\": 90, \"widgets\": "
              "[\n"
              "  {\"name\": \"null{n}\", \"type\": \"button\", \"x\": 358, \"y\": 346, \"w\": " +
                  std::to_string(w) + ", \"h\": " + std::to_string(h) + "}]}]}\n");
    };
    buttons(90, 44);
    expectCheck(
        "MessageRevive.json:3: button null1 shows the suggestion picture BQQH.png (64 x 64) unresized, "
        "stretched to 90 x 44",
        "wide buttons");
    buttons(64, 64);
    expectCheck("", "square buttons");
}

// Under the player head: the tabs, the search button and the tracker may not lie on one another,
// and the tracker's list, which stands 30 left of its place and its slots 30 in, must hold a whole
// slot.
TEST_F(ContentCheck, TheLeftColumnKeepsItsButtonsApartAndTheTrackerHoldsItsSlots) {
    write("content/ui/layouts/PlayerHead.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"HeadBack\", \"x\": 4, \"y\": 4, \"w\": 330, "
          "\"h\": 104}]}\n");
    write("content/ui/layouts/main_questteam1.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"main_quest1\", \"x\": 0, \"y\": 124, \"w\": 104, "
          "\"h\": 34},\n"
          " {\"name\": \"main_tqbutton21\", \"x\": 0, \"y\": 124, \"w\": 36, \"h\": 34}]}\n");
    write("content/ui/layouts/TaskShortCutElement.json",
          "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"taskShortCut\", \"x\": 0, \"y\": 6, \"w\": 286, "
          "\"h\": 44},\n"
          " {\"name\": \"Map_Teleporter\", \"x\": 288, \"y\": 12, \"w\": 32, \"h\": 32}]}\n");
    const struct {
        int searchX, listWidth;
        const char* expected;  // empty: passes
    } cases[] = {
        {120, 350, ""},
        {10, 350, "main_questteam1.json main_quest1 and Lingdi_search.json search overlap"},
        {120, 349, "the tracker list (349 wide) cuts its slots' Map_Teleporter, which ends 350 in"},
    };
    for (const auto& c : cases) {
        write("content/ui/layouts/Lingdi_search.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"search\", \"x\": " +
                  std::to_string(c.searchX) + ", \"y\": 122, \"w\": 38, \"h\": 38}]}\n");
        write("content/ui/layouts/TaskShortCutUI.json",
              "{\"kind\": \"panel\", \"widgets\": [{\"name\": \"TaskShortCutList\", \"type\": \"scroll\", "
              "\"x\": 30, "
              "\"y\": 172, \"w\": " +
                  std::to_string(c.listWidth) + ", \"h\": 300}]}\n");
        expectCheck(c.expected, std::to_string(c.searchX) + " " + std::to_string(c.listWidth));
    }
}

}  // namespace

// A quality plate stretched over a holder of another size draws its word squeezed: the holders
// the code fills with "UI/LRes/equiptitle<q>.png" take the plate's size.
TEST_F(ContentCheck, AQualityPlateIsDrawnAtItsHoldersSize) {
    write("content/ui/images/pictures_plates.json",
          "{\"kind\": \"pictures\", \"pictures\": [\n"
          " {\"file\": \"UI/LRes/equiptitle1.pvr.ccz\", \"width\": 64, \"height\": 24, \"draw\": "
          "[{\"shape\": \"rect\", \"x\": 0, \"y\": 0, \"w\": 64, \"h\": 24, \"color\": \"#1c1a16\"}]}]}\n");
    auto holder = [&](int w, int h) {
        write("content/ui/layouts/itemtipsd.json",
              "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"null2\", \"x\": 424, \"y\": 108, \"w\": " +
                  std::to_string(w) + ", \"h\": " + std::to_string(h) + "}]}\n");
    };
    holder(170, 22);
    expectCheck(
        "itemtipsd.json:2: widget null2 shows the quality plate equiptitle1.png (64 x 24) "
        "stretched to 170 x 22",
        "a wide holder");
    holder(64, 24);
    expectCheck("", "a holder of the plate's size");
}

// An item's name takes colour row quality + 3: each quality's row must exist and match its
// plate's word, so a basic item is not named in another quality's colour.
TEST_F(ContentCheck, EachQualityNamesItsItemsInItsPlatesColour) {
    write("content/ui/images/pictures_plates.json",
          "{\"kind\": \"pictures\", \"pictures\": [\n"
          " {\"file\": \"UI/LRes/equiptitle1.pvr.ccz\", \"width\": 64, \"height\": 24, \"draw\": "
          "[{\"shape\": \"text\", \"x\": 32, \"y\": 5, \"text\": \"Basic\", \"color\": \"#ffffff\"}]},\n"
          " {\"file\": \"UI/LRes/equiptitle2.pvr.ccz\", \"width\": 64, \"height\": 24, \"draw\": "
          "[{\"shape\": \"text\", \"x\": 32, \"y\": 5, \"text\": \"Fine\", \"color\": \"#2ecc71\"}]}]}\n");
    auto colours = [&](const std::string& rows) {
        write("content/data/tables/color.json",
              "{\"group\": \"color\", \"tables\": [{\"name\": \"color\", \"columns\": [\"id\", \"red\", "
              "\"green\", \"blue\"],\n \"rows\": [" +
                  rows + "]}]}\n");
    };
    const struct {
        const char* what;
        const char* rows;
        const char* expected;  // empty: the tree passes
    } cases[] = {
        {"both rows as their plates", "[1, 0, 0, 0], [4, 255, 255, 255], [5, 46, 204, 113]", ""},
        {"the second quality's row missing", "[4, 255, 255, 255]",
         "content/data/tables/color.json: quality 2 names its items in colour row 5 (missing), but its "
         "plate equiptitle2 reads 46,204,113"},
        {"a row one off, the basic name purple", "[3, 255, 255, 255], [4, 200, 80, 255], [5, 46, 204, 113]",
         "content/data/tables/color.json: quality 1 names its items in colour row 4 (200,80,255), but its "
         "plate equiptitle1 reads 255,255,255"},
    };
    for (const auto& c : cases) {
        colours(c.rows);
        expectCheck(c.expected, c.what);
    }
}

// The duel screen's quit button stands clear of both fighters' heads on a 4:3 and a 16:9 screen, and
// the duel map does not greet its fighters as a peaceful area.
TEST_F(ContentCheck, ADuelScreenKeepsItsButtonOffTheHeadsAndItsMapIsNoPeacefulArea) {
    write("content/ui/layouts/PlayerHead2.json",
          "{\"kind\": \"panel\", \"widgets\": [\n"
          " {\"name\": \"MainPlayHead1\", \"x\": 620, \"y\": 10, \"w\": 330, \"h\": 90, "
          "\"anchor\": \"top-right\"}]}\n");
    write("content/ui/layouts/PlayerHead3.json",
          "{\"kind\": \"panel\", \"widgets\": [\n"
          " {\"name\": \"MainPlayHead1\", \"x\": 10, \"y\": 10, \"w\": 330, \"h\": 90, "
          "\"anchor\": \"top-left\"}]}\n");
    auto duel = [&](int quitY, int pkFlag) {
        write("content/ui/layouts/111.json",
              "{\"kind\": \"panel\", \"widgets\": [\n"
              " {\"name\": \"QuitInstance21\", \"type\": \"button\", \"x\": 860, \"y\": " +
                  std::to_string(quitY) + ", \"w\": 90, \"h\": 44, \"anchor\": \"top-right\"}]}\n");
        write("content/data/tables/mapsetting.json",
              "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\",\n"
              " \"columns\": [\"id\", \"name\", \"pkFlag_Kill\"], \"rows\": [[44, \"Ladder Arena\", " +
                  std::to_string(pkFlag) + "]]}]}\n");
    };
    duel(90, 1);
    expectCheck(
        "111.json:2: on the ladder duel of a screen 1024 x 768, 111.json QuitInstance21 and "
        "PlayerHead2.json MainPlayHead1 overlap",
        "the quit button under the opponent's head");
    duel(108, 0);
    expectCheck("the duel map 44 (Ladder Arena) has pkFlag_Kill 0", "a peaceful duel map");
    duel(108, 1);
    expectCheck("", "the button below the head on a fighting map");
}

// A quest's description breaks where its box is full: a function entry, shown in the NPC dialogue
// alone, fills the dialogue's width; a quest the log lists shows in the log and in the wider
// dialogue, so it breaks only at sentence ends, before a sentence the log's line cannot take.
TEST_F(ContentCheck, AQuestDescriptionBreaksOnlyWhereItsBoxIsFull) {
    write("content/ui/layouts/Npc_Dialog.json",
          "{\"kind\": \"panel\", \"widgets\": [\n"
          " {\"name\": \"MissionDesc\", \"type\": \"scroll\", \"w\": 302, \"h\": 110}]}\n");
    write("content/ui/layouts/MissionUI.json",
          "{\"kind\": \"panel\", \"widgets\": [\n"
          " {\"name\": \"taskDesc\", \"type\": \"scroll\", \"w\": 200, \"h\": 120}]}\n");
    // Lines of 10-pixel letters a 23-pixel line starts with: "aaaa bbbb cccc dddd" needs 239.
    struct Case {
        int kind;
        const char* desc;
        const char* expected;
    } const cases[] = {
        {0, "aaaa bbbb cccc<L>dddd",
         "task.json:2: quest 7's acceptDesc breaks inside a sentence after \"aaaa bbbb cccc\""},
        {0, "aaaa bbbb cccc.<L>dddd.", ""},
        {0, "aaaa bbbb.<L>cccc dddd eeee.", ""},
        {0, "aaaa bbbb.\\\"<L>cccc dddd eeee.", ""},
        {0, "aaaa.<L>bbbb.",
         "task.json:2: quest 7's acceptDesc breaks after \"aaaa.\" though \"bbbb.\" fits on the line in the "
         "quest log"},
        {5, "aaaa bbbb cccc<L>dddd",
         "task.json:2: quest 7's acceptDesc breaks after \"aaaa bbbb cccc\" though \"dddd\" fits on the line "
         "in the NPC dialogue"},
        {5, "aaaa bbbb cccc dddd", ""},
    };
    for (const Case& c : cases) {
        write("content/data/quests/task.json",
              "{\"tasks\": [\n {\"id\": 7, \"kind\": " + std::to_string(c.kind) + ", \"acceptDesc\": \"" +
                  c.desc + "\"}]}\n");
        expectCheck(c.expected, std::to_string(c.kind) + " " + c.desc);
    }
}

// The expedition's stages page shows a chapter's five stage maps side by side: a chapter with a
// row misses none of the other four.
TEST_F(ContentCheck, AnExpeditionChapterHasARowForEachOfItsFiveStages) {
    struct Case {
        std::vector<int> maps;
        const char* expected;
    };
    const Case cases[] = {
        {{3500, 3501, 3502, 3503, 3504}, ""},
        {{3500, 3501, 3502, 3700},
         "mapsetting.json:2: the expedition chapter of map 3500 has no row for its stage map 3503"},
        {{3500, 3501, 3502, 3503, 3504, 3507},
         "the expedition chapter of map 3505 has no row for its stage map 3505"},
        {{1, 2, 3700}, ""},
    };
    for (const Case& c : cases) {
        std::string rows;
        for (int id : c.maps)
            rows += std::string(rows.empty() ? "" : ", ") + "[" + std::to_string(id) + ", \"Stage\"]";
        write("content/data/tables/mapsetting.json",
              "{\"group\": \"mapsetting\", \"tables\": [{\"name\": \"mapsetting\", \"columns\": [\"id\", "
              "\"name\"],\n \"rows\": [" +
                  rows + "]}]}\n");
        expectCheck(c.expected, rows);
    }
}

// A wing's gem slot without a gem is drawn from its gem id's level-0 row: a gem id with rows from
// level 1 only leaves the slot blank; a slot naming no gem needs none.
TEST_F(ContentCheck, AWingsGemSlotsHaveALevelZeroRowToDrawAnEmptySlot) {
    struct Case {
        const char* slots;   // baoshi1, baoshi2
        const char* levels;  // "[gem id, level]" rows of the gem table
        const char* expected;
    };
    const Case cases[] = {
        {"1, 2", "[1, 0], [1, 1], [2, 0]", ""},
        {"1, 2", "[1, 0], [1, 1], [2, 1]",
         "chibang.json:2: wing 7's gem slot 2 (gem 2) has no level-0 gem row"},
        {"3, 0", "[1, 0]", "wing 7's gem slot 1 (gem 3) has no level-0 gem row"},
        {"0, 0", "[1, 1]", ""},
    };
    for (const Case& c : cases) {
        write("content/data/tables/chibang.json",
              std::string("{\"group\": \"chibang\", \"tables\": [{\"name\": \"chibang\", \"columns\": "
                          "[\"chibangID\", \"baoshi1\", \"baoshi2\"],\n \"rows\": [[7, ") +
                  c.slots + "]]}]}\n");
        write("content/data/tables/gem.json",
              std::string("{\"group\": \"gem\", \"tables\": [{\"name\": \"gem\", \"columns\": [\"gemID\", "
                          "\"gemLevel\"],\n \"rows\": [") +
                  c.levels + "]}]}\n");
        expectCheck(c.expected, std::string(c.slots) + " / " + c.levels);
    }
}

// The map window's NPC list: the quest mark stands at the entry's lower-left corner at its
// picture's size, each label line is centred in the 200 x 58 box at the entry's right (letters
// 12 wide at the text scale, lines 23 high: the lower line from 6 to 29 above the entry's foot).
TEST_F(ContentCheck, TheMapListsQuestMarkStaysOffItsEntrysLetters) {
    struct Case {
        const char* name;
        const char* title;
        int mark;
        const char* expected;
    } const cases[] = {
        // "[Village Elder]" is 180 wide: it starts 14 from the entry's left edge.
        {"Maren", "Village Elder", 24, "covers \"[Village Elder]\" of NPC 1 (from x 14.0)"},
        {"Maren", "Village Elder", 12, ""},
        // A wide name is the upper line, above a 24-high mark; a short title clears it.
        {"Matron Wenna Ok", "Elder", 24, ""},
        // Without a title the name is the one line, 17.5 to 40.5 above the foot.
        {"Matron Wenna Ok", "", 24, "covers \"Matron Wenna Ok\" of NPC 1 (from x 14.0)"},
    };
    for (const Case& c : cases) {
        write("content/data/tables/npc.json",
              std::string(
                  "{\"group\": \"npc\", \"tables\": [{\"name\": \"npc\", \"columns\": [\"id\", \"name\", "
                  "\"title\"],\n \"rows\": [[1, \"") +
                  c.name + "\", \"" + c.title + "\"]]}]}\n");
        const std::string side = std::to_string(c.mark);
        write("content/ui/images/minimap.json",
              "{\"pictures\": [{\"file\": \"Origin/QuestON.pvr.ccz\", \"width\": " + side +
                  ", \"height\": " + side + ", \"draw\": []}]}\n");
        expectCheck(c.expected, std::string(c.name) + " [" + c.title + "] " + side);
    }
}

// A head's level row (the hero's level, VIP badge and VIP digit; the companion's level) lies
// below the portrait's frame and inside the head's back.
TEST_F(ContentCheck, TheHeroHeadsLevelRowStaysOffThePortraitsFrame) {
    struct Case {
        int y, h;
        const char* expected;
    } const cases[] = {
        {84, 20, "PlayerLevel stands over the portrait's frame null2"},
        {92, 20, "PlayerLevel leaves the head's back HeadBack"},
        {90, 18, ""},
    };
    for (const Case& c : cases) {
        write(
            "content/ui/layouts/PlayerHead.json",
            "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"HeadBack\", \"x\": 4, \"y\": 4, \"w\": 330, "
            "\"h\": 104},\n {\"name\": \"null2\", \"x\": 10, \"y\": 10, \"w\": 80, \"h\": 80},\n {\"name\": "
            "\"PlayerLevel\", \"x\": 10, \"y\": " +
                std::to_string(c.y) + ", \"w\": 40, \"h\": " + std::to_string(c.h) + "}]}\n");
        expectCheck(c.expected, "level row at " + std::to_string(c.y));
    }
    // The companion head's level under its portrait.
    write("content/ui/layouts/Pet_Head.json",
          "{\"kind\": \"panel\", \"widgets\": [\n {\"name\": \"MainSlot1\", \"x\": 472, \"y\": 4, \"w\": "
          "196, \"h\": 64},\n {\"name\": \"TeamHead1\", \"x\": 478, \"y\": 10, \"w\": 52, \"h\": 52},\n "
          "{\"name\": \"TeamLevelMate1\", \"x\": 478, \"y\": 48, \"w\": 30, \"h\": 16}]}\n");
    expectCheck("TeamLevelMate1 stands over the portrait's frame TeamHead1", "companion head");
}
