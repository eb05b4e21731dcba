#include "app/media/MP3Encoder.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/SndFileLibrary.h"
#include "engine/diagnostics/Debug.h"
#include "engine/threading/WorkerPool.h"

namespace TB::QL::Utils {

short MP3Encoder::ToPcm16(float sample) {
    return static_cast<short>(std::clamp(sample, -1.0f, 1.0f) * static_cast<float>(ScaleFactor));
}

bool MP3Encoder::Encode(std::span<const float> interleaved, int frequency, int channel, const std::filesystem::path& savePath,
                        int kbps, std::string* error) {
    const auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (frequency <= 0 || channel <= 0 || channel > 2) return fail("no MP3 for " + std::to_string(channel) + " channels at " +
                                                                   std::to_string(frequency) + " Hz");
    std::string reason;
    const auto* sf = engine::SndFileLibrary::Get(reason);
    if (!sf) return fail(reason);
    std::error_code code;
    if (savePath.has_parent_path()) std::filesystem::create_directories(savePath.parent_path(), code);
    const auto part = std::filesystem::path(savePath.string() + ".part");
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channel;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf->open(part.c_str(), SFM_WRITE, &info);
    if (!file) return fail("cannot write '" + savePath.string() + "': " + sf->strerror(nullptr));
    int mode = SF_BITRATE_MODE_AVERAGE;
    sf->command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    // The library spreads its compression level over 320..32 kbit/s.
    double level = std::clamp((320.0 - kbps) / (320.0 - 32.0), 0.0, 1.0);
    sf->command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> pcm(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), pcm.begin(),
                   [](float v) { return static_cast<float>(ToPcm16(v)) / 32768.0f; });
    const auto frames = static_cast<sf_count_t>(pcm.size() / static_cast<std::size_t>(channel));
    const bool written = sf->writef_float(file, pcm.data(), frames) == frames;
    const bool closed = sf->close(file) == 0;
    if (!written || !closed) {
        std::filesystem::remove(part, code);
        return fail("cannot write '" + savePath.string() + "'");
    }
    std::filesystem::rename(part, savePath, code);
    if (code) {
        std::filesystem::remove(part, code);
        return fail("cannot write '" + savePath.string() + "': " + code.message());
    }
    engine::Debug::Log("MP3 file has saved to " + savePath.string());
    return true;
}

std::future<bool> MP3Encoder::Save(std::vector<float> clipData, int frequency, int channel, std::filesystem::path savePath, int kbps) {
    auto promise = std::make_shared<std::promise<bool>>();
    auto done = promise->get_future();
    const bool posted = engine::WorkerPool::Shared().Post([promise, data = std::move(clipData), frequency, channel, savePath, kbps] {
        std::string error;
        const bool ok = Encode(data, frequency, channel, savePath, kbps, &error);
        if (!ok) engine::Debug::LogError("MP3Encoder: " + error);
        promise->set_value(ok);
    });
    if (!posted) promise->set_value(false);
    return done;
}

}  // namespace TB::QL::Utils
