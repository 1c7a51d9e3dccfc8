#pragma once
// The install report: one signed GET that tells the maker's platform service that the game was
// installed and started on a device. It is sent by the alternative update screen only. The
// report endpoint and the signing salt are settings of the build (CMake cache variables
// TOLVANE_INSTALL_REPORT_ENDPOINT and TOLVANE_INSTALL_REPORT_SALT, empty by default);
// without both nothing is sent. setInstallReportSettings replaces them (tests).

#include <string>

void setInstallReportSettings(const std::string& endpoint, const std::string& salt);

// The signature: MD5 (lower-case hex) of machine + platform + salt + decimal t + "2".
std::string installReportSign(const std::string& machineGuid, const std::string& platformGuid,
                              const std::string& salt, long t);
// endpoint + "/phonegame/tj/?sign=..&sn=..&fid=..&type=2&t=..&v=v1", values as they are.
std::string installReportUrl(const std::string& endpoint, const std::string& salt,
                             const std::string& machineGuid, const std::string& platformGuid, long t);

// Sends the report on this thread and waits for its answer (the answer only reaches the run's
// log). Nothing is sent for an old install, an empty platform id or missing settings. Returns
// whether a request went out.
bool sendInstallReport(bool isNewInstall, const std::string& platformGuid, const std::string& machineGuid);

// Asks the Java side to take its cover image away; nothing when it cannot be asked.
void clearJavaCoverImage();
