#include "RunnerFixture.h"

namespace {

using quillora_runner_test::Loudness;
using quillora_runner_test::QuilloraRunnerTest;
using quillora_runner_test::StartedAt;

// A parent opens the parents' center past the gate, opens the game settings from it and switches
// the music off: the hub's music stops in the same run's mixed sound, the switch is kept in the
// preferences, closing the settings brings the center back, and the next start stays silent.
// (Offline: each run first answers the connection popup with Play Offline.)
TEST_F(QuilloraRunnerTest, TheCentersMusicSwitchSilencesTheMusicNowAndAtTheNextStart) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    const auto run = [&](const std::string& wav, std::vector<std::string> extra) {
        std::vector<std::string> args{"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(),
                                      "--stepped-clock", "--seconds", "16", "--audio-out", wav};
        args.insert(args.end(), extra.begin(), extra.end());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        engine::StaticState::ResetAll();
        return std::pair{::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
    };
    const auto first = (data / "first.wav").string();
    const auto [out, err] = run(first, {"--dialog-answer", "no,parent", "--ui-click",
                                        "MyCenterButton,TBGameSettingsButton,MusicButton,Screen/CloseButton"});
    ASSERT_NE(out.find("tapping TBGameSettingsOverlay_Landscape(Clone)/Canvas/Screen/CloseButton"), std::string::npos) << out;
    ExpectInOrder(err, {"TBMyCenter: My center opened.", "TBGameSettings OnModuleScreenGrantedEvent",
                        "GameSettings_BGM_Toggle with parameters: {\"State\":\"Off\"}", "Module with a key TBMyCenter is  on screen."});
    auto sound = engine::AudioClip::Decode(first);
    ASSERT_TRUE(sound);
    const double music = StartedAt(err, "BGM_MainHub");
    ASSERT_GT(music, 0.0) << err;
    EXPECT_GT(Loudness(*sound, music + 0.5, music + 1.5), 0.01) << "the music plays before the switch";
    EXPECT_LT(Loudness(*sound, 14.5, 16.0), 1e-4) << "and not after it";
    std::ifstream prefs(data / "PlayerPrefs.json");
    const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("\"TBGameSettings_Music\""), std::string::npos) << stored;

    const auto second = (data / "second.wav").string();
    const auto [out2, err2] = run(second, {"--ui-click", "StartButton", "--dialog-answer", "no,no"});
    auto again = engine::AudioClip::Decode(second);
    ASSERT_TRUE(again);
    const double music2 = StartedAt(err2, "BGM_MainHub");
    ASSERT_GT(music2, 0.0) << err2;
    EXPECT_LT(Loudness(*again, music2 + 1.5, music2 + 2.5), 1e-4) << "the switch is remembered";
}

}  // namespace
