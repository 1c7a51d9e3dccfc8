#pragma once
// Stored user defaults: a small key-value store of booleans, integers, floats and texts kept
// in "UserDefault.xml" in the writable path. Values are read from the file on first use; set
// calls change memory only and flush() writes the whole store (atomically: a temporary file
// renamed over the old one). A missing or damaged file reads as an empty store, with a line on
// the system log when it is damaged, unreadable, no file (a folder) or over kMaxFileBytes;
// entries over kMaxValueBytes are refused on load. A failed flush is said once and leaves the
// file as it was; a flush that would write more than kMaxFileBytes is refused (and said) too.
//
// File layout: <userDefaultRoot><entry key="...">value</entry>...</userDefaultRoot>; keys are any
// text (a character name, for instance), so they are kept as attributes, not element names.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Drops the instance without flushing; the next getInstance reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key);
    void deleteValueForKey(const char* key);

    // Writes the store to getXMLFilePath(); false when the file could not be written.
    bool flush();

    static bool isXMLFileExist();
    // The writable path followed by "UserDefault.xml".
    static std::string getXMLFilePath();

    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr std::size_t kMaxValueBytes = 64u << 10;

private:
    UserDefault();
    bool lookup(const char* key, std::string& value);
    void put(const char* key, std::string value);

    std::mutex m_mutex;
    std::string m_path;  // fixed when the instance is made
    std::map<std::string, std::string> m_values;
    bool m_writeFailureSaid = false;
};

}  // namespace eng
