#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/lesson/activities/TapExplainActivity.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "TBFramework/common/SoundPlayer.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

class TapExplainActivityTest : public testing::KitTest {
protected:
    // A voice record "Sounds/Infos/<name>" whose one clip lasts `seconds`.
    engine::AssetRef Voice(const std::string& name, float seconds) {
        engine::WavFile::Sound sound;
        sound.frequency = 8000;
        sound.samples.assign(static_cast<std::size_t>(seconds * 8000), 0.0f);
        WriteResource("Sounds/Clips/" + name + ".wav", engine::WavFile::Encode(sound));
        WriteResource("Sounds/Infos/" + name + ".json", R"({"audioClips": ["Sounds/Clips/)" + name + R"("]})");
        return engine::AssetRef::Resource("Sounds/Infos/" + name);
    }

    TapExplainActivity* Make(int explanations) {
        auto* root = engine::GameObject::Create("Explain");
        auto* activity = root->AddComponent<TapExplainActivity>();
        activity->introVO = Voice("Intro", 0.5f);
        activity->summaryVO = Voice("Summary", 0.4f);
        activity->pencil = engine::GameObject::Create("Pencil", root->transform());
        activity->tapchecker = Tappable("Board", {0, 0, 0})->GetComponent<Core::TapChecker>();
        activity->tapchecker->GetComponent<engine::BoxCollider2D>()->SetSize({10, 10});
        for (int i = 0; i < explanations; ++i) {
            auto* picture = engine::GameObject::Create("Picture" + std::to_string(i), root->transform());
            picture->transform()->SetPosition({-3.0f + 6.0f * i, 3, 0});
            activity->interacts.push_back({picture->transform(), Voice("Explain" + std::to_string(i), 0.3f),
                                           Voice("Answer" + std::to_string(i), 0.2f), {}});
        }
        return activity;
    }

    bool Enabled(const TapExplainActivity* a) const { return a->tapchecker->IsEnable(); }
};

// The walk: the intro's length, each picture popping up while its explanation plays, a tap only
// while it waits (earlier taps are not heard), the answer, the flight to where the picture stood
// (distance / 30 + 0.1 s), then the next; the summary's length after the last, then the finish.
TEST_F(TapExplainActivityTest, EachExplanationWaitsForATapThenFliesHomeAndTheSummaryEndsIt) {
    auto* activity = Make(2);
    activity->InitializeActivity();
    auto* picture = activity->interacts[0].visual.get();
    EXPECT_EQ(picture->localScale(), Vector3::zero());
    EXPECT_FALSE(Enabled(activity));
    int finishes = 0;
    activity->StartActivity([&](Core::IActivity*) { ++finishes; });
    EXPECT_TRUE(activity->pencil->activeSelf());
    RunFor(0.55f);
    EXPECT_FALSE(activity->pencil->activeSelf()) << "hidden after the intro";
    Tap({0, 0, 0});
    EXPECT_EQ(activity->CurrentIndex(), 0);
    RunFor(0.5f + 0.35f);
    EXPECT_TRUE(Enabled(activity)) << "waiting after popping up and explaining";
    EXPECT_GT(picture->localScale().x, 1.3f);

    Tap({0, 0, 0});
    EXPECT_FALSE(Enabled(activity));
    // 0.2 s of answer, then 4.24 units in 0.24 s.
    RunFor(0.2f + 0.3f);
    EXPECT_NEAR((picture->position() - Vector3(-3, 3, 0)).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(picture->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(activity->CurrentIndex(), 1);

    RunFor(0.5f + 0.35f);
    Tap({0, 0, 0});
    RunFor(0.2f + 0.3f);
    EXPECT_EQ(activity->CurrentIndex(), 2);
    EXPECT_EQ(finishes, 0);
    RunFor(0.45f);
    EXPECT_EQ(finishes, 1);
}

// One explanation: the summary follows its flight directly; the voice-overs were played once
// each on the activity's own player.
TEST_F(TapExplainActivityTest, WithOneExplanationTheSummaryFollowsItsFlight) {
    auto* activity = Make(1);
    activity->InitializeActivity();
    int finishes = 0;
    activity->StartActivity([&](Core::IActivity*) { ++finishes; });
    ASSERT_TRUE(RunUntil([&] { return Enabled(activity); }, 3.0f));
    Tap({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentIndex() == 1; }, 2.0f));
    ASSERT_NE(activity->VoicePlayer(), nullptr);
    EXPECT_TRUE(activity->VoicePlayer()->IsSoundPlaying("Summary"));
    ASSERT_TRUE(RunUntil([&] { return finishes == 1; }, 1.0f));
}

}  // namespace
}  // namespace TB::QL::Lesson
