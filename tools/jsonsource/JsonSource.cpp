/*
 * Parses JSON text and keeps a table of line starts that turns a byte offset into a line number.
 * load reads the bytes and hands them to parse, which stores the text, builds the table and runs
 * the reader over that same text. Value offsets count from the start of the stored text, so lineOf
 * and where fit values of the current root.
 */
#include "JsonSource.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace jsonsource {

bool Document::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_path = path;
        error = whereLine(1, "cannot read the file");
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return parse(path, s.str(), error);
}

bool Document::parse(const std::string& path, std::string text, std::string& error) {
    m_path = path;
    m_text = std::move(text);
    m_root = Json::Value();
    m_lineStarts.assign(1, 0);
    for (size_t i = 0; i < m_text.size(); ++i)
        if (m_text[i] == '\n') m_lineStarts.push_back(i + 1);
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (reader->parse(m_text.data(), m_text.data() + m_text.size(), &m_root, &errors)) return true;
    // The reader says "* Line N, Column M" and gives the reason on the next line.
    std::smatch m;
    int line = 1;
    if (std::regex_search(errors, m, std::regex("Line ([0-9]+), Column [0-9]+"))) line = std::stoi(m[1]);
    std::string reason = errors;
    const size_t nl = reason.find('\n');
    if (nl != std::string::npos) reason = reason.substr(nl + 1);
    // A blank reason makes find_first_not_of return npos; min caps that at the size, so the reason
    // becomes empty and the plain message is used.
    reason.erase(0, std::min(reason.size(), reason.find_first_not_of(" \t")));
    const size_t end = reason.find('\n');
    if (end != std::string::npos) reason.resize(end);
    error = whereLine(line, reason.empty() ? "not valid JSON" : "not valid JSON: " + reason);
    return false;
}

int Document::lineAtOffset(size_t offset) const {
    auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<int>(it - m_lineStarts.begin());
}

int Document::lineOf(const Json::Value& v) const {
    const ptrdiff_t at = v.getOffsetStart();
    return at < 0 ? 1 : lineAtOffset(static_cast<size_t>(at));
}

std::string Document::where(const Json::Value& v, const std::string& message) const {
    return whereLine(lineOf(v), message);
}

std::string Document::whereLine(int line, const std::string& message) const {
    return m_path + ":" + std::to_string(line) + ": " + message;
}

}  // namespace jsonsource
