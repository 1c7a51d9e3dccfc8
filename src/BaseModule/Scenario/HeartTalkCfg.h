#pragma once
// The companions' heart-talk dialogue ("pettxdh"): the opening and question lines of a
// question and the lines that answer each of its choices. The scripted scenes play them, so
// the table sits with them; rows are read once and kept for the run.

#include <array>
#include <map>
#include <string>
#include <vector>

struct Dialogue;

// One line of a heart talk as stored: head number, speaker ("0" the hero, "1" the first
// companion), side ("R" or "L") and text with both sex variants.
struct CLRCharacterTXXZData {
    int head = 0;
    std::string name;
    std::string side;
    std::string text;
};

struct CLRCharacterTXDHData {
    int id = 0;
    CLRCharacterTXXZData opening;
    int selectnumber = 0;
    std::array<std::string, 4> selects;
    std::map<int, std::vector<CLRCharacterTXXZData>> answers;  // choice 1..4 -> its two lines
};

// The hero values the dialogue builders put into lines.
struct LRTalkSpeaker {
    bool hasHero = false;
    int camp = 0;
    int sex = 0;
    std::string heroName;
    std::string petName;  // the first companion's, empty without one
};

class CLRCharacterTXDHCfg {
public:
    CLRCharacterTXDHCfg();  // loads "pettxdh"
    void Init(const char* group);
    // Appends the opening line and the question line of every row of that id; the caller owns
    // (and deletes) what is appended.
    void GetDialog(std::vector<Dialogue*>& lines, int id) const;
    // Appends the answer lines of a choice, row by row, until a row lacks that choice.
    void GetQuesTionNextDialog(std::vector<Dialogue*>& lines, int id, int choice) const;
    // The hero's variant of a text: male between { }, female between [ ].
    static std::string getStringBySex(const std::string& text);
    // The same for a given sex (0 male, 1 female).
    static std::string getStringBySex(const std::string& text, int sex);
    // The hero values used by the builders (from the registry's hero; a test may set them).
    static LRTalkSpeaker speaker();
    const std::vector<CLRCharacterTXDHData>& rows() const { return m_rows; }

private:
    static Dialogue* buildLine(const CLRCharacterTXXZData& stored, const LRTalkSpeaker& who);
    std::vector<CLRCharacterTXDHData> m_rows;
};

// The heart-talk lines the scripted scenes play, loaded on first use and kept for the run.
CLRCharacterTXDHCfg* lrTalkDialogue();
