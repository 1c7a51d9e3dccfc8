#pragma once
// Filling server-side records from JSON (the development server's scripted replies): an
// object per record, members named as the schema's fields, missing members left at their
// default, unknown members and numbers out of range refused with a message naming the field.

#include <json/json.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace pk::srv::json {

// Byte blocks point into strings kept here until the record has been written.
using Keep = std::deque<std::string>;

bool onlyKnown(const Json::Value& v, const char* const* names, int count, std::string& e);
bool text(const Json::Value& v, const char* name, std::string& out, std::string& e);
bool block(const Json::Value& v, const char* name, const char*& out, int32_t& count, Keep& keep,
           std::string& e);
// Prefixes an error with the field that holds it ("a.b: ...").
bool nested(const char* name, std::string& e);

template <class T>
bool numberOf(const Json::Value& m, T& out) {
    static_assert(std::is_integral_v<T>);
    if (!m.isIntegral()) return false;
    if constexpr (std::is_signed_v<T>) {
        if (!m.isInt64()) return false;
        const int64_t x = m.asInt64();
        if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(x);
    } else {
        if (!m.isUInt64()) return false;
        const uint64_t x = m.asUInt64();
        if (x > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(x);
    }
    return true;
}

template <class T>
bool number(const Json::Value& v, const char* name, T& out, std::string& e) {
    if (!v.isObject() || !v.isMember(name)) return true;
    if (numberOf(v[name], out)) return true;
    e = std::string(name) + ": not an integer of its width";
    return false;
}

// The array member `name` of v: null when it is absent (nothing to read), `bad` set when it
// is there but not an array.
inline const Json::Value* arrayMember(const Json::Value& v, const char* name, bool& bad, std::string& e) {
    bad = false;
    if (!v.isObject() || !v.isMember(name)) return nullptr;
    const Json::Value& a = v[name];
    if (a.isArray()) return &a;
    e = std::string(name) + ": expected an array";
    bad = true;
    return nullptr;
}

template <class T>
bool numbers(const Json::Value& v, const char* name, std::vector<T>& out, std::string& e) {
    bool bad;
    const Json::Value* list = arrayMember(v, name, bad, e);
    if (!list) return !bad;
    const Json::Value& a = *list;
    out.resize(a.size());
    for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
        if (!numberOf(a[i], out[i])) {
            e = std::string(name) + "[" + std::to_string(i) + "]: not an integer of its width";
            return false;
        }
    }
    return true;
}

template <class R>
using FromJsonFn = bool (*)(const Json::Value&, R&, Keep&, std::string&);

template <class R>
bool record(const Json::Value& v, const char* name, R& out, FromJsonFn<R> fn, Keep& keep, std::string& e) {
    if (!v.isObject() || !v.isMember(name)) return true;
    return fn(v[name], out, keep, e) || nested(name, e);
}

template <class R>
bool records(const Json::Value& v, const char* name, std::vector<R>& out, FromJsonFn<R> fn, Keep& keep,
             std::string& e) {
    bool bad;
    const Json::Value* list = arrayMember(v, name, bad, e);
    if (!list) return !bad;
    const Json::Value& a = *list;
    out.resize(a.size());
    for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
        if (!fn(a[i], out[i], keep, e)) {
            e = std::string(name) + "[" + std::to_string(i) + "]." + e;
            return false;
        }
    }
    return true;
}

}  // namespace pk::srv::json
