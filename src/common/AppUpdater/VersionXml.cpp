#include "common/AppUpdater/VersionXml.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "android/log.h"
#include "common/base/Misc.h"
#include "support/TempName.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

namespace UpdateTool {

namespace {

void trace(const char* fmt, const char* arg) {
    __android_log_print(ANDROID_LOG_INFO, "update", fmt, arg);
}

bool load(XMLDocument& doc, const char* path) {
    return doc.LoadFile(path) == tinyxml2::XML_SUCCESS;
}

bool readText(const XMLElement* parent, const char* name, std::string& out) {
    out.clear();
    const XMLElement* e = parent ? parent->FirstChildElement(name) : nullptr;
    if (!e) {
        trace("element %s not found!", name);
        return false;
    }
    const char* text = e->GetText();
    if (!text) return false;
    out = text;
    return true;
}

bool readInt(const XMLElement* parent, const char* name, int& out) {
    out = 0;
    std::string text;
    if (!readText(parent, name, text) || text.empty()) return false;
    std::istringstream in(text);
    int v = 0;
    if (!(in >> v)) return false;
    out = v;
    return true;
}

bool readBool(const XMLElement* parent, const char* name, bool& out) {
    out = false;
    std::string text;
    readText(parent, name, text);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "yes" || text == "1") {
        out = true;
        return true;
    }
    return text == "false" || text == "no" || text == "0";
}

void readPatch(const XMLElement* e, VersionPatch& p) {
    readText(e, "FromVersion", p.FromVersion);
    readText(e, "ToVersion", p.ToVersion);
    readText(e, "PatchFile", p.PatchFile);
    readText(e, "PatchFileMD5", p.PatchFileMD5);
    readInt(e, "FileSize", p.FileSize);
}

void readPatchList(const XMLElement* parent, const char* name, std::list<VersionPatch>& list) {
    std::vector<const XMLElement*> found;
    for (const XMLElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
        found.push_back(e);
    list.resize(found.size());
    auto it = list.begin();
    for (const XMLElement* e : found) readPatch(e, *it++);
    list.sort();
}

void readTextList(const XMLElement* parent, const char* listName, const char* itemName,
                  std::list<std::string>& out) {
    const XMLElement* list = parent->FirstChildElement(listName);
    if (!list) return;
    out.clear();
    for (const XMLElement* e = list->FirstChildElement(itemName); e; e = e->NextSiblingElement(itemName)) {
        const char* text = e->GetText();
        out.emplace_back(text ? text : "");
    }
}

}  // namespace

void tsm::operator()(std::string& text) const {
    for (char& c : text) {
        if (c == '{')
            c = '<';
        else if (c == '}')
            c = '>';
    }
}

bool loadResourceVersionInfoFromXML(const char* path, ResourceVersionInfo* info, bool readTestTag) {
    if (!path || !*path || !info) return false;
    XMLDocument doc(true);
    if (!load(doc, path)) return false;
    const XMLElement* root = doc.RootElement();
    if (!root) return false;
    if (!readText(root, "PatchFilePos", info->PatchFilePos)) return false;
    if (!readText(root, "PatchFilePath", info->PatchFilePath)) return false;
    readPatchList(root, "VersionBase", info->bases);
    readPatchList(root, "VersionPatch", info->patches);
    if (const XMLElement* app = root->FirstChildElement("CodeVersion_last")) {
        readInt(app, "Version", info->latestApp.Version);
        readText(app, "url", info->latestApp.url);
        readInt(app, "size", info->latestApp.size);
    }
    if (const XMLElement* login = root->FirstChildElement("loginSever")) {
        readText(login, "login_Ip", info->loginServer.login_Ip);
        readInt(login, "login_Port", info->loginServer.login_Port);
    }
    if (!readInt(root, "net_protocol_version", info->net_protocol_version)) return false;
    if (readTestTag) {
        if (const XMLElement* t = root->FirstChildElement("test_tag")) {
            TestTag& test = info->test;
            readInt(t, "big_app_version", test.big_app_version);
            readInt(t, "small_app_version", test.small_app_version);
            readText(t, "login_Ip", test.loginServer.login_Ip);
            readInt(t, "login_Port", test.loginServer.login_Port);
            readText(t, "get_client_ip_server_ip", test.get_client_ip_server_ip);
            readText(t, "get_client_ip_server_port", test.get_client_ip_server_port);
            readInt(t, "app_current_version", test.app.Version);
            readText(t, "app_update_url", test.app.url);
            readInt(t, "size", test.app.size);
            readPatchList(t, "VersionPatch", test.patches);
            readPatchList(t, "VersionBase", test.bases);
            readTextList(t, "legal_client_ip_list", "legal_client_ip", test.legalClientIps);
            readTextList(t, "legal_client_user_list", "legal_client_user", test.legalClientUsers);
            readTextList(t, "legal_client_machine_list", "legal_client_machine", test.legalClientMachines);
        }
    }
    readText(root, "game_notice_title", info->game_notice_title);
    readText(root, "game_notice_message", info->game_notice_message);
    std::vector<const XMLElement*> notices;
    for (const XMLElement* e = root->FirstChildElement("notice"); e; e = e->NextSiblingElement("notice"))
        notices.push_back(e);
    info->notices.resize(notices.size());
    auto it = info->notices.begin();
    for (const XMLElement* e : notices) readText(e, "message", *it++);
    const tsm braces;
    braces(info->game_notice_title);
    braces(info->game_notice_message);
    for (std::string& n : info->notices) braces(n);
    return true;
}

bool getResVersionFromXML(const char* path, LocalResVersionInfo* info) {
    if (!path || !*path || !info) return false;
    XMLDocument doc(true);
    if (!load(doc, path)) return false;
    const XMLElement* root = doc.RootElement();
    if (!root) {
        trace("parse xml failed: %s\n", path);
        return false;
    }
    readText(root, "language", info->language);
    if (!readText(root, "version_url", info->version_url)) return false;
    const char* resName =
        root->FirstChildElement("local_res_version") ? "local_res_version" : "local_path_res_version";
    if (!readText(root, resName, info->local_res_version)) return false;
    if (!readText(root, "local_base_res_version", info->local_base_res_version)) return false;
    if (!readText(root, "local_res_path", info->local_res_path)) return false;
    if (!readText(root, "update_to", info->update_to)) return false;
    if (!readBool(root, "has_copy_res", info->has_copy_res)) return false;
    if (!readInt(root, "platform_fid", info->platform_fid)) return false;
    if (!readInt(root, "net_protocol_version", info->net_protocol_version)) return false;
    if (!readInt(root, "channel_id", info->channel_id)) return false;
    return true;
}

bool getAppVersionFromXML(const char* path, int* version) {
    if (!path || !*path || !version) return false;
    XMLDocument doc(true);
    if (!load(doc, path)) {
        trace("parse xml failed: %s\n", path);
        return false;
    }
    const XMLElement* root = doc.RootElement();
    if (!root) {
        __android_log_print(ANDROID_LOG_INFO, "update", "%s %d: root element not found in: %s\n", __FILE__,
                            __LINE__, path);
        return false;
    }
    return readInt(root, "app_local_version", *version);
}

bool updateToXML(const char* path, const std::map<std::string, std::string>& values, bool addMissing) {
    if (!path || !*path || values.empty()) return false;
    const std::string file = path;
    const std::string backup = file + ".back";
    const std::string temp = support::uniqueTempPath(file);
    if (!Misc::copyFile(path, backup.c_str(), true)) {
        trace("updateToXml[%s]: create backup failed", path);
        return false;
    }
    XMLDocument doc(true);
    if (!load(doc, path)) {
        trace("parse xml failed: %s\n", path);
        return false;
    }
    XMLElement* root = doc.RootElement();
    if (!root) {
        trace("root element not found in: %s\n", path);
        return false;
    }
    for (const auto& [key, value] : values) {
        XMLElement* e = root->FirstChildElement(key.c_str());
        if (e && e->FirstChild()) {
            e->FirstChild()->SetValue(value.c_str());
        } else if (e) {
            // An empty element takes the text; a second element of that name would be ignored
            // by every reader, which takes the first.
            e->InsertEndChild(doc.NewText(value.c_str()));
        } else if (addMissing) {
            XMLElement* added = doc.NewElement(key.c_str());
            added->InsertEndChild(doc.NewText(value.c_str()));
            root->InsertEndChild(added);
        } else {
            trace("element[%s] not found", key.c_str());
        }
    }
    if (doc.SaveFile(temp.c_str()) != tinyxml2::XML_SUCCESS) {
        trace("updateToXML: save xml %s failed!", temp.c_str());
        return false;
    }
    if (!Misc::deleteFile(path)) return false;
    if (Misc::renameFile(temp.c_str(), path)) {
        Misc::deleteFile(backup.c_str());
        return true;
    }
    if (!Misc::renameFile(backup.c_str(), path)) trace("updateToXML: fatal error, file %s broken", path);
    return false;
}

}  // namespace UpdateTool
