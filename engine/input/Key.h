#pragma once
// The keys the game listens to: space (the battle's debug freeze), Esc (back or pause),
// F11 (fullscreen) and Enter.

namespace engine {

enum class Key { Space, Escape, F11, Return };

inline constexpr int kKeyCount = 4;

}  // namespace engine
