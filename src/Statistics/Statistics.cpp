/*
 * Keeps the timed points in one process-wide list and sends them through a replaceable upload
 * object. begin and end stamp a point, and sendStatistics writes the identity, the current mark
 * and the matching point into one upload, which update later completes. An upload object must be
 * in place, from init or setUploader, before anything is sent. The mutex is not recursive and the
 * private helpers expect it held, so code holding it must not call a method that locks.
 */
#include "Statistics/Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "common/base/Log.h"

CStatistics* CStatistics::instance() {
    static CStatistics s_instance;
    return &s_instance;
}

// The list never holds two points with the same pair of types, because a new one is made only
// after the search fails. Only the main type has a range; any sub type is accepted. Callers must
// handle null.
CStatisticsParam* CStatistics::findOrCreate(int mainType, int subType) {
    for (auto& p : m_points) {
        if (p->mainType == mainType && p->subType == subType) return p.get();
    }
    if (mainType < 1 || mainType > 10) return nullptr;
    auto point = std::make_unique<CStatisticsParam>();
    point->mainType = mainType;
    point->subType = subType;
    m_points.insert(m_points.begin(), std::move(point));
    return m_points.front().get();
}

CStatisticsParam* CStatistics::getParam(int mainType, int subType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findOrCreate(mainType, subType);
}

void CStatistics::setValue(int mainType, int subType, const char* text) {
    // Null leaves the point as it was and creates none, while empty text is stored and makes
    // sendStatistics pass the point over.
    if (!text) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (CStatisticsParam* p = findOrCreate(mainType, subType)) p->value = text;
}

void CStatistics::setValue(int mainType, int subType, int value) {
    setValue(mainType, subType, static_cast<long long>(value));
}

void CStatistics::setValue(int mainType, int subType, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    setValue(mainType, subType, text);
}

// The mark is two zero-padded fields of 16 digits: at second 1700000000 it starts with
// "0000001700000000". The seed is that same second, so calls within one second give the same mark.
void CStatistics::newMark() {
    const long long t = static_cast<long long>(std::time(nullptr));
    srand48(static_cast<long>(t));
    const long r = lrand48();
    char text[48];
    std::snprintf(text, sizeof text, "%016lld%016d", t, static_cast<int>(r));
    m_mark = text;
}

void CStatistics::generate_new_mark() {
    std::lock_guard<std::mutex> lock(m_mutex);
    newMark();
}

void CStatistics::begin(int mainType, int subType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CStatisticsParam* p = findOrCreate(mainType, subType);
    if (!p) return;
    p->start = static_cast<int>(std::time(nullptr));
    // m_lastMainType starts at 0, outside the valid range, so the first begin makes a mark too.
    if (mainType != m_lastMainType) {
        m_lastMainType = mainType;
        newMark();
    }
}

void CStatistics::end(int mainType, int subType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CStatisticsParam* p = findOrCreate(mainType, subType);
    if (!p) return;
    // Without an earlier begin the value stays untouched, which init relies on for its device
    // text. With start 1000 and the clock at 1042 the value becomes "42". start is kept, so a
    // second end measures from the same begin.
    if (p->start > 0) {
        p->end = static_cast<int>(std::time(nullptr));
        char text[32];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(p->end) - p->start);
        p->value = text;
    }
    newMark();
    Log::GetInstance()->debug_out("SYNC Start:[%d--%d]", mainType, subType);
    Log::GetInstance()->debug_out("SYNC End:[%d--%d]", mainType, subType);
}

void CStatistics::init() {
    std::unique_ptr<CStatSynchroProtocol> upload(new CStatSynchroProtocol_Android());
    std::string imei = upload->get_imei();
    std::string platform = upload->get_platform();
    std::string device = upload->get_device_info();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gid = 9;
        m_upload = std::move(upload);
        m_os = 2;
        m_imei = imei;
        m_platform = platform;
        newMark();
    }
    // These calls lock the mutex themselves, so they must stay outside the block above.
    setValue(1, 13, device.c_str());
    end(1, 13);
}

void CStatistics::setUploader(std::unique_ptr<CStatSynchroProtocol> upload) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_upload = std::move(upload);
    m_gid = 9;
    m_os = 2;
    m_imei = m_upload ? m_upload->get_imei() : std::string();
    m_platform = m_upload ? m_upload->get_platform() : std::string();
}

void CStatistics::sendStatistics(int mainType, int subType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_upload) return;
    // The version is asked for until a real one arrives and is then kept for the run.
    if (m_appVersion.empty() || m_appVersion == "0") m_appVersion = m_upload->get_app_version();
    CStatSynchroProtocol* up = m_upload.get();
    up->begin();
    up->setValue("gid", m_gid);
    up->setValue("os", m_os);
    up->setValue("imei", m_imei.c_str());
    up->setValue("version", m_appVersion.c_str());
    up->setValue("platform", m_platform.c_str());
    up->setValue("mark", m_mark.c_str());
    // At most one point matches. If it is missing or has no value, the upload still goes out with
    // the six identity pairs alone.
    for (const auto& p : m_points) {
        if (p->mainType != mainType || p->subType != subType || p->value.empty()) continue;
        up->setValue("mainType", p->mainType);
        up->setValue("subType", p->subType);
        up->setValue("value", p->value.c_str());
    }
    up->end_and_send();
}

void CStatistics::update() {
    CStatSynchroProtocol* up;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        up = m_upload.get();
    }
    // Delivery runs outside the lock, so the worker thread can go on recording points meanwhile.
    if (up) up->update();
}

CStatisticsParam CStatistics::pointCopy(int mainType, int subType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& p : m_points) {
        if (p->mainType == mainType && p->subType == subType) return *p;
    }
    // A missing point reads as the defaults, with both types 0, and is not created as getParam
    // would do.
    return CStatisticsParam{};
}

std::string CStatistics::mark() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mark;
}

size_t CStatistics::pointCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_points.size();
}
