/*
 * Loads the daily activity rows into a map by id and answers from them whether a time window is
 * open and whether a notice is due. Windows stay as text in the rows and are parsed at each query,
 * then compared with the server's clock as a time of day. The queries that read the clock pass it
 * to an overload that takes the time as an argument, where the decision is made. Notice state is
 * split: the caller keeps the time of the last notice, the row keeps the end of the window that
 * raised it.
 */
#include "common/DailyCfg.h"

#include <ctime>
#include <vector>

#include "common/CText.h"
#include "common/FeatureTable.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"

namespace {

// Rows with this id or kSilentId never raise a notice, even when their partyguide is 1.
constexpr int kQuizId = -1;
constexpr int kSilentId = 14;
constexpr int kBathId = 18;
constexpr int kBathMap = 600;

bool noWindow(const std::string& text) {
    return text.empty() || text == "0";
}

// Turns "20:30" into 20 * 60 + 30 = 1230 minutes. Nothing limits the range, so "24:00" gives 1440,
// which works as an end because ends are exclusive. Without a colon, minutes is left as it was.
bool parseTime(std::string_view s, int& minutes) {
    const size_t colon = s.find(':');
    if (colon == std::string_view::npos) return false;
    minutes = ftab::leadingInt(s.substr(0, colon)) * 60 + ftab::leadingInt(s.substr(colon + 1));
    return true;
}
}  // namespace

namespace daily {
// Splits "19:30--20:30" at the double dash into 1170 and 1230. An empty text or "0" means no
// window. On false the start may already have been written, so callers must use neither value.
bool parseWindow(const std::string& text, int& startMinute, int& endMinute) {
    if (noWindow(text)) return false;
    const size_t dash = text.find("--");
    if (dash == std::string::npos) return false;
    const std::string_view all(text);
    return parseTime(all.substr(0, dash), startMinute) && parseTime(all.substr(dash + 2), endMinute);
}

// Uses the process's local time zone, so the result depends on the device setting: 20:15:30 there
// gives 72930.
int secondOfDay(int64_t absolute) {
    const std::time_t t = static_cast<std::time_t>(absolute);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
}
}  // namespace daily

int64_t DailyCfg::serverNow() {
    return static_cast<int64_t>(Session::get().serverTime());
}

DailyCfg* DailyCfg::instance() {
    static DailyCfg cfg;
    return &cfg;
}

DailyCfg::DailyCfg() {
    init("daily");
}

bool DailyCfg::init(const char* groupName) {
    if (!groupName) {
        Log::GetInstance()->error_out("DailyCfg::init false pszItemCfgName=NULL");
        return false;
    }
    using D = DailyData;
    const bool ok = withTable(groupName, "daily", [&](const TTable& t) {
        // Cleared only once the table is at hand, so a failed reload keeps the earlier rows.
        m_rows.clear();
        const std::vector<int> bonus = ftab::columns(t, "bonus%d", 1, 8);
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"type", &D::type},
                        {"level", &D::level},
                        {"dstDataID", &D::dstDataID},
                        {"partyguide", &D::partyguide},
                        {"guideinterval", &D::guideinterval},
                        {"maxtimes", &D::maxtimes},
                        {"activity", &D::activity},
                        {"phyPower", &D::phyPower},
                        {"dstType", &D::dstType},
                        {"flying", &D::flying},
                        {"walking", &D::walking},
                        {"openui", &D::openui},
                        {"onekeyfinsh", &D::onekeyfinsh},
                        {"vip_fun_type", &D::vip_fun_type},
                        {"expstar", &D::expstar},
                        {"zorstar", &D::zorstar},
                        {"moneystar", &D::moneystar},
                        {"itemstar", &D::itemstar},
                        {"taskID", &D::taskID},
                        {"filtrate", &D::filtrate}},
                       {{"name", &D::name},
                        {"icon", &D::icon},
                        {"time1", &D::time1},
                        {"time2", &D::time2},
                        {"time3", &D::time3},
                        {"partytime1", &D::partytime1},
                        {"partytime2", &D::partytime2},
                        {"briefDesc", &D::briefDesc},
                        {"image", &D::image}}},
                      [&](D& row, const TableRow& at) {
                          for (int n = 0; n < 8; ++n) row.bonus[n] = at.field(bonus[n]);
                          row.icon += ".png";
                          row.image = "Icon/UIIcon/" + row.image;
                          // The extension is swapped after the folder is put in front: "a.png"
                          // becomes "Icon/UIIcon/a.wen". An image without a dot gets no extension.
                          const size_t dot = row.image.rfind('.');
                          if (dot != std::string::npos) row.image.replace(dot, std::string::npos, ".wen");
                          row.notifyEndTime = 0;
                          // The first row of an id stays; a repeat is logged and skipped, and the
                          // reading goes on.
                          if (m_rows.count(row.id)) {
                              Log::GetInstance()->error_out(
                                  "DailyCfg::init false exist id[%d] pszItemCfgName[%s]", row.id, groupName);
                              return;
                          }
                          m_rows.emplace(row.id, row);
                      });
    });
    if (!ok) Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", groupName);
    return ok;
}

const DailyData* DailyCfg::findDailyDataByID(int id) const {
    return ftab::find(m_rows, id);
}

// The writable form is needed for isNotifyAble(), which stores notifyEndTime in the row.
DailyData* DailyCfg::findDailyDataByID(int id) {
    return ftab::find(m_rows, id);
}

// Returns a kind (2 for expstar, 3 for zorstar, 4 for moneystar) and the row id, or {2, 0} when
// nothing fits. Within a row the first positive star in that order decides. The loop does not stop
// at a match, so the highest fitting id wins: rows 3 (expstar) and 9 (moneystar) of one task give
// {4, 9}.
std::pair<int, int> DailyCfg::getIDByTask(int taskId) const {
    std::pair<int, int> out{2, 0};
    for (const auto& [id, row] : m_rows) {
        if (row.taskID != taskId) continue;
        if (row.expstar > 0)
            out = {2, id};
        else if (row.zorstar > 0)
            out = {3, id};
        else if (row.moneystar > 0)
            out = {4, id};
    }
    return out;
}

bool DailyCfg::isNotifyAble(int64_t& lastNotifyTime, DailyData* row) const {
    const HeroFacts* hero = Session::get().heroFacts();
    const int map = hero ? hero->map : 0;
    return isNotifyAble(lastNotifyTime, row, serverNow(), map);
}

// Looks for a window that is open now and whose interval has run out, both measured in seconds of
// the day. With a last notice at 72000 and an interval of 600, 72600 is still held back and 72601
// passes. When no window qualifies, neither lastNotifyTime nor the row changes.
bool DailyCfg::isNotifyAble(int64_t& lastNotifyTime, DailyData* row, int64_t now, int heroMap) const {
    if (!row) return false;
    if (row->partyguide != 1 || row->id == kSilentId || row->id == kQuizId) return false;
    const int ofDay = daily::secondOfDay(now);
    for (const std::string* window : {&row->partytime1, &row->partytime2}) {
        int start = 0;
        int end = 0;
        if (!daily::parseWindow(*window, start, end)) continue;
        if (ofDay < start * 60 || ofDay >= end * 60) continue;
        // Seconds of the server day: the caller's value is never reset, so a notice late in
        // the evening holds back the next day's until that time of day comes round again.
        if (lastNotifyTime + row->guideinterval >= ofDay) continue;
        lastNotifyTime = ofDay;
        row->notifyEndTime = end * 60;
        // Both times are already recorded here, so the notice withheld from a hero on kBathMap
        // still starts a new interval.
        return !(row->id == kBathId && heroMap == kBathMap);
    }
    return false;
}

// Gives the smallest positive interval among the rows with partyguide 1, capped at 15: intervals
// 10 and 60 give 10, while 60 alone gives 15. Skipping zero and negative intervals keeps the
// result above zero.
float DailyCfg::getMinNotifyInternal() const {
    float least = 15.f;
    for (const auto& [id, row] : m_rows) {
        if (row.partyguide == 1 && row.guideinterval > 0 && row.guideinterval < least)
            least = static_cast<float>(row.guideinterval);
    }
    return least;
}

bool DailyData::getTimeIsAvailable(int* spanOut, std::string* windowOut, std::string* noticeOut) const {
    const int64_t now = DailyCfg::serverNow();
    return getTimeIsAvailable(daily::secondOfDay(now) / 60, spanOut, windowOut, noticeOut);
}

// Takes now in minutes of the day. Null outputs are skipped, and noticeOut stays untouched when no
// window can be parsed, so the caller should set it beforehand.
bool DailyData::getTimeIsAvailable(int now, int* spanOut, std::string* windowOut,
                                   std::string* noticeOut) const {
    std::string candidate = "0";
    bool open = false;
    for (const std::string* window : {&time1, &time2, &time3}) {
        int start = 0;
        int end = 0;
        if (!daily::parseWindow(*window, start, end)) continue;
        if (spanOut) *spanOut = start + end;
        // The start is inside and the end outside: 19:30--20:30 is open at 1170 and closed at
        // 1230. Once a window is open, closed ones after it no longer change the candidate or the
        // notice.
        if (start <= now && now < end) {
            candidate = *window;
            open = true;
            // An earlier closed window may have left its notice here.
            if (noticeOut) noticeOut->clear();
        } else if (!open) {
            if (now < start) {
                candidate = *window;
                if (noticeOut) *noticeOut = SafeFormat(CText::GetText(2240).c_str(), start / 60, start % 60);
            } else if (now > end) {
                if (noticeOut) *noticeOut = SafeFormat(CText::GetText(2241).c_str(), start / 60, start % 60);
            }
        }
    }
    // "0" can only be the initial value, as parseWindow() refuses it as a window; with nothing
    // open or still to come, the first window is reported.
    if (!open && candidate == "0") candidate = time1;
    if (windowOut) *windowOut = candidate;
    return open;
}
