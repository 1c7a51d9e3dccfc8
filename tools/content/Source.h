#pragma once
// A content source: a JSON file read whole, with the line of any value for error lines
// ("<file>:<line>: <message>", the form the build shows for a mistake in a source).

#include <json/json.h>

#include <cstdio>
#include <string>
#include <vector>

#include "JsonSource.h"

namespace content {

class Source {
public:
    // False (with the error line printed) when the file cannot be read or is not JSON.
    bool load(const std::string& path);

    const std::string& path() const { return m_doc.path(); }
    const Json::Value& root() const { return m_doc.root(); }
    int lineOf(const Json::Value& v) const { return m_doc.lineOf(v); }
    int lineAtOffset(size_t offset) const { return m_doc.lineAtOffset(offset); }
    // Prints "<file>:<line>: <message>" for the value and returns false.
    bool fail(const Json::Value& at, const std::string& message) const;
    bool failAtLine(int line, const std::string& message) const;

    // Typed fields of an object; each prints the error line and returns false when the member
    // is missing (required ones) or of the wrong kind.
    bool getInt(const Json::Value& obj, const char* name, int& out, bool required = true) const;
    bool getString(const Json::Value& obj, const char* name, std::string& out, bool required = true) const;
    bool getColor(const Json::Value& obj, const char* name, uint32_t& rgba, bool required = true) const;

private:
    jsonsource::Document m_doc;
};

// Files written by one command, listed in its stamp file so the build knows the step ran.
class Outputs {
public:
    explicit Outputs(std::string root) : m_root(std::move(root)) {}
    // Writes root + "/" + relative (parent folders made); false with an error line.
    bool write(const std::string& relative, const std::string& bytes) {
        return writeAt(m_root, relative, bytes);
    }
    bool writeAt(const std::string& root, const std::string& relative, const std::string& bytes);
    bool writeStamp(const std::string& stampPath) const;
    const std::string& root() const { return m_root; }

private:
    std::string m_root;
    std::vector<std::string> m_written;
};

std::string readWholeFile(const std::string& path, bool* ok = nullptr);
bool writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace content
