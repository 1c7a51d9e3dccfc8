// Layout files become widget trees: names, boxes, the top-left to bottom-left conversion,
// alignment bits, texts, flags, edge anchoring on other windows, and damaged files refused.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "UI/UI/UIData.h"
#include "UITestEnv.h"
#include "common/GameScene.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

using namespace uitest;

namespace {

std::vector<unsigned char> fixtureBytes(const std::string& rel) {
    std::ifstream in(std::string(UI_FIXTURE_DIR) + "/" + rel, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void putI32(std::vector<unsigned char>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
}

std::vector<std::string> childNames(UI* root) {
    std::vector<std::string> names;
    for (eng::Node* n : root->getChildren())
        if (UI* w = UI::asUI(n)) names.push_back(w->getName());
    return names;
}

std::vector<std::string>& sounds() {
    static std::vector<std::string> played;
    return played;
}
void recordSound(const char* file) {
    sounds().push_back(file);
}

}  // namespace

class Layout : public UITest {};

TEST_F(Layout, RecordsBecomeDirectChildrenOfARootNamedAfterTheFile) {
    UIDataGroup group;
    ASSERT_TRUE(group.Load("Panel.ui"));
    EXPECT_EQ(group.getFlags(), 9);
    UI* root = group.createUIBase();
    EXPECT_EQ(root->getName(), "Panel.ui");
    EXPECT_EQ(root->getAlign(), 9);
    EXPECT_EQ(root->getWidth(), 0);
    EXPECT_EQ(root->getLevel(), 0);
    EXPECT_EQ(childNames(root),
              (std::vector<std::string>{"title", "ok", "silent", "gbk", "utf8", "tab1", "tab2"}));

    UI* title = root->findUI("title");
    ASSERT_NE(title, nullptr);
    // Box from the top-left, y downwards: the lower-left corner lands at (x, -y - h).
    EXPECT_EQ(title->getPosition(), eng::Point(10, -60));
    EXPECT_EQ(title->getHomePos(), eng::Point(10, -60));
    EXPECT_EQ(title->getWidth(), 100);
    EXPECT_EQ(title->getHeight(), 40);
    EXPECT_EQ(title->getText(), "Hello");
    EXPECT_FLOAT_EQ(title->getTextScale(), 1.5f);
    EXPECT_FALSE(title->isEnlarge());

    UI* ok = root->findUI("ok");
    EXPECT_EQ(ok->getType(), UIType_Button);
    EXPECT_TRUE(ok->isEnlarge());
    EXPECT_TRUE(ok->isPlayEffect());
    EXPECT_EQ(ok->getUIEffectType(), UIMusicEffect_Button);
    UI* silent = root->findUI("silent");
    EXPECT_EQ(silent->getType(), UIType_SilentButton);
    EXPECT_FALSE(silent->isPlayEffect());
    EXPECT_EQ(silent->getUIEffectType(), UIMusicEffect_Select);

    // Alignment values 4, 0 and 8 give the bits 34, 17 and 68.
    EXPECT_EQ(title->getAlign(), 34);
    EXPECT_EQ(ok->getAlign(), 17);
    EXPECT_EQ(silent->getAlign(), 68);

    // GBK texts are converted; UTF-8 texts stay as they are.
    EXPECT_EQ(root->findUI("gbk")->getText(), "\xe4\xb8\xad\xe6\x96\x87");
    EXPECT_EQ(root->findUI("utf8")->getText(), "\xe4\xb8\xad\xe6\x96\x87");
    EXPECT_EQ(root->findUI("tab1")->getRadioGroup(), 1);
}

TEST_F(Layout, AlignmentAndAnchorCells) {
    struct Case {
        int value;
        short align;
        short anchor;
    } cases[] = {{0, 17, 9},  {1, 18, 10}, {2, 20, 12}, {3, 33, 17}, {4, 34, 18}, {5, 36, 20},
                 {6, 65, 33}, {7, 66, 34}, {8, 68, 36}, {9, 0, 0},   {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIAlignBits(c.value), c.align) << c.value;
        EXPECT_EQ(UIAnchorBits(c.value), c.anchor) << c.value;
    }
}

TEST_F(Layout, EmptyAndMissingFilesGiveAnEmptyRoot) {
    for (const char* name : {"Empty.ui", "NoSuchPanel.ui"}) {
        UIDataGroup group;
        group.Load(name);
        EXPECT_EQ(group.getCount(), 0);
        UI* root = group.createUIBase();
        EXPECT_EQ(root->getName(), name);
        EXPECT_EQ(root->getChildrenCount(), 0u);
    }
}

TEST_F(Layout, AFileIsParsedOnceWhileItStaysTheSame) {
    testsupport::TempDir dir;
    std::vector<unsigned char> bytes = fixtureBytes("plain/UI/Panel.ui");
    const std::string path = dir.file("UI/Panel.ui");
    ASSERT_TRUE(testsupport::writeFile(path, std::string(bytes.begin(), bytes.end())));
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    UIDataGroup::resetFileReads();
    for (int i = 0; i < 3; ++i) {
        UIDataGroup group;
        ASSERT_TRUE(group.Load("Panel.ui"));
        EXPECT_EQ(group.getCount(), 7);
        EXPECT_EQ(group.createUIBase()->findUI("title")->getPosition(), eng::Point(10, -60));
    }
    EXPECT_EQ(UIDataGroup::fileReads().at("Panel.ui"), 1);

    // A changed file is read again: the first record's x (after the count, the flags and the
    // name "title") moves.
    putI32(bytes, 4 + 4 + 4 + 5, 30);
    ASSERT_TRUE(testsupport::writeFile(path, std::string(bytes.begin(), bytes.end())));
    {
        UIDataGroup group;
        ASSERT_TRUE(group.Load("Panel.ui"));
        EXPECT_EQ(group.createUIBase()->findUI("title")->getPosition(), eng::Point(30, -60));
    }
    EXPECT_EQ(UIDataGroup::fileReads().at("Panel.ui"), 2);

    // A removed file is missing at once, and so is the same name under another resource root.
    ASSERT_TRUE(std::filesystem::remove(path));
    UIDataGroup gone;
    EXPECT_FALSE(gone.Load("Panel.ui"));
    EXPECT_EQ(gone.getCount(), 0);
    useFixtures("localized");
    UIDataGroup other;
    EXPECT_FALSE(other.Load("Panel.ui"));
}

TEST_F(Layout, EdgeAnchoredWidgetsFollowAWiderOrTallerWindow) {
    // Every record sits at layout (100, 100), 10 x 10; anchor value a = 3 x row + column.
    struct Case {
        float w, h;
        const char* file;
        const char* name;
        float x, y;  // expected position in the root
    } cases[] = {
        // 1136 x 640: dx = 88, dy = 0; group flags 2 | 16 pin no edge.
        {1136, 640, "Anchors.ui", "a0", 12, -110},
        {1136, 640, "Anchors.ui", "a1", 100, -110},
        {1136, 640, "Anchors.ui", "a2", 188, -110},
        {1136, 640, "Anchors.ui", "a4", 100, -110},
        {1136, 640, "Anchors.ui", "a6", 12, -110},
        // 1024 x 768: dx = 32, dy = 64; top moves up (y - 64), bottom moves down (y + 64).
        {1024, 768, "Anchors.ui", "a0", 68, -46},
        {1024, 768, "Anchors.ui", "a3", 68, -110},
        {1024, 768, "Anchors.ui", "a7", 100, -174},
        {1024, 768, "Anchors.ui", "a8", 132, -174},
        // Flags 1 | 4 | 32 pin the left, right and bottom edges: those never move.
        {1136, 640, "AnchorsPinned.ui", "a0", 100, -110},
        {1024, 768, "AnchorsPinned.ui", "a0", 100, -46},
        {1024, 768, "AnchorsPinned.ui", "a8", 100, -110},
    };
    for (const Case& c : cases) {
        setWindow(c.w, c.h);
        const std::string where = std::string(c.file) + " " + c.name + " on " +
                                  std::to_string(static_cast<int>(c.w)) + "x" +
                                  std::to_string(static_cast<int>(c.h));
        UIDataGroup group;
        ASSERT_TRUE(group.Load(c.file));
        UI* first = group.createUIBase()->findUI(c.name);
        ASSERT_NE(first, nullptr) << where;
        EXPECT_EQ(first->getPosition(), eng::Point(c.x, c.y)) << where;
        // The shift moved the records themselves: a second build from the same group moves
        // the widget as far again.
        UI* again = group.createUIBase()->findUI(c.name);
        ASSERT_NE(again, nullptr) << where;
        EXPECT_EQ(again->getPosition(), eng::Point(2 * c.x - 100, 2 * c.y + 110)) << where;
        // A freshly loaded group lands where the first build did.
        UIDataGroup fresh;
        ASSERT_TRUE(fresh.Load(c.file));
        EXPECT_EQ(fresh.createUIBase()->findUI(c.name)->getPosition(), eng::Point(c.x, c.y)) << where;
    }
}

TEST_F(Layout, CopiesOfOneReadGroupEachLandInTheSamePlace) {
    // Rows and numbered roots built from one read of a file, on a window wider and taller
    // than the design area: a0 is anchored top-left, a8 bottom-right.
    setWindow(1024, 768);
    UIDataGroup group;
    ASSERT_TRUE(group.Load("Anchors.ui"));
    UI* holder = UI::node();
    for (int build = 0; build < 3; ++build) {
        UI* copy = group.buildCopy();
        EXPECT_EQ(copy->findUI("a0")->getPosition(), eng::Point(68, -46)) << build;
        EXPECT_EQ(copy->findUI("a8")->getPosition(), eng::Point(132, -174)) << build;
        UI* child = holder->loadChild(group);
        EXPECT_EQ(child->findUI("a0")->getPosition(), eng::Point(68, -46)) << build;
        UI* numbered = manager().loadUIWithIndex(group, build, false, 0);
        EXPECT_EQ(numbered->findUI("a8")->getPosition(), eng::Point(132, -174)) << build;
    }
    // The group itself was never shifted.
    EXPECT_EQ(group.getRecords().front().x, 100);
}

TEST_F(Layout, DamagedFilesAreRefusedWithoutReadingPastTheEnd) {
    std::vector<unsigned char> good = fixtureBytes("plain/UI/Panel.ui");
    ASSERT_GT(good.size(), 100u);
    {
        UIDataGroup group;
        ASSERT_TRUE(group.LoadFromBytes("Panel.ui", good.data(), good.size()));
        EXPECT_EQ(group.getCount(), 7);
    }
    // Every shorter file ends inside the header or a record. The copy is exactly as long as
    // the prefix, so the sanitizer sees any read past it.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(n));
        UIDataGroup group;
        EXPECT_FALSE(group.LoadFromBytes("Panel.ui", cut.data(), cut.size())) << n;
        EXPECT_EQ(group.getCount(), 0) << n;
        EXPECT_EQ(group.createUIBase()->getChildrenCount(), 0u) << n;
    }
    // Bad counts and lengths at the header and at the first record's name.
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    } cases[] = {
        {"negative count", 0, -1},
        {"count far beyond the bytes", 0, 0x7fffffff},
        {"one record too many", 0, 8},
        {"negative name length", 8, -5},
        {"name length past the end", 8, static_cast<int32_t>(good.size())},
        {"name longer than 1023", 8, 1024},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bad = good;
        putI32(bad, c.at, c.value);
        UIDataGroup group;
        EXPECT_FALSE(group.LoadFromBytes("Panel.ui", bad.data(), bad.size())) << c.what;
        EXPECT_EQ(group.getCount(), 0) << c.what;
    }
}

TEST_F(Layout, ManagerRegistersABrokenFileAsAnEmptyRoot) {
    UI* root = manager().loadUI("NoSuchPanel.ui", true, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(root->getParent(), layer());
    EXPECT_EQ(manager().findUI("NoSuchPanel.ui"), root);
}

TEST_F(Layout, ButtonsPlayTheirClickSoundOnTouchEndedOnly) {
    sounds().clear();
    UI::setClickSoundPlayer(recordSound);
    UIDataGroup group;
    ASSERT_TRUE(group.Load("Panel.ui"));
    UI* root = group.createUIBase();
    UI* ok = root->findUI("ok");
    UI* silent = root->findUI("silent");
    ok->setEvent(TEventType_TouchEnded, record, nullptr);
    for (TEventType t : {TEventType_TouchBegan, TEventType_TouchMoved, TEventType_DragEnded})
        ok->OnEvent(t, nullptr);
    EXPECT_TRUE(sounds().empty());
    silent->OnEvent(TEventType_TouchEnded, nullptr);
    EXPECT_TRUE(sounds().empty());
    // A disabled button still sounds but queues no callback.
    ok->setEnable(false);
    ok->OnEvent(TEventType_TouchEnded, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Music/button1.spd"});
    step();
    EXPECT_TRUE(calls().empty());
}

TEST_F(Layout, LocalizedStringsReplaceTextsByIndex) {
    useFixtures("localized");
    ASSERT_EQ(GetCurrentLanguage() <= LT_CHS, true) << "fixture strings are those of language 0";
    UIDataGroup group;
    ASSERT_TRUE(group.Load("Texts.ui"));
    EXPECT_EQ(_GetLocaledUI(), (std::vector<std::string>{"zero", "", "two", "three", "four"}));
    UI* root = group.createUIBase();
    EXPECT_EQ(root->findUI("second")->getText(), "two");
    // Index 7 of 5 keeps the file's own text.
    EXPECT_EQ(root->findUI("outside")->getText(), "kept");
    // A zero-length entry is an empty text.
    EXPECT_EQ(root->findUI("empty")->getText(), "");

    EXPECT_EQ(_LocaledUIFileName(LT_CHS), "UI/UI_utf8str.bin");
    EXPECT_EQ(_LocaledUIFileName(LT_CHT), "UI/UI_utf8str_cht.bin");
    EXPECT_TRUE(_IsLanguageEnable_LocaledUI(LT_CHT));
    EXPECT_FALSE(_IsLanguageEnable_LocaledUI(LT_KOR));

    // Without a string file every text stays as stored.
    useFixtures("plain");
    UIDataGroup plain;
    ASSERT_TRUE(plain.Load("Panel.ui"));
    EXPECT_TRUE(_GetLocaledUI().empty());
    EXPECT_EQ(plain.createUIBase()->findUI("title")->getText(), "Hello");
}

TEST_F(Layout, ATruncatedStringFileKeepsTheEntriesBeforeTheBreak) {
    testsupport::TempDir dir;
    std::vector<unsigned char> bytes = fixtureBytes("localized/UI/UI_utf8str.bin");
    // Cut inside the entry "three" (lengths 4+4, 4, 4+3, then 4+5).
    std::string cut(bytes.begin(), bytes.begin() + 8 + 4 + 7 + 6);
    ASSERT_TRUE(testsupport::writeFile(dir.file("UI/UI_utf8str.bin"), cut));
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    need_to_reload_ui_tx = true;
    EXPECT_EQ(_GetLocaledUI(), (std::vector<std::string>{"zero", "", "two"}));
}
