/*
 * Reads content sources with checks and writes the files made from them. Source loads a JSON
 * document, and its typed getters send every mistake through fail to failAtLine, which prints the
 * line and returns false, so a command can stop at once. Outputs checks that a name stays below
 * its root, hands the bytes to writeWholeFile and remembers the path. writeStamp comes last, as it
 * lists what has been written up to then.
 */
#include "Source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

// An empty file and one that cannot be opened both give an empty string; ok, which may be null,
// tells them apart.
std::string readWholeFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    if (ok) *ok = static_cast<bool>(in);
    if (!in) return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    const std::filesystem::path p(path);
    // An error here is not looked at on its own: without the folder, opening the partial file
    // below fails and returns false.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Written beside the target and renamed over it: the update server reads these files while
    // it runs, outside the content lock, and must never serve half of one.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may reach the disk only now, so a full
        // disk can first show here. The stream must also be done with the file before the rename.
        out.close();
        if (!out) {
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) std::filesystem::remove(partial, ec);
    return !ec;
}

bool Source::load(const std::string& path) {
    std::string error;
    if (m_doc.load(path, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// The constant false lets a caller report and leave in one statement, `return fail(...)`.
bool Source::fail(const Json::Value& at, const std::string& message) const {
    return failAtLine(lineOf(at), message);
}

bool Source::failAtLine(int line, const std::string& message) const {
    std::fprintf(stderr, "%s\n", m_doc.whereLine(line, message).c_str());
    return false;
}

// An absent optional member counts as success and leaves out alone, so the caller's preset value
// is the default. An obj that is no object fails even then.
bool Source::getInt(const Json::Value& obj, const char* name, int& out, bool required) const {
    if (!obj.isObject()) return fail(obj, "expected an object");
    if (!obj.isMember(name)) return required ? fail(obj, std::string("\"") + name + "\" is missing") : true;
    const Json::Value& v = obj[name];
    // isIntegral goes by value, not spelling: 3.0 is taken as 3 and 3.5 is refused. The range is
    // tested before the cast, so 2147483648 is an error and not a wrapped number.
    if (!v.isIntegral() || v.asInt64() < INT32_MIN || v.asInt64() > INT32_MAX)
        return fail(v, std::string("\"") + name + "\" must be a 32-bit integer");
    out = static_cast<int>(v.asInt64());
    return true;
}

bool Source::getString(const Json::Value& obj, const char* name, std::string& out, bool required) const {
    if (!obj.isObject()) return fail(obj, "expected an object");
    if (!obj.isMember(name)) return required ? fail(obj, std::string("\"") + name + "\" is missing") : true;
    const Json::Value& v = obj[name];
    if (!v.isString()) return fail(v, std::string("\"") + name + "\" must be a text");
    out = v.asString();
    return true;
}

// Packs the channels with red in the top byte and alpha in the lowest: [255, 128, 0] becomes
// 0xFF8000FF. rgba is set only after every channel has passed.
bool Source::getColor(const Json::Value& obj, const char* name, uint32_t& rgba, bool required) const {
    if (!obj.isObject()) return fail(obj, "expected an object");
    if (!obj.isMember(name)) return required ? fail(obj, std::string("\"") + name + "\" is missing") : true;
    const Json::Value& v = obj[name];
    if (!v.isArray() || (v.size() != 3 && v.size() != 4))
        return fail(v, std::string("\"") + name + "\" must be [r, g, b] or [r, g, b, a]");
    // Alpha starts at 255, so a colour of three channels is opaque.
    uint32_t c[4] = {0, 0, 0, 255};
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
        if (!v[i].isIntegral() || v[i].asInt() < 0 || v[i].asInt() > 255)
            return fail(v[i], std::string("\"") + name + "\": a channel must be 0 to 255");
        c[i] = static_cast<uint32_t>(v[i].asInt());
    }
    rgba = c[0] << 24 | c[1] << 16 | c[2] << 8 | c[3];
    return true;
}

bool Outputs::writeAt(const std::string& root, const std::string& relative, const std::string& bytes) {
    // Names come from sources: an output never lands outside its root.
    bool inside = !relative.empty() && relative[0] != '/';
    // Compares whole path parts, so "a/../b" is refused while "a..b" is an ordinary name.
    for (const auto& part : std::filesystem::path(relative)) inside = inside && part != "..";
    if (!inside) {
        std::fprintf(stderr, "tolvane-content: %s is not a path inside %s\n", relative.c_str(), root.c_str());
        return false;
    }
    const std::string path = root + "/" + relative;
    if (!writeWholeFile(path, bytes)) {
        std::fprintf(stderr, "tolvane-content: cannot write %s\n", path.c_str());
        return false;
    }
    // Kept with the root in front, as writeAt may be called with different roots.
    m_written.push_back(path);
    return true;
}

// No stamp path means no stamp is wanted, which is a success. Otherwise the stamp holds one path a
// line in the order of writing, and is made even when nothing was written.
bool Outputs::writeStamp(const std::string& stampPath) const {
    if (stampPath.empty()) return true;
    std::string text;
    for (const auto& f : m_written) text += f + "\n";
    if (!writeWholeFile(stampPath, text)) {
        std::fprintf(stderr, "tolvane-content: cannot write %s\n", stampPath.c_str());
        return false;
    }
    return true;
}

}  // namespace content
