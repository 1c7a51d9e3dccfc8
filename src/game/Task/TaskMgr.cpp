/*
 * Reads the quest table into records keyed by id and keeps, for each NPC, the ids of the quests it
 * gives or takes. LoadAllTasks fetches the bytes for the current language and LoadFromData walks
 * them with TaskReader, whose failure mark is never cleared, so a damaged record ends the load
 * while the records before it stay. Fields carry no tags, so the reads must keep the file's order.
 * unLoad resets run-time state and Uninit drops the table; a reload does both before Init.
 */
#include "game/Task/TaskMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/base/Log.h"
#include "engine/FileUtils.h"

namespace {

constexpr size_t kTextLimit = 1023;
constexpr size_t kPreTaskLimit = 259;
constexpr size_t kSceneLimit = 31;
// Fourteen 16-bit fields and one 32-bit count, 14 * 2 + 4 = 32; it must change together with the
// aim loop in LoadFromData.
constexpr size_t kAimBytes = 32;
constexpr size_t kRewardBytes = 6;

// Little-endian reader over the table image; a read past the end fails and marks the reader.
class TaskReader {
public:
    TaskReader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    bool more() const { return m_ok && m_pos < m_size; }
    // A count read from the data must fit in what is left: `count` items of at least `each`
    // bytes. A count that cannot is damage.
    bool fits(size_t count, size_t each) {
        if (m_ok && count * each > m_size - m_pos) m_ok = false;
        return m_ok;
    }

    // take() moves m_pos first, so the byte it granted lies at m_pos - 1.
    int i8() { return static_cast<int8_t>(take(1) ? m_data[m_pos - 1] : 0); }
    int u8() { return take(1) ? m_data[m_pos - 1] : 0; }
    int i16() {
        if (!take(2)) return 0;
        // The cast restores the sign: bytes FE FF form 0xFFFE, which becomes -2.
        return static_cast<int16_t>(m_data[m_pos - 2] | m_data[m_pos - 1] << 8);
    }
    int i32() {
        if (!take(4)) return 0;
        const unsigned char* p = m_data + m_pos - 4;
        // Widened to unsigned first, since shifting a high byte of 0x80 or more by 24 would
        // overflow a signed int.
        return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                    uint32_t(p[3]) << 24);
    }
    // A 16-bit length and its bytes; the text ends at a zero byte and keeps at most `limit`
    // bytes. A negative length is damage.
    std::string str(size_t limit) {
        const int n = i16();
        if (n < 0) m_ok = false;
        if (!m_ok || !take(static_cast<size_t>(n))) return std::string();
        const char* p = reinterpret_cast<const char*>(m_data + m_pos - n);
        // The field need not hold a zero byte, so the search is bounded by n. m_pos has already
        // passed all n bytes, so cutting the text short does not shift the next field.
        size_t len = strnlen(p, static_cast<size_t>(n));
        return std::string(p, std::min(len, limit));
    }

private:
    bool take(size_t n) {
        // m_pos never passes m_size, so the subtraction cannot wrap; comparing m_pos + n instead
        // could overflow.
        if (!m_ok || m_size - m_pos < n) {
            m_ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// "12_34" gives 12 and 34, "12_" gives just 12, and an empty string gives an empty list. An empty
// piece before a separator counts as 0.
std::vector<int> splitPreTasks(const std::string& s) {
    std::vector<int> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') continue;
        out.push_back(atoi(s.substr(start, i - start).c_str()));
        start = i + 1;
    }
    if (start < s.size()) out.push_back(atoi(s.c_str() + start));
    return out;
}

bool readStory(TaskReader& r, std::vector<CTaskStoryDesc>& out) {
    const int n = r.i16();
    // Each line holds at least its two lengths.
    if (n < 0 || !r.fits(static_cast<size_t>(n), 4)) return false;
    for (int i = 0; i < n && r.ok(); ++i) {
        CTaskStoryDesc d;
        d.text = r.str(kTextLimit);
        d.subText = r.str(kTextLimit);
        out.push_back(std::move(d));
    }
    return r.ok();
}

}  // namespace

CTaskMgr* CTaskMgr::instance() {
    static CTaskMgr mgr;
    return &mgr;
}

bool CTaskMgr::Init() {
    return LoadAllTasks() == 1;
}

// The records stay in the map, so CTask pointers from findTask remain valid here.
void CTaskMgr::unLoad() {
    // The special quest lines come again with the next login.
    m_accepted.clear();
    m_daily = TaskDailyRecord{};
    m_guild = TaskGuildRecord{};
    m_pet = TaskPetRecord{};
    m_holiday.clear();
    for (auto& [id, t] : m_tasks) {
        t.state = TASKSTATE_CAN_ACCEPT;
        t.lastAimIndex = 0;
        t.initAim();
    }
}

// Pointers from findTask and getNpcTasks dangle after this. m_accepted is left alone, so unLoad
// has to empty it.
void CTaskMgr::Uninit() {
    m_tasks.clear();
    m_npcTasks.clear();
}

std::string CTaskMgr::taskFile(Language language) {
    return GetLocaledPoolFile(LP_TASK, language);
}

int CTaskMgr::LoadAllTasks() {
    std::vector<unsigned char> bytes;
    eng::FileUtils::getInstance()->getFileBytes(taskFile(GetCurrentLanguage()), bytes);
    if (!bytes.empty()) LoadFromData(bytes.data(), bytes.size());
    return 1;
}

void CTaskMgr::getAnimAction(const std::string& text, int* values) {
    // Split like strtok: empty pieces between separators are skipped.
    int slot = 0;
    size_t i = 0;
    while (slot < 2 && i < text.size()) {
        while (i < text.size() && text[i] == '&') ++i;
        if (i >= text.size()) break;
        size_t end = text.find('&', i);
        if (end == std::string::npos) end = text.size();
        // "&7&&9&4" stores 7 and 9 and ignores the 4; "7" fills the first slot and leaves the
        // second as the caller set it.
        values[slot++] = atoi(text.substr(i, end - i).c_str());
        i = end;
    }
}

// A quest whose giver and taker are the same NPC is listed once, at its first position.
void CTaskMgr::AddMapping(int npcId, int taskId) {
    std::vector<int>& list = m_npcTasks[npcId];
    if (std::find(list.begin(), list.end(), taskId) == list.end()) list.push_back(taskId);
}

int CTaskMgr::LoadFromData(const unsigned char* data, size_t size) {
    TaskReader r(data, size);
    int loaded = 0;
    while (r.more()) {
        CTask t;
        t.id = r.i16();
        t.acceptNpcId = r.i16();
        t.acceptMapId = r.i16();
        t.acceptX = r.i16();
        t.acceptY = r.i16();
        t.deliverNpcId = r.i16();
        t.deliverMapId = r.i16();
        t.deliverX = r.i16();
        t.deliverY = r.i16();
        t.kind = r.i8();
        t.camp = r.i16();
        t.minLevel = r.i16();
        t.maxLevel = r.i16();
        t.acceptLock = r.i16();
        t.faction = r.i16();
        t.preTasks = splitPreTasks(r.str(kPreTaskLimit));
        t.name = r.str(kTextLimit);
        t.acceptDesc = r.str(kTextLimit);
        t.commitDesc = r.str(kTextLimit);
        const int aims = r.u8();
        // The result is not needed here: a count that cannot fit marks the reader, and r.ok() then
        // keeps the loop from starting.
        r.fits(static_cast<size_t>(aims), kAimBytes);
        for (int i = 0; i < aims && r.ok(); ++i) {
            CTaskAim a;
            a.type = r.i16();
            a.targetId = r.i16();
            a.needCount = r.i32();
            a.sourceId = r.i16();
            a.param5 = r.i16();
            a.param6 = r.i16();
            a.param7 = r.i16();
            a.showNumber = r.i16();
            a.grade = r.i16();
            a.copyMapId = r.i16();
            a.param15 = r.i16();
            a.mapId = r.i16();
            a.x = r.i16();
            a.y = r.i16();
            a.talkFlag = r.i16();
            // An aim of type 21 takes the quest's accept position; its own three fields are still
            // read above to keep the reader in step.
            if (a.type == 21) {
                a.mapId = t.acceptMapId;
                a.x = t.acceptX;
                a.y = t.acceptY;
            }
            t.aims.push_back(a);
        }
        const int rewards = r.u8();
        r.fits(static_cast<size_t>(rewards), kRewardBytes);
        for (int i = 0; i < rewards && r.ok(); ++i) {
            CTaskBouns b;
            b.kindOrItemId = r.i16();
            b.amount = r.i32();
            // Kind 8 is read but not kept, so rewards can hold fewer entries than the file's
            // count.
            if (b.kindOrItemId != 8) t.rewards.push_back(b);
        }
        if (!readStory(r, t.acceptStory) || !readStory(r, t.commitStory)) {
            Log::GetInstance()->error_out("task table: record %d damaged, load stopped", t.id);
            break;
        }
        t.storyValue = r.i16();
        getAnimAction(r.str(kSceneLimit), t.scenarioIds);
        getAnimAction(r.str(kSceneLimit), t.scenarioTriggers);
        t.boundMapId = r.i16();
        t.stars = r.i16();
        // Reads past the end return 0 or empty text, so this test must come before the record
        // reaches either map.
        if (!r.ok()) {
            Log::GetInstance()->error_out("task table: record %d cut short, load stopped", t.id);
            break;
        }
        AddMapping(t.acceptNpcId, t.id);
        AddMapping(t.deliverNpcId, t.id);
        // With a repeated id the first record stays and the repeat is not counted, though its NPCs
        // were mapped above.
        if (m_tasks.emplace(t.id, std::move(t)).second) ++loaded;
    }
    return loaded;
}

CTask* CTaskMgr::findTask(int id) {
    auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : &it->second;
}

const std::vector<int>* CTaskMgr::getNpcTasks(int npcId) const {
    auto it = m_npcTasks.find(npcId);
    return it == m_npcTasks.end() ? nullptr : &it->second;
}

bool _IsLanguageEnable_LocaledTask(Language language) {
    return eng::FileUtils::getInstance()->isFileExist(CTaskMgr::taskFile(language));
}

// Uninit has to run before Init: loading keeps a record whose id is already present, so the texts
// of the former language would stay. Quest state and the accepted list are emptied as well.
bool _ReloadLocaledTask() {
    CTaskMgr* mgr = CTaskMgr::instance();
    mgr->unLoad();
    mgr->Uninit();
    return mgr->Init();
}
