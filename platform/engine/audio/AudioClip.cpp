#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/audio/SndFileLibrary.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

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

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

struct SndFileCloser {
    const SndFileLibrary* sf;
    void operator()(SNDFILE* file) const { sf->close(file); }
};

}  // namespace

const std::vector<std::string>& AudioClip::FileExtensions() {
    static const std::vector<std::string> extensions{".wav", ".ogg", ".mp3"};
    return extensions;
}

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, std::vector<float> data)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _frames(frames), _data(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
    if (channels < 1 || channels > MaxChannels || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0 ||
        static_cast<long long>(samples.size()) > MaxSamples) {
        Debug::LogError("AudioClip: cannot make the clip '" + name + "' from " + std::to_string(samples.size()) +
                        " samples in " + std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    const int frames = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, frames, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string* error) {
    std::string reason;
    auto decode = [&]() -> std::shared_ptr<AudioClip> {
        const SndFileLibrary* sf = SndFileLibrary::Get(reason);
        if (!sf) return nullptr;
        SF_INFO info;
        std::memset(&info, 0, sizeof info);
        std::unique_ptr<SNDFILE, SndFileCloser> sound(sf->open(file.c_str(), SFM_READ, &info), SndFileCloser{sf});
        if (!sound) {
            Fail(&reason, sf->strerror(nullptr));
            return nullptr;
        }
        if (info.channels < 1 || info.channels > MaxChannels || info.samplerate <= 0) {
            Fail(&reason, std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) + " Hz");
            return nullptr;
        }
        // MP3 frame counts are estimates, so read in blocks until the decoder runs dry.
        std::vector<float> samples;
        if (info.frames > 0 && info.frames * info.channels <= MaxSamples) {
            samples.reserve(static_cast<size_t>(info.frames * info.channels));
        }
        std::vector<float> block(static_cast<size_t>(4096 * info.channels));
        for (;;) {
            const sf_count_t read = sf->readf_float(sound.get(), block.data(), 4096);
            if (read <= 0) break;
            if (static_cast<long long>(samples.size()) + read * info.channels > MaxSamples) {
                Fail(&reason, "longer than the longest clip allowed");
                return nullptr;
            }
            samples.insert(samples.end(), block.begin(), block.begin() + read * info.channels);
        }
        if (sf->error(sound.get()) != SF_ERR_NO_ERROR) {
            Fail(&reason, sf->strerror(sound.get()));
            return nullptr;
        }
        return Create(file.stem().string(), info.channels, info.samplerate, std::move(samples));
    };
    auto clip = decode();
    if (!clip) {
        const std::string message = "AudioClip: cannot decode '" + file.string() + "': " + reason;
        Debug::LogError(message);
        if (error) *error = message;
    }
    return clip;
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
    auto clip = Decode(file);
    if (!clip) return nullptr;
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    loaded[resourcePath] = clip;
    return clip;
}

bool AudioClip::GetData(float* out, int count, int offset) const {
    if (offset < 0 || offset > _frames || count < 0) return false;
    const int available = std::min(count, _frames - offset);
    const auto begin = _data.begin() + static_cast<std::ptrdiff_t>(offset) * _channels;
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(available) * _channels, out);
    std::fill(out + static_cast<std::ptrdiff_t>(available) * _channels, out + static_cast<std::ptrdiff_t>(count) * _channels,
              0.0f);
    return true;
}

}  // namespace engine
