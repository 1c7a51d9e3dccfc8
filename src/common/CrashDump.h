#pragma once
// The crash handler of the start-up call: a dump named after the device id, the local time
// of installation, the app version code and the channel number.

#include <cstddef>
#include <ctime>
#include <string>

#include "support/CrashHandler.h"

// Installs (or replaces) the crash handler. Without the Java side's dump directory, device
// id or version code no handler is installed.
void initGoogleBreakPad();

// Called by the crash handler after a dump: returns the success flag unchanged so the
// default handling of the crash goes on.
bool dumpWrittenCallback(const support::CrashHandler::Descriptor& descriptor, void* context, bool succeeded);

// The dump file's name without ".dmp": "%s_%d%02d%02d%02d%02d%02d_v%s_%d". The device id and the
// version code keep only file-name-safe characters (others become '_') and at most
// kDumpIdBytes and kDumpVersionBytes of them.
constexpr std::size_t kDumpIdBytes = 64;
constexpr std::size_t kDumpVersionBytes = 32;
std::string makeDumpName(const std::string& deviceId, const std::tm& localTime,
                         const std::string& versionCode, int channel);

// The directory and name of the installed handler's dump (empty when none is installed).
std::string installedDumpDirectory();
std::string installedDumpName();
