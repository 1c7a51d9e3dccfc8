#pragma once
// Time points of the start-up steps (copying and updating resources, logging in, choosing a
// server, time in the foreground): a point is named by a main type (1 to 10) and a sub type;
// begin stamps its start and end turns the elapsed seconds into its value. sendStatistics
// uploads the points of one main and sub type with the device's identity. Points are taken
// from the main thread and the updater's worker thread; everything is kept under one mutex.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Statistics/StatSynchroProtocol.h"

struct CStatisticsParam {
    int mainType = 0;
    int subType = 0;
    std::string value;  // elapsed seconds as "%lld", or a text set by setValue
    int start = 0;      // seconds since 1970 at the last begin
    int end = 0;        // seconds since 1970 at the last end that had a start
};

class CStatistics {
public:
    static CStatistics* instance();

    // Creates the upload object and records the device description as point 1/13.
    void init();
    // The point, created on demand; null for a main type outside 1 to 10. The pointer stays
    // valid for the run (points are never removed).
    CStatisticsParam* getParam(int mainType, int subType);
    void setValue(int mainType, int subType, const char* text);
    void setValue(int mainType, int subType, int value);
    void setValue(int mainType, int subType, long long value);
    void begin(int mainType, int subType);
    void end(int mainType, int subType);
    void generate_new_mark();
    // Builds and sends one upload of the points of these types; nothing without init().
    void sendStatistics(int mainType, int subType);
    // Lets the upload's HTTP client deliver its completions.
    void update();

    // Copies for readers (taken under the mutex).
    CStatisticsParam pointCopy(int mainType, int subType);
    std::string mark();
    size_t pointCount();
    CStatSynchroProtocol* uploader() { return m_upload.get(); }
    // Replaces the upload object (the Android one is made by init()).
    void setUploader(std::unique_ptr<CStatSynchroProtocol> upload);

private:
    CStatistics() = default;
    CStatisticsParam* findOrCreate(int mainType, int subType);  // mutex held
    void newMark();                                             // mutex held

    std::mutex m_mutex;
    int m_gid = 0;
    int m_os = 0;
    std::string m_imei;
    std::string m_appVersion;
    std::string m_platform;
    std::string m_mark;
    // Newest first; unique_ptr keeps handed-out points in place while the list grows.
    std::vector<std::unique_ptr<CStatisticsParam>> m_points;
    std::unique_ptr<CStatSynchroProtocol> m_upload;
    int m_lastMainType = 0;
};
