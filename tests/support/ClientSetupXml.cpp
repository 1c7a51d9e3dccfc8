/*
 * Builds the document as a tinyxml2 tree and prints it to a string; keys keep the order given, and
 * a repeated key gives a repeated element.
 */
#include "support/ClientSetupXml.h"

#include <tinyxml2.h>

namespace testsupport {

std::string clientSetupXml(const SettingValues& values, bool oneLine) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("ClientSetup");
    doc.InsertEndChild(root);
    for (const auto& [key, value] : values) {
        tinyxml2::XMLElement* e = doc.NewElement(key.c_str());
        e->SetText(value.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer(nullptr, oneLine);
    doc.Print(&printer);
    // Copied into the returned string before the printer and its buffer go.
    return printer.CStr();
}

}  // namespace testsupport
