#pragma once
// The alternative updater's facade. The game runs the main updater (src/update) and
// isEnabled() answers false, so no facade object is made; its static readers of the local
// version files are used all the same (the update-reward feature reads the local resource
// versions through loadLocalResVersionInfo). The readers build SystemSupport on first use,
// which must happen on the main thread.

#include <string>

#include "common/AppUpdater/UpdateDefine.h"

namespace UpdateTool {

class AppUpdater {
public:
    // The build switch between this flow and the main updater.
    static bool isEnabled() { return false; }

    // Whether the documents folder holds "localVersion.xml".
    static bool isNewInstallApp();
    // Copies the app's "appVersion.xml" over the documents copy and answers its version (0
    // when it cannot be read).
    static int loadAppVersion();
    // The documents copy of "localVersion.xml" (copied from the app first when missing); a
    // record as far as the read filled it when the read fails.
    static LocalResVersionInfo loadLocalResVersionInfo();

    static const char* const sResourceVersionXMLFileName;
    static const char* const sLocalVersionXMLFileName;
    static const char* const sAppVersionXMLFileName;
    static const char* const sAppResFileListFileName;
    static const char* const sDefaultResourceFolderName;
};

}  // namespace UpdateTool
