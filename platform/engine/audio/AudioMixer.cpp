#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Blocks of at most this many frames, so a long frame (a test's big step) needs no big buffer.
constexpr int BlockFrames = 4096;

std::unique_ptr<AudioMixer>& TheMixer() {
    static std::unique_ptr<AudioMixer> mixer;
    return mixer;
}

const StaticStateReset reset("engine::AudioMixer", [] { TheMixer().reset(); });

// Adds one voice into `out` at `gain`; answers the frame at which a voice that does not loop
// ran out (its position is then at the clip's end), or -1 while it goes on. A clip that still
// grows never runs out: past what has come the voice is silent and holds at its end.
int MixFrames(AudioClip& clip, double& position, float gain, float pitch, bool loop, float* out, int frames) {
    const bool growing = clip.isGrowing();
    if (growing) loop = false;
    const int count = clip.samples() - clip.firstSample();
    if (count == 0) return growing ? -1 : 0;
    const double step = static_cast<double>(pitch) * clip.frequency() / AudioMixer::SampleRate;
    if (step <= 0.0) return -1;  // pitch 0 holds the playhead
    const int channels = clip.channels();
    const int right = channels > 1 ? 1 : 0;
    const float* data = clip.data().data();
    const double end = static_cast<double>(count);
    double pos = position;
    int i = 0;
    if (gain == 0.0f) {
        // Silent (muted, volume 0): only the playhead moves.
        const double after = pos + step * frames;
        if (after < end) {
            position = after;
            return -1;
        }
        if (!loop) {
            position = end;
            return growing ? -1 : std::clamp(static_cast<int>(std::ceil((end - pos) / step)), 0, frames);
        }
        position = std::fmod(after, end);
        return -1;
    }
    while (i < frames) {
        if (pos >= end) {
            if (!loop) {
                position = end;
                return growing ? -1 : i;
            }
            pos = std::fmod(pos, end);
        }
        if (step == 1.0 && pos == std::floor(pos)) {
            // Same rate, no pitch: sample for sample.
            const int first = static_cast<int>(pos);
            const int run = std::min(frames - i, count - first);
            const float* in = data + static_cast<ptrdiff_t>(first) * channels;
            float* to = out + static_cast<ptrdiff_t>(i) * 2;
            for (int k = 0; k < run; ++k) {
                to[2 * k] += gain * in[k * channels];
                to[2 * k + 1] += gain * in[k * channels + right];
            }
            i += run;
            pos += run;
            continue;
        }
        // Linear interpolation between the two frames around the playhead. Frames whose next
        // frame is still inside the clip go in one run without checks.
        const double lastFrame = static_cast<double>(count - 1);
        int run = pos < lastFrame ? static_cast<int>(std::ceil((lastFrame - pos) / step)) : 0;
        run = std::min(run, frames - i);
        if (run > 0) {
            float* to = out + static_cast<ptrdiff_t>(i) * 2;
            if (channels == 1) {
                for (int k = 0; k < run; ++k, pos += step) {
                    const int frame = static_cast<int>(pos);
                    const float frac = static_cast<float>(pos - frame);
                    const float a = data[frame];
                    const float v = gain * (a + (data[std::min(frame + 1, count - 1)] - a) * frac);
                    to[2 * k] += v;
                    to[2 * k + 1] += v;
                }
            } else {
                for (int k = 0; k < run; ++k, pos += step) {
                    const int frame = static_cast<int>(pos);
                    const float frac = static_cast<float>(pos - frame);
                    const float* a = data + static_cast<ptrdiff_t>(frame) * channels;
                    const float* b = data + static_cast<ptrdiff_t>(std::min(frame + 1, count - 1)) * channels;
                    to[2 * k] += gain * (a[0] + (b[0] - a[0]) * frac);
                    to[2 * k + 1] += gain * (a[right] + (b[right] - a[right]) * frac);
                }
            }
            i += run;
            continue;
        }
        // The last frame: a loop leans towards its first frame, a clip that ends holds its last.
        const int frame = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - frame);
        const int next = loop ? 0 : frame;
        const float* a = data + static_cast<ptrdiff_t>(frame) * channels;
        const float* b = data + static_cast<ptrdiff_t>(next) * channels;
        out[2 * i] += gain * (a[0] + (b[0] - a[0]) * frac);
        out[2 * i + 1] += gain * (a[right] + (b[right] - a[right]) * frac);
        ++i;
        pos += step;
    }
    if (pos >= end) {
        if (!loop) {
            position = end;
            return growing ? -1 : frames;
        }
        pos = std::fmod(pos, end);
    }
    position = pos;
    return -1;
}

// A streamed clip's data begins at its first frame: the voice's place is counted from there.
int MixVoice(AudioClip& clip, double& position, float gain, float pitch, bool loop, float* out, int frames) {
    const double first = clip.firstSample();
    if (first == 0.0) return MixFrames(clip, position, gain, pitch, loop, out, frames);
    double local = std::max(position - first, 0.0);
    const int ended = MixFrames(clip, local, gain, pitch, loop, out, frames);
    position = local + first;
    return ended;
}

}  // namespace

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Started: return "started";
        case AudioEvent::Kind::Stopped: return "stopped";
        case AudioEvent::Kind::Ended: return "ended";
        case AudioEvent::Kind::Paused: return "paused";
        case AudioEvent::Kind::Resumed: return "resumed";
    }
    return "started";
}

AudioMixer& AudioMixer::Instance() {
    auto& mixer = TheMixer();
    if (!mixer) mixer.reset(new AudioMixer());
    mixer->AttachTo(Runtime::Current());
    return *mixer;
}

AudioMixer* AudioMixer::Current() { return TheMixer().get(); }

AudioMixer::~AudioMixer() {
    // Only a runtime still running holds our phase work; one that is gone took it along.
    if (_runtime && _runtime == Runtime::Current() && _phaseWork) _runtime->RemovePhaseWork(_phaseWork);
    for (auto* source : _sources) {
        if (source) source->_inMixer = false;
    }
}

void AudioMixer::AttachTo(Runtime* runtime) {
    if (!runtime || runtime == _runtime) return;
    _runtime = runtime;
    _phaseWork = runtime->AddPhaseWork(FramePhase::Audio, [this] { Advance(Time::unscaledDeltaTime()); });
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    _clock += seconds;
    // Frames follow the clock as a whole, so rounding never drifts however long the run.
    const auto due = static_cast<int64_t>(std::llround(_clock * SampleRate));
    int64_t remaining = due - _mixedFrames;
    _buffer.assign(static_cast<size_t>(std::max<int64_t>(remaining, 0)) * Channels, 0.0f);
    float* at = _buffer.data();
    while (remaining > 0) {
        const int frames = static_cast<int>(std::min<int64_t>(remaining, BlockFrames));
        Mix(at, frames);
        for (const auto& output : std::vector<std::shared_ptr<AudioOutput>>(_outputs)) {
            CatchAndLog([&] { output->Write(at, frames); });
        }
        at += static_cast<ptrdiff_t>(frames) * Channels;
        remaining -= frames;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * Channels, 0.0f);
    _blockStart = _mixedFrames;
    // Sources that start while the block is mixed (from a callback) wait for the next block.
    const size_t count = _sources.size();
    for (size_t i = 0; i < count; ++i) {
        if (auto* source = _sources[i]) MixSource(*source, out, frames);
    }
    _mixedFrames += frames;
    if (_sourcesChanged) {
        std::erase(_sources, nullptr);
        _sourcesChanged = false;
    }
}

void AudioMixer::MixSource(AudioSource& source, float* out, int frames) {
    const float gain = source._mute ? 0.0f : source._volume;
    const double frameSeconds = 1.0 / SampleRate;
    auto& main = source._main;
    if (main.playing && main.clip) {
        const int ended = MixVoice(*main.clip, main.position, gain, source._pitch, source._loop, out, frames);
        if (ended >= 0) {
            main.playing = false;
            main.position = 0.0;
            Record(AudioEvent::Kind::Ended, source, main.clip->name(), false, (_blockStart + ended) * frameSeconds);
        }
    }
    for (auto& voice : source._oneShots) {
        const int ended =
            MixVoice(*voice.clip, voice.position, gain * voice.volumeScale, source._pitch, false, out, frames);
        if (ended >= 0) {
            voice.playing = false;
            Record(AudioEvent::Kind::Ended, source, voice.clip->name(), true, (_blockStart + ended) * frameSeconds);
        }
    }
    std::erase_if(source._oneShots, [](const AudioSource::Voice& voice) { return !voice.playing; });
    if (!source.isPlaying()) Release(&source);
}

void AudioMixer::Engage(AudioSource* source) {
    if (source->_inMixer) return;
    source->_inMixer = true;
    _sources.push_back(source);
}

void AudioMixer::Release(AudioSource* source) {
    if (!source->_inMixer) return;
    source->_inMixer = false;
    auto it = std::find(_sources.begin(), _sources.end(), source);
    if (it == _sources.end()) return;
    // Blanked, not erased, so a block being mixed keeps its indexes.
    *it = nullptr;
    _sourcesChanged = true;
}

void AudioMixer::Record(AudioEvent::Kind kind, const AudioSource& source, const std::string& clip, bool oneShot,
                        double at) {
    AudioEvent event{kind, at, source.gameObject() ? source.gameObject()->name() : source.name(), clip, oneShot};
    if (_logEvents) {
        Debug::Log(Format("Audio: {0}{1} '{2}' on '{3}' at {4:F3} s", ToString(kind), oneShot ? " one-shot" : "",
                          event.clip, event.source, at));
    }
    _events.push_back(std::move(event));
    while (_events.size() > MaxEvents) _events.pop_front();
}

int AudioMixer::playingSourceCount() const {
    return static_cast<int>(_sources.size() - static_cast<size_t>(std::count(_sources.begin(), _sources.end(), nullptr)));
}

void AudioMixer::AddOutput(std::shared_ptr<AudioOutput> output) {
    if (output && std::find(_outputs.begin(), _outputs.end(), output) == _outputs.end()) _outputs.push_back(std::move(output));
}

void AudioMixer::RemoveOutput(const std::shared_ptr<AudioOutput>& output) { std::erase(_outputs, output); }

}  // namespace engine
