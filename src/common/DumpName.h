#pragma once
// The crash dump's file name (without ".dmp"): device id, local time of installation,
// app version code and channel number, as "%s_%d%02d%02d%02d%02d%02d_v%s_%d".

#include <ctime>
#include <string>

std::string makeDumpName(const std::string& deviceId, const std::tm& localTime, const std::string& versionCode,
                         int channel);
