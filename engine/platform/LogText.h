#pragma once
// One line of the log being put together, without the heap for the lines a game writes:
// text, whole and floating-point numbers, characters and truth values, each written exactly
// as a standard stream writes it (the classic locale, six significant digits, true as 1).
// A line longer than the room kept inline moves to the heap.

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class LogText {
public:
    static constexpr std::size_t kInline = 512;

    // The parts it writes itself; a line with any other part goes through a string stream.
    template <class T>
    static constexpr bool kTakes = std::is_convertible_v<const T&, std::string_view> ||
                                   std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                                   std::is_same_v<T, unsigned char> || std::is_same_v<T, bool> ||
                                   std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                   (std::is_integral_v<T> && !std::is_same_v<T, wchar_t> &&
                                    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                    !std::is_same_v<T, char32_t>);

    LogText() = default;
    LogText(const LogText&) = delete;
    LogText& operator=(const LogText&) = delete;

    void Put(std::string_view text);
    void Put(const char* text);  // a null pointer writes nothing, as a stream does
    void Put(char c) { Put(std::string_view(&c, 1)); }
    void Put(signed char c) { Put(static_cast<char>(c)); }
    void Put(unsigned char c) { Put(static_cast<char>(c)); }
    void Put(bool value) { Put(value ? '1' : '0'); }
    void Put(double value);
    template <std::integral T>
    void Put(T value) {
        if constexpr (std::is_signed_v<T>) {
            PutSigned(static_cast<long long>(value));
        } else {
            PutUnsigned(static_cast<unsigned long long>(value));
        }
    }

    [[nodiscard]] std::string_view view() const;

private:
    void PutSigned(long long value);
    void PutUnsigned(unsigned long long value);

    std::array<char, kInline> inline_;
    std::size_t size_ = 0;
    std::string spilled_;  // the whole line, once it no longer fits inline
    bool spilledOver_ = false;
};

}  // namespace engine
