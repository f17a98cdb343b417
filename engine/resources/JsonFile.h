#pragma once
// Reading the engine's own JSON files (sprite sheets, character rigs). The file is found in
// the asset folder; a fault stops the reading with one line that names the file, the place
// in it and what is wrong.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Json.h"
#include "engine/resources/JsonTree.h"

namespace engine {

// Thrown while reading; its text names the place and the fault.
struct JsonFault {
    std::string what;
};

class JsonFile {
public:
    // <asset folder>/<folder>/<name>.json and its text; `error` says why not ("no <kind>").
    [[nodiscard]] static std::optional<std::string> Read(std::string_view name,
                                                         std::string_view folder,
                                                         std::string_view kind,
                                                         std::filesystem::path& file,
                                                         std::string& error);
    // Runs `read`, turning a malformed document (a JsonSyntax, or the general library's
    // complaint) or a JsonFault into "<file>: <what>".
    static bool Guard(std::string_view file, std::string_view kind, std::string* error,
                      const std::function<void()>& read);

    template <class Json>
    [[nodiscard]] static float Number(const Json& j, const std::string& where) {
        if (!j.is_number()) throw JsonFault{where + " must be a number"};
        return j.template get<float>();
    }
    [[nodiscard]] static float Number(const JsonValue& j, const std::string& where) {
        if (!j.is_number()) throw JsonFault{where + " must be a number"};
        return static_cast<float>(j.number());
    }
    [[nodiscard]] static float Number(const JsonValue& object, const char* field,
                                      const std::string& where, float fallback) {
        std::optional<JsonValue> value = object.find(field);
        return value ? Number(*value, where + ": \"" + field + "\"") : fallback;
    }
    // A number field, or `fallback` when the object has none.
    template <class Json>
    [[nodiscard]] static float Number(const Json& object, const char* field,
                                      const std::string& where, float fallback) {
        auto it = object.find(field);
        return it == object.end() ? fallback : Number(*it, where + ": \"" + field + "\"");
    }
};

}  // namespace engine
