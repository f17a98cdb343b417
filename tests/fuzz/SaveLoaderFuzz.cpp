// Feeds arbitrary bytes to the save loader: as the stored file (Base64 -> cipher -> XML ->
// record), as a document enciphered first (so that the XML reader is reached through the
// cipher), and as a bare document. A document that reads must write back to a document that
// reads to the same record.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveCipher.h"

namespace {

using game::PlayerDataXml;
using game::SaveCipher;

void CheckRoundTrip(const game::PlayerData& data) {
    std::string written = PlayerDataXml::Serialize(data);
    auto again = PlayerDataXml::Parse(written);
    if (!again || PlayerDataXml::Serialize(*again) != written) std::abort();
}

void Load(std::string_view stored) {
    std::optional<std::string> document = SaveCipher::DecryptData(stored);
    if (!document) return;
    if (auto data = PlayerDataXml::Parse(*document)) CheckRoundTrip(*data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    Load(input);
    std::string stored = SaveCipher::EncryptData(input);
    Load(stored);
    if (SaveCipher::DecryptData(stored) != input) std::abort();
    std::string error;
    if (auto data = PlayerDataXml::Parse(input, &error)) {
        CheckRoundTrip(*data);
    } else if (error.empty() || error.find('\n') != std::string::npos) {
        std::abort();  // a reader that cannot read says why, in one line
    }
    return 0;
}
