#pragma once
// Reading the devserver's JSON files with errors that name "<file>:<line>: <message>".

#include <json/json.h>

#include <string>

namespace devserver {

class JsonFile {
public:
    // False with `error` set ("<file>:<line>: ...") when the file is missing or not JSON.
    bool load(const std::string& path, std::string& error);
    const Json::Value& root() const { return m_root; }
    // "<file>:<line>: <message>" for a value of this file.
    std::string where(const Json::Value& v, const std::string& message) const;

private:
    std::string m_path;
    std::string m_text;
    Json::Value m_root;
};

}  // namespace devserver
