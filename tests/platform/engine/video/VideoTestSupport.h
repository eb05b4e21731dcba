#pragma once

#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/LoopbackServer.h"
#include "engine/video/VideoDecoder.h"

namespace engine::testing {

inline const std::string IntroClip = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/IntroEnglish.mp4";

// The intro clip rewritten by the ffmpeg tool with `arguments` (its index first, so it streams);
// empty, with a failure added, when the tool fails.
inline std::string RemuxedIntroClip(const std::string& arguments) {
    const auto file = std::filesystem::temp_directory_path() / ("quillora-video-" + std::to_string(::getpid()) + ".mp4");
    const std::string command = "ffmpeg -loglevel error -y -i '" + IntroClip + "' " + arguments + " -movflags +faststart '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::filesystem::remove(file);
    return out.str();
}

// Serves a clip at /intro.mp4 with its second half held back until `release` (or ten seconds).
class HeldBackServer {
public:
    explicit HeldBackServer(std::string clip) : _clip(std::move(clip)), _held(_clip.size() / 2) {
        _server.server().Get("/intro.mp4", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(_clip.size(), "video/mp4", [this](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset >= _held) {
                    for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                const size_t end = offset < _held ? std::min(_held, offset + length) : offset + length;
                sink.write(_clip.data() + offset, end - offset);
                size_t before = served.load();
                while (before < end && !served.compare_exchange_weak(before, end)) {}
                return true;
            });
        });
        _server.Start();
    }
    ~HeldBackServer() {
        release = true;
        _server.Stop();
    }
    std::string Url() const { return _server.Url("/intro.mp4"); }
    size_t held() const { return _held; }

    std::atomic<bool> release{false};
    std::atomic<size_t> served{0};  // the furthest byte sent

private:
    std::string _clip;
    size_t _held;
    LoopbackServer _server;
};

// The whole sound track, decoded at once.
inline std::vector<float> WholeSoundTrack(const std::string& url) {
    std::string error;
    auto decoder = video::VideoDecoder::Open(url, error);
    std::vector<float> samples;
    if (!decoder || !decoder->DecodeAudio(samples, error)) ADD_FAILURE() << error;
    return samples;
}

// The sound energy of stereo samples [from, to) in frames.
inline double SoundEnergy(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from * 2; i < to * 2 && i < samples.size(); ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return sum;
}

// How alike two runs of samples are: 1 when one is the other scaled.
inline double Correlation(const float* a, const float* b, size_t count) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < count; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace engine::testing
