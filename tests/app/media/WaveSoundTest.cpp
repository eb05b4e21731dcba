/*
 * Builds WAV files byte by byte and checks how they are read, analysed and compared. Small helpers
 * write little-endian numbers, a header with its chunks and sine tones; the header test reads them
 * from memory, while the fixture writes them to the data folder, because the analysis works on a
 * path and leaves its side files next to the sound. A sound has to be loaded, or its analysis
 * waited for, before it is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/media/WaveSound.h"
#include "engine/testing/EngineTest.h"

namespace SoundComparer::WaveUtils {
namespace {

// Lowest byte first, as RIFF wants it: 16000 is 0x3E80 and goes out as 80 3E 00 00.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV file's bytes; `extra` chunks go between the format and the data.
std::string Wav(int bits, const std::vector<int>& values, const std::string& extra = {}, uint32_t formatSize = 16) {
    std::string data;
    for (const int v : values) {
        if (bits == 8) data.push_back(static_cast<char>(v));
        else Put16(data, static_cast<uint16_t>(v));
    }
    std::string out = "RIFF";
    // The RIFF size stays 0, so the cases that must succeed also show that the reader does not
    // depend on it.
    Put32(out, 0);
    out += "WAVEfmt ";
    Put32(out, formatSize);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, 16000);
    Put32(out, 16000 * bits / 8);
    Put16(out, static_cast<uint16_t>(bits / 8));
    Put16(out, static_cast<uint16_t>(bits));
    // Only a longer format chunk is filled up. With a formatSize of 15 the usual 16 bytes are
    // still written, and just the stated size is too small.
    if (formatSize > 16) out += std::string(formatSize - 16, '\0');
    out += extra + "data";
    Put32(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

std::vector<int> Tone(int count, double hz, int amplitude = 12000) {
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = static_cast<int>(amplitude * std::sin(2 * 3.14159265 * hz * i / 16000));
    return values;
}

class WaveSoundTest : public engine::testing::EngineTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = dataPath() / name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST(WaveSoundHeaderTest, ReadsTheFormatAndRefusesWhatIsNotAWave) {
    std::string list = "LIST";
    // The size counts the five letters without the padding byte, so a reader has to skip six bytes
    // to land on "data".
    Put32(list, 5);
    list += "abcde";
    list.push_back('\0');  // padded to even
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    };
    // The last case is cut at 36 bytes: 12 for the RIFF head, 8 for the format chunk's name and
    // size and 16 for its content. It ends just where "data" would begin.
    const Case cases[] = {
        {"plain", Wav(16, {1, 2}), true},
        {"a chunk before the data is skipped by its size", Wav(16, {1}, list), true},
        {"a longer format chunk", Wav(8, {1}, {}, 18), true},
        {"not WAVE", "RIFF\0\0\0\0WAVXfmt ", false},
        {"a format chunk shorter than 16 bytes", Wav(16, {1}, {}, 15), false},
        {"no data chunk", Wav(16, {}).substr(0, 36), false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        std::string error;
        const auto format = WaveSound::ReadHeader(in, &error);
        EXPECT_EQ(format.has_value(), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(error, "Invalid file format") << c.name;
        }
    }
    EXPECT_EQ(WaveSound::FrameCount(25600, 512), 10);
    // One value past ten full frames opens an eleventh, so the count rounds up.
    EXPECT_EQ(WaveSound::FrameCount(25601, 512), 11);
}

TEST_F(WaveSoundTest, AnAnalysedSoundComparesWithItselfAsAHundredAndAnotherLower) {
    const auto a = Write("a.wav", Wav(16, Tone(40000, 800)));
    const auto b = Write("b.wav", Wav(16, Tone(40000, 2500)));
    WaveSound first(a);
    WaveSound same(a);
    WaveSound other(b);
    ASSERT_TRUE(first.LoadWav());
    same.ReadWavFile();
    ASSERT_TRUE(same.WaitForAnalysis());
    ASSERT_TRUE(other.LoadWav());
    // 39999 / 2560 is about 15.6, which rounds up to 16 frames.
    EXPECT_EQ(first.NbFrame(), 16) << "40000 values less the one read at the start, 2560 a frame";

    // The side file: at most 255 values a frame, each frame ended by the terminator.
    std::ifstream side(a.string() + WaveSound::SideFileSuffix, std::ios::binary);
    int frames = 0;
    int run = 0;
    int longest = 0;
    char bytes[2];
    while (side.read(bytes, 2)) {
        // Both bytes pass through uint8_t first; a negative char would otherwise spread its sign
        // over the high byte.
        const auto v = static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
        if (v == WaveSound::Terminator) {
            ++frames;
            // The longest run is taken only at a terminator, so values after the last one would
            // not count as a frame.
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
            EXPECT_LE(v, 0) << "decibels at or below the frame's top";
        }
    }
    EXPECT_EQ(frames, first.NbFrame());
    EXPECT_EQ(longest, 255);

    EXPECT_FLOAT_EQ(first.Compare(same), 100.0f);
    EXPECT_TRUE(first.MissData().empty());
    EXPECT_LT(first.Compare(other), 50.0f);
    EXPECT_FALSE(first.MissData().empty());
    EXPECT_TRUE(std::filesystem::exists(b.string() + WaveSound::TextFileSuffix));
}

TEST_F(WaveSoundTest, OnlyEightAndSixteenBitSoundsAreAnalysed) {
    std::string wav = Wav(16, Tone(100, 440));
    // Byte 34 is the low byte of the bits per sample, 14 bytes into the format content that starts
    // at 20. The high byte is already 0, so the field reads 24.
    wav[34] = 24;  // bits per sample
    WaveSound sound(Write("c.wav", wav));
    std::string error;
    EXPECT_FALSE(sound.LoadWav(0, &error));
    EXPECT_NE(error.find("The sound has 24 bits per sample."), std::string::npos);
    WaveSound eight(Write("d.wav", Wav(8, std::vector<int>(6000, 200))));
    const auto frames = eight.LoadWav(1);
    ASSERT_TRUE(frames);
    ASSERT_FALSE(frames->empty());
    // Eight-bit samples are unsigned around 128 and are scaled to the 16-bit range: 200 becomes 72
    // * 256 = 18432.
    EXPECT_FLOAT_EQ(frames->front().front(), (200 - 128) * 256.0f);
}

}  // namespace
}  // namespace SoundComparer::WaveUtils
