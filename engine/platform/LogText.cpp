#include "engine/platform/LogText.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace engine {

void LogText::Put(std::string_view text) {
    if (!spilledOver_ && size_ + text.size() <= inline_.size()) {
        std::memcpy(inline_.data() + size_, text.data(), text.size());
        size_ += text.size();
        return;
    }
    if (!spilledOver_) {
        spilled_.assign(inline_.data(), size_);
        spilledOver_ = true;
    }
    spilled_.append(text);
}

void LogText::Put(const char* text) {
    if (text) Put(std::string_view(text));
}

void LogText::Put(double value) {
    // A stream's default: the shortest of fixed and scientific with six significant digits.
    char digits[64];
#if defined(__cpp_lib_to_chars)
    auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    Put(std::string_view(digits, ec == std::errc{} ? static_cast<std::size_t>(end - digits) : 0));
#else
    // The web build's C++ library writes no floating-point numbers with to_chars; its C
    // library knows only the classic locale.
    int n = std::snprintf(digits, sizeof digits, "%.6g", value);
    Put(std::string_view(digits, n > 0 ? static_cast<std::size_t>(n) : 0));
#endif
}

void LogText::PutSigned(long long value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void LogText::PutUnsigned(unsigned long long value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string_view LogText::view() const {
    return spilledOver_ ? std::string_view(spilled_) : std::string_view(inline_.data(), size_);
}

}  // namespace engine
