#include "common/JavaCalls.h"

#include "android/JniHelper.h"

namespace javacall {

bool callStaticVoid(const char* className, const char* method) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, className, method, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    eng::JniHelper::clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

bool callStaticBool(const char* className, const char* method, bool* out) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, className, method, "()Z")) return false;
    jboolean value = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    if (eng::JniHelper::clearException(info.env)) value = JNI_FALSE;
    info.env->DeleteLocalRef(info.classID);
    if (out) *out = value == JNI_TRUE;
    return true;
}

bool callStaticInt(const char* className, const char* method, int* out) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, className, method, "()I")) return false;
    jint value = info.env->CallStaticIntMethod(info.classID, info.methodID);
    if (eng::JniHelper::clearException(info.env)) value = 0;
    info.env->DeleteLocalRef(info.classID);
    if (out) *out = value;
    return true;
}

bool callStaticString(const char* className, const char* method, std::string* out) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, className, method, "()Ljava/lang/String;")) return false;
    auto str = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    eng::JniHelper::clearException(info.env);
    std::string text = eng::JniHelper::jstring2string(info.env, str);
    if (str) info.env->DeleteLocalRef(str);
    info.env->DeleteLocalRef(info.classID);
    if (out) *out = text;
    return true;
}

}  // namespace javacall
