// The mixer's cost per second of sound: 32 playing sources mixed into 48 kHz stereo, in the
// blocks a 60 fps frame loop asks for. Target: under 10 ms of work per second of sound (1% of a
// core). The floor is a plain loop adding 32 ready stereo buffers into one, the least any mixer
// of 32 voices must do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int Sources = 32;
constexpr int FramesPerBlock = engine::AudioMixer::SampleRate / 60;

std::shared_ptr<engine::AudioClip> Tone(int channels, int frequency, float seconds, float hz) {
    const int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        const float v = 0.1f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(frequency));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    return engine::AudioClip::Create("Tone", channels, frequency, std::move(samples));
}

// kind 0: every clip at the mixer's rate and pitch 1; 1: every clip resampled (voice clips at
// 22,050 Hz, pitches drawn as sound effects do); 2: half of each, as a scene plays.
void BM_Mix32Sources(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    auto& mixer = engine::AudioMixer::Instance();
    mixer.SetLogEvents(false);
    auto direct = Tone(2, engine::AudioMixer::SampleRate, 2.0f, 440.0f);
    auto voice = Tone(1, 22050, 1.5f, 220.0f);
    for (int i = 0; i < Sources; ++i) {
        auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
        const bool resampled = kind == 1 || (kind == 2 && i % 2 == 1);
        source->SetClip(resampled ? voice : direct);
        if (resampled) source->SetPitch(0.8f + 0.4f * static_cast<float>(i) / Sources);
        source->SetVolume(0.5f);
        source->SetLoop(true);
        source->Play();
    }
    std::vector<float> block(static_cast<size_t>(FramesPerBlock) * engine::AudioMixer::Channels);
    for (auto _ : state) {
        // One second of sound.
        for (int b = 0; b < 60; ++b) mixer.Mix(block.data(), FramesPerBlock);
        benchmark::DoNotOptimize(block.data());
    }
    // Work per second of sound (printed with its unit, 1.5ms).
    bench::PerItem(state, "ns_per_second_of_sound", 1);
}
BENCHMARK(BM_Mix32Sources)->Arg(0)->Arg(1)->Arg(2)->ArgName("resampled")->Unit(benchmark::kMillisecond);

void BM_Floor32BufferSum(benchmark::State& state) {
    std::vector<std::vector<float>> inputs(Sources, std::vector<float>(static_cast<size_t>(FramesPerBlock) * 2, 0.05f));
    std::vector<float> block(static_cast<size_t>(FramesPerBlock) * 2);
    for (auto _ : state) {
        for (int b = 0; b < 60; ++b) {
            std::fill(block.begin(), block.end(), 0.0f);
            for (const auto& input : inputs) {
                for (size_t i = 0; i < block.size(); ++i) block[i] += 0.5f * input[i];
            }
            benchmark::DoNotOptimize(block.data());
        }
    }
    bench::PerItem(state, "ns_per_second_of_sound", 1);
}
BENCHMARK(BM_Floor32BufferSum)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        const char* floor = "BM_Floor32BufferSum";
        reporter.Against("same rate", "BM_Mix32Sources/resampled:0", floor, "ns_per_second_of_sound", "under 10 ms a second");
        reporter.Against("resampled", "BM_Mix32Sources/resampled:1", floor, "ns_per_second_of_sound", "under 10 ms a second");
        reporter.Against("half each", "BM_Mix32Sources/resampled:2", floor, "ns_per_second_of_sound", "under 10 ms a second");
    });
}
