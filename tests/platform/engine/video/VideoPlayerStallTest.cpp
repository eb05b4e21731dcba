#include <gtest/gtest.h>

#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/video/VideoPlayer.h"

namespace {

const std::string Clip = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/IntroEnglish.mp4";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// On the real-time clock a picture the decoder has not made yet stalls playback (the media time
// stands still) instead of holding the frame; the clip's second half is held back to make the
// decoder late.
TEST(VideoPlayerStallTest, ALateHalfOfTheClipStallsPlaybackAndItsArrivalResumesIt) {
    // Without its sound: the sound track is read whole while preparing, and only the pictures are
    // to be late here.
    const auto pictures = std::filesystem::temp_directory_path() / ("quillora-stall-" + std::to_string(::getpid()) + ".mp4");
    const std::string command = "ffmpeg -loglevel error -y -i '" + Clip + "' -an -c copy -movflags +faststart '" + pictures.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string clip = FileText(pictures.string());
    std::filesystem::remove(pictures);
    ASSERT_GT(clip.size(), 1000u);
    std::atomic<bool> release{false};
    engine::testing::LoopbackServer server;
    const size_t held = clip.size() / 2;
    server.server().Get("/intro.mp4", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(clip.size(), "video/mp4", [&](size_t offset, size_t length, httplib::DataSink& sink) {
            if (offset >= held) {
                for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            const size_t end = offset < held ? std::min(held, offset + length) : offset + length;
            sink.write(clip.data() + offset, end - offset);
            return true;
        });
    });
    server.Start();
    {
        engine::RuntimeOptions options;
        options.realTimeClock = true;
        engine::Runtime runtime(options);
        auto* player = engine::GameObject::Create("Video")->AddComponent<engine::video::VideoPlayer>();
        int stalls = 0;
        int resumes = 0;
        player->stalled.Add([&] { ++stalls; });
        player->unstalled.Add([&] { ++resumes; });
        player->SetUrl(server.Url("/intro.mp4"));
        player->Prepare();
        const auto stepUntil = [&](const std::function<bool()>& done, int frames) {
            for (int i = 0; i < frames && !done(); ++i) {
                runtime.Step(1.0f / 25.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return done();
        };
        ASSERT_TRUE(stepUntil([&] { return player->isPrepared(); }, 2000));
        player->Play();
        // A loaded machine may stall it early as well; the held half stalls it for good.
        ASSERT_TRUE(stepUntil([&] { return player->isStalled() && player->time() > 2.0; }, 1000)) << "the first half runs out";
        EXPECT_GE(stalls, 1);
        const double stalledAt = player->time();
        EXPECT_LT(stalledAt, 8.0);
        for (int i = 0; i < 10; ++i) runtime.Step(1.0f / 25.0f);
        EXPECT_DOUBLE_EQ(player->time(), stalledAt) << "the media time waits";
        release = true;
        ASSERT_TRUE(stepUntil([&] { return !player->isStalled(); }, 1000));
        EXPECT_EQ(resumes, stalls);
        EXPECT_FALSE(player->isStalled());
        EXPECT_TRUE(stepUntil([&] { return player->time() > stalledAt + 1.0; }, 500)) << "and then goes on";
        EXPECT_GT(player->frame(), static_cast<int64_t>(stalledAt * 25.0) + 20) << "with new pictures";
    }
    release = true;
    server.Stop();
    engine::StaticState::ResetAll();
}

}  // namespace
