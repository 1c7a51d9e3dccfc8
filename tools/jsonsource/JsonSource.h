#pragma once
// A JSON source file read whole, keeping its text so that any value can be traced back to its
// line: errors read "<file>:<line>: <message>", the form the build shows for a mistake.

#include <json/json.h>

#include <cstddef>
#include <string>
#include <vector>

namespace jsonsource {

class Document {
public:
    // False with `error` set ("<file>:<line>: ...") when the file cannot be read or is not JSON.
    // Duplicate keys are refused; so is text after the value.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& path, std::string text, std::string& error);

    const std::string& path() const { return m_path; }
    const std::string& text() const { return m_text; }
    const Json::Value& root() const { return m_root; }

    int lineAtOffset(size_t offset) const;
    // The line where the value starts (1 when the value was not read from the text).
    int lineOf(const Json::Value& v) const;
    // "<file>:<line>: <message>" for the value.
    std::string where(const Json::Value& v, const std::string& message) const;
    std::string whereLine(int line, const std::string& message) const;

private:
    std::string m_path;
    std::string m_text;
    std::vector<size_t> m_lineStarts;
    Json::Value m_root;
};

}  // namespace jsonsource
