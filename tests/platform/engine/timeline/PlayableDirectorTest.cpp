/*
 * Plays one small timeline through a PlayableDirector and checks what its playables were told. The
 * recording clips and track create behaviours that write their callbacks to a journal, which the
 * fixture points at its own list for the length of a test. Tests then count journal lines by
 * prefix and compare them with the director's time, state and stop events. Clip a spans 1.0 to 2.0
 * s and clip b 2.5 to 3.0 s, so the timeline lasts 3.0 s with a gap between the clips.
 */
#include "engine/timeline/PlayableDirector.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine::timeline {
namespace {

// What the playables of a timeline were told, in order: "<who> <call> <local time>".
std::vector<std::string>* journal = nullptr;

// A negative time means the call has none, while a local time of 0 is still written, as "0.000".
// The three fixed decimals matter, since tests look for exact lines such as "a process 1.000".
// Without a journal the call is dropped.
void Note(const std::string& who, const char* call, double time = -1) {
    if (!journal) return;
    char text[96];
    if (time >= 0) std::snprintf(text, sizeof text, "%s %s %.3f", who.c_str(), call, time);
    else std::snprintf(text, sizeof text, "%s %s", who.c_str(), call);
    journal->push_back(text);
}

class Recorder : public PlayableBehaviour {
public:
    explicit Recorder(std::string who) : _who(std::move(who)) {}
    void OnGraphStart(Playable&) override { Note(_who, "graph-start"); }
    void OnGraphStop(Playable&) override { Note(_who, "graph-stop"); }
    void OnBehaviourPlay(Playable&, const FrameInfo&) override { Note(_who, "play"); }
    void OnBehaviourPause(Playable&, const FrameInfo&) override { Note(_who, "pause"); }
    void ProcessFrame(Playable& playable, const FrameInfo&, Object* binding) override {
        Note(_who, binding ? "process" : "process-unbound", playable.GetTime());
        // Packs two weights into one number: 1 is the first clip alone at full weight, 2 the
        // second alone, 3 both, 0 neither. A playable without inputs leaves the last value as it
        // was.
        if (playable.GetInputCount() > 0) lastWeights = playable.GetInputWeight(0) + 2 * playable.GetInputWeight(1);
    }
    // Shared by all recorders and not reset between tests, so read it only after frames have run.
    static inline float lastWeights = 0;

private:
    std::string _who;
};

class RecordedClip : public PlayableAsset {
public:
    // The asset's name is also the "who" of its journal lines, and the clip search test expects it
    // as the clip's displayName.
    explicit RecordedClip(std::string who) { name = std::move(who); }
    std::unique_ptr<PlayableBehaviour> CreatePlayable() const override { return std::make_unique<Recorder>(name); }
};

class RecordedTrack : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::unique_ptr<PlayableBehaviour> CreateTrackMixer(int) const override { return std::make_unique<Recorder>("mixer"); }
};

class PlayableDirectorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &calls;
        timeline = std::make_shared<TimelineAsset>("Intro");
        track = timeline->CreateTrack<RecordedTrack>("Glue");
        track->CreateClip(std::make_shared<RecordedClip>("a"), 1.0, 1.0);
        track->CreateClip(std::make_shared<RecordedClip>("b"), 2.5, 0.5);
        target = GameObject::Create("Target");
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(timeline);
        director->SetGenericBinding(track, target->transform());
        director->stopped().Add([this](PlayableDirector*) { ++stops; });
    }
    void TearDown() override {
        // Cleared before the base class tears down, so callbacks made from then on are not
        // recorded and the pointer does not outlive the list.
        journal = nullptr;
        EngineTest::TearDown();
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

    std::vector<std::string> calls;
    std::shared_ptr<TimelineAsset> timeline;
    RecordedTrack* track = nullptr;
    GameObject* target = nullptr;
    PlayableDirector* director = nullptr;
    int stops = 0;
};

TEST_F(PlayableDirectorTest, ClipsPlayTheirSpanAndTheirEndAtAnyFrameRate) {
    for (const float fps : {30.0f, 24.0f}) {
        // The second round uses the same director again, so the lines and stops of the first must
        // go; it also shows that a finished timeline can be played anew.
        calls.clear();
        stops = 0;
        director->Play();
        EXPECT_EQ(calls.front(), "a graph-start");
        EXPECT_TRUE(director->graphValid());
        RunFor(0.9f, fps);
        EXPECT_EQ(Count("a "), 1) << "only its graph start before its time";
        RunFor(2.6f, fps);  // 3.5 s: past the end of both clips and of the timeline
        SCOPED_TRACE(fps);
        EXPECT_EQ(Count("a play"), 1);
        EXPECT_EQ(Count("a pause"), 1);
        EXPECT_EQ(Count("a process 1.000"), 1) << "its end, played once as the time passed it";
        EXPECT_EQ(Count("b process 0.500"), 1);
        // Every local time lies within the clip.
        for (const auto& call : calls)
            if (call.rfind("a process", 0) == 0) {
                // "a process " is ten characters long, so the local time starts at index 10.
                const double t = std::stod(call.substr(10));
                EXPECT_GE(t, 0.0);
                EXPECT_LE(t, 1.0);
            }
        // Running past the end stops the director without a call to Stop: one event, no valid
        // graph, and the time back at 0.
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(director->graphValid());
        EXPECT_EQ(director->time(), 0.0);
        EXPECT_EQ(calls.back(), "mixer graph-stop");
    }
}

TEST_F(PlayableDirectorTest, RootSpeedPauseAndResumeHoldTheTimeline) {
    director->Play();
    RunFor(1.5f, 60);
    const double at = director->time();
    EXPECT_NEAR(at, 1.5, 1e-3);
    EXPECT_EQ(Recorder::lastWeights, 1.0f);  // clip a active, b not
    // Speed zero holds the time but leaves the state at Playing, unlike Pause below, which tells
    // the active clip and the mixer.
    director->SetRootSpeed(0.0);
    RunFor(1.0f, 60);
    EXPECT_EQ(director->time(), at);
    EXPECT_EQ(director->state(), PlayState::Playing);
    director->SetRootSpeed(1.0);
    // Cleared before the pause so that the counts below cover only the pause and the resume, not
    // the first time clip a was entered.
    calls.clear();
    director->Pause();
    EXPECT_EQ(Count("a pause"), 1);
    EXPECT_EQ(Count("mixer pause"), 1);
    RunFor(1.0f, 60);
    EXPECT_EQ(director->time(), at);
    director->Resume();
    EXPECT_EQ(Count("mixer play"), 1);
    RunFor(0.25f, 60);
    EXPECT_NEAR(director->time(), at + 0.25, 1e-3);
    EXPECT_EQ(Count("a play"), 1);  // back in its span
}

TEST_F(PlayableDirectorTest, HoldKeepsPlayingTheEndAndLoopPlaysTheStartAgain) {
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    // Runs one second past the 3.0 s end. The time stays at 3.0, and clip b is processed again
    // each frame at its own end, local time 0.5.
    RunFor(4.0f, 60);
    EXPECT_EQ(director->time(), 3.0);
    EXPECT_EQ(stops, 0);
    EXPECT_GT(Count("b process 0.500"), 60);  // every frame it stands at its end
    director->Stop();
    EXPECT_EQ(stops, 1);
    calls.clear();
    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    // 4.5 s is one lap of 3.0 plus 1.5, which lands inside clip a again: it is entered twice, but
    // its end at 2.0 is passed only once.
    RunFor(4.5f, 60);  // round once and into a again
    EXPECT_EQ(Count("a play"), 2);
    EXPECT_EQ(Count("a process 1.000"), 1);
    EXPECT_NEAR(director->time(), 1.5, 1e-3);
    EXPECT_EQ(Count("a graph-start"), 1) << "the clip's behaviour lives as long as the graph";
}

TEST_F(PlayableDirectorTest, EvaluateAndManualTimePlayInPlace) {
    director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    director->SetTime(1.25);
    // Plays the current time at once, with no Play and no frame: 1.25 on the timeline is 0.25
    // within clip a.
    director->Evaluate();
    EXPECT_EQ(Count("a process 0.250"), 1);
    EXPECT_EQ(director->time(), 1.25);
    director->Play();
    RunFor(1.0f, 60);
    EXPECT_EQ(director->time(), 1.25);  // only SetTime moves it
    // On unscaled time the time scale does not slow it.
    director->Stop();
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    // With the scale at zero, scaled time would stand still, so the 0.5 s below can come only from
    // the unscaled clock. It is not 1.75 because Stop put the time back to 0.
    Time::SetTimeScale(0.0f);
    director->Play();
    RunFor(0.5f, 60);
    EXPECT_NEAR(director->time(), 0.5, 1e-3);
    Time::SetTimeScale(1.0f);
    // An unbound track's clips play unbound.
    director->SetGenericBinding(track, nullptr);
    // Moves the time from 0.5 to about 1.25, inside clip a, so that there is a clip to process
    // without a binding.
    RunFor(0.75f, 60);
    EXPECT_GT(Count("a process-unbound"), 0);
}

TEST_F(PlayableDirectorTest, ATimelinesClipsCanBeFoundWithoutPlayingIt) {
    std::vector<std::string> found;
    timeline->ForEachClip([&](const TrackAsset& t, const TimelineClip& clip) {
        // Tenths of a second as a whole number keep the expected text short: 2.5 becomes 25.
        found.push_back(t.name() + ":" + clip.displayName + "@" + std::to_string(static_cast<int>(clip.start * 10)));
    });
    EXPECT_EQ(found, (std::vector<std::string>{"Glue:a@10", "Glue:b@25"}));
    EXPECT_EQ(timeline->duration(), 3.0);
    // Walking the clips and reading the duration starts no graph, so no behaviour was told
    // anything.
    EXPECT_TRUE(calls.empty());
    // A director on an inactive object does not move.
    director->gameObject()->SetActive(false);
    director->Play();
    RunFor(1.0f, 60);
    EXPECT_EQ(director->time(), 0.0);
}

}  // namespace
}  // namespace engine::timeline
