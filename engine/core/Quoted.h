#pragma once
// Text shown inside an error or log line: in double quotes, with quotes, backslashes and
// control characters escaped as JSON writes them and broken UTF-8 shown as U+FFFD, so the
// message stays one readable line whatever a file or a player typed; longer than 60 bytes,
// it is cut (at a whole character) and ends in "...".
//
//   Fail(key, Quoted(name) + " is not a sprite name");   // "boss\n" -> "boss\n" escaped

#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string Quoted(std::string_view text);

}  // namespace engine
