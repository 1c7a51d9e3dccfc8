// The version files: localVersion.xml, appVersion.xml and the update service's version file.
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

#include "update/updateProcess.h"
#include "update/updateUtil.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// The element's text; empty when it has none.
std::string textOf(const XMLElement* e) {
    if (!e) return std::string();
    const char* t = e->GetText();
    return t ? std::string(t) : std::string();
}

int numberOf(const std::string& s) {
    return std::atoi(s.c_str());
}

bool loadDocument(XMLDocument& doc, const std::string& path) {
    return doc.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && doc.RootElement() != nullptr;
}

// Required children of a package entry must exist; "strict" also forbids empty texts.
enum class Need { Required, Optional };

bool takeChild(const XMLElement* parent, const char* name, Need need, bool allowEmpty, std::string& out,
               bool& present) {
    const XMLElement* e = parent->FirstChildElement(name);
    present = e != nullptr;
    if (!e) return need == Need::Optional;
    out = textOf(e);
    return allowEmpty || !out.empty();
}

bool takeChild(const XMLElement* parent, const char* name, Need need, bool allowEmpty, std::string& out) {
    bool present;
    return takeChild(parent, name, need, allowEmpty, out, present);
}

// One VersionPatch entry; false when a required child is missing (or empty when not allowed).
bool readPatch(const XMLElement* e, bool allowEmpty, _tagUpdateInfo& info) {
    std::string size;
    if (!takeChild(e, "FromVersion", Need::Required, allowEmpty, info.FromVersion) ||
        !takeChild(e, "ToVersion", Need::Required, allowEmpty, info.ToVersion) ||
        !takeChild(e, "PatchFile", Need::Required, allowEmpty, info.PatchFile) ||
        !takeChild(e, "PatchFileMD5", Need::Required, allowEmpty, info.PatchFileMD5) ||
        !takeChild(e, "FileSize", Need::Required, allowEmpty, size))
        return false;
    info.FileSize = numberOf(size);
    info.PatchFileName = updateFileNameOfUrl(info.PatchFile);
    return true;
}

bool readBase(const XMLElement* e, bool allowEmpty, _tagUpdateInfo& info) {
    std::string size, mapSize;
    if (!takeChild(e, "FromVersion", Need::Required, allowEmpty, info.FromVersion) ||
        !takeChild(e, "ToVersion", Need::Required, allowEmpty, info.ToVersion) ||
        !takeChild(e, "PatchFile", Need::Required, allowEmpty, info.PatchFile) ||
        !takeChild(e, "mapFile", Need::Optional, allowEmpty, info.mapFile) ||
        !takeChild(e, "mapFileMD5", Need::Optional, allowEmpty, info.mapFileMD5) ||
        !takeChild(e, "mapFileSize", Need::Optional, allowEmpty, mapSize))
        return false;
    info.mapFileSize = numberOf(mapSize);
    info.mapFileName = info.mapFile.empty() ? std::string() : updateFileNameOfUrl(info.mapFile);
    if (!takeChild(e, "PatchFileMD5", Need::Required, allowEmpty, info.PatchFileMD5) ||
        !takeChild(e, "FileSize", Need::Required, allowEmpty, size))
        return false;
    info.FileSize = numberOf(size);
    info.PatchFileName = updateFileNameOfUrl(info.PatchFile);
    return true;
}

// Every element `name` under `parent`, read by `read` into the list; false at the first bad one.
bool readPackages(const XMLElement* parent, const char* name,
                  bool (*read)(const XMLElement*, bool, _tagUpdateInfo&), bool allowEmpty,
                  std::list<_tagUpdateInfo*>& out) {
    for (const XMLElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name)) {
        auto* info = new _tagUpdateInfo;
        if (!read(e, allowEmpty, *info)) {
            delete info;
            return false;
        }
        out.push_back(info);
    }
    return true;
}

void braces(std::string& text) {
    CupdateProcess::replace_str(text, '{', '<');
    CupdateProcess::replace_str(text, '}', '>');
}

}  // namespace

int CupdateProcess::paraVersionXml(const std::string& path) {
    // A file far larger than any version file is not read into memory.
    if (path.empty() || getFileSize(path) <= 0 ||
        getFileSize(path) > static_cast<double>(kVersionFileMaxBytes))
        return -1;
    XMLDocument doc;
    if (!loadDocument(doc, path)) return -1;
    const XMLElement* root = doc.RootElement();

    const XMLElement* pos = root->FirstChildElement("PatchFilePos");
    if (!pos) return -2;
    m_patch_file_pos = textOf(pos);
    const XMLElement* pathE = root->FirstChildElement("PatchFilePath");
    if (!pathE) return -2;
    m_patch_file_path = textOf(pathE);

    if (!readPackages(root, "VersionPatch", &readPatch, false, *m_patch_list)) return -4;
    if (!readPackages(root, "VersionBase", &readBase, false, *m_base_list)) return -4;
    if (const XMLElement* app = root->FirstChildElement("CodeVersion_last")) {
        std::string version, url, size, md5;
        bool md5Present = false;
        if (!takeChild(app, "Version", Need::Required, false, version) ||
            !takeChild(app, "url", Need::Required, false, url) ||
            !takeChild(app, "size", Need::Required, false, size) ||
            !takeChild(app, "md5", Need::Optional, false, md5, md5Present))
            return -4;
        {
            // The screen reads these on the main thread while the worker parses.
            std::lock_guard<std::mutex> lock(mutex);
            m_last_app_version = version;
            m_last_app_version_url = url;
        }
        m_app_file_name = updateFileNameOfUrl(url);
        m_app_size = numberOf(size);
        m_app_md5 = md5;
    } else {
        // The kept updater runs again on a repair: an app package offered by an earlier
        // version file is not offered by this one.
        {
            std::lock_guard<std::mutex> lock(mutex);
            m_last_app_version.clear();
            m_last_app_version_url.clear();
        }
        m_app_size = 0;
        m_app_md5.clear();
    }

    const XMLElement* login = root->FirstChildElement("loginSever");
    if (!login) return -3;
    std::string ip, port;
    if (!takeChild(login, "login_Ip", Need::Required, false, ip)) return -4;
    set_login_ip(ip);
    if (!takeChild(login, "login_Port", Need::Required, false, port)) return -4;
    set_login_port(numberOf(port));

    const XMLElement* title = root->FirstChildElement("game_notice_title");
    if (!title) return -3;
    std::string titleText = textOf(title);
    braces(titleText);
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_notice_title = titleText;
    }
    const XMLElement* message = root->FirstChildElement("game_notice_message");
    if (!message) return -3;
    std::string messageText = textOf(message);
    braces(messageText);
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_notice_message = messageText;
    }

    const XMLElement* notice = root->FirstChildElement("notice");
    if (!notice) return -3;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_notice_list.clear();
    }
    for (; notice; notice = notice->NextSiblingElement("notice")) {
        const XMLElement* m = notice->FirstChildElement("message");
        if (!m) return -4;
        std::string text = textOf(m);
        if (text.empty()) continue;
        braces(text);
        std::lock_guard<std::mutex> lock(mutex);
        m_notice_list.push_back(text);
    }

    const XMLElement* test = root->FirstChildElement("test_tag");
    if (!test) return -3;
    // Each value is kept as soon as it is read, so a read that fails further on keeps them.
    std::string testLoginIp, testLoginPort, clientIpServer, clientIpPort, testSize;
    if (!takeChild(test, "big_app_version", Need::Optional, false, m_test_big_app_version) ||
        !takeChild(test, "small_app_version", Need::Optional, false, m_test_small_app_version) ||
        !takeChild(test, "login_Ip", Need::Required, false, testLoginIp))
        return -4;
    m_test_login_ip = testLoginIp;
    if (!takeChild(test, "login_Port", Need::Required, false, testLoginPort)) return -4;
    m_test_login_port = numberOf(testLoginPort);
    if (!takeChild(test, "get_client_ip_server_ip", Need::Required, false, clientIpServer)) return -4;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_client_ip_server_ip = clientIpServer;
    }
    if (!takeChild(test, "get_client_ip_server_port", Need::Required, false, clientIpPort)) return -4;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_client_ip_server_port = numberOf(clientIpPort);
    }
    if (!takeChild(test, "app_update_url", Need::Optional, false, m_test_app_update_url) ||
        !takeChild(test, "app_current_version", Need::Optional, false, m_test_app_version) ||
        !takeChild(test, "test_size", Need::Required, false, testSize))
        return -4;
    m_test_size = numberOf(testSize);

    if (!readPackages(test, "VersionPatch", &readPatch, true, *m_test_patch_list)) return -4;
    if (!readPackages(test, "VersionBase", &readBase, true, *m_test_base_list)) return -4;
    if (const XMLElement* list = test->FirstChildElement("legal_client_ip_list")) {
        for (const XMLElement* e = list->FirstChildElement("legal_client_ip"); e;
             e = e->NextSiblingElement("legal_client_ip")) {
            std::string t = textOf(e);
            if (!t.empty()) m_legal_ip_list->push_back(new std::string(t));
        }
    }
    if (const XMLElement* list = test->FirstChildElement("legal_client_user_list")) {
        for (const XMLElement* e = list->FirstChildElement("legal_client_user"); e;
             e = e->NextSiblingElement("legal_client_user")) {
            std::string t = textOf(e);
            if (!t.empty()) m_legal_user_list.push_back(t);
        }
    }
    if (const XMLElement* list = test->FirstChildElement("legal_client_machine_list")) {
        for (const XMLElement* e = list->FirstChildElement("legal_client_machine"); e;
             e = e->NextSiblingElement("legal_client_machine")) {
            std::string t = textOf(e);
            if (!t.empty()) m_legal_machine_list.push_back(t);
        }
    }
    return 0;
}

int CupdateProcess::getLocalResVersion(const std::string& path) {
    if (path.empty()) return -1;
    if (getFileSize(path) <= 0) {
        setUpdateError(UPDATE_ERROR_COPY_VERSION);
        return -1;
    }
    XMLDocument doc;
    if (!loadDocument(doc, path)) return -1;
    const XMLElement* root = doc.RootElement();
    struct Field {
        const char* name;
        std::string* target;
    };
    std::string hasCopy;
    const Field fields[] = {
        {"local_base_res_version", &m_local_base_res_version},
        {"local_path_res_version", &m_local_res_version},
        {"local_res_path", &m_local_res_path},
        {"version_url", &m_version_url},
        {"update_to", &m_update_to},
        {"has_copy_res", &hasCopy},
        {"net_protocol_version", &m_net_protocol_version},
    };
    for (const Field& f : fields) {
        const XMLElement* e = root->FirstChildElement(f.name);
        if (!e) return -2;
        std::lock_guard<std::mutex> lock(mutex);
        *f.target = textOf(e);
        if (f.target == &hasCopy) m_has_copy_res = hasCopy;
    }
    if (m_local_base_res_version == "no" || m_local_base_res_version == "0.5") update_next_base_res();
    // A file without the test address has none: one read from an earlier file does not stay.
    const XMLElement* ip = root->FirstChildElement("local_test_ip");
    const XMLElement* port = root->FirstChildElement("local_test_port");
    std::lock_guard<std::mutex> lock(mutex);
    m_local_test_ip = ip ? textOf(ip) : std::string();
    m_local_test_port = port ? numberOf(textOf(port)) : 0;
    return 0;
}

int CupdateProcess::getLocalAppVersion(const std::string& path) {
    if (path.empty()) return -1;
    if (getFileSize(path) <= 0) {
        setUpdateError(UPDATE_ERROR_COPY_VERSION);
        return -1;
    }
    XMLDocument doc;
    if (!loadDocument(doc, path)) return -1;
    const XMLElement* e = doc.RootElement()->FirstChildElement("app_local_version");
    if (!e) return -2;
    std::lock_guard<std::mutex> lock(mutex);
    m_local_app_version = textOf(e);
    return 0;
}

namespace {
// Sets one element's text in the root's localVersion.xml and saves it.
void writeLocalElement(const std::string& path, const char* name, const std::string* value) {
    XMLDocument doc;
    if (!loadDocument(doc, path)) return;
    if (value) {
        XMLElement* e = doc.RootElement()->FirstChildElement(name);
        if (!e) {
            logUtil("--ERROR-2-  can't find element %s", name);
            return;
        }
        e->SetText(value->c_str());
    }
    doc.SaveFile(path.c_str());
}
}  // namespace

void CupdateProcess::updateLocalVersion(const std::string& name, const std::string& value) {
    (void)value;
    const std::string path = m_res_root + "localVersion.xml";
    if (name == "local_base_res_version") {
        writeLocalElement(path, "local_base_res_version", &m_local_base_res_version);
    } else if (name == "local_path_res_version") {
        writeLocalElement(path, "local_path_res_version", &m_local_res_version);
    } else {
        writeLocalElement(path, name.c_str(), nullptr);
    }
}

void CupdateProcess::updateLocalVersion2() {
    const std::string yes = "yes";
    writeLocalElement(m_res_root + "localVersion.xml", "has_copy_res", &yes);
    std::lock_guard<std::mutex> lock(mutex);
    m_has_copy_res = yes;
}

void CupdateProcess::change_tag_update_to(const std::string& value) {
    writeLocalElement(m_res_root + "localVersion.xml", "update_to", &value);
}

namespace {
bool canRead(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
}  // namespace

int CupdateProcess::copyLocalVersionToResource() {
    if (canRead(m_res_root + "localVersion.xml")) return 0;
    return copyFile_apk_to_sdcard(m_app_res_path + "localVersion.xml", m_res_root + "localVersion.xml");
}

int CupdateProcess::copyAppVersionToResource() {
    if (canRead(m_res_root + "appVersion.xml")) return 0;
    return copyFile_apk_to_sdcard(m_app_res_path + "appVersion.xml", m_res_root + "appVersion.xml");
}

bool CupdateProcess::isOldVersion0621() {
    const std::string path = m_res_root + "localVersion.xml";
    if (getFileSize(path) <= 0) return true;
    XMLDocument doc;
    if (!loadDocument(doc, path)) return true;
    return doc.RootElement()->FirstChildElement("local_base_res_version") == nullptr;
}

bool CupdateProcess::isFinishedUpdateFullResource() const {
    return m_local_base_res_version == "3.0" || m_local_base_res_version == "Last";
}

int CupdateProcess::compareVersion(const std::string& a, const std::string& b) {
    if (a == b) return 2;
    auto split = [](const std::string& s, int out[6]) {
        for (int i = 0; i < 6; ++i) out[i] = 0;
        size_t start = 0;
        for (int i = 0; i < 6 && start <= s.size(); ++i) {
            size_t dot = s.find('.', start);
            std::string part = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            out[i] = std::atoi(part.c_str());
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
    };
    int x[6], y[6];
    split(a, x);
    split(b, y);
    for (int i = 0; i < 6; ++i) {
        if (x[i] != y[i]) return x[i] > y[i] ? 1 : 2;
    }
    return 2;
}

bool CupdateProcess::isLegalIp(const std::string& address) const {
    if (!m_legal_ip_list) return false;
    for (const std::string* ip : *m_legal_ip_list)
        if (*ip == address) return true;
    return false;
}

bool CupdateProcess::isTestUser(const std::string& user) const {
    if (m_client_ip_server_ip == "no") return false;
    const std::string everyone = m_local_app_version + ":true";
    for (const std::string& u : m_legal_user_list)
        if (u == user || u == everyone) return true;
    return false;
}

bool CupdateProcess::isTestMachine(const std::string& id) const {
    if (m_client_ip_server_ip == "no") return false;
    for (const std::string& m : m_legal_machine_list)
        if (m == id) return true;
    return false;
}

std::string CupdateProcess::get_last_app_version() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_last_app_version;
}

std::string CupdateProcess::get_last_app_version_url() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_last_app_version_url;
}

std::string CupdateProcess::get_net_protocol_version() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_net_protocol_version;
}

std::string CupdateProcess::get_login_ip() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_login_ip;
}

void CupdateProcess::set_login_ip(const std::string& ip) {
    std::lock_guard<std::mutex> lock(mutex);
    m_login_ip = ip;
}

int CupdateProcess::get_login_port() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_login_port;
}

void CupdateProcess::set_login_port(int port) {
    std::lock_guard<std::mutex> lock(mutex);
    m_login_port = port;
}

std::string CupdateProcess::get_local_test_ip() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_local_test_ip;
}

int CupdateProcess::get_local_test_port() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_local_test_port;
}

std::string CupdateProcess::getNoticeTitle() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_notice_title;
}

std::string CupdateProcess::getNoticeMessage() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_notice_message;
}

std::vector<std::string> CupdateProcess::getNoticeList() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_notice_list;
}
