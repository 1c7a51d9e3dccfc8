// The shipped settings defaults "ClientSetup.xml", read on a first start before anything was
// stored.
#include "Commands.h"
#include "support/ClientSetupXml.h"

namespace content {

// Turns the "settings" object of a source into name and value pairs. The first bad entry ends the
// run, before the file of that source is written.
int cmdSettings(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        const Json::Value& settings = src.root()["settings"];
        if (!src.root().isObject() || !settings.isObject()) {
            src.fail(src.root(), "expected an object with \"settings\": {\"<key>\": value}");
            return 1;
        }
        testsupport::SettingValues values;
        for (const auto& key : settings.getMemberNames()) {
            const Json::Value& v = settings[key];
            // Only letters, digits and underscores pass, so a name cannot bring spaces or markup
            // characters into the XML.
            if (key.empty() ||
                key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
                    std::string::npos) {
                src.fail(v, "\"" + key + "\" is not a setting name");
                return 1;
            }
            // A password shipped in a plain file would be a secret in the clear.
            if (key == "OldPassword") {
                src.fail(v, "a password is never shipped in the settings defaults");
                return 1;
            }
            // Numbers are stored as decimal text, through 64 bits so that values beyond the 32-bit
            // range keep their digits. Booleans, null, fractions, lists and objects are refused,
            // so a switch has to be written as 0 or 1.
            if (v.isString()) {
                values.emplace_back(key, v.asString());
            } else if (v.isIntegral()) {
                values.emplace_back(key, std::to_string(v.asInt64()));
            } else {
                src.fail(v, "setting " + key + " must be a text or an integer");
                return 1;
            }
        }
        if (!outputs.write("ClientSetup.xml", testsupport::clientSetupXml(values, false))) return 1;
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

}  // namespace content
