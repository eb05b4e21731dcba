#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/FramePhase.h"

namespace engine {

class AudioSource;
class Runtime;

// One change of what plays, as the mixer records it for tests and the log.
struct AudioEvent {
    enum class Kind { Started, Stopped, Ended, Paused, Resumed };
    Kind kind = Kind::Started;
    double time = 0.0;     // the mixer's clock, seconds of sound mixed so far
    std::string source;    // the source's object name
    std::string clip;      // the clip's name
    bool oneShot = false;  // a one-shot voice, not the source's own clip
};

const char* ToString(AudioEvent::Kind kind);

// Mixes every playing source into one float signal at a fixed rate (SampleRate, stereo,
// interleaved): each frame's audio phase mixes as many sample frames as the frame's unscaled
// time covers, keeps them in `buffer` and hands them to the outputs. Sources are mixed in the
// order they began to play; mono clips go to both channels, the first two channels of wider
// ones are used, other rates are resampled (linear). The signal is not limited: values may pass
// ±1 where sounds pile up; an output that needs a range clips.
// One per process, attached to the running Runtime's audio phase. Main thread only.
class AudioMixer {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
    static constexpr size_t MaxEvents = 4096;  // the oldest go first

    // The mixer, made on first use and attached to the current Runtime's audio phase.
    static AudioMixer& Instance();
    // The mixer if it exists, without making it.
    static AudioMixer* Current();

    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Seconds of sound mixed so far.
    double time() const { return static_cast<double>(_mixedFrames) / SampleRate; }
    int64_t mixedFrames() const { return _mixedFrames; }

    // Mixes the frames that `seconds` more of time cover (what the audio phase does).
    void Advance(double seconds);
    // Mixes `frames` sample frames into `out` (frames × Channels values, overwritten) and moves
    // every playing source on by them; not handed to the outputs.
    void Mix(float* out, int frames);
    // The last block Advance mixed.
    const std::vector<float>& buffer() const { return _buffer; }

    void AddOutput(std::shared_ptr<AudioOutput> output);
    void RemoveOutput(const std::shared_ptr<AudioOutput>& output);

    const std::deque<AudioEvent>& events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    // Each event is also logged ("Audio: started 'Tap' on 'Button' at 1.250 s"); on by default.
    void SetLogEvents(bool log) { _logEvents = log; }

    int playingSourceCount() const;

private:
    friend class AudioSource;

    AudioMixer() = default;
    void AttachTo(Runtime* runtime);
    void Engage(AudioSource* source);
    void Release(AudioSource* source);
    void Record(AudioEvent::Kind kind, const AudioSource& source, const std::string& clip, bool oneShot,
                double time);
    void MixSource(AudioSource& source, float* out, int frames);

    Runtime* _runtime = nullptr;
    PhaseWorkId _phaseWork;
    std::vector<AudioSource*> _sources;  // playing or with one-shots, in the order they began
    bool _sourcesChanged = false;        // one left while mixing: compact after the block
    int64_t _mixedFrames = 0;
    int64_t _blockStart = 0;  // frame at which the block being mixed began
    double _clock = 0.0;      // seconds the audio phase has been asked to cover
    std::vector<float> _buffer;
    std::vector<std::shared_ptr<AudioOutput>> _outputs;
    std::deque<AudioEvent> _events;
    bool _logEvents = true;
};

}  // namespace engine
