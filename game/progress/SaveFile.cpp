/*
 * Joins the disk, the cipher and the XML form: Read takes its text from ReadDocument and parses
 * it, while WriteDocument encrypts a finished document and hands it to the atomic write. The first
 * step that fails ends the chain, and its reason reaches the caller only if an error string was
 * given.
 */
#include "game/progress/SaveFile.h"

#include "engine/platform/AtomicFile.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveCipher.h"

namespace game {
namespace {

void Say(std::string* error, std::string what) {
    if (error) *error = std::move(what);
}

}  // namespace

std::optional<std::string> SaveFile::ReadDocument(const std::filesystem::path& path,
                                                  std::string* error) {
    std::string reason;
    std::optional<std::string> stored = engine::ReadWholeFile(path, &reason, kMostBytes);
    if (!stored) {
        Say(error, reason);
        return std::nullopt;
    }
    std::optional<std::string> document = SaveCipher::DecryptData(*stored, &reason);
    if (!document) Say(error, path.string() + " cannot be read: " + reason);
    return document;
}

std::optional<PlayerData> SaveFile::Read(const std::filesystem::path& path, std::string* error) {
    std::optional<std::string> document = ReadDocument(path, error);
    // ReadDocument has already filled in the reason.
    if (!document) return std::nullopt;
    std::string reason;
    std::optional<PlayerData> data = PlayerDataXml::Parse(*document, &reason);
    if (!data) Say(error, path.string() + " cannot be read: " + reason);
    return data;
}

bool SaveFile::WriteDocument(const std::filesystem::path& path, std::string_view document,
                             std::string* error) {
    std::string stored = SaveCipher::EncryptData(document);
    // Even an empty document gives 24 characters of stored text, so empty means the encryption
    // failed. Returning here leaves the existing file untouched.
    if (stored.empty()) {
        Say(error, "the cipher refused to work");
        return false;
    }
    return engine::WriteFileAtomically(path, stored, error);
}

}  // namespace game
