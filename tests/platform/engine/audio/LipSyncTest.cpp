#include "engine/audio/LipSync.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::LipSync;

using LipSyncTest = engine::testing::EngineTest;

// Mono at 4800 frames a second: a window is 160 frames (80 each side).
std::shared_ptr<AudioClip> Steps(std::vector<std::pair<int, float>> parts) {
    std::vector<float> samples;
    for (const auto& [frames, value] : parts) samples.insert(samples.end(), static_cast<size_t>(frames), value);
    return AudioClip::Create("Voice", 1, 4800, std::move(samples));
}

TEST(LipSyncOpenness, TheLoudnessAroundTheFrameSetsHowFarTheMouthOpens) {
    const auto clip = Steps({{1000, 0.1f}, {1000, 0.0f}, {1000, 0.5f}});
    struct Case {
        int frame;
        float sensitivity;
        float open;
    };
    for (const Case c : {Case{500, 4.0f, 0.4f},       // steady 0.1: loudness 0.1
                         Case{1500, 4.0f, 0.0f},      // silence
                         Case{2500, 4.0f, 1.0f},      // 0.5 × 4 is clamped to fully open
                         Case{2500, 1.0f, 0.5f},
                         Case{1000, 4.0f, 0.2828f},   // half loud, half silent: √(0.01 / 2) × 4
                         Case{0, 4.0f, 0.4f},         // the window is cut at the start
                         Case{2999, 1.0f, 0.5f},      // and at the end
                         Case{3200, 4.0f, 0.0f}}) {   // past the end
        EXPECT_NEAR(LipSync::OpennessAt(*clip, c.frame, c.sensitivity), c.open, 1e-3f) << c.frame;
    }
    const auto stereo = AudioClip::Create("Stereo", 2, 4800, std::vector<float>(2000, 0.2f));
    EXPECT_NEAR(LipSync::OpennessAt(*stereo, 500, 1.0f), 0.2f, 1e-4f);
}

TEST_F(LipSyncTest, TheMouthOpensWithTheVoiceAndShutsInItsPausesAndAfterIt) {
    auto* speaker = engine::GameObject::Create("Speaker");
    auto* mouth = engine::GameObject::Create("Mouth", speaker->transform());
    auto* sync = speaker->AddComponent<LipSync>();
    sync->mouth = mouth->transform();
    sync->closedScale = 0.2f;
    Step();
    EXPECT_FALSE(mouth->activeSelf()) << "shut until it speaks";

    // 0.5 s at 0.1 (a quarter open at sensitivity 2.5), 0.5 s of silence, at the mixer's rate.
    std::vector<float> samples(24000, 0.1f);
    samples.resize(48000, 0.0f);
    sync->sensitivity = 2.5f;
    sync->SetClip(AudioClip::Create("Voice", 1, 48000, std::move(samples)));
    sync->Play();
    ASSERT_NE(speaker->GetComponent<engine::AudioSource>(), nullptr) << "it plays through a source of its own";
    RunFor(0.25f);
    EXPECT_TRUE(mouth->activeSelf());
    EXPECT_NEAR(sync->openness(), 0.25f, 1e-3f);
    EXPECT_NEAR(mouth->transform()->localScale().y, 0.2f + 0.8f * 0.25f, 1e-3f);
    RunFor(0.5f);  // in the pause
    EXPECT_FALSE(mouth->activeSelf());
    EXPECT_FLOAT_EQ(sync->openness(), 0.0f);
    RunFor(0.5f);
    EXPECT_FALSE(sync->isPlaying());
    EXPECT_FALSE(mouth->activeSelf());
}

}  // namespace
