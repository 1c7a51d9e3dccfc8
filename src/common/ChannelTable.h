#pragma once
// The channel number of the build, from the platform id that the Java side reports.

// The channel number of `platformId`, or `missing` when the table does not hold it
// (the crash dump name uses 100000, the operation platform id 0).
int channelNumberForPlatform(int platformId, int missing);
