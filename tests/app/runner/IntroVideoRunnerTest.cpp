#include <gtest/gtest.h>

#include <cmath>

#include "RunnerFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// With --intro-video the shipped intro clip plays headless on the stepped clock: its picture is
// on the screen and its spoken welcome in the run's sound.
TEST_F(QuilloraRunnerTest, TheIntroVideoShowsOnTheScreenAndIsHeardInTheRunsSound) {
    const auto shot = root / "intro.png";
    const auto wav = root / "intro.wav";
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", (root / "data").string(), "--stepped-clock", "--headless",
                                                  "--intro-video", "--seconds", "3", "--screenshot", "30:" + shot.string(),
                                                  "--audio-out", wav.string()},
                                                 err);
    EXPECT_NE(log.find("Audio: started 'IntroChinese.mp4' on 'TBStarterVideoPlayer'"), std::string::npos) << log;
    EXPECT_EQ(log.find("Displaying static logo"), std::string::npos);

    std::string bytes;
    ASSERT_TRUE(engine::FileReader::Read(shot, bytes));
    engine::Texture2D screen;
    ASSERT_TRUE(screen.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    // The clip's blue sky near the top left, where the logo intro is white (both dimmed by the
    // offline run's connection popup: the logo's grey would keep its channels equal).
    const auto sky = screen.GetPixel(100, screen.height() - 60);
    EXPECT_GT(sky.b, sky.r + 10) << "r " << int(sky.r) << " g " << int(sky.g) << " b " << int(sky.b);

    auto sound = engine::AudioClip::Decode(wav);
    ASSERT_TRUE(sound);
    const auto& samples = sound->data();
    double sum = 0;
    const size_t from = static_cast<size_t>(1.2 * 48000) * 2, to = static_cast<size_t>(2.5 * 48000) * 2;
    for (size_t i = from; i < to && i < samples.size(); ++i) sum += samples[i] * samples[i];
    EXPECT_GT(std::sqrt(sum / static_cast<double>(to - from)), 0.01) << "the welcome is heard";
}

}  // namespace
