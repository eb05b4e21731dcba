#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using engine::video::VideoDecoder;
using engine::video::VideoFrame;

const std::string IntroClip = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/IntroChinese.mp4";

TEST(VideoDecoderTest, TheIntroClipDecodesToEveryPictureAndItsWholeSoundTrack) {
    std::string error;
    auto decoder = VideoDecoder::Open(IntroClip, error);
    ASSERT_TRUE(decoder) << error;
    const auto& info = decoder->info();
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    EXPECT_DOUBLE_EQ(info.frameRate, 25.0);
    EXPECT_NEAR(info.length, 9.0, 1e-3);
    EXPECT_EQ(info.frameCount, 225);
    ASSERT_TRUE(info.hasAudio);

    std::vector<float> samples;
    ASSERT_TRUE(decoder->DecodeAudio(samples, error)) << error;
    EXPECT_NEAR(static_cast<double>(samples.size()) / (2.0 * VideoDecoder::AudioRate), 9.0, 0.05);
    // Silence for the first 0.8 s, then the voice.
    auto loudness = [&](double from, double to) {
        double sum = 0;
        const auto a = static_cast<size_t>(from * VideoDecoder::AudioRate) * 2;
        const auto b = static_cast<size_t>(to * VideoDecoder::AudioRate) * 2;
        for (size_t i = a; i < b; ++i) sum += samples[i] * samples[i];
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    EXPECT_LT(loudness(0.0, 0.7), 1e-3);
    EXPECT_GT(loudness(1.0, 2.5), 0.01);

    // After the sound track the pictures start again from the first, one per index.
    VideoFrame frame;
    int64_t expected = 0;
    while (decoder->NextFrame(frame, error)) {
        ASSERT_EQ(frame.index, expected);
        ASSERT_EQ(frame.rgba.size(), 640u * 360u * 4u);
        ++expected;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(expected, 225);
}

// The sound comes with the pictures, and reading on for the sound alone loses no picture: the
// pictures' packets wait for NextFrame. After a seek the sound begins at the time sought.
TEST(VideoDecoderTest, TheSoundComesAsThePicturesAreReadAndReadingAheadForItLosesNoPicture) {
    std::string error;
    auto whole = VideoDecoder::Open(IntroClip, error);
    ASSERT_TRUE(whole) << error;
    std::vector<float> track;
    ASSERT_TRUE(whole->DecodeAudio(track, error)) << error;

    auto decoder = VideoDecoder::Open(IntroClip, error);
    ASSERT_TRUE(decoder) << error;
    std::vector<float> sound;
    VideoFrame frame;
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(decoder->NextFrame(frame, error)) << error;
    decoder->TakeAudio(sound);
    EXPECT_GT(decoder->audioReach(), 0.5) << "a second of pictures brings sound along";
    EXPECT_LT(decoder->audioReach(), 3.0) << "but not the whole track";
    EXPECT_DOUBLE_EQ(decoder->audioReach(), static_cast<double>(sound.size()) / (2.0 * VideoDecoder::AudioRate));
    while (decoder->audioReach() < 6.0 && !decoder->audioEnded()) ASSERT_TRUE(decoder->ReadAhead(error)) << error;
    int64_t expected = 25;
    while (decoder->NextFrame(frame, error)) ASSERT_EQ(frame.index, expected++);
    EXPECT_EQ(error, "");
    EXPECT_EQ(expected, 225);
    EXPECT_TRUE(decoder->audioEnded());
    decoder->TakeAudio(sound);
    EXPECT_EQ(sound, track);

    ASSERT_TRUE(decoder->Seek(4.0, error)) << error;
    EXPECT_FALSE(decoder->audioEnded());
    ASSERT_TRUE(decoder->NextFrame(frame, error)) << error;
    EXPECT_EQ(frame.index, 100);
    while (decoder->audioReach() < 5.0) ASSERT_TRUE(decoder->ReadAhead(error)) << error;
    sound.clear();
    decoder->TakeAudio(sound);
    const size_t at = 4 * VideoDecoder::AudioRate * 2;
    ASSERT_LT(at + sound.size(), track.size());
    double off = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) off = std::max(off, static_cast<double>(std::abs(sound[i] - track[at + i])));
    EXPECT_LT(off, 0.05) << "the sound after the seek is the track's from 4 s";
}

TEST(VideoDecoderTest, SeekingLandsOnThePictureDueAtThatTimeAndGoesOnFromThere) {
    std::string error;
    auto decoder = VideoDecoder::Open(IntroClip, error);
    ASSERT_TRUE(decoder) << error;
    VideoFrame first;
    ASSERT_TRUE(decoder->NextFrame(first, error));
    // Frames between key frames: the seek decodes its run-up and hands over the due one.
    for (double seconds : {7.0, 3.03, 0.0, 8.999, 20.0}) {
        ASSERT_TRUE(decoder->Seek(seconds, error)) << error;
        VideoFrame frame;
        ASSERT_TRUE(decoder->NextFrame(frame, error)) << seconds;
        EXPECT_EQ(frame.index, std::min<int64_t>(static_cast<int64_t>(std::floor(seconds * 25 + 1e-6)), 224)) << seconds;
        if (seconds == 0.0) {
            EXPECT_EQ(frame.rgba, first.rgba);
        }
    }
    VideoFrame next;
    ASSERT_TRUE(decoder->Seek(7.0, error));
    ASSERT_TRUE(decoder->NextFrame(next, error));
    ASSERT_TRUE(decoder->NextFrame(next, error));
    EXPECT_EQ(next.index, 176);
}

// A stream whose pictures change size midway (as a stream variant switch does): one second at
// 64 x 48, one at 128 x 96, each red on its left half and blue on its right. Every picture comes
// at the stream's first size, the whole of it scaled: a scaler kept from the first pictures would
// read and write past the larger ones' rows.
TEST(VideoDecoderTest, PicturesThatChangeSizeMidwayAreScaledWhole) {
    std::string error;
    auto decoder = VideoDecoder::Open(std::string(QUILLORA_SOURCE_DIR) + "/tests/platform/engine/video/size-change.ts", error);
    ASSERT_TRUE(decoder) << error;
    const int width = decoder->info().width, height = decoder->info().height;
    ASSERT_EQ(width, 64);
    ASSERT_EQ(height, 48);
    VideoFrame frame;
    int pictures = 0;
    auto pixel = [&](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * width + x) * 4;
        return std::array<int, 3>{frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
    };
    while (decoder->NextFrame(frame, error)) {
        ASSERT_EQ(frame.rgba.size(), static_cast<size_t>(width) * height * 4);
        for (const int y : {4, height / 2, height - 4}) {
            const auto left = pixel(8, y), right = pixel(width - 8, y);
            EXPECT_GT(left[0], 200) << "picture " << pictures << " row " << y;
            EXPECT_LT(left[2], 60) << "picture " << pictures << " row " << y;
            EXPECT_GT(right[2], 200) << "picture " << pictures << " row " << y;
            EXPECT_LT(right[0], 60) << "picture " << pictures << " row " << y;
        }
        ++pictures;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(pictures, 20);
}

TEST(VideoDecoderTest, WhatIsNoVideoIsRefusedWithTheReason) {
    const auto dir = std::filesystem::temp_directory_path() / "video-decoder-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "notes.mp4") << "not a video at all";
    struct Case {
        std::string url;
        std::string says;
    };
    for (const Case& c : {Case{(dir / "missing.mp4").string(), "missing.mp4"}, Case{(dir / "notes.mp4").string(), "notes.mp4"},
                          Case{"", "no video address"},
                          Case{std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-ma.wav", "no video stream"}}) {
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(c.url, error)) << c.url;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
