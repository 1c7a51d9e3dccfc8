#include "android/JniHelper.h"

#include <atomic>
#include <climits>
#include <vector>

namespace eng {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// A thread attached by getEnv is detached when it ends, so that the VM does not keep a
// Java thread object for every short-lived native thread.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf16ToUtf8(const jchar* s, size_t n) {
    std::string out;
    out.reserve(n + n / 2);
    for (size_t i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
                ++i;
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Well-formed UTF-8 only: overlong forms, encoded surrogates and values above U+10FFFF are
// malformed. Each maximal malformed piece gives one U+FFFD and decoding goes on after it.
void utf8ToUtf16(const std::string& in, std::vector<jchar>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const size_t n = in.size();
    out.clear();
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int need;
        char32_t c;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            c = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            c = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            unsigned char first = k == 0 ? lo : 0x80, last = k == 0 ? hi : 0xBF;
            if (j >= n || p[j] < first || p[j] > last) {
                ok = false;
                break;
            }
            c = (c << 6) | (p[j] & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            i = j;  // the byte that broke the sequence starts the next one
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(c));
        }
        i = j;
    }
}

// An exception left pending by an earlier call makes every further JNI call undefined: show
// it on standard error (which clears it) so that the fault is seen and the thread goes on.
void dropStaleException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) return nullptr;
    char name[] = "tolvane-native";
    JavaVMAttachArgs args{JNI_VERSION_1_4, name, nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    t_attached.vm = vm;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    dropStaleException(env);
    jclass cls = env->FindClass(className);
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    jmethodID mid = env->GetStaticMethodID(cls, methodName, signature);
    if (!mid) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = mid;
    return true;
}

std::string JniHelper::jstring2string(jstring str) {
    return jstring2string(getEnv(), str);
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring str) {
    if (!env) return std::string();
    // Callers convert a method's result at once; when the method threw, its result is null
    // and the exception must not outlive this call.
    dropStaleException(env);
    if (!str) return std::string();
    jsize len = env->GetStringLength(str);
    if (len <= 0) return std::string();
    jchar small[256];
    std::vector<jchar> big;
    jchar* buf = small;
    if (len > static_cast<jsize>(sizeof small / sizeof small[0])) {
        big.resize(static_cast<size_t>(len));
        buf = big.data();
    }
    env->GetStringRegion(str, 0, len, buf);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::string();
    }
    return utf16ToUtf8(buf, static_cast<size_t>(len));
}

jstring JniHelper::newStringUTF(const std::string& utf8) {
    return newStringUTF(getEnv(), utf8);
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    dropStaleException(env);
    if (utf8.size() > static_cast<size_t>(INT_MAX / 2)) return nullptr;
    std::vector<jchar> units;
    utf8ToUtf16(utf8, units);
    const jchar none = 0;
    jstring s = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    if (!s) env->ExceptionClear();
    return s;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace eng
