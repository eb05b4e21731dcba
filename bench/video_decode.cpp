// The engine's video player decoding a 720p sample (the streamed sample's 1280 × 720 variant,
// 6 s at 25 fps, read from the content folder) and drawing each picture into its texture, on the
// stepped clock at the clip's frame rate, one decoding thread. Target: well under the 40 ms a
// picture may take at 25 fps. The floor is the system's ffmpeg tool decoding the same file on
// one thread into nothing (`ffmpeg -threads 1 -i FILE -f null -`), the least any player of it
// must spend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "RatioReporter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/video/VideoPlayer.h"

namespace {

const std::string Sample = std::string(QUILLORA_SOURCE_DIR) + "/content/Video/Sample/v2/index.m3u8";
constexpr int Frames = 150;

void BM_PlayerDecodeAndDraw720p(benchmark::State& state) {
    engine::Runtime runtime;
    engine::AudioMixer::Instance().SetLogEvents(false);
    auto* object = engine::GameObject::Create("Video");
    auto* audio = object->AddComponent<engine::AudioSource>();
    auto* player = object->AddComponent<engine::video::VideoPlayer>();
    player->SetTargetAudioSource(0, audio);
    int64_t shown = 0;
    player->frameReady.Add([&](int64_t) { ++shown; });
    for (auto _ : state) {
        player->SetUrl(Sample);
        player->Stop();
        player->Play();
        while (!player->isPlaying()) runtime.Step(0.0f);
        shown = 0;
        while (player->isPlaying()) runtime.Step(1.0f / 25.0f);
        if (shown < Frames - 1) state.SkipWithError("the sample did not play to its end");
        player->SetUrl("");
    }
    bench::PerItem(state, "ns_per_frame", Frames);
}
BENCHMARK(BM_PlayerDecodeAndDraw720p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorFfmpegNullDecode720p(benchmark::State& state) {
    const std::string command = "ffmpeg -nostdin -v error -threads 1 -i '" + Sample + "' -f null - >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("the ffmpeg tool is missing (scripts/setup installs it)");
    }
    bench::PerItem(state, "ns_per_frame", Frames);
}
BENCHMARK(BM_FloorFfmpegNullDecode720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Against("720p decode and draw", "BM_PlayerDecodeAndDraw720p/real_time", "BM_FloorFfmpegNullDecode720p/real_time",
                         "ns_per_frame", "under 40 ms a picture; within 3x of ffmpeg");
    });
}
