#pragma once
// Static calls into the app's Java classes that return nothing, an int or a string. Each
// reports whether the method was found, so callers can take their own failure path; every
// local reference is released and a thrown Java exception is cleared within the call.

#include <string>

namespace javacall {

bool callStaticVoid(const char* className, const char* method);
bool callStaticBool(const char* className, const char* method, bool* out);
bool callStaticInt(const char* className, const char* method, int* out);
bool callStaticString(const char* className, const char* method, std::string* out);

constexpr const char* kAppClass = "com/brelmonto/tolvane/Tolvane";
constexpr const char* kC2JavaClass = "com/brelmonto/tolvane/C2Java";

}  // namespace javacall
