// The skill window in the development world: the hero enters with its class's skills, the main
// menu's skill entry opens the window, a slot's tip studies the skill, the server grants it and
// the new-skill popup shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string clientLog(const std::string& runDir) {
    for (const auto& e : fs::directory_iterator(runDir + "/sdcard")) {
        const fs::path log = e.path() / "zorawen_log.txt";
        if (e.is_directory() && fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

// The RGBA pixels of a box of a PNG (empty when it cannot be read).
std::string box(const std::string& png, int x0, int y0, int w, int h) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return {};
    std::string out;
    const unsigned char* px = image.getData();
    for (int y = y0; y < y0 + h && y < image.getHeight(); ++y)
        for (int x = x0; x < x0 + w && x < image.getWidth(); ++x)
            out.append(
                reinterpret_cast<const char*>(px + (static_cast<size_t>(y) * image.getWidth() + x) * 4), 4);
    return out;
}

TEST(DevWorldSkills, StudyingASkillInTheSkillWindowShowsTheNewSkillPopup) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string src = TOLVANE_SOURCE_DIR;
    const testsupport::CommandResult r = testsupport::runCommand(
        src + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR + " --run " + run + " --input " +
        src + "/content/scripts/road.input --input " + src + "/content/scripts/skills.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = testsupport::readFile(run + "/devserver.log");
    const std::string log = clientLog(run);
    // The character entered with its class's skills and studied the first active one.
    EXPECT_NE(log.find("skill list: 3 skills"), std::string::npos) << log;
    EXPECT_NE(server.find("studies skill "), std::string::npos) << server;
    EXPECT_NE(log.find(", result 0"), std::string::npos) << log;
    // The window, the tip and the popup were drawn: the popup covers the middle of the screen
    // where the tip did not.
    for (const char* shot :
         {"skills.png", "skilltip.png", "newskill.png", "skills-learned.png", "skills-books.png"})
        ASSERT_TRUE(fs::exists(run + "/" + shot)) << shot << "\n" << r.output;
    const std::string before = box(run + "/skilltip.png", 600, 320, 80, 80);
    const std::string after = box(run + "/newskill.png", 600, 320, 80, 80);
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, after);
    EXPECT_NE(box(run + "/skills.png", 0, 0, 1280, 720), box(run + "/skilltip.png", 0, 0, 1280, 720));
    // Handed on, the skill is the hero's: its slot (the first active one) lost the padlock.
    EXPECT_NE(log.find("its icon landed on the bar"), std::string::npos) << log;
    EXPECT_NE(box(run + "/newskill.png", 250, 334, 80, 80),
              box(run + "/skills-learned.png", 250, 334, 80, 80));
    // The popup's picture waits for the "Skill learned." tip to fade: the row of the window the
    // tip rose over is the plain window it is once the skill is handed on.
    EXPECT_EQ(box(run + "/newskill.png", 740, 418, 300, 40),
              box(run + "/skills-learned.png", 740, 418, 300, 40));
    for (const char* missing : {"missing layout", "not found"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
