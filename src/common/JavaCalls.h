#pragma once
// Static calls into the app's Java classes.
//
// A call names the class path, the method and its type signature; the method is looked up
// for the one call, the arguments become Java values (texts become new Java strings, floats
// and shorts travel as the signature says), and the result comes back as a library value.
// Every local reference (class, argument strings, result string) is released within the
// call, and an exception thrown by the Java method is cleared, so calls made every frame
// cannot fill the VM's local-reference table or poison later calls.
//
// When the lookup fails (no VM, class or method missing, signature differs) the call is
// skipped, "<file> <line>: error to get methodInfo" goes to the log, and the caller's default
// stands. The JAVA_SITE macro gives the caller's source position:
//
//   std::string id = javacall::callString(JAVA_SITE, javacall::kPlatformInterfaceClass,
//                                         "getClientId", "()Ljava/lang/String;", "error");
//
// Arguments: std::string or const char* (a Java string; null gives an empty one), int,
// bool, short, long long, float and double; they are checked against the signature's list
// before anything is called (a mismatch counts as a failed lookup).

#include <jni.h>

#include <string>
#include <type_traits>
#include <vector>

namespace javacall {

constexpr const char* kAppClass = "com/brelmonto/tolvane/Tolvane";
constexpr const char* kC2JavaClass = "com/brelmonto/tolvane/C2Java";
constexpr const char* kC2Java2Class = "com/brelmonto/tolvane/C2Java2";
constexpr const char* kThirdPartSdkClass = "com/brelmonto/tolvane/ThirdPartSdk";
constexpr const char* kThirdPart91Class = "com/brelmonto/tolvane/platform91/ThirdPart91";
constexpr const char* kPlatformInterfaceClass = "com/brelmonto/PlatformInterface";
constexpr const char* kThirdStatsClass = "com/brelmo/glimcore/sdk/takingdata/api/ThirdStats";

// Where a call is made, for the error line of a failed lookup. `file` null: no error line.
struct CallSite {
    const char* file;
    int line;
};
#define JAVA_SITE (::javacall::CallSite{__FILE__, __LINE__})
// A call site that writes no error line (callers with a failure path of their own).
constexpr CallSite kQuiet{nullptr, 0};

namespace detail {

// One argument as a Java value; strings are made here and released by the caller's Args.
struct Args {
    std::vector<jvalue> values;
    std::vector<jobject> refs;
    std::string kinds;  // the signature letter of each argument, in order
    JNIEnv* env = nullptr;
    bool ok = true;

    void add(const std::string& s);
    void add(const char* s) { add(std::string(s ? s : "")); }
    void add(int v) { push('I').i = v; }
    void add(bool v) { push('Z').z = v ? JNI_TRUE : JNI_FALSE; }
    void add(short v) { push('S').s = v; }
    void add(long long v) { push('J').j = static_cast<jlong>(v); }
    void add(float v) { push('F').f = v; }
    void add(double v) { push('D').d = v; }
    jvalue& push(char kind);
    ~Args();
};

// The lookup with the argument check and the error line. False: skip the call.
struct Handle {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID method = nullptr;
    ~Handle();
};
bool lookup(Handle& h, CallSite site, const char* cls, const char* method, const char* sig, char result,
            const std::string& argKinds);
// The signature letters of the arguments ("Ljava/lang/String;I" gives "LI"; other object
// types give "?"), and the result letter; false when the signature is malformed.
bool parseSignature(const char* sig, std::string* argKinds, char* result);

void invokeVoid(Handle& h, const Args& a);
bool invokeInt(Handle& h, const Args& a, int* out);
bool invokeBool(Handle& h, const Args& a, bool* out);
bool invokeLong(Handle& h, const Args& a, long long* out);
bool invokeString(Handle& h, const Args& a, std::string* out);

template <class T>
constexpr char kindOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, const char*> ||
                  std::is_same_v<D, char*>)
        return 'L';
    else if constexpr (std::is_same_v<D, bool>)
        return 'Z';
    else if constexpr (std::is_same_v<D, short>)
        return 'S';
    else if constexpr (std::is_same_v<D, float>)
        return 'F';
    else if constexpr (std::is_same_v<D, double>)
        return 'D';
    else if constexpr (std::is_same_v<D, long long> || std::is_same_v<D, long>)
        return 'J';
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return 'I';
    else
        static_assert(sizeof(D) == 0, "argument type without a Java counterpart");
}

template <class T>
void addOne(Args& a, T&& v) {
    constexpr char k = kindOf<T>();
    if constexpr (k == 'L' || k == 'Z' || k == 'S' || k == 'F' || k == 'D')
        a.add(v);
    else if constexpr (k == 'J')
        a.add(static_cast<long long>(v));
    else
        a.add(static_cast<int>(v));
}

template <class... A>
bool prepare(Handle& h, Args& args, CallSite site, const char* cls, const char* method, const char* sig,
             char result, A&&... a) {
    const std::string kinds{kindOf<A>()...};
    if (!lookup(h, site, cls, method, sig, result, kinds)) return false;
    args.env = h.env;
    (addOne(args, std::forward<A>(a)), ...);
    return args.ok;
}

}  // namespace detail

// A method returning void (V); true when it was called.
template <class... A>
bool callVoid(CallSite site, const char* cls, const char* method, const char* sig, A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'V', std::forward<A>(a)...)) return false;
    detail::invokeVoid(h, args);
    return true;
}

// A method returning int (I); the default when the lookup fails or the method throws.
template <class... A>
int callInt(CallSite site, const char* cls, const char* method, const char* sig, int def, A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'I', std::forward<A>(a)...)) return def;
    int out = def;
    return detail::invokeInt(h, args, &out) ? out : def;
}

// A method returning int, telling a failed lookup from a result: false when it was not
// called; *out takes the result (0 when the method threw).
template <class... A>
bool tryCallInt(CallSite site, const char* cls, const char* method, const char* sig, int* out, A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'I', std::forward<A>(a)...)) return false;
    int v = 0;
    if (!detail::invokeInt(h, args, &v)) v = 0;
    if (out) *out = v;
    return true;
}

// A method returning boolean (Z).
template <class... A>
bool callBool(CallSite site, const char* cls, const char* method, const char* sig, bool def, A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'Z', std::forward<A>(a)...)) return def;
    bool out = def;
    return detail::invokeBool(h, args, &out) ? out : def;
}

// A method returning long (J).
template <class... A>
long long callLong(CallSite site, const char* cls, const char* method, const char* sig, long long def,
                   A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'J', std::forward<A>(a)...)) return def;
    long long out = def;
    return detail::invokeLong(h, args, &out) ? out : def;
}

// A method returning a String; a null result is an empty text.
template <class... A>
std::string callString(CallSite site, const char* cls, const char* method, const char* sig, std::string def,
                       A&&... a) {
    detail::Handle h;
    detail::Args args;
    if (!detail::prepare(h, args, site, cls, method, sig, 'L', std::forward<A>(a)...)) return def;
    std::string out;
    return detail::invokeString(h, args, &out) ? out : def;
}

// The no-argument forms, which report whether the method was found (their callers have a
// failure path of their own); a failed lookup writes the error line like every call.
bool callStaticVoid(CallSite site, const char* className, const char* method);
bool callStaticBool(CallSite site, const char* className, const char* method, bool* out);
bool callStaticInt(CallSite site, const char* className, const char* method, int* out);
bool callStaticString(CallSite site, const char* className, const char* method, std::string* out);

// A Java string handed to an export, as UTF-8; null is empty. Texts longer than maxBytes are
// refused (empty, with an error line naming `what`), so that the Java side cannot push
// unbounded data into fixed-size records; *refused tells that case from an empty text.
std::string exportString(JNIEnv* env, jstring s, const char* what, size_t maxBytes = 64 * 1024,
                         bool* refused = nullptr);

}  // namespace javacall
