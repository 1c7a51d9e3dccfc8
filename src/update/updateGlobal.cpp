#include "update/updateGlobal.h"

#include "android/JniHelper.h"
#include "common/CText.h"
#include "common/JavaCalls.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "update/updateProcess.h"

// The status text shown before the worker has said anything.
updateGlobal::updateGlobal() : m_error_text(CText::GetText(1110)) {}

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
    if (eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", "getIMEI",
                                            "()Ljava/lang/String;")) {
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
    Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo",
                                  "update/updateGlobal", __LINE__);
    return std::string();
}

void updateGlobal::setGameResFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    m_game_res_folder = folder;
}

std::string updateGlobal::getGameResFolder() const {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    return m_game_res_folder;
}

void updateGlobal::setRepair(bool on) {
    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
    m_repair = on;
}

void updateGlobal::set_is_read_from_app(bool b) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot("zorawen" + m_platform_suffix + "/" + getGameResFolder());
    files->setReadFromApp(b);
}

void updateGlobal::callSetupAPK(const std::string& path) {
    eng::JniMethodInfo t;
    if (!eng::JniHelper::getStaticMethodInfo(t, javacall::kAppClass, "setupAPK", "(Ljava/lang/String;)V"))
        return;
    jstring jpath = eng::JniHelper::newStringUTF(t.env, path);
    t.env->CallStaticVoidMethod(t.classID, t.methodID, jpath);
    eng::JniHelper::clearException(t.env);
    if (jpath) t.env->DeleteLocalRef(jpath);
    t.env->DeleteLocalRef(t.classID);
}

bool updateGlobal::isEnableWifi() {
    int type = 0;
    if (!javacall::callStaticInt(JAVA_SITE, javacall::kAppClass, "getConnectedType", &type)) return false;
    return type == 1;
}

void updateGlobal::openWiFiSettingActivity() {
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "openWiFiSettingActivity")) {
        Log::PrintAndroidErrorLog("void updateGlobal::openWiFiSettingActivity() : call jni method fail!");
    }
}

std::string updateGlobal::getExternalStorageAndroid() {
    std::string path;
    if (!javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getExternalStorageAndroid", &path)) {
        Log::GetInstance()->error_out("CUpdateState::fisrtRun %s %d: error to get methodInfo",
                                      "update/updateGlobal", __LINE__);
        return std::string();
    }
    return path;
}

int getUsedSdcardSpace() {
    int mb = 0;
    if (!javacall::callStaticInt(JAVA_SITE, javacall::kC2JavaClass, "getUsedSdcardSpace", &mb)) return 0;
    return mb;
}
