// The save-file cipher: AES-128-ECB with PKCS#7 padding, stored as Base64, checked against
// the openssl command line in both directions.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "game/progress/SaveCipher.h"
#include "tests/support/SkipNote.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Cipher = SaveCipher;

// The key as openssl wants it: the first 16 bytes of the pass phrase in hex.
std::string KeyHex() {
    std::string hex;
    // Two hex digits and the terminating zero that snprintf adds.
    char byte[3];
    for (char c : Cipher::kDefaultKey.substr(0, Cipher::kKeyBytes)) {
        // Without the cast a byte of 0x80 or more could reach %x as a negative int, print as
        // "ffffff80" and be cut to "ff".
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(c));
        hex += byte;
    }
    return hex;
}

bool HaveOpenssl() {
    // The shell answers nonzero when it finds no such command, so a missing openssl and a failing
    // one look the same here.
    return std::system("openssl version >/dev/null 2>&1") == 0;
}

// Runs `openssl enc` on `in`, writing `out`; true when it succeeded.
bool OpensslEnc(bool decrypt, const std::filesystem::path& in, const std::filesystem::path& out) {
    // -K hands over the raw key, so openssl derives nothing from a pass phrase and writes no salt
    // in front of the text. -A keeps the Base64 on one line, the form EncryptData stores. ECB
    // takes no IV, so none is given.
    std::string command = "openssl enc " + std::string(decrypt ? "-d " : "") + "-aes-128-ecb -K " +
                          KeyHex() + " -base64 -A -in '" + in.string() + "' -out '" + out.string() +
                          "' 2>/dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; the code may be read only after
    // WIFEXITED says that the shell ended by itself.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Cipher, LengthsFollowWholeBlocksOfPadding) {
    struct Case {
        std::size_t plainBytes;
        std::size_t cipherBytes;
    };
    // Padding adds 1 to 16 bytes, never none, so the size is (n / 16 + 1) * 16: 15 gives 16, but
    // 16 already gives 32, and 100 gives 112.
    for (Case c : {Case{0, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{100, 112}}) {
        std::string stored = Cipher::EncryptData(std::string(c.plainBytes, 'x'));
        auto cipher = Cipher::FromBase64(stored);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), c.cipherBytes) << c.plainBytes;
        // Base64 writes four characters for each group of three bytes begun: 16 bytes make 6
        // groups and 24 characters, 112 make 38 groups and 152.
        EXPECT_EQ(stored.size(), 4 * ((c.cipherBytes + 2) / 3));
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    }
    std::string empty = Cipher::EncryptData("");
    // Empty text still enciphers to one block of padding. Its 16 bytes are five full groups and
    // one byte over, hence the two "=" at the end.
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_TRUE(empty.ends_with("=="));
}

TEST(Cipher, AnyTextComesBackUnchanged) {
    // The last text is given its length, 8, because it begins with a zero byte; built from the
    // bare literal it would be empty.
    for (std::string text : {std::string(), std::string("a"), std::string("最后防线 Last Line ✓"),
                             std::string(16, 'q'), std::string("\0binary\xff", 8)}) {
        EXPECT_EQ(Cipher::DecryptData(Cipher::EncryptData(text)), text);
    }
}

TEST(Cipher, EqualBlocksEncipherToEqualBlocks) {
    auto cipher = Cipher::FromBase64(Cipher::EncryptData(std::string(32, 'Z')));
    ASSERT_TRUE(cipher);
    // In ECB each block is enciphered by itself. The third block, which holds only padding, is
    // left out of the comparison.
    EXPECT_EQ(cipher->substr(0, 16), cipher->substr(16, 16));
}

TEST(Cipher, DamagedOrForeignTextIsReportedNotGuessed) {
    std::string good = Cipher::EncryptData("<ThePlayerData/>");
    std::string flipped = good;
    // The text is exactly 16 bytes, so the second cipher block is pure padding. The fourth
    // character from the end belongs to that block: changing it keeps the Base64 and the length
    // valid but spoils the padding. Choosing between A and B makes sure that the character really
    // changes.
    flipped[flipped.size() - 4] = flipped[flipped.size() - 4] == 'A' ? 'B' : 'A';
    struct Case {
        std::string stored;
        std::string reason;
    };
    const Case cases[] = {
        {"not base64 at all!", "not Base64"},
        {"QUJD=", "not Base64"},     // not a multiple of 4
        {"QU=JD===", "not Base64"},  // padding inside
        {"QUJD", "16-byte blocks"},  // 3 bytes
        {"", "16-byte blocks"},      // nothing at all
        {Cipher::ToBase64(std::string(16, '\0')), "padding"},
        {flipped, "padding"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Cipher::DecryptData(c.stored, &error), std::nullopt) << c.stored;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.stored << ": " << error;
    }
    // Line breaks and spaces around the text are not damage.
    EXPECT_EQ(Cipher::DecryptData(" " + good + "\n"), "<ThePlayerData/>");
}

// A save written under another pass phrase does not read; one that shares the first sixteen
// bytes of the game's does, whatever follows them.
TEST(Cipher, OnlyTheFirstSixteenBytesOfThePassPhraseAreTheKey) {
    auto storedUnder = [](std::string_view phrase) {
        return Cipher::ToBase64(Cipher::Rijndael(phrase).Encrypt("hold the line"));
    };
    // Shows that the helper stores text just as EncryptData does, so the results below depend on
    // the phrase alone.
    EXPECT_EQ(storedUnder(Cipher::kDefaultKey), Cipher::EncryptData("hold the line"));
    EXPECT_EQ(Cipher::DecryptData(storedUnder("pebmostrikalu582 and anything after")),
              "hold the line");
    EXPECT_EQ(Cipher::DecryptData(storedUnder("another sixteen bytes")), std::nullopt);
}

TEST(Cipher, TheOpensslCommandLineReadsAndWritesTheSameText) {
    // Skipped, not failed: a machine without openssl says nothing about the cipher.
    if (!HaveOpenssl())
        GTEST_SKIP() << testing_support::NoteSkip("openssl",
                                                  "the openssl command is not installed");
    testing_support::TestWorld world;
    const std::filesystem::path dir = world.dataFolder();
    const std::string document =
        "<?xml version=\"1.0\"?>\n<ThePlayerData><iGem>200</iGem>"
        "<note>僵尸来了</note></ThePlayerData>\n";

    ASSERT_TRUE(engine::WriteFileAtomically(dir / "ours.b64", Cipher::EncryptData(document)));
    ASSERT_TRUE(OpensslEnc(true, dir / "ours.b64", dir / "theirs.xml"));
    // Compared byte for byte, so the final newline and the multi-byte characters must survive too.
    EXPECT_EQ(engine::ReadWholeFile(dir / "theirs.xml"), document);

    ASSERT_TRUE(engine::WriteFileAtomically(dir / "plain.xml", document));
    ASSERT_TRUE(OpensslEnc(false, dir / "plain.xml", dir / "theirs.b64"));
    auto stored = engine::ReadWholeFile(dir / "theirs.b64");
    ASSERT_TRUE(stored);
    EXPECT_EQ(Cipher::DecryptData(*stored), document);
}

}  // namespace
}  // namespace game
