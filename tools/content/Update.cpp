// The shipped version files, the update service's folder (version file and patch packages)
// and the app package.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "Commands.h"
#include "support/UpdateFixtures.h"
#include "support/ZipWriter.h"

namespace content {

namespace {

// Escapes only what would break element text, so quotes pass unchanged and the result is not fit
// for an attribute value. Each input character is handled once, so the "&" of an entity just
// written is not escaped again: "a<b&c" gives "a&lt;b&amp;c".
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// One path component, never a path: both separators and the two dot names are refused. It covers
// names from the source file as well as the folder name read back from a client's kept version
// file, where it decides what may be deleted.
bool safeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// A relative path that stays inside the resource folder.
bool safeRelative(const std::string& path) {
    // A leading slash would make the path absolute, and a backslash would count as an ordinary
    // character in the split below, hiding a separator from it.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    // Whole parts are compared, so "a..b/c" passes while "a/../b" is refused even though it would
    // end up inside the folder.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

// Elements named by the members of an object, each with its text.
bool extraElements(const Source& src, const Json::Value& obj, std::string& out) {
    // An absent "extra" member reads as null and simply adds nothing.
    if (obj.isNull()) return true;
    if (!obj.isObject()) return src.fail(obj, "\"extra\" must be an object of element names and texts");
    // jsoncpp keeps members sorted by name, so the elements come out in that order and not in the
    // order of the source.
    for (const auto& name : obj.getMemberNames()) {
        const Json::Value& v = obj[name];
        // A name cannot be escaped as the text can, so its characters are limited instead; a ">"
        // or a blank in it would break the tag.
        if (name.empty() ||
            name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
                std::string::npos)
            return src.fail(v, "\"" + name + "\" is not an element name");
        if (!v.isString()) return src.fail(v, "element " + name + " must be a text");
        out += "<" + name + ">" + xmlEscape(v.asString()) + "</" + name + ">";
    }
    return true;
}

// The files of one patch: generated text pools and literal files.
bool patchFiles(const Source& src, const Json::Value& jp, const std::string& resPath,
                std::vector<testsupport::PackFile>& files) {
    // The "source" paths of a patch are relative to the folder of the update source, not to the
    // working directory.
    const std::string dir = std::filesystem::path(src.path()).parent_path().string();
    // Every file of the patch goes through here, so the path check covers generated pools and
    // literal files alike. It reports at the JSON value it is given, which places the error in the
    // source.
    auto add = [&](const Json::Value& at, const std::string& path, std::string data) {
        if (!safeRelative(path))
            return src.fail(at, "\"" + path + "\" is not a relative path inside the resources");
        const std::filesystem::path p(path);
        testsupport::PackFile f;
        // The folder always ends in a slash. With the resource folder "res",
        // "Data/Config/gameUTF8.text" becomes folder "res/Data/Config/" and name "gameUTF8.text",
        // while a bare "a.txt" gets the folder "res/".
        f.folder = resPath + "/" + (p.has_parent_path() ? p.parent_path().string() + "/" : "");
        f.name = p.filename().string();
        f.data = std::move(data);
        files.push_back(std::move(f));
        return true;
    };
    for (const auto& jt : jp["texts"]) {
        std::string from, path = "Data/Config/gameUTF8.text";
        if (!src.getString(jt, "source", from) || !src.getString(jt, "path", path, false)) return false;
        Source texts;
        // The folder is empty when the update source was named without one; joining with a slash
        // then would turn "texts.json" into "/texts.json", at the root of the file system.
        if (!texts.load(dir.empty() ? from : dir + "/" + from))
            return src.fail(jt["source"], "the texts named here cannot be read");
        std::string pool;
        const Json::Value& changes = jt["changes"];
        if (!changes.isNull() && !changes.isObject())
            return src.fail(changes, "\"changes\" must be an object of \"<number>\": \"<text>\"");
        // A null pointer stands for no changes, so the pool is built from the texts alone. The
        // update source is passed along with the changes, as they were written there and not in
        // the texts file.
        if (!buildTextPool(texts, changes.isNull() ? nullptr : &changes, &src, pool)) return false;
        if (!add(jt, path, std::move(pool))) return false;
    }
    for (const auto& jf : jp["files"]) {
        std::string path, text;
        if (!src.getString(jf, "path", path) || !src.getString(jf, "text", text)) return false;
        if (!add(jf, path, text)) return false;
    }
    // Missing "texts" and "files" both loop zero times above, so this is where a patch with
    // nothing in it is caught.
    if (files.empty()) return src.fail(jp, "a patch carries at least one file (\"texts\" or \"files\")");
    return true;
}

}  // namespace

// Checks all of the app, local and server settings before the first file is written, then builds
// the patch packages one by one and collects their entries for the version file. Returns 2 for
// wrong arguments and 1 for a bad source or a failed write.
int cmdUpdate(const Args& a) {
    if (a.sources.size() != 1 || a.updateOut.empty()) {
        std::fprintf(stderr, "tolvane-content update --out ASSETS --update-out DIR SOURCE.json\n");
        return 2;
    }
    Source src;
    if (!src.load(a.sources[0])) return 1;
    const Json::Value& root = src.root();
    const Json::Value& app = root["app"];
    const Json::Value& local = root["local"];
    const Json::Value& server = root["server"];
    std::string appVersion;
    testsupport::LocalVersion lv;
    if (!src.getString(app, "version", appVersion) || !src.getString(local, "base", lv.baseVersion) ||
        !src.getString(local, "resources", lv.patchVersion) || !src.getString(local, "resPath", lv.resPath) ||
        !src.getString(local, "versionUrl", lv.versionUrl) ||
        !src.getString(local, "updateTo", lv.updateTo, false) ||
        !src.getString(local, "hasCopyRes", lv.hasCopyRes) ||
        !src.getString(local, "netProtocol", lv.netProtocol, false))
        return 1;
    if (!extraElements(src, local["extra"], lv.extraXml)) return 1;
    // Digits only: "120" passes, "1.2" does not. The empty text needs its own test because the
    // search finds no wrong character in it.
    if (appVersion.empty() || appVersion.find_first_not_of("0123456789") != std::string::npos) {
        src.fail(app["version"], "the app version is a decimal version code");
        return 1;
    }
    if (lv.baseVersion == "no" || lv.baseVersion == "0.5") {
        src.fail(local["base"],
                 "a base version of \"no\" or \"0.5\" asks for a base package, which this content has not");
        return 1;
    }
    if (lv.hasCopyRes != "yes" && lv.hasCopyRes != "no") {
        src.fail(local["hasCopyRes"], "\"hasCopyRes\" is \"yes\" or \"no\"");
        return 1;
    }
    // The version file is written to the update folder under exactly this name further down, so a
    // URL that ends differently would not lead to it.
    const std::string versionName = "tolvane_android_ResourceVersion.xml";
    // The size test must come first: for a URL shorter than the name the subtraction would wrap
    // round to a huge position and compare would throw.
    if (lv.versionUrl.size() < versionName.size() ||
        lv.versionUrl.compare(lv.versionUrl.size() - versionName.size(), versionName.size(), versionName) !=
            0) {
        src.fail(local["versionUrl"], "the version URL must end in " + versionName);
        return 1;
    }
    // This name becomes the first folder of every packed file, and cmdPackage's cleanup removes a
    // kept resource folder only if its name passes the same test.
    if (!safeName(lv.resPath)) {
        src.fail(local["resPath"], "the resource folder is one plain folder name");
        return 1;
    }

    testsupport::VersionFile vf;
    std::string base;
    if (!src.getString(server, "baseUrl", base) || !src.getString(server, "loginIp", vf.loginIp) ||
        !src.getString(server, "loginPort", vf.loginPortText) ||
        !src.getString(server, "noticeTitle", vf.noticeTitle) ||
        !src.getString(server, "noticeMessage", vf.noticeMessage))
        return 1;
    if (!extraElements(src, server["extra"], vf.extraXml)) return 1;
    // The test login repeats the normal one, so both lead to the same server.
    vf.testLoginIp = vf.loginIp;
    vf.testLoginPortText = vf.loginPortText;
    // Escaped here, before vf.toXml() is called, as the "extra" elements already were by
    // extraElements; escaping a second time would show entities to the player.
    vf.noticeTitle = xmlEscape(vf.noticeTitle);
    vf.noticeMessage = xmlEscape(vf.noticeMessage);
    // Starts from an empty list so that the check after the loop counts only the notices of the
    // source.
    vf.notices.clear();
    for (const auto& n : server["notices"]) {
        if (!n.isString()) {
            src.fail(n, "a notice is a text");
            return 1;
        }
        vf.notices.push_back(xmlEscape(n.asString()));
    }
    if (vf.notices.empty()) {
        src.fail(server, "the version file needs at least one notice");
        return 1;
    }

    Outputs outputs(a.out);
    // The versions that already have a patch leaving them; it lives across the whole loop so that
    // a second one is noticed.
    std::set<std::string> fromVersions;
    for (const auto& jp : root["patches"]) {
        testsupport::PackageEntry e;
        std::string file;
        if (!src.getString(jp, "from", e.from) || !src.getString(jp, "to", e.to) ||
            !src.getString(jp, "file", file))
            return 1;
        // insert reports false for a version already present. Patches 1.0 to 1.1 and 1.1 to 1.2
        // are accepted together, but 1.0 to 1.1 and 1.0 to 1.2 are not, as a client on 1.0 would
        // have two ways to go.
        if (e.from == e.to || !fromVersions.insert(e.from).second) {
            src.fail(jp, "a patch goes from one version to another, and one patch leaves each version");
            return 1;
        }
        if (!safeName(file)) {
            src.fail(jp["file"], "a package file name is one plain name");
            return 1;
        }
        std::vector<testsupport::PackFile> files;
        if (!patchFiles(src, jp, lv.resPath, files)) return 1;
        const std::string package = testsupport::writePackage(files);
        e.url = base + "/" + file;
        // Digest and size are taken from the same bytes that are written below, so the entry
        // describes the package exactly. Any change to the package has to happen before this.
        e.md5 = testsupport::md5Hex(package);
        e.size = static_cast<int>(package.size());
        vf.patches.push_back(e);
        if (!outputs.writeAt(a.updateOut, file, package)) return 1;
    }
    // The version file follows the packages because it lists them: when a package fails, the
    // function has returned already and no version file naming it is written.
    if (!outputs.writeAt(a.updateOut, versionName, vf.toXml()) ||
        !outputs.write("localVersion.xml", lv.toXml()) ||
        !outputs.write("appVersion.xml", testsupport::appVersionXml(appVersion)))
        return 1;
    // The stamp comes last, so it is written only when every output before it was.
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

namespace {

// The search goes on behind the inserted text, so a replacement that contains its own placeholder
// is not expanded again and cannot loop for ever.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The text of the first <name> element of an XML text ("" when there is none).
std::string elementText(const std::string& xml, const std::string& name) {
    // Only a bare opening tag matches; an element with attributes counts as absent. The text is
    // returned as it stands, with entities not decoded.
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    const size_t at = xml.find(open);
    if (at == std::string::npos) return "";
    const size_t from = at + open.size(), to = xml.find(close, from);
    return to == std::string::npos ? "" : xml.substr(from, to - from);
}

// cmdPackage writes this element into the packaged localVersion.xml and forgetOtherContent reads
// it from the client's copy; the shared constant keeps the two in step.
const char* const kContentVersion = "content_version";

// A client storage keeps the resources it copied from the first package it saw, and copies
// again only without its localVersion.xml. Each resource root under the storage whose kept
// content version is not this package's loses that file and its resource folder, so the next
// start copies this package's resources (and updates from them) as on a new install.
bool forgetOtherContent(const std::string& storage, const std::string& version) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(storage, ec)) return true;  // nothing kept yet
    for (fs::directory_iterator it(storage, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path kept = it->path() / "localVersion.xml";
        // Plain files and folders without a localVersion.xml are passed over: without that file
        // the client copies its resources anyway.
        if (!it->is_directory(ec) || !fs::is_regular_file(kept, ec)) continue;
        bool ok = false;
        const std::string xml = readWholeFile(kept.string(), &ok);
        if (!ok) {
            std::fprintf(stderr, "tolvane-content: cannot read %s\n", kept.c_str());
            return false;
        }
        // A kept file without the element gives "", which does not equal the digest, so such a
        // root is treated as other content and cleared.
        if (elementText(xml, kContentVersion) == version) continue;
        // Read before the file is removed, since it is the only place that names the folder.
        const std::string resPath = elementText(xml, "local_res_path");
        fs::remove(kept, ec);
        // The name comes from a file in the storage, so it is checked first: an empty one would
        // point at the whole root and ".." at the storage itself. When it fails the check, only
        // localVersion.xml goes.
        if (!ec && safeName(resPath)) fs::remove_all(it->path() / resPath, ec);
        if (ec) {
            std::fprintf(stderr, "tolvane-content: cannot clear %s: %s\n", it->path().c_str(),
                         ec.message().c_str());
            return false;
        }
        std::printf(
            "tolvane-content: %s kept the resources of other content; the client copies this "
            "package's again\n",
            it->path().c_str());
    }
    // Reached with an error when the storage could not be opened or stepped through; the loop just
    // ends in that case.
    if (ec) {
        std::fprintf(stderr, "tolvane-content: cannot list %s: %s\n", storage.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

// Reads the whole assets folder into memory, derives the content version, fills in the addresses,
// writes the zip and last clears client storages that hold other content. The order matters: the
// version must be taken from the untouched members, and the storages may only be cleared once the
// new package is in place.
int cmdPackage(const Args& a) {
    namespace fs = std::filesystem;
    if (a.assets.empty() || a.out.empty() || a.httpPort <= 0) {
        std::fprintf(stderr,
                     "tolvane-content package --assets DIR --http-port N [--login-port N] [--game-port N] "
                     "[--host ADDRESS] [--storage DIR]... --out FILE\n");
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(a.assets, ec)) {
        std::fprintf(stderr, "tolvane-content: %s is not a folder\n", a.assets.c_str());
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> values = {{"@HOST@", a.host},
                                                               {"@HTTP_PORT@", std::to_string(a.httpPort)}};
    // Without a port the placeholder is left as it is in the XML files.
    if (a.loginPort > 0) values.emplace_back("@LOGIN_PORT@", std::to_string(a.loginPort));
    if (a.gamePort > 0) values.emplace_back("@GAME_PORT@", std::to_string(a.gamePort));
    std::vector<testsupport::ZipMember> members;
    for (fs::recursive_directory_iterator it(a.assets, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = fs::relative(it->path(), a.assets, ec).generic_string();
        bool ok = false;
        std::string data = readWholeFile(it->path().string(), &ok);
        if (!ok) {
            std::fprintf(stderr, "tolvane-content: cannot read %s\n", it->path().c_str());
            return 1;
        }
        members.push_back({"assets/" + rel, std::move(data), true});
    }
    if (ec) {
        std::fprintf(stderr, "tolvane-content: cannot list %s: %s\n", a.assets.c_str(), ec.message().c_str());
        return 1;
    }
    // Directory iteration has no fixed order. Sorting by name makes both the digest below and the
    // order of members in the package the same for the same files.
    std::sort(
        members.begin(), members.end(),
        [](const testsupport::ZipMember& x, const testsupport::ZipMember& y) { return x.name < y.name; });
    // The content version: a digest of every member as the content build wrote it (before the
    // ports are filled in, so that servers on other ports do not make it another content).
    std::string digests;
    // The name is part of the digest, so a renamed file also makes another content. The zero byte
    // and the line end keep name and digest of neighbouring members apart.
    for (const testsupport::ZipMember& m : members)
        digests += m.name + '\0' + testsupport::md5Hex(m.data) + '\n';
    const std::string version = testsupport::md5Hex(digests);
    for (testsupport::ZipMember& m : members) {
        const std::string rel = m.name.substr(std::strlen("assets/"));
        // Only XML files are searched, so a chance match in a picture or other binary file is
        // never altered.
        if (endsWith(rel, ".xml"))
            for (const auto& [from, to] : values) replaceAll(m.data, from, to);
        // Only the file at the top of the assets, not one of the same name in a subfolder. The
        // element is added after the digest was made, as a digest cannot contain itself.
        if (rel == "localVersion.xml") {
            const size_t end = m.data.rfind("</localVersion>");
            if (end == std::string::npos) {
                std::fprintf(stderr, "tolvane-content: %s/localVersion.xml has no <localVersion> root\n",
                             a.assets.c_str());
                return 1;
            }
            m.data.insert(end,
                          std::string("<") + kContentVersion + ">" + version + "</" + kContentVersion + ">");
        }
        // Pictures are compressed already; storing them keeps packaging quick.
        const bool packed = endsWith(rel, ".wen") || endsWith(rel, ".png") || endsWith(rel, ".jpg") ||
                            endsWith(rel, ".ccz") || endsWith(rel, ".gz") || endsWith(rel, ".tex");
        // Replaces the value every member was given when it was read.
        m.compress = !packed;
    }
    const fs::path out(a.out);
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    // Written beside the target and renamed over it, so a running client never sees half a package.
    // The process id keeps two packagers of one run folder apart.
    const std::string partial = a.out + ".part." + std::to_string(static_cast<long>(::getpid()));
    if (!testsupport::writeZip(partial, members)) {
        std::fprintf(stderr, "tolvane-content: cannot write %s\n", partial.c_str());
        return 1;
    }
    // The partial file lies in the same folder as the target, hence on the same file system, where
    // a rename replaces the old package in one step.
    fs::rename(partial, a.out, ec);
    if (ec) {
        std::fprintf(stderr, "tolvane-content: cannot rename %s: %s\n", partial.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Comes after the rename so that a failed build leaves the clients' kept resources alone. The
    // first storage that cannot be cleared ends the run with an error, although the package itself
    // is already there.
    for (const std::string& storage : a.storages)
        if (!forgetOtherContent(storage, version)) return 1;
    return 0;
}

}  // namespace content
