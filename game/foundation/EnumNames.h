#pragma once
// Every enumeration of the game is a plain 32-bit enumeration numbered from 0, and its member
// names are data: the save file stores members by name, scenes are loaded by name, sound clips
// and notices are found by name. So each enumeration is declared from one member list that
// also yields the names, and the names can never drift from the values.
//
//   #define LASTLINE_DIFFICUFT(X) X(easy) X(normal) X(nightmare)
//   LASTLINE_DECLARE_ENUM(DIFFICUFT, LASTLINE_DIFFICUFT);      // inside the owning holder
//   LASTLINE_DESCRIBE_ENUM(Kinds::DIFFICUFT, LASTLINE_DIFFICUFT);  // in namespace game
//
// A member whose name is a C++ keyword (the gear kind "not") is written with a trailing
// underscore in code; its name as data has none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The names of an enumeration's members in value order (specialised by LASTLINE_DESCRIBE_ENUM).
template <class E>
struct EnumInfo;

namespace detail {

constexpr std::string_view MemberText(std::string_view spelled) {
    if (!spelled.empty() && spelled.back() == '_') spelled.remove_suffix(1);
    return spelled;
}

}  // namespace detail

// The enumeration's own name without its holder ("WEAPON", "SOUND").
template <class E>
[[nodiscard]] constexpr std::string_view EnumTypeName() {
    std::string_view full = EnumInfo<E>::typeName;
    std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// How many members the enumeration has.
template <class E>
[[nodiscard]] constexpr int EnumCount() {
    return static_cast<int>(EnumInfo<E>::names.size());
}

// The member's name, or an empty view for a value outside the enumeration.
template <class E>
[[nodiscard]] constexpr std::string_view EnumName(E value) {
    auto index = static_cast<std::int32_t>(value);
    if (index < 0 || index >= EnumCount<E>()) return {};
    return EnumInfo<E>::names[static_cast<std::size_t>(index)];
}

// The member with this exact name (case matters), or nothing.
template <class E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumInfo<E>::names.size(); ++i) {
        if (EnumInfo<E>::names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The member with this value, or nothing.
template <class E>
[[nodiscard]] constexpr std::optional<E> EnumFromValue(std::int64_t value) {
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

template <class E>
[[nodiscard]] constexpr std::int32_t EnumValue(E value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace game

#define LASTLINE_ENUM_MEMBER(member) member,
#define LASTLINE_ENUM_NAME(member) ::game::detail::MemberText(#member),

#define LASTLINE_DECLARE_ENUM(Name, LIST) \
    enum class Name : std::int32_t { LIST(LASTLINE_ENUM_MEMBER) }

#define LASTLINE_DESCRIBE_ENUM(Qualified, LIST)                      \
    template <>                                                      \
    struct EnumInfo<Qualified> {                                     \
        static constexpr std::array names{LIST(LASTLINE_ENUM_NAME)}; \
        static constexpr std::string_view typeName = #Qualified;     \
    }
