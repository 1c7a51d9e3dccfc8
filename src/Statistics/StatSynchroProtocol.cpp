/*
 * Grows one address string from begin through the setValue calls, hands it to the object's own
 * HTTP client in end_and_send, and logs the reply once update lets that client deliver it. begin
 * has to open each upload, since it alone resets the string and the separator flag. The service
 * address is a single static shared by all upload objects and read in begin, so a change reaches
 * only uploads begun later. The Android part gathers the identity texts from the Java side, the
 * updater, the session and the director.
 */
#include "Statistics/StatSynchroProtocol.h"

#include <cstdio>

#include "PlatformInterface/MemoryMonitor.h"
#include "common/AppUpdater/AppUpdater.h"
#include "common/HttpClient/XHttpClient/HttpClient.h"
#include "common/HttpClient/XHttpClient/HttpRequest.h"
#include "common/HttpClient/XHttpClient/HttpResponse.h"
#include "common/JavaCalls.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/PlatformIds.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "update/updateGlobal.h"

namespace {

// A function-local static is built on first use, so the address can be set or read before other
// globals exist. The reference lets setServiceAddress write in place.
std::string& service() {
    static std::string s = "http://stat.brelmonto.com";
    return s;
}

}  // namespace

CStatSynchroProtocol::CStatSynchroProtocol() : m_client(new net::HttpClient()) {}

CStatSynchroProtocol::~CStatSynchroProtocol() = default;

void CStatSynchroProtocol::setServiceAddress(const std::string& address) {
    service() = address;
}
const std::string& CStatSynchroProtocol::serviceAddress() {
    return service();
}

std::string CStatSynchroProtocol::encodeValue(const std::string& value) {
    return StringUtil::percentEncode(value, ",():", '_');
}

void CStatSynchroProtocol::begin() {
    m_url = service() + "/statistics/add-statisticsinfo.do?";
    m_first = true;
}

// The two number overloads end up here. A null key or value becomes empty text, so the pair is
// still written, as in "imei=". After begin, the first pair gives "gid=9" and the next "&os=2",
// because m_first holds back the first "&".
void CStatSynchroProtocol::setValue(const char* key, const char* value) {
    const std::string k = key ? key : "";
    const std::string v = encodeValue(value ? value : "");
    if (m_first)
        m_first = false;
    else
        m_url += "&";
    m_url += encodeValue(k) + "=" + v;
    Log::GetInstance()->debug_out("%s=%s", k.c_str(), v.c_str());
}

void CStatSynchroProtocol::setValue(const char* key, int value) {
    // The cast picks the long long overload; without it this method would call itself without end.
    setValue(key, static_cast<long long>(value));
}

void CStatSynchroProtocol::setValue(const char* key, long long value) {
    // The longest value, -9223372036854775808, takes 20 characters and the terminator, so 32 are
    // enough.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    setValue(key, text);
}

// The POST gets no body, as the pairs are already in the address. m_url is not cleared, so
// requestAddress still returns the last upload until the next begin.
void CStatSynchroProtocol::end_and_send() {
    Log::GetInstance()->debug_out("CURL HTTP POST:%s", m_url.c_str());
    auto* request = new net::HttpRequest();
    request->setRequestType(net::HttpRequest::REQUEST_POST);
    request->setUrl(m_url.c_str());
    // The delegate holds a plain pointer to this object, which must therefore live as long as its
    // client can still deliver.
    request->onResponse += fastdelegate::MakeDelegate(this, &CStatSynchroProtocol::http_response);
    m_client->send(request);
}

void CStatSynchroProtocol::update() {
    m_client->update();
}

bool CStatSynchroProtocol::isWorking() const {
    return m_client->isWorking();
}

// The reply only goes to the log: nothing is retried or reported to the caller, and the HTTP
// status is not looked at. A null response and an empty body are treated alike.
void CStatSynchroProtocol::http_response(net::HttpClient*, net::HttpResponse* response) {
    Log* log = Log::GetInstance();
    const net::HttpRequest* request = response ? response->getHttpRequest() : nullptr;
    log->debug_out("RESPONSE:%s", request ? request->getUrl() : "");
    if (!response || response->getResponseData().empty()) {
        log->debug_out("curl response nothing");
        return;
    }
    const std::vector<char>& data = response->getResponseData();
    // The bytes carry no terminator, so they are copied into a string before being printed with
    // %s.
    const std::string text(data.begin(), data.end());
    log->debug_out("curl response:%s", text.c_str());
}

// ---- the Android variant ---------------------------------------------------------------

std::string CStatSynchroProtocol_Android::getPhoneState(int n) {
    return javacall::callString(JAVA_SITE, javacall::kC2JavaClass, "getPhoneState", "(I)Ljava/lang/String;",
                                "", n);
}

std::string CStatSynchroProtocol_Android::get_imei() {
    return updateGlobal::getInstance()->getimei();
}

std::string CStatSynchroProtocol_Android::get_app_version() {
    // Before the scene has an updater there is no version yet.
    const std::string& version = Session::get().appVersion();
    // CStatistics::sendStatistics takes "0" as not known yet and asks again at its next upload.
    if (version.empty()) return "0";
    if (UpdateTool::AppUpdater::isEnabled()) return std::to_string(UpdateTool::AppUpdater::loadAppVersion());
    return version;
}

std::string CStatSynchroProtocol_Android::get_platform() {
    return platformName(updateGlobal::getInstance()->getPlatformId());
}

// The order in the text is value 1, available memory, values 4 and 5, the window size, then values
// 2 and 3. A value that cannot be read leaves its place between the commas empty, so the others
// keep their positions. A 1280 by 720 window prints as "(1280x720)", and text beyond 1023
// characters is cut off.
std::string CStatSynchroProtocol_Android::get_device_info() {
    const std::string s1 = getPhoneState(1), s2 = getPhoneState(2), s3 = getPhoneState(3),
                      s4 = getPhoneState(4), s5 = getPhoneState(5);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    char text[1024];
    std::snprintf(text, sizeof text, "%s,%.2fM,%s,%s,(%.0fx%.0f),%s,%s", s1.c_str(),
                  MemoryMonitor::sharedMemoryMonitor()->availableMemory(), s4.c_str(), s5.c_str(),
                  static_cast<double>(win.width), static_cast<double>(win.height), s2.c_str(), s3.c_str());
    return text;
}

// Several ids can share a name, so a name cannot be turned back into an id. The ids from 1001 up
// do not follow the small ones by adding 1000: 1002 goes with 11 and 1004 with 5, so a new id
// needs its own case. An id not listed gives empty text, and the upload then carries "platform="
// with nothing after it.
std::string CStatSynchroProtocol_Android::platformName(int id) {
    switch (id) {
        case 1:
        case 1001:
            return "360";
        case 2:
            return "vesk";
        case 3:
        case 1003:
            return "uc";
        case 4:
            return "91";
        case 5:
        case 1004:
            return "dl";
        case 6:
        case 1006:
            return "xm";
        case 8:
        case 1008:
            return "dk";
        case 11:
        case 1002:
            return "oppo";
        case 12:
            return "wdj";
        case 13:
        case 1007:
            return "Lenovo";
        case 101:
            return "mz";
        case 102:
            return "sogou";
        case 103:
            return "vovi";
        case 104:
            return "lotemi";
        case 105:
            return "baofeng";
        case 106:
            return "youmi";
        case 107:
            return "wp";
        case 108:
            return "mmy";
        case 109:
            return "ayx";
        case 110:
            return "xhb";
        case 111:
            return "yk";
        case 112:
            return "4399";
        case 123:
            return "tencent";
        case 300:
            return "kor";
        case 301:
            return "kor_tstore";
        case 302:
            return "kor_naver";
        case 303:
            return "kor_kt";
        case 304:
            return "kor_kakao_google";
        case 305:
            return "kor_kakao_tstore";
        case 306:
            return "kor_kakao_naver";
        case 307:
            return "kor_kakao_gameshop";
        case PLATFORM_HARL_TW:
            return "tw";
        case PLATFORM_HARL_TW_BRISK_FERN:
            return "tw_brisk_fern";
        case PLATFORM_HARL_TW2:
            return "tw";
        case 400:
            return "yn";
        case 401:
            return "yn_venmora";
        case 500:
            return "xmt";
        case 501:
            return "orb_kint";
        case 1000:
            return "ky";
        case 1005:
            return "hw";
        case 1009:
            return "yyb";
        case PLATFORM_VESK_VAN:
            return "veskvan";
        default:
            return "";
    }
}
