/*
 * Converts between float samples and the bytes of a RIFF WAVE file. Write builds the whole file in
 * memory and opens the path only once every sample has passed, so a clipping sound leaves an
 * existing file untouched. Read loads the file whole and walks its chunks until it finds the
 * samples. The small Put and Get helpers fix the byte order whatever the machine.
 */
#include "tools/synth/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

// Lowest byte first, as RIFF needs: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xffu));
    out.push_back(static_cast<char>(v >> 8));
}
// The caller must make sure four bytes exist at this offset. The unsigned char cast stops bytes of
// 0x80 and above from being sign-extended over the others.
std::uint32_t Get32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t Get16(const std::string& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

void WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples,
                    const std::string& source) {
    constexpr std::uint32_t kRate = 44100;
    std::string data;
    data.reserve(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Full scale itself is refused, so 32766 is the largest value written either way; 0.5
        // becomes 16384.
        long v = std::lround(samples[i] * 32767.0);
        if (v >= 32767 || v <= -32767)
            throw ToolError(source, "clips at " + std::to_string(static_cast<double>(i) / kRate) +
                                        " s (lower its peak)");
        Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::string out = "RIFF";
    // Everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Checked after the write, so a failed open is caught here as well.
    if (!file) throw ToolError(path.string(), "cannot write");
}

WavFile::Contents WavFile::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ToolError(path.string(), "cannot read");
    std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        throw ToolError(path.string(), "not a RIFF WAVE file");
    Contents c;
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= in.size()) {
        std::string id = in.substr(at, 4);
        std::uint32_t size = Get32(in, at + 4);
        std::size_t body = at + 8;
        // Sizes come from the file, so this check must come before any read from the chunk's body.
        if (body + size > in.size())
            throw ToolError(path.string(), "chunk " + id + " runs past the end");
        if (id == "fmt ") {
            if (size < 16 || Get16(in, body) != 1) throw ToolError(path.string(), "not PCM");
            c.channels = Get16(in, body + 2);
            c.sampleRate = static_cast<int>(Get32(in, body + 4));
            c.bitsPerSample = Get16(in, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The format chunk has to come first, since it says how to read these bytes.
            if (!haveFormat || c.bitsPerSample != 16)
                throw ToolError(path.string(), "not 16-bit PCM");
            // An odd last byte is ignored. Dividing by 32768 maps the lowest value, -32768, to
            // exactly -1.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                c.samples.push_back(static_cast<std::int16_t>(Get16(in, body + i)) / 32768.0f);
            return c;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    throw ToolError(path.string(), "no data chunk");
}

}  // namespace tools
