#include "support/UpdateFixtures.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "update/MD5_2.h"

namespace testsupport {

namespace {

std::string field(long long value, size_t width) {
    std::string s = std::to_string(value);
    s.resize(width, ' ');
    return s;
}

std::string md5Of(const PackFile& f) {
    return f.md5.empty() ? md5Hex(f.data) : f.md5;
}

void entryXml(std::ostringstream& out, const char* tag, const PackageEntry& e, bool base) {
    out << "<" << tag << "><FromVersion>" << e.from << "</FromVersion><ToVersion>" << e.to << "</ToVersion>"
        << "<PatchFile>" << e.url << "</PatchFile>";
    if (base && !e.mapUrl.empty()) {
        out << "<mapFile>" << e.mapUrl << "</mapFile><mapFileMD5>" << e.mapMd5 << "</mapFileMD5><mapFileSize>"
            << e.mapSize << "</mapFileSize>";
    }
    out << "<PatchFileMD5>" << e.md5 << "</PatchFileMD5><FileSize>" << e.size << "</FileSize></" << tag
        << ">";
}

}  // namespace

std::string md5Hex(const std::string& bytes) {
    return MD5_2(bytes).toString();
}

std::string writePackage(const std::vector<PackFile>& files) {
    std::string out;
    for (const PackFile& f : files) {
        const std::string md5 = md5Of(f);
        out += field(static_cast<long long>(f.folder.size()), 32);
        out += field(static_cast<long long>(f.name.size()), 32);
        out += field(static_cast<long long>(md5.size()), 32);
        out += field(static_cast<long long>(f.data.size()), 32);
        out += f.folder + f.name + md5 + f.data;
    }
    return out;
}

std::string writeFileMap(const std::vector<PackFile>& files) {
    std::string out;
    long long offset = 0;
    for (const PackFile& f : files) {
        const std::string md5 = md5Of(f);
        const long long length = 128 + f.folder.size() + f.name.size() + md5.size() + f.data.size();
        out += field(offset, 10);
        out += field(offset + length, 10);
        out += field(static_cast<long long>(f.folder.size()), 10);
        out += field(static_cast<long long>(f.name.size()), 10);
        out += field(static_cast<long long>(md5.size()), 10);
        out += field(static_cast<long long>(f.data.size()), 10);
        out += f.folder + f.name + md5;
        offset += length;
    }
    return out;
}

std::string VersionFile::toXml() const {
    std::ostringstream out;
    out << "<?xml "
           "version=\"1.0\"?><ResourceVersion><PatchFilePos>pos</PatchFilePos><PatchFilePath>path</"
           "PatchFilePath>";
    for (const auto& e : patches) entryXml(out, "VersionPatch", e, false);
    for (const auto& e : bases) entryXml(out, "VersionBase", e, true);
    if (hasApp) {
        out << "<CodeVersion_last><Version>" << appVersion << "</Version><url>" << appUrl << "</url><size>"
            << appSize << "</size>";
        if (!appMd5.empty()) out << "<md5>" << appMd5 << "</md5>";
        out << "</CodeVersion_last>";
    }
    out << "<loginSever><login_Ip>" << loginIp << "</login_Ip><login_Port>"
        << (loginPortText.empty() ? std::to_string(loginPort) : loginPortText)
        << "</login_Port></loginSever>";
    out << "<game_notice_title>" << noticeTitle << "</game_notice_title><game_notice_message>"
        << noticeMessage << "</game_notice_message>";
    for (const auto& n : notices) out << "<notice><message>" << n << "</message></notice>";
    if (hasTestTag) {
        out << "<test_tag>";
        if (!bigAppVersion.empty()) out << "<big_app_version>" << bigAppVersion << "</big_app_version>";
        if (!smallAppVersion.empty())
            out << "<small_app_version>" << smallAppVersion << "</small_app_version>";
        out << "<login_Ip>" << testLoginIp << "</login_Ip><login_Port>"
            << (testLoginPortText.empty() ? std::to_string(testLoginPort) : testLoginPortText)
            << "</login_Port>";
        out << "<get_client_ip_server_ip>" << clientIpServer
            << "</get_client_ip_server_ip><get_client_ip_server_port>" << clientIpPort
            << "</get_client_ip_server_port>";
        if (!testAppUrl.empty()) out << "<app_update_url>" << testAppUrl << "</app_update_url>";
        if (!testAppVersion.empty())
            out << "<app_current_version>" << testAppVersion << "</app_current_version>";
        out << "<test_size>" << testSize << "</test_size>";
        for (const auto& e : testPatches) entryXml(out, "VersionPatch", e, false);
        for (const auto& e : testBases) entryXml(out, "VersionBase", e, true);
        out << "<legal_client_ip_list>";
        for (const auto& v : legalIps) out << "<legal_client_ip>" << v << "</legal_client_ip>";
        out << "</legal_client_ip_list><legal_client_user_list>";
        for (const auto& v : legalUsers) out << "<legal_client_user>" << v << "</legal_client_user>";
        out << "</legal_client_user_list><legal_client_machine_list>";
        for (const auto& v : legalMachines) out << "<legal_client_machine>" << v << "</legal_client_machine>";
        out << "</legal_client_machine_list></test_tag>";
    }
    out << extraXml << "</ResourceVersion>";
    return out.str();
}

std::string LocalVersion::toXml() const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?><localVersion><local_base_res_version>" << baseVersion
        << "</local_base_res_version><local_path_res_version>" << patchVersion
        << "</local_path_res_version><local_res_path>" << resPath << "</local_res_path><version_url>"
        << versionUrl << "</version_url><update_to>" << updateTo << "</update_to><has_copy_res>" << hasCopyRes
        << "</has_copy_res><net_protocol_version>" << netProtocol << "</net_protocol_version>";
    if (!testIp.empty())
        out << "<local_test_ip>" << testIp << "</local_test_ip><local_test_port>" << testPort
            << "</local_test_port>";
    out << extraXml << "</localVersion>";
    return out.str();
}

std::string appVersionXml(const std::string& code) {
    return "<?xml version=\"1.0\"?><appVersion><app_local_version>" + code +
           "</app_local_version></appVersion>";
}

}  // namespace testsupport
