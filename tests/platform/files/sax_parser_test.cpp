/*
 * Checks the events the parser hands to its delegator: their order, their absence for a rejected
 * document, and parsing a file found through FileUtils. Recorder turns each callback into one
 * string, so a test can compare a flat list. The delegator is set before parse is called, and
 * parse reports success by its return value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/SAXParser.h"
#include "support/TempDir.h"
#include "support/ZipWriter.h"

using eng::FileUtils;
using eng::SAXParser;

namespace {

// Records the events as one line each.
struct Recorder : eng::SAXDelegator {
    std::vector<std::string> events;
    void startElement(const char* name, const char** atts) override {
        std::string e = std::string("<") + name;
        // Names and values alternate up to a closing null, hence the step of 2; a null atts is
        // taken as no attributes.
        for (int i = 0; atts && atts[i]; i += 2) e += std::string(" ") + atts[i] + "=" + atts[i + 1];
        events.push_back(e);
    }
    void endElement(const char* name) override { events.push_back(std::string("/") + name); }
    void textHandler(const char* text, int len) override {
        events.push_back("'" + std::string(text, len) + "'");
    }
};

TEST(SAXParser, EventsInDocumentOrder) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<root v=\"1\" w='a&amp;b'>\n  <LoginPort>44801</LoginPort>\n"
        "  <empty/><t>x &lt; y <![CDATA[<raw>]]></t>\n</root>";
    SAXParser p;
    EXPECT_TRUE(p.init("UTF-8"));
    Recorder r;
    p.setDelegator(&r);
    ASSERT_TRUE(p.parse(xml.data(), xml.size()));
    // Whitespace between elements gives no text event, entities arrive decoded, and CDATA comes as
    // a text event of its own.
    std::vector<std::string> want = {"<root v=1 w=a&b", "<LoginPort", "'44801'", "/LoginPort",
                                     "<empty",          "/empty",     "<t",      "'x < y '",
                                     "'<raw>'",         "/t",         "/root"};
    EXPECT_EQ(r.events, want);
}

TEST(SAXParser, MalformedInputGivesNoEvents) {
    const char* bad[] = {"", "<a><b></a>", "<a>", "text only", "<a x=1/>"};
    for (const char* xml : bad) {
        SAXParser p;
        Recorder r;
        p.setDelegator(&r);
        EXPECT_FALSE(p.parse(xml, std::strlen(xml))) << xml;
        // For <a><b></a> the error comes after two valid start tags, so events may go out only
        // once the whole text is accepted.
        EXPECT_TRUE(r.events.empty()) << xml;
    }
    // Nesting deeper than the parser's limit is refused rather than recursed into.
    std::string deep;
    // Well formed, so only the depth can make parse fail.
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    SAXParser p;
    Recorder r;
    p.setDelegator(&r);
    EXPECT_FALSE(p.parse(deep.data(), deep.size()));
    EXPECT_FALSE(p.init("GB2312"));
    EXPECT_FALSE(p.init(nullptr));
}

TEST(SAXParser, ParsesThroughFileUtils) {
    testsupport::TempDir tmp;
    FileUtils::destroyInstance();
    FileUtils* fu = FileUtils::getInstance();
    fu->setWritablePath(tmp.path());
    std::string zip = tmp.file("app.apk");
    ASSERT_TRUE(testsupport::writeZip(
        zip, {{"assets/ClientSetup.xml", "<ClientSetup><SkipCG>1</SkipCG></ClientSetup>"}}));
    ASSERT_TRUE(fu->setAppPackage(zip));
    fu->setReadFromApp(true);

    SAXParser p;
    Recorder r;
    p.setDelegator(&r);
    ASSERT_TRUE(p.parse(std::string("ClientSetup.xml")));
    // Two starts, the text 1 and two ends.
    EXPECT_EQ(r.events.size(), 5u);
    EXPECT_FALSE(p.parse(std::string("Missing.xml")));
    // No fixture cleans up here, and the package would stay set for later tests.
    FileUtils::destroyInstance();
}

}  // namespace
