/*
 * Cuts the silence at the joints of several recordings, appends what remains to one sample buffer
 * and makes a clip of it. An optional MP3 save then runs on its own thread, with its future kept
 * in _saving. Samples are interleaved, so cuts are moved to whole frames of the first clip's
 * channel count. Buffer, rate and channel count are members that the next call overwrites.
 */
#include "app/media/AudioCombiner.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/media/MP3Encoder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {

std::string AudioCombiner::FileName(LocalDateTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    // Hours 0 and 12 both read 12, and 15 reads 03.
    int hour = static_cast<int>(clock.hours().count()) % 12;
    if (hour == 0) hour = 12;
    char name[40];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u_%02d-%02d-%02d.mp3", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), hour,
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return name;
}

std::shared_ptr<engine::AudioClip> AudioCombiner::GetCombinedAudio(std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                                   const std::string& saveTag, bool deleteSource,
                                                                   PathCallback pathCallback) {
    _callback = std::move(pathCallback);
    _resultData.clear();
    // The first clip supplies rate, channels and name, so nothing can be joined without it; later
    // null clips are just skipped.
    if (clips.empty() || !clips.front()) return nullptr;
    _frequency = clips.front()->frequency();
    _channelCount = std::max(1, clips.front()->channels());
    const auto channels = static_cast<std::ptrdiff_t>(_channelCount);
    // Only samples above about 1.2e-7 count as sound, so faint noise is kept.
    constexpr float Step = std::numeric_limits<float>::epsilon();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue;
        const auto& values = clips[i]->data();
        const auto count = static_cast<std::ptrdiff_t>(values.size());
        const bool first = i == 0;
        const bool last = i + 1 == clips.size();
        std::ptrdiff_t c = 0;
        // e is the last index to copy. At -1 a wholly silent clip adds nothing, unless it is the
        // last one, which is then copied whole.
        std::ptrdiff_t e = last ? count - 1 : -1;
        std::ptrdiff_t firstSound = -1;
        std::ptrdiff_t lastSound = -1;
        for (std::ptrdiff_t k = 0; k < count; ++k)
            if (std::fabs(values[static_cast<std::size_t>(k)]) > Step) {
                if (firstSound < 0) firstSound = k;
                lastSound = k;
            }
        // Rounds up to the start of a frame: in stereo, a first sound at 5 gives 6. The end below
        // rounds down, so 8 gives 7 and the channels stay aligned.
        if (!first && firstSound >= 0) c = (firstSound + channels - 1) / channels * channels;
        if (!last && lastSound >= 0) {
            e = lastSound;
            while ((e + 1) % channels != 0) --e;
        }
        for (std::ptrdiff_t k = c; k <= e && k < count; ++k) _resultData.push_back(values[static_cast<std::size_t>(k)]);
    }
    auto joined = engine::AudioClip::Create(clips.front()->name(), _channelCount, _frequency, _resultData);
    if (deleteSource) clips.clear();
    if (saveTag.empty() || !_callback) return joined;
    _saveDirectory = std::filesystem::path(engine::Application::persistentDataPath()) / saveTag;
    const auto path = _saveDirectory / FileName(QLDateTime::Now());
    // The worker gets its own copy of the samples; the caller may reuse this combiner.
    _saving = std::async(std::launch::async, [data = _resultData, frequency = _frequency, channels = _channelCount, path,
                                              callback = _callback] {
        // get() waits for the encoder on this worker; the callback runs only when the save reports
        // success.
        if (MP3Encoder::Save(data, frequency, channels, path).get()) callback(path.string());
    });
    return joined;
}

}  // namespace TB::QL::Utils
