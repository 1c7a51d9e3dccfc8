/*
 * Parses the whole document into a tinyxml2 tree first and then walks the tree, turning each visit
 * into a delegate call; this is why a malformed document delivers no events.
 */
#include "engine/SAXParser.h"

#include <strings.h>
#include <tinyxml2.h>

#include <cstring>
#include <vector>

#include "engine/FileUtils.h"

namespace eng {

namespace {

class Forwarder : public tinyxml2::XMLVisitor {
public:
    explicit Forwarder(SAXDelegator* d) : m_d(d) {}

    // For x="1" the array is "x", "1", null. The strings belong to the document and the array is
    // refilled for the next element, so a delegate must copy what it keeps.
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
        m_atts.clear();
        for (const tinyxml2::XMLAttribute* a = first; a; a = a->Next()) {
            m_atts.push_back(a->Name());
            m_atts.push_back(a->Value());
        }
        m_atts.push_back(nullptr);
        m_d->startElement(element.Name(), m_atts.data());
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        m_d->endElement(element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        const char* s = text.Value();
        std::size_t n = s ? std::strlen(s) : 0;
        // Keeps the length within the int that the delegate takes.
        if (n > 0x7fffffff) n = 0x7fffffff;
        m_d->textHandler(s ? s : "", static_cast<int>(n));
        return true;
    }

private:
    SAXDelegator* m_d;
    std::vector<const char*> m_atts;
};

}  // namespace

// Stores nothing, so parse() does not depend on it. A null encoding gives false.
bool SAXParser::init(const char* encoding) {
    return encoding && (strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0);
}

bool SAXParser::parse(const char* data, std::size_t size) {
    if (!data) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) return false;
    // Without a delegate the call only checks that the document is well formed.
    if (m_delegator) {
        Forwarder f(m_delegator);
        doc.Accept(&f);
    }
    return true;
}

bool SAXParser::parse(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(path, bytes)) return false;
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace eng
