/*
 * Turns library values into JNI arguments, finds a static Java method and calls it. A caller goes
 * through prepare: lookup checks the signature with parseSignature and fills the Handle, then each
 * argument is pushed into Args with the Handle's env, and only then does an invoke function run.
 * Handle and Args own the local references they hold and release them when the caller's scope
 * ends, on the failure paths too. Text that Java hands to an export comes in through exportString
 * instead.
 */
#include "common/JavaCalls.h"

#include "android/JniHelper.h"
#include "common/base/Log.h"

namespace javacall {
namespace detail {

void Args::add(const std::string& s) {
    // The reference points into the values vector, so it holds only until the next push.
    jvalue& v = push('L');
    jstring js = eng::JniHelper::newStringUTF(env, s);
    if (!js) ok = false;  // the VM could not make it (out of memory): the call is skipped
    v.l = js;
    // A jvalue does not tell whether it holds an object, so the references to release are listed
    // apart.
    if (js) refs.push_back(js);
}

jvalue& Args::push(char kind) {
    kinds.push_back(kind);
    values.push_back(jvalue{});
    return values.back();
}

Args::~Args() {
    // prepare sets env only after a successful lookup; without it no argument was added.
    if (!env) return;
    for (jobject r : refs) env->DeleteLocalRef(r);
}

Handle::~Handle() {
    if (env && cls) env->DeleteLocalRef(cls);
}

// Walks the signature type by type and writes the outputs only once the whole text is accepted.
// "(Ljava/lang/String;[I)V" gives the kinds "L?" and the result V.
bool parseSignature(const char* sig, std::string* argKinds, char* result) {
    if (!sig || *sig != '(') return false;
    const char* p = sig + 1;
    std::string kinds;
    auto skipType = [](const char*& q, char* kind) -> bool {
        bool array = false;
        while (*q == '[') {
            array = true;
            ++q;
        }
        char c = *q;
        if (c == 'L') {
            const char* start = q;
            while (*q && *q != ';') ++q;
            if (*q != ';') return false;
            bool isString = std::string(start, q + 1) == "Ljava/lang/String;";
            ++q;
            *kind = (!array && isString) ? 'L' : '?';
            return true;
        }
        // V is not in the list, so void is refused as an argument and as an array element.
        if (std::string("ZBCSIJFD").find(c) == std::string::npos || c == '\0') return false;
        ++q;
        *kind = array ? '?' : c;
        return true;
    };
    while (*p && *p != ')') {
        char k;
        if (!skipType(p, &k)) return false;
        kinds.push_back(k);
    }
    if (*p != ')') return false;
    ++p;
    char r;
    if (*p == 'V') {
        r = 'V';
        ++p;
    } else if (!skipType(p, &r)) {
        return false;
    }
    // Nothing may follow the result type: "()II" is refused.
    if (*p != '\0') return false;
    if (argKinds) *argKinds = kinds;
    if (result) *result = r;
    return true;
}

// The kinds must match letter for letter. No library argument has the kind '?', so a method taking
// an array or an object other than a String is refused here, before the VM is asked.
bool lookup(Handle& h, CallSite site, const char* cls, const char* method, const char* sig, char result,
            const std::string& argKinds) {
    std::string sigKinds;
    char sigResult = 0;
    // The library's own arguments must fit the signature: a mismatch would hand the VM values
    // of the wrong width.
    bool fits = parseSignature(sig, &sigKinds, &sigResult) && sigKinds == argKinds && sigResult == result;
    eng::JniMethodInfo info;
    if (fits && eng::JniHelper::getStaticMethodInfo(info, cls, method, sig)) {
        // From here the Handle owns the class reference, and its destructor releases it.
        h.env = info.env;
        h.cls = info.classID;
        h.method = info.methodID;
        return true;
    }
    if (site.file) Log::GetInstance()->error_out("%s %d: error to get methodInfo", site.file, site.line);
    return false;
}

void invokeVoid(Handle& h, const Args& a) {
    h.env->CallStaticVoidMethodA(h.cls, h.method, a.values.data());
    eng::JniHelper::clearException(h.env);
}

bool invokeInt(Handle& h, const Args& a, int* out) {
    // When the method throws, v has no meaning: *out stays untouched and the caller's default
    // holds.
    jint v = h.env->CallStaticIntMethodA(h.cls, h.method, a.values.data());
    if (eng::JniHelper::clearException(h.env)) return false;
    *out = v;
    return true;
}

bool invokeBool(Handle& h, const Args& a, bool* out) {
    jboolean v = h.env->CallStaticBooleanMethodA(h.cls, h.method, a.values.data());
    if (eng::JniHelper::clearException(h.env)) return false;
    *out = v != JNI_FALSE;
    return true;
}

bool invokeLong(Handle& h, const Args& a, long long* out) {
    jlong v = h.env->CallStaticLongMethodA(h.cls, h.method, a.values.data());
    if (eng::JniHelper::clearException(h.env)) return false;
    *out = v;
    return true;
}

bool invokeString(Handle& h, const Args& a, std::string* out) {
    auto s = static_cast<jstring>(h.env->CallStaticObjectMethodA(h.cls, h.method, a.values.data()));
    // JNI allows few calls while an exception is pending, so it is cleared before the text is
    // converted.
    if (eng::JniHelper::clearException(h.env)) {
        if (s) h.env->DeleteLocalRef(s);
        return false;
    }
    *out = eng::JniHelper::jstring2string(h.env, s);  // copied before the reference goes
    if (s) h.env->DeleteLocalRef(s);
    return true;
}

}  // namespace detail

bool callStaticVoid(CallSite site, const char* className, const char* method) {
    return callVoid(site, className, method, "()V");
}

// True means the method was called, even if it threw; *out is then 0. callInt gives its default in
// both cases.
bool callStaticInt(CallSite site, const char* className, const char* method, int* out) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, className, method, "()I", 'I')) return false;
    int v = 0;
    if (!detail::invokeInt(h, args, &v)) v = 0;
    if (out) *out = v;
    return true;
}

bool callStaticBool(CallSite site, const char* className, const char* method, bool* out) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, className, method, "()Z", 'Z')) return false;
    bool v = false;
    if (!detail::invokeBool(h, args, &v)) v = false;
    if (out) *out = v;
    return true;
}

bool callStaticString(CallSite site, const char* className, const char* method, std::string* out) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, className, method, "()Ljava/lang/String;", 'L')) return false;
    std::string text;
    // The result is not needed: a throw leaves text empty and the call still counts as made.
    detail::invokeString(h, args, &text);
    if (out) *out = text;
    return true;
}

std::string exportString(JNIEnv* env, jstring s, const char* what, size_t maxBytes, bool* refused) {
    if (refused) *refused = false;
    if (!env || !s) return std::string();
    // Each UTF-16 unit gives at most three bytes; check before converting a huge text.
    jsize units = env->GetStringLength(s);
    // UTF-8 needs at least one byte per unit (a surrogate pair takes four for its two), so more
    // units than maxBytes can never fit.
    if (static_cast<size_t>(units) > maxBytes) {
        Log::GetInstance()->error_out("Java text %s too long (%d units), ignored", what ? what : "", units);
        if (refused) *refused = true;
        return std::string();
    }
    std::string text = eng::JniHelper::jstring2string(env, s);
    // Few units can still be too many bytes: with maxBytes 6, three units of three bytes pass the
    // first check and are refused here at 9.
    if (text.size() > maxBytes) {
        Log::GetInstance()->error_out("Java text %s too long (%zu bytes), ignored", what ? what : "",
                                      text.size());
        if (refused) *refused = true;
        return std::string();
    }
    return text;
}

}  // namespace javacall
