/*
 * Turns a resource path into a clip and works out from the file's own bytes how long it lasts and
 * whether it can be played. The constructor probes the file at once unless it is still being
 * fetched; then Arrived probes it later. Probing tries the WAV layout, then the Ogg one, over one
 * shared stream, and sets readability and length together. A late probe can turn readable() false,
 * so it needs checking again after Arrived.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/resources/LaterAssets.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Reads four little-endian bytes. The top byte is widened to unsigned before its shift, because
// 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Gives back fewer than `count` bytes when the file ends early, so callers check the size before
// indexing. The stream's end and fail flags are cleared afterwards, or the next read would fail.
std::vector<unsigned char> ReadBytes(std::ifstream& in, std::streamoff from, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    in.clear();
    return bytes;
}

std::optional<double> WavLength(std::ifstream& in, std::streamoff size) {
    std::vector<unsigned char> head = ReadBytes(in, 0, 12);
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::uint32_t bytesPerSecond = 0;
    std::streamoff at = 12;
    while (at + 8 <= size) {
        std::vector<unsigned char> chunk = ReadBytes(in, at, 8);
        if (chunk.size() < 8) break;
        std::uint32_t length = Le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::vector<unsigned char> fmt = ReadBytes(in, at + 8, 16);
            if (fmt.size() < 16) return std::nullopt;
            std::uint32_t rate = Le32(fmt.data() + 4);
            std::uint16_t channels = Le16(fmt.data() + 2), bits = Le16(fmt.data() + 14);
            // Whole bytes per sample, times channels, times rate: 44100 Hz, 2 channels and 16 bits
            // give 176400, so 352800 bytes of data last 2 seconds.
            bytesPerSecond = rate * channels * ((bits + 7) / 8);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A header may claim more data than the file holds; only the bytes present count.
            std::streamoff available = std::min<std::streamoff>(length, size - at - 8);
            return static_cast<double>(available) / bytesPerSecond;
        }
        // Chunks start on even offsets: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

// An Ogg Vorbis stream's length: the last page's granule position (samples) over the
// sample rate in the identification header.
std::optional<double> OggLength(std::ifstream& in, std::streamoff size) {
    std::vector<unsigned char> head = ReadBytes(in, 0, 64);
    if (head.size() < 58 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
    std::size_t segments = head[26];
    // The page header is 27 bytes plus one per segment; with one segment the packet starts at 28
    // and its sample rate at 40.
    std::size_t packet = 27 + segments;
    if (packet + 16 > head.size() || head[packet] != 1 ||
        std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0) {
        return std::nullopt;
    }
    std::uint32_t rate = Le32(head.data() + packet + 12);
    if (rate == 0) return std::nullopt;
    std::size_t tail = static_cast<std::size_t>(std::min<std::streamoff>(size, 65536));
    std::vector<unsigned char> end = ReadBytes(in, size - static_cast<std::streamoff>(tail), tail);
    // Walks backwards so that the first match is the last page. Starting at size - 14 keeps the
    // granule's top byte, at i + 13, inside the buffer; a shorter tail skips the loop.
    for (std::size_t i = end.size() >= 14 ? end.size() - 13 : 0; i-- > 0;) {
        if (std::memcmp(end.data() + i, "OggS", 4) != 0) continue;
        std::uint64_t granule = 0;
        for (int b = 7; b >= 0; --b)
            granule = (granule << 8) | end[i + 6 + b];
        return static_cast<double>(granule) / rate;
    }
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, bool streamed, bool coming)
    : name_(std::move(name)), file_(std::move(file)), streamed_(streamed), coming_(coming) {
    // Probing a file that is still on its way would log a warning and mark the clip unreadable.
    if (coming_) {
        readable_ = true;  // as far as is known: the build packed it
        return;
    }
    Probe();
}

bool AudioClip::Arrived() {
    if (!coming_) return true;
    if (LaterAssets::IsComing(file_)) return false;
    coming_ = false;
    Probe();
    return true;
}

void AudioClip::Probe() {
    std::optional<double> length = ProbeLength(file_);
    if (!length) {
        Log::Warning("the sound ", file_.string(),
                     " is not a WAV or OGG the game can read; it is skipped");
    }
    readable_ = length.has_value();
    length_ = length.value_or(0.0);
}

std::optional<double> AudioClip::ProbeLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size <= 0) return std::nullopt;
    // The contents decide the format, not the file's ending.
    if (auto wav = WavLength(in, size)) return wav;
    return OggLength(in, size);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= path.size()) return nullptr;
    std::string folder(path.substr(0, slash));
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest = path.substr(slash + 1);
    bool music = folder == "music";
    auto file = music ? Resources::FindFile(rest, folder, {".ogg", ".wav"})
                      : Resources::FindFile(rest, folder, {".wav", ".ogg"});
    std::size_t last = rest.rfind('/');
    std::string name(last == std::string_view::npos ? rest : rest.substr(last + 1));
    if (!file) {
        // Not there yet, perhaps: a browser fetches the music after the first frame.
        for (const char* ending : {".ogg", ".wav"}) {
            std::filesystem::path later = App::AssetFolder() / folder / rest;
            // += extends the file name itself, so battle_1 becomes battle_1.ogg; / would add a
            // folder level.
            later += ending;
            if (LaterAssets::IsListed(later))
                return std::make_shared<AudioClip>(std::move(name), later, music, true);
        }
        return nullptr;
    }
    // The constructor probes this file now; an unreadable one still yields a clip, not null.
    return std::make_shared<AudioClip>(std::move(name), std::move(*file), music);
}

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>(&AudioClip::Load);
}

}  // namespace engine
