#pragma once
// Event-style XML reading over tinyxml2: the delegate sees every start tag with its
// attributes, every end tag and the text inside elements, in document order.

#include <cstddef>
#include <string>

namespace eng {

class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;
    // atts: name, value, name, value, ..., then a null pointer.
    virtual void startElement(const char* name, const char** atts) = 0;
    virtual void endElement(const char* name) = 0;
    // The text of one text node (entities decoded); not zero-terminated at len.
    virtual void textHandler(const char* text, int len) = 0;
};

class SAXParser {
public:
    // Only UTF-8 is understood; any other encoding gives false.
    bool init(const char* encoding);
    void setDelegator(SAXDelegator* delegator) { m_delegator = delegator; }
    // Reads the file through FileUtils (resource names are resolved). False when the file is
    // missing or not well-formed XML; a malformed document delivers no events at all.
    bool parse(const std::string& path);
    bool parse(const char* data, std::size_t size);

private:
    SAXDelegator* m_delegator = nullptr;
};

}  // namespace eng
