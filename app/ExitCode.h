#pragma once
// How `lastline` ends: 0 when all went well.

// No window, no data folder (or one the game cannot write in), a file not written (a
// screenshot, the player's progress at the end of the run).
inline constexpr int kExitCannotStart = 1;
inline constexpr int kExitBadUsage = 2;  // an odd flag, a bad script or recording
// A broken designer data file, or a file of the game's own missing or broken (its pictures,
// rigs or font).
inline constexpr int kExitBadData = 3;
