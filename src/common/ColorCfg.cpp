#include "common/ColorCfg.h"

#include <cstdlib>

#include "common/TableColumns.h"
#include "common/base/Log.h"

namespace {

RndnameCfg::RandomSource g_random = nullptr;

long nextRandom() {
    return g_random ? g_random() : lrand48();
}

// Words the checks take: from id 1 upward, neither empty nor starting with a blank.
template <class F>
void forEachWord(const std::map<int, ForbiddenData>& words, F f) {
    for (auto it = words.lower_bound(1); it != words.end(); ++it) {
        const std::string& w = it->second.offstring;
        if (w.empty() || w[0] == ' ') continue;
        if (!f(w)) return;
    }
}

}  // namespace

// ---- ColorCfg ----

ColorCfg* ColorCfg::instance() {
    static ColorCfg table;
    return &table;
}

ColorCfg::ColorCfg() {
    init("color");
}

bool ColorCfg::init(const char* group) {
    m_colors.clear();
    m_heroDeadColor = m_canAttackColor = m_canNotAttackColor = nullptr;
    if (!group) return false;
    // The channels are read whole and cut to a byte.
    struct Cells {
        int id, red, green, blue;
    };
    const bool found = forEachRow<Cells>(
        group, "color",
        {{{"id", &Cells::id}, {"red", &Cells::red}, {"green", &Cells::green}, {"blue", &Cells::blue}}},
        [&](const Cells& row) {
            ColorData c;
            c.id = row.id;
            c.red = static_cast<uint8_t>(row.red & 0xff);
            c.green = static_cast<uint8_t>(row.green & 0xff);
            c.blue = static_cast<uint8_t>(row.blue & 0xff);
            m_colors[c.id] = c;
        });
    if (!found) return false;
    m_heroDeadColor = getColorCfgData(9);
    m_canAttackColor = getColorCfgData(1);
    m_canNotAttackColor = getColorCfgData(20);
    return true;
}

const ColorData* ColorCfg::getColorCfgData(int id) const {
    auto it = m_colors.find(id);
    return it == m_colors.end() ? nullptr : &it->second;
}

// ---- ForbiddenCfg ----

ForbiddenCfg::ForbiddenCfg() {
    init("offstring_client");
}

bool ForbiddenCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("ForbiddenCfg::init false pszItemCfgName=NULL");
        return false;
    }
    const bool found = forEachRow<ForbiddenData>(
        group, "offstring_client", {{{"id", &ForbiddenData::id}}, {{"offstring", &ForbiddenData::offstring}}},
        [&](ForbiddenData& row) {
            if (m_forbiddens.count(row.id)) {
                log->error_out("ForbiddenCfg::init false exist id[%d] pszItemCfgName[%s]", row.id, group);
                return;
            }
            const int id = row.id;
            m_forbiddens.emplace(id, std::move(row));
        });
    if (!found) log->error_out("ForbiddenCfg::init false GetTable pszItemCfgName[%s]", group);
    return found;
}

const ForbiddenData* ForbiddenCfg::findForbiddenDataByID(int id) const {
    auto it = m_forbiddens.find(id);
    return it == m_forbiddens.end() ? nullptr : &it->second;
}

bool ForbiddenCfg::CheckForbidden(std::string text) const {
    bool found = false;
    forEachWord(m_forbiddens, [&](const std::string& w) {
        found = text.find(w) != std::string::npos;
        return !found;
    });
    return found;
}

void ForbiddenCfg::ModifyForbidden(std::string& text) const {
    // Mask the first occurrence of the first word found, then look again from the first word.
    // A word made only of '*' is left out: masking it changes nothing, yet it would be found
    // again forever. Every other mask turns at least one byte into '*', so the loop ends.
    for (;;) {
        bool masked = false;
        forEachWord(m_forbiddens, [&](const std::string& w) {
            if (w.find_first_not_of('*') == std::string::npos) return true;
            const size_t pos = text.find(w);
            if (pos == std::string::npos) return true;
            text.replace(pos, w.size(), w.size(), '*');
            masked = true;
            return false;
        });
        if (!masked) return;
    }
}

// ---- RndnameCfg ----

void RndnameCfg::setRandomSource(RandomSource source) {
    g_random = source;
}

RndnameCfg::RndnameCfg() {
    init("rndname");
}

bool RndnameCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("RndnameCfg::init false pszItemCfgName=NULL");
        return false;
    }
    using D = RndnameData;
    const bool found = forEachRow<D>(
        group, "Sheet1",
        {{{"id", &D::id}},
         {{"firstname", &D::firstname}, {"boyname", &D::boyname}, {"girlname", &D::girlname}}},
        [&](D& row) {
            if (m_rndnames.count(row.id)) {
                log->error_out("RndnameCfg::init false exist id[%d] pszItemCfgName[%s]", row.id, group);
                return;
            }
            const int id = row.id;
            m_rndnames.emplace(id, std::move(row));
        });
    if (!found) log->error_out("RndnameCfg::init false GetTable pszItemCfgName[%s]", group);
    return found;
}

const RndnameData* RndnameCfg::findRndnameDataByID(int id) const {
    auto it = m_rndnames.find(id);
    return it == m_rndnames.end() ? nullptr : &it->second;
}

std::string RndnameCfg::getRandName(int sex) const {
    const long n = static_cast<long>(m_rndnames.size());
    if (n == 0) return std::string();
    const RndnameData* first = findRndnameDataByID(static_cast<int>(nextRandom() % n + 1));
    if (!first) return std::string();
    const RndnameData* given = findRndnameDataByID(static_cast<int>(nextRandom() % n + 1));
    if (!given) return std::string();
    if (sex == 0) return first->firstname + given->boyname;
    if (sex == 1) return first->firstname + given->girlname;
    return std::string();
}

std::string RndnameCfg::getRandName() const {
    const long n = static_cast<long>(m_rndnames.size());
    if (n == 0) return std::string();
    const RndnameData* row = findRndnameDataByID(static_cast<int>(nextRandom() % n + 1));
    if (!row) return std::string();
    return nextRandom() % 2 == 0 ? row->firstname + row->boyname : row->firstname + row->girlname;
}
