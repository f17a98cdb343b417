/*
 * Finds and loads a JSON file's text, and runs parsing code so that its faults become one-line
 * messages. Read supplies the text and path; the caller's parsing then runs inside Guard.
 */
#include "engine/resources/JsonFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/resources/Resources.h"

namespace engine {

std::optional<std::string> JsonFile::Read(std::string_view name, std::string_view folder,
                                          std::string_view kind, std::filesystem::path& file,
                                          std::string& error) {
    std::optional<std::filesystem::path> found = Resources::FindFile(name, folder, {".json"});
    if (!found) {
        error = "no " + std::string(kind) + " \"" + std::string(name) + "\" (" +
                std::string(folder) + "/" + std::string(name) + ".json is missing)";
        return std::nullopt;
    }
    // The path is set before reading, so the caller has it even when the read fails; a missing
    // file leaves it untouched.
    file = *found;
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) error = file.string() + ": cannot be read";
    return text;
}

bool JsonFile::Guard(std::string_view file, std::string_view kind, std::string* error,
                     const std::function<void()>& read) {
    // Only these three exception types become false; others pass through to the caller. `error`
    // may be null and is not cleared on success.
    try {
        read();
        return true;
    } catch (const JsonSyntax& e) {
        if (error)
            *error = std::string(file) + ": not a readable " + std::string(kind) + ": " + e.what;
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = std::string(file) + ": not a readable " + std::string(kind) + ": " + e.what();
    } catch (const JsonFault& fault) {
        if (error) *error = std::string(file) + ": " + fault.what;
    }
    return false;
}

}  // namespace engine
