#pragma once
// A sound the game can play: an effect (a short WAV, loaded whole) or a music track (an OGG
// streamed from its file, one at a time). Found by resource path: "Sounds/sfx_reload" is
// sounds/sfx_reload.wav (or .ogg), "Music/battle_1" is music/battle_1.ogg (or .wav). A file a
// browser fetches later (LaterAssets) makes a clip that is on its way: it plays once it is
// there (Arrived), and until then a source playing it waits, silently.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // Null when no file answers the path.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Lets Resources load clips.
    static void RegisterLoader();
    // The length of a WAV or OGG Vorbis file in seconds, read from its headers; empty when
    // the file is not one the game can play.
    [[nodiscard]] static std::optional<double> ProbeLength(const std::filesystem::path& file);

    AudioClip(std::string name, std::filesystem::path file, bool streamed, bool coming = false);

    // The clip's name: the last part of its path ("sfx_reload").
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // Music plays from its file on the music channel.
    [[nodiscard]] bool streamed() const { return streamed_; }
    // Seconds; 0 when it could not be read.
    [[nodiscard]] double length() const { return length_; }
    // False when the file is not a WAV or OGG the game can read: it is never played (the
    // log has said so once, when the clip was loaded).
    [[nodiscard]] bool readable() const { return readable_; }
    // Its file is there (read now, the first time it is); false while it is on its way.
    [[nodiscard]] bool Arrived();

private:
    // Reads the file's length, and whether it can be played at all.
    void Probe();

    std::string name_;
    std::filesystem::path file_;
    bool streamed_;
    double length_ = 0.0;
    bool readable_ = false;
    bool coming_ = false;
};

}  // namespace engine
