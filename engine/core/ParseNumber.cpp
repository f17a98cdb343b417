#include "engine/core/ParseNumber.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    // strtod takes more than from_chars does: leading spaces, '+' and hex numbers. Refuse
    // them so that a number reads the same on every platform. The C locale is the only one
    // such a library has, so '.' is the decimal point.
    char first = text.front();
    if (first != '-' && first != '.' && first != 'i' && first != 'I' && first != 'n' &&
        first != 'N' && (first < '0' || first > '9')) {
        return std::nullopt;
    }
    if (text.find_first_of("xXpP") != std::string_view::npos) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
#endif
}

}  // namespace engine
