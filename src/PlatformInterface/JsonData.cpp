/*
 * Holds one parsed JSON document and reads it as an array of objects. initJsonData replaces it,
 * and the typed getters find their field through member. Bad text, a wrong index, a missing key or
 * an unsuitable value gives 0, false or empty text, not an error.
 */
#include "PlatformInterface/JsonData.h"

#include <json/json.h>

#include <memory>
#include <sstream>

namespace {

Json::Value& document() {
    static Json::Value doc;
    return doc;
}

// The pointer leads into the shared document, so it must not outlive the next initJsonData.
const Json::Value* member(int index, const std::string& key) {
    const Json::Value& doc = document();
    if (!doc.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= doc.size()) return nullptr;
    const Json::Value& element = doc[static_cast<Json::ArrayIndex>(index)];
    if (!element.isObject()) return nullptr;
    return element.find(key.data(), key.data() + key.size());
}

}  // namespace

void initJsonData(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    std::string errors;
    // A failed parse can leave partial content behind; resetting it makes the size 0, and the
    // earlier document is replaced as well.
    if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) parsed = Json::Value();
    document() = std::move(parsed);
}

int JsonData_size() {
    const Json::Value& doc = document();
    return doc.isArray() ? static_cast<int>(doc.size()) : 0;
}

// The library's conversions refuse some kinds by throwing; a value that does not convert
// reads as the null value.
int getJsonData_int(int index, const std::string& key) {
    const Json::Value* v = member(index, key);
    // Text such as "12" and numbers beyond the int range do not convert and read as 0.
    return v && v->isConvertibleTo(Json::intValue) ? v->asInt() : 0;
}

double getJsonData_double(int index, const std::string& key) {
    const Json::Value* v = member(index, key);
    return v && v->isConvertibleTo(Json::realValue) ? v->asDouble() : 0.0;
}

bool getJsonData_bool(int index, const std::string& key) {
    const Json::Value* v = member(index, key);
    return v && v->isConvertibleTo(Json::booleanValue) ? v->asBool() : false;
}

std::string getJsonData_string(int index, const std::string& key) {
    const Json::Value* v = member(index, key);
    return v && v->isConvertibleTo(Json::stringValue) ? v->asString() : std::string();
}

// Edits in place: out never overtakes in, so no unread character is overwritten. Removing ',' from
// "a,b,c" leaves "abc".
char* DeleteChararcter(char* text, int c) {
    if (!text) return text;
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != static_cast<char>(c)) *out++ = *in;
    *out = '\0';
    return text;
}
