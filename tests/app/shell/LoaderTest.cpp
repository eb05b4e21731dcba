/*
 * Runs scene loads through Loader and LoaderHelper in a test engine whose frames are stepped by
 * hand, and checks what a caller sees: the order and timing of loader events, input blocking, the
 * scenes passed through, the loading screen shown and refused requests. A typical test starts a
 * load, runs frames until Loader::IsLoading() turns false, and then compares what was recorded on
 * the way. Two records carry that history: LoaderEventRecorder keeps the loader's events with
 * their times and frames, and the fixture's loadedScenes keeps scene names in load order. State
 * that is gone by the end of a load, such as the current group or the blocker, is sampled inside
 * an event handler or while frames run.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/common/Input/TBInput.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/shell/GradeReadLoaderGroup.h"
#include "app/core/InputBlocker.h"
#include "app/shell/LoaderAnimationGroup.h"
#include "app/data/RuntimeDataManager.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/core/QLLogger.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Renderer.h"
#include "ShellTestSupport.h"
#include "TBFramework/common/SoundTestSupport.h"

using TB::QL::Common::LoaderHelper;
using TB::QL::Common::SceneName;
using TB::QL::Core::InputBlocker;
using TB::QL::Core::Loader;
using TB::QL::Core::LoaderEventType;
using TB::QL::Core::LoadingScreenType;
using TB::QL::DataManagement::BaseScene;
using ::testing::ElementsAre;

namespace {

// Unit for the tolerances below: 1/60 s, about 0.0167 s, so a margin of three frames is 0.05 s.
constexpr float Frame = 1.0f / 60.0f;

// An animation that ends `seconds` of game time after it starts.
class TimedTrigger : public TB::QL::Core::InteractBehaviourTrigger {
public:
    float seconds = 1.0f;

protected:
    // Starts the wait and returns at once; the end is reported later from the coroutine, so
    // whoever waits for this trigger waits in game time.
    void DoMyInteractLogic() override { StartCoroutine(Play()); }

private:
    engine::Routine Play() {
        co_await engine::WaitForSeconds(seconds);
        DoMyInteractFinish();
    }
};

// Adds a list of loaded scenes to the shell fixture. It covers the whole test, so a test with
// several loads either expects the joined list or clears it in between.
class LoaderTest : public TB::QL::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Subscribed after the base SetUp, so scenes loaded during that call are not in the list.
        engine::SceneManager::sceneLoaded().Add([this](engine::Scene scene, engine::LoadSceneMode) {
            loadedScenes.push_back(scene.name());
        });
    }

    // Gives an empty string when there is no loader or no group, so a wrong state shows up as a
    // failed comparison and not as a null access.
    std::string CurrentGroupName() const {
        auto* loader = Loader::Current();
        return loader && loader->currentGroup ? loader->currentGroup->gameObject()->name() : "";
    }

    std::vector<std::string> loadedScenes;
};

TEST_F(LoaderTest, ALoadBlocksInputCoversPassesThroughEmptyAndSendsTheFiveEventsInOrder) {
    TB::QL::testing::LoaderEventRecorder recorder;
    bool loadingAtFadeOutFinish = false;
    bool blockedAtFadeOutFinish = false;
    // The load is over when RunUntil returns, so whether FadeOutFinish comes before or after the
    // release has to be sampled during the event.
    recorder.onEvent = [&](LoaderEventType type) {
        if (type != LoaderEventType::FadeOutFinish) return;
        loadingAtFadeOutFinish = Loader::IsLoading();
        blockedAtFadeOutFinish = !InputBlocker::AllowTap();
    };

    ASSERT_TRUE(Loader::LoadScene({"MainHub"}));
    EXPECT_FALSE(InputBlocker::AllowTap());
    EXPECT_FALSE(InputBlocker::AllowSwap());
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    Step();

    EXPECT_THAT(recorder.Names(), ElementsAre("FadeInStart", "FadeInFinish", "SceneLoaded", "ReadyToFadeOut", "FadeOutFinish"));
    // The fade takes half a second; with one frame and a little float slack, 0.4833 to 0.5167 s
    // passes.
    EXPECT_NEAR(recorder.TimeOf(LoaderEventType::FadeInFinish) - recorder.TimeOf(LoaderEventType::FadeInStart), 0.5f,
                Frame + 1e-4f);
    // Exactly one frame lies between the two events, so this is compared in frames and not in
    // seconds.
    EXPECT_EQ(recorder.FrameOf(LoaderEventType::ReadyToFadeOut) - recorder.FrameOf(LoaderEventType::SceneLoaded), 1);
    EXPECT_NEAR(recorder.TimeOf(LoaderEventType::FadeOutFinish) - recorder.TimeOf(LoaderEventType::ReadyToFadeOut), 0.5f,
                3 * Frame);
    // The old scene is replaced by Empty first and the target is loaded after that, which gives
    // two entries for one request.
    EXPECT_THAT(loadedScenes, ElementsAre("Empty", "MainHub"));
    // Loading and blocking both still hold while FadeOutFinish is sent, so a handler of that event
    // cannot tap or start a load yet.
    EXPECT_TRUE(loadingAtFadeOutFinish);
    EXPECT_TRUE(blockedAtFadeOutFinish);

    EXPECT_TRUE(InputBlocker::AllowTap());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    // The touch kit's input comes back half a second after the loader has let go.
    EXPECT_FALSE(TBCommon::TBInput::Instance()->inputEnabled());
    // Half a second plus 0.05 s, three frames of margin for the touch input to return.
    RunFor(0.55f);
    EXPECT_TRUE(TBCommon::TBInput::Instance()->inputEnabled());
    EXPECT_EQ(Loader::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Loader(Clone)"), nullptr);
    EXPECT_EQ(Loader::LastLoadedScene(), "MainHub");
    // Empty was loaded in between but does not count as the previous scene; the one the request
    // came from does.
    EXPECT_EQ(Loader::PrevioutsLoadedScene(), "StartScene");
    ASSERT_NE(BaseScene::BaseInstance(), nullptr);
    EXPECT_EQ(BaseScene::BaseInstance()->gameObject()->name(), "MainHub");
    EXPECT_TRUE(BaseScene::BaseInstance()->ReadyForInteraction());
    EXPECT_TRUE(log().Contains("Loader: Start to load scene MainHub."));
    EXPECT_TRUE(log().Contains("Loader: loading MainHub finish."));
}

TEST_F(LoaderTest, OnlyOneLoadRunsAtATimeAndAHandlerOfFadeOutFinishIsRefused) {
    TB::QL::testing::LoaderEventRecorder recorder;
    bool refusedFromHandler = false;
    recorder.onEvent = [&](LoaderEventType type) {
        // The event is sent while IsLoading() is still true, so a follow-up load started from this
        // handler is turned down.
        if (type == LoaderEventType::FadeOutFinish) refusedFromHandler = !Loader::LoadScene({"Lesson"});
    };
    ASSERT_TRUE(Loader::LoadScene({"MainHub"}));
    EXPECT_FALSE(Loader::LoadScene({"Lesson"}));
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    // Extra time after the load, so that a refused request which was merely postponed would show
    // up in loadedScenes.
    RunFor(1.0f);
    EXPECT_TRUE(refusedFromHandler);
    EXPECT_THAT(loadedScenes, ElementsAre("Empty", "MainHub"));
    EXPECT_EQ(Loader::LastLoadedScene(), "MainHub");
}

// A caller that must act under the cover (the logout hides the parents' center's entry there) is
// called once the cover is in, while the scene being left is still there; a refused load calls
// nobody.
TEST_F(LoaderTest, TheHelperCallsBackOnceTheCoverIsInAndNeverForARefusedLoad) {
    TB::QL::testing::LoaderEventRecorder recorder;
    std::vector<std::string> heard;
    ASSERT_TRUE(LoaderHelper::LoadScene(SceneName::MainHub, [&] {
        // Puts the moment of the call into one string: the last event so far, or "?" if none was
        // sent, and the number of scenes loaded. "FadeInFinish" with 0 means the cover is in and
        // even Empty has not replaced the old scene.
        heard.push_back("covered at " + std::string(recorder.events.empty() ? "?" : TB::QL::Core::ToString(recorder.events.back())) +
                        ", scenes loaded: " + std::to_string(loadedScenes.size()));
    }));
    EXPECT_FALSE(LoaderHelper::LoadScene(SceneName::Lesson, [&] { heard.push_back("refused load called back"); }));
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    RunFor(0.5f);
    EXPECT_THAT(heard, ElementsAre("covered at FadeInFinish, scenes loaded: 0"));
    EXPECT_THAT(loadedScenes, ElementsAre("Empty", "MainHub"));
}

TEST_F(LoaderTest, AScenesNotInTheBuildIsRefusedBeforeAnythingIsCoveredOrBlocked) {
    EXPECT_FALSE(Loader::LoadScene({"NoSuchScene"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "there is no scene NoSuchScene in the build"));
    EXPECT_FALSE(Loader::IsLoading());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    // A refused name leaves the scene history as it was, and the valid load below shows that the
    // loader can still be used.
    EXPECT_EQ(Loader::LastLoadedScene(), "StartScene");
    EXPECT_TRUE(LoadAndFinish("MainHub"));
}

TEST_F(LoaderTest, TheOldSceneGivesWayToEmptyOnlyOnceTheCleanDelayHasPassed) {
    struct Case {
        float delayBeforeFadeIn;
        float delayBeforeCleanScene;
        float expectedWaitAfterCover;
    };
    // The clean delay counts from the request, not from the full cover, so the wait left is the
    // clean delay minus the fade-in delay minus the 0.5 s fade, and at least 0. For 1.0 and 3.0
    // that is 3.0 - 1.0 - 0.5 = 1.5 s; for 0.0 and 0.4 the fade has already used up the delay.
    for (const Case c : {Case{0.0f, 0.0f, 0.0f}, Case{0.0f, 0.4f, 0.0f}, Case{0.0f, 2.0f, 1.5f}, Case{1.0f, 3.0f, 1.5f}}) {
        SCOPED_TRACE(std::to_string(c.delayBeforeFadeIn) + " / " + std::to_string(c.delayBeforeCleanScene));
        TB::QL::testing::LoaderEventRecorder recorder;
        // Stays negative if Empty is not loaded, which makes the timing check fail.
        float emptyLoadedAt = -1.0f;
        // Kept as a named object because the same handler is passed to Remove at the end of the
        // pass.
        const engine::Event<engine::Scene, engine::LoadSceneMode>::Handler onLoaded(
            [&emptyLoadedAt](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == "Empty") emptyLoadedAt = engine::Time::time();
            });
        engine::SceneManager::sceneLoaded().Add(onLoaded);
        const float start = engine::Time::time();
        ASSERT_TRUE(Loader::LoadScene({"MainHub", LoadingScreenType::Normal, false, c.delayBeforeFadeIn, c.delayBeforeCleanScene}));
        ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }, 10.0f));
        // The handler refers to emptyLoadedAt of this pass, so it has to go before that variable
        // does.
        engine::SceneManager::sceneLoaded().Remove(onLoaded);
        EXPECT_NEAR(recorder.TimeOf(LoaderEventType::FadeInStart) - start, c.delayBeforeFadeIn, 2 * Frame);
        // The scene change lands at the start of the frame after the request.
        EXPECT_NEAR(emptyLoadedAt - recorder.TimeOf(LoaderEventType::FadeInFinish), c.expectedWaitAfterCover + Frame,
                    2 * Frame);
    }
}

TEST_F(LoaderTest, TheHelperChoosesTheLoadingAnimationByTargetScene) {
    using Context = TB::QL::MiniGameContext;
    struct Case {
        std::string scene;
        LoadingScreenType given;
        std::string group;
        Context context = Context::None;
    };
    // A scene the helper has no loading screen for: the type given in the request is kept, and the
    // log names StartScene as its target.
    RegisterScriptedScene("Workshop");
    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    TB::QL::QLLogger::Initialize();
    // For the scenes the helper knows, the given type gives way to its own choice: MainHub asked
    // for with LessonReview still plays the normal group, and so does MiniGame with GradeRead when
    // no context is set.
    for (const Case& c : {Case{"LessonSelect", LoadingScreenType::Normal, "LessonSelectGroup(Clone)"},
                          Case{"Book", LoadingScreenType::Normal, "GradeReadGroup(Clone)"},
                          Case{"MainHub", LoadingScreenType::LessonReview, "NormalGroup(Clone)"},
                          Case{"MiniGame", LoadingScreenType::GradeRead, "NormalGroup(Clone)"},
                          // The mini-game's loading screen follows what it is played as.
                          Case{"MiniGame", LoadingScreenType::Normal, "PracticeAfterLessonGroup(Clone)", Context::Practise},
                          Case{"MiniGame", LoadingScreenType::Normal, "LessonReviewGroup(Clone)", Context::Review},
                          Case{"Workshop", LoadingScreenType::LessonReview, "LessonReviewGroup(Clone)"}}) {
        SCOPED_TRACE(c.scene + " " + std::to_string(static_cast<int>(c.context)));
        // Has to be set before the request, since the group is already chosen when LoadScene
        // returns. This is shared state; the last case carries None, so a full run leaves it at
        // None.
        TB::QL::DataManagement::RuntimeDataManager::CurrentMiniGameContext = c.context;
        // Read before the request, because the load changes LastLoadedScene and the log line names
        // the scene being left.
        const std::string from = Loader::LastLoadedScene();
        LoaderHelper::LoadScene({c.scene, c.given});
        ASSERT_TRUE(Loader::IsLoading());
        EXPECT_EQ(CurrentGroupName(), c.group);
        EXPECT_TRUE(log().Contains("load scene from " + from + " to " + (c.scene == "Workshop" ? "StartScene" : c.scene) + "."));
        ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    }
}

TEST_F(LoaderTest, ATypeWithoutAGroupOfItsOwnPlaysTheTemplatesGroup) {
    // This template covers both ways to end up with its own group: LessonSelect has no entry in
    // the list, while GradeRead has one whose prefab is not registered. The second case also logs
    // a warning.
    engine::Resources::RegisterPrefab(Loader::TemplatePath, [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Loader", parent);
        auto* own = engine::GameObject::Create("OwnGroup", root->transform())->AddComponent<TB::QL::Core::LoaderAnimationGroup>();
        auto* loader = root->AddComponent<Loader>();
        loader->currentGroup = own;
        loader->animationGroups = {{LoadingScreenType::Normal, "LoaderGroups/Normal"},
                                   {LoadingScreenType::GradeRead, "LoaderGroups/Missing"}};
        return root;
    });
    ASSERT_TRUE(Loader::LoadScene({"MainHub", LoadingScreenType::LessonSelect}));
    EXPECT_EQ(CurrentGroupName(), "OwnGroup");
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    ASSERT_TRUE(Loader::LoadScene({"Lesson", LoadingScreenType::GradeRead}));
    EXPECT_EQ(CurrentGroupName(), "OwnGroup");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the animation group LoaderGroups/Missing is missing"));
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
}

TEST_F(LoaderTest, TheGroupsAnimationsHoldTheLoadUntilTheyHaveEnded) {
    // Registered under the path of the Normal type, so a plain request for MainHub picks up this
    // group.
    engine::Resources::RegisterPrefab("LoaderGroups/Normal", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("SlowGroup", parent);
        auto* group = go->AddComponent<TB::QL::Core::LoaderAnimationGroup>();
        auto* in = go->AddComponent<TimedTrigger>();
        in->seconds = 1.0f;
        auto* out = go->AddComponent<TimedTrigger>();
        out->seconds = 0.5f;
        group->_inAnimation = in;
        group->_outAnimation = out;
        return go;
    });
    TB::QL::testing::LoaderEventRecorder recorder;
    bool groupShownAtSceneLoaded = false;
    recorder.onEvent = [&](LoaderEventType type) {
        if (type == LoaderEventType::SceneLoaded) groupShownAtSceneLoaded = engine::GameObject::Find("SlowGroup(Clone)")->activeSelf();
    };
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    EXPECT_TRUE(groupShownAtSceneLoaded);
    // The in animation of 1.0 s starts no earlier than the full cover, and the scene must wait for
    // its end.
    EXPECT_GE(recorder.TimeOf(LoaderEventType::SceneLoaded) - recorder.TimeOf(LoaderEventType::FadeInFinish), 1.0f);
    // The out animation of 0.5 s and the cover's 0.5 s fade run one after the other, giving 1.0 s;
    // side by side they would take about half that.
    EXPECT_GE(recorder.TimeOf(LoaderEventType::FadeOutFinish) - recorder.TimeOf(LoaderEventType::ReadyToFadeOut), 1.0f);
}

TEST_F(LoaderTest, TheVoiceOverAfterTheInAnimationHoldsTheLoadForItsLongestClip) {
    engine::Resources::RegisterPrefab("LoaderGroups/Normal", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("VoiceGroup", parent);
        auto* group = go->AddComponent<TB::QL::Core::LoaderAnimationGroup>();
        auto* in = go->AddComponent<TimedTrigger>();
        in->seconds = 0.5f;
        group->_inAnimation = in;
        // The sound "Other" is longer than the chosen one, so a hold based on the wrong sound
        // would be too long. The chosen sound has clips of 1.0, 1.5 and 1.5 s, so its longest clip
        // differs from its first and from their sum of 4.0.
        auto* player = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Other", {3.0f})},
                                                      {TBCommon::testing::Info("QL_VO_Loading", {1.0f, 1.5f, 1.5f})}},
                                                     "Voice");
        player->transform()->SetParent(go->transform());
        group->soundPlayer = player;
        group->voToPlay = "QL_VO_Loading";
        return go;
    });
    TB::QL::testing::LoaderEventRecorder recorder;
    float voiceLength = 0.0f;
    bool voicePlaying = false;
    recorder.onEvent = [&](LoaderEventType type) {
        if (type != LoaderEventType::FadeInFinish) return;
        voiceLength = Loader::Current()->currentGroup->GetStartVoLength();
    };
    ASSERT_TRUE(Loader::LoadScene({"MainHub"}));
    ASSERT_TRUE(RunUntil([&] {
        auto* loader = Loader::Current();
        if (loader && loader->currentGroup && loader->currentGroup->soundPlayer) {
            // Latched, because the voice has ended by the time the load is over; one frame in
            // which it is heard is enough.
            voicePlaying = voicePlaying || loader->currentGroup->soundPlayer->IsSoundPlaying("QL_VO_Loading");
        }
        return !Loader::IsLoading();
    }));
    EXPECT_FLOAT_EQ(voiceLength, 1.5f);
    EXPECT_TRUE(voicePlaying);
    const float held = recorder.TimeOf(LoaderEventType::SceneLoaded) - recorder.TimeOf(LoaderEventType::FadeInFinish);
    // 0.5 s of animation followed by 1.5 s of voice gives 2.0 s. Playing them together would give
    // 1.5, and adding up the clips 4.5, both outside the range of 2.0 to 2.2.
    EXPECT_GE(held, 2.0f);
    EXPECT_LT(held, 2.2f);
}

TEST_F(LoaderTest, TheParentsCenterIsUnloadedForLessonContentAndLoadedAgainAfterIt) {
    TB::MyCenter::TBMyCenter center;
    center.Initialize();
    TB::MyCenter::TBMyCenter::LoadMyCenter();
    TB::QL::testing::LoaderEventRecorder recorder;
    std::vector<std::string> notes;
    // Names the loader event sent last when a note is written, which ties each note to a stage of
    // the load.
    auto last = [&recorder] { return recorder.events.empty() ? std::string("none") : recorder.Names().back(); };
    using namespace TB::Base::EventAggregator;
    const OnAllServicesDisabled::EventAction onDisabled([&] { notes.push_back("unloaded after " + last()); });
    const OnAllServicesCanEnable::EventAction onEnabled([&] { notes.push_back("loaded after " + last()); });
    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Subscribe(onDisabled);
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Subscribe(onEnabled);

    struct Case {
        std::string scene;
        std::vector<std::string> notes;
    };
    // The cases depend on their order, since each starts from the state the one before left. The
    // center is loaded at first, so MainHub changes nothing; Lesson unloads it; MiniGame finds it
    // unloaded and sends no second notice; MainHub brings it back.
    for (const Case& c : {Case{"MainHub", {}}, Case{"Lesson", {"unloaded after FadeInFinish"}}, Case{"MiniGame", {}},
                          Case{"MainHub", {"loaded after FadeInFinish"}}}) {
        SCOPED_TRACE(c.scene);
        notes.clear();
        // Without this, a notice sent before the first event of a load would be credited to the
        // last event of the load before.
        recorder.events.clear();
        ASSERT_TRUE(LoadAndFinish(c.scene));
        EXPECT_EQ(notes, c.notes);
    }
    EXPECT_TRUE(TB::MyCenter::TBMyCenter::IsLoaded());
    // Both handlers refer to locals of this test, so they are taken off before those go out of
    // scope.
    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Unsubscribe(onDisabled);
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Unsubscribe(onEnabled);
}

TEST_F(LoaderTest, ATargetThatNeverReleasesKeepsTheCoverUpUntilTheLoadGoesBack) {
    RegisterScriptedScene("Stuck");
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    // Set after MainHub has loaded, so that it is the Stuck scene which holds back its release.
    TB::QL::testing::ScriptedScene::releaseAtOnce = false;
    TB::QL::testing::LoaderEventRecorder recorder;
    ASSERT_TRUE(Loader::LoadScene({"Stuck"}));
    // Far longer than the half-second fades, so a load still running here is waiting for the
    // scene.
    RunFor(4.0f);
    EXPECT_TRUE(Loader::IsLoading());
    EXPECT_FALSE(InputBlocker::AllowTap());
    ASSERT_NE(Loader::Current(), nullptr);
    EXPECT_EQ(Loader::Current()->CoverAlpha(), 1.0f);
    EXPECT_FALSE(Loader::LoadScene({"Lesson"}));
    EXPECT_EQ(recorder.Names().back(), "ReadyToFadeOut");

    Loader::BackToPreviousScene();
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    EXPECT_EQ(Loader::LastLoadedScene(), "MainHub");
    // Both names are MainHub: the Stuck scene did load, but its request did not finish and it does
    // not appear as the previous scene.
    EXPECT_EQ(Loader::PrevioutsLoadedScene(), "MainHub");
    // On the way back MainHub follows Stuck directly, with no second pass through Empty.
    EXPECT_THAT(loadedScenes, ElementsAre("Empty", "MainHub", "Empty", "Stuck", "MainHub"));
    EXPECT_EQ(recorder.Names().back(), "FadeOutFinish");
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
}

TEST_F(LoaderTest, AnAdditiveLoadKeepsTheCurrentSceneAndUnblocksBeforeFadeOutFinish) {
    ASSERT_TRUE(LoadAndFinish("StartScene"));
    loadedScenes.clear();
    TB::QL::testing::LoaderEventRecorder recorder;
    // Starts as true so that the check fails if the event does not come.
    bool blockedAtFadeOutFinish = true;
    recorder.onEvent = [&](LoaderEventType type) {
        if (type == LoaderEventType::FadeOutFinish) blockedAtFadeOutFinish = !InputBlocker::AllowTap();
    };
    ASSERT_TRUE(Loader::LoadScene({"MainHub", LoadingScreenType::Normal, true}));
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    EXPECT_THAT(recorder.Names(), ElementsAre("FadeInStart", "FadeInFinish", "SceneLoaded", "ReadyToFadeOut", "FadeOutFinish"));
    // An additive load sends both fade-in events in the same frame; there is no half-second fade
    // before the scene loads.
    EXPECT_EQ(recorder.FrameOf(LoaderEventType::FadeInStart), recorder.FrameOf(LoaderEventType::FadeInFinish));
    // The reverse of a normal load, where input is still blocked during this event.
    EXPECT_FALSE(blockedAtFadeOutFinish);
    EXPECT_THAT(loadedScenes, ElementsAre("MainHub"));
    EXPECT_TRUE(Loader::HasScene("StartScene"));
    EXPECT_TRUE(Loader::HasScene("MainHub"));
}

TEST_F(LoaderTest, TheBookCoverSlidesIntoPlaceOnceTheBookHasLoaded) {
    float coverYAtLoad = -1.0f;
    float coverYAtFadeOut = -1.0f;
    TB::QL::testing::LoaderEventRecorder recorder;
    recorder.onEvent = [&](LoaderEventType type) {
        // Looked up again at each event, while the loader exists. A failed ASSERT in here leaves
        // just this handler, and the test body goes on.
        auto* group = dynamic_cast<TB::QL::Core::GradeReadLoaderGroup*>(Loader::Current()->currentGroup.get());
        ASSERT_NE(group, nullptr);
        const float y = group->BookCover()->transform()->localPosition().y;
        if (type == LoaderEventType::SceneLoaded) coverYAtLoad = y;
        if (type == LoaderEventType::FadeOutFinish) coverYAtFadeOut = y;
    };
    LoaderHelper::LoadScene(SceneName::Book);
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    // The cover is still below its resting place when the book scene has loaded and sits at
    // exactly 0 when the fade-out ends.
    EXPECT_LT(coverYAtLoad, 0.0f);
    EXPECT_EQ(coverYAtFadeOut, 0.0f);
}

TEST_F(LoaderTest, ALoaderDestroyedDuringItsLoadGivesBackItsBlockerAndLetsTheNextLoadIn) {
    ASSERT_TRUE(Loader::LoadScene({"MainHub"}));
    // 0.2 s is inside the half-second fade-in, so the loader is destroyed before the scene change
    // and while it holds its blocker.
    RunFor(0.2f);
    engine::Destroy(Loader::Current()->gameObject());
    Step();
    EXPECT_FALSE(Loader::IsLoading());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Loader: destroyed before loading MainHub had finished."));
    // A complete load afterwards shows that no loading state was left behind to refuse it.
    EXPECT_TRUE(LoadAndFinish("Lesson"));
}

}  // namespace
