/*
 * Loads one JSON file and keeps its raw text next to the parsed tree, because where() turns a
 * value's byte offset in that text into a line number. load() must have succeeded before root() or
 * where() give anything useful. Both report problems as path, line and message.
 */
#include "JsonFile.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace devserver {

bool JsonFile::load(const std::string& path, std::string& error) {
    m_path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ":1: cannot read the file";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    m_text = s.str();
    Json::CharReaderBuilder b;
    b["collectComments"] = false;
    // Without this a repeated key would silently replace the earlier one.
    b["rejectDupKeys"] = true;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    std::string errs;
    if (!reader->parse(m_text.data(), m_text.data() + m_text.size(), &m_root, &errs)) {
        // jsoncpp says "* Line N, Column M\n  message".
        std::smatch m;
        int line = 1;
        if (std::regex_search(errs, m, std::regex("Line ([0-9]+)"))) line = std::stoi(m[1]);
        std::string msg = errs;
        auto nl = msg.find('\n');
        if (nl != std::string::npos) msg = msg.substr(nl + 1);
        msg.erase(0, msg.find_first_not_of(" \t"));
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        error = path + ":" + std::to_string(line) + ": " + (msg.empty() ? "not valid JSON" : msg);
        return false;
    }
    return true;
}

std::string JsonFile::where(const Json::Value& v, const std::string& message) const {
    // Clamped so that a value from elsewhere cannot count past the end of the text.
    const size_t at = std::min(static_cast<size_t>(v.getOffsetStart()), m_text.size());
    const long line = 1 + std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    return m_path + ":" + std::to_string(line) + ": " + message;
}

}  // namespace devserver
