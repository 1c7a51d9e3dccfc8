#pragma once
// The alternative updater's readers of the three version files (the downloaded version file,
// "localVersion.xml", "appVersion.xml") into its records, and the safe in-place rewrite of
// "localVersion.xml". Readers answer false on an unreadable document or a missing required
// element and leave the fields read before it filled.

#include <map>
#include <string>

#include "common/AppUpdater/UpdateDefine.h"

namespace UpdateTool {

// Turns '{' into '<' and '}' into '>' (colour tags written with braces).
struct tsm {
    void operator()(std::string& text) const;
};

bool loadResourceVersionInfoFromXML(const char* path, ResourceVersionInfo* info, bool readTestTag);
bool getResVersionFromXML(const char* path, LocalResVersionInfo* info);
bool getAppVersionFromXML(const char* path, int* version);
// Writes the element texts of `values` (root children by name) into the file at `path`. The
// old file stays until the new one is saved completely (a ".back" copy restores it when the
// final rename fails). Elements that are missing are appended when addMissing is set.
bool updateToXML(const char* path, const std::map<std::string, std::string>& values, bool addMissing);

}  // namespace UpdateTool
