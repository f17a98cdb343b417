#pragma once
// Turns the text of the save document into the text stored in the save file and back:
// AES-128 in ECB mode with PKCS#7 padding, the key being the first 16 bytes of the pass
// phrase, and the cipher text stored as one line of standard Base64.
//
// All cryptography of the game lives in this one class (on OpenSSL's EVP interface), so that
// another platform can bring its own library behind the same two operations.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveCipher {
public:
    // The pass phrase the key is taken from.
    static constexpr std::string_view kDefaultKey = "pebmostrikalu58206197";
    static constexpr std::size_t kKeyBytes = 16;

    // The cipher of the two operations, keyed with the first 16 bytes of a pass phrase (a
    // shorter one is padded with zero bytes).
    class Rijndael {
    public:
        explicit Rijndael(std::string_view passPhrase);
        ~Rijndael();
        Rijndael(const Rijndael&) = delete;
        Rijndael& operator=(const Rijndael&) = delete;

        [[nodiscard]] std::string Encrypt(std::string_view plain) const;
        [[nodiscard]] std::optional<std::string> Decrypt(std::string_view cipher,
                                                         std::string* error) const;

    private:
        unsigned char key_[kKeyBytes];
    };

    // The stored form of a document text.
    [[nodiscard]] static std::string EncryptData(std::string_view toEncrypt);
    // The document text of a stored form, or nothing (with the reason in `error`) when the
    // text is not Base64, not whole blocks, or its padding is wrong (a damaged file or
    // another key).
    [[nodiscard]] static std::optional<std::string> DecryptData(std::string_view toDecrypt,
                                                                std::string* error = nullptr);
    [[nodiscard]] static std::unique_ptr<Rijndael> CreateRijndaelManaged();

    // Standard Base64 without line breaks, and its strict reverse (whitespace is skipped).
    [[nodiscard]] static std::string ToBase64(std::string_view bytes);
    [[nodiscard]] static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace game
