#pragma once
// Numbers written for people and read back exactly: a script's times and points and the
// state log's values. The same value is always written the same way, on every machine, so two
// runs that agree write the same text.

#include <string>

namespace game {

class NumberText {
public:
    // The shortest text that reads back as the same float ("3.2", "0.1", "1e+10").
    static void AppendShortest(std::string& out, float value);
    // At most `decimals` decimals, rounded, trailing zeros dropped ("1.5", "2", "-0.125");
    // never "-0". Not a number or infinite: "null" (the state log is JSON).
    static void AppendFixed(std::string& out, double value, int decimals);
    [[nodiscard]] static std::string Fixed(double value, int decimals);
    [[nodiscard]] static std::string Shortest(float value);
};

}  // namespace game
