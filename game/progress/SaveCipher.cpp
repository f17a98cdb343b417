/*
 * Storing runs AES over the document and then Base64 over the cipher bytes; reading undoes the two
 * in the opposite order. RunCipher does the AES work in both directions with a fresh context for
 * each call, so calls share nothing but constants. A failure while reading comes back as nothing,
 * with a reason if the caller asked for one; a failure while encrypting comes back as an empty
 * string.
 */
#include "game/progress/SaveCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace game {
namespace {

// Frees the context on every return path of RunCipher.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// What each byte is in stored text: a Base64 letter, padding, a skipped space, or foreign.
enum class Base64Class : unsigned char { Letter, Padding, Space, Foreign };

// Starts with every byte foreign, so whatever is not named below, including all bytes from 128 up,
// makes the text unreadable.
constexpr std::array<Base64Class, 256> kBase64Classes = [] {
    std::array<Base64Class, 256> classes{};
    classes.fill(Base64Class::Foreign);
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        classes[c] = Base64Class::Letter;
    for (unsigned char c = 'a'; c <= 'z'; ++c)
        classes[c] = Base64Class::Letter;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = Base64Class::Letter;
    classes['+'] = classes['/'] = Base64Class::Letter;
    classes['='] = Base64Class::Padding;
    classes[' '] = classes['\t'] = classes['\r'] = classes['\n'] = Base64Class::Space;
    return classes;
}();

// One pass of the cipher over all bytes; nothing when OpenSSL refuses (bad padding).
std::optional<std::string> RunCipher(const unsigned char* key, std::string_view input,
                                     bool encrypt) {
    // OpenSSL takes lengths as int; the margin of 32 keeps the padded output's length within int
    // as well.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 32) {
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    // ECB takes no initialization vector, hence the null. PKCS#7 padding is the EVP default and is
    // not set here.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key, nullptr,
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes encrypt to 32, and
    // 16 bytes also to 32.
    std::string output(input.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finished = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    // The last block goes right behind what the update wrote. For 20 bytes of plain text the
    // update writes 16 and this call 16 more; when decrypting, this call checks the padding and
    // removes it.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finished) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

}  // namespace

SaveCipher::Rijndael::Rijndael(std::string_view passPhrase) {
    // Zeroed first, so a phrase shorter than the key leaves zero bytes at the end; a longer one is
    // cut at 16.
    std::memset(key_, 0, sizeof key_);
    std::memcpy(key_, passPhrase.data(), std::min(passPhrase.size(), sizeof key_));
}

SaveCipher::Rijndael::~Rijndael() {
    std::memset(key_, 0, sizeof key_);
}

std::string SaveCipher::Rijndael::Encrypt(std::string_view plain) const {
    std::optional<std::string> cipher = RunCipher(key_, plain, true);
    // An empty result can only mean failure, because even an empty text encrypts to one full block
    // of padding.
    return cipher ? *cipher : std::string();
}

std::optional<std::string> SaveCipher::Rijndael::Decrypt(std::string_view cipher,
                                                         std::string* error) const {
    // Padding makes the shortest valid cipher text 16 bytes, so an empty one is refused too.
    if (cipher.empty() || cipher.size() % 16 != 0) {
        if (error) *error = "the cipher text is not a whole number of 16-byte blocks";
        return std::nullopt;
    }
    std::optional<std::string> plain = RunCipher(key_, cipher, false);
    if (!plain && error)
        *error = "the padding of the last block is wrong (damaged, or another key)";
    return plain;
}

std::string SaveCipher::EncryptData(std::string_view toEncrypt) {
    return ToBase64(CreateRijndaelManaged()->Encrypt(toEncrypt));
}

std::optional<std::string> SaveCipher::DecryptData(std::string_view toDecrypt, std::string* error) {
    std::optional<std::string> cipher = FromBase64(toDecrypt);
    if (!cipher) {
        if (error) *error = "the text is not Base64";
        return std::nullopt;
    }
    return CreateRijndaelManaged()->Decrypt(*cipher, error);
}

std::unique_ptr<SaveCipher::Rijndael> SaveCipher::CreateRijndaelManaged() {
    return std::make_unique<Rijndael>(kDefaultKey);
}

std::string SaveCipher::ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the terminating zero
    // EVP_EncodeBlock writes: 16 bytes give 6 groups, 24 characters and a buffer of 25. The
    // returned length leaves the zero out, and the resize cuts it off.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = 0;
    if (!bytes.empty()) {
        length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                 static_cast<int>(bytes.size()));
    }
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::optional<std::string> SaveCipher::FromBase64(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    // Collects the text without its spaces, since the length checks and the decoder need the bare
    // characters.
    std::string clean(text.size(), '\0');
    std::size_t length = 0;
    std::size_t padding = 0;
    for (char c : text) {
        switch (kBase64Classes[static_cast<unsigned char>(c)]) {
            case Base64Class::Space:
                continue;
            case Base64Class::Foreign:
                return std::nullopt;
            case Base64Class::Padding:
                ++padding;
                break;
            case Base64Class::Letter:
                if (padding > 0) return std::nullopt;  // nothing but padding after padding
                break;
        }
        clean[length++] = c;
    }
    // The length includes the padding characters, so a text whose padding was cut off is refused.
    if (length % 4 != 0 || padding > 2) return std::nullopt;
    if (length == 0) return std::string();
    std::string bytes(length / 4 * 3, '\0');
    int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(clean),
                                  static_cast<int>(length));
    // EVP_DecodeBlock counts padding as decoded zero bytes, which have to be taken off: 24
    // characters ending in two padding signs decode to 18 bytes, of which 16 are real.
    if (decoded < 0 || static_cast<std::size_t>(decoded) < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace game
