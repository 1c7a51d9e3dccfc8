/*
 * Reads the heart-talk table into rows and turns those rows into Dialogue lines for a scene. Init
 * stores heads, names and texts raw, with their placeholders; GetDialog and GetQuesTionNextDialog
 * fill these in at call time from the values speaker() collects, so a changed hero or companion
 * shows up without a reload. Both builders go through buildLine for stored lines, and the lines
 * they append are heap objects that pass to the caller.
 */
#include "BaseModule/Scenario/HeartTalkCfg.h"

#include <utility>

#include "BaseModule/Scenario/PlayBook.h"
#include "common/FeatureTable.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"

// ---- pettxdh ----

CLRCharacterTXDHCfg* lrTalkDialogue() {
    static CLRCharacterTXDHCfg cfg;
    return &cfg;
}

CLRCharacterTXDHCfg::CLRCharacterTXDHCfg() {
    Init("pettxdh");
}

void CLRCharacterTXDHCfg::Init(const char* group) {
    if (!group) return;
    // Clearing first lets a repeated Init replace the rows instead of doubling them; a null group
    // leaves them as they were.
    m_rows.clear();
    using D = CLRCharacterTXDHData;
    withTable(group, "pettxdh", [&](const TTable& t) {
        // Lines 1 (the opening) to 9: choice k answers with lines 2k and 2k + 1.
        const auto heads = ftab::columns(t, "headid%d", 1, 9), names = ftab::columns(t, "name%d", 1, 9),
                   sides = ftab::columns(t, "Side%d", 1, 9), texts = ftab::columns(t, "Message%d", 1, 9),
                   selects = ftab::columns(t, "select%d", 1, 4);
        auto lineAt = [&](const TableRow& at, int n) {
            // Line numbers start at 1 and the column lists at 0.
            const size_t i = static_cast<size_t>(n - 1);
            return CLRCharacterTXXZData{at.field(heads[i]), std::string(at.text(names[i])),
                                        std::string(at.text(sides[i])), std::string(at.text(texts[i]))};
        };
        forEachRow<D>(t, {{{"id", &D::id}, {"selectnumber", &D::selectnumber}}},
                      [&](D& row, const TableRow& at) {
                          row.opening = lineAt(at, 1);
                          for (int k = 1; k <= 4; ++k) {
                              row.selects[static_cast<size_t>(k - 1)] =
                                  std::string(at.text(selects[static_cast<size_t>(k - 1)]));
                              row.answers[k] = {lineAt(at, 2 * k), lineAt(at, 2 * k + 1)};
                          }
                          m_rows.push_back(std::move(row));
                      });
    });
}

LRTalkSpeaker CLRCharacterTXDHCfg::speaker() {
    LRTalkSpeaker who;
    const auto* hero = dynamic_cast<const CHero*>(world::hero());
    // Without a hero the defaults go back, and hasHero tells the builders not to resolve the sex
    // variants.
    if (!hero) return who;
    who.hasHero = true;
    who.camp = hero->getCamp();
    who.sex = hero->getSex();
    who.heroName = hero->GetName();
    const auto& pets = CHeroPet::instance()->getPetList();
    if (!pets.empty()) who.petName = pets.front().name;
    return who;
}

namespace {

std::string heroHead(const LRTalkSpeaker& who) {
    // Gives each pair of camp and sex its own picture: camp 0 with sex 0 is 1.png, camp 1 with sex
    // 0 is 3.png.
    return "Head/NpcHead/" + std::to_string(who.camp * 2 + who.sex + 1) + ".png";
}

}  // namespace

// Returns a new Dialogue that the caller owns, or null for a line to leave out, so callers test
// the result before adding it.
Dialogue* CLRCharacterTXDHCfg::buildLine(const CLRCharacterTXXZData& stored, const LRTalkSpeaker& who) {
    int side = -1;
    if (stored.side == "R") {
        side = 1;
    } else if (stored.side == "L") {
        side = 0;
    } else {
        return nullptr;  // a line without a side is dropped
    }
    auto* d = new Dialogue;
    d->side = side;
    // With no hero the text keeps both variants and their marks.
    d->message = who.hasHero ? getStringBySex(stored.text, who.sex) : stored.text;
    d->headImage = stored.head == 0 ? heroHead(who) : "Head/NpcHead/" + std::to_string(stored.head) + ".png";
    // Names "0" and "1" are placeholders; with no companion, "1" gives an empty name.
    if (stored.name == "0") {
        d->name = who.heroName;
    } else if (stored.name == "1") {
        d->name = who.petName;
    } else {
        d->name = stored.name;
    }
    d->optionCount = 0;
    return d;
}

void CLRCharacterTXDHCfg::GetDialog(std::vector<Dialogue*>& lines, int id) const {
    const LRTalkSpeaker who = speaker();
    for (const CLRCharacterTXDHData& row : m_rows) {
        if (row.id != id) continue;
        if (Dialogue* opening = buildLine(row.opening, who)) lines.push_back(opening);
        // The question is not stored as a line of its own: it is built here on side 1, the hero's,
        // with the choices and no message. Its optionCount above 0 is what makes PlayBook wait for
        // an answer.
        auto* question = new Dialogue;
        question->side = 1;
        question->optionCount = row.selectnumber;
        question->options = row.selects;
        question->headImage = heroHead(who);
        question->name = who.heroName;
        lines.push_back(question);
    }
}

void CLRCharacterTXDHCfg::GetQuesTionNextDialog(std::vector<Dialogue*>& lines, int id, int choice) const {
    const LRTalkSpeaker who = speaker();
    for (const CLRCharacterTXDHData& row : m_rows) {
        if (row.id != id) continue;
        auto answer = row.answers.find(choice);
        // This leaves the function, not just the row, so later rows of the same id add nothing.
        if (answer == row.answers.end()) return;
        for (const CLRCharacterTXXZData& stored : answer->second)
            if (Dialogue* d = buildLine(stored, who)) lines.push_back(d);
    }
}

std::string CLRCharacterTXDHCfg::getStringBySex(const std::string& text) {
    const LRTalkSpeaker who = speaker();
    return who.hasHero ? getStringBySex(text, who.sex) : text;
}

// The marks are ASCII, which no byte of a multi-byte UTF-8 character can be, so the text is
// scanned as it is stored. Each pass removes at least two bytes, and a closing mark is only
// looked for after its opening one, so any text ends.
std::string CLRCharacterTXDHCfg::getStringBySex(const std::string& text, int sex) {
    // For sex 1, "{he}[she] came" loses "{he}" first, then the "[" and the "]", which leaves "she
    // came".
    const char dropOpen = sex == 1 ? '{' : '[', dropClose = sex == 1 ? '}' : ']';
    const char keepOpen = sex == 1 ? '[' : '{', keepClose = sex == 1 ? ']' : '}';
    std::string out = text;
    for (size_t passes = 0; passes <= text.size(); ++passes) {
        const size_t open = out.find(dropOpen);
        if (open == std::string::npos) break;
        const size_t close = out.find(dropClose, open + 1);
        // An opening mark without its closing one ends the work and stays in the text.
        if (close == std::string::npos) break;
        out.erase(open, close - open + 1);
        // The search starts at the front, so the kept variant may stand before the dropped one as
        // well as after it.
        const size_t keepFrom = out.find(keepOpen);
        if (keepFrom != std::string::npos) out.erase(keepFrom, 1);
        // The opening mark is already erased, so keepFrom now points at the first character of the
        // kept text.
        const size_t keepTo = out.find(keepClose, keepFrom == std::string::npos ? 0 : keepFrom);
        if (keepTo != std::string::npos) out.erase(keepTo, 1);
    }
    return out;
}
