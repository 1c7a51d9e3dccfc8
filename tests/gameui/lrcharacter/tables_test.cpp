// The personality tables: the question and rule look-ups with their truncation toward zero,
// the trial rows with their requirements from the map settings, the dialogue builders and the
// sex variants of a text, well-formed and malformed.

#include <gtest/gtest.h>

#include <memory>

#include "BaseModule/Scenario/PlayBook.h"
#include "LRCharacterEnv.h"

namespace {

// Runs the look-ups on the fixture's tables or on rows a test puts in their place: writeGroup
// writes a table group, and Init reads it into the shared instance. The question and rule look-ups
// compare in opposite directions, so the rows of their tests have to be read differently.
class LRTablesTest : public lrtest::LRTest {};

// All three values are cut to hundreds, and the first row whose requirements are at or below them
// wins. The search ends there even if that row holds no question: -150 and 150 become -100 and
// 100, which the last row would also accept, yet the answer is 0.
TEST_F(LRTablesTest, QuestionsComeFromTheFirstRowTheTruncatedValuesReach) {
    writeGroup(R"({"group": "petmrtx", "tables": [{"name": "petmrtx",
        "columns": ["petcharacter1", "petcharacter2", "petlove", "problem1", "problem2", "problem3"],
        "rows": [[100, 100, 100, 11, 0, 0], [-100, 100, 0, 0, 0, 0], [0, 0, 0, 21, 0, 0], [-200, -200, 0, 31, 0, 0]]}]})");
    CLRCharacterMRTXCfg::instance()->Init("petmrtx");
    struct Case {
        int axis1, axis2, love, question;
    } cases[] = {
        {0, 0, 199, 21},      // love 199 counts as 100, yet the first row asks axes of 100
        {199, 150, 250, 11},  // 199 -> 100, 150 -> 100, 250 -> 200: the first row
        {-150, 150, 0, 0},    // -150 -> -100 matches the row without questions: none
        {-99, 0, 0, 21},      // -99 -> 0
        {-250, -250, 0, 31},  // -200/-200 reaches only the last row
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLRCharacterMRTXCfg::instance()->getProblem(c.axis1, c.axis2, c.love), c.question)
            << c.axis1 << "," << c.axis2 << "," << c.love;
}

// Columns that are absent, here problem4 to problem9, are passed over like those holding 0, so 5
// and 9 end up side by side.
TEST_F(LRTablesTest, QuestionsOfARowAreTheNonZeroColumnsInOrder) {
    writeGroup(R"({"group": "petmrtx", "tables": [{"name": "petmrtx",
        "columns": ["petcharacter1", "petcharacter2", "petlove", "problem1", "problem2", "problem3", "problem10"],
        "rows": [[0, 0, 0, 0, 5, 0, 9]]}]})");
    CLRCharacterMRTXCfg::instance()->Init("petmrtx");
    ASSERT_EQ(CLRCharacterMRTXCfg::instance()->rows().size(), 1u);
    EXPECT_EQ(CLRCharacterMRTXCfg::instance()->rows()[0].problems, (std::vector<int>{5, 9}));
    // A row with several questions may answer with either, so repeated calls check membership and
    // not a fixed value.
    for (int i = 0; i < 20; ++i) {
        const int q = CLRCharacterMRTXCfg::instance()->getProblem(0, 0, 0);
        EXPECT_TRUE(q == 5 || q == 9) << q;
    }
}

// The row's axes must be at or above the truncated ones, the reverse of the question look-up, and
// the level cut to tens must equal playerlevel. For level 37 and axis 150 the key is 30 and the
// axis 100: the row with 0 is too low, the row with 100 fits.
TEST_F(LRTablesTest, RulesAreFoundByTheLevelBandAndAtLeastTheTruncatedAxes) {
    writeGroup(R"({"group": "pettxjl", "tables": [{"name": "pettxjl",
        "columns": ["playerlevel", "petcharacter1", "petcharacter2", "max_talk_time", "Buy_Price"],
        "rows": [[1, 0, 0, 1, 1], [30, 0, 0, 2, 10], [30, 100, 0, 3, 20], [30, 200, -100, 4, 30]]}]})");
    CLRCharacterTXJLCfg::instance()->Init("pettxjl");
    struct Case {
        int level, axis1, axis2, limit;  // limit 0: no row
    } cases[] = {
        {9, 0, 0, 0},                       // key 0; the table's smallest key is 1
        {37, 0, 0, 2},                      // key 30, first row
        {37, 150, 0, 3},                    // 150 -> 100: first with petcharacter1 >= 100
        {39, 250, 0, 0},                    // 200 but axis 2 asks >= 0 of a row with -100
        {30, 250, -150, 4}, {40, 0, 0, 0},  // no rows under 40
    };
    for (const Case& c : cases) {
        const CLRCharacterTXJLData* row = CLRCharacterTXJLCfg::instance()->GetData(c.level, c.axis1, c.axis2);
        EXPECT_EQ(row ? row->max_talk_time : 0, c.limit) << c.level << "," << c.axis1 << "," << c.axis2;
    }
}

// Group lists count from 0, unlike the window's rows, so [2] is 2002. A trial without map settings
// stays in its list with requirements of 0, and an unknown group gives null, not an empty list.
TEST_F(LRTablesTest, TrialRowsTakeTheirRequirementsFromTheMapSettings) {
    const auto* group1 = CLRCharacterFBCfg::instance()->getLRCharacterFBData(1);
    ASSERT_NE(group1, nullptr);
    ASSERT_EQ(group1->size(), 5u);
    EXPECT_EQ((*group1)[2].instanceid, 2002);
    EXPECT_EQ((*group1)[2].petcharacter1, 300);
    EXPECT_EQ((*group1)[2].mapname, "Hall");
    const auto* group2 = CLRCharacterFBCfg::instance()->getLRCharacterFBData(2);
    ASSERT_NE(group2, nullptr);
    // 2005 has no mapsetting row.
    EXPECT_EQ((*group2)[0].petcharacter1, 0);
    EXPECT_EQ((*group2)[0].petcharacter2, 0);
    EXPECT_EQ((*group2)[1].petcharacter1, -100);
    EXPECT_EQ(CLRCharacterFBCfg::instance()->getLRCharacterFBData(7), nullptr);
}

// An absent table replaces the old rows with none, whereas a null name leaves them in place; 7 is
// the question held from the fixture's set-up.
TEST_F(LRTablesTest, AMissingTableLeavesNoRows) {
    CLRCharacterTXJLCfg::instance()->Init("no_such_group");
    EXPECT_EQ(CLRCharacterTXJLCfg::instance()->GetData(40, 0, 0), nullptr);
    CLRCharacterMRTXCfg::instance()->Init(nullptr);  // a null name keeps what is held
    EXPECT_EQ(CLRCharacterMRTXCfg::instance()->getProblem(0, 0, 0), 7);
}

// Sex 0 keeps the text in braces and drops the brackets with their content; sex 1 does the
// reverse. The kept variant's marks come off only as an ordered pair, so the closing mark at the
// start of }{a} leaves that text whole for sex 0, while sex 1 still cuts {a} and keeps the first
// mark.
TEST(LRSexText, VariantsOfWellFormedAndMalformedTexts) {
    struct Case {
        const char* text;
        const char* male;
        const char* female;
    } cases[] = {
        {"{he}[she]", "he", "she"},
        {"A{x}B[y]C", "AxBC", "AByC"},
        {"A[y]C", "AC", "A[y]C"},  // only the marks of the female variant
        {"{a}[b] and {c}[d]", "a and c", "b and d"},
        {"plain", "plain", "plain"},
        {"", "", ""},
        // Malformed marks end: a closing mark before its opening one, marks without partners.
        {"}x{y", "}x{y", "}x{y"},
        {"]x[y", "]x[y", "]x[y"},
        {"{{{{", "{{{{", "{{{{"},
        {"[[[[]", "", "[[[[]"},
        {"}{a}", "}{a}", "}"},
        {"][b]", "]", "][b]"},
        // UTF-8 texts keep their characters whole.
        {"\xe4\xbd\xa0{\xe4\xbb\x96}[\xe5\xa5\xb9]", "\xe4\xbd\xa0\xe4\xbb\x96", "\xe4\xbd\xa0\xe5\xa5\xb9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CLRCharacterTXDHCfg::getStringBySex(c.text, 0), c.male) << c.text;
        EXPECT_EQ(CLRCharacterTXDHCfg::getStringBySex(c.text, 1), c.female) << c.text;
    }
}

// 20000 characters of marks in the wrong order. Above all both calls must return; the size checks
// add that the result does not grow.
TEST(LRSexText, ALongRunOfMarksEnds) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "}]{[";
    EXPECT_LE(CLRCharacterTXDHCfg::getStringBySex(text, 0).size(), text.size());
    EXPECT_LE(CLRCharacterTXDHCfg::getStringBySex(text, 1).size(), text.size());
}

// Uses a cfg of its own and a hero of sex 1, so marked messages take the bracket variant. Columns
// with suffix 1 and the select columns make up the question; choice n is answered by suffixes 2n
// and 2n + 1. The builders put Dialogue objects into lines, and the test owns them.
class LRDialogueTest : public lrtest::LRTest {
protected:
    void SetUp() override {
        LRTest::SetUp();
        hero->setSex(1);
        writeGroup(R"({"group": "pettxdh", "tables": [{"name": "pettxdh",
            "columns": ["id", "headid1", "name1", "Side1", "Message1", "selectnumber", "select1", "select2", "select3",
                        "headid6", "name6", "Side6", "Message6", "headid7", "name7", "Side7", "Message7",
                        "headid2", "name2", "Side2", "Message2", "headid3", "name3", "Side3", "Message3"],
            "rows": [[5, 0, "1", "L", "Hi {sir}[madam]", 2, "{Yes}[Aye]", "No", "Maybe",
                      9, "Zed", "R", "Six", 0, "0", "L", "Seven", 3, "1", "L", "Two", 4, "0", "X", "Three"],
                     [6, 12, "0", "", "dropped", 1, "Ok", "", "", 0, "", "", "", 0, "", "", "", 0, "", "", "", 0, "", "", ""]]}]})");
        cfg = std::make_unique<CLRCharacterTXDHCfg>();
        cfg->Init("pettxdh");
    }
    // The list holds raw pointers, so its entries are deleted here, before the base fixture is
    // taken down.
    void TearDown() override {
        for (Dialogue* d : lines) delete d;
        LRTest::TearDown();
    }
    std::unique_ptr<CLRCharacterTXDHCfg> cfg;
    std::vector<Dialogue*> lines;
};

// GetDialog makes two lines: the opening, where L gives side 0, and the hero's line with the
// choices and no message. selectnumber is 2, so the third text is not offered.
TEST_F(LRDialogueTest, TheOpeningAndTheQuestionLine) {
    cfg->GetDialog(lines, 5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->side, 0);
    EXPECT_EQ(lines[0]->name, "Pip");  // "1": the first companion
    EXPECT_EQ(lines[0]->message, "Hi madam");
    // Head 0 is the hero's own portrait: camp 1, sex 1 -> 1 * 2 + 1 + 1.
    EXPECT_EQ(lines[0]->headImage, "Head/NpcHead/4.png");
    EXPECT_EQ(lines[1]->side, 1);
    EXPECT_EQ(lines[1]->optionCount, 2);
    EXPECT_EQ(lines[1]->options[0], "{Yes}[Aye]");  // choices are copied as stored
    EXPECT_EQ(lines[1]->name, "Hero");
    EXPECT_EQ(lines[1]->message, "");
}

TEST_F(LRDialogueTest, AnOpeningWithoutASideIsDroppedButTheQuestionStays) {
    cfg->GetDialog(lines, 6);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->optionCount, 1);
}

// Choice 3 reads suffixes 2 * 3 = 6 and 7. It is answered although question 5 offers two choices:
// PlayBook::ChooseAnswer keeps that limit, not this builder. The name "0" stands for the hero.
TEST_F(LRDialogueTest, AnswersOfAChoiceComeFromItsTwoColumns) {
    cfg->GetQuesTionNextDialog(lines, 5, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->message, "Six");
    EXPECT_EQ(lines[0]->name, "Zed");
    EXPECT_EQ(lines[0]->headImage, "Head/NpcHead/9.png");
    EXPECT_EQ(lines[1]->message, "Seven");
    EXPECT_EQ(lines[1]->name, "Hero");
    for (Dialogue* d : lines) delete d;
    // Pointers left in the list would be deleted a second time further down.
    lines.clear();
    // Choice 1's second line has side "X": dropped.
    cfg->GetQuesTionNextDialog(lines, 5, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->message, "Two");
    for (Dialogue* d : lines) delete d;
    lines.clear();
    cfg->GetQuesTionNextDialog(lines, 5, 9);  // no such choice
    EXPECT_TRUE(lines.empty());
}

}  // namespace
