#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1..1 at the clip's own rate. Clips are shared
// (std::shared_ptr) and immutable once made, so every source that plays one reads the same
// samples. Made and loaded on the main thread; a made clip may be read from any thread.
class AudioClip {
public:
    // Extensions of the files a clip resource may be ("Sounds/Tap" finds Sounds/Tap.ogg).
    static const std::vector<std::string>& FileExtensions();

    // A clip from samples already in memory (synthesised sound, tests). `samples` holds
    // frames × channels values; empty (with an error logged) when the sizes disagree.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    // Decodes a WAV, OGG or MP3 file; empty, with the reason logged and in `error`, when the
    // file is missing or unreadable.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string* error = nullptr);
    // The clip a resource path names under the content's Resources/ ("Sounds/Tap"), decoded on
    // first use and shared while anyone holds it; empty (logged) when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    const std::string& name() const { return _name; }
    // Seconds at the clip's own rate.
    float length() const { return _frequency > 0 ? static_cast<float>(_frames) / static_cast<float>(_frequency) : 0.0f; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Sample frames (one value per channel each).
    int samples() const { return _frames; }
    const std::vector<float>& data() const { return _data; }

    // Copies `count` frames from `offset` into `out` (frames × channels values); frames beyond
    // the end read as silence. False when the offset is negative or past the end.
    bool GetData(float* out, int count, int offset) const;

private:
    AudioClip(std::string name, int channels, int frequency, int frames, std::vector<float> data);

    std::string _name;
    int _channels;
    int _frequency;
    int _frames;
    std::vector<float> _data;
};

}  // namespace engine
