#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/audio/SndFileLibrary.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerQueue.h"

namespace engine {
namespace {

// A decoded clip past this many samples (about six minutes of 48 kHz stereo) is refused rather
// than held in memory: a sound of the app is seconds long, so such a file is a mistake.
constexpr long long MaxSamples = 32LL * 1024 * 1024;
constexpr int MaxChannels = 8;

std::map<std::string, std::weak_ptr<AudioClip>>& LoadedClips() {
    static std::map<std::string, std::weak_ptr<AudioClip>> clips;
    return clips;
}

const StaticStateReset reset("engine::AudioClip", [] { LoadedClips().clear(); });

// The decodes Load asks for, taken by one or two workers in the order asked: a scene that loads
// its sound lists in one frame wakes two threads rather than one per sound, each of which would
// take a core from that very frame on a loaded machine.
WorkerQueue& Decodes() {
    static WorkerQueue decodes(2, 8);
    return decodes;
}

bool Fail(std::string& reason, std::string why) {
    reason = std::move(why);
    return false;
}

bool ValidShape(int channels, int frequency, std::size_t values) {
    return channels >= 1 && channels <= MaxChannels && frequency > 0 && values % static_cast<size_t>(channels) == 0 &&
           static_cast<long long>(values) <= MaxSamples;
}

struct SndFileCloser {
    const SndFileLibrary* sf;
    void operator()(SNDFILE* file) const { sf->close(file); }
};

std::string CannotDecode(const std::filesystem::path& file, const std::string& reason) {
    return "AudioClip: cannot decode '" + file.string() + "': " + reason;
}

}  // namespace

// A clip's decode, queued for the workers. Whoever finds it queued decodes it: a worker of the
// queue, or a reader that would otherwise wait behind the sounds queued before it. `mutex`
// guards `state`; `samples` belong to the decoder until `state` is Done and are read-only after.
struct AudioClip::Decoding {
    enum class State { Queued, Running, Done };

    std::filesystem::path file;
    std::shared_ptr<MainThreadRunner> tellOn;  // where a failure is logged, as every load failure is
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    Samples samples;

    bool Claim() {
        const std::lock_guard lock(mutex);
        if (state != State::Queued) return false;
        state = State::Running;
        return true;
    }

    void Run() {
        Samples decoded;
        std::string reason;
        std::string error;
        if (!DecodeFile(file, decoded, reason)) error = CannotDecode(file, reason);
        {
            const std::lock_guard lock(mutex);
            samples = std::move(decoded);
            state = State::Done;
        }
        done.notify_all();
        // Let go of the runner once told: a clip may outlive its frame loop.
        const auto tell = std::move(tellOn);
        if (!error.empty() && tell) tell->Post([error = std::move(error)] { Debug::LogError(error); });
    }
};

const std::vector<std::string>& AudioClip::FileExtensions() {
    static const std::vector<std::string> extensions{".wav", ".ogg", ".mp3"};
    return extensions;
}

AudioClip::AudioClip(std::string name, Samples samples) : _name(std::move(name)), _made(std::move(samples)) {
    _ready.store(&_made, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::shared_ptr<Decoding> decoding)
    : _name(std::move(name)), _decoding(std::move(decoding)) {}

AudioClip::~AudioClip() = default;

const AudioClip::Samples& AudioClip::Ready() const {
    if (const Samples* samples = _ready.load(std::memory_order_acquire)) return *samples;
    return Wait();
}

const AudioClip::Samples& AudioClip::Wait() const {
    // Not started yet: decoding it here is sooner than waiting for the queue to reach it.
    if (_decoding->Claim()) _decoding->Run();
    std::unique_lock lock(_decoding->mutex);
    _decoding->done.wait(lock, [this] { return _decoding->state == Decoding::State::Done; });
    _ready.store(&_decoding->samples, std::memory_order_release);
    return _decoding->samples;
}

bool AudioClip::isDecoded() const {
    if (_ready.load(std::memory_order_acquire)) return true;
    const std::lock_guard lock(_decoding->mutex);
    return _decoding->state == Decoding::State::Done;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
    if (!ValidShape(channels, frequency, samples.size())) {
        Debug::LogError("AudioClip: cannot make the clip '" + name + "' from " + std::to_string(samples.size()) +
                        " samples in " + std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    Samples made{channels, frequency, static_cast<int>(samples.size() / static_cast<size_t>(channels)), 0, std::move(samples)};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(made)));
}

std::shared_ptr<AudioClip> AudioClip::CreateStream(std::string name, int channels, int frequency) {
    auto clip = Create(std::move(name), channels, frequency, {});
    if (clip) clip->_streamed = clip->_growing = true;
    return clip;
}

void AudioClip::Append(const float* samples, size_t count) {
    if (!_streamed || count == 0) return;
    const auto channels = static_cast<size_t>(_made.channels);
    if (count % channels != 0) {
        Debug::LogError("AudioClip: " + std::to_string(count) + " samples are no whole frames of the clip '" + _name + "'");
        return;
    }
    _made.data.insert(_made.data.end(), samples, samples + count);
    _made.frames = _made.first + static_cast<int>(_made.data.size() / channels);
}

void AudioClip::EndStream() { _growing = false; }

void AudioClip::RestartStream(int frame) {
    if (!_streamed) return;
    _made.data.clear();
    _made.first = _made.frames = std::max(frame, 0);
    _growing = true;
}

void AudioClip::DropBefore(int frame) {
    if (!_streamed || frame <= _made.first) return;
    const int drop = std::min(frame, _made.frames) - _made.first;
    _made.data.erase(_made.data.begin(), _made.data.begin() + static_cast<std::ptrdiff_t>(drop) * _made.channels);
    _made.first += drop;
}

bool AudioClip::DecodeFile(const std::filesystem::path& file, Samples& out, std::string& reason) {
    const SndFileLibrary* sf = SndFileLibrary::Get(reason);
    if (!sf) return false;
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    std::unique_ptr<SNDFILE, SndFileCloser> sound(sf->open(file.c_str(), SFM_READ, &info), SndFileCloser{sf});
    if (!sound) return Fail(reason, sf->strerror(nullptr));
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate <= 0)
        return Fail(reason, std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) + " Hz");
    // MP3 frame counts are estimates, so read in blocks until the decoder runs dry.
    std::vector<float> samples;
    if (info.frames > 0 && info.frames * info.channels <= MaxSamples) samples.reserve(static_cast<size_t>(info.frames * info.channels));
    std::vector<float> block(static_cast<size_t>(4096 * info.channels));
    for (;;) {
        const sf_count_t read = sf->readf_float(sound.get(), block.data(), 4096);
        if (read <= 0) break;
        if (static_cast<long long>(samples.size()) + read * info.channels > MaxSamples)
            return Fail(reason, "longer than the longest clip allowed");
        samples.insert(samples.end(), block.begin(), block.begin() + read * info.channels);
    }
    if (sf->error(sound.get()) != SF_ERR_NO_ERROR) return Fail(reason, sf->strerror(sound.get()));
    out = Samples{info.channels, info.samplerate, static_cast<int>(samples.size() / static_cast<size_t>(info.channels)),
                  0, std::move(samples)};
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string* error) {
    Samples samples;
    std::string reason;
    if (!DecodeFile(file, samples, reason)) {
        const std::string message = CannotDecode(file, reason);
        Debug::LogError(message);
        if (error) *error = message;
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(file.stem().string(), std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto& loaded = LoadedClips();
    if (auto it = loaded.find(resourcePath); it != loaded.end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    const auto file = Resources::FindFile(resourcePath, FileExtensions());
    if (file.empty()) {
        Debug::LogError("AudioClip: no sound file for the resource '" + resourcePath + "'");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    if (!MainThreadRunner::Current()) {
        clip = Decode(file);
        if (!clip) return nullptr;
    } else {
        auto decoding = std::make_shared<Decoding>();
        decoding->file = file;
        decoding->tellOn = MainThreadRunner::Current();
        clip = std::shared_ptr<AudioClip>(new AudioClip(file.stem().string(), decoding));
        Decodes().Post([decoding] {
            if (decoding->Claim()) decoding->Run();
        });
    }
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    loaded[resourcePath] = clip;
    return clip;
}

bool AudioClip::GetData(float* out, int count, int offset) const {
    const Samples& s = Ready();
    if (offset < 0 || offset > s.frames || count < 0) return false;
    std::fill(out, out + static_cast<std::ptrdiff_t>(count) * s.channels, 0.0f);
    // A streamed clip's frames before its first read as silence.
    const int from = std::max(offset, s.first);
    const int available = std::min(offset + count, s.frames) - from;
    if (available <= 0) return true;
    const auto begin = s.data.begin() + static_cast<std::ptrdiff_t>(from - s.first) * s.channels;
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(available) * s.channels,
              out + static_cast<std::ptrdiff_t>(from - offset) * s.channels);
    return true;
}

}  // namespace engine
