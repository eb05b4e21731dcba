/*
 * Checks WAV encoding and decoding on byte strings in memory, with no file on disk. One test sends
 * a sound through the encoder and back; the others build RIFF bytes by hand, so the decoder also
 * meets sample formats, extra chunks and damaged headers chosen by the test. Refusals are checked
 * by a part of their message.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using engine::WavFile;

// RIFF numbers are little-endian, lowest byte first: Le16(0x4000) gives the bytes 00 40.
std::string Le32(std::uint32_t v) { return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)}; }
std::string Le16(std::uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }

// Writes its arguments into the header unchecked, so the tests can ask for 0 channels or 12 bits.
// `extra` goes between the format and data chunks and must bring its own header, size and padding.
std::string File(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const std::string& data,
                 const std::string& extra = {}) {
    std::string fmt = "fmt " + Le32(16) + Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                      Le16(static_cast<std::uint16_t>(channels * bits / 8)) + Le16(bits);
    std::string body = "WAVE" + fmt + extra + "data" + Le32(static_cast<std::uint32_t>(data.size())) + data;
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WavFileTest, WhatIsEncodedDecodesToTheSameSamplesWithinTheSixteenBitStep) {
    WavFile::Sound sound;
    sound.channels = 2;
    sound.frequency = 22050;
    sound.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 2.0f, -3.0f};
    WavFile::Sound back;
    std::string error;
    ASSERT_TRUE(WavFile::Decode(WavFile::Encode(sound), back, &error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.frequency, 22050);
    ASSERT_EQ(back.samples.size(), sound.samples.size());
    // The last two inputs, 2 and -3, lie past full scale and come back as 1 and -1.
    const float clipped[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 1.0f, -1.0f};
    for (std::size_t i = 0; i < back.samples.size(); ++i) EXPECT_NEAR(back.samples[i], clipped[i], 1.0f / 16000) << i;
    EXPECT_EQ(back.Mono().size(), 4u);
    // Mono averages the channels of a frame: (0 + 0.5) / 2 = 0.25.
    EXPECT_NEAR(back.Mono()[0], 0.25f, 1e-3f);
}

TEST(WavFileTest, ReadsEachSampleFormatAndSkipsOtherChunks) {
    struct Case {
        const char* name;
        std::uint16_t format;
        std::uint16_t bits;
        std::string data;
        float first;
    };
    const float half = 0.5f;
    std::string floatBytes(4, '\0');
    std::memcpy(floatBytes.data(), &half, 4);
    // 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5. The wider integers
    // are signed: 0xC000 is -16384, and -16384 / 32768 = -0.5.
    const Case cases[] = {
        {"8-bit", 1, 8, std::string(1, char(192)), 0.5f},
        {"16-bit", 1, 16, Le16(0xC000), -0.5f},
        {"24-bit", 1, 24, std::string{char(0), char(0), char(0x40)}, 0.5f},
        {"32-bit", 1, 32, Le32(0xC0000000u), -0.5f},
        {"float", 3, 32, floatBytes, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavFile::Sound sound;
        std::string error;
        // The LIST chunk has an odd size, 3, so a padding byte follows it. A decoder that skipped
        // only three bytes would miss the start of the data chunk.
        ASSERT_TRUE(WavFile::Decode(File(c.format, 1, 16000, c.bits, c.data, "LIST" + Le32(3) + "abc" + std::string(1, '\0')),
                                    sound, &error))
            << error;
        ASSERT_EQ(sound.samples.size(), 1u);
        EXPECT_NEAR(sound.samples[0], c.first, 1e-4f);
    }
}

TEST(WavFileTest, RefusesWhatIsNotAReadableFileAndSaysWhy) {
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not a RIFF/WAVE file"},
        {"RIFF" + Le32(4) + "AVI ", "not a RIFF/WAVE file"},
        {File(2, 1, 16000, 16, Le16(0)), "is not PCM or float"},
        {File(1, 0, 16000, 16, Le16(0)), "0 channels"},
        {File(1, 9, 16000, 16, Le16(0)), "9 channels"},
        {File(1, 1, 50, 16, Le16(0)), "out of range"},
        {File(1, 1, 16000, 12, Le16(0)), "12-bit"},
        {File(3, 1, 16000, 16, Le16(0)), "16-bit"},
        {"RIFF" + Le32(12) + "WAVEdata" + Le32(0), "data before the format chunk"},
        {"RIFF" + Le32(12) + "WAVEfmt " + Le32(200) + "xx", "runs past the end"},
        {"RIFF" + Le32(4) + "WAVE", "no format chunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        WavFile::Sound sound;
        // A marker that shows whether a failed decode wrote to its output.
        sound.frequency = 1234;
        std::string error;
        EXPECT_FALSE(WavFile::Decode(c.bytes, sound, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(sound.frequency, 1234) << "a refused file leaves the sound as it was";
    }
}

TEST(WavFileTest, AHeaderThatClaimsMoreDataThanThereIsReadsWhatIsThere) {
    // Five data bytes: two 16-bit frames and one stray byte. The data size sits at byte 40, after
    // 12 bytes of RIFF header, 24 of format chunk and the 4 letters of "data".
    std::string file = File(1, 1, 16000, 16, Le16(0x4000) + Le16(0x4000) + "x");
    // The data size as a recorder that stopped early leaves it.
    file.replace(40, 4, Le32(0x7FFFFFF0u));
    WavFile::Sound sound;
    std::string error;
    ASSERT_TRUE(WavFile::Decode(file, sound, &error)) << error;
    EXPECT_EQ(sound.samples.size(), 2u) << "whole frames only";
}

}  // namespace
