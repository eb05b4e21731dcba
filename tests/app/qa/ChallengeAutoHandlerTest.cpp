/*
 * Checks which routine the auto handler picks for a lesson or challenge activity, how it spends
 * the replay flag and how it answers a tap question. Activities are made on bare game objects and
 * given to HandlerName, which tells the choice alone, and to Dispatch, which returns the routine
 * to run as a coroutine. The first two tests look at the returned value and the flags without
 * running the routine; the last one runs it on a started activity and records the answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../lesson/KitFixture.h"
#include "app/activities/Activity.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeConnectWordsActivity.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChallengeSentenceActivity.h"
#include "app/lesson/challenge/ReviewTimeActivity.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "engine/core/GameObject.h"

namespace {

using TB::QL::ContentTester::HandlerFlags;
using TB::QL::ContentTester::LessonActivityAutoHandler;
namespace Lesson = TB::QL::Lesson;
namespace Challenge = TB::QL::Lesson::Challenge;

class ChallengeAutoHandlerTest : public Lesson::testing::KitTest {
protected:
    // Returns a borrowed pointer: the component belongs to its new object, which stays in the
    // world after the test lets go of the pointer.
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Sets correct and adds the object to the activity's list, so it is to be called before
    // InitializeActivity.
    Lesson::GeneralTapObject* TapObject(Lesson::GeneralTapActivity* activity, const std::string& name, engine::Vector3 at, bool correct) {
        auto* object = Tappable(name, at)->AddComponent<Lesson::GeneralTapObject>();
        object->correct = correct;
        activity->tapObjects.push_back(object);
        return object;
    }
};

// The first family an activity is or derives from wins: connect cards are attach activities, and
// the challenge's own questions are played by the families they derive from.
TEST_F(ChallengeAutoHandlerTest, EachActivityGoesToTheFirstFamilyItIs) {
    // Factories rather than instances, so an activity is made only when its turn comes. The first
    // row guards the order of the checks: were the attach family tried before connect cards, it
    // would give AutoFinishGeneralDrag. ChallengeConnectWordsActivity does go to the drag routine,
    // whatever its name suggests.
    const std::vector<std::pair<std::function<TB::QL::Core::Activity*()>, std::string>> cases = {
        {[this] { return Make<Lesson::ConnectCardsActivity>("ConnectCards"); }, "AutoFinishConnectWords"},
        {[this] { return Make<Lesson::GeneralAttachActivity>("Attach"); }, "AutoFinishGeneralDrag"},
        {[this] { return Make<Challenge::ChallengeConnectWordsActivity>("ChallengeConnect"); }, "AutoFinishGeneralDrag"},
        {[this] { return Make<Challenge::ChallengeSentenceActivity>("ChallengeSentence"); }, "AutoFinishGeneralDrag"},
        {[this] { return Make<Lesson::GeneralTapActivity>("Tap"); }, "AutoFinishGeneralTap"},
        {[this] { return Make<Challenge::ReviewTimeActivity>("ReviewTime"); }, "AutoFinishReviewTime"},
        {[this] { return Make<Challenge::ChallengeActivity>("Challenge"); }, "AutoFinishChallenge"},
        {[this] { return Make<Challenge::ChallengeEndingSection>("Ending"); }, "AutoFinishChallengeEndingSection"},
    };
    for (const auto& [make, name] : cases) {
        TB::QL::Core::Activity* activity = make();
        // The name and the routine are checked apart, so a family that has a name but yields no
        // routine fails too.
        EXPECT_EQ(LessonActivityAutoHandler::HandlerName(activity), name) << activity->gameObject()->name();
        HandlerFlags flags;
        EXPECT_TRUE(LessonActivityAutoHandler::Dispatch(activity, flags)) << activity->gameObject()->name();
    }
}

// Only the ending takes the replay flag: the controller then answers the replayed challenge
// rightly and its ending exits.
TEST_F(ChallengeAutoHandlerTest, OnlyTheEndingSpendsTheReplayFlag) {
    HandlerFlags tap{true, true};
    EXPECT_TRUE(LessonActivityAutoHandler::Dispatch(Make<Lesson::GeneralTapActivity>("Tap"), tap));
    EXPECT_FALSE(tap.replayConsumed);
    HandlerFlags challenge{true, true};
    EXPECT_TRUE(LessonActivityAutoHandler::Dispatch(Make<Challenge::ChallengeActivity>("Challenge"), challenge));
    EXPECT_FALSE(challenge.replayConsumed);
    HandlerFlags ending{true, true};
    EXPECT_TRUE(LessonActivityAutoHandler::Dispatch(Make<Challenge::ChallengeEndingSection>("Ending"), ending));
    // Read straight after Dispatch with the routine never run, so the flag has to be spent within
    // the call itself.
    EXPECT_TRUE(ending.replayConsumed);
    // Default flags, to show that the ending marks the replay as consumed even when no replay was
    // asked for.
    HandlerFlags plain;
    EXPECT_TRUE(LessonActivityAutoHandler::Dispatch(Make<Challenge::ChallengeEndingSection>("Ending2"), plain));
    EXPECT_TRUE(plain.replayConsumed) << "spent whatever its value";
}

// A Once tap activity with the only-wrong flag gets one wrong answer and no right one; without
// it, the right one.
TEST_F(ChallengeAutoHandlerTest, AOnceActivityWithOnlyWrongGetsAWrongAnswerOnly) {
    for (const bool onlyWrong : {true, false}) {
        auto* activity = Make<Lesson::GeneralTapActivity>(onlyWrong ? "OnlyWrong" : "Plain");
        activity->playType = Lesson::InteractPlayType::Once;
        activity->playReward = false;
        std::vector<std::string> answers;
        // The callback writes into this pass's vector by reference, so the answer has to arrive
        // within the RunFor below, while the vector is still in scope.
        activity->SetChallengeCallback([&answers](const TB::QL::Character&, bool right) { answers.push_back(right ? "right" : "wrong"); },
                                       [](bool) {});
        // Each pass on a row of its own: the first pass's objects stay in the world.
        const float y = onlyWrong ? 0.0f : 3.0f;
        // The wrong object is listed first, so a routine that simply took the first one would fail
        // the plain pass.
        TapObject(activity, "Wrong", {-2, y, 0}, false);
        TapObject(activity, "Right", {2, y, 0}, true);
        // The tap objects must be in the list by now. The activity is then started and given one
        // step before the handler acts on it.
        activity->InitializeActivity();
        activity->StartActivity({});
        Step();
        HandlerFlags flags{onlyWrong, onlyWrong};
        activity->StartCoroutine(LessonActivityAutoHandler::Dispatch(activity, flags));
        RunFor(4);
        // Compares the whole list, so a second answer fails as well: "wrong" followed by "right"
        // does not equal the single "wrong".
        EXPECT_EQ(answers, std::vector<std::string>{onlyWrong ? "wrong" : "right"}) << activity->gameObject()->name();
    }
}

}  // namespace
