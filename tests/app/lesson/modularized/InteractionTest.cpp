/*
 * Exercises the warm-up in which a child sees a word and taps the answer that belongs to it. The
 * module deals one right and two wrong answers to three objects, hands the word to the panel and
 * the voices to whoever speaks them; a show behaviour brings the answers in and the tap activity
 * judges them. The fixture wires these parts by hand and stamps activity log lines with engine
 * time, so tests can measure the gaps between steps. Setup has to run before the panel, the
 * answers or the activity start.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../KitFixture.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/InteractionActivity.h"
#include "app/lesson/modularized/InteractionObject.h"
#include "app/lesson/modularized/InteractionShowWordBehaviour.h"
#include "app/lesson/modularized/ModularizedInteraction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::GameObject;
using engine::Vector3;

// The warm-up as the content builds it: a word panel (its picture one unit wide), three answers
// that come in through a show behaviour, and the tap activity over them.
class InteractionTest : public Lesson::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The clip lengths matter: a one-second voice plus half a second gives the 1.5 s interval
        // that the module test expects.
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer(
            {{TBCommon::testing::Info("Word_VO", {1.0f}), TBCommon::testing::Info("Right_VO", {1.0f}), TBCommon::testing::Info("Wrong_VO1", {0.5f}),
              TBCommon::testing::Info("QL_SFX_Ball_Burst", {0.2f})}},
            "Voices"));
        // Stores the engine time with each line, which lets a test measure how long after one step
        // the next one came.
        LessonActivityLog::OnLogLine().Add([this](std::string line) { lines.emplace_back(engine::Time::time(), std::move(line)); });

        auto* panel = GameObject::Create("Panel");
        word = GameObject::Create("Word")->AddComponent<InteractionShowWordBehaviour>();
        word->visual = panel->transform();
        word->text = GameObject::Create("Text", panel->transform())->AddComponent<engine::TextMesh>();
        word->text->SetText("?");
        word->grid = GameObject::Create("Frame", panel->transform())->transform();
        // The x of 9 is a value SetWord has to replace, while 0.5 and -1 are distinct values it
        // has to keep. The background's height of 1.2 serves the same purpose.
        word->grid->SetLocalPosition({9, 0.5f, -1});
        word->background = GameObject::Create("Back", panel->transform())->transform();
        word->background->SetLocalScale({1, 1.2f, 1});

        activity = GameObject::Create("WarmUp")->AddComponent<InteractionActivity>();
        activity->playHintVoOnStart = false;
        activity->playReward = false;
        show = GameObject::Create("Show")->AddComponent<Core::ShowUIBehaviour>();
        show->hideOnAwake = false;
        for (int k = 0; k < 3; ++k) {
            auto* answer = Tappable("Answer" + std::to_string(k + 1), {-4.0f + 4.0f * static_cast<float>(k), 0, 0});
            answer->transform()->SetParent(activity->transform(), true);
            auto* object = answer->AddComponent<InteractionObject>();
            object->item = GameObject::Create("Item", answer->transform());
            // The same object goes into the fixture's list, the activity and, by its transform,
            // the show behaviour, in one order. Index k is therefore the same answer everywhere.
            objects.push_back(object);
            activity->tapObjects.emplace_back(object);
            show->uiVisuals.push_back(answer->transform());
        }
        // Comes last because it refers to the parts built above; its Setup is what fills them for
        // a round.
        module = GameObject::Create("Interaction")->AddComponent<ModularizedInteraction>();
        module->activity = activity;
        module->showWord = word;
        module->tapObjects = objects;
        module->showUiBehaviour = show;
    }

    // When a log line holding `text` came, or -1.
    float When(const std::string& text) const {
        // Lines are kept in the order they came, so the first match is the earliest. Times are not
        // negative, so a test can wait for a result of at least 0.
        for (const auto& [at, line] : lines)
            if (line.find(text) != std::string::npos) return at;
        return -1.0f;
    }

    InteractionShowWordBehaviour* word = nullptr;
    InteractionActivity* activity = nullptr;
    Core::ShowUIBehaviour* show = nullptr;
    std::vector<InteractionObject*> objects;
    ModularizedInteraction* module = nullptr;
    std::vector<std::pair<float, std::string>> lines;
};

TEST_F(InteractionTest, TheWordPanelFramesTheKeyAndMarksItRed) {
    struct Case {
        std::string key, word;
        float frameInWidths;  // the frame's x in character widths
        float backWidth;
        std::string text;
    };
    // The frame's x is the key's index less half the word's length minus one: 2 - 1 = 1 for 书 in
    // 一本书, 0 - 0.5 = -0.5 in 一一, and -1 - 1 = -2 without a match. The widths fit 0.6 per character
    // plus 0.48, so 2.28 for three and 1.68 for two. The frame goes to the first match, while the
    // red goes to all of them.
    const std::vector<Case> cases = {
        {"书", "一本书", 1.0f, 2.28f, "一本<color=red>书</color>"},
        {"一", "一一", -0.5f, 1.68f, "<color=red>一</color><color=red>一</color>"},
        {"二", "一本书", -2.0f, 2.28f, "一本书"},  // no key: as for position -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + " " + c.key);
        // The cases share one panel, so the size is set again for each of them.
        word->text->SetCharacterSize(0.6f);
        word->SetWord(c.key, c.word, "Word_VO");
        const float width = word->text->lineHeight();  // a wide character advances one size
        EXPECT_NEAR(word->grid->localPosition().x, width * c.frameInWidths, 1e-4f);
        EXPECT_EQ(word->grid->localPosition().y, 0.5f) << "y and z kept";
        EXPECT_NEAR(word->background->localScale().x, c.backWidth, 1e-4f);
        EXPECT_EQ(word->background->localScale().y, 1.2f) << "its height kept";
        EXPECT_EQ(word->text->text(), c.text);
        // SetWord leaves the panel hidden and shrunk to nothing, the state from which the pop-in
        // starts.
        EXPECT_FALSE(word->visual->gameObject()->activeSelf());
        EXPECT_EQ(word->visual->localScale(), Vector3::zero());
    }
}

TEST_F(InteractionTest, TheWordPopsInThenSpeaksAndReportsTwoAndAHalfSecondsLater) {
    for (const std::string voice : {"Word_VO", ""}) {
        SCOPED_TRACE(voice);
        // Without this the first round's Word_VO would still be counted in the second, where no
        // voice may play.
        sounds.clear();
        // The previous round leaves the panel shown at full size; setting the word again hides it,
        // so both rounds start alike.
        word->SetWord("书", "一本书", voice);
        bool finished = false;
        word->StartInteract([&](Core::FinishListener*) { finished = true; });
        EXPECT_TRUE(word->visual->gameObject()->activeSelf());
        // The checks fall at 0.4, 0.6, 2.9 and 3.1 s. They bracket a pop of about half a second
        // with the voice at its end, and the finish 2.5 s later.
        RunFor(0.4f);
        EXPECT_EQ(Count("Word_VO"), 0) << "the voice waits for the pop";
        RunFor(0.2f);
        EXPECT_NEAR(word->visual->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(Count("Word_VO"), voice.empty() ? 0 : 1);
        RunFor(2.3f);
        EXPECT_FALSE(finished);
        RunFor(0.2f);
        EXPECT_TRUE(finished) << "an empty voice still waits";
        EXPECT_TRUE(word->visual->gameObject()->activeSelf()) << "it stays shown";
    }
}

TEST_F(InteractionTest, TheRightAnswerEndsWithTheBigRewardThenTheBurstThenTheFinish) {
    module->Setup("一", "一本书", {{}, {}, {}, {}, {}, {"", "", "", "", "", ""}});
    // Puts the answers in their shown state directly, without playing their entrance.
    show->SetState(true);
    activity->InitializeActivity();
    bool ended = false;
    activity->StartActivity([&](Core::IActivity*) { ended = true; });
    Step();
    InteractionObject* right = nullptr;
    // The right answer's slot is drawn at random, so it is looked up and not assumed.
    for (auto* object : objects)
        if (object->IsCorrect()) right = object;
    ASSERT_NE(right, nullptr);
    Tap(right->transform()->position());
    ASSERT_TRUE(RunUntil([&] { return When("WarmUp plays the big reward") >= 0; }, 2.0f)) << ::testing::PrintToString(lines);
    // The later steps are measured from this line and not from the tap, so the time the activity
    // takes to reach the reward does not matter.
    const float reward = When("WarmUp plays the big reward");
    ASSERT_TRUE(RunUntil([&] { return ended; }, 3.0f));
    // The burst comes 1.5 s after the reward and the finish 0.1 s after the burst; the tolerance
    // of 0.05 s is small enough to keep the two in order.
    EXPECT_NEAR(When("WarmUp bursts") - reward, 1.5f, 0.05f);
    EXPECT_NEAR(When("WarmUp finishes") - reward, 1.6f, 0.05f);
    EXPECT_EQ(Count("QL_SFX_Ball_Burst"), 1);
}

TEST_F(InteractionTest, TheModuleDealsTheRightAnswerToARandomSlotWithTheVoicesByPosition) {
    // Voices: question, answer, word, right item, an empty first wrong item; the list is too short
    // for the second wrong one.
    const LessonModularizedInteractionData data{{}, {}, {}, {}, {}, {"Hint_VO", "Second_VO", "Word_VO", "Right_VO", ""}};
    std::set<int> slots;
    // An even draw over three slots would hit the same one thirty times with a chance close to
    // nil. The rounds reuse the same objects, so Setup must also clear the previous right answer.
    for (int round = 0; round < 30; ++round) {
        module->Setup("书", "一本书", data);
        int right = -1;
        for (int k = 0; k < 3; ++k) {
            if (!objects[static_cast<std::size_t>(k)]->IsCorrect()) {
                EXPECT_EQ(objects[static_cast<std::size_t>(k)]->VoName(), "") << "wrong answers carry the empty voices";
                continue;
            }
            // Still -1 when the first right answer is met; a second one in the same round would
            // fail here.
            EXPECT_EQ(right, -1) << "one right answer";
            right = k;
            EXPECT_EQ(objects[static_cast<std::size_t>(k)]->VoName(), "Right_VO");
        }
        slots.insert(right);
    }
    EXPECT_GT(slots.size(), 1u) << "the right answer's slot is drawn";
    EXPECT_EQ(activity->hintVO, "Hint_VO");
    EXPECT_EQ(word->text->text(), "一本<color=red>书</color>");
    // The expected list does not depend on the slot drawn in the last round. 1.5 is the one-second
    // clip plus 0.5.
    EXPECT_EQ(module->Intervals(), (std::vector<float>{1.5f, 0.2f, 0.2f, 0.2f, 0.2f})) << "clip + 0.5 s, one 0.2 s, three 0.2 s";

    // Each answer says its voice as it comes in.
    sounds.clear();
    // The intervals add up to 1.5 + 4 × 0.2 = 2.3 s, so 3 s is enough for all the answers to come
    // in.
    show->StartInteract({});
    RunFor(3.0f);
    EXPECT_EQ(Count("Right_VO"), 1);

    engine::testing::LogCapture log;
    // Two voices are too few, while the five above were enough. Setup logs an error but does not
    // stop before showing the word.
    module->Setup("书", "一本书", {{}, {}, {}, {}, {}, {"Hint_VO", "Second_VO"}});
    EXPECT_TRUE(log.Contains("VO list is empty!"));
    EXPECT_EQ(word->text->text(), "一本<color=red>书</color>") << "the word still shows";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
