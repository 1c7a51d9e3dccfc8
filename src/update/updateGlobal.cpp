#include "update/updateGlobal.h"

#include "common/base/Log.h"

#include "android/JniHelper.h"
#include "engine/FileUtils.h"

updateGlobal* updateGlobal::getInstance() {
    static updateGlobal* instance = new updateGlobal();
    return instance;
}

void updateGlobal::set_sdCardPath_android(const std::string& path) {
    m_sdcard_path = path;
    eng::FileUtils::getInstance()->setWritablePath(path);
}

std::string updateGlobal::dataDirectory() const {
    if (m_sdcard_path.empty()) return std::string();
    return m_sdcard_path + "/zorawen" + m_platform_suffix;
}

std::string updateGlobal::getimei() {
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
    Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo", "update/updateGlobal",
                                  __LINE__);
    return std::string();
}
