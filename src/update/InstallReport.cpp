#include "update/InstallReport.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "common/HttpClient/XHttpClient/HttpClient.h"
#include "common/HttpClient/XHttpClient/HttpRequest.h"
#include "common/HttpClient/XHttpClient/HttpResponse.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "update/MD5_2.h"

namespace {

#ifndef TOLVANE_INSTALL_REPORT_ENDPOINT
#define TOLVANE_INSTALL_REPORT_ENDPOINT ""
#endif
#ifndef TOLVANE_INSTALL_REPORT_SALT
#define TOLVANE_INSTALL_REPORT_SALT ""
#endif

// The build's settings (src/update/module.cmake) until a caller replaces them.
std::mutex g_settingsMutex;
std::string g_endpoint = TOLVANE_INSTALL_REPORT_ENDPOINT;
std::string g_salt = TOLVANE_INSTALL_REPORT_SALT;

void onReportAnswer(net::HttpClient*, net::HttpResponse* response) {
    if (!response || !response->isSucceed()) return;
    const std::vector<char>& data = response->getResponseData();
    std::string text(data.begin(), data.end());
    Log::GetInstance()->info_out("--- firstRun() return %s", text.c_str());
}

}  // namespace

void setInstallReportSettings(const std::string& endpoint, const std::string& salt) {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_endpoint = endpoint;
    g_salt = salt;
}

std::string installReportSign(const std::string& machineGuid, const std::string& platformGuid,
                              const std::string& salt, long t) {
    char tail[64];
    std::snprintf(tail, sizeof tail, "%ld%s", t, "2");
    return MD5_2(machineGuid + platformGuid + salt + tail).toString();
}

std::string installReportUrl(const std::string& endpoint, const std::string& salt,
                             const std::string& machineGuid, const std::string& platformGuid, long t) {
    char url[512] = {0};
    std::snprintf(url, sizeof url, "%s/phonegame/tj/?sign=%s&sn=%s&fid=%s&type=%s&t=%ld&v=%s",
                  endpoint.c_str(), installReportSign(machineGuid, platformGuid, salt, t).c_str(),
                  machineGuid.c_str(), platformGuid.c_str(), "2", t, "v1");
    return url;
}

bool sendInstallReport(bool isNewInstall, const std::string& platformGuid, const std::string& machineGuid) {
    if (!isNewInstall || platformGuid.empty()) return false;
    std::string endpoint, salt;
    {
        std::lock_guard<std::mutex> lock(g_settingsMutex);
        endpoint = g_endpoint;
        salt = g_salt;
    }
    if (endpoint.empty() || salt.empty()) return false;
    const long t = static_cast<long>(std::time(nullptr));
    const std::string url = installReportUrl(endpoint, salt, machineGuid, platformGuid, t);

    net::HttpClient client;
    client.setTimeoutForConnect(10);
    client.setTimeoutForRead(2);
    auto* request = new net::HttpRequest;
    request->setUrl(url.c_str());
    request->setRequestType(net::HttpRequest::REQUEST_GET);
    request->setRequestData(url.data(), static_cast<unsigned int>(url.size()));
    request->onResponse += &onReportAnswer;
    client.send(request);
    while (client.isWorking()) {
        client.update();
        std::this_thread::yield();
    }
    return true;
}

void clearJavaCoverImage() {
    javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "clearCoverImage");
}
