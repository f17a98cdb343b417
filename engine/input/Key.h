#pragma once
// The keys the game listens to: space (the battle's debug freeze), Esc (back or pause),
// F11 (fullscreen), Enter, and the keys of desktop play: the digits 1 to 5 (the top row or
// the keypad), R, Q, E, Tab and P.

namespace engine {

enum class Key {
    Space,
    Escape,
    F11,
    Return,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    R,
    Q,
    E,
    Tab,
    P
};

inline constexpr int kKeyCount = 14;

// The digit key for 1..5 (the first slot is 1).
[[nodiscard]] constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
}

}  // namespace engine
