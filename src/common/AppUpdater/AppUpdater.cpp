#include "common/AppUpdater/AppUpdater.h"

#include <sys/stat.h>

#include "common/AppUpdater/SystemSupport.h"
#include "common/AppUpdater/VersionXml.h"

namespace UpdateTool {

const char* const AppUpdater::sResourceVersionXMLFileName = "ResourceVersion.xml";
const char* const AppUpdater::sLocalVersionXMLFileName = "localVersion.xml";
const char* const AppUpdater::sAppVersionXMLFileName = "appVersion.xml";
const char* const AppUpdater::sAppResFileListFileName = "base_res";
const char* const AppUpdater::sDefaultResourceFolderName = "Release_Res";

namespace {

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Without external storage there is no documents folder, and a bare name would land in the
// working directory.
bool AppUpdater::isNewInstallApp() {
    if (SystemSupport::instance()->getDocumentsDir().empty()) return false;
    return isFile(SystemSupport::instance()->getDocumentsDir() + sLocalVersionXMLFileName);
}

int AppUpdater::loadAppVersion() {
    SystemSupport* sys = SystemSupport::instance();
    const std::string app = sys->getAppDir() + sAppVersionXMLFileName;
    if (sys->getDocumentsDir().empty()) return 0;
    const std::string doc = sys->getDocumentsDir() + sAppVersionXMLFileName;
    copyAppFile(app.c_str(), doc.c_str(), true);
    int version = 0;
    if (!getAppVersionFromXML(doc.c_str(), &version)) return 0;
    return version;
}

LocalResVersionInfo AppUpdater::loadLocalResVersionInfo() {
    SystemSupport* sys = SystemSupport::instance();
    if (sys->getDocumentsDir().empty()) return LocalResVersionInfo();
    const std::string doc = sys->getDocumentsDir() + sLocalVersionXMLFileName;
    if (!isFile(doc)) {
        const std::string app = sys->getAppDir() + sLocalVersionXMLFileName;
        copyAppFile(app.c_str(), doc.c_str(), true);
    }
    LocalResVersionInfo info;
    getResVersionFromXML(doc.c_str(), &info);
    return info;
}

}  // namespace UpdateTool
