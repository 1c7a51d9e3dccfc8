#include "update/updateGlobal.h"

#include "common/base/Log.h"

#if __has_include("engine/FileUtils.h")
#include "engine/FileUtils.h"
#define TOLVANE_UG_HAS_FILEUTILS 1
#endif
#if __has_include("android/JniHelper.h")
#include "android/JniHelper.h"
#define TOLVANE_UG_HAS_JNI 1
#endif

updateGlobal* updateGlobal::getInstance() {
    static updateGlobal* instance = new updateGlobal();
    return instance;
}

void updateGlobal::set_sdCardPath_android(const std::string& path) {
    m_sdcard_path = path;
#ifdef TOLVANE_UG_HAS_FILEUTILS
    eng::FileUtils::getInstance()->setWritablePath(path);
#endif
}

std::string updateGlobal::dataDirectory() const {
    if (m_sdcard_path.empty()) return std::string();
    return m_sdcard_path + "/zorawen" + m_platform_suffix;
}

std::string updateGlobal::getimei() {
#ifdef TOLVANE_UG_HAS_JNI
    eng::JniMethodInfo t;
    if (eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", "getIMEI", "()Ljava/lang/String;")) {
        jstring s = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
        std::string id;
        if (t.env->ExceptionCheck()) {
            t.env->ExceptionClear();
        } else if (s != nullptr) {
            id = eng::JniHelper::jstring2string(s);
            t.env->DeleteLocalRef(s);
        }
        t.env->DeleteLocalRef(t.classID);
        return id;
    }
#endif
    Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo", "update/updateGlobal",
                                  __LINE__);
    return std::string();
}
