#pragma once
// How `lastline` ends: 0 when all went well.

inline constexpr int kExitCannotStart = 1;  // no window, no data folder, a file not written
inline constexpr int kExitBadUsage = 2;     // an odd flag, a bad script or recording
inline constexpr int kExitBadData = 3;      // a broken designer data file
