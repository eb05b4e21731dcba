#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/threading/WorkerPool.h"

namespace {

using engine::AudioClip;

class AudioClipTest : public engine::testing::EngineTest {
protected:
    // A stereo sine, left and right in opposite phase, written as 16-bit WAV.
    std::filesystem::path WriteSine(const std::filesystem::path& file, int frames) {
        std::string error;
        auto writer = engine::WavFileWriter::Open(file, 48000, 2, &error);
        EXPECT_TRUE(writer) << error;
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            const float v = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 48000.0f);
            samples.push_back(v);
            samples.push_back(-v);
        }
        writer->Write(samples.data(), frames);
        EXPECT_TRUE(writer->Close());
        EXPECT_EQ(writer->framesWritten(), frames);
        return file;
    }
};

TEST_F(AudioClipTest, AWrittenWavDecodesToTheSameSignal) {
    const auto file = WriteSine(contentPath() / "Resources" / "Sine.wav", 4800);
    auto clip = AudioClip::Decode(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Sine");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->samples(), 4800);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    float frame[2];
    ASSERT_TRUE(clip->GetData(frame, 1, 27));
    const float expected = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * 27.0f / 48000.0f);
    EXPECT_NEAR(frame[0], expected, 1.0f / 32768.0f);
    EXPECT_NEAR(frame[1], -expected, 1.0f / 32768.0f);
}

TEST_F(AudioClipTest, ValuesPastFullScaleAreClippedInTheFile) {
    const auto file = contentPath() / "Loud.wav";
    auto writer = engine::WavFileWriter::Open(file, 48000, 2);
    const float loud[] = {1.7f, -2.5f};
    writer->Write(loud, 1);
    writer->Close();
    auto clip = AudioClip::Decode(file);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->data()[0], 1.0f, 1e-4f);
    EXPECT_NEAR(clip->data()[1], -1.0f, 1e-4f);
}

TEST_F(AudioClipTest, ResourcesFindTheSoundFileBesideOtherFilesOfTheSameName) {
    WriteResource("Sounds/Tap.json", "{}");
    WriteSine(contentPath() / "Resources" / "Sounds" / "Tap.wav", 480);
    auto clip = AudioClip::Load("Sounds/Tap");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 480);
    EXPECT_EQ(AudioClip::Load("Sounds/Tap"), clip) << "a loaded clip is shared, not decoded again";
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no sound file for the resource 'Sounds/Missing'"));
    EXPECT_FALSE(AudioClip::Load("../Sounds/Tap"));
}

// While a frame loop runs, Load hands the decoding to a worker: the clip reads exactly what Decode
// reads once its first reader has waited for it, and a file that turns out unreadable is told on
// the main thread, with the next frame, and plays as silence.
TEST_F(AudioClipTest, AClipLoadedWhileFramesRunIsDecodedOnAWorkerAndReadsWhatDecodeReads) {
    std::filesystem::create_directories(contentPath() / "Resources" / "Sounds");
    const auto file = WriteSine(contentPath() / "Resources" / "Sounds" / "Long.wav", 48000);
    auto clip = AudioClip::Load("Sounds/Long");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Long");
    const auto direct = AudioClip::Decode(file);
    ASSERT_TRUE(direct);
    EXPECT_EQ(clip->samples(), 48000);
    EXPECT_TRUE(clip->isDecoded());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->data(), direct->data());

    WriteResource("Sounds/Junk.ogg", "OggS but not really");
    auto junk = AudioClip::Load("Sounds/Junk");
    ASSERT_TRUE(junk) << "a file of that name is there; what it holds is known once decoded";
    EXPECT_EQ(junk->samples(), 0);
    EXPECT_FLOAT_EQ(junk->length(), 0.0f);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Junk.ogg"));
    // The worker tells it to the main thread after its reader is woken, so it may take a few frames:
    // as many as a loaded machine needs, bounded by real time rather than by a count of frames.
    const std::string told = "AudioClip: cannot decode '" + (contentPath() / "Resources" / "Sounds" / "Junk.ogg").string();
    EXPECT_TRUE(StepUntilRealTime([&] { return log().Contains(engine::LogType::Error, told); }, 20.0));
}

// A scene's sounds wait in one queue for the workers. Here every worker is busy, so none is
// reached: Load still returns at once, a clip asked for meanwhile is decoded by its reader (not
// after the clips queued before it) and reads what Decode reads, and an unreadable one is told
// on the main thread, once, as a worker's decode tells it.
TEST_F(AudioClipTest, ClipsAskedForBeforeTheWorkersReachThemDecodeWhereAskedAndReadWhatDecodeReads) {
    std::filesystem::create_directories(contentPath() / "Resources" / "Sounds");
    const std::vector<int> lengths{4800, 9600, 480};
    for (size_t i = 0; i < lengths.size(); ++i)
        WriteSine(contentPath() / "Resources" / "Sounds" / ("Batch" + std::to_string(i) + ".wav"), lengths[i]);
    WriteResource("Sounds/Broken.ogg", "OggS but not really");

    // Every worker the shared pool may start waits, so the decode queue's runner waits behind them.
    std::atomic<bool> release{false};
    std::atomic<bool> releasedByWatchdog{false};
    for (int i = 0; i < engine::WorkerPool::SharedMaxThreads; ++i)
        engine::WorkerPool::Shared().Post([&release] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    // A reader that waited for the queue would wait for ever: the watchdog ends that as a failure.
    std::thread watchdog([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!release && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!release.exchange(true)) releasedByWatchdog = true;
    });

    std::vector<std::shared_ptr<AudioClip>> clips;
    for (size_t i = 0; i < lengths.size(); ++i) clips.push_back(AudioClip::Load("Sounds/Batch" + std::to_string(i)));
    auto broken = AudioClip::Load("Sounds/Broken");
    ASSERT_TRUE(std::all_of(clips.begin(), clips.end(), [](const auto& clip) { return clip != nullptr; }));
    ASSERT_TRUE(broken);
    for (const auto& clip : clips) EXPECT_FALSE(clip->isDecoded()) << clip->name() << ": Load decoded it on the main thread";

    const auto last = AudioClip::Decode(contentPath() / "Resources" / "Sounds" / "Batch2.wav");
    ASSERT_TRUE(last);
    EXPECT_EQ(clips[2]->samples(), 480);
    EXPECT_EQ(clips[2]->data(), last->data());
    EXPECT_FALSE(clips[0]->isDecoded()) << "only the clip asked for is decoded by its reader";
    EXPECT_EQ(broken->samples(), 0);
    const std::string told = "AudioClip: cannot decode '" + (contentPath() / "Resources" / "Sounds" / "Broken.ogg").string();
    EXPECT_FALSE(log().Contains(engine::LogType::Error, told)) << "told on the main thread's queue, as a worker tells it";
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Error, told), 1);

    release = true;
    watchdog.join();
    EXPECT_FALSE(releasedByWatchdog) << "the reader waited for the busy workers";
    ASSERT_TRUE(StepUntilRealTime([&] { return clips[0]->isDecoded() && clips[1]->isDecoded(); }, 20.0));
    for (size_t i = 0; i < 2; ++i) {
        const auto direct = AudioClip::Decode(contentPath() / "Resources" / "Sounds" / ("Batch" + std::to_string(i) + ".wav"));
        ASSERT_TRUE(direct);
        EXPECT_EQ(clips[i]->samples(), lengths[i]);
        EXPECT_EQ(clips[i]->data(), direct->data());
    }
    RunFor(0.1f);
    EXPECT_EQ(log().Count(engine::LogType::Error, told), 1) << "the worker that reaches it later leaves it";
}

TEST_F(AudioClipTest, UnreadableFilesAndBadShapesAreRefusedWithTheReason) {
    const auto junk = contentPath() / "Junk.ogg";
    std::ofstream(junk, std::ios::binary) << "OggS but not really";
    std::string error;
    EXPECT_FALSE(AudioClip::Decode(junk, &error));
    EXPECT_NE(error.find("Junk.ogg"), std::string::npos) << error;
    EXPECT_FALSE(AudioClip::Decode(contentPath() / "Nothing.wav"));
    EXPECT_FALSE(AudioClip::Create("Odd", 2, 48000, {0.1f, 0.2f, 0.3f})) << "not a whole number of frames";
    EXPECT_FALSE(AudioClip::Create("Silent", 1, 0, {0.1f}));
}

}  // namespace

namespace {

TEST(ShippedSounds, EveryClipUnderContentDecodes) {
    const std::filesystem::path resources = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    std::map<std::string, int> formats;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const auto ext = entry.path().extension().string();
        const auto& known = engine::AudioClip::FileExtensions();
        if (std::find(known.begin(), known.end(), ext) == known.end()) continue;
        auto clip = engine::AudioClip::Decode(entry.path());
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_GT(clip->length(), 0.02f) << entry.path();
        EXPECT_LT(clip->length(), 10.0f) << entry.path();
        float peak = 0;
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << entry.path() << " is silent";
        EXPECT_LE(peak, 1.0f) << entry.path();
        ++formats[ext];
    }
    EXPECT_GT(formats[".wav"], 0);
    EXPECT_GT(formats[".ogg"], 0);
    EXPECT_GT(formats[".mp3"], 0);
}

}  // namespace
