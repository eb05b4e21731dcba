#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1..1 at the clip's own rate. Clips are shared
// (std::shared_ptr) and immutable once made, so every source that plays one reads the same
// samples.
//
// Threads: Create, Decode and Load are for the main thread. A clip that Load makes while a frame
// loop runs is queued for the workers (one WorkerQueue for all clips, drained by one or two pool
// threads in the order asked), so loading a scene's sound lists costs the frame no decoding and
// wakes no thread per sound; its name is known at once. The first call that needs more (its
// length, rate, channels or samples) decodes it there when no worker has started on it yet, else
// waits for the worker's decode to end, on whatever thread asks. Any thread may read a made clip.
//
// A streamed clip (CreateStream) is the exception: it grows while it plays, as a video's sound is
// decoded, and lives on the main thread alone. A source that reaches the end of what has come
// plays silence and holds its place there until more comes or the stream ends.
class AudioClip {
public:
    // Extensions of the files a clip resource may be ("Sounds/Tap" finds Sounds/Tap.ogg).
    static const std::vector<std::string>& FileExtensions();

    // A clip from samples already in memory (synthesised sound, tests). `samples` holds
    // frames × channels values; empty (with an error logged) when the sizes disagree.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    // An empty clip that grows by Append; null (logged) for a shape Create refuses.
    static std::shared_ptr<AudioClip> CreateStream(std::string name, int channels, int frequency);
    // Adds `count` values (frames × channels) at the end of a streamed clip.
    void Append(const float* samples, size_t count);
    // No more samples come: the clip ends where it ends now, as any other.
    void EndStream();
    // Drops every sample and grows again from `frame` (a seek): the frames before it read as silence.
    void RestartStream(int frame);
    // Drops the frames before `frame` (already played) to keep a long stream's memory small.
    void DropBefore(int frame);
    // A streamed clip that may still grow.
    bool isGrowing() const { return _growing; }
    // Decodes a WAV, OGG or MP3 file now; empty, with the reason logged and in `error`, when the
    // file is missing or unreadable.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string* error = nullptr);
    // The clip a resource path names under the content's Resources/ ("Sounds/Tap"), shared while
    // anyone holds it; empty (logged) when no file has that name. Decoded on a worker while a frame
    // loop runs (at once without one); a file that turns out unreadable is logged when its decode
    // ends and plays as silence, 0 frames long.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    // Seconds at the clip's own rate.
    float length() const {
        const Samples& s = Ready();
        return s.frequency > 0 ? static_cast<float>(s.frames) / static_cast<float>(s.frequency) : 0.0f;
    }
    int channels() const { return Ready().channels; }
    int frequency() const { return Ready().frequency; }
    // Sample frames (one value per channel each).
    int samples() const { return Ready().frames; }
    // The frame data() begins at: 0 but for a streamed clip restarted or trimmed at a later one.
    int firstSample() const { return Ready().first; }
    const std::vector<float>& data() const { return Ready().data; }
    // False while a worker still decodes the clip: the next call that reads it would wait.
    bool isDecoded() const;

    // Copies `count` frames from `offset` into `out` (frames × channels values); frames beyond
    // the end read as silence. False when the offset is negative or past the end.
    bool GetData(float* out, int count, int offset) const;

private:
    struct Samples {
        int channels = 0;
        int frequency = 0;
        int frames = 0;  // the end, counted from the clip's start
        int first = 0;   // the frame data begins at
        std::vector<float> data;
    };
    struct Decoding;

    AudioClip(std::string name, Samples samples);
    AudioClip(std::string name, std::shared_ptr<Decoding> decoding);
    // The samples, once decoded; waits for a decode still running.
    const Samples& Ready() const;
    const Samples& Wait() const;
    static bool DecodeFile(const std::filesystem::path& file, Samples& out, std::string& reason);

    std::string _name;
    Samples _made;                          // a clip made from samples, or decoded at once
    std::shared_ptr<Decoding> _decoding;    // a clip decoded on a worker; its samples live there
    mutable std::atomic<const Samples*> _ready{nullptr};  // set once the samples may be read
    bool _streamed = false;
    bool _growing = false;
};

}  // namespace engine
